#pragma once
// Screen 64, "Traspaso de Retenciones a Nóminas": the withholdings of the
// ledger's invoice entries over a range of months passed to the payroll
// program's payees (accounting/TraspasoRetenciones.h). The payroll
// database is attached while the screen is open; when the link fails the
// screen says so and closes.

#include <memory>

#include "controls/Formulario.h"

class QGroupBox;
class QLabel;
class TBarra;
class TEmpresaAdjunta;
class TEntrada;

class TF64 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF64(QWidget* Propietario = nullptr);
  ~TF64() override;

  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TBarra* Barra1 = nullptr;
  QGroupBox* GrupoEnlace = nullptr;
  QLabel* LabelUnidad = nullptr;
  QLabel* LabelBD = nullptr;

  // Attaching the payroll database failed.
  bool NoEnlace = false;
  // Whether the payroll database is attached now.
  bool Enlazada() const;

  void Barra1Funcion(int Funcion);
  void TraspasarRetenciones();

 protected:
  void PrimeraVez() override;

 private:
  void MostrarEnlace();
  void Enlazar();
  std::unique_ptr<TEmpresaAdjunta> Nominas;
};
