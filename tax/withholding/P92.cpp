/*
 * Lists the invoices that carry withholding, between two dates and with optional filters by
 * sub-account and withholding type. Choosing an accounting period fills the dates, the currency
 * and the sub-account file, and the dates in turn propose the title. A bar function from 1 to 5
 * takes the selection, refills a temporary file with the matching rows and prints it through
 * Informe1. While printing, the report's events share two members: SerieDocumento, the joined
 * document text of the row, and TotalSubcuentas, the running count of groups.
 */
#include "tax/withholding/P92.h"

#include "accounting/LibrosDiario.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/OrdenTabulacion.h"
#include "data/ConsultasTemporales.h"
#include "listings/data/Informe.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "tax/PantallasModelos.h"
#include "tax/data/withholding/FacturasRetencion.h"

namespace {

// The temporary file is opened, emptied, filled and read by the report under this one number.
constexpr int kRetenciones = 70;

// The order of Items carries meaning, because the value is the option's position counted from 1:
// in TipoFacturas, 1 is Expedidas and 2 is Recibidas, and the listing relies on that. A new option
// belongs at the end.
TEntrada* Opciones(TFormulario* f, const char* Nombre, const QString& Titulo, const QStringList& Items, int Left,
                   int Top) {
  return new TEntrada(f, f,
                      {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Barra = 1,
                       .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = Titulo, .TituloEsp = 120,
                       .ComboWidth = 160, .Items = Items});
}

// A ticked box holds an asterisk as its value, not a boolean.
bool Marcado(const TEntrada* e) { return e->Valor().toString().trimmed() == QLatin1String("*"); }

}  // namespace

TF92::TF92(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F92"));
  setWindowTitle(QStringLiteral("Listado de Retenciones"));
  setTag(92);
  resize(740, 330);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Ejercicio = new TEntradaConsulta(this, this,
                                   {.Name = QStringLiteral("Ejercicio"), .Left = 8, .Top = 44, .Barra = 1,
                                    .FicheroSalida = 20, .CampoEntrada1 = QStringLiteral("COD"),
                                    .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD,NOM"),
                                    .Mayusculas = true, .LongitudEdit = 5,
                                    .Titulo = QStringLiteral("Periodo contable"), .TituloEsp = 120});
  FechaInicial = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaInicial"), .Left = 8, .Top = 72, .Barra = 1,
                               .Tipo = Fecha, .Titulo = QStringLiteral("Fecha inicial"), .TituloEsp = 120});
  Fechafinal = new TEntrada(this, this,
                            {.Name = QStringLiteral("Fechafinal"), .Left = 370, .Top = 72, .Barra = 1,
                             .Tipo = Fecha, .Titulo = QStringLiteral("Fecha final"), .TituloEsp = 100});
  TipoFacturas = Opciones(this, "TipoFacturas", QStringLiteral("Facturas"),
                          {QStringLiteral("Expedidas"), QStringLiteral("Recibidas")}, 8, 100);
  Ordenacion = Opciones(this, "Ordenacion", QStringLiteral("Ordenación"),
                        {QStringLiteral("Serie.Documento"), QStringLiteral("Fecha")}, 370, 100);
  SeleccionSubcuenta = new TEntradaConsulta(this, this,
                                            {.Name = QStringLiteral("SeleccionSubcuenta"), .Left = 8, .Top = 128,
                                             .Barra = 1, .FicheroSalida = 5, .CampoEntrada1 = QStringLiteral("COD"),
                                             .CampoSalida1 = QStringLiteral("NOM"),
                                             .CamposGrid = QStringLiteral("COD(92),NOM,NIF"), .CampoSubcuenta = true,
                                             .Caracteres = QStringLiteral("0123456789"), .LongitudEdit = 12,
                                             .Titulo = QStringLiteral("Subcuenta"), .TituloEsp = 120,
                                             .WidthEntrada = 100, .WidthSalida = 300});
  TipoRetencion = new TEntrada(this, this,
                               {.Name = QStringLiteral("TipoRetencion"), .Left = 8, .Top = 156, .Barra = 1,
                                .TipoEntrada = TeOpciones, .Tipo = Entero, .TabladeOpciones = 8,
                                .Titulo = QStringLiteral("Tipo de retención"), .TituloEsp = 120, .ComboWidth = 240});
  Agrupar = new TEntrada(this, this,
                         {.Name = QStringLiteral("Agrupar"), .Left = 8, .Top = 184, .Barra = 1,
                          .TipoEntrada = TeCheck, .Titulo = QStringLiteral("Agrupar por subcuenta"),
                          .TituloEsp = 160});
  TituloListado = new TEntrada(this, this,
                               {.Name = QStringLiteral("TituloListado"), .Left = 8, .Top = 240, .Barra = 1,
                                .LongitudEdit = 100, .Titulo = QStringLiteral("Título"), .TituloEsp = 120,
                                .EdicionWidth = 420});
  FechaListado = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaListado"), .Left = 8, .Top = 268, .Barra = 1,
                               .Tipo = Fecha, .Titulo = QStringLiteral("Fecha listado"), .TituloEsp = 120});
  Doble = Opciones(this, "Doble", QStringLiteral(" "),
                   {QStringLiteral("Normal"), QStringLiteral("Normal + D"), QStringLiteral("D")}, 370, 184);

  // Comes after the fields because CampoFoco needs Ejercicio to exist.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = BotonesListadosModelo(), .CampoFoco = Ejercicio,
                   .Construir = true});
  for (TEntradaConsulta* c : {Ejercicio, SeleccionSubcuenta}) c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Ejercicio->OnSalidaconCambio = [this](QObject*) { EjercicioSalidaconCambio(); };
  // Both dates feed the proposed title, so changing either one rebuilds it and replaces a title
  // typed by hand.
  FechaInicial->OnSalidaconCambio = [this](QObject*) { PonerTitulo(); };
  Fechafinal->OnSalidaconCambio = [this](QObject*) { PonerTitulo(); };
  SeleccionSubcuenta->OnAntesdeLeer = [this](QObject*) { SeleccionSubcuentaAntesdeLeer(); };

  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Fichero = kRetenciones;
  Informe1->Nombre = QStringLiteral("Retenciones");
  Informe1->Titulo = QStringLiteral("Retenciones");
  Informe1->TipoLetra = QStringLiteral("Arial");
  Informe1->TamanoLetra = 8;
  Informe1->Cabecera = {QStringLiteral("{1}1{3}1{4}TIP{5}Tipo{7}1{8}8{9}6"),
                        QStringLiteral("{1}1{4}SER{5}Documento{7}40{9}1{16}*{23}*"),
                        QStringLiteral("{1}1{4}FEC{5}Fecha{7}170{9}4"),
                        QStringLiteral("{1}1{4}CTA{5}Subcuenta{7}270{9}1{13}5{14}NOM"),
                        QStringLiteral("{1}1{4}BAS{5}Base{7}650{9}14{16}*{23}*{25}*"),
                        QStringLiteral("{1}1{4}POR{5}%{7}760{9}15"),
                        QStringLiteral("{1}1{4}IMP{5}Importe{7}820{9}14{16}*{23}*{25}*"),
                        QStringLiteral("{1}1{4}TOT{5}Total factura{7}930{9}14"),
                        QStringLiteral("{1}1{4}COD{5}Documento{7}2000{9}2")};
  // A first-level heading restarts the count and each second-level heading adds one, so three
  // sub-account headings under the same first-level heading give 3. ListarRetenciones sets the
  // second level to CTA when grouping is ticked.
  Informe1->OnChequeoCabecera1 = [this](int, bool&) { TotalSubcuentas = 0; };
  Informe1->OnChequeoCabecera2 = [this](int, bool&) { ++TotalSubcuentas; };
  Informe1->OnChequeoLinea = [this](bool&) {
    // Joined once per row and kept for OnListaLinea: series A with number 15 gives A.15, and a
    // blank series gives .15.
    SerieDocumento = Informe1->CampoInforme(QStringLiteral("SER")).toString().trimmed() + QLatin1Char('.') +
                     Informe1->CampoInforme(QStringLiteral("COD")).toString();
  };
  Informe1->OnListaLinea = [this](QObject* Sender, QString& Valor) {
    if (EtiquetaEmisor(Sender) == 2) Valor = SerieDocumento;
  };
  Informe1->OnListaTotales = [this](QObject* Sender, QString& Valor) {
    // Without grouping there is no sub-account count to show, so the total keeps its own value.
    if (EtiquetaEmisor(Sender) == 1102 && Marcado(Agrupar))
      Valor = QStringLiteral("Total subcuentas: ") + QString::number(TotalSubcuentas);
  };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  if (TAplicacion* a = ObtenerAplicacion()) {
    // A failure to open the file is reported and construction goes on, so the screen still
    // appears.
    try {
      a->AbrirFicheroTemporal(kRetenciones);
    } catch (const ErrorPrograma& e) {
      MensajeAviso(e.Mensaje());
    }
  }
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

TF92::~TF92() = default;

void TF92::PrimeraVez() {
  const TParametrosActual& p = ParametrosActual();
  // The entry set is offered only with access to the second set of books.
  Doble->setVisible(p.AccesoaB);
  // The period goes in first because EjercicioSalidaconCambio reads it back to derive the dates,
  // the currency and the title.
  Ejercicio->setValor(p.PeriodoDefecto);
  EjercicioSalidaconCambio();
  // Set even when the field is hidden: Seleccion reads it regardless, so a user without access
  // lists with 1.
  Doble->setValor(1);
  TipoFacturas->setValor(2);
  Ordenacion->setValor(1);
  FechaListado->setValor(FechaHoy());
  PrimerPaso = true;
}

// An empty or unreadable period leaves the dates, the currency and the sub-account file as they
// were; the title is rebuilt in either case.
void TF92::EjercicioSalidaconCambio() {
  const QString codigo = Ejercicio->Valor().toString().trimmed();
  if (!codigo.isEmpty() && LeerPeriodo(codigo)) {
    const TPeriodosLeidos& p = PeriodoActual();
    FechaInicial->setValor(p.FechaInicial);
    Fechafinal->setValor(p.FechaFinal);
    // Currency code 1 means pesetas and any other value euros. The setting is application-wide,
    // and TF263 puts it back to euros when its window is activated.
    if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = p.Moneda == 1 ? MoPesetas : MoEuros;
    // The sub-account file depends on the period's first year. It is kept in a member because the
    // bar's look-up and, later, the report's account column must use the same one.
    FicheroSubcuentas = FicherosPlanPeriodo(p.AnoInicial).Subcuentas;
    Barra1->CambiarCamposSubcuenta(FicheroSubcuentas);
  }
  PonerTitulo();
}

void TF92::PonerTitulo() {
  TituloListado->setText(TituloRetenciones(FechaInicial->Valor().toInt(), Fechafinal->Valor().toInt()));
}

// Completes a shortened account to the plan's number of digits before the look-up reads it. Empty
// text, or a plan with no digits set, is left alone, and an ErrorPrograma is swallowed so that the
// text stays as typed.
void TF92::SeleccionSubcuentaAntesdeLeer() {
  const QString texto = SeleccionSubcuenta->Text().trimmed();
  const int digitos = ParametrosActual().DigitosPlan;
  if (texto.isEmpty() || digitos <= 0) return;
  try {
    const QString cuenta = ExpandirCuenta(texto, digitos);
    if (!cuenta.isEmpty() && cuenta != texto) SeleccionSubcuenta->setText(cuenta);
  } catch (const ErrorPrograma&) {
  }
}

// Takes all the filters at once, so the rows read and the headings printed for a listing come from
// the same values.
TSeleccionRetenciones TF92::Seleccion() const {
  TSeleccionRetenciones s;
  s.FechaInicial = FechaInicial->Valor().toInt();
  s.FechaFinal = Fechafinal->Valor().toInt();
  // Any value but 1 counts as received invoices, so an option left at 0 lists the same as 2.
  s.TipoFacturas = TipoFacturas->Valor().toInt() == 1 ? 1 : 2;
  s.Subcuenta = SeleccionSubcuenta->Valor().toString().trimmed();
  s.TipoRetencion = TipoRetencion->Valor().toInt();
  s.Doble = Doble->Valor().toInt();
  return s;
}

// The function number is passed on unchanged as the report's output type; other functions are
// ignored here.
void TF92::Barra1Funcion(int Funcion) {
  if (Funcion >= 1 && Funcion <= 5) ListarRetenciones(Funcion);
}

bool TF92::ListarRetenciones(int Tipo) {
  const TSeleccionRetenciones s = Seleccion();
  // A date of 0 is an empty one, and the listing needs both ends of the range.
  if (s.FechaInicial == 0 || s.FechaFinal == 0) {
    MensajeAviso(QStringLiteral("Debe indicar las fechas de inicio y final para generar el listado"));
    return false;
  }
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return false;
  const bool agrupar = Marcado(Agrupar);
  try {
    {
      // The inner block ends this window's life before the report starts, so the reading notice is
      // gone when the listing appears.
      const TVentanaProceso ventana(QStringLiteral("Leyendo facturas con retención"), false);
      // Emptied before it is filled, or the rows of the previous listing would be printed along
      // with the new ones.
      a->InicializarFicheroTemporal(kRetenciones);
      // Every row in one transaction, its values typed and bound.
      EscribirFilasTemporales(*a, kRetenciones, FilasFacturasRetencion(s));
    }
    Informe1->Inicializar();
    Informe1->Fecha = FechaListadoRetenciones(FechaListado->Valor().toInt());
    Informe1->Titulo = TituloListado->Text().trimmed();
    Informe1->Linea1 = s.TipoFacturas == 1 ? QStringLiteral("Facturas Expedidas") : QStringLiteral("Facturas Recibidas");
    // Index 3 is the CTA column, whose heading was built with {13}5; the 5 gives way to the
    // sub-account file of the chosen period, so that account names come from the matching plan.
    Informe1->PonerMarca(3, 13, QString::number(FicheroSubcuentas));
    if (Tipo == 5 || Tipo == 24) Informe1->EMail = ParametrosActual().EMail;
    if (agrupar) Informe1->AsignarCabecera(2, QStringLiteral("1"), QStringLiteral("CTA"));
    // Clears the count left by an earlier listing, since the member outlives each run.
    TotalSubcuentas = 0;
    // The order depends on agrupar as well, because a heading per sub-account needs the rows of
    // each one to come together.
    return Informe1->Listar(Tipo, OrdenRetenciones(Ordenacion->Valor().toInt(), agrupar));
  } catch (const ErrorPrograma& e) {
    // Errors from reading the invoices, filling the temporary file or printing all end here as a
    // message, and the result is false.
    MensajeAviso(e.Mensaje());
    return false;
  }
}
