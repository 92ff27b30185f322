/*
 * Searches the invoicing database for linked documents, lists them in a table in memory and clears
 * the accounting link of those left marked. The constructor creates that table, binds the bar to
 * it and attaches the database, which stays attached until the screen closes. Barra1Funcion then
 * directs the work: Cargar fills the list, Invertir and Barra1DespuesdeLeer change the marks, and
 * BorrarEnlaces acts on the marked rows and empties the list. TipoDocumentoSalidaconCambio keeps
 * the fields and columns in step with the chosen document type, and TipoAnt remembers the type the
 * list was made for.
 */
#include "links/P190.h"

#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <exception>

#include "accounting/BorradoEnlaceFacturacion.h"
#include "accounting/EmpresaAdjunta.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "platform/rtl/Reloj.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "data/TablasMemoria.h"
#include "ledger/CamposLedger.h"
#include "platform/db/ClientDataSet.h"
#include "links/EnlaceFacturacion.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Separates the values of a row handed to InsertarRegistroConsulta. A value that contained this
// character would be split in two, so Cargar removes it from the names.
const QChar kSep(0x00FF);

// The position in this list is the number Barra1Funcion receives: 1 clears, 2 resets, 5 searches
// and 6 inverts the marks. The two empty strings hold places 3 and 4, and without them the last
// two buttons would call the wrong function.
QStringList BotonesF190() {
  return BotonesFunciones({QStringLiteral("Proceso*Realizar borrado de enlace"),
                           QStringLiteral("BAR3*Inicializar pantalla"), QString(), QString(),
                           QStringLiteral("BAR12*Buscar documentos a borrar enlace con contabilidad"),
                           QStringLiteral("BAR49*Invertir selección ")});
}

// The invoicing files the clearing reads and writes.
const QList<int> kFicheros{12, 13, 14, 15, 25, 26};

// The number fields and the date fields take the same place: beside the
// series for invoices, in the place of year and series for remittances.
constexpr int kLeftRango = 440;
constexpr int kTopInicial = 78;
constexpr int kTopFinal = 106;

// Gives the initial and the final field the same place and no title. TipoDocumentoSalidaconCambio
// moves them apart, names them and decides whether they show.
TEntrada* CampoNumero(TFormulario* Pantalla, const char* Nombre) {
  return new TEntrada(Pantalla, Pantalla,
                      {.Name = QLatin1String(Nombre), .Left = kLeftRango, .Top = kTopInicial, .Tipo = Entero,
                       .LongitudEdit = 8, .TituloEsp = 100, .EdicionWidth = 80});
}

// The final date also starts on the upper row and is moved down by TipoDocumentoSalidaconCambio.
TEntrada* FechaCalendario(TFormulario* Pantalla, const char* Nombre) {
  return new TEntrada(Pantalla, Pantalla,
                      {.Name = QLatin1String(Nombre), .Left = kLeftRango, .Top = kTopInicial,
                       .TipoEntrada = TeFechaCalendar, .Tipo = Fecha, .TituloEsp = 100});
}

}  // namespace

TF190::TF190(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F190"));
  setWindowTitle(QStringLiteral("Borrado enlace con facturación"));
  setTag(190);
  resize(900, AlturaVentana(1, false));
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  TipoDocumento = new TEntrada(this, this,
                               {.Name = QStringLiteral("TipoDocumento"), .Left = 10, .Top = 50,
                                .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QStringLiteral("Tipo de Documento"),
                                .TituloEsp = 110, .ComboWidth = 130,
                                .Items = {QStringLiteral("Facturas"), QStringLiteral("Remesas")}});
  TipoBorrado = new TEntrada(this, this,
                             {.Name = QStringLiteral("TipoBorrado"), .Left = kLeftRango, .Top = 50,
                              .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QStringLiteral("Tipo de Borrado"),
                              .TituloEsp = 100, .ComboWidth = 130,
                              .Items = {QStringLiteral("Por Fecha"), QStringLiteral("Por Código")}});
  Ano = new TEntrada(this, this,
                     {.Name = QStringLiteral("Ano"), .Left = 10, .Top = kTopInicial, .Tipo = Entero,
                      .LongitudEdit = 4, .Titulo = QStringLiteral("Año"), .TituloEsp = 110, .EdicionWidth = 50});
  Serie = new TEntradaConsulta(
      this, this,
      {.Name = QStringLiteral("Serie"), .Left = 10, .Top = kTopFinal, .FicheroSalida = 5014,
       .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(80/Codigo),NOM(300/Descripción)"), .Mayusculas = true, .LongitudEdit = 5,
       .Titulo = QStringLiteral("Serie"), .TituloEsp = 110, .WidthEntrada = 60, .WidthSalida = 194});
  FechaIni = FechaCalendario(this, "FechaIni");
  FechaFin = FechaCalendario(this, "FechaFin");
  CodigoIni = CampoNumero(this, "CodigoIni");
  CodigoFin = CampoNumero(this, "CodigoFin");
  GrupoEnlace = GrupoLedger(this, "GrupoEnlace", QStringLiteral("Datos del enlace con Facturación"), 660, 45, 230, 88);
  LabelBD = new QLabel(GrupoEnlace);
  LabelBD->setObjectName(QStringLiteral("LabelBD"));
  LabelBD->setGeometry(10, 24, 210, 20);
  LabelUnidad = new QLabel(GrupoEnlace);
  LabelUnidad->setObjectName(QStringLiteral("LabelUnidad"));
  LabelUnidad->setGeometry(10, 52, 210, 20);
  Linea = CampoLineaTemporalLedger(this);
  Incluir = CampoMarcaTemporalLedger(this);
  Tabla1 = new TTabla(this, this,
                      {.Name = QStringLiteral("Tabla1"), .Left = 10, .Top = 145, .Width = 880, .Lineas = 16});
  // The order of these twelve fields is a contract with Cargar, which supplies its values by
  // position. A field added or moved here needs the same change there.
  FicBarra = CrearTablaMemoria(QStringLiteral("FicBarra_190"),
                               QStringLiteral("I_LIN*,I_TIP,S30_DOC,I_ANO,S5_SER,I_FAC,I_FEC,R_TOT,S50_NOM,S20_ASI,S1_BOR,"
                                              "S1_INCLU"));
  // Linea, Incluir, Tabla1 and FicBarra are all passed in, so they have to be created before this
  // call.
  AplicarBarraTemporalLedger(Barra1, BotonesF190(), Tabla1, Linea, TipoDocumento, FicBarra, NFicBarra);
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  TipoDocumento->OnSalidaconCambio = [this](QObject*) { TipoDocumentoSalidaconCambio(); };
  // Shares the handler of the document type, because the type of clearing also decides which range
  // fields show. The document type is unchanged in that case, so no question is asked and the list
  // is kept.
  TipoBorrado->OnSalidaconCambio = [this](QObject*) { TipoDocumentoSalidaconCambio(); };
  Serie->RefrescarFicherosTemporales();
  OnShow = MostrarVentana;
  // Closing frees the working list and releases the invoicing database.
  OnClose = [this](QObject* Sender, TCloseAction& Action) {
    // Runs first because it may change Action. If the close is turned down, the list and the
    // database must remain usable, so they are released only on caFree.
    ConfirmarCierreVentana(Sender, Action);
    if (Action == caFree) {
      CerrarTemporalLedger(FicBarra, NFicBarra);
      Facturacion.reset();
    }
  };

  // Kept in a member, unlike a link that is only tested, because the search and the clearing work
  // on the attached database. A failure is only noted here; PrimeraVez acts on it.
  Facturacion = AdjuntarFacturacion(kFicheros, LabelBD, LabelUnidad);
  if (!Facturacion) NoEnlace = true;
  Loaded();
}

// Covers a screen destroyed without having been closed through OnClose. After a normal close this
// is a second call with the same members.
TF190::~TF190() { CerrarTemporalLedger(FicBarra, NFicBarra); }

// Tests the pointer before using it, since it is empty after a failed attachment and after the
// close.
bool TF190::Enlazada() const { return Facturacion && Facturacion->Abierta(); }

void TF190::PrimeraVez() {
  if (NoEnlace) {
    // Queued so that the screen closes once control is back in the event loop, not in the middle
    // of its first showing.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  // Dates are whole numbers in the form year, month, day, so dropping four digits leaves the year:
  // 20240315 / 10000 gives 2024.
  Ano->setValor(FechaHoy() / 10000);
  TipoBorrado->setValor(1);
  TipoAnt = 1;
  TipoDocumento->setValor(1);
  // Called directly to lay the screen out for the first time, as the grid columns and the range
  // titles are set nowhere else.
  TipoDocumentoSalidaconCambio();
  PrimerPaso = true;
  TipoDocumento->Foco();
}

// False also when the table does not exist, so callers need no check of their own.
bool TF190::HayDocumentos() const { return FicBarra && FicBarra->RecordCount() > 0; }

void TF190::Vaciar() {
  FicBarra->EmptyDataSet();
  Barra1->ActualizarGrid();
}

void TF190::TipoDocumentoSalidaconCambio() {
  // An empty choice falls back to invoices, so the code below deals with types 1 and 2 only.
  if (TipoDocumento->Ve() == 0) TipoDocumento->setValor(1);
  const int tipo = TipoDocumento->Ve();
  // The list holds documents of one type, so a change of type would leave rows that do not fit the
  // new columns. The user agrees to lose them or the change is undone; with an empty list there is
  // nothing to ask.
  if (HayDocumentos() && tipo != TipoAnt) {
    if (Confirmar(QStringLiteral("Ha cambiado el tipo de documento a buscar"), QStringLiteral("Desea continuar"),
                  true)) {
      Vaciar();
    } else {
      // Puts the old type back and leaves before the layout is touched, so fields, columns and
      // list still agree.
      TipoDocumento->setValor(TipoAnt);
      return;
    }
  }
  const bool facturas = TipoDocumento->Ve() == 1;
  const bool porCodigo = TipoBorrado->Ve() == 2;
  // Remittances are searched by number alone, so the type of clearing, the year and the series are
  // hidden for them.
  TipoBorrado->setVisible(facturas);
  Ano->setVisible(facturas);
  Serie->setVisible(facturas);
  if (facturas) {
    CodigoIni->setTitulo(QStringLiteral("Factura Inicial"));
    CodigoFin->setTitulo(QStringLiteral("Factura Final"));
    FechaIni->setTitulo(QStringLiteral("Fecha Inicial"));
    FechaFin->setTitulo(QStringLiteral("Fecha Final"));
    // The series description and the range fields share the row, so they move together. By number,
    // the description grows from 194 to 240 and the range starts at 440 + 46 = 486; by date, both
    // go back to 194 and 440.
    Serie->setWidthSalida(porCodigo ? 240 : 194);
    for (TEntrada* c : {CodigoIni, FechaIni}) c->move(kLeftRango + (porCodigo ? 46 : 0), kTopInicial);
    for (TEntrada* c : {CodigoFin, FechaFin}) c->move(kLeftRango + (porCodigo ? 46 : 0), kTopFinal);
    CodigoIni->setVisible(porCodigo);
    CodigoFin->setVisible(porCodigo);
    FechaIni->setVisible(!porCodigo);
    FechaFin->setVisible(!porCodigo);
  } else {
    CodigoIni->setTitulo(QStringLiteral("Remesa Inicial"));
    CodigoFin->setTitulo(QStringLiteral("Remesa Final"));
    // Takes the place of the year and the series, which are hidden now. The branch for invoices
    // sets the position again on the way back.
    CodigoIni->move(10, kTopInicial);
    CodigoFin->move(10, kTopFinal);
    CodigoIni->setVisible(true);
    CodigoFin->setVisible(true);
    FechaIni->setVisible(false);
    FechaFin->setVisible(false);
  }
  // The columns are set anew for each type. Remittances keep the customer column at a width of 1,
  // so the set of fields in the grid stays the same.
  Tabla1->setColumns({{QStringLiteral("LIN"), QString(), 1, Qt::AlignRight},
                      {QStringLiteral("BOR"), QStringLiteral("Bor."), 35, Qt::AlignCenter},
                      {QStringLiteral("DOC"), facturas ? QStringLiteral("Nº Factura") : QStringLiteral("Nº Remesa"),
                       150, Qt::AlignLeft},
                      {QStringLiteral("FEC"), QStringLiteral("Fecha"), 85, Qt::AlignLeft},
                      {QStringLiteral("NOM"), QStringLiteral("Cliente"), facturas ? 230 : 1, Qt::AlignLeft},
                      {QStringLiteral("TOT"), QStringLiteral("Importe"), 110, Qt::AlignRight},
                      {QStringLiteral("ASI"), QStringLiteral("Nº Asiento"), 150, Qt::AlignLeft},
                      {QStringLiteral("INCLU"), QString(), 25, Qt::AlignCenter}});
  // Recorded only when the change has gone through, so it tells the next call which type the list
  // belongs to.
  TipoAnt = TipoDocumento->Ve();
}

void TF190::Barra1Funcion(int Funcion) {
  // An ErrorPrograma raised by any of the functions ends here as a notice, and the screen stays
  // open.
  try {
    switch (Funcion) {
      case 1: BorrarEnlaces(); break;
      case 2: Inicializar(); break;
      case 5:
        if (TipoDocumento->Ve() == 0) {
          MensajeAviso(QStringLiteral("No ha indicado el tipo de documento a borrar el enlace contable"));
          return;
        }
        // Each search replaces the last one. This keeps the list to a single type, on which
        // BorrarEnlaces relies, and lets the line numbers start at 1 again.
        FicBarra->EmptyDataSet();
        if (TipoDocumento->Ve() == 2)
          CargarRemesas();
        else
          CargarFacturas();
        Barra1->ActualizarGrid();
        break;
      case 6: Invertir(); break;
      default: break;
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TF190::CargarFacturas() { Cargar(1); }
void TF190::CargarRemesas() { Cargar(2); }

// Copies the screen into a selection and adds one row for each document found. Hidden fields are
// copied too, so the search has to go by TipoDocumento and TipoBorrado to know which limits apply.
void TF190::Cargar(int Tipo) {
  if (!Enlazada()) return;
  TSeleccionEnlaces s;
  s.TipoDocumento = Tipo;
  // Anything other than 2 counts as a search by date, so an unset choice of 0 becomes 1.
  s.TipoBorrado = TipoBorrado->Ve() == 2 ? 2 : 1;
  s.Ano = Ano->Ve();
  s.Serie = Serie->Text().trimmed();
  s.FechaInicial = FechaIni->Valor().toInt();
  s.FechaFinal = FechaFin->Valor().toInt();
  s.CodigoInicial = CodigoIni->Ve();
  s.CodigoFinal = CodigoFin->Ve();
  // Lives until the method ends, so the progress window is there for the whole search.
  const TVentanaProceso ventana(Tipo == 2 ? QStringLiteral("Cargando Datos de Remesas de Cobros...")
                                          : QStringLiteral("Cargando Datos de Factura Emitidas..."),
                                true);
  int lin = 0;
  BuscarDocumentosEnlazados(s, [&](const TDocumentoEnlazado& d) {
    // The values follow the field order of FicBarra, twelve against twelve. The total is left
    // blank for remittances, and the final asterisk means that every document starts out marked
    // for clearing.
    const QStringList v{QString::number(++lin),
                        QString::number(d.Tipo),
                        d.Documento(),
                        QString::number(d.Ano),
                        d.Serie,
                        QString::number(d.Numero),
                        QString::number(d.Fecha),
                        d.Tipo == 1 ? ImporteATexto(false, d.Total) : QString(),
                        QString(d.Nombre).remove(kSep),
                        d.Asiento,
                        d.Borrado ? QStringLiteral("*") : QString(),
                        QStringLiteral("*")};
    InsertarRegistroConsulta(FicBarra, v.join(kSep));
    // The result of the progress update is handed back to the search as the answer of the
    // callback.
    return ActualizarMensajeProceso((Tipo == 2 ? QStringLiteral("Nº Remesa: ") : QStringLiteral("Nº Factura: ")) +
                                    d.Documento());
  });
}

void TF190::Barra1DespuesdeLeer() {
  // Reading a row in the grid is what changes its mark. The test leaves out the insert state of
  // the bar, in which there is no listed row to act on.
  if (!Barra1->Insertar) CambiarMarcaTemporalLedger(FicBarra, Linea->Ve(), Incluir, Barra1);
}

void TF190::Invertir() { InvertirMarcasTemporalLedger(FicBarra, QStringLiteral("invirtiendo Selección..."), Barra1); }

void TF190::BorrarEnlaces() {
  if (!Enlazada()) return;
  // Each document is kept with its line number, because the table may be walked in an order other
  // than that of the list.
  QList<QPair<int, TDocumentoEnlazado>> marcados;
  for (FicBarra->First(); !FicBarra->Eof(); FicBarra->Next()) {
    const auto texto = [this](const char* c) { return FicBarra->FieldByName(QString::fromLatin1(c))->AsString().trimmed(); };
    const auto entero = [this](const char* c) {
      return static_cast<int>(FicBarra->FieldByName(QString::fromLatin1(c))->AsInteger());
    };
    // Only rows marked with an asterisk go on; the others stay untouched.
    if (texto("INCLU") != QLatin1String("*")) continue;
    // Only the type, year, series, number and BOR mark are rebuilt from the row. Date, total, name
    // and entry number keep their defaults, so the clearing cannot count on them.
    TDocumentoEnlazado d;
    d.Tipo = entero("TIP");
    d.Ano = entero("ANO");
    d.Serie = texto("SER");
    d.Numero = entero("FAC");
    d.Borrado = texto("BOR") == QLatin1String("*");
    marcados << qMakePair(entero("LIN"), d);
  }
  if (marcados.isEmpty()) {
    MensajeAviso(QStringLiteral("No ha indicado ningun documento a borrar"));
    return;
  }
  std::sort(marcados.begin(), marcados.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // The first document speaks for all of them, since a list never mixes invoices and remittances.
  const bool remesas = marcados.first().second.Tipo == 2;
  if (!Confirmar(QStringLiteral("Confirma BORRAR EL ENLACE CON CONTABILIDAD"),
                 QStringLiteral(" de ") + (remesas ? QStringLiteral("las Remesas Bancarias")
                                                   : QStringLiteral("las Facturas Emitidas")) +
                     QStringLiteral(" de Facturación"),
                 false))
    return;
  QList<TDocumentoEnlazado> documentos;
  for (const auto& m : std::as_const(marcados)) documentos << m.second;
  {
    // The inner block closes the progress window before the list is emptied. The call in it needs
    // the leading :: to reach the free function, as the plain name would mean this method.
    const TVentanaProceso ventana(QStringLiteral("Borrando Datos de Enlace con contabilidad..."), false);
    ::BorrarEnlaces(documentos, [](const TDocumentoEnlazado& d) {
      ActualizarMensajeProceso((d.Tipo == 2 ? QStringLiteral("Nº Remesa ") : QStringLiteral("Nº Factura ")) +
                               d.Documento());
    });
  }
  // The rows describe links as they were before the clearing, so a new search is needed to go on.
  Vaciar();
}

// Empties the list first, so that the layout call at the end finds no documents and asks nothing.
// That call also sets TipoAnt from 0 to 1. The year is left as the user had it.
void TF190::Inicializar() {
  Vaciar();
  Serie->setText(QString());
  for (TEntrada* c : {FechaIni, FechaFin, CodigoIni, CodigoFin}) c->setValor(0);
  TipoAnt = 0;
  TipoBorrado->setValor(1);
  TipoDocumento->setValor(1);
  TipoDocumentoSalidaconCambio();
}
