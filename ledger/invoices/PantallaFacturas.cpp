/*
 * Builds and runs the invoice entry screen, one class serving issued and received invoices through
 * a side descriptor. FormCreate lays out the header, the pages and their record bars, applies the
 * invoice's bar before the detail ones, and only then connects the handlers. The first activation
 * loads the default period and series, which supply the values a new invoice starts with. Period,
 * series and number are the key: leaving them through Barra1 starts a read, where
 * Barra1AntesdeLeer checks access and Barra1DespuesdeLeer completes a new or an existing invoice.
 * Several routines that can run a nested read or a dialog hold a QPointer to the screen and stop
 * if it has gone.
 */
#include "ledger/invoices/PantallaFacturas.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "accounting/CalculoFacturas.h"
#include "accounting/CuentasIVA.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/PlanCuentas.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/DialogosDigitalizacion.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "controls/Pestana.h"
#include "controls/Tabla.h"
#include "controls/Teclas.h"
#include "controls/VisorDocumento.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/BotonesLedger.h"
#include "ledger/DocumentoAdjunto.h"
#include "ledger/entries/CamposAsientos.h"
#include "ledger/entries/PiezasAsiento.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Width of the window while no document panel stands beside the invoice. FormCreate and
// ActivarPanelDocumento go back to it when the panel is hidden, and the header's minimum width is
// derived from it.
constexpr int kAnchoSinPanel = 866;
// Compared with the application's screen width before the document panel is shown. The same 1280
// is written out in the warning text in FormCreate, so the two have to change together.
constexpr int kAnchoMinimoPanel = 1280;

// F is the form the field belongs to and P the panel it is placed on. MonedaPeriodo later finds
// the amount fields by walking the form's Components(), so a field built for another form would
// miss the change of currency.
TEntrada* Campo(TFormulario* F, QWidget* P, const PropiedadesEntrada& Props) { return new TEntrada(F, P, Props); }

// A strip of one height for the stacked blocks of the data page. The height given here is only the
// starting one: AjustarAlturaVentana and DisponerBloqueIVA set it again for the strips that grow.
QWidget* Tablero(QWidget* Padre, const char* Nombre, int Alto) {
  auto* t = new QWidget(Padre);
  t->setObjectName(QString::fromLatin1(Nombre));
  t->setFixedHeight(Alto);
  return t;
}

// Without a focus policy a click leaves the focus in the field being typed, so pressing a button
// does not by itself run that field's exit handlers. The buttons are also left out of the Tab
// order.
QToolButton* Boton(QWidget* Padre, const char* Nombre, const QString& Texto, const QRect& Sitio) {
  auto* b = new QToolButton(Padre);
  b->setObjectName(QString::fromLatin1(Nombre));
  b->setText(Texto);
  b->setGeometry(Sitio);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// These labels stand outside any layout, so nothing else sizes them. adjustSize takes the size
// from the text; without it a long caption would be cut at the default size Qt gives a child
// widget.
QLabel* Etiqueta(QWidget* Padre, const char* Nombre, const QString& Texto, int Left, int Top) {
  auto* l = new QLabel(Texto, Padre);
  l->setObjectName(QString::fromLatin1(Nombre));
  l->adjustSize();
  l->move(Left, Top);
  return l;
}

// Save 1, delete 2, print none, new 3; 5 and 6 step between invoices.
QStringList BotonesFactura() {
  // The fifth and sixth texts belong to functions 5 and 6, which Barra1Funcion turns into
  // FacturaAnterior and FacturaSiguiente. The empty fourth text keeps them at those positions.
  return DescripcionBotones(
      {QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("3*")},
      {QStringLiteral("Diskette*Grabar factura"), QStringLiteral("Borrado*Borrar factura"),
       QStringLiteral("Nuevo*Insertar nuevo factura"), QString(), QStringLiteral("Anterior*Anterior Factura"),
       QStringLiteral("Siguiente*Siguiente Factura")});
}

QStringList BotonesLineas() {
  return BotonesDetalleLedger(QStringLiteral("Borrar línea"), QStringLiteral("Insertar nueva línea"));
}

// A mark is stored as a single asterisk. Blanks around it are ignored, and anything else, an empty
// column included, counts as not marked.
bool Marcado(const QString& Valor) { return Valor.trimmed() == QLatin1String("*"); }

}  // namespace

namespace {

// One side's settings: each line gives the issued and the received value.
TLadoFactura LadoFacturas(bool Recibida) {
  // The issued text always goes first and the received one second. The literals are read as UTF-8
  // because several captions carry accents, which fromLatin1 would spoil.
  auto texto = [Recibida](const char* Emitida, const char* Recibidas) {
    return QString::fromUtf8(Recibida ? Recibidas : Emitida);
  };
  // Designated initialisers have to follow the order in which TLadoFactura declares its members,
  // so a new setting goes here at the same place as in the struct. Texts, filters and numbers that
  // differ by side belong in this list; the Recibida flag at its end serves the branches that
  // create or skip whole fields.
  return {.Pantalla = Recibida ? 8 : 7,
          .TipodeFactura = Recibida ? kFacturaRecibida : kFacturaEmitida,
          .Nombre = texto("F07H", "F08H"),
          .Titulo = texto("Introducción de Facturas Expedidas", "Introducción de Facturas Recibidas"),
          .SerieGeneral = texto("TE", "TR"),
          .OpcionesClasificacion = Recibida ? 13 : 12,
          .TituloSubcuenta = texto("Cliente", "Proveedor"),
          .CondicionSubcuenta = texto("1", "2"),
          .TituloDetalle = texto("Subcuenta Ingresos", "Subcuenta Gastos"),
          .TituloConceptoDetalle = texto("Concepto Ingreso", "Concepto Gasto"),
          .TituloPagos = texto("Cobro Factura", "Pago Factura"),
          .TituloSubcuentaPago = texto("Subcuenta Cobro", "Subcuenta Pago"),
          .TituloFichaCliente = texto("Ficha cliente", "Ficha proveedor"),
          .TituloFormaPago = texto("Forma de pago del cliente", "Forma de pago al proveedor"),
          .NoEsDeSuTipo = texto("El asiento no es una Factura Emitida", "El asiento no es una Factura Recibida"),
          .Documentos = texto("Documentos07", "Documentos08"),
          .GestionDocumental = texto("_CON_201_EXPEDIDA_", "_CON_202_RECIBIDA_"),
          .Tablero = texto("Tablero18", "Tablero13"),
          .Recibida = Recibida};
}

}  // namespace

const TLadoFactura& LadoFacturasEmitidas() {
  // Built on the first call, once, and kept until the program ends, so the reference handed out
  // stays valid for every screen opened meanwhile.
  static const TLadoFactura l = LadoFacturas(false);
  return l;
}

const TLadoFactura& LadoFacturasRecibidas() {
  static const TLadoFactura l = LadoFacturas(true);
  return l;
}

// The side is stored before the body runs because FormCreate reads it at almost every step: names,
// captions, filters, and which fields exist at all. Nothing of the layout is left for later, so
// the object is complete when the constructor returns.
TPantallaFacturas::TPantallaFacturas(const TLadoFactura& Lado, QWidget* Parent) : TFormulario(Parent), lado(Lado) {
  setObjectName(lado.Nombre);
  setWindowTitle(lado.Titulo);
  setKeyPreview(true);
  FormCreate();
}

TPantallaFacturas::~TPantallaFacturas() {
  FormDestroy();
  CerrarExtracto();
  CerrarListasCapitulos();
  TAplicacion* app = ObtenerAplicacion();
  // The documents list has two possible owners. With a file number it is registered in the
  // application, which closes it; otherwise it is deleted here. When OnClose has already released
  // it, both the pointer and the number are cleared, so this ends in a delete of null, which does
  // nothing.
  if (app && NumFicheroDocumentos)
    app->CerrarFicheroClientDataSet(FicheroDocumentos, NumFicheroDocumentos);
  else
    delete FicheroDocumentos;
}

// ---- Layout ----

void TPantallaFacturas::CrearCabecera() {
  // Qt's default Tab order is the order of creation, so the sequence of these fields is also the
  // way the user walks through the header: period, series, number, then the rest. Moving a block
  // changes that walk. Fields with a Field name and Barra 1 are columns of the invoice's record in
  // file 6.
  QWidget* c = PanelCabecera;
  Etiqueta(c, "EtiquetaDatosFactura", QStringLiteral("Datos Factura"), 300, 0);
  Ejercicio = new TEntradaConsulta(this, c,
                                   {.Name = QStringLiteral("Ejercicio"), .Left = 4, .Top = 16, .Barra = 1,
                                    .Field = QStringLiteral("EJE"), .FicheroSalida = 20,
                                    .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                                    .NoExiste = true, .Mayusculas = true, .LongitudEdit = 5,
                                    .Titulo = QStringLiteral("Periodo Contable"), .TituloEsp = 100,
                                    .WidthEntrada = 50, .WidthSalida = 120});
  Serie = new TEntradaConsulta(this, c,
                               {.Name = QStringLiteral("Serie"), .Left = 4, .Top = 42, .Barra = 1,
                                .Field = QStringLiteral("SER"), .Obligatorio = true, .FicheroSalida = 4,
                                .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                                // The screen refuses a series not on file itself.
                                .NoExiste = true, .Mayusculas = true, .LongitudEdit = 5, .Titulo = QStringLiteral("Serie"),
                                .TituloEsp = 100, .WidthEntrada = 50, .WidthSalida = 120});
  // The last part of the key. ExisteFactura looks an invoice up in file 6 by period, series and
  // this number together, so the same number may exist again in another series or period.
  Documento = Campo(this, c,
                    {.Name = QStringLiteral("Documento"), .Left = 4, .Top = 68, .Barra = 1,
                     .Field = QStringLiteral("COD"), .Tipo = Entero, .LongitudEdit = 5,
                     .Titulo = QStringLiteral("Documento"), .TituloEsp = 100, .EdicionWidth = 60});
  BotonBusqueda = Boton(c, "BotonBusqueda", QStringLiteral(" ... F12"), QRect(170, 68, 60, 22));
  Doble = Campo(this, c,
                {.Name = QStringLiteral("Doble"), .Left = 240, .Top = 68, .Barra = 1, .TipoEntrada = TeCheck,
                 .Field = QStringLiteral("DOB"), .Titulo = QStringLiteral(" D"), .TituloEsp = 20});
  // Its look-up window's new-record picture opens the third parties' screen.
  Tercero = new TEntradaConsulta(this, c,
                                 {.Name = QStringLiteral("Tercero"), .Left = 4, .Top = 94, .Barra = 1,
                                  .Field = QStringLiteral("TER"), .FicheroSalida = 71,
                                  .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                                  .FichaAcceso = 41, .Mayusculas = true, .LongitudEdit = 14,
                                  .Titulo = QStringLiteral("Tercero"), .TituloEsp = 100, .WidthEntrada = 110,
                                  .WidthSalida = 140});
  // The leading :: is needed here. Inside the class the name Fecha is the member being created,
  // which hides the field type of the same name; NIF below has the same clash.
  Fecha = Campo(this, c,
                {.Name = QStringLiteral("Fecha"), .Left = 390, .Top = 16, .Barra = 1, .Field = QStringLiteral("FEC"),
                 .Tipo = ::Fecha, .Obligatorio = true, .Titulo = QStringLiteral("Fecha operación"), .TituloEsp = 100,
                 .EdicionWidth = 80});
  FechaFactura = Campo(this, c,
                       {.Name = QStringLiteral("FechaFactura"), .Left = 600, .Top = 16, .Barra = 1,
                        .Field = QStringLiteral("FECFAC"), .Tipo = ::Fecha,
                        .Titulo = QStringLiteral("Fecha expedición"), .TituloEsp = 100, .EdicionWidth = 80});
  // The list offers customers (TIP=1) or suppliers (TIP=2) according to the side. The test for
  // NULL matters: in SQL a comparison with NULL is not true, so NOACT<>'*' alone would drop the
  // subaccounts whose mark was never filled in. File 415 is only the starting value, as
  // CargarPeriodoContable hands the bars the subaccounts file of the period.
  Subcuenta = new TEntradaConsulta(
      this, c,
      {.Name = QStringLiteral("Subcuenta"), .Left = 390, .Top = 42, .Barra = 1, .Field = QStringLiteral("CLIPRO"),
       .Obligatorio = true, .FicheroSalida = 415, .CampoEntrada1 = QStringLiteral("COD"),
       .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD(92),NOM,NOMCOM,NIF"),
       .SQLGrid = lado.Recibida ? TCadenaFiltro("TIP=2 AND (NOACT<>'*' OR NOACT IS NULL)")
                                : TCadenaFiltro("TIP=1 AND (NOACT<>'*' OR NOACT IS NULL)"),
       .FichaAcceso = 152, .CampoSubcuenta = true, .Caracteres = QStringLiteral("0123456789"),
       .LongitudEdit = 12, .Titulo = lado.TituloSubcuenta, .TituloEsp = 100, .WidthEntrada = 100,
       .WidthSalida = 120});
  NumeroFactura = Campo(this, c,
                        {.Name = QStringLiteral("NumeroFactura"), .Left = 390, .Top = 68, .Barra = 1,
                         .Field = QStringLiteral("FAC"), .LongitudEdit = 30, .Mayusculas = true,
                         .Titulo = QStringLiteral("Nº Factura"), .TituloEsp = 100, .EdicionWidth = 110});
  NIF = Campo(this, c,
              {.Name = QStringLiteral("NIF"), .Left = 620, .Top = 68, .Barra = 1, .Field = QStringLiteral("CIFCLI"),
               .Tipo = ::NIF, .LongitudEdit = 14, .Mayusculas = true, .Titulo = QStringLiteral("N.I.F."),
               .TituloEsp = 45, .EdicionWidth = 115});
  Nombre = Campo(this, c,
                 {.Name = QStringLiteral("Nombre"), .Left = 390, .Top = 94, .Barra = 1,
                  .Field = QStringLiteral("NOMCLI"), .LongitudEdit = 40, .Mayusculas = true,
                  .Titulo = QStringLiteral("Nombre"), .TituloEsp = 100, .EdicionWidth = 250});
  // Belongs to no bar and has no column: the balance is shown beside the party and is never stored
  // with the invoice.
  Saldo = Campo(this, c,
                {.Name = QStringLiteral("Saldo"), .Left = 750, .Top = 94, .Tipo = Importe, .TituloEsp = 0,
                 .EdicionWidth = 90, .NoGrabar = true, .Enabled = false});
  Concepto = Campo(this, c,
                   {.Name = QStringLiteral("Concepto"), .Left = 4, .Top = 120, .Barra = 1,
                    .Field = QStringLiteral("DES"), .LongitudEdit = 40,
                    .Titulo = QStringLiteral("Concepto Asiento"), .TituloEsp = 100, .EdicionWidth = 344});
  Justificante = Campo(this, c,
                       {.Name = QStringLiteral("Justificante"), .Left = 518, .Top = 120, .Barra = 1,
                        .Field = QStringLiteral("JUS"), .LongitudEdit = 10, .Mayusculas = true,
                        .Titulo = QStringLiteral("Justificante"), .TituloPos = TTituloPos::Arriba,
                        .EdicionWidth = 100});
  ClasificacionFactura = Campo(this, c,
                               {.Name = QStringLiteral("ClasificacionFactura"), .Left = 632, .Top = 120,
                                .Barra = 1, .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIPFAC"),
                                .Tipo = Entero, .TabladeOpciones = lado.OpcionesClasificacion,
                                .Titulo = QStringLiteral("Tipo de factura"), .TituloPos = TTituloPos::Arriba,
                                .ComboWidth = 200});
  // Created on the received side only. On issued invoices there is no such field, which is why the
  // routines shared by both sides test the pointer before using it. It starts hidden and appears
  // when the period, or the invoice read, calls for it.
  if (lado.Recibida)
    Prorrata = Campo(this, c,
                     {.Name = QStringLiteral("Prorrata"), .Left = 740, .Top = 138, .Barra = 1,
                      .TipoEntrada = TeCheck, .Field = QStringLiteral("PROIVA"), .Titulo = QStringLiteral("Prorrata"),
                      .TituloEsp = 60, .Visible = false});
  BotonOtrosDatosNO = Boton(c, "BotonOtrosDatosNO", QStringLiteral("Otros datos"), QRect(784, 16, 76, 22));
  // Two buttons on the same spot with the same caption. DisponerBloqueIVA shows one of them
  // according to TieneOtrosDatos, the bold one meaning that the invoice has other data.
  BotonOtrosDatosSI = Boton(c, "BotonOtrosDatosSI", QStringLiteral("Otros datos"), QRect(784, 16, 76, 22));
  BotonOtrosDatosSI->setStyleSheet(QStringLiteral("font-weight: bold"));
  BotonOtrosDatosSI->hide();
  BotonExtracto = Boton(c, "BotonExtracto", QStringLiteral(" Extracto"), QRect(784, 42, 76, 22));
}

void TPantallaFacturas::CrearBloqueIVA(QWidget* Pagina) {
  // The strips are stacked without margins or spacing, so the page's height is the plain sum of
  // theirs. When a strip grows by a line the layout pushes the ones below it down, and no position
  // has to be recomputed by hand.
  auto* columna = new QVBoxLayout(Pagina);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(0);
  TableroDatos = Pagina;
  TableroBases = Tablero(Pagina, "TableroBases", AlturaTableroBases(false));
  columna->addWidget(TableroBases);
  QWidget* b = TableroBases;
  EtiquetaIVALarga = Etiqueta(b, "EtiquetaIVALarga", QStringLiteral("I.V.A."), 8, 0);
  EtiquetaIVACorta = Etiqueta(b, "EtiquetaIVACorta", QStringLiteral("I.V.A."), 8, 0);
  EtiquetaRecargo = Etiqueta(b, "EtiquetaRecargo", QStringLiteral("Recargo de Equivalencia"), 215, 0);
  Etiqueta(b, "EtiquetaRetencion", QStringLiteral("Retención"), 440, 0);
  Etiqueta(b, "EtiquetaTotal", QStringLiteral("Total Factura"), 700, 0);
  Etiqueta(b, "EtiquetaBase", QStringLiteral("Base"), 8, 14);
  Etiqueta(b, "EtiquetaPorcentaje", QStringLiteral("%"), 90, 14);
  Etiqueta(b, "EtiquetaCuota", QStringLiteral("Cuota"), 132, 14);
  // Builds one numbered field of the VAT block: the base name BaseIVA with n = 2 becomes the field
  // BaseIVA2 on column BIVA2. Each is created at the height of the first row, and
  // DisponerBloqueIVA moves it to its place. Inside the lambda columna is the prefix of the
  // database column, not the layout of the same name outside.
  auto importe = [this, b](const QString& nombre, const QString& columna, int n, int left, int ancho,
                           TEntradaTipo tipo) {
    auto* e = Campo(this, b,
                    {.Name = nombre + QString::number(n), .Left = left, .Top = 32, .Barra = 1,
                     .Field = columna + QString::number(n), .Tipo = tipo, .TituloEsp = 0, .EdicionWidth = ancho});
    // The tag keeps the row number from 1 to 4, while the arrays that hold the fields count from
    // 0.
    e->setTag(n);
    return e;
  };
  // Created row by row, so Tab goes through base, rate and amount of one VAT rate, then its
  // surcharge, before the next rate. The surcharge fields of the four rows exist even when the
  // invoice has no surcharge; they are only hidden.
  for (int n = 1; n <= 4; ++n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    BaseIVA[i] = importe(QStringLiteral("BaseIVA"), QStringLiteral("BIVA"), n, 8, 80, Importe);
    PorcentajeIVA[i] = importe(QStringLiteral("PorcentajeIVA"), QStringLiteral("PIVA"), n, 90, 40, Numero);
    CuotaIVA[i] = importe(QStringLiteral("CuotaIVA"), QStringLiteral("CIVA"), n, 132, 78, Importe);
    BaseRecargo[i] = importe(QStringLiteral("BaseRecargo"), QStringLiteral("BREC"), n, 215, 80, Importe);
    PorcentajeRecargo[i] = importe(QStringLiteral("PorcentajeRecargo"), QStringLiteral("PREC"), n, 297, 40, Numero);
    CuotaRecargo[i] = importe(QStringLiteral("CuotaRecargo"), QStringLiteral("CREC"), n, 339, 78, Importe);
  }
  TipoRetencion = Campo(this, b,
                        {.Name = QStringLiteral("TipoRetencion"), .Left = 440, .Top = 14, .Barra = 1,
                         .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIPRET"), .Tipo = Entero,
                         .TabladeOpciones = 8, .Titulo = QStringLiteral("Tipo de Retención"),
                         .TituloPos = TTituloPos::Arriba, .ComboWidth = 120});
  BaseRetencion = Campo(this, b,
                        {.Name = QStringLiteral("BaseRetencion"), .Left = 440, .Top = 54, .Barra = 1,
                         .Field = QStringLiteral("BASRET"), .Tipo = Importe, .TituloEsp = 0, .EdicionWidth = 80});
  PorcentajeRetencion = Campo(this, b,
                              {.Name = QStringLiteral("PorcentajeRetencion"), .Left = 522, .Top = 54, .Barra = 1,
                               .Field = QStringLiteral("PORRET"), .Tipo = Numero, .TituloEsp = 0,
                               .EdicionWidth = 40});
  CuotaRetencion = Campo(this, b,
                         {.Name = QStringLiteral("CuotaRetencion"), .Left = 564, .Top = 54, .Barra = 1,
                          .Field = QStringLiteral("CUORET"), .Tipo = Importe, .TituloEsp = 0, .EdicionWidth = 78});
  // Hidden until the kind of retention is 3. Barra1DespuesdeLeer decides it again for an existing
  // invoice, and a new one starts with it hidden.
  CuentaRetencion = new TEntradaConsulta(
      this, b,
      {.Name = QStringLiteral("CuentaRetencion"), .Left = 440, .Top = 98, .Barra = 1, .Field = QStringLiteral("CTARET"),
       .FicheroSalida = 415, .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .SQLGrid = TCadenaFiltro("(NOACT<>'*' OR NOACT IS NULL)"), .CampoSubcuenta = true, .LongitudEdit = 12,
       .Titulo = QStringLiteral("Subcuenta"), .TituloEsp = 60, .WidthEntrada = 90, .WidthSalida = 80,
       .Visible = false});
  Total = Campo(this, b,
                {.Name = QStringLiteral("Total"), .Left = 700, .Top = 32, .Barra = 1, .Field = QStringLiteral("TOTFAC"),
                 .Tipo = Importe, .TituloEsp = 0, .EdicionWidth = 120});
  // Whether this field is offered depends on the series: CargarDatosSerie shows or hides it each
  // time a series is loaded.
  Suplidos = Campo(this, b,
                   {.Name = QStringLiteral("Suplidos"), .Left = 660, .Top = 54, .Barra = 1, .Field = QStringLiteral("IMP"),
                    .Tipo = Importe, .Titulo = QStringLiteral("Suplidos"), .TituloEsp = 60, .EdicionWidth = 100,
                    .Visible = false});
  IVADeducible = Campo(this, b,
                       {.Name = QStringLiteral("IVADeducible"), .Barra = 1, .Field = QStringLiteral("IMP2"),
                        .Tipo = Importe, .Enabled = false, .Visible = false});
  // Fields that are not seen but have a column, so that the bar carries them with the rest of the
  // invoice's record. The screen reads them as plain values: after a read TotalBasesIVA feeds the
  // totals of the other pages and TipoFacturas tells whether the entry belongs to this side.
  auto oculto = [this, b](const char* nombre, const char* columna, TEntradaTipo tipo) {
    return Campo(this, b,
                 {.Name = QString::fromLatin1(nombre), .Barra = 1, .Field = QString::fromLatin1(columna),
                  .Tipo = tipo, .Visible = false});
  };
  TotalBasesIVA = oculto("TotalBasesIVA", "TOTBAS", Importe);
  TotalCuotas = oculto("TotalCuotas", "TOTCUO", Importe);
  TotalBasesRecargo = oculto("TotalBasesRecargo", "TOTBRE", Importe);
  TotalCuentas = oculto("TotalCuentas", "GASING", Importe);
  TotalCobrado = oculto("TotalCobrado", "IMPCOB", Importe);
  TipoFacturas = oculto("TipoFacturas", "ASITIP", Entero);
  TipoIntroduccion = oculto("TipoIntroduccion", "TIPINT", Entero);
  // The invoice number as an integer, beside NumeroFactura, which is text. ProponerNumeroFactura
  // fills the two together.
  FacturaEntero = oculto("FacturaEntero", "VAC1", Entero);

  // The counterpart line: bound to Barra1 without a column (the screen
  // saves it itself).
  TableroSubcuentas = Tablero(Pagina, "TableroSubcuentas", 63);
  columna->addWidget(TableroSubcuentas);
  Etiqueta(TableroSubcuentas, "EtiquetaContrapartidas", QStringLiteral("Contrapartida/s"), 8, 0);
  // NoExiste lets a subaccount that is not on file leave the field without being refused by it.
  // The filter offers expense accounts (GRU=6) or TIP=3 on the received side and income accounts
  // (GRU=7) on the issued one; the parentheses keep the OR together if another condition is joined
  // to it.
  SubcuentaDetalle = new TEntradaConsulta(
      this, TableroSubcuentas,
      {.Name = QStringLiteral("SubcuentaDetalle"), .Left = 8, .Top = 18, .Barra = 1, .NoGrabar = true,
       .Obligatorio = true, .FicheroSalida = 415, .CampoEntrada1 = QStringLiteral("COD"),
       .CampoSalida1 = QStringLiteral("NOM"),
       .SQLGrid = lado.Recibida ? TCadenaFiltro("(GRU=6 OR TIP=3)") : TCadenaFiltro("GRU=7"),
       .NoExiste = true, .CampoSubcuenta = true, .Caracteres = QStringLiteral("0123456789"), .LongitudEdit = 12,
       .Titulo = lado.TituloDetalle, .TituloPos = TTituloPos::Arriba, .WidthEntrada = 100, .WidthSalida = 158});
  ConceptoDetalle = Campo(this, TableroSubcuentas,
                          {.Name = QStringLiteral("ConceptoDetalle"), .Left = 300, .Top = 18, .Barra = 1,
                           .LongitudEdit = 50, .Titulo = lado.TituloConceptoDetalle,
                           .TituloPos = TTituloPos::Arriba, .EdicionWidth = 300, .NoGrabar = true});
  ImporteDetalle = Campo(this, TableroSubcuentas,
                         {.Name = QStringLiteral("ImporteDetalle"), .Left = 620, .Top = 18, .Barra = 1,
                          .Tipo = Importe, .Titulo = QStringLiteral("Importe"), .TituloPos = TTituloPos::Arriba,
                          .EdicionWidth = 100, .NoGrabar = true});
  BotonMasSubcuentas = Boton(TableroSubcuentas, "BotonMasSubcuentas", QStringLiteral("+"), QRect(730, 18, 20, 20));
  BotonMasSubcuentas->hide();

  TableroPagos = Tablero(Pagina, "TableroPagos", 63);
  columna->addWidget(TableroPagos);
  Label8 = Etiqueta(TableroPagos, "Label8", QStringLiteral("____ %1 ____").arg(lado.TituloPagos), 8, 0);
  // A QLabel has no signal for a click, so the screen watches the label's events through its own
  // event filter.
  Label8->installEventFilter(this);
  // Like the counterpart line, the fields of the payment have no column and are marked NoGrabar:
  // the bar does not save them with the invoice's record. A payment field added here has to be
  // handled by the screen's own code as well.
  DocumentoPago = Campo(this, TableroPagos,
                        {.Name = QStringLiteral("DocumentoPago"), .Left = 8, .Top = 18, .Barra = 1, .Tipo = Entero,
                         .LongitudEdit = 5, .Titulo = QStringLiteral("Doc."), .TituloPos = TTituloPos::Arriba,
                         .EdicionWidth = 50, .NoGrabar = true});
  SubcuentaPago = new TEntradaConsulta(
      this, TableroPagos,
      {.Name = QStringLiteral("SubcuentaPago"), .Left = 66, .Top = 18, .Barra = 1, .NoGrabar = true,
       .FicheroSalida = 5, .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .SQLGrid = TCadenaFiltro("TIP=4"), .CampoSubcuenta = true, .LongitudEdit = 12,
       .Titulo = lado.TituloSubcuentaPago, .TituloPos = TTituloPos::Arriba, .WidthEntrada = 120, .WidthSalida = 0,
       .NoVisualizarBoton = true});
  FechaPago = Campo(this, TableroPagos,
                    {.Name = QStringLiteral("FechaPago"), .Left = 196, .Top = 18, .Barra = 1, .Tipo = ::Fecha,
                     .Titulo = QStringLiteral("Fecha"), .TituloPos = TTituloPos::Arriba, .EdicionWidth = 80,
                     .NoGrabar = true});
  ConceptoPago = Campo(this, TableroPagos,
                       {.Name = QStringLiteral("ConceptoPago"), .Left = 290, .Top = 18, .Barra = 1,
                        .LongitudEdit = 50, .Titulo = QStringLiteral("Concepto"), .TituloPos = TTituloPos::Arriba,
                        .EdicionWidth = 220, .NoGrabar = true});
  SeriePago = new TEntradaConsulta(
      this, TableroPagos,
      {.Name = QStringLiteral("SeriePago"), .Left = 520, .Top = 18, .Barra = 1, .NoGrabar = true, .FicheroSalida = 4,
       .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"), .NoExiste = true,
       .Mayusculas = true,
       .LongitudEdit = 5, .Titulo = QStringLiteral("Serie"), .TituloPos = TTituloPos::Arriba, .WidthEntrada = 50,
       .WidthSalida = 0, .NoVisualizarBoton = true});
  PeriodoPago = new TEntradaConsulta(
      this, TableroPagos,
      {.Name = QStringLiteral("PeriodoPago"), .Left = 580, .Top = 18, .Barra = 1, .NoGrabar = true,
       .FicheroSalida = 20, .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .Mayusculas = true, .LongitudEdit = 5, .Titulo = QStringLiteral("Periodo"), .TituloPos = TTituloPos::Arriba,
       .WidthEntrada = 50, .WidthSalida = 0, .NoVisualizarBoton = true});
  ImportePago = Campo(this, TableroPagos,
                      {.Name = QStringLiteral("ImportePago"), .Left = 640, .Top = 18, .Barra = 1, .Tipo = Importe,
                       .Titulo = QStringLiteral("Importe"), .TituloPos = TTituloPos::Arriba, .EdicionWidth = 90,
                       .NoGrabar = true});
  // A pair on one spot, as with the other data of the header: one button for a payment without
  // further data and one for a payment that has some. A new invoice goes back to the first.
  BotonOtrosPagoNO = Boton(TableroPagos, "BotonOtrosPagoNO", QStringLiteral("Otros datos del cobro"),
                           QRect(690, 0, 150, 18));
  BotonOtrosPagoSI = Boton(TableroPagos, "BotonOtrosPagoSI", QStringLiteral("Otros datos del cobro"),
                           QRect(690, 0, 150, 18));
  BotonOtrosPagoSI->hide();
  BotonMasPagos = Boton(TableroPagos, "BotonMasPagos", QStringLiteral("+"), QRect(850, 0, 10, 18));
  BotonMasPagos->hide();
  // Further data of the payment, held in hidden fields without a column, so the bar neither fills
  // nor saves them. MetalicoPago exists on the issued side only and must not be touched on the
  // other.
  auto ocultoPago = [this](const char* nombre, TEntradaTipo tipo) {
    return Campo(this, TableroPagos,
                 {.Name = QString::fromLatin1(nombre), .Barra = 1, .Tipo = tipo, .LongitudEdit = 34,
                  .NoGrabar = true, .Visible = false});
  };
  MedioPago = ocultoPago("MedioPago", Entero);
  DescripcionPago = ocultoPago("DescripcionPago", Texto);
  if (!lado.Recibida) MetalicoPago = ocultoPago("MetalicoPago", Texto);
  ModificadoPago = ocultoPago("ModificadoPago", Texto);

  TableroObservaciones = Tablero(Pagina, "TableroObservaciones", 30);
  columna->addWidget(TableroObservaciones);
  Entrada6 = Campo(this, TableroObservaciones,
                   {.Name = QStringLiteral("Entrada6"), .Left = 8, .Top = 4, .Barra = 1,
                    .Field = QStringLiteral("OBS1"), .LongitudEdit = 250, .Titulo = QStringLiteral("Observaciones"),
                    .TituloEsp = 100, .EdicionWidth = 720});

  // Shown only when both the analytic accounting and its use inside the invoice are switched on,
  // which FormActivate decides. AjustarAlturaVentana asks whether it is visible, so its visibility
  // has to be set before the height is worked out.
  TableroAnalitica = Tablero(Pagina, "TableroAnalitica", 63);
  columna->addWidget(TableroAnalitica);
  Etiqueta(TableroAnalitica, "EtiquetaAnalitica", QStringLiteral("Analitíca"), 8, 0);
  Grupo = new TEntradaConsulta(this, TableroAnalitica,
                               {.Name = QStringLiteral("Grupo"), .Left = 8, .Top = 18, .Barra = 1, .NoGrabar = true,
                                .FicheroSalida = 443, .CampoEntrada1 = QStringLiteral("COD"),
                                .CampoSalida1 = QStringLiteral("NOM"), .Mayusculas = true, .LongitudEdit = 3,
                                .Titulo = QStringLiteral("Grupo"), .TituloEsp = 50, .WidthEntrada = 40,
                                .WidthSalida = 150});
  // The subgroup is looked up by two values, the group typed in Grupo and its own number. Grupo
  // has to be created first, because its pointer is handed over here as the first part of the key.
  Subgrupo = new TEntradaConsulta(this, TableroAnalitica,
                                  {.Name = QStringLiteral("Subgrupo"), .Left = 300, .Top = 18, .Barra = 1,
                                   .NoGrabar = true, .FicheroSalida = 447, .CampoEntrada1 = QStringLiteral("GRU"),
                                   .CampoEntrada2 = QStringLiteral("SUB"), .EntradaSegundaCampo = Grupo,
                                   .CampoSalida1 = QStringLiteral("NOM"), .Tipo = ecEntero, .LongitudEdit = 3,
                                   .Titulo = QStringLiteral("Subgrupo"), .TituloEsp = 60, .WidthEntrada = 40,
                                   .WidthSalida = 150});
  TablaReparto = new TEntradaConsulta(this, TableroAnalitica,
                                      {.Name = QStringLiteral("TablaReparto"), .Left = 600, .Top = 18, .Barra = 1,
                                       .NoGrabar = true, .FicheroSalida = 26, .CampoEntrada1 = QStringLiteral("COD"),
                                       .CampoSalida1 = QStringLiteral("NOM"), .Mayusculas = true,
                                       .LongitudEdit = 5, .Titulo = QStringLiteral("Tabla"), .TituloEsp = 40,
                                       .WidthEntrada = 50, .WidthSalida = 100});
  // Takes the height left over below the strips. Without it the layout would share that space out
  // and the blocks would drift apart.
  columna->addStretch(1);
}

void TPantallaFacturas::CrearPaginas() {
  // Captions and object names are two lists walked with one index, so a page has to be added to
  // both at the same position. The works page is inserted before the due dates and the documents,
  // which gives these two a different index on each side.
  QStringList titulos = {QStringLiteral("Datos Factura"), QStringLiteral("Analítica"), QStringLiteral("Justificación")};
  QStringList nombres = {QStringLiteral("PaginaDatos"), QStringLiteral("PaginaAnalitica"),
                         QStringLiteral("PaginaJustificacion")};
  if (lado.Recibida) {
    titulos << QStringLiteral("Obras");
    nombres << QStringLiteral("PaginaObras");
  }
  titulos << QStringLiteral("Vencimientos") << QStringLiteral("Documentos");
  nombres << QStringLiteral("PaginaVencimientos") << QStringLiteral("PaginaDocumentos");
  QList<QWidget*> p;
  for (int i = 0; i < titulos.size(); ++i) {
    auto* w = new QWidget;
    w->setObjectName(nombres.at(i));
    Cuaderno->addTab(w, titulos.at(i));
    p << w;
  }
  // The indexes have to agree with the order of the lists above: 3, 4 and 5 on the received side,
  // 3 and 4 on the issued one. The -1 stands for a page that does not exist; PaginaDisponible
  // answers false for it and FormActivate skips it.
  IndicePaginaObras = lado.Recibida ? 3 : -1;
  IndicePaginaVencimientos = lado.Recibida ? 4 : 3;
  IndicePaginaDocumentos = lado.Recibida ? 5 : 4;
  // Every page counts as available until the first activation, when FormActivate sets each entry
  // from the parameters.
  Paginas = QList<bool>(titulos.size(), true);
  CrearBloqueIVA(p.at(0));

  // A hidden key field of a detail row. The rows have their own copies of period, series and
  // number because each detail bar needs its key fields bound to its own file.
  auto clave = [this](QWidget* w, int barra, const QString& nombre, const char* columna, TEntradaTipo tipo) {
    return Campo(this, w,
                 {.Name = nombre, .Barra = barra, .TipodeBarra = Detalle, .Field = QString::fromLatin1(columna),
                  .Tipo = tipo, .Visible = false});
  };
  // Makes the four key fields of one detail file: the three parts of the invoice's key and the
  // line number. The last two column names are parameters because the files differ: most use COD
  // and LIN, the due dates DOC and NUM.
  auto claves = [&clave](QWidget* w, int barra, const QString& prefijo, const char* documento, const char* linea) {
    return std::array<TEntrada*, 4>{clave(w, barra, prefijo + QStringLiteral("Ejercicio"), "EJE", Texto),
                                    clave(w, barra, prefijo + QStringLiteral("Serie"), "SER", Texto),
                                    clave(w, barra, prefijo + QStringLiteral("Documento"), documento, Entero),
                                    clave(w, barra, prefijo + QStringLiteral("Linea"), linea, Entero)};
  };
  // Two kinds of total come from here. With a column it is stored in the invoice's record through
  // Barra1, as TOTEXP is. With a null column it belongs to no bar and is not saved: a copy of the
  // invoice's amount, shown so that the user can compare it with the sum of the rows.
  auto total = [this](QWidget* w, const char* nombre, const char* columna, const QString& titulo, int top) {
    return Campo(this, w,
                 {.Name = QString::fromLatin1(nombre), .Left = 560, .Top = top, .Barra = columna ? 1 : 0,
                  .Field = columna ? QString::fromLatin1(columna) : QString(), .Tipo = Importe, .Titulo = titulo,
                  .TituloEsp = 140, .NoGrabar = columna == nullptr, .Enabled = false});
  };

  // Analytic rows (file 25, Barra3). Group, subgroup (keyed by the group)
  // and distribution table: none is required.
  QWidget* a = p.at(1);
  // The keys are created before the fields the user sees and are handed to Barra3 further down,
  // when its settings are put together.
  const auto ka = claves(a, 3, QStringLiteral("Analitica"), "COD", "LIN");
  auto consulta = [this](QWidget* w, const PropiedadesEntradaConsulta& i) { return new TEntradaConsulta(this, w, i); };
  GrupoAnalitica = consulta(
      a, {.Name = QStringLiteral("GrupoAnalitica"), .Left = 4, .Top = 4, .Barra = 3, .Field = QStringLiteral("GRU"),
          .TipodeBarra = Detalle, .FicheroSalida = 443, .CampoEntrada1 = QStringLiteral("COD"),
          .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD(50/Código),NOM(300/Descripción)"),
          .MensajeError = QStringLiteral("Grupo Explotación"), .Mayusculas = true, .LongitudEdit = 3,
          .Titulo = QStringLiteral("Grupo"), .TituloEsp = 90, .WidthEntrada = 40, .WidthSalida = 180});
  SubgrupoAnalitica = consulta(
      a, {.Name = QStringLiteral("SubgrupoAnalitica"), .Left = 4, .Top = 30, .Barra = 3, .Field = QStringLiteral("SUB"),
          .TipodeBarra = Detalle, .FicheroSalida = 447, .CampoEntrada1 = QStringLiteral("GRU"),
          .CampoEntrada2 = QStringLiteral("SUB"), .EntradaSegundaCampo = GrupoAnalitica,
          .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("SUB(60/Subgrupo),NOM(400/Nombre)"),
          .Tipo = ecEntero, .LongitudEdit = 4, .Titulo = QStringLiteral("Subgrupo"), .TituloEsp = 90,
          .WidthEntrada = 40, .WidthSalida = 180});
  TablaAnalitica = consulta(
      a, {.Name = QStringLiteral("TablaAnalitica"), .Left = 4, .Top = 56, .Barra = 3, .Field = QStringLiteral("TABREP"),
          .TipodeBarra = Detalle, .FicheroSalida = 26, .CampoEntrada1 = QStringLiteral("COD"),
          .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD(60/Código),NOM(300/Descripción)"),
          .MensajeError = QStringLiteral("Tabla de Reparto"), .Mayusculas = true, .LongitudEdit = 5,
          .Titulo = QStringLiteral("Tabla de Reparto"), .TituloEsp = 90, .WidthEntrada = 50, .WidthSalida = 170});
  // AND binds tighter than OR in SQL. Without the first pair of parentheses the active-account
  // condition would apply to TIP=3 alone, and the GRU=6 accounts marked as not active would be
  // offered too.
  SubcuentaAnalitica = consulta(
      a, {.Name = QStringLiteral("SubcuentaAnalitica"), .Left = 4, .Top = 82, .Barra = 3, .Field = QStringLiteral("CTA"),
          .TipodeBarra = Detalle, .Obligatorio = true, .FicheroSalida = 415, .CampoEntrada1 = QStringLiteral("COD"),
          .CampoSalida1 = QStringLiteral("NOM"),
          .SQLGrid = lado.Recibida ? TCadenaFiltro("(GRU=6 OR TIP=3) AND (NOACT<>'*' OR NOACT IS NULL)")
                                   : TCadenaFiltro("GRU=7 AND (NOACT<>'*' OR NOACT IS NULL)"),
          .CampoSubcuenta = true, .LongitudEdit = 12, .Titulo = QStringLiteral("Subcuenta"), .TituloEsp = 90,
          .WidthEntrada = 100, .WidthSalida = 200});
  ConceptoAnalitica = Campo(this, a,
                            {.Name = QStringLiteral("ConceptoAnalitica"), .Left = 4, .Top = 108, .Barra = 3,
                             .TipodeBarra = Detalle, .Field = QStringLiteral("DES"), .LongitudEdit = 50,
                             .Titulo = QStringLiteral("Concepto"), .TituloEsp = 90, .EdicionWidth = 300});
  DebeAnalitica = Campo(this, a,
                        {.Name = QStringLiteral("DebeAnalitica"), .Left = 4, .Top = 134, .Barra = 3,
                         .TipodeBarra = Detalle, .Field = QStringLiteral("IMPDEB"), .Tipo = Importe,
                         .Titulo = QStringLiteral("Debe"), .TituloEsp = 90});
  HaberAnalitica = Campo(this, a,
                         {.Name = QStringLiteral("HaberAnalitica"), .Left = 250, .Top = 134, .Barra = 3,
                          .TipodeBarra = Detalle, .Field = QStringLiteral("IMPHAB"), .Tipo = Importe,
                          .Titulo = QStringLiteral("Haber"), .TituloEsp = 50, .UltimoDetalle = true});
  auto* gridAnalitica =
      new TTabla(this, a, {.Name = QStringLiteral("GridAnalitica"), .Top = 164, .Width = 840, .Lineas = 5});
  gridAnalitica->setColumns(ColumnasRepartoAnalitica());
  TotalFacturaAnalitica = total(a, "TotalFacturaAnalitica", nullptr, QStringLiteral("Importe factura"), 4);
  TotalAnalitica = total(a, "TotalAnalitica", "TOTEXP", QStringLiteral("Total analítica"), 30);

  // Justification rows (file 80): issued Barra2, received Barra6. The
  // organism and programme look their names up in the subsidy program's
  // files only when it is linked as "VIZIDU"; otherwise they are typed
  // freely.
  const int barraJustificacion = lado.Recibida ? 6 : 2;
  QWidget* j = p.at(2);
  const auto kj = claves(j, barraJustificacion, QStringLiteral("Justificacion"), "COD", "LIN");
  // Read once, while the page is built: it fixes whether Organismo and Programa have a look-up
  // file. A link made later does not reach a screen that is already open.
  const bool gestion = DatosPrincipal().TipoGestionGCO == QLatin1String("VIZIDU");
  Organismo = consulta(
      j, {.Name = QStringLiteral("Organismo"), .Left = 4, .Top = 4, .Barra = barraJustificacion,
          .Field = QStringLiteral("ORG"), .TipodeBarra = Detalle, .FicheroSalida = gestion ? 2064 : 0,
          .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
          .CamposGrid = QStringLiteral("COD(60/Código),NOM(300/Descripción)"), .Tipo = ecEntero, .LongitudEdit = 2,
          .Titulo = QStringLiteral("Organismo"), .TituloEsp = 90, .WidthEntrada = 50, .WidthSalida = 200});
  Programa = consulta(
      j, {.Name = QStringLiteral("Programa"), .Left = 4, .Top = 30, .Barra = barraJustificacion,
          .Field = QStringLiteral("PRO"), .TipodeBarra = Detalle, .FicheroSalida = gestion ? 2065 : 0,
          .CampoEntrada1 = QStringLiteral("ORG"), .CampoEntrada2 = QStringLiteral("COD"),
          .EntradaSegundaCampo = Organismo, .CampoSalida1 = QStringLiteral("NOM"),
          .CamposGrid = QStringLiteral("COD(60/Código),NOM(300/Descripción)"), .Tipo = ecEntero, .LongitudEdit = 3,
          .Titulo = QStringLiteral("Programa"), .TituloEsp = 90, .WidthEntrada = 50, .WidthSalida = 200});
  Subprograma = consulta(
      j, {.Name = QStringLiteral("Subprograma"), .Left = 4, .Top = 56, .Barra = barraJustificacion,
          .Field = QStringLiteral("SUB"), .TipodeBarra = Detalle, .FicheroSalida = 79,
          .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
          .CamposGrid = QStringLiteral("COD(60/Código),NOM(300/Descripción)"), .NoExiste = true, .Tipo = ecEntero,
          .LongitudEdit = 3, .Titulo = QStringLiteral("Subprograma"), .TituloEsp = 90, .WidthEntrada = 50,
          .WidthSalida = 200});
  SubcuentaJustificacion = consulta(
      j, {.Name = QStringLiteral("SubcuentaJustificacion"), .Left = 4, .Top = 82, .Barra = barraJustificacion,
          .Field = QStringLiteral("CTA"), .TipodeBarra = Detalle, .Obligatorio = true, .FicheroSalida = 415,
          .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
          .SQLGrid = TCadenaFiltro("(GRU=6 OR GRU=7) AND (NOACT<>'*' OR NOACT IS NULL)"),
          .CampoSubcuenta = true, .LongitudEdit = 12, .Titulo = QStringLiteral("Subcuenta"), .TituloEsp = 90,
          .WidthEntrada = 100, .WidthSalida = 200});
  ConceptoJustificacion = Campo(this, j,
                                {.Name = QStringLiteral("ConceptoJustificacion"), .Left = 4, .Top = 108,
                                 .Barra = barraJustificacion, .TipodeBarra = Detalle, .Field = QStringLiteral("DES"),
                                 .LongitudEdit = 50, .Titulo = QStringLiteral("Concepto"), .TituloEsp = 90,
                                 .EdicionWidth = 300});
  Estado = Campo(this, j,
                 {.Name = QStringLiteral("Estado"), .Left = 4, .Top = 134, .Barra = barraJustificacion,
                  .TipodeBarra = Detalle, .TipoEntrada = TeOpciones, .Field = QStringLiteral("EST"), .Tipo = Entero,
                  .TabladeOpciones = 33, .Titulo = QStringLiteral("Estado"), .TituloEsp = 90});
  ImporteJustificacion = Campo(this, j,
                               {.Name = QStringLiteral("ImporteJustificacion"), .Left = 330, .Top = 134,
                                .Barra = barraJustificacion, .TipodeBarra = Detalle, .Field = QStringLiteral("IMP"),
                                .Tipo = Importe, .Obligatorio = true, .Titulo = QStringLiteral("Importe"),
                                .TituloEsp = 60, .UltimoDetalle = true});
  // Four rows: the grid ends inside the page on the smallest window.
  auto* gridJustificacion =
      new TTabla(this, j,
                 {.Name = QStringLiteral("GridJustificacion"), .Top = 164, .Width = 840, .Lineas = 4,
                  .Columnas = QStringLiteral("3,O33,5,M")});
  gridJustificacion->setColumns(ColumnasRepartoJustificacion());
  TotalFacturaJustificacion = total(j, "TotalFacturaJustificacion", nullptr, QStringLiteral("Importe factura"), 4);
  TotalJustificacion = total(j, "TotalJustificacion", "TOTJUS", QStringLiteral("Total justificación"), 30);

  // Works rows (file 78, received Barra2): the works program's files are
  // looked up only when it is linked.
  std::array<TEntrada*, 4> ko{};
  TTabla* gridObras = nullptr;
  // On the issued side this block is skipped, and the grid and the keys declared above stay empty.
  // They are used again only in the received branch that prepares the detail bars.
  if (lado.Recibida) {
    // Decides here whether the fields have look-up files. FormActivate reads the same setting
    // again to decide whether the page is offered at all, so without the link the page exists but
    // its tab does not show.
    const bool obras = DatosPrincipal().EnlaceObras;
    QWidget* o = p.at(IndicePaginaObras);
    ko = claves(o, 2, QStringLiteral("Obras"), "COD", "LIN");
    Sociedad = consulta(
        o, {.Name = QStringLiteral("Sociedad"), .Left = 4, .Top = 4, .Barra = 2, .Field = QStringLiteral("SOC"),
            .TipodeBarra = Detalle, .FicheroSalida = obras ? 23003 : 0, .CampoEntrada1 = QStringLiteral("COD"),
            .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD(60/Código),NOM(300/Descripción)"),
            .Mayusculas = true, .LongitudEdit = 2, .Titulo = QStringLiteral("Sociedad"), .TituloEsp = 90,
            .WidthEntrada = 40, .WidthSalida = 200});
    // A work is identified by its company and its number, so the company's field is the first part
    // of its key; a subchapter depends on its chapter in the same way. In both cases the parent
    // field has to exist first.
    Obra = consulta(
        o, {.Name = QStringLiteral("Obra"), .Left = 4, .Top = 30, .Barra = 2, .Field = QStringLiteral("OBR"),
            .TipodeBarra = Detalle, .FicheroSalida = obras ? 23001 : 0, .CampoEntrada1 = QStringLiteral("GRU"),
            .CampoEntrada2 = QStringLiteral("COD"), .EntradaSegundaCampo = Sociedad,
            .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD,NOM,CLI(100/Cliente),NOMCLI"),
            .Tipo = ecEntero, .LongitudEdit = 5, .Titulo = QStringLiteral("Obra"), .TituloEsp = 90,
            .WidthEntrada = 60, .WidthSalida = 200});
    Capitulo = consulta(
        o, {.Name = QStringLiteral("Capitulo"), .Left = 4, .Top = 56, .Barra = 2, .Field = QStringLiteral("CAP"),
            .TipodeBarra = Detalle, .FicheroSalida = obras ? 23038 : 0, .CampoEntrada1 = QStringLiteral("COD"),
            .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD(75/Código),NOM(250/Descripción)"),
            .NoExiste = true, .Tipo = ecEntero, .LongitudEdit = 5, .Titulo = QStringLiteral("Capítulo"),
            .TituloEsp = 90, .WidthEntrada = 60, .WidthSalida = 200});
    Subcapitulo = consulta(
        o, {.Name = QStringLiteral("Subcapitulo"), .Left = 4, .Top = 82, .Barra = 2, .Field = QStringLiteral("SUBCAP"),
            .TipodeBarra = Detalle, .FicheroSalida = obras ? 23039 : 0, .CampoEntrada1 = QStringLiteral("COD"),
            .CampoEntrada2 = QStringLiteral("SUBCAP"), .EntradaSegundaCampo = Capitulo,
            .CampoSalida1 = QStringLiteral("NOM"),
            .CamposGrid = QStringLiteral("SUBCAP(75/Código),NOM(250/Descripción)"), .NoExiste = true,
            .Tipo = ecEntero, .LongitudEdit = 5, .Titulo = QStringLiteral("Subcapítulo"), .TituloEsp = 90,
            .WidthEntrada = 60, .WidthSalida = 200});
    TablaObras = consulta(
        o, {.Name = QStringLiteral("TablaObras"), .Left = 4, .Top = 108, .Barra = 2, .Field = QStringLiteral("TABLA"),
            .TipodeBarra = Detalle, .FicheroSalida = obras ? 23018 : 0, .CampoEntrada1 = QStringLiteral("COD"),
            .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD(60/Código),NOM(300/Descripción)"),
            .Tipo = ecEntero, .LongitudEdit = 5, .Titulo = QStringLiteral("Tabla de reparto"), .TituloEsp = 90,
            .WidthEntrada = 60, .WidthSalida = 200});
    ConceptoObras = Campo(this, o,
                          {.Name = QStringLiteral("ConceptoObras"), .Left = 4, .Top = 134, .Barra = 2,
                           .TipodeBarra = Detalle, .Field = QStringLiteral("DES"), .LongitudEdit = 50,
                           .Titulo = QStringLiteral("Concepto"), .TituloEsp = 90, .EdicionWidth = 300});
    ImporteObras = Campo(this, o,
                         {.Name = QStringLiteral("ImporteObras"), .Left = 420, .Top = 134, .Barra = 2,
                          .TipodeBarra = Detalle, .Field = QStringLiteral("IMP"), .Tipo = Importe,
                          .Obligatorio = true, .Titulo = QStringLiteral("Importe"), .TituloEsp = 60,
                          .UltimoDetalle = true});
    gridObras = new TTabla(this, o, {.Name = QStringLiteral("Tabla2"), .Top = 164, .Width = 840, .Lineas = 5});
    gridObras->setColumns({{QStringLiteral("NOM_23003_SOC"), QStringLiteral("Sociedad"), 160, Qt::AlignLeft},
                           {QStringLiteral("NOM_23001_SOC_OBR"), QStringLiteral("Obra"), 180, Qt::AlignLeft},
                           {QStringLiteral("CAP"), QStringLiteral("Capítulo"), 80, Qt::AlignRight},
                           {QStringLiteral("SUBCAP"), QStringLiteral("Subcapítulo"), 80, Qt::AlignRight},
                           {QStringLiteral("TABLA"), QStringLiteral("Reparto"), 80, Qt::AlignRight},
                           {QStringLiteral("IMP"), QStringLiteral("Importe"), 100, Qt::AlignRight}});
    TotalFacturaObras = total(o, "TotalFacturaObras", nullptr, QStringLiteral("Importe factura"), 4);
    TotalObras = total(o, "TotalObras", "TOTOBR", QStringLiteral("Total obras"), 30);
  }

  // Due dates (file 27, Barra4).
  QWidget* v = p.at(IndicePaginaVencimientos);
  const auto kv = claves(v, 4, QStringLiteral("Vencimiento"), "DOC", "NUM");
  // Kept in a member, unlike the keys of the other pages, which live only in the settings of their
  // bars.
  ClavesVencimiento = kv;
  Dias = Campo(this, v,
               {.Name = QStringLiteral("Dias"), .Left = 4, .Top = 4, .Barra = 4, .TipodeBarra = Detalle,
                .Field = QStringLiteral("DIAPLA"), .Tipo = Entero, .LongitudEdit = 3, .Titulo = QStringLiteral("Días"),
                .TituloEsp = 60, .EdicionWidth = 40});
  FechaVencimiento = Campo(this, v,
                           {.Name = QStringLiteral("FechaVencimiento"), .Left = 4, .Top = 30, .Barra = 4,
                            .TipodeBarra = Detalle, .Field = QStringLiteral("VEN"), .Tipo = ::Fecha,
                            .Obligatorio = true, .Titulo = QStringLiteral("Fecha vencimiento"), .TituloEsp = 110,
                            .EdicionWidth = 80});
  ImporteVencimiento = Campo(this, v,
                             {.Name = QStringLiteral("ImporteVencimiento"), .Left = 210, .Top = 4, .Barra = 4,
                              .TipodeBarra = Detalle, .Field = QStringLiteral("IMP"), .Tipo = Importe,
                              .Titulo = QStringLiteral("Importe"), .TituloEsp = 60, .UltimoDetalle = true});
  // The marks of the line and the entry that posted it.
  Validado = Campo(this, v,
                   {.Name = QStringLiteral("Validado"), .Left = 210, .Top = 30, .Barra = 4, .TipodeBarra = Detalle,
                    .TipoEntrada = TeCheck, .Field = QStringLiteral("VAL"), .Titulo = QStringLiteral("Validado"),
                    .TituloEsp = 60});
  FechaValidacion = Campo(this, v,
                          {.Name = QStringLiteral("FechaValidacion"), .Left = 300, .Top = 30, .Barra = 4,
                           .TipodeBarra = Detalle, .Field = QStringLiteral("FECVAL"), .Tipo = ::Fecha,
                           .Titulo = QStringLiteral("Fecha validación"), .TituloEsp = 100, .EdicionWidth = 80});
  Contabilizar = Campo(this, v,
                       {.Name = QStringLiteral("Contabilizar"), .Left = 4, .Top = 56, .Barra = 4,
                        .TipodeBarra = Detalle, .TipoEntrada = TeCheck, .Field = QStringLiteral("CONTA"),
                        .Titulo = QStringLiteral("Contabilizado"), .TituloEsp = 90});
  // The period, series and number of the entry that posted the due date. They are disabled: the
  // user sees where the line was posted but cannot type over it.
  auto conta = [this, v](const char* nombre, const char* columna, TEntradaTipo tipo, int left, const char* titulo,
                         int esp, int ancho) {
    return Campo(this, v,
                 {.Name = QString::fromLatin1(nombre), .Left = left, .Top = 56, .Barra = 4, .TipodeBarra = Detalle,
                  .Field = QString::fromLatin1(columna), .Tipo = tipo, .LongitudEdit = 5,
                  .Titulo = QString::fromUtf8(titulo), .TituloEsp = esp, .EdicionWidth = ancho, .Enabled = false});
  };
  EjercicioConta = conta("EjercicioConta", "EJECON", Texto, 120, "Ejercicio", 60, 45);
  SerieConta = conta("SerieConta", "SERCON", Texto, 230, "Serie", 40, 45);
  DocumentoConta = conta("DocumentoConta", "DOCCON", Entero, 320, "Documento", 70, 45);
  if (lado.Recibida) {
    NumeroRemesa = Campo(this, v,
                         {.Name = QStringLiteral("NumeroRemesa"), .Left = 4, .Top = 82, .Barra = 4,
                          .TipodeBarra = Detalle, .Field = QStringLiteral("NREM"), .Tipo = Entero,
                          .Titulo = QStringLiteral("Nº Remesa"), .TituloEsp = 70, .EdicionWidth = 60,
                          .Enabled = false});
  }
  auto* tabla1 = new TTabla(this, v, {.Name = QStringLiteral("Tabla1"), .Top = 110, .Width = 430, .Lineas = 10});
  QList<TColumna> columnas1 = {
      {QStringLiteral("DIAPLA"), QStringLiteral("Días"), 40, Qt::AlignRight},
      {QStringLiteral("VEN"), QStringLiteral("Vencimiento"), 80, Qt::AlignLeft},
      {QStringLiteral("IMP"), QStringLiteral("Importe"), 90, Qt::AlignRight},
      {QStringLiteral("VAL"), QStringLiteral("Validado"), 30, Qt::AlignCenter},
      {QStringLiteral("FECVAL"), QStringLiteral("Fecha valid."), 80, Qt::AlignLeft},
      {QStringLiteral("CONTA"), lado.Recibida ? QStringLiteral("Contab.") : QStringLiteral("Contabilizado"), 30,
       Qt::AlignCenter},
      {QStringLiteral("EJECON"), QStringLiteral("Ejercicio"), 50, Qt::AlignLeft},
      {QStringLiteral("SERCON"), QStringLiteral("Serie"), 50, Qt::AlignLeft},
      {QStringLiteral("DOCCON"), QStringLiteral("Documento"), 60, Qt::AlignRight}};
  if (lado.Recibida) columnas1.append({QStringLiteral("NREM"), QStringLiteral("Nº Remesa"), 60, Qt::AlignRight});
  tabla1->setColumns(columnas1);
  // This field and Tipo stand on the due dates' page but belong to Barra1: there is one of each
  // per invoice, saved in its record, while the fields at the left are saved once per due date by
  // Barra4.
  CuentaVencimientos = new TEntradaConsulta(
      this, v,
      {.Name = QStringLiteral("CuentaVencimientos"), .Left = 440, .Top = 56, .Barra = 1,
       .Field = QStringLiteral("CTAVEN"), .FicheroSalida = 5, .CampoEntrada1 = QStringLiteral("COD"),
       .CampoSalida1 = QStringLiteral("NOM"), .SQLGrid = TCadenaFiltro("TIP=4 AND (NOACT<>'*' OR NOACT IS NULL)"),
       .CampoSubcuenta = true, .LongitudEdit = 12, .Titulo = lado.TituloSubcuentaPago, .TituloEsp = 100,
       .WidthEntrada = 100, .WidthSalida = 180});
  Tipo = new TEntradaConsulta(this, v,
                              {.Name = QStringLiteral("Tipo"), .Left = 440, .Top = 82, .Barra = 1,
                               .Field = QStringLiteral("TIPVEN"), .FicheroSalida = 28,
                               .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                               .Mayusculas = true, .LongitudEdit = 3, .Titulo = QStringLiteral("Tipo de Vencimiento"),
                               .TituloEsp = 130, .WidthEntrada = 40, .WidthSalida = 180});
  // Shown for information and never saved. Barra1DespuesdeLeer takes the text from the FORPAG
  // column of the party's subaccount.
  FormadePago = Campo(this, v,
                      {.Name = QStringLiteral("FormadePago"), .Left = 440, .Top = 108, .LongitudEdit = 40,
                       .Titulo = lado.TituloFormaPago, .TituloPos = TTituloPos::Arriba, .EdicionWidth = 300,
                       .NoGrabar = true, .Enabled = false});
  TotalFacturaVencimientos = total(v, "TotalFacturaVencimientos", nullptr, QStringLiteral("Total factura"), 4);
  TotalVencimientos = total(v, "TotalVencimientos", "TOTVEN", QStringLiteral("Total vencimientos"), 30);

  // The other data of the invoice: kept here, edited in the other-data
  // window.
  GroupBox5 = new QWidget(v);
  GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
  GroupBox5->setGeometry(0, 0, 10, 10);
  GroupBox5->hide();
  // No position or caption is given because the group that holds these fields is hidden. They
  // still belong to Barra1 and have a column, so they are part of the invoice's record like the
  // visible ones.
  auto otro = [this](const char* nombre, const char* columna, TEntradaTipo tipo, TTipoEntrada entrada = TeEdit,
                     int longitud = 10) {
    return Campo(this, GroupBox5,
                 {.Name = QString::fromLatin1(nombre), .Barra = 1, .TipoEntrada = entrada,
                  .Field = QString::fromLatin1(columna), .Tipo = tipo, .LongitudEdit = longitud});
  };
  CriterioCaja = otro("CriterioCaja", "SUB2", Texto, TeCheck);
  NoIncluir340 = otro("NoIncluir340", "CTACLI", Texto, TeCheck);
  Intracomunitarias340 = otro("Intracomunitarias340", "INT340", Texto, TeCheck);
  OtrasFacturas340 = otro("OtrasFacturas340", "OTR340", Texto, TeEdit, 40);
  Plazo340 = otro("Plazo340", "PLA340", Entero, TeEdit, 4);
  Descripcion340 = otro("Descripcion340", "DES340", Texto, TeEdit, 40);
  Factura340 = otro("Factura340", "FAC340", Entero, TeEdit, 5);
  Primera340 = otro("Primera340", "PRI340", Texto, TeEdit, 30);
  Ultima340 = otro("Ultima340", "ULT340", Texto, TeEdit, 30);
  Clave340 = Campo(this, GroupBox5,
                   {.Name = QStringLiteral("Clave340"), .Barra = 1, .TipoEntrada = TeOpciones,
                    .Field = QStringLiteral("CLAVE"), .Tipo = Entero, .TabladeOpciones = 43});
  NoIncluir347 = otro("NoIncluir347", "NO347", Texto, TeCheck);
  // Each side has fields the other lacks. Code that serves both has to check the side, or the
  // pointer, before touching any of them.
  if (lado.Recibida) {
    BienInversion340 = otro("BienInversion340", "INV340", Texto, TeCheck);
    Prorrata340 = otro("Prorrata340", "PRO340", Numero);
    Identificacion340 = otro("Identificacion340", "IDE340", Texto, TeEdit, 40);
    Bien340 = otro("Bien340", "BIE340", Texto, TeEdit, 40);
    Fecha340 = otro("Fecha340", "FEC340", ::Fecha);
    Aduana340 = otro("Aduana340", "SUB3", Texto, TeEdit, 12);
    Dua340 = otro("Dua340", "CONTES", Texto, TeEdit, 40);
  } else {
    Inmuebles347 = otro("Inmuebles347", "TRAINM", Texto, TeCheck);
  }

  // The documents of the invoice, a list in memory.
  QWidget* d = p.at(IndicePaginaDocumentos);
  Etiqueta(d, "EtiquetaGestionDocumentos", QStringLiteral("Gestión de documentos"), 4, 0);
  CodigoDocumento = Campo(this, d,
                          {.Name = QStringLiteral("CodigoDocumento"), .Left = 4, .Top = 18, .Barra = 7,
                           .Field = QStringLiteral("COD"), .Tipo = Entero, .LongitudEdit = 5,
                           .Titulo = QStringLiteral("Número"), .TituloEsp = 60, .EdicionWidth = 60});
  NombreDocumento = Campo(this, d,
                          {.Name = QStringLiteral("NombreDocumento"), .Left = 150, .Top = 18, .Barra = 7,
                           .Field = QStringLiteral("NOM"), .LongitudEdit = 100,
                           .Titulo = QStringLiteral("Nombre del fichero"), .TituloEsp = 110, .EdicionWidth = 400,
                           .Enabled = false});
  BotonAsignar = Boton(d, "BotonAsignar", QStringLiteral("Asignar"), QRect(4, 44, 100, 22));
  BotonDocumento = Boton(d, "BotonDocumento", QStringLiteral("Ver"), QRect(110, 44, 100, 22));
  // Below the list's bar, which stands beside "Ver".
  TablaDocumentos = new TTabla(this, d, {.Name = QStringLiteral("TablaDocumentos"), .Top = 80, .Width = 760, .Lineas = 7});
  TablaDocumentos->setColumns({{QStringLiteral("COD"), QStringLiteral("Número"), 60, Qt::AlignRight},
                               {QStringLiteral("NOM"), QStringLiteral("Nombre del fichero"), 600, Qt::AlignLeft},
                               {QStringLiteral("BOR"), QStringLiteral("Borrado"), 60, Qt::AlignCenter}});

  // The bars of the pages, applied once Barra1 is.
  auto detalle = [this](TBarra* b, const QString& nombre, int fichero, TiposdeBarra tipo, TTabla* grid,
                        const std::array<TEntrada*, 4>& k, TControlDatos* foco) {
    // The settings are stored as a function and run later by AplicarBarras. Everything is captured
    // by value because the name, the key array and the other arguments are parameters of this
    // lambda and no longer exist when the function runs.
    BarrasDetalle.push_back([=, this] {
      b->Aplicar({.Name = nombre,
                .Fichero = fichero,
                .Botones = BotonesLineas(),
                .TipoBarra = tipo,
                .BarraRelacionada1 = Barra1,
                .Grid = grid,
                .CampoClavePrimera = k[0],
                .CampoClaveSegunda = k[1],
                .CampoClaveTercera = k[2],
                .CampoClaveCuarta = k[3],
                .CampoFoco = foco,
                .Ultimo = true,
                .CambiarPosicion = true,
                .Construir = true});
    });
  };
  // The kinds Detalle1 to Detalle4 follow the order in which Barra1 names its related bars:
  // Barra3, Barra4, Barra2 and, on the received side, Barra6. A change in one of the two places
  // has to be made in the other.
  detalle(Barra3, QStringLiteral("Barra3"), 25, Detalle1, gridAnalitica, ka, GrupoAnalitica);
  detalle(Barra4, QStringLiteral("Barra4"), 27, Detalle2, tabla1, kv, Dias);
  // Barra2 changes its meaning with the side: works on the received one, justification on the
  // issued one. Code that wants the justification rows should go through BarraJustificacion, which
  // points at the right bar in both cases.
  if (lado.Recibida) {
    detalle(Barra2, QStringLiteral("Barra2"), 78, Detalle3, gridObras, ko, Sociedad);
    detalle(Barra6, QStringLiteral("Barra6"), 80, Detalle4, gridJustificacion, kj, Organismo);
  } else {
    detalle(Barra2, QStringLiteral("Barra2"), 80, Detalle3, gridJustificacion, kj, Organismo);
  }
}

void TPantallaFacturas::CrearPestanas() {
  // The captions are read back from the notebook, so the painted tabs have the same order and
  // count as its pages. This requires CrearPaginas to have run. A click on a tab goes through
  // ClickenPestana to Barra1Cuaderno, the same way the bar changes page.
  QStringList titulos;
  for (int i = 0; i < Cuaderno->count(); ++i) titulos << Cuaderno->tabText(i);
  CrearPestanasPintadas(
      TableroPestanas, titulos, true, [this](int n) { ClickenPestana(n); }, PestanasON, PestanasOFF);
}

void TPantallaFacturas::AplicarBarras() {
  // Barra1 is given the other bars as related ones, so those have to be constructed already,
  // although their own settings are applied after it. The page and header fields named here must
  // exist too, which is why FormCreate calls this after CrearPaginas.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 6,
                   .Botones = BotonesFactura(),
                   .BarraRelacionada1 = Barra3,
                   .BarraRelacionada2 = Barra4,
                   .BarraRelacionada3 = Barra2,
                   .BarraRelacionada4 = lado.Recibida ? Barra6 : nullptr,
                   .CampoClavePrimera = Ejercicio,
                   .CampoClaveSegunda = Serie,
                   .CampoClaveTercera = Documento,
                   .CampoFoco = Fecha,
                   .Ultimo = true,
                   .Cuaderno = Cuaderno,
                   .Pagina = Cuaderno->widget(0),
                   .PanelPrincipal = PanelCabecera,
                   .Construir = true});
  // Applies the detail bars in the order in which they were prepared. The list is then emptied, so
  // the settings are used once and the captured copies are freed.
  for (const auto& aplicar : BarrasDetalle) aplicar();
  BarrasDetalle.clear();
}

void TPantallaFacturas::FormCreate() {
  // 1: the line counts.
  NumRelacionSubcuentas = 0;
  NumRelacionPagos = 0;
  // The height for the plainest invoice: no surcharge, no analytic strip and no further
  // counterpart or payment lines. AjustarAlturaVentana replaces it once those are known.
  resize(kAnchoSinPanel, AlturaVentanaFactura(false, false, 0, 0));
  const TPanelesDocumento paneles = MontarPanelesDocumento(this, QStringLiteral("PanelPrincipal"));
  PanelPrincipal = paneles.Registro;
  PanelFactura = paneles.Documento;
  paneles.Raiz->setSpacing(0);
  // The height is the screen's own (AjustarAlturaVentana), not its
  // contents' minimum.
  paneles.Raiz->setSizeConstraint(QLayout::SetNoConstraint);
  QVBoxLayout* columna = paneles.Columna;
  columna->setSpacing(2);

  Barra1 = new TBarra(this, PanelPrincipal, {.Name = QStringLiteral("Barra1")});
  columna->addWidget(Barra1);
  TableroCriterioCaja = new QLabel(QStringLiteral("Criterio de caja"), Barra1);
  TableroCriterioCaja->setObjectName(QStringLiteral("TableroCriterioCaja"));
  TableroCriterioCaja->move(480, 4);
  TableroCriterioCaja->hide();
  PanelBarraCopiar = Boton(Barra1, "PanelBarraCopiar", QStringLiteral("Copiar"), QRect(600, 4, 80, 22));
  // Shares its place with the copy button. Barra1DespuesdeLeer shows "Copiar" for a new invoice
  // and "Documento" for an existing one, so they never overlap.
  PanelBarraDocumento = Boton(Barra1, "PanelBarraDocumento", QStringLiteral("Documento"), QRect(600, 4, 80, 22));
  PanelBarraCliente = Boton(Barra1, "PanelBarraCliente", lado.TituloFichaCliente, QRect(690, 4, 100, 22));

  PanelDatos = new QWidget(PanelPrincipal);
  PanelDatos->setObjectName(QStringLiteral("PanelDatos"));
  columna->addWidget(PanelDatos, 1);
  auto* datos = new QVBoxLayout(PanelDatos);
  datos->setContentsMargins(0, 0, 0, 0);
  datos->setSpacing(0);
  PanelCabecera = new QWidget(PanelDatos);
  PanelCabecera->setObjectName(QStringLiteral("PanelCabecera"));
  PanelCabecera->setFixedHeight(162);
  // The width the header needs: 866 - 6 = 860, which is exactly where its last buttons end, at 784
  // + 76. A field placed further to the right would need a larger kAnchoSinPanel.
  PanelCabecera->setMinimumWidth(kAnchoSinPanel - 6);
  datos->addWidget(PanelCabecera);
  CrearCabecera();

  // The bars of the detail files and of the documents, with no place of
  // their own on the form.
  Barra2 = new TBarra(this, PanelPrincipal, {.Name = QStringLiteral("Barra2")});
  Barra3 = new TBarra(this, PanelPrincipal, {.Name = QStringLiteral("Barra3")});
  Barra4 = new TBarra(this, PanelPrincipal, {.Name = QStringLiteral("Barra4")});
  for (TBarra* b : {Barra2, Barra3, Barra4}) b->hide();
  // Only the received side has a Barra6 for detail rows. On the issued side the same member is
  // given to the bar of the document viewer further down, so Barra6 must never be used without
  // knowing the side.
  if (lado.Recibida) {
    Barra6 = new TBarra(this, PanelPrincipal, {.Name = QStringLiteral("Barra6")});
    Barra6->hide();
    BarraJustificacion = Barra6;
  } else {
    BarraJustificacion = Barra2;
  }
  Barra7 = new TBarra(this, PanelPrincipal, {.Name = QStringLiteral("Barra7")});
  Barra7->hide();

  Cuaderno = new QTabWidget(PanelDatos);
  Cuaderno->setObjectName(QStringLiteral("Cuaderno"));
  Cuaderno->tabBar()->hide();
  // The tab strip is drawn apart: the hidden tab bar is no stop and no
  // stand-in for the pages' fields, so that Tab goes on from the header
  // into the page.
  Cuaderno->setFocusProxy(nullptr);
  Cuaderno->setFocusPolicy(Qt::NoFocus);
  QFont negrita = Cuaderno->font();
  negrita.setBold(true);
  Cuaderno->setFont(negrita);
  datos->addWidget(Cuaderno, 1);
  CrearPaginas();
  // Has to follow CrearPaginas, which creates the key fields and grids and leaves the settings of
  // the detail bars ready to be applied.
  AplicarBarras();
  // The bar keeps its own height across the screen.
  Barra1->setFixedHeight(Barra1->height());
  TableroPestanas = new QWidget(PanelPrincipal);
  TableroPestanas->setObjectName(lado.Tablero);
  TableroPestanas->setFixedHeight(24);
  columna->addWidget(TableroPestanas);
  CrearPestanas();

  // 2: without the common database the tax id is typed freely.
  // 3 and 4: the document panel beside the invoice.
  TAplicacion* app = ObtenerAplicacion();
  const TParametrosActual& par = ParametrosActual();
  bool panel = false;
  // Two switches must be on: digitisation as a whole and that of this side. ActivarPanelDocumento
  // and Barra1DespuesdeLeer repeat the same test together with ParametrosGD.
  if (par.Digitalizacion && (lado.Recibida ? par.RecibidasDig : par.EmitidasDig)) {
    // Set before the width is checked. On a narrow screen the panel stays hidden, but the
    // invoice's document is still looked for and renamed. Without an application object the width
    // counts as 0, which is narrow as well.
    ParametrosGD = true;
    if ((app ? app->AnchuraPantalla : 0) >= kAnchoMinimoPanel) {
      panel = true;
      Alto = height() - 56;
      // Keeps the proportion of an upright sheet whose height is 1.4142 times its width: a height
      // of 600 gives a width of about 424.
      Ancho = RedondearArriba(Alto / 1.4142);
    } else {
      MensajeAviso(QStringLiteral("No se puede mostrar la factura"), QStringLiteral("resolución minima de anchura 1280"));
    }
  }
  // The viewer's bar takes the first free number of each side: Barra8 where Barra6 already holds
  // the justification rows, Barra6 otherwise. BarraVisor points at it in both cases, and the
  // shared code uses that member.
  BarraVisor = new TBarra(this, PanelFactura, {.Name = lado.Recibida ? QStringLiteral("Barra8") : QStringLiteral("Barra6")});
  if (lado.Recibida)
    Barra8 = BarraVisor;
  else
    Barra6 = BarraVisor;
  Visor = MontarPanelDocumento(PanelFactura, BarraVisor, QStringLiteral("Insertar Nuevo Registro"));
  // A size was worked out above only if the panel is going to be shown; otherwise the viewer keeps
  // its own.
  if (Alto > 0) Visor->EstablecerTamano(Alto, Ancho);
  VaciarVisorDocumento(Visor, BarraVisor);
  PanelFactura->setVisible(panel);
  // Brings the window back to the width of the invoice alone, keeping the height it has. With the
  // panel shown the width is left as it is.
  if (!panel) resize(kAnchoSinPanel, height());

  // 5.
  FicheroSubcuentas = 415;
  RecargoEquivalencia = false;
  PagoDirecto = false;
  REAGP = false;
  SubPagoDirecto.clear();
  DataSetAbierto = false;

  // 9: the documents list in memory.
  FicheroDocumentos = CrearListaDocumentos(lado.Documentos);
  // The list is tied to the grid through this source, whose parent is the screen. The list itself
  // is released apart, in OnClose or in the destructor.
  auto* fuente = new TDataSource(this);
  fuente->setDataSet(FicheroDocumentos);
  TablaDocumentos->setDataSource(fuente);

  // 10.
  PanelBarraCopiar->hide();
  PanelBarraDocumento->hide();
  PrimerPaso = false;
  // One mark per side tells the rest of the program that this screen exists. It is raised here and
  // lowered in FormDestroy, which the destructor calls, so the two stay paired however the window
  // is closed.
  if (lado.Recibida)
    DatosPrincipal().AbiertoRecibidas = true;
  else
    DatosPrincipal().AbiertoExpedidas = true;
  if (!lado.Recibida) AjustarAlturaVentana();

  // Connected only now because the handlers use the pages, the viewer and the documents list,
  // which have to exist by the time one of them runs. Applying the bars earlier could not reach
  // them.
  Barra1->OnAntesdeLeer = [this](QObject*, bool& NoLeer) { Barra1AntesdeLeer(NoLeer); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnNuevo = [this](QObject*) { Barra1Nuevo(); };
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra1->OnCuaderno = [this](QObject*, int Pagina) { Barra1Cuaderno(Pagina); };
  Ejercicio->OnSalidaconCambio = [this](QObject*) { EjercicioSalidaconCambio(); };
  Serie->OnExit = [this](QObject*) { SerieExit(); };
  Serie->OnSalidaconCambio = [this](QObject*) { SerieSalidaconCambio(); };
  Fecha->OnExit = [this](QObject*) { FechaExit(); };
  Fecha->OnSalidaconCambio = [this](QObject*) { FechaSalidaconCambio(); };
  ConectarManejadores();
  ConectarGrabacion();
  ConectarDocumentos();
  OnShow = MostrarVentana;
  OnClose = [this](QObject* Sender, TCloseAction& Action) {
    ConfirmarCierreVentana(Sender, Action);
    // Confirmation comes first and may change Action. Unless the window is really going to be
    // freed nothing is released, because the user stays on the screen and needs the list.
    if (Action != caFree) return;
    if (TAplicacion* a = ObtenerAplicacion(); a && NumFicheroDocumentos) {
      a->CerrarFicheroClientDataSet(FicheroDocumentos, NumFicheroDocumentos);
      // Pointer and number are cleared together so that the destructor, which runs later, does not
      // release the list a second time.
      FicheroDocumentos = nullptr;
      NumFicheroDocumentos = 0;
    }
  };
  Loaded();
  OrdenarTabulacion();
  // The filter is put on the inner edit control, not on the field around it, because that is the
  // widget that holds the focus and receives the keys.
  Total->Edicion->installEventFilter(this);
  SubcuentaDetalle->Edicion->installEventFilter(this);
  // Page Up and Page Down turn the notebook's page and nothing else, with
  // Ctrl too: the field they were pressed in (an option list would take
  // them as a choice) keeps its value.
  const TKeyEvent teclasBarra = OnKeyDown;
  OnKeyDown = [teclasBarra](QObject* Sender, quint16& Key, TShiftState Shift) {
    // The key is examined before the earlier handler is called, because that one receives it by
    // reference and may change it. The bar turns the page first; then the key is set to 0 so that
    // the field does not act on it.
    const bool pagina = Key == VK::Prior || Key == VK::Next;
    if (teclasBarra) teclasBarra(Sender, Key, Shift);
    if (pagina) Key = 0;
  };
}

// CuentaVencimientos and Tipo are created after the fields of the due date, so Qt's default order
// would visit them last. Chaining Dias and the rest after Tipo gives subaccount, kind, days, date,
// amount and then the marks.
void TPantallaFacturas::OrdenarTabulacion() {
  // Each field moves whole after the one before, its inner control with
  // it. Qt moves a field only while it takes the focus itself, and passes
  // the field's policy on to its inner control: both get their own back.
  const auto orden = [](const std::initializer_list<QWidget*>& Campos) {
    QWidget* anterior = nullptr;
    for (QWidget* c : Campos) {
      // A field that passes its focus to an inner control is represented by that control; a plain
      // one stands for itself.
      QWidget* parada = c->focusProxy() ? c->focusProxy() : c;
      if (anterior) {
        // Both policies are read before the change, since setting the field's policy also alters
        // its inner control, and both are put back after the move. Without this the field itself
        // could become an extra stop for Tab.
        const Qt::FocusPolicy propia = c->focusPolicy();
        const Qt::FocusPolicy interior = parada->focusPolicy();
        c->setFocusPolicy(Qt::TabFocus);
        QWidget::setTabOrder(anterior, c);
        c->setFocusPolicy(propia);
        parada->setFocusPolicy(interior);
      }
      // The next field is chained to the inner control, the real stop of this one, so that the
      // pair stays together. The first field of the list is not moved; it only serves as the
      // starting point.
      anterior = parada;
    }
  };
  // The due dates' page starts on the subaccount and the kind of due date,
  // then the due date's own fields.
  orden({Tipo, Dias, FechaVencimiento, ImporteVencimiento, Validado, FechaValidacion, Contabilizar});
}

void TPantallaFacturas::FormDestroy() {
  if (lado.Recibida)
    DatosPrincipal().AbiertoRecibidas = false;
  else
    DatosPrincipal().AbiertoExpedidas = false;
}

// ---- Layout routines ----

void TPantallaFacturas::DisponerBloqueIVA() {
  // The surcharge fields are hidden first in every case, because without a surcharge the second
  // and fourth VAT rates are placed exactly where they stood. They come back only in the branch
  // that needs them.
  for (std::size_t i = 0; i < 4; ++i)
    for (TEntrada* e : {BaseRecargo[i], PorcentajeRecargo[i], CuotaRecargo[i]}) e->setVisible(false);
  TableroBases->setFixedHeight(AlturaTableroBases(RecargoEquivalencia));
  auto fila = [this](std::size_t i, int top, int base, int porcentaje, int cuota) {
    BaseIVA[i]->move(base, top);
    PorcentajeIVA[i]->move(porcentaje, top);
    CuotaIVA[i]->move(cuota, top);
  };
  if (RecargoEquivalencia) {
    // With a surcharge each VAT rate has a line of its own, 22 pixels below the one before, and
    // the surcharge goes on its right.
    fila(0, 32, 8, 90, 132);
    fila(1, 54, 8, 90, 132);
    fila(2, 76, 8, 90, 132);
    fila(3, 98, 8, 90, 132);
    for (std::size_t i = 0; i < 4; ++i) {
      // Repeats the line positions used above for the VAT fields: i = 0 gives 32 and i = 3 gives
      // 32 + 66 = 98. A change in one place needs the same change in the other, or the two halves
      // of a row no longer line up.
      const int top = 32 + 22 * static_cast<int>(i);
      BaseRecargo[i]->move(215, top);
      PorcentajeRecargo[i]->move(297, top);
      CuotaRecargo[i]->move(339, top);
      for (TEntrada* e : {BaseRecargo[i], PorcentajeRecargo[i], CuotaRecargo[i]}) e->setVisible(true);
    }
  } else {
    // Without a surcharge the four rates fit in two lines: the first and second share the line at
    // 32, the third and fourth the one at 54. The right-hand pair takes the columns left free by
    // the surcharge.
    fila(0, 32, 8, 90, 132);
    fila(1, 32, 215, 297, 339);
    fila(2, 54, 8, 90, 132);
    fila(3, 54, 215, 297, 339);
  }
  EtiquetaRecargo->setVisible(RecargoEquivalencia);
  EtiquetaIVACorta->setVisible(RecargoEquivalencia);
  EtiquetaIVALarga->setVisible(!RecargoEquivalencia);
  BotonOtrosDatosSI->setVisible(TieneOtrosDatos);
  BotonOtrosDatosNO->setVisible(!TieneOtrosDatos);
  // Comes last because the height of the window depends on RecargoEquivalencia. Whoever changes
  // that flag has to call DisponerBloqueIVA for the fields and the window to follow.
  AjustarAlturaVentana();
}

void TPantallaFacturas::AjustarAlturaVentana() {
  // isVisibleTo asks whether the strip would show once the screen does. isVisible would answer
  // false while the window has not been shown yet, and the analytic strip would be left out of the
  // height.
  const int alto = AlturaVentanaFactura(RecargoEquivalencia, TableroAnalitica->isVisibleTo(this),
                                        NumRelacionSubcuentas, NumRelacionPagos);
  // Each further line adds 25 pixels to the 63 of the strip with a single line: two more
  // counterparts give 25 * 2 + 63 = 113. The payments below follow the same rule.
  TableroSubcuentas->setFixedHeight(25 * NumRelacionSubcuentas + 63);
  TableroPagos->setFixedHeight(25 * NumRelacionPagos + 63);
  resize(width(), alto);
  // Inside a multi-document area the frame around the screen does not follow a resize of its
  // contents, so it is told to fit them. As a window of its own the screen has no such parent and
  // this is skipped.
  if (QWidget* sub = parentWidget(); sub && sub->inherits("QMdiSubWindow")) sub->adjustSize();
}

void TPantallaFacturas::DisponerCabecera() {
  // The places of the description, the voucher and the invoice type depend on which optional
  // fields are showing. This has to be called again after Prorrata changes its visibility, as
  // CargarPeriodoContable and Barra1DespuesdeLeer do. Only the horizontal positions and the width
  // change.
  const bool prorrata = Prorrata && Prorrata->isVisibleTo(this);
  const TDisposicionCabecera d = DisposicionCabecera(prorrata, Justificante->isVisibleTo(this));
  Concepto->setEdicionWidth(d.AnchoConcepto);
  Justificante->move(d.LeftJustificante, Justificante->y());
  ClasificacionFactura->move(d.LeftClasificacion, ClasificacionFactura->y());
}

// ---- Pages ----

bool TPantallaFacturas::PaginaDisponible(int Pagina) const {
  // The bounds are tested before the list is read, so the -1 of a missing works page and any index
  // past the end simply answer false.
  return Pagina >= 0 && Pagina < Paginas.size() && Paginas.at(Pagina);
}

void TPantallaFacturas::PintarPestanas() {
  for (int i = 0; i < PestanasON.size(); ++i) {
    PestanasON.at(i)->hide();
    PestanasOFF.at(i)->hide();
  }
  // Each shown tab placed after the one before, in page order.
  int izquierda = 2;
  // Each page has two labels, one for the current state and one for the other, and at most one of
  // them is shown. The next tab starts 2 pixels after the end of this one, so a page that is not
  // available leaves no gap: with pages 0 and 2 only, the second tab stands right beside the
  // first.
  for (int i = 0; i < PestanasON.size(); ++i) {
    if (!PaginaDisponible(i)) continue;
    QLabel* l = Cuaderno->currentIndex() == i ? PestanasON.at(i) : PestanasOFF.at(i);
    l->move(izquierda, 1);
    l->show();
    izquierda += l->width() + 2;
  }
}

void TPantallaFacturas::ClickenPestana(int Pagina) { Barra1Cuaderno(Pagina); }

void TPantallaFacturas::Barra1Cuaderno(int Pagina) {
  // PaginaCuaderno receives the page asked for, the one shown before and the list of available
  // pages, and its answer is the page that opens. The rest of the method must use p and not
  // Pagina, as they may differ.
  const int p = PaginaCuaderno(Pagina, PaginaAnterior, Paginas);
  {
    // Keeps the notebook from announcing the change, so nothing that listens to it reacts to a
    // page this method is already handling. The block ends before the focus is moved, so the
    // signals are back by then.
    const QSignalBlocker silencio(Cuaderno);
    Cuaderno->setCurrentIndex(p);
  }
  PaginaAnterior = p;
  // Each page puts the focus on its first field of interest, except the data page, which only
  // enables the header again, and the documents page, which loads its list. PintarPestanas goes
  // last because it reads the current index.
  if (p == 0) {
    PanelCabecera->setEnabled(true);
  } else if (p == 1) {
    GrupoAnalitica->Foco();
  } else if (p == 2) {
    Organismo->Foco();
  } else if (p == IndicePaginaObras) {
    Sociedad->Foco();
  } else if (p == IndicePaginaVencimientos) {
    CuentaVencimientos->Foco();
  } else if (p == IndicePaginaDocumentos) {
    // The documents list is filled with the invoice documents.
    CargarDocumentos();
  }
  PintarPestanas();
}

// ---- Activation ----

bool TPantallaFacturas::event(QEvent* Evento) {
  // Every later activation re-establishes the period and reads a handed
  // over invoice.
  if (Evento->type() == QEvent::WindowActivate && PrimerPaso && isVisible()) FormActivate();
  return TFormulario::event(Evento);
}

// The first activation arrives here. The activation events handled above are ignored until
// PrimerPaso is set, which FormActivate does itself, so its first-time part is not started twice.
void TPantallaFacturas::PrimeraVez() { FormActivate(); }

void TPantallaFacturas::MonedaPeriodo() {
  if (TAplicacion* app = ObtenerAplicacion()) app->Moneda = MonedaDePeriodo(PeriodoActual().Moneda);
  // Code 1 is pesetas and any other value is taken as euros.
  const TMonedaEntrada m = PeriodoActual().Moneda == 1 ? MEPesetas : MEEuros;
  // Walks every component of the form, whatever page it is on, and changes only the amount fields;
  // rates, numbers and texts have no currency. A change of period therefore reaches the detail
  // rows too.
  for (TComponente* c : Components())
    if (auto* e = dynamic_cast<TEntrada*>(c); e && e->Tipo() == Importe) e->Moneda = m;
}

void TPantallaFacturas::FormActivate() {
  // Loading a period or reading an invoice runs handlers and may show messages, during which the
  // window can be closed and destroyed. The QPointer turns null in that case, and it is checked
  // after each such call before any member is used.
  QPointer<TPantallaFacturas> yo(this);
  // 1: the screen's period current again, the currency with it.
  const QString periodo = Ejercicio->Text().trimmed();
  // The current period is shared by the whole program and another screen may have changed it.
  // Before the first activation the field is empty, so there is nothing to restore.
  if (!periodo.isEmpty() && LeerPeriodo(periodo)) MonedaPeriodo();
  // 2: the first activation.
  if (!PrimerPaso) {
    const TParametrosActual& par = ParametrosActual();
    TipodeFactura = lado.TipodeFactura;
    Justificante->setVisible(par.Justificante);
    if (par.Justificante) Concepto->setEdicionWidth(344);
    Tercero->setVisible(true);
    Doble->setVisible(par.AccesoaB);
    TableroCriterioCaja->hide();
    Paginas[1] = par.Analitica;
    Paginas[2] = true;
    Paginas[IndicePaginaVencimientos] = par.Vencimientos;
    // A test for greater than zero is enough, as page 0 is always the data page and a missing
    // works page has -1.
    if (IndicePaginaObras > 0) Paginas[IndicePaginaObras] = DatosPrincipal().EnlaceObras;
    Paginas[IndicePaginaDocumentos] = true;
    // The notebook's own tabs and the list Paginas have to say the same, because the painted tabs
    // and the choice of page go by the list.
    for (int i = 0; i < Paginas.size(); ++i) Cuaderno->setTabVisible(i, Paginas.at(i));
    RecargoEquivalencia = false;
    TieneOtrosDatos = false;
    TableroAnalitica->setVisible(par.Analitica && par.AnaliticaFactura);
    VencimientoFijo1 = VencimientoFijo2 = 0;
    TablaIVAporDefecto = 0;
    IvaporDefecto = 0.0;
    CuentaGeneral.clear();
    SerieCaja.clear();
    ConceptoPartida.clear();
    ConceptoContrapartida.clear();
    TipoConceptoPartida = TipoConceptoContrapartida = 0;
    Tipo303 = 1;
    Tipo340 = 0;
    SerieporDefecto.clear();
    // An error here is shown and the screen goes on without a default series.
    // CargarPeriodoContable then leaves the focus on the series instead of going on to the date.
    try {
      SerieporDefecto = SerieporDefectoFacturas(TipodeFactura);
    } catch (const ErrorPrograma& e) {
      MensajeAviso(e.Mensaje());
    }
    // The first activation is marked done before the period is loaded:
    // its reading may activate the window again.
    PrimerPaso = true;
    Ejercicio->setText(par.PeriodoDefecto);
    CargarPeriodoContable();
    if (!yo) return;
    TipoFacturas->setVe(TipodeFactura);
    TipoIntroduccion->setVe(1);
    // Has to come after CargarPeriodoContable, which works out HayProrrata from the period.
    if (Prorrata && HayProrrata != 0) Prorrata->setText(QStringLiteral("*"));
    // These values carry the date and the party of one invoice over to the next new one. They are
    // emptied here, so the screen opens with nothing to carry.
    FechaActual = 0;
    CtaActual.clear();
    NIFActual.clear();
    NombreActual.clear();
    ConceptoActual.clear();
    if (!lado.Recibida) RutaDocumentos = par.RutaFacturasReto;
    SeriePagoAnterior.clear();
    DocPagoAnterior = 0;
    PaginaAnterior = 0;
    try {
      CargarCuentasIVA(true);
    } catch (const ErrorPrograma& e) {
      MensajeAviso(e.Mensaje());
    }
    // Needs the surcharge flag and the visibility of the analytic strip, both settled above,
    // because it ends by setting the height of the window.
    DisponerBloqueIVA();
    PanelBarraCliente->hide();
    NoInicializarDigitalizacion = false;
    ActivarPanelDocumento();
    if (!yo) return;
    PintarPestanas();
  }
  // 3: an invoice handed over by another screen.
  const TDatosPrincipal& dp = DatosPrincipal();
  // A period left in the shared data is the sign that another screen asks for an invoice. This
  // runs on every activation, not only the first, so a screen already open can be sent to another
  // invoice.
  if (!dp.EjercicioPaso.isEmpty()) {
    // dp is a reference to shared data, and loading the period runs reads and handlers that might
    // change it. Series and number are therefore copied before that call.
    const QString serie = dp.SeriePaso;
    const int numero = dp.NumeroPaso;
    Ejercicio->setText(dp.EjercicioPaso);
    CargarPeriodoContable();
    if (!yo) return;
    Serie->setText(serie);
    CargarDatosSerie();
    // The number is set once period and series are in place, since loading the period may write
    // the default series. Leaving the third key field then reads the invoice just as if the user
    // had typed it.
    Documento->setVe(numero);
    Barra1->SalidaCampoClave(3, Barra1);
  }
}

// ---- Period and series ----

void TPantallaFacturas::CambiarCamposSubcuenta(int NumeroFichero) {
  // Barra6 is passed only on the received side, where it holds detail rows with a subaccount; on
  // the issued side that member is the viewer's bar and has none.
  for (TBarra* b : {Barra1, Barra2, Barra3, Barra4, lado.Recibida ? Barra6 : nullptr})
    if (b) b->CambiarCamposSubcuenta(NumeroFichero);
}

void TPantallaFacturas::CargarPeriodoContable() {
  // If the typed period cannot be read everything stays as it was: currency, subaccounts file and
  // key are not touched.
  if (!LeerPeriodoTecleado(Ejercicio)) return;
  MonedaPeriodo();
  if (lado.Recibida) {
    const TEstadoProrrata e = EstadoProrrata(PeriodoActual().TipoCalculoProrrata, PeriodoActual().Prorrata);
    HayProrrata = e.HayProrrata;
    PorProrrata = e.PorProrrata;
    // The box follows the period, and the header is arranged again at once because the fields
    // beside it move when it appears.
    Prorrata->setVisible(HayProrrata != 0);
    DisponerCabecera();
  }
  FicheroSubcuentas = FicheroSubcuentasPeriodo(PeriodoActual().AnoInicial);
  // Done before the key fields are left: the read that follows looks the subaccounts up, and it
  // has to find them in the file that belongs to the year of this period.
  CambiarCamposSubcuenta(FicheroSubcuentas);
  QPointer<TPantallaFacturas> yo(this);
  // With a default series the bar is told to leave the second key field, which proposes a number,
  // and the user starts on the date. Without one only the period is settled and the user goes on
  // with the series.
  if (!SerieporDefecto.isEmpty()) {
    Serie->setText(SerieporDefecto);
    CargarDatosSerie();
    Barra1->SalidaCampoClave(2, Barra1);
    if (!yo) return;
    Fecha->Foco();
  } else {
    Barra1->SalidaCampoClave(1, Barra1);
    if (!yo) return;
    Serie->Foco();
  }
}

void TPantallaFacturas::CargarDatosSerie() {
  // Starts from default values, so when the read fails the members below are reset to them. The
  // defaults of the previous series never stay in force under a new one.
  TDatosSerieFactura d;
  try {
    d = LeerDatosSerie(Serie->Text(), TipodeFactura, FechaHoy());
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  VencimientoFijo1 = d.VencimientoFijo1;
  VencimientoFijo2 = d.VencimientoFijo2;
  TablaIVAporDefecto = d.TablaIVAporDefecto;
  IvaporDefecto = d.IvaporDefecto;
  CuentaGeneral = d.CuentaGeneral;
  SerieCaja = d.SerieCaja;
  TipoConceptoPartida = d.TipoConceptoPartida;
  TipoConceptoContrapartida = d.TipoConceptoContrapartida;
  ConceptoPartida = d.ConceptoPartida;
  ConceptoContrapartida = d.ConceptoContrapartida;
  Tipo303 = d.Tipo303;
  Tipo340 = d.Tipo340;
  PagoDirectoenSerie = d.PagoDirectoenSerie;
  SubcuentaPagoSerie = d.SubcuentaPagoSerie;
  Suplidos->setVisible(d.Suplidos);
  TipoConceptoCobroSerie = d.TipoConceptoCobroSerie;
  ConceptoCobroSerie = d.ConceptoCobroSerie;
}

int TPantallaFacturas::SiguienteNumeroFactura() const {
  // The :: picks the free function; without it the member of the same name would hide it. A type
  // of 0 means the hidden field has not been filled yet, and the type of the screen's side is used
  // instead.
  return ::SiguienteNumeroFactura(Ejercicio->Text(), TipoFacturas->Ve() != 0 ? TipoFacturas->Ve() : TipodeFactura);
}

void TPantallaFacturas::ProponerNumeroFactura() {
  try {
    // The same number goes to both fields: 27 is stored as the text "27" and as the integer 27. If
    // the number cannot be obtained, the message is shown and both keep what they had.
    const int numero = SiguienteNumeroFactura();
    NumeroFactura->setText(QString::number(numero));
    FacturaEntero->setVe(numero);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TPantallaFacturas::EjercicioSalidaconCambio() { CargarPeriodoContable(); }

// Remembers, on leaving the series, that a digitised document is waiting. Barra1Nuevo drops the
// document and the viewer's contents unless this mark is set.
void TPantallaFacturas::SerieExit() { SiCambioSerie = VieneDigitalizacion; }

void TPantallaFacturas::SerieSalidaconCambio() {
  SiCambioSerie = false;
  // The name of a waiting document is made from the invoice's key, so a new series means a new
  // name. The mark set here makes the read that follows keep the document instead of treating it
  // as left over from another invoice.
  if (VieneDigitalizacion) {
    NoInicializarDigitalizacion = true;
    RenombrarDocumentoFactura();
  }
  if (LocalizarRegistro(4, Serie->Text().trimmed())) {
    CargarDatosSerie();
    return;
  }
  MensajeAviso(QStringLiteral("Serie no codificada"));
  QPointer<TPantallaFacturas> yo(this);
  // An unknown series is refused here because the field itself accepts it. The bar goes back to
  // the state with only the period settled, and the focus is set last so that the user ends on the
  // series whatever that step did.
  Barra1->SalidaCampoClave(1, Barra1);
  if (yo) Serie->Foco();
}

void TPantallaFacturas::FechaExit() {
  // Once there is a date, the invoice date next to it is skipped, as FechaSalidaconCambio has
  // already copied it. Someone going back to the key fields is not pulled forward, and an empty
  // date changes nothing.
  if (!HaciaLaClave() && Fecha->Vf() != 0) Subcuenta->Foco();
}

void TPantallaFacturas::FechaSalidaconCambio() {
  const QString periodo = Ejercicio->Text().trimmed();
  // The limits compared below are those of the shared current period, so this screen's period is
  // read again first.
  if (!periodo.isEmpty()) LeerPeriodo(periodo);
  const int f = Fecha->Vf();
  // An empty date is 0. On the issued side it passes without a check, while on the received side
  // it is compared like any other and refused, because 0 falls before the first day of the period.
  const bool comprobar = lado.Recibida || f != 0;
  if (comprobar && (f < PeriodoActual().FechaInicial || f > PeriodoActual().FechaFinal)) {
    MensajeAviso(QStringLiteral("La fecha no está incluida en el periodo contable"));
    Fecha->setVf(0);
    Fecha->Foco();
    return;
  }
  // Kept for the next new invoice, which starts on the same date. The invoice date is overwritten
  // with each change of the operation date, so a different one has to be typed afterwards.
  FechaActual = f;
  FechaFactura->setVf(f);
  Subcuenta->Foco();
}

// ---- New invoice and reading ----

void TPantallaFacturas::VaciarDocumentos() {
  if (!FicheroDocumentos) return;
  // Deleting a record leaves the list on the following one, so the loop needs no Next and ends
  // when the list is empty. The pointer is null after OnClose has released the list.
  FicheroDocumentos->First();
  while (!FicheroDocumentos->Eof()) FicheroDocumentos->Delete();
}

void TPantallaFacturas::ActivarPanelDocumento() {
  const TParametrosActual& par = ParametrosActual();
  VaciarVisorDocumento(Visor, BarraVisor);
  // ParametrosGD is part of the test because the user may have declined to give a folder, and in
  // that case the panel stays off.
  if (!(par.Digitalizacion && (lado.Recibida ? par.RecibidasDig : par.EmitidasDig) && ParametrosGD)) return;
  TDatosPrincipal& dp = DatosPrincipal();
  if (dp.VieneDigitalizacion) {
    // The digitised document waits for this invoice under the name of its
    // key, in the temporary folder.
    dp.VieneDigitalizacion = false;
    VieneDigitalizacion = true;
    NoInicializarDigitalizacion = true;
    InicializarFicheroGD(FicDocumento);
    const QString periodo = Ejercicio->Text().trimmed();
    FicDocumento.RutaGD = par.RutaGestionDocumental;
    FicDocumento.FicheroDestino = NombreDocumentoFactura();
    FicDocumento.ExtensionDestino = QStringLiteral(".PDF");
    FicDocumento.CarpetaDestino = periodo + QLatin1Char('\\');
    // Until the key is whole the document keeps the name it was handed
    // over with; the key's exits name it after the invoice.
    FicDocumento.FicDocumentoTemporal = FicDocumento.FicheroDestino.isEmpty()
                                            ? dp.FicheroTempDigitalizacion
                                            : FicDocumento.FicheroDestino + FicDocumento.ExtensionDestino;
    if (RenombrarTemporalDocumento(dp.FicheroTempDigitalizacion, FicDocumento.FicDocumentoTemporal) &&
        MostrarDocumentoAdjunto(Visor, BarraVisor, FicDocumento)) {
      // The document counts as changed because it is new for this invoice and has not come from
      // its record. This is reached only if both the renaming and the display succeeded; otherwise
      // the warning is shown.
      FicDocumento.CambiadoGrafico = true;
      FicDocumento.BorradoGrafico = false;
    } else {
      MensajeAviso(QStringLiteral("Se ha producido un error en la carga del PDF de la factura"));
    }
    return;
  }
  if (!par.RutaGestionDocumental.trimmed().isEmpty()) return;
  // The document folder is asked for once; without it the panel goes.
  QPointer<TPantallaFacturas> yo(this);
  AbrirParametrosDigitalizacion(lado.Pantalla, false);
  // The parameters are asked for again after the dialog, which is where the folder may have been
  // given. If there is still none, ParametrosGD goes off and later reads no longer look for
  // documents.
  if (!yo || !ParametrosActual().RutaGestionDocumental.trimmed().isEmpty()) return;
  ParametrosGD = false;
  PanelFactura->hide();
  resize(kAnchoSinPanel, height());
}

void TPantallaFacturas::LeerDocumentoFactura() {
  VaciarVisorDocumento(Visor, BarraVisor);
  InicializarFicheroGD(FicDocumento);
  // Names from the records that are not plain names count as no document.
  const QString nombre = NombreDocumentoFactura();
  if (nombre.isEmpty()) return;
  FicDocumento.RutaGD = ParametrosActual().RutaGestionDocumental;
  // Here the names go into the origin fields, since the document is to be fetched.
  // ActivarPanelDocumento fills the destination ones, for a document that still has to be stored.
  FicDocumento.FicheroOrigen = nombre;
  FicDocumento.CarpetaOrigen = Ejercicio->Text().trimmed() + QLatin1Char('\\');
  FicDocumento.FicheroOrigenGesDoc = NombreGestionFactura();
  // The result 0 means the document was read and can be shown, and 2 is reported as an error. Any
  // other value is passed over in silence and leaves the viewer empty, as it was cleared above.
  const int r = LeerFicheroGD(FicDocumento);
  if (r == 0)
    MostrarDocumentoAdjunto(Visor, BarraVisor, FicDocumento);
  else if (r == 2)
    MensajeAviso(QStringLiteral("Error al cargar el documento de la Factura"));
}

void TPantallaFacturas::Barra1Nuevo() {
  ReiniciarSaltos();
  // 1.
  VaciarDocumentos();
  TableroCriterioCaja->hide();
  TipoFacturas->setVe(TipodeFactura);
  TipoIntroduccion->setVe(1);
  TieneOtrosDatos = false;
  if (Prorrata && HayProrrata != 0) Prorrata->setText(QStringLiteral("*"));
  // 2.
  CuentaRetencion->hide();
  // On the issued side a new invoice starts without a surcharge. On the received side the flag is
  // left as it was, and the block is laid out again with the party's VAT and retention tables
  // cleared.
  if (!lado.Recibida) RecargoEquivalencia = false;
  TablaIVACliPro = {0, 0, 0};
  TablaRetencionCliPro = 0;
  if (lado.Recibida) DisponerBloqueIVA();
  // 3.
  PorcentajeIVA[0]->setV(IvaporDefecto);
  PorcentajeIVA[1]->setV(0);
  ClasificacionFactura->setVe(Tipo303);
  Clave340->setVe(Tipo340);
  SeriePagoAnterior.clear();
  DocPagoAnterior = 0;
  // 4.
  ProponerNumeroFactura();
  // 5 and 6.
  PanelBarraCliente->hide();
  // A digitised document waiting for this invoice has to survive the start of a new record;
  // otherwise the viewer and the file data are cleared so that nothing of the previous invoice
  // remains.
  if (!SiCambioSerie) {
    InicializarFicheroGD(FicDocumento);
    if (ParametrosGD) VaciarVisorDocumento(Visor, BarraVisor);
    VieneDigitalizacion = false;
  }
  // 7 and 8: no further counterpart or payment lines.
  DescartarContrapartidas();
  // Discarded before the layout is redone below, since the height of the window counts the further
  // lines.
  DescartarPagos();
  BotonOtrosPagoNO->show();
  BotonOtrosPagoSI->hide();
  NumCobrosAnteriores = 0;
  PeriodoCobrosAnteriores.fill(QString());
  SerieCobrosAnteriores.fill(QString());
  DocCobrosAnteriores.fill(0);
  // 9.
  DisponerBloqueIVA();
  PanelBarraCopiar->show();
  PanelBarraDocumento->hide();
}

bool TPantallaFacturas::ExisteFactura(int Numero, bool& EsD) const {
  // EsD is set in every case, so a caller may read it even when the answer is false. The D mark
  // comes from the record that the search has just located in file 6, so the two steps cannot be
  // swapped.
  EsD = false;
  if (!LocalizarRegistro3Claves(6, Ejercicio->Text().trimmed(), Serie->Text().trimmed(), Numero)) return false;
  EsD = Marcado(LeerTextoCampo(6, "DOB"));
  return true;
}

void TPantallaFacturas::Barra1AntesdeLeer(bool& NoLeer) {
  // The read is never stopped from here. For an entry the user may not open the bar is sent on to
  // another number first, and the read then goes on with that one.
  NoLeer = false;
  bool esD = false;
  const bool existe = ExisteFactura(Documento->Ve(), esD);
  if (existe && esD && !ParametrosActual().AccesoaB) {
    MensajeAviso(QStringLiteral("No se puede acceder al asiento D"));
    // The next free number is proposed and the bar goes on to read it: a
    // new invoice, the D entry never shown.
    Barra1->SalidaCampoClave(2, Barra1);
    return;
  }
  // No invoice has this number yet, so the waiting document is going to belong to it. The mark
  // makes Barra1DespuesdeLeer keep the document.
  if (!existe && VieneDigitalizacion) NoInicializarDigitalizacion = true;
}

void TPantallaFacturas::Barra1DespuesdeLeer() {
  QPointer<TPantallaFacturas> yo(this);
  const TParametrosActual& par = ParametrosActual();
  ReiniciarSaltos();
  // 1.
  VaciarDocumentos();
  // What depends on the party or on the document is reset before either branch. The branch for an
  // existing invoice fills it only if the subaccount is found, so without the reset the values of
  // the previous invoice would remain.
  if (!NoInicializarDigitalizacion) VieneDigitalizacion = false;
  RecargoEquivalencia = false;
  PagoDirecto = false;
  REAGP = false;
  SubPagoDirecto.clear();
  TieneOtrosDatos = false;
  TablaIVACliPro = {0, 0, 0};
  TablaRetencionCliPro = 0;
  TableroCriterioCaja->hide();
  PanelBarraCliente->hide();
  const bool panel = par.Digitalizacion && (lado.Recibida ? par.RecibidasDig : par.EmitidasDig) && ParametrosGD;
  if (Barra1->Insertar) {
    // 2: a new invoice.
    if (panel) {
      // With a document waiting, it is renamed after the key just settled; without one the viewer
      // is emptied.
      if (NoInicializarDigitalizacion)
        RenombrarDocumentoFactura();
      else
        VaciarVisorDocumento(Visor, BarraVisor);
    }
    TipoFacturas->setVe(TipodeFactura);
    TipoIntroduccion->setVe(1);
    CuentaRetencion->hide();
    // Only the first rate is proposed, from the series. The date and the party come from the
    // values carried over, which are empty right after opening.
    PorcentajeIVA[0]->setV(IvaporDefecto);
    PorcentajeIVA[1]->setV(0);
    PorcentajeIVA[2]->setV(0);
    Fecha->setVf(FechaActual);
    FechaFactura->setVf(FechaActual);
    ClasificacionFactura->setVe(Tipo303);
    Clave340->setVe(Tipo340);
    // The party of the previous invoice; its typed tax id and name win
    // over those of the subaccount.
    Subcuenta->setText(CtaActual);
    Concepto->setText(ConceptoActual);
    NIF->setText(NIFActual);
    Nombre->setText(NombreActual);
    if (Prorrata && HayProrrata != 0) Prorrata->setText(QStringLiteral("*"));
    SeriePagoAnterior.clear();
    DocPagoAnterior = 0;
    ProponerNumeroFactura();
  } else {
    // 3: an existing entry.
    if (TipoFacturas->Ve() != TipodeFactura) {
      MensajeAviso(lado.NoEsDeSuTipo);
      // The number belongs to another kind of entry. The bar is sent to propose a new number,
      // which can run this method again before the call returns, and the steps after the branch
      // then work on the number now on screen.
      Barra1->SalidaCampoClave(2, Barra1);
      if (!yo) return;
    } else {
      // The account proposed for the counterpart starts as the general one of the series, and the
      // party's associated account replaces it below when there is one.
      CuentaporDefecto = CuentaGeneral;
      const QString cuenta = Subcuenta->Text().trimmed();
      if (!cuenta.isEmpty() && LocalizarRegistro(FicheroSubcuentas, cuenta)) {
        RecargoEquivalencia = Marcado(LeerTextoCampo(FicheroSubcuentas, "REC"));
        const QString propia = LeerTextoCampo(FicheroSubcuentas, "CPDEF").trimmed();
        // The direct payment account of the party wins; only when it has none is that of the
        // series used.
        SubPagoDirecto = propia.isEmpty() ? SubcuentaPagoSerie : propia;
        if (lado.Recibida && FicheroSubcuentas == 415) REAGP = Marcado(LeerTextoCampo(415, "REAGP"));
        FormadePago->setText(LeerTextoCampo(FicheroSubcuentas, "FORPAG").trimmed());
        const QString asociada = LeerTextoCampo(FicheroSubcuentas, "CTAASO").trimmed();
        // Converting to a number treats blanks, text and an account made of zeros alike: all give
        // 0 and leave the account of the series in place.
        if (asociada.toLongLong() != 0) CuentaporDefecto = asociada;
        QVariant v;
        // The columns TIVA1 to TIVA3 go to positions 0 to 2 of the array.
        for (int t = 0; t < 3; ++t) {
          LeerCampo(FicheroSubcuentas, QStringLiteral("TIVA%1").arg(t + 1), v);
          TablaIVACliPro[static_cast<std::size_t>(t)] = v.toInt();
        }
        LeerCampo(FicheroSubcuentas, QStringLiteral("TRET"), v);
        TablaRetencionCliPro = v.toInt();
      }
      CuentaRetencion->setVisible(TipoRetencion->Ve() == 3);
      if (lado.Recibida) {
        SeriePagoAnterior = SeriePago->Text().trimmed();
        DocPagoAnterior = DocumentoPago->Ve();
        ImportePro = 0.0;
        if (HayProrrata == 2 && !par.CuentaProrrata.trimmed().isEmpty())
          ImportePro = ImporteLineaProrrata(Ejercicio->Text(), Serie->Text(), Documento->Ve(), par.CuentaProrrata);
        // An invoice that carries the mark shows it even if its period no longer uses the prorata,
        // so that stored data does not go out of sight.
        Prorrata->setVisible(Marcado(Prorrata->Text()) || HayProrrata != 0);
        DisponerCabecera();
      }
      // The analytic, justification and works pages are compared with the taxable base, the due
      // dates with the full amount. With a base of 100 and 21 of VAT, and nothing else, the first
      // three show 100 and the due dates 121.
      TotalFacturaAnalitica->setV(TotalBasesIVA->V());
      TotalFacturaJustificacion->setV(TotalBasesIVA->V());
      TotalFacturaVencimientos->setV(Total->V());
      if (TotalFacturaObras) TotalFacturaObras->setV(TotalBasesIVA->V());
      TableroCriterioCaja->setVisible(Marcado(CriterioCaja->Text()));
      // A stored surcharge base switches the surcharge layout on even if the party is not marked
      // for it now. Otherwise those amounts would be in the record but hidden on the screen.
      for (TEntrada* b : BaseRecargo)
        if (b->V() != 0.0) RecargoEquivalencia = true;
      TieneOtrosDatos = HayOtrosDatos();
      // The counterparty's balance, as when it is typed.
      if (par.SaldoCuenta != 0) CalcularSaldoFecha();
      PanelBarraCliente->show();
      if (panel) LeerDocumentoFactura();
    }
  }
  // 4.
  DisponerBloqueIVA();
  // The counterpart and payment lines are not part of the invoice's record, so they are read
  // apart. The key is taken from the fields at this moment, since the branch above may have
  // changed the number.
  LeerLineasFactura(false, Ejercicio->Text().trimmed(), Serie->Text().trimmed(), Documento->Ve());
  PanelBarraCopiar->setVisible(Barra1->Insertar);
  PanelBarraDocumento->setVisible(!Barra1->Insertar);
}

// ---- Stepping ----

void TPantallaFacturas::FacturaAnterior() {
  // There is nothing before number 1. Otherwise the focus goes to the key first and the search
  // walks down, passing over gaps and over D entries the user may not open: from 8, with 7 missing
  // and 6 a D entry, it stops at 5 and reads it.
  if (Documento->Ve() == 1) return;
  Ejercicio->Foco();
  const bool accesoB = ParametrosActual().AccesoaB;
  while (Documento->Ve() > 1) {
    Documento->setVe(Documento->Ve() - 1);
    bool esD = false;
    if (ExisteFactura(Documento->Ve(), esD) && (!esD || accesoB)) {
      Barra1->SalidaCampoClave(3, Barra1);
      return;
    }
  }
}

void TPantallaFacturas::FacturaSiguiente() {
  Ejercicio->Foco();
  const bool accesoB = ParametrosActual().AccesoaB;
  SalidaBusqueda = false;
  while (!SalidaBusqueda) {
    Documento->setVe(Documento->Ve() + 1);
    bool esD = false;
    const bool existe = ExisteFactura(Documento->Ve(), esD);
    // Unlike the step backwards, this one also stops at a number that does not exist, which opens
    // a new invoice: after the last one, 12, it goes to 13. Only D entries without access are
    // passed over, so the loop ends at the latest at the first free number.
    if (!(existe && esD && !accesoB)) SalidaBusqueda = true;
  }
  Barra1->SalidaCampoClave(3, Barra1);
}

void TPantallaFacturas::Barra1Funcion(int Funcion) {
  // Stepping needs a period and a series, since the numbers are counted within them. The search,
  // function 12, works without either.
  const bool claves = !Ejercicio->Text().trimmed().isEmpty() && !Serie->Text().trimmed().isEmpty();
  try {
    if (Funcion == 5 && claves) FacturaAnterior();
    if (Funcion == 6 && claves) FacturaSiguiente();
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  if (Funcion == 12) BotonBusquedaClick();
}
