/*
 * Collects the choices for an invoice listing, has the lines calculated and prints them from a
 * table held in memory. The period sets the dates, the currency and the subaccount file; the
 * invoice type sets the options of the group field, and type and group together compose the title.
 * A bar function from 1 to 5 checks the dates, takes one copy of the fields, fills the table from
 * the calculated lines and hands it to Informe1 in the chosen order. The subaccount file is shared
 * state: the period handler sets it, and both the selection and the report use it, so that handler
 * must run before a listing. Program errors during a run are shown as messages.
 */
#include "ledger/books/P68.h"

#include <QEvent>
#include <QGroupBox>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/OrdenTabulacion.h"
#include "data/TablasMemoria.h"
#include "ledger/BotonesLedger.h"
#include "ledger/books/CamposLibros.h"
#include "ledger/CamposLedger.h"
#include "ledger/ListadoLedger.h"
#include "ledger/books/LibrosLedger.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

bool Marcado(const TEntrada* Casilla) { return CasillaMarcada(Casilla); }

}  // namespace

TF68::TF68(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F68"));
  setWindowTitle(QStringLiteral("Listado de Facturación"));
  setTag(68);
  resize(640, 372);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  auto grupo = [this](const char* Nombre, const QString& Titulo, int Top, int Alto) {
    return GrupoLedger(this, Nombre, Titulo, 4, Top, 632, Alto);
  };
  GrupoDatos = grupo("GrupoDatos", QStringLiteral("Datos del Informe"), 40, 98);
  Ejercicio = CampoPeriodoLibro(this, GrupoDatos,
                                {.Name = QStringLiteral("Ejercicio"),
                                 .Left = 8,
                                 .Top = 18,
                                 .Titulo = QStringLiteral("Periodo contable"),
                                 .TituloEsp = 120});
  FechaInicial = CampoFechaLibro(this, GrupoDatos, "FechaInicial", QStringLiteral("  Fecha inicial"), 8, 44, 120);
  Fechafinal = CampoFechaLibro(this, GrupoDatos, "Fechafinal", QStringLiteral("   Fecha final"), 340, 44, 100);
  // Options count from 1, so 1 is "Expedidas" and 2 "Recibidas"; the handlers and Seleccion()
  // compare against these numbers, and reordering the items would change their meaning.
  TipoFacturas = new TEntrada(this, GrupoDatos,
                              {.Name = QStringLiteral("TipoFacturas"), .Left = 8, .Top = 70, .Barra = 1,
                               .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QStringLiteral("Tipo de Facturas"),
                               .TituloEsp = 120, .Items = {QStringLiteral("Expedidas"), QStringLiteral("Recibidas")}});
  Ordenacion = new TEntrada(this, GrupoDatos,
                            {.Name = QStringLiteral("Ordenacion"), .Left = 340, .Top = 70, .Barra = 1,
                             .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QStringLiteral("Ordenación"),
                             .TituloEsp = 100,
                             .Items = {QStringLiteral("Subcuenta"), QStringLiteral("N.I.F."),
                                       QStringLiteral("Importe")}});
  GrupoFiltrado = grupo("GrupoFiltrado", QStringLiteral("Filtrado de Datos"), 140, 98);
  // Starts with the option table for issued invoices; TipoFacturasSalidaconCambio swaps it when
  // the type changes.
  GrupoFacturas = new TEntrada(this, GrupoFiltrado,
                               {.Name = QStringLiteral("GrupoFacturas"), .Left = 8, .Top = 16, .Barra = 1,
                                .TipoEntrada = TeOpciones, .Tipo = Entero, .LongitudEdit = 20, .TabladeOpciones = 28,
                                .Titulo = QStringLiteral("Tipo de factura"), .TituloEsp = 120, .ComboWidth = 240});
  // File 415 is only the starting value: the period handler points the field at the file its chart
  // uses.
  SeleccionSubcuenta = new TEntradaConsulta(
      this, GrupoFiltrado,
      {.Name = QStringLiteral("SeleccionSubcuenta"), .Left = 8, .Top = 42, .Barra = 1, .FicheroSalida = 415,
       .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD,NOM,NOMCOM,NIF"), .NoExiste = true, .CampoSubcuenta = true,
       .Caracteres = QStringLiteral("0123456789"), .LongitudEdit = 12, .Titulo = QStringLiteral("Subcuenta"),
       .TituloEsp = 120});
  CIF = new TEntrada(this, GrupoFiltrado,
                     {.Name = QStringLiteral("CIF"), .Left = 8, .Top = 68, .Barra = 1, .LongitudEdit = 14,
                      .Mayusculas = true, .Titulo = QStringLiteral("N.I.F."), .TituloEsp = 120});
  // The :: picks the global field type; inside the class, plain Importe is the entry field being
  // created.
  Importe = new TEntrada(this, GrupoFiltrado,
                         {.Name = QStringLiteral("Importe"), .Left = 300, .Top = 68, .Barra = 1, .Tipo = ::Importe,
                          .Titulo = QStringLiteral("Importe superior a"), .TituloEsp = 120});
  Doble = new TEntrada(this, GrupoFiltrado,
                       {.Name = QStringLiteral("Doble"), .Left = 420, .Top = 16, .Barra = 1, .TipoEntrada = TeOpciones,
                        .Tipo = Entero, .Titulo = QStringLiteral(" "), .TituloEsp = 20,
                        .Items = {QStringLiteral("Normal"), QStringLiteral("Normal + D"), QStringLiteral("D")}});
  GrupoConfiguracion = grupo("GrupoConfiguracion", QStringLiteral("Configuración del Informe"), 240, 124);
  FechaListado = CampoFechaLibro(this, GrupoConfiguracion, "FechaListado", QStringLiteral("Fecha listado"), 8, 16, 120);
  TituloListado = new TEntrada(this, GrupoConfiguracion,
                               {.Name = QStringLiteral("TituloListado"), .Left = 8, .Top = 42, .Barra = 1,
                                .LongitudEdit = 50, .Titulo = QStringLiteral("Título"), .TituloEsp = 120,
                                .EdicionWidth = 480});
  // Measures each caption in the form's font and adds 8, so the space kept for the text follows
  // its length and a longer caption is not cut short.
  auto casilla = [this](const char* Nombre, const QString& Titulo, int Left, int Top) {
    const int ancho = fontMetrics().horizontalAdvance(Titulo) + 8;
    return new TEntrada(this, GrupoConfiguracion,
                        {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Barra = 1, .TipoEntrada = TeCheck,
                         .Titulo = Titulo, .TituloEsp = ancho});
  };
  ConIVA = casilla("ConIVA", QStringLiteral("Incluir I.V.A."), 8, 70);
  AgruparNIF = casilla("AgruparNIF", QStringLiteral("Agrupar por N.I.F."), 200, 70);
  Modelo347 = casilla("Modelo347", QStringLiteral("Solo Facturas Modelo 347"), 8, 96);

  // The bar and the handlers are set up before Loaded() is called at the end.
  AplicarBarraListadosLibro(Barra1, Ejercicio);
  for (TEntradaConsulta* c : {Ejercicio, SeleccionSubcuenta}) c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Ejercicio->OnSalidaconCambio = [this](QObject*) { CambiarPeriodoFacturacion(); };
  TipoFacturas->OnSalidaconCambio = [this](QObject*) { TipoFacturasSalidaconCambio(); };
  GrupoFacturas->OnSalidaconCambio = [this](QObject*) { ComponerTituloFacturacion(); };
  SeleccionSubcuenta->OnAntesdeLeer = [this](QObject*) { SeleccionSubcuentaAntesdeLeer(); };

  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->TipoLetra = QStringLiteral("Arial");
  Informe1->TamanoLetra = 8;
  // Goes with TextoDobleCabecera, which Barra1Funcion supplies on each run after Inicializar().
  Informe1->DobleCabecera = true;
  Informe1->Titulo = QStringLiteral("Listado de facturación");
  Informe1->Nombre = QStringLiteral("Listado de facturación");
  Informe1->Cabecera = DisenoListadoFacturacion();
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

void TF68::PrimeraVez() {
  // Users without this access do not see the field, but it still receives value 1 below, so
  // Seleccion() reads "Normal" for them.
  Doble->setVisible(ParametrosActual().AccesoaB);
  Ejercicio->setValor(ParametrosActual().PeriodoDefecto);
  // Called directly so that dates, currency and subaccount file already follow the default period
  // when the form is first used.
  CambiarPeriodoFacturacion();
  TipoFacturas->setValor(1);
  Ordenacion->setValor(1);
  // The table has to agree with invoice type 1 set above, and the combo is refilled from it before
  // a value is chosen.
  GrupoFacturas->setTabladeOpciones(28);
  GrupoFacturas->EntradaenCombo(GrupoFacturas);
  GrupoFacturas->setValor(0);
  Importe->setValor(0.0);
  Doble->setValor(1);
  FechaListado->setValor(FechaHoy());
  // An asterisk is the text of a ticked mark, so the listing starts out grouped by N.I.F.
  AgruparNIF->setText(QStringLiteral("*"));
  // Waits until type and group have their values, since the title is composed from both.
  ComponerTituloFacturacion();
  PrimerPaso = true;
}

bool TF68::event(QEvent* Evento) {
  // Read ahead of the base class, which may change it while handling this same event. Only a form
  // that was already active restores its period's currency here; at first use PrimeraVez does it.
  const bool activada = Activada();
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && activada)
    MonedaPeriodoLibro(Ejercicio->Valor().toString().trimmed());
  return r;
}

void TF68::CambiarPeriodoFacturacion() {
  // A period that does not exist leaves the dates, currency and chart as
  // they were.
  if (!FechasPeriodoLibro(Ejercicio, FechaInicial, Fechafinal)) return;
  // Valid at this point because FechasPeriodoLibro has just accepted the period; after the early
  // return above it could be a different one.
  const TPeriodosLeidos& p = PeriodoActual();
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MonedaDePeriodo(p.Moneda);
  // A period starting in 2008 or later uses file 415 and one starting in 2007 or earlier uses file
  // 5. The number is kept in a member because the calculation and the report need the same chart
  // as the entry field.
  FicheroSubcuentas = p.AnoInicial > 2007 ? 415 : 5;
  Barra1->CambiarCamposSubcuenta(FicheroSubcuentas);
}

// Issued and received invoices have different group lists, 28 and 13. The combo is refilled as
// soon as the table changes, and the title comes last because it reads the group.
void TF68::TipoFacturasSalidaconCambio() {
  GrupoFacturas->setTabladeOpciones(TipoFacturas->Valor().toInt() == 1 ? 28 : 13);
  GrupoFacturas->EntradaenCombo(GrupoFacturas);
  ComponerTituloFacturacion();
}

// Overwrites a title typed by hand whenever the type or the group changes, so a custom title has
// to be entered after those two.
void TF68::ComponerTituloFacturacion() {
  TituloListado->setText(TituloFacturacion(TipoFacturas->Valor().toInt(), GrupoFacturas->Valor().toInt()));
}

// Lets the user type a shortened account: it is expanded to the plan's digits before the lookup,
// and an empty field is left empty so that no account is invented.
void TF68::SeleccionSubcuentaAntesdeLeer() {
  const QString texto = SeleccionSubcuenta->Text().trimmed();
  if (!texto.isEmpty()) SeleccionSubcuenta->setText(ExpandirCuenta(texto, ParametrosActual().DigitosPlan));
}

// A date of 0 counts as not given, and one missing date is enough to stop the run with a message.
bool TF68::ComprobarFechasFacturacion() {
  if (FechaInicial->Valor().toInt() != 0 && Fechafinal->Valor().toInt() != 0) return true;
  MensajeAviso(QStringLiteral("Debe indicar las fechas de inicio y final para generar el listado"));
  return false;
}

// Gathers all the filters in one value, so the calculation does not depend on the form's controls.
// Ordering, title and listing date stay out of it, as they affect only the printing.
TSeleccionFacturacion TF68::Seleccion() const {
  TSeleccionFacturacion s;
  s.FechaInicial = FechaInicial->Valor().toInt();
  s.FechaFinal = Fechafinal->Valor().toInt();
  // Anything other than 2 becomes 1, so the calculation receives one of the two known types even
  // if the field is empty.
  s.TipoFacturas = TipoFacturas->Valor().toInt() == 2 ? 2 : 1;
  s.GrupoFacturas = GrupoFacturas->Valor().toInt();
  s.Doble = Doble->Valor().toInt();
  s.Subcuenta = SeleccionSubcuenta->Valor().toString().trimmed();
  s.CIF = CIF->Text().trimmed();
  s.Importe = Importe->Valor().toDouble();
  s.ConIVA = Marcado(ConIVA);
  s.AgruparNIF = Marcado(AgruparNIF);
  s.Modelo347 = Marcado(Modelo347);
  s.FicheroSubcuentas = FicheroSubcuentas;
  return s;
}

void TF68::Barra1Funcion(int Funcion) {
  if (Funcion < 1 || Funcion > 5) return;
  // Checked before the table or the process window is created, so a refused run leaves nothing to
  // undo.
  if (!ComprobarFechasFacturacion()) return;
  // The headings below take type, dates and I.V.A. from this copy and not from the fields, so they
  // describe the figures that were really calculated.
  const TSeleccionFacturacion s = Seleccion();
  try {
    // The pointer owns the table and frees it on every way out, errors included. The table lives
    // only for this call, and CreateDataSet has to come before the first Append.
    std::unique_ptr<TClientDataSet> tabla(CrearTablaMemoria(QStringLiteral("Informe68"), DefinicionInforme68()));
    tabla->CreateDataSet();
    {
      // Unlike the balances screen, this window is opened with true, which allows cancelling. The
      // lambda returns the result of ActualizarMensajeProceso, so the calculation learns the
      // answer at each message.
      const TVentanaProceso ventana(QStringLiteral("Leyendo datos de facturacion"), true);
      const QList<TLineaFacturacion> lineas =
          CalcularFacturacion(s, [](const QString& Texto) { return ActualizarMensajeProceso(Texto); });
      ActualizarMensajeProceso(QStringLiteral("Revisando importes"));
      // Each calculated line becomes one row, in the order received; the report's own order is
      // chosen at the end. With no lines the table stays empty and the listing is still called.
      for (const TLineaFacturacion& l : lineas) {
        tabla->Append();
        tabla->FieldByName(QStringLiteral("CTA"))->setValue(l.CTA);
        tabla->FieldByName(QStringLiteral("CIF"))->setValue(l.CIF);
        tabla->FieldByName(QStringLiteral("IMP"))->setValue(l.IMP);
        // The array counts from 0 and the columns from 1: q = 0 puts Trimestres[0] in IMP1 and q =
        // 3 puts Trimestres[3] in IMP4.
        for (int q = 0; q < 4; ++q)
          tabla->FieldByName(QStringLiteral("IMP%1").arg(q + 1))->setValue(l.Trimestres[q]);
        // Completes the row begun by Append, and so belongs inside the loop.
        tabla->Post();
      }
    }
    // The process window has already closed with its block. The report object is reused between
    // runs, so it is initialised first and the headings of this run are set afterwards.
    Informe1->Inicializar();
    Informe1->TextoDobleCabecera = TextoDobleCabeceraFacturacion();
    AjustarListadoLibro(*Informe1, Funcion, FechaListado->Valor().toInt(), 1, TituloListado->Text());
    Informe1->Linea1 =
        s.TipoFacturas == 1 ? QStringLiteral("Facturas Expedidas") : QStringLiteral("Facturas Recibidas");
    Informe1->Linea2 = QStringLiteral("Del ") + FechaATexto(s.FechaInicial) + QStringLiteral(" al ") +
                       FechaATexto(s.FechaFinal);
    Informe1->Linea3 = s.ConIVA ? QStringLiteral("Importes con I.V.A.") : QStringLiteral("Importes sin I.V.A.");
    // The column design was created in the constructor, before any period was known, so the
    // current subaccount file, 5 or 415, is passed into it on each run.
    Informe1->PonerMarca(0, 13, QString::number(FicheroSubcuentas));
    // Function 5 is the e-mail one. For the others, an address left in the reused report is
    // cleared.
    if (Funcion != 5) Informe1->EMail.clear();
    // 2 orders by CIF and 3 by IMP; 1 or any other value falls back to CTA.
    const int orden = Ordenacion->Valor().toInt();
    // The table is only lent here: get() leaves ownership with this function, which destroys it on
    // return.
    ListarTablaLedger(*Informe1, Funcion, tabla.get(),
                     orden == 2   ? QStringLiteral("CIF")
                     : orden == 3 ? QStringLiteral("IMP")
                                  : QStringLiteral("CTA"));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}
