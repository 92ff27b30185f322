/*
 * Builds a modal window that shows one PDF through QtPdf and acts on it by buttons and keys. The
 * window is filled from a table of buttons, and the document is loaded on the first show event,
 * once the unwanted panels are hidden. Page moves go through IrAPagina, and zoom changes through
 * FijarZoom or ZoomCompleto, which also refresh the labels. Two flags steer the rest: cargado
 * gates the actions on the document, and ajustado tells whether the zoom is fitted to the page or
 * a fixed factor. Saving, mailing and copying to a PDF printer work on the original file, while
 * paper printing draws pages as pictures.
 */
#include "controls/VisorFicherosPDF.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPageRanges>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/Aplicacion.h"
#include "app/EnvioCorreo.h"
#include "app/FuncionesPDF.h"
#include "app/VisorPDF.h"
#include "controls/CarpetaGrabarPDF.h"
#include "controls/Iconos.h"
#include "controls/Teclas.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "platform/ficheros/FicheroSeguro.h"

namespace {

// These limits are percentages, while the step is a factor: from 91 one step in gives 113.75 and
// one step out 72.8.
constexpr double kZoomInicial = 91;
constexpr double kPasoZoom = 1.25;
constexpr double kZoomMinimo = 10;
constexpr double kZoomMaximo = 800;
// Pages are rendered for a printer at its own resolution, never below the
// first (a printer that reports 72 dpi) nor above the second.
constexpr int kPuntosImpresionMinimo = 300;
constexpr int kPuntosImpresion = 300;

// The panel must already have a layout, as those made by Panel() below do, because the button is
// added to it here.
QToolButton* Boton(QWidget* Panel, const QString& Nombre, const QString& Icono, const QString& Pista) {
  auto* b = new QToolButton(Panel);
  b->setObjectName(Nombre);
  b->setAutoRaise(true);
  b->setFixedSize(30, 30);
  b->setIcon(IconoTemaNombre(Icono));
  b->setIconSize(QSize(22, 22));
  b->setToolTip(Pista);
  // Reached by Tab, as on any desktop viewer; a click leaves the focus on
  // the page.
  b->setFocusPolicy(Qt::TabFocus);
  Panel->layout()->addWidget(b);
  return b;
}

// Writes a copy of the file Origen as Destino through the safe writer; the
// failure's text (file and reason), or empty when it is written.
QString CopiarDocumento(const QString& Origen, const QString& Destino) {
  QFile origen(Origen);
  // A source that cannot be opened is reported against the destination name, with the source's
  // reason, and the destination is not touched.
  if (!origen.open(QIODevice::ReadOnly)) return TextoFalloGrabacion(Destino, origen.errorString());
  QString error;
  // The whole source is read into memory before the writer is called. A failure that leaves no
  // text still returns a message, since an empty string means success to the callers.
  if (GrabarFicheroSeguro(Destino, origen.readAll(), false, &error) == TGrabacionFichero::Grabado) return QString();
  return error.isEmpty() ? TextoFalloGrabacion(Destino) : error;
}

QFrame* Panel(QWidget* Padre, QHBoxLayout* Fila, const QString& Nombre) {
  auto* p = new QFrame(Padre);
  p->setObjectName(Nombre);
  p->setFrameShape(QFrame::NoFrame);
  auto* l = new QHBoxLayout(p);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(2);
  Fila->addWidget(p);
  return p;
}

}  // namespace

QString TFormularioVisorFicherosPDF::Titulo() const {
  if (!TitVentana.isEmpty()) return TitVentana;
  return TipoPreview == 1 ? QStringLiteral("Visualización de Documento") : QStringLiteral("Visualización de Documento PDF");
}

bool TFormularioVisorFicherosPDF::Execute() {
  // The window keeps its own copy of the options and lives on the stack, which works because exec
  // returns only after it has closed.
  TVentanaVisorFicherosPDF ventana(*this, QApplication::activeWindow());
  ventana.setWindowState(Qt::WindowMaximized);
  return ventana.exec() == QDialog::Accepted;
}

// Points are turned into millimetres at 72 to the inch, and only the height counts. An upright A4
// page of 842 points is 297 mm, so portrait; the same sheet on its side, 595 points, is 210 mm, so
// landscape.
bool ImprimirVertical(const QSizeF& PuntosPagina) { return PuntosPagina.height() * 25.4 / 72 > 220; }

int ResolucionImpresion(int ResolucionImpresora) {
  // With both bounds at 300 the result is 300 for every printer: 72 is raised to it and 1200
  // lowered to it.
  return std::clamp(ResolucionImpresora, kPuntosImpresionMinimo, kPuntosImpresion);
}

TVentanaVisorFicherosPDF::TVentanaVisorFicherosPDF(const TFormularioVisorFicherosPDF& Opciones, QWidget* Parent)
    : QDialog(Parent), opciones(Opciones) {
  setObjectName(QStringLiteral("VentanaVisorFicherosPDF"));
  setWindowTitle(opciones.Titulo());
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  resize(887, 692);
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(0);

  Tablero1 = new QFrame(this);
  Tablero1->setObjectName(QStringLiteral("Tablero1"));
  auto* fila = new QHBoxLayout(Tablero1);
  fila->setContentsMargins(4, 2, 4, 2);
  QList<QFrame*> separadores;
  auto separador = [&](int n) {
    auto* s = new QFrame(Tablero1);
    s->setObjectName(QStringLiteral("PanelSeparador%1").arg(n));
    s->setFrameShape(QFrame::VLine);
    s->setFrameShadow(QFrame::Sunken);
    fila->addWidget(s);
    separadores.append(s);
  };
  // The panels in their order, each with its buttons, a separator between
  // two panels.
  struct TBotonPanel {
    QFrame** Panel;
    const char* NombrePanel;
    QToolButton** Boton;
    const char* NombreBoton;
    const char* Icono;
    const char* Ayuda;
  };
  // Each row holds the addresses of the members it fills, so the loop below sets both panel and
  // button. The row order is the order on screen.
  const TBotonPanel botones[] = {
      {&PanelZoom, "PanelZoom", &BotonZoomMenos, "BotonZoomMenos", "zoom-out", "Menos Zoom"},
      {&PanelZoom, "PanelZoom", &BotonZoomMas, "BotonZoomMas", "zoom-in", "Mas Zoom"},
      {&PanelZoom, "PanelZoom", &botonZoomFit, "botonZoomFit", "zoom-fit-best", "Zoom vista Completa"},
      {&PanelZoom, "PanelZoom", &BotonZoom100, "BotonZoom100", "zoom-original", "Zoom vista 100%"},
      {&PanelNavegacion, "PanelNavegacion", &BotonPrimeraPagina, "BotonPrimeraPagina", "go-first",
       "Ir a la primera Página"},
      {&PanelNavegacion, "PanelNavegacion", &BotonPaginaAnterior, "BotonPaginaAnterior", "go-previous",
       "Ir a la Página anterior"},
      {&PanelNavegacion, "PanelNavegacion", &BotonPaginaSiguiente, "BotonPaginaSiguiente", "go-next",
       "Ir a la siguiente Página"},
      {&PanelNavegacion, "PanelNavegacion", &BotonUltimaPagina, "BotonUltimaPagina", "go-last",
       "Ir a la ultima Página"},
      {&PanelGrabar, "PanelGrabar", &BotonGrabar, "BotonGrabar", "document-save-as", "Guardar informe en formato PDF"},
      {&PanelExcel, "PanelExcel", &BotonExcel, "BotonExcel", "x-office-spreadsheet",
       "Guardar informe en formato Excel"},
      {&PanelMail, "PanelMail", &BotonMail, "BotonMail", "mail-send", "Enviar informe por email"},
      {&PanelImpresion, "PanelImpresion", &BotonImprimir, "BotonImprimir", "document-print", "Imprimir Listado"},
      {&PanelAdobe, "PanelAdobe", &BotonAdobe, "BotonAdobe", "document-open",
       "Abrir informe con visor de PDF externo"}};
  int n = 0;
  for (const TBotonPanel& u : botones) {
    // A panel is made at its first row and found non-null by the later ones, which relies on the
    // members starting as null. Each panel but the zoom one gets a separator before it, so seven
    // panels have six separators.
    if (!*u.Panel) {
      if (u.Panel != &PanelZoom) separador(++n);
      *u.Panel = Panel(Tablero1, fila, QString::fromLatin1(u.NombrePanel));
    }
    *u.Boton = Boton(*u.Panel, QString::fromLatin1(u.NombreBoton), QString::fromLatin1(u.Icono),
                     QString::fromUtf8(u.Ayuda));
  }
  fila->addStretch(1);
  columna->addWidget(Tablero1);

  DocumentoPDF = new QPdfDocument(this);
  Visor = new QPdfView(this);
  Visor->setObjectName(QStringLiteral("Visor"));
  Visor->setPageMode(QPdfView::PageMode::SinglePage);
  Visor->setBackgroundRole(QPalette::Dark);
  Visor->setAutoFillBackground(true);
  // Both the view and its viewport are filtered, so a key is caught whichever of the two receives
  // it.
  Visor->installEventFilter(this);
  Visor->viewport()->installEventFilter(this);
  columna->addWidget(Visor, 1);
  // The window opens on the page, its keys at once.
  Visor->setFocus();

  auto* tablero2 = new QFrame(this);
  tablero2->setObjectName(QStringLiteral("Tablero2"));
  auto* pie = new QHBoxLayout(tablero2);
  pie->setContentsMargins(6, 2, 6, 2);
  NumeroPagina = new QLabel(tablero2);
  NumeroPagina->setObjectName(QStringLiteral("NumeroPagina"));
  Zoom = new QLabel(QStringLiteral("Zoom: 91 %"), tablero2);
  Zoom->setObjectName(QStringLiteral("Zoom"));
  pie->addWidget(NumeroPagina);
  pie->addSpacing(30);
  pie->addWidget(Zoom);
  pie->addStretch(1);
  columna->addWidget(tablero2);

  // Every group followed by its separator (the external reader's has none).
  const QList<QFrame*> grupos = {PanelZoom, PanelNavegacion, PanelGrabar, PanelExcel, PanelMail, PanelImpresion};
  // The two lists match by index: separator i stands just after group i. The groups must therefore
  // follow the order of the button table and not outnumber the separators, or hiding a panel would
  // hide the wrong line or read past the list.
  for (int i = 0; i < grupos.size(); ++i) grupos[i]->setProperty("separador", QVariant::fromValue<QObject*>(separadores[i]));

  // The zoom buttons also keep ZoomA100, the state that the Enter key toggles. Only this one sets
  // it, so Enter next shows the whole page; after the other three Enter goes to 100 %.
  connect(BotonZoom100, &QToolButton::clicked, this, [this] {
    if (!cargado) return;
    FijarZoom(100);
    ZoomA100 = true;
  });
  connect(botonZoomFit, &QToolButton::clicked, this, [this] {
    if (!cargado) return;
    ZoomCompleto();
    ZoomA100 = false;
  });
  connect(BotonZoomMas, &QToolButton::clicked, this, [this] {
    if (!cargado) return;
    FijarZoom(PorcentajeZoom() * kPasoZoom);
    ZoomA100 = false;
  });
  connect(BotonZoomMenos, &QToolButton::clicked, this, [this] {
    if (!cargado) return;
    FijarZoom(PorcentajeZoom() / kPasoZoom);
    ZoomA100 = false;
  });
  // The page buttons pass their target unchecked, because IrAPagina ignores a number outside the
  // document.
  connect(BotonPrimeraPagina, &QToolButton::clicked, this, [this] { IrAPagina(1); });
  connect(BotonPaginaAnterior, &QToolButton::clicked, this, [this] { IrAPagina(PaginaActual() - 1); });
  connect(BotonPaginaSiguiente, &QToolButton::clicked, this, [this] { IrAPagina(PaginaActual() + 1); });
  connect(BotonUltimaPagina, &QToolButton::clicked, this, [this] { IrAPagina(Paginas()); });
  connect(BotonGrabar, &QToolButton::clicked, this, &TVentanaVisorFicherosPDF::BotonGrabarClick);
  connect(BotonMail, &QToolButton::clicked, this, &TVentanaVisorFicherosPDF::BotonMailClick);
  connect(BotonImprimir, &QToolButton::clicked, this, &TVentanaVisorFicherosPDF::BotonImprimirClick);
  connect(BotonAdobe, &QToolButton::clicked, this, &TVentanaVisorFicherosPDF::BotonAdobeClick);
  // Page changes that start inside the view, and not in IrAPagina, also reach the label and the
  // buttons this way.
  connect(Visor->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, [this] { ActualizarPagina(); });

  ElegirFicheroGrabar = [this](const QString& Propuesto) {
    QFileDialog d(this);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(QStringLiteral("PDF"));
    d.setNameFilter(QStringLiteral("Documento PDF (*.PDF *.pdf)"));
    // An existing folder only sets where the dialog opens, while any other proposal that is not
    // empty is preselected as the file name.
    if (QFileInfo(Propuesto).isDir())
      d.setDirectory(Propuesto);
    else if (!Propuesto.isEmpty())
      d.selectFile(Propuesto);
    return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
  };
  PrepararImpresora = [this](QPrinter& Impresora) {
    QPrintDialog d(&Impresora, this);
    // The dialog offers only page numbers that the document has.
    d.setMinMax(1, Paginas());
    return d.exec() == QDialog::Accepted;
  };
}

TVentanaVisorFicherosPDF::~TVentanaVisorFicherosPDF() = default;

// The navigator counts from 0 and the window from 1; 0 here means that no document is loaded.
int TVentanaVisorFicherosPDF::PaginaActual() const { return cargado ? Visor->pageNavigator()->currentPage() + 1 : 0; }

int TVentanaVisorFicherosPDF::Paginas() const { return cargado ? DocumentoPDF->pageCount() : 0; }

// With a fixed zoom the view's own factor is the answer. In fitted mode that factor does not
// follow the fit, so the percentage is worked out from the page and the viewport. For example, at
// 96 dpi a page of 595 x 842 points is about 793 x 1123 pixels; in a viewport of 1000 x 800 the
// ratios are 1.26 and 0.71, and the result is about 71.
double TVentanaVisorFicherosPDF::PorcentajeZoom() const {
  if (!ajustado) return Visor->zoomFactor() * 100;
  // The whole page in the view: the smaller of the two ratios.
  const QSizeF puntos = DocumentoPDF->pagePointSize(std::max(0, PaginaActual() - 1));
  const double dpi = Visor->logicalDpiX();
  const QSize hueco = Visor->viewport()->size();
  // An empty page or viewport would lead to a division by zero or a zoom of nothing, so 100 is
  // given instead.
  if (puntos.isEmpty() || hueco.isEmpty()) return 100;
  const double ancho = hueco.width() / (puntos.width() * dpi / 72);
  const double alto = hueco.height() / (puntos.height() * dpi / 72);
  return std::min(ancho, alto) * 100;
}

void TVentanaVisorFicherosPDF::showEvent(QShowEvent* Evento) {
  QDialog::showEvent(Evento);
  // Only the first show sets up the panels and loads the file; a window shown again keeps its page
  // and zoom.
  if (!primeraActivacion) return;
  primeraActivacion = false;
  PanelExcel->hide();
  QList<QFrame*> ocultos;
  // Kind 0 follows the caller's flags, kind 1 leaves zoom, navigation and printing, and kind 9
  // leaves zoom and navigation alone. Any other value keeps all the panels except the Excel one.
  switch (opciones.TipoPreview) {
    case 0:
      if (!opciones.Grabar) ocultos << PanelGrabar;
      if (!opciones.Impresora) ocultos << PanelImpresion;
      if (!opciones.Mail) ocultos << PanelMail;
      if (!opciones.Acrobat) ocultos << PanelAdobe;
      break;
    case 1:
      ocultos << PanelGrabar << PanelMail << PanelAdobe;
      break;
    case 9:
      ocultos << PanelGrabar << PanelImpresion << PanelMail << PanelAdobe;
      break;
    default:
      break;
  }
  // The Excel panel joins the list for every kind, so that its separator is hidden as well.
  ocultos << PanelExcel;
  for (QFrame* p : ocultos) {
    p->hide();
    // PanelAdobe carries no such property, so the cast gives null and only the panel is hidden.
    if (auto* s = qobject_cast<QWidget*>(p->property("separador").value<QObject*>())) s->hide();
  }
  Cargar();
}

// The view lets go of the document before it is closed and loaded again, and cargado stays false
// meanwhile, so that buttons, keys and resizing do nothing on a half-loaded file. A file with no
// pages counts as a failed load.
void TVentanaVisorFicherosPDF::Cargar() {
  cargado = false;
  Visor->setDocument(nullptr);
  DocumentoPDF->close();
  if (DocumentoPDF->load(opciones.FicheroPDF) != QPdfDocument::Error::None || DocumentoPDF->pageCount() < 1) {
    MensajeAviso(QStringLiteral("Error al cargar el documento"));
    // The close is queued because this runs inside the show event, before exec has entered its
    // event loop; a direct reject would come too early to end that loop.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    return;
  }
  Visor->setDocument(DocumentoPDF);
  // This must be set before ActualizarPagina, which returns at once without it.
  cargado = true;
  Visor->pageNavigator()->jump(0, QPointF(), kZoomInicial / 100);
  FijarZoom(kZoomInicial);
  ActualizarPagina();
}

// The percentage is limited to 10 to 800, so repeated steps stop at the ends. Clearing ajustado
// before the label is refreshed makes PorcentajeZoom read the new factor, and the view applies a
// factor only in its Custom mode.
void TVentanaVisorFicherosPDF::FijarZoom(double Porcentaje) {
  ajustado = false;
  Visor->setZoomMode(QPdfView::ZoomMode::Custom);
  Visor->setZoomFactor(std::clamp(Porcentaje, kZoomMinimo, kZoomMaximo) / 100);
  ActualizarZoom();
}

// The limits of FijarZoom do not apply here, as the view chooses the scale. The flag is set before
// the label is refreshed, so that the percentage is computed for the fitted page.
void TVentanaVisorFicherosPDF::ZoomCompleto() {
  Visor->setZoomMode(QPdfView::ZoomMode::FitInView);
  ajustado = true;
  ActualizarZoom();
}

void TVentanaVisorFicherosPDF::ActualizarZoom() {
  // The percentage is rounded up, so 113.75 shows as 114. The tiny subtraction keeps
  // floating-point noise just above a whole number from adding one to it.
  Zoom->setText(QStringLiteral("Zoom: %1 %").arg(static_cast<int>(std::ceil(PorcentajeZoom() - 1e-9))));
}

// Takes a page counted from 1. Numbers outside the document and the current page are ignored, so
// "previous" on page 1 asks for 0 and nothing moves. The current factor is passed along to keep
// the zoom.
void TVentanaVisorFicherosPDF::IrAPagina(int Pagina) {
  if (!cargado || Pagina < 1 || Pagina > Paginas() || Pagina == PaginaActual()) return;
  Visor->pageNavigator()->jump(Pagina - 1, QPointF(), Visor->zoomFactor());
  ActualizarPagina();
}

void TVentanaVisorFicherosPDF::ActualizarPagina() {
  if (!cargado) return;
  const int n = Paginas();
  const int i = PaginaActual();
  NumeroPagina->setText(QStringLiteral("Página: %1/%2").arg(i).arg(n));
  // On page 2 of 3 all four buttons are enabled; in a document of one page none is.
  const bool atras = n > 1 && i > 1;
  const bool adelante = n > 1 && i < n;
  BotonPrimeraPagina->setEnabled(atras);
  BotonPaginaAnterior->setEnabled(atras);
  BotonPaginaSiguiente->setEnabled(adelante);
  BotonUltimaPagina->setEnabled(adelante);
  // Pages may differ in size, so in fitted mode a new page can mean a new percentage.
  if (ajustado) ActualizarZoom();
}

// Any resize with a document loaded replaces the zoom in use: 91 % when maximized, the whole page
// otherwise. Resizes before the load are left out, and Cargar sets the first zoom itself.
void TVentanaVisorFicherosPDF::resizeEvent(QResizeEvent* Evento) {
  QDialog::resizeEvent(Evento);
  if (!cargado) return;
  if (isMaximized())
    FijarZoom(kZoomInicial);
  else
    ZoomCompleto();
}

// Returns true when the key has been used and must go no further. It is called from the event
// filter and from keyPressEvent, so a key refused in the filter can come here a second time if the
// view passes it on to the window.
bool TVentanaVisorFicherosPDF::Tecla(QKeyEvent* E) {
  const bool teclado = E->modifiers() & Qt::KeypadModifier;
  if (TeclaBarraVisor(*this, *E, BotonImprimir)) return true;
  switch (E->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter is used up even with no document loaded; it just changes nothing then.
      if (cargado) {
        if (ZoomA100) {
          ZoomCompleto();
          ZoomA100 = false;
        } else {
          FijarZoom(100);
          ZoomA100 = true;
        }
      }
      return true;
    case Qt::Key_Escape:
      reject();
      return true;
    case Qt::Key_PageDown:
      IrAPagina(PaginaActual() + 1);
      return true;
    case Qt::Key_PageUp:
      IrAPagina(PaginaActual() - 1);
      return true;
    case Qt::Key_Home:
      IrAPagina(1);
      return true;
    case Qt::Key_End:
      IrAPagina(Paginas());
      return true;
    case Qt::Key_Minus:
      // Plus and minus act only from the numeric keypad; those of the main keyboard go on to the
      // usual handling.
      if (!teclado) return false;
      BotonZoomMenos->click();
      return true;
    case Qt::Key_Plus:
      if (!teclado) return false;
      BotonZoomMas->click();
      return true;
    default:
      return false;
  }
}

void TVentanaVisorFicherosPDF::keyPressEvent(QKeyEvent* Evento) {
  // Serves the keys that do not pass through the view, such as those pressed while a toolbar
  // button has the focus.
  if (!Tecla(Evento)) QDialog::keyPressEvent(Evento);
}

bool TVentanaVisorFicherosPDF::eventFilter(QObject* Objeto, QEvent* Evento) {
  // The window sees the keys before the view scrolls with them.
  if (Evento->type() == QEvent::KeyPress && Tecla(static_cast<QKeyEvent*>(Evento))) return true;
  return QDialog::eventFilter(Objeto, Evento);
}

void TVentanaVisorFicherosPDF::BotonGrabarClick() {
  if (!cargado) return;
  const QString destino = ElegirFicheroGrabar(RutaPropuestaGrabarPDF(opciones.NombreDocumentoGrabar));
  if (destino.isEmpty()) return;
  // Nothing is said to be saved that was not; the file and the reason are named.
  const QString error = CopiarDocumento(opciones.FicheroPDF, destino);
  if (!error.isEmpty()) {
    MensajeAviso(error);
    return;
  }
  // Reached only after a copy that worked, so a cancelled or failed save does not change what is
  // noted.
  AnotarCarpetaGrabarPDF(destino);
  MensajeAviso(QStringLiteral("Documento PDF guardado correctamente"));
}

void TVentanaVisorFicherosPDF::BotonMailClick() {
  if (!cargado) return;
  TDatosDialogoCorreo datos;
  TAplicacion* a = ObtenerAplicacion();
  // The address in the options wins, then the application's default one; with neither, the
  // recipient is left empty.
  datos.Destinatarios = !opciones.DirMail.isEmpty() ? opciones.DirMail : a ? a->EMailEnvioDefecto : QString();
  datos.Asunto = opciones.Asunto;
  datos.Adjunto = opciones.FicheroPDF;
  DialogoEnviarCorreo(datos);
}

void TVentanaVisorFicherosPDF::BotonImprimirClick() {
  if (!cargado) return;
  QPrinter impresora(QPrinter::PrinterResolution);
  TAplicacion* a = ObtenerAplicacion();
  // The configured printer is chosen only if the system lists it; otherwise QPrinter keeps its
  // default one.
  if (a && QPrinterInfo::availablePrinterNames().contains(a->IGrafica)) impresora.setPrinterName(a->IGrafica);
  impresora.setCollateCopies(true);
  impresora.setCopyCount(1);
  impresora.setPrintRange(QPrinter::AllPages);
  impresora.setFromTo(1, Paginas());
  impresora.setPageOrientation(ImprimirVertical(DocumentoPDF->pagePointSize(0)) ? QPageLayout::Portrait
                                                                                : QPageLayout::Landscape);
  // The dialog can change everything set above, and cancelling it prints nothing.
  if (!PrepararImpresora(impresora)) return;
  ImprimirEn(impresora);
}

void TVentanaVisorFicherosPDF::ImprimirEn(QPrinter& Impresora) {
  if (!cargado) return;
  // The orientation is set here as well because this method is public and can be called without
  // the button; it also overrides a choice made in the dialog.
  Impresora.setPageOrientation(ImprimirVertical(DocumentoPDF->pagePointSize(0)) ? QPageLayout::Portrait
                                                                               : QPageLayout::Landscape);
  // Printed to a PDF file, the document itself is written (the pages asked
  // for): its pages as they are, text and fonts kept, rather than pictures
  // of them.
  if (Impresora.outputFormat() == QPrinter::PdfFormat && !Impresora.outputFileName().isEmpty()) {
    const QString destino = Impresora.outputFileName();
    // The pages asked for, within the document's; all of them as one run
    // is the document itself.
    QList<std::pair<int, int>> tramos;
    // Ranges are cut to the document. With 10 pages, 8-15 becomes 8-10, 12-14 is dropped, and 1-20
    // becomes 1-10, which is the whole document and so a plain copy.
    if (Impresora.printRange() == QPrinter::PageRange)
      for (const QPageRanges::Range& r : Impresora.pageRanges().toRangeList())
        if (r.from <= Paginas()) tramos.append({std::max(r.from, 1), std::min(r.to, Paginas())});
    const bool entero = Impresora.printRange() != QPrinter::PageRange || Impresora.pageRanges().isEmpty() ||
                        (tramos.size() == 1 && tramos[0] == std::pair{1, Paginas()});
    QString error;
    if (entero) error = CopiarDocumento(opciones.FicheroPDF, destino);
    else if (!ExtraerPaginasPDF(opciones.FicheroPDF, tramos, destino)) error = TextoFalloGrabacion(destino);
    if (!error.isEmpty()) MensajeAviso(error);
    return;
  }
  DibujarEn(Impresora);
}

void TVentanaVisorFicherosPDF::DibujarEn(QPrinter& Impresora) {
  if (!cargado) return;
  QPainter pintor;
  if (!pintor.begin(&Impresora)) return;
  const int resolucion = ResolucionImpresion(Impresora.resolution());
  for (int i = 0; i < Paginas(); ++i) {
    // The painter's begin already opens the first sheet, so a new one is asked for only from the
    // second page on.
    if (i > 0) Impresora.newPage();
    const QSizeF puntos = DocumentoPDF->pagePointSize(i);
    // Points become pixels at the chosen resolution: 595 x 842 points at 300 dpi give 2479 x 3508.
    const QSize tamano = (puntos * resolucion / 72).toSize();
    const QImage imagen = DocumentoPDF->render(i, tamano);
    const QRect hoja = pintor.viewport();
    // The picture is scaled to the largest size that fits the sheet in proportion, whatever the
    // printer's own resolution, and the space left over is split evenly on both sides.
    QSize destino = tamano.scaled(hoja.size(), Qt::KeepAspectRatio);
    const QRect rectangulo(hoja.x() + (hoja.width() - destino.width()) / 2,
                           hoja.y() + (hoja.height() - destino.height()) / 2, destino.width(), destino.height());
    pintor.drawImage(rectangulo, imagen);
  }
  pintor.end();
}

void TVentanaVisorFicherosPDF::BotonAdobeClick() {
  if (!cargado) return;
  AbrirDocumentoEscritorio(opciones.FicheroPDF);
  // Closing by reject makes Execute return false. The reader was given the caller's own file, not
  // a copy, so the file may still be needed after that.
  reject();
}

void InstalarVisorPDF() {
  // Each request gets its own options object, copied from the request with its Impresora flag as
  // given, and the result of Execute is dropped.
  EstablecerVisorPDF([](const TDatosVisorPDF& d) { TFormularioVisorFicherosPDF(d).Execute(); });
}
