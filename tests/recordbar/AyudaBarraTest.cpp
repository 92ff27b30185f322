// The help button of the bar: the document named after the bar's screen,
// from the program's help folder, in the PDF viewer.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "app/VisorPDF.h"
#include "controls/Formulario.h"
#include "recordbar/Barra.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"

namespace {

TEST(AyudaBarra, MuestraElDocumentoDeLaPantallaDelFormulario) {
  TRaizTemporal raiz;
  auto a = AplicacionDuvuroEnRaiz(raiz);
  raiz.Escribir("DUVURO/AYUDA/VZKF06.PDF", {"%PDF-1.4"});
  QStringList vistos;
  EstablecerVisorPDF([&](const TDatosVisorPDF& d) { vistos << d.FicheroPDF; });
  TFormulario f;
  f.setObjectName("f06");
  TBarra b(&f, &f, {.Name = QStringLiteral("Barra1")});
  b.GenerarAyuda();
  EstablecerVisorPDF(nullptr);
  EXPECT_EQ(vistos, QStringList{raiz.Ruta("DUVURO/AYUDA/VZKF06.PDF")});
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

}  // namespace
