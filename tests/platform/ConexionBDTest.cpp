// Connections: the local engine's file and settings, Firebird's creation
// and character set, and the SQL Server path checked on what it sends.

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/db/ConsultaSQL.h"
#include "platform/db/Firebird.h"
#include "support/BaseDatosPrueba.h"

namespace {

// Gives the first column of the first row. With no rows the result is an invalid QVariant, which
// counts as null and reads as 0 or as an empty text.
QVariant Uno(TConexionBD* c, const QString& sql) {
  const TResultadoSQL r = c->Ejecutar(sql);
  return r.Filas.isEmpty() ? QVariant() : r.Filas.first().value(0);
}

TEST(ConexionLocal, FicheroConElNombreDeLaCarpeta) {
  // The last folder of the path names the file: /r/DATOS/EMP1 gives EMP1.db3 inside it. A final
  // slash is ignored, and a folder name that appears twice in the path, as VZK does below, is not
  // cut at its first appearance.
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
  // The counterpart of the check above: the same pattern in the right case does match, so the 0
  // comes from the case and not from a LIKE that finds nothing.
  EXPECT_EQ(Uno(c, "SELECT 'abc' LIKE 'a%'").toInt(), 1);
  // Text columns ignore trailing blanks: X = '' finds a row holding " ".
  bd.CrearTabla("EMP1001", {Definicion("COD", ftString, 5), Definicion("OBS", ftMemo)}, {"COD"});
  // Both kinds of text column get trailing blanks here, a string of one blank and a memo of "a  ".
  // The two counts that follow must find this row, and the third shows that case still matters,
  // since 'A' does not match it.
  c->Ejecutar("INSERT INTO \"EMP1001\" VALUES (' ', 'a  ')");
  EXPECT_EQ(Uno(c, "SELECT COUNT(*) FROM \"EMP1001\" WHERE COD = ''").toInt(), 1);
  EXPECT_EQ(Uno(c, "SELECT COUNT(*) FROM \"EMP1001\" WHERE OBS = 'a'").toInt(), 1);
  EXPECT_EQ(Uno(c, "SELECT COUNT(*) FROM \"EMP1001\" WHERE COD = 'X' OR OBS = 'A'").toInt(), 0);
}

TEST(ConexionLocal, SinFicheroNoSeCreaAlAbrirUnaTabla) {
  QTemporaryDir dir;
  // The folder exists but holds no database file. SQLite by default makes an empty file when it
  // opens a missing one, so Open has to refuse first, and the last check makes sure nothing was
  // left on disk.
  QDir().mkpath(dir.path() + "/DATOS/BD");
  TTable t;
  t.setDatabaseName(dir.path() + "/DATOS/BD");
  t.setTableName("BD415.DB");
  // The table name loses its .DB extension when it is set.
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
  // Opening the database registers its alias, so the TTable below reaches the folder by the name
  // EMPRESA instead of a path.
  base.Open();
  TTable t;
  t.setDatabaseName("EMPRESA");
  t.setTableName("EMP1006");
  EXPECT_NO_THROW(t.Open());
  t.Close();
  // Aliases are found whatever their case. After Close the name is no longer an alias, and
  // CarpetaDeAlias returns it as it was written, which is why the two checks below expect
  // different texts.
  EXPECT_EQ(CarpetaDeAlias("empresa"), bd.Carpeta());
  base.Close();
  EXPECT_EQ(CarpetaDeAlias("EMPRESA"), "EMPRESA");
  EXPECT_EQ(CarpetaDeAlias("empresa"), "empresa");
  // Opened again on another folder, the alias names that one.
  QTemporaryDir otra;
  base.setDirectory(otra.path());
  // The new folder holds no database file yet, and the same object and alias are used again. The
  // alias must lead to the new folder and not to the one remembered from the first Open.
  base.Open(true);
  EXPECT_EQ(CarpetaDeAlias("EMPRESA"), otra.path());
  base.Close();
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
  // The key does not fit in 32 bits, so it shows whether integers keep their full width. The empty
  // text must stay a text, while the invalid QVariant and the null byte array are stored as NULL.
  c->Ejecutar(insertar, {qlonglong(99999999999), QString(""), 0.1, QVariant(), QByteArray()});
  // Both keys are above 0, so two rows change. The DELETE below matches none, which is a count of
  // 0 and not an error.
  EXPECT_EQ(c->Ejecutar("UPDATE \"EMP1007\" SET NOM = ? WHERE COD > ?", {QString("X"), 0}).Afectadas, 2);
  EXPECT_EQ(c->Ejecutar("DELETE FROM \"EMP1007\" WHERE COD = ?", {5}).Afectadas, 0);
  // The UPDATE with X overwrote both names, so they are put back before the rows are compared.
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
      // Null or not is compared first, and the values just where there is one, because two nulls
      // may carry different kinds here.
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
  // The text is the one just run with 1 bound. No row has key 2, so a row here would mean the
  // earlier value or result had stayed behind.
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
  // Both rows are still there, so not even the first of the two DELETE statements was carried out.
  EXPECT_EQ(Uno(c, "SELECT COUNT(*) FROM \"EMP1007\"").toInt(), 2);
  EXPECT_EQ(Uno(c, "SELECT NOM FROM \"EMP1007\" WHERE COD = 1").toString(), "Año");
}

// A value and its kind, written so two readings compare whole (a real by
// its bits, a null with the kind it carries).
QString Huella(const QVariant& v) {
  QString valor;
  if (v.typeId() == QMetaType::Double) {
    const double d = v.toDouble();
    // Seventeen significant digits tell two different doubles apart: 0.1 is written
    // 0.10000000000000001, and -0.0 keeps its sign.
    valor = QString::number(d, 'g', 17);
  } else if (v.typeId() == QMetaType::QByteArray) {
    // Bytes are written in hexadecimal so that zero bytes show. A null array and an empty one give
    // the same digits, hence the mark.
    valor = QString::fromLatin1(v.toByteArray().toHex()) + (v.toByteArray().isNull() ? "(null)" : "");
  } else if (v.isValid()) {
    valor = v.toString() + (v.typeId() == QMetaType::QString && v.toString().isNull() ? "(null)" : "");
  }
  // The integer 7 becomes int:0:7. The value goes in last because each arg call scans the whole
  // text again, and a value containing something like %1 would otherwise be altered.
  return QString("%1:%2:%3").arg(QString::fromLatin1(v.typeName() ? v.typeName() : "-")).arg(v.isNull()).arg(valor);
}

TEST(ConexionLocal, LasConsultasLeidasPorElMotorDanLoMismoQueElDriver) {
  TBaseDatosPrueba bd(mbLocal);
  TConexionBD* c = bd.Conexion();
  bd.CrearTabla("EMP1008", {Definicion("COD", ftInteger), Definicion("NOM", ftString, 30), Definicion("IMP", ftFloat),
                            Definicion("OBS", ftMemo), Definicion("DAT", ftBlob), Definicion("FEC", ftInteger)},
                {"COD"});
  // Declared types the catalogue never writes, and values of another
  // storage class than their column's.
  c->Ejecutar("CREATE TABLE \"OTRA\" (A BIGINT, B DOUBLE PRECISION, C NUMERIC(10,2), D BOOLEAN, E DATE, F, G FLOAT)");
  const QString insertar = "INSERT INTO \"EMP1008\" (COD, NOM, IMP, OBS, DAT, FEC) VALUES (?, ?, ?, ?, ?, ?)";
  // The rows mix what a reader may lose or change: a zero byte inside a blob, accents and wide
  // characters, blanks at both ends, a key beyond 32 bits, a negative zero, and nulls beside empty
  // values.
  const QList<QVariantList> filas = {
      {1, QString("Año Ñandú, ÇÁÉÍÓÚü €"), 82803078317.31, QString("línea 1\nlínea 2"), QByteArray("\x00\xff\x01", 3),
       20151231},
      {qlonglong(99999999999), QString(""), 0.1, QVariant(), QByteArray(), 20150101},
      {3, QString("  blancos  "), -0.0, QString("texto"), QByteArray("x"), QVariant()},
      {4, QVariant(), 5.0, QString("日本"), QVariant(), 19991231},
      {5, QString("plain"), 1e300, QString(""), QByteArray(""), 0}};
  for (const QVariantList& f : filas) c->Ejecutar(insertar, f);
  // SQLite converts the number to the column's text kind, so it is read back as the text 12. The
  // words put in the integer and real columns below cannot be converted and stay texts.
  c->Ejecutar("UPDATE \"EMP1008\" SET OBS = 12 WHERE COD = 3");       // a number in a text column
  c->Ejecutar("UPDATE \"EMP1008\" SET FEC = 'mal' WHERE COD = 5");     // a text in an integer one
  c->Ejecutar("UPDATE \"EMP1008\" SET IMP = 'x' WHERE COD = 4");       // and in a real one
  // Column F has no declared type and receives a text, then a blob, then a real, so its kind has
  // to be taken from the row and not from the table.
  c->Ejecutar("INSERT INTO \"OTRA\" VALUES (1, 2.5, 3.25, 1, '2015-12-31', 'libre', 7)");
  c->Ejecutar("INSERT INTO \"OTRA\" VALUES (NULL, NULL, NULL, NULL, NULL, X'0102', NULL)");
  c->Ejecutar("INSERT INTO \"OTRA\" VALUES (9000000000, 1, 'n', 0, 20151231, 4.5, 'g')");

  struct TCaso {
    QString sql;
    QVariantList valores;
  };
  // The cases differ in where a column's kind can come from: a declared type, an expression, a
  // first row that is NULL, or no rows at all.
  const QList<TCaso> casos = {
      {"SELECT * FROM \"EMP1008\" ORDER BY COD", {}},
      {"SELECT COD, NOM, IMP, OBS, DAT, FEC FROM \"EMP1008\" WHERE COD >= ? AND NOM <> ? ORDER BY COD DESC",
       {2, QString("x")}},
      {"SELECT T.COD, T.NOM AS \"Nombre\", T.IMP * 2, T.NOM || '!', COUNT(*) OVER () FROM \"EMP1008\" T ORDER BY 1",
       {}},
      // An expression whose first row is NULL: the driver's kind comes from that row.
      {"SELECT CASE WHEN COD = 1 THEN NULL ELSE COD END AS X, SUM(IMP) FROM \"EMP1008\" GROUP BY COD ORDER BY COD",
       {}},
      {"SELECT COUNT(*), MAX(NOM), MIN(FEC), TOTAL(IMP) FROM \"EMP1008\"", {}},
      {"SELECT COD, NOM FROM \"EMP1008\" WHERE COD = ?", {qlonglong(424242)}},  // no rows
      {"SELECT COD + 0.5, 'lit', NULL, X'41' FROM \"EMP1008\" WHERE COD > 100", {}},  // no rows, no declared types
      {"SELECT * FROM \"OTRA\"", {}},
      {"SELECT A, F FROM \"OTRA\" WHERE A IS ? OR D = ? OR E = ? OR B = ?",
       {QVariant(QMetaType::fromType<int>()), true, QString("2015-12-31"), 2.5}},
      {"SELECT NOM FROM \"EMP1008\" WHERE DAT = ? OR NOM = ? OR COD = ?",
       {QByteArray("x"), QString("Año Ñandú, ÇÁÉÍÓÚü €"), QVariant(qlonglong(99999999999))}},
      {"PRAGMA table_info(\"EMP1008\")", {}},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.sql.toStdString());
    TResultadoSQL r[2];
    QStringList conjunto[2];
    for (int via = 0; via < 2; ++via) {
      // Pass 0 reads through the engine's own interface and pass 1 through the driver. Results are
      // kept by pass and compared once both have run.
      c->LecturaDirecta = via == 0;
      r[via] = c->Ejecutar(caso.sql, caso.valores);
      TConsultaSQL q;
      q.Conexion = c;
      q.SQL = caso.sql;
      q.Params = caso.valores;
      q.Open();
      // Field definitions and row values go into one list, so a difference in name, type, size,
      // value or row count makes the two lists unequal.
      for (const TFieldDef& d : q.FieldDefs()) conjunto[via] << QString("%1/%2/%3").arg(d.Name).arg(d.DataType).arg(d.Size);
      for (q.First(); !q.Eof(); q.Next())
        for (int i = 0; i < q.FieldDefs().size(); ++i) conjunto[via] << Huella(q.ValorCampo(i));
    }
    // Put back before the checks, because a failed ASSERT leaves the test at once and the next
    // case has to start with direct reading on.
    c->LecturaDirecta = true;
    EXPECT_EQ(r[0].Columnas, r[1].Columnas);
    EXPECT_EQ(r[0].Tipos, r[1].Tipos);
    EXPECT_EQ(r[0].Afectadas, r[1].Afectadas);
    // The sizes are asserted first since the loops below index both results by the rows of the
    // first.
    ASSERT_EQ(r[0].Filas.size(), r[1].Filas.size());
    for (int f = 0; f < r[0].Filas.size(); ++f) {
      ASSERT_EQ(r[0].Filas[f].size(), r[1].Filas[f].size());
      for (int k = 0; k < r[0].Filas[f].size(); ++k)
        EXPECT_EQ(Huella(r[0].Filas[f][k]), Huella(r[1].Filas[f][k])) << "row " << f << " column " << k;
    }
    EXPECT_EQ(conjunto[0], conjunto[1]);
  }
  // The fixture's rows all came back.
  c->LecturaDirecta = true;
  // Ordered by COD the keys are 1, 3, 4, 5 and 99999999999, so position 1 is the row whose OBS was
  // set to 12 and position 2 the one with the Japanese text.
  const TResultadoSQL todo = c->Ejecutar("SELECT NOM, OBS FROM \"EMP1008\" ORDER BY COD");
  ASSERT_EQ(todo.Filas.size(), 5);
  EXPECT_EQ(todo.Filas[0][0].toString(), "Año Ñandú, ÇÁÉÍÓÚü €");
  EXPECT_EQ(todo.Filas[2][1].toString(), "日本");
  EXPECT_EQ(todo.Filas[1][1].toString(), "12");

  // Errors in the driver's words, the same on either path.
  QStringList mensajes[2];
  for (int via = 0; via < 2; ++via) {
    c->LecturaDirecta = via == 0;
    for (const TCaso& malo : QList<TCaso>{{"SELECT NADA FROM \"EMP1008\"", {}},
                                          {"SELECT COD FROM \"EMP1008\" WHERE COD = ?", {}},
                                          {"SELECT COD FROM \"NINGUNA\"", {}}}) {
      try {
        c->Ejecutar(malo.sql, malo.valores);
        // Notes a statement that did not fail, so the messages of both passes stay in step and a
        // path that lets one through is seen as a difference.
        mensajes[via] << "sin error";
      } catch (const EDatabaseError& e) {
        mensajes[via] << e.Mensaje;
      }
    }
  }
  EXPECT_EQ(mensajes[0], mensajes[1]);
  EXPECT_TRUE(mensajes[0].value(0).contains("no such column")) << mensajes[0].value(0).toStdString();
  c->LecturaDirecta = true;
}

TEST(ConexionLocal, LosValoresSeGrabanComoLosGrabaElDriver) {
  TBaseDatosPrueba bd(mbLocal);
  TConexionBD* c = bd.Conexion();
  // V has no declared type, so SQLite stores each value in the storage class it was bound with and
  // typeof shows what the writer chose.
  c->Ejecutar("CREATE TABLE \"T\" (N INTEGER, V)");
  const QString largo(700, QLatin1Char('a'));
  const QString acentos = QString("ñ") + QString(600, QLatin1Char('b'));
  // Among the texts are one outside the basic plane, surrogates without their pair, one with a
  // zero character inside and two of several hundred characters. The nulls come both with and
  // without a kind.
  const QVariantList valores = {QString("plain"), QString(""), QString(), QString("Año Ñandú €"), QString("日本"),
                                QString::fromUtf16(u"\U0001F600 par"), QString(QChar(0xD800)) + "solo",
                                QString(QChar(0xDC01)), largo, acentos, QString(QChar(0)) + "nul",
                                QVariant(QMetaType::fromType<int>()), QVariant(QMetaType::fromType<QString>()),
                                QVariant(), 7, qlonglong(1) << 40, 2.5, true, QByteArray("\x00\x01", 2),
                                QByteArray()};
  // The query uses the driver directly on the same connection. Passing false keeps database() from
  // opening it, as it is already open.
  QSqlQuery q(QSqlDatabase::database(c->NombreConexion(), false));
  ASSERT_TRUE(q.prepare("INSERT INTO \"T\" VALUES (?, ?)"));
  for (int i = 0; i < valores.size(); ++i) {
    c->Ejecutar("INSERT INTO \"T\" VALUES (?, ?)", {i, valores.at(i)});
    // The driver's copy of value i is stored under i + 1000. The join below pairs them again: row
    // 3 written by Ejecutar is set beside row 1003 written by the driver.
    q.bindValue(0, i + 1000);
    q.bindValue(1, valores.at(i));
    ASSERT_TRUE(q.exec());
  }
  const TResultadoSQL r = c->Ejecutar(
      "SELECT A.N, typeof(A.V), hex(A.V), typeof(B.V), hex(B.V) FROM \"T\" A JOIN \"T\" B ON B.N = A.N + 1000 "
      "ORDER BY A.N");
  // The join drops a row without its partner, so a value missing from either side lowers the
  // count.
  ASSERT_EQ(r.Filas.size(), valores.size());
  for (const QVariantList& f : r.Filas) {
    EXPECT_EQ(f.at(1).toString(), f.at(3).toString()) << f.at(0).toInt();
    EXPECT_EQ(f.at(2).toString(), f.at(4).toString()) << f.at(0).toInt();
  }
  // The comparison above shows that both writers agree; this one fixes what they write, the UTF-8
  // bytes of the text. hex() gives capital letters, hence toUpper.
  EXPECT_EQ(r.Filas.at(3).at(2).toString(), QString::fromLatin1(QString("Año Ñandú €").toUtf8().toHex().toUpper()));
}

TEST(Identificadores, SoloNombresDeTablaYColumna) {
  // Letters such as Ñ and a leading underscore are accepted. A leading digit, blanks, quotes,
  // hyphens, path signs and the empty name are refused below.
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
  // The system column is padded with blanks to its full length, so it is trimmed before the
  // comparison.
  EXPECT_EQ(Uno(c, "SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE").toString(), "UTF8");
  EXPECT_EQ(Uno(c, "SELECT MON$FORCED_WRITES FROM MON$DATABASE").toInt(), 1);
  // Embedded: no network protocol, no server.
  EXPECT_TRUE(Uno(c, "SELECT RDB$GET_CONTEXT('SYSTEM', 'NETWORK_PROTOCOL') FROM RDB$DATABASE").isNull());
  // VARCHAR(5) holds five Spanish characters.
  bd.CrearTabla("EMP1002", {Definicion("NOM", ftString, 5)}, {"NOM"});
  // Five characters but nine bytes in UTF-8, so the row fits only if the column's length is
  // counted in characters.
  c->Ejecutar("INSERT INTO EMP1002 VALUES (?)", {QString("ÑAÑÚé")});
  EXPECT_EQ(Uno(c, "SELECT NOM FROM EMP1002").toString(), QString("ÑAÑÚé"));
}

TEST(Firebird, SentenciaDeCreacionConLiteralesCitados) {
  // The quote in the path is doubled to stay inside the literal. An empty password leaves out the
  // PASSWORD clause, which the second case includes with its own quote doubled.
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
      // The file name holds both counters, E0_0 to E5_4, so the thirty databases are separate
      // files in one folder.
      const QString fichero = dir.path() + QStringLiteral("/E%1_%2.GDB").arg(vuelta).arg(n);
      ASSERT_NO_THROW(CrearBaseDatosFirebird(fichero)) << vuelta << " " << n;
      // Declared inside the loop, so the connection object is destroyed before the next database
      // is created.
      TIBDatabase bd;
      bd.setDatabaseName(fichero);
      ASSERT_NO_THROW(bd.Open()) << vuelta << " " << n;
      bd.Ejecutar("CREATE TABLE EMP1002 (CTA BIGINT NOT NULL PRIMARY KEY, NOM VARCHAR(10))");
      bd.FijarTransaccion(true);
      bd.Ejecutar("INSERT INTO EMP1002 VALUES (?, ?)", {1.0, QString("A")});
      // The count runs on the connection that wrote the row and before FijarTransaccion(false), so
      // it sees the insert within the same transaction.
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
  // The rows are inserted from the highest key to the lowest and expected back in ascending order,
  // so the order read comes from the key and not from the insertion.
  const QList<QVariantList> filas = {{qlonglong(99999999999), QString("Caja, euros"), 1234.56},
                                     {qlonglong(43000000001), QString("Clientes Ñ"), -0.01},
                                     {qlonglong(1), QString(), 0.0}};
  QStringList leido[2];
  int n = 0;
  for (TBaseDatosPrueba* bd : {&local, &firebird}) {
    bd->CrearTabla("EMP1015", campos, {"CTA"});
    // The table is freed at the end of each turn, before the databases declared above it, whose
    // connection it uses.
    std::unique_ptr<TTablaSQL> t(bd->NuevaTabla("EMP1015"));
    t->Open();
    for (const QVariantList& f : filas) {
      t->Insert();
      // The values are placed by position, so each row must list them in the order of campos.
      for (int i = 0; i < f.size(); ++i) t->Fields().at(i)->setValue(f.at(i));
      t->Post();
    }
    // Closed and opened again so that the rows compared are read back after the writes.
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
  // The null name gives an empty text and a 1 in the third place, which tells it apart from a name
  // that is just empty.
  EXPECT_EQ(leido[0], QStringList({"1||1|0.00", "43000000001|Clientes Ñ|0|-0.01", "99999999999|Caja, euros|0|1234.56"}));
}

// The SQL Server path cannot run here: a connection that records what it
// is sent and answers as the server would.
class TConexionGrabada : public TConexionBD {
 public:
  TConexionGrabada() : TConexionBD(mbSQLServer) {}
  // Says it is connected from the start, so the code under test goes on to send its statements
  // without opening anything.
  bool Connected() const override { return true; }
  TResultadoSQL Ejecutar(const QString& sql, const QVariantList& valores) override {
    // The two lists grow together: the values at position i of enlaces belong to the statement at
    // position i of sentencias.
    sentencias << sql;
    enlaces << valores;
    TResultadoSQL r;
    if (sql.startsWith("EXEC sp_helpindex")) {
      r.Columnas = QStringList{"index_name", "index_description", "index_keys"};
      // One row is answered for each entry of indices, with the key columns in third place to
      // match the column names above. Other statements get an empty result.
      for (const QString& k : indices) r.Filas.append({"PK", "clustered, unique, primary key", k});
    }
    return r;
  }
  // The same four columns are given whatever the table, so the statements expected below can be
  // written out in full.
  QList<TFieldDef> Definiciones(const QString&) override {
    return {Definicion("EJE", ftInteger), Definicion("SER", ftString, 2), Definicion("COD", ftInteger),
            Definicion("NOM", ftString, 40)};
  }
  QStringList sentencias;
  QList<QVariantList> enlaces;
  QStringList indices;
};

TEST(SQLServer, ClavesDeIndexKeys) {
  // Commas become semicolons and the blanks around the names go: " A ,B" gives A;B. An empty list
  // gives an empty text.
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
  // Two indexes are answered, and the key is taken from the first, not joined with NOM from the
  // second.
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
  // Opening asks for a single row, the first in key order; the table is not read whole.
  EXPECT_EQ(con.sentencias.last(), "SELECT TOP 1 EJE, SER, COD, NOM FROM BD006 ORDER BY EJE, SER, COD");
  QVariantList valores;
  // A row comes later when its first differing key column is greater, so there is one alternative
  // per key column. After 2024/A/7 come the years above 2024, then series above A in 2024, then
  // codes above 7 in 2024/A.
  EXPECT_EQ(t.SentenciaVecina(true, valores, {2024, "A", 7, "x"}),
            "SELECT TOP 1 EJE, SER, COD, NOM FROM BD006 WHERE (EJE > ?) OR (EJE = ? AND SER > ?) OR "
            "(EJE = ? AND SER = ? AND COD > ?) ORDER BY EJE, SER, COD");
  // Each alternative binds its own values again: 2024, then 2024 and A, then 2024, A and 7, six in
  // all. NOM is no part of the key and is not sent.
  EXPECT_EQ(valores, QVariantList({2024, 2024, "A", 2024, "A", 7}));
  QVariantList enlazados;
  // The row is identified by its key columns alone, so the fourth value is left out of the bound
  // list.
  EXPECT_EQ(t.SentenciaBorrar({2024, "A", 7, "x"}, enlazados), "DELETE FROM BD006 WHERE EJE=? AND SER=? AND COD=?");
  EXPECT_EQ(enlazados, QVariantList({2024, "A", 7}));
  t.Insert();
  t.FieldByName("EJE")->setValue(2024);
  t.FieldByName("SER")->setValue("B");
  t.FieldByName("COD")->setValue(1);
  t.FieldByName("NOM")->setValue("O'Hara");
  t.Post();
  EXPECT_TRUE(con.sentencias.contains("INSERT INTO BD006\n(EJE,SER,COD,NOM)\nVALUES (?,?,?,?)"));
  // The position of the INSERT is looked up because Post may send other statements around it. The
  // same position in enlaces gives its values, where O'Hara is bound as it stands, with no doubled
  // quote.
  const int i = con.sentencias.indexOf("INSERT INTO BD006\n(EJE,SER,COD,NOM)\nVALUES (?,?,?,?)");
  EXPECT_EQ(con.enlaces.at(i), QVariantList({qlonglong(2024), "B", qlonglong(1), "O'Hara"}));
}

TEST(SQLServer, CadenaDeConexionSinClave) {
  TMSConnection c;
  c.Server = "srv\\INST";
  c.Database = "CON0001";
  c.Password = "secreto";
  // The password is set but does not appear in the string.
  EXPECT_EQ(c.CadenaConexion(), "DRIVER={FreeTDS};SERVER=srv\\INST;DATABASE=CON0001;TDS_Version=7.4;ClientCharset=UTF-8");
  // A semicolon separates the settings of the connection string, so a database name containing one
  // would add a setting of its own. It is refused instead.
  c.Database = "X;UID=sa";
  EXPECT_THROW(c.CadenaConexion(), EDatabaseError);
}

TEST(DeclaracionColumnas, PorMotor) {
  // RTRIM is the SQLite collation that ignores trailing blanks in comparisons. Integers are
  // declared with 64 bits on the two servers, enough for keys such as 99999999999.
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
  // In descending order the first row is COD 2, and Next leads to COD 1 with its name A.
  q.SQL = "SELECT COD, NOM FROM EMP1003 WHERE COD >= ? ORDER BY COD DESC";
  q.Params = {1};
  q.Open();
  EXPECT_EQ(q.RecordCount(), 2);
  EXPECT_EQ(q.FieldByName("COD")->AsInteger(), 2);
  q.Next();
  EXPECT_EQ(q.FieldByName("NOM")->AsString(), "A");
  EXPECT_THROW(q.Edit(), EDatabaseError);
  q.Close();
  // New values take effect when the query is opened again: with 2 as the lower limit one row is
  // left.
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
    // The engine's message is passed on to the user of the connection, so it must not repeat the
    // password given to it.
    EXPECT_FALSE(e.Mensaje.contains("clave-de-prueba"));
  }
  EXPECT_FALSE(c.Connected());
}

// The row reader on both engines: each row's values are those
// EjecutarLectura gives for the same query, typed readings agree with them,
// the statement counts once, and a query run on the connection while a
// reader is half-way (the same text with another value bound) neither
// disturbs the reader nor is disturbed by it.
class LectorFilasMotor : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(LectorFilasMotor, FilasComoLaLecturaCompletaYLecturasIntercaladas) {
  TBaseDatosPrueba bd(GetParam());
  TConexionBD* c = bd.Conexion();
  bd.CrearTabla("EMP1007", {Definicion("COD", ftInteger), Definicion("CTA", ftString, 12), Definicion("DEB", ftFloat),
                            Definicion("OBS", ftMemo)},
                {"COD"});
  // The name is quoted as the connected engine wants it, so the same statement text serves both.
  const QString tabla = c->CitarIdentificador("EMP1007");
  const QString insertar = "INSERT INTO " + tabla + " (COD, CTA, DEB, OBS) VALUES (?, ?, ?, ?)";
  c->Ejecutar(insertar, {1, QString("430000001"), 82803078317.31, QString("Año")});
  // The halves -2.5 here and 2.5 in the next row are there for the rounding check below, which
  // expects -3 and 3.
  c->Ejecutar(insertar, {2, QString("430000002"), -2.5, QVariant()});
  c->Ejecutar(insertar, {3, QString("572000001"), 2.5, QString("")});
  c->Ejecutar(insertar, {qlonglong(99999999999), QString("700000001"), 0.1, QString("x")});
  const QString leer = "SELECT COD, CTA, DEB, OBS FROM " + tabla + " WHERE CTA >= ? ORDER BY COD";
  // The limit leaves out the first account, 430000001, so the rows compared are those with keys 2,
  // 3 and 99999999999.
  const TResultadoSQL todo = c->EjecutarLectura(leer, {QString("430000002")});
  ASSERT_EQ(todo.Filas.size(), 3);

  const int antes = c->SentenciasEjecutadas;
  TLectorFilas l(*c, leer, {QString("430000002")});
  // Checked before the first Siguiente: the statement is counted when the reader is built and not
  // once per row.
  EXPECT_EQ(c->SentenciasEjecutadas, antes + 1);
  EXPECT_EQ(l.Columnas, todo.Columnas);
  const int cod = l.Columna("COD"), cta = l.Columna("CTA"), deb = l.Columna("DEB"), obs = l.Columna("OBS");
  // Columns are looked up by name once, and a negative position means the name was not found.
  // Taking the smallest checks the four together before they are used as indexes.
  ASSERT_GE(std::min({cod, cta, deb, obs}), 0);
  int n = 0;
  while (l.Siguiente()) {
    // Stops the test before indexing past the end if the reader gives more rows than the full
    // reading did.
    ASSERT_LT(n, todo.Filas.size());
    const QVariantList& esperada = todo.Filas[n];
    const QVariantList& fila = l.Fila();
    ASSERT_EQ(fila.size(), esperada.size());
    for (int k = 0; k < fila.size(); ++k) {
      EXPECT_EQ(fila[k].isNull(), esperada[k].isNull()) << n << " " << k;
      if (!esperada[k].isNull()) {
        EXPECT_EQ(fila[k], esperada[k]) << n << " " << k;
      }
    }
    EXPECT_EQ(l.Entero(cod), esperada[cod].toLongLong());
    EXPECT_EQ(l.Texto(cta).trimmed(), esperada[cta].toString().trimmed());
    EXPECT_EQ(l.Real(deb), esperada[deb].toDouble());
    EXPECT_TRUE(l.Numerico(deb));
    EXPECT_EQ(l.Texto(obs), esperada[obs].toString());
    // A real read as an integer is rounded half away from zero.
    EXPECT_EQ(l.Entero(deb), std::llround(esperada[deb].toDouble()));
    // The same query with another text bound, run in the middle of the read.
    if (n == 0) {
      // The reader is on its first row and has two more to give. Since 600000000 leaves a single
      // row, sharing one prepared statement would show either here or in the rows that follow.
      const TResultadoSQL otra = c->EjecutarLectura(leer, {QString("600000000")});
      ASSERT_EQ(otra.Filas.size(), 1);
      EXPECT_EQ(otra.Filas[0][cod].toLongLong(), 99999999999LL);
    }
    ++n;
  }
  EXPECT_EQ(n, 3);
  // Asking again after the end keeps answering false; it does not start the query over.
  EXPECT_FALSE(l.Siguiente());
  // Outside the row: null values.
  EXPECT_FALSE(l.Valor(-1).isValid());
  // The columns run from 0 to 3, so 4 is the first position past them.
  EXPECT_FALSE(l.Valor(4).isValid());
}

TEST_P(LectorFilasMotor, UnaConsultaQueElMotorRechazaEsUnError) {
  TBaseDatosPrueba bd(GetParam());
  bd.CrearTabla("EMP1007", {Definicion("COD", ftInteger)}, {"COD"});
  TConexionBD* c = bd.Conexion();
  const QString tabla = c->CitarIdentificador("EMP1007");
  // The error comes from building the reader, before any row is asked for.
  EXPECT_THROW(TLectorFilas(*c, "SELECT NADA FROM " + tabla), EDatabaseError);
  // The connection reads on afterwards, and a reader of no rows ends at once.
  TLectorFilas vacio(*c, "SELECT COD FROM " + tabla);
  EXPECT_FALSE(vacio.Siguiente());
}

// ---- Rows that fail while they are fetched; a null after a value ----

// A query whose third row the engine cannot answer (a text that is no
// number cast to one on Firebird, an integer overflow on the local engine):
// the fetch's failure is an error on every path, never the end of the rows
// with the two rows read before it taken for all.
TEST_P(LectorFilasMotor, UnaFilaQueElMotorNoPuedeLeerEsUnError) {
  TBaseDatosPrueba bd(GetParam());
  bd.CrearTabla("EMP1007", {Definicion("COD", ftInteger), Definicion("CTA", ftString, 24)}, {"COD"});
  TConexionBD* c = bd.Conexion();
  const QString tabla = c->CitarIdentificador("EMP1007");
  const QString insertar = "INSERT INTO " + tabla + " (COD, CTA) VALUES (?, ?)";
  c->Ejecutar(insertar, {1, QString("10")});
  c->Ejecutar(insertar, {2, QString("20")});
  // The lowest 64-bit integer has no positive counterpart, so ABS overflows on it in SQLite. On
  // Firebird the text abc fails the cast.
  c->Ejecutar(insertar, {3, GetParam() == mbLocal ? QString("-9223372036854775808") : QString("abc")});
  // In the table's own order, with no sort: each row is worked out as it
  // is fetched.
  const QString leer = GetParam() == mbLocal ? "SELECT COD, ABS(CAST(CTA AS INTEGER)) FROM " + tabla
                                             : "SELECT COD, CAST(CTA AS INTEGER) FROM " + tabla;
  // Every way the connection reads rows: through the driver and, on the
  // local engine, through the engine's own interface.
  for (const bool directa : {false, true}) {
    SCOPED_TRACE(directa ? "directa" : "driver");
    // Direct reading is for the local engine, so Firebird makes just the driver's pass.
    if (directa && GetParam() != mbLocal) continue;
    c->LecturaDirecta = directa;
    EXPECT_THROW(c->Ejecutar(leer), EDatabaseError);
    EXPECT_THROW(c->EjecutarLectura(leer), EDatabaseError);
    // Declared outside the try so that the count is still there after the error has destroyed the
    // reader.
    int leidas = 0;
    try {
      TLectorFilas l(*c, leer);
      while (l.Siguiente()) ++leidas;
      ADD_FAILURE() << "the rows ended after " << leidas << " with no error";
    } catch (const EDatabaseError&) {
    }
    // Up to two rows may come out first, those with 10 and 20. The check is not for exactly two,
    // which leaves an engine free to report the error sooner.
    EXPECT_LE(leidas, 2);
  }
  // Restored after the loop, which leaves the last pass's setting on the connection.
  c->LecturaDirecta = true;
  // The connection reads on afterwards.
  EXPECT_EQ(c->Ejecutar("SELECT COD FROM " + tabla + " WHERE COD < 3 ORDER BY COD").Filas.size(), 2);
}

// The local engine's reader keeps one row list for the statement: a null
// read after a value in the same column is null, not the earlier value.
TEST(LectorFilasLocal, UnNuloTrasUnValorEsNulo) {
  TBaseDatosPrueba bd(mbLocal);
  bd.CrearTabla("EMP1007", {Definicion("COD", ftInteger), Definicion("CTA", ftString, 12), Definicion("DEB", ftFloat)},
                {"COD"});
  TConexionBD* c = bd.Conexion();
  const QString tabla = c->CitarIdentificador("EMP1007");
  const QString insertar = "INSERT INTO " + tabla + " (COD, CTA, DEB) VALUES (?, ?, ?)";
  c->Ejecutar(insertar, {1, QString("x"), 2.5});
  // Both columns held a value in the first row, a text and a real, so each kind is followed by a
  // null.
  c->Ejecutar(insertar, {2, QVariant(), QVariant()});
  TLectorFilas l(*c, "SELECT COD, CTA, DEB FROM " + tabla + " ORDER BY COD");
  ASSERT_TRUE(l.Siguiente());
  EXPECT_EQ(l.Fila().value(1).toString(), QStringLiteral("x"));
  EXPECT_EQ(l.Fila().value(2).toDouble(), 2.5);
  ASSERT_TRUE(l.Siguiente());
  // A reference to the reader's own list, taken after the second Siguiente so that it is read
  // while that row is current.
  const QVariantList& fila = l.Fila();
  ASSERT_EQ(fila.size(), 3);
  EXPECT_EQ(fila[0].toLongLong(), 2);
  EXPECT_TRUE(fila[1].isNull()) << fila[1].toString().toStdString();
  EXPECT_TRUE(fila[2].isNull()) << fila[2].toString().toStdString();
  EXPECT_FALSE(l.Siguiente());
}

INSTANTIATE_TEST_SUITE_P(Motores, LectorFilasMotor, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           // Whatever is not the local engine is named Firebird. Googletest needs
                           // a different name for each value, so an engine added to the list above
                           // needs its own name here.
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
