#pragma once
// The report window of a listing run: it holds the run's public fields and
// its prepared pages, creates the preview window of the generation in use
// and hands the pages to it. The window of a run lasts as long as the run;
// the preview it shows lives on until the user closes it.

#include <QPointer>

#include "listings/data/SalidasListado.h"

class TPreviewPaginas;
class QPrinter;

class TVentanaReport {
 public:
  explicit TVentanaReport(const TDatosReport& Datos);

  // The run's fields (TDatosReport) and the pages.
  TDatosReport Datos;
  int ContadordePaginas = 0;

  // The preview created with the window, ownerless: TVentanaPreview_2015
  // when EsVersion2015, else TVentanaPreview.
  QPointer<TPreviewPaginas> Preview;

  // Passes the fields and the pages to the preview and shows it modeless.
  void InformePreview();
};

// Sets the printer up for the pages (name, orientation) and prints them;
// false when the printer cannot start.
bool ImprimirPaginasListado(QPrinter& Impresora, const TDatosReport& Datos, const QString& Nombre);

// Makes the listing runs preview through the report window and print on
// QPrinter.
void InstalarSalidasListados();
