#pragma once
// The Modelo 390 returns kept as typed cells: one row per non-empty field
// of a return, keyed by the return's key (the year, or the year and the
// declaration type) and the field's kind and number. The screens of every
// design share this store: the rule that names a field's cell, the load by
// key, the save that replaces every cell of a key, the delete, and the copy
// of the cells into the output records.
//
// Cell kinds (TIP) and the one column each fills: 1 text TEX, 2 amount
// IMP, 3 date FEC (yyyymmdd), 4 integer ENT, 5 number NUMER.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

struct RegistroModelo390;
struct RegistroBorrador390;

enum TTipoCelda390 { tcTexto390 = 1, tcImporte390 = 2, tcFecha390 = 3, tcEntero390 = 4, tcNumero390 = 5 };

// A field's cell: its kind and number.
struct TClaveCelda390 {
  int Tipo = 0;
  int Numero = 0;
};

// The naming rule: prefix "Texto", "Fecha", "Importe", "Entero" or
// "Numero", tested in that order, followed by the number. False for any
// other name (the year, the date of issue) and for a rest that is not a
// positive integer.
bool ClaveCampo390(const QString& Nombre, TClaveCelda390& Clave);
// The field name of a cell ("Importe" + 33); empty for an unknown kind.
QString NombreCampo390(int Tipo, int Numero);

// One cell with its value: a QString for texts, a double for amounts and
// numbers, an integer for dates and integers.
struct TCelda390 {
  int Tipo = 0;
  int Numero = 0;
  QVariant Valor;
};
using TCeldas390 = QList<TCelda390>;

// Whether a cell stores nothing: an empty text, a zero amount (to the
// cent), number, date or integer.
bool CeldaVacia390(const TCelda390& Celda);

// Where a design keeps its cells: the cells' file and the columns of the
// return's key that lead its key (then TIP and NUM).
struct TAlmacenCeldas390 {
  int Fichero = 0;
  QStringList ColumnasClave;
};
// Files 181 (2009 to 2013, by year), 482 (from 2014, by year and
// declaration type) and 81 (up to 2008, by accounting period).
TAlmacenCeldas390 AlmacenCeldas390_2009();
TAlmacenCeldas390 AlmacenCeldas390_2014();
TAlmacenCeldas390 AlmacenCeldas390_2008();
// The taxes and estimation programs' cells from 2014 (their file 82), by
// year, declaration type and company.
TAlmacenCeldas390 AlmacenCeldasProgramas390(int Fichero);

// The cells of a key in the order of kind and number; rows of an unknown
// kind are left out. Engine errors reach the caller.
TCeldas390 LeerCeldas390(const TAlmacenCeldas390& Almacen, const QVariantList& Clave);
// Every cell of the key deleted and the non-empty ones of Celdas written,
// their values bound as typed, in one transaction (the record bar's save
// when it holds one, which this joins). A key holding a zero or an empty
// value writes nothing. Engine errors reach the caller: the transaction
// rolls back and the cells stored before stay.
void GrabarCeldas390(const TAlmacenCeldas390& Almacen, const QVariantList& Clave, const TCeldas390& Celdas);
// Every cell of the key deleted (inside the delete's transaction when the
// bar holds one).
void BorrarCeldas390(const TAlmacenCeldas390& Almacen, const QVariantList& Clave);

// The cells into the numbered arrays of the output records, by number; a
// number outside its array is skipped. The draft has no integers: integer
// cells are skipped for it.
void CopiarCeldas390(const TCeldas390& Celdas, RegistroModelo390& Registro);
void CopiarCeldas390(const TCeldas390& Celdas, RegistroBorrador390& Registro);
