// The frame of the statements of changes in equity, on one screen of each
// family (the 2010 abbreviated and normal grids, the 2014 SME grid, the
// cooperatives' abbreviated grid) over the worked example of 2013 and 2014
// with a closing of 2012 whose capital (800.00) differs from the opening of
// 2013 (1,000.00): a grid computed from the ledger keeps the ledger's own
// balances B) to E), also after an activity change; a grid typed and not
// stored is cleared by the definitions function or an output only after
// the user's word, and one read, computed or stored is cleared at once.

#include <QApplication>

#include "Estados2014Prueba.h"
#include "app/InformesFastReport.h"
#include "app/InformesRave.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/CambiosPatrimonio.h"
#include "statements/P158.h"
#include "statements/P179.h"
#include "statements/P252.h"
#include "statements/P260.h"
#include "statements/data/CambiosPatrimonio.h"

namespace {

using estado_paginas::C;

const QString kPregunta = QStringLiteral(
    "Se han realizado modificaciones en el documento que no han sido grabadas|Confirme que desea continuar sin grabar");

class RejillaPatrimonio : public estados_2014::Estados2014Pantalla {
 public:
  void SetUp() override {
    estados_2014::Estados2014Pantalla::SetUp();
    if (HasFatalFailure()) return;
    EscribirDefinicionesEjemplo({{20, 1, "100"}, {22, 1, "100"}, {23, 1, "100"}, {27, 1, "100"}});
    // 2012 closed with a capital of 800.00 before the 2013 opening of
    // 1,000.00.
    e->Insertar(20, {{"COD", "2012"}, {"NOM", "Ejercicio 2012"}, {"INI", 20120101}, {"FIN", 20121231}, {"CER", ""},
                     {"MES", ""}, {"MON", 2}});
    e->Conexion()->Ejecutar(QStringLiteral("UPDATE \"EMP1020\" SET ANT='2012' WHERE COD='2013'"));
    e->Insertar(6, {{"EJE", "2012"}, {"SER", "A"}, {"COD", 1}, {"FEC", 20121231}, {"DOB", ""}, {"ASITIP", 5}});
    int lin = 0;
    for (const auto& [cta, deb, hab] : std::initializer_list<std::tuple<const char*, double, double>>{
             {"10000000", 800, 0}, {"57200000", 0, 800}})
      e->Insertar(7, {{"EJE", "2012"}, {"SER", "A"}, {"COD", 1}, {"LIN", ++lin}, {"FEC", 20121231}, {"CTA", cta},
                      {"DEB", deb}, {"HAB", hab}, {"DOB", ""}, {"ASITIP", 5}});
    InicializarPeriodosLeidos();
    EstablecerVisorPDF([](const TDatosVisorPDF&) {});
    Mensajes().Limpiar();
  }
  void TearDown() override {
    EstablecerVisorPDF({});
    ReiniciarInformesRave();
    ReiniciarInformesFastReport();
    g.reset();
    estados_2014::Estados2014Pantalla::TearDown();
  }
  template <class TPantalla>
  TFCambiosPatrimonio* AbrirRejilla() {
    g.reset();
    auto* f = new TPantalla();
    g.reset(f);
    EXPECT_TRUE(MostrarActiva(f));
    return f;
  }
  qint64 Caja(int Fila, int Columna) const { return C(g->Importe(Fila, Columna)); }
  void Teclear(int Fila, int Columna, double Valor) {
    g->Casilla(Fila, Columna)->setValor(Valor);
    g->CalcularTotales(Fila, Columna);
  }
  QString Periodo() const { return g->Periodo->Valor().toString().trimmed(); }
  void Cargar() {
    g->Periodo->setValor(QStringLiteral("2014"));
    g->PeriodoSalidaconCambio();
  }
  // The questions a bar function asks, answered Respuesta.
  QStringList Preguntas(int Funcion, bool Respuesta) {
    Mensajes().Limpiar();
    Mensajes().Responder(Respuesta);
    g->Barra1Funcion(Funcion);
    QStringList r;
    for (const TMensajeMostrado& m : Mensajes().Confirmaciones()) r << m.linea1 + QLatin1Char('|') + m.linea2;
    return r;
  }
  std::unique_ptr<TFCambiosPatrimonio> g;
};

struct CasoRejilla {
  const char* nombre;
  std::function<TFCambiosPatrimonio*(RejillaPatrimonio&)> abrir;
};

void PrintTo(const CasoRejilla& c, std::ostream* o) { *o << c.nombre; }

class FamiliaRejilla : public RejillaPatrimonio, public ::testing::WithParamInterface<CasoRejilla> {};

// Column 01 keeps A) 800.00 and the ledger's 1,000.00 in B) to E), none of
// them chained again from A); the row totals follow. An activity change
// (all series) computes the same.
TEST_P(FamiliaRejilla, ElCalculoConservaLosSaldosDeLaContabilidad) {
  GetParam().abrir(*this);
  const TFilasSaldosPatrimonio& s = g->Miembro().Saldos;
  const int total = g->Miembro().ColumnaTotal;
  for (int vez = 0; vez < 2; ++vez) {
    EXPECT_EQ(Caja(s.A, 1), 80000) << vez;
    EXPECT_EQ(Caja(s.A, total), 80000) << vez;
    for (int f : {s.B, s.C, s.D, s.E}) EXPECT_EQ(Caja(f, 1), 100000) << f << " " << vez;
    if (!g->Actividad) break;
    g->ActividadSalidaconCambio();
  }
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

// The definitions function and the outputs that clear the grid ask first
// when boxes were typed and not stored; "No" keeps the grid and the
// period. A grid as computed, as read or just stored is cleared at once.
TEST_P(FamiliaRejilla, PreguntaAntesDeVaciarLaRejillaSinGrabar) {
  GetParam().abrir(*this);
  const TMiembroPatrimonio& m = g->Miembro();
  const int config = m.FuncionConfiguracion;
  const int a = m.Saldos.A;
  EXPECT_EQ(Preguntas(config, true), QStringList());
  EXPECT_TRUE(Periodo().isEmpty());
  EXPECT_EQ(Caja(m.Saldos.E, 1), 0);

  Cargar();
  Teclear(a, 2, 25);
  EXPECT_EQ(Preguntas(config, false), QStringList{kPregunta});
  EXPECT_EQ(Periodo(), "2014");
  EXPECT_EQ(Caja(a, 2), 2500);
  if (m.LimpiarTrasSalida) {
    EXPECT_EQ(Preguntas(6, false), QStringList{kPregunta});
    EXPECT_EQ(Periodo(), "2014");
    EXPECT_EQ(Caja(a, 2), 2500);
    EXPECT_EQ(Preguntas(6, true), QStringList{kPregunta});
    EXPECT_TRUE(Periodo().isEmpty());
    EXPECT_EQ(Caja(a, 2), 0);
    Cargar();
    Teclear(a, 2, 25);
    g->Barra1Funcion(1);
  } else {
    // The output stores the grid first.
    EXPECT_EQ(Preguntas(6, false), QStringList());
    EXPECT_EQ(Caja(a, 2), 2500);
  }
  EXPECT_TRUE(Filas410("2014", m.Documento).contains(QStringLiteral("%1=2500").arg(a * 100 + 2)));
  EXPECT_EQ(Preguntas(config, false), QStringList());
  EXPECT_TRUE(Periodo().isEmpty());
  // Read back as stored, then typed back to its stored amount: nothing to
  // lose.
  Cargar();
  EXPECT_EQ(Caja(a, 2), 2500);
  Teclear(a, 2, 30);
  Teclear(a, 2, 25);
  EXPECT_EQ(Preguntas(config, false), QStringList());
  EXPECT_EQ(Caja(a, 2), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Familias, FamiliaRejilla,
    ::testing::Values(CasoRejilla{"TF158", [](RejillaPatrimonio& t) { return t.AbrirRejilla<TF158>(); }},
                      CasoRejilla{"TF179", [](RejillaPatrimonio& t) { return t.AbrirRejilla<TF179>(); }},
                      CasoRejilla{"TF252", [](RejillaPatrimonio& t) { return t.AbrirRejilla<TF252>(); }},
                      CasoRejilla{"TF260", [](RejillaPatrimonio& t) { return t.AbrirRejilla<TF260>(); }}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
