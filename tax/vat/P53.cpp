/*
 * Builds the entry screen of the 340 VAT return: a master record identified by year, declaration
 * type and period, with four books of lines, each on its own notebook page with a bar, a grid and
 * entries. Reading a period that is not stored offers a calculation, whose result is loaded into
 * the books as unsaved detail lines. The handlers at the end keep fees and totals in step while a
 * line is typed. The draft listing and the AEAT file are made from the stored return, so both
 * begin with a save and then work from copies of the key taken before it. The constructor's order
 * matters: bars, then entries, then the bars' settings, which point at those entries, and last the
 * handlers.
 */
#include "tax/vat/P53.h"

#include "tax/vat/P53A.h"

#include <QDate>
#include <QLabel>
#include <QTabWidget>
#include <array>
#include <memory>
#include <tuple>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Pestana.h"
#include "controls/Tabla.h"
#include "controls/OrdenTabulacion.h"
#include "data/Importes.h"
#include "data/TablasMemoria.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "tax/PantallasModelos.h"
#include "tax/data/vat/CalculoModelo340.h"
#include "tax/data/vat/Fichero340.h"
#include "tax/data/vat/Modelo340.h"

// Replaces the built-in import window when it is set. Being static, it serves every TF53 at once.
// While it is empty, function 5 of the return's bar runs a TF53A modally instead.
std::function<void(TF53*)> TF53::AbrirImportacion;

namespace {

// The notebook, the tab strip and the grids take their sizes from these two: the notebook is 792
// by 492 and the strip starts at 590.
constexpr int kAncho = 800;
constexpr int kAlto = 620;
// Index of the investment goods page in the notebook. It must follow the order of the addTab
// calls, because the December rule shows and hides the page by this number.
constexpr int kPaginaBienes = 3;
// Width kept free at the left of a page for its line bar. The grid starts after it, at 8 + 39 =
// 47, and is 800 - 28 - 39 = 733 wide.
constexpr int kAnchoBarra = 39;
// Height of the bar's strip beside the grid. The strip ends at 4 + 206 = 210, and the first entry
// of a line, its number, sits at 212; a taller value would run into it.
constexpr int kAltoGrid = 206;

// The places in the second list count. The import is fifth and the AEAT file seventh, the same
// numbers Barra1Funcion tests for, and the empty strings hold the places between them. Adding or
// removing an entry in the middle shifts the ones that follow.
QStringList BotonesF53() {
  return BotonesModelo({QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("9*"), QStringLiteral("3*")},
                       {QStringLiteral("Diskette*Grabar modelo 340"), QStringLiteral("Borrado*Borrar modelo 340"),
                        QStringLiteral("Nuevo*Inicializar campos"), QString(),
                        QStringLiteral("BAR38*Importación datos para modelo 340"), QString(),
                        QStringLiteral("Aeat*Generar fichero envío AEAT"), QString(),
                        QStringLiteral("BAR43*Listado Borrador")});
}

// An entry that is empty or does not convert to a number counts as 0, so the sums below work on a
// half-typed line without checking each field first.
double Real(const TEntrada* e) { return e->Valor().toDouble(); }

// Gives a line bar its own strip inside the page, so that it is shown and hidden with that page.
// The strip is a child of the page, which deletes it.
QWidget* SitioBarra(QWidget* Pagina) {
  auto* sitio = new QWidget(Pagina);
  sitio->setGeometry(4, 4, kAnchoBarra, kAltoGrid);
  return sitio;
}

// The four books share one set of columns, so tables 421 to 424 must each supply these seven
// fields. The widths add up to 710 and have to stay within the grid's 733.
TTabla* Grid(TFormulario* f, QWidget* Pagina, const char* Nombre) {
  auto* t = new TTabla(f, Pagina,
                       {.Name = QLatin1String(Nombre), .Left = 8 + kAnchoBarra, .Top = 4,
                        .Width = kAncho - 28 - kAnchoBarra, .Lineas = 10});
  t->setColumns({{QStringLiteral("NUM"), QStringLiteral("Número"), 55, Qt::AlignRight},
                 {QStringLiteral("FECOPE"), QStringLiteral("F.Operación"), 85, Qt::AlignLeft},
                 {QStringLiteral("FECEXP"), QStringLiteral("F.Expedición"), 85, Qt::AlignLeft},
                 {QStringLiteral("NIF"), QStringLiteral("N.I.F."), 95, Qt::AlignLeft},
                 {QStringLiteral("NOM"), QStringLiteral("Nombre"), 200, Qt::AlignLeft},
                 {QStringLiteral("NUMFAC"), QStringLiteral("Nº factura"), 95, Qt::AlignLeft},
                 {QStringLiteral("TOTFAC"), QStringLiteral("Total"), 95, Qt::AlignRight}});
  return t;
}

// A look-up of a line: a list of table 919 by its code when Lista is not
// 0, otherwise the countries of table 912 (only the EU ones with Europa).
TEntradaConsulta* Consulta(TFormulario* f, QWidget* Pagina, int Barra, const char* Nombre, const char* Campo,
                           int Left, int Top, int Lista, bool Europa, const char* Titulo, int TituloEsp) {
  // The two kinds of look-up differ in more than the table. A list code is a whole number filled
  // with zeros, while a country is text typed in capitals. Both are two characters long and show
  // the name found, NOM, beside the code.
  PropiedadesEntradaConsulta p{.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Barra = Barra,
                               .Field = QLatin1String(Campo), .TipodeBarra = Detalle,
                               .FicheroSalida = Lista != 0 ? 919 : 912,
                               .CampoEntrada1 = QStringLiteral("PAIFIS"), .CampoSalida1 = QStringLiteral("NOM"),
                               .CamposGrid = Lista != 0 ? QStringLiteral("COD(40/Código),NOM(300/Descripción)")
                                                        : QStringLiteral("PAIFIS(40/País),NOM(300/Nombre)"),
                               .Tipo = Lista != 0 ? ecEntero : ecTexto, .Ceros = Lista != 0,
                               .Mayusculas = Lista == 0, .LongitudEdit = 2, .Titulo = QString::fromUtf8(Titulo),
                               .TituloEsp = TituloEsp, .WidthEntrada = 35, .WidthSalida = 140};
  // Table 919 holds several lists, so a code alone does not identify a row. The key becomes TIP
  // plus COD and the list number is handed over as a fixed value: Lista 41 gives "41". This screen
  // uses lists 40 to 43, one for the operation key of each book.
  if (Lista != 0) {
    p.CampoEntrada1 = QStringLiteral("TIP");
    p.CampoEntrada2 = QStringLiteral("COD");
    p.EntradaSegundaValor = QString::number(Lista);
  }
  auto* c = new TEntradaConsulta(f, Pagina, p);
  // Narrows the countries offered to the rows whose EUR column holds "*". It is set after
  // construction, on the look-up itself, and is asked for by the intra-community and investment
  // goods pages.
  if (Europa) c->SQLGrid = TCadenaFiltro{Igual(QStringLiteral("EUR"), QStringLiteral("*"))};
  return c;
}

}  // namespace

// Entries name their bar by number, 1 for the return and 2 to 5 for the books, so that number must
// agree with the page an entry is put on. The local lambdas below capture by reference and are
// used up within the constructor; the handlers that outlive it capture this or copies.
TF53::TF53(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F53"));
  setWindowTitle(QStringLiteral("Modelo 340"));
  setTag(53);
  resize(kAncho, kAlto);
  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->TipoLetra = QStringLiteral("Arial");
  Informe1->TamanoLetra = 7;
  Informe1->Horizontal = false;
  Informe1->Nombre = QStringLiteral("Borrador 340");
  Informe1->Titulo = QStringLiteral("Borrador 340");
  // Columns of the draft. The part after {4} names a field and the part after {5} is its caption.
  // The fields come from the memory table that ListarBorrador340 fills, so a name changed here has
  // to change in that table's definition too.
  Informe1->Cabecera = {
      QStringLiteral("{1}1{4}NUM{5}Nº{7}1{8}99{9}2"),          QStringLiteral("{1}1{4}NOM{5}Nombre{7}50{9}1"),
      QStringLiteral("{1}1{4}NIF{5}N.I.F.{7}350{9}1"),         QStringLiteral("{1}1{4}FECEXP{5}F.Expedición{7}450{9}4"),
      QStringLiteral("{1}1{4}FECOPE{5}F.Operación{7}535{9}4"), QStringLiteral("{1}1{4}CLA{5}Clave{7}620{9}1"),
      QStringLiteral("{1}1{4}BAS{5}Base{7}650{9}14"),          QStringLiteral("{1}1{4}TIP{5}Tipo{7}710{9}3"),
      QStringLiteral("{1}1{4}CUO{5}Cuota{7}810{9}14"),         QStringLiteral("{1}1{4}TOTFAC{5}Total{7}910{9}14"),
      QStringLiteral("{1}1{4}PAI{5}País{7}1040{9}1")};

  Cuaderno = new QTabWidget(this);
  Cuaderno->setObjectName(QStringLiteral("Cuaderno"));
  // The notebook's own tabs are never seen; the images in the strip below take their place. Their
  // visibility flags are still used, as the record of which pages can be opened at the moment.
  Cuaderno->tabBar()->hide();
  Cuaderno->setGeometry(4, 96, kAncho - 8, kAlto - 128);
  // The pages are made without a parent. addTab hands them to the notebook, which deletes them
  // with itself.
  auto pagina = [](const char* Nombre) {
    auto* p = new QWidget;
    p->setObjectName(QLatin1String(Nombre));
    return p;
  };
  PaginaEmitidas = pagina("PaginaEmitidas");
  PaginaRecibidas = pagina("PaginaRecibidas");
  PaginaIntracomunitarias = pagina("PaginaIntracomunitarias");
  PaginaBienes = pagina("PaginaBienes");
  const QStringList titulos{QStringLiteral("Facturas expedidas"), QStringLiteral("Facturas recibidas"),
                            QStringLiteral("Determinadas operaciones intracomunitarias"),
                            QStringLiteral("Bienes de inversión")};
  QWidget* paginas[] = {PaginaEmitidas, PaginaRecibidas, PaginaIntracomunitarias, PaginaBienes};
  // This order fixes the page numbers. The captions given to CrearPestanas must follow it, as the
  // number of a clicked image goes straight to PestanaClick as a page index.
  for (int i = 0; i < 4; ++i) Cuaderno->addTab(paginas[i], titulos[i]);
  auto* tiras = new QWidget(this);
  tiras->setObjectName(QStringLiteral("PanelPestanas"));
  tiras->setGeometry(4, kAlto - 30, kAncho - 8, 24);
  // Fills PestanasON and PestanasOFF with one image per page for the current and the other state.
  // ActualizarPestanas later decides which of the two is shown and where.
  CrearPestanas(tiras,
                {QStringLiteral("Expedidas"), QStringLiteral("Recibidas"), QStringLiteral("Intracomunitarias"),
                 QStringLiteral("Bienes de inversión")},
                180, [this](int n) { PestanaClick(n); }, PestanasON, PestanasOFF);

  // The line bars first, so that the keys the last bar of a window gets
  // reach the return's bar.
  Barra2 = new TBarra(this, SitioBarra(PaginaEmitidas), {.Name = QStringLiteral("Barra2")});
  Barra3 = new TBarra(this, SitioBarra(PaginaRecibidas), {.Name = QStringLiteral("Barra3")});
  Barra4 = new TBarra(this, SitioBarra(PaginaIntracomunitarias), {.Name = QStringLiteral("Barra4")});
  Barra5 = new TBarra(this, SitioBarra(PaginaBienes), {.Name = QStringLiteral("Barra5")});
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});

  // Year, declaration type and period together are the key of the return. The lines of each book
  // repeat the three in hidden entries and add their own number.
  Ano = CampoEjercicioModelo(this, QStringLiteral("Ano"));
  TipoDeclaracion = CampoTipoDeclaracionModelo(this, 150);
  Periodo = new TEntrada(this, this,
                         {.Name = QStringLiteral("Periodo"), .Left = 500, .Top = 40, .Barra = 1,
                          .Field = QStringLiteral("PER"), .Tipo = Entero, .LongitudEdit = 2, .Obligatorio = true,
                          .Titulo = QStringLiteral("Periodo"), .TituloEsp = 60, .EdicionWidth = 30});
  Codigo303 = new TEntrada(this, this,
                           {.Name = QStringLiteral("Codigo303"), .Left = 8, .Top = 68, .Barra = 1,
                            .Field = QStringLiteral("COD303"), .LongitudEdit = 16,
                            .Titulo = QStringLiteral("Código electrónico del modelo 303"), .TituloEsp = 215,
                            .EdicionWidth = 140});
  DeclaracionAnterior = CampoAnteriorModelo(this, QStringLiteral("DeclaracionAnterior"), 420, 68);

  auto campo = [this](QWidget* Pagina, int Barra, PropiedadesEntrada p) {
    return CampoLineaModelo(this, Pagina, Barra, p);
  };
  // Makes one of the hidden entries that tie a line to its return. They carry the same three
  // columns, ANO, TIPDEC and PER, in each of the books.
  auto oculto = [this](QWidget* Pagina, int Barra, const char* Nombre, const char* Columna) {
    return ClaveLineaModelo(this, Pagina, Barra, Nombre, Columna, 230);
  };
  // The line number is shown but disabled, so it cannot be typed over. It is the fourth part of
  // the line's key.
  auto numero = [&](QWidget* Pagina, int Barra, const char* Nombre) {
    return campo(Pagina, Barra,
                 {.Name = QLatin1String(Nombre), .Left = 4, .Top = 212, .Field = QStringLiteral("NUM"),
                  .Tipo = Entero, .LongitudEdit = 5, .Titulo = QStringLiteral("Número"), .TituloEsp = 55,
                  .EdicionWidth = 50, .Enabled = false});
  };
  // Unless told otherwise, a text entry is in capitals, optional and not the last of its line.
  // Ultimo marks the entry that ends the line.
  auto texto = [&](QWidget* Pagina, int Barra, const char* Nombre, const char* Columna, int Left, int Top,
                   const QString& Titulo, int Esp, int Longitud, int Ancho, bool Mayusculas = true,
                   bool Obligatorio = false, bool Ultimo = false) {
    return campo(Pagina, Barra,
                 {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Field = QLatin1String(Columna),
                  .LongitudEdit = Longitud, .Mayusculas = Mayusculas, .Obligatorio = Obligatorio, .Titulo = Titulo,
                  .TituloEsp = Esp, .EdicionWidth = Ancho, .UltimoDetalle = Ultimo});
  };
  // Covers amounts and percentages. By default it is an amount of 14 characters; the rates pass
  // Numero with a shorter length, such as 5 for the VAT rate and 6 for the pro rata.
  auto importe = [&](QWidget* Pagina, int Barra, const char* Nombre, const char* Columna, int Left, int Top,
                     const QString& Titulo, int Esp, TEntradaTipo Tipo = TEntradaTipo::Importe, int Longitud = 14) {
    return campo(Pagina, Barra,
                 {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Field = QLatin1String(Columna),
                  .Tipo = Tipo, .LongitudEdit = Longitud, .Titulo = Titulo, .TituloEsp = Esp, .EdicionWidth = 95});
  };
  auto fecha = [&](QWidget* Pagina, int Barra, const char* Nombre, const char* Columna, int Left, int Top,
                   const QString& Titulo, int Esp, bool Obligatorio) {
    return campo(Pagina, Barra,
                 {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Field = QLatin1String(Columna),
                  .Tipo = TEntradaTipo::Fecha, .Obligatorio = Obligatorio, .Titulo = Titulo, .TituloEsp = Esp,
                  .EdicionWidth = 90});
  };
  // The box widens with the digits allowed: a four-digit year gets 12 + 9 * 4 = 48 and the
  // three-digit term 39.
  auto entero = [&](QWidget* Pagina, int Barra, const char* Nombre, const char* Columna, int Left, int Top,
                    const QString& Titulo, int Esp, int Longitud) {
    return campo(Pagina, Barra,
                 {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Field = QLatin1String(Columna),
                  .Tipo = Entero, .LongitudEdit = Longitud, .Titulo = Titulo, .TituloEsp = Esp,
                  .EdicionWidth = 12 + 9 * Longitud});
  };
  // The choices come either from Items or from an options table. The key of the tax id passes an
  // empty list and table 44; the other calls give their texts and leave the table at 0.
  auto opciones = [&](QWidget* Pagina, int Barra, const char* Nombre, const char* Columna, int Left, int Top,
                      const QString& Titulo, int Esp, int Ancho, const QStringList& Items, int Tabla = 0) {
    return campo(Pagina, Barra,
                 {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .TipoEntrada = TeOpciones,
                  .Field = QLatin1String(Columna), .Tipo = Entero, .TabladeOpciones = Tabla, .Titulo = Titulo,
                  .TituloEsp = Esp, .ComboWidth = Ancho, .Items = Items});
  };
  const QStringList medios{QStringLiteral("C. Cuenta bancaria"), QStringLiteral("T. Cheque"),
                           QStringLiteral("O. Otros medios")};
  // Tops of the ten rows under the grid, 24 apart, the first one 26 below the line number. The
  // last, at 454, is close to the bottom of the 492-high notebook, so one more row would need a
  // taller window.
  constexpr int f1 = 238, f2 = 262, f3 = 286, f4 = 310, f5 = 334, f6 = 358, f7 = 382, f8 = 406, f9 = 430,
                f10 = 454;

  // The hidden key of a page's line (year, declaration type, period) and
  // its number, created in that order.
  auto claves = [&](QWidget* Pagina, int Barra, const std::array<const char*, 4>& Nombres) {
    // The braces matter here and in the four lambdas that follow. Inside them the elements are
    // evaluated from left to right, so the entries are created in the order written; the arguments
    // of an ordinary call such as make_tuple carry no such guarantee.
    return std::tuple<TEntrada*, TEntrada*, TEntrada*, TEntrada*>{
        oculto(Pagina, Barra, Nombres[0], "ANO"), oculto(Pagina, Barra, Nombres[1], "TIPDEC"),
        oculto(Pagina, Barra, Nombres[2], "PER"), numero(Pagina, Barra, Nombres[3])};
  };
  // The dates of issue and of the operation and the operation's key (its
  // list Lista) on row FilaFechas; the base, rate, fee and total on row
  // FilaIVA, the total captioned TituloTotal, EspTotal wide.
  auto fechasIVA = [&](QWidget* Pagina, int Barra, int FilaFechas, bool ExpedicionObligatoria, int Lista,
                       int FilaIVA, const QString& TituloTotal, int EspTotal,
                       const std::array<const char*, 7>& Nombres) {
    // The operation date is mandatory in the four books, while the issue date is mandatory just
    // for issued and received invoices. Each fee is a plain entry that can be overwritten; the
    // exit handlers propose its value from base and rate.
    return std::tuple<TEntrada*, TEntrada*, TEntradaConsulta*, TEntrada*, TEntrada*, TEntrada*, TEntrada*>{
        fecha(Pagina, Barra, Nombres[0], "FECEXP", 4, FilaFechas, QStringLiteral("Fecha expedición"), 110,
              ExpedicionObligatoria),
        fecha(Pagina, Barra, Nombres[1], "FECOPE", 220, FilaFechas, QStringLiteral("Fecha operación"), 105, true),
        Consulta(this, Pagina, Barra, Nombres[2], "CLAVE", 430, FilaFechas, Lista, false, "Clave de Operación", 120),
        importe(Pagina, Barra, Nombres[3], "BIVA", 4, FilaIVA, QStringLiteral("Base"), 40),
        importe(Pagina, Barra, Nombres[4], "PIVA", 150, FilaIVA, QStringLiteral("% I.V.A."), 60,
                TEntradaTipo::Numero, 5),
        importe(Pagina, Barra, Nombres[5], "CIVA", 315, FilaIVA, QStringLiteral("Cuota"), 45),
        importe(Pagina, Barra, Nombres[6], "TOTFAC", 470, FilaIVA, TituloTotal, EspTotal)};
  };
  // The party of an issued or received invoice (tax id, name, key of the
  // id, representative, country) and the invoice's number, count, first
  // and last numbers on rows f1 to f4.
  auto factura = [&](QWidget* Pagina, int Barra, const std::array<const char*, 9>& Nombres) {
    // Tax id and name are the mandatory entries of this block. The country look-up here covers the
    // whole table, unlike the one of tercero, which is limited to the EU.
    return std::tuple<TEntrada*, TEntrada*, TEntrada*, TEntrada*, TEntradaConsulta*, TEntrada*, TEntrada*, TEntrada*,
                      TEntrada*>{
        texto(Pagina, Barra, Nombres[0], "NIF", 4, f1, QStringLiteral("Nº identificación"), 115, 14, 120, true, true),
        texto(Pagina, Barra, Nombres[1], "NOM", 250, f1, QStringLiteral("Nombre"), 55, 40, 300, true, true),
        opciones(Pagina, Barra, Nombres[2], "CLAIDE", 4, f2,
                 QStringLiteral("Clave identificación fiscal país residencia"), 265, 250, {}, 44),
        texto(Pagina, Barra, Nombres[3], "REP", 530, f2, QStringLiteral("N.I.F. Repr."), 85, 14, 120),
        Consulta(this, Pagina, Barra, Nombres[4], "PAI", 4, f3, 0, false, "País", 40),
        texto(Pagina, Barra, Nombres[5], "NUMFAC", 270, f3, QStringLiteral("Nº factura"), 70, 40, 200),
        entero(Pagina, Barra, Nombres[6], "ACUNUM", 560, f3, QStringLiteral("Acumulación de facturas"), 150, 4),
        texto(Pagina, Barra, Nombres[7], "PRINUM", 4, f4, QStringLiteral("Primera"), 60, 40, 200),
        texto(Pagina, Barra, Nombres[8], "ULTNUM", 280, f4, QStringLiteral("Última"), 55, 40, 200)};
  };
  // How an issued or received invoice was paid, on rows Fila and Fila + 24.
  auto cobro = [&](QWidget* Pagina, int Barra, int Fila, const std::array<const char*, 4>& Nombres) {
    // Takes two rows, so the caller must leave the next one free from the left up to the amount.
    // With f9 the block fills 430 and 454, with f7 382 and 406.
    return std::tuple<TEntrada*, TEntrada*, TEntrada*, TEntrada*>{
        opciones(Pagina, Barra, Nombres[0], "MODCAJ", 4, Fila, QStringLiteral("Medio de cobro"), 100, 150, medios),
        texto(Pagina, Barra, Nombres[1], "NOMCAJ", 270, Fila,
              QStringLiteral("Descripción (Cuenta bancaria/Número cheque)"), 270, 34, 210, false),
        fecha(Pagina, Barra, Nombres[2], "FECCAJ", 4, Fila + 24, QStringLiteral("Fecha de cobro"), 100, false),
        importe(Pagina, Barra, Nombres[3], "IMPCAJ", 210, Fila + 24, QStringLiteral("Importe cobrado"), 105)};
  };
  // The party of an intra-community operation or an investment good: tax
  // id, name, representative and country on rows f1 and f2.
  auto tercero = [&](QWidget* Pagina, int Barra, const std::array<const char*, 4>& Nombres) {
    // Nothing is mandatory in this block, unlike the tax id and name of an invoice, and the name
    // admits small letters and 50 characters instead of 40.
    return std::tuple<TEntrada*, TEntrada*, TEntrada*, TEntradaConsulta*>{
        texto(Pagina, Barra, Nombres[0], "NIF", 4, f1, QStringLiteral("Nº identificación"), 115, 14, 120),
        texto(Pagina, Barra, Nombres[1], "NOM", 250, f1, QStringLiteral("Nombre"), 55, 50, 320, false),
        texto(Pagina, Barra, Nombres[2], "REP", 4, f2, QStringLiteral("N.I.F. Repr."), 85, 14, 120),
        Consulta(this, Pagina, Barra, Nombres[3], "PAI", 230, f2, 0, true, "País", 40)};
  };

  // ---- Issued invoices ----
  QWidget* pe = PaginaEmitidas;
  Tabla1 = Grid(this, pe, "Tabla1");
  // The members must be listed in the order in which claves returns them. They are all of the same
  // pointer type, so two swapped names would compile and quietly bind a member to the wrong
  // column. The same holds for each tie below.
  std::tie(AnoEmitidas, TipoEmitidas, PeriodoEmitidas, NumeroEmitidas) =
      claves(pe, 2, {"AnoEmitidas", "TipoEmitidas", "PeriodoEmitidas", "NumeroEmitidas"});
  std::tie(NIFEmitidas, NombreFiscal, TipoIdentificador, RepEmitidas, Pais, FacturaEmitidas, NFacturas,
           PrimeraEmitidas, UltimaEmitidas) =
      factura(pe, 2,
              {"NIFEmitidas", "NombreFiscal", "TipoIdentificador", "RepEmitidas", "Pais", "FacturaEmitidas",
               "NFacturas", "PrimeraEmitidas", "UltimaEmitidas"});
  std::tie(FecExpEmitidas, FecOpEmitidas, ClaveEmitidas, BaseIVA, PorcentajeIVA, CuotaIVA, Total) =
      fechasIVA(pe, 2, f5, true, 40, f6, QStringLiteral("Total Factura"), 90,
                {"FecExpEmitidas", "FecOpEmitidas", "ClaveEmitidas", "BaseIVA", "PorcentajeIVA", "CuotaIVA", "Total"});
  // A marked box has the value "*", which is what SalidaIVA looks for before it takes the
  // surcharge rate from the company's tables.
  Recargo = campo(pe, 2,
                  {.Name = QStringLiteral("Recargo"), .Left = 4, .Top = f7, .TipoEntrada = TeCheck,
                   .Field = QStringLiteral("RECEQU"), .Titulo = QStringLiteral("Recargo"), .TituloEsp = 60});
  PorcentajeRecargo = importe(pe, 2, "PorcentajeRecargo", "PREC", 150, f7, QStringLiteral("% Recargo"), 70,
                              TEntradaTipo::Numero, 10);
  CuotaRecargo = importe(pe, 2, "CuotaRecargo", "CREC", 325, f7, QStringLiteral("Cuota recargo"), 90);
  Situacion = opciones(pe, 2, "Situacion", "SIT", 520, f7, QStringLiteral("Situación"), 65, 180,
                       {QStringLiteral("Inmueble de cualquier punto de España, excepto País Vasco y Navarra"),
                        QStringLiteral("Inmueble situado en el País Vasco o Navarra"),
                        QStringLiteral("Inmueble en las situaciones anteriores pero sin referencia catastral"),
                        QStringLiteral("Inmueble situado en el extranjero")});
  Catastral = texto(pe, 2, "Catastral", "REFCAT", 4, f8, QStringLiteral("Ref. catastral"), 90, 25, 200);
  EjercicioMetalico = entero(pe, 2, "EjercicioMetalico", "ANOMET", 310, f8, QStringLiteral("Ejercicio"), 60, 4);
  ImporteMetalico = importe(pe, 2, "ImporteMetalico", "IMPMET", 440, f8, QStringLiteral("Cantidades en metálico"), 140);
  std::tie(Medio, Descripcion, FechaPago, ImportePago) =
      cobro(pe, 2, f9, {"Medio", "Descripcion", "FechaPago", "ImportePago"});
  // Shares row f10 with the second half of the payment block: the amount paid starts at 210 and
  // this entry at 430.
  SujetoIVA = importe(pe, 2, "SujetoIVA", "SUJIVA", 430, f10, QStringLiteral("Transmisión inmuebles"), 140);
  // importe has no argument for the end of the line, so the mark is set afterwards.
  SujetoIVA->setUltimoDetalle(true);

  // ---- Received invoices ----
  QWidget* pr = PaginaRecibidas;
  Tabla2 = Grid(this, pr, "Tabla2");
  std::tie(AnoRecibidas, TipoRecibidas, PeriodoRecibidas, NumeroRecibidas) =
      claves(pr, 3, {"AnoRecibidas", "TipoRecibidas", "PeriodoRecibidas", "NumeroRecibidas"});
  std::tie(NIFRecibidas, NombreRecibidas, FiscalRecibidas, RepRecibidas, PaisRecibidas, FacturaRecibidas,
           NFacturasRecibidas, PrimeraRecibidas, UltimaRecibidas) =
      factura(pr, 3,
              {"NIFRecibidas", "NombreRecibidas", "FiscalRecibidas", "RepRecibidas", "PaisRecibidas",
               "FacturaRecibidas", "NFacturasRecibidas", "PrimeraRecibidas", "UltimaRecibidas"});
  std::tie(FecExpRecibidas, FecOpRecibidas, ClaveRecibidas, CampoBaseRecibidas, CampoTipoRecibidas,
           CampoCuotaRecibidas, CampoTotalRecibidas) =
      fechasIVA(pr, 3, f5, true, 41, f6, QStringLiteral("Total Factura"), 90,
                {"FecExpRecibidas", "FecOpRecibidas", "ClaveRecibidas", "CampoBaseRecibidas", "CampoTipoRecibidas",
                 "CampoCuotaRecibidas", "CampoTotalRecibidas"});
  std::tie(Entrada1, Entrada4, Entrada18, Entrada19) =
      cobro(pr, 3, f7, {"Entrada1", "Entrada4", "Entrada18", "Entrada19"});
  UltimaRecibidas->setUltimoDetalle(true);

  // ---- Intra-community operations ----
  QWidget* pi = PaginaIntracomunitarias;
  Tabla3 = Grid(this, pi, "Tabla3");
  std::tie(AnoIntra, TipoIntra, PeriodoIntra, NumeroIntra) =
      claves(pi, 4, {"AnoIntra", "TipoIntra", "PeriodoIntra", "NumeroIntra"});
  std::tie(NIFIntra, NombreIntra, RepIntra, PaisIntra) =
      tercero(pi, 4, {"NIFIntra", "NombreIntra", "RepIntra", "PaisIntra"});
  DomicilioIntra = texto(pi, 4, "DomicilioIntra", "DOM", 4, f3, QStringLiteral("Domicilio"), 65, 40, 260, false);
  PoblacionIntra = texto(pi, 4, "PoblacionIntra", "POB", 340, f3, QStringLiteral("Población"), 65, 22, 170, false);
  PostalIntra = texto(pi, 4, "PostalIntra", "POS", 590, f3, QStringLiteral("C. Postal"), 65, 10, 90, false);
  FacturaIntra = texto(pi, 4, "FacturaIntra", "NUMFAC", 4, f4, QStringLiteral("Identificación de la factura"), 170,
                       40, 250);
  TipoFacturaIntra = opciones(pi, 4, "TipoFacturaIntra", "TIP", 440, f4, QStringLiteral("Tipo"), 40, 150,
                              {QStringLiteral("Factura emitida"), QStringLiteral("Factura recibida")});
  std::tie(FecExpIntra, FecOpIntra, ClaveIntra, CampoBaseIntra, CampoTipoIntra, CampoCuotaIntra, CampoTotalIntra) =
      fechasIVA(pi, 4, f5, false, 42, f6, QStringLiteral("Total"), 45,
                {"FecExpIntra", "FecOpIntra", "ClaveIntra", "CampoBaseIntra", "CampoTipoIntra", "CampoCuotaIntra",
                 "CampoTotalIntra"});
  PlazoIntra = entero(pi, 4, "PlazoIntra", "PLAOPE", 4, f7, QStringLiteral("Plazo"), 45, 3);
  OtrasIntra = texto(pi, 4, "OtrasIntra", "OTRFAC", 130, f7, QStringLiteral("Otras facturas o documentación"), 190,
                     135, 420, false);
  BienesIntra = texto(pi, 4, "BienesIntra", "DESBIE", 4, f8, QStringLiteral("Descripción de los bienes"), 160, 35,
                      260, false, false, true);

  // ---- Investment goods ----
  QWidget* pb = PaginaBienes;
  Tabla4 = Grid(this, pb, "Tabla4");
  std::tie(Ano4, Tipo4, Periodo4, NumeroBienes) = claves(pb, 5, {"Ano4", "Tipo4", "Periodo4", "NumeroBienes"});
  std::tie(NIFBienes, NombreBienes, RepBienes, PaisBienes) =
      tercero(pb, 5, {"NIFBienes", "NombreBienes", "RepBienes", "PaisBienes"});
  FacturaBienes = texto(pb, 5, "FacturaBienes", "NUMFAC", 4, f3, QStringLiteral("Identificación de la factura"), 170,
                        40, 250);
  std::tie(FecExpBienes, FecOpBienes, ClaveBienes, BaseBienes, TipoBienes, CuotaBienes, TotalBienes) =
      fechasIVA(pb, 5, f4, false, 43, f5, QStringLiteral("Total"), 45,
                {"FecExpBienes", "FecOpBienes", "ClaveBienes", "BaseBienes", "TipoBienes", "CuotaBienes",
                 "TotalBienes"});
  ProrrataBienes = importe(pb, 5, "ProrrataBienes", "PRO", 4, f6, QStringLiteral("Prorrata"), 60,
                           TEntradaTipo::Numero, 6);
  UtilizacionBienes = fecha(pb, 5, "UtilizacionBienes", "FECINI", 180, f6, QStringLiteral("Fecha inicio utilización"),
                            150, true);
  EntregaBienes = texto(pb, 5, "EntregaBienes", "IDEENT", 4, f7, QStringLiteral("Identificación en la entrega"), 170,
                        40, 250);
  IdBienes = texto(pb, 5, "IdBienes", "IDEBIE", 4, f8, QStringLiteral("Identificación del bien"), 170, 40, 250, true,
                   false, true);
  // The related bars are given in the order of the books. CalcularModelo340 addresses the detail
  // files by the same numbers, 1 for issued invoices to 4 for investment goods, so swapping two
  // bars here would send lines to the wrong book.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 420,
                   .Botones = BotonesF53(),
                   .BarraRelacionada1 = Barra2,
                   .BarraRelacionada2 = Barra3,
                   .BarraRelacionada3 = Barra4,
                   .BarraRelacionada4 = Barra5,
                   .CampoClavePrimera = Ano,
                   .CampoClaveSegunda = TipoDeclaracion,
                   .CampoClaveTercera = Periodo,
                   .CampoFoco = Codigo303,
                   .Cuaderno = Cuaderno,
                   .Construir = true});
  // What differs between the four books, so that one loop can set up their bars alike. A, T, P and
  // N are the entries of the line's key: year, declaration type, period and number.
  struct Libro {
    TBarra* Barra;
    int Fichero;
    TiposdeBarra Tipo;
    TTabla* Grid;
    TEntrada *A, *T, *P, *N;
    TControlDatos* Foco;
    QWidget* Pagina;
  };
  // Each row joins a bar to its file, detail type, grid, key and page. A new book needs a row
  // here, a related bar in Barra1 and a page in the notebook.
  const Libro libros[] = {
      {Barra2, 421, Detalle1, Tabla1, AnoEmitidas, TipoEmitidas, PeriodoEmitidas, NumeroEmitidas, NIFEmitidas, pe},
      {Barra3, 422, Detalle2, Tabla2, AnoRecibidas, TipoRecibidas, PeriodoRecibidas, NumeroRecibidas, NIFRecibidas, pr},
      {Barra4, 423, Detalle3, Tabla3, AnoIntra, TipoIntra, PeriodoIntra, NumeroIntra, NIFIntra, pi},
      {Barra5, 424, Detalle4, Tabla4, Ano4, Tipo4, Periodo4, NumeroBienes, NIFBienes, pb}};
  // Runs once the entries and grids exist, since the settings copy their pointers. Ultimo is true
  // for Barra5 alone, the last bar to be set up; the table's order has to keep it last.
  for (const Libro& l : libros)
    l.Barra->Aplicar({.Name = l.Barra->objectName(),
                      .Fichero = l.Fichero,
                      .Botones = BotonesLineasModelo(),
                      .TipoBarra = l.Tipo,
                      .BarraRelacionada1 = Barra1,
                      .Grid = l.Grid,
                      .CampoClavePrimera = l.A,
                      .CampoClaveSegunda = l.T,
                      .CampoClaveTercera = l.P,
                      .CampoClaveCuarta = l.N,
                      .CampoFoco = l.Foco,
                      .Ultimo = l.Barra == Barra5,
                      .Pagina = l.Pagina,
                      .Construir = true});

  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  // Keeps the images right when the page changes by some way other than a click on them, for
  // example when Barra1DespuesdeLeer leaves the investment goods page.
  connect(Cuaderno, &QTabWidget::currentChanged, this, [this](int) { ActualizarPestanas(); });
  TipoDeclaracion->OnSalidaconCambio = [this](QObject*) { TipoDeclaracionSalidaconCambio(); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  // Adapts a plain function to the signature of the exit event. f is captured by copy, as the
  // handler lives on after this loop variable and the constructor are gone.
  auto salida = [](TEntrada* e, std::function<void()> f) { e->OnSalidaconCambio = [f](QObject*) { f(); }; };
  // The handlers follow one rule in each book. A change in base or rate works out the fee and the
  // total again; a change in the fee alone renews just the total, so that a fee typed by hand is
  // kept.
  for (TEntrada* e : {BaseIVA, PorcentajeIVA}) salida(e, [this] { SalidaIVA(); });
  for (TEntrada* e : {CuotaIVA, CuotaRecargo}) salida(e, [this] { SalidaCuotas(); });
  salida(PorcentajeRecargo, [this] { SalidaPorcentajeRecargo(); });
  for (TEntrada* e : {CampoBaseRecibidas, CampoTipoRecibidas}) salida(e, [this] { SalidaIVARecibidas(); });
  salida(CampoCuotaRecibidas, [this] { SalidaCuotaRecibidas(); });
  for (TEntrada* e : {CampoBaseIntra, CampoTipoIntra}) salida(e, [this] { SalidaIVAIntra(); });
  salida(CampoCuotaIntra, [this] { SalidaCuotaIntra(); });
  for (TEntrada* e : {BaseBienes, TipoBienes}) salida(e, [this] { SalidaBaseBienes(); });
  salida(CuotaBienes, [this] { SalidaCuotaBienes(); });

  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

TF53::~TF53() = default;

// Prepares the first showing: amounts in euros, the current year and declaration type 1. With
// those two filled in, the focus goes to the period, the part of the key still to be typed. The
// investment goods page stays hidden until a December return is read.
void TF53::PrimeraVez() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  // FechaHoy gives the date as a number in yyyyMMdd form, so it goes through text to reach the
  // year: 20240315 becomes "20240315" and then 2024.
  Ano->setValor(QDate::fromString(QString::number(FechaHoy()), QStringLiteral("yyyyMMdd")).year());
  TipoDeclaracion->setValor(1);
  Cuaderno->setTabVisible(kPaginaBienes, false);
  ActualizarPestanas();
  Periodo->setFocus();
  PrimerPaso = true;
}

// Hides all the images first and then places one for each page that can be opened, the ON image
// for the current page and the OFF image for the rest. Hiding first is what removes the image of a
// page that has just been closed or left.
void TF53::ActualizarPestanas() {
  for (QLabel* l : PestanasON) l->hide();
  for (QLabel* l : PestanasOFF) l->hide();
  int x = 0;
  const int actual = Cuaderno->currentIndex();
  for (int n = 0; n < Cuaderno->count() && n < PestanasON.size(); ++n) {
    // A hidden page is skipped without moving x, so the images that follow close up with no gap.
    // With images 100 wide, three open pages stand at 0, 102 and 204.
    if (!Cuaderno->isTabVisible(n)) continue;
    QLabel* l = n == actual ? PestanasON[n] : PestanasOFF[n];
    l->move(x, 1);
    l->show();
    x += l->width() + 2;
  }
}

// A click on a hidden page is ignored. The images are refreshed here as well as through
// currentChanged, because the notebook sends no signal when the page clicked is already the
// current one.
void TF53::PestanaClick(int Pagina) {
  if (!Cuaderno->isTabVisible(Pagina)) return;
  Cuaderno->setCurrentIndex(Pagina);
  ActualizarPestanas();
}

// The reference to an earlier declaration is shown for any type other than 1. It is also called
// after each read, since a value loaded from the record has to set the visibility too.
void TF53::TipoDeclaracionSalidaconCambio() {
  DeclaracionAnterior->setVisible(TipoDeclaracion->Valor().toInt() != 1);
}

// Accepts values up to 12, so 12 stays and 13 is refused, set back to 0 and typed again. A 0
// passes here without a message; Barra1Funcion stops it before an import, a listing or a file.
void TF53::PeriodoSalidaconCambio() {
  if (Periodo->Valor().toInt() <= 12) return;
  MensajeAviso(QStringLiteral("Periodo incorrecto"));
  Periodo->setValor(0);
  Periodo->setFocus();
}

// Runs after the return's bar has read a key. Investment goods belong to period 12, so their page
// is opened or closed according to the period just read. A return already stored ends there; for a
// new one the user is asked whether to calculate it.
void TF53::Barra1DespuesdeLeer() {
  const bool diciembre = Periodo->Valor().toInt() == 12;
  // Leaves the page before it is hidden, so that the code chooses where the user lands, on issued
  // invoices, and not the notebook.
  if (!diciembre && Cuaderno->currentIndex() == kPaginaBienes) Cuaderno->setCurrentIndex(0);
  Cuaderno->setTabVisible(kPaginaBienes, diciembre);
  ActualizarPestanas();
  TipoDeclaracionSalidaconCambio();
  if (!Barra1->Insertar) return;
  if (Confirmar(QStringLiteral("El modelo 340 del periodo no está grabado"), QStringLiteral("¿Desea realizar el cálculo?"),
                true))
    CalcularModelo340();
}

// Replaces the lines of the four books with calculated ones for the key on screen. The old lines
// are cleared first, so a second calculation does not add to the first. The result goes to the
// bar's detail files and is not saved here.
void TF53::CalcularModelo340() {
  for (int b = 1; b <= 4; ++b) Barra1->BorrarTemporal(b);
  const int ano = Ano->Valor().toInt(), tipo = TipoDeclaracion->Valor().toInt(), periodo = Periodo->Valor().toInt();
  TLibros340 r;
  try {
    // The leading :: calls the free function of the same name. Without it the member would be
    // found first and, taking no arguments, would not compile.
    r = ::CalcularModelo340(ano, periodo);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return;
  }
  for (int b = 0; b < 4; ++b) {
    // A book without lines gets nothing added and stays empty after the clearing above. Books
    // count from 0 and the bar's details from 1, so book 0 goes to detail 1 and book 3 to detail
    // 4.
    if (r.Libro[b].isEmpty()) continue;
    Barra1->AnadirLineasDetalle(b + 1, FilasLibro340(static_cast<TLibro340>(b), ano, tipo, periodo, r.Libro[b]));
    if (TClientDataSet* d = Barra1->FicheroDetalle(b + 1); d && d->Active()) d->First();
  }
  // Done for the four bars, including those whose book came out empty, so that no page goes on
  // showing the line it had before the calculation.
  for (TBarra* b : {Barra2, Barra3, Barra4, Barra5}) b->NuevoDetalle(false);
}

// Handles function 5, the import, 7, the AEAT file, and 21 to 25, the ways of listing the draft.
// Other numbers do nothing here.
void TF53::Barra1Funcion(int Funcion) {
  const int ano = Ano->Valor().toInt(), tipo = TipoDeclaracion->Valor().toInt(), periodo = Periodo->Valor().toInt();
  if (Funcion == 5) {
    // The import needs a complete key. The parts are checked in the order year, type, period, and
    // the first one missing gets a message and the focus.
    if (ano == 0) {
      MensajeAviso(QStringLiteral("Debe indicar el año"));
      Ano->setFocus();
      return;
    }
    if (tipo == 0) {
      MensajeAviso(QStringLiteral("Debe indicar el tipo de declaración"));
      TipoDeclaracion->setFocus();
      return;
    }
    if (periodo == 0) {
      MensajeAviso(QStringLiteral("Debe indicar el periodo"));
      Periodo->setFocus();
      return;
    }
    if (AbrirImportacion) {
      AbrirImportacion(this);
      return;
    }
    TF53A importacion(this, this);
    importacion.exec();
    return;
  }
  // Here an incomplete key ends the function without a message, unlike in the import. The year
  // limit concerns the AEAT file alone: a draft can still be listed for a later year.
  if (Funcion == 7 || (Funcion >= 21 && Funcion <= 25)) {
    if (ano == 0 || tipo == 0 || periodo == 0) return;
    if (Funcion == 7 && ano > DatosPrincipal().AnoVersion2) {
      MensajeAviso(QStringLiteral("No se puede generar el fichero del ejercicio indicado"));
      return;
    }
    // The key is copied before the save, and the listing and the file read these copies. What the
    // save does to the entries on screen therefore cannot change which return is listed or sent.
    AnoAuxiliar = ano;
    TipoAuxiliar = tipo;
    PeriodoAuxiliar = periodo;
    // The draft and the file are made from the return as committed: a
    // save that fails makes neither.
    if (!Barra1->Grabacion()) return;
    if (Funcion == 7)
      GenerarFichero340();
    else
      ListarBorrador340(Funcion);
  }
}

// Lists the return with the key in the auxiliary members, read back from the database and not from
// the screen, which is why Barra1Funcion saves first. The rows go through a table in memory that
// lives as long as this call.
void TF53::ListarBorrador340(int Tipo) {
  std::unique_ptr<TClientDataSet> tabla(
      CrearTablaMemoria(QStringLiteral("Borrador53"), QString::fromLatin1(kDefinicionBorrador340)));
  tabla->CreateDataSet();
  try {
    for (const TFilaBorrador340& f : FilasBorrador340(LeerLibros340(AnoAuxiliar, TipoAuxiliar, PeriodoAuxiliar))) {
      tabla->Insert();
      const QVariantList valores{f.Linea, f.Numero, f.NIF, f.Nombre, f.Clave, f.Base, f.Tipo, f.Cuota,
                                 f.Total, f.Pais, f.FechaOperacion, f.FechaExpedicion};
      // Values are stored by position: f.Linea goes to field 0 and f.FechaExpedicion to field 11.
      // The list above must keep the same order as the fields in kDefinicionBorrador340; a field
      // added there in the middle shifts the rest.
      for (int c = 0; c < valores.size(); ++c) tabla->FijarValorCampo(c, valores.at(c));
      tabla->Post();
    }
    Informe1->FicheroDataSet = tabla.get();
    Informe1->Inicializar();
    Informe1->Titulo = TituloBorrador340(AnoAuxiliar, PeriodoAuxiliar);
    // Way 24 is the one that needs a mail address, taken from the company's parameters. The other
    // ways leave the report's EMail as it was.
    if (Tipo == 24) Informe1->EMail = ParametrosActual().EMail;
    Informe1->Listar(Tipo, QStringLiteral("LIN"));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  // The report outlives this call and the table does not, so the pointer is cleared before the
  // table is deleted. The line stands after the catch so that it also runs when the listing ends
  // in an ErrorPrograma.
  Informe1->FicheroDataSet = nullptr;
}

// Builds the request from the auxiliary key, so it relies on Barra1Funcion having set it and saved
// the return. The company is filled in when there is an application object; otherwise it keeps its
// default. An ErrorPrograma ends as a message and the screen stays open.
void TF53::GenerarFichero340() {
  TPeticionFichero340 p;
  p.Ano = AnoAuxiliar;
  p.TipoDeclaracion = TipoAuxiliar;
  p.Periodo = PeriodoAuxiliar;
  if (TAplicacion* a = ObtenerAplicacion()) p.Empresa = a->BDatos;
  try {
    ::GenerarFichero340(p, EscritorModelo340());
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

// ---- The line exits ----

void TF53::SalidaIVA() {
  const double base = Real(BaseIVA), tipo = Real(PorcentajeIVA);
  CuotaIVA->setValor(RedondearImporte(base * tipo / 100.0));
  if (Recargo->Valor().toString().trimmed() == QStringLiteral("*") && tipo != 0.0) {
    // Set to 0 first, so that a rate absent from the tables leaves no surcharge from the previous
    // rate. The tables run in parallel from 1 to 20, and the first entry equal to the rate
    // supplies the percentage at the same index.
    PorcentajeRecargo->setValor(0.0);
    const TParametrosActual& p = ParametrosActual();
    for (int i = 1; i <= 20; ++i)
      if (p.TiposIVA[i] == tipo) {
        PorcentajeRecargo->setValor(p.TiposRecargo[i]);
        break;
      }
  }
  // Uses whatever percentage the entry now holds. With the box unmarked, or a rate of 0, that is
  // the one already there, which the search above did not touch.
  CuotaRecargo->setValor(RedondearImporte(base * Real(PorcentajeRecargo) / 100.0));
  SalidaCuotas();
}

// The total of an issued line is base plus both fees. It is also the handler of the two fee
// entries, so a fee corrected by hand changes the total and is not itself calculated again.
void TF53::SalidaCuotas() {
  Total->setValor(RedondearImporte(Real(BaseIVA) + Real(CuotaIVA) + Real(CuotaRecargo)));
}

// Takes the percentage as typed, without going to the tables. With the box marked, a typed
// percentage lasts until the base or the VAT rate changes, when SalidaIVA looks it up again.
void TF53::SalidaPorcentajeRecargo() {
  CuotaRecargo->setValor(RedondearImporte(Real(BaseIVA) * Real(PorcentajeRecargo) / 100.0));
  SalidaCuotas();
}

namespace {
// Used by the three books without a surcharge. The total is formed from the fee as rounded and
// stored in its entry, so it agrees with the figures on screen: 200 at 10 gives a fee of 20 and a
// total of 220.
void CuotaYTotal(TEntrada* Base, TEntrada* Tipo, TEntrada* Cuota, TEntrada* Total) {
  Cuota->setValor(RedondearImporte(Real(Base) * Real(Tipo) / 100.0));
  Total->setValor(RedondearImporte(Real(Base) + Real(Cuota)));
}
// Leaves the fee alone. If 20 is corrected to 19.99 on a base of 200, the total becomes 219.99 and
// the typed fee stays.
void SoloTotal(TEntrada* Base, TEntrada* Cuota, TEntrada* Total) {
  Total->setValor(RedondearImporte(Real(Base) + Real(Cuota)));
}
}  // namespace

// Received, intra-community and investment goods lines each have this pair of handlers: one for
// base and rate, which replaces a fee typed earlier, and one for the fee, which respects it.
void TF53::SalidaIVARecibidas() {
  CuotaYTotal(CampoBaseRecibidas, CampoTipoRecibidas, CampoCuotaRecibidas, CampoTotalRecibidas);
}
void TF53::SalidaCuotaRecibidas() { SoloTotal(CampoBaseRecibidas, CampoCuotaRecibidas, CampoTotalRecibidas); }
void TF53::SalidaIVAIntra() { CuotaYTotal(CampoBaseIntra, CampoTipoIntra, CampoCuotaIntra, CampoTotalIntra); }
void TF53::SalidaCuotaIntra() { SoloTotal(CampoBaseIntra, CampoCuotaIntra, CampoTotalIntra); }
void TF53::SalidaBaseBienes() { CuotaYTotal(BaseBienes, TipoBienes, CuotaBienes, TotalBienes); }
void TF53::SalidaCuotaBienes() { SoloTotal(BaseBienes, CuotaBienes, TotalBienes); }
