#pragma once
// Screens 48 "Vencimientos no contables (cobros)" and 49 "Vencimientos no
// contables (pagos)": collections and payments with no journal entry
// behind them. The document is a header of file 6 without lines under
// the side's fixed series ("11111" or "22222", ASITIP 7), its due dates
// records of file 27 of kind 10 or 20; the total is split equally over
// the due dates at every change of days, and saving writes the
// document's date, counterparty, subaccount, type and concept into every
// due date. Save and delete cover the header and its due dates in one
// transaction (the record bar's).

#include <QString>

#include "ledger/entries/CabeceraPantalla.h"

class TF48 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF48(QWidget* Propietario = nullptr);
  ~TF48() override;

  // False on screen 48 (collections), true on screen 49 (payments).
  const bool Pagos;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Ejercicio = nullptr;
  TEntrada* Serie = nullptr;
  TEntrada* Documento = nullptr;
  TEntrada* Fecha = nullptr;
  TEntrada* Concepto = nullptr;
  TEntrada* Total = nullptr;
  TEntrada* TipoAsiento = nullptr;
  TEntradaConsulta* Tipo = nullptr;
  TEntradaConsulta* CobroPago = nullptr;
  TEntradaConsulta* ClienteProveedor = nullptr;
  TBarra* Barra2 = nullptr;
  TEntrada* EjercicioDetalle = nullptr;
  TEntrada* SerieDetalle = nullptr;
  TEntrada* DocumentoDetalle = nullptr;
  TEntrada* Numero = nullptr;
  TEntrada* Dias = nullptr;
  TEntrada* FechaVencimiento = nullptr;
  TEntrada* ImporteVencimiento = nullptr;
  TEntrada* Entrada6 = nullptr;
  TTabla* Tabla1 = nullptr;

  // The subaccount file of the look-ups: 5 at opening, then by the
  // period's start year.
  int FicheroSubcuentas = 5;
  // 10 or 20.
  int TipoVencimiento = 10;
  QString SerieDefecto;

  // Functions 6 and 7: the previous and the next document number.
  void Barra1Funcion(int Funcion);
  // Leaving Ejercicio with a change: the period made current, the
  // look-ups pointed at its subaccount file, the next free number.
  void EjercicioSalidaconCambio();
  // Leaving Concepto with a change: a "*" and a code take the predefined
  // concept's text.
  void ConceptoSalidaconCambio();
  // Leaving Dias with a change: the due date, the line stored and the
  // total split again over every line.
  void DiasSalidaconCambio();
  // Before the bar writes: every line takes the document's data.
  void Barra1AntesdeGrabar(bool& NoGrabar);

 protected:
  TF48(bool Pagos, QWidget* Propietario);
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;

 private:
  void Construir();
  void MonedaPeriodo();
  void ExpandirSubcuenta(TEntradaConsulta* Campo);
  // The key of the detail line shown, "ÿ"-joined; empty when incomplete.
  QString ClaveLinea() const;
  void RepartirTotal();
};

class TF49 : public TF48 {
  Q_OBJECT

 public:
  explicit TF49(QWidget* Propietario = nullptr);
};
