#include "controls/ImpresoraInformes.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/report/RenderizadorInforme.h"

namespace {

QPageSize Tamano(const TPaginaMaquetada& p) {
  return QPageSize(QSizeF(p.Ancho, p.Alto), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
}

}  // namespace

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
  if (Paginas.isEmpty()) return true;
  Impresora.setPageSize(Tamano(Paginas.first()));
  Impresora.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter pintor;
  if (!pintor.begin(&Impresora)) return false;
  for (int i = 0; i < Paginas.size(); ++i) {
    if (i > 0) {
      Impresora.setPageSize(Tamano(Paginas[i]));
      Impresora.newPage();
    }
    DibujarPaginaInforme(pintor, Paginas[i]);
  }
  return pintor.end();
}

void InstalarImpresoraInformes() {
  EstablecerImpresoraInformes([](const QList<TPaginaMaquetada>& Paginas, const TOpcionesImpresion& Opciones) {
    QPrinter impresora(QPrinter::HighResolution);
    PrepararImpresoraInforme(impresora, Paginas, Opciones);
    return ImprimirPaginasInforme(impresora, Paginas);
  });
}
