/*
 * Builds and drives the common part of a ticking screen, leaving the loading, summing and currency
 * to virtual methods. A derived constructor first calls ConstruirTabla, which makes the grid and
 * the hidden row fields, and then ConstruirBarra, which needs both to bind the bar to the working
 * table. Leaving the period, or changing the subaccount or the view, leads to Recargar, which runs
 * CargarLineas and then CalcularTotales. LeerUltimaLinea copies the row read into the Ultima and
 * Ultimo members, from which AbrirAsiento later opens the entry.
 */
#include "ledger/entries/PantallaPunteo.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QShowEvent>

#include "accounting/PantallaOrigen.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/PlanCuentas.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "ledger/CamposLedger.h"
#include "ledger/entries/CamposAsientos.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Starts on file 5; ComprobarPeriodo moves the look-up to the subaccount file of the period's
// chart.
TEntradaConsulta* SubcuentaPunteo(TFormulario* Pantalla) {
  auto* s = new TEntradaConsulta(Pantalla, Pantalla,
                                 {.Name = QStringLiteral("Subcuenta"),
                                  .Barra = 1,
                                  .NoGrabar = true,
                                  .FicheroSalida = 5,
                                  .CampoEntrada1 = QStringLiteral("COD"),
                                  .CampoSalida1 = QStringLiteral("NOM"),
                                  .CamposGrid = QStringLiteral("COD(100/Subcuenta),NOM(300/Descripción)"),
                                  .MensajeError = QStringLiteral("Subcuenta"),
                                  .CampoSubcuenta = true,
                                  .Caracteres = QStringLiteral("0123456789"),
                                  .LongitudEdit = 12,
                                  .Titulo = QStringLiteral("Subcuenta Inicial"),
                                  .TituloEsp = 110,
                                  .WidthEntrada = 100});
  // Runs before the look-up, so the code searched has the chart's length. With 8 digits, "4300"
  // goes through ExpandirCuenta, while an eight-digit code stays as typed. An empty code, or a
  // chart with no digit count, is left alone.
  s->OnAntesdeLeer = [s](QObject*) {
    const QString t = s->Text().trimmed();
    const int digitos = ParametrosActual().DigitosPlan;
    if (!t.isEmpty() && digitos > 0 && t.size() != digitos) s->setText(ExpandirCuenta(t, digitos));
  };
  return s;
}

}  // namespace

TPantallaPunteo::TPantallaPunteo(QWidget* Propietario, int Numero, const QStringList& Vistas)
    : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F%1").arg(Numero));
  setWindowTitle(QStringLiteral("Punteo Manual de Cuentas"));
  setTag(Numero);
  Raiz = new QVBoxLayout(this);
  Raiz->setContentsMargins(2, 2, 2, 2);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Raiz->addWidget(Barra1);
  Ejercicio = new TEntrada(this, this,
                           {.Name = QStringLiteral("Ejercicio"), .LongitudEdit = 5, .Mayusculas = true,
                            .Titulo = QStringLiteral("Ejercicio"), .TituloEsp = 110});
  Visualizar = new TEntrada(this, this,
                            {.Name = QStringLiteral("Visualizar"), .TipoEntrada = TeOpciones, .Tipo = Entero,
                             .Titulo = QStringLiteral("Visualizar"), .TituloEsp = 110, .Items = Vistas});
  Subcuenta = SubcuentaPunteo(this);
  Cabecera = new QGridLayout;
  Cabecera->addWidget(Ejercicio, 0, 0);
  Cabecera->addWidget(Visualizar, 0, 1);
  Cabecera->addWidget(Subcuenta, 1, 0, 1, 2);
  Raiz->addLayout(Cabecera);
}

// ConstruirBarra creates the working table, and it is kept for the life of the screen, being
// closed here with its file number.
TPantallaPunteo::~TPantallaPunteo() { CerrarTemporalLedger(FicheroTemporal, NumFicheroTemporal); }

// These fields belong to the bar, so reading a row fills them from the working table's column
// Campo without showing them.
TEntrada* TPantallaPunteo::Oculto(const char* Nombre, const char* Campo, TEntradaTipo Tipo) {
  return new TEntrada(this, this,
                      {.Name = QString::fromLatin1(Nombre), .Barra = 1, .Field = QString::fromLatin1(Campo),
                       .Tipo = Tipo, .LongitudEdit = 12, .Visible = false});
}

TEntrada* TPantallaPunteo::Total(const char* Nombre, const char* Titulo, int TituloEsp) {
  return new TEntrada(this, this,
                      {.Name = QString::fromLatin1(Nombre), .Tipo = Importe, .LongitudEdit = 15,
                       .Titulo = QString::fromUtf8(Titulo), .TituloEsp = TituloEsp, .Enabled = false});
}

// Columnas carries the formats and Resto the screen's own columns. LIN comes first, without a
// title and one pixel wide, because it is the row's key and not something to read.
void TPantallaPunteo::ConstruirTabla(const QString& Columnas, const QList<TColumna>& Resto) {
  Tabla1 = new TTabla(this, this, {.Name = QStringLiteral("Tabla1"), .Width = 880, .Lineas = 16, .Columnas = Columnas});
  Tabla1->setColumns(QList<TColumna>{{QStringLiteral("LIN"), QString(), 1, Qt::AlignLeft},
                                     {QStringLiteral("FEC"), QStringLiteral("Fecha"), 80, Qt::AlignLeft},
                                     {QStringLiteral("SER"), QStringLiteral("Serie"), 45, Qt::AlignLeft}} +
                     Resto);
  Raiz->addWidget(Tabla1, 1);
  Linea = Oculto("Linea", "LIN", Entero);
  Punteo = Oculto("Punteo", "PUN", Texto);
  Serie = Oculto("Serie", "SER", Texto);
  Documento = Oculto("Documento", "DOC", Entero);
  LineaDetalle = Oculto("LineaDetalle", "LINDET", Entero);
  TipoEntrada = Oculto("TipoEntrada", "TIPENT", Entero);
  TipoAsiento = Oculto("TipoAsiento", "TIPASI", Entero);
}

void TPantallaPunteo::ConstruirBarra(const QStringList& Botones) {
  // The table has to exist before the bar and the closing handler below are given it.
  FicheroTemporal = CrearTablaPunteo();
  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = Botones,
                   .Grid = Tabla1,
                   .CampoClavePrimera = Linea,
                   .CampoFoco = Visualizar,
                   .Construir = true});
  Barra1->AsignarTemporalaBarra(FicheroTemporal, NumFicheroTemporal);
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  // The period is checked before the rows are loaded, so that the load works with the dates and
  // currency of the period just typed.
  Ejercicio->OnExit = [this](QObject*) {
    ComprobarPeriodo();
    Recargar();
  };
  // The subaccount's code is kept on leaving it and put back after the
  // bar's save; a changed one shows its unticked rows.
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Subcuenta->setText(SubcuentaAuxiliar); };
  Subcuenta->OnExit = [this](QObject*) { SubcuentaAuxiliar = Subcuenta->Text().trimmed(); };
  Subcuenta->OnSalidaconCambio = [this](QObject*) {
    SubcuentaAuxiliar = Subcuenta->Text().trimmed();
    // Set from code, so the reload is called explicitly on the next line instead of relying on the
    // view's own change handler.
    Visualizar->setValor(vpNoPunteados);
    Recargar();
  };
  Visualizar->OnSalidaconCambio = [this](QObject*) { Recargar(); };
  OnShow = MostrarVentana;
  CierreConTemporalLedger(this, FicheroTemporal, NumFicheroTemporal);
  resize(900, 600);
  Loaded();
}

void TPantallaPunteo::showEvent(QShowEvent* Evento) {
  // Each show makes the typed period current again; the first one then
  // sets the screen up (PrimeraVez).
  if (!Evento->spontaneous()) FormActivate();
  TFormulario::showEvent(Evento);
}

void TPantallaPunteo::FormActivate() {
  // The period read is shared through PeriodoActual, so another screen may have changed it while
  // this one was hidden. On the first show the field is still empty and nothing is read.
  if (!Ejercicio->Text().trimmed().isEmpty() && LeerPeriodo(Ejercicio->Text().trimmed())) FijarMoneda();
}

void TPantallaPunteo::PrimeraVez() {
  Ejercicio->setText(ParametrosActual().PeriodoDefecto);
  // The default period set above goes through the same check as a typed one, which fills the dates
  // and the subaccount file before a subaccount can be entered.
  ComprobarPeriodo();
  Subcuenta->setText(QString());
  Subcuenta->Foco();
  UltimoDocumento = 0;
}

void TPantallaPunteo::ComprobarPeriodo() {
  // When the period is not accepted, the currency, file and dates of the last good one stay in
  // place.
  if (!LeerPeriodoTecleado(Ejercicio)) return;
  FijarMoneda();
  FicheroSubcuentas = FicheroSubcuentasPeriodo(PeriodoActual().AnoInicial);
  IniciodelPeriodo = PeriodoActual().FechaInicial;
  FinaldelPeriodo = PeriodoActual().FechaFinal;
  // Done after FicheroSubcuentas is set, so the subaccount look-up reads the chart of the new
  // period.
  Barra1->CambiarCamposSubcuenta(FicheroSubcuentas);
}

void TPantallaPunteo::Recargar() {
  // Value 0 means that no view has been chosen yet; loading waits until all three are there.
  if (!HayDatos() || Visualizar->Valor().toInt() == 0) return;
  CargarLineas();
  CalcularTotales();
}

void TPantallaPunteo::Refrescar() {
  // The bar's rows are brought up to date first and the grid is redrawn from them.
  Barra1->ActualizarGrid();
  Tabla1->Refrescar();
  // The grid lays itself out again.
  Tabla1->resize(Tabla1->width(), Tabla1->height() + 1);
  // Together with the line above this leaves the height as it was; the change alone makes the grid
  // lay itself out.
  Tabla1->resize(Tabla1->width(), Tabla1->height() - 1);
}

void TPantallaPunteo::CargarPeticion(const std::function<TPeticionPunteo()>& Peticion) {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // The rows are about to be replaced, so the document of the last one chosen no longer applies.
  UltimoDocumento = 0;
  try {
    // Peticion is called inside the try, so an error while building the request is shown in the
    // same way as one from the load.
    CargarMovimientos(FicheroTemporal, Peticion());
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  // Runs after a failure too, so the grid shows what the working table really holds and the cursor
  // is then put back.
  Refrescar();
  QGuiApplication::restoreOverrideCursor();
}

void TPantallaPunteo::LeerUltimaLinea() {
  // Copied because the hidden fields change with the next row read, while these values last until
  // another call; a reload resets the document alone.
  UltimaSerie = Serie->Text().trimmed();
  UltimoDocumento = Documento->Valor().toInt();
  UltimaIntroduccion = TipoEntrada->Valor().toInt();
  UltimoTipo = TipoAsiento->Valor().toInt();
}

bool TPantallaPunteo::HayDatos() const {
  return !Ejercicio->Text().trimmed().isEmpty() && !Subcuenta->Text().trimmed().isEmpty();
}

void TPantallaPunteo::AbrirAsiento(int Pantalla, const QString& EjercicioPaso) {
  // Uses the copies and not the fields, so LeerUltimaLinea must have run since the last load,
  // which sets the document to 0.
  AbrirPantallaAsiento(Pantalla, EjercicioPaso, UltimaSerie, UltimoDocumento);
}

void TPantallaPunteo::PasarASubcuenta(const std::function<QString()>& Buscar) {
  QString codigo;
  try {
    codigo = Buscar();
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  // Reached with an empty code both when there is no neighbour and when Buscar failed; the current
  // subaccount and its rows then stay shown.
  if (codigo.isEmpty()) return;
  Subcuenta->setText(codigo);
  // Kept in step by hand: after a save the bar's handler writes this value back into the field,
  // and an old one would bring back the former subaccount.
  SubcuentaAuxiliar = codigo;
  CargarLineas();
  CalcularTotales();
}
