#include "ledger/chart/P84.h"

#include <QEvent>
#include <QGroupBox>
#include <QPointer>
#include <QShowEvent>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/PlanCuentas.h"
#include "accounting/RegistrosContables.h"
#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Consultas.h"
#include "ledger/BotonesLedger.h"
#include "ledger/CamposLedger.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

TEntradaConsulta* CampoSubcuenta(TFormulario* f, const char* Nombre, const char* Campo, const char* Titulo, int Top,
                                 int Fichero, bool NoExiste) {
  return new TEntradaConsulta(f, f,
                              {.Name = QString::fromLatin1(Nombre),
                               .Left = 10,
                               .Top = Top,
                               .Barra = 1,
                               .Field = QString::fromLatin1(Campo),
                               .FicheroSalida = Fichero,
                               .CampoEntrada1 = QStringLiteral("COD"),
                               .CampoSalida1 = QStringLiteral("NOM"),
                               .CamposGrid = QStringLiteral("COD(90/Subcuenta),NOM(300/Descripción)"),
                               .EntradaEspecial = ecSubcuenta,
                               .MensajeError = QStringLiteral("Subcuenta"),
                               .NoExiste = NoExiste,
                               .LongitudEdit = 12,
                               .Titulo = QString::fromUtf8(Titulo),
                               .TituloEsp = 150,
                               .WidthEntrada = 100,
                               .WidthSalida = 280});
}

const char* const kMeses[12] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

}  // namespace

int TF84::FicheroSubcuentas() {
  try {
    return FicheroSubcuentasPorContenido();
  } catch (const std::exception&) {
  }
  return 5;
}

TF84::TF84(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F84"));
  setWindowTitle(QStringLiteral("Cuentas de Existencias"));
  resize(640, 600);
  const int fichero = FicheroSubcuentas();
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  // Unknown codes reach the bar's read, which refuses them itself.
  Codigo = CampoSubcuenta(this, "Codigo", "COD", "Subcuenta", 50, fichero, true);
  Positivas = CampoSubcuenta(this, "Positivas", "EXIPOS", "Cta. Variación Positiva", 78, fichero, false);
  Negativas = CampoSubcuenta(this, "Negativas", "EXINEG", "Cta. Variación Negativa", 106, fichero, false);

  // The lines' bar stands upright at the left of their grid.
  Barra2 = BarraLineasLedger(this, 10, 416, 39, 134);
  DSubcuenta = new TEntrada(this, this,
                            {.Name = QStringLiteral("DSubcuenta"), .Left = 10, .Top = 140, .Barra = 2,
                             .TipodeBarra = Detalle, .Field = QStringLiteral("SUB"), .LongitudEdit = 12,
                             .Enabled = false, .Visible = false});
  Ejercicio = new TEntradaConsulta(this, this,
                                   {.Name = QStringLiteral("Ejercicio"),
                                    .Left = 10,
                                    .Top = 140,
                                    .Barra = 2,
                                    .Field = QStringLiteral("EJE"),
                                    .TipodeBarra = Detalle,
                                    .FicheroSalida = 20,
                                    .CampoEntrada1 = QStringLiteral("COD"),
                                    .CampoSalida1 = QStringLiteral("NOM"),
                                    .CamposGrid = QStringLiteral("COD(60/Periodo),NOM(300/Descripción)"),
                                    .Mayusculas = true,
                                    .LongitudEdit = 5,
                                    .Titulo = QStringLiteral("Periodo Contable"),
                                    .TituloEsp = 150});
  auto importe = [this](int i, QWidget* Padre, int Left, int Top, const QString& Titulo) {
    return new TEntrada(this, Padre,
                        {.Name = QStringLiteral("EXI%1").arg(i), .Left = Left, .Top = Top, .Barra = 2,
                         .TipodeBarra = Detalle, .Field = QStringLiteral("EXI%1").arg(i), .Tipo = Importe,
                         .LongitudEdit = 15, .Titulo = Titulo, .TituloEsp = 90, .EdicionWidth = 110,
                         .UltimoDetalle = i == 13});
  };
  Existencias[0] = importe(0, this, 10, 168, QStringLiteral("Iniciales"));
  auto* mensual = new QGroupBox(QStringLiteral("Valoración Mensual de Existencias"), this);
  mensual->setGeometry(10, 196, 620, 180);
  for (int m = 1; m <= 12; ++m)
    Existencias[m] = importe(m, mensual, 10 + ((m - 1) / 6) * 300, 22 + ((m - 1) % 6) * 26,
                             QString::fromLatin1(kMeses[m - 1]));
  Existencias[13] = importe(13, this, 10, 384, QStringLiteral("Finales"));
  Tabla2 = new TTabla(this, this,
                      {.Name = QStringLiteral("Tabla2"), .Left = 55, .Top = 416, .Width = 575, .Lineas = 6});
  Tabla2->setColumns({{QStringLiteral("EJE"), QStringLiteral("Ejercicio"), 60, Qt::AlignLeft},
                      {QStringLiteral("NOM_20_EJE"), QString(), 260, Qt::AlignLeft},
                      {QStringLiteral("EXI0"), QStringLiteral("Iniciales"), 120, Qt::AlignRight},
                      {QStringLiteral("EXI13"), QStringLiteral("Finales"), 120, Qt::AlignRight}});

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = fichero,
                   .Botones = BotonesMaestroLedger(QString(), 0, QString(), true, true),
                   .BarraRelacionada1 = Barra2,
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = Positivas,
                   .Construir = true});
  Barra2->Aplicar({.Name = QStringLiteral("Barra2"),
                   .Fichero = 16,
                   .Botones = BotonesDetalleLedger(QStringLiteral("Borrar Ejercicio"), QStringLiteral("Inicializar línea")),
                   .TipoBarra = Detalle1,
                   .BarraRelacionada1 = Barra1,
                   .Grid = Tabla2,
                   .CampoClavePrimera = DSubcuenta,
                   .CampoClaveSegunda = Ejercicio,
                   .CampoFoco = Existencias[0],
                   .Construir = true});
  for (TEntradaConsulta* c : {Codigo, Positivas, Negativas})
    c->OnAntesdeLeer = [this, c](QObject*) { ExpandirSubcuenta(c); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

void TF84::ExpandirSubcuenta(TEntradaConsulta* Campo) {
  const QString texto = Campo->Text().trimmed();
  if (texto.isEmpty()) return;
  try {
    Campo->setText(ExpandirCuenta(texto, ParametrosActual().DigitosPlan));
  } catch (const ErrorConversion&) {
  }
}

void TF84::Barra1DespuesdeLeer() {
  if (!Barra1->Insertar) return;
  MensajeAviso(QStringLiteral("Subcuenta no codificada"));
  Barra1->Inicializar(false, false);
}

void TF84::Barra1DespuesdeGrabar() {
  if (VienedeSubcuentas) close();
}

void TF84::showEvent(QShowEvent* Evento) {
  TFormulario::showEvent(Evento);
  FormActivate();
}

bool TF84::event(QEvent* Evento) {
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && Activada()) FormActivate();
  return r;
}

void TF84::FormActivate() {
  const QString cuenta = DatosPrincipal().CuentaPaso;
  if (cuenta.isEmpty()) return;
  VienedeSubcuentas = true;
  Codigo->setText(cuenta);
  Barra1->LecturaMaestro();
  Positivas->Foco();
}
