#pragma once
// Screen 10, "Tablas de Reparto": the distribution tables (file 26) with
// their lines (file 44), each line a share of an analytic group and
// subgroup; the lines are saved with the table.

#include "controls/Formulario.h"

class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;
class TTabla;

class TF10 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF10(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Codigo = nullptr;
  TEntrada* Nombre = nullptr;
  TTabla* Tabla1 = nullptr;
  TBarra* Barra2 = nullptr;
  TEntrada* DCodigo = nullptr;
  TEntrada* Linea = nullptr;
  TEntradaConsulta* Grupo = nullptr;
  TEntradaConsulta* Subgrupo = nullptr;
  TEntrada* Porcentaje = nullptr;
  TTabla* Tabla2 = nullptr;
  TInforme* Informe1 = nullptr;
};
