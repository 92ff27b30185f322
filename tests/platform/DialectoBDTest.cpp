// The engine dialect: quoting, the index look-up on the engines that run
// here, and the engine of each TipoBD code.

#include <gtest/gtest.h>

#include "platform/db/DialectoBD.h"
#include "platform/db/TransaccionBD.h"
#include "support/BaseDatosPrueba.h"

namespace {

// Runs the same checks over several engines by taking TMotorBD as the test parameter, with
// NombreMotor giving each instance a readable suffix. Quoting and name refusal need no database,
// so they cover the three engines. The index statements are executed on a real test database for
// the local engine and Firebird, while those of SQL Server are only compared as text. The last
// group goes from the numeric TipoBD codes to the engine, through MotorDeTipoBD and EsMotorBD,
// which must agree with each other.
std::string NombreMotor(TMotorBD m) {
  return m == mbLocal ? "Local" : m == mbFirebird ? "Firebird" : "SQLServer";
}

class DialectoCitado : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(DialectoCitado, SoloElMotorLocalCitaLosNombres) {
  const TDialectoBD& d = TDialectoBD::De(GetParam());
  EXPECT_EQ(d.Motor(), GetParam());
  // With an empty quote the same expressions serve every engine: EMP1006 is expected between
  // double quotes on the local engine and bare on the other two.
  const QString comilla = GetParam() == mbLocal ? "\"" : "";
  EXPECT_EQ(d.Comilla(), comilla);
  EXPECT_EQ(d.Citado("EMP1006"), comilla + "EMP1006" + comilla);
  EXPECT_EQ(d.Citado("RDB$X_1"), comilla + "RDB$X_1" + comilla);
}

TEST_P(DialectoCitado, UnNombreQueNoEsIdentificadorSeRechaza) {
  const TDialectoBD& d = TDialectoBD::De(GetParam());
  // Names become part of the statement's text, and bare on two of the engines, so one that is not
  // a plain identifier has to throw before any SQL is built. The list covers a leading digit, only
  // digits, the empty name, a space, a quote and a semicolon.
  for (const char* nombre : {"1EMP006", "006", "", "EMP 1", "X\"; DROP TABLE Y", "X;"})
    EXPECT_THROW(d.Citado(nombre), EDatabaseError) << nombre;
  EXPECT_THROW(d.SentenciaCrearIndice("X_I", "1X", {"COD"}), EDatabaseError);
  // Every column is checked, not just the first: COD is valid here and 2A, in second place, must
  // still cause the refusal.
  EXPECT_THROW(d.SentenciaCrearIndice("X_I", "X", {"COD", "2A"}), EDatabaseError);
}

INSTANTIATE_TEST_SUITE_P(Motores, DialectoCitado, ::testing::Values(mbLocal, mbFirebird, mbSQLServer),
                         [](const auto& info) { return NombreMotor(info.param); });

// The index made by the dialect's statement is found by its look-up; a
// name that has no index is not.
class DialectoIndices : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(DialectoIndices, ElIndiceCreadoSeEncuentra) {
  TBaseDatosPrueba bd(GetParam());
  bd.CrearTabla("EMP1006", {Definicion("COD", ftInteger), Definicion("NOM", ftString, 20)}, {"COD"});
  const TDialectoBD& d = TDialectoBD::De(GetParam());
  TConexionBD* c = bd.Conexion();
  // The look-up has to be empty beforehand; otherwise the single row found below would not prove
  // that the dialect's own statement made the index.
  EXPECT_TRUE(c->Ejecutar(d.ConsultaIndice(), {d.IndiceBuscado("EMP1006_NOM")}).Filas.isEmpty());
  c->Ejecutar(d.SentenciaCrearIndice("EMP1006_NOM", "EMP1006", {"NOM", "COD"}));
  EXPECT_EQ(c->Ejecutar(d.ConsultaIndice(), {d.IndiceBuscado("EMP1006_NOM")}).Filas.size(), 1);
  // COD is the table's key and also a column of the new index, yet no index bears this name, so
  // the look-up must go by the index name alone.
  EXPECT_TRUE(c->Ejecutar(d.ConsultaIndice(), {d.IndiceBuscado("EMP1006_COD")}).Filas.isEmpty());
}

// The look-up of an index's columns gives them in key order with their
// direction, none once the index is dropped; a savepoint returned to undoes
// a drop made after it.
TEST_P(DialectoIndices, ColumnasEnOrdenBorradoYPuntoDeRetorno) {
  TBaseDatosPrueba bd(GetParam());
  bd.CrearTabla("EMP1006", {Definicion("COD", ftInteger), Definicion("NOM", ftString, 20)}, {"COD"});
  const TDialectoBD& d = TDialectoBD::De(GetParam());
  TConexionBD* c = bd.Conexion();
  // Turns each row into "COLUMN:flag", where 1 means descending, so a row with NOM and 0 gives
  // "NOM:0". Trimming is needed because Firebird pads the names in its system tables with blanks.
  auto columnas = [&](const QString& indice) {
    QStringList r;
    for (const QVariantList& f : c->Ejecutar(d.ConsultaColumnasIndice(), {d.IndiceBuscado(indice)}).Filas)
      r << f.value(0).toString().trimmed().toUpper() + ":" + QString::number(f.value(1).toInt());
    return r;
  };
  c->Ejecutar(d.SentenciaCrearIndice("EMP1006_NOM", "EMP1006", {"NOM", "COD"}));
  EXPECT_EQ(columnas("EMP1006_NOM"), QStringList({"NOM:0", "COD:0"}));
  EXPECT_TRUE(columnas("EMP1006_COD").isEmpty());
  if (GetParam() == mbFirebird) {
    // The last argument asks for a descending index, and the flag must then be 1 for both columns.
    c->Ejecutar(d.SentenciaCrearIndice("EMP1006_BAJ", "EMP1006", {"COD", "NOM"}, true));
    EXPECT_EQ(columnas("EMP1006_BAJ"), QStringList({"COD:1", "NOM:1"}));
  }
  {
    // Savepoints live only within a transaction, so these four statements need t active. The block
    // ends t before the checks that follow it.
    TTransaccionBD t(c);
    ASSERT_TRUE(t.Activa());
    c->Ejecutar(d.SentenciaPuntoRetorno("P"));
    c->Ejecutar(d.SentenciaBorrarIndice("EMP1006_NOM", "EMP1006"));
    c->Ejecutar(d.SentenciaVolverAlPunto("P"));
    c->Ejecutar(d.SentenciaLiberarPunto("P"));
    ASSERT_TRUE(t.Confirmar()) << t.Error().toStdString();
  }
  // Had the return to the savepoint not undone the drop, the commit would have made it final and
  // this list would be empty.
  EXPECT_EQ(columnas("EMP1006_NOM"), QStringList({"NOM:0", "COD:0"}));
  c->Ejecutar(d.SentenciaBorrarIndice("EMP1006_NOM", "EMP1006"));
  EXPECT_TRUE(columnas("EMP1006_NOM").isEmpty());
  EXPECT_TRUE(c->Ejecutar(d.ConsultaIndice(), {d.IndiceBuscado("EMP1006_NOM")}).Filas.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, DialectoIndices, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& info) { return NombreMotor(info.param); });

TEST(DialectoSQLServer, SentenciasDeIndice) {
  const TDialectoBD& d = TDialectoBD::De(mbSQLServer);
  EXPECT_EQ(d.ConsultaIndice(), "SELECT name FROM sys.indexes WHERE name=?");
  // The name to bind keeps its lower case on this engine.
  EXPECT_EQ(d.IndiceBuscado("EMP1006_nom"), QVariant("EMP1006_nom"));
  EXPECT_EQ(d.SentenciaCrearIndice("EMP1006_NOM", "EMP1006", {"NOM", "COD"}),
            "CREATE INDEX EMP1006_NOM ON EMP1006 (NOM, COD)");
  EXPECT_TRUE(d.ConsultaColumnas("EMP1006").isEmpty());
  EXPECT_EQ(d.SentenciaBorrarIndice("EMP1006_NOM", "EMP1006"), "DROP INDEX EMP1006_NOM ON EMP1006");
  EXPECT_EQ(d.ConsultaColumnasIndice(),
            "SELECT c.name, CAST(ic.is_descending_key AS INT) FROM sys.indexes i JOIN sys.index_columns ic "
            "ON ic.object_id = i.object_id AND ic.index_id = i.index_id JOIN sys.columns c "
            "ON c.object_id = ic.object_id AND c.column_id = ic.column_id WHERE i.name=? AND ic.key_ordinal > 0 "
            "ORDER BY ic.key_ordinal");
  EXPECT_EQ(d.SentenciaPuntoRetorno("DUVURO_INDICE"), "SAVE TRANSACTION DUVURO_INDICE");
  EXPECT_EQ(d.SentenciaVolverAlPunto("DUVURO_INDICE"), "ROLLBACK TRANSACTION DUVURO_INDICE");
  // SQL Server has no statement to release a savepoint, so the text is empty and a caller must not
  // execute it.
  EXPECT_TRUE(d.SentenciaLiberarPunto("DUVURO_INDICE").isEmpty());
}

// When Tiene is false no engine is expected, and Motor then serves only to choose the starting
// value in the test.
struct TCasoTipoBD {
  int TipoBD;
  bool Tiene;
  TMotorBD Motor;
};

class MotorDeTipo : public ::testing::TestWithParam<TCasoTipoBD> {};

TEST_P(MotorDeTipo, CadaCodigoSuMotor) {
  const TCasoTipoBD& caso = GetParam();
  // Starts from an engine other than the expected one, so a call that leaves it untouched is
  // noticed: code 1 starts at mbSQLServer and must end at mbLocal, code 2 starts at mbLocal and
  // must end at mbFirebird.
  TMotorBD motor = caso.Motor == mbLocal ? mbSQLServer : mbLocal;
  ASSERT_EQ(MotorDeTipoBD(caso.TipoBD, motor), caso.Tiene);
  // Code 12 must answer true for mbFirebird alone, and code 4 false for all three.
  for (TMotorBD m : {mbLocal, mbFirebird, mbSQLServer})
    EXPECT_EQ(EsMotorBD(caso.TipoBD, m), caso.Tiene && m == caso.Motor);
  if (caso.Tiene) {
    EXPECT_EQ(motor, caso.Motor);
  }
}

// Codes 1 to 3 and 11 to 13 name the same three engines in the same order; 0, 4, 10 and 14 are the
// values just outside both ranges.
INSTANTIATE_TEST_SUITE_P(Codigos, MotorDeTipo,
                         ::testing::Values(TCasoTipoBD{1, true, mbLocal}, TCasoTipoBD{11, true, mbLocal},
                                           TCasoTipoBD{2, true, mbFirebird}, TCasoTipoBD{12, true, mbFirebird},
                                           TCasoTipoBD{3, true, mbSQLServer}, TCasoTipoBD{13, true, mbSQLServer},
                                           TCasoTipoBD{0, false, mbLocal}, TCasoTipoBD{4, false, mbLocal},
                                           TCasoTipoBD{10, false, mbLocal}, TCasoTipoBD{14, false, mbLocal}),
                         [](const auto& info) { return "TipoBD" + std::to_string(info.param.TipoBD); });

}  // namespace
