#pragma once
// The ribbon of the main window: a panel with a page control whose tabs
// carry groups of image-and-caption buttons, and a strip of tools and links
// at its top right. It draws the layout model (shell/ModeloRibbon.h) that
// ConstruirRibbon fills; a click opens its entry through the application
// object's dispatch by number.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "shell/ModeloRibbon.h"

class QTabWidget;
class QLabel;
class TAplicacion;
struct TListasRibbon;

class TRibbonVZK final : public QWidget {
  Q_OBJECT

 public:
  TRibbonVZK(TAplicacion* Aplicacion, TListasRibbon* Listas, QWidget* Parent = nullptr);

  TModeloRibbon Modelo;

  // (Re)builds every tab for a program (empty: the application's). When
  // the catalogue cannot be read the error reaches the caller and the
  // ribbon counts as not built (its bar stays hidden).
  void ConstruirRibbon(const QString& NombrePrograma);
  bool Construido() const { return construido; }

  // The entry of number Numero was clicked (0 does nothing).
  void ClickenOpcion(int Numero);
  // The top-strip image of that tag was clicked.
  void ClickenBotonSuperior(int Tag);
  // The page control moved to tab Indice.
  void CambiarPestana(int Indice);

  QTabWidget* Ribbon = nullptr;
  QWidget* PanelArriba = nullptr;

  // ---- The ribbon from the keyboard ----
  // Alt alone (pressed and released, no other key between) on the main
  // window hands the keys to the ribbon: Left and Right move between the
  // tabs, Down (or Enter) goes to the tab's entries, where Left and Right
  // (Up and Down too) move between them and Up on the first goes back to
  // the tabs; Enter opens the entry; Escape, Alt or a click gives the keys
  // back to the open screen, whose field keeps its focus.
  bool EnTeclado() const { return enTeclado; }
  void EntrarTeclado();
  void SalirTeclado();
  // The entry chosen from the keyboard (0: the tabs have the keys).
  int EntradaTeclado() const;
  // Opens an entry chosen from the keyboard (ClickenOpcion unless a test
  // replaces it).
  std::function<void(int Numero)> AbrirEntrada;

 protected:
  QSize sizeHint() const override;
  void resizeEvent(QResizeEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  QWidget* CrearPagina(const TPestanaRibbon& Pestana);
  void ColocarFranja();
  // The enabled entries of the tab shown, left to right, top to bottom.
  QList<QWidget*> EntradasPestana() const;
  void MarcarEntrada(int Indice);
  void MoverPestana(int Paso);
  bool TeclaEnCinta(int Tecla);

  TAplicacion* aplicacion;
  TListasRibbon* listas;
  QLabel* imagenes[10] = {};
  bool construido = false;
  bool enTeclado = false;
  bool altSolo = false;          // Alt is down and nothing else came
  int entrada = -1;              // chosen entry of EntradasPestana; -1 tabs
  QPointer<QWidget> marcada;     // the entry drawn as chosen
  QString estiloMarcada;
  QString estiloPestanas;
};
