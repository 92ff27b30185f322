/*
 * Keeps a bank statement as a header in file 93 and its lines in file 92, typed by hand or
 * imported from a Norma 43 file, and pairs those lines with journal lines. Everything starts from
 * the header's keys: the period gives the date limits and the subaccount file that the import and
 * the date check rely on. Import and automatic pairing change only the bar's open detail table and
 * flag it as modified. The marks on the journal follow when the bar saves or deletes, through
 * handlers tied to its steps.
 */
#include "ledger/banking/P42.h"

#include <QFileDialog>
#include <QPointer>
#include <QToolButton>

#include "accounting/ExtractoBancario.h"
#include "accounting/ExtractoNorma43.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/PlanCuentas.h"
#include "accounting/RegistrosContables.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/CamposLedger.h"
#include "ledger/banking/PasoProtegido.h"
#include "ledger/entries/CamposAsientos.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Save 1, delete 2, new 3 and the automatic pairing 5; no print button.
QStringList BotonesCabecera() {
  // The texts go by function number: the empty fourth one keeps the automatic pairing at number 5,
  // which is what Barra1Funcion tests.
  return DescripcionBotones(
      {QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("3*")},
      {QStringLiteral("Diskette*Grabar extracto bancario"), QStringLiteral("Borrado*Borrar extracto bancario"),
       QStringLiteral("Nuevo*Inicializar campos"), QString(), QStringLiteral("Proceso*Realizar punteo automático")});
}

// Such a field is bound to a column of the line but disabled, since its content comes from pairing
// and not from typing.
TEntrada* SoloLectura(TFormulario* F, const char* Nombre, const char* Campo, TEntradaTipo Tipo, int Left, int Top,
                      int Longitud, const QString& Titulo, int TituloEsp, int Ancho) {
  return new TEntrada(F, F,
                      {.Name = QString::fromLatin1(Nombre), .Left = Left, .Top = Top, .Barra = 2,
                       .TipodeBarra = Detalle, .Field = QString::fromLatin1(Campo), .Tipo = Tipo,
                       .LongitudEdit = Longitud, .Titulo = Titulo, .TituloEsp = TituloEsp, .EdicionWidth = Ancho,
                       .Enabled = false});
}

}  // namespace

TF42::TF42(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F42"));
  setWindowTitle(QStringLiteral("Introducción Extracto Bancario"));
  setTag(42);
  resize(860, 600);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Ejercicio = CampoEjercicioBancoLedger(this, 1, 8, 50, QStringLiteral("Ejercicio"), 80, 200);
  Subcuenta = CampoBancoLedger(this, {.Name = QStringLiteral("Subcuenta"), .Left = 8, .Top = 76, .Barra = 1,
                                      .Field = QStringLiteral("CTA"), .Obligatorio = true,
                                      .Titulo = QStringLiteral("Subcuenta"), .TituloEsp = 80, .WidthEntrada = 100,
                                      .WidthSalida = 250});
  Extracto = new TEntrada(this, this,
                          {.Name = QStringLiteral("Extracto"), .Left = 8, .Top = 102, .Barra = 1,
                           .Field = QStringLiteral("COD"), .Tipo = Entero, .LongitudEdit = 5,
                           .Titulo = QStringLiteral("Nº extracto"), .TituloEsp = 80, .EdicionWidth = 60});
  const TCampoFicheroLedger fichero = CampoFicheroQ43Ledger(this, 460, 102, 270, 818);
  NombreFichero = fichero.NombreFichero;
  BotonAbrir = fichero.BotonAbrir;

  // The lines' bar stands upright at the left of their grid; the line's
  // keys follow the header.
  Barra2 = BarraLineasLedger(this, 8, 262, 39, 134);
  EjercicioDetalle = OcultoLineasLedger(this, "EjercicioDetalle", "EJE", Texto);
  SubcuentaDetalle = OcultoLineasLedger(this, "SubcuentaDetalle", "CTA", Texto);
  ExtractoDetalle = OcultoLineasLedger(this, "ExtractoDetalle", "COD", Entero);
  Linea = OcultoLineasLedger(this, "Linea", "LIN", Entero);
  // The global qualifier is needed: inside the class, Fecha is the field itself and hides the type
  // of the same name. The same holds for Importe below.
  Fecha = new TEntrada(this, this,
                       {.Name = QStringLiteral("Fecha"), .Left = 8, .Top = 150, .Barra = 2, .TipodeBarra = Detalle,
                        .Field = QStringLiteral("FEC"), .Tipo = ::Fecha, .Obligatorio = true,
                        .Titulo = QStringLiteral("Fecha"), .TituloEsp = 60, .EdicionWidth = 90});
  Concepto = new TEntrada(this, this,
                          {.Name = QStringLiteral("Concepto"), .Left = 180, .Top = 150, .Barra = 2,
                           .TipodeBarra = Detalle, .Field = QStringLiteral("CON"), .LongitudEdit = 40,
                           .Titulo = QStringLiteral("Concepto"), .TituloEsp = 65, .EdicionWidth = 300});
  Cargo = new TEntrada(this, this,
                       {.Name = QStringLiteral("Cargo"), .Left = 8, .Top = 178, .Barra = 2, .TipodeBarra = Detalle,
                        .Field = QStringLiteral("IMPPAG"), .Tipo = ::Importe, .LongitudEdit = 15,
                        .Titulo = QStringLiteral("Cargo"), .TituloEsp = 60, .EdicionWidth = 110});
  Ingreso = new TEntrada(this, this,
                         {.Name = QStringLiteral("Ingreso"), .Left = 200, .Top = 178, .Barra = 2,
                          .TipodeBarra = Detalle, .Field = QStringLiteral("IMPING"), .Tipo = ::Importe,
                          .LongitudEdit = 15, .Titulo = QStringLiteral("Ingreso"), .TituloEsp = 60,
                          .EdicionWidth = 110, .UltimoDetalle = true});
  Punteado = SoloLectura(this, "Punteado", "PUN", Texto, 8, 206, 1, QStringLiteral("Punteado"), 60, 24);
  Entrada1 = SoloLectura(this, "Entrada1", "CTADET", Texto, 110, 206, 12, QStringLiteral("Contrapartida"), 95, 100);
  Entrada2 = SoloLectura(this, "Entrada2", "SER", Texto, 330, 206, 5, QStringLiteral("Serie"), 45, 60);
  Entrada3 = SoloLectura(this, "Entrada3", "DOC", Entero, 450, 206, 9, QStringLiteral("Doc."), 40, 80);

  Tabla1 = new TTabla(this, this, {.Name = QStringLiteral("Tabla1"), .Left = 52, .Top = 262, .Width = 800, .Lineas = 12});

  // The keys are given in the order period, subaccount, statement number; the first three keys of
  // the lines' bar follow the same order, with the line number as the fourth.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 93,
                   .Botones = BotonesCabecera(),
                   .BarraRelacionada1 = Barra2,
                   .CampoClavePrimera = Ejercicio,
                   .CampoClaveSegunda = Subcuenta,
                   .CampoClaveTercera = Extracto,
                   .CampoFoco = NombreFichero,
                   .Ultimo = true,
                   .Construir = true});
  AplicarBarraLineasLedger(Barra2, Barra1, Tabla1,
                           {.Fichero = 92, .CampoClavePrimera = EjercicioDetalle, .CampoClaveSegunda = SubcuentaDetalle,
                            .CampoClaveTercera = ExtractoDetalle, .CampoClaveCuarta = Linea, .CampoFoco = Fecha});
  Tabla1->setColumns({{QStringLiteral("FEC"), QStringLiteral("Fecha"), 80, Qt::AlignLeft},
                      {QStringLiteral("CON"), QStringLiteral("Concepto"), 240, Qt::AlignLeft},
                      {QStringLiteral("IMPPAG"), QStringLiteral("Cargo"), 95, Qt::AlignRight},
                      {QStringLiteral("IMPING"), QStringLiteral("Ingreso"), 95, Qt::AlignRight},
                      {QStringLiteral("PUN"), QStringLiteral("Pun."), 36, Qt::AlignCenter},
                      {QStringLiteral("CTADET"), QStringLiteral("Contrapartida"), 100, Qt::AlignLeft},
                      {QStringLiteral("SER"), QStringLiteral("Serie"), 50, Qt::AlignLeft},
                      {QStringLiteral("DOC"), QStringLiteral("Doc."), 80, Qt::AlignRight}});

  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  // The marks follow the lines as saved: the stored lines' journal lines
  // are freed before the bar writes, and the saved lines' marked after it,
  // inside the same transaction, so that a failed save keeps the marks as
  // they were.
  Barra1->OnAntesdeEscribir = [this](QObject*) { Barra1AntesdeGrabar(); };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1DespuesdeGrabar(); };
  Barra1->OnAntesdeEliminar = [this](QObject*) { Barra1AntesdeBorrar(); };
  Ejercicio->OnSalidaconCambio = [this](QObject*) { EjercicioSalidaconCambio(); };
  Subcuenta->OnAntesdeLeer = [this](QObject*) { SubcuentaAntesdeLeer(); };
  Fecha->OnSalidaconCambio = [this](QObject*) { FechaExit(); };
  NombreFichero->OnSalidaconCambio = [this](QObject*) { NombreFicheroSalidaconCambio(); };
  connect(BotonAbrir, &QToolButton::clicked, this, [this] { BotonAbrirClick(); });
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

// The default period is put in and checked before the key exit, so that the date limits are known
// by the time the bar reads. Each step may show a message, during which the screen can be closed,
// hence the tests of yo.
void TF42::PrimeraVez() {
  QPointer<TF42> yo(this);
  PrimerPaso = true;
  Ejercicio->setText(ParametrosActual().PeriodoDefecto);
  ComprobarPeriodo();
  if (!yo) return;
  Barra1->SalidaCampoClave(1, Barra1);
  if (yo) Subcuenta->Foco();
}

// A statement number of 0 counts as missing. Both the import and the pairing ask this first,
// because lines and searches are built from these three keys.
bool TF42::ConClaves() const {
  return !Ejercicio->Text().trimmed().isEmpty() && !Subcuenta->Text().trimmed().isEmpty() && Extracto->Ve() != 0;
}

bool TF42::ComprobarPeriodo() {
  // A period that does not exist changes nothing: the bar's read of the
  // key tells the user.
  const QString periodo = Ejercicio->Text().trimmed();
  if (periodo.isEmpty() || !LeerPeriodo(periodo)) return false;
  // The amounts take the currency of the period, so this has to follow a successful read of it.
  FijarMonedaPeriodo({Cargo, Ingreso});
  PeriodoBancoLedger(Subcuenta, Barra1, Desde, Hasta, FicheroSubcuentas);
  return true;
}

void TF42::EjercicioSalidaconCambio() {
  Protegido([this] { ComprobarPeriodo(); });
}

void TF42::SubcuentaAntesdeLeer() {
  ExpandirSubcuentaLedger(Subcuenta);
}

// An empty date, 0, passes here, and both limits of the period are accepted. A date outside them
// is cleared and the cursor goes back to the field.
void TF42::FechaExit() {
  const int f = Fecha->Vf();
  if (f == 0 || (f >= Desde && f <= Hasta)) return;
  QPointer<TF42> yo(this);
  MensajeAviso(QStringLiteral("La fecha no está incluida en el periodo contable"));
  if (!yo) return;
  Fecha->setVf(0);
  Fecha->Foco();
}

// Only the pairing is handled here; other function numbers do nothing in this handler.
void TF42::Barra1Funcion(int Funcion) {
  if (Funcion == 5) PunteoAutomaticoExtracto();
}

// ---- The Norma 43 import ----

void TF42::VaciarFichero() {
  NombreFichero->setText(QString());
  NombreFichero->Foco();
}

// DialogoAbrir, when set, takes the place of the system's file dialog. A cancelled dialog returns
// an empty name and leaves the field alone, so a name already typed there is still imported.
void TF42::BotonAbrirClick() {
  const QString f = DialogoAbrir ? DialogoAbrir() : QFileDialog::getOpenFileName(this);
  if (!f.isEmpty()) NombreFichero->setText(f);
  if (NombreFichero->Text().trimmed().isEmpty()) {
    MensajeAviso(QStringLiteral("No se encuentra el fichero con los movimientos bancarios"));
    return;
  }
  NombreFicheroSalidaconCambio();
}

// The import goes through keys, loading, checking and confirmation, and a stop at any of them
// empties the file name, so the user has to give it again to retry. An empty name ends at once,
// without a message.
void TF42::NombreFicheroSalidaconCambio() {
  QPointer<TF42> yo(this);
  const QString nombre = NombreFichero->Text().trimmed();
  if (nombre.isEmpty()) return;
  if (!ConClaves()) {
    MensajeAviso(QStringLiteral("Faltan datos para importar el fichero de extracto bancario"));
    if (!yo) return;
    NombreFichero->setText(QString());
    Subcuenta->Foco();
    return;
  }
  TExtractoNorma43 fichero;
  if (!CargarFicheroNorma43(nombre, fichero)) {
    if (yo) VaciarFichero();
    return;
  }
  // Starts as a refusal, so that a check which fails before giving its answer is not taken as
  // accepted.
  int resultado = 2;
  Protegido([&] { resultado = ComprobarFicheroNorma43(fichero); });
  if (!yo) return;
  // A result of 2 stops the import and 0 asks the user first; any other result goes on without
  // asking.
  if (resultado == 2 ||
      (resultado == 0 &&
       !Confirmar(QStringLiteral("Confirme que desea importar los movimientos del fichero"), QString(), true))) {
    if (yo) VaciarFichero();
    return;
  }
  Protegido([&] { ImportarFicheroNorma43(fichero); });
  if (!yo) return;
  // Emptied after the import so that leaving the field again does not bring in the same movements
  // twice.
  NombreFichero->setText(QString());
  // Back to the first line before the grid is refreshed, as the import leaves the table on the
  // last line added.
  if (TClientDataSet* b = Barra1->FicheroDetalle(1); b && b->Active()) b->First();
  Tabla1->Refrescar();
  Barra2->NuevoDetalle(false);
  if (yo) Fecha->Foco();
}

// When the subaccount is not found, ccc stays unset and the check receives an empty account
// number.
int TF42::ComprobarFicheroNorma43(const TExtractoNorma43& Fichero) {
  QVariant ccc;
  if (LocalizarRegistro(FicheroSubcuentas, Subcuenta->Text().trimmed()))
    LeerCampo(FicheroSubcuentas, QStringLiteral("CCC"), ccc);
  return ComprobarExtractoNorma43(Fichero, ccc.toString().trimmed(), Desde, Hasta);
}

void TF42::ImportarFicheroNorma43(const TExtractoNorma43& Fichero) {
  TClientDataSet* b = Barra1->FicheroDetalle(1);
  if (!b || !b->Active()) return;
  // The free journal lines are read once; the lines held grow with each
  // pair made, so that no journal line is taken twice.
  TApuntesLibres libres;
  libres.Cargar(Ejercicio->Text().trimmed(), Subcuenta->Text().trimmed());
  QSet<QString> tomados = ApuntesTomados(b);
  // One less than the next free number, because GrabarMovimientoExtracto adds one before using it:
  // if the next line is 8, this holds 7 and the first movement is stored as 8.
  NumeroLinea = Barra2->SiguienteLineaDetalle(1) - 1;
  // Each movement is first copied to the members and then written from them, so the two calls must
  // stay in this order.
  ImportarExtractoNorma43(Fichero, Desde, Hasta, [&](const TMovimientoExtracto& m) {
    LeerRegistroNorma43(m);
    GrabarMovimientoExtracto(libres, tomados);
  });
  // The new lines exist only in the bar's table until the user saves; the flag tells the bar that
  // there is something to save.
  Barra1->setHayModificacion(true);
}

void TF42::LeerRegistroNorma43(const TMovimientoExtracto& Movimiento) {
  FechaOperacion = Movimiento.FechaOperacion;
  Debe = Movimiento.Debe;
  Importe = Movimiento.Importe();
  Descripcion = Movimiento.Descripcion;
}

void TF42::GrabarMovimientoExtracto(const TApuntesLibres& Libres, QSet<QString>& Tomados) {
  if (!FechaExtractoValida(FechaOperacion) || FechaOperacion < Desde || FechaOperacion > Hasta) return;
  TClientDataSet* b = Barra1->FicheroDetalle(1);
  if (!b || !b->Active()) return;
  ++NumeroLinea;
  b->Append();
  // On a failure the half-filled row is cancelled before the error goes on, so the table is not
  // left in the middle of an insertion.
  try {
    b->FieldByName(QStringLiteral("EJE"))->setValue(Ejercicio->Text().trimmed());
    b->FieldByName(QStringLiteral("CTA"))->setValue(Subcuenta->Text().trimmed());
    b->FieldByName(QStringLiteral("COD"))->setValue(qlonglong(Extracto->Ve()));
    b->FieldByName(QStringLiteral("LIN"))->setValue(qlonglong(NumeroLinea));
    b->FieldByName(QStringLiteral("FEC"))->setValue(qlonglong(FechaOperacion));
    // Cut to 40 characters, the length the Concepto field accepts.
    b->FieldByName(QStringLiteral("CON"))->setValue(Descripcion.left(40));
    // The amount goes to one side only: a debit of 150 gives IMPPAG 150 and IMPING 0, a credit the
    // reverse.
    b->FieldByName(QStringLiteral("IMPPAG"))->setValue(Debe ? Importe : 0.0);
    b->FieldByName(QStringLiteral("IMPING"))->setValue(Debe ? 0.0 : Importe);
    b->Post();
  } catch (...) {
    b->Cancel();
    throw;
  }
  TApunteLibre a;
  // The pairing follows Post because it works on the line just stored; a movement without a match
  // simply stays unpaired.
  if (Libres.Buscar(FechaOperacion, Debe, Importe, Tomados, a)) {
    PuntearLineaExtracto(b, a);
    // Added at once, so that the next movement already sees it: two charges of 50 on the same day
    // need two different journal lines.
    Tomados.insert(ClaveApunte(a.Serie, a.Documento, a.Linea));
  }
}

// ---- The automatic pairing ----

void TF42::PunteoAutomaticoExtracto() {
  QPointer<TF42> yo(this);
  if (!ConClaves()) {
    MensajeAviso(QStringLiteral("Faltan datos para realizar el punteo automático"));
    if (yo) Subcuenta->Foco();
    return;
  }
  // The line being typed is left for a new one.
  Barra2->NuevoDetalle(false);
  if (!yo) return;
  TClientDataSet* b = Barra1->FicheroDetalle(1);
  if (!b || !b->Active()) return;
  // Stays at 0 when the pairing fails before returning its count, and then the statement is not
  // flagged as modified.
  int pares = 0;
  Protegido([&] {
    // The window object lives only inside this block, so it is destroyed at its end and also when
    // an error leaves it early.
    const TVentanaProceso ventana(QStringLiteral("Realizando punteo automáticamente del extracto bancario"), true);
    TApuntesLibres libres;
    libres.Cargar(Ejercicio->Text().trimmed(), Subcuenta->Text().trimmed());
    pares = PunteoAutomaticoLineas(b, libres, [](int Fecha) { return !ActualizarMensajeProceso(FechaATexto(Fecha)); });
  });
  if (!yo) return;
  if (pares > 0) Barra1->setHayModificacion(true);
  b->First();
  Tabla1->Refrescar();
}

// ---- Saving and deleting ----

void TF42::DesmarcarApuntesExtracto() {
  ::DesmarcarApuntesExtracto(Ejercicio->Text().trimmed(), Subcuenta->Text().trimmed(), Extracto->Ve());
}

void TF42::Barra1AntesdeGrabar() {
  DesmarcarApuntesExtracto();
  // The number is kept now so that the marking after the write does not depend on what the field
  // holds by then.
  ExtractoAnterior = Extracto->Ve();
}

void TF42::Barra1DespuesdeGrabar() {
  // The lines are written by now, inside the save's transaction.
  MarcarApuntesExtracto(Ejercicio->Text().trimmed(), Subcuenta->Text().trimmed(), ExtractoAnterior);
}

// The journal lines are freed before the deletion, while the stored statement lines that tell
// which ones they are still exist.
void TF42::Barra1AntesdeBorrar() { DesmarcarApuntesExtracto(); }
