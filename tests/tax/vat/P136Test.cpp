// Screen 136, the Modelo 390 of 2010 and 2011, on the local engine: the
// years handed to the other screens, the year ceiling, the field set of
// the seven pages, the typed cells saved, read and deleted with the
// header, a failed save that writes neither, worked example A calculated
// with the pro-rata row, the company's activities and representatives,
// the legal person's buttons, the page keys, the writer's errors and a
// missing form page. What the screen asks of the engine is tested on both
// engines beside the cell store and the calculation.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QToolButton>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "support/AplicacionPrueba.h"
#include "support/CommitQueFalla.h"
#include "support/EmpresaPantalla.h"
#include "support/EscritorioGuionado.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "support/widgets/Teclado.h"
#include "support/widgets/DialogoModal.h"
#include "tax/vat/CamposModelo390.h"
#include "tax/FormularioDocumentos.h"
#include "tax/vat/P136.h"
#include "PantallaModelo390Prueba.h"
#include "tax/PaginaModelo.h"
#include "tax/data/ModelosPDF_XML.h"
#include "tax/data/SalidaBorradores.h"

namespace {

using modelo390_prueba::CasoRuta390;

// Fixture for the screen tests, built on the shared one with the clock's date at 10 March 2011.
// The usual path is to prepare the company's tables, call Abrir with a year and the answer to the
// calculation question, work through the fields and the record bar, and then check the fields, the
// tables and the recorded messages. Data that the calculation reads has to be in place before
// Abrir, because a yes runs the calculation during the opening.
class F136Modelo390 : public modelo390_prueba::FPantalla390<TF136> {
 protected:
  F136Modelo390() : FPantalla390(QDate(2011, 3, 10)) {}
  void SetUp() override {
    FPantalla390::SetUp();
    // The highest year the screen accepts. Both of its own years, 2010 and 2011, pass with this
    // value; the ceiling test lowers it to 2010 before opening.
    DatosPrincipal().AnoVersion1 = 2011;
  }
  // Loads worked example A: five sales, three purchases, three periodic returns and two pro-rata
  // periods. It only fills tables, so it must run before Abrir(2010, true).
  void EjemploA() {
    // The date is 20100301 plus Cod, so entries 1 to 8 fall on 2 to 9 March 2010 and Cod must stay
    // within the month. These days lie in period 2010A, yet the test expects the percentages of
    // 2010B.
    auto asiento = [this](int Asitip, int Cod, int Tipfac, double B, double P, double Q, double Brec = 0,
                          double Prec = 0, double Crec = 0, const char* Pro = "") {
      Factura390("2010", Asitip, Cod, 20100301 + Cod, Tipfac, B, P, Q, Brec, Prec, Crec, Pro);
    };
    asiento(1, 1, 1, 1000, 18, 180);
    asiento(1, 2, 1, 200, 8, 16, 0, 1, 2);
    asiento(1, 3, 2, 500, 0, 0);
    asiento(1, 4, 3, 300, 0, 0);
    asiento(1, 5, 4, 100, 18, 18);
    asiento(2, 6, 1, 400, 18, 72);
    // The "*" submits this purchase to the pro-rata: of its 180, 80 per cent is deducted, which is
    // 144. The two purchases without the mark are deducted whole.
    asiento(2, 7, 6, 1000, 18, 180, 0, 0, 0, "*");
    asiento(2, 8, 2, 250, 18, 45);
    // The amounts differ so that each can be followed into a box. The 50 here is what separates
    // the 182.00 of Importe84 from the 132.00 of Importe86.
    e->Insertar(409, {{"ANO", 2010}, {"PER", 1}, {"TIPDEC", 1}, {"IMPING", 100}, {"CAS41", 50}});
    e->Insertar(409, {{"ANO", 2010}, {"PER", 2}, {"TIPDEC", 1}, {"IMPING", 200}});
    // The 10 of CAS36 adds to the deductions and the 12 of PRO18 lowers them, as the sums of the
    // example A test show.
    e->Insertar(409, {{"ANO", 2010}, {"PER", 4}, {"TIPDEC", 1}, {"IMPCOM", 30}, {"CAS36", 10}, {"PRO18", 12}});
    // A period of the first half listed first, with another kind; only the
    // one that holds 31 December gives the percentages and the kind.
    e->Insertar(20, {{"COD", "2010A"}, {"NOM", "A"}, {"INI", 20100101}, {"FIN", 20100630}, {"PRO", 10},
                     {"PROFIN", 20}, {"TIPPRO", 2}});
    // The values 70, 80 and kind 1 differ from the 10, 20 and 2 of the other row, so reading the
    // wrong period or mixing initial with final percentage shows at once.
    e->Insertar(20, {{"COD", "2010B"}, {"NOM", "B"}, {"INI", 20100701}, {"FIN", 20101231}, {"PRO", 70},
                     {"PROFIN", 80}, {"TIPPRO", 1}});
  }
};

class F136Rutas : public F136Modelo390, public ::testing::WithParamInterface<CasoRuta390> {};

TEST_P(F136Rutas, ElAnoDeOtraPantallaPasaASuPantallaYCierra) {
  ComprobarPaso(GetParam().Ano, GetParam().Pantalla);
}

// The cases cover both sides of the screen's range: 2009 goes to 135, 2008 and earlier to 134,
// 2012 and 2013 to 138, and 2014 onwards to 140. The year names each case, and gtest needs those
// names to be unique, so a year cannot be listed twice.
INSTANTIATE_TEST_SUITE_P(Anos, F136Rutas,
                         ::testing::Values(CasoRuta390{2009, 135}, CasoRuta390{2008, 134}, CasoRuta390{2003, 134},
                                           CasoRuta390{2012, 138}, CasoRuta390{2013, 138}, CasoRuta390{2014, 140},
                                           CasoRuta390{2030, 140}),
                         [](const ::testing::TestParamInfo<CasoRuta390>& i) { return std::to_string(i.param.Ano); });

TEST_F(F136Modelo390, SinAnoPasadoProponeElAnteriorYEn2015VaALa140) {
  QList<int> abiertas;
  e->App().Aplicacion = QStringLiteral("DUVURO");
  e->App().EntrarenPrincipal = true;
  e->App().ConstruirMenuAcceso(QString(), QString());
  e->App().OnCrear = [&](int Formulario, const QString&, int) { abiertas << Formulario; };
  // With the clock on 1 February 2015 the proposed year is 2014, which belongs to screen 140. The
  // handover happens although 2014 is above the ceiling of 2011 left by SetUp.
  FijarReloj(QDateTime(QDate(2015, 2, 1), QTime(9, 0)));
  EXPECT_TRUE(AbrirYPasar(0));
  EXPECT_EQ(abiertas, QList<int>{140});
}

// The year 2011 belongs to this screen, so it is not handed over and reaches the ceiling check.
// After the refusal the year field holds 0 and the screen stays open for another year.
TEST_F(F136Modelo390, UnAnoPorEncimaDeLaVersionSeRechazaYSeVacia) {
  DatosPrincipal().AnoVersion1 = 2010;
  Abrir(2011);
  // A recorded message is its two lines joined by a bar; the closing bar here means that the
  // second line is empty.
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El programa no permite emitir el modelo 390 del ejercicio indicado|"});
  EXPECT_EQ(f->Ano->Valor().toInt(), 0);
  EXPECT_TRUE(f->isVisible());
}

TEST_F(F136Modelo390, LasPaginasTienenLosCamposDeSuTablaYCabenEnLosRegistros) {
  Abrir(2010);
  // Both ends are included: rango("Fecha", 1, 3) gives Fecha1, Fecha2 and Fecha3.
  auto rango = [](const char* p, int a, int b) {
    QStringList l;
    for (int n = a; n <= b; ++n) l << QLatin1String(p) + QString::number(n);
    return l;
  };
  // The key is the page number, which is also the index in Tablero. There is no page 5, the same
  // gap that the page keys jump over from 4 to 6.
  const QMap<int, QStringList> tabla{
      {1, rango("Texto", 1, 33) + rango("Texto", 82, 90) + rango("Fecha", 1, 3)},
      {2, rango("Importe", 1, 14) + rango("Importe", 21, 47) + rango("Importe", 500, 505) + rango("Importe", 527, 554)},
      {3, rango("Importe", 48, 55) + rango("Importe", 190, 213) + rango("Importe", 506, 521) +
              rango("Importe", 555, 578)},
      {4, rango("Importe", 56, 65) + rango("Importe", 214, 225) + QStringList{"Importe522"} + rango("Importe", 579, 598)},
      {6, rango("Importe", 84, 86) + rango("Importe", 92, 108) +
              QStringList{"Importe110", "Importe112", "Importe227", "Importe228", "Importe524", "Importe605"} +
              rango("Numero", 1, 5)},
      {7, rango("Texto", 46, 50) + rango("Texto", 55, 59) + rango("Texto", 64, 68) +
              QStringList{"Importe109", "Importe111", "Importe113", "Importe115", "Importe116"} + rango("Importe", 230, 232) +
              QStringList{"Importe523"} + rango("Importe", 906, 909) + rango("Importe", 927, 929) +
              QStringList{"Importe934"} + rango("Numero", 47, 51)},
      {8, rango("Importe", 139, 189)}};
  for (auto it = tabla.begin(); it != tabla.end(); ++it) {
    QSet<QString> hay;
    for (TEntrada* c : CamposModelo390(f->Tablero[it.key()])) {
      hay.insert(c->objectName());
      // Every field sits on its own box of the drawn page.
      EXPECT_FALSE(f->Tablero[it.key()]->Caja("Eti" + c->objectName()).isEmpty()) << c->objectName().toStdString();
    }
    // Comparing sets makes a missing field fail as well as one that sits on the wrong page,
    // whatever the order in which the fields are found.
    EXPECT_EQ(hay, QSet<QString>(it.value().begin(), it.value().end())) << "página " << it.key();
  }
  // This pass takes the fields of the whole form. Each name must split into a cell type and a
  // number, and the number must not exceed the limit of its type, so adding a field with a higher
  // number means looking at that limit too.
  for (TEntrada* c : CamposModelo390(f.get())) {
    TClaveCelda390 k;
    // An assertion that stops the test, because k holds no usable key when the name cannot be
    // split.
    ASSERT_TRUE(ClaveCampo390(c->objectName(), k));
    const int limite = k.Tipo == tcTexto390 ? kTextos390 : k.Tipo == tcImporte390 ? kImportes390
                       : k.Tipo == tcFecha390 ? kFechas390 : k.Tipo == tcEntero390 ? kEnteros390 : kNumeros390;
    EXPECT_LE(k.Numero, limite) << c->objectName().toStdString();
  }
}

TEST_F(F136Modelo390, LasCeldasSeGrabanLeenYBorranConLaCabecera) {
  Abrir(2010, false);
  ASSERT_TRUE(f->Barra1->Insertar);
  f->CampoFecha390->setValor(20110309);
  C("Importe1")->setValor(100.50);
  C("Texto4")->setValor(QStringLiteral("COMERCIO"));
  C("Fecha1")->setValor(20100115);
  C("Numero47")->setValor(80);
  // A zero amount is not stored: Importe2 has no entry in the expected list below.
  C("Importe2")->setValor(0);
  ASSERT_TRUE(f->Barra1->Grabacion());
  // Each cell is listed as year, type and number. The types seen here are 1 for text, 2 for
  // amounts, 3 for dates and 5 for numbers, so Numero47 appears as (2010,5,47).
  const QStringList cuatro{"(2010,1,4)", "(2010,2,1)", "(2010,3,1)", "(2010,5,47)"};
  EXPECT_EQ(Celdas(2010), cuatro);
  // Read again and saved again with the date changed.
  f->Ano->setValor(2010);
  // Leaving the key field with a saved year loads that return and puts the bar in edit mode, so
  // the next save must replace the cells and the header instead of adding a second set.
  f->Barra1->SalidaCampoClave(1, f.get());
  ASSERT_FALSE(f->Barra1->Insertar);
  f->CampoFecha390->setValor(20110310);
  ASSERT_TRUE(f->Barra1->Grabacion());
  EXPECT_EQ(Celdas(2010), cuatro);
  EXPECT_EQ(e->Filas(180, QStringLiteral("ANO")).size(), 1);

  // The form is destroyed before opening again, so the values checked next can only come from the
  // tables. The empty message list also shows that a saved return does not raise the calculation
  // question.
  f.reset();
  Mensajes().Limpiar();
  Abrir(2010);
  EXPECT_FALSE(f->Barra1->Insertar);
  EXPECT_EQ(Imp("Importe1"), "100.50");
  EXPECT_EQ(C("Texto4")->Valor().toString(), "COMERCIO");
  EXPECT_EQ(C("Fecha1")->Valor().toInt(), 20100115);
  EXPECT_EQ(C("Numero47")->Valor().toDouble(), 80.0);
  EXPECT_EQ(f->FechaLarga->text(), "10 de Marzo de 2011");
  EXPECT_TRUE(Mensajes().Textos().isEmpty());

  // Deleting the header has to take its cells along. Opening the year afterwards asks about the
  // calculation again, as for a return that was never saved.
  ASSERT_TRUE(f->Barra1->BorradoMaestro(false));
  EXPECT_TRUE(Celdas(2010).isEmpty());
  EXPECT_TRUE(e->Filas(180, QStringLiteral("ANO")).isEmpty());
  f.reset();
  Mensajes().Limpiar();
  Abrir(2010, false);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El modelo 390 no está calculado|¿Desea realizar el cálculo?"});
}

TEST_F(F136Modelo390, UnaGrabacionFallidaNoDejaNiCabeceraNiCeldas) {
  Abrir(2010, false);
  f->CampoFecha390->setValor(20110310);
  C("Importe1")->setValor(100.50);
  {
    // The failure is tied to table 181 while the header lives in 180, so an empty 180 afterwards
    // shows that both are written in one transaction. The block ends the life of the fault before
    // the tables are read.
    TCommitQueFalla falla(e->Conexion(), TEmpresaPantalla::Tabla(181));
    // The save may throw or just return; either is accepted, since the test judges by what is left
    // in the tables.
    try {
      f->Barra1->Grabacion();
    } catch (const std::exception&) {
    }
  }
  EXPECT_TRUE(Celdas(2010).isEmpty());
  EXPECT_TRUE(e->Filas(180, QStringLiteral("ANO")).isEmpty());
}

TEST_F(F136Modelo390, ElEjemploACalculadoConLaFilaDeProrrataDelPeriodoDeDiciembre) {
  EjemploA();
  Abrir(2010, true);
  EXPECT_EQ(f->PorcentajeProrrata, 80);
  EXPECT_EQ(f->ProrrataInicial, 70);
  // Traced from the entries: 1000 + 100 are the sales at 18 per cent. Importe558 is 72 + 144 - 12
  // = 204.
  EXPECT_EQ(Imp("Importe529"), "1100.00");
  EXPECT_EQ(Imp("Importe558"), "204.00");
  EXPECT_EQ(Imp("Importe28"), "180.00");
  // Output tax is 180 + 16 + 18 from the sales plus 180 + 45 from purchases 7 and 8, which count
  // on both sides: 439. The surcharge of 2 makes 441, and deductions of 204 + 45 + 10 = 259 leave
  // 182.
  EXPECT_EQ(Imp("Importe34"), "439.00");
  EXPECT_EQ(Imp("Importe47"), "441.00");
  EXPECT_EQ(Imp("Importe65"), "182.00");
  EXPECT_EQ(Imp("Importe84"), "182.00");
  EXPECT_EQ(Imp("Importe86"), "132.00");
  // The first four sales add up to 2000; the 100 of the fifth enters only the 2100 of Importe116.
  EXPECT_EQ(Imp("Importe108"), "2000.00");
  EXPECT_EQ(Imp("Importe115"), "2000.00");
  EXPECT_EQ(Imp("Importe116"), "2100.00");
  EXPECT_EQ(C("Texto64")->Valor().toString(), "G");
  EXPECT_EQ(C("Texto46")->Valor().toString(), "COMERCIO AL POR MENOR");
  EXPECT_EQ(C("Texto55")->Valor().toString(), "471");
  EXPECT_EQ(C("Numero47")->Valor().toDouble(), 80.0);
  EXPECT_EQ(f->CampoFecha390->Valor().toInt(), 20110310);
  // The currency of the screen is the euro whatever the company's was.
  EXPECT_EQ(e->App().Moneda, MoEuros);
  // A change of an amount recomputes the totals.
  C("Numero1")->setValor(100);
  // Numero1 is a percentage: 100 per cent of 182.00 gives 182.00. The 132.00 of Importe86 is not
  // the base, as the 50 is already taken off there.
  f->CalcularTotales();
  EXPECT_EQ(Imp("Importe605"), "182.00");
  EXPECT_EQ(Imp("Importe92"), "182.00");
}

TEST_F(F136Modelo390, SieteActividadesDejanLaSeptimaEnLaSextaFila) {
  // The form has six rows: names in Texto4 to Texto9, keys in Texto10 to Texto15 and headings in
  // Texto16 to Texto21. With seven activities the last one takes row six, so 656 is lost and
  // Texto21 shows 657.
  for (int i = 1; i <= 7; ++i) {
    e->Insertar(49, {{"COD", i}, {"NOM", QStringLiteral("Actividad %1").arg(i)}, {"TIP", i == 7 ? 3 : 1},
                     {"EPI", QStringLiteral("65%1").arg(i)}, {"CNAE", 4711}});
  }
  // Table 918 ships empty: the test gives two headings a name.
  const QString y(QChar(0x00FF));
  // A line of the file has its fields joined by the character 0xFF. The first two, type and
  // heading, must match the activity's TIP and EPI for the third to be used as its name; activity
  // 2 has no line, so Texto5 stays empty.
  QStringList uno(41), siete(41);
  uno[0] = "1";
  uno[1] = "651";
  uno[2] = "Comercio de textiles";
  siete[0] = "3";
  siete[1] = "657";
  siete[2] = "Actividad artística";
  raiz.Escribir("VZKUTIL/FICHEROS/FICN012.TXT", {uno.join(y), siete.join(y)});
  Abrir(2010, true);
  EXPECT_EQ(C("Texto4")->Valor().toString(), "Comercio de textiles");
  EXPECT_EQ(C("Texto9")->Valor().toString(), "Actividad artística");
  EXPECT_EQ(C("Texto5")->Valor().toString(), "");
  EXPECT_EQ(C("Texto20")->Valor().toString(), "655");
  EXPECT_EQ(C("Texto21")->Valor().toString(), "657");
  // The key on the form is not the stored type: type 3 becomes key 2, while type 1 stays 1.
  EXPECT_EQ(C("Texto15")->Valor().toString(), "2");
  EXPECT_EQ(C("Texto10")->Valor().toString(), "1");
}

TEST_F(F136Modelo390, LaPersonaJuridicaNoImprimeNiHacePDFYTomaTresRepresentantes) {
  // Set before opening, as the buttons and the representatives' fields are checked straight after
  // Abrir.
  ParametrosActual().EsSociedad = true;
  for (int i = 1; i <= 4; ++i)
    e->Insertar(33, {{"COD", 1}, {"NUM", i}, {"REP", "*"}, {"NIF", QStringLiteral("0000000%1T").arg(i)},
                     {"NOMCOM", QStringLiteral("Representante %1").arg(i)}, {"POD", 20090101 + i},
                     {"NOTAR", QStringLiteral("Notaría %1").arg(i)}});
  Abrir(2010, true);
  EXPECT_FALSE(f->Barra1->Icono(5)->isEnabled());
  EXPECT_FALSE(f->Barra1->Icono(6)->isEnabled());
  EXPECT_TRUE(f->Barra1->Icono(7)->isEnabled());
  EXPECT_TRUE(f->Barra1->Icono(8)->isEnabled());
  EXPECT_EQ(C("Texto25")->Valor().toString(), "Representante 1");
  EXPECT_EQ(C("Texto31")->Valor().toString(), "Representante 3");
  // POD is 20090101 plus the number, so 20090104 identifies the third representative. The fourth
  // has no place on the form.
  EXPECT_EQ(C("Fecha3")->Valor().toInt(), 20090104);
  EXPECT_EQ(C("Texto33")->Valor().toString(), "Notaría 3");
  EXPECT_TRUE(C("Texto25")->isVisibleTo(f.get()));
}

TEST_F(F136Modelo390, LasTeclasDePaginaRecorrenLasSietePaginasSinDarLaVuelta) {
  Abrir(2010);
  // A natural person keeps every output button and hides the representatives.
  EXPECT_TRUE(f->Barra1->Icono(5)->isEnabled());
  EXPECT_TRUE(f->Barra1->Icono(6)->isEnabled());
  EXPECT_FALSE(C("Texto25")->isVisibleTo(f.get()));
  QList<int> vistas{f->Pagina};
  for (int i = 0; i < 8; ++i) {
    f->Barra1Funcion(34);
    vistas << f->Pagina;
  }
  // The starting page plus eight steps: six reach page 8 and the last two stay there. Page 5 does
  // not exist.
  EXPECT_EQ(vistas, (QList<int>{1, 2, 3, 4, 6, 7, 8, 8, 8}));
  f->Barra1Funcion(10);
  EXPECT_EQ(f->Pagina, 7);
  // From page 7 five steps reach page 1 and the other three change nothing. Functions 34 and 11 go
  // forward, 31 and 10 back.
  for (int i = 0; i < 8; ++i) f->Barra1Funcion(31);
  EXPECT_EQ(f->Pagina, 1);
  f->Barra1Funcion(11);
  EXPECT_TRUE(f->Tablero[2]->isVisible());
  EXPECT_FALSE(f->Tablero[1]->isVisible());
}

TEST_F(F136Modelo390, LosErroresDelGeneradorSeListanTrasLaGrabacion) {
  Abrir(2010, false);
  f->CampoFecha390->setValor(20110310);
  C("Importe1")->setValor(10);
  // Drops the calculation question, so that what is read below comes from the output.
  Mensajes().Limpiar();
  f->Barra1Funcion(6);
  // The return is saved before the output; without a configured generator
  // the writer's error is listed in the information window.
  EXPECT_EQ(Celdas(2010), QStringList{"(2010,2,1)"});
  ASSERT_FALSE(Mensajes().mostrados.isEmpty());
  const TMensajeMostrado& m = Mensajes().mostrados.last();
  EXPECT_EQ(m.tipo, TMensajeMostrado::Ayuda);
  EXPECT_TRUE(m.linea1.startsWith("* ")) << m.linea1.toStdString();
  // Each error line ends in a carriage return, the last one included.
  EXPECT_TRUE(m.linea1.endsWith("\r"));
  EXPECT_EQ(m.ancho, 500);
  EXPECT_EQ(m.lineas, 20);
}

TEST_F(F136Modelo390, SinLaDefinicionDeLasPaginasAvisaUnaVezYSigueUtilizable) {
  // Done before opening, and asserted: with the file still in place the rest would run on an
  // ordinary screen.
  ASSERT_TRUE(QFile::remove(raiz.Ruta(QStringLiteral("ZIDUDU/MODELOS/MODELO390_10/MODELO390_10.JSON"))));
  Abrir(2010, false);
  // One warning for the whole form, not one per page, followed by the usual question.
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"Faltan ficheros auxiliares para acceder al modelo|Debe estar conectado a Internet para descargarlos",
                         "El modelo 390 no está calculado|¿Desea realizar el cálculo?"}));
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(f->NoGraficos);
  EXPECT_TRUE(C("Texto4")->isVisible());
  f->CampoFecha390->setValor(20110310);
  C("Texto4")->setValor(QStringLiteral("COMERCIO"));
  ASSERT_TRUE(f->Barra1->Grabacion());
  EXPECT_EQ(Celdas(2010), QStringList{"(2010,1,4)"});
}

}  // namespace

namespace {

class F136Generador : public F136Modelo390 {
 protected:
  // Points the services file at the fake program and writes the 2010 folder with a placeholder BAT
  // and the control lines that decide what the fake does: deliver a PDF, report errors or, with an
  // empty list, neither. GENERADOR_FALSO has to expand to a string literal for QStringLiteral to
  // accept it.
  void Generador(const QStringList& Control) {
    raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {QStringLiteral("GENERADORAEAT=") + QStringLiteral(GENERADOR_FALSO)});
    raiz.Escribir(QStringLiteral("ZIDUDU/3902010/3902010.BAT"), {QStringLiteral("rem")});
    raiz.Escribir(QStringLiteral("ZIDUDU/3902010/FALSO.TXT"), Control);
  }
  // Declines the calculation and types the date and one amount, which is enough for a save. The
  // recorders are cleared last, so the tests see just what the output produces.
  void Preparado() {
    Abrir(2010, false);
    f->CampoFecha390->setValor(20110310);
    C("Importe1")->setValor(10);
    Escritorio().Limpiar();
    Mensajes().Limpiar();
  }
};

// The agency's files of 2010 and then 2011 written to one folder: two files,
// each named with its year, the first left as it was written.
TEST_F(F136Generador, LosFicherosDeDosAnosEnUnaCarpetaNoSePisan) {
  Generador({});
  // Generador prepares the folder of 2010 only; the second year needs its own.
  raiz.Escribir(QStringLiteral("ZIDUDU/3902011/3902011.BAT"), {QStringLiteral("rem")});
  raiz.Escribir(QStringLiteral("ZIDUDU/3902011/FALSO.TXT"), {});
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  ParametrosActual().RutaFicherosAEAT = carpeta.path() + QLatin1Char('/');
  QByteArray primero;
  QStringList vistos;
  for (const int ano : {2010, 2011}) {
    Abrir(ano, false);
    f->CampoFecha390->setValor(20110310);
    // Different amounts give the two returns different contents, so a second write over the first
    // file would show in the final comparison.
    C("Importe1")->setValor(ano == 2010 ? 10 : 20);
    Mensajes().Limpiar();
    Mensajes().Responder(false);  // not to the agency's page
    f->Barra1Funcion(7);
    vistos << Mensajes().Textos();
    // The first file is kept in memory before the second year is written, to be compared byte by
    // byte at the end.
    if (ano == 2010) {
      QFile x(carpeta.filePath(QStringLiteral("390_2010_EMP1.XML")));
      ASSERT_TRUE(x.open(QIODevice::ReadOnly)) << Mensajes().Textos().join('\n').toStdString();
      primero = x.readAll();
    }
    f.reset();
  }
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files),
            (QStringList{QStringLiteral("390_2010_EMP1.XML"), QStringLiteral("390_2011_EMP1.XML")}))
      << vistos.join('\n').toStdString();
  QFile x(carpeta.filePath(QStringLiteral("390_2010_EMP1.XML")));
  ASSERT_TRUE(x.open(QIODevice::ReadOnly));
  EXPECT_EQ(x.readAll(), primero);
}

TEST_F(F136Generador, ElPDFDelGeneradorSeAbreEnElEscritorio) {
  Generador({QStringLiteral("PDF=1"), QStringLiteral("EXTENSIONPDF=.PDF")});
  Preparado();
  f->Barra1Funcion(6);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_EQ(Escritorio().documentos.size(), 1);
  EXPECT_TRUE(Escritorio().documentos.first().endsWith(QStringLiteral(".PDF"), Qt::CaseInsensitive));
  EXPECT_EQ(Celdas(2010), QStringList{"(2010,2,1)"});
}

TEST_F(F136Generador, SinElPDFDelGeneradorSeAvisa) {
  // With no control lines the fake leaves no PDF, and the missing result must lead to the message
  // and to no opened document.
  Generador({});
  Preparado();
  f->Barra1Funcion(5);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"No se ha instalado el sistema JAVA de gestión del modelo 390|Consulta con su proveedor"});
  EXPECT_TRUE(Escritorio().documentos.isEmpty());
}

TEST_F(F136Generador, LosErroresDelGeneradorUnoPorLinea) {
  Generador({QStringLiteral("ERROR=<Error Cod=\"1\">Error uno</Error>"),
             QStringLiteral("ERROR=<Error Cod=\"2\">Error dos</Error>")});
  Preparado();
  f->Barra1Funcion(6);
  EXPECT_TRUE(Escritorio().documentos.isEmpty());
  ASSERT_FALSE(Mensajes().mostrados.isEmpty());
  // The text between the tags is kept and the tags and code are dropped; each error gets "* " in
  // front and a carriage return behind.
  EXPECT_EQ(Mensajes().mostrados.last().linea1, QStringLiteral("* Error uno\r* Error dos\r"));
}

}  // namespace

namespace {

// Function 8 saves first and then drafts the stored cells with the output
// the dialog chose: a value typed after the last save is on the draft, an
// integer cell is not.
TEST_F(F136Modelo390, ElBorradorSaleDeLasCeldasGrabadas) {
  ParametrosActual().EMail = QStringLiteral("emp1@example.invalid");
  Abrir(2010, false);
  f->CampoFecha390->setValor(20110310);
  C("Importe1")->setValor(100.50);
  ASSERT_TRUE(f->Barra1->Grabacion());
  f->Ano->setValor(2010);
  // Loads the saved return again, so the values typed next are changes to a stored one.
  f->Barra1->SalidaCampoClave(1, f.get());
  C("Importe1")->setValor(250.75);
  C("Texto4")->setValor(QStringLiteral("COMERCIO"));
  // Marks the record as changed, so that function 8 has something to save before it drafts.
  f->Barra1->setHayModificacion(true);
  const TBorrador390 b = BorradorPDF();
  EXPECT_EQ(b.Asunto, QStringLiteral("Modelo 390. Ejercicio 2010"));
  EXPECT_EQ(b.Correo, QStringLiteral("emp1@example.invalid"));
  EXPECT_EQ(f->Formato, 3);
  // The draft shows 250,75 and not the 100,50 of the first save, so the new save came before the
  // reading of the cells. Amounts are written with a decimal comma.
  EXPECT_EQ(b.Escrito(QStringLiteral("EtiImporte1")), QStringLiteral("250,75"));
  EXPECT_EQ(b.Escrito(QStringLiteral("EtiTexto4")), QStringLiteral("COMERCIO"));
  EXPECT_EQ(b.Escrito(QStringLiteral("EtiNIF1")), QStringLiteral("B12345674"));
  EXPECT_EQ(Celdas(2010), (QStringList{"(2010,1,4)", "(2010,2,1)"}));
}

}  // namespace
