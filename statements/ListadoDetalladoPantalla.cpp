/*
 * Runs a detailed statement as an annual listing, a comparison of periods or a comparison of
 * months, on one or two sides according to its member. Choosing a period fills Slots, the chosen
 * period first and the earlier ones after it, and checks their accounts against Definicion, which
 * must have been read before. Barra1Funcion then sends the run to ListadoAnual or
 * ListadoComparativo; these refuse a slot that failed the check, fill the memory tables and lend
 * one to a report while it lists. Function 9 opens the configuration and marks the definition to
 * be read again when the window is next activated.
 */
#include "statements/ListadoDetalladoPantalla.h"

#include <QEvent>
#include <QGroupBox>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/PasoPantalla.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/EjecutarManejador.h"
#include "controls/Entrada.h"
#include "controls/OrdenTabulacion.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/TablasMemoria.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

const QString kMarca = QStringLiteral("*");

QStringList Botones() {
  // The configuration on function 9.
  return BotonesFunciones(FuncionesListado() << QStringList(3, QStringLiteral("*"))
                                             << QStringLiteral("BAR40*Acceso a Configuración de Libros"),
                          QStringLiteral("*"));
}

// The caller owns the table returned; the four made by the constructor are deleted in the
// destructor.
TClientDataSet* Tabla(const QString& Nombre, const QString& Campos) {
  TClientDataSet* t = CrearTablaMemoria(Nombre, Campos);
  t->CreateDataSet();
  return t;
}

// A row of a dataset declared by this screen, its values in column order.
void Fila(TClientDataSet* Tabla, const QVariantList& Valores) {
  Tabla->Append();
  const QList<TField*> campos = Tabla->Fields();
  // Values go in by position, so their order must match the field list given to Tabla. Values
  // beyond the last column are dropped, and columns beyond the last value are not set.
  for (int i = 0; i < Valores.size() && i < campos.size(); ++i) campos.at(i)->setValue(Valores.at(i));
  Tabla->Post();
}

// Adds thirteen amounts to the key fields, so "I_PAR*" becomes "I_PAR*,R_IMP1,...,R_IMP13".
// Thirteen serves the twelve months and their total; the comparison of periods prints the first
// five.
QString CamposComparativo(const char* Clave) {
  QString s = QLatin1String(Clave);
  for (int i = 1; i <= 13; ++i) s += QStringLiteral(",R_IMP%1").arg(i);
  return s;
}

}  // namespace

QStringList TFListadoDetallado::DisenoInforme1(const TMiembroListado& Miembro) {
  if (Miembro.Lados == 2)
    return {QStringLiteral("{1}1{4}TEX1{7}1{9}1"), QStringLiteral("{1}1{4}IMP1{7}415{8}99{9}14"),
            QStringLiteral("{1}1{4}TEX2{7}535{9}1"), QStringLiteral("{1}1{4}IMP2{7}950{8}99{9}14")};
  return {QStringLiteral("{1}1{4}TEX1{7}1{9}1"),
          QStringLiteral("{1}1{4}IMP1{7}%1{8}99{9}14").arg(Miembro.PosicionImporteAnual)};
}

namespace {

// The comparison layouts of a two-sided statement begin with the side,
// beyond the printed width, and the side's name.
QStringList LineasLado(bool DosLados) {
  if (!DosLados) return {};
  return {QStringLiteral("{1}1{3}1{4}TIP{5}Tipo{7}2000{8}99{9}2"), QStringLiteral("{1}1{3}0{4}TEXTIP{5}Tipo{7}1{9}1")};
}

}  // namespace

QStringList TFListadoDetallado::DisenoInforme2(bool DosLados) {
  QStringList r = LineasLado(DosLados);
  r << QStringLiteral("{1}1{4}TEX{7}1{9}1");
  // Runs from 5 down to 1 so that the chosen period, IMP1, is printed last: IMP5 stands at 540,
  // IMP4 at 640 and IMP1 at 540 + 4 * 100 = 940. ListadoComparativo relies on this reversed order
  // when it titles the columns.
  for (int k = 5; k >= 1; --k) r << QStringLiteral("{1}1{4}IMP%1{7}%2{8}99{9}14").arg(k).arg(540 + (5 - k) * 100);
  return r;
}

QStringList TFListadoDetallado::DisenoInforme3(bool DosLados) {
  QStringList r = LineasLado(DosLados);
  r << QStringLiteral("{1}1{4}TEX{7}1{9}1");
  // Months run forwards here, 90 apart: IMP1 at 350, IMP12 at 1340 and the total, IMP13, at 350 +
  // 12 * 90 = 1430. The report that uses this design is horizontal, with a smaller letter, to make
  // room for them.
  for (int i = 1; i <= 13; ++i) r << QStringLiteral("{1}1{4}IMP%1{7}%2{8}99{9}14").arg(i).arg(350 + (i - 1) * 90);
  return r;
}

// The member is held by reference and read throughout the form's life, so it must outlive it.
// Fields come first, then reports and bar, then handlers and tables; Loaded is called when they
// are in place.
TFListadoDetallado::TFListadoDetallado(const TMiembroListado& Miembro, QWidget* Propietario)
    : TFormulario(Propietario), miembro_(Miembro) {
  setObjectName(QStringLiteral("F%1").arg(Miembro.Pantalla));
  setWindowTitle(Miembro.Caption);
  setTag(Miembro.Pantalla);
  resize(668, 280);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});

  GrupoDatos = new QGroupBox(QStringLiteral("Datos del Informe"), this);
  GrupoDatos->setObjectName(QStringLiteral("GrupoDatos"));
  GrupoDatos->setGeometry(4, 42, 330, 154);
  Periodo = new TEntradaConsulta(this, GrupoDatos,
                                 {.Name = QStringLiteral("Periodo"), .Left = 8, .Top = 20, .Barra = 1,
                                  .FicheroSalida = 20, .CampoEntrada1 = QStringLiteral("COD"),
                                  .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD,NOM"),
                                  .Mayusculas = true, .LongitudEdit = 5,
                                  .Titulo = QStringLiteral("Periodo Contable"), .TituloEsp = 110,
                                  .WidthEntrada = 60, .WidthSalida = 100});
  FechaInicial = new TEntrada(this, GrupoDatos,
                              {.Name = QStringLiteral("FechaInicial"), .Left = 8, .Top = 46, .Barra = 1,
                               .Tipo = Fecha, .Titulo = QStringLiteral("  Fecha inicial"), .TituloEsp = 110});
  FechaFinal = new TEntrada(this, GrupoDatos,
                            {.Name = QStringLiteral("FechaFinal"), .Left = 8, .Top = 72, .Barra = 1, .Tipo = Fecha,
                             .Titulo = QStringLiteral("   Fecha final"), .TituloEsp = 110});
  Nivel = new TEntrada(this, GrupoDatos,
                       {.Name = QStringLiteral("Nivel"), .Left = 8, .Top = 98, .Barra = 1, .TipoEntrada = TeOpciones,
                        .Tipo = Entero, .Titulo = QStringLiteral("Nivel del Listado"), .TituloEsp = 110,
                        .Items = {QStringLiteral("Sin Detallar"), QStringLiteral("Grupo"), QStringLiteral("Subgrupo"),
                                  QStringLiteral("Cuenta"), QStringLiteral("Cuenta Auxiliar"),
                                  QStringLiteral("Subcuenta")}});
  TipoListado = new TEntrada(this, GrupoDatos,
                             {.Name = QStringLiteral("TipoListado"), .Left = 8, .Top = 124, .Barra = 1,
                              .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QStringLiteral("Tipo de listado"),
                              .TituloEsp = 110,
                              .Items = {QStringLiteral("Datos anuales"), QStringLiteral("Comparativo anual"),
                                        QStringLiteral("Comparativo mensual")}});
  TipoListado->setToolTip(QStringLiteral("Tipo de listado a generar"));

  GrupoConfiguracion = new QGroupBox(QStringLiteral("Configuración del Informe"), this);
  GrupoConfiguracion->setObjectName(QStringLiteral("GrupoConfiguracion"));
  GrupoConfiguracion->setGeometry(338, 42, 326, 154);
  TituloListado = new TEntrada(this, GrupoConfiguracion,
                               {.Name = QStringLiteral("TituloListado"), .Left = 8, .Top = 20, .Barra = 1,
                                .LongitudEdit = 100, .Titulo = QStringLiteral("Título"), .TituloEsp = 80,
                                .EdicionWidth = 225});
  FechaListado = new TEntrada(this, GrupoConfiguracion,
                              {.Name = QStringLiteral("FechaListado"), .Left = 8, .Top = 46, .Barra = 1,
                               .Tipo = Fecha, .Titulo = QStringLiteral("Fecha listado"), .TituloEsp = 80});
  SinImportes = new TEntrada(this, GrupoConfiguracion,
                             {.Name = QStringLiteral("SinImportes"), .Left = 8, .Top = 72, .Barra = 1,
                              .TipoEntrada = TeCheck, .Titulo = QStringLiteral("Visualizar partidas sin importes"),
                              .TituloEsp = 200});
  Doble = new TEntrada(this, GrupoConfiguracion,
                       {.Name = QStringLiteral("Doble"), .Left = 8, .Top = 98, .Barra = 1, .TipoEntrada = TeOpciones,
                        .Tipo = Entero, .Titulo = QString(), .TituloEsp = 0,
                        .Items = {QStringLiteral("Normal"), QStringLiteral("Normal + D"), QStringLiteral("D")}});

  PanelAnalitica = new QGroupBox(QStringLiteral("Datos Analítica"), this);
  PanelAnalitica->setObjectName(QStringLiteral("PanelAnalitica"));
  PanelAnalitica->setGeometry(4, 198, 660, 78);
  GrupoAnalitica = new TEntradaConsulta(this, PanelAnalitica,
                                        {.Name = QStringLiteral("GrupoAnalitica"), .Left = 8, .Top = 20, .Barra = 1,
                                         .Obligatorio = true, .FicheroSalida = 443, .CampoEntrada1 = QStringLiteral("COD"),
                                         .CampoSalida1 = QStringLiteral("NOM"),
                                         .CamposGrid = QStringLiteral("COD,NOM"), .Mayusculas = true,
                                         .LongitudEdit = 3,
                                         .Titulo = QStringLiteral("Grupo Explotación"), .TituloEsp = 110,
                                         .WidthEntrada = 60, .WidthSalida = 250});
  // Takes the GrupoAnalitica pointer for its two-field key, so that entry has to be created first.
  SubgrupoAnalitica = new TEntradaConsulta(
      this, PanelAnalitica,
      {.Name = QStringLiteral("SubgrupoAnalitica"), .Left = 8, .Top = 46, .Barra = 1, .Obligatorio = true,
       .FicheroSalida = 447,
       .CampoEntrada1 = QStringLiteral("GRU"), .CampoEntrada2 = QStringLiteral("SUB"),
       .EntradaSegundaCampo = GrupoAnalitica, .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("SUB,NOM"), .Tipo = ecEntero, .LongitudEdit = 4,
       .Titulo = QStringLiteral("Subgrupo"), .TituloEsp = 110, .WidthEntrada = 60, .WidthSalida = 250});

  // Makes one hidden report, a child of the form. Inside, Doble is the parameter and hides the
  // field of that name. The title given here is provisional, as Cabeceras replaces it with the
  // typed one before listing.
  const auto informe = [this](const char* Nombre, bool Horizontal, int Tamano, const QStringList& Diseno, bool Doble) {
    auto* i = new TInforme(this);
    i->setObjectName(QLatin1String(Nombre));
    i->Horizontal = Horizontal;
    i->TipoLetra = QStringLiteral("Arial");
    i->TamanoLetra = Tamano;
    i->SiLineasGrupos = false;
    i->NoLineasTotal = true;
    i->DobleTotal = Doble;
    i->Titulo = miembro_.TituloInforme;
    i->Nombre = miembro_.TituloInforme;
    i->Cabecera = Diseno;
    return i;
  };
  Informe1 = informe("Informe1", false, 7, DisenoInforme1(Miembro), Miembro.DobleTotal[0]);
  if (!Miembro.TituloInformeAnual.isEmpty()) Informe1->Titulo = Informe1->Nombre = Miembro.TituloInformeAnual;
  Informe2 = informe("Informe2", false, 7, DisenoInforme2(Miembro.Lados == 2), Miembro.DobleTotal[1]);
  Informe3 = informe("Informe3", true, 6, DisenoInforme3(Miembro.Lados == 2), Miembro.DobleTotal[2]);

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = Botones(), .CampoFoco = Periodo, .Construir = true,
                   .NoInicializar = true});
  for (TEntradaConsulta* c : {Periodo, GrupoAnalitica, SubgrupoAnalitica}) c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  FechaInicial->OnSalidaconCambio = [this](QObject*) { FechaInicialSalidaconCambio(); };
  FechaFinal->OnSalidaconCambio = [this](QObject*) { FechaFinalSalidaconCambio(); };
  TipoListado->OnChange = [this](QObject*) { TipoListadoChange(); };

  // Hiding the panel does more than free its space: Seleccion tests its visibility and then
  // ignores both analytic fields. The upper boxes end at 42 + 154 = 196, within the reduced height
  // of 240.
  if (!ParametrosActual().Analitica) {
    PanelAnalitica->setVisible(false);
    resize(668, 240);
  }
  // Two-sided statements key their comparison rows by side (TIP) too.
  const bool dosLados = Miembro.Lados == 2;
  // The key columns chosen here must agree with the rows that ListadoComparativo builds: side and
  // line on two sides, the line alone on one.
  const QString comparativo = CamposComparativo(dosLados ? "I_TIP*,I_PAR*" : "I_PAR*");
  FicTemporal = Tabla(Miembro.NombreFicTemporal, Miembro.CamposFicTemporal);
  FicTemporalPartidas = Tabla(Miembro.NombreFicPartidas, comparativo);
  FicTemporalCtas = Tabla(Miembro.NombreFicTemporalCtas,
                          CamposComparativo(dosLados ? "I_TIP*,I_PAR*,S12_CTA*,S100_TEX" : "I_PAR*,S12_CTA*,S100_TEX"));
  FicInforme = Tabla(Miembro.NombreFicInforme,
                     CamposComparativo(dosLados ? "I_TIP*,I_LIN*,S100_TEXTIP,S100_TEX" : "I_LIN*,S100_TEX"));
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

TFListadoDetallado::~TFListadoDetallado() {
  for (TClientDataSet* t : {FicTemporal, FicTemporalPartidas, FicTemporalCtas, FicInforme}) delete t;
}

// Activada is read before the base class handles the event, so an activation that finds the form
// not yet activated does not run Activar; PrimeraVez does the first loading. EjecutarManejador
// wraps the call, as it starts from an event and not from a handler of the bar.
bool TFListadoDetallado::event(QEvent* Evento) {
  const bool activada = Activada();
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && activada) EjecutarManejador([this] { Activar(); });
  return r;
}

// The order counts. The definition is read before the period, because loading a period checks
// accounts against it, and the default dates are set after the period, because loading it writes
// the period's own dates into the same fields.
void TFListadoDetallado::PrimeraVez() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  const TParametrosActual& p = ParametrosActual();
  ActualizarCuentas = false;
  LeerDefinicionLibro();
  Doble->setVisible(p.AccesoaB);
  FechaListado->setValor(FechaHoy());
  Periodo->setValor(p.PeriodoDefecto);
  PeriodoSalidaconCambio();
  FechaInicial->setValor(p.InicioDefecto);
  FechaFinal->setValor(p.FinalDefecto);
  InicioPeriodo = p.InicioDefecto;
  Nivel->setValor(4);
  Doble->setValor(1);
  SinImportes->setText(kMarca);
  TipoListado->setValor(1);
  // The title was already set while the period loaded, but before TipoListado had its value, so it
  // is made again.
  AsignarTituloListado();
  TipoListadoChange();
  PrimerPaso = true;
}

// Reloads after a visit to the configuration, and otherwise just restores the currency. A reload
// puts the period's own dates back over typed ones.
void TFListadoDetallado::Activar() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  if (!ActualizarCuentas) return;
  // Cleared before the reload, so that another activation arriving while it works, for instance
  // when the progress window closes, does not start a second one.
  ActualizarCuentas = false;
  LeerDefinicionLibro();
  if (miembro_.RecargaComoPeriodo)
    PeriodoSalidaconCambio();
  else
    CargarPeriodo();
}

// Fields that are hidden count as not chosen: Doble becomes 1, the group empty and the subgroup 0,
// whatever they contain. isVisibleTo asks whether the field would show with the form, so the
// answer is right even while the form itself is not on screen.
TSeleccionListado TFListadoDetallado::Seleccion() const {
  const TParametrosActual& p = ParametrosActual();
  TSeleccionListado s;
  s.Periodo = Periodo->Valor().toString().trimmed();
  s.Desde = FechaInicial->Valor().toInt();
  s.Hasta = FechaFinal->Valor().toInt();
  s.InicioPeriodo = InicioPeriodo;
  s.Doble = Doble->isVisibleTo(this) ? Doble->Ve() : 1;
  s.GrupoAnalitica = PanelAnalitica->isVisibleTo(this) ? GrupoAnalitica->Text().trimmed() : QString();
  s.SubgrupoAnalitica = PanelAnalitica->isVisibleTo(this) ? SubgrupoAnalitica->Text().trimmed().toInt() : 0;
  s.Nivel = Nivel->Ve();
  s.SinImportes = SinImportes->Text().trimmed() == kMarca;
  s.DigitosPlan = p.DigitosPlan;
  s.DigitosAuxiliar = p.DigitosAuxiliar;
  return s;
}

// A member without a progress text reads its definition with no window. The two branches otherwise
// give the same result, and Definicion is replaced whole.
void TFListadoDetallado::LeerDefinicionLibro() {
  if (miembro_.TextoAsignando.isEmpty()) {
    Definicion = TLectorListado::LeerDefinicion(miembro_);
    return;
  }
  const TVentanaProceso ventana(miembro_.TextoAsignando, false);
  Definicion = TLectorListado::LeerDefinicion(miembro_);
}

// Rebuilds Slots for the typed period: the period is read, its dates and currency go to the form,
// and the accounts of each slot are checked.
void TFListadoDetallado::CargarPeriodo() {
  // Emptied first, so a blank or unreadable period leaves no slots of the previous one. The date
  // handlers then return at once, and ListadoAnual works from a default slot.
  Slots.clear();
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (codigo.isEmpty() || !LeerPeriodo(codigo)) return;
  TPeriodoListado elegido;
  QList<TPeriodoListado> anteriores;
  if (!TLectorListado::LeerPeriodos(codigo, elegido, anteriores)) return;
  const TPeriodosLeidos& p = PeriodoActual();
  // The link to the previous period and its database comes from the shared period data, and has to
  // be in place before SlotsListado uses elegido.
  elegido.Anterior = p.PeriodoAnterior;
  elegido.BDAnterior = p.BDAnterior;
  FechaInicial->setValor(p.FechaInicial);
  FechaFinal->setValor(p.FechaFinal);
  MonedaPeriodo = p.Moneda;
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MonedaDePeriodo(p.Moneda);
  InicioPeriodo = p.FechaInicial;
  Slots = SlotsListado(elegido, anteriores);
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  TLectorListado lector(*a, TRedondeoEstado(MonedaDePeriodo(MonedaPeriodo) == MoPesetas));
  // Taken after the dates and InicioPeriodo were set above, so the check sees the new period and
  // not the one before.
  const TSeleccionListado s = Seleccion();
  for (TSlotListado& slot : Slots) lector.ComprobarCuentasAsignadas(miembro_, Definicion, slot, s);
}

void TFListadoDetallado::AsignarTituloListado() {
  TituloListado->setValor(
      TituloListadoDetallado(miembro_, TipoListado->Ve(), Periodo->Valor().toString().trimmed()));
}

// The window lasts until the method ends. The title comes after the load and is made even when no
// period could be read; a title typed by hand is replaced.
void TFListadoDetallado::PeriodoSalidaconCambio() {
  const TVentanaProceso ventana(miembro_.TextoCargando, false);
  CargarPeriodo();
  AsignarTituloListado();
}

void TFListadoDetallado::FechaInicialSalidaconCambio() {
  if (Slots.isEmpty()) return;
  const int f = FechaInicial->Valor().toInt();
  Slots[0].FeciniAux = f;
  // The earlier slots get their own equivalent of the typed date, worked out from their Fecini, so
  // that the columns compare like stretches of time. Slot 0, the chosen period, takes the date as
  // typed.
  for (int k = 1; k < Slots.size(); ++k) Slots[k].FeciniAux = FechaAuxiliarSlot(f, Slots[k].Fecini, true);
}

void TFListadoDetallado::FechaFinalSalidaconCambio() {
  if (Slots.isEmpty()) return;
  const int f = FechaFinal->Valor().toInt();
  Slots[0].FecFinAux = f;
  // The counterpart for the end date, based on FecFin; the last argument is false here and true
  // for the start.
  for (int k = 1; k < Slots.size(); ++k) Slots[k].FecFinAux = FechaAuxiliarSlot(f, Slots[k].FecFin, false);
}

void TFListadoDetallado::TipoListadoChange() {
  // An empty choice goes back to 1, the annual listing, before the title is made from it. Should
  // setValor call this handler again, it finds 1 and does not repeat.
  if (TipoListado->Ve() == 0) TipoListado->setValor(1);
  AsignarTituloListado();
}

// Fills the headings shared by the three reports. Callers run Inicializar before it and set Linea1
// themselves, since its last argument differs between annual and comparative listings.
void TFListadoDetallado::Cabeceras(TInforme* Informe, int Funcion) {
  const TSeleccionListado s = Seleccion();
  Informe->Titulo = TituloListado->Text().trimmed();
  Informe->Fecha = FechaListadoDetallado(FechaListado->Valor().toInt());
  Informe->Linea2 = Linea2ListadoDetallado(s.Doble);
  if (!s.GrupoAnalitica.isEmpty()) {
    QVariant nombre;
    // A group or subgroup that is not found leaves an empty name after its label, and the listing
    // goes on.
    if (LocalizarRegistro(443, s.GrupoAnalitica)) LeerCampo(443, QStringLiteral("NOM"), nombre);
    Informe->Linea3 = QStringLiteral("Grupo: ") + nombre.toString().trimmed();
    if (s.SubgrupoAnalitica != 0) {
      QVariant sub;
      if (LocalizarRegistro2Claves(447, s.GrupoAnalitica, s.SubgrupoAnalitica)) LeerCampo(447, QStringLiteral("NOM"), sub);
      Informe->Linea4 = QStringLiteral("Subgrupo: ") + sub.toString().trimmed();
    }
  }
  // The address is given for function 5, the mail output, and cleared for the others, as the
  // report object is used again from run to run.
  Informe->EMail = Funcion == 5 ? ParametrosActual().EMail : QString();
}

// Computes the chosen period and lists it through FicTemporal. It returns false without printing
// when there is no application or the period's accounts failed their check, and true once listed.
bool TFListadoDetallado::ListadoAnual(int Funcion) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return false;
  if (!Slots.isEmpty() && !Slots.first().ChequeoCuentasCorrecto) {
    MensajeAviso(MensajeCuentaNoAsignada(Slots.first().CuentaError, Slots.first().Codigo),
                 miembro_.AyudaCuentaNoAsignada);
    return false;
  }
  // The currency of the period, once for the run.
  const TRedondeoEstado R(MonedaDePeriodo(MonedaPeriodo) == MoPesetas);
  a->Moneda = MonedaDePeriodo(MonedaPeriodo);
  const TSeleccionListado s = Seleccion();
  // Works on a copy of the first slot, so the code, database and Tratar set below do not alter
  // Slots, which later comparisons use. Without slots a default one is filled in the same way.
  TSlotListado slot;
  if (!Slots.isEmpty()) slot = Slots.first();
  slot.Codigo = s.Periodo;
  slot.BD.clear();
  slot.Tratar = true;
  TLectorListado lector(*a, R);
  {
    const TVentanaProceso ventana(miembro_.TextoProgreso, false);
    FicTemporal->EmptyDataSet();
    if (miembro_.Lados == 2) {
      // Two columns joined row by row; a column that has ended leaves its
      // fields empty.
      FilasDobles = CalcularListadoAnualDoble(lector, miembro_, Definicion, slot, s, R,
                                              [](const QString& t) { ActualizarMensajeProceso(t); });
      for (const TFilaDobleListado& f : FilasDobles) {
        ++LineasListado;
        // A side that has run out of rows stores null, not 0, so that its columns are empty fields
        // beside the longer side.
        Fila(FicTemporal, {LineasListado, f.Con1 ? QVariant(f.Texto1) : QVariant(),
                           f.Con1 ? QVariant(f.Importe1) : QVariant(), f.Con2 ? QVariant(f.Texto2) : QVariant(),
                           f.Con2 ? QVariant(f.Importe2) : QVariant()});
      }
      Informe1->Inicializar();
      Cabeceras(Informe1, Funcion);
      Informe1->PonerMarca(0, 5, QString(40, QLatin1Char(' ')) + QStringLiteral("ACTIVO"));
      Informe1->PonerMarca(2, 5, QString(40, QLatin1Char(' ')) + QStringLiteral("PATRIMONIO NETO Y PASIVO"));
      Informe1->Linea1 = Linea1ListadoDetallado(s.Desde, s.Hasta, true);
    } else {
    FilasAnuales = CalcularListadoAnual(lector, miembro_, Definicion, slot, s, R,
                                        [](const QString& t) { ActualizarMensajeProceso(t); });
    LineasListado = static_cast<int>(FilasAnuales.size());
    for (int i = 0; i < FilasAnuales.size(); ++i)
      Fila(FicTemporal, {i + 1, FilasAnuales.at(i).Texto, FilasAnuales.at(i).Importe});
    Informe1->Inicializar();
    Cabeceras(Informe1, Funcion);
    Informe1->Linea1 = Linea1ListadoDetallado(s.Desde, s.Hasta, true);
    }
  }
  // The report borrows the table for the listing and gives it up afterwards; the form keeps owning
  // it. This comes after the block so that the progress window has closed.
  Informe1->FicheroDataSet = FicTemporal;
  Informe1->Listar(Funcion, QStringLiteral("LIN"));
  Informe1->FicheroDataSet = nullptr;
  return true;
}

// Compares up to five periods, or the months of the chosen one. The amounts by line and by account
// go to two working tables, and the rows to print go to FicInforme, the one the report reads.
bool TFListadoDetallado::ListadoComparativo(int Funcion, bool Mensual) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return false;
  // The months all belong to slot 0, so a failed check in an earlier period does not stop the
  // monthly listing. The comparison of periods tests as many of the first five slots as exist.
  const int n = Mensual ? 1 : 5;
  for (int k = 0; k < n && k < Slots.size(); ++k)
    if (!Slots.at(k).ChequeoCuentasCorrecto) {
      MensajeAviso(MensajeCuentaNoAsignada(Slots.at(k).CuentaError, Slots.at(k).Codigo),
                   miembro_.AyudaCuentaNoAsignada);
      return false;
    }
  const TRedondeoEstado R(MonedaDePeriodo(MonedaPeriodo) == MoPesetas);
  a->Moneda = MonedaDePeriodo(MonedaPeriodo);
  const TSeleccionListado base = Seleccion();
  TLectorListado lector(*a, R);
  TInforme* informe = Mensual ? Informe3 : Informe2;
  {
    const TVentanaProceso ventana(miembro_.TextoProgreso, false);
    for (TClientDataSet* t : {FicTemporalPartidas, FicTemporalCtas, FicInforme}) t->EmptyDataSet();
    const TComparativoListado comparativo = CalcularComparativo(
        lector, miembro_, Definicion, Slots, base, Mensual, R, [](const QString& t) { ActualizarMensajeProceso(t); });
    const bool dosLados = miembro_.Lados == 2;
    // The line's key: its NUM, or its side and line on two sides.
    const auto clave = [dosLados](int Numero) {
      if (!dosLados) return QVariantList{Numero};
      const int lado = LadoListado(Numero);
      // Lines of the second side are numbered from 100 upwards: with side 2, number 105 gives the
      // key {2, 5}, while on side 1 number 5 gives {1, 5}.
      return QVariantList{lado, Numero - (lado - 1) * 100};
    };
    // Two sides: the rows of each side's lines 1..LineasLado.
    const auto leida = [&](int Numero) {
      const int lado = LadoListado(Numero);
      // Side 0 belongs to neither column and is left out. The remainder must also be within
      // LineasLado, so with a limit of 40, number 145 on side 2 gives 45 and is skipped.
      return lado != 0 && Numero - (lado - 1) * 100 <= miembro_.LineasLado;
    };
    for (auto p = comparativo.Partidas.cbegin(); p != comparativo.Partidas.cend(); ++p) {
      if (dosLados && !leida(p.key())) continue;
      QVariantList v = clave(p.key());
      for (double x : *p) v << x;
      Fila(FicTemporalPartidas, v);
    }
    for (auto l = comparativo.Cuentas.cbegin(); l != comparativo.Cuentas.cend(); ++l)
      for (auto c = l->cbegin(); c != l->cend(); ++c) {
        if (dosLados && !leida(l.key())) continue;
        QVariantList v = clave(l.key());
        // The account and its text follow the key, in the column order declared for
        // FicTemporalCtas, and the amounts come last.
        v << c.key() << c->Texto;
        for (double x : c->Importes) v << x;
        Fila(FicTemporalCtas, v);
      }
    FilasComparativo = ConstruirListadoComparativo(miembro_, comparativo, base.SinImportes);
    LineasListado = static_cast<int>(FilasComparativo.size());
    for (int i = 0; i < FilasComparativo.size(); ++i) {
      const TFilaComparativoListado& f = FilasComparativo.at(i);
      if (dosLados) {
        // A row without a side name is a blank line: it keeps its side and line number, which
        // order it, and stores null in the texts and amounts so that no zeros are printed.
        const bool blanca = f.TextoLado.isEmpty();
        QVariantList v{f.Lado, i + 1, blanca ? QVariant() : QVariant(f.TextoLado),
                       blanca ? QVariant() : QVariant(f.Texto)};
        for (double x : f.Importes) v << (blanca ? QVariant() : QVariant(x));
        Fila(FicInforme, v);
        continue;
      }
      QVariantList v{i + 1, FilasComparativo.at(i).Texto};
      for (double x : FilasComparativo.at(i).Importes) v << x;
      Fila(FicInforme, v);
    }
    informe->Inicializar();
    // The side's two design lines come before the text on two sides.
    const int desplazamiento = dosLados ? 2 : 0;
    if (Mensual) {
      for (int m = 1; m <= 12; ++m) informe->PonerMarca(desplazamiento + m, 5, NombreMes(m, false));
      informe->PonerMarca(desplazamiento + 13, 5, QStringLiteral("Total"));
    } else {
      for (int k = static_cast<int>(Slots.size()); k >= 1; --k) informe->PonerMarca(desplazamiento + 6 - k, 5, Slots.at(k - 1).Codigo);
    }
    Cabeceras(informe, Funcion);
    informe->Linea1 = Linea1ListadoDetallado(base.Desde, base.Hasta, false);
  }
  informe->FicheroDataSet = FicInforme;
  informe->Listar(Funcion, QStringLiteral("LIN"));
  informe->FicheroDataSet = nullptr;
  return true;
}

// Function 9 goes to the configuration, 1 to 5 list to that output, and other numbers do nothing.
// Errors of the program raised while listing end here as a message.
void TFListadoDetallado::Barra1Funcion(int Funcion) {
  if (Funcion == 9) {
    TPasoPantalla paso;
    paso.NumeroPaso = miembro_.Paso;
    if (TAplicacion* a = ObtenerAplicacion()) a->EntrarenOpcion(104, paso);
    // Some members read the definition again at once. In either case the flag set next makes
    // Activar read it and check the accounts on a later activation.
    if (miembro_.RelecturaInmediata) LeerDefinicionLibro();
    ActualizarCuentas = true;
    return;
  }
  if (Funcion < 1 || Funcion > 5) return;
  if (Periodo->Valor().toString().trimmed().isEmpty()) {
    MensajeAviso(miembro_.MensajePeriodo);
    return;
  }
  try {
    const int tipo = TipoListado->Ve();
    // Types 2 and 3 are the comparisons, by period and by month; any other value, an empty one
    // included, gives the annual listing.
    if (tipo == 2 || tipo == 3)
      ListadoComparativo(Funcion, tipo == 3);
    else
      ListadoAnual(Funcion);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}
