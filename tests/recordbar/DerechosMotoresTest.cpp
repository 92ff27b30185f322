// The rights of file 45013 and the grid's descriptions read on every
// engine that runs here.

#include "controls/Tabla.h"
#include "support/ComunPrueba.h"
#include "data/Consultas.h"
#include "recordbar/BotonesBarra.h"

namespace {

// Runs the rights look-up and the grid's description look-up against real tables on the local and
// Firebird engines. The fixture creates VZK013 in a fresh test company before each test and fills
// it with rows for two users, so that what is read depends on the whole key. The description test
// adds its own two tables to the same company. The last test needs no database: it builds the
// rights query and inspects its text and bound values.
class DerechosMotor : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaPrueba>(GetParam());
    TComunPrueba& comun = e->Comun();
    comun.Conexion()->Ejecutar(SentenciaCrearTabla(
        GetParam(), QStringLiteral("VZK013"),
        {Definicion("USU", ftInteger), Definicion("PRO", ftString, 6), Definicion("FIC", ftInteger),
         Definicion("GRA", ftString, 1), Definicion("BOR", ftString, 1)},
        {"USU", "PRO", "FIC"}));
    const QString ins = QStringLiteral("INSERT INTO VZK013 (USU,PRO,FIC,GRA,BOR) VALUES (?,?,?,?,?)");
    comun.Conexion()->Ejecutar(ins, {1, QStringLiteral("DUVURO"), 401, QStringLiteral("*"), QStringLiteral(" ")});
    comun.Conexion()->Ejecutar(ins, {1, QStringLiteral("DUVURO"), 402, QStringLiteral(" "), QStringLiteral("*")});
    // This row and the next each miss the wanted key in one column, the program here and the user
    // there. Both forbid everything, so a filter that lost PRO or USU would show up in the checks
    // on file 403.
    comun.Conexion()->Ejecutar(ins, {1, QStringLiteral("DUVUVU"), 403, QStringLiteral("*"), QStringLiteral("*")});
    comun.Conexion()->Ejecutar(ins, {2, QStringLiteral("DUVURO"), 403, QStringLiteral("*"), QStringLiteral("*")});
  }
  void TearDown() override { e.reset(); }
  std::unique_ptr<TEmpresaPrueba> e;
};

TEST_P(DerechosMotor, FilaDelUsuarioDelProgramaYDelFichero) {
  const TAplicacion& a = *e->a;
  ASSERT_EQ(a.NumeroUsuario, 1);
  // An asterisk forbids and a blank allows: row 401 has GRA "*" and BOR " ", which gives NoGrabar
  // true and NoBorrar false.
  const TDerechosFichero f401 = LeerDerechosFichero(a, 401);
  EXPECT_TRUE(f401.NoGrabar);
  EXPECT_FALSE(f401.NoBorrar);
  const TDerechosFichero f402 = LeerDerechosFichero(a, 402);
  EXPECT_FALSE(f402.NoGrabar);
  EXPECT_TRUE(f402.NoBorrar);
  // Rows of another program or another user do not count.
  const TDerechosFichero f403 = LeerDerechosFichero(a, 403);
  // Without a matching row both flags are false, so no row means no restriction.
  EXPECT_FALSE(f403.NoGrabar);
  EXPECT_FALSE(f403.NoBorrar);
}

TEST_P(DerechosMotor, DescripcionesDelGrid) {
  e->CrearTabla(QStringLiteral("EMP1415"), {Definicion("CTA", ftString, 10), Definicion("NOM", ftString, 40)},
                {"CTA"});
  e->Insertar(QStringLiteral("EMP1415"), {{QStringLiteral("P1"), QStringLiteral("Alfa")},
                                          {QStringLiteral("P2"), QStringLiteral("Beta")}});
  e->CrearTabla(QStringLiteral("EMP1002"),
                {Definicion("EMP", ftString, 6), Definicion("ACT", ftInteger), Definicion("DES", ftString, 20)},
                {"EMP", "ACT"});
  e->Insertar(QStringLiteral("EMP1002"), {{QStringLiteral("P1"), 1, QStringLiteral("Primera")},
                                          {QStringLiteral("P1"), 2, QStringLiteral("Segunda")}});
  // The file number selects the table: 415 reads EMP1415 and 2, further down, reads EMP1002.
  EXPECT_EQ(TTabla::DescripcionFichero(415, {QStringLiteral("P2")}, QStringLiteral("NOM")), QStringLiteral("Beta"));
  EXPECT_EQ(TTabla::DescripcionFichero(415, {QStringLiteral("P9")}, QStringLiteral("NOM")), QString());
  // Key values go in key order, EMP then ACT. Both rows share P1, so "Segunda" comes back only if
  // the second value is compared too.
  EXPECT_EQ(TTabla::DescripcionFichero(2, {QStringLiteral("P1"), 2}, QStringLiteral("DES")),
            QStringLiteral("Segunda"));
  // A column that does not exist leaves the cell blank.
  EXPECT_EQ(TTabla::DescripcionFichero(415, {QStringLiteral("P1")}, QStringLiteral("NOEXISTE")), QString());
}

TEST(DerechosSqlServer, ValoresLigadosEnLaSentencia) {
  TPeticionConsulta p;
  p.Forma = fcSQL;
  p.Tabla = QStringLiteral("VZK013");
  p.Orden = QStringLiteral("FIC");
  p.Campos = QStringLiteral("GRA,BOR");
  // The quote in the program name would end a literal if the value were pasted into the SQL. It
  // has to travel whole in Valores, in the order user, program, file.
  p.Filtro = FiltroDerechos(7, QStringLiteral("DUVURO' OR '1'='1"), 401);
  const TSentenciaConsulta s = ConstruirConsulta(p);
  EXPECT_TRUE(s.SQL.contains(QStringLiteral("VZK013"))) << s.SQL.toStdString();
  EXPECT_EQ(s.SQL.count(QLatin1Char('?')), 3) << s.SQL.toStdString();
  EXPECT_FALSE(s.SQL.contains(QStringLiteral("DUVURO"))) << s.SQL.toStdString();
  EXPECT_EQ(s.Valores, QVariantList({7, QStringLiteral("DUVURO' OR '1'='1"), 401}));
}

INSTANTIATE_TEST_SUITE_P(Motores, DerechosMotor, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) { return std::string(NombreMotor(i.param)); });

}  // namespace
