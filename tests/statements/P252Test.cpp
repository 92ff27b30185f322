// Screens 252 and 256, the statements of changes in equity of the 2014
// forms, on the worked example of 2013 and 2014 (local engine) with the
// definitions 1 "100", 4 "113" and 8 "129": the grid computed from the
// opening and closing entries of three exercises to the cent, the years in
// the captions, the formulas of the column left and every row total, the
// column-13 boxes that take typing, the document stored with no notice and
// read back as stored, the delete, the output that stores first and keeps
// the grid, the printed labels and the modes.

#include <QApplication>
#include <QLabel>

#include "Estados2014Prueba.h"
#include "app/InformesRave.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/CambiosPatrimonio.h"
#include "statements/P252.h"
#include "statements/P256.h"
#include "statements/data/CambiosPatrimonio2014.h"
#include "support/PdfPrueba.h"

namespace {

using estado_paginas::C;

class Patrimonio2014 : public estados_2014::Estados2014Pantalla {
 public:
  void SetUp() override {
    estados_2014::Estados2014Pantalla::SetUp();
    if (HasFatalFailure()) return;
    EscribirDefinicionesEjemplo({{23, 1, "100"}, {23, 4, "113"}, {23, 8, "129"},
                                 {22, 1, "100"}, {22, 4, "113"}, {22, 8, "129"}});
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { visor << d; });
    Mensajes().Limpiar();
  }
  void TearDown() override {
    EstablecerVisorPDF({});
    ReiniciarInformesRave();
    g.reset();
    estados_2014::Estados2014Pantalla::TearDown();
  }
  template <class TPantalla>
  TPantalla* AbrirRejilla() {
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
  bool ActivoRejilla(int Funcion) const {
    const QToolButton* b = g->Barra1->Icono(Funcion);
    return b && b->isEnabled();
  }
  static QString EnPagina(const char* Informe, int Pagina, const QString& Item) {
    TProyectoInforme* pr = ProyectoRaveActual();
    TInformeDefinido* i = pr ? pr->Informe(QString::fromLatin1(Informe)) : nullptr;
    TPaginaInforme* pg = i ? i->Pagina(QStringLiteral("Pagina%1").arg(Pagina)) : nullptr;
    TElementoInforme* t = pg ? pg->Elemento(Item, TTipoElemento::Texto) : nullptr;
    return t ? t->Texto : QStringLiteral("<ninguno>");
  }
  std::unique_ptr<TFCambiosPatrimonio> g;
  QList<TDatosVisorPDF> visor;
};

struct CasoRejilla {
  const char* nombre;
  std::function<TFCambiosPatrimonio*(Patrimonio2014&)> abrir;
  const char* titulo;
  int documento;
  int filas;
  int columnas;
  // The result of the year's rows (N-1, N).
  int resultadoAnterior, resultadoActual;
  QStringList documentoGrabado;
};

class Rejilla2014 : public Patrimonio2014, public ::testing::WithParamInterface<CasoRejilla> {};

// The example: the balances of the three exercises, the movements derived
// in each column, the result of each year in column 08, the row totals;
// stored by F1 with no notice, row by row.
TEST_P(Rejilla2014, EjemploGrabadoSinAviso) {
  const CasoRejilla& c = GetParam();
  c.abrir(*this);
  EXPECT_EQ(g->windowTitle(), QString::fromUtf8(c.titulo));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(g->TituloFila(511), QStringLiteral("A) SALDO FINAL EJERCICIO 2012"));
  EXPECT_EQ(g->TituloFila(625), QStringLiteral("E) SALDO FINAL EJERCICIO 2014"));
  EXPECT_EQ(g->TituloFila(517), QStringLiteral("     1. Aumentos de capital"));
  EXPECT_EQ(g->Miembro().Filas.size(), c.filas);
  EXPECT_EQ(g->Miembro().Columnas.size(), c.columnas);
  const std::vector<std::tuple<int, int, qint64>> casillas = {
      {514, 1, 100000},  {611, 1, 100000},  {614, 1, 100000},  {625, 1, 100000},  {625, 4, 30000},
      {632, 4, 30000},   {624, 4, 30000},   {611, 8, 30000},   {614, 8, 30000},   {c.resultadoAnterior, 8, 30000},
      {625, 8, 50000},   {c.resultadoActual, 8, 50000},        {632, 8, -30000},  {624, 8, -30000},
      {532, 8, 0},       {514, 13, 100000}, {611, 13, 130000}, {614, 13, 130000}, {624, 13, 0},
      {625, 13, 180000}, {632, 13, 0},      {c.resultadoAnterior, 13, 30000},     {c.resultadoActual, 13, 50000}};
  for (const auto& [fila, columna, centimos] : casillas) EXPECT_EQ(Caja(fila, columna), centimos) << fila << "/" << columna;
  // Never -0: the derived 0532 of column 08 is a plain 0.
  EXPECT_FALSE(std::signbit(g->Importe(532, 8)));
  g->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Filas410("2014", c.documento), c.documentoGrabado);
  EXPECT_TRUE(ActivoRejilla(2));
  EXPECT_TRUE(g->Casilla(514, 13)->isEnabled());
  EXPECT_TRUE(g->Casilla(632, 13)->isEnabled());
  EXPECT_FALSE(g->Casilla(625, 13)->isEnabled());
  EXPECT_FALSE(g->Casilla(516, 13)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Cuentas2014, Rejilla2014,
    ::testing::Values(
        CasoRejilla{"TF252", [](Patrimonio2014& t) -> TFCambiosPatrimonio* { return t.AbrirRejilla<TF252>(); },
                    "Estado cambios patrimonio formato pymes", 2, 31, 12, 528, 628,
                    {"51101=0", "51401=100000", "51413=100000", "52808=30000", "52813=30000", "61101=100000",
                     "61108=30000", "61113=130000", "61401=100000", "61408=30000", "61413=130000", "62404=30000",
                     "62408=-30000", "62501=100000", "62504=30000", "62508=50000", "62513=180000", "62808=50000",
                     "62813=50000", "63204=30000", "63208=-30000"}},
        CasoRejilla{"TF256", [](Patrimonio2014& t) -> TFCambiosPatrimonio* { return t.AbrirRejilla<TF256>(); },
                    "Estado cambios patrimonio formato abreviado", 1, 25, 13, 515, 615,
                    {"51101=0", "51401=100000", "51413=100000", "51508=30000", "51513=30000", "61101=100000",
                     "61108=30000", "61113=130000", "61401=100000", "61408=30000", "61413=130000", "61508=50000",
                     "61513=50000", "62404=30000", "62408=-30000", "62501=100000", "62504=30000", "62508=50000",
                     "62513=180000", "63204=30000", "63208=-30000"}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The formulas of the column left only, then every row total; a typed
// 0514 survives while 0511 of its column is 0; a typed total of 0531 is
// replaced by the row's sum.
TEST_F(Patrimonio2014, FormulasDeSuColumna) {
  AbrirRejilla<TF252>();
  Teclear(517, 5, -40);
  EXPECT_EQ(Caja(516, 5), -4000);
  EXPECT_EQ(Caja(611, 5), -4000);
  EXPECT_EQ(Caja(614, 5), -4000);
  EXPECT_EQ(Caja(625, 5), -4000);
  EXPECT_EQ(Caja(625, 13), 180000 - 4000);
  // Column 04 keeps the ledger's opening balances.
  EXPECT_EQ(Caja(611, 4), 0);
  EXPECT_EQ(Caja(625, 4), 30000);
  Teclear(514, 6, 70);
  Teclear(512, 6, 5);
  EXPECT_EQ(Caja(514, 6), 7000);
  Teclear(531, 13, 999);
  EXPECT_EQ(Caja(531, 13), 0);
  // The abbreviated grid: 0515 and 0615, no 0527 to 0530; column 13 adds
  // columns 01 to 12, column 10 included.
  AbrirRejilla<TF256>();
  EXPECT_NE(g->Casilla(515, 8), nullptr);
  EXPECT_NE(g->Casilla(615, 8), nullptr);
  for (int fila : {527, 528, 529, 530, 627, 628, 629, 630}) EXPECT_EQ(g->Casilla(fila, 1), nullptr) << fila;
  Teclear(617, 10, 12.5);
  EXPECT_EQ(Caja(617, 13), 1250);
  EXPECT_EQ(Caja(625, 13), 180000 + 1250);
}

// All zero: one row; a stored document is shown as stored, totals that do
// not add up included; the delete asks and says nothing after.
TEST_F(Patrimonio2014, DocumentoComoSeGrabo) {
  ParametrosActual().PeriodoDefecto = QStringLiteral("2015");
  AbrirRejilla<TF252>();
  g->Periodo->setValor(QStringLiteral("2015"));
  g->PeriodoSalidaconCambio();
  for (const TFilaPatrimonio& f : g->Miembro().Filas)
    for (int c : g->Miembro().Columnas)
      if (TEntrada* e = g->Casilla(f.Fila, c)) e->setValor(0.0);
  g->Barra1Funcion(1);
  EXPECT_EQ(Filas410("2015", 2), QStringList{"51101=0"});
  QString error;
  ASSERT_TRUE(TDocumentoCuentasAnuales::Grabar("2014", 2, {{51101, false, 7, {}}, {62513, false, 1, {}}}, error));
  g->Periodo->setValor(QStringLiteral("2014"));
  g->PeriodoSalidaconCambio();
  EXPECT_EQ(Caja(511, 1), 700);
  EXPECT_EQ(Caja(625, 13), 100);
  EXPECT_EQ(Caja(514, 1), 0);
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  g->Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Confirme que desea eliminar el documento|"});
  EXPECT_TRUE(Filas410("2014", 2).isEmpty());
  EXPECT_TRUE(g->Periodo->Valor().toString().trimmed().isEmpty());
  EXPECT_FALSE(ActivoRejilla(2));
}

// The output stores first and keeps the grid; every label it sets is on
// its page (a missing one would be said); the PDF holds the total.
TEST_F(Patrimonio2014, ImpresoTrasGrabar) {
  AbrirRejilla<TF252>();
  g->Barra1Funcion(6);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  ASSERT_EQ(visor.size(), 1);
  EXPECT_EQ(PaginasPdf(visor.first().FicheroPDF), 5);
  EXPECT_EQ(Filas410("2014", 2).size(), 21);
  EXPECT_EQ(g->Periodo->Valor().toString().trimmed(), QStringLiteral("2014"));
  EXPECT_EQ(Caja(625, 13), 180000);
  if (HayPdfATexto()) {
    const QString texto = TextoPdf(visor.first().FicheroPDF);
    EXPECT_TRUE(texto.contains(QStringLiteral("1.800,00"))) << texto.toStdString();
  }
}

// The page-3 label of box 0625 of column 08.
TEST_F(Patrimonio2014, EtiquetaDeLaPaginaTres) { EXPECT_EQ(EtiquetaPatrimonio(3, 625, 8), QStringLiteral("Eti03062508")); }

// The modes: the deposit program computes nothing and offers no
// definitions; installation kind 2 computes, and the abbreviated screen
// alone then offers no definitions.
TEST_F(Patrimonio2014, Modos) {
  e->App().Aplicacion = QStringLiteral("VEROVA");
  AbrirRejilla<TF252>();
  EXPECT_EQ(Caja(625, 13), 0);
  EXPECT_FALSE(ActivoRejilla(13));
  e->App().Aplicacion = QStringLiteral("DUVURO");
  DatosPrincipal().TipoInstalacion = 2;
  AbrirRejilla<TF252>();
  EXPECT_EQ(Caja(625, 13), 180000);
  EXPECT_TRUE(ActivoRejilla(13));
  AbrirRejilla<TF256>();
  EXPECT_EQ(Caja(625, 13), 180000);
  EXPECT_FALSE(ActivoRejilla(13));
  DatosPrincipal().TipoInstalacion = 0;
  AbrirRejilla<TF256>();
  EXPECT_TRUE(ActivoRejilla(13));
}

}  // namespace
