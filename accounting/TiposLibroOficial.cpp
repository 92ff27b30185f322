#include "accounting/TiposLibroOficial.h"

int TipoDefectoLibro(int Tipo) {
  if ((Tipo >= 1 && Tipo <= 4) || (Tipo >= 13 && Tipo <= 23) || Tipo == 50) return 1000 + Tipo;
  if (Tipo >= 24 && Tipo <= 34) return 1051 + (Tipo - 24);
  return 0;
}

int TipoLibroDeDefecto(int TipoDefecto) {
  if (TipoDefecto >= 1051 && TipoDefecto <= 1061) return 24 + (TipoDefecto - 1051);
  const int tipo = TipoDefecto - 1000;
  return TipoDefectoLibro(tipo) == TipoDefecto ? tipo : 0;
}

QString ClaveAnexoLibro(int Tipo) {
  if (Tipo == 60) return QStringLiteral("CON6");
  if (Tipo == 70) return QStringLiteral("CON7");
  return QString();
}
