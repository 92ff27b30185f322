// The whole program, offscreen, on the local engine. On 10 March 2011 the
// invoices and settlements of worked example A of 2010 written into the
// demonstration company, the ribbon entry of the Modelo 390 (screen 140)
// proposes 2010 and hands it to screen 136, the calculation is accepted, the boxes hold the example's
// values, function 7 saves the return and writes the agency file through
// the stand-in generator, and the page is kept as a picture. On 10
// February 2015 the ribbon entry of screen 140 opens the 2014 return, one
// is typed on pages 1, 2 and 7 and saved, the screen opened again from the
// ribbon shows the same boxes, and the return is deleted. Worked example
// B of 2014, calculated from the ribbon, goes out through the "Fichero"
// panel as the agency's file with the filing page opened, and through
// the "Borrador" panel as a PDF draft.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QFile>
#include <QTemporaryDir>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "listings/PanelBarra.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "support/Entorno.h"
#include "support/EscritorioGuionado.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "support/programa/Modelo390Programa.h"
#include "tax/vat/FormularioModelo390.h"
#include "tax/vat/P136.h"
#include "tax/data/SalidaBorradores.h"

namespace {

// Runs four scenarios of the annual VAT return through the real ribbon and screens: one for 2010
// and three for 2014. They share one shape: fix the clock, seed rows and company parameters inside
// the AlEntrar callback, queue the answers to the coming questions, open the screen, copy what it
// shows and saves into locals, and close the main window. Ejecutar returns only then, and the
// expectations follow. The clock is global to the test process, so it goes back to MomentoPrueba
// after each run. The two invoice helpers differ in year, series and the meaning of their last
// argument.
void Factura(int Asitip, int Cod, int Tipfac, double B, double P, double Q, double Brec = 0, double Prec = 0,
             double Crec = 0, const char* Pro = "") {
  // FacturaPrograma390 takes Pro before the three surcharge values, while this helper takes it
  // last so that most calls can leave it out. Keep the reordering when touching either signature.
  InsertarEnPrograma(6, FacturaPrograma390("2010", Asitip, Cod, Tipfac, B, P, Q, Pro, Brec, Prec, Crec));
}

// Ties the fixed date to a scope, so the clock is put back even when an ASSERT returns from the
// test early.
struct TRelojFijo {
  TRelojFijo() { FijarReloj(QDateTime(QDate(2011, 3, 10), QTime(10, 0))); }
  ~TRelojFijo() { FijarReloj(MomentoPrueba()); }
};

TEST(ProgramaModelo390, ElEjemploADe2010DesdeLaCintaHastaElFicheroDeLaAgencia) {
  for (int f : {6, 20, 180, 181, 409}) tablas_catalogo::ColumnasInstaladas(f);
  // Declared before the environment and therefore destroyed after it: the program is torn down
  // with the clock still in 2011.
  const TRelojFijo reloj;
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  GeneradorFalso390(entorno.Raiz, 2010);
  bool habilitada = false, abierta = false;
  int ano = 0;
  QStringList casillas, mensajes, ficheros, celdas;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarEnPrograma(20, {{"COD", "2010"}, {"NOM", "Año 2010"}, {"INI", 20100101}, {"FIN", 20101231}, {"MON", 2},
                            {"PRO", 80}, {"PROFIN", 80}, {"TIPPRO", 1}});
    // Box 34 adds the VAT of the sales and of the two purchases that are also accrued, invoices 7
    // and 8: 180 + 16 + 18 + 180 + 45 = 439. The surcharge of 2 on invoice 2 takes box 47 to 441.
    Factura(1, 1, 1, 1000, 18, 180);
    Factura(1, 2, 1, 200, 8, 16, 0, 1, 2);
    Factura(1, 3, 2, 500, 0, 0);
    Factura(1, 4, 3, 300, 0, 0);
    Factura(1, 5, 4, 100, 18, 18);
    Factura(2, 6, 1, 400, 18, 72);
    Factura(2, 7, 6, 1000, 18, 180, 0, 0, 0, "*");
    Factura(2, 8, 2, 250, 18, 45);
    // CAS41 is what separates boxes 65 and 86 at the end: 182 − 50 = 132.
    InsertarEnPrograma(409, {{"ANO", 2010}, {"PER", 1}, {"TIPDEC", 1}, {"IMPING", 100.0}, {"CAS41", 50.0}});
    InsertarEnPrograma(409, {{"ANO", 2010}, {"PER", 2}, {"TIPDEC", 1}, {"IMPING", 200.0}});
    InsertarEnPrograma(409, {{"ANO", 2010}, {"PER", 4}, {"TIPDEC", 1}, {"IMPCOM", 30.0}, {"CAS36", 10.0},
                             {"PRO18", 12.0}});
    TParametrosActual& p = ParametrosActual();
    // With both monthly flags off, the PER values 1, 2 and 4 of the settlements stand for
    // quarters.
    p.ModelosMensuales = p.DevolucionMensual = false;
    p.RutaFicherosAEAT = carpeta.path() + QLatin1Char('/');
    DatosPrincipal().AnoVersion1 = 2011;

    // Screen 136 is not on the ribbon: the Modelo 390 entry (screen 140)
    // hands the year over to it.
    auto* f = AbrirDesdeCinta390<TF136>(principal, 136, habilitada);
    abierta = f != nullptr;
    if (f) {
      ano = f->Ano->Valor().toInt();
      // The boxes are copied before the save, so they show the calculation itself; box 86 is then
      // read again from table 181 after it.
      casillas = ImportesPantalla390(*f, {28, 34, 47, 65, 86, 99, 108, 116, 558});
      CapturarArtefacto(&principal, QStringLiteral("Modelo390_2010.png"));
      GrabarFichero390(*f, carpeta, QStringLiteral("390_2010_DEMO.XML"), ficheros);
      celdas = ImporteCelda390(181, QStringLiteral("ANO"), 2010, 86);
    }
    mensajes = Mensajes().Textos();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(habilitada);
  // The remaining checks need an open screen, so the test stops here and prints the messages the
  // program showed.
  ASSERT_TRUE(abierta) << mensajes.join('\n').toStdString();
  EXPECT_EQ(ano, 2010);
  EXPECT_EQ(casillas.join(' '), "28=180.00 34=439.00 47=441.00 65=182.00 86=132.00 99=1100.00 108=2000.00 116=2100.00 "
                                "558=204.00")
      << mensajes.join('\n').toStdString();
  // Comparing the whole list also proves that just one cell was stored for the box.
  EXPECT_EQ(celdas, QStringList{"132.00"});
  EXPECT_EQ(ficheros, QStringList{"390_2010_DEMO.XML"}) << mensajes.join('\n').toStdString();
  EXPECT_EQ(UltimoMensaje390(mensajes), FicheroGenerado390(carpeta, QStringLiteral("390_2010_DEMO.XML")))
      << mensajes.join('\n').toStdString();
}

TEST(ProgramaModelo390, Un2014TecleadoSeGrabaSeVuelveALeerYSeBorra) {
  for (int f : {481, 482}) tablas_catalogo::ColumnasInstaladas(f);
  FijarReloj(QDateTime(QDate(2015, 2, 10), QTime(10, 0)));
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool habilitada = false, abierta = false, reabierta = false, borrada = false, cerrada = false;
  int ano = 0, pagina = 0;
  QStringList leidas, mensajes;
  // Starting at −1 keeps "never counted" apart from a real count of zero.
  int celdas = -1, celdasBorrado = -1;
  // Counts the stored cells of 2014 whatever their TIPDEC. A query that fails gives −1, so the 0
  // expected after the deletion means that the query ran and found nothing.
  auto contar = [] {
    const TConsultaAbierta c(AbrirConsulta(482, QStringLiteral("ANO,TIPDEC,TIP,NUM"), QStringLiteral("ANO,TIPDEC,TIP,NUM"),
                                           0, TCadenaFiltro{Igual(QStringLiteral("ANO"), 2014)}));
    return c ? c->RecordCount() : -1;
  };
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    DatosPrincipal().AnoVersion1 = 2015;
    habilitada = HabilitadaEnCinta(principal, 140);
    // Queued ahead of the ribbon click, since the offer to calculate is made while the screen
    // opens.
    Mensajes().Responder(false);  // typed by hand
    EnCinta(principal, 140);
    auto* f = qobject_cast<TFModelo390*>(principal.Pantalla(140));
    abierta = f != nullptr;
    if (!f) {
      // The callback has to close the main window on this path too, because that is what ends the
      // run.
      principal.close();
      return;
    }
    ano = f->Ejercicio->Valor().toInt();
    f->Campo(QStringLiteral("Texto4"))->setValor(QStringLiteral("COMERCIO AL POR MENOR"));
    // Function 34 moves on a page. One call goes from page 1 to page 2; the three calls further
    // down must end on page 7, so the screen skips pages on the way instead of counting 3, 4, 5.
    f->Barra1Funcion(34);
    f->Campo(QStringLiteral("Importe1"))->setValor(1000);
    f->Campo(QStringLiteral("Importe2"))->setValor(210);
    // Derives the totals from the two typed boxes: 33 = 1000, and 34 and 65 = 210. They are not
    // typed anywhere, so reading them back later proves that calculated boxes are stored as well.
    f->CalcularTotales();
    for (int i = 0; i < 3; ++i) f->Barra1Funcion(34);
    pagina = f->Pagina;
    f->Campo(QStringLiteral("Importe95"))->setValor(150);
    CapturarArtefacto(&principal, QStringLiteral("Modelo390_2014.png"));
    // The values were set from code, so the change flag is raised by hand and the save does not
    // depend on the fields having done it.
    f->Barra1->setHayModificacion(true);
    f->Barra1->Grabacion();
    celdas = contar();
    // The guarded pointer turns null when the screen is really destroyed; f must not be used after
    // the close.
    QPointer<TFModelo390> primera(f);
    f->close();
    // Closing only schedules the deletion. Flushing the deferred deletes here makes the next
    // ribbon click build a new screen that has to read the return from the tables, not show the
    // old one again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cerrada = primera.isNull();

    EnCinta(principal, 140);
    auto* g = qobject_cast<TFModelo390*>(principal.Pantalla(140));
    reabierta = g != nullptr;
    if (g) {
      leidas << g->Campo(QStringLiteral("Texto4"))->Valor().toString();
      leidas << ImportesPantalla390(*g, {1, 2, 33, 34, 65, 95});
      // Deleted through the reopened screen, so the return being removed is the one that was read
      // back.
      borrada = g->Barra1->BorradoMaestro(false);
      celdasBorrado = contar();
    }
    mensajes = Mensajes().Textos();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  // Put back before the first ASSERT, which could otherwise leave the 2015 date to the tests that
  // follow.
  FijarReloj(MomentoPrueba());
  EXPECT_TRUE(habilitada);
  ASSERT_TRUE(abierta) << mensajes.join('\n').toStdString();
  EXPECT_EQ(ano, 2014);
  EXPECT_EQ(pagina, 7);
  // Four fields were typed: one text and boxes 1, 2 and 95. More than four cells means the totals
  // were saved too.
  EXPECT_GT(celdas, 4) << mensajes.join('\n').toStdString();
  EXPECT_TRUE(cerrada);
  EXPECT_TRUE(reabierta);
  EXPECT_EQ(leidas.join(' '), "COMERCIO AL POR MENOR 1=1000.00 2=210.00 33=1000.00 34=210.00 65=210.00 95=150.00")
      << mensajes.join('\n').toStdString();
  EXPECT_TRUE(borrada);
  EXPECT_EQ(celdasBorrado, 0);
  // The list is searched for a whole entry, so the closing bar is part of the text to match.
  EXPECT_TRUE(mensajes.contains(QStringLiteral("El modelo se ha grabado correctamente|")))
      << mensajes.join('\n').toStdString();
}

}  // namespace

namespace {

// Writes a 2014 invoice with a single VAT rate; the series follows ASITIP, E for 1 and R
// otherwise. The date is 20140301 plus the code, so codes must stay at 30 or below to give a day
// in March. The totals include the surcharge: invoice 3, with 21 and 5.20 on a base of 100, gets
// TOTCUO 26.20 and TOTFAC 126.20. A "*" in Caja marks the cash-basis invoice.
void Factura2014(int Asitip, int Cod, int Tipfac, double B, double P, double Q, double Brec = 0, double Prec = 0,
                 double Crec = 0, const char* Caja = "") {
  InsertarEnPrograma(6, {{"EJE", "2014"}, {"SER", Asitip == 1 ? "E" : "R"}, {"COD", Cod}, {"ASI", Cod},
                         {"FEC", 20140301 + Cod}, {"DES", "Factura"}, {"ASITIP", Asitip}, {"DOB", " "},
                         {"TIPFAC", Tipfac}, {"SUB2", Caja}, {"BIVA1", B}, {"PIVA1", P}, {"CIVA1", Q},
                         {"BREC1", Brec}, {"PREC1", Prec}, {"CREC1", Crec}, {"TOTBAS", B}, {"TOTCUO", Q + Crec},
                         {"TOTFAC", B + Q + Crec}});
}

}  // namespace

// On 10 February 2015 worked example B of 2014 (invoices, a cash-basis
// invoice half collected in the year, settlements) in the demonstration
// company: the ribbon entry of screen 140 takes 2014, the calculation is
// accepted, the boxes hold the example's values, and the return is saved.
TEST(ProgramaModelo390, ElEjemploBDe2014CalculadoDesdeLaCinta) {
  for (int f : {6, 20, 76, 440, 481, 482}) tablas_catalogo::ColumnasInstaladas(f);
  // Set before Ejecutar, so the program already starts in February 2015, and the screen proposes
  // the year before.
  FijarReloj(QDateTime(QDate(2015, 2, 10), QTime(10, 0)));
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool abierta = false;
  int ano = 0, celdas = -1;
  QStringList casillas, mensajes;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarEnPrograma(20, {{"COD", "2014"}, {"NOM", "Año 2014"}, {"INI", 20140101}, {"FIN", 20141231}, {"MON", 2}});
    Factura2014(1, 1, 1, 1000, 21, 210);
    // The cash-basis invoice totals 1210. The collections below find it by series E and document
    // 2, so its code must match their DOC.
    Factura2014(1, 2, 1, 1000, 21, 210, 0, 0, 0, "*");
    Factura2014(1, 3, 1, 100, 21, 21, 100, 5.2, 5.2);
    Factura2014(2, 4, 1, 500, 21, 105);
    Factura2014(2, 5, 6, 200, 21, 42);
    InsertarEnPrograma(76, {{"EJE", "2014"}, {"SER", "E"}, {"DOC", 2}, {"LIN", 1}, {"FECPAG", 20140610},
                            {"IMPPAG", 605.0}});
    // Dated in January 2015 and therefore outside the year. Only the first 605 of the 1210 counts,
    // which halves the invoice to 500 and 105 in boxes 647 and 648, while 654 and 655 show it
    // whole.
    InsertarEnPrograma(76, {{"EJE", "2014"}, {"SER", "E"}, {"DOC", 2}, {"LIN", 2}, {"FECPAG", 20150110},
                            {"IMPPAG", 605.0}});
    // The two IMPING amounts give box 95, 50 + 80 = 130, and CAS67 gives box 85.
    InsertarEnPrograma(440, {{"ANO", 2014}, {"PER", 1}, {"TIPDEC", 1}, {"IMPING", 50.0}, {"CAS67", 20.0}});
    InsertarEnPrograma(440, {{"ANO", 2014}, {"PER", 4}, {"TIPDEC", 1}, {"IMPING", 80.0}});
    TParametrosActual& p = ParametrosActual();
    p.ModelosMensuales = p.DevolucionMensual = false;
    DatosPrincipal().AnoVersion1 = 2015;
    Mensajes().Responder(true);  // calculate
    EnCinta(principal, 140);
    auto* f = qobject_cast<TFModelo390*>(principal.Pantalla(140));
    abierta = f != nullptr;
    if (f) {
      ano = f->Ejercicio->Valor().toInt();
      casillas = ImportesPantalla390(*f, {5, 6, 601, 602, 647, 648, 653, 654, 655, 605, 606, 27, 28, 95, 85, 33, 34, 47,
                                          64, 65, 84, 86, 99, 108});
      CapturarArtefacto(&principal, QStringLiteral("Modelo390_2014_calculado.png"));
      f->Barra1->setHayModificacion(true);
      f->Barra1->Grabacion();
      const TConsultaAbierta c(AbrirConsulta(482, QStringLiteral("ANO,TIPDEC,TIP,NUM"),
                                             QStringLiteral("ANO,TIPDEC,TIP,NUM,IMP"), 0,
                                             TCadenaFiltro{Igual(QStringLiteral("ANO"), 2014),
                                                           Igual(QStringLiteral("TIP"), 2),
                                                           Igual(QStringLiteral("NUM"), 86)}));
      // Kept in whole cents, so the comparison is between integers and −1 still means that no cell
      // was found.
      if (c && !c->Eof()) celdas = qRound(c->FieldByName(QStringLiteral("IMP"))->AsFloat() * 100);
    }
    mensajes = Mensajes().Textos();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  FijarReloj(MomentoPrueba());
  ASSERT_TRUE(abierta) << mensajes.join('\n').toStdString();
  EXPECT_EQ(ano, 2014);
  // Box 34 is 210 + 105 + 21 + 42 = 378: the ordinary sale, the collected half, the surcharged
  // sale and purchase 5, which is accrued and deducted. The surcharge makes 47 = 383.20. Deducting
  // 64 = 105 + 42 = 147 leaves 65 = 236.20, and the 20 of box 85 leaves 86 = 216.20.
  EXPECT_EQ(casillas.join(' '),
            "5=1100.00 6=231.00 601=100.00 602=5.20 647=500.00 648=105.00 653=1000.00 654=1000.00 655=210.00 "
            "605=700.00 606=147.00 27=200.00 28=42.00 95=130.00 85=20.00 33=1800.00 34=378.00 47=383.20 64=147.00 "
            "65=236.20 84=236.20 86=216.20 99=1000.00 108=2100.00")
      << mensajes.join('\n').toStdString();
  EXPECT_EQ(celdas, 21620) << mensajes.join('\n').toStdString();
}

TEST(ProgramaModelo390, ElEjemploBDe2014AlFicheroDeLaAgenciaYAlBorrador) {
  for (int f : {6, 20, 33, 49, 76, 440, 481, 482}) tablas_catalogo::ColumnasInstaladas(f);
  FijarReloj(QDateTime(QDate(2015, 2, 10), QTime(10, 0)));
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  // Gives the service its base address for this run; the address opened at the end must start with
  // it.
  entorno.Raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {QStringLiteral("AEAT390=https://p390.prueba")});
  // Exactly one opened address is expected later, so earlier ones must not be counted.
  Escritorio().Limpiar();
  bool abierta = false;
  int pdf = 0, sello = -1;
  QByteArray fichero;
  QStringList mensajes, ficheros;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarEnPrograma(20, {{"COD", "2014"}, {"NOM", "Año 2014"}, {"INI", 20140101}, {"FIN", 20141231}, {"MON", 2}});
    InsertarEnPrograma(49, {{"COD", 1}, {"NOM", "Comercio al por menor"}, {"TIP", 1}, {"EPI", "651.1"}});
    Factura2014(1, 1, 1, 1000, 21, 210);
    Factura2014(1, 2, 1, 1000, 21, 210, 0, 0, 0, "*");
    Factura2014(1, 3, 1, 100, 21, 21, 100, 5.2, 5.2);
    Factura2014(2, 4, 1, 500, 21, 105);
    Factura2014(2, 5, 6, 200, 21, 42);
    // Only the 2014 collection is entered here; the other half of the invoice stays uncollected.
    InsertarEnPrograma(76, {{"EJE", "2014"}, {"SER", "E"}, {"DOC", 2}, {"LIN", 1}, {"FECPAG", 20140610},
                            {"IMPPAG", 605.0}});
    InsertarEnPrograma(440, {{"ANO", 2014}, {"PER", 1}, {"TIPDEC", 1}, {"IMPING", 50.0}, {"CAS67", 20.0}});
    InsertarEnPrograma(440, {{"ANO", 2014}, {"PER", 4}, {"TIPDEC", 1}, {"IMPING", 80.0}});
    TParametrosActual& p = ParametrosActual();
    p.ModelosMensuales = p.DevolucionMensual = false;
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("Comercial Beta SL");
    p.Telefono = QStringLiteral("915551234");
    p.TipoEmpresa = 1;
    p.EsSociedad = true;
    // The folder is given without a closing slash, and the file must still land inside it.
    p.RutaFicherosAEAT = carpeta.path();
    DatosPrincipal().AnoVersion1 = 2015;
    Mensajes().Responder(true);  // calculate
    EnCinta(principal, 140);
    auto* f = qobject_cast<TFModelo390*>(principal.Pantalla(140));
    abierta = f != nullptr;
    if (f) {
      // Box 86 of the example is not 95 - 96 - 524 - 97 - 98: the list is
      // declined, the file written all the same, and the filing page opened.
      Mensajes().Responder(false);
      // One click raises the three questions in turn, so their answers are queued in that order
      // beforehand. The first comes up because box 95 is 130.00 and box 86 is 216.20 in this
      // example.
      Mensajes().Responder(true);
      Mensajes().Responder(true);
      f->PanelFichero->ClickenPanel();
      // Lists the whole folder, so a stray second file would fail the test as well.
      ficheros = QDir(carpeta.path()).entryList(QDir::Files);
      QFile x(carpeta.filePath(QStringLiteral("390_2014_DEMO.XML")));
      // If the file cannot be read the bytes stay empty, and the comparison with the golden file
      // reports it.
      if (x.open(QIODevice::ReadOnly)) fichero = x.readAll();
      const TConsultaAbierta c(AbrirConsulta(481, QStringLiteral("ANO,TIPDEC"), QStringLiteral("ANO,TIPDEC,FECFIC"), 0,
                                             TCadenaFiltro{Igual(QStringLiteral("ANO"), 2014)}));
      // Writing the file stamps the return with the clock's date as a yyyymmdd number, 20150210
      // here.
      if (c && !c->Eof()) sello = static_cast<int>(c->FieldByName(QStringLiteral("FECFIC"))->AsInteger());
      EstablecerObservadorBorradores([&](const TOperacionBorrador& o) { pdf += o.Operacion == 4 ? 1 : 0; });
      f->PanelBorradorBotonPulsado();
      // The observer holds a reference to a local counter, so it is removed as soon as the panel
      // has run; left in place, it would outlive the variable.
      EstablecerObservadorBorradores({});
      CapturarArtefacto(&principal, QStringLiteral("Modelo390_2014_fichero.png"));
    }
    mensajes = Mensajes().Textos();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  FijarReloj(MomentoPrueba());
  ASSERT_TRUE(abierta) << mensajes.join('\n').toStdString();
  EXPECT_EQ(ficheros, QStringList{"390_2014_DEMO.XML"}) << mensajes.join('\n').toStdString();
  EXPECT_EQ(DiferenciaConDorado(fichero, LeerDorado(QStringLiteral("390-2014-programa.xml"))), QString());
  EXPECT_EQ(sello, 20150210);
  // Must be an ASSERT, because the next lines take the first element of the list.
  ASSERT_EQ(Escritorio().direcciones.size(), 1) << mensajes.join('\n').toStdString();
  EXPECT_TRUE(Escritorio().direcciones.first().startsWith(
      QStringLiteral("https://p390.prueba/es13/h/servurlp.html?WEB=INTERNET&PRG=390&EJE=2014&VER=1.00&URL=PIR")));
  // Only the two ends of the address are compared: the middle holds the path of the temporary
  // folder, which changes from run to run.
  EXPECT_TRUE(Escritorio().direcciones.first().endsWith(QStringLiteral("390_2014_DEMO.XML")));
  EXPECT_EQ(pdf, 1);
}
