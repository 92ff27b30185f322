#include "ledger/assets/P111.h"

#include <QHash>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/TablasMemoria.h"
#include "ledger/CamposLedger.h"
#include "ledger/banking/SalidaListado.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// The in-memory table a run lists: one row per printed card, in the order
// of the listing (LIN), with the group's caption and the computed amounts.
const char* const kDefinicionListado =
    "I_LIN*,S80_GRUPO,I_COD,S50_NOM,I_FECCOM,I_FECVEN,R_PRE,R_PORAMO,R_EJERCICIO,R_ACUMULADA,R_CONTABLE,"
    "S12_CUEIN2,I_TIPACT,R_AMOACU,R_RES,R_AMOFIS";

QString Linea(const char* Texto) { return QString::fromUtf8(Texto); }

// The column design of a layout. Kinds 1 and 2: the group column, code,
// description, the two dates (kind 1 only), price, percentage and the
// three computed amounts; kind 3: the card's stored amounts.
QStringList DisenoInmovilizado(int Tipo, int Agrupacion) {
  QStringList d;
  const QString totales = QStringLiteral("{16}*{25}*");
  if (Tipo == 1 || Tipo == 2) {
    if (Agrupacion == 2) d << Linea("{1}1{3}1{4}GRUPO{5}Cuenta{7}1{9}1");
    if (Agrupacion == 3) d << Linea("{1}1{3}1{4}TIPACT{5}Tipo{7}1{8}25{9}6");
    d << Linea("{1}1{4}COD{5}Código{7}1{9}2") << Linea("{1}1{4}NOM{5}Descripción{7}60{9}1");
    if (Tipo == 1) d << Linea("{1}1{4}FECCOM{5}F. Compra{7}400{9}4") << Linea("{1}1{4}FECVEN{5}F. Baja{7}480{9}4");
    d << Linea("{1}1{4}PRE{5}Precio{7}560{9}14") + totales << Linea("{1}1{4}PORAMO{5}%{7}665{9}3")
      << (Tipo == 1 ? Linea("{1}1{4}EJERCICIO{5}Ejercicio{7}720{9}14") : Linea("{1}1{4}EJERCICIO{5}Previsión{7}720{9}14")) +
             totales
      << Linea("{1}1{4}ACUMULADA{5}Acumulada{7}820{9}14") + totales
      << Linea("{1}1{4}CONTABLE{5}V.Contable{7}930{9}14") + totales;
    return d;
  }
  if (Agrupacion == 2) d << Linea("{1}1{3}1{4}GRUPO{5}Subcuenta{7}1{9}1");
  if (Agrupacion == 3) d << Linea("{1}1{3}1{4}TIPACT{5}Tipo{7}1{8}25{9}6");
  d << Linea("{1}1{4}COD{5}Código{7}1{9}2");
  if (Agrupacion != 2) d << Linea("{1}1{4}CUEIN2{5}Subcuenta{7}60{9}1");
  d << (Agrupacion == 2 ? Linea("{1}1{4}NOM{5}Descripción{7}60{9}1") : Linea("{1}1{4}NOM{5}Descripción{7}180{9}1"))
    << Linea("{1}1{4}FECCOM{5}F. Compra{7}420{9}4") << Linea("{1}1{4}FECVEN{5}F. Baja{7}520{9}4")
    << Linea("{1}1{4}PRE{5}Precio{7}620{9}14") + totales << Linea("{1}1{4}AMOACU{5}Amortizado{7}730{9}14") + totales
    << Linea("{1}1{4}RES{5}V.Contable{7}840{9}14") + totales << Linea("{1}1{4}AMOFIS{5}Am. fiscal{7}950{9}14") + totales;
  if (Agrupacion == 2) d << Linea("{1}1{4}TIPACT{5}Tipo{7}2000{8}25{9}6");
  return d;
}

// The caption of a subaccount group: the code and its name in file 415.
QString TituloSubcuenta(const QString& Subcuenta, QHash<QString, QString>& Nombres) {
  if (Subcuenta.isEmpty()) return QString();
  auto it = Nombres.constFind(Subcuenta);
  if (it == Nombres.cend()) {
    QString nombre;
    if (LocalizarRegistro(415, Subcuenta)) nombre = LeerTextoCampo(415, "NOM");
    it = Nombres.insert(Subcuenta, nombre);
  }
  return it->isEmpty() ? Subcuenta : Subcuenta + QLatin1Char(' ') + *it;
}

}  // namespace

TF111::TF111(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F111"));
  setWindowTitle(QStringLiteral("Listado de Elementos de Inmovilizado"));
  setTag(111);
  resize(530, 230);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Periodo = CampoEjercicioLedger(this, 0, 10, 56, 140);
  Periodo->setTitulo(QStringLiteral("Periodo Contable"));
  FechaAlta = new TEntrada(this, this,
                           {.Name = QStringLiteral("FechaAlta"), .Left = 10, .Top = 56, .Tipo = Fecha,
                            .Titulo = QStringLiteral("En alta a la fecha"), .TituloEsp = 140, .EdicionWidth = 90,
                            .NoGrabar = true});
  TipoListado = OpcionesLedger(this, this, "TipoListado", QStringLiteral("Tipo de listado"),
                               {QStringLiteral("Amortización anual realizada"),
                                QStringLiteral("Prevision anual de amortización"), QStringLiteral("Todos los elementos")},
                               10, 86, 140);
  Ordenacion = OpcionesLedger(this, this, "Ordenacion", QStringLiteral("Tipo de ordenación"),
                              {QStringLiteral("Código"), QStringLiteral("Fecha compra"), QStringLiteral("Fecha baja")},
                              10, 116, 140);
  Agrupar = OpcionesLedger(this, this, "Agrupar", QStringLiteral("Tipo de agrupación"),
                           {QStringLiteral("Sin agrupación"), QStringLiteral("Por subcuenta"),
                            QStringLiteral("Por tipo de elemento")},
                           10, 146, 140);
  for (TEntrada* e : {TipoListado, Ordenacion, Agrupar}) e->setComboWidth(230);

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesSalidaListado(),
                   .CampoFoco = Periodo,
                   .Construir = true});
  // The look-up file is opened here: the bar has no file of its own.
  Periodo->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  TipoListado->OnSalidaconCambio = [this](QObject*) { TipoListadoSalidaconCambio(); };
  TipoListado->OnChange = [this](QObject*) { TipoListadoSalidaconCambio(); };

  Informe1 = NuevoInforme("Informe1", 1, 3);
  Informe2 = NuevoInforme("Informe2", 1, 2);
  Informe3 = NuevoInforme("Informe3", 3, 3);
  Informe4 = NuevoInforme("Informe4", 3, 2);
  Informe5 = NuevoInforme("Informe5", 1, 1);
  Informe6 = NuevoInforme("Informe6", 3, 1);
  Informe7 = NuevoInforme("Informe7", 2, 2);
  Informe8 = NuevoInforme("Informe8", 2, 3);
  Informe9 = NuevoInforme("Informe9", 2, 1);

  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

TF111::~TF111() = default;

TInforme* TF111::NuevoInforme(const char* Nombre, int Tipo, int Agrupacion) {
  auto* i = new TInforme(this);
  i->setObjectName(QLatin1String(Nombre));
  i->Fichero = 55;
  i->Nombre = QStringLiteral("Inmovilizado");
  i->Titulo = windowTitle();
  i->TipoLetra = QStringLiteral("Arial");
  i->TamanoLetra = Tipo == 3 ? 8 : 7;
  i->DobleCabecera = Tipo != 3;
  i->Cabecera = DisenoInmovilizado(Tipo, Agrupacion);
  return i;
}

TInforme* TF111::InformeDe(int Tipo, int Agrupacion) const {
  TInforme* const tabla[3][3] = {
      {Informe5, Informe2, Informe1}, {Informe9, Informe7, Informe8}, {Informe6, Informe4, Informe3}};
  return tabla[qBound(1, Tipo, 3) - 1][qBound(1, Agrupacion, 3) - 1];
}

void TF111::PrimeraVez() {
  const TParametrosActual& p = ParametrosActual();
  Periodo->setText(p.PeriodoDefecto);
  Ejercicio = p.AnoDefecto;
  InicioPeriodo = p.InicioDefecto;
  FinalPeriodo = p.FinalDefecto;
  TipoListado->setValor(1);
  Ordenacion->setValor(1);
  Agrupar->setValor(1);
  FechaAlta->setValor(FechaHoy());
  TipoListadoSalidaconCambio();
}

void TF111::PeriodoSalidaconCambio() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (codigo.isEmpty() || !LeerPeriodo(codigo)) return;
  InicioPeriodo = PeriodoActual().FechaInicial;
  FinalPeriodo = PeriodoActual().FechaFinal;
  Ejercicio = InicioPeriodo / 10000;
}

void TF111::TipoListadoSalidaconCambio() {
  const int tipo = TipoListado->Valor().toInt();
  Periodo->setVisible(tipo != 3);
  FechaAlta->setVisible(tipo == 3);
  const QStringList ordenes = tipo == 2 ? QStringList{QStringLiteral("Código")}
                                        : QStringList{QStringLiteral("Código"), QStringLiteral("Fecha compra"),
                                                      QStringLiteral("Fecha baja")};
  Ordenacion->setItems(ordenes);
  if (Ordenacion->Valor().toInt() > ordenes.size()) Ordenacion->setValor(1);
  Ordenacion->EntradaenCombo(Ordenacion);
}

TPeticionInmovilizado TF111::Peticion() const {
  TPeticionInmovilizado p;
  p.Tipo = qBound(1, TipoListado->Valor().toInt(), 3);
  p.Agrupacion = qBound(1, Agrupar->Valor().toInt(), 3);
  p.Ordenacion = p.Tipo == 2 ? 1 : qBound(1, Ordenacion->Valor().toInt(), 3);
  p.Periodo = Periodo->Valor().toString().trimmed();
  p.FechaAlta = FechaAlta->Valor().toInt();
  return p;
}

void TF111::Barra1Funcion(int Funcion) {
  if (Funcion < 1 || Funcion > 5) return;
  try {
    Listar(Funcion);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TF111::Listar(int Funcion) {
  const TPeticionInmovilizado p = Peticion();
  Listado = TListadoInmovilizado();
  // A period not on file gives an empty listing.
  ListadoInmovilizado(p, Listado);

  std::unique_ptr<TClientDataSet> tabla(
      CrearTablaMemoria(QStringLiteral("Listado111"), QString::fromLatin1(kDefinicionListado)));
  tabla->CreateDataSet();
  QHash<QString, QString> nombres;
  int lin = 0;
  for (const TGrupoInmovilizado& g : Listado.Grupos) {
    const QString grupo = p.Agrupacion == 2 ? TituloSubcuenta(g.Clave, nombres) : g.Clave;
    for (const TFilaInmovilizado& f : g.Filas) {
      tabla->Append();
      auto poner = [&](const char* campo, const QVariant& valor) {
        tabla->FieldByName(QLatin1String(campo))->setValue(valor);
      };
      poner("LIN", ++lin);
      poner("GRUPO", grupo.left(80));
      poner("COD", f.Ficha.Codigo);
      poner("NOM", f.Ficha.Nombre.left(50));
      poner("FECCOM", f.Ficha.FechaCompra);
      poner("FECVEN", f.Ficha.FechaBaja);
      poner("PRE", f.Ficha.Precio);
      poner("PORAMO", f.Ficha.Porcentaje);
      poner("EJERCICIO", f.Ejercicio);
      poner("ACUMULADA", f.Acumulada);
      poner("CONTABLE", f.ValorContable);
      poner("CUEIN2", f.Subcuenta.left(12));
      poner("TIPACT", f.Clasificacion);
      poner("AMOACU", f.Ficha.Acumulada);
      poner("RES", f.Ficha.Restante);
      poner("AMOFIS", f.AmortizacionFiscal);
      tabla->Post();
    }
  }

  Informe = InformeDe(p.Tipo, p.Agrupacion);
  Informe->Inicializar();
  Informe->Linea1.clear();
  Informe->TextoDobleCabecera.clear();
  if (p.Tipo == 1) {
    Informe->Titulo = QStringLiteral("Listado de amortización ejercicio ") + p.Periodo;
    Informe->TextoDobleCabecera = QString(154, QLatin1Char(' ')) + QStringLiteral("--------------- Amortización ---------------");
  } else if (p.Tipo == 2) {
    Informe->Titulo = QStringLiteral("Previsión de amortización ejercicio ") + p.Periodo;
  } else {
    Informe->Titulo = QStringLiteral("Relación de elementos de inmovilizado ");
    Informe->Linea1 = QStringLiteral("En alta al ") + FechaATexto(p.FechaAlta);
  }
  ListarTablaSalida(*Informe, Funcion, tabla.get(), QStringLiteral("LIN"));
}
