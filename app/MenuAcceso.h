#pragma once
// The menu of the running program as a non-visual tree: top items (the menu
// bar), their submenus and options. Each item carries its caption, the
// screen number in Tag and whether it is enabled and visible; the main
// window draws it as a menu or a ribbon.

#include <QList>
#include <QString>
#include <memory>
#include <vector>

class TElementoMenu {
 public:
  TElementoMenu(const QString& Caption = QString(), int Tag = 0) : Caption(Caption), Tag(Tag) {}
  QString Caption;
  int Tag = 0;
  bool Enabled = true;
  bool Visible = true;
  QString Name;

  // Appends a child item and returns it (owned by this item).
  TElementoMenu* Anadir(const QString& Caption, int Tag = 0);
  int Count() const { return static_cast<int>(hijos.size()); }
  TElementoMenu* Items(int Indice) const { return hijos.at(Indice).get(); }
  void Limpiar() { hijos.clear(); }

 private:
  std::vector<std::unique_ptr<TElementoMenu>> hijos;
};

class TMenuAcceso {
 public:
  // The root; its children are the top items.
  TElementoMenu Raiz;
  // An enabled item with that tag at depth 2, 3 or 4 (a top item is depth
  // 1) exists.
  bool OpcionHabilitada(int Tag) const;
};
