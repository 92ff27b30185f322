/*
 * Runs the treasury entry screen: a header with the bank subaccount and series (file 30, under
 * Barra1) and its receipt and payment lines (file 31, under Barra2). The constructor builds the
 * fields and hands the bars their events, and the handlers below then do the work. The period must
 * be validated first, because its date limits, currency and subaccount file are used by the later
 * checks. Lines are typed one by one, with the last date, subaccount and concept proposed again,
 * or come from a bank statement file. On saving, the accounting entries made earlier for the
 * document are deleted and then produced again from its lines.
 */
#include "ledger/entries/P117.h"

#include <QFileDialog>
#include <QPointer>
#include <QShowEvent>
#include <QToolButton>
#include <algorithm>

#include "accounting/Asientos.h"
#include "accounting/ExtractoNorma43.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/PlanCuentas.h"
#include "accounting/RegistrosContables.h"
#include "accounting/Tesoreria.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/HerramientasPrincipal.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/EditVZK.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/CamposLedger.h"
#include "ledger/entries/CamposAsientos.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Save 1, delete 2, new 3; 5 and 6 step between documents.
QStringList BotonesCabecera() {
  return DescripcionBotones({QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("3*")},
                            {QStringLiteral("Diskette*Grabar Tesorería"), QStringLiteral("Borrado*Borrar Tesorería"),
                             QStringLiteral("Nuevo*Nueva Introducción"), QStringLiteral("Anterior*Anterior Entrada"),
                             QStringLiteral("Siguiente*Siguiente Entrada")});
}

// Second line of the refusals to modify or delete, shown when NoModificarTesoreria is on.
const QString kFaltanDatos = QStringLiteral("La opción está activada en parámetros de la aplicación");

// Reads from the record on which the file is already positioned, so callers run LocalizarRegistro
// on the same file first. A column that cannot be read gives an empty string instead of an error.
QString TextoFichero(int Fichero, const char* Columna) {
  QVariant v;
  try {
    LeerCampo(Fichero, QString::fromLatin1(Columna), v);
  } catch (const ErrorPrograma&) {
    return QString();
  }
  return v.toString().trimmed();
}

// The date up to which the subaccount takes no movements; 0 with no lock.
int BloqueoSubcuenta(const QString& Cuenta) {
  // A blank subaccount or one with no record in file 451 counts as unlocked. The read below
  // depends on the position this search leaves.
  if (Cuenta.isEmpty() || !LocalizarRegistro(451, Cuenta)) return 0;
  QVariant v;
  LeerCampo(451, QStringLiteral("FEC"), v);
  return v.toInt();
}

QString MensajeBloqueo(const QString& Cuenta, int Hasta) {
  return QStringLiteral("La Subcuenta ") + Cuenta + QStringLiteral(" está bloqueada hasta el ") + FechaATexto(Hasta);
}

}  // namespace

// The order matters: fields come first because the bars receive pointers to them as keys and
// focus, then the bars are applied, then the events are attached, and Loaded closes the
// construction.
TF117::TF117(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F117"));
  setWindowTitle(QStringLiteral("Entrada de Asientos por Tesorería (nuevo formato)"));
  resize(900, 600);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Ejercicio = CampoEjercicioBancoLedger(this, 1, 8, 50, QStringLiteral("Periodo "), 70, 180);
  Numero = new TEntrada(this, this,
                        {.Name = QStringLiteral("Numero"), .Left = 400, .Top = 50, .Barra = 1,
                         .Field = QStringLiteral("COD"), .Tipo = Entero, .LongitudEdit = 9,
                         .Titulo = QStringLiteral("Número"), .TituloEsp = 60, .EdicionWidth = 80});
  CuentaPrincipal = new TEntradaConsulta(
      this, this,
      {.Name = QStringLiteral("CuentaPrincipal"), .Left = 8, .Top = 76, .Barra = 1, .Field = QStringLiteral("CTA"),
       .Obligatorio = true, .FicheroSalida = 5, .CampoEntrada1 = QStringLiteral("COD"),
       .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD(92),NOM"),
       .SQLGrid = TCadenaFiltro{Igual(QStringLiteral("TIP"), 4), TCondicion("(NOACT IS NULL OR NOACT<>'*')"_sql)}, .CampoSubcuenta = true,
       .Caracteres = QStringLiteral("0123456789"), .LongitudEdit = 12, .Titulo = QStringLiteral("Subcuenta"),
       .TituloEsp = 70, .WidthEntrada = 100, .WidthSalida = 170});
  Serie = CampoSerieLedger(this, this,
                           {.Name = QStringLiteral("Serie"), .Left = 8, .Top = 102, .Barra = 1,
                            .Field = QStringLiteral("SER"), .Obligatorio = true, .Titulo = QStringLiteral("Serie"),
                            .TituloEsp = 70, .WidthEntrada = 60, .WidthSalida = 180});
  Doble = new TEntrada(this, this,
                       {.Name = QStringLiteral("Doble"), .Left = 400, .Top = 102, .Barra = 1,
                        .TipoEntrada = TeCheck, .Field = QStringLiteral("DOB"), .Titulo = QStringLiteral(" D"),
                        .TituloEsp = 20, .Visible = false});
  const TCampoFicheroLedger fichero = CampoFicheroQ43Ledger(this, 520, 102, 220, 824);
  NombreFichero = fichero.NombreFichero;
  BotonAbrir = fichero.BotonAbrir;

  // The lines' bar lies across the screen between the header and the
  // line's fields.
  Barra2 = BarraLineasLedger(this, 0, 132, 900, 39);
  // These hidden fields give each line its link to the header: period and number repeat the
  // header's key, and Linea completes the key of file 31. The series is copied from the header by
  // NuevaLinea.
  EjercicioDetalle = OcultoLineasLedger(this, "EjercicioDetalle", "EJE", Texto);
  NumeroDetalle = OcultoLineasLedger(this, "NumeroDetalle", "COD", Entero);
  Linea = OcultoLineasLedger(this, "Linea", "LIN", Entero);
  SerieDetalle = OcultoLineasLedger(this, "SerieDetalle", "SER", Texto);
  Documento = new TEntrada(this, this,
                           {.Name = QStringLiteral("Documento"), .Left = 8, .Top = 176, .Barra = 2,
                            .TipodeBarra = Detalle, .Field = QStringLiteral("DOC"), .Tipo = Entero,
                            .LongitudEdit = 9, .Titulo = QStringLiteral("Doc."), .TituloEsp = 40,
                            .EdicionWidth = 70, .Enabled = false});
  // The type is written ::Fecha because inside the class the plain name is this field. ::Importe
  // below needs the same, as Importe is also a member.
  Fecha = new TEntrada(this, this,
                       {.Name = QStringLiteral("Fecha"), .Left = 140, .Top = 176, .Barra = 2, .TipodeBarra = Detalle,
                        .Field = QStringLiteral("FEC"), .Tipo = ::Fecha, .Obligatorio = true,
                        .Titulo = QStringLiteral("Fecha"), .TituloEsp = 45, .EdicionWidth = 90});
  Subcuenta = new TEntradaConsulta(
      this, this,
      {.Name = QStringLiteral("Subcuenta"), .Left = 300, .Top = 176, .Barra = 2, .Field = QStringLiteral("CTA"),
       .TipodeBarra = Detalle, .FicheroSalida = 5, .CampoEntrada1 = QStringLiteral("COD"),
       .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD(92),NOM,NOMCOM,NIF"),
       .SQLGrid = TCadenaFiltro("(NOACT IS NULL OR NOACT<>'*')"_sql), .CampoSubcuenta = true,
       .Caracteres = QStringLiteral("0123456789"), .LongitudEdit = 12, .Titulo = QStringLiteral("Subcuenta"),
       .TituloEsp = 70, .WidthEntrada = 100, .WidthSalida = 170});
  Concepto = new TEntrada(this, this,
                          {.Name = QStringLiteral("Concepto"), .Left = 8, .Top = 202, .Barra = 2,
                           .TipodeBarra = Detalle, .Field = QStringLiteral("CON"), .LongitudEdit = 40,
                           .Titulo = QStringLiteral("Concepto"), .TituloEsp = 60, .EdicionWidth = 300});
  Ingreso = new TEntrada(this, this,
                         {.Name = QStringLiteral("Ingreso"), .Left = 400, .Top = 202, .Barra = 2,
                          .TipodeBarra = Detalle, .Field = QStringLiteral("ING"), .Tipo = ::Importe,
                          .LongitudEdit = 15, .Titulo = QStringLiteral("Ingreso"), .TituloEsp = 55,
                          .EdicionWidth = 100});
  Cargo = new TEntrada(this, this,
                       {.Name = QStringLiteral("Cargo"), .Left = 580, .Top = 202, .Barra = 2, .TipodeBarra = Detalle,
                        .Field = QStringLiteral("CAR"), .Tipo = ::Importe, .LongitudEdit = 15,
                        .Titulo = QStringLiteral("Pago"), .TituloEsp = 40, .EdicionWidth = 100});
  // Has no column and is not saved; SubcuentaSalidaconCambio fills it to inform the user.
  Saldo = new TEntrada(this, this,
                       {.Name = QStringLiteral("Saldo"), .Left = 685, .Top = 176, .Tipo = ::Importe,
                        .LongitudEdit = 15, .Titulo = QStringLiteral("Saldo a la fecha"), .TituloEsp = 100,
                        .EdicionWidth = 100, .NoGrabar = true, .Enabled = false});

  // The analytic panel and the works panel take the same place on the screen, so at most one of
  // them may be visible; the flags further down see to that.
  PanelAnalitica = new QWidget(this);
  PanelAnalitica->setObjectName(QStringLiteral("PanelAnalitica"));
  PanelAnalitica->setGeometry(0, 228, 900, 26);
  GrupoExplotacion = new TEntradaConsulta(
      this, PanelAnalitica,
      {.Name = QStringLiteral("GrupoExplotacion"), .Left = 8, .Top = 2, .Barra = 2, .Field = QStringLiteral("GRUEXP"),
       .TipodeBarra = Detalle, .FicheroSalida = 443, .CampoEntrada1 = QStringLiteral("COD"),
       .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD,NOM"), .Mayusculas = true,
       .LongitudEdit = 3, .Titulo = QStringLiteral("Grupo Explotación"), .TituloEsp = 110, .WidthEntrada = 40,
       .WidthSalida = 120});
  // The subgroup is looked up by group and code together, so GrupoExplotacion has to exist before
  // this field is built.
  SubgrupoExplotacion = new TEntradaConsulta(
      this, PanelAnalitica,
      {.Name = QStringLiteral("SubgrupoExplotacion"), .Left = 300, .Top = 2, .Barra = 2,
       .Field = QStringLiteral("SUBEXP"), .TipodeBarra = Detalle, .FicheroSalida = 447,
       .CampoEntrada1 = QStringLiteral("GRU"), .CampoEntrada2 = QStringLiteral("COD"),
       .EntradaSegundaCampo = GrupoExplotacion, .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD,NOM"), .Tipo = ecEntero, .LongitudEdit = 5,
       .Titulo = QStringLiteral("Subgrupo"), .TituloEsp = 60, .WidthEntrada = 50, .WidthSalida = 120});
  TablaReparto = new TEntradaConsulta(
      this, PanelAnalitica,
      {.Name = QStringLiteral("TablaReparto"), .Left = 580, .Top = 2, .Barra = 2, .Field = QStringLiteral("TABEXP"),
       .TipodeBarra = Detalle, .FicheroSalida = 26, .CampoEntrada1 = QStringLiteral("COD"),
       .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD,NOM"), .Mayusculas = true,
       .LongitudEdit = 5, .Titulo = QStringLiteral("Tabla de reparto"), .TituloEsp = 100, .WidthEntrada = 60,
       .WidthSalida = 120});
  PanelObras = new QWidget(this);
  PanelObras->setObjectName(QStringLiteral("PanelObras"));
  PanelObras->setGeometry(0, 228, 900, 26);
  // Builds the five works fields with a common layout. Titles go through UTF-8 because some carry
  // accents; names and columns are plain ASCII.
  auto obra = [this](const char* nombre, const char* campo, TEntradaTipo tipo, int longitud, const char* titulo,
                     int left) {
    return new TEntrada(this, PanelObras,
                        {.Name = QString::fromLatin1(nombre), .Left = left, .Top = 2, .Barra = 2,
                         .TipodeBarra = Detalle, .Field = QString::fromLatin1(campo), .Tipo = tipo,
                         .LongitudEdit = longitud, .Mayusculas = true, .Titulo = QString::fromUtf8(titulo),
                         .TituloEsp = 70, .EdicionWidth = 60});
  };
  SociedadObras = obra("SociedadObras", "SOCOBR", Texto, 2, "Sociedad", 8);
  Obra = obra("Obra", "OBROBR", Entero, 6, "Obra", 150);
  Capitulo = obra("Capitulo", "CAPOBR", Entero, 6, "Capítulo", 290);
  Subcapitulo = obra("Subcapitulo", "SUBOBR", Entero, 6, "Subcapítulo", 430);
  TablaObras = obra("TablaObras", "TABOBR", Entero, 6, "Tabla reparto", 570);

  Tabla1 = new TTabla(this, this, {.Name = QStringLiteral("Tabla1"), .Left = 8, .Top = 260, .Width = 880, .Lineas = 12});

  // Creation: the last field of a line by the parameters.
  const TParametrosActual& par = ParametrosActual();
  // Analytic accounting wins over the works link. For example, with Analitica and
  // NoAnaliticaTesoreria both on, analitica is false, and EnlaceObras then decides whether the
  // works fields appear.
  const bool analitica = par.Analitica && !par.NoAnaliticaTesoreria;
  const bool obras = !analitica && DatosPrincipal().EnlaceObras;
  PanelAnalitica->setVisible(analitica);
  PanelObras->setVisible(obras);
  // Exactly one field is marked as the last of the line, and it has to be one the user can reach:
  // the last of the visible panel, or the payment when neither panel is shown.
  if (analitica)
    TablaReparto->setUltimoDetalle(true);
  else if (obras)
    TablaObras->setUltimoDetalle(true);
  else
    Cargo->setUltimoDetalle(true);
  // The fields of a hidden panel still belong to Barra2, so they are disabled as well as hidden.
  if (!analitica)
    for (TEntradaConsulta* c : {GrupoExplotacion, SubgrupoExplotacion, TablaReparto}) c->setEnabled(false);
  if (!obras)
    for (TEntrada* c : {SociedadObras, Obra, Capitulo, Subcapitulo, TablaObras}) c->setEnabled(false);

  // Period and number form the header's key. Naming Barra2 as the related bar is what ties the
  // lines to this header; the handlers reach them through FicheroDetalle(1).
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 30,
                   .Botones = BotonesCabecera(),
                   .BarraRelacionada1 = Barra2,
                   .CampoClavePrimera = Ejercicio,
                   .CampoClaveSegunda = Numero,
                   .CampoFoco = CuentaPrincipal,
                   .Ultimo = true,
                   .Construir = true});
  AplicarBarraLineasLedger(Barra2, Barra1, Tabla1,
                           {.Fichero = 31, .CampoClavePrimera = EjercicioDetalle, .CampoClaveSegunda = NumeroDetalle,
                            .CampoClaveTercera = Linea, .CampoFoco = Fecha, .CambiarPosicion = true});
  // Starts with the name column of file 415; ValidarPeriodo sets the columns again once the period
  // tells which subaccount file applies.
  Tabla1->setColumns({{QStringLiteral("DOC"), QStringLiteral("Documento"), 70, Qt::AlignRight},
                      {QStringLiteral("FEC"), QStringLiteral("Fecha"), 80, Qt::AlignLeft},
                      {QStringLiteral("CTA"), QStringLiteral("Subcuenta"), 100, Qt::AlignLeft},
                      {QStringLiteral("NOM_415_CTA"), QString(), 200, Qt::AlignLeft},
                      {QStringLiteral("CON"), QStringLiteral("Concepto"), 220, Qt::AlignLeft},
                      {QStringLiteral("ING"), QStringLiteral("Ingreso"), 90, Qt::AlignRight},
                      {QStringLiteral("CAR"), QStringLiteral("Pago"), 90, Qt::AlignRight}});

  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra1->OnNuevo = [this](QObject*) { Barra1Nuevo(); };
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  // The produced entries go inside the save's transaction, before the
  // header and the lines are written, so that a failed save keeps them.
  Barra1->OnAntesdeEscribir = [this](QObject*) {
    BorrarAsientosTesoreria(Ejercicio->Text().trimmed(), Numero->Ve());
  };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  Barra1->OnAntesdeBorrar = [this](QObject*, bool& NoBorrar) { Barra1AntesdeBorrar(NoBorrar); };
  // Deleting a document also takes away the entries it produced and its attached document, while
  // period and number are still in the fields.
  Barra1->OnAntesdeEliminar = [this](QObject*) {
    BorrarAsientosTesoreria(Ejercicio->Text().trimmed(), Numero->Ve());
    BorrarDocumentoTesoreria();
  };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra2->OnNuevo = [this](QObject*) { Barra2Nuevo(); };
  // A new line holding only the defaults proposed for it (no amount) is not
  // a movement: it is not taken into the document.
  Barra2->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) {
    // Only new lines are stopped here. A line already in the document may have both amounts set to
    // zero without being held back by this test.
    if (Barra2->Insertar && Ingreso->V() == 0.0 && Cargo->V() == 0.0) NoGrabar = true;
  };
  Barra2->OnDespuesdeBorrar = [this](QObject*) { Barra2DespuesdeBorrar(); };
  Ejercicio->OnSalidaconCambio = [this](QObject*) { EjercicioSalidaconCambio(); };
  Serie->OnSalidaconCambio = [this](QObject*) { SerieSalidaconCambio(); };
  Fecha->OnSalidaconCambio = [this](QObject*) { FechaSalidaconCambio(); };
  Concepto->OnSalidaconCambio = [this](QObject*) { ConceptoSalidaconCambio(); };
  Subcuenta->OnSalidaconCambio = [this](QObject*) { SubcuentaSalidaconCambio(); };
  Cargo->OnExit = [this](QObject*) { CargoExit(); };
  NombreFichero->OnSalidaconCambio = [this](QObject*) { NombreFicheroSalidaconCambio(); };
  // The pointer is captured by value, since the loop variable is gone by the time the event runs.
  // The expansion has to come before the read so that the search uses the full subaccount code.
  for (TEntradaConsulta* c : {CuentaPrincipal, Subcuenta})
    c->OnAntesdeLeer = [c](QObject*) { ExpandirSubcuentaEscrita(c); };
  connect(BotonAbrir, &QToolButton::clicked, this, [this] { BotonAbrirClick(); });
  CrearPanelDocumento();
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

// ---- Activation and period ----

void TF117::showEvent(QShowEvent* Evento) {
  // Each show runs the steps of every activation; the first one then
  // sets the screen up (PrimeraVez).
  FormActivate();
  TFormulario::showEvent(Evento);
}

// The application's currency is shared by its screens, so each show sets it again from this
// screen's period. With no period yet, as on a first show with an empty field, nothing is touched.
void TF117::FormActivate() {
  const QString periodo = Ejercicio->Text().trimmed();
  if (!periodo.isEmpty() && LeerPeriodo(periodo))
    if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MonedaDePeriodo(PeriodoActual().Moneda);
}

// Validating and leaving a key field can show messages, and the screen may be destroyed meanwhile.
// The QPointer turns null in that case, and the method stops before touching a member.
void TF117::PrimeraVez() {
  QPointer<TF117> yo(this);
  const TParametrosActual& par = ParametrosActual();
  Doble->setVisible(par.AccesoaB);
  Ejercicio->setText(par.PeriodoDefecto);
  // Called directly because the period was set by code. It has to precede the key exit below,
  // which should already find the limits and the subaccount file of this period.
  ValidarPeriodo();
  if (!yo) return;
  Barra1->SalidaCampoClave(1, Barra1);
  if (!yo) return;
  CuentaPrincipal->Foco();
  FechaAnterior = 0;
  CuentaAnterior.clear();
  ConceptoAnterior.clear();
  SerieAnterior.clear();
  ActivarPanelDocumento();
}

// Loads everything the screen derives from the period. When the period is refused it returns
// before changing anything, so the limits and columns of the last valid period stay in force.
bool TF117::ValidarPeriodo() {
  if (!LeerPeriodoTecleado(Ejercicio)) return false;
  FijarMonedaPeriodo({Ingreso, Cargo, Saldo});
  FechaInicio = PeriodoActual().FechaInicial;
  FechaFinal = PeriodoActual().FechaFinal;
  // Periods starting in 2008 or later take their subaccounts from file 415, earlier ones from file
  // 5. So a first year of 2007 gives 5 and 2008 gives 415.
  FicheroSubcuentas = PeriodoActual().AnoInicial > 2007 ? 415 : 5;
  // Both bars have to change together with FicheroSubcuentas, or the bank account and the lines
  // would be looked up in different files.
  Barra1->CambiarCamposSubcuenta(FicheroSubcuentas);
  Barra2->CambiarCamposSubcuenta(FicheroSubcuentas);
  // The name column carries the file number in its key, NOM_415_CTA or NOM_5_CTA, so the table has
  // to be given its columns again when the file changes.
  Tabla1->setColumns({{QStringLiteral("DOC"), QStringLiteral("Documento"), 70, Qt::AlignRight},
                      {QStringLiteral("FEC"), QStringLiteral("Fecha"), 80, Qt::AlignLeft},
                      {QStringLiteral("CTA"), QStringLiteral("Subcuenta"), 100, Qt::AlignLeft},
                      {QStringLiteral("NOM_%1_CTA").arg(FicheroSubcuentas), QString(), 200, Qt::AlignLeft},
                      {QStringLiteral("CON"), QStringLiteral("Concepto"), 220, Qt::AlignLeft},
                      {QStringLiteral("ING"), QStringLiteral("Ingreso"), 90, Qt::AlignRight},
                      {QStringLiteral("CAR"), QStringLiteral("Pago"), 90, Qt::AlignRight}});
  return true;
}

void TF117::EjercicioSalidaconCambio() { ValidarPeriodo(); }

// ---- Navigation ----

void TF117::Barra1Funcion(int Funcion) {
  // Stepping needs a period, as the number is only half of the key. Going back stops at document
  // 1, while going forward has no limit here. After the number is set by code, the key exit is run
  // explicitly, as if it had been typed.
  if (Ejercicio->Text().trimmed().isEmpty()) return;
  if (Funcion == 5 && Numero->Ve() != 1) {
    Numero->setVe(Numero->Ve() - 1);
    Barra1->SalidaCampoClave(2, Barra1);
  } else if (Funcion == 6) {
    Numero->setVe(Numero->Ve() + 1);
    Barra1->SalidaCampoClave(2, Barra1);
  }
}

// A new document has no accepted series and none read from file. The attachment of the document
// shown before is dropped too, so that it does not pass to the new one.
void TF117::Barra1Nuevo() {
  SerieAnterior.clear();
  SerieLeida.clear();
  InicializarFicheroGD(Adjunto.Fichero);
  Adjunto.Vaciar();
}

// SerieLeida keeps the stored series while SerieAnterior stays empty until the user has one
// accepted. SerieSalidaconCambio needs both to know which series to put back.
void TF117::Barra1DespuesdeLeer() {
  SerieAnterior.clear();
  SerieLeida = Serie->Text().trimmed();
  LeerDocumentoTesoreria();
}

// ---- Lines ----

int TF117::LineasDocumento() const {
  TClientDataSet* b = Barra1->FicheroDetalle(1);
  if (!b || !b->Active()) return 0;
  int n = 0;
  for (b->First(); !b->Eof(); b->Next()) ++n;
  return n;
}

// Proposes the document number for the next line from the highest one among the lines and the
// counter of the period and series. It runs for typed lines, after a deletion and for each
// imported movement.
int TF117::SiguienteDocumento() {
  const QString periodo = Ejercicio->Text().trimmed();
  const QString serie = Serie->Text().trimmed();
  int mayor = 0;
  bool hayLineas = false;
  if (TClientDataSet* b = Barra1->FicheroDetalle(1); b && b->Active()) {
    // The walk moves the cursor of the dataset the table and Barra2 work on, so the position is
    // marked and put back afterwards.
    const TBookmark marca = b->GetBookmark();
    for (b->First(); !b->Eof(); b->Next()) {
      hayLineas = true;
      mayor = std::max(mayor, int(b->FieldByName(QStringLiteral("DOC"))->AsInteger()));
    }
    if (marca != 0 && b->BookmarkValid(marca)) b->GotoBookmark(marca);
  }
  // Without a period or series the counter cannot be asked: the lines alone decide, and 0 means
  // there is no number to propose.
  if (periodo.isEmpty() || serie.isEmpty()) return hayLineas ? mayor + 1 : 0;
  // In a new document only the first line asks the counter and the rest follow on. If it gives 57,
  // the lines get 57, 58 and 59.
  if (Barra1->Insertar) return hayLineas ? mayor + 1 : ObtenerNumeroDocumento(true, periodo, serie);
  const int n = ObtenerNumeroDocumento(true, periodo, serie);
  // In a stored document the larger one wins. With 40 as the highest line, a counter of 57 gives
  // 57, while a counter of 38 or 40 gives 41, so no number already in the lines is repeated.
  return hayLineas && mayor >= n ? mayor + 1 : n;
}

// The date proposed is the last one accepted; it is 0, an empty date, after a save or a refused
// date.
void TF117::NuevaLinea() {
  Documento->setVe(SiguienteDocumento());
  Fecha->setVf(FechaAnterior);
  SerieDetalle->setText(Serie->Text().trimmed());
}

void TF117::Barra2Nuevo() {
  NuevaLinea();
  Subcuenta->setText(CuentaAnterior);
  Concepto->setText(ConceptoAnterior);
}

// The deleted line may have held the highest number, so the proposal is worked out again. The
// other proposed fields are left alone.
void TF117::Barra2DespuesdeBorrar() {
  Documento->setVe(SiguienteDocumento());
  SerieDetalle->setText(Serie->Text().trimmed());
}

void TF117::SerieSalidaconCambio() {
  const QString serie = Serie->Text().trimmed();
  // The lines already carry the series and numbers taken from it, so it can only change while
  // there are none.
  if (serie != SerieAnterior && LineasDocumento() > 0) {
    MensajeAviso(QStringLiteral("No se puede cambiar la serie porque se han introducido documentos"));
    // A document just read has accepted no series yet: it keeps its own.
    Serie->setText(SerieAnterior.isEmpty() ? SerieLeida : SerieAnterior);
    return;
  }
  // Document numbers depend on the series, so the line being entered is proposed again. The series
  // is recorded as accepted only past the refusal above.
  Barra2Nuevo();
  Fecha->Foco();
  SerieAnterior = serie;
}

// Tells whether the bank side admits a movement on this date, checking in turn the closed period,
// the locked month and the lock on the bank subaccount. The first failure is shown and ends the
// checks. The parameter hides the field of the same name.
bool TF117::ComprobarFechaBanco(int Fecha) {
  // The checks that protect data read the period afresh.
  const QString periodo = Ejercicio->Text().trimmed();
  if (!LeerPeriodoActualizado(periodo) || PeriodoActual().Cerrado) {
    MensajeAviso(QStringLiteral("El periodo contable está cerrado"),
                 QStringLiteral("No es posible realizar ninguna modificación"));
    return false;
  }
  // Dates are whole numbers with the month in the third and fourth digits from the right: 20240315
  // / 100 is 202403, and the remainder by 100 is 3. The range test below keeps an odd date from
  // indexing outside the twelve months.
  const int mes = (Fecha / 100) % 100;
  if (mes >= 1 && mes <= 12 && PeriodoActual().MesBloqueado[mes] == 1) {
    MensajeAviso(QStringLiteral("La modificación de datos del mes de ") + NombreMes(mes, false) +
                 QStringLiteral(" está bloqueada"));
    return false;
  }
  const QString banco = CuentaPrincipal->Text().trimmed();
  const int hasta = BloqueoSubcuenta(banco);
  // The lock includes its own day: with a lock up to 20240331, that date is refused and 20240401
  // is accepted.
  if (hasta != 0 && Fecha <= hasta) {
    MensajeAviso(MensajeBloqueo(banco, hasta));
    return false;
  }
  return true;
}

// The checks form a chain so that a bad date raises one message only. The series goes first
// because numbering depends on it, and the period limits are those left by ValidarPeriodo.
void TF117::FechaSalidaconCambio() {
  QPointer<TF117> yo(this);
  const int f = Fecha->Vf();
  bool rechazada = false;
  if (Serie->Text().trimmed().isEmpty()) {
    MensajeAviso(QStringLiteral("Debe indicar la serie"));
    rechazada = true;
  } else if (f < FechaInicio || f > FechaFinal) {
    MensajeAviso(QStringLiteral("La fecha no está incluida en el periodo contable"));
    rechazada = true;
  } else if (!ComprobarFechaBanco(f)) {
    rechazada = true;
  }
  if (!yo) return;
  if (rechazada) {
    Fecha->setVf(0);
    Fecha->Foco();
  }
  // Read back from the field on purpose: after a refusal it holds 0, so the refused date is not
  // proposed on the next line.
  FechaAnterior = Fecha->Vf();
}

// A text starting with an asterisk is a shortcut for a standard concept: "*ab12" looks up code
// AB12 in file 19, using at most five characters after the asterisk. An unknown code leaves the
// text as typed.
void TF117::ConceptoSalidaconCambio() {
  const QString texto = Concepto->Text();
  if (texto.startsWith(QLatin1Char('*'))) {
    const QString codigo = texto.mid(1, 5).trimmed().toUpper();
    if (!codigo.isEmpty() && LocalizarRegistro(19, codigo)) {
      const QString nombre = TextoFichero(19, "NOM");
      Concepto->setText(nombre);
      // An asterisk inside the standard text marks where the user has to complete it, so the
      // cursor is placed there.
      const int estrella = nombre.indexOf(QLatin1Char('*'));
      if (estrella >= 0 && Concepto->Edicion) Concepto->Edicion->setCursorPosition(estrella);
    }
  }
  ConceptoAnterior = Concepto->Text();
}

void TF117::SubcuentaSalidaconCambio() {
  QPointer<TF117> yo(this);
  const QString cuenta = Subcuenta->Text().trimmed();
  if (!cuenta.isEmpty() && LocalizarRegistro(FicheroSubcuentas, cuenta)) {
    // The subaccount's name is used only when the concept is empty; a concept typed or carried
    // over from the previous line is kept.
    if (Concepto->Text().trimmed().isEmpty()) Concepto->setText(TextoFichero(FicheroSubcuentas, "NOM"));
    // Zero means no balance is wanted. Any other value is passed on as the way to calculate it,
    // together with the line's date and the state of the Doble check.
    const int opcion = ParametrosActual().SaldoCuenta;
    if (opcion != 0)
      Saldo->setV(SaldoCuentaTesoreria(Ejercicio->Text().trimmed(), cuenta, Fecha->Vf(), opcion,
                                       Doble->Text().trimmed() == QLatin1String("*")));
  }
  const int hasta = BloqueoSubcuenta(cuenta);
  // The lock is compared with the line's date, so the date should be entered first: an empty date
  // is 0 and falls within any lock.
  if (hasta != 0 && Fecha->Vf() <= hasta) {
    MensajeAviso(MensajeBloqueo(cuenta, hasta));
    if (!yo) return;
    Subcuenta->setText(QString());
    Subcuenta->Foco();
  }
  // Taken after the lock check, so a refused subaccount leaves this blank and is not proposed
  // again.
  CuentaAnterior = Subcuenta->Text().trimmed();
}

// A line is either a receipt or a payment, and on leaving this field the payment wins: with 30 in
// Ingreso and 50 here, Ingreso becomes 0. A zero payment leaves the receipt as it is.
void TF117::CargoExit() {
  if (Cargo->V() != 0.0) Ingreso->setV(0.0);
}

// ---- Saving and deleting ----

void TF117::Barra1AntesdeGrabar(bool& NoGrabar) {
  // The parameter protects stored documents only; a new one can still be saved.
  if (!Barra1->Insertar && ParametrosActual().NoModificarTesoreria) {
    MensajeAviso(QStringLiteral("No se pueden modificar movimientos por teserería"), kFaltanDatos);
    NoGrabar = true;
    return;
  }
  // Imported lines arrive without a subaccount, and this is where saving is held back until each
  // has been given one. It returns on the first blank line, which leaves the cursor there.
  if (TClientDataSet* b = Barra1->FicheroDetalle(1); b && b->Active())
    for (b->First(); !b->Eof(); b->Next())
      if (b->FieldByName(QStringLiteral("CTA"))->AsString().trimmed().isEmpty()) {
        MensajeAviso(QStringLiteral("Existen líneas a las que no se ha asignado una subcuenta"),
                     QStringLiteral("Los asientos no se grabarán"));
        NoGrabar = true;
        return;
      }
  // From here the save goes ahead, so the proposals start empty for the next document. A refusal
  // above keeps them, since the user is still working on the same lines.
  FechaAnterior = 0;
  CuentaAnterior.clear();
  ConceptoAnterior.clear();
  DocumentoNuevo = Barra1->Insertar;
  // An earlier save may have set this and then been rolled back before its notice was shown, so
  // each save starts with it off.
  Renumerado = false;
}

void TF117::Barra1OtrosProcesos() {
  // A refused posting raises, and the bar rolls the whole save back.
  Renumerado = ContabilizarTesoreria(Ejercicio->Text().trimmed(), Numero->Ve(), CuentaPrincipal->Text().trimmed(),
                                     Doble->Text().trimmed() == QLatin1String("*"));
  // The attached document, once the entries are produced; its messages
  // follow the save.
  GrabarDocumentoTesoreria();
}

// The notice waits until the save is over, so that no message box holds the transaction open and
// no renumbering is announced for a save that is undone.
void TF117::Barra1DespuesdeGrabar() {
  if (Renumerado)
    MensajeAviso(QStringLiteral("Algunos números de documentos han sido asignados a otro usuario"),
                 QStringLiteral("Revise la nueva asignación de números de documento"));
  Renumerado = false;
}

// Unlike the check on saving, this one makes no exception for new documents. The proposals are
// cleared only when the deletion goes ahead.
void TF117::Barra1AntesdeBorrar(bool& NoBorrar) {
  if (ParametrosActual().NoModificarTesoreria) {
    MensajeAviso(QStringLiteral("No se pueden eliminar movimientos por teserería"), kFaltanDatos);
    NoBorrar = true;
    return;
  }
  FechaAnterior = 0;
  CuentaAnterior.clear();
  ConceptoAnterior.clear();
}

// ---- The bank statement import ----

void TF117::VaciarFichero() {
  NombreFichero->setText(QString());
  NombreFichero->Foco();
}

// DialogoAbrir, when set, takes the place of the standard dialog. The name is set by code, so the
// import is started explicitly. After a cancel the field keeps its text, and a blank one ends the
// import at once.
void TF117::BotonAbrirClick() {
  const QString f = DialogoAbrir ? DialogoAbrir()
                                 : QFileDialog::getOpenFileName(this, QString(), QString(),
                                                                QStringLiteral("Ficheros Q43 (*.q43 *.Q43 *.txt *.TXT *.n43 *.N43);;Todos (*)"));
  if (!f.isEmpty()) NombreFichero->setText(f);
  NombreFicheroSalidaconCambio();
}

// Loads the file, checks it, asks if needed and only then adds lines, so giving up at any earlier
// step leaves the document as it was. The screen may be closed during a message, hence the
// repeated tests of yo.
void TF117::NombreFicheroSalidaconCambio() {
  QPointer<TF117> yo(this);
  const QString nombre = NombreFichero->Text().trimmed();
  if (nombre.isEmpty()) return;
  // Period, number and series are written in every imported line, and the bank subaccount supplies
  // the account number to compare with the file.
  if (Ejercicio->Text().trimmed().isEmpty() || Numero->Ve() == 0 || CuentaPrincipal->Text().trimmed().isEmpty() ||
      Serie->Text().trimmed().isEmpty()) {
    MensajeAviso(QStringLiteral("Faltan datos para importar el fichero de extracto bancario"));
    if (!yo) return;
    NombreFichero->setText(QString());
    CuentaPrincipal->Foco();
    return;
  }
  TExtractoNorma43 extracto;
  if (!CargarFicheroNorma43(nombre, extracto)) {
    if (yo) VaciarFichero();
    return;
  }
  const int resultado = ComprobarFicheroExtracto(extracto);
  if (!yo) return;
  // A result of 2 abandons the import and 0 asks for confirmation. Any other value goes straight
  // on without the question.
  if (resultado == 2 ||
      (resultado == 0 && !Confirmar(QStringLiteral("Confirme que desea importar los movimientos del fichero"),
                                    QString(), true))) {
    if (yo) VaciarFichero();
    return;
  }
  if (!yo) return;
  ImportarFicheroExtracto(extracto);
  // Emptying the name lets the same or another file be chosen again without importing this one
  // twice on the next exit.
  NombreFichero->setText(QString());
  if (TClientDataSet* b = Barra1->FicheroDetalle(1); b && b->Active()) b->First();
  // Leaves an empty line ready for typing after the imported ones. Barra2Nuevo then proposes its
  // document number, which has to be worked out once all the imported lines are in.
  Barra2->NuevoDetalle(false);
  Barra2Nuevo();
  Fecha->Foco();
}

// The bank account number comes from the header's subaccount. When the record is not found it
// stays empty, and the checking function receives it that way.
int TF117::ComprobarFicheroExtracto(const TExtractoNorma43& Extracto) {
  QString ccc;
  if (LocalizarRegistro(FicheroSubcuentas, CuentaPrincipal->Text().trimmed()))
    ccc = TextoFichero(FicheroSubcuentas, "CCC");
  return ComprobarExtractoNorma43(Extracto, ccc, FechaInicio, FechaFinal);
}

void TF117::ImportarFicheroExtracto(const TExtractoNorma43& Extracto) {
  ImportarExtractoNorma43(Extracto, FechaInicio, FechaFinal, [this](const TMovimientoExtracto& m) {
    LeerRegistroExtracto(m);
    GrabarMovimientoExtracto();
  });
  // The lines go straight into the dataset without passing through Barra2, so the header's bar has
  // to be told that there is something to save.
  Barra1->setHayModificacion(true);
}

// Passes one movement to GrabarMovimientoExtracto through members, so the two are called in pairs
// and in this order; otherwise the values of the previous movement would be written.
void TF117::LeerRegistroExtracto(const TMovimientoExtracto& Movimiento) {
  FechaOperacion = Movimiento.FechaOperacion;
  Debe = Movimiento.Debe;
  Importe = Movimiento.Importe();
  Descripcion = Movimiento.Descripcion;
}

void TF117::GrabarMovimientoExtracto() {
  // A movement with an invalid date or outside the period is skipped without a message, and the
  // rest of the file goes on.
  if (!FechaExtractoValida(FechaOperacion) || FechaOperacion < FechaInicio || FechaOperacion > FechaFinal) return;
  TClientDataSet* b = Barra1->FicheroDetalle(1);
  if (!b || !b->Active()) return;
  // Line and document numbers are taken before Append, because SiguienteDocumento moves through
  // the dataset and must not do so with a half-filled record pending.
  NumeroLinea = Barra2->SiguienteLineaDetalle(1);
  const int documento = SiguienteDocumento();
  b->Append();
  try {
    b->FieldByName(QStringLiteral("EJE"))->setValue(Ejercicio->Text().trimmed());
    b->FieldByName(QStringLiteral("COD"))->setValue(qlonglong(Numero->Ve()));
    b->FieldByName(QStringLiteral("LIN"))->setValue(qlonglong(NumeroLinea));
    b->FieldByName(QStringLiteral("SER"))->setValue(Serie->Text().trimmed());
    b->FieldByName(QStringLiteral("DOC"))->setValue(qlonglong(documento));
    b->FieldByName(QStringLiteral("FEC"))->setValue(qlonglong(FechaOperacion));
    // Cut to 40 characters, the length the Concepto field admits.
    b->FieldByName(QStringLiteral("CON"))->setValue(Descripcion.left(40));
    // A debit in the statement is a payment and a credit a receipt: a debit of 120.50 gives CAR
    // 120.50 and ING 0. CTA is not filled, as the user has to assign it before saving.
    b->FieldByName(QStringLiteral("CAR"))->setValue(Debe ? Importe : 0.0);
    b->FieldByName(QStringLiteral("ING"))->setValue(Debe ? 0.0 : Importe);
    b->Post();
  } catch (...) {
    // Drops the record being filled so that no incomplete line stays in the document, and lets the
    // error carry on to end the import.
    b->Cancel();
    throw;
  }
  if (Tabla1) Tabla1->Refrescar();
}
