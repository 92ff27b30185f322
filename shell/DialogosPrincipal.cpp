#include "shell/DialogosPrincipal.h"

#include "admin/DialogosUsuarios.h"
#include "admin/P91Primera.h"
#include "app/Aplicacion.h"
#include "shell/P00.h"

void InstalarDialogosUsuarios(TF00& Principal) {
  TAplicacion* aplicacion = Principal.Aplicacion1;
  auto* dialogos = new TDialogosUsuarios(&Principal, aplicacion, aplicacion ? aplicacion->Dialogos : nullptr);
  if (aplicacion) aplicacion->Dialogos = dialogos;
  Principal.DialogoContrasena = [dialogos](const QString& Contrasena, int Tipo) {
    return dialogos->PedirContrasena(Contrasena, Tipo);
  };
  if (aplicacion) aplicacion->PrimeraEmpresa = [aplicacion] { return CrearPrimeraEmpresa(*aplicacion); };
}
