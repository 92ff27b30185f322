// Inserting on every engine: the key check, values by column kind and
// bound with full precision, texts as the engines store them, the working
// tables, memos, and the SQL Server statements.

#include <gtest/gtest.h>

#include "support/RegistrosPrueba.h"
#include "data/AccesoRegistros.h"
#include "data/InsertarRegistros.h"
#include "platform/rtl/FormatoRegional.h"

using namespace registros_prueba;

namespace {

const QString S(QChar(0x00FF));
QString L(const QStringList& v) { return v.join(S); }

class InsertarMotor : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override { e = std::make_unique<TEmpresaPrueba>(GetParam()); }
  bool Local() const { return GetParam() == mbLocal; }
  QList<QVariantList> Diario() {
    return e->Filas("SELECT EJE, COD, NUM, IMP, CON FROM " + e->T("EMP1006") + " ORDER BY EJE, COD, NUM");
  }
  std::unique_ptr<TEmpresaPrueba> e;
};

TEST_P(InsertarMotor, InsertaUnaVezYLaSegundaNoEscribe) {
  EXPECT_TRUE(InsertarRegistro(6, L({"2014", "A", "17"})));
  ASSERT_EQ(Diario().size(), 1);
  EXPECT_EQ(Diario().first().mid(0, 3), QVariantList({2014, "A", 17}));
  EXPECT_TRUE(Diario().first().at(3).isNull());
  e->Sql("UPDATE " + e->T("EMP1006") + " SET CON='Ya estaba'");
  EXPECT_TRUE(InsertarRegistro(6, L({"2014", "A", "17"})));
  ASSERT_EQ(Diario().size(), 1);
  EXPECT_EQ(Diario().first().at(4), QVariant("Ya estaba"));
}

TEST_P(InsertarMotor, ValorVacioEnMedioYSeparadorFinal) {
  EXPECT_TRUE(InsertarRegistro(6, L({"2014", "", "17"})));
  EXPECT_EQ(Diario().first().mid(0, 3), QVariantList({2014, "", 17}));
  // A trailing separator adds no value: two columns written.
  EXPECT_TRUE(InsertarRegistro(430, L({"430", "Clientes", ""})));
  const auto filas = e->Filas("SELECT COD, NOM, TIP FROM " + e->T("EMP1430"));
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(filas.first().mid(0, 2), QVariantList({430, "Clientes"}));
  EXPECT_TRUE(filas.first().at(2).isNull());
}

TEST_P(InsertarMotor, RealesEnElFormatoDelProgramaConTodaSuPrecision) {
  EXPECT_TRUE(InsertarRegistro(6, L({"2014", "A", "1", "12,5"})));
  // Ten significant digits would lose the cents of this amount.
  EXPECT_TRUE(InsertarRegistro(6, L({"2014", "A", "2", "123456789,12"})));
  EXPECT_TRUE(InsertarRegistro(6, L({"2014", "A", "3", "99999999999"})));
  const auto filas = Diario();
  ASSERT_EQ(filas.size(), 3);
  EXPECT_EQ(filas.at(0).at(3).toDouble(), 12.5);
  EXPECT_EQ(filas.at(1).at(3).toDouble(), 123456789.12);
  EXPECT_EQ(filas.at(2).at(3).toDouble(), 99999999999.0);
}

TEST_P(InsertarMotor, RealVacioOMalFormadoEsErrorDeConversionSinEscribir) {
  for (const char* malo : {"", "12.5", "abc", "1,2,3"}) {
    EXPECT_THROW(InsertarRegistro(6, L({"2014", "A", "1", malo, "x"})), ErrorConversion) << malo;
  }
  EXPECT_TRUE(Diario().isEmpty());
}

TEST_P(InsertarMotor, TextosConApostrofoIgualesEnCadaMotor) {
  EXPECT_TRUE(InsertarRegistro(6, L({"2014", "A", "1", "0", "O'Brien"})));
  EXPECT_TRUE(InsertarRegistro(6, L({"2014", "A", "2", "0", QString(50, QChar('x'))})));
  const auto filas = Diario();
  ASSERT_EQ(filas.size(), 2);
  // Every engine keeps the apostrophe; only the width cuts a text.
  EXPECT_EQ(filas.at(0).at(4), QVariant("O'Brien"));
  EXPECT_EQ(filas.at(1).at(4), QVariant(QString(40, QChar('x'))));
}

TEST_P(InsertarMotor, MasValoresQueClaveComprobadosSegunElMotor) {
  EXPECT_TRUE(InsertarRegistro(430, L({"430", "Clientes"})));
  // Same key, another second value. The local engine checks the key
  // fields only (the record is there); the servers check every leading
  // value, then refuse the duplicate key.
  EXPECT_EQ(InsertarRegistro(430, L({"430", "Otro"})), Local());
  EXPECT_EQ(e->Filas("SELECT COD FROM " + e->T("EMP1430")).size(), 1);
}

TEST_P(InsertarMotor, TablaDeSistema) {
  EXPECT_TRUE(InsertarRegistro(905, L({"C", "Tres"})));
  EXPECT_TRUE(e->a->Fichero900[905]->Locate("COD", "C"));
  EXPECT_EQ(e->a->Fichero900[905]->FieldByName("NOM")->AsString(), "Tres");
  EXPECT_TRUE(InsertarRegistro(905, L({"C", "Otra vez"})));
  EXPECT_EQ(e->a->Fichero900[905]->RecordCount(), 3);
}

TEST_P(InsertarMotor, FicheroQueNoSePuedeAbrirNoEscribeYResponde) {
  e->a->ExisteAplicacion[8] = true;
  e->a->BDAPlicacion[8] = "BD";
  e->a->DiscoAplicacion[8] = e->bd->Raiz() + "/NOHAY";
  EXPECT_FALSE(InsertarRegistro(8415, L({"1", "A"})));
}

TEST_P(InsertarMotor, RegistroConColumnasNombradasYMemos) {
  InsertarRegistroMemo(430, "430", "NOM", "Clientes");
  auto filas = e->Filas("SELECT COD, NOM FROM " + e->T("EMP1430"));
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(filas.first(), QVariantList({430, "Clientes"}));
  InsertarRegistroMemos(430, L({"431", "Bancos"}), "TIP,NIF", L({"3", "B'1"}), "OBS", L({"línea 1", "línea 2"}));
  filas = e->Filas("SELECT NOM, TIP, NIF, OBS FROM " + e->T("EMP1430") + " WHERE COD=431");
  ASSERT_EQ(filas.size(), 1);
  // Named texts go whole as parameters; one memo column takes the whole text.
  EXPECT_EQ(filas.first().mid(0, 3), QVariantList({"Bancos", 3, "B'1"}));
  EXPECT_EQ(filas.first().at(3).toString(), L({"línea 1", "línea 2"}));
  // No key check: the engine's duplicate-key error reaches the caller.
  EXPECT_THROW(InsertarRegistroMemo(430, "430", "NOM", "Otra"), ErrorBaseDatos);
}

// An insert the engine refuses through the file's own cursor (the local
// engine's way) is cancelled: the cursor is free again and the next insert
// writes only its own row.
TEST(InsertarCursor, InsercionRechazadaSeCancela) {
  TEmpresaPrueba e(mbLocal);
  e.Sql("CREATE TRIGGER RECHAZO BEFORE INSERT ON " + e.T("EMP1006") +
        " WHEN NEW.COD='X' BEGIN SELECT RAISE(ABORT, 'rechazado'); END");
  TAccesoFichero acceso;
  ASSERT_TRUE(AccesoFichero(6, acceso));
  ASSERT_TRUE(acceso.Via == TMotorFichero::Local || acceso.Via == TMotorFichero::Sistema) << CodigoMotor(acceso.Via);
  EXPECT_FALSE(InsertarRegistro(6, L({"2014", "X", "1"})));
  EXPECT_NE(acceso.Conjunto->State(), dsInsert);
  EXPECT_TRUE(InsertarRegistro(6, L({"2014", "A", "2"})));
  const QList<QVariantList> filas = e.Filas("SELECT EJE, COD, NUM FROM " + e.T("EMP1006"));
  EXPECT_EQ(filas, QList<QVariantList>({QVariantList({2014, "A", 2})}));
}

INSTANTIATE_TEST_SUITE_P(Motores, InsertarMotor, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& info) { return std::string(NombreMotor(info.param)); });

class InsertarSQLServer : public TSQLServerPrueba {};

TEST_F(InsertarSQLServer, ComprobacionEInsercionEnlazadas) {
  EXPECT_TRUE(InsertarRegistro(6, L({"2014", "A", "17", "12,5", "O'Brien"})));
  ASSERT_EQ(con.Sentencias.size(), 2);
  // The key check with every leading present value.
  EXPECT_EQ(con.Sentencias.at(0), "SELECT * FROM EMP1006\nWHERE EJE=? AND COD=? AND NUM=? AND IMP=? AND CON=?");
  EXPECT_EQ(con.Sentencias.at(1), "INSERT INTO EMP1006\n(EJE,COD,NUM,IMP,CON)\nVALUES (?,?,?,?,?)");
  EXPECT_EQ(con.Enlaces.at(1), QVariantList({qlonglong(2014), "A", qlonglong(17), 12.5, "O'Brien"}));
  // Found: nothing is written.
  con.Filas = {{2014, "A", 17, 12.5, "O'Brien", QVariant()}};
  EXPECT_TRUE(InsertarRegistro(6, L({"2014", "A", "17"})));
  EXPECT_EQ(con.Sentencias.size(), 3);
  EXPECT_TRUE(con.Sentencias.last().startsWith("SELECT"));
}

TEST_F(InsertarSQLServer, MemosComoParametros) {
  InsertarRegistroMemos(6, L({"2014", "A", "17"}), "IMP,CON", L({"1,5", "Pago"}), "OBS", "texto");
  ASSERT_EQ(con.Sentencias.size(), 1);
  EXPECT_EQ(con.Sentencias.last(), "INSERT INTO EMP1006\n(EJE,COD,NUM,IMP,CON,OBS)\nVALUES (?,?,?,?,?,?)");
  EXPECT_EQ(con.Enlaces.last(), QVariantList({qlonglong(2014), "A", qlonglong(17), 1.5, "Pago", "texto"}));
}

class InsertarTemporal : public ::testing::Test {
 protected:
  TEmpresaPrueba e{mbLocal};
  TTemporalesPrueba t{*e.a};
};

TEST_F(InsertarTemporal, ClaveExistenteYSeparadorFinal) {
  EXPECT_TRUE(InsertarRegistroSqlIte(200, L({"a", "5", "2,5", "S", "abc"})));
  EXPECT_FALSE(InsertarRegistroSqlIte(200, L({"a", "5"})));
  // Here a trailing separator adds an empty last value: three columns.
  EXPECT_TRUE(InsertarRegistro(200, "bÿ6ÿ"));
  const auto filas = t.Filas("SELECT A, B, C, D, E FROM EMP1200 ORDER BY A");
  ASSERT_EQ(filas.size(), 2);
  EXPECT_EQ(filas.at(0).mid(0, 5), QVariantList({"a", 5, 2.5, "S", "abc"}));
  EXPECT_EQ(filas.at(1).at(2).toDouble(), 0.0);
  EXPECT_FALSE(filas.at(1).at(2).isNull());
  EXPECT_TRUE(filas.at(1).at(3).isNull());
}

TEST_F(InsertarTemporal, ErrorDelMotorEsFalso) {
  t.Sql("DROP TABLE EMP1200");
  EXPECT_FALSE(InsertarRegistroSqlIte(200, L({"a", "5"})));
}

}  // namespace
