/*
 * Lists customers or suppliers from the subaccount file in one of two layouts. Barra1Funcion picks
 * the report, filters it by the chosen kind and starts it; the report then asks
 * ChequeoLineaClientes about each line. With a period given, ConsultaMovimientos is loaded first
 * and decides which subaccounts are printed. That query lives for a single run and depends on
 * subaccount order, so the form and the run both force that order when a period is set.
 */
#include "ledger/books/P115.h"

#include <QGroupBox>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "ledger/BotonesLedger.h"
#include "ledger/books/CamposLibros.h"
#include "ledger/books/LibrosLedger.h"
#include "listings/data/Informe.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

constexpr int kFicheroSubcuentas = 415;

// Gives both layouts the same file, font and names; they differ in orientation, letter size and
// columns. The report is created with the form as its owner. Title and name are starting values,
// and each run passes on the text of TituloListado.
TInforme* Listado(QObject* Propietario, const char* Nombre, bool Horizontal, int Letra, const QStringList& Cabecera) {
  auto* i = new TInforme(Propietario);
  i->setObjectName(QLatin1String(Nombre));
  i->Fichero = kFicheroSubcuentas;
  i->Horizontal = Horizontal;
  i->TipoLetra = QStringLiteral("Arial");
  i->TamanoLetra = Letra;
  i->Titulo = QStringLiteral("Listado de Clientes");
  i->Nombre = QStringLiteral("Listado de Clientes");
  i->Cabecera = Cabecera;
  return i;
}

// Any value other than 1, an empty field's 0 included, gives the suppliers' title.
QString TituloClientes(int Datos) {
  return Datos == 1 ? QStringLiteral("Listado de Clientes/Deudores") : QStringLiteral("Listado de Proveedores/Acreedores");
}

}  // namespace

TF115::TF115(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F115"));
  setWindowTitle(QStringLiteral("Listado de Clientes/Proveedores"));
  setTag(115);
  resize(580, 252);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Datos = new TEntrada(this, this,
                       {.Name = QStringLiteral("Datos"), .Left = 12, .Top = 48, .Barra = 1, .TipoEntrada = TeOpciones,
                        .Tipo = Entero, .Titulo = QStringLiteral("Seleccion de datos"), .TituloEsp = 180,
                        .ComboWidth = 180,
                        .Items = {QStringLiteral("Clientes/Deudores"), QStringLiteral("Proveedores/Acreedores")}});
  Datos->setToolTip(QStringLiteral("Tipo "));
  Ordenacion = new TEntrada(this, this,
                            {.Name = QStringLiteral("Ordenacion"), .Left = 12, .Top = 74, .Barra = 1,
                             .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QStringLiteral("Ordenación"),
                             .TituloEsp = 180, .ComboWidth = 180,
                             .Items = {QStringLiteral("Subcuenta"), QStringLiteral("Nombre fiscal"),
                                       QStringLiteral("Nombre comercial"), QStringLiteral("N.I.F.")}});
  Tipo = new TEntrada(this, this,
                      {.Name = QStringLiteral("Tipo"), .Left = 12, .Top = 100, .Barra = 1, .TipoEntrada = TeOpciones,
                       .Tipo = Entero, .Titulo = QStringLiteral("Tipo de informe"), .TituloEsp = 180,
                       .ComboWidth = 180, .Items = {QStringLiteral("Resumido"), QStringLiteral("Extendido")}});
  // Optional: left empty, the listing is not limited by movements and the order can be chosen
  // freely.
  Ejercicio = CampoPeriodoLibro(this, this,
                                {.Name = QStringLiteral("Ejercicio"),
                                 .Left = 12,
                                 .Top = 126,
                                 .Titulo = QStringLiteral("Sólo con movimientos en el Periodo"),
                                 .TituloEsp = 180});
  GrupoConfiguracion = new QGroupBox(QStringLiteral("Configuración del Informe"), this);
  GrupoConfiguracion->setObjectName(QStringLiteral("GrupoConfiguracion"));
  GrupoConfiguracion->setGeometry(4, 158, 572, 86);
  TituloListado = new TEntrada(this, GrupoConfiguracion,
                               {.Name = QStringLiteral("TituloListado"), .Left = 8, .Top = 20, .Barra = 1,
                                .LongitudEdit = 50, .Titulo = QStringLiteral("Título"), .TituloEsp = 100,
                                .EdicionWidth = 380});
  Fecha = CampoFechaLibro(this, GrupoConfiguracion, "Fecha", QStringLiteral("Fecha listado"), 8, 50, 100);

  AplicarBarraListadosLibro(Barra1, Datos);
  Ejercicio->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Datos->OnSalidaconCambio = [this](QObject*) { DatosSalidaconCambio(); };
  Ejercicio->OnSalidaconCambio = [this](QObject*) { EjercicioSalidaconCambio(); };

  Informe1 = Listado(this, "Informe1", false, 8,
                     {QStringLiteral("{1}1{4}COD{5}Código{7}1{9}1"), QStringLiteral("{1}1{4}NOM{5}Nombre fiscal{7}130{9}1"),
                      QStringLiteral("{1}1{4}NOMCOM{5}Nombre comercial{7}440{9}1"),
                      QStringLiteral("{1}1{4}NIF{5}N.I.F.{7}750{9}1"), QStringLiteral("{1}1{4}POB{5}Población{7}860{9}1")});
  // The extended layout has eight columns against five, and is set horizontally in size 7 instead
  // of 8.
  Informe2 = Listado(this, "Informe2", true, 7,
                     {QStringLiteral("{1}1{4}COD{5}Código{7}1{9}1"), QStringLiteral("{1}1{4}NIF{5}N.I.F.{7}100{9}1"),
                      QStringLiteral("{1}1{4}NOM{5}Nombre{7}200{9}1"), QStringLiteral("{1}1{4}DIR{5}Dirección{7}550{9}1"),
                      QStringLiteral("{1}1{4}POS{5}C.Postal{7}900{8}5{9}2"),
                      QStringLiteral("{1}1{4}POB{5}Población{7}970{9}1"),
                      QStringLiteral("{1}1{4}PRO{5}Provincia{7}1120{9}1"),
                      QStringLiteral("{1}1{4}TEXOBS{5}Observaciones{7}1250{9}1")});
  // Both reports share one handler, which finds the report in use through InformeListado.
  for (TInforme* i : {Informe1, Informe2}) i->OnChequeoLinea = [this](bool& si) { ChequeoLineaClientes(si); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

TF115::~TF115() = default;

void TF115::PrimeraVez() {
  Datos->setValor(1);
  Ordenacion->setValor(1);
  Tipo->setValor(1);
  Ejercicio->setValor(QString());
  // The title is written directly, to match the option 1 just given to Datos.
  TituloListado->setText(TituloClientes(1));
  Fecha->setValor(FechaHoy());
  // The first field is a list: it takes the focus itself, so that the
  // bar's keys work as the screen opens.
  Datos->Foco();
  PrimerPaso = true;
}

// Changing the kind replaces the whole title, including one the user has typed.
void TF115::DatosSalidaconCambio() { TituloListado->setText(TituloClientes(Datos->Valor().toInt())); }

void TF115::EjercicioSalidaconCambio() {
  // The movements are walked forward, so a period fixes the subaccount
  // order.
  if (!Ejercicio->Valor().toString().trimmed().isEmpty()) {
    // The value is set as well as hidden, so the field agrees with the order the run will use.
    // When the period is cleared the field comes back still at 1; the earlier choice is not
    // restored.
    Ordenacion->setValor(1);
    Ordenacion->setVisible(false);
  } else {
    Ordenacion->setVisible(true);
  }
}

// Without a period there is no query, and SiImprime keeps the value the report gave it. With one,
// a subaccount is printed only if ConMovimientos answers true for its code.
void TF115::ChequeoLineaClientes(bool& SiImprime) {
  if (!ConsultaMovimientos || !InformeListado) return;
  SiImprime = ConsultaMovimientos->ConMovimientos(InformeListado->CampoInforme(QStringLiteral("COD")).toString());
}

void TF115::Barra1Funcion(int Funcion) {
  if (Funcion < 1 || Funcion > 5) return;
  // Only type 1 takes the short layout; any other value takes the extended one. The pointer must
  // be set before Listar, since the line check reads it.
  InformeListado = Tipo->Valor().toInt() != 1 ? Informe2 : Informe1;
  TInforme& i = *InformeListado;
  const QString periodo = Ejercicio->Valor().toString().trimmed();
  // Drops the query on every way out, after an error as well. A query left over would make the
  // next run without a period still filter by the old one. The guard stands outside the try, so it
  // acts after the catch has shown its message.
  const struct Fin {
    TF115* p;
    ~Fin() { p->ConsultaMovimientos.reset(); }
  } fin{this};
  try {
    i.Inicializar();
    AjustarListadoLibro(i, Funcion, Fecha->Valor().toInt(), 1, TituloListado->Text());
    // The reports are reused from run to run, so the address is kept for function 5 only.
    if (Funcion != 5) i.EMail.clear();
    i.Filtrado = TCadenaFiltro{Igual(QStringLiteral("TIP"), Datos->Valor().toInt())};
    // Read inside the try, so that an ErrorPrograma while loading the movements becomes a warning
    // and nothing is listed.
    if (!periodo.isEmpty())
      ConsultaMovimientos = std::make_unique<TMovimientosClientes>(TMovimientosClientes::Leer(periodo));
    // COD follows the name or tax number to settle ties: two customers of the same name come out
    // in code order.
    static const char* const ordenes[] = {"COD", "NOM,COD", "NOMCOM,COD", "NIF,COD"};
    // A period overrides the field here too, because the query is walked forward by code.
    const int orden = periodo.isEmpty() ? Ordenacion->Valor().toInt() : 1;
    // Options count from 1 and the array from 0: option 3 takes index 2, "NOMCOM,COD". A value
    // outside 1 to 4, such as the 0 of an empty field, falls back to "COD".
    i.Listar(Funcion, QString::fromLatin1(ordenes[orden >= 1 && orden <= 4 ? orden - 1 : 0]));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}
