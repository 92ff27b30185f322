/*
 * Runs the depreciation of fixed assets over a year, quarter or month, from a list of lines the
 * user can correct first. The periodicity, period and month fields set the span; CalcularElementos
 * then refills the working table, whose lines are edited through Barra1. Functions 5 and 7 of the
 * bar pass those lines and the span to the accounting routines by way of EjecutarTramo, which
 * shows the outcome and recalculates. The chosen periodicity and period live in CampoTipo and
 * CampoPeriodo, and Restaurar copies them back to the controls after the bar has worked. Without a
 * period, posting and deleting return at once.
 */
#include "ledger/assets/P14.h"

#include <QVariant>
#include <algorithm>

#include "accounting/AsientosAmortizacion.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/TablasMemoria.h"
#include "ledger/CamposLedger.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Save 1 and delete 2 of a line; function 5 generates, 7 deletes the entries.
QStringList BotonesF14() {
  return DescripcionBotones(
      {QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("0*")},
      {QStringLiteral("Diskette*Grabar línea de amortización"), QStringLiteral("Borrado*Borrar línea de amortización"),
       QString(), QString(), QStringLiteral("Proceso*Generar asientos de amortización"), QString(),
       QStringLiteral("Borrado*Eliminar Asientos de Amortización")});
}

void Mostrar(const QList<TAvisoAmortizacion>& Avisos) {
  for (const TAvisoAmortizacion& a : Avisos) MensajeAviso(a.Mensaje1, a.Mensaje2);
}

}  // namespace

// Builds the controls first and hands them to the bar afterwards, since Aplicar takes pointers to
// Tabla1, Codigo and Importe. Tipo, Mes and Fecha carry no bar number: they describe the run,
// while the fields with Barra 1 belong to a line of the working table.
TF14::TF14(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F14"));
  setWindowTitle(QStringLiteral("Cálculo de Amortizaciones"));
  resize(640, 520);
  Tipo = new TEntrada(this, this,
                      {.Name = QStringLiteral("Tipo"), .Left = 10, .Top = 50, .TipoEntrada = TeOpciones,
                       .Tipo = Entero, .TabladeOpciones = 14, .Titulo = QStringLiteral("Tipo Amortización"),
                       .TituloEsp = 120, .ComboWidth = 140, .NoGrabar = true});
  Periodo = CampoEjercicioLedger(this, 0, 10, 78, 120);
  Periodo->setTitulo(QStringLiteral("Periodo contable"));
  Mes = new TEntrada(this, this,
                     {.Name = QStringLiteral("Mes"), .Left = 10, .Top = 106, .Tipo = Entero, .LongitudEdit = 2,
                      .Titulo = QStringLiteral("Mes"), .TituloEsp = 120, .EdicionWidth = 40, .NoGrabar = true});
  // The leading :: picks the value type, because inside the class plain Fecha is the control;
  // Importe below needs it too.
  Fecha = new TEntrada(this, this,
                       {.Name = QStringLiteral("Fecha"), .Left = 10, .Top = 134, .Tipo = ::Fecha,
                        .Titulo = QStringLiteral("Fecha"), .TituloEsp = 120, .EdicionWidth = 90, .NoGrabar = true});
  Fecha->setToolTip(QStringLiteral("Fecha del asiento"));

  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Codigo = new TEntradaConsulta(this, this,
                                {.Name = QStringLiteral("Codigo"),
                                 .Left = 10,
                                 .Top = 175,
                                 .Barra = 1,
                                 .Field = QStringLiteral("COD"),
                                 .FicheroSalida = 55,
                                 .CampoEntrada1 = QStringLiteral("COD"),
                                 .CampoSalida1 = QStringLiteral("NOM"),
                                 .CamposGrid = QStringLiteral("COD(60/Código),NOM(250/Descripción)"),
                                 .Tipo = ecEntero,
                                 .LongitudEdit = 5,
                                 .Titulo = QStringLiteral("Código Ficha"),
                                 .TituloEsp = 120});
  Nombre = new TEntrada(this, this,
                        {.Name = QStringLiteral("Nombre"), .Barra = 1, .Field = QStringLiteral("NOM"),
                         .LongitudEdit = 50, .Visible = false});
  Importe = new TEntrada(this, this,
                         {.Name = QStringLiteral("Importe"), .Left = 10, .Top = 203, .Barra = 1,
                          .Field = QStringLiteral("IMP"), .Tipo = ::Importe, .LongitudEdit = 15,
                          .Titulo = QStringLiteral("Importe"), .TituloEsp = 120, .EdicionWidth = 110});
  Serie = new TEntrada(this, this,
                       {.Name = QStringLiteral("Serie"), .Left = 260, .Top = 203, .Barra = 1,
                        .Field = QStringLiteral("SER"), .LongitudEdit = 5, .Titulo = QStringLiteral("Serie"),
                        .TituloEsp = 50, .EdicionWidth = 60, .Enabled = false});
  Entrada2 = new TEntrada(this, this,
                          {.Name = QStringLiteral("Entrada2"), .Left = 390, .Top = 203, .Barra = 1,
                           .Field = QStringLiteral("DOC"), .Tipo = Entero, .LongitudEdit = 9,
                           .Titulo = QStringLiteral("Docum."), .TituloEsp = 60, .EdicionWidth = 80,
                           .Enabled = false});
  Tabla1 = new TTabla(this, this, {.Name = QStringLiteral("Tabla1"), .Left = 10, .Top = 240, .Width = 615, .Lineas = 11});
  Tabla1->setColumns({{QStringLiteral("COD"), QStringLiteral("Código"), 70, Qt::AlignRight},
                      {QStringLiteral("NOM"), QStringLiteral(" "), 270, Qt::AlignLeft},
                      {QStringLiteral("IMP"), QStringLiteral("Importe"), 110, Qt::AlignRight},
                      {QStringLiteral("SER"), QStringLiteral("Serie"), 60, Qt::AlignLeft},
                      {QStringLiteral("DOC"), QStringLiteral("Documento"), 80, Qt::AlignRight}});
  // The workstation's list (working table 43).
  FicheroTemporal =
      CrearTablaMemoria(QStringLiteral("Temporal14"), QStringLiteral("I_COD*,S50_NOM,R_IMP,S5_SER,I_DOC"));
  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesF14(),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = Importe,
                   .Construir = true});
  Barra1->AsignarTemporalaBarra(FicheroTemporal, NumeroTemporal);
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  // Reading, saving and deleting a line are each followed by Restaurar, so that the periodicity
  // and period on screen keep agreeing with the values the next run will use.
  Barra1->OnDespuesdeLeer = [this](QObject*) { Restaurar(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Restaurar(); };
  Barra1->OnDespuesdeBorrar = [this](QObject*) { Restaurar(); };
  Tipo->OnSalidaconCambio = [this](QObject*) { TipoSalidaconCambio(); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  Mes->OnSalidaconCambio = [this](QObject*) { MesSalidaconCambio(); };
  // Brings the card's description from file 55 into the hidden Nombre field, so that the saved
  // line carries it in NOM. Code 0 or an unknown card leaves the former text.
  Codigo->OnSalidaconCambio = [this](QObject*) {
    const int codigo = Codigo->Valor().toInt();
    if (codigo == 0 || !LocalizarRegistro(55, codigo)) return;
    QVariant v;
    LeerCampo(55, QStringLiteral("NOM"), v);
    Nombre->setText(v.toString().trimmed());
  };
  OnShow = MostrarVentana;
  CierreConTemporalLedger(this, FicheroTemporal, NumeroTemporal);
  Loaded();
}

TF14::~TF14() { CerrarTemporalLedger(FicheroTemporal, NumeroTemporal); }

// Opens on the annual periodicity with the company's default dates as the span. CampoPeriodo stays
// empty, so nothing is calculated, posted or deleted until the user fills in the period.
void TF14::PrimeraVez() {
  CampoTipo = 3;
  Tipo->setValor(3);
  MostrarMes();
  FechaInicial = ParametrosActual().InicioDefecto;
  FechaFinal = ParametrosActual().FinalDefecto;
  Fecha->setValor(FechaFinal);
  Periodo->setText(QString());
  Periodo->Foco();
}

void TF14::MostrarMes() {
  Mes->setVisible(CampoTipo == 1 || CampoTipo == 2);
  Mes->setTitulo(CampoTipo == 2 ? QStringLiteral("Trim.") : QStringLiteral("Mes"));
}

void TF14::TipoSalidaconCambio() {
  CampoTipo = Tipo->Valor().toInt();
  // A value outside 1 to 3 counts as annual, so later tests can take anything but 3 as a month or
  // quarter run.
  if (CampoTipo < 1 || CampoTipo > 3) CampoTipo = 3;
  MostrarMes();
  Mes->setValor(0);
}

// Ejercicio is set for every periodicity, since the span handed to accounting carries it. Only an
// annual run takes its dates from the period itself; for months and quarters the calculation waits
// for MesSalidaconCambio.
void TF14::PeriodoSalidaconCambio() {
  CampoPeriodo = Periodo->Valor().toString().trimmed();
  if (CampoPeriodo.isEmpty()) return;
  if (!LeerPeriodo(CampoPeriodo)) return;
  Ejercicio = PeriodoActual().AnoInicial;
  if (CampoTipo != 3) return;
  FechaInicial = PeriodoActual().FechaInicial;
  FechaFinal = PeriodoActual().FechaFinal;
  Fecha->setValor(FechaFinal);
  CalcularElementos();
}

// Cuts a month or quarter out of the period. LeerPeriodo runs again so that PeriodoActual() holds
// this period when its dates are passed on. If TramoDePeriodo rejects the number, its message is
// shown, Mes returns to 0 and the former span stays.
void TF14::MesSalidaconCambio() {
  if (CampoTipo == 3 || CampoPeriodo.isEmpty() || !LeerPeriodo(CampoPeriodo)) return;
  int desde = 0;
  int hasta = 0;
  QString mensaje;
  if (!TramoDePeriodo(CampoTipo, Mes->Valor().toInt(), PeriodoActual().FechaInicial, PeriodoActual().FechaFinal,
                      desde, hasta, mensaje)) {
    MensajeAviso(mensaje);
    Mes->setValor(0);
    Mes->Foco();
    return;
  }
  FechaInicial = desde;
  FechaFinal = hasta;
  Fecha->setValor(FechaFinal);
  CalcularElementos();
}

void TF14::Recalcular() {
  if (CampoTipo == 3)
    PeriodoSalidaconCambio();
  else
    MesSalidaconCambio();
}

// Replaces the whole working table, hand corrections included, with freshly calculated lines. The
// calculation finishes before the first Insert, so an ErrorPrograma raised by it leaves the table
// empty rather than half filled.
void TF14::CalcularElementos() {
  if (!FicheroTemporal) return;
  FicheroTemporal->EmptyDataSet();
  // An annual run passes 0 as the month, whatever Mes still holds. EjecutarTramo builds its span
  // the same way, and the two must agree.
  const TTramoAmortizacion tramo{FechaInicial, FechaFinal, Ejercicio, CampoTipo, CampoTipo == 3 ? 0 : Mes->Valor().toInt(),
                                 CampoPeriodo};
  try {
    for (const TLineaAmortizacion& l : CalcularElementosAmortizacion(tramo)) {
      FicheroTemporal->Insert();
      // Positions 0 to 4 follow the column order given to CrearTablaMemoria: COD, NOM, IMP, SER,
      // DOC. A column inserted there shifts these numbers.
      FicheroTemporal->FijarValorCampo(0, l.Codigo);
      FicheroTemporal->FijarValorCampo(1, l.Nombre);
      FicheroTemporal->FijarValorCampo(2, l.Importe);
      FicheroTemporal->FijarValorCampo(3, l.Serie);
      FicheroTemporal->FijarValorCampo(4, l.Documento);
      FicheroTemporal->Post();
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  Barra1->Inicializar(false, false);
  Restaurar();
}

// Copies the table into plain values for the accounting routines. The walk moves the table's own
// cursor and leaves it past the last row; with no table the list is empty.
QList<TLineaAmortizacion> TF14::Lineas() const {
  QList<TLineaAmortizacion> r;
  if (!FicheroTemporal) return r;
  for (FicheroTemporal->First(); !FicheroTemporal->Eof(); FicheroTemporal->Next())
    r << TLineaAmortizacion{int(FicheroTemporal->FieldByName(QStringLiteral("COD"))->AsInteger()),
                            FicheroTemporal->FieldByName(QStringLiteral("NOM"))->AsString().trimmed(),
                            FicheroTemporal->FieldByName(QStringLiteral("IMP"))->AsFloat(),
                            FicheroTemporal->FieldByName(QStringLiteral("SER"))->AsString().trimmed(),
                            int(FicheroTemporal->FieldByName(QStringLiteral("DOC"))->AsInteger())};
  std::sort(r.begin(), r.end(), [](const TLineaAmortizacion& a, const TLineaAmortizacion& b) { return a.Codigo < b.Codigo; });
  return r;
}

void TF14::Restaurar() {
  Tipo->setValor(CampoTipo);
  Periodo->setText(CampoPeriodo);
}

void TF14::Barra1AntesdeGrabar(bool& NoGrabar) {
  // The line being saved counts with the others.
  QList<TLineaAmortizacion> lineas = Lineas();
  // A code already in the table is checked through its own row; a new one is appended with amount
  // 0. With rows 3 and 7 and code 5 on screen the list is 3, 7, 5; code 0 adds nothing.
  const int codigo = Codigo->Valor().toInt();
  bool esta = false;
  for (const TLineaAmortizacion& l : lineas) esta = esta || l.Codigo == codigo;
  if (!esta && codigo != 0) lineas << TLineaAmortizacion{codigo, Nombre->Text().trimmed(), 0.0, QString(), 0};
  TAvisoAmortizacion aviso;
  try {
    if (!ComprobarCuentasAmortizacion(lineas, Ejercicio, aviso)) {
      MensajeAviso(aviso.Mensaje1, aviso.Mensaje2);
      NoGrabar = true;
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    NoGrabar = true;
  }
}

void TF14::Barra1Funcion(int Funcion) {
  if (Funcion == 5)
    Generar();
  else if (Funcion == 7)
    Borrar();
}

// Posts the lines as they stand in the table, corrections included, dated with Fecha. After an
// error or a warning EjecutarTramo returns false, and the bar and the line being edited are left
// alone.
void TF14::Generar() {
  if (CampoPeriodo.isEmpty()) return;
  if (!EjecutarTramo([this](const TTramoAmortizacion& Tramo) {
        return GenerarAsientosAmortizacion(Lineas(), Tramo, Fecha->Valor().toInt(),
                                           ParametrosActual().SerieAutomatica);
      }))
    return;
  Barra1->Inicializar(false, false);
  Restaurar();
  Codigo->Foco();
}

// The period and date are tested before the question, so the user isn't asked to confirm a
// deletion that this test refuses.
void TF14::Borrar() {
  if (CampoPeriodo.isEmpty()) return;
  if (TAvisoAmortizacion aviso; !ComprobarPeriodoAmortizacion(CampoPeriodo, Fecha->Valor().toInt(), aviso)) {
    MensajeAviso(aviso.Mensaje1, aviso.Mensaje2);
    return;
  }
  if (!Confirmar(QStringLiteral("¿Está seguro de que desea borrar la amortización ya generada?"), QString(), false))
    return;
  EjecutarTramo([this](const TTramoAmortizacion& Tramo) {
    return BorrarAsientosAmortizacion(Lineas(), Tramo, Fecha->Valor().toInt());
  });
}

bool TF14::EjecutarTramo(const std::function<TResultadoAmortizacion(const TTramoAmortizacion&)>& Paso) {
  const TTramoAmortizacion tramo{FechaInicial, FechaFinal, Ejercicio, CampoTipo,
                                 CampoTipo == 3 ? 0 : Mes->Valor().toInt(), CampoPeriodo};
  TResultadoAmortizacion r;
  try {
    r = Paso(tramo);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return false;
  }
  Mostrar(r.Avisos);
  if (!r.Avisos.isEmpty()) return false;
  // A refusal, unlike a warning, doesn't end the run: it is shown, the table is recalculated and
  // true is returned, so Generar goes on to reset the bar.
  if (r.Rechazada != 0) MensajeAviso(r.Rechazo.Mensaje1, r.Rechazo.Mensaje2);
  Recalcular();
  return true;
}
