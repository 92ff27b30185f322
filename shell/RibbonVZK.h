#pragma once
// The ribbon of the main window: a panel with a page control whose tabs
// carry groups of image-and-caption buttons, and a strip of tools and links
// at its top right. It draws the layout model (shell/ModeloRibbon.h) that
// ConstruirRibbon fills; a click opens its entry through the application
// object's dispatch by number.

#include <QString>
#include <QWidget>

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

 protected:
  QSize sizeHint() const override;
  void resizeEvent(QResizeEvent* Evento) override;

 private:
  QWidget* CrearPagina(const TPestanaRibbon& Pestana);
  void ColocarFranja();

  TAplicacion* aplicacion;
  TListasRibbon* listas;
  QLabel* imagenes[10] = {};
  bool construido = false;
};
