// The report printer: the copies reach the QPrinter, and the
// pages are drawn on it (a printer writing PDF, so nothing is sent to a
// real printer).

#include <gtest/gtest.h>

#include <QPrinter>

#include "controls/ImpresoraInformes.h"
#include "support/PdfPrueba.h"
#include "support/RaizTemporal.h"

namespace {

TEST(ImpresoraInformes, AjustesYPaginas) {
  TRaizTemporal raiz;
  QList<TPaginaMaquetada> paginas(3);
  paginas[2].Ancho = 297;
  paginas[2].Alto = 210;
  TTrazo t;
  t.Cadena = "Hoja";
  t.Caja = QRectF(10, 10, 50, 6);
  t.Fuente = "Liberation Sans";
  paginas[0].Trazos << t;
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(raiz.Ruta("IMPRESO.PDF"));
  TOpcionesImpresion o;
  o.Copias = 2;
  o.Duplex = true;
  PrepararImpresoraInforme(impresora, paginas, o);
  EXPECT_EQ(impresora.copyCount(), 2);
  ASSERT_TRUE(ImprimirPaginasInforme(impresora, paginas));
  EXPECT_EQ(PaginasPdf(raiz.Ruta("IMPRESO.PDF")), 3);
}

}  // namespace
