// The transaction guard: what runs under it is undone unless committed.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/db/TransaccionBD.h"
#include "support/BaseDatosPrueba.h"

namespace {

// Checks on both engines that a TTransaccionBD undoes uncommitted work when it goes out of scope.
// The guard and the helpers Insertar and Filas share the connection of bd, so the inserts fall
// inside the guard's transaction while it is active.
class TransaccionMotor : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    bd = std::make_unique<TBaseDatosPrueba>(GetParam());
    bd->CrearTabla("EMP1006", {Definicion("COD", ftInteger)}, {"COD"});
  }
  qlonglong Filas() {
    return bd->Conexion()->Ejecutar("SELECT COUNT(*) FROM EMP1006").Filas.value(0).value(0).toLongLong();
  }
  void Insertar(int cod) { bd->Conexion()->Ejecutar("INSERT INTO EMP1006 (COD) VALUES (?)", {cod}); }
  std::unique_ptr<TBaseDatosPrueba> bd;
};

TEST_P(TransaccionMotor, UnErrorQueSaleDelAmbitoDeshaceLoHecho) {
  EXPECT_THROW(
      {
        TTransaccionBD t(bd->Conexion());
        ASSERT_TRUE(t.Activa());
        Insertar(1);
        throw std::runtime_error("fallo");
      },
      std::runtime_error);
  // The exception has already destroyed the guard by now, so the count shows the undone state.
  EXPECT_EQ(Filas(), 0);
}

TEST_P(TransaccionMotor, ConfirmadaQuedaYSinIniciarNoHaceNada) {
  {
    TTransaccionBD t(bd->Conexion());
    Insertar(1);
    EXPECT_TRUE(t.Confirmar());
    EXPECT_FALSE(t.Activa());
  }
  {
    // With false no transaction starts, and Confirmar still returns true because there is nothing
    // to commit.
    TTransaccionBD t(bd->Conexion(), false);
    EXPECT_FALSE(t.Activa());
    Insertar(2);  // committed at once, outside any transaction
    EXPECT_TRUE(t.Confirmar());
  }
  // One row from the committed guard and one inserted outside a transaction.
  EXPECT_EQ(Filas(), 2);
  TTransaccionBD sinConexion(nullptr);
  EXPECT_FALSE(sinConexion.Activa());
}

INSTANTIATE_TEST_SUITE_P(Motores, TransaccionMotor, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& info) {
                           return std::string(info.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
