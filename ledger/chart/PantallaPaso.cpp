#include "ledger/chart/PantallaPaso.h"

#include <QEvent>

#include "app/DatosPrincipal.h"

bool TPantallaPaso::event(QEvent* Evento) {
  // Asked before the form's own handling, which marks the first one.
  const bool repetir = Evento->type() == QEvent::WindowActivate && Activada();
  const bool r = TFormulario::event(Evento);
  if (repetir) FormActivate();
  return r;
}

QString TPantallaPaso::TomarCuentaPaso() {
  TDatosPrincipal& paso = DatosPrincipal();
  const QString codigo = paso.CuentaPaso;
  paso.CuentaPaso.clear();
  return codigo;
}
