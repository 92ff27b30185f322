// The control listing of the client companies' returns over the adviser's
// installation (DEMO and EMP1 to EMP3 read, EMP4 withdrawn, EMP1B without
// database), on the local engine and Firebird: the amounts of the four
// quarters and the state of one period of Modelos 110, 115 and 300, the
// Modelo 130 of an entity with three partners under its company line and
// of a natural person filing its own, the company that cannot be read
// named, the amounts each older file gives, the table "ListadoModelos" and
// the texts of both listings.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "platform/db/ClientDataSet.h"
#include "support/EmpresasClientesPrueba.h"
#include "support/MensajesGuionados.h"
#include "tax/data/batch/ControlDeclaraciones.h"

namespace {

// The readings that need a real installation. Each test first writes rows with Grabar, given a
// company, a file number, the key parts and the fields, and then reads them back through the
// application `a`. Grabar can fail fatally, so calls to it and to the helpers below are wrapped in
// ASSERT_NO_FATAL_FAILURE: a fatal failure only leaves the function it occurs in, and without the
// wrapper the test would go on with rows missing.
class ControlDeclaracionesTest : public TEmpresasClientesPrueba {
 protected:
  // The year is fixed at 2015, so rows of other years act as intruders that must not show.
  // Trimestre can stay 0 for the amounts by period, which cover the four quarters; the state
  // listing needs 1 to 4.
  TSeleccionControl Seleccion(int Modelo, int Tipo = kImportesPorPeriodo, int Trimestre = 0) const {
    return {QStringLiteral("2015"), Modelo, Tipo, Trimestre};
  }
  // Stores a person of the company in file 33. The "*" in SOCIO makes the person a partner for the
  // Modelo 130; with an empty mark the row exists but gives no line.
  void Socio(const QString& Empresa, int Numero, const QString& Nombre, const QString& Marca = QStringLiteral("*")) {
    ASSERT_NO_FATAL_FAILURE(Grabar(Empresa, 33, {QStringLiteral("1"), QString::number(Numero)},
                                   {{QStringLiteral("NOMCOM"), Nombre}, {QStringLiteral("SOCIO"), Marca}}));
  }
  // Stores a row of the older Modelo 130 file, 98. Socio 0 is the row of the company or natural
  // person itself, other numbers are partners. CAS1 and CAS8 add up to the income and CAS14 is the
  // amount due.
  void Modelo130(const QString& Empresa, int Periodo, int Socio, double Cas1, double Cas8, double Cas14,
                 int Ano = 2015) {
    ASSERT_NO_FATAL_FAILURE(
        Grabar(Empresa, 98, {QString::number(Ano), QString::number(Periodo), QString::number(Socio)},
               {{QStringLiteral("CAS1"), Cas1}, {QStringLiteral("CAS8"), Cas8}, {QStringLiteral("CAS14"), Cas14}}));
  }
};

// Reduces the lines to "company/partner" texts, with 0 for the company's own line. Comparing the
// whole list checks order, missing lines and unexpected lines at once.
QStringList Claves(const QList<TLineaControl>& l) {
  QStringList c;
  for (const TLineaControl& x : l) c << QStringLiteral("%1/%2").arg(x.Empresa).arg(x.Socio);
  return c;
}

// The pointer points into the list passed in, so callers keep that list in a variable for as long
// as they use the line. A null result means no such line and has to be asserted before it is
// dereferenced.
const TLineaControl* Linea(const QList<TLineaControl>& l, const QString& Empresa, int Socio = 0) {
  for (const TLineaControl& x : l)
    if (x.Empresa == Empresa && x.Socio == Socio) return &x;
  return nullptr;
}

TEST_P(ControlDeclaracionesTest, El115DeLosCuatroTrimestresDeCadaEmpresaYLaQueNoSeLeeNombrada) {
  // File 62 is keyed by year and quarter; CAS2 holds the base and CAS3 the amount withheld.
  // Quarter 1 ends up in index 0 of Base and Cuota.
  ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP1"), 62, {"2015", "1"},
                                 {{QStringLiteral("CAS2"), 1000.0}, {QStringLiteral("CAS3"), 190.0}}));
  ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP1"), 62, {"2015", "3"},
                                 {{QStringLiteral("CAS2"), 2000.0}, {QStringLiteral("CAS3"), 380.0}}));
  // Another year is not read.
  ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP1"), 62, {"2014", "2"},
                                 {{QStringLiteral("CAS2"), 9.0}, {QStringLiteral("CAS3"), 9.0}}));
  QList<TOmision> omisiones;
  const QList<TLineaControl> l = LeerDatosControl(*a, Seleccion(kControl115), omisiones);
  // The installation's own company is an accounting company of the registry too.
  EXPECT_EQ(Claves(l), QStringList({"DEMO/0", "EMP1/0", "EMP2/0", "EMP3/0"}));
  const TLineaControl* e = Linea(l, QStringLiteral("EMP1"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Nombre, QStringLiteral("EMP1. MUÑOZ & HIJOS, S.L."));
  // Quarters 2 and 4 were never stored and must stay at 0. The 2014 row sits in quarter 2, so if
  // the year were ignored its 9.0 would appear at index 1.
  const double bases[] = {1000.0, 0, 2000.0, 0}, cuotas[] = {190.0, 0, 380.0, 0};
  for (int q = 0; q < 4; ++q) {
    EXPECT_DOUBLE_EQ(e->Base[q], bases[q]) << q;
    EXPECT_DOUBLE_EQ(e->Cuota[q], cuotas[q]) << q;
  }
  // The stored mark belongs to the state listing; here it stays empty although EMP1 has rows.
  EXPECT_TRUE(e->Grabado.isEmpty());
  // A company without any return still gets its line, with zero amounts.
  const TLineaControl* sin = Linea(l, QStringLiteral("EMP2"));
  ASSERT_NE(sin, nullptr);
  EXPECT_DOUBLE_EQ(sin->Base[0] + sin->Cuota[0] + sin->Base[2], 0.0);
  // Only the company that could not be read counts as an omission. The withdrawn EMP4 appears
  // neither among the lines nor here.
  ASSERT_EQ(omisiones.size(), 1);
  EXPECT_EQ(omisiones.first().Codigo, QStringLiteral("EMP1B"));
  // Nothing may remain in AbiertosRango once the reading ends, even when one of the companies
  // failed along the way.
  EXPECT_TRUE(AbiertosRango().isEmpty());
}

TEST_P(ControlDeclaracionesTest, LaSituacionDelPeriodoConSusFechasSoloEn110Y115) {
  ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP1"), 199, {"2015", "2", "1"},
                                 {{QStringLiteral("CAS28"), 531.0}, {QStringLiteral("FECLIS"), 20150710},
                                  {QStringLiteral("FECFIC"), 20150712}}));
  ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP2"), 29, {"2015", "2"},
                                 {{QStringLiteral("RES"), -75.5}, {QStringLiteral("IMPCOM"), 75.5}}));
  QList<TOmision> omisiones;
  // In the state listing the amount of the chosen period goes to index 0 whatever the quarter: the
  // second quarter's 531.0 is in Base[0], not in Base[1].
  const QList<TLineaControl> l110 = LeerDatosControl(*a, Seleccion(kControl110, kSituacionModelos, 2), omisiones);
  const TLineaControl* e = Linea(l110, QStringLiteral("EMP1"));
  ASSERT_NE(e, nullptr);
  EXPECT_DOUBLE_EQ(e->Base[0], 531.0);
  EXPECT_EQ(e->Grabado, QStringLiteral("*"));
  EXPECT_EQ(e->FechaListado, 20150710);
  EXPECT_EQ(e->FechaFichero, 20150712);
  // Without a return for the period the line is still there, and the empty mark is what tells "not
  // stored" from a stored return of zero.
  const TLineaControl* sin = Linea(l110, QStringLiteral("EMP2"));
  ASSERT_NE(sin, nullptr);
  EXPECT_TRUE(sin->Grabado.isEmpty());
  EXPECT_DOUBLE_EQ(sin->Base[0], 0.0);

  // The older VAT settlement is found by the period's code; it has no dates.
  const QList<TLineaControl> l300 = LeerDatosControl(*a, Seleccion(kControl300, kSituacionModelos, 2), omisiones);
  const TLineaControl* iva = Linea(l300, QStringLiteral("EMP2"));
  ASSERT_NE(iva, nullptr);
  // For the 300 the period's amount is the signed result, so a return to compensate shows as
  // negative.
  EXPECT_DOUBLE_EQ(iva->Base[0], -75.5);
  EXPECT_EQ(iva->Grabado, QStringLiteral("*"));
  EXPECT_EQ(iva->FechaListado, 0);
  EXPECT_EQ(iva->FechaFichero, 0);
}

TEST_P(ControlDeclaracionesTest, El130DeUnaEntidadConTresSociosBajoSuLineaDeEmpresa) {
  a->Moneda = MoEuros;
  ASSERT_NO_FATAL_FAILURE(Socio(QStringLiteral("EMP1"), 1, QStringLiteral("Pérez García, María")));
  ASSERT_NO_FATAL_FAILURE(Socio(QStringLiteral("EMP1"), 2, QStringLiteral("López Ruiz, Juan")));
  ASSERT_NO_FATAL_FAILURE(Socio(QStringLiteral("EMP1"), 3, QStringLiteral("Sanz Gil, Ana")));
  // Not a partner of the Modelo 130.
  ASSERT_NO_FATAL_FAILURE(Socio(QStringLiteral("EMP1"), 4, QStringLiteral("Administrador, Luis"), QString()));
  ASSERT_NO_FATAL_FAILURE(Modelo130(QStringLiteral("EMP1"), 2, 1, 1000.004, 200.002, 240.0));
  ASSERT_NO_FATAL_FAILURE(Modelo130(QStringLiteral("EMP1"), 2, 3, 500.0, 0.0, 100.0));
  // The company's own row is not a partner's.
  ASSERT_NO_FATAL_FAILURE(Modelo130(QStringLiteral("EMP1"), 2, 0, 7.0, 7.0, 7.0));
  // Partner 2 has no return and partner 4 has no mark. The first must be listed with zeros, the
  // second must not be listed at all.
  QList<TOmision> omisiones;
  const QList<TLineaControl> l = LeerDatosControl130(*a, Seleccion(kControl130), omisiones);
  // EMP2 and EMP3 have no partners: no line.
  EXPECT_EQ(Claves(l), QStringList({"EMP1/0", "EMP1/1", "EMP1/2", "EMP1/3"}));
  ASSERT_EQ(l.size(), 4);
  EXPECT_EQ(l.at(0).Nombre, QStringLiteral("EMP1. MUÑOZ & HIJOS, S.L."));
  // Under an entity the company line is only a heading. Had the row of partner 0 been read into
  // it, the second quarter would give 14.0 + 7.0 instead of 0.
  for (int q = 0; q < 4; ++q) EXPECT_DOUBLE_EQ(l.at(0).Base[q] + l.at(0).Cuota[q], 0.0) << q;
  // Ten blanks, the partner's number and the name, which sets partners in under their company
  // line.
  EXPECT_EQ(l.at(1).Nombre, QStringLiteral("          1. Pérez García, María"));
  EXPECT_EQ(l.at(3).Nombre, QStringLiteral("          3. Sanz Gil, Ana"));
  // The income boxes rounded to the cent.
  EXPECT_DOUBLE_EQ(l.at(1).Base[1], 1200.01);
  EXPECT_DOUBLE_EQ(l.at(1).Cuota[1], 240.0);
  EXPECT_DOUBLE_EQ(l.at(2).Base[1], 0.0);
  EXPECT_DOUBLE_EQ(l.at(3).Cuota[1], 100.0);
}

TEST_P(ControlDeclaracionesTest, UnaPersonaFisicaPresentaSuPropio130) {
  // This value of MODREC is what makes EMP2 file as a natural person here. Without it, and without
  // partners, EMP2 gives no line, as in the previous test.
  ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP2"), 12, {"2"}, {{QStringLiteral("MODREC"), 4}}));
  // Its partners are not listed: it files for itself.
  ASSERT_NO_FATAL_FAILURE(Socio(QStringLiteral("EMP2"), 1, QStringLiteral("Pérez García, María")));
  ASSERT_NO_FATAL_FAILURE(Modelo130(QStringLiteral("EMP2"), 1, 0, 3000.0, 0.0, 600.0));
  ASSERT_NO_FATAL_FAILURE(Modelo130(QStringLiteral("EMP2"), 3, 0, 1500.0, 500.0, 400.0));
  ASSERT_NO_FATAL_FAILURE(Modelo130(QStringLiteral("EMP2"), 2, 0, 9.0, 9.0, 9.0, 2014));
  QList<TOmision> omisiones;
  const QList<TLineaControl> l = LeerDatosControl130(*a, Seleccion(kControl130), omisiones);
  EXPECT_EQ(Claves(l), QStringList({"EMP2/0"}));
  ASSERT_EQ(l.size(), 1);
  // The third quarter's income is 1500 + 500 = 2000. The 2014 row would add 18.0 and 9.0 to the
  // second quarter if the year were not checked.
  const double bases[] = {3000.0, 0, 2000.0, 0}, cuotas[] = {600.0, 0, 400.0, 0};
  for (int q = 0; q < 4; ++q) {
    EXPECT_DOUBLE_EQ(l.at(0).Base[q], bases[q]) << q;
    EXPECT_DOUBLE_EQ(l.at(0).Cuota[q], cuotas[q]) << q;
  }

  // The state of the third quarter, without dates.
  const QList<TLineaControl> s = LeerDatosControl130(*a, Seleccion(kControl130, kSituacionModelos, 3), omisiones);
  ASSERT_EQ(s.size(), 1);
  // The state shows the amount due, 400.0 from CAS14, and not the 2000.0 of income.
  EXPECT_DOUBLE_EQ(s.at(0).Base[0], 400.0);
  EXPECT_EQ(s.at(0).Grabado, QStringLiteral("*"));
  EXPECT_EQ(s.at(0).FechaListado + s.at(0).FechaFichero, 0);
}

// The returns today's screens store (115 in file 162, 130 in 198, 303 in
// 440 and, up to 2013, 409) are listed for two companies; a period held in
// today's file and in the older one shows today's, a period held only in
// the older file still shows.
TEST_P(ControlDeclaracionesTest, LeeLosFicherosQueGrabanLasPantallas) {
  a->Moneda = MoEuros;
  ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP1"), 162, {"2015", "1", "1"},
                                 {{QStringLiteral("CAS2"), 1200.0}, {QStringLiteral("CAS3"), 228.0},
                                  {QStringLiteral("FECLIS"), 20150415}, {QStringLiteral("FECFIC"), 20150416}}));
  // A complementary return of the same quarter comes after the ordinary one.
  ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP1"), 162, {"2015", "1", "2"},
                                 {{QStringLiteral("CAS2"), 5.0}, {QStringLiteral("CAS3"), 5.0}}));
  ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP1"), 62, {"2015", "1"},
                                 {{QStringLiteral("CAS2"), 9.0}, {QStringLiteral("CAS3"), 9.0}}));
  // EMP2 has its second quarter only in the older file and its third only in today's. Both must
  // show, so the choice of file is made quarter by quarter and not once for the company.
  ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP2"), 62, {"2015", "2"},
                                 {{QStringLiteral("CAS2"), 300.0}, {QStringLiteral("CAS3"), 57.0}}));
  ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP2"), 162, {"2015", "3", "1"},
                                 {{QStringLiteral("CAS2"), 400.0}, {QStringLiteral("CAS3"), 76.0}}));
  QList<TOmision> omisiones;
  const QList<TLineaControl> l115 = LeerDatosControl(*a, Seleccion(kControl115), omisiones);
  const TLineaControl* uno = Linea(l115, QStringLiteral("EMP1"));
  const TLineaControl* dos = Linea(l115, QStringLiteral("EMP2"));
  ASSERT_TRUE(uno && dos);
  // The ordinary return wins over both rivals of the same quarter: 1200.0, not the 5.0 of the
  // complementary one, not their sum of 1205.0, and not the 9.0 of file 62.
  EXPECT_DOUBLE_EQ(uno->Base[0], 1200.0);
  EXPECT_DOUBLE_EQ(uno->Cuota[0], 228.0);
  EXPECT_DOUBLE_EQ(dos->Base[1], 300.0);
  EXPECT_DOUBLE_EQ(dos->Base[2], 400.0);
  EXPECT_DOUBLE_EQ(dos->Cuota[2], 76.0);
  const QList<TLineaControl> s115 = LeerDatosControl(*a, Seleccion(kControl115, kSituacionModelos, 1), omisiones);
  const TLineaControl* estado = Linea(s115, QStringLiteral("EMP1"));
  ASSERT_NE(estado, nullptr);
  EXPECT_EQ(estado->Grabado, QStringLiteral("*"));
  // The dates come from the same row as the amounts, the ordinary return in file 162.
  EXPECT_EQ(estado->FechaListado, 20150415);
  EXPECT_EQ(estado->FechaFichero, 20150416);

  // The 303 of 2015 (file 440) and of 2013 (file 409): result and amount
  // to compensate.
  ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP1"), 440, {"2015", "2", "1"},
                                 {{QStringLiteral("CAS71"), 810.5}, {QStringLiteral("IMPCOM"), 0.0}}));
  ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP2"), 440, {"2015", "4", "1"},
                                 {{QStringLiteral("CAS71"), -60.0}, {QStringLiteral("IMPCOM"), 60.0}}));
  ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP2"), 409, {"2013", "1"},
                                 {{QStringLiteral("CAS48"), 33.0}, {QStringLiteral("TIPDEC"), 1}}));
  const QList<TLineaControl> l303 = LeerDatosControl(*a, Seleccion(kControl300), omisiones);
  ASSERT_TRUE(Linea(l303, QStringLiteral("EMP1")) && Linea(l303, QStringLiteral("EMP2")));
  EXPECT_DOUBLE_EQ(Linea(l303, QStringLiteral("EMP1"))->Base[1], 810.5);
  EXPECT_DOUBLE_EQ(Linea(l303, QStringLiteral("EMP2"))->Base[3], -60.0);
  EXPECT_DOUBLE_EQ(Linea(l303, QStringLiteral("EMP2"))->Cuota[3], 60.0);
  // Built by hand because Seleccion always asks for 2015, and the year decides which file holds
  // the 303.
  const QList<TLineaControl> l2013 =
      LeerDatosControl(*a, {QStringLiteral("2013"), kControl300, kImportesPorPeriodo, 0}, omisiones);
  ASSERT_NE(Linea(l2013, QStringLiteral("EMP2")), nullptr);
  EXPECT_DOUBLE_EQ(Linea(l2013, QStringLiteral("EMP2"))->Base[0], 33.0);

  // The 130 of a natural person in file 198: income boxes 1 + 8, box 19.
  ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP2"), 12, {"2"}, {{QStringLiteral("MODREC"), 4}}));
  // The key of file 198 has a part more than that of file 98: the partner comes fourth, after the
  // number that tells an ordinary return from a complementary one.
  ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP2"), 198, {"2015", "2", "1", "0"},
                                 {{QStringLiteral("CAS1"), 4000.0}, {QStringLiteral("CAS8"), 100.0},
                                  {QStringLiteral("CAS18"), 820.0}}));
  const QList<TLineaControl> l130 = LeerDatosControl130(*a, Seleccion(kControl130), omisiones);
  const TLineaControl* persona = Linea(l130, QStringLiteral("EMP2"));
  ASSERT_NE(persona, nullptr);
  EXPECT_DOUBLE_EQ(persona->Base[1], 4100.0);
  EXPECT_DOUBLE_EQ(persona->Cuota[1], 820.0);
}

// Runs every TEST_P above once on each engine, so both must give the same results. The plain TESTs
// below use no installation and run once.
INSTANTIATE_TEST_SUITE_P(Motores, ControlDeclaracionesTest, ::testing::Values(mbLocal, mbFirebird),
                         NombreMotorClientes);

// Model, row, then first, second and period amounts and the two dates.
struct CasoImportes {
  int Modelo;
  TFilaDatos Fila;
  // Periodo is the single amount the state listing shows. It equals the second amount for 110, 115
  // and 130, but the first, the result, for 300.
  double Primero, Segundo, Periodo;
  int Listado, Fichero;
};

TEST(ControlDeclaracionesImportes, CadaFicheroDaSusDosImportes) {
  TFilaDatos f110;
  // All boxes start at 0 except CAS28. The perception boxes are then 2, 5, 8 and so on up to 26,
  // each holding 100 plus its number: 900 + 126 = 1026, the first amount expected below.
  for (int n = 1; n <= 28; ++n) f110.insert(QStringLiteral("CAS%1").arg(n), n == 28 ? 531.0 : 0.0);
  // The nine perception boxes add up; the counts and withheld boxes do not.
  for (int n = 2; n <= 26; n += 3) f110.insert(QStringLiteral("CAS%1").arg(n), 100.0 + n);
  // A box outside that series. If it were added the total would be 1081 instead of 1026.
  f110.insert(QStringLiteral("CAS3"), 55.0);
  f110.insert(QStringLiteral("FECLIS"), 20150701);
  f110.insert(QStringLiteral("FECFIC"), 20150702);
  // These rows have the layout of the older files. The 130 and the 300 carry a date field on
  // purpose, and still expect 0 for both dates.
  const CasoImportes casos[] = {
      {kControl110, f110, 1026.0, 531.0, 531.0, 20150701, 20150702},
      {kControl115,
       {{"CAS2", 1000.0}, {"CAS3", 190.0}, {"FECLIS", 20150703}, {"FECFIC", 20150704}},
       1000.0, 190.0, 190.0, 20150703, 20150704},
      {kControl130, {{"CAS1", 1000.0}, {"CAS8", 2.0}, {"CAS14", 200.0}, {"FECLIS", 1}}, 1002.0, 200.0, 200.0, 0,
       0},
      {kControl300, {{"RES", -40.0}, {"IMPCOM", 40.0}, {"FECFIC", 1}}, -40.0, 40.0, -40.0, 0, 0},
  };
  // Today's files: box 19 of the 130, box 48 (up to 2013) and 71 (from
  // 2014) of the 303.
  const struct {
    // Several rows also carry a box with 9.0 that belongs to another layout of the same model,
    // such as CAS14 in file 198 or CAS48 in file 440. Reading the wrong box for the file gives 9.0
    // and fails.
    int Modelo, Fichero;
    TFilaDatos Fila;
    double Primero, Segundo;
  } actuales[] = {
      {kControl130, 198, {{"CAS1", 1000.0}, {"CAS8", 2.0}, {"CAS14", 9.0}, {"CAS18", 200.0}}, 1002.0, 200.0},
      {kControl300, 409, {{"CAS48", -40.0}, {"IMPCOM", 40.0}, {"RES", 9.0}}, -40.0, 40.0},
      {kControl300, 440, {{"CAS71", 75.0}, {"CAS48", 9.0}, {"IMPCOM", 0.0}}, 75.0, 0.0},
      {kControl115, 162, {{"CAS2", 10.0}, {"CAS3", 1.9}}, 10.0, 1.9},
  };
  for (const auto& c : actuales) {
    const TImportesControl i = ImportesControl(c.Modelo, c.Fila, c.Fichero);
    EXPECT_DOUBLE_EQ(i.Primero, c.Primero) << c.Fichero;
    EXPECT_DOUBLE_EQ(i.Segundo, c.Segundo) << c.Fichero;
  }
  for (const CasoImportes& c : casos) {
    // Without a file number the older layout applies, so the 130 takes its second amount from
    // CAS14 here and from CAS18 in the loop above.
    const TImportesControl i = ImportesControl(c.Modelo, c.Fila);
    EXPECT_DOUBLE_EQ(i.Primero, c.Primero) << c.Modelo;
    EXPECT_DOUBLE_EQ(i.Segundo, c.Segundo) << c.Modelo;
    EXPECT_DOUBLE_EQ(i.Periodo, c.Periodo) << c.Modelo;
    EXPECT_EQ(i.FechaListado, c.Listado) << c.Modelo;
    EXPECT_EQ(i.FechaFichero, c.Fichero) << c.Modelo;
  }
}

TEST(ControlDeclaracionesImportes, FaltanDatosSinPeriodoModeloOTrimestre) {
  // Quarter 0 is accepted for the amounts by period but refused for the state listing, which has
  // to know its period. A year made only of blanks counts as missing, and so does model 0.
  EXPECT_TRUE(DatosListadoCompletos({QStringLiteral("2015"), kControl110, kImportesPorPeriodo, 0}));
  EXPECT_TRUE(DatosListadoCompletos({QStringLiteral("2015"), kControl300, kSituacionModelos, 4}));
  EXPECT_FALSE(DatosListadoCompletos({QStringLiteral("2015"), kControl300, kSituacionModelos, 0}));
  EXPECT_FALSE(DatosListadoCompletos({QStringLiteral("  "), kControl110, kImportesPorPeriodo, 1}));
  EXPECT_FALSE(DatosListadoCompletos({QStringLiteral("2015"), 0, kImportesPorPeriodo, 1}));
}

TEST(ControlDeclaracionesImportes, LaTablaDelListadoYSusTextos) {
  // Code, separator and the sixty letters make 68 characters, more than the 50 a line's name may
  // have, so the name must come out cut.
  TLineaControl e{QStringLiteral("EMP123"), 0, NombreLineaEmpresa(QStringLiteral("EMP123"), QString(60, 'X'))};
  TLineaControl s{QStringLiteral("EMP123"), 2, NombreLineaSocio(2, QStringLiteral("Pérez García, María"))};
  s.Base[3] = 12.5;
  s.Grabado = QStringLiteral("*");
  const std::unique_ptr<TClientDataSet> t(TablaListadoModelos({e, s}));
  ASSERT_TRUE(t);
  int filas = 0;
  for (t->First(); !t->Eof(); t->Next()) ++filas;
  EXPECT_EQ(filas, 2);
  // The count above left the table past its end. The checks that follow are on the partner's row,
  // which is the last.
  t->Last();
  // The six-character code is kept whole.
  EXPECT_EQ(t->FieldByName(QStringLiteral("EMP"))->AsString().trimmed(), QStringLiteral("EMP123"));
  EXPECT_EQ(t->FieldByName(QStringLiteral("NOM"))->AsString(), QStringLiteral("          2. Pérez García, María"));
  // Columns count quarters from 1 and the array from 0, so Base[3] is BAS4.
  EXPECT_DOUBLE_EQ(t->FieldByName(QStringLiteral("BAS4"))->AsFloat(), 12.5);
  EXPECT_EQ(e.Nombre.size(), 50);

  EXPECT_EQ(TitulosImportesControl(kControl130),
            QStringList({"Ingresos", "Cuota", "Ingresos", "Cuota", "Ingresos", "Cuota", "Ingresos", "Cuota"}));
  EXPECT_EQ(TitulosImportesControl(kControl300).mid(0, 2), QStringList({"Resultado", "A Compensar"}));
  EXPECT_EQ(TitulosImportesControl(kControl110).mid(0, 2), QStringList({"Base", "Retención"}));
  EXPECT_EQ(TituloControl(kControl110), QStringLiteral("Control Modelos 110"));
  EXPECT_EQ(TituloControl(kControl300), QStringLiteral("Control Modelos 300"));
  const QString doble = TextoDobleCabeceraControl();
  // The quarter headings start at position 64, leaving the space before them to the company and
  // its text.
  EXPECT_EQ(doble.indexOf(QLatin1Char('-')), 64);
  EXPECT_TRUE(doble.endsWith(QStringLiteral("---------- Trimestre 4 ----------")));
  // The amounts listing: company, text, then first and second of each quarter.
  QStringList campos;
  // Takes the field name out of each heading: what follows the first "{4}", up to the next brace.
  // The order matters, since each title has to stand over its own column.
  for (const QString& c : CabeceraImportesControl()) campos << c.section(QStringLiteral("{4}"), 1).section('{', 0, 0);
  EXPECT_EQ(campos, QStringList({"EMP", "NOM", "BAS1", "CUO1", "BAS2", "CUO2", "BAS3", "CUO3", "BAS4", "CUO4"}));
}

}  // namespace
