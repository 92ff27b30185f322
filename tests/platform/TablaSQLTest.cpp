// The engines' table objects: the same cursor, Locate and writes on the
// local engine and on embedded Firebird.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <memory>

#include "support/BaseDatosPrueba.h"

namespace {

// Runs each case on the local engine and on Firebird, with a new database per test. SetUp creates
// EMP1006, keyed by EJE and COD, and leaves the cursor tabla closed, so a case must call Open
// before it reads or writes rows. Grabar writes through that cursor and Recorrido walks it from
// the first row to the end, so both move it. LeidoEnOtroPuesto reads through a separate connection
// and so sees only what has been committed.
class TablaMotor : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    bd = std::make_unique<TBaseDatosPrueba>(GetParam());
    bd->CrearTabla(QStringLiteral("EMP1006"),
                   {Definicion("EJE", ftInteger), Definicion("COD", ftString, 10), Definicion("NOM", ftString, 40),
                    Definicion("IMP", ftFloat), Definicion("OBS", ftMemo)},
                   {"EJE", "COD"});
    tabla.reset(bd->NuevaTabla(QStringLiteral("EMP1006")));
  }
  // Posts one row and leaves OBS unset. If Post throws, as with a repeated key, the table is still
  // inserting and the caller has to Cancel before going on.
  void Grabar(qlonglong eje, const QString& cod, const QString& nom, double imp) {
    tabla->Insert();
    tabla->FieldByName("EJE")->setValue(eje);
    tabla->FieldByName("COD")->setValue(cod);
    tabla->FieldByName("NOM")->setValue(nom);
    tabla->FieldByName("IMP")->setValue(imp);
    tabla->Post();
  }
  // Gives the keys in cursor order, such as "2024/A". The cursor ends at Eof, so a caller that
  // needs a current row must position it again.
  QStringList Recorrido() {
    QStringList claves;
    for (tabla->First(); !tabla->Eof(); tabla->Next())
      claves << tabla->FieldByName("EJE")->AsString() + "/" + tabla->FieldByName("COD")->AsString();
    return claves;
  }
  // What a second workstation reads, on a connection of its own.
  QVariant LeidoEnOtroPuesto(const QString& sql) {
    if (GetParam() == mbFirebird) {
      TIBDatabase otra;
      otra.setDatabaseName(bd->FicheroFirebird());
      otra.Open();
      const TResultadoSQL r = otra.Ejecutar(sql);
      // No row gives an invalid QVariant, which converts to an empty string or to 0.
      return r.Filas.isEmpty() ? QVariant() : r.Filas.first().value(0);
    }
    QVariant valor;
    {
      // The inner block destroys the query and the database handle before removeDatabase runs; Qt
      // warns about a connection still in use if one of them is alive then. The connection has a
      // name of its own, so it does not replace the default one.
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "otro_puesto");
      db.setDatabaseName(FicheroLocalDeCarpeta(bd->Carpeta()));
      EXPECT_TRUE(db.open());
      QSqlQuery q(db);
      if (q.exec(sql) && q.next()) valor = q.value(0);
    }
    // Frees the name, so the next call can add the connection again.
    QSqlDatabase::removeDatabase("otro_puesto");
    return valor;
  }
  // Declared before tabla, so the cursor is destroyed first and the database after it.
  std::unique_ptr<TBaseDatosPrueba> bd;
  std::unique_ptr<TTablaSQL> tabla;
};

TEST_P(TablaMotor, DefinicionesYClaveDelMotor) {
  tabla->UpdateFieldDefs();
  tabla->UpdateIndexDefs();
  // The definitions are read from the engine without opening the table.
  ASSERT_EQ(tabla->FieldDefs().size(), 5);
  EXPECT_EQ(tabla->FieldDefs().at(0).DataType, ftInteger);
  EXPECT_EQ(tabla->FieldDefs().at(1).DataType, ftString);
  EXPECT_EQ(tabla->FieldDefs().at(1).Size, 10);
  EXPECT_EQ(tabla->FieldDefs().at(3).DataType, ftFloat);
  EXPECT_EQ(tabla->FieldDefs().at(4).DataType, ftMemo);
  EXPECT_EQ(tabla->IndexFields(), "EJE;COD");
}

TEST_P(TablaMotor, RecorreEnOrdenDeClave) {
  tabla->Open();
  EXPECT_TRUE(tabla->IsEmpty());
  EXPECT_TRUE(tabla->Eof());
  Grabar(2024, "B", "Segundo", 1);
  Grabar(2023, "Z", "Primero", 2);
  Grabar(2024, "A", "Tercero", 3);
  Grabar(2024, "a", "Cuarto", 4);
  // EJE decides first, then COD by character code: "A" is 65, "B" 66 and "a" 97, so the lower case
  // key comes last. The rows were inserted in another order (B, Z, A, a).
  EXPECT_EQ(Recorrido(), QStringList({"2023/Z", "2024/A", "2024/B", "2024/a"}));
  EXPECT_EQ(tabla->RecordCount(), 4);
  // Last and back.
  tabla->Last();
  EXPECT_EQ(tabla->FieldByName("COD")->AsString(), "a");
  tabla->Prior();
  EXPECT_EQ(tabla->FieldByName("COD")->AsString(), "B");
  tabla->First();
  // Prior on the first row sets Bof but leaves that row current, so its fields can still be read.
  tabla->Prior();
  EXPECT_TRUE(tabla->Bof());
  EXPECT_EQ(tabla->FieldByName("COD")->AsString(), "Z");
}

TEST_P(TablaMotor, LocateExactoYUnFalloNoMueveElCursor) {
  tabla->Open();
  Grabar(2024, "A", "Uno", 1);
  Grabar(2024, "B", "Dos", 2);
  // Values pair with the column names by position: EJE is 2024 and COD is "B".
  ASSERT_TRUE(tabla->Locate("EJE;COD", QVariantList{2024, "B"}));
  EXPECT_EQ(tabla->FieldByName("NOM")->AsString(), "Dos");
  // Case-sensitive: "dos" is not "Dos".
  EXPECT_FALSE(tabla->Locate("NOM", "dos"));
  EXPECT_EQ(tabla->FieldByName("COD")->AsString(), "B");
  // The row sought comes before the current one (A before B), so Locate must search the whole
  // table and not just from the cursor onwards.
  EXPECT_TRUE(tabla->Locate("NOM", "Uno"));
  EXPECT_EQ(tabla->FieldByName("COD")->AsString(), "A");
  // A number typed as text finds the integer column.
  EXPECT_TRUE(tabla->Locate("EJE;COD", QVariantList{"2024", "B"}));
}

TEST_P(TablaMotor, EditarBorrarYVaciarQuedanGrabados) {
  tabla->Open();
  Grabar(1, "A", "Uno", 1.25);
  Grabar(1, "B", "Dos", 2);
  Grabar(1, "C", "Tres", 3);
  // Starts from the middle row of A, B and C, so the two deletes below cover both moves: B goes on
  // to C, and C, being last, goes back to A.
  ASSERT_TRUE(tabla->Locate("COD", "B"));
  tabla->Edit();
  tabla->FieldByName("NOM")->setValue("Doce");
  tabla->FieldByName("OBS")->setValue(QString("línea ñ\nsegunda"));
  tabla->Post();
  // Every write is committed at once: another workstation sees it.
  EXPECT_EQ(LeidoEnOtroPuesto("SELECT NOM FROM EMP1006 WHERE COD = 'B'").toString(), "Doce");
  std::unique_ptr<TTablaSQL> otra(bd->NuevaTabla("EMP1006"));
  otra->Open();
  ASSERT_TRUE(otra->Locate("COD", "B"));
  EXPECT_EQ(otra->FieldByName("NOM")->AsString(), "Doce");
  EXPECT_EQ(otra->FieldByName("OBS")->AsString(), QString("línea ñ\nsegunda"));
  // The edit did not touch IMP, so it keeps the 2 it was inserted with.
  EXPECT_EQ(otra->FieldByName("IMP")->AsFloat(), 2.0);
  // Deleting moves to the next row; the last one moves back.
  tabla->Delete();
  EXPECT_EQ(tabla->FieldByName("COD")->AsString(), "C");
  tabla->Delete();
  EXPECT_EQ(tabla->FieldByName("COD")->AsString(), "A");
  EXPECT_EQ(tabla->RecordCount(), 1);
  // Changing the key moves the record.
  tabla->Edit();
  tabla->FieldByName("COD")->setValue("Q");
  tabla->Post();
  EXPECT_EQ(Recorrido(), QStringList({"1/Q"}));
  // One row in the engine shows that 1/A became 1/Q, and that no second row was added beside it.
  EXPECT_EQ(LeidoEnOtroPuesto("SELECT COUNT(*) FROM EMP1006").toInt(), 1);
  tabla->EmptyTable();
  EXPECT_TRUE(tabla->IsEmpty());
  EXPECT_EQ(LeidoEnOtroPuesto("SELECT COUNT(*) FROM EMP1006").toInt(), 0);
  // This cursor stayed open while the rows were removed. First must find the table empty and not
  // show a row read earlier.
  otra->First();
  EXPECT_TRUE(otra->IsEmpty());
}

TEST_P(TablaMotor, ClaveRepetidaEsUnErrorYCancelarDeja) {
  tabla->Open();
  Grabar(1, "A", "Uno", 1);
  EXPECT_THROW(Grabar(1, "A", "Otro", 2), EDatabaseError);
  // The failed Post keeps the insert pending. Cancel then drops it and returns to the stored row,
  // whose NOM is still "Uno".
  EXPECT_EQ(tabla->State(), dsInsert);
  tabla->Cancel();
  EXPECT_EQ(tabla->FieldByName("NOM")->AsString(), "Uno");
  EXPECT_EQ(tabla->RecordCount(), 1);
}

TEST_P(TablaMotor, EnteroDeOnceCifrasYRealesDobles) {
  bd->CrearTabla("EMP1010", {Definicion("CTA", ftInteger), Definicion("IMP", ftFloat)}, {"CTA"});
  std::unique_ptr<TTablaSQL> t(bd->NuevaTabla("EMP1010"));
  t->Open();
  t->Insert();
  // Above 2147483647, the largest 32-bit integer, so an ftInteger column has to hold 64 bits.
  t->FieldByName("CTA")->setValue(qlonglong(99999999999));
  t->FieldByName("IMP")->setValue(123456789012.34);
  t->Post();
  // Closing and opening again makes the values come from the engine and not from the edited
  // record.
  t->Close();
  t->Open();
  ASSERT_TRUE(t->Locate("CTA", qlonglong(99999999999)));
  EXPECT_EQ(t->FieldByName("CTA")->AsInteger(), 99999999999LL);
  // Compared exactly: these 14 significant digits fit a double, while a single-precision column
  // would keep about 7.
  EXPECT_EQ(t->FieldByName("IMP")->AsFloat(), 123456789012.34);
}

TEST_P(TablaMotor, TablaQueNoExisteNoSeAbre) {
  std::unique_ptr<TTablaSQL> t(bd->NuevaTabla("EMP1999"));
  EXPECT_THROW(t->Open(), EDatabaseError);
  EXPECT_FALSE(t->Active());
}

TEST_P(TablaMotor, BlancosFinalesNoCuentanAlBuscar) {
  tabla->Open();
  // Stored with two trailing blanks and sought without them.
  Grabar(1, "A", "X  ", 0);
  EXPECT_TRUE(tabla->Locate("NOM", "X"));
}

// A record written through the cursor is read back only when something
// looks at it: the post is one statement, and the record then shows the
// row as the engine keeps it (here a trigger changes a column).
TEST_P(TablaMotor, LoGrabadoSeReleeSoloAlMirarlo) {
  TConexionBD* c = bd->Conexion();
  // SQLite triggers cannot assign to NEW, so the local one updates the row after the insert; the
  // Firebird one changes NEW.NOM before it. Both act only on COD 'A'.
  if (GetParam() == mbLocal)
    c->Ejecutar("CREATE TRIGGER MOTOR AFTER INSERT ON \"EMP1006\" WHEN NEW.COD = 'A' BEGIN "
                "UPDATE \"EMP1006\" SET NOM = 'Motor' WHERE EJE = NEW.EJE AND COD = NEW.COD; END");
  else
    c->Ejecutar("CREATE TRIGGER MOTOR FOR EMP1006 BEFORE INSERT AS BEGIN IF (NEW.COD = 'A') THEN "
                "NEW.NOM = 'Motor'; END");
  tabla->Open();
  Grabar(1, "B", "Dos", 2);
  // Counted from here, so creating the trigger, opening the table and writing row B are left out.
  const int antes = c->SentenciasEjecutadas;
  Grabar(1, "A", "Uno", 1);
  EXPECT_EQ(c->SentenciasEjecutadas - antes, 1);
  EXPECT_FALSE(tabla->Eof());
  EXPECT_EQ(tabla->FieldByName("NOM")->AsString(), "Motor");
  EXPECT_EQ(tabla->FieldByName("IMP")->AsFloat(), 1.0);
  // Eof and the two field reads together cost one more statement: the row is fetched once and then
  // kept.
  EXPECT_EQ(c->SentenciasEjecutadas - antes, 2);
  // The neighbours are those of the row written.
  tabla->Next();
  EXPECT_EQ(tabla->FieldByName("COD")->AsString(), "B");
  tabla->Prior();
  EXPECT_EQ(tabla->FieldByName("COD")->AsString(), "A");
  // An edit of a record just written starts from the row read back; a
  // cancel comes back to it.
  Grabar(1, "C", "Tres", 3);
  tabla->Edit();
  EXPECT_EQ(tabla->FieldByName("NOM")->AsString(), "Tres");
  tabla->FieldByName("NOM")->setValue("Trece");
  tabla->Cancel();
  EXPECT_EQ(tabla->FieldByName("NOM")->AsString(), "Tres");
  // A record written and then deleted by the cursor.
  Grabar(1, "D", "Cuatro", 4);
  // Nothing reads the record between the post and this delete, so the cursor must already know
  // which row it is on; only 1/D may go.
  tabla->Delete();
  EXPECT_EQ(Recorrido(), QStringList({"1/A", "1/B", "1/C"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, TablaMotor, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& info) {
                           // Ends the test name, as in RecorreEnOrdenDeClave/Firebird. GoogleTest
                           // needs these suffixes to be unique and free of spaces and punctuation.
                           return std::string(info.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
