// The closing data of the annual accounts: the result and tax of the
// regularisation lines, the two totals and the staff figures as tables of
// cases; then, on a fresh installation on the local engine and Firebird
// with a fixture payroll database beside it, the ledger query, the capital
// of the previous period, the staff of two linked payroll companies, and
// the application of the result written into document 27.

#include "filing/data/DatosCierre.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConexionBD.h"
#include "support/AplicacionInstalada.h"
#include "support/BaseDatosPrueba.h"
#include "support/EscrituraRechazada.h"
#include "support/MensajesGuionados.h"
#include "support/NominasPrueba.h"

namespace {

qint64 C(double v) { return std::llround(v * 100.0); }

// The application object in euros: amounts round to the cent.
struct TEnEuros {
  TEnEuros() : a(std::make_unique<TAplicacion>()) { a->Moneda = MoEuros; }
  std::unique_ptr<TAplicacion> a;
};

// ---- Result and tax ----

struct TCasoResultado {
  const char* Nombre;
  QList<TLineaResultado> Lineas;
  qint64 Resultado, Impuesto;
};

class ResultadoCierreTabla : public ::testing::TestWithParam<TCasoResultado> {
  TEnEuros euros;
};

TEST_P(ResultadoCierreTabla, CuentasDeTresCifras) {
  const TCasoResultado& c = GetParam();
  const TResultadoCierre r = SumarResultadoCierre(c.Lineas);
  EXPECT_EQ(C(r.Resultado), c.Resultado);
  EXPECT_EQ(C(r.Impuesto), c.Impuesto);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ResultadoCierreTabla,
    ::testing::Values(
        TCasoResultado{"ResultadoEImpuesto", {{"12900000", 0, 1500.00}, {"63000000", 0, 300.00}}, 150000, 30000},
        TCasoResultado{"HaberMenosDebe", {{"12900000", 2000.10, 0}, {"12900000", 0, 500.05}, {"6300000", 10, 0}},
                       -150005, -1000},
        TCasoResultado{"Cuenta1290Cuenta", {{"1290", 0, 12.34}}, 1234, 0},
        TCasoResultado{"Cuenta12NoCuenta", {{"12", 0, 99.00}, {"6", 0, 1.00}, {"63100000", 0, 5.00}}, 0, 0},
        // The running total rounded at each addition: 0.005 + 0.005 is
        // 0.01 + 0.01.
        TCasoResultado{"RedondeoEnCadaSuma", {{"129", 0, 0.005}, {"129", 0, 0.005}}, 2, 0},
        TCasoResultado{"SinLineas", {}, 0, 0}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST(TotalesCierre, BaseImponibleYAplicacion) {
  const TEnEuros euros;
  EXPECT_EQ(C(BaseImponibleCierre(1000.00, 250.00, 100.00, 400.00)), 95000);
  EXPECT_EQ(C(BaseImponibleCierre(1500.00, 300.00, 0, 0)), 180000);
  EXPECT_EQ(C(BaseImponibleCierre(-0.001, 0, 0, 0)), 0);
  EXPECT_FALSE(std::signbit(BaseImponibleCierre(-0.001, 0, 0, 0)));
  EXPECT_EQ(C(TotalAplicacionCierre({33.95, 100.00, 0, 305.57, 0, 0, 0.10})), 43962);
}

TEST(ProgramaContable, VerovaEInstalaciones1Y3NoCalculan) {
  EXPECT_TRUE(ProgramaContable(QStringLiteral("DUVURO"), 0));
  EXPECT_TRUE(ProgramaContable(QStringLiteral("DUVURO"), 2));
  EXPECT_FALSE(ProgramaContable(QStringLiteral("DUVURO"), 1));
  EXPECT_FALSE(ProgramaContable(QStringLiteral("DUVURO"), 3));
  EXPECT_FALSE(ProgramaContable(QStringLiteral("VEROVA"), 0));
}

// ---- Staff ----

struct TCasoPersonal {
  const char* Nombre;
  QList<TContratoNomina> Contratos;
  // Fijo, NoFijo, Discapacidad in cents; HombresFijo, HombresNoFijo,
  // MujeresFijo, MujeresNoFijo.
  qint64 Fijo, NoFijo, Discapacidad;
  int HF, HN, MF, MN;
};

class PersonalCierreTabla : public ::testing::TestWithParam<TCasoPersonal> {
  TEnEuros euros;
};

TEST_P(PersonalCierreTabla, Ano2013) {
  const TCasoPersonal& c = GetParam();
  const TPersonalCierre p = CalcularPersonalCierre(c.Contratos, 2013);
  EXPECT_EQ(C(p.Fijo), c.Fijo);
  EXPECT_EQ(C(p.NoFijo), c.NoFijo);
  EXPECT_EQ(C(p.Discapacidad), c.Discapacidad);
  EXPECT_EQ(p.HombresFijo, c.HF);
  EXPECT_EQ(p.HombresNoFijo, c.HN);
  EXPECT_EQ(p.MujeresFijo, c.MF);
  EXPECT_EQ(p.MujeresNoFijo, c.MN);
}

TContratoNomina K(int Alta, int Fin, int Seg, double Peso, int Minusvalia = 0, int Sexo = 1, const char* Aut = "") {
  return TContratoNomina{Alta, Fin, Seg, Peso, Minusvalia, Sexo, QString::fromLatin1(Aut)};
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PersonalCierreTabla,
    ::testing::Values(
        // 184 days with both ends, 184/365 = 0.504 -> 0.50; weight 0 is 1.
        TCasoPersonal{"JulioADiciembrePeso0", {K(20130701, 20131231, 189, 0)}, 50, 0, 0, 1, 0, 0, 0},
        TCasoPersonal{"AbiertoDesdeEneroMedioPeso", {K(20130101, 0, 189, 0.5)}, 50, 0, 0, 1, 0, 0, 0},
        TCasoPersonal{"AltaAnteriorAbierto", {K(20100315, 0, 100, 0)}, 100, 0, 0, 1, 0, 0, 0},
        TCasoPersonal{"TerminaEl30DeDiciembre", {K(20130101, 20131230, 189, 0)}, 100, 0, 0, 0, 0, 0, 0},
        TCasoPersonal{"EmpiezaEl31DeDiciembre", {K(20131231, 0, 189, 0)}, 0, 0, 0, 1, 0, 0, 0},
        // Each share rounded before it is added.
        TCasoPersonal{"DosContratosDe184Dias",
                      {K(20130701, 20131231, 189, 0), K(20130101, 20130703, 189, 0)}, 100, 0, 0, 1, 0, 0, 0},
        TCasoPersonal{"Seguridad401YVaciaNoFijos",
                      {K(20130101, 0, 401, 0, 0, 2), K(20130101, 0, 0, 0), K(20130101, 0, 399, 0, 0, 2)}, 100, 200,
                      0, 0, 1, 1, 1},
        TCasoPersonal{"Discapacidad33Cuenta32No",
                      {K(20130101, 0, 189, 0, 33), K(20130101, 0, 189, 0, 32), K(20130101, 0, 500, 0.5, 65)}, 200,
                      50, 150, 2, 1, 0, 0},
        TCasoPersonal{"AutonomosFuera", {K(20130101, 0, 189, 0, 0, 1, "*"), K(20130101, 0, 189, 0, 0, 2, " ")}, 100,
                      0, 0, 0, 0, 1, 0},
        TCasoPersonal{"FueraDelAno", {K(20120101, 20121231, 189, 0), K(20140101, 0, 189, 0)}, 0, 0, 0, 0, 0, 0, 0}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// ---- On an installation, with the payroll database ----

class DatosCierreInstalacion : public ::testing::TestWithParam<TMotorBD>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    if (GetParam() == mbFirebird) {
      PrepararFirebirdPruebas();
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    nominas = std::make_unique<TNominasPrueba>(raiz, GetParam());
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    TParametrosActual& p = ParametrosActual();
    p.BDDUVUVU = QStringLiteral("NOM1");
    p.DiscoDUVUVU.clear();
    p.TipoBdNOM = a->TipoBD;
    for (int i = 1; i <= 15; ++i) p.Empresas[i] = 0;
    Periodo("2012", 20120101, 20121231, "");
    Periodo("2013", 20130101, 20131231, "2012");
    Mensajes().Limpiar();
  }
  void TearDown() override {
    nominas.reset();
    CerrarAplicacion();
  }
  TConexionBD* Empresa() const {
    return GetParam() == mbFirebird ? static_cast<TConexionBD*>(a->BasedeDatosIB) : a->BasedeDatos->Conexion();
  }
  static void Periodo(const char* Codigo, int Inicio, int Fin, const char* Anterior) {
    TValoresAsiento()
        .Texto("NOM", QStringLiteral("Ejercicio ") + QString::fromLatin1(Codigo))
        .Entero("INI", Inicio)
        .Entero("FIN", Fin)
        .Texto("ANT", QString::fromLatin1(Anterior))
        .Entero("MON", 2)
        .GrabarConClave(20, {QString::fromLatin1(Codigo)});
  }
  static void Linea(const char* Periodo, int Asiento, int Lin, const char* Cuenta, double Debe, double Haber,
                    int Tipo, const char* Dob = "") {
    TValoresAsiento()
        .Entero("FEC", 20131231)
        .Texto("CTA", QString::fromLatin1(Cuenta))
        .Importe("DEB", Debe)
        .Importe("HAB", Haber)
        .Entero("ASITIP", Tipo)
        .Texto("DOB", QString::fromLatin1(Dob))
        .GrabarConClave(7, {QString::fromLatin1(Periodo), QStringLiteral("A"), QString::number(Asiento),
                            QString::number(Lin)});
  }
  // Document 27 of the period as "box=cents".
  QStringList Documento27(const char* Periodo = "2013") const {
    QStringList r;
    for (const QVariantList& f :
         Empresa()
             ->Ejecutar(QStringLiteral("SELECT CAS, IMP FROM ") + Tabla(410) +
                            QStringLiteral(" WHERE EJE = ? AND DOC = 27 ORDER BY CAS"),
                        {QString::fromLatin1(Periodo)})
             .Filas)
      r << QStringLiteral("%1=%2").arg(f[0].toInt()).arg(C(f[1].toDouble()));
    return r;
  }
  QString Tabla(int f) const {
    const QString t = a->BDatos + QStringLiteral("%1").arg(f, 3, 10, QLatin1Char('0'));
    return GetParam() == mbLocal ? QLatin1Char('"') + t + QLatin1Char('"') : t;
  }

  std::unique_ptr<TNominasPrueba> nominas;
};

// Only the period's kind-4 lines without a DOB mark are read.
TEST_P(DatosCierreInstalacion, LineasDeRegularizacionDelPeriodo) {
  Linea("2013", 90, 1, "12900000", 0, 1500.00, 4);
  Linea("2013", 90, 2, "63000000", 0, 300.00, 4);
  Linea("2013", 90, 3, "12900000", 0, 70.00, 4, "D");
  Linea("2013", 1, 1, "12900000", 0, 40.00, 3);
  Linea("2012", 90, 1, "12900000", 0, 11.00, 4);
  const QList<TLineaResultado> l = LeerLineasResultado(QStringLiteral("2013"));
  ASSERT_EQ(l.size(), 2);
  const TResultadoCierre r = SumarResultadoCierre(l);
  EXPECT_EQ(C(r.Resultado), 150000);
  EXPECT_EQ(C(r.Impuesto), 30000);
}

// The proposal: the ledger's result, the capital of the previous period's
// record, the staff of payroll companies 3 and 5 (company 4 is not
// linked), the progress window around the staff; the current period left
// as it was and nothing written.
TEST_P(DatosCierreInstalacion, PropuestaConCapitalYPersonal) {
  Linea("2013", 90, 1, "12900000", 0, 1500.00, 4);
  Linea("2013", 90, 2, "63000000", 0, 300.00, 4);
  TValoresAsiento()
      .Importe("CAPI", 3000.00)
      .Importe("DESE", 2500.00)
      .Entero("PAR", 300)
      .Importe("NOMI", 10.00)
      .GrabarConClave(414, {QStringLiteral("2012")});
  nominas->TipoContrato(1, QStringLiteral("189"));
  nominas->TipoContrato(2, QStringLiteral("401"));
  nominas->Empleado(3, 1, 0, 1);
  nominas->Empleado(3, 2, 33, 2);
  nominas->Empleado(5, 1, 0, 2);
  nominas->Empleado(4, 1, 0, 1);
  nominas->Contrato(3, 1, 1, 20130701, 20131231, 1, 0);
  nominas->Contrato(3, 2, 1, 20130101, 0, 2, 0.5);
  nominas->Contrato(5, 1, 1, 20120101, 0, 1, 1);
  nominas->Contrato(4, 1, 1, 20130101, 0, 1, 1);
  ParametrosActual().Empresas[1] = 3;
  ParametrosActual().Empresas[3] = 5;
  ASSERT_TRUE(LeerPeriodo(QStringLiteral("2012")));

  const TDatosCierreCalculados d = CalcularDatosCierre(QStringLiteral("2013"));
  EXPECT_EQ(C(d.Resultado.Resultado), 150000);
  EXPECT_EQ(C(d.Resultado.Impuesto), 30000);
  EXPECT_EQ(C(d.BaseImponible), 180000);
  EXPECT_EQ(d.Ano, 2013);
  ASSERT_TRUE(d.Capital.has_value());
  EXPECT_EQ(C(d.Capital->Capital), 300000);
  EXPECT_EQ(C(d.Capital->Desembolsado), 250000);
  EXPECT_EQ(d.Capital->Participaciones, 300);
  EXPECT_EQ(C(d.Capital->Nominal), 1000);
  ASSERT_TRUE(d.Personal.has_value());
  EXPECT_EQ(C(d.Personal->Fijo), 150);
  EXPECT_EQ(C(d.Personal->NoFijo), 50);
  EXPECT_EQ(C(d.Personal->Discapacidad), 50);
  EXPECT_EQ(d.Personal->HombresFijo, 1);
  EXPECT_EQ(d.Personal->MujeresFijo, 1);
  EXPECT_EQ(d.Personal->MujeresNoFijo, 1);
  EXPECT_EQ(d.Personal->HombresNoFijo, 0);
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos[0].texto, QStringLiteral("Calculando datos de personal"));
  EXPECT_FALSE(Mensajes().procesos[0].botonCancelar);
  EXPECT_TRUE(Mensajes().procesos[0].cerrado);
  EXPECT_EQ(PeriodoActual().Codigo, QStringLiteral("2012"));
  EXPECT_TRUE(Empresa()->Ejecutar(QStringLiteral("SELECT EJE FROM ") + Tabla(414) +
                                  QStringLiteral(" WHERE EJE = '2013'")).Filas.isEmpty());
  // The payroll files are closed again.
  EXPECT_FALSE(a->ExisteAplicacion[1]);
}

// Linked code 1 of 0: the progress window opens and closes, no staff.
// No payroll database: no window at all. No previous record: no capital.
TEST_P(DatosCierreInstalacion, SinEmpresaEnlazadaOSinNominas) {
  nominas->TipoContrato(1, QStringLiteral("189"));
  nominas->Empleado(25, 1, 0, 1);
  nominas->Contrato(25, 1, 1, 20130101, 0, 1, 1);
  ParametrosActual().Empresas[2] = 25;
  TDatosCierreCalculados d = CalcularDatosCierre(QStringLiteral("2013"));
  EXPECT_FALSE(d.Personal.has_value());
  EXPECT_FALSE(d.Capital.has_value());
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_TRUE(Mensajes().procesos[0].cerrado);

  Mensajes().Limpiar();
  ParametrosActual().Empresas[1] = 25;
  ParametrosActual().BDDUVUVU = QStringLiteral("NOM9");
  d = CalcularDatosCierre(QStringLiteral("2013"));
  EXPECT_FALSE(d.Personal.has_value());
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
  // A period that does not exist: year 0, no capital.
  d = CalcularDatosCierre(QStringLiteral("XX"));
  EXPECT_EQ(d.Ano, 0);
  EXPECT_FALSE(d.Capital.has_value());
}

// Boxes 91005 to 91012 with zeros; 91000 and 91004 from the ledger while
// 91004 is missing or 0, kept once it holds the result; the same rows on
// a second save; without the accounting program, the result boxes stay
// unwritten.
TEST_P(DatosCierreInstalacion, AplicacionEnElDocumento27) {
  Linea("2013", 90, 1, "12900000", 0, 339.52, 4);
  const std::array<double, 8> apl = {33.95, 100.00, 0, 305.57, 0, 0, 0, 439.52};
  {
    TransaccionAsiento t(TFicheroTransaccion{414});
    GrabarAplicacionResultado(QStringLiteral("2013"), apl, true);
    t.Confirmar();
  }
  const QStringList esperado = {"91000=33952", "91004=33952", "91005=3395", "91006=10000", "91007=0",
                                "91008=30557", "91009=0",     "91010=0",    "91011=0",    "91012=43952"};
  EXPECT_EQ(Documento27(), esperado);
  Linea("2013", 90, 2, "12900000", 0, 10.00, 4);
  GrabarAplicacionResultado(QStringLiteral("2013"), apl, true);
  EXPECT_EQ(Documento27(), esperado);

  // 91004 at 0 is recomputed.
  TValoresAsiento().Importe("IMP", 0).GrabarConClave(410, {QStringLiteral("2013"), "27", "91004"});
  GrabarAplicacionResultado(QStringLiteral("2013"), apl, true);
  EXPECT_TRUE(Documento27().contains(QStringLiteral("91004=34952")));
  EXPECT_TRUE(Documento27().contains(QStringLiteral("91000=34952")));

  GrabarAplicacionResultado(QStringLiteral("2012"), apl, false);
  EXPECT_EQ(Documento27("2012").size(), 8);
  EXPECT_FALSE(Documento27("2012").join(' ').contains(QStringLiteral("91000")));
}

// A row the engine refuses half-way raises, and the transaction around
// the write leaves document 27 as it was.
TEST_P(DatosCierreInstalacion, EscrituraRechazadaNoDejaNada) {
  bool excepcion = false;
  RechazarEscrituraTabla(Empresa(), a->BDatos + QStringLiteral("410"), QStringLiteral("DOC27"), "INSERT",
                         QStringLiteral("NEW.CAS = 91007"), excepcion);
  const std::array<double, 8> apl = {1, 2, 3, 4, 5, 6, 7, 28};
  EXPECT_THROW(
      {
        TransaccionAsiento t(TFicheroTransaccion{414});
        GrabarAplicacionResultado(QStringLiteral("2013"), apl, true);
        t.Confirmar();
      },
      ErrorPrograma);
  EXPECT_TRUE(Documento27().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, DatosCierreInstalacion, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

}  // namespace
