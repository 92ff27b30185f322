#pragma once
// A company for the screen tests: company EMP1 on the local engine or on
// embedded Firebird, its application object registered (so the screens
// find it), and its tables written and read by file number through the
// test's own statements.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "platform/db/ConexionBD.h"
#include "support/BaseDatosPrueba.h"

class TAplicacion;

class TEmpresaPantalla {
 public:
  explicit TEmpresaPantalla(TMotorBD Motor);
  // The company with the files Preparar creates; on Firebird a copy of a
  // template made once per test executable and name (see TBaseDatosPrueba).
  TEmpresaPantalla(TMotorBD Motor, const QString& Plantilla,
                   const std::function<void(TBaseDatosPrueba&)>& Preparar);
  ~TEmpresaPantalla();

  TAplicacion& App() const { return *aplicacion; }
  TMotorBD Motor() const { return bd->Motor(); }
  // The company's connection, whose statement counter tests read.
  TConexionBD* Conexion() const { return bd->Conexion(); }
  // The temporary folder the company lives under.
  QString Raiz() const { return bd->Raiz(); }
  // The company's table of a file ("EMP1401").
  static QString Tabla(int Fichero);
  void CrearFichero(int Fichero, const QList<TFieldDef>& Campos, const QStringList& Claves);
  // One row by column name; the other columns stay null.
  void Insertar(int Fichero, const QVariantMap& Fila);
  // The rows of a file in key order, by column name.
  QList<QVariantMap> Filas(int Fichero, const QString& Orden);
  // A statement run by another workstation, on a connection of its own;
  // "%1" in it stands for the file's table.
  TResultadoSQL OtroPuesto(int Fichero, const QString& Sql, const QVariantList& Valores = {});
  // The other workstation's connection itself (its lock wait, its own
  // transactions).
  TConexionBD* ConexionOtroPuesto() const;

 private:
  std::unique_ptr<TBaseDatosPrueba> bd;
  std::unique_ptr<TAplicacion> aplicacion;
};

inline const char* NombreMotorPantalla(TMotorBD m) { return m == mbLocal ? "Local" : "Firebird"; }
