/*
 * Stages accounting entries and subaccounts read from text files, lets the user mark them and
 * saves the marked ones. Function 6 parses the files into the lists Asientos and Subcuentas;
 * MostrarListas copies these into two in-memory tables, which the grids display through Barra1 and
 * Barra3. The lists are the real state and the tables a picture of them, so a change of mark goes
 * to the list first and then to the table. Function 1 hands the lists to the saving routines,
 * subaccounts before entries, and the grids are refilled from whatever the lists hold afterwards.
 */
#include "ledger/closing/P137.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Importes.h"
#include "data/TablasMemoria.h"
#include "ledger/BotonesLedger.h"
#include "ledger/CamposLedger.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// No standard buttons; functions 1, 6, 9 and 11.
QStringList BotonesF137() {
  // The numbers are those Barra1Funcion switches on; a button added here needs its case there.
  return BotonesFuncionesLedger({{1, QStringLiteral("Diskette*Grabar asientos seleccionados.")},
                                 {6, QStringLiteral("Proceso*Recoger asientos de fichero")},
                                 {9, QStringLiteral("Arriba*Invertir Selección de asientos")},
                                 {11, QStringLiteral("Arriba*Invertir Selección de Subcuentas")}});
}

// Joins the values of a row for InsertarRegistroConsulta. Left inside a name it would split that
// value in two and push the later columns one place along, which is why Valor removes it.
const QChar kY(0x00FF);

// Form of a mark in the SEL columns: "*" when marked, empty when not.
QString Marca(bool Marcado) { return Marcado ? QStringLiteral("*") : QString(); }

// A text as a value of the in-memory tables, which keep the list separator
// out of their values.
QString Valor(const QString& Texto) { return QString(Texto).remove(kY); }

// Leido tells a file that could not be opened from one that is empty, as both give an empty list.
// The file is read whole, and ImportacionEnUtf8 decides how its bytes are decoded.
QStringList LeerFichero(const QString& Ruta, bool& Leido) {
  QFile f(Ruta);
  Leido = f.open(QIODevice::ReadOnly);
  if (!Leido) return {};
  return LineasTextoImportacion(f.readAll(), ImportacionEnUtf8());
}

}  // namespace

TF137::TF137(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F137"));
  setWindowTitle(QStringLiteral("Importación"));
  resize(900, 600);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  // The paths keep the case typed: the file system tells names apart by it.
  RutaAsientos = new TEntrada(this, this,
                              {.Name = QStringLiteral("RutaAsientos"), .Left = 10, .Top = 50, .LongitudEdit = 40,
                               .Titulo = QStringLiteral("Ruta y nombre del fichero de asientos"), .TituloEsp = 240,
                               .EdicionWidth = 330});
  // Series that receives the posted entries. It is not needed to read the files, so it is checked
  // in function 1 and not in function 6.
  SerieTraspaso = new TEntradaConsulta(this, this,
                                       {.Name = QStringLiteral("SerieTraspaso"),
                                        .Left = 10,
                                        .Top = 78,
                                        .FicheroSalida = 4,
                                        .CampoEntrada1 = QStringLiteral("COD"),
                                        .CampoSalida1 = QStringLiteral("NOM"),
                                        .CamposGrid = QStringLiteral("COD(60/Código),NOM(250/Nombre)"),
                                        .Mayusculas = true,
                                        .LongitudEdit = 5,
                                        .Titulo = QStringLiteral("Serie destino de asientos"),
                                        .TituloEsp = 240});
  RutaCuentas = new TEntrada(this, this,
                             {.Name = QStringLiteral("RutaCuentas"), .Left = 10, .Top = 106, .LongitudEdit = 40,
                              .Titulo = QStringLiteral("Ruta y nombre del fichero de subcuentas"), .TituloEsp = 240,
                              .EdicionWidth = 330});
  // Never shown: it carries the key of the row picked in Tabla1, which the handler of Barra1 reads
  // to know whose mark to invert.
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Barra = 1, .Field = QStringLiteral("COD"), .Tipo = Entero,
                         .Titulo = QStringLiteral("Asiento"), .Visible = false});
  Seleccionado = new TEntrada(this, this,
                              {.Name = QStringLiteral("Seleccionado"), .Barra = 1, .Field = QStringLiteral("SEL"),
                               .LongitudEdit = 1, .Titulo = QStringLiteral("Seleccionado"), .Visible = false});
  Tabla1 = new TTabla(this, this,
                      {.Name = QStringLiteral("Tabla1"), .Left = 10, .Top = 140, .Width = 875, .Lineas = 12,
                       .Columnas = QStringLiteral("1,F,3,M1,4,N1,5,N1,6,M1,7,M1")});
  Tabla1->setColumns({{QStringLiteral("COD"), QStringLiteral("Asiento"), 60, Qt::AlignRight},
                      {QStringLiteral("FEC"), QStringLiteral("Fecha"), 85, Qt::AlignLeft},
                      {QStringLiteral("CONC"), QStringLiteral("Concepto"), 230, Qt::AlignLeft},
                      {QStringLiteral("BAS1"), QStringLiteral("Base"), 100, Qt::AlignRight},
                      {QStringLiteral("PIVA1"), QStringLiteral("% Iva"), 60, Qt::AlignRight},
                      {QStringLiteral("PREC1"), QStringLiteral("% Rec."), 60, Qt::AlignRight},
                      {QStringLiteral("TOTDEB"), QStringLiteral("Debe"), 110, Qt::AlignRight},
                      {QStringLiteral("TOTHAB"), QStringLiteral("Haber"), 110, Qt::AlignRight},
                      {QStringLiteral("SEL"), QString(), 25, Qt::AlignCenter}});
  Barra3 = new TBarra(this, this, {.Name = QStringLiteral("Barra3")});
  // Hidden counterpart of Codigo for the second grid: the subaccount of the row picked in Tabla2
  // arrives here.
  SubCuentaLista = new TEntrada(this, this,
                                {.Name = QStringLiteral("SubCuentaLista"), .Barra = 3, .Field = QStringLiteral("CTA"),
                                 .LongitudEdit = 12, .Titulo = QStringLiteral("Subcuenta"), .Visible = false});
  SeleccionadoCuentas = new TEntrada(this, this,
                                     {.Name = QStringLiteral("SeleccionadoCuentas"), .Barra = 3,
                                      .Field = QStringLiteral("SEL"), .LongitudEdit = 1,
                                      .Titulo = QStringLiteral("Seleccionado"), .Visible = false});
  Tabla2 = new TTabla(this, this, {.Name = QStringLiteral("Tabla2"), .Left = 10, .Top = 410, .Width = 875, .Lineas = 7});
  Tabla2->setColumns({{QStringLiteral("CTA"), QStringLiteral("Subcuenta"), 110, Qt::AlignLeft},
                      {QStringLiteral("NOM"), QStringLiteral("Nombre o descripción de la subcuenta"), 450, Qt::AlignLeft},
                      {QStringLiteral("TIP"), QStringLiteral("Tipo"), 120, Qt::AlignLeft},
                      {QStringLiteral("SEL"), QString(), 25, Qt::AlignCenter}});
  // The values are inserted by position, so the order of these fields has to match the row built
  // in MostrarListas: nine fields here, nine values there. The same holds for TempCta below.
  FicheroTemporalAsi = CrearTablaMemoria(
      QStringLiteral("TempAsi"),
      QStringLiteral("I_COD*,I_FEC,S25_CONC,R_BAS1,R_PIVA1,R_PREC1,R_TOTDEB,R_TOTHAB,S1_SEL"));
  FicheroTemporalSCta = CrearTablaMemoria(
      QStringLiteral("TempCta"),
      QStringLiteral("S12_CTA*,S40_NOM,S14_NIF,S40_DIR,S40_POB,S40_PRO,S10_POS,S1_SEL,S15_TIP"));
  if (TAplicacion* a = ObtenerAplicacion()) {
    Barra1->setAplicacion(a);
    Barra3->setAplicacion(a);
  }
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesF137(),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = RutaAsientos,
                   .Construir = true});
  Barra3->Aplicar({.Name = QStringLiteral("Barra3"),
                   .Botones = BotonesFunciones({}),
                   .Grid = Tabla2,
                   .CampoClavePrimera = SubCuentaLista,
                   .Construir = true});
  // This bar has no functions of its own and just drives Tabla2, so it stays out of sight; the
  // buttons for both lists are on Barra1.
  Barra3->setVisible(false);
  // The bars work on the memory tables, not on a company file. The numbers passed along with them
  // are needed again to close the tables.
  Barra1->AsignarTemporalaBarra(FicheroTemporalAsi, NFicheroTemporalAsi);
  Barra3->AsignarTemporalaBarra(FicheroTemporalSCta, NFicheroTemporalSCta);
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra1->OnDespuesdeLeer = [this](QObject*) {
    // Picking a row makes the bar read it, and that read is taken as the click on its mark. While
    // the bar is inserting no staged row has been picked, so no mark is touched.
    if (!Barra1->Insertar) CambiarMarcaAsiento(Codigo->Ve());
  };
  Barra3->OnDespuesdeLeer = [this](QObject*) {
    if (!Barra3->Insertar) CambiarMarcaSubcuenta(SubCuentaLista->Text().trimmed());
  };
  OnShow = MostrarVentana;
  // The staged lists are no record to save: the function 1 button posts
  // them, and closing never asks about them.
  OnClose = [this](QObject* Sender, TCloseAction& Action) {
    Barra1->setHayModificacion(false);
    Barra3->setHayModificacion(false);
    ConfirmarCierreVentana(Sender, Action);
    // The tables go when the closing is accepted. If it is refused the screen stays open and its
    // grids still need them.
    if (Action == caFree) {
      CerrarTemporalLedger(FicheroTemporalAsi, NFicheroTemporalAsi);
      CerrarTemporalLedger(FicheroTemporalSCta, NFicheroTemporalSCta);
    }
  };
  Loaded();
}

// Covers a screen destroyed without passing through OnClose, for instance along with its owner.
TF137::~TF137() {
  CerrarTemporalLedger(FicheroTemporalAsi, NFicheroTemporalAsi);
  CerrarTemporalLedger(FicheroTemporalSCta, NFicheroTemporalSCta);
}

void TF137::PrimeraVez() { RutaAsientos->Foco(); }

// Entry point of the buttons. An ErrorPrograma raised by any of the functions ends up in the catch
// below, which also means that a failure while saving subaccounts keeps the entries from being
// posted.
void TF137::Barra1Funcion(int Funcion) {
  try {
    switch (Funcion) {
      case 1: {
        if (SerieTraspaso->Valor().toString().trimmed().isEmpty()) {
          MensajeAviso(QStringLiteral("Se debe de especificar la serie del traspaso"));
          SerieTraspaso->Foco();
          return;
        }
        // Subaccounts go first, so that those brought by the file are in the chart when the
        // entries that use them are posted.
        GenerarSubCuentas();
        GenerarAsientos();
        break;
      }
      case 6: {
        const QString asientos = RutaAsientos->Text().trimmed();
        if (asientos.isEmpty() || !QFileInfo(asientos).isFile()) {
          MensajeAviso(QStringLiteral("La ruta de los asientos y/o el fichero son incorrectos"));
          return;
        }
        const QString cuentas = RutaCuentas->Text().trimmed();
        // The subaccount file is optional: an empty path is accepted, but a path that is typed has
        // to name an existing file.
        if (!cuentas.isEmpty() && !QFileInfo(cuentas).isFile()) {
          MensajeAviso(QStringLiteral("La ruta de las subcuentas y/o el fichero son incorrectos"));
          return;
        }
        GenerarTraspaso();
        break;
      }
      case 9: InvertirAsientos(); break;
      case 11: InvertirSubcuentas(); break;
      default: break;
    }
  } catch (const ErrorPrograma& e) {
    // The work may have stopped halfway, so the grids are refilled from the lists before the
    // message is shown.
    MostrarListas();
    MensajeAviso(e.Mensaje());
  }
}

// Both files are read before either staged list is touched, so a file that cannot be opened leaves
// the earlier lists and their marks as they were.
void TF137::GenerarTraspaso() {
  bool leido = false;
  const QStringList lineasAsientos = LeerFichero(RutaAsientos->Text().trimmed(), leido);
  if (!leido) {
    MensajeAviso(QStringLiteral("La ruta de los asientos y/o el fichero son incorrectos"));
    return;
  }
  QStringList lineasCuentas;
  const QString cuentas = RutaCuentas->Text().trimmed();
  if (!cuentas.isEmpty()) {
    // Reuses leido, whose earlier value has already been dealt with above.
    lineasCuentas = LeerFichero(cuentas, leido);
    if (!leido) {
      MensajeAviso(QStringLiteral("La ruta de las subcuentas y/o el fichero son incorrectos"));
      return;
    }
  }
  const int digitos = ParametrosActual().DigitosPlan;
  {
    // Lives until the end of this block, so the progress window is gone before the grids are
    // refilled and the discarded entries are reported.
    const TVentanaProceso ventana(QStringLiteral("Procesando datos...."), false);
    // Also called when no subaccount file was given, with no lines.
    RecogerSubcuentasTexto(Subcuentas, lineasCuentas, digitos, [](const QString& Cuenta) {
      ActualizarMensajeProceso(QStringLiteral("SubCuenta: ") + Cuenta);
    });
    TLecturaAsientos lectura = LeerAsientosTexto(lineasAsientos, digitos, [](int Asiento) {
      ActualizarMensajeProceso(QStringLiteral("Asiento: ") + QString::number(Asiento));
    });
    Asientos = lectura.Asientos;
    descartados = lectura.Descartados;
    // Needs both lists complete, as it relates the subaccounts to the entries that use them; hence
    // its place after the two readings.
    MarcarSubcuentasUsadas(Subcuentas, Asientos);
  }
  MostrarListas();
  // The entries the reading discarded are not in the grid, so this text is where the user learns
  // of them.
  if (!descartados.isEmpty()) MensajeAyuda(TextoAsientosNoTraspasados(descartados, {}), 0, 0);
}

void TF137::GenerarSubCuentas() {
  // A QPointer turns null if the screen is destroyed while the subaccounts are being saved; the
  // lists are then left alone instead of being reached through a dead object.
  QPointer<TF137> yo(this);
  {
    const TVentanaProceso ventana(QStringLiteral("Traspasando SubCuentas"), false);
    GrabarSubcuentasImportadas(Subcuentas, [](const QString& Cuenta) { ActualizarMensajeProceso(Cuenta); });
  }
  if (yo) MostrarListas();
}

void TF137::GenerarAsientos() {
  // Declared outside the block so that the result outlives the progress window and the rejected
  // entries can be listed once it has closed.
  TResultadoTraspaso r;
  {
    const TVentanaProceso ventana(QStringLiteral("Traspasando asientos"), false);
    r = GrabarAsientosImportados(Asientos, SerieTraspaso->Valor().toString().trimmed(),
                                 [](const QString& Texto) { ActualizarMensajeProceso(Texto); });
  }
  {
    const TVentanaProceso ventana(QStringLiteral("Inicializando"), false);
    MostrarListas();
  }
  if (!r.Rechazados.isEmpty()) MensajeAyuda(TextoAsientosNoTraspasados({}, r.Rechazados), 0, 0);
}

// Rebuilds both tables from the lists: emptied first, since otherwise each call would add the rows
// again. Whoever changes the lists as a whole calls it afterwards.
void TF137::MostrarListas() {
  FicheroTemporalAsi->EmptyDataSet();
  for (const TAsientoImportado& a : Asientos) {
    // The grid has room for one VAT group, so the first is shown: an entry with groups at 21 and
    // 10 percent displays the base and rate of the 21. An entry without groups shows the values of
    // a default one. The totals are those of the whole entry.
    const TGrupoIVAImportado g = a.Grupos.isEmpty() ? TGrupoIVAImportado() : a.Grupos.first();
    InsertarRegistroConsulta(
        FicheroTemporalAsi,
        QStringList{QString::number(a.Codigo), QString::number(a.Fecha), Valor(a.Concepto),
                    ImporteATexto(false, g.Base), ImporteATexto(false, g.PorcentajeIVA),
                    ImporteATexto(false, g.PorcentajeRecargo), ImporteATexto(false, a.TotalDebe),
                    ImporteATexto(false, a.TotalHaber), Marca(a.Seleccionado)}
            .join(kY));
  }
  FicheroTemporalSCta->EmptyDataSet();
  for (const TSubcuentaTexto& s : Subcuentas)
    InsertarRegistroConsulta(FicheroTemporalSCta,
                             QStringList{s.Cuenta, Valor(s.Nombre), Valor(s.Nif), Valor(s.Direccion),
                                         Valor(s.Poblacion), Valor(s.Provincia), s.Postal, Marca(s.Seleccionado),
                                         s.Tipo}
                                 .join(kY));
  Barra1->ActualizarGrid();
  Barra3->ActualizarGrid();
}

// Changes one row without rebuilding the tables: the mark in the list, then the SEL field of the
// row with that key. It stops at the first match, and a code not in the list changes nothing.
void TF137::CambiarMarcaAsiento(int Cod) {
  for (TAsientoImportado& a : Asientos) {
    if (a.Codigo != Cod) continue;
    a.Seleccionado = !a.Seleccionado;
    ModificarCampos(FicheroTemporalAsi, QString::number(Cod), QStringLiteral("SEL"), Marca(a.Seleccionado));
    Barra1->ActualizarGrid();
    return;
  }
}

// Same steps as for an entry, with the subaccount as key. The comparison is exact, which is why
// the caller trims the text of the field.
void TF137::CambiarMarcaSubcuenta(const QString& Cuenta) {
  for (TSubcuentaTexto& s : Subcuentas) {
    if (s.Cuenta != Cuenta) continue;
    s.Seleccionado = !s.Seleccionado;
    ModificarCampos(FicheroTemporalSCta, Cuenta, QStringLiteral("SEL"), Marca(s.Seleccionado));
    Barra3->ActualizarGrid();
    return;
  }
}

// Inverts each mark rather than setting them all: with entries 1 and 3 of three marked, only 2 is
// marked afterwards. A second call restores the first state.
void TF137::InvertirAsientos() {
  for (TAsientoImportado& a : Asientos) a.Seleccionado = !a.Seleccionado;
  MostrarListas();
}

void TF137::InvertirSubcuentas() {
  for (TSubcuentaTexto& s : Subcuentas) s.Seleccionado = !s.Seleccionado;
  // Refills both grids although just the subaccounts changed; the entries come back with the marks
  // held in their list.
  MostrarListas();
}
