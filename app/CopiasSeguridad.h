#pragma once
// Backup copies of the open company and their restore.
//
// The file engines (local engine, Firebird, kind 4) copy the company's
// files of its data folder into the zip P + BD + ".zip", the database taken
// as a consistent snapshot through the engine, with the registry entry in
// BD + "DAT.TXT". SQL Server exports every data file into an SQLite file,
// which is zipped. A restore puts a zip of the first kind back: the current
// files are set aside in a dated safety folder first and come back when
// anything fails. Both take the same list of the company's files.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TAplicacion;
class TConexionBD;

// P + BD + ".zip", P the short program name.
QString NombreFicheroCopia(const QString& Programa, const QString& BD);
// P + "_" + BD + "_" + ddmmyyyy, the SQL Server copy without extension.
QString NombreCopiaSQL(const QString& Programa, const QString& BD, int Fecha);

// The company's files in Carpeta: BD + "." + an extension and BD +
// "DAT.TXT", compared without regard to case (bare names, sorted). Files
// of another company whose code begins with BD are not taken.
QStringList FicherosCopiaEmpresa(const QString& Carpeta, const QString& BD);
// Whether a name is one of the company's files as above, with no folder
// part, drive or "..": the only archive entries a restore writes.
bool EsFicheroCopiaEmpresa(const QString& Nombre, const QString& BD);

// The eight lines of BD + "DAT.TXT" from a registry entry's value.
QStringList LineasDatosEmpresa(const QString& Entrada);
// The registry entry's value rebuilt from those lines, with currency "0"
// and state "*".
QString EntradaDeDatosEmpresa(const QStringList& Lineas);

// The first free safety folder of a restore on Fecha: Carpeta + BD + ddmm,
// then with 2, 3 ... after it.
QString CarpetaSeguridadLibre(const QString& Carpeta, const QString& BD, int Fecha);

// The column type of the SQL Server copy's tables for a field kind and
// length; empty for the kinds with no column (0 and 16).
QString TipoColumnaCopiaSQL(int Tipo, int Longitud);

// A field of a data file in the SQL Server copy.
struct TCampoCopiaSQL {
  QString Nombre;
  int Tipo = 0;
  int Longitud = 0;
  bool Clave = false;
};
// The CREATE TABLE of a data file's table in the copy.
QString SentenciaTablaCopiaSQL(const QString& Tabla, const QList<TCampoCopiaSQL>& Campos);
// Its insert, one named parameter per column, blobs left out.
QString SentenciaInsertarCopiaSQL(const QString& Tabla, const QList<TCampoCopiaSQL>& Campos);

class TCopiaSeguridad {
 public:
  explicit TCopiaSeguridad(TAplicacion& Aplicacion);

  // Closes the company's database and every data file the application
  // object holds open; ReabrirConexiones opens the database again.
  void CerrarConexiones();
  void ReabrirConexiones();

  // The copy into folder RutaCopias by the installation's engine, with its
  // messages; true when the zip was written.
  bool Realizar(const QString& RutaCopias);
  // The file engines' copy and the SQL Server one.
  bool RealizarCopia(const QString& RutaCopias);
  bool RealizarCopiaSQL(const QString& RutaCopias);
  // The export into Fichero; 0 when it ended well, otherwise the number of
  // the data file being exported.
  int ExportarCopiaSQLite(const QString& Fichero);

  // The connection the SQL Server copy reads (the company's by default;
  // tests give another engine's).
  TConexionBD* Origen = nullptr;
  // The zip written by the last copy.
  QString FicheroCopia;

 private:
  TAplicacion& a;
};

class TRestauracionCopia {
 public:
  explicit TRestauracionCopia(TAplicacion& Aplicacion);

  // The name check of a typed or chosen path: the message shown, or empty
  // when the file may be restored.
  QString ComprobarFichero(const QString& Fichero) const;
  // The restore of Fichero into the open company, with its messages (the
  // confirmation first); true when the company's files were replaced.
  bool Restaurar(const QString& Fichero);

  // The password prompt: asked once for an encrypted archive; false when
  // the user gave none.
  std::function<bool(QString& Clave)> PedirClave;

  // The folder the current files were set aside in (empty: none).
  QString DirectorioNuevo;

 private:
  TAplicacion& a;
};

// A consistent copy of the local engine's database file Origen into the
// new file Destino, taken through the engine (VACUUM INTO): the committed
// state, whatever other connections are writing. False when it failed.
bool InstantaneaLocal(const QString& Origen, const QString& Destino);
