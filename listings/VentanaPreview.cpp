/*
 * Builds the older preview window on top of TPreviewPaginas: a bar of tool buttons above the page
 * preview, with each click wired to one command of the base. The constructor makes the buttons,
 * lays them out, hands the bar to ColocarPreview and then connects the clicks. Pages, zoom and
 * printer stay in the base, so the window adds no state beyond its button pointers.
 */
#include "listings/VentanaPreview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

TVentanaPreview::TVentanaPreview(QWidget* Parent) : TPreviewPaginas(QStringLiteral("ZOOM :"), QStringLiteral("ZOOM : 91 %"), false, Parent) {
  setObjectName(QStringLiteral("VentanaPreview"));
  // The base constructor has already made this label, so its text can be set before the bar
  // exists.
  NumeroPagina->setText(QStringLiteral("PAGINA : "));
  auto* barra = new QWidget(this);
  barra->setObjectName(QStringLiteral("PanelSuperior"));
  auto* h = new QHBoxLayout(barra);
  Zoomfit = Boton(barra, QStringLiteral("Zoomfit"), QStringLiteral("Zoom vista Completa"), QStringLiteral("QRZOOMTOFITBITMAP"));
  Zoom100 = Boton(barra, QStringLiteral("Zoom100"), QStringLiteral("Zoom vista 100%"), QStringLiteral("QRZOOMTO100BITMAP"));
  PrimeraPagina = Boton(barra, QStringLiteral("PrimeraPagina"), QStringLiteral("Ir a la primera Página"), QStringLiteral("QRFIRSTPAGEBITMAP"));
  PaginaAnterior = Boton(barra, QStringLiteral("PaginaAnterior"), QStringLiteral("Ir a la Página anterior"), QStringLiteral("QRPREVPAGEBITMAP"));
  PaginaSiguiente = Boton(barra, QStringLiteral("PaginaSiguiente"), QStringLiteral("Ir a la siguiente Página"), QStringLiteral("QRNEXTPAGEBITMAP"));
  UltimaPagina = Boton(barra, QStringLiteral("UltimaPagina"), QStringLiteral("Ir a la ultima Página"), QStringLiteral("QRLASTPAGEBITMAP"));
  ImprimirSetup = Boton(barra, QStringLiteral("ImprimirSetup"), QStringLiteral("Opciones de Impresión"), QStringLiteral("QRPRINTSETUPBITMAP"));
  Imprimir = Boton(barra, QStringLiteral("Imprimir"), QStringLiteral("Imprimir Listado"), QStringLiteral("QRPRINTBITMAP"));
  ZoomMenos = Boton(barra, QStringLiteral("ZoomMenos"), QStringLiteral("Menos Zoom"), QStringLiteral("BAR48"));
  ZoomMas = Boton(barra, QStringLiteral("ZoomMas"), QStringLiteral("Mas Zoom"), QStringLiteral("BAR47"));
  // The list order is the order on the bar from left to right; a button missing here would belong
  // to the bar but have no place in its layout.
  for (QToolButton* b : {Zoomfit, Zoom100, PrimeraPagina, PaginaAnterior, PaginaSiguiente, UltimaPagina, ImprimirSetup,
                         Imprimir, ZoomMenos, ZoomMas})
    h->addWidget(b);
  h->addStretch(1);
  ColocarPreview(barra);

  connect(Zoomfit, &QToolButton::clicked, this, [this] { ZoomFit(); });
  // The button members hide the base methods of the same name, so these calls need the
  // TPreviewPaginas qualifier. ZoomFit does without it because its button is spelled Zoomfit.
  connect(Zoom100, &QToolButton::clicked, this, [this] { TPreviewPaginas::Zoom100(); });
  connect(PrimeraPagina, &QToolButton::clicked, this, [this] { TPreviewPaginas::PrimeraPagina(); });
  connect(PaginaAnterior, &QToolButton::clicked, this, [this] { TPreviewPaginas::PaginaAnterior(); });
  connect(PaginaSiguiente, &QToolButton::clicked, this, [this] { TPreviewPaginas::PaginaSiguiente(); });
  connect(UltimaPagina, &QToolButton::clicked, this, [this] { TPreviewPaginas::UltimaPagina(); });
  connect(ImprimirSetup, &QToolButton::clicked, this, [this] { ImprimirConEleccion(); });
  connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirDirecto(); });
  connect(ZoomMenos, &QToolButton::clicked, this, [this] { TPreviewPaginas::ZoomMenos(); });
  connect(ZoomMas, &QToolButton::clicked, this, [this] { TPreviewPaginas::ZoomMas(); });
}
