/*
 * Sets the shared company parameters, then creates the database tables, the working tables and a
 * callback for the official chart, all on one TEmpresaPantalla. Tests add subaccounts and entry
 * lines, run the code under test and compare the rows as texts. The parameters and the message
 * list are global, so two of these objects alive at once would overwrite each other's settings,
 * and the first one destroyed would reset them for both.
 */
#pragma once
// A company for the tests of the 2008 chart: 9-digit subaccounts with
// 5-digit auxiliary accounts, plan kind 2, amounts in euros, the five level
// files, the entry headers and lines (files 6 and 7), the working tables 87 and 88, and a small official chart (system table 907) that is not
// the real one:
//   list 11: 4 "ACREEDORES Y DEUDORES", 5 "CUENTAS FINANCIERAS";
//   list 12: 43 "CLIENTES", 57 "TESORERIA";
//   list 13: 430 "CLIENTES", 572 "BANCOS C/C" (cooperatives "BANCOS
//   COOPERATIVA").

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "platform/db/ClientDataSet.h"
#include "data/RegistrosPrueba.h"
#include "support/BaseDatosPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"

// Lives for one test: the constructor does the whole setup, and the destructor gives the
// parameters back reset.
class EmpresaPlan {
 public:
  // TipoPlan only changes the parameter. The tables and the official chart are the same for any
  // value, so a test of another plan kind works on identical data.
  explicit EmpresaPlan(TMotorBD Motor, int TipoPlan = 2) {
    Mensajes().Limpiar();
    // The reset comes before the assignments, so values left by an earlier test do not survive in
    // the parameters not set here.
    ParametrosActual().Reiniciar();
    ParametrosActual().DigitosPlan = 9;
    ParametrosActual().DigitosAuxiliar = 5;
    ParametrosActual().TipoPlan = TipoPlan;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    ParametrosActual().InicioDefecto = 20240101;
    e = std::make_unique<TEmpresaPantalla>(Motor);
    auto texto = [](const char* n, int t = 60) { return Definicion(QLatin1String(n), ftString, t); };
    auto entero = [](const char* n) { return Definicion(QLatin1String(n), ftInteger); };
    e->CrearFichero(411, {entero("COD"), texto("NOM")}, {"COD"});
    e->CrearFichero(412, {entero("COD"), texto("NOM"), entero("GRU")}, {"COD"});
    e->CrearFichero(413, {entero("COD"), texto("NOM"), entero("GRU"), entero("SUB")}, {"COD"});
    e->CrearFichero(449, {entero("COD"), texto("NOM"), entero("GRU"), entero("SUB"), entero("CTA")}, {"COD"});
    e->CrearFichero(415,
                    {texto("COD", 12), texto("NOM"), entero("TIP"), texto("NOACT", 1), entero("GRU"), entero("SUB"),
                     entero("CTA"), entero("CTAAUX"), texto("NIF", 14), texto("NOMCOM", 40), texto("DIR"),
                     entero("POS"), texto("POB", 30), texto("PRO", 30), texto("TEL", 30), texto("PAI", 2)},
                    {"COD"});
    // The key has four columns. Apunte fixes the first three, which leaves LIN alone to tell its
    // lines apart.
    e->CrearFichero(7,
                    {texto("EJE", 5), texto("SER", 5), entero("COD"), entero("LIN"), entero("FEC"), texto("CTA", 12),
                     texto("DES", 50), Definicion(QStringLiteral("DEB"), ftFloat),
                     Definicion(QStringLiteral("HAB"), ftFloat), texto("DOB", 1)},
                    {"EJE", "SER", "COD", "LIN"});
    e->CrearFichero(6, {texto("EJE", 5), texto("SER", 5), entero("COD"), entero("ASITIP"), entero("TIPINT")},
                    {"EJE", "SER", "COD"});
    TAplicacion& a = e->App();
    a.Moneda = MoEuros;
    // Needs e already built, since the working database is opened over its application object.
    CrearTablasTrabajo();
    // The callback holds a reference to the application object that e owns, so it must not be
    // called once e is gone.
    a.CrearFichero900 = [&a](int n) {
      if (n != 907) return;
      auto* t = new TClientDataSet;
      t->AddFieldDef(QStringLiteral("TIP"), ftInteger);
      t->AddFieldDef(QStringLiteral("COD"), ftInteger);
      t->AddFieldDef(QStringLiteral("NOM"), ftString, 60);
      t->AddFieldDef(QStringLiteral("TIT2"), ftString, 60);
      t->AddFieldDef(QStringLiteral("TIT3"), ftString, 60);
      // COD alone would not say which list a row belongs to, so the key starts with TIP.
      t->AddPrimaryIndex(QStringLiteral("TIP;COD"));
      t->CreateDataSet();
      for (const QVariantList& fila :
           {QVariantList{11, 4, "ACREEDORES Y DEUDORES", "", ""}, QVariantList{11, 5, "CUENTAS FINANCIERAS", "", ""},
            QVariantList{12, 43, "CLIENTES", "", ""}, QVariantList{12, 57, "TESORERIA", "", ""},
            QVariantList{13, 430, "CLIENTES", "", ""},
            QVariantList{13, 572, "BANCOS C/C", "", "BANCOS COOPERATIVA"}}) {
        t->Insert();
        // Values go in by position, so each row must follow the order of the AddFieldDef calls:
        // TIP, COD, NOM, TIT2, TIT3. Only 572 has a TIT3, which lets a test tell the cooperative
        // title from the common one.
        for (int i = 0; i < fila.size(); ++i) t->FijarValorCampo(i, fila[i]);
        t->Post();
      }
      a.Fichero900[n] = t;
    };
  }
  // The working database goes first because it was made over e's application object. The explicit
  // resets also matter for the last line: members left to the compiler would be destroyed after
  // this body, when the parameters had already been cleared.
  ~EmpresaPlan() {
    temporales.reset();
    e.reset();
    ParametrosActual().Reiniciar();
  }

  void Subcuenta(const QString& Codigo, const QString& Nombre = QStringLiteral("X")) {
    e->Insertar(415, {{"COD", Codigo}, {"NOM", Nombre}, {"TIP", 0}});
  }
  // Every line goes to the same entry, E/1/1, so Linea must differ between calls or the key
  // repeats. No amounts and no header in file 6 are written, and the period is "E", not the
  // default "2024".
  void Apunte(int Linea, int Fecha, const QString& Cuenta) {
    e->Insertar(7, {{"EJE", QStringLiteral("E")}, {"SER", QStringLiteral("1")}, {"COD", 1}, {"LIN", Linea},
                    {"FEC", Fecha}, {"CTA", Cuenta}});
  }
  // "COD:NOM" of every row, or "COD:NOM:GRU,SUB,..." with those columns.
  QStringList Filas(int Fichero, const QStringList& Columnas = {}) {
    QStringList r;
    // Rows come in COD order, whatever the order of insertion, so expected lists must be written
    // that way.
    for (const QVariantMap& f : e->Filas(Fichero, QStringLiteral("COD"))) {
      QString l = f.value("COD").toString().trimmed() + ':' + f.value("NOM").toString().trimmed();
      QStringList v;
      for (const QString& c : Columnas) v << f.value(c).toString();
      // A row 430 "CLIENTES" of file 413 with GRU 4 and SUB 43 gives "430:CLIENTES:4,43". With no
      // columns asked for, no second colon is added.
      if (!v.isEmpty()) l += ':' + v.join(',');
      r << l;
    }
    return r;
  }

  // Declared before temporales, which depends on it, so that it is also destroyed later if the
  // constructor throws halfway.
  std::unique_ptr<TEmpresaPantalla> e;
  // The working database, with the movement (87) and balance (88) tables
  // that the screen fills before a subaccount is read.
  std::unique_ptr<registros_prueba::TTemporalesPrueba> temporales;

 private:
  // Describes each working table twice, as SQL and as catalogue rows. A column added or renamed
  // must change in both, in the same order.
  void CrearTablasTrabajo() {
    temporales = std::make_unique<registros_prueba::TTemporalesPrueba>(e->App());
    temporales->Sql("CREATE TABLE EMP1087 (CTA VARCHAR(12), LIN INTEGER, FEC INTEGER, SER VARCHAR(5), "
                    "COD INTEGER, CON VARCHAR(50), DEB DOUBLE, HAB DOUBLE, SAL DOUBLE, TIPINT INTEGER, "
                    "ASITIP INTEGER, PRIMARY KEY (CTA, LIN))");
    temporales->Sql("CREATE TABLE EMP1088 (CTA VARCHAR(12), PER INTEGER, NOMPER VARCHAR(20), DEB DOUBLE, "
                    "HAB DOUBLE, DEU DOUBLE, ACR DOUBLE, ACUM DOUBLE, PRIMARY KEY (CTA, PER))");
    struct TColumna {
      const char* Nombre;
      int Tipo, Longitud;
    };
    auto catalogo = [this](int Fichero, std::initializer_list<TColumna> Columnas) {
      int orden = 0;
      for (const TColumna& c : Columnas) {
        ++orden;
        // Numbering starts at 1, and the first two columns get the "*". They are the primary keys
        // of the SQL above, CTA and LIN for 87, CTA and PER for 88, so the key columns must stay
        // at the head of each list.
        temporales->Catalogo(Fichero, orden, QLatin1String(c.Nombre), c.Tipo, c.Longitud,
                             orden <= 2 ? QStringLiteral("*") : QString());
      }
    };
    // Only the columns of type 1, the VARCHAR ones, carry a length; the others pass 0. FEC is an
    // INTEGER in the table but has type 4 here, unlike LIN or COD with 2.
    catalogo(87, {{"CTA", 1, 12}, {"LIN", 2, 0}, {"FEC", 4, 0}, {"SER", 1, 5}, {"COD", 2, 0}, {"CON", 1, 50},
                  {"DEB", 14, 0}, {"HAB", 14, 0}, {"SAL", 14, 0}, {"TIPINT", 2, 0}, {"ASITIP", 2, 0}});
    catalogo(88, {{"CTA", 1, 12}, {"PER", 2, 0}, {"NOMPER", 1, 20}, {"DEB", 14, 0}, {"HAB", 14, 0},
                  {"DEU", 14, 0}, {"ACR", 14, 0}, {"ACUM", 14, 0}});
    e->App().FicherosTemporalesSqlIte << 87 << 88;
  }
};

// Defined in a header, so it must be inline for several test sources to include it and still link.
inline std::string NombreMotorPlan(const ::testing::TestParamInfo<TMotorBD>& i) {
  return NombreMotorPantalla(i.param);
}
