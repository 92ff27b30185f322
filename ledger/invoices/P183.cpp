#include "ledger/invoices/P183.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/DialogosDigitalizacion.h"
#include "app/GeneracionPDF.h"
#include "common/Mensajes.h"
#include "controls/PantallasAbiertas.h"
#include "ledger/invoices/OpcionesEscaneo.h"
#include "ledger/invoices/P180B.h"
#include "platform/db/ClientDataSet.h"
#include "platform/scan/Escaneo.h"
#include "platform/win/Rutas.h"

namespace {

constexpr int kAnchoBotones = 60;
constexpr int kAnchoVentana = 934;
constexpr int kAltoVentana = 395;

QString Temporales() {
  TAplicacion* a = ObtenerAplicacion();
  return a && !a->RutaTemporales.isEmpty() ? RutaPlataforma(a->RutaTemporales) : QString();
}

// The folder of the page images: only it is emptied.
QString CarpetaEscaneos() {
  const QString t = Temporales();
  return t.isEmpty() ? t : QDir(t).filePath(QStringLiteral("ESCANEOS"));
}

}  // namespace

TF183::TF183(QWidget* Propietario) : TFormulario(Propietario), TTableroMiniaturas(QSize(270, 375), 395) {
  setObjectName(QStringLiteral("F183"));
  setWindowTitle(QStringLiteral("Digitalización de Facturas"));
  setFixedSize(kAnchoVentana, kAltoVentana);
  // The strip of the two buttons on the left, the board beside it.
  auto* tablero1 = new QWidget(this);
  tablero1->setObjectName(QStringLiteral("Tablero1"));
  tablero1->setGeometry(0, 0, kAnchoBotones, kAltoVentana);
  BotonGrafico1 = new QToolButton(tablero1);
  BotonGrafico1->setObjectName(QStringLiteral("BotonGrafico1"));
  BotonGrafico1->setText(QStringLiteral("Finalizar"));
  BotonGrafico1->setToolTip(QStringLiteral("Generar documento (F1)"));
  BotonGrafico1->setGeometry(2, 4, kAnchoBotones - 4, 40);
  BotonGrafico2 = new QToolButton(tablero1);
  BotonGrafico2->setObjectName(QStringLiteral("BotonGrafico2"));
  BotonGrafico2->setText(QStringLiteral("Escanear"));
  BotonGrafico2->setToolTip(QStringLiteral("Comenzar escaneo (F2)"));
  BotonGrafico2->setGeometry(2, 48, kAnchoBotones - 4, 40);
  // The board as designed, at 0,0 of its box.
  MontarTablero(this, QRect(kAnchoBotones, 0, kAnchoVentana - kAnchoBotones, kAltoVentana),
                kAnchoVentana - kAnchoBotones);
  connect(BotonGrafico1, &QToolButton::clicked, this, [this] { Barra1Funcion(1); });
  connect(BotonGrafico2, &QToolButton::clicked, this, [this] { Barra1Funcion(2); });
  if (const QString c = CarpetaEscaneos(); !c.isEmpty()) QDir().mkpath(c);
  FicTemp = CrearTablaPaginasPDF(QStringLiteral("Fictemp_183"));
}

TF183::~TF183() { delete FicTemp; }

int TF183::PantallaDeTipo(int Tipo) {
  switch (Tipo) {
    case 1: return 7;
    case 2: return 8;
    case 3: return 6;
    case 4: return 117;
    case 5: return 91;
    default: return 0;
  }
}

void TF183::keyPressEvent(QKeyEvent* Evento) {
  if (Evento->key() == Qt::Key_F1) return Barra1Funcion(1);
  if (Evento->key() == Qt::Key_F2) return Barra1Funcion(2);
  TFormulario::keyPressEvent(Evento);
}

void TF183::AnadirPagina(const QImage& Pagina) {
  // Three pages a row; from the second row on the board leaves room for
  // the scroll bar.
  SiguienteCelda(3, 1);
  const int n = Imagenes++;
  FacturaEscaneada << Pagina;
  auto* miniatura = new QLabel(Tablero);
  miniatura->setObjectName(QStringLiteral("Hoja%1").arg(n + 1));
  miniatura->setGeometry(QRect(QPoint(PosicionColumna(Columna), PosicionFila(Fila)), Miniatura));
  miniatura->setScaledContents(true);
  miniatura->setPixmap(QPixmap::fromImage(Pagina));
  miniatura->setToolTip(QStringLiteral("Click para Seleccionar // boton Derecho para ampliar"));
  miniatura->setContextMenuPolicy(Qt::CustomContextMenu);
  // A right click shows the page in the image viewer.
  connect(miniatura, &QLabel::customContextMenuRequested, this, [this, n] { VerPagina(n); });
  miniatura->show();
  Miniaturas << miniatura;
}

void TF183::VerPagina(int Indice) {
  if (Indice < 0 || Indice >= FacturaEscaneada.size()) return;
  TF180B visor(this);
  visor.setImagen(FacturaEscaneada.at(Indice));
  visor.exec();
}

void TF183::Barra1Funcion(int Funcion) {
  if (Funcion == 1) {
    if (GenerarDocumento()) accept();
    return;
  }
  if (Funcion != 2) return;
  const int escaner = ParametrosActual().NumeroEscaner;
  if (escaner == 0) {
    MensajeAviso(QStringLiteral("No se ha configurado ningun escaner"));
    return;
  }
  TResultadoEscaneo::TEstado estado = TResultadoEscaneo::Correcto;
  std::unique_ptr<TDispositivoEscaneo> dispositivo = AbrirDispositivoEscaneo(escaner, estado);
  if (!dispositivo) {
    if (estado == TResultadoEscaneo::SinBiblioteca)
      MensajeAviso(QStringLiteral("El Escaner no esta instalado"));
    else
      // The library does not start, or the chosen source is not there.
      MensajeAviso(QStringLiteral("El escaner no esta encendido"));
    return;
  }
  // The scanner's own window, when the company asks for it: the options
  // of this scan (kept for the next one).
  if (ParametrosActual().VentanaConfigEscaner && !PedirOpcionesEscaneo(dispositivo->Capacidades(), Opciones, this))
    return;
  TResultadoEscaneo r;
  {
    const TVentanaProceso ventana(QStringLiteral("Escaneando documento..."), true);
    r = LeerPaginasDispositivo(*dispositivo, Opciones, [](int Paginas) {
      return !ActualizarMensajeProceso(QStringLiteral("Escaneando documento... Páginas leídas: %1").arg(Paginas));
    });
  }
  dispositivo.reset();
  for (const TPaginaEscaneada& p : r.Paginas) {
    QImage imagen(reinterpret_cast<const uchar*>(p.Pixeles.constData()), p.Ancho, p.Alto,
                  p.Ancho * (p.Color ? 3 : 1), p.Color ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
    AnadirPagina(imagen.copy());
  }
  if (r.Estado == TResultadoEscaneo::SinPapel)
    MensajeAviso(QStringLiteral("No hay papel en el alimentador del escáner"));
  else if (r.Estado == TResultadoEscaneo::Fallo)
    MensajeAviso(QStringLiteral("Se ha producido un error durante el escaneo"),
                 r.Paginas.isEmpty() ? QString() : QStringLiteral("Se conservan las páginas leídas"));
}

bool TF183::GenerarDocumento() {
  if (FacturaEscaneada.isEmpty()) {
    MensajeAviso(QStringLiteral("No hay ninguna Imagen Escaneada"));
    return false;
  }
  const QString temporales = Temporales();
  const QString escaneos = CarpetaEscaneos();
  const QString nombre = QStringLiteral("FTEMP") + QString::number(Tipo);
  const QString ruta = QDir(temporales).filePath(nombre + QStringLiteral(".PDF"));
  bool correcto = !temporales.isEmpty() && QDir().mkpath(escaneos);
  {
    const TVentanaProceso ventana(QStringLiteral("Generando Fichero..."), false);
    if (correcto) {
      // The scans folder emptied, then one JPEG for each page.
      QDir carpeta(escaneos);
      for (const QString& f : carpeta.entryList(QDir::Files | QDir::Hidden | QDir::System)) carpeta.remove(f);
      FicTemp->EmptyDataSet();
      for (int i = 0; correcto && i < FacturaEscaneada.size(); ++i) {
        const QString hoja = carpeta.filePath(QStringLiteral("Hoja%1.JPG").arg(i + 1, 3, 10, QLatin1Char('0')));
        correcto = FacturaEscaneada.at(i).convertToFormat(QImage::Format_RGB32).save(hoja, "JPG");
        if (correcto) AnadirPaginaPDF(FicTemp, i + 1, hoja);
      }
    }
    if (correcto && QFile::exists(ruta)) correcto = QFile::remove(ruta);
    if (correcto) correcto = GenerarPDFPaginas(FicTemp, ruta);
  }
  if (!correcto) {
    MensajeAviso(QStringLiteral("Error al Generar el Documento"));
    return false;
  }
  DatosPrincipal().FicheroTempDigitalizacion = nombre + QStringLiteral(".PDF");
  // The screen of the kind, when it is open and takes scans itself.
  const QPointer<TFormulario> pantalla(PantallaAbierta(PantallaDeTipo(Tipo)));
  if (pantalla && pantalla->metaObject()->indexOfMethod("CargarImagenEscaneada()") >= 0)
    QMetaObject::invokeMethod(pantalla.data(), "CargarImagenEscaneada", Qt::DirectConnection);
  return true;
}

void InstalarDialogoEscaneo() {
  EstablecerDialogoEscaneo([](int Tipo) {
    TF183 f;
    f.Tipo = Tipo;
    return f.exec() == QDialog::Accepted;
  });
}
