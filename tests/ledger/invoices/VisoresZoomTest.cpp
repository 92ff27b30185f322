// The two document viewers "Visualización de factura": the slider box of
// the zoom dragged with the mouse on the picture viewer and on the PDF
// viewer, the PDF viewer's buttons and keys, and the picture viewer's
// maximised width.

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPdfView>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "ledger/invoices/P180A.h"
#include "ledger/invoices/P180B.h"
#include "support/PdfPrueba.h"

#include <gtest/gtest.h>

namespace {

// The slider box pressed, dragged until its left edge would be at
// Posicion, and let go.
void ArrastrarCuadro(QFrame* Cuadro, int Posicion) {
  // The box is grabbed 5 pixels inside its top left corner, so the drag distance has to be worked
  // out from this point and not from the box's edge.
  const QPointF inicio(5, 5);
  QMouseEvent pulsar(QEvent::MouseButtonPress, inicio, Cuadro->mapToGlobal(inicio), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
  QApplication::sendEvent(Cuadro, &pulsar);
  // Mouse positions are relative to the box, so the target is the press point plus the distance
  // the edge must travel. For a box at 100 and a Posicion of 112 the pointer goes to x = 5 + 112 -
  // 100 = 17, which is 12 pixels to the right.
  const QPointF destino(inicio.x() + Posicion - Cuadro->x(), 5);
  // A Qt move event names no button of its own; the held left button goes in the second argument,
  // the set of buttons that are down.
  QMouseEvent mover(QEvent::MouseMove, destino, Cuadro->mapToGlobal(destino), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(Cuadro, &mover);
  QMouseEvent soltar(QEvent::MouseButtonRelease, destino, Cuadro->mapToGlobal(destino), Qt::LeftButton,
                     Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(Cuadro, &soltar);
}

TEST(VisorImagenArrastre, ElCuadroArrastradoSaltaAlPasoYElMenosCuentaDesdeEl) {
  TF180B v;
  v.setImagen(QImage(100, 140, QImage::Format_RGB32));
  ArrastrarCuadro(v.CuadroZoom, 112);
  EXPECT_EQ(v.CuadroZoom->x(), 110);
  EXPECT_EQ(v.EtiPorcentaje->text(), "140 %");
  EXPECT_EQ(v.ZoomActual, 140);
  // A position beyond the right end stops the box at 160, which stands for 340 %.
  ArrastrarCuadro(v.CuadroZoom, 400);
  EXPECT_EQ(v.CuadroZoom->x(), 160);
  EXPECT_EQ(v.EtiPorcentaje->text(), "340 %");
  // Minus takes 40 off the zoom left by the drag, 340 to 300, so dragging has to update ZoomActual
  // as well as the label.
  v.BotonmenosZoomClick();
  EXPECT_EQ(v.ZoomActual, 300);
  EXPECT_EQ(v.EtiPorcentaje->text(), "300 %");
  ArrastrarCuadro(v.CuadroZoom, 0);
  EXPECT_EQ(v.CuadroZoom->x(), 40);
  EXPECT_EQ(v.EtiPorcentaje->text(), "40 %");
}

TEST(VisorPdf180A, PosicionesDelCuadro) {
  struct {
    int zoom, caja;
  } const casos[] = {{100, 100}, {50, 70}, {1, 41}, {99, 100}, {200, 130}, {299, 160}, {300, 160}, {450, 160}};
  for (const auto& c : casos) EXPECT_EQ(PosicionCuadroZoomPDF(c.zoom), c.caja) << c.zoom;
  // Dragging is not the exact inverse of the table above. Positions up to 40 give 1 %, and the
  // very next pixel gives 40 %. From 100 to 105 the zoom holds at 100 % while the box still
  // follows the pointer, and 106 jumps to 199 %.
  struct {
    int p, caja, zoom;
  } const arrastres[] = {{10, 40, 1},    {40, 40, 1},    {41, 41, 40},   {99, 99, 95},
                         {100, 100, 100}, {105, 105, 100}, {106, 106, 199}, {159, 159, 299},
                         {160, 160, 300}, {300, 160, 300}};
  for (const auto& a : arrastres) {
    const TPasoZoomPDF paso = PasoZoomArrastrePDF(a.p);
    EXPECT_EQ(paso.Posicion, a.caja) << a.p;
    EXPECT_EQ(paso.Zoom, a.zoom) << a.p;
  }
}

TEST(VisorPdf180A, ElMasNoPasaDe300YSinDocumentoLosBotonesNoHacenNada) {
  TF180A v;
  const double inicial = v.Visor->zoomFactor();
  v.BotonmasZoomClick();
  v.BotonmenosZoomClick();
  EXPECT_EQ(v.Visor->zoomFactor(), inicial);
  QTemporaryDir carpeta;
  const QString pdf = QDir(carpeta.path()).filePath(QStringLiteral("f.pdf"));
  EscribirPdfPrueba(pdf, 2);
  // Fatal on failure, because every zoom below needs a loaded document.
  ASSERT_TRUE(v.setFichero(pdf));
  v.PonerZoom(100);
  EXPECT_EQ(v.EtiPorcentaje->text(), "100 %");
  QList<int> zooms;
  for (int i = 0; i < 8; ++i) {
    v.BotonmasZoomClick();
    zooms << v.ZoomMostrado();
  }
  // The values fit a factor of 1.25 per press, carried unrounded and shown rounded up: 125, 156.25
  // as 157, 195.31 as 196, 244.14 as 245. The fifth would be 305.18 and is held at 300.
  EXPECT_EQ(zooms, (QList<int>{125, 157, 196, 245, 300, 300, 300, 300}));
  EXPECT_EQ(v.EtiPorcentaje->text(), "300 %");
  EXPECT_EQ(v.CuadroZoom->x(), 160);
  QTest::keyClick(&v, Qt::Key_Minus);
  // Minus divides by the same 1.25, so 300 becomes 240 and the plus below returns exactly to 300.
  EXPECT_EQ(v.ZoomMostrado(), 240);
  QTest::keyClick(&v, Qt::Key_Plus);
  EXPECT_EQ(v.ZoomMostrado(), 300);
  // The box dragged to the left end: 1 %.
  ArrastrarCuadro(v.CuadroZoom, 20);
  EXPECT_EQ(v.EtiPorcentaje->text(), "1 %");
  // The drag leaves the box at 40, although PosicionCuadroZoomPDF(1) is 41: the position comes
  // from the drag step and is not recalculated from the zoom.
  EXPECT_EQ(v.CuadroZoom->x(), 40);
  EXPECT_EQ(v.ZoomMostrado(), 1);
  EXPECT_EQ(v.windowTitle(), "Visualización de factura");
}

TEST(VisorImagenArrastre, MaximizadaLlenaElAnchoYRestauradaVuelveA100) {
  TF180B v;
  v.setImagen(QImage(100, 140, QImage::Format_RGB32));
  v.BotonmasZoomClick();
  v.showMaximized();
  // Window state and size changes arrive as events, so they are processed before the window is
  // measured.
  QApplication::processEvents();
  if (!v.isMaximized()) GTEST_SKIP() << "the platform does not maximise";
  // The percentage is rounded up first and the width afterwards, so the picture never falls short
  // of the window less 17 pixels. With AnchoZoom100 at 700 and a window of 1017, 142.86 becomes
  // 143 % and the picture is 1001 wide.
  EXPECT_EQ(v.Image1->width(), int(std::ceil(v.AnchoZoom100 * std::ceil((v.width() - 17) * 100.0 / v.AnchoZoom100) / 100.0)));
  v.showNormal();
  QApplication::processEvents();
  EXPECT_EQ(v.EtiPorcentaje->text(), "100 %");
  // The next plus counts from the last step set by a button.
  v.BotonmasZoomClick();
  // The first plus left 140, and neither maximising nor restoring changed that step, so this one
  // gives 180 even though the label read 100 %.
  EXPECT_EQ(v.ZoomActual, 180);
}

}  // namespace
