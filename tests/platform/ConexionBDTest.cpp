// Connections: the local engine's file and settings, Firebird's creation
// and character set, and the SQL Server path checked on what it sends.

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "platform/db/ConsultaSQL.h"
#include "platform/db/Firebird.h"
#include "support/BaseDatosPrueba.h"

namespace {

QVariant Uno(TConexionBD* c, const QString& sql) {
  const TResultadoSQL r = c->Ejecutar(sql);
  return r.Filas.isEmpty() ? QVariant() : r.Filas.first().value(0);
}

TEST(ConexionLocal, FicheroConElNombreDeLaCarpeta) {
  EXPECT_EQ(FicheroLocalDeCarpeta("/r/DATOS/EMP1"), "/r/DATOS/EMP1/EMP1.db3");
  EXPECT_EQ(FicheroLocalDeCarpeta("/r/VZKVZK/DATOS/VZK/"), "/r/VZKVZK/DATOS/VZK/VZK.db3");
  TBaseDatosPrueba bd(mbLocal, "EMP1");
  EXPECT_TRUE(QFileInfo::exists(bd.Raiz() + "/DATOS/EMP1/EMP1.db3"));
}

TEST(ConexionLocal, AjustesDeLaConexion) {
  TBaseDatosPrueba bd(mbLocal);
  TConexionBD* c = bd.Conexion();
  EXPECT_EQ(Uno(c, "PRAGMA journal_mode").toString(), "delete");
  EXPECT_EQ(Uno(c, "PRAGMA synchronous").toInt(), 2);  // FULL
  EXPECT_EQ(Uno(c, "PRAGMA busy_timeout").toInt(), EsperaBloqueoLocal);
  EXPECT_GT(EsperaBloqueoLocal, 0);
  // LIKE is case-sensitive, as on Firebird.
  EXPECT_EQ(Uno(c, "SELECT 'abc' LIKE 'A%'").toInt(), 0);
  EXPECT_EQ(Uno(c, "SELECT 'abc' LIKE 'a%'").toInt(), 1);
  // Text columns ignore trailing blanks: X = '' finds a row holding " ".
  bd.CrearTabla("EMP1001", {Definicion("COD", ftString, 5), Definicion("OBS", ftMemo)}, {"COD"});
  c->Ejecutar("INSERT INTO \"EMP1001\" VALUES (' ', 'a  ')");
  EXPECT_EQ(Uno(c, "SELECT COUNT(*) FROM \"EMP1001\" WHERE COD = ''").toInt(), 1);
  EXPECT_EQ(Uno(c, "SELECT COUNT(*) FROM \"EMP1001\" WHERE OBS = 'a'").toInt(), 1);
  EXPECT_EQ(Uno(c, "SELECT COUNT(*) FROM \"EMP1001\" WHERE COD = 'X' OR OBS = 'A'").toInt(), 0);
}

TEST(ConexionLocal, SinFicheroNoSeCreaAlAbrirUnaTabla) {
  QTemporaryDir dir;
  QDir().mkpath(dir.path() + "/DATOS/BD");
  TTable t;
  t.setDatabaseName(dir.path() + "/DATOS/BD");
  t.setTableName("BD415.DB");
  EXPECT_EQ(t.TableName(), "BD415");
  EXPECT_THROW(t.Open(), EDatabaseError);
  EXPECT_FALSE(QFileInfo::exists(dir.path() + "/DATOS/BD/BD.db3"));
}

TEST(ConexionLocal, AliasDeUnaBaseDeDatosAbierta) {
  TBaseDatosPrueba bd(mbLocal);
  bd.CrearTabla("EMP1006", {Definicion("COD", ftInteger)}, {"COD"});
  TDatabase base;
  base.setDatabaseName("EMPRESA");
  base.setDirectory(bd.Carpeta());
  base.Open();
  TTable t;
  t.setDatabaseName("EMPRESA");
  t.setTableName("EMP1006");
  EXPECT_NO_THROW(t.Open());
  t.Close();
  base.Close();
  EXPECT_EQ(CarpetaDeAlias("EMPRESA"), "EMPRESA");
}

// Writes on the local engine run through the engine's own interface and
// reads of EjecutarLectura too: the values stored and read back are those
// of the driver's path, a refusal is an error with the engine's words, and
// a text holding two statements still runs none.
TEST(ConexionLocal, EscriturasYLecturasPorLaInterfazDelMotor) {
  TBaseDatosPrueba bd(mbLocal);
  TConexionBD* c = bd.Conexion();
  bd.CrearTabla("EMP1007", {Definicion("COD", ftInteger), Definicion("NOM", ftString, 10), Definicion("IMP", ftFloat),
                            Definicion("OBS", ftMemo), Definicion("DAT", ftBlob)},
                {"COD"});
  const QString insertar = "INSERT INTO \"EMP1007\" (COD, NOM, IMP, OBS, DAT) VALUES (?, ?, ?, ?, ?)";
  c->Ejecutar(insertar, {1, QString("Año"), 82803078317.31, QString(), QByteArray("\x01\x02", 2)});
  c->Ejecutar(insertar, {qlonglong(99999999999), QString(""), 0.1, QVariant(), QByteArray()});
  EXPECT_EQ(c->Ejecutar("UPDATE \"EMP1007\" SET NOM = ? WHERE COD > ?", {QString("X"), 0}).Afectadas, 2);
  EXPECT_EQ(c->Ejecutar("DELETE FROM \"EMP1007\" WHERE COD = ?", {5}).Afectadas, 0);
  c->Ejecutar("UPDATE \"EMP1007\" SET NOM = ? WHERE COD = ?", {QString("Año"), 1});
  c->Ejecutar("UPDATE \"EMP1007\" SET NOM = ? WHERE COD = ?", {QString(""), qlonglong(99999999999)});

  const QString leer = "SELECT COD, NOM, IMP, OBS, DAT FROM \"EMP1007\" ORDER BY COD";
  const TResultadoSQL driver = c->Ejecutar(leer);
  const TResultadoSQL motor = c->EjecutarLectura(leer);
  EXPECT_EQ(motor.Columnas, QStringList({"COD", "NOM", "IMP", "OBS", "DAT"}));
  ASSERT_EQ(motor.Filas.size(), 2);
  ASSERT_EQ(driver.Filas.size(), 2);
  for (int f = 0; f < 2; ++f)
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(motor.Filas[f][k].isNull(), driver.Filas[f][k].isNull()) << f << " " << k;
      if (!driver.Filas[f][k].isNull()) {
        EXPECT_EQ(motor.Filas[f][k], driver.Filas[f][k]) << f << " " << k;
      }
    }
  EXPECT_EQ(motor.Filas[0][1].toString(), "Año");
  EXPECT_EQ(motor.Filas[0][2].toDouble(), 82803078317.31);
  EXPECT_TRUE(motor.Filas[0][3].isNull());  // a null text is stored as NULL
  EXPECT_EQ(motor.Filas[0][4].toByteArray(), QByteArray("\x01\x02", 2));
  EXPECT_EQ(motor.Filas[1][0].toLongLong(), 99999999999LL);
  EXPECT_FALSE(motor.Filas[1][1].isNull());  // an empty text is a text
  EXPECT_TRUE(motor.Filas[1][4].isNull());

  // The same query again, with another value bound.
  const TResultadoSQL uno = c->EjecutarLectura("SELECT NOM FROM \"EMP1007\" WHERE COD = ?", {1});
  ASSERT_EQ(uno.Filas.size(), 1);
  EXPECT_EQ(uno.Filas[0][0].toString(), "Año");
  EXPECT_TRUE(c->EjecutarLectura("SELECT NOM FROM \"EMP1007\" WHERE COD = ?", {2}).Filas.isEmpty());

  // A key already there: refused, with the engine's words; nothing changes.
  try {
    c->Ejecutar(insertar, {1, QString("Otro"), 1.0, QString(), QByteArray()});
    ADD_FAILURE() << "the engine took a repeated key";
  } catch (const EDatabaseError& e) {
    EXPECT_TRUE(e.Mensaje.contains("UNIQUE")) << e.Mensaje.toStdString();
  }
  EXPECT_THROW(c->EjecutarLectura("SELECT NADA FROM \"EMP1007\""), EDatabaseError);
  // Two statements in one text: refused whole.
  EXPECT_THROW(c->Ejecutar("DELETE FROM \"EMP1007\" WHERE COD = 1; DELETE FROM \"EMP1007\""), EDatabaseError);
  EXPECT_EQ(Uno(c, "SELECT COUNT(*) FROM \"EMP1007\"").toInt(), 2);
  EXPECT_EQ(Uno(c, "SELECT NOM FROM \"EMP1007\" WHERE COD = 1").toString(), "Año");
}

TEST(Identificadores, SoloNombresDeTablaYColumna) {
  for (const char* bueno : {"EMP1006", "COD", "A_B", "AÑO", "_X"}) EXPECT_TRUE(EsIdentificadorSQL(bueno)) << bueno;
  for (const char* malo : {"", "0001006", "A B", "A;DROP", "A'", "A\"", "../X", "A-B"})
    EXPECT_FALSE(EsIdentificadorSQL(malo)) << malo;
  TTable t;
  t.setDatabaseName("/no/existe");
  t.setTableName("X\" ; DROP");
  EXPECT_THROW(t.UpdateFieldDefs(), EDatabaseError);
}

TEST(Firebird, CreaLaBaseEnUTF8ConEscriturasForzadas) {
  TBaseDatosPrueba bd(mbFirebird);
  TConexionBD* c = bd.Conexion();
  EXPECT_EQ(Uno(c, "SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE").toString(), "UTF8");
  EXPECT_EQ(Uno(c, "SELECT MON$FORCED_WRITES FROM MON$DATABASE").toInt(), 1);
  // Embedded: no network protocol, no server.
  EXPECT_TRUE(Uno(c, "SELECT RDB$GET_CONTEXT('SYSTEM', 'NETWORK_PROTOCOL') FROM RDB$DATABASE").isNull());
  // VARCHAR(5) holds five Spanish characters.
  bd.CrearTabla("EMP1002", {Definicion("NOM", ftString, 5)}, {"NOM"});
  c->Ejecutar("INSERT INTO EMP1002 VALUES (?)", {QString("ÑAÑÚé")});
  EXPECT_EQ(Uno(c, "SELECT NOM FROM EMP1002").toString(), QString("ÑAÑÚé"));
}

TEST(Firebird, SentenciaDeCreacionConLiteralesCitados) {
  EXPECT_EQ(SentenciaCrearBaseDatosFirebird("/d/O'X.GDB", "SYSDBA", ""),
            "CREATE DATABASE '/d/O''X.GDB' USER 'SYSDBA' PAGE_SIZE 4096 DEFAULT CHARACTER SET UTF8");
  EXPECT_EQ(SentenciaCrearBaseDatosFirebird("s:/d/A.GDB", "U", "p'w"),
            "CREATE DATABASE 's:/d/A.GDB' USER 'U' PASSWORD 'p''w' PAGE_SIZE 4096 DEFAULT CHARACTER SET UTF8");
}

TEST(Firebird, ErrorDelMotorAlCrearEnCarpetaQueNoExiste) {
  PrepararFirebirdPruebas();
  QTemporaryDir dir;
  EXPECT_THROW(CrearBaseDatosFirebird(dir.path() + "/no/existe/X.GDB"), EDatabaseError);
}

// Many company databases made, used and closed in one process: each
// connection gives back what it took from the engine, so that the next
// creation and attachment still work.
TEST(Firebird, MuchasBasesCreadasYCerradasEnUnProceso) {
  PrepararFirebirdPruebas();
  QTemporaryDir dir;
  for (int vuelta = 0; vuelta < 6; ++vuelta) {
    for (int n = 0; n < 5; ++n) {
      const QString fichero = dir.path() + QStringLiteral("/E%1_%2.GDB").arg(vuelta).arg(n);
      ASSERT_NO_THROW(CrearBaseDatosFirebird(fichero)) << vuelta << " " << n;
      TIBDatabase bd;
      bd.setDatabaseName(fichero);
      ASSERT_NO_THROW(bd.Open()) << vuelta << " " << n;
      bd.Ejecutar("CREATE TABLE EMP1002 (CTA BIGINT NOT NULL PRIMARY KEY, NOM VARCHAR(10))");
      bd.FijarTransaccion(true);
      bd.Ejecutar("INSERT INTO EMP1002 VALUES (?, ?)", {1.0, QString("A")});
      EXPECT_EQ(Uno(&bd, "SELECT COUNT(*) FROM EMP1002").toInt(), 1);
      bd.FijarTransaccion(false);
      EXPECT_EQ(bd.Definiciones("EMP1002").size(), 2);
      EXPECT_EQ(bd.ClavePrimaria("EMP1002"), QStringList{"CTA"});
      // One attachment only: the creation's own is gone.
      EXPECT_EQ(Uno(&bd, "SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0").toInt(), 1);
      bd.Close();
      EXPECT_FALSE(bd.Connected());
    }
  }
}

TEST(Motores, LosMismosDatosEnLosDosMotores) {
  TBaseDatosPrueba local(mbLocal), firebird(mbFirebird);
  const QList<TFieldDef> campos = {Definicion("CTA", ftInteger), Definicion("NOM", ftString, 30),
                                   Definicion("IMP", ftFloat)};
  const QList<QVariantList> filas = {{qlonglong(99999999999), QString("Caja, euros"), 1234.56},
                                     {qlonglong(43000000001), QString("Clientes Ñ"), -0.01},
                                     {qlonglong(1), QString(), 0.0}};
  QStringList leido[2];
  int n = 0;
  for (TBaseDatosPrueba* bd : {&local, &firebird}) {
    bd->CrearTabla("EMP1015", campos, {"CTA"});
    std::unique_ptr<TTablaSQL> t(bd->NuevaTabla("EMP1015"));
    t->Open();
    for (const QVariantList& f : filas) {
      t->Insert();
      for (int i = 0; i < f.size(); ++i) t->Fields().at(i)->setValue(f.at(i));
      t->Post();
    }
    t->Close();
    t->Open();
    for (t->First(); !t->Eof(); t->Next())
      leido[n] << QString("%1|%2|%3|%4")
                      .arg(t->FieldByName("CTA")->AsInteger())
                      .arg(t->FieldByName("NOM")->AsString())
                      .arg(t->FieldByName("NOM")->IsNull())
                      .arg(t->FieldByName("IMP")->AsFloat(), 0, 'f', 2);
    ++n;
  }
  EXPECT_EQ(leido[0], leido[1]);
  EXPECT_EQ(leido[0], QStringList({"1||1|0.00", "43000000001|Clientes Ñ|0|-0.01", "99999999999|Caja, euros|0|1234.56"}));
}

// The SQL Server path cannot run here: a connection that records what it
// is sent and answers as the server would.
class TConexionGrabada : public TConexionBD {
 public:
  TConexionGrabada() : TConexionBD(mbSQLServer) {}
  bool Connected() const override { return true; }
  TResultadoSQL Ejecutar(const QString& sql, const QVariantList& valores) override {
    sentencias << sql;
    enlaces << valores;
    TResultadoSQL r;
    if (sql.startsWith("EXEC sp_helpindex")) {
      r.Columnas = QStringList{"index_name", "index_description", "index_keys"};
      for (const QString& k : indices) r.Filas.append({"PK", "clustered, unique, primary key", k});
    }
    return r;
  }
  QList<TFieldDef> Definiciones(const QString&) override {
    return {Definicion("EJE", ftInteger), Definicion("SER", ftString, 2), Definicion("COD", ftInteger),
            Definicion("NOM", ftString, 40)};
  }
  QStringList sentencias;
  QList<QVariantList> enlaces;
  QStringList indices;
};

TEST(SQLServer, ClavesDeIndexKeys) {
  const QList<std::pair<QString, QString>> casos = {
      {"EJE, SER, COD", "EJE;SER;COD"}, {"EJE, SER", "EJE;SER"}, {"COD", "COD"}, {"", ""}, {" A ,B", "A;B"}};
  for (const auto& [entrada, salida] : casos) EXPECT_EQ(ClavesDeIndexKeys(entrada), salida) << entrada.toStdString();
}

TEST(SQLServer, LaConsultaDeClavesEnlazaElNombre) {
  TConexionGrabada con;
  con.indices = {"EJE, SER, COD", "NOM"};
  TMSTable t;
  t.setConnection(&con);
  t.setTableName("CON0001006");
  t.UpdateIndexDefs();
  EXPECT_EQ(t.IndexFields(), "EJE;SER;COD");
  ASSERT_EQ(con.sentencias, QStringList({"EXEC sp_helpindex ?"}));
  EXPECT_EQ(con.enlaces.first(), QVariantList({"CON0001006"}));
  // No index: empty key list.
  con.indices.clear();
  EXPECT_EQ(ClavesSQLServer(&con, "X"), "");
  // A name that is not an identifier is never sent.
  con.sentencias.clear();
  EXPECT_THROW(ClavesSQLServer(&con, "X'; DROP TABLE Y--"), EDatabaseError);
  EXPECT_TRUE(con.sentencias.isEmpty());
}

TEST(SQLServer, SentenciasDelCursor) {
  TConexionGrabada con;
  con.indices = {"EJE, SER, COD"};
  TMSTable t;
  t.setConnection(&con);
  t.setTableName("BD006");
  t.Open();
  EXPECT_EQ(con.sentencias.last(), "SELECT TOP 1 EJE, SER, COD, NOM FROM BD006 ORDER BY EJE, SER, COD");
  QVariantList valores;
  EXPECT_EQ(t.SentenciaVecina(true, valores, {2024, "A", 7, "x"}),
            "SELECT TOP 1 EJE, SER, COD, NOM FROM BD006 WHERE (EJE > ?) OR (EJE = ? AND SER > ?) OR "
            "(EJE = ? AND SER = ? AND COD > ?) ORDER BY EJE, SER, COD");
  EXPECT_EQ(valores, QVariantList({2024, 2024, "A", 2024, "A", 7}));
  QVariantList enlazados;
  EXPECT_EQ(t.SentenciaBorrar({2024, "A", 7, "x"}, enlazados), "DELETE FROM BD006 WHERE EJE=? AND SER=? AND COD=?");
  EXPECT_EQ(enlazados, QVariantList({2024, "A", 7}));
  t.Insert();
  t.FieldByName("EJE")->setValue(2024);
  t.FieldByName("SER")->setValue("B");
  t.FieldByName("COD")->setValue(1);
  t.FieldByName("NOM")->setValue("O'Hara");
  t.Post();
  EXPECT_TRUE(con.sentencias.contains("INSERT INTO BD006\n(EJE,SER,COD,NOM)\nVALUES (?,?,?,?)"));
  const int i = con.sentencias.indexOf("INSERT INTO BD006\n(EJE,SER,COD,NOM)\nVALUES (?,?,?,?)");
  EXPECT_EQ(con.enlaces.at(i), QVariantList({qlonglong(2024), "B", qlonglong(1), "O'Hara"}));
}

TEST(SQLServer, CadenaDeConexionSinClave) {
  TMSConnection c;
  c.Server = "srv\\INST";
  c.Database = "CON0001";
  c.Password = "secreto";
  EXPECT_EQ(c.CadenaConexion(), "DRIVER={FreeTDS};SERVER=srv\\INST;DATABASE=CON0001;TDS_Version=7.4;ClientCharset=UTF-8");
  c.Database = "X;UID=sa";
  EXPECT_THROW(c.CadenaConexion(), EDatabaseError);
}

TEST(DeclaracionColumnas, PorMotor) {
  EXPECT_EQ(DeclaracionColumna(mbLocal, ftString, 40), "VARCHAR(40) COLLATE RTRIM");
  EXPECT_EQ(DeclaracionColumna(mbLocal, ftMemo, 0), "TEXT COLLATE RTRIM");
  EXPECT_EQ(DeclaracionColumna(mbFirebird, ftInteger, 0), "BIGINT");
  EXPECT_EQ(DeclaracionColumna(mbFirebird, ftFloat, 0), "DOUBLE PRECISION");
  EXPECT_EQ(DeclaracionColumna(mbSQLServer, ftInteger, 0), "BIGINT");
  EXPECT_EQ(DeclaracionColumna(mbSQLServer, ftFloat, 0), "FLOAT(53)");
}

TEST(ConsultaSQL, FilasEnMemoriaYSoloLectura) {
  TBaseDatosPrueba bd(mbFirebird);
  bd.CrearTabla("EMP1003", {Definicion("COD", ftInteger), Definicion("NOM", ftString, 10)}, {"COD"});
  bd.Conexion()->Ejecutar("INSERT INTO EMP1003 VALUES (1, 'A')");
  bd.Conexion()->Ejecutar("INSERT INTO EMP1003 VALUES (2, 'B')");
  TIBQuery q;
  q.setDatabase(bd.BaseFirebird());
  q.SQL = "SELECT COD, NOM FROM EMP1003 WHERE COD >= ? ORDER BY COD DESC";
  q.Params = {1};
  q.Open();
  EXPECT_EQ(q.RecordCount(), 2);
  EXPECT_EQ(q.FieldByName("COD")->AsInteger(), 2);
  q.Next();
  EXPECT_EQ(q.FieldByName("NOM")->AsString(), "A");
  EXPECT_THROW(q.Edit(), EDatabaseError);
  q.Close();
  q.Params = {2};
  q.Open();
  EXPECT_EQ(q.RecordCount(), 1);
}

}  // namespace

namespace {
TEST(SQLServer, SinServidorLaConexionFallaConElTextoDelMotor) {
  TMSConnection c;
  c.Server = "127.0.0.1";
  c.Database = "CON0001";
  c.Username = "sa";
  c.Password = "clave-de-prueba";
  try {
    c.Open();
    FAIL() << "connected with no server";
  } catch (const EDatabaseError& e) {
    EXPECT_FALSE(e.Mensaje.isEmpty());
    EXPECT_FALSE(e.Mensaje.contains("clave-de-prueba"));
  }
  EXPECT_FALSE(c.Connected());
}
}  // namespace
