#include "admin/FormularioUsuario.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "app/Aplicacion.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/EjecutarManejador.h"
#include "controls/Entrada.h"
#include "controls/Teclas.h"
#include "data/ClavesUsuario.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/ModificarRegistros.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"

namespace {

constexpr int Ancho = 440;
constexpr int AltoNormal = 222;
constexpr int AltoCorto = 132;
constexpr int AltoCambio = 378;

QVariant Valor(int Fichero, const char* Campo) {
  QVariant v;
  LeerCampo(Fichero, QString::fromLatin1(Campo), v);
  return v;
}

TEntrada* Campo(TFormulario* Owner, QWidget* Padre, const char* Nombre, const char* Titulo, int Left,
                int Top, TEntradaTipo Tipo, int Longitud) {
  PropiedadesEntrada p;
  p.Name = QString::fromLatin1(Nombre);
  p.Left = Left;
  p.Top = Top;
  p.Tipo = Tipo;
  p.LongitudEdit = Longitud;
  p.Titulo = QString::fromUtf8(Titulo);
  p.TituloEsp = 150;
  p.EdicionWidth = Tipo == Contrasena ? 70 : 50;
  return new TEntrada(Owner, Padre, p);
}

QGroupBox* Grupo(QWidget* Padre, const char* Nombre, const char* Titulo, int Top, int Alto) {
  auto* g = new QGroupBox(QString::fromUtf8(Titulo), Padre);
  g->setObjectName(QString::fromLatin1(Nombre));
  g->setGeometry(8, Top, Ancho - 16, Alto);
  return g;
}

}  // namespace

TVentanaUsuario::TVentanaUsuario(QWidget* Parent) : TFormulario(Parent) {
  setObjectName(QStringLiteral("VentanaUsuario"));
  setWindowTitle(QStringLiteral("Identificación de entrada en el sistema"));
  setFixedSize(Ancho, AltoNormal);
  setKeyPreview(true);

  GrupoFecha = Grupo(this, "GrupoFecha", "Fecha y hora de entrada", 4, 50);
  Fecha = Campo(this, GrupoFecha, "Fecha", "Fecha", 10, 20, Texto, 10);
  Hora = Campo(this, GrupoFecha, "Hora", "Hora", 230, 20, Texto, 5);
  Fecha->setTituloEsp(50);
  Hora->setTituloEsp(50);
  Fecha->setEdicionWidth(80);
  Fecha->setEnabled(false);
  Hora->setEnabled(false);

  GrupoAdministrador = Grupo(this, "GrupoAdministrador", "Entrada como administrador", 58, 64);
  CheckAdministrador = new QCheckBox(QStringLiteral("Administrador del Sistema"), GrupoAdministrador);
  CheckAdministrador->setObjectName(QStringLiteral("CheckAdministrador"));
  CheckAdministrador->setGeometry(10, 22, 180, 20);
  ContrasenaAdministrador =
      Campo(this, GrupoAdministrador, "ContrasenaAdministrador", "Contraseña", 200, 22, Contrasena, 6);
  ContrasenaAdministrador->setTituloEsp(80);

  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  GrupoUsuarios = Grupo(this, "GrupoUsuarios", "Entrada como usuario", 126, 90);
  CampoUsuario = new TEntradaConsulta(
      this, GrupoUsuarios,
      {.Name = QStringLiteral("CampoUsuario"), .Left = 10, .Top = 24, .Barra = 1, .FicheroSalida = 45002,
       .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(60/Código),NOM(250/Usuario),NIF(90/N.I.F.)"), .NoExiste = true,
       .Tipo = ecEntero, .LongitudEdit = 3, .Titulo = QStringLiteral("Número de usuario"), .TituloEsp = 120,
       .WidthEntrada = 50, .WidthSalida = 190});
  // Only the users active today are offered.
  const int hoy = FechaHoy();
  CampoUsuario->SQLGrid =
      TCadenaFiltro{MenorIgual(QStringLiteral("ALT"), hoy),
                    EsNulo(QStringLiteral("BAJ")) || Igual(QStringLiteral("BAJ"), 0) ||
                        MayorIgual(QStringLiteral("BAJ"), hoy)};
  ContrasenaUsuario = Campo(this, GrupoUsuarios, "ContrasenaUsuario", "Contraseña", 10, 54, Contrasena, 6);

  GrupoCambio = Grupo(this, "GrupoCambio", "Cambio de clave de usuario", 220, 150);
  AvisoCambio = new QLabel(
      QStringLiteral("El usuario es nuevo o la  contraseña del usuario  ha caducado. La ley de protección de "
                     "datos obliga a que sea el propio usuario el que asigne una nueva  contraseña. A partir "
                     "de la próxima  entrada, la nueva  contraseña será la contraseña de entrada."),
      GrupoCambio);
  AvisoCambio->setObjectName(QStringLiteral("AvisoCambio"));
  AvisoCambio->setGeometry(10, 18, Ancho - 36, 66);
  AvisoCambio->setWordWrap(true);
  NuevaContrasena = Campo(this, GrupoCambio, "NuevaContrasena", "Nueva contraseña", 10, 90, Contrasena, 6);
  RepetirContrasena =
      Campo(this, GrupoCambio, "RepetirContrasena", "Repetir nueva contraseña", 10, 118, Contrasena, 6);
  GrupoCambio->hide();
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .CampoFoco = CampoUsuario, .Construir = true});
  Barra1->hide();

  QObject::connect(CheckAdministrador, &QCheckBox::toggled, this, [this] { CheckAdministradorChange(); });
  ContrasenaAdministrador->OnSalidaconCambio = [this](QObject*) { ContrasenaAdministradorSalidaconCambio(); };
  CampoUsuario->OnSalidaconCambio = [this](QObject*) { CampoUsuarioSalidaconCambio(); };
  ContrasenaUsuario->OnSalidaconCambio = [this](QObject*) { ContrasenaUsuarioSalidaconCambio(); };
  RepetirContrasena->OnSalidaconCambio = [this](QObject*) { RepetirContrasenaSalidaconCambio(); };
  ConectarTeclas();
}

void TVentanaUsuario::Loaded() {
  TFormulario::Loaded();
  ConectarTeclas();
}

// Enter and Escape are the window's own: the hidden record bar, which
// takes the keys of its window when it is built or initialised, leaves
// them.
void TVentanaUsuario::ConectarTeclas() {
  setKeyPreview(true);
  TeclasEscapeIntro(*this, [this] { reject(); }, [this] { SalirCampo(); });
}

void TVentanaUsuario::SalirCampo() {
  QWidget* antes = focusWidget();
  SelectNext();
  if (focusWidget() != antes || !antes) return;
  // The field is the only one that takes the focus: it is left and entered
  // again, so that what was typed is taken.
  auto repetir = [this, antes](auto* campo) {
    if (campo->Edicion != antes) return false;
    QPointer<TVentanaUsuario> yo(this);
    campo->DoExit();
    if (yo && isVisible() && focusWidget() == antes) campo->DoEnter();
    return true;
  };
  if (repetir(CampoUsuario)) return;
  for (TEntrada* campo : {ContrasenaAdministrador, ContrasenaUsuario, NuevaContrasena, RepetirContrasena})
    if (repetir(campo)) return;
}

void TVentanaUsuario::FormActivate() {
  // The bar binds the look-up to the users file.
  try {
    Barra1->Inicializar(false, false);
  } catch (const std::exception&) {
    // Without the users file the field is checked by hand below.
  }
  ConectarTeclas();
  Fecha->setText(FechaATexto(FechaHoy()));
  Hora->setText(AhoraReloj().time().toString(QStringLiteral("HH:mm")));
  if (!HayUsuarios) {
    // Entering as administrator is the only way in.
    CheckAdministrador->setEnabled(false);
    GrupoUsuarios->setEnabled(false);
    CheckAdministrador->setChecked(true);
  } else if (!HayAdministrador) {
    GrupoAdministrador->setEnabled(false);
    if (UsuarioEntrada != -1) {
      CampoUsuario->setVe(UsuarioEntrada);
      CampoUsuarioSalidaconCambio();
    } else {
      CampoUsuario->Foco();
    }
  } else {
    CampoUsuario->Foco();
  }
}

void TVentanaUsuario::CheckAdministradorChange() {
  if (!ClaveAdministrador.isEmpty()) {
    ContrasenaAdministrador->Foco();
    return;
  }
  EntrarAdministrador();
}

void TVentanaUsuario::EntrarAdministrador() {
  SalidaCorrecta = true;
  CampoUsuario->setVe(0);
  if (GrupoUsuarios->isVisibleTo(this)) MensajeAviso(QStringLiteral("Se va a acceder como Administrador del Sistema"));
  accept();
}

void TVentanaUsuario::ContrasenaAdministradorSalidaconCambio() {
  if (!Comprobar || !Comprobar(0, ContrasenaAdministrador->Text())) {
    MensajeAviso(QStringLiteral("Contraseña incorrecta"));
    ContrasenaAdministrador->setText(QString());
    ContrasenaAdministrador->Foco();
    return;
  }
  EntrarAdministrador();
}

void TVentanaUsuario::CampoUsuarioSalidaconCambio() {
  const int numero = CampoUsuario->Ve();
  const int hoy = FechaHoy();
  bool activo = numero > 0 && LocalizarRegistro(45002, numero);
  if (activo) {
    const int alta = Valor(45002, "ALT").toInt();
    const int baja = Valor(45002, "BAJ").toInt();
    activo = alta <= hoy && (baja == 0 || baja >= hoy);
  }
  if (!activo) {
    CampoUsuario->setText(QString());
    CampoUsuario->AsignarCampoSalida(QString());
    CampoUsuario->Foco();
    return;
  }
  NombreUsuario = Valor(45002, "NOM").toString().trimmed();
  CampoUsuario->AsignarCampoSalida(NombreUsuario);
  Caducidad = DiasCaducid != 0 ? Valor(45002, "CAD").toInt() : 99999999;
  Cambio = Valor(45002, "CAM").toInt();
  ClaveUsuario = Valor(45002, "CLA").toString().trimmed();
  if (!ClaveUsuario.isEmpty()) {
    ContrasenaUsuario->Foco();
    return;
  }
  // A user without password enters as soon as the number is given.
  EntrarUsuario();
}

void TVentanaUsuario::ContrasenaUsuarioSalidaconCambio() {
  const int numero = CampoUsuario->Ve();
  if (numero == 0) {
    ContrasenaUsuario->setText(QString());
    CampoUsuario->Foco();
    return;
  }
  if (!Comprobar || !Comprobar(numero, ContrasenaUsuario->Text())) {
    MensajeAviso(QStringLiteral("Contraseña incorrecta"));
    ContrasenaUsuario->setText(QString());
    ContrasenaUsuario->Foco();
    return;
  }
  if (Caducidad == 0 || Caducidad < FechaHoy()) {
    setFixedSize(Ancho, AltoCambio);
    GrupoCambio->show();
    NuevaContrasena->Foco();
    return;
  }
  EntrarUsuario();
}

void TVentanaUsuario::RepetirContrasenaSalidaconCambio() {
  const QString nueva = NuevaContrasena->Text();
  if (RepetirContrasena->Text() != nueva) {
    MensajeAviso(QStringLiteral("No se ha repetido la misma contraseña"), QStringLiteral("Vuelva a intentarlo"));
    NuevaContrasena->setText(QString());
    RepetirContrasena->setText(QString());
    NuevaContrasena->Foco();
    return;
  }
  const int hoy = FechaHoy();
  const int caducidad = TFormularioUsuario::FechaCaducidad(hoy, DiasCaducid);
  const QChar separador(0x00FF);
  // A write that fails leaves the old password as it was: the user does not
  // enter and may try again or leave.
  bool grabada = false;
  const bool sinError = EjecutarManejador([&] {
    grabada = ModificarRegistro(45002, QString::number(CampoUsuario->Ve()), QStringLiteral("CLA,CAD,CAM"),
                                CalcularHashClave(nueva) + separador + QString::number(caducidad) + separador +
                                    QString::number(hoy));
  });
  if (!grabada) {
    if (sinError) MensajeAviso(QStringLiteral("No se ha podido grabar la nueva contraseña"));
    NuevaContrasena->setText(QString());
    RepetirContrasena->setText(QString());
    NuevaContrasena->Foco();
    return;
  }
  EntrarUsuario();
}

void TVentanaUsuario::EntrarUsuario() {
  SalidaCorrecta = true;
  MensajeAviso(QStringLiteral("Se va a acceder como usuario ") + QString::number(CampoUsuario->Ve()) +
               QStringLiteral(". ") + NombreUsuario);
  accept();
}

int TFormularioUsuario::FechaCaducidad(int Hoy, int Dias) { return SumarDias(Hoy, Dias); }

bool TFormularioUsuario::Execute(QWidget* Propietario) {
  TVentanaUsuario ventana(Propietario);
  if (Aplicacion) Aplicacion->PintarCampos(&ventana);
  ventana.HayUsuarios = HayUsuarios;
  ventana.HayAdministrador = HayAdministrador;
  ventana.UsuarioEntrada = UsuarioEntrada;
  ventana.Comprobar = Comprobar;
  if (!ventana.Comprobar && Aplicacion) {
    TAplicacion* a = Aplicacion;
    ventana.Comprobar = [a](int u, const QString& c) { return a->ComprobarClaveUsuario(u, c); };
  }
  if (PanelUsuarios) {
    ventana.GrupoUsuarios->hide();
    {
      const QSignalBlocker sin(ventana.CheckAdministrador);
      ventana.CheckAdministrador->setChecked(true);
    }
    ventana.setFixedSize(Ancho, AltoCorto);
  }
  ventana.NombreAdministrador.clear();
  ventana.ClaveAdministrador.clear();
  ventana.DiasCaducid = 0;
  if (LocalizarRegistro(45004, 1)) {
    ventana.NombreAdministrador = Valor(45004, "ADMINI").toString().trimmed();
    ventana.ClaveAdministrador = Valor(45004, "CLAADM").toString().trimmed();
    ventana.DiasCaducid = Valor(45004, "CAMCLA").toInt();
  }
  ventana.Loaded();
  ventana.OnShow = [&ventana, this](QObject*) {
    // Activation runs once the window is on screen, as the user sees it.
    QTimer::singleShot(0, &ventana, [&ventana, this] {
      if (PanelUsuarios)
        ventana.ContrasenaAdministrador->Foco();
      else
        EjecutarManejador([&ventana] { ventana.FormActivate(); });
    });
  };
  ventana.exec();
  Usuario = ventana.SalidaCorrecta ? ventana.CampoUsuario->Ve() : -1;
  return ventana.SalidaCorrecta;
}
