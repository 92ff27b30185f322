// The engine dialect: quoting, the index look-up on the engines that run
// here, and the engine of each TipoBD code.

#include <gtest/gtest.h>

#include "platform/db/DialectoBD.h"
#include "support/BaseDatosPrueba.h"

namespace {

std::string NombreMotor(TMotorBD m) {
  return m == mbLocal ? "Local" : m == mbFirebird ? "Firebird" : "SQLServer";
}

class DialectoCitado : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(DialectoCitado, SoloElMotorLocalCitaLosNombres) {
  const TDialectoBD& d = TDialectoBD::De(GetParam());
  EXPECT_EQ(d.Motor(), GetParam());
  const QString comilla = GetParam() == mbLocal ? "\"" : "";
  EXPECT_EQ(d.Comilla(), comilla);
  EXPECT_EQ(d.Citado("EMP1006"), comilla + "EMP1006" + comilla);
  EXPECT_EQ(d.Citado("RDB$X_1"), comilla + "RDB$X_1" + comilla);
}

TEST_P(DialectoCitado, UnNombreQueNoEsIdentificadorSeRechaza) {
  const TDialectoBD& d = TDialectoBD::De(GetParam());
  for (const char* nombre : {"1EMP006", "006", "", "EMP 1", "X\"; DROP TABLE Y", "X;"})
    EXPECT_THROW(d.Citado(nombre), EDatabaseError) << nombre;
  EXPECT_THROW(d.SentenciaCrearIndice("X_I", "1X", {"COD"}), EDatabaseError);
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
  EXPECT_TRUE(c->Ejecutar(d.ConsultaIndice(), {d.IndiceBuscado("EMP1006_NOM")}).Filas.isEmpty());
  c->Ejecutar(d.SentenciaCrearIndice("EMP1006_NOM", "EMP1006", {"NOM", "COD"}));
  EXPECT_EQ(c->Ejecutar(d.ConsultaIndice(), {d.IndiceBuscado("EMP1006_NOM")}).Filas.size(), 1);
  EXPECT_TRUE(c->Ejecutar(d.ConsultaIndice(), {d.IndiceBuscado("EMP1006_COD")}).Filas.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, DialectoIndices, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& info) { return NombreMotor(info.param); });

TEST(DialectoSQLServer, SentenciasDeIndice) {
  const TDialectoBD& d = TDialectoBD::De(mbSQLServer);
  EXPECT_EQ(d.ConsultaIndice(), "SELECT name FROM sys.indexes WHERE name=?");
  EXPECT_EQ(d.IndiceBuscado("EMP1006_nom"), QVariant("EMP1006_nom"));
  EXPECT_EQ(d.SentenciaCrearIndice("EMP1006_NOM", "EMP1006", {"NOM", "COD"}),
            "CREATE INDEX EMP1006_NOM ON EMP1006 (NOM, COD)");
  EXPECT_TRUE(d.ConsultaColumnas("EMP1006").isEmpty());
}

struct TCasoTipoBD {
  int TipoBD;
  bool Tiene;
  TMotorBD Motor;
};

class MotorDeTipo : public ::testing::TestWithParam<TCasoTipoBD> {};

TEST_P(MotorDeTipo, CadaCodigoSuMotor) {
  const TCasoTipoBD& caso = GetParam();
  TMotorBD motor = caso.Motor == mbLocal ? mbSQLServer : mbLocal;
  ASSERT_EQ(MotorDeTipoBD(caso.TipoBD, motor), caso.Tiene);
  for (TMotorBD m : {mbLocal, mbFirebird, mbSQLServer})
    EXPECT_EQ(EsMotorBD(caso.TipoBD, m), caso.Tiene && m == caso.Motor);
  if (caso.Tiene) {
    EXPECT_EQ(motor, caso.Motor);
  }
}

INSTANTIATE_TEST_SUITE_P(Codigos, MotorDeTipo,
                         ::testing::Values(TCasoTipoBD{1, true, mbLocal}, TCasoTipoBD{11, true, mbLocal},
                                           TCasoTipoBD{2, true, mbFirebird}, TCasoTipoBD{12, true, mbFirebird},
                                           TCasoTipoBD{3, true, mbSQLServer}, TCasoTipoBD{13, true, mbSQLServer},
                                           TCasoTipoBD{0, false, mbLocal}, TCasoTipoBD{4, false, mbLocal},
                                           TCasoTipoBD{10, false, mbLocal}, TCasoTipoBD{14, false, mbLocal}),
                         [](const auto& info) { return "TipoBD" + std::to_string(info.param.TipoBD); });

}  // namespace
