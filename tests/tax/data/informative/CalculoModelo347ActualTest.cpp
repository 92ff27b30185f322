// The Modelo 347 calculation of the screen from 15.2: the cash-criterion,
// reverse-charge and foreign-id rules and the threshold of its keys as pure
// functions; the order of the party lines with its key conversions; then
// the worked year read from files 6, 415 and 76 on both engines, the
// cancel, and a statement count that grows neither with the invoices nor
// with the parties.

#include <gtest/gtest.h>

#include <QLocale>
#include <memory>

#include "app/Aplicacion.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "tax/data/informative/CalculoModelo347.h"

namespace {

// Two fixed decimals let whole lines be compared as text. Differences below half a cent disappear:
// 3005.0649 prints as 3005.06, so a threshold on whole cents has to be checked through its bool
// result and not through this text.
QString Importe(double x) { return QString::number(x, 'f', 2); }

// "LIN|TIP|NIF|NIFINT|NOM|PRO|PAI|IMP|IMP1..4|MET|ANOMET|CAJ|marks", marks
// C (cash criterion), S (reverse charge).
QString Linea(const TLineaDeclarado347& l) {
  // Each arg call fills the lowest placeholders still open, so the order of the chain must follow
  // the format: the number takes %1, four strings %2 to %5, the province %6, seven strings %7 to
  // %13, the cash year %14 and the last two %15 and %16. A new column shifts all those after it.
  // SujetasTrimestre is not printed, so a test that depends on it must look at it directly.
  return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9/%10/%11/%12|%13|%14|%15|%16")
      .arg(l.Linea)
      .arg(l.Clave, l.NIF, l.NIFIntracomunitario, l.Nombre)
      .arg(l.Provincia)
      .arg(l.Pais, Importe(l.Importe), Importe(l.Trimestre[0]), Importe(l.Trimestre[1]), Importe(l.Trimestre[2]),
           Importe(l.Trimestre[3]), Importe(l.Metalico))
      .arg(l.AnoMetalico)
      .arg(Importe(l.ImporteCaja), QString::fromLatin1(l.IVACaja ? "C" : "") + (l.SujetoPasivo ? "S" : ""));
}
QStringList Lineas(const QList<TLineaDeclarado347>& l) {
  QStringList r;
  for (const TLineaDeclarado347& x : l) r << Linea(x);
  return r;
}

// Fields not set here keep the defaults of TCabecera347, so a test states only what makes its
// header special. The postcode 28001 is what yields province 28 in the expected lines.
TCabecera347 Cabecera(int Asitip, int Fecha, double Total, const char* Nif, int Tip) {
  TCabecera347 c;
  c.TipoAsiento = Asitip;
  c.Fecha = Fecha;
  c.Total = Total;
  c.NIFSubcuenta = QString::fromLatin1(Nif);
  c.NombreSubcuenta = QStringLiteral("TERCERO");
  c.TipoSubcuenta = Tip;
  c.PostalSubcuenta = 28001;
  return c;
}

// Only the accumulation runs, so its intermediate form is visible: lines in order of first
// appearance, digit keys 1, 2 and 3, the asterisk before a foreign id, and the C and S marks still
// unset. OrdenarDeclarados later turns these into the final keys and marks. Seven headers go in
// and five lines come out.
TEST(Modelo347Actual, ClavesDeCajaInversionYExtranjeroAntesDeOrdenar) {
  TCabecera347 caja = Cabecera(1, 20140301, 4000, "B26636894", 1);
  caja.CriterioCaja = true;
  // The collected amount travels beside the total and does not replace it: the line keeps 4000.00
  // in its amount and first quarter and carries 2500.00 in the CAJ column.
  caja.ImporteCaja = 2500;
  TCabecera347 cajaRecibida = Cabecera(2, 20140302, 3500, "A11111119", 2);
  cajaRecibida.CriterioCaja = true;
  cajaRecibida.ImporteCaja = 100;
  TCabecera347 inversion = Cabecera(2, 20141010, 5000, "11111111H", 2);
  // Kind 6 on a received invoice (entry type 2) gives key 3 in place of A. The same kind on the
  // issued invoice below gives the plain key B, so the rule needs both the kind and the entry
  // type.
  inversion.TipoFactura = 6;
  // The id is typed in lower case and comes out as *FR12345678901: put in capitals, with the
  // asterisk that marks it as foreign. Its province becomes 99 although the postcode is still
  // 28001.
  TCabecera347 extranjero = Cabecera(1, 20140501, 4000, "fr12345678901", 1);
  extranjero.TipoIdentificacion = 2;
  extranjero.PaisSubcuenta = QStringLiteral("FR");
  TCabecera347 tipo8 = Cabecera(2, 20140101, 9000, "B99999999", 2);
  // The 9000 is far above the threshold amounts and the tax id is used by no other party, so if
  // kind 8 or its copy with kind 9 were counted, a sixth line would appear.
  tipo8.TipoFactura = 8;
  // Imports of investment goods are customs operations, not a supplier's
  // amount: left out like the other imports.
  TCabecera347 importacionInversion = tipo8;
  importacionInversion.TipoFactura = 9;
  // Kind 6 issued is an ordinary sale.
  TCabecera347 emitida6 = Cabecera(1, 20140101, 4000, "J99216582", 1);
  emitida6.TipoFactura = 6;
  // The empty third argument stands for the register lookup, which no header here needs since none
  // is generic. It has to be written out to reach the rule set; without the fourth argument the
  // older rules apply, as in the second call below.
  const QList<TLineaDeclarado347> l = AcumularModelo347(
      2014, {caja, cajaRecibida, inversion, extranjero, tipo8, importacionInversion, emitida6}, {},
      TReglas347::Actuales);
  EXPECT_EQ(Lineas(l), QStringList({
                           "1|1|B26636894||TERCERO|28||4000.00|4000.00/0.00/0.00/0.00|0.00|2014|2500.00|",
                           "2|2|A11111119||TERCERO|28||3500.00|3500.00/0.00/0.00/0.00|0.00|2014|100.00|",
                           "3|3|11111111H||TERCERO|28||5000.00|0.00/0.00/0.00/5000.00|0.00|2014|0.00|",
                           "4|B|*FR12345678901||TERCERO|99|FR|4000.00|0.00/4000.00/0.00/0.00|0.00|2014|0.00|",
                           "5|B|J99216582||TERCERO|28||4000.00|4000.00/0.00/0.00/0.00|0.00|2014|0.00|",
                       }))
      << Lineas(l).join('\n').toStdString();
  // The older screen's rules know none of this: kind 9 counts, a received
  // kind 6 goes under A.
  const QList<TLineaDeclarado347> anteriores = AcumularModelo347(2014, {inversion, importacionInversion});
  // An ASSERT, because the next check indexes the list. Two lines prove that kind 9 was counted,
  // as the two headers have different ids.
  ASSERT_EQ(anteriores.size(), 2);
  EXPECT_EQ(anteriores[0].Clave, "A");
}

// The lookup is a lambda that records every id it is asked for, so the test sees both who is
// searched and in what form the id arrives.
TEST(Modelo347Actual, ElRegistroComunSoloParaLasSubcuentasGenericas) {
  TCabecera347 generica = Cabecera(1, 20141201, 500, "", 1);
  // With this flag the id and name come from the invoice (CIFFactura, NombreFactura) and not from
  // the subaccount, whose own id is blank here.
  generica.SubcuentaGenerica = true;
  generica.CIFFactura = QStringLiteral("b-26.636.894");
  generica.NombreFactura = QStringLiteral("CLIENTE UNO SA");
  TCabecera347 ordinaria = Cabecera(1, 20141201, 500, "A11111119", 1);
  QStringList buscados;
  const QList<TLineaDeclarado347> l =
      AcumularModelo347(2014, {generica, ordinaria},
                        [&buscados](const QString& Nif, int& Postal, QString& Pais) {
                          buscados << Nif;
                          Postal = 8001;
                          Pais = QStringLiteral("ES");
                          return true;
                        },
                        TReglas347::Actuales);
  // Exactly one entry: the ordinary subaccount was not searched, and the typed b-26.636.894 had
  // lost its punctuation and gained its capital before the lookup saw it.
  EXPECT_EQ(buscados, QStringList{"B26636894"});
  ASSERT_EQ(l.size(), 2);
  // Province 8 comes from the 8001 given by the lookup and not from the subaccount's 28001. The
  // country ES is shown as blank.
  EXPECT_EQ(Linea(l[0]), "1|B|B26636894||CLIENTE UNO SA|8||500.00|0.00/0.00/0.00/500.00|0.00|2014|0.00|");
}

struct CasoUmbral {
  const char* Clave;
  double Importe;
  // True when the line stays in the declaration, that is, when SuperaUmbral347 must return true.
  bool Queda;
};

class Modelo347UmbralActual : public ::testing::TestWithParam<CasoUmbral> {};

// The limit itself does not pass: 3005.06 is dropped and 3005.07 stays. The sign is ignored, so
// -3005.07 stays too. Rounding to cents comes before the comparison: 3005.0649 becomes 300506
// cents, which is not above 300506. Keys E and F pass with amounts as low as 10.00 and 0.00.
TEST_P(Modelo347UmbralActual, EnCentimosEnterosPorClave) {
  TLineaDeclarado347 l;
  l.Clave = QString::fromLatin1(GetParam().Clave);
  l.Importe = GetParam().Importe;
  EXPECT_EQ(SuperaUmbral347(l, TReglas347::Actuales), GetParam().Queda);
}

// Key C keeps 300.51 exactly; the calculation's keys 1, 2 and 3 are
// measured like A and B; E is no longer a threshold key.
INSTANTIATE_TEST_SUITE_P(Casos, Modelo347UmbralActual,
                         ::testing::Values(CasoUmbral{"B", 3005.06, false}, CasoUmbral{"B", 3005.07, true},
                                           CasoUmbral{"B", -3005.07, true}, CasoUmbral{"A", -3005.06, false},
                                           CasoUmbral{"C", 300.50, false}, CasoUmbral{"C", 300.51, true},
                                           CasoUmbral{"E", 10.00, true}, CasoUmbral{"1", 3005.06, false},
                                           CasoUmbral{"2", 3005.07, true}, CasoUmbral{"3", 3005.06, false},
                                           CasoUmbral{"D", 3005.0649, false}, CasoUmbral{"F", 0.0, true}));

// Builds a line as the ordering receives it, with no accumulation before it.
TLineaDeclarado347 Declarado(int Lin, const char* Tip, const char* Nif, double Imp, double Met = 0, int Ano = 0) {
  TLineaDeclarado347 l;
  l.Linea = Lin;
  l.Clave = QString::fromLatin1(Tip);
  l.NIF = QString::fromLatin1(Nif);
  l.Importe = Imp;
  // Both quarter arrays get a fourth of the amount, 1250 each for 5000. Being non-zero, they make
  // it visible when the ordering clears them.
  for (int q = 0; q < 4; ++q) l.Trimestre[q] = l.SujetasTrimestre[q] = Imp / 4;
  l.Metalico = Met;
  l.AnoMetalico = Ano;
  return l;
}

// Covers the gap left by deleted lines: 1, 2 and 5 are sorted by key and then by id, and
// renumbered 1, 2 and 3. With the options struct the numbering starts at 1.
TEST(Modelo347OrdenActual, LasLineas125QuedanEn123PorClaveYNIF) {
  QList<TLineaDeclarado347> l{Declarado(1, "B", "B2", 4000), Declarado(2, "A", "Z9", 8000),
                              Declarado(5, "A", "A1", 1234.56)};
  // Designated initialisers must follow the declaration order of the struct, so a field moved
  // there breaks these calls at compile time. The cash year of the result stays 0 since the lines
  // carry no cash.
  CompactarDeclarados(l, TOrdenDeclarados347{.Ejercicio = 2014});
  EXPECT_EQ(Lineas(l), QStringList({"1|A|A1|||0||1234.56|308.64/308.64/308.64/308.64|0.00|0|0.00|",
                                    "2|A|Z9|||0||8000.00|2000.00/2000.00/2000.00/2000.00|0.00|0|0.00|",
                                    "3|B|B2|||0||4000.00|1000.00/1000.00/1000.00/1000.00|0.00|0|0.00|"}));
}

// The sort sees the raw keys and ids, and only then are they converted: key 1 becomes B with mark
// C, 2 becomes A with C, 3 becomes A with S, and an asterisked id moves without its asterisk to
// the foreign id column. Converting first would give another order. The two cash-criterion lines
// also lose their quarters, while the reverse-charge line keeps its 1250.00 in each.
TEST(Modelo347OrdenActual, LasClavesDelCalculoSeConviertenTrasOrdenar) {
  // The foreign party is the last one in, yet it sorts ahead of B26636894 within key B because an
  // asterisk comes before the letters.
  QList<TLineaDeclarado347> l{Declarado(1, "B", "B26636894", 4000), Declarado(2, "1", "B10000000", 4000),
                              Declarado(3, "3", "11111111H", 5000), Declarado(4, "A", "A11111119", 3630),
                              Declarado(5, "2", "A22222222", 4000), Declarado(6, "B", "*FR12345678901", 4000)};
  OrdenarDeclarados(l, TOrdenDeclarados347{.Depurar = true, .Ejercicio = 2014});
  // The converted lines stay where their digit keys sorted them.
  EXPECT_EQ(Lineas(l), QStringList({
                           "1|B|B10000000|||0||4000.00|0.00/0.00/0.00/0.00|0.00|0|0.00|C",
                           "2|A|A22222222|||0||4000.00|0.00/0.00/0.00/0.00|0.00|0|0.00|C",
                           "3|A|11111111H|||0||5000.00|1250.00/1250.00/1250.00/1250.00|0.00|0|0.00|S",
                           "4|A|A11111119|||0||3630.00|907.50/907.50/907.50/907.50|0.00|0|0.00|",
                           "5|B||FR12345678901||0||4000.00|1000.00/1000.00/1000.00/1000.00|0.00|0|0.00|",
                           "6|B|B26636894|||0||4000.00|1000.00/1000.00/1000.00/1000.00|0.00|0|0.00|",
                       }))
      << Lineas(l).join('\n').toStdString();
  // The next save puts them in letter order, marks kept.
  CompactarDeclarados(l, TOrdenDeclarados347{.Ejercicio = 2014});
  QStringList orden;
  // The asterisk added here shows the cash-criterion mark and has nothing to do with the foreign
  // prefix, which is gone by now.
  for (const TLineaDeclarado347& x : l) orden << x.Clave + ' ' + x.NIF + (x.IVACaja ? "*" : "");
  // The foreign party has an empty NIF after the conversion, hence the bare "B " that heads its
  // key. Among the A lines the id starting with a digit comes first.
  EXPECT_EQ(orden, QStringList({"A 11111111H", "A A11111119", "A A22222222*", "B ", "B B10000000*",
                                "B B26636894"}));
}

struct CasoMetalico {
  double Metalico;
  int Ano;
  bool Depurar;
  // The amount of the operations matters besides the cash: when it is zero, a missing cash year is
  // not filled in.
  double Importe;
  const char* Queda;  // "IMPMET/ANOMET"
};

class Modelo347MetalicoActual : public ::testing::TestWithParam<CasoMetalico> {};

// After a calculation (Depurar) cash must exceed 6000: 6000.00 is wiped together with its year,
// 6000.01 stays. Without Depurar the cash is left alone and a year of 0 is filled from Ejercicio,
// so 7000.00/0 becomes 7000.00/2014 if the line has an amount.
TEST_P(Modelo347MetalicoActual, ElUmbralDe6000SoloTrasUnCalculo) {
  const CasoMetalico& c = GetParam();
  QList<TLineaDeclarado347> l{Declarado(1, "B", "B1", c.Importe, c.Metalico, c.Ano)};
  OrdenarDeclarados(l, TOrdenDeclarados347{.Depurar = c.Depurar, .Ejercicio = 2014});
  EXPECT_EQ(Importe(l[0].Metalico) + '/' + QString::number(l[0].AnoMetalico), c.Queda);
}

INSTANTIATE_TEST_SUITE_P(Casos, Modelo347MetalicoActual,
                         ::testing::Values(CasoMetalico{6000.00, 2014, false, 9000, "6000.00/2014"},
                                           CasoMetalico{6000.00, 2014, true, 9000, "0.00/0"},
                                           CasoMetalico{6000.01, 2014, true, 9000, "6000.01/2014"},
                                           CasoMetalico{7000.00, 0, false, 500, "7000.00/2014"},
                                           CasoMetalico{7000.00, 0, false, 0, "7000.00/0"}));

TEST(Modelo347OrdenActual, UnaComunidadDePropietariosPierdeLosTrimestres) {
  QList<TLineaDeclarado347> l{Declarado(1, "B", "B1", 4000)};
  // Copied before the ordering, which changes its list in place, so that l still has its quarters
  // for the second half of the test.
  QList<TLineaDeclarado347> comunidad = l;
  OrdenarDeclarados(comunidad, TOrdenDeclarados347{.Ejercicio = 2014, .ComPropietarios = true});
  EXPECT_EQ(Linea(comunidad[0]), "1|B|B1|||0||4000.00|0.00/0.00/0.00/0.00|0.00|0|0.00|");
  // Checked apart because Linea does not print these: the flag must clear both quarter arrays,
  // while the yearly 4000.00 remains.
  for (double s : comunidad[0].SujetasTrimestre) EXPECT_EQ(s, 0.0);
  // The counterpart without the flag. The ordering itself keeps the quarters of a year such as
  // 2010, here 4000 / 4 = 1000.00.
  OrdenarDeclarados(l, TOrdenDeclarados347{.Ejercicio = 2010});
  EXPECT_EQ(Importe(l[0].Trimestre[3]), "1000.00");
}

// The SQL Server path: the calculation's statement with the subaccount
// joined binds the year, every code and no leases; the payments' statement
// binds the year's dates.
TEST(Modelo347ActualSQLServer, LasConsultasLiganFechasYCodigos) {
  // The request is filled in by hand and only turned into text and values, so the test needs no
  // server.
  TPeticionConsulta q;
  q.Forma = fcSQL;
  q.Tabla = QStringLiteral("EMP1006");
  q.Orden = QStringLiteral("EJE,FEC,SER,COD");
  q.Campos = CamposModelo347(TReglas347::Actuales);
  q.Filtro = FiltroModelo347(2014, TReglas347::Actuales);
  // Tells the builder the key columns of a joined file. Only file 415 is answered for, by COD,
  // which is what the join is built on.
  q.ClavesFichero = [](int f) { return f == 415 ? QStringList{QStringLiteral("COD")} : QStringList(); };
  const TSentenciaConsulta s = ConstruirConsulta(q);
  EXPECT_TRUE(s.SQL.contains(QStringLiteral("LEFT JOIN"))) << s.SQL.toStdString();
  EXPECT_TRUE(s.SQL.contains(QStringLiteral("TIPIDE"))) << s.SQL.toStdString();
  EXPECT_FALSE(s.SQL.contains(QStringLiteral("2014"))) << s.SQL.toStdString();
  // The values follow the order of the conditions in the filter, so reordering the filter breaks
  // this check even if it selects the same rows. Of the withholding codes just 0 and 3 are bound;
  // the older rules bind 0, 2 and 3.
  EXPECT_EQ(s.Valores, QVariantList({20140101, 20141231, 1, 2, 10, 0, 3, 2, 3, 7}));
  TPeticionConsulta p;
  p.Forma = fcSQL;
  p.Tabla = QStringLiteral("EMP1076");
  p.Orden = QStringLiteral("EJE,SER,DOC,LIN");
  p.Campos = QStringLiteral("EJE,SER,DOC,IMPPAG");
  p.Filtro = FiltroPagosCaja347(2014);
  const TSentenciaConsulta sp = ConstruirConsulta(p);
  EXPECT_FALSE(sp.SQL.contains(QStringLiteral("2014"))) << sp.SQL.toStdString();
  EXPECT_EQ(sp.Valores, QVariantList({20140101, 20141231}));
}

class Modelo347ActualMotores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    // Creates the three source tables with the statements proper to the engine under test, before
    // any row is inserted.
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    trabajo = BaseTrabajoCatalogo(e->App(), {435}, {6, 415, 76});
    // Drops what the set-up may have recorded, so that the first process a test finds is that of
    // its own calculation.
    Mensajes().Limpiar();
    Subcuenta("43000001", "B26636894", "Cliente Uno, S.A.", 1, 28001);
    Subcuenta("43000002", "J99216582", "Cliente Dos, S.L.", 1, 8001);
    Subcuenta("43000003", "25296158E", "Cliente Tres", 1, 46001);
    Subcuenta("43000004", "74003828V", "Cliente Cuatro", 1, 41001);
    Subcuenta("43000005", "FR12345678901", "Client France", 1, 0, "FR", {{"TIPIDE", 2}});
    Subcuenta("43000009", "", "Clientes varios", 1, 0, "", {{"GEN", "*"}});
    Subcuenta("40000123", "A11111119", "Suministros Ñandú, S.A.", 2, 8001);
    Subcuenta("40000008", "11111111H", "Obras Sur, S.L.", 2, 29001);
    Subcuenta("43000077", "B77777777", "Excluido", 1, 28001, "", {{"NO347", "*"}});
  }
  // The working database was built from e->App(), so it is released before the company.
  void TearDown() override {
    trabajo.reset();
    e.reset();
  }
  void Subcuenta(const char* Cod, const char* Nif, const char* Nom, int Tip, int Pos, const char* Pai = "ES",
                 QVariantMap Mas = {}) {
    QVariantMap m{{"COD", Cod}, {"NIF", Nif}, {"NOM", QString::fromUtf8(Nom)}, {"TIP", Tip}, {"POS", Pos},
                  {"PAI", Pai}, {"GEN", ""}, {"NO347", ""}, {"TIPIDE", 1}};
    // QVariantMap::insert replaces an existing key, so Mas can override a default such as TIPIDE
    // as well as add a column.
    for (auto i = Mas.cbegin(); i != Mas.cend(); ++i) m.insert(i.key(), i.value());
    e->Insertar(415, m);
  }
  void Asiento(int Cod, int Fec, int Asitip, const char* Clipro, double Total, QVariantMap Mas = {}) {
    // The year comes from the date, 20140210 / 10000 = 2014, and the series from the entry type: R
    // for type 2, E for the others. A payment must repeat this year, series and number to belong
    // to the invoice.
    QVariantMap m{{"EJE", QString::number(Fec / 10000)}, {"SER", Asitip == 2 ? "R" : "E"}, {"COD", Cod},
                  {"ASI", Cod}, {"FEC", Fec}, {"ASITIP", Asitip}, {"CLIPRO", Clipro}, {"TOTFAC", Total},
                  {"TIPFAC", 1}, {"TIPRET", 0}, {"DOB", ""}, {"NO347", ""}};
    for (auto i = Mas.cbegin(); i != Mas.cend(); ++i) m.insert(i.key(), i.value());
    e->Insertar(6, m);
  }
  void Pago(const char* Eje, const char* Ser, int Doc, int Lin, int Fec, double Imp) {
    e->Insertar(76, {{"EJE", Eje}, {"SER", Ser}, {"DOC", Doc}, {"LIN", Lin}, {"FECPAG", Fec}, {"IMPPAG", Imp}});
  }
  // Counts the stored lines in working table 435, to check that the table agrees with the list
  // returned by the calculation.
  int FilasTrabajo() {
    return static_cast<int>(trabajo->Filas(QStringLiteral("SELECT LIN FROM ") + e->App().BDatos + "435").size());
  }
  // The worked year 2014 of the fixture parties.
  void AnoTrabajado() {
    // Customer one adds up to 1210 + 2420 - 605 = 3025 here. The 500 invoiced through the generic
    // subaccount below carries the same id once cleaned, so the line ends at 3525, with -605 + 500
    // = -105 in the fourth quarter.
    Asiento(1, 20140210, 1, "43000001", 1210.00);
    Asiento(2, 20140510, 1, "43000001", 2420.00);
    Asiento(3, 20141130, 1, "43000001", -605.00);
    // Exactly at the limit, so this party is dropped; the next one, a cent higher, stays.
    Asiento(4, 20140301, 1, "43000002", 3005.06);
    Asiento(5, 20140701, 1, "43000003", 3005.07, {{"ENMET", "*"}});
    Asiento(6, 20140915, 1, "43000004", 7000.00, {{"ENMET", "*"}});
    // The withholding is added back and IMP is taken off: 850 + 150 - 100 = 900. With the 7000
    // above, the line reaches 7900, of which 7000 is cash.
    Asiento(7, 20140801, 1, "43000004", 850.00, {{"TIPRET", 3}, {"CUORET", 150.00}, {"IMP", 100.00}});
    Asiento(8, 20141201, 1, "43000009", 500.00, {{"CIFCLI", "b-26.636.894"}, {"NOMCLI", "CLIENTE UNO SA"}});
    Asiento(9, 20140401, 2, "40000123", 3630.00);
    // Withholding type 1 keeps this invoice out, so the supplier stays at 3630.
    Asiento(10, 20140601, 2, "40000123", 850.00, {{"TIPRET", 1}});
    Asiento(11, 20141010, 2, "40000008", 5000.00, {{"TIPFAC", 6}});
  }
  static constexpr int kFicheros[] = {6, 415, 76};
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> trabajo;
};

TEST_P(Modelo347ActualMotores, ElAnoTrabajadoDeLasNotas) {
  AnoTrabajado();
  const TResultadoCalculo347 r = CalcularModelo347(2014, 1, false);
  EXPECT_FALSE(r.Cancelado);
  EXPECT_EQ(Lineas(r.Lineas),
            QStringList({
                "1|A|11111111H||Obras Sur, S.L.|29||5000.00|0.00/0.00/0.00/5000.00|0.00|0|0.00|S",
                "2|A|A11111119||Suministros Ñandú, S.A.|8||3630.00|0.00/3630.00/0.00/0.00|0.00|0|0.00|",
                "3|B|25296158E||Cliente Tres|46||3005.07|0.00/0.00/3005.07/0.00|0.00|0|0.00|",
                "4|B|74003828V||Cliente Cuatro|41||7900.00|0.00/0.00/7900.00/0.00|7000.00|2014|0.00|",
                "5|B|B26636894||Cliente Uno, S.A.|28||3525.00|1210.00/2420.00/0.00/-105.00|0.00|0|0.00|",
            }))
      << Lineas(r.Lineas).join('\n').toStdString();
  // The table must hold the same five lines as the result, without the customer dropped by the
  // threshold.
  EXPECT_EQ(FilasTrabajo(), 5);
  QStringList textos;
  for (const TProcesoMostrado& p : Mensajes().procesos) textos << p.texto;
  ASSERT_FALSE(textos.isEmpty());
  EXPECT_EQ(textos.first(), "Calculando Modelo 347");
  EXPECT_TRUE(Mensajes().procesos.first().botonCancelar);
  // Whatever progress window the calculation opened must be closed again when it returns.
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

TEST_P(Modelo347ActualMotores, CriterioDeCajaExtranjeroYExclusiones) {
  // SUB2 marks the cash criterion. The payments dated within 2014 add up to 1000 + 1500 = 2500,
  // the CAJ amount expected; the one of January 2015 falls outside. The amount stays at 4000 and
  // the quarters are zero.
  Asiento(1, 20140305, 1, "43000001", 4000.00, {{"SUB2", "*"}});
  Pago("2014", "E", 1, 1, 20140610, 1000.00);
  Pago("2014", "E", 1, 2, 20141220, 1500.00);
  Pago("2014", "E", 1, 3, 20150110, 1500.00);
  // Another invoice's payment in the year is not this one's.
  Pago("2014", "R", 1, 1, 20140610, 999.00);
  Asiento(2, 20140405, 1, "43000005", 4000.00);
  // Left out: the invoice and the subaccount marked, the second books,
  // kinds 2, 3 and 7, received kinds 8 and 9, a lease.
  Asiento(3, 20140301, 1, "43000001", 50000, {{"NO347", "*"}});
  Asiento(4, 20140301, 1, "43000077", 50000);
  Asiento(5, 20140301, 1, "43000001", 50000, {{"DOB", "D"}});
  Asiento(6, 20140301, 1, "43000001", 50000, {{"TIPFAC", 2}});
  Asiento(7, 20140301, 1, "43000001", 50000, {{"TIPFAC", 3}});
  Asiento(8, 20140301, 1, "43000001", 50000, {{"TIPFAC", 7}});
  Asiento(9, 20140301, 2, "40000123", 50000, {{"TIPFAC", 8}});
  Asiento(10, 20140301, 2, "40000123", 50000, {{"TIPFAC", 9}});
  Asiento(11, 20140301, 2, "40000123", 50000, {{"TIPRET", 2}, {"CUORET", 100}});
  const TResultadoCalculo347 r = CalcularModelo347(2014, 1, false);
  EXPECT_EQ(Lineas(r.Lineas), QStringList({
                                  "1|B|B26636894||Cliente Uno, S.A.|28||4000.00|0.00/0.00/0.00/0.00|0.00|0|2500.00|C",
                                  "2|B||FR12345678901|Client France|99|FR|4000.00|0.00/4000.00/0.00/0.00|0.00|0|0.00|",
                              }))
      << Lineas(r.Lineas).join('\n').toStdString();
}

TEST_P(Modelo347ActualMotores, CancelarTrasLaTerceraEntradaNoDejaLineas) {
  AnoTrabajado();
  // A complete run first, so that the table holds five old rows. Zero rows at the end then prove
  // that a cancelled run leaves neither these nor part of the new ones.
  CalcularModelo347(2014, 1, false);
  ASSERT_EQ(FilasTrabajo(), 5);
  Mensajes().Limpiar();
  Mensajes().PulsarCancelarEn(3);
  const TResultadoCalculo347 r = CalcularModelo347(2014, 1, false);
  EXPECT_TRUE(r.Cancelado);
  EXPECT_TRUE(r.Lineas.isEmpty());
  EXPECT_EQ(FilasTrabajo(), 0);
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

TEST_P(Modelo347ActualMotores, LasSentenciasNoCrecenConFacturasNiTerceros) {
  // Pads to four digits, so 7 gives 43090007 and 999 gives 43090999, clear of the accounts
  // inserted by SetUp.
  auto cuenta = [](int Tercero) { return QStringLiteral("4309%1").arg(Tercero, 4, 10, QLatin1Char('0')); };
  // Parties Desde to Hasta; every seventh a generic subaccount.
  auto terceros = [&](int Desde, int Hasta) {
    for (int n = Desde; n <= Hasta; ++n)
      Subcuenta(cuenta(n).toLatin1().constData(),
                QStringLiteral("B%1").arg(n, 8, 10, QLatin1Char('0')).toLatin1().constData(), "T", 1, 28001, "ES",
                {{"GEN", n % 7 == 0 ? "*" : ""}});
  };
  // Invoices Desde to Hasta over the first Terceros parties; every fifth
  // under the cash criterion with a payment.
  auto facturas = [&](int Desde, int Hasta, int Terceros) {
    TransaccionAsiento t(TFicheroTransaccion{6});
    for (int n = Desde; n <= Hasta; ++n) {
      // The date is always valid: n % 12 adds 0 to 11 months and n % 28 adds 0 to 27 days to 1
      // January, so the day never passes 28. For n = 1 it is 20140202. The account is n %
      // Terceros, so parties 0 to Terceros - 1 must exist beforehand.
      Asiento(n, 20140101 + (n % 12) * 100 + n % 28, 1, cuenta(n % Terceros).toLatin1().constData(), 1000,
              {{"SUB2", n % 5 ? "" : "*"}, {"CIFCLI", QStringLiteral("X%1").arg(n % 300, 7, 10, QLatin1Char('0'))}});
      if (n % 5 == 0) Pago("2014", "E", n, 1, 20140601, 500);
    }
    t.Confirmar();
  };
  // Returns the statements run by one calculation, as the difference of the connection's running
  // counter; the inserts made before it do not count.
  auto sentencias = [this] {
    const int antes = e->Conexion()->SentenciasEjecutadas;
    CalcularModelo347(2014, 1, false);
    return e->Conexion()->SentenciasEjecutadas - antes;
  };
  terceros(0, 9);
  facturas(1, 20, 10);
  // This first result is thrown away, so that work done once per connection does not inflate the
  // figure used as reference.
  sentencias();
  const int con20 = sentencias();
  const bool local = GetParam() == mbLocal;
  // Continues from party 10 and invoice 21, so no key is repeated. The local engine grows to 2000
  // invoices over 1000 parties, the other to 300 over 200.
  terceros(10, local ? 999 : 199);
  facturas(21, local ? 2000 : 300, local ? 1000 : 200);
  // Equality and not a margin: one extra statement per invoice, party, generic id or payment would
  // already fail.
  EXPECT_EQ(sentencias(), con20);
}

INSTANTIATE_TEST_SUITE_P(Motores, Modelo347ActualMotores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           // GoogleTest puts this text in the test name, so it must be unique for
                           // each engine and made of letters, digits or underscores.
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace
