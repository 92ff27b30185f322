#include "support/TextosSobrepuestos.h"

#include <QFont>
#include <QFontMetricsF>

namespace {
QFont FuenteMarca(const TMarcaPagina& m) {
  QFont f(m.Fuente);
  f.setPixelSize(qMax(1, qRound(m.Puntos * kUnidadesPulgada / 72.0)));
  f.setBold(m.Negrita);
  f.setItalic(m.Cursiva);
  return f;
}
}  // namespace

QRectF ZonaDibujada(const TMarcaPagina& m) {
  const QFontMetricsF metricas(FuenteMarca(m));
  QString t = m.Cadena;
  t.replace(QLatin1Char('\n'), QChar::LineSeparator);
  const int alineacion = m.Alineacion == TAlineacionCelda::Derecha  ? Qt::AlignRight
                         : m.Alineacion == TAlineacionCelda::Centro ? Qt::AlignHCenter
                                                                    : Qt::AlignLeft;
  const QRectF caja(m.Caja.left(), m.Caja.top(), m.Caja.width(), 1e6);
  const QRectF zona = metricas.boundingRect(caja, Qt::AlignTop | alineacion | (m.Ajustar ? Qt::TextWordWrap : 0), t);
  return QRectF(zona.left(), m.Caja.top(), zona.width(), qMax(zona.height(), 0.0));
}

QStringList TextosSobrepuestos(const TPaginaBandas& Pagina) {
  QStringList r;
  constexpr double kHolgura = 0.5;
  for (const TMarcaPagina& m : Pagina.Marcas) {
    if (m.Clase != TMarcaPagina::Texto || m.Cadena.trimmed().isEmpty()) continue;
    const QRectF zona = ZonaDibujada(m);
    for (const TMarcaPagina& n : Pagina.Marcas) {
      if (&n == &m || n.Clase != TMarcaPagina::Texto || n.Cadena.trimmed().isEmpty()) continue;
      if (n.Caja.top() < m.Caja.bottom() - kHolgura) continue;
      const QRectF comun = zona.intersected(n.Caja);
      if (comun.width() > kHolgura && comun.height() > kHolgura)
        r << QStringLiteral("«%1» over «%2»").arg(m.Cadena, n.Cadena);
    }
  }
  return r;
}
