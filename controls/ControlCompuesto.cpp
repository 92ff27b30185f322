#include "controls/ControlCompuesto.h"
#include "controls/EjecutarManejador.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <algorithm>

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
class TSeguimientoFoco : public QObject {
 public:
  static TSeguimientoFoco& Instancia() {
    static TSeguimientoFoco* instancia = nullptr;
    if (!instancia) {
      instancia = new TSeguimientoFoco(qApp);
      QObject::connect(qApp, &QApplication::focusChanged, instancia,
                       [](QWidget* antes, QWidget* ahora) { instancia->Cambio(antes, ahora); });
    }
    return *instancia;
  }

  void Anadir(TControlCompuesto* c) { controles.append(c); }
  void Quitar(TControlCompuesto* c) { controles.removeAll(c); }

  void Cambio(QWidget*, QWidget* ahora) {
    // A move already overtaken by a later one (a control took the focus
    // back while it was being left) is not processed again.
    if (!ahora || ahora != QApplication::focusWidget()) return;
    const QWidget* ventana = VentanaDe(ahora);
    QPointer<QWidget> destino = ahora;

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
      EjecutarManejador([c] { c->DoExit(); });
      if (!destino || QApplication::focusWidget() != destino) return;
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
  QList<TControlCompuesto*> controles;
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

bool TControlCompuesto::Contiene(const QWidget* Widget) const {
  for (const QWidget* w = Widget; w; w = w->parentWidget())
    if (w == FPanel) return true;
  return false;
}

void TControlCompuesto::ActualizarDentro() { FDentro = Contiene(QApplication::focusWidget()); }
