#pragma once
// Screen 189, "Parámetros Enlace con Facturación": the posting settings of
// the invoicing link kept in record 31 of file 12 (the series of the
// remittance entries, whether outlays are posted and their subaccount),
// with the link it applies to shown above them. When the invoicing
// database cannot be located the screen says so and closes.

#include "controls/Formulario.h"

class QGroupBox;
class QLabel;
class TBarra;
class TEntrada;
class TEntradaConsulta;

class TF189 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF189(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Codigo = nullptr;
  QGroupBox* GrupoEnlace = nullptr;
  QLabel* LabelBD = nullptr;
  QLabel* LabelUnidad = nullptr;
  QGroupBox* GrupoEmpresas = nullptr;
  TEntradaConsulta* SerieContable = nullptr;
  TEntrada* NoContabilizarSuplidos = nullptr;
  TEntradaConsulta* Suplidos = nullptr;

  bool PrimerPaso = false;
  bool NoEnlace = false;

  void Barra1OtrosProcesos();
  void Barra1DespuesdeGrabar();

 protected:
  void PrimeraVez() override;

 private:
  void LeerRegistro31();
};
