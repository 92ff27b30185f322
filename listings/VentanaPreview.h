#pragma once
// The preview window of the older look: zoom, page navigation, print and
// print with printer choice. The statement print forms create it directly
// and pass it their pages.

#include "listings/PreviewPaginas.h"

class TVentanaPreview : public TPreviewPaginas {
  Q_OBJECT

 public:
  explicit TVentanaPreview(QWidget* Parent = nullptr);

  QToolButton *Zoomfit = nullptr, *Zoom100 = nullptr, *PrimeraPagina = nullptr, *PaginaAnterior = nullptr,
              *PaginaSiguiente = nullptr, *UltimaPagina = nullptr, *ImprimirSetup = nullptr, *Imprimir = nullptr,
              *ZoomMenos = nullptr, *ZoomMas = nullptr;

 protected:
  QToolButton* BotonImprimirTeclado() const override { return ImprimirSetup; }
};
