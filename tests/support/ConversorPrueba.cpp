#include "support/ConversorPrueba.h"

#include <QDir>
#include <QFile>

#include "support/PdfPrueba.h"

namespace {

// A path quoted for the shell.
QByteArray Citado(const QString& Ruta) {
  QByteArray r = Ruta.toUtf8();
  r.replace('\'', "'\\''");
  return '\'' + r + '\'';
}

}  // namespace

TConversorPrueba EscribirConversorPrueba(const QString& Carpeta, int Paginas) {
  TConversorPrueba c;
  QDir().mkpath(Carpeta);
  const QString pdf = QDir(Carpeta).filePath(QStringLiteral("CONVERTIDO.pdf"));
  EscribirPdfPrueba(pdf, Paginas);
  const QString registro = QDir(Carpeta).filePath(QStringLiteral("CONVERTIDOS.TXT"));
  const QString guion = QDir(Carpeta).filePath(QStringLiteral("conversor.sh"));
  QFile f(guion);
  if (!QFile::exists(pdf) || !f.open(QIODevice::WriteOnly)) return c;
  // The converter's last two arguments: the output folder, the document.
  f.write("#!/bin/sh\nfor a in \"$@\"; do antes=\"$ultimo\"; ultimo=\"$a\"; done\n"
          "echo \"$ultimo\" >> " + Citado(registro) + "\n"
          "nombre=$(basename \"$ultimo\")\ncp " + Citado(pdf) + " \"$antes/${nombre%.*}.pdf\"\n");
  f.close();
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  c.Orden = guion;
  c.Registro = registro;
  return c;
}

QStringList DocumentosConvertidos(const TConversorPrueba& Conversor) {
  QFile f(Conversor.Registro);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
