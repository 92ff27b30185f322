#pragma once
// Screen 153, "Listado Plan Cuentas": the company's own 2008 chart (files
// 411, 412, 413, 449 and 415) or the official chart of reference table
// 907, with the levels to print, a range of subaccounts, the active or
// inactive ones and the order; functions 1 to 5 of the bar send the
// listing to the screen, a printer, a PDF, a spreadsheet or by e-mail.

#include "controls/Formulario.h"
#include "data/Condiciones.h"

class QGroupBox;
class TBarra;
class TEntrada;
class TInforme;

class TF153 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF153(QWidget* Parent = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Grupos = nullptr;
  TEntrada* Subgrupos = nullptr;
  TEntrada* Cuentas = nullptr;
  TEntrada* Subcuentas = nullptr;
  TEntrada* Auxiliar = nullptr;
  QGroupBox* GrupoSubcuentas = nullptr;
  TEntrada* SubcuentaInicial = nullptr;
  TEntrada* SubcuentaFinal = nullptr;
  TEntrada* TipoPlan = nullptr;
  TEntrada* Ordenacion = nullptr;
  TEntrada* Seleccion = nullptr;
  TInforme* Informe1 = nullptr;
  TInforme* Informe2 = nullptr;


  // Runs the listing of the plan chosen to output Tipo (1 to 5).
  void Listar(int Tipo);
  // The conditions of the own chart's listing: the range typed (either end
  // may be empty) and the selection (1 all, 2 active, 3 inactive).
  static TCadenaFiltro FiltroSubcuentas(const QString& Desde, const QString& Hasta, int Seleccion);

 protected:
  void PrimeraVez() override;

 private:
  void CambioTipoPlan();
  void ListarPropio(int Tipo);
  void ListarOficial(int Tipo);
};
