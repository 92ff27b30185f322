#pragma once
// What the SQL of the three engines does differently, in one place: how a
// name is quoted, how an index or a table's columns are looked up, how a
// column is declared and a table created, and which engine a TipoBD code
// stands for. The routines above ask the dialect instead of switching on
// the engine themselves.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/db/ConjuntoDatos.h"

enum TMotorBD { mbLocal, mbFirebird, mbSQLServer };

class TDialectoBD {
 public:
  // The dialect of an engine (one object per engine, for the program's life).
  static const TDialectoBD& De(TMotorBD motor);
  TMotorBD Motor() const { return motor; }

  // The quote written around table names in SQL text: '"' on the local
  // engine, none on Firebird and SQL Server.
  QString Comilla() const;
  // The name checked as an identifier and quoted for the engine. A name
  // that is not an identifier (a digit first, a blank, a ';') raises
  // EDatabaseError on every engine.
  QString Citado(const QString& nombre) const;

  // The look-up of an index by its name: one bound value, given by
  // IndiceBuscado (Firebird keeps unquoted names upper case).
  QString ConsultaIndice() const;
  QVariant IndiceBuscado(const QString& indice) const;
  // The columns of an index found by that look-up, one row per column in
  // key order: the column's name and 1 when it is descending (every column
  // of Firebird's DESCENDING index), else 0. No rows for a missing index.
  QString ConsultaColumnasIndice() const;
  // The look-up of a table's columns on the local engine (name in column 1,
  // declared type 2, not null 3, key position 5); the other engines read
  // their columns through the driver and have none.
  QString ConsultaColumnas(const QString& tabla) const;

  // A column of a kind: texts VARCHAR(n) (COLLATE RTRIM on the local
  // engine), integers 64-bit, reals double precision.
  QString DeclaracionColumna(TFieldType tipo, int tamano) const;
  // CREATE TABLE in one statement, names quoted, the key columns (and the
  // required ones) NOT NULL and the key as primary key.
  QString SentenciaCrearTabla(const QString& tabla, const QList<TFieldDef>& campos, const QStringList& claves) const;
  // The statements that make a table of the field catalogue: on the local
  // engine the statement above; on Firebird one statement, a line per
  // column and the primary key inside; on SQL Server the same lines and the
  // primary key added by a second statement. Only required columns are
  // NOT NULL on Firebird and SQL Server.
  QStringList SentenciasCrearTablaCatalogo(const QString& tabla, const QList<TFieldDef>& campos,
                                           const QStringList& claves) const;
  // CREATE INDEX of the columns, names quoted.
  // A descending index: Firebird's DESCENDING index, DESC on each column
  // elsewhere.
  QString SentenciaCrearIndice(const QString& indice, const QString& tabla, const QStringList& columnas,
                               bool descendente = false) const;
  // DROP INDEX of an index of the table (SQL Server names the table).
  QString SentenciaBorrarIndice(const QString& indice, const QString& tabla) const;
  // A savepoint inside the open transaction, the return to it and its
  // release (none on SQL Server, which keeps it to the transaction's end).
  QString SentenciaPuntoRetorno(const QString& punto) const;
  QString SentenciaVolverAlPunto(const QString& punto) const;
  QString SentenciaLiberarPunto(const QString& punto) const;

 private:
  explicit TDialectoBD(TMotorBD m) : motor(m) {}
  TMotorBD motor;
};

// The engine of a TipoBD code: 1 and 11 the local engine, 2 and 12
// Firebird, 3 and 13 SQL Server. Any other code (0, or 4 for the hosted
// kind) has none and gives false.
bool MotorDeTipoBD(int TipoBD, TMotorBD& Motor);
// Whether the code stands for that engine.
bool EsMotorBD(int TipoBD, TMotorBD Motor);
