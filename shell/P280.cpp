/*
 * Shows a calendar of tax-form due dates and personal notes, lets notes be added, changed or
 * deleted, and prints a range of days. Four check boxes choose which kinds of event are loaded
 * into Agenda, and the calendar only displays the list that Refrescar hands it, so a change in
 * Agenda is seen after the next Refrescar. Nota carries one note between the calendar's edit
 * request, the note dialog and the methods that store it. Printing takes its range and output kind
 * from three members set before the print dialog opens.
 */
#include "shell/P280.h"

#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "app/InformesRave.h"
#include "app/SalidasInformes.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Iconos.h"
#include "controls/OrdenTabulacion.h"
#include "platform/db/ClientDataSet.h"
#include "platform/report/ModeloInforme.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"
#include "shell/CalendarioAgenda.h"
#include "shell/P280B.h"
#include "shell/P280C.h"

namespace {

// The Monday of a date's week.
int LunesDe(int Fecha) {
  // Dates are whole numbers in year-month-day order: 20240517 splits into 2024, 5 and 17.
  const QDate d(Fecha / 10000, Fecha / 100 % 100, Fecha % 100);
  // DiaSemana has to give 1 for Monday and 7 for Sunday. Friday 20240517 gives 5, so four days are
  // taken off and the result is 20240513. Going through QDate keeps this right across month ends:
  // 20240501 gives 20240429.
  const QDate l = d.addDays(1 - DiaSemana(Fecha));
  return l.year() * 10000 + l.month() * 100 + l.day();
}

// The colour holds red in its lowest byte, then green, then blue, the reverse of the usual web
// order: 0x0080FF becomes rgb(255,128,0).
QString Css(quint32 Color) {
  return QStringLiteral("background-color: rgb(%1,%2,%3);").arg(Color & 0xFF).arg((Color >> 8) & 0xFF).arg((Color >> 16) & 0xFF);
}

// A description kept as rich text, as plain lines no wider than Ancho
// characters (cut at blanks where there are).
QStringList LineasTexto(const QString& Descripcion, int Ancho) {
  QString texto = Descripcion;
  if (Qt::mightBeRichText(texto)) {
    QTextDocument d;
    d.setHtml(texto);
    texto = d.toPlainText();
  }
  QStringList r;
  for (QString linea : texto.split(QLatin1Char('\n'))) {
    linea = linea.trimmed();
    // The search for a blank starts at position Ancho itself, so a piece may fill the whole width.
    // With Ancho 10, "Presentar modelo" is cut at the blank in position 9 into "Presentar" and
    // "modelo". A word with no blank to cut at is split at Ancho, which also makes the loop
    // advance on each turn.
    while (linea.size() > Ancho) {
      int corte = linea.lastIndexOf(QLatin1Char(' '), Ancho);
      if (corte <= 0) corte = Ancho;
      r << linea.left(corte).trimmed();
      linea = linea.mid(corte).trimmed();
    }
    // Empty lines between paragraphs are kept; only those at the end are dropped below, so a blank
    // description gives an empty list.
    r << linea;
  }
  while (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
  return r;
}

constexpr int kAnchoDescripcion = 90;

}  // namespace

TF280::TF280(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F280"));
  setWindowTitle(QStringLiteral("Agenda"));
  TAplicacion* a = ObtenerAplicacion();
  // Leaves 100 pixels of the screen width free, 1366 giving 1266; 900 is used when there is no
  // application object or its width is 100 or less.
  const int ancho = a && a->AnchuraPantalla > 100 ? a->AnchuraPantalla - 100 : 900;
  const int alto = AlturaVentana(0, false) > 0 ? AlturaVentana(0, false) + 15 : 600;
  resize(ancho, alto);

  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(4, 4, 4, 4);
  // The bar has no buttons of its own: it closes the screen with Escape.
  QStringList sinBotones{QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")};
  while (sinBotones.size() < 36) sinBotones.append(QString());
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = sinBotones, .Construir = true});
  Barra1->hide();

  // The top bar: the legend, the print image and the way back to the
  // multi-week view.
  auto* arriba = new QHBoxLayout();
  columna->addLayout(arriba);
  // Builds one coloured legend entry with its check box. Casilla is a reference because the member
  // itself is filled in. The style names the panel by its object name, so the colour stays on the
  // frame and does not spread to the field inside.
  auto leyenda = [&](TEntrada*& Casilla, const char* Nombre, const char* Titulo, quint32 Color) {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel") + QLatin1String(Nombre));
    panel->setStyleSheet(QStringLiteral("QFrame#Panel%1 { %2 }").arg(QLatin1String(Nombre), Css(Color)));
    // The field keeps its own place in the panel, as every field does.
    panel->setFixedSize(150, 26);
    Casilla = new TEntrada(this, panel,
                           {.Name = QLatin1String(Nombre), .Left = 4, .Top = 3, .TipoEntrada = TeCheck,
                            .Titulo = QString::fromUtf8(Titulo), .TituloEsp = 110});
    arriba->addWidget(panel);
    Casilla->OnChange = [this](QObject*) { VisualizarIRPFChange(); };
  };
  leyenda(VisualizarIRPF, "VisualizarIRPF", "Modelos I.R.P.F.", kColorAgendaIRPF);
  leyenda(VisualizarIVA, "VisualizarIVA", "Modelos I.V.A.", kColorAgendaIVA);
  leyenda(VisualizarOtros, "VisualizarOtros", "Otros modelos", kColorAgendaOtros);
  leyenda(VisualizarCitas, "VisualizarCitas", "Notas Personales", kColorAgendaNotas);
  BotonImprimir = new QToolButton(this);
  BotonImprimir->setObjectName(QStringLiteral("BotonImprimir"));
  BotonImprimir->setIcon(IconoRecurso(QStringLiteral("BAR4")));
  BotonImprimir->setToolTip(QStringLiteral("Impresión de agenda"));
  BotonImprimir->setFocusPolicy(Qt::StrongFocus);
  connect(BotonImprimir, &QToolButton::clicked, this, [this] { BotonImprimirClick(); });
  arriba->addWidget(BotonImprimir);
  PanelVolverVistaMensual = new QFrame(this);
  PanelVolverVistaMensual->setObjectName(QStringLiteral("PanelVolverVistaMensual"));
  auto* volver = new QHBoxLayout(PanelVolverVistaMensual);
  volver->setContentsMargins(0, 0, 0, 0);
  VolverVistaMensual = new QToolButton(PanelVolverVistaMensual);
  VolverVistaMensual->setObjectName(QStringLiteral("VolverVistaMensual"));
  VolverVistaMensual->setText(QStringLiteral("Volver a vista mensual"));
  VolverVistaMensual->setToolButtonStyle(Qt::ToolButtonTextOnly);
  VolverVistaMensual->setFocusPolicy(Qt::StrongFocus);
  connect(VolverVistaMensual, &QToolButton::clicked, this, [this] { VolverVistaMensualClick(); });
  volver->addWidget(VolverVistaMensual);
  arriba->addWidget(PanelVolverVistaMensual);
  arriba->addStretch(1);

  // The date navigator beside the calendar.
  auto* cuerpo = new QHBoxLayout();
  columna->addLayout(cuerpo, 1);
  Calendario = new TCalendarioAgenda(this);
  cuerpo->addWidget(Calendario->Navegador());
  cuerpo->addWidget(Calendario, 1);
  Calendario->OnBeforeEditing = [this](int ID, int Fecha) { CalendarioBeforeEditing(ID, Fecha); };
  Calendario->OnGetEventHintText = [this](int ID) { return CalendarioGetEventHintText(ID); };
  Calendario->OnViewTypeChanged = [this] { CalendarioViewTypeChanged(); };

  OnShow = MostrarVentana;
  // The bar's modified flag is cleared first, so that the closing confirmation does not take a
  // changed check box for unsaved data.
  OnClose = [](QObject* Sender, TCloseAction& Accion) {
    if (auto* f = qobject_cast<TF280*>(Sender)) f->Barra1->setHayModificacion(false);
    ConfirmarCierreVentana(Sender, Accion);
  };
  Loaded();
  // Escape closes the screen through its bar; every other key of the
  // calendar is the calendar's (Enter opens, it does not move on).
  const TKeyEvent teclasBarra = OnKeyDown;
  // The handler already in OnKeyDown is copied and wrapped, so this must come after the step that
  // sets it; assigning OnKeyDown again later would lose the filter. Key 27 is Escape.
  OnKeyDown = [this, teclasBarra](QObject* Sender, quint16& Key, TShiftState Shift) {
    if (focusWidget() == Calendario && Key != 27) return;
    if (teclasBarra) teclasBarra(Sender, Key, Shift);
  };
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

TF280::~TF280() = default;

void TF280::PrimeraVez() {
  PanelVolverVistaMensual->hide();
  // Fits the navigator to the window height, at 126 pixels a month after 82 fixed ones: a height
  // of 700 gives 4.9, rounded to 5 months.
  Calendario->setMesesNavegador(int(std::lround((height() - 82) / 126.0)));
  Agenda.Vaciar();
  const int hoy = FechaHoy();
  Calendario->setVista(TCalendarioAgenda::vtMultisemana);
  // Four whole weeks starting on the Monday of the current one.
  Calendario->SeleccionarDias(LunesDe(hoy), 28);
  Calendario->setDiaActual(hoy);
  for (TEntrada* c : {VisualizarIRPF, VisualizarIVA, VisualizarOtros, VisualizarCitas}) {
    // The marks are set with change checking off, since the single CargarAgenda below loads all
    // four kinds at once.
    c->NoChequearCambios = true;
    c->setValor(QStringLiteral("*"));
    c->NoChequearCambios = false;
  }
  DiaElegido = 0;
  CargarAgenda();
  Calendario->setFocus();
}

void TF280::Refrescar() { Calendario->setEventos(Agenda.Eventos()); }

// Reloads the events of the marked kinds. After a failure the message is shown and the calendar is
// still refreshed with whatever Agenda then holds.
void TF280::CargarAgenda() {
  auto marcada = [](TEntrada* c) { return c->Valor().toString() == QLatin1String("*"); };
  try {
    Agenda.CargarAgenda(marcada(VisualizarIRPF), marcada(VisualizarIVA), marcada(VisualizarOtros),
                        marcada(VisualizarCitas));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  Refrescar();
}

// Shared by the four check boxes; changes made before the screen is active do not load anything.
void TF280::VisualizarIRPFChange() {
  if (Activada()) CargarAgenda();
}

QString TF280::CalendarioGetEventHintText(int ID) const {
  TEventoAgenda e;
  if (!Agenda.Evento(ID, e)) return QString();
  QString mensaje = e.Mensaje;
  // Markup without visible text, such as an empty paragraph, counts as no message, and the title
  // is shown instead. A message with text is returned with its markup. An unknown event gives an
  // empty hint.
  if (Qt::mightBeRichText(mensaje)) {
    QTextDocument d;
    d.setHtml(mensaje);
    if (d.toPlainText().trimmed().isEmpty()) mensaje.clear();
  }
  return mensaje.trimmed().isEmpty() ? e.Titulo : mensaje;
}

void TF280::CalendarioViewTypeChanged() {
  if (Calendario->Vista() == TCalendarioAgenda::vtDia) {
    PanelVolverVistaMensual->show();
    // Remembered so that the way back returns to the weeks around this day; leaving the day view
    // sets it to 0 again.
    DiaElegido = Calendario->DiaActual();
    bool tarde = false;
    // One event with Minutos above 1200, which is 20 hours, is enough to ask for the complete day;
    // exactly 1200 is not.
    for (const TEventoAgenda& e : Agenda.EventosDia(DiaElegido)) tarde |= e.Minutos > 1200;
    Calendario->setDiaCompleto(tarde);
  } else {
    PanelVolverVistaMensual->hide();
    DiaElegido = 0;
  }
}

void TF280::VolverVistaMensualClick() {
  // The day is copied before the view changes, because CalendarioViewTypeChanged sets DiaElegido
  // to 0 on leaving the day view. Without a chosen day, today is used.
  const int dia = DiaElegido != 0 ? DiaElegido : FechaHoy();
  Calendario->setVista(TCalendarioAgenda::vtMultisemana);
  Calendario->SeleccionarDias(LunesDe(dia), 28);
  Calendario->setDiaActual(dia);
  Calendario->setFocus();
}

// Returns the dialog's answer, which the caller reads as 1 to save and 2 to delete; other values
// leave the agenda as it was.
int TF280::MostrarNota() {
  auto* dialogo = new TF280B(Nota, this);
  return dialogo->Execute();
}

// An ID of 0 asks for a new note on Fecha; any other ID opens that event. Storage errors raised on
// either path end in a message here.
void TF280::CalendarioBeforeEditing(int ID, int Fecha) {
  try {
    if (ID != 0) {
      TEventoAgenda e;
      if (!Agenda.Evento(ID, e)) return;
      // Emptied first so that nothing from the note handled before remains in the fields not set
      // below.
      LimpiarNota(Nota);
      Nota.IdEvento = ID;
      Nota.CodigoFichero144 = e.CodigoNota;
      Nota.TipoEvento = e.Tipo;
      Nota.Fecha = e.Fecha;
      EventoActual = ID;
      // A due date is not changed here.
      if (e.NoEditable || e.Tipo == 0) return;
      Nota.Titulo = e.Titulo;
      Nota.Descripcion = e.Mensaje;
      const int respuesta = MostrarNota();
      if (respuesta == 1) ModificarNota();
      else if (respuesta == 2) EliminarNota();
    } else {
      LimpiarNota(Nota);
      Nota.Fecha = Fecha;
      if (MostrarNota() == 1) AnadirNota();
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  // Also reached after an error or a cancelled dialog, so the calendar goes back to what Agenda
  // holds.
  Refrescar();
  Calendario->setFocus();
}

void TF280::AnadirNota() {
  const int id = Agenda.AnadirNota(Nota);
  if (id == 0) MensajeAviso(QStringLiteral("No se puede grabar el registro en el fichero 144"));
  // The calendar must receive the new event before it can be made the current one. An id of 0
  // means the note was not stored.
  Refrescar();
  if (id) Calendario->setEventoActual(id);
}

// Changes only Agenda; the caller refreshes the calendar afterwards.
void TF280::ModificarNota() { Agenda.ModificarNota(Nota); }

void TF280::EliminarNota() { Agenda.EliminarNota(Nota); }

void TF280::BotonImprimirClick() {
  // The days selected in the calendar are the starting range. The kind goes back to 0 so that the
  // choice of an earlier printing does not carry over.
  FecIniImpresion = Calendario->PrimerDiaSeleccionado();
  FecFinImpresion = Calendario->UltimoDiaSeleccionado();
  TipoImpresion = 0;
  auto* dialogo = new TF280C(FecIniImpresion, FecFinImpresion, TipoImpresion, this);
  if (dialogo->Execute() != 0) ImprimirAgenda();
}

// Turns each record into rows of five columns. A record with TIT2 and a three-line description
// gives four rows: the heading, TIT2 with the first line, and two rows with text only in the last
// column.
QList<QVariantList> TF280::FilasInforme(TClientDataSet* Impresion) {
  QList<QVariantList> filas;
  for (Impresion->First(); !Impresion->Eof(); Impresion->Next()) {
    auto valor = [&](const char* c) { return Impresion->FieldByName(QLatin1String(c))->AsString(); };
    filas << QVariantList{valor("TXTFEC"), valor("TXTF2"), valor("TXTTIP"), valor("TIT1"), valor("TXTTRA")};
    if (valor("TIT2").isEmpty()) continue;
    const QStringList lineas = LineasTexto(valor("DES"), kAnchoDescripcion);
    // With an empty description, value(0) gives an empty text instead of failing, so the TIT2 row
    // is still written.
    filas << QVariantList{QString(), QString(), QString(), valor("TIT2"), lineas.value(0)};
    for (int i = 1; i < lineas.size(); ++i) filas << QVariantList{QString(), QString(), QString(), QString(), lineas[i]};
  }
  return filas;
}

void TF280::ImprimirAgenda() {
  const QString informe = QStringLiteral("Agenda"), pagina = QStringLiteral("Pagina1");
  std::unique_ptr<TClientDataSet> impresion(TAgenda::CrearTablaImpresion());
  // The data is gathered before the report is selected, so these two early exits have no report to
  // reset.
  if (!Agenda.RellenarImpresion(impresion.get(), FecIniImpresion, FecFinImpresion)) return;
  if (impresion->IsEmpty()) {
    MensajeAviso(QStringLiteral("No hay datos de imprimir"));
    return;
  }
  ProcesarInformeRave(0, informe, pagina);
  // Each step down to the table may give null, and the checks pass that on, so one test of
  // conexion covers them all.
  TProyectoInforme* proyecto = ProyectoRaveActual();
  TInformeDefinido* definido = proyecto ? proyecto->Informe(informe) : nullptr;
  TPaginaInforme* hoja = definido ? definido->Pagina(pagina) : nullptr;
  TElementoInforme* conexion = hoja ? hoja->Elemento(QStringLiteral("ConexionAgenda"), TTipoElemento::Tabla) : nullptr;
  if (!conexion) {
    // Selecting has said what is missing unless only the table is.
    if (hoja) MensajeAviso(QStringLiteral("Error en la tabla 'ConexionAgenda'"));
    ReiniciarInformesRave();
    return;
  }
  ProcesarInformeRave(7, QStringLiteral("Eti"), QString());
  ProcesarInformeRave(1, QStringLiteral("EtiTitulo"), QStringLiteral("AGENDA"));
  // A start date of 0 means no lower limit, and the "Desde" line is then not filled in.
  if (FecIniImpresion != 0)
    ProcesarInformeRave(1, QStringLiteral("EtiLinea2"), QStringLiteral("Desde: ") + FechaATexto(FecIniImpresion));
  ProcesarInformeRave(1, QStringLiteral("EtiLinea3"), QStringLiteral("Hasta: ") + FechaATexto(FecFinImpresion));
  // The rows must be in place before the switch below, which sends the report out.
  conexion->Filas = FilasInforme(impresion.get());
  // The dialog's kinds do not match the report operations by number: 1, 2 and 3 run operations 5,
  // 3 and 4, and 4 sends the report by mail. Any other value just resets the selected report.
  switch (TipoImpresion) {
    case 1: ProcesarInformeRave(5, informe, pagina); break;
    case 2: ProcesarInformeRave(3, informe, pagina); break;
    case 3: ProcesarInformeRave(4, informe, pagina); break;
    case 4: {
      TDatosCorreoInforme correo;
      correo.Informe = informe;
      correo.Paginas = pagina;
      // For January 2024 the document is named Agenda_20240101_20240131.
      correo.Documento = QStringLiteral("Agenda_%1_%2").arg(FecIniImpresion).arg(FecFinImpresion);
      correo.Dialogo = true;
      EnviarInformeRaveCorreo(correo);
      break;
    }
    default: ReiniciarInformesRave(); break;
  }
}
