#pragma once
// Screen 184, "Parámetros Liquidaciones": how the company presents and
// pays its returns, the folder the agency's files go to, the monthly VAT
// refund register, monthly filing and the template of the Modelo 347
// letters, with the letter editor. Group 1 of the parameters (file 12) is
// the bar's record; groups 13, 15 and 30 are written by the screen inside
// the same save, and the company's parameters are read again once it has
// committed.

#include "controls/Formulario.h"

class QEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;
class TBarra;
class TEntrada;
class TRuta;

class TF184 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF184(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Codigo = nullptr;
  QGroupBox* Grupo1 = nullptr;
  TEntrada* TipoLiquidacion = nullptr;
  TEntrada* IVAMensual = nullptr;
  TRuta* Internet = nullptr;
  TEntrada* TipoPresentacion = nullptr;
  TEntrada* ModalidadPago = nullptr;
  QGroupBox* NuevosApartados = nullptr;
  QLabel* EtiquetaCarta347 = nullptr;
  TEntrada* Carta347 = nullptr;
  QPushButton* Boton347 = nullptr;

  bool PrimerPaso = false;

  void FormActivate();
  void Barra1DespuesdeLeer();
  void InternetSalidaconCambio();
  void ModalidadPagoSalidaconCambio();
  void SalidaModelo();
  void Barra1OtrosProcesos();
  void Barra1DespuesdeGrabar();
  // Boton347: the letter of the template on show in the letter editor,
  // first copied from the program's standard letter when the user wants.
  void ClickenBoton();

 protected:
  void PrimeraVez() override;
  void showEvent(QShowEvent* Evento) override;
  bool event(QEvent* Evento) override;
};
