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
  // Screen caption and help flag (1: the screen's bars get a help button).
  QString Hint;
  int HelpContext = 0;
  bool Checked = false;
  // The caption is drawn greyed.
  bool Personalizada = false;
  // What a click runs: nothing, the screen of Tag, or the utilities command.
  enum TClick { ckNinguno, ckMenu, ckVentanas };
  TClick Click = ckNinguno;

  // Appends a child item and returns it (owned by this item).
  TElementoMenu* Anadir(const QString& Caption, int Tag = 0);
  int Count() const { return static_cast<int>(hijos.size()); }
  TElementoMenu* Items(int Indice) const { return hijos.at(Indice).get(); }
  void Limpiar() { hijos.clear(); }
  // Takes a child in (owned from now on) or removes and frees one.
  TElementoMenu* Anadir(std::unique_ptr<TElementoMenu> Elemento);
  bool Quitar(TElementoMenu* Elemento);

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
  // The top item that lists the open windows ("&Procesos"), if any.
  TElementoMenu* MenuVentanas = nullptr;
};

class TAplicacion;
// A new empty menu owned by the application object, which becomes its
// MenuAcceso (the previous one it owned is freed); and the release of it.
TMenuAcceso* NuevoMenuAcceso(TAplicacion& Aplicacion);
void LiberarMenuAcceso(TAplicacion& Aplicacion);
