#include "support/ServidorFirebirdPrueba.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include "support/ProcesoHijo.h"

namespace {

QString PrimeroQueExiste(const QStringList& rutas) {
  for (const QString& r : rutas)
    if (QFileInfo(r).isFile() && QFileInfo(r).isExecutable()) return r;
  return {};
}

// The engine's folder of the Debian packages (message file, character sets).
QString CarpetaMotor() {
  const QStringList arquitecturas = QDir(QStringLiteral("/usr/lib")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& a : arquitecturas) {
    const QString c = QStringLiteral("/usr/lib/%1/firebird/3.0").arg(a);
    if (QFileInfo::exists(c + QStringLiteral("/firebird.msg"))) return c;
  }
  return {};
}

QString ClaveAlAzar() {
  static const char letras[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
  QString c;
  for (int i = 0; i < 24; ++i) c += QLatin1Char(letras[QRandomGenerator::system()->bounded(int(sizeof letras) - 1)]);
  return c;
}

QString Literal(const QString& texto) {
  QString t = texto;
  t.replace(QLatin1Char('\''), QStringLiteral("''"));
  return QLatin1Char('\'') + t + QLatin1Char('\'');
}

quint16 PuertoLibre() {
  QTcpServer s;
  if (!s.listen(QHostAddress::LocalHost, 0)) return 0;
  return s.serverPort();
}

bool Escribir(const QString& ruta, const QByteArray& datos) {
  QFile f(ruta);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(datos) == datos.size() && f.flush();
}

}  // namespace

TServidorFirebirdPrueba::TServidorFirebirdPrueba() {
  if (!carpeta.isValid()) {
    error = QStringLiteral("no temporary folder for the server");
    return;
  }
  if (!Preparar()) return;
  // A port found free may be taken before the server binds it (it ends at
  // once): try again on another.
  for (int intento = 0; intento < 3 && !enMarcha; ++intento) {
    enMarcha = Arrancar();
    if (!enMarcha && error.contains(QLatin1String("did not accept")))
      break;
  }
}

TServidorFirebirdPrueba::~TServidorFirebirdPrueba() { Parar(); }

QString TServidorFirebirdPrueba::Direccion(const QString& Fichero) const {
  return QStringLiteral("127.0.0.1/%1:%2").arg(puerto).arg(Fichero);
}

QString TServidorFirebirdPrueba::SinEscrituraForzada(const QString& Fichero) {
  const QString gfix = PrimeroQueExiste({QStringLiteral("/usr/bin/gfix"), QStringLiteral("/usr/bin/gfix-fb")});
  if (gfix.isEmpty()) return QStringLiteral("gfix is not installed (Debian package firebird3.0-utils)");
  // The test's own embedded engine (its lock folder) takes the file.
  QProcess p;
  PrepararProcesoHijo(p);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(gfix, {QStringLiteral("-write"), QStringLiteral("async"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                 Fichero});
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished(5000);
    return QStringLiteral("gfix did not end");
  }
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return QStringLiteral("gfix: ") + QString::fromLocal8Bit(p.readAll()).trimmed();
  return {};
}

// The server's root folder: its configuration, the engine's message file and
// character sets, and a security database holding SYSDBA with the run's
// password, made on the embedded engine before the server starts.
bool TServidorFirebirdPrueba::Preparar() {
  binario = PrimeroQueExiste({QStringLiteral("/usr/sbin/firebird"),
                              QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0/bin/firebird")});
  const QString isql = PrimeroQueExiste({QStringLiteral("/usr/bin/isql-fb"), QStringLiteral("/usr/bin/isql")});
  const QString motor = CarpetaMotor();
  if (binario.isEmpty() || isql.isEmpty() || motor.isEmpty()) {
    error = QStringLiteral("the Firebird server is not installed (Debian package firebird3.0-server)");
    return false;
  }
  const QString raiz = carpeta.path();
  QDir(raiz).mkpath(QStringLiteral("lock"));
  QDir(raiz).mkpath(QStringLiteral("tmp"));
  QFile::link(motor + QStringLiteral("/firebird.msg"), raiz + QStringLiteral("/firebird.msg"));
  QFile::link(motor + QStringLiteral("/intl"), raiz + QStringLiteral("/intl"));
  if (!Escribir(raiz + QStringLiteral("/databases.conf"), {})) {
    error = QStringLiteral("cannot write the server's configuration");
    return false;
  }

  clave = ClaveAlAzar();
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert(QStringLiteral("FIREBIRD"), raiz);
  entorno.insert(QStringLiteral("FIREBIRD_LOCK"), raiz + QStringLiteral("/lock"));
  entorno.insert(QStringLiteral("FIREBIRD_TMP"), raiz + QStringLiteral("/tmp"));
  entorno.remove(QStringLiteral("ISC_USER"));
  entorno.remove(QStringLiteral("ISC_PASSWORD"));
  proceso.setProcessEnvironment(entorno);
  proceso.setWorkingDirectory(raiz);
  PrepararProcesoHijo(proceso);

  // The security database is made on the embedded engine, which reads the
  // same configuration.
  if (!EscribirConfiguracion(0)) return false;
  QProcess seguridad;
  PrepararProcesoHijo(seguridad);
  seguridad.setProcessEnvironment(entorno);
  seguridad.setWorkingDirectory(raiz);
  seguridad.setProcessChannelMode(QProcess::MergedChannels);
  seguridad.start(isql, {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA")});
  if (!seguridad.waitForStarted(10000)) {
    error = QStringLiteral("cannot run %1").arg(isql);
    return false;
  }
  // The password goes on the standard input, never on a command line.
  const QString guion = QStringLiteral(
                            "SET BAIL ON;\nCREATE DATABASE %1;\nCREATE USER SYSDBA PASSWORD %2 USING PLUGIN Srp;\n"
                            "COMMIT;\nQUIT;\n")
                            .arg(Literal(raiz + QStringLiteral("/security3.fdb")), Literal(clave));
  seguridad.write(guion.toUtf8());
  seguridad.closeWriteChannel();
  if (!seguridad.waitForFinished(60000)) {
    seguridad.kill();
    seguridad.waitForFinished(5000);
    error = QStringLiteral("the server's security database was not made in time");
    return false;
  }
  if (seguridad.exitStatus() != QProcess::NormalExit || seguridad.exitCode() != 0) {
    error = QStringLiteral("the server's security database could not be made: ") +
            QString::fromLocal8Bit(seguridad.readAll()).trimmed();
    return false;
  }
  return true;
}

// The server's configuration, listening on Puerto (none yet when 0).
bool TServidorFirebirdPrueba::EscribirConfiguracion(quint16 Puerto) {
  QString conf = QStringLiteral(
                     "ServerMode = Super\n"
                     "RemoteBindAddress = 127.0.0.1\n"
                     // A lock wait that is a deadlock is told after a second,
                     // not the engine's default ten: the tests of many
                     // workstations meet them, and each stalls them all.
                     "DeadlockTimeout = 1\n"
                     "SecurityDatabase = %1/security3.fdb\n"
                     "AuthServer = Srp\n"
                     "UserManager = Srp\n"
                     "UdfAccess = None\n"
                     "ExternalFileAccess = None\n")
                     .arg(carpeta.path());
  if (Puerto) conf += QStringLiteral("RemoteServicePort = %1\n").arg(Puerto);
  if (Escribir(carpeta.path() + QStringLiteral("/firebird.conf"), conf.toUtf8())) return true;
  error = QStringLiteral("cannot write the server's configuration");
  return false;
}

// Starts the server on Puerto, or on a free port; true once it accepts
// connections.
bool TServidorFirebirdPrueba::Arrancar(quint16 Puerto) {
  const quint16 libre = Puerto ? Puerto : PuertoLibre();
  if (libre == 0) {
    error = QStringLiteral("no free port on 127.0.0.1");
    return false;
  }
  if (!EscribirConfiguracion(libre)) return false;

  // Its output goes to a file, read when it fails: a pipe nobody drains
  // while the test waits on its workstations could stop the server.
  const QString registro = carpeta.path() + QStringLiteral("/salida.log");
  proceso.setProcessChannelMode(QProcess::MergedChannels);
  proceso.setStandardOutputFile(registro, QIODevice::Append);
  proceso.start(binario, {});
  if (!proceso.waitForStarted(10000)) {
    error = QStringLiteral("cannot run %1: %2").arg(binario, proceso.errorString());
    return false;
  }
  // Ready once it accepts a connection on its port, or given up after a
  // while (a loaded machine may take long); a server that ends at once
  // could not take the port.
  QElapsedTimer reloj;
  reloj.start();
  while (reloj.elapsed() < kEsperaArranque) {
    if (proceso.state() != QProcess::Running) break;
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, libre);
    if (s.waitForConnected(500)) {
      s.abort();
      puerto = libre;
      error.clear();
      return true;
    }
    proceso.waitForFinished(100);
  }
  const bool vivo = proceso.state() == QProcess::Running;
  QFile f(registro);
  const QString salida = f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll().right(2000)).trimmed() : QString();
  Parar();
  error = vivo ? QStringLiteral("the Firebird server did not accept connections on port %1 within %2 s")
                     .arg(libre)
                     .arg(kEsperaArranque / 1000)
               : QStringLiteral("the Firebird server ended at its start on port %1").arg(libre);
  if (!salida.isEmpty()) error += QStringLiteral(": ") + salida;
  return false;
}

bool TServidorFirebirdPrueba::Terminar(bool Matando) {
  enMarcha = false;
  if (proceso.state() == QProcess::NotRunning) return true;
  // The server now and then never ends after the request to (its own
  // shutdown was seen waiting for good, the server idle): it is killed
  // then, which its clients see the same way.
  if (!Matando) {
    proceso.terminate();
    if (proceso.waitForFinished(kEsperaParada)) return true;
  }
  proceso.kill();
  if (proceso.waitForFinished(kEsperaMuerte)) return true;
  error = QStringLiteral("the Firebird server did not end within %1 s of SIGKILL").arg(kEsperaMuerte / 1000) + Registros();
  return false;
}

QString TServidorFirebirdPrueba::Registros() const {
  QString r;
  for (const char* nombre : {"salida.log", "firebird.log"}) {
    QFile f(carpeta.path() + QLatin1Char('/') + QLatin1String(nombre));
    if (f.open(QIODevice::ReadOnly))
      r += QStringLiteral("\n%1: ").arg(QLatin1String(nombre)) + QString::fromLocal8Bit(f.readAll().right(3000)).trimmed();
  }
  return r;
}

bool TServidorFirebirdPrueba::Parar() { return Terminar(false); }

bool TServidorFirebirdPrueba::Reanudar() {
  if (puerto == 0) return false;
  if (proceso.state() != QProcess::NotRunning) {
    if (enMarcha) return true;
    error = QStringLiteral("the Firebird server is still running from before");
    return false;
  }
  enMarcha = Arrancar(puerto);
  return enMarcha;
}

bool TServidorFirebirdPrueba::Matar() { return Terminar(true); }
