// Screen 289, the 2013 return, on the demonstration company offscreen and
// by keyboard: the first period of 2013 found and its stored return read
// with the bank text of its result; a typed box saved with F1 (rows of
// file 140) and the window closed with no question; closing after a typed
// change asks; the page moves with the abridged format's skip and their
// focus; the delete; no period of 2013.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QPointer>
#include <QSaveFile>
#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "common/FicheroAgencia.h"
#include "app/InformesRave.h"
#include "app/VisorPDF.h"
#include "BorradorPrueba.h"
#include "corptax/data/BorradorImpuesto200.h"
#include "platform/report/ModeloInforme.h"
#include "platform/rtl/Reloj.h"
#include "support/PdfPrueba.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "controls/EditVZK.h"
#include "controls/Entrada.h"
#include "corptax/P289.h"
#include "corptax/data/Diseno200.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionInstalada.h"
#include "support/FicheroQueFalla.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"

namespace {

// Opens the return on a temporary copy of the installation with files 140 and 150 emptied, so what
// the screen finds is what the test stored. The form belongs to the fixture and has to be
// destroyed before the application closes.
class F289Test : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    OlvidarDisenos200();
    Mensajes().Limpiar();
    // The twenty-digit account from which the screen builds its bank text: the first test expects
    // the same digits in groups of four behind the country code and two check digits.
    ParametrosActual().CCC = QStringLiteral("21000418450200051332");
    // Plan type 1 is the abridged format, for which the page moves skip page 9.
    ParametrosActual().TipoPlan = 1;
    Sql(QStringLiteral("DELETE FROM \"DEMO140\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO150\""));
  }
  void TearDown() override {
    if (p) {
      // A test may end with unsaved changes. The flag is cleared so that destroying the form
      // cannot raise the closing question.
      p->Estado().ModeloModificado = false;
      p.reset();
    }
    OlvidarDisenos200();
    CerrarAplicacion();
  }
  TConexionBD* Demo() { return ConexionLocal(raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO"))); }
  void Sql(const QString& s, const QVariantList& v = {}) { Demo()->Ejecutar(s, v); }
  // Replaces the period if its code exists, then calls InicializarPeriodosLeidos, since the row
  // was written straight to the table. Dates are integers in the form yyyymmdd.
  void Periodo(const char* cod, int ini, int fin) {
    Sql(QStringLiteral("DELETE FROM \"DEMO020\" WHERE COD = ?"), {QString::fromLatin1(cod)});
    Sql(QStringLiteral("INSERT INTO \"DEMO020\" (COD, NOM, INI, FIN) VALUES (?, ?, ?, ?)"),
        {QString::fromLatin1(cod), QString::fromLatin1(cod), ini, fin});
    InicializarPeriodosLeidos();
  }
  // Stores one box of a return. The amount is the formatted text, such as 50,00, because that is
  // how the file keeps it. The file number goes unpadded into the table name, so it must have
  // three digits.
  void Fila(int f, const QString& ano, int dat, const char* nombre, const QString& tex) {
    Sql(QStringLiteral("INSERT INTO \"DEMO%1\" (ANO, DAT, NOMCAS, TEX) VALUES (?, ?, ?, ?)").arg(f),
        {ano, dat, QString::fromLatin1(nombre), tex});
  }
  // Gives the stored boxes as NAME=TEXT in DAT order, so a test can look for one entry or compare
  // the whole return. Names are trimmed before they are joined.
  QStringList Filas(int f, const QString& ano) {
    QStringList r;
    for (const QVariantList& v :
         Demo()->Ejecutar(QStringLiteral("SELECT NOMCAS, TEX FROM \"DEMO%1\" WHERE ANO = ? ORDER BY DAT").arg(f), {ano}).Filas)
      r << v[0].toString().trimmed() + '=' + v[1].toString();
    return r;
  }
  void Abrir() {
    p = std::make_unique<TF289>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    QApplication::processEvents();
  }
  // A box that is missing, or is not a label, gives a text that no expectation matches, so the
  // test fails with a readable message and not on a null pointer.
  QString Etiqueta(const char* n) const {
    auto* l = qobject_cast<QLabel*>(p->Casilla(QString::fromLatin1(n)));
    return l ? l->text() : QStringLiteral("(no hay)");
  }
  // Null when the box does not exist or is not an entry. Callers that use the result at once need
  // a name that belongs to an entry.
  TEntrada* Entrada(const char* n) const { return qobject_cast<TEntrada*>(p->Casilla(QString::fromLatin1(n))); }
  std::unique_ptr<TF289> p;
};

TEST_F(F289Test, LeeLaDeclaracionGrabadaDelPrimerPeriodoDe2013) {
  // B13 is inserted first and starts earlier, yet A13 is the period expected. Neither insertion
  // order nor starting date alone decides, and the stored rows are A13's.
  Periodo("B13", 20130101, 20131231);
  Periodo("A13", 20130701, 20140630);
  Fila(140, QStringLiteral("A13"), 1, "C0621", QStringLiteral("-1.234,56"));
  Fila(140, QStringLiteral("A13"), 2, "C0567", QStringLiteral("50,00"));
  Abrir();
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), QStringLiteral("A13"));
  EXPECT_EQ(p->Estado().FicheroSoc, 140);
  EXPECT_EQ(p->Complementaria->Valor().toInt(), 1);
  EXPECT_EQ(p->Estado().Pagina, 1);
  EXPECT_TRUE(p->TableroPagina[1]->isVisible());
  // C0621 is a label and is compared as text, sign and thousands point included, while C0567 is an
  // entry and is compared as a number.
  EXPECT_EQ(Etiqueta("C0621"), QStringLiteral("-1.234,56"));
  EXPECT_EQ(Etiqueta("Banco1"), QStringLiteral("ES91 2100 0418 4502 0005 1332"));
  EXPECT_EQ(Entrada("C0567")->Valor().toDouble(), 50.0);
  // The closing date shown is the end of the calendar year, although period A13 itself ends on
  // 30/06/2014.
  EXPECT_EQ(Etiqueta("C1002"), QStringLiteral("31/12/2013"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // Filling the boxes from the file must not count as an edit, or closing an untouched return
  // would ask.
  EXPECT_FALSE(p->Estado().ModeloModificado);
}

TEST_F(F289Test, LaComplementariaGrabadaSeLeeDelFichero150) {
  Periodo("2013", 20130101, 20131231);
  // With rows in file 150 and none in 140, the screen has to switch both its file and its return
  // type, where 1 is ordinary and 2 complementary.
  Fila(150, QStringLiteral("2013"), 1, "C0599", QStringLiteral("10,00"));
  Abrir();
  EXPECT_EQ(p->Estado().FicheroSoc, 150);
  EXPECT_EQ(p->Complementaria->Valor().toInt(), 2);
  EXPECT_EQ(Etiqueta("C0599"), QStringLiteral("10,00"));
}

TEST_F(F289Test, UnaCasillaTecleadaSeGrabaYSeCierraSinPreguntar) {
  Periodo("2013", 20130101, 20131231);
  // The answer is given before opening, because the question comes up while the form is being
  // shown.
  Mensajes().Responder(true);  // calculate the return not stored
  Abrir();
  EXPECT_EQ(Mensajes().Textos().value(0),
            QStringLiteral("El impuesto de sociedades del ejercicio 2013 no está grabado|Confirme que desea calcularlo"));
  // Forgets the opening question, so the count at the end covers the save and the close alone.
  Mensajes().Limpiar();
  // C0567 is on page 14, which has to be on show for the entry to take the focus.
  p->MostrarPagina(14);
  TEntrada* c0567 = Entrada("C0567");
  ASSERT_NE(c0567, nullptr);
  c0567->Foco();
  Teclado::Teclear(QStringLiteral("1250"));
  // Leaving the field makes the typed amount count: the changed flag is checked right after it.
  Teclado::Salir();
  EXPECT_TRUE(p->Estado().ModeloModificado);
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_FALSE(p->Estado().ModeloModificado);
  const QStringList filas = Filas(140, QStringLiteral("2013"));
  // The typed 1250 is stored formatted, as 1.250,00.
  EXPECT_TRUE(filas.contains(QStringLiteral("C0567=1.250,00"))) << filas.join(' ').toStdString();
  // Label texts are stored along with the amounts.
  EXPECT_TRUE(filas.contains(QStringLiteral("EtiDomiciliacion=Domiciliación")));
  // The form is taken from the unique_ptr because closing may destroy it, and the fixture would
  // then delete it twice. The QPointer turns null in that case, and the final delete does nothing.
  QPointer<TF289> f = p.release();
  EXPECT_TRUE(f->close());
  QApplication::processEvents();
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 0);
  delete f.data();
}

// The calculation declined: a save stores nothing over the period and
// says that the return is not calculated; opened again, the screen asks
// again, since nothing was stored.
TEST_F(F289Test, SinCalcularGrabarAvisaYNoGrabaLaCabecera) {
  Periodo("2013", 20130101, 20131231);
  Mensajes().Responder(false);
  Abrir();
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"El impuesto de sociedades del ejercicio 2013 no está grabado|Confirme que desea calcularlo"});
  Mensajes().Limpiar();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El impuesto de sociedades del ejercicio 2013 no está calculado|Indique el "
                                             "periodo y confirme el cálculo antes de grabarlo"});
  EXPECT_TRUE(Filas(140, QStringLiteral("2013")).isEmpty());
  // Without this the form could ask about unsaved changes while it is destroyed, and the question
  // would mix with those counted below.
  p->Estado().ModeloModificado = false;
  p.reset();
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  Abrir();
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 1);
  Teclado::Pulsar(Qt::Key_F1);
  // Once the calculation is accepted, the same key stores the return, so the refusal above depends
  // on the missing calculation and not on the period.
  EXPECT_FALSE(Filas(140, QStringLiteral("2013")).isEmpty());
}

TEST_F(F289Test, CerrarTrasUnCambioPreguntaYNoDejaLaVentana) {
  Periodo("2013", 20130101, 20131231);
  Fila(140, QStringLiteral("2013"), 1, "C0567", QStringLiteral("50,00"));
  Abrir();
  p->MostrarPagina(14);
  Entrada("C0567")->Foco();
  Teclado::Teclear(QStringLiteral("9"));
  Teclado::Salir();
  // Answering no to the closing question must cancel the close: close() returns false and the
  // window stays visible.
  Mensajes().Responder(false);
  EXPECT_FALSE(p->close());
  // An ASSERT, because the first confirmation is read by index further down.
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_EQ(Mensajes().Textos().last(), QStringLiteral("Se han producido cambios en el impuesto que no han sido "
                                                       "grabados|Confirme que desea cerrar la ventana"));
  EXPECT_FALSE(Mensajes().Confirmaciones()[0].botonSi);
  EXPECT_TRUE(p->isVisible());
}

// Figures typed only on page 18bis are a change to keep: closing asks.
class Pagina18bis : public F289Test {};

TEST_F(Pagina18bis, EdicionPreguntaAlCerrar) {
  Periodo("2013", 20130101, 20131231);
  Fila(140, QStringLiteral("2013"), 1, "C0567", QStringLiteral("50,00"));
  Abrir();
  // Page 18bis has index 19 in the form, so later pages are one above their printed number.
  p->MostrarPagina(19);
  Entrada("C0261")->Foco();
  Teclado::Teclear(QStringLiteral("300"));
  Teclado::Salir();
  // The amount typed in C0261 reaches C0267 through the page's own calculation, and the box store
  // already holds it formatted, before any save.
  EXPECT_EQ(p->Casillas().Texto(QStringLiteral("C0267")), QStringLiteral("300,00"));
  EXPECT_TRUE(p->Estado().ModeloModificado);
  Mensajes().Responder(false);
  EXPECT_FALSE(p->close());
  EXPECT_EQ(Mensajes().Textos().last(), QStringLiteral("Se han producido cambios en el impuesto que no han sido "
                                                       "grabados|Confirme que desea cerrar la ventana"));
}

// The selector's last item shows the pre-calculation page, read from its
// own file; a figure typed there is a change to keep: leaving for the
// return asks, and so does closing.
class Precalculo : public F289Test {};

// The page's 38 fields in two columns of 19, each after its title, none
// overlapping another or leaving the page, the column's order that of the
// settlement.
TEST_F(Precalculo, DosColumnasConSusTitulos) {
  Periodo("2013", 20130101, 20131231);
  Fila(160, QStringLiteral("2013"), 1, "P0567", QStringLiteral("1,00"));
  Abrir();
  QList<QWidget*> cajas;
  // The search covers the whole page, nested widgets included, so an entry added anywhere on it
  // changes the count of 38.
  for (QWidget* w : p->TableroPagina[0]->findChildren<TEntrada*>()) cajas << w;
  ASSERT_EQ(cajas.size(), 38);
  QList<QRect> ocupado;
  QMap<int, int> porColumna;
  for (QWidget* w : cajas) {
    // Each title is found by name: the word Titulo followed by the object name of its entry, as in
    // TituloP0335. Renaming one without the other breaks the pair.
    auto* titulo = p->TableroPagina[0]->findChild<QLabel*>(QStringLiteral("Titulo") + w->objectName());
    ASSERT_NE(titulo, nullptr) << w->objectName().toStdString();
    EXPECT_FALSE(titulo->text().isEmpty());
    // Geometry is relative to the parent widget, so comparing a title with its entry holds as long
    // as both have the same parent.
    EXPECT_LT(titulo->geometry().right(), w->geometry().left()) << w->objectName().toStdString();
    EXPECT_EQ(titulo->geometry().top(), w->geometry().top());
    for (const QRect& r : {titulo->geometry(), w->geometry()}) {
      // QRect::right gives the last pixel covered, so 761 allows a width of 762 from 0.
      EXPECT_LE(r.right(), 761);
      // Each rectangle is compared with those accepted before it, so every pair among the 76
      // titles and fields is checked once.
      for (const QRect& o : ocupado) EXPECT_FALSE(r.intersects(o)) << w->objectName().toStdString();
      ocupado << r;
    }
    // Fields with the same left edge form a column. The map has one key for each edge, so a field
    // out of line by one pixel would add a third count.
    ++porColumna[w->geometry().left()];
  }
  EXPECT_EQ(porColumna.values(), (QList<int>{19, 19}));
  auto caja = [&](const char* n) { return p->Casilla(QString::fromLatin1(n))->geometry(); };
  auto titulo = [&](const char* n) {
    return p->TableroPagina[0]->findChild<QLabel*>(QStringLiteral("Titulo") + QLatin1String(n))->text();
  };
  EXPECT_EQ(titulo("P0335"), QStringLiteral("RESULTADO DE PÉRDIDAS Y GANANCIAS"));
  EXPECT_EQ(titulo("P0585"), QStringLiteral("Deducción Art. 42 L.I.S., 36 Ley 43/95"));
  EXPECT_EQ(titulo("P0621"), QStringLiteral("LÍQUIDO A INGRESAR"));
  // The first column runs from the result to the bonuses, the second from
  // the double-taxation deductions to the amount to pay.
  EXPECT_LT(caja("P0335").top(), caja("P0567").top());
  // T14_6 is level with P0335 and to the right of P0567, so it heads the second column. P0621 is
  // level with P0567, so both columns end on the same row.
  EXPECT_EQ(caja("T14_6").top(), caja("P0335").top());
  EXPECT_GT(caja("T14_6").left(), caja("P0567").left());
  EXPECT_EQ(caja("P0621").top(), caja("P0567").top());
  EXPECT_EQ(qobject_cast<TEntrada*>(p->Casilla(QStringLiteral("P0558")))->Tipo(), Numero);
}

TEST_F(Precalculo, EdicionPreguntaAlCerrar) {
  Periodo("2013", 20130101, 20131231);
  Fila(140, QStringLiteral("2013"), 1, "C0567", QStringLiteral("50,00"));
  Abrir();
  Mensajes().Limpiar();
  // Accepts the calculation that the screen offers on finding nothing stored in file 160 for the
  // period.
  Mensajes().Responder(true);
  // Item 25 of the selector stands for page index 0, since the return's own pages take 1 to 24.
  // The handler is called directly because no key leaves the field here.
  p->NumeroPagina->setValor(25);
  p->NumeroPaginaSalidaconCambio();
  EXPECT_EQ(p->Estado().Pagina, 0);
  EXPECT_EQ(p->Estado().FicheroSoc, 160);
  EXPECT_TRUE(p->TableroPagina[0]->isVisible());
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"El impuesto de sociedades del ejercicio 2013 no está grabado|Confirme que desea calcularlo"});
  // Calculating the page does not count as an edit; typing in it does, a few lines below.
  EXPECT_FALSE(p->Estado().ModeloModificado);
  Entrada("P0567")->Foco();
  Teclado::Teclear(QStringLiteral("1250"));
  Teclado::Salir();
  EXPECT_TRUE(p->Estado().ModeloModificado);
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  p->NumeroPagina->setValor(3);
  p->NumeroPaginaSalidaconCambio();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Se han producido cambios en el impuesto que no han sido "
                                             "grabados|Confirme que desea continuar"});
  EXPECT_EQ(p->Estado().Pagina, 0);
  // After a refusal the selector has to go back to 25, or it would show page 3 while the
  // pre-calculation is still on screen.
  EXPECT_EQ(p->NumeroPagina->Valor().toInt(), 25);
  Mensajes().Responder(false);
  EXPECT_FALSE(p->close());
  EXPECT_EQ(Mensajes().Textos().last(), QStringLiteral("Se han producido cambios en el impuesto que no han sido "
                                                       "grabados|Confirme que desea cerrar la ventana"));
  // Saved into the pre-calculation file; the return's stays as it was.
  p->Periodo->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  // The save follows the file in use: the amount goes to 160, and the return in 140 keeps its
  // single row.
  EXPECT_TRUE(Filas(160, QStringLiteral("2013")).contains(QStringLiteral("P0567=1.250,00")));
  EXPECT_EQ(Filas(140, QStringLiteral("2013")), QStringList{"C0567=50,00"});
  EXPECT_FALSE(p->Estado().ModeloModificado);
  // Back to the return: no question, its stored boxes read again.
  Mensajes().Limpiar();
  p->NumeroPagina->setValor(14);
  p->NumeroPaginaSalidaconCambio();
  // The flag was cleared by the save, so moving back to the return finds nothing to ask about.
  EXPECT_TRUE(Mensajes().Confirmaciones().isEmpty());
  EXPECT_EQ(p->Estado().FicheroSoc, 140);
  EXPECT_EQ(Entrada("C0567")->Valor().toDouble(), 50.0);
  // The flag is raised by hand to show that the closing question also works for the return after
  // coming back from the pre-calculation.
  p->Estado().ModeloModificado = true;
  Mensajes().Responder(false);
  EXPECT_FALSE(p->close());
  EXPECT_EQ(Mensajes().Textos().last(), QStringLiteral("Se han producido cambios en el impuesto que no han sido "
                                                       "grabados|Confirme que desea cerrar la ventana"));
}

TEST_F(F289Test, MovimientosDePagina) {
  Periodo("2013", 20130101, 20131231);
  Fila(140, QStringLiteral("2013"), 1, "C0567", QStringLiteral("50,00"));
  Abrir();
  // Each case gives the starting page, the bar function and the page reached.
  struct TMov {
    int Desde, Funcion, Hasta;
  };
  // Functions 8 and 9 go back and forward, 33 and 35 go to the first and last page, and 34 also
  // moves forward. From 8 forward the result is 10, and from 10 back it is 8, because the abridged
  // format has no page 9. Pages 1 and 24 are the limits, where a further step stays put.
  for (const TMov& m : {TMov{8, 9, 10}, TMov{10, 8, 8}, TMov{1, 8, 1}, TMov{24, 9, 24}, TMov{13, 9, 14},
                        TMov{21, 34, 22}, TMov{5, 33, 1}, TMov{5, 35, 24}}) {
    p->MostrarPagina(m.Desde);
    p->Barra1Funcion(m.Funcion);
    EXPECT_EQ(p->Estado().Pagina, m.Hasta) << m.Desde << " " << m.Funcion;
    EXPECT_TRUE(p->TableroPagina[m.Hasta]->isVisible());
  }
  p->MostrarPagina(13);
  p->Barra1Funcion(9);
  // The focus may be on the entry itself or on an editor inside it. isAncestorOf does not count
  // the widget itself, so both are tested.
  EXPECT_TRUE(Entrada("C0567")->isAncestorOf(QApplication::focusWidget()) ||
              QApplication::focusWidget() == Entrada("C0567"));
  // With plan type 2 page 9 exists again, so the same move from page 8 stops there.
  p->Estado().TipodePlan = 2;
  p->MostrarPagina(8);
  p->Barra1Funcion(9);
  EXPECT_EQ(p->Estado().Pagina, 9);
}

TEST_F(F289Test, BorrarDejaElPeriodoSinFilas) {
  Periodo("2013", 20130101, 20131231);
  Fila(140, QStringLiteral("2013"), 1, "C0567", QStringLiteral("50,00"));
  // A row of another period, to show that the delete is confined to the period on screen.
  Fila(140, QStringLiteral("2012"), 1, "C0567", QStringLiteral("5,00"));
  Abrir();
  Mensajes().Responder(true);
  p->Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos().value(0), QStringLiteral("¿Está seguro que desea borrar el Impuesto de Sociedades del ejercicio?|"));
  EXPECT_TRUE(Filas(140, QStringLiteral("2013")).isEmpty());
  EXPECT_EQ(Filas(140, QStringLiteral("2012")).size(), 1);
  // Deleting also empties the period field and sets the boxes to zero, so the erased figures are
  // no longer on show.
  EXPECT_TRUE(p->Periodo->Valor().toString().isEmpty());
  EXPECT_EQ(Entrada("C0567")->Valor().toDouble(), 0.0);
}

TEST_F(F289Test, SinPeriodoDe2013SeCierra) {
  // Every period that starts in 2013 goes, whatever its code, because the screen looks for its
  // period by year.
  Sql(QStringLiteral("DELETE FROM \"DEMO020\" WHERE INI >= 20130101 AND INI <= 20131231"));
  InicializarPeriodosLeidos();
  // Held by a QPointer and not by the fixture, since the form closes by itself and may already be
  // destroyed when the test ends.
  QPointer<TF289> f = new TF289;
  // The screen closes itself once shown: no wait for it to become active,
  // which would read a window already freed.
  f->show();
  f->activateWindow();
  QApplication::processEvents();
  // The second pass handles what the first one posted, such as the closing that the form starts
  // once it is shown.
  QApplication::processEvents();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No existe ningún periodo contable correspondiente al ejercicio 2013|"});
  EXPECT_TRUE(f.isNull() || !f->isVisible());
  delete f.data();
}

// Function 5: the return is stored first, then the agency's file goes to
// the company's folder under the company and period codes.
class FicheroImpuesto2013 : public F289Test {
 protected:
  void SetUp() override {
    F289Test::SetUp();
    ASSERT_TRUE(carpeta.isValid());
    // The folder is set with its final slash. The message expected after writing has exactly one
    // slash between folder and file name.
    ParametrosActual().RutaFicherosAEAT = carpeta.path() + QLatin1Char('/');
    // An activity with its CNAE-2009 code (Real Decreto 475/2007), which page 1
    // carries: the file is written with no warning.
    ParametrosActual().CNAEActividad = QStringLiteral("6920");
    ParametrosActual().CIF = QStringLiteral("B12345678");
    // Without partners in file 033 the limit of 60 rows cannot interfere; the test of that limit
    // adds its own.
    Sql(QStringLiteral("DELETE FROM \"DEMO033\""));
  }
  void TearDown() override {
    // The factory is global and one test's lambda holds a reference to a local variable, so it
    // must not outlive that test.
    EstablecerFabricaFicheroAgencia({});
    F289Test::TearDown();
  }
  // A period with its stored return, open on the screen; the messages so
  // far forgotten.
  void AbrirGrabada(const char* Codigo, int Fichero = 140) {
    // The period and its single row are in place before the screen opens, so no calculation is
    // offered. File 150 opens the return as a complementary one. Rows of other files have to be
    // inserted before this call.
    Periodo(Codigo, 20130101, 20131231);
    Fila(Fichero, QString::fromLatin1(Codigo), 1, "C0567", QStringLiteral("50,00"));
    Abrir();
    Mensajes().Limpiar();
  }
  // Hidden files are listed too, so a temporary file left behind by a failed write would also be
  // seen.
  QStringList Escritos() const { return QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden); }
  QTemporaryDir carpeta;
};

// A return whose result boxes are blank while the stored pre-calculation
// holds a tax would be filed as declaring nothing: no file, and the reason.
TEST_F(FicheroImpuesto2013, SinResultadoYConPrecalculoNoEscribe) {
  // The pre-calculation holds a tax of 300,00 while the return, opened below, has C0567 alone and
  // blank result boxes.
  Fila(160, QStringLiteral("2013"), 1, "P0582", QStringLiteral("300,00"));
  Fila(160, QStringLiteral("2013"), 2, "P0621", QStringLiteral("300,00"));
  AbrirGrabada("2013");
  Mensajes().Responder(false);
  Teclado::Pulsar(Qt::Key_F5);
  EXPECT_TRUE(Escritos().isEmpty());
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("No se ha generado el fichero: la declaración no contiene ningún resultado y "
                                       "su precálculo sí|Calcule la declaración y grábela antes de generar el "
                                       "fichero")});
  // The refusal comes as a plain message: the offer of the agency's page belongs to a file that
  // was written.
  EXPECT_TRUE(Mensajes().Confirmaciones().isEmpty());
  // With its result the same return is written.
  p->Casillas().PonerImporte(QStringLiteral("C0621"), 300);
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  Teclado::Pulsar(Qt::Key_F5);
  // The name is made of the company code, the model and the period code: DEMO, 200 and 2013.
  EXPECT_EQ(Escritos(), QStringList{QStringLiteral("DEMO_200_2013.200")});
}

TEST_F(FicheroImpuesto2013, GrabaEscribeYOfreceLaPaginaDeLaAgencia) {
  AbrirGrabada("2013");
  p->MostrarPagina(14);
  Entrada("C0567")->Foco();
  Teclado::Teclear(QStringLiteral("75"));
  Teclado::Salir();
  ASSERT_TRUE(p->Estado().ModeloModificado);
  Mensajes().Limpiar();
  // Declines the agency's page, which is offered once the file exists.
  Mensajes().Responder(false);
  Teclado::Pulsar(Qt::Key_F5);
  EXPECT_EQ(Escritos(), QStringList{QStringLiteral("DEMO_200_2013.200")});
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("Ficheros generados: ") + carpeta.path() +
                        QStringLiteral("/DEMO_200_2013.200|¿ Desea acceder a la página Web de la Agencia Tributaria ?")});
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_TRUE(Mensajes().Confirmaciones()[0].botonSi);
  // Stored before it was written, and the progress windows all closed.
  EXPECT_TRUE(Filas(140, QStringLiteral("2013")).contains(QStringLiteral("C0567=75,00")));
  EXPECT_FALSE(p->Estado().ModeloModificado);
  // Every progress window opened on the way must be closed again, also on the paths where the file
  // is refused.
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
  EXPECT_EQ(Mensajes().textosProceso.filter(QStringLiteral("Generando fichero del impuesto")).size(), 1);
  QFile f(carpeta.filePath(QStringLiteral("DEMO_200_2013.200")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.startsWith("<T200020130A0000>"));
  // Page 14 opens with the amount typed, as saved.
  const qsizetype p14 = bytes.indexOf("<T200140>");
  ASSERT_GE(p14, 0);
  // The page tag takes 9 characters and one more precedes the amount, hence the 10. The amount
  // fills 17 digits, zero padded and in cents: 75,00 becomes 7500.
  EXPECT_EQ(bytes.mid(p14 + 10, 17), QByteArray("00000000000007500"));
}

TEST_F(FicheroImpuesto2013, LaComplementariaLlevaLaCEnElNombre) {
  AbrirGrabada("2013", 150);
  Mensajes().Responder(false);
  Teclado::Pulsar(Qt::Key_F5);
  EXPECT_EQ(Escritos(), QStringList{QStringLiteral("DEMO_C200_2013.200")});
}

TEST_F(FicheroImpuesto2013, PeriodoConBarraNoEscribe) {
  // The period code is part of the file name, so its slash would turn DEMO_200_13 into a folder.
  // The write ends in the path error, though the return is still stored.
  AbrirGrabada("13/14");
  Teclado::Pulsar(Qt::Key_F5);
  EXPECT_TRUE(Escritos().isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Se ha producido un error en el acceso a la ruta|")});
  EXPECT_EQ(Filas(140, QStringLiteral("13/14")).value(0), QStringLiteral("C0567=50,00"));
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

TEST_F(FicheroImpuesto2013, MasDeSesentaFilasRechaza) {
  // 65 rows exceed the limit of 60. The list is rejected as a whole and not cut, and no file
  // appears.
  for (int n = 1; n <= 65; ++n)
    Sql(QStringLiteral("INSERT INTO \"DEMO033\" (COD, NUM, NIF, SOCIO) VALUES (?, ?, ?, ?)"),
        {1, n, QStringLiteral("S%1").arg(n), QStringLiteral("*")});
  AbrirGrabada("2013");
  Teclado::Pulsar(Qt::Key_F5);
  EXPECT_TRUE(Escritos().isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("La lista de socios tiene más de 60 filas y el fichero "
                                                            "del impuesto admite 60 como máximo|")});
  // The stored return stays as saved.
  EXPECT_EQ(Filas(140, QStringLiteral("2013")).value(0), QStringLiteral("C0567=50,00"));
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

TEST_F(FicheroImpuesto2013, FalloDelEscritorSinPregunta) {
  // The factory supplies a writer that fails, which tests the error path without needing a full or
  // protected disk.
  EstablecerFabricaFicheroAgencia([](const QString& f) { return std::make_unique<TFicheroQueFalla>(f, 100); });
  AbrirGrabada("2013");
  Teclado::Pulsar(Qt::Key_F5);
  // A failed write must leave nothing in the folder, not even a partial file.
  EXPECT_TRUE(Escritos().isEmpty());
  // The message's second line names the file that could not be written.
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_TRUE(Mensajes().Textos().first().startsWith(
      QStringLiteral("Se ha producido un error en el acceso a la ruta|No se puede grabar el fichero ")))
      << Mensajes().Textos().first().toStdString();
  EXPECT_TRUE(Mensajes().Confirmaciones().isEmpty());
  EXPECT_EQ(Filas(140, QStringLiteral("2013")).size() > 0, true);
}

TEST_F(FicheroImpuesto2013, SinCarpetaPreguntaYNoEscribe) {
  ParametrosActual().RutaFicherosAEAT.clear();
  // Starts from 0 so that the value set by an accepted question can be told apart.
  ParametrosActual().PasoParametros = 0;
  AbrirGrabada("2013");
  Mensajes().Responder(false);
  Teclado::Pulsar(Qt::Key_F5);
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Debe configurar la ruta en donde se grabará el "
                                                            "fichero|Confirme si desea indicarla")});
  EXPECT_EQ(ParametrosActual().PasoParametros, 0);
  // The missing folder is noticed before the generation begins, so its progress text never
  // appears.
  EXPECT_TRUE(Mensajes().textosProceso.filter(QStringLiteral("Generando fichero del impuesto")).isEmpty());
  EXPECT_TRUE(Escritos().isEmpty());
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  Teclado::Pulsar(Qt::Key_F5);
  // Accepting leaves 8 in PasoParametros, but the file is not written in the same run: F5 has to
  // be pressed again.
  EXPECT_EQ(ParametrosActual().PasoParametros, 8);
  EXPECT_TRUE(Escritos().isEmpty());
}

// Page 1's "Código CNAE" on the screen, the draft and the written file:
// the activity's code of the national classification of 2009 (CNAE-2009,
// Real Decreto 475/2007, in force since 1 January 2009), "C.N.A.E.", and
// "C.N.A.E. 93" only when that one is blank or 0; with neither, a warning
// before the file is written.
struct TCasoCNAE2013 {
  const char* CNAE;
  const char* CNAE93;
  const char* Pagina1;  // the screen's box and the draft's item
  const char* Fichero;  // the four digits of the file's page-1 line
  // The warning does not stop the file: a case that expects it still ends with the file written,
  // with 0000 as its code.
  bool Aviso;
};

class CNAE2013 : public FicheroImpuesto2013, public ::testing::WithParamInterface<TCasoCNAE2013> {};

TEST_P(CNAE2013, Pagina1BorradorYFichero) {
  const TCasoCNAE2013& caso = GetParam();
  // Both codes are set before the screen opens, so page 1 reads them on loading.
  ParametrosActual().CNAEActividad = QString::fromLatin1(caso.CNAE);
  ParametrosActual().CNAE93Actividad = QString::fromLatin1(caso.CNAE93);
  AbrirGrabada("2013");
  const QString pagina1 = QString::fromLatin1(caso.Pagina1);
  EXPECT_EQ(p->Casillas().Texto(QStringLiteral("NAE")), pagina1);
  ReiniciarInformesRave();
  // Filling a draft page can change the state it is given, so it works on a copy and the screen
  // keeps its own.
  TEstadoImpuesto200 estado = p->Estado();
  EXPECT_EQ(borrador_prueba::Rellenar(estado, 1).value(QStringLiteral("NAE")), pagina1);
  ReiniciarInformesRave();
  // The messages shown when the file is opened for writing.
  QStringList alEscribir{QStringLiteral("(no se ha escrito)")};
  // The writer is created after the checks, so copying the messages at this moment shows what was
  // said before the file was opened. If no writer is ever created, the initial text stays and the
  // comparison fails.
  EstablecerFabricaFicheroAgencia([&alEscribir](const QString& f) {
    alEscribir = Mensajes().Textos();
    return std::make_unique<QSaveFile>(f);
  });
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  Teclado::Pulsar(Qt::Key_F5);
  const QString aviso = QStringLiteral("El código CNAE de la actividad no es válido|");
  EXPECT_EQ(alEscribir, caso.Aviso ? QStringList{aviso} : QStringList());
  // One message announces the file, and the warning, if due, comes before it.
  ASSERT_EQ(Mensajes().Textos().size(), caso.Aviso ? 2 : 1);
  EXPECT_TRUE(Mensajes().Textos().last().startsWith(QStringLiteral("Ficheros generados: ")));
  QFile f(carpeta.filePath(QStringLiteral("DEMO_200_2013.200")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  const qsizetype p1 = bytes.indexOf("<T200010>");
  ASSERT_GE(p1, 0);
  // The code takes the four characters that start 27 places after the beginning of the page 1 tag.
  EXPECT_EQ(bytes.mid(p1 + 27, 4), QByteArray(caso.Fichero));
}

INSTANTIATE_TEST_SUITE_P(Casos, CNAE2013,
                         ::testing::Values(TCasoCNAE2013{"4752", "", "4752", "4752", false},
                                           TCasoCNAE2013{"", "5211", "5211", "5211", false},
                                           TCasoCNAE2013{"4752", "5211", "4752", "4752", false},
                                           TCasoCNAE2013{"0000", "5211", "5211", "5211", false},
                                           TCasoCNAE2013{"", "", "", "0000", true},
                                           TCasoCNAE2013{"0000", "0000", "0000", "0000", true}));

// The printed return: the draft's own items of each page, the draft, the
// summary and the pre-calculation listing from the saved boxes.
class Borrador2013 : public F289Test {
 protected:
  void SetUp() override {
    F289Test::SetUp();
    // The numbers are padded to three digits, so 33 becomes DEMO033. These are the lists and
    // annexes the draft prints, and rows of the demonstration company would alter the expected
    // items.
    for (int f : {33, 127, 128, 130, 136, 138, 149, 188, 456}) Sql(QStringLiteral("DELETE FROM \"DEMO%1\"").arg(f, 3, 10, QLatin1Char('0')));
    ParametrosActual().CIF = QStringLiteral("B12345674");
    ParametrosActual().Nombre = QStringLiteral("EMPRESA DEL BORRADOR SL");
    ParametrosActual().NombreSecretario = QStringLiteral("SECRETARIO");
    ParametrosActual().CaracteristicasSociedades = QString(64, QLatin1Char('*'));
    ReiniciarInformesRave();
  }
  void TearDown() override {
    // The viewer, the clock and the report project are shared by the whole program, so they are
    // restored before the base class closes the application.
    EstablecerVisorPDF({});
    FijarReloj(QDateTime());
    ReiniciarInformesRave();
    F289Test::TearDown();
  }
  // Campos and Valores must have the same length, since the parameter marks are counted from the
  // field names alone.
  void Insertar(int f, const QStringList& Campos, const QVariantList& Valores) {
    QStringList marcas;
    for (int i = 0; i < Campos.size(); ++i) marcas << QStringLiteral("?");
    Sql(QStringLiteral("INSERT INTO \"DEMO%1\" (%2) VALUES (%3)")
            .arg(f, 3, 10, QLatin1Char('0'))
            .arg(Campos.join(','), marcas.join(',')),
        Valores);
  }
  // The text items of a page of the draft, by name.
  static QMap<QString, QString> Textos(const QString& Pagina) {
    // An empty map means that the project, the report or the page was not found. Elements that are
    // not text are left out.
    QMap<QString, QString> t;
    TProyectoInforme* p = ProyectoRaveActual();
    TInformeDefinido* i = p ? p->Informe(QStringLiteral("Borrador")) : nullptr;
    TPaginaInforme* pg = i ? i->Pagina(Pagina) : nullptr;
    if (pg)
      for (const TElementoInforme& e : pg->Elementos)
        if (e.Tipo == TTipoElemento::Texto) t.insert(e.Nombre, e.Texto);
    return t;
  }
  // Page i of the draft selected and filled; its items.
  QMap<QString, QString> Rellenar(TEstadoImpuesto200& e, int i) {
    // The page has to be selected in the project before it is filled, and its items are read back
    // from that same project. The state is passed by reference, so a test can check what the
    // filling left in it, such as ExisteCierre.
    ProcesarInformeRave(0, QStringLiteral("SOCIEDADES2013,Borrador"), QStringLiteral("Pagina%1").arg(i));
    RellenarPaginaBorrador200(e, i);
    return Textos(QStringLiteral("Pagina%1").arg(i));
  }
  // Sets the state by hand, so draft pages can be filled without opening the screen.
  TEstadoImpuesto200 Estado2013() {
    TEstadoImpuesto200 e;
    e.Ejercicio = 2013;
    e.Periodo = QStringLiteral("2013");
    e.TipodePlan = 1;
    return e;
  }
  // The text of the PDF the next listing shows.
  QString Listado(const std::function<void()>& Accion) {
    // Three results are possible: an empty text when no listing was shown, (pdf) when one was
    // shown but its text could not be extracted, and otherwise the text itself.
    QString pdf, texto;
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) {
      pdf = d.FicheroPDF;
      if (HayPdfATexto()) texto = TextoPdf(pdf);
    });
    Accion();
    // The callback refers to local variables of this function, so it is removed before they
    // disappear.
    EstablecerVisorPDF({});
    return pdf.isEmpty() ? QString() : texto.isEmpty() ? QStringLiteral("(pdf)") : texto;
  }
};

// With every list longer than its page and every annex filled, each page
// writes only items its definition holds, and only pages 1, 2, 18, 20, 21
// and 24 get any besides the company's NIF and name in each page's head.
TEST_F(Borrador2013, SoloSusPaginasYCadaElementoEnLaDefinicion) {
  for (int n = 1; n <= 7; ++n)
    Insertar(33, {"COD", "NUM", "NIF", "ADM", "ADMPOD", "ADMCES", "ADMNOR", "PROPAI", "NOMCOM"},
             {1, n, QStringLiteral("A%1").arg(n), "*", 20130101, 0, "*", "28", QStringLiteral("ADMIN %1").arg(n)});
  // The partners have 60 and 30 per cent, and the six that follow have 0. The 10,00 expected in
  // SumaParticipaciones is what remains up to 100.
  Insertar(33, {"COD", "NUM", "NIF", "SOCIO", "SOCPOR", "SOCNOM", "REPMEN"}, {1, 20, "S1", "*", 60.0, 600.0, "*"});
  Insertar(33, {"COD", "NUM", "NIF", "SOCIO", "SOCPOR", "SOCNOM"}, {1, 21, "S2", "*", 30.0, 300.0});
  for (int n = 22; n <= 27; ++n) Insertar(33, {"COD", "NUM", "NIF", "SOCIO", "SOCPOR"}, {1, n, QStringLiteral("S%1").arg(n), "*", 0.0});
  for (int n = 1; n <= 5; ++n)
    Insertar(130, {"LIN", "NIF", "NOM", "FECADQ", "FECVEN", "POR", "NOMIN", "RESUL"},
             {n, QStringLiteral("P%1").arg(n), "PARTICIPADA", 20100101, 0, 25.5, 1000.0, 0.0});
  Insertar(456, {"EJE", "FECINI", "FECFIN", "FIJ", "NOFIJ", "NOMFIR", "NIFFIR", "FECIMP", "FECINR", "RES1", "APL4", "REF1"},
           {"2013", 20130701, 20140630, 12.0, 3.0, "FIRMANTE", "11111111H", 20140715, 20140720, 5000.0, 250.0, "REF-1"});
  Insertar(149, {"EJE", "CAS1", "CAS54"}, {"2013", 10.0, 54.0});
  for (int n = 1; n <= 7; ++n) {
    Insertar(138, {"EJE", "LIN", "DES", "ENT", "FIS", "PAIS", "IMP"}, {"2013", n, "SERVICIOS", "ENTIDAD", "*", "KY", 100.0});
    Insertar(136, {"LIN", "TIP", "ENT", "PAIS", "VALOR", "POR"}, {n, n % 4, "FONDO", "LU", 50.0, 2.5});
    Insertar(188, {"EJE", "LIN", "NIF", "FIS", "NOM", "PRO", "IMP", "TIPVIN", "TIPOPE", "INGPAG", "METVAL"},
             {"2013", n, QStringLiteral("V%1").arg(n), "", "VINCULADA", "08", 75.0, n == 2 ? 0 : 12, 3, 2, 5});
  }
  // Ten companies of 10,00 each make the 100,00 of C0987, although the printed list ends with the
  // ninth.
  for (int n = 1; n <= 10; ++n) Insertar(127, {"EJE", "COD", "NIF", "IMP"}, {"2013", n, QStringLiteral("G%1").arg(n), 10.0});
  // Six rows of 1,50 make the 9,00 of C0988, and C1400 gives their count. The list itself ends
  // with R5.
  for (int n = 1; n <= 6; ++n) Insertar(128, {"EJE", "COD", "NIF", "IMP"}, {"2013", n, QStringLiteral("R%1").arg(n), 1.5});
  TEstadoImpuesto200 e = Estado2013();
  QMap<int, QMap<QString, QString>> escritos;
  for (int i = 1; i <= 24; ++i) {
    ProcesarInformeRave(0, QStringLiteral("SOCIEDADES2013,Borrador"), QStringLiteral("Pagina%1").arg(i));
    // The items are read before and after filling, and those whose text changed count as written.
    // An item filled with the text it already had would go unnoticed.
    const QMap<QString, QString> antes = Textos(QStringLiteral("Pagina%1").arg(i));
    ASSERT_FALSE(antes.isEmpty()) << i;
    const QMap<QString, QString> despues = Rellenar(e, i);
    for (auto it = despues.begin(); it != despues.end(); ++it)
      if (it.value() != antes.value(it.key())) escritos[i].insert(it.key(), it.value());
  }
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(borrador_prueba::PaginasPropias(escritos), (QList<int>{1, 2, 18, 20, 21, 24}));
  const auto& p1 = escritos[1];
  EXPECT_EQ(p1.value("C1001") + ' ' + p1.value("C1002") + ' ' + p1.value("C1003"),
            QStringLiteral("01/07/2013 30/06/2014 2"));
  EXPECT_EQ(p1.value("C0056"), QStringLiteral("X"));
  for (const char* nunca : {"C0027", "C0054", "C0059", "C0061"}) EXPECT_FALSE(p1.contains(nunca)) << nunca;
  EXPECT_EQ(p1.value("C0052"), QStringLiteral("X"));
  EXPECT_EQ(p1.value("C1006") + ' ' + p1.value("C1007"), QStringLiteral("FIRMANTE 11111111H"));
  EXPECT_EQ(p1.value("C1010A") + ' ' + p1.value("C1010B") + ' ' + p1.value("C1010C"), QStringLiteral("15 Julio 2014"));
  EXPECT_EQ(p1.value("C0041"), QStringLiteral("12"));
  EXPECT_EQ(p1.value("C1008"), QStringLiteral("20140720"));
  EXPECT_TRUE(e.ExisteCierre);
  const auto& p2 = escritos[2];
  // The sixth administrator shows that the list goes that far: code A6, F for a natural person and
  // X for the representative mark.
  EXPECT_EQ(p2.value("NIF_A_6") + p2.value("Fisica_A_6") + p2.value("Representante_A_6"), QStringLiteral("A6FX"));
  // The province is stored as code 28 and printed by its name.
  EXPECT_EQ(p2.value("Domicilio_A_1"), QStringLiteral("Madrid"));
  EXPECT_EQ(p2.value("NIF_B1_4") + '|' + p2.value("Porcentaje_B1_4") + '|' + p2.value("Importe1_B1_4"),
            QStringLiteral("P4|25,50|1.000,00"));
  EXPECT_FALSE(p2.contains(QStringLiteral("Importe13_B1_1")));  // 0 is not printed
  EXPECT_EQ(p2.value("NIF_B2_1") + p2.value("Representante_B2_1") + '|' + p2.value("Nominal_B2_1"),
            QStringLiteral("S1X|600,00"));
  // Every partner counts, the eighth too.
  EXPECT_EQ(p2.value("SumaParticipaciones"), QStringLiteral("10,00"));
  const auto& p18 = escritos[18];
  EXPECT_EQ(p18.value("C1650") + '|' + p18.value("C1659") + '|' + p18.value("C1601"), QStringLiteral("5.000,00|250,00|REF-1"));
  EXPECT_EQ(p18.value("C1501") + '|' + p18.value("C1554"), QStringLiteral("10,00|54,00"));
  const auto& p20 = escritos[20];
  EXPECT_EQ(p20.value("Fisica_C1_6") + p20.value("PaisCodigo_C1_6") + '|' + p20.value("Importe_C1_6"),
            QStringLiteral("FKY|100,00"));
  EXPECT_EQ(p20.value("Tipo_C2_1") + '|' + p20.value("Participacion_C2_1"), QStringLiteral("1|2,5"));
  EXPECT_FALSE(p20.contains(QStringLiteral("Tipo_C2_4")));  // kind 0
  EXPECT_EQ(p20.value("C1384") + p20.value("C1392"), QStringLiteral("G1G9"));
  // The totals of every row, the tenth group company too.
  EXPECT_EQ(p20.value("C0987"), QStringLiteral("100,00"));
  EXPECT_EQ(p20.value("C0988") + '|' + p20.value("C1400") + '|' + p20.value("C1398"), QStringLiteral("9,00|6|R5"));
  const auto& p21 = escritos[21];
  EXPECT_EQ(p21.value("NIF_19_1") + p21.value("Fisica_19_1") + p21.value("Vinculacion_19_1") + p21.value("IP_19_1") +
                p21.value("Metodo_19_1") + p21.value("Operacion_19_1"),
            QStringLiteral("V1JlP2b3"));
  EXPECT_EQ(p21.value("Vinculacion_19_2"), QString());
  const auto& p24 = escritos[24];
  EXPECT_EQ(p24.value("Desde") + ' ' + p24.value("Hasta") + ' ' + p24.value("C1620"),
            QStringLiteral("01/07/2013 30/06/2014 2"));
  EXPECT_EQ(p24.value("NIFA"), QStringLiteral("B12345674"));
}

TEST_F(Borrador2013, SinDatosAnualesElAnoNaturalYHoy) {
  // The clock is fixed because, with no annual data, the signing date is today's: 5 July 2014
  // gives 05, Julio and 2014.
  FijarReloj(QDateTime(QDate(2014, 7, 5), QTime(10, 0)));
  TEstadoImpuesto200 e = Estado2013();
  e.Complementaria = 2;
  const QMap<QString, QString> p1 = Rellenar(e, 1);
  EXPECT_FALSE(e.ExisteCierre);
  // Without a stored period the calendar year is printed with type 1. The test before this one has
  // a period from July to June, which gives type 2.
  EXPECT_EQ(p1.value("C1001") + ' ' + p1.value("C1002") + ' ' + p1.value("C1003"),
            QStringLiteral("01/01/2013 31/12/2013 1"));
  EXPECT_EQ(p1.value("C1010A") + ' ' + p1.value("C1010B") + ' ' + p1.value("C1010C"), QStringLiteral("05 Julio 2014"));
  // The signer falls back to the secretary in the company's parameters.
  EXPECT_EQ(p1.value("C1006"), QStringLiteral("SECRETARIO"));
  EXPECT_EQ(p1.value("C0176"), QStringLiteral("X"));
  EXPECT_EQ(p1.value("C0041"), QString());
  EXPECT_EQ(Rellenar(e, 24).value("C1620"), QStringLiteral("1"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

// F6 stores the return and prints the 24 pages from what it stored; a
// stored row the page lacks is ignored without a window.
TEST_F(Borrador2013, F6GrabaEImprimeElBorrador) {
  Periodo("2013", 20130101, 20131231);
  Fila(140, QStringLiteral("2013"), 1, "C0621", QStringLiteral("31.187,50"));
  Fila(140, QStringLiteral("2013"), 2, "NoEsUnaCasilla", QStringLiteral("1,00"));
  Abrir();
  Mensajes().Limpiar();
  // The rows are removed after the screen has read them, so finding them again proves that F6
  // stored the return from its boxes before printing.
  Sql(QStringLiteral("DELETE FROM \"DEMO140\""));
  const QString texto = Listado([] { Teclado::Pulsar(Qt::Key_F6); });
  EXPECT_FALSE(texto.isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_TRUE(Filas(140, QStringLiteral("2013")).contains(QStringLiteral("C0621=31.187,50")));
  // One progress text for each of the 24 pages shows that none was skipped.
  EXPECT_EQ(Mensajes().textosProceso.filter(QStringLiteral("Página ")).size(), 24);
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
  ASSERT_NE(texto, QStringLiteral("(pdf)"));
  {
    EXPECT_TRUE(texto.contains(QStringLiteral("31.187,50")));
    EXPECT_TRUE(texto.contains(QStringLiteral("EMPRESA DEL BORRADOR SL")));
  }
}

TEST_F(Borrador2013, F7ResumenConLasRestadasEntreParentesis) {
  Periodo("2013", 20130101, 20131231);
  // T14_5 is a subtracted line and must appear in brackets, while B0552 is printed plain; the last
  // check makes sure the brackets are not given to every amount.
  Fila(140, QStringLiteral("2013"), 1, "T14_5", QStringLiteral("1.500,00"));
  Fila(140, QStringLiteral("2013"), 2, "B0552", QStringLiteral("2.500,00"));
  ParametrosActual().TipoEmpresa = 6;
  // The postcode is a number, so its leading zero has to be restored on paper: 8001 is printed as
  // 08001.
  ParametrosActual().CodigoPostal = 8001;
  ParametrosActual().Poblacion = QStringLiteral("Barcelona");
  Abrir();
  Mensajes().Limpiar();
  const QString texto = Listado([] { Teclado::Pulsar(Qt::Key_F7); });
  ASSERT_FALSE(texto.isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Mensajes().textosProceso.filter(QStringLiteral("Generando resumen del impuesto")).size(), 1);
  // The wording can be checked only where the PDF's text can be extracted; elsewhere it is enough
  // that a listing was shown.
  if (texto != QStringLiteral("(pdf)")) {
    for (const char* t : {"IMPUESTO DE SOCIEDADES 2013", "(1.500,00)", "2.500,00", "Unión Temporal de Empresas",
                          "08001. Barcelona"})
      EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(texto.contains(QStringLiteral("(2.500,00)")));
  }
}

// On the pre-calculation page F7 prints on the year before's summary page,
// which must be installed.
TEST_F(Borrador2013, F7EnElPrecalculoNecesitaLosFicherosDe2012) {
  Periodo("2013", 20130101, 20131231);
  Fila(160, QStringLiteral("2013"), 1, "T14_5", QStringLiteral("1.500,00"));
  Fila(140, QStringLiteral("2013"), 1, "C0567", QStringLiteral("1,00"));
  Abrir();
  // Showing page 0 is followed by the period's exit handler, so that the boxes are read from the
  // pre-calculation file.
  p->MostrarPagina(0);
  p->PeriodoSalidaconCambio();
  Mensajes().Limpiar();
  const QString texto = Listado([this] { p->Barra1Funcion(7); });
  ASSERT_FALSE(texto.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  // The first progress text is the storing, so the page is saved before anything is printed.
  EXPECT_EQ(Mensajes().textosProceso.value(0), QStringLiteral("Grabando datos de precálculo"));
  if (texto != QStringLiteral("(pdf)")) {
    EXPECT_TRUE(texto.contains(QStringLiteral("PRECÁLCULO IMPUESTO DE SOCIEDADES 2013")));
    EXPECT_TRUE(texto.contains(QStringLiteral("(1.500,00)")));
  }
  // Removes the 2012 files that the summary page comes from, so the second attempt has to stop
  // with a message and show no listing.
  ASSERT_TRUE(QDir(raiz.Ruta(QStringLiteral("ZIDUDU/SOCIEDADES/SOC2012"))).removeRecursively());
  Mensajes().Limpiar();
  EXPECT_TRUE(Listado([this] { p->Barra1Funcion(7); }).isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Faltan fichero para listar borrador del precálculo del impuesto|")});
  // The pre-calculation was stored all the same.
  EXPECT_TRUE(Filas(160, QStringLiteral("2013")).contains(QStringLiteral("T14_5=1.500,00")));
}

}  // namespace
