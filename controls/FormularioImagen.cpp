/*
 * Shows the temporary picture file enlarged in a modal scrolling window. Execute looks for the
 * file first and builds the window if it exists.
 */
#include "controls/FormularioImagen.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

#include "app/Aplicacion.h"
#include "controls/Imagen.h"

TVentanaImagen::TVentanaImagen(QWidget* Padre) : QDialog(Padre) {
  setObjectName(QStringLiteral("VentanaImagen"));
  setWindowTitle(QStringLiteral(" "));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  Desplazamiento = new QScrollArea(this);
  Desplazamiento->setObjectName(QStringLiteral("Desplazamiento"));
  capa->addWidget(Desplazamiento);
  Imagen = new QLabel;
  Imagen->setObjectName(QStringLiteral("Imagen"));
  // With scaled contents the picture is stretched to exactly this size, whatever its proportions.
  // At a window width of 798, 33 pixels remain for the scroll bar and frame.
  Imagen->setFixedSize(765, 1131);
  Imagen->setScaledContents(true);
  // The scroll area takes ownership of the label, which was created without a parent.
  Desplazamiento->setWidget(Imagen);
  Desplazamiento->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void TVentanaImagen::keyPressEvent(QKeyEvent* Evento) {
  if (Evento->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(Evento);
}

TFormularioImagen::TFormularioImagen(QObject* Padre) : QObject(Padre) {}

bool TFormularioImagen::Execute() {
  const TAplicacion* a = ObtenerAplicacion();
  const QString fichero = a ? RutaDentroDe(a->RutaTemporales, QStringLiteral("IMGTEMP.JPG")) : QString();
  // A missing application object leaves the path empty and ends here, so the use of a below cannot
  // meet a null pointer.
  if (fichero.isEmpty() || !QFileInfo(fichero).isFile()) return false;
  auto forma = std::make_unique<TVentanaImagen>();
  ventana = forma.get();
  forma->resize(798, a->Tamano1024 ? 680 : 532);
  forma->Imagen->setPixmap(QPixmap(fichero));
  return forma->exec() == QDialog::Accepted;
}
