// A stand-in for the tax agency's printing module and generators in tests.
// It records its arguments, one a line, in ARGS.TXT of its working folder
// and does what the control file FALSO.TXT there says, one KEY=value a line:
//   ESPERA=ms       work that long before ending
//   BANDERA=ms      hold FLAG.TXT that long after ending ("SIEMPRE": never remove it)
//   ERRORES=n       write n lines "Error n del modulo" to the "/R:" file
//   ERROR=text      write that line to the "/R:" file (repeatable)
//   VACIO=1         leave an empty "/R:" file
//   SALIDA=code     the exit code
//   PDF=1           write a one-page PDF at the "/P:" path
//   EXTENSIONPDF=x  the PDF's name is the "/P:" path followed by x (".PDF")
// Run as "--quitar-bandera ms file" it removes the flag file after ms.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QThread>

namespace {

QString valorArgumento(const QStringList& argumentos, const QString& clave) {
  for (const QString& a : argumentos)
    if (a.startsWith(clave, Qt::CaseInsensitive)) return a.mid(clave.size());
  return QString();
}

QByteArray pdfDeUnaPagina() {
  // The smallest well-formed PDF: catalogue, page tree, one empty A4 page.
  QList<QByteArray> objetos = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>",
  };
  QByteArray pdf = "%PDF-1.4\n";
  QList<qsizetype> posiciones;
  for (int i = 0; i < objetos.size(); ++i) {
    posiciones << pdf.size();
    pdf += QByteArray::number(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
  }
  const qsizetype xref = pdf.size();
  pdf += "xref\n0 " + QByteArray::number(objetos.size() + 1) + "\n0000000000 65535 f \n";
  for (qsizetype p : posiciones) pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
  pdf += "trailer\n<< /Size " + QByteArray::number(objetos.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         QByteArray::number(xref) + "\n%%EOF\n";
  return pdf;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication aplicacion(argc, argv);
  QStringList argumentos = aplicacion.arguments().mid(1);
  if (argumentos.size() == 3 && argumentos[0] == QLatin1String("--quitar-bandera")) {
    QThread::msleep(argumentos[1].toULong());
    QFile::remove(argumentos[2]);
    return 0;
  }
  const QDir carpeta = QDir::current();
  QFile registro(carpeta.filePath(QStringLiteral("ARGS.TXT")));
  if (registro.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    for (const QString& a : argumentos) registro.write(a.toUtf8() + '\n');
    registro.close();
  }

  int espera = 0;
  QString bandera;
  QStringList errores;
  bool vacio = false;
  bool pdf = false;
  QString extensionPdf;
  int salida = 0;
  QFile control(carpeta.filePath(QStringLiteral("FALSO.TXT")));
  if (control.open(QIODevice::ReadOnly)) {
    for (const QByteArray& crudo : control.readAll().split('\n')) {
      const QString linea = QString::fromUtf8(crudo).trimmed();
      const qsizetype igual = linea.indexOf(QLatin1Char('='));
      if (igual <= 0) continue;
      const QString clave = linea.left(igual);
      const QString valor = linea.mid(igual + 1);
      if (clave == QLatin1String("ESPERA")) espera = valor.toInt();
      else if (clave == QLatin1String("BANDERA")) bandera = valor;
      else if (clave == QLatin1String("ERRORES"))
        for (int i = 1; i <= valor.toInt(); ++i) errores << QStringLiteral("Error %1 del modulo").arg(i);
      else if (clave == QLatin1String("ERROR")) errores << valor;
      else if (clave == QLatin1String("VACIO")) vacio = valor == QLatin1String("1");
      else if (clave == QLatin1String("SALIDA")) salida = valor.toInt();
      else if (clave == QLatin1String("PDF")) pdf = valor == QLatin1String("1");
      else if (clave == QLatin1String("EXTENSIONPDF")) extensionPdf = valor;
    }
  }

  const QString ficheroBandera = carpeta.filePath(QStringLiteral("FLAG.TXT"));
  if (!bandera.isEmpty()) {
    QFile f(ficheroBandera);
    if (f.open(QIODevice::WriteOnly)) f.write("1");
  }
  if (espera > 0) QThread::msleep(static_cast<unsigned long>(espera));

  const QString ficheroErrores = valorArgumento(argumentos, QStringLiteral("/R:"));
  if (!ficheroErrores.isEmpty() && (vacio || !errores.isEmpty())) {
    QFile f(ficheroErrores);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
      for (const QString& e : errores) f.write(e.toLatin1() + "\r\n");
  }
  const QString basePdf = valorArgumento(argumentos, QStringLiteral("/P:"));
  const QString ficheroPdf = basePdf.isEmpty() ? basePdf : basePdf + extensionPdf;
  if (pdf && !ficheroPdf.isEmpty()) {
    QFile f(ficheroPdf);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(pdfDeUnaPagina());
  }
  if (!bandera.isEmpty() && bandera != QLatin1String("SIEMPRE"))
    QProcess::startDetached(QCoreApplication::applicationFilePath(),
                            {QStringLiteral("--quitar-bandera"), bandera, ficheroBandera});
  return salida;
}
