#pragma once
// The dialogs the application object runs: the login window, the hosted
// login, the utilities' dialogs and the PDF viewer. The shell implements
// them with widgets; tests with a scripted double.

#include <QList>
#include <QString>
#include <functional>

// What the login window is given.
struct TPeticionUsuario {
  bool HayUsuarios = false;
  bool HayAdministrador = false;
  // The user preselected: a code, -1 several users, 0 none.
  int UsuarioEntrada = 0;
};

// What the hosted login is given and what it answers.
struct TPeticionSaaS {
  QString Aplicacion;
  QString Usuario;
  QString Password;
  QString BDatos;
  bool GuardarPs = false;
  // Run without the window / without progress text.
  bool NoVentana = false;
  bool NoMensaje = false;
};

struct TRespuestaSaaS {
  // 0 refused; 3 an update was started and the program must end; any other
  // value accepted.
  int Valido = 0;
  QString Usuario;
  QString Password;
  bool GuardarPs = false;
  QString Servidor;
  QString UserBD;
  QString PasswordBD;
  QString Nombre;
  QString NIF;
  QString Direccion;
  int Postal = 0;
  QString Poblacion;
  QString Provincia;
  QString BDatos;
  QString UsuarioPr;
  // The first 500 menu options of the reply, and how many it held.
  QList<int> Menus;
  int NumeroMenus = 0;
};

class TDialogosAplicacion {
 public:
  virtual ~TDialogosAplicacion() = default;
  // Login window (TFormularioUsuario): the user who logged in, -1 none and
  // 0 the administrator. The window checks a typed password with
  // Comprobar(user, password).
  virtual int FormularioUsuario(const TPeticionUsuario& Peticion,
                                const std::function<bool(int Usuario, const QString& Clave)>& Comprobar) = 0;
  // Hosted login (TFormularioSaaS).
  virtual TRespuestaSaaS FormularioSaaS(const TPeticionSaaS& Peticion) = 0;
  // The utilities' dialogs by class name ("TFormularioCopias",
  // "TFormularioAcercade", ...), run modally.
  virtual void EjecutarDialogo(const QString& Clase) = 0;
  // Whether the dialog of that class is built; an entry whose dialog is
  // not shows disabled, "Opción no disponible".
  virtual bool DialogoDisponible(const QString& /*Clase*/) const { return true; }
  // Shows a PDF file in the program's viewer.
  virtual void MostrarVisorPDF(const QString& Fichero) = 0;
};
