// Screen 59 on every engine that runs here: the statement lines and the
// journal lines of a bank subaccount listed by their pairing state with the
// running balance of the rows listed, and "Procesar punteo", which puts
// the marks of the pairs stored in file 94 back on the journal lines.
//
// Company: 9-digit subaccounts; period 2024; bank subaccount 572000001.

#include <QApplication>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "ledger/banking/P59.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/EntradaConsulta.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/Teclado.h"

#include <gtest/gtest.h>

namespace {

// Adds to the files of screen 57 the statement lines of file 92, which the bank listing reads.
// SetUp creates these tables empty and then fills 20 and 415; the tests insert the rest.
const QList<int> kFicheros = {5, 7, 20, 92, 94, 415};
const QString kBanco = QStringLiteral("572000001");

// Run before and after each test, because these settings and the queued answers belong to the
// process and not to the fixture.
void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// Each test runs once per engine, and GetParam chooses both the company's engine and the dialect
// of the creation statements.
class P59Test : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    // Reads the catalogue before TEmpresaPantalla exists; the loop further down relies on these
    // columns having been read already.
    for (int f : kFicheros) ASSERT_FALSE(tablas_catalogo::ColumnasInstaladas(f).isEmpty()) << f;
    ReiniciarEstado();
    ParametrosActual().DigitosPlan = 9;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    e->App().Moneda = MoEuros;
    for (int f : kFicheros) {
      const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
      // The table name becomes %1, the quoted form first, so that no quotes are left around the
      // placeholder.
      for (QString s : SentenciasCrearTablaFichero(GetParam(), TEmpresaPantalla::Tabla(f), columnas, false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(TEmpresaPantalla::Tabla(f), QStringLiteral("%1")));
    }
    // INI and FIN are also the dates the screen proposes on opening, and so the limits of the
    // listings below.
    e->Insertar(20, {{"COD", "2024"}, {"NOM", "Año 2024"}, {"INI", 20240101}, {"FIN", 20241231}, {"MON", 2},
                     {"MES", ""}});
    e->Insertar(415, {{"COD", kBanco}, {"NOM", "Banco Nandu"}, {"TIP", 4}});
  }
  void TearDown() override {
    // The preview callback captures this fixture, so it is removed before anything else; left in
    // place, it would point to a destroyed object in the next test.
    EstablecerPreviewListado({});
    p.reset();
    e.reset();
    ReiniciarEstado();
  }
  void Apunte(const char* ser, int cod, int fec, double deb, double hab, int linpun = 0) {
    e->Insertar(7, {{"EJE", "2024"}, {"SER", ser}, {"COD", cod}, {"LIN", 1}, {"FEC", fec}, {"CTA", kBanco},
                    {"DES", QStringLiteral("APUNTE %1").arg(cod)}, {"CONTRA", "400000001"}, {"DEB", deb},
                    {"HAB", hab}, {"LINPUN", linpun}});
  }
  // pun and doc are set separately so that a line can hold an entry without a mark. LINDET is 1
  // when there is an entry and 0 otherwise.
  void LineaExtracto(int cod, int lin, int fec, double cargo, double ingreso, const char* pun, const char* ser,
                     int doc) {
    e->Insertar(92, {{"EJE", "2024"}, {"CTA", kBanco}, {"COD", cod}, {"LIN", lin}, {"FEC", fec},
                     {"CON", QStringLiteral("LINEA %1/%2").arg(cod).arg(lin)}, {"IMPPAG", cargo},
                     {"IMPING", ingreso}, {"PUN", pun}, {"SER", ser}, {"DOC", doc}, {"LINDET", doc ? 1 : 0}});
  }
  // Sets the subaccount as text, without typing or leaving the field. The period and dates stay at
  // the defaults the screen opened with.
  void Abrir() {
    p = std::make_unique<TF59>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    p->Subcuenta->setText(kBanco);
  }
  // The page texts of the next preview and the rows listed.
  void Capturar() {
    textos.clear();
    // -1 means no preview was produced, which tells a refused listing from one with no rows, which
    // gives 0.
    filas = -1;
    // Runs later, when Barra1Funcion(1) produces the listing, so Capturar must be called before
    // each run; it also clears what the previous run left.
    EstablecerPreviewListado([this](const TDatosReport& d) {
      for (const TPaginaBandas& pg : d.Paginas) textos << pg.Textos();
      filas = 0;
      // The rows are counted in the report's own dataset, independently of the texts drawn on the
      // pages.
      if (d.InformeVZK)
        if (TDataSet* ds = d.InformeVZK->DatosListado())
          for (ds->First(); !ds->Eof(); ds->Next()) ++filas;
    });
  }
  // Reads the marks from the stored journal, as "entry=mark" in key order.
  QStringList Marcas() {
    QStringList r;
    for (const QVariantMap& f : e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")))
      r << QStringLiteral("%1=%2").arg(f.value("COD").toInt()).arg(f.value("LINPUN").toInt());
    return r;
  }
  std::string Vistos() const { return Mensajes().Textos().join('\n').toStdString(); }
  std::string Dibujado() const { return textos.join('|').toStdString(); }

  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF59> p;
  QStringList textos;
  int filas = -1;
};

TEST_P(P59Test, OpensOnTheDefaultPeriodWithItsDates) {
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Listado de Punteo"));
  EXPECT_EQ(p->FechaInicial->Vf(), 20240101);
  EXPECT_EQ(p->FechaFinal->Vf(), 20241231);
  EXPECT_EQ(p->Tipo->Valor().toInt(), 1);
  EXPECT_EQ(p->Seleccion->Valor().toInt(), 1);
  EXPECT_EQ(p->FicheroSubcuentas, 415);
  // Empties the one field Abrir filled, leaving the listing without its subaccount.
  p->Subcuenta->setText(QString());
  Capturar();
  Mensajes().Limpiar();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Faltan datos para comenzar listado|"});
  // The check stops the run before any preview is produced.
  EXPECT_EQ(filas, -1);
}

// The ledger's side: a debit of 100.00 then a credit of 30.00 give the
// balances 100 and 70; the debit stands under "Ingreso", the credit under
// "Cargo"; the selection follows LINPUN.
TEST_P(P59Test, TheLedgerListingRunsItsBalanceOverTheRowsListed) {
  Apunte("A", 1, 20240310, 100, 0);
  Apunte("A", 2, 20240311, 0, 30);
  Apunte("A", 3, 20240312, 0, 5.25, 1);
  Apunte("A", 4, 20250101, 0, 7);  // outside the dates
  Abrir();
  // 2 asks for the ledger's side. The screen opens on 1, the bank's side, which the statement test
  // below leaves as it is.
  p->Tipo->setValor(2);
  // The balance counts listed rows and nothing else. Unpaired: 100, then 100 - 30 = 70. Paired:
  // entry 3 alone, 0 - 5.25 = -5,25. Everything: 70 - 5.25 = 64,75, a figure that must not appear
  // in the first case, where entry 3 is left out. A.4 of 2025 is missing even when everything is
  // asked for.
  struct {
    int seleccion;
    int filas;
    QStringList vistos;
    QStringList ausentes;
  } const casos[] = {
      {1, 2, {"100", "70", "A.1", "A.2", "No Punteados", "Ingreso", "Cargo"}, {"A.3", "64,75"}},
      {2, 1, {"-5,25", "A.3", "Punteados"}, {"A.1", "100"}},
      {3, 3, {"100", "70", "64,75", "Todos"}, {"A.4"}},
  };
  for (const auto& c : casos) {
    p->Seleccion->setValor(c.seleccion);
    Capturar();
    Mensajes().Limpiar();
    p->Barra1Funcion(1);
    // Ends the test at the first wrong count; the text checks would otherwise report the same
    // fault many times over.
    ASSERT_EQ(filas, c.filas) << c.seleccion << Vistos();
    EXPECT_TRUE(textos.contains(QStringLiteral("Extracto Contable del 01/01/2024 al 31/12/2024"))) << Dibujado();
    EXPECT_TRUE(textos.contains(QStringLiteral("572000001 Banco Nandu"))) << Dibujado();
    // Compares whole texts and not fragments, so "100" is not found inside a longer figure.
    for (const QString& t : c.vistos) EXPECT_TRUE(textos.contains(t)) << c.seleccion << " " << t.toStdString() << "\n" << Dibujado();
    for (const QString& t : c.ausentes) EXPECT_FALSE(textos.contains(t)) << c.seleccion << " " << t.toStdString();
  }
}

// The bank's side: a line is paired when it holds a journal entry (DOC not
// 0), whatever its PUN mark; every statement of the subaccount within the
// dates is listed; deposits raise the balance.
TEST_P(P59Test, TheStatementListingTellsPairedLinesByTheirEntry) {
  LineaExtracto(1, 1, 20240305, 0, 200, "*", "A", 7);
  LineaExtracto(1, 2, 20240306, 50, 0, "", "", 0);
  LineaExtracto(2, 1, 20240307, 20, 0, "", "B", 9);  // paired, no mark
  Abrir();
  // Unpaired: the charge of 50 alone gives -50. Paired: 200, then 200 - 20 = 180, with the charge
  // of 50 skipped. Everything: 200, 150, 130. The balance runs on from statement 1 into statement
  // 2 without starting again.
  struct {
    int seleccion;
    int filas;
    QStringList vistos;
    QStringList ausentes;
  } const casos[] = {
      {1, 1, {"-50", "LINEA 1/2", "No Punteados"}, {"A.7", "B.9"}},
      {2, 2, {"200", "180", "A.7", "B.9", "Punteados"}, {"LINEA 1/2"}},
      {3, 3, {"200", "150", "130", "Todos"}, {}},
  };
  for (const auto& c : casos) {
    p->Seleccion->setValor(c.seleccion);
    Capturar();
    Mensajes().Limpiar();
    p->Barra1Funcion(1);
    ASSERT_EQ(filas, c.filas) << c.seleccion << Vistos();
    EXPECT_TRUE(textos.contains(QStringLiteral("Extracto Bancario del 01/01/2024 al 31/12/2024"))) << Dibujado();
    for (const QString& t : c.vistos) EXPECT_TRUE(textos.contains(t)) << c.seleccion << " " << t.toStdString() << "\n" << Dibujado();
    for (const QString& t : c.ausentes) EXPECT_FALSE(textos.contains(t)) << c.seleccion << " " << t.toStdString();
  }
}

// "Procesar punteo" asks for the keys and the word (typed in any case: the
// field upper-cases it), then marks the journal lines of the stored pairs
// (file 94 lines above 100000 with a match number) and clears none.
TEST_P(P59Test, ProcessingThePairingPutsBackTheMarksOfTheStoredPairs) {
  Apunte("A", 1, 20240310, 100, 0);
  Apunte("A", 2, 20240311, 0, 30);
  Apunte("A", 3, 20240312, 0, 5, 1);
  // The bank's half of pair 1. It lies below 100000 and names no entry, so it marks nothing in the
  // journal.
  e->Insertar(94, {{"EJE", "2024"}, {"CTA", kBanco}, {"LIN", 1}, {"NUMPUN", 1}, {"PUN", "*"}});
  e->Insertar(94, {{"EJE", "2024"}, {"CTA", kBanco}, {"LIN", 100001}, {"NUMPUN", 1}, {"PUN", "*"}, {"SER", "A"},
                   {"DOC", 1}, {"LINDET", 1}});
  // A journal line that was stored unpaired, with match number 0; entry 2 must stay unmarked.
  e->Insertar(94, {{"EJE", "2024"}, {"CTA", kBanco}, {"LIN", 100002}, {"NUMPUN", 0}, {"SER", "A"}, {"DOC", 2},
                   {"LINDET", 1}});
  Abrir();
  // Each case spoils one condition and keeps the other valid. CONFORM, one letter short, shows
  // that the whole word is required.
  struct {
    const char* cuenta;
    const char* palabra;
    const char* aviso;
  } const rehusados[] = {{"", "CONFORME", "Debe indicar el ejercicio y la cuenta de punteo|"},
                         {"572000001", "CONFORM", "Debe escribir la palabra <CONFORME> para realizar el proceso|"},
                         {"572000001", "", "Debe escribir la palabra <CONFORME> para realizar el proceso|"}};
  for (const auto& r : rehusados) {
    p->Subcuenta->setText(QString::fromLatin1(r.cuenta));
    p->Conforme->setText(QString::fromLatin1(r.palabra));
    Mensajes().Limpiar();
    p->BotonGrafico1Click();
    EXPECT_EQ(Mensajes().Textos(), QStringList{QString::fromUtf8(r.aviso)}) << r.palabra;
    // A refusal must leave the journal as it was.
    EXPECT_EQ(Marcas(), (QStringList{"1=0", "2=0", "3=1"}));
  }
  p->Subcuenta->setText(kBanco);
  // Typed through the keyboard this time, because the upper-casing under test belongs to typing;
  // the cases above set the text directly.
  p->Conforme->Foco();
  Teclado::Teclear(QStringLiteral("conforme"));
  Teclado::Salir();
  EXPECT_EQ(p->Conforme->Text(), QStringLiteral("CONFORME"));
  Mensajes().Limpiar();
  p->BotonGrafico1Click();
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Vistos();
  // Entry 1 gets its mark back. Entry 3 has no pair in file 94 and keeps its 1, which shows that
  // the process adds marks and removes none.
  EXPECT_EQ(Marcas(), (QStringList{"1=1", "2=0", "3=1"}));

  // A subaccount with no stored work changes nothing.
  e->Insertar(415, {{"COD", "572000002"}, {"NOM", "Otro banco"}, {"TIP", 4}});
  p->Subcuenta->setText(QStringLiteral("572000002"));
  p->BotonGrafico1Click();
  EXPECT_EQ(Marcas(), (QStringList{"1=1", "2=0", "3=1"}));
}

// The engine's name becomes the suffix of each test's name, so a failure says where it happened.
INSTANTIATE_TEST_SUITE_P(Motores, P59Test, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace
