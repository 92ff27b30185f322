#pragma once
// The statement document screens computed from the ledger whose boxes lie
// over their official pages (the page-image base): the frame with the
// page panels of a layout, always computed from the ledger (the mode
// without ledger only hides the options), stored without a question or a
// message, stored before printing a storable exercise, the balance check
// before a save or a print where the member has one, the pages turned by
// functions 10 and 11, the definitions on function 13; opened by no
// return. Screens 82 and 149 are its members.

#include "statements/EstadoDocumento.h"

class TPaginasImagen;
struct TDisposicionPaginas;
struct TMiembroIngresosGastos;

class TFEstadoPaginas : public TFEstadoDocumento {
  Q_OBJECT

 public:
  TFEstadoPaginas(const TMiembroEstado& Miembro, const TDisposicionPaginas& Disposicion, QWidget* Propietario);

  TPaginasImagen* Paginas = nullptr;
  bool NoGraficos = false;
  int Pagina() const;

  void Barra1Funcion(int Funcion) override;
  void CargarPeriodo() override;
  void LimpiarImportes();
  void VisualizarCasillasAnterior(bool Visible);
  // Every box of a column ("AC", "AN" or "NO") shown or hidden.
  void VisualizarCasillas(const QString& Columna, bool Visible);
  void AnteriorCompletoChange();

 protected:
  void PrimeraVez() override;
  // The statements of recognised income and expense: every box emptied,
  // both columns summed by the statement's own calculation (with the
  // options' dates, D mark and activity; nothing read with Contabilidad
  // false, every amount then typed), a closed exercise offered the previous
  // document's notes, the sums into their boxes, the totals.
  void CalcularIngresosGastos(const TMiembroIngresosGastos& Ingresos, bool Contabilidad);
  // A change of "A la fecha" on those statements: "Ejercicio anterior
  // completo" emptied with no recalculation of its own, every series
  // (Actividad 0), the closing state read again, then the sums.
  void FechaFinalIngresosGastos();
  // Those statements printed through their member: the columns' amounts
  // by box and the notes given, the year of the exercise shown and the
  // previous one only when this load read a previous period after 2008.
  void ListarIngresosGastosPaginas(const TMiembroIngresosGastos& Ingresos, const QMap<int, double>& Actual,
                                   const QMap<int, double>& Anterior, const QMap<int, QString>& Notas);
  // Function 13: the screen emptied and the statement's definitions opened
  // (screen 104) on its page code.
  void AbrirDefinicionesPaginas();
};
