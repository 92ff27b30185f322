// The 2013 box catalogue as shipped (every box the return's rules name,
// with its kind, page and tag), the loader's refusals, and the box store:
// captions kept as shown text, typed values by kind, marks and clearing.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "app/Aplicacion.h"
#include "corptax/data/CasillasImpuesto.h"
#include "Impuesto200Prueba.h"

namespace {

using namespace impuesto200_prueba;

// Both the catalogue tests and the box store built further down read this one 2013 design. It is
// handed out by reference, so the definition pointers taken from it point into the design itself.
const TDiseno200& D() { return DisenoInstalado(2013); }

TEST(Catalogo2013, NombraSusFuentesYNoRepiteCasillas) {
  EXPECT_TRUE(D().Fuentes.contains(QStringLiteral("Modelo 200"))) << D().Fuentes.toStdString();
  QSet<QString> vistos;
  for (const TDefinicionCasilla200& c : D().Casillas) {
    // The check has to come before the insert, or each name would be found as its own duplicate.
    // As an EXPECT it lets the loop go on, so one run lists every repeated name.
    EXPECT_FALSE(vistos.contains(c.Nombre)) << c.Nombre.toStdString();
    vistos.insert(c.Nombre);
  }
}

struct TCasoCasilla {
  const char* Nombre;
  TClaseCasilla200 Clase;
  // Not compared for labels, so the Txt in their rows is only a filler. Marks are compared, and
  // are expected to be Txt.
  TTipoEntrada200 Tipo;
  int Pagina;
  int Tag;
  // An empty string is an expectation too: the box must have no handler, so one that gains a
  // handler fails its case.
  const char* Manejador;
};

class CasillaCatalogo : public ::testing::TestWithParam<TCasoCasilla> {};

TEST_P(CasillaCatalogo, ExisteConSuClase) {
  const TCasoCasilla& k = GetParam();
  const TDefinicionCasilla200* c = D().Casilla(QString::fromLatin1(k.Nombre));
  // ASSERT ends the case here, because the lines below dereference the pointer.
  ASSERT_NE(c, nullptr) << k.Nombre;
  EXPECT_EQ(c->Clase, k.Clase);
  if (k.Clase != TClaseCasilla200::Etiqueta) {
    EXPECT_EQ(c->Tipo, k.Tipo);
  }
  EXPECT_EQ(c->Pagina, k.Pagina);
  EXPECT_EQ(c->Tag, k.Tag);
  EXPECT_EQ(c->Manejador, QString::fromLatin1(k.Manejador));
}

constexpr auto E = TClaseCasilla200::Entrada;
constexpr auto L = TClaseCasilla200::Etiqueta;
constexpr auto M = TClaseCasilla200::Marca;
constexpr auto Imp = TTipoEntrada200::Importe;
constexpr auto Txt = TTipoEntrada200::Texto;

// The box name becomes the test name through the lambda at the end. GoogleTest wants those names
// unique and made of letters, digits and underscores, so a box can be listed only once.
INSTANTIATE_TEST_SUITE_P(
    Reglas2013, CasillaCatalogo,
    ::testing::Values(
        // Base, page 18bis and the identification the engine steps name.
        TCasoCasilla{"B0550", L, Txt, 13, 0, ""}, TCasoCasilla{"B0547", L, Txt, 13, 0, ""},
        TCasoCasilla{"B0552", L, Txt, 13, 0, ""}, TCasoCasilla{"C0027", L, Txt, 1, 0, ""},
        TCasoCasilla{"P0552", E, Imp, 0, 0, ""}, TCasoCasilla{"C1369", L, Txt, 23, 0, ""},
        TCasoCasilla{"C1361", L, Txt, 24, 0, ""}, TCasoCasilla{"C0175", E, Imp, 19, 0, "Salida18bis"},
        TCasoCasilla{"C1176", E, Imp, 19, 0, "Salida18bis"}, TCasoCasilla{"C1043", E, Imp, 19, 0, ""},
        TCasoCasilla{"C0249", E, Imp, 19, 0, "Salida18bis_4"}, TCasoCasilla{"C0253", E, Imp, 19, 0, "Calculo43"},
        TCasoCasilla{"C0258", E, Imp, 19, 0, "Salida18bis_7"}, TCasoCasilla{"C0394", M, Txt, 19, 0, "Salida18bis_2"},
        TCasoCasilla{"C0269", L, Txt, 19, 0, ""}, TCasoCasilla{"EtiDomiciliacion", L, Txt, 24, 0, ""},
        // Carry-forward tables: the row in the entries' tag.
        TCasoCasilla{"C0640", E, Imp, 15, 1, "SalidaBasesNegativas"},
        TCasoCasilla{"C0644", E, Imp, 15, 2, "SalidaAplicadoBasesNegativas"},
        TCasoCasilla{"C0535", E, Imp, 15, 17, "SalidaAplicadoBasesNegativas"}, TCasoCasilla{"C0645", L, Txt, 15, 0, ""},
        TCasoCasilla{"C0188", E, Imp, 16, 12, "Salida42LIS"}, TCasoCasilla{"C0994", E, Imp, 18, 11, "SalidaAplicadoDonativos"},
        TCasoCasilla{"C0977", E, Imp, 18, 2, "SalidaAplicadoIDI"}, TCasoCasilla{"C0589", E, Imp, 18, 2, "SalidaPagina18"},
        TCasoCasilla{"C0842", E, Imp, 17, 0, "SalidaDeduccionActividades"}, TCasoCasilla{"C0792", L, Txt, 17, 0, ""},
        // Pages 14 and 0, and the result page.
        TCasoCasilla{"C0567", E, Imp, 14, 0, "Salida14_1"}, TCasoCasilla{"C0599", L, Txt, 14, 0, ""},
        TCasoCasilla{"C0619", E, Imp, 14, 0, "C0619SalidaconCambio"}, TCasoCasilla{"T14_5", E, Imp, 0, 0, "T14_5SalidaconCambio"},
        TCasoCasilla{"P0558", E, TTipoEntrada200::Numero, 0, 0, ""}, TCasoCasilla{"C1360", M, Txt, 24, 0, "C1360Change"},
        // Identification: stored or filled on every read.
        TCasoCasilla{"C1001", L, Txt, 1, 0, ""}, TCasoCasilla{"C1010B", L, Txt, 1, 0, ""},
        TCasoCasilla{"C0001", L, Txt, 1, 999, ""}, TCasoCasilla{"NIF", L, Txt, 1, 999, ""},
        TCasoCasilla{"NIF2", L, Txt, 3, 999, ""}, TCasoCasilla{"NIF3", L, Txt, 2, 999, ""},
        TCasoCasilla{"C1008", E, TTipoEntrada200::Fecha, 1, 0, ""}, TCasoCasilla{"NIF_B2_6", L, Txt, 2, 999, ""},
        TCasoCasilla{"Importe13_B1_4", L, Txt, 2, 999, ""}, TCasoCasilla{"C1554", L, Txt, 18, 999, ""},
        TCasoCasilla{"Importe_19_6", L, Txt, 21, 999, ""}, TCasoCasilla{"C1620", L, Txt, 24, 0, ""},
        TCasoCasilla{"AdmCod2", L, Txt, 24, 0, ""}, TCasoCasilla{"B2742", L, Txt, 11, 0, ""},
        TCasoCasilla{"B2638", L, Txt, 10, 0, ""}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// Positions the page-1 characteristics leave out have no label (or a
// label of another page with that name).
TEST(Catalogo2013, MarcasDePaginaUno) {
  for (int m : {27, 36, 40, 50, 53, 59}) {
    // Pads the number to four digits, so 27 looks up "C0027".
    const TDefinicionCasilla200* c = D().Casilla(QStringLiteral("C%1").arg(m, 4, 10, QLatin1Char('0')));
    if (c) {
      // Fails only when the box is on page 1 and also tagged 999. C0027 shows why both are needed:
      // it is on page 1, but its tag is 0, so it passes.
      EXPECT_TRUE(c->Pagina != 1 || c->Tag != 999) << m;
    }
  }
  for (int m : {1, 6, 26, 56, 62, 63, 64}) {
    const TDefinicionCasilla200* c = D().Casilla(QStringLiteral("C%1").arg(m, 4, 10, QLatin1Char('0')));
    ASSERT_NE(c, nullptr) << m;
    EXPECT_EQ(c->Pagina, 1);
  }
}

// The loader refuses a catalogue it would read wrongly, naming the row.
struct TCasoCatalogo {
  const char* Nombre;
  const char* Filas;
  // Compared whole, so the wording, the row number and the accents must all match. toStdString
  // gives UTF-8, which is what these literals must hold.
  const char* Error;
};

class CatalogoRechazado : public ::testing::TestWithParam<TCasoCatalogo> {};

TEST_P(CatalogoRechazado, NombraLaFila) {
  QTemporaryDir dir;
  const QString f = dir.filePath(QStringLiteral("C.JSON"));
  QFile s(f);
  ASSERT_TRUE(s.open(QIODevice::WriteOnly));
  // The case supplies only the rows; the wrapper around them is the same for all. The first piece
  // has to be a QByteArray, since two plain literals cannot be joined with +.
  s.write(QByteArray("{\"SOURCES\": \"x\", \"Casillas\": [") + GetParam().Filas + "]}");
  // The loader opens the file by its path, so the buffered text must reach the disk first.
  s.close();
  TDiseno200 d;
  QString error;
  EXPECT_FALSE(CargarCatalogo200(f, d, error));
  EXPECT_EQ(error.toStdString(), GetParam().Error);
}

// Rows count from 1. In "Repetida" the third row repeats the first, and the message names row 3,
// where the repeat is met; the differing kind does not make it another box. "SinNombre" has no
// name to put in brackets, so its message carries the row alone.
INSTANTIATE_TEST_SUITE_P(
    Casos, CatalogoRechazado,
    ::testing::Values(
        TCasoCatalogo{"Repetida",
                      R"({"Nombre": "C0001", "Clase": "Etiqueta"}, {"Nombre": "C0002", "Clase": "Etiqueta"},
                         {"Nombre": "C0001", "Clase": "Entrada", "Tipo": "Importe"})",
                      "Casilla repetida en la fila 3 (C0001) del catálogo"},
        TCasoCatalogo{"ClaseDesconocida", R"({"Nombre": "C0001", "Clase": "Boton"})",
                      "Clase de casilla desconocida \"Boton\" en la fila 1 (C0001) del catálogo"},
        TCasoCatalogo{"TipoDesconocido", R"({"Nombre": "C0009", "Clase": "Entrada", "Tipo": "Moneda"})",
                      "Tipo de casilla desconocido \"Moneda\" en la fila 1 (C0009) del catálogo"},
        TCasoCatalogo{"SinNombre", R"({"Nombre": "C0001", "Clase": "Etiqueta"}, {"Clase": "Etiqueta"})",
                      "Casilla sin nombre en la fila 2 del catálogo"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// ---- The box store ----

class Almacen : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each starts with an unwritten store. The
  // members are declared so that the application is built before the store and destroyed after it.
  // The euro setting gives the two decimals the captions below expect.
  Almacen() : a(std::make_unique<TAplicacion>()), c(D()) { a->Moneda = MoEuros; }
  std::unique_ptr<TAplicacion> a;
  TCasillasImpuesto c;
};

TEST_F(Almacen, LasEtiquetasGuardanElTextoMostrado) {
  c.PonerImporte(QStringLiteral("B0552"), 1234.5);
  EXPECT_EQ(c.Texto(QStringLiteral("B0552")), QStringLiteral("1.234,50"));
  // Compared in whole cents, 123450 for 1234.5, to keep floating-point noise out of the check.
  EXPECT_EQ(Cts(c.Importe(QStringLiteral("B0552"))), 123450);
  // Shown with the currency's decimals, without separators when asked;
  // what is read is what shows.
  c.PonerImporte(QStringLiteral("B0060"), 33.333 * 3, false);
  // 33.333 * 3 is 99.999, which rounds up to 100,00 at two decimals.
  EXPECT_EQ(c.Texto(QStringLiteral("B0060")), QStringLiteral("100,00"));
  EXPECT_EQ(Cts(c.Importe(QStringLiteral("B0060"))), 10000);
  c.PonerImporte(QStringLiteral("B0547"), -12345678.905);
  // The half cent rounds away from zero, so ,905 becomes ,91 on a negative amount too.
  EXPECT_EQ(c.Texto(QStringLiteral("B0547")), QStringLiteral("-12.345.678,91"));
  // A mark or an empty caption reads as 0.
  c.Marcar(QStringLiteral("C0027"), true);
  // A label is marked with the caption "X", while a mark box holds "*", as C1360 shows in the next
  // test.
  EXPECT_EQ(c.Texto(QStringLiteral("C0027")), QStringLiteral("X"));
  EXPECT_EQ(c.Importe(QStringLiteral("C0027")), 0);
  EXPECT_EQ(c.Importe(QStringLiteral("B0550")), 0);
}

TEST_F(Almacen, LasEntradasGuardanSuValorPorTipo) {
  c.PonerTexto(QStringLiteral("C0567"), QStringLiteral("1.250,75"));
  // Text put in an amount entry is parsed in Spanish form, with the point grouping thousands and
  // the comma starting decimals. 1250.75 is exact in binary, so the doubles can be compared
  // directly.
  EXPECT_EQ(c.Valor(QStringLiteral("C0567")).toDouble(), 1250.75);
  c.PonerImporte(QStringLiteral("C0567"), 1250.5);
  // The other direction: a number stored in an entry is formatted when its text is read.
  EXPECT_EQ(c.Texto(QStringLiteral("C0567")), QStringLiteral("1.250,50"));
  c.PonerTexto(QStringLiteral("C1008"), QStringLiteral("20130630"));
  // A date is held as the number its year, month and day digits form, not as a date object.
  EXPECT_EQ(c.Valor(QStringLiteral("C1008")).toLongLong(), 20130630);
  c.PonerTexto(QStringLiteral("C0102"), QStringLiteral("12,5"));
  EXPECT_EQ(c.Valor(QStringLiteral("C0102")).toDouble(), 12.5);
  c.Marcar(QStringLiteral("C1360"), true);
  EXPECT_EQ(c.Valor(QStringLiteral("C1360")).toString(), QStringLiteral("*"));
  EXPECT_TRUE(c.Marcada(QStringLiteral("C1360")));
  c.PonerValor(QStringLiteral("C1360"), QStringLiteral("X"));
  // Only "*" counts as marked in a mark box. The "X" that marks a label leaves this one unmarked.
  EXPECT_FALSE(c.Marcada(QStringLiteral("C1360")));
  // A name of no box takes nothing and reads empty.
  c.PonerImporte(QStringLiteral("C9999"), 5);
  EXPECT_EQ(c.Importe(QStringLiteral("C9999")), 0);
  EXPECT_EQ(c.Texto(QStringLiteral("C9999")), QString());
}

TEST_F(Almacen, LimpiarDejaDomiciliacionYLasEntradasSiSoloEtiquetas) {
  // This caption is there before anything is written, as the design fixes it.
  EXPECT_EQ(c.Texto(QStringLiteral("EtiDomiciliacion")), QStringLiteral("Domiciliación"));
  c.PonerImporte(QStringLiteral("B0552"), 7);
  c.PonerImporte(QStringLiteral("C0567"), 7);
  c.PonerTexto(QStringLiteral("C1020"), QStringLiteral("2000000000001"));
  c.PonerTexto(QStringLiteral("EtiDomiciliacion"), QStringLiteral("otra"));
  // Labels only. This call must come before the full clear, which would wipe the 7 in C0567 that
  // shows entries are kept.
  c.Limpiar(true);
  EXPECT_EQ(c.Texto(QStringLiteral("B0552")), QString());
  // The fixed caption comes back in place of "otra", where an ordinary label such as B0552 is left
  // empty.
  EXPECT_EQ(c.Texto(QStringLiteral("EtiDomiciliacion")), QStringLiteral("Domiciliación"));
  EXPECT_EQ(c.Importe(QStringLiteral("C0567")), 7);
  // Now the entries go as well: an amount reads 0 and a text reads empty.
  c.Limpiar(false);
  EXPECT_EQ(c.Valor(QStringLiteral("C0567")).toDouble(), 0);
  EXPECT_EQ(c.Valor(QStringLiteral("C1020")).toString(), QString());
}

TEST_F(Almacen, AvisaDeCadaCambioUnaVez) {
  QStringList cambios;
  // The store reports a change by the box's index, which Definicion turns back into a name.
  c.AlCambiar = [&](int i) { cambios << c.Definicion(i).Nombre; };
  c.PonerImporte(QStringLiteral("B0552"), 3);
  // The same value again is no change, so it raises no second notice.
  c.PonerImporte(QStringLiteral("B0552"), 3);
  // With false the value is stored without a notice, although the box did change.
  c.PonerValorEn(D().Indice(QStringLiteral("C0567")), 4.0, false);
  // Silent only because the line before really stored 4. Had that write been lost, this one would
  // be a change and C0567 would join the list.
  c.PonerImporte(QStringLiteral("C0567"), 4);
  EXPECT_EQ(cambios, QStringList{"B0552"});
}

}  // namespace
