#include "support/PdfPrueba.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>

void EscribirPdfPrueba(const QString& Ruta, int Paginas, QPageLayout::Orientation Orientacion) {
  QPdfWriter w(Ruta);
  w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), Orientacion, QMarginsF()));
  QPainter p(&w);
  for (int i = 0; i < Paginas; ++i) {
    if (i > 0) w.newPage();
    p.drawRect(200 * (i + 1), 200, 1000, 1000);
  }
  p.end();
}

int PaginasPdf(const QString& Ruta, const QString& Clave) {
  QProcess q;
  QStringList args{QStringLiteral("--show-npages")};
  if (!Clave.isEmpty()) args << QStringLiteral("--password=") + Clave;
  q.start(QStringLiteral("qpdf"), args << Ruta);
  if (!q.waitForFinished(30000) || q.exitCode() != 0) return -1;
  bool ok = false;
  const int n = q.readAllStandardOutput().trimmed().toInt(&ok);
  return ok ? n : -1;
}

int RequiereClavePdf(const QString& Ruta) {
  QProcess q;
  q.start(QStringLiteral("qpdf"), {QStringLiteral("--requires-password"), Ruta});
  if (!q.waitForFinished(30000)) return -1;
  return q.exitCode();
}

bool HayPdfATexto() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

QString TextoPdf(const QString& Ruta) {
  QProcess q;
  q.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                        Ruta, QStringLiteral("-")});
  if (!q.waitForFinished(30000) || q.exitCode() != 0) return QString();
  return QString::fromUtf8(q.readAllStandardOutput());
}

bool PaginaPdfAPng(const QString& Pdf, int Pagina, const QString& Png) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) return false;
  QString base = Png;
  if (base.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) base.chop(4);
  QProcess q;
  q.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                                       QStringLiteral("80"), QStringLiteral("-f"), QString::number(Pagina),
                                       QStringLiteral("-l"), QString::number(Pagina), Pdf, base});
  return q.waitForFinished(30000) && q.exitCode() == 0;
}
