#pragma once
// Screen 59, "Listado de Punteo": the pairing state of a bank subaccount
// over a date range, from the bank's side (the statement lines of file 92:
// a line is paired when it holds a journal entry, DOC not 0) or from the
// ledger's (the journal lines of file 7 by their LINPUN mark), with the
// unpaired, the paired or all lines and a running balance of the rows
// listed. "Procesar punteo" puts LINPUN 1 back on the journal lines of the
// pairs stored in file 94.

#include <QString>

#include "ledger/entries/CabeceraPantalla.h"

class TF59 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF59(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntrada* Tipo = nullptr;
  TEntrada* Seleccion = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntradaConsulta* Subcuenta = nullptr;
  QGroupBox* GrupoProceso = nullptr;
  TEntrada* Conforme = nullptr;
  QPushButton* BotonGrafico1 = nullptr;
  TInforme* Informe1 = nullptr;
  TInforme* Informe2 = nullptr;

  bool ComprobarPeriodo();
  void PeriodoSalidaconCambio();
  void SubcuentaAntesdeLeer();
  // Buttons 1 to 5: the output kind of the listing.
  void Barra1Funcion(int Funcion);
  void BotonGrafico1Click();
  bool ComprobarDatosListado();

  void ChequeoLineaBanco(bool& SiImprime);
  void ListaLineaBanco(QObject* Sender, QString& Value);
  void ChequeoLineaContable(bool& SiImprime);
  void ListaLineaContable(QObject* Sender, QString& Value);

  // The running balance of the rows listed and the document of the
  // current row.
  double Saldo = 0;
  QString Documento;
  int FicheroSubcuentas = 5;
  bool PrimerPaso = false;

 protected:
  void PrimeraVez() override;
};
