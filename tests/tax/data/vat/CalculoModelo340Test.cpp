// The Modelo 340 books: the key tables and letters as pure functions; the
// calculation read from file 6 with the subaccounts joined and the
// month's payments of file 76, on both engines (the exclusions, the party
// rules, one line per slot, the cash-basis lines, the intra-community and
// investment goods books, a statement count that does not grow with the
// invoices); the stored books read back and the draft's rows built from
// them.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConexionBD.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "tax/data/vat/CalculoModelo340.h"

namespace {

// Exercises the Modelo 340 books at three levels: key functions called with plain numbers, draft
// rows built from hand-filled TLibros340 values, and whole calculations over rows inserted in a
// company database. The engine tests share one fixture, whose SetUp creates the tables and five
// subaccounts; Asiento and Pago then add rows, and CalcularModelo340 runs with just a year and a
// month. The company must therefore be open and filled before the calculation is called. Results
// are flattened to text with amounts at two decimals, so one comparison covers thirteen fields of
// a line and rounding noise in a double does not matter.
QString Imp(double x) { return QString::number(x, 'f', 2); }

// "NUM|NIF|NOM|PAI|CLAIDE|NUMFAC|FECEXP|FECOPE|CLAVE|BIVA|PIVA|CIVA|TOTFAC".
QString Linea(const TLinea340& l) {
  // The arg calls fill the lowest markers still left, so their order must follow the format; the
  // call with three texts takes %2 to %4 at once. Surcharge, payment, address and goods fields are
  // not in the string, so tests that care about them check them one by one.
  return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12|%13")
      .arg(l.Numero)
      .arg(l.NIF, l.Nombre, l.Pais)
      .arg(l.ClaveIdentificacion)
      .arg(l.NumeroFactura)
      .arg(l.FechaExpedicion)
      .arg(l.FechaOperacion)
      .arg(l.Clave)
      .arg(Imp(l.Base), Imp(l.TipoIVA), Imp(l.Cuota), Imp(l.Total));
}
// Joins with a line feed and returns std::string, which GoogleTest prints readably when a
// comparison fails. A book without lines gives an empty string, and that is what the exclusions
// test compares against.
std::string Lineas(const QList<TLinea340>& l) {
  QStringList r;
  for (const TLinea340& x : l) r << Linea(x);
  return r.join(QLatin1Char(10)).toStdString();
}
// Uses the same separator as Lineas; the two must change together or the comparisons of whole
// books fail.
std::string Unir(const QStringList& l) { return l.join(QLatin1Char(10)).toStdString(); }

// ---- Tables ----

struct CasoCaja {
  // Clave is the key on the invoice; the other two are the keys expected in the issued and in the
  // received book, with 0 where the table has no cash-basis key for that side.
  int Clave, Emitidas, Recibidas;
};
class ClavesCriterioCaja : public ::testing::TestWithParam<CasoCaja> {};
TEST_P(ClavesCriterioCaja, DeLaClaveDeLaFacturaALaDelLibro) {
  // The first argument is the kind of entry, 1 for issued and 2 for received, and the same invoice
  // key gives a different number on each side: key 2 becomes 23 when issued and 20 when received.
  EXPECT_EQ(ClaveCriterioCaja340(1, GetParam().Clave), GetParam().Emitidas);
  EXPECT_EQ(ClaveCriterioCaja340(2, GetParam().Clave), GetParam().Recibidas);
}
// Keys 0 and 1 share a result, so an invoice with no key is treated like one with key 1. Key 6
// exists only on the received side, 13 and 16 only on the issued side, and 3 and 24 on neither.
INSTANTIATE_TEST_SUITE_P(Tabla, ClavesCriterioCaja,
                         ::testing::Values(CasoCaja{0, 22, 19}, CasoCaja{1, 22, 19}, CasoCaja{2, 23, 20},
                                           CasoCaja{3, 0, 0}, CasoCaja{4, 24, 21}, CasoCaja{5, 25, 22},
                                           CasoCaja{6, 0, 23}, CasoCaja{10, 26, 24}, CasoCaja{11, 27, 25},
                                           CasoCaja{13, 28, 0}, CasoCaja{16, 29, 0}, CasoCaja{24, 0, 0}));

TEST(Claves340, BienesDeInversionEIntracomunitarias) {
  // The index is the invoice key and the value the key in the investment goods book. Keys 1 to 5
  // keep their number, then the gaps close up: 8 gives 6, 9 gives 7, 10 gives 8 and 12 gives 9.
  // The rest give 0.
  const int esperado[] = {0, 1, 2, 3, 4, 5, 0, 0, 6, 7, 8, 0, 9, 0, 0};
  for (int c = 0; c <= 14; ++c) EXPECT_EQ(ClaveBienes340(c), esperado[c]) << c;
  // The intra-community key depends on the pair of entry kind and invoice key: 22 issued or 19
  // received gives 1, 23 issued or 20 received gives 2. The last two checks swap the sides and
  // must give 0, since 19 and 22 mean nothing here on the other side.
  EXPECT_EQ(ClaveIntra340(1, 22), 1);
  EXPECT_EQ(ClaveIntra340(2, 19), 1);
  EXPECT_EQ(ClaveIntra340(1, 23), 2);
  EXPECT_EQ(ClaveIntra340(2, 20), 2);
  EXPECT_EQ(ClaveIntra340(1, 19), 0);
  EXPECT_EQ(ClaveIntra340(2, 22), 0);
}

TEST(Claves340, LaLetraDeCadaCodigoDeCadaLibro) {
  // Concatenates the letters from code 0 upwards, so a character's position in the string is its
  // code. In the issued book position 22 holds Z, while in the received book Z sits at 19 and
  // position 22 holds 3. The loop runs one code past the last letter to show that the end of the
  // table gives a blank.
  auto letras = [](TLibro340 l, int Hasta) {
    QString r;
    for (int c = 0; c <= Hasta; ++c) r += LetraClave340(l, c);
    return r;
  };
  EXPECT_EQ(letras(lbEmitidas, 30), "  ABCDEGHIJKMNOQRSTUVWZ1235678 ");
  EXPECT_EQ(letras(lbRecibidas, 26), "  ABCDFGHIJKLPQRSWXZ123456 ");
  EXPECT_EQ(letras(lbIntra, 3), " AB ");
  EXPECT_EQ(letras(lbBienes, 10), "  ABCDGHIK ");
  // A code below the table also gives a blank instead of reading outside it.
  EXPECT_EQ(LetraClave340(lbEmitidas, -1), " ");
}

// ---- The draft ----

// The totals are rounded to the cent of the company's currency.
class Borrador340 : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionEnRaiz(raiz);
    a->Moneda = MoEuros;
  }
  // Declared before the application, so it is destroyed after it: the temporary root outlives the
  // object that was opened on it.
  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
};

TEST_F(Borrador340, DosEmitidasYUnaRecibidaDanTreceFilasConSusTotales) {
  TLibros340 l;
  // This local hides the fixture's application pointer for the rest of the test; FilasBorrador340
  // is given only the books.
  TLinea340 a;
  a.Numero = 1;
  a.NIF = QStringLiteral("B26636894");
  a.Nombre = QStringLiteral("CLIENTE UNO, S.A.");
  a.Clave = 22;
  a.Base = 100.10;
  a.TipoIVA = 21;
  a.Cuota = 21.02;
  a.Total = 121.12;
  a.Pais = QStringLiteral("ES");
  a.FechaOperacion = 20140410;
  a.FechaExpedicion = 20140409;
  // The copies keep party and dates, so only the fields set below differ. The received line also
  // keeps number 1, because numbering belongs to its own book.
  TLinea340 b = a;
  b.Numero = 2;
  // Key 1 has no letter in the issued book, so the fourth row shows a blank where the first line
  // shows Z for key 22.
  b.Clave = 1;
  b.Base = 0.20;
  b.Cuota = 0.04;
  b.Total = 0.24;
  TLinea340 r = a;
  r.Clave = 19;
  r.Base = 50;
  r.Cuota = 10.5;
  r.Total = 60.5;
  l.Libro[lbEmitidas] = {a, b};
  l.Libro[lbRecibidas] = {r};
  // A book with lines takes five rows besides them: title, blank, the lines, blank, totals, blank.
  // Two issued lines make 7 rows and one received line makes 6, 13 in all; the two empty books add
  // nothing.
  const QList<TFilaBorrador340> f = FilasBorrador340(l);
  QStringList filas;
  for (const TFilaBorrador340& x : f)
    filas << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                 .arg(x.Linea)
                 .arg(x.Numero)
                 .arg(x.Nombre, x.Clave, Imp(x.Base), Imp(x.Cuota), Imp(x.Total))
                 .arg(x.FechaOperacion);
  // The row number runs on across the books, while the line number is 0 on titles, blanks and
  // totals. The issued totals are 100.10 + 0.20 = 100.30 for the base, 21.02 + 0.04 = 21.06 for
  // the VAT and 121.12 + 0.24 = 121.36 for the whole.
  EXPECT_EQ(filas.join('\n').toStdString(), QStringList({"1|0|FACTURAS EXPEDIDAS||0.00|0.00|0.00|0",
                                "2|0|||0.00|0.00|0.00|0",
                                "3|1|CLIENTE UNO, S.A.|Z|100.10|21.02|121.12|20140410",
                                "4|2|CLIENTE UNO, S.A.| |0.20|0.04|0.24|20140410",
                                "5|0|||0.00|0.00|0.00|0",
                                "6|0|Totales Facturas expedidas .......||100.30|21.06|121.36|0",
                                "7|0|||0.00|0.00|0.00|0",
                                "8|0|FACTURAS RECIBIDAS||0.00|0.00|0.00|0",
                                "9|0|||0.00|0.00|0.00|0",
                                "10|1|CLIENTE UNO, S.A.|Z|50.00|10.50|60.50|20140410",
                                "11|0|||0.00|0.00|0.00|0",
                                "12|0|Totales Facturas recibidas .......||50.00|10.50|60.50|0",
                                "13|0|||0.00|0.00|0.00|0"})
                                   .join('\n')
                                   .toStdString());
  // Index 2 is the first invoice row, after the title and the blank. These fields are not in the
  // text compared above.
  EXPECT_EQ(f[2].NIF, "B26636894");
  EXPECT_EQ(f[2].FechaExpedicion, 20140409);
  EXPECT_EQ(f[2].Pais, "ES");
  // With no lines in any book there are no rows at all, not even titles.
  EXPECT_TRUE(FilasBorrador340(TLibros340()).isEmpty());
}

TEST_F(Borrador340, LosTotalesDeBienesNoIncluyenLasIntracomunitarias) {
  TLibros340 l;
  TLinea340 i;
  i.Clave = 2;
  i.Base = 70;
  i.Total = 70;
  TLinea340 b;
  b.Clave = 6;
  b.Base = 1000;
  b.Cuota = 210;
  b.Total = 1210;
  l.Libro[lbIntra] = {i};
  l.Libro[lbBienes] = {b};
  const QList<TFilaBorrador340> f = FilasBorrador340(l);
  // One line in each of two books gives 6 + 6 rows, so the second title is at index 6, its line at
  // 8 and its totals at 10.
  ASSERT_EQ(f.size(), 12);
  EXPECT_EQ(f[0].Nombre, "DETERMINADAS OP. INTRACOMUNITARIAS");
  EXPECT_EQ(f[2].Clave, "B");
  EXPECT_EQ(f[6].Nombre, "BIENES DE INVERSION");
  EXPECT_EQ(f[8].Clave, "G");
  EXPECT_EQ(f[10].Nombre, "Totales Facturas Bienes de inversión .......");
  // The sums start afresh for the goods book; carrying the intra-community line over would give
  // 1070.00 here and 1280.00 below.
  EXPECT_EQ(Imp(f[10].Base), "1000.00");
  EXPECT_EQ(Imp(f[10].Total), "1210.00");
  EXPECT_EQ(TituloBorrador340(2014, 4), "Borrador modelo 340. Abril 2014");
  EXPECT_EQ(TituloBorrador340(2014, 3), "Borrador modelo 340. Marzo 2014");
}

// The SQL Server path: the statement of pass 2 with the subaccount joined,
// the month's days and the marks bound.
TEST(Modelo340SQLServer, LaConsultaLigaFechasYMarcas) {
  // Only the text and the bound values of the statement are examined, so no server is needed.
  // Tables are named by file number: EMP1006 for file 6 and EMP1415 for the joined file 415.
  TPeticionConsulta q;
  q.Forma = fcSQL;
  q.Tabla = QStringLiteral("EMP1006");
  q.Orden = QStringLiteral("EJE,FEC,SER,COD");
  q.Campos = CamposPase340(2);
  q.Filtro = FiltroPase340(2, 2014, 2);
  // Gives the builder the key columns of the joined file: COD for 415 and an empty list for any
  // other.
  q.ClavesFichero = [](int f) { return f == 415 ? QStringList{QStringLiteral("COD")} : QStringList(); };
  const TSentenciaConsulta s = ConstruirConsulta(q);
  EXPECT_TRUE(s.SQL.contains(QStringLiteral("EMP1415"))) << s.SQL.toStdString();
  EXPECT_TRUE(s.SQL.contains(QStringLiteral("LEFT JOIN"))) << s.SQL.toStdString();
  // The year and the asterisk must not appear in the text, because they travel as bound values.
  EXPECT_FALSE(s.SQL.contains(QStringLiteral("2014"))) << s.SQL.toStdString();
  EXPECT_FALSE(s.SQL.contains(QStringLiteral("'*'"))) << s.SQL.toStdString();
  // Dates are compared as yyyymmdd integers, so the upper bound can be day 31 in any month:
  // 20140231 is no calendar day, yet it lies above 20140228 and below 20140301. The 1 and 2 are
  // the entry kinds, issued and received.
  EXPECT_EQ(s.Valores, QVariantList({20140201, 20140231, 1, 2, QStringLiteral("*")}));
  q.Campos = CamposPase340(3);
  q.Filtro = FiltroPase340(3, 2014, 12);
  // Pass 3 for December starts on 1 January, since the goods book covers the whole year, and binds
  // kind 2 alone because only received entries belong in it.
  EXPECT_EQ(ConstruirConsulta(q).Valores, QVariantList({20140101, 20141231, 2, QStringLiteral("*")}));
}

// ---- From the files, on both engines ----

class Modelo340Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    // Clears the recorded messages first, as the tests look at the first recorded process and one
    // of them leaves a cancellation set.
    Mensajes().Limpiar();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    // The tables are created from the installed column definitions, and this must come before the
    // subaccounts are inserted below.
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    // Has no country of its own; with identification kind 1 its lines come out with ES.
    Subcuenta("43000001", "B26636894", "Cliente Uno, S.A.", 1, 28001, "");
    Subcuenta("43000005", "FR12345678901", "Client France", 2, 75001, "FR", "", "Rue 1", "Paris");
    // Marked as generic and without a NIF: the party of its invoices is read from what was typed
    // on the invoice.
    Subcuenta("43000009", "", "Clientes varios", 1, 0, "", "*");
    Subcuenta("40000123", "A11111119", "Suministros Ñandú, S.A.", 1, 8001, "ES");
    Subcuenta("40000900", "Q2826004J", "Aduana de Madrid", 1, 28001, "ES");
  }
  void TearDown() override {
    // Closes the company before clearing the messages, so that anything recorded while it closes
    // is cleared as well.
    e.reset();
    Mensajes().Limpiar();
  }
  void Subcuenta(const char* Cod, const char* Nif, const char* Nom, int Tipide, int Pos, const char* Pai,
                 const char* Gen = "", const char* Dir = "", const char* Pob = "") {
    // The texts that may carry accents are decoded explicitly as UTF-8, so a name like Ñandú is
    // stored as written.
    e->Insertar(415, {{"COD", Cod}, {"NIF", QString::fromUtf8(Nif)}, {"NOM", QString::fromUtf8(Nom)},
                      {"TIPIDE", Tipide}, {"POS", Pos}, {"PAI", Pai}, {"GEN", Gen}, {"DIR", Dir}, {"POB", Pob}});
  }
  // An invoice entry with one slot; Mas sets or overrides columns.
  void Asiento(int Cod, int Fec, int Asitip, const char* Clipro, double Base, double Tipo, QVariantMap Mas = {}) {
    // The accounting period comes from the date, 20140410 / 10000 = 2014, and the default invoice
    // number from the code, 3 giving F-003. Base times percentage is already an amount in cents,
    // so rounding it and dividing by 100 gives the VAT: 300 × 21 = 6300, that is 63.00.
    QVariantMap m{{"EJE", QString::number(Fec / 10000)}, {"SER", "A"}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fec},
                  {"FECFAC", Fec}, {"ASITIP", Asitip}, {"CLIPRO", Clipro}, {"TIPFAC", 1},
                  {"FAC", QStringLiteral("F-%1").arg(Cod, 3, 10, QLatin1Char('0'))}, {"BIVA1", Base},
                  {"PIVA1", Tipo}, {"CIVA1", qRound64(Base * Tipo) / 100.0}, {"DOB", ""}, {"CLAVE", 1}};
    // Inserting an existing key replaces its value, so the caller's columns win over the defaults,
    // a null included. The VAT amount is not worked out again when a base or percentage is
    // overridden this way.
    for (auto i = Mas.cbegin(); i != Mas.cend(); ++i) m.insert(i.key(), i.value());
    e->Insertar(6, m);
  }
  // Doc must equal the Cod given to Asiento; period and series are fixed to the 2014 and A that
  // those entries carry.
  void Pago(int Doc, int Lin, int Fec, double Imp, int Medio, const char* Des) {
    e->Insertar(76, {{"EJE", "2014"}, {"SER", "A"}, {"DOC", Doc}, {"LIN", Lin}, {"FECPAG", Fec}, {"IMPPAG", Imp},
                     {"MEDPAG", Medio}, {"DESPAG", Des}});
  }
  // File 6 holds the entries, 76 the payments and 415 the subaccounts; the test that reads stored
  // books back fills 421, 423 and 424.
  static constexpr int kFicheros[] = {6, 76, 415, 420, 421, 422, 423, 424};
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(Modelo340Motores, UnaFacturaEmitidaDeAbrilDaSuLinea) {
  Asiento(1, 20140410, 1, "43000001", 1000, 21, {{"FAC", "F-001"}});
  Asiento(2, 20140501, 1, "43000001", 50, 21);  // another month
  const TLibros340 r = CalcularModelo340(2014, 4);
  EXPECT_FALSE(r.Cancelado);
  // The total is worked out as base plus VAT, 1000 + 210. The entry of May must not take a number
  // or a line.
  EXPECT_EQ(Lineas(r.Libro[lbEmitidas]),
            Unir({"1|B26636894|Cliente Uno, S.A.|ES|1|F-001|20140410|20140410|1|1000.00|21.00|210.00|1210.00"}));
  EXPECT_FALSE(r.Libro[lbEmitidas][0].Recargo);
  for (int b : {lbRecibidas, lbIntra, lbBienes}) EXPECT_TRUE(r.Libro[b].isEmpty());
  // Stops here if nothing was recorded, since first() on an empty list is not allowed.
  ASSERT_FALSE(Mensajes().procesos.isEmpty());
  EXPECT_EQ(Mensajes().procesos.first().texto, "Calculando Modelo 340");
  EXPECT_TRUE(Mensajes().procesos.first().botonCancelar);
}

TEST_P(Modelo340Motores, UnaLineaPorTramoConRecargoYCuotaSinBase) {
  // FE/3: 300.00 at 21 % with 5.20 % surcharge; slot 2 empty, slot 3 has
  // only a VAT amount.
  Asiento(3, 20140415, 1, "43000001", 300, 21,
          {{"PREC1", 5.2}, {"CREC1", 15.6}, {"BIVA3", 0.0}, {"PIVA3", 10.0}, {"CIVA3", 3.0}});
  const TLibros340 r = CalcularModelo340(2014, 4);
  // Slot 1 and slot 3 give a line each. A base or a VAT amount is enough for a line, while the
  // empty slot 2 gives none.
  ASSERT_EQ(r.Libro[lbEmitidas].size(), 2);
  const TLinea340& a = r.Libro[lbEmitidas][0];
  // Base, VAT and surcharge together: 300 + 63 + 15.60.
  EXPECT_EQ(Imp(a.Total), "378.60");
  EXPECT_TRUE(a.Recargo);
  EXPECT_EQ(Imp(a.TipoRecargo), "5.20");
  EXPECT_EQ(Imp(a.CuotaRecargo), "15.60");
  const TLinea340& b = r.Libro[lbEmitidas][1];
  EXPECT_EQ(b.Numero, 2);
  EXPECT_EQ(Linea(b), "2|B26636894|Cliente Uno, S.A.|ES|1|F-003|20140415|20140415|1|0.00|10.00|3.00|3.00");
  EXPECT_FALSE(b.Recargo);
}

TEST_P(Modelo340Motores, ElCriterioDeCajaDaLaClave22YUnaLineaPorCobroDelMes) {
  // The asterisk in SUB2 marks the cash basis, which turns invoice key 1 into book key 22.
  Asiento(4, 20140405, 1, "43000001", 1000, 21, {{"SUB2", "*"}, {"CLAVE", 1}});
  Pago(4, 1, 20140410, 600, 1, "ES9121000418450200051332");
  Pago(4, 2, 20140420, 400, 2, "CHEQUE 123");
  Pago(4, 3, 20140502, 210, 1, "MAYO");  // another month
  // Same month but another document, so it must not hang from invoice 4.
  Pago(5, 1, 20140410, 999, 1, "OTRA FACTURA");
  const TLibros340 r = CalcularModelo340(2014, 4);
  const QList<TLinea340>& l = r.Libro[lbEmitidas];
  ASSERT_EQ(l.size(), 3);
  EXPECT_EQ(Linea(l[0]), "1|B26636894|Cliente Uno, S.A.|ES|1|F-004|20140405|20140405|22|1000.00|21.00|210.00|1210.00");
  // A payment line repeats party, invoice number, dates and key but has zero amounts, so the
  // 1000.00 of the invoice is not counted again; the money received is in ImportePago. Numbering
  // continues from the invoice's line.
  EXPECT_EQ(Linea(l[1]), "2|B26636894|Cliente Uno, S.A.|ES|1|F-004|20140405|20140405|22|0.00|0.00|0.00|0.00");
  EXPECT_EQ(l[1].FechaPago, 20140410);
  EXPECT_EQ(Imp(l[1].ImportePago), "600.00");
  EXPECT_EQ(l[1].MedioPago, 1);
  EXPECT_EQ(l[1].DescripcionPago, "ES9121000418450200051332");
  EXPECT_EQ(l[2].Numero, 3);
  EXPECT_EQ(l[2].FechaPago, 20140420);
  EXPECT_EQ(l[2].MedioPago, 2);
  EXPECT_EQ(l[2].DescripcionPago, "CHEQUE 123");
  // The invoice's own line carries no payment date, which tells it apart from its payment lines.
  EXPECT_EQ(l[0].FechaPago, 0);
}

TEST_P(Modelo340Motores, LasIntracomunitariasVanASuLibro) {
  // Key 22 with the INT340 mark goes to the intra-community book alone, as key 1.
  Asiento(5, 20140402, 1, "43000005", 500, 0, {{"INT340", "*"}, {"CLAVE", 22}, {"TIPFAC", 2}});
  Asiento(6, 20140403, 1, "43000005", 700, 0,
          {{"INT340", "*"}, {"CLAVE", 23}, {"TIPFAC", 2}, {"PLA340", 30}, {"DES340", "MAQUINA"}});
  const TLibros340 r = CalcularModelo340(2014, 4);
  EXPECT_EQ(Lineas(r.Libro[lbEmitidas]),
            Unir({"1|FR12345678901|Client France|FR|2|F-006|20140403|20140403|23|700.00|0.00|0.00|700.00"}));
  const QList<TLinea340>& i = r.Libro[lbIntra];
  EXPECT_EQ(Lineas(i), Unir({"1|FR12345678901|Client France|FR|2|F-005|20140402|20140402|1|500.00|0.00|0.00|500.00",
                                    "2|FR12345678901|Client France|FR|2|F-006|20140403|20140403|2|700.00|0.00|0.00|700.00"}));
  EXPECT_EQ(i[1].Domicilio, "Rue 1");
  EXPECT_EQ(i[1].Poblacion, "Paris");
  EXPECT_EQ(i[1].Postal, "75001");
  // Comes out as 1 although the invoice's TIPFAC is 2, so it must not be taken from that column.
  EXPECT_EQ(i[1].TipoFactura, 1);
  EXPECT_EQ(i[1].Plazo, 30);
  EXPECT_EQ(i[1].DescripcionBienes, "MAQUINA");
}

TEST_P(Modelo340Motores, UnaImportacionLlevaLaAduanaYElDUA) {
  // With a customs subaccount in SUB3 the party of the line is the customs office, not the
  // supplier, and the text in CONTES takes the place of the invoice number F-007.
  Asiento(7, 20140407, 2, "40000123", 2000, 21, {{"SUB3", "40000900"}, {"CONTES", "14ES28001234567890"},
                                                 {"TIPFAC", 3}});
  // Subaccount 40000999 does not exist. The line keeps its document number and amounts but has an
  // empty party; it does not fall back to the supplier.
  Asiento(8, 20140408, 2, "40000123", 100, 21, {{"SUB3", "40000999"}, {"CONTES", "DUA2"}, {"TIPFAC", 3}});
  const TLibros340 r = CalcularModelo340(2014, 4);
  EXPECT_EQ(Lineas(r.Libro[lbRecibidas]),
            Unir({"1|Q2826004J|Aduana de Madrid|ES|1|14ES28001234567890|20140407|20140407|1|2000.00|21.00|420.00|2420.00",
                         "2||||0|DUA2|20140408|20140408|1|100.00|21.00|21.00|121.00"}));
}

TEST_P(Modelo340Motores, LasExclusionesNoLleganANingunLibro) {
  // The base equals the entry's code in all but the empty-slot case, so a line that slips through
  // names its entry in the failure message.
  Asiento(10, 20140401, 1, "43000001", 10, 21, {{"CTACLI", "*"}});
  Asiento(11, 20140401, 1, "43000001", 11, 21, {{"DOB", "D"}});
  Asiento(12, 20140401, 1, "43000001", 12, 21, {{"CLAVE", 24}});
  // The excluded keys and invoice types depend on the side: 24 is tried on an issued entry and 21
  // on a received one, types 5 and 8 on issued and 5 and 10 on received.
  Asiento(13, 20140401, 2, "40000123", 13, 21, {{"CLAVE", 21}});
  Asiento(14, 20140401, 1, "43000001", 14, 21, {{"TIPFAC", 5}});
  Asiento(15, 20140401, 1, "43000001", 15, 21, {{"TIPFAC", 8}});
  Asiento(16, 20140401, 2, "40000123", 16, 21, {{"TIPFAC", 5}});
  Asiento(17, 20140401, 2, "40000123", 17, 21, {{"TIPFAC", 10}});
  Asiento(18, 20140401, 3, "43000001", 18, 21);  // not an invoice entry
  // A percentage alone does not make a line when base and VAT are both zero.
  Asiento(19, 20140401, 2, "40000123", 0, 21);   // an empty slot
  // Marked and keyed for the intra-community book, so it shows that the CTACLI exclusion holds in
  // that pass too.
  Asiento(20, 20140401, 1, "43000001", 20, 21, {{"INT340", "*"}, {"CTACLI", "*"}, {"CLAVE", 22}});
  const TLibros340 r = CalcularModelo340(2014, 4);
  for (int b = 0; b < 4; ++b) EXPECT_EQ(Lineas(r.Libro[b]), std::string()) << b;
}

// An advance-payment invoice is stored as the advance screens store it: its
// operation key in CLAOP, CLAVE left empty, and the treasury description in
// CONTES with no customs subaccount. The books list it with that key,
// exclude it by that key and turn it into the cash-basis key; a key in CLAVE
// (typed later on the invoice's further data) wins. Its invoice number stays
// its own: CONTES is a DUA number only beside a customs subaccount.
TEST_P(Modelo340Motores, UnAnticipoSeListaConLaClaveQueLlevaSuPantalla) {
  // Asiento would otherwise store CLAVE 1, and a key in CLAVE wins over CLAOP.
  const QVariant nula;
  Asiento(30, 20140402, 1, "43000001", 1000, 21, {{"CLAVE", nula}, {"CLAOP", 3}});
  Asiento(31, 20140403, 2, "40000123", 500, 21, {{"CLAVE", nula}, {"CLAOP", 4}, {"CONTES", "PAGO ANTICIPO"}});
  Asiento(32, 20140404, 2, "40000123", 600, 21, {{"CLAVE", nula}, {"CLAOP", 21}});  // excluded key
  // Both rules in turn: the key 2 is taken from CLAOP, then the cash-basis mark turns it into 23.
  Asiento(33, 20140405, 1, "43000001", 200, 21, {{"CLAVE", nula}, {"CLAOP", 2}, {"SUB2", "*"}});
  Asiento(34, 20140406, 1, "43000001", 300, 21, {{"CLAVE", 5}, {"CLAOP", 3}});
  const TLibros340 r = CalcularModelo340(2014, 4);
  EXPECT_EQ(Lineas(r.Libro[lbEmitidas]),
            Unir({"1|B26636894|Cliente Uno, S.A.|ES|1|F-030|20140402|20140402|3|1000.00|21.00|210.00|1210.00",
                  "2|B26636894|Cliente Uno, S.A.|ES|1|F-033|20140405|20140405|23|200.00|21.00|42.00|242.00",
                  "3|B26636894|Cliente Uno, S.A.|ES|1|F-034|20140406|20140406|5|300.00|21.00|63.00|363.00"}));
  // The excluded entry 32 leaves no gap, and F-031 keeps its own number though CONTES has text,
  // because SUB3 is empty.
  EXPECT_EQ(Lineas(r.Libro[lbRecibidas]),
            Unir({"1|A11111119|Suministros Ñandú, S.A.|ES|1|F-031|20140403|20140403|4|500.00|21.00|105.00|605.00"}));
}

// A generic subaccount's invoice takes its party from the invoice; its
// country and key are never those of the entry before it.
TEST_P(Modelo340Motores, UnaFacturaGenericaNoHeredaElPaisNiLaClaveDelAsientoAnterior) {
  // Comes first on purpose, leaving FR and identification key 2 as the values that the next
  // entries could wrongly inherit.
  Asiento(21, 20140401, 1, "43000005", 100, 21, {{"TIPFAC", 2}});
  Asiento(22, 20140402, 1, "43000009", 100, 21, {{"TIPFAC", 2}, {"CIFCLI", "x1234567-l"}, {"NOMCLI", "Tecleado"}});
  Asiento(23, 20140403, 1, "43000009", 100, 21, {{"TIPFAC", 4}, {"CIFCLI", "FR999"}, {"NOMCLI", "Otro"}});
  const TLibros340 r = CalcularModelo340(2014, 4);
  const QList<TLinea340>& l = r.Libro[lbEmitidas];
  ASSERT_EQ(l.size(), 3);
  EXPECT_EQ(l[0].Pais, "FR");
  EXPECT_EQ(l[0].ClaveIdentificacion, 2);
  // The typed NIF is put in capitals and loses its hyphen.
  EXPECT_EQ(l[1].NIF, "X1234567L");
  EXPECT_EQ(l[1].Nombre, "Tecleado");
  EXPECT_EQ(l[1].Pais, "");
  EXPECT_EQ(l[1].ClaveIdentificacion, 0);
  // Comes out as ES with key 1 although the typed NIF begins with FR, so the prefix of the NIF
  // does not decide the country.
  EXPECT_EQ(l[2].Pais, "ES");
  EXPECT_EQ(l[2].ClaveIdentificacion, 1);
}

TEST_P(Modelo340Motores, DiciembreAnadeLosBienesDeInversionDelAno) {
  Asiento(30, 20140115, 2, "40000123", 5000, 21,
          {{"INV340", "*"}, {"CLAVE", 8}, {"PRO340", 80.0}, {"FEC340", 20140201}, {"IDE340", "ENTREGA 1"},
           {"BIE340", "CARRETILLA"}});
  Asiento(31, 20141210, 2, "40000123", 1000, 21, {{"INV340", "*"}, {"CLAVE", 11}});
  Asiento(32, 20140115, 1, "43000001", 1000, 21, {{"INV340", "*"}});  // issued: not an investment good
  const TLibros340 d = CalcularModelo340(2014, 12);
  const QList<TLinea340>& b = d.Libro[lbBienes];
  ASSERT_EQ(b.size(), 2);
  // The invoice key 8 is 6 in this book. The identification key stays 0 in this book, although the
  // supplier's subaccount has kind 1.
  EXPECT_EQ(Linea(b[0]), "1|A11111119|Suministros Ñandú, S.A.|ES|0|F-030|20140115|20140115|6|5000.00|21.00|1050.00|6050.00");
  EXPECT_EQ(Imp(b[0].Prorrata), "80.00");
  EXPECT_EQ(b[0].FechaInicio, 20140201);
  EXPECT_EQ(b[0].IdentificacionEntrega, "ENTREGA 1");
  EXPECT_EQ(b[0].IdentificacionBien, "CARRETILLA");
  // Invoice key 11 has no counterpart in the goods table, yet the line is kept with key 0.
  EXPECT_EQ(b[1].Clave, 0);
  // The book is filled only for the December return: even January, the month of the first
  // purchase, gives none.
  EXPECT_TRUE(CalcularModelo340(2014, 11).Libro[lbBienes].isEmpty());
  EXPECT_TRUE(CalcularModelo340(2014, 1).Libro[lbBienes].isEmpty());
}

TEST_P(Modelo340Motores, CancelarDetieneTodosLosPases) {
  // December is used because the goods pass runs too, and this entry would fill a line in two
  // books if the cancellation were missed.
  Asiento(40, 20141201, 1, "43000005", 100, 0, {{"INT340", "*"}, {"CLAVE", 23}});
  Mensajes().CancelarProceso();
  const TLibros340 r = CalcularModelo340(2014, 12);
  EXPECT_TRUE(r.Cancelado);
  for (int b = 0; b < 4; ++b) EXPECT_TRUE(r.Libro[b].isEmpty()) << b;
}

TEST_P(Modelo340Motores, LasSentenciasNoCrecenConLasFacturasNiConLosCobros) {
  auto anadir = [this](int Desde, int Hasta, int Caja) {
    TransaccionAsiento t(TFicheroTransaccion{6});
    for (int n = Desde; n <= Hasta; ++n) {
      // The division gives 4 in all the calls below (20 / 5, 2020 / 500, 320 / 80), so one entry
      // in four is on the cash basis and has a payment. Multiples of 3 are received, the others
      // issued.
      const bool caja = n % (Hasta / Caja) == 0;
      // The remainder by 28 keeps the dates between 1 and 28 December, within the month
      // calculated.
      Asiento(n, 20141201 + n % 28, n % 3 ? 1 : 2, n % 3 ? "43000001" : "40000123", 100, 21,
              {{"SUB2", caja ? "*" : ""}, {"INV340", n % 7 ? "" : "*"}, {"INT340", n % 11 ? "" : "*"}});
      if (caja) Pago(n, 1, 20141215, 121, 1, "CUENTA");
    }
    // Nothing inserted in the batch is kept unless the transaction is confirmed.
    t.Confirmar();
  };
  auto sentencias = [this] {
    // Measures by difference, since the connection's counter also includes the insertions.
    const int antes = e->Conexion()->SentenciasEjecutadas;
    const TLibros340 r = CalcularModelo340(2014, 12);
    EXPECT_FALSE(r.Libro[lbEmitidas].isEmpty());
    return e->Conexion()->SentenciasEjecutadas - antes;
  };
  anadir(1, 20, 5);
  // This first count is thrown away, so that statements run just once, on the first calculation,
  // do not enter the reference.
  sentencias();
  const int con20 = sentencias();
  anadir(21, GetParam() == mbLocal ? 2020 : 320, GetParam() == mbLocal ? 500 : 80);
  // Exact equality: a single additional statement per invoice or payment would add far more than
  // one.
  EXPECT_EQ(sentencias(), con20);
}

TEST_P(Modelo340Motores, LosLibrosGrabadosSeLeenEnSuOrden) {
  // Number 2 is inserted before number 1, so the order checked below has to come from the reading
  // and not from the insertion.
  e->Insertar(421, {{"ANO", 2014}, {"TIPDEC", 1}, {"PER", 4}, {"NUM", 2}, {"NIF", "B2"}, {"CLAVE", 22},
                    {"BIVA", 10.0}, {"FECCAJ", 20140410}, {"IMPCAJ", 5.0}, {"MODCAJ", 2}, {"NOMCAJ", "CHEQUE"}});
  e->Insertar(421, {{"ANO", 2014}, {"TIPDEC", 1}, {"PER", 4}, {"NUM", 1}, {"NIF", "B1"}, {"CLAIDE", 1},
                    {"RECEQU", "*"}, {"PREC", 5.2}, {"CREC", 1.3}});
  // Same year, period and number but another declaration type; it must not appear when type 1 is
  // read.
  e->Insertar(421, {{"ANO", 2014}, {"TIPDEC", 2}, {"PER", 4}, {"NUM", 1}, {"NIF", "OTRO TIPO"}});
  e->Insertar(423, {{"ANO", 2014}, {"TIPDEC", 1}, {"PER", 4}, {"NUM", 1}, {"NIF", "FR1"}, {"POS", "75001"},
                    {"TIP", 2}, {"PLAOPE", 15}, {"OTRFAC", "OTRAS"}});
  e->Insertar(424, {{"ANO", 2014}, {"TIPDEC", 1}, {"PER", 4}, {"NUM", 1}, {"NIF", "A1"}, {"PRO", 75.0},
                    {"FECINI", 20140301}, {"IDEBIE", "BIEN"}});
  const TLibros340 l = LeerLibros340(2014, 1, 4);
  ASSERT_EQ(l.Libro[lbEmitidas].size(), 2);
  EXPECT_EQ(l.Libro[lbEmitidas][0].NIF, "B1");
  // The asterisk in RECEQU becomes a boolean, and the rate and amount of the surcharge come with
  // it.
  EXPECT_TRUE(l.Libro[lbEmitidas][0].Recargo);
  EXPECT_EQ(Imp(l.Libro[lbEmitidas][0].CuotaRecargo), "1.30");
  EXPECT_EQ(l.Libro[lbEmitidas][1].Numero, 2);
  EXPECT_EQ(l.Libro[lbEmitidas][1].MedioPago, 2);
  EXPECT_EQ(l.Libro[lbEmitidas][1].DescripcionPago, "CHEQUE");
  // No row was stored for the received book, which is read as an empty list and not as an error.
  EXPECT_TRUE(l.Libro[lbRecibidas].isEmpty());
  ASSERT_EQ(l.Libro[lbIntra].size(), 1);
  EXPECT_EQ(l.Libro[lbIntra][0].Postal, "75001");
  EXPECT_EQ(l.Libro[lbIntra][0].OtrasFacturas, "OTRAS");
  EXPECT_EQ(l.Libro[lbIntra][0].Plazo, 15);
  ASSERT_EQ(l.Libro[lbBienes].size(), 1);
  EXPECT_EQ(l.Libro[lbBienes][0].FechaInicio, 20140301);
  EXPECT_EQ(l.Libro[lbBienes][0].IdentificacionBien, "BIEN");
}

INSTANTIATE_TEST_SUITE_P(Motores, Modelo340Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           // Names the instances by engine, so a failure tells which one it came
                           // from; GoogleTest needs these names to be unique and made of letters,
                           // digits or underscores.
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace
