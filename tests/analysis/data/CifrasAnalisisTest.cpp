// The statement-line figures of the accounting analysis on the local engine
// and Firebird: the worked example's masses, the items' marks, the entry
// kinds and second set left out, the unassigned account, the earlier
// periods, a statement count that does not grow with the journal, and the
// SQL Server statements with every value bound.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "analysis/data/CifrasAnalisis.h"
#include "analysis/data/MasasAnalisis.h"
#include "app/Aplicacion.h"
#include "data/BorrarRegistros.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/TransaccionBD.h"
#include "statements/data/CalculoEstado.h"
#include "support/BaseDatosPrueba.h"
#include "support/EjemploAnalisis.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"

namespace {

qint64 C(double v) { return std::llround(v * 100); }

class CifrasAnalisis : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    if (GetParam() == mbFirebird) PrepararFirebirdPruebas();
    bd = std::make_unique<TBaseDatosPrueba>(GetParam(), "EMP1", QStringLiteral("analisis"), [](TBaseDatosPrueba& b) {
      tablas_catalogo::CrearTablas(b, QStringLiteral("EMP1"), {6, 7, 9, 20});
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
  }
  void TearDown() override {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    Mensajes().Limpiar();
    a.reset();
    bd.reset();
  }
  TConexionBD* ConexionPrograma() const {
    return GetParam() == mbFirebird ? static_cast<TConexionBD*>(a->BasedeDatosIB) : a->BasedeDatos->Conexion();
  }
  void Ejemplo() {
    EscribirDefinicionesAnalisis();
    EscribirPeriodoAnalisis(QStringLiteral("EJ15"), 20150101, 20151231);
    AsientosEjemploAnalisis(QStringLiteral("EJ15"), 20150101);
  }
  void Definir(int Tipo, int Numero, const char* Cuentas) {
    InsertarRegistroConCampos(9, {QString::number(Tipo), QString::number(Numero)}, {"CTAS"},
                              {QString::fromLatin1(Cuentas)});
  }
  QList<TCifrasPeriodo> Calcular(const QString& Periodo = QStringLiteral("EJ15")) {
    TCifrasAnalisis c;
    c.AsignarCuentasBalance();
    c.AsignarCuentasPyG();
    return c.CalcularDatosContables(PeriodosAnalisis(Periodo), 8, [this](const QString& t) { progreso << t; });
  }

  std::unique_ptr<TBaseDatosPrueba> bd;
  std::unique_ptr<TAplicacion> a;
  QStringList progreso;
};

TEST_P(CifrasAnalisis, EjemploResuelto) {
  Ejemplo();
  const QList<TCifrasPeriodo> c = Calcular();
  ASSERT_EQ(c.size(), 1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  const TMasasAnalisis m = CalcularMasas(c.at(0));
  const TMasasEjercicio e = CalcularMasasEjercicio(c.at(0));
  EXPECT_EQ(C(m.ActivoCorriente), 15000000);
  EXPECT_EQ(C(m.ActivoNoCorriente), 25000000);
  EXPECT_EQ(C(m.PatrimonioNeto), 18000000);
  EXPECT_EQ(C(e.PasivoNoCorrienteEjercicio), 12000000);
  EXPECT_EQ(C(e.PasivoCorrienteEjercicio), 10000000);
  EXPECT_EQ(C(m.Existencias), 4000000);
  EXPECT_EQ(C(m.Tesoreria), 800000);
  EXPECT_EQ(C(e.InversionesFinCPEjercicio), 200000);
  EXPECT_EQ(C(m.BAII), 3000000);
  EXPECT_EQ(C(m.BNeto), 2250000);
  // Line B 1.18 takes the balancing account; no mass reads it.
  EXPECT_EQ(C(c.at(0).B(1, 18)), 2250000);
  EXPECT_EQ(progreso, (QStringList{"Calculando ..............  Calculando datos Balance Periodo Contable EJ15",
                                   "Calculando ..............  Calculando datos Pérdidas y Ganancias Periodo "
                                   "Contable EJ15"}));
}

// The marks of the items: "*57" counts only a positive balance, "-129" in
// part 2 turns a credit into a negative contribution, an account feeds
// every line whose prefix it begins with; "*" of the profit and loss is a
// plain character of its prefix.
TEST_P(CifrasAnalisis, MarcasDeLosItems) {
  EscribirPeriodoAnalisis(QStringLiteral("EJ15"), 20150101, 20151231);
  Definir(14, 11, "43");
  Definir(14, 12, "430");
  Definir(14, 17, "*57");
  Definir(14, 18, "55");
  Definir(14, 107, "-129");
  Definir(14, 108, "10");
  Definir(13, 1, "*7,70");
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 1, 20150105,
                          {{"57200000", 0, 500}, {"43000001", 800, 0}, {"12900000", 0, 1000},
                           {"10000000", 700, 0}});
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 2, 20150106, {{"55100000", 40, 0}, {"70000000", 0, 40}});
  const QList<TCifrasPeriodo> c = Calcular();
  ASSERT_EQ(c.size(), 1);
  EXPECT_EQ(C(c.at(0).B(1, 17)), 0);
  EXPECT_EQ(C(c.at(0).B(1, 11)), 80000);
  EXPECT_EQ(C(c.at(0).B(1, 12)), 80000);
  EXPECT_EQ(C(c.at(0).B(2, 7)), -100000);
  EXPECT_EQ(C(c.at(0).B(2, 8)), -70000);
  EXPECT_EQ(C(c.at(0).P(1)), 4000);
}

// Kind 5 stays out of the balance sheet, kind 4 out of the profit and
// loss, the second set out of both; the check reads every kind.
TEST_P(CifrasAnalisis, TiposDeAsientoYSegundoJuego) {
  EscribirPeriodoAnalisis(QStringLiteral("EJ15"), 20150101, 20151231);
  Definir(14, 17, "57");
  Definir(14, 18, "55");
  Definir(13, 1, "70");
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 1, 20150105, {{"57200000", 100, 0}, {"70000000", 0, 100}});
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 2, 20151231, {{"57200000", 10, 0}, {"70000000", 0, 10}}, 5);
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 3, 20151231, {{"57200000", 20, 0}, {"70000000", 0, 20}}, 4);
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 4, 20150301, {{"57200000", 40, 0}, {"70000000", 0, 40}}, 0,
                          QStringLiteral("*"));
  // Outside the period.
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 5, 20160101, {{"57200000", 80, 0}, {"70000000", 0, 80}});
  const QList<TCifrasPeriodo> c = Calcular();
  ASSERT_EQ(c.size(), 1);
  EXPECT_EQ(C(c.at(0).B(1, 17)), 12000);  // 100 + kind 4's 20
  EXPECT_EQ(C(c.at(0).P(1)), 11000);      // 100 + kind 5's 10
}

// An unassigned balance-sheet account: the message, the balance sheet at
// zero, the profit and loss still computed.
TEST_P(CifrasAnalisis, CuentaNoAsignada) {
  Ejemplo();
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 9, 20150601, {{"57200001", 10, 0}, {"52000000", 0, 10}});
  BorrarRegistros(9, TCadenaFiltro{Igual(QStringLiteral("TIP"), 14)});
  for (const TLineaDefinicionAnalisis& d : DefinicionesEjemploAnalisis())
    if (d.Tipo == 14 && d.Numero != 17) Definir(14, d.Numero, d.Cuentas);
  Definir(14, 17, "570,57200000,52");
  const QList<TCifrasPeriodo> c = Calcular();
  ASSERT_EQ(c.size(), 1);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"La cuenta 57200001 no está asignada a ningún apartado del Libro Oficial|Puede configurar "
                        "la cuenta en el botón F8"});
  EXPECT_TRUE(c.at(0).Balance.isEmpty());
  EXPECT_EQ(C(CalcularMasas(c.at(0)).BAII), 3000000);
}

// The earlier periods: FIN before the chosen one's, from 2008 on, newest
// first, four at most; each summed over its own dates.
TEST_P(CifrasAnalisis, PeriodosAnteriores) {
  EscribirDefinicionesAnalisis();
  EscribirPeriodoAnalisis(QStringLiteral("EJ15"), 20150101, 20151231);
  for (int ano = 2007; ano <= 2014; ++ano)
    EscribirPeriodoAnalisis(QStringLiteral("EJ%1").arg(ano % 100, 2, 10, QLatin1Char('0')), ano * 10000 + 101,
                            ano * 10000 + 1231);
  EscribirPeriodoAnalisis(QStringLiteral("EJ16"), 20160101, 20161231);
  AsientosEjemploAnalisis(QStringLiteral("EJ15"), 20150101);
  AsientosEjemploAnalisis(QStringLiteral("EJ14"), 20140101, 0.5);
  QStringList codigos;
  for (const TPeriodoAnalisis& p : PeriodosAnalisis(QStringLiteral("EJ15"))) codigos << p.Codigo;
  EXPECT_EQ(codigos, (QStringList{"EJ15", "EJ14", "EJ13", "EJ12", "EJ11"}));
  codigos.clear();
  for (const TPeriodoAnalisis& p : PeriodosAnalisis(QStringLiteral("EJ09"))) codigos << p.Codigo;
  EXPECT_EQ(codigos, (QStringList{"EJ09", "EJ08"}));
  EXPECT_TRUE(PeriodosAnalisis(QStringLiteral("NADA")).isEmpty());
  const QList<TCifrasPeriodo> c = Calcular();
  ASSERT_EQ(c.size(), 5);
  EXPECT_EQ(C(CalcularMasas(c.at(0)).ActivoCorriente), 15000000);
  EXPECT_EQ(C(CalcularMasas(c.at(1)).ActivoCorriente), 7500000);
  EXPECT_EQ(C(CalcularMasas(c.at(1)).BNeto), 1125000);
  EXPECT_EQ(C(CalcularMasas(c.at(2)).ActivoCorriente), 0);
}

// One query per statement and period, whatever the size of the journal.
TEST_P(CifrasAnalisis, SentenciasNoCrecenConElDiario) {
  Ejemplo();
  const auto sentencias = [&](const QString& Periodo) {
    const int antes = ConexionPrograma()->SentenciasEjecutadas;
    Calcular(Periodo);
    return ConexionPrograma()->SentenciasEjecutadas - antes;
  };
  const int pocas = sentencias(QStringLiteral("EJ15"));
  {
    TTransaccionBD t(bd->Conexion());
    for (int i = 0; i < 1000; ++i)
      EscribirAsientoAnalisis(QStringLiteral("EJ15"), 100 + i, 20150601,
                              {{QString::asprintf("430%05d", i % 300).toLatin1().constData(), 1, 0},
                               {"57200000", 0, 1}});
    ASSERT_TRUE(t.Confirmar()) << t.Error().toStdString();
  }
  EXPECT_EQ(sentencias(QStringLiteral("EJ15")), pocas);
  // An earlier period adds the same few statements.
  EscribirPeriodoAnalisis(QStringLiteral("EJ14"), 20140101, 20141231);
  const int dos = sentencias(QStringLiteral("EJ15"));
  EscribirPeriodoAnalisis(QStringLiteral("EJ13"), 20130101, 20131231);
  EXPECT_EQ(sentencias(QStringLiteral("EJ15")) - dos, dos - pocas);
  EXPECT_GT(dos, pocas);
}

INSTANTIATE_TEST_SUITE_P(Motores, CifrasAnalisis, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return i.param == mbLocal ? "Local" : "Firebird"; });

// The SQL Server statements: every value bound, none in the text.
TEST(CifrasAnalisisSQLServer, SentenciasLigadas) {
  const auto sentencia = [](int Fichero, const QString& Orden, const QString& Campos, int Opciones,
                            const TCadenaFiltro& Filtro) {
    TPeticionConsulta q;
    q.Forma = fcSQL;
    q.Tabla = QStringLiteral("EMP1%1").arg(Fichero, 3, 10, QLatin1Char('0'));
    q.Orden = Orden;
    q.Campos = Campos;
    q.Opciones = Opciones;
    q.Filtro = Filtro;
    return ConstruirConsulta(q);
  };
  const TSentenciaConsulta p = sentencia(20, "FIN", "COD,INI,FIN", 1, CondicionPeriodosAnteriores(20151231));
  EXPECT_EQ(p.Valores, (QVariantList{20151231, 20080101})) << p.SQL.toStdString();
  EXPECT_TRUE(p.SQL.contains("DESC")) << p.SQL.toStdString();
  EXPECT_FALSE(p.SQL.contains("2015")) << p.SQL.toStdString();
  TSeleccionEstado s;
  s.FechaInicial = 20150101;
  s.FechaFinal = 20151231;
  s.DigitosPlan = 8;
  const TSentenciaConsulta b = sentencia(7, "CTA", "CTA,DEB,HAB", 0, CondicionSumasEstado(MiembroAnalisisBalance(), s));
  EXPECT_EQ(b.Valores, (QVariantList{20150101, 20151231, 5})) << b.SQL.toStdString();
  const TSentenciaConsulta g = sentencia(7, "CTA", "CTA,DEB,HAB", 0, CondicionSumasEstado(MiembroAnalisisPerdidas(), s));
  EXPECT_EQ(g.Valores, (QVariantList{"60000000", "79999999", 20150101, 20151231, 4})) << g.SQL.toStdString();
  const TSentenciaConsulta k = sentencia(7, "CTA", "CTA", 2, CondicionComprobacionEstado(MiembroAnalisisBalance(), s));
  EXPECT_EQ(k.Valores, (QVariantList{"60000000", 20150101, 20151231})) << k.SQL.toStdString();
  EXPECT_TRUE(k.SQL.contains("DOB")) << k.SQL.toStdString();
  EXPECT_FALSE(k.SQL.contains("ASITIP")) << k.SQL.toStdString();
}

}  // namespace
