#pragma once
// Screen 81, "Punteo Manual de Cuentas": a subaccount's lines of a period
// copied into a working table (accounting/Punteo.h) and shown in a grid
// with their running balance; choosing a row moves its mark through "*",
// "1", "2" and none; the five balances follow the marks; function 1 saves
// the marks into the lines, 3 pairs the rows shown, 5 opens a row's entry,
// 7 and 8 step to the previous or next subaccount with lines, 10 and 12
// unmark or mark every row shown.

#include "ledger/entries/CabeceraPantalla.h"

class TF81 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF81(QWidget* Propietario = nullptr);
  ~TF81() override;

  TBarra* Barra1 = nullptr;
  TEntrada* Ejercicio = nullptr;
  TEntrada* Visualizar = nullptr;
  TEntradaConsulta* Subcuenta = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TTabla* Tabla1 = nullptr;
  TEntrada* Linea = nullptr;
  TEntrada* Punteo = nullptr;
  TEntrada* Serie = nullptr;
  TEntrada* Documento = nullptr;
  TEntrada* LineaDetalle = nullptr;
  TEntrada* TipoEntrada = nullptr;
  TEntrada* TipoAsiento = nullptr;
  TEntrada* FechaAsiento = nullptr;
  TEntrada* SaldoTotal = nullptr;
  TEntrada* SaldoPunteados0 = nullptr;
  TEntrada* SaldoPunteados1 = nullptr;
  TEntrada* SaldoPunteados2 = nullptr;
  TEntrada* SaldonoPunteados = nullptr;

  QString SubcuentaAuxiliar;
  QString UltimaSerie;
  int UltimoDocumento = 0;
  int UltimaIntroduccion = 0;
  int UltimoTipo = 0;
  int FicheroSubcuentas = 5;
  int IniciodelPeriodo = 0;
  int FinaldelPeriodo = 0;
  TClientDataSet* FicheroTemporal = nullptr;
  int NumFicheroTemporal = 0;

  void FormActivate();
  void CargarEjercicio();
  void CargarMovimientos();
  void CalcularSaldos();
  void Barra1DespuesdeLeer();
  void Barra1Funcion(int Funcion);

 protected:
  void showEvent(QShowEvent* Evento) override;
  void PrimeraVez() override;

 private:
  // Loads the rows when the period, the subaccount and the view are given.
  void Recargar();
  // The application's currency and the balances' from the period read.
  void FijarMoneda();
  void Refrescar();
  void Cerrar();
};
