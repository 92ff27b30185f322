#pragma once
// The words of a PDF with the boxes pdftotext (Debian poppler-utils) reads
// them in, so that a test can tell which column a figure stands in.

#include <QList>
#include <QString>
#include <QStringList>

struct TPalabraPdf {
  int Pagina = 0;  // from 1
  double Izquierda = 0, Arriba = 0, Derecha = 0, Abajo = 0;  // points from the page's top left
  QString Texto;
};

// Every word, page after page, in the order pdftotext gives (empty when it
// cannot read the file).
QList<TPalabraPdf> PalabrasPdf(const QString& Ruta);
// For each two words of a page whose boxes cross by more than half a
// point each way, "«word» over «word»"; empty when none.
QStringList PalabrasSobrepuestas(const QList<TPalabraPdf>& Palabras);
