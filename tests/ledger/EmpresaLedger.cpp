/*
 * Builds the ledger tests' company by giving TEmpresaPantalla a function that creates the tables,
 * and by installing a callback that makes the in-memory official chart when it is called with 907.
 * Tests then insert rows through the class and compare the stored ones as short texts. No row is
 * inserted here, so a test has to add the master records it relies on.
 */
#include "EmpresaLedger.h"

#include <gtest/gtest.h>

#include "support/EmpresaPrueba.h"
#include "app/Aplicacion.h"

using namespace empresa_prueba;

namespace {
// The files of every test (on Firebird a copy of a template made once).
void CrearFicherosLedger(TBaseDatosPrueba& b) {
  // Files 1, 2, 3 and 39 grow by one column each: GRU from file 2, SUB from file 3 and CTA in file
  // 39.
  b.CrearTabla(TEmpresaPantalla::Tabla(1), {Entero("COD"), Texto("NOM", 50)}, {"COD"});
  b.CrearTabla(TEmpresaPantalla::Tabla(2), {Entero("COD"), Texto("NOM", 50), Entero("GRU")}, {"COD"});
  b.CrearTabla(TEmpresaPantalla::Tabla(3), {Entero("COD"), Texto("NOM", 50), Entero("GRU"), Entero("SUB")}, {"COD"});
  b.CrearTabla(TEmpresaPantalla::Tabla(39),
               {Entero("COD"), Texto("NOM", 50), Entero("GRU"), Entero("SUB"), Entero("CTA")}, {"COD"});
  b.CrearTabla(TEmpresaPantalla::Tabla(5),
               {Texto("COD", 12), Texto("NOM", 50), Entero("GRU"), Entero("SUB"), Entero("CTA"), Entero("CTAAUX"),
                Entero("TIP"), Texto("EXIPOS", 12), Texto("EXINEG", 12), Texto("NOACT", 1)},
               {"COD"});
  // The columns match those of file 5, so one row map fits either file.
  b.CrearTabla(TEmpresaPantalla::Tabla(415),
               {Texto("COD", 12), Texto("NOM", 50), Entero("GRU"), Entero("SUB"), Entero("CTA"), Entero("CTAAUX"),
                Entero("TIP"), Texto("EXIPOS", 12), Texto("EXINEG", 12), Texto("NOACT", 1)},
               {"COD"});
  b.CrearTabla(TEmpresaPantalla::Tabla(20), {Texto("COD", 5), Texto("NOM", 40)}, {"COD"});
  QList<TFieldDef> existencias{Texto("SUB", 12), Texto("EJE", 5)};
  // The bound is inclusive: EXI0 to EXI13, 14 columns for each SUB and EJE pair.
  for (int i = 0; i <= 13; ++i) existencias << Real(qPrintable(QStringLiteral("EXI%1").arg(i)));
  b.CrearTabla(TEmpresaPantalla::Tabla(16), existencias, {"SUB", "EJE"});
  b.CrearTabla(TEmpresaPantalla::Tabla(4), {Texto("COD", 5), Texto("NOM", 40), Entero("ACT")}, {"COD"});
  b.CrearTabla(TEmpresaPantalla::Tabla(19), {Texto("COD", 5), Texto("NOM", 50)}, {"COD"});
  b.CrearTabla(TEmpresaPantalla::Tabla(28), {Texto("COD", 3), Texto("NOM", 30), Entero("TIP")}, {"COD"});
  b.CrearTabla(TEmpresaPantalla::Tabla(49), {Entero("COD"), Texto("NOM", 40)}, {"COD"});
  b.CrearTabla(TEmpresaPantalla::Tabla(443), {Texto("COD", 3), Texto("NOM", 40)}, {"COD"});
  // The key is the pair, so one SUB may repeat under different GRU values. There is no COD here,
  // and Filas gives such rows an empty first part, as in ":name".
  b.CrearTabla(TEmpresaPantalla::Tabla(447), {Texto("GRU", 3), Entero("SUB"), Texto("NOM", 40)}, {"GRU", "SUB"});
  b.CrearTabla(TEmpresaPantalla::Tabla(26), {Texto("COD", 5), Texto("NOM", 40)}, {"COD"});
  b.CrearTabla(TEmpresaPantalla::Tabla(44),
               {Texto("COD", 5), Entero("LIN"), Texto("GRU", 3), Entero("SUB"), Real("POR")}, {"COD", "LIN"});
}
}  // namespace

TEmpresaLedger::TEmpresaLedger(TMotorBD Motor)
    : e(std::make_unique<TEmpresaPantalla>(Motor, QStringLiteral("ledger"), &CrearFicherosLedger)) {
  // The callback keeps this and reads e when it runs. That holds because the class can be neither
  // copied nor moved, so its address stays the same.
  e->App().CrearFichero900 = [this](int n) {
    if (n != 907) return;
    e->App().Fichero900[n] =
        TablaSistema({Entero("TIP"), Entero("COD"), Texto("NOM", 60)}, QStringLiteral("TIP;COD"),
                     {{1, 4, "Acreedores y deudores por operaciones de tráfico"},
                      {1, 5, "Cuentas financieras"},
                      {2, 43, "Clientes"},
                      {2, 57, "Tesorería"},
                      {3, 430, "Clientes"},
                      {3, 572, "Bancos e instituciones de crédito c/c vista, euros"}});
  };
}

TEmpresaLedger::~TEmpresaLedger() { e.reset(); }

QStringList TEmpresaLedger::Filas(int Fichero, const QString& Orden, const QStringList& Columnas) {
  QStringList r;
  for (const QVariantMap& f : e->Filas(Fichero, Orden)) {
    // A row of file 2 with COD 43, NOM "Clientes" and GRU 4, read with Columnas {"GRU"}, gives
    // "43:Clientes:4". A column absent from the row adds an empty part instead of failing.
    QString t = f.value(QStringLiteral("COD")).toString().trimmed() + ':' +
                f.value(QStringLiteral("NOM")).toString().trimmed();
    for (const QString& c : Columnas) t += ':' + f.value(c).toString().trimmed();
    r << t;
  }
  return r;
}

// Takes the TestParamInfo that gtest hands to a name generator, so it can be passed as it is to
// INSTANTIATE_TEST_SUITE_P.
std::string NombreMotor(const ::testing::TestParamInfo<TMotorBD>& i) { return NombreMotorPantalla(i.param); }
