#include "controls/VentanaFTP.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>

#include "controls/PiezasMensaje.h"

namespace {

// The banners are drawn by the program: a band with the direction's text.
QLabel* Banner(QWidget* Ventana, const QString& Nombre, const QString& Texto) {
  auto* l = new QLabel(Ventana);
  l->setObjectName(Nombre);
  l->setGeometry(0, 0, 379, 31);
  l->setAlignment(Qt::AlignCenter);
  l->setStyleSheet(QStringLiteral("background-color: #1f3f7a; color: white; font-weight: bold;"));
  l->setText(Texto);
  return l;
}

QProgressBar* Barra(QWidget* Ventana, const QString& Nombre, int Y) {
  auto* b = new QProgressBar(Ventana);
  b->setObjectName(Nombre);
  b->setGeometry(20, Y, 333, 17);
  b->setRange(0, 100);
  b->setValue(0);
  b->setTextVisible(true);
  b->setAlignment(Qt::AlignCenter);
  QFont f = b->font();
  f.setBold(true);
  b->setFont(f);
  return b;
}

}  // namespace

TVentanaFTP::TVentanaFTP(TFormularioFTP& Componente, QWidget* Padre) : QDialog(Padre), componente(Componente) {
  setObjectName(QStringLiteral("VentanaFTP"));
  PrepararVentanaMensaje(this, QStringLiteral("Proceso en curso ...."), 379, 179);
  // No border icons: only the transfer closes it.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  ImagenSubiendo = Banner(this, QStringLiteral("ImagenSubiendo"), QStringLiteral("Enviando ficheros"));
  ImagenDescargando = Banner(this, QStringLiteral("ImagenDescargando"), QStringLiteral("Recibiendo ficheros"));
  ImagenDescargando->move(0, 31);
  EtiquetaProceso = new QLabel(this);
  EtiquetaProceso->setObjectName(QStringLiteral("EtiquetaProceso"));
  EtiquetaProceso->setGeometry(20, 71, 333, 16);
  PrepararEtiquetaMensaje(EtiquetaProceso);
  BarraProgreso1 = Barra(this, QStringLiteral("BarraProgreso1"), 89);
  BarraProgreso2 = Barra(this, QStringLiteral("BarraProgreso2"), 108);
  Boton = new TEtiquetaPulsable(this);
  Boton->setObjectName(QStringLiteral("Boton"));
  Boton->setGeometry(131, 128, 117, 44);
  Boton->CargarImagen(QStringLiteral("CANCELAR"));

  if (componente.TipoProceso == 1) {
    ImagenDescargando->hide();
    ImagenSubiendo->setGeometry(0, 0, 379, 62);
    setWindowTitle(QStringLiteral("Subiendo ..."));
  } else {
    ImagenSubiendo->hide();
    ImagenDescargando->setGeometry(0, 0, 379, 62);
    setWindowTitle(QStringLiteral("Descargando ..."));
  }
  EtiquetaProceso->clear();
  BarraProgreso1->setValue(0);
  if (componente.BotonCancelar) {
    connect(Boton, &TEtiquetaPulsable::Pulsada, this, [this] { componente.CancelacionPulsada(); });
  } else {
    Boton->hide();
    setFixedSize(379, 160);
  }
}

void TVentanaFTP::Mostrar() {
  // Nothing else starts while the transfer lets events through.
  setWindowModality(Qt::ApplicationModal);
  show();
  repaint();
}

void TVentanaFTP::Actualizar() {
  if (componente.NoProcesoTotal && !BarraProgreso2->isHidden()) {
    BarraProgreso2->hide();
    if (!componente.BotonCancelar) {
      Boton->hide();
      setFixedSize(379, 150);
    } else {
      Boton->move(Boton->x(), 118);
      setFixedSize(379, 198);
    }
  }
  EtiquetaProceso->setText(componente.Mensaje);
  EtiquetaProceso->repaint();
  BarraProgreso1->setValue(componente.Porcentaje1);
  BarraProgreso2->setValue(componente.Porcentaje2);
}

void TVentanaFTP::FormDeactivate() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!isVisible() || (modal && modal != this)) return;
  show();
  raise();
}

void TVentanaFTP::changeEvent(QEvent* Evento) {
  QDialog::changeEvent(Evento);
  if (Evento->type() == QEvent::ActivationChange && !isActiveWindow()) FormDeactivate();
}

void TVentanaFTP::closeEvent(QCloseEvent* Evento) { Evento->ignore(); }

void InstalarVentanaFTP() {
  EstablecerVentanaFTP([](TFormularioFTP& c) -> std::unique_ptr<IVentanaFTP> {
    return std::make_unique<TVentanaFTP>(c);
  });
}
