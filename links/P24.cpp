#include "links/P24.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <exception>

#include "accounting/ContabilizacionFacturacion.h"
#include "accounting/CuentasIVA.h"
#include "accounting/EmpresaAdjunta.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "ledger/books/CamposLibros.h"
#include "ledger/CamposLedger.h"
#include "links/EnlaceFacturacion.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// No standard button; function 1 starts the posting.
QStringList BotonesF24() {
  QStringList l{QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")};
  while (l.size() < 20) l.append(QString());
  l << QStringLiteral("Proceso*Contabilizar facturas");
  while (l.size() < 36) l.append(QString());
  return l;
}

// The invoicing files the posting reads and writes.
const QList<int> kFicheros{1, 8, 12, 13, 14, 15, 20, 25, 26};

// A check box ("*" when ticked) that the keyboard reaches.
TEntrada* Casilla(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo, int Top) {
  return new TEntrada(Pantalla, Padre,
                      {.Name = QLatin1String(Nombre), .Left = 12, .Top = Top, .Barra = 1, .TipoEntrada = TeCheck,
                       .Titulo = Titulo, .TituloEsp = 120, .StopenCheck = true});
}

void Marcar(TEntrada* Casilla, bool Marcada) {
  Casilla->NoChequearCambios = true;
  Casilla->setText(Marcada ? QStringLiteral("*") : QString());
  Casilla->NoChequearCambios = false;
}

}  // namespace

TF24::TF24(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F24"));
  setWindowTitle(QStringLiteral("Contabilización de Facturas y Remesas"));
  setTag(24);
  resize(560, 320);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  GrupoDatos = GrupoLedger(this, "GrupoDatos", QStringLiteral("Datos de contabilización"), 10, 45, 540, 170);
  Facturas = Casilla(this, GrupoDatos, "Facturas", QStringLiteral("Facturas"), 22);
  SerieFacturas = new TEntradaConsulta(
      this, GrupoDatos,
      {.Name = QStringLiteral("SerieFacturas"), .Left = 12, .Top = 50, .Barra = 1, .FicheroSalida = 5014,
       .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(50/Código),NOM(250/Nombre)"), .Mayusculas = true, .LongitudEdit = 5,
       .Titulo = QStringLiteral("Serie de Facturas"), .TituloEsp = 120, .WidthEntrada = 60, .WidthSalida = 300});
  FechaInicial = CampoFechaLibro(this, GrupoDatos, "FechaInicial", QStringLiteral("Fecha Inicial"), 12, 78, 120);
  FechaFinal = CampoFechaLibro(this, GrupoDatos, "FechaFinal", QStringLiteral("Fecha Final"), 12, 106, 120);
  Remesas = Casilla(this, GrupoDatos, "Remesas", QStringLiteral("Remesas"), 134);
  GrupoEnlace = GrupoLedger(this, "GrupoEnlace", QStringLiteral("Datos del enlace con Facturación"), 10, 225, 540,
                            80);
  LabelBD = new QLabel(GrupoEnlace);
  LabelBD->setObjectName(QStringLiteral("LabelBD"));
  LabelBD->setGeometry(12, 22, 516, 20);
  LabelUnidad = new QLabel(GrupoEnlace);
  LabelUnidad->setObjectName(QStringLiteral("LabelUnidad"));
  LabelUnidad->setGeometry(12, 48, 516, 20);

  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  Barra1->Aplicar(
      {.Name = QStringLiteral("Barra1"), .Fichero = 3, .Botones = BotonesF24(), .CampoFoco = Facturas, .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Remesas->OnChange = [this](QObject*) { RemesasChange(); };
  OnShow = MostrarVentana;
  // Closing frees the screen and releases the invoicing database.
  OnClose = [this](QObject* Sender, TCloseAction& Action) {
    ConfirmarCierreVentana(Sender, Action);
    if (Action == caFree) Facturacion.reset();
  };

  // The link is located afresh.
  Facturacion = AdjuntarFacturacion(kFicheros, LabelBD, LabelUnidad);
  if (!Facturacion) NoEnlace = true;
  SerieFacturas->RefrescarFicherosTemporales();
  Loaded();
}

TF24::~TF24() = default;

bool TF24::Enlazada() const { return Facturacion && Facturacion->Abierta(); }

void TF24::PrimeraVez() {
  PrimerPaso = true;
  FormActivate();
}

bool TF24::event(QEvent* Evento) {
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && Activada() && PrimerPaso) FormActivate();
  return r;
}

void TF24::FormActivate() {
  if (NoEnlace) {
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  CargarCuentasIVA(true);
  Marcar(Facturas, true);
  if (!ParametrosActual().SerieRemesasVZKREC.trimmed().isEmpty()) Marcar(Remesas, true);
  if (!PriEntrada) {
    PriEntrada = true;
    Facturas->Foco();
  }
}

void TF24::RemesasChange() {
  if (!CasillaMarcada(Remesas) || !ParametrosActual().SerieRemesasVZKREC.trimmed().isEmpty()) return;
  MensajeAviso(QStringLiteral("No se pueden contabilizar las remesas porque no se ha indicado la serie"),
               QStringLiteral("Se deberá configurar en parámetros de enlace con facturación"));
  Marcar(Remesas, false);
}

void TF24::Barra1Funcion(int Funcion) {
  if (Funcion == 1) Contabilizar();
}

void TF24::Contabilizar() {
  if (!Enlazada()) return;
  TSeleccionFacturacion s;
  s.Serie = SerieFacturas->Text().trimmed();
  s.FechaInicial = FechaInicial->Valor().toInt();
  s.FechaFinal = FechaFinal->Valor().toInt();
  QList<TRechazoFacturacion> rechazos;
  if (CasillaMarcada(Facturas)) {
    const TVentanaProceso ventana(QStringLiteral("Contabilizando Facturas Expedidas"), false);
    rechazos << ContabilizarFacturas(s);
  }
  if (CasillaMarcada(Remesas)) {
    const TVentanaProceso ventana(QStringLiteral("Contabilizando Remesas"), false);
    rechazos << ContabilizarRemesas(s);
  }
  if (rechazos.isEmpty()) return;
  // Every document left pending, in one window.
  QStringList lineas;
  for (const TRechazoFacturacion& r : std::as_const(rechazos)) lineas << r.Documento + QStringLiteral(": ") + r.Texto;
  MensajeAviso(QStringLiteral("No se han podido contabilizar los siguientes documentos"), lineas.join(QLatin1Char('\n')));
}
