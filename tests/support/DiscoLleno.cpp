/*
 * Gives a test a folder whose disk can run out of room and later get it back. The constructors
 * settle raiz and montado, and those two decide how the rest behaves: on a mounted tmpfs Llenar
 * writes a real filler file, otherwise it replaces the factory of the safe writer. Vaciar undoes
 * whichever was done, and the destructor calls it before unmounting.
 */
#include "support/DiscoLleno.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "platform/ficheros/FicheroSeguro.h"
#include "support/FicheroQueFalla.h"

namespace {
const char* const kRelleno = ".relleno";
}

TDiscoLleno::TDiscoLleno() {
  if (!punto.isValid()) return;
  raiz = punto.path();
  if (geteuid() != 0) return;
  montado = ::mount("tmpfs", QFile::encodeName(raiz).constData(), "tmpfs", 0, "size=512k,mode=0700") == 0;
}

TDiscoLleno::TDiscoLleno(const QString& Carpeta, const QString& Tamano) {
  if (!QFileInfo(Carpeta).isDir()) return;
  raiz = Carpeta;
  if (geteuid() != 0) return;
  // Its files, read before the disk hides them, and written onto it.
  QList<QPair<QString, QByteArray>> ficheros;
  for (const QString& f : QDir(raiz).entryList(QDir::Files | QDir::Hidden)) {
    QFile e(QDir(raiz).filePath(f));
    // One unreadable file gives up before the mount, so the folder stays in view with its
    // contents.
    if (!e.open(QIODevice::ReadOnly)) return;
    ficheros.append({f, e.readAll()});
  }
  const QByteArray opciones = "size=" + Tamano.toLatin1() + ",mode=0700";
  montado = ::mount("tmpfs", QFile::encodeName(raiz).constData(), "tmpfs", 0, opciones.constData()) == 0;
  if (!montado) return;
  for (const auto& [nombre, bytes] : ficheros) Crear(nombre, bytes);
}

TDiscoLleno::~TDiscoLleno() {
  Vaciar();
  // Detaching lets the unmount go through even while a file on the disk is still open.
  if (montado) ::umount2(QFile::encodeName(raiz).constData(), MNT_DETACH);
}

QString TDiscoLleno::Ruta(const QString& Fichero) const { return QDir(raiz).filePath(Fichero); }

bool TDiscoLleno::Crear(const QString& Fichero, const QByteArray& Bytes) const {
  QDir().mkpath(QFileInfo(Ruta(Fichero)).absolutePath());
  QFile f(Ruta(Fichero));
  // QFile buffers, so write can succeed on a full disk; the flush brings the error out.
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(Bytes) == Bytes.size() && f.flush();
}

QByteArray TDiscoLleno::Bytes(const QString& Fichero) const {
  QFile f(Ruta(Fichero));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList TDiscoLleno::Ficheros(const QString& Subcarpeta) const {
  QStringList l = QDir(Ruta(Subcarpeta)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  l.removeAll(QLatin1String(kRelleno));
  return l;
}

void TDiscoLleno::Llenar() {
  lleno = true;
  if (!montado) {
    EstablecerFabricaFicheroSeguro([](const QString& f) { return std::make_unique<TFicheroQueFalla>(f, 0); });
    return;
  }
  const int fd = ::open(QFile::encodeName(Ruta(QLatin1String(kRelleno))).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return;
  const QByteArray bloque(4096, 'x');
  while (::write(fd, bloque.constData(), bloque.size()) > 0) {
  }
  // A whole block may be refused with some bytes still free, so single bytes take the remainder
  // until write gives 0 or -1.
  for (ssize_t n = 1; n > 0;) n = ::write(fd, "x", 1);
  ::close(fd);
}

void TDiscoLleno::Vaciar() {
  // Only a Llenar leaves something to undo, so a repeated call, as from the destructor, does
  // nothing.
  if (!lleno) return;
  lleno = false;
  if (!montado) EstablecerFabricaFicheroSeguro(nullptr);
  else QFile::remove(Ruta(QLatin1String(kRelleno)));
}
