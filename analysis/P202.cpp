#include "analysis/P202.h"

#include <QGroupBox>
#include <QLabel>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "analysis/GraficaComparativa.h"
#include "analysis/data/PresupuestoAnalisis.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/InformesRave.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/TablasMemoria.h"
#include "platform/charts/Grafica.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

constexpr int kAncho = 1100;
constexpr int kAltoGrafica = 380;
const QChar kSep(0x00FF);

QStringList BotonesF202() {
  QStringList l{QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")};
  while (l.size() < 20) l.append(QString());
  l << QStringLiteral("BAR4*Listado por Impresora") << QStringLiteral("BAR6*Generación de Fichero PDF")
    << QStringLiteral("BAR29*Envío por Correo Electrónico");
  while (l.size() < 29) l.append(QString());
  l << QStringLiteral("Anterior*") << QStringLiteral("Siguiente*");
  while (l.size() < 36) l.append(QString());
  return l;
}

QLabel* Celda(QWidget* Padre, const QString& Nombre, int Left, int Top, int Ancho, const QString& Texto = QString()) {
  auto* e = new QLabel(Texto, Padre);
  e->setObjectName(Nombre);
  e->setGeometry(Left, Top, Ancho, 18);
  e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return e;
}

QString Campos13() {
  QStringList c;
  for (int i = 1; i <= 13; ++i) c << QStringLiteral("IMP%1").arg(i);
  return c.join(QLatin1Char(','));
}

// The declaration of the print table: LIN, RUTA and, for charts 1 and 2,
// the amount and caption of every bar.
QString DefinicionImpresion() {
  QString d = QStringLiteral("I_LIN*,S200_RUTA");
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 13; ++j) d += QStringLiteral(",S20_IMP%1%2,S20_ANO%1%2").arg(i).arg(j);
  return d;
}

}  // namespace

TF202::TF202(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F202"));
  setWindowTitle(QStringLiteral("Gráfica comparativa de Pérdidas y Ganancias"));
  setTag(202);
  resize(kAncho, 620);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Tablero1 = new QWidget(this);
  Tablero1->setObjectName(QStringLiteral("Tablero1"));
  Tablero1->setGeometry(0, 40, kAncho, 90);
  Periodo = new TEntradaConsulta(this, Tablero1,
                                 {.Name = QStringLiteral("Periodo"),
                                  .Left = 8,
                                  .Top = 2,
                                  .FicheroSalida = 20,
                                  .CampoEntrada1 = QStringLiteral("COD"),
                                  .CampoSalida1 = QStringLiteral("NOM"),
                                  .CamposGrid = QStringLiteral("COD(60/Ejercicio),NOM(250/Descripción)"),
                                  .Mayusculas = true,
                                  .LongitudEdit = 5,
                                  .Titulo = QStringLiteral("Periodo Contable"),
                                  .TituloEsp = 110,
                                  .WidthEntrada = 60,
                                  .WidthSalida = 200});
  Periodo->setToolTip(QStringLiteral("Ejercicio Contable"));
  FechaInicial = new TEntrada(this, Tablero1,
                              {.Name = QStringLiteral("FechaInicial"), .Left = 420, .Top = 2, .Tipo = Fecha,
                               .Titulo = QStringLiteral("  Fecha inicial"), .TituloEsp = 90, .NoGrabar = true});
  FechaFinal = new TEntrada(this, Tablero1,
                            {.Name = QStringLiteral("FechaFinal"), .Left = 640, .Top = 2, .Tipo = Fecha,
                             .Titulo = QStringLiteral("   Fecha final"), .TituloEsp = 90, .NoGrabar = true});
  Comparativa = new TEntrada(this, Tablero1,
                             {.Name = QStringLiteral("Comparativa"), .Left = 860, .Top = 2, .TipoEntrada = TeOpciones,
                              .Tipo = Entero, .Titulo = QStringLiteral("Comparativa"), .TituloEsp = 90,
                              .ComboWidth = 100, .Items = {QStringLiteral("Anual"), QStringLiteral("Mensual")},
                              .NoGrabar = true});
  Formato = new TEntrada(this, Tablero1,
                         {.Name = QStringLiteral("Formato"), .Left = 8, .Top = 24, .TipoEntrada = TeOpciones,
                          .Tipo = Entero, .Titulo = QStringLiteral("Formato"), .TituloEsp = 110, .ComboWidth = 100,
                          .Items = {QStringLiteral("PYMES"), QStringLiteral("Abreviado")}, .NoGrabar = true});
  SeleccionPartida = new TEntradaConsulta(this, Tablero1,
                                          {.Name = QStringLiteral("SeleccionPartida"),
                                           .Left = 230,
                                           .Top = 24,
                                           .CampoEntrada1 = QStringLiteral("LIN"),
                                           .CampoSalida1 = QStringLiteral("TEX"),
                                           .CamposGrid = QStringLiteral("TEX(450/Partida)"),
                                           .Tipo = ecEntero,
                                           .LongitudEdit = 2,
                                           .Titulo = QStringLiteral("Partida"),
                                           .TituloEsp = 60,
                                           .WidthEntrada = 40,
                                           .WidthSalida = 350});
  Nivel = new TEntrada(this, Tablero1,
                       {.Name = QStringLiteral("Nivel"), .Left = 722, .Top = 24, .TipoEntrada = TeOpciones,
                        .Tipo = Entero, .Titulo = QStringLiteral("Nivel de impresión"), .TituloEsp = 120,
                        .ComboWidth = 120,
                        .Items = {QStringLiteral("Sin Detallar"), QStringLiteral("Grupo"), QStringLiteral("Subgrupo"),
                                  QStringLiteral("Cuenta"), QStringLiteral("Cuenta Auxiliar"),
                                  QStringLiteral("Subcuenta")},
                        .NoGrabar = true});
  Doble = new TEntrada(this, Tablero1,
                       {.Name = QStringLiteral("Doble"), .Left = 970, .Top = 24, .TipoEntrada = TeOpciones,
                        .Tipo = Entero, .Titulo = QString(), .TituloEsp = 0, .ComboWidth = 110,
                        .Items = {QStringLiteral("Normal"), QStringLiteral("Normal + D"), QStringLiteral("D")},
                        .NoGrabar = true});
  PanelAnalitica = new QGroupBox(QStringLiteral("Acotación de datos analítica"), Tablero1);
  PanelAnalitica->setObjectName(QStringLiteral("PanelAnalitica"));
  PanelAnalitica->setGeometry(8, 46, 760, 40);
  GrupoAnalitica = new TEntradaConsulta(this, PanelAnalitica,
                                        {.Name = QStringLiteral("GrupoAnalitica"),
                                         .Left = 8,
                                         .Top = 14,
                                         .FicheroSalida = 443,
                                         .CampoEntrada1 = QStringLiteral("COD"),
                                         .CampoSalida1 = QStringLiteral("NOM"),
                                         .CamposGrid = QStringLiteral("COD(60/Grupo),NOM(250/Descripción)"),
                                         .Mayusculas = true,
                                         .LongitudEdit = 3,
                                         .Titulo = QStringLiteral("Grupo analítica"),
                                         .TituloEsp = 100,
                                         .WidthEntrada = 40,
                                         .WidthSalida = 190});
  SubgrupoAnalitica = new TEntradaConsulta(this, PanelAnalitica,
                                           {.Name = QStringLiteral("SubgrupoAnalitica"),
                                            .Left = 380,
                                            .Top = 14,
                                            .FicheroSalida = 447,
                                            .CampoEntrada1 = QStringLiteral("SUB"),
                                            .CampoSalida1 = QStringLiteral("NOM"),
                                            .CamposGrid = QStringLiteral("SUB(60/Subgrupo),NOM(250/Descripción)"),
                                            .Tipo = ecEntero,
                                            .LongitudEdit = 4,
                                            .Titulo = QStringLiteral("Subgrupo analítica"),
                                            .TituloEsp = 110,
                                            .WidthEntrada = 60,
                                            .WidthSalida = 180});
  Grafica = new TGrafica(this);
  Grafica->setObjectName(QStringLiteral("Grafica"));
  Grafica->setEnabled(false);
  GraficaAux = new TGrafica(this);
  GraficaAux->setObjectName(QStringLiteral("GraficaAux"));
  GraficaAux->hide();
  TableroTotalesANUAL = new QWidget(this);
  TableroTotalesANUAL->setObjectName(QStringLiteral("TableroTotalesANUAL"));
  TableroTotalesMENSUAL = new QWidget(this);
  TableroTotalesMENSUAL->setObjectName(QStringLiteral("TableroTotalesMENSUAL"));
  // Yearly: slot 1, the chosen period, at the right, as on the chart.
  const int anchoAno = 150;
  for (int i = 1; i <= 5; ++i) {
    const int x = 80 + (5 - i) * (anchoAno + 10);
    Ano << Celda(TableroTotalesANUAL, QStringLiteral("Ano%1").arg(i), x, 2, anchoAno);
    Importe << Celda(TableroTotalesANUAL, QStringLiteral("Importe%1").arg(i), x, 22, anchoAno);
  }
  new QLabel(QStringLiteral("Euros"), TableroTotalesANUAL);
  TableroTotalesANUAL->findChildren<QLabel*>().last()->setGeometry(8, 22, 60, 18);
  const int anchoMes = 76;
  for (int m = 1; m <= 13; ++m) {
    const int x = 60 + (m - 1) * (anchoMes + 2);
    Mes << Celda(TableroTotalesMENSUAL, QStringLiteral("Mes%1").arg(m), x, 2, anchoMes,
                 m == 13 ? QStringLiteral("TOTAL") : NombreMesPresupuesto(m));
    MesImp << Celda(TableroTotalesMENSUAL, QStringLiteral("MesImp%1").arg(m), x, 22, anchoMes);
  }
  new QLabel(QStringLiteral("Euros"), TableroTotalesMENSUAL);
  TableroTotalesMENSUAL->findChildren<QLabel*>().last()->setGeometry(4, 22, 50, 18);

  FicSeleccionPartida =
      CrearTablaMemoria(QStringLiteral("FicSeleccionPartida_202"), QStringLiteral("I_LIN*,I_PAR,S100_TEX,S1_NEG"));
  FicSeleccionPartida->CreateDataSet();
  FicTemporalPartidas = CrearTablaMemoria(QStringLiteral("FicPartidas_202"),
                                          QStringLiteral("I_PAR*,R_") + Campos13().replace(QStringLiteral(","), QStringLiteral(",R_")));
  FicTemporalPartidas->CreateDataSet();
  FicTemporalCtas =
      CrearTablaMemoria(QStringLiteral("FicTemporalCta_202"),
                        QStringLiteral("I_PAR*,S12_CTA*,S100_TEX,R_") + Campos13().replace(QStringLiteral(","), QStringLiteral(",R_")));
  FicTemporalCtas->CreateDataSet();
  if (TAplicacion* a = ObtenerAplicacion())
    if (!a->AbrirFicheroClientDataSet(FicSeleccionPartida, NFicSeleccionPartida)) {
      SeleccionPartida->FicheroDataSet = FicSeleccionPartida;
      SeleccionPartida->FicheroSalida = NFicSeleccionPartida;
    }

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = BotonesF202(), .CampoFoco = Periodo,
                   .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  Formato->OnSalidaconCambio = [this](QObject*) { FormatoSalidaconCambio(); };
  Comparativa->OnSalidaconCambio = [this](QObject*) { ComparativaSalidaconCambio(); };
  for (TEntrada* c : {FechaInicial, FechaFinal, Doble}) c->OnSalidaconCambio = [this](QObject*) { Redibujar(); };
  GrupoAnalitica->OnSalidaconCambio = [this](QObject*) { Redibujar(); };
  SubgrupoAnalitica->OnSalidaconCambio = [this](QObject*) { Redibujar(); };
  Nivel->OnSalidaconCambio = [this](QObject*) { NivelSalidaconCambio(); };
  SeleccionPartida->OnSalidaconCambio = [this](QObject*) { SeleccionPartidaSalidaconCambio(); };
  SeleccionPartida->OnPulsaBoton = [this](QObject*) { SeleccionPartidaPulsaBoton(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  if (!ParametrosActual().Analitica) PanelAnalitica->hide();
  Colocar();
  Grafica->hide();
  TableroTotalesANUAL->hide();
  TableroTotalesMENSUAL->hide();
  Loaded();
  for (TEntradaConsulta* c : {Periodo, GrupoAnalitica, SubgrupoAnalitica}) c->RefrescarFicherosTemporales();
}

TF202::~TF202() {
  TAplicacion* a = ObtenerAplicacion();
  if (a && NFicSeleccionPartida)
    a->CerrarFicheroClientDataSet(FicSeleccionPartida, NFicSeleccionPartida);
  else
    delete FicSeleccionPartida;
  delete FicTemporalPartidas;
  delete FicTemporalCtas;
}

void TF202::Colocar() {
  const int alto = ParametrosActual().Analitica ? 90 : 46;
  Tablero1->setGeometry(0, 40, kAncho, alto);
  const int top = 40 + alto + 4;
  Grafica->setGeometry(8, top, kAncho - 16, kAltoGrafica);
  GraficaAux->setGeometry(8, top, kAncho - 16, kAltoGrafica);
  TableroTotalesANUAL->setGeometry(8, top + kAltoGrafica + 4, kAncho - 16, 44);
  TableroTotalesMENSUAL->setGeometry(8, top + kAltoGrafica + 4, kAncho - 16, 44);
}

bool TF202::Mensual() const { return Comparativa->Ve() == 2; }

void TF202::PrimeraVez() {
  const TParametrosActual& p = ParametrosActual();
  Doble->setVisible(p.AccesoaB);
  Periodo->setValor(p.PeriodoDefecto);
  FechaInicial->setValor(p.InicioDefecto);
  FechaFinal->setValor(p.FinalDefecto);
  Nivel->setValor(4);
  Doble->setValor(1);
  Formato->setValor(1);
  Comparativa->setValor(1);
  SiAsignadoCuentas = SiChequeadoCuentas = false;
  FormatoSalidaconCambio();
  Periodo->Foco();
}

// ---- Change events ----

void TF202::Redibujar() {
  if (Comparativa->Ve() == 1) ComparativaAnual(0);
  else if (Comparativa->Ve() == 2) ComparativaMensual(0);
}

void TF202::FormatoSalidaconCambio() {
  if (Formato->Ve() == 0) Formato->setValor(1);
  SiAsignadoCuentas = SiChequeadoCuentas = false;
  CargarPartidas(Formato->Ve());
  FicSeleccionPartida->First();
  SeleccionPartida->setValor(FicSeleccionPartida->IsEmpty() ? QVariant()
                                                             : FicSeleccionPartida->FieldByName(QStringLiteral("LIN"))->AsInteger());
  Redibujar();
  if (Grafica->isHidden()) BuscarPartidaConDatos();
}

void TF202::PeriodoSalidaconCambio() {
  const QString periodo = Periodo->Valor().toString().trimmed();
  if (!periodo.isEmpty() && LocalizarRegistro(20, periodo)) {
    QVariant inicio, fin;
    LeerCampo(20, QStringLiteral("INI"), inicio);
    LeerCampo(20, QStringLiteral("FIN"), fin);
    FechaInicial->setValor(inicio.toInt());
    FechaFinal->setValor(fin.toInt());
    if (LeerPeriodo(periodo))
      if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MonedaDePeriodo(PeriodoActual().Moneda);
  }
  SiChequeadoCuentas = false;
  Redibujar();
  if (Grafica->isHidden()) BuscarPartidaConDatos();
}

void TF202::ComparativaSalidaconCambio() {
  if (Comparativa->Ve() == 0) Comparativa->setValor(1);
  FechaInicial->setEnabled(true);
  FechaFinal->setEnabled(true);
  if (Mensual()) {
    const QString periodo = Periodo->Valor().toString().trimmed();
    if (!periodo.isEmpty() && LocalizarRegistro(20, periodo)) {
      QVariant inicio, fin;
      LeerCampo(20, QStringLiteral("INI"), inicio);
      LeerCampo(20, QStringLiteral("FIN"), fin);
      FechaInicial->setValor(inicio.toInt());
      FechaFinal->setValor(fin.toInt());
    }
    FechaInicial->setEnabled(false);
    FechaFinal->setEnabled(false);
  }
  SiAsignadoCuentas = SiChequeadoCuentas = false;
  Redibujar();
  if (Grafica->isHidden()) BuscarPartidaConDatos();
}

void TF202::NivelSalidaconCambio() {
  if (Nivel->Ve() == 0) Nivel->setValor(1);
}

void TF202::SeleccionPartidaPulsaBoton() { PartidaAnteriorSeleccionada = SeleccionPartida->Valor().toInt(); }

void TF202::SeleccionPartidaSalidaconCambio() {
  if (MostrarGrafica(1, false, true)) {
    MostrarGrafica(1, false, false);
    return;
  }
  MensajeAviso(QStringLiteral("No hay datos que mostrar"));
  SeleccionPartida->setValor(PartidaAnteriorSeleccionada);
}

void TF202::CargarPartidasPYMES() { CargarPartidas(1); }
void TF202::CargarPartidasAbreviado() { CargarPartidas(2); }

void TF202::CargarPartidas(int Formato) {
  FicSeleccionPartida->EmptyDataSet();
  const QList<int> orden = OrdenPartidasPyG(Formato == 2 ? 2 : 1);
  for (int i = 0; i < orden.size(); ++i) {
    const QString lin = QString::number(i + 1);
    InsertarRegistroConsulta(FicSeleccionPartida, lin);
    ModificarCampos(FicSeleccionPartida, lin, QStringLiteral("TEX,NEG,PAR"),
                    TextoPartidaPyG(Formato, orden.at(i)) + kSep + QString() + kSep + QString::number(orden.at(i)));
  }
  FicSeleccionPartida->First();
}

// ---- Line navigation ----

void TF202::Barra1Funcion(int Funcion) {
  if (Funcion == 10 || Funcion == 11) {
    const int actual = SeleccionPartida->Valor().toInt();
    if (!FicSeleccionPartida->Locate(QStringLiteral("LIN"), actual)) return;
    bool extremo = false;
    bool hay = false;
    while (!extremo) {
      if (Funcion == 10) FicSeleccionPartida->Prior();
      else FicSeleccionPartida->Next();
      extremo = Funcion == 10 ? FicSeleccionPartida->Bof() : FicSeleccionPartida->Eof();
      const int lin = FicSeleccionPartida->FieldByName(QStringLiteral("LIN"))->AsInteger();
      if (lin == SeleccionPartida->Valor().toInt()) break;
      SeleccionPartida->setValor(lin);
      MostrarGrafica(1, false, true);
      if (HayDatos) {
        MostrarGrafica(1, false, false);
        hay = true;
        break;
      }
    }
    if (!hay) {
      SeleccionPartida->setValor(actual);
      MensajeAviso(QStringLiteral("No hay datos que mostrar"));
    }
    return;
  }
  if (Funcion >= 1 && Funcion <= 3) {
    if (Periodo->Valor().toString().trimmed().isEmpty()) {
      MensajeAviso(QStringLiteral("Déberar indicar el periodo contable"));
      Periodo->Foco();
      return;
    }
    if (SeleccionPartida->Valor().toInt() == 0) {
      MensajeAviso(QStringLiteral("Déberar indicar la partida"));
      SeleccionPartida->Foco();
      return;
    }
    if (Comparativa->Ve() == 2) ComparativaMensual(Funcion);
    else if (Comparativa->Ve() == 1) ComparativaAnual(Funcion);
  }
}

void TF202::BuscarPartidaConDatos() {
  FicSeleccionPartida->First();
  SeleccionPartida->setValor(1);
  if (!FicSeleccionPartida->Locate(QStringLiteral("LIN"), 1)) return;
  int anterior = 1;
  while (true) {
    FicSeleccionPartida->Next();
    if (FicSeleccionPartida->Eof()) {
      SeleccionPartida->setValor(anterior);
      return;
    }
    anterior = SeleccionPartida->Valor().toInt();
    SeleccionPartida->setValor(FicSeleccionPartida->FieldByName(QStringLiteral("LIN"))->AsInteger());
    if (MostrarGrafica(1, false, true)) {
      MostrarGrafica(1, false, false);
      return;
    }
  }
}

// ---- The runs ----

TSeleccionComparativaPyG TF202::Seleccion(bool Imprimir) const {
  TSeleccionComparativaPyG s;
  s.Formato = Formato->Ve() == 2 ? 2 : 1;
  s.Doble = Doble->Ve() == 0 ? 1 : Doble->Ve();
  if (ParametrosActual().Analitica) {
    s.GrupoAnalitica = GrupoAnalitica->Valor().toString().trimmed();
    s.SubgrupoAnalitica = SubgrupoAnalitica->Valor().toInt();
  }
  s.Nivel = Nivel->Ve() == 0 ? 1 : Nivel->Ve();
  s.Partida = PartidaSeleccionada();
  s.Imprimir = Imprimir;
  s.DigitosPlan = ParametrosActual().DigitosPlan;
  s.DigitosAuxiliar = ParametrosActual().DigitosAuxiliar;
  return s;
}

int TF202::PartidaSeleccionada(bool* Negativa) const {
  if (Negativa) *Negativa = false;
  if (!FicSeleccionPartida->Locate(QStringLiteral("LIN"), SeleccionPartida->Valor().toInt())) return 0;
  if (Negativa) *Negativa = FicSeleccionPartida->FieldByName(QStringLiteral("NEG"))->AsString().trimmed() == QLatin1String("*");
  return FicSeleccionPartida->FieldByName(QStringLiteral("PAR"))->AsInteger();
}

void TF202::OcultarTotales(bool EsMensual) {
  TableroTotalesANUAL->hide();
  TableroTotalesMENSUAL->hide();
  for (QLabel* e : EsMensual ? MesImp : Ano + Importe) e->clear();
}

void TF202::AsignarCuentas() {
  Cuentas = AsignarCuentasPyG(Formato->Ve() == 2 ? 2 : 1);
  SiAsignadoCuentas = true;
}

bool TF202::ChequearCuentas(int Slot, QString& Cuenta) {
  return ChequearCuentasPyG(Cuentas, Ejercicios.value(Slot - 1), Doble->Ve() == 0 ? 1 : Doble->Ve(),
                            ParametrosActual().DigitosPlan, Cuenta);
}

void TF202::GuardarDatos(const TDatosComparativaPyG& Datos, bool EsMensual) {
  const int columnas = EsMensual ? 13 : NAnos();
  for (int l = 1; l <= LineasComparativaPyG; ++l) {
    QStringList v;
    v << QString::number(l);
    for (int c = 1; c <= 13; ++c) v << (c <= columnas ? ImporteATexto(false, Datos.Importe(l, c)) : QString());
    InsertarRegistroConsulta(FicTemporalPartidas, v.join(kSep));
  }
  const int par = PartidaSeleccionada();
  for (const TDetalleCuentaPyG& d : Datos.Detalle) {
    QStringList v;
    v << QString::number(par) << d.Clave << d.Texto;
    for (int c = 0; c < 13; ++c) v << ImporteATexto(false, d.Importes[c]);
    InsertarRegistroConsulta(FicTemporalCtas, v.join(kSep));
  }
}

void TF202::ComparativaAnual(int Funcion) {
  const bool imprimir = Funcion >= 1 && Funcion <= 3;
  if (!imprimir) Grafica->hide();
  OcultarTotales(false);
  const QString periodo = Periodo->Valor().toString().trimmed();
  if (periodo.isEmpty() || SeleccionPartida->Valor().toInt() == 0 || FechaInicial->Valor().toInt() == 0 ||
      FechaFinal->Valor().toInt() == 0 || Formato->Ve() == 0)
    return;
  AbrirMensajeProceso(QStringLiteral("Calculando Pérdidas y Ganancias"), false);
  QString cuenta, fallo;
  try {
    Ejercicios = EjerciciosComparados(periodo, FechaInicial->Valor().toInt(), FechaFinal->Valor().toInt());
    if (Ejercicios.isEmpty()) Ejercicios.append({periodo, FechaInicial->Valor().toInt(), FechaFinal->Valor().toInt(), {}});
    if (!SiAsignadoCuentas) {
      ActualizarMensajeProceso(QStringLiteral("Asignando cuentas"));
      AsignarCuentas();
    }
    if (!SiChequeadoCuentas) {
      ActualizarMensajeProceso(QStringLiteral("Chequeando cuentas"));
      for (int y = 1; y <= NAnos() && fallo.isEmpty(); ++y)
        if (!ChequearCuentas(y, cuenta)) fallo = Ejercicios.at(y - 1).Codigo;
      if (fallo.isEmpty()) SiChequeadoCuentas = true;
    }
    ActualizarMensajeProceso(QStringLiteral("Calculando totales"));
    CerrarMensajeProceso();
    if (!fallo.isEmpty()) {
      MensajeAviso(QStringLiteral("La cuenta ") + cuenta + QStringLiteral(" del ejercicio ") + fallo +
                   QStringLiteral(" no está asignada a ningún apartado del Libro Oficial"));
      return;
    }
    AbrirMensajeProceso(QStringLiteral("Calculando Pérdidas y Ganancias"), false);
    FicTemporalPartidas->EmptyDataSet();
    FicTemporalCtas->EmptyDataSet();
    TDatosComparativaPyG datos;
    const TSeleccionComparativaPyG s = Seleccion(imprimir);
    for (int y = 1; y <= NAnos(); ++y) {
      ActualizarMensajeProceso(QStringLiteral("Calculando datos ejercicio ") + Ejercicios.at(y - 1).Codigo);
      CalcularEjercicioPyG(Cuentas, s, Ejercicios.at(y - 1), y, datos);
    }
    GuardarDatos(datos, false);
    MostrarGrafica(Funcion == 1 ? 2 : Funcion == 2 ? 3 : Funcion == 3 ? 5 : 1, imprimir, false);
    CerrarMensajeProceso();
  } catch (const ErrorPrograma& e) {
    CerrarMensajeProceso();
    MensajeAviso(e.Mensaje());
  }
}

void TF202::ComparativaMensual(int Funcion) {
  const bool imprimir = Funcion >= 1 && Funcion <= 3;
  if (!imprimir) Grafica->hide();
  OcultarTotales(true);
  const QString periodo = Periodo->Valor().toString().trimmed();
  if (periodo.isEmpty() || SeleccionPartida->Valor().toInt() == 0 || FechaInicial->Valor().toInt() == 0 ||
      FechaFinal->Valor().toInt() == 0 || Formato->Ve() == 0)
    return;
  // The monthly run compares the screen's own period over its own dates,
  // never the slot a yearly run left.
  Ejercicios = {{periodo, FechaInicial->Valor().toInt(), FechaFinal->Valor().toInt(), {}}};
  AbrirMensajeProceso(QStringLiteral("Calculando Pérdidas y Ganancias"), false);
  try {
    if (!SiAsignadoCuentas) {
      ActualizarMensajeProceso(QStringLiteral("Asignando cuentas"));
      AsignarCuentas();
    }
    if (!SiChequeadoCuentas) {
      ActualizarMensajeProceso(QStringLiteral("Chequeando cuentas"));
      QString cuenta;
      if (!ChequearCuentas(1, cuenta)) {
        CerrarMensajeProceso();
        MensajeAviso(QStringLiteral("La cuenta ") + cuenta + QStringLiteral(" del ejercicio ") + periodo +
                     QStringLiteral(" no está asignada a ningún apartado del Libro Oficial"));
        return;
      }
      SiChequeadoCuentas = true;
    }
    CerrarMensajeProceso();
    AbrirMensajeProceso(QStringLiteral("Calculando Pérdidas y Ganancias"), false);
    FicTemporalPartidas->EmptyDataSet();
    FicTemporalCtas->EmptyDataSet();
    TDatosComparativaPyG datos;
    ActualizarMensajeProceso(QStringLiteral("Calculando datos ejercicio ") + periodo);
    CalcularMesesPyG(Cuentas, Seleccion(imprimir), Ejercicios.first(), datos);
    GuardarDatos(datos, true);
    MostrarGrafica(Funcion == 1 ? 2 : Funcion == 2 ? 3 : Funcion == 3 ? 5 : 1, imprimir, false);
    CerrarMensajeProceso();
  } catch (const ErrorPrograma& e) {
    CerrarMensajeProceso();
    MensajeAviso(e.Mensaje());
  }
}

// ---- The chart and the print ----

bool TF202::MostrarGrafica(int TipoSalida, bool Imprimir, bool SoloPrueba) {
  const bool mensual = Mensual();
  TableroTotalesANUAL->setVisible(!mensual);
  TableroTotalesMENSUAL->setVisible(mensual);
  HayDatos = false;
  bool negativa = false;
  const int par = PartidaSeleccionada(&negativa);
  double imp[14] = {};
  if (par != 0 && FicTemporalPartidas->Locate(QStringLiteral("PAR"), par))
    for (int i = 1; i <= 13; ++i) {
      imp[i] = FicTemporalPartidas->FieldByName(QStringLiteral("IMP%1").arg(i))->AsFloat();
      if (negativa) imp[i] = -imp[i];
      if (imp[i] != 0) HayDatos = true;
    }
  if (SoloPrueba || par == 0) return HayDatos;
  if (!HayDatos) return false;
  const int formato = Formato->Ve() == 2 ? 2 : 1;
  const int barras = mensual ? 13 : 5;
  const auto titulos = [&](RDatosGrafica& r) {
    for (int n = 1; n <= barras; ++n)
      r.TitEjercicios[n] = mensual ? TituloMesComparativa(n) : Ejercicios.value(n - 1).Codigo;
  };
  RDatosGrafica r;
  int contador = 1;
  r.Titulo = TextoPartidaPyG(formato, par);
  r.Tipo = 1;
  for (int n = 1; n <= barras; ++n) r.Importes[n] = imp[n];
  titulos(r);
  for (int n = 1; n <= barras; ++n) {
    if (mensual) {
      MesImp[n - 1]->setText(ImporteATexto(true, imp[n]));
    } else {
      Importe[n - 1]->setText(ImporteATexto(true, imp[n]));
      Ano[n - 1]->setText(Ejercicios.value(n - 1).Codigo);
    }
  }
  r.NomFicGrafico = FicheroGraficaComparativa(contador);
  DibujarGrafica(r, Imprimir);
  if (!Imprimir) return true;

  const QString informe = mensual ? QStringLiteral("GraficaInformesMensuales") : QStringLiteral("GraficaInformesAnuales");
  ProcesarInformeRave(0, informe, QString());
  if (!ProyectoRaveActual()) return true;
  ProcesarInformeRave(2, QStringLiteral("GraficaPrincipal"), r.NomFicGrafico);
  ProcesarInformeRave(7, QStringLiteral("Eti"), QString());
  ProcesarInformeRave(1, QStringLiteral("EtiTitulo"), QStringLiteral("Pérdidas y Ganancias"));
  if (mensual) {
    for (int n = 1; n <= 13; ++n)
      ProcesarInformeRave(1, QStringLiteral("EtiMesImp%1").arg(n), ImporteATexto(true, imp[n]));
  } else {
    for (int n = 1; n <= NAnos(); ++n) {
      ProcesarInformeRave(1, QStringLiteral("EtiImporte%1").arg(n), ImporteATexto(true, imp[n]));
      ProcesarInformeRave(1, QStringLiteral("EtiAno%1").arg(n), Ejercicios.at(n - 1).Codigo);
    }
  }
  // The print table: one row per account chart with amounts.
  std::unique_ptr<TClientDataSet> impresion(
      CrearTablaMemoria(QStringLiteral("FicImpresionGraficos_202"), DefinicionImpresion()));
  impresion->CreateDataSet();
  int filas = 0;
  for (FicTemporalCtas->First(); !FicTemporalCtas->Eof(); FicTemporalCtas->Next()) {
    if (FicTemporalCtas->FieldByName(QStringLiteral("PAR"))->AsInteger() != par) continue;
    RDatosGrafica c;
    bool hay = false;
    for (int n = 1; n <= 13; ++n) {
      c.Importes[n] = FicTemporalCtas->FieldByName(QStringLiteral("IMP%1").arg(n))->AsFloat();
      if (negativa) c.Importes[n] = -c.Importes[n];
      if (c.Importes[n] != 0) hay = true;
    }
    if (!hay) continue;
    ++contador;
    c.Titulo = FicTemporalCtas->FieldByName(QStringLiteral("TEX"))->AsString().trimmed();
    c.Tipo = 2;
    for (int n = barras + 1; n <= 13; ++n) c.Importes[n] = 0;
    titulos(c);
    c.NomFicGrafico = FicheroGraficaComparativa(contador);
    DibujarGrafica(c, true);
    const QString lin = QString::number(++filas);
    InsertarRegistroConsulta(impresion.get(), lin);
    QStringList campos{QStringLiteral("RUTA")}, valores{c.NomFicGrafico};
    for (int n = 1; n <= barras; ++n) {
      campos << QStringLiteral("IMP1%1").arg(n) << QStringLiteral("ANO1%1").arg(n);
      valores << ImporteATexto(true, c.Importes[n]) << c.TitEjercicios[n];
    }
    ModificarCampos(impresion.get(), lin, campos.join(QLatin1Char(',')), valores.join(kSep));
  }
  DatosPrincipal().ConexionGenerarPDF = impresion.get();
  const TEjercicioComparado uno = Ejercicios.value(0);
  ProcesarInformeRave(1, QStringLiteral("EtiLinea1"), LineaRangoComparativa(uno.FechaInicial, uno.FechaFinal));
  if (mensual) ProcesarInformeRave(1, QStringLiteral("EtiLinea2"), QStringLiteral("Ejercicio ") + uno.Codigo);
  if (TipoSalida == 2) ProcesarInformeRave(3, informe, QStringLiteral("Pagina1"));
  if (TipoSalida == 3) ProcesarInformeRave(4, informe, QStringLiteral("Pagina1"));
  if (TipoSalida == 5) {
    TDatosCorreoInforme d;
    d.Informe = informe;
    d.Paginas = QStringLiteral("Pagina1");
    d.Documento = QStringLiteral("PerdidasyGanancias");
    d.Asunto = QStringLiteral("Perdidas y Ganancias");
    d.Direccion = ParametrosActual().EMail;
    d.Dialogo = true;
    EnviarInformeRaveCorreo(d);
  }
  DatosPrincipal().ConexionGenerarPDF = nullptr;
  return true;
}

void TF202::DibujarGrafica(const RDatosGrafica& Datos, bool Imprimir) {
  const bool mensual = Mensual();
  DibujarGraficaComparativa(Imprimir ? GraficaAux : Grafica, Datos, mensual, mensual ? 12 : NAnos(), Datos.Tipo == 2);
  if (Imprimir) GraficaAux->hide();
}
