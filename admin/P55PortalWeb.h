#pragma once
// The web-portal dialog of the parameters screen, "Parametrización del
// Portal Web": the six sections sent to the portal, taken from and handed
// back to screen 55's carriers; its save writes record 36 of file 12
// (the portal switch itself is screen 55's).

#include "controls/Formulario.h"

class TBarra;
class TEntrada;
class TF55;

class TF55PortalWeb : public TFormulario {
  Q_OBJECT

 public:
  // Owned by screen 55 (Propietario), whose carriers it reads and fills.
  explicit TF55PortalWeb(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Codigo = nullptr;
  TEntrada* EmpresasWeb = nullptr;
  TEntrada* AsientosWeb = nullptr;
  TEntrada* EmitidasWeb = nullptr;
  TEntrada* RecibidasWeb = nullptr;
  TEntrada* TesoreriaWeb = nullptr;
  TEntrada* LiquidacionesWeb = nullptr;
  bool SehaGrabado = false;

  // Shown modally; the dialog frees itself on close.
  int Execute();

  void FormActivate();
  void Barra1DespuesdeLeer();
  void Barra1OtrosProcesos();
  void LeerOpcionesWeb();
  void DevolverOpcionesWeb();
  void FormClose();

 protected:
  void showEvent(QShowEvent* Evento) override;

 private:
  TF55* Parametros() const;
  QList<TEntrada*> Marcas() const;
  bool reducido = false;
};
