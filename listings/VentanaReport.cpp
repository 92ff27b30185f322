/*
 * Connects a listing run to its output. InstalarSalidasListados registers two handlers: one builds
 * a TVentanaReport, which picks the preview window by generation and passes it the run's fields
 * and pages, and the other draws the pages on a printer.
 */
#include "listings/VentanaReport.h"

#include <QPrinter>

#include "app/AlturaVentanas.h"
#include "listings/VentanaPreview.h"
#include "listings/VentanaPreview2015.h"
#include "platform/report/SalidaBandas.h"

TVentanaReport::TVentanaReport(const TDatosReport& D) : Datos(D) {
  if (EsVersion2015())
    Preview = new TVentanaPreview_2015();
  else
    Preview = new TVentanaPreview();
}

void TVentanaReport::InformePreview() {
  // The pointer is empty if the preview has already been closed and freed.
  if (!Preview) return;
  Preview->setWindowTitle(QStringLiteral("Previsualización del Informe"));
  Preview->RegistrosPreview = Datos.RegistrosReport;
  Preview->ParadoxPreview = Datos.ParadoxReport;
  // Only the 2015 window has these fields. They are copied before AjustarPaneles, which reads
  // TipoPreview2015.
  if (auto* p = qobject_cast<TVentanaPreview_2015*>(Preview.data())) {
    p->Indice2015 = Datos.Indice;
    p->InformeVZK2015 = Datos.InformeVZK;
    p->TipoPreview2015 = Datos.TipoPreview;
    p->Titulo2015 = Datos.Titulo;
    p->EMail2015 = Datos.Mail;
    p->Asunto2015 = Datos.Asunto;
    p->DisenoListado2015 = Datos.DisenoListado;
    p->AjustarPaneles();
  }
  Preview->PasarInforme(Datos.Paginas);
  Preview->showMaximized();
}

bool ImprimirPaginasListado(QPrinter& Impresora, const TDatosReport& Datos, const QString& Nombre) {
  // An empty name keeps the printer already set.
  if (!Nombre.isEmpty()) Impresora.setPrinterName(Nombre);
  // Each page's size gives its shape (a landscape page is wider than
  // tall), so the printer stays upright.
  Impresora.setPageOrientation(QPageLayout::Portrait);
  Impresora.setDocName(Datos.Titulo);
  return DibujarPaginasBandas(Impresora, Datos.Paginas);
}

void InstalarSalidasListados() {
  EstablecerPreviewListado([](const TDatosReport& Datos) {
    // This object ends with the handler, but the preview has no owner and stays open.
    TVentanaReport v(Datos);
    v.InformePreview();
  });
  EstablecerImpresoraListado([](const TDatosReport& Datos, const QString& Nombre) {
    QPrinter p(QPrinter::HighResolution);
    return ImprimirPaginasListado(p, Datos, Nombre);
  });
}
