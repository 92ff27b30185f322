#pragma once
// Screen 71, "Punteo Manual de Cuentas": the lines of a subaccount within
// the dates of a period (accounting/Punteo.h, tick-only form), unticked,
// ticked or all; choosing a row flips its tick ("*" or a blank) and writes
// it into its journal line at once, under the line's own period code; the
// sums of the ticked rows follow. F5 opens the entry of the last row
// chosen (screen 6, 7 or 8 by its origin and kind), F7 and F8 step to the
// previous or next subaccount.

#include "ledger/entries/CabeceraPantalla.h"

class TF71 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF71(QWidget* Propietario = nullptr);
  ~TF71() override;

  TBarra* Barra1 = nullptr;
  TEntrada* Ejercicio = nullptr;
  TEntrada* Visualizar = nullptr;
  TEntradaConsulta* Subcuenta = nullptr;
  TTabla* Tabla1 = nullptr;
  TEntrada* Linea = nullptr;
  TEntrada* Punteo = nullptr;
  TEntrada* Serie = nullptr;
  TEntrada* Documento = nullptr;
  TEntrada* LineaDetalle = nullptr;
  TEntrada* TipoEntrada = nullptr;
  TEntrada* TipoAsiento = nullptr;
  TEntrada* EjercicioLinea = nullptr;
  TEntrada* SumaDebe = nullptr;
  TEntrada* SumaHaber = nullptr;
  TEntrada* SumaSaldo = nullptr;

  int FicheroSubcuentas = 5;
  QString SubcuentaAuxiliar;
  QString UltimoEjercicio;
  QString UltimaSerie;
  int UltimoDocumento = 0;
  int UltimaIntroduccion = 0;
  int UltimoTipo = 0;
  int IniciodelPeriodo = 0;
  int FinaldelPeriodo = 0;
  TClientDataSet* FicheroTemporal = nullptr;
  int NumFicheroTemporal = 0;

  void FormActivate();
  void ComprobarPeriodo();
  void CargarApuntes();
  void CalcularSumas();
  void Barra1DespuesdeLeer();
  void Barra1Funcion(int Funcion);
  // The screen that shows an entry of this origin and kind (0: none).
  static int PantallaAsiento(int Origen, int Tipo);

 protected:
  void showEvent(QShowEvent* Evento) override;
  void PrimeraVez() override;

 private:
  // Loads the rows when the period, the subaccount and the view are given.
  void Recargar();
  void FijarMoneda();
  void Refrescar();
};
