/*
 * Lists the corporate-tax companies with the state of their yearly return, working on a second
 * database that Enlazar opens. A bar function goes through Barra1Funcion to ListarResumen, which
 * makes sure of the link, reads the year's returns into Declaraciones and starts Informe1. The
 * report then calls back for its lines: Informe1ChequeoLinea looks up the company, keeps its
 * figures in members and decides whether it is printed, and Informe1ListaLinea turns those members
 * into column text. The members hold one company at a time, so the check has to come before the
 * columns.
 */
#include "corptax/P214.h"

#include "accounting/EmpresaAdjunta.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "listings/data/Informe.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// The corporate-tax program's companies and stored boxes.
const QList<int> kFicheros{1, 30};
constexpr int kEmpresas = 14001;

// No record button; the five outputs of the listing.
QStringList BotonesF214() {
  return BotonesFunciones(FuncionesListado());
}

}  // namespace

TF214::TF214(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F214"));
  setWindowTitle(QStringLiteral("Resumen de declaraciones"));
  setTag(214);
  resize(440, 150);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Ejercicio = new TEntrada(this, this,
                           {.Name = QStringLiteral("Ejercicio"), .Left = 10, .Top = 52, .Tipo = Entero,
                            .LongitudEdit = 4, .Titulo = QStringLiteral("Año"), .TituloEsp = 90, .EdicionWidth = 50,
                            .NoGrabar = true});
  Resultado = new TEntrada(
      this, this,
      {.Name = QStringLiteral("Resultado"), .Left = 10, .Top = 82, .TipoEntrada = TeOpciones, .Tipo = Entero,
       .Titulo = QStringLiteral("Resultado"), .TituloEsp = 90, .ComboWidth = 260,
       .Items = {QStringLiteral("Todas las declaraciones"), QStringLiteral("Cuota del ejercicio a ingresar"),
                 QStringLiteral("Cuota del ejercicio a devolver"), QStringLiteral("Líquido a ingresar"),
                 QStringLiteral("Líquido a devolver"), QStringLiteral("Declaraciones cuota cero"),
                 QStringLiteral("Declaraciones no grabadas")},
       .NoGrabar = true});
  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  Barra1->Aplicar(
      {.Name = QStringLiteral("Barra1"), .Botones = BotonesF214(), .CampoFoco = Ejercicio, .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };

  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Fichero = kEmpresas;
  Informe1->Nombre = QStringLiteral("Resumen de declaraciones");
  Informe1->Titulo = QStringLiteral("Resumen de declaraciones");
  Informe1->TipoLetra = QStringLiteral("Arial");
  Informe1->TamanoLetra = 8;
  Informe1->Horizontal = false;
  // The first two columns, COD and NOM, print as read. The text of columns 3 to 5 is replaced in
  // Informe1ListaLinea with the saved state, the quota and the net amount.
  Informe1->Cabecera = {QStringLiteral("{1}1{4}COD{5}Código{7}1{9}2"), QStringLiteral("{1}1{4}NOM{5}Empresa{7}70{9}1"),
                        QStringLiteral("{1}1{4}VIA{5}Grabada{7}500{9}1"),
                        QStringLiteral("{1}1{4}CAP{5}Cuota{7}600{9}14"),
                        QStringLiteral("{1}1{4}VALNOM{5}Líquido{7}750{9}14")};
  Informe1->OnChequeoLinea = [this](bool& SiImprime) { Informe1ChequeoLinea(SiImprime); };
  Informe1->OnListaLinea = [this](QObject* Sender, QString& Valor) { Informe1ListaLinea(Sender, Valor); };
  OnShow = MostrarVentana;
  // Closing frees the screen and releases the corporate-tax database.
  OnClose = [this](QObject* Sender, TCloseAction& Action) {
    ConfirmarCierreVentana(Sender, Action);
    if (Action == caFree) Sociedades.reset();
  };
  PrimerPaso = false;
  // The result is ignored on purpose: without a link the screen still opens, and ListarResumen
  // tries again.
  Enlazar();
  Loaded();
}

TF214::~TF214() = default;

bool TF214::Enlazada() const { return Sociedades && Sociedades->Abierta(); }

// Drops the old link before opening another, so a failed attempt leaves none rather than the
// previous one. An exception or a database that did not open both end with Sociedades null and a
// false result; telling the user is left to the caller.
bool TF214::Enlazar() {
  TAplicacion* a = ObtenerAplicacion();
  const TParametrosActual& p = ParametrosActual();
  Sociedades.reset();
  if (!a) return false;
  try {
    Sociedades = std::make_unique<TEmpresaAdjunta>(*a, p.TipoBdSOC, QStringLiteral("DEVADA"), p.DiscoDEVADA,
                                                   p.BDDEVADA, kFicheros);
  } catch (const std::exception&) {
    Sociedades.reset();
  }
  if (!Enlazada()) Sociedades.reset();
  return Enlazada();
}

void TF214::PrimeraVez() { FormActivate(); }

void TF214::FormActivate() {
  // Lets the defaults be set only once, so that a later call does not overwrite the year and
  // filter the user has chosen.
  if (PrimerPaso) return;
  PrimerPaso = true;
  // Proposes the previous year: the date is a number that begins with the year, so 20240315 /
  // 10000 gives 2024, and less 1 is 2023.
  Ejercicio->setValor(FechaHoy() / 10000 - 1);
  Resultado->setValor(1);
  Ejercicio->Foco();
}

void TF214::Barra1Funcion(int Funcion) {
  static const int kSalidas[] = {1, 2, 23, 25, 27};
  // Translates the bar's function number into the report's output code, for example 3 to 23 and 5
  // to 27. Other function numbers do nothing.
  if (Funcion >= 1 && Funcion <= 5) ListarResumen(kSalidas[Funcion - 1]);
}

bool TF214::ListarResumen(int Tipo) {
  // The link may have been set since the screen opened.
  if (!Enlazada() && !Enlazar()) {
    MensajeAviso(QStringLiteral("Debe indicar el enlace con el programa de Sociedades"));
    return false;
  }
  // The corporate-tax program keeps its amounts in euros.
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  const int ano = Ejercicio->Valor().toInt();
  try {
    // Read before Listar, because Informe1ChequeoLinea takes every company's data from this table
    // while the report runs. The year is read again from the field on each run.
    Declaraciones = LeerDeclaracionesResumen(ano);
    Informe1->Inicializar();
    Informe1->Titulo = QStringLiteral("Resumen de declaraciones Modelo 200. Ejercicio ") + QString::number(ano);
    Informe1->Linea1 = SubtituloResumenDeclaraciones(Resultado->Valor().toInt());
    // Code 27 is the e-mail output, the only one that needs a subject and the mail window.
    if (Tipo == 27) {
      Informe1->Asunto = Informe1->Titulo;
      Informe1->VentanaCorreo = true;
    }
    return Informe1->Listar(Tipo, QStringLiteral("COD"));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return false;
  }
}

void TF214::Informe1ChequeoLinea(bool& SiImprime) {
  // value() gives a default-built record for a company that has no entry for the year, so such
  // companies still reach the filter, which can then pick out the returns not saved.
  const TDeclaracionResumen d = Declaraciones.value(Informe1->CampoInforme(QStringLiteral("COD")).toInt());
  Importe599 = d.Importe599;
  Importe621 = d.Importe621;
  Grabado = d.Grabado;
  SiImprime = ImprimeDeclaracionResumen(Resultado->Valor().toInt(), d);
}

void TF214::Informe1ListaLinea(QObject* Sender, QString& Valor) {
  const int columna = EtiquetaEmisor(Sender);
  if (columna >= 3 && columna <= 5)
    Valor = ColumnaDeclaracionResumen(columna, {.Grabado = Grabado, .Importe599 = Importe599, .Importe621 = Importe621});
}
