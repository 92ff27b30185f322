/*
 * Copies the open company's files into their counterparts numbered 8000 higher. SubirDatosCopia
 * chooses the files and SubirFichero handles one at a time: it opens both sides, matches their
 * columns, prepares the statements once and runs them for every record. ClaveSubida supplies the
 * typed key that finds the record in the copy and the text shown meanwhile. Each file has its own
 * transaction, so an error undoes the current file and leaves the earlier ones as uploaded.
 */
#include "accounting/SubidaDatos.h"

#include <algorithm>
#include <memory>

#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "data/AccesoRegistros.h"
#include "data/Consultas.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/TablaSQL.h"

namespace {

constexpr int kDesplazamientoCopia = 8000;

// File N + 8000 closed in the application object on leaving.
struct TFicheroCopia {
  TAplicacion* Aplicacion;
  int Numero;
  ~TFicheroCopia() { Aplicacion->CerrarFichero(Numero); }
};

QString NoSePuedeGrabar(int Fichero) {
  return QStringLiteral("No se puede grabar el registro en el fichero ") + QString::number(Fichero);
}

// The statements that write one record into the copy: an update of its
// columns under its key and, when it changed no row, the insert of the
// whole record.
class TEscrituraCopia {
 public:
  // The statements are built once and reused for each record. With key COD and columns COD and NOM
  // they are an UPDATE that sets NOM=? where COD=?, and an INSERT of COD and NOM with two marks.
  // At least one key column is required, otherwise the WHERE would be empty; SubirFichero checks
  // that beforehand.
  TEscrituraCopia(TConexionBD* Conexion, const QString& Tabla, const QStringList& Claves,
                  const QStringList& Columnas)
      : conexion(Conexion), claves(Claves), columnas(Columnas) {
    const QString tabla = conexion->CitarIdentificador(Tabla);
    QStringList asignaciones, condiciones, nombres, marcas;
    for (const QString& c : columnas) {
      const QString n = conexion->CitarIdentificador(c);
      nombres << n;
      marcas << QStringLiteral("?");
      if (!claves.contains(c)) asignaciones << n + QStringLiteral("=?");
    }
    for (const QString& k : claves) condiciones << conexion->CitarIdentificador(k) + QStringLiteral("=?");
    const QString donde = QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    // A table made of key columns alone has nothing to set, so a count under the key takes the
    // place of the update and tells whether the record is there.
    if (asignaciones.isEmpty())
      actualizar = QStringLiteral("SELECT COUNT(*) FROM ") + tabla + donde;
    else
      actualizar = QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + asignaciones.join(QLatin1Char(',')) +
                   donde;
    soloClave = asignaciones.isEmpty();
    insertar = QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + nombres.join(QLatin1Char(',')) +
               QStringLiteral(") VALUES (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
  }

  // Valores: the record's values by column, in the order of Columnas.
  void Escribir(const QVariantList& Valores, const QVariantList& Clave) {
    // The values must follow the order of the marks: first the columns outside the key, then the
    // key for the WHERE. With the count, just the key is bound.
    QVariantList enlazados;
    if (!soloClave)
      for (int i = 0; i < columnas.size(); ++i)
        if (!claves.contains(columnas.at(i))) enlazados << Valores.at(i);
    enlazados << Clave;
    const TResultadoSQL r = conexion->Ejecutar(actualizar, enlazados);
    const bool existe = soloClave ? !r.Filas.isEmpty() && r.Filas.first().value(0).toLongLong() > 0
                                  : r.Afectadas > 0;
    // The insert names all the columns, keys included, so it takes the record's values unfiltered.
    if (!existe) conexion->Ejecutar(insertar, Valores);
  }

 private:
  TConexionBD* conexion;
  QStringList claves;
  QStringList columnas;
  QString actualizar;
  QString insertar;
  bool soloClave = false;
};

}  // namespace

// Raises an error when the record lacks a key column. For a key of "24" and 7 the values stay
// typed, Texto is "24ÿ7" and Visible is "24.7". The texts are for joining and display; the search
// in the copy uses Valores.
TClaveSubida ClaveSubida(TDataSet* Registro, const QStringList& Claves) {
  TClaveSubida c;
  QStringList textos;
  for (const QString& k : Claves) {
    const int i = Registro->IndiceCampo(k);
    if (i < 0) throw ErrorBaseDatos(QStringLiteral("Field '%1' not found").arg(k));
    const QVariant v = Registro->ValorCampo(i);
    c.Valores << v;
    switch (Registro->FieldDefs().at(i).DataType) {
      case ftInteger: textos << QString::number(v.toLongLong()); break;
      case ftFloat: textos << TextoGeneral(v.toDouble(), 15); break;
      default: textos << v.toString(); break;
    }
  }
  c.Texto = textos.join(QChar(0x00FF));
  c.Visible = textos.join(QLatin1Char('.'));
  return c;
}

void SubirFichero(int Numero, const QString& Nombre) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) throw ErrorPrograma(QStringLiteral("No hay objeto de aplicación"));
  const TVentanaProceso ventana(QString::number(Numero) + QStringLiteral(". ") + Nombre, true);

  // The slot serves as the index into the application's key definitions just below, so a file
  // without one is refused here.
  TAccesoFichero origen;
  if (!AccesoFichero(Numero, origen) || origen.Slot < 1)
    throw ErrorBaseDatos(QStringLiteral("No se puede abrir el fichero ") + QString::number(Numero));
  // A definition "EJE;COD" gives two columns. Without a key a record could not be found in the
  // copy, so the file is refused before the copy is opened.
  const QStringList claves = a->Claves[origen.Slot].split(QLatin1Char(';'), Qt::SkipEmptyParts);
  if (claves.isEmpty())
    throw ErrorBaseDatos(QStringLiteral("El fichero ") + QString::number(Numero) + QStringLiteral(" no tiene clave"));

  const int numeroCopia = Numero + kDesplazamientoCopia;
  // Declared before the copy is opened, so the file is closed even if that fails, and before the
  // transaction, so it is closed after the transaction has ended.
  const TFicheroCopia cierre{a, numeroCopia};
  TAccesoFichero copia;
  if (!AccesoFichero(numeroCopia, copia) || !copia.Tabla) throw ErrorBaseDatos(NoSePuedeGrabar(numeroCopia));
  TConexionBD* conexion = copia.Conexion ? copia.Conexion : ConexionDeTabla(copia.Tabla);

  const TConsultaAbierta consulta(AbrirConsulta(Numero, claves.join(QLatin1Char(',')), QStringLiteral("*"), 0));
  if (!consulta) throw ErrorBaseDatos(QStringLiteral("No se puede abrir el fichero ") + QString::number(Numero));
  // Every column the copy has of the record; the key columns first.
  QStringList columnas = claves;
  // Runs parallel to columnas: entry i is the query's position for column i. A key column the
  // query lacks leaves a negative index, but ClaveSubida raises on it in the loop before the index
  // is used.
  QList<int> indices;
  for (const QString& k : claves) indices << consulta->IndiceCampo(k);
  for (const TFieldDef& d : copia.Tabla->FieldDefs()) {
    // Names are compared without regard to case, so a key column spelled differently in the copy
    // is not added a second time. Columns that exist just in the copy are passed over, and an
    // update leaves them as they were.
    if (columnas.contains(d.Name, Qt::CaseInsensitive)) continue;
    const int i = consulta->IndiceCampo(d.Name);
    if (i < 0) continue;
    columnas << d.Name;
    indices << i;
  }
  TEscrituraCopia escritura(conexion, copia.Tabla->TableName(), claves, columnas);

  TransaccionAsiento transaccion(TFicheroTransaccion{numeroCopia});
  for (consulta->First(); !consulta->Eof(); consulta->Next()) {
    const TClaveSubida clave = ClaveSubida(consulta.get(), claves);
    // Cancel ends this file's copy; what was copied stays.
    if (ActualizarMensajeProceso(clave.Visible)) break;
    QVariantList valores;
    for (int i : indices) valores << consulta->ValorCampo(i);
    try {
      escritura.Escribir(valores, clave.Valores);
    } catch (const EDatabaseError& e) {
      // The error leaves the loop without reaching Confirmar, so the records of this file already
      // written are undone. A cancel, by contrast, breaks out and is confirmed.
      throw ErrorBaseDatos(e.Mensaje);
    }
  }
  transaccion.Confirmar();
}

void SubirDatosCopia() {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) throw ErrorPrograma(QStringLiteral("No hay objeto de aplicación"));
  std::unique_ptr<TClientDataSet> catalogo(a->CrearTemporalFicheros(a->Aplicacion, true));
  QList<std::pair<int, QString>> ficheros;
  for (catalogo->First(); !catalogo->Eof(); catalogo->Next()) {
    // Any text other than blanks in TEM keeps the file out of the upload.
    if (!catalogo->FieldByName(QStringLiteral("TEM"))->AsString().trimmed().isEmpty()) continue;
    ficheros.append({static_cast<int>(catalogo->FieldByName(QStringLiteral("COD"))->AsInteger()),
                     catalogo->FieldByName(QStringLiteral("NOM"))->AsString()});
  }
  // The numbers and names are already held in the list, so the catalogue is released before the
  // long copy starts.
  catalogo.reset();
  std::sort(ficheros.begin(), ficheros.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  // An exception from one file ends the upload, and the files with higher numbers are not copied.
  for (const auto& [numero, nombre] : ficheros) SubirFichero(numero, nombre);
}
