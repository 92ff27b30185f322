#pragma once
// A company for the tests of the 2008 chart: 9-digit subaccounts with
// 5-digit auxiliary accounts, plan kind 2, the five level files, the entry
// lines (file 7) and a small official chart (system table 907) that is not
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
#include "support/BaseDatosPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"

class EmpresaPlan {
 public:
  explicit EmpresaPlan(TMotorBD Motor, int TipoPlan = 2) {
    Mensajes().Limpiar();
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
    e->CrearFichero(7,
                    {texto("EJE", 5), texto("SER", 5), entero("COD"), entero("LIN"), entero("FEC"), texto("CTA", 12),
                     texto("DES", 50), Definicion(QStringLiteral("DEB"), ftFloat),
                     Definicion(QStringLiteral("HAB"), ftFloat), texto("DOB", 1)},
                    {"EJE", "SER", "COD", "LIN"});
    TAplicacion& a = e->App();
    a.CrearFichero900 = [&a](int n) {
      if (n != 907) return;
      auto* t = new TClientDataSet;
      t->AddFieldDef(QStringLiteral("TIP"), ftInteger);
      t->AddFieldDef(QStringLiteral("COD"), ftInteger);
      t->AddFieldDef(QStringLiteral("NOM"), ftString, 60);
      t->AddFieldDef(QStringLiteral("TIT2"), ftString, 60);
      t->AddFieldDef(QStringLiteral("TIT3"), ftString, 60);
      t->AddPrimaryIndex(QStringLiteral("TIP;COD"));
      t->CreateDataSet();
      for (const QVariantList& fila :
           {QVariantList{11, 4, "ACREEDORES Y DEUDORES", "", ""}, QVariantList{11, 5, "CUENTAS FINANCIERAS", "", ""},
            QVariantList{12, 43, "CLIENTES", "", ""}, QVariantList{12, 57, "TESORERIA", "", ""},
            QVariantList{13, 430, "CLIENTES", "", ""},
            QVariantList{13, 572, "BANCOS C/C", "", "BANCOS COOPERATIVA"}}) {
        t->Insert();
        for (int i = 0; i < fila.size(); ++i) t->FijarValorCampo(i, fila[i]);
        t->Post();
      }
      a.Fichero900[n] = t;
    };
  }
  ~EmpresaPlan() {
    e.reset();
    ParametrosActual().Reiniciar();
  }

  void Subcuenta(const QString& Codigo, const QString& Nombre = QStringLiteral("X")) {
    e->Insertar(415, {{"COD", Codigo}, {"NOM", Nombre}, {"TIP", 0}});
  }
  void Apunte(int Linea, int Fecha, const QString& Cuenta) {
    e->Insertar(7, {{"EJE", QStringLiteral("E")}, {"SER", QStringLiteral("1")}, {"COD", 1}, {"LIN", Linea},
                    {"FEC", Fecha}, {"CTA", Cuenta}});
  }
  // "COD:NOM" of every row, or "COD:NOM:GRU,SUB,..." with those columns.
  QStringList Filas(int Fichero, const QStringList& Columnas = {}) {
    QStringList r;
    for (const QVariantMap& f : e->Filas(Fichero, QStringLiteral("COD"))) {
      QString l = f.value("COD").toString().trimmed() + ':' + f.value("NOM").toString().trimmed();
      QStringList v;
      for (const QString& c : Columnas) v << f.value(c).toString();
      if (!v.isEmpty()) l += ':' + v.join(',');
      r << l;
    }
    return r;
  }

  std::unique_ptr<TEmpresaPantalla> e;
};

inline std::string NombreMotorPlan(const ::testing::TestParamInfo<TMotorBD>& i) {
  return NombreMotorPantalla(i.param);
}
