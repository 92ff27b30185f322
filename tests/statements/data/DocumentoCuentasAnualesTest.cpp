// The saved statement documents: the box of every family's field names
// both ways, the storage rules and pass order, the previous document's
// columns and notes, and on the local engine and Firebird the save as one
// transaction that replaces the whole document.

#include "EstadosPrueba.h"
#include "statements/data/DocumentoCuentasAnuales.h"

namespace {

using namespace estados_prueba;

// nombre is both the field name under test and the suffix of the test's name, so it must be unique
// in the list and hold just letters, digits or underscores.
struct CasoCodigo {
  const char* nombre;
  TFamiliaCasillas familia;
  int casilla;
  bool nota;
};

class CodigoCasilla : public ::testing::TestWithParam<CasoCodigo> {};

TEST_P(CodigoCasilla, EnAmbosSentidos) {
  const QString nombre = QString::fromLatin1(GetParam().nombre);
  const std::optional<TCasillaCampo> c = CasillaDeCampo(GetParam().familia, nombre);
  // An assertion that stops the test, since the lines below dereference the optional.
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(c->Casilla, GetParam().casilla);
  EXPECT_EQ(c->Nota, GetParam().nota);
  EXPECT_EQ(CampoDeCasilla(GetParam().familia, GetParam().casilla), nombre);
}

// The column is an offset added to the number in the name. In Balance, CA uses 0, 1000 and 2000
// for AC, AN and NO, and CP uses 3000, 4000 and 5000, so CP12NO is 5000 + 12 = 5012. Linea uses
// the first three offsets. The families of five and six digits step by 100000: Cas50010AN is
// 100000 + 50010 = 150010. The grid and note families have no column suffix, and their box is the
// number itself.
INSTANTIATE_TEST_SUITE_P(
    Familias, CodigoCasilla,
    ::testing::Values(CasoCodigo{"CA01AC", TFamiliaCasillas::Balance, 1, false},
                      CasoCodigo{"CA05AN", TFamiliaCasillas::Balance, 1005, false},
                      CasoCodigo{"CA21NO", TFamiliaCasillas::Balance, 2021, true},
                      CasoCodigo{"CP34AC", TFamiliaCasillas::Balance, 3034, false},
                      CasoCodigo{"CP12NO", TFamiliaCasillas::Balance, 5012, true},
                      CasoCodigo{"CP05NO", TFamiliaCasillas::Balance, 5005, true},
                      CasoCodigo{"CP40AN", TFamiliaCasillas::Balance, 4040, false},
                      CasoCodigo{"C21AC", TFamiliaCasillas::Linea, 21, false},
                      CasoCodigo{"C21AN", TFamiliaCasillas::Linea, 1021, false},
                      CasoCodigo{"C05NO", TFamiliaCasillas::Linea, 2005, true},
                      CasoCodigo{"Cas50010AN", TFamiliaCasillas::CincoDigitos, 150010, false},
                      CasoCodigo{"Cas50070NO", TFamiliaCasillas::CincoDigitos, 250070, true},
                      CasoCodigo{"Cas59100AC", TFamiliaCasillas::CincoDigitos, 59100, false},
                      CasoCodigo{"C061100AC", TFamiliaCasillas::SeisDigitos, 61100, false},
                      CasoCodigo{"C061100NO", TFamiliaCasillas::SeisDigitos, 261100, true},
                      CasoCodigo{"Cas051101", TFamiliaCasillas::Rejilla6, 51101, false},
                      CasoCodigo{"Cas062513", TFamiliaCasillas::Rejilla6, 62513, false},
                      CasoCodigo{"Cas0101", TFamiliaCasillas::Rejilla4, 101, false},
                      CasoCodigo{"Cas101", TFamiliaCasillas::Notas3, 101, false},
                      CasoCodigo{"Cas91000", TFamiliaCasillas::Notas5, 91000, false}),
    [](const auto& i) { return std::string(i.param.nombre); });

// A name is refused for a letter among its digits, an unknown prefix or column, or a shape that
// belongs to another family. Callers can thus pass every field of a screen and let the ones that
// are not boxes drop out.
TEST(CodigoCasilla, NombresQueNoSonCasillas) {
  EXPECT_FALSE(CasillaDeCampo(TFamiliaCasillas::Balance, QStringLiteral("CA1XAC")));
  EXPECT_FALSE(CasillaDeCampo(TFamiliaCasillas::Balance, QStringLiteral("CB01AC")));
  EXPECT_FALSE(CasillaDeCampo(TFamiliaCasillas::Balance, QStringLiteral("CA01XX")));
  EXPECT_FALSE(CasillaDeCampo(TFamiliaCasillas::Balance, QStringLiteral("Periodo")));
  EXPECT_FALSE(CasillaDeCampo(TFamiliaCasillas::Linea, QStringLiteral("CA01AC")));
  EXPECT_FALSE(CasillaDeCampo(TFamiliaCasillas::Rejilla6, QStringLiteral("Cas0101")));
  EXPECT_EQ(CampoDeCasilla(TFamiliaCasillas::Balance, 1000), QString());
}

// The fields of a balance screen in component order: CA01 to CA74 and
// CP01 to CP64 with their three columns, every amount 0 and note empty.
QList<TCampoDocumento> CamposBalance(int Activo, int Pasivo) {
  QList<TCampoDocumento> r;
  for (const auto& [lado, n] : {std::pair{"CA", Activo}, std::pair{"CP", Pasivo}})
    for (int l = 1; l <= n; ++l)
      for (const char* c : {"AC", "AN", "NO"})
        r << TCampoDocumento{QStringLiteral("%1%2%3").arg(QLatin1String(lado)).arg(l, 2, 10, QLatin1Char('0')).arg(QLatin1String(c)), 0, {}};
  return r;
}

TEST(FilasDocumento, TodoACeroGuardaSoloLaPrimeraCasilla) {
  // All 183 fields, (21 + 40) * 3, are zero or empty, yet one row comes out. Without it a saved
  // document of zeros could not be told from one that was never saved.
  const QList<TFilaDocumento> f =
      FilasDocumento(TFamiliaCasillas::Balance, TReglaDocumento::NoNulas, CamposBalance(21, 40));
  ASSERT_EQ(f.size(), 1);
  EXPECT_EQ(f[0].Casilla, 1);
  EXPECT_FALSE(f[0].Nota);
  EXPECT_EQ(f[0].Importe, 0.0);
}

TEST(FilasDocumento, TodasLasCasillasDelBalanceNormal) {
  // (74 + 64) * 3 = 414: under Todas neither zero amounts nor empty notes are left out.
  EXPECT_EQ(FilasDocumento(TFamiliaCasillas::Balance, TReglaDocumento::Todas, CamposBalance(74, 64)).size(), 414);
}

TEST(FilasDocumento, PasadasEnOrdenYSoloNoNulas) {
  // Given out of order: the save walks CA AC, CA AN, CA NO, CP AC, CP AN,
  // CP NO, each in component order.
  const QList<TCampoDocumento> campos = {{QStringLiteral("CP05NO"), 0, QStringLiteral("N3")},
                                         {QStringLiteral("CP02AC"), 7.5, {}},
                                         {QStringLiteral("CA03AN"), -2, {}},
                                         {QStringLiteral("CA01AC"), 0.004, {}},
                                         {QStringLiteral("CA02AC"), 0, {}},
                                         {QStringLiteral("CA09AC"), 1, {}},
                                         {QStringLiteral("CA02NO"), 0, {}},
                                         {QStringLiteral("Periodo"), 5, {}}};
  // Traced by pass: CA AC gives boxes 1 and 9 and drops CA02AC at zero; CA AN gives 1003; CA NO
  // drops the empty CA02NO; CP AC gives 3002; CP NO gives 5005. Periodo is not a box, so its 5 is
  // never stored.
  QStringList r;
  for (const TFilaDocumento& f : FilasDocumento(TFamiliaCasillas::Balance, TReglaDocumento::NoNulas, campos))
    r << QStringLiteral("%1=%2").arg(f.Casilla).arg(f.Nota ? f.Texto : QString::number(f.Importe));
  // CA01AC is the first field of the first pass: stored even at 0.004.
  EXPECT_EQ(r.join(' ').toStdString(), "1=0.004 9=1 1003=-2 3002=7.5 5005=N3");
}

// ---- The previous document and its notes ----

QList<TFilaDocumento> DocumentoAnterior() {
  // Mixes what must be carried over with what must not: current amounts in 1, 18 and 3001, amounts
  // of the year before in 1001 and 4001, an empty note in 2001, two real notes in 2002 and 5005,
  // and a zero in 3999 that produces no field.
  return {{1, false, 10, {}},   {18, false, 18, {}}, {1001, false, 99, {}}, {2001, true, 0, QString()},
          {2002, true, 0, "N1"}, {3001, false, 31, {}}, {3999, false, 0, {}}, {4001, false, 98, {}},
          {5005, true, 0, "N5"}};
}

TEST(DocumentoAnterior, SoloLasCasillasDelAnoActual) {
  // Each AC amount moves to the AN field of its line: box 1 becomes CA01AN and box 3001 becomes
  // CP01AN. Boxes 1001 and 4001 already carry those AN names, so letting them through would put 99
  // and 98 in place of 10 and 31. The map sorts its keys by name, whatever the order of the rows.
  const QMap<QString, double> an = ImportesDocumentoAnterior(TFamiliaCasillas::Balance, DocumentoAnterior());
  EXPECT_EQ(an.keys(), (QStringList{"CA01AN", "CA18AN", "CP01AN"}));
  EXPECT_EQ(an.value("CA01AN"), 10);
  EXPECT_EQ(an.value("CP01AN"), 31);
}

// The message recorder is shared between tests, so it is emptied on both sides of each one. An
// answer or a text left behind would otherwise spoil the counts of the next test.
class NotasAnterior : public ::testing::Test {
 protected:
  void SetUp() override { Mensajes().Limpiar(); }
  void TearDown() override { Mensajes().Limpiar(); }
};

TEST_F(NotasAnterior, UnaPreguntaYSiCopiaDesdeLaPrimera) {
  // The answer has to be set beforehand, because the question is asked inside the call.
  Mensajes().Responder(true);
  const QList<TCampoDocumento> n = TraspasarNotasAnterior(TFamiliaCasillas::Balance, DocumentoAnterior());
  // Two notes lead to a single question, not one for each note.
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_TRUE(Mensajes().Confirmaciones()[0].botonSi);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Existen notas de memoria en el ejercicio anterior|Confirme si desea traspasarlas a este "
                        "ejercicio"});
  QStringList r;
  for (const TCampoDocumento& c : n) r << c.Nombre + '=' + c.Texto;
  // The empty note in box 2001 is not copied. A note keeps its own NO field, 2002 being CA02NO and
  // 5005 being CP05NO, while amounts change column.
  EXPECT_EQ(r, (QStringList{"CA02NO=N1", "CP05NO=N5"}));
}

TEST_F(NotasAnterior, NoNoCopiaNinguna) {
  Mensajes().Responder(false);
  EXPECT_TRUE(TraspasarNotasAnterior(TFamiliaCasillas::Balance, DocumentoAnterior()).isEmpty());
  // Checks that the question was really asked, so that the empty result comes from the answer and
  // not from finding no notes.
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 1);
}

TEST_F(NotasAnterior, SinNotasNoPregunta) {
  // Box 2001 is marked as a note but has no text. That counts as having no notes, so the user is
  // not asked.
  EXPECT_TRUE(TraspasarNotasAnterior(TFamiliaCasillas::Balance, {{1, false, 5, {}}, {2001, true, 0, {}}}).isEmpty());
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// ---- File 410 on the engines ----

class Documentos : public Estados {
 protected:
  // Reads the table directly, sorted by its key, so the expectations do not depend on insertion
  // order. Amounts appear as rounded hundredths, 1234.56 as 123456, which keeps floating-point
  // noise out of the comparison. A null amount appears as "-" and is thereby distinct from a
  // stored 0.
  QStringList Filas410() {
    QStringList r;
    for (const QVariantList& f : Filas(410, "EJE,DOC,CAS,IMP,TEX", "EJE,DOC,CAS"))
      r << QStringLiteral("%1/%2/%3/%4/%5")
               .arg(f[0].toString().trimmed())
               .arg(f[1].toInt())
               .arg(f[2].toInt())
               .arg(f[3].isNull() ? QStringLiteral("-") : QString::number(std::llround(f[3].toDouble() * 100)))
               .arg(f[4].toString().trimmed());
    return r;
  }
  static std::string T(const QStringList& l) { return l.join(QStringLiteral(" ")).toStdString(); }
  // Checks on every save that success and an empty error text go together, then returns the result
  // for the caller to assert.
  bool Grabar(const QString& eje, int doc, const QList<TFilaDocumento>& filas) {
    QString error;
    const bool ok = TDocumentoCuentasAnuales::Grabar(eje, doc, filas, error);
    EXPECT_EQ(ok, error.isEmpty()) << error.toStdString();
    return ok;
  }
};

TEST_P(Documentos, TodoACeroDejaUnaFilaYExiste) {
  EXPECT_FALSE(TDocumentoCuentasAnuales::Existe("2015", 5));
  ASSERT_TRUE(Grabar("2015", 5, FilasDocumento(TFamiliaCasillas::Balance, TReglaDocumento::NoNulas, CamposBalance(21, 40))));
  // The single row holds a real 0 in box 1, not a null, and that row is what makes Existe true.
  EXPECT_EQ(T(Filas410()), "2015/5/1/0/");
  EXPECT_TRUE(TDocumentoCuentasAnuales::Existe("2015", 5));
  EXPECT_FALSE(TDocumentoCuentasAnuales::Existe("2015", 4));
  // The year is compared whole: "201" must not find "2015".
  EXPECT_FALSE(TDocumentoCuentasAnuales::Existe("201", 5));
}

TEST_P(Documentos, GrabarReemplazaYDosVecesDaLasMismasFilas) {
  // Boxes 7 and 2007 are missing from the next save. They would survive if saving merely updated
  // the boxes it is given.
  ASSERT_TRUE(Grabar("2015", 5, {{1, false, 1, {}}, {7, false, 7, {}}, {2007, true, 0, "viejo"}}));
  // Another document of the same year, written straight to the table, which the saves of document
  // 5 must leave alone.
  Fila(410, {{"EJE", "2015"}, {"DOC", 4}, {"CAS", 1}, {"IMP", 4.0}});
  const QList<TFilaDocumento> nuevo = {{1, false, 1234.56, {}}, {5005, true, 0, "N 12345678"}, {3034, false, -0.01, {}}};
  ASSERT_TRUE(Grabar("2015", 5, nuevo));
  const QStringList una = Filas410();
  // Saving the same rows again must neither duplicate them nor fail on the ones already there.
  ASSERT_TRUE(Grabar("2015", 5, nuevo));
  EXPECT_EQ(T(Filas410()), T(una));
  // The note row has a null amount and keeps its text with the inner blank; -0.01 is stored as -1
  // hundredth and not rounded away.
  EXPECT_EQ(T(una), "2015/4/1/400/ 2015/5/1/123456/ 2015/5/3034/-1/ 2015/5/5005/-/N 12345678");
  // Read back in box order, notes by the family's ranges.
  const QList<TCampoDocumento> campos =
      CamposDocumento(TFamiliaCasillas::Balance, TDocumentoCuentasAnuales::Leer("2015", 5));
  QStringList r;
  for (const TCampoDocumento& c : campos) r << c.Nombre + '=' + (c.Texto.isEmpty() ? QString::number(c.Importe) : c.Texto);
  EXPECT_EQ(r, (QStringList{"CA01AC=1234.56", "CP34AC=-0.01", "CP05NO=N 12345678"}));
}

// A save refused by the engine at its third insert leaves the previous
// document row for row and says why.
TEST_P(Documentos, UnFalloALaTerceraInsercionDejaElDocumentoAnterior) {
  ASSERT_TRUE(Grabar("2015", 5, {{1, false, 1, {}}, {8, false, 8, {}}, {3001, false, 9, {}}}));
  const QStringList antes = Filas410();
  // Set up after the first save, so that it affects just the second one. Boxes 1 and 10 are
  // accepted and 11 is refused, which means the rollback has to undo work already done.
  RechazarEscrituraTabla(bd->Conexion(), Tabla(410), QStringLiteral("410"), "INSERT", QStringLiteral("NEW.CAS = 11"),
                         excepcionCreada);
  QString error;
  // Calls the class directly, because the fixture's Grabar keeps the error text to itself and this
  // test needs to see it.
  EXPECT_FALSE(TDocumentoCuentasAnuales::Grabar("2015", 5, {{1, false, 2, {}}, {10, false, 3, {}}, {11, false, 4, {}}},
                                                error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(T(Filas410()), T(antes));
}

TEST_P(Documentos, BorrarDocumentosDeTresASiete) {
  // Besides the neighbours of the range, 15, 27 and 42 contain digits of the deleted numbers, so a
  // comparison by part of the number would show up here.
  for (int d : {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 27, 42}) Fila(410, {{"EJE", "2015"}, {"DOC", d}, {"CAS", 1}, {"IMP", 1.0}});
  // The same document number in another year, which has to outlive the deletion for 2015.
  Fila(410, {{"EJE", "2016"}, {"DOC", 5}, {"CAS", 1}, {"IMP", 1.0}});
  TDocumentoCuentasAnuales::BorrarDocumentos("2015", {3, 4, 5, 6, 7});
  QStringList r;
  for (const QVariantList& f : Filas(410, "EJE,DOC", "EJE,DOC")) r << f[0].toString().trimmed() + '/' + f[1].toString();
  EXPECT_EQ(r, (QStringList{"2015/1", "2015/2", "2015/8", "2015/9", "2015/15", "2015/27", "2015/42", "2016/5"}));
  // The single form removes this last row of 2016, after which the document no longer exists.
  TDocumentoCuentasAnuales::Borrar("2016", 5);
  EXPECT_FALSE(TDocumentoCuentasAnuales::Existe("2016", 5));
}

// Runs every Documentos test once on each engine, with kNombreMotor naming the instances.
INSTANTIATE_TEST_SUITE_P(Motores, Documentos, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace
