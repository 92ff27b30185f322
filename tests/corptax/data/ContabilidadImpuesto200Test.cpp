// The accounting result of the 2013 return from the ledger, on the local
// engine and Firebird: the saved document of a closed year, the journal
// through the profit and loss definition otherwise, the check of the
// accounts, the signs and the lines left out; the subtotals of both
// models; the per-account sum against the line-by-line sum; a statement
// count that does not grow with the journal.

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "corptax/data/ContabilidadImpuesto200.h"
#include "data/Importes.h"
#include "platform/db/TransaccionBD.h"
#include "EmpresaImpuesto200Prueba.h"

namespace {

using namespace impuesto200_prueba;

class Contabilidad : public TEmpresaImpuesto200 {
 protected:
  Contabilidad() : TEmpresaImpuesto200({7, 9, 12, 20, 410}) {}
  void SetUp() override {
    TEmpresaImpuesto200::SetUp();
    m->Insertar(12, {{"COD", 1}, {"DIG", 8}});
    m->Insertar(20, {{"COD", "2012"}, {"INI", 20120101}, {"FIN", 20121231}, {"DOCCIE", 7}});
    Periodo(0);
    const std::pair<int, const char*> definicion[] = {{1, "70"}, {4, "60,61"}, {7, "62"}, {14, "76"},
                                                      {15, "66"}, {20, "630,633"}, {30, ""}, {101, "6"}};
    for (const auto& [num, ctas] : definicion) m->Insertar(9, {{"TIP", 13}, {"NUM", num}, {"CTAS", ctas}});
  }
  void Periodo(int Cierre) {
    m->Conexion()->Ejecutar(QStringLiteral("DELETE FROM %1 WHERE COD = '2013'").arg(TEmpresaPantalla::Tabla(20)));
    m->Insertar(20, {{"COD", "2013"}, {"INI", 20130101}, {"FIN", 20131231}, {"DOCCIE", Cierre}});
  }
  void Apunte(const char* Cuenta, double Debe, double Haber, int Fecha = 20130615, const char* Doble = "",
              int Tipo = 1) {
    ++lin;
    m->Insertar(7, {{"EJE", "2013"}, {"SER", "A"}, {"COD", 1}, {"LIN", lin}, {"FEC", Fecha}, {"CTA", Cuenta},
                    {"DEB", Debe}, {"HAB", Haber}, {"DOB", Doble}, {"ASITIP", Tipo}});
  }
  // The journal of the worked example: result 3,787.12, tax -1,262.38.
  void Diario() {
    Apunte("70000000", 0, 10000);
    Apunte("60000000", 4000, 0);
    Apunte("62900000", 1000.5, 0);
    Apunte("76000000", 0, 100);
    Apunte("66200000", 50, 0);
    Apunte("63000000", 1262.38, 0);
    Apunte("70000000", 0, 9999, 20130615, "*");             // the second ledger
    Apunte("70000000", 10000, 0, 20131231, "", 4);          // the regularisation
    Apunte("70000000", 0, 555, 20140101);                   // another period
    Apunte("57000000", 0, 555);                             // outside the range
  }
  QString Leer() {
    e.ResultadoCon = e.ImpSociedades = 0;
    return LeerDatosContabilidad(*c);
  }
  int lin = 0;
};

TEST_P(Contabilidad, AnoAbiertoDelDiarioAunqueHayaDocumento) {
  Diario();
  m->Insertar(410, {{"EJE", "2013"}, {"DOC", 4}, {"CAS", 21}, {"IMP", 99.0}});
  EXPECT_EQ(Leer().toStdString(), "");
  EXPECT_EQ(Cts(e.ResultadoCon), 378712);
  EXPECT_EQ(Cts(e.ImpSociedades), -126238);
}

TEST_P(Contabilidad, AnoCerradoDelDocumentoGrabado) {
  Diario();
  Periodo(12);
  m->Insertar(410, {{"EJE", "2013"}, {"DOC", 4}, {"CAS", 20}, {"IMP", -10.0}});
  m->Insertar(410, {{"EJE", "2013"}, {"DOC", 4}, {"CAS", 21}, {"IMP", 99.0}});
  m->Insertar(410, {{"EJE", "2013"}, {"DOC", 6}, {"CAS", 21}, {"IMP", 66.0}});
  EXPECT_EQ(Leer().toStdString(), "");
  EXPECT_EQ(Cts(e.ResultadoCon), 9900);
  EXPECT_EQ(Cts(e.ImpSociedades), -1000);
  // The abridged model reads its own document, and without line 20 keeps
  // the figure as it was.
  e.TipodePlan = 2;
  EXPECT_EQ(Leer().toStdString(), "");
  EXPECT_EQ(Cts(e.ResultadoCon), 6600);
  EXPECT_EQ(Cts(e.ImpSociedades), 0);
}

TEST_P(Contabilidad, AnoCerradoSinDocumentoDelDiario) {
  Diario();
  Periodo(12);
  EXPECT_EQ(Leer().toStdString(), "");
  EXPECT_EQ(Cts(e.ResultadoCon), 378712);
}

TEST_P(Contabilidad, CuentaSinAsignarAunqueSoloEsteEnLaRegularizacion) {
  Diario();
  Apunte("69000000", 1, 0, 20131231, "", 4);
  e.ResultadoCon = 5;
  EXPECT_EQ(LeerDatosContabilidad(*c).toStdString(),
            "Existen cuentas en Contabilidad sin asignar a todas las partidas de Pérdidas y Ganancias");
  EXPECT_EQ(Cts(e.ResultadoCon), 500);
}

TEST_P(Contabilidad, SinPeriodoDelEjercicio) {
  e.Ejercicio = 2014;
  EXPECT_EQ(Leer().toStdString(), "No existe periodo contable para el ejercicio");
}

TEST_P(Contabilidad, PrefijoNegativoYCuentaEnDosLineas) {
  m->Conexion()->Ejecutar(QStringLiteral("DELETE FROM %1").arg(TEmpresaPantalla::Tabla(9)));
  m->Insertar(9, {{"TIP", 13}, {"NUM", 1}, {"CTAS", "-6"}});
  m->Insertar(9, {{"TIP", 13}, {"NUM", 2}, {"CTAS", "60,7"}});
  Apunte("60000000", 300, 0);
  Apunte("62000000", 50, 20);
  Apunte("70000000", 0, 1000);
  EXPECT_EQ(Leer().toStdString(), "");
  // Line 1: debit minus credit of the 6 accounts, 330; line 2: 1,000 -
  // 300; line 12 adds both.
  EXPECT_EQ(Cts(e.ResultadoCon), 103000);
}

TEST_P(Contabilidad, LaSumaNoCreceConElDiario) {
  TConexionBD* programa = ConexionPrograma();
  ASSERT_TRUE(programa != nullptr);
  auto sentencias = [&](int Lineas) {
    {
      TTransaccionBD t(m->Conexion());
      m->Conexion()->Ejecutar(QStringLiteral("DELETE FROM %1").arg(TEmpresaPantalla::Tabla(7)));
      for (int i = 0; i < Lineas; ++i)
        Apunte(i % 2 ? "70000000" : (i % 3 ? "60000000" : "62900000"), i % 2 ? 0 : 1.25, i % 2 ? 2.5 : 0);
      EXPECT_TRUE(t.Confirmar()) << t.Error().toStdString();
    }
    const int antes = programa->SentenciasEjecutadas;
    EXPECT_EQ(Leer().toStdString(), "");
    return programa->SentenciasEjecutadas - antes;
  };
  // The first reading opens the files.
  EXPECT_EQ(Leer().toStdString(), "");
  const int pocas = sentencias(20);
  EXPECT_EQ(sentencias(2000), pocas);
}

INSTANTIATE_TEST_SUITE_P(Motores, Contabilidad, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

struct TCasoTotales {
  const char* Nombre;
  bool Abreviado;
  qint64 Linea12, Linea18, Linea19, Linea21;  // cents
};

class TotalesPyG : public ::testing::TestWithParam<TCasoTotales> {};

// Lines n = 1 to 30 hold n (line 20 -20): the subtotals of each model in
// their order.
TEST_P(TotalesPyG, EnSuOrden) {
  const TCasoTotales& p = GetParam();
  QMap<int, double> a;
  for (int n = 1; n <= 30; ++n) a[n] = n;
  a[20] = -20;
  CalcularTotalesPyG(a, p.Abreviado);
  EXPECT_EQ(Cts(a[12]), p.Linea12);
  EXPECT_EQ(Cts(a[18]), p.Linea18);
  EXPECT_EQ(Cts(a[19]), p.Linea19);
  EXPECT_EQ(Cts(a[21]), p.Linea21);
}

// Normal: 24 = 36, 28 = 78, 12 = 66 + 22 = 88, 18 = 36 + 62 + 78 = 176.
// Abridged: 25 = 37, 29 = 81, 12 = 66 + 23 + 22 = 111, 18 = 37 + 62 + 81.
INSTANTIATE_TEST_SUITE_P(Modelos, TotalesPyG,
                         ::testing::Values(TCasoTotales{"Normal", false, 8800, 17600, 26400, 24400},
                                           TCasoTotales{"Abreviado", true, 11100, 18000, 29100, 27100}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

// The line-by-line sum as the statement reads: each journal line into
// every prefix it matches, then each line adds its prefixes.
QMap<int, double> SumaPorLineas(const TDefinicionLibro& d, const QList<TApuntePyG200>& Apuntes, int Digitos) {
  QMap<int, QList<double>> lugares;
  for (auto l = d.Lineas().cbegin(); l != d.Lineas().cend(); ++l) lugares[l.key()] = QList<double>(l.value().size(), 0.0);
  for (const TApuntePyG200& a : Apuntes) {
    const QString cuenta = CuentaNormalizada(a.Cuenta, Digitos);
    for (auto l = d.Lineas().cbegin(); l != d.Lineas().cend(); ++l)
      for (int i = 0; i < l.value().size(); ++i)
        if (CoincideCuenta(cuenta, l.value()[i].Cuentas)) {
          const double v = l.value()[i].Negativo ? a.Debe - a.Haber : a.Haber - a.Debe;
          lugares[l.key()][i] = RedondearImporte(lugares[l.key()][i] + v);
        }
  }
  QMap<int, double> r;
  for (auto l = lugares.cbegin(); l != lugares.cend(); ++l) {
    if (l.value().isEmpty()) continue;
    double s = 0;
    for (double v : l.value()) s = RedondearImporte(s + v);
    r[l.key()] = s;
  }
  return r;
}

TEST(SumaPyG, PorCuentaLosMismosCentimosQueLineaALinea) {
  TAplicacion aplicacion;
  aplicacion.Moneda = MoEuros;
  const TDefinicionLibro d({{1, "70,-700", ""}, {2, "6,-62,629", ""}, {3, "7,,60", ""}, {4, "", ""}},
                           TMarcasLista{false, false});
  const char* cuentas[] = {"60000000", "62900000", "62100000", "70000000", "70010000", "75900000"};
  QRandomGenerator azar(20130101);
  for (int vuelta = 0; vuelta < 50; ++vuelta) {
    QList<TApuntePyG200> apuntes;
    for (int i = 0; i < 200; ++i)
      apuntes.append({cuentas[azar.bounded(6)], azar.bounded(1000000) / 100.0, azar.bounded(1000000) / 100.0});
    std::sort(apuntes.begin(), apuntes.end(),
              [](const TApuntePyG200& a, const TApuntePyG200& b) { return a.Cuenta < b.Cuenta; });
    const QMap<int, double> esperado = SumaPorLineas(d, apuntes, 8), obtenido = SumarApuntesPyG(d, apuntes, 8);
    ASSERT_EQ(esperado.keys(), obtenido.keys());
    for (int n : esperado.keys()) ASSERT_EQ(Cts(esperado[n]), Cts(obtenido[n])) << vuelta << " " << n;
  }
}

}  // namespace
