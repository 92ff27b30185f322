#include "app/VisorPDF.h"

#include <QFileInfo>

#include "app/Aplicacion.h"
#include "common/ServiciosEscritorio.h"

namespace {

TVisorPDF& Visor() {
  static TVisorPDF v;
  return v;
}

}  // namespace

void InicializarDatosVisorPDF(TDatosVisorPDF& Datos) { Datos = TDatosVisorPDF(); }

void EstablecerVisorPDF(TVisorPDF V) { Visor() = std::move(V); }

void MostrarVisorPDF(const TDatosVisorPDF& Datos) {
  TAplicacion* a = ObtenerAplicacion();
  const bool lector = a && a->PDFReader && Datos.TipoPreview != 9;
  if (lector || Datos.VisorExterno) {
    // "Maximised" is the reader's own business on this desktop.
    AbrirDocumentoEscritorio(Datos.FicheroPDF);
    return;
  }
  if (!QFileInfo(Datos.FicheroPDF).isFile()) return;
  if (Visor())
    Visor()(Datos);
  else
    AbrirDocumentoEscritorio(Datos.FicheroPDF);
}
