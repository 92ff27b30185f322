// Screen 144 on the local engine: a new declaration offered to be
// calculated (with both months when the previous month's ordinary
// declaration is missing, never for a month that starts a quarter, never
// for a complementary one), the lines numbered again from 2 on every save,
// the key letters of the grid and the listing, the refused periods and
// years, and button 7 saving before it writes the agency file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Tablas.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/EmpresaPantalla.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoLocalPrueba.h"
#include "support/widgets/Teclado.h"
#include "tax/informative/P144.h"
#include "tax/data/informative/CalculoModelo349.h"

namespace {

// SetUp walks this list twice, once to load the installed columns and once to create the tables.
// Judging by the rows used here, 6 holds invoices, 415 the customers and suppliers, 432 the
// declarations and 433 their operator lines. A test that touches another table needs its number
// added here.
constexpr int kFicheros[] = {6, 415, 432, 433};

// The bar separates the two parts of a question. The tests compare whole texts, so a change of
// wording on the screen breaks them.
const QString kCalcular = QStringLiteral("El modelo 349 no está calculado|Confirme que desea realizar el cálculo");
const QString kAcumular = QStringLiteral(
    "El modelo del periodo anterior no está grabado|Confirme si desea acumular los dos periodos y realizar cambio "
    "de periodicidad");

// These objects are global and outlive a test, so both SetUp and TearDown reset them; otherwise a
// company parameter or a recorded message would leak into the next test.
void Reiniciar() {
  ParametrosActual().Reiniciar();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// Builds a small company on the local engine and drives the real screen through its own handlers.
// A test adds any extra rows, calls Abrir and then Leer, and checks the recorded messages, the
// lines held in memory through Buffer, or the stored rows through e->Filas. Nothing reaches tables
// 432 and 433 until a save, so an empty result there proves that no save took place.
class F144Modelo349 : public ::testing::Test {
 protected:
  void SetUp() override {
    Reiniciar();
    // The result is dropped here; the same call supplies the column list when the tables are
    // created further down.
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    raiz.CopiarInstalacion();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    SituarEnRaiz(e->App(), raiz);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    // Creating one table can take several statements, so they are run one after another on the
    // company's connection.
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("MUNOZ E HIJOS SL");
    p.PersonaContacto = QStringLiteral("ANA PEREZ");
    p.Telefono = QStringLiteral("915551234");
    // The path ends in a slash, and the message about the generated file is expected to show
    // folder, slash and name joined in just that way.
    p.RutaFicherosAEAT = agencia.path() + QLatin1Char('/');
    DatosPrincipal().AnoVersion2 = 2015;
    // COD is what an invoice names in CLIPRO, so these two codes must match the ones passed to
    // Factura below.
    e->Insertar(415, {{"COD", "43000005"}, {"NIF", "DE123456789"}, {"NOM", "KUNDE GMBH"}, {"PAI", "DE"}});
    e->Insertar(415, {{"COD", "40000006"}, {"NIF", "FR12345678901"}, {"NOM", "FOURNISSEUR SARL"}, {"PAI", "FR"}});
    // The amounts are chosen so that a total shows which months were read: for the German
    // customer, 55 is March, 1000 is May alone and 1100 is April plus May. The French supplier has
    // a single invoice of 300 in May.
    Factura(1, 20130410, 1, 2, "43000005", 100);
    Factura(2, 20130510, 1, 2, "43000005", 1000);
    Factura(3, 20130512, 2, 8, "40000006", 300);
    Factura(4, 20130301, 1, 2, "43000005", 55);
  }
  void TearDown() override {
    // The screen works on the company, so it is destroyed first; the global parameters are reset
    // once nothing uses them.
    f.reset();
    e.reset();
    Reiniciar();
  }
  // Asitip and Tipfac together lead to the key of the line: 1 with 2 ends as key 1, and 2 with 8
  // as key 3. EJE is fixed at 2013, so Fec should be a date of that year. Cod also serves as the
  // entry number ASI.
  void Factura(int Cod, int Fec, int Asitip, int Tipfac, const char* Clipro, double Base) {
    e->Insertar(6, {{"EJE", "2013"}, {"SER", "A"}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fec}, {"ASITIP", Asitip},
                    {"TIPFAC", Tipfac}, {"CLIPRO", Clipro}, {"TOTBAS", Base}, {"DOB", ""}});
  }
  // ASSERT_TRUE needs a function returning void and leaves only this helper. If the screen does
  // not open, the test is marked as failed but its body goes on.
  void Abrir() {
    f = std::make_unique<TF144>();
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  // Types the key, answering the questions in order.
  void Leer(int Ano, int Tipo, int Periodo, QList<bool> Respuestas = {true, true}) {
    Mensajes().Limpiar();
    for (bool r : Respuestas) Mensajes().Responder(r);
    f->Ano->setValor(Ano);
    f->TipoDeclaracion->setValor(Tipo);
    // The change handler of the declaration type is called by hand, after its value is set and
    // before the period is filled in.
    f->TipoDeclaracionSalidaconCambio();
    f->Periodo->setValor(Periodo);
    // Leaving the third key field completes the key: the bar looks for the declaration and, if it
    // is new, the screen offers the calculation.
    f->Barra1->SalidaCampoClave(3, f->Periodo);
  }
  // Gives one text per line in the form LIN|NIF|BASIMP|CLA, such as 2|DE123456789|1100.00|1. It
  // reads the lines in memory, not the stored ones, and leaves the dataset's cursor at the end.
  QStringList Buffer() const {
    QStringList r;
    TClientDataSet* d = f->Barra1->FicheroDetalle(1);
    // Both strings go into a single arg() call, so a percent sign inside the NIF could not be
    // taken for another marker. The base is written with two decimals to compare it as text.
    for (d->First(); !d->Eof(); d->Next())
      r << QStringLiteral("%1|%2|%3|%4")
               .arg(d->FieldByName("LIN")->AsInteger())
               .arg(d->FieldByName("NIF")->AsString().trimmed(),
                    QString::number(d->FieldByName("BASIMP")->AsFloat(), 'f', 2))
               .arg(d->FieldByName("CLA")->AsInteger());
    return r;
  }

  // Members are destroyed in reverse order, so the screen and the company go before the temporary
  // folders even if TearDown is skipped.
  TRaizTemporal raiz;
  TTrabajoLocalPrueba local;
  QTemporaryDir agencia;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF144> f;
};

// With both answers yes, the customer's base is April's 100 plus May's 1000, and the change of
// periodicity is marked with an asterisk. The lines start at 2 already in the calculation, before
// any save.
TEST_F(F144Modelo349, MayoSinAbrilGrabadoAcumulaLosDosMeses) {
  Abrir();
  Leer(2013, 1, 5);
  // The order matters as well: the calculation is confirmed first, and the question about the two
  // periods comes only then.
  EXPECT_EQ(Mensajes().Textos(), QStringList({kCalcular, kAcumular}));
  EXPECT_EQ(Buffer(), QStringList({"2|DE123456789|1100.00|1", "3|FR12345678901|300.00|3"}));
  EXPECT_TRUE(f->Periodicidad->isVisibleTo(f.get()));
  EXPECT_EQ(f->Periodicidad->Valor().toString().trimmed(), "*");
  EXPECT_EQ(f->Fecha->Valor().toInt(), FechaHoy());
}

// A no to the second question keeps the calculation but limits it to May, 1000 instead of 1100,
// and leaves the periodicity mark empty.
TEST_F(F144Modelo349, MayoSinAcumularSoloLeeMayo) {
  Abrir();
  Leer(2013, 1, 5, {true, false});
  EXPECT_EQ(Buffer(), QStringList({"2|DE123456789|1000.00|1", "3|FR12345678901|300.00|3"}));
  EXPECT_TRUE(f->Periodicidad->Valor().toString().trimmed().isEmpty());
}

TEST_F(F144Modelo349, MayoConAbrilGrabadoNoPreguntaPorLaPeriodicidad) {
  // The header row alone is enough for April to count as saved; it has no lines in 433.
  e->Insertar(432, {{"ANO", 2013}, {"TIPDEC", 1}, {"PER", 4}, {"FECEMI", 20130520}});
  Abrir();
  Leer(2013, 1, 5);
  EXPECT_EQ(Mensajes().Textos(), QStringList({kCalcular}));
  EXPECT_EQ(Buffer(), QStringList({"2|DE123456789|1000.00|1", "3|FR12345678901|300.00|3"}));
  // The field stays visible although nothing was asked, so its visibility depends on the period
  // and not on the missing April declaration.
  EXPECT_TRUE(f->Periodicidad->isVisibleTo(f.get()));
}

// February is not saved either, yet there is a single question. The second yes that Leer queues by
// default is not used, and the total is March's 55 alone.
TEST_F(F144Modelo349, MarzoNuncaPreguntaPorLaPeriodicidad) {
  Abrir();
  Leer(2013, 1, 3);
  EXPECT_EQ(Mensajes().Textos(), QStringList({kCalcular}));
  EXPECT_EQ(Buffer(), QStringList({"2|DE123456789|55.00|1"}));
  EXPECT_FALSE(f->Periodicidad->isVisibleTo(f.get()));
}

// There are May invoices that a calculation would pick up, so zero lines shows that it was not
// run. The field for the previous declaration has to appear because the user must fill it in.
TEST_F(F144Modelo349, LaComplementariaSeIntroduceAMano) {
  Abrir();
  Leer(2013, 2, 5);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"No existe declaración complementaria del periodo|Deberá introducir los datos manualmente"}));
  EXPECT_EQ(f->Barra1->FicheroDetalle(1)->RecordCount(), 0);
  EXPECT_TRUE(f->DeclaracionAnterior->isVisibleTo(f.get()));
}

TEST_F(F144Modelo349, CadaGrabacionNumeraLasLineasDesdeEl2) {
  Abrir();
  // The calculation is refused so that the declaration holds just the two lines loaded by hand.
  Leer(2013, 1, 3, {false});
  QList<TLineaOperador349> l(2);
  l[0].Linea = 9;
  l[0].Pais = QStringLiteral("DE");
  l[0].NIF = QStringLiteral("DE123456789");
  l[0].Nombre = QStringLiteral("KUNDE GMBH");
  l[0].Clave = 1;
  l[0].BaseImponible = 10;
  // The second line is a copy with another key and the data of a rectification, which lets the
  // checks tell whether a line kept its own values when its number changed.
  l[1] = l[0];
  // The lower number comes last in the list, so the stored order can only come from the line
  // numbers and not from the order of loading.
  l[1].Linea = 1;
  l[1].Clave = 3;
  l[1].Rectificacion = true;
  l[1].PeriodoDeclarado = 15;
  l[1].EjercicioDeclarado = 2012;
  f->CargarLineas(l);
  f->Fecha->setValor(20130420);
  ASSERT_TRUE(f->Barra1->Grabacion()) << Mensajes().Textos().join('\n').toStdString();
  // In the buffer's order (by line): old line 1 becomes 2, old 9 becomes 3,
  // each with its own data; no line 1 and nothing after the last.
  const QList<QVariantMap> filas = e->Filas(433, QStringLiteral("ANO,TIPDEC,PER,LIN"));
  // This has to be an ASSERT, since the checks that follow index both rows.
  ASSERT_EQ(filas.size(), 2);
  EXPECT_EQ(filas[0].value("LIN").toInt(), 2);
  EXPECT_EQ(filas[0].value("CLA").toInt(), 3);
  EXPECT_EQ(filas[0].value("RECANT").toString().trimmed(), "*");
  EXPECT_EQ(filas[0].value("PERDE").toInt(), 15);
  EXPECT_EQ(filas[0].value("EJEDE").toInt(), 2012);
  EXPECT_EQ(filas[1].value("LIN").toInt(), 3);
  EXPECT_EQ(filas[1].value("CLA").toInt(), 1);
  EXPECT_TRUE(filas[1].value("RECANT").toString().trimmed().isEmpty());
  // The list must not be empty before last() is called on it. The text of the last progress window
  // shows that the renumbering ran as part of the save.
  ASSERT_FALSE(Mensajes().procesos.isEmpty());
  EXPECT_EQ(Mensajes().procesos.last().texto, "Reordenando registros");
}

TEST_F(F144Modelo349, LaRejillaMuestraLaLetraDeLaClave) {
  Abrir();
  Leer(2013, 1, 5, {true, false});
  QStringList celdas;
  // Column 5 of the grid holds the key. The first row is the sale with key 1, shown as E, and the
  // second the purchase with key 3, shown as A.
  for (int fila = 0; fila < 2; ++fila)
    celdas << f->Tabla1->model()->data(f->Tabla1->model()->index(fila, 5)).toString();
  EXPECT_EQ(celdas, QStringList({"E", "A"}));
  QStringList vistos;
  // The handler rewrites the text in place: 1, 3 and 7 become E, A and H, while 0 and 8 have no
  // letter and come back as they were.
  for (const char* v : {"1", "3", "7", "0", "8"}) {
    QString texto = QString::fromLatin1(v);
    f->Tabla1Escritura(TColumna{QStringLiteral("CLA"), QStringLiteral("Clave")}, texto);
    vistos << texto;
  }
  EXPECT_EQ(vistos, QStringList({"E", "A", "H", "0", "8"}));
  QString otro = QStringLiteral("3");
  // The same 3 that turns into A in the key column must stay a number here, so the handler has to
  // look at the column before it changes anything.
  f->Tabla1Escritura(TColumna{QStringLiteral("LIN"), QStringLiteral("Línea")}, otro);
  EXPECT_EQ(otro, "3");
}

TEST_F(F144Modelo349, ElGrupoDeLaDeclaracionAnteriorSoloEnLasRectificaciones) {
  Abrir();
  Leer(2013, 1, 3, {false});
  EXPECT_FALSE(f->GrupoAnterior->isVisibleTo(f.get()));
  f->Rectificacion->setValor(QStringLiteral("*"));
  // The value is set from code, so the refresh of the group is asked for explicitly.
  f->MostrarAnterior();
  EXPECT_TRUE(f->GrupoAnterior->isVisibleTo(f.get()));
  // Starting a new line has to hide the group again without another call to MostrarAnterior.
  f->Barra2->NuevoDetalle(false);
  EXPECT_FALSE(f->GrupoAnterior->isVisibleTo(f.get()));
}

// Lista is the answer expected from the check before a listing. Titulo is compared only when the
// period is accepted, so the refused cases leave it empty.
struct CasoListado {
  const char* nombre;
  int Periodo;
  bool Lista;
  const char* Titulo;
};

class F144Listado : public F144Modelo349, public ::testing::WithParamInterface<CasoListado> {};

TEST_P(F144Listado, SeparadoresRechazadosYTituloDelPeriodo) {
  Abrir();
  f->Ano->setValor(2013);
  f->TipoDeclaracion->setValor(1);
  // The key is filled in but not left, so no declaration is read and no question is asked; the
  // check looks at the values on the screen.
  f->Periodo->setValor(GetParam().Periodo);
  // It starts as true, so a false can only have been set by the handler.
  bool lista = true;
  f->Barra1ComprobarListado(lista);
  EXPECT_EQ(lista, GetParam().Lista);
  if (GetParam().Lista) {
    EXPECT_EQ(TF144::TituloListado(2013, GetParam().Periodo), QString::fromUtf8(GetParam().Titulo));
  }
}

// Months print with two digits, as 05 or 09. Period 15 is the second quarter and prints as 2T, 19
// is the annual one, and 13, 18 and 0 are refused. The names become test suffixes, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Casos, F144Listado,
    ::testing::Values(CasoListado{"Mayo", 5, true, "Datos Modelo 349. Ejercicio 2013. Periodo 05 (Mayo)"},
                      CasoListado{"Septiembre", 9, true, "Datos Modelo 349. Ejercicio 2013. Periodo 09 (Septiembre)"},
                      CasoListado{"Trimestre2", 15, true,
                                  "Datos Modelo 349. Ejercicio 2013. Periodo 2T (Segundo trimestre)"},
                      CasoListado{"Anual", 19, true, "Datos Modelo 349. Ejercicio 2013. Periodo OA (Anual)"},
                      CasoListado{"Separador13", 13, false, ""}, CasoListado{"Separador18", 18, false, ""},
                      CasoListado{"SinPeriodo", 0, false, ""}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(F144Modelo349, ElListadoGrabaYEscribeLaLetraDeLaClave) {
  Abrir();
  Leer(2013, 1, 5, {true, false});
  const QString pdf = QDir(agencia.path()).filePath(QStringLiteral("datos349.pdf"));
  f->Informe1->RutaPDF = pdf;
  f->ListarLineas(26);
  // No save was asked for, so these two rows show that the listing stores the declaration first.
  EXPECT_EQ(e->Filas(433, QStringLiteral("ANO,TIPDEC,PER,LIN")).size(), 2);
  ASSERT_TRUE(QFileInfo::exists(pdf)) << Mensajes().Textos().join('\n').toStdString();
  // Without the tool that reads a PDF the rest is skipped, but the stored rows and the existence
  // of the file have already been checked.
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext no disponible";
  const QString texto = TextoPdf(pdf);
  EXPECT_EQ(f->Informe1->Titulo, "Datos Modelo 349. Ejercicio 2013. Periodo 05 (Mayo)");
  EXPECT_TRUE(texto.contains(QStringLiteral("Datos Modelo 349. Ejercicio 2013."))) << texto.toStdString();
  // The pattern asks for the name, an amount and then the letter on its own; the word boundary
  // stops a longer word beginning with E from matching.
  EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("KUNDE GMBH\\s+[0-9.,]+\\s+E\\b")))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("FOURNISSEUR SARL\\s+[0-9.,]+\\s+A\\b"))))
      << texto.toStdString();
}

TEST_F(F144Modelo349, UnEjercicioFueraDeLosDisenosNoSeGeneraNiSeGraba) {
  Abrir();
  Leer(2006, 1, 14, {false});
  // Drops the calculation question, leaving only what the button itself says.
  Mensajes().Limpiar();
  f->Barra1Funcion(7);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"No se puede generar el fichero del ejercicio indicado|"}));
  // The empty table shows that the year is checked before the save.
  EXPECT_TRUE(e->Filas(432, QStringLiteral("ANO,TIPDEC,PER")).isEmpty());
  // A separator period does nothing at all.
  f->Periodo->setValor(18);
  Mensajes().Limpiar();
  f->Barra1Funcion(7);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(F144Modelo349, ElBoton7GrabaYDespuesEscribeElFichero) {
  Escritorio().Limpiar();
  Abrir();
  // The second quarter takes in the April and May invoices, so it gives two operators: 1100 for
  // the customer and 300 for the supplier.
  Leer(2013, 1, 15, {true});
  Mensajes().Limpiar();
  Mensajes().Responder(true);  // the agency's page
  f->Barra1Funcion(7);
  // The flag must be down again once the button has finished.
  EXPECT_FALSE(f->SiGenerarFichero);
  const QList<QVariantMap> lineas = e->Filas(433, QStringLiteral("ANO,TIPDEC,PER,LIN"));
  ASSERT_EQ(lineas.size(), 2);
  EXPECT_EQ(lineas[0].value("LIN").toInt(), 2);
  // A quarter goes into the name as 2T, while a month goes in as two digits; the last part is the
  // company's database name.
  const QString nombre = QStringLiteral("349_2013_2T_%1.349").arg(e->App().BDatos);
  const QString fichero = QDir(agencia.path()).filePath(nombre);
  ASSERT_TRUE(QFileInfo::exists(fichero)) << Mensajes().Textos().join('\n').toStdString();
  // The declarant and its two operators, 500 characters and CR LF each.
  EXPECT_EQ(QFileInfo(fichero).size(), 3 * 502);
  EXPECT_EQ(Mensajes().Textos().last(), QStringLiteral("Fichero generado: ") + agencia.path() + QLatin1Char('/') +
                                            nombre +
                                            QStringLiteral("|¿ Desea acceder a la página Web de la Agencia Tributaria ?"));
}

TEST_F(F144Modelo349, SinCarpetaDeLaAgenciaSeGrabaPeroNoSeEscribe) {
  // Cleared after SetUp has filled it and before the screen opens.
  ParametrosActual().RutaFicherosAEAT.clear();
  Abrir();
  Leer(2013, 1, 15, {true});
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  f->Barra1Funcion(7);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"Debe configurar la ruta en donde se grabará el fichero|Confirme si desea indicarla"}));
  // Refusing to give a folder stops only the file; the lines saved before the question remain.
  EXPECT_EQ(e->Filas(433, QStringLiteral("ANO,TIPDEC,PER,LIN")).size(), 2);
  EXPECT_TRUE(QDir(agencia.path()).isEmpty());
}

// From 2013 the operator's number is checked by its country: with an error
// the user may drop the file, which is then deleted.
TEST_F(F144Modelo349, ConErroresElUsuarioPuedeDescartarElFichero) {
  // This number has eight digits after DE where the other German customer has nine, which is
  // enough to raise the error. Its April invoice adds a third operator to the quarter.
  e->Insertar(415, {{"COD", "43000007"}, {"NIF", "DE12345678"}, {"NOM", "KURZ GMBH"}, {"PAI", "DE"}});
  Factura(5, 20130402, 1, 2, "43000007", 10);
  Abrir();
  Leer(2013, 1, 15, {true});
  Mensajes().Limpiar();
  Mensajes().Responder(false);  // no list
  Mensajes().Responder(false);  // do not keep the file
  f->Barra1Funcion(7);
  const QStringList t = Mensajes().Textos();
  // Two messages and no more: the one announcing a generated file must not appear.
  ASSERT_EQ(t.size(), 2) << t.join('\n').toStdString();
  EXPECT_EQ(t[0], "Se han detectado errores en la generación del fichero|Confirme si desea visualizar una relación de "
                  "los mismos");
  EXPECT_EQ(t[1], "Confirme si desea generar el fichero a pesar de los errores|");
  EXPECT_TRUE(QDir(agencia.path()).isEmpty());
  // Dropping the file does not undo the save, so the three lines stay stored.
  EXPECT_EQ(e->Filas(433, QStringLiteral("ANO,TIPDEC,PER,LIN")).size(), 3);
}

}  // namespace

namespace {

// The previous declaration's number and the change of periodicity typed on
// the screen reach the file, though the save leaves the bar on a new record.
TEST_F(F144Modelo349, LaSustitutivaLlevaAlFicheroLaDeclaracionAnterior) {
  Abrir();
  Leer(2013, 3, 5, {true});
  // Typed after the key has been read, as a user would do it, and before the button saves.
  f->DeclaracionAnterior->setValor(QStringLiteral("3490000000001"));
  Mensajes().Limpiar();
  Mensajes().Responder(false);  // not the agency's page
  f->Barra1Funcion(7);
  QFile fichero(QDir(agencia.path()).filePath(QStringLiteral("349_2013_05_%1.349").arg(e->App().BDatos)));
  ASSERT_TRUE(fichero.open(QIODevice::ReadOnly)) << Mensajes().Textos().join('\n').toStdString();
  const QByteArray tipo1 = fichero.readLine();
  // Offsets count from zero: a blank at 120, S at 121, the thirteen digits from 122 to 134 and the
  // period at 135 and 136, 17 characters in all. The literal is split so that the period is not
  // read as part of the number.
  EXPECT_EQ(tipo1.mid(120, 17), QByteArray(" S3490000000001") + "05");
}

TEST_F(F144Modelo349, ElCambioDePeriodicidadLlegaAlFichero) {
  Abrir();
  // The second yes is what marks the change of periodicity, which must then show up both in the
  // file and in the stored declaration.
  Leer(2013, 1, 5, {true, true});
  Mensajes().Limpiar();
  Mensajes().Responder(false);  // not the agency's page
  f->Barra1Funcion(7);
  QFile fichero(QDir(agencia.path()).filePath(QStringLiteral("349_2013_05_%1.349").arg(e->App().BDatos)));
  ASSERT_TRUE(fichero.open(QIODevice::ReadOnly)) << Mensajes().Textos().join('\n').toStdString();
  const QByteArray tipo1 = fichero.readLine();
  EXPECT_EQ(tipo1.mid(135, 2), "05");
  EXPECT_EQ(tipo1.mid(185, 1), "X");
  // value(0) gives an empty map when there is no row, so a missing declaration fails the
  // comparison instead of stopping the program.
  EXPECT_EQ(e->Filas(432, QStringLiteral("ANO,TIPDEC,PER")).value(0).value("CAMPER").toString().trimmed(), "*");
}

}  // namespace
