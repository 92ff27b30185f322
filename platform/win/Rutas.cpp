#include "platform/win/Rutas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace {
QString Variable(const char* nombre) { return qEnvironmentVariable(nombre).trimmed(); }

QString SinBarraFinal(QString ruta) {
  while (ruta.size() > 1 && ruta.endsWith(QLatin1Char('/'))) ruta.chop(1);
  return ruta;
}
}  // namespace

QString RaizInstalacion() {
  const QString raiz = Variable("DUVURO_RAIZ");
  if (!raiz.isEmpty()) return SinBarraFinal(QDir::cleanPath(QDir(raiz).absolutePath()));
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/duvuro/VZK");
}

QString RaizPuesto() {
  const QString raiz = Variable("DUVURO_RAIZ_PUESTO");
  if (!raiz.isEmpty()) return SinBarraFinal(QDir::cleanPath(QDir(raiz).absolutePath()));
  return RaizInstalacion();
}

QString CarpetaRed() {
  const QString red = Variable("DUVURO_RED");
  if (!red.isEmpty()) return SinBarraFinal(QDir::cleanPath(red));
  return QStringLiteral("/mnt");
}

void DividirRaiz(const QString& Raiz, QString& Disco, QString& Ruta) {
  const QString raiz = SinBarraFinal(RutaPlataforma(Raiz));
  const int barra = raiz.lastIndexOf(QLatin1Char('/'));
  if (barra < 0) {
    Disco.clear();
    Ruta = QLatin1Char('/') + raiz;
    return;
  }
  Disco = raiz.left(barra);
  Ruta = raiz.mid(barra);
}

QString RutaPlataforma(const QString& Ruta) {
  QString ruta = Ruta;
  ruta.replace(QLatin1Char('\\'), QLatin1Char('/'));
  bool red = Ruta.startsWith(QLatin1String("\\\\"));
  QString resultado;
  resultado.reserve(ruta.size());
  for (const QChar c : ruta) {
    if (c == QLatin1Char('/') && resultado.endsWith(QLatin1Char('/'))) continue;
    resultado.append(c);
  }
  if (red) resultado = CarpetaRed() + resultado;
  return resultado;
}

bool CrearCarpeta(const QString& Ruta) {
  const QString ruta = RutaPlataforma(Ruta);
  if (ruta.isEmpty()) return false;
  if (QFileInfo(ruta).isDir()) return true;
  return QDir().mkpath(ruta);
}

QString BuscarSinMayusculas(const QString& Base, const QString& Relativa) {
  QString actual = RutaPlataforma(Base);
  if (actual.isEmpty() || !QFileInfo(actual).isDir()) return QString();
  QString relativa = Relativa;
  relativa.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QStringList partes = relativa.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  if (partes.isEmpty()) return QString();
  for (const QString& parte : partes) {
    if (parte == QLatin1String(".") || parte == QLatin1String("..")) return QString();
    const QDir carpeta(actual);
    if (QFileInfo::exists(carpeta.filePath(parte))) {
      actual = carpeta.filePath(parte);
      continue;
    }
    QString hallado;
    const QStringList nombres = carpeta.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& n : nombres)
      if (n.compare(parte, Qt::CaseInsensitive) == 0) {
        hallado = n;
        break;
      }
    if (hallado.isEmpty()) return QString();
    actual = carpeta.filePath(hallado);
  }
  return actual;
}

QString CarpetaTrabajoLocal() {
  QString base = Variable("XDG_STATE_HOME");
  if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.local/state");
  const QString carpeta = QDir::cleanPath(base + QStringLiteral("/duvuro/local"));
  if (!QDir().mkpath(carpeta)) return QString();
  // The names inside are fixed: the folder must be the user's alone, never
  // a link another user could have planted.
  struct stat datos {};
  const QByteArray ruta = QFile::encodeName(carpeta);
  if (::lstat(ruta.constData(), &datos) != 0 || !S_ISDIR(datos.st_mode) || datos.st_uid != ::geteuid())
    return QString();
  if ((datos.st_mode & 07777) != 0700 && ::chmod(ruta.constData(), 0700) != 0) return QString();
  return carpeta;
}
