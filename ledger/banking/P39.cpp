/*
 * Builds the due-date listing screens for payments and for collections from one class, with the
 * flag Pagos choosing texts, options and filters. A bar function gathers the fields into one
 * selection, refuses it when its dates are empty, and then takes one of two paths. The detailed
 * path prints file 27 directly, and two report handlers work out the document and invoice texts
 * line by line. The totalled path first adds up the due dates into a table in memory and prints
 * that table. Errors of the program from either path end as a notice on the screen.
 */
#include "ledger/banking/P39.h"

#include <QGroupBox>
#include <QPointer>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/PlanCuentas.h"
#include "accounting/RegistrosContables.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/TablasMemoria.h"
#include "ledger/CamposLedger.h"
#include "ledger/banking/SalidaListado.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// An empty or non-numeric value gives 0, so a date left blank reaches the selection as 0.
int ValorEntero(const TEntrada* e) { return e->Valor().toInt(); }

QGroupBox* Grupo(QWidget* Padre, const char* Nombre, const QString& Titulo, int Left, int Top, int Ancho, int Alto) {
  return GrupoLedger(Padre, Nombre, Titulo, Left, Top, Ancho, Alto);
}

// The subaccount file of a listing over every period: 415 when it holds a
// subaccount, else 5; an engine that cannot tell keeps 415.
int FicheroSubcuentasListado() {
  // Only ErrorPrograma is absorbed here; any other exception goes on and stops the construction of
  // the screen.
  try {
    return FicheroSubcuentasPorContenido();
  } catch (const ErrorPrograma&) {
  }
  return FicheroSubcuentas2008;
}

}  // namespace

TF39::TF39(QWidget* Propietario) : TF39(true, Propietario) {}

// Pagos is set in the initializer list, before Construir runs, because nearly every choice of the
// layout depends on it. The two screens differ by this flag and not by overrides: a virtual call
// made from this constructor would not reach TF40.
TF39::TF39(bool Pagos_, QWidget* Propietario) : TFormulario(Propietario), Pagos(Pagos_) { Construir(); }

TF39::~TF39() = default;

TF40::TF40(QWidget* Propietario) : TF39(false, Propietario) {}

void TF39::Construir() {
  const int numero = Pagos ? 39 : 40;
  setObjectName(QStringLiteral("F%1").arg(numero));
  setWindowTitle(Pagos ? QStringLiteral("Listado de Vencimientos de Pago")
                       : QStringLiteral("Listado de Vencimientos de Cobro"));
  setTag(numero);
  resize(620, 470);
  // Must come before the fields and the reports, which take the file number when they are set up
  // further down.
  FicheroSubcuentas = FicheroSubcuentasListado();
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});

  QGroupBox* seleccion = Grupo(this, "GrupoSeleccion", QStringLiteral("Selección"), 4, 44, 612, 134);
  // The situation goes into the selection as a number, and the two sides have different lists: 4
  // exists for payments only, where validated due dates are split into listed and not listed.
  const QStringList situaciones =
      Pagos ? QStringList{QStringLiteral("Todos"), QStringLiteral("No Validados"),
                          QStringLiteral("Validados y No Listados"), QStringLiteral("Validados y Listados")}
            : QStringList{QStringLiteral("Todos"), QStringLiteral("No Validados"), QStringLiteral("Validados")};
  Situacion = new TEntrada(this, seleccion,
                           {.Name = QStringLiteral("Situacion"), .Left = 8, .Top = 20, .Barra = 1,
                            .TipoEntrada = TeOpciones, .Tipo = TEntradaTipo::Entero,
                            .Titulo = QStringLiteral("Situación"), .TituloEsp = 130, .ComboWidth = 180,
                            .Items = situaciones});
  Totalizar = CasillaLedger(this, seleccion, "Totalizar", QStringLiteral("Listado totalizado"), 400, 20, 130);
  ClienteProveedor = new TEntradaConsulta(
      this, seleccion,
      {.Name = Pagos ? QStringLiteral("Proveedor") : QStringLiteral("Cliente"),
       .Left = 8,
       .Top = 46,
       .Barra = 1,
       .FicheroSalida = FicheroSubcuentas,
       .CampoEntrada1 = QStringLiteral("COD"),
       .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(120/Subcuenta),NOM(400/Nombre)"),
       .SQLGrid = Pagos ? TCadenaFiltro("TIP=2"_sql) : TCadenaFiltro("TIP=1"_sql),
       .Caracteres = QStringLiteral("0123456789"),
       .LongitudEdit = 12,
       .Titulo = Pagos ? QStringLiteral("Proveedor") : QStringLiteral("Cliente"),
       .TituloEsp = 130,
       .WidthEntrada = 100,
       .WidthSalida = 300});
  // Both screens offer the same TIP 4 subaccounts here; only the name and the title change.
  CobroPago = new TEntradaConsulta(
      this, seleccion,
      {.Name = Pagos ? QStringLiteral("Pago") : QStringLiteral("Cobro"),
       .Left = 8,
       .Top = 72,
       .Barra = 1,
       .FicheroSalida = FicheroSubcuentas,
       .CampoEntrada1 = QStringLiteral("COD"),
       .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(120/Subcuenta),NOM(400/Nombre)"),
       .SQLGrid = TCadenaFiltro{Igual(QStringLiteral("TIP"), 4)},
       .Caracteres = QStringLiteral("0123456789"),
       .LongitudEdit = 12,
       .Titulo = Pagos ? QStringLiteral("Subcuenta Pago") : QStringLiteral("Subcuenta Cobro"),
       .TituloEsp = 130,
       .WidthEntrada = 100,
       .WidthSalida = 300});
  Tipo = new TEntradaConsulta(this, seleccion,
                              {.Name = QStringLiteral("Tipo"), .Left = 8, .Top = 98, .Barra = 1,
                               .FicheroSalida = 28, .CampoEntrada1 = QStringLiteral("COD"),
                               .CampoSalida1 = QStringLiteral("NOM"),
                               .CamposGrid = QStringLiteral("COD(80/Código),NOM(300/Nombre)"), .Mayusculas = true,
                               .LongitudEdit = 3, .Titulo = QStringLiteral("Tipo de Vencimiento"),
                               .TituloEsp = 130, .WidthEntrada = 50, .WidthSalida = 300});

  QGroupBox* agrupacion = Grupo(this, "GrupoAgrupacion", QStringLiteral("Agrupación"), 4, 182, 612, 100);
  const QStringList opciones{QStringLiteral("Ninguna"), QStringLiteral("Tipo Vencimiento"),
                             Pagos ? QStringLiteral("Proveedor") : QStringLiteral("Cliente"),
                             Pagos ? QStringLiteral("Subcuenta Pago") : QStringLiteral("Subcuenta Cobro")};
  // The three levels share one list of options, so a number means the same grouping whichever
  // level it is chosen on.
  auto nivel = [&](const char* nombre, const char* titulo, int top) {
    return new TEntrada(this, agrupacion,
                        {.Name = QLatin1String(nombre), .Left = 8, .Top = top, .Barra = 1,
                         .TipoEntrada = TeOpciones, .Tipo = TEntradaTipo::Entero,
                         .Titulo = QLatin1String(titulo), .TituloEsp = 130, .ComboWidth = 180, .Items = opciones});
  };
  Agrupacion1 = nivel("Agrupacion1", "1", 20);
  Agrupacion2 = nivel("Agrupacion2", "2", 46);
  Agrupacion3 = nivel("Agrupacion3", "3", 72);

  // The two pointers are taken by reference, so each call fills the member fields named in its
  // arguments, and Seleccion can read them later.
  auto rango = [&](const char* grupo, const QString& titulo, int top, TEntrada*& inicial, TEntrada*& final,
                   const char* nombreInicial, const char* nombreFinal) {
    QGroupBox* g = Grupo(this, grupo, titulo, 4, top, 612, 50);
    inicial = new TEntrada(this, g,
                           {.Name = QLatin1String(nombreInicial), .Left = 8, .Top = 20, .Barra = 1,
                            .Tipo = Fecha, .Titulo = QStringLiteral("Fecha inicial"), .TituloEsp = 130});
    final = new TEntrada(this, g,
                         {.Name = QLatin1String(nombreFinal), .Left = 320, .Top = 20, .Barra = 1, .Tipo = Fecha,
                          .Titulo = QStringLiteral("Fecha final"), .TituloEsp = 100});
  };
  rango("GrupoVencimiento", QStringLiteral("Acotación por fecha de vencimiento"), 286, FecIniVencimiento,
        FecFinVencimiento, "FecIniVencimiento", "FecFinVencimiento");
  rango("GrupoFactura", QStringLiteral("Acotación por fecha de factura"), 340, FecIniFactura, FecFinFactura,
        "FecIniFactura", "FecFinFactura");
  rango("GrupoValidacion", QStringLiteral("Acotación por fecha de validación"), 394, FecIniValidacion,
        FecFinValidacion, "FecIniValidacion", "FecFinValidacion");

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesSalidaListado(),
                   .CampoFoco = Situacion,
                   .Construir = true});
  // The look-up files are opened here: the bar has no file of its own.
  for (TEntradaConsulta* c : {ClienteProveedor, CobroPago, Tipo}) c->RefrescarFicherosTemporales();
  // A short subaccount is expanded both before the look-up reads it and on leaving the field, so
  // that the name shown and the code put in the selection belong to the full subaccount.
  for (TEntradaConsulta* c : {ClienteProveedor, CobroPago}) {
    c->OnAntesdeLeer = [c](QObject*) { ExpandirSubcuentaCortaLedger(c); };
    c->OnExit = [c](QObject*) { ExpandirSubcuentaCortaLedger(c); };
  }
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Totalizar->OnChange = [this](QObject*) { TotalizarCambio(); };

  // This report reads file 27 itself, with a filter and an order set at each listing. Its two
  // handlers work together: ChequeoLinea prepares the texts of a line and ListaLinea hands them to
  // the labels.
  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Fichero = 27;
  Informe1->Nombre = QStringLiteral("Vencimientos");
  Informe1->Titulo = windowTitle();
  Informe1->TipoLetra = QStringLiteral("Arial");
  Informe1->TamanoLetra = 7;
  Informe1->Cabecera = DisenoListadoVencimientos(FicheroSubcuentas);
  Informe1->OnChequeoLinea = [this](bool& si) { ChequeoLinea(si); };
  Informe1->OnListaLinea = [this](QObject* s, QString& v) { ListaLinea(s, v); };

  // No file is given here, because the rows come from the memory table that ListadoTotalizado
  // passes in.
  Informe2 = new TInforme(this);
  Informe2->setObjectName(QStringLiteral("Informe2"));
  Informe2->Nombre = QStringLiteral("Vencimientos");
  Informe2->Titulo = windowTitle();
  Informe2->Cabecera = DisenoTotalVencimientos();

  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

// Options count from 1. The screen thus opens with every situation and with the first grouping on
// its fourth option, the payment or collection subaccount; the other two levels start at 1, no
// grouping.
void TF39::PrimeraVez() {
  Situacion->setValor(1);
  Agrupacion1->setValor(4);
  Agrupacion2->setValor(1);
  Agrupacion3->setValor(1);
}

// A totalled listing groups by the first level alone, so the other two are hidden. Their values
// are not cleared: unticking the box brings back what was chosen.
void TF39::TotalizarCambio() {
  const bool totalizado = CasillaMarcada(Totalizar);
  Agrupacion2->setVisible(!totalizado);
  Agrupacion3->setVisible(!totalizado);
}

TSeleccionListadoVencimientos TF39::Seleccion() const {
  TSeleccionListadoVencimientos s;
  s.Situacion = ValorEntero(Situacion);
  s.Agrupacion1 = ValorEntero(Agrupacion1);
  // A hidden level may still hold a choice, so a totalled listing puts 1, no grouping, in its
  // place. With 4, 2, 3 on the fields the selection carries 4, 1, 1.
  s.Agrupacion2 = CasillaMarcada(Totalizar) ? 1 : ValorEntero(Agrupacion2);
  s.Agrupacion3 = CasillaMarcada(Totalizar) ? 1 : ValorEntero(Agrupacion3);
  s.ClienteProveedor = ClienteProveedor->Valor().toString().trimmed();
  s.CobroPago = CobroPago->Valor().toString().trimmed();
  s.TipoVencimiento = Tipo->Valor().toString().trimmed();
  s.FecIniVencimiento = ValorEntero(FecIniVencimiento);
  s.FecFinVencimiento = ValorEntero(FecFinVencimiento);
  s.FecIniFactura = ValorEntero(FecIniFactura);
  s.FecFinFactura = ValorEntero(FecFinFactura);
  s.FecIniValidacion = ValorEntero(FecIniValidacion);
  s.FecFinValidacion = ValorEntero(FecFinValidacion);
  return s;
}

// Functions outside 1 to 5 are ignored. The dates are checked before either listing starts, so a
// refused selection opens no progress window and touches no report.
void TF39::Barra1Funcion(int Funcion) {
  if (Funcion < 1 || Funcion > 5) return;
  if (FechasListadoVacias(Seleccion())) {
    MensajeAviso(MensajeFechasListadoVacias());
    return;
  }
  try {
    if (CasillaMarcada(Totalizar))
      ListadoTotalizado(Funcion);
    else
      ListadoDetallado(Funcion);
  } catch (const ErrorPrograma& e) {
    // The error may come while a progress window is open, so it is closed before the notice
    // appears.
    CerrarMensajeProceso();
    MensajeAviso(e.Mensaje());
  }
}

void TF39::ListadoDetallado(int Funcion) {
  const TSeleccionListadoVencimientos s = Seleccion();
  Informe1->Inicializar();
  // The design's marks are changed only when the subaccounts come from the other file; with 415
  // the heading stays as it was built.
  if (FicheroSubcuentas != FicheroSubcuentas2008) {
    Informe1->PonerMarca(0, 13, QString::number(FicheroSubcuentas));
    Informe1->PonerMarca(8, 13, QString::number(FicheroSubcuentas));
  }
  const QStringList lineas = LineasCabeceraVencimientos(Pagos, s);
  Informe1->Linea1 = lineas.value(0);
  Informe1->Linea2 = lineas.value(1);
  Informe1->Linea3 = lineas.value(2);
  Informe1->Filtrado = FiltroListadoVencimientos(Pagos, s);
  // The level goes up even when an option gives no column. If the second one gives none, the third
  // grouping is still assigned to level 3 and not moved up to 2.
  int nivel = 0;
  for (int opcion : {s.Agrupacion1, s.Agrupacion2, s.Agrupacion3}) {
    ++nivel;
    const QString columna = ColumnaAgrupacion(opcion);
    if (!columna.isEmpty()) Informe1->AsignarCabecera(nivel, QString(), columna);
  }
  // The address is emptied for the other outputs, because the report object outlives the call and
  // would keep the one set by an earlier e-mail listing.
  Informe1->EMail = Funcion == 5 ? ParametrosActual().EMail : QString();
  // Must be filled before Listar, since ChequeoLinea looks up a concept for each line while the
  // listing runs.
  conceptos = ConceptosSinAsiento(Pagos);
  Informe1->Listar(Funcion, OrdenListadoVencimientos(s));
}

void TF39::ListadoTotalizado(int Funcion) {
  const TSeleccionListadoVencimientos s = Seleccion();
  // The table belongs to this method and is freed on every way out, errors and early returns
  // included.
  std::unique_ptr<TClientDataSet> tabla(
      CrearTablaMemoria(NombreTotalVencimientos(Pagos), DefinicionTotalVencimientos()));
  tabla->CreateDataSet();
  // The screen may be destroyed while the progress window is up. From the reading until yo is
  // tested, the code below works on local data only; a member used in between could belong to a
  // deleted screen.
  QPointer<TF39> yo(this);
  AbrirMensajeProceso(QStringLiteral("Leyendo vencimientos"), true);
  QList<TLineaTotalVencimientos> lineas;
  try {
    lineas = TotalizarVencimientos(Pagos, s, [](int Fecha) { return ActualizarMensajeProceso(FechaATexto(Fecha)); });
  } catch (...) {
    // Closed here for any exception, since Barra1Funcion catches ErrorPrograma alone; the error
    // then goes on to the caller.
    CerrarMensajeProceso();
    throw;
  }
  for (const TLineaTotalVencimientos& l : lineas) {
    tabla->Append();
    // Key and name are cut at 12 and 50 characters before they are stored; a longer name loses its
    // end.
    tabla->FieldByName(QStringLiteral("CLA1"))->setValue(l.Clave.left(12));
    tabla->FieldByName(QStringLiteral("NOM1"))->setValue(l.Nombre.left(50));
    tabla->FieldByName(QStringLiteral("IMP"))->setValue(l.Importe);
    tabla->Post();
  }
  CerrarMensajeProceso();
  if (!yo) return;
  Informe2->Inicializar();
  const QStringList cabecera = LineasCabeceraVencimientos(Pagos, s);
  Informe2->Linea1 = cabecera.value(0);
  Informe2->Linea2 = cabecera.value(1);
  Informe2->Linea3 = cabecera.value(2);
  const QString titulo = TituloTotalVencimientos(Pagos, s.Agrupacion1);
  // The first column's title is replaced only when the grouping has one of its own; otherwise the
  // design's title stays.
  if (!titulo.isEmpty()) Informe2->AsignarTitulo(0, titulo);
  ListarTablaSalida(*Informe2, Funcion, tabla.get(), QStringLiteral("CLA1"));
}

// No line is ever left out: the check is used as the moment to read the fields of the current line
// and keep its two texts for ListaLinea.
void TF39::ChequeoLinea(bool& SiImprime) {
  SiImprime = true;
  const QString eje = Informe1->CampoInforme(QStringLiteral("EJE")).toString();
  const qlonglong doc = Informe1->CampoInforme(QStringLiteral("DOC")).toLongLong();
  // A document that is not in conceptos gives an empty concept, because QHash returns a default
  // value for a missing key.
  const TTextosLineaVencimiento t = TextosLineaVencimiento(
      Pagos, Informe1->CampoInforme(QStringLiteral("TIP")).toInt(), Informe1->CampoInforme(QStringLiteral("SER")).toString(),
      doc, Informe1->CampoInforme(QStringLiteral("NUM")).toLongLong(),
      Informe1->CampoInforme(QStringLiteral("FAC")).toString(), conceptos.value(ClaveConceptoSinAsiento(eje, doc)));
  TextoDocumento = t.Documento;
  TextoFactura = t.Factura;
}

void TF39::ListaLinea(QObject* Sender, QString& Value) {
  // Labels 5 and 7 take the prepared texts; any other label keeps the value it came with.
  const int columna = EtiquetaEmisor(Sender);
  if (columna == 5) Value = TextoFactura;
  if (columna == 7) Value = TextoDocumento;
}
