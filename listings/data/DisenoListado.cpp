#include "listings/data/DisenoListado.h"

#include <cstdio>

namespace {
QString Etiqueta(int Numero) { return QLatin1Char('{') + QString::number(Numero) + QLatin1Char('}'); }

QStringList Nombres(const QString& Lista, bool MantenerUltimoVacio) {
  QStringList r = Lista.split(QLatin1Char(','), Qt::KeepEmptyParts);
  if (!MantenerUltimoVacio && !r.isEmpty() && r.last().isEmpty()) r.removeLast();
  return r.mid(0, 5);
}
}  // namespace

namespace {
// The value of tag Numero as a view into the line; null when the line lacks
// the tag. Read for every cell of a listing, so it builds no text.
QStringView VistaMarca(const QString& Linea, int Numero) {
  char etiqueta[16];
  const int n = std::snprintf(etiqueta, sizeof etiqueta, "{%d}", Numero);
  const QLatin1StringView e(etiqueta, n);
  const qsizetype i = Linea.indexOf(e);
  if (i < 0) return QStringView();
  const qsizetype desde = i + n;
  const qsizetype fin = Linea.indexOf(QLatin1Char('{'), desde);
  const QStringView l(Linea);
  return fin < 0 ? l.mid(desde) : l.mid(desde, fin - desde);
}
}  // namespace

QString ValorMarca(const QString& Linea, int Numero) {
  const QStringView v = VistaMarca(Linea, Numero);
  return v.isNull() ? QString() : v.toString();
}

int MarcaEntera(const QString& Linea, int Numero) {
  bool ok = false;
  const int v = VistaMarca(Linea, Numero).toInt(&ok);
  return ok ? v : 0;
}

bool MarcaBooleana(const QString& Linea, int Numero) { return VistaMarca(Linea, Numero) == QLatin1String("*"); }

QString QuitarMarcaLinea(const QString& Linea, int Numero) {
  const QString e = Etiqueta(Numero);
  const qsizetype i = Linea.indexOf(e);
  if (i < 0) return Linea;
  const qsizetype siguiente = Linea.indexOf(QLatin1Char('{'), i + e.size());
  return siguiente < 0 ? Linea.left(i) : Linea.left(i) + Linea.mid(siguiente);
}

QString PonerMarcaLinea(const QString& Linea, int Numero, const QString& Valor) {
  return QuitarMarcaLinea(Linea, Numero) + Etiqueta(Numero) + Valor;
}

int MarcaGrupo(int Grupo) {
  switch (Grupo) {
    case 1: return 3;
    case 2: return 21;
    case 3: return 22;
    case 4: return 26;
    default: return 0;
  }
}

void AsignarGrupoDiseno(QStringList& Diseno, int Grupo, const QString& CabecerasinOrden,
                        const QString& CabeceraconOrden) {
  const int marca = MarcaGrupo(Grupo);
  if (marca == 0) return;
  const QStringList sinOrden = Nombres(CabecerasinOrden, false);
  const QStringList conOrden = Nombres(CabeceraconOrden, true);
  for (QString& linea : Diseno) linea = QuitarMarcaLinea(linea, marca);
  // The design's field is compared as written: only upper case matches.
  auto marcar = [&](const QString& nombre, const QString& valor, bool ultimo) {
    if (nombre.isEmpty()) return;
    const QString buscado = nombre.toUpper();
    for (QString& linea : Diseno) {
      if (ValorMarca(linea, 4) != buscado) continue;
      linea = PonerMarcaLinea(linea, marca, valor);
      if (!ultimo || Grupo == 4) continue;
      linea = PonerMarcaLinea(linea, 7, Grupo == 1 ? QStringLiteral("1") : Grupo == 2 ? QStringLiteral("30")
                                                                                       : QStringLiteral("60"));
    }
  };
  for (const QString& n : sinOrden) marcar(n, QStringLiteral("0"), false);
  for (int i = 0; i < conOrden.size(); ++i)
    marcar(conOrden.at(i), QString::number(i + 1), i == conOrden.size() - 1);
}
