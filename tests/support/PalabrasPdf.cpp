#include "support/PalabrasPdf.h"

#include <QProcess>
#include <QXmlStreamReader>

QList<TPalabraPdf> PalabrasPdf(const QString& Ruta) {
  QList<TPalabraPdf> r;
  QProcess q;
  q.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), Ruta,
                                        QStringLiteral("-")});
  if (!q.waitForFinished(30000) || q.exitCode() != 0) return r;
  QXmlStreamReader x(q.readAllStandardOutput());
  int pagina = 0;
  while (!x.atEnd()) {
    if (x.readNext() != QXmlStreamReader::StartElement) continue;
    if (x.name() == QLatin1String("page")) {
      ++pagina;
    } else if (x.name() == QLatin1String("word")) {
      const QXmlStreamAttributes a = x.attributes();
      TPalabraPdf p;
      p.Pagina = pagina;
      p.Izquierda = a.value(QLatin1String("xMin")).toDouble();
      p.Arriba = a.value(QLatin1String("yMin")).toDouble();
      p.Derecha = a.value(QLatin1String("xMax")).toDouble();
      p.Abajo = a.value(QLatin1String("yMax")).toDouble();
      p.Texto = x.readElementText();
      r << p;
    }
  }
  return r;
}

QStringList PalabrasSobrepuestas(const QList<TPalabraPdf>& Palabras) {
  QStringList r;
  constexpr double kHolgura = 0.5;
  for (qsizetype i = 0; i < Palabras.size(); ++i)
    for (qsizetype j = i + 1; j < Palabras.size(); ++j) {
      const TPalabraPdf& a = Palabras[i];
      const TPalabraPdf& b = Palabras[j];
      if (a.Pagina != b.Pagina) continue;
      const double ancho = qMin(a.Derecha, b.Derecha) - qMax(a.Izquierda, b.Izquierda);
      const double alto = qMin(a.Abajo, b.Abajo) - qMax(a.Arriba, b.Arriba);
      if (ancho > kHolgura && alto > kHolgura) r << QStringLiteral("«%1» over «%2»").arg(a.Texto, b.Texto);
    }
  return r;
}
