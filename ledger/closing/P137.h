#pragma once
// Screen 137, "Importación": entries and subaccounts read from two text
// files of fixed-position lines (function 6), shown with their marks, and
// the marked ones saved into the chart and posted into the chosen series
// (function 1); accounting/ImportacionTexto.h does the work. Functions 9
// and 11 invert the marks of each list; picking a row inverts its mark.

#include <QList>

#include "accounting/ImportacionTexto.h"
#include "ledger/entries/CabeceraPantalla.h"

class TF137 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF137(QWidget* Propietario = nullptr);
  ~TF137() override;

  TBarra* Barra1 = nullptr;
  TEntrada* RutaAsientos = nullptr;
  TEntradaConsulta* SerieTraspaso = nullptr;
  TEntrada* RutaCuentas = nullptr;
  TTabla* Tabla1 = nullptr;
  TEntrada* Codigo = nullptr;
  TEntrada* Seleccionado = nullptr;
  TBarra* Barra3 = nullptr;
  TTabla* Tabla2 = nullptr;
  TEntrada* SubCuentaLista = nullptr;
  TEntrada* SeleccionadoCuentas = nullptr;

  // The staged entries and their lines, and the staged subaccounts.
  QList<TAsientoImportado> Asientos;
  QList<TSubcuentaTexto> Subcuentas;
  // The lists as the grids show them.
  TClientDataSet* FicheroTemporalAsi = nullptr;
  int NFicheroTemporalAsi = 0;
  TClientDataSet* FicheroTemporalSCta = nullptr;
  int NFicheroTemporalSCta = 0;

  void Barra1Funcion(int Funcion);
  void GenerarTraspaso();
  void GenerarSubCuentas();
  void GenerarAsientos();
  void InvertirAsientos();
  void InvertirSubcuentas();
  void CambiarMarcaAsiento(int Codigo);
  void CambiarMarcaSubcuenta(const QString& Cuenta);

 protected:
  void PrimeraVez() override;

 private:
  void MostrarListas();
  QList<TAsientoDescartado> descartados;
};
