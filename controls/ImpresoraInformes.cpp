#include "controls/ImpresoraInformes.h"

#include <QPrinter>

#include "platform/report/RenderizadorInforme.h"

void PrepararImpresoraInforme(QPrinter& Impresora, const QList<TPaginaMaquetada>& Paginas,
                              const TOpcionesImpresion& Opciones) {
  if (!Opciones.Impresora.isEmpty() && Impresora.outputFormat() == QPrinter::NativeFormat)
    Impresora.setPrinterName(Opciones.Impresora);
  Impresora.setCopyCount(Opciones.Copias);
  Impresora.setDuplex(Opciones.Duplex ? QPrinter::DuplexLongSide : QPrinter::DuplexNone);
  if (!Paginas.isEmpty() && Paginas.first().Bandeja > 0)
    Impresora.setPaperSource(static_cast<QPrinter::PaperSource>(Paginas.first().Bandeja));
  Impresora.setFullPage(true);
}

bool ImprimirPaginasInforme(QPrinter& Impresora, const QList<TPaginaMaquetada>& Paginas) {
  return DibujarPaginasInforme(Impresora, Paginas);
}

void InstalarImpresoraInformes() {
  EstablecerImpresoraInformes([](const QList<TPaginaMaquetada>& Paginas, const TOpcionesImpresion& Opciones) {
    QPrinter impresora(QPrinter::HighResolution);
    PrepararImpresoraInforme(impresora, Paginas, Opciones);
    return ImprimirPaginasInforme(impresora, Paginas);
  });
}
