/*
 * Draws the ribbon that Modelo describes and sends its clicks to the application. ConstruirRibbon
 * has the model compute the tabs, CrearPagina turns each new one into widgets, and ColocarFranja
 * lays out the strip of images at the top right. Button clicks go to ClickenOpcion and strip
 * clicks to ClickenBotonSuperior. An event filter on the whole application watches for Alt pressed
 * alone, which starts a keyboard mode whose state is enTeclado, entrada (-1 while on the tabs) and
 * marcada. The model also decides whether a tab change is accepted.
 */
#include "shell/RibbonVZK.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <exception>

#include "app/Aplicacion.h"
#include "app/AreaClientes.h"
#include "app/HerramientasPrincipal.h"
#include "app/VentanaPrincipal.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/EjecutarManejador.h"
#include "controls/IconosRibbon.h"
#include "shell/CapturaPantalla.h"
#include "shell/FormularioFavoritos.h"

namespace {

const QString kNoDisponible = QStringLiteral("Opción no disponible");

// An image or caption of the ribbon: a click runs its handler, the mouse
// over it may swap its picture.
class TPiezaRibbon final : public QLabel {
 public:
  using QLabel::QLabel;
  // Left empty on a disabled button, which then ignores clicks; EntradasPestana tests it too, so
  // it also decides what the keyboard can reach.
  std::function<void()> AlPulsar;
  // The two pictures of the hover swap. Just the strip's images fill them; a button of a page
  // leaves both null and keeps its pixmap.
  QPixmap Normal;
  QPixmap Encima;

 protected:
  void mousePressEvent(QMouseEvent* Evento) override {
    // The base class is not called after the handler, so the press stays accepted and does not go
    // on to the parent widgets.
    if (Evento->button() == Qt::LeftButton && AlPulsar) {
      AlPulsar();
      return;
    }
    QLabel::mousePressEvent(Evento);
  }
  void enterEvent(QEnterEvent* Evento) override {
    if (!Encima.isNull()) setPixmap(Encima);
    QLabel::enterEvent(Evento);
  }
  void leaveEvent(QEvent* Evento) override {
    if (!Normal.isNull()) setPixmap(Normal);
    QLabel::leaveEvent(Evento);
  }
};

// Used both to draw the captions and to measure them for the model, so that the widths it computes
// match the text shown.
QFont LetraRibbon() {
  QFont f;
  f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")});
  f.setPointSize(8);
  return f;
}

// The group panels: their colour shading to the menu colour.
const char* const kEstiloGrupo =
    "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(172,193,234), stop:1 palette(window));";
const char* const kEstiloSeparador = "background: rgb(200,220,244);";

}  // namespace

TRibbonVZK::TRibbonVZK(TAplicacion* Aplicacion, TListasRibbon* Listas, QWidget* Parent)
    : QWidget(Parent), aplicacion(Aplicacion), listas(Listas) {
  setObjectName(QStringLiteral("Ribbon"));
  setFixedHeight(115);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  Ribbon = new QTabWidget(this);
  Ribbon->setObjectName(QStringLiteral("PestanasRibbon"));
  Ribbon->setFont(LetraRibbon());
  // Neither the tabs nor their bar take the focus, so a click on a tab leaves it in the screen
  // being edited. This is why the keyboard mode works through the event filter and not through key
  // events of the ribbon.
  Ribbon->setFocusPolicy(Qt::NoFocus);
  Ribbon->tabBar()->setFocusPolicy(Qt::NoFocus);
  Ribbon->setStyleSheet(QStringLiteral(
      "QTabBar::tab { height: 24px; margin-top: 4px; margin-right: 2px; padding: 0 2px; "
      "background: rgb(222,230,244); border: 1px solid rgb(172,193,234); border-bottom: none; }"
      "QTabBar::tab:selected { background: rgb(172,193,234); font-weight: bold; }"));
  const QFontMetrics metrica(LetraRibbon());
  // The model lays out the buttons without touching widgets, so it is lent the text measure. The
  // metrics are captured by copy because the function outlives this constructor.
  Modelo.Entorno.AnchoTexto = [metrica](const QString& t) { return metrica.horizontalAdvance(t); };
  connect(Ribbon, &QTabWidget::currentChanged, this, [this](int i) { CambiarPestana(i); });
  AbrirEntrada = [this](int Numero) { ClickenOpcion(Numero); };
  // Alt alone reaches the ribbon whatever widget of the window has the focus.
  qApp->installEventFilter(this);

  PanelArriba = new QWidget(this);
  PanelArriba->setObjectName(QStringLiteral("PanelArriba"));
  PanelArriba->setAutoFillBackground(true);
  for (int i = 0; i < 10; ++i) {
    const TImagenSuperior& m = Modelo.Franja.Imagenes[i];
    auto* im = new TPiezaRibbon(PanelArriba);
    im->setObjectName(i == ifHueco ? QStringLiteral("BotonE")
                      : i <= ifWeb ? QStringLiteral("BotonE%1").arg(i + 1)
                                   : QStringLiteral("Boton%1").arg(i - ifHueco));
    im->setFixedSize(30, 32);
    im->setAlignment(Qt::AlignCenter);
    if (m.Tag != 0) {
      im->setCursor(Qt::PointingHandCursor);
      // The action is fixed here, once. ColocarFranja later refreshes the visibility, hint and
      // pictures of an image, but not its tag.
      const int tag = m.Tag;
      im->AlPulsar = [this, tag] { ClickenBotonSuperior(tag); };
    }
    imagenes[i] = im;
  }
}

void TRibbonVZK::ColocarFranja() {
  const TFranjaRibbon& f = Modelo.Franja;
  // At the right edge of the ribbon, over the tab row.
  PanelArriba->setGeometry(std::max(0, width() - f.Ancho), 0, f.Ancho, 32);
  PanelArriba->raise();
  // The tabs (and their scroll arrows) end where the strip begins.
  Ribbon->tabBar()->setMaximumWidth(std::max(100, width() - f.Ancho));
  // The visible images are placed from right to left, 30 pixels each, and a hidden one leaves no
  // gap. With Ancho 300 and the third image hidden, the first goes to 270, the second to 240 and
  // the fourth to 210.
  int x = f.Ancho;
  for (int i = 0; i < 10; ++i) {
    const TImagenSuperior& m = f.Imagenes[i];
    // The cast holds because the constructor fills imagenes with TPiezaRibbon objects alone.
    auto* im = static_cast<TPiezaRibbon*>(imagenes[i]);
    im->setVisible(m.Visible);
    if (!m.Visible) continue;
    x -= 30;
    im->move(x, 0);
    im->setToolTip(m.Sugerencia);
    // Without a bitmap name the image keeps the pictures it had.
    if (!m.Bitmap.isEmpty()) {
      im->Normal = ImagenRibbon(m.Bitmap, 22);
      im->Encima = ImagenRibbon(m.BitmapEncima, 22);
      im->setPixmap(im->Normal);
    }
  }
}

QSize TRibbonVZK::sizeHint() const { return {800, 115}; }

void TRibbonVZK::resizeEvent(QResizeEvent* Evento) {
  ColocarFranja();
  Ribbon->setGeometry(rect());
  QWidget::resizeEvent(Evento);
}

// Builds a tab's page from the positions the model has already computed. The scroll area returned
// has no parent: the caller must hand it to the tab widget, which then owns it along with the page
// inside.
QWidget* TRibbonVZK::CrearPagina(const TPestanaRibbon& Pestana) {
  auto* desplazable = new QScrollArea;
  desplazable->setFrameShape(QFrame::NoFrame);
  desplazable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("Pestana") + Pestana.Titulo);
  auto* borde = new QWidget(pagina);
  borde->setGeometry(0, 0, 4, 80);
  borde->setStyleSheet(QString::fromLatin1(kEstiloSeparador));
  // Right edge of what has been placed, starting after the 4 pixel border. It becomes the page's
  // fixed width: a last separator at 600 gives 604, and a narrower window then scrolls.
  int derecha = 4;
  for (const TGrupoRibbon& g : Pestana.Grupos) {
    auto* bloque = new QWidget(pagina);
    bloque->setObjectName(QStringLiteral("Grupo%1").arg(g.Numero));
    bloque->setAttribute(Qt::WA_StyledBackground);
    bloque->setStyleSheet(QString::fromLatin1(kEstiloGrupo));
    bloque->setGeometry(g.Izquierda, 0, g.Ancho, 72);
    auto* linea = new QWidget(pagina);
    linea->setAttribute(Qt::WA_StyledBackground);
    linea->setStyleSheet(QString::fromLatin1(kEstiloSeparador));
    linea->setGeometry(g.Separador, 0, 4, 80);
    derecha = std::max(derecha, g.Separador + 4);
    auto* titulo = new QLabel(g.Titulo, bloque);
    titulo->setFont(LetraRibbon());
    titulo->setStyleSheet(QStringLiteral("background: transparent; color: rgb(128,128,128);"));
    titulo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    titulo->setGeometry(0, 59, g.Ancho, 13);
    for (const TBotonRibbon& b : g.Botones) {
      const int numero = b.Numero;
      const QString estilo = b.Desabilitado ? QStringLiteral("background: transparent; color: rgb(128,128,128);")
                                            : QStringLiteral("background: transparent;");
      // Makes one part of a button. Its image and captions share the style, the option number and
      // the click, so pressing any of them does the same.
      auto pieza = [&](QRect r) {
        auto* p = new TPiezaRibbon(bloque);
        p->setFont(LetraRibbon());
        p->setGeometry(r);
        p->setStyleSheet(estilo);
        // EntradaTeclado reads this property to know which option the marked entry opens.
        p->setProperty("Tag", numero);
        // A disabled button gets the hint in place of a click handler.
        if (b.Desabilitado) {
          p->setToolTip(b.Sugerencia);
        } else {
          p->setCursor(Qt::PointingHandCursor);
          p->AlPulsar = [this, numero] { ClickenOpcion(numero); };
        }
        return p;
      };
      TPiezaRibbon* imagen = pieza(b.Imagen);
      // EntradasPestana looks for this name prefix, so that a button is one stop for the keyboard
      // and its captions are none. Renaming it here would leave the arrows with nothing to mark.
      imagen->setObjectName(QStringLiteral("Imagen%1").arg(numero));
      imagen->setScaledContents(true);
      const QPixmap dibujo = ImagenRibbon(b.Recurso(), b.Imagen.width());
      if (!dibujo.isNull()) imagen->setPixmap(dibujo);
      TPiezaRibbon* e1 = pieza(b.Etiqueta1);
      e1->setObjectName(QStringLiteral("Etiqueta%1").arg(numero));
      e1->setText(b.Linea1);
      // Only type 3 has a second caption line, and both lines are centred; the others have a
      // single one, aligned left.
      if (b.Tipo == 3) {
        e1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        TPiezaRibbon* e2 = pieza(b.Etiqueta2);
        e2->setText(b.Linea2);
        e2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      } else {
        e1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      }
    }
  }
  pagina->setFixedSize(derecha, 80);
  desplazable->setWidget(pagina);
  return desplazable;
}

// The main window keeps the ribbon's bar hidden until a build ends; the
// drawing waits for the end of the build.
void TRibbonVZK::ConstruirRibbon(const QString& NombrePrograma) {
  // While this is false, Alt cannot start the keyboard mode. If the build throws it stays false,
  // though the guard below still turns the drawing on again.
  construido = false;
  setUpdatesEnabled(false);
  const auto reanudar = qScopeGuard([this] { setUpdatesEnabled(true); });
  // The strip's place is the right edge of the ribbon, as wide as the
  // maximised main window.
  Modelo.Entorno.AnchoPantalla = width();
  // Adding the first tab or selecting one emits currentChanged, which would call CambiarPestana in
  // the middle of the build.
  const QSignalBlocker bloqueo(Ribbon);
  static const TListasRibbon vacias;
  Modelo.ConstruirRibbon(*aplicacion, listas ? *listas : vacias, NombrePrograma);
  // Earlier tabs are hidden; the new ones follow them.
  for (int i = Ribbon->count(); i < static_cast<int>(Modelo.Pestanas.size()); ++i)
    Ribbon->addTab(CrearPagina(Modelo.Pestanas[i]), Modelo.Pestanas[i].Caption);
  // Tab i of the widget must stay Modelo.Pestanas[i]. With 5 tabs already there and 9 in the
  // model, the loop above adds 5 to 8, and this one then hides or shows all 9.
  for (int i = 0; i < Ribbon->count(); ++i) Ribbon->setTabVisible(i, !Modelo.Pestanas[i].Oculta);
  if (Modelo.PestanaActiva < Ribbon->count()) Ribbon->setCurrentIndex(Modelo.PestanaActiva);
  ColocarFranja();
  construido = true;
}

void TRibbonVZK::ClickenOpcion(int Numero) {
  // 0 means no option, as EntradaTeclado also returns it.
  if (Numero == 0 || !aplicacion) return;
  EjecutarManejador([&] {
    switch (Numero) {
      case 1050: {
        TFormularioFavoritos favoritos;
        favoritos.Execute(window());
        return;
      }
      case 1051:
        AbrirPaginaWeb(*aplicacion, TPaginaWeb::WebLinea);
        return;
      case 1052:
        AbrirAreaClientes(*aplicacion);
        return;
      default:
        break;
    }
    // Numbers up to 1000 are options and the rest are windows: 280 goes to EntrarenOpcion and 1007
    // to ClickenVentanas. The three cases above must come first, as they would otherwise be taken
    // for windows.
    if (Numero < 1001)
      aplicacion->EntrarenOpcion(Numero);
    else
      aplicacion->ClickenVentanas(Numero);
  });
}

void TRibbonVZK::ClickenBotonSuperior(int Tag) {
  if (!aplicacion) return;
  EjecutarManejador([&] {
    // These are the tags of the strip's images, a numbering apart from the option numbers: tag 1
    // opens window 1007 and tag 3 window 1001. A tag with no case gets the notice.
    switch (Tag) {
      case 1:
        aplicacion->ClickenVentanas(1007);
        break;
      case 2:
        MostrarManual(*aplicacion);
        break;
      case 3:
        aplicacion->ClickenVentanas(1001);
        break;
      case 4:
        EjecutarCalculadora(*aplicacion);
        break;
      case 11:
        AbrirPaginaWeb(*aplicacion, TPaginaWeb::SEPE);
        break;
      case 12:
        AbrirPaginaWeb(*aplicacion, TPaginaWeb::SeguridadSocial);
        break;
      case 13:
        AbrirPaginaWeb(*aplicacion, TPaginaWeb::AEAT);
        break;
      case 14:
        AbrirPaginaWeb(*aplicacion, TPaginaWeb::WebMarca);
        break;
      case 5:
        ImprimirPantallaDe(this);
        break;
      default:
        MensajeAviso(kNoDisponible);
        break;
    }
  });
}

// ---- The ribbon from the keyboard ----

void TRibbonVZK::EntrarTeclado() {
  // Entering twice would save the highlighted style as the normal one, and SalirTeclado could no
  // longer remove the border.
  if (enTeclado || !isVisible() || Ribbon->count() == 0) return;
  enTeclado = true;
  entrada = -1;
  estiloPestanas = Ribbon->styleSheet();
  Ribbon->setStyleSheet(estiloPestanas +
                        QStringLiteral("QTabBar::tab:selected { border: 2px solid rgb(0,84,166); }"));
}

void TRibbonVZK::SalirTeclado() {
  if (!enTeclado) return;
  // Gives the marked button its own style back before the mode ends.
  MarcarEntrada(-1);
  enTeclado = false;
  Ribbon->setStyleSheet(estiloPestanas);
}

QList<QWidget*> TRibbonVZK::EntradasPestana() const {
  QList<QWidget*> r;
  auto* desplazable = qobject_cast<QScrollArea*>(Ribbon->currentWidget());
  QWidget* pagina = desplazable ? desplazable->widget() : nullptr;
  if (!pagina) return r;
  for (TPiezaRibbon* p : pagina->findChildren<TPiezaRibbon*>()) {
    if (p->AlPulsar && p->objectName().startsWith(QLatin1String("Imagen"))) r << p;
  }
  // Orders the entries by column and then downwards, as the arrows walk them. Positions are mapped
  // to the page because each button's own position is relative to its group. Images at (50,40),
  // (50,5) and (10,40) come out as (10,40), (50,5), (50,40).
  std::sort(r.begin(), r.end(), [pagina](QWidget* x, QWidget* y) {
    const QPoint a = x->mapTo(pagina, QPoint(0, 0));
    const QPoint b = y->mapTo(pagina, QPoint(0, 0));
    return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
  });
  return r;
}

int TRibbonVZK::EntradaTeclado() const {
  if (!enTeclado || !marcada) return 0;
  return marcada->property("Tag").toInt();
}

// Moves the mark to the entry at Indice. The old one is always restored first, so an index out of
// range, such as -1, just clears the mark and returns to the tabs.
void TRibbonVZK::MarcarEntrada(int Indice) {
  if (marcada) marcada->setStyleSheet(estiloMarcada);
  marcada = nullptr;
  entrada = -1;
  const QList<QWidget*> entradas = EntradasPestana();
  if (Indice < 0 || Indice >= entradas.size()) return;
  entrada = Indice;
  marcada = entradas.at(Indice);
  // Saved before the border is added; it is what the next call puts back.
  estiloMarcada = marcada->styleSheet();
  marcada->setStyleSheet(estiloMarcada + QStringLiteral("border: 2px solid rgb(0,84,166);"));
  if (auto* desplazable = qobject_cast<QScrollArea*>(Ribbon->currentWidget()))
    desplazable->ensureWidgetVisible(marcada);
}

void TRibbonVZK::MoverPestana(int Paso) {
  const int n = Ribbon->count();
  int i = Ribbon->currentIndex();
  for (int k = 0; k < n; ++k) {
    // Adding n keeps the remainder from going negative: with 6 tabs, -1 from tab 0 gives 5. Hidden
    // tabs are stepped over, and after n steps the search is back where it began, so it ends even
    // if no other tab is visible.
    i = (i + Paso + n) % n;
    if (Ribbon->isTabVisible(i)) break;
  }
  Ribbon->setCurrentIndex(i);
}

// Handles a key in keyboard mode; true means it was consumed and the focused widget must not get
// it. Left and Right change tab while no entry is marked, and move between entries afterwards.
bool TRibbonVZK::TeclaEnCinta(int Tecla) {
  const bool enPestanas = entrada < 0;
  switch (Tecla) {
    case Qt::Key_Escape:
    case Qt::Key_Alt:
      SalirTeclado();
      return true;
    case Qt::Key_Left:
      if (enPestanas)
        MoverPestana(-1);
      else if (entrada > 0)
        MarcarEntrada(entrada - 1);
      return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
      // From the tabs, Right goes to the next tab and Down into the first entry. With an entry
      // marked both advance, stopping at the last one.
      if (enPestanas && Tecla == Qt::Key_Right) {
        MoverPestana(1);
      } else if (enPestanas) {
        MarcarEntrada(0);
      } else if (entrada + 1 < EntradasPestana().size()) {
        MarcarEntrada(entrada + 1);
      }
      return true;
    case Qt::Key_Up:
      // From the first entry back to the tabs.
      if (!enPestanas) MarcarEntrada(entrada - 1);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (enPestanas) {
        MarcarEntrada(0);
      } else {
        // Read before leaving the mode, because SalirTeclado clears the mark and the number would
        // then be 0.
        const int numero = EntradaTeclado();
        SalirTeclado();
        if (numero != 0 && AbrirEntrada) AbrirEntrada(numero);
      }
      return true;
    default:
      // Any other key goes back to the screen.
      SalirTeclado();
      return false;
  }
}

bool TRibbonVZK::eventFilter(QObject* Objeto, QEvent* Evento) {
  const QEvent::Type tipo = Evento->type();
  // A key that a shortcut takes (Alt and an access letter) is never
  // delivered as a press: its override tells that Alt was not alone.
  if (tipo == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(Evento)->key() != Qt::Key_Alt) altSolo = false;
  if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease && tipo != QEvent::MouseButtonPress &&
      tipo != QEvent::WindowDeactivate)
    return QWidget::eventFilter(Objeto, Evento);
  // Null for a receiver that is not a widget; its events go on untouched.
  auto* receptor = qobject_cast<QWidget*>(Objeto);
  // Only what the ribbon's own window receives, with no modal window open.
  if (!receptor || receptor->window() != window() || QApplication::activeModalWidget())
    return QWidget::eventFilter(Objeto, Evento);
  if (tipo == QEvent::MouseButtonPress || tipo == QEvent::WindowDeactivate) {
    // A click or the loss of the window ends the mode, but the event itself still reaches its
    // widget.
    altSolo = false;
    SalirTeclado();
    return QWidget::eventFilter(Objeto, Evento);
  }
  auto* tecla = static_cast<QKeyEvent*>(Evento);
  if (tipo == QEvent::KeyPress) {
    // Only a first press of Alt with no other modifier counts. An automatic repeat falls through
    // and clears altSolo, so holding the key down does not open the ribbon.
    if (tecla->key() == Qt::Key_Alt && !tecla->isAutoRepeat() && (tecla->modifiers() & ~Qt::AltModifier) == 0) {
      altSolo = true;
      return enTeclado;
    }
    altSolo = false;
    if (enTeclado) return TeclaEnCinta(tecla->key());
    return QWidget::eventFilter(Objeto, Evento);
  }
  // Alt released with nothing between.
  if (tecla->key() == Qt::Key_Alt && !tecla->isAutoRepeat()) {
    // Taken and cleared before acting, so one press serves for one release.
    const bool solo = altSolo;
    altSolo = false;
    if (solo) {
      // The same key enters and leaves: a first Alt starts the mode and a second one ends it.
      // Before a build has finished it does nothing, but the release is still consumed.
      if (enTeclado)
        SalirTeclado();
      else if (construido)
        EntrarTeclado();
      return true;
    }
  }
  return QWidget::eventFilter(Objeto, Evento);
}

void TRibbonVZK::CambiarPestana(int Indice) {
  QString aviso;
  // The model answers with the tab that must be shown. If it is the one asked for, the change
  // stands; if 4 is asked for and it answers 1, the widget is put back on 1 and aviso is shown.
  const int destino = Modelo.CambiarPestana(Indice, aviso);
  if (destino == Indice) return;
  {
    // Without this, putting the tab back would emit currentChanged and call this method again.
    const QSignalBlocker bloqueo(Ribbon);
    Ribbon->setCurrentIndex(destino);
  }
  MensajeAviso(aviso);
}
