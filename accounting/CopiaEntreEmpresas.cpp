/*
 * Copies rows between numbered files that may sit on different connections, with the helpers such
 * a copy needs. TablaCopia resolves a file number to its SQL name, columns and connection, and the
 * TCopiaFichero constructor turns two of these into one SELECT and one INSERT, which Leer and
 * Insertar then run. Column names are quoted by the connection that runs the statement, and values
 * travel beside the SQL text. Engine errors met in Lectura and Escritura go on as ErrorBaseDatos
 * with the engine's message.
 */
#include "accounting/CopiaEntreEmpresas.h"

#include <QSet>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "data/AccesoRegistros.h"
#include "data/Condiciones.h"
#include "platform/db/ConexionBD.h"

namespace {

TResultadoSQL Lectura(TConexionBD* Conexion, const QString& Sql, const QVariantList& Valores) {
  try {
    return Conexion->EjecutarLectura(Sql, Valores);
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
}

void Escritura(TConexionBD* Conexion, const QString& Sql, const QVariantList& Valores) {
  try {
    Conexion->Ejecutar(Sql, Valores);
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
}

// " WHERE ..." of the conditions, the columns delimited for the connection.
QString Donde(TConexionBD* Conexion, const TCadenaFiltro& Condiciones, QVariantList& Valores) {
  // No conditions means no WHERE at all, so a read or a delete then covers the whole table.
  if (Condiciones.Vacia()) return QString();
  TEscritorCondicion escritor;
  escritor.Columna = [Conexion](const QString& c) { return Conexion->CitarIdentificador(c); };
  escritor.Texto = [](const QString& t) { return t; };
  return QStringLiteral(" WHERE ") + Condiciones.Sql(escritor, Valores);
}

QString Orden(TConexionBD* Conexion, const QStringList& Columnas) {
  // With no columns the clause is left out and the engine is free to return the rows in any order.
  if (Columnas.isEmpty()) return QString();
  QStringList orden;
  for (const QString& o : Columnas) orden << Conexion->CitarIdentificador(o);
  return QStringLiteral(" ORDER BY ") + orden.join(QLatin1Char(','));
}

}  // namespace

TFieldType TTablaCopia::Tipo(const QString& Columna) const {
  for (const TFieldDef& d : Columnas)
    if (d.Name.compare(Columna, Qt::CaseInsensitive) == 0) return d.DataType;
  return ftUnknown;
}

TTablaCopia TablaCopia(int Numero) {
  TAccesoFichero acceso;
  // A file that opens without a table is refused too, since the next line asks it for its name,
  // columns and connection.
  if (!AccesoFichero(Numero, acceso) || !acceso.Tabla)
    throw ErrorBaseDatos(QStringLiteral("No se puede abrir el fichero ") + QString::number(Numero));
  return {acceso.NombreSQL(), acceso.Columnas(), acceso.ConexionSentencias()};
}

TCopiaFichero::TCopiaFichero(int Origen, int Destino) : origen(TablaCopia(Origen)), destino(TablaCopia(Destino)) {
  QSet<QString> enOrigen;
  for (const TFieldDef& d : origen.Columnas) enOrigen.insert(d.Name.toUpper());
  QStringList leidas, escritas, marcas;
  // The four lists grow together, so position i of a row read is also placeholder i of the insert.
  // With origin A,B,C and destination C,X,A the copy takes C,A: B is not read and X is not named
  // in the INSERT.
  for (const TFieldDef& d : destino.Columnas) {
    const QString n = d.Name.toUpper();
    if (!enOrigen.contains(n)) continue;
    columnas << n;
    leidas << origen.Conexion->CitarIdentificador(n);
    escritas << destino.Conexion->CitarIdentificador(n);
    marcas << QStringLiteral("?");
  }
  // With no shared column both statements would have an empty column list, which is not valid SQL.
  if (columnas.isEmpty())
    throw ErrorBaseDatos(QStringLiteral("No se puede grabar el registro en el fichero ") + QString::number(Destino));
  lectura = QStringLiteral("SELECT ") + leidas.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + origen.Nombre;
  insercion = QStringLiteral("INSERT INTO ") + destino.Nombre + QStringLiteral(" (") + escritas.join(QLatin1Char(',')) +
              QStringLiteral(") VALUES (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The list holds upper-case names, so the name asked for is folded the same way before the search.
int TCopiaFichero::Columna(const QString& Nombre) const { return columnas.indexOf(Nombre.toUpper()); }

int TCopiaFichero::ColumnaObligada(const QString& Nombre) const {
  const int i = Columna(Nombre);
  if (i < 0) throw ErrorBaseDatos(QStringLiteral("No se puede abrir el fichero ") + destino.Nombre);
  return i;
}

QList<QVariantList> TCopiaFichero::Leer(const TCadenaFiltro& Condiciones, const QStringList& Columnas) const {
  QVariantList valores;
  const QString sql = lectura + Donde(origen.Conexion, Condiciones, valores) + Orden(origen.Conexion, Columnas);
  return Lectura(origen.Conexion, sql, valores).Filas;
}

// Fila needs one value per entry of columnas, in that order, because the placeholders are filled
// by position.
void TCopiaFichero::Insertar(const QVariantList& Fila) const { Escritura(destino.Conexion, insercion, Fila); }

void VaciarFichero(int Numero, const TCadenaFiltro& Condiciones) {
  const TTablaCopia t = TablaCopia(Numero);
  QVariantList valores;
  const QString sql = QStringLiteral("DELETE FROM ") + t.Nombre + Donde(t.Conexion, Condiciones, valores);
  Escritura(t.Conexion, sql, valores);
}

QList<QVariantList> LeerFilasCopia(int Numero, const QStringList& Columnas, const TCadenaFiltro& Condiciones,
                                   const QStringList& OrdenFilas) {
  const TTablaCopia t = TablaCopia(Numero);
  QStringList cols;
  for (const QString& c : Columnas) {
    // Only names found among the table's own columns reach the SQL text; one unknown name stops
    // the read before anything is run.
    if (t.Tipo(c) == ftUnknown)
      throw ErrorBaseDatos(QStringLiteral("No se puede abrir el fichero ") + QString::number(Numero));
    cols << t.Conexion->CitarIdentificador(c);
  }
  QVariantList valores;
  const QString sql = QStringLiteral("SELECT ") + cols.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + t.Nombre +
                      Donde(t.Conexion, Condiciones, valores) + Orden(t.Conexion, OrdenFilas);
  return Lectura(t.Conexion, sql, valores).Filas;
}

QVariant ValorColumnaCopia(int Numero, const QString& Columna, const QString& Texto) {
  const TFieldType tipo = TablaCopia(Numero).Tipo(Columna);
  const QVariant v = ClaveParaColumna(Texto, tipo);
  // When no typed key comes back, the text itself is the value.
  return v.isValid() ? v : QVariant(Texto);
}

QString ClaveCopia(const QVariant& Valor) {
  // Only blanks at the end go: " 43 " gives " 43", so keys that differ in leading blanks stay
  // different.
  QString t = Valor.toString();
  while (!t.isEmpty() && t.back() == QLatin1Char(' ')) t.chop(1);
  return t;
}

bool ComprobarOrigenDistinto(const QString& Origen) {
  const TAplicacion* a = ObtenerAplicacion();
  // Outer blanks and case do not count, so "emp1 " and "EMP1" are the same company. With no
  // application object there is nothing to compare and the check passes.
  if (!a || Origen.trimmed().compare(a->BDatos.trimmed(), Qt::CaseInsensitive) != 0) return true;
  MensajeAviso(QStringLiteral("La base de datos origen y destino no pueden ser la misma"));
  return false;
}

void AvanzarCopia(const QString& Texto) {
  // The throw leaves the copying loops from any depth; EjecutarCopia catches it and sets Cancelado
  // instead of an error text.
  if (ActualizarMensajeProceso(Texto)) throw TCancelacion{};
}
