// The 2013 return's .200 file: its name (ordinary, complementary, and a
// period code that would leave the folder), the page-1 part of the record
// copied from the boxes and the company's parameters, and the count of
// page-2 sheets.

#include <gtest/gtest.h>

#include <QSet>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "corptax/data/FicheroImpuesto2013.h"
#include "corptax/data/ModelosPDFSociedades.h"
#include "EmpresaImpuesto200Prueba.h"
#include "Impuesto200Prueba.h"
#include "support/EmpresaPrueba.h"

namespace {

using namespace impuesto200_prueba;

// The open program, in euros, for the amounts' cents.
struct TEnEuros {
  // The application is created before its currency is set, and every test that reads cents through
  // this struct needs both done before it fills a box.
  TEnEuros() : a(std::make_unique<TAplicacion>()) { a->Moneda = MoEuros; }
  // Owning pointer: the application lives exactly as long as the struct, so a test must keep its
  // TEnEuros in a named variable or a fixture member. A temporary would destroy the application at
  // the end of its statement.
  std::unique_ptr<TAplicacion> a;
};

// One row of the file name test. The values go through QString::fromLatin1, so they must stay
// within Latin-1.
struct TCasoNombre {
  const char* BDatos;
  const char* Periodo;
  // 1 gives the plain "_200_" name and 2 gives "_C200_", as the first two cases show.
  int Complementaria;
  const char* Esperado;  // empty: refused
};

class NombreFichero2013 : public ::testing::TestWithParam<TCasoNombre> {};

// Checks the returned flag and the name left in the output argument together, because a caller may
// look at either one after a refusal.
TEST_P(NombreFichero2013, SoloNombresPlanos) {
  const TCasoNombre& k = GetParam();
  TEstadoImpuesto200 e;
  e.Ejercicio = 2013;
  e.Periodo = QString::fromLatin1(k.Periodo);
  e.Complementaria = k.Complementaria;
  // The name starts with a value on purpose. A refusal must empty it: if NombreFicheroImpuesto2013
  // returned false without touching the argument, "previo" would still be there and the comparison
  // with "" would fail.
  QString nombre = QStringLiteral("previo");
  const bool valido = NombreFicheroImpuesto2013(QString::fromLatin1(k.BDatos), e, nombre);
  // The expected name doubles as the expected flag. Its first character is the terminating zero
  // just for "", so "EMP01_200_2013.200" asks for true and "" asks for false.
  EXPECT_EQ(valido, *k.Esperado != 0) << k.Periodo;
  EXPECT_EQ(nombre, QString::fromLatin1(k.Esperado));
}

// The refused periods cover both kinds of slash, the parent folder ".." and an empty code. The
// last row has a good period and a path in the database name, so both parts of the name have to be
// checked, not the period alone.
INSTANTIATE_TEST_SUITE_P(
    Casos, NombreFichero2013,
    ::testing::Values(TCasoNombre{"EMP01", "2013", 1, "EMP01_200_2013.200"},
                      TCasoNombre{"EMP01", "2013", 2, "EMP01_C200_2013.200"},
                      TCasoNombre{"EMP01", "13/14", 1, ""}, TCasoNombre{"EMP01", "..", 1, ""},
                      TCasoNombre{"EMP01", "13\\14", 2, ""}, TCasoNombre{"EMP01", "", 1, ""},
                      TCasoNombre{"../X", "2013", 1, ""}));

// Holds the three sources of page 1 (boxes, return state and company parameters) and the record
// they fill. The constructor gives a valid starting case, and each test changes what it needs
// before calling Rellenar().
class Identificacion2013 : public ::testing::Test {
 protected:
  Identificacion2013() : c(DisenoInstalado(2013)) {
    InicializarModelo200_2013(r);
    e.Ejercicio = 2013;
    e.Periodo = QStringLiteral("2013");
    p.CIF = QStringLiteral("B12345678");
    p.Nombre = QStringLiteral("EMPRESA PRUEBA SL");
    p.Telefono = QStringLiteral("912345678");
    p.CNAE93Actividad = QStringLiteral("0741");
    p.RutaFicherosAEAT = QStringLiteral("/tmp/aeat/");
    // Dates of the period are typed as day/month/year text and reach the record as year-month-day
    // integers: "01/07/2013" becomes 20130701. The period straddles two years so that swapped or
    // truncated parts would show.
    c.PonerTexto(QStringLiteral("C1001"), QStringLiteral("01/07/2013"));
    c.PonerTexto(QStringLiteral("C1002"), QStringLiteral("30/06/2014"));
    c.PonerTexto(QStringLiteral("C1003"), QStringLiteral("2"));
  }
  // Does not reset the record first. What a test has put in r is still there when the filler runs,
  // which lets a test see whether a field is overwritten; a test that needs a fresh record must
  // call InicializarModelo200_2013 itself.
  void Rellenar() { RellenarIdentificacion2013(c, e, p, r); }
  // Must stay the first member. Members are built in order of declaration and destroyed in
  // reverse, so the application in euros exists before the boxes and the record and outlives them.
  TEnEuros euros;
  TCasillasImpuesto c;
  TEstadoImpuesto200 e;
  TParametrosActual p;
  RegistroModelo200_2013 r;
};

// The company data must arrive unchanged, including the leading zero of the activity code "0741",
// which is why that field is compared as text. The period type is the opposite case: typed as the
// text "2", it is stored as the integer 2.
TEST_F(Identificacion2013, PeriodoYEmpresa) {
  Rellenar();
  EXPECT_EQ(r.RutaInternet, QStringLiteral("/tmp/aeat/"));
  EXPECT_EQ(r.FechaDesde, 20130701);
  EXPECT_EQ(r.FechaHasta, 20140630);
  EXPECT_EQ(r.TipoEjercicio, 2);
  EXPECT_EQ(r.CNAE, QStringLiteral("0741"));
  EXPECT_EQ(r.NIF, QStringLiteral("B12345678"));
  EXPECT_EQ(r.Nombre, QStringLiteral("EMPRESA PRUEBA SL"));
  EXPECT_EQ(r.Telefono, QStringLiteral("912345678"));
}

TEST_F(Identificacion2013, MarcasForzadasACero) {
  // Builds the box name with the number padded to four digits, so mark 7 is "C0007". With all 64
  // boxes holding "X", a zero in the result can come only from the filler and not from an empty
  // box.
  for (int m = 1; m <= 64; ++m) c.PonerTexto(QStringLiteral("C%1").arg(m, 4, 10, QLatin1Char('0')), QStringLiteral("X"));
  Rellenar();
  ASSERT_EQ(r.Marcas.Ultimo(), 64);
  QString marcas;
  // Joining the marks gives one string whose mismatch shows every wrong position at once. The
  // first literal below covers marks 1 to 35 and the second starts at 36, so mark 56 is the 21st
  // character of the second one.
  for (int m = 1; m <= 64; ++m) marcas += r.Marcas[m];
  // Zeros at 36, 40-42, 50-55, 57-59 and 61; 56 is read like the others.
  EXPECT_EQ(marcas, QStringLiteral("11111111111111111111111111111111111"
                                   "01110001111111000000100010111"));
}

// A mark needs a capital "X": the lower-case "x" in C0001 gives "0". Mark 2 was never typed and
// must also be "0", not an empty string, since the marks are written as characters.
TEST_F(Identificacion2013, MarcaSinXEsCero) {
  c.PonerTexto(QStringLiteral("C0056"), QStringLiteral("X"));
  c.PonerTexto(QStringLiteral("C0001"), QStringLiteral("x"));
  Rellenar();
  EXPECT_EQ(r.Marcas[56], QStringLiteral("1"));
  EXPECT_EQ(r.Marcas[1], QStringLiteral("0"));
  EXPECT_EQ(r.Marcas[2], QStringLiteral("0"));
}

// One row of the account type test: the two ticks and the chart of accounts go in, the two
// expected types come out.
struct TCasoBalance {
  bool C0051, C0052;
  int TipodePlan;
  int TipoBalance, TipoPyG;
};

class TiposCuentas2013 : public ::testing::TestWithParam<TCasoBalance> {};

// The two results have different sources. In these cases the ticks settle TipoBalance, while
// TipoPyG follows TipodePlan whatever the ticks are.
TEST_P(TiposCuentas2013, DeLasMarcasYDelPlan) {
  const TCasoBalance& k = GetParam();
  TCasillasImpuesto c(DisenoInstalado(2013));
  TEstadoImpuesto200 e;
  e.TipodePlan = k.TipodePlan;
  TParametrosActual p;
  RegistroModelo200_2013 r;
  InicializarModelo200_2013(r);
  c.Marcar(QStringLiteral("C0051"), k.C0051);
  c.Marcar(QStringLiteral("C0052"), k.C0052);
  RellenarIdentificacion2013(c, e, p, r);
  EXPECT_EQ(r.TipoBalance, k.TipoBalance);
  EXPECT_EQ(r.TipoPyG, k.TipoPyG);
}

// With both boxes ticked C0051 wins and the balance type is 2; C0052 alone gives 3 and no tick
// gives 0. Plan 2 gives TipoPyG 2 even with no tick, and plans 0 and 1 give 3, so the third row
// ends with a balance type of 2 next to a TipoPyG of 3.
INSTANTIATE_TEST_SUITE_P(Casos, TiposCuentas2013,
                         ::testing::Values(TCasoBalance{true, true, 2, 2, 2}, TCasoBalance{false, true, 1, 3, 3},
                                           TCasoBalance{true, false, 0, 2, 3},
                                           TCasoBalance{false, false, 2, 0, 2}));

// Typed amounts use the Spanish format, with a point for thousands and a comma for decimals:
// "1.234,50" is 123450 cents. Comparing whole cents avoids comparing doubles directly. The
// negative headcount must keep its sign.
TEST_F(Identificacion2013, PersonalFirmanteYNoResidente) {
  c.PonerTexto(QStringLiteral("C0041"), QStringLiteral("1.234,50"));
  c.PonerTexto(QStringLiteral("C0042"), QStringLiteral("-3,25"));
  c.PonerTexto(QStringLiteral("C1006"), QStringLiteral("PEREZ LOPEZ, ANA"));
  c.PonerTexto(QStringLiteral("C1007"), QStringLiteral("12345678Z"));
  c.PonerValor(QStringLiteral("C1008"), 20131115);
  Rellenar();
  EXPECT_EQ(Cts(r.PersonalFijo), 123450);
  EXPECT_EQ(Cts(r.PersonalNoFijo), -325);
  EXPECT_EQ(r.Secretario, QStringLiteral("PEREZ LOPEZ, ANA"));
  EXPECT_EQ(r.NIFSecretario, QStringLiteral("12345678Z"));
  EXPECT_EQ(r.IRNR, 20131115);
}

// Representatives are copied slot by slot, counting from 1, with no test for whether a slot is
// filled. Slot 3 has a notary and no name, and the notary must still arrive.
TEST_F(Identificacion2013, RepresentantesCopiadosAunqueVacios) {
  p.NombreRepresentante[1] = QStringLiteral("UNO");
  p.NIFRepresentante[1] = QStringLiteral("11111111H");
  p.PoderRepresentante[1] = 20100101;
  p.NotariaRepresentante[3] = QStringLiteral("NOTARIA TRES");
  // Leftover text planted in a slot whose parameter is empty. The filler has to overwrite it with
  // the empty name; skipping empty slots would let one company's representative stay in another's
  // record.
  r.NombreRepres[2] = QStringLiteral("resto");
  Rellenar();
  EXPECT_EQ(r.NombreRepres[1], QStringLiteral("UNO"));
  EXPECT_EQ(r.NIFRepres[1], QStringLiteral("11111111H"));
  EXPECT_EQ(r.FechaRepres[1], 20100101);
  EXPECT_EQ(r.NombreRepres[2], QString());
  EXPECT_EQ(r.NotariaRepres[3], QStringLiteral("NOTARIA TRES"));
}

// The state and the tick contradict each other in both halves, so the test shows which one rules.
// First the state says 2 with C0176 unticked, and the record is neither complementary nor given
// the receipt number typed in C1020.
TEST_F(Identificacion2013, ComplementariaSoloPorLaMarca) {
  e.Complementaria = 2;
  c.PonerTexto(QStringLiteral("C1020"), QStringLiteral("2001234567890"));
  Rellenar();
  EXPECT_FALSE(r.Complementaria);
  EXPECT_EQ(r.Justificante, QString());

  // Only the record is reset. The boxes keep C1020 from the first half, so the receipt number that
  // now appears was there all along and was held back just by the missing tick.
  InicializarModelo200_2013(r);
  e.Complementaria = 1;
  c.Marcar(QStringLiteral("C0176"), true);
  Rellenar();
  EXPECT_TRUE(r.Complementaria);
  EXPECT_EQ(r.Justificante, QStringLiteral("2001234567890"));
}

struct TCasoHojas {
  int Personas, Participaciones, Hojas;
};

class Paginas2 : public ::testing::TestWithParam<TCasoHojas> {};

// The sheet count is the larger of the two lists' needs, each rounded up, and never less than one.
TEST_P(Paginas2, SeisPersonasYCuatroParticipacionesPorHoja) {
  const TCasoHojas& k = GetParam();
  EXPECT_EQ(NumeroPaginas2Impuesto200(k.Personas, k.Participaciones), k.Hojas)
      << k.Personas << " " << k.Participaciones;
}

// Worked cases: 2 persons and 9 holdings need 1 and 3 sheets, so 3; 13 persons and 8 holdings need
// 3 and 2, so 3 again. The pairs 6/7 and 4/5 sit on either side of a full sheet, and no rows at
// all still give one sheet.
INSTANTIATE_TEST_SUITE_P(Casos, Paginas2,
                         ::testing::Values(TCasoHojas{0, 0, 1}, TCasoHojas{6, 4, 1}, TCasoHojas{7, 0, 2},
                                           TCasoHojas{0, 5, 2}, TCasoHojas{60, 0, 10}, TCasoHojas{2, 9, 3},
                                           TCasoHojas{13, 8, 3}));

// Every box the amounts of pages 19 to 22 and of the closing page read
// exists in the 2013 catalogue: with each box showing its own amount, no
// position reads 0 and no two positions read the same box.
TEST(Casillas2013, CadaPosicionLeeUnaCasillaDelCatalogo) {
  TCasillasImpuesto c(DisenoInstalado(2013));
  // The amount is the index plus one, so the first box is not 0 and no two boxes match. That lets
  // the loop below treat a 0 as a position that read nothing and a repeated amount as a box read
  // twice.
  for (int i = 0; i < c.Cantidad(); ++i) c.PonerImporte(c.Definicion(i).Nombre, i + 1, false);
  RegistroModelo200_2013 r;
  InicializarModelo200_2013(r);
  RellenarCasillasPaginas19a22_2013(c, r);
  RellenarCierre2013(c, TParametrosActual{}, r);
  const std::pair<const char*, const TSerie200<double>*> series[] = {
      {"ImportesPagina19", &r.ImportesPagina19}, {"ImportesPagina20", &r.ImportesPagina20},
      {"ImportesAnoPagina20", &r.ImportesAnoPagina20}, {"ImportesPagina21", &r.ImportesPagina21},
      {"ImportesPagina22", &r.ImportesPagina22}, {"ImportesPaginaDID", &r.ImportesPaginaDID}};
  // Shared by all six series, so a box read by two different pages is caught as well as one read
  // twice in the same page.
  QSet<qint64> vistos;
  for (const auto& [nombre, serie] : series) {
    // Without this check a series of length zero would skip the inner loop and pass without having
    // compared anything.
    ASSERT_GT(serie->Ultimo(), 0) << nombre;
    for (int i = 1; i <= serie->Ultimo(); ++i) {
      const qint64 v = Cts((*serie)[i]);
      EXPECT_NE(v, 0) << nombre << "[" << i << "]";
      EXPECT_FALSE(vistos.contains(v)) << nombre << "[" << i << "]";
      vistos.insert(v);
    }
  }
}

// Boxes and record of 2013 with no company files behind them. The tests for pages 3 to 18 bis use
// it too, in spite of its name.
class Paginas19a22_2013 : public ::testing::Test {
 protected:
  Paginas19a22_2013() : c(DisenoInstalado(2013)) { InicializarModelo200_2013(r); }
  TEnEuros euros;
  TCasillasImpuesto c;
  RegistroModelo200_2013 r;
};

// Positions do not follow the box numbers: C1334 is at 7 and C1322 at 9. Amounts go in both as
// Spanish text and as plain numbers, and both must give the same kind of cents: "9,89" is 989 and
// 6.73 is 673.
TEST_F(Paginas19a22_2013, PosicionesDeLasPaginas19y20) {
  c.PonerTexto(QStringLiteral("C1400"), QStringLiteral("3"));
  c.PonerTexto(QStringLiteral("C0989"), QStringLiteral("9,89"));
  c.PonerTexto(QStringLiteral("C1334"), QStringLiteral("13,34"));
  c.PonerTexto(QStringLiteral("C1322"), QStringLiteral("13,22"));
  c.PonerTexto(QStringLiteral("C1375"), QStringLiteral("13,75"));
  c.PonerValor(QStringLiteral("C0673"), 6.73);
  c.PonerTexto(QStringLiteral("C0695"), QStringLiteral("-6,95"));
  RellenarCasillasPaginas19a22_2013(c, r);
  EXPECT_EQ(r.EstableciPagina19, 3);
  EXPECT_EQ(Cts(r.ImportesPagina19[3]), 989);
  EXPECT_EQ(Cts(r.ImportesPagina20[7]), 1334);
  EXPECT_EQ(Cts(r.ImportesPagina20[9]), 1322);
  EXPECT_EQ(Cts(r.ImportesPagina20[22]), 1375);
  EXPECT_EQ(Cts(r.ImportesAnoPagina20[1]), 673);
  EXPECT_EQ(Cts(r.ImportesAnoPagina20[50]), -695);
}

// Page 21 is present when one of its NIF boxes or amounts is filled. The other fields are copied
// into the record even while the flag stays false, so a filled TipoPagina21 does not mean the page
// will be there.
TEST_F(Paginas19a22_2013, Pagina21PorSusNIFOImportes) {
  RellenarCasillasPaginas19a22_2013(c, r);
  EXPECT_FALSE(r.HayPagina21);
  c.PonerTexto(QStringLiteral("C1378"), QStringLiteral("B"));
  c.PonerValor(QStringLiteral("C1383"), 20130301);
  c.PonerTexto(QStringLiteral("C1380"), QStringLiteral("FUSION"));
  RellenarCasillasPaginas19a22_2013(c, r);
  EXPECT_FALSE(r.HayPagina21);  // a kind, a date and a text alone
  EXPECT_EQ(r.TipoPagina21, QStringLiteral("B"));
  EXPECT_EQ(r.FechaPagina21, 20130301);
  EXPECT_EQ(r.TextoPagina21[1], QStringLiteral("FUSION"));
  c.PonerTexto(QStringLiteral("C1381"), QStringLiteral("B87654321"));
  RellenarCasillasPaginas19a22_2013(c, r);
  EXPECT_TRUE(r.HayPagina21);
  EXPECT_EQ(r.NIFPagina21[2], QStringLiteral("B87654321"));
  c.PonerTexto(QStringLiteral("C1381"), QString());
  c.PonerValor(QStringLiteral("C1636"), -1.0);
  RellenarCasillasPaginas19a22_2013(c, r);
  EXPECT_TRUE(r.HayPagina21);
}

// One row of the page 22 test. The number of sheets and the presence of the page are separate
// results, because an amount can call for the page when both lists are empty.
struct TCasoPagina22 {
  int Miembros, Deducciones;
  const char* C1368;
  int Hojas;
  bool Hay;
};

class Pagina22_2013 : public ::testing::TestWithParam<TCasoPagina22> {};

// The order of the two calls matters: the first reads the amounts of the page from the boxes, and
// the second closes it with the two list counts, setting the sheets and the final presence flag.
TEST_P(Pagina22_2013, HojasYPresencia) {
  const TCasoPagina22& k = GetParam();
  TCasillasImpuesto c(DisenoInstalado(2013));
  RegistroModelo200_2013 r;
  InicializarModelo200_2013(r);
  c.PonerTexto(QStringLiteral("C1368"), QString::fromLatin1(k.C1368));
  RellenarCasillasPaginas19a22_2013(c, r);
  CerrarPagina22_2013(k.Miembros, k.Deducciones, r);
  EXPECT_EQ(r.NumeroPaginas22, k.Hojas);
  EXPECT_EQ(r.HayPagina22, k.Hay);
}

// A sheet holds 25 members and 4 deductions, and the longer need wins: 1 member and 9 deductions
// take 1 and 3 sheets, so 3. The second row has an amount and no list rows, which gives 0 sheets
// with the page present.
INSTANTIATE_TEST_SUITE_P(Casos, Pagina22_2013,
                         ::testing::Values(TCasoPagina22{0, 0, "", 0, false}, TCasoPagina22{0, 0, "1,00", 0, true},
                                           TCasoPagina22{25, 0, "", 1, true}, TCasoPagina22{26, 0, "", 2, true},
                                           TCasoPagina22{50, 0, "", 2, true}, TCasoPagina22{51, 0, "", 3, true},
                                           TCasoPagina22{0, 5, "", 2, true}, TCasoPagina22{1, 9, "", 3, true}));

// The member's share is a percentage of C1369: 1000.00 x 33.333 / 100 = 333.33, that is 33333
// cents. Percentages are compared through Cts too, so 40,00 reads as 4000.
TEST_F(Paginas19a22_2013, BaseDelMiembroRedondeada) {
  c.PonerTexto(QStringLiteral("C1369"), QStringLiteral("1.000,00"));
  EXPECT_EQ(Cts(BaseMiembroUTE2013(c, 33.333)), 33333);
  c.PonerTexto(QStringLiteral("B0060"), QStringLiteral("40,00"));
  RellenarCasillasPaginas19a22_2013(c, r);
  EXPECT_EQ(Cts(r.PorcTransparente), 4000);
  EXPECT_EQ(Cts(r.ImportesPagina22[2]), 100000);
}

struct TCasoCierre {
  const char* Marcas;  // the ticked boxes among C1346, C1347, C1349, C1350, C1360
  // "X" turns the third letter into "1"; empty leaves it "0".
  const char* C1353;
  const char* Letras;
};

class Cierre2013 : public ::testing::TestWithParam<TCasoCierre> {};

// The three letters are joined for one comparison. An unused letter must be a blank space and not
// an empty string: with nothing ticked the result is two spaces and "0", and losing a space would
// shift the letters after it.
TEST_P(Cierre2013, Letras) {
  const TCasoCierre& k = GetParam();
  TCasillasImpuesto c(DisenoInstalado(2013));
  RegistroModelo200_2013 r;
  InicializarModelo200_2013(r);
  // Skipping empty parts matters for the row without ticks: splitting "" would otherwise yield one
  // empty name and pass it to Marcar.
  for (const QString& m : QString::fromLatin1(k.Marcas).split(QLatin1Char(' '), Qt::SkipEmptyParts))
    c.Marcar(m, true);
  c.PonerTexto(QStringLiteral("C1353"), QString::fromLatin1(k.C1353));
  RellenarCierre2013(c, TParametrosActual{}, r);
  EXPECT_EQ(r.LetrasPaginaDID[1] + r.LetrasPaginaDID[2] + r.LetrasPaginaDID[3], QString::fromLatin1(k.Letras))
      << k.Marcas;
}

// Rows with two ticks fix the precedence within each letter. For the first, C1347 ("D") beats
// C1346 ("R"); for the second, C1349 ("H") beats C1350 ("I"), which beats C1360 ("U").
INSTANTIATE_TEST_SUITE_P(Casos, Cierre2013,
                         ::testing::Values(TCasoCierre{"", "", "  0"}, TCasoCierre{"C1346 C1347", "X", "D 1"},
                                           TCasoCierre{"C1346", "", "R 0"}, TCasoCierre{"C1350 C1360", "", " I0"},
                                           TCasoCierre{"C1349 C1350", "", " H0"}, TCasoCierre{"C1360", "", " U0"}));

TEST(CuentasCierre2013, SoloLaQueLaPaginaMuestra) {
  TEnEuros euros;
  TCasillasImpuesto c(DisenoInstalado(2013));
  TParametrosActual p;
  // The company has an account on file, yet the refund account must come out empty. The account in
  // the record comes from what the closing page shows, not directly from the parameters.
  p.CCC = QStringLiteral("20770024003102575766");
  RegistroModelo200_2013 r;
  InicializarModelo200_2013(r);
  // Typed in groups of four, as people write an IBAN. The record receives it without the spaces,
  // in the payment field.
  c.PonerTexto(QStringLiteral("Banco2"), QStringLiteral("ES76 2077 0024 0031 0257 5766"));
  c.PonerTexto(QStringLiteral("C1361"), QStringLiteral("12,34"));
  RellenarCierre2013(c, p, r);
  EXPECT_EQ(r.BancoDevolucion, QString());
  EXPECT_EQ(r.BancoIngreso, QStringLiteral("ES7620770024003102575766"));
  EXPECT_EQ(Cts(r.ImportesPaginaDID[1]), 1234);
}

// Each table fills its page exactly, and every box it names exists in the
// catalogue with the kind it reads: a label, or an entry for "(v)".
TEST(Tablas3a18bis_2013, CadaCasillaExisteConSuClase) {
  RegistroModelo200_2013 r;
  InicializarModelo200_2013(r);
  const auto& tablas = TablasPosiciones2013();
  ASSERT_EQ(tablas.size(), 18u);
  // Kept across all the tables, so a box may appear just once in the whole set of pages and not
  // merely once per table.
  QSet<QString> vistas;
  for (std::size_t t = 0; t < tablas.size(); ++t) {
    QList<bool> entrada;
    // Returns the names in position order and fills a parallel list that tells which of them are
    // read as entries. The index i below is therefore valid for both lists.
    const QStringList casillas = CasillasTabla2013(tablas[t], &entrada);
    // Importes is a pointer to member: it picks from r the series this table fills. The number of
    // names must equal the last index of that series, or a position would be left out or written
    // past the end.
    EXPECT_EQ(casillas.size(), (r.*tablas[t].Importes).Ultimo()) << tablas[t].Serie;
    for (int i = 0; i < casillas.size(); ++i) {
      // An empty name is a position no box feeds. It counts towards the length checked above but
      // has nothing to look up in the catalogue.
      if (casillas[i].isEmpty()) continue;
      const TDefinicionCasilla200* d = DisenoInstalado(2013).Casilla(casillas[i]);
      // Stops the test here because the next line dereferences d.
      ASSERT_NE(d, nullptr) << tablas[t].Serie << " " << casillas[i].toStdString();
      EXPECT_EQ(d->Clase == TClaseCasilla200::Entrada, entrada[i]) << casillas[i].toStdString();
      EXPECT_FALSE(vistas.contains(casillas[i])) << casillas[i].toStdString();
      vistas.insert(casillas[i]);
    }
  }
}

// The amount of each box repeats its number, B0101 with 1,01 and B2624 with 26,24, so a failure
// tells at once which box was read in the wrong place.
TEST_F(Paginas19a22_2013, Paginas3a11PorPosicion) {
  const std::pair<const char*, const char*> cajas[] = {{"B0101", "1,01"}, {"B0109", "1,09"}, {"B0227", "-2,27"},
                                                       {"B0272", "2,72"}, {"B0273", "2,73"}, {"B0296", "2,96"},
                                                       {"B0329", "3,29"}, {"B2624", "26,24"}, {"B2715", "27,15"},
                                                       {"B2735", "27,35"}, {"B2632", "26,32"}, {"B2638", "26,38"},
                                                       {"B2645", "26,45"}};
  for (const auto& [n, v] : cajas) c.PonerTexto(QString::fromLatin1(n), QString::fromLatin1(v));
  RellenarPaginas3a18bis_2013(c, r);
  EXPECT_EQ(Cts(r.ImportesPagina3[1]), 101);
  // Position 1 is B0101, yet B0109 is at 11 and not at 9: the page has positions out of step with
  // the box numbers, so an index cannot be worked out by subtraction.
  EXPECT_EQ(Cts(r.ImportesPagina3[9]), 0);
  EXPECT_EQ(Cts(r.ImportesPagina3[11]), 109);
  EXPECT_EQ(Cts(r.ImportesPagina5[44]), -227);
  EXPECT_EQ(Cts(r.ImportesPagina7[22]), 273);  // B0272 is not copied
  // Adding the two positions checks both at once: the 2,72 typed in B0272 would show up here if
  // either of them received it.
  EXPECT_EQ(Cts(r.ImportesPagina7[21] + r.ImportesPagina7[33]), 0);
  EXPECT_EQ(Cts(r.ImportesPagina7[47]), 296);
  EXPECT_EQ(Cts(r.ImportesPagina8[28]), 329);
  EXPECT_EQ(Cts(r.ImportesPagina10[126]), 2624);
  EXPECT_EQ(Cts(r.ImportesPagina10[127]), 2715);
  EXPECT_EQ(Cts(r.ImportesPagina10[140]), 2735);
  // B2632 follows B2735, so the numbering goes backwards between positions 140 and 141. The order
  // of the table is the order of the page, not the numeric one.
  EXPECT_EQ(Cts(r.ImportesPagina10[141]), 2632);
  EXPECT_EQ(Cts(r.ImportesPagina10[147]), 2638);
  EXPECT_EQ(Cts(r.ImportesPagina11[134]), 2645);
}

TEST_F(Paginas19a22_2013, Paginas12a14PorPosicion) {
  c.PonerTexto(QStringLiteral("B1339"), QStringLiteral("13,39"));
  c.PonerTexto(QStringLiteral("B1341"), QStringLiteral("13,41"));
  c.PonerTexto(QStringLiteral("B1340"), QStringLiteral("13,40"));
  c.PonerTexto(QStringLiteral("B1384"), QStringLiteral("13,84"));
  c.PonerValor(QStringLiteral("C0559"), 5.59);
  c.PonerTexto(QStringLiteral("B0562"), QStringLiteral("5,62"));
  c.PonerTexto(QStringLiteral("B0558"), QStringLiteral("25,00"));
  c.PonerValor(QStringLiteral("C0567"), 5.67);
  c.PonerTexto(QStringLiteral("C0616"), QStringLiteral("6,16"));
  c.PonerTexto(QStringLiteral("C0617"), QStringLiteral("6,17"));
  c.PonerTexto(QStringLiteral("C0622"), QStringLiteral("6,22"));
  // Fills the page with a value no box holds. Positions 41 and 42 have no amount and must end at
  // 0, which shows that the filler writes every position instead of trusting the record to arrive
  // clear.
  for (int i = 1; i <= r.ImportesPagina14.Ultimo(); ++i) r.ImportesPagina14[i] = 99;
  RellenarPaginas3a18bis_2013(c, r);
  EXPECT_EQ(Cts(r.ImportesPagina12[47]), 1339);
  EXPECT_EQ(Cts(r.ImportesPagina12[48]), 1341);
  EXPECT_EQ(Cts(r.ImportesPagina12[97]), 1384);
  // B1340 belongs to page 13 although B1339 and B1341 are neighbours on page 12, at positions 47
  // and 48.
  EXPECT_EQ(Cts(r.ImportesPagina13[25]), 1340);
  EXPECT_EQ(Cts(r.ImportesPagina13[42]), 559);
  EXPECT_EQ(Cts(r.ImportesPagina13[47]), 562);
  EXPECT_EQ(Cts(r.TipoGravamen), 2500);
  EXPECT_EQ(Cts(r.ImportesPagina14[1]), 567);
  EXPECT_EQ(Cts(r.ImportesPagina14[40]), 616);
  EXPECT_EQ(Cts(r.ImportesPagina14[41]), 0);
  EXPECT_EQ(Cts(r.ImportesPagina14[42]), 0);
  EXPECT_EQ(Cts(r.ImportesPagina14[43]), 617);
  EXPECT_EQ(Cts(r.ImportesPagina14[48]), 622);
}

// Works in three steps on the same boxes and record: nothing typed, then values that bring some
// pages and not others, then the amounts that bring the rest.
TEST_F(Paginas19a22_2013, PaginasOpcionalesPorSusImportes) {
  RellenarPaginas3a18bis_2013(c, r);
  EXPECT_FALSE(r.HayPagina15 || r.HayPagina16 || r.HayPagina17 || r.HayPagina18);
  EXPECT_EQ(r.MarcasPagina18bis[1] + r.MarcasPagina18bis[2] + r.MarcasPagina18bis[3], QStringLiteral("000"));

  c.PonerValor(QStringLiteral("C0102"), 25.0);  // percentages alone
  c.PonerTexto(QStringLiteral("C1103"), QStringLiteral("10,00"));
  c.PonerTexto(QStringLiteral("C1601"), QStringLiteral("Referencia"));
  // One cent below zero is enough for page 16, so presence depends on an amount being other than
  // zero and not on its being positive. Page 18 appears in the same step with just a text.
  c.PonerTexto(QStringLiteral("C1399"), QStringLiteral("-0,01"));
  c.Marcar(QStringLiteral("C0395"), true);
  RellenarPaginas3a18bis_2013(c, r);
  // Both percentages were copied, as the next two lines show, but they do not make the page
  // present. A page flag and the content of its series must be read separately.
  EXPECT_FALSE(r.HayPagina15);
  EXPECT_EQ(Cts(r.PorcentajesPagina15[1]), 2500);
  EXPECT_EQ(Cts(r.PorcentajesPagina15[21]), 1000);
  EXPECT_TRUE(r.HayPagina16);
  EXPECT_EQ(Cts(r.ImportesPagina16[38]), -1);
  EXPECT_FALSE(r.HayPagina17);
  EXPECT_TRUE(r.HayPagina18);
  EXPECT_EQ(r.Texto18_1, QStringLiteral("Referencia"));
  EXPECT_EQ(r.MarcasPagina18bis[1] + r.MarcasPagina18bis[2] + r.MarcasPagina18bis[3], QStringLiteral("010"));

  c.PonerTexto(QStringLiteral("C0174"), QStringLiteral("1,74"));
  c.PonerTexto(QStringLiteral("C0832"), QStringLiteral("8,32"));
  c.PonerTexto(QStringLiteral("C1554"), QStringLiteral("15,54"));
  c.PonerValor(QStringLiteral("C0393"), 3.93);
  // The record is not reset between fills, so the flag of page 15 has to change from false to true
  // on a record that has already been used.
  RellenarPaginas3a18bis_2013(c, r);
  EXPECT_TRUE(r.HayPagina15);
  EXPECT_EQ(Cts(r.ImportesPagina15[164]), 174);
  EXPECT_TRUE(r.HayPagina17);
  EXPECT_EQ(Cts(r.ImportesPagina17[168]), 832);
  EXPECT_EQ(Cts(r.ImportesPagina18[116]), 1554);
  EXPECT_EQ(Cts(r.ImportesPagina18bis[44]), 393);
}

// Page 2 against real company tables: 33 holds the persons and 130 the holdings. The tests run
// once per database engine.
class Pagina2_2013 : public TEmpresaImpuesto200 {
 protected:
  Pagina2_2013() : TEmpresaImpuesto200({33, 130}) {}
  void SetUp() override {
    TEmpresaImpuesto200::SetUp();
    // Supplies system table 920 when the application asks for it, with a single province, so that
    // code 28 can be turned into MADRID. The lambda captures the fixture and must not be called
    // after it is gone.
    m->App().CrearFichero900 = [this](int n) {
      using namespace empresa_prueba;
      if (n == 920)
        m->App().Fichero900[n] = TablaSistema({Entero("TIP"), Texto("COD", 5), Texto("NOM", 50)},
                                              QStringLiteral("TIP;COD"), {{5, "28", "MADRID"}});
    };
    InicializarModelo200_2013(r);
  }
  // The map is taken by value, so the key fields are added to a copy. COD is fixed at 1 and NUM
  // tells the persons apart, so a test must not repeat a number.
  void Persona(int Num, QVariantMap f) {
    f.insert("COD", 1);
    f.insert("NUM", Num);
    m->Insertar(33, f);
  }
  void Socios(int Desde, int Cuantos) {
    for (int n = Desde; n < Desde + Cuantos; ++n)
      Persona(n, {{"NIF", QStringLiteral("S%1").arg(n)}, {"SOCIO", "*"}, {"SOCPOR", 1.0}, {"SOCNOM", 10.0}});
  }
  bool Rellenar() { return RellenarPagina2_2013(*k, e, r, mensaje); }
  RegistroModelo200_2013 r;
  QString mensaje;
};

// Starts with both tables empty, which still gives one sheet, and then adds rows on each side of
// the date limits. Rows left out must not leave gaps in the record.
TEST_P(Pagina2_2013, ListasDelAnoYHojas) {
  ASSERT_TRUE(Rellenar()) << mensaje.toStdString();
  EXPECT_EQ(r.NumeroPaginas2, 1);

  Persona(1, {{"NIF", "A1"}, {"ADM", "*"}, {"ADMPOD", 20140725}, {"ADMCES", 0}, {"PERJUR", "*"}, {"ADMNOR", "*"},
              {"PROPAI", "28"}, {"NOMCOM", "PRIMERO"}});
  Persona(2, {{"NIF", "A2"}, {"ADM", "*"}, {"ADMPOD", 20140726}, {"ADMCES", 0}});  // after the cut
  // Compare with persons 1 and 2: an appointment on 20140725 is listed and one a day later is not,
  // while a cessation on 20140725 still leaves the administrator in the list.
  Persona(3, {{"NIF", "A3"}, {"ADM", "*"}, {"ADMPOD", 0}, {"ADMCES", 20140725}});
  // A date of 0 means no date, so these five are listed. With A1 and A3 they make seven
  // administrators, one more than a sheet holds.
  for (int n = 4; n <= 8; ++n) Persona(n, {{"NIF", QStringLiteral("A%1").arg(n)}, {"ADM", "*"}, {"ADMPOD", 0}, {"ADMCES", 0}});
  Persona(20, {{"NIF", "S1"}, {"SOCIO", "*"}, {"SOCPOR", 33.5}, {"SOCNOM", 1500.0}, {"REPMEN", "*"}, {"PROPAI", "08"}});
  Persona(21, {{"NIF", "S2"}, {"SOCIO", "*"}, {"SOCPOR", 10.0}, {"SOCVEN", 20131230}});  // sold in the year
  m->Insertar(130, {{"LIN", 1}, {"NIF", "P1"}, {"FECADQ", 20131231}, {"FECVEN", 0}, {"POR", 12.5}, {"NOMIN", 10.0},
                    {"CORD", -3.0}, {"RESUL", 7.25}});
  // Sold one day before the end of 2013 and therefore left out, while P1, acquired on 20131231, is
  // listed.
  m->Insertar(130, {{"LIN", 2}, {"NIF", "P2"}, {"FECADQ", 20100101}, {"FECVEN", 20131230}});
  k->PonerTexto(QStringLiteral("SumaParticipaciones"), QStringLiteral("66,50"));
  ASSERT_TRUE(Rellenar()) << mensaje.toStdString();
  // Seven administrators and one partner: two sheets.
  EXPECT_EQ(r.NumeroPaginas2, 2);
  EXPECT_EQ(r.Tabla1NIF[1], QStringLiteral("A1"));
  EXPECT_EQ(r.Tabla1FJ[1] + r.Tabla1Repres[1] + r.Tabla1Nombre[1], QStringLiteral("J*PRIMERO"));
  EXPECT_EQ(r.Tabla1Provincia[1], 0);  // C0021 not marked
  // A2 was left out, so A3 moves up to row 2 and A8 ends in row 7. Row numbers in the record are
  // not the NUM of the person.
  EXPECT_EQ(r.Tabla1NIF[2], QStringLiteral("A3"));
  EXPECT_EQ(r.Tabla1NIF[7], QStringLiteral("A8"));
  EXPECT_EQ(r.Tabla1NIF[8], QString());
  // Without the legal person mark the letter is "F". The partner's province is text and keeps its
  // zero, "08", while the administrator's is a number.
  EXPECT_EQ(r.Tabla3NIF[1] + r.Tabla3Repres[1] + r.Tabla3FJ[1] + r.Tabla3Provincia[1], QStringLiteral("S1*F08"));
  EXPECT_EQ(Cts(r.Tabla3Porcentaje[1]), 3350);
  EXPECT_EQ(Cts(r.Tabla3Nominal[1]), 150000);
  EXPECT_EQ(r.Tabla3NIF[2], QString());
  EXPECT_EQ(r.Tabla2NIF[1], QStringLiteral("P1"));
  EXPECT_EQ(Cts(r.Tabla2Correccion4[1]), -300);
  EXPECT_EQ(Cts(r.Tabla2Resultado[1]), 725);
  EXPECT_EQ(r.Tabla2NIF[2], QString());
  EXPECT_EQ(Cts(r.SumaParticipaciones), 6650);

  // The tick on C0021 is what lets the administrators' province and address through. The record is
  // reset first, so what the last two checks find comes from this fill.
  k->Marcar(QStringLiteral("C0021"), true);
  InicializarModelo200_2013(r);
  ASSERT_TRUE(Rellenar());
  EXPECT_EQ(r.Tabla1Provincia[1], 28);
  EXPECT_EQ(r.Tabla1Domicilio[1], QStringLiteral("MADRID"));
}

// Sixty is the most the record's list admits, and at six per sheet it fills ten sheets exactly.
TEST_P(Pagina2_2013, SesentaSociosDiezHojas) {
  Socios(1, 60);
  ASSERT_TRUE(Rellenar()) << mensaje.toStdString();
  EXPECT_EQ(r.NumeroPaginas2, 10);
  EXPECT_EQ(r.Tabla3NIF[60], QStringLiteral("S60"));
}

// Too many rows must be refused rather than cut short, and the message has to name the list and
// its limit so the user knows what to shorten.
TEST_P(Pagina2_2013, MasDeSesentaFilasRechaza) {
  Socios(1, 65);
  EXPECT_FALSE(Rellenar());
  EXPECT_TRUE(mensaje.contains(QStringLiteral("socios"))) << mensaje.toStdString();
  EXPECT_TRUE(mensaje.contains(QStringLiteral("60"))) << mensaje.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, Pagina2_2013, ::testing::Values(mbLocal, mbFirebird));

class Listas19a22_2013 : public TEmpresaImpuesto200 {
 protected:
  Listas19a22_2013() : TEmpresaImpuesto200({33, 120, 127, 128, 136, 138, 188}) {}
  void SetUp() override {
    TEmpresaImpuesto200::SetUp();
    InicializarModelo200_2013(r);
  }
  // Resets the record on each call, unlike the page 2 fixture, so a test can add rows and fill
  // again without leftovers. The boxes go first because the final presence of page 22 depends on
  // its amounts as well as on its lists.
  bool Rellenar() {
    InicializarModelo200_2013(r);
    RellenarCasillasPaginas19a22_2013(*k, r);
    return RellenarListasPaginas19a22(*k, e, r, mensaje);
  }
  // Inserts rows numbered from Desde, all with the same extra fields. The map is a copy, and each
  // turn replaces its key and NIF before the insert.
  void Filas(int Fichero, int Desde, int Cuantas, QVariantMap Fila) {
    for (int n = Desde; n < Desde + Cuantas; ++n) {
      // The field that numbers the rows depends on the table: NUM in 33, COD in 120, 127 and 128,
      // and LIN in the others. Adding another table to the fixture means checking this choice.
      Fila.insert(Fichero == 33 ? "NUM" : Fichero == 127 || Fichero == 128 || Fichero == 120 ? "COD" : "LIN", n);
      if (Fichero == 33) Fila.insert("COD", 1);
      if (Fichero != 120) Fila.insert("NIF", QStringLiteral("N%1").arg(n));
      m->Insertar(Fichero, Fila);
    }
  }
  RegistroModelo200_2013 r;
  QString mensaje;
};

// With no rows, pages 19 and 20 keep a minimum of one sheet, but page 22 has no minimum and goes
// down to 0.
TEST_P(Listas19a22_2013, SinFilasUnaHojaDe19Y20YNingunaDe22) {
  ASSERT_TRUE(Rellenar()) << mensaje.toStdString();
  EXPECT_EQ(r.NumeroPaginas19, 1);
  EXPECT_EQ(r.NumeroPaginas20, 1);
  EXPECT_EQ(r.NumeroPaginas22, 0);
  EXPECT_FALSE(r.HayPagina22);
  // One amount of page 22 brings the page without a sheet of its lists.
  k->PonerTexto(QStringLiteral("C1368"), QStringLiteral("5,00"));
  ASSERT_TRUE(Rellenar());
  EXPECT_TRUE(r.HayPagina22);
  EXPECT_EQ(r.NumeroPaginas22, 0);
}

TEST_P(Listas19a22_2013, Pagina19DelPeriodoYEnElOrdenDeLaClave) {
  m->Insertar(138, {{"EJE", "2013"}, {"LIN", 1}, {"DES", "SERVICIOS"}, {"ENT", "OFFSHORE"}, {"FIS", "*"},
                    {"PAIS", "KY"}, {"IMP", 1234.5}});
  // Same line number as the row above but another period, so it also shows that the period is part
  // of what selects the rows.
  m->Insertar(138, {{"EJE", "2012"}, {"LIN", 1}, {"DES", "OTRO PERIODO"}});
  // The securities of every period are listed.
  m->Insertar(136, {{"LIN", 1}, {"TIP", 3}, {"ENT", "FONDO"}, {"PAIS", "LU"}, {"VALOR", 10.0}, {"POR", 2.5}});
  // Type 3 becomes the letter "C", and type 7, which has no letter, becomes a blank space rather
  // than an empty text.
  m->Insertar(136, {{"LIN", 2}, {"TIP", 7}, {"ENT", "OTRO"}});
  // Group companies typed out of their codes' order come back by code.
  m->Insertar(127, {{"EJE", "2013"}, {"COD", 2}, {"NIF", "B2"}});
  m->Insertar(127, {{"EJE", "2013"}, {"COD", 1}, {"NIF", "B1"}});
  m->Insertar(127, {{"EJE", "2012"}, {"COD", 3}, {"NIF", "B9"}});
  Filas(128, 1, 6, {{"EJE", "2013"}});
  ASSERT_TRUE(Rellenar()) << mensaje.toStdString();
  EXPECT_EQ(r.Tabla5Descripcion[1] + '|' + r.Tabla5Nombre[1] + '|' + r.Tabla5FJ[1] + '|' + r.Tabla5Pais[1],
            QStringLiteral("SERVICIOS|OFFSHORE|F|KY"));
  EXPECT_EQ(Cts(r.Tabla5Importe[1]), 123450);
  EXPECT_EQ(r.Tabla5Descripcion[2], QString());
  EXPECT_EQ(r.Tabla6Tipo[1] + r.Tabla6Tipo[2], QStringLiteral("C "));
  EXPECT_EQ(r.Tabla6Nombre[1] + r.Tabla6Pais[1], QStringLiteral("FONDOLU"));
  EXPECT_EQ(Cts(r.Tabla6Porcentaje[1]), 250);
  // Three rows joined: B1 and B2 in code order, and an empty third because B9 belongs to 2012.
  EXPECT_EQ(r.NIFPagina19_1[1] + r.NIFPagina19_1[2] + r.NIFPagina19_1[3], QStringLiteral("B1B2"));
  EXPECT_EQ(r.NIFPagina19_2[6], QStringLiteral("N6"));
  // Six non-residents need two sheets of five.
  EXPECT_EQ(r.NumeroPaginas19, 2);
}

// The lists of page 19 hold 6, 9 and 5 rows per sheet, in the order of the arguments, and the
// longest need decides: 60 rows of the second take 60 / 9 rounded up, 7 sheets. Page 20 has one
// list of 6 per sheet, so 13 rows take 3.
TEST(HojasPaginas19y20, PorLaListaMasLarga) {
  EXPECT_EQ(NumeroPaginas19Impuesto200(0, 0, 0), 1);
  EXPECT_EQ(NumeroPaginas19Impuesto200(6, 9, 5), 1);
  EXPECT_EQ(NumeroPaginas19Impuesto200(7, 0, 0), 2);
  EXPECT_EQ(NumeroPaginas19Impuesto200(0, 10, 0), 2);
  EXPECT_EQ(NumeroPaginas19Impuesto200(0, 60, 0), 7);
  EXPECT_EQ(NumeroPaginas20Impuesto200(0), 1);
  EXPECT_EQ(NumeroPaginas20Impuesto200(6), 1);
  EXPECT_EQ(NumeroPaginas20Impuesto200(13), 3);
}

// Numeric codes are turned into the letters of the form: 12, 2 and 5 come out together as "lP2B".
// The operation code 3 stays a number.
TEST_P(Listas19a22_2013, OperacionesVinculadasConSusCodigos) {
  m->Insertar(188, {{"EJE", "2013"}, {"LIN", 1}, {"NIF", "B1"}, {"FIS", "*"}, {"NOM", "VINCULADA"}, {"PRO", "28"},
                    {"TIPVIN", 12}, {"TIPOPE", 3}, {"INGPAG", 2}, {"METVAL", 5}, {"IMP", 150.5}});
  m->Insertar(188, {{"EJE", "2013"}, {"LIN", 2}, {"NIF", "B2"}, {"TIPVIN", 13}, {"INGPAG", 3}, {"METVAL", 6}});
  // Adds rows 3 to 7, which with the two above makes seven for 2013. That is one over a sheet of
  // six, hence the two sheets; the 2012 row must not become an eighth.
  Filas(188, 3, 5, {{"EJE", "2013"}});
  m->Insertar(188, {{"EJE", "2012"}, {"LIN", 9}, {"NIF", "B9"}});
  ASSERT_TRUE(Rellenar()) << mensaje.toStdString();
  EXPECT_EQ(r.Tabla4NIF[1] + r.Tabla4FJ[1] + r.Tabla4Vinculacion[1] + r.Tabla4IP[1] + r.Tabla4Metodo[1] +
                r.Tabla4Nombre[1] + r.Tabla4Pais[1],
            QStringLiteral("B1FlP2BVINCULADA28"));
  EXPECT_EQ(r.Tabla4Operacion[1], 3);
  EXPECT_EQ(Cts(r.Tabla4Importe[1]), 15050);
  // Codes outside the lists leave them empty; a legal person is "J".
  EXPECT_EQ(r.Tabla4FJ[2] + r.Tabla4Vinculacion[2] + r.Tabla4IP[2] + r.Tabla4Metodo[2], QStringLiteral("J"));
  EXPECT_EQ(r.Tabla4NIF[7], QStringLiteral("N7"));
  EXPECT_EQ(r.Tabla4NIF[8], QString());
  EXPECT_EQ(r.NumeroPaginas20, 2);
}

// Members are the persons with SOCUTE marked, so person 3, a plain partner, is left out. The
// shares of 1000.00 are 333.33 and 666.67, which add up to the whole.
TEST_P(Listas19a22_2013, Pagina22MiembrosYDeducciones) {
  k->PonerTexto(QStringLiteral("C1369"), QStringLiteral("1.000,00"));
  m->Insertar(33, {{"COD", 1}, {"NUM", 1}, {"NIF", "U1"}, {"SOCUTE", "*"}, {"SOCPOR", 33.333}, {"REPMEN", "*"},
                   {"AGRUTE", "*"}, {"NOMCOM", "MIEMBRO"}, {"PROPAI", "08"}});
  m->Insertar(33, {{"COD", 1}, {"NUM", 2}, {"NIF", "U2"}, {"SOCUTE", "*"}, {"SOCPOR", 66.667}, {"PERJUR", "*"}});
  m->Insertar(33, {{"COD", 1}, {"NUM", 3}, {"NIF", "NOUTE"}, {"SOCIO", "*"}});
  Filas(120, 1, 5, {{"EJE", "2013"}, {"TIPDEC", 1}, {"BAS", 100.0}, {"TIPENT", "FILIAL"}, {"POR", 50.0}});
  // TIPDEC decides the list: these two rows go to the second one and are counted from 1 again,
  // although their codes are 6 and 7.
  Filas(120, 6, 2, {{"EJE", "2013"}, {"TIPDEC", 2}, {"BAS", 70.0}, {"POR", 5.0}});
  Filas(120, 8, 1, {{"EJE", "2012"}, {"TIPDEC", 2}, {"BAS", 99.0}});
  ASSERT_TRUE(Rellenar()) << mensaje.toStdString();
  EXPECT_EQ(r.Tabla22_3NIF[1] + r.Tabla22_3Repres[1] + r.Tabla22_3FJ[1] + r.Tabla22_3RX[1] + r.Tabla22_3Nombre[1] +
                r.Tabla22_3Provincia[1],
            QStringLiteral("U1XFXMIEMBRO08"));
  EXPECT_EQ(Cts(r.Tabla22_3Base[1]), 33333);
  // On this page a set mark is written "X" and an unset one a space, whereas page 2 writes the
  // same REPMEN mark as "*".
  EXPECT_EQ(r.Tabla22_3Repres[2] + r.Tabla22_3FJ[2] + r.Tabla22_3RX[2], QStringLiteral(" J "));
  EXPECT_EQ(Cts(r.Tabla22_3Base[2]), 66667);
  EXPECT_EQ(r.Tabla22_3NIF[3], QString());
  EXPECT_EQ(r.Tabla22_1Nombre[5], QStringLiteral("FILIAL"));
  EXPECT_EQ(Cts(r.Tabla22_1Porcentaje[5]), 5000);
  EXPECT_EQ(Cts(r.Tabla22_2Base[2]), 7000);
  EXPECT_EQ(Cts(r.Tabla22_2Base[3]), 0);
  // Five deductions of the first kind need two sheets of four.
  EXPECT_EQ(r.NumeroPaginas22, 2);
  EXPECT_TRUE(r.HayPagina22);
}

TEST_P(Listas19a22_2013, VeintiseisMiembrosDosHojasCincuentaYUnoTres) {
  Filas(33, 1, 26, {{"SOCUTE", "*"}, {"SOCPOR", 1.0}});
  ASSERT_TRUE(Rellenar());
  EXPECT_EQ(r.NumeroPaginas22, 2);
  // Starts at 27 to continue the numbering of the rows already stored. The total is 51, one more
  // than two sheets of 25 can hold.
  Filas(33, 27, 25, {{"SOCUTE", "*"}, {"SOCPOR", 1.0}});
  ASSERT_TRUE(Rellenar());
  EXPECT_EQ(r.NumeroPaginas22, 3);
  EXPECT_EQ(r.Tabla22_3NIF[51], QStringLiteral("N51"));
}

// Sixty rows fit; the next one refuses the file, naming the list.
TEST_P(Listas19a22_2013, MasDeSesentaFilasRechaza) {
  Filas(127, 1, 60, {{"EJE", "2013"}});
  ASSERT_TRUE(Rellenar()) << mensaje.toStdString();
  EXPECT_EQ(r.NIFPagina19_1[60], QStringLiteral("N60"));
  EXPECT_EQ(r.NumeroPaginas19, 7);
  Filas(127, 61, 1, {{"EJE", "2013"}});
  EXPECT_FALSE(Rellenar());
  EXPECT_EQ(mensaje, QStringLiteral("La lista de sociedades del grupo tiene más de 60 filas y el fichero del "
                                    "impuesto admite 60 como máximo"));
  Filas(188, 1, 61, {{"EJE", "2013"}});
  // The 61 group companies have to go first. While they are there the fill is refused because of
  // them, and the message would not be about the list tested next.
  m->Conexion()->Ejecutar(QStringLiteral("DELETE FROM ") + TEmpresaPantalla::Tabla(127));
  EXPECT_FALSE(Rellenar());
  EXPECT_TRUE(mensaje.contains(QStringLiteral("operaciones vinculadas"))) << mensaje.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, Listas19a22_2013, ::testing::Values(mbLocal, mbFirebird));

// Needs the tables of both earlier fixtures, since filling the whole record reads the lists of
// page 2 and of pages 19 to 22.
class Registro2013 : public TEmpresaImpuesto200 {
 protected:
  Registro2013() : TEmpresaImpuesto200({33, 120, 127, 128, 130, 136, 138, 188}) {}
};

// The whole record in the order of its pages: a refused name fills
// nothing; otherwise each part lands where its page puts it.
TEST_P(Registro2013, DeLasCasillasYLosFicherosEnUnPaso) {
  TParametrosActual p;
  p.RutaFicherosAEAT = QStringLiteral("/datos/aeat/");
  p.CIF = QStringLiteral("B12345678");
  p.CCC = QStringLiteral("21000418450200051332");
  RegistroModelo200_2013 r;
  QString mensaje;
  // A period with a slash cannot form a file name. The CIF is already set in the parameters, so
  // finding r.NIF empty below shows that the name is checked before any data is copied.
  e.Periodo = QStringLiteral("13/14");
  EXPECT_FALSE(RellenarRegistro2013(*k, e, p, QStringLiteral("EMP01"), r, mensaje));
  EXPECT_EQ(mensaje, QStringLiteral("Se ha producido un error en el acceso a la ruta"));
  EXPECT_EQ(r.NIF, QString());

  e.Periodo = QStringLiteral("2013");
  // Shows in the name as "C200". The box C0176 is not ticked here, and the name does not depend on
  // it.
  e.Complementaria = 2;
  k->PonerTexto(QStringLiteral("C1001"), QStringLiteral("01/01/2013"));
  k->PonerTexto(QStringLiteral("B0101"), QStringLiteral("1,01"));
  k->PonerTexto(QStringLiteral("C0987"), QStringLiteral("9,87"));
  k->PonerTexto(QStringLiteral("C1361"), QStringLiteral("13,61"));
  k->PonerTexto(QStringLiteral("Banco2"), QStringLiteral("ES91 2100 0418 4502 0005 1332"));
  m->Insertar(33, {{"COD", 1}, {"NUM", 1}, {"NIF", "S1"}, {"SOCIO", "*"}});
  m->Insertar(127, {{"EJE", "2013"}, {"COD", 1}, {"NIF", "B1"}});
  ASSERT_TRUE(RellenarRegistro2013(*k, e, p, QStringLiteral("EMP01"), r, mensaje)) << mensaje.toStdString();
  EXPECT_EQ(r.NombreFichero, QStringLiteral("EMP01_C200_2013.200"));
  EXPECT_EQ(r.RutaInternet, QStringLiteral("/datos/aeat/"));
  EXPECT_EQ(r.FechaDesde, 20130101);
  EXPECT_EQ(r.NIF, QStringLiteral("B12345678"));
  EXPECT_EQ(r.Tabla3NIF[1], QStringLiteral("S1"));
  EXPECT_EQ(Cts(r.ImportesPagina3[1]), 101);
  EXPECT_EQ(Cts(r.ImportesPagina19[1]), 987);
  EXPECT_EQ(r.NIFPagina19_1[1], QStringLiteral("B1"));
  EXPECT_EQ(Cts(r.ImportesPaginaDID[1]), 1361);
  EXPECT_EQ(r.BancoIngreso, QStringLiteral("ES9121000418450200051332"));
  EXPECT_EQ(r.NumeroPaginas2, 1);

  // A list too long stops the record with its message.
  for (int n = 2; n <= 62; ++n)
    m->Insertar(33, {{"COD", 1}, {"NUM", n}, {"NIF", QStringLiteral("S%1").arg(n)}, {"SOCIO", "*"}});
  // Person 1 plus numbers 2 to 62 makes 62 partners, over the limit of 60. The refusal by a list
  // must come out through the whole chain, with the list's own message and not a general one.
  EXPECT_FALSE(RellenarRegistro2013(*k, e, p, QStringLiteral("EMP01"), r, mensaje));
  EXPECT_TRUE(mensaje.contains(QStringLiteral("socios"))) << mensaje.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, Registro2013, ::testing::Values(mbLocal, mbFirebird));

}  // namespace
