#pragma once
// Screen 36, "Libros Personalizados": the company's personalised books
// (file 452: code, name, kind and template file) and their lines (file
// 74: label, description, kind and the accounts or labels it gathers),
// kept through a master bar and a line bar, on two pages behind a painted
// tab strip.

#include "controls/Formulario.h"

class QLabel;
class QTabWidget;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TTabla;

class TF36 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF36(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  QWidget* PanelPrincipal = nullptr;
  TEntradaConsulta* Plan = nullptr;
  TEntrada* NombrePlan = nullptr;
  TEntrada* TipoLibro = nullptr;
  TEntrada* NombreFichero = nullptr;
  QTabWidget* Cuaderno = nullptr;
  QWidget* PaginaRelacion = nullptr;
  QWidget* PaginaDatos = nullptr;
  TTabla* TablaPlanes = nullptr;
  TBarra* Barra2 = nullptr;
  TTabla* Tabla1 = nullptr;
  TEntrada* PlanDetalle = nullptr;
  TEntrada* Etiqueta = nullptr;
  TEntrada* Entrada1 = nullptr;
  TEntrada* Nombre = nullptr;
  TEntrada* Cuentas = nullptr;
  QWidget* PanelPestanas = nullptr;

  bool PrimerPaso = false;

  void PintarPestanas();
  void Pestana0Click();
  void Pestana1Click();
  void Barra1Cuaderno();

 protected:
  void PrimeraVez() override;
};
