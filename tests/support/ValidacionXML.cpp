/*
 * Runs xmllint as a child process and turns its exit code and error output into a result. Both
 * checks look the program up first and return early with Codigo still -1 when they cannot run it
 * to the end.
 */
#include "support/ValidacionXML.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

QString RutaEsquema(const QString& Relativa) {
  return QStringLiteral(DUVURO_FUENTES "/../shared/testdata/") + Relativa;
}

TResultadoValidacion ValidarXML(const QString& Fichero, const QString& Esquema) {
  TResultadoValidacion r;
  if (!QFileInfo(Esquema).isFile()) {
    r.PrimerError = QStringLiteral("No está el esquema ") + Esquema;
    return r;
  }
  const QString programa = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
  if (programa.isEmpty()) {
    r.PrimerError = QStringLiteral("No está xmllint (paquete libxml2-utils)");
    return r;
  }
  QProcess proceso;
  proceso.start(programa, {QStringLiteral("--noout"), QStringLiteral("--schema"), Esquema, Fichero});
  if (!proceso.waitForFinished(60000)) {
    proceso.kill();
    // Waits again so that the killed process has ended before proceso is destroyed.
    proceso.waitForFinished();
    r.PrimerError = QStringLiteral("xmllint no terminó");
    return r;
  }
  // After a crash exitCode() means nothing, so it is told as -1.
  r.Codigo = proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1;
  const QStringList lineas = QString::fromUtf8(proceso.readAllStandardError()).split(QLatin1Char('\n'));
  for (const QString& l : lineas) {
    if (!l.isEmpty() && !l.endsWith(QLatin1String(" validates"))) {
      r.PrimerError = l;
      break;
    }
  }
  return r;
}

TResultadoValidacion ComprobarXMLBienFormado(const QString& Fichero) {
  TResultadoValidacion r;
  const QString programa = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
  if (programa.isEmpty()) {
    r.PrimerError = QStringLiteral("No está xmllint (paquete libxml2-utils)");
    return r;
  }
  QProcess proceso;
  proceso.start(programa, {QStringLiteral("--noout"), Fichero});
  if (!proceso.waitForFinished(60000)) {
    proceso.kill();
    proceso.waitForFinished();
    r.PrimerError = QStringLiteral("xmllint no terminó");
    return r;
  }
  r.Codigo = proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1;
  // Without a schema there is no success line to skip, so the first line is taken as it is.
  r.PrimerError = QString::fromUtf8(proceso.readAllStandardError()).section(QLatin1Char('\n'), 0, 0);
  return r;
}
