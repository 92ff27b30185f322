#include "app/MarcaPuesto.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <csignal>

#include "data/Configuracion.h"
#include "platform/rtl/Reloj.h"

namespace {
// Changes at every start of the machine, so a process number written before
// the last start means nothing.
QString Arranque() {
  QFile f(QStringLiteral("/proc/sys/kernel/random/boot_id"));
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return QString::fromLatin1(f.readAll()).trimmed();
}

bool ProcesoVivo(qint64 pid) {
  if (pid <= 0) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

QString Valor(const QStringList& lineas, const QString& clave) {
  for (const QString& l : lineas)
    if (ClaveLinea(l) == clave) return ValorLinea(l);
  return QString();
}

QStringList MarcasDe(const QString& carpeta, const QString& bd) {
  QStringList r;
  if (bd.isEmpty()) return r;
  const QDir dir(carpeta);
  for (const QString& n : dir.entryList({bd + QStringLiteral("_*.LCK")}, QDir::Files, QDir::Name))
    r << dir.filePath(n);
  return r;
}
}  // namespace

QString NombrePuestoMarca() {
  QString n = QSysInfo::machineHostName();
  for (QChar& c : n)
    if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-')) c = QLatin1Char('-');
  return n.isEmpty() ? QStringLiteral("PUESTO") : n;
}

bool MarcaPuestoViva(const QString& Fichero) {
  QStringList lineas;
  try {
    lineas = LeerLineasFichero(Fichero);
  } catch (...) {
    return true;  // unreadable: do not take it for stale
  }
  if (lineas.isEmpty()) return QFileInfo::exists(Fichero);
  if (Valor(lineas, QStringLiteral("PUESTO")) != NombrePuestoMarca()) return true;
  const QString arranque = Valor(lineas, QStringLiteral("ARRANQUE"));
  if (!arranque.isEmpty() && arranque != Arranque()) return false;
  return ProcesoVivo(Valor(lineas, QStringLiteral("PROCESO")).toLongLong());
}

QStringList MarcasPuestoVivas(const QString& Carpeta, const QString& BD) {
  QStringList r;
  for (const QString& f : MarcasDe(Carpeta, BD))
    if (MarcaPuestoViva(f)) r << f;
  return r;
}

TMarcaPuesto::TMarcaPuesto(const QString& Carpeta, const QString& BD, const QString& Programa, int Usuario,
                           QObject* Propietario)
    : QObject(Propietario) {
  if (BD.isEmpty() || !QFileInfo(Carpeta).isDir()) return;
  const QString puesto = NombrePuestoMarca();
  for (const QString& f : MarcasDe(Carpeta, BD))
    if (!MarcaPuestoViva(f)) QFile::remove(f);
  const qint64 pid = QCoreApplication::applicationPid();
  const QString nombre = QDir(Carpeta).filePath(BD + QLatin1Char('_') + puesto + QLatin1Char('_') +
                                                QString::number(pid) + QStringLiteral(".LCK"));
  const QDateTime ahora = AhoraReloj();
  const QStringList lineas = {QStringLiteral("PUESTO=") + puesto,
                              QStringLiteral("PROCESO=") + QString::number(pid),
                              QStringLiteral("ARRANQUE=") + Arranque(),
                              QStringLiteral("PROGRAMA=") + Programa,
                              QStringLiteral("USUARIO=") + QString::number(Usuario),
                              QStringLiteral("FECHA=") + ahora.toString(QStringLiteral("yyyyMMdd")),
                              QStringLiteral("HORA=") + ahora.toString(QStringLiteral("HH:mm"))};
  // A marker that cannot be written leaves Fichero() empty, as the header
  // says.
  intentado = nombre;
  if (EscribirBytesFichero(nombre, (lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(), false))
    fichero = nombre;
}

TMarcaPuesto::~TMarcaPuesto() {
  if (!fichero.isEmpty()) QFile::remove(fichero);
}
