#include "admin/FormularioUsuarioPassword.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "common/ProteccionDatos.h"
#include "controls/Entrada.h"
#include "controls/Iconos.h"
#include "controls/Teclas.h"
#include "data/Configuracion.h"

namespace {

const QString& ClaveUsuario() {
  static const QString c = QStringLiteral("USUVELT");
  return c;
}
const QString& ClavePassword() {
  static const QString c = QStringLiteral("PASSVELT");
  return c;
}

// The program settings file: the one named after the program code.
QString NombreConfiguracion() {
  const TAplicacion* a = ObtenerAplicacion();
  return a ? a->Aplicacion : QString();
}

}  // namespace

TVentanaUsuarioPassword::TVentanaUsuarioPassword(QWidget* Parent) : TFormulario(Parent) {
  setObjectName(QStringLiteral("VentanaUsuarioPassword"));
  setWindowTitle(QStringLiteral("Identificación de usuario"));
  setFixedSize(300, 150);
  setKeyPreview(true);

  Fondo = new QLabel(this);
  Fondo->setObjectName(QStringLiteral("Fondo"));
  Fondo->setGeometry(0, 0, 300, 150);
  Fondo->setFrameShape(QFrame::StyledPanel);

  PropiedadesEntrada p;
  p.Name = QStringLiteral("CampoUsuario");
  p.Left = 30;
  p.Top = 30;
  p.Tipo = Texto;
  p.Mayusculas = true;
  p.LongitudEdit = 6;
  p.Titulo = QStringLiteral("Clave de Usuario");
  p.TituloEsp = 110;
  p.EdicionWidth = 80;
  CampoUsuario = new TEntrada(this, this, p);

  p.Name = QStringLiteral("CampoPassword");
  p.Top = 62;
  p.Mayusculas = false;
  p.LongitudEdit = 4;
  p.Titulo = QStringLiteral("Contraseña");
  CampoPassword = new TEntrada(this, this, p);

  BotonAcceso = new QToolButton(this);
  BotonAcceso->setObjectName(QStringLiteral("BotonAcceso"));
  BotonAcceso->setGeometry(110, 100, 82, 32);
  BotonAcceso->setText(QStringLiteral("Acceder"));
  BotonAcceso->setIcon(IconoTemaNombre(QStringLiteral("go-next")));
  BotonAcceso->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  BotonAcceso->setAutoRaise(true);
  BotonAcceso->setFocusPolicy(Qt::NoFocus);
}

void TVentanaUsuarioPassword::Loaded() {
  TFormulario::Loaded();
  // A masked field that keeps the case typed: the customer-area password is
  // not turned to upper case as the program's own passwords are.
  CampoPassword->Edicion->setEchoMode(QLineEdit::Password);
}

bool TFormularioUsuarioPassword::Execute(QWidget* Propietario) {
  TVentanaUsuarioPassword ventana(Propietario);
  TAplicacion* a = ObtenerAplicacion();
  if (a) a->PintarCampos(&ventana);
  Cambiado = false;
  Repetir = false;
  ventana.CampoUsuario->OnSalidaconCambio = [this, &ventana](QObject*) { CampoSalidaconCambio(ventana); };
  ventana.CampoPassword->OnSalidaconCambio = [this, &ventana](QObject*) { CampoSalidaconCambio(ventana); };
  QObject::connect(ventana.BotonAcceso, &QToolButton::clicked, &ventana,
                   [this, &ventana] { BotonAccesoClick(ventana); });
  TeclasEscapeIntro(ventana, [&ventana] { ventana.reject(); }, [&ventana] { ventana.SelectNext(); });

  QString guardada;
  try {
    LeerConfiguracionActual(NombreConfiguracion(), ClavePassword(), guardada);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  const bool marca = (a && a->Velt) || (a && a->GorvantiVenta);
  ventana.CampoUsuario->setLongitudEdit(marca ? 5 : 6);
  ventana.CampoPassword->setLongitudEdit(marca ? 6 : 4);
  ventana.Loaded();
  ventana.CampoUsuario->setText(a ? a->UsuarioVelt : QString());
  ventana.CampoPassword->setText(DesprotegerDato(guardada, cpUsuario));
  Usuario = ventana.CampoUsuario->Text();
  Password = ventana.CampoPassword->Text();
  ventana.CampoUsuario->Foco();
  ventana.exec();
  return Repetir;
}

void TFormularioUsuarioPassword::CampoSalidaconCambio(TVentanaUsuarioPassword& Ventana) {
  Usuario = Ventana.CampoUsuario->Text();
  Password = Ventana.CampoPassword->Text();
  Cambiado = true;
}

void TFormularioUsuarioPassword::BotonAccesoClick(TVentanaUsuarioPassword& Ventana) {
  QPointer<TVentanaUsuarioPassword> vivo(&Ventana);
  // The field being typed is left, so that what it holds is taken.
  Ventana.SelectNext();
  if (!vivo) return;
  if (Ventana.CampoUsuario->Text().isEmpty() || Ventana.CampoPassword->Text().isEmpty()) {
    MensajeAviso(QStringLiteral("Debe indicar su Clave de Usuario y Contraseña"));
    return;
  }
  if (Cambiado) {
    const QString nombre = NombreConfiguracion();
    try {
      // Protected before anything is removed: a password that cannot be
      // protected is not stored at all.
      const QString protegida = ProtegerDato(Password, cpUsuario);
      BorrarConfiguracionActual(nombre, QLatin1Char('@') + ClaveUsuario());
      BorrarConfiguracionActual(nombre, QLatin1Char('@') + ClavePassword());
      GrabarClavesConfiguracionActual(nombre, {ClaveUsuario(), ClavePassword()}, {Usuario, protegida}, true);
    } catch (const ErrorPrograma& e) {
      MensajeAviso(e.Mensaje());
      return;
    }
    if (TAplicacion* a = ObtenerAplicacion()) a->UsuarioVelt = Usuario;
  }
  Repetir = true;
  Ventana.accept();
}
