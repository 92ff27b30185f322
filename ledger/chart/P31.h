#pragma once
// Screen 31, "Listado Plan Cuentas": the subaccounts of the 1990 chart
// (file 5) under the headings of their group, subgroup, account and
// auxiliary account (files 1, 2, 3 and 39), with the levels to print, a
// range of subaccounts and the order by code or by name within each
// account. It writes nothing.

#include "controls/Formulario.h"
#include "data/Condiciones.h"

class QGroupBox;
class TBarra;
class TEntrada;
class TInforme;

class TF31 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF31(QWidget* Parent = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Grupos = nullptr;
  TEntrada* Subgrupos = nullptr;
  TEntrada* Cuentas = nullptr;
  TEntrada* Subcuentas = nullptr;
  TEntrada* Auxiliar = nullptr;
  TEntrada* Ordenacion = nullptr;
  QGroupBox* GrupoSubcuentas = nullptr;
  TEntrada* SubcuentaInicial = nullptr;
  TEntrada* SubcuentaFinal = nullptr;
  TInforme* Informe1 = nullptr;


  // Runs the listing to output Tipo (1 screen, 2 printer, 3 to 5 the other
  // outputs); nothing with no order chosen.
  void Listar(int Tipo);
  // The range typed, either end may be empty; the codes are bound values.
  static TCadenaFiltro FiltroSubcuentas(const QString& Desde, const QString& Hasta);
  // The order of the listing by Ordenacion: 1 code, 2 name within each
  // account; empty for none.
  static QString OrdenListado(int Ordenacion);

 protected:
  void PrimeraVez() override;

 private:
};
