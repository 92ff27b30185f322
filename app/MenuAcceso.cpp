#include "app/MenuAcceso.h"

namespace {
bool Buscar(const TElementoMenu& e, int tag, int profundidad) {
  for (int i = 0; i < e.Count(); ++i) {
    const TElementoMenu& h = *e.Items(i);
    if (profundidad >= 2 && h.Enabled && h.Tag == tag) return true;
    if (profundidad < 4 && Buscar(h, tag, profundidad + 1)) return true;
  }
  return false;
}
}  // namespace

TElementoMenu* TElementoMenu::Anadir(const QString& Caption, int Tag) {
  hijos.push_back(std::make_unique<TElementoMenu>(Caption, Tag));
  return hijos.back().get();
}

TElementoMenu* TElementoMenu::Anadir(std::unique_ptr<TElementoMenu> Elemento) {
  hijos.push_back(std::move(Elemento));
  return hijos.back().get();
}

bool TElementoMenu::Quitar(TElementoMenu* Elemento) {
  for (auto i = hijos.begin(); i != hijos.end(); ++i)
    if (i->get() == Elemento) {
      hijos.erase(i);
      return true;
    }
  return false;
}

bool TMenuAcceso::OpcionHabilitada(int Tag) const {
  for (int i = 0; i < Raiz.Count(); ++i)
    if (Buscar(*Raiz.Items(i), Tag, 2)) return true;
  return false;
}
