#pragma once
// The template report of a listing run, as the report window holds it
// before a run fills it: the title band with the company identity, the
// titles, the header lines, the date and the logo; the column header; the
// second page header; the group bands and footers with their total labels;
// the summary; the page footer with the page number. The groups, their
// footers, the summary and the second page header start switched off.

#include <QString>

#include "platform/report/InformeBandas.h"

// The report window's fields a run sets.
struct TCamposReport {
  int LineasdeSeparacion = 0;
  int ContadordePaginas = 0;
  int RegistrosReport = 0;
  int ParadoxReport = 0;
  QString Indice;
  QString Titulo;
  QString Mail;
  QString Asunto;
  int TipoPreview = 0;
};

struct TPlantillaReport : TInformeBandas, TCamposReport {
  TPlantillaReport();

  // The end of every page switches the second page header on, so that
  // every page after the first prints it.
  void InformeEndPage();
};
