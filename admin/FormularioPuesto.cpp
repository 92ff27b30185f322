/*
 * Shows and saves the workstation's settings: company data, printers, listing options, colours,
 * logo and mail account. The window class only lays out the controls; the dialog class fills them,
 * answers their events and stores them. Execute takes the application object into a, connects the
 * handlers, runs FormActivate, which sets defaults before it reads the configuration lines, and
 * opens the window modally. Grabar stores the logo, the workstation keys, the mail copy and the
 * company entry in that order, and updates the application object as it goes. The colours, the
 * logo chosen and the previous password are held in the dialog between these steps.
 */
#include "admin/FormularioPuesto.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "admin/FormularioContrasena.h"
#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "app/EnvioCorreo.h"
#include "app/ProveedorCorreo.h"
#include "app/ValoresConfigurados.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "common/ProteccionDatos.h"
#include "common/TextoColor.h"
#include "controls/EjecutarManejador.h"
#include "controls/Entrada.h"
#include "data/ClaveEmpresa.h"
#include "data/Configuracion.h"
#include "platform/win/InformacionSistema.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"

namespace {

// Separates the fields inside a company entry. It is part of the stored format, so LeerEmpresa and
// GrabarEmpresa must split and join with the same character.
const QChar Sep(0x00FF);
// The one value for "yes", both as the text of a ticked check box and as the value of a stored
// switch.
const QString kAsterisco = QStringLiteral("*");
// The cut list serves both the combo boxes and the translation between names and numbers, so a
// position means the same printer in both.
constexpr int kMaxImpresoras = 50;
// The fields of a company registry entry ("BD" + code).
constexpr int kCamposEmpresa = 12;
// The dialog edits positions 0 to 6 of the entry. Position 7 is the first one it leaves alone,
// except that a new entry gets a starting value there.
constexpr int kCamposEditados = 7;
constexpr int kCampoMoneda = 7;

// The programs whose workstation dialog has no matrix printer.
bool SinMatricial(const QString& Programa) {
  return Programa == QLatin1String("VZKIMP") || Programa == QLatin1String("VZKEST") ||
         Programa == QLatin1String("DUVURO");
}

// Blanks around the number are ignored, and text that is no whole number gives 0: " 25 " gives 25,
// "abc" and an empty text give 0. The callers use 0 as "not set".
int EnteroDe(const QString& Texto) {
  bool ok = false;
  const int n = Texto.trimmed().toInt(&ok);
  return ok ? n : 0;
}

// The bar's single button: the diskette, function 1.
QStringList BotonesPuesto() {
  // The list has 36 places: four slots first, blanks up to index 19, the diskette's text at index
  // 20, blanks to the end. The padding keeps that text at its index, so the two loops must not
  // change places.
  QStringList l{QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")};
  while (l.size() < 20) l.append(QString());
  l.append(QStringLiteral("Diskette*Grabar configuración del puesto de trabajo"));
  while (l.size() < 36) l.append(QString());
  return l;
}

// A check box, reached with Tab and ticked with the space bar.
TEntrada* CampoCasilla(TFormulario* f, QWidget* padre, const QString& nombre, const QString& titulo, int x, int y,
                       int espacio) {
  return new TEntrada(f, padre,
                      {.Name = nombre, .Left = x, .Top = y, .TipoEntrada = TeCheck, .Titulo = titulo,
                       .TituloEsp = espacio, .StopenCheck = true});
}

TEntrada* CampoTexto(TFormulario* f, QWidget* padre, const QString& nombre, const QString& titulo, int x, int y,
                     int espacio, int ancho, int longitud, bool mayusculas = false) {
  // The integers are, in order, left, top, title space, box width and greatest text length. Upper
  // case is off unless asked for, which the mail fields rely on to keep an address or a password
  // as typed.
  return new TEntrada(f, padre,
                      {.Name = nombre, .Left = x, .Top = y, .Tipo = Texto, .LongitudEdit = longitud,
                       .Mayusculas = mayusculas, .Titulo = titulo, .TituloEsp = espacio, .EdicionWidth = ancho});
}

// An option list; its value is the position of the item chosen, from 1.
TEntrada* CampoLista(TFormulario* f, QWidget* padre, const QString& nombre, const QString& titulo, int x, int y,
                     int espacio, int ancho, const QStringList& opciones, bool TituloArriba = false) {
  // Holds a number, not the item's text, and 0 stands for no choice. The printer lists pass a
  // title space of 0 because their long titles go above the box.
  return new TEntrada(f, padre,
                      {.Name = nombre, .Left = x, .Top = y, .TipoEntrada = TeOpciones, .Tipo = Entero,
                       .Titulo = titulo, .TituloPos = TituloArriba ? TTituloPos::Arriba : TTituloPos::Izquierda,
                       .TituloEsp = espacio, .ComboWidth = ancho, .Items = opciones});
}

// The label and the button both belong to padre and are freed with it. The button has no colour of
// its own yet; PintarColor gives it one.
QToolButton* BotonColor(QWidget* padre, const QString& nombre, const QString& titulo, int y) {
  auto* etiqueta = new QLabel(titulo, padre);
  etiqueta->setGeometry(10, y + 3, 150, 18);
  auto* b = new QToolButton(padre);
  b->setObjectName(nombre);
  b->setGeometry(170, y, 60, 22);
  b->setFocusPolicy(Qt::StrongFocus);
  b->setAutoFillBackground(true);
  return b;
}

// The comparison is exact, so any text other than the asterisk counts as not ticked.
bool Marcada(const TEntrada* e) { return e->Text() == kAsterisco; }
void Marcar(TEntrada* e, bool Si) { e->setText(Si ? kAsterisco : QString()); }

}  // namespace

// ---- The window ----

TVentanaPuesto::TVentanaPuesto(QWidget* Parent) : TFormulario(Parent) {
  setObjectName(QStringLiteral("VentanaPuesto"));
  setWindowTitle(QStringLiteral("Configuración del puesto de trabajo"));
  setKeyPreview(true);

  Barra1 = new TBarra(this, this,
                      {.Name = QStringLiteral("Barra1"), .Botones = BotonesPuesto(), .Construir = true});
  Barra1->setGeometry(0, 0, 900, 40);

  // Left column: the company, the printers, the switches.
  GrupoInstalacion = new QGroupBox(QStringLiteral("Datos instalación"), this);
  GrupoInstalacion->setObjectName(QStringLiteral("GrupoInstalacion"));
  GrupoInstalacion->setGeometry(8, 46, 436, 258);
  Empresa = CampoTexto(this, GrupoInstalacion, QStringLiteral("Empresa"), QStringLiteral("Empresa"), 10, 20, 80, 330, 40,
                  true);
  Direccion = CampoTexto(this, GrupoInstalacion, QStringLiteral("Direccion"), QStringLiteral("Dirección"), 10, 46, 80, 330,
                    40, true);
  Postal = new TEntrada(this, GrupoInstalacion,
                        {.Name = QStringLiteral("Postal"), .Left = 10, .Top = 72, .Ceros = true, .Tipo = Entero,
                         .LongitudEdit = 5, .Titulo = QStringLiteral("C. Postal"), .TituloEsp = 80, .EdicionWidth = 60});
  Poblacion = CampoTexto(this, GrupoInstalacion, QStringLiteral("Poblacion"), QStringLiteral("Población"), 10, 98, 80, 250,
                    30, true);
  Provincia = CampoTexto(this, GrupoInstalacion, QStringLiteral("Provincia"), QStringLiteral("Provincia"), 10, 124, 80,
                    200, 25, true);
  NIF = CampoTexto(this, GrupoInstalacion, QStringLiteral("NIF"), QStringLiteral("N.I.F."), 10, 150, 80, 120, 14, true);
  // The stored form holds letters and digits only.
  Contrasena = new TEntrada(
      this, GrupoInstalacion,
      {.Name = QStringLiteral("Contrasena"), .Left = 10, .Top = 176,
       .Caracteres = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
       .Tipo = TEntradaTipo::Contrasena, .LongitudEdit = 6, .Mayusculas = true,
       .Titulo = QStringLiteral("Contraseña"), .TituloEsp = 80, .EdicionWidth = 70});
  OpenOffice = CampoCasilla(this, GrupoInstalacion, QStringLiteral("OpenOffice"), QStringLiteral("Open Office"), 10, 204,
                       80);
  Uploader = CampoCasilla(this, GrupoInstalacion, QStringLiteral("Uploader"), QStringLiteral("Uploader"), 10, 230, 80);

  GrupoImpresora = new QGroupBox(QStringLiteral("Impresora"), this);
  GrupoImpresora->setObjectName(QStringLiteral("GrupoImpresora"));
  GrupoImpresora->setGeometry(8, 308, 436, 150);
  ImpGrafica = CampoLista(this, GrupoImpresora, QStringLiteral("ImpGrafica"),
                          QStringLiteral("Impresora Grafica (para formularios, certificados, etc.)"), 10, 20, 0, 410,
                          {}, true);
  ImpListados = CampoLista(this, GrupoImpresora, QStringLiteral("ImpListados"),
                           QStringLiteral("Impresora de Listados (para informes de la aplicación)"), 10, 64, 0, 410,
                           {}, true);
  ImpMatricial = CampoLista(this, GrupoImpresora, QStringLiteral("ImpMatricial"),
                            QStringLiteral("Impresora Matricial"), 10, 108, 0, 410, {}, true);

  GrupoOtros = new QGroupBox(QStringLiteral("Otros parámetros"), this);
  GrupoOtros->setObjectName(QStringLiteral("GrupoOtros"));
  GrupoOtros->setGeometry(8, 462, 436, 96);
  MenuClasico = CampoCasilla(this, GrupoOtros, QStringLiteral("MenuClasico"), QStringLiteral("Utilizar Menú Clásico"), 10,
                        20, 200);
  NoActualizar = CampoCasilla(this, GrupoOtros, QStringLiteral("NoActualizar"),
                         QStringLiteral("No chequear actualizaciones"), 10, 44, 200);
  Favoritos = CampoCasilla(this, GrupoOtros, QStringLiteral("Favoritos"), QStringLiteral("Fijar pestaña favoritos"), 10,
                      68, 200);

  // Right column: colours, listings, mail.
  GrupoPersonalizacion = new QGroupBox(QStringLiteral("Personalización"), this);
  GrupoPersonalizacion->setObjectName(QStringLiteral("GrupoPersonalizacion"));
  GrupoPersonalizacion->setGeometry(452, 46, 440, 116);
  FormatoColor = CampoCasilla(this, GrupoPersonalizacion, QStringLiteral("FormatoColor"),
                         QStringLiteral("Utilizar formato color"), 10, 18, 160);
  BotonColorEntrada =
      BotonColor(GrupoPersonalizacion, QStringLiteral("BotonColorEntrada"), QStringLiteral("Campos Entrada"), 40);
  BotonColorGridActivo = BotonColor(GrupoPersonalizacion, QStringLiteral("BotonColorGridActivo"),
                                    QStringLiteral("Tabla columna activa"), 64);
  BotonColorGridNoActivo = BotonColor(GrupoPersonalizacion, QStringLiteral("BotonColorGridNoActivo"),
                                      QStringLiteral("Tabla columna no activa"), 88);

  GrupoInformes = new QGroupBox(QStringLiteral("Opciones de informes"), this);
  GrupoInformes->setObjectName(QStringLiteral("GrupoInformes"));
  GrupoInformes->setGeometry(452, 166, 440, 200);
  // The order is part of the stored format: label i matches digit i of OPCIONESLISTADOS and entry
  // i - 1 of the flags in GrabarPuesto. A new order here would give saved digits another meaning.
  const char* listados[6] = {"Visualizar fecha",  "Visualizar hora",    "Visualizar logotipo",
                             "Sombrear cabeceras", "Visualizar usuario", "Efecto papel pijama"};
  // The array is used from index 1. The boxes stand 24 apart, from 18 for the first to 18 + 24 * 5
  // = 138 for the sixth.
  for (int i = 1; i <= 6; ++i)
    OpcionListado[i] = CampoCasilla(this, GrupoInformes, QStringLiteral("OpcionListado%1").arg(i),
                               QString::fromUtf8(listados[i - 1]), 10, 18 + 24 * (i - 1), 150);
  Margen = new TEntrada(this, GrupoInformes,
                        {.Name = QStringLiteral("Margen"), .Left = 10, .Top = 164, .Tipo = Numero, .LongitudEdit = 4,
                         .Titulo = QStringLiteral("Cm. margen"), .TituloEsp = 80, .EdicionWidth = 50});
  MarcoLogo = new QGroupBox(QStringLiteral("Logotipo (222 x 127)"), GrupoInformes);
  MarcoLogo->setObjectName(QStringLiteral("MarcoLogo"));
  MarcoLogo->setGeometry(200, 14, 234, 150);
  // A tool button rather than a label, so that the picture can be clicked and reached with the
  // keyboard. Its icon size equals the button's own size, 222 by 127.
  ImagenLogo = new QToolButton(MarcoLogo);
  ImagenLogo->setObjectName(QStringLiteral("ImagenLogo"));
  ImagenLogo->setGeometry(6, 18, 222, 127);
  ImagenLogo->setIconSize(QSize(222, 127));
  ImagenLogo->setAutoRaise(true);
  ImagenLogo->setFocusPolicy(Qt::StrongFocus);
  Borrargrfico1 = new QAction(QStringLiteral("Borrar gráfico"), ImagenLogo);
  Borrargrfico1->setObjectName(QStringLiteral("Borrargrfico1"));
  // The pop-up menu (the key of the context menu too).
  ImagenLogo->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu lives only for this call. The action belongs to the logo button, so it survives the
  // menu and keeps the connection made in Execute.
  connect(ImagenLogo, &QToolButton::customContextMenuRequested, this, [this](const QPoint& Punto) {
    QMenu menu(ImagenLogo);
    menu.addAction(Borrargrfico1);
    menu.exec(ImagenLogo->mapToGlobal(Punto));
  });
  PDFReader = CampoCasilla(this, GrupoInformes, QStringLiteral("PDFReader"), QStringLiteral("Abrir PDF externo"), 200, 170,
                      120);

  GrupoCorreo = new QGroupBox(QStringLiteral("Parámetros e-mail"), this);
  GrupoCorreo->setObjectName(QStringLiteral("GrupoCorreo"));
  GrupoCorreo->setGeometry(452, 370, 440, 180);
  constexpr int espacio = 190;
  // The position chosen is what is stored, and position 6, the custom server, is tested by number
  // in ServidorCorreoSalidaconCambio. Inserting or moving a name would change the meaning of
  // values already saved.
  ServidorCorreo = CampoLista(this, GrupoCorreo, QStringLiteral("ServidorCorreo"), QStringLiteral("Servidor de correo"),
                              10, 20, espacio, 140,
                              {QStringLiteral("Hotmail"), QStringLiteral("Gmail"), QStringLiteral("Yahoo España"),
                               QStringLiteral("Yahoo Internacional"), QStringLiteral("Terra"),
                               QStringLiteral("Personalizado")});
  OrigenSMTP = CampoTexto(this, GrupoCorreo, QStringLiteral("OrigenSMTP"),
                          QStringLiteral("Dirección de correo origen"), 10, 48, espacio, 230, 60);
  PasswordSMTP = CampoTexto(this, GrupoCorreo, QStringLiteral("PasswordSMTP"), QStringLiteral("Contraseña"), 10, 74,
                            espacio, 150, 40);
  CopiaCorreo = CampoCasilla(this, GrupoCorreo, QStringLiteral("CopiaCorreo"), QStringLiteral("Correo con copia"), 10,
                             100, espacio);
  CopiaEmail = CampoTexto(this, GrupoCorreo, QStringLiteral("CopiaEmail"),
                          QStringLiteral("Dirección de correo de la copia"), 10, 122, espacio, 230, 60);
  CopiaAsunto = CampoTexto(this, GrupoCorreo, QStringLiteral("CopiaAsunto"), QStringLiteral("Prefijo asunto copia"),
                           10, 148, espacio, 150, 40);
  BotonNominas = new QPushButton(QStringLiteral("   Prueba"), GrupoCorreo);
  BotonNominas->setObjectName(QStringLiteral("BotonNominas"));
  BotonNominas->setToolTip(QStringLiteral("Enviar correo electrónico de prueba"));
  BotonNominas->setGeometry(346, 18, 84, 26);
  // In a Qt dialog, Enter can press an auto-default button; here that would save the settings and
  // start a test mail.
  BotonNominas->setAutoDefault(false);
  // Placed under the last mail field and clear of it. It ends at 172 + 110 = 282, so it fits only
  // when MostrarPersonalizado makes the group 290 high.
  PanelPersonalizado = new QWidget(GrupoCorreo);
  PanelPersonalizado->setObjectName(QStringLiteral("PanelPersonalizado"));
  PanelPersonalizado->setGeometry(0, 172, 440, 110);
  ServidorSMTP = CampoTexto(this, PanelPersonalizado, QStringLiteral("ServidorSMTP"), QStringLiteral("Servidor"), 10,
                            4, espacio, 230, 60);
  UsuarioSMTP = CampoTexto(this, PanelPersonalizado, QStringLiteral("UsuarioSMTP"), QStringLiteral("Usuario"), 10, 30,
                           espacio, 230, 60);
  PuertoSMTP = new TEntrada(this, PanelPersonalizado,
                            {.Name = QStringLiteral("PuertoSMTP"), .Left = 10, .Top = 56, .Tipo = Entero,
                             .LongitudEdit = 5, .Titulo = QStringLiteral("Puerto"), .TituloEsp = espacio,
                             .EdicionWidth = 60});
  SeguroSSL = CampoCasilla(this, PanelPersonalizado, QStringLiteral("SeguroSSL"),
                           QStringLiteral("Conexión Segura (SSL)"), 10, 82, espacio);
  Autentificada = CampoCasilla(this, PanelPersonalizado, QStringLiteral("Autentificada"),
                               QStringLiteral("Cuenta autentificada"), 240, 82, 140);
  // Starts closed. This call also gives the window its size, which the constructor sets nowhere
  // else.
  MostrarPersonalizado(false);
}

void TVentanaPuesto::Loaded() {
  TFormulario::Loaded();
  // The mail password is masked and keeps the case typed.
  PasswordSMTP->Edicion->setEchoMode(QLineEdit::Password);
}

void TVentanaPuesto::MostrarPersonalizado(bool Mostrar) {
  // The group and the window must change together. With the group at top 370, the window is 370 +
  // 180 + 8 = 558 high when the panel is hidden and 370 + 290 + 8 = 668 when it is shown; the size
  // is fixed, so the user cannot alter it.
  PanelPersonalizado->setVisible(Mostrar);
  const int alto = Mostrar ? 290 : 180;
  GrupoCorreo->resize(GrupoCorreo->width(), alto);
  setFixedSize(900, GrupoCorreo->y() + alto + 8);
}

// ---- The dialog ----

TFormularioPuesto::TFormularioPuesto() {
  // The default way to ask for the current password, held in a member so that another function can
  // take its place. ContrasenaSalidaconCambio calls it and takes true as permission to change.
  PedirContrasena = [](const QString& Contrasena, int Tipo) {
    TFormularioContrasena f;
    f.Contrasena = Contrasena;
    f.Tipo = Tipo;
    f.Execute(QApplication::activeWindow());
    return f.Valido;
  };
}

QStringList TFormularioPuesto::ClavesPuesto(const QString& Programa) {
  // GrabarPuesto removes these keys before it writes. A key written there but absent here would
  // keep its old line when its value goes back to the default. Two keys carry the program's name,
  // so each program has its own setting; the others have one name for all programs.
  return {QStringLiteral("IGRAFICA"),
          QStringLiteral("ILISTADOS"),
          QStringLiteral("IMATRICIAL"),
          QStringLiteral("SERVIDORCORREO"),
          QStringLiteral("SERVIDORSMTP"),
          QStringLiteral("PUERTOSMTP"),
          QStringLiteral("USUARIOSMTP"),
          QStringLiteral("ORIGENSMTP"),
          QStringLiteral("PASSWORDSMTP"),
          QStringLiteral("AUTENTIFICACIONSMTP"),
          QStringLiteral("ENCRIPTACIONSSL"),
          QStringLiteral("OPCIONESLISTADOS"),
          QStringLiteral("MARGEN"),
          QStringLiteral("FORMATOCOLOR"),
          QStringLiteral("COLORENTRADA"),
          QStringLiteral("COLORGRIDACTIVO"),
          QStringLiteral("COLORGRIDNOACTIVO"),
          QStringLiteral("OPENOFFICE"),
          QStringLiteral("UPLOADER"),
          QStringLiteral("NOACTUALIZAR") + Programa,
          QStringLiteral("FAVORITOS") + Programa,
          QStringLiteral("PDFREADER"),
          // Obsolete: removed at every save, never written.
          QStringLiteral("FONDOMONOCROMO"),
          QStringLiteral("IPDF")};
}

QString TFormularioPuesto::PrefijoCopia(const TAplicacion& a) {
  // User -1 stands for no user number. For program "DUVURO" the prefix is "DUVURO_" in that case
  // and "DUVURO_3_" for user 3, so each user has a separate mail copy.
  if (a.NumeroUsuario == -1) return a.Aplicacion + QLatin1Char('_');
  return a.Aplicacion + QLatin1Char('_') + QString::number(a.NumeroUsuario) + QLatin1Char('_');
}

QString TFormularioPuesto::FicheroLocal(const QString& Nombre) const {
  // Reading, replacing and deleting the logo all build the path here, so they meet the same files.
  return RutaPlataforma(a->DiscoLocal + a->RutaRaizLocal + QStringLiteral("\\") + Nombre);
}

QString TFormularioPuesto::NombreImpresora(int Numero) const {
  // The inverse of NumeroImpresora. Numbers run from 1, so 1 gives the first name; 0 or a number
  // past the list gives an empty name, which GrabarPuesto does not store.
  return Numero >= 1 && Numero <= Impresoras.size() ? Impresoras.at(Numero - 1) : QString();
}

int TFormularioPuesto::NumeroImpresora(const QString& Nombre) const {
  // An empty name and a name not in the list both give 0, which shows as no choice. With the list
  // "A", "B", the name "B" is found at index 1 and gives 2.
  if (Nombre.isEmpty()) return 0;
  const qsizetype i = Impresoras.indexOf(Nombre);
  return i < 0 ? 0 : static_cast<int>(i) + 1;
}

void TFormularioPuesto::PintarColor(QToolButton* Boton, TColor Color) {
  const QColor c(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                 static_cast<int>((Color >> 16) & 0xFF));
  QPalette p = Boton->palette();
  p.setColor(QPalette::Button, c);
  Boton->setPalette(p);
  Boton->setStyleSheet(QStringLiteral("background-color: %1;").arg(c.name()));
}

void TFormularioPuesto::Execute(QWidget* Propietario) {
  // The other methods use this pointer without testing it, so nothing that reads or saves may run
  // before this line. Without an application object the dialog does not open.
  a = ObtenerAplicacion();
  if (!a) return;
  TVentanaPuesto ventana(Propietario);
  TVentanaPuesto& v = ventana;

  // 1. The printer list: the first 50 printers of the workstation.
  Impresoras = a->InformacionSistema ? a->InformacionSistema->Impresoras() : QStringList();
  if (Impresoras.size() > kMaxImpresoras) Impresoras = Impresoras.mid(0, kMaxImpresoras);
  // The items go in before FormActivate, because the stored names become positions in this same
  // list.
  for (TEntrada* e : {v.ImpGrafica, v.ImpListados, v.ImpMatricial}) e->setItems(Impresoras);

  // 2. What this installation shows.
  if (SinMatricial(a->Aplicacion)) v.ImpMatricial->hide();
  // Hiding a field does not drop its setting: hidden check boxes and printers are still filled by
  // FormActivate and written back by GrabarPuesto. The company group differs, since GrabarEmpresa
  // does nothing when VersionRemota is set.
  if (a->VersionRemota) v.GrupoInstalacion->hide();
  v.OpenOffice->hide();
  if (!a->SubiraWeb) v.Uploader->hide();
  if (!EsVersion2015()) v.OpcionListado[6]->hide();

  // The fields' steps.
  v.ServidorCorreo->OnSalidaconCambio = [this, &v](QObject*) { ServidorCorreoSalidaconCambio(v); };
  v.Margen->OnSalidaconCambio = [this, &v](QObject*) { MargenSalidaconCambio(v); };
  v.ImpGrafica->OnSalidaconCambio = [this, &v](QObject*) { ImpGraficaSalidaconCambio(v); };
  v.Contrasena->OnSalidaconCambio = [this, &v](QObject*) { ContrasenaSalidaconCambio(v); };
  // The order fixes the index into colores: 0 for entry fields, 1 for the active grid column, 2
  // for the others. FormActivate, LeerPuesto and GrabarPuesto count in the same way.
  QToolButton* botones[3] = {v.BotonColorEntrada, v.BotonColorGridActivo, v.BotonColorGridNoActivo};
  for (int i = 0; i < 3; ++i)
    QObject::connect(botones[i], &QToolButton::clicked, &v,
                     [this, &v, i] { EjecutarManejador([this, &v, i] { BotonColorClick(v, i); }); });
  // The lambdas hold a reference to the local window. With the window as the context object, Qt
  // drops these connections when it is destroyed, so none can run on a window that is gone.
  QObject::connect(v.ImagenLogo, &QToolButton::clicked, &v,
                   [this, &v] { EjecutarManejador([this, &v] { ImagenLogoClick(v); }); });
  QObject::connect(v.Borrargrfico1, &QAction::triggered, &v,
                   [this, &v] { EjecutarManejador([this, &v] { Borrargrfico1Click(v); }); });
  QObject::connect(v.BotonNominas, &QPushButton::clicked, &v,
                   [this, &v] { EjecutarManejador([this, &v] { BotonNominasClick(v); }); });
  // Not wrapped like the clicks above, because Grabar wraps its own steps.
  v.Barra1->OnFuncion = [this, &v](QObject*, int Funcion) { Barra1Funcion(v, Funcion); };

  // 3. Colours, the fields filled, shown modally.
  a->PintarCampos(&v);
  // The constructor leaves this call to Execute, so that it comes after the lists, the handlers
  // and the colours are in place.
  v.Loaded();
  // When filling the fields fails, the window is not shown, so half-loaded values cannot be saved
  // over the stored ones.
  if (!EjecutarManejador([this, &v] { FormActivate(v); })) return;
  v.exec();
}

// ---- Filling the fields ----

void TFormularioPuesto::FormActivate(TVentanaPuesto& v) {
  // 1. Everything empty; the colours at their defaults.
  for (TComponente* c : v.Components()) {
    // The window's components include more than entries, hence the cast. The flag is raised only
    // around the emptying and lowered at once, so that the loading below runs with it off.
    if (auto* e = dynamic_cast<TEntrada*>(c)) {
      e->NoChequearCambios = true;
      e->setText(QString());
      e->NoChequearCambios = false;
    }
  }
  // A colour has a stored line only when it differs from its default, so the defaults must stand
  // before LeerPuesto reads the file.
  colores[0] = kColorEntrada;
  colores[1] = kColorGridActivo;
  colores[2] = kColorGridNoActivo;
  logoElegido.clear();

  // 2. The mail copy of this program and user.
  const QString prefijo = PrefijoCopia(*a);
  // For COPIACORREO the presence of the line ticks the box, whatever its value; the other two
  // lines supply their text.
  for (const QString& linea : LeerFicheroConfiguracionActual(QStringLiteral("INSTALL"), QString(), QString())) {
    const QString clave = ClaveLinea(linea);
    if (clave == prefijo + QStringLiteral("COPIACORREO"))
      Marcar(v.CopiaCorreo, true);
    else if (clave == prefijo + QStringLiteral("COPIAEMAIL"))
      v.CopiaEmail->setText(ValorLinea(linea));
    else if (clave == prefijo + QStringLiteral("COPIAASUNTO"))
      v.CopiaAsunto->setText(ValorLinea(linea));
  }

  // 3 to 6. The workstation file and the logo.
  LeerPuesto(v);

  // 7. The company entry.
  LeerEmpresa(v);

  // 8. The menu style, the custom mail fields, the first field.
  QString noRibbon;
  LeerConfiguracionActual(a->Aplicacion, QStringLiteral("NORIBBON"), noRibbon);
  // Unlike the switches in LeerPuesto, this one is ticked by its value: only an asterisk counts.
  Marcar(v.MenuClasico, noRibbon == kAsterisco);
  // Called directly so that the custom server panel agrees with the provider just loaded. It has
  // to follow LeerPuesto, which sets that provider.
  ServidorCorreoSalidaconCambio(v);
  // The company group is hidden in hosted mode, so the focus then goes to the first printer list
  // instead.
  if (!a->VersionRemota)
    v.Empresa->Foco();
  else
    v.ImpGrafica->Foco();
}

void TFormularioPuesto::LeerPuesto(TVentanaPuesto& v) {
  // The value used when the file has no line for the options: six digits 8, all switched off.
  QString opciones = QStringLiteral("888888");
  QString grafica, listados, matricial;
  // These two keys depend on the program and are built once, before the loop compares them with
  // each line.
  const QString noActualizar = QStringLiteral("NOACTUALIZAR") + a->Aplicacion;
  const QString favoritos = QStringLiteral("FAVORITOS") + a->Aplicacion;
  for (const QString& linea : LeerFicheroConfiguracionActual(QStringLiteral("CONFIG"), QString(), QString())) {
    const QString clave = ClaveLinea(linea);
    const QString valor = ValorLinea(linea);
    // Keys of two kinds are read here. Switches are ticked by the mere presence of their line, as
    // GrabarPuesto writes none for an empty box; the others use the value. Printer names and
    // options are held back until the loop ends. If a value key came twice, the later line would
    // win.
    if (clave == QLatin1String("IGRAFICA")) grafica = valor;
    else if (clave == QLatin1String("ILISTADOS")) listados = valor;
    else if (clave == QLatin1String("IMATRICIAL")) matricial = valor;
    else if (clave == QLatin1String("SERVIDORCORREO")) v.ServidorCorreo->setVe(EnteroDe(valor));
    else if (clave == QLatin1String("SERVIDORSMTP")) v.ServidorSMTP->setText(valor);
    else if (clave == QLatin1String("PUERTOSMTP")) v.PuertoSMTP->setVe(EnteroDe(valor));
    else if (clave == QLatin1String("USUARIOSMTP")) v.UsuarioSMTP->setText(valor);
    else if (clave == QLatin1String("ORIGENSMTP")) v.OrigenSMTP->setText(valor);
    // Stored protected; a value stored before in clear is shown as it is.
    else if (clave == QLatin1String("PASSWORDSMTP")) v.PasswordSMTP->setText(DesprotegerDato(valor, cpUsuario));
    else if (clave == QLatin1String("AUTENTIFICACIONSMTP")) Marcar(v.Autentificada, true);
    else if (clave == QLatin1String("ENCRIPTACIONSSL")) Marcar(v.SeguroSSL, true);
    else if (clave == QLatin1String("OPCIONESLISTADOS")) opciones = valor;
    else if (clave == QLatin1String("MARGEN")) v.Margen->setV(EnteroDe(valor) / 100.0);
    else if (clave == QLatin1String("FORMATOCOLOR")) Marcar(v.FormatoColor, true);
    else if (clave == QLatin1String("COLORENTRADA")) TextoAColor(valor, colores[0]);
    else if (clave == QLatin1String("COLORGRIDACTIVO")) TextoAColor(valor, colores[1]);
    else if (clave == QLatin1String("COLORGRIDNOACTIVO")) TextoAColor(valor, colores[2]);
    else if (clave == QLatin1String("OPENOFFICE")) Marcar(v.OpenOffice, true);
    else if (clave == QLatin1String("UPLOADER")) Marcar(v.Uploader, true);
    else if (clave == noActualizar) Marcar(v.NoActualizar, true);
    else if (clave == favoritos) Marcar(v.Favoritos, true);
    else if (clave == QLatin1String("PDFREADER")) Marcar(v.PDFReader, true);
  }
  // 4. Printer names to their numbers among the first 50.
  v.ImpGrafica->setVe(NumeroImpresora(grafica));
  v.ImpListados->setVe(NumeroImpresora(listados));
  v.ImpMatricial->setVe(NumeroImpresora(matricial));
  // 5. The colour boxes and the listing checks.
  PintarColor(v.BotonColorEntrada, colores[0]);
  PintarColor(v.BotonColorGridActivo, colores[1]);
  PintarColor(v.BotonColorGridNoActivo, colores[2]);
  // Digit 9 means on, anything else off: "989888" ticks options 1 and 3. Past the end of a short
  // value mid gives an empty text, so the remaining boxes stay empty.
  for (int i = 1; i <= 6; ++i) Marcar(v.OpcionListado[i], opciones.mid(i - 1, 1) == QLatin1String("9"));
  // 6. The logo: the JPG wins.
  const QString jpg = FicheroLocal(QStringLiteral("LOGO.JPG"));
  const QString bmp = FicheroLocal(QStringLiteral("LOGO.BMP"));
  // The same preference as in GrabarLogo, so the picture seen here is the one the listings use.
  // With neither file the button gets an empty icon.
  const QString logo = QFileInfo::exists(jpg) ? jpg : QFileInfo::exists(bmp) ? bmp : QString();
  v.ImagenLogo->setIcon(logo.isEmpty() ? QIcon() : QIcon(QPixmap(logo)));
}

void TFormularioPuesto::LeerEmpresa(TVentanaPuesto& v) {
  QString entrada;
  if (!a->BDatos.isEmpty()) LeerConfiguracionActual(a->Aplicacion, QStringLiteral("BD") + a->BDatos, entrada);
  // An empty or short entry needs no special case: value gives an empty text for a position that
  // does not exist. With no company open, every field therefore ends up empty.
  const QStringList campos = entrada.split(Sep);
  v.Empresa->setText(campos.value(0));
  v.Direccion->setText(campos.value(1));
  v.Postal->setVe(EnteroDe(campos.value(2)));
  v.Poblacion->setText(campos.value(3));
  v.Provincia->setText(campos.value(4));
  v.NIF->setText(campos.value(5));
  // Kept in decoded form as the reference for ContrasenaSalidaconCambio, which compares it with
  // the text typed and gives it back when the change is refused.
  ClaveAnterior = DecodificarClave(campos.value(6));
  v.Contrasena->setText(ClaveAnterior);
}

// ---- Field steps ----

void TFormularioPuesto::ServidorCorreoSalidaconCambio(TVentanaPuesto& v) {
  // 6 is the position of "Personalizado" in the provider list; the other providers, and no choice
  // at all, hide the panel.
  v.MostrarPersonalizado(v.ServidorCorreo->Ve() == 6);
}

void TFormularioPuesto::MargenSalidaconCambio(TVentanaPuesto& v) {
  // 1.5 itself is accepted. A value such as 1.6 is reported and set to 0, not cut to the maximum,
  // and the focus returns to the field.
  if (v.Margen->V() <= 1.5) return;
  MensajeAviso(QStringLiteral("El valor máximo a asignar para el margen de los informes es de 1,5 cm."));
  v.Margen->setV(0);
  v.Margen->Foco();
}

void TFormularioPuesto::ImpGraficaSalidaconCambio(TVentanaPuesto& v) {
  // Proposes the graphic printer for listings only while none is chosen there; a choice already
  // made is kept.
  if (v.ImpListados->Ve() == 0) v.ImpListados->setVe(v.ImpGrafica->Ve());
}

void TFormularioPuesto::ContrasenaSalidaconCambio(TVentanaPuesto& v) {
  // A company without a password takes the new one without question.
  if (ClaveAnterior.isEmpty() || v.Contrasena->Text() == ClaveAnterior) return;
  // Without a function to ask with, or when it answers false, the previous password goes back into
  // the field, so a refused change cannot reach Grabar.
  if (!PedirContrasena || !PedirContrasena(ClaveAnterior, 2)) v.Contrasena->setText(ClaveAnterior);
}

void TFormularioPuesto::BotonColorClick(TVentanaPuesto& v, int Cual) {
  // Works on a copy, so that cancelling leaves the stored colour as it was.
  TColor color = colores[Cual];
  bool elegido = false;
  if (DialogoColor) {
    elegido = DialogoColor(color);
  } else {
    const QColor inicial(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                         static_cast<int>((color >> 16) & 0xFF));
    // Qt returns an invalid colour when the user cancels. A TColor keeps red in its lowest byte,
    // then green, then blue, so red 255, green 128, blue 0 becomes 0x0080FF.
    const QColor c = QColorDialog::getColor(inicial, &v);
    elegido = c.isValid();
    if (elegido)
      color = static_cast<TColor>(c.red()) | (static_cast<TColor>(c.green()) << 8) |
              (static_cast<TColor>(c.blue()) << 16);
  }
  if (!elegido) return;
  // Changed in the dialog only; the configuration and the application object follow when the
  // settings are saved.
  colores[Cual] = color;
  QToolButton* botones[3] = {v.BotonColorEntrada, v.BotonColorGridActivo, v.BotonColorGridNoActivo};
  PintarColor(botones[Cual], color);
}

void TFormularioPuesto::ImagenLogoClick(TVentanaPuesto& v) {
  const QString fichero =
      DialogoLogo ? DialogoLogo()
                  : QFileDialog::getOpenFileName(&v, QString(), QString(),
                                                 QStringLiteral("Archivos de imágenes (*.BMP *.JPG *.bmp *.jpg)"));
  if (fichero.isEmpty()) return;
  const QPixmap imagen(fichero);
  // A file that Qt cannot read as a picture is reported and leaves the earlier choice and the
  // image shown untouched.
  if (imagen.isNull()) {
    MensajeAviso(QStringLiteral("No se puede leer el fichero ") + fichero);
    return;
  }
  // Copied only when saving.
  logoElegido = fichero;
  v.ImagenLogo->setIcon(QIcon(imagen));
}

void TFormularioPuesto::Borrargrfico1Click(TVentanaPuesto& v) {
  // Unlike choosing a picture, this acts on the disk at once and does not wait for the save. The
  // pending choice is cleared as well, otherwise the next save would copy it in again.
  v.ImagenLogo->setIcon(QIcon());
  logoElegido.clear();
  QFile::remove(FicheroLocal(QStringLiteral("LOGO.JPG")));
  QFile::remove(FicheroLocal(QStringLiteral("LOGO.BMP")));
}

void TFormularioPuesto::Barra1Funcion(TVentanaPuesto& v, int Funcion) {
  if (Funcion == 1) Grabar(v);
}

// ---- Saving ----

bool TFormularioPuesto::Grabar(TVentanaPuesto& v) {
  // Leaving the field can run its exit step, and the window might be gone afterwards. The guarded
  // pointer becomes null in that case, and v must no longer be used.
  QPointer<TVentanaPuesto> vivo(&v);
  // 1. The field being typed is left, so that what it holds is taken.
  v.SelectNext();
  if (!vivo) return false;
  bool hecho = false;
  EjecutarManejador([&] {
    // The logo goes first: if it cannot be copied, the exception leaves this block before any
    // configuration line is touched. A password that cannot be protected then stops the rest.
    GrabarLogo(v);
    if (!GrabarPuesto(v)) return;
    GrabarCopia(v);
    GrabarEmpresa(v);
    // 10. The menu style, read at the next start.
    BorrarConfiguracionActual(a->Aplicacion, QStringLiteral("@NORIBBON"));
    // The line was removed just above, so an empty box leaves none and FormActivate reads the
    // option as off.
    if (Marcada(v.MenuClasico)) GrabarConfiguracionActual(a->Aplicacion, QStringLiteral("NORIBBON"), kAsterisco);
    // Reached only when every step has run, so an exception or an early return leaves the result
    // false.
    hecho = true;
  });
  return hecho;
}

void TFormularioPuesto::GrabarLogo(TVentanaPuesto& v) {
  const QString jpg = FicheroLocal(QStringLiteral("LOGO.JPG"));
  const QString bmp = FicheroLocal(QStringLiteral("LOGO.BMP"));
  // 2. The picture chosen replaces both files.
  if (!logoElegido.isEmpty()) {
    // Only LOGO.JPG and LOGO.BMP are ever looked for, so the extension is put in capitals and
    // "JPEG" shortened: "photo.jpeg" is stored as LOGO.JPG.
    QString extension = QFileInfo(logoElegido).suffix().toUpper();
    if (extension == QLatin1String("JPEG")) extension = QStringLiteral("JPG");
    const QString destino = FicheroLocal(QStringLiteral("LOGO.") + extension);
    // When the file chosen is already the stored logo, removing the old files would delete the
    // source before it could be copied.
    if (QFileInfo(logoElegido).absoluteFilePath() != QFileInfo(destino).absoluteFilePath()) {
      // Both must go: QFile::copy does not overwrite an existing file, and an old JPG left beside
      // a new BMP would still be preferred.
      QFile::remove(jpg);
      QFile::remove(bmp);
      if (!QFile::copy(logoElegido, destino))
        throw ErrorFichero(QStringLiteral("No se puede grabar el fichero ") + destino);
    }
    // Cleared only after success. When the copy throws, the choice remains and the next save tries
    // it again.
    logoElegido.clear();
  }
  // 3. The listings' picture.
  a->GraficoListado.clear();
  // The path stays empty unless option 3, the logo, is ticked and one of the files exists.
  if (Marcada(v.OpcionListado[3])) {
    if (QFileInfo::exists(jpg))
      a->GraficoListado = jpg;
    else if (QFileInfo::exists(bmp))
      a->GraficoListado = bmp;
  }
}

bool TFormularioPuesto::GrabarPuesto(TVentanaPuesto& v) {
  const QString programa = a->Aplicacion;
  const QString password = v.PasswordSMTP->Text();
  // Protected before anything is removed: a password that cannot be
  // protected leaves the settings as they were.
  QString protegida;
  try {
    protegida = ProtegerDato(password, cpUsuario);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return false;
  }

  // 4. Every managed key out, so that a value back at its default leaves
  // no line.
  for (const QString& clave : ClavesPuesto(programa))
    BorrarConfiguracionActual(QStringLiteral("CONFIG"), QLatin1Char('@') + clave);

  // 5. The listing options.
  QString opciones;
  // The same order as the labels in the window's constructor; flags[i - 1] belongs to option i.
  bool* flags[6] = {&a->FechaListado,   &a->HoraListado,    &a->LogotipoListado,
                    &a->SombraListado,  &a->UsuarioListado, &a->EfectoPijama};
  for (int i = 1; i <= 6; ++i) {
    const bool on = Marcada(v.OpcionListado[i]);
    // Always one digit per option, so the text has six digits: with only the date and the logo
    // ticked it is "989888".
    opciones += on ? QLatin1Char('9') : QLatin1Char('8');
    *flags[i - 1] = on;
  }
  a->OpcionesListados = opciones;

  // 6. The keys set.
  const int margen = qRound(v.Margen->V() * 100);
  // Two lists in step: the value at an index belongs to the key at the same index. They should be
  // filled only through poner, which adds to both or to neither.
  QStringList claves, valores;
  auto poner = [&](const QString& clave, const QString& valor) {
    if (valor.isEmpty()) return;
    claves << clave;
    valores << valor;
  };
  auto casilla = [&](const QString& clave, const TEntrada* e) { poner(clave, Marcada(e) ? kAsterisco : QString()); };
  poner(QStringLiteral("IGRAFICA"), NombreImpresora(v.ImpGrafica->Ve()));
  poner(QStringLiteral("ILISTADOS"), NombreImpresora(v.ImpListados->Ve()));
  poner(QStringLiteral("IMATRICIAL"), NombreImpresora(v.ImpMatricial->Ve()));
  // Both numbers are used twice, for the stored lines and for the application object below. A 0
  // means not set and writes no line.
  const int proveedor = v.ServidorCorreo->Ve();
  const int puerto = v.PuertoSMTP->Ve();
  poner(QStringLiteral("SERVIDORCORREO"), proveedor != 0 ? QString::number(proveedor) : QString());
  poner(QStringLiteral("SERVIDORSMTP"), v.ServidorSMTP->Text());
  poner(QStringLiteral("PUERTOSMTP"), puerto != 0 ? QString::number(puerto) : QString());
  poner(QStringLiteral("USUARIOSMTP"), v.UsuarioSMTP->Text());
  poner(QStringLiteral("ORIGENSMTP"), v.OrigenSMTP->Text());
  poner(QStringLiteral("PASSWORDSMTP"), protegida);
  casilla(QStringLiteral("AUTENTIFICACIONSMTP"), v.Autentificada);
  casilla(QStringLiteral("ENCRIPTACIONSSL"), v.SeguroSSL);
  casilla(QStringLiteral("FORMATOCOLOR"), v.FormatoColor);
  const char* clavesColor[3] = {"COLORENTRADA", "COLORGRIDACTIVO", "COLORGRIDNOACTIVO"};
  // A colour equal to its default is not stored, so its line, removed above, stays out and
  // FormActivate's default applies.
  const TColor defecto[3] = {kColorEntrada, kColorGridActivo, kColorGridNoActivo};
  for (int i = 0; i < 3; ++i)
    if (colores[i] != defecto[i]) poner(QLatin1String(clavesColor[i]), ColorATexto(colores[i]));
  casilla(QStringLiteral("OPENOFFICE"), v.OpenOffice);
  casilla(QStringLiteral("UPLOADER"), v.Uploader);
  casilla(QStringLiteral("NOACTUALIZAR") + programa, v.NoActualizar);
  casilla(QStringLiteral("PDFREADER"), v.PDFReader);
  casilla(QStringLiteral("FAVORITOS") + programa, v.Favoritos);
  // Never empty, so this line is written at every save, even with all options off.
  poner(QStringLiteral("OPCIONESLISTADOS"), opciones);
  // Stored in hundredths of a centimetre: 1.25 gives 125, which LeerPuesto divides by 100.0 to get
  // 1.25 again. The application object takes the same number divided by 10 as integers, here 12.
  poner(QStringLiteral("MARGEN"), margen != 0 ? QString::number(margen) : QString());
  GrabarClavesConfiguracionActual(QStringLiteral("CONFIG"), claves, valores, false);

  // 7. Applied at once.
  a->TipoCorreoSMTP = proveedor;
  a->ServidorSMTP = v.ServidorSMTP->Text();
  // Port 25, the usual one for SMTP, is put in only for the running program; the configuration
  // keeps no line and the field shows nothing set.
  a->PuertoSMTP = puerto == 0 ? 25 : puerto;
  a->UsuarioSMTP = v.UsuarioSMTP->Text();
  a->OrigenSMTP = v.OrigenSMTP->Text();
  // The mail routine unprotects it for each sending.
  a->PasswordSMTP = protegida;
  a->AutentificadaSMTP = Marcada(v.Autentificada);
  a->SeguroSSLSMTP = Marcada(v.SeguroSSL);
  // Comes after the typed mail values are in place. Run earlier, whatever it sets in the
  // application object could be overwritten by the assignments above.
  AplicarProveedorCorreo(*a, LeerValoresConfigurados(a->DiscoPrograma, a->RutaRaiz));
  a->FormatoAntiguo = Marcada(v.FormatoColor);
  // The colours chosen are stored in either case but reach the running program only while the
  // colour format is ticked.
  if (a->FormatoAntiguo) {
    a->ColorEntrada = colores[0];
    a->ColorGridActivo = colores[1];
    a->ColorGridNoActivo = colores[2];
  }
  a->OpenOffice = Marcada(v.OpenOffice);
  a->NoActualizar = Marcada(v.NoActualizar);
  a->PDFReader = Marcada(v.PDFReader);
  // Millimetres, the fraction dropped.
  a->MargenInformes = margen / 10;
  return true;
}

void TFormularioPuesto::GrabarCopia(TVentanaPuesto& v) {
  // 8. The mail copy of this program and user.
  const QString prefijo = PrefijoCopia(*a);
  // Built with the same prefix as in FormActivate, so that the lines written here are the ones
  // read there.
  const QString claves[3] = {prefijo + QStringLiteral("COPIACORREO"), prefijo + QStringLiteral("COPIAEMAIL"),
                             prefijo + QStringLiteral("COPIAASUNTO")};
  // Removed whether or not the box is ticked, so clearing it leaves no trace of the copy in the
  // configuration.
  for (const QString& clave : claves) BorrarConfiguracionActual(QStringLiteral("INSTALL"), QLatin1Char('@') + clave);
  const bool copia = Marcada(v.CopiaCorreo);
  if (copia)
    GrabarClavesConfiguracionActual(QStringLiteral("INSTALL"), {claves[0], claves[1], claves[2]},
                                    {kAsterisco, v.CopiaEmail->Text(), v.CopiaAsunto->Text()}, false);
  a->CopiaEmail = v.CopiaEmail->Text();
  a->CopiaAsunto = v.CopiaAsunto->Text();
  // The running program sends copies only when there is an address too; a ticked box alone is
  // stored but does not switch them on here.
  a->CopiaCorreo = copia && !a->CopiaEmail.isEmpty();
}

void TFormularioPuesto::GrabarEmpresa(TVentanaPuesto& v) {
  // 9. Only while the group is shown (not in hosted mode) and a company is
  // open.
  if (a->VersionRemota || a->BDatos.isEmpty()) return;
  const QString clave = QStringLiteral("BD") + a->BDatos;
  QString entrada;
  LeerConfiguracionActual(a->Aplicacion, clave, entrada);
  // An entry that is missing or empty counts as new and starts with no fields. An existing one is
  // split with its empty parts kept, so each field stays at its position and those the dialog does
  // not edit survive the save.
  const bool nueva = entrada.isEmpty();
  QStringList campos = nueva ? QStringList() : entrada.split(Sep);
  while (campos.size() < kCamposEmpresa) campos.append(QString());
  if (nueva) campos[kCampoMoneda] = QStringLiteral("0");
  const int postal = v.Postal->Ve();
  // A separator typed into a field would shift the fields kept after it.
  auto limpio = [](QString t) { return t.remove(Sep); };
  // The order is that of positions 0 to 6, as LeerEmpresa reads them. The postcode is padded to
  // five digits, so 8001 is stored as "08001", and 0 is stored as an empty text.
  const QString editados[kCamposEditados] = {
      limpio(v.Empresa->Text()),
      limpio(v.Direccion->Text()),
      postal != 0 ? QStringLiteral("%1").arg(postal, 5, 10, QLatin1Char('0')) : QString(),
      limpio(v.Poblacion->Text()),
      limpio(v.Provincia->Text()),
      limpio(v.NIF->Text()),
      CodificarClave(v.Contrasena->Text())};
  for (int i = 0; i < kCamposEditados; ++i) campos[i] = editados[i];
  // The whole entry is written as one value, with the fields after position 6 put back as they
  // were read.
  GrabarClavesConfiguracionActual(a->Aplicacion, {clave}, {campos.join(Sep)}, false);
  a->Empresa = editados[0];
  a->Direccion = editados[1];
  // The running program keeps the postcode and the town in one text, such as "08001 BARCELONA";
  // without a postcode it is the town alone, with no leading blank.
  a->Poblacion = postal == 0 ? editados[3] : editados[2] + QLatin1Char(' ') + editados[3];
  a->Provincia = editados[4];
  a->Cif = editados[5];
  a->Contrasena = v.Contrasena->Text();
  // The window stays open after saving, so a further change of password must be checked against
  // the one just stored.
  ClaveAnterior = a->Contrasena;
}

// ---- The test mail ----

void TFormularioPuesto::BotonNominasClick(TVentanaPuesto& v) {
  // Saves first, so that the test uses the values now in the fields, which GrabarPuesto puts into
  // the application object. If saving fails, the mail dialog does not open.
  if (!Grabar(v)) return;
  TDatosDialogoCorreo datos;
  datos.Asunto = QStringLiteral("Mensaje de prueba");
  // The mail routines report their own failures.
  DialogoEnviarCorreo(datos);
}
