#pragma once
// The application object's dialogs drawn as plain windows, until the login,
// hosted-login and utilities windows come with their own units: the login
// asks a user code and a password, the hosted login runs its component, a utilities
// dialog shows nothing and a PDF opens with the desktop's viewer.

#include "app/DialogosAplicacion.h"

class QWidget;

class TDialogosVentana final : public TDialogosAplicacion {
 public:
  explicit TDialogosVentana(QWidget* Propietario) : propietario(Propietario) {}

  int FormularioUsuario(const TPeticionUsuario& Peticion,
                        const std::function<bool(int Usuario, const QString& Clave)>& Comprobar) override;
  TRespuestaSaaS FormularioSaaS(const TPeticionSaaS& Peticion) override;
  void EjecutarDialogo(const QString& Clase) override;
  bool DialogoDisponible(const QString&) const override { return false; }
  void MostrarVisorPDF(const QString& Fichero) override;

 private:
  QWidget* propietario = nullptr;
};
