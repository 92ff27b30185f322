#include "shell/P00.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QScrollArea>
#include <QScopedValueRollback>
#include <QStyle>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <exception>

#include "accounting/BasesDatosEmpresa.h"
#include "accounting/ConversionesVersion.h"
#include "accounting/EstadoOpciones.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/ProcesosInicio.h"
#include "accounting/RegistrosEmpresa.h"
#include "app/ChequeoActualizacion.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/MenuAcceso.h"
#include "data/Condiciones.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/PantallasAbiertas.h"
#include "controls/Formulario.h"
#include "controls/LetraPrograma.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"
#include "shell/Botones.h"
#include "shell/DialogosVentana.h"
#include "shell/FormularioBD.h"
#include "shell/RibbonVZK.h"
#include "shell/Splash.h"
#include "controls/VentanaPantalla.h"

namespace {

// A screen's window holds the screen at its own size, the frame added, but
// never past the work area: a screen taller or wider than the area opens at
// the largest size that fits, inside it.
void ColocarVentanaPantalla(QMdiSubWindow* Ventana, QSize Propio, QSize Area) {
  if (!Ventana->widget() || Area.isEmpty()) return;
  const QSize marco = Ventana->size() - Ventana->widget()->size();
  QSize tamano = Propio.isValid() ? Propio + marco : Ventana->size();
  tamano = tamano.boundedTo(Area);
  if (tamano != Ventana->size()) Ventana->resize(tamano);
  const int x = std::clamp(Ventana->x(), 0, std::max(0, Area.width() - tamano.width()));
  const int y = std::clamp(Ventana->y(), 0, std::max(0, Area.height() - tamano.height()));
  if (QPoint(x, y) != Ventana->pos()) Ventana->move(x, y);
}

// The frame a window of the work area adds to what it holds: its title bar
// and borders, as the window's style gives them.
QSize MarcoVentanaPantalla() {
  class TMuestra final : public QWidget {
   public:
    QSize sizeHint() const override { return {400, 300}; }
  };
  // A window with no parent is drawn by the system, without a frame of
  // its own: the sample window has one, never shown.
  QWidget padre;
  auto* ventana = new QMdiSubWindow(&padre);
  auto* muestra = new TMuestra;
  ventana->setWidget(muestra);
  return ventana->sizeHint() - muestra->sizeHint();
}

// A screen larger than the work area, kept at its own size inside a scroll
// area that fills its window, so that the window fits the area and no
// control is cut: the view follows the field that takes the focus. The
// screen decides its window's closing, title, showing and hiding, as when
// it is the window's own widget; when it changes its size, the window
// follows, within the area.
class TDesplazamientoPantalla final : public QScrollArea {
 public:
  TDesplazamientoPantalla(TFormulario* Pantalla, QMdiArea* Area) : area(Area) {
    setObjectName(QStringLiteral("DesplazamientoPantalla"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setWidget(Pantalla);
    setWindowTitle(Pantalla->windowTitle());
    Pantalla->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Ahora) {
      if (Ahora && widget() && widget()->isAncestorOf(Ahora)) ensureWidgetVisible(Ahora);
    });
    // A screen freed on its own takes its window with it.
    liberada = connect(Pantalla, &QObject::destroyed, this, [this] {
      if (QWidget* ventana = parentWidget()) ventana->deleteLater();
    });
  }
  ~TDesplazamientoPantalla() override {
    disconnect(liberada);
    if (widget()) widget()->removeEventFilter(this);
  }

  // The window's size for the screen's: the screen and the scroll bars it
  // needs, the frame added, within the area.
  void Ajustar() {
    auto* ventana = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!ventana || !widget() || !area) return;
    const QSize vista = area->viewport()->size();
    const QSize marco = ventana->size() - size();
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize propio = widget()->size();
    if (propio.height() + marco.height() > vista.height()) propio.rwidth() += barra;
    if (propio.width() + marco.width() > vista.width()) propio.rheight() += barra;
    ColocarVentanaPantalla(ventana, propio, vista);
  }

 protected:
  void closeEvent(QCloseEvent* Evento) override {
    if (widget() && !widget()->close()) {
      Evento->ignore();
      return;
    }
    QScrollArea::closeEvent(Evento);
  }
  bool eventFilter(QObject* Objeto, QEvent* Evento) override {
    QWidget* ventana = parentWidget();
    if (Objeto == widget() && ventana) {
      switch (Evento->type()) {
        case QEvent::WindowTitleChange:
          setWindowTitle(widget()->windowTitle());
          ventana->setWindowTitle(widget()->windowTitle());
          break;
        case QEvent::HideToParent:
          ventana->hide();
          break;
        case QEvent::ShowToParent:
          ventana->show();
          break;
        case QEvent::Resize:
          if (ventana->isVisible()) Ajustar();
          break;
        default:
          break;
      }
    }
    return QScrollArea::eventFilter(Objeto, Evento);
  }

 private:
  QPointer<QMdiArea> area;
  QMetaObject::Connection liberada;
};

// Whether a screen of this size, in a window of the work area, is larger
// than the area.
bool MayorQueArea(QSize Pantalla, QSize Area) {
  const QSize entera = Pantalla + MarcoVentanaPantalla();
  return entera.height() > Area.height() || entera.width() > Area.width();
}

// A screen that fits the work area when it opens and later grows past it
// (it shows a panel, adds rows) moves, as it grows, into the scroll area it
// would have opened in: the window fits the area, the field being typed
// keeps the focus and the screen is not shown afresh (its opening steps do
// not run again).
class TVigiaTamanoPantalla final : public QObject {
 public:
  TVigiaTamanoPantalla(TFormulario* Pantalla, QMdiSubWindow* Ventana, QMdiArea* Area)
      : QObject(Ventana), pantalla(Pantalla), ventana(Ventana), area(Area) {
    Pantalla->installEventFilter(this);
  }
  ~TVigiaTamanoPantalla() override {
    if (pantalla) pantalla->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override {
    if (Objeto == pantalla && Evento->type() == QEvent::Resize) Revisar();
    return QObject::eventFilter(Objeto, Evento);
  }

 private:
  void Revisar() {
    if (!pantalla || !ventana || !area || ventana->widget() != pantalla) return;
    if (ventana->isMaximized() || ventana->isMinimized() || !ventana->isVisible()) return;
    if (!MayorQueArea(pantalla->size(), area->viewport()->size())) return;
    TFormulario* f = pantalla;
    pantalla->removeEventFilter(this);
    pantalla = nullptr;
    QPointer<QWidget> foco = QApplication::focusWidget();
    if (foco && !f->isAncestorOf(foco)) foco = nullptr;
    const QString titulo = f->windowTitle();
    // The window lets the screen go without hiding itself with it, and the
    // screen is moved without its opening steps.
    f->removeEventFilter(ventana);
    const QScopedValueRollback<TNotifyEvent> alMostrar(f->OnShow, TNotifyEvent());
    auto* desplazamiento = new TDesplazamientoPantalla(f, area);
    ventana->setWidget(desplazamiento);
    ventana->setWindowTitle(titulo);
    desplazamiento->show();
    f->show();
    if (QLayout* l = ventana->layout()) l->activate();
    desplazamiento->Ajustar();
    if (foco) {
      foco->setFocus();
      desplazamiento->ensureWidgetVisible(foco);
    }
    deleteLater();
  }

  QPointer<TFormulario> pantalla;
  QPointer<QMdiSubWindow> ventana;
  QPointer<QMdiArea> area;
};

QPointer<TF00> principal;

// The work space: the background picture stretched over the whole area.
class TAreaTrabajo final : public QMdiArea {
 public:
  using QMdiArea::QMdiArea;
  QPixmap ImagenFondo;

 protected:
  void paintEvent(QPaintEvent* Evento) override {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), palette().color(QPalette::Dark));
    if (!ImagenFondo.isNull()) p.drawPixmap(viewport()->rect(), ImagenFondo);
    Q_UNUSED(Evento);
  }
};

QColor ColorDe(TColor Color) {
  return QColor(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                static_cast<int>((Color >> 16) & 0xFF));
}

}  // namespace

TF00* F00() { return principal.data(); }

TF00::TF00(const TRegistroPantallas& Registro, QWidget* Parent)
    : QMainWindow(Parent), fabrica(Registro, DatosPrincipal()) {
  principal = this;
  setObjectName(QStringLiteral("F00"));
  setWindowTitle(QStringLiteral("Contabilidad General"));
  setFont(LetraPrograma());

  auto* trabajo = new TAreaTrabajo(this);
  trabajo->setObjectName(QStringLiteral("ImagenFondo"));
  area = trabajo;
  setCentralWidget(area);

  ribbon = new QToolBar(this);
  ribbon->setObjectName(QStringLiteral("Ribbon"));
  ribbon->setMovable(false);
  ribbon->setFixedHeight(115);
  addToolBar(Qt::TopToolBarArea, ribbon);
  ribbon->hide();
  botones1 = new QToolBar(this);
  botones1->setObjectName(QStringLiteral("Botones1"));
  botones1->setMovable(false);
  botones1->setFixedHeight(49);
  addToolBar(Qt::TopToolBarArea, botones1);
  botones1->hide();

  Aplicacion1 = new TAplicacion(this);
  Aplicacion1->setObjectName(QStringLiteral("Aplicacion1"));
  Aplicacion1->Aplicacion = QStringLiteral("DUVURO");
  Aplicacion1->Moneda = MoPesetas;
  Aplicacion1->SinBotonWeb = false;
  Aplicacion1->SinBotonAyuda = false;
  Aplicacion1->Manual = true;
  Aplicacion1->EstablecerVentanaPrincipal(this);
  // The ribbon lies in its bar; an entry whose screen is not registered
  // shows disabled.
  cinta = new TRibbonVZK(Aplicacion1, &listas, ribbon);
  cinta->Modelo.Entorno.PantallaDisponible = [&Registro](int Numero) { return Registro.Buscar(Numero) != nullptr; };
  ribbon->addWidget(cinta);
  barraBotones = new TBotones(Aplicacion1, botones1);
  botones1->addWidget(barraBotones);
  dialogos = std::make_unique<TDialogosVentana>(this);
  Aplicacion1->Dialogos = dialogos.get();
  // No screen opens before the company is open.
  Aplicacion1->OnCrear = nullptr;
  // Nothing of the previous company stays in the global records.
  Aplicacion1->OnCambioEmpresa = [] { ReiniciarRegistrosEmpresa(); };

  TAplicacion* aplicacion = Aplicacion1;
  Pasos.Inicializar = [aplicacion] { return aplicacion->Inicializar(); };
  Pasos.GestionarUsuarios = [aplicacion] { return aplicacion->GestionarUsuarios(); };
  Pasos.LeerBasesdeDatos = [aplicacion] { return aplicacion->LeerBasesdeDatos(); };
  Pasos.SalidaBasedeDatos = [aplicacion](const QString& BD) { return aplicacion->SalidaBasedeDatos(BD); };
  Pasos.CrearEmpresaRegistrada = [aplicacion] {
    return static_cast<int>(CrearEmpresaRegistrada(*aplicacion, aplicacion->BDatos));
  };
  Pasos.Abrir = [aplicacion](bool SoloAbrir) { return aplicacion->Abrir(SoloAbrir); };
  Pasos.CargarEmpresa = [] { return CargarRegistrosEmpresa(); };

  fabrica.Colocar = [this](TFormulario& Formulario) {
    // The size the screen gave itself: a screen laid out by a layout would
    // otherwise shrink to the layout's hint.
    const QSize propio = Formulario.testAttribute(Qt::WA_Resized) ? Formulario.size() : QSize();
    const QSize vista = area->viewport()->size();
    // A screen larger than the area scrolls inside its window.
    TDesplazamientoPantalla* desplazamiento = nullptr;
    if (propio.isValid() && !vista.isEmpty() && MayorQueArea(propio, vista))
      desplazamiento = new TDesplazamientoPantalla(&Formulario, area);
    QMdiSubWindow* sub = desplazamiento ? area->addSubWindow(desplazamiento) : area->addSubWindow(&Formulario);
    sub->setWindowTitle(Formulario.windowTitle());
    sub->setWindowIcon(windowIcon());
    Formulario.show();
    sub->show();
    if (desplazamiento) {
      desplazamiento->Ajustar();
    } else {
      ColocarVentanaPantalla(sub, propio, vista);
      new TVigiaTamanoPantalla(&Formulario, sub, area);
    }
    area->setActiveSubWindow(sub);
  };
  // The company screen, owned by the main window, for a hosted company
  // still to be created.
  CrearPantallaEmpresa = [this] { CrearFormulario(91, QStringLiteral("Mantenimiento de empresas"), 0); };
  // Windows that call back a screen find it among the open ones.
  EstablecerBuscadorPantallas([this](int Numero) { return Pantalla(Numero); });
  DialogoEmpresa = [this] { return PreguntarEmpresa(); };
  DialogoContrasena = [this](const QString& Contrasena, int Tipo) {
    return PreguntarContrasena(Contrasena, Tipo);
  };
}

TF00::~TF00() {
  if (Aplicacion1 && Aplicacion1->VentanaPrincipal == this) Aplicacion1->VentanaPrincipal = nullptr;
  if (Aplicacion1) Aplicacion1->Dialogos = nullptr;
  EstablecerBuscadorPantallas({});
}

TDatosPrincipal& TF00::Datos() const { return DatosPrincipal(); }

void TF00::TituloProducto(bool Deposito, bool Sociedades, QString& Titulo, QString& Codigo) {
  if (Deposito && Sociedades) {
    Titulo = QStringLiteral("Depósito de Cuentas/Impuesto de Sociedades");
    Codigo = QStringLiteral("DYS");
  } else if (Deposito) {
    Titulo = QStringLiteral("Depósito de Cuentas");
    Codigo = QStringLiteral("CUE");
  } else if (Sociedades) {
    Titulo = QStringLiteral("Impuesto de Sociedades");
    Codigo = QStringLiteral("SOD");
  } else {
    Titulo = QStringLiteral("Contabilidad General");
    Codigo.clear();
  }
}

void TF00::Terminar() {
  fin = true;
  QCoreApplication::exit(0);
}

bool TF00::FormCreate() {
  if (Pasos.Inicializar && Pasos.Inicializar()) {
    Terminar();
    return false;
  }
  QString titulo;
  TituloProducto(Aplicacion1->DepositoCuentas, Aplicacion1->ImpuestoSociedades, titulo, codigoImagen);
  setWindowTitle(titulo);

  ficheroFondo = Aplicacion1->FicheroImagen(codigoImagen);
  static_cast<TAreaTrabajo*>(area)->ImagenFondo = QPixmap(ficheroFondo);
  area->viewport()->update();

  const QString raiz = Aplicacion1->DiscoPrograma + Aplicacion1->RutaRaiz;
  const QString codigo = Aplicacion1->Aplicacion;
  Datos().Modelos = RutaPlataforma(raiz + QLatin1Char('\\') + codigo + QLatin1Char('\\') + codigo +
                                   QStringLiteral(".RAV"));
  Datos().Modelos2 =
      RutaPlataforma(raiz + QLatin1Char('\\') + codigo + QStringLiteral("\\DUVURO2.RAV"));
  Datos().ModelosPDF = RutaPlataforma(raiz + QStringLiteral("\\ZIDUDU\\ZIDUDU.RAV"));
  return true;
}

bool TF00::FormShow() {
  if (!Pasos.GestionarUsuarios || !Pasos.LeerBasesdeDatos) {
    CerrarSplash();
    return true;
  }
  if (Pasos.GestionarUsuarios()) {
    Terminar();
    return false;
  }
  const int empresas = Pasos.LeerBasesdeDatos();
  if (fin) return false;
  if (empresas == 1) {
    MostrarSplash();
    return IniciarAplicacion();
  }
  if (empresas < 1) {
    Terminar();
    return false;
  }
  return Aplicacion1Abrir(ElegirBaseDeDatos());
}

bool TF00::Aplicacion1Abrir(const QString& BD) {
  // The old company's menu is gone.
  menuBar()->clear();
  MostrarSplash();
  if (!Pasos.SalidaBasedeDatos || !Pasos.SalidaBasedeDatos(BD)) {
    CerrarSplash();
    Terminar();
    return false;
  }
  return IniciarAplicacion();
}

bool TF00::IniciarAplicacion() {
  abierta = false;
  Aplicacion1->OnCrear = nullptr;
  if (!Pasos.Abrir) {
    CerrarSplash();
    return true;
  }
  bool fallo = false;
  try {
    // A company created here is open already.
    const int creada = Pasos.CrearEmpresaRegistrada ? Pasos.CrearEmpresaRegistrada() : kNadaQueCrear;
    fallo = creada == kNoCreada || (creada == kNadaQueCrear && Pasos.Abrir(false));
    if (!fallo) {
      ProcesosVersiones();
      OtrosProcesos();
      Aplicacion1->OnCrear = [this](int Formulario, const QString& Nombre, int Ayuda) {
        CrearFormulario(Formulario, Nombre, Ayuda);
      };
      // The classic menu, unless the ribbon serves.
      if (!Aplicacion1->MenuoRibbon) PintarMenu();
      CerrarSplash();
    }
  } catch (const std::exception&) {
    fallo = true;
  } catch (...) {
    fallo = true;
  }
  if (fallo) {
    Aplicacion1->OnCrear = nullptr;
    CerrarSplash();
    if (!Aplicacion1->MensajeProceso.isEmpty()) {
      MensajeAviso(QStringLiteral("Error en proceso: ") + Aplicacion1->MensajeProceso);
      MensajeAviso(QStringLiteral("La Aplicación se cerrará"));
    }
    Terminar();
    return false;
  }
  abierta = true;
  return true;
}

// The conversions of the company's database, each in one transaction.
// Nothing to convert while no company database is open.
void TF00::ProcesosVersiones() {
  if (Aplicacion1->BDatos.isEmpty()) return;
  ::ProcesosVersiones(*Aplicacion1, Datos());
}

// The start-up processes of the opening: the company's parameters, the
// linked programs, the hand-over fields, the type-D password, the product
// menu, the listing logo, the design years, the update and legislation
// checks and last the menu options' states.
void TF00::OtrosProcesos() {
  TAplicacion& a = *Aplicacion1;
  a.MensajeProceso = QStringLiteral("Procedimiento Otros Procesos");
  // Parameters that cannot be read: the start-up goes on with what could be.
  const bool leidos = Pasos.CargarEmpresa ? Pasos.CargarEmpresa() : true;
  TDatosPrincipal& d = Datos();
  d.AbiertoAsientos = false;
  d.AbiertoExpedidas = false;
  d.AbiertoRecibidas = false;
  d.AbiertoEscaneos = false;
  d.CreacionNueva = false;
  if (!leidos && a.VersionRemota) {
    d.CreacionNueva = true;
    if (CrearPantallaEmpresa) CrearPantallaEmpresa();
    return;
  }
  TParametrosActual& p = ParametrosActual();
  // The family's linked programs, when the company names their database.
  if (!a.VersionRemota && p.TipoBdREC != 4 && !p.BDVZKREC.trimmed().isEmpty()) {
    d.TipoGestionGCO.clear();
    d.EnlaceObras = a.BuscarAplicacion(QStringLiteral("RAREVE"), p.DiscoVZKREC, p.BDVZKREC);
    d.EnlaceBrenqa = a.BuscarAplicacion(QStringLiteral("VZKBRQ"), p.DiscoVZKREC, p.BDVZKREC);
    a.BuscarAplicacion(QStringLiteral("ZIRODA"), p.DiscoVZKREC, p.BDVZKREC, d.TipoGestionGCO);
  }
  a.MensajeProceso = QStringLiteral("Leyendo Valores por Defecto de la Aplicación");
  d.CuentaPaso.clear();
  d.EjercicioPaso.clear();
  d.SeriePaso.clear();
  d.SubcuentaPaso.clear();
  d.NumeroPaso = 0;
  d.Modelo390Paso = 0;
  // The type-D entries' password withdraws that access only while the
  // company stays open.
  if (p.AccesoaB && !p.ContrasenaDoble.isEmpty() && !PedirContrasena(p.ContrasenaDoble, 1)) {
    MensajeAviso(QStringLiteral("El programa no tendrá acceso a la Contabilidad D"));
    p.AccesoaB = false;
  }
  const bool hayEmpresa = !a.BDatos.isEmpty();
  d.Actividades = hayEmpresa && LeerFilasFichero(49, QStringLiteral("COD"), 0, TCadenaFiltro()).size() > 1;
  const bool deposito = p.SoloDepSoc ? a.DepositoCuentasSoloDepSoc : a.DepositoCuentas;
  const bool sociedades = p.SoloDepSoc ? a.ImpuestoSociedadesSoloDepSoc : a.ImpuestoSociedades;
  const QString menuAbierto = a.OtroMenu;
  TipoProducto(deposito, sociedades, d.TipoInstalacion, a.OtroMenu);
  // The opening built the menus for the product menu it had; they are
  // built again for this company's product.
  if (a.OtroMenu != menuAbierto || !a.MenuAcceso) {
    a.NumeroNudos = 0;
    a.ConstruirMenuAcceso(a.OtroMenu, QString());
    a.ConstruirMenuUtilidades();
  }
  if (a.LogotipoListado) {
    const QString logo = FicheroLogotipo(a);
    if (!logo.isEmpty()) a.GraficoListado = logo;
  }
  if (hayEmpresa) LimpiarLibrosdel90();
  AnosDiseno(a.VersionPrograma, d);

  TDatosChequearActualizacion chequeo;
  InicializarChequeoActualizacion(chequeo);
  chequeo.Empresa = a.EmpPrograma + QLatin1Char('_') + QString::number(FechaHoy());
  if (a.EmpPrograma == QLatin1String("GORVANTI")) chequeo.Empresa += QLatin1Char('_') + a.Empresa;
  chequeo.Programa = 2;
  chequeo.Registros = ContarNifsEmpresas(8);
  chequeo.Mantenimiento = 99;
  if (ChequearActualizacion(chequeo)) {
    // A newer version is being installed.
    TerminarAplicacion();
    return;
  }
  if (chequeo.BDenWeb) {
    if (!a.VersionRemota && a.HayVZKComun) ArrancarSubidaWeb(a);
    a.SubiraWeb = true;
  }
  a.MensajeProceso = QStringLiteral("Leyendo parámetros de Internet");
  if (!a.VersionRemota) ComprobarLegislacion(a);
  DesactivarOpciones();
}

void TF00::DesactivarOpciones() {
  TAplicacion& a = *Aplicacion1;
  AplicarEstadoOpciones(a, CalcularEstadoOpciones(CondicionesActuales(a, Datos())));
  if (!a.MenuoRibbon) return;
  cinta->Modelo.NumeroBD = ContarEmpresasPrograma(8);
  ConstruirRibbon(a.OtroMenu);
}

bool TF00::AsignarFicheroFastReport(int Modelo, const QString& NombreReport) {
  const QString fichero = FicheroFastReport(*Aplicacion1, Modelo, NombreReport);
  if (!QFileInfo(fichero).isFile()) {
    MensajeAviso(QStringLiteral("No se puede cargar el fichero de impresión"),
                 QStringLiteral("Póngase en contacto con su proveedor"));
    return false;
  }
  ficheroReport = fichero;
  return true;
}

void TF00::AnadirOpciones(QMenu* Menu, const TElementoMenu& Elemento) {
  for (int i = 0; i < Elemento.Count(); ++i) {
    TElementoMenu* hijo = Elemento.Items(i);
    if (!hijo->Visible) continue;
    if (hijo->Count() > 0) {
      QMenu* sub = Menu->addMenu(hijo->Caption);
      sub->setEnabled(hijo->Enabled);
      AnadirOpciones(sub, *hijo);
    } else if (hijo->Caption == QLatin1String("-")) {
      Menu->addSeparator();
    } else {
      QAction* accion = Menu->addAction(hijo->Caption);
      accion->setEnabled(hijo->Enabled);
      accion->setData(hijo->Tag);
      if (!hijo->Hint.isEmpty()) accion->setStatusTip(hijo->Hint);
      // A disabled entry says why ("Opción no disponible") when pointed at.
      if (!hijo->Enabled && !hijo->Hint.isEmpty()) {
        accion->setToolTip(hijo->Hint);
        Menu->setToolTipsVisible(true);
      }
      connect(accion, &QAction::triggered, this, [this, hijo] { Elegir(hijo); });
    }
  }
}

void TF00::PintarMenu() { EstablecerMenu(Aplicacion1->MenuAcceso); }

void TF00::EstablecerMenu(TMenuAcceso* Menu) {
  menuBar()->clear();
  const TMenuAcceso* menu = Menu;
  if (!menu) return;
  for (int i = 0; i < menu->Raiz.Count(); ++i) {
    const TElementoMenu* arriba = menu->Raiz.Items(i);
    if (!arriba->Visible) continue;
    QMenu* desplegable = menuBar()->addMenu(arriba->Caption);
    desplegable->setEnabled(arriba->Enabled);
    AnadirOpciones(desplegable, *arriba);
  }
}

// An option of the menu: a screen (brought to the front when open, else
// created by the factory) or a command of the utilities menu.
// An error raised by what the option runs (a screen whose file cannot be
// opened) is shown here.
void TF00::Elegir(TElementoMenu* Elemento) {
  try {
    switch (Elemento->Click) {
      case TElementoMenu::ckMenu: Aplicacion1->ClickenMenu(Elemento); break;
      case TElementoMenu::ckVentanas: Aplicacion1->ClickenVentanas(Elemento->Tag); break;
      case TElementoMenu::ckNinguno: break;
    }
  } catch (const ErrorPrograma& Error) {
    MensajeAviso(Error.Mensaje());
  } catch (const std::exception& Error) {
    MensajeAviso(QString::fromLocal8Bit(Error.what()));
  }
}

TFormulario* TF00::Pantalla(int Numero) const { return fabrica.Abiertas().Buscar(Numero); }

void TF00::EstablecerTitulo(const QString& Titulo) { setWindowTitle(Titulo); }

QString TF00::Titulo() const { return windowTitle(); }

QList<int> TF00::VentanasAbiertas() const { return fabrica.Abiertas().Numeros(); }

void TF00::MostrarVentana(int Formulario) {
  TFormulario* f = Pantalla(Formulario);
  if (!f) return;
  for (QMdiSubWindow* sub : area->subWindowList())
    if (sub == VentanaDePantalla(f)) {
      const bool activa = area->activeSubWindow() == sub;
      sub->showNormal();
      area->setActiveSubWindow(sub);
      // A screen already in front gets no activation from the area; it is
      // given one, so that it reads what the caller hands over while the
      // caller's hand-over fields are set.
      if (activa) {
        QEvent activar(QEvent::WindowActivate);
        QCoreApplication::sendEvent(f, &activar);
      }
    }
}

void TF00::CerrarVentana(int Formulario) {
  TFormulario* f = Pantalla(Formulario);
  if (!f) return;
  for (QMdiSubWindow* sub : area->subWindowList())
    if (sub == VentanaDePantalla(f) && sub->close()) delete sub;
}

void TF00::CerrarVentanas() {
  for (QMdiSubWindow* sub : area->subWindowList())
    if (sub->close()) delete sub;
}

void TF00::ConstruirRibbon(const QString& Programa) {
  ribbon->hide();
  cinta->ConstruirRibbon(Programa);
  ribbon->show();
}

void TF00::AsignarBotones(const QString& Programa) {
  barraBotones->AsignarBotones(Programa);
  botones1->show();
}

void TF00::MostrarSplash() {
  if (!FSplash) return;
  FSplash->show();
  FSplash->raise();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  FSplash->repaint();
}

void TF00::CerrarSplash() {
  if (FSplash) FSplash->hide();
}

void TF00::EtiquetaSplash(int Numero, const QString& Texto) {
  if (!FSplash) return;
  if (auto* etiqueta = FSplash->findChild<QLabel*>(QStringLiteral("LabelProceso%1").arg(Numero))) {
    etiqueta->setText(Texto);
    etiqueta->repaint();
  }
}

void TF00::BarraSplash(int Posicion) {
  if (!FSplash) return;
  if (auto* barra = FSplash->findChild<QProgressBar*>(QStringLiteral("Barra"))) {
    barra->setValue(Posicion);
    barra->repaint();
  }
}

void TF00::RepintarImagenesSplash() {
  if (FSplash) FSplash->RepintarImagenes();
}

void TF00::ImagenSplash(const QString& Nombre) {
  if (FSplash) FSplash->MostrarImagen(Nombre);
}

QString TF00::ElegirBaseDeDatos() { return DialogoEmpresa ? DialogoEmpresa() : QString(); }

bool TF00::PedirContrasena(const QString& Contrasena, int Tipo) {
  return DialogoContrasena && DialogoContrasena(Contrasena, Tipo);
}

// The company selection window: the code chosen, empty when it was left.
QString TF00::PreguntarEmpresa() {
  TFormularioBD formulario(*Aplicacion1);
  formulario.Execute();
  return formulario.BDLeida;
}

// A plain password question, until the password window comes.
bool TF00::PreguntarContrasena(const QString& Contrasena, int Tipo) {
  const QString texto = Tipo == 0 ? QStringLiteral("La Base de Datos está protegida con contraseña")
                                  : QStringLiteral("Contraseña");
  bool aceptado = false;
  const QString leida = QInputDialog::getText(this, windowTitle(), texto, QLineEdit::Password,
                                              QString(), &aceptado);
  return aceptado && leida == Contrasena;
}

void TF00::CrearFormulario(int Formulario, const QString& Nombre, int Ayuda) {
  fabrica.CrearFormulario(Formulario, Nombre, Ayuda, this, Aplicacion1->VersionPrograma);
}

void TF00::EntrarFormulario(int Formulario) { MostrarVentana(Formulario); }

void TF00::AbrirEmpresa(const QString& BD) { Aplicacion1Abrir(BD); }

void TF00::InstalarCierre(std::function<void()> AlCerrar) { alCerrar = std::move(AlCerrar); }

void TF00::EstiloSugerencias(const QString& Fuente, int Tamano, bool Negrita, TColor Fondo, int) {
  QFont letra(Fuente, Tamano);
  letra.setBold(Negrita);
  QToolTip::setFont(letra);
  QPalette paleta = QToolTip::palette();
  paleta.setColor(QPalette::ToolTipBase, ColorDe(Fondo));
  QToolTip::setPalette(paleta);
}

// The ribbon's bar stays hidden until the ribbon is built.
void TF00::MostrarRibbon(bool Visible) { ribbon->setVisible(Visible && cinta->Construido()); }

// Likewise the quick-button bar until its buttons are assigned.
void TF00::MostrarBotones(bool Visible) { botones1->setVisible(Visible && barraBotones->Asignada()); }

// Ends the program once control is back in the message loop (or, during
// the start-up, before the loop starts).
void TF00::TerminarAplicacion() {
  fin = true;
  QTimer::singleShot(0, this, [this] { close(); });
}

void TF00::closeEvent(QCloseEvent* Evento) {
  // The screens close with the window; one that refuses (unsaved changes)
  // keeps the program open.
  CerrarVentanas();
  if (!VentanasAbiertas().isEmpty()) {
    fin = false;
    Evento->ignore();
    return;
  }
  // The exit record of the access log; an engine error is shown, the
  // window still closes.
  try {
    if (alCerrar) alCerrar();
  } catch (const ErrorPrograma& Error) {
    MensajeAviso(Error.Mensaje());
  } catch (const std::exception& Error) {
    MensajeAviso(QString::fromLocal8Bit(Error.what()));
  }
  QMainWindow::closeEvent(Evento);
}
