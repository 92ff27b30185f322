#include "recordbar/Barra.h"
#include "controls/EjecutarManejador.h"

#include <QApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QTabWidget>
#include <QToolButton>

#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "controls/Alinear.h"
#include "controls/Entrada.h"
#include "controls/Iconos.h"
#include "controls/Memoria.h"
#include "controls/Teclas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConjuntoDatos.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"

namespace {
constexpr int kAnchoBoton = 35;
constexpr int kAltoBoton = 30;
constexpr int kGrosorBarra = 39;
constexpr int kBotonAyuda = 100;

bool Entre(int v, int a, int b) { return v >= a && v <= b; }

// A key of a bar's key set and what it does there.
struct TTeclaBarra {
  int Tecla;
  int Codigo = 0;
  TEfectoTecla::TAccion Accion = TEfectoTecla::Ninguna;
  int Desplazamiento = 0;
  bool CampoAtras = false;
  bool Descartar = false;
};

// The keys both bars, the edit bar and the look-up bar, read alike.
// Escape with DesactivarEscape gives code 27 instead.
const TTeclaBarra kTeclasComunes[] = {
    {VK::Escape, 0, TEfectoTecla::CerrarPantalla},
    {VK::Left, 41},
    {VK::Right, 42},
    {VK::Insert, 45, TEfectoTecla::Ninguna, 0, false, true},
};

// The edit bar's other keys; F1 to F11 give their button's number.
const TTeclaBarra kTeclasEdicion[] = {
    {VK::Return, 13, TEfectoTecla::SiguienteControl},
    {VK::Shift, 0, TEfectoTecla::Ninguna, 0, true},
    {VK::Control, 17},
    {VK::Prior, 31},
    {VK::Next, 34},
    {VK::End, 35},
    {VK::Home, 33},
    {VK::Up, 43},
    {VK::Down, 44},
    {VK::Delete},
    {VK::F12, 12, TEfectoTecla::TeclaF12},
};

// The look-up bar's other keys; digits and letters give their own code,
// the keypad's digits those of the digits.
const TTeclaBarra kTeclasConsulta[] = {
    {VK::Return, 0, TEfectoTecla::ElegirFila},
    {VK::Space, 32},
    {VK::Prior, 0, TEfectoTecla::MoverRegistros, -10},
    {VK::Next, 0, TEfectoTecla::MoverRegistros, 10},
    {VK::End, 0, TEfectoTecla::UltimoRegistro},
    {VK::Home, 0, TEfectoTecla::PrimerRegistro},
    {VK::Up, 0, TEfectoTecla::MoverRegistros, -1},
    {VK::Down, 0, TEfectoTecla::MoverRegistros, 1},
    {VK::Decimal, 46},
    {VK::OemPeriod, 46},
    {VK::Oem3, 209},
    {VK::F1 + 2, 0, TEfectoTecla::BuscarSiguiente},
    {VK::F12, 123},
};

template <std::size_t N>
const TTeclaBarra* TeclaEnTabla(const TTeclaBarra (&Tabla)[N], int Tecla) {
  for (const TTeclaBarra& t : Tabla)
    if (t.Tecla == Tecla) return &t;
  return nullptr;
}

void AplicarTecla(const TTeclaBarra& t, bool DesactivarEscape, TEfectoTecla& e) {
  e.Codigo = t.Codigo;
  e.Accion = t.Accion;
  e.Desplazamiento = t.Desplazamiento;
  e.CampoAtras = t.CampoAtras;
  e.Descartar = t.Descartar;
  if (t.Tecla == VK::Escape && DesactivarEscape) {
    e.Codigo = 27;
    e.Accion = TEfectoTecla::Ninguna;
  }
}
}  // namespace

// ---- Keys ----

TEfectoTecla EfectoTecla(quint16 Key, TShiftState Shift, bool BarraConsulta, bool DesactivarEscape,
                         const std::function<bool(int)>& BotonActivo) {
  TEfectoTecla e;
  const int k = Key;
  e.Modificacion = k == VK::Back || k == VK::Space || k == VK::Delete || Entre(k, 48, 111) || Entre(k, 124, 255);
  if (k > 255) {
    e.Modificacion = false;
    return e;
  }
  // Alt+F4 closes the window: it stays with the window manager.
  if (k == VK::F4 && (Shift & ssAlt)) return e;

  const TTeclaBarra* tecla = TeclaEnTabla(kTeclasComunes, k);
  if (!tecla) tecla = BarraConsulta ? TeclaEnTabla(kTeclasConsulta, k) : TeclaEnTabla(kTeclasEdicion, k);
  if (tecla) {
    e.Manejada = true;
    AplicarTecla(*tecla, DesactivarEscape, e);
  } else if (!BarraConsulta && Entre(k, VK::F1, VK::F1 + 10)) {
    e.Manejada = true;
    const int n = k - VK::F1 + 1;
    if (BotonActivo && BotonActivo(n)) e.Codigo = (Shift & ssShift) ? 100 + n : n;
  } else if (BarraConsulta && (Entre(k, '0', '9') || Entre(k, 'A', 'Z'))) {
    e.Manejada = true;
    e.Codigo = k;
  } else if (BarraConsulta && Entre(k, VK::Numpad0, VK::Numpad0 + 9)) {
    e.Manejada = true;
    e.Codigo = '0' + (k - VK::Numpad0);
  }
  return e;
}

// ---- Construction ----

TBarra::TBarra(TFormulario* Owner, QWidget* Parent, const PropiedadesBarra& Propiedades)
    : QFrame(Parent ? Parent : Owner), TComponente(Owner, this) {
  for (int i = 1; i <= 6; ++i) {
    const auto n = static_cast<std::size_t>(i);
    FDetalles[n] = new TClientDataSet(this);
    FFuentesDetalle[n] = new TDataSource(this);
    FFuentesDetalle[n]->setDataSet(FDetalles[n]);
  }
  setFrameShape(QFrame::Box);
  setFrameShadow(QFrame::Plain);
  setLineWidth(1);
  resize(width() > 0 ? width() : 600, kGrosorBarra);

  auto crear = [this](int tag, int left) {
    auto* b = new QToolButton(this);
    b->setGeometry(left, 5, kAnchoBoton, kAltoBoton);
    b->setAutoRaise(true);
    b->setIconSize(QSize(24, 24));
    b->setEnabled(false);
    b->setCursor(Qt::ArrowCursor);
    b->setFocusPolicy(Qt::NoFocus);
    b->setProperty("Tag", tag);
    connect(b, &QToolButton::clicked, this, [this, b] { EjecutarManejador([this, b] { ClickenIcono(b); }); });
    return b;
  };
  for (int i = 1; i <= 16; ++i) FIconos[static_cast<std::size_t>(i)] = crear(i, kAnchoBoton * (i - 1));
  IconoAyuda = crear(kBotonAyuda, 500);

  FTipoBarra = TbMaestro;
  FCambiarPosicion = false;
  EstablecerAlign(this, alTop);
  EnConstruccion = false;

  // F4 and F10 of the screen reach its last live bar.
  RegistrarBarraTeclado(this);
  Aplicar(Propiedades);
}

TBarra::~TBarra() {
  RetirarBarraTeclado(this);
  if (TFormulario* f = Owner(); f && f->OnKeyDown && Name().compare(QLatin1String("Barra1"), Qt::CaseInsensitive) == 0) {
    f->OnKeyDown = nullptr;
    f->setKeyPreview(false);
  }
}

void TBarra::Aplicar(const PropiedadesBarra& P) {
  if (!P.Name.isEmpty()) {
    setName(P.Name);
    // A bar named "Barra" and a number carries that number.
    bool ok = false;
    const int n = P.Name.mid(5).toInt(&ok);
    if (P.Name.startsWith(QLatin1String("Barra"), Qt::CaseInsensitive) && ok) setTag(n);
  }
  setFichero(P.Fichero);
  setAplicacion(P.Aplicacion);
  if (!P.Botones.isEmpty()) setBotones(P.Botones);
  setTipoBarra(P.TipoBarra);
  int n = 0;
  for (TBarra* b : {P.BarraRelacionada1, P.BarraRelacionada2, P.BarraRelacionada3, P.BarraRelacionada4,
                    P.BarraRelacionada5, P.BarraRelacionada6})
    setBarraRelacionada(++n, b);
  setFicheroPrincipal(P.FicheroPrincipal);
  setGrid(P.Grid);
  n = 0;
  for (TControlDatos* c : {P.CampoClavePrimera, P.CampoClaveSegunda, P.CampoClaveTercera, P.CampoClaveCuarta,
                           P.CampoClaveQuinta, P.CampoClaveSexta})
    setCampoClave(++n, c);
  // Unset, CampoFoco stays the last typed key.
  if (P.CampoFoco) setCampoFoco(P.CampoFoco);
  setUltimo(P.Ultimo);
  setCuaderno(P.Cuaderno);
  setPagina(P.Pagina);
  setPanelPrincipal(P.PanelPrincipal);
  setDesactivarEscape(P.DesactivarEscape);
  setNoBorrarMaestro(P.NoBorrarMaestro);
  setCambiarPosicion(P.CambiarPosicion);
  setNoFiltrar(P.NoFiltrar);
  setVisualizarTodos(P.VisualizarTodos);
  setListado1(P.Listado1);
  setConstruir(P.Construir);
  setNoInicializar(P.NoInicializar);
  NoPantalla = P.NoPantalla;
  NoImpresora = P.NoImpresora;
  NoPDF = P.NoPDF;
  NoExcel = P.NoExcel;
  NoEMail = P.NoEMail;
  NoGrabarDetalle = P.NoGrabarDetalle;
  NoDejarOrdenarGrid = P.NoDejarOrdenarGrid;
}

void TBarra::Loaded() { ConectarTeclado(); }

TAplicacion* TBarra::Aplicacion() const { return FAplicacion ? FAplicacion : ObtenerAplicacion(); }

void TBarra::setBotones(const QStringList& Valor) {
  FBotones = Valor;
  setConstruir(true);
}

void TBarra::setConstruir(bool Valor) {
  FConstruir = Valor;
  if (!FBotones.isEmpty()) ConstruirBarradeBotones();
}

void TBarra::setTipoBarra(TiposdeBarra Valor) {
  if (Valor != FTipoBarra) {
    FTipoBarra = Valor;
    Orientar();
  }
  if (!EnConstruccion) ConectarTeclado();
}

void TBarra::setCambiarPosicion(bool Valor) {
  if (Valor == FCambiarPosicion) return;
  FCambiarPosicion = Valor;
  Orientar();
}

QSize TBarra::minimumSizeHint() const {
  // The far edge of the last button drawn (enabled or showing a picture).
  int extremo = 0;
  const bool horizontal = FTipoBarra == TbMaestro || FCambiarPosicion;
  for (int i = 1; i <= 16; ++i) {
    const QToolButton* b = FIconos[static_cast<std::size_t>(i)];
    if (!b || b->isHidden() || (!b->isEnabled() && b->icon().isNull())) continue;
    const QRect g = b->geometry();
    extremo = std::max(extremo, horizontal ? g.right() + 1 : g.bottom() + 1);
  }
  return horizontal ? QSize(extremo, kGrosorBarra) : QSize(kGrosorBarra, extremo);
}

QSize TBarra::sizeHint() const { return minimumSizeHint(); }

void TBarra::Orientar() {
  const bool detalle = FTipoBarra != TbMaestro;
  if (!detalle && FCambiarPosicion) return;
  const bool horizontal = !detalle || FCambiarPosicion;
  if (horizontal) {
    resize(width(), kGrosorBarra);
    EstablecerAlign(this, alTop);
  } else {
    resize(kGrosorBarra, height());
    EstablecerAlign(this, alLeft);
  }
  const int arriba = detalle ? 0 : 5;
  for (int i = 1; i <= 16; ++i) {
    QToolButton* b = FIconos[static_cast<std::size_t>(i)];
    if (horizontal)
      b->move(kAnchoBoton * (i - 1), arriba);
    else
      b->move(0, kAnchoBoton * (i - 1));
  }
  updateGeometry();
}

void TBarra::ConectarTeclado() {
  TFormulario* f = Owner();
  if (!f || FTipoBarra != TbMaestro || Name().compare(QLatin1String("Barra1"), Qt::CaseInsensitive) != 0) return;
  f->setKeyPreview(true);
  QPointer<TBarra> barra(this);
  f->OnKeyDown = [barra](QObject* Sender, quint16& Key, TShiftState Shift) {
    if (barra) barra->SetOnTeclado(Sender, Key, Shift);
  };
}

TBarra* TBarra::BarraRelacionada(int Numero) const {
  return Numero >= 1 && Numero <= 6 ? FRelacionadas[static_cast<std::size_t>(Numero)].data() : nullptr;
}

void TBarra::setBarraRelacionada(int Numero, TBarra* Barra) {
  if (Numero >= 1 && Numero <= 6) FRelacionadas[static_cast<std::size_t>(Numero)] = Barra;
}

TControlDatos* TBarra::CampoClave(int Numero) const {
  return Numero >= 1 && Numero <= 6 ? FClaves[static_cast<std::size_t>(Numero)] : nullptr;
}

void TBarra::setCampoClave(int Numero, TControlDatos* Control) {
  if (Numero < 1 || Numero > 6) return;
  if (FClaves[static_cast<std::size_t>(Numero)] == Control) return;
  FClaves[static_cast<std::size_t>(Numero)] = Control;
  TotalClaves = 0;
  for (int i = 1; i <= 6; ++i)
    if (FClaves[static_cast<std::size_t>(i)]) TotalClaves = i;
  if (!Control) return;
  // The last typed key takes the focus after the keys, unless the screen
  // names CampoFoco after them.
  if (Control->ClaseControl() == ccEntrada) FCampoFoco = Control;
  Control->NumerodeClave = Numero;
  QPointer<TBarra> barra(this);
  Control->OnSalidaModificada = [barra](int n, QObject* Sender) {
    if (barra) barra->SalidaCampoClave(n, Sender);
  };
}

void TBarra::setCuaderno(QTabWidget* Valor) {
  if (Valor == FCuaderno) return;
  if (FCuaderno) disconnect(FCuaderno, nullptr, this, nullptr);
  FCuaderno = Valor;
  if (FCuaderno) connect(FCuaderno, &QTabWidget::currentChanged, this, [this] {
      EjecutarManejador([this] { CambiodePagina(FCuaderno); });
    });
}

TClientDataSet* TBarra::FicheroDetalle(int Numero) const {
  return Numero >= 1 && Numero <= 6 ? FDetalles[static_cast<std::size_t>(Numero)] : nullptr;
}

TDataSource* TBarra::DataSourceDetalle(int Numero) const {
  return Numero >= 1 && Numero <= 6 ? FFuentesDetalle[static_cast<std::size_t>(Numero)] : nullptr;
}

QToolButton* TBarra::Icono(int Numero) const {
  if (Numero == kBotonAyuda) return IconoAyuda;
  return Numero >= 1 && Numero <= 16 ? FIconos[static_cast<std::size_t>(Numero)] : nullptr;
}

QString TBarra::RecursoIcono(int Numero) const {
  if (Numero == kBotonAyuda) return FRecursoAyuda;
  return Numero >= 1 && Numero <= 16 ? FRecursos[static_cast<std::size_t>(Numero)] : QString();
}

int TBarra::NumeroDetalle() const {
  return FTipoBarra >= Detalle1 && FTipoBarra <= Detalle6 ? static_cast<int>(FTipoBarra) - Detalle1 + 1 : 0;
}

bool TBarra::BotonActivo(int Numero) const {
  QToolButton* b = Numero >= 1 && Numero <= 16 ? Icono(Numero) : nullptr;
  return b && b->isEnabled();
}

// ---- Buttons ----

void TBarra::ConstruirBarradeBotones() {
  FGrabacionProhibida = false;
  FBorradoProhibido = false;
  if (TAplicacion* app = Aplicacion(); app && FFichero != 0) {
    const TDerechosFichero d = LeerDerechosFichero(*app, FFichero);
    FGrabacionProhibida = d.NoGrabar;
    FBorradoProhibido = d.NoBorrar;
  }
  BotonGrabar = NumeroBotonLinea(LineaBotones(FBotones, 0));
  FBotonBorrar = NumeroBotonLinea(LineaBotones(FBotones, 1));
  BotonImprimir = NumeroBotonLinea(LineaBotones(FBotones, 2));
  FBotonNuevo = NumeroBotonLinea(LineaBotones(FBotones, 3));

  const TAplicacion* app = Aplicacion();
  const bool openOffice = app && app->OpenOffice;
  const int alto = (FTipoBarra != TbMaestro && AlignDe(this) != alTop) ? 35 : 30;
  for (int i = 1; i <= 16; ++i) {
    const auto n = static_cast<std::size_t>(i);
    QToolButton* b = FIconos[n];
    const TDescripcionBoton d = DescripcionBoton(FBotones, i, openOffice);
    const bool apagado = !d.Existe || (i == BotonGrabar && FGrabacionProhibida) ||
                         (i == FBotonBorrar && FBorradoProhibido);
    if (apagado) {
      FClickAsignado[n] = false;
      b->setEnabled(false);
      b->setCursor(Qt::ArrowCursor);
      b->setIcon(QIcon());
      FRecursos[n].clear();
    } else {
      FClickAsignado[n] = true;
      b->setEnabled(true);
      b->setCursor(Qt::PointingHandCursor);
      b->setToolTip(HintBoton(d.Hint, i, EsMaestro()));
      SacarGraficoIcono(i, d.Icono);
    }
    b->resize(kAnchoBoton, alto);
  }
  if (FGrabacionProhibida) BotonGrabar = 0;
  if (FBorradoProhibido) FBotonBorrar = 0;
  updateGeometry();
}

void TBarra::ActivarIcono(int Numero) {
  if (Numero < 1 || Numero > 16) return;
  const auto n = static_cast<std::size_t>(Numero);
  const QString linea = LineaBotones(FBotones, Numero + 19);
  const qsizetype estrella = linea.indexOf(QLatin1Char('*'));
  const QString icono = estrella < 0 ? linea : linea.left(estrella);
  const QString hint = estrella < 0 ? QString() : linea.mid(estrella + 1);
  QToolButton* b = FIconos[n];
  FClickAsignado[n] = true;
  b->setEnabled(true);
  b->setCursor(Qt::PointingHandCursor);
  b->setToolTip(HintBoton(hint, Numero, EsMaestro()));
  SacarGraficoIcono(Numero, icono);
  updateGeometry();
}

void TBarra::DesactivarIcono(int Numero) {
  if (Numero < 1 || Numero > 16) return;
  const auto n = static_cast<std::size_t>(Numero);
  QToolButton* b = FIconos[n];
  FClickAsignado[n] = false;
  b->setEnabled(false);
  b->setCursor(Qt::ArrowCursor);
  b->setIcon(QIcon());
  b->setToolTip(QString());
  FRecursos[n].clear();
  updateGeometry();
}

void TBarra::CambiarTextoFuncion(int Numero, const QString& Texto) {
  if (QToolButton* b = Numero >= 1 && Numero <= 16 ? Icono(Numero) : nullptr)
    b->setToolTip(HintBoton(Texto, Numero, EsMaestro()));
}

void TBarra::SacarGraficoIcono(int Numero, const QString& Icono) {
  if (Numero == kBotonAyuda) {
    FRecursoAyuda = QStringLiteral("BAR36");
    IconoAyuda->setIcon(IconoRecurso(FRecursoAyuda));
    return;
  }
  if (Numero < 1 || Numero > 16) return;
  const auto n = static_cast<std::size_t>(Numero);
  const QString recurso = RecursoDeIcono(Icono);
  const QIcon imagen = IconoRecurso(recurso);
  // A name that is no picture of the program leaves the button without one.
  FRecursos[n] = imagen.isNull() ? QString() : recurso;
  FIconos[n]->setIcon(imagen);
}

void TBarra::ColocarBotonAyuda() {
  IconoAyuda->setEnabled(true);
  IconoAyuda->setCursor(Qt::PointingHandCursor);
  FAyudaColocada = true;
  IconoAyuda->move(width() - 40, IconoAyuda->y());
  IconoAyuda->setToolTip(QStringLiteral("Visualizar la Ayuda de la Pantalla"));
  SacarGraficoIcono(kBotonAyuda, QString());
}

void TBarra::resizeEvent(QResizeEvent* Evento) {
  QFrame::resizeEvent(Evento);
  if (FAyudaColocada) IconoAyuda->move(width() - 40, IconoAyuda->y());
}

int TBarra::NumeroDeBoton(QObject* Boton) const {
  if (Boton == IconoAyuda) return kBotonAyuda;
  for (int i = 1; i <= 16; ++i)
    if (FIconos[static_cast<std::size_t>(i)] == Boton) return i;
  return 0;
}

void TBarra::ConfirmarNuevoMaestro() {
  if (!FHayModificacion ||
      Confirmar(QStringLiteral("El registro se ha modificado pero no se ha realizado la grabación"),
                QStringLiteral("Confirme si desea inicializar la pantalla"), false))
    NuevoMaestro(true);
}

bool TBarra::ListadoAdmitido() {
  QPointer<TBarra> yo(this);
  bool siListar = true;
  if (OnComprobarListado) OnComprobarListado(this, siListar);
  if (!yo) return false;
  if (siListar) CrearBarraListados();
  return siListar;
}

void TBarra::ClickenIcono(QObject* Sender) {
  int n = NumeroDeBoton(Sender);
  if (n == 0) return;
  if (n != kBotonAyuda && !FClickAsignado[static_cast<std::size_t>(n)]) return;
  QPointer<TBarra> yo(this);
  // A click acts on what the screen shows, as the button's key does: the
  // field being typed is completed first, and a value it refuses stops
  // the click with the field's warning.
  if (n != kBotonAyuda && !CompletarCampoEnfocado(Owner())) return;
  if (!yo) return;
  if (FBarraListadosAbierta) CerrarBarraListados();
  if (TAplicacion* app = Aplicacion(); app && app->BarraConfigurableAbierta && !app->BarraConfigurableEjecucion) {
    if (app->BarraConfigurable && LiberadorBarraConfigurable) LiberadorBarraConfigurable(app->BarraConfigurable);
    app->BarraConfigurable = nullptr;
    app->BarraConfigurableAbierta = false;
    app->NombreBarraPanelPropietario.clear();
  }
  if (n == BotonGrabar && BotonActivo(n)) Grabacion();
  if (!yo) return;
  if (n == FBotonBorrar && BotonActivo(n)) {
    if (EsMaestro())
      BorradoMaestro(true);
    else
      BorradoDetalle();
  }
  if (!yo) return;
  if (n == kBotonAyuda) GenerarAyuda();
  if (!yo) return;
  if (n == BotonImprimir && !ListadoAdmitido()) n = 0;
  if (!yo) return;
  if (n == 0) return;
  if (n == FBotonNuevo) {
    if (EsMaestro())
      ConfirmarNuevoMaestro();
    else if (!LineaSinMaestro())
      NuevoDetalle(true);
  }
  if (!yo) return;
  if (OnFuncion) OnFuncion(this, n);
  if (!yo) return;
  if (Motor == TMotorFichero::Temporal && QueryComun && !QueryComun->Active()) QueryComun->Open();
}

void TBarra::InterceptarMensaje(quint16& Key) { SetOnTeclado(this, Key, 0); }

// ---- Pages ----

void TBarra::CambiodePagina(QObject* Sender) {
  (void)Sender;
  if (!FCuaderno) return;
  const int indice = FCuaderno->currentIndex();
  if (FPagina && FCuaderno->currentWidget() == FPagina) {
    if (FPanelPrincipal) FPanelPrincipal->setEnabled(true);
    if (FCampoFoco) FCampoFoco->Foco();
  }
  if (indice == 0 && FPanelPrincipal) FPanelPrincipal->setEnabled(true);
  if (OnCuaderno) OnCuaderno(this, indice);
}

void TBarra::CambiarPaginaCuaderno(int Sentido) {
  TBarra* duena = EsMaestro() ? this : BarraRelacionada(1);
  if (!duena || !duena->Cuaderno()) return;
  QTabWidget* c = duena->Cuaderno();
  const int destino = c->currentIndex() + Sentido;
  if (destino < 0 || destino >= c->count()) return;
  {
    // The turn is the bar's: the page control's own signal stays quiet and
    // the page change runs once, here.
    const QSignalBlocker silencio(c);
    c->setCurrentIndex(destino);
  }
  duena->CambiodePagina(this);
}

// ---- Record cycle ----

bool TBarra::Grabacion() {
  // Read again: the rights may have been taken away since the buttons were
  // built.
  if (TAplicacion* app = Aplicacion(); !FGrabacionProhibida && app && FFichero != 0)
    FGrabacionProhibida = LeerDerechosFichero(*app, FFichero).NoGrabar;
  if (FGrabacionProhibida) {
    MensajeAviso(QStringLiteral("El usuario no tiene autorizada la grabación de este fichero"), QString());
    return false;
  }
  return GrabarRegistro();
}

bool TBarra::BorradoMaestro(bool Confirmar) {
  // Read again, as the save does.
  if (TAplicacion* app = Aplicacion(); !FBorradoProhibido && app && FFichero != 0)
    FBorradoProhibido = LeerDerechosFichero(*app, FFichero).NoBorrar;
  if (FBorradoProhibido) {
    MensajeAviso(QStringLiteral("El usuario no tiene autorizado el borrado de este fichero"), QString());
    return false;
  }
  return BorrarRegistro(Confirmar);
}

// ---- Key handling ----

TClaseControlDatos TBarra::ClaseFoco(bool& Hay) const {
  Hay = false;
  if (!FComponenteFoco) return ccEntrada;
  if (auto* c = dynamic_cast<TControlDatos*>(FComponenteFoco.data())) {
    Hay = true;
    return c->ClaseControl();
  }
  return ccEntrada;
}

void TBarra::SetOnTeclado(QObject* Sender, quint16& Key, TShiftState Shift) {
  (void)Sender;
  QPointer<TBarra> yo(this);
  const quint16 tecla = Key;
  FCampoAtras = false;

  if (FBarraListadosAbierta) {
    switch (tecla) {
      case VK::Return:
        ElegirSalidaListado();
        return;
      case VK::Escape:
        CerrarBarraListados();
        return;
      case VK::Up:
        MoverOpcionListado(-1);
        return;
      case VK::Down:
        MoverOpcionListado(1);
        return;
      default:
        CerrarBarraListados();
        break;
    }
  }

  const TEfectoTecla e =
      EfectoTecla(tecla, Shift, BarraConsulta, FDesactivarEscape, [this](int n) { return BotonActivo(n); });
  if (e.Modificacion) FHayModificacion = true;
  if (!e.Manejada) return;
  // A function key whose button is off: the save's says what the key
  // lacks, the others are the screen's to explain.
  if (e.Codigo == 0 && e.Accion == TEfectoTecla::Ninguna && !BarraConsulta && tecla >= VK::F1 &&
      tecla <= VK::F1 + 10 && !(Shift & (ssShift | ssCtrl | ssAlt))) {
    const int funcion = tecla - VK::F1 + 1;
    if (EsMaestro() && BotonGrabar != 0 && funcion == BotonGrabar) {
      AvisarClaveIncompleta();
      return;
    }
    if (OnFuncionSinBoton) OnFuncionSinBoton(this, funcion);
    return;
  }
  if (e.CampoAtras) FCampoAtras = true;
  if (e.Descartar) Key = 0;
  int codigo = e.Codigo;
  bool hayFoco = false;
  const TClaseControlDatos claseFoco = ClaseFoco(hayFoco);
  const bool focoMemoria = hayFoco && claseFoco == ccMemoria;

  switch (e.Accion) {
    case TEfectoTecla::SiguienteControl:
      if (!focoMemoria && Owner()) Owner()->SelectNext(true);
      break;
    case TEfectoTecla::CerrarPantalla:
      if (Owner()) Owner()->Close();
      return;
    case TEfectoTecla::TeclaF12:
      // The look-up field opens its window and the memo its style panel
      // (their branches come with those controls).
      if (hayFoco && claseFoco == ccEntradaConsulta) {
        codigo = 0;
        if (auto* consulta = dynamic_cast<TEntradaConsulta*>(FComponenteFoco.data())) consulta->ClickenBoton(this);
        if (!yo) return;
      }
      if (focoMemoria) {
        Key = 0;
        codigo = 0;
        if (auto* memoria = qobject_cast<TMemoria*>(FComponenteFoco.data())) {
          memoria->CrearPanel();
          memoria->ModificarStilos();
        }
      }
      break;
    case TEfectoTecla::ElegirFila:
      if (!focoMemoria && FGrid) FGrid->CellClick(0);
      break;
    case TEfectoTecla::MoverRegistros:
    case TEfectoTecla::PrimerRegistro:
    case TEfectoTecla::UltimoRegistro:
      if (FGrid && !FGrid->hasFocus() && FGrid->DataSet() && FGrid->DataSet()->Active()) {
        TDataSet* ds = FGrid->DataSet();
        if (e.Accion == TEfectoTecla::PrimerRegistro) {
          ds->First();
        } else if (e.Accion == TEfectoTecla::UltimoRegistro) {
          ds->Last();
        } else {
          for (int i = 0; i < std::abs(e.Desplazamiento); ++i) {
            if (e.Desplazamiento > 0) {
              ds->Next();
              if (ds->Eof()) break;
            } else {
              ds->Prior();
              if (ds->Bof()) break;
            }
          }
        }
        FGrid->SincronizarCursor();
      }
      break;
    case TEfectoTecla::BuscarSiguiente:
      BuscarSiguiente();
      break;
    case TEfectoTecla::Ninguna:
      break;
  }
  if (!yo) return;

  if (codigo == 31 || codigo == 34) CambiarPaginaCuaderno(codigo == 31 ? -1 : 1);
  if (!yo || codigo == 0 || codigo == 13) return;

  if (!EsMaestro()) {
    TBarra* maestro = BarraRelacionada(1);
    if (maestro && ((codigo == FuncionGrabar && maestro->BotonGrabar != 0) ||
                    (codigo == FuncionBorrar && maestro->BotonBorrar() != 0))) {
      quint16 k = tecla;
      maestro->SetOnTeclado(this, k, 0);
      if (!yo) return;
    }
  } else {
    // Each check in turn: F1 to F3 save, delete and start a record, and
    // the print button's key opens the listing bar even when its number is
    // one of those.
    if (codigo == FuncionGrabar && BotonActivo(BotonGrabar)) Grabacion();
    if (!yo) return;
    if (codigo == FuncionBorrar && BotonActivo(FBotonBorrar)) BorradoMaestro(true);
    if (!yo) return;
    if (codigo == FuncionNuevo && BotonActivo(FBotonNuevo)) ConfirmarNuevoMaestro();
    if (!yo) return;
    if (BotonImprimir != 0 && codigo == BotonImprimir && BotonActivo(BotonImprimir) && !ListadoAdmitido())
      codigo = 0;
  }
  if (!yo) return;
  if (OnFuncion && codigo != 0) OnFuncion(this, codigo);
}
