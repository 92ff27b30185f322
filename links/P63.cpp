#include "links/P63.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <cmath>
#include <exception>

#include "accounting/AsientoNomina.h"
#include "accounting/Asientos.h"
#include "accounting/EmpresaAdjunta.h"
#include "accounting/ImportesNomina.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/PasoPantalla.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/BotonGrafico.h"
#include "controls/Entrada.h"
#include "ledger/CamposLedger.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Save 1 "Generar Asiento" and delete 2 "Borrar Asiento"; no print, no new.
QStringList BotonesF63() {
  return DescripcionBotones({QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("0*")},
                            {QStringLiteral("Diskette*Generar Asiento"), QStringLiteral("Borrado*Borrar Asiento")});
}

// The payroll files the screen reads.
const QList<int> kFicheros{2, 13, 18, 19, 40, 43, 100, 440};

// Rows of the amounts group: the debit column's edit at 180, the credit
// column's at 310.
constexpr int kFila = 26;
constexpr int kTopImportes = 40;

TEntrada* CampoImporte(TFormulario* f, QWidget* Padre, const char* Nombre, const char* Campo, const QString& Titulo, int Fila,
                  bool Debe, bool AlLado = false, bool Negrita = false) {
  const int top = kTopImportes + Fila * kFila;
  return new TEntrada(f, Padre,
                      {.Name = QLatin1String(Nombre), .Left = AlLado ? 296 : 10, .Top = top, .Barra = 1,
                       .Field = QLatin1String(Campo), .Tipo = ::Importe, .LongitudEdit = 14,
                       .Titulo = AlLado ? QStringLiteral(" ") : Titulo,
                       .TituloEsp = AlLado ? 14 : (Debe ? 170 : 300), .EdicionWidth = 110,
                       .EtiquetaNegrita = Negrita, .Enabled = false});
}

double V(const TEntrada* e) { return e->Valor().toDouble(); }

}  // namespace

TF63::TF63(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F63"));
  setWindowTitle(QStringLiteral("Contabilización de Nómina"));
  setTag(63);
  resize(640, 640);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  GrupoEnlace = GrupoLedger(this, "GrupoEnlace", QStringLiteral("Datos del enlace con Nóminas"), 10, 45, 300, 76);
  LabelBD = new QLabel(QStringLiteral("Base de datos: XXXXXX"), GrupoEnlace);
  LabelBD->setObjectName(QStringLiteral("LabelBD"));
  LabelBD->setGeometry(10, 22, 280, 20);
  LabelUnidad = new QLabel(QStringLiteral("Unidad: "), GrupoEnlace);
  LabelUnidad->setObjectName(QStringLiteral("LabelUnidad"));
  LabelUnidad->setGeometry(10, 48, 280, 20);
  GrupoContabilizacion = GrupoLedger(this, "GrupoContabilizacion", QStringLiteral("Contabilización"), 320, 45, 310, 76);
  Ejercicio = new TEntrada(this, GrupoContabilizacion,
                           {.Name = QStringLiteral("Ejercicio"), .Left = 10, .Top = 20, .Barra = 1,
                            .Field = QStringLiteral("EJE"), .LongitudEdit = 5, .Titulo = QStringLiteral("Ejercicio"),
                            .TituloEsp = 80, .EdicionWidth = 60, .Enabled = false});
  Serie = new TEntrada(this, GrupoContabilizacion,
                       {.Name = QStringLiteral("Serie"), .Left = 160, .Top = 20, .Barra = 1,
                        .Field = QStringLiteral("SER"), .LongitudEdit = 5, .Titulo = QStringLiteral("Serie"),
                        .TituloEsp = 50, .EdicionWidth = 60, .Enabled = false});
  Documento = new TEntrada(this, GrupoContabilizacion,
                           {.Name = QStringLiteral("Documento"), .Left = 10, .Top = 46, .Barra = 1,
                            .Field = QStringLiteral("DOC"), .Tipo = Entero, .LongitudEdit = 5,
                            .Titulo = QStringLiteral("Documento"), .TituloEsp = 80, .EdicionWidth = 60,
                            .Enabled = false});
  BotonGrafico1 = new TBotonGrafico(GrupoContabilizacion, this);
  BotonGrafico1->setObjectName(QStringLiteral("BotonGrafico1"));
  BotonGrafico1->setText(QStringLiteral("?"));
  BotonGrafico1->setGeometry(160, 44, 30, 24);

  GrupoSeleccion = GrupoLedger(this, "GrupoSeleccion", QStringLiteral("Selección de Datos"), 10, 126, 620, 112);
  TipoPago = new TEntrada(this, GrupoSeleccion,
                          {.Name = QStringLiteral("TipoPago"), .Left = 10, .Top = 20, .TipoEntrada = TeOpciones,
                           .Tipo = Entero, .Titulo = QStringLiteral("Tipo de pago"), .TituloEsp = 90, .ComboWidth = 170,
                           .Items = {QStringLiteral("Pago Mes"), QStringLiteral("Paga Extraordinaria"),
                                     QStringLiteral("Liquidación Atrasos")}});
  Ano = new TEntrada(this, GrupoSeleccion,
                     {.Name = QStringLiteral("Ano"), .Left = 320, .Top = 20, .Barra = 1, .Field = QStringLiteral("ANO"),
                      .Tipo = Entero, .LongitudEdit = 4, .Titulo = QStringLiteral("     Año"), .TituloEsp = 70,
                      .EdicionWidth = 50});
  MesNomina = new TEntradaConsulta(this, GrupoSeleccion,
                                   {.Name = QStringLiteral("MesNomina"), .Left = 10, .Top = 50, .FicheroSalida = 901,
                                    .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                                    .CamposGrid = QStringLiteral("COD(40/Mes),NOM(150/ )"), .Tipo = ecEntero,
                                    .LongitudEdit = 2, .Titulo = QStringLiteral("Mes"), .TituloEsp = 90,
                                    .WidthEntrada = 40, .WidthSalida = 150});
  Paga = new TEntrada(this, GrupoSeleccion,
                      {.Name = QStringLiteral("Paga"), .Left = 10, .Top = 50, .Tipo = Entero, .LongitudEdit = 3,
                       .Titulo = QStringLiteral("Paga"), .TituloEsp = 90, .EdicionWidth = 40, .Visible = false});
  NombrePaga = new TEntrada(this, GrupoSeleccion,
                            {.Name = QStringLiteral("NombrePaga"), .Left = 150, .Top = 50, .LongitudEdit = 50,
                             .Titulo = QStringLiteral(" "), .TituloEsp = 10, .EdicionWidth = 200, .Enabled = false,
                             .Visible = false});
  Atrasos = new TEntrada(this, GrupoSeleccion,
                         {.Name = QStringLiteral("Atrasos"), .Left = 10, .Top = 50, .Tipo = Entero, .LongitudEdit = 4,
                          .Obligatorio = true, .Titulo = QStringLiteral("Número"), .TituloEsp = 90, .EdicionWidth = 50,
                          .Visible = false});
  NombreAtrasos = new TEntrada(this, GrupoSeleccion,
                               {.Name = QStringLiteral("NombreAtrasos"), .Left = 150, .Top = 50, .LongitudEdit = 50,
                                .Obligatorio = true, .Titulo = QStringLiteral(" "), .TituloEsp = 10,
                                .EdicionWidth = 300, .Enabled = false, .Visible = false});
  Fecha = new TEntrada(this, GrupoSeleccion,
                       {.Name = QStringLiteral("Fecha"), .Left = 10, .Top = 80, .Barra = 1, .Field = QStringLiteral("FEC"),
                        .Tipo = ::Fecha, .Titulo = QStringLiteral("Fecha"), .TituloEsp = 90});
  Mes = new TEntrada(this, this,
                     {.Name = QStringLiteral("Mes"), .Barra = 1, .Field = QStringLiteral("MES"), .Tipo = Entero,
                      .Obligatorio = true, .Visible = false});

  GrupoAsiento = GrupoLedger(this, "GrupoAsiento", QStringLiteral("Datos Asiento Nómina"), 10, 244, 620, 390);
  auto* debe = new QLabel(QStringLiteral("Debe"), GrupoAsiento);
  debe->setObjectName(QStringLiteral("LabelDebe"));
  debe->setGeometry(180, 18, 110, 18);
  debe->setAlignment(Qt::AlignCenter);
  auto* haber = new QLabel(QStringLiteral("Haber"), GrupoAsiento);
  haber->setObjectName(QStringLiteral("LabelHaber"));
  haber->setGeometry(310, 18, 110, 18);
  haber->setAlignment(Qt::AlignCenter);
  SueldosySalarios = CampoImporte(this, GrupoAsiento, "SueldosySalarios", "DEBSS", QStringLiteral("Sueldos y Salarios"), 0, true);
  Exento = CampoImporte(this, GrupoAsiento, "Exento", "DEBDIE", QStringLiteral("Exento I.R.P.F."), 1, true);
  Indemnizacion = CampoImporte(this, GrupoAsiento, "Indemnizacion", "DEBIND", QStringLiteral("Exento indemnización"), 2, true);
  SSocialTrabajador = CampoImporte(this, GrupoAsiento, "SSocialTrabajador", "HABSS", QStringLiteral("Seguridad Social"), 3, false);
  IRPF = CampoImporte(this, GrupoAsiento, "IRPF", "HABIRP", QStringLiteral("I.R.P.F."), 4, false);
  CampoAnticipos = CampoImporte(this, GrupoAsiento, "CampoAnticipos", "HABANT", QStringLiteral("Anticipos"), 5, false);
  CampoCuotaSindical = CampoImporte(this, GrupoAsiento, "CampoCuotaSindical", "HABSIN", QStringLiteral("Cuota Sindical"), 6, false);
  OtrasDeducciones = CampoImporte(this, GrupoAsiento, "OtrasDeducciones", "HABOD", QStringLiteral("Otras Deducciones"), 7, false);
  Remuneraciones = CampoImporte(this, GrupoAsiento, "Remuneraciones", "HABRPP", QStringLiteral("Rem. Pendientes Pago"), 8, false);
  PeriodificacionPagas =
      CampoImporte(this, GrupoAsiento, "PeriodificacionPagas", "DEBPP", QStringLiteral("Periodificación Pagas"), 9, true);
  ProrratasDebe = CampoImporte(this, GrupoAsiento, "ProrratasDebe", "DEBPRO", QStringLiteral("Prorratas"), 10, true);
  ProrratasHaber = CampoImporte(this, GrupoAsiento, "ProrratasHaber", "HABPRO", QString(), 10, false, true);
  SSocialEmpresaDebe =
      CampoImporte(this, GrupoAsiento, "SSocialEmpresaDebe", "DEBSSE", QStringLiteral("S. Social Empresa"), 11, true);
  SSocialEmpresaHaber = CampoImporte(this, GrupoAsiento, "SSocialEmpresaHaber", "HABSSE", QString(), 11, false, true);
  TotalDebe = CampoImporte(this, GrupoAsiento, "TotalDebe", "TOTDEB", QStringLiteral("TOTAL ASIENTO"), 12, true, false, true);
  TotalHaber = CampoImporte(this, GrupoAsiento, "TotalHaber", "TOTHAB", QString(), 12, false, true);

  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 11,
                   .Botones = BotonesF63(),
                   .CampoClavePrimera = Ano,
                   .CampoClaveSegunda = Mes,
                   .CampoFoco = Fecha,
                   .Construir = true});
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  Barra1->OnAntesdeEscribir = [this](QObject*) { Barra1AntesdeEscribir(); };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  Barra1->OnAntesdeBorrar = [this](QObject*, bool& NoBorrar) { Barra1AntesdeBorrar(NoBorrar); };
  Barra1->OnAntesdeEliminar = [this](QObject*) { Barra1AntesdeEliminar(); };
  Barra1->OnDespuesdeBorrar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  TipoPago->OnSalidaconCambio = [this](QObject*) { TipoPagoSalidaconCambio(); };
  MesNomina->OnSalidaconCambio = [this](QObject*) { MesNominaSalidaconCambio(); };
  Paga->OnSalidaconCambio = [this](QObject*) { PagaSalidaconCambio(); };
  Atrasos->OnSalidaconCambio = [this](QObject*) { AtrasosSalidaconCambio(); };
  Fecha->OnSalidaconCambio = [this](QObject*) { FechaSalidaconCambio(); };
  for (TEntrada* e : {SueldosySalarios, Exento, Indemnizacion, SSocialTrabajador, IRPF, CampoAnticipos,
                      CampoCuotaSindical, OtrasDeducciones, Remuneraciones, PeriodificacionPagas, ProrratasDebe,
                      ProrratasHaber, SSocialEmpresaDebe, SSocialEmpresaHaber})
    e->OnSalida = [this](QObject*) { TotalizarAsiento(); };
  QObject::connect(BotonGrafico1, &QToolButton::clicked, this, [this] { BotonGrafico1Click(); });
  MesNomina->RefrescarFicherosTemporales();
  OnShow = MostrarVentana;
  // Closing frees the screen and releases the payroll database.
  OnClose = [this](QObject* Sender, TCloseAction& Action) {
    ConfirmarCierreVentana(Sender, Action);
    if (Action == caFree) Nominas.reset();
  };

  const TTextosEnlaceNominas t = TextosEnlaceNominas();
  LabelBD->setText(t.BaseDatos);
  LabelUnidad->setText(t.Unidad);
  Nominas = AdjuntarNominas(kFicheros);
  if (!Nominas) NoEnlace = true;
  Loaded();
}

TF63::~TF63() = default;

bool TF63::Enlazada() const { return Nominas && Nominas->Abierta(); }

bool TF63::event(QEvent* Evento) {
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && Activada()) FormActivate();
  return r;
}

void TF63::FormActivate() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
}

void TF63::PrimeraVez() {
  FormActivate();
  if (NoEnlace) {
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  const TParametrosActual& p = ParametrosActual();
  TipoPago->setValor(1);
  Ano->setValor(p.AnoDefecto);
  for (TEntrada* e : {Paga, NombrePaga, Atrasos, NombreAtrasos}) e->setVisible(false);
  const QList<QPair<TEntrada*, QString>> cuentas = {
      {SueldosySalarios, p.CuentaSueldosySalarios},  {SSocialTrabajador, p.CuentaSSocialTrabajador},
      {IRPF, p.CuentaIRPF},                          {OtrasDeducciones, p.CuentaOtrasDeducciones},
      {Remuneraciones, p.CuentaRemuneraciones},      {CampoAnticipos, p.CuentaAnticipos},
      {CampoCuotaSindical, p.CuentaCuotaSindical},   {Exento, p.CuentaExento},
      {Indemnizacion, p.CuentaIndemnizacion},        {PeriodificacionPagas, p.CuentaPeriodificacionPagas},
      {ProrratasDebe, p.CuentaProrratasDebe},        {ProrratasHaber, p.CuentaProrratasHaber},
      {SSocialEmpresaDebe, p.CuentaSSocialEmpresaDebe}, {SSocialEmpresaHaber, p.CuentaSSocialEmpresaHaber}};
  for (const auto& [campo, cuenta] : cuentas) campo->setVisible(!cuenta.trimmed().isEmpty());
  Empresas.clear();
  for (int i = 1; i <= 15; ++i)
    if (p.Empresas[i] != 0) Empresas << p.Empresas[i];
  CuotaSindical = 0;
  Anticipos = 0;
  try {
    const QList<TFilaDatos> f =
        LeerFilasFicheroCampos(1040, QString(), QStringLiteral("COD,CONSIN,CONANT"), 0, Igual(QStringLiteral("COD"), 1));
    if (!f.isEmpty()) {
      if (!p.CuentaCuotaSindical.trimmed().isEmpty()) CuotaSindical = f.first().value(QStringLiteral("CONSIN")).toInt();
      if (!p.CuentaAnticipos.trimmed().isEmpty()) Anticipos = f.first().value(QStringLiteral("CONANT")).toInt();
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  MesNomina->Foco();
  PrimerPaso = true;
}

void TF63::TipoPagoSalidaconCambio() {
  for (QWidget* w : std::initializer_list<QWidget*>{MesNomina, Paga, NombrePaga, Atrasos, NombreAtrasos})
    w->setVisible(false);
  switch (TipoPago->Ve()) {
    case 2:
      Ano->setTitulo(QStringLiteral("     Año"));
      Paga->setVisible(true);
      NombrePaga->setVisible(true);
      Paga->Foco();
      break;
    case 3:
      Ano->setTitulo(QStringLiteral(" Año Pago"));
      Atrasos->setVisible(true);
      NombreAtrasos->setVisible(true);
      Atrasos->Foco();
      break;
    default:
      Ano->setTitulo(QStringLiteral("     Año"));
      MesNomina->setVisible(true);
      MesNomina->Foco();
      break;
  }
}

void TF63::LeerRun() { Barra1->SalidaCampoClave(2, Mes); }

void TF63::MesNominaSalidaconCambio() {
  const int mes = MesNomina->Valor().toInt();
  Mes->setValor(mes);
  NombredelMes = QStringLiteral("Nómina ") + NombreMes(mes, false);
  LeerRun();
}

void TF63::PagaSalidaconCambio() {
  const int paga = Paga->Ve();
  if (paga > 12) {
    NombrePaga->setText(QStringLiteral("Paga Extraordinaria"));
    NombredelMes = QStringLiteral("Paga Extraordinaria");
    Mes->setValor(paga);
    LeerRun();
    return;
  }
  MensajeAviso(QStringLiteral("El número de paga debe de ser mayor de 12"));
  Paga->setValor(0);
  Mes->setValor(0);
  NombrePaga->setText(QString());
  Paga->Foco();
}

void TF63::AtrasosSalidaconCambio() {
  const int numero = Atrasos->Ve();
  const QList<TFilaDatos> f = LeerFilasFicheroCampos(
      1100, QString(), QStringLiteral("ANO,COD,EMP,NOM,FEC"), 0,
      {Igual(QStringLiteral("ANO"), Ano->Ve()), Igual(QStringLiteral("COD"), numero)});
  QString aviso;
  if (f.isEmpty())
    aviso = QStringLiteral("No existe la liquidación de atrasos");
  else if (!Empresas.contains(f.first().value(QStringLiteral("EMP")).toInt()))
    aviso = QStringLiteral("La liquidación de atrasos no corresponde a la empresa indicada");
  if (!aviso.isEmpty()) {
    MensajeAviso(aviso);
    Atrasos->setValor(0);
    Mes->setValor(0);
    NombreAtrasos->setText(QString());
    Fecha->setValor(0);
    Atrasos->Foco();
    return;
  }
  const QString nombre = f.first().value(QStringLiteral("NOM")).toString().trimmed();
  NombreAtrasos->setText(nombre);
  NombredelMes = nombre;
  Mes->setValor(1000 + numero);
  LeerRun();
}

void TF63::FechaSalidaconCambio() {
  const QString periodo = BuscarPeriodoFecha(true, Fecha->Valor().toInt());
  Ejercicio->setText(periodo);
  if (!periodo.isEmpty()) return;
  MensajeAviso(QStringLiteral("La fecha no está incluida en ningún periodo contable"));
  Fecha->setValor(0);
  Fecha->Foco();
}

void TF63::BotonGrafico1Click() {
  const QString periodo = Ejercicio->Text().trimmed();
  const QString serie = Serie->Text().trimmed();
  const int documento = Documento->Ve();
  if (periodo.isEmpty() || serie.isEmpty() || documento == 0) return;
  TPasoPantalla paso;
  paso.EjercicioPaso = periodo;
  paso.SeriePaso = serie;
  paso.NumeroPaso = documento;
  if (TAplicacion* a = ObtenerAplicacion()) a->EntrarenOpcion(6, paso);
}

void TF63::Barra1DespuesdeLeer() {
  if (!Barra1->Insertar) return;
  if (!Confirmar(QStringLiteral("El asiento de la nómina no está generado"), QStringLiteral("¿Desea realizar el cálculo?"),
                 true))
    return;
  CalcularAsiento();
  const int ano = Ano->Ve();
  const int mes = Mes->Ve();
  int fecha = 0;
  if (TipoPago->Ve() == 3 && Atrasos->Ve() != 0) {
    const QList<TFilaDatos> f = LeerFilasFicheroCampos(
        1100, QString(), QStringLiteral("ANO,COD,FEC"), 0,
        {Igual(QStringLiteral("ANO"), ano), Igual(QStringLiteral("COD"), Atrasos->Ve())});
    fecha = ano * 10000 + (f.isEmpty() ? 0 : f.first().value(QStringLiteral("FEC")).toInt());
  } else if (mes >= 1 && mes < 13) {
    fecha = ano * 10000 + mes * 100 + DiasMes(mes, ano);
  }
  Fecha->setValor(fecha);
  if (fecha == 0) {
    Fecha->Foco();
    return;
  }
  const QString periodo = BuscarPeriodoFecha(true, fecha);
  Ejercicio->setText(periodo);
  if (periodo.isEmpty()) {
    Fecha->setValor(0);
    Fecha->Foco();
  }
}

void TF63::Barra1AntesdeGrabar(bool& NoGrabar) {
  if (Mes->Ve() == 0 || Ano->Ve() == 0 || Fecha->Valor().toInt() == 0) {
    MensajeAviso(QStringLiteral("Faltan datos para contabilizar asiento"));
    NoGrabar = true;
    return;
  }
  if (std::llround(V(TotalDebe) * 100) != std::llround(V(TotalHaber) * 100) &&
      !Confirmar(QStringLiteral("El asiento está descuadrado"),
                 QStringLiteral("Confirme si desea confirmar con la grabación"), false)) {
    NoGrabar = true;
    return;
  }
  if (ParametrosActual().SerieNomina.trimmed().isEmpty()) {
    MensajeAviso(QStringLiteral("No se ha definido la Serie para contabilizar la Nómina"));
    NoGrabar = true;
    return;
  }
  if (ComprobarPeriodoCerrado(true, Ejercicio->Text().trimmed(), Fecha->Valor().toInt(), false)) {
    MensajeAviso(QString::fromUtf8(kNominaPeriodoCerrado));
    NoGrabar = true;
  }
}

void TF63::Barra1AntesdeEscribir() {
  // The key file 11 holds for the run before the bar writes it: the entry
  // this save replaces.
  nuevo = Barra1->Insertar;
  const QList<TFilaDatos> f = LeerFilasFicheroCampos(
      11, QString(), QStringLiteral("ANO,MES,EJE,SER,DOC"), 0,
      {Igual(QStringLiteral("ANO"), Ano->Ve()), Igual(QStringLiteral("MES"), Mes->Ve())});
  ejercicioGuardado = f.isEmpty() ? QString() : f.first().value(QStringLiteral("EJE")).toString().trimmed();
  serieGuardada = f.isEmpty() ? QString() : f.first().value(QStringLiteral("SER")).toString().trimmed();
  documentoGuardado = f.isEmpty() ? 0 : f.first().value(QStringLiteral("DOC")).toInt();
  if (f.isEmpty()) nuevo = true;
}

void TF63::Barra1OtrosProcesos() {
  TPeticionAsientoNomina p;
  p.Ano = Ano->Ve();
  p.Mes = Mes->Ve();
  p.Fecha = Fecha->Valor().toInt();
  p.Ejercicio = ejercicioGuardado;
  p.Serie = serieGuardada;
  p.Documento = documentoGuardado;
  p.Insertar = nuevo;
  p.Importes = Importes();
  p.Empresas = Empresas;
  p.NombredelMes = NombredelMes.isEmpty() ? QStringLiteral("Nómina ") + NombreMes(p.Mes, false) : NombredelMes;
  p.CuotaSindical = CuotaSindical;
  p.Anticipos = Anticipos;
  GenerarAsientoNomina(p);
}

void TF63::Barra1AntesdeBorrar(bool& NoBorrar) {
  if (Documento->Ve() == 0) return;
  if (ComprobarPeriodoCerrado(true, Ejercicio->Text().trimmed(), Fecha->Valor().toInt(), false)) {
    MensajeAviso(QString::fromUtf8(kNominaPeriodoCerrado));
    NoBorrar = true;
  }
}

void TF63::Barra1AntesdeEliminar() {
  // Inside the delete's transaction: the run's record and its entry go
  // together.
  if (Documento->Ve() != 0)
    BorrarAsiento(true, Ejercicio->Text().trimmed(), Serie->Text().trimmed(), Documento->Ve(), false);
}

void TF63::Barra1DespuesdeGrabar() { Reiniciar(); }

void TF63::Reiniciar() {
  TipoPago->setValor(1);
  Ano->setValor(ParametrosActual().AnoDefecto);
  MesNomina->setVisible(true);
  for (TEntrada* e : {Paga, NombrePaga, Atrasos, NombreAtrasos}) e->setVisible(false);
  MesNomina->setText(QString());
  Paga->setValor(0);
  Atrasos->setValor(0);
  NombrePaga->setText(QString());
  NombreAtrasos->setText(QString());
  MesNomina->Foco();
}

TImportesNomina TF63::Importes() const {
  TImportesNomina i;
  i.SueldosySalarios = V(SueldosySalarios);
  i.Exento = V(Exento);
  i.Indemnizacion = V(Indemnizacion);
  i.SSocialTrabajador = V(SSocialTrabajador);
  i.IRPF = V(IRPF);
  i.Anticipos = V(CampoAnticipos);
  i.CuotaSindical = V(CampoCuotaSindical);
  i.OtrasDeducciones = V(OtrasDeducciones);
  i.Remuneraciones = V(Remuneraciones);
  i.PeriodificacionPagas = V(PeriodificacionPagas);
  i.ProrratasDebe = V(ProrratasDebe);
  i.ProrratasHaber = V(ProrratasHaber);
  i.SSocialEmpresaDebe = V(SSocialEmpresaDebe);
  i.SSocialEmpresaHaber = V(SSocialEmpresaHaber);
  i.TotalDebe = V(TotalDebe);
  i.TotalHaber = V(TotalHaber);
  return i;
}

void TF63::PonerImportes(const TImportesNomina& i) {
  SueldosySalarios->setValor(i.SueldosySalarios);
  Exento->setValor(i.Exento);
  Indemnizacion->setValor(i.Indemnizacion);
  SSocialTrabajador->setValor(i.SSocialTrabajador);
  IRPF->setValor(i.IRPF);
  CampoAnticipos->setValor(i.Anticipos);
  CampoCuotaSindical->setValor(i.CuotaSindical);
  OtrasDeducciones->setValor(i.OtrasDeducciones);
  Remuneraciones->setValor(i.Remuneraciones);
  PeriodificacionPagas->setValor(i.PeriodificacionPagas);
  ProrratasDebe->setValor(i.ProrratasDebe);
  ProrratasHaber->setValor(i.ProrratasHaber);
  SSocialEmpresaDebe->setValor(i.SSocialEmpresaDebe);
  SSocialEmpresaHaber->setValor(i.SSocialEmpresaHaber);
  TotalDebe->setValor(i.TotalDebe);
  TotalHaber->setValor(i.TotalHaber);
}

void TF63::CalcularAsiento() {
  TImportesNomina i = Importes();
  QString mensaje;
  try {
    if (!CalcularAsientoNomina(Ano->Ve(), Mes->Ve(), Empresas, ConfiguracionNominaActual(CuotaSindical, Anticipos), i,
                               mensaje)) {
      MensajeAviso(mensaje);
      return;
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return;
  }
  PonerImportes(i);
}

void TF63::TotalizarAsiento() {
  TImportesNomina i = Importes();
  TotalizarImportesNomina(i);
  TotalDebe->setValor(i.TotalDebe);
  TotalHaber->setValor(i.TotalHaber);
}
