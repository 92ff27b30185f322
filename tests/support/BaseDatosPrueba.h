#pragma once
// Temporary databases on the engines that run here: a data folder of the
// local engine, and a Firebird database file on the embedded engine.
// Everything lives in the object's own temporary folder. A Firebird file is
// a copy of a template made once per test executable (creating a database
// and its tables costs far more than copying the file).

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "platform/db/ConexionBD.h"
#include "platform/db/TablaSQL.h"

class TAplicacion;

class TBaseDatosPrueba {
 public:
  // Local engine: the data folder Raiz()/DATOS/<codigo>. Firebird: the file
  // Raiz()/<codigo>.GDB, created through the client library.
  TBaseDatosPrueba(TMotorBD motor, const QString& codigo = QStringLiteral("EMP1"));
  // The same database with what Preparar writes (tables, rows). On the
  // local engine Preparar runs on every database; on Firebird it runs once
  // per test executable and template name, on the template that every
  // database of that name copies.
  TBaseDatosPrueba(TMotorBD motor, const QString& codigo, const QString& plantilla,
                   const std::function<void(TBaseDatosPrueba&)>& Preparar);
  ~TBaseDatosPrueba();

  TMotorBD Motor() const { return motor; }
  QString Raiz() const { return dir.path(); }
  QString Carpeta() const { return carpeta; }  // local engine
  QString FicheroFirebird() const { return ficheroFirebird; }
  TConexionBD* Conexion() const { return conexion; }
  TIBDatabase* BaseFirebird() const { return bdFirebird.get(); }

  void CrearTabla(const QString& tabla, const QList<TFieldDef>& campos, const QStringList& claves);
  // A table object of the engine on the table (owned by the caller).
  TTablaSQL* NuevaTabla(const QString& tabla, QObject* owner = nullptr);
  // The company opened for the application object as the program's opening
  // leaves it: TipoBD 11 with its local database on the folder, or TipoBD
  // 12 with the Firebird database.
  void AbrirEn(TAplicacion& a) const;
  // A connection of another workstation to the same database, opened on
  // first use (the test's own connection is the program's).
  TConexionBD* OtroPuesto();

 private:
  enum TDesdeCero { DesdeCero };
  TBaseDatosPrueba(TDesdeCero, const QString& codigo);
  void AbrirFirebird();
  // The template file of that name, made on first use.
  friend void CrearBaseFirebirdPrueba(const QString& fichero);
  static QString Plantilla(const QString& codigo, const QString& nombre,
                           const std::function<void(TBaseDatosPrueba&)>& Preparar);

  TMotorBD motor;
  QString empresa;
  QTemporaryDir dir;
  QString carpeta;
  QString ficheroFirebird;
  std::unique_ptr<TIBDatabase> bdFirebird;
  TConexionBD* conexion = nullptr;
  std::unique_ptr<TConexionBD> otroPuesto;
};

// An empty Firebird database at that path, copied from the test
// executable's template rather than created.
void CrearBaseFirebirdPrueba(const QString& fichero);

// How many user attachments of its Firebird database the engine lists
// besides the connection's own.
int ConexionesAjenas(TConexionBD& c);

// Every other attachment of the Firebird database at that path ended from
// a connection of its own, as a server that drops them; those connections
// are told nothing. The engine ends an attachment after the delete has
// answered, so it is waited for (10 s at most) until the engine lists it
// no more, and the next statement of the connection surely meets it ended.
void CortarConexionesFirebird(const QString& fichero);

// A field definition in one line.
TFieldDef Definicion(const QString& nombre, TFieldType tipo, int tamano = 0);

// Gives the embedded Firebird engine a lock folder of the test run's own.
void PrepararFirebirdPruebas();
