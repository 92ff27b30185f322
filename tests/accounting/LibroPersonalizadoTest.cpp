// The sums of a custom book: lines filed by kind with their prefixes, the
// check of the accounts posted, the totals with "-" and "*" prefixes and
// an account that feeds several lines, and the texts of the marks.

#include <gtest/gtest.h>

#include <cmath>

#include "accounting/LibroPersonalizado.h"
#include "app/Aplicacion.h"

namespace {

// Amounts are compared as whole cents rounded to the nearest, so small binary errors in the sums
// don't break an equality: 69.5 gives 6950.
qint64 C(double v) { return std::llround(v * 100.0); }

class LibroPersonalizadoTest : public ::testing::Test {
 protected:
  void SetUp() override { a.Moneda = MoEuros; }
  TAplicacion a;
};

// Searches one kind only and returns null when the label is not filed there, which lets the tests
// check the kind as well as the line. The pointer points into the book's own list, so the book
// must outlive it.
const TLineaLibro* Linea(const TLibroPersonalizado& l, int Tipo, const QString& Etiqueta) {
  for (const TLineaLibro& x : l.Lineas[Tipo])
    if (x.Etiqueta == Etiqueta) return &x;
  return nullptr;
}

TEST_F(LibroPersonalizadoTest, LineasPorTipoConSusPrefijos) {
  const TLibroPersonalizado l = AsignarCuentasLibro(
      1, {{"A1", 1, "43,-129,*57"}, {"A2", 1, "21"}, {"P1", 2, "10"}, {"S1", 3, "A1+P1"}, {"S2", 3, "S1+A2"},
          {"S3", 3, "S9"}});
  ASSERT_EQ(l.Lineas[1].size(), 3);  // A1, A2 and S2
  const TLineaLibro* a1 = Linea(l, 1, "A1");
  ASSERT_TRUE(a1);
  ASSERT_EQ(a1->Prefijos.size(), 3);
  EXPECT_EQ(a1->Prefijos[1].Cuenta, "129");
  EXPECT_TRUE(a1->Prefijos[1].Negativo);
  EXPECT_TRUE(a1->Prefijos[2].Saldo);
  // A line of lines takes their prefixes and the last one's kind; one
  // level deep; none resolved: left out.
  const TLineaLibro* s1 = Linea(l, 2, "S1");
  ASSERT_TRUE(s1);
  // The three prefixes of A1 and the one of P1. P1 comes last in "A1+P1" and is of kind 2, so S1
  // is filed there.
  EXPECT_EQ(s1->Prefijos.size(), 4);
  const TLineaLibro* s2 = Linea(l, 1, "S2");
  ASSERT_TRUE(s2);
  // Four prefixes through S1 and one from A2, whose kind 1 places S2. S3 names only S9, a label
  // that no line has.
  EXPECT_EQ(s2->Prefijos.size(), 5);
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(Linea(l, k, "S3")) << k;
}

TEST_F(LibroPersonalizadoTest, ImportesConSignosSaldosYVariasLineas) {
  TLibroPersonalizado l = AsignarCuentasLibro(
      1, {{"A1", 1, "43"}, {"A2", 1, "430"}, {"C1", 1, "*57"}, {"P1", 2, "-129,17"}, {"X4", 4, "52"}});
  SumarImportesLibro(l,
                     {{"43000001", 100, 0}, {"43000001", 0, 30.5}, {"57000000", 0, 200}, {"12900000", 0, 80},
                      {"17000000", 0, 20}, {"52000000", 0, 9}},
                     8, false);
  // Account 43000001 has 100 debit and 30.50 credit, so 69.50. It begins with both 43 and 430, and
  // each line gets the whole amount instead of sharing it.
  EXPECT_EQ(C(Linea(l, 1, "A1")->Actual), 6950);
  EXPECT_EQ(C(Linea(l, 1, "A2")->Actual), 6950);
  // The balance of 57000000 is 200 on the credit side, so the "*" prefix of this kind 1 line adds
  // nothing, where a plain prefix would give a negative amount.
  EXPECT_EQ(C(Linea(l, 1, "C1")->Actual), 0);
  // "-129": its credit of 80 subtracts from a credit line.
  EXPECT_EQ(C(Linea(l, 2, "P1")->Actual), -8000 + 2000);
  // Kind 4 is summed in a balance book.
  EXPECT_EQ(C(Linea(l, 4, "X4")->Actual), 900);
  // A profit and loss book sums kinds 1 and 2 only.
  TLibroPersonalizado pyg = AsignarCuentasLibro(2, {{"X4", 4, "52"}, {"G1", 1, "62"}});
  SumarImportesLibro(pyg, {{"52000000", 0, 9}, {"62000000", 12, 0}}, 8, false);
  EXPECT_EQ(C(Linea(pyg, 4, "X4")->Actual), 0);
  EXPECT_EQ(C(Linea(pyg, 1, "G1")->Actual), 1200);
}

TEST_F(LibroPersonalizadoTest, UnaCuentaSinApartadoSeNombra) {
  const TLibroPersonalizado l = AsignarCuentasLibro(1, {{"A1", 1, "43,57"}});
  QString mensaje;
  EXPECT_TRUE(ComprobarCuentasLibro(l, {"43000001", "57200000"}, 8, mensaje));
  // Neither 47000000 nor 48000000 begins with 43 or 57, and the message names only the first of
  // them.
  EXPECT_FALSE(ComprobarCuentasLibro(l, {"43000001", "47000000", "48000000"}, 8, mensaje));
  EXPECT_EQ(mensaje, QStringLiteral("La cuenta 47000000 no está asignada a ningún apartado del Libro Oficial"));
}

TEST_F(LibroPersonalizadoTest, TextosDeLasMarcas) {
  TLibroPersonalizado l = AsignarCuentasLibro(1, {{"A1", 1, "43"}, {"A2", 2, "10"}, {"S", 4, "52"}});
  SumarImportesLibro(l, {{"43000001", 1234.5, 0}}, 8, false);
  TParametrosActual e;
  e.Nombre = QStringLiteral("EMPRESA");
  e.CodigoPostal = 8001;
  e.Poblacion = QStringLiteral("Barcelona");
  const QList<QPair<QString, QString>> m = MarcasLibro(l, e, 20150630, 2015, 0);
  // Returns "?" for a mark that is not in the list, so a missing mark can be told from one whose
  // text is empty.
  const auto valor = [&](const char* n) {
    for (const auto& p : m)
      if (p.first == QLatin1String(n)) return p.second;
    return QStringLiteral("?");
  };
  // The postal code is held as the number 8001 and gets its leading zero back to make five digits.
  EXPECT_EQ(valor("POBEMP"), "08001. Barcelona");
  EXPECT_EQ(valor("FEC"), "30/06/2015");
  EXPECT_EQ(valor("ANT"), "0");
  EXPECT_EQ(valor("A1"), "1.234,50");
  EXPECT_EQ(valor("A1_A"), "");
  // A2 has no postings; its mark is still listed, with an empty text and not "0,00".
  EXPECT_EQ(valor("A2"), "");
  // Kinds 3 and 4 get no mark.
  EXPECT_EQ(valor("S"), "?");
  // A postal code of 0 leaves the town alone, without digits or the ". " separator.
  EXPECT_EQ(PoblacionLibro(0, QStringLiteral("Barcelona")), "Barcelona");
}

}  // namespace

// ---- Over the ledger, on the local engine and Firebird ----

#include "accounting/Asientos.h"
#include "data/AccesoRegistros.h"
#include "platform/db/ConexionBD.h"
#include "support/AplicacionInstalada.h"
#include "support/BaseDatosPrueba.h"

namespace {

// Runs each test once per database engine, over an installed copy of the application whose ledger
// holds just the six postings written in SetUp.
class LibroPersonalizadoLibro : public ::testing::TestWithParam<TMotorBD>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    if (GetParam() == mbFirebird) {
      PrepararFirebirdPruebas();
      // The engine is chosen in the installation file, so this has to be written before the
      // application is opened.
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    // A fatal assertion inside a called function ends only that function; the wrapper makes SetUp
    // stop too.
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    a->Moneda = MoEuros;
    TAccesoFichero acceso;
    ASSERT_TRUE(AccesoFichero(7, acceso));
    // Empties the ledger first, so the exact account lists expected below depend on these postings
    // alone.
    acceso.ConexionSentencias()->Ejecutar(QStringLiteral("DELETE FROM ") + acceso.NombreSQL());
    int lin = 0;
    // Each call raises the last part of the key, so two postings never share one.
    const auto apunte = [&](int Fec, const char* Cta, double Deb, double Hab, const char* Dob, int AsiTip) {
      TValoresAsiento()
          .Entero("FEC", Fec)
          .Texto("CTA", QString::fromLatin1(Cta))
          .Importe("DEB", Deb)
          .Importe("HAB", Hab)
          .Texto("DOB", QString::fromLatin1(Dob))
          .Entero("ASITIP", AsiTip)
          .GrabarConClave(7, {QStringLiteral("2015"), QStringLiteral("A"), QStringLiteral("1"), QString::number(++lin)});
    };
    apunte(20150110, "43000001", 100, 0, "", 0);
    apunte(20150110, "70000000", 0, 100, "", 0);
    apunte(20150210, "57000000", 50, 0, "*", 0);     // second set of books
    apunte(20150310, "12900000", 0, 40, "", 5);      // a closing entry (kind 5)
    apunte(20150710, "43000002", 10, 0, "", 0);      // after the date
    // The mark here is a blank, not an empty text, and the posting must still count as one of the
    // first set.
    apunte(20150410, "80000000", 5, 0, " ", 0);
  }
  void TearDown() override { CerrarAplicacion(); }
};

TEST_P(LibroPersonalizadoLibro, CuentasYApuntesDelRango) {
  // The accounts to check include 12900000, from the closing entry, though the balance sums leave
  // it out. 70000000 is listed for book 2 instead, 57000000 is dropped by its "*" and 43000002 by
  // its date.
  EXPECT_EQ(CuentasConApuntesLibro(1, 20150101, 20150630, 8), (QStringList{"12900000", "43000001", "80000000"}));
  EXPECT_EQ(CuentasConApuntesLibro(2, 20150101, 20150630, 8), QStringList{"70000000"});
  QStringList balance;
  for (const TApunteLibro& x : ApuntesLibro(7, 1, 20150101, 20150630, 8)) balance << x.Cuenta;
  // The balance book leaves out the closing entries (kind 5).
  EXPECT_EQ(balance, (QStringList{"43000001", "70000000", "80000000"}));
  QStringList pyg;
  for (const TApunteLibro& x : ApuntesLibro(7, 2, 20150101, 20150630, 8)) pyg << x.Cuenta;
  EXPECT_EQ(pyg, QStringList{"70000000"});
}

// Reading the book's lines, checking the accounts and summing the
// postings costs the same statements however many lines and postings
// there are: each file is read once.
TEST_P(LibroPersonalizadoLibro, LasSentenciasNoCrecenConApuntesNiLineas) {
  TAccesoFichero acceso;
  ASSERT_TRUE(AccesoFichero(7, acceso));
  TConexionBD* c = acceso.ConexionSentencias();
  int linea = 100;
  const auto lineaLibro = [&](const QString& Etiqueta, const QString& Cuentas) {
    TValoresAsiento().Entero("DEBHAB", 1).Texto("CTA1", Cuentas).GrabarConClave(
        74, {QStringLiteral("LIBRO1"), Etiqueta});
  };
  // Accounts run from 43000000 up, eight digits each, and dates from 15 to 24 January, so all of
  // them fall in the range read and under line A1. The "B" in the key keeps them apart from the
  // postings of SetUp.
  const auto apuntes = [&](int Cuantos) {
    for (int i = 0; i < Cuantos; ++i)
      TValoresAsiento()
          .Entero("FEC", 20150115 + i % 10)
          .Texto("CTA", QStringLiteral("430%1").arg(i, 5, 10, QLatin1Char('0')))
          .Importe("DEB", 10 + i)
          .Importe("HAB", 0)
          .Texto("DOB", QString())
          .Entero("ASITIP", 0)
          .GrabarConClave(7, {QStringLiteral("2015"), QStringLiteral("B"), QStringLiteral("1"),
                              QString::number(++linea)});
  };
  // Runs the whole path of reading, checking and summing, and returns how far the connection's
  // statement counter moved. Rows written between two calls are therefore not counted.
  const auto sentencias = [&] {
    const int antes = c->SentenciasEjecutadas;
    const TLibroPersonalizado libro = AsignarCuentasLibro(1, QStringLiteral("LIBRO1"));
    QString mensaje;
    // The result is ignored: 80000000 belongs to no line, so the check fails, and only its
    // statements matter here.
    ComprobarCuentasLibro(libro, CuentasConApuntesLibro(1, 20150101, 20150630, 8), 8, mensaje);
    // Summing changes the book it is given, so it works on a copy.
    TLibroPersonalizado sumado = libro;
    SumarImportesLibro(sumado, ApuntesLibro(7, 1, 20150101, 20150630, 8), 8, false);
    return c->SentenciasEjecutadas - antes;
  };
  lineaLibro(QStringLiteral("A1"), QStringLiteral("43"));
  sentencias();  // the first reads open the files
  const int pocas = sentencias();
  apuntes(40);
  for (int i = 2; i <= 9; ++i) lineaLibro(QStringLiteral("A%1").arg(i), QStringLiteral("1%1").arg(i));
  // Without this, a counter that never moved would pass the comparison below as 0 equal to 0.
  EXPECT_GT(pocas, 0);
  EXPECT_EQ(sentencias(), pocas);
}

// Names the instances by engine, so a failure shows Local or Firebird instead of an index.
INSTANTIATE_TEST_SUITE_P(Motores, LibroPersonalizadoLibro, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
