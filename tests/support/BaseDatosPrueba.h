#pragma once
// Temporary databases on the engines that run here: a data folder of the
// local engine, and a Firebird database file on the embedded engine.
// Everything lives in the object's own temporary folder.

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "platform/db/ConexionBD.h"
#include "platform/db/TablaSQL.h"

class TAplicacion;

class TBaseDatosPrueba {
 public:
  // Local engine: the data folder Raiz()/DATOS/<codigo>. Firebird: the file
  // Raiz()/<codigo>.GDB, created through the client library.
  TBaseDatosPrueba(TMotorBD motor, const QString& codigo = QStringLiteral("EMP1"));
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
  TMotorBD motor;
  QString empresa;
  QTemporaryDir dir;
  QString carpeta;
  QString ficheroFirebird;
  std::unique_ptr<TIBDatabase> bdFirebird;
  TConexionBD* conexion = nullptr;
  std::unique_ptr<TConexionBD> otroPuesto;
};

// A field definition in one line.
TFieldDef Definicion(const QString& nombre, TFieldType tipo, int tamano = 0);

// Gives the embedded Firebird engine a lock folder of the test run's own.
void PrepararFirebirdPruebas();
