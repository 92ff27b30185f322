#pragma once
// The web-portal dialog of the parameters screen, "Parametrización del
// Portal Web": the six sections sent to the portal, taken from and handed
// back to screen 55's carriers; its save writes record 36 of file 12
// (the portal switch itself is screen 55's).

#include "admin/DialogoParametros.h"

class TEntrada;

class TF55PortalWeb : public TDialogoParametros {
  Q_OBJECT

 public:
  // Owned by screen 55 (Propietario), whose carriers it reads and fills.
  explicit TF55PortalWeb(QWidget* Propietario = nullptr);

  TEntrada* EmpresasWeb = nullptr;
  TEntrada* AsientosWeb = nullptr;
  TEntrada* EmitidasWeb = nullptr;
  TEntrada* RecibidasWeb = nullptr;
  TEntrada* TesoreriaWeb = nullptr;
  TEntrada* LiquidacionesWeb = nullptr;


  void FormActivate();
  void Barra1OtrosProcesos() override;
  void LeerOpcionesWeb();
  void DevolverOpcionesWeb();
  void FormClose() override;

 protected:
  void Devolver() override { DevolverOpcionesWeb(); }
  void showEvent(QShowEvent* Evento) override;

 private:
  QList<TEntrada*> Marcas() const;
};
