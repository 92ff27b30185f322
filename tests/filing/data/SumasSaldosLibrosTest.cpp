// The trial balances of the inventory book: the runs' dates, files and
// titles; the lines of a level from the year's lines (kinds 4 and 5 left
// out, the opening counted, a subaccount with only year-end lines not
// printed, the totals of the printed lines); and the year's lines read in
// account order on the local engine and Firebird, each run's last day in
// it.

#include "filing/data/SumasSaldosLibros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "accounting/Asientos.h"
#include "app/Aplicacion.h"
#include "filing/data/ListadoSumasSaldos.h"
#include "platform/db/ConexionBD.h"
#include "support/AplicacionInstalada.h"
#include "support/BaseDatosPrueba.h"
#include "support/MensajesGuionados.h"

namespace {

qint64 C(double v) { return std::llround(v * 100.0); }

TEST(SumasSaldosLibros, RangosFicherosYTitulos) {
  EXPECT_EQ(RangoSumasSaldos(2014, 0).FechaFinal, 20141231);
  EXPECT_EQ(RangoSumasSaldos(2014, 1).FechaFinal, 20140331);
  EXPECT_EQ(RangoSumasSaldos(2014, 3).FechaFinal, 20140930);
  EXPECT_EQ(RangoSumasSaldos(2014, 2).FechaInicio, 20140101);
  EXPECT_EQ(FicheroSumasSaldos(0), QStringLiteral("LIBROC15"));
  EXPECT_EQ(FicheroSumasSaldos(1), QStringLiteral("LIBROC160"));
  EXPECT_EQ(FicheroSumasSaldos(4), QStringLiteral("LIBROC190"));
  EXPECT_EQ(TituloSumasSaldos(2, 2014), QStringLiteral("Balance de sumas y saldos trimestre 2 Ejercicio 2014"));
  EXPECT_EQ(TituloSumasSaldos(0, 2014), QStringLiteral("Balance de sumas y saldos inventario Ejercicio 2014"));
}

QList<TApunteSumasSaldos> Diario() {
  return {{"1000000", 3, 20140101, 0, 3000},   {"5720000", 3, 20140101, 3000, 0},
          {"5720000", 0, 20140505, 0, 1000.5}, {"5720001", 0, 20140506, 0.25, 0},
          {"6290000", 4, 20141231, 0, 100},    {"6290000", 5, 20141231, 100, 0},
          {"6400000", 0, 20140505, 1000.25, 0}};
}

// The books' trial balance sums each code through the listing's own walk.
TEST(SumasSaldosLibros, NivelGrupoConDigitos7) {
  const std::unique_ptr<TAplicacion> a = std::make_unique<TAplicacion>();
  a->Moneda = MoEuros;
  const QList<TApunteSumasSaldos> d = Diario();
  const auto linea = [&d](const char* c) { return SumasCodigoSumasSaldos(d, QLatin1String(c), 1, 7, false); };
  EXPECT_TRUE(linea("1").Imprimir);
  EXPECT_EQ(C(linea("1").Acreedor), 300000);
  EXPECT_FALSE(linea("2").Imprimir);
  const TLineaSumasSaldos cinco = linea("5");
  EXPECT_EQ(C(cinco.Debe), 300025);
  EXPECT_EQ(C(cinco.Haber), 100050);
  EXPECT_EQ(C(cinco.Deudor), 199975);
  EXPECT_EQ(C(linea("6").Debe), 100025);
}

TEST(SumasSaldosLibros, SubcuentaSoloConCierresNoSeImprime) {
  const std::unique_ptr<TAplicacion> a = std::make_unique<TAplicacion>();
  a->Moneda = MoEuros;
  const QList<TApunteSumasSaldos> d = Diario();
  const auto linea = [&d](const char* c) { return SumasCodigoSumasSaldos(d, QLatin1String(c), 4, 7, false); };
  EXPECT_TRUE(linea("5720000").Imprimir);
  EXPECT_EQ(C(linea("5720000").Deudor), 199950);
  EXPECT_TRUE(linea("5720001").Imprimir);
  EXPECT_FALSE(linea("6290000").Imprimir);
  EXPECT_TRUE(linea("6400000").Imprimir);
}

class SumasSaldosInstalacion : public ::testing::TestWithParam<TMotorBD>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    if (GetParam() == mbFirebird) {
      PrepararFirebirdPruebas();
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    a->Moneda = MoEuros;
  }
  void TearDown() override { CerrarAplicacion(); }
  static void Linea(const char* Periodo, int Lin, const char* Cuenta, int Fecha, double Debe, const char* Dob = "") {
    TValoresAsiento()
        .Entero("FEC", Fecha)
        .Texto("CTA", QString::fromLatin1(Cuenta))
        .Importe("DEB", Debe)
        .Entero("ASITIP", 0)
        .Texto("DOB", QString::fromLatin1(Dob))
        .GrabarConClave(7, {QString::fromLatin1(Periodo), QStringLiteral("A"), QStringLiteral("1"), QString::number(Lin)});
  }
};

// Only the period's lines up to the quarter's end, without a DOB mark, in
// account order.
TEST_P(SumasSaldosInstalacion, ApuntesDelTrimestreEnOrdenDeCuenta) {
  Linea("2014", 1, "57200000", 20140105, 1);
  Linea("2014", 2, "43000000", 20140310, 2);
  Linea("2014", 3, "40000000", 20140401, 3);
  Linea("2014", 4, "41000000", 20140201, 4, "D");
  Linea("2013", 1, "10000000", 20140201, 5);
  QStringList cuentas;
  for (const TApunteSumasSaldos& l : LeerApuntesSumasSaldos(QStringLiteral("2014"), RangoSumasSaldos(2014, 1)))
    cuentas << l.Cuenta;
  EXPECT_EQ(cuentas, (QStringList{"43000000", "57200000"}));
}

// Each run's last day (31 March, 30 June, 30 September, 31 December) is
// within it: a line of that day counts, one of the day after does not.
// The lines of every case are posted once; each run reads its own.
struct CasoUltimoDia {
  const char* nombre;
  int trimestre;
  int ultimo, siguiente;
  const char* cuentaUltimo;
  const char* cuentaSiguiente;
};

const CasoUltimoDia kUltimosDias[] = {
    {"Marzo", 1, 20140331, 20140401, "43000001", "43000002"},
    {"Junio", 2, 20140630, 20140701, "43000003", "43000004"},
    {"Septiembre", 3, 20140930, 20141001, "43000005", "43000006"},
    {"Diciembre", 4, 20141231, 20150101, "43000007", "43000008"},
    {"Ejercicio", 0, 20141231, 20150101, "43000007", "43000008"},
};

TEST_P(SumasSaldosInstalacion, ElUltimoDiaDeCadaTrimestreCuentaYElSiguienteNo) {
  int lin = 0;
  Linea("2014", ++lin, "57200000", 20140101, 1);
  for (const CasoUltimoDia& c : kUltimosDias)
    if (c.trimestre > 0) {
      Linea("2014", ++lin, c.cuentaUltimo, c.ultimo, 2);
      Linea("2014", ++lin, c.cuentaSiguiente, c.siguiente, 3);
    }
  for (const CasoUltimoDia& c : kUltimosDias) {
    SCOPED_TRACE(c.nombre);
    const TRangoSumasSaldos rango = RangoSumasSaldos(2014, c.trimestre);
    EXPECT_EQ(rango.FechaFinal, c.ultimo);
    QStringList cuentas;
    for (const TApunteSumasSaldos& l : LeerApuntesSumasSaldos(QStringLiteral("2014"), rango)) cuentas << l.Cuenta;
    // Every line up to the last day, the day after's of the quarters before
    // it included, and none later.
    QStringList esperadas;
    for (const CasoUltimoDia& o : kUltimosDias)
      if (o.trimestre > 0 && o.ultimo <= c.ultimo) {
        esperadas << QString::fromLatin1(o.cuentaUltimo);
        if (o.siguiente <= c.ultimo) esperadas << QString::fromLatin1(o.cuentaSiguiente);
      }
    esperadas << QStringLiteral("57200000");
    EXPECT_EQ(cuentas, esperadas);
    EXPECT_TRUE(cuentas.contains(QString::fromLatin1(c.cuentaUltimo)));
    EXPECT_FALSE(cuentas.contains(QString::fromLatin1(c.cuentaSiguiente)));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, SumasSaldosInstalacion, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return i.param == mbLocal ? "Local" : "Firebird"; });

}  // namespace
