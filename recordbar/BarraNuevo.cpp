// A new record or a new detail line on the record bar: the screen cleared
// with the leading keys the user works in kept, and the next running
// number proposed.

#include <QPointer>
#include <QSignalBlocker>
#include <QTabWidget>

#include "recordbar/Barra.h"

void TBarra::NuevoMaestro(bool ColocarFoco) {
  QPointer<TBarra> yo(this);
  {
    TBanderaBarra leyendo(this, &TBarra::setEstaLeyendo);
    if (FCuaderno && FCuaderno->currentIndex() != 0) {
      {
        const QSignalBlocker silencio(FCuaderno);
        FCuaderno->setCurrentIndex(0);
      }
      CambiodePagina(FCuaderno);
      if (!yo) return;
    }
    if (ColocarFoco && Owner()) Owner()->SelectNext(true);
    if (!yo) return;
    if (OnNuevo) OnNuevo(this);
    if (!yo) return;
    // Every key but the last is kept.
    const std::array<QVariant, 6> guardadas = ClavesSuperiores();
    Inicializar(false, false);
    if (!yo) return;
    for (int k = 1; k <= 5; ++k) {
      if (!CampoClave(k + 1) || !CampoClave(k)) continue;
      const QVariant v = guardadas[static_cast<std::size_t>(k)];
      CampoClave(k)->setValor(v);
      if (k >= 2 && k <= 4)
        for (int r = 1; r <= 6; ++r)
          if (TBarra* d = BarraRelacionada(r))
            if (TControlDatos* c = d->CampoClave(k)) c->setValor(v);
      // The exit narrows the grid and, after the last but one key,
      // proposes the next number.
      SalidaCampoClave(k, this);
      if (!yo) return;
    }
  }
  if (ColocarFoco) SituarFoco();
}

void TBarra::NuevoDetalle(bool ColocarFoco) {
  QPointer<TBarra> yo(this);
  if (!MostrarPaginaBarra()) return;
  const std::array<QVariant, 6> guardadas = ClavesSuperiores();
  Inicializar(false, false);
  if (!yo) return;
  if (OnNuevo) OnNuevo(this);
  if (!yo) return;
  for (int k = 1; k <= 5; ++k) {
    if (!CampoClave(k + 1) || !CampoClave(k)) continue;
    CampoClave(k)->setValor(guardadas[static_cast<std::size_t>(k)]);
    if (FUltimo && (k == 5 || !CampoClave(k + 2))) CampoClave(k + 1)->setValor(SiguienteCodigoBarra());
    if (!yo) return;
  }
  if (ColocarFoco) SituarFoco();
}

bool TBarra::MostrarPaginaBarra() {
  if (!FCuaderno || !FPagina || FCuaderno->currentWidget() == FPagina) return true;
  QPointer<TBarra> yo(this);
  {
    const QSignalBlocker silencio(FCuaderno);
    FCuaderno->setCurrentWidget(FPagina);
  }
  if (FPanelPrincipal) FPanelPrincipal->setEnabled(true);
  CambiodePagina(FCuaderno);
  return !yo.isNull();
}

std::array<QVariant, 6> TBarra::ClavesSuperiores() const {
  std::array<QVariant, 6> v{};
  for (int k = 1; k <= 5; ++k)
    if (CampoClave(k + 1) && CampoClave(k)) v[static_cast<std::size_t>(k)] = CampoClave(k)->Valor();
  return v;
}
