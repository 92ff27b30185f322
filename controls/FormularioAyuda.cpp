#include "controls/FormularioAyuda.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <memory>

#include "app/Aplicacion.h"
#include "controls/PiezasMensaje.h"

TVentanaAyuda::TVentanaAyuda(QWidget* Padre) : QDialog(Padre) {
  PrepararVentanaMensaje(this, QStringLiteral("Ventana de información"), 492, 281);
  PanelGeneral = new QFrame(this);
  PanelGeneral->setObjectName(QStringLiteral("PanelGeneral"));
  PanelGeneral->setGeometry(14, 8, 470, 265);
  PanelGeneral->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PanelGeneral->setLineWidth(2);
  ProgramIcon = new QLabel(PanelGeneral);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(8, 8, 32, 32);
  const QIcon icono = QApplication::windowIcon();
  ProgramIcon->setPixmap(icono.isNull()
                             ? ImagenMensaje(QStringLiteral("INFORMACION"))
                                   .scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : icono.pixmap(32, 32));
  EtiquetaMensaje = new QLabel(PanelGeneral);
  EtiquetaMensaje->setObjectName(QStringLiteral("EtiquetaMensaje"));
  EtiquetaMensaje->setGeometry(54, 8, 400, 250);
  EtiquetaMensaje->setWordWrap(true);
  EtiquetaMensaje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LetraEtiqueta(EtiquetaMensaje, QStringLiteral("Courier New"), 11, QColor(0, 0, 128), true);
}

void TVentanaAyuda::keyPressEvent(QKeyEvent* Evento) {
  if (Evento->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QDialog::keyPressEvent(Evento);
}

TFormularioAyuda::TFormularioAyuda(QObject* Padre) : QObject(Padre) {}

bool TFormularioAyuda::Execute() {
  auto forma = std::make_unique<TVentanaAyuda>();
  ventana = forma.get();
  forma->EtiquetaMensaje->setText(Mensaje);
  int ancho = forma->width();
  int alto = forma->height();
  if (Ancho != 0) {
    ancho = Ancho;
    forma->PanelGeneral->resize(Ancho - 30, forma->PanelGeneral->height());
    forma->EtiquetaMensaje->resize(Ancho - 100, forma->EtiquetaMensaje->height());
  }
  if (Lineas != 0) {
    forma->EtiquetaMensaje->resize(forma->EtiquetaMensaje->width(), Lineas * 15);
    forma->PanelGeneral->resize(forma->PanelGeneral->width(), forma->EtiquetaMensaje->height() + 15);
    alto = forma->PanelGeneral->height() + 50;
  }
  forma->setFixedSize(ancho, alto);
  // The professional line's grey background.
  const TAplicacion* aplicacion = ObtenerAplicacion();
  if (aplicacion && aplicacion->Gorvanti) {
    QPalette paleta = forma->palette();
    paleta.setColor(QPalette::Window, QColor(120, 120, 120));
    forma->setPalette(paleta);
    forma->setAutoFillBackground(true);
  }
  forma->exec();
  return true;
}

void TFormularioAyuda::Cerrar() {
  if (ventana) ventana->close();
}
