#include "common/FicheroAgencia.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "common/Mensajes.h"
#include "platform/win/Rutas.h"

namespace {

TFabricaFicheroAgencia& fabrica() {
  static TFabricaFicheroAgencia f;
  return f;
}

bool escribir(const QString& carpeta, const QString& nombre, const QByteArray& bytes) {
  if (!EsNombreFicheroPlano(nombre)) return false;
  const QString ruta = RutaPlataforma(carpeta);
  if (ruta.isEmpty() || !QFileInfo(ruta).isDir()) return false;
  return GrabarBytesFichero(QDir(ruta).filePath(nombre), bytes) == TGrabacionFichero::Grabado;
}

}  // namespace

bool EsNombreFicheroPlano(const QString& Nombre) {
  if (Nombre.isEmpty() || Nombre == QLatin1String(".") || Nombre == QLatin1String("..")) return false;
  return !Nombre.contains(QLatin1Char('/')) && !Nombre.contains(QLatin1Char('\\')) &&
         !Nombre.contains(QChar(0));
}

QByteArray BytesFicheroAgencia(const QStringList& Lineas, TCodigoPagina Pagina, bool SinSaltoFinal) {
  QByteArray bytes;
  for (qsizetype i = 0; i < Lineas.size(); ++i) {
    bytes += CodificarTexto(Lineas[i], Pagina);
    if (!SinSaltoFinal || i + 1 < Lineas.size()) bytes += "\r\n";
  }
  return bytes;
}

TGrabacionFichero GrabarBytesFichero(const QString& Fichero, const QByteArray& Bytes) {
  if (Fichero.isEmpty()) return TGrabacionFichero::NoCreado;
  const QString ruta = RutaPlataforma(Fichero);
  std::unique_ptr<QSaveFile> salida = fabrica() ? fabrica()(ruta) : std::make_unique<QSaveFile>(ruta);
  if (!salida || !salida->open(QIODevice::WriteOnly)) return TGrabacionFichero::NoCreado;
  if (salida->write(Bytes) != Bytes.size()) {
    salida->cancelWriting();
    return TGrabacionFichero::NoGrabado;
  }
  return salida->commit() ? TGrabacionFichero::Grabado : TGrabacionFichero::NoGrabado;
}

bool EscribirFicheroAgencia(const QString& Carpeta, const QString& Nombre, const QStringList& Lineas,
                            TCodigoPagina Pagina, bool SinSaltoFinal) {
  const QByteArray bytes = BytesFicheroAgencia(Lineas, Pagina, SinSaltoFinal);
  if (escribir(Carpeta, Nombre, bytes)) return true;
  MensajeAviso(QStringLiteral("Se ha producido un error en el acceso a la ruta"));
  return false;
}

bool GrabarBytesFicheroAgencia(const QString& Carpeta, const QString& Nombre, const QByteArray& Bytes) {
  return escribir(Carpeta, Nombre, Bytes);
}

void EstablecerFabricaFicheroAgencia(TFabricaFicheroAgencia Fabrica) { fabrica() = std::move(Fabrica); }
