// The routines of the chart screen on both engines: the proposal of the
// next subaccount, the levels created from the official chart by plan
// kind, the movements that guard a delete and the automatic auxiliary
// accounts.

#include <gtest/gtest.h>

#include "EmpresaPlan.h"
#include "common/Errores.h"
#include "support/EscrituraRechazada.h"
#include "data/Consultas.h"
#include "data/TransaccionAsiento.h"
#include "accounting/PlanCuentas2008.h"

namespace {

// A row holds the subaccounts stored beforehand, the text typed and the code expected back. The
// name ends up in the test's name, where gtest accepts only letters, digits and underscores and
// wants no duplicates.
struct CasoPropuesta {
  const char* nombre;
  QStringList guardadas;
  const char* tecleado;
  const char* esperado;
};

// Both ends are included: Serie("430", 1, 3) gives 430000001, 430000002 and 430000003. The
// six-digit filling makes nine digits only with a three-digit account, which is the plan length
// the proposal tests use.
QStringList Serie(const QString& Cuenta, int Desde, int Hasta) {
  QStringList l;
  for (int i = Desde; i <= Hasta; ++i) l << Cuenta + QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
  return l;
}

class PropuestaTest : public ::testing::TestWithParam<std::tuple<TMotorBD, CasoPropuesta>> {};

TEST_P(PropuestaTest, CodigoQueTomaElCampo) {
  // The company has to be open and filled before the proposal is asked for, because the routine
  // receives only the text and the number of digits.
  EmpresaPlan p(std::get<0>(GetParam()));
  const CasoPropuesta& c = std::get<1>(GetParam());
  for (const QString& s : c.guardadas) p.Subcuenta(s);
  // Three digits ask for the next number: with 430000001 to 430000057 stored, "430" gives
  // 430000058, and with none stored the series starts at 430000000. More digits are only expanded,
  // so "4301" becomes 430 + 000001 even though that code is taken. Ten digits are cut to nine.
  EXPECT_EQ(ProponerCodigoSubcuenta(QString::fromUtf8(c.tecleado), 9), QString::fromUtf8(c.esperado));
}

// Eight cases on two engines make sixteen tests. Each one opens its own company, so the stored
// series do not mix.
INSTANTIATE_TEST_SUITE_P(
    Casos, PropuestaTest,
    ::testing::Combine(
        ::testing::Values(mbLocal, mbFirebird),
        ::testing::Values(
            CasoPropuesta{"SiguienteLibre", Serie("430", 1, 57) << "431000001", "430", "430000058"},
            // The highest code below account 431 belongs to account 429.
            CasoPropuesta{"DeOtraCuenta", {"429000003"}, "430", "430000000"},
            CasoPropuesta{"SinSubcuentas", {}, "430", "430000000"},
            CasoPropuesta{"AbreviadoSoloSeExpande", Serie("430", 1, 3), "4301", "430000001"},
            // Account 999 finds its own highest code, not the first one.
            CasoPropuesta{"Cuenta999", Serie("999", 0, 4), "999", "999000005"},
            CasoPropuesta{"CompletoSinCambio", Serie("430", 1, 3), "430000001", "430000001"},
            CasoPropuesta{"LargoRecortado", {}, "4301234567", "430123456"},
            CasoPropuesta{"CeroVacio", {}, "0", ""})),
    [](const auto& i) {
      // The engine goes in front because every case name appears once per engine and would
      // otherwise be repeated.
      return std::string(NombreMotorPantalla(std::get<0>(i.param))) + "_" + std::get<1>(i.param).nombre;
    });

struct CasoPlan {
  int tipo;
  // Only the title of account 572 depends on the plan kind here; the group and the subgroup are
  // expected with the same titles in the three cases.
  const char* cuenta572;
};
class NivelesSubcuentaTest : public ::testing::TestWithParam<std::tuple<TMotorBD, CasoPlan>> {};

TEST_P(NivelesSubcuentaTest, GrupoSubgrupoCuentaYAuxiliarDelPlanOficial) {
  // The kind is given twice, to the company and later to the routine, and both must agree for the
  // expected title to make sense.
  EmpresaPlan p(std::get<0>(GetParam()), std::get<1>(GetParam()).tipo);
  // With five auxiliary digits 572000001 yields four levels: 5 in file 411, 57 in 412, 572 in 413
  // and 57200 in 449.
  CrearNivelesSubcuenta(QStringLiteral("572000001"), QStringLiteral("BANCO DEL NORTE"), 5, std::get<1>(GetParam()).tipo);
  // A row reads as code, name and then the requested columns joined by commas, so "57:TESORERIA:5"
  // is subgroup 57 under group 5.
  EXPECT_EQ(p.Filas(411), QStringList{"5:CUENTAS FINANCIERAS"});
  EXPECT_EQ(p.Filas(412, {"GRU"}), QStringList{"57:TESORERIA:5"});
  EXPECT_EQ(p.Filas(413, {"GRU", "SUB"}),
            QStringList{QStringLiteral("572:") + QString::fromUtf8(std::get<1>(GetParam()).cuenta572) + ":5,57"});
  // The auxiliary account is no official title: it takes the name passed with the subaccount, and
  // it stores all three levels above it.
  EXPECT_EQ(p.Filas(449, {"GRU", "SUB", "CTA"}), QStringList{"57200:BANCO DEL NORTE:5,57,572"});
}

INSTANTIATE_TEST_SUITE_P(Planes, NivelesSubcuentaTest,
                         ::testing::Combine(::testing::Values(mbLocal, mbFirebird),
                                            ::testing::Values(CasoPlan{2, "BANCOS C/C"},
                                                              CasoPlan{5, "BANCOS COOPERATIVA"},
                                                              // No non-profit title: NOM.
                                                              CasoPlan{3, "BANCOS C/C"})),
                         [](const auto& i) {
                           // The kind is the only thing that tells the cases apart in the name, so
                           // a second case with the same kind would need another suffix.
                           return std::string(NombreMotorPantalla(std::get<0>(i.param))) + "_Plan" +
                                  std::to_string(std::get<1>(i.param).tipo);
                         });

class PlanCuentas2008Test : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(PlanCuentas2008Test, NivelesExistentesNoSeTocanYSinAuxiliaresNoHayCuentaAuxiliar) {
  EmpresaPlan p(GetParam());
  // Group 5 is stored first under a title of the user's own, which the official one must not
  // replace.
  p.e->Insertar(411, {{"COD", 5}, {"NOM", "MIS FINANCIERAS"}});
  // Zero auxiliary digits means that the company keeps no auxiliary accounts. The missing account
  // 572 is still created, but nothing goes into 449.
  CrearNivelesSubcuenta(QStringLiteral("572000001"), QStringLiteral("BANCO"), 0, 2);
  EXPECT_EQ(p.Filas(411), QStringList{"5:MIS FINANCIERAS"});
  EXPECT_EQ(p.Filas(413).size(), 1);
  EXPECT_TRUE(p.Filas(449).isEmpty());
  // A level the official chart does not know is not created.
  CrearNivelesSubcuenta(QStringLiteral("610000001"), QStringLiteral("COMPRAS"), 0, 2);
  // A group 6 made for 610000001 would show up here as a second row.
  EXPECT_EQ(p.Filas(411), QStringList{"5:MIS FINANCIERAS"});
}

TEST_P(PlanCuentas2008Test, NivelesSuperioresDeUnaCuentaAuxiliarConElNombreOficial) {
  EmpresaPlan p(GetParam(), 5);
  // The levels come as separate numbers instead of being cut from a subaccount code. The company
  // is of kind 5, yet account 572 is expected as BANCOS C/C and not as BANCOS COOPERATIVA, the
  // title CrearNivelesSubcuenta gives for that kind.
  CrearNivelesSuperiores(5, 57, 572);
  EXPECT_EQ(p.Filas(411), QStringList{"5:CUENTAS FINANCIERAS"});
  EXPECT_EQ(p.Filas(412, {"GRU"}), QStringList{"57:TESORERIA:5"});
  // The level pages copy NOM whatever the plan kind.
  EXPECT_EQ(p.Filas(413, {"GRU", "SUB"}), QStringList{"572:BANCOS C/C:5,57"});
}

// A level the engine refuses to add or to complete with its name or its
// upper levels: the refusal names its file and gives the engine's own
// reason on its second line.
TEST_P(PlanCuentas2008Test, UnNivelRechazadoDiceElMotivoDelMotor) {
  // Each case names the file, the operation to refuse and the condition on the new row. The two
  // UPDATE cases let the level be added and refuse its completion; the INSERT case refuses the row
  // itself.
  struct TCaso {
    int fichero;
    const char* accion;
    const char* condicion;
  } casos[] = {{411, "UPDATE", "NEW.COD = 5"}, {413, "UPDATE", "NEW.SUB = 57"}, {412, "INSERT", "NEW.COD = 57"}};
  bool excepcion = false;
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.fichero);
    // A new company for each case keeps the refusal set up on one file from acting on the next.
    EmpresaPlan p(GetParam(), 5);
    const QString nombre = QString::number(c.fichero);
    RechazarEscrituraTabla(p.e->Conexion(), TEmpresaPantalla::Tabla(c.fichero), nombre, c.accion,
                           QString::fromUtf8(c.condicion), excepcion);
    // It stays empty when nothing is thrown, so a refusal that gets lost reaches the check as a
    // missing message.
    QString mensaje;
    try {
      CrearNivelesSuperiores(5, 57, 572);
    } catch (const ErrorBaseDatos& e) {
      mensaje = e.Mensaje();
    }
    ComprobarRechazoConMotivo(mensaje, c.fichero, GetParam() == mbLocal);
    // Put back so that every case hands the helper the same starting value.
    excepcion = false;
  }
}

TEST_P(PlanCuentas2008Test, MovimientosDesde2008) {
  EmpresaPlan p(GetParam());
  p.Apunte(1, 20240615, QStringLiteral("430000001"));
  p.Apunte(2, 20070615, QStringLiteral("430000002"));
  p.Apunte(3, 20080101, QStringLiteral("430000003"));
  EXPECT_TRUE(SubcuentaConMovimientos(QStringLiteral("430000001")));
  // This subaccount does have an entry, but one of June 2007, which does not count.
  EXPECT_FALSE(SubcuentaConMovimientos(QStringLiteral("430000002")));
  // The limit is inclusive: an entry of 1 January 2008 itself already guards the subaccount.
  EXPECT_TRUE(SubcuentaConMovimientos(QStringLiteral("430000003")));
  EXPECT_FALSE(SubcuentaConMovimientos(QStringLiteral("430000004")));
  // A code is a bound value, never SQL text.
  EXPECT_FALSE(SubcuentaConMovimientos(QStringLiteral("x' OR '1'='1")));
}

TEST_P(PlanCuentas2008Test, CuentasAuxiliaresAutomaticas) {
  EmpresaPlan p(GetParam());
  p.e->Insertar(413, {{"COD", 430}, {"NOM", "CLIENTES"}, {"GRU", 4}, {"SUB", 43}});
  // An auxiliary account without a name is completed, while 57200 below, which has one, keeps it.
  p.e->Insertar(449, {{"COD", 43000}, {"NOM", ""}});
  p.e->Insertar(449, {{"COD", 57200}, {"NOM", "MIS BANCOS"}});
  p.e->Insertar(415, {{"COD", "430000012"}, {"NOM", "CLIENTE"}, {"GRU", 4}, {"SUB", 43}, {"CTA", 430}});
  p.e->Insertar(415, {{"COD", "572000001"}, {"NOM", "BANCO"}, {"GRU", 5}, {"SUB", 57}, {"CTA", 572}});
  p.e->Insertar(415, {{"COD", "431000001"}, {"NOM", "EFECTOS"}, {"GRU", 4}, {"SUB", 43}, {"CTA", 431}});
  QStringList avisos;
  // Nine plan digits and five auxiliary ones: the auxiliary account is the start of the code, so
  // 430000012 goes to 43000.
  GenerarCuentasAuxiliares(9, 5, [&](const QString& t) { avisos << t; });
  // The notices follow the order of the codes, not that of insertion: 431000001 was stored last
  // and is announced second.
  EXPECT_EQ(avisos, (QStringList{"430000012 CLIENTE", "431000001 EFECTOS", "572000001 BANCO"}));
  EXPECT_EQ(p.Filas(415, {"CTAAUX"}),
            (QStringList{"430000012:CLIENTE:43000", "431000001:EFECTOS:43100", "572000001:BANCO:57200"}));
  // 43000 takes its account's title; 57200 keeps its own; 43100 has no
  // account in 413 and stays without one.
  EXPECT_EQ(p.Filas(449, {"GRU", "SUB", "CTA"}),
            (QStringList{"43000:CLIENTES:4,43,430", "43100::4,43,431", "57200:MIS BANCOS:5,57,572"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, PlanCuentas2008Test, ::testing::Values(mbLocal, mbFirebird), NombreMotorPlan);

}  // namespace

namespace {

// The SQL Server form of the two queries: the codes are bound, never
// written into the text.
TEST(PlanCuentas2008SQLServer, ConsultasConValoresEnlazados) {
  TPeticionConsulta p;
  // The statement is only built and compared as text, so no server is needed.
  p.Forma = fcSQL;
  p.Tabla = QStringLiteral("EMP1415");
  p.Orden = QStringLiteral("COD");
  p.Campos = QStringLiteral("COD");
  // Option 1 turns the order into descending, which puts the account's highest code in the first
  // row.
  p.Opciones = 1;
  // The range runs from the account filled with zeros to the account filled with nines. Account
  // 999 therefore needs no following account as its upper limit.
  p.Filtro = FiltroSubcuentasCuenta(QStringLiteral("999"), 9);
  TSentenciaConsulta s = ConstruirConsulta(p);
  EXPECT_EQ(s.SQL.toStdString(), "SELECT COD FROM EMP1415\nWHERE COD>=? AND COD<=?\nORDER BY COD DESC");
  EXPECT_EQ(s.Valores, (QVariantList{QStringLiteral("999000000"), QStringLiteral("999999999")}));

  // The request is reused, so the order and the option of the first query must be cleared or they
  // would appear in the second statement.
  p.Tabla = QStringLiteral("EMP1007");
  p.Orden.clear();
  p.Campos = QStringLiteral("CTA");
  p.Opciones = 0;
  p.Filtro = FiltroMovimientosSubcuenta(QStringLiteral("x' OR '1'='1"));
  s = ConstruirConsulta(p);
  EXPECT_EQ(s.SQL.toStdString(), "SELECT CTA FROM EMP1007\nWHERE CTA=? AND FEC>=?");
  // The date is bound as a number in year, month and day form, like the code before it.
  EXPECT_EQ(s.Valores, (QVariantList{QStringLiteral("x' OR '1'='1"), 20080101}));
}

}  // namespace
