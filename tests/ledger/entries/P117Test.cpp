// Screen 117, treasury documents, on every engine that runs here, over
// tables made from the shipped field catalogue: a Norma 43 statement
// imported into the lines (its questions, a damaged file refused), the
// save refused while a line has no subaccount, each line posted as an
// entry of two lines, and the line's own checks.
//
// Company: 9-digit subaccounts; period 2015; series T with entries T/1 to
// T/41 stored; bank subaccount 572000001 with CCC 21000418450200051332,
// locked until 05/01/2015 (file 451); concept "LUZ" in file 19.

#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "support/TablasCatalogo.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/CodigosPagina.h"
#include "data/Tablas.h"
#include "ledger/entries/P117.h"
#include "platform/win/Rutas.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "controls/Entrada.h"
#include "controls/VisorDocumento.h"
#include "support/EmpresaPantalla.h"
#include "support/PdfPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

#include <gtest/gtest.h>

namespace {

// Numbers of the files these tests work on. SetUp() creates one table per number, so a file that a
// test inserts into or reads has to be listed here first.
const QList<int> kFicheros = {4, 6, 7, 19, 20, 25, 26, 27, 30, 31, 59, 76, 78, 80, 415, 443, 447, 451};

// Parameters, periods, main data and scripted messages are reached through global accessors and
// outlive a test. This runs before the fixture is built and again after it is torn down, so a flag
// such as NoModificarTesoreria cannot leak into the next test.
void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// Joins the fields of one record and checks that it comes to exactly 80 bytes, so a mistyped field
// width fails here and not as a puzzling import result. It uses EXPECT because gtest's ASSERT
// macros cannot return from a function that has a result.
QByteArray R(std::initializer_list<QByteArray> Campos) {
  QByteArray r;
  for (const QByteArray& c : Campos) r += c;
  EXPECT_EQ(r.size(), 80) << r.constData();
  return r;
}
QByteArray B(int n) { return QByteArray(n, ' '); }
// Account header: entity 2100, office 0418 and the account, which match the stored CCC once its
// two check digits, 45, are skipped. The dates are yymmdd, and the amount after the "2" is the
// opening balance in cents, 100000 for 1000.00. Passing another account makes the statement belong
// to a different one.
QByteArray R11(const char* Cuenta = "0200051332") {
  return R({"11", "2100", "0418", Cuenta, "150101", "150131", "2", "00000000100000", "978", "3",
            QByteArray("EMPRESA DEMO SL") + B(14)});
}
// One movement. The same date fills both date fields, Clave is "1" for a payment and "2" for an
// income, and Importe is 14 digits of cents without a sign, so 00000000012345 is 123.45.
QByteArray R22(const char* Fecha, const char* Clave, const char* Importe) {
  return R({"22", "    ", "0418", Fecha, Fecha, "02", "099", Clave, Importe, "0000000000", "000000000000", B(16)});
}
// Concept record of the movement before it, with the text padded to 38 bytes. A longer text gets
// no padding and makes the record exceed 80 bytes, which R() reports.
QByteArray R23(const char* Dato, const QByteArray& Texto) { return R({"23", Dato, Texto + B(38 - Texto.size()), B(38)}); }
// Closing record of the account. Totales is 53 digits: number of payments (5) and their sum (14),
// number of incomes (5) and their sum (14), the sign key (1) and the final balance (14). Cuenta
// has to repeat the account given to R11(), or the two records no longer belong together.
QByteArray R33(const char* Cuenta, const char* Totales) {
  return R({"33", "2100", "0418", Cuenta, Totales, "978", "    "});
}
// End-of-file record. In these fixtures the number includes this record too: Extracto() has seven
// records and carries 000007, so a test that inserts one has to write 000008.
QByteArray R88(const char* Numero) { return R({"88", "999999999999999999", Numero, B(54)}); }

// The worked statement: a payment of 123.45 on 15/01 (two concept records),
// an income of 500.00 on 31/01.
QList<QByteArray> Extracto() {
  // The totals agree with the movements: 100000 opening, less 12345 paid, plus 50000 received,
  // gives the closing 137655. Tests change records by their index here (0 header, 1 and 4
  // movements, 3 the second concept, 5 totals, 6 end), so moving one breaks them.
  return {R11(),
          R22("150115", "1", "00000000012345"),
          R23("01", "RECIBO LUZ ENERO"),
          R23("02", "COMPANIA ELECTRICA SA"),
          R22("150131", "2", "00000000050000"),
          R33("0200051332", "00001000000000123450000100000000050000200000000137655"),
          R88("000007")};
}

// Fixture shared by both engines. SetUp() builds the company but opens no form, because several
// tests must still write settings or stored rows that the form reads. A test then normally runs
// Escribir(), Abrir(), Cabecera() and Importar() in that order, and looks at Buffer() before the
// save and at the tables after it.
class P117Test : public ::testing::TestWithParam<TMotorBD> {
 protected:
  // The catalogue is checked before anything else, since an empty column list would create useless
  // tables. The parameters are set before the company is built, and the tables exist before the
  // first row goes in.
  void SetUp() override {
    for (int f : kFicheros) ASSERT_FALSE(tablas_catalogo::ColumnasInstaladas(f).isEmpty()) << f;
    ReiniciarEstado();
    ParametrosActual().DigitosPlan = 9;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2015");
    ParametrosActual().SaldoCuenta = 1;
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    e->App().Moneda = MoEuros;
    for (int f : kFicheros) {
      const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
      // OtroPuesto() takes its sentence with %1 in place of the table name, so the real name is
      // replaced by that mark. The quoted form goes first; the other way round the quotes would
      // stay behind around %1. The loop variable is a copy because replace() changes it in place.
      for (QString s : SentenciasCrearTablaFichero(GetParam(), TEmpresaPantalla::Tabla(f), columnas, false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(TEmpresaPantalla::Tabla(f), QStringLiteral("%1")));
    }
    // MES is left blank so that no month is locked at the start; a later test puts a mark there to
    // lock January.
    e->Insertar(20, {{"COD", "2015"}, {"NOM", "Año 2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"MON", 2},
                     {"MES", ""}});
    e->Insertar(4, {{"COD", "T"}, {"NOM", "Tesorería"}});
    e->Insertar(19, {{"COD", "LUZ"}, {"NOM", "RECIBO * DE LUZ"}});
    e->Insertar(415, {{"COD", "572000001"}, {"NOM", "Banco"}, {"TIP", 4}, {"CCC", "21000418450200051332"}});
    e->Insertar(415, {{"COD", "628000001"}, {"NOM", "Suministros"}});
    e->Insertar(415, {{"COD", "430000001"}, {"NOM", "Cliente"}});
    e->Insertar(451, {{"CTA", "572000001"}, {"FEC", 20150105}});
    // The highest stored number of series T is what matters: with 41 taken, new lines are proposed
    // as 42 and 43. Counts of files 6 and 7 in the tests include this entry and its single line.
    e->Insertar(6, {{"EJE", "2015"}, {"SER", "T"}, {"COD", 41}, {"FEC", 20150102}, {"DES", "ANTERIOR"},
                    {"DEB", 1.0}, {"HAB", 1.0}, {"TIPINT", 0}});
    // This debit of 1.00 on 02/01 is also the whole balance of 430000001, which the line checks
    // expect to see at 10/01.
    e->Insertar(7, {{"EJE", "2015"}, {"SER", "T"}, {"COD", 41}, {"LIN", 1}, {"FEC", 20150102},
                    {"CTA", "430000001"}, {"DEB", 1.0}, {"HAB", 0.0}});
    fichero = e->Raiz() + QStringLiteral("/EXTRACTO.Q43");
  }
  void TearDown() override {
    // The form is destroyed before the company whose tables it works on, and the global state is
    // reset last, when neither can touch it any more.
    p.reset();
    e.reset();
    ReiniciarEstado();
  }
  void Abrir() {
    // The new form is constructed before the assignment destroys an old one. Tests that open the
    // screen several times therefore call p.reset() first, so that two forms never coexist. The
    // ASSERT below leaves this helper but not the calling test.
    p = std::make_unique<TF117>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  // Works a field as a user does: focus, keys, then leaving it, which is when the form reacts. An
  // empty text just visits the field and leaves it. A widget that is not a TControlDatos gets no
  // focus call, so the keys go to whatever has the focus.
  void Teclear(QWidget* Campo, const QString& Texto) {
    if (auto* c = dynamic_cast<TControlDatos*>(Campo)) c->Foco();
    if (!Texto.isEmpty()) Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  // Replaces the statement file as a whole. The line ends are added outside the 80 bytes of each
  // record, and the QFile closes on return, so the data is on disk before the import opens it.
  void Escribir(const QList<QByteArray>& Registros) {
    QFile f(fichero);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QByteArray& r : Registros) f.write(r + "\r\n");
  }
  // Document 2015/1 begun: bank subaccount and series typed.
  void Cabecera() {
    // Leaving the number looks the document up. Insertar must be true, meaning that document 1 is
    // not stored yet; a test that has already saved it types the number itself and does not come
    // through here.
    Teclear(p->Numero, QStringLiteral("1"));
    ASSERT_TRUE(p->Barra1->Insertar);
    Teclear(p->CuentaPrincipal, QStringLiteral("572000001"));
    Teclear(p->Serie, QStringLiteral("T"));
  }
  // There is no import button to press: leaving the field with a path in it starts the import. The
  // screen empties the field afterwards, whether the lines were taken or refused.
  void Importar() { Teclear(p->NombreFichero, fichero); }
  // "LIN DOC FEC CON CAR ING CTA" of every line in the buffer, by line.
  QStringList Buffer() {
    // Rows are collected in a map keyed by LIN, so the result does not depend on the buffer's own
    // order. Amounts are given in whole cents to compare exactly: 123.45 shows as 12345. An empty
    // concept leaves two spaces together, and a missing subaccount leaves a trailing one. The
    // buffer's cursor ends past the last row.
    QStringList r;
    TClientDataSet* b = p->Barra1->FicheroDetalle(1);
    QMap<int, QString> filas;
    for (b->First(); !b->Eof(); b->Next()) {
      auto t = [b](const char* c) { return b->FieldByName(QString::fromLatin1(c))->AsString().trimmed(); };
      filas[int(b->FieldByName(QStringLiteral("LIN"))->AsInteger())] =
          QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
              .arg(t("LIN"), t("DOC"), t("FEC"), t("CON"))
              .arg(qRound64(b->FieldByName(QStringLiteral("CAR"))->AsFloat() * 100))
              .arg(qRound64(b->FieldByName(QStringLiteral("ING"))->AsFloat() * 100))
              .arg(t("CTA"));
    }
    for (const QString& f : filas) r << f;
    return r;
  }
  // Writes the subaccount straight into the buffered row, without going through the form's
  // Subcuenta field and its reactions. Locate() finds the row, so it does not matter where
  // Buffer() left the cursor.
  void AsignarSubcuenta(int Lin, const char* Cuenta) {
    TClientDataSet* b = p->Barra1->FicheroDetalle(1);
    ASSERT_TRUE(b->Locate(QStringLiteral("LIN"), Lin));
    b->Edit();
    b->FieldByName(QStringLiteral("CTA"))->setValue(QString::fromLatin1(Cuenta));
    b->Post();
  }
  std::string Vistos() const { return Mensajes().Textos().join('\n').toStdString(); }

  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF117> p;
  QString fichero;
};

TEST_P(P117Test, TheWorkedStatementImportsItsLinesAndSavesAsEntries) {
  Escribir(Extracto());
  Abrir();
  Cabecera();
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  Importar();
  // The account matches the CCC and both dates lie inside 2015, so the final confirmation is the
  // one question expected. ASSERT protects the [0] below from an empty list.
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1) << Vistos();
  EXPECT_EQ(Mensajes().Confirmaciones()[0].linea1, QStringLiteral("Confirme que desea importar los movimientos del fichero"));
  // The first movement has two concept records, and the line keeps the text of the second, not
  // "RECIBO LUZ ENERO". The second movement has none, so its concept is empty.
  EXPECT_EQ(Buffer(), (QStringList{"1 42 20150115 COMPANIA ELECTRICA SA 12345 0 ", "2 43 20150131  0 50000 "}));
  EXPECT_TRUE(p->NombreFichero->Text().isEmpty());

  // Without subaccounts nothing is saved.
  Mensajes().Limpiar();
  // The refusal must come before anything is written: no document in file 30, and file 6 still
  // holding just T/41.
  EXPECT_FALSE(p->Barra1->Grabacion());
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Existen líneas a las que no se ha asignado una subcuenta|Los asientos no se grabarán"});
  EXPECT_TRUE(e->Filas(30, QStringLiteral("EJE,COD")).isEmpty());
  EXPECT_EQ(e->Filas(6, QStringLiteral("EJE,SER,COD")).size(), 1);

  AsignarSubcuenta(1, "628000001");
  AsignarSubcuenta(2, "430000001");
  Mensajes().Limpiar();
  ASSERT_TRUE(p->Barra1->Grabacion()) << Vistos();
  EXPECT_EQ(e->Filas(31, QStringLiteral("EJE,COD,LIN")).size(), 2);
  QStringList asientos;
  for (const QVariantMap& c : e->Filas(6, QStringLiteral("EJE,SER,COD")))
    asientos << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                    .arg(c.value("COD").toInt())
                    .arg(c.value("FEC").toInt())
                    .arg(c.value("DES").toString().trimmed())
                    .arg(qRound64(c.value("DEB").toDouble() * 100))
                    .arg(qRound64(c.value("HAB").toDouble() * 100))
                    .arg(c.value("TIPINT").toInt())
                    .arg(c.value("CLAOP").toInt());
  // Each line becomes an entry whose two sides are equal: 12345 and 12345 for the payment, 50000
  // and 50000 for the income. The new entries carry TIPINT 2, while T/41 keeps its 0.
  EXPECT_EQ(asientos, (QStringList{"41 20150102 ANTERIOR 100 100 0 0",
                                   "42 20150115 COMPANIA ELECTRICA SA 12345 12345 2 1",
                                   "43 20150131  50000 50000 2 1"}));
  QStringList lineas;
  for (const QVariantMap& l : e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")))
    if (l.value("COD").toInt() != 41)
      lineas << QStringLiteral("%1/%2 %3 D%4 H%5 %6")
                    .arg(l.value("COD").toInt())
                    .arg(l.value("LIN").toInt())
                    .arg(l.value("CTA").toString().trimmed())
                    .arg(qRound64(l.value("DEB").toDouble() * 100))
                    .arg(qRound64(l.value("HAB").toDouble() * 100))
                    .arg(l.value("CONTRA").toString().trimmed());
  // In a payment the bank goes to the credit side and the line's subaccount to the debit side; in
  // an income they change places. CONTRA names the other subaccount of the pair, so each line
  // points at its partner.
  EXPECT_EQ(lineas, (QStringList{"42/1 572000001 D0 H12345 628000001", "42/2 628000001 D12345 H0 572000001",
                                 "43/1 572000001 D50000 H0 430000001", "43/2 430000001 D0 H50000 572000001"}));

  // Read back and saved again, every entry is produced anew under the same
  // numbers.
  Teclear(p->Numero, QStringLiteral("1"));
  ASSERT_FALSE(p->Barra1->Insertar);
  EXPECT_EQ(Buffer(), (QStringList{"1 42 20150115 COMPANIA ELECTRICA SA 12345 0 628000001",
                                   "2 43 20150131  0 50000 430000001"}));
  Mensajes().Limpiar();
  ASSERT_TRUE(p->Barra1->Grabacion()) << Vistos();
  // Three entries and five lines (one of T/41 plus two for each of the other two) show that the
  // second save replaced its entries. Had it added new ones, there would be five entries and nine
  // lines.
  EXPECT_EQ(e->Filas(6, QStringLiteral("EJE,SER,COD")).size(), 3);
  EXPECT_EQ(e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")).size(), 5);
}

// The concepts come in the code page of the bank's file: Windows-1252 unless
// the installation's PAGINAEXTRACTOS names another; a name the program does
// not know stops the import before any line is taken.
TEST_P(P117Test, TheConceptsAreReadInTheCodePageTheSettingNames) {
  // Points the program's disk and root folder at the test's own root, so the SERVICIOS.VZK written
  // below, whose path joins the two, is the one the import reads.
  DividirRaiz(e->Raiz(), e->App().DiscoPrograma, e->App().RutaRaiz);
  auto ajuste = [this](const char* Linea) {
    QFile f(RutaPlataforma(e->App().DiscoPrograma + e->App().RutaRaiz + QStringLiteral("\\SERVICIOS.VZK")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(Linea) + "\r\n");
  };
  QList<QByteArray> r = Extracto();
  // Raw bytes, so that the page chosen decides what they mean. 0xD1 is Ñ in both Windows-1252 and
  // ISO-8859-1, but 0x80 is the euro sign in the first and a control character in the second,
  // which is what tells the two apart. A hex escape swallows any hex digits after it, so the next
  // letter must not be one of A to F.
  r[3] = R23("02", QByteArray("PAGO MU\xD1OZ CAMI\xD3N \xC1\xC9\xCD\xDA\xFC 10\x80"));
  Escribir(r);
  const QString enWindows = QString::fromUtf8("PAGO MUÑOZ CAMIÓN ÁÉÍÚü 10€");
  const QString enLatin1 = QString::fromUtf8("PAGO MUÑOZ CAMIÓN ÁÉÍÚü 10") + QChar(0x80);
  struct {
    const char* ajuste;
    QString concepto;
  } const casos[] = {{"", enWindows}, {"PAGINAEXTRACTOS=windows-1252", enWindows},
                     {"PAGINAEXTRACTOS=ISO-8859-1", enLatin1}};
  // Nothing is saved in these rounds, so document 1 is new each time and the lines are again 42
  // and 43. The first case, an empty setting, must behave as Windows-1252.
  for (const auto& c : casos) {
    ajuste(c.ajuste);
    Abrir();
    Cabecera();
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    Importar();
    ASSERT_EQ(Buffer().size(), 2) << c.ajuste << Vistos();
    EXPECT_EQ(Buffer()[0], QStringLiteral("1 42 20150115 %1 12345 0 ").arg(c.concepto)) << c.ajuste;
    p.reset();
  }
  // No answer is queued here because no question is expected: the name is rejected before any
  // confirmation.
  ajuste("PAGINAEXTRACTOS=EBCDIC");
  Abrir();
  Cabecera();
  Mensajes().Limpiar();
  Importar();
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("No se reconoce el código de página de los extractos "
                                                            "bancarios|PAGINAEXTRACTOS=EBCDIC")});
  EXPECT_TRUE(Buffer().isEmpty());
  EXPECT_TRUE(p->NombreFichero->Text().isEmpty());
}

// The same statement written by banks in each page the setting can name
// (IBM 850 among them, the DOS page of the bank books, with Ñ at 165): each
// read in the page named keeps its letters, in the lines and in the
// entries saved from them.
TEST_P(P117Test, AStatementInEachPageNamedKeepsItsLetters) {
  DividirRaiz(e->Raiz(), e->App().DiscoPrograma, e->App().RutaRaiz);
  const QString ingreso = QString::fromUtf8("INGRESO CHEQUE PEÑÍSCOLA");
  const QString comision = QString::fromUtf8("COMISIÓN EXENTA");
  struct {
    const char* ajuste;
    TCodigoPagina pagina;
  } const casos[] = {{"PAGINAEXTRACTOS=WINDOWS-1252", TCodigoPagina::Windows1252},
                     {"PAGINAEXTRACTOS=ISO-8859-1", TCodigoPagina::Iso88591},
                     {"PAGINAEXTRACTOS=CP850", TCodigoPagina::Ibm850},
                     {"PAGINAEXTRACTOS=850", TCodigoPagina::Ibm850}};
  for (const auto& c : casos) {
    {
      QFile f(RutaPlataforma(e->App().DiscoPrograma + e->App().RutaRaiz + QStringLiteral("\\SERVICIOS.VZK")));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(QByteArray(c.ajuste) + "\r\n");
    }
    QList<QByteArray> r = Extracto();
    r[3] = R23("02", CodificarTexto(ingreso, c.pagina));
    // The extra record goes at index 5, after the second movement, and so becomes its concept. The
    // account totals count movements and not concepts, so they stay as they are, and the end
    // record alone rises to eight.
    r.insert(5, R23("01", CodificarTexto(comision, c.pagina)));
    r.last() = R88("000008");
    Escribir(r);
    Abrir();
    Cabecera();
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    Importar();
    ASSERT_EQ(Buffer().size(), 2) << c.ajuste << Vistos();
    EXPECT_EQ(Buffer()[0], QStringLiteral("1 42 20150115 %1 12345 0 ").arg(ingreso)) << c.ajuste;
    EXPECT_EQ(Buffer()[1], QStringLiteral("2 43 20150131 %1 0 50000 ").arg(comision)) << c.ajuste;
    // The save is made in the last case alone, "=850"; "=CP850" does not end that way. Once
    // document 1 is stored, Cabecera() would find it in a further round and its check on Insertar
    // would fail.
    if (c.pagina == TCodigoPagina::Ibm850 && QByteArray(c.ajuste).endsWith("=850")) {
      AsignarSubcuenta(1, "628000001");
      AsignarSubcuenta(2, "430000001");
      Mensajes().Limpiar();
      ASSERT_TRUE(p->Barra1->Grabacion()) << Vistos();
      QStringList conceptos;
      for (const QVariantMap& a : e->Filas(6, QStringLiteral("EJE,SER,COD")))
        if (a.value("COD").toInt() != 41) conceptos << a.value("DES").toString().trimmed();
      EXPECT_EQ(conceptos, (QStringList{ingreso, comision}));
    }
    p.reset();
  }
}

TEST_P(P117Test, APostingRefusedRollsTheWholeSaveBack) {
  // January locked after the statement was imported: the import itself
  // does not check the month, the posting does.
  Escribir(Extracto());
  Abrir();
  Cabecera();
  Mensajes().Responder(true);
  Importar();
  AsignarSubcuenta(1, "628000001");
  AsignarSubcuenta(2, "430000001");
  // The lock has to come after Importar() and before the save. The mark in the first position of
  // MES locks January, the month of both lines.
  e->OtroPuesto(20, QStringLiteral("UPDATE %1 SET MES = '*' WHERE COD = '2015'"));
  Mensajes().Limpiar();
  EXPECT_FALSE(p->Barra1->Grabacion());
  // Both lines fall in the locked month, yet one message is shown: the save stops at the first
  // posting refused.
  EXPECT_EQ(Mensajes().Textos().size(), 1) << Vistos();
  // The document, its lines and the new entries all have to be absent. A save that kept the
  // document without its entries would leave the lines pointing at numbers 42 and 43 that do not
  // exist.
  EXPECT_TRUE(e->Filas(30, QStringLiteral("EJE,COD")).isEmpty());
  EXPECT_TRUE(e->Filas(31, QStringLiteral("EJE,COD,LIN")).isEmpty());
  EXPECT_EQ(e->Filas(6, QStringLiteral("EJE,SER,COD")).size(), 1);
  EXPECT_EQ(e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")).size(), 1);
}

TEST_P(P117Test, StoredDocumentsRefuseChangesWhenTheParametersSaySoAndADeleteTakesItsEntries) {
  Escribir(Extracto());
  Abrir();
  Cabecera();
  Mensajes().Responder(true);
  Importar();
  AsignarSubcuenta(1, "628000001");
  AsignarSubcuenta(2, "430000001");
  ASSERT_TRUE(p->Barra1->Grabacion()) << Vistos();
  // Raised after the first save, because the refusal concerns documents that are already stored;
  // with Insertar false, both the save and the delete have to be turned down.
  ParametrosActual().NoModificarTesoreria = true;
  Teclear(p->Numero, QStringLiteral("1"));
  ASSERT_FALSE(p->Barra1->Insertar);
  Mensajes().Limpiar();
  EXPECT_FALSE(p->Barra1->Grabacion());
  EXPECT_FALSE(p->Barra1->BorradoMaestro(false));
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"No se pueden modificar movimientos por teserería|La opción está activada en parámetros de la aplicación",
                         "No se pueden eliminar movimientos por teserería|La opción está activada en parámetros de la aplicación"}));
  // Still T/41, 42 and 43, so neither refusal removed anything before giving its message. The same
  // loaded document is then deleted once the flag is lowered.
  EXPECT_EQ(e->Filas(6, QStringLiteral("EJE,SER,COD")).size(), 3);
  ParametrosActual().NoModificarTesoreria = false;
  Mensajes().Limpiar();
  EXPECT_TRUE(p->Barra1->BorradoMaestro(false)) << Vistos();
  EXPECT_TRUE(e->Filas(30, QStringLiteral("EJE,COD")).isEmpty());
  EXPECT_TRUE(e->Filas(31, QStringLiteral("EJE,COD,LIN")).isEmpty());
  // Only the entry typed elsewhere stays.
  EXPECT_EQ(e->Filas(6, QStringLiteral("EJE,SER,COD")).size(), 1);
  EXPECT_EQ(e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")).size(), 1);
}

// One variation of Extracto(). "respuestas" answers the questions that come before the final
// confirmation, which the test answers itself. "mensajes" leaves out the fixed confirmation
// sentences, so it holds just the reason for each question or refusal.
struct CasoImportacion {
  const char* nombre;
  std::function<void(QList<QByteArray>&)> cambiar;
  QList<bool> respuestas;
  QStringList mensajes;  // first lines of what was shown, in order
  QStringList lineas;    // "LIN DOC FEC" of the buffer afterwards
};

// Each change keeps the rest of the file consistent, so that one thing alone is wrong. The other
// account is changed in both header and totals. The 30 February replaces a date but not its
// amount. In the last case the false totals agree with each other (100000 - 12346 + 50000 =
// 137654), and fail just against the real payment of 12345.
const QList<CasoImportacion> kImportaciones = {
    {"OtraCuentaAceptada", [](QList<QByteArray>& r) { r[0] = R11("0200099999"); r[5] = R33("0200099999", "00001000000000123450000100000000050000200000000137655"); },
     {true},
     {"El CCC del fichero no se corresponde con el de la cuenta de tesorería"},
     {"1 42 20150115", "2 43 20150131"}},
    {"OtraCuentaRechazada", [](QList<QByteArray>& r) { r[0] = R11("0200099999"); r[5] = R33("0200099999", "00001000000000123450000100000000050000200000000137655"); },
     {false},
     {"El CCC del fichero no se corresponde con el de la cuenta de tesorería"},
     {}},
    {"MovimientoFueraDelPeriodo",
     [](QList<QByteArray>& r) {
       // Inserting at index 1 moves the totals record to 6 and the end record to 7. The income of
       // 1.00 dated 31/12/2014 makes two incomes for 50100 and a closing balance of 137755, so the
       // file is sound and its date is the sole objection.
       r.insert(1, R22("141231", "2", "00000000000100"));
       r[6] = R33("0200051332", "00001000000000123450000200000000050100200000000137755");
       r[7] = R88("000008");
     },
     {true},
     {"El fichero tiene movimientos que no se corresponden con el ejercicio contable"},
     {"1 42 20150115", "2 43 20150131"}},
    {"FechaImposible",
     [](QList<QByteArray>& r) { r[4] = R22("150230", "2", "00000000050000"); },
     {true},
     {"El fichero tiene movimientos que no se corresponden con el ejercicio contable"},
     {"1 42 20150115"}},
    {"SinRegistrosFinales", [](QList<QByteArray>& r) { r.removeLast(); r.removeLast(); },
     {},
     {"El fichero de extracto bancario no es correcto", "La cuenta de la línea 1 no tiene registro final"},
     {}},
    {"TotalesQueNoCuadran",
     [](QList<QByteArray>& r) { r[5] = R33("0200051332", "00001000000000123460000100000000050000200000000137654"); },
     {},
     {"El fichero de extracto bancario no es correcto",
      "Los totales del registro final de la línea 6 no se corresponden con los movimientos de la cuenta"},
     {}},
};

TEST_P(P117Test, TheImportAsksAndRefusesAsTheFileRequires) {
  for (const CasoImportacion& c : kImportaciones) {
    SCOPED_TRACE(c.nombre);
    QList<QByteArray> r = Extracto();
    c.cambiar(r);
    Escribir(r);
    Abrir();
    Cabecera();
    Mensajes().Limpiar();
    for (bool b : c.respuestas) Mensajes().Responder(b);
    Mensajes().Responder(true);  // the final confirmation, when asked
    Importar();
    QStringList vistos;
    for (const TMensajeMostrado& m : Mensajes().mostrados) vistos << m.linea1 << m.linea2;
    // Drops empty second lines and the fixed questions. What remains, in the order shown, can be
    // compared with the case's own list.
    vistos.removeAll(QString());
    vistos.removeAll(QStringLiteral("Confirme que desea importar los movimientos del fichero"));
    vistos.removeAll(QStringLiteral("Confirme si desea importar los movimientos"));
    vistos.removeAll(QStringLiteral("Confirme si desea importar sólo los movimientos del ejercicio"));
    EXPECT_EQ(vistos, c.mensajes);
    QStringList lineas;
    // Keeps the first three fields, LIN, DOC and FEC; amounts and concepts are covered by the
    // worked statement.
    for (const QString& l : Buffer()) lineas << l.section(QLatin1Char(' '), 0, 2);
    EXPECT_EQ(lineas, c.lineas);
    EXPECT_TRUE(p->NombreFichero->Text().isEmpty());
    p.reset();
  }
}

TEST_P(P117Test, MissingHeaderDataOrFileStopTheImport) {
  Escribir(Extracto());
  Abrir();
  // Just the number is typed, with neither bank subaccount nor series, so the import must stop
  // although the file exists. The file is then made the missing part with the header complete.
  Teclear(p->Numero, QStringLiteral("1"));
  Mensajes().Limpiar();
  Importar();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Faltan datos para importar el fichero de extracto bancario|"});
  Teclear(p->CuentaPrincipal, QStringLiteral("572000001"));
  Teclear(p->Serie, QStringLiteral("T"));
  Mensajes().Limpiar();
  Teclear(p->NombreFichero, e->Raiz() + QStringLiteral("/NOESTA.Q43"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No se encuentra el fichero con los movimientos bancarios|"});
  EXPECT_TRUE(Buffer().isEmpty());
}

TEST_P(P117Test, TheLinesOwnChecksAndDefaults) {
  Abrir();
  Cabecera();
  // The bank subaccount is locked until 05/01/2015.
  Mensajes().Limpiar();
  // Two days before the lock of the bank subaccount ends. The refused date is also cleared from
  // the field, so it reads 0 afterwards.
  Teclear(p->Fecha, QStringLiteral("03/01/2015"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"La Subcuenta 572000001 está bloqueada hasta el 05/01/2015|"});
  EXPECT_EQ(p->Fecha->Vf(), 0);
  Mensajes().Limpiar();
  Teclear(p->Fecha, QStringLiteral("10/01/2016"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"La fecha no está incluida en el periodo contable|"});
  Mensajes().Limpiar();
  Teclear(p->Fecha, QStringLiteral("10/01/2015"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // An accepted date brings the next free number of series T, one above the stored 41.
  EXPECT_EQ(p->Documento->Ve(), 42);
  // The short form is completed to the nine digits of the plan, and the name of the subaccount
  // becomes the proposed concept.
  Teclear(p->Subcuenta, QStringLiteral("4301"));
  EXPECT_EQ(p->Subcuenta->Text(), QStringLiteral("430000001"));
  EXPECT_EQ(p->Concepto->Text(), QStringLiteral("Cliente"));
  // Balance up to the line's date.
  EXPECT_DOUBLE_EQ(p->Saldo->V(), 1.0);
  // A leading asterisk looks the rest up as a concept code, here in lower case against "LUZ". The
  // asterisk inside the stored name is kept as text. When no code matches, what was typed stays,
  // asterisk included.
  Teclear(p->Concepto, QStringLiteral("*luz"));
  EXPECT_EQ(p->Concepto->Text(), QStringLiteral("RECIBO * DE LUZ"));
  Teclear(p->Concepto, QStringLiteral("*NADA"));
  EXPECT_EQ(p->Concepto->Text(), QStringLiteral("*NADA"));
  // A line holds a payment or an income, not both: entering 5 in Cargo drops the 10 already in
  // Ingreso, and the buffer shows 500 and 0.
  Teclear(p->Ingreso, QStringLiteral("10"));
  Teclear(p->Cargo, QStringLiteral("5"));
  // Past the last field the line goes into the buffer, the payment alone;
  // the next line takes the defaults.
  EXPECT_EQ(Buffer(), QStringList{"1 42 20150110 *NADA 500 0 430000001"});
  EXPECT_EQ(p->Documento->Ve(), 43);
  EXPECT_EQ(p->Fecha->Vf(), 20150110);
  EXPECT_EQ(p->Subcuenta->Text(), QStringLiteral("430000001"));
  // The series cannot change under lines.
  Mensajes().Limpiar();
  // Series X is stored first, so the refusal can be put down to the lines already entered and not
  // to an unknown series.
  e->Insertar(4, {{"COD", "X"}, {"NOM", "Otra"}});
  Teclear(p->Serie, QStringLiteral("X"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No se puede cambiar la serie porque se han introducido documentos|"});
  EXPECT_EQ(p->Serie->Text(), QStringLiteral("T"));
  // A stored document read back keeps its own series on a refused change.
  ASSERT_TRUE(p->Barra1->Grabacion()) << Vistos();
  // The second line had received just its defaults and was never completed, so one line is stored.
  EXPECT_EQ(e->Filas(31, QStringLiteral("EJE,COD,LIN")).size(), 1);
  Teclear(p->Numero, QStringLiteral("1"));
  ASSERT_FALSE(p->Barra1->Insertar);
  Mensajes().Limpiar();
  Teclear(p->Serie, QStringLiteral("X"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No se puede cambiar la serie porque se han introducido documentos|"});
  EXPECT_EQ(p->Serie->Text(), QStringLiteral("T"));
}

// The attached document with digitisation of treasury documents, company
// EMP1: a PDF loaded and stored with document 1 of 2015 under its name in
// folder 2015; read back it is shown; removed and replaced by a picture
// before the save, the picture is stored in its place; deleting the
// treasury document deletes it.
TEST_P(P117Test, TheAttachedDocumentIsStoredReplacedAndDeletedWithTheTreasuryDocument) {
  // The program's own folders (the document-management marks) under the
  // test's root.
  DividirRaiz(e->Raiz(), e->App().DiscoPrograma, e->App().RutaRaiz);
  const QString gestion = e->Raiz() + QStringLiteral("/GESTION");
  const QString temporales = e->Raiz() + QStringLiteral("/TEMPORALES");
  ASSERT_TRUE(QDir().mkpath(gestion));
  ASSERT_TRUE(QDir().mkpath(temporales));
  e->App().BDatos = QStringLiteral("EMP1");
  e->App().RutaTemporales = temporales;
  // These switches and the folder are set before Abrir(), since the form already has ParametrosGD
  // set when the test checks it right after opening.
  ParametrosActual().Digitalizacion = true;
  ParametrosActual().TesoreriaDig = true;
  ParametrosActual().RutaGestionDocumental = gestion;
  const QString pdf = e->Raiz() + QStringLiteral("/extracto.pdf");
  EscribirPdfPrueba(pdf, 1);
  const QString jpg = e->Raiz() + QStringLiteral("/recibo.jpg");
  QImage imagen(30, 40, QImage::Format_RGB32);
  imagen.fill(Qt::green);
  ASSERT_TRUE(imagen.save(jpg));
  Escribir(Extracto());
  Abrir();
  ASSERT_TRUE(p->ParametrosGD);
  Cabecera();
  Mensajes().Responder(true);
  Importar();
  AsignarSubcuenta(1, "628000001");
  AsignarSubcuenta(2, "430000001");
  // The file dialog is replaced by a function that returns the path, so nothing waits for a user.
  // Funcion(2) loads what it returns and Funcion(3) removes the attachment.
  p->Adjunto.DialogoCargar = [pdf] { return pdf; };
  p->Adjunto.Funcion(2);
  EXPECT_EQ(p->Adjunto.Visor->Tipo(), TVisorDocumento::Pdf);
  Mensajes().Limpiar();
  ASSERT_TRUE(p->Barra1->Grabacion()) << Vistos();
  EXPECT_EQ(Mensajes().Textos(), QStringList()) << Vistos();
  // The period gives the folder, and the name ends in period and document number, here 2015 and 1.
  // The extension follows the kind of file, so it is added in each check.
  const QString guardado = gestion + QStringLiteral("/2015/EMP1_CON_204_TESORERIA_2015_0_1");
  EXPECT_TRUE(QFile::exists(guardado + QStringLiteral(".PDF")));

  Teclear(p->Numero, QStringLiteral("1"));
  ASSERT_FALSE(p->Barra1->Insertar);
  EXPECT_EQ(p->Adjunto.Visor->Tipo(), TVisorDocumento::Pdf);
  // Removed, then another loaded: the load clears the removal.
  p->Adjunto.Funcion(3);
  EXPECT_EQ(p->Adjunto.Visor->Tipo(), TVisorDocumento::Ninguno);
  p->Adjunto.DialogoCargar = [jpg] { return jpg; };
  p->Adjunto.Funcion(2);
  EXPECT_FALSE(p->Adjunto.Fichero.BorradoGrafico);
  ASSERT_TRUE(p->Barra1->Grabacion()) << Vistos();
  // The two names differ just in extension, so storing the picture does not overwrite the PDF; the
  // old file has to be deleted expressly, or the document would have two attachments.
  EXPECT_FALSE(QFile::exists(guardado + QStringLiteral(".PDF")));
  EXPECT_TRUE(QFile::exists(guardado + QStringLiteral(".JPG")));

  Teclear(p->Numero, QStringLiteral("1"));
  ASSERT_FALSE(p->Barra1->Insertar);
  EXPECT_EQ(p->Adjunto.Visor->Tipo(), TVisorDocumento::Imagen);
  Mensajes().Limpiar();
  ASSERT_TRUE(p->Barra1->BorradoMaestro(false)) << Vistos();
  EXPECT_FALSE(QFile::exists(guardado + QStringLiteral(".JPG")));
}

TEST_P(P117Test, AStoredDocumentThatCannotBeCopiedIsTold) {
  // The program's own folders (the document-management marks) under the
  // test's root.
  DividirRaiz(e->Raiz(), e->App().DiscoPrograma, e->App().RutaRaiz);
  const QString gestion = e->Raiz() + QStringLiteral("/GESTION");
  ASSERT_TRUE(QDir().mkpath(gestion + QStringLiteral("/2015")));
  e->App().BDatos = QStringLiteral("EMP1");
  // No temporary folder to copy it into.
  e->App().RutaTemporales = e->Raiz() + QStringLiteral("/NO_HAY");
  ParametrosActual().Digitalizacion = true;
  ParametrosActual().TesoreriaDig = true;
  ParametrosActual().RutaGestionDocumental = gestion;
  // The document and its PDF are put in place directly, without going through the screen, so the
  // one step that can fail is copying the file for display.
  e->Insertar(30, {{"EJE", "2015"}, {"COD", 3}, {"CTA", "572000001"}, {"SER", "T"}});
  EscribirPdfPrueba(gestion + QStringLiteral("/2015/EMP1_CON_204_TESORERIA_2015_0_3.PDF"), 1);
  Abrir();
  Mensajes().Limpiar();
  Teclear(p->Numero, QStringLiteral("3"));
  // The failure concerns the attachment alone: the treasury document is still read as a stored
  // one, with a message and an empty viewer.
  ASSERT_FALSE(p->Barra1->Insertar);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Error al cargar el documento de la Factura|"});
  EXPECT_EQ(p->Adjunto.Visor->Tipo(), TVisorDocumento::Ninguno);
}

// Runs each test once per engine, with the engine's name as the suffix of the test name. Every run
// builds its own company in SetUp().
INSTANTIATE_TEST_SUITE_P(Motores, P117Test, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace
