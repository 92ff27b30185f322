#include "statements/P157.h"

#include "statements/CampoPeriodoEstado.h"
#include "statements/EstadoDocumento.h"
#include "statements/ImpresionEstado.h"
#include "statements/ImpresionIngresosGastos.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/Descargas.h"
#include "app/InformesRave.h"
#include "app/PasoPantalla.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Importes.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "statements/data/CalculoIngresosGastos.h"
#include "statements/data/DocumentoCuentasAnuales.h"
#include "statements/data/RecargaImpuesto.h"

namespace {

constexpr int kAltoFila = 22;
constexpr int kEspacioTitulo = 300;
constexpr int kAnchoImporte = 100;
constexpr int kAnchoNota = 70;
constexpr int kXAnterior = 8 + kEspacioTitulo + kAnchoImporte + 10;
constexpr int kXNota = kXAnterior + kAnchoImporte + 10;

const QString kAC = QStringLiteral("AC");
const QString kAN = QStringLiteral("AN");
const QString kNO = QStringLiteral("NO");

}  // namespace

TF157::TF157(QWidget* Propietario) : TFormulario(Propietario), miembro_(MiembroIngresosGastosAbreviado()) {
  setObjectName(QStringLiteral("F157"));
  setWindowTitle(miembro_.Caption);
  setTag(157);
  Documento = miembro_.Documento;
  setFixedSize(627, 550);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Periodo = CrearPeriodoEstado(this, QStringLiteral("Ejercicio"), 120);
  CrearLineas();
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = BotonesDocumentoEstado(9), .CampoFoco = Periodo, .Construir = true});
  Periodo->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

TF157::~TF157() { DatosPrincipal().AnoSOCPaso = 0; }

void TF157::CrearLineas() {
  auto* grupo = new QGroupBox(this);
  grupo->setObjectName(QStringLiteral("Lineas"));
  grupo->setGeometry(4, 72, width() - 8, height() - 76);
  AnoActual = new QLabel(grupo);
  AnoActual->setObjectName(QStringLiteral("AnoActual"));
  AnoActual->setGeometry(8 + kEspacioTitulo, 4, kAnchoImporte, 16);
  AnoActual->setAlignment(Qt::AlignCenter);
  AnoAnterior = new QLabel(grupo);
  AnoAnterior->setObjectName(QStringLiteral("AnoAnterior"));
  AnoAnterior->setGeometry(kXAnterior, 4, kAnchoImporte, 16);
  AnoAnterior->setAlignment(Qt::AlignCenter);
  auto* notas = new QLabel(QStringLiteral("Notas"), grupo);
  notas->setObjectName(QStringLiteral("EtiquetaNotas"));
  notas->setGeometry(kXNota, 4, kAnchoNota, 16);
  notas->setAlignment(Qt::AlignCenter);
  int y = 22;
  auto encabezado = [&](const char* Texto, const char* Nombre) {
    auto* e = new QLabel(QString::fromUtf8(Texto), grupo);
    e->setObjectName(QString::fromLatin1(Nombre));
    e->setGeometry(8, y, width() - 24, 18);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    y += kAltoFila;
  };
  for (const TFilaIngresosGastos& f : miembro_.Filas) {
    if (f.Casilla == 50010) encabezado("INGRESOS Y GASTOS IMPUTADOS DIRECTAMENTE AL PATRIMONIO NETO", "Encabezado1");
    if (f.Casilla == 50080) encabezado("TRANSFERENCIAS A LA CUENTA DE PÉRDIDAS Y GANANCIAS", "Encabezado2");
    const std::pair<const QString*, int> columnas[] = {{&kAC, 8}, {&kAN, kXAnterior}, {&kNO, kXNota}};
    for (const auto& [columna, x] : columnas) {
      const bool ac = *columna == kAC, nota = *columna == kNO;
      PropiedadesEntrada o{.Name = NombreCasillaIngresosGastos(f.Casilla, *columna), .Left = x, .Top = y, .Barra = 1,
                         .Tipo = nota ? TEntradaTipo::Texto : TEntradaTipo::Importe,
                         .LongitudEdit = nota ? 11 : 12, .Titulo = ac ? f.Titulo : QString(),
                         .TituloEsp = ac ? kEspacioTitulo : 0, .EdicionWidth = nota ? kAnchoNota : kAnchoImporte,
                         .Enabled = nota || !f.Calculada};
      auto* e = new TEntrada(this, grupo, o);
      if (!nota) {
        e->Moneda = MEEuros;
        e->OnSalidaconCambio = [this](QObject*) { CalcularTotales(); };
      }
      campos_.insert(o.Name, e);
    }
    y += kAltoFila;
  }
}

TEntrada* TF157::Campo(const QString& Nombre) const { return campos_.value(Nombre); }

double TF157::Importe(int Casilla, const QString& Columna) const {
  const TEntrada* e = Campo(NombreCasillaIngresosGastos(Casilla, Columna));
  return e ? e->Valor().toDouble() : 0.0;
}

bool TF157::SinContabilidad() const { return ModoSinContabilidadPrograma(TSinContabilidad::VeroVaOUnoTres); }

QMap<int, double> TF157::Columna(const QString& Columna) const {
  QMap<int, double> r;
  for (const TFilaIngresosGastos& f : miembro_.Filas) r.insert(f.Casilla, Importe(f.Casilla, Columna));
  return r;
}

QMap<int, QString> TF157::Notas() const {
  QMap<int, QString> r;
  for (const TFilaIngresosGastos& f : miembro_.Filas)
    if (const TEntrada* e = Campo(NombreCasillaIngresosGastos(f.Casilla, kNO)))
      if (!e->Valor().toString().isEmpty()) r.insert(f.Casilla, e->Valor().toString());
  return r;
}

void TF157::PonerColumna(const QString& Columna, const QMap<int, double>& Importes) {
  for (const TFilaIngresosGastos& f : miembro_.Filas)
    if (TEntrada* e = Campo(NombreCasillaIngresosGastos(f.Casilla, Columna))) e->setValor(Importes.value(f.Casilla));
}

void TF157::LimpiarImportes() {
  PonerColumna(kAC, {});
  PonerColumna(kAN, {});
  for (const TFilaIngresosGastos& f : miembro_.Filas)
    if (TEntrada* e = Campo(NombreCasillaIngresosGastos(f.Casilla, kNO))) e->setValor(QString());
}

bool TF157::event(QEvent* Evento) {
  const bool activada = Activada();
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && activada) Activar();
  return r;
}

void TF157::PrimeraVez() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  AnoSOCPaso = DatosPrincipal().AnoSOCPaso;
  AnoSOCActual = DatosPrincipal().AnoSOCActual;
  if (AnoSOCPaso == 0) Periodo->setValor(ParametrosActual().PeriodoDefecto);
  if (!Periodo->Valor().toString().trimmed().isEmpty()) PeriodoSalidaconCambio();
  else AnoActual->clear();
  if (DatosPrincipal().TipoInstalacion != 0) Barra1->DesactivarIcono(9);
  PrimerPaso = true;
  NoPasar = false;
  Activar();
}

void TF157::Activar() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  if (!PrimerPaso) return;
  if (PasarImpuesto(true, AnoSOCPaso, AnoSOCActual, NoPasar)) {
    Periodo->setValor(AnoSOCActual);
    PeriodoSalidaconCambio();
  }
}

void TF157::EstadoBorrar(bool Existe) { MostrarBorrarDocumento(Barra1, Existe); }

void TF157::CalcularDesdeContabilidad() {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  const TRedondeoEstado redondeo(false);
  const int digitos = ParametrosActual().DigitosPlan;
  const QList<TLineaIngresosGastos> lineas = LineasIngresosGastos(LeerTipoLibro(miembro_.Tipo));
  TSeleccionIngresosGastos s;
  s.Periodo = Periodo->Valor().toString().trimmed();
  QMap<int, double> ac = Columna(kAC), an = Columna(kAN);
  TraspasarIngresosGastos(miembro_, ImportesIngresosGastos(7, miembro_, lineas, s, digitos, redondeo), ac);
  if (LeerPeriodo(s.Periodo) && !PeriodoActual().PeriodoAnterior.trimmed().isEmpty()) {
    const QString bd = PeriodoActual().BDAnterior;
    TSeleccionIngresosGastos anterior;
    anterior.Periodo = PeriodoActual().PeriodoAnterior.trimmed();
    TraspasarIngresosGastos(miembro_,
                            ImportesAnteriorIngresosGastos(*a, bd, miembro_, lineas, anterior, digitos, redondeo), an);
    LeerPeriodo(s.Periodo);
  }
  PonerColumna(kAC, ac);
  PonerColumna(kAN, an);
}

void TF157::PeriodoSalidaconCambio() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  try {
    AnoEjercicio = 0;
    if (!codigo.isEmpty() && LeerPeriodo(codigo)) AnoEjercicio = PeriodoActual().FechaInicial / 10000;
    AnoActual->setText(QString::number(AnoEjercicio));
    AnoAnterior->setText(QString::number(AnoEjercicio - 1));
    LimpiarImportes();
    if (codigo.isEmpty()) {
      EstadoBorrar(false);
      return;
    }
    if (TDocumentoCuentasAnuales::Existe(codigo, Documento)) {
      // A stored document is shown as stored, totals included.
      QMap<int, double> ac, an;
      QMap<int, QString> notas;
      LeerFilasIngresosGastos(miembro_,
                              TDocumentoCuentasAnuales::Leer(codigo, Documento, TFamiliaCasillas::CincoDigitos), ac,
                              an, notas);
      PonerColumna(kAC, ac);
      PonerColumna(kAN, an);
      for (auto it = notas.cbegin(); it != notas.cend(); ++it)
        if (TEntrada* e = Campo(NombreCasillaIngresosGastos(it.key(), kNO))) e->setValor(it.value());
      EstadoBorrar(true);
    } else {
      if (!SinContabilidad()) CalcularDesdeContabilidad();
      CalcularTotales();
      EstadoBorrar(false);
    }
    if (TEntrada* e = Campo(QStringLiteral("Cas59100AC"))) e->Foco();
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TF157::CalcularTotales() {
  const TRedondeoEstado redondeo(false);
  for (const QString& c : {kAC, kAN}) {
    QMap<int, double> g = Columna(c);
    TotalesIngresosGastos(miembro_, g, redondeo);
    PonerColumna(c, g);
  }
  ModificadaAnterior = true;
}

bool TF157::GrabarDocumento() {
  QString error;
  bool hecho = false;
  {
    const TVentanaProceso progreso(QStringLiteral("Grabando documento"), false);
    hecho = TDocumentoCuentasAnuales::Grabar(Periodo->Valor().toString().trimmed(), Documento,
                                             FilasDocumentoIngresosGastos(miembro_, Columna(kAC), Columna(kAN), Notas()),
                                             error);
  }
  if (!hecho) MensajeAviso(error);
  return hecho;
}

void TF157::Barra1Funcion(int Funcion) {
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (Funcion == 9) {
    if (DatosPrincipal().TipoInstalacion != 0) return;
    Periodo->setValor(QString());
    LimpiarImportes();
    TPasoPantalla paso;
    paso.NumeroPaso = 6;
    if (TAplicacion* a = ObtenerAplicacion()) a->EntrarenOpcion(104, paso);
    return;
  }
  if (codigo.isEmpty()) return;
  switch (Funcion) {
    case 1:
      // A failed save says so and reports no success.
      if (ModificadaAnterior && !GrabarDocumento()) return;
      if (AnoSOCPaso == 0) MensajeAviso(QStringLiteral("El documento ha quedado grabado"));
      ActualizarImpuestoGrabado();
      EstadoBorrar(true);
      Periodo->Foco();
      return;
    case 2:
      if (!BorrarDocumentoConfirmado(QStringLiteral("Confirme que desea eliminar el documento"), codigo, Documento))
        return;
      if (AnoSOCPaso == 0) MensajeAviso(QStringLiteral("El documento ha quedado borrado"));
      ActualizarImpuestoBorrado();
      EstadoBorrar(false);
      LimpiarImportes();
      Periodo->setValor(QString());
      Periodo->Foco();
      return;
    case 5:
    case 6:
    case 7:
      Formato = Funcion - 3;
      ListarModelo();
      LimpiarImportes();
      Periodo->setValor(QString());
      Periodo->Foco();
      return;
    default:
      return;
  }
}

void TF157::ListarModelo() {
  TListadoIngresosGastos l;
  l.Miembro = &miembro_;
  l.Descarga = QStringLiteral("CUENTAS2010ABREVIADO");
  l.Carpeta = QStringLiteral("\\ZIDUDU\\CUENTAS\\2010\\Abreviado\\");
  l.Fondo = QStringLiteral("PatNet01Abr.JPG");
  l.Actual = Columna(kAC);
  l.Anterior = Columna(kAN);
  l.Notas = Notas();
  l.Ano = AnoEjercicio;
  if (AnoEjercicio > 2008) l.AnoAnterior = AnoEjercicio - 1;
  l.Formato = Formato;
  l.NombreCorreo = QStringLiteral("Estado Abreviado de Ingresos y Gastos ") + QString::number(AnoEjercicio);
  l.AsuntoCorreo =
      QStringLiteral("Estado Abreviado de Ingresos y Gastos. Periodo Contable ") + Periodo->Valor().toString().trimmed();
  ListarIngresosGastos(l);
}

void TF157::ActualizarImpuestoGrabado() {
  if (AnoSOCPaso == 0) return;
  DevolverImpuesto(AnoSOCPaso, ModificadaAnterior);
  Close();
}

void TF157::ActualizarImpuestoBorrado() {
  if (AnoSOCPaso == 0) return;
  DevolverImpuesto(AnoSOCPaso, true);
  Close();
}
