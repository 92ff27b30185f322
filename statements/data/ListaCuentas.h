#pragma once
// The account list of a statement line (column CTAS of file 9): items
// separated by ",", each an account prefix with at most one mark in front.
// The statements turn each item into a prefix condition on the account
// code; nothing here builds a condition.

#include <QList>
#include <QString>

// The longest prefix an item keeps.
constexpr int LongitudCuentaLista = 12;

struct TElementoLista {
  // The prefix without its mark, cut to LongitudCuentaLista characters.
  QString Cuentas;
  // "-": the item's balance enters the line with the opposite sign.
  bool Negativo = false;
  // "*": the item counts only while its balance on the line's side is
  // positive.
  bool Saldo = false;
};

// Which marks the statement kind reads.
struct TMarcasLista {
  // "*" (the balance sheets and every statement of the 1990 chart).
  bool Saldo = true;
  // A first "9" sets Negativo and stays in the prefix (the income and
  // expense statements).
  bool Nueve = false;
};

// The items of a list, in order. An empty text has none; a "," at the very
// end adds nothing; ",," or a "," at the start make an empty item. Blanks
// belong to the item they stand in. Only one mark is read per item: "-*430"
// is a subtracted item whose prefix is "*430". The list grows with the
// text, with no fixed number of items.
QList<TElementoLista> ListaCuentas(const QString& Texto, TMarcasLista Marcas = {});
