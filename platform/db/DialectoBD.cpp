#include "platform/db/DialectoBD.h"

#include "platform/db/ConexionBD.h"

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

QVariant TDialectoBD::IndiceBuscado(const QString& indice) const {
  return motor == mbFirebird ? indice.toUpper() : indice;
}

QString TDialectoBD::ConsultaColumnas(const QString& tabla) const {
  if (motor != mbLocal) return QString();
  return QStringLiteral("PRAGMA table_info(%1)").arg(Citado(tabla));
}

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
    if (claves.contains(c.Name, Qt::CaseInsensitive) || c.Required) linea += QStringLiteral(" NOT NULL");
    partes.append(linea);
  }
  if (!claves.isEmpty()) {
    QStringList k;
    for (const QString& c : claves) k.append(Citado(c));
    partes.append(QStringLiteral("PRIMARY KEY (%1)").arg(k.join(QStringLiteral(", "))));
  }
  return QStringLiteral("CREATE TABLE %1 (%2)").arg(Citado(tabla), partes.join(QStringLiteral(", ")));
}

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
  const bool todoElIndice = descendente && motor == mbFirebird;
  QStringList cols;
  for (const QString& c : columnas)
    cols.append(Citado(c) + (descendente && !todoElIndice ? QStringLiteral(" DESC") : QString()));
  return (todoElIndice ? QStringLiteral("CREATE DESCENDING INDEX ") : QStringLiteral("CREATE INDEX ")) + Citado(indice) + QStringLiteral(" ON ") + Citado(tabla) +
         QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + QLatin1Char(')');
}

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
  return MotorDeTipoBD(TipoBD, m) && m == Motor;
}
