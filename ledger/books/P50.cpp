/*
 * Builds the monthly balances form and turns its fields into a listing of working file 41. A
 * change of period reloads the slot list, the dates, the currency and the account file, and then
 * the title; a change of listing type rebuilds the title alone. A bar function from 1 to 5 copies
 * the fields into a selection, has TSaldosMensuales read the slots and write the rows, and then
 * prints them with one of two report layouts. The run works on the slots left by the last period
 * change, so that handler has to run before a listing, as PrimeraVez makes sure. A program error
 * ends the step and is shown as a message.
 */
#include "ledger/books/P50.h"

#include <QEvent>
#include <QGroupBox>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "ledger/BotonesLedger.h"
#include "ledger/books/CamposLibros.h"
#include "ledger/CamposLedger.h"
#include "ledger/books/LibrosLedger.h"
#include "listings/data/Informe.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// The constructor opens this file, each run resets and fills it, and both reports read it, so all
// of them must go on using the same number.
constexpr int kFicheroSaldos = 41;

// Both ends of the range come from here, so they differ only in name, caption and height and stay
// aligned with the fields above.
TEntradaConsulta* RangoSubcuenta(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo,
                                 int Top) {
  return CampoSubcuentaLibro(Pantalla, Padre,
                             {.Name = QLatin1String(Nombre),
                              .Left = 8,
                              .Top = Top,
                              .ColumnaOrden = 2,
                              .NoExiste = true,
                              .Titulo = Titulo,
                              .TituloEsp = 120});
}

// The two reports differ only in name, orientation and column design. The title given here is a
// default: every run passes the text of TituloListado to AjustarListadoLibro.
TInforme* Listado(QObject* Propietario, const char* Nombre, bool Horizontal, const QStringList& Cabecera) {
  auto* i = new TInforme(Propietario);
  i->setObjectName(QLatin1String(Nombre));
  i->Fichero = kFicheroSaldos;
  i->Horizontal = Horizontal;
  i->TipoLetra = QStringLiteral("Arial");
  i->TamanoLetra = 6;
  i->NoLineasTotal = false;
  i->Titulo = QStringLiteral("Resumen de Saldos Mensuales");
  i->Nombre = QStringLiteral("Resumen de Saldos Mensuales");
  i->Cabecera = Cabecera;
  return i;
}

}  // namespace

TF50::TF50(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F50"));
  setWindowTitle(QStringLiteral("Saldos Mensuales"));
  setTag(50);
  resize(560, 280);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  auto grupo = [this](const char* Nombre, const QString& Titulo, int Top, int Alto) {
    return GrupoLedger(this, Nombre, Titulo, 4, Top, 552, Alto);
  };
  GrupoDatos = grupo("GrupoDatos", QStringLiteral("Datos del Informe"), 40, 152);
  Periodo = CampoPeriodoLibro(this, GrupoDatos,
                              {.Name = QStringLiteral("Periodo"),
                               .Left = 8,
                               .Top = 18,
                               .Titulo = QStringLiteral("Periodo Contable"),
                               .TituloEsp = 120});
  Nivel = new TEntrada(this, GrupoDatos,
                       {.Name = QStringLiteral("Nivel"), .Left = 8, .Top = 44, .Barra = 1, .TipoEntrada = TeOpciones,
                        .Tipo = Entero, .Titulo = QStringLiteral("Nivel del Listado"), .TituloEsp = 120,
                        .Items = {QStringLiteral("Grupo"), QStringLiteral("Subgrupo"), QStringLiteral("Cuenta"),
                                  QStringLiteral("Cuenta Auxiliar"), QStringLiteral("Subcuenta")}});
  Tipo = new TEntrada(this, GrupoDatos,
                      {.Name = QStringLiteral("Tipo"), .Left = 8, .Top = 70, .Barra = 1, .TipoEntrada = TeOpciones,
                       .Tipo = Entero, .Titulo = QStringLiteral("Tipo de listado"), .TituloEsp = 120,
                       .Items = {QStringLiteral("Saldo acumulados"), QStringLiteral("Total movimientos"),
                                 QStringLiteral("Comparativa anual")}});
  Tipo->setToolTip(QStringLiteral("Tipo de listado a generar"));
  SubcuentaInicial = RangoSubcuenta(this, GrupoDatos, "SubcuentaInicial", QStringLiteral("Subcuenta Inicial"), 96);
  SubcuentaFinal = RangoSubcuenta(this, GrupoDatos, "SubcuentaFinal", QStringLiteral("Subcuenta Final"), 122);
  GrupoConfiguracion = grupo("GrupoConfiguracion", QStringLiteral("Configuración del Informe"), 196, 74);
  TituloListado = new TEntrada(this, GrupoConfiguracion,
                               {.Name = QStringLiteral("TituloListado"), .Left = 8, .Top = 16, .Barra = 1,
                                .LongitudEdit = 100, .Titulo = QStringLiteral("Título"), .TituloEsp = 120,
                                .EdicionWidth = 320});
  Doble = new TEntrada(this, GrupoConfiguracion,
                       {.Name = QStringLiteral("Doble"), .Left = 8, .Top = 42, .Barra = 1, .TipoEntrada = TeOpciones,
                        .Tipo = Entero, .Titulo = QString(), .TituloEsp = 0,
                        .Items = {QStringLiteral("Normal"), QStringLiteral("Normal + D"), QStringLiteral("D")}});
  FechaListado =
      CampoFechaLibro(this, GrupoConfiguracion, "FechaListado", QStringLiteral("Fecha listado"), 160, 42, 100);

  AplicarBarraListadosLibro(Barra1, Periodo);
  for (TEntradaConsulta* c : {Periodo, SubcuentaInicial, SubcuentaFinal}) c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  Tipo->OnSalidaconCambio = [this](QObject*) { TipoSalidaconCambio(); };
  SubcuentaInicial->OnAntesdeLeer = [this](QObject*) { SubcuentaAntesdeLeer(SubcuentaInicial); };
  SubcuentaFinal->OnAntesdeLeer = [this](QObject*) { SubcuentaAntesdeLeer(SubcuentaFinal); };

  Informe1 = Listado(this, "Informe1", true, DisenoListadoSaldos(1));
  Informe2 = Listado(this, "Informe2", false, DisenoListadoSaldos(2));
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  // Without an application object the form is still built, but the slot opener stays empty and
  // file 41 is not opened; Barra1Funcion tests for the same case and returns.
  if (TAplicacion* a = ObtenerAplicacion()) {
    AbrirBaseSlot = AbridorBaseSlot(*a);
    // A failure to open the working file is only reported: construction goes on, so the form still
    // reaches Loaded().
    try {
      a->AbrirFicheroTemporal(kFicheroSaldos);
    } catch (const ErrorPrograma& e) {
      MensajeAviso(e.Mensaje());
    }
  }
  // Comes last, once the fields, their handlers and both reports exist.
  Loaded();
}

void TF50::PrimeraVez() {
  // The entry set is offered only to users who reach the D accounting.
  if (!ParametrosActual().AccesoaB) {
    // The hidden field still gets value 1 further down, so these users' selection is fixed at
    // Normal. The 90 added to the date's position and to the title's width keeps both right edges
    // in step.
    Doble->setVisible(false);
    FechaListado->move(FechaListado->x() + 90, FechaListado->y());
    TituloListado->setEdicionWidth(TituloListado->EdicionWidth() + 90);
  }
  FechaListado->setValor(FechaHoy());
  // Options count from 1, as the tests in Barra1Funcion show: 3 is "Cuenta" here, and 1 below is
  // "Saldo acumulados" and "Normal".
  Nivel->setValor(3);
  Tipo->setValor(1);
  Doble->setValor(1);
  Periodo->setValor(ParametrosActual().PeriodoDefecto);
  // Called directly so that slots, dates and title match the default period from the start. It has
  // to follow the setting of Tipo, because the title is composed from it.
  PeriodoSalidaconCambio();
}

bool TF50::event(QEvent* Evento) {
  // Taken before the base class handles the event, so an activation that turns the flag on is not
  // mistaken for a later one.
  const bool activada = Activada();
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && activada) MonedaPeriodoLibro(Periodo->Valor().toString());
  return r;
}

// The title is rebuilt even when no slot could be read, since it needs only the period code and
// the type.
void TF50::PeriodoSalidaconCambio() {
  LeerPeriodosSaldos();
  TipoSalidaconCambio();
}

// Replaces whatever the title field holds, including a title typed by hand, at every change of
// period or type.
void TF50::TipoSalidaconCambio() {
  TituloListado->setText(TituloSaldos(Tipo->Valor().toInt(), Periodo->Valor().toString().trimmed()));
}

// Empties the slots before any test, so a blank or unknown period leaves none, while the dates,
// the currency and the account file keep their earlier values.
void TF50::LeerPeriodosSaldos() {
  NAnos = 0;
  Periodos.clear();
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (codigo.isEmpty() || !LeerPeriodo(codigo)) return;
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  // PeriodoActual() is consulted only after LeerPeriodo has accepted the code; before that it
  // could describe another period.
  FechaInicial = PeriodoActual().FechaInicial;
  FechaFinal = PeriodoActual().FechaFinal;
  a->Moneda = MonedaDePeriodo(PeriodoActual().Moneda);
  try {
    // The leading :: is required: the member of the same name takes no arguments and would hide
    // the free function.
    Periodos = ::LeerPeriodosSaldos(codigo, a->BDatos);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    Periodos.clear();
  }
  // Kept equal to the size of the list, because the comparative titles are counted with it; after
  // a failed read it is 0.
  NAnos = static_cast<int>(Periodos.size());
  // The first slot is the chosen period, so the account fields search the chart of that period and
  // not that of an earlier one.
  if (!Periodos.isEmpty()) Barra1->CambiarCamposSubcuenta(Periodos.first().NFicSubCuentas);
}

// Completes a shortened account to the digits of the plan before the field looks it up; a blank
// field stays blank.
void TF50::SubcuentaAntesdeLeer(TEntradaConsulta* Campo) {
  const QString texto = Campo->Text().trimmed();
  if (!texto.isEmpty()) Campo->setText(ExpandirCuenta(texto, ParametrosActual().DigitosPlan));
}

void TF50::Barra1Funcion(int Funcion) {
  if (Funcion < 1 || Funcion > 5) return;
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  try {
    // Goes before the calculation, so the listing does not mix in rows of an earlier run.
    a->InicializarFicheroTemporal(kFicheroSaldos);
    TSeleccionSaldos s;
    s.Nivel = Nivel->Valor().toInt();
    s.Tipo = Tipo->Valor().toInt();
    s.Doble = Doble->Valor().toInt();
    s.SubcuentaInicial = SubcuentaInicial->Valor().toString().trimmed();
    s.SubcuentaFinal = SubcuentaFinal->Valor().toString().trimmed();
    s.DigitosAuxiliar = ParametrosActual().DigitosAuxiliar;
    TSaldosMensuales calculo;
    // The order is fixed: the selection first, then the reading of the slots, then the writing of
    // the rows that the report lists.
    calculo.Iniciar(s);
    {
      // No cancel; each slot read says its period.
      const TVentanaProceso ventana(
          QStringLiteral("Leyendo movimientos del periodo ") + (Periodos.isEmpty() ? QString() : Periodos.first().CodEjercicio),
          false);
      // The enclosing braces end the process window's life before the report starts, and also when
      // the reading throws.
      calculo.LeerPeriodos(Periodos, AbrirBaseSlot, [](const QString& Texto) { ActualizarMensajeProceso(Texto); });
      // Every row in one transaction.
      calculo.Grabar(*a);
    }
    // The comparative has its own upright layout; types 1 and 2 share the horizontal one.
    TInforme* informe = s.Tipo == 3 ? Informe2 : Informe1;
    informe->Inicializar();
    AjustarListadoLibro(*informe, Funcion, FechaListado->Valor().toInt(), 1, TituloListado->Text());
    if (s.Tipo == 3) {
      // Right to left: the chosen period at PER1, the earlier ones to its
      // left; PERi is design line 7 - i.
      const QStringList titulos = TitulosComparativa(Periodos);
      for (int i = NAnos; i >= 1; --i) informe->AsignarTitulo(7 - i, titulos.value(i - 1));
    }
    if (s.Doble == 2) informe->Linea1 = QStringLiteral("Normal + D");
    if (s.Doble == 3) informe->Linea1 = QStringLiteral("D");
    informe->Listar(Funcion, QStringLiteral("CTA"));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}
