#pragma once
// The new-update window's component (TFormularioActualizacion): what the
// window "Nueva actualización disponible" shows and what its three buttons
// do. The window is drawn by the one the program installs (or a test's);
// with none installed the offer is left unanswered (Salida 99).

#include <QString>
#include <functional>
#include <memory>

class TFormularioActualizacion;

// The window as the component drives it: shown modally, it calls the
// component's handlers and closes when one of them says so.
class IVentanaActualizacion {
 public:
  virtual ~IVentanaActualizacion() = default;
  virtual void Mostrar() = 0;
};

using TFabricaVentanaActualizacion =
    std::function<std::unique_ptr<IVentanaActualizacion>(TFormularioActualizacion& Componente)>;
void EstablecerVentanaActualizacion(TFabricaVentanaActualizacion Fabrica);

// A five-digit version as shown: 15213 "15.2.13", 15200 "15.2", 15201
// "15.2.01".
QString TextoVersion(int Version);

class TFormularioActualizacion {
 public:
  // The heading, built by Execute: brand prefix + the program's short name
  // + ". " + the version file's name ("VZKURO. Contabilidad").
  QString Programa;
  int Version = 0;  // in: the version on offer
  int NumeroP = 0;  // in: the program's number
  int Salida = 99;  // out: 1 update now, 99 not now

  // What the window shows (set by Execute).
  QString VersionActual;
  QString VersionDisponible;
  QString Usuario;
  QString Password;
  int LongitudUsuario = 6;
  int LongitudPassword = 4;
  // A field was left with a changed value.
  bool Cambiado = false;

  void Execute();

  // The window's handlers. True when the window is to close.
  bool BotonActualizarClick(const QString& UsuarioTecleado, const QString& PasswordTecleado);
  void BotonComprobarClick();
  bool BotonRecordarClick();
  void CampoSalidaconCambio() { Cambiado = true; }
};
