#pragma once
// Fixtures of the record routines' tests: an application object with
// company EMP1 open on the local engine or on embedded Firebird, a system
// table, the SQLite working database with working table 200, and a SQL
// Server connection that records what it is sent.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>

#include "app/Aplicacion.h"
#include "app/Fichero.h"
#include "common/Errores.h"
#include "data/LeerCampos.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/TablaSQL.h"
#include "support/BaseDatosPrueba.h"
#include "support/ImprimirQt.h"

// Values in the failure messages.
inline void PrintTo(const QVariant& v, std::ostream* os) {
  *os << v.typeName() << "(" << v.toString().toStdString() << ")";
}

namespace registros_prueba {

// File 6: key EJE, COD, NUM.
inline QList<TFieldDef> CamposDiario() {
  return {Definicion("EJE", ftInteger),   Definicion("COD", ftString, 10), Definicion("NUM", ftInteger),
          Definicion("IMP", ftFloat),     Definicion("CON", ftString, 40), Definicion("OBS", ftMemo)};
}
// File 430: key COD.
inline QList<TFieldDef> CamposCuentas() {
  return {Definicion("COD", ftInteger), Definicion("NOM", ftString, 40), Definicion("TIP", ftInteger),
          Definicion("NIF", ftString, 15), Definicion("OBS", ftMemo)};
}
// File 450: key NOM.
inline QList<TFieldDef> CamposSubcuentas() {
  return {Definicion("NOM", ftString, 10), Definicion("SUB", ftInteger), Definicion("VAL", ftFloat)};
}

inline const char* NombreMotor(TMotorBD m) { return m == mbLocal ? "Local" : "Firebird"; }

// Company EMP1 on the engine of the test, with files 6, 430 and 450 and the
// system table 905 (COD, NOM; key COD) holding "A"/"Uno" and "B"/"Dos".
class TEmpresaPrueba {
 public:
  explicit TEmpresaPrueba(TMotorBD motor)
      : bd(std::make_unique<TBaseDatosPrueba>(motor, "EMP1", QStringLiteral("registros"), [](TBaseDatosPrueba& b) {
          b.CrearTabla("EMP1006", CamposDiario(), {"EJE", "COD", "NUM"});
          b.CrearTabla("EMP1430", CamposCuentas(), {"COD"});
          b.CrearTabla("EMP1450", CamposSubcuentas(), {"NOM"});
        })) {
    a = std::make_unique<TAplicacion>();
    a->BDatos = "EMP1";
    bd->AbrirEn(*a);
    a->CrearFichero900 = [this](int n) {
      if (n != 905) return;
      auto* t = new TClientDataSet;
      t->AddFieldDef("COD", ftString, 5);
      t->AddFieldDef("NOM", ftString, 20);
      t->AddPrimaryIndex("COD");
      t->CreateDataSet();
      for (auto [c, nom] : {std::pair{"A", "Uno"}, std::pair{"B", "Dos"}}) {
        t->Insert();
        t->FieldByName("COD")->setValue(QString(c));
        t->FieldByName("NOM")->setValue(QString(nom));
        t->Post();
      }
      t->Close();
      a->Fichero900[n] = t;
    };
  }
  ~TEmpresaPrueba() {
    a.reset();
    bd.reset();
  }

  void Sql(const QString& sql, const QVariantList& valores = {}) { bd->Conexion()->Ejecutar(sql, valores); }
  QList<QVariantList> Filas(const QString& sql, const QVariantList& valores = {}) {
    return bd->Conexion()->Ejecutar(sql, valores).Filas;
  }
  // The table as written in SQL on the engine.
  QString T(const QString& tabla) const { return bd->Motor() == mbLocal ? "\"" + tabla + "\"" : tabla; }

  QVariant Leer(int fichero, const QString& campo) {
    QVariant v = QStringLiteral("<sin leer>");
    LeerCampo(fichero, campo, v);
    return v;
  }

  std::unique_ptr<TBaseDatosPrueba> bd;
  std::unique_ptr<TAplicacion> a;
};

// The SQLite working database with table EMP1200 (A text 10, B integer,
// C real, D yes/no, E text 3, F memo; key A, B), its definition built from
// the field catalogue given to the application.
class TTemporalesPrueba {
 public:
  explicit TTemporalesPrueba(TAplicacion& app) : a(app) {
    a.ConexionTemporales = QStringLiteral("pruebas_temporales_") + QUuid::createUuid().toString(QUuid::Id128);
    QSqlDatabase bd = QSqlDatabase::addDatabase("QSQLITE", a.ConexionTemporales);
    bd.setDatabaseName(dir.path() + "/EMP1.sdb");
    bd.open();
    Sql("CREATE TABLE EMP1200 (A VARCHAR(10), B INTEGER, C DECIMAL(15,4), D VARCHAR(1), E VARCHAR(3), F TEXT, "
        "PRIMARY KEY (A, B))");
    a.FicherosTemporalesSqlIte = {0, 200};
    campos = new TClientDataSet(&a);
    for (const char* c : {"CAM", "NOM", "CLA"}) campos->AddFieldDef(c, ftString, 40);
    for (const char* c : {"FIC", "ORD", "TIP", "LON"}) campos->AddFieldDef(c, ftInteger);
    campos->AddPrimaryIndex("FIC;ORD");
    campos->CreateDataSet();
    // Rows written out of order: the definition follows ORD.
    Catalogo(200, 3, "C", 3, 0, "");
    Catalogo(200, 1, "A", 1, 10, "*");
    Catalogo(200, 2, "B", 2, 0, "*");
    Catalogo(200, 5, "E", 1, 3, "");
    Catalogo(200, 4, "D", 5, 1, "");
    Catalogo(200, 6, "F", 11, 0, "");
    Catalogo(6, 1, "EJE", 2, 0, "*");
    a.CDSCampos = campos;
  }
  void Catalogo(int fic, int ord, const QString& cam, int tip, int lon, const QString& cla) {
    campos->Insert();
    campos->FieldByName("FIC")->setValue(fic);
    campos->FieldByName("ORD")->setValue(ord);
    campos->FieldByName("CAM")->setValue(cam);
    campos->FieldByName("NOM")->setValue("Campo " + cam);
    campos->FieldByName("TIP")->setValue(tip);
    campos->FieldByName("LON")->setValue(lon);
    campos->FieldByName("CLA")->setValue(cla);
    campos->Post();
  }
  void Sql(const QString& sql, const QVariantList& valores = {}) {
    QSqlQuery q(QSqlDatabase::database(a.ConexionTemporales));
    q.prepare(sql);
    for (int i = 0; i < valores.size(); ++i) q.bindValue(i, valores.at(i));
    EXPECT_TRUE(q.exec()) << sql.toStdString();
  }
  QList<QVariantList> Filas(const QString& sql) {
    QList<QVariantList> r;
    QSqlQuery q(QSqlDatabase::database(a.ConexionTemporales));
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
    while (q.next()) {
      QVariantList f;
      for (int i = 0; i < 6; ++i) f << q.value(i);
      r << f;
    }
    return r;
  }

  TAplicacion& a;
  QTemporaryDir dir;
  TClientDataSet* campos = nullptr;
};

// The SQL Server connection cannot run here: it records every statement and
// its bound values, and answers as the server would for file 6 of EMP1
// (key EJE, COD, NUM) with the rows a test gives.
class TConexionSQLGrabada : public TMSConnection {
 public:
  bool Connected() const override { return true; }
  TResultadoSQL Ejecutar(const QString& sql, const QVariantList& valores) override {
    TResultadoSQL r;
    if (sql.startsWith("EXEC sp_helpindex")) {
      r.Columnas = QStringList{"index_name", "index_description", "index_keys"};
      r.Filas.append({"PK", "clustered, unique, primary key", "EJE, COD, NUM"});
      return r;
    }
    Sentencias << sql;
    Enlaces << valores;
    if (sql.startsWith("SELECT")) {
      for (const TFieldDef& d : CamposDiario()) {
        r.Columnas << d.Name;
        r.Tipos << d.DataType;
      }
      r.Filas = Filas;
    }
    if (sql.startsWith("UPDATE") && !Modificadas.isEmpty()) r.Afectadas = Modificadas.takeFirst();
    return r;
  }
  QList<TFieldDef> Definiciones(const QString&) override { return CamposDiario(); }
  QStringList Sentencias;
  QList<QVariantList> Enlaces;
  QList<QVariantList> Filas;  // what a SELECT returns
  QList<int> Modificadas;     // rows each UPDATE changes, in turn (0 when none is left)
};

// Company EMP1 on SQL Server (TipoBD 13) through the recording connection.
class TSQLServerPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    a->TipoBD = 13;
    a->BDatos = "EMP1";
    a->ConexionSQL = &con;
  }
  TConexionSQLGrabada con;
  std::unique_ptr<TAplicacion> a = std::make_unique<TAplicacion>();
};

}  // namespace registros_prueba
