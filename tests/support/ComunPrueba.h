#pragma once
// The common database of a test (program 45, company "VZK") below a
// disk: the local engine's folder VZK/VZKVZK/DATOS/VZK or the Firebird file
// VZK/VZKVZK/DATOS/VZK.GDB, with the access log (VZK006) and the web
// outbox (VZK034), located for the application object so that files 45006
// and 45034 open by number.

#include <QDir>
#include <QString>
#include <QStringList>
#include <memory>

#include "app/Aplicacion.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/Firebird.h"
#include "support/BaseDatosPrueba.h"

inline const QList<TFieldDef>& CamposHistoricoAccesos() {
  static const QList<TFieldDef> c = {Definicion("COD", ftInteger), Definicion("FEC", ftInteger),
                                     Definicion("HOR", ftInteger), Definicion("USU", ftInteger),
                                     Definicion("BDAT", ftString, 6), Definicion("TIP", ftInteger),
                                     Definicion("APL", ftString, 6)};
  return c;
}

inline const QList<TFieldDef>& CamposColaSubidaWeb() {
  static const QList<TFieldDef> c = {
      Definicion("COD", ftInteger),      Definicion("APL", ftString, 6),   Definicion("BDATOS", ftString, 6),
      Definicion("FIC", ftInteger),      Definicion("CLA1", ftString, 40), Definicion("CLA2", ftString, 40),
      Definicion("CLA3", ftString, 40),  Definicion("CLA4", ftString, 40), Definicion("CLA5", ftString, 40),
      Definicion("CLA6", ftString, 40),  Definicion("OPE", ftString, 1)};
  return c;
}

// Creates the common database under Disco + "/VZK" and locates it on the
// application's engine (TipoBD 11 or 12; RutaRaiz must be "/VZK").
class TComunPrueba {
 public:
  TComunPrueba(TAplicacion& a, const QString& disco) {
    const QString carpeta = disco + QStringLiteral("/VZK/VZKVZK/DATOS");
    if (a.TipoBD == 11) {
      QDir().mkpath(carpeta + QStringLiteral("/VZK"));
      conexion = ConexionLocal(carpeta + QStringLiteral("/VZK"), true);
      Crear(mbLocal);
    } else {
      PrepararFirebirdPruebas();
      QDir().mkpath(carpeta);
      const QString fichero = carpeta + QStringLiteral("/VZK.GDB");
      CrearBaseFirebirdPrueba(fichero);
      propia = std::make_unique<TIBDatabase>();
      propia->setDatabaseName(fichero);
      propia->Open();
      conexion = propia.get();
      Crear(mbFirebird);
    }
    a.HayVZKComun = true;
    a.BuscarAplicacion(QStringLiteral("VZKVZK"), disco, QStringLiteral("VZK"));
  }
  // Another workstation's connection to the common database.
  TConexionBD* Conexion() const { return conexion; }
  QList<QVariantList> Filas(const QString& tabla) const {
    return conexion->Ejecutar(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" ORDER BY COD")).Filas;
  }
  // The web outbox as "FIC:CLA1,CLA2,...,CLA6:OPE", in order of COD.
  QStringList Cola() const {
    QStringList r;
    for (const QVariantList& f : Filas(QStringLiteral("VZK034"))) {
      QStringList claves;
      for (int i = 4; i <= 9; ++i) claves << f.at(i).toString();
      r << f.at(3).toString() + ':' + claves.join(',') + ':' + f.at(10).toString();
    }
    return r;
  }

 private:
  void Crear(TMotorBD motor) {
    conexion->Ejecutar(SentenciaCrearTabla(motor, QStringLiteral("VZK006"), CamposHistoricoAccesos(), {"COD"}));
    conexion->Ejecutar(SentenciaCrearTabla(motor, QStringLiteral("VZK034"), CamposColaSubidaWeb(), {"COD"}));
  }
  TConexionBD* conexion = nullptr;
  std::unique_ptr<TIBDatabase> propia;
};

// A company EMP1 on one engine with its application object: the local
// engine's folder or a Firebird file, the object's TipoBD and connection
// set as the opening leaves them.
class TEmpresaPrueba {
 public:
  explicit TEmpresaPrueba(TMotorBD motor) : bd(std::make_unique<TBaseDatosPrueba>(motor, QStringLiteral("EMP1"))) {
    a = std::make_unique<TAplicacion>();
    a->BDatos = QStringLiteral("EMP1");
    a->Aplicacion = QStringLiteral("DUVURO");
    a->RutaRaiz = QStringLiteral("/VZK");
    a->NumeroUsuario = 1;
    bd->AbrirEn(*a);
    if (motor == mbLocal) a->SepFicheros = QStringLiteral("\"");
  }
  ~TEmpresaPrueba() {
    comun.reset();
    a.reset();
    bd.reset();
  }
  void CrearTabla(const QString& tabla, const QList<TFieldDef>& campos, const QStringList& claves) {
    bd->CrearTabla(tabla, campos, claves);
  }
  void Insertar(const QString& tabla, const QList<QVariantList>& filas) {
    for (const QVariantList& f : filas) {
      QStringList marcas;
      for (int i = 0; i < f.size(); ++i) marcas << QStringLiteral("?");
      bd->Conexion()->Ejecutar(
          QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" VALUES (") + marcas.join(',') + ')', f);
    }
  }
  QList<QVariantList> Filas(const QString& tabla, const QString& orden) {
    return bd->Conexion()
        ->Ejecutar(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" ORDER BY ") + orden)
        .Filas;
  }
  // The common database with the outbox switched on.
  TComunPrueba& Comun() {
    if (!comun) comun = std::make_unique<TComunPrueba>(*a, bd->Raiz());
    return *comun;
  }

  std::unique_ptr<TBaseDatosPrueba> bd;
  std::unique_ptr<TAplicacion> a;
  std::unique_ptr<TComunPrueba> comun;
};

inline const char* NombreMotor(TMotorBD m) { return m == mbLocal ? "Local" : "Firebird"; }
