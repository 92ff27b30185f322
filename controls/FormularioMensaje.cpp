/*
 * Shows a progress window while a long process runs in the same thread. Execute opens it and
 * returns at once; Actualizar then paints Mensaje2 and, when there is a cancel button, lets events
 * in. A press of that button just sets ProcesoCancelado, which the process has to look at. The
 * window ignores attempts to close it and goes away through Cerrar, also called by the destructor.
 */
#include "controls/FormularioMensaje.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QWindow>

#include "controls/PiezasMensaje.h"

TVentanaMensaje::TVentanaMensaje(QWidget* Padre) : QDialog(Padre) {
  PrepararVentanaMensaje(this, QStringLiteral("Proceso en curso ...."), 544, 105);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(0, 0, 129, 105);
  Image1->setPixmap(ImagenMensaje(QStringLiteral("INFORMACION")));
  EtiquetaMensaje = new QLabel(this);
  EtiquetaMensaje->setObjectName(QStringLiteral("EtiquetaMensaje"));
  EtiquetaMensaje->setGeometry(140, 17, 393, 17);
  PrepararEtiquetaMensaje(EtiquetaMensaje);
  EtiquetaProceso = new QLabel(this);
  EtiquetaProceso->setObjectName(QStringLiteral("EtiquetaProceso"));
  EtiquetaProceso->setGeometry(140, 35, 393, 16);
  PrepararEtiquetaMensaje(EtiquetaProceso);
  Boton = new TEtiquetaPulsable(this);
  Boton->setObjectName(QStringLiteral("Boton"));
  Boton->setGeometry(273, 61, 117, 44);
  Boton->CargarImagen(QStringLiteral("CANCELAR"));
}

void TVentanaMensaje::FormDeactivate() {
  // Not over a question asked in the middle of the process.
  QWidget* modal = QApplication::activeModalWidget();
  if (!isVisible() || (modal && modal != this)) return;
  show();
  raise();
}

void TVentanaMensaje::changeEvent(QEvent* Evento) {
  QDialog::changeEvent(Evento);
  // Losing the activation brings the window back to the front, unless another modal window is
  // open.
  if (Evento->type() == QEvent::ActivationChange && !isActiveWindow()) FormDeactivate();
}

void TVentanaMensaje::closeEvent(QCloseEvent* Evento) { Evento->ignore(); }

void TVentanaMensaje::reject() {
  // QDialog turns Escape into reject. Here it counts as a press of the cancel button if that is
  // offered, and the window stays open.
  if (Boton && !Boton->isHidden()) emit Boton->Pulsada();
}

TFormularioMensaje::TFormularioMensaje(QObject* Padre) : QObject(Padre) {}

TFormularioMensaje::~TFormularioMensaje() { Cerrar(); }

bool TFormularioMensaje::Execute() {
  Cerrar();
  ventana = new TVentanaMensaje();
  ventana->Boton->setVisible(BotonCancelar);
  connect(ventana->Boton, &TEtiquetaPulsable::Pulsada, this, &TFormularioMensaje::CancelacionPulsada);
  if (!BotonCancelar) {
    // Without the button both lines move down 10 pixels, from 17 to 27 and from 35 to 45.
    ventana->EtiquetaMensaje->move(ventana->EtiquetaMensaje->x(), 27);
    ventana->EtiquetaProceso->move(ventana->EtiquetaProceso->x(), 45);
  }
  int ancho = ventana->width();
  if (Tamano == 1 || Tamano == 2) {
    // The labels start at 140, so they end at 385 in the window of 400 and at 784 in the one of
    // 800. Other values of Tamano keep the width of 544.
    const int etiquetas = Tamano == 1 ? 245 : 644;
    ventana->EtiquetaMensaje->resize(etiquetas, ventana->EtiquetaMensaje->height());
    ventana->EtiquetaProceso->resize(etiquetas, ventana->EtiquetaProceso->height());
    ventana->Boton->move(Tamano == 1 ? 207 : 403, ventana->Boton->y());
    ancho = Tamano == 1 ? 400 : 800;
  }
  ventana->setFixedSize(ancho, ventana->height());
  // Nothing else starts while the process lets input through.
  ventana->setWindowModality(Qt::ApplicationModal);
  ventana->EtiquetaMensaje->setText(Mensaje1);
  ventana->EtiquetaProceso->clear();
  ventana->show();
  ProcesoCancelado = false;
  // The process runs next without attending events: the window is put on
  // the screen now, or it would stay a blank frame until the end.
  Mostrar();
  return true;
}

void TFormularioMensaje::Mostrar() {
  constexpr qint64 kEsperaMaxima = 500;  // ms for the window system to show it
  QElapsedTimer espera;
  espera.start();
  // User input stays queued while waiting. The window is tested again on each turn, because the
  // events attended may delete it.
  while (ventana && !(ventana->windowHandle() && ventana->windowHandle()->isExposed()) &&
         espera.elapsed() < kEsperaMaxima)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  if (ventana) ventana->repaint();
}

void TFormularioMensaje::Actualizar() {
  if (!ventana) return;
  constexpr qint64 kIntervaloPintado = 100;  // ms
  // Paints at most once every 100 ms, so a tight loop is not slowed down. A call inside the
  // interval shows no text and attends no events.
  if (pintado.isValid() && pintado.elapsed() < kIntervaloPintado) return;
  pintado.start();
  ventana->EtiquetaProceso->setText(Mensaje2);
  if (!(ventana->windowHandle() && ventana->windowHandle()->isExposed())) Mostrar();
  // Mostrar attends events, so the window may be gone by now.
  if (!ventana) return;
  ventana->EtiquetaProceso->repaint();
  // Comes last because a handler run here may close the window.
  if (BotonCancelar) QCoreApplication::processEvents();
}

void TFormularioMensaje::Cerrar() {
  if (!ventana) return;
  // Deleting it clears the QPointer, so a second call does nothing.
  delete ventana.data();
}

void TFormularioMensaje::CancelacionPulsada() { ProcesoCancelado = true; }
