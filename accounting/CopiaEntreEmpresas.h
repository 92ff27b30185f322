#pragma once
// The copy of records between the open company and another company
// attached beside it (files n and 8000 + n): one origin table read in one
// ordered query from its own connection, its rows written in the other
// table through one prepared insert. Table and column names come from the
// tables the catalogue made, checked as identifiers; conditions are bound
// comparisons (data/Condiciones.h); every value is bound. The caller holds
// the transaction (a posting guard on the destination's connection).

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>

#include "common/Errores.h"
#include "platform/db/ConjuntoDatos.h"

class TCadenaFiltro;
class TConexionBD;

// A numbered file as its statements reach it: the SQL name of its table,
// its columns and its connection. Raises ErrorBaseDatos when the file is
// not open.
struct TTablaCopia {
  QString Nombre;
  QList<TFieldDef> Columnas;
  TConexionBD* Conexion = nullptr;
  // The kind of a column; ftUnknown when the table has no such column.
  TFieldType Tipo(const QString& Columna) const;
};
TTablaCopia TablaCopia(int Numero);

class TCopiaFichero {
 public:
  // The columns both tables have, in the destination's order.
  TCopiaFichero(int Origen, int Destino);

  // The position of a column in the rows read; -1 when not copied.
  int Columna(const QString& Nombre) const;
  // The same, raising ErrorBaseDatos when the column is not there.
  int ColumnaObligada(const QString& Nombre) const;
  const QStringList& Columnas() const { return columnas; }

  // The origin's rows meeting Condiciones, ordered by the columns named.
  QList<QVariantList> Leer(const TCadenaFiltro& Condiciones, const QStringList& Orden) const;
  // Writes one row (as Leer gives it, values changed where the caller
  // wants) in the destination.
  void Insertar(const QVariantList& Fila) const;

 private:
  TTablaCopia origen;
  TTablaCopia destino;
  QStringList columnas;
  QString lectura;
  QString insercion;
};

// Deletes every record of file Numero meeting Condiciones (all of them
// when empty) in one statement.
void VaciarFichero(int Numero, const TCadenaFiltro& Condiciones);
// The values of Columnas of the records of file Numero meeting
// Condiciones, in the order of Orden, read in one query.
QList<QVariantList> LeerFilasCopia(int Numero, const QStringList& Columnas, const TCadenaFiltro& Condiciones,
                                   const QStringList& Orden);
// A value typed as the column of file Numero stores it: a 64-bit integer
// for integer columns, a double for reals, the text otherwise. Texto that
// is not a number for a numeric column raises ErrorConversion.
QVariant ValorColumnaCopia(int Numero, const QString& Columna, const QString& Texto);
// A key value as text without trailing blanks.
QString ClaveCopia(const QVariant& Valor);

// False, with "La base de datos origen y destino no pueden ser la misma",
// when the origin company is the open one: a run that deletes in the
// destination and then reads the same database would lose the data.
bool ComprobarOrigenDistinto(const QString& Origen);

// A copying run stopped by the user's cancel in its progress window.
struct TCancelacion {};
// Texto in the progress window; a TCancelacion once the user has cancelled.
void AvanzarCopia(const QString& Texto);
// A copying run to its end: Cuerpo run, then Hecho; stopped by the cancel,
// Cancelado (what was committed stays); stopped by a program or database
// error, its message in TextoError.
template <class TResultado>
void EjecutarCopia(TResultado& r, const std::function<void()>& Cuerpo) {
  try {
    Cuerpo();
    r.Hecho = true;
  } catch (const TCancelacion&) {
    r.Cancelado = true;
  } catch (const ErrorPrograma& e) {
    r.TextoError = e.Mensaje();
  } catch (const EDatabaseError& e) {
    r.TextoError = e.Mensaje;
  }
}
