#pragma once
// The login window, the password prompt, the about box and the workstation
// settings dialog as the application object and the main window reach them
// (the main window installs them). What is not theirs (the hosted login,
// the other utilities' dialogs, the PDF viewer) goes on to the dialogs
// installed before.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "app/DialogosAplicacion.h"

class TAplicacion;

class TDialogosUsuarios final : public QObject, public TDialogosAplicacion {
 public:
  TDialogosUsuarios(QWidget* Propietario, TAplicacion* Aplicacion, TDialogosAplicacion* Resto);

  int FormularioUsuario(const TPeticionUsuario& Peticion,
                        const std::function<bool(int Usuario, const QString& Clave)>& Comprobar) override;
  TRespuestaSaaS FormularioSaaS(const TPeticionSaaS& Peticion) override;
  void EjecutarDialogo(const QString& Clase) override;
  bool DialogoDisponible(const QString& Clase) const override;
  void MostrarVisorPDF(const QString& Fichero) override;

  // The password prompt: true when the typed text is Contrasena.
  bool PedirContrasena(const QString& Contrasena, int Tipo);

 private:
  QPointer<QWidget> propietario;
  TAplicacion* aplicacion = nullptr;
  TDialogosAplicacion* resto = nullptr;
};
