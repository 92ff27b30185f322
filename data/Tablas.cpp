/*
 * Builds, indexes, drops and copies whole tables from the rows of the field catalogue, and counts
 * the catalogued files. For a new table, ColumnasCatalogo supplies the rows of one file,
 * SentenciasCrearTablaFichero turns them into statements for the engine, and
 * CrearIndicesSecundarios follows once the table exists. Catalogue reads move the dataset's shared
 * cursor and put it back afterwards; an unfiltered in-memory catalogue is kept per thread until
 * its version changes. Names joined into SQL are checked as identifiers, and engine errors are
 * passed on as ErrorBaseDatos, which the index rebuild relies on to tell a refusal.
 */
#include "data/Tablas.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <limits>

#include "app/Aplicacion.h"
#include "app/CodigoEmpresa.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "data/AccesoRegistros.h"
#include "data/Configuracion.h"
#include "data/Consultas.h"
#include "data/CopiarRegistros.h"
#include "data/LeerCampos.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConjuntoDatos.h"
#include "platform/db/DialectoBD.h"
#include "platform/db/TablaSQL.h"
#include "platform/db/TransaccionBD.h"
#include "platform/win/Rutas.h"

namespace {

const QChar kSep(0x00FF);

// A catalogue without the column reads as empty text, and in Entero as 0, instead of raising;
// optional marks such as QUI then simply count as not set.
QString Texto(TDataSet* d, const char* campo) {
  TField* f = d->FindField(QLatin1String(campo));
  return f ? f->AsString() : QString();
}
qlonglong Entero(TDataSet* d, const char* campo) {
  TField* f = d->FindField(QLatin1String(campo));
  return f ? f->AsInteger() : 0;
}

// Table, column and index names cannot be bound as parameters, so they are joined into the
// statement text. This test has to come before each such use.
void Comprobar(const QString& nombre) {
  if (!EsIdentificadorSQL(nombre)) throw ErrorBaseDatos(QStringLiteral("Nombre no válido: ") + nombre);
}

TResultadoSQL Ejecutar(TConexionBD* c, const QString& sql, const QVariantList& valores = {}) {
  // A null connection is reported as an ordinary database error, so callers that choose a
  // connection by engine need no test of their own.
  if (!c) throw ErrorBaseDatos(QStringLiteral("La base de datos no está conectada"));
  try {
    return c->Ejecutar(sql, valores);
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
}

TFieldType DefinicionDeTipo(TDataSet* d, const QString& campo) {
  for (const TFieldDef& f : d->FieldDefs())
    if (f.Name.compare(campo, Qt::CaseInsensitive) == 0) return f.DataType;
  return ftUnknown;
}

TAplicacion& Aplicacion() {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) throw ErrorPrograma(QStringLiteral("No hay objeto de aplicación"));
  return *a;
}

}  // namespace

namespace {

// One catalogue row read.
TColumnaCatalogo ColumnaLeida(TDataSet* Campos) {
  TColumnaCatalogo c;
  c.Campo = Texto(Campos, "CAM").trimmed();
  c.Tipo = static_cast<int>(Entero(Campos, "TIP"));
  c.Longitud = static_cast<int>(Entero(Campos, "LON"));
  c.Clave = Texto(Campos, "CLA").trimmed() == QLatin1String("*");
  return c;
}

// The columns of every file of one catalogue, read in one pass: a file's
// rows are those before the first row of a higher file, as the walk of one
// file reads them; the first column name that is no identifier, kept to
// be raised when that file is asked for.
struct TCatalogoLeido {
  // Campos and Version together identify what the slot holds. The pointer is only compared, never
  // followed, and the slot does not own the dataset.
  const TClientDataSet* Campos = nullptr;
  quint64 Version = 0;
  QHash<int, QList<TColumnaCatalogo>> Columnas;
  QHash<int, QString> NombreNoValido;
};

void LeerCatalogo(TClientDataSet* Campos, TCatalogoLeido& Leido) {
  Leido = TCatalogoLeido();
  const TPosicion posicion = GuardarPosicion(Campos);
  try {
    // Holds the highest file number met so far; starting at the lowest possible value lets the
    // first row in.
    qlonglong mayor = std::numeric_limits<qlonglong>::min();
    for (Campos->First(); !Campos->Eof(); Campos->Next()) {
      const qlonglong fic = Entero(Campos, "FIC");
      // A row counts only if no higher file came before it. With FIC values 1, 3, 2, 3 the row of
      // file 2 is left out, just as the walk for file 2 would stop at the first 3. Numbers outside
      // the int range are not stored, since no caller can ask for them, but they still raise mayor
      // below.
      if (fic >= mayor && fic >= std::numeric_limits<int>::min() && fic <= std::numeric_limits<int>::max()) {
        const TColumnaCatalogo c = ColumnaLeida(Campos);
        const int n = static_cast<int>(fic);
        // The bad name is noted rather than raised here, so one faulty row does not block the
        // reading of the other files.
        if (!EsIdentificadorSQL(c.Campo) && !Leido.NombreNoValido.contains(n))
          Leido.NombreNoValido.insert(n, c.Campo);
        Leido.Columnas[n].append(c);
      }
      mayor = std::max(mayor, fic);
    }
  } catch (...) {
    // The caller's cursor goes back even on failure, and the emptied slot has a null Campos, so it
    // cannot match a catalogue later.
    RecuperarPosicion(Campos, posicion);
    Leido = TCatalogoLeido();
    throw;
  }
  RecuperarPosicion(Campos, posicion);
  // The identity is written last, once all rows are in and the cursor is back, so the version
  // stored is the one the next lookup will see if nothing changes meanwhile.
  Leido.Campos = Campos;
  Leido.Version = Campos->Version();
}

}  // namespace

QList<TColumnaCatalogo> ColumnasCatalogo(TDataSet* Campos, int NumeroFichero) {
  QList<TColumnaCatalogo> columnas;
  // A missing or closed catalogue gives an empty list, the same answer as a file without rows.
  if (!Campos || !Campos->Active()) return columnas;
  // An unfiltered in-memory catalogue is read once while its rows stay
  // as they are: a posting asks for the same files again and again.
  TClientDataSet* memoria = qobject_cast<TClientDataSet*>(Campos);
  // qobject_cast also accepts derived classes, so the metaObject comparison limits the kept copy
  // to the exact class. A filtered dataset shows only part of its rows and takes the plain walk
  // further down.
  if (memoria && memoria->metaObject() == &TClientDataSet::staticMetaObject && !memoria->Filtered()) {
    // Each thread has its own two slots, so using them needs no lock; the price is one reading per
    // thread.
    thread_local TCatalogoLeido leidos[2];
    TCatalogoLeido* leido = nullptr;
    for (TCatalogoLeido& l : leidos)
      if (l.Campos == memoria && l.Version == memoria->Version()) leido = &l;
    // An outdated slot of this same catalogue is refilled first, which leaves the other
    // catalogue's slot intact. Otherwise the lower version gives way: with versions 7 and 12 the
    // first slot is replaced, and on a tie the second.
    if (!leido) {
      // This catalogue's slot, else the older one: the program holds two.
      leido = leidos[1].Campos == memoria ? &leidos[1]
              : leidos[0].Campos == memoria || leidos[0].Version < leidos[1].Version ? &leidos[0]
                                                                                     : &leidos[1];
      LeerCatalogo(memoria, *leido);
    }
    const auto malo = leido->NombreNoValido.constFind(NumeroFichero);
    // The stored name has already failed the same identifier test, so this call raises, and does
    // so on each request for that file.
    if (malo != leido->NombreNoValido.constEnd()) Comprobar(*malo);
    // The list is returned by value, so a caller may change it without altering the kept copy.
    return leido->Columnas.value(NumeroFichero);
  }
  // Gives the same answer as the kept copy, but reads the dataset on each call and raises at the
  // first bad name of the requested file.
  const TPosicion posicion = GuardarPosicion(Campos);
  try {
    for (Campos->First(); !Campos->Eof(); Campos->Next()) {
      const qlonglong fic = Entero(Campos, "FIC");
      if (fic > NumeroFichero) break;  // the catalogue is in file order
      if (fic != NumeroFichero) continue;
      TColumnaCatalogo c = ColumnaLeida(Campos);
      Comprobar(c.Campo);
      columnas.append(c);
    }
  } catch (...) {
    RecuperarPosicion(Campos, posicion);
    throw;
  }
  RecuperarPosicion(Campos, posicion);
  return columnas;
}

// Clase may be used only when the result is true: an unknown code leaves it as it was, and code 17
// writes ftFloat even when ConReal17 is false and the column is refused.
bool ColumnaDeTipo(int Tipo, int Longitud, bool ConReal17, TFieldType& Clase, int& Tamano) {
  Tamano = 0;
  switch (Tipo) {
    case 1: Clase = ftString; Tamano = Longitud; return true;
    case 5: Clase = ftString; Tamano = 1; return true;
    case 7: Clase = ftString; Tamano = 6; return true;
    case 2: case 4: case 6: case 8: case 9: case 10: Clase = ftInteger; return true;
    case 3: case 13: case 14: case 15: Clase = ftFloat; return true;
    case 17: Clase = ftFloat; return ConReal17;
    case 11: Clase = ftMemo; return true;
    case 12: Clase = ftBlob; return true;
    default: return false;
  }
}

// Code 17 is always a real here, whether or not a table is given a column for it. Memo and binary
// codes fall into class 0.
int ClaseDeTipo(int Tipo) {
  switch (Tipo) {
    case 1: case 5: case 7: return 1;
    case 2: case 4: case 6: case 8: case 9: case 10: return 2;
    case 3: case 13: case 14: case 15: case 17: return 3;
    default: return 0;
  }
}

QStringList ClavesCatalogo(const QList<TColumnaCatalogo>& Columnas) {
  QStringList claves;
  for (const TColumnaCatalogo& c : Columnas)
    if (c.Clave) claves.append(c.Campo);
  return claves;
}

QStringList SentenciasCrearTablaFichero(TMotorBD Motor, const QString& Tabla,
                                        const QList<TColumnaCatalogo>& Columnas, bool ConReal17) {
  Comprobar(Tabla);
  QList<TFieldDef> defs;
  for (const TColumnaCatalogo& c : Columnas) {
    TFieldDef d;
    // A code that makes no column is left out of the table without an error.
    if (!ColumnaDeTipo(c.Tipo, c.Longitud, ConReal17, d.DataType, d.Size)) continue;
    d.Name = c.Campo;
    const int k = ClaseDeTipo(c.Tipo);
    // Key columns of codes 5 and 7 are text but not code 1, so they are not marked as required
    // here, while a key of code 1 or of any integer or real code is.
    d.Required = c.Clave && (c.Tipo == 1 || k == 2 || k == 3);
    defs.append(d);
  }
  try {
    return TDialectoBD::De(Motor).SentenciasCrearTablaCatalogo(Tabla, defs, ClavesCatalogo(Columnas));
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
}

QString FicheroIndices(const QString& DiscoPrograma, const QString& RutaRaiz, const QString& Programa) {
  // For a program P the path ends in \P\CONFIG\P_I.VZK; it is put together with backslashes and
  // handed to RutaPlataforma as a whole.
  return RutaPlataforma(DiscoPrograma + RutaRaiz + QStringLiteral("\\") + Programa + QStringLiteral("\\CONFIG\\") +
                        Programa + QStringLiteral("_I.VZK"));
}

QList<TIndiceSecundario> LeerIndicesSecundarios(const QString& FicheroCatalogo, int NumeroFichero) {
  QList<TIndiceSecundario> indices;
  for (const QString& linea : LeerLineasFichero(FicheroCatalogo)) {
    if (linea.trimmed().isEmpty() || linea.startsWith(QLatin1Char('#'))) continue;
    // Lines of other files are skipped before anything else in them is looked at, so a faulty
    // entry raises only when its own file is asked for.
    if (TextoAEntero(Elemento(linea, kSep, 0).trimmed()) != NumeroFichero) continue;
    // A line "12ÿNUMÿC1,C2ÿDESC" gives file 12 the index NUM on C1 and C2, descending. Without the
    // fourth element the index is ascending.
    TIndiceSecundario i;
    i.Fichero = NumeroFichero;
    i.Nombre = Elemento(linea, kSep, 1).trimmed();
    for (const QString& c : Elemento(linea, kSep, 2).split(QLatin1Char(','), Qt::SkipEmptyParts))
      i.Columnas.append(c.trimmed());
    const QString direccion = Elemento(linea, kSep, 3).trimmed().toUpper();
    if (direccion != QLatin1String("DESC") && direccion != QLatin1String("ASC") && !direccion.isEmpty())
      throw ErrorBaseDatos(QStringLiteral("Orden de índice no válido: ") + direccion);
    i.Descendente = direccion == QLatin1String("DESC");
    Comprobar(i.Nombre);
    for (const QString& c : i.Columnas) Comprobar(c);
    // An entry with a valid name but no columns is passed over, because no index could be made
    // from it.
    if (!i.Columnas.isEmpty()) indices.append(i);
  }
  return indices;
}

QString NombreIndiceTabla(const QString& Tabla, const QString& Indice) {
  // Firebird and SQLite keep index names per database, not per table, so the table name in front
  // lets two tables use the same catalogue name.
  return Tabla + QLatin1Char('_') + Indice;
}

namespace {

// Whether the engine's index has the catalogue's columns in its order and
// direction (names compared without case: Firebird keeps them upper case).
bool MismoIndice(const TResultadoSQL& Columnas, const TIndiceSecundario& Indice) {
  // A missing index gives no rows and so never matches an entry that has columns. Rows are
  // compared by position: an index on C2,C1 differs from one on C1,C2.
  if (Columnas.Filas.size() != Indice.Columnas.size()) return false;
  for (qsizetype k = 0; k < Columnas.Filas.size(); ++k) {
    const QVariantList& fila = Columnas.Filas.at(k);
    if (fila.value(0).toString().trimmed().compare(Indice.Columnas.at(k), Qt::CaseInsensitive) != 0) return false;
    // The second value of a row is nonzero for a descending column. Each column must agree with
    // the entry's single direction, so an index of mixed directions is always rebuilt.
    if ((fila.value(1).toInt() != 0) != Indice.Descendente) return false;
  }
  return true;
}

// Drops the index and makes it as the catalogue gives it, in a transaction
// of its own (inside the caller's: from a savepoint), so that a refusal
// leaves the old index. The index made is read back: the local engine
// takes a quoted name that is no column for a text, and would make an
// index of it. The reason of a refusal, else empty.
QString RehacerIndice(TConexionBD* Conexion, const TDialectoBD& Dialecto, const QString& Tabla, const QString& Nombre,
                      const TIndiceSecundario& Indice, bool EnTransaccion) {
  // Only does the work and reports it: an empty text means success. It undoes nothing, so both
  // branches below must take back the drop when a reason comes out, or the table would be left
  // without the index.
  auto rehacer = [&]() -> QString {
    try {
      Ejecutar(Conexion, Dialecto.SentenciaBorrarIndice(Nombre, Tabla));
      Ejecutar(Conexion, Dialecto.SentenciaCrearIndice(Nombre, Tabla, Indice.Columnas, Indice.Descendente));
      if (!MismoIndice(Ejecutar(Conexion, Dialecto.ConsultaColumnasIndice(), {Dialecto.IndiceBuscado(Nombre)}), Indice))
        return QStringLiteral("la tabla no tiene las columnas ") + Indice.Columnas.join(QLatin1Char(','));
    } catch (const ErrorBaseDatos& e) {
      return e.Mensaje();
    }
    return QString();
  };
  if (EnTransaccion) {
    const QString punto = QStringLiteral("DUVURO_INDICE");
    const QString liberar = Dialecto.SentenciaLiberarPunto(punto);
    Ejecutar(Conexion, Dialecto.SentenciaPuntoRetorno(punto));
    const QString error = rehacer();
    // Going back to the savepoint cancels the drop and the creation but leaves the caller's
    // earlier work in place, and the caller's transaction stays open.
    if (!error.isEmpty()) Ejecutar(Conexion, Dialecto.SentenciaVolverAlPunto(punto));
    // A savepoint still exists after a return to it, so it is released after success and failure
    // alike. An engine without a release statement gives an empty text, which is not run.
    if (!liberar.isEmpty()) Ejecutar(Conexion, liberar);
    return error;
  }
  TTransaccionBD transaccion(Conexion);
  if (!transaccion.Activa()) return transaccion.Error();
  const QString error = rehacer();
  if (!error.isEmpty()) return error;  // the transaction is rolled back on leaving
  // A refused commit counts as a failure too, and its reason goes back to the caller like that of
  // a refused statement.
  return transaccion.Confirmar() ? QString() : transaccion.Error();
}

}  // namespace

void CrearIndicesSecundarios(TConexionBD* Conexion, const QString& Tabla, const QList<TIndiceSecundario>& Indices,
                             bool EnTransaccion) {
  if (!Conexion || Indices.isEmpty()) return;
  Comprobar(Tabla);
  const TDialectoBD& dialecto = TDialectoBD::De(Conexion->Motor());
  for (const TIndiceSecundario& i : Indices) {
    // Checked before any lookup, so on the other engines a descending entry neither creates nor
    // touches an index.
    if (i.Descendente && Conexion->Motor() != mbFirebird) continue;
    const QString nombre = NombreIndiceTabla(Tabla, i.Nombre);
    Comprobar(nombre);
    // The index's columns (none when it is missing) in one look-up.
    const TResultadoSQL columnas = Ejecutar(Conexion, dialecto.ConsultaColumnasIndice(), {dialecto.IndiceBuscado(nombre)});
    // Rows here mean that an index of this name exists. A matching one costs just the lookup, so
    // running the routine again changes nothing. A failed rebuild gives a warning and the loop
    // goes on with the next entry, since the table still has its former index.
    if (!columnas.Filas.isEmpty()) {
      if (MismoIndice(columnas, i)) continue;
      const QString error = RehacerIndice(Conexion, dialecto, Tabla, nombre, i, EnTransaccion);
      if (!error.isEmpty())
        MensajeAviso(QStringLiteral("No se ha podido cambiar el índice ") + nombre + QStringLiteral(" del fichero ") +
                         Tabla,
                     QStringLiteral("Se conserva el índice anterior: ") + error);
      continue;
    }
    // Here there is no former index to fall back on, so a refusal raises and the remaining entries
    // are not reached.
    try {
      Ejecutar(Conexion, dialecto.SentenciaCrearIndice(nombre, Tabla, i.Columnas, i.Descendente));
    } catch (const EDatabaseError& e) {
      throw ErrorBaseDatos(e.Mensaje);
    }
  }
}

bool CrearTablaFichero(const QString& NombreTabla, int NumeroFichero) {
  TAplicacion& a = Aplicacion();
  TMotorBD motor;
  // An unknown database type and the local engine both return true without creating anything.
  if (!MotorDeTipoBD(a.TipoBD, motor) || motor == mbLocal) return true;
  TConexionBD* conexion = motor == mbFirebird ? static_cast<TConexionBD*>(a.BasedeDatosIB) : a.ConexionSQL;
  const QList<TColumnaCatalogo> columnas = ColumnasCatalogo(a.CDSCampos, NumeroFichero);
  // The statements depend on their order, as a key may be added to a table made just before. The
  // first refusal raises, so the indexes are tried only on a complete table. The false argument
  // means that code 17 makes no column.
  for (const QString& s : SentenciasCrearTablaFichero(motor, NombreTabla, columnas, false)) Ejecutar(conexion, s);
  CrearIndicesSecundarios(conexion, NombreTabla,
                          LeerIndicesSecundarios(FicheroIndices(a.DiscoPrograma, a.RutaRaiz, a.Aplicacion), NumeroFichero));
  return true;
}

void BorrarTabla(const QString& NombreTabla) {
  TAplicacion& a = Aplicacion();
  Comprobar(NombreTabla);
  TMotorBD motor;
  if (!MotorDeTipoBD(a.TipoBD, motor)) return;
  if (motor != mbLocal) {
    TConexionBD* c = motor == mbFirebird ? static_cast<TConexionBD*>(a.BasedeDatosIB) : a.ConexionSQL;
    try {
      Ejecutar(c, QStringLiteral("DROP TABLE ") + NombreTabla);
    } catch (const ErrorBaseDatos&) {
      // A table that is not there is not an error.
    }
    return;
  }
  // The company code and the program name become parts of a folder path, so both are tested before
  // the path is built; if either fails, nothing is dropped.
  if (!CodigoEmpresaValido(a.BDatos) || !EsIdentificadorSQL(a.Aplicacion)) return;
  const QString carpeta = RutaPlataforma(a.DiscoDatos + a.RutaRaiz + QStringLiteral("\\") + a.Aplicacion +
                                         QStringLiteral("\\DATOS\\") + a.BDatos);
  // Without the database file there is no table to drop, and no local connection is requested.
  if (!QFileInfo::exists(FicheroLocalDeCarpeta(carpeta))) return;
  try {
    Ejecutar(ConexionLocal(carpeta),
             QStringLiteral("DROP TABLE IF EXISTS ") + TDialectoBD::De(mbLocal).Citado(NombreTabla));
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
}

bool CopiarTabla(int NumeroFichero, const QString& TablaOrigen, const QString& TablaDestino) {
  TAplicacion& a = Aplicacion();
  try {
    Comprobar(TablaOrigen);
    Comprobar(TablaDestino);
    if (!a.BasedeDatosIB) throw ErrorBaseDatos(QStringLiteral("La base de datos no está conectada"));
    // Each value goes to the column of its own name: the two tables may
    // hold their columns in different orders. Every column of the origin
    // must have its place in the destination.
    QStringList destino;
    // Names are compared in upper case, so a difference of case alone is no missing column.
    // Columns that only the destination has are allowed: they stay out of the insert list.
    for (const TFieldDef& d : a.BasedeDatosIB->Definiciones(TablaDestino)) destino.append(d.Name.toUpper());
    QStringList columnas;
    for (const TFieldDef& d : a.BasedeDatosIB->Definiciones(TablaOrigen)) {
      if (!destino.contains(d.Name.toUpper())) throw ErrorBaseDatos(QStringLiteral("Columna que falta: ") + d.Name);
      Comprobar(d.Name);
      columnas.append(d.Name);
    }
    if (columnas.isEmpty()) throw ErrorBaseDatos(QStringLiteral("Tabla sin columnas: ") + TablaOrigen);
    const QString lista = columnas.join(QStringLiteral(", "));
    // The same list names the columns on both sides. With an origin of A, B and a destination of
    // B, A it reads INSERT INTO D (A, B) SELECT A, B FROM O, so A still lands in A.
    Ejecutar(a.BasedeDatosIB, QStringLiteral("INSERT INTO ") + TablaDestino + QStringLiteral(" (") + lista +
                                  QStringLiteral(") SELECT ") + lista + QStringLiteral(" FROM ") + TablaOrigen);
    return false;
  } catch (const std::exception&) {
    // Record by record from the same file of the program's family database.
  }
  const int n = NumeroFichero;
  try {
    int posicion = 0;
    for (int p = 1; p <= a.NumeroAplicaciones && p <= 100 && posicion == 0; ++p)
      if (a.Aplicaciones[p] == a.Aplicacion) posicion = p;
    // The family file number is the file's own plus a thousand for each place of the program in
    // the list, counted from 1: file 25 of the third program is read from 3025. From here on the
    // copy goes by file numbers and not by the two table names.
    const int origen = n + posicion * 1000;
    int slot = 0;
    a.AbrirFicheroAplicacion(n, slot);
    a.AbrirFicheroAplicacion(origen);
    const QString claves = ReemplazarTexto(slot > 0 ? a.Claves[slot] : QString(), QStringLiteral(";"),
                                           QStringLiteral(","));
    const QStringList nombres = claves.split(QLatin1Char(','), Qt::SkipEmptyParts);
    TDataSet* tabla = TAccesoFichero::EnVia(a, n, slot, TMotorFichero::Firebird).Tabla;
    const TConsultaAbierta consulta(AbrirConsulta(origen, claves, QStringLiteral("*"), 0));
    if (!consulta) throw ErrorBaseDatos(QStringLiteral("No se puede leer el fichero ") + QString::number(origen));
    for (consulta->First(); !consulta->Eof(); consulta->Next()) {
      // Builds the record's key as text, in key order, joined with the separator: "A" and 41
      // become "Aÿ41". The same text serves as origin and destination key, so each record keeps
      // its code.
      QStringList clave;
      for (const QString& k : nombres) {
        const TFieldType tipo = tabla ? DefinicionDeTipo(tabla, k) : ftUnknown;
        const QVariant v = consulta->FieldByName(k)->Value();
        if (tipo == ftInteger)
          clave << QString::number(v.toLongLong());
        else if (tipo == ftString || tipo == ftMemo)
          clave << v.toString();
        else if (tipo == ftFloat)
          clave << TextoGeneral(v.toDouble(), 15);
      }
      const QString texto = clave.join(kSep);
      CopiarRegistro(origen, n, texto, texto);
    }
  } catch (const std::exception&) {
    // True reports failure. The loop stops at the record that raised, and nothing here takes back
    // the records already copied.
    return true;
  }
  return false;
}

int ContarFicheros(const QString& Programa, int Tipo) {
  Q_UNUSED(Programa);
  TAplicacion& a = Aplicacion();
  int total = 0;
  auto contar = [&](TDataSet* d, bool comun) {
    // A catalogue that is absent or closed adds nothing to the total.
    if (!d || !d->Active()) return;
    const TPosicion posicion = GuardarPosicion(d);
    for (d->First(); !d->Eof(); d->Next()) {
      const bool tem = Texto(d, "TEM").trimmed() == QLatin1String("*");
      const bool qui = Texto(d, "QUI").trimmed() == QLatin1String("*");
      bool cuenta = false;
      // A row marked in both TEM and QUI counts for kinds 0 and 1 everywhere, but for kinds 2 and
      // 3 only in the common catalogue, where QUI is disregarded. Any other kind counts no rows
      // and gives 0.
      switch (Tipo) {
        case 0: cuenta = true; break;
        case 1: cuenta = tem; break;
        case 2: cuenta = comun || !qui; break;
        case 3: cuenta = tem && (comun || !qui); break;
        default: break;
      }
      if (cuenta) ++total;
    }
    RecuperarPosicion(d, posicion);
  };
  contar(a.CDSFicheros, false);
  // The common catalogue is added only when the program has one, and a file listed in both
  // catalogues counts twice.
  if (a.HayVZKComun) contar(a.CDSFicherosVZK, true);
  return total;
}
