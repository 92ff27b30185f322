#include "support/RaizTemporal.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {
void EscribirEn(const QString& ruta, const QStringList& lineas) {
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  for (const QString& l : lineas) f.write(l.toUtf8() + "\r\n");
}

QStringList LeerDe(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
  for (QString& l : lineas)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  return lineas;
}

// The source tree, as the build names it.
QString Fuentes() { return QStringLiteral(DUVURO_FUENTES); }
}  // namespace

TRaizTemporal::TRaizTemporal(bool PuestoAparte) {
  raiz = carpeta.path() + QStringLiteral("/VZK");
  puesto = PuestoAparte ? carpeta.path() + QStringLiteral("/VZKPUESTO") : raiz;
  QDir().mkpath(raiz);
  QDir().mkpath(puesto);
  habiaRaiz = qEnvironmentVariableIsSet("DUVURO_RAIZ");
  habiaPuesto = qEnvironmentVariableIsSet("DUVURO_RAIZ_PUESTO");
  raizAnterior = qgetenv("DUVURO_RAIZ");
  puestoAnterior = qgetenv("DUVURO_RAIZ_PUESTO");
  qputenv("DUVURO_RAIZ", raiz.toUtf8());
  qputenv("DUVURO_RAIZ_PUESTO", puesto.toUtf8());
}

TRaizTemporal::~TRaizTemporal() {
  if (habiaRaiz) qputenv("DUVURO_RAIZ", raizAnterior); else qunsetenv("DUVURO_RAIZ");
  if (habiaPuesto) qputenv("DUVURO_RAIZ_PUESTO", puestoAnterior);
  else qunsetenv("DUVURO_RAIZ_PUESTO");
}

QString TRaizTemporal::Ruta(const QString& Fragmento) const { return raiz + QLatin1Char('/') + Fragmento; }

QString TRaizTemporal::RutaPuesto(const QString& Fragmento) const {
  return puesto + QLatin1Char('/') + Fragmento;
}

void TRaizTemporal::Escribir(const QString& Fragmento, const QStringList& Lineas) const {
  EscribirEn(Ruta(Fragmento), Lineas);
}

void TRaizTemporal::EscribirPuesto(const QString& Fragmento, const QStringList& Lineas) const {
  EscribirEn(RutaPuesto(Fragmento), Lineas);
}

QStringList TRaizTemporal::Leer(const QString& Fragmento) const { return LeerDe(Ruta(Fragmento)); }

QStringList TRaizTemporal::LeerPuesto(const QString& Fragmento) const {
  return LeerDe(RutaPuesto(Fragmento));
}

QByteArray TRaizTemporal::Bytes(const QString& Fragmento) const {
  QFile f(Ruta(Fragmento));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TRaizTemporal::CopiarInstalacion() const {
  const QString origen = Fuentes() + QStringLiteral("/install");
  QDirIterator it(origen, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString fichero = it.next();
    const QString relativo = QDir(origen).relativeFilePath(fichero);
    if (relativo == QLatin1String(".keep")) continue;
    const QString destino = Ruta(relativo);
    QDir().mkpath(QFileInfo(destino).absolutePath());
    QFile::copy(fichero, destino);
  }
}

QString CarpetaFuentes() { return Fuentes(); }
