#include "listings/PanelBarra.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <algorithm>

#include "app/Aplicacion.h"
#include "controls/Alinear.h"
#include "controls/EjecutarManejador.h"
#include "controls/Formulario.h"
#include "controls/IconosRibbon.h"
#include "controls/Teclas.h"
#include "listings/BarraConfigurable.h"
#include "listings/data/Informe.h"
#include "recordbar/BarraListados.h"

namespace {
constexpr int kIcono = 30;
// Caption colours ($00BBGGRR): navy enabled, silver disabled.
constexpr quint32 kMarino = 0x800000;
constexpr quint32 kPlata = 0xC0C0C0;

bool Valida(int n) { return n >= 1 && n <= 5; }

// The letter after a single '&' of a mnemonic text (upper case); null for
// none.
QChar LetraMnemonica(const QString& Texto) {
  for (qsizetype i = 0; i + 1 < Texto.size(); ++i) {
    if (Texto.at(i) != QLatin1Char('&')) continue;
    if (Texto.at(i + 1) != QLatin1Char('&')) return Texto.at(i + 1).toUpper();
    ++i;
  }
  return {};
}

// Texto as a mnemonic text: its '&' doubled, and Letra's first occurrence
// marked.
QString ConAcceso(const QString& Texto, QChar Letra) {
  QString r;
  bool marcada = Letra.isNull();
  for (QChar c : Texto) {
    if (c == QLatin1Char('&')) {
      r += QStringLiteral("&&");
      continue;
    }
    if (!marcada && c.toUpper() == Letra) {
      r += QLatin1Char('&');
      marcada = true;
    }
    r += c;
  }
  return r;
}
}  // namespace

TPanelBarra::TPanelBarra(QWidget* Owner, QWidget* Parent)
    : QFrame(Parent ? Parent : Owner), propietario(Owner) {
  setFrameShape(QFrame::NoFrame);
  setCursor(Qt::PointingHandCursor);
  etiqueta = new QLabel(FTitulo, this);
  etiqueta->setObjectName(QStringLiteral("Etiqueta"));
  etiqueta->setFont(QFont(QStringLiteral("Tahoma"), 8));
  etiqueta->setAttribute(Qt::WA_TranslucentBackground);
  etiqueta->setWordWrap(false);
  etiqueta->move(5, 12);
  // The caption's mnemonic is drawn underlined; its shortcut is taken
  // here (eventFilter), the focus never goes to the panel.
  etiqueta->setBuddy(this);
  ColorEtiqueta(etiqueta, kMarino);
  imagen = new QLabel(this);
  imagen->setObjectName(QStringLiteral("Imagen"));
  imagen->setGeometry(90, 3, kIcono, kIcono);
  imagen->setScaledContents(true);
  imagen->setAttribute(Qt::WA_TranslucentBackground);
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(etiqueta), static_cast<QWidget*>(imagen)}) {
    w->setCursor(Qt::PointingHandCursor);
    w->installEventFilter(this);
  }
  setGeometry(x(), 0, 123, 41);
  setTipoBarra(tbSinBarra);
}

TPanelBarra::~TPanelBarra() {
  // The pop-up of a panel that goes away goes with it.
  const TAplicacion* app = ObtenerAplicacion();
  if (app && app->BarraConfigurable && app->BarraConfigurable->PanelBarra == this) TBarraConfigurable::Liberar();
}

void TPanelBarra::setTitulo(const QString& Valor) {
  if (Valor == FTitulo) return;
  FTitulo = Valor;
  ColocarElementos();
}

void TPanelBarra::setTituloPos(TTituloPos Valor) {
  if (Valor == FTituloPos) return;
  FTituloPos = Valor;
  ColocarElementos();
}

void TPanelBarra::setTitulo2Lineas(bool Valor) {
  if (Valor == FTitulo2Lineas) return;
  FTitulo2Lineas = Valor;
  ColocarElementos();
}

void TPanelBarra::setNumIcono(int Valor) {
  if (Valor == FNumIcono) return;
  FNumIcono = Valor;
  ColocarElementos();
}

void TPanelBarra::setAlineacion(TTipoAlineacion Valor) {
  FAlineacion = Valor;
  switch (Valor) {
    case taNinguna:
      EstablecerAlign(this, alNone);
      move(x(), 0);
      break;
    case taIzquierda:
      EstablecerAlign(this, alLeft);
      break;
    case taDerecha:
      EstablecerAlign(this, alRight);
      break;
  }
}

void TPanelBarra::setTipoBarra(TTipoBarra Valor) {
  if (Valor == FTipoBarra) return;
  FTipoBarra = Valor;
  if (Valor == tbConfigurable || Valor == tbSinBarra) NoPantalla = NoImpresora = NoPDF = NoExcel = NoMail = true;
  if (Valor == tbListados || Valor == tbSinBarra)
    for (int n = 1; n <= 5; ++n) OpcionesConfigurables[static_cast<std::size_t>(n)] = TOpcionConfigurable{};
  ColocarElementos();
}

int TPanelBarra::IconoOpcion(int n) const {
  return Valida(n) ? OpcionesConfigurables[static_cast<std::size_t>(n)].NumIcono : 0;
}

void TPanelBarra::setIconoOpcion(int n, int Valor) {
  if (!Valida(n)) return;
  OpcionesConfigurables[static_cast<std::size_t>(n)].NumIcono = Valor;
  if (Valor != 0) FTipoBarra = tbConfigurable;
}

QString TPanelBarra::TextoOpcion(int n) const {
  return Valida(n) ? OpcionesConfigurables[static_cast<std::size_t>(n)].Texto : QString();
}

void TPanelBarra::setTextoOpcion(int n, const QString& Valor) {
  if (!Valida(n)) return;
  OpcionesConfigurables[static_cast<std::size_t>(n)].Texto = Valor;
  if (!Valor.isEmpty()) FTipoBarra = tbConfigurable;
}

void TPanelBarra::ActualizarOpcionConfigurable(int Index, int NumIcono, const QString& TextoIcono) {
  if (!Valida(Index)) return;
  setIconoOpcion(Index, NumIcono);
  setTextoOpcion(Index, TextoIcono);
  OpcionesConfigurables[static_cast<std::size_t>(Index)].Visible = true;
}

void TPanelBarra::ActualizarOpcionConfigurable(int Index, int NumIcono) { setIconoOpcion(Index, NumIcono); }

void TPanelBarra::ActualizarOpcionConfigurable(int Index, const QString& TextoIcono) {
  setTextoOpcion(Index, TextoIcono);
}

void TPanelBarra::OcultarOpcionConfigurable(int Index) {
  if (Valida(Index)) OpcionesConfigurables[static_cast<std::size_t>(Index)].Visible = false;
}

void TPanelBarra::VisualizarOpcionConfigurable(int Index) {
  if (Valida(Index)) OpcionesConfigurables[static_cast<std::size_t>(Index)].Visible = true;
}

void TPanelBarra::MostrarIcono(const QString& Prefijo) {
  // A missing picture leaves the image as it was.
  if (FNumIcono == 0) return;
  const QPixmap p = ImagenRibbon(Prefijo + QString::number(FNumIcono), kIcono);
  if (!p.isNull()) imagen->setPixmap(p);
}

QWidget* TPanelBarra::FormularioPanel() const { return propietario ? propietario.data() : window(); }

QChar TPanelBarra::ElegirAcceso(const QString& Texto) const {
  QList<QChar> tomadas;
  if (QWidget* f = FormularioPanel()) {
    for (const TPanelBarra* p : f->findChildren<TPanelBarra*>())
      if (p != this && !p->FAcceso.isNull()) tomadas << p->FAcceso;
    for (const QAbstractButton* b : f->findChildren<QAbstractButton*>()) tomadas << LetraMnemonica(b->text());
    for (const QGroupBox* g : f->findChildren<QGroupBox*>()) tomadas << LetraMnemonica(g->title());
    for (const QLabel* l : f->findChildren<QLabel*>())
      if (l->buddy() && !qobject_cast<const TPanelBarra*>(l->parentWidget())) tomadas << LetraMnemonica(l->text());
  }
  for (QChar c : Texto)
    if (c.isLetterOrNumber() && !tomadas.contains(c.toUpper())) return c.toUpper();
  return {};
}

void TPanelBarra::ColocarElementos() {
  if (FNumIcono != 0) MostrarIcono(QStringLiteral("PNG"));
  // One word a line: the label as narrow as its longest word.
  const QString texto =
      FTitulo2Lineas ? FTitulo.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char('\n')) : FTitulo;
  FAcceso = ElegirAcceso(texto);
  etiqueta->setWordWrap(FTitulo2Lineas);
  etiqueta->setText(ConAcceso(texto, FAcceso));
  etiqueta->move(etiqueta->x(), FTitulo2Lineas ? 4 : 12);
  etiqueta->adjustSize();
  const bool conTitulo = !FTitulo.trimmed().isEmpty();
  const int anchoIcono = imagen->width();
  int ancho = 0;
  if (FTituloPos == Izquierda) {
    etiqueta->move(5, etiqueta->y());
    if (conTitulo) {
      imagen->move(etiqueta->x() + etiqueta->width() + 5, imagen->y());
      ancho = etiqueta->x() + etiqueta->width() + anchoIcono + 5;
    } else {
      imagen->move(5, imagen->y());
      ancho = anchoIcono + 10;
    }
  } else {
    imagen->move(5, imagen->y());
    if (conTitulo) {
      etiqueta->move(imagen->x() + anchoIcono + 5, etiqueta->y());
      ancho = anchoIcono + etiqueta->width() + 15;
    } else {
      etiqueta->move(0, etiqueta->y());
      ancho = anchoIcono + 10;
    }
  }
  resize(ancho, height());
  if (FAlineacion == taNinguna) move(x(), 0);
}

void TPanelBarra::VisualizarPanel() {
  EstablecerAlign(this, alNone);
  show();
  setAlineacion(FAlineacion);
}

void TPanelBarra::DesactivarPanel() {
  setEnabled(false);
  imagen->setEnabled(false);
  ColorEtiqueta(etiqueta, kPlata);
  MostrarIcono(QStringLiteral("GRI"));
}

void TPanelBarra::ActivarPanel() {
  setEnabled(true);
  imagen->setEnabled(true);
  ColorEtiqueta(etiqueta, kMarino);
  MostrarIcono(QStringLiteral("PNG"));
}

void TPanelBarra::EntrarenPanel() {
  TAplicacion* app = ObtenerAplicacion();
  if (!app) return;
  const bool propia = app->BarraConfigurable && app->BarraConfigurable->PanelBarra == this;
  if (propia && !app->BarraConfigurableEjecucion) TBarraConfigurable::Liberar();
  if (!app->BarraConfigurableAbierta) AbrirBarra();
}

void TPanelBarra::ClickenPanel() {
  TAplicacion* app = ObtenerAplicacion();
  if (app && app->BarraConfigurableEjecucion) return;
  if (app && (app->BarraConfigurableAbierta || app->BarraConfigurable)) TBarraConfigurable::Liberar();
  if (FTipoBarra != tbSinBarra) {
    AbrirBarra();
    return;
  }
  // The click acts on what the screen shows, as a function key does.
  QPointer<TPanelBarra> yo(this);
  if (!CompletarCampoEnfocado(TFormulario::FormularioDe(this)) || !yo) return;
  bool noSeguir = false;
  if (OnChequear) {
    const auto chequear = OnChequear;
    if (!EjecutarManejador([&] { chequear(this, noSeguir); })) return;
  }
  if (noSeguir || !OnBotonPulsado) return;
  const auto pulsado = OnBotonPulsado;
  EjecutarManejador([&] { pulsado(this, 0); });
}

void TPanelBarra::AbrirBarra() {
  TAplicacion* app = ObtenerAplicacion();
  QWidget* formulario = propietario ? propietario.data() : window();
  if (FTipoBarra == tbSinBarra || !app || !formulario) return;
  auto* barra = new TBarraConfigurable(formulario);
  app->BarraConfigurable = barra;
  barra->PanelBarra = this;
  app->NombreBarraPanelPropietario = objectName();
  // The panel's corner in the form's coordinates, whatever holds it.
  const QPoint esquina = formulario->isAncestorOf(this) ? mapTo(formulario, QPoint(0, 0)) : pos();
  barra->BarraTop = esquina.y();
  barra->BarraLeft = esquina.x();
  if (FTipoBarra == tbConfigurable) {
    for (int n = 1; n <= 5; ++n) {
      const TOpcionConfigurable& o = OpcionesConfigurables[static_cast<std::size_t>(n)];
      barra->CrearOpcionConfigurable(o.NumIcono, o.Texto, o.Visible);
    }
  } else {
    for (int n = 1; n <= 5; ++n) barra->CrearOpcionListado(n);
  }
  // A pop-up that would pass the form's right edge ends at it.
  if (barra->BarraLeft + barra->width() > formulario->width()) {
    barra->BarraLeft = std::max(0, formulario->width() - barra->width());
    barra->move(barra->BarraLeft, barra->y());
  }
  app->BarraConfigurableAbierta = true;
  app->BarraConfigurableEjecucion = false;
}

void TPanelBarra::PulsarPorTeclado() {
  if (!isEnabled() || !isVisible()) return;
  if (FTipoBarra == tbSinBarra) {
    ClickenPanel();
    return;
  }
  TAplicacion* app = ObtenerAplicacion();
  if (!app || app->BarraConfigurableEjecucion) return;
  if (app->BarraConfigurableAbierta || app->BarraConfigurable) TBarraConfigurable::Liberar();
  AbrirBarra();
  if (TBarraConfigurable* barra = app->BarraConfigurable; barra && barra->PanelBarra == this) barra->TomarTeclado();
}

void TPanelBarra::ClickenOpcionBarra() {
  TAplicacion* app = ObtenerAplicacion();
  if (!app || app->BarraConfigurableEjecucion) return;
  TBarraConfigurable* barra = app->BarraConfigurable;
  if (!barra || barra->PanelBarra != this) return;
  // The row chosen is kept: a question of the field's exit or of the check
  // may take the pointer away and close the pop-up.
  const int opcion = barra->OpcionActiva;
  if (opcion == 0) return;
  QPointer<TPanelBarra> yo(this);
  // The option acts on what the screen shows, as a function key does: the
  // field being typed is completed first; a value it refuses stops it.
  if (!CompletarCampoEnfocado(TFormulario::FormularioDe(this)) || !yo) return;
  bool noSeguir = false;
  if (OnChequear) {
    const auto chequear = OnChequear;
    if (!EjecutarManejador([&] { chequear(this, noSeguir); })) return;
  }
  if (!yo || noSeguir || app->BarraConfigurableEjecucion) return;
  const int funcion = FTipoBarra == tbListados ? CodigoSalidaListado(opcion) : 20 + opcion;
  app->BarraConfigurableEjecucion = true;
  // Closed after the action, an error included.
  const auto cerrar = qScopeGuard([app] {
    app->BarraConfigurableEjecucion = false;
    TBarraConfigurable::Liberar();
  });
  if (OnBotonPulsado) {
    const auto pulsado = OnBotonPulsado;
    EjecutarManejador([&] { pulsado(this, funcion); });
  }
}

bool TPanelBarra::eventFilter(QObject* Objeto, QEvent* Evento) {
  // The caption's access key: the label never takes the focus to its buddy.
  if (Evento->type() == QEvent::Shortcut && Objeto == etiqueta) {
    EjecutarManejador([this] { PulsarPorTeclado(); });
    return true;
  }
  if (isEnabled()) {
    switch (Evento->type()) {
      case QEvent::Enter:
        EntrarenPanel();
        break;
      case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(Evento)->button() == Qt::LeftButton) {
          ClickenPanel();
          return true;
        }
        break;
      default:
        break;
    }
  }
  return QFrame::eventFilter(Objeto, Evento);
}

void AsignarListadoPanel(TPanelBarra& Panel, TInforme& Informe, const QString& Indice) {
  QPointer<TInforme> informe(&Informe);
  Panel.OnBotonPulsado = [informe, Indice](QObject*, int Funcion) {
    if (informe && Funcion >= 21 && Funcion <= 25) informe->Listar(Funcion, Indice);
  };
}
