#include "admin/DialogosUsuarios.h"

#include "admin/FormularioAcercade.h"
#include "admin/FormularioAcercadeMarca.h"
#include "admin/FormularioContrasena.h"
#include "admin/FormularioCopias.h"
#include "admin/FormularioEmpresa.h"
#include "admin/FormularioInformacion.h"
#include "admin/FormularioNIF.h"
#include "admin/FormularioPuesto.h"
#include "admin/FormularioRestaurar.h"
#include "admin/FormularioUsuario.h"
#include "app/Aplicacion.h"
#include "listings/FormularioInformes.h"

TDialogosUsuarios::TDialogosUsuarios(QWidget* Propietario, TAplicacion* Aplicacion, TDialogosAplicacion* Resto)
    : QObject(Propietario), propietario(Propietario), aplicacion(Aplicacion), resto(Resto) {}

int TDialogosUsuarios::FormularioUsuario(const TPeticionUsuario& Peticion,
                                         const std::function<bool(int Usuario, const QString& Clave)>& Comprobar) {
  TFormularioUsuario f;
  f.Aplicacion = aplicacion;
  f.HayUsuarios = Peticion.HayUsuarios;
  f.HayAdministrador = Peticion.HayAdministrador;
  f.UsuarioEntrada = Peticion.HayUsuarios ? Peticion.UsuarioEntrada : -1;
  f.Comprobar = Comprobar;
  f.Execute(propietario);
  return f.Usuario;
}

TRespuestaSaaS TDialogosUsuarios::FormularioSaaS(const TPeticionSaaS& Peticion) {
  return resto ? resto->FormularioSaaS(Peticion) : TRespuestaSaaS();
}

void TDialogosUsuarios::EjecutarDialogo(const QString& Clase) {
  if (Clase == QLatin1String("TFormularioAcercade")) {
    TFormularioAcercade f;
    f.Execute(propietario);
    return;
  }
  if (Clase == QLatin1String("TFormularioAcercadeGorvanti")) {
    TFormularioAcercadeGorvanti f;
    f.Execute(propietario);
    return;
  }
  if (Clase == QLatin1String("TFormularioAcercadeVelt")) {
    TFormularioAcercadeVelt f;
    f.Execute(propietario);
    return;
  }
  if (Clase == QLatin1String("TFormularioPuesto")) {
    TFormularioPuesto f;
    f.Execute(propietario);
    return;
  }
  if (Clase == QLatin1String("TFormularioCopias")) {
    TFormularioCopias f;
    f.Execute(propietario);
    return;
  }
  if (Clase == QLatin1String("TFormularioRestaurar")) {
    TFormularioRestaurar f;
    f.Execute(propietario);
    return;
  }
  if (Clase == QLatin1String("TFormularioNIF")) {
    TFormularioNIF f;
    f.Execute(propietario);
    return;
  }
  if (Clase == QLatin1String("TFormularioEmpresa")) {
    TFormularioEmpresa f;
    f.Execute(propietario);
    return;
  }
  if (Clase == QLatin1String("TFormularioInformacion")) {
    TFormularioInformacion f;
    f.Execute(propietario);
    return;
  }
  if (Clase == QLatin1String("TFormularioInformes")) {
    TFormularioInformes f;
    f.Execute(propietario);
    return;
  }
  if (resto) resto->EjecutarDialogo(Clase);
}

bool TDialogosUsuarios::DialogoDisponible(const QString& Clase) const {
  if (Clase == QLatin1String("TFormularioNIF") || Clase == QLatin1String("TFormularioInformacion") ||
      Clase == QLatin1String("TFormularioEmpresa"))
    return true;
  if (Clase == QLatin1String("TFormularioAcercade") || Clase == QLatin1String("TFormularioAcercadeGorvanti") ||
      Clase == QLatin1String("TFormularioAcercadeVelt") || Clase == QLatin1String("TFormularioPuesto") ||
      Clase == QLatin1String("TFormularioCopias") || Clase == QLatin1String("TFormularioRestaurar"))
    return true;
  if (Clase == QLatin1String("TFormularioInformes")) return true;
  return resto && resto->DialogoDisponible(Clase);
}

void TDialogosUsuarios::MostrarVisorPDF(const QString& Fichero) {
  if (resto) resto->MostrarVisorPDF(Fichero);
}

bool TDialogosUsuarios::PedirContrasena(const QString& Contrasena, int Tipo) {
  TFormularioContrasena f;
  f.Contrasena = Contrasena;
  f.Tipo = Tipo;
  f.Execute(propietario);
  return f.Valido;
}
