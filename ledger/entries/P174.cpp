/*
 * Works around one chosen period: leaving Periodo with a new code loads or calculates the entry
 * into the working table, and the totals are drawn from there. Posting and deleting share one
 * path, the save of the period record by Barra1, whose hooks first check the lines and then write
 * or remove the entry. ProcesoBorrado is the shared switch that tells those hooks which of the two
 * is under way. FechaInicial and FechaFinal are set when the period is read, so the checks, the
 * calculation and the posting rely on that having happened first.
 */
#include "ledger/entries/P174.h"

#include <QPushButton>
#include <QShowEvent>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/Regularizacion89.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "app/PasoPantalla.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "ledger/CamposLedger.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Save 1 posts the entry; button 2 is the screen's own deletion.
QStringList BotonesBarra1() {
  return DescripcionBotones({QStringLiteral("1*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")},
                            {QStringLiteral("Diskette*Grabar asiento de pérdidas y ganancias"),
                             QStringLiteral("Borrado*Borrar asiento de pérdidas y ganancias")});
}

// Separates the values of one row in the text handed to InsertarRegistroConsulta. The values carry
// no field names, so their order has to follow the field list of Temporal174.
const QChar kY(0x00FF);

}  // namespace

TF174::TF174(QWidget* Propietario) : TPantallaLineasAsiento(Propietario) {
  setObjectName(QStringLiteral("F174"));
  setWindowTitle(QStringLiteral("Cierre grupos 8 y 9"));
  // The fields stand below the line bar, which sits under the record bar.
  resize(700, 600);
  // The lines' subaccounts are those of file 415.
  FicheroSubcuentas = 415;
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Periodo = CampoPeriodoContableLedger(this, 1, 10, 90, 100);
  // Series and document are disabled because the user does not choose them: they show what the
  // period record holds in SER89 and DOC89. Barra1Funcion takes a blank Serie to mean that there
  // is no entry to delete.
  Serie = new TEntrada(this, this,
                       {.Name = QStringLiteral("Serie"), .Left = 10, .Top = 118, .Barra = 1,
                        .Field = QStringLiteral("SER89"), .LongitudEdit = 5, .Titulo = QStringLiteral("Serie"),
                        .TituloEsp = 100, .EdicionWidth = 60, .Enabled = false});
  Documento = new TEntrada(this, this,
                           {.Name = QStringLiteral("Documento"), .Left = 200, .Top = 118, .Barra = 1,
                            .Field = QStringLiteral("DOC89"), .Tipo = Entero, .LongitudEdit = 9,
                            .Titulo = QStringLiteral("Documento"), .TituloEsp = 80, .EdicionWidth = 80,
                            .Enabled = false});
  // Lines may take subaccounts of groups 8 and 9 and of subgroups 11 and 13, the same two sets
  // that screen 175 pairs as subaccount and counterpart.
  ConstruirLineas(380, {.CamposGrid = QStringLiteral("COD(92),NOM,NOMCOM,NIF"),
                        .Filtro = TCadenaFiltro("GRU=8 OR GRU=9 OR SUB=11 OR SUB=13"_sql),
                        .LongitudNombre = 40,
                        .AyudaDebe = QStringLiteral("Importe Apertura Deudora"),
                        .AyudaHaber = QStringLiteral("Importe Apertura Acreedora"),
                        .TopTotales = 520});
  // The bar saves file 20, the period record, not the lines. Those reach the accounts through
  // OnOtrosProcesos, during that same save.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 20,
                   .Botones = BotonesBarra1(),
                   .CampoClavePrimera = Periodo,
                   .CampoFoco = Subcuenta,
                   .Construir = true});
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { VaciarLineas(); };
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  // Lineas() reads these fields by name and MostrarAsiento fills them by position, so a change to
  // this list has to be carried to both.
  EnlazarLineas(QStringLiteral("Temporal174"), QStringLiteral("I_LIN*,S12_CTA,S40_NOMCTA,R_SALDEU,R_SALACR"));
}

TF174::~TF174() { Cerrar(); }

// Reached from the destructor; hands the working table and its number back together.
void TF174::Cerrar() { CerrarTemporalLedger(FicheroTemporal, NumeroTemporal); }

void TF174::showEvent(QShowEvent* Evento) {
  // Each show runs the steps of every activation; the first one then
  // sets the screen up (PrimeraVez).
  FormActivate();
  TFormulario::showEvent(Evento);
}

void TF174::FormActivate() {
  // Amounts rounded to cents whatever screen was active before.
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
}

void TF174::PrimeraVez() {
  Periodo->Foco();
}

// The table is emptied before the line bar is reset, so that the bar does not start again on a row
// that is gone. Without a working table just the bar is reset.
void TF174::VaciarLineas() {
  if (FicheroTemporal) FicheroTemporal->EmptyDataSet();
  Barra2->Inicializar(false, false);
}

// Turns the working table into the structure that the accounting routines take. It walks the table
// from first to last and so moves its current record, although the method is const. With no table
// it returns an entry without lines.
TRegularizacion89 TF174::Lineas() const {
  TRegularizacion89 r;
  if (!FicheroTemporal) return r;
  for (FicheroTemporal->First(); !FicheroTemporal->Eof(); FicheroTemporal->Next())
    r.Lineas << TLineaRegularizacion89{int(FicheroTemporal->FieldByName(QStringLiteral("LIN"))->AsInteger()),
                                       FicheroTemporal->FieldByName(QStringLiteral("CTA"))->AsString().trimmed(),
                                       FicheroTemporal->FieldByName(QStringLiteral("NOMCTA"))->AsString().trimmed(),
                                       FicheroTemporal->FieldByName(QStringLiteral("SALDEU"))->AsFloat(),
                                       FicheroTemporal->FieldByName(QStringLiteral("SALACR"))->AsFloat()};
  // Rows come in the order of the table; the check and the posting receive them by line number, so
  // that 3, 1, 2 is passed on as 1, 2, 3.
  std::sort(r.Lineas.begin(), r.Lineas.end(),
            [](const TLineaRegularizacion89& a, const TLineaRegularizacion89& b) { return a.Linea < b.Linea; });
  // Has to follow the loop: CalcularDescuadre takes TotalDebe and TotalHaber from this result.
  r.Totalizar();
  return r;
}

// Sums the table afresh instead of adjusting the previous totals, so an edited or deleted line
// cannot leave a remainder. Lines of 100 and 50 in debit and 120 in credit show 150 and 120.
void TF174::CalcularDescuadre() {
  const TRegularizacion89 r = Lineas();
  TotalDebe->setValor(r.TotalDebe);
  TotalHaber->setValor(r.TotalHaber);
  Descuadre->setValor(r.Descuadre());
}

// Replaces whatever the table held. The totals come from the entry received, not from the table,
// so Asiento must arrive already totalled.
void TF174::MostrarAsiento(const TRegularizacion89& Asiento) {
  FicheroTemporal->EmptyDataSet();
  for (const TLineaRegularizacion89& l : Asiento.Lineas)
    InsertarRegistroConsulta(FicheroTemporal, QString::number(l.Linea) + kY + l.Cuenta + kY + l.Nombre + kY +
                                                  FormatearNumero(99, QString(), false, 0, l.Debe) + kY + FormatearNumero(99, QString(), false, 0, l.Haber));
  TotalDebe->setValor(Asiento.TotalDebe);
  TotalHaber->setValor(Asiento.TotalHaber);
  Descuadre->setValor(Asiento.Descuadre());
}

// A blank code changes nothing, and an unknown one resets the bar and returns the focus to the
// period. For a valid one the old lines go first, so that declining the calculation leaves an
// empty table and not the lines of the previous period.
void TF174::PeriodoSalidaconCambio() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (codigo.isEmpty()) return;
  if (!LeerPeriodoActualizado(codigo)) {
    MensajeAviso(QStringLiteral("Periodo contable inexistente"));
    Barra1->Inicializar(false, false);
    Periodo->Foco();
    return;
  }
  // Kept in the screen because the calculation, the check before saving, the posting and the
  // deletion all use them later.
  FechaInicial = PeriodoActual().FechaInicial;
  FechaFinal = PeriodoActual().FechaFinal;
  VaciarLineas();
  try {
    // A closing document other than zero means that the entry was already posted, so it is read
    // back; zero leads to the offer to calculate it. BotonAsiento follows the same test.
    if (PeriodoActual().DocumentoCierre89 != 0) {
      LeerAsientoRegularizacion89();
      BotonAsiento->show();
    } else {
      BotonAsiento->hide();
      if (Confirmar(QStringLiteral("El asiento de Regularización de Grupos 8 y 9 no está calculado"),
                    QStringLiteral("¿Desea realizar el cálculo?"), true))
        CalcularRegularizacion89();
    }
  } catch (const ErrorPrograma& e) {
    // The error ends here as a message, so the reset of the line bar below still runs.
    MensajeAviso(e.Mensaje());
  }
  // VaciarLineas reset the bar over an empty table; this second reset comes after the table may
  // have been filled.
  Barra2->Inicializar(false, false);
}

// The :: is needed: without it the name would find this method, which takes no arguments, and not
// the accounting routine.
void TF174::CalcularRegularizacion89() {
  MostrarAsiento(::CalcularRegularizacion89(FechaInicial, FechaFinal, ParametrosActual().DigitosPlan));
}

void TF174::LeerAsientoRegularizacion89() {
  MostrarAsiento(::LeerAsientoRegularizacion89(Periodo->Valor().toString().trimmed()));
}

// A deletion skips the check, since Barra1Funcion has emptied the lines by then. Otherwise a
// rejected entry stops the save with its message, while an unbalanced one is left to the user,
// whose refusal also stops it.
void TF174::Barra1AntesdeGrabar(bool& NoGrabar) {
  if (ProcesoBorrado) return;
  QString m1, m2;
  switch (ComprobarRegularizacion89(Periodo->Valor().toString().trimmed(), FechaFinal,
                                    ParametrosActual().SerieAutomatica, Lineas(), m1, m2)) {
    case c89Correcto:
      return;
    case c89Rechazado:
      MensajeAviso(m1, m2);
      NoGrabar = true;
      return;
    case c89Descuadrado:
      if (!Confirmar(m1, m2, false)) NoGrabar = true;
      return;
  }
}

// Posts or deletes according to ProcesoBorrado. The failure has to leave as an exception, since
// this hook has no flag like NoGrabar with which to stop the save.
void TF174::Barra1OtrosProcesos() {
  const QString periodo = Periodo->Valor().toString().trimmed();
  QString serie = Serie->Text().trimmed();
  int documento = Documento->Valor().toInt();
  QString error;
  const bool hecho = ProcesoBorrado
                         ? BorrarRegularizacion89(periodo, serie, documento, error)
                         : ContabilizarRegularizacion89(periodo, FechaFinal, ParametrosActual().SerieAutomatica, serie,
                                                        documento, Lineas(), error);
  // A refusal rolls the period record's save back with it.
  if (!hecho) throw ErrorBaseDatos(error);
}

// Tests go from the cheapest to the question: a period given, an entry generated, a period that
// can still be modified, and last the confirmation. Nothing is touched until the four have passed.
void TF174::Barra1Funcion(int Funcion) {
  if (Funcion != 2) return;
  const QString periodo = Periodo->Valor().toString().trimmed();
  if (periodo.isEmpty()) {
    MensajeAviso(QStringLiteral("Debe indicar el periodo contable correspondiente"));
    return;
  }
  if (Serie->Text().trimmed().isEmpty()) {
    MensajeAviso(QStringLiteral("El asiento de Regularización de los Grupos 8 y 9 no está generado"));
    return;
  }
  if (QString m1, m2; !PeriodoModificable89(periodo, FechaFinal, m1, m2)) {
    MensajeAviso(m1, m2);
    return;
  }
  if (!Confirmar(QStringLiteral("¿Desea borrar el asiento de Regularización de los Grupos 8 y 9 ya generado?"),
                 QString(), false))
    return;
  VaciarLineas();
  // Raised just for this save: it makes Barra1AntesdeGrabar let it through and Barra1OtrosProcesos
  // delete. Left on, the next ordinary save would delete instead of posting.
  ProcesoBorrado = true;
  Barra1->Grabacion();
  ProcesoBorrado = false;
  BotonAsiento->hide();
}
