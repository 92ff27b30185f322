#include "app/FuncionesPDF.h"

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include "app/Aplicacion.h"
#include "app/ValoresConfigurados.h"
#include "common/Mensajes.h"
#include "common/ProgramasExternos.h"

bool MensajeUnirPDF = true;

namespace {

constexpr int kLimiteMs = 30000;

// The toolkit's command as an argument vector; empty when not set.
QStringList OrdenQpdf() {
  TAplicacion* a = ObtenerAplicacion();
  const QString orden = a ? LeerValoresConfigurados(a->DiscoPrograma, a->RutaRaiz).OrdenQpdf
                          : QStringLiteral("qpdf");
  return ArgumentosDeOrden(orden, {}, {});
}

// qpdf ends with 3 when it wrote its output with warnings.
bool TerminoBien(int Codigo) { return Codigo == 0 || Codigo == 3; }

bool Producido(const QString& Fichero) {
  const QFileInfo f(Fichero);
  return f.isFile() && f.size() > 0;
}

bool RechazarEncriptacion() {
  return Confirmar(QStringLiteral("Error en la encriptación del documento adjunto"),
                   QStringLiteral("Confirme si desea enviar el documento sin encriptar"), false);
}

}  // namespace

bool EncriptarPDF(const QString& Fichero, const QString& Clave) {
  QStringList orden = OrdenQpdf();
  // A line break would end the password early in the toolkit's input.
  if (orden.isEmpty() || Clave.contains(QLatin1Char('\n')) || Clave.contains(QLatin1Char('\r')))
    return RechazarEncriptacion();
  // Absolute paths: a name starting with "-" or "@" is never read as an
  // option of the toolkit.
  const QFileInfo original(Fichero);
  if (!original.isFile()) return RechazarEncriptacion();
  const QString ruta = original.absoluteFilePath();
  QString salida;
  {
    QTemporaryFile reserva(original.absolutePath() + QStringLiteral("/.cifrando_XXXXXX.pdf"));
    reserva.setAutoRemove(false);
    if (!reserva.open()) return RechazarEncriptacion();
    salida = reserva.fileName();
  }
  const QString programa = orden.takeFirst();
  const QByteArray propietario = QByteArray::number(QRandomGenerator::system()->generate64(), 16) +
                                 QByteArray::number(QRandomGenerator::system()->generate64(), 16);
  // The encryption options, the passwords among them, come on standard
  // input ("@-"), one per line.
  QByteArray entrada = "--encrypt\n" + Clave.toUtf8() + "\n" + propietario + "\n256\n--\n";
  const int codigo =
      EjecutarProgramaExternoConEntrada(programa, orden << ruta << salida << QStringLiteral("@-"), entrada, kLimiteMs);
  entrada.fill('\0');
  if (TerminoBien(codigo) && Producido(salida) && QFile::setPermissions(salida, original.permissions()) &&
      std::rename(QFile::encodeName(salida).constData(), QFile::encodeName(ruta).constData()) == 0)
    return true;
  QFile::remove(salida);
  return RechazarEncriptacion();
}

namespace {

// A name with each run of digits widened to twenty, so that "C2" goes
// before "C10" when names are compared.
QString ClaveNatural(const QString& Nombre) {
  QString r;
  QString numero;
  for (const QChar c : Nombre) {
    if (c.isDigit()) {
      numero += c;
      continue;
    }
    if (!numero.isEmpty()) r += numero.rightJustified(20, QLatin1Char('0'));
    numero.clear();
    r += c;
  }
  if (!numero.isEmpty()) r += numero.rightJustified(20, QLatin1Char('0'));
  return r;
}

// The join's work file beside the destination, named so that the next join
// in that folder knows it.
const QString kPrefijoUnion = QStringLiteral(".uniendo_");

// Work files of joins in Carpeta that were cut off (the program ended
// before its rename): any older than the join's time limit, which no join
// still running can be, is removed.
void BorrarRestosUnion(const QString& Carpeta) {
  const QDateTime limite = QDateTime::currentDateTimeUtc().addMSecs(-2 * kLimiteMs);
  for (const QFileInfo& f : QDir(Carpeta).entryInfoList({kPrefijoUnion + QStringLiteral("*.pdf")},
                                                         QDir::Files | QDir::Hidden | QDir::System))
    if (f.lastModified().toUTC() < limite) QFile::remove(f.absoluteFilePath());
}

// A new work file of the join in Carpeta, made as any new file of the user
// is (0666 less the umask), so that the book it becomes is read by whoever
// reads the folder's other files; Modo receives that mode. Empty when none
// can be made there.
QString ReservarUnion(const QString& Carpeta, mode_t& Modo) {
  static const char kLetras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int intento = 0; intento < 64; ++intento) {
    QString nombre = Carpeta + QLatin1Char('/') + kPrefijoUnion;
    for (int i = 0; i < 6; ++i)
      nombre += QLatin1Char(kLetras[QRandomGenerator::system()->bounded(int(sizeof kLetras) - 1)]);
    nombre += QStringLiteral(".pdf");
    const int f = ::open(QFile::encodeName(nombre).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (f < 0) {
      if (errno == EEXIST) continue;
      return QString();
    }
    struct stat datos {};
    const bool leido = ::fstat(f, &datos) == 0;
    ::close(f);
    if (!leido) {
      QFile::remove(nombre);
      return QString();
    }
    Modo = datos.st_mode & 07777;
    return nombre;
  }
  return QString();
}

// Joins the pages of Paginas (the toolkit's page selection: absolute paths,
// each one followed by its pages when not whole) into Destino: the toolkit
// writes a work file beside it, which then replaces it in one rename, so
// that the old book stays whole until the new one is. The book keeps the
// mode of the one it replaces, or a new file's. False, the old one as it
// was and no work file left, when it fails.
bool Unir(QStringList orden, const QStringList& Paginas, const QFileInfo& Destino) {
  BorrarRestosUnion(Destino.absolutePath());
  mode_t modo = 0;
  const QString temporal = ReservarUnion(Destino.absolutePath(), modo);
  if (temporal.isEmpty()) return false;
  const QByteArray destino = QFile::encodeName(Destino.absoluteFilePath());
  const QString programa = orden.takeFirst();
  orden << QStringLiteral("--empty") << QStringLiteral("--pages") << Paginas << QStringLiteral("--") << temporal;
  const int codigo = EjecutarProgramaExterno(programa, orden, kLimiteMs);
  struct stat anterior {};
  if (::stat(destino.constData(), &anterior) == 0) modo = anterior.st_mode & 07777;
  if (TerminoBien(codigo) && Producido(temporal) && ::chmod(QFile::encodeName(temporal).constData(), modo) == 0 &&
      std::rename(QFile::encodeName(temporal).constData(), destino.constData()) == 0)
    return true;
  QFile::remove(temporal);
  return false;
}

}  // namespace

bool UnirFicherosPDF(const QString& Mascara, const QString& Destino) {
  const QFileInfo mascara(Mascara);
  const QFileInfo destino(Destino);
  QStringList ficheros;
  // Wildcards in the name only; the match ignores case, the order is the
  // names' with their numbers by value (a folder listing has no order of
  // its own here, and numbered parts go in their numbers' order).
  QFileInfoList lista =
      QDir(mascara.absolutePath()).entryInfoList({mascara.fileName()}, QDir::Files, QDir::Name);
  std::stable_sort(lista.begin(), lista.end(), [](const QFileInfo& a, const QFileInfo& b) {
    return ClaveNatural(a.fileName()) < ClaveNatural(b.fileName());
  });
  for (const QFileInfo& f : lista)
    if (f.absoluteFilePath() != destino.absoluteFilePath()) ficheros.append(f.absoluteFilePath());
  if (ficheros.isEmpty()) return false;
  QStringList orden = OrdenQpdf();
  if (orden.isEmpty()) return false;
  // The book's own parts: a work file of an earlier join is never one.
  ficheros.erase(std::remove_if(ficheros.begin(), ficheros.end(),
                                [](const QString& f) { return QFileInfo(f).fileName().startsWith(kPrefijoUnion); }),
                 ficheros.end());
  if (ficheros.isEmpty()) return false;
  const bool mensaje = MensajeUnirPDF;
  if (mensaje) AbrirMensajeProceso(QStringLiteral("Generando documento PDF"), false);
  const bool unido = Unir(orden, ficheros, destino);
  if (mensaje) CerrarMensajeProceso();
  return unido;
}

bool UnirListaFicherosPDF(const QStringList& Ficheros, const QString& Destino) {
  if (Ficheros.isEmpty()) return false;
  QStringList orden = OrdenQpdf();
  if (orden.isEmpty()) return false;
  const QFileInfo destino(Destino);
  QStringList rutas;
  // Absolute paths: a name starting with "-" is never read as an option.
  for (const QString& f : Ficheros) rutas << QFileInfo(f).absoluteFilePath();
  return Unir(orden, rutas, destino);
}

bool ExtraerPaginasPDF(const QString& Origen, const QList<std::pair<int, int>>& Tramos, const QString& Destino) {
  QStringList paginas;
  for (const auto& [desde, hasta] : Tramos)
    if (desde >= 1 && hasta >= desde)
      paginas << (desde == hasta ? QString::number(desde) : QStringLiteral("%1-%2").arg(desde).arg(hasta));
  if (paginas.isEmpty()) return false;
  QStringList orden = OrdenQpdf();
  if (orden.isEmpty()) return false;
  // Absolute path: a name starting with "-" is never read as an option.
  return Unir(orden, {QFileInfo(Origen).absoluteFilePath(), paginas.join(QLatin1Char(','))}, QFileInfo(Destino));
}
