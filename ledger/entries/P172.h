#pragma once
// Screen 172, "Desagrupado de Pagos": the grouped payments found with
// function 5 under the selection; a click on a row shows its receipts
// (dialog TF172A) and function 1 releases the selected group after the
// user confirms (accounting/AgrupacionPagos.h).

#include "ledger/entries/CabeceraPantalla.h"

class TF172 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF172(QWidget* Propietario = nullptr);
  ~TF172() override;

  TBarra* Barra1 = nullptr;
  TTabla* Tabla1 = nullptr;
  TEntrada* Linea = nullptr;
  TEntrada* Numero = nullptr;
  TEntradaConsulta* SubcuentaProveedor = nullptr;
  TEntrada* DocumentoInicial = nullptr;
  TEntrada* DocumentoFinal = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;

  TClientDataSet* FicheroTemporal = nullptr;
  int NFicheroTemporal = 0;

  void Barra1Funcion(int Funcion);
  void LocalizarAgrupaciones();
  void LiberarAgrupacion();
  // Shows the receipts of the group of the row read.
  void Barra1DespuesdeLeer();

 protected:
  void PrimeraVez() override;
};
