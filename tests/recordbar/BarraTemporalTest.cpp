// Record bars over a SQLite working table (the working database is SQLite
// whatever the company's engine): the grid query, the save as an INSERT
// and then an UPDATE by the keys, the statements and their bound values,
// the lines of a detail bar read from a working table; and the switch of
// a bar's subaccount look-up fields to another file.

#include <QDir>
#include <QFile>

#include "app/Aplicacion.h"
#include "app/Fichero.h"
#include "controls/Imagen.h"
#include "controls/Memoria.h"
#include "data/Consultas.h"
#include "support/RegistrosPrueba.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/EntradaConsulta.h"
#include "data/SentenciasGrabacion.h"
#include "support/MensajesGuionados.h"
#include "PruebasBarra.h"

namespace {

// Working table 200 (A text 10, B integer, C real, D yes/no, E text 3,
// F memo; key A, B) edited by "Barra1": keys A and B, C an amount, E a
// text, and a grid on A, B, C.
class BarraTemporal : public ::testing::TestWithParam<TMotorBD> {
 protected:
  // The rows are in the table before a test calls Construir. Key X has two rows and key Y one,
  // which lets the grid tests tell a filtered list from a full one.
  void SetUp() override {
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    temporales = std::make_unique<registros_prueba::TTemporalesPrueba>(e->App());
    for (const QVariantList& fila : QList<QVariantList>{{"X", 1, 10.5, "uno"}, {"X", 2, 20.0, "dos"}, {"Y", 1, 5.0, "tre"}})
      temporales->Sql("INSERT INTO EMP1200 (A, B, C, E) VALUES (?, ?, ?, ?)", fila);
  }
  // Each test calls this itself, since the options change the form. The controls are created first
  // because Aplicar receives pointers to the grid and the key fields, and Loaded runs once
  // everything is set. ENoGrabar takes E out of the save; ConNota adds a memo bound to F.
  void Construir(bool ENoGrabar = false, bool ConNota = false) {
    f = std::make_unique<TFormulario>();
    f->resize(600, 400);
    b = new TBarra(f.get(), f.get(), {.Name = QStringLiteral("Barra1")});
    a = new TEntrada(f.get(), f.get(), {.Name = "CampoA", .Left = 10, .Top = 50, .Barra = 1, .Field = "A"});
    n = new TEntrada(f.get(), f.get(),
                     {.Name = "CampoB", .Left = 10, .Top = 80, .Barra = 1, .Field = "B", .Tipo = Entero});
    c = new TEntrada(f.get(), f.get(),
                     {.Name = "CampoC", .Left = 10, .Top = 110, .Barra = 1, .Field = "C", .Tipo = Numero});
    t = new TEntrada(f.get(), f.get(),
                     {.Name = "CampoE", .Left = 10, .Top = 140, .Barra = 1, .Field = "E"});
    t->setNoGrabar(ENoGrabar);
    if (ConNota) {
      nota = new TMemoria(f.get(), f.get());
      nota->setObjectName(QStringLiteral("Nota"));
      nota->setGeometry(300, 50, 250, 60);
      nota->setBarra(1);
      nota->setField(QStringLiteral("F"));
    }
    g = new TTabla(f.get(), f.get(), {.Name = "Grid1", .Top = 180, .Width = 500});
    g->setColumns({{"A", "A"}, {"B", "B"}, {"C", "C"}});
    // The two key fields give the bar its record and its grid filter. CampoFoco is where the
    // cursor goes once the keys are complete, so tests can type the amount straight after Claves.
    b->Aplicar({.Name = "Barra1", .Fichero = 200, .Aplicacion = &e->App(), .Botones = BotonesMaestroPrueba(),
                .Grid = g, .CampoClavePrimera = a, .CampoClaveSegunda = n, .CampoFoco = c, .Construir = true});
    f->OnShow = MostrarVentana;
    f->Loaded();
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  // The form goes before the company because its bar holds a pointer to the application, and so do
  // the working tables, which were built on it.
  void TearDown() override {
    f.reset();
    temporales.reset();
    e.reset();
  }
  // Returns -1 when the bar has no query, so that a grid that was never opened is not taken for
  // one with 0 rows.
  int FilasGrid() const { return b->QueryComun ? b->QueryComun->RecordCount() : -1; }
  // A row of the working table as "A/B/C/E".
  QStringList Filas() {
    QStringList r;
    // The order by key makes the list comparable whatever order the rows were written in. Reals
    // are printed with up to 17 significant digits, so 20.0 reads "20" and a rounding error would
    // show; a null E reads "<nulo>", apart from an empty text.
    for (const QVariantList& l : temporales->Filas("SELECT A, B, C, E FROM EMP1200 ORDER BY A, B"))
      r << QStringList{l.at(0).toString(), l.at(1).toString(), QString::number(l.at(2).toDouble(), 'g', 17),
                       l.at(3).isNull() ? QStringLiteral("<nulo>") : l.at(3).toString()}
               .join('/');
    return r;
  }
  // Return moves the focus from the first key to the second, so B needs no call to Foco. The
  // second Return completes the key, which reads the record if it exists and leaves the cursor in
  // C.
  void Claves(const QString& A, const QString& B) {
    a->Foco();
    Teclado::Teclear(A);
    Teclado::Pulsar(Qt::Key_Return);
    Teclado::Teclear(B);
    Teclado::Pulsar(Qt::Key_Return);
  }

  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> temporales;
  std::unique_ptr<TFormulario> f;
  TBarra* b = nullptr;
  TEntrada *a = nullptr, *n = nullptr, *c = nullptr, *t = nullptr;
  TTabla* g = nullptr;
  TMemoria* nota = nullptr;
};

TEST_P(BarraTemporal, ElGridQuedaVacioHastaTeclearLaPrimeraClave) {
  Construir();
  // The bar treats file 200 as a working table on both company engines.
  EXPECT_EQ(b->Motor, TMotorFichero::Temporal);
  EXPECT_EQ(FilasGrid(), 0);
  a->Foco();
  Teclado::Teclear("X");
  Teclado::Pulsar(Qt::Key_Return);
  // Two of the three rows have X as first key; the row of Y stays out. The second key has not been
  // typed yet, so the first one alone filters.
  EXPECT_EQ(FilasGrid(), 2);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

TEST_P(BarraTemporal, GrabaUnaFilaNuevaYDespuesLaModificaPorSusClaves) {
  Construir();
  // Z/7 is not in the table, so this save has to insert. X/2, further down, exists and has to be
  // updated.
  Claves("Z", "7");
  ASSERT_EQ(Teclado::Foco(), c->Edicion);
  Teclado::Teclear("1234,5");
  Teclado::Pulsar(Qt::Key_Return);
  Teclado::Teclear("abc");
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  // 1234,5 typed with the Spanish separator is stored as the number.
  EXPECT_EQ(Filas(), (QStringList{"X/1/10.5/uno", "X/2/20/dos", "Y/1/5/tre", "Z/7/1234.5/abc"}));

  Claves("X", "2");
  // Shows that the row was read before it is changed; without this the save could be taken for an
  // insert.
  EXPECT_EQ(t->Text().trimmed(), QStringLiteral("dos"));
  c->Foco();
  Teclado::Teclear("3");
  Teclado::Pulsar(Qt::Key_Return);
  // E is set from code and not typed, and the save takes it all the same.
  t->setValor(QStringLiteral("otr"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  // The count stays at four and the other three rows keep their values, so the update reached the
  // row with both keys, not each row whose A is X.
  EXPECT_EQ(Filas(), (QStringList{"X/1/10.5/uno", "X/2/3/otr", "Y/1/5/tre", "Z/7/1234.5/abc"}));
}

TEST_P(BarraTemporal, UnCampoNoGrabarNiSeInsertaNiSeModifica) {
  Construir(true);
  Claves("Z", "7");
  Teclado::Teclear("2");
  t->setValor(QStringLiteral("abc"));
  Teclado::Pulsar(Qt::Key_F1);
  Claves("X", "1");
  t->setValor(QStringLiteral("zzz"));
  Teclado::Pulsar(Qt::Key_F1);
  // In the insert the column is left out and stays null. In the update the old "uno" survives
  // although the screen showed "zzz" when F1 was pressed.
  EXPECT_EQ(Filas(), (QStringList{"X/1/10.5/uno", "X/2/20/dos", "Y/1/5/tre", "Z/7/2/<nulo>"}));
}

TEST_P(BarraTemporal, LaNotaSeGrabaEnteraYSeLeeConElRegistro) {
  Construir(false, true);
  Claves("Z", "7");
  Teclado::Teclear("2");
  // A long run of one letter and then a second line: a cut text or a lost line break would both
  // show.
  const QString texto = QString(300, QLatin1Char('n')) + QStringLiteral("\nfin");
  nota->setValor(texto);
  // The memo keeps its text with its styles, whole.
  const QString escrito = nota->Text();
  // The text taken from the control differs from the one set, so the later checks compare with
  // this copy. This line makes sure that the copy itself has the full run of 300 letters.
  ASSERT_TRUE(escrito.contains(QString(300, QLatin1Char('n'))));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  // The save clears the memo, so what it shows after the keys are typed again comes from the table
  // and not from before.
  EXPECT_EQ(nota->Text(), QString());
  Claves("Z", "7");
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  // The column is read with plain SQL as well, so a fault in writing cannot be hidden by an equal
  // one in reading.
  EXPECT_EQ(temporales->Filas("SELECT F FROM EMP1200 WHERE A='Z'").value(0).value(0).toString(), escrito);
  EXPECT_EQ(nota->Text(), escrito);
}

TEST_P(BarraTemporal, UnaGrabacionRechazadaNoEscribeNadaYNoSeDaPorHecha) {
  Construir();
  // The handler refuses the save by setting the flag it receives by reference.
  b->OnAntesdeGrabar = [](QObject*, bool& NoGrabar) { NoGrabar = true; };
  Claves("Z", "7");
  Teclado::Teclear("2");
  // Called directly and not through F1, since the result is what is checked: false means that the
  // record was not saved.
  EXPECT_FALSE(b->Grabacion());
  EXPECT_EQ(Filas().size(), 3);
  // What was typed stays on screen.
  EXPECT_EQ(a->Text().trimmed(), QStringLiteral("Z"));
  EXPECT_EQ(c->Valor().toDouble(), 2.0);
}

// Working table 201 (A, B, LIN, T; key A, B, LIN) holds the lines of
// table 200's records, edited by "Barra2" (Detalle1) with an attachment.
class LineasTemporales : public BarraTemporal {
 protected:
  // The base SetUp provides the company, the working tables and the master rows. The form is built
  // here instead of with Construir, because the master bar needs the detail bar as its relation.
  void SetUp() override {
    BarraTemporal::SetUp();
    temporales->Sql("CREATE TABLE EMP1201 (A VARCHAR(10), B INTEGER, LIN INTEGER, T VARCHAR(20), "
                    "PRIMARY KEY (A, B, LIN))");
    // The catalogue entries repeat the CREATE TABLE: the same columns in the same order, lengths
    // 10 and 20 for the texts, and "*" on the three columns of the primary key. If the two differ,
    // the bar works with a definition that the table does not have.
    temporales->Catalogo(201, 1, "A", 1, 10, "*");
    temporales->Catalogo(201, 2, "B", 2, 0, "*");
    temporales->Catalogo(201, 3, "LIN", 2, 0, "*");
    temporales->Catalogo(201, 4, "T", 1, 20, "");
    // Lists 201 among the SQLite working tables, so the bar looks for it there and not in the
    // company's own engine.
    e->App().FicherosTemporalesSqlIte << 201;
    for (const QVariantList& fila : QList<QVariantList>{{"X", 1, 2, "segunda"}, {"X", 1, 1, "primera"}, {"X", 2, 1, "otra"}})
      temporales->Sql("INSERT INTO EMP1201 (A, B, LIN, T) VALUES (?, ?, ?, ?)", fila);
    ASSERT_TRUE(QDir(carpetas.path()).mkpath("img") && QDir(carpetas.path()).mkpath("tmp"));
    // Both folder paths carry their final slash.
    e->App().RutaImagenes = carpetas.filePath("img") + QLatin1Char('/');
    e->App().RutaTemporales = carpetas.filePath("tmp") + QLatin1Char('/');

    f = std::make_unique<TFormulario>();
    f->resize(700, 400);
    b = new TBarra(f.get(), f.get(), {.Name = QStringLiteral("Barra1")});
    d = new TBarra(f.get(), f.get(), {.Name = QStringLiteral("Barra2")});
    a = new TEntrada(f.get(), f.get(), {.Name = "CampoA", .Left = 10, .Top = 50, .Barra = 1, .Field = "A"});
    n = new TEntrada(f.get(), f.get(),
                     {.Name = "CampoB", .Left = 10, .Top = 80, .Barra = 1, .Field = "B", .Tipo = Entero});
    auto linea = [this](const char* nombre, const char* columna, int top, TEntradaTipo tipo) {
      return new TEntrada(f.get(), f.get(),
                          {.Name = nombre, .Left = 300, .Top = top, .Barra = 2, .TipodeBarra = Detalle,
                           .Field = columna, .Tipo = tipo});
    };
    da = linea("DA", "A", 50, Texto);
    db = linea("DB", "B", 80, Entero);
    dl = linea("DLin", "LIN", 110, Entero);
    dt = linea("DT", "T", 140, Texto);
    // DOC is not a column of table 201. It names the attachment, and becomes part of the file name
    // looked for in the image folder.
    adjunto = new TImagen(f.get(), f.get());
    adjunto->setName(QStringLiteral("Adjunto"));
    adjunto->setBarra(2);
    adjunto->setField(QStringLiteral("DOC"));
    adjunto->setGeometry(560, 50, 120, 100);
    // The two bars point at each other, so both must have been created before either call to
    // Aplicar.
    b->Aplicar({.Name = "Barra1", .Fichero = 200, .Aplicacion = &e->App(), .Botones = BotonesMaestroPrueba(),
                .BarraRelacionada1 = d, .CampoClavePrimera = a, .CampoClaveSegunda = n, .Construir = true});
    // The first two keys repeat those of the master record, and LIN tells its lines apart.
    d->Aplicar({.Name = "Barra2", .Fichero = 201, .Aplicacion = &e->App(), .Botones = BotonesDetallePrueba(),
                .TipoBarra = Detalle1, .BarraRelacionada1 = b, .CampoClavePrimera = da, .CampoClaveSegunda = db,
                .CampoClaveTercera = dl, .Ultimo = true, .Construir = true});
    f->OnShow = MostrarVentana;
    f->Loaded();
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  // Reads the lines from the master's buffer, which the read of the master fills, not from the
  // table. The loop leaves that buffer at its end.
  QStringList LineasLeidas() {
    QStringList r;
    TClientDataSet* buffer = b->FicheroDetalle(1);
    for (buffer->First(); !buffer->Eof(); buffer->Next())
      r << buffer->FieldByName("LIN")->AsString() + QLatin1Char('/') + buffer->FieldByName("T")->AsString();
    return r;
  }
  // Lives in the fixture, so the folders outlast TearDown and are removed after the form is gone.
  QTemporaryDir carpetas;
  TBarra* d = nullptr;
  TEntrada *da = nullptr, *db = nullptr, *dl = nullptr, *dt = nullptr;
  TImagen* adjunto = nullptr;
};

TEST_P(LineasTemporales, LaLecturaDelMaestroCargaSusLineasEnOrdenYCopiaSusAdjuntos) {
  QFile pdf(carpetas.filePath("img/EMP1_DOC_X_1_2.PDF"));
  ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
  pdf.write("pdf");
  pdf.close();
  Claves("X", "1");
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(LineasLeidas(), (QStringList{"1/primera", "2/segunda"}));
  EXPECT_TRUE(QFile::exists(carpetas.filePath("tmp/EMP1_DOC_X_1_2.PDF")));
  EXPECT_FALSE(QFile::exists(carpetas.filePath("tmp/EMP1_DOC_X_1_1.PDF")));
  // A record without lines leaves the buffer empty.
  Claves("Y", "1");
  EXPECT_TRUE(LineasLeidas().isEmpty());
}

TEST_P(LineasTemporales, UnaComillaEnLaClaveSoloBuscaEseValor) {
  // The doubled quote is SQL's way of writing the key O'B, which is then typed with a single one.
  // Put into a statement unescaped, it would end the literal early.
  temporales->Sql("INSERT INTO EMP1200 (A, B) VALUES ('O''B', 1)");
  temporales->Sql("INSERT INTO EMP1201 (A, B, LIN, T) VALUES ('O''B', 1, 1, 'comilla')");
  Claves("O'B", "1");
  EXPECT_EQ(LineasLeidas(), (QStringList{"1/comilla"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, BarraTemporal, ::testing::Values(mbLocal, mbFirebird), MotorPrueba);
// The tests belong to the fixture they were written for, so this suite needs its own instances and
// does not run those of BarraTemporal again.
INSTANTIATE_TEST_SUITE_P(Motores, LineasTemporales, ::testing::Values(mbLocal, mbFirebird), MotorPrueba);

// ---- An in-memory dataset handed to the bar ----

TEST(BarraConjunto, AsignarTemporalaBarraLaDejaSobreElConjuntoEnSuHueco) {
  // One engine is enough here, because the rows live in memory and not in the company's database.
  TEmpresaPantalla e(mbLocal);
  auto* cds = new TClientDataSet(&e.App());
  cds->AddFieldDef("COD", ftInteger);
  cds->AddFieldDef("NOM", ftString, 20);
  cds->AddPrimaryIndex("COD");
  cds->CreateDataSet();
  TFormulario f;
  auto* b = new TBarra(&f, &f, {.Name = QStringLiteral("Barra1")});
  auto* cod = new TEntrada(&f, &f, {.Name = "Cod", .Top = 50, .Barra = 1, .Field = "COD", .Tipo = Entero});
  auto* nom = new TEntrada(&f, &f, {.Name = "Nom", .Top = 80, .Barra = 1, .Field = "NOM"});
  // No file number is given: the bar gets its data from AsignarTemporalaBarra, after the form is
  // loaded.
  b->Aplicar({.Name = "Barra1", .Aplicacion = &e.App(), .Botones = BotonesMaestroPrueba(), .CampoClavePrimera = cod,
              .Ultimo = true});
  f.Loaded();
  int slot = 0;
  // The slot is an output: it goes in as 0 and comes back as the file number under which the bar
  // now knows the dataset.
  b->AsignarTemporalaBarra(cds, slot);
  EXPECT_GT(slot, 0);
  EXPECT_EQ(b->Fichero(), slot);
  EXPECT_EQ(b->FicheroDataSet, cds);
  ASSERT_NE(nom->CampoFichero, nullptr);
  // The bound field is renamed after its slot, padded to three digits: slot 7 would give
  // FCDS007NOM.
  EXPECT_EQ(nom->CampoFichero->Name(), "FCDS" + QString::number(slot).rightJustified(3, '0') + "NOM");
  // Initialised: the next code proposed.
  EXPECT_EQ(cod->Text().trimmed(), QStringLiteral("1"));
}

// A screen that writes the dataset's rows itself and then asks the bar for
// its grid: the grid lists every row, in key order, and the dataset stays
// on the row written last; a row still being edited is neither posted nor
// blanks the grid; once the dataset is closed the grid lists no row.
TEST(BarraConjunto, ActualizarGridListaLasFilasDelConjunto) {
  TEmpresaPantalla e(mbLocal);
  auto* cds = new TClientDataSet(&e.App());
  cds->AddFieldDef("COD", ftInteger);
  cds->AddFieldDef("NOM", ftString, 20);
  cds->AddPrimaryIndex("COD");
  cds->CreateDataSet();
  TFormulario f;
  auto* b = new TBarra(&f, &f, {.Name = QStringLiteral("Barra1")});
  auto* cod = new TEntrada(&f, &f, {.Name = "Cod", .Top = 50, .Barra = 1, .Field = "COD", .Tipo = Entero});
  new TEntrada(&f, &f, {.Name = "Nom", .Top = 80, .Barra = 1, .Field = "NOM"});
  auto* g = new TTabla(&f, &f, {.Name = "Grid1", .Top = 110, .Width = 300});
  g->setColumns({{"COD", "Nº"}, {"NOM", "Nombre"}});
  b->Aplicar({.Name = "Barra1", .Aplicacion = &e.App(), .Botones = BotonesMaestroPrueba(), .Grid = g,
              .CampoClavePrimera = cod, .Ultimo = true, .Construir = true});
  f.Loaded();
  int slot = 0;
  b->AsignarTemporalaBarra(cds, slot);
  ASSERT_GT(slot, 0);
  // Reads the grid's model, that is, what the user sees, rather than the dataset. Each row becomes
  // "code|name".
  const auto filas = [g] {
    QStringList r;
    for (int i = 0; i < g->model()->rowCount(); ++i)
      r << g->model()->index(i, 0).data().toString().trimmed() + '|' + g->model()->index(i, 1).data().toString().trimmed();
    return r;
  };
  // Row 2 is written before row 1, so the expected list proves the key order. The grid is
  // refreshed after each row, as a screen that fills the dataset itself would do.
  for (auto [n, nombre] : {std::pair{2, "SEGUNDA"}, std::pair{1, "PRIMERA"}}) {
    cds->Append();
    cds->FieldByName("COD")->setValue(n);
    cds->FieldByName("NOM")->setValue(QString::fromLatin1(nombre));
    cds->Post();
    b->ActualizarGrid();
  }
  EXPECT_EQ(filas(), (QStringList{"1|PRIMERA", "2|SEGUNDA"}));
  // Code 1 was the last one written. It is also the first in key order, so the refresh must not
  // leave the dataset at the end of its walk.
  EXPECT_EQ(cds->FieldByName("COD")->AsInteger(), 1);
  cds->Edit();
  cds->FieldByName("NOM")->setValue(QStringLiteral("CAMBIADA"));
  b->ActualizarGrid();
  // Still in edit after the refresh: a Post would have put CAMBIADA into the grid, and a Cancel
  // would have lost the edit.
  EXPECT_EQ(cds->State(), dsEdit);
  EXPECT_EQ(filas(), (QStringList{"1|PRIMERA", "2|SEGUNDA"}));
  cds->Cancel();
  cds->Close();
  b->ActualizarGrid();
  EXPECT_EQ(filas().join(',').toStdString(), "");
}

// ---- The subaccount look-up switch ----

// Subaccount file 415 (CTA, NOM, NOACT) and the bar's file 7 (COD, CTA);
// on "Barra1" a marked look-up field, an unmarked one, and a marked one
// bound to "Barra2".
class CambioSubcuenta : public ::testing::TestWithParam<TMotorBD> {
 protected:
  // The output file of the three look-ups is set after the form is loaded and starts at 6, which
  // is neither 415 nor 7, so a field that the switch leaves alone can be told from one that it
  // changed.
  void SetUp() override {
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->CrearFichero(415, {Definicion("CTA", ftString, 12), Definicion("NOM", ftString, 30), Definicion("NOACT", ftString, 1)},
                    {"CTA"});
    e->CrearFichero(7, {Definicion("COD", ftInteger), Definicion("CTA", ftString, 12)}, {"COD"});
    f = std::make_unique<TFormulario>();
    b1 = new TBarra(&*f, &*f, {.Name = QStringLiteral("Barra1")});
    b2 = new TBarra(&*f, &*f, {.Name = QStringLiteral("Barra2")});
    auto consulta = [this](const char* nombre, int barra, bool marcada, int top) {
      return new TEntradaConsulta(&*f, &*f,
                                  {.Name = nombre, .Top = top, .Barra = barra, .Field = "CTA", .CampoEntrada1 = "CTA",
                                   .CampoSalida1 = "NOM", .CampoSubcuenta = marcada});
    };
    marcada = consulta("Marcada", 1, true, 50);
    libre = consulta("Libre", 1, false, 80);
    otra = consulta("Otra", 2, true, 110);
    cod = new TEntrada(&*f, &*f, {.Name = "Cod", .Top = 140, .Barra = 1, .Field = "COD", .Tipo = Entero});
    b1->Aplicar({.Name = "Barra1", .Fichero = 7, .Aplicacion = &e->App(), .Botones = BotonesMaestroPrueba(),
                 .CampoClavePrimera = cod, .Construir = true});
    // The second bar has no file and no keys; it is there so that Otra belongs to a bar other than
    // the one switched.
    b2->Aplicar({.Name = "Barra2", .Aplicacion = &e->App()});
    f->OnShow = MostrarVentana;
    f->Loaded();
    ASSERT_TRUE(MostrarActiva(f.get()));
    for (TEntradaConsulta* c : {marcada, libre, otra}) c->FicheroSalida = 6;
  }
  // Writes the condition with its values as literals, so that a test can compare it as one text.
  static QString Condicion(const TEntradaConsulta* c) {
    QVariantList v;
    return c->SQLGrid.Sql(EscritorLiteral(), v);
  }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TFormulario> f;
  TBarra *b1 = nullptr, *b2 = nullptr;
  TEntradaConsulta *marcada = nullptr, *libre = nullptr, *otra = nullptr;
  TEntrada* cod = nullptr;
};

TEST_P(CambioSubcuenta, LaSubcuentaDejaFueraLasInactivasYSeEnlazaConSusCampos) {
  // Set beforehand, so that finding it false afterwards proves that the switch reset it.
  marcada->PrimeraPasada = true;
  b1->CambiarCamposSubcuenta(415);
  EXPECT_EQ(marcada->FicheroSalida, 415);
  EXPECT_FALSE(marcada->PrimeraPasada);
  // The null test is needed because in SQL a comparison with null is not true: NOACT<>'*' alone
  // would drop accounts whose mark was never filled in.
  EXPECT_EQ(Condicion(marcada), "(NOACT<>'*' OR NOACT IS NULL)");
  ASSERT_NE(marcada->CampoEntradaPrimera, nullptr);
  // Field names join F, the file number in five digits and the column, so 415 and CTA give
  // F00415CTA. The look-up's own fields move to 415.
  EXPECT_EQ(marcada->CampoEntradaPrimera->Name(), "F00415CTA");
  ASSERT_NE(marcada->CampoSalida, nullptr);
  EXPECT_EQ(marcada->CampoSalida->Name(), "F00415NOM");
  ASSERT_NE(marcada->CampoFichero, nullptr);
  // The field that the look-up saves into still belongs to the bar's file 7; the switch changes
  // where accounts are looked up, not where the chosen one is stored.
  EXPECT_EQ(marcada->CampoFichero->Name(), "F00007CTA");
  EXPECT_EQ(marcada->Motor, GetParam() == mbLocal ? TMotorFichero::Local : TMotorFichero::Firebird);
  // The query object depends on the engine: one member is used for the local files and another for
  // Firebird.
  EXPECT_TRUE(GetParam() == mbLocal ? marcada->ConsultaFichero != nullptr : marcada->ConsultaFicheroIB != nullptr);
  // Unmarked, or bound to another bar: untouched.
  for (const TEntradaConsulta* c : {libre, otra}) {
    EXPECT_EQ(c->FicheroSalida, 6);
    EXPECT_TRUE(c->SQLGrid.Vacia());
  }
}

TEST_P(CambioSubcuenta, DosCambiosA415AnadenLaCondicionDosVecesYDanLasMismasFilas) {
  // The three accounts cover the cases of the mark: null, "*" and a blank. The first and the last
  // count as active.
  e->Insertar(415, {{"CTA", "4300001"}, {"NOM", "Activa"}});
  e->Insertar(415, {{"CTA", "4300002"}, {"NOM", "Inactiva"}, {"NOACT", "*"}});
  e->Insertar(415, {{"CTA", "4300003"}, {"NOM", "Marcada en blanco"}, {"NOACT", " "}});
  // Opens a new query on each call with the condition the field holds at that moment, so it can be
  // used before and after the second switch.
  auto cuentas = [this] {
    QStringList r;
    const TConsultaAbierta q(AbrirConsulta(415, "CTA", "CTA", 0, marcada->SQLGrid));
    for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName("CTA")->AsString().trimmed();
    return r;
  };
  b1->CambiarCamposSubcuenta(415);
  const QStringList una = cuentas();
  EXPECT_EQ(una, (QStringList{"4300001", "4300003"}));
  b1->CambiarCamposSubcuenta(415);
  // The condition is added and not replaced. Joined with AND, the repeated part excludes nothing
  // more, so the rows are the same.
  EXPECT_EQ(Condicion(marcada), "(NOACT<>'*' OR NOACT IS NULL) AND (NOACT<>'*' OR NOACT IS NULL)");
  EXPECT_EQ(cuentas(), una);
}

TEST_P(CambioSubcuenta, OtroFicheroNoAnadeCondicionYUnNombreQueNoExisteConservaSuCampo) {
  b1->CambiarCamposSubcuenta(415);
  // Keeps the pointer itself, to prove later that the field was not bound again.
  TField* salida = marcada->CampoSalida;
  marcada->CampoSalida1 = "NOEXISTE";
  b1->CambiarCamposSubcuenta(7);
  EXPECT_EQ(marcada->FicheroSalida, 7);
  // The condition of the earlier switch stays; file 7 adds none.
  EXPECT_EQ(Condicion(marcada), "(NOACT<>'*' OR NOACT IS NULL)");
  // CTA exists in both files, so this side of the look-up does move to file 7.
  EXPECT_EQ(marcada->CampoEntradaPrimera->Name(), "F00007CTA");
  // File 7 has no column NOEXISTE, and the output stays bound to the NOM of 415 instead of
  // becoming null.
  EXPECT_EQ(marcada->CampoSalida, salida);
}

INSTANTIATE_TEST_SUITE_P(Motores, CambioSubcuenta, ::testing::Values(mbLocal, mbFirebird), MotorPrueba);

// ---- The statements ----

TFichero DefinicionPrueba() {
  TFichero d;
  d.setNombre("EMP1200");
  // A and B form the key, in that order. A holds 3 characters, which is what cuts O'Brien to O'B
  // in the insert test.
  d.AnadirCampo("A", QString(), tcTexto, true, 3, 1);
  d.AnadirCampo("B", QString(), tcEntero, true, 0, 2);
  d.AnadirCampo("C", QString(), tcNumero, false, 0, 3);
  d.AnadirCampo("F", QString(), tcMemo, false, 0, 4);
  return d;
}

TEST(SentenciasTemporales, InsertaCadaColumnaConSuTipo) {
  const TSentenciaGrabacion s =
      SentenciaInsertarTemporal(DefinicionPrueba(), {{"A", "O'Brien"}, {"B", "0043"}, {"C", "1234,5"}, {"F", "x", true}});
  // One named parameter per column, in the order in which the values are bound. The text "0043"
  // for B is bound as the integer 43.
  EXPECT_EQ(s.SQL, "INSERT INTO EMP1200\n(A, B, C, F)\nVALUES (:A, :B, :C, :F)");
  // The text keeps its quote and is cut to its length; the real is bound
  // as a double, whatever the separator it was typed with.
  EXPECT_EQ(s.Valores, (QVariantList{"O'B", qlonglong(43), 1234.5, "x"}));
  // Qt compares numeric variants by value even when their types differ, so the equality above does
  // not prove the type.
  EXPECT_EQ(s.Valores.at(2).typeId(), QMetaType::Double);
}

TEST(SentenciasTemporales, ModificaLasColumnasQueNoSonClavePorLasPrimerasClaves) {
  const TSentenciaGrabacion s =
      SentenciaModificarTemporal(DefinicionPrueba(), {{"A", "X"}, {"B", 2}, {"C", 3.25}}, {"X", 2});
  // A and B are passed among the columns but are left out of the SET, since they are keys. Their
  // values come from the last argument and are bound after those of the SET: 3.25 first, then X
  // and 2.
  EXPECT_EQ(s.SQL, "UPDATE EMP1200\nSET C=:C\nWHERE A=:A AND B=:B");
  EXPECT_EQ(s.Valores, (QVariantList{3.25, "X", qlonglong(2)}));
  // With one key value the condition uses the first key alone, so the statement reaches each row
  // whose A is X, whatever its B.
  const TSentenciaGrabacion una = SentenciaModificarTemporal(DefinicionPrueba(), {{"C", 1.0}}, {"X"});
  EXPECT_EQ(una.SQL, "UPDATE EMP1200\nSET C=:C\nWHERE A=:A");
}

TEST(SentenciasTemporales, SinClavesOSinColumnasNoHaySentencia) {
  // An UPDATE without its key condition would change every row.
  EXPECT_TRUE(SentenciaModificarTemporal(DefinicionPrueba(), {{"C", 1.0}}, {}).Vacia());
  // A is a key, so nothing is left for the SET and no statement is built.
  EXPECT_TRUE(SentenciaModificarTemporal(DefinicionPrueba(), {{"A", "X"}}, {"X"}).Vacia());
  EXPECT_TRUE(SentenciaInsertarTemporal(DefinicionPrueba(), {}).Vacia());
}

TEST(SentenciasTemporales, RutaEIbanVanSiempreComoTexto) {
  // B is an integer column and the value is the number 12, yet the last argument makes it go as
  // the text "12".
  EXPECT_EQ(ValorTemporal(12, DefinicionPrueba().GetCampo("B"), true), QVariant("12"));
  EXPECT_EQ(ValorTemporal(QVariant(), DefinicionPrueba().GetCampo("A"), false), QVariant(""));
}

}  // namespace
