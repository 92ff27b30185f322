#include "ledger/books/LibrosLedger.h"

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/PasoPantalla.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/TablasMemoria.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/EntradaConsulta.h"

void AjustarListadoLibro(TInforme& Informe, int Funcion, int FechaListado, int PaginaListado, const QString& Titulo,
                         int Letra) {
  Informe.Fecha = FechaListado != 0 ? FechaATexto(FechaListado) : QString(8, QLatin1Char(' '));
  Informe.Pagina1 = PaginaListado;
  Informe.Titulo = Titulo;
  if (Letra != 0) Informe.TamanoLetra = Letra + 4;
  if (Funcion == 5) {
    Informe.EMail = ParametrosActual().EMail;
    Informe.Asunto = Titulo;
    Informe.VentanaCorreo = true;
  }
}

bool TFormaAccesible::Crear(const QString& Nombre, const QString& Definicion) {
  Liberar();
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return false;
  std::unique_ptr<TClientDataSet> tabla(CrearTablaMemoria(Nombre, Definicion));
  tabla->CreateDataSet();
  int s = 0;
  if (a->AbrirFicheroClientDataSet(tabla.get(), s)) return false;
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
  if (!fichero) return;
  // The look-up window kept from the last run reads the table being freed.
  consulta->FicheroDataSet = nullptr;
  consulta->PrimeraPasada = false;
  if (TAplicacion* a = ObtenerAplicacion())
    a->CerrarFicheroClientDataSet(fichero, slot);
  else
    delete fichero;
  fichero = nullptr;
  slot = 0;
}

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
  paso.EjercicioPaso = valor.section(QLatin1Char('.'), 0, 0);
  paso.SeriePaso = valor.section(QLatin1Char('.'), 1, 1);
  paso.NumeroPaso = static_cast<int>(TextoAEntero(valor.section(QLatin1Char('.'), 2, 2)));
  a->EntrarenOpcion(pantalla, paso);
  return pantalla;
}

void MonedaPeriodoLibro(const QString& Periodo) {
  const QString codigo = Periodo.trimmed();
  if (codigo.isEmpty() || !LeerPeriodo(codigo)) return;
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = PeriodoActual().Moneda == 1 ? MoPesetas : MoEuros;
}

void ActividadDeSerieLibro(const TEntradaConsulta* Serie, TEntradaConsulta* Actividad) {
  const QString serie = Serie->Valor().toString().trimmed();
  if (serie.isEmpty() || !LocalizarRegistro(4, serie)) return;
  QVariant v;
  LeerCampo(4, QStringLiteral("ACT"), v);
  Actividad->setValor(v.toInt());
}
