#include "statements/data/ListaCuentas.h"

namespace {

TElementoLista Elemento(const QString& Item, TMarcasLista Marcas) {
  TElementoLista e;
  if (Item.startsWith(QLatin1Char('-'))) {
    e.Negativo = true;
    e.Cuentas = Item.mid(1);
  } else if (Marcas.Saldo && Item.startsWith(QLatin1Char('*'))) {
    e.Saldo = true;
    e.Cuentas = Item.mid(1);
  } else {
    e.Negativo = Marcas.Nueve && Item.startsWith(QLatin1Char('9'));
    e.Cuentas = Item;
  }
  e.Cuentas.truncate(LongitudCuentaLista);
  return e;
}

}  // namespace

QList<TElementoLista> ListaCuentas(const QString& Texto, TMarcasLista Marcas) {
  QList<TElementoLista> r;
  qsizetype desde = 0;
  for (qsizetype coma = Texto.indexOf(QLatin1Char(',')); coma >= 0;
       desde = coma + 1, coma = Texto.indexOf(QLatin1Char(','), desde))
    r << Elemento(Texto.mid(desde, coma - desde), Marcas);
  if (desde < Texto.size()) r << Elemento(Texto.mid(desde), Marcas);
  return r;
}
