// The books' engine: the conditions it hands the data layer (typed, every
// value bound), the chart files and titles, the screen a browsable entry
// opens, and, on both engines over the tiny ledger, the entry sets and
// ranges read, the matrix text byte for byte, the summarised journal and
// a statement count that does not grow with the entries.

#include <gtest/gtest.h>

#include <QFile>

#include "accounting/LibrosDiario.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/ImpresionTexto.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/win/Rutas.h"
#include "support/ImprimirQt.h"
#include "support/LibroMinimo.h"

namespace {

// "SQL | values" of a condition.
QString Sql(const std::optional<TCondicion>& c) {
  // A missing condition is written as "-", so a case can tell "no condition at all" from a
  // condition that binds nothing, whose SQL text is returned alone.
  if (!c) return QStringLiteral("-");
  QVariantList v;
  // The call that builds the text also fills v, in the order of the ? marks, so it has to run
  // before v is turned into text.
  QString s = c->Sql(EscritorLiteral(), v);
  QStringList t;
  for (const QVariant& x : v) t << x.toString();
  return t.isEmpty() ? s : s + QStringLiteral(" | ") + t.join(',');
}

// Unlike the overload for a single condition, this one writes the separator even when nothing is
// bound. An empty filter therefore comes out as " | ", which is what the FechasVacias and
// OtraAcotacion cases expect.
QString Sql(const TCadenaFiltro& f) {
  QVariantList v;
  QString s = f.Sql(EscritorLiteral(), v);
  QStringList t;
  for (const QVariant& x : v) t << x.toString();
  return s + QStringLiteral(" | ") + t.join(',');
}

// One value of Doble under one kind of reading. Esperado is in the form Sql() writes, so "-" means
// that CondicionDoble returned no condition.
struct TCasoDoble {
  int Doble;
  TLecturaDoble Lectura;
  const char* Esperado;
};

class CondicionDobleCasos : public ::testing::TestWithParam<TCasoDoble> {};

TEST_P(CondicionDobleCasos, CadaValorDaSuCondicion) {
  EXPECT_EQ(Sql(CondicionDoble(GetParam().Doble, GetParam().Lectura)), QString::fromUtf8(GetParam().Esperado));
}

// The two readings part at Doble 2: a listing drops the condition and takes every line, while a
// screen still names the accepted values, the blanks and '*'. A blank has three spellings, '', ' '
// and NULL, so a condition that loses one of them would miss lines. The marks are written as
// literals, hence no bound values after the SQL.
INSTANTIATE_TEST_SUITE_P(
    Valores, CondicionDobleCasos,
    ::testing::Values(TCasoDoble{0, TLecturaDoble::Listado, "(DOB='' OR DOB=' ' OR DOB IS NULL)"},
                      TCasoDoble{1, TLecturaDoble::Pantalla, "(DOB='' OR DOB=' ' OR DOB IS NULL)"},
                      TCasoDoble{2, TLecturaDoble::Listado, "-"},
                      TCasoDoble{2, TLecturaDoble::Pantalla, "(DOB='' OR DOB=' ' OR DOB IS NULL OR DOB='*')"},
                      TCasoDoble{3, TLecturaDoble::Listado, "DOB='*'"},
                      TCasoDoble{3, TLecturaDoble::Pantalla, "DOB='*'"}));

// Inicial and Final change meaning with Acotacion: dates as yyyymmdd for 1, document numbers for
// 2, entry numbers for 3. Nombre becomes part of the test's name through the lambda of the
// instantiation, so it must be unique and made of letters, digits or underscores.
struct TCasoAcotacion {
  const char* Nombre;
  int Acotacion, Inicial, Final;
  const char* Esperado;
};

class AcotacionCasos : public ::testing::TestWithParam<TCasoAcotacion> {};

TEST_P(AcotacionCasos, LosLimitesVanComoValores) {
  TCadenaFiltro f;
  for (const TCondicion& c : CondicionesAcotacion(GetParam().Acotacion, GetParam().Inicial, GetParam().Final)) f << c;
  EXPECT_EQ(Sql(f), QString::fromUtf8(GetParam().Esperado));
}

// A bound of 0 is treated differently in each kind. For dates a 0 on either side drops that side.
// For documents the first bound is written even when it is 0, giving COD>=0. For entries a first
// bound of 0 is raised to 1, so 0 to 4 binds 1 and 4. A last bound of 0 is dropped in the three
// kinds, and kind 4 gives no condition.
INSTANTIATE_TEST_SUITE_P(
    Rangos, AcotacionCasos,
    ::testing::Values(TCasoAcotacion{"Fechas", 1, 20150301, 20150331, "FEC>=? AND FEC<=? | 20150301,20150331"},
                      TCasoAcotacion{"FechaSinInicio", 1, 0, 20150331, "FEC<=? | 20150331"},
                      TCasoAcotacion{"FechasVacias", 1, 0, 0, " | "},
                      TCasoAcotacion{"DocumentoSinInicio", 2, 0, 0, "COD>=? | 0"},
                      TCasoAcotacion{"Documentos", 2, 2, 3, "COD>=? AND COD<=? | 2,3"},
                      TCasoAcotacion{"AsientoSinInicio", 3, 0, 4, "ASI>=? AND ASI<=? | 1,4"},
                      TCasoAcotacion{"Asientos", 3, 2, 0, "ASI>=? | 2"},
                      TCasoAcotacion{"OtraAcotacion", 4, 2, 3, " | "}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// 2008 is the first year that reads the 41x files; 2007 still reads the low-numbered ones. The
// auxiliaries do not follow the run of their neighbours (449 and 39), so the numbers can't be
// worked out from one another.
TEST(FicherosPlan, ElAnoDeInicioEligeElPlan) {
  const TFicherosPlan nuevo = FicherosPlanPeriodo(2008);
  EXPECT_EQ(QList<int>({nuevo.Grupos, nuevo.Subgrupos, nuevo.Cuentas, nuevo.Auxiliares, nuevo.Subcuentas}),
            QList<int>({411, 412, 413, 449, 415}));
  const TFicherosPlan antiguo = FicherosPlanPeriodo(2007);
  EXPECT_EQ(QList<int>({antiguo.Grupos, antiguo.Subgrupos, antiguo.Cuentas, antiguo.Auxiliares, antiguo.Subcuentas}),
            QList<int>({1, 2, 3, 39, 5}));
}

struct TCasoTitulo {
  const char* Nombre;
  int Acotacion, Inicial, Final;
  const char* Esperado;
};

class TituloCasos : public ::testing::TestWithParam<TCasoTitulo> {};

TEST_P(TituloCasos, ElTituloSigueALaAcotacion) {
  const TCasoTitulo& c = GetParam();
  // The series and the period's text are passed in each case, though a title uses them only where
  // its kind or a zero bound calls for them.
  EXPECT_EQ(TituloDiario(c.Acotacion, c.Inicial, c.Final, QStringLiteral("A"), QStringLiteral("Ejercicio 2015")),
            QString::fromUtf8(c.Esperado));
}

// One bound of 0 is enough to give up the range and fall back to the period's text: 0 to 20151231
// gives "Ejercicio 2015". Titles by document add the series in both forms, with a range and
// without, because a document number is only unique within its series; titles by entry leave it
// out.
INSTANTIATE_TEST_SUITE_P(
    Titulos, TituloCasos,
    ::testing::Values(TCasoTitulo{"Fechas", 1, 20150101, 20151231, "Libro de diario del 01/01/2015 al 31/12/2015"},
                      TCasoTitulo{"LimiteCero", 1, 0, 20151231, "Libro de diario Ejercicio 2015"},
                      TCasoTitulo{"DocumentoCero", 2, 2, 0, "Libro de diario Ejercicio 2015 (Serie: A)"},
                      TCasoTitulo{"Documentos", 2, 2, 3, "Libro de diario del documento 2 al 3 (Serie: A)"},
                      TCasoTitulo{"Asientos", 3, 2, 3, "Libro de diario del asiento 2 al 3"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST(PantallaAsiento, LaIntroduccionYElTipoEligenLaPantalla) {
  // Each tuple is the introduction type, the entry type and the expected screen, where 0 means
  // that nothing opens. The entry type matters just for introduction type 1: there 1 opens screen
  // 7, and 0 or 2 opens screen 8. With type 0 an entry type of 1 still gives screen 6.
  const QList<std::tuple<int, int, int>> casos{{0, 0, 6}, {0, 1, 6},  {2, 0, 6},  {10, 0, 6}, {13, 0, 6},
                                               {1, 1, 7}, {1, 2, 8},  {1, 0, 8},  {11, 0, 0}, {12, 1, 0},
                                               {14, 0, 0}, {-1, 0, 0}};
  for (const auto& [tipint, asitip, pantalla] : casos)
    EXPECT_EQ(PantallaAsientoDiario(tipint, asitip), pantalla) << tipint << "/" << asitip;
  // The account statement's and the VAT book's form: an invoice entry of
  // another kind opens nothing.
  EXPECT_EQ(PantallaAsientoDiario(1, 0, TPasoFacturas::SoloFacturas), 0);
  // Only the pair 1/0 changes under SoloFacturas, from 8 to 0; the pairs 1/1 and 1/2 keep their
  // screens, and so does the refusal of type 11.
  EXPECT_EQ(PantallaAsientoDiario(1, 2, TPasoFacturas::SoloFacturas), 8);
  EXPECT_EQ(PantallaAsientoDiario(1, 1, TPasoFacturas::SoloFacturas), 7);
  EXPECT_EQ(PantallaAsientoDiario(4, 0, TPasoFacturas::SoloFacturas), 6);
  EXPECT_EQ(PantallaAsientoDiario(11, 0, TPasoFacturas::SoloFacturas), 0);
}

TEST(DiarioResumido, HuecosNombresYCuentasDeNivel) {
  // The entry type is looked at before the month. The same 1 January falls in slot 0 for type 3
  // and in slot 1 for type 0, and 31 December goes to 13 or 14 for types 4 and 5 instead of 12.
  // For an ordinary entry the slot is the month number, so 20150215 gives 2.
  EXPECT_EQ(HuecoDiarioResumido(20150101, 3), 0);
  EXPECT_EQ(HuecoDiarioResumido(20150101, 0), 1);
  EXPECT_EQ(HuecoDiarioResumido(20151231, 4), 13);
  EXPECT_EQ(HuecoDiarioResumido(20151231, 5), 14);
  EXPECT_EQ(HuecoDiarioResumido(20150215, 1), 2);
  EXPECT_EQ(NombreHuecoDiarioResumido(0), "Apertura");
  EXPECT_EQ(NombreHuecoDiarioResumido(3), "Marzo");
  EXPECT_EQ(NombreHuecoDiarioResumido(13), "Pérdidas y Ganancias");
  EXPECT_EQ(NombreHuecoDiarioResumido(14), "Cierre");
  // Levels 1 to 4 cut the code from the left, so 43000001 gives 4, 430 and 4300 at levels 1, 3 and
  // 4; level 5 keeps the whole code.
  EXPECT_EQ(CuentaNivel("43000001", 1, 4), "4");
  EXPECT_EQ(CuentaNivel("43000001", 3, 4), "430");
  EXPECT_EQ(CuentaNivel("43000001", 4, 4), "4300");
  EXPECT_EQ(CuentaNivel("43000001", 5, 4), "43000001");
  // A leading zero is not written back.
  EXPECT_EQ(CuentaNivel("05000001", 2, 4), "5");
}

TEST(DiarioResumido, SumasRedondeadasYNombresUnaVezPorCuenta) {
  TAplicacion a;
  a.Moneda = MoEuros;
  // 430 and 400 in one month at group level give one debit row of 4; a
  // line with both amounts feeds both rows; 0.1 + 0.2 is 0.30 exactly.
  const QList<TLineaResumen> l{{20150310, 0, "43000001", 0.1, 0},   {20150311, 0, "40000001", 0.2, 0},
                               {20150312, 0, "43000002", 5, 7},     {20150101, 3, "43000001", 1, 0},
                               {20151231, 5, "43000001", 0, 2}};
  // Records each code the summary asks a name for. The last check of the test then shows that four
  // rows with the same account cost a single request.
  QStringList pedidas;
  const QList<TFilaDiarioResumido> r = ResumirDiario(l, 1, 4, [&](const QString& c) {
    pedidas << c;
    return QStringLiteral("Grupo ") + c;
  });
  QStringList filas;
  for (const TFilaDiarioResumido& f : r)
    filas << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                 .arg(f.Ano)
                 .arg(f.Mes)
                 .arg(f.NombreMes, f.DebHab, f.Cuenta, f.Nombre)
                 .arg(f.Debe, 0, 'f', 2)
                 .arg(f.Haber, 0, 'f', 2);
  // In March the debit is 0.1 + 0.2 + 5 = 5.30 and the credit is the 7 of the line that carries
  // both amounts. An amount of 0 makes no row, so the opening has no H row and the closing no D
  // row. The opening line comes fourth in the input and first here: rows are sorted by slot, with
  // D before H.
  EXPECT_EQ(filas, QStringList({"2015 0 Apertura D 4 Grupo 4 1.00 0.00", "2015 3 Marzo D 4 Grupo 4 5.30 0.00",
                                "2015 3 Marzo H 4 Grupo 4 0.00 7.00", "2015 14 Cierre H 4 Grupo 4 0.00 2.00"}));
  // Compares the doubles with no tolerance, which the two-decimal text above can't do: it would
  // hide a remainder beyond the cents.
  EXPECT_EQ(r.at(1).Debe, 5.3);
  EXPECT_EQ(pedidas, QStringList({"4"}));
}

// Builds a line whose date (10 March 2015) and account are fixed, so that the tests vary just what
// decides the entry headings, the cuts and the amounts.
TApunteDiario Apunte(const QString& Serie, int Documento, int Asiento, double Debe, double Haber,
                     const QString& Nombre = QStringLiteral("Caja"), const QString& Concepto = QStringLiteral("Cobro")) {
  TApunteDiario a;
  a.Serie = Serie;
  a.Documento = Documento;
  a.Asiento = Asiento;
  a.Fecha = 20150310;
  a.Cuenta = QStringLiteral("57000001");
  a.NombreCuenta = Nombre;
  a.Descripcion = Concepto;
  a.Debe = Debe;
  a.Haber = Haber;
  return a;
}

TEST(DiarioMatricial, UnAsientoDeSesentaLineasSaltaAntesDeSuLinea56) {
  QList<TApunteDiario> l;
  // The 60 lines share series, document and entry number, so they form one entry and the break has
  // to fall inside it.
  for (int i = 0; i < 60; ++i) l << Apunte("A", 1, 1, 1, 0);
  const QStringList t = LineasDiarioMatricial(l, 1, 20150101, 20151231, 20150415);
  // 7 heading lines, the entry heading, 55 entry lines, then the break.
  ASSERT_GT(t.size(), 63);
  EXPECT_TRUE(t.at(62).startsWith("57000001"));
  EXPECT_EQ(t.at(63), " \f");
  // The entry heading is repeated and the lines go on.
  EXPECT_EQ(t.at(64), t.at(7));
  EXPECT_TRUE(t.at(65).startsWith("57000001"));
  EXPECT_EQ(t.count(" \f"), 1);
  // Heading, 60 lines, a break and a repeated heading, the total and a blank.
  EXPECT_EQ(t.size(), 7 + 1 + 60 + 2 + 2);
  // The total is the last line but one, as a blank follows it. Its debit sits in columns 56 to 66,
  // right-aligned and without decimals: 60 lines of 1 give "60".
  EXPECT_EQ(t.at(t.size() - 2).mid(56, 11), "         60");
}

TEST(DiarioMatricial, CabecerasPorOrdenCortesEImportes) {
  QList<TApunteDiario> l{Apunte("A", 7, 0, 1234.5, 0, QStringLiteral("Un nombre de subcuenta muy largo"),
                                QStringLiteral("Un concepto demasiado largo")),
                         Apunte("A", 7, 0, 0, 1234.5)};
  const QStringList t = LineasDiarioMatricial(l, 2, 20150101, 20151231, 20150415);
  // By document an entry number of 0 is left out.
  EXPECT_EQ(t.at(7), QStringLiteral("--- Fecha: 10/03/2015      Documento: A.7") + QString(35, ' ') + "---");
  // The concept stops after 19 characters, right against the debit's 11 columns, so a longer cut
  // would push the amounts out of place. A zero credit adds no trailing blanks: the line ends with
  // the debit.
  EXPECT_EQ(t.at(8), QStringLiteral("57000001     Un nombre de subcuenta  Un concepto demasia    1.234,5"));
  // A zero debit leaves columns 56 to 66 blank.
  EXPECT_EQ(t.at(9).mid(56, 11), QString(11, ' '));
  EXPECT_EQ(t.at(9).mid(68), QStringLiteral("    1.234,5"));
  // By entry number the heading starts with the document and ends with the entry. By document it
  // starts with the date and, when the entry number is 0, ends with the document.
  const QStringList porAsiento = LineasDiarioMatricial({Apunte("B", 2, 5, 1, 0)}, 3, 0, 0, 20150415);
  EXPECT_TRUE(porAsiento.at(7).startsWith("--- Documento: B.2         Fecha: 10/03/2015      Asiento: 5"));
  // With no lines there are no headings either; the caller tells an empty selection by the empty
  // list.
  EXPECT_TRUE(LineasDiarioMatricial({}, 1, 0, 0, 20150415).isEmpty());
}

TEST(DiarioMatricial, LasLetrasLleganEnLaPaginaDelImpresor) {
  // Each character goes out as a single byte, where UTF-8 would need two for ñ, and the function
  // itself adds the CR LF that ends the line.
  EXPECT_EQ(BytesLineaImpresion(QStringLiteral("Año Niño ¿Sí? «ª»")).toHex(' '),
            QByteArray("41 a4 6f 20 4e 69 a4 6f 20 a8 53 a1 3f 20 ae a6 af 0d 0a"));
}

// ---- On the engines, over the tiny ledger ----

class LibroMinimoMotores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  // The parameters, periods and main data are shared by the whole process, so they are emptied
  // before a company is built; otherwise a test would see what the one before it left. The ledger
  // comes last because it is written into the company just created.
  void SetUp() override {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    LeerCatalogoLibroMinimo();
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    // Splits the company's root into drive and path. The printing tests join the two again to find
    // the TEMP.TXT that the printing writes there.
    DividirRaiz(e->Raiz(), e->App().DiscoLocal, e->App().RutaRaiz);
    CrearLibroMinimo(*e);
  }
  void TearDown() override {
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  // Acotacion keeps its default, under which the bounds act as dates: the tests that only set
  // March dates get only March lines. A test that wants another kind of range has to set Acotacion
  // as well as the bounds.
  static TSeleccionDiario Seleccion(int Doble = 1) {
    TSeleccionDiario s;
    s.Periodo = QStringLiteral("2015");
    s.Doble = Doble;
    s.Inicial = 20150101;
    s.Final = 20151231;
    return s;
  }
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(LibroMinimoMotores, LasActividadesDanSusSeriesONada) {
  // An explicit series wins: A is kept although activity 3 has no series.
  EXPECT_EQ(Sql(CondicionSerieActividad(QStringLiteral("A"), 3)), "SER=? | A");
  EXPECT_EQ(Sql(CondicionSerieActividad(QString(), 1)), "(SER=?) | A");
  // C is inserted before B, so the A,B,C expected below comes from sorting and not from the order
  // of insertion.
  e->Insertar(4, {{"COD", "C"}, {"NOM", "Otra"}, {"ACT", 1}});
  e->Insertar(4, {{"COD", "B"}, {"NOM", "Otra"}, {"ACT", 1}});
  EXPECT_EQ(Sql(CondicionSerieActividad(QString(), 1)), "(SER=? OR SER=? OR SER=?) | A,B,C");
  // An activity without series still gives a condition, one that no line of the ledger meets. If
  // it gave none, the reading would take in the lines of every series. Only activity 0, which asks
  // for nothing, leaves the condition out.
  EXPECT_EQ(Sql(CondicionSerieActividad(QString(), 3)), "SER=''");
  EXPECT_EQ(Sql(CondicionSerieActividad(QString(), 0)), "-");
}

// Total is a single figure because debit and credit must both reach it: the sets are made of
// whole, balanced entries.
struct TCasoConjunto {
  const char* Nombre;
  int Doble;
  int Actividad;
  int Lineas;
  double Total;
};

class ConjuntosMinimo : public ::testing::TestWithParam<std::tuple<TMotorBD, TCasoConjunto>> {
 protected:
  void SetUp() override {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    LeerCatalogoLibroMinimo();
    e = std::make_unique<TEmpresaPantalla>(std::get<0>(GetParam()));
    e->App().Moneda = MoEuros;
    CrearLibroMinimo(*e);
  }
  void TearDown() override {
    e.reset();
    ParametrosActual().Reiniciar();
  }
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(ConjuntosMinimo, LineasYTotalesDelConjunto) {
  const TCasoConjunto& c = std::get<1>(GetParam());
  TSeleccionDiario s;
  s.Periodo = QStringLiteral("2015");
  s.Doble = c.Doble;
  s.Actividad = c.Actividad;
  const QList<TApunteDiario> l = LeerApuntesMatricial(s, 415);
  ASSERT_EQ(l.size(), c.Lineas);
  double debe = 0, haber = 0;
  for (const TApunteDiario& a : l) {
    // Rounds at each step, so that binary remainders do not pile up over the lines; the comparison
    // is then made in whole cents.
    debe = RedondearImporte(debe + a.Debe);
    haber = RedondearImporte(haber + a.Haber);
  }
  EXPECT_EQ(qRound64(debe * 100), qRound64(c.Total * 100));
  EXPECT_EQ(qRound64(haber * 100), qRound64(c.Total * 100));
}

// The sets add up: 14 lines and 2413 without the '*' entries, 2 lines and 50 with them alone, 16
// and 2463 together. ActividadSinSeries uses the widest value of Doble and must still come out
// empty.
INSTANTIATE_TEST_SUITE_P(
    Motores, ConjuntosMinimo,
    ::testing::Combine(::testing::Values(mbLocal, mbFirebird),
                       ::testing::Values(TCasoConjunto{"Normal", 1, 0, 14, 2413}, TCasoConjunto{"NormalMasD", 2, 0, 16, 2463},
                                         TCasoConjunto{"SoloD", 3, 0, 2, 50},
                                         TCasoConjunto{"ActividadConSerie", 1, 1, 14, 2413},
                                         TCasoConjunto{"ActividadSinSeries", 2, 3, 0, 0})),
    [](const auto& i) {
      return std::string(NombreMotorPantalla(std::get<0>(i.param))) + std::get<1>(i.param).Nombre;
    });

TEST_P(LibroMinimoMotores, ElOrdenPorFechaYElNombreUnido) {
  TSeleccionDiario s = Seleccion(2);
  s.Inicial = 20150301;
  s.Final = 20150331;
  const QList<TApunteDiario> l = LeerApuntesMatricial(s, 415);
  QStringList r;
  for (const TApunteDiario& a : l)
    r << QStringLiteral("%1.%2 %3 %4 %5").arg(a.Serie).arg(a.Documento).arg(a.Cuenta, a.NombreCuenta, a.Doble);
  // Document A.6 carries the '*' and appears only because Doble is 2. Rows without the mark end in
  // a space, since the last field is empty.
  EXPECT_EQ(r, QStringList({"A.3 57000001 Caja ", "A.3 43000001 Cliente A ", "A.6 57000001 Caja *",
                            "A.6 70000001 Ventas de mercaderías *"}));
  // By entry number with no first bound: from entry 1.
  s = Seleccion(1);
  s.Acotacion = 3;
  s.Inicial = 0;
  s.Final = 2;
  s.Ordenacion = 3;
  // Entries 1 and 2 are the opening, with two lines, and the February sale, with three.
  EXPECT_EQ(LeerApuntesMatricial(s, 415).size(), 5);
}

TEST_P(LibroMinimoMotores, ElTextoMatricialDeMarzoByteAByte) {
  TSeleccionDiario s = Seleccion(1);
  s.Inicial = 20150301;
  s.Final = 20150331;
  const QStringList lineas = LineasDiarioMatricial(LeerApuntesMatricial(s, 415), 1, s.Inicial, s.Final, 20150415);
  ASSERT_TRUE(ImprimirLineasMatricial(lineas, 0));
  QFile hecho(RutaPlataforma(e->App().DiscoLocal + e->App().RutaRaiz + QStringLiteral("\\TEMP.TXT")));
  ASSERT_TRUE(hecho.open(QIODevice::ReadOnly));
  QFile esperado(FicheroDatosPrueba(QStringLiteral("diario/DiarioA3.txt")));
  ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
  // Both files are opened without text translation, so the CR LF endings and the printer's
  // character bytes are compared too.
  EXPECT_EQ(hecho.readAll(), esperado.readAll());
}

TEST_P(LibroMinimoMotores, UnaSeleccionVaciaNoEscribeNada) {
  TSeleccionDiario s = Seleccion(1);
  s.Actividad = 3;
  const QStringList lineas = LineasDiarioMatricial(LeerApuntesMatricial(s, 415), 1, s.Inicial, s.Final, 20150415);
  EXPECT_TRUE(lineas.isEmpty());
  EXPECT_FALSE(ImprimirLineasMatricial(lineas, 0));
  EXPECT_FALSE(QFile::exists(RutaPlataforma(e->App().DiscoLocal + e->App().RutaRaiz + QStringLiteral("\\TEMP.TXT"))));
}

TEST_P(LibroMinimoMotores, ElDiarioResumidoANivelDeCuenta) {
  const TCadenaFiltro f = FiltroDiarioResumido(1, 20150101, 20151231, QString(), 0);
  const QList<TLineaResumen> l = LeerLineasResumen(f, {});
  ASSERT_EQ(l.size(), 14);
  // This first run does the work that happens once, such as opening files, so that the count taken
  // around the second holds only the look-ups of names.
  ResumirDiario(l, 3, 4, NombresCuentaNivel(3, FicherosPlanPeriodo(2015)));
  const int antes = e->Conexion()->SentenciasEjecutadas;
  const QList<TFilaDiarioResumido> r = ResumirDiario(l, 3, 4, NombresCuentaNivel(3, FicherosPlanPeriodo(2015)));
  // At most one look-up for each of the six accounts, not one a line.
  EXPECT_LE(e->Conexion()->SentenciasEjecutadas - antes, 6);
  QStringList filas;
  double debe = 0, haber = 0;
  for (const TFilaDiarioResumido& x : r) {
    filas << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(x.Mes).arg(x.DebHab, x.Cuenta, x.Nombre)
                 .arg(x.Debe, 0, 'f', 2).arg(x.Haber, 0, 'f', 2);
    debe = RedondearImporte(debe + x.Debe);
    haber = RedondearImporte(haber + x.Haber);
  }
  // The names come from the accounts file, so 570 reads "Caja, euros" where the subaccount is
  // called "Caja". The closing undoes the year: 430 leaves 121 - 71 = 50, and 570 leaves 1000 + 71
  // = 1071. The result and closing entries share the date of 31 December and still keep separate
  // slots, 13 and 14.
  EXPECT_EQ(filas, QStringList({"0 D 570 Caja, euros 1000.00 0.00",
                                "0 H 100 Capital social 0.00 1000.00",
                                "2 D 430 Clientes 121.00 0.00",
                                "2 H 477 H.P. IVA repercutido 0.00 21.00",
                                "2 H 700 Ventas de mercaderías 0.00 100.00",
                                "3 D 570 Caja, euros 71.00 0.00",
                                "3 H 430 Clientes 0.00 71.00",
                                "13 D 700 Ventas de mercaderías 100.00 0.00",
                                "13 H 129 Resultado del ejercicio 0.00 100.00",
                                "14 D 100 Capital social 1000.00 0.00",
                                "14 D 129 Resultado del ejercicio 100.00 0.00",
                                "14 D 477 H.P. IVA repercutido 21.00 0.00",
                                "14 H 430 Clientes 0.00 50.00",
                                "14 H 570 Caja, euros 0.00 1071.00"}));
  EXPECT_EQ(ImporteATexto(true, debe), "2.413,00");
  EXPECT_EQ(ImporteATexto(true, haber), "2.413,00");
}

TEST_P(LibroMinimoMotores, LasSentenciasNoCrecenConLosAsientos) {
  // Returns the difference of the connection's running counter around both readings, so the
  // inserts made between two calls are not counted.
  auto sentencias = [this] {
    const int antes = e->Conexion()->SentenciasEjecutadas;
    LeerApuntesMatricial(Seleccion(1), 415);
    LeerLineasResumen(FiltroDiarioResumido(1, 20150101, 20151231, QString(), 0), {});
    return e->Conexion()->SentenciasEjecutadas - antes;
  };
  // Adds balanced two-line entries in series B, whose document numbers can't clash with the
  // ledger's series A. The date stays within April: n % 20 runs from 0 to 19, giving the 1st to
  // the 20th.
  auto anadir = [this](int Desde, int Hasta) {
    for (int n = Desde; n <= Hasta; ++n)
      for (int lin = 1; lin <= 2; ++lin)
        e->Insertar(7, {{"EJE", "2015"}, {"SER", "B"}, {"COD", n}, {"LIN", lin}, {"ASI", 100 + n},
                        {"FEC", 20150401 + n % 20}, {"CTA", lin == 1 ? "57000001" : "70000001"},
                        {"DES", "Venta"}, {"DEB", lin == 1 ? 10.0 : 0.0}, {"HAB", lin == 1 ? 0.0 : 10.0},
                        {"DOB", ""}, {"ASITIP", 0}});
  };
  anadir(1, 20);
  sentencias();  // the files are opened on the first run
  const int con20 = sentencias();
  anadir(21, 200);
  // Must be equal, not just close: one extra statement per entry would already add 180.
  EXPECT_EQ(sentencias(), con20);
}

INSTANTIATE_TEST_SUITE_P(Motores, LibroMinimoMotores, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace

namespace {

// The SQL Server statements of the journal's readings, with their bound
// values: the subaccount's name joined, every bound a value.
TSentenciaConsulta SentenciaSQLServer(const QString& Campos, const QString& Orden, const TCadenaFiltro& Filtro) {
  TPeticionConsulta p;
  p.Forma = fcSQL;
  p.Tabla = "EMP1007";
  p.Campos = Campos;
  p.Orden = Orden;
  p.Filtro = Filtro;
  // Names COD as the key of whatever file is asked about; the join below is built on it. The text
  // is made without a connection.
  p.ClavesFichero = [](int) { return QStringList{"COD"}; };
  return ConstruirConsulta(p);
}

TEST(SentenciasDiarioSqlServer, LineasDelDiarioMatricial) {
  TSeleccionDiario s;
  s.Periodo = "2015";
  s.Serie = "A";
  s.Doble = 2;
  s.Acotacion = 2;
  s.Inicial = 0;
  s.Final = 3;
  s.Tercero = "T1' OR '1'='1";
  const TSentenciaConsulta q =
      SentenciaSQLServer("ASI,CTA,DES,DEB,HAB,DOB,NOM_415_CTA", "EJE,FEC,SER,COD,LIN", FiltroMatricialDiario(s));
  // The field NOM_415_CTA asks for NOM of file 415 through CTA, and becomes the LEFT JOIN, which
  // keeps lines whose subaccount has no record. With a join in place each column carries its
  // table's name. The ordering columns that were not asked for are added to the SELECT, and a
  // first document of 0 is still bound.
  EXPECT_EQ(q.SQL,
            "SELECT EMP1007.ASI,EMP1007.CTA,EMP1007.DES,EMP1007.DEB,EMP1007.HAB,EMP1007.DOB,EMP1415.NOM AS "
            "NOM_415_CTA,EMP1007.EJE,EMP1007.FEC,EMP1007.SER,EMP1007.COD,EMP1007.LIN FROM EMP1007\n"
            "LEFT JOIN EMP1415 ON EMP1415.COD=EMP1007.CTA\n"
            "WHERE EMP1007.EJE=? AND EMP1007.SER=? AND (EMP1007.DOB='' OR EMP1007.DOB=' ' OR EMP1007.DOB IS NULL OR "
            "EMP1007.DOB='*') AND EMP1007.TER=? AND EMP1007.COD>=? AND EMP1007.COD<=?\n"
            "ORDER BY EMP1007.EJE,EMP1007.FEC,EMP1007.SER,EMP1007.COD,EMP1007.LIN");
  // A quote in a third party's code stays a bound value.
  EXPECT_EQ(q.Valores, (QVariantList{"2015", "A", "T1' OR '1'='1", 0, 3}));
}

TEST(SentenciasDiarioSqlServer, LineasDelDiarioResumido) {
  const TSentenciaConsulta q = SentenciaSQLServer("ASITIP,CTA,DEB,HAB", "EJE,FEC",
                                                  FiltroDiarioResumido(3, 20150101, 20151231, "B", 0));
  // With no joined field the columns go unqualified. Doble 3 is a literal and binds nothing, so
  // the values are just the two dates and the series, in the order of their marks. The filter has
  // no year condition: the dates alone limit the period.
  EXPECT_EQ(q.SQL,
            "SELECT ASITIP,CTA,DEB,HAB,EJE,FEC FROM EMP1007\n"
            "WHERE DOB='*' AND FEC>=? AND FEC<=? AND SER=?\n"
            "ORDER BY EJE,FEC");
  EXPECT_EQ(q.Valores, (QVariantList{20150101, 20151231, "B"}));
}

}  // namespace
