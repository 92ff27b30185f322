/*
 * Sets up a company with empty chart files, working tables and small system tables, and gives
 * tests short ways to add rows and read them back as text. The constructor sets the global
 * parameters first, then creates the company, its files and the working tables, and last installs
 * the callback that builds a system table when its number is asked for. Tests add rows through
 * Subcuenta and Apunte, and may first create the tax types or the 1990 files. Filas reads the
 * company's files, while FilasTrabajo queries the separate working database. The parameters are
 * shared by the whole process, so they are reset on the way in and on the way out.
 */
#pragma once
// A company for the tests of the 2008 chart: 9-digit subaccounts with
// 5-digit auxiliary accounts, plan kind 2, amounts in euros, the five level
// files, the entry headers and lines (files 6 and 7), the working tables 87 and 88, and a small official chart (system table 907) that is not
// the real one:
//   list 11: 4 "ACREEDORES Y DEUDORES", 5 "CUENTAS FINANCIERAS";
//   list 12: 40 "PROVEEDORES", 43 "CLIENTES", 57 "TESORERIA";
//   list 13: 400 "PROVEEDORES", 430 "CLIENTES", 572 "BANCOS C/C"
//   (cooperatives "BANCOS COOPERATIVA");
//   the 1990 lists 1 (4, 5), 2 (40, 43, 57) and 3 (400, 430: no 572).
// System table 912 holds one country, 250 "FRANCIA" of key FR; 919 one
// province, 8 "BARCELONA" (list 1).

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "platform/db/ClientDataSet.h"
#include "support/RegistrosPrueba.h"
#include "support/BaseDatosPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"

// Every column of the subaccount files (415 and 5), as the field catalogue
// gives them.
inline QList<TFieldDef> CamposSubcuentas() {
  auto texto = [](const char* n, int t) { return Definicion(QLatin1String(n), ftString, t); };
  auto entero = [](const char* n) { return Definicion(QLatin1String(n), ftInteger); };
  auto real = [](const char* n) { return Definicion(QLatin1String(n), ftFloat); };
  // File 415 and the 1990 file 5 are both created from this list, so a column added or changed
  // here changes both.
  return {texto("COD", 12), entero("GRU"), entero("SUB"), entero("CTA"), texto("NOM", 60), texto("NIF", 15),
          texto("NOMCOM", 50), texto("DIR", 60), entero("POS"), texto("POB", 40), texto("PRO", 40),
          texto("TEL", 30), entero("TIP"), texto("NOACT", 1), entero("CTAAUX"), texto("PAI", 2),
          texto("MAIL", 60), texto("WEB", 60), texto("TEXOBS", 250), entero("TIPIDE"), entero("CLAVE"),
          entero("CLA340"), entero("TIVA1"), entero("TIVA2"), entero("TIVA3"), real("IVA1"), real("IVA2"),
          real("IVA3"), entero("TRET"), entero("TIPRET"), real("RET"), entero("SUBCLA"), entero("TIPFAC"),
          texto("CTAASO", 12), texto("REC", 1), texto("GEN", 1), texto("REAGP", 1), texto("CHETER", 1),
          texto("NO347", 1), texto("CUEAMO", 1), texto("CPDIR", 1), texto("CPDEF", 12), texto("FORPAG", 40),
          texto("CCC", 34), entero("SIT"), texto("REFCAT", 20), texto("TIPVIA", 5), texto("DIRVIA", 40),
          texto("NUMVIA", 4), texto("TIPNUM", 3), texto("CALNUM", 3), texto("BLO", 3), texto("PORTAL", 3),
          texto("ESCVIA", 3), texto("PISVIA", 3), texto("PUEVIA", 3), texto("COMPLE", 40), texto("POBINM", 30),
          texto("MUNI", 30), entero("CODMUN"), entero("PROINM"), entero("POSINM"), entero("CODENT"),
          texto("NOMENT", 30), entero("CODSUC"), texto("NOMSUC", 30), entero("DC"), real("CTABAN"),
          entero("SUF"), texto("EXIPOS", 12), texto("EXINEG", 12)};
}

// Only one instance should be alive at a time, because building or destroying a second one resets
// the global parameters that the first relies on.
class EmpresaPlan {
 public:
  explicit EmpresaPlan(TMotorBD Motor, int TipoPlan = 2) {
    // Messages left by an earlier test are dropped, so that a test only sees those of its own run.
    Mensajes().Limpiar();
    // The reset comes before the assignments, so any parameter not named below has its default
    // value whatever ran before.
    ParametrosActual().Reiniciar();
    ParametrosActual().DigitosPlan = 9;
    ParametrosActual().DigitosAuxiliar = 5;
    ParametrosActual().TipoPlan = TipoPlan;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    ParametrosActual().InicioDefecto = 20240101;
    e = std::make_unique<TEmpresaPantalla>(Motor);
    auto texto = [](const char* n, int t = 60) { return Definicion(QLatin1String(n), ftString, t); };
    auto entero = [](const char* n) { return Definicion(QLatin1String(n), ftInteger); };
    // Each level file repeats the codes of the levels above it: 411 has none, 412 adds GRU, 413
    // adds SUB and 449 adds CTA. Account 572, for example, goes in file 413 with GRU 5 and SUB 57.
    // All of them start empty.
    e->CrearFichero(411, {entero("COD"), texto("NOM")}, {"COD"});
    e->CrearFichero(412, {entero("COD"), texto("NOM"), entero("GRU")}, {"COD"});
    e->CrearFichero(413, {entero("COD"), texto("NOM"), entero("GRU"), entero("SUB")}, {"COD"});
    e->CrearFichero(449, {entero("COD"), texto("NOM"), entero("GRU"), entero("SUB"), entero("CTA")}, {"COD"});
    e->CrearFichero(415, CamposSubcuentas(), {"COD"});
    // The entry is identified by EJE, SER and COD, and LIN numbers its lines. File 6 uses the same
    // key without LIN, so one header there matches many lines here.
    e->CrearFichero(7,
                    {texto("EJE", 5), texto("SER", 5), entero("COD"), entero("LIN"), entero("FEC"), texto("CTA", 12),
                     texto("DES", 50), Definicion(QStringLiteral("DEB"), ftFloat),
                     Definicion(QStringLiteral("HAB"), ftFloat), texto("DOB", 1)},
                    {"EJE", "SER", "COD", "LIN"});
    e->CrearFichero(6, {texto("EJE", 5), texto("SER", 5), entero("COD"), entero("ASITIP"), entero("TIPINT")},
                    {"EJE", "SER", "COD"});
    TAplicacion& a = e->App();
    a.Moneda = MoEuros;
    // This needs the company to exist already, because the working database is built on its
    // application object.
    CrearTablasTrabajo();
    // The callback runs later, when a system table is wanted, and leaves the table in Fichero900
    // under its number. It holds a reference to the application reached through e, so it must not
    // be called once e is gone.
    a.CrearFichero900 = [&a](int n) {
      if (n == 912) {
        auto* t = new TClientDataSet;
        t->AddFieldDef(QStringLiteral("COD"), ftInteger);
        t->AddFieldDef(QStringLiteral("NOM"), ftString, 30);
        t->AddFieldDef(QStringLiteral("PAIFIS"), ftString, 2);
        t->AddPrimaryIndex(QStringLiteral("COD"));
        t->CreateDataSet();
        t->Insert();
        // Values are set by position, in the order of the AddFieldDef calls: 0 is COD, 1 is NOM
        // and 2 is PAIFIS. Inserting a field in between shifts these numbers.
        t->FijarValorCampo(0, 250);
        t->FijarValorCampo(1, QStringLiteral("FRANCIA"));
        t->FijarValorCampo(2, QStringLiteral("FR"));
        t->Post();
        a.Fichero900[n] = t;
        return;
      }
      if (n == 919) {
        auto* t = new TClientDataSet;
        t->AddFieldDef(QStringLiteral("TIP"), ftInteger);
        t->AddFieldDef(QStringLiteral("COD"), ftInteger);
        t->AddFieldDef(QStringLiteral("NOM"), ftString, 50);
        // The list number is part of the key, so the same code may appear in several lists. Table
        // 907 below depends on this: code 4 is in list 11 and also in list 1.
        t->AddPrimaryIndex(QStringLiteral("TIP;COD"));
        t->CreateDataSet();
        t->Insert();
        t->FijarValorCampo(0, 1);
        t->FijarValorCampo(1, 8);
        t->FijarValorCampo(2, QStringLiteral("BARCELONA"));
        t->Post();
        a.Fichero900[n] = t;
        return;
      }
      // For any other number nothing is stored, so a screen that needs a further system table
      // needs a branch here first.
      if (n != 907) return;
      auto* t = new TClientDataSet;
      t->AddFieldDef(QStringLiteral("TIP"), ftInteger);
      t->AddFieldDef(QStringLiteral("COD"), ftInteger);
      t->AddFieldDef(QStringLiteral("NOM"), ftString, 60);
      t->AddFieldDef(QStringLiteral("TIT2"), ftString, 60);
      t->AddFieldDef(QStringLiteral("TIT3"), ftString, 60);
      t->AddPrimaryIndex(QStringLiteral("TIP;COD"));
      t->CreateDataSet();
      // Each row gives TIP, COD, NOM, TIT2 and TIT3 in that order. TIT2 is empty throughout, and
      // only 572 in list 13 has a TIT3, which gives tests one account whose name can differ by
      // kind of company. The rows need not be sorted, as the primary index orders them by TIP and
      // COD.
      for (const QVariantList& fila :
           {QVariantList{11, 4, "ACREEDORES Y DEUDORES", "", ""}, QVariantList{11, 5, "CUENTAS FINANCIERAS", "", ""},
            QVariantList{12, 43, "CLIENTES", "", ""}, QVariantList{12, 57, "TESORERIA", "", ""},
            QVariantList{13, 430, "CLIENTES", "", ""},
            QVariantList{13, 572, "BANCOS C/C", "", "BANCOS COOPERATIVA"},
            QVariantList{12, 40, "PROVEEDORES", "", ""}, QVariantList{13, 400, "PROVEEDORES", "", ""},
            QVariantList{1, 4, "ACREEDORES Y DEUDORES", "", ""}, QVariantList{1, 5, "CUENTAS FINANCIERAS", "", ""},
            QVariantList{2, 40, "PROVEEDORES", "", ""}, QVariantList{2, 43, "CLIENTES", "", ""},
            QVariantList{2, 57, "TESORERIA", "", ""}, QVariantList{3, 400, "PROVEEDORES", "", ""},
            QVariantList{3, 430, "CLIENTES", "", ""}}) {
        t->Insert();
        // Fields are filled from the left, so a row must keep the order of the field definitions
        // and cannot hold more values than there are fields.
        for (int i = 0; i < fila.size(); ++i) t->FijarValorCampo(i, fila[i]);
        t->Post();
      }
      a.Fichero900[n] = t;
    };
  }
  ~EmpresaPlan() {
    // The working database was built from the company's application, so it goes first. The
    // parameters are reset last, when nothing of the company remains to use them.
    temporales.reset();
    e.reset();
    ParametrosActual().Reiniciar();
  }

  // The tax types (file 428) and the 1990 chart's files (1, 2, 3, 39 and
  // the subaccounts 5), for the screens that use them.
  void CrearTiposImpuesto() {
    auto texto = [](const char* n, int t = 40) { return Definicion(QLatin1String(n), ftString, t); };
    auto entero = [](const char* n) { return Definicion(QLatin1String(n), ftInteger); };
    auto real = [](const char* n) { return Definicion(QLatin1String(n), ftFloat); };
    // The key joins TIP and COD, so codes may repeat between tax kinds. The file starts empty, and
    // a test inserts the types it needs.
    e->CrearFichero(428, {entero("TIP"), entero("COD"), texto("NOM"), entero("TIPRET"), real("IVAACT"), real("RECACT")},
                    {"TIP", "COD"});
  }
  void CrearPlan1990() {
    auto texto = [](const char* n, int t = 50) { return Definicion(QLatin1String(n), ftString, t); };
    auto entero = [](const char* n) { return Definicion(QLatin1String(n), ftInteger); };
    // These files mirror the 2008 ones column for column: 1 matches 411, 2 matches 412, 3 matches
    // 413, 39 matches 449 and 5 matches 415. They are kept out of the constructor, so a test that
    // uses them has to call this before inserting into them.
    e->CrearFichero(1, {entero("COD"), texto("NOM")}, {"COD"});
    e->CrearFichero(2, {entero("COD"), texto("NOM"), entero("GRU")}, {"COD"});
    e->CrearFichero(3, {entero("COD"), texto("NOM"), entero("GRU"), entero("SUB")}, {"COD"});
    e->CrearFichero(39, {entero("COD"), texto("NOM"), entero("GRU"), entero("SUB"), entero("CTA")}, {"COD"});
    e->CrearFichero(5, CamposSubcuentas(), {"COD"});
  }

  void Subcuenta(const QString& Codigo, const QString& Nombre = QStringLiteral("X")) {
    // Only the code, the name and TIP are given. GRU, SUB, CTA and CTAAUX are not derived from the
    // code, so a test that depends on them must insert its row directly.
    e->Insertar(415, {{"COD", Codigo}, {"NOM", Nombre}, {"TIP", 0}});
  }
  void Apunte(int Linea, int Fecha, const QString& Cuenta) {
    // All lines go to one entry, E/1/1, so Linea alone completes the key and must differ in every
    // call. No header is added to file 6, and no amounts are given.
    e->Insertar(7, {{"EJE", QStringLiteral("E")}, {"SER", QStringLiteral("1")}, {"COD", 1}, {"LIN", Linea},
                    {"FEC", Fecha}, {"CTA", Cuenta}});
  }
  // "COD:NOM" of every row, or "COD:NOM:GRU,SUB,..." with those columns.
  QStringList Filas(int Fichero, const QStringList& Columnas = {}) {
    QStringList r;
    for (const QVariantMap& f : e->Filas(Fichero, QStringLiteral("COD"))) {
      // Code and name are trimmed, so padding in a stored text does not affect the comparison; the
      // extra columns are taken as they come. With GRU and SUB asked for, a row reads "572:BANCOS
      // C/C:5,57". A null column shows as an empty piece, the same as an empty text.
      QString l = f.value("COD").toString().trimmed() + ':' + f.value("NOM").toString().trimmed();
      QStringList v;
      for (const QString& c : Columnas) v << f.value(c).toString();
      if (!v.isEmpty()) l += ':' + v.join(',');
      r << l;
    }
    return r;
  }

  // The rows a query on the working database answers, each its values
  // joined by spaces: "-" for a null, real numbers to the cent.
  QStringList FilasTrabajo(const QString& Sql) {
    QStringList r;
    QSqlQuery q(QSqlDatabase::database(e->App().ConexionTemporales));
    // A query that fails is reported with its SQL but does not stop the test. The loop then finds
    // no rows and the caller gets an empty list.
    EXPECT_TRUE(q.exec(Sql)) << Sql.toStdString();
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < q.record().count(); ++i) {
        const QVariant v = q.value(i);
        // Null is tested first, because a null number would otherwise convert to zero and print as
        // "0.00". A double of 100.5 gives "100.50", while an integer 3 stays "3".
        f << (v.isNull()                        ? QStringLiteral("-")
              : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2)
                                                : v.toString());
      }
      r << f.join(' ');
    }
    return r;
  }
  // The balance rows of the working table 88, in period order.
  QStringList SaldosTrabajo() {
    // Rows are ordered by period alone, so their order is only fixed while the table holds a
    // single subaccount.
    return FilasTrabajo(QStringLiteral("SELECT CTA, PER, NOMPER, DEB, HAB, DEU, ACR, ACUM FROM EMP1088 ORDER BY PER"));
  }

  std::unique_ptr<TEmpresaPantalla> e;
  // The working database, with the movement (87) and balance (88) tables
  // that the screen fills before a subaccount is read.
  std::unique_ptr<registros_prueba::TTemporalesPrueba> temporales;

 private:
  void CrearTablasTrabajo() {
    temporales = std::make_unique<registros_prueba::TTemporalesPrueba>(e->App());
    // The tables are created by hand and then described again in the catalogue below. Names, order
    // and text lengths have to agree in both places, so a new column needs both edits.
    temporales->Sql("CREATE TABLE EMP1087 (CTA VARCHAR(12), LIN INTEGER, FEC INTEGER, SER VARCHAR(5), "
                    "COD INTEGER, CON VARCHAR(50), DEB DOUBLE, HAB DOUBLE, SAL DOUBLE, TIPINT INTEGER, "
                    "ASITIP INTEGER, PRIMARY KEY (CTA, LIN))");
    temporales->Sql("CREATE TABLE EMP1088 (CTA VARCHAR(12), PER INTEGER, NOMPER VARCHAR(20), DEB DOUBLE, "
                    "HAB DOUBLE, DEU DOUBLE, ACR DOUBLE, ACUM DOUBLE, PRIMARY KEY (CTA, PER))");
    // Compared with the tables above, type 1 goes with VARCHAR columns, 14 with DOUBLE, and 2 with
    // INTEGER; FEC is also INTEGER but has type 4. Longitud is 0 for everything except texts.
    struct TColumna {
      const char* Nombre;
      int Tipo, Longitud;
    };
    auto catalogo = [this](int Fichero, std::initializer_list<TColumna> Columnas) {
      int orden = 0;
      for (const TColumna& c : Columnas) {
        ++orden;
        // Columns are numbered from 1, and the first two are marked "*" because both primary keys
        // are made of the first two columns: CTA and LIN in 87, CTA and PER in 88. A table with a
        // longer or shorter key would need another rule.
        temporales->Catalogo(Fichero, orden, QLatin1String(c.Nombre), c.Tipo, c.Longitud,
                             orden <= 2 ? QStringLiteral("*") : QString());
      }
    };
    catalogo(87, {{"CTA", 1, 12}, {"LIN", 2, 0}, {"FEC", 4, 0}, {"SER", 1, 5}, {"COD", 2, 0}, {"CON", 1, 50},
                  {"DEB", 14, 0}, {"HAB", 14, 0}, {"SAL", 14, 0}, {"TIPINT", 2, 0}, {"ASITIP", 2, 0}});
    catalogo(88, {{"CTA", 1, 12}, {"PER", 2, 0}, {"NOMPER", 1, 20}, {"DEB", 14, 0}, {"HAB", 14, 0},
                  {"DEU", 14, 0}, {"ACR", 14, 0}, {"ACUM", 14, 0}});
    e->App().FicherosTemporalesSqlIte << 87 << 88;
  }
};

// Meant as the name generator of INSTANTIATE_TEST_SUITE_P, so that a failing case shows its engine
// instead of an index.
inline std::string NombreMotorPlan(const ::testing::TestParamInfo<TMotorBD>& i) {
  return NombreMotorPantalla(i.param);
}
