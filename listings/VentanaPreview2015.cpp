/*
 * Builds the 2015 preview window and runs its actions on the shown pages: saving, opening or
 * mailing them as a PDF, printing them, and listing the report again as a spreadsheet. The caller
 * fills in the run's fields and then calls AjustarPaneles, which picks the visible panels. The
 * action buttons stay off until InformeTerminado. The PDF, mail and print actions run inside
 * EnProcesoDe, which holds EnProceso and the buttons in the busy state; the spreadsheet handles
 * its buttons itself and closes the window.
 */
#include "listings/VentanaPreview2015.h"

#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>

#include "app/EnvioCorreo.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "controls/CarpetaGrabarPDF.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"

namespace {
// The buttons arrive as children of the whole bar and move under the new panel, so that hiding the
// panel hides them with it. The panel is added to the bar at once, so the order of calls is the
// order on screen.
QWidget* Panel(QWidget* Padre, QHBoxLayout* Barra, const QString& Nombre, std::initializer_list<QWidget*> Botones) {
  auto* p = new QWidget(Padre);
  p->setObjectName(Nombre);
  auto* h = new QHBoxLayout(p);
  h->setContentsMargins(0, 0, 0, 0);
  for (QWidget* b : Botones) {
    b->setParent(p);
    h->addWidget(b);
  }
  Barra->addWidget(p);
  return p;
}
}  // namespace

TVentanaPreview_2015::TVentanaPreview_2015(QWidget* Parent)
    : TPreviewPaginas(QStringLiteral("Zoom: "), QStringLiteral("Zoom: 91 %"), true, Parent) {
  setObjectName(QStringLiteral("VentanaPreview_2015"));
  NumeroPagina->setText(QStringLiteral("Página: "));
  QFont f(QStringLiteral("Tahoma"));
  f.setPixelSize(15);
  f.setItalic(true);
  Estado->setFont(f);

  auto* barra = new QWidget(this);
  barra->setObjectName(QStringLiteral("PanelSuperior"));
  auto* h = new QHBoxLayout(barra);
  BotonZoomMenos = Boton(barra, QStringLiteral("BotonZoomMenos"), QStringLiteral("Menos Zoom"), QStringLiteral("BAR48"));
  BotonZoomMas = Boton(barra, QStringLiteral("BotonZoomMas"), QStringLiteral("Mas Zoom"), QStringLiteral("BAR47"));
  botonZoomFit = Boton(barra, QStringLiteral("botonZoomFit"), QStringLiteral("Zoom vista Completa"), QStringLiteral("QRZOOMTOFITBITMAP"));
  BotonZoom100 = Boton(barra, QStringLiteral("BotonZoom100"), QStringLiteral("Zoom vista 100%"), QStringLiteral("QRZOOMTO100BITMAP"));
  BotonGrabar = Boton(barra, QStringLiteral("BotonGrabar"), QStringLiteral("Guardar informe en formato PDF"), QStringLiteral("BAR15"));
  BotonImprimir = Boton(barra, QStringLiteral("BotonImprimir"), QStringLiteral("Imprimir Listado"), QStringLiteral("QRPRINTBITMAP"));
  BotonPrimeraPagina = Boton(barra, QStringLiteral("BotonPrimeraPagina"), QStringLiteral("Ir a la primera Página"), QStringLiteral("QRFIRSTPAGEBITMAP"));
  BotonPaginaAnterior = Boton(barra, QStringLiteral("BotonPaginaAnterior"), QStringLiteral("Ir a la Página anterior"), QStringLiteral("QRPREVPAGEBITMAP"));
  BotonPaginaSiguiente = Boton(barra, QStringLiteral("BotonPaginaSiguiente"), QStringLiteral("Ir a la siguiente Página"), QStringLiteral("QRNEXTPAGEBITMAP"));
  BotonUltimaPagina = Boton(barra, QStringLiteral("BotonUltimaPagina"), QStringLiteral("Ir a la ultima Página"), QStringLiteral("QRLASTPAGEBITMAP"));
  BotonExcel = Boton(barra, QStringLiteral("BotonExcel"), QStringLiteral("Guardar informe en formato Excel"), QStringLiteral("BAR17"));
  BotonMail = Boton(barra, QStringLiteral("BotonMail"), QStringLiteral("Enviar informe por email"), QStringLiteral("BAR29"));
  BotonAdobe = Boton(barra, QStringLiteral("BotonAdobe"), QStringLiteral("Abrir informe con visor de PDF externo"), QStringLiteral("BAR6"));
  // Numbers run from 1 to 6 and match the object names, while the array counts from 0:
  // separador(4) fills PanelSeparador[3]. Each line lands after whatever the bar holds at that
  // moment, so the calls must stay between those to Panel.
  auto separador = [&](int n) {
    auto* s = new QFrame(barra);
    s->setObjectName(QStringLiteral("PanelSeparador%1").arg(n));
    s->setFrameShape(QFrame::VLine);
    s->setFrameShadow(QFrame::Sunken);
    h->addWidget(s);
    PanelSeparador[n - 1] = s;
  };
  PanelZoom = Panel(barra, h, QStringLiteral("PanelZoom"), {BotonZoomMenos, BotonZoomMas, botonZoomFit, BotonZoom100});
  separador(1);
  PanelImpresion = Panel(barra, h, QStringLiteral("PanelImpresion"), {BotonImprimir});
  separador(2);
  PanelNavegacion = Panel(barra, h, QStringLiteral("PanelNavegacion"),
                          {BotonPrimeraPagina, BotonPaginaAnterior, BotonPaginaSiguiente, BotonUltimaPagina});
  separador(3);
  PanelGrabar = Panel(barra, h, QStringLiteral("PanelGrabar"), {BotonGrabar});
  separador(4);
  PanelExcel = Panel(barra, h, QStringLiteral("PanelExcel"), {BotonExcel});
  separador(5);
  PanelMail = Panel(barra, h, QStringLiteral("PanelMail"), {BotonMail});
  separador(6);
  PanelAdobe = Panel(barra, h, QStringLiteral("PanelAdobe"), {BotonAdobe});
  h->addStretch(1);
  // Tab goes along the bar as it is shown.
  const QList<QWidget*> orden = {BotonZoomMenos, BotonZoomMas, botonZoomFit, BotonZoom100, BotonImprimir,
                                 BotonPrimeraPagina, BotonPaginaAnterior, BotonPaginaSiguiente, BotonUltimaPagina,
                                 BotonGrabar, BotonExcel, BotonMail, BotonAdobe};
  for (qsizetype i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);
  ColocarPreview(barra);
  // Nothing can be saved, sent or printed before the pages are ready; InformeTerminado switches
  // the buttons on.
  Acciones(false);

  connect(BotonZoomMenos, &QToolButton::clicked, this, [this] { ZoomMenos(); });
  connect(BotonZoomMas, &QToolButton::clicked, this, [this] { ZoomMas(); });
  connect(botonZoomFit, &QToolButton::clicked, this, [this] { ZoomFit(); });
  connect(BotonZoom100, &QToolButton::clicked, this, [this] { Zoom100(); });
  connect(BotonPrimeraPagina, &QToolButton::clicked, this, [this] { PrimeraPagina(); });
  connect(BotonPaginaAnterior, &QToolButton::clicked, this, [this] { PaginaAnterior(); });
  connect(BotonPaginaSiguiente, &QToolButton::clicked, this, [this] { PaginaSiguiente(); });
  connect(BotonUltimaPagina, &QToolButton::clicked, this, [this] { UltimaPagina(); });
  connect(BotonGrabar, &QToolButton::clicked, this, [this] { BotonGrabarClick(); });
  connect(BotonImprimir, &QToolButton::clicked, this, [this] { BotonImprimirClick(); });
  connect(BotonExcel, &QToolButton::clicked, this, [this] { BotonExcelClick(); });
  connect(BotonMail, &QToolButton::clicked, this, [this] { BotonMailClick(); });
  connect(BotonAdobe, &QToolButton::clicked, this, [this] { BotonAdobeClick(); });

  // Cancelling and accepting without a file both give an empty name, which BotonGrabarClick takes
  // as nothing to save.
  ElegirFicheroGrabar = [this](const QString& Propuesto) {
    QFileDialog d(this);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(QStringLiteral("PDF"));
    d.setNameFilter(QStringLiteral("Documento PDF (*.PDF)"));
    if (!Propuesto.isEmpty()) d.setDirectory(Propuesto);
    return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
  };
}

// Kinds 1 and 21 keep zoom, printing and navigation with the two separators between them. Kinds 3
// and 23 lose the Excel panel and the separator before it, so one line still stands between saving
// and mail. Other kinds keep everything. Nothing is shown again here, so TipoPreview2015 must be
// set before the call.
void TVentanaPreview_2015::AjustarPaneles() {
  if (TipoPreview2015 == 1 || TipoPreview2015 == 21) {
    for (QWidget* p : {PanelGrabar, PanelExcel, PanelMail, PanelAdobe}) p->hide();
    for (int i = 2; i < 6; ++i) PanelSeparador[i]->hide();
  } else if (TipoPreview2015 == 3 || TipoPreview2015 == 23) {
    BotonGrabar->setToolTip(QStringLiteral("Guardar PDF"));
    PanelExcel->hide();
    PanelSeparador[3]->hide();
  }
}

// Zoom and page buttons are left alone, so the pages can still be browsed while the actions are
// off.
void TVentanaPreview_2015::Acciones(bool Habilitadas) {
  for (QToolButton* b : {BotonGrabar, BotonExcel, BotonMail, BotonAdobe, BotonImprimir}) b->setEnabled(Habilitadas);
  // The spreadsheet runs the listing again, which needs its screen.
  if (Habilitadas && !InformeVZK2015) BotonExcel->setEnabled(false);
}

// Pages that become ready during an action leave the buttons off; the end of EnProcesoDe switches
// them on.
void TVentanaPreview_2015::InformeTerminado() { Acciones(!EnProceso); }

// With 3 pages, page 1 allows only forward moves, page 2 both and page 3 only backward ones. With
// one page or none, all four buttons are off.
void TVentanaPreview_2015::ActualizarBotonesPagina() {
  const int n = TotalPaginas();
  const int p = PaginaActual();
  const bool atras = n > 1 && p > 1;
  const bool adelante = n > 1 && p < n;
  BotonPrimeraPagina->setEnabled(atras);
  BotonPaginaAnterior->setEnabled(atras);
  BotonPaginaSiguiente->setEnabled(adelante);
  BotonUltimaPagina->setEnabled(adelante);
}

// The busy state ends in the destructor of TFin, so it also ends when Accion returns early or
// throws. The destructor uses the window, which must therefore outlive the action. EnProceso is
// cleared before Acciones, and the buttons are enabled before the focus test, which would
// otherwise fail on a disabled button.
void TVentanaPreview_2015::EnProcesoDe(const std::function<void()>& Accion) {
  struct TFin {
    TVentanaPreview_2015* v;
    // The button pressed by keys: switched off meanwhile, it lost the focus.
    QPointer<QWidget> foco;
    ~TFin() {
      v->EnProceso = false;
      v->Acciones(true);
      v->raise();
      // It takes the focus back, so that the focus is where it was drawn.
      if (foco && foco->isEnabled() && foco->isVisible()) foco->setFocus(Qt::OtherFocusReason);
    }
  };
  // Read before Acciones(false), since disabling the focused button takes its focus away. If the
  // focus was not on a tool button, the cast gives null and no focus is restored.
  QWidget* antes = focusWidget();
  EnProceso = true;
  Acciones(false);
  TFin fin{this, qobject_cast<QToolButton*>(antes)};
  Accion();
}

// The window does not raise itself during an action, which could put it over a dialog the action
// has opened; TFin raises it at the end.
void TVentanaPreview_2015::changeEvent(QEvent* Evento) {
  // The preview stays in front of the listing's screen.
  if (Evento->type() == QEvent::ActivationChange && !isActiveWindow() && !EnProceso && isVisible()) raise();
  TPreviewPaginas::changeEvent(Evento);
}

bool TVentanaPreview_2015::ExportarPreviewPDF(const QString& Fichero, bool Adjunto) {
  // Ten pages are written without the progress window, eleven with it.
  const bool progreso = TotalPaginas() > 10;
  if (progreso)
    AbrirMensajeProceso(Adjunto ? QStringLiteral("Preparando documento Adjunto...")
                                : QStringLiteral("Preparando documento PDF..."),
                        false);
  const bool hecho = EscribirPdfListado(Paginas(), Fichero);
  if (progreso) CerrarMensajeProceso();
  return !hecho;
}

// The folder is noted only after the PDF has been written, so a cancelled or failed save leaves
// the next proposal unchanged.
void TVentanaPreview_2015::BotonGrabarClick() {
  EnProcesoDe([this] {
    // The dialog opens where the last PDF of the session was saved, else in
    // the user's documents folder.
    const QString fichero = ElegirFicheroGrabar ? ElegirFicheroGrabar(RutaPropuestaGrabarPDF(QString())) : QString();
    if (!fichero.isEmpty() && !ExportarPreviewPDF(fichero, false)) {
      AnotarCarpetaGrabarPDF(fichero);
      MensajeAviso(QStringLiteral("Documento PDF guardado correctamente"));
    }
  });
}

// Closing is put off through cerrar until EnProcesoDe has returned: a closed window frees itself,
// and TFin still has to use it. After a failure the window stays open.
void TVentanaPreview_2015::BotonAdobeClick() {
  bool cerrar = false;
  EnProcesoDe([this, &cerrar] {
    const QString fichero = FicheroPdfListado(Titulo2015, false, QStringLiteral("_E.PDF"));
    if (!ExportarPreviewPDF(fichero, false)) {
      AbrirDocumentoEscritorio(fichero);
      cerrar = true;
    } else {
      MensajeAviso(QStringLiteral("Error al abrir el Fichero"));
    }
  });
  if (cerrar) close();
}

void TVentanaPreview_2015::BotonMailClick() {
  EnProcesoDe([this] {
    const QString fichero = FicheroPdfListado(Titulo2015, false);
    if (ExportarPreviewPDF(fichero, true)) return;
    TDatosDialogoCorreo d;
    d.Destinatarios = EMail2015;
    // An empty subject falls back to the title. What the dialog returns is kept even when the user
    // does not send, so the next opening starts from it.
    d.Asunto = Asunto2015.isEmpty() ? Titulo2015 : Asunto2015;
    d.Adjunto = fichero;
    const bool enviar = MostrarDialogoCorreo(d);
    // A second send proposes what was typed.
    EMail2015 = d.Destinatarios;
    Asunto2015 = d.Asunto;
    if (enviar) EnviarCorreoListado(EMail2015, Asunto2015, d.Cuerpo, fichero);
  });
}

// The pointer empties itself when the listing goes, hence the test on entry. The buttons are not
// switched on again because the window closes after the run.
void TVentanaPreview_2015::BotonExcelClick() {
  if (!InformeVZK2015) return;
  Acciones(false);
  TInforme* informe = InformeVZK2015;
  // The spreadsheet lists the design the preview shows, with the run's
  // marks and headings.
  informe->DisenoListado = DisenoListado2015;
  informe->Inicializado = true;
  informe->Listar(4, Indice2015);
  close();
}

// Runs in the busy state, so the action buttons cannot start a second job while the printer dialog
// is open.
void TVentanaPreview_2015::BotonImprimirClick() {
  EnProcesoDe([this] { ImprimirConEleccion(); });
}
