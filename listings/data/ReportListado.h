#pragma once
// The report of one listing run, built at run time on the template from
// the component's working copy of the design: page setup from the
// workstation's settings, fonts and band heights by the font size, the
// page header texts and orientation, one title, one cell and the total
// cells per design line, and the group bands with their break fields.
// Preparing it walks the run's data with the component's events and gives
// the pages every output draws.

#include <QList>
#include <QObject>
#include <memory>
#include <unordered_map>
#include <vector>

#include "listings/data/Informe.h"
#include "listings/data/PlantillaReport.h"
#include "platform/report/MotorBandas.h"

class TInforme;

// The measures a font size selects: band height, number width and
// short-number width. Sizes outside the table take the nearest size below
// it (9 gives 8's), within 5 and 10.
struct TMedidasLetra {
  int AltoBanda = 25;
  int AnchoNumero = 110;
  int AnchoNumeroCorto = 60;
};
TMedidasLetra MedidasLetra(int TamanoLetra);

// Most titles, and most cells (design lines and query-joined descriptions
// together), a report holds.
constexpr int kMaximoCeldasReport = 70;

class TReportListado {
 public:
  explicit TReportListado(TInforme& Informe);

  // Fills the template for the run. Raises ErrorBaseDatos, building
  // nothing more, for a design past 70 cells.
  void Construir();
  // The pages over the component's data (DatosListado) with its events.
  // Errors of the data reach the caller.
  QList<TPaginaBandas> Preparar();

  TPlantillaReport Plantilla;
  TMedidasLetra Medidas;

 private:
  void PrepararPagina();
  void TextosCabecera();
  void Columnas();

  // The sender of a cell's value events, named after the cell once.
  TEmisorListado& EmisorCelda(const TBandaReport& Banda, const TCeldaReport& Celda);

  TInforme& informe;
  // The sender of the value events: its "Tag" names the column. Each cell
  // of a band has its own, so that its name is set once for the run.
  TEmisorListado emisor;
  std::unordered_map<const TBandaReport*, std::vector<std::unique_ptr<TEmisorListado>>> emisores;
  const TBandaReport* bandaEmisores = nullptr;
  std::vector<std::unique_ptr<TEmisorListado>>* emisoresBanda = nullptr;
};
