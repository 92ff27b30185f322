// Screen 57 on the local engine: a Norma 43 file imported into the
// statement grid, the journal lines brought in, pairs made automatically
// and by hand, a group shown and undone, the save into file 94 and the
// leave warning; and the refusal of an import that would pass the last
// statement line.

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QFile>
#include <QItemSelectionModel>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Tablas.h"
#include "ledger/banking/P57.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/EntradaConsulta.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/Teclado.h"

#include <gtest/gtest.h>

namespace {

// Catalogue numbers of the files SetUp creates: 7 holds journal lines, 20 the accounting periods,
// 94 the stored pairing work and 415 the subaccounts. A test that inserts into another file needs
// its number here first.
const QList<int> kFicheros = {7, 20, 94, 415};

// These objects outlive a test, so SetUp and TearDown both call this; otherwise the plan digits,
// the default period or a scripted answer would leak into the next test.
void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// Bank 2100, office 0418, account 0200051332, March 2024: a charge of
// 1,234.56 on 15 March, a deposit of 500.00 on 20 March, a charge of 10.00
// dated 2 January 2025.
const char* const kFichero[] = {
    "112100041802000513322403012403312000000010000009783MUNOZ E HIJOS SL             ",
    "22    0418240315240315020001000000001234560000000000000000000000                ",
    "2301TRANSFERENCIA SUMINISTROS NANDU                                             ",
    "22    0418240320240320020002000000000500000000000000000000000000                ",
    "2301COBRO FRA 12                                                                ",
    "2302CLIENTE 43000001                                                            ",
    "22    0418250102250102020001000000000010000000000000000000000000                ",
    "3321000418020005133200002000000001244560000100000000050000200000000925544978    ",
    "88999999999999999999000008                                                      "};

// The CCC given to this subaccount in SetUp is the account of kFichero written in full: 2100,
// 0418, the check digits 45, then 0200051332.
const QString kBanco = QStringLiteral("572000001");

class P57Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The installed catalogue is read (and kept) before the company's
    // application object exists.
    for (int f : kFicheros) ASSERT_FALSE(tablas_catalogo::ColumnasInstaladas(f).isEmpty()) << f;
    // Must come before the parameters below are set, since it would wipe them.
    ReiniciarEstado();
    ParametrosActual().DigitosPlan = 9;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    e->App().Moneda = MoEuros;
    for (int f : kFicheros) {
      const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
      ASSERT_FALSE(columnas.isEmpty()) << f;
      // The creation statements name the real table, while OtroPuesto is handed %1 in its place.
      // The quoted name is replaced first: replacing the bare name first would leave the quotes
      // standing around %1.
      for (QString s : SentenciasCrearTablaFichero(mbLocal, TEmpresaPantalla::Tabla(f), columnas, false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(TEmpresaPantalla::Tabla(f), QStringLiteral("%1")));
    }
    // INI and FIN bound the period, which puts the file's movement of 2 January 2025 outside it
    // and raises the period question on import.
    e->Insertar(20, {{"COD", "2024"}, {"NOM", "Año 2024"}, {"INI", 20240101}, {"FIN", 20241231}, {"MON", 2},
                     {"MES", ""}});
    e->Insertar(415, {{"COD", kBanco}, {"NOM", "Banco"}, {"TIP", 4}, {"CCC", "21000418450200051332"}});
    e->Insertar(415, {{"COD", "400000001"}, {"NOM", "Suministros Nandu"}});
    fichero = e->Raiz() + QStringLiteral("/Marzo.q43");
    // f is a local, so it is flushed and closed when SetUp returns, before a test types the path
    // into the screen.
    QFile f(fichero);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The record starting with 33 carries the totals of the movements: charges 1,234.56 + 10.00 =
    // 1,244.56 and deposits 500.00. Keep it in step when an amount changes.
    for (const char* l : kFichero) f.write(QByteArray(l) + "\r\n");
  }
  // The leave flag is dropped first so that a screen with unsaved pairs has nothing to ask while
  // it goes. The screen is destroyed before the company it works on. p may be null here, for
  // instance after a SetUp that stopped early.
  void TearDown() override {
    if (p) p->AvisoalSalir = false;
    p.reset();
    e.reset();
    ReiniciarEstado();
  }
  // Line 1 of entry A/cod of 2024 on the bank subaccount.
  void Apunte(int cod, int fec, double deb, double hab, int linpun = 0) {
    // A linpun other than 0 makes the line one already paired in the journal.
    e->Insertar(7, {{"EJE", "2024"}, {"SER", "A"}, {"COD", cod}, {"LIN", 1}, {"FEC", fec}, {"CTA", kBanco},
                    {"DES", QStringLiteral("APUNTE %1").arg(cod)}, {"CONTRA", "400000001"}, {"DEB", deb},
                    {"HAB", hab}, {"LINPUN", linpun}});
  }
  // Rows of file 94 must be inserted before this call, because entering the subaccount is what
  // loads the stored work. A failed ASSERT here ends this helper and not the test that called it.
  void Abrir() {
    p = std::make_unique<TF57>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    Teclear(p->Subcuenta, kBanco);
  }
  // Leaving the field is the step that matters: it makes the screen act on the value, and for
  // NombreFichero it runs the import. Scripted answers must therefore be queued before this call.
  // An empty Texto types nothing but still leaves the field.
  void Teclear(QWidget* Campo, const QString& Texto) {
    if (auto* c = dynamic_cast<TControlDatos*>(Campo)) c->Foco();
    if (!Texto.isEmpty()) Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  // "FEC IMPPAG IMPING CON NUMPUN" (cents) or "FEC DOC DEB HAB NUMPUN" of
  // every row shown.
  static QStringList Filas(TClientDataSet* t, bool banco) {
    QStringList r;
    // The walk moves the grid's own dataset and leaves it past the last row, so a test that needs
    // a current row must position it again afterwards.
    for (t->First(); !t->Eof(); t->Next()) {
      auto c = [t](const char* n) { return t->FieldByName(QString::fromLatin1(n)); };
      // Amounts become whole cents, so 1234.56 reads 123456 and no floating-point value is
      // compared. An empty CON leaves two spaces in a row in the text.
      r << (banco ? QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(c("FEC")->AsInteger())
                        .arg(qRound64(c("IMPPAG")->AsFloat() * 100))
                        .arg(qRound64(c("IMPING")->AsFloat() * 100))
                        .arg(c("CON")->AsString().trimmed())
                        .arg(c("NUMPUN")->AsInteger())
                  : QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(c("FEC")->AsInteger())
                        .arg(c("DOC")->AsInteger())
                        .arg(qRound64(c("DEB")->AsFloat() * 100))
                        .arg(qRound64(c("HAB")->AsFloat() * 100))
                        .arg(c("NUMPUN")->AsInteger()));
    }
    return r;
  }
  // Adds rows to the selection without clearing it. Selecting through the model makes no mouse
  // click, so a test that wants the totals refreshed calls TablaBancoCellClick itself.
  void Seleccionar(TTabla* t, const QList<int>& filas) {
    for (int f : filas)
      t->selectionModel()->select(t->model()->index(f, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  // Reads the journal as stored, not as the screen shows it, giving "entry=mark" in key order.
  QStringList Marcas() {
    QStringList r;
    for (const QVariantMap& f : e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")))
      r << QStringLiteral("%1=%2").arg(f.value("COD").toInt()).arg(f.value("LINPUN").toInt());
    return r;
  }
  std::string Vistos() const { return Mensajes().Textos().join('\n').toStdString(); }

  // Declared before p, so that the default destruction order also frees the screen first.
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF57> p;
  QString fichero;
};

TEST_F(P57Test, TheFileImportsTheMovementsOfThePeriodPairsAndSaves) {
  Apunte(1, 20240314, 0, 1234.56);
  Apunte(2, 20240319, 500, 0);
  Apunte(3, 20240301, 0, 77, 1);  // paired on another screen: never offered
  Abrir();
  // Taken from the INI of the default period, since the test types no date.
  EXPECT_EQ(p->Desde, 20240101);
  EXPECT_EQ(p->FicheroSubcuentas, 415);
  Mensajes().Limpiar();
  // Queued before the file name is typed, because the question comes up while the field is being
  // left.
  Mensajes().Responder(true);
  Teclear(p->NombreFichero, fichero);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"El fichero tiene movimientos que no se corresponden con el ejercicio contable|"
                        "Confirme si desea importar sólo los movimientos del ejercicio"})
      << Vistos();
  // Two of the three movements remain, the one of 2025 being dropped. The deposit has two concept
  // records and CON shows the second, "CLIENTE 43000001", not "COBRO FRA 12".
  EXPECT_EQ(Filas(p->FicheroBanco, true), (QStringList{"20240315 123456 0 TRANSFERENCIA SUMINISTROS NANDU 0",
                                                       "20240320 0 50000 CLIENTE 43000001 0"}));
  // The unpaired journal lines came in with the import.
  EXPECT_EQ(Filas(p->FicheroExtracto, false), (QStringList{"20240314 1 0 123456 0", "20240319 2 50000 0 0"}));
  // The name is cleared after a successful import as well as after a refused one.
  EXPECT_TRUE(p->NombreFichero->Text().isEmpty());

  // Automatic pairing matches a bank charge with a journal credit and a deposit with a debit. The
  // dates need not coincide: the charge of 15 March takes entry 1 of 14 March, and the deposit of
  // 20 March takes entry 2 of 19 March. Each pair gets its own number, 1 and 2.
  p->Barra1Funcion(16);
  EXPECT_EQ(Filas(p->FicheroBanco, true), (QStringList{"20240315 123456 0 TRANSFERENCIA SUMINISTROS NANDU 1",
                                                       "20240320 0 50000 CLIENTE 43000001 2"}));
  // The automatic pairing alone does not arm the leave warning.
  EXPECT_FALSE(p->AvisoalSalir);

  Mensajes().Limpiar();
  Mensajes().Responder(true);
  // Becomes null when the screen is deleted, which is how the test sees that the save freed it.
  QPointer<TF57> vivo(p.get());
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 1) << Vistos();
  // Both sides go into the same file: two statement lines and two journal lines.
  EXPECT_EQ(e->Filas(94, QStringLiteral("EJE,CTA,LIN")).size(), 4);
  // LINPUN is a plain mark, not the match number: entry 2 belongs to pair 2 and still gets 1.
  // Entry 3 keeps the mark it had.
  EXPECT_EQ(Marcas(), (QStringList{"1=1", "2=1", "3=1"}));
  p.release();  // the save closes and frees the screen
  // The deletion is only posted and no event loop runs here, so deferred deletions have to be
  // delivered explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(vivo.isNull());

  // Opened again, the stored work comes back.
  Abrir();
  EXPECT_EQ(Filas(p->FicheroBanco, true).size(), 2);
  // Entries 1 and 2 are now marked in the journal, yet they come back with their match numbers
  // because they are read from the stored work. Entry 3, marked but not stored there, stays out.
  EXPECT_EQ(Filas(p->FicheroExtracto, false), (QStringList{"20240314 1 0 123456 1", "20240319 2 50000 0 2"}));
  // The counter takes up the highest stored match number again.
  EXPECT_EQ(p->NumeroPunteo, 2);
}

TEST_F(P57Test, NoToThePeriodQuestionImportsNothingAndClearsTheName) {
  Abrir();
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  Teclear(p->NombreFichero, fichero);
  EXPECT_EQ(Mensajes().Textos().size(), 1) << Vistos();
  // Refusing drops the whole file, including the two movements that do belong to 2024.
  EXPECT_TRUE(Filas(p->FicheroBanco, true).isEmpty());
  EXPECT_TRUE(p->NombreFichero->Text().isEmpty());
}

TEST_F(P57Test, TheImportNeedsThePeriodAndTheSubaccount) {
  // Opened by hand because Abrir would also enter the subaccount, whose absence is the point of
  // the test.
  p = std::make_unique<TF57>();
  ASSERT_TRUE(MostrarActiva(p.get()));
  Mensajes().Limpiar();
  Teclear(p->NombreFichero, fichero);
  // The period question is not among the messages, so missing data stops the import before the
  // dates are questioned.
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Faltan datos para importar el fichero de extracto bancario|"});
  EXPECT_TRUE(p->NombreFichero->Text().isEmpty());
  EXPECT_TRUE(Filas(p->FicheroBanco, true).isEmpty());
}

TEST_F(P57Test, AnImportPastTheLastStatementLineIsRefusedWhole) {
  // A stored statement line at 99999: one more movement fits, two do not.
  e->Insertar(94, {{"EJE", "2024"}, {"CTA", kBanco}, {"LIN", 99998}, {"FEC", 20240301}, {"IMPPAG", 1.0},
                   {"IMPING", 0.0}, {"NUMPUN", 0}});
  Abrir();
  ASSERT_EQ(Filas(p->FicheroBanco, true).size(), 1);
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  Teclear(p->NombreFichero, fichero);
  // The period question comes first in the list, so the refusal is looked for as the last message.
  EXPECT_EQ(Mensajes().Textos().last(), QStringLiteral("El extracto bancario no admite más de 99999 líneas|"
                                                       "No se ha incorporado ningún movimiento del fichero"))
      << Vistos();
  // The movement that would still have fitted is not kept either.
  EXPECT_EQ(Filas(p->FicheroBanco, true).size(), 1);
  EXPECT_TRUE(p->NombreFichero->Text().isEmpty());
}

TEST_F(P57Test, ManualPairingGroupsAndTheLeaveWarning) {
  Apunte(1, 20240314, 0, 100);
  Apunte(2, 20240315, 0, 70);
  e->Insertar(94, {{"EJE", "2024"}, {"CTA", kBanco}, {"LIN", 1}, {"FEC", 20240316}, {"IMPPAG", 60.0},
                   {"IMPING", 0.0}, {"NUMPUN", 0}});
  e->Insertar(94, {{"EJE", "2024"}, {"CTA", kBanco}, {"LIN", 2}, {"FEC", 20240317}, {"IMPPAG", 40.0},
                   {"IMPING", 0.0}, {"NUMPUN", 0}});
  e->Insertar(94, {{"EJE", "2024"}, {"CTA", kBanco}, {"LIN", 3}, {"FEC", 20240318}, {"IMPPAG", 69.0},
                   {"IMPING", 0.0}, {"NUMPUN", 0}});
  Abrir();
  ASSERT_EQ(Filas(p->FicheroBanco, true).size(), 3) << Vistos();
  // Brings in the unpaired journal lines without importing a file.
  p->Incorporar->setValor(QStringLiteral("*"));
  p->IncorporarChange();
  ASSERT_EQ(Filas(p->FicheroExtracto, false).size(), 2) << Vistos();

  // F10 with no group shown.
  Mensajes().Limpiar();
  p->Barra1Funcion(10);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Debe primero seleccionar la línea de la que desea desmarcar el punteo|"});

  // 60.00 + 40.00 against 100.00: no question, one number.
  Mensajes().Limpiar();
  // Seleccionar works on rows of the table models, so their counts are checked before indexes are
  // used.
  ASSERT_EQ(p->TablaBanco->model()->rowCount(), 3);
  ASSERT_EQ(p->TablaCuenta->model()->rowCount(), 2);
  Seleccionar(p->TablaBanco, {0, 1});
  ASSERT_EQ(p->TablaBanco->selectionModel()->selectedRows().size(), 2);
  Seleccionar(p->TablaCuenta, {0});
  p->TablaBancoCellClick();
  // The totals follow the selection: two bank rows adding 60.00 + 40.00 = 100.00 of charges,
  // against 100.00 of journal credit.
  EXPECT_EQ(p->LineasBanco->Valor().toInt(), 2);
  EXPECT_EQ(qRound64(p->ImporteCargoBanco->Valor().toDouble() * 100), 10000);
  EXPECT_EQ(qRound64(p->ImporteHaberExtracto->Valor().toDouble() * 100), 10000);
  p->Barra1Funcion(5);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Vistos();
  // Both bank rows and the journal line of the group share number 1, so a group may hold several
  // lines on one side.
  EXPECT_EQ(Filas(p->FicheroBanco, true), (QStringList{"20240316 6000 0  1", "20240317 4000 0  1", "20240318 6900 0  0"}));
  EXPECT_EQ(Filas(p->FicheroExtracto, false), (QStringList{"20240314 1 0 10000 1", "20240315 2 0 7000 0"}));
  // Pairing by hand arms the leave warning, unlike the automatic pairing.
  EXPECT_TRUE(p->AvisoalSalir);

  // 69.00 against 70.00 asks, default no; no pairs nothing.
  Seleccionar(p->TablaBanco, {2});
  Seleccionar(p->TablaCuenta, {1});
  Mensajes().Responder(false);
  p->Barra1Funcion(5);
  // An ASSERT, since the next lines index the first confirmation.
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_EQ(Mensajes().Confirmaciones()[0].linea1, QStringLiteral("No coinciden los importes que se desean puntear"));
  EXPECT_EQ(Mensajes().Confirmaciones()[0].linea2, QStringLiteral("Confirme si desea confirmar el punteo"));
  EXPECT_FALSE(Mensajes().Confirmaciones()[0].botonSi);
  EXPECT_EQ(Filas(p->FicheroBanco, true).last(), QStringLiteral("20240318 6900 0  0"));

  // Leaving asks; no keeps the screen open.
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  QCloseEvent cierre;
  // Delivered directly and synchronously, so the question has been asked and answered by the next
  // line.
  QCoreApplication::sendEvent(p.get(), &cierre);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"No se ha grabado el punteo realizado|Confirme que desea salir sin grabar"});
  EXPECT_FALSE(Mensajes().Confirmaciones()[0].botonSi);
  EXPECT_TRUE(p->isVisible());

  // The group shown alone, then undone.
  p->FicheroBanco->First();
  p->TablaBanco->setCurrentIndex(p->TablaBanco->model()->index(0, 0));
  p->TablaBancoDblClick();
  EXPECT_TRUE(p->SoloCasados);
  // While the group is shown, the datasets give its rows alone: 60.00 and 40.00 on the bank side,
  // entry 1 on the journal side.
  EXPECT_EQ(Filas(p->FicheroBanco, true).size(), 2);
  EXPECT_EQ(Filas(p->FicheroExtracto, false).size(), 1);
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  p->Barra1Funcion(10);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Confirme que desea desmarcar el punteo seleccionado|"});
  // Undoing the group also leaves the group view, so the third bank row shows again below.
  EXPECT_FALSE(p->SoloCasados);
  EXPECT_EQ(Filas(p->FicheroBanco, true), (QStringList{"20240316 6000 0  0", "20240317 4000 0  0", "20240318 6900 0  0"}));
  EXPECT_EQ(Filas(p->FicheroExtracto, false).filter(QStringLiteral(" 0")).size(), 2);
}

}  // namespace
