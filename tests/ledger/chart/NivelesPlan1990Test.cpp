// The level screens of the 1990 chart (groups 1, subgroups 3, accounts 2)
// worked from the keyboard on every engine: a record typed, named from the
// official chart with function 6, saved, read and deleted; subgroups and
// accounts refused under a missing upper level.

#include <gtest/gtest.h>

#include "ledger/EmpresaLedger.h"
#include "controls/Entrada.h"
#include "ledger/chart/P01.h"
#include "ledger/chart/P02.h"
#include "ledger/chart/P03.h"
#include "recordbar/Barra.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

namespace {

// Exercises the three upper levels of the chart, where a code contains its parents: account 572
// belongs to subgroup 57 and group 5. Clave types a code and leaves the field, which either reads
// the record, starts a new one or refuses the code, so names and messages are checked right after
// it. File numbers follow the level and screen numbers do not: TF03 writes subgroups to file 2 and
// TF02 writes accounts to file 3. Parent rows are inserted directly, so a test chooses which level
// is missing.
class NivelesPlan1990 : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override { e = std::make_unique<TEmpresaLedger>(GetParam()); }
  void TearDown() override { e.reset(); }
  // Types the code into the key field and leaves it.
  static void Clave(TEntrada* Codigo, const QString& Texto) {
    Codigo->Foco();
    Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  std::unique_ptr<TEmpresaLedger> e;
};

TEST_P(NivelesPlan1990, GrupoConNombreOficialSeGrabaLeeYBorra) {
  TF01 p;
  ASSERT_TRUE(MostrarActiva(&p));
  EXPECT_EQ(p.windowTitle(), QStringLiteral("Grupos"));
  Clave(p.Codigo, QStringLiteral("4"));
  // Insertar is true while the code typed has no stored record.
  EXPECT_TRUE(p.Barra1->Insertar);
  Teclado::Pulsar(Qt::Key_F6);
  EXPECT_EQ(p.Nombre->Text(), QStringLiteral("Acreedores y deudores por operaciones de tráfico"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(e->Filas(1, "COD"), QStringList{"4:Acreedores y deudores por operaciones de tráfico"});

  // A code the official chart lacks keeps the name typed.
  Clave(p.Codigo, QStringLiteral("8"));
  p.Nombre->Foco();
  Teclado::Teclear(QStringLiteral("Mi grupo"));
  Teclado::Salir();
  Teclado::Pulsar(Qt::Key_F6);
  EXPECT_EQ(p.Nombre->Text(), QStringLiteral("Mi grupo"));
  Teclado::Pulsar(Qt::Key_F1);

  Clave(p.Codigo, QStringLiteral("4"));
  // The same code is now found, so the name checked below is the stored one.
  EXPECT_FALSE(p.Barra1->Insertar);
  EXPECT_EQ(p.Nombre->Text(), QStringLiteral("Acreedores y deudores por operaciones de tráfico"));
  Mensajes().Responder(true);
  Teclado::Pulsar(Qt::Key_F2);
  // The remaining row shows that the delete was limited to the code read.
  EXPECT_EQ(e->Filas(1, "COD"), QStringList{"8:Mi grupo"});
}

TEST_P(NivelesPlan1990, SubgrupoSinGrupoSeRechazaYConGrupoSeGraba) {
  TF03 p;
  ASSERT_TRUE(MostrarActiva(&p));
  Clave(p.Codigo, QStringLiteral("43"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El Grupo contable no ha sido creado|"});
  EXPECT_EQ(p.Codigo->Text(), QString());
  // After the refusal the key is empty, and saving must leave the file as it was.
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(e->Filas(2, "COD").isEmpty());

  e->Insertar(1, {{"COD", 4}, {"NOM", "Grupo cuatro"}});
  Clave(p.Codigo, QStringLiteral("43"));
  EXPECT_EQ(p.NombreGrupo->Text(), QStringLiteral("Grupo cuatro"));
  Teclado::Pulsar(Qt::Key_F6);
  Teclado::Pulsar(Qt::Key_F1);
  // The group 4 in the last place was never typed; it is taken from the code 43.
  EXPECT_EQ(e->Filas(2, "COD", {"GRU"}), QStringList{"43:Clientes:4"});
  Clave(p.Codigo, QStringLiteral("43"));
  EXPECT_EQ(p.Nombre->Text(), QStringLiteral("Clientes"));
  Mensajes().Responder(true);
  Teclado::Pulsar(Qt::Key_F2);
  EXPECT_TRUE(e->Filas(2, "COD").isEmpty());
}

TEST_P(NivelesPlan1990, CuentaPideGrupoYSubgrupo) {
  // The group exists and its subgroup does not, so the second level is the one refused.
  e->Insertar(1, {{"COD", 5}, {"NOM", "Financieras"}});
  TF02 p;
  ASSERT_TRUE(MostrarActiva(&p));
  Clave(p.Codigo, QStringLiteral("572"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El Subgrupo contable no ha sido creado|"});
  EXPECT_EQ(p.Codigo->Text(), QString());

  e->Insertar(2, {{"COD", 57}, {"NOM", "Tesorería"}, {"GRU", 5}});
  Clave(p.Codigo, QStringLiteral("572"));
  EXPECT_EQ(p.NombreGrupo->Text(), QStringLiteral("Financieras"));
  EXPECT_EQ(p.NombreSubgrupo->Text(), QStringLiteral("Tesorería"));
  Teclado::Pulsar(Qt::Key_F6);
  Teclado::Pulsar(Qt::Key_F1);
  // Group 5 and subgroup 57 are stored with the account, both derived from 572.
  EXPECT_EQ(e->Filas(3, "COD", {"GRU", "SUB"}),
            QStringList{"572:Bancos e instituciones de crédito c/c vista, euros:5:57"});

  // A group missing is named before the subgroup.
  Clave(p.Codigo, QStringLiteral("430"));
  // Both group 4 and subgroup 43 are missing here. last() is used because the refusal of 572 is
  // still in the list.
  EXPECT_EQ(Mensajes().Textos().last(), QStringLiteral("El Grupo contable no ha sido creado|"));
}

INSTANTIATE_TEST_SUITE_P(Motores, NivelesPlan1990, ::testing::Values(mbLocal, mbFirebird), NombreMotor);

}  // namespace
