/*
 * Builds the SQL text whose form depends on the engine; nothing is executed here, so callers run
 * what they get back. Each dialect object holds only its engine code, and every method picks its
 * wording from it, with the local engine as the usual fallback. Names pass through Citado in most
 * statements, which checks them before they enter the text. The free functions at the end turn a
 * numeric database kind into the engine code that De expects.
 */
#include "platform/db/DialectoBD.h"

#include "platform/db/ConexionBD.h"

// The three objects are built on the first call and never change, so the returned reference can be
// kept. A value outside the enum gets the local dialect.
const TDialectoBD& TDialectoBD::De(TMotorBD motor) {
  static const TDialectoBD local(mbLocal), firebird(mbFirebird), sqlServer(mbSQLServer);
  switch (motor) {
    case mbFirebird: return firebird;
    case mbSQLServer: return sqlServer;
    case mbLocal: break;
  }
  return local;
}

QString TDialectoBD::Comilla() const { return motor == mbLocal ? QStringLiteral("\"") : QString(); }

// The check has to come before the joining: on Firebird and SQL Server the name enters the
// statement bare, with no quotes to delimit it.
QString TDialectoBD::Citado(const QString& nombre) const {
  ComprobarIdentificadorSQL(nombre);
  return Comilla() + nombre + Comilla();
}

QString TDialectoBD::ConsultaIndice() const {
  switch (motor) {
    case mbFirebird: return QStringLiteral("SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE RDB$INDEX_NAME=?");
    case mbSQLServer: return QStringLiteral("SELECT name FROM sys.indexes WHERE name=?");
    case mbLocal: break;
  }
  return QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND name=?");
}

// Citado writes Firebird names unquoted, so an index created as idx_a is stored as IDX_A and must
// be searched that way; the other engines receive the name as given.
QVariant TDialectoBD::IndiceBuscado(const QString& indice) const {
  return motor == mbFirebird ? indice.toUpper() : indice;
}

// All three queries return the same two columns, so one reader serves every engine. Firebird pads
// its system names with blanks and may leave the index type null, hence TRIM and COALESCE. The
// conditions key_ordinal > 0 and key = 1 drop columns the index merely carries, such as SQL
// Server's included columns or SQLite's rowid.
QString TDialectoBD::ConsultaColumnasIndice() const {
  switch (motor) {
    case mbFirebird:
      return QStringLiteral(
          "SELECT TRIM(s.RDB$FIELD_NAME), COALESCE(i.RDB$INDEX_TYPE, 0) FROM RDB$INDEX_SEGMENTS s "
          "JOIN RDB$INDICES i ON i.RDB$INDEX_NAME = s.RDB$INDEX_NAME WHERE s.RDB$INDEX_NAME=? "
          "ORDER BY s.RDB$FIELD_POSITION");
    case mbSQLServer:
      return QStringLiteral(
          "SELECT c.name, CAST(ic.is_descending_key AS INT) FROM sys.indexes i JOIN sys.index_columns ic "
          "ON ic.object_id = i.object_id AND ic.index_id = i.index_id JOIN sys.columns c "
          "ON c.object_id = ic.object_id AND c.column_id = ic.column_id WHERE i.name=? AND ic.key_ordinal > 0 "
          "ORDER BY ic.key_ordinal");
    case mbLocal: break;
  }
  return QStringLiteral("SELECT name, \"desc\" FROM pragma_index_xinfo(?) WHERE key = 1 ORDER BY seqno");
}

QString TDialectoBD::ConsultaColumnas(const QString& tabla) const {
  if (motor != mbLocal) return QString();
  return QStringLiteral("PRAGMA table_info(%1)").arg(Citado(tabla));
}

// The size counts only for ftString. The RTRIM collation makes SQLite ignore trailing blanks when
// comparing, in line with TextosIguales. Kinds without a case of their own, ftUnknown included,
// are declared as binary.
QString TDialectoBD::DeclaracionColumna(TFieldType tipo, int tamano) const {
  switch (motor) {
    case mbLocal:
      switch (tipo) {
        case ftString: return QStringLiteral("VARCHAR(%1) COLLATE RTRIM").arg(tamano);
        case ftInteger: return QStringLiteral("INTEGER");
        case ftFloat: return QStringLiteral("REAL");
        case ftMemo: return QStringLiteral("TEXT COLLATE RTRIM");
        default: return QStringLiteral("BLOB");
      }
    case mbFirebird:
      switch (tipo) {
        case ftString: return QStringLiteral("VARCHAR(%1)").arg(tamano);
        case ftInteger: return QStringLiteral("BIGINT");
        case ftFloat: return QStringLiteral("DOUBLE PRECISION");
        case ftMemo: return QStringLiteral("BLOB SUB_TYPE TEXT");
        default: return QStringLiteral("BLOB SUB_TYPE BINARY");
      }
    case mbSQLServer:
      switch (tipo) {
        case ftString: return QStringLiteral("VARCHAR(%1)").arg(tamano);
        case ftInteger: return QStringLiteral("BIGINT");
        case ftFloat: return QStringLiteral("FLOAT(53)");
        case ftMemo: return QStringLiteral("VARCHAR(MAX)");
        default: return QStringLiteral("VARBINARY(MAX)");
      }
  }
  return QString();
}

QString TDialectoBD::SentenciaCrearTabla(const QString& tabla, const QList<TFieldDef>& campos,
                                         const QStringList& claves) const {
  QStringList partes;
  for (const TFieldDef& c : campos) {
    QString linea = Citado(c.Name) + QLatin1Char(' ') + DeclaracionColumna(c.DataType, c.Size);
    // SQLite accepts nulls in most primary keys unless the column forbids them, so key columns get
    // NOT NULL even when not marked Required. Key names match regardless of case.
    if (claves.contains(c.Name, Qt::CaseInsensitive) || c.Required) linea += QStringLiteral(" NOT NULL");
    partes.append(linea);
  }
  if (!claves.isEmpty()) {
    QStringList k;
    for (const QString& c : claves) k.append(Citado(c));
    // For a local table T with an ftString column A of size 10 as key, the result is CREATE TABLE
    // "T" ("A" VARCHAR(10) COLLATE RTRIM NOT NULL, PRIMARY KEY ("A")).
    partes.append(QStringLiteral("PRIMARY KEY (%1)").arg(k.join(QStringLiteral(", "))));
  }
  return QStringLiteral("CREATE TABLE %1 (%2)").arg(Citado(tabla), partes.join(QStringLiteral(", ")));
}

// The statements must run in the order returned, since the second alters the table made by the
// first. Outside the local engine the key clause is written unconditionally, so claves needs at
// least one column, and SQL Server accepts the key only over columns marked Required.
QStringList TDialectoBD::SentenciasCrearTablaCatalogo(const QString& tabla, const QList<TFieldDef>& campos,
                                                      const QStringList& claves) const {
  if (motor == mbLocal) return {SentenciaCrearTabla(tabla, campos, claves)};
  ComprobarIdentificadorSQL(tabla);
  QStringList lineas{QStringLiteral("CREATE TABLE ") + tabla + QStringLiteral(" (")};
  for (const TFieldDef& c : campos) {
    QString linea = c.Name + QLatin1Char(' ') + DeclaracionColumna(c.DataType, c.Size);
    if (c.Required) linea += QStringLiteral(" NOT NULL");
    lineas.append(linea + QLatin1Char(','));
  }
  const QString listaClaves = claves.join(QLatin1Char(','));
  if (motor == mbFirebird) {
    lineas << QStringLiteral("PRIMARY KEY (") + listaClaves + QLatin1Char(')') << QStringLiteral(")");
    return {lineas.join(QLatin1Char('\n'))};
  }
  lineas << QStringLiteral(")");
  return {lineas.join(QLatin1Char('\n')),
          QStringLiteral("ALTER TABLE ") + tabla + QStringLiteral(" ADD PRIMARY KEY (") + listaClaves + QLatin1Char(')')};
}

QString TDialectoBD::SentenciaCrearIndice(const QString& indice, const QString& tabla,
                                          const QStringList& columnas, bool descendente) const {
  // Firebird gives a direction to the whole index, not to each column. Descending over A and B, it
  // yields CREATE DESCENDING INDEX I ON T (A, B), while SQL Server gets CREATE INDEX I ON T (A
  // DESC, B DESC).
  const bool todoElIndice = descendente && motor == mbFirebird;
  QStringList cols;
  for (const QString& c : columnas)
    cols.append(Citado(c) + (descendente && !todoElIndice ? QStringLiteral(" DESC") : QString()));
  return (todoElIndice ? QStringLiteral("CREATE DESCENDING INDEX ") : QStringLiteral("CREATE INDEX ")) + Citado(indice) + QStringLiteral(" ON ") + Citado(tabla) +
         QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString TDialectoBD::SentenciaBorrarIndice(const QString& indice, const QString& tabla) const {
  QString s = QStringLiteral("DROP INDEX ") + Citado(indice);
  // SQL Server index names are unique only within their table, so the name alone would not
  // identify the index.
  if (motor == mbSQLServer) s += QStringLiteral(" ON ") + Citado(tabla);
  return s;
}

QString TDialectoBD::SentenciaPuntoRetorno(const QString& punto) const {
  return (motor == mbSQLServer ? QStringLiteral("SAVE TRANSACTION ") : QStringLiteral("SAVEPOINT ")) + Citado(punto);
}

// Undoes the work done since the savepoint and leaves the transaction open, so the caller still
// has to commit it or roll it back.
QString TDialectoBD::SentenciaVolverAlPunto(const QString& punto) const {
  switch (motor) {
    case mbFirebird: return QStringLiteral("ROLLBACK TO SAVEPOINT ") + Citado(punto);
    case mbSQLServer: return QStringLiteral("ROLLBACK TRANSACTION ") + Citado(punto);
    case mbLocal: break;
  }
  return QStringLiteral("ROLLBACK TO ") + Citado(punto);
}

QString TDialectoBD::SentenciaLiberarPunto(const QString& punto) const {
  switch (motor) {
    case mbFirebird: return QStringLiteral("RELEASE SAVEPOINT ") + Citado(punto);
    // Empty text means there is nothing to run, and the caller must skip the execution.
    case mbSQLServer: return QString();
    case mbLocal: break;
  }
  return QStringLiteral("RELEASE ") + Citado(punto);
}

// On false, Motor keeps whatever it held, so read it only after a true result.
bool MotorDeTipoBD(int TipoBD, TMotorBD& Motor) {
  switch (TipoBD) {
    case 1: case 11: Motor = mbLocal; return true;
    case 2: case 12: Motor = mbFirebird; return true;
    case 3: case 13: Motor = mbSQLServer; return true;
    default: return false;
  }
}

bool EsMotorBD(int TipoBD, TMotorBD Motor) {
  TMotorBD m;
  // The order matters: m has no value until MotorDeTipoBD succeeds, and the && keeps it from being
  // read otherwise.
  return MotorDeTipoBD(TipoBD, m) && m == Motor;
}
