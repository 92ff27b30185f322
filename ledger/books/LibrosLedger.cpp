/*
 * Holds the steps that the book screens repeat: preparing a listing, keeping a browsable in-memory
 * table, reading a period, completing subaccount codes and fetching names. Several functions work
 * through shared current records: LeerPeriodo fills what PeriodoActual returns, and
 * LocalizarRegistro places the file that LeerCampo then reads, so each pair of calls must stay
 * together. TFormaAccesible goes from Crear through Abrir to Liberar, and its table pointer is
 * non-null just while a table is registered. A code that cannot be expanded or a record not found
 * is a normal case here, answered with an empty or unchanged value.
 */
#include "ledger/books/LibrosLedger.h"

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "app/PasoPantalla.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Consultas.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/TablasMemoria.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/EntradaConsulta.h"

namespace {

// A code expanded to the chart's digits; empty when it cannot be.
QString CuentaExpandida(const QString& Texto) {
  const int digitos = ParametrosActual().DigitosPlan;
  if (Texto.isEmpty() || digitos <= 0) return QString();
  // ExpandirCuenta throws for a code it cannot expand. The error is turned into an empty string,
  // so a half-typed code does not interrupt the user.
  try {
    return ExpandirCuenta(Texto, digitos);
  } catch (const ErrorPrograma&) {
    return QString();
  }
}

// The typed code expanded; unchanged when it cannot be.
QString Expandida(const QString& Texto) {
  const QString texto = Texto.trimmed();
  const QString cuenta = CuentaExpandida(texto);
  return cuenta.isEmpty() ? texto : cuenta;
}

// Campo's text expanded in place; the expanded code.
QString ExpandirEnCampo(TEntradaConsulta* Campo) {
  const QString cuenta = Expandida(Campo->Text());
  // The box is rewritten when the text differs, which includes a full code that merely had blanks
  // around it.
  if (cuenta != Campo->Text()) Campo->setText(cuenta);
  return cuenta;
}

}  // namespace

void AjustarListadoLibro(TInforme& Informe, int Funcion, int FechaListado, int PaginaListado, const QString& Titulo,
                         int Letra) {
  Informe.Fecha = FechaListado != 0 ? FechaATexto(FechaListado) : QString(8, QLatin1Char(' '));
  Informe.Pagina1 = PaginaListado;
  Informe.Titulo = Titulo;
  // Option 3 gives size 7. With 0 the listing keeps the size it already had.
  if (Letra != 0) Informe.TamanoLetra = Letra + 4;
  if (Funcion == 5) {
    Informe.EMail = ParametrosActual().EMail;
    Informe.Asunto = Titulo;
    Informe.VentanaCorreo = true;
  }
}

// The previous table is released first, so a failed call leaves the form closed rather than
// showing old rows. Until the registration succeeds the unique_ptr owns the new table and destroys
// it on the early return.
bool TFormaAccesible::Crear(const QString& Nombre, const QString& Definicion) {
  Liberar();
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return false;
  std::unique_ptr<TClientDataSet> tabla(CrearTablaMemoria(Nombre, Definicion));
  tabla->CreateDataSet();
  int s = 0;
  // A true result means that the registration failed.
  if (a->AbrirFicheroClientDataSet(tabla.get(), s)) return false;
  // Ownership leaves the unique_ptr here, after the last step that can return early; from now on
  // Liberar is what gives the table up.
  fichero = tabla.release();
  slot = s;
  consulta->FicheroDataSet = fichero;
  consulta->FicheroSalida = slot;
  consulta->RefrescarFicherosTemporales();
  return true;
}

void TFormaAccesible::Abrir() {
  if (!fichero) return;
  fichero->First();
  consulta->ClickenBoton();
}

void TFormaAccesible::Liberar() {
  // Makes repeated calls harmless, as Crear and the destructor both call this whatever the state.
  if (!fichero) return;
  // The look-up window kept from the last run reads the table being freed.
  consulta->FicheroDataSet = nullptr;
  consulta->PrimeraPasada = false;
  // Without an application there is no registration to close, so the table is deleted directly.
  if (TAplicacion* a = ObtenerAplicacion())
    a->CerrarFicheroClientDataSet(fichero, slot);
  else
    delete fichero;
  fichero = nullptr;
  slot = 0;
}

// A key that is not among the rows leaves pantalla at 0, and the function returns before any
// hand-over value is set.
int AbrirAsientoAccesible(const QString& Valor, TClientDataSet* Fichero, TPasoFacturas Forma) {
  const QString valor = Valor.trimmed();
  if (valor.isEmpty() || valor == QLatin1String("0") || !Fichero) return 0;
  int pantalla = 0;
  if (Fichero->Locate(QStringLiteral("COD"), valor))
    pantalla = PantallaAsientoDiario(static_cast<int>(Fichero->FieldByName(QStringLiteral("TIPINT"))->AsInteger()),
                                     static_cast<int>(Fichero->FieldByName(QStringLiteral("ASITIP"))->AsInteger()),
                                     Forma);
  TAplicacion* a = ObtenerAplicacion();
  if (pantalla == 0 || !a) return 0;
  // The hand-over values are set while the screen opens and emptied after.
  TPasoPantalla paso;
  // The key splits at its points: 24.A.15 gives EjercicioPaso 24, SeriePaso A and NumeroPaso 15.
  paso.EjercicioPaso = valor.section(QLatin1Char('.'), 0, 0);
  paso.SeriePaso = valor.section(QLatin1Char('.'), 1, 1);
  paso.NumeroPaso = static_cast<int>(TextoAEntero(valor.section(QLatin1Char('.'), 2, 2)));
  a->EntrarenOpcion(pantalla, paso);
  return pantalla;
}

bool FechasPeriodoLibro(const TEntradaConsulta* Periodo, TEntrada* Inicial, TEntrada* Final) {
  const QString codigo = Periodo->Valor().toString().trimmed();
  // LeerPeriodo also leaves the period loaded in PeriodoActual, and callers go on reading it after
  // a true result.
  if (codigo.isEmpty() || !LeerPeriodo(codigo)) return false;
  Inicial->setValor(PeriodoActual().FechaInicial);
  Final->setValor(PeriodoActual().FechaFinal);
  return true;
}

void MonedaPeriodoLibro(const QString& Periodo) {
  const QString codigo = Periodo.trimmed();
  if (codigo.isEmpty() || !LeerPeriodo(codigo)) return;
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = PeriodoActual().Moneda == 1 ? MoPesetas : MoEuros;
}

QString NombreRegistroLibro(int Fichero, const QVariant& Clave1, const QVariant& Clave2) {
  const bool hallado =
      Clave2.isValid() ? LocalizarRegistro2Claves(Fichero, Clave1, Clave2) : LocalizarRegistro(Fichero, Clave1);
  if (!hallado) return QString();
  QVariant v;
  LeerCampo(Fichero, QStringLiteral("NOM"), v);
  return v.toString().trimmed();
}

QString NombreRegistroLibro(int Fichero, const QVariant& Clave1) {
  return NombreRegistroLibro(Fichero, Clave1, QVariant());
}

QString NombreFiltroLibro(int Fichero, const TCadenaFiltro& Filtro, const QString& Orden) {
  const TConsultaAbierta c(AbrirConsulta(Fichero, Orden, QStringLiteral("NOM"), 0, Filtro));
  return c && !c->Eof() ? c->FieldByName(QStringLiteral("NOM"))->AsString().trimmed() : QString();
}

void RangoSubcuentasLibro(TEntradaConsulta* Inicial, TEntradaConsulta* Final, TEntradaConsulta* Contrapartida) {
  // Final is overwritten whenever Inicial is about to be read, so the range starts as a single
  // subaccount and is widened by typing Final afterwards. Any earlier OnAntesdeLeer handler of
  // these fields is replaced.
  Inicial->OnAntesdeLeer = [Inicial, Final](QObject*) { Final->setValor(ExpandirEnCampo(Inicial)); };
  for (TEntradaConsulta* c : {Final, Contrapartida})
    if (c) c->OnAntesdeLeer = [c](QObject*) { ExpandirEnCampo(c); };
}

void ExpandirSubcuentaLibro(TEntradaConsulta* Campo) {
  const QString texto = Campo->Text().trimmed();
  // A code that already has the full length returns before the box is touched.
  if (texto.size() == ParametrosActual().DigitosPlan) return;
  const QString cuenta = CuentaExpandida(texto);
  if (!cuenta.isEmpty()) Campo->setText(cuenta);
}

void ActividadDeSerieLibro(const TEntradaConsulta* Serie, TEntradaConsulta* Actividad) {
  const QString serie = Serie->Valor().toString().trimmed();
  if (serie.isEmpty() || !LocalizarRegistro(4, serie)) return;
  QVariant v;
  LeerCampo(4, QStringLiteral("ACT"), v);
  // An empty ACT column becomes activity 0.
  Actividad->setValor(v.toInt());
}
