/*
 * Builds one journal entry from a template: choosing the template fills a temporary working table
 * with its lines, the user completes them one by one, and function 1 passes header and lines to
 * the posting routine. The header lives in members, which the field handlers update and
 * MostrarCabecera writes back to the screen. Lines go through the bar: a handler saves the record,
 * IrALinea reads a line, and the read ends in Barra1DespuesdeLeer, which may start the amount
 * handler itself. A valid period comes first: it sets the currency, subaccount file and date
 * range.
 */
#include "ledger/entries/P19.h"

#include <QEvent>
#include <QPointer>
#include <QShowEvent>

#include "accounting/Asientos.h"
#include "accounting/AsientosPredefinidos.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/PlanCuentas.h"
#include "accounting/RegistrosContables.h"
#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "ledger/banking/PasoProtegido.h"
#include "ledger/entries/CamposAsientos.h"
#include "platform/db/ConjuntoDatos.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// No save, delete, print or new-record button of the bar's own: function
// 1 generates the entry and function 3 starts another.
QStringList BotonesF19() {
  // The empty second name holds a place: without it the new-entry button would move up to number
  // 2, and Barra1Funcion would not answer it.
  return BotonesFunciones(
      {QStringLiteral("Diskette*Generar Asiento"), QString(), QStringLiteral("Nuevo*Insertar Nuevo Registro")});
}

}  // namespace

TF19::TF19(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F19"));
  setWindowTitle(QStringLiteral("Introducción por Asientos Predefinidos"));
  setTag(19);
  const int alto = AlturaVentana(14, false);
  resize(760, alto > 0 ? alto : 560);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});

  // The header of the entry: not bound to a column of the working table.
  Ejercicio = new TEntrada(this, this,
                           {.Name = QStringLiteral("Ejercicio"), .Left = 10, .Top = 50, .Barra = 1,
                            .LongitudEdit = 5, .Mayusculas = true, .Titulo = QStringLiteral("Periodo"),
                            .TituloEsp = 110, .EdicionWidth = 60});
  Tipo = new TEntradaConsulta(this, this,
                              {.Name = QStringLiteral("Tipo"), .Left = 10, .Top = 76, .Barra = 1, .FicheroSalida = 36,
                               .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                               .CamposGrid = QStringLiteral("COD(60/Código),NOM(300/Descripción),SER(50/Serie)"),
                               .Mayusculas = true, .LongitudEdit = 5,
                               .Titulo = QStringLiteral("Tipo de asiento predefinido"), .TituloEsp = 170,
                               .WidthSalida = 300});
  Serie = new TEntradaConsulta(this, this,
                               {.Name = QStringLiteral("Serie"), .Left = 10, .Top = 102, .Barra = 1,
                                .FicheroSalida = 4, .CampoEntrada1 = QStringLiteral("COD"),
                                .CampoSalida1 = QStringLiteral("NOM"),
                                .CamposGrid = QStringLiteral("COD(60/Código),NOM(300/Descripción)"),
                                .Mayusculas = true, .LongitudEdit = 5, .Titulo = QStringLiteral("Serie"),
                                .TituloEsp = 110, .WidthEntrada = 60, .WidthSalida = 240});
  Documento = new TEntrada(this, this,
                           {.Name = QStringLiteral("Documento"), .Left = 460, .Top = 102, .Barra = 1, .Tipo = Entero,
                            .LongitudEdit = 5, .Titulo = QStringLiteral("Documento"), .TituloEsp = 70,
                            .EdicionWidth = 60, .Enabled = false});
  Doble = new TEntrada(this, this,
                       {.Name = QStringLiteral("Doble"), .Left = 640, .Top = 102, .Barra = 1, .TipoEntrada = TeCheck,
                        .Titulo = QStringLiteral(" D"), .TituloEsp = 20});
  Doble->setToolTip(QStringLiteral("Doble Contabilidad"));
  Concepto = new TEntrada(this, this,
                          {.Name = QStringLiteral("Concepto"), .Left = 10, .Top = 128, .Barra = 1, .LongitudEdit = 50,
                           .Titulo = QStringLiteral("Concepto"), .TituloEsp = 110, .EdicionWidth = 400});
  // The global Fecha needs its :: here, since inside the class the plain name means the field
  // being created; ::Importe below is written so for the same reason.
  Fecha = new TEntrada(this, this,
                       {.Name = QStringLiteral("Fecha"), .Left = 10, .Top = 154, .Barra = 1, .Tipo = ::Fecha,
                        .Titulo = QStringLiteral("Fecha"), .TituloEsp = 110, .EdicionWidth = 80});

  // The lines: the grid and the fields of the line the bar holds.
  Tabla1 = new TTabla(this, this,
                      {.Name = QStringLiteral("Tabla1"), .Left = 10, .Top = 186, .Width = 740, .Lineas = 10});
  Tabla1->setColumns({{QStringLiteral("DES"), QStringLiteral("Descripción"), 250, Qt::AlignLeft},
                      {QStringLiteral("CTA"), QStringLiteral("Subcuenta"), 100, Qt::AlignLeft},
                      {QStringLiteral("NOMCTA"), QStringLiteral("Nombre"), 240, Qt::AlignLeft},
                      {QStringLiteral("IMP"), QStringLiteral("Importe"), 110, Qt::AlignRight}});
  // Hidden, yet it is the bar's key field: IrALinea writes the wanted line number here.
  Linea = new TEntrada(this, this,
                       {.Name = QStringLiteral("Linea"), .Barra = 1, .Field = QStringLiteral("LIN"), .Tipo = Entero,
                        .LongitudEdit = 4, .Visible = false});
  Descripcion = new TEntrada(this, this,
                             {.Name = QStringLiteral("Descripcion"), .Left = 10, .Top = 400, .Barra = 1,
                              .Field = QStringLiteral("DES"), .LongitudEdit = 50,
                              .Titulo = QStringLiteral("Descripción"), .TituloEsp = 110, .EdicionWidth = 400,
                              .Enabled = false});
  Subcuenta = new TEntradaConsulta(
      this, this,
      {.Name = QStringLiteral("Subcuenta"), .Left = 10, .Top = 426, .Barra = 1, .Field = QStringLiteral("CTA"),
       .FicheroSalida = 415, .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(92),NOM,NOMCOM,NIF"), .FichaAcceso = 152, .CampoSubcuenta = true,
       .LongitudEdit = 12, .Titulo = QStringLiteral("Subcuenta"), .TituloEsp = 110, .WidthEntrada = 100,
       .WidthSalida = 300});
  ConceptoDetalle = new TEntrada(this, this,
                                 {.Name = QStringLiteral("ConceptoDetalle"), .Left = 10, .Top = 452, .Barra = 1,
                                  .Field = QStringLiteral("CON"), .LongitudEdit = 50,
                                  .Titulo = QStringLiteral("Concepto"), .TituloEsp = 110, .EdicionWidth = 400});
  Importe = new TEntrada(this, this,
                         {.Name = QStringLiteral("Importe"), .Left = 10, .Top = 478, .Barra = 1,
                          .Field = QStringLiteral("IMP"), .Tipo = ::Importe, .Titulo = QStringLiteral("Importe"),
                          .TituloEsp = 110});

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = FicheroLineasPredefinidas,
                   .Botones = BotonesF19(),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Linea,
                   .CampoFoco = Importe,
                   .Construir = true});
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Ejercicio->OnExit = [this](QObject*) { EjercicioExit(); };
  Tipo->OnSalidaconCambio = [this](QObject*) { TipoSalidaconCambio(); };
  Serie->OnSalidaconCambio = [this](QObject*) { SerieSalidaconCambio(); };
  Doble->OnSalidaconCambio = [this](QObject*) { DobleSalidaconCambio(); };
  Fecha->OnSalidaconCambio = [this](QObject*) { FechaSalidaconCambio(); };
  Concepto->OnSalidaconCambio = [this](QObject*) { ConceptoSalidaconCambio(); };
  Subcuenta->OnAntesdeLeer = [this](QObject*) { SubcuentaAntesdeLeer(); };
  Subcuenta->OnSalidaconCambio = [this](QObject*) { SubcuentaSalidaconCambio(); };
  Importe->OnSalidaconCambio = [this](QObject*) { ImporteSalidaconCambio(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  // The working table of this workstation, empty.
  ProtegidoConBase([] {
    if (TAplicacion* a = ObtenerAplicacion()) a->AbrirFicheroTemporal(FicheroLineasPredefinidas);
  });
  Loaded();
}

// ---- Activation ----

bool TF19::event(QEvent* Evento) {
  // A later activation makes the typed period current again.
  if (Evento->type() == QEvent::WindowActivate && Activada()) FormActivate();
  return TFormulario::event(Evento);
}

// Needs a period already read, since it works from PeriodoActual. Currency code 1 gives pesetas in
// the amount field, every other value euros.
void TF19::MonedaPeriodo() {
  if (TAplicacion* app = ObtenerAplicacion()) app->Moneda = MonedaDePeriodo(PeriodoActual().Moneda);
  Importe->Moneda = PeriodoActual().Moneda == 1 ? MEPesetas : MEEuros;
}

// PeriodoActual is shared with other screens, which read periods of their own, so coming back to
// this window reads its period again and restores the currency. Without a valid period nothing is
// touched.
void TF19::FormActivate() {
  if (!CampoEjercicio.isEmpty() && LeerPeriodo(CampoEjercicio)) MonedaPeriodo();
}

void TF19::PrimeraVez() {
  Doble->setVisible(ParametrosActual().AccesoaB);
  Ejercicio->setText(ParametrosActual().PeriodoDefecto);
  QPointer<TF19> yo(this);
  ValidarPeriodo();
  if (yo) Tipo->Foco();
}

void TF19::EjercicioExit() { ValidarPeriodo(); }

// The members are replaced only after the code has been found. An unknown code also empties
// CampoEjercicio, so that a later activation does not bring the former period back.
void TF19::ValidarPeriodo() {
  const QString codigo = Ejercicio->Text().trimmed();
  if (codigo.isEmpty()) return;
  if (!LeerPeriodo(codigo)) {
    MensajeAviso(QStringLiteral("Periodo contable inexistente"));
    Ejercicio->setText(QString());
    CampoEjercicio.clear();
    Ejercicio->Foco();
    return;
  }
  MonedaPeriodo();
  CampoEjercicio = codigo;
  // The subaccount file depends on the first year of the period. The bar's look-up fields are
  // moved to it, and TipoSalidaconCambio reads the template with it.
  FicheroSubcuentas = FicheroSubcuentasPeriodo(PeriodoActual().AnoInicial);
  Barra1->CambiarCamposSubcuenta(FicheroSubcuentas);
}

// ---- The header ----

void TF19::MostrarCabecera() {
  Ejercicio->setText(CampoEjercicio);
  Tipo->setValor(CampoTipo);
  Serie->setValor(CampoSerie);
  Documento->setVe(CampoDocumento);
  Fecha->setVf(CampoFecha);
  Concepto->setText(CampoConcepto);
  // The change check is off only while the program writes the mark, so that it does not pass for
  // an edit.
  Doble->NoChequearCambios = true;
  Doble->setText(CampoDoble);
  Doble->NoChequearCambios = false;
  // The bar gives its amount fields the euro on every clearing.
  Importe->Moneda = PeriodoActual().Moneda == 1 ? MEPesetas : MEEuros;
}

void TF19::RefrescarLineas() {
  Barra1->ActualizarGrid();
  if (Tabla1) Tabla1->Refrescar();
}

// Whatever was left of the former template goes before the new one is read, even a series or a
// date typed by hand.
void TF19::TipoSalidaconCambio() {
  QPointer<TF19> yo(this);
  TPlantillaPredefinida plantilla;
  ProtegidoConBase([&] {
    CampoEjercicio.clear();
    VaciarPlantilla();
    CampoEjercicio = Ejercicio->Text().trimmed();
    CampoTipo = Tipo->Text().trimmed();
    LeerPlantillaPredefinida(CampoTipo, FicheroSubcuentas, plantilla);
    // A document number goes with a series. A template with none leaves the number at 0, and the
    // focus then moves to Serie to ask for one.
    if (!plantilla.Serie.isEmpty()) {
      CampoSerie = plantilla.Serie;
      CampoDocumento = ObtenerNumeroDocumento(true, CampoEjercicio, CampoSerie);
    }
    CampoConcepto = plantilla.Concepto;
    PosicionConcepto = plantilla.PosicionConcepto;
    CampoDoble = plantilla.Doble;
    LineaContrapartida = plantilla.LineaContrapartida;
    TipoContrapartida = plantilla.TipoContrapartida;
    EscribirLineasTrabajo(plantilla.Lineas);
  });
  if (!yo) return;
  // The bar is cleared first and the header shown last, because clearing puts the amount field
  // back to euros and MostrarCabecera sets its currency again.
  Barra1->Inicializar(false, false);
  RefrescarLineas();
  MostrarCabecera();
  if (CampoSerie.isEmpty())
    Serie->Foco();
  else
    Fecha->Foco();
}

void TF19::SerieSalidaconCambio() {
  ProtegidoConBase([this] {
    CampoSerie = Serie->Text().trimmed();
    CampoDocumento = CampoSerie.isEmpty() ? 0 : ObtenerNumeroDocumento(true, CampoEjercicio, CampoSerie);
  });
  Documento->setVe(CampoDocumento);
}

void TF19::DobleSalidaconCambio() { CampoDoble = Doble->Text().trimmed(); }

void TF19::FechaSalidaconCambio() {
  // Another screen may have read a different period since, and the range below is taken from
  // PeriodoActual.
  if (!CampoEjercicio.isEmpty()) LeerPeriodo(CampoEjercicio);
  const int fecha = Fecha->Vf();
  if (fecha == 0) {
    // An emptied date is no date: nothing to check.
    CampoFecha = 0;
    return;
  }
  // Both limits are inclusive. A date outside them is erased from CampoFecha as well as from the
  // field, so it cannot reach the generated entry.
  if (fecha < PeriodoActual().FechaInicial || fecha > PeriodoActual().FechaFinal) {
    MensajeAviso(QStringLiteral("La fecha no está incluida en el periodo contable"));
    Fecha->setVf(0);
    CampoFecha = 0;
    Fecha->Foco();
    return;
  }
  CampoFecha = fecha;
  if (Concepto->Text().trimmed().isEmpty())
    Concepto->Foco();
  else if (PosicionConcepto != 0)
    Concepto->setPosicionar(PosicionConcepto);
  else
    IrALinea(1);
}

void TF19::ConceptoSalidaconCambio() {
  CampoConcepto = Concepto->Text().trimmed();
  QPointer<TF19> yo(this);
  ProtegidoConBase([this] { CambiarConceptoLineas(CampoConcepto); });
  if (!yo) return;
  RefrescarLineas();
  IrALinea(1);
}

// ---- The lines ----

void TF19::IrALinea(int N) {
  // The key exit is called by hand, as if the user had left the field. Barra1DespuesdeLeer runs
  // during the read, so on return the bar may already hold another line than N.
  Linea->setVe(N);
  Barra1->SalidaCampoClave(1, Barra1);
}

void TF19::Barra1DespuesdeLeer() {
  MostrarCabecera();
  const int linea = Linea->Ve();
  if (LineaContrapartida != 0 && linea == LineaContrapartida && !NoCalcularContrapartida) {
    // The balance of the lines above it; those below take no part.
    double importe = 0.0;
    bool leido = false;
    ProtegidoConBase([&] {
      importe = ImporteContrapartida(LeerLineasTrabajo(), LineaContrapartida, TipoContrapartida);
      leido = true;
    });
    if (leido) {
      Importe->setV(importe);
      // Without its subaccount the line waits for it: moving on would
      // leave it with none, and reading it again moves on once more.
      // Typing the subaccount saves the line and reads it again.
      if (Subcuenta->Text().trimmed().isEmpty()) {
        Subcuenta->Foco();
        return;
      }
      ImporteSalidaconCambio();
      return;
    }
  }
  if (Subcuenta->Text().trimmed().isEmpty())
    Subcuenta->Foco();
  else
    Importe->Foco();
}

// Done before the look-up reads, so that it searches for the expanded code and not for the text as
// typed.
void TF19::SubcuentaAntesdeLeer() { ExpandirSubcuentaEscrita(Subcuenta); }

void TF19::SubcuentaSalidaconCambio() {
  QPointer<TF19> yo(this);
  const int linea = Linea->Ve();
  if (linea == 0) return;
  TControlDatos* siguiente = ConceptoDetalle->Text().trimmed().isEmpty() ? static_cast<TControlDatos*>(ConceptoDetalle)
                                                                          : static_cast<TControlDatos*>(Importe);
  // A refused save keeps the user on the line. After a good one, reading the counterpart line
  // again works out its amount, now that the subaccount is known.
  if (!Barra1->Grabacion() || !yo) return;
  IrALinea(linea);
  // Read again on the same line (the counterpart line moves on by itself).
  if (yo && Linea->Ve() == linea) siguiente->Foco();
}

// Saves the line and moves to the next. Barra1DespuesdeLeer calls this too, on the counterpart
// line, so the two can nest; that ends there, because the following read finds an ordinary line or
// the flag set.
void TF19::ImporteSalidaconCambio() {
  QPointer<TF19> yo(this);
  const int linea = Linea->Ve();
  if (linea == 0) return;
  if (!Barra1->Grabacion() || !yo) return;
  bool hayOtra = false;
  ProtegidoConBase([&] {
    for (const TLineaPredefinida& l : LeerLineasTrabajo())
      if (l.Linea == linea + 1) hayOtra = true;
  });
  RefrescarLineas();
  if (hayOtra) {
    IrALinea(linea + 1);
    return;
  }
  // The last line: read again, its amount as typed.
  struct TSinContrapartida {
    QPointer<TF19> p;
    explicit TSinContrapartida(TF19* F) : p(F) { p->NoCalcularContrapartida = true; }
    ~TSinContrapartida() {
      if (p) p->NoCalcularContrapartida = false;
    }
  } sinContrapartida(this);
  // Without the flag, a counterpart line that is also the last would be worked out, saved and read
  // again without end, and an amount typed over the balance would be lost.
  IrALinea(linea);
}

// ---- Functions ----

void TF19::Barra1Funcion(int Funcion) {
  if (Funcion == 1) GenerarAsiento();
  if (Funcion == 3) Reiniciar();
}

void TF19::GenerarAsiento() {
  QPointer<TF19> yo(this);
  // The field being typed in is left first, so that its value counts.
  SelectNext(true);
  if (!yo) return;
  TAsientoGenerado asiento;
  asiento.Periodo = CampoEjercicio;
  asiento.Serie = CampoSerie;
  asiento.Documento = CampoDocumento;
  asiento.Fecha = CampoFecha;
  asiento.Concepto = CampoConcepto;
  asiento.Doble = CampoDoble == QLatin1String("*");
  QList<TLineaPredefinida> lineas;
  // Tells a failed read from an empty table: only the failure stops here, and an empty list goes
  // on to GenerarAsientoPredefinido.
  bool leidas = false;
  ProtegidoConBase([&] {
    lineas = LeerLineasTrabajo();
    leidas = true;
  });
  if (!leidas) return;
  // Any result but rgGenerado leaves header and lines as they are, for the user to correct and try
  // again.
  if (GenerarAsientoPredefinido(asiento, lineas) != rgGenerado || !yo) return;
  Reiniciar();
}

// The table is emptied before the grid is refreshed, and the members before the header is shown;
// otherwise the old entry would stay on screen.
void TF19::Reiniciar() {
  QPointer<TF19> yo(this);
  ProtegidoConBase([] {
    if (TAplicacion* a = ObtenerAplicacion()) a->InicializarFicheroTemporal(FicheroLineasPredefinidas);
  });
  if (!yo) return;
  Barra1->Inicializar(false, false);
  RefrescarLineas();
  VaciarPlantilla();
  MostrarCabecera();
  Tipo->Foco();
}

void TF19::VaciarPlantilla() {
  CampoTipo.clear();
  CampoSerie.clear();
  CampoDocumento = 0;
  CampoFecha = 0;
  CampoConcepto.clear();
  CampoDoble.clear();
  PosicionConcepto = 0;
  LineaContrapartida = 0;
  TipoContrapartida = 0;
}
