#include "statements/data/TablaMiembro.h"

#include "common/Errores.h"

namespace {

[[noreturn]] void Fallo(const QString& Fila) {
  throw ErrorPrograma(QStringLiteral("Fila de tabla de estado no válida: ") + Fila);
}

TLineaMiembro Linea(const QStringList& p, const QString& Fila) {
  if (p.size() < 3 || p.size() > 4) Fallo(Fila);
  TLineaMiembro l;
  l.Nombre = p.at(0);
  l.Titulo = p.at(1);
  bool ok = true;
  l.Definicion = p.at(2).isEmpty() ? 0 : p.at(2).toInt(&ok);
  if (!ok) Fallo(Fila);
  const QString marcas = p.value(3);
  l.Total = marcas.contains(QLatin1Char('T'));
  l.Oculta = marcas.contains(QLatin1Char('O'));
  l.Negrita = marcas.contains(QLatin1Char('N'));
  l.Sangria = marcas.contains(QLatin1Char('S'));
  l.Pagina = l.Oculta ? 0 : 1;
  for (const QChar c : marcas)
    if (c.isDigit()) l.Pagina = c.digitValue();
    else if (!QStringLiteral("TONS").contains(c)) Fallo(Fila);
  return l;
}

}  // namespace

QString TTablaMiembro::Titulo(const QString& Nombre) const {
  for (const TLineaMiembro& l : Lineas)
    if (l.Nombre == Nombre) return l.Titulo;
  return {};
}

TTablaMiembro LeerTablaMiembro(const char* Texto) {
  TTablaMiembro t;
  for (const QString& fila : QString::fromUtf8(Texto).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    if (fila.startsWith(QLatin1Char('#'))) continue;
    if (fila.startsWith(QLatin1Char('='))) {
      const QStringList p = fila.mid(1).split(QLatin1Char('|'));
      if (p.size() != 2) Fallo(fila);
      t.Totales << TTotalMiembro{p.at(0), p.at(1).split(QLatin1Char(','))};
    } else if (fila.startsWith(QLatin1Char('+'))) {
      const QStringList p = fila.mid(1).split(QLatin1Char('|'));
      if (p.size() != 4) Fallo(fila);
      TDesgloseTabla d{p.at(0).toInt(), p.at(1), p.at(2), {}};
      for (QString c : p.at(3).split(QLatin1Char(','))) {
        TCasillaTabla k;
        while (c.endsWith(QLatin1Char('T')) || c.endsWith(QLatin1Char('N'))) {
          (c.endsWith(QLatin1Char('T')) ? k.Total : k.NoSumar) = true;
          c.chop(1);
        }
        k.Nombre = c;
        d.Casillas << k;
      }
      t.Desgloses << d;
    } else {
      t.Lineas << Linea(fila.split(QLatin1Char('|')), fila);
    }
  }
  return t;
}
