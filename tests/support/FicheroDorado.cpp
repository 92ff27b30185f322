#include "FicheroDorado.h"

#include <QFile>

#include "common/DisenoRegistro.h"

QString CarpetaDorados() { return QStringLiteral(DUVURO_FUENTES "/tests/data/aeat"); }

QByteArray LeerDorado(const QString& Nombre) {
  QFile f(CarpetaDorados() + QLatin1Char('/') + Nombre);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray();
  return f.readAll();
}

namespace {

QString mostrar(const QByteArray& bytes, qsizetype i) {
  if (i >= bytes.size()) return QStringLiteral("(fin)");
  const unsigned char c = static_cast<unsigned char>(bytes[i]);
  if (c < 32 || c > 126) return QStringLiteral("0x%1").arg(c, 2, 16, QLatin1Char('0'));
  return QStringLiteral("'%1' (\"%2\")").arg(QChar(c), QString::fromLatin1(bytes.mid(i, 12)));
}

}  // namespace

QString DiferenciaConDorado(const QByteArray& Obtenido, const QByteArray& Esperado,
                            const std::vector<std::vector<const TDiseno*>>& Disenos) {
  if (Obtenido == Esperado) return QString();
  qsizetype i = 0;
  while (i < Obtenido.size() && i < Esperado.size() && Obtenido[i] == Esperado[i]) ++i;
  int linea = 1;
  qsizetype inicio = 0;
  for (qsizetype k = 0; k < i; ++k) {
    if (Esperado[k] == '\n') {
      ++linea;
      inicio = k + 1;
    }
  }
  const int posicion = static_cast<int>(i - inicio) + 1;
  QString campo;
  if (linea - 1 < static_cast<int>(Disenos.size())) {
    int base = 0;
    for (const TDiseno* d : Disenos[static_cast<std::size_t>(linea - 1)]) {
      if (posicion <= base + d->Longitud) {
        const TCampoDiseno* c = d->CampoEnPosicion(posicion - base);
        if (c) {
          campo = QStringLiteral(", campo %1 (posición %2 de %3)").arg(c->Contenido).arg(c->Posicion).arg(d->Nombre);
        }
        break;
      }
      base += d->Longitud;
    }
  }
  return QStringLiteral("línea %1, posición %2%3: se obtuvo %4 y se esperaba %5 (%6 bytes obtenidos, %7 esperados)")
      .arg(linea)
      .arg(posicion)
      .arg(campo, mostrar(Obtenido, i), mostrar(Esperado, i))
      .arg(Obtenido.size())
      .arg(Esperado.size());
}
