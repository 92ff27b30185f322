#include "tax/PaginaModelo.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

#include "app/Descargas.h"
#include "app/SalidasInformes.h"
#include "common/Mensajes.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "platform/win/Rutas.h"

namespace {

QSize TamanoPagina(double Ancho, double Alto) {
  return QSize(qRound(Ancho * TPaginaModelo::kEscala), qRound(Alto * TPaginaModelo::kEscala));
}

}  // namespace

TPaginaModelo::TPaginaModelo(QWidget* Padre) : QWidget(Padre) {
  setObjectName(QStringLiteral("PaginaModelo"));
  setFixedSize(TamanoPagina(210, 297));
  setAutoFillBackground(true);
}

bool TPaginaModelo::Cargar(const QString& Fichero, const QString& Informe, const QString& Pagina) {
  fondo = QImage();
  cajas.clear();
  const std::unique_ptr<TProyectoInforme> p = LeerDefinicionInforme(Fichero);
  TInformeDefinido* i = p ? p->Informe(Informe) : nullptr;
  TPaginaInforme* pagina = i ? i->Pagina(Pagina) : nullptr;
  if (!pagina) return false;
  for (const TElementoInforme& e : pagina->Elementos)
    cajas.insert(e.Nombre, QRect(qRound(e.Izquierda * kEscala), qRound(e.Arriba * kEscala), qRound(e.Ancho * kEscala),
                                 qRound(e.Alto * kEscala)));
  setFixedSize(TamanoPagina(pagina->Ancho, pagina->Alto));
  TInformeDefinido solo = *i;
  solo.PonerPaginas({Pagina});
  const QList<TPaginaMaquetada> maqueta = MaquetarInforme(solo);
  if (maqueta.isEmpty()) return false;
  // 96.52 dots per inch is 3.8 pixels per millimetre.
  fondo = ImagenPaginaInforme(maqueta.first(), qRound(kEscala * 25.4)).scaled(size());
  update();
  return true;
}

QRect TPaginaModelo::Caja(const QString& Elemento) const { return cajas.value(Elemento); }

void TPaginaModelo::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  if (!fondo.isNull()) p.drawImage(0, 0, fondo);
}

QLabel* RotuloModelo(QWidget* Padre, const QString& Nombre, const QRect& Caja) {
  auto* l = new QLabel(Padre);
  l->setObjectName(Nombre);
  l->setGeometry(Caja.isEmpty() ? QRect(0, 0, 1, 1) : Caja);
  if (Caja.isEmpty()) l->hide();
  return l;
}

QLabel* RotuloCajaModelo(TPaginaModelo* Pagina, const QString& Elemento) {
  return RotuloModelo(Pagina, Elemento, Pagina->Caja(Elemento));
}

std::tuple<QLabel*, QLabel*, QLabel*, QLabel*> RotulosCabeceraModelo(TPaginaModelo* Pagina) {
  QLabel* nif = RotuloModelo(Pagina, QStringLiteral("Nif"), Pagina->Caja(QStringLiteral("EtiNif")));
  QLabel* nombre = RotuloModelo(Pagina, QStringLiteral("Nombre"), Pagina->Caja(QStringLiteral("EtiNombre")));
  QLabel* ejercicio = RotuloCajaModelo(Pagina, QStringLiteral("EtiEjercicio"));
  QLabel* periodo = RotuloCajaModelo(Pagina, QStringLiteral("EtiPeriodo"));
  return {nif, nombre, ejercicio, periodo};
}

bool ComprobarDescargaModelo(const QString& Descarga) {
  if (ComprobarDescarga(Descarga)) return true;
  MensajeAviso(QStringLiteral("Faltan ficheros auxiliares para acceder al modelo"),
               QStringLiteral("Debe estar conectado a Internet para descargarlos"));
  return false;
}

QString DefinicionModelo(const QString& Carpeta) {
  return BuscarSinMayusculas(RaizInformes(), QStringLiteral("ZIDUDU/MODELOS/") + Carpeta + QLatin1Char('/') + Carpeta +
                                                 QStringLiteral(".JSON"));
}

void ApilarPaginasModelo(QScrollArea* Desplazamiento, std::initializer_list<TPaginaModelo*> Paginas) {
  auto* hojas = new QWidget;
  hojas->setObjectName(QStringLiteral("Hojas"));
  auto* capas = new QVBoxLayout(hojas);
  capas->setContentsMargins(0, 0, 0, 0);
  capas->setSpacing(8);
  for (TPaginaModelo* p : Paginas) capas->addWidget(p);
  Desplazamiento->setWidget(hojas);
}
