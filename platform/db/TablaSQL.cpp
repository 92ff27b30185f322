#include "platform/db/TablaSQL.h"

#include "platform/db/SentenciasRegistro.h"

void TTablaSQL::setTableName(const QString& nombre) {
  tabla = nombre.endsWith(QLatin1String(".DB"), Qt::CaseInsensitive) ? nombre.left(nombre.size() - 3) : nombre;
}

TMotorBD TTablaSQL::MotorTabla() const { return motorCache; }

QString TTablaSQL::Cita(const QString& nombre) const {
  return TDialectoBD::De(MotorTabla()).Citado(nombre);
}

QString TTablaSQL::Columnas() const { return ColumnasCitadas().join(QStringLiteral(", ")); }

QStringList TTablaSQL::ColumnasOrden() const {
  if (!IndexFieldList().isEmpty()) return IndexFieldList();
  QStringList todas;
  for (const TFieldDef& d : FieldDefs())
    if (d.DataType != ftMemo && d.DataType != ftBlob) todas.append(d.Name);
  return todas;
}

QString TTablaSQL::Orden(bool descendente) const {
  QStringList partes;
  for (const QString& c : ColumnasOrden()) partes.append(Cita(c) + (descendente ? QStringLiteral(" DESC") : QString()));
  return partes.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + partes.join(QStringLiteral(", "));
}

// One row at most, in the engine's own words.
QString TTablaSQL::Limitar(const QString& select, const QString& resto) const {
  switch (MotorTabla()) {
    case mbLocal: return QStringLiteral("SELECT ") + select + resto + QStringLiteral(" LIMIT 1");
    case mbFirebird: return QStringLiteral("SELECT FIRST 1 ") + select + resto;
    case mbSQLServer: return QStringLiteral("SELECT TOP 1 ") + select + resto;
  }
  return QString();
}

QString TTablaSQL::SentenciaPrimera(bool ultima) const {
  return Limitar(Columnas(), QStringLiteral(" FROM ") + Cita(tabla) + Orden(ultima));
}

// The next row in key order: (k1 > v1) OR (k1 = v1 AND k2 > v2) ...
QString TTablaSQL::SentenciaVecina(bool siguiente, QVariantList& valores, const QVariantList& fila) const {
  const QStringList orden = ColumnasOrden();
  QStringList alternativas;
  for (int i = 0; i < orden.size(); ++i) {
    QStringList partes;
    for (int j = 0; j <= i; ++j) {
      const QString op = j < i ? QStringLiteral(" = ?") : (siguiente ? QStringLiteral(" > ?") : QStringLiteral(" < ?"));
      partes.append(Cita(orden.at(j)) + op);
      valores.append(fila.value(IndiceCampo(orden.at(j))));
    }
    alternativas.append(QLatin1Char('(') + partes.join(QStringLiteral(" AND ")) + QLatin1Char(')'));
  }
  return Limitar(Columnas(), QStringLiteral(" FROM ") + Cita(tabla) + QStringLiteral(" WHERE ") +
                                 alternativas.join(QStringLiteral(" OR ")) + Orden(!siguiente));
}

QString TTablaSQL::SentenciaBuscar(const QStringList& campos, const QVariantList& valores,
                                   QVariantList& enlazados) const {
  QStringList partes;
  for (int i = 0; i < campos.size(); ++i) {
    if (valores.at(i).isNull()) {
      partes.append(Cita(campos.at(i)) + QStringLiteral(" IS NULL"));
    } else {
      partes.append(Cita(campos.at(i)) + QStringLiteral(" = ?"));
      enlazados.append(valores.at(i));
    }
  }
  return Limitar(Columnas(), QStringLiteral(" FROM ") + Cita(tabla) + QStringLiteral(" WHERE ") +
                                 partes.join(QStringLiteral(" AND ")) + Orden(false));
}

QStringList TTablaSQL::CondicionClave(const QVariantList& fila, QVariantList& enlazados) const {
  QStringList claves = IndexFieldList();
  if (claves.isEmpty())
    for (const TFieldDef& d : FieldDefs())
      if (d.DataType != ftMemo && d.DataType != ftBlob) claves.append(d.Name);
  QStringList partes;
  for (const QString& c : claves) {
    const QVariant v = fila.value(IndiceCampo(c));
    partes.append(CondicionColumna(Cita(c), v.isNull()));
    if (!v.isNull()) enlazados.append(v);
  }
  return partes;
}

QStringList TTablaSQL::ColumnasCitadas() const {
  QStringList c;
  for (const TFieldDef& d : FieldDefs()) c.append(Cita(d.Name));
  return c;
}

QString TTablaSQL::SentenciaInsertar() const { return TextoInsertar(Cita(tabla), ColumnasCitadas()); }

QString TTablaSQL::SentenciaModificar(const QVariantList& anterior, const QVariantList& fila,
                                      QVariantList& enlazados) const {
  for (int i = 0; i < FieldDefs().size(); ++i) enlazados.append(fila.value(i));
  return TextoModificar(Cita(tabla), ColumnasCitadas(), CondicionClave(anterior, enlazados));
}

QString TTablaSQL::SentenciaBorrar(const QVariantList& fila, QVariantList& enlazados) const {
  return TextoBorrar(Cita(tabla), CondicionClave(fila, enlazados));
}

void TTablaSQL::UpdateFieldDefs() {
  TConexionBD* c = Conexion();
  motorCache = c->Motor();
  ComprobarIdentificadorSQL(tabla);
  const QList<TFieldDef> defs = c->Definiciones(tabla);
  if (defs.isEmpty()) throw EDatabaseError(QStringLiteral("Table does not exist: %1").arg(tabla));
  FijarDefiniciones(defs);
}

void TTablaSQL::UpdateIndexDefs() {
  TConexionBD* c = Conexion();
  motorCache = c->Motor();
  FijarCamposIndice(c->ClavePrimaria(tabla));
}

bool TTablaSQL::UnaFila(const QString& sql, const QVariantList& valores, QVariantList& fila) {
  // The row's values are typed by the columns' kinds when they become the
  // current record, so the engine's own values serve as they are.
  const TResultadoSQL r = Conexion()->EjecutarLectura(sql, valores);
  if (r.Filas.isEmpty()) return false;
  fila = r.Filas.first();
  return true;
}

void TTablaSQL::AbrirCursor() {
  motorCache = Conexion()->Motor();
  IrPrimero();
}

void TTablaSQL::IrPrimero() {
  QVariantList fila;
  if (UnaFila(SentenciaPrimera(false), {}, fila)) {
    PonerFila(fila);
    PonerLimites(false, true);
  } else {
    SinFila();
  }
}

void TTablaSQL::IrUltimo() {
  QVariantList fila;
  if (UnaFila(SentenciaPrimera(true), {}, fila)) {
    PonerFila(fila);
    PonerLimites(true, false);
  } else {
    SinFila();
  }
}

void TTablaSQL::IrSiguiente() {
  QVariantList valores, fila;
  const QString sql = SentenciaVecina(true, valores, FilaActual());
  if (UnaFila(sql, valores, fila)) {
    PonerFila(fila);
    PonerLimites(false, false);
  } else {
    PonerLimites(true, Bof());
  }
}

void TTablaSQL::IrAnterior() {
  QVariantList valores, fila;
  const QString sql = SentenciaVecina(false, valores, FilaActual());
  if (UnaFila(sql, valores, fila)) {
    PonerFila(fila);
    PonerLimites(false, false);
  } else {
    PonerLimites(Eof(), true);
  }
}

bool TTablaSQL::BuscarFila(const QStringList& campos, const QVariantList& valores, QVariantList& fila) {
  QVariantList enlazados;
  const QString sql = SentenciaBuscar(campos, valores, enlazados);
  return UnaFila(sql, enlazados, fila);
}

void TTablaSQL::InsertarFila(const QVariantList& fila) {
  Conexion()->Ejecutar(SentenciaInsertar(), fila);
}

void TTablaSQL::ModificarFila(const QVariantList& anterior, const QVariantList& fila) {
  QVariantList enlazados;
  const QString sql = SentenciaModificar(anterior, fila, enlazados);
  Conexion()->Ejecutar(sql, enlazados);
}

void TTablaSQL::BorrarFila(const QVariantList& fila) {
  QVariantList enlazados;
  const QString sql = SentenciaBorrar(fila, enlazados);
  Conexion()->Ejecutar(sql, enlazados);
}

void TTablaSQL::TrasGrabar(const QVariantList& fila) {
  // The row as the engine keeps it is read only if something reads it.
  PonerFilaEscrita(fila);
}

bool TTablaSQL::ReleerFila(const QVariantList& escrita, QVariantList& fila) {
  QVariantList enlazados;
  const QStringList claves = ColumnasOrden();
  QVariantList valores;
  for (const QString& c : claves) valores.append(escrita.value(IndiceCampo(c)));
  return !claves.isEmpty() && UnaFila(SentenciaBuscar(claves, valores, enlazados), enlazados, fila);
}

void TTablaSQL::TrasBorrar(const QVariantList& borrada) {
  QVariantList valores, fila;
  if (UnaFila(SentenciaVecina(true, valores, borrada), valores, fila)) {
    PonerFila(fila);
    PonerLimites(false, false);
    return;
  }
  IrUltimo();
  if (HayRegistro()) PonerLimites(true, false);
}

int TTablaSQL::RecordCount() {
  ComprobarActivo();
  const TResultadoSQL r = Conexion()->Ejecutar(QStringLiteral("SELECT COUNT(*) FROM ") + Cita(tabla));
  return r.Filas.isEmpty() ? 0 : r.Filas.first().value(0).toInt();
}

void TTablaSQL::EmptyTable() {
  TConexionBD* c = Conexion();
  motorCache = c->Motor();
  c->Ejecutar(QStringLiteral("DELETE FROM ") + Cita(tabla));
  if (Active()) {
    if (State() != dsBrowse) Cancel();
    SinFila();
  }
}

TConexionBD* TTable::Conexion() {
  if (baseDatos.isEmpty()) throw EDatabaseError(QStringLiteral("Database name missing"));
  return ConexionLocal(CarpetaDeAlias(baseDatos));
}

namespace {
// A server table's connection. One found gone is made again first, as its
// statements do, whatever it had run before (a workstation that had not
// opened the table when the server went opens it once the server is
// back); while it stays gone, the refusal says so, with the engine's
// reason.
TConexionBD* ConexionServidor(TConexionBD* c, const QString& SinConexion) {
  if (!c) throw EDatabaseError(SinConexion);
  c->Recuperar();
  if (c->Connected()) return c;
  throw EDatabaseError(c->Perdida() ? TextoSinConexionBD(c->MotivoCierre()) : SinConexion);
}
}  // namespace

TConexionBD* TIBTable::Conexion() {
  return ConexionServidor(bd, QStringLiteral("Database not assigned or not connected"));
}

TConexionBD* TMSTable::Conexion() {
  return ConexionServidor(con, QStringLiteral("Connection not assigned or not connected"));
}

void TMSTable::UpdateIndexDefs() {
  FijarCamposIndice(ClavesSQLServer(Conexion(), TableName()).split(QLatin1Char(';'), Qt::SkipEmptyParts));
}
