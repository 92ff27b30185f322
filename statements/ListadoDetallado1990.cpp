/*
 * Lays out a listing form for its member and turns what is typed into a printed report. The
 * constructor builds the fields and the hidden report, PrimeraVez gives the first values and
 * PeriodoSalidaconCambio moves the dates when the period changes. A function of the bar reaches
 * Barra1Funcion, which takes a snapshot with Seleccion, writes the computed rows to the member's
 * working file and has Informe1 list that file. The period behind PeriodoActual is shared state,
 * so a chosen period is loaded again before the calculation.
 */
#include "statements/ListadoDetallado1990.h"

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
#include "controls/OrdenTabulacion.h"
#include "data/Consultas.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "statements/Cabecera1990.h"
#include "statements/data/ListadoDetallado1990.h"

namespace {

// The options box ends at 122 + 46 = 168 and the analytic box runs from 176 to 256, so a height of
// 173 stops between them and 289 takes in both. Moving either box means changing these heights
// too.
constexpr int kAltoAnalitica = 289;
constexpr int kAltoSinAnalitica = 173;

QStringList Botones() {
  return BotonesFunciones({QStringLiteral("Pantalla*Listado por pantalla"), QStringLiteral("Listado*Listado por impresora")});
}

// The NOM of the row of a file found by its key, or empty.
QString Nombre(int Fichero, const TCadenaFiltro& Clave) {
  // A query that could not be had and one without rows both end in an empty name; the caller then
  // prints its label alone, as in "Grupo: ".
  const TConsultaAbierta c(AbrirConsulta(Fichero, QString(), QStringLiteral("NOM"), 0, Clave));
  if (!c || c->Eof()) return QString();
  return c->FieldByName(QStringLiteral("NOM"))->AsString().trimmed();
}

}  // namespace

// The member is held by reference, not copied, so it must outlive the form. Periodo and Barra1
// come from the base class and must exist before this body runs, since it sets their handlers.
TFListadoDetallado1990::TFListadoDetallado1990(const TMiembroListado1990& Miembro, QWidget* Propietario)
    : TFormularioEstado1990(Propietario, QStringLiteral("F%1").arg(Miembro.Pantalla), Miembro.Caption,
                            Miembro.Pantalla, 560, ParametrosActual().Analitica ? kAltoAnalitica : kAltoSinAnalitica,
                            120),
      miembro_(Miembro) {
  FechaInicial = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaInicial"), .Left = 8, .Top = 70, .Barra = 1,
                               .Tipo = Fecha, .Titulo = QStringLiteral("Fecha inicial"), .TituloEsp = 120});
  FechaFinal = new TEntrada(this, this,
                            {.Name = QStringLiteral("FechaFinal"), .Left = 300, .Top = 70, .Barra = 1, .Tipo = Fecha,
                             .Titulo = QStringLiteral("Fecha final"), .TituloEsp = 100});
  Nivel = new TEntrada(this, this,
                       {.Name = QStringLiteral("Nivel"), .Left = 8, .Top = 96, .Barra = 1, .TipoEntrada = TeOpciones,
                        .Tipo = Entero, .Titulo = QStringLiteral("Nivel del Listado"), .TituloEsp = 120,
                        .Items = {QStringLiteral("Sin Detallar"), QStringLiteral("Grupo"), QStringLiteral("Subgrupo"),
                                  QStringLiteral("Cuenta"), QStringLiteral("Cuenta Auxiliar"),
                                  QStringLiteral("Subcuenta")}});
  FechaListado = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaListado"), .Left = 300, .Top = 96, .Barra = 1,
                               .Tipo = Fecha, .Titulo = QStringLiteral("Fecha listado"), .TituloEsp = 100});
  GrupoOpciones = new QGroupBox(QStringLiteral("Opciones del listado"), this);
  GrupoOpciones->setObjectName(QStringLiteral("GrupoOpciones"));
  GrupoOpciones->setGeometry(4, 122, 552, 46);
  SinImportes = new TEntrada(this, GrupoOpciones,
                             {.Name = QStringLiteral("SinImportes"), .Left = 8, .Top = 18, .Barra = 1,
                              .TipoEntrada = TeCheck, .Titulo = QStringLiteral("Visualizar partidas sin importes"),
                              .TituloEsp = 220});
  Doble = new TEntrada(this, GrupoOpciones,
                       {.Name = QStringLiteral("Doble"), .Left = 300, .Top = 18, .Barra = 1, .TipoEntrada = TeOpciones,
                        .Tipo = Entero, .Titulo = QStringLiteral(" "), .TituloEsp = 10,
                        .Items = {QStringLiteral("Normal"), QStringLiteral("Normal + D"), QStringLiteral("D")}});
  GrupoAnalitico = new QGroupBox(QStringLiteral("Acotación de datos analítica"), this);
  GrupoAnalitico->setObjectName(QStringLiteral("GrupoAnalitico"));
  GrupoAnalitico->setGeometry(4, 176, 552, 80);
  // Without analytic accounting the form's height leaves the box out.
  GrupoAnalitico->setVisible(ParametrosActual().Analitica);
  // Built before SubgrupoAnalitica, which receives this pointer to complete its key of GRU and
  // SUB; in the other order it would receive a null one.
  GrupoAnalitica = new TEntradaConsulta(this, GrupoAnalitico,
                                        {.Name = QStringLiteral("GrupoAnalitica"), .Left = 8, .Top = 20, .Barra = 1,
                                         .FicheroSalida = 13, .CampoEntrada1 = QStringLiteral("COD"),
                                         .CampoSalida1 = QStringLiteral("NOM"),
                                         .CamposGrid = QStringLiteral("COD,NOM"), .Mayusculas = true,
                                         .LongitudEdit = 2, .Titulo = QStringLiteral("Grupo Explotación"),
                                         .TituloEsp = 120});
  SubgrupoAnalitica = new TEntradaConsulta(this, GrupoAnalitico,
                                           {.Name = QStringLiteral("SubgrupoAnalitica"),
                                            .Left = 8,
                                            .Top = 48,
                                            .Barra = 1,
                                            .FicheroSalida = 17,
                                            .CampoEntrada1 = QStringLiteral("GRU"),
                                            .CampoEntrada2 = QStringLiteral("SUB"),
                                            .EntradaSegundaCampo = GrupoAnalitica,
                                            .CampoSalida1 = QStringLiteral("NOM"),
                                            .CamposGrid = QStringLiteral("SUB,NOM"),
                                            .Tipo = ecEntero,
                                            .LongitudEdit = 4,
                                            .Titulo = QStringLiteral("Subgrupo"),
                                            .TituloEsp = 120});
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = Botones(), .CampoFoco = Periodo, .Construir = true});
  for (TEntradaConsulta* c : {Periodo, GrupoAnalitica, SubgrupoAnalitica}) c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };

  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  // The same file number that Barra1Funcion passes to GrabarListado1990: the report lists the rows
  // written there, so the two must stay equal.
  Informe1->Fichero = Miembro.Fichero;
  Informe1->TipoLetra = QStringLiteral("Arial");
  Informe1->TamanoLetra = 7;
  Informe1->Horizontal = false;
  Informe1->NoLineasTotal = true;
  Informe1->DobleTotal = true;
  Informe1->Moneda = MiDefecto;
  Informe1->Titulo = QStringLiteral("Pérdidas y Ganancias");
  Informe1->Nombre = QStringLiteral("Pérdidas y Ganancias");
  // Barra1Funcion addresses the lines of this design by position, 0 and 2 for the two column
  // titles, so a change in their order has to be followed there.
  Informe1->Cabecera = CabeceraListado1990();
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  if (TAplicacion* a = ObtenerAplicacion()) {
    // A working file that fails to open is reported here and construction goes on, so the form
    // still appears with its handlers set.
    try {
      a->AbrirFicheroTemporal(Miembro.Fichero);
    } catch (const ErrorPrograma& e) {
      MensajeAviso(e.Mensaje());
    }
  }
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

TFListadoDetallado1990::~TFListadoDetallado1990() = default;

// Starts from the company's default period and dates. InicioPeriodo is set along with FechaInicial
// because Seleccion passes both to the calculation.
void TFListadoDetallado1990::PrimeraVez() {
  const TParametrosActual& p = ParametrosActual();
  Doble->setVisible(p.AccesoaB);
  Periodo->setValor(p.PeriodoDefecto);
  LeerPeriodoMoneda(p.PeriodoDefecto);
  FechaInicial->setValor(p.InicioDefecto);
  FechaFinal->setValor(p.FinalDefecto);
  InicioPeriodo = p.InicioDefecto;
  FechaListado->setValor(FechaHoy());
  // Options count from 1, as the use of Doble in Barra1Funcion shows (2 is its second item), so 4
  // here is "Cuenta" and the 1 below is "Normal".
  Nivel->setValor(4);
  Doble->setValor(1);
  SinImportes->setText(QStringLiteral("*"));
  PrimerPaso = true;
}

// An empty code, or one that LeerPeriodo rejects, leaves the dates and InicioPeriodo as they were.
// The order matters: PeriodoActual is read after LeerPeriodo has loaded the new period.
void TFListadoDetallado1990::PeriodoSalidaconCambio() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (codigo.isEmpty() || !LeerPeriodo(codigo)) return;
  const TPeriodosLeidos& p = PeriodoActual();
  FechaInicial->setValor(p.FechaInicial);
  FechaFinal->setValor(p.FechaFinal);
  InicioPeriodo = p.FechaInicial;
  SeguirMonedaPeriodo(p.Moneda);
}

// Copies the fields into plain values, so that the calculation and the headings of one run work
// from the same choices. InicioPeriodo does not follow a typed date: a period that starts on 1
// January, listed from 1 March, still passes 1 January beside the typed start.
TSeleccionListado1990 TFListadoDetallado1990::Seleccion() const {
  TSeleccionListado1990 s;
  s.Periodo = Periodo->Valor().toString().trimmed();
  s.FechaInicial = FechaInicial->Valor().toInt();
  s.FechaFinal = FechaFinal->Valor().toInt();
  s.InicioPeriodo = InicioPeriodo;
  s.Doble = Doble->Valor().toInt();
  s.Nivel = Nivel->Valor().toInt();
  s.SinImportes = SinImportes->Text().trimmed() == QLatin1String("*");
  // An empty group means no analytic restriction, and a subgroup of 0 means the whole group;
  // Barra1Funcion tests for these same values when it writes the headings.
  s.Grupo = GrupoAnalitica->Valor().toString().trimmed();
  s.Subgrupo = SubgrupoAnalitica->Valor().toInt();
  s.DigitosPlan = ParametrosActual().DigitosPlan;
  s.DigitosAuxiliar = ParametrosActual().DigitosAuxiliar;
  return s;
}

// The inner block computes and prepares, and the report is listed after it. An ErrorPrograma from
// either part ends the run with its message, and a failure in the calculation means nothing is
// listed.
void TFListadoDetallado1990::Barra1Funcion(int Funcion) {
  if (Funcion < 1 || Funcion > 5) return;
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  const TSeleccionListado1990 s = Seleccion();
  try {
    {
      // Lives until the end of the inner block, so the progress window is gone before Listar opens
      // its own output. The callback below changes its text while the rows are computed.
      const TVentanaProceso ventana(miembro_.TextoProgreso, false);
      if (!s.Periodo.isEmpty()) LeerPeriodo(s.Periodo);
      const TRedondeoEstado redondeo;
      GrabarListado1990(*a, miembro_.Fichero,
                        CalcularListado1990(miembro_, s, redondeo,
                                            [](const QString& Texto) { ActualizarMensajeProceso(Texto); }));
      Informe1->Inicializar();
      Informe1->Titulo = miembro_.Titulo + s.Periodo;
      // An empty title in the member leaves the design's own heading for that column.
      if (!miembro_.TituloColumna1.isEmpty()) Informe1->PonerMarca(0, 5, miembro_.TituloColumna1);
      if (!miembro_.TituloColumna2.isEmpty()) Informe1->PonerMarca(2, 5, miembro_.TituloColumna2);
      const int fecha = FechaListado->Valor().toInt();
      // A listing date of 0 prints as eight blanks instead of a converted zero.
      Informe1->Fecha = fecha == 0 ? QString(8, QLatin1Char(' ')) : FechaATexto(fecha);
      Informe1->Linea1 = QStringLiteral("Del ") + FechaATexto(s.FechaInicial) + QStringLiteral(" al ") +
                         FechaATexto(s.FechaFinal);
      Informe1->Linea2 = s.Doble == 2 ? QStringLiteral("Normal + D") : s.Doble == 3 ? QStringLiteral("D") : QString();
      // The report object is kept between runs, so both lines are emptied first; otherwise a
      // listing without a group could show the group of the run before.
      Informe1->Linea3.clear();
      Informe1->Linea4.clear();
      if (!s.Grupo.isEmpty()) {
        Informe1->Linea3 = QStringLiteral("Grupo: ") + Nombre(443, {Igual(QStringLiteral("COD"), s.Grupo)});
        // Nested under the group because a subgroup is found by GRU and SUB together; its number
        // alone does not identify it.
        if (s.Subgrupo != 0)
          Informe1->Linea4 =
              QStringLiteral("Subgrupo: ") +
              Nombre(447, {Igual(QStringLiteral("GRU"), s.Grupo), Igual(QStringLiteral("SUB"), s.Subgrupo)});
      }
    }
    Informe1->Listar(Funcion, QStringLiteral("LIN"));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}
