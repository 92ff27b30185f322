#include "controls/ControlCompuesto.h"
#include "controls/EjecutarManejador.h"

#include <QApplication>
#include <QFocusEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "common/MensajesMostrados.h"
#include "controls/Formulario.h"

namespace {
const QWidget* VentanaDe(const QWidget* w) {
  if (const TFormulario* f = TFormulario::FormularioDe(w)) return f;
  return w ? w->window() : nullptr;
}

int Profundidad(const QWidget* w) {
  int n = 0;
  for (; w; w = w->parentWidget()) ++n;
  return n;
}
}  // namespace

// One watcher of the application's focus for every composite control: all
// the exits of a focus move run before its entries, so that a field's exit
// checks are done before the next field's entry handlers run.
//
// A field the user clicked is where the keys typed next go: a move of the
// focus that a field's exit makes by code on the way (to the field its
// rules would go to next) does not take the focus from the clicked field,
// unless the exit told the user why (a message, a question, a window shown)
// or the field left keeps the focus (its value was refused).
class TSeguimientoFoco : public QObject {
 public:
  // The watcher when there is one (made with the first control).
  static TSeguimientoFoco*& Existente() {
    static TSeguimientoFoco* instancia = nullptr;
    return instancia;
  }
  static TSeguimientoFoco& Instancia() {
    TSeguimientoFoco*& instancia = Existente();
    if (!instancia) {
      instancia = new TSeguimientoFoco(qApp);
      qApp->installEventFilter(instancia);
      QObject::connect(qApp, &QApplication::focusChanged, instancia,
                       [](QWidget* antes, QWidget* ahora) { Existente()->Cambio(antes, ahora); });
    }
    return *instancia;
  }

  void Anadir(TControlCompuesto* c) { controles.append(c); }
  bool Registrado(const TControlCompuesto* c) const { return controles.contains(c); }
  const QList<TControlCompuesto*>& Controles() const { return controles; }
  void Quitar(TControlCompuesto* c) { controles.removeAll(c); }

  bool eventFilter(QObject* Objeto, QEvent* Evento) override {
    if (Evento->type() == QEvent::FocusIn) {
      razon = static_cast<QFocusEvent*>(Evento)->reason();
    } else if (Evento->type() == QEvent::Show && Objeto->isWidgetType() &&
               static_cast<QWidget*>(Objeto)->isWindow()) {
      ++ventanas;
    }
    return false;
  }

  void Cambio(QWidget*, QWidget* ahora) {
    // A move already overtaken by a later one (a control took the focus
    // back while it was being left) is not processed again.
    if (!ahora || ahora != QApplication::focusWidget()) return;
    // A move made by code while the exits of a click run: the clicked
    // field takes the focus back once the exit returns, so the field moved
    // to is not entered.
    if (clic && clic->saliendo && !clic->saliendo->Contiene(ahora) && !clic->Explicado(*this)) return;
    const QWidget* ventana = VentanaDe(ahora);
    QPointer<QWidget> destino = ahora;

    TClic propio{destino, ventanas, MensajesMostrados(), nullptr};
    TClic* previo = clic;
    const bool porClic = razon == Qt::MouseFocusReason;

    QList<TControlCompuesto*> salidas;
    for (TControlCompuesto* c : std::as_const(controles))
      if (c->FDentro && !c->Contiene(ahora) && VentanaDe(c->FPanel) == ventana) salidas.append(c);
    // Inner controls are left before the ones that hold them.
    std::stable_sort(salidas.begin(), salidas.end(), [](auto* a, auto* b) {
      return Profundidad(a->FPanel) > Profundidad(b->FPanel);
    });
    for (TControlCompuesto* c : salidas) {
      if (!controles.contains(c) || !c->FDentro) continue;
      c->FDentro = false;
      if (porClic) {
        propio.saliendo = c;
        clic = &propio;
      }
      EjecutarManejador([c] { c->DoExit(); });
      clic = previo;
      if (!destino) return;
      if (QApplication::focusWidget() == destino) continue;
      QWidget* foco = QApplication::focusWidget();
      const bool devuelto = controles.contains(c) && foco && c->Contiene(foco);
      if (!porClic || devuelto || propio.Explicado(*this) || !destino->isVisible() || !destino->isEnabled() ||
          VentanaDe(destino) != ventana)
        return;
      razon = Qt::MouseFocusReason;
      destino->setFocus(Qt::MouseFocusReason);
      if (QApplication::focusWidget() != destino) return;
    }

    QList<TControlCompuesto*> entradas;
    for (TControlCompuesto* c : std::as_const(controles))
      if (!c->FDentro && c->Contiene(ahora)) entradas.append(c);
    std::stable_sort(entradas.begin(), entradas.end(), [](auto* a, auto* b) {
      return Profundidad(a->FPanel) < Profundidad(b->FPanel);
    });
    for (TControlCompuesto* c : entradas) {
      if (!controles.contains(c) || c->FDentro) continue;
      c->FDentro = true;
      EjecutarManejador([c] { c->DoEnter(); });
      if (!destino || QApplication::focusWidget() != destino) return;
    }
  }

 private:
  using QObject::QObject;

  // The click whose exits are running: the field clicked, what had been
  // shown when it came and the control being left.
  struct TClic {
    QPointer<QWidget> destino;
    int ventanas = 0;
    int mensajes = 0;
    const TControlCompuesto* saliendo = nullptr;
    bool Explicado(const TSeguimientoFoco& s) const {
      return s.ventanas != ventanas || MensajesMostrados() != mensajes;
    }
  };

  QList<TControlCompuesto*> controles;
  Qt::FocusReason razon = Qt::OtherFocusReason;
  int ventanas = 0;
  TClic* clic = nullptr;
};

TControlCompuesto::TControlCompuesto(QWidget* Panel) : FPanel(Panel) {
  TSeguimientoFoco::Instancia().Anadir(this);
}

TControlCompuesto::~TControlCompuesto() { TSeguimientoFoco::Instancia().Quitar(this); }

void TControlCompuesto::Abandonar() {
  if (!FDentro) return;
  FDentro = false;
  EjecutarManejador([this] { DoExit(); });
}

bool TControlCompuesto::Completar() {
  if (!FDentro) return true;
  TSeguimientoFoco& s = TSeguimientoFoco::Instancia();
  const int avisos = AvisosMostrados();
  FDentro = false;
  EjecutarManejador([this] { DoExit(); });
  if (!s.Registrado(this)) return false;
  // Still focused and not entered again by the exit itself (a refusal takes
  // the focus back, which enters it): entered again here.
  if (!FDentro && Contiene(QApplication::focusWidget())) {
    FDentro = true;
    EjecutarManejador([this] { DoEnter(); });
    if (!s.Registrado(this)) return false;
  }
  // A refusal tells the user why; a question answered (or a progress
  // window) is none: the exit went on with the answer.
  return avisos == AvisosMostrados();
}

TControlCompuesto* TControlCompuesto::EnfocadoEn(const QWidget* Widget) {
  // Asked from inside the application's event filters: the watcher is not
  // made (and its filter not installed) here.
  const TSeguimientoFoco* s = TSeguimientoFoco::Existente();
  if (!Widget || !s) return nullptr;
  TControlCompuesto* elegido = nullptr;
  for (TControlCompuesto* c : s->Controles())
    if (c->FDentro && c->Contiene(Widget) &&
        (!elegido || Profundidad(c->FPanel) > Profundidad(elegido->FPanel)))
      elegido = c;
  return elegido;
}

bool TControlCompuesto::Contiene(const QWidget* Widget) const {
  for (const QWidget* w = Widget; w; w = w->parentWidget())
    if (w == FPanel) return true;
  return false;
}

void TControlCompuesto::ActualizarDentro() { FDentro = Contiene(QApplication::focusWidget()); }
