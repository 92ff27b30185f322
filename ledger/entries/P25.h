#pragma once
// Screen 25, "Localización de Errores": the saved entries of a date range
// (by default the dates of a period), of one series or all, searched for
// unbalanced entries, lines on missing subaccounts, VAT register faults,
// amounts with more than two decimals, expense and income lines not wholly
// assigned to analytic groups and entries dated outside their period
// (accounting/LocalizacionErrores.h). Functions 1 to 5 send the fault list
// to the screen, a printer, a PDF, a spreadsheet or by e-mail.

#include "ledger/entries/CabeceraPantalla.h"

class TF25 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF25(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntradaConsulta* CampoSerie = nullptr;
  TEntrada* Descuadres = nullptr;
  TEntrada* Borradas = nullptr;
  TEntrada* LibroIVA = nullptr;
  TEntrada* Decimales = nullptr;
  TEntrada* GastosExplotacion = nullptr;
  TEntrada* IngresosExplotacion = nullptr;
  TInforme* Informe1 = nullptr;

  int Errores = 0;
  bool HayError = false;
  int FicheroSubcuentas = 5;

  void PeriodoSalidaconCambio();
  void CargarFechasPeriodo();
  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;
};
