#pragma once
// The listing of a ledger screen as its record bar runs it: every output
// of the bar's output bar (screen, printer, PDF, spreadsheet, e-mail) goes
// through the screen's listing component, reset before each run, with the
// conditions the screen adds and in the screen's order, or the grid's when
// the screen gives none. An error of the data is shown and the run given
// up; the screen stays as it was.

#include <QObject>
#include <QString>
#include <functional>

#include "listings/ListadoBarraInforme.h"

class TBarra;
class TClientDataSet;

class TListadoLedger final : public QObject, public TListadoBarraInforme {
  Q_OBJECT

 public:
  // Owned by Barra; EnlazarListadoLedger makes it the bar's listing.
  TListadoLedger(TBarra* Barra, TInforme* Informe);

  // The sort order of every run; empty: the one the bar hands over.
  QString Orden;
  // Called after the reset of every run: the screen adds its conditions
  // and heading lines.
  std::function<void(TInforme& Informe)> AntesdeListar;

  void Inicializar() override;
  void Listar(int Tipo, const QString& Indice) override;
  void GenerarExcel(const QString& Clave) override;
};

// Makes the listing made for Barra its Listado1; called once the bar's
// properties are applied (applying them sets the bar's listing).
void EnlazarListadoLedger(TBarra* Barra);

// Runs Informe to output Tipo in the order Indice; an error of the data is
// shown in the information window. False when the listing did not run.
bool EjecutarListadoLedger(TInforme& Informe, int Tipo, const QString& Indice);

// Lists Informe over the rows of Tabla to output Funcion in Orden; the
// report lets go of the table afterwards, also when the listing fails.
void ListarTablaLedger(TInforme& Informe, int Funcion, TClientDataSet* Tabla, const QString& Orden);
