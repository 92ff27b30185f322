// The comparative balance sheet on the local engine and Firebird: the
// items of a definition, the line lists with their heading rows, the
// fixed totals of the three formats, the part signs and "-", the "*" rule
// per column (the monthly total apart from its months), the closing entry
// left out, the check of groups 1 to 5, an unreadable period, the detail
// of the selected line, and two earlier periods held in two other
// databases, each read from its own.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "accounting/BasesDatosEmpresa.h"
#include "accounting/EmpresaAdjunta.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "analysis/data/ComparativaBalance.h"
#include "analysis/data/ComparativaEjercicios.h"
#include "app/Aplicacion.h"
#include "data/AccesoRegistros.h"
#include "data/BorrarRegistros.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ConexionBD.h"
#include "support/AplicacionInstalada.h"
#include "support/BaseDatosPrueba.h"
#include "support/EjemploAnalisis.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"

namespace {

qint64 C(double v) { return std::llround(v * 100); }

void Definir(const QList<std::pair<int, const char*>>& Lineas, int Tipo = 14) {
  BorrarRegistros(9, TCadenaFiltro{Igual(QStringLiteral("TIP"), Tipo)});
  for (const auto& [num, ctas] : Lineas)
    InsertarRegistroConCampos(9, {QString::number(Tipo), QString::number(num)}, {"CTAS"}, {QString::fromLatin1(ctas)});
}

TEST(ComparativaBalanceListas, DefinicionesListasYTotales) {
  const QList<TPrefijoBalance> p = PrefijosDefinicionBalance(QStringLiteral("200,-2800,*4709"));
  ASSERT_EQ(p.size(), 3);
  EXPECT_TRUE(!p[0].Negativo && !p[0].Saldo);
  EXPECT_TRUE(p[1].Negativo && p[1].Cuenta == QLatin1String("2800"));
  EXPECT_TRUE(p[2].Saldo && p[2].Cuenta == QLatin1String("4709"));
  EXPECT_EQ(PrefijosDefinicionBalance(QStringLiteral("200,,300")).size(), 2);
  // Headings, the PYMES lines and their captions.
  const QList<TPartidaBalance> l = PartidasBalance(1);
  ASSERT_EQ(l.size(), 2 + 21 + 1 + 2 + 40);
  EXPECT_EQ(l[0].Texto, QStringLiteral("ACTIVO:"));
  EXPECT_EQ(l[1].Texto, QString(63, QLatin1Char('-')));
  EXPECT_EQ(l[2].Texto, QStringLiteral("A) ACTIVO NO CORRIENTE"));
  EXPECT_EQ(l[23].Par, 0);
  EXPECT_EQ(l[24].Texto, QStringLiteral("PATRIMONIO NETO Y PASIVO:"));
  EXPECT_EQ(TextoPartidaBalance(1, 2, 5), QStringLiteral("2. Captital no exigido"));
  EXPECT_EQ(TextoPartidaBalance(1, 1, 20), QStringLiteral("  a) Clientes a largo plazo"));
  EXPECT_EQ(PartidasBalance(2).size(), 2 + 22 + 1 + 2 + 42);
  EXPECT_EQ(TextoPartidaBalance(3, 2, 5), QStringLiteral("2. Capital no exigido"));
  // The fixed totals: count, first and last of each format.
  struct {
    int Formato, Cuantos, Ultimo;
  } casos[] = {{1, 13, 34}, {2, 13, 37}, {3, 26, 64}};
  for (const auto& k : casos) {
    const QList<TTotalBalance> t = TotalesBalance(k.Formato);
    EXPECT_EQ(t.size(), k.Cuantos) << k.Formato;
    EXPECT_EQ(t.last().Tipo, 2);
    EXPECT_EQ(t.last().Par, k.Ultimo);
  }
  EXPECT_EQ(TotalesBalance(3).first().Sumandos, (QList<int>{3, 4, 5, 6, 7, 8, 62}));
}

class ComparativaBalance : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    if (GetParam() == mbFirebird) PrepararFirebirdPruebas();
    bd = std::make_unique<TBaseDatosPrueba>(GetParam(), "EMP1", QStringLiteral("balance"), [](TBaseDatosPrueba& b) {
      tablas_catalogo::CrearTablas(b, QStringLiteral("EMP1"), {7, 9, 20, 25, 44, 411, 412, 413, 415, 449});
    });
    a = std::make_unique<TAplicacion>();
    a->Aplicacion = QStringLiteral("DUVURO");
    a->BDatos = QStringLiteral("EMP1");
    a->Moneda = MoEuros;
    a->RutaRaiz = QStringLiteral("/VZK");
    bd->AbrirEn(*a);
    ParametrosActual().Reiniciar();
    ParametrosActual().DigitosPlan = 8;
    ReiniciarPeriodos();
    Mensajes().Limpiar();
    EscribirPeriodoAnalisis(QStringLiteral("EJ15"), 20150101, 20151231);
  }
  void TearDown() override {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    a.reset();
    bd.reset();
  }
  TDatosComparativaBalance Anual(const TSeleccionComparativaBalance& s = {}) {
    TDatosComparativaBalance d;
    EXPECT_TRUE(CalcularEjercicioBalance(AsignarCuentasBalance(s.Formato), s,
                                         {QStringLiteral("EJ15"), 20150101, 20151231, {}}, 1, d));
    return d;
  }
  std::unique_ptr<TBaseDatosPrueba> bd;
  std::unique_ptr<TAplicacion> a;
};

TEST_P(ComparativaBalance, SignosTotalesYSaldo) {
  // A3 the fixed assets, A17 the cash, A18 a total line with accounts of
  // its own; P4 capital (P3 = P4 + P5), P9 (losses of earlier years, "-" on a part 2
  // line: debit less credit), A13 other debtors "*" 4709.
  Definir({{3, "21"}, {17, "57"}, {18, "57"}, {13, "*4709"}, {104, "10"}, {109, "-121"}, {131, "-4709"}});
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 1, 20150101,
                          {{"21000000", 1000, 0}, {"57000000", 500, 0}, {"12100000", 200, 0}, {"10000000", 0, 1700}}, 3);
  // The closing entry never counts.
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 2, 20151231, {{"10000000", 1700, 0}, {"57000000", 0, 1700}}, 5);
  // 4709 at -50: nothing on A13.
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 3, 20150301, {{"47090000", 0, 50}, {"57000000", 50, 0}});
  const TDatosComparativaBalance d = Anual();
  EXPECT_EQ(C(d.Importe(1, 3, 1)), 100000);
  EXPECT_EQ(C(d.Importe(1, 17, 1)), 55000);
  EXPECT_EQ(C(d.Importe(1, 13, 1)), 0);
  // A1 = A2 + ... + A7 + A19; A8 = A9 + A10 + A14 ... A17; A18 = A1 + A8.
  EXPECT_EQ(C(d.Importe(1, 1, 1)), 100000);
  EXPECT_EQ(C(d.Importe(1, 18, 1)), 155000);
  EXPECT_EQ(C(d.Importe(2, 4, 1)), 170000);
  EXPECT_EQ(C(d.Importe(2, 3, 1)), 170000);
  EXPECT_EQ(C(d.Importe(2, 9, 1)), 20000);
  EXPECT_EQ(C(d.Importe(2, 2, 1)), 190000);
  // P31 providers "-4709": debit less credit of a credit balance.
  EXPECT_EQ(C(d.Importe(2, 31, 1)), -5000);
}

TEST_P(ComparativaBalance, SaldoPorColumnaEnLosMeses) {
  Definir({{13, "*4709"}});
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 1, 20150310, {{"47090000", 100, 0}, {"57000000", 0, 100}});
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 2, 20150410, {{"47090000", 0, 100}, {"57000000", 100, 0}});
  TDatosComparativaBalance d;
  CalcularMesesBalance(AsignarCuentasBalance(1), {}, {QStringLiteral("EJ15"), 20150101, 20151231, {}}, d);
  EXPECT_EQ(C(d.Importe(1, 13, 3)), 10000);
  EXPECT_EQ(C(d.Importe(1, 13, 4)), 0);
  EXPECT_EQ(C(d.Importe(1, 13, 13)), 0);
}

TEST_P(ComparativaBalance, ChequeoYDetalle) {
  Definir({{3, "21"}, {17, "57"}, {103, "10"}});
  InsertarRegistroConCampos(413, {QStringLiteral("210")}, {"NOM"}, {QStringLiteral("Terrenos")});
  InsertarRegistroConCampos(413, {QStringLiteral("211")}, {"NOM"}, {QStringLiteral("Construcciones")});
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 1, 20150101,
                          {{"21000000", 300, 0}, {"21100000", 700, 0}, {"60000001", 10, 0}, {"10000000", 0, 1010}});
  QString cuenta;
  const TEjercicioComparado e{QStringLiteral("EJ15"), 20150101, 20151231, {}};
  // Group 6 is never reported; 47200000 is, in the chart's length.
  EXPECT_TRUE(ChequearCuentasBalance(AsignarCuentasBalance(1), e, 1, 8, cuenta));
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 2, 20150201, {{"472", 5, 0}, {"57000000", 0, 5}});
  EXPECT_FALSE(ChequearCuentasBalance(AsignarCuentasBalance(1), e, 1, 8, cuenta));
  EXPECT_EQ(cuenta, QStringLiteral("00000472"));
  TSeleccionComparativaBalance s;
  s.Imprimir = true;
  s.Tipo = 1;
  s.Partida = 3;
  s.Nivel = 4;
  const TDatosComparativaBalance d = Anual(s);
  ASSERT_EQ(d.Detalle.keys(), (QStringList{"210", "211"}));
  EXPECT_EQ(d.Detalle.value("211").Texto, QStringLiteral("211 Construcciones"));
  EXPECT_EQ(C(d.Detalle.value("211").Importes[0]), 70000);
  // A period in a database that cannot be read: no amounts.
  TDatosComparativaBalance otra;
  EXPECT_FALSE(CalcularEjercicioBalance(AsignarCuentasBalance(1), {}, {QStringLiteral("EJ14"), 20140101, 20141231,
                                                                       QStringLiteral("EMPX")},
                                        2, otra));
  EXPECT_EQ(C(otra.Importe(1, 3, 2)), 0);
  EXPECT_TRUE(ChequearCuentasBalance(AsignarCuentasBalance(1), {QStringLiteral("EJ14"), 20140101, 20141231,
                                                                 QStringLiteral("EMPX")},
                                     1, 8, cuenta));
}

INSTANTIATE_TEST_SUITE_P(Motores, ComparativaBalance, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return i.param == mbLocal ? "Local" : "Firebird"; });

// Two earlier periods held in EMPB and EMPC, companies made with the
// program's own company creation: each slot shows its own database's
// amounts.
class DosBasesAnteriores : public ::testing::TestWithParam<TMotorBD>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    if (GetParam() == mbFirebird) {
      PrepararFirebirdPruebas();
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    for (const char* c : {"EMPB", "EMPC", "EMPA"}) ASSERT_NO_FATAL_FAILURE(Crear(QString::fromLatin1(c)));
    Mensajes().Limpiar();
  }
  void TearDown() override { CerrarAplicacion(); }
  void Crear(const QString& Codigo) {
    TDatosRegistroEmpresa r;
    r.Codigo = Codigo;
    r.Nombre = QStringLiteral("EMPRESA ") + r.Codigo;
    r.Nueva = true;
    bool creada = false;
    ASSERT_TRUE(CrearBaseDatosEmpresa(*a, r, {{QStringLiteral("NOMEMP"), r.Nombre}, {QStringLiteral("TIPEMP"), 1}},
                                      EleccionCreacion(1, 2, 9, 0, {}, false, false), false, creada));
    ASSERT_EQ(a->BDatos, Codigo);
    a->ExisteAplicacion[8] = false;
  }
  // One posting of Importe on 210000000 against 100000000 in company
  // Codigo (the open one, or attached), period Periodo.
  void Apunte(const QString& Codigo, const QString& Periodo, int Fecha, double Importe) {
    const auto escribir = [&](int b) {
      TAccesoFichero acceso;
      ASSERT_TRUE(AccesoFichero(b + 7, acceso));
      for (int lin = 1; lin <= 2; ++lin)
        acceso.ConexionSentencias()->Ejecutar(
            QStringLiteral("INSERT INTO %1 (EJE, SER, COD, LIN, FEC, CTA, DEB, HAB, DOB, ASITIP) VALUES "
                           "('%2', 'A', 1, %3, %4, '%5', %6, %7, '', 0)")
                .arg(acceso.NombreSQL(), Periodo)
                .arg(lin)
                .arg(Fecha)
                .arg(lin == 1 ? QStringLiteral("210000000") : QStringLiteral("100000000"))
                .arg(lin == 1 ? Importe : 0)
                .arg(lin == 1 ? 0 : Importe));
    };
    if (Codigo == a->BDatos) {
      escribir(0);
      return;
    }
    TEmpresaAdjunta otra(*a, Codigo, {7});
    ASSERT_TRUE(otra.Abierta()) << Codigo.toStdString();
    escribir(8000);
  }
};

TEST_P(DosBasesAnteriores, CadaPeriodoDeSuBase) {
  ParametrosActual().DigitosPlan = 9;
  Definir({{3, "21"}, {103, "10"}});
  BorrarRegistros(20, TCadenaFiltro());
  InsertarRegistroConCampos(20, {QStringLiteral("EJ15")}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("2015"), 20150101, 20151231, 2});
  InsertarRegistroConCampos(20, {QStringLiteral("EJ14")}, {"NOM", "INI", "FIN", "MON", "BDANT"},
                            {QStringLiteral("2014"), 20140101, 20141231, 2, QStringLiteral("EMPB")});
  InsertarRegistroConCampos(20, {QStringLiteral("EJ13")}, {"NOM", "INI", "FIN", "MON", "BDANT"},
                            {QStringLiteral("2013"), 20130101, 20131231, 2, QStringLiteral("EMPC")});
  ASSERT_NO_FATAL_FAILURE(Apunte(QStringLiteral("EMPA"), QStringLiteral("EJ15"), 20150310, 300));
  ASSERT_NO_FATAL_FAILURE(Apunte(QStringLiteral("EMPB"), QStringLiteral("EJ14"), 20140310, 200));
  ASSERT_NO_FATAL_FAILURE(Apunte(QStringLiteral("EMPC"), QStringLiteral("EJ13"), 20130310, 100));
  const QList<TEjercicioComparado> e = EjerciciosComparados(QStringLiteral("EJ15"), 20150101, 20151231);
  ASSERT_EQ(e.size(), 3);
  TSeleccionComparativaBalance s;
  s.DigitosPlan = 9;
  const TCuentasLineasBalance c = AsignarCuentasBalance(1);
  TDatosComparativaBalance d;
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(CalcularEjercicioBalance(c, s, e.at(k - 1), k, d)) << k;
  EXPECT_EQ(C(d.Importe(1, 3, 1)), 30000);
  EXPECT_EQ(C(d.Importe(1, 3, 2)), 20000);
  EXPECT_EQ(C(d.Importe(1, 3, 3)), 10000);
  // The attachments are released: the open company stays the open one.
  EXPECT_EQ(a->BDatos, QStringLiteral("EMPA"));
  EXPECT_FALSE(a->ExisteAplicacion[8]);
}

INSTANTIATE_TEST_SUITE_P(Motores, DosBasesAnteriores, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return i.param == mbLocal ? "Local" : "Firebird"; });

}  // namespace
