// Screen 135, the Modelo 390 of 2009, on the local engine: the years handed
// to the other screens, 2009 proposed, the five pages and their field sets,
// the page keys, the totals of the 2009 form and which fields can be typed
// or recompute them, the outputs open to companies, a calculation from the
// year's invoices with the pro-rata, the cells saved and deleted with the
// header, the output kept to 2009, the agency's file of the 2009 design and
// the draft of 2009. The frame the screen shares with 2010-2011 is tested
// further through screen 136.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>
#include <map>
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
#include "support/EmpresaPantalla.h"
#include "support/EscritorioGuionado.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "support/widgets/DialogoModal.h"
#include "tax/vat/CamposModelo390.h"
#include "tax/FormularioDocumentos.h"
#include "tax/vat/P135.h"
#include "PantallaModelo390Prueba.h"
#include "tax/PaginaModelo.h"
#include "tax/data/ModelosPDF_XML.h"
#include "tax/data/SalidaBorradores.h"

namespace {

using modelo390_prueba::CasoRuta390;
using modelo390_prueba::Rango;

// This screen is keyed by year and not by period code, so most tests need no row in file 20.
class F135Modelo390 : public modelo390_prueba::FPantalla390<TF135> {
 protected:
  // The calculation test expects this day, 20100310, as the date of the form.
  F135Modelo390() : FPantalla390(QDate(2010, 3, 10)) {}
  // Ready to save 2009 typed by hand.
  void Tecleado() {
    // The calculation is declined, so Importe1 is the only box with a value and the only cell that
    // the output tests expect to find saved.
    Abrir(2009, false);
    f->CampoFecha390->setValor(20100310);
    C("Importe1")->setValor(10);
    // Opening has already asked about the calculation. Clearing last keeps that message out of the
    // lists that the tests compare afterwards.
    Escritorio().Limpiar();
    Mensajes().Limpiar();
  }
  // Installs the false generator for 2009. Control is what it finds in FALSO.TXT: the PDF tests
  // ask there for a document, and the agency's file needs no line at all.
  void Generador(const QStringList& Control) {
    raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {QStringLiteral("GENERADORAEAT=") + QStringLiteral(GENERADOR_FALSO)});
    raiz.Escribir(QStringLiteral("ZIDUDU/3902009/3902009.BAT"), {QStringLiteral("rem")});
    raiz.Escribir(QStringLiteral("ZIDUDU/3902009/FALSO.TXT"), Control);
  }
};

class F135Rutas : public F135Modelo390, public ::testing::WithParamInterface<CasoRuta390> {};

// No row is inserted: the year alone chooses the screen, unlike screen 134, which reads a period
// first.
TEST_P(F135Rutas, ElAnoDeOtraPantallaPasaASuPantallaYCierra) {
  ComprobarPaso(GetParam().Ano, GetParam().Pantalla);
}

// 2009 is missing because it stays on this screen. The years name the cases, so each can appear
// only once.
INSTANTIATE_TEST_SUITE_P(Anos, F135Rutas,
                         ::testing::Values(CasoRuta390{2010, 136}, CasoRuta390{2011, 136}, CasoRuta390{2008, 134},
                                           CasoRuta390{1999, 134}, CasoRuta390{2013, 138},
                                           CasoRuta390{2015, 140}),
                         [](const ::testing::TestParamInfo<CasoRuta390>& i) { return std::to_string(i.param.Ano); });

TEST_F(F135Modelo390, SinAnoPasadoPropone2009SinTechoDeVersion) {
  // Whatever today's year and the program's version, 2009 is proposed.
  FijarReloj(QDateTime(QDate(2015, 2, 1), QTime(9, 0)));
  // A version year below 2009 shows that it does not act as a ceiling; if it did, 2009 could not
  // be proposed.
  DatosPrincipal().AnoVersion1 = 2005;
  // Zero stands for no year handed over.
  Abrir(0, false);
  EXPECT_EQ(f->Ano->Valor().toInt(), 2009);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El modelo 390 no está calculado|¿Desea realizar el cálculo?"});
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Modelo 390 (Ejecicio 2009)"));
}

TEST_F(F135Modelo390, ElAnoPasadoSeMuestraYSeConsume) {
  Abrir(2009, false);
  EXPECT_EQ(f->Ano->Valor().toInt(), 2009);
  // The year handed over is cleared once taken, so a later opening does not receive it again.
  EXPECT_EQ(DatosPrincipal().Modelo390Paso, 0);
  // Nothing is saved for 2009 yet, so the record bar stands on a new record.
  EXPECT_TRUE(f->Barra1->Insertar);
}

TEST_F(F135Modelo390, LasCincoPaginasTienenLosCamposDeSuTablaYCabenEnLosRegistros) {
  Abrir(2009);
  // The expected names of each page, by page number. They are compared as sets, so the order in
  // which they are written here has no effect.
  const QMap<int, QStringList> tabla{
      {1, Rango("Texto", 1, 33) + Rango("Texto", 82, 90) + Rango("Fecha", 1, 3)},
      {2, Rango("Importe", 1, 14) + Rango("Importe", 21, 47) + Rango("Importe", 500, 505)},
      {3, Rango("Importe", 48, 65) + Rango("Importe", 190, 225) + Rango("Importe", 506, 522)},
      {5, Rango("Importe", 84, 86) + Rango("Importe", 92, 108) +
              QStringList{"Importe110", "Importe112", "Importe227", "Importe228", "Importe524", "Importe605"} +
              Rango("Numero", 1, 5)},
      {6, Rango("Texto", 46, 50) + Rango("Texto", 55, 59) + Rango("Texto", 64, 68) +
              QStringList{"Importe109", "Importe111", "Importe113", "Importe115", "Importe116"} +
              Rango("Importe", 230, 232) + QStringList{"Importe523"} + Rango("Importe", 527, 529) +
              QStringList{"Importe534"} + Rango("Importe", 606, 609) + Rango("Numero", 47, 51)}};
  QList<int> numeros;
  // The list of pages has to agree with the panels that really exist, which the next check looks
  // at from the other side.
  for (const TPaginaAnual390& p : Paginas135()) numeros << p.Numero;
  EXPECT_EQ(numeros, (QList<int>{1, 2, 3, 5, 6}));
  for (int n : {4, 7, 8}) EXPECT_EQ(f->Tablero[n], nullptr) << "página " << n;
  for (auto it = tabla.begin(); it != tabla.end(); ++it) {
    ASSERT_NE(f->Tablero[it.key()], nullptr);
    QSet<QString> hay;
    for (TEntrada* c : CamposModelo390(f->Tablero[it.key()])) {
      hay.insert(c->objectName());
      // Each field needs a box called Eti plus its own name. The draft refers to amounts by that
      // name, as EtiImporte1 in the last test.
      EXPECT_FALSE(f->Tablero[it.key()]->Caja("Eti" + c->objectName()).isEmpty()) << c->objectName().toStdString();
    }
    EXPECT_EQ(hay, QSet<QString>(it.value().begin(), it.value().end())) << "página " << it.key();
  }
  bool entero = false;
  for (TEntrada* c : CamposModelo390(f.get())) {
    TClaveCelda390 k;
    ASSERT_TRUE(ClaveCampo390(c->objectName(), k));
    entero = entero || k.Tipo == tcEntero390;
    // The last branch takes any type not named before it, so a whole-number field would be
    // measured against kNumeros390; entero catches that case apart.
    const int limite = k.Tipo == tcTexto390 ? kTextos390 : k.Tipo == tcImporte390 ? kImportes390
                       : k.Tipo == tcFecha390 ? kFechas390 : kNumeros390;
    EXPECT_LE(k.Numero, limite) << c->objectName().toStdString();
  }
  EXPECT_FALSE(entero);
  EXPECT_FALSE(f->NoGraficos);
}

// Keys 34 and 11 go forward, 10 and 31 go back, and both directions stop at the end instead of
// wrapping round.
TEST_F(F135Modelo390, LasTeclasDePaginaRecorrenLasCincoPaginasSinDarLaVuelta) {
  Abrir(2009);
  QList<int> vistas{f->Pagina};
  for (int i = 0; i < 5; ++i) {
    f->Barra1Funcion(34);
    vistas << f->Pagina;
  }
  EXPECT_EQ(vistas, (QList<int>{1, 2, 3, 5, 6, 6}));
  // The focus may be in an inner editor, so the field and anything inside it are accepted.
  EXPECT_TRUE(C("Importe230")->isAncestorOf(f->focusWidget()) || f->focusWidget() == C("Importe230"));
  f->Barra1Funcion(10);
  EXPECT_EQ(f->Pagina, 5);
  EXPECT_TRUE(C("Importe85")->isAncestorOf(f->focusWidget()) || f->focusWidget() == C("Importe85"));
  // From page 5 three presses reach page 1; the other two must leave it there.
  for (int i = 0; i < 5; ++i) f->Barra1Funcion(31);
  EXPECT_EQ(f->Pagina, 1);
  f->Barra1Funcion(11);
  f->Barra1Funcion(11);
  f->Barra1Funcion(11);
  // Three steps from page 1 pass through 2 and 3 and land on 5, as there is no page 4.
  EXPECT_EQ(f->Pagina, 5);
  EXPECT_TRUE(C("Importe85")->isAncestorOf(f->focusWidget()) || f->focusWidget() == C("Importe85"));
  // Changing page must also hide the panel left behind.
  EXPECT_TRUE(f->Tablero[5]->isVisible());
  EXPECT_FALSE(f->Tablero[3]->isVisible());
}

// The totals of the 2009 form from typed boxes.
struct CasoTotales135 {
  const char* Nombre;
  std::map<QString, double> Tecleado;
  std::map<int, double> Casillas;
};
class F135Totales : public F135Modelo390, public ::testing::WithParamInterface<CasoTotales135> {};

// With 1000 in Importe2 and 60 in Numero1, box 92 is 1000 × 60 % = 600, and taking off the 100 of
// box 93 leaves 500 in box 94. Without the percentage, boxes 605 and 92 stay at 0 although box 84
// still has its 1000.
TEST_P(F135Totales, LasCasillasCalculadas) {
  Abrir(2009);
  for (const auto& [campo, valor] : GetParam().Tecleado) C(campo)->setValor(valor);
  // The values are set from code, so the totals are asked for explicitly once all of them are in
  // place.
  f->CalcularTotales();
  for (const auto& [casilla, valor] : GetParam().Casillas)
    EXPECT_EQ(Imp(QStringLiteral("Importe%1").arg(casilla)), QString::number(valor, 'f', 2)) << "casilla " << casilla;
}

// In the negative case box 102 is 150 + 50 = 200 and box 99 is 100 - 200 = -100. Box 108 is then
// -100 + 200 + 5 + 7 - 10 - 20 = 82; with box 99 cut to zero it would be 182. In the intragroup
// case box 33 is 100 + 10 + 20 + 30 = 160 and box 34 is 1 + 2 + 3 = 6, while the 999 in box 60
// must not reach box 64.
INSTANTIATE_TEST_SUITE_P(
    Casos, F135Totales,
    ::testing::Values(
        CasoTotales135{"PorcentajeDeAdministracion60",
                       {{"Importe2", 1000}, {"Numero1", 60}, {"Importe93", 100}},
                       {{84, 1000}, {605, 1000}, {92, 600}, {94, 500}}},
        CasoTotales135{"SinPorcentajeNoHayAdministracion", {{"Importe2", 1000}}, {{84, 1000}, {605, 0}, {92, 0}}},
        CasoTotales135{"Casilla99NegativaSeConserva",
                       {{"Importe1", 100},
                        {"Importe35", 150},
                        {"Importe41", 50},
                        {"Importe106", 10},
                        {"Importe107", 20},
                        {"Importe227", 5},
                        {"Importe228", 7}},
                       {{102, 200}, {99, -100}, {108, 82}}},
        CasoTotales135{"IntragrupoEn33y34",
                       {{"Importe1", 100},
                        {"Importe500", 10},
                        {"Importe502", 20},
                        {"Importe504", 30},
                        {"Importe501", 1},
                        {"Importe503", 2},
                        {"Importe505", 3},
                        {"Importe60", 999}},
                       {{33, 160}, {34, 6}, {64, 0}}}),
    [](const ::testing::TestParamInfo<CasoTotales135>& i) { return std::string(i.param.Nombre); });

// Being typed and recomputing are separate properties: Numero5 is disabled and still has a
// handler, while Importe527 has none. Boxes 92, 99 and 102 are filled by the totals and can be
// typed over all the same.
TEST_F(F135Modelo390, QueCasillasSeTecleanYCualesRecalculan) {
  Abrir(2009);
  for (const char* n : {"Importe92", "Importe99", "Importe102", "Importe1", "Numero1", "Numero4", "Importe606"})
    EXPECT_TRUE(C(QLatin1String(n))->isEnabled()) << n;
  for (const char* n : {"Importe33", "Importe47", "Importe605", "Importe512", "Importe521", "Importe65", "Numero5"})
    EXPECT_FALSE(C(QLatin1String(n))->isEnabled()) << n;
  for (const char* n : {"Importe1", "Importe60", "Importe522", "Importe93", "Importe228", "Importe109", "Importe230",
                        "Importe523", "Numero1", "Numero5"})
    EXPECT_TRUE(static_cast<bool>(C(QLatin1String(n))->OnSalidaconCambio)) << n;
  for (const char* n : {"Importe64", "Importe65", "Importe115", "Importe116", "Importe527", "Importe534",
                        "Importe609", "Texto46", "Numero47"})
    EXPECT_FALSE(static_cast<bool>(C(QLatin1String(n))->OnSalidaconCambio)) << n;
}

TEST_F(F135Modelo390, LaSociedadTambienImprimeYHacePDF) {
  // Being a company must not disable any of the four output keys.
  ParametrosActual().EsSociedad = true;
  Abrir(2009);
  for (int n : {5, 6, 7, 8}) EXPECT_TRUE(f->Barra1->Icono(n)->isEnabled()) << "función " << n;
}

TEST_F(F135Modelo390, ElCalculoDeLasFacturasDe2009ConLaProrrata) {
  // The dates stay in March 2009, as the entry's number is added to 20090301.
  auto asiento = [this](int Asitip, int Cod, int Tipfac, double B, double P, double Q, const char* Pro = "") {
    Factura390("2009", Asitip, Cod, 20090301 + Cod, Tipfac, B, P, Q, 0, 0, 0, Pro);
  };
  asiento(1, 1, 1, 1000, 16, 160);
  // The mark puts this purchase under the pro-rata: of its 160, box 195 keeps 160 × 80 % = 128.
  // The same invoice also enters boxes 27 and 28 in full.
  asiento(2, 2, 7, 1000, 16, 160, "*");
  asiento(2, 3, 2, 200, 7, 14);
  // The settlements of this form come from file 409, keyed by year, and not from file 29.
  e->Insertar(409, {{"ANO", 2009}, {"PER", 1}, {"TIPDEC", 1}, {"IMPING", 100}, {"CAS41", 20}});
  // PRO and PROFIN differ on purpose. With the provisional 70 box 195 would be 112 instead of 128.
  e->Insertar(20, {{"COD", "2009"}, {"NOM", "Año 2009"}, {"INI", 20090101}, {"FIN", 20091231}, {"PRO", 70},
                   {"PROFIN", 80}, {"TIPPRO", 1}});
  Abrir(2009, true);
  EXPECT_EQ(f->PorcentajeProrrata, 80);
  // The totals follow from the three invoices: box 33 is 1000 + 1000 + 200 = 2200 and box 34 is
  // 160 + 160 + 14 = 334. Box 64 is 128 + 14 = 142, box 65 is 334 - 142 = 192, and less the 20 of
  // CAS41 box 86 is 172.
  const std::map<int, const char*> esperadas{
      {5, "1000.00"},  {6, "160.00"},  {194, "1000.00"}, {195, "128.00"}, {27, "1000.00"}, {28, "160.00"},
      {216, "200.00"}, {217, "14.00"}, {23, "200.00"},   {24, "14.00"},   {33, "2200.00"}, {34, "334.00"},
      {64, "142.00"},  {65, "192.00"}, {85, "20.00"},    {86, "172.00"},  {95, "100.00"},  {99, "1000.00"},
      {108, "1000.00"}, {115, "1000.00"}, {116, "1000.00"}};
  for (const auto& [casilla, valor] : esperadas)
    EXPECT_EQ(Imp(QStringLiteral("Importe%1").arg(casilla)), QLatin1String(valor)) << "casilla " << casilla;
  EXPECT_EQ(C("Texto64")->Valor().toString(), "G");
  EXPECT_EQ(C("Numero47")->Valor().toDouble(), 80.0);
  EXPECT_EQ(f->CampoFecha390->Valor().toInt(), 20100310);
  EXPECT_EQ(e->App().Moneda, MoEuros);
}

// One cell of each of three types is saved; type 5 in the list is a number field, here Numero1.
TEST_F(F135Modelo390, LasCeldasDe2009SeGrabanLeenYBorranConLaCabecera) {
  Abrir(2009, false);
  f->CampoFecha390->setValor(20100309);
  C("Importe534")->setValor(12.5);
  C("Texto46")->setValor(QStringLiteral("COMERCIO"));
  C("Numero1")->setValor(60);
  ASSERT_TRUE(f->Barra1->Grabacion());
  EXPECT_EQ(Celdas(2009), (QStringList{"(2009,1,46)", "(2009,2,534)", "(2009,5,1)"}));
  // A new screen has to find the saved header, which is why it no longer stands on a new record.
  f.reset();
  Mensajes().Limpiar();
  Abrir(2009);
  EXPECT_FALSE(f->Barra1->Insertar);
  EXPECT_EQ(Imp("Importe534"), "12.50");
  EXPECT_EQ(C("Texto46")->Valor().toString(), "COMERCIO");
  EXPECT_EQ(f->FechaLarga->text(), "9 de Marzo de 2010");
  ASSERT_TRUE(f->Barra1->BorradoMaestro(false));
  EXPECT_TRUE(Celdas(2009).isEmpty());
  // Here the header in file 180 belongs to the form alone, so it goes with the cells; on screen
  // 134 the period row has to stay.
  EXPECT_TRUE(e->Filas(180, QStringLiteral("ANO")).isEmpty());
}

TEST_F(F135Modelo390, UnaSalidaDeOtroAnoSeRehusaTrasGrabar) {
  // The generator is in place so that the refusal can only come from the year.
  Generador({QStringLiteral("PDF=1"), QStringLiteral("EXTENSIONPDF=.PDF")});
  Tecleado();
  // The key changed by hand without being read: the save keeps the cells,
  // the output is refused.
  f->Ano->setValor(2010);
  f->Barra1Funcion(6);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El programa no permite generar modelos 390 de ese ejercicio|"});
  // The cells are saved under the year shown in the field, not under the 2009 that was opened.
  EXPECT_EQ(Celdas(2010), QStringList{"(2010,2,1)"});
  EXPECT_TRUE(Escritorio().documentos.isEmpty());
}

TEST_F(F135Modelo390, ElPDFDe2009SaleDelGeneradorDe2009) {
  Generador({QStringLiteral("PDF=1"), QStringLiteral("EXTENSIONPDF=.PDF")});
  Tecleado();
  f->Barra1Funcion(6);
  // The messages are checked first so that a failed output prints its own explanation.
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_EQ(Escritorio().documentos.size(), 1);
  EXPECT_EQ(Celdas(2009), QStringList{"(2009,2,1)"});
}

TEST_F(F135Modelo390, ElFicheroDeLaAgenciaTieneElDisenoDe2009) {
  Generador({});
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  // The folder is given with its closing slash, and the file is looked for directly inside it.
  ParametrosActual().RutaFicherosAEAT = carpeta.path() + QLatin1Char('/');
  Tecleado();
  C("Texto50")->setValor(QStringLiteral("ALQUILER"));
  // In this design the second amount of the pro-rata row is box 534 on the screen itself.
  C("Importe534")->setValor(75);
  Mensajes().Responder(false);  // not to the agency's page
  f->Barra1Funcion(7);
  QFile x(carpeta.filePath(QStringLiteral("390_2009_EMP1.XML")));
  ASSERT_TRUE(x.open(QIODevice::ReadOnly)) << Mensajes().Textos().join('\n').toStdString();
  const QString t = QString::fromUtf8(x.readAll());
  EXPECT_TRUE(t.contains(QStringLiteral("<AEATIVA2009>"))) << t.left(300).toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("<ImpOperConDrchoDed>75.00</ImpOperConDrchoDed>"))) << t.toStdString();
  // These two names must not appear in a file of the 2009 design.
  EXPECT_FALSE(t.contains(QStringLiteral("RegDevMensual")));
  EXPECT_FALSE(t.contains(QStringLiteral("Tipo18")));
}

TEST_F(F135Modelo390, ElBorradorEsElDe2009) {
  Tecleado();
  const TBorrador390 b = BorradorPDF();
  EXPECT_EQ(b.Asunto, QStringLiteral("Modelo 390. Ejercicio 2009"));
  // The first operation is read next, and first() may not be called on an empty list.
  ASSERT_FALSE(b.Operaciones.isEmpty());
  EXPECT_EQ(b.Operaciones.first().Nombre, QStringLiteral("MODELO390_9,Modelo390"));
  bool importe = false;
  // The amount is looked for anywhere among the operations, under its Eti name and with a decimal
  // comma.
  for (const TOperacionBorrador& o : b.Operaciones)
    importe = importe || (o.Operacion == 1 && o.Nombre == QStringLiteral("EtiImporte1") && o.Valor == "10,00");
  EXPECT_TRUE(importe);
  // Asking for the draft has saved the form as well.
  EXPECT_EQ(Celdas(2009), QStringList{"(2009,2,1)"});
}

}  // namespace
