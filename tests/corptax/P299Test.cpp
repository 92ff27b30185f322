// Screen 299, the 2010 return, on the demonstration company offscreen and
// by keyboard: the first period begun in 2010 opens on its complementary
// return, the type switch reads the ordinary one; a period of another year
// is refused; the 25 pages and their moves (page 9 skipped only for the
// SME format) with their focus boxes; a typed box saved with F1, a save the
// engine refuses leaving the stored return whole; the delete of the
// complementary return leaving the ordinary one; no period of 2010 leaves
// the window open; the page buttons of the 2010 form; the draft of its 25
// pages and the pre-calculation.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/InformesRave.h"
#include "app/VisorPDF.h"
#include "BorradorPrueba.h"
#include "corptax/data/BorradorImpuesto200.h"
#include "platform/report/ModeloInforme.h"
#include "platform/rtl/Reloj.h"
#include "support/PdfPrueba.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "corptax/P299.h"
#include "corptax/data/Diseno200.h"
#include "Declaracion200Prueba.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/data/RecargaImpuesto.h"
#include "support/EscrituraRechazada.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"

namespace {

// Fixture for the window's tests. Each one starts from a fresh copy of the installation with no
// stored return and no period of 2010, then adds the rows it needs through Periodo and Fila before
// opening the window, since the window chooses its period and loads its boxes while it opens.
// Tests drive the window through its public handlers or through real keys and then read back the
// boxes, the recorded messages and the tables.
class F299Test : public ::testing::Test, public TDeclaracion200Instalada<TF299> {
 protected:
  // The installation has to be copied before the return is opened, and opened before the SQL can
  // reach the company's tables. ASSERT_NO_FATAL_FAILURE leaves SetUp at once when the opening
  // fails, so the deletes do not run on a half-built state.
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirDeclaracion());
    Sql(QStringLiteral("DELETE FROM \"DEMO140\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO150\""));
    // INI and FIN are dates written as yyyymmdd integers. The delete goes by INI, so a period
    // begun in 2010 and ended in 2011 goes too, while one begun in 2009 and ended in 2010 stays.
    Sql(QStringLiteral("DELETE FROM \"DEMO020\" WHERE INI >= 20100101 AND INI <= 20101231"));
    // DEMO020 was changed directly by SQL, so the list of periods already read is reset. Periodo
    // does the same after its insert; a new helper that writes this table needs it too.
    InicializarPeriodosLeidos();
  }
  void TearDown() override { CerrarDeclaracion(); }
  TConexionBD* Demo() { return ConexionLocal(raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO"))); }
  void Sql(const QString& s, const QVariantList& v = {}) { Demo()->Ejecutar(s, v); }
  // Replaces any period with the same code, whatever its year, so a test may reuse a code the
  // demonstration company already has. The code also serves as the name.
  void Periodo(const char* cod, int ini, int fin) {
    Sql(QStringLiteral("DELETE FROM \"DEMO020\" WHERE COD = ?"), {QString::fromLatin1(cod)});
    Sql(QStringLiteral("INSERT INTO \"DEMO020\" (COD, NOM, INI, FIN) VALUES (?, ?, ?, ?)"),
        {QString::fromLatin1(cod), QString::fromLatin1(cod), ini, fin});
    InicializarPeriodosLeidos();
  }
  // Stores one box of a return in table DEMO140 (ordinary) or DEMO150 (complementary). TEX is the
  // text as shown, with decimal comma and thousands point, such as "1.500,00", and DAT is the
  // row's order within the return. The table number is not padded here, so it must have three
  // digits.
  void Fila(int f, const QString& ano, int dat, const char* nombre, const QString& tex) {
    Sql(QStringLiteral("INSERT INTO \"DEMO%1\" (ANO, DAT, NOMCAS, TEX) VALUES (?, ?, ?, ?)").arg(f),
        {ano, dat, QString::fromLatin1(nombre), tex});
  }
  // Reads a stored return back as one text per row in DAT order, for example "1/C0567=50,00", so
  // that whole returns can be compared as lists. The box name is trimmed; the value is left as
  // stored.
  QStringList Filas(int f, const QString& ano) {
    QStringList r;
    for (const QVariantList& v :
         Demo()->Ejecutar(QStringLiteral("SELECT DAT, NOMCAS, TEX FROM \"DEMO%1\" WHERE ANO = ? ORDER BY DAT").arg(f), {ano}).Filas)
      r << v[0].toString() + '/' + v[1].toString().trimmed() + '=' + v[2].toString();
    return r;
  }
  // Rows, periods and the answer to any question asked on opening must be ready before this call.
  // The events are processed so that work queued by showing the window is done before the test
  // looks at it.
  void Abrir() {
    p = std::make_unique<TF299>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    QApplication::processEvents();
  }
  // Text of a calculated box, which is a label. A box that does not exist or is not a label gives
  // "(no hay)", so it cannot pass for a label that is merely empty.
  QString Etiqueta(const char* n) const {
    auto* l = qobject_cast<QLabel*>(p->Casilla(QString::fromLatin1(n)));
    return l ? l->text() : QStringLiteral("(no hay)");
  }
  // Typed boxes only: for a label the cast gives null, and the callers use the result without
  // checking it.
  TEntrada* Entrada(const char* n) const { return qobject_cast<TEntrada*>(p->Casilla(QString::fromLatin1(n))); }
  // The focus may sit on an inner widget of the box, so its descendants count as well. The direct
  // comparison is still needed because isAncestorOf is false for the widget itself.
  bool Enfocada(const char* n) const {
    QWidget* w = p->Casilla(QString::fromLatin1(n));
    QWidget* f = QApplication::focusWidget();
    return w && f && (w == f || w->isAncestorOf(f));
  }
  // Types into a box as a user would. Its page is shown first, because a widget on a hidden page
  // does not take the keyboard focus, and the box is left at the end so that its exit handling
  // runs. The name must exist in the layout, whose entry gives the page.
  void Teclear(const char* casilla, const char* texto) {
    p->MostrarPagina(p->Casillas().Diseno().Casilla(QString::fromLatin1(casilla))->Pagina);
    Entrada(casilla)->Foco();
    Teclado::Teclear(QString::fromLatin1(texto));
    Teclado::Salir();
  }
};

TEST_F(F299Test, AbreLaComplementariaDelPrimerPeriodoYElTipoLeeLaOrdinaria) {
  Periodo("B10", 20100101, 20101231);
  // A10 begins six months after B10 yet is the one opened, so "first" follows the code and not the
  // start date. It also ends in 2011, which shows that the year is taken from the beginning of the
  // period.
  Periodo("A10", 20100701, 20110630);
  Fila(140, QStringLiteral("A10"), 1, "C0567", QStringLiteral("50,00"));
  Fila(150, QStringLiteral("A10"), 1, "C0567", QStringLiteral("75,00"));
  Fila(150, QStringLiteral("A10"), 2, "B0552", QStringLiteral("-200,00"));
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Visualización de la declaración 2010"));
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), QStringLiteral("A10"));
  // Table 150 goes with type 2 and table 140 with type 1. A10 has rows in both, and the
  // complementary one wins on opening.
  EXPECT_EQ(p->Estado().FicheroSoc, 150);
  EXPECT_EQ(p->Complementaria->Valor().toInt(), 2);
  EXPECT_EQ(Entrada("C0567")->Valor().toDouble(), 75.0);
  EXPECT_EQ(Etiqueta("B0552"), QStringLiteral("-200,00"));
  EXPECT_EQ(p->TableroPagina.size(), 26);  // panels 1 to 25 besides the unused 0
  EXPECT_TRUE(p->TableroPagina[1]->isVisible());
  EXPECT_TRUE(p->Barra1->Icono(2)->isEnabled());
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_FALSE(p->Estado().ModeloModificado);

  // The value is set and its change handler called by hand. C0567 goes from 75 to 50, and B0552,
  // which has no row in table 140, must become empty instead of keeping the -200,00 of the other
  // return.
  p->Complementaria->setValor(1);
  p->ComplementariaCambio();
  EXPECT_EQ(p->Estado().FicheroSoc, 140);
  EXPECT_EQ(Entrada("C0567")->Valor().toDouble(), 50.0);
  EXPECT_EQ(Etiqueta("B0552"), QString());
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

TEST_F(F299Test, UnPeriodoDeOtroEjercicioSeRechaza) {
  Periodo("A10", 20100101, 20101231);
  Periodo("P09", 20090101, 20091231);
  Fila(140, QStringLiteral("A10"), 1, "C0567", QStringLiteral("50,00"));
  Abrir();
  p->Periodo->setValor(QStringLiteral("P09"));
  p->PeriodoSalidaconCambio();
  // A recorded message has two parts joined by a bar; here the second is empty. After the refusal
  // the period box is cleared and keeps the focus, ready for another code.
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El periodo no corresponde al ejercicio 2010|"});
  EXPECT_TRUE(p->Periodo->Valor().toString().trimmed().isEmpty());
  EXPECT_TRUE(p->Periodo->isAncestorOf(QApplication::focusWidget()));
}

// Page moves with the SME format: page 9 is skipped by the bar (not by the
// selector); the first and last pages stop; End keeps the focus; a move
// focuses the first box of pages 14, 15, 16, 17 and 21.
TEST_F(F299Test, MovimientosDeLasVeinticincoPaginas) {
  Periodo("A10", 20100101, 20101231);
  Fila(140, QStringLiteral("A10"), 1, "C0567", QStringLiteral("50,00"));
  Abrir();
  // Set after opening, straight in the state, because the page moves look at it each time.
  p->Estado().TipodePlan = 1;
  struct TMov {
    int Desde, Funcion, Hasta;
  };
  // Each entry is start page, bar function, expected page. Functions 9 and 34 go forward, 8 and 31
  // back, 33 to the first page and 35 to the last. With the SME format 8 leads to 10 and 10 back
  // to 8, while page 1 going back and page 25 going forward stay where they are.
  for (const TMov& m : {TMov{8, 9, 10}, TMov{10, 8, 8}, TMov{10, 31, 8}, TMov{8, 34, 10}, TMov{1, 8, 1},
                        TMov{25, 9, 25}, TMov{24, 9, 25}, TMov{5, 33, 1}, TMov{5, 35, 25}}) {
    p->MostrarPagina(m.Desde);
    p->Barra1Funcion(m.Funcion);
    EXPECT_EQ(p->Estado().Pagina, m.Hasta) << m.Desde << " " << m.Funcion;
    EXPECT_TRUE(p->TableroPagina[m.Hasta]->isVisible()) << m.Desde << " " << m.Funcion;
    EXPECT_EQ(p->NumeroPagina->Valor().toInt(), m.Hasta);
  }
  // The selector names its page outright, so 9 is reached even with the format that makes the bar
  // jump over it.
  p->NumeroPagina->setValor(9);
  p->NumeroPaginaSalidaconCambio();
  EXPECT_EQ(p->Estado().Pagina, 9);
  EXPECT_TRUE(p->TableroPagina[9]->isVisible());

  // The number is the page before the one tested: starting at 13, function 9 arrives at page 14
  // and must focus C0567. Page 9 is not in the way of any of these moves.
  const std::pair<int, const char*> focos[] = {{13, "C0567"}, {14, "C0640"}, {15, "C0835"}, {16, "C0842"}, {20, "C1378"}};
  for (const auto& [desde, caja] : focos) {
    p->MostrarPagina(desde);
    p->Barra1Funcion(9);
    EXPECT_TRUE(Enfocada(caja)) << caja;
  }
  p->MostrarPagina(1);  // the focus on the period
  p->Barra1Funcion(35);
  EXPECT_EQ(p->Estado().Pagina, 25);
  EXPECT_TRUE(p->Periodo->isAncestorOf(QApplication::focusWidget()));

  // Only the SME format (1) skips page 9 in 2010.
  for (int plan : {0, 2}) {
    p->Estado().TipodePlan = plan;
    p->MostrarPagina(8);
    p->Barra1Funcion(9);
    EXPECT_EQ(p->Estado().Pagina, 9) << plan;
  }
}

TEST_F(F299Test, UnaCasillaTecleadaSeGrabaYSeCierraSinPreguntar) {
  Periodo("A10", 20100101, 20101231);
  // The answer is queued before opening because the question comes up while the window opens: the
  // period exists but has no rows in table 140.
  Mensajes().Responder(true);  // the return not stored starts blank
  Abrir();
  EXPECT_EQ(Mensajes().Textos().value(0),
            QStringLiteral("El impuesto de sociedades del ejercicio 2010 no está grabado|Confirme que desea calcularlo"));
  // Icon 2 is the delete, disabled while there is nothing stored to delete; it becomes enabled
  // after the save below.
  EXPECT_FALSE(p->Barra1->Icono(2)->isEnabled());
  Mensajes().Limpiar();
  Teclear("C0567", "1250");
  Teclear("C0634", "300");
  EXPECT_TRUE(p->Estado().ModeloModificado);
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_FALSE(p->Estado().ModeloModificado);
  EXPECT_TRUE(p->Barra1->Icono(2)->isEnabled());
  const QStringList filas = Filas(140, QStringLiteral("A10"));
  // Typed values are stored formatted, 1250 as "1.250,00", and take the first DAT numbers. At
  // least a third row is expected because label texts are stored with the return, among them
  // EtiDomiciliacion.
  ASSERT_GE(filas.size(), 3);
  EXPECT_EQ(filas.mid(0, 2), (QStringList{"1/C0567=1.250,00", "2/C0634=300,00"}));
  EXPECT_EQ(filas.filter(QStringLiteral("/EtiDomiciliacion=Domiciliación")).size(), 1);
  // The fixture gives up ownership so that closing the window cannot lead to a second delete.
  // QPointer turns null if the close destroys the window, and deleting null does nothing;
  // otherwise the delete at the end frees it.
  QPointer<TF299> f = p.release();
  EXPECT_TRUE(f->close());
  QApplication::processEvents();
  // Nothing is asked on closing because the save cleared ModeloModificado.
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 0);
  delete f.data();
}

// The engine refuses the fifth row: one message, the stored return as it
// was, the changes still to be saved.
TEST_F(F299Test, UnaGrabacionRechazadaDejaLaDeclaracionAnterior) {
  Periodo("A10", 20100101, 20101231);
  Fila(140, QStringLiteral("A10"), 1, "C0567", QStringLiteral("50,00"));
  Abrir();
  const QStringList antes = Filas(140, QStringLiteral("A10"));
  // Five typed boxes besides the stored C0567 make sure the save reaches a row with DAT 5.
  for (const char* n : {"C0568", "C0563", "C0566", "C0576", "C0569"}) Teclear(n, "7");
  bool excepcion = false;
  // Set up only now, after the stored row and the typing, so that it affects nothing but the save.
  // Rows 1 to 4 come before the refused one, so finding the table equal to antes shows that
  // neither a partial new return nor the loss of the old one remains.
  RechazarEscrituraTabla(Demo(), QStringLiteral("DEMO140"), QStringLiteral("140"), "INSERT",
                         QStringLiteral("NEW.DAT = 5"), excepcion);
  Mensajes().Limpiar();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_EQ(Filas(140, QStringLiteral("A10")), antes);
  EXPECT_TRUE(p->Estado().ModeloModificado);
}

// Function 5 saves the boxes, writes the agency's file into the company's
// folder and offers the agency's page; a no opens nothing.
class F299Fichero : public F299Test {
 protected:
  // Leaves an open return with one typed change not yet saved, so that each test can see function
  // 5 store it. The company data are set after opening, and the messages are cleared last so that
  // the tests see just those of function 5.
  void Preparar() {
    Periodo("A10", 20100101, 20101231);
    Mensajes().Responder(true);  // the return not stored is calculated
    Abrir();
    ASSERT_TRUE(dir.isValid());
    // The path needs its final slash, because the file name is joined straight to it.
    ParametrosActual().RutaFicherosAEAT = dir.path() + QLatin1Char('/');
    // An activity with its CNAE-2009 code (Real Decreto 475/2007), which page 1
    // carries: the file is written with no warning.
    ParametrosActual().CNAEActividad = QStringLiteral("6920");
    ParametrosActual().CIF = QStringLiteral("B-12345678");
    Teclear("C0567", "1250");
    Mensajes().Limpiar();
  }
  // The name comes from the tax number without its hyphen, cut to eight characters: "B-12345678"
  // gives "B1234567", plus the extension of the form.
  QString Fichero() const { return dir.path() + QStringLiteral("/B1234567.200"); }
  // A new folder for each test, removed with its contents when the fixture is destroyed.
  QTemporaryDir dir;
};

TEST_F(F299Fichero, GrabaEscribeElFicheroYPregunta) {
  ASSERT_NO_FATAL_FAILURE(Preparar());
  EXPECT_TRUE(p->Barra1->Icono(5)->isEnabled());
  // The no has to be queued before function 5, which asks about the page in the same message that
  // announces the file.
  Mensajes().Responder(false);
  p->Barra1Funcion(5);
  EXPECT_EQ(Mensajes().Textos(), (QStringList{QStringLiteral("Se ha generado el fichero ") + Fichero() +
                                               QStringLiteral("|¿ Desea acceder a la página Web de la Agencia Tributaria ?")}));
  QFile f(Fichero());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray datos = f.readAll();
  EXPECT_TRUE(datos.startsWith("<T200020100"));
  EXPECT_TRUE(datos.endsWith("\r\n"));
  // The change left by Preparar is now stored: the return is no longer marked as changed, it can
  // be deleted, and its first row holds the typed amount.
  EXPECT_FALSE(p->Estado().ModeloModificado);
  EXPECT_TRUE(p->Barra1->Icono(2)->isEnabled());
  EXPECT_EQ(Filas(140, QStringLiteral("A10")).value(0), QStringLiteral("1/C0567=1.250,00"));
}

TEST_F(F299Fichero, UnaRutaQueNoExisteNoEscribeNada) {
  ASSERT_NO_FATAL_FAILURE(Preparar());
  // Replaces the valid folder set by Preparar; the no then declines to change the path.
  ParametrosActual().RutaFicherosAEAT = dir.path() + QStringLiteral("/no/existe/");
  Mensajes().Responder(false);
  p->Barra1Funcion(5);
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{QStringLiteral("La ruta para grabar el fichero no existe|Confirme si desea modificarla")}));
  // Neither the file nor the missing folders have been created. The row checked next is stored all
  // the same, so a bad path does not cost the user the typed boxes.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
  EXPECT_EQ(Filas(140, QStringLiteral("A10")).value(0), QStringLiteral("1/C0567=1.250,00"));
}

// A file that cannot be written shows its message and asks nothing.
TEST_F(F299Fichero, FalloDelEscritorSinPregunta) {
  ASSERT_NO_FATAL_FAILURE(Preparar());
  // A folder that already has the file's name makes opening it for writing fail, without depending
  // on the permissions of the user who runs the tests.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("B1234567.200")));
  p->Barra1Funcion(5);
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 0);
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_FALSE(Mensajes().Textos()[0].startsWith(QStringLiteral("Se ha generado")));
}

// After the delete the window does not move on to the ordinary return still stored: it goes blank
// on page 1, with no period, C0567 at zero and the delete icon disabled.
TEST_F(F299Test, BorrarLaComplementariaDejaLaOrdinaria) {
  Periodo("A10", 20100101, 20101231);
  Fila(140, QStringLiteral("A10"), 1, "C0567", QStringLiteral("50,00"));
  Fila(150, QStringLiteral("A10"), 1, "C0567", QStringLiteral("75,00"));
  Abrir();
  ASSERT_EQ(p->Estado().FicheroSoc, 150);
  Mensajes().Responder(true);
  p->Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos().value(0),
            QStringLiteral("¿Está seguro que desea borrar el Impuesto de Sociedades del ejercicio?|"));
  EXPECT_FALSE(Mensajes().Confirmaciones().value(0).botonSi);
  EXPECT_TRUE(Filas(150, QStringLiteral("A10")).isEmpty());
  EXPECT_EQ(Filas(140, QStringLiteral("A10")), QStringList{"1/C0567=50,00"});
  EXPECT_TRUE(p->Periodo->Valor().toString().isEmpty());
  EXPECT_EQ(Entrada("C0567")->Valor().toDouble(), 0.0);
  EXPECT_FALSE(p->Barra1->Icono(2)->isEnabled());
  EXPECT_EQ(p->Estado().Pagina, 1);
}

// SetUp has removed the periods begun in 2010 and none is added here. The window has to stay
// visible and silent, waiting for a code.
TEST_F(F299Test, SinPeriodoDe2010QuedaAbiertaEnElPeriodo) {
  p = std::make_unique<TF299>();
  ASSERT_TRUE(MostrarActiva(p.get()));
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_TRUE(p->isVisible());
  EXPECT_TRUE(p->Periodo->Valor().toString().isEmpty());
  EXPECT_TRUE(p->Periodo->isAncestorOf(QApplication::focusWidget()));
}

// The 2010 form's page buttons stand on their pages; 2010 has Boton18 and
// none of the 2011 buttons of pages 1 and 18.
TEST_F(F299Test, LosBotonesDePaginaDel2010) {
  Periodo("A10", 20100101, 20101231);
  Fila(140, QStringLiteral("A10"), 1, "C0567", QStringLiteral("50,00"));
  Abrir();
  const std::pair<const char*, int> botones[] = {{"Boton2_1", 2}, {"BotonBalance", 3}, {"BotonPyG", 7},
                                                 {"BotonIyG", 9}, {"BotonCP", 10},    {"Boton12", 12},
                                                 {"Boton595", 14}, {"Boton122", 15},  {"BotonFicha", 17},
                                                 {"Boton18", 18},  {"Boton19_2", 19}, {"Boton20_1", 20},
                                                 {"Boton22_3", 22}};
  // The parent is what matters: a button that belongs to its page's panel is shown and hidden with
  // it.
  for (const auto& [nombre, pagina] : botones) {
    auto* b = p->findChild<QToolButton*>(QString::fromLatin1(nombre));
    ASSERT_NE(b, nullptr) << nombre;
    EXPECT_EQ(b->parentWidget(), p->TableroPagina[pagina]) << nombre;
  }
  for (const char* n : {"Boton1_0", "Boton1_1", "Boton18_1", "Boton18_2"})
    EXPECT_EQ(p->findChild<QToolButton*>(QString::fromLatin1(n)), nullptr) << n;
}

// While open the screen is the return of 2010 that a statement saved from
// its page buttons reads again: recalculated in place and marked changed;
// once closed nothing is registered.
TEST_F(F299Test, UnEstadoGrabadoRecalculaLaDeclaracionAbierta) {
  Periodo("A10", 20100101, 20101231);
  Fila(140, QStringLiteral("A10"), 1, "C0567", QStringLiteral("50,00"));
  Fila(140, QStringLiteral("A10"), 2, "B0550", QStringLiteral("9,00"));
  Abrir();
  // The cast to the interface is needed to compare like with like, since a base subobject may lie
  // at another address than the window itself.
  ASSERT_EQ(RecargaImpuesto(2010), static_cast<IRecargaImpuestoSociedades*>(p.get()));
  // A page other than the first, to see that the recalculation does not move the user.
  p->MostrarPagina(14);
  // Passed by reference: the call sets it to 0 once the year has been dealt with.
  int ano = 2010;
  DevolverImpuesto(ano, true);
  EXPECT_EQ(ano, 0);
  EXPECT_TRUE(p->Estado().ModeloModificado);
  EXPECT_EQ(p->Estado().Pagina, 14);
  EXPECT_EQ(Entrada("C0567")->Valor().toDouble(), 50.0);  // typed entries kept
  EXPECT_EQ(Etiqueta("B0550"), QStringLiteral("0,00"));    // recalculated from no statements
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // Cleared by hand so that the window is destroyed with no pending change. Its destruction must
  // also remove it from the register, or the next saved statement would reach a dead window.
  p->Estado().ModeloModificado = false;
  p.reset();
  EXPECT_EQ(RecargaImpuesto(2010), nullptr);
}

// The printed return of 2010: the draft's own items of its pages 1, 2, 19,
// 20 and 25, the draft and the pre-calculation from the saved boxes.
class Borrador2010 : public F299Test {
 protected:
  // The base goes first because the deletes need the company open. The table number is padded to
  // three digits, 33 giving DEMO033. The 64 asterisks mark every position of the characteristics
  // text, so that page 1 shows which boxes can be marked from it.
  void SetUp() override {
    F299Test::SetUp();
    for (int f : {33, 127, 128, 130, 136, 138, 149, 188, 456})
      Sql(QStringLiteral("DELETE FROM \"DEMO%1\"").arg(f, 3, 10, QLatin1Char('0')));
    ParametrosActual().CIF = QStringLiteral("B12345674");
    ParametrosActual().Nombre = QStringLiteral("EMPRESA DEL BORRADOR SL");
    ParametrosActual().NombreSecretario = QStringLiteral("SECRETARIO");
    ParametrosActual().CodigoAdministracion = 28001;
    ParametrosActual().CaracteristicasSociedades = QString(64, QLatin1Char('*'));
    ReiniciarInformesRave();
  }
  // The viewer, the clock and the loaded reports outlive a test, so they are restored here, which
  // googletest runs even after a failed ASSERT. The base goes last, as it closes the return.
  void TearDown() override {
    EstablecerVisorPDF({});
    FijarReloj(QDateTime());
    ReiniciarInformesRave();
    F299Test::TearDown();
  }
  // Inserts one row with as many markers as there are fields, so Valores must have the same length
  // and order as Campos.
  void Insertar(int f, const QStringList& Campos, const QVariantList& Valores) {
    QStringList marcas;
    for (int i = 0; i < Campos.size(); ++i) marcas << QStringLiteral("?");
    Sql(QStringLiteral("INSERT INTO \"DEMO%1\" (%2) VALUES (%3)")
            .arg(f, 3, 10, QLatin1Char('0'))
            .arg(Campos.join(','), marcas.join(',')),
        Valores);
  }
  // Name and text of each text item on a page of the current report definition, not of a printed
  // PDF. It is empty when the project, the report or the page is missing, which the caller can
  // check; items with the same name leave just the last one.
  static QMap<QString, QString> Textos(const QString& Pagina) {
    QMap<QString, QString> t;
    TProyectoInforme* p = ProyectoRaveActual();
    TInformeDefinido* i = p ? p->Informe(QStringLiteral("Borrador")) : nullptr;
    TPaginaInforme* pg = i ? i->Pagina(Pagina) : nullptr;
    if (pg)
      for (const TElementoInforme& e : pg->Elementos)
        if (e.Tipo == TTipoElemento::Texto) t.insert(e.Nombre, e.Texto);
    return t;
  }
  // Loads the definition again before filling page i, so that texts written by an earlier fill do
  // not count. The state goes by reference because the fill also changes it, as with ExisteCierre.
  QMap<QString, QString> Rellenar(TEstadoImpuesto200& e, int i) {
    ProcesarInformeRave(0, QStringLiteral("SOCIEDADES2010,Borrador"), QStringLiteral("Pagina%1").arg(i));
    ProcesarInformeRave(7, QString(), QString());
    RellenarPaginaBorrador200(e, i);
    return Textos(QStringLiteral("Pagina%1").arg(i));
  }
  // A return state without a window. Its period "2010" must match the EJE of the rows a test
  // inserts, or the draft finds no data.
  static TEstadoImpuesto200 Estado2010() {
    TEstadoImpuesto200 e;
    e.Ejercicio = 2010;
    e.Periodo = QStringLiteral("2010");
    e.TipodePlan = 1;
    return e;
  }
  // Runs an action that prints and catches the PDF in place of the viewer. The result is empty
  // when no PDF was shown, "(pdf)" when there was one but no text could be taken from it, and
  // otherwise its text. The viewer is reset before returning because the function set refers to
  // local variables.
  QString Listado(const std::function<void()>& Accion) {
    QString pdf, texto;
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) {
      pdf = d.FicheroPDF;
      if (HayPdfATexto()) texto = TextoPdf(pdf);
    });
    Accion();
    EstablecerVisorPDF({});
    return pdf.isEmpty() ? QString() : texto.isEmpty() ? QStringLiteral("(pdf)") : texto;
  }
};

// Every list longer than its page: each page writes only items its
// definition holds, and only pages 1, 2, 19, 20 and 25 get any besides the
// company's NIF and name in each page's head.
TEST_F(Borrador2010, SusCincoPaginasYCadaElementoEnLaDefinicion) {
  // Seven administrators for six places: NIF_A_6 gets A6 and a seventh item must not be written.
  for (int n = 1; n <= 7; ++n)
    Insertar(33, {"COD", "NUM", "NIF", "ADM", "ADMPOD", "ADMCES", "ADMNOR", "PROPAI", "NOMCOM"},
             {1, n, QStringLiteral("A%1").arg(n), "*", 20100101, 0, "", "28", QStringLiteral("ADMIN %1").arg(n)});
  // The partners share table 33 with the administrators, so their NUM starts at 20. Eight partners
  // for six places are S1, S2 and S22 to S25, hence S25 in the last one. Shares of 60 and 30 leave
  // the 10,00 expected in SumaParticipaciones.
  Insertar(33, {"COD", "NUM", "NIF", "SOCIO", "SOCPOR", "SOCNOM"}, {1, 20, "S1", "*", 60.0, 600.0});
  Insertar(33, {"COD", "NUM", "NIF", "SOCIO", "SOCPOR", "SOCNOM"}, {1, 21, "S2", "*", 30.0, 300.0});
  for (int n = 22; n <= 27; ++n)
    Insertar(33, {"COD", "NUM", "NIF", "SOCIO", "SOCPOR"}, {1, n, QStringLiteral("S%1").arg(n), "*", 0.0});
  Insertar(456, {"EJE", "FECINI", "FECFIN", "FIJ", "NOFIJ", "NOMFIR", "NIFFIR", "FECIMP", "RES1"},
           {"2010", 20090701, 20100630, 12.0, 3.0, "FIRMANTE", "11111111H", 20100715, 5000.0});
  Insertar(149, {"EJE", "CAS1"}, {"2010", 10.0});
  for (int n = 1; n <= 7; ++n) {
    Insertar(138, {"EJE", "LIN", "DES", "ENT", "FIS", "PAIS", "IMP"}, {"2010", n, "SERVICIOS", "ENTIDAD", "", "KY", 100.0});
    // METVAL is 0 in the first line and 1 in the others, to tell an empty method from "1a". TIPVIN
    // 12 is printed as the twelfth letter, "l".
    Insertar(188, {"EJE", "LIN", "NIF", "FIS", "NOM", "PRO", "IMP", "TIPVIN", "TIPOPE", "INGPAG", "METVAL"},
             {"2010", n, QStringLiteral("V%1").arg(n), "*", "VINCULADA", "08", 75.0, 12, 3, 1, n == 1 ? 0 : 1});
  }
  // Eleven rows of 10 for the nine places C1384 to C1392. The total C0987 is 110,00, so it also
  // adds the two rows that are not listed.
  for (int n = 1; n <= 11; ++n) Insertar(127, {"EJE", "COD", "NIF", "IMP"}, {"2010", n, QStringLiteral("G%1").arg(n), 10.0});
  TEstadoImpuesto200 e = Estado2010();
  e.Complementaria = 2;
  QMap<int, QMap<QString, QString>> escritos;
  for (int i = 1; i <= 25; ++i) {
    ProcesarInformeRave(0, QStringLiteral("SOCIEDADES2010,Borrador"), QStringLiteral("Pagina%1").arg(i));
    // The texts of the untouched definition. Comparing them with those after the fill leaves in
    // escritos what the fill changed; a write that repeats the same text does not show.
    const QMap<QString, QString> antes = Textos(QStringLiteral("Pagina%1").arg(i));
    ASSERT_FALSE(antes.isEmpty()) << i;
    const QMap<QString, QString> despues = Rellenar(e, i);
    for (auto it = despues.begin(); it != despues.end(); ++it)
      if (it.value() != antes.value(it.key())) escritos[i].insert(it.key(), it.value());
  }
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(borrador_prueba::PaginasPropias(escritos), (QList<int>{1, 2, 19, 20, 25}));
  const auto& p1 = escritos[1];
  // Neither 1 July 2009 nor 30 June 2010 is a bound of the calendar year, so the kind of period is
  // "2".
  EXPECT_EQ(p1.value("C1001") + ' ' + p1.value("C1002") + ' ' + p1.value("C1003"),
            QStringLiteral("01/07/2009 30/06/2010 2"));
  EXPECT_EQ(p1.value("AdmCod"), QStringLiteral("28001"));
  EXPECT_EQ(p1.value("C0056") + p1.value("C0076"), QStringLiteral("XX"));
  // These boxes stay unmarked even though all 64 positions of the characteristics text have an
  // asterisk.
  for (const char* nunca : {"C0027", "C0050", "C0054", "C0057", "C0176"}) EXPECT_FALSE(p1.contains(nunca)) << nunca;
  EXPECT_EQ(p1.value("C0052"), QStringLiteral("X"));
  // The signatory is always the secretary on this form.
  EXPECT_EQ(p1.value("C1006"), QStringLiteral("SECRETARIO"));
  EXPECT_EQ(p1.value("C1010A") + ' ' + p1.value("C1010B") + ' ' + p1.value("C1010C"), QStringLiteral("15 Julio 2010"));
  EXPECT_TRUE(e.ExisteCierre);
  const auto& p2 = escritos[2];
  EXPECT_EQ(p2.value("NIF_A_6"), QStringLiteral("A6"));
  EXPECT_FALSE(p2.contains(QStringLiteral("NIF_A_7")));
  EXPECT_EQ(p2.value("NIF_B2_6"), QStringLiteral("S25"));
  EXPECT_EQ(p2.value("SumaParticipaciones"), QStringLiteral("10,00"));
  const auto& p19 = escritos[19];
  EXPECT_EQ(p19.value("NIF19") + '|' + p19.value("Fisica_C1_1"), QStringLiteral("B12345674|J"));
  EXPECT_EQ(p19.value("C1384") + p19.value("C1392"), QStringLiteral("G1G9"));
  EXPECT_EQ(p19.value("C0987"), QStringLiteral("110,00"));
  const auto& p20 = escritos[20];
  EXPECT_EQ(p20.value("NIF20") + '|' + p20.value("Fisica_19_1") + p20.value("Vinculacion_19_1") + p20.value("IP_19_1") +
                p20.value("Metodo_19_1") + '|' + p20.value("Metodo_19_2"),
            QStringLiteral("B12345674|FlI|1a"));
  const auto& p25 = escritos[25];
  EXPECT_EQ(p25.value("Desde") + ' ' + p25.value("Hasta") + ' ' + p25.value("C1620") + ' ' + p25.value("AdmCod2"),
            QStringLiteral("01/07/2009 30/06/2010 2 28001"));
}

// The kind of period from its bounds' texts: "3" when one of them is the
// calendar year's, "1" with no annual data.
TEST_F(Borrador2010, ElTipoDePeriodoPorSusFechas) {
  // With no signing date stored the draft takes today's, so the clock is fixed; 5 July gives "05",
  // with two digits.
  FijarReloj(QDateTime(QDate(2011, 7, 5), QTime(10, 0)));
  TEstadoImpuesto200 e = Estado2010();
  QMap<QString, QString> p1 = Rellenar(e, 1);
  EXPECT_FALSE(e.ExisteCierre);
  EXPECT_EQ(p1.value("C1001") + ' ' + p1.value("C1002") + ' ' + p1.value("C1003") + '|' + p1.value("C0041") + '|' +
                p1.value("C0042"),
            QStringLiteral("01/01/2010 31/12/2010 1||"));
  EXPECT_EQ(p1.value("C1010A") + ' ' + p1.value("C1010B"), QStringLiteral("05 Julio"));
  // The start is 1 January but the end is 30 September, so just one bound agrees with the calendar
  // year and the kind changes from "1" to "3". Page 25 must work it out alike.
  Insertar(456, {"EJE", "FECINI", "FECFIN"}, {"2010", 20100101, 20100930});
  p1 = Rellenar(e, 1);
  EXPECT_EQ(p1.value("C1002") + ' ' + p1.value("C1003"), QStringLiteral("30/09/2010 3"));
  EXPECT_EQ(Rellenar(e, 25).value("C1620"), QStringLiteral("3"));
  // A short characteristics text marks only the positions it has.
  ParametrosActual().CaracteristicasSociedades = QStringLiteral("*");
  p1 = Rellenar(e, 1);
  EXPECT_EQ(p1.value("C0001") + '|' + p1.value("C0002") + '|' + p1.value("C0055"), QStringLiteral("X||X"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

// F6 stores the return and prints the 25 pages from what it stored.
TEST_F(Borrador2010, F6GrabaEImprimeLasVeinticincoPaginas) {
  Periodo("2010", 20100101, 20101231);
  Fila(140, QStringLiteral("2010"), 1, "B0550", QStringLiteral("270.000,00"));
  Abrir();
  Mensajes().Limpiar();
  // The stored rows are removed after the window has loaded them, so what is found in the table
  // later can only come from the save made by F6.
  Sql(QStringLiteral("DELETE FROM \"DEMO140\""));
  const QString texto = Listado([] { Teclado::Pulsar(Qt::Key_F6); });
  ASSERT_FALSE(texto.isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_TRUE(Filas(140, QStringLiteral("2010")).join(' ').contains(QStringLiteral("B0550=270.000,00")));
  // One progress text per page, which checks the count of pages even where the PDF's text cannot
  // be read.
  EXPECT_EQ(Mensajes().textosProceso.filter(QStringLiteral("Página ")).size(), 25);
  EXPECT_FALSE(p->Estado().ModeloModificado);
  if (texto != QStringLiteral("(pdf)")) {
    EXPECT_TRUE(texto.contains(QStringLiteral("270.000,00")));
    EXPECT_TRUE(texto.contains(QStringLiteral("EMPRESA DEL BORRADOR SL")));
  }
}

// F7 prints the pre-calculation on the year's own page: the withholdings
// of C0595 between brackets, C0596 as stored.
TEST_F(Borrador2010, F7ElPrecalculoConLasRestadasEntreParentesis) {
  Periodo("2010", 20100101, 20101231);
  Fila(140, QStringLiteral("2010"), 1, "C0595", QStringLiteral("1.500,00"));
  Fila(140, QStringLiteral("2010"), 2, "C0596", QStringLiteral("2.500,00"));
  // Set before opening and printing; the printed page must show this type of company as "Unión
  // Temporal de Empresas".
  ParametrosActual().TipoEmpresa = 6;
  Abrir();
  Mensajes().Limpiar();
  const QString texto = Listado([] { Teclado::Pulsar(Qt::Key_F7); });
  ASSERT_FALSE(texto.isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Mensajes().textosProceso.filter(QStringLiteral("Generando borrador del precálculo del impuesto")).size(), 1);
  // The bracket rule is also checked directly on the function, so it is covered when the PDF gives
  // no text.
  EXPECT_EQ(TextoResumenImpuesto200(2010, QStringLiteral("C0595"), QStringLiteral("1.500,00")),
            QStringLiteral("(1.500,00)"));
  EXPECT_EQ(TextoResumenImpuesto200(2010, QStringLiteral("C0596"), QStringLiteral("2.500,00")),
            QStringLiteral("2.500,00"));
  if (texto != QStringLiteral("(pdf)")) {
    // The texts are read as UTF-8 because one of them has an accented letter, which fromLatin1
    // would split into two characters.
    for (const char* t : {"IMPUESTO DE SOCIEDADES 2010", "(1.500,00)", "Unión Temporal de Empresas"})
      EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
  }
}

}  // namespace
