/*
 * Maintains the fixed asset cards of file 55 together with three sets of lines: depreciation
 * charged (file 56), free and fiscal depreciation per year (57) and the annual forecast (157).
 * Barra1 drives the card, and Barra2, Barra3 and Barra4 are tied to it as its details, so the
 * totals and the forecast work on the detail buffers that Barra1 gives out. Leaving a field runs a
 * handler that rebuilds what depends on it: line keys, totals, book value or forecast. The screen
 * can also be opened with a subaccount waiting in DatosPrincipal(); it then starts a new card for
 * it and closes once that card is saved.
 */
#include "ledger/assets/P95.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>

#include "accounting/Amortizaciones.h"
#include "accounting/FichaInmovilizado.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/PlanCuentas.h"
#include "accounting/RegistrosContables.h"
#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Pestana.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "ledger/BotonesLedger.h"
#include "ledger/CamposLedger.h"
#include "ledger/entries/CamposAsientos.h"
#include "listings/PanelBarra.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// The order is the page index used elsewhere: the constructor fills page 0 itself, CrearDatos page
// 1 and CrearDetalle page 2, and FormActivate jumps to page 1.
const QStringList kPaginas = {QStringLiteral("Relación"), QStringLiteral("Datos Inmovilizado"),
                              QStringLiteral("Detalle Amortización")};

constexpr int kAlto = 24;  // the rows of a group

// The list is read by position, so the padding matters: four state entries at 0 to 3, blanks up to
// 19, the three captions at 20 to 22, and blanks again until there are 36 entries.
QStringList BotonesFicha() {
  QStringList l{QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("3*")};
  while (l.size() < 20) l.append(QString());
  l << QStringLiteral("Diskette*Grabar registro") << QStringLiteral("Borrado*Borrar registro")
    << QStringLiteral("Nuevo*Insertar nuevo registro");
  while (l.size() < 36) l.append(QString());
  return l;
}

// The height follows from the number of rows: 7 rows give 22 + 7 * 24 + 4 = 194. The purchase
// group placed at 4 thus ends at 198, just above the disposal group at 208, so adding a row means
// moving the groups below.
QGroupBox* Grupo(QWidget* Padre, const char* Nombre, const QString& Titulo, int Left, int Top, int Ancho,
                 int Filas) {
  return GrupoLedger(Padre, Nombre, Titulo, Left, Top, Ancho, 22 + Filas * kAlto + 4);
}

// The top of row i inside a group, counted from 0: row 2 lies at 20 + 2 * 24 = 68.
int Fila(int i) { return 20 + i * kAlto; }

// The place of an upright detail bar beside its grid.
QWidget* SitioBarraDetalle(QWidget* Pagina, int Left, int Top, int Alto) {
  // The 39 pixels leave room for the grid on the right: a bar at 4 ends at 43 and its table starts
  // at 46.
  auto* sitio = new QWidget(Pagina);
  sitio->setGeometry(Left, Top, 39, Alto);
  return sitio;
}

// A subaccount look-up of bar 1 on the given file.
PropiedadesEntradaConsulta Subcuenta(const char* Nombre, int Top, const char* Campo, const char* Titulo,
                                     int Fichero, int TituloEsp) {
  // Object and column names are plain ASCII and go through fromLatin1; titles hold accents and
  // need fromUtf8, or they would show as garbled pairs of letters. The other builders below follow
  // the same rule.
  return {.Name = QString::fromLatin1(Nombre),
          .Left = 6,
          .Top = Top,
          .Barra = 1,
          .Field = QString::fromLatin1(Campo),
          .FicheroSalida = Fichero,
          .CampoEntrada1 = QStringLiteral("COD"),
          .CamposGrid = QStringLiteral("COD(100/Subcuenta),NOM(300/Descripción)"),
          .NoExiste = true,
          .FichaAcceso = 152,
          .CampoSubcuenta = true,
          .Caracteres = QStringLiteral("0123456789"),
          .LongitudEdit = 12,
          .Titulo = QString::fromUtf8(Titulo),
          .TituloEsp = TituloEsp,
          .WidthEntrada = 100,
          .WidthSalida = 1};  // no name beside the code: the groups are narrow
}

PropiedadesEntrada Campo(const char* Nombre, int Top, const char* Columna, TEntradaTipo Tipo, const char* Titulo,
                         int TituloEsp, int Longitud = 10, int Ancho = 100) {
  return {.Name = QString::fromLatin1(Nombre),
          .Left = 6,
          .Top = Top,
          .Barra = 1,
          .Field = QString::fromLatin1(Columna),
          .Tipo = Tipo,
          .LongitudEdit = Longitud,
          .Titulo = QString::fromUtf8(Titulo),
          .TituloEsp = TituloEsp,
          .EdicionWidth = Ancho};
}

PropiedadesEntrada Opciones(const char* Nombre, int Top, const char* Columna, int Tabla, const char* Titulo,
                            int TituloEsp, int Ancho = 160) {
  // The option is kept as an integer, and the handlers compare it as a number, for instance 1 or 2
  // in Periodicidad.
  return {.Name = QString::fromLatin1(Nombre),
          .Left = 6,
          .Top = Top,
          .Barra = 1,
          .TipoEntrada = TeOpciones,
          .Field = QString::fromLatin1(Columna),
          .Tipo = Entero,
          .TabladeOpciones = Tabla,
          .Titulo = QString::fromUtf8(Titulo),
          .TituloEsp = TituloEsp,
          .ComboWidth = Ancho};
}

// A field of a detail bar.
PropiedadesEntrada Linea(const char* Nombre, int Left, int Top, int Barra, const char* Columna, TEntradaTipo Tipo,
                         const char* Titulo, int Longitud = 10, bool Visible = true) {
  // Barra has to be the number of the detail bar, 2 to 4, and TipodeBarra has to be Detalle, for
  // the field to belong to a line instead of the card. Key fields that the user doesn't type are
  // made with Visible false.
  return {.Name = QString::fromLatin1(Nombre),
          .Left = Left,
          .Top = Top,
          .Barra = Barra,
          .TipodeBarra = Detalle,
          .Field = QString::fromLatin1(Columna),
          .Tipo = Tipo,
          .LongitudEdit = Longitud,
          .Titulo = QString::fromUtf8(Titulo),
          .TituloEsp = 80,
          .EdicionWidth = 100,
          .Visible = Visible};
}

// The rounded sum of a column over a detail buffer; the buffer keeps its
// row.
double SumaColumna(TClientDataSet* b, const char* Columna) {
  // A buffer that is missing, closed or empty, or that lacks the column, adds up to 0, so the
  // totals can be asked for before a card has been read.
  if (!b || !b->Active() || b->IsEmpty()) return 0.0;
  const TField* f = b->FindField(QLatin1String(Columna));
  if (!f) return 0.0;
  // The walk moves the cursor that the grid and the detail bar share, so the current row is marked
  // first and found again afterwards.
  const TBookmark marca = b->GetBookmark();
  double total = 0.0;
  for (b->First(); !b->Eof(); b->Next()) total += b->FieldByName(QLatin1String(Columna))->AsFloat();
  if (marca != 0 && b->BookmarkValid(marca)) b->GotoBookmark(marca);
  // Rounding once, after the sum, removes the remainders of binary addition: ten lines of 0.1 add
  // up to 0.9999999999999999 before it.
  return RedondearImporte(total);
}

// Expands a subaccount typed short to the chart's digits.
void ExpandirAlLeer(TEntradaConsulta* c) {
  // The lambda holds the pointer of the control that stores it, so it doesn't outlive that
  // control. It takes the OnAntesdeLeer slot: assigning another handler to the same control drops
  // the expansion.
  c->OnAntesdeLeer = [c](QObject*) { ExpandirSubcuentaCortaLedger(c); };
}

}  // namespace

// The order of construction matters. The pages are filled before the Aplicar calls, because these
// take pointers to the detail bars, grids and key fields made in CrearDatos and CrearDetalle. The
// handlers are hooked up after that, when the controls they read exist.
TF95::TF95(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F95"));
  setWindowTitle(QStringLiteral("Elementos de Inmovilizado"));
  resize(1000, 568);
  // Decides which subaccount file the supplier look-up and the printed card use, and which column
  // the card lists show: CUEINM with the 1990 file, CUEIN2 otherwise.
  FicheroSubcuentas = FicheroSubcuentasPorContenido();
  const QString subcuentaLista = FicheroSubcuentas == FicheroSubcuentas1990 ? QStringLiteral("CUEINM")
                                                                            : QStringLiteral("CUEIN2");
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Codigo = new TEntradaConsulta(
      this, this,
      {.Name = QStringLiteral("Codigo"), .Left = 10, .Top = 46, .Barra = 1, .Field = QStringLiteral("COD"),
       .FicheroSalida = 55, .CampoEntrada1 = QStringLiteral("COD"),
       .CamposGrid = QStringLiteral("COD(60/Código),%1(100/Subcuenta),NOM(250/Descripción),FECCOM(80/Fecha Compra),"
                                    "PRE(90/Precio),AMOACU(90/Am. contable),AMOFIS(90/Amort. fiscal),"
                                    "RES(90/V.Contable)")
                         .arg(subcuentaLista),
       .NoExiste = true, .Tipo = ecEntero, .Caracteres = QStringLiteral("0123456789"), .LongitudEdit = 5,
       .Titulo = QStringLiteral("Código"), .TituloEsp = 90, .WidthEntrada = 60, .WidthSalida = 1});
  Nombre = new TEntrada(this, this,
                        {.Name = QStringLiteral("Nombre"), .Left = 10, .Top = 72, .Barra = 1,
                         .Field = QStringLiteral("NOM"), .LongitudEdit = 50, .Obligatorio = true,
                         .Titulo = QStringLiteral("Descripción"), .TituloEsp = 90, .EdicionWidth = 400});
  Entrada7 = new TEntrada(this, this, Opciones("Entrada7", 46, "TIPACT", 25, "Clasificación", 90, 220));
  // The builders place a control at Left 6, as suits a group; those that sit directly on the form
  // have to be moved to their own column.
  Entrada7->move(560, 46);
  // CUEIN2 is looked up in file 415 whatever FicheroSubcuentas says; its 1990 counterpart CUEINM
  // has its own field in GrupoPlan1990, on file 5.
  Inmovilizado = new TEntradaConsulta(this, this, Subcuenta("Inmovilizado", 72, "CUEIN2", "Subcuenta", 415, 90));
  Inmovilizado->CampoSalida1 = QStringLiteral("NOM");
  Inmovilizado->setWidthSalida(250);
  Inmovilizado->move(520, 72);
  // The IS NULL test is needed: in SQL a comparison of NULL with '*' is not true, so without it
  // accounts with an empty NOACT would vanish from the list.
  Inmovilizado->SQLGrid = TCadenaFiltro("(NOACT IS NULL OR NOACT<>'*')"_sql);
  ExpandirAlLeer(Inmovilizado);
  // The card button sits at the right end of the record bar's strip.
  PanelBarra1 = new TPanelBarra(this, Barra1);
  PanelBarra1->setObjectName(QStringLiteral("PanelBarra1"));
  PanelBarra1->setTitulo(QStringLiteral("Ficha inmovilzado"));
  PanelBarra1->setNumIcono(12);
  PanelBarra1->setTipoBarra(tbSinBarra);
  PanelBarra1->ColocarElementos();
  // Placed from its right edge, 990 of the form's 1000 pixels, so the width is read after
  // ColocarElementos has laid out the button.
  PanelBarra1->setGeometry(990 - PanelBarra1->width(), 0, PanelBarra1->width(), 39);
  PanelBarra1->OnBotonPulsado = [this](QObject*, int) { PanelBarra1BotonPulsado(); };

  // Fills Cuaderno, PestanasON and PestanasOFF, which PintarPestanas uses later. The strip is 3 *
  // 152 pixels wide, one slot for each name in kPaginas; a fourth page needs a fourth slot.
  const QList<QWidget*> paginas =
      CuadernoPestanasAsientos(this, Cuaderno, kPaginas, QRect(10, 126, 980, 436), QRect(300, 100, 3 * 152, 24), 150,
                               [this](int n) { Barra1Cuaderno(n); }, PestanasON, PestanasOFF);

  // Page "Relación": the cards and the filters by classification.
  QWidget* relacion = paginas.at(0);
  TablaFichas = new TTabla(this, relacion,
                           {.Name = QStringLiteral("TablaFichas"), .Left = 4, .Top = 4, .Width = 830, .Lineas = 15});
  TablaFichas->setColumns({{QStringLiteral("COD"), QStringLiteral("Código"), 60, Qt::AlignRight},
                           {subcuentaLista, QStringLiteral("Subcuenta"), 100, Qt::AlignLeft},
                           {QStringLiteral("NOM"), QStringLiteral("Descripción"), 250, Qt::AlignLeft},
                           {QStringLiteral("FECCOM"), QStringLiteral("Fecha Compra"), 80, Qt::AlignLeft},
                           {QStringLiteral("PRE"), QStringLiteral("Precio"), 80, Qt::AlignRight},
                           {QStringLiteral("AMOACU"), QStringLiteral("Am. contable"), 80, Qt::AlignRight},
                           {QStringLiteral("AMOFIS"), QStringLiteral("Amort. fiscal"), 80, Qt::AlignRight},
                           {QStringLiteral("RES"), QStringLiteral("V.Contable"), 80, Qt::AlignRight}});
  const QList<std::pair<const char*, const char*>> botones = {{"BotonTodos", "Todos"},
                                                              {"BotonIntangibles", "Intangibles"},
                                                              {"BotonTangibles", "Tangibles"},
                                                              {"BotonInmobiliarias", "Inmobiliarias"}};
  QList<QPushButton*> filtros;
  for (int i = 0; i < botones.size(); ++i) {
    auto* b = new QPushButton(QString::fromUtf8(botones.at(i).second), relacion);
    b->setObjectName(QString::fromLatin1(botones.at(i).first));
    b->setGeometry(844, 4 + i * 44, 120, 30);
    auto* tira = new QLabel(relacion);
    tira->setObjectName(QStringLiteral("Tira%1").arg(i));
    tira->setGeometry(844, 36 + i * 44, 120, 4);
    tira->setStyleSheet(QStringLiteral("background-color: #2f6fb5;"));
    TirasFiltro << tira;
    filtros << b;
    // Button 0 stands for no filter and the others for TIPACT 2, 3 and 4, so the index is shifted
    // by one: button 1 gives 2. Filtrar undoes this shift to find the strip to light.
    const int clasificacion = i == 0 ? 0 : i + 1;
    connect(b, &QPushButton::clicked, this, [this, clasificacion] { Filtrar(clasificacion); });
  }
  BotonTodos = filtros.at(0);
  BotonIntangibles = filtros.at(1);
  BotonTangibles = filtros.at(2);
  BotonInmobiliarias = filtros.at(3);

  CrearDatos(paginas.at(1));
  CrearDetalle(paginas.at(2));

  // The position of the related bars fixes the number by which Barra1 hands out their buffers:
  // FicheroDetalle(1) is Barra2 on file 57, (2) is Barra3 on file 56 and (3) is Barra4 on file
  // 157. RecalcularTotales and PorcentajeSalidaconCambio depend on it.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 55,
                   .Botones = BotonesFicha(),
                   .BarraRelacionada1 = Barra2,
                   .BarraRelacionada2 = Barra3,
                   .BarraRelacionada3 = Barra4,
                   .Grid = TablaFichas,
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = Nombre,
                   .Cuaderno = Cuaderno,
                   .Construir = true});
  const QStringList botonesDetalle = BotonesDetalleLedger(QStringLiteral("Borrar línea"), QStringLiteral("Nueva línea"));
  Barra2->Aplicar({.Name = QStringLiteral("Barra2"),
                   .Fichero = 57,
                   .Botones = botonesDetalle,
                   .TipoBarra = Detalle1,
                   .BarraRelacionada1 = Barra1,
                   .Grid = Tabla2,
                   .CampoClavePrimera = Codigo3,
                   .CampoClaveSegunda = Ano3,
                   .CampoFoco = Libre,
                   .Construir = true});
  // A charged line is found by card and Clave2, a hidden key composed from year and month. The
  // cursor therefore goes to Ejercicio, and the handlers of Ejercicio and Mes build the key.
  Barra3->Aplicar({.Name = QStringLiteral("Barra3"),
                   .Fichero = 56,
                   .Botones = botonesDetalle,
                   .TipoBarra = Detalle2,
                   .BarraRelacionada1 = Barra1,
                   .Grid = Tabla3,
                   .CampoClavePrimera = Codigo2,
                   .CampoClaveSegunda = Clave2,
                   .CampoFoco = Ejercicio,
                   .Construir = true});
  Barra4->Aplicar({.Name = QStringLiteral("Barra4"),
                   .Fichero = 157,
                   .Botones = botonesDetalle,
                   .TipoBarra = Detalle3,
                   .BarraRelacionada1 = Barra1,
                   .Grid = Tabla4,
                   .CampoClavePrimera = Codigo1,
                   .CampoClaveSegunda = Ano1,
                   .CampoFoco = ImportePrevision,
                   .Ultimo = true,
                   .Construir = true});

  Barra1->OnCuaderno = [this](QObject*, int Pagina) { Barra1Cuaderno(Pagina); };
  Barra1->OnNuevo = [this](QObject*) { Barra1Nuevo(); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  // Copies the code of the card into Numero during the bar's work. PanelBarra1BotonPulsado relies
  // on it to learn which card to print.
  Barra1->OnOtrosProcesos = [this](QObject*) { Numero = Codigo->Valor().toInt(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  // Barra4 is left out because forecast lines enter neither of the two accumulated totals.
  for (TBarra* b : {Barra2, Barra3}) {
    b->OnBorrar = [this](QObject*) { RecalcularTotales(); };
    b->OnNuevo = [this](QObject*) { RecalcularTotales(); };
  }
  Barra3->OnDespuesdeLeer = [this](QObject*) { Barra3DespuesdeLeer(); };
  Periodicidad->OnSalidaconCambio = [this](QObject*) { PeriodicidadSalidaconCambio(); };
  Tipo->OnSalidaconCambio = [this](QObject*) { TipoSalidaconCambio(); };
  Anos->OnSalidaconCambio = [this](QObject*) { AnosSalidaconCambio(); };
  Porcentaje->OnSalidaconCambio = [this](QObject*) { PorcentajeSalidaconCambio(); };
  // These fields share one handler, which works out the book value from the amounts on screen;
  // leaving an invoice number or the disposal amount just repeats the same sum.
  for (TEntrada* e : {PrecioCompra, ValorResidual, ValorSuelo, FacturaCompra, FacturaVenta, ImporteVenta, NoAmortizar})
    e->OnSalidaconCambio = [this](QObject*) { PrecioCompraSalidaconCambio(); };
  Ejercicio->OnSalidaconCambio = [this](QObject*) { EjercicioSalidaconCambio(); };
  Mes->OnSalidaconCambio = [this](QObject*) { MesSalidaconCambio(); };
  // The line's amounts count as they are typed.
  Importe->OnSalidaconCambio = [this](QObject*) { RecalcularTotales(); };
  Fiscal->OnSalidaconCambio = [this](QObject*) { RecalcularTotales(); };

  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  Cuaderno->setCurrentIndex(0);
  // The tabs are painted explicitly because page 0 may already be the current one; the pictures
  // follow currentIndex, so this comes after it is set.
  PintarPestanas();
}

// Builds the second page in three columns of groups, at 4, 330 and 666. Every field but
// Departamento belongs to bar 1 and names its column of the card, so the bar reads and saves it
// with no further code here.
void TF95::CrearDatos(QWidget* Pagina) {
  // First column: the purchase, the disposal and the remarks.
  QGroupBox* compra = Grupo(Pagina, "GrupoCompra", QStringLiteral("Datos de la compra"), 4, 4, 320, 7);
  FechaCompra = new TEntrada(this, compra, Campo("FechaCompra", Fila(0), "FECCOM", Fecha, "Fecha compra", 120, 10, 90));
  // ::Importe is the value type; plain Importe would be the field of the same name in the detail
  // page. ::Numero below is written so for the same reason.
  PrecioCompra = new TEntrada(this, compra, Campo("PrecioCompra", Fila(1), "PRE", ::Importe, "Precio compra", 120));
  Proveedor = new TEntradaConsulta(this, compra, Subcuenta("Proveedor", Fila(2), "PROVEE", "Proveedor",
                                                           FicheroSubcuentas, 120));
  Proveedor->CamposGrid = QStringLiteral("COD(100/Subcuenta),NOM(250/Nombre),NOMCOM(200/Nombre comercial),NIF(100/NIF)");
  // The parentheses matter: AND binds tighter than OR, so without them accounts of another TIP
  // would be let in whenever their NOACT is filled and isn't '*'.
  Proveedor->SQLGrid = TCadenaFiltro("TIP=2 AND (NOACT IS NULL OR NOACT<>'*')"_sql);
  ExpandirAlLeer(Proveedor);
  TipoElemento = new TEntrada(this, compra, Opciones("TipoElemento", Fila(3), "TIP", 24, "Tipo", 120, 180));
  ValorResidual = new TEntrada(this, compra, Campo("ValorResidual", Fila(4), "VALRES", ::Importe, "Valor residual", 120));
  FacturaCompra = new TEntrada(this, compra, Campo("FacturaCompra", Fila(5), "FACCOM", Texto, "Nº Factura compra", 120));
  ValorSuelo = new TEntrada(this, compra, Campo("ValorSuelo", Fila(6), "VALSUE", ::Importe, "Valor del suelo", 120));

  QGroupBox* baja = Grupo(Pagina, "GrupoBaja", QStringLiteral("Datos de la baja"), 4, 208, 320, 4);
  FechaBaja = new TEntrada(this, baja, Campo("FechaBaja", Fila(0), "FECVEN", Fecha, "Fecha baja", 120, 10, 90));
  ImporteVenta = new TEntrada(this, baja, Campo("ImporteVenta", Fila(1), "PREVEN", ::Importe, "Importe", 120));
  FacturaVenta = new TEntrada(this, baja, Campo("FacturaVenta", Fila(2), "FACVEN", Texto, "Nº Factura venta", 120));
  NoAmortizar = new TEntrada(this, baja,
                             {.Name = QStringLiteral("NoAmortizar"), .Left = 6, .Top = Fila(3), .Barra = 1,
                              .TipoEntrada = TeCheck, .Field = QStringLiteral("NOAMO"),
                              .Titulo = QStringLiteral("No amortizar ejercicio de venta"), .TituloEsp = 220,
                              .StopenCheck = true});

  QGroupBox* observaciones = Grupo(Pagina, "GrupoObservaciones", QStringLiteral("Observaciones"), 4, 336, 320, 1);
  Observaciones = new TEntrada(this, observaciones,
                               {.Name = QStringLiteral("Observaciones"), .Left = 6, .Top = Fila(0), .Barra = 1,
                                .Field = QStringLiteral("TEXOBS"), .LongitudEdit = 250,
                                .Titulo = QString(), .TituloEsp = 0, .EdicionWidth = 300});

  // Second column: the depreciation and the 1990 chart's subaccounts.
  QGroupBox* amortizacion = Grupo(Pagina, "GrupoAmortizacion", QStringLiteral("Datos amortización"), 330, 4, 330, 9);
  Tipo = new TEntrada(this, amortizacion, Opciones("Tipo", Fila(0), "TIPAMO", 4, "Método", 150, 160));
  Porcentaje = new TEntrada(this, amortizacion, Campo("Porcentaje", Fila(1), "PORAMO", ::Numero, "% Anual", 150, 6, 60));
  Periodicidad = new TEntrada(this, amortizacion, Opciones("Periodicidad", Fila(2), "PERAMO", 14, "Periodicidad", 150, 160));
  Anos = new TEntrada(this, amortizacion, Campo("Anos", Fila(3), "ANO", Entero, "Nº Años", 150, 2, 40));
  AmortizacionAcumulada = new TEntradaConsulta(
      this, amortizacion, Subcuenta("AmortizacionAcumulada", Fila(4), "CUEAM2", "Subcuenta Amortización Acumulada",
                                    415, 190));
  GastoDotacion = new TEntradaConsulta(
      this, amortizacion, Subcuenta("GastoDotacion", Fila(5), "CUEDO2", "Subcuenta Gasto/Dotación", 415, 190));
  // Offers just the codes that begin with 6, the expense group of the Spanish chart of accounts.
  // The 1990 look-up below has the same limit.
  GastoDotacion->SQLGrid = TCadenaFiltro("COD LIKE '6%'"_sql);
  for (TEntradaConsulta* c : {AmortizacionAcumulada, GastoDotacion}) ExpandirAlLeer(c);
  AmortizacionContable = new TEntrada(
      this, amortizacion, Campo("AmortizacionContable", Fila(6), "AMOACU", ::Importe, "Amort. Contable", 150));
  AmortizacionFiscal = new TEntrada(
      this, amortizacion, Campo("AmortizacionFiscal", Fila(7), "AMOFIS", ::Importe, "Amort. Fiscal", 150));
  ValorContable = new TEntrada(this, amortizacion, Campo("ValorContable", Fila(8), "RES", ::Importe, "Valor contable", 150));
  // These three are results and can't be typed: RecalcularTotales writes the first two from the
  // detail lines, and PrecioCompraSalidaconCambio the third.
  for (TEntrada* e : {AmortizacionContable, AmortizacionFiscal, ValorContable}) e->setEnabled(false);

  // PrimeraVez shows or hides this group as a whole, according to the company's settings. Its
  // fields stay bound to the card while hidden. The same goes for the analytic and works groups.
  GrupoPlan1990 = Grupo(Pagina, "GrupoPlan1990", QStringLiteral("Cuentas plan 1990"), 330, 264, 330, 3);
  Inmovilizado1990 = new TEntradaConsulta(
      this, GrupoPlan1990, Subcuenta("Inmovilizado1990", Fila(0), "CUEINM", "Subcuenta Inmovilizado", 5, 190));
  Acumulada1990 = new TEntradaConsulta(
      this, GrupoPlan1990, Subcuenta("Acumulada1990", Fila(1), "CUEAMO", "Subcuenta Amortización Acumulada", 5, 190));
  Dotacion1990 = new TEntradaConsulta(
      this, GrupoPlan1990, Subcuenta("Dotacion1990", Fila(2), "CUEDOT", "Subcuenta Gasto/Dotación", 5, 190));
  Dotacion1990->SQLGrid = TCadenaFiltro("COD LIKE '6%'"_sql);
  for (TEntradaConsulta* c : {Inmovilizado1990, Acumulada1990, Dotacion1990}) ExpandirAlLeer(c);

  // Third column: analytic accounts, and the works and departments groups
  // at the same left edge.
  GrupoAnalitica = Grupo(Pagina, "GrupoAnalitica", QStringLiteral("Datos de Contabilidad Analítica"), 666, 4, 300, 3);
  GrupoExplotacion = new TEntradaConsulta(
      this, GrupoAnalitica,
      {.Name = QStringLiteral("GrupoExplotacion"), .Left = 6, .Top = Fila(0), .Barra = 1,
       .Field = QStringLiteral("GRUEXP"), .FicheroSalida = 443, .CampoEntrada1 = QStringLiteral("COD"),
       .CamposGrid = QStringLiteral("COD(60/Grupo),NOM(250/Descripción)"), .NoExiste = true, .Mayusculas = true,
       .LongitudEdit = 3, .Titulo = QStringLiteral("Grupo Explotación"), .TituloEsp = 120, .WidthEntrada = 50,
       .WidthSalida = 1});
  Subgrupo = new TEntrada(this, GrupoAnalitica, Campo("Subgrupo", Fila(1), "SUBEXP", Entero, "Subgrupo", 120, 4, 50));
  TablaReparto = new TEntradaConsulta(
      this, GrupoAnalitica,
      {.Name = QStringLiteral("TablaReparto"), .Left = 6, .Top = Fila(2), .Barra = 1,
       .Field = QStringLiteral("TABEXP"), .FicheroSalida = 26, .CampoEntrada1 = QStringLiteral("COD"),
       .CamposGrid = QStringLiteral("COD(60/Tabla),NOM(250/Descripción)"), .NoExiste = true, .Mayusculas = true,
       .LongitudEdit = 5, .Titulo = QStringLiteral("Tabla de Reparto"), .TituloEsp = 120, .WidthEntrada = 60,
       .WidthSalida = 1});

  PanelRAREVE = Grupo(Pagina, "PanelRAREVE", QStringLiteral("Datos de Obras"), 666, 108, 300, 3);
  SociedadObra = new TEntrada(this, PanelRAREVE, Campo("SociedadObra", Fila(0), "SOCOBR", Texto, "Sociedad", 120, 2, 40));
  Obra = new TEntrada(this, PanelRAREVE, Campo("Obra", Fila(1), "CODOBR", Entero, "Obra", 120, 5, 60));
  TablaObra = new TEntrada(this, PanelRAREVE, Campo("TablaObra", Fila(2), "TABOBR", Entero, "Tabla de reparto", 120, 5, 60));

  PanelVZKBRQ = Grupo(Pagina, "PanelVZKBRQ", QStringLiteral("Datos de Departamentos"), 666, 212, 300, 1);
  // Bound to no column of the card.
  Departamento = new TEntrada(this, PanelVZKBRQ,
                              {.Name = QStringLiteral("Departamento"), .Left = 6, .Top = Fila(0), .LongitudEdit = 6,
                               .Titulo = QStringLiteral("Departamento"), .TituloEsp = 120, .EdicionWidth = 70});
}

// Builds the third page: three blocks from left to right, each with an upright bar, its grid and
// the fields of one line below. The bars are merely created here; the constructor gives them their
// file, grid and keys with Aplicar.
void TF95::CrearDetalle(QWidget* Pagina) {
  const auto etiqueta = [Pagina](const char* Texto, int Left) {
    auto* l = new QLabel(QString::fromUtf8(Texto), Pagina);
    l->adjustSize();
    l->move(Left, 4);
  };
  // File 56: the depreciation charged.
  etiqueta("Amortización contable realizada", 4);
  Barra3 = new TBarra(this, SitioBarraDetalle(Pagina, 4, 24, 150), {.Name = QStringLiteral("Barra3")});
  Tabla3 = new TTabla(this, Pagina, {.Name = QStringLiteral("Tabla3"), .Left = 46, .Top = 24, .Width = 400, .Lineas = 6});
  Tabla3->setColumns({{QStringLiteral("PER"), QStringLiteral("Ejercicio"), 80, Qt::AlignLeft},
                      {QStringLiteral("MES"), QStringLiteral("Mes"), 50, Qt::AlignRight},
                      {QStringLiteral("IMP"), QStringLiteral("Importe"), 100, Qt::AlignRight},
                      {QStringLiteral("SER"), QStringLiteral("Serie"), 60, Qt::AlignLeft},
                      {QStringLiteral("DOC"), QStringLiteral("Doc."), 70, Qt::AlignRight}});
  // The card code and the composed key are hidden and lie at the same spot as Ejercicio. They are
  // filled by code, never typed, yet the bar needs them as its two key fields.
  Codigo2 = new TEntrada(this, Pagina, Linea("Codigo2", 4, 190, 3, "COD", Entero, "Código", 5, false));
  Clave2 = new TEntrada(this, Pagina, Linea("Clave2", 4, 190, 3, "CLA", Texto, "Clave", 7, false));
  Ejercicio = new TEntradaConsulta(
      this, Pagina,
      {.Name = QStringLiteral("Ejercicio"), .Left = 4, .Top = 190, .Barra = 3, .Field = QStringLiteral("PER"),
       .TipodeBarra = Detalle, .FicheroSalida = 20, .CampoEntrada1 = QStringLiteral("COD"),
       .CamposGrid = QStringLiteral("COD(60/Ejercicio),NOM(250/Descripción)"), .NoExiste = true,
       .Mayusculas = true, .LongitudEdit = 5, .Titulo = QStringLiteral("Ejercicio"), .TituloEsp = 80,
       .WidthEntrada = 60, .WidthSalida = 1});
  Mes = new TEntrada(this, Pagina, Linea("Mes", 4, 216, 3, "MES", Entero, "Mes", 2));
  Importe = new TEntrada(this, Pagina, Linea("Importe", 4, 242, 3, "IMP", ::Importe, "Importe"));
  Serie = new TEntrada(this, Pagina, Linea("Serie", 4, 268, 3, "SER", Texto, "Serie", 5));
  Documento = new TEntrada(this, Pagina, Linea("Documento", 4, 294, 3, "DOC", Entero, "Documento", 9));
  Documento->setUltimoDetalle(true);
  for (TEntrada* e : {Serie, Documento}) e->setEnabled(false);
  // Serie and Documento are disabled, so Importe is the last field of the line that can be typed
  // in and carries the end of line mark as well.
  Importe->setUltimoDetalle(true);

  // File 57: free and fiscal depreciation per year.
  etiqueta("Amortización libre y fiscal", 470);
  Barra2 = new TBarra(this, SitioBarraDetalle(Pagina, 470, 24, 150), {.Name = QStringLiteral("Barra2")});
  Tabla2 = new TTabla(this, Pagina, {.Name = QStringLiteral("Tabla2"), .Left = 512, .Top = 24, .Width = 240, .Lineas = 6});
  Tabla2->setColumns({{QStringLiteral("EJE"), QStringLiteral("Año"), 60, Qt::AlignRight},
                      {QStringLiteral("IMP"), QStringLiteral("Libre"), 80, Qt::AlignRight},
                      {QStringLiteral("AMOFIS"), QStringLiteral("Fiscal"), 80, Qt::AlignRight}});
  Codigo3 = new TEntrada(this, Pagina, Linea("Codigo3", 470, 190, 2, "COD", Entero, "Código", 5, false));
  Ano3 = new TEntrada(this, Pagina, Linea("Ano3", 470, 190, 2, "EJE", Entero, "Año", 4));
  Libre = new TEntrada(this, Pagina, Linea("Libre", 470, 216, 2, "IMP", ::Importe, "Libre"));
  Fiscal = new TEntrada(this, Pagina, Linea("Fiscal", 470, 242, 2, "AMOFIS", ::Importe, "Fiscal"));
  Fiscal->setUltimoDetalle(true);

  // File 157: the annual forecast.
  etiqueta("Previsión de amortización anual", 770);
  Barra4 = new TBarra(this, SitioBarraDetalle(Pagina, 770, 24, 150), {.Name = QStringLiteral("Barra4")});
  Tabla4 = new TTabla(this, Pagina, {.Name = QStringLiteral("Tabla4"), .Left = 812, .Top = 24, .Width = 150, .Lineas = 6});
  Tabla4->setColumns({{QStringLiteral("ANO"), QStringLiteral("Año"), 50, Qt::AlignRight},
                      {QStringLiteral("IMP"), QStringLiteral("Importe"), 80, Qt::AlignRight}});
  Codigo1 = new TEntrada(this, Pagina, Linea("Codigo1", 770, 190, 4, "COD", Entero, "Código", 5, false));
  Ano1 = new TEntrada(this, Pagina, Linea("Ano1", 770, 190, 4, "ANO", Entero, "Año", 4));
  ImportePrevision = new TEntrada(this, Pagina, Linea("ImportePrevision", 770, 216, 4, "IMP", ::Importe, "Importe"));
  ImportePrevision->setUltimoDetalle(true);
}

// Settles what depends on the company and the installation: the groups in use, the annual layout
// without a month, and the list with no classification filter, which also lights the first strip.
void TF95::PrimeraVez() {
  const TParametrosActual& p = ParametrosActual();
  GrupoPlan1990->setVisible(p.Librosdel90);
  GrupoAnalitica->setVisible(p.Analitica);
  PanelRAREVE->setVisible(DatosPrincipal().EnlaceObras);
  PanelVZKBRQ->setVisible(DatosPrincipal().EnlaceBrenqa);
  MostrarMes(3);
  Filtrar(0);
}

void TF95::showEvent(QShowEvent* Evento) {
  TFormulario::showEvent(Evento);
  FormActivate();
}

// Catches the return to a window that is already open, which brings no new show event. Both this
// and showEvent may reach FormActivate for one opening; the second call finds CuentaPaso empty and
// returns.
bool TF95::event(QEvent* Evento) {
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && Activada()) FormActivate();
  return r;
}

// Starts a new card for a subaccount left in CuentaPaso by another screen. With nothing waiting it
// does nothing, so it can run on each activation without disturbing the card being edited.
void TF95::FormActivate() {
  TDatosPrincipal& paso = DatosPrincipal();
  const QString cuenta = paso.CuentaPaso.trimmed();
  if (cuenta.isEmpty()) return;
  // Emptied before anything else is done, so that a further activation during the steps below
  // doesn't start a second card.
  paso.CuentaPaso.clear();
  QString nombre;
  {
    const TConsultaAbierta c(AbrirConsulta(FicheroSubcuentas2008, QStringLiteral("COD"), QStringLiteral("COD,NOM"), 0,
                                           TCadenaFiltro{Igual(QStringLiteral("COD"), cuenta)}));
    if (c && !c->Eof()) {
      c->First();
      nombre = c->FieldByName(QStringLiteral("NOM"))->AsString().trimmed();
    }
  }
  // From here on a save closes the screen, through Barra1DespuesdeGrabar.
  VienedeSubcuentas = true;
  // A new card under the next free code.
  Codigo->setText(QString::number(Barra1->SiguienteCodigoBarra()));
  // Leaving the key field makes the bar look up the code and open the new card. Name and
  // subaccount are written after it, since the bar's own read could overwrite values set earlier.
  Barra1->SalidaCampoClave(1, Barra1);
  Nombre->setText(nombre);
  Inmovilizado->setText(cuenta);
  Barra1Cuaderno(1);
  Proveedor->Foco();
}

void TF95::PintarPestanas() { ColocarPestanas(PestanasON, PestanasOFF, Cuaderno->currentIndex()); }

void TF95::Barra1Cuaderno(int Pagina) {
  // The tabs are repainted only when PasarPaginaCuaderno reports true; otherwise their pictures
  // stay as they are.
  if (PasarPaginaCuaderno(Cuaderno, Pagina)) PintarPestanas();
}

void TF95::Filtrar(int Clasificacion) {
  Filtro = Clasificacion;
  // The _sql suffix applies to text written in the source, so each classification has its own
  // literal instead of a condition put together at run time. Values 0 and 1 reach the default,
  // with no condition on TIPACT.
  switch (Clasificacion) {
    case 2:
      Barra1->AnadirFiltroTabla("TIPACT=2"_sql);
      break;
    case 3:
      Barra1->AnadirFiltroTabla("TIPACT=3"_sql);
      break;
    case 4:
      Barra1->AnadirFiltroTabla("TIPACT=4"_sql);
      break;
    default:
      Barra1->AnadirFiltroTabla(""_sql);
      break;
  }
  const int elegido = Clasificacion <= 1 ? 0 : Clasificacion - 1;
  for (int i = 0; i < TirasFiltro.size(); ++i) TirasFiltro.at(i)->setVisible(i == elegido);
}

// Adapts the field and the second column of the charged lines to the periodicity: 1 is a month, 2
// a quarter, and anything else hides the field and leaves the heading blank.
void TF95::MostrarMes(int Periodicidad) {
  const bool visible = Periodicidad == 1 || Periodicidad == 2;
  const QString titulo = Periodicidad == 1 ? QStringLiteral("Mes") : Periodicidad == 2 ? QStringLiteral("Trim.")
                                                                                         : QStringLiteral(" ");
  Mes->setVisible(visible);
  if (visible) Mes->setTitulo(titulo);
  QList<TColumna> columnas = Tabla3->Columns();
  // Index 1 is the MES column set in CrearDetalle. The grid is set up again only if the heading
  // really changes, as this runs after every card read.
  if (columnas.size() > 1 && columnas[1].Titulo != titulo) {
    columnas[1].Titulo = titulo;
    Tabla3->setColumns(columnas);
  }
}

void TF95::Barra1Nuevo() { MostrarMes(3); }

// For a card being inserted the years field stays hidden until a method other than 1 is chosen.
// For a stored card, both the month and the years field follow the values just read.
void TF95::Barra1DespuesdeLeer() {
  if (Barra1->Insertar) {
    Anos->setVisible(false);
    return;
  }
  MostrarMes(Periodicidad->Valor().toInt());
  Anos->setVisible(Tipo->Valor().toInt() != 1);
}

void TF95::PeriodicidadSalidaconCambio() { MostrarMes(Periodicidad->Valor().toInt()); }

void TF95::TipoSalidaconCambio() { Anos->setVisible(Tipo->Valor().toInt() != 1); }

// The field is visible for every method but 1, so the method is checked again here: where
// AdmiteAnosVidaUtil says no, the user is told why and the years return to 0.
void TF95::AnosSalidaconCambio() {
  if (AdmiteAnosVidaUtil(Tipo->Valor().toInt())) return;
  MensajeAviso(QStringLiteral("Sólo se podrán indicar los años de vida útil para los"),
               QStringLiteral("métodos creciente y decreciente"));
  Anos->setValor(0);
}

// Works out a forecast from the purchase data and the new percentage. If the calculation yields no
// lines, nothing is asked and the present forecast stays; the same happens if the user declines.
void TF95::PorcentajeSalidaconCambio() {
  const QList<TPrevisionAmortizacion> prevision =
      CalcularPrevisionAmortizacion(FechaCompra->Valor().toInt(), PrecioCompra->Valor().toDouble(),
                                    ValorResidual->Valor().toDouble(), ValorSuelo->Valor().toDouble(),
                                    Porcentaje->Valor().toDouble());
  if (prevision.isEmpty()) return;
  if (!Confirmar(QStringLiteral("Confirme que desea que el programa calcule la previsión de amortización"), QString(),
                 true))
    return;
  // The forecast replaces the lines on screen; the card's save writes it.
  TClientDataSet* b = Barra1->FicheroDetalle(3);
  if (!b || !b->Active()) return;
  b->EmptyDataSet();
  const int codigo = Codigo->Valor().toInt();
  for (const TPrevisionAmortizacion& a : prevision) {
    b->Append();
    // Each line carries the code of the card on screen, the first part of its key; the year is the
    // second.
    b->FieldByName(QStringLiteral("COD"))->setValue(codigo);
    b->FieldByName(QStringLiteral("ANO"))->setValue(a.Ano);
    b->FieldByName(QStringLiteral("IMP"))->setValue(a.Importe);
    b->Post();
  }
  b->First();
}

void TF95::PrecioCompraSalidaconCambio() {
  ValorContable->setValor(ValorContableFicha(PrecioCompra->Valor().toDouble(), ValorResidual->Valor().toDouble(),
                                             ValorSuelo->Valor().toDouble(),
                                             AmortizacionContable->Valor().toDouble()));
}

// Sums the charged lines and the fiscal column into their fields, then refreshes the book value.
// The order counts, because the book value is worked out from the AmortizacionContable just
// written.
void TF95::RecalcularTotales() {
  AmortizacionContable->setValor(SumaColumna(Barra1->FicheroDetalle(2), "IMP"));
  AmortizacionFiscal->setValor(SumaColumna(Barra1->FicheroDetalle(1), "AMOFIS"));
  PrecioCompraSalidaconCambio();
}

// With monthly or quarterly depreciation the year alone doesn't identify a line, so the cursor
// moves on to Mes and the key is built there. An annual line is complete at this point and takes
// periodicity 3 and month 0.
void TF95::EjercicioSalidaconCambio() {
  const int periodicidad = Periodicidad->Valor().toInt();
  if (periodicidad == 1 || periodicidad == 2) {
    Mes->Foco();
    return;
  }
  const QString periodo = Ejercicio->Text().trimmed();
  if (periodo.isEmpty()) return;
  Clave2->setText(ClaveLineaAmortizacion(periodo, 3, 0));
  Barra3->SalidaCampoClave(2, Clave2);
  // Opening a new line can blank its fields, so the year, saved before the look-up, is put back. A
  // line that was found shows its own stored values.
  if (Barra3->Insertar) Ejercicio->setText(periodo);
}

// Builds the key from year, periodicity and month and lets the bar look for it. Both typed values
// are held in locals first, because they have to be restored if the bar opens a new line.
void TF95::MesSalidaconCambio() {
  const QString periodo = Ejercicio->Text().trimmed();
  if (periodo.isEmpty()) return;
  const int mes = Mes->Valor().toInt();
  Clave2->setText(ClaveLineaAmortizacion(periodo, Periodicidad->Valor().toInt(), mes));
  Barra3->SalidaCampoClave(2, Clave2);
  if (Barra3->Insertar) {
    Ejercicio->setText(periodo);
    Mes->setValor(mes);
  }
  Importe->Foco();
}

// Recovers the year of a new line from its key when the field is blank: the first five characters,
// the length of Ejercicio, are the period. A Clave2 of "2024 03" gives "2024".
void TF95::Barra3DespuesdeLeer() {
  if (Barra3->Insertar && Ejercicio->Text().trimmed().isEmpty())
    Ejercicio->setText(Clave2->Text().left(5).trimmed());
}

// The totals are brought up to date before the save, so the card stores figures that match its
// lines. Missing depreciation data doesn't forbid saving; NoGrabar is raised just when the user
// doesn't confirm.
void TF95::Barra1AntesdeGrabar(bool& NoGrabar) {
  RecalcularTotales();
  if (!FaltanDatosAmortizacion(Tipo->Valor().toInt(), Periodicidad->Valor().toInt(), Porcentaje->Valor().toDouble()))
    return;
  if (!Confirmar(QStringLiteral("No se ha indicado algún dato para realizar el cálculo de la amortización"),
                 QStringLiteral("Confirme si desea continuar con la grabación"), false))
    NoGrabar = true;
}

void TF95::Barra1DespuesdeGrabar() {
  if (VienedeSubcuentas) close();
}

// Saves the card and then prints it. Numero serves as a signal: it is set to 0 beforehand, and the
// bar's OnOtrosProcesos handler fills it with the code of the card. A value still 0 after the save
// means there is no card to print.
void TF95::PanelBarra1BotonPulsado() {
  QPointer<TF95> yo(this);
  const int antes = Numero;
  Numero = 0;
  const bool grabado = Barra1->Grabacion();
  // The screen may have closed after the save (opened from the subaccounts screen).
  if (!yo) {
    return;
  }
  if (!grabado || Numero == 0) {
    // Puts back the earlier number if the bar supplied none, so a failed save doesn't lose the
    // card that Numero stood for.
    if (Numero == 0) Numero = antes;
    return;
  }
  ImprimirFicha();
}

void TF95::ImprimirFicha() { ImprimirFichaInmovilizado(Numero, FicheroSubcuentas); }
