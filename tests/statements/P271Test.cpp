// Screen 271, the normal balance sheet of cooperatives, on the worked
// example of 2013 and 2014 (local engine): the boxes to the cent, the
// document stored as the six passes number it, the save that writes only
// after a change (a changed note counting as one), the notices left out
// while a return's hand-over is set with the screen kept open, the open
// exercise computed and never stored, the unassigned account, the pages
// and their exits, and the six template pages printed with the company
// and the boxes.

#include <QApplication>
#include <algorithm>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>

#include "CooperativaNormalPrueba.h"
#include "controls/Entrada.h"
#include "platform/report/MaquetaInforme.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/P271.h"
#include "statements/PaginasImagen.h"
#include "statements/data/DocumentoCuentasAnuales.h"

namespace {

using cooperativa_normal::C;
using cooperativa_normal::CooperativaNormal;

const QStringList kDocumento = {
    "32=251000",   "68=251000",   "69=251000",   "71=251000",   "1032=130000", "1068=130000", "1069=130000",
    "1071=130000", "3001=180000", "3002=180000", "3003=100000", "3004=100000", "3006=30000",  "3011=30000",
    "3016=50000",  "3048=71000",  "3066=71000",  "3067=60500",  "3074=10500",  "3077=251000", "4001=130000",
    "4002=130000", "4003=100000", "4004=100000", "4016=30000",  "4077=130000"};

TEST_F(CooperativaNormal, EjemploCalculadoYGrabado) {
  Abrir<TF271>();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Balance de Situación Normal [COOPERATIVA]"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(p->width(), 780);
  EXPECT_EQ(p->Paginas->Tableros.size(), 4);
  EXPECT_TRUE(p->EjercicioCerrado);
  const std::vector<std::pair<const char*, qint64>> casillas = {
      {"CA69AC", 251000}, {"CA68AC", 251000}, {"CA32AC", 251000}, {"CA71AC", 251000}, {"CA42AC", 0},
      {"CA50AC", 0},      {"CP04AC", 100000}, {"CP11AC", 30000},  {"CP16AC", 50000},  {"CP67AC", 60500},
      {"CP74AC", 10500},  {"CP03AC", 100000}, {"CP06AC", 30000},  {"CP02AC", 180000}, {"CP01AC", 180000},
      {"CP66AC", 71000},  {"CP48AC", 71000},  {"CP77AC", 251000}, {"CA71AN", 130000}, {"CP16AN", 30000},
      {"CP77AN", 130000}};
  for (const auto& [campo, centimos] : casillas) EXPECT_EQ(C(p->Importe(campo)), centimos) << campo;
  EXPECT_EQ(p->Paginas->AnoActual.at(0)->text(), QStringLiteral("Ejercicio 2014"));
  EXPECT_EQ(p->Paginas->AnoAnterior.at(3)->text(), QStringLiteral("Ejercicio 2013"));
  EXPECT_FALSE(p->Campo("CA71AC")->isEnabled());
  EXPECT_TRUE(p->Campo("CA69AC")->isEnabled());
  EXPECT_TRUE(Activo(1));
  EXPECT_FALSE(Activo(2));
  // The sides square: no question, the notice, the document row by row.
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El documento ha quedado grabado|"});
  EXPECT_EQ(Filas410("2014", 38), kDocumento);
  EXPECT_TRUE(Activo(2));
  // Read back whole; deleted with its question and notice, the screen
  // emptied.
  p->CargarPeriodo();
  EXPECT_EQ(C(p->Importe("CP74AC")), 10500);
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  p->Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"Confirme que desea borrar el documento|", "El documento ha quedado borrado|"}));
  EXPECT_TRUE(Filas410("2014", 38).isEmpty());
  EXPECT_TRUE(p->Periodo->Valor().toString().isEmpty());
  EXPECT_EQ(C(p->Importe("CA71AC")), 0);
  EXPECT_FALSE(Activo(2));
}

// A document read in a fresh screen is not written again by a save with
// no change; a note typed alone is a change, and the save keeps it.
TEST_F(CooperativaNormal, NotaTecleadaSolaSeGraba) {
  QString error;
  ASSERT_TRUE(TDocumentoCuentasAnuales::Grabar("2014", 38, {{32, false, 0, {}}, {69, false, 12.5, {}}}, error));
  Abrir<TF271>();
  EXPECT_FALSE(p->ModificadaAnterior);
  EXPECT_EQ(C(p->Importe("CA69AC")), 1250);
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El documento ha quedado grabado|"});
  EXPECT_EQ(Filas410("2014", 38), (QStringList{"32=0", "69=1250"}));
  // Typed into the first page's last note and left by Tab.
  TEntrada* nota = p->Campo("CA31NO");
  nota->Foco();
  Teclado::Teclear(QStringLiteral("N7"));
  Teclado::Pulsar(Qt::Key_Tab);
  EXPECT_TRUE(p->ModificadaAnterior);
  Mensajes().Limpiar();
  p->Barra1Funcion(1);
  EXPECT_EQ(Filas410("2014", 38), (QStringList{"32=0", "69=1250", "2031=0N7"}));
}

// Every box 0 and every note empty: one row, the first current-year asset
// box in the screen's order.
TEST_F(CooperativaNormal, TodoCeroUnaFila) {
  Abrir<TF271>();
  p->LimpiarImportes();
  p->CalcularTotales();
  p->Barra1Funcion(1);
  EXPECT_EQ(Filas410("2014", 38), QStringList{"32=0"});
}

// With a return's hand-over set by another screen, a save and a delete say
// nothing, call no return and leave the screen open with its exercise.
TEST_F(CooperativaNormal, DesdeUnImpuestoSinAvisos) {
  Abrir<TF271>();
  DatosPrincipal().AnoSOCPaso = 2013;
  DatosPrincipal().AnoSOCActual = QStringLiteral("2015");
  QApplication::processEvents();
  p->Barra1Funcion(1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Filas410("2014", 38), kDocumento);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), QStringLiteral("2014"));
  Mensajes().Responder(true);
  p->Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Confirme que desea borrar el documento|"});
  EXPECT_TRUE(p->isVisible());
}

// An exercise without its closing entry is computed though a document is
// stored, and offers neither save nor delete.
TEST_F(CooperativaNormal, EjercicioAbiertoSeCalcula) {
  QString error;
  ASSERT_TRUE(TDocumentoCuentasAnuales::Grabar("2015", 38, {{32, false, 99, {}}}, error));
  ParametrosActual().PeriodoDefecto = QStringLiteral("2015");
  Abrir<TF271>();
  EXPECT_FALSE(p->EjercicioCerrado);
  EXPECT_EQ(C(p->Importe("CA32AC")), 0);
  EXPECT_EQ(C(p->Importe("CA71AN")), 251000);
  EXPECT_FALSE(Activo(1));
  EXPECT_FALSE(Activo(2));
  EXPECT_FALSE(p->Paginas->NotasVisibles());
}

// An account of groups 1 to 5 no line covers stops the calculation with
// its notice and every box empty; groups 6 and 7 are never checked.
TEST_F(CooperativaNormal, CuentaSinApartadoDetiene) {
  EscribirDefinicionesEjemplo({{31, 42, "43"}, {31, 50, "*47"}, {31, 69, "57"}, {31, 104, "100"}, {31, 111, "113"},
                               {31, 167, "40"}, {31, 174, "*47"}});
  Abrir<TF271>();
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"La cuenta 12900000 no está asignada a ningún apartado del Libro Oficial|"
                        "Puede configurar la cuenta en el botón de configuración"});
  EXPECT_EQ(C(p->Importe("CA69AC")), 0);
  EXPECT_EQ(C(p->Importe("CP77AN")), 0);
}

// The page functions stop at either end; leaving the first page's last
// previous-year box turns only while the notes are hidden, and its last
// note always; the last page's last note turns nothing.
TEST_F(CooperativaNormal, PaginasYSalidas) {
  Abrir<TF271>();
  p->Barra1Funcion(10);
  EXPECT_EQ(p->Pagina(), 1);
  TEntrada* an = p->Campo("CA31AN");
  an->OnExit(an);
  EXPECT_EQ(p->Pagina(), 1);
  TEntrada* no = p->Campo("CA31NO");
  no->OnExit(no);
  EXPECT_EQ(p->Pagina(), 2);
  EXPECT_TRUE(p->Campo("CA33AC")->hasFocus() || p->Campo("CA33AC")->isAncestorOf(QApplication::focusWidget()));
  p->Barra1Funcion(10);
  p->Paginas->VisualizarNotas(false);
  an->OnExit(an);
  EXPECT_EQ(p->Pagina(), 2);
  for (int f : {11, 11, 11}) p->Barra1Funcion(f);
  EXPECT_EQ(p->Pagina(), 4);
  TEntrada* ultima = p->Campo("CP77NO");
  if (ultima->OnExit) ultima->OnExit(ultima);
  EXPECT_EQ(p->Pagina(), 4);
  EXPECT_EQ(p->Paginas->Tableros.at(1)->height(), 1015);
  EXPECT_EQ(p->Paginas->Tableros.at(3)->height(), 1300);
}

// Tab walks a page down the current-year column, then the previous-year
// one, then the notes, each from the top, over every box it can reach.
TEST_F(CooperativaNormal, TabBajaPorCadaColumnaDeLaPagina) {
  Abrir<TF271>();
  QList<TEntrada*> casillas;
  for (TEntrada* e : p->Paginas->Casillas())
    if (p->Paginas->Tableros.at(0)->isAncestorOf(e) && e->isVisibleTo(p.get()) && e->isEnabled()) casillas << e;
  ASSERT_GT(casillas.size(), 3);
  const auto columna = [](const TEntrada* e) {
    return QStringList{QStringLiteral("AC"), QStringLiteral("AN"), QStringLiteral("NO")}.indexOf(e->objectName().right(2));
  };
  const auto antes = [&columna](const TEntrada* a, const TEntrada* b) {
    return columna(a) != columna(b) ? columna(a) < columna(b) : a->y() < b->y();
  };
  TEntrada* previa = *std::min_element(casillas.begin(), casillas.end(), antes);
  previa->Foco();
  // Each step goes further in that order, so the walk meets every box once.
  for (qsizetype i = 1; i < casillas.size(); ++i) {
    Teclado::Pulsar(Qt::Key_Tab);
    auto* e = Teclado::Foco() ? dynamic_cast<TEntrada*>(Teclado::Foco()->parentWidget()) : nullptr;
    ASSERT_TRUE(e && casillas.contains(e)) << "after " << previa->objectName().toStdString();
    ASSERT_TRUE(antes(previa, e)) << previa->objectName().toStdString() << " -> " << e->objectName().toStdString();
    previa = e;
  }
}

// The six template pages: the picture, the years, the company on every
// page, the euros box on the first alone, the boxes in the Spanish form
// and zeros blank; a second print starts again from six pages.
TEST_F(CooperativaNormal, PlantillaDeSeisPaginas) {
  Abrir<TF271>();
  p->Campo("CA69NO")->setText(QStringLiteral("N4"));
  p->Barra1Funcion(6);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_EQ(visor.size(), 1);
  ASSERT_EQ(DocumentoPreparadoFastReport().size(), 6);
  for (int pagina = 1; pagina <= 6; ++pagina) {
    const QStringList t = TextosImpresos(pagina);
    EXPECT_TRUE(t.contains(QStringLiteral("F12345674"))) << pagina;
    EXPECT_TRUE(t.contains(QStringLiteral("2014"))) << pagina;
    EXPECT_TRUE(t.contains(QStringLiteral("2013"))) << pagina;
    EXPECT_EQ(t.contains(QStringLiteral("X")), pagina == 1) << pagina;
  }
  EXPECT_TRUE(TextosImpresos(2).contains(QStringLiteral("2.510,00")));
  EXPECT_TRUE(TextosImpresos(2).contains(QStringLiteral("N4")));
  EXPECT_TRUE(TextosImpresos(6).contains(QStringLiteral("105,00")));
  EXPECT_FALSE(TextosImpresos(1).contains(QStringLiteral("0,00")));
  // Nothing stored by an output.
  EXPECT_TRUE(Filas410("2014", 38).isEmpty());
  // Only the current year ticked: no previous year printed.
  p->SoloActual->setText(QStringLiteral("*"));
  p->Barra1Funcion(6);
  ASSERT_EQ(DocumentoPreparadoFastReport().size(), 6);
  EXPECT_FALSE(TextosImpresos(3).contains(QStringLiteral("2013")));
  EXPECT_TRUE(InformeFastReport().Paginas.isEmpty());
}

}  // namespace
