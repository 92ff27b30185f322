#pragma once
// Screen 9, "Subgrupos de Explotación": the analytic subgroups (file 447)
// of each analytic group (file 443). Its listing lists the subgroups of
// the group typed, or all of them.

#include "controls/Formulario.h"

class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;
class TTabla;

class TF09 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF09(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Grupo = nullptr;
  TEntrada* Codigo = nullptr;
  TEntrada* Nombre = nullptr;
  TTabla* Tabla1 = nullptr;
  TInforme* Informe1 = nullptr;

  // The listing made ready for output Tipo (21 to 25): its conditions reset
  // and, with a group typed, narrowed to that group (the value bound).
  void PrepararListado();
  // The order the listing runs in.
  static QString OrdenListado() { return QStringLiteral("GRU,SUB"); }
};
