/*
 * Prints an account statement of expense and income subaccounts with a running balance. Bar
 * functions 1 to 5 lead to ListadoExtracto, which copies the form's fields into a
 * TSeleccionAnalitica, computes the opening balances and starts Informe1. While it lists, the
 * report calls back: the header check loads the opening figures of an account, the line check adds
 * each line, and the two text handlers turn the members into text by the emitter's tag. Those
 * members are how the callbacks share figures, so a check has to run before the texts that read
 * its results. The start date also decides the accounting period and the subaccount file.
 */
#include "ledger/books/P112.h"

#include <QEvent>
#include <QGroupBox>
#include <QPointer>

#include "accounting/LibrosDiario.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/PasoPantalla.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/BotonesLedger.h"
#include "ledger/books/CamposLibros.h"
#include "ledger/books/LibrosLedger.h"
#include "listings/data/CeldasListado.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "ledger/CamposLedger.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Text that is empty or not a number gives 0; ListadoExtracto reads a Subgrupo of 0 as none
// chosen.
int ValorEntero(const QVariant& v) { return v.toInt(); }

TEntrada* Opciones(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo,
                   const QStringList& Items, int Left, int Top) {
  return OpcionesLedger(Pantalla, Padre, Nombre, Titulo, Items, Left, Top, 110);
}

// The frames share their left edge and width and differ in top and height. In the 600 wide window
// this leaves an equal margin on both sides: 600 - 4 - 592 = 4.
QGroupBox* Caja(QWidget* Padre, const char* Nombre, const QString& Titulo, int Top, int Alto) {
  return GrupoLedger(Padre, Nombre, Titulo, 4, Top, 592, Alto);
}

// Only the active expense and income subaccounts are offered.
TEntradaConsulta* CampoSubcuenta(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo,
                                 int Top) {
  // NOACT IS NULL needs its own test: in SQL a null compared with <> gives unknown, not true, so
  // without it the subaccounts with a null mark would drop out of the search.
  return CampoSubcuentaLibro(
      Pantalla, Padre,
      {.Name = QLatin1String(Nombre),
       .Left = 8,
       .Top = Top,
       .SQLGrid = TCadenaFiltro{TCondicion("(GRU=6 OR GRU=7)"_sql), TCondicion("(NOACT<>'*' OR NOACT IS NULL)"_sql)},
       .Titulo = Titulo,
       .TituloEsp = 110,
       .WidthEntrada = 100,
       .WidthSalida = 300});
}

QString ImporteTexto(double Valor) { return ImporteATexto(true, Valor); }

}  // namespace

// Controls are built first, then the bar is set up and the callbacks are tied, and Loaded() closes
// the sequence. The lambdas hold a bare pointer to this form, so they must not be called once it
// is gone. Starting values are not set here but in PrimeraVez.
TF112::TF112(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F112"));
  setWindowTitle(QStringLiteral("Extracto de Cuenta de Explotación"));
  setTag(112);
  resize(600, 380);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});

  QGroupBox* datos = Caja(this, "GrupoDatos", QStringLiteral("Datos del Informe"), 44, 78);
  FechaInicial = CampoFechaLibro(this, datos, "FechaInicial", QStringLiteral("  Fecha inicial"), 8, 20, 110);
  Fechafinal = CampoFechaLibro(this, datos, "Fechafinal", QStringLiteral("   Fecha final"), 300, 20, 110);
  Ordenacion = Opciones(this, datos, "Ordenacion", QStringLiteral("Ordenación"),
                        {QStringLiteral("Por Fecha"), QStringLiteral("Por Serie/Documento")}, 8, 46);
  Doble = Opciones(this, datos, "Doble", QStringLiteral(" "),
                   {QStringLiteral("Normal"), QStringLiteral("Normal + D"), QStringLiteral("D")}, 300, 46);

  QGroupBox* subcuentas = Caja(this, "GrupoSubcuentas", QStringLiteral("Subcuentas"), 126, 78);
  SubcuentaInicial = CampoSubcuenta(this, subcuentas, "SubcuentaInicial", QStringLiteral("Subcuenta Inicial"), 20);
  SubcuentaFinal = CampoSubcuenta(this, subcuentas, "SubcuentaFinal", QStringLiteral("Subcuenta Final"), 46);

  QGroupBox* acotacion = Caja(this, "GrupoAcotacion", QStringLiteral("Acotación de datos"), 208, 156);
  Tabla = new TEntradaConsulta(this, acotacion,
                               {.Name = QStringLiteral("Tabla"), .Left = 8, .Top = 20, .Barra = 1,
                                .FicheroSalida = 26, .CampoEntrada1 = QStringLiteral("COD"),
                                .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD,NOM"),
                                .Mayusculas = true, .LongitudEdit = 5, .Titulo = QStringLiteral("Tabla de Reparto"),
                                .TituloEsp = 130, .WidthEntrada = 60, .WidthSalida = 250});
  Grupo = CampoGrupoLibro(this, acotacion,
                          {.Name = QStringLiteral("Grupo"),
                           .Left = 8,
                           .Top = 46,
                           .CamposGrid = QStringLiteral("COD,NOM"),
                           .Titulo = QStringLiteral("Grupo Explotación"),
                           .TituloEsp = 130,
                           .WidthEntrada = 60,
                           .WidthSalida = 250});
  // Grupo must already exist here, because its pointer is handed over as the companion field. A
  // subgroup is looked up by group and number together, as ListadoExtracto does for its heading.
  Subgrupo = CampoSubgrupoLibro(this, acotacion,
                                {.Name = QStringLiteral("Subgrupo"),
                                 .Left = 8,
                                 .Top = 72,
                                 .Barra = 1,
                                 .EntradaSegundaCampo = Grupo,
                                 .CamposGrid = QStringLiteral("SUB,NOM"),
                                 .Titulo = QStringLiteral("Subgrupo"),
                                 .TituloEsp = 130,
                                 .WidthEntrada = 60,
                                 .WidthSalida = 250});
  Serie = CampoSerieLibro(this, acotacion,
                          {.Left = 8, .Top = 98, .TituloEsp = 130, .WidthEntrada = 60, .WidthSalida = 250});
  Justificante = new TEntrada(this, acotacion,
                              {.Name = QStringLiteral("Justificante"), .Left = 8, .Top = 124, .Barra = 1,
                               .LongitudEdit = 10, .Mayusculas = true,
                               .Titulo = QStringLiteral("      Justificante"), .TituloEsp = 130});

  AplicarBarraListadosLibro(Barra1, FechaInicial);
  for (TEntradaConsulta* c : {SubcuentaInicial, SubcuentaFinal, Tabla, Grupo, Subgrupo, Serie})
    c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  FechaInicial->OnSalidaconCambio = [this](QObject*) { FechaInicialSalidaconCambio(); };
  RangoSubcuentasLibro(SubcuentaInicial, SubcuentaFinal);

  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Fichero = 25;
  Informe1->Nombre = QStringLiteral("Extracto de Cuenta");
  Informe1->Titulo = QStringLiteral("Extracto de Cuenta");
  Informe1->TipoLetra = QStringLiteral("Arial");
  Informe1->TamanoLetra = 8;
  Informe1->NoLineasTotal = true;
  Informe1->DobleTotal1 = true;
  Informe1->Cabecera = DisenoListadoAnalitica();
  Informe1->OnChequeoCabecera1 = [this](int n, bool& si) { InformeChequeoCabecera1(n, si); };
  Informe1->OnChequeoLinea = [this](bool& si) { InformeChequeoLinea(si); };
  Informe1->OnListaLinea = [this](QObject* s, QString& v) { InformeListaLinea(s, v); };
  Informe1->OnListaTotales = [this](QObject* s, QString& v) { InformeListaTotales(s, v); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

TF112::~TF112() = default;

bool TF112::event(QEvent* Evento) {
  // The first activation runs PrimeraVez inside the base's handling.
  const bool yaActivada = Activada();
  // Activada() is read before this call because the first activation is handled inside it. Read
  // afterwards, it could already be true, and FormActivate would run twice: once from PrimeraVez
  // and once below.
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && yaActivada) FormActivate();
  return r;
}

void TF112::FormActivate() {
  // Moneda belongs to the application object, so the setting reaches beyond this screen. With no
  // application object nothing is done.
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
}

void TF112::PrimeraVez() {
  FormActivate();
  const TParametrosActual& p = ParametrosActual();
  FicheroSubcuentas = 415;
  Doble->setVisible(p.AccesoaB);
  Justificante->setVisible(p.Justificante);
  ComienzoPeriodo = p.InicioDefecto;
  FechaInicial->setValor(p.InicioDefecto);
  Fechafinal->setValor(p.FinalDefecto);
  // FechaInicial must have its value by now, since the file is derived from that date. The result
  // replaces the 415 set above.
  AsignarFicheroSubcuentas();
  TPeriodoExtracto periodo;
  periodo.ComienzoPeriodo = ComienzoPeriodo;
  // Only EjercicioInicio is taken back here. ComienzoPeriodo keeps the default start that was
  // passed in, while a later change of the date replaces both.
  LeerPeriodoExtracto(p.InicioDefecto, false, periodo);
  EjercicioInicio = periodo.EjercicioInicio;
  Ordenacion->setValor(1);
  Doble->setValor(1);
  FechaInicial->Foco();
}

// A new start date can fall in another period, so the year, the start of the period and the
// subaccount file are renewed together. If ComienzoPeriodo stayed behind, the opening balances
// would be computed from the start of the earlier period.
void TF112::FechaInicialSalidaconCambio() {
  TPeriodoExtracto periodo;
  LeerPeriodoExtracto(ValorEntero(FechaInicial->Valor()), true, periodo);
  EjercicioInicio = periodo.EjercicioInicio;
  ComienzoPeriodo = periodo.ComienzoPeriodo;
  AsignarFicheroSubcuentas();
}

void TF112::AsignarFicheroSubcuentas() {
  // Dates are whole numbers with the year in front, so the division leaves the year: 20240315 /
  // 10000 = 2024. The bar is then given the same file, which keeps its subaccount fields in step
  // with the listing.
  FicheroSubcuentas = FicherosPlanPeriodo(ValorEntero(FechaInicial->Valor()) / 10000).Subcuentas;
  Barra1->CambiarCamposSubcuenta(FicheroSubcuentas);
}

// Takes one copy of the fields for the run, so that filter, heading lines and balances work from
// the same values. Codes are trimmed because an empty Grupo or Tabla means not chosen, and blanks
// alone must count as empty.
TSeleccionAnalitica TF112::Seleccion() const {
  TSeleccionAnalitica s;
  s.FechaInicial = ValorEntero(FechaInicial->Valor());
  s.FechaFinal = ValorEntero(Fechafinal->Valor());
  s.SubcuentaInicial = SubcuentaInicial->Valor().toString().trimmed();
  s.SubcuentaFinal = SubcuentaFinal->Valor().toString().trimmed();
  // Without AccesoaB the field is hidden and its value is not consulted: the choice stays at 1,
  // Normal.
  s.Doble = ParametrosActual().AccesoaB ? ValorEntero(Doble->Valor()) : 1;
  s.Justificante = Justificante->Text().trimmed();
  s.Serie = Serie->Valor().toString().trimmed();
  s.Grupo = Grupo->Valor().toString().trimmed();
  s.Subgrupo = ValorEntero(Subgrupo->Valor());
  s.Tabla = Tabla->Valor().toString().trimmed();
  return s;
}

// Other function numbers are ignored. An ErrorPrograma raised at any step of the run, from the
// filter to the listing itself, ends here as a warning; other exceptions pass through.
void TF112::Barra1Funcion(int Funcion) {
  try {
    if (Funcion >= 1 && Funcion <= 5) ListadoExtracto(Funcion);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TF112::ListadoExtracto(int Funcion) {
  const TSeleccionAnalitica s = Seleccion();
  Informe1->Inicializar();
  Informe1->PonerMarca(0, 13, QString::number(FicheroSubcuentas));
  Informe1->Titulo = TituloExtractoAnalitica(s.FechaInicial, s.FechaFinal);
  // Function 5 sends the listing by mail. The subject copies the title, so the title has to be set
  // before this block.
  if (Funcion == 5) {
    Informe1->EMail = ParametrosActual().EMail;
    Informe1->Asunto = Informe1->Titulo;
    Informe1->VentanaCorreo = true;
  }
  Informe1->Filtrado = FiltroListadoAnalitica(s);
  Informe1->Linea1 = s.Grupo.isEmpty() ? QString() : QStringLiteral("Grupo: ") + NombreRegistroLibro(443, s.Grupo);
  // A subgroup is named only under its group: with Grupo empty or Subgrupo 0 the line stays blank.
  Informe1->Linea2 = s.Grupo.isEmpty() || s.Subgrupo == 0
                         ? QString()
                         : QStringLiteral("Subgrupo: ") + NombreRegistroLibro(447, s.Grupo, s.Subgrupo);
  Informe1->Linea3 = s.Tabla.isEmpty() ? QString() : QStringLiteral("Tabla: ") + NombreRegistroLibro(26, s.Tabla);
  // The balances of the whole range in one pass; the header reads them.
  Saldos = CalcularSaldoAnteriorAnalitica(s, ComienzoPeriodo);
  // Both orders start with CTA, which keeps the lines of an account together; the sums restart at
  // a header, so scattered lines would break them. Option 2 then goes by series and document, and
  // any other value goes by date first. Saldos must be filled before this call, because the
  // callbacks run during it.
  Informe1->Listar(Funcion, ValorEntero(Ordenacion->Valor()) == 2 ? QStringLiteral("CTA,SER,COD,LIN,EJE")
                                                                  : QStringLiteral("CTA,FEC,SER,COD,LIN,EJE"));
}

// Begins an account: its opening figures come from Saldos and the period sums go back to zero.
// Without the reset, the second account would carry on the totals of the first.
void TF112::InformeChequeoCabecera1(int, bool& SiImprime) {
  SiImprime = true;
  const TSaldoAnterior a = Saldos.Cuenta(Informe1->CampoInforme(QStringLiteral("CTA")).toString().trimmed());
  DebeAnterior = a.Debe;
  HaberAnterior = a.Haber;
  SaldoAnterior = a.Saldo;
  SaldoPeriodo = 0;
  AcumuladoDebe = AcumuladoHaber = 0;
}

void TF112::InformeChequeoLinea(bool& SiImprime) {
  SiImprime = true;
  Documento = Informe1->CampoInforme(QStringLiteral("SER")).toString().trimmed() + QLatin1Char('.') +
              Informe1->CampoInforme(QStringLiteral("COD")).toString().trimmed();
  ImporteDebe = Informe1->CampoInforme(QStringLiteral("IMPDEB")).toDouble();
  ImporteHaber = Informe1->CampoInforme(QStringLiteral("IMPHAB")).toDouble();
  AcumuladoDebe = RedondearImporte(AcumuladoDebe + ImporteDebe);
  AcumuladoHaber = RedondearImporte(AcumuladoHaber + ImporteHaber);
  // From the first line on, this member holds the running balance and no longer the opening one.
  // Rounding after each step keeps the small errors of double from building up over a long
  // account.
  SaldoAnterior = RedondearImporte(RedondearImporte(SaldoAnterior + ImporteDebe) - ImporteHaber);
  SaldoPeriodo = RedondearImporte(RedondearImporte(SaldoPeriodo + ImporteDebe) - ImporteHaber);
}

// Tags not listed here leave Value as the report passed it in.
void TF112::InformeListaLinea(QObject* Sender, QString& Value) {
  switch (EtiquetaEmisor(Sender)) {
    case 2:
      Value = QStringLiteral("Saldo a ") + FechaATexto(ValorEntero(FechaInicial->Valor())) + QStringLiteral(" .....");
      break;
    case 3: Value = ImporteTexto(DebeAnterior); break;
    case 4: Value = ImporteTexto(HaberAnterior); break;
    case 5: Value = ImporteTexto(SaldoAnterior); break;
    case 8: Value = Documento; break;
    // Same member as tag 5, read at another moment: before the first line it is the opening
    // balance, after a line's check the balance including that line.
    case 13: Value = ImporteTexto(SaldoAnterior); break;
    default: break;
  }
}

// Tags 1110 to 1113 give the period alone, and 2110 to 2113 add what was brought forward.
void TF112::InformeListaTotales(QObject* Sender, QString& Value) {
  switch (EtiquetaEmisor(Sender)) {
    case 1110: Value = QStringLiteral("Totales Periodo ....."); break;
    case 1111: Value = TextoValorCrudo(QVariant(AcumuladoDebe)); break;
    case 1112: Value = TextoValorCrudo(QVariant(AcumuladoHaber)); break;
    case 1113: Value = TextoValorCrudo(QVariant(SaldoPeriodo)); break;
    case 2110: Value = QStringLiteral("Totales Ejercicio...."); break;
    // Opening sums of 500.00 debit and 400.00 credit with period sums of 30.00 and 50.00 give
    // 530.00 and 450.00. Their difference, 80.00, is the final running balance that tag 2113
    // prints without computing it again.
    case 2111: Value = ImporteTexto(RedondearImporte(DebeAnterior + AcumuladoDebe)); break;
    case 2112: Value = ImporteTexto(RedondearImporte(HaberAnterior + AcumuladoHaber)); break;
    case 2113: Value = ImporteTexto(SaldoAnterior); break;
    default: break;
  }
}
