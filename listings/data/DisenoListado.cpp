#include "listings/data/DisenoListado.h"

namespace {
QString Etiqueta(int Numero) { return QLatin1Char('{') + QString::number(Numero) + QLatin1Char('}'); }

QStringList Nombres(const QString& Lista, bool MantenerUltimoVacio) {
  QStringList r = Lista.split(QLatin1Char(','), Qt::KeepEmptyParts);
  if (!MantenerUltimoVacio && !r.isEmpty() && r.last().isEmpty()) r.removeLast();
  return r.mid(0, 5);
}
}  // namespace

namespace {
// Where the value of tag Numero begins and its length, found without
// building the tag's text (the listings read the design for every cell
// they print); -1 when the line lacks the tag.
qsizetype BuscarMarca(QStringView Linea, int Numero, qsizetype& Largo) {
  const qsizetype n = Linea.size();
  for (qsizetype i = Linea.indexOf(QLatin1Char('{')); i >= 0 && i < n; i = Linea.indexOf(QLatin1Char('{'), i + 1)) {
    qsizetype j = i + 1;
    int v = 0;
    bool digitos = false;
    while (j < n && Linea[j] >= QLatin1Char('0') && Linea[j] <= QLatin1Char('9') && v < 100000000) {
      v = v * 10 + (Linea[j].unicode() - '0');
      digitos = true;
      ++j;
    }
    if (!digitos || j >= n || Linea[j] != QLatin1Char('}') || v != Numero) continue;
    // The tag's text as written ("{07}" is not "{7}").
    if (Linea[i + 1] == QLatin1Char('0') && j - i - 1 > 1) continue;
    const qsizetype desde = j + 1;
    const qsizetype fin = Linea.indexOf(QLatin1Char('{'), desde);
    Largo = (fin < 0 ? n : fin) - desde;
    return desde;
  }
  return -1;
}
}  // namespace

QString ValorMarca(const QString& Linea, int Numero) {
  if (Numero < 0) {
    // A negative tag is looked for as written.
    const QString e = Etiqueta(Numero);
    const qsizetype i = Linea.indexOf(e);
    if (i < 0) return QString();
    const qsizetype desde = i + e.size();
    const qsizetype fin = Linea.indexOf(QLatin1Char('{'), desde);
    return fin < 0 ? Linea.mid(desde) : Linea.mid(desde, fin - desde);
  }
  qsizetype largo = 0;
  const qsizetype desde = BuscarMarca(Linea, Numero, largo);
  return desde < 0 ? QString() : Linea.mid(desde, largo);
}

int MarcaEntera(const QString& Linea, int Numero) {
  if (Numero < 0) {
    bool ok = false;
    const int v = ValorMarca(Linea, Numero).toInt(&ok);
    return ok ? v : 0;
  }
  qsizetype largo = 0;
  const qsizetype desde = BuscarMarca(Linea, Numero, largo);
  if (desde < 0) return 0;
  bool ok = false;
  const int v = QStringView(Linea).mid(desde, largo).toInt(&ok);
  return ok ? v : 0;
}

bool MarcaBooleana(const QString& Linea, int Numero) {
  if (Numero < 0) return ValorMarca(Linea, Numero) == QLatin1String("*");
  qsizetype largo = 0;
  const qsizetype desde = BuscarMarca(Linea, Numero, largo);
  return desde >= 0 && largo == 1 && Linea.at(desde) == QLatin1Char('*');
}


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
