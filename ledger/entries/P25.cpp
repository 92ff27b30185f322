/*
 * Turns the period, dates, series and marked kinds of error into one request, runs the search that
 * fills a temporary list, and sends the list to the output whose button was pressed. Choosing a
 * period fills in the dates and picks the subaccount file, but the dates stay open to change and
 * the search uses them as they stand on screen. The list lives for one run and is only lent to the
 * report.
 */
#include "ledger/entries/P25.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QShowEvent>
#include <memory>

#include "accounting/LocalizacionErrores.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/PlanCuentas.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/OrdenTabulacion.h"
#include "ledger/CamposLedger.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

const QString kMarca = QStringLiteral("*");

bool Marcado(const TEntrada* Casilla) { return CasillaMarcada(Casilla); }

TEntrada* Casilla(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo) {
  return CasillaLedger(Pantalla, Padre, Nombre, Titulo, 0, 0, 200);
}

// Only the five output buttons.
QStringList BotonesF25() {
  // The order matters: a button's place is its function number, from 1 for the screen to 5 for
  // e-mail, and Barra1Funcion passes that number straight on to the report.
  return BotonesFunciones(
      {QStringLiteral("Pantalla*Listado por Pantalla"), QStringLiteral("Impresora*Listado por Impresora"),
       QStringLiteral("PDF*Generación de Fichero PDF"), QStringLiteral("Excel*Generación de Fichero Excel"),
       QStringLiteral("Correo*Envío por Correo Electrónico")});
}

}  // namespace

TF25::TF25(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F25"));
  setWindowTitle(QStringLiteral("Localización de Errores"));
  setTag(25);
  resize(560, 420);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(2, 2, 2, 2);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  raiz->addWidget(Barra1);
  Periodo = CampoEjercicioLedger(this, 1, 0, 0, 100);
  FechaInicial = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaInicial"), .Barra = 1, .Tipo = Fecha,
                               .Titulo = QStringLiteral("  Fecha inicial"), .TituloEsp = 100});
  FechaFinal = new TEntrada(this, this,
                            {.Name = QStringLiteral("FechaFinal"), .Barra = 1, .Tipo = Fecha,
                             .Titulo = QStringLiteral("   Fecha final"), .TituloEsp = 100});
  CampoSerie = CampoSerieLedger(this, this,
                                {.Name = QStringLiteral("CampoSerie"),
                                 .Barra = 1,
                                 .Titulo = QStringLiteral("Serie (no indicar nada si son todas)"),
                                 .TituloEsp = 220,
                                 .WidthSalida = 220});
  // The element type is spelled out because the fields are of two classes, and a plain braced list
  // of them would have no single type to deduce.
  for (QWidget* w : std::initializer_list<QWidget*>{Periodo, FechaInicial, FechaFinal, CampoSerie})
    AnadirFila(raiz, w);

  auto* tipos = new QGroupBox(QStringLiteral("Tipo de Error"), this);
  tipos->setObjectName(QStringLiteral("GrupoTipoError"));
  auto* columna = new QVBoxLayout(tipos);
  Descuadres = Casilla(this, tipos, "Descuadres", QStringLiteral("Descuadres"));
  Borradas = Casilla(this, tipos, "Borradas", QStringLiteral("Subcuentas Borradas"));
  LibroIVA = Casilla(this, tipos, "LibroIVA", QStringLiteral("Registro de I.V.A."));
  Decimales = Casilla(this, tipos, "Decimales", QStringLiteral("> 2 decimales"));
  GastosExplotacion = Casilla(this, tipos, "GastosExplotacion", QStringLiteral("Gastos explotación no asignados"));
  IngresosExplotacion =
      Casilla(this, tipos, "IngresosExplotacion", QStringLiteral("Ingresos explotación no asignados"));
  for (TEntrada* c : {Descuadres, Borradas, LibroIVA, Decimales, GastosExplotacion, IngresosExplotacion})
    AnadirFila(columna, c);
  raiz->addWidget(tipos);
  raiz->addStretch();

  Barra1->Aplicar(
      {.Name = QStringLiteral("Barra1"), .Botones = BotonesF25(), .CampoFoco = Periodo, .Construir = true});
  // The look-up files are opened here: the bar has no file of its own.
  for (TEntradaConsulta* c : {Periodo, CampoSerie}) c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };

  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Nombre = QStringLiteral("Listado de Errores");
  Informe1->Titulo = QStringLiteral("Listado de Errores");
  Informe1->Cabecera = {QStringLiteral("{1}1{4}DOC{5}Documento{7}1{9}1"),
                        QStringLiteral("{1}1{4}FEC{5}Fecha{7}200{9}4"),
                        QStringLiteral("{1}1{4}ERR{5}Tipo de Error{7}300{9}1")};
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

void TF25::PrimeraVez() {
  const TParametrosActual& p = ParametrosActual();
  Periodo->setValor(p.PeriodoDefecto);
  CargarFechasPeriodo();
  for (TEntrada* c : {Descuadres, Borradas, LibroIVA, Decimales}) c->setText(kMarca);
  // The two analytic checks count only when the company keeps analytic accounts. Otherwise they
  // are emptied as well as hidden, since Barra1Funcion reads the marks whether or not they can be
  // seen.
  for (TEntrada* c : {GastosExplotacion, IngresosExplotacion}) {
    c->setText(p.Analitica ? kMarca : QString());
    c->setVisible(p.Analitica);
  }
}

void TF25::PeriodoSalidaconCambio() { CargarFechasPeriodo(); }

// Runs on opening and on each change of period, and replaces dates typed by hand with the first
// and last day of the period.
void TF25::CargarFechasPeriodo() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  // An unknown period changes nothing.
  if (codigo.isEmpty() || !LeerPeriodo(codigo)) return;
  FechaInicial->setValor(PeriodoActual().FechaInicial);
  FechaFinal->setValor(PeriodoActual().FechaFinal);
  // Kept for the next run: the subaccounts are in a file that depends on the first year of the
  // period.
  FicheroSubcuentas = FicheroSubcuentasPeriodo(PeriodoActual().AnoInicial);
}

void TF25::Barra1Funcion(int Funcion) {
  if (Funcion < 1 || Funcion > 5) return;
  // Reset before anything can fail, so that a run that breaks off early does not show the result
  // of the one before.
  Errores = 0;
  HayError = false;
  try {
    // This function owns the list and the report holds a bare pointer to it. Informe1 outlives the
    // run, so the pointer has to be set back to null on both ways out, the normal end and the
    // handler below.
    std::unique_ptr<TClientDataSet> lista(CrearListaErrores());
    Informe1->Inicializar();
    Informe1->FicheroDataSet = lista.get();
    // Read again because another screen may have made a different period current, and the title
    // takes its name from PeriodoActual.
    LeerPeriodo(Periodo->Valor().toString().trimmed());
    Informe1->Titulo = QStringLiteral("Errores ") + PeriodoActual().Nombre;

    TPeticionErrores p;
    p.Periodo = Periodo->Valor().toString().trimmed();
    p.FechaInicial = FechaInicial->Valor().toInt();
    p.FechaFinal = FechaFinal->Valor().toInt();
    p.Serie = CampoSerie->Valor().toString().trimmed();
    p.FicheroSubcuentas = FicheroSubcuentas;
    p.DigitosPlan = ParametrosActual().DigitosPlan;
    p.Descuadres = Marcado(Descuadres);
    p.Borradas = Marcado(Borradas);
    p.LibroIVA = Marcado(LibroIVA);
    p.Decimales = Marcado(Decimales);
    p.GastosExplotacion = Marcado(GastosExplotacion);
    p.IngresosExplotacion = Marcado(IngresosExplotacion);
    TLocalizacionErrores busqueda(p, lista.get());
    // Two levels of handling: an error in the search itself is shown here and the run goes on to
    // the listing, while one raised in preparing the list or in printing it ends the run in the
    // outer handler.
    try {
      busqueda.Ejecutar();
    } catch (const ErrorPrograma& e) {
      // What was found up to the error is listed after the message.
      MensajeAviso(e.Mensaje());
    }
    // Taken after the inner handler, so they also hold the partial result of a search that was cut
    // short.
    Errores = busqueda.Errores;
    HayError = busqueda.HayError;
    if (Funcion == 5) Informe1->EMail = ParametrosActual().EMail;
    Informe1->Listar(Funcion, QStringLiteral("COD"));
    Informe1->FicheroDataSet = nullptr;
  } catch (const ErrorPrograma& e) {
    // Unwinding has already destroyed the list by now, so the pointer is dropped before anything
    // else, above all before a message can let the window work again.
    Informe1->FicheroDataSet = nullptr;
    CerrarMensajeProceso();
    MensajeAviso(e.Mensaje());
  }
}
