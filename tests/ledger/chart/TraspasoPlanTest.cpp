// The transition from the 1990 chart to the 2008 chart on both engines:
// the proposal's three tables, the assignment, the new subaccounts with
// their levels, the fixed-asset cards, groups 8 and 9, and a failure
// half-way that leaves every file as it was.

#include <gtest/gtest.h>

#include "EmpresaTraspaso.h"
#include "common/Errores.h"
#include "accounting/TraspasoPlan.h"

namespace {

// Each row becomes "old>new", with /G when it is marked as created and /N when it is marked not to
// be created. A subaccount without an assignment ends at the arrow, as in "4300001>".
QStringList Textos(const QList<TFilaTraspaso>& Filas) {
  QStringList r;
  for (const TFilaTraspaso& f : Filas)
    r << f.Subcuenta + '>' + f.Cuenta + (f.Creada ? "/G" : "") + (f.NoCrear ? "/N" : "");
  return r;
}

class TraspasoPlanTest : public ::testing::TestWithParam<TMotorBD> {
 protected:
  // The rows are chosen so that each table of the proposal gets something: a stored assignment, an
  // account from the list, a recommended account, no assignment at all and a "No crear" mark.
  void SetUp() override {
    t = std::make_unique<EmpresaTraspaso>(GetParam());
    t->Subcuenta1990(QStringLiteral("2000001"), QStringLiteral("GASTOS DE CONSTITUCION"));
    // The third argument is the auxiliary account. Both it and the subaccount must move together,
    // 2230 to 2130 and 2230001 to 2130001.
    t->Subcuenta1990(QStringLiteral("2230001"), QStringLiteral("TORNO"), 2230);
    t->Subcuenta1990(QStringLiteral("4300001"), QStringLiteral("CLIENTE UNO"));
    t->Subcuenta1990(QStringLiteral("4721005"), QStringLiteral("IVA SOPORTADO 21"));
    t->Subcuenta1990(QStringLiteral("1130002"), QStringLiteral("RESERVA ESPECIAL"));
    t->Subcuenta1990(QStringLiteral("6000001"), QStringLiteral("COMPRAS"));
    // Not of the plan's seven digits: skipped.
    t->Subcuenta1990(QStringLiteral("570001"), QStringLiteral("CAJA"));
    t->e->Insertar(39, {{"COD", 2230}, {"NOM", "MAQUINARIA 1990"}, {"GRU", 2}, {"SUB", 22}, {"CTA", 223}});
    t->Asignacion(QStringLiteral("1130002"), QStringLiteral("1140002"));
    // No 2008 code and the mark set: the subaccount is left out on purpose, which differs from one
    // nobody has decided on yet.
    t->Asignacion(QStringLiteral("6000001"), QString(), true);
  }
  void TearDown() override { t.reset(); }
  // A pointer lets the half-way failure test close this company and open one built with other
  // arguments.
  std::unique_ptr<EmpresaTraspaso> t;
};

TEST_P(TraspasoPlanTest, CadaSubcuentaVaALaTablaDeSuOrigen) {
  QStringList avisos;
  const TPropuestaTraspaso p = LeerPropuestaTraspaso(7, [&](const QString& a) { avisos << a; });
  // Stored assignment first, then list 20 (four-digit 4720 keeps the
  // length: the rest follows from the fifth character).
  EXPECT_EQ(Textos(p.Asignadas), (QStringList{"1130002>1140002/G", "2230001>2130001", "4721005>4720005"}));
  // Account 200 has 113 as its recommended account, so 2000001 keeps its last four digits and
  // becomes 1130001.
  EXPECT_EQ(Textos(p.Recomendadas), QStringList{"2000001>1130001"});
  // A "No crear" mark without an assignment keeps its mark.
  EXPECT_EQ(Textos(p.NoAsignadas), (QStringList{"4300001>", "6000001>/N"}));
  // Subaccounts are read in code order: 1130002 is announced first although it was the fifth one
  // stored.
  EXPECT_EQ(avisos.first(), QStringLiteral("1130002. RESERVA ESPECIAL"));
  // Seven subaccounts were stored and the six-digit one gives no notice.
  EXPECT_EQ(avisos.size(), 6);
  // Only 4300001 is pending. 6000001 has no assignment either, but its mark settles it.
  EXPECT_TRUE(HaySubcuentasSinAsignar(p));
}

TEST_P(TraspasoPlanTest, CreaLasSubcuentasYSusNiveles) {
  TPropuestaTraspaso p = LeerPropuestaTraspaso(7);
  // The 2008 code of 1130002 exists already: nothing is copied for it.
  t->e->Insertar(415, {{"COD", "1140002"}, {"NOM", "YA EXISTE"}, {"GRU", 1}, {"SUB", 11}, {"CTA", 114}, {"CTAAUX", 0}});
  p.NoAsignadas[0].NoCrear = true;  // 4300001 "No crear"
  // With 4300001 marked too, every subaccount without a 2008 code carries the mark and nothing is
  // pending.
  EXPECT_FALSE(HaySubcuentasSinAsignar(p));
  CrearNuevoPlan(p);
  // File 404 keeps the whole decision: the recommended account of 2000001 is stored like any other
  // assignment, and the two marked subaccounts stay with an asterisk and no code.
  EXPECT_EQ(t->Filas(404, "SUBCTA", {"ASIG", "NOCRE"}),
            (QStringList{"1130002:1140002:", "2000001:1130001:", "2230001:2130001:", "4300001::*", "4721005:4720005:",
                         "6000001::*"}));
  // The levels come from the new code, so 4720005 gets 4, 47 and 472, while the tax number is
  // carried over from the 1990 row. 1140002 shows neither the copied name nor a tax number because
  // the stored row wins. Only 2130001 has an auxiliary account, as only its origin had one.
  EXPECT_EQ(t->Filas(415, "COD", {"NOM", "GRU", "SUB", "CTA", "CTAAUX", "NIF"}),
            (QStringList{"1130001:GASTOS DE CONSTITUCION:1:11:113:0:B00000001", "1140002:YA EXISTE:1:11:114:0:",
                         "2130001:TORNO:2:21:213:2130:B00000001", "4720005:IVA SOPORTADO 21:4:47:472:0:B00000005"}));
  EXPECT_EQ(t->Filas(411, "COD", {"NOM"}),
            (QStringList{"1:Financiación básica", "2:Activo no corriente", "4:Acreedores y deudores"}));
  EXPECT_EQ(t->Filas(412, "COD", {"NOM", "GRU"}),
            (QStringList{"11:Reservas:1", "21:Inmovilizaciones materiales:2", "47:Administraciones públicas:4"}));
  // Account 114 is absent: its only subaccount existed already, so it was skipped together with
  // its levels.
  EXPECT_EQ(t->Filas(413, "COD", {"NOM", "GRU", "SUB"}),
            (QStringList{"113:Reservas voluntarias:1:11", "213:Maquinaria:2:21",
                         "472:Hacienda Pública, IVA soportado:4:47"}));
  // The 1990 auxiliary account copied under its 2008 code.
  EXPECT_EQ(t->Filas(449, "COD", {"NOM", "GRU", "SUB", "CTA"}), QStringList{"2130:MAQUINARIA 1990:2:21:213"});
}

TEST_P(TraspasoPlanTest, RepetirSoloAnadeLoQueFalta) {
  const TPropuestaTraspaso p = LeerPropuestaTraspaso(7);
  // 4300001 is still undecided here and that does not stop the creation; HaySubcuentasSinAsignar
  // has to be asked separately.
  CrearNuevoPlan(p);
  // Both edits are made straight on the tables after the first run, so a second run that wrote
  // existing rows again would undo them.
  t->e->OtroPuesto(415, "UPDATE %1 SET NOM='CAMBIADA' WHERE COD='2130001'");
  t->e->OtroPuesto(411, "UPDATE %1 SET NOM='MIO' WHERE COD=2");
  t->Subcuenta1990(QStringLiteral("2230002"), QStringLiteral("FRESADORA"), 2230);
  // The proposal has to be read again, since the first one was taken before 2230002 existed.
  const TPropuestaTraspaso otra = LeerPropuestaTraspaso(7);
  // The stored assignments come back marked as created.
  EXPECT_EQ(Textos(otra.Asignadas).first(), QStringLiteral("1130002>1140002/G"));
  CrearNuevoPlan(otra);
  const QStringList s = t->Filas(415, "COD", {"NOM"});
  EXPECT_TRUE(s.contains("2130001:CAMBIADA"));
  EXPECT_TRUE(s.contains("2130002:FRESADORA"));
  // The groups are 1, 2 and 4 in code order, so position 1 is group 2.
  EXPECT_EQ(t->Filas(411, "COD", {"NOM"}).at(1), QStringLiteral("2:MIO"));
  // Both lathe and milling machine subaccounts point to 2230, and the second run must not add 2130
  // twice.
  EXPECT_EQ(t->Filas(449, "COD", {"NOM"}), QStringList{"2130:MAQUINARIA 1990"});
}

TEST_P(TraspasoPlanTest, FichasDeInmovilizadoTomanLaAsignacionOSuCuenta) {
  // The card holds three subaccounts, each with a second column for its 2008 code: CUEINM with
  // CUEIN2, CUEAMO with CUEAM2 and CUEDOT with CUEDO2.
  t->e->Insertar(55, {{"COD", 1}, {"NOM", "TORNO"}, {"CUEINM", "2230001"}, {"CUEAMO", "2823001"}, {"CUEDOT", "6820001"}});
  t->Asignacion(QStringLiteral("6820001"), QStringLiteral("6810001"));
  // The cards are converted from the stored assignments, so the proposal must be saved before they
  // are touched.
  GrabarAsignacion(LeerPropuestaTraspaso(7));
  // The rewrite dropped the hand-made row of 6820001, which is no 1990
  // subaccount; put it back to see a third assignment taken.
  t->Asignacion(QStringLiteral("6820001"), QStringLiteral("6810001"));
  QStringList avisos;
  ModificarFichasInmovilizado([&](const QString& a) { avisos << a; });
  // 2230001 and 6820001 take their assigned codes. 2823001 has no assignment and is copied as it
  // stands instead of leaving the column empty.
  EXPECT_EQ(t->Filas(55, "COD", {"CUEIN2", "CUEAM2", "CUEDO2"}), QStringList{"1:2130001:2823001:6810001"});
  EXPECT_EQ(avisos, QStringList{"Modificando ficha de inmovilizado: 1"});
}

TEST_P(TraspasoPlanTest, UnFalloAMitadDejaTodoComoEstaba) {
  // Closed before the next one is built; with the assignment alone both companies would be open at
  // the same time.
  t.reset();
  t = std::make_unique<EmpresaTraspaso>(GetParam(), 4, 2, true);
  t->Subcuenta1990(QStringLiteral("2230001"), QStringLiteral("TORNO"));
  t->Subcuenta1990(QStringLiteral("4721005"), QStringLiteral("IVA SOPORTADO 21"));
  // The list would give 4720005, so 4720099 can only be the assignment stored here.
  t->Asignacion(QStringLiteral("4721005"), QStringLiteral("4720099"));
  t->e->Insertar(55, {{"COD", 1}, {"NOM", "TORNO"}, {"CUEINM", "2230001"}});
  const TPropuestaTraspaso p = LeerPropuestaTraspaso(7);
  // The subaccounts are created, then writing the card fails.
  EXPECT_THROW(CrearNuevoPlan(p), ErrorBaseDatos);
  // A saved proposal would have added a row for 2230001. Finding just the earlier row shows that
  // the assignments were rolled back along with the subaccounts.
  EXPECT_EQ(t->Filas(404, "SUBCTA", {"ASIG"}), QStringList{"4721005:4720099"});
  EXPECT_EQ(t->Filas(415), QStringList());
  EXPECT_EQ(t->Filas(411), QStringList());
  EXPECT_EQ(t->Filas(5), (QStringList{"2230001", "4721005"}));
  // The column for the 2008 code is still empty on the card.
  EXPECT_EQ(t->Filas(55, "COD", {"CUEIN2"}), QStringList{"1:"});
}

TEST_P(TraspasoPlanTest, SinFicheroDeInmovilizadoTambienCrea) {
  t->e->OtroPuesto(55, "DROP TABLE %1");
  CrearNuevoPlan(LeerPropuestaTraspaso(7));
  // The four are 1130001, 1140002, 2130001 and 4720005; 4300001 and 6000001 have no 2008 code to
  // create.
  EXPECT_EQ(t->Filas(415).size(), 4);
}

TEST_P(TraspasoPlanTest, BorrarAsignacion) {
  // The two assignments stored in SetUp make this true from the start.
  EXPECT_TRUE(HayAsignacion());
  BorrarAsignacion();
  EXPECT_FALSE(HayAsignacion());
  EXPECT_EQ(t->Filas(404, "SUBCTA"), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Motores, TraspasoPlanTest, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

struct CasoGrupos {
  const char* nombre;
  // Number of digits of the auxiliary accounts, zero when the company has none.
  int auxiliar;
  QStringList auxiliares;
  QStringList subcuentas;
};

class Grupos8y9Test : public ::testing::TestWithParam<CasoGrupos> {};

TEST_P(Grupos8y9Test, SoloLasFilasDelPlanGeneral) {
  EmpresaTraspaso t(mbLocal, GetParam().auxiliar);
  // The user's own 8000000 is stored with no levels except its account. It must come through
  // unchanged, blanks included.
  t.e->Insertar(415, {{"COD", "8000000"}, {"NOM", "MIA"}, {"CTA", 800}});
  CrearGrupos8y9(7, GetParam().auxiliar);
  EXPECT_EQ(t.Filas(411, "COD", {"NOM"}),
            (QStringList{"8:Gastos imputados al patrimonio neto", "9:Ingresos imputados al patrimonio neto"}));
  EXPECT_EQ(t.Filas(412, "COD", {"GRU"}), (QStringList{"80:8", "94:9"}));
  // The accounts are read from 800 to 999: the four-digit 8300 is left out.
  EXPECT_EQ(t.Filas(413, "COD", {"GRU", "SUB"}), (QStringList{"800:8:80", "940:9:94"}));
  EXPECT_EQ(t.Filas(449, "COD", {"NOM", "GRU", "SUB", "CTA"}), GetParam().auxiliares);
  // Account 940 is filled with zeros to seven digits, 9400000, and takes the account's title.
  // Subaccount 8000000 is not completed even where its auxiliary account 8000 has just been
  // created.
  EXPECT_EQ(t.Filas(415, "COD", {"NOM", "GRU", "SUB", "CTA", "CTAAUX"}), GetParam().subcuentas);
}

// The auxiliary code is the account filled to the given length: 940 becomes 9400 with four digits
// and remains 940 with three. Without auxiliary accounts the new subaccount stores 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, Grupos8y9Test,
    ::testing::Values(
        CasoGrupos{"SinAuxiliares",
                   0,
                   {},
                   {"8000000:MIA:::800:", "9400000:Ingresos de subvenciones oficiales de capital:9:94:940:0"}},
        CasoGrupos{"AuxiliaresDeCuatro",
                   4,
                   {"8000:Pérdidas en activos financieros:8:80:800", "9400:Ingresos de subvenciones oficiales de capital:9:94:940"},
                   {"8000000:MIA:::800:", "9400000:Ingresos de subvenciones oficiales de capital:9:94:940:9400"}},
        CasoGrupos{"AuxiliaresDeTres",
                   3,
                   {"800:Pérdidas en activos financieros:8:80:800", "940:Ingresos de subvenciones oficiales de capital:9:94:940"},
                   {"8000000:MIA:::800:", "9400000:Ingresos de subvenciones oficiales de capital:9:94:940:940"}}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(CodigosTraspaso, CuentaRecomendadaYPrefijo) {
  // The match is on the exact number: 2813 is on the list while 281, checked next, is not. The
  // account is printed on failure because the loop shares one expectation.
  for (qint64 c : {111, 135, 200, 201, 202, 270, 271, 272, 2813}) EXPECT_EQ(CuentaRecomendada(c), "113") << c;
  for (qint64 c : {100, 113, 203, 281, 430}) EXPECT_EQ(CuentaRecomendada(c), "") << c;
  // The account replaces as many leading characters as it has itself: 113 + 0001 here, 4720 + 005
  // in the next line. The length of the code never changes.
  EXPECT_EQ(CodigoConCuenta("2000001", "113"), "1130001");
  EXPECT_EQ(CodigoConCuenta("4721005", "4720"), "4720005");
}

}  // namespace
