#include "statements/PaginasImagen.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "app/Aplicacion.h"
#include "app/Descargas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Formulario.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "platform/win/Rutas.h"

namespace {

// The picture of an on-screen page definition: its first report's first
// page drawn at the screen's 96 pixels an inch; null when it cannot be
// read.
QImage ImagenDefinicion(const QString& Fichero) {
  if (Fichero.isEmpty()) return QImage();
  const std::unique_ptr<TProyectoInforme> p = LeerDefinicionInforme(Fichero);
  if (!p || p->Informes.isEmpty()) return QImage();
  const QList<TPaginaMaquetada> paginas = MaquetarInforme(p->Informes.first());
  if (paginas.isEmpty()) return QImage();
  return ImagenPaginaInforme(paginas.first(), 96);
}

}  // namespace

TPaginasImagen::TPaginasImagen(TFormulario& Pantalla, const TDisposicionPaginas& Disposicion,
                               const QStringList& Totales, int LongitudNota, QWidget* Padre)
    : QObject(&Pantalla), pantalla_(Pantalla), disposicion_(Disposicion) {
  Contenedor = new QScrollArea(Padre);
  Contenedor->setObjectName(QStringLiteral("Contenedor"));
  Contenedor->setWidgetResizable(false);
  Contenedor->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Contenedor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Contenedor->viewport()->installEventFilter(this);
  paginas_ = new QWidget();
  paginas_->setObjectName(QStringLiteral("Paginas"));
  QList<int> orden = disposicion_.OrdenDeclaracion;
  for (int p = 1; p <= disposicion_.Paginas.size(); ++p)
    if (!orden.contains(p)) orden << p;
  QMap<int, QFrame*> tableros;
  QMap<int, QLabel*> imagenes;
  QMap<int, QLabel*> anosActual, anosAnterior, notasPagina;
  for (int p : orden) {
    const TPaginaPantalla& pg = disposicion_.Paginas.at(p - 1);
    auto* tablero = new QFrame(paginas_);
    tablero->setObjectName(QStringLiteral("TableroPagina%1").arg(p));
    tablero->setGeometry(0, 0, disposicion_.Ancho, pg.Alto);
    // The page picture is the panel's background: the headings and the
    // boxes lie on it.
    auto* imagen = new QLabel(tablero);
    imagen->setObjectName(QStringLiteral("Imagen%1").arg(p));
    imagen->setGeometry(0, 0, disposicion_.Ancho, pg.Alto);
    imagen->setAutoFillBackground(true);
    imagen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette blanco = imagen->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    imagen->setPalette(blanco);
    auto titulo = [imagen](const QString& Nombre, int x, int y, int w, int h, Qt::Alignment a) {
      auto* l = new QLabel(imagen);
      l->setObjectName(Nombre);
      l->setGeometry(x, y, w, h);
      l->setAlignment(a);
      return l;
    };
    anosActual.insert(p, titulo(QStringLiteral("AnoActual%1").arg(p), disposicion_.XActual, disposicion_.ArribaAnos,
                                disposicion_.AnchoImporte, 18, Qt::AlignRight | Qt::AlignVCenter));
    anosAnterior.insert(p, titulo(QStringLiteral("AnoAnterior%1").arg(p), disposicion_.XAnterior,
                                  disposicion_.ArribaAnos, disposicion_.AnchoImporte, 18,
                                  Qt::AlignRight | Qt::AlignVCenter));
    QLabel* notas = titulo(QStringLiteral("EtiquetaNotas%1").arg(p), disposicion_.XNotas, disposicion_.ArribaNotas,
                           disposicion_.AnchoNota, 36, Qt::AlignCenter);
    notas->setText(disposicion_.TituloNotas);
    notas->setWordWrap(true);
    notasPagina.insert(p, notas);
    // The boxes in the page's tab order: down the current-year column, then
    // the previous-year one, then the notes. Each box comes into the tab
    // order where it is made, with its edit box (Tab order cannot be set
    // afterwards on the box itself, which takes no focus). The first
    // current-year box of page 1 is the first amount in the screen's
    // component order.
    for (const QPair<QString, QRect>& c : CasillasPagina(disposicion_, p)) {
      const QString columna = c.first.right(2);
      const bool nota = columna == QLatin1String("NO");
      const bool total = Totales.contains(c.first.chopped(2));
      const QRect& r = c.second;
      auto* e = new TEntrada(&Pantalla, imagen,
                             {.Name = c.first, .Left = r.x(), .Top = r.y(), .Barra = 1, .Tamano = TaPequeno,
                              .Tipo = nota ? TEntradaTipo::Texto : TEntradaTipo::Importe,
                              .LongitudEdit = nota ? LongitudNota : 12, .Titulo = QString(), .TituloEsp = 0,
                              .EdicionWidth = r.width(), .Enabled = nota || !total});
      if (!nota) e->Moneda = MEEuros;
      e->move(r.topLeft());
      casillas_ << e;
      porNombre_.insert(e->objectName(), e);
    }
    tablero->setVisible(p == 1);
    tableros.insert(p, tablero);
    imagenes.insert(p, imagen);
  }
  // The lists in page order, whatever the order of declaration.
  Tableros = tableros.values();
  Imagenes = imagenes.values();
  AnoActual = anosActual.values();
  AnoAnterior = anosAnterior.values();
  EtiquetasNotas = notasPagina.values();
  Contenedor->setWidget(paginas_);
  for (const TSalidaPagina& s : disposicion_.Salidas)
    if (TEntrada* e = porNombre_.value(s.Casilla)) e->OnExit = [this, s](QObject*) { Salida(s); };
  MostrarPagina(1, QString());
}

void TPaginasImagen::CargarImagenes(const QString& Descarga, const QString& Carpeta) {
  NoGraficos = !ComprobarDescarga(Descarga);
  if (NoGraficos) {
    MensajeAviso(QStringLiteral("Faltan ficheros auxiliares para acceder al modelo"),
                 QStringLiteral("Debe estar conectado a Internet para descargarlos"));
    return;
  }
  const TAplicacion* a = ObtenerAplicacion();
  const QString raiz = a ? RutaPlataforma(a->DiscoPrograma + a->RutaRaiz) : RaizInstalacion();
  for (int p = 0; p < disposicion_.Paginas.size(); ++p) {
    const QString fichero = BuscarSinMayusculas(raiz, Carpeta + disposicion_.Paginas.at(p).Imagen + QStringLiteral(".JSON"));
    const QImage imagen = ImagenDefinicion(fichero);
    if (!imagen.isNull()) Imagenes.at(p)->setPixmap(QPixmap::fromImage(imagen));
  }
}

void TPaginasImagen::MostrarPagina(int p, const QString& Foco) {
  if (p < 1 || p > Tableros.size()) return;
  for (int i = 0; i < Tableros.size(); ++i) Tableros.at(i)->setVisible(i == p - 1);
  paginas_->resize(disposicion_.Ancho, disposicion_.Paginas.at(p - 1).Alto);
  Pagina = p;
  if (TEntrada* e = porNombre_.value(Foco)) e->Foco();
}

bool TPaginasImagen::Funcion(int Funcion) {
  switch (Funcion) {
    case 10:
    case 31:
      if (Pagina > 1) MostrarPagina(Pagina - 1, disposicion_.Paginas.at(Pagina - 2).Foco);
      return true;
    case 11:
    case 34:
      if (Pagina < Tableros.size()) MostrarPagina(Pagina + 1, disposicion_.Paginas.at(Pagina).Foco);
      return true;
    default:
      return false;
  }
}

void TPaginasImagen::Salida(const TSalidaPagina& s) {
  if (s.Condicion == TCondicionSalida::NotasOcultas && notasVisibles_) return;
  MostrarPagina(s.Pagina, s.Foco);
}

bool TPaginasImagen::ContenedorMouseWheel(int Delta) {
  QScrollBar* barra = Contenedor->verticalScrollBar();
  const int posicion = barra->value();
  if (Delta > 0 && posicion <= 0) return false;
  if (Delta < 0 && posicion + Contenedor->viewport()->height() >= paginas_->height()) return false;
  barra->setValue(posicion - Delta);
  return barra->value() != posicion;
}

bool TPaginasImagen::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto == Contenedor->viewport() && Evento->type() == QEvent::Wheel) {
    // The scroll box's own wheel handling stays out: the event is ours.
    ContenedorMouseWheel(static_cast<QWheelEvent*>(Evento)->angleDelta().y());
    Evento->accept();
    return true;
  }
  return QObject::eventFilter(Objeto, Evento);
}

void TPaginasImagen::VisualizarNotas(bool Visible) {
  notasVisibles_ = Visible;
  for (QLabel* l : EtiquetasNotas) l->setVisible(Visible);
  for (TEntrada* e : casillas_)
    if (e->objectName().endsWith(QLatin1String("NO"))) e->setVisible(Visible);
}

void TPaginasImagen::VisualizarCasillasAnterior(bool Visible) {
  for (TEntrada* e : casillas_)
    if (e->objectName().endsWith(QLatin1String("AN"))) e->setVisible(Visible);
}

void TPaginasImagen::PonerAnos(const QString& Actual, const QString& Anterior) {
  for (QLabel* l : AnoActual) l->setText(Actual);
  for (QLabel* l : AnoAnterior) l->setText(Anterior);
}
