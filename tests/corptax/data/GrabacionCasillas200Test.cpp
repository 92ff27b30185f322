// The stored return on the local engine and Firebird: the text of every
// kind of box and its reading back, the rows a store writes (one set, from
// DAT 1, entries first), the previous period's file, a period code holding
// a quote, a store refused half-way or at its commit leaving the return
// stored before, and the Modelo 202 reading the base the return stored.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/GrabacionCasillas200.h"
#include "data/Tablas.h"
#include "Impuesto200Prueba.h"
#include "support/CommitQueFalla.h"
#include "support/EmpresaPantalla.h"
#include "support/EscrituraRechazada.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "tax/data/corporate/DatosModelo202.h"

namespace {

using namespace impuesto200_prueba;

// The 2013 design, which most of the tests share. The 2010 test and the column test ask for other
// years themselves.
const TDiseno200& D() { return DisenoInstalado(2013); }

// One box, the value put in it and the text expected back. Nombre is the test's name and also a
// switch: a case whose name starts with "Nif" is run with the box's type changed to NIF.
struct TCasoTexto {
  const char* Nombre;
  const char* Casilla;
  QVariant Valor;
  const char* Texto;  // "" when the box is not stored
};

class TextoPorTipo : public ::testing::TestWithParam<TCasoTexto> {
 protected:
  // The currency is set before any box is filled, since the expected amounts are euro texts with
  // two decimals.
  TextoPorTipo() : a(std::make_unique<TAplicacion>()) { a->Moneda = MoEuros; }
  std::unique_ptr<TAplicacion> a;
};

TEST_P(TextoPorTipo, ComoSeGraba) {
  const TDefinicionCasilla200* d = D().Casilla(QString::fromLatin1(GetParam().Casilla));
  ASSERT_NE(d, nullptr);
  // The design is shared and const, so the type is changed on a copy. The container below is still
  // built from the design itself, so only TextoGrabado200 sees the NIF type.
  TDefinicionCasilla200 def = *d;
  if (QString::fromLatin1(GetParam().Nombre).startsWith(QLatin1String("Nif"))) def.Tipo = TTipoEntrada200::NIF;
  TCasillasImpuesto c(D());
  c.PonerValor(def.Nombre, GetParam().Valor);
  QString t;
  const bool grabada = TextoGrabado200(def, c.Valor(def.Nombre), t);
  // The return value and the text have to agree: false exactly when the expected text is "", and
  // the text must then be empty as well.
  EXPECT_EQ(grabada, *GetParam().Texto != 0);
  EXPECT_EQ(t.toStdString(), GetParam().Texto);
}

// Amounts get two decimals and a point for thousands (1234.5 gives "1.234,50"), while plain
// numbers get neither (1000000 stays "1000000"). A zero amount and an empty mark store nothing,
// and a date goes in as the digits of its integer. The last two cases are both labels: B0552 is
// stored, NIF is not.
INSTANTIATE_TEST_SUITE_P(
    Tipos, TextoPorTipo,
    ::testing::Values(TCasoTexto{"Importe", "C0567", 1234.5, "1.234,50"}, TCasoTexto{"ImporteCero", "C0567", 0.0, ""},
                      TCasoTexto{"ImporteNegativo", "C0567", -0.5, "-0,50"}, TCasoTexto{"Numero", "C0102", 12.5, "12,5"},
                      TCasoTexto{"NumeroEntero", "C0102", 1000000.0, "1000000"},
                      TCasoTexto{"Fecha", "C1008", qlonglong(20130630), "20130630"},
                      TCasoTexto{"Marca", "C1360", QStringLiteral("*"), "*"}, TCasoTexto{"MarcaVacia", "C1360", QString(), ""},
                      TCasoTexto{"Texto", "C1020", QStringLiteral("O'Brien ÿ 2"), "O'Brien ÿ 2"},
                      TCasoTexto{"NifNunca", "C1379", QStringLiteral("B12345678"), ""},
                      TCasoTexto{"EtiquetaGrabada", "B0552", QStringLiteral("1.000,00"), "1.000,00"},
                      TCasoTexto{"Etiqueta999Nunca", "NIF", QStringLiteral("B12345678"), ""}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// Runs every test once per engine, each on tables newly created in SetUp. Periods, parameters and
// recorded messages are global state, so they are reset both before and after a test; otherwise
// one test's period could be read by the next.
class GrabacionCasillas : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    Mensajes().Limpiar();
    // Both read the shipped files through an application of their own.
    D();
    // Called only for its effect, before this fixture's own application exists. The columns are
    // asked for again below, when the tables are created.
    for (int f : {20, 140, 150, 160}) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    // File 20 holds the periods and is needed by the previous-period test; 140, 150 and 160 hold
    // returns and share one layout.
    for (int f : {20, 140, 150, 160})
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
  }
  void TearDown() override {
    // The company goes first, so it is no longer alive when the global state is reset. Left to the
    // fixture's destructor, it would outlive TearDown.
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    Mensajes().Limpiar();
  }
  // The rows of a file as "ANO/DAT/NOMCAS=TEX".
  QStringList Filas(int f) {
    // Rows come back ordered by period and DAT, so a comparison also checks the numbering. The
    // period and the box name are trimmed, so padding from the column's width doesn't matter; the
    // text is left as it is, so a stray blank in it would show.
    QStringList r;
    for (const QVariantMap& m : e->Filas(f, QStringLiteral("ANO,DAT")))
      r << QStringLiteral("%1/%2/%3=%4")
               .arg(m.value("ANO").toString().trimmed())
               .arg(m.value("DAT").toInt())
               .arg(m.value("NOMCAS").toString().trimmed(), m.value("TEX").toString());
    return r;
  }
  // Stores and checks on each call that the error text is empty exactly when the store succeeds.
  // It uses EXPECT because an ASSERT can't be used in a function that returns a value. Tests that
  // need the error text call GrabarCasillas directly.
  bool Grabar(const TCasillasImpuesto& c, int f, const QString& periodo) {
    QString error;
    const bool ok = GrabarCasillas(c, f, periodo, error);
    EXPECT_EQ(ok, error.isEmpty()) << error.toStdString();
    return ok;
  }
  std::unique_ptr<TEmpresaPantalla> e;
  // Starts at false in each test, because gtest builds a new fixture for every one.
  bool excepcionCreada = false;
};

// A return with no box filled still leaves one row, the label with its fixed text, and that row is
// what makes the return count as stored. The checks after it show that the answer depends on both
// the file and the period.
TEST_P(GrabacionCasillas, TodoVacioGuardaSoloDomiciliacion) {
  TCasillasImpuesto c(D());
  EXPECT_FALSE(ExistenCasillasGrabadas(140, QStringLiteral("2013")));
  ASSERT_TRUE(Grabar(c, 140, QStringLiteral("2013")));
  EXPECT_EQ(Filas(140), QStringList{"2013/1/EtiDomiciliacion=Domiciliación"});
  EXPECT_TRUE(ExistenCasillasGrabadas(140, QStringLiteral("2013")));
  EXPECT_FALSE(ExistenCasillasGrabadas(150, QStringLiteral("2013")));
  EXPECT_FALSE(ExistenCasillasGrabadas(140, QStringLiteral("2012")));
}

TEST_P(GrabacionCasillas, CadaTipoSeGrabaYSeLeeIgual) {
  TCasillasImpuesto c(D());
  c.PonerImporte(QStringLiteral("C0567"), 1234.5);
  c.PonerValor(QStringLiteral("C0102"), 12.5);
  c.PonerValor(QStringLiteral("C1008"), qlonglong(20130630));
  c.Marcar(QStringLiteral("C1360"), true);
  c.PonerTexto(QStringLiteral("C1020"), QStringLiteral("O'Brien ÿ 2"));
  // B0552 is a label, so the amount is kept as formatted text. That is why it is read back below
  // with Texto as "-200,00" and not as a number.
  c.PonerImporte(QStringLiteral("B0552"), -200);
  c.PonerTexto(QStringLiteral("NIF"), QStringLiteral("B12345678"));  // filled on every read
  c.PonerImporte(QStringLiteral("C0568"), 0);
  ASSERT_TRUE(Grabar(c, 140, QStringLiteral("2013")));
  // Entries first, then labels, each in catalogue order.
  EXPECT_EQ(Filas(140).join(" | ").toStdString(),
            "2013/1/C1008=20130630 | 2013/2/C1020=O'Brien ÿ 2 | 2013/3/C0567=1.234,50 | 2013/4/C0102=12,5 | "
            "2013/5/C1360=* | 2013/6/B0552=-200,00 | 2013/7/EtiDomiciliacion=Domiciliación");
  TCasillasImpuesto l(D());
  l.PonerImporte(QStringLiteral("C0568"), 9);  // a box with no row keeps its value
  LeerCasillas(l, 140, QStringLiteral("2013"));
  EXPECT_EQ(l.Valor(QStringLiteral("C0567")).toDouble(), 1234.5);
  EXPECT_EQ(l.Valor(QStringLiteral("C0102")).toDouble(), 12.5);
  EXPECT_EQ(l.Valor(QStringLiteral("C1008")).toLongLong(), 20130630);
  EXPECT_TRUE(l.Marcada(QStringLiteral("C1360")));
  EXPECT_EQ(l.Texto(QStringLiteral("C1020")), QStringLiteral("O'Brien ÿ 2"));
  EXPECT_EQ(l.Texto(QStringLiteral("B0552")), QStringLiteral("-200,00"));
  EXPECT_EQ(l.Texto(QStringLiteral("NIF")), QString());
  // Reading lays the stored rows over what the container already holds and clears nothing. The
  // zero stored no row, so the 9 stays; a caller that wants only the stored return must start from
  // a new container.
  EXPECT_EQ(l.Importe(QStringLiteral("C0568")), 9);
}

TEST_P(GrabacionCasillas, DosVecesUnSoloJuegoYLaVaciadaSinFila) {
  // A row of another period, there to show that neither storing nor deleting 2013 touches 2012.
  e->Insertar(140, {{"ANO", "2012"}, {"DAT", 1}, {"NOMCAS", "C0567"}, {"TEX", "5,00"}});
  TCasillasImpuesto c(D());
  c.PonerImporte(QStringLiteral("C0567"), 10);
  c.PonerImporte(QStringLiteral("C0568"), 20);
  ASSERT_TRUE(Grabar(c, 140, QStringLiteral("2013")));
  // Zero empties the box, so its row must go and C0568 must move up to DAT 1.
  c.PonerImporte(QStringLiteral("C0567"), 0);
  ASSERT_TRUE(Grabar(c, 140, QStringLiteral("2013")));
  // Storing the same content again must replace the rows, not add a second set.
  ASSERT_TRUE(Grabar(c, 140, QStringLiteral("2013")));
  EXPECT_EQ(Filas(140), (QStringList{"2012/1/C0567=5,00", "2013/1/C0568=20,00", "2013/2/EtiDomiciliacion=Domiciliación"}));
  // A row naming no box of the year is skipped.
  e->Insertar(140, {{"ANO", "2013"}, {"DAT", 9}, {"NOMCAS", "C9999"}, {"TEX", "1,00"}});
  TCasillasImpuesto l(D());
  LeerCasillas(l, 140, QStringLiteral("2013"));
  EXPECT_EQ(l.Importe(QStringLiteral("C0568")), 20);
  QString error;
  // Deleting goes by period, not by catalogue: the C9999 row, which names no box, goes too, and
  // only 2012 is left.
  ASSERT_TRUE(BorrarCasillas(140, QStringLiteral("2013"), error)) << error.toStdString();
  EXPECT_EQ(Filas(140), QStringList{"2012/1/C0567=5,00"});
}

TEST_P(GrabacionCasillas, ElProgresoMuestraCadaPorcentajeUnaVez) {
  TCasillasImpuesto c(D());
  c.PonerImporte(QStringLiteral("C0567"), 1);
  c.PonerImporte(QStringLiteral("C0568"), 2);
  // The test opens the progress message itself, and the store only updates it.
  AbrirMensajeProceso(QStringLiteral("Grabando impuesto de sociedades del ejercicio"), false);
  ASSERT_TRUE(Grabar(c, 140, QStringLiteral("2013")));
  CerrarMensajeProceso();
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  // Three rows are written, the two amounts and the fixed label. The percentage is cut, not
  // rounded: 2 of 3 is 66.67 and shows as 66%.
  EXPECT_EQ(Mensajes().procesos[0].actualizaciones, (QStringList{"33%", "66%", "100%"}));
}

TEST_P(GrabacionCasillas, ElPeriodoConComillaEsUnValor) {
  TCasillasImpuesto c(D());
  c.PonerImporte(QStringLiteral("C0599"), 8500.5);
  // Pasted into the SQL text, the quote would end the literal early. Storing, looking up and
  // reading must therefore all treat the code as a value.
  const QString periodo = QStringLiteral("20'3");
  ASSERT_TRUE(Grabar(c, 150, periodo));
  EXPECT_TRUE(ExistenCasillasGrabadas(150, periodo));
  TCasillasImpuesto l(D());
  LeerCasillas(l, 150, periodo);
  EXPECT_EQ(l.Texto(QStringLiteral("C0599")), QStringLiteral("8.500,50"));
  QString t;
  ASSERT_TRUE(LeerCasillaGrabada(150, periodo, QStringLiteral("C0599"), t));
  EXPECT_EQ(t, QStringLiteral("8.500,50"));
  EXPECT_FALSE(LeerCasillaGrabada(150, periodo, QStringLiteral("C0598"), t));
  // File 0 is what BuscarImpuestoAnterior gives when it finds nothing, so that result can be
  // passed on here and simply reads as not stored.
  EXPECT_FALSE(LeerCasillaGrabada(0, periodo, QStringLiteral("C0599"), t));
}

TEST_P(GrabacionCasillas, ElAnteriorEnLaComplementariaOLaOrdinaria) {
  // ANT links 2013 to 2012. The row must be in the table before the period is read, because the
  // search without an argument starts from the period read last.
  e->Insertar(20, {{"COD", "2013"}, {"NOM", "2013"}, {"INI", 20130101}, {"FIN", 20131231}, {"ANT", "2012"}});
  InicializarPeriodosLeidos();
  ASSERT_TRUE(LeerPeriodo(QStringLiteral("2013")));
  EXPECT_EQ(BuscarImpuestoAnterior(), 0);
  e->Insertar(140, {{"ANO", "2012"}, {"DAT", 1}, {"NOMCAS", "C0548"}, {"TEX", "1,00"}});
  EXPECT_EQ(BuscarImpuestoAnterior(), 140);
  // With 2012 now in both files, 150 wins over 140.
  e->Insertar(150, {{"ANO", "2012"}, {"DAT", 1}, {"NOMCAS", "C0548"}, {"TEX", "2,00"}});
  EXPECT_EQ(BuscarImpuestoAnterior(), 150);
  EXPECT_EQ(BuscarImpuestoAnterior(QStringLiteral("2011")), 0);
}

// A store the engine refuses at its fifth insert leaves the return stored
// before row for row and says why.
TEST_P(GrabacionCasillas, FalloEnUnaFilaDejaLaDeclaracionAnterior) {
  TCasillasImpuesto c(D());
  // Three amounts and the fixed label make four rows, so this first return never reaches DAT 5.
  for (const char* n : {"C0563", "C0566", "C0567"}) c.PonerImporte(QString::fromLatin1(n), 1);
  ASSERT_TRUE(Grabar(c, 140, QStringLiteral("2013")));
  const QStringList antes = Filas(140);
  // Set up only after the first return is stored. The second one has six amounts and the label,
  // seven rows, so it is refused after four inserts, and all it did up to then has to be undone.
  RechazarEscrituraTabla(e->Conexion(), TEmpresaPantalla::Tabla(140), QStringLiteral("140"), "INSERT",
                         QStringLiteral("NEW.DAT = 5"), excepcionCreada);
  for (const char* n : {"C0568", "C0569", "C0576"}) c.PonerImporte(QString::fromLatin1(n), 2);
  QString error;
  EXPECT_FALSE(GrabarCasillas(c, 140, QStringLiteral("2013"), error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(Filas(140), antes);
}

TEST_P(GrabacionCasillas, CommitRechazadoDejaLaDeclaracionAnterior) {
  TCasillasImpuesto c(D());
  c.PonerImporte(QStringLiteral("C0567"), 1);
  ASSERT_TRUE(Grabar(c, 140, QStringLiteral("2013")));
  const QStringList antes = Filas(140);
  // The extra box makes the new return differ from the old one, so a store that went through by
  // mistake would show in the rows.
  c.PonerImporte(QStringLiteral("C0568"), 2);
  QString error;
  {
    // Every row can be written here; only the commit is refused. The block ends this object's life
    // before the rows are read again.
    TCommitQueFalla fallo(e->Conexion(), TEmpresaPantalla::Tabla(140));
    EXPECT_FALSE(GrabarCasillas(c, 140, QStringLiteral("2013"), error));
  }
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(Filas(140), antes);
}

// The 2010 return on the same store: 40 boxes give DAT 1 to 40, the
// entries (in catalogue order) before the labels whatever the order they
// were filled in; a box emptied and the return saved again renumbers from
// 1 without a gap; the labels never stored stay out; each kind reads back.
TEST_P(GrabacionCasillas, La2010NumeraEntradasAntesQueEtiquetas) {
  const TDiseno200& d2010 = DisenoInstalado(2010);
  TCasillasImpuesto c(d2010);
  QStringList etiquetas, entradas;
  // Takes 20 labels that are stored and 16 amount entries. With the three entries set by name
  // below that makes 19 entries, then 20 labels, then the fixed label: 40 rows.
  for (const TDefinicionCasilla200& d : d2010.Casillas) {
    if (d.Clase == TClaseCasilla200::Etiqueta && d.Tag != TagNoGrabada200 && d.Nombre.startsWith(QLatin1Char('B')) &&
        etiquetas.size() < 20)
      etiquetas << d.Nombre;
    if (d.Clase == TClaseCasilla200::Entrada && d.Tipo == TTipoEntrada200::Importe && entradas.size() < 16)
      entradas << d.Nombre;
  }
  // Labels are filled before entries, the reverse of the order expected in the table. They get 2
  // and the entries 1, so a row's text tells which kind it is.
  for (const QString& n : etiquetas) c.PonerImporte(n, 2);
  c.PonerImporte(QStringLiteral("NIF_A_1"), 7);  // tagged never stored
  for (const QString& n : entradas) c.PonerImporte(n, 1);
  c.PonerValor(QStringLiteral("C0102"), 12.5);
  c.PonerValor(QStringLiteral("C1383"), qlonglong(20100630));
  c.PonerValor(QStringLiteral("C1346"), QStringLiteral("*"));
  ASSERT_TRUE(Grabar(c, 140, QStringLiteral("A10")));
  QStringList filas = Filas(140);
  ASSERT_EQ(filas.size(), 40);
  for (int i = 0; i < filas.size(); ++i) EXPECT_TRUE(filas[i].startsWith(QStringLiteral("A10/%1/").arg(i + 1))) << filas[i].toStdString();
  // Indexes 0 to 18 are the 19 entries and 19 to 38 the 20 labels. Index 39 is the fixed label,
  // checked on its own below.
  for (int i = 0; i < 19; ++i) EXPECT_FALSE(filas[i].contains(QLatin1String("=2,00"))) << filas[i].toStdString();
  for (int i = 19; i < 39; ++i) EXPECT_TRUE(filas[i].endsWith(QLatin1String("=2,00"))) << filas[i].toStdString();
  EXPECT_EQ(filas.last(), QStringLiteral("A10/40/EtiDomiciliacion=Domiciliación"));
  EXPECT_EQ(filas.filter(QRegularExpression(QStringLiteral("^A10/\\d+/C1346=\\*$"))).size(), 1);
  EXPECT_EQ(filas.filter(QStringLiteral("NIF_A_1")).size(), 0);

  TCasillasImpuesto l(d2010);
  // The connection counts the statements it runs, so the difference around a read is what that
  // read cost: one statement for all 40 rows.
  int antes = e->Conexion()->SentenciasEjecutadas;
  LeerCasillas(l, 140, QStringLiteral("A10"));
  const int lectura40 = e->Conexion()->SentenciasEjecutadas - antes;
  EXPECT_EQ(lectura40, 1);
  EXPECT_EQ(l.Valor(QStringLiteral("C0102")).toDouble(), 12.5);
  EXPECT_EQ(l.Valor(QStringLiteral("C1383")).toLongLong(), 20100630);
  EXPECT_EQ(l.Valor(QStringLiteral("C1346")).toString(), QStringLiteral("*"));
  EXPECT_EQ(l.Texto(etiquetas.first()), QStringLiteral("2,00"));
  // Compared in whole cents, 1.00 being 100, so no floating-point error can decide the result.
  EXPECT_EQ(Cts(l.Importe(entradas.last())), 100);

  c.PonerImporte(entradas.first(), 0);
  ASSERT_TRUE(Grabar(c, 140, QStringLiteral("A10")));
  filas = Filas(140);
  ASSERT_EQ(filas.size(), 39);
  for (int i = 0; i < filas.size(); ++i) EXPECT_TRUE(filas[i].startsWith(QStringLiteral("A10/%1/").arg(i + 1))) << filas[i].toStdString();
  // The slash and the equals sign around the name keep it from matching part of a longer box name.
  EXPECT_EQ(filas.filter(QStringLiteral("/%1=").arg(entradas.first())).size(), 0);
  // One query reads a return whatever its number of rows.
  TCasillasImpuesto una(d2010);
  e->Insertar(140, {{"ANO", "B10"}, {"DAT", 1}, {"NOMCAS", "C0567"}, {"TEX", "1,00"}});
  antes = e->Conexion()->SentenciasEjecutadas;
  LeerCasillas(una, 140, QStringLiteral("B10"));
  EXPECT_EQ(e->Conexion()->SentenciasEjecutadas - antes, lectura40);
}

TEST_P(GrabacionCasillas, ElModelo202LeeLaBaseGrabada) {
  TCasillasImpuesto c(D());
  c.PonerImporte(QStringLiteral("C0599"), 8500.5);
  ASSERT_TRUE(Grabar(c, 140, QStringLiteral("2013")));
  double base = 0;
  // Asked for 2015 with 1 as second argument, the lookup finds the return stored under 2013, two
  // years back. The stored text "8.500,50" must come back as 850050 cents.
  ASSERT_TRUE(LeerBaseModelo202(2015, 1, base));
  EXPECT_EQ(Cts(base), 850050);
}

// Runs each test of the fixture on both engines. The engine's name ends the test's name, so it
// must be unique and made of characters gtest accepts.
INSTANTIATE_TEST_SUITE_P(Motores, GrabacionCasillas, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace

namespace {

// Files 140, 150 and 160 have the same columns, keyed by the period's code
// and the row's number, wide enough for every name and text of the
// catalogue (the widest amount included).
TEST(FicherosCasillas, ColumnasParaElCatalogo) {
  // The text width starts from the widest amount, 19 characters with sign, points and decimals,
  // and grows with any longer fixed text or declared box length in the four designs.
  int nombre = 0, texto = QStringLiteral("-999.999.999.999,99").size();
  for (int ano : {2009, 2010, 2011, 2013}) {
    for (const TDefinicionCasilla200& c : impuesto200_prueba::DisenoInstalado(ano).Casillas) {
      nombre = std::max(nombre, static_cast<int>(c.Nombre.size()));
      texto = std::max({texto, static_cast<int>(c.TextoFijo.size()), c.Longitud});
    }
  }
  for (int f : {140, 150, 160}) {
    const QList<TColumnaCatalogo> cols = tablas_catalogo::ColumnasInstaladas(f);
    QStringList r;
    for (const TColumnaCatalogo& c : cols) r << QStringLiteral("%1:%2%3").arg(c.Campo).arg(c.Tipo).arg(c.Clave ? "*" : "");
    EXPECT_EQ(r.join(' ').toStdString(), "ANO:1* DAT:2* TEX:1 TIP:2 NOMCAS:1") << f;
    // An ASSERT, because the lines below index the list. The comparison above only records a
    // failure and goes on; it also fixes the order that makes 0 the period, 2 the text and 4 the
    // box name.
    ASSERT_EQ(cols.size(), 5);
    EXPECT_GE(cols[0].Longitud, 5);
    EXPECT_GE(cols[2].Longitud, texto) << f;
    EXPECT_GE(cols[4].Longitud, nombre) << f;
  }
}

}  // namespace
