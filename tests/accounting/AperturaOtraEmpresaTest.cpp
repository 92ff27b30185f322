// The opening of a period whose previous period lives in another company's
// database, on a fresh installation and on the local engine and Firebird:
// the proposal comes from that company's stored closing lines, a
// subaccount missing here is copied from its record, nothing of its files
// stays open afterwards, and a code that is not a plain one reaches nothing.

#include <gtest/gtest.h>

#include <QStringList>

#include "accounting/BasesDatosEmpresa.h"
#include "accounting/CierreEjercicio.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "support/AplicacionInstalada.h"
#include "support/BaseDatosPrueba.h"
#include "support/MensajesGuionados.h"

namespace {

class AperturaOtraEmpresa : public ::testing::TestWithParam<TMotorBD>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    if (GetParam() == mbFirebird) {
      PrepararFirebirdPruebas();
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    // The previous company, DEMO: period P24 closed with three lines.
    ASSERT_EQ(a->BDatos, QStringLiteral("DEMO"));
    InsertarRegistroConCampos(20, {QStringLiteral("P24")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Anterior"), 20240101, 20241231, 2});
    for (const auto& [cta, deb, hab] : {std::tuple{"10000009", 150.0, 0.0}, std::tuple{"43000009", 0.0, 120.0},
                                        std::tuple{"57200009", 0.0, 30.0}})
      InsertarRegistroConCampos(22, {QStringLiteral("0"), QStringLiteral("P24"), QString::fromLatin1(cta)},
                                {"SALDEU", "SALACR"}, {deb, hab});
    InsertarRegistroConCampos(22, {QStringLiteral("1"), QStringLiteral("P24"), QStringLiteral("43000009")},
                              {"SALDEU", "SALACR"}, {0.0, 9.0});
    InsertarRegistroConCampos(415, {QStringLiteral("43000009")}, {"NOM", "GRU", "SUB", "CTA"},
                              {QStringLiteral("Deudor de la otra"), 4, 43, 430});
    // The new company, EMP0, opened: its period P25 continues DEMO's P24.
    TDatosRegistroEmpresa r;
    r.Codigo = QStringLiteral("EMP0");
    r.Nombre = QStringLiteral("EMPRESA CERO SL");
    r.Nueva = true;
    bool creada = false;
    ASSERT_TRUE(CrearBaseDatosEmpresa(*a, r, {{QStringLiteral("NOMEMP"), r.Nombre}, {QStringLiteral("TIPEMP"), 1}},
                                      EleccionCreacion(1, 2, 9, 0, {}, false, false), false, creada));
    ASSERT_EQ(a->BDatos, QStringLiteral("EMP0"));
    InsertarRegistroConCampos(20, {QStringLiteral("P25")}, {"NOM", "INI", "FIN", "MON", "ANT", "BDANT"},
                              {QStringLiteral("Nueva"), 20250101, 20251231, 2, QStringLiteral("P24"),
                               QStringLiteral("DEMO")});
    ReiniciarPeriodos();
    Mensajes().Limpiar();
  }
  void TearDown() override { CerrarAplicacion(); }

  QList<int> AbiertosRango() const {
    QList<int> l;
    for (int i = 1; i <= a->TablaFic && i <= a->IndiceFic.Ultimo(); ++i)
      if (a->IndiceFic[i] > 8000 && a->IndiceFic[i] < 9000) l << a->IndiceFic[i];
    return l;
  }
  std::string Lineas(const TAsientoCierre& x) {
    QStringList r;
    for (const TLineaCierre& l : x.Lineas)
      r << QStringLiteral("%1 %2 %3").arg(l.Cuenta).arg(std::llround(l.Debe * 100)).arg(std::llround(l.Haber * 100));
    return r.join(QStringLiteral(" / ")).toStdString();
  }
};

TEST_P(AperturaOtraEmpresa, LaPropuestaVieneDeLaOtraBaseYSeCopianSusSubcuentas) {
  ASSERT_FALSE(LocalizarRegistro(415, QStringLiteral("43000009")));
  ASSERT_TRUE(LeerPeriodo(QStringLiteral("P25")));
  TAperturaCalculada resultado = TAperturaCalculada::SinAnterior;
  const TAsientoCierre apertura = CalcularApertura(*a, PeriodoActual(), false, resultado);
  EXPECT_EQ(resultado, TAperturaCalculada::Calculada);
  EXPECT_EQ(Lineas(apertura), "10000009 0 15000 / 43000009 12000 0 / 57200009 3000 0");
  EXPECT_EQ(apertura.Lineas.value(1).Nombre, QStringLiteral("Deudor de la otra"));
  EXPECT_EQ(std::llround(apertura.TotalDebe * 100), 15000);
  EXPECT_EQ(std::llround(apertura.TotalHaber * 100), 15000);
  // The missing subaccount is now here with the other company's record.
  ASSERT_TRUE(LocalizarRegistro(415, QStringLiteral("43000009")));
  EXPECT_EQ(LeerTextoCampo(415, "NOM").trimmed(), QStringLiteral("Deudor de la otra"));
  EXPECT_EQ(AbiertosRango(), QList<int>{});
  EXPECT_FALSE(a->ExisteAplicacion[8]);
  // The D ledger's rows only.
  EXPECT_EQ(Lineas(CalcularApertura(*a, PeriodoActual(), true, resultado)), "43000009 900 0");
  EXPECT_EQ(AbiertosRango(), QList<int>{});
}

TEST_P(AperturaOtraEmpresa, UnCodigoQueNoEsUnaEmpresaNoLlegaANada) {
  for (const char* codigo : {"demo", "DE MO", "../DE", "NOHAY"}) {
    SCOPED_TRACE(codigo);
    InsertarRegistroConCampos(20, {QStringLiteral("P25")}, {"BDANT"}, {QString::fromLatin1(codigo)});
    ReiniciarPeriodos();
    ASSERT_TRUE(LeerPeriodo(QStringLiteral("P25")));
    TAperturaCalculada resultado = TAperturaCalculada::Calculada;
    EXPECT_EQ(Lineas(CalcularApertura(*a, PeriodoActual(), false, resultado)), "");
    EXPECT_EQ(resultado, TAperturaCalculada::SinBaseAnterior);
    EXPECT_EQ(AbiertosRango(), QList<int>{});
    EXPECT_FALSE(a->ExisteAplicacion[8]);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, AperturaOtraEmpresa, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return i.param == mbLocal ? "Local" : "Firebird"; });

}  // namespace
