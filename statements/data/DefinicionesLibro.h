#pragma once
// The official-book definitions of a statement kind (file 9) as the
// statements read them: a kind's rows in one ordered query, the defaults
// of system table 907, the annex keys "CON6"/"CON7" of the installation
// settings, where a row's NUM stands, and the parsed lines, held in
// growable storage (a list of any length, any NUM: nothing indexes out of
// range; a NUM that names no line of the reader is left to the reader to
// ignore).

#include <QList>
#include <QMap>
#include <QString>
#include <utility>

#include "statements/data/ListaCuentas.h"

struct TFilaDefinicion {
  int Numero = 0;
  QString Cuentas;
  QString Contra;
};

// The rows of kind Tipo of file 9 in ascending NUM (one query ordered
// "TIP,NUM"). Engine errors reach the caller.
QList<TFilaDefinicion> LeerTipoLibro(int Tipo);
// The rows of table 907 with TIP = TipoDefecto whose CTAS is neither
// empty nor null, ordered "TIP,COD" (COD in Numero).
QList<TFilaDefinicion> LeerDefectosLibro(int TipoDefecto);

// The value of an annex key: the non-empty lines as NUM and list
// alternately, joined by "ÿ", in the order given.
QString TextoClaveAnexo(const QList<std::pair<int, QString>>& Lineas);
// The lines of such a value (an odd last piece is dropped).
QList<std::pair<int, QString>> LineasClaveAnexo(const QString& Texto);
// The key of annex kind 60 ("CON6") or 70 ("CON7") of the settings file
// "INSTALL", read back into lines.
QList<std::pair<int, QString>> LeerClaveAnexo(int Tipo);
// The key written from Lineas (empty lists left out), or removed when no
// line has a list.
void GrabarClaveAnexo(int Tipo, const QList<std::pair<int, QString>>& Lineas);

// The family of a statement kind: which marks its lists read.
enum class TFamiliaLibro { Balance, PerdidasGanancias, IngresosGastos, Patrimonio, Memoria, Plan1990 };
TFamiliaLibro FamiliaLibro(int Tipo);
TMarcasLista MarcasFamilia(TFamiliaLibro Familia);

// Side and line of a NUM of the side-and-line scheme, NUM = 100 x (side -
// 1) + line with lines 1 to 100: NUM 100 is line 100 of side 1 and 101
// line 1 of side 2. A NUM of 0 or below is line NUM (none) of side 1.
struct TLadoLineaLibro {
  int Lado = 0;
  int Linea = 0;
};
TLadoLineaLibro LadoLineaLibro(int Numero);
// Whether a NUM of kind 14 or 16 is a breakdown line (side 1, lines 30 to
// 39), or of kind 13 or 15 (lines 30 to 58) or 18 (62 to 81).
bool LineaDesglose(int Tipo, int Numero);

// An account as the statements compare it: digits only, zero-padded on the
// left (or cut) to DigitosPlan characters.
QString CuentaNormalizada(const QString& Cuenta, int DigitosPlan);
// Whether the normalised account begins with the prefix (an empty prefix
// matches every account).
bool CoincideCuenta(const QString& CuentaNormalizada, const QString& Prefijo);

// The parsed definition of a kind: the items of each NUM, in NUM order;
// rows whose list has no item are kept (with no item) only with Vacias.
class TDefinicionLibro {
 public:
  TDefinicionLibro() = default;
  TDefinicionLibro(const QList<TFilaDefinicion>& Filas, TMarcasLista Marcas);
  // Reads kind Tipo of file 9 with the marks of its family.
  static TDefinicionLibro Leer(int Tipo);

  const QMap<int, QList<TElementoLista>>& Lineas() const { return lineas_; }
  QList<TElementoLista> Elementos(int Numero) const { return lineas_.value(Numero); }
  // The compact table: the rows with at least one item, in NUM order.
  QList<std::pair<int, QList<TElementoLista>>> Compacta() const;
  // The first non-empty prefix that the account begins with, over every
  // line; empty items are skipped (a check ignores them).
  bool Cubre(const QString& CuentaNormalizada) const;

 private:
  QMap<int, QList<TElementoLista>> lineas_;
};
