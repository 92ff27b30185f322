#include "listings/PreviewPaginas.h"

#include <QAbstractScrollArea>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "controls/Iconos.h"
#include "controls/Teclas.h"
#include "platform/report/SalidaBandas.h"

TPreviewPaginas::TPreviewPaginas(const QString& TextoZoom, const QString& TextoInicial, bool TeclasInicioFin,
                                 QWidget* Parent)
    : QDialog(Parent),
      impresora(QPrinter::HighResolution),
      textoZoom(TextoZoom),
      textoInicial(TextoInicial),
      teclasInicioFin(TeclasInicioFin) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Formulario Preview"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  QRPreview = new QPrintPreviewWidget(&impresora, this);
  QRPreview->setObjectName(QStringLiteral("QRPreview"));
  // The page shows when it holds the focus, as a button reached by Tab
  // does: Enter there turns the zoom, and nothing else on the window may
  // seem to hold it meanwhile.
  QRPreview->setStyleSheet(
      QStringLiteral("* { background-color: silver; }"
                     "QGraphicsView { border: 2px solid silver; }"
                     "QGraphicsView:focus { border: 2px solid palette(highlight); }"));
  connect(QRPreview, &QPrintPreviewWidget::paintRequested, this,
          [this](QPrinter* p) { DibujarPaginasBandas(*p, paginas); });
  Estado = new QLabel(QStringLiteral("Estado"), this);
  Estado->setObjectName(QStringLiteral("Estado"));
  NumeroPagina = new QLabel(this);
  NumeroPagina->setObjectName(QStringLiteral("NumeroPagina"));
  Zoom = new QLabel(textoZoom.trimmed(), this);
  Zoom->setObjectName(QStringLiteral("Zoom"));
  PrepararImpresora = [this](QPrinter& Impresora) {
    QPrintDialog d(&Impresora, this);
    return d.exec() == QDialog::Accepted;
  };
}

TPreviewPaginas::~TPreviewPaginas() = default;

void TPreviewPaginas::ColocarPreview(QWidget* Barra) {
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->addWidget(Barra);
  v->addWidget(QRPreview, 1);
  auto* pie = new QWidget(this);
  pie->setObjectName(QStringLiteral("PanelInferior"));
  auto* h = new QHBoxLayout(pie);
  h->addWidget(Estado, 1);
  h->addWidget(NumeroPagina);
  h->addWidget(Zoom);
  v->addWidget(pie);
}

QToolButton* TPreviewPaginas::Boton(QWidget* Padre, const QString& Nombre, const QString& Pista,
                                    const QString& Imagen) {
  auto* b = new QToolButton(Padre);
  b->setObjectName(Nombre);
  b->setToolTip(Pista);
  // The program's own picture table: the desktop theme may have none.
  b->setIcon(IconoRecurso(Imagen));
  b->setIconSize(QSize(24, 24));
  // Reached by Tab, as on any desktop viewer; a click leaves the focus
  // where it was.
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}

void TPreviewPaginas::PasarInforme(const QList<TPaginaBandas>& Paginas) {
  paginas = Paginas;
  // Each page's size gives its shape (a landscape page is wider than
  // tall), so the printer stays upright.
  impresora.setPageOrientation(QPageLayout::Portrait);
  impresora.setDocName(QStringLiteral("Previsualización de listado"));
  QRPreview->updatePreview();
  // Before any zoom command the label shows the preview's first zoom.
  Zoom->setText(textoInicial);
  MostrarPagina();
  Estado->clear();
  InformeTerminado();
  ActualizarBotonesPagina();
}

void TPreviewPaginas::FijarZoom(int Z) {
  zoom = Z;
  QRPreview->setZoomFactor(zoom / 100.0);
  MostrarZoom();
}

void TPreviewPaginas::Zoom100() {
  FijarZoom(100);
  Total = true;
}

void TPreviewPaginas::ZoomFit() {
  QRPreview->fitInView();
  zoom = qRound(QRPreview->zoomFactor() * 100);
  Total = false;
  MostrarZoom();
}

void TPreviewPaginas::ZoomMenos() {
  if (zoom > 10) FijarZoom(zoom - 10);
  Total = false;
  MostrarZoom();
}

void TPreviewPaginas::ZoomMas() {
  if (zoom < 400) FijarZoom(zoom + 10);
  Total = false;
  MostrarZoom();
}

void TPreviewPaginas::MostrarZoom() { Zoom->setText(textoZoom + QString::number(zoom) + QStringLiteral(" %")); }

int TPreviewPaginas::PaginaActual() const { return QRPreview->currentPage(); }

void TPreviewPaginas::IrAPagina(int Pagina) {
  QRPreview->setCurrentPage(Pagina);
  MostrarPagina();
  ActualizarBotonesPagina();
}

void TPreviewPaginas::PrimeraPagina() { IrAPagina(1); }

void TPreviewPaginas::PaginaAnterior() {
  if (PaginaActual() > 1) IrAPagina(PaginaActual() - 1);
}

void TPreviewPaginas::PaginaSiguiente() {
  if (PaginaActual() < TotalPaginas()) IrAPagina(PaginaActual() + 1);
}

void TPreviewPaginas::UltimaPagina() { IrAPagina(TotalPaginas()); }

void TPreviewPaginas::MostrarPagina() {
  NumeroPagina->setText(QStringLiteral("Página: ") + QString::number(PaginaActual()) + QLatin1Char('/') +
                        QString::number(TotalPaginas()));
}

bool TPreviewPaginas::ImprimirConEleccion() {
  const QPageLayout::Orientation orientacion = impresora.pageLayout().orientation();
  if (!PrepararImpresora || !PrepararImpresora(impresora)) return false;
  impresora.setPageOrientation(orientacion);
  return ImprimirEnDestino();
}

bool TPreviewPaginas::ImprimirDirecto() {
  // With no printer and no file to print to, the printer is chosen first.
  if (!TieneDestino()) return ImprimirConEleccion();
  return ImprimirEnDestino();
}

bool TPreviewPaginas::TieneDestino() const {
  if (impresora.outputFormat() == QPrinter::PdfFormat) return !impresora.outputFileName().isEmpty();
  return !impresora.printerName().isEmpty();
}

bool TPreviewPaginas::ImprimirEnDestino() {
  const bool fichero = impresora.outputFormat() == QPrinter::PdfFormat;
  // A PDF file is written whole or not at all, each page in its own size.
  const bool hecho = fichero ? EscribirPdfBandas(paginas, impresora.outputFileName())
                             : DibujarPaginasBandas(impresora, paginas);
  if (!hecho)
    MensajeAviso(QStringLiteral("No se ha podido imprimir el documento"),
                 fichero ? impresora.outputFileName() : impresora.printerName());
  return hecho;
}

void TPreviewPaginas::Desplazar(Qt::Orientation Orientacion, int Pixeles) {
  for (QAbstractScrollArea* area : QRPreview->findChildren<QAbstractScrollArea*>()) {
    QScrollBar* barra = Orientacion == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
    if (barra && barra->isVisible()) barra->setValue(barra->value() + Pixeles);
  }
}

void TPreviewPaginas::keyPressEvent(QKeyEvent* Evento) {
  const bool teclado = Evento->modifiers() & Qt::KeypadModifier;
  if (TeclaBarraVisor(*this, *Evento, BotonImprimirTeclado())) return;
  switch (Evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (Total)
        ZoomFit();
      else
        Zoom100();
      return;
    case Qt::Key_Escape: close(); return;
    case Qt::Key_PageDown: PaginaSiguiente(); return;
    case Qt::Key_PageUp: PaginaAnterior(); return;
    case Qt::Key_Up: Desplazar(Qt::Vertical, -20); return;
    case Qt::Key_Down: Desplazar(Qt::Vertical, 20); return;
    case Qt::Key_Left: Desplazar(Qt::Horizontal, -20); return;
    case Qt::Key_Right: Desplazar(Qt::Horizontal, 20); return;
    case Qt::Key_Minus:
      if (teclado) ZoomMenos();
      return;
    case Qt::Key_Plus:
      if (teclado) ZoomMas();
      return;
    case Qt::Key_Home:
      if (teclasInicioFin) PrimeraPagina();
      return;
    case Qt::Key_End:
      if (teclasInicioFin) UltimaPagina();
      return;
    default: QDialog::keyPressEvent(Evento);
  }
}
