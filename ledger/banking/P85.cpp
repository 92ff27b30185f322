/*
 * Lists due dates for validation and posts them to the ledger, for payments and for collections
 * with the same code; Lado supplies the working file, columns and texts that differ. The upper
 * filters fill a working table that the grid shows, and the rows picked there decide what
 * ProponerDatos puts in the lower panel. A save passes through AntesdeGrabar, which checks the
 * panel and keeps a copy, then OtrosProcesos, which posts from that copy and updates the working
 * lines, and last DespuesdeGrabar, which refreshes the total and the grid. Llenando and the
 * NoChequearCambios flags keep values set by the code from being handled as user changes.
 */
#include "ledger/banking/P85.h"

#include <QGroupBox>
#include <QItemSelectionModel>
#include <QPointer>
#include <algorithm>

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/PlanCuentas.h"
#include "accounting/RegistrosContables.h"
#include "accounting/Vencimientos.h"
#include "accounting/VentanaProceso.h"
#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/BorrarRegistros.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/ModificarRegistros.h"
#include "ledger/CamposLedger.h"
#include "ledger/banking/PasoProtegido.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Separates the values in a record update, while the field names are joined with commas. A value
// may therefore contain a comma without being split.
const QChar kY(0x00FF);

// Button 1 alone: save the due date's data.
QStringList BotonesF85() {
  // The place in this list matters: four entries and sixteen blanks put the save button's caption
  // at index 20, and blanks then fill the list up to 36 entries.
  QStringList l{QStringLiteral("1*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")};
  while (l.size() < 20) l.append(QString());
  l << QStringLiteral("Diskette*Modificar datos del Vencimiento");
  while (l.size() < 36) l.append(QString());
  return l;
}

// For screen texts, which may hold accented letters and are stored as UTF-8; field and column
// names go through fromLatin1 instead.
QString U(const char* Texto) { return QString::fromUtf8(Texto); }

// A disabled field bound to a column of the working table through the bar, so it shows the current
// record and cannot be edited. Tipo here is the parameter, which hides the member of that name
// only inside this helper's own scope.
TEntrada* CampoSoloLectura(TFormulario* F, QWidget* Padre, const char* Nombre, const char* Campo, const char* Titulo,
                           int Left, int Top, TEntradaTipo Tipo, int Longitud) {
  return new TEntrada(F, Padre,
                      {.Name = QString::fromLatin1(Nombre), .Left = Left, .Top = Top, .Barra = 1,
                       .Field = QString::fromLatin1(Campo), .Tipo = Tipo, .LongitudEdit = Longitud,
                       .Titulo = U(Titulo), .TituloEsp = 70, .Enabled = false});
}

}  // namespace

TF85::TF85(QWidget* Propietario) : TF85(LadoPagos(), Propietario) {}

// The collections screen adds nothing but its side; the behaviour comes from the base, so a change
// in TF85 reaches both screens.
TF143::TF143(QWidget* Propietario) : TF85(LadoCobros(), Propietario) {}

// Lado has to be set before Construir runs, because the window name, the titles, the columns and
// the working file are taken from it.
TF85::TF85(const TLadoValidacion& L, QWidget* Propietario) : TFormulario(Propietario), Lado(L) { Construir(); }

TF85::~TF85() = default;

void TF85::Construir() {
  setObjectName(Lado.Pagos ? QStringLiteral("F85") : QStringLiteral("F143"));
  setWindowTitle(U(Lado.Titulo));
  // The grid takes the height the window kind leaves above the panels.
  const int alto = qMax(AlturaVentana(0, false), 500);
  resize(866, alto);
  const int panel = alto - 175;
  // Height left for grid rows, with at least four. At the minimum height of 500 the panel starts
  // at 325, and (325 - 142 - 32) / 17 gives 8 rows; at 700 it starts at 525 and gives 20.
  const int lineas = qMax(4, (panel - 142 - 32) / 17);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});

  PanelSeleccion = new QGroupBox(QStringLiteral("Selección de vencimientos"), this);
  PanelSeleccion->setGeometry(5, 46, 856, 88);
  // The filter fields have no column in the working table: they choose which due dates are read,
  // and are not saved with a line. File 415 is just the starting value, replaced in PrimeraVez by
  // the subaccount file found there.
  CuentaVencimientos = new TEntradaConsulta(
      this, PanelSeleccion,
      {.Name = QStringLiteral("CuentaVencimientos"), .Left = 8, .Top = 18, .FicheroSalida = 415,
       .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(92),NOM"), .SQLGrid = TCadenaFiltro{Igual(QStringLiteral("TIP"), 4)},
       .CampoSubcuenta = true, .LongitudEdit = 12, .Titulo = U(Lado.TituloCuentaPago), .TituloEsp = 110,
       .WidthEntrada = 100, .WidthSalida = 220});
  FechaLimite = new TEntrada(this, PanelSeleccion,
                             {.Name = QStringLiteral("FechaLimite"), .Left = 8, .Top = 44, .Tipo = Fecha,
                              .Titulo = QStringLiteral("Fecha Límite"), .TituloEsp = 110});
  Tipo = new TEntradaConsulta(this, PanelSeleccion,
                              {.Name = QStringLiteral("Tipo"), .Left = 490, .Top = 18, .FicheroSalida = 28,
                               .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                               .CamposGrid = QStringLiteral("COD(80/Código),NOM(300/Nombre)"), .Mayusculas = true,
                               .LongitudEdit = 3, .Titulo = QStringLiteral("Tipo de Vencimiento"), .TituloEsp = 130,
                               .WidthEntrada = 50, .WidthSalida = 150});
  // The options count from 1 in this order. ProponerDatos tests for 2 and 3, the two lists of
  // validated due dates, so the order of the texts must stay.
  Opcion = new TEntrada(this, PanelSeleccion,
                        {.Name = QStringLiteral("Opcion"), .Left = 240, .Top = 44, .TipoEntrada = TeOpciones,
                         .Tipo = Entero, .Titulo = QStringLiteral("Opciones de visualización"), .TituloEsp = 150,
                         .ComboWidth = 170,
                         .Items = {QStringLiteral("Sin validar ni contab."), QStringLiteral("Validados sin contab."),
                                   QStringLiteral("Validados y contab.")}});
  // ::Importe is the field type; inside this class the plain name would find the member field
  // Importe.
  TotalValidados = new TEntrada(this, PanelSeleccion,
                                {.Name = QStringLiteral("TotalValidados"), .Left = 620, .Top = 44, .Tipo = ::Importe,
                                 .Titulo = QStringLiteral("Total Validados"), .TituloEsp = 100, .EdicionWidth = 110,
                                 .Enabled = false});

  // Hidden key of the working table. It tells which line the bar is on, and LineasSeleccionadas
  // falls back to that line when no row is picked.
  Linea = new TEntrada(this, this,
                       {.Name = QStringLiteral("Linea"), .Barra = 1, .Field = QStringLiteral("LIN"), .Tipo = Entero,
                        .Visible = false});
  // The numbers in Columnas are places in the column list set below, counted from 0: 0 and 3 are
  // the dates, 7 the due date type, 8 the amount. A column inserted before one of them shifts
  // these numbers.
  Tabla1 = new TTabla(this, this,
                      {.Name = QStringLiteral("Tabla1"), .Left = 5, .Top = 138, .Width = 856, .Lineas = lineas,
                       .Columnas = QStringLiteral("0,F,3,F,7,C(28-NOM),8,M"), .Multiseleccion = true});
  Tabla1->setColumns({{QStringLiteral("FECVEN"), QStringLiteral("Vencimiento"), 80, Qt::AlignLeft},
                      {QStringLiteral("SER"), QStringLiteral("Serie"), 50, Qt::AlignLeft},
                      {QStringLiteral("DOC"), QStringLiteral("Doc."), 60, Qt::AlignRight},
                      {QStringLiteral("FECFAC"), QStringLiteral("F. Factura"), 80, Qt::AlignLeft},
                      {QStringLiteral("NUMFAC"), QStringLiteral("N.Factura"), 85, Qt::AlignLeft},
                      {QString::fromLatin1(Lado.ColumnaNombre), U(Lado.TituloCuenta), 150, Qt::AlignLeft},
                      {QString::fromLatin1(Lado.ColumnaCobroPago), U(Lado.TituloGridCuentaPago), 90, Qt::AlignLeft},
                      {QStringLiteral("TIPVEN"), QStringLiteral("Tipo Vencimiento"), 120, Qt::AlignLeft},
                      {QStringLiteral("IMP"), QStringLiteral("Importe"), 80, Qt::AlignRight},
                      {QStringLiteral("PUN"), QStringLiteral("Val"), 25, Qt::AlignCenter},
                      {QStringLiteral("CON"), QStringLiteral("Con"), 25, Qt::AlignCenter}});

  PanelFactura = new QGroupBox(QStringLiteral("Datos de la factura"), this);
  PanelFactura->setGeometry(5, panel + 96, 856, 70);
  FechaFactura = CampoSoloLectura(this, PanelFactura, "FechaFactura", "FECFAC", "Fecha", 8, 18, Fecha, 10);
  NumeroFactura = new TEntrada(this, PanelFactura,
                               {.Name = QStringLiteral("NumeroFactura"), .Left = 220, .Top = 18, .Barra = 1,
                                .Field = QStringLiteral("NUMFAC"), .LongitudEdit = 15, .Titulo = QStringLiteral("Número"),
                                .TituloEsp = 60, .Enabled = false});
  // Bound to the account column of the side in use, supplier or customer alike; Validacion reads
  // it back as the counterpart account of the entry.
  Proveedor = CampoSoloLectura(this, PanelFactura, "Proveedor", Lado.ColumnaCuenta, Lado.TituloCuenta, 440, 18, Texto,
                               12);
  EjercicioFactura = CampoSoloLectura(this, PanelFactura, "EjercicioFactura", "EJE", "Ejercicio", 8, 40, Texto, 5);
  SerieFactura = CampoSoloLectura(this, PanelFactura, "SerieFactura", "SER", "Serie", 220, 40, Texto, 5);
  DocumentoFactura = CampoSoloLectura(this, PanelFactura, "DocumentoFactura", "DOC", "Documento", 440, 40, Entero, 8);

  PanelVencimiento = new QGroupBox(QStringLiteral("Datos del vencimiento"), this);
  PanelVencimiento->setGeometry(5, panel, 856, 92);
  // Not bound to a column, because it may stand for several picked lines at once: ProponerDatos
  // fills it and OtrosProcesos writes it back to those lines. The account, type and both check
  // marks of this panel work the same way.
  FechaVencimiento = new TEntrada(this, PanelVencimiento,
                                  {.Name = QStringLiteral("FechaVencimiento"), .Left = 8, .Top = 18, .Tipo = Fecha,
                                   .Titulo = QStringLiteral("Fecha"), .TituloEsp = 70, .EdicionWidth = 100});
  CuentaPago = new TEntradaConsulta(
      this, PanelVencimiento,
      {.Name = QStringLiteral("CuentaPago"), .Left = 190, .Top = 18, .FicheroSalida = 415,
       .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(92),NOM"), .SQLGrid = TCadenaFiltro{Igual(QStringLiteral("TIP"), 4)},
       .CampoSubcuenta = true, .LongitudEdit = 12, .Titulo = U(Lado.TituloCuentaPago), .TituloEsp = 90,
       .WidthEntrada = 100, .WidthSalida = 170});
  TipoVencimiento = new TEntradaConsulta(
      this, PanelVencimiento,
      {.Name = QStringLiteral("TipoVencimiento"), .Left = 600, .Top = 18, .FicheroSalida = 28,
       .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(80/Código),NOM(300/Nombre)"), .Mayusculas = true, .LongitudEdit = 3,
       .Titulo = QStringLiteral("Tipo de Vencimiento"), .TituloEsp = 125, .WidthEntrada = 45, .WidthSalida = 50});
  Validar = new TEntrada(this, PanelVencimiento,
                         {.Name = QStringLiteral("Validar"), .Left = 8, .Top = 42, .TipoEntrada = TeCheck,
                          .Titulo = QStringLiteral("Validar"), .TituloEsp = 70});
  FechaValidacion = new TEntrada(this, PanelVencimiento,
                                 {.Name = QStringLiteral("FechaValidacion"), .Left = 190, .Top = 42, .Barra = 1,
                                  .Field = QStringLiteral("FECVAL"), .Tipo = Fecha,
                                  .Titulo = QStringLiteral("Fecha validación"), .TituloEsp = 100,
                                  .EdicionWidth = 100});
  Importe = new TEntrada(this, PanelVencimiento,
                         {.Name = QStringLiteral("Importe"), .Left = 600, .Top = 42, .Tipo = ::Importe,
                          .Titulo = QStringLiteral("Importe"), .TituloEsp = 125, .EdicionWidth = 110,
                          .Enabled = false});
  Contabilizar = new TEntrada(this, PanelVencimiento,
                              {.Name = QStringLiteral("Contabilizar"), .Left = 8, .Top = 66, .TipoEntrada = TeCheck,
                               .Titulo = QStringLiteral("Contabilizar"), .TituloEsp = 70});
  EjercicioVencimiento = new TEntrada(this, PanelVencimiento,
                                      {.Name = QStringLiteral("EjercicioVencimiento"), .Left = 190, .Top = 66,
                                       .Barra = 1, .Field = QStringLiteral("EJECON"), .LongitudEdit = 5,
                                       .Titulo = QStringLiteral("Ejercicio"), .TituloEsp = 90, .EdicionWidth = 60,
                                       .Enabled = false});
  // When this field is left, SerieSalidaconCambio looks the series up in file 4 and proposes the
  // next field's document number.
  SerieVencimiento = new TEntradaConsulta(
      this, PanelVencimiento,
      {.Name = QStringLiteral("SerieVencimiento"), .Left = 360, .Top = 66, .Barra = 1,
       .Field = QStringLiteral("SERCON"), .FicheroSalida = 4, .CampoEntrada1 = QStringLiteral("COD"),
       .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD(60/Serie),NOM(250/Descripción)"),
       .NoExiste = true, .Mayusculas = true, .LongitudEdit = 5, .Titulo = QStringLiteral("Serie"), .TituloEsp = 40,
       .WidthEntrada = 60, .WidthSalida = 105});
  DocumentoVencimiento = new TEntrada(this, PanelVencimiento,
                                      {.Name = QStringLiteral("DocumentoVencimiento"), .Left = 600, .Top = 66,
                                       .Barra = 1, .Field = QStringLiteral("DOCCON"), .Tipo = Entero,
                                       .LongitudEdit = 8, .Titulo = QStringLiteral("Doc."), .TituloEsp = 125,
                                       .EdicionWidth = 110});

  PanelApunte = new QGroupBox(QStringLiteral("Apunte a añadir al asiento contable"), this);
  // Shown in the invoice panel's place while the due date is posted.
  PanelApunte->setGeometry(5, panel + 96, 856, 70);
  SubcuentaApunte = new TEntradaConsulta(
      this, PanelApunte,
      {.Name = QStringLiteral("SubcuentaApunte"), .Left = 8, .Top = 18, .Barra = 1, .Field = QStringLiteral("CTAAPU"),
       .FicheroSalida = 415, .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(92),NOM"), .CampoSubcuenta = true, .LongitudEdit = 12,
       .Titulo = QStringLiteral("Subcuenta"), .TituloEsp = 70, .WidthEntrada = 100, .WidthSalida = 250});
  ConceptoApunte = new TEntrada(this, PanelApunte,
                                {.Name = QStringLiteral("ConceptoApunte"), .Left = 8, .Top = 42, .Barra = 1,
                                 .Field = QStringLiteral("CONAPU"), .LongitudEdit = 40,
                                 .Titulo = QStringLiteral("Concepto"), .TituloEsp = 70, .EdicionWidth = 300});
  ImporteApunte = new TEntrada(this, PanelApunte,
                               {.Name = QStringLiteral("ImporteApunte"), .Left = 600, .Top = 42, .Barra = 1,
                                .Field = QStringLiteral("IMPAPU"), .Tipo = ::Importe,
                                .Titulo = QStringLiteral("Importe"), .TituloEsp = 60, .EdicionWidth = 110});
  // Starts hidden, since it covers the same rectangle as the invoice panel; MostrarPaneles shows
  // one of the two.
  PanelApunte->setVisible(false);
  // Hidden carrier of the DOB column, so that Validacion can read the mark of the current line
  // from the form.
  Doble = new TEntrada(this, this,
                       {.Name = QStringLiteral("Doble"), .Barra = 1, .Field = QStringLiteral("DOB"), .LongitudEdit = 1,
                        .Visible = false});

  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  // The working table of this workstation, empty, before the bar binds it.
  Protegido([this] {
    if (TAplicacion* a = ObtenerAplicacion()) a->AbrirFicheroTemporal(Lado.FicheroTrabajo);
  });
  // Sorting the grid has to stay off: LineasSeleccionadas uses the row number as an index into the
  // lines in LIN order, and a sorted grid would pick other due dates than those shown.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = Lado.FicheroTrabajo,
                   .Botones = BotonesF85(),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Linea,
                   .CampoFoco = CuentaPago,
                   .Construir = true,
                   .NoDejarOrdenarGrid = true});
  // The save events depend on each other through hayGrabada and grabada: the first sets them, the
  // second posts from them and the third clears the flag.
  Barra1->OnDespuesdeLeer = [this](QObject*) { LeerLineas(); };
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { AntesdeGrabar(NoGrabar); };
  Barra1->OnOtrosProcesos = [this](QObject*) { OtrosProcesos(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { DespuesdeGrabar(); };
  // One handler for the four filters. It does nothing while Llenando is set, so a filter given a
  // value by the code does not start a second fill.
  auto rellenar = [this](QObject*) {
    if (!Llenando) Protegido([this] { LlenarTrabajo(); });
  };
  CuentaVencimientos->OnSalidaconCambio = rellenar;
  Tipo->OnSalidaconCambio = rellenar;
  FechaLimite->OnSalidaconCambio = rellenar;
  Opcion->OnSalidaconCambio = rellenar;
  // The account is expanded before the look-up reads it. c is captured by value because the loop
  // variable is gone when the event fires.
  for (TEntradaConsulta* c : {CuentaVencimientos, CuentaPago, SubcuentaApunte})
    c->OnAntesdeLeer = [this, c](QObject*) { ExpandirSubcuenta(c); };
  Contabilizar->OnChange = [this](QObject*) { ContabilizarCambio(); };
  Validar->OnChange = [this](QObject*) { ValidarCambio(); };
  SerieVencimiento->OnSalidaconCambio = [this](QObject*) { SerieSalidaconCambio(); };
  OnShow = MostrarVentana;
  Loaded();
}

void TF85::PrimeraVez() {
  // Set to null by Qt if the screen is destroyed during the protected step, so the focus call at
  // the end does not touch a deleted object.
  QPointer<TF85> yo(this);
  Protegido([this] {
    // Amounts in the currency of the company's default period.
    const QString periodo = ParametrosActual().PeriodoDefecto.trimmed();
    QVariant moneda;
    // LeerCampo reads from the record LocalizarRegistro has just placed file 20 on, so the search
    // must come first and succeed.
    if (!periodo.isEmpty() && LocalizarRegistro(20, periodo)) LeerCampo(20, QStringLiteral("MON"), moneda);
    // Currency 1 means pesetas and anything else euros, which also covers a company without a
    // default period, where moneda stays invalid and converts to 0.
    for (TEntrada* c : {Importe, TotalValidados, ImporteApunte}) c->Moneda = moneda.toInt() == 1 ? MEPesetas : MEEuros;
    if (moneda.isValid())
      if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MonedaDePeriodo(moneda.toInt());
    const int fichero = FicheroSubcuentasPorContenido();
    // Replaces the fixed file of the three account look-ups, and the bar is told as well so its
    // account fields follow the same file.
    for (TEntradaConsulta* c : {CuentaVencimientos, CuentaPago, SubcuentaApunte}) c->FicheroSalida = fichero;
    Barra1->CambiarCamposSubcuenta(fichero);
    // Setting the option would otherwise call the fill handler; the flag holds it back and
    // LlenarTrabajo runs once, below.
    Llenando = true;
    Opcion->setValor(1);
    Llenando = false;
    LlenarTrabajo();
    ConectarSeleccion();
  });
  if (yo) CuentaVencimientos->Foco();
}

void TF85::ExpandirSubcuenta(TEntradaConsulta* Campo) {
  ExpandirSubcuentaLedger(Campo);
}

// Reads the due dates that match the filters and writes them to the working table, then refreshes
// the grid. A blank limit date goes in as 0.
void TF85::LlenarTrabajo() {
  const TVentanaProceso ventana(QStringLiteral("Leyendo vencimientos ....."), false);
  TSeleccionValidacion s;
  s.CuentaPago = CuentaVencimientos->Text().trimmed();
  s.Tipo = Tipo->Text().trimmed();
  s.FechaLimite = FechaLimite->Valor().toInt();
  s.Opcion = Opcion->Ve();
  EscribirTrabajoValidacion(Lado, LeerVencimientosValidacion(Lado, s));
  // The earlier value is put back rather than false, so a caller that has already set the flag
  // keeps it. While the grid refreshes, the selection handler does not propose data from half
  // replaced rows.
  const bool llenando = Llenando;
  Llenando = true;
  Barra1->ActualizarGrid();
  Llenando = llenando;
}

QList<TLineaValidacion> TF85::LineasTrabajo() const { return LeerTrabajoValidacion(Lado); }

// Turns the rows picked in the grid into working lines. With none picked it gives the line the bar
// is on, and an empty list if that is not found either.
QList<TLineaValidacion> TF85::LineasSeleccionadas() const {
  const QList<TLineaValidacion> todas = LineasTrabajo();
  QList<int> filas;
  if (Tabla1->selectionModel())
    for (const QModelIndex& i : Tabla1->selectionModel()->selectedRows()) filas << i.row();
  // The selection model gives no order by row, so rows picked as 4 and then 1 are put back as 1,
  // 4. The first line of the result is then the topmost one.
  std::sort(filas.begin(), filas.end());
  QList<TLineaValidacion> r;
  // The grid shows the working lines in LIN order, one row each.
  for (int f : filas)
    if (f >= 0 && f < todas.size()) r << todas[f];
  if (r.isEmpty())
    for (const TLineaValidacion& l : todas)
      if (l.Linea == Linea->Ve()) r << l;
  return r;
}

// Both panels share one place on the screen, so their visibility is set together and opposite.
void TF85::MostrarPaneles(bool Contabilizando) {
  PanelApunte->setVisible(Contabilizando);
  PanelFactura->setVisible(!Contabilizando);
}

// The subaccount file depends on the start date of the period, so the account and extra entry
// fields change file with it. A blank or unknown period leaves the files as they were; the filter
// account above the grid is not touched.
void TF85::FicheroSubcuentasPeriodo(const QString& Periodo) {
  if (Periodo.trimmed().isEmpty() || !LocalizarRegistro(20, Periodo.trimmed())) return;
  QVariant inicio;
  LeerCampo(20, QStringLiteral("INI"), inicio);
  const int fichero = FicheroSubcuentasFecha(inicio.toInt());
  for (TEntradaConsulta* c : {CuentaPago, SubcuentaApunte}) c->FicheroSalida = fichero;
  Barra1->CambiarCamposSubcuenta(fichero);
}

void TF85::ConectarSeleccion() {
  QItemSelectionModel* m = Tabla1->selectionModel();
  // Called at the first show and after each read, so the model already connected is remembered.
  // Without that test each read would add a connection, and one change of selection would run
  // ProponerDatos several times.
  if (!m || m == seleccionConectada) return;
  seleccionConectada = m;
  connect(m, &QItemSelectionModel::selectionChanged, this, [this] {
    if (!Llenando) ProponerDatos();
  });
}

// Runs after the bar has loaded a record: the bound fields are filled by then, and the fields
// without a column still need their values proposed.
void TF85::LeerLineas() {
  ConectarSeleccion();
  ProponerDatos();
  CuentaPago->Foco();
}

// Fills the panel from the picked lines: the amount is their sum, and the date, account and type
// appear when the lines agree on them.
void TF85::ProponerDatos() {
  Protegido([this] {
    const QList<TLineaValidacion> l = LineasSeleccionadas();
    Importe->setV(ImporteLineas(l));
    int fecha = l.isEmpty() ? 0 : l[0].Vencimiento;
    QString cuenta = l.isEmpty() ? QString() : l[0].CuentaPago;
    QString tipo = l.isEmpty() ? QString() : l[0].TipoVencimiento;
    for (const TLineaValidacion& x : l) {
      // Lines due 20240131, 20240131 and 20240229 leave the date at 0, and it stays 0 for the
      // lines after. A blank left this way means each line keeps its own value on saving, because
      // OtrosProcesos does not write blanks.
      if (x.Vencimiento != fecha) fecha = 0;
      if (x.CuentaPago != cuenta) cuenta.clear();
      if (x.TipoVencimiento != tipo) tipo.clear();
    }
    FechaVencimiento->setValor(fecha);
    CuentaPago->setText(cuenta);
    TipoVencimiento->setText(tipo);
    // The marks are proposed for a single line; with several picked they keep what they already
    // show.
    if (l.size() == 1) {
      const TLineaValidacion& x = l[0];
      // Loading the stored mark is not a user's decision. With the check active,
      // ContabilizarCambio would look for a period or clear the entry's fields.
      Contabilizar->NoChequearCambios = true;
      Contabilizar->setText(x.Contabilizado);
      Contabilizar->NoChequearCambios = false;
      Validar->NoChequearCambios = true;
      // In the two validated lists the stored mark is shown. In the first list the useful action
      // is proposed instead: a line with neither mark gets "*", ready to be validated by a save.
      if (Opcion->Ve() == 2 || Opcion->Ve() == 3)
        Validar->setText(x.Validado);
      else if (!x.Contabilizado.isEmpty())
        Validar->setText(QStringLiteral("*"));
      else
        Validar->setText(MarcaPuesta(x.Validado) ? QStringLiteral(" ") : QStringLiteral("*"));
      Validar->NoChequearCambios = false;
      // Called by hand because the change event was held back above; it brings the validation date
      // into line with the mark, with today's date when a marked line has none.
      ValidarCambio();
    }
    // The line the bar is on, or else the first one picked; value(0) gives an empty line when
    // there is none.
    const TLineaValidacion actual = [&] {
      for (const TLineaValidacion& x : LineasTrabajo())
        if (x.Linea == Linea->Ve()) return x;
      return l.value(0);
    }();
    // Kept apart from the editable fields, so that the posting still knows the entry the line had
    // after the user clears or changes period, series or document.
    EjercicioAnterior = actual.PeriodoAsiento;
    SerieAnterior = actual.SerieAsiento;
    DocumentoAnterior = actual.DocumentoAsiento;
    const bool contabilizando = MarcaPuesta(Contabilizar->Text());
    MostrarPaneles(contabilizando);
    // A line marked for posting looks its accounts up in the file of its own period. Otherwise the
    // invoice panel is in view, and the series decides whether the invoice number can be edited.
    if (contabilizando)
      FicheroSubcuentasPeriodo(EjercicioAnterior);
    else
      NumeroFactura->setEnabled(FacturaEditable(Lado, SerieFactura->Text()));
  });
}

// Reacts to the posting mark. Removing it empties the entry's fields; setting it requires a date
// and an account, then finds the period to post in.
void TF85::ContabilizarCambio() {
  if (Contabilizar->NoChequearCambios) return;
  // Takes the mark off again with the check held back, so the refusal does not run this handler a
  // second time and empty the entry's fields.
  auto quitar = [this] {
    Contabilizar->NoChequearCambios = true;
    Contabilizar->setText(QString());
    Contabilizar->NoChequearCambios = false;
  };
  if (!MarcaPuesta(Contabilizar->Text())) {
    EjercicioVencimiento->setText(QString());
    SerieVencimiento->setText(QString());
    DocumentoVencimiento->setVe(0);
    MostrarPaneles(false);
    return;
  }
  // The period is found from this date, so without one there is nothing to search with.
  if (FechaVencimiento->Valor().toInt() == 0) {
    quitar();
    MensajeAviso(U(Lado.MensajeSinFecha));
    FechaVencimiento->Foco();
    return;
  }
  if (CuentaPago->Text().trimmed().isEmpty()) {
    quitar();
    MensajeAviso(U(Lado.MensajeSinCuenta));
    CuentaPago->Foco();
    return;
  }
  MostrarPaneles(true);
  // A line that already has its period keeps it, along with its series and document number; the
  // search below is for a new entry.
  if (!EjercicioVencimiento->Text().trimmed().isEmpty()) return;
  Protegido([&] {
    const QString periodo = BuscarPeriodoFecha(true, FechaVencimiento->Valor().toInt());
    if (periodo.isEmpty()) {
      quitar();
      MostrarPaneles(false);
      MensajeAviso(QStringLiteral("No se ha creado ningún ejercicio donde contabilizar el vencimiento"));
    } else {
      QVariant cerrado;
      if (LocalizarRegistro(20, periodo)) LeerCampo(20, QStringLiteral("CER"), cerrado);
      // A closed period takes no new entries, so the mark is withdrawn and the invoice panel
      // returns.
      if (MarcaPuesta(cerrado)) {
        quitar();
        MostrarPaneles(false);
        MensajeAviso(QStringLiteral("El ejercicio está cerrado"), QStringLiteral("No se pueden contabilizar documentos"));
      } else {
        EjercicioVencimiento->setText(periodo);
        // Posting includes validation. The check is not held back here, so ValidarCambio can also
        // supply the validation date.
        Validar->setText(QStringLiteral("*"));
        FicheroSubcuentasPeriodo(periodo);
      }
    }
  });
  SerieVencimiento->Foco();
}

// Document numbers belong to a period and a series, so a number is asked for once both are known.
// Without a period nothing happens.
void TF85::SerieSalidaconCambio() {
  const QString periodo = EjercicioVencimiento->Text().trimmed();
  if (periodo.isEmpty()) return;
  Protegido([&] {
    const QString serie = SerieVencimiento->Text().trimmed();
    if (serie.isEmpty()) return;
    // An unknown series is emptied and gets the focus back, and the document number is left as it
    // was.
    if (!LocalizarRegistro(4, serie)) {
      MensajeAviso(QStringLiteral("La serie no existe"));
      SerieVencimiento->setText(QString());
      SerieVencimiento->Foco();
      return;
    }
    DocumentoVencimiento->setVe(ObtenerNumeroDocumento(true, periodo, serie));
  });
}

void TF85::ValidarCambio() {
  if (Validar->NoChequearCambios) return;
  // A due date marked for posting cannot lose its validation: the mark goes back on, with the
  // check held back so this handler does not start again.
  if (!MarcaPuesta(Validar->Text()) && MarcaPuesta(Contabilizar->Text())) {
    Validar->NoChequearCambios = true;
    Validar->setText(QStringLiteral("*"));
    Validar->NoChequearCambios = false;
  }
  // Without the mark the date is cleared. With it, a date already given is kept and today's is
  // filled in just for a 0, so an older validation date survives a reload.
  if (!MarcaPuesta(Validar->Text()))
    FechaValidacion->setValor(0);
  else if (FechaValidacion->Valor().toInt() == 0)
    FechaValidacion->setValor(FechaHoy());
}

// Copies the panel and the picked lines into one value, so the checks and the posting work on the
// same data. It carries the new entry's period, series and document beside the previous ones.
TValidacion TF85::Validacion() const {
  TValidacion v;
  v.Lineas = LineasSeleccionadas();
  v.Fecha = FechaVencimiento->Valor().toInt();
  v.CuentaPago = CuentaPago->Text().trimmed();
  v.TipoVencimiento = TipoVencimiento->Text().trimmed();
  v.Validar = TextoMarca(MarcaPuesta(Validar->Text()));
  v.FechaValidacion = FechaValidacion->Valor().toInt();
  v.Contabilizar = TextoMarca(MarcaPuesta(Contabilizar->Text()));
  v.Periodo = EjercicioVencimiento->Text().trimmed();
  v.Serie = SerieVencimiento->Text().trimmed();
  v.Documento = DocumentoVencimiento->Ve();
  v.PeriodoAnterior = EjercicioAnterior;
  v.SerieAnterior = SerieAnterior;
  v.DocumentoAnterior = DocumentoAnterior;
  // The extra entry line is read when posting is marked; otherwise whatever its hidden fields hold
  // is left out.
  if (MarcaPuesta(v.Contabilizar)) {
    v.SubcuentaApunte = SubcuentaApunte->Text().trimmed();
    v.ConceptoApunte = ConceptoApunte->Text().trimmed();
    v.ImporteApunte = ImporteApunte->V();
  }
  // Added up from the lines again and not read from the Importe field, which is there for display.
  v.Importe = ImporteLineas(v.Lineas);
  v.NumeroFactura = NumeroFactura->Text().trimmed();
  v.Contrapartida = Proveedor->Text().trimmed();
  v.Doble = MarcaPuesta(Doble->Text());
  return v;
}

void TF85::AntesdeGrabar(bool& NoGrabar) {
  // Cleared first, so that a refused save leaves no earlier copy for OtrosProcesos to post.
  hayGrabada = false;
  const TValidacion v = Validacion();
  QString mensaje;
  // 0 means accepted. Any other result stops the save, and a refusal that comes with no text stops
  // it without a message.
  const int rechazo = ComprobarValidacion(v, mensaje);
  if (rechazo != 0) {
    NoGrabar = true;
    if (!mensaje.isEmpty()) MensajeAviso(mensaje);
    return;
  }
  // Several lines go into one entry, so the user confirms it; a single line, or validation without
  // posting, is saved without asking.
  if (MarcaPuesta(v.Contabilizar) && v.Lineas.size() > 1 &&
      !Confirmar(QStringLiteral("Se va a contabilizar un asiento de varios vencimientos"),
                 QStringLiteral("Confirme si desea continuar"), true)) {
    NoGrabar = true;
    return;
  }
  // The later save events use this copy instead of reading the form again. The working lines are
  // stored now, before the bar writes, so that a failed posting has a state to go back to.
  grabada = v;
  trabajoAnterior = LineasTrabajo();
  hayGrabada = true;
}

void TF85::OtrosProcesos() {
  // Without an accepted copy there is nothing to post.
  if (!hayGrabada) return;
  const TValidacion& v = grabada;
  // The working table is no part of the ledger's transaction: the bar has
  // written the line under the cursor already, so a refused posting puts
  // the lines back as they were read.
  try {
    ContabilizarValidacion(Lado, v);
  } catch (...) {
    hayGrabada = false;
    // An ErrorPrograma while putting the lines back is dropped, so that the one reported is the
    // reason the posting failed.
    try {
      EscribirTrabajoValidacion(Lado, trabajoAnterior);
    } catch (const ErrorPrograma&) {
    }
    // Passes on the posting's own exception; the inner one has already been handled at this point.
    throw;
  }
  // The working lines picked take what the panel decided; the amount of
  // each stays its own.
  QStringList campos, valores;
  // campos and valores run in parallel, so each name needs its value added at the same place. With
  // only a date given, the names are FECVEN,CON,PUN,FECVAL and four values follow in that order; a
  // blank account or type leaves the line's own.
  if (v.Fecha != 0) campos << QStringLiteral("FECVEN"), valores << QString::number(v.Fecha);
  if (!v.CuentaPago.isEmpty())
    campos << QString::fromLatin1(Lado.ColumnaCobroPago), valores << v.CuentaPago;
  if (!v.TipoVencimiento.isEmpty()) campos << QStringLiteral("TIPVEN"), valores << v.TipoVencimiento;
  // Unlike the fields above, the marks and validation date are written even when blank or 0, so a
  // validation can also be taken back.
  campos << QStringLiteral("CON") << QStringLiteral("PUN") << QStringLiteral("FECVAL");
  valores << v.Contabilizar << v.Validar << QString::number(v.FechaValidacion);
  // The posting stands whatever happens here: a line not written shows
  // its new state at the next fill.
  for (const TLineaValidacion& l : v.Lineas)
    ModificarRegistro(Lado.FicheroTrabajo, QString::number(l.Linea), campos.join(QLatin1Char(',')), valores.join(kY));
}

void TF85::DespuesdeGrabar() {
  Protegido([this] {
    // Due dates posted together leave the working table after the save, while a single one stays
    // in view with its new state. The ledger is not touched here.
    if (hayGrabada && MarcaPuesta(grabada.Contabilizar) && !grabada.Periodo.isEmpty() && grabada.Lineas.size() > 1)
      for (const TLineaValidacion& l : grabada.Lineas)
        BorrarRegistro(Lado.FicheroTrabajo, QString::number(l.Linea));
    hayGrabada = false;
    double total = 0.0;
    // Computed afresh from the lines still in the table, so those just removed no longer count.
    // Rounding at each addition keeps small binary remainders from building up over a long list.
    for (const TLineaValidacion& l : LineasTrabajo())
      if (MarcaPuesta(l.Validado)) total = RedondearImporte(total + l.Importe);
    TotalValidados->setV(total);
    // Comes last, so the grid shows the lines after the updates and removals.
    Barra1->ActualizarGrid();
  });
}
