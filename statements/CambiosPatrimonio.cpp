#include "statements/CambiosPatrimonio.h"

#include "statements/EstadoDocumento.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>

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
#include "statements/data/CambiosPatrimonio.h"
#include "statements/data/DocumentoCuentasAnuales.h"
#include "statements/ImpresionEstado.h"
#include "statements/data/RecargaImpuesto.h"

namespace {

constexpr int kAltoFila = 22;
constexpr int kAnchoImporte = 60;
constexpr int kEspacioTitulo = 180;
constexpr int kIzquierda = 4;
constexpr int kArribaRejilla = 40;

QStringList Botones(const TMiembroPatrimonio& m) {
  QStringList l{QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")};
  while (l.size() < 20) l.append(QString());
  l << QStringLiteral("Diskette*Grabar Documento") << QStringLiteral("Borrado*Borrar Documento") << QStringLiteral("*")
    << QStringLiteral("*") << QStringLiteral("BAR4*Listado por Impresora")
    << QStringLiteral("BAR6*Generación de Fichero PDF") << QStringLiteral("BAR29*Envío por Correo Electrónico");
  while (l.size() < 19 + m.FuncionConfiguracion) l.append(QStringLiteral("*"));
  l << QStringLiteral("BAR40*Acceso a Configuración de Libros");
  while (l.size() < 36) l.append(QStringLiteral("*"));
  return l;
}

int XColumna(int Indice, int Ancho = kAnchoImporte) {
  return kIzquierda + (Indice == 0 ? 0 : kEspacioTitulo + Indice * (Ancho + 6));
}

}  // namespace

TFCambiosPatrimonio::TFCambiosPatrimonio(const TMiembroPatrimonio& Miembro, QWidget* Propietario)
    : TFormulario(Propietario), miembro_(Miembro) {
  setObjectName(QStringLiteral("F%1").arg(Miembro.Pantalla));
  setWindowTitle(Miembro.Caption);
  setTag(Miembro.Pantalla);
  Documento = Miembro.Documento;
  resize(XColumna(static_cast<int>(Miembro.Columnas.size()) - 1, Miembro.AnchoCasilla) + Miembro.AnchoCasilla + 40, 756);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Periodo = new TEntradaConsulta(
      this, this,
      {.Name = QStringLiteral("Periodo"), .Left = 8, .Top = 44, .Barra = 1, .FicheroSalida = 20,
       .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD,NOM"), .Mayusculas = true, .LongitudEdit = 5,
       .Titulo = Miembro.Actividad ? QStringLiteral("Periodo Contable") : QStringLiteral("Ejercicio"), .TituloEsp = 120});
  if (Miembro.Actividad) {
    Actividad = new TEntradaConsulta(this, this,
                                     {.Name = QStringLiteral("Actividad"), .Left = 520, .Top = 44, .Barra = 1,
                                      .FicheroSalida = 49, .CampoEntrada1 = QStringLiteral("COD"),
                                      .CampoSalida1 = QStringLiteral("NOM"),
                                      .CamposGrid = QStringLiteral("COD(40/Código),NOM(400/Actividad)"),
                                      .Tipo = ecEntero, .LongitudEdit = 3, .Titulo = QStringLiteral("Actividad"),
                                      .TituloEsp = 80});
    Actividad->setToolTip(QStringLiteral("Actividad"));
  }
  CrearRejilla();
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = Botones(Miembro), .CampoFoco = Periodo, .Construir = true});
  Periodo->RefrescarFicherosTemporales();
  if (Actividad) Actividad->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  if (Actividad) Actividad->OnSalidaconCambio = [this](QObject*) { ActividadSalidaconCambio(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

TFCambiosPatrimonio::~TFCambiosPatrimonio() {
  if (miembro_.EnlaceImpuesto) DatosPrincipal().AnoSOCPaso = 0;
}

void TFCambiosPatrimonio::CrearRejilla() {
  Contenedor = new QScrollArea(this);
  Contenedor->setObjectName(QStringLiteral("Contenedor"));
  Contenedor->setGeometry(0, 72, width(), height() - 72);
  auto* tablero = new QWidget();
  tablero->setObjectName(QStringLiteral("TableroPagina1"));
  const int columnas = static_cast<int>(miembro_.Columnas.size());
  const int ancho = miembro_.AnchoCasilla;
  tablero->resize(XColumna(columnas - 1, ancho) + ancho + 20,
                  kArribaRejilla + static_cast<int>(miembro_.Filas.size()) * kAltoFila + 20);
  for (int i = 0; i < columnas; ++i) {
    auto* e = new QLabel(miembro_.Encabezados.value(i), tablero);
    e->setObjectName(QStringLiteral("Columna%1").arg(miembro_.Columnas.at(i), 2, 10, QLatin1Char('0')));
    e->setWordWrap(true);
    e->setAlignment(Qt::AlignCenter);
    const int x = i == 0 ? kIzquierda + kEspacioTitulo : XColumna(i, ancho);
    e->setGeometry(x, 2, ancho + 4, kArribaRejilla - 4);
    QFont f = e->font();
    f.setPointSize(std::max(f.pointSize() - 2, 6));
    e->setFont(f);
  }
  int y = kArribaRejilla;
  for (const TFilaPatrimonio& f : miembro_.Filas) {
    for (int i = 0; i < columnas; ++i) {
      const int c = miembro_.Columnas.at(i);
      const bool primera = i == 0;
      const bool total = c == 13 && miembro_.TotalesTecleables.contains(f.Fila);
      auto* e = new TEntrada(this, tablero,
                             {.Name = NombreCasillaPatrimonio(f.Fila, c), .Left = XColumna(i, ancho), .Top = y,
                              .Barra = 1, .Tipo = TEntradaTipo::Importe, .LongitudEdit = 12,
                              .Titulo = primera ? f.Titulo : QString(), .TituloEsp = primera ? kEspacioTitulo : 0,
                              .EdicionWidth = ancho, .EtiquetaNegrita = primera && f.Negrita,
                              .Enabled = !f.Calculada && (c != 13 || total)});
      e->Moneda = MEEuros;
      // The column-13 boxes typed in: 0531, 0532, 0631 and 0632 run the
      // formulas when left changed, the others nothing.
      if (c != 13 || (total && (f.Fila % 100 == 31 || f.Fila % 100 == 32))) {
        const int fila = f.Fila;
        e->OnSalidaconCambio = [this, fila, c](QObject*) { CalcularTotales(fila, c); };
      }
      casillas_.insert(CasillaPatrimonio(f.Fila, c), e);
    }
    y += kAltoFila;
  }
  Contenedor->setWidget(tablero);
}

TEntrada* TFCambiosPatrimonio::Casilla(int Fila, int Columna) const {
  return casillas_.value(CasillaPatrimonio(Fila, Columna));
}

double TFCambiosPatrimonio::Importe(int Fila, int Columna) const {
  const TEntrada* e = Casilla(Fila, Columna);
  return e ? e->Valor().toDouble() : 0.0;
}

QString TFCambiosPatrimonio::TituloFila(int Fila) const {
  const TEntrada* e = Casilla(Fila, 1);
  return e ? e->Titulo() : QString();
}

bool TFCambiosPatrimonio::SinContabilidad() const {
  if (!miembro_.SinContabilidad) return false;
  const TAplicacion* a = ObtenerAplicacion();
  const int tipo = DatosPrincipal().TipoInstalacion;
  return (a && a->Aplicacion == QLatin1String("VEROVA")) || tipo == 1 || tipo == 3;
}

QMap<int, double> TFCambiosPatrimonio::Rejilla() const {
  QMap<int, double> g;
  for (auto it = casillas_.cbegin(); it != casillas_.cend(); ++it) g.insert(it.key(), it.value()->Valor().toDouble());
  return g;
}

void TFCambiosPatrimonio::PonerRejilla(const QMap<int, double>& g) {
  for (auto it = casillas_.cbegin(); it != casillas_.cend(); ++it) it.value()->setValor(g.value(it.key()));
}

void TFCambiosPatrimonio::LimpiarImportes() { PonerRejilla({}); }

bool TFCambiosPatrimonio::event(QEvent* Evento) {
  const bool activada = Activada();
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && activada) Activar();
  return r;
}

void TFCambiosPatrimonio::PrimeraVez() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  const TAplicacion* a = ObtenerAplicacion();
  if (miembro_.FuncionConfiguracion == 9 &&
      ((a && a->Aplicacion == QLatin1String("VEROVA")) || DatosPrincipal().TipoInstalacion != 0))
    Barra1->DesactivarIcono(9);
  if (Actividad) {
    const int tipo = DatosPrincipal().TipoInstalacion;
    Actividad->setVisible(DatosPrincipal().Actividades &&
                          !(a && a->Aplicacion == QLatin1String("VEROVA")) && tipo != 1 && tipo != 3);
  }
  if (miembro_.EnlaceImpuesto) {
    AnoSOCPaso = DatosPrincipal().AnoSOCPaso;
    AnoSOCActual = DatosPrincipal().AnoSOCActual;
  }
  if (AnoSOCPaso == 0) {
    Periodo->setValor(ParametrosActual().PeriodoDefecto);
    if (!ParametrosActual().PeriodoDefecto.trimmed().isEmpty()) PeriodoSalidaconCambio();
  }
  // The definitions on function 13: not in the mode without ledger, and
  // with ConfiguracionSoloInstalacionCero not in any installation kind but
  // 0 either.
  if (miembro_.FuncionConfiguracion == 13 &&
      (SinContabilidad() || (miembro_.ConfiguracionSoloInstalacionCero &&
                             ((a && a->Aplicacion == QLatin1String("VEROVA")) || DatosPrincipal().TipoInstalacion != 0))))
    Barra1->DesactivarIcono(13);
  PrimerPaso = true;
  NoPasar = false;
  Activar();
}

void TFCambiosPatrimonio::Activar() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  if (!miembro_.EnlaceImpuesto || !PrimerPaso) return;
  if (DatosPrincipal().AnoSOCPaso != 0) {
    AnoSOCPaso = DatosPrincipal().AnoSOCPaso;
    AnoSOCActual = DatosPrincipal().AnoSOCActual;
  }
  if (AnoSOCPaso != 0 && !NoPasar) {
    NoPasar = true;
    Periodo->setValor(AnoSOCActual);
    PeriodoSalidaconCambio();
  }
}

void TFCambiosPatrimonio::EstadoBorrar(bool Existe) { MostrarBorrarDocumento(Barra1, Existe); }

void TFCambiosPatrimonio::CalcularDesdeContabilidad() {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  const QString codigo = Periodo->Valor().toString().trimmed();
  const TRedondeoEstado redondeo(false);
  const QList<TLineaPatrimonio> lineas = LineasPatrimonio(miembro_, LeerTipoLibro(miembro_.Tipo));
  TSeriesPatrimonio series;
  if (Actividad && Actividad->Valor().toInt() != 0) series = SeriesActividadPatrimonio(Actividad->Valor().toInt());
  QMap<int, double> g = Rejilla();
  TraspasarImportesPatrimonio(miembro_, lineas,
                              SaldosPatrimonio(*a, lineas, codigo, ParametrosActual().DigitosPlan, redondeo, series), g,
                              redondeo);
  PonerRejilla(g);
}

void TFCambiosPatrimonio::PeriodoSalidaconCambio() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  try {
    std::unique_ptr<TVentanaProceso> progreso;
    if (!miembro_.TextoProgreso.isEmpty()) progreso = std::make_unique<TVentanaProceso>(miembro_.TextoProgreso, false);
    AnoEjercicio = 0;
    if (!codigo.isEmpty() && LeerPeriodo(codigo)) AnoEjercicio = PeriodoActual().FechaInicial / 10000;
    for (const TFilaPatrimonio& f : miembro_.Filas)
      if (TEntrada* e = Casilla(f.Fila, 1)) e->setTitulo(TituloFilaPatrimonio(f, AnoEjercicio));
    LimpiarImportes();
    if (codigo.isEmpty()) {
      EstadoBorrar(false);
      return;
    }
    const bool existe = TDocumentoCuentasAnuales::Existe(codigo, Documento);
    if (existe) {
      // A stored document is shown as stored, totals included.
      PonerRejilla(RejillaDocumentoPatrimonio(
          miembro_, TDocumentoCuentasAnuales::Leer(codigo, Documento, TFamiliaCasillas::Rejilla6)));
    } else {
      if (!SinContabilidad()) CalcularDesdeContabilidad();
      CalcularTotales(511, 1);
    }
    EstadoBorrar(existe);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TFCambiosPatrimonio::ActividadSalidaconCambio() {
  if (Periodo->Valor().toString().trimmed().isEmpty()) return;
  try {
    LimpiarImportes();
    CalcularDesdeContabilidad();
    for (int c : miembro_.Columnas) CalcularTotales(511, c);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TFCambiosPatrimonio::CalcularTotales(int Fila, int Columna) {
  QMap<int, double> g = Rejilla();
  CalcularTotalesPatrimonio(miembro_, Fila, Columna, g, TRedondeoEstado(false));
  PonerRejilla(g);
  ModificadaAnterior = true;
}

bool TFCambiosPatrimonio::GrabarDocumento() {
  QString error;
  bool hecho = false;
  {
    const TVentanaProceso progreso(QStringLiteral("Grabando documento"), false);
    hecho = TDocumentoCuentasAnuales::Grabar(Periodo->Valor().toString().trimmed(), Documento,
                                             FilasDocumentoPatrimonio(miembro_, Rejilla()), error);
  }
  if (!hecho) {
    MensajeAviso(error);
    return false;
  }
  EstadoBorrar(true);
  return true;
}

void TFCambiosPatrimonio::Barra1Funcion(int Funcion) {
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (Funcion == miembro_.FuncionConfiguracion) {
    // Button 9 is off for "VEROVA" and any installation kind but 0.
    const TAplicacion* a = ObtenerAplicacion();
    if (Funcion == 9 && ((a && a->Aplicacion == QLatin1String("VEROVA")) || DatosPrincipal().TipoInstalacion != 0))
      return;
    Periodo->setValor(QString());
    LimpiarImportes();
    TPasoPantalla paso;
    paso.NumeroPaso = miembro_.NumeroPaso;
    if (TAplicacion* a = ObtenerAplicacion()) a->EntrarenOpcion(104, paso);
    return;
  }
  if (codigo.isEmpty()) return;
  switch (Funcion) {
    case 1:
      if ((ModificadaAnterior || !miembro_.MarcaCambio) && !GrabarDocumento()) return;
      if (miembro_.MarcaCambio && AnoSOCPaso == 0) MensajeAviso(QStringLiteral("El documento ha quedado grabado"));
      EstadoBorrar(true);
      Periodo->Foco();
      ActualizarImpuestoGrabado();
      return;
    case 2:
      if (!Confirmar(QStringLiteral("Confirme que desea eliminar el documento"), QString(), false)) return;
      try {
        TDocumentoCuentasAnuales::Borrar(codigo, Documento);
      } catch (const ErrorPrograma& e) {
        MensajeAviso(e.Mensaje());
        return;
      }
      if (miembro_.MarcaCambio && AnoSOCPaso == 0) MensajeAviso(QStringLiteral("El documento ha quedado borrado"));
      EstadoBorrar(false);
      LimpiarImportes();
      Periodo->setValor(QString());
      Periodo->Foco();
      ActualizarImpuestoBorrado();
      return;
    case 5:
    case 6:
    case 7:
      if (!miembro_.LimpiarTrasSalida && !GrabarDocumento()) return;
      Formato = Funcion - 3;
      ListarModelo();
      if (miembro_.LimpiarTrasSalida) {
        LimpiarImportes();
        Periodo->setValor(QString());
        Periodo->Foco();
      }
      return;
    default:
      return;
  }
}

void TFCambiosPatrimonio::ListarModelo() {
  if (!ComprobarPaqueteEstado(miembro_.Descarga)) return;
  const QString informe = miembro_.Descarga + QStringLiteral(",") + miembro_.Informe;
  const TAplicacion* a = ObtenerAplicacion();
  const QString carpeta = a ? a->DiscoPrograma + a->RutaRaiz + miembro_.Carpeta : miembro_.Carpeta;
  const QMap<int, double> rejilla = Rejilla();
  {
    const TVentanaProceso proceso(QStringLiteral("Generando documento"), false);
    ElegirFamiliaFondoRave(miembro_.Fondo);
    ProcesarInformeRave(0, informe, QString());
    for (int pagina = 1; pagina <= miembro_.ColumnasPagina.size(); ++pagina) {
      ProcesarInformeRave(0, informe, QStringLiteral("Pagina%1").arg(pagina));
      ProcesarInformeRave(2, QStringLiteral("Fondo"), carpeta + miembro_.Fondo + QString::number(pagina) + QStringLiteral(".JPG"));
      ProcesarInformeRave(7, QStringLiteral("Eti"), QString());
      EmpresaPaginaEstado();
      const QMap<QString, QString> textos = TextosPaginaPatrimonio(miembro_, pagina, rejilla, AnoEjercicio);
      for (auto it = textos.cbegin(); it != textos.cend(); ++it) ProcesarInformeRave(1, it.key(), it.value());
    }
  }
  SalidaInformeEstado(Formato, miembro_.Informe, miembro_.NombrePdf + QString::number(AnoEjercicio),
                      miembro_.AsuntoCorreo + Periodo->Valor().toString().trimmed());
}

void TFCambiosPatrimonio::ActualizarImpuestoGrabado() {
  if (!miembro_.EnlaceImpuesto || AnoSOCPaso == 0) return;
  DevolverImpuesto(AnoSOCPaso, ModificadaAnterior);
  Close();
}

void TFCambiosPatrimonio::ActualizarImpuestoBorrado() {
  if (!miembro_.EnlaceImpuesto || AnoSOCPaso == 0) return;
  DevolverImpuesto(AnoSOCPaso, true);
  Close();
}
