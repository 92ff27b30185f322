/*
 * Runs the screen that lists the draft balance sheet or the draft profit and loss account, by
 * level and optionally against the previous year. The constructor prepares ten reports, five
 * levels in plain and comparative form, which share the same callbacks. A toolbar function reaches
 * Listado, which freezes the screen's fields in seleccion_, picks and titles one report and starts
 * it. During the run the callbacks pass that selection to Borrador, take each row into FilaActual
 * and replace the text of the amount cells. So seleccion_ and Informe must be set before Listar is
 * called.
 */
#include "statements/BorradorEstado.h"

#include <QEvent>
#include <QGroupBox>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/OpcionesCasilla.h"
#include "controls/OrdenTabulacion.h"
#include "data/Importes.h"
#include "listings/data/CeldasListado.h"
#include "listings/data/Informe.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "statements/CampoPeriodoEstado.h"

namespace {

const QString kMarca = QStringLiteral("*");

// A check box holds its state as text: "*" when marked, blank otherwise.
bool Marcado(const TEntrada* Casilla) { return Casilla->Text().trimmed() == kMarca; }

QStringList Botones() {
  return BotonesFunciones(FuncionesListado());
}

QString FechaTexto(int f) { return FechaATexto(f); }

}  // namespace

// Builds the column definitions of one report: code, description and three amounts, plus three
// more when comparative, so five or eight strings. Nivel must be at least 1, because it indexes
// titulos; from 5 up the subaccount layout is used. The amount columns stand third to eighth, in
// the order of tags 3 to 8 in ListaLineaBorrador.
QStringList DisenoBorrador(TEstadoBorrador Estado, int Nivel, bool Comparativo) {
  const bool pyg = Estado == TEstadoBorrador::PerdidasGanancias;
  static const char* const titulos[] = {"Grupo", "Subgrupo", "Cuenta", "Cuenta", "Subcuenta"};
  const QString importes[3] = {pyg ? QStringLiteral("Gastos") : QStringLiteral("Activo"),
                               pyg ? QStringLiteral("Ingresos") : QStringLiteral("Pasivo"),
                               pyg ? QStringLiteral("Beneficio") : QStringLiteral("Diferencia")};
  const bool subcuentas = Nivel >= 5;
  QStringList r;
  // Levels 3 and 4 share the caption "Cuenta". The last entry of titulos is not reached here,
  // since level 5 takes the other branch with its own text.
  r << (subcuentas ? QStringLiteral("{1}1{4}COD{5}Subcuenta{7}1{9}1")
                   : QStringLiteral("{1}1{4}COD{5}%1{7}1{9}2").arg(QString::fromLatin1(titulos[Nivel - 1])));
  // Profit and loss takes the extra mark on the description at every level, the balance sheet only
  // at levels 3 and 4.
  const bool totalNombre = pyg || Nivel == 3 || Nivel == 4;
  r << QStringLiteral("{1}1{4}NOM{5}Descripción{7}%1{9}1%2")
           .arg(subcuentas ? 121 : 101)
           .arg(totalNombre ? QStringLiteral("{25}*") : QString());
  // The amount columns all name this one field; the figures printed in them come from
  // ListaLineaBorrador, not from the field.
  const QString campo = subcuentas ? QStringLiteral("CTA") : QStringLiteral("COD");
  // The comparative layout starts its first three amounts further left and spaces them by 150,
  // leaving room for the previous year's three from 1100 on.
  const int actuales[3] = {Comparativo ? 600 : 651, Comparativo ? 750 : 791, Comparativo ? 900 : 951};
  for (int i = 0; i < 3; ++i)
    r << QStringLiteral("{1}1{4}%1{5}%2{7}%3%4{9}14{25}*")
             .arg(campo, importes[i])
             .arg(actuales[i])
             .arg(i < 2 ? QStringLiteral("{8}99") : QString());
  if (Comparativo) {
    const int anteriores[3] = {1100, 1250, 1400};
    for (int i = 0; i < 3; ++i)
      r << QStringLiteral("{1}1{4}%1{5}%2{7}%3%4{9}14{25}*")
               .arg(campo, importes[i])
               .arg(anteriores[i])
               .arg(i < 2 ? QStringLiteral("{8}99") : QString());
  }
  return r;
}

// Builds the fields, then the toolbar, then the handlers and the reports. The values shown at the
// start are not set here but in PrimeraVez.
TFBorrador::TFBorrador(TEstadoBorrador Estado, int Pantalla, QWidget* Propietario)
    : TFormulario(Propietario), estado_(Estado) {
  setObjectName(QStringLiteral("F%1").arg(Pantalla));
  setWindowTitle(PerdidasGanancias() ? QStringLiteral("Pérdidas y Ganancias (Borrador)")
                                     : QStringLiteral("Balance de Situación (Formato borrador)"));
  setTag(Pantalla);
  resize(540, 330);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Periodo = CrearPeriodoEstado(this, QStringLiteral("Periodo contable"), 120);
  FechaInicial = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaInicial"), .Left = 8, .Top = 70, .Barra = 1,
                               .Tipo = Fecha, .Titulo = QStringLiteral("Desde"), .TituloEsp = 120});
  FechaFinal = new TEntrada(this, this,
                            {.Name = QStringLiteral("FechaFinal"), .Left = 280, .Top = 70, .Barra = 1,
                             .Tipo = Fecha, .Titulo = QStringLiteral("Hasta"), .TituloEsp = 60});
  Nivel = new TEntrada(this, this,
                       {.Name = QStringLiteral("Nivel"), .Left = 8, .Top = 96, .Barra = 1, .TipoEntrada = TeOpciones,
                        .Tipo = Entero, .Titulo = QStringLiteral("Nivel del Listado"), .TituloEsp = 120,
                        .Items = {QStringLiteral("Grupo"), QStringLiteral("Subgrupo"), QStringLiteral("Cuenta"),
                                  QStringLiteral("Cuenta Auxiliar"), QStringLiteral("Subcuenta")}});
  Moneda = new TEntrada(this, this,
                        {.Name = QStringLiteral("Moneda"), .Left = 8, .Top = 122, .Barra = 1,
                         .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QStringLiteral("Moneda"),
                         .TituloEsp = 120, .Items = {QStringLiteral("Pesetas"), QStringLiteral("Euros")}});
  Doble = new TEntrada(this, this,
                       {.Name = QStringLiteral("Doble"), .Left = 330, .Top = 122, .Barra = 1,
                        .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QString(), .TituloEsp = 0,
                        .Items = {QStringLiteral("Normal"), QStringLiteral("Normal + D"), QStringLiteral("D")}});
  GrupoOpciones = new QGroupBox(QStringLiteral("Opciones del Listado"), this);
  GrupoOpciones->setObjectName(QStringLiteral("GrupoOpciones"));
  GrupoOpciones->setGeometry(4, 152, 532, 110);
  // The box is drawn inside the group but still has the form as its first argument, like the other
  // fields.
  auto casilla = [this](const char* Nombre, const QString& Titulo, int Left, int Top) {
    return new TEntrada(this, GrupoOpciones,
                        {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Barra = 1,
                         .TipoEntrada = TeCheck, .Titulo = Titulo, .TituloEsp = 180});
  };
  Saldos0 = casilla("Saldos0", QStringLiteral("Visualizar saldos a cero"), 8, 20);
  Comparativo = casilla("Comparativo", QStringLiteral("Comparativo"), 270, 20);
  FechaListado = new TEntrada(this, GrupoOpciones,
                              {.Name = QStringLiteral("FechaListado"), .Left = 8, .Top = 46, .Barra = 1,
                               .Tipo = Fecha, .Titulo = QStringLiteral("Fecha listado"), .TituloEsp = 120});
  IncluirPyG = casilla("IncluirPyG", QStringLiteral("Incluir P. y G."), 270, 46);
  IncluirCierre = casilla("IncluirCierre", QStringLiteral("Incluir cierre"), 8, 72);
  AnteriorCompleto = casilla("AnteriorCompleto", QStringLiteral("Ejercicio anterior completo"), 270, 72);
  // Each box against its caption, the boxes of a column lined up.
  AjustarColumnaOpciones({Saldos0, IncluirCierre});
  AjustarColumnaOpciones({Comparativo, IncluirPyG, AnteriorCompleto});

  // Barra1 was created with only its name because the fields did not exist yet; the buttons and
  // the field that takes the focus can be given now that Periodo does.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = Botones(), .CampoFoco = Periodo, .Construir = true});
  Periodo->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  AnteriorCompleto->OnChange = [this](QObject*) { AnteriorCompletoChange(); };

  const QString titulo = PerdidasGanancias() ? QStringLiteral("Pérdidas y Ganancias (Borrador)")
                                             : QStringLiteral("Balance de Situación (Borrador)");
  // The nesting fixes the place of each report in Informes: Nivel - 1, plus 5 when comparative.
  // Listado and AsignarPeriodo compute with that order, so it must not change alone. Level 3
  // comparative is "Informe3C" at index 7.
  for (int comparativo = 0; comparativo <= 1; ++comparativo)
    for (int nivel = 1; nivel <= 5; ++nivel) {
      auto* i = new TInforme(this);
      i->setObjectName(QStringLiteral("Informe%1%2").arg(nivel).arg(comparativo ? QStringLiteral("C") : QString()));
      // The year holds only until AsignarPeriodo reads a period and names the files again with
      // that period's first year.
      i->Fichero = FicheroNivelBorrador(nivel, 2008);
      i->Horizontal = comparativo;
      i->TipoLetra = QStringLiteral("Arial");
      i->TamanoLetra = comparativo ? 10 : 8;
      i->DobleCabecera = comparativo;
      // Only profit and loss has the second total line, with the stock variation; for the same
      // reason only it gets OnChequeoTotales below, which computes that variation.
      i->DobleTotal = PerdidasGanancias();
      i->Nombre = titulo;
      i->Titulo = titulo;
      i->Cabecera = DisenoBorrador(Estado, nivel, comparativo);
      // The callbacks belong to the form and not to a report: they read seleccion_, Borrador and
      // FilaActual, so one run at a time can use them.
      i->OnInicioInforme = [this](bool& si) { InicioInformeBorrador(si); };
      i->OnChequeoLinea = [this](bool& si) { ChequeoLineaBorrador(si); };
      i->OnListaLinea = [this](QObject* s, QString& v) { ListaLineaBorrador(s, v); };
      if (PerdidasGanancias()) i->OnChequeoTotales = [this](bool& si) { ChequeoTotalesBorrador(si); };
      i->OnListaTotales = [this](QObject* s, QString& v) { ListaTotalesBorrador(s, v); };
      Informes << i;
    }
  // Keeps the pointer valid until Listado chooses the report that fits the selection.
  Informe = Informes.first();
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

bool TFBorrador::event(QEvent* Evento) {
  // Taken before the base class handles the event, so the test below sees the state from before
  // this activation, whatever the base handler does to it.
  const bool activada = Activada();
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && activada) {
    // The screen's period made current again (a comparative run leaves
    // the previous one current).
    const QString codigo = Periodo->Valor().toString().trimmed();
    // LeerPeriodo has to succeed before PeriodoActual is used, because it is what loads the
    // period; an empty or unreadable code leaves the application's currency as it was.
    if (!codigo.isEmpty() && LeerPeriodo(codigo))
      if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MonedaDePeriodo(PeriodoActual().Moneda);
  }
  return r;
}

// Sets the starting values: default period, subaccount level, zero balances shown, "Normal" and
// today's date. Doble stays hidden without AccesoaB, and Seleccion then ignores its value.
void TFBorrador::PrimeraVez() {
  const TParametrosActual& p = ParametrosActual();
  Doble->setVisible(p.AccesoaB);
  Periodo->setValor(p.PeriodoDefecto);
  // Called directly, so that dates, currency and report files match the default period before the
  // user has entered and left the field.
  AsignarPeriodo();
  Nivel->setValor(5);
  Saldos0->setText(kMarca);
  Doble->setValor(1);
  FechaListado->setValor(FechaHoy());
}

void TFBorrador::PeriodoSalidaconCambio() { AsignarPeriodo(); }

// Brings everything that depends on the period into line: the date range, the application's
// currency, the currency choice and the files of the ten reports. With an empty code, or one that
// cannot be read, it returns before changing any of them.
void TFBorrador::AsignarPeriodo() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (codigo.isEmpty() || !LeerPeriodo(codigo)) return;
  const TPeriodosLeidos& p = PeriodoActual();
  FechaInicial->setValor(p.FechaInicial);
  FechaFinal->setValor(p.FechaFinal);
  FinalEjercicio = p.FechaFinal;
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MonedaDePeriodo(p.Moneda);
  const bool pesetas = MonedaDePeriodo(p.Moneda) == MoPesetas;
  // Only a period kept in pesetas offers a choice of currency, with pesetas (1) preselected. A
  // euro period hides the field and sets it to 0.
  Moneda->setVisible(pesetas);
  Moneda->setValor(pesetas ? 1 : 0);
  // The remainder turns the index back into a level for both halves of the list: index 2 and index
  // 7 both give level 3.
  for (int i = 0; i < Informes.size(); ++i) Informes.at(i)->Fichero = FicheroNivelBorrador(i % 5 + 1, p.AnoInicial);
}

// Refuses the mark while Comparativo is not marked. Should clearing the text raise the change
// again, the box is no longer marked and the second call does nothing.
void TFBorrador::AnteriorCompletoChange() {
  if (Marcado(AnteriorCompleto) && !Marcado(Comparativo)) {
    MensajeAviso(QStringLiteral("No se puede seleccionar la opción si no se ha elegido listado comparativo"));
    AnteriorCompleto->setText(QString());
  }
}

// Copies the screen into a plain structure, so that the calculation does not depend on the
// widgets.
TSeleccionBorrador TFBorrador::Seleccion() const {
  TSeleccionBorrador s;
  s.Estado = estado_;
  s.Periodo = Periodo->Valor().toString().trimmed();
  s.Desde = FechaInicial->Valor().toInt();
  s.Hasta = FechaFinal->Valor().toInt();
  // An unset level reads as 0 and becomes 1, and anything above 5 becomes 5; Listado relies on
  // this range when it indexes Informes.
  s.Nivel = qBound(1, Nivel->Valor().toInt(), 5);
  // 0 while hidden (a euro period), whether the screen shows or not.
  s.Moneda = Moneda->isHidden() ? 0 : Moneda->Valor().toInt();
  // Without AccesoaB the field is hidden, so its value is not read and "Normal" (1) is forced.
  s.Doble = ParametrosActual().AccesoaB ? Doble->Valor().toInt() : 1;
  s.Saldos0 = Marcado(Saldos0);
  s.Comparativo = Marcado(Comparativo);
  s.IncluirPyG = Marcado(IncluirPyG);
  s.IncluirCierre = Marcado(IncluirCierre);
  s.AnteriorCompleto = Marcado(AnteriorCompleto);
  s.DigitosPlan = ParametrosActual().DigitosPlan;
  s.DigitosAuxiliar = ParametrosActual().DigitosAuxiliar;
  return s;
}

// Functions 1 to 5 are the listing ones; other numbers are ignored here.
void TFBorrador::Barra1Funcion(int Funcion) {
  if (Funcion < 1 || Funcion > 5) return;
  try {
    Listado(Funcion);
  } catch (const ErrorPrograma& e) {
    // The error may arrive with a process message still on the screen, so that is closed before
    // the notice is shown. Only ErrorPrograma is handled; other exceptions go on to the caller.
    CerrarMensajeProceso();
    MensajeAviso(e.Mensaje());
  }
}

void TFBorrador::Listado(int Funcion) {
  // Kept in a member because the report callbacks read it while Listar runs.
  seleccion_ = Seleccion();
  // It must be a reference: what PrepararComparacionBorrador leaves in it, such as the
  // PeriodoAnterior used in the heading below, has to reach Borrador through the member.
  TSeleccionBorrador& s = seleccion_;
  // Level 3 comparative gives 3 - 1 + 5 = 7, the place the constructor gave that report.
  Informe = Informes.at(s.Nivel - 1 + (s.Comparativo ? 5 : 0));
  if (s.Comparativo) {
    PrepararComparacionBorrador(s);
    Informe->TextoDobleCabecera = QString(100, QLatin1Char(' ')) + QStringLiteral("------------------------ Ejercicio ") +
                                  s.Periodo + QStringLiteral(" ------------------------") +
                                  QString(13, QLatin1Char(' ')) + QStringLiteral("------------------------ Ejercicio ") +
                                  s.PeriodoAnterior + QStringLiteral(" ------------------------");
  }
  {
    // The inner block ends the life of this window before Listar starts.
    const TVentanaProceso ventana(PerdidasGanancias() ? QStringLiteral("Calculando Pérdidas y Ganancias")
                                                      : QStringLiteral("Calculando Balance de Situación"),
                                  false);
    Informe->Inicializar();
    const int fecha = FechaListado->Valor().toInt();
    // With no listing date, eight blanks are passed instead of a date.
    Informe->Fecha = fecha != 0 ? FechaTexto(fecha) : QString(8, QLatin1Char(' '));
    // Three cases: 0 (euro period) prints the euro text with the default currency, 1 prints the
    // peseta text with the default currency, and 2 prints the euro text and asks the report for
    // MiEuros.
    Informe->Linea1 = s.Moneda == 1 ? QStringLiteral("Importes en Pesetas") : QStringLiteral("Importes en Euros");
    Informe->Moneda = s.Moneda == 2 ? MiEuros : MiDefecto;
    QString titulo = PerdidasGanancias()
                         ? (s.Comparativo ? QStringLiteral("Pérdidas y ganancias comparativo del ")
                                          : QStringLiteral("Pérdidas y ganancias del "))
                         : (s.Comparativo ? QStringLiteral("Balance de situación comparativo del ")
                                          : QStringLiteral("Balance de situación del "));
    titulo += FechaTexto(s.Desde) + QStringLiteral(" al ") + FechaTexto(s.Hasta);
    // Both marks are tested, because AnteriorCompletoChange runs when its own box changes and not
    // when Comparativo is unmarked.
    if (s.Comparativo && s.AnteriorCompleto) titulo += QStringLiteral(" (Ejercicio anterior completo)");
    Informe->Titulo = titulo;
    // Replaces the currency text in Linea1, so these two lines must come after it has been set.
    if (s.Doble == 2) Informe->Linea1 = QStringLiteral("Normal + D");
    if (s.Doble == 3) Informe->Linea1 = QStringLiteral("D");
    Informe->Filtrado = CondicionFilasBorrador(estado_, s.Nivel);
  }
  // Function 5 needs the mail data. The subject is the title just built, so this has to follow the
  // block above.
  if (Funcion == 5) {
    Informe->EMail = ParametrosActual().EMail;
    Informe->Asunto = Informe->Titulo;
    Informe->VentanaCorreo = true;
  }
  Informe->Listar(Funcion, QStringLiteral("COD"));
}

// Hands Borrador the selection frozen by Listado, not the current state of the fields.
void TFBorrador::InicioInformeBorrador(bool& SiImprime) {
  SiImprime = true;
  Borrador.Iniciar(seleccion_);
}

// The result of Fila decides whether the row is printed, and the row's amounts stay in FilaActual
// for ListaLineaBorrador. The code is taken from COD at every level, even where the amount columns
// name CTA.
void TFBorrador::ChequeoLineaBorrador(bool& SiImprime) {
  SiImprime = Borrador.Fila(Informe->CampoInforme(QStringLiteral("COD")).toString(), FilaActual);
}

// Replaces the text of the amount cells: tags 3 to 5 for the current year, 6 to 8 for the previous
// one. Other tags, and 6 to 8 outside a comparative run, keep the text the report brought in
// Value.
void TFBorrador::ListaLineaBorrador(QObject* Sender, QString& Value) {
  const TFilaBorrador& f = FilaActual;
  auto texto = [](double v) { return ImporteATexto(true, v); };
  switch (EtiquetaEmisor(Sender)) {
    case 3: Value = texto(f.Debe); break;
    case 4: Value = texto(f.Haber); break;
    case 5: Value = texto(Borrador.Diferencia(f.Debe, f.Haber)); break;
    case 6:
      if (seleccion_.Comparativo) Value = texto(f.DebeAnterior);
      break;
    case 7:
      if (seleccion_.Comparativo) Value = texto(f.HaberAnterior);
      break;
    case 8:
      if (seleccion_.Comparativo) Value = texto(Borrador.Diferencia(f.DebeAnterior, f.HaberAnterior));
      break;
    default: break;
  }
}

// The variation has to be computed before ListaTotalesBorrador writes the second total line, which
// depends on it.
void TFBorrador::ChequeoTotalesBorrador(bool& SiImprime) {
  SiImprime = true;
  Borrador.CalcularVariacion();
}

// Tags from 102 fill the first total line and those from 202 the second. The first line hands over
// its totals as raw text, while the second gives amounts already formatted by ImporteATexto.
void TFBorrador::ListaTotalesBorrador(QObject* Sender, QString& Value) {
  const TBorrador& b = Borrador;
  auto crudo = [](double v) { return TextoValorCrudo(QVariant(v)); };
  auto texto = [](double v) { return ImporteATexto(true, v); };
  const bool comparativo = seleccion_.Comparativo;
  switch (EtiquetaEmisor(Sender)) {
    case 102: Value.clear(); break;
    case 103: Value = crudo(b.TotalDebe); break;
    case 104: Value = crudo(b.TotalHaber); break;
    case 105: Value = crudo(b.DiferenciaTotal(b.TotalDebe, b.TotalHaber)); break;
    case 106:
      if (comparativo) Value = crudo(b.TotalDebeAnterior);
      break;
    case 107:
      if (comparativo) Value = crudo(b.TotalHaberAnterior);
      break;
    case 108:
      if (comparativo) Value = crudo(b.DiferenciaTotal(b.TotalDebeAnterior, b.TotalHaberAnterior));
      break;
    // The second line: the stock variation and the result after it.
    case 202:
      // The caption is blank when there is nothing to report. In a comparative run a variation in
      // either year is enough to print it, and it is indented 20 blanks instead of 70.
      if (!comparativo)
        Value = b.Variacion != 0 ? QString(70, QLatin1Char(' ')) + QStringLiteral("Variación de Existencias")
                                 : QString();
      else
        Value = b.Variacion != 0 || b.VariacionAnterior != 0
                    ? QString(20, QLatin1Char(' ')) + QStringLiteral("Variación de Existencias")
                    : QString();
      break;
    // The sign chooses the column and the amount is printed positive: a variation of -300 shows
    // 300 here, under expenses, and leaves the income cell blank; +300 does the opposite.
    case 203: Value = b.Variacion < 0 ? texto(-b.Variacion) : QString(); break;
    case 204: Value = b.Variacion > 0 ? texto(b.Variacion) : QString(); break;
    case 205:
      // Income less expenses, corrected by the variation: with expenses 800, income 1000 and a
      // variation of 50 the result is 250, and with -50 it is 150. Without a variation the cell
      // stays blank.
      Value = b.Variacion != 0 ? texto(RedondearImporte(b.Variacion + b.TotalHaber - b.TotalDebe)) : QString();
      break;
    // The previous year follows the same sign rule. Outside a comparative run these three cells
    // are blanked, whereas 106 to 108 leave the report's text untouched.
    case 206: Value = comparativo && b.VariacionAnterior < 0 ? texto(-b.VariacionAnterior) : QString(); break;
    case 207: Value = comparativo && b.VariacionAnterior > 0 ? texto(b.VariacionAnterior) : QString(); break;
    case 208:
      Value = comparativo && b.VariacionAnterior != 0
                  ? texto(RedondearImporte(b.VariacionAnterior + b.TotalHaberAnterior - b.TotalDebeAnterior))
                  : QString();
      break;
    default: break;
  }
}
