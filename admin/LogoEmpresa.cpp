#include "admin/LogoEmpresa.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>

#include "app/CodigoEmpresa.h"

namespace {
QString Ruta(const QString& Carpeta, const QString& Codigo, const char* Extension) {
  return QDir(Carpeta).filePath(Codigo + QStringLiteral("_L") + QLatin1String(Extension));
}
}  // namespace

TLogoEmpresa::TLogoEmpresa(QWidget* Parent) : QLabel(Parent) {
  setObjectName(QStringLiteral("Logo"));
  setFrameShape(QFrame::Box);
  setAlignment(Qt::AlignCenter);
  setScaledContents(false);
  setToolTip(QStringLiteral("Logotipo de la empresa"));
  DialogoAbrir = [this] {
    return QFileDialog::getOpenFileName(this, QStringLiteral("Logotipo de la empresa"), QString(),
                                        QStringLiteral("Archivos de imágenes (*.BMP *.JPG *.bmp *.jpg)"));
  };
}

void TLogoEmpresa::Mostrar(const QString& Fichero) {
  const QImage imagen(Fichero);
  if (imagen.isNull()) {
    clear();
    return;
  }
  setPixmap(QPixmap::fromImage(imagen.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TLogoEmpresa::Cargar(const QString& Carpeta, const QString& Codigo) {
  Limpiar();
  FCarpeta = Carpeta;
  FCodigo = Codigo;
  if (!CodigoEmpresaValido(Codigo) || Carpeta.isEmpty()) return;
  for (const char* e : {".JPG", ".BMP"})
    if (const QString r = Ruta(Carpeta, Codigo, e); QFileInfo::exists(r)) {
      Mostrar(r);
      return;
    }
}

void TLogoEmpresa::Limpiar() {
  clear();
  FElegido.clear();
}

void TLogoEmpresa::ElegirArchivo() {
  const QString f = DialogoAbrir ? DialogoAbrir() : QString();
  if (f.isEmpty()) return;
  FElegido = f;
  Mostrar(f);
}

void TLogoEmpresa::BorrarGrafico() {
  Limpiar();
  if (!CodigoEmpresaValido(FCodigo) || FCarpeta.isEmpty()) return;
  // Both forms: a BMP left behind would come back at the next reading.
  for (const char* e : {".JPG", ".BMP"}) QFile::remove(Ruta(FCarpeta, FCodigo, e));
}

bool TLogoEmpresa::Grabar(const QString& Carpeta, const QString& Codigo) {
  if (FElegido.isEmpty()) return true;
  const QString extension = QLatin1Char('.') + QFileInfo(FElegido).suffix().toUpper();
  if (extension != QLatin1String(".JPG") && extension != QLatin1String(".BMP")) return true;
  if (!CodigoEmpresaValido(Codigo) || Carpeta.isEmpty()) return true;
  const QString destino = Ruta(Carpeta, Codigo, extension.toLatin1().constData());
  const QString otro = Ruta(Carpeta, Codigo, extension == QLatin1String(".JPG") ? ".BMP" : ".JPG");
  const QString temporal = destino + QStringLiteral(".nuevo");
  QFile::remove(temporal);
  // Copied beside the logo first: a failed copy keeps the one stored.
  if (!QFile::copy(FElegido, temporal)) return false;
  QFile::remove(destino);
  if (!QFile::rename(temporal, destino)) {
    QFile::remove(temporal);
    return false;
  }
  QFile::remove(otro);
  FElegido.clear();
  return true;
}

void TLogoEmpresa::mousePressEvent(QMouseEvent* Evento) {
  if (Evento->button() == Qt::LeftButton) {
    ElegirArchivo();
    Evento->accept();
    return;
  }
  QLabel::mousePressEvent(Evento);
}

void TLogoEmpresa::contextMenuEvent(QContextMenuEvent* Evento) {
  QMenu menu(this);
  menu.addAction(QStringLiteral("Borrar gráfico"), this, [this] { BorrarGrafico(); });
  menu.exec(Evento->globalPos());
}
