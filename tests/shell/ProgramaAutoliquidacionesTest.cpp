// The whole program, offscreen, on the local engine, on 15 July 2015: the
// menu entry of screen 145 computes partner 1's first quarter of 2015 from
// the journal and saves it; with the program version at 15200, the entries
// of screens 148 and 75 open the older Modelo 111 and 123 screens, which
// compute the second quarter of 2015. Each screen is saved as a picture
// under capturas/ of the working folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "app/DatosPrincipal.h"
#include "support/Entorno.h"
#include "support/EscritorioGuionado.h"
#include "support/widgets/DialogoModal.h"
#include "tax/FormularioDocumentos.h"
#include "tax/data/SalidaBorradores.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "tax/withholding/P145.h"
#include "tax/withholding/P148.h"
#include "tax/withholding/P75.h"

namespace {

// Holds the program's clock at 15 July 2015, 10:00, while the object lives. The tests declare it
// before TEntornoPrograma, so it is destroyed after it and the date stays fixed during the
// environment's teardown. The file dates expected as 20150715 come from here.
struct TRelojFijo {
  TRelojFijo() { FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0))); }
  // Goes back to the moment shared by the tests, not to the real time.
  ~TRelojFijo() { FijarReloj(MomentoPrueba()); }
};

// Gives the open company the period 2015 and the parameters these screens work with. It writes to
// the company's files and to global parameters, so it is called inside AlEntrar, before a screen
// is opened.
void Preparar() {
  InsertarEnPrograma(20, {{"COD", "2015"}, {"NOM", "Año 2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"MON", 2}});
  TParametrosActual& p = ParametrosActual();
  // With both monthly options off, the period numbers passed to Clave are quarters: 1 ends in
  // March and 2 in June.
  p.ModelosMensuales = p.DevolucionMensual = false;
  p.EsSociedad = true;
  p.AnoDefecto = 2015;
  p.CuentaRetenProfesionalesEmi = QStringLiteral("47300000");
  p.CuentaDividendosSocios = QStringLiteral("47590000");
  DatosEmpresaActual().ModalidadPagoAEAT = 1;
}

// Year and period typed into the screen, then the partner of the 130.
void Clave(TFAutoliquidacion* f, int Ano, int Per) {
  // setValor is followed by a direct call to the exit handler, which does the work that leaving
  // the field would do. The year is handled before the period, the order of the declaration's key.
  f->Ejercicio->setValor(Ano);
  f->EjercicioSalidaconCambio();
  f->Periodo->setValor(Per);
  f->PeriodoSalidaconCambio();
  // Socio is null on screens without a partner, and the key then ends at the period. The 4 passed
  // to SalidaCampoClave agrees with the place of SOC in the key ANO,PER,TIPDEC,SOC of file 198.
  if (f->Socio) {
    f->Socio->setValor(1);
    f->SocioExit();
    f->Barra1->SalidaCampoClave(4, f->Socio);
  }
}

// Gives the box as text with two decimals, so results are compared as fixed strings. The pointer
// is not checked: n must be a box that the screen has.
QString Casilla(TFAutoliquidacion* f, int n) { return QString::number(f->Casilla[n]->Valor().toDouble(), 'f', 2); }

// Follows one income line and one expense line of the journal to the boxes of the form and then to
// the record saved in file 198.
TEST(ProgramaAutoliquidaciones, El130DelSocioSeAbreDesdeElMenuCalculaYGraba) {
  // Covers the files that the test fills or reads (7, 20, 33 and 198) and two more, and is called
  // before the environment is built.
  for (int f : {4, 7, 20, 33, 49, 198}) tablas_catalogo::ColumnasInstaladas(f);
  const TRelojFijo reloj;
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool abierta = false, grabada = false;
  QString casillas, guardado;
  QStringList mensajes;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Preparar();
    // SOCPOR 100 gives this partner the whole result, so the boxes show the journal's amounts
    // undivided.
    InsertarEnPrograma(33, {{"COD", 1}, {"NUM", 1}, {"NOMCOM", "Pérez García, María"}, {"NIF", "25296158E"},
                            {"LET", "PERE"}, {"SOCIO", "*"}, {"SOCPOR", 100}, {"DIVPAG", "52600001"}});
    // Dated 10 February, inside the first quarter. Income of 1000 less the 900 of the next line
    // leaves 100 in box 03, and 20 % of that is the 20.00 of box 04.
    InsertarEnPrograma(7, {{"EJE", "2015"}, {"SER", "ZZ"}, {"COD", 1}, {"LIN", 1}, {"FEC", 20150210},
                           {"CTA", "70000000"}, {"DEB", 0}, {"HAB", 1000}, {"DOB", ""}});
    InsertarEnPrograma(7, {{"EJE", "2015"}, {"SER", "ZZ"}, {"COD", 1}, {"LIN", 2}, {"FEC", 20150210},
                           {"CTA", "60000000"}, {"DEB", 900}, {"HAB", 0}, {"DOB", ""}});
    principal.Cinta()->ClickenOpcion(145);
    // qobject_cast gives null both when there is no screen and when it is of another class;
    // abierta records either case.
    auto* f = qobject_cast<TF145*>(principal.Pantalla(145));
    abierta = f != nullptr;
    if (f) {
      // The answer is queued before Clave, since a question raised while the key is being entered
      // has to find it ready.
      Mensajes().Responder(true);
      Clave(f, 2015, 1);
      casillas = QStringLiteral("01=%1 02=%2 03=%3 04=%4 07=%5 19=%6")
                     .arg(Casilla(f, 1), Casilla(f, 2), Casilla(f, 3), Casilla(f, 4), Casilla(f, 7), Casilla(f, 19));
      // QPixmap::save does not create folders, so the folder is made first.
      QDir().mkpath(QStringLiteral("capturas"));
      principal.grab().save(QStringLiteral("capturas/Modelo130.png"));
      grabada = f->Barra1->Grabacion();
      const TConsultaAbierta c(AbrirConsulta(198, QStringLiteral("ANO,PER,TIPDEC,SOC"),
                                             QStringLiteral("ANO,PER,TIPDEC,SOC,CAS18,IMPING"), 0));
      // The record is read only if it is the sole one in the file; with none or several, guardado
      // stays empty and the comparison fails.
      if (c && c->RecordCount() == 1)
        guardado = QStringLiteral("%1/%2/%3/%4 %5")
                       .arg(c->FieldByName("ANO")->AsInteger())
                       .arg(c->FieldByName("PER")->AsInteger())
                       .arg(c->FieldByName("TIPDEC")->AsInteger())
                       .arg(c->FieldByName("SOC")->AsInteger())
                       .arg(c->FieldByName("IMPING")->AsFloat(), 0, 'f', 2);
    }
    // Copied before closing, so the failure texts hold what was shown up to this point.
    mensajes = Mensajes().Textos();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << mensajes.join('\n').toStdString();
  EXPECT_EQ(casillas, "01=1000.00 02=900.00 03=100.00 04=20.00 07=20.00 19=20.00") << mensajes.join('\n').toStdString();
  EXPECT_TRUE(grabada) << mensajes.join('\n').toStdString();
  EXPECT_EQ(guardado, "2015/1/1/1 20.00");
}

// One set of invoices feeds both screens, and their type of withholding, TIPRET, decides which
// form counts them.
TEST(ProgramaAutoliquidaciones, ConLaVersion15200El111YEl123SonLasPantallasAntiguas) {
  for (int f : {6, 7, 20, 33, 199, 406}) tablas_catalogo::ColumnasInstaladas(f);
  const TRelojFijo reloj;
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QString modelo111, modelo123;
  QStringList mensajes;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Preparar();
    // Set before the options are clicked, because the version decides which screen an entry opens.
    principal.Aplicacion1->VersionPrograma = 15200;
    // Types 1 and 4 go to the 111: bases 1000 + 2000 + 500 + 300 = 3800 and withholdings 150 + 300
    // + 75 + 6 = 531. Box 7 counts people, not invoices: 25296158E appears twice, so four invoices
    // give 3. Type 6 alone goes to the 123, with 1000 and 195; type 2 enters neither total.
    const struct {
      int Cod, Fecha;
      const char* Nif;
      int Tipret;
      double Base, Cuota;
    } facturas[] = {{10, 20150410, "25296158E", 1, 1000, 150}, {11, 20150512, "74003828V", 1, 2000, 300},
                    {12, 20150602, "25296158E", 1, 500, 75},   {13, 20150615, "X1111111G", 4, 300, 6},
                    {14, 20150620, "11111111H", 2, 800, 156},  {15, 20150625, "B26636894", 6, 1000, 195}};
    for (const auto& k : facturas)
      InsertarEnPrograma(6, {{"EJE", "2015"}, {"SER", "FR"}, {"COD", k.Cod}, {"ASI", k.Cod}, {"FEC", k.Fecha},
                             {"DES", "Factura"}, {"ASITIP", 2}, {"DOB", ""}, {"TIPRET", k.Tipret},
                             {"BASRET", k.Base}, {"CUORET", k.Cuota}, {"CIFCLI", k.Nif}});
    QDir().mkpath(QStringLiteral("capturas"));
    principal.Cinta()->ClickenOpcion(148);
    if (auto* f = qobject_cast<TF148*>(principal.Pantalla(148))) {
      Mensajes().Responder(true);
      Clave(f, 2015, 2);
      // Box 7 is a count and is written as an integer; the other three are amounts and go through
      // Casilla.
      modelo111 = QStringLiteral("7=%1 8=%2 9=%3 30=%4")
                      .arg(f->Casilla[7]->Valor().toInt())
                      .arg(Casilla(f, 8), Casilla(f, 9), Casilla(f, 30));
      principal.grab().save(QStringLiteral("capturas/Modelo111_TF148.png"));
    }
    principal.Cinta()->ClickenOpcion(75);
    if (auto* f = qobject_cast<TF75*>(principal.Pantalla(75))) {
      // A new answer is queued for this second screen, as was done for the first.
      Mensajes().Responder(true);
      Clave(f, 2015, 2);
      modelo123 = QStringLiteral("1=%1 2=%2 3=%3 6=%4")
                      .arg(f->Casilla[1]->Valor().toInt())
                      .arg(Casilla(f, 2), Casilla(f, 3), Casilla(f, 6));
      principal.grab().save(QStringLiteral("capturas/Modelo123_TF75.png"));
    }
    mensajes = Mensajes().Textos();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(modelo111, "7=3 8=3800.00 9=531.00 30=531.00") << mensajes.join('\n').toStdString();
  EXPECT_EQ(modelo123, "1=1 2=1000.00 3=195.00 6=195.00") << mensajes.join('\n').toStdString();
}

// Returns an empty array when the file cannot be opened, so a file that was never written fails
// the size check instead of stopping the test.
QByteArray LeerFichero(const QString& Ruta) {
  QFile f(Ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Button 6 writes partner 1's first quarter of 2015 for the agency and
// button 7 prints its draft to PDF.
TEST(ProgramaAutoliquidaciones, El130DelSocioSePresentaYSuBorradorVaAPDF) {
  for (int f : {4, 7, 20, 33, 49, 198}) tablas_catalogo::ColumnasInstaladas(f);
  const TRelojFijo reloj;
  // Declared before the environment, so the folder is deleted after the program's environment is
  // gone.
  QTemporaryDir agencia;
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  entorno.Raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {QStringLiteral("AEATSEDE=https://sede.ejemplo.test")});
  QByteArray fichero;
  bool pdf = false;
  int fecfic = -1;
  QStringList mensajes;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Preparar();
    // QTemporaryDir gives its path without a final separator, and the parameter is set with one.
    ParametrosActual().RutaFicherosAEAT = agencia.path() + QLatin1Char('/');
    // These five digits are looked for in the agency file, right before the partner's NIF.
    ParametrosActual().CodigoAdministracion = 28600;
    Escritorio().Limpiar();
    InsertarEnPrograma(33, {{"COD", 1}, {"NUM", 1}, {"NOMCOM", "Pérez García, María"}, {"NIF", "25296158E"},
                            {"LET", "PERE"}, {"SOCIO", "*"}, {"SOCPOR", 100}, {"DIVPAG", "52600001"},
                            {"POB", "Madrid"}});
    InsertarEnPrograma(7, {{"EJE", "2015"}, {"SER", "ZZ"}, {"COD", 1}, {"LIN", 1}, {"FEC", 20150210},
                           {"CTA", "70000000"}, {"DEB", 0}, {"HAB", 1000}, {"DOB", ""}});
    InsertarEnPrograma(7, {{"EJE", "2015"}, {"SER", "ZZ"}, {"COD", 1}, {"LIN", 2}, {"FEC", 20150210},
                           {"CTA", "60000000"}, {"DEB", 900}, {"HAB", 0}, {"DOB", ""}});
    principal.Cinta()->ClickenOpcion(145);
    auto* f = qobject_cast<TF145*>(principal.Pantalla(145));
    if (f) {
      Mensajes().Responder(true);
      // The first answer serves the entry of the key; the one for the web page is queued after it,
      // in the order in which the questions arrive.
      Clave(f, 2015, 1);
      QDir().mkpath(QStringLiteral("capturas"));
      principal.grab().save(QStringLiteral("capturas/Modelo130_Presentado.png"));
      Mensajes().Responder(false);  // no web page
      f->Barra1Funcion(6);
      // The demonstration company's code, partner 1 glued to it.
      fichero = LeerFichero(agencia.path() + QLatin1Char('/') + principal.Aplicacion1->BDatos +
                            QStringLiteral("1_1_2015.130"));
      // FECFIC is read back from the declaration's record to check that writing the file also
      // dated it.
      const TConsultaAbierta c(AbrirConsulta(198, QStringLiteral("ANO,PER,TIPDEC,SOC"), QStringLiteral("FECFIC"), 0));
      if (c && c->RecordCount() == 1) fecfic = static_cast<int>(c->FieldByName("FECFIC")->AsInteger());
      // The key is entered again after the file has been written, so that button 7 works on the
      // same declaration.
      Clave(f, 2015, 1);
      // The observer may be called several times; the || keeps pdf true once operation 4 has been
      // seen.
      EstablecerObservadorBorradores([&](const TOperacionBorrador& o) { pdf = pdf || o.Operacion == 4; });
      // Registered before button 7 is pressed: a modal window holds up the code that opens it, so
      // the click on the PDF picture has to come from this callback.
      AlMostrarseModal([](QWidget* w) {
        if (auto* v = qobject_cast<TVentanaDocumentos*>(w)) v->ImagenPDF->click();
      });
      f->Barra1Funcion(7);
      // The observer holds a reference to the local pdf, so it is removed before that variable
      // goes out of scope.
      EstablecerObservadorBorradores({});
    }
    mensajes = Mensajes().Textos();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  // ASSERT, because the checks below look at fixed positions of the content.
  ASSERT_EQ(fichero.size(), 880) << mensajes.join('\n').toStdString();
  // After the form and the period come the administration code 28600, the NIF, the letters PERE
  // and the surname, in capitals and without its accent.
  EXPECT_TRUE(fichero.startsWith("13001 I2860025296158EPEREPEREZ GARCIA")) << fichero.left(80).toStdString();
  // Amounts are written in cents, padded with zeros to 13 digits: 1000.00 becomes 100000 with
  // seven zeros in front.
  EXPECT_EQ(fichero.mid(76, 13), "0000000100000");
  EXPECT_TRUE(fichero.endsWith("\r\n"));
  EXPECT_EQ(fecfic, 20150715);
  EXPECT_TRUE(pdf) << mensajes.join('\n').toStdString();
}

// A release of 15200 carries the quarterly designs up to 2014: screen 148
// saves the second quarter of 2014 with its payment entry and writes its
// agency file.
TEST(ProgramaAutoliquidaciones, ConLaVersion15200El111De2014ContabilizaElPagoYPresenta) {
  for (int f : {6, 7, 20, 25, 27, 33, 59, 76, 78, 80, 199}) tablas_catalogo::ColumnasInstaladas(f);
  const TRelojFijo reloj;
  QTemporaryDir agencia;
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  entorno.Raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {QStringLiteral("AEATSERVICIOS=https://www.ejemplo.test")});
  QByteArray fichero;
  QString asiento, enlace;
  QStringList mensajes;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Preparar();
    // Preparar creates only the period 2015, and the invoices and the payment entry of this test
    // belong to 2014.
    InsertarEnPrograma(20, {{"COD", "2014"}, {"NOM", "Año 2014"}, {"INI", 20140101}, {"FIN", 20141231}, {"MON", 2}});
    principal.Aplicacion1->VersionPrograma = 15200;
    DatosPrincipal().AnoVersion2 = DatosPrincipal().AnoVersion3 = 2014;
    TParametrosActual& p = ParametrosActual();
    p.RutaFicherosAEAT = agencia.path() + QLatin1Char('/');
    p.CIF = QStringLiteral("B12345674");
    p.ApellidoFisicas = QStringLiteral("Muñoz & Hijos, S.L.");
    p.NombreFisicas = QStringLiteral(".");
    // The payment entry takes its series from here and its two accounts from the parameters below:
    // 47510000 is debited and 57200001 credited.
    p.SerieAutomatica = QStringLiteral("AUT");
    p.CuentaRetenProfesionalesRec = QStringLiteral("47510000");
    p.CuentaPago111 = QStringLiteral("57200001");
    Escritorio().Limpiar();
    // With number 57 already used in the series, the payment entry must take 58; this shows that
    // numbering continues from the last entry.
    InsertarEnPrograma(6, {{"EJE", "2014"}, {"SER", "AUT"}, {"COD", 57}, {"FEC", 20140105}, {"DES", "Anterior"}});
    // Three invoices of the second quarter, whose withholdings 150 + 300 + 75 give the 525.00 of
    // the payment entry.
    const struct {
      int Cod, Fecha;
      const char* Nif;
      double Base, Cuota;
    } facturas[] = {{10, 20140410, "25296158E", 1000, 150}, {11, 20140512, "74003828V", 2000, 300},
                    {12, 20140602, "25296158E", 500, 75}};
    for (const auto& k : facturas)
      InsertarEnPrograma(6, {{"EJE", "2014"}, {"SER", "FR"}, {"COD", k.Cod}, {"ASI", k.Cod}, {"FEC", k.Fecha},
                             {"DES", "Factura"}, {"ASITIP", 2}, {"DOB", ""}, {"TIPRET", 1}, {"BASRET", k.Base},
                             {"CUORET", k.Cuota}, {"CIFCLI", k.Nif}});
    principal.Cinta()->ClickenOpcion(148);
    if (auto* f = qobject_cast<TF148*>(principal.Pantalla(148))) {
      Mensajes().Responder(true);
      Clave(f, 2014, 2);
      QDir().mkpath(QStringLiteral("capturas"));
      principal.grab().save(QStringLiteral("capturas/Modelo111_Pago2014.png"));
      Mensajes().Responder(false);  // no web page
      // Grabacion is not called by the test here: the record, the payment entry and the file
      // checked below all follow from entering the key and pressing this button.
      f->Barra1Funcion(6);
      // The name carries the period and the year after the company's code; this form has no
      // partner number to add.
      fichero = LeerFichero(agencia.path() + QLatin1Char('/') + principal.Aplicacion1->BDatos +
                            QStringLiteral("_2_2014.111"));
      // File 7 is read without a filter, so the expected text also proves that it holds no lines
      // besides the two of the payment.
      const TConsultaAbierta l(AbrirConsulta(7, QStringLiteral("EJE,SER,COD,LIN"), QStringLiteral("SER,COD,FEC,CTA,DEB,HAB"), 0));
      if (l)
        for (l->First(); !l->Eof(); l->Next())
          asiento += QStringLiteral("%1/%2 %3 %4 %5/%6;")
                         .arg(l->FieldByName("SER")->AsString().trimmed())
                         .arg(l->FieldByName("COD")->AsInteger())
                         .arg(l->FieldByName("FEC")->AsInteger())
                         .arg(l->FieldByName("CTA")->AsString().trimmed())
                         .arg(l->FieldByName("DEB")->AsFloat(), 0, 'f', 2)
                         .arg(l->FieldByName("HAB")->AsFloat(), 0, 'f', 2);
      // SER and DOC in the declaration's record point to the payment entry, so they must match the
      // series and number found in file 7.
      const TConsultaAbierta c(AbrirConsulta(199, QStringLiteral("ANO,PER,TIPDEC"), QStringLiteral("SER,DOC,FECFIC"), 0));
      if (c && c->RecordCount() == 1)
        enlace = QStringLiteral("%1/%2 %3")
                     .arg(c->FieldByName("SER")->AsString().trimmed())
                     .arg(c->FieldByName("DOC")->AsInteger())
                     .arg(c->FieldByName("FECFIC")->AsInteger());
    }
    mensajes = Mensajes().Textos();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(fichero.size(), 1202) << mensajes.join('\n').toStdString();
  EXPECT_TRUE(fichero.startsWith("<T11101> IB12345674")) << fichero.left(60).toStdString();
  // Year and quarter stand together in the file: 2014 followed by 2T.
  EXPECT_TRUE(fichero.contains("20142T")) << fichero.left(120).toStdString();
  // The entry is dated on the last day of the quarter declared, 30 June 2014, and not on the
  // clock's day; debit and credit are both 525.00.
  EXPECT_EQ(asiento, "AUT/58 20140630 47510000 525.00/0.00;AUT/58 20140630 57200001 0.00/525.00;")
      << mensajes.join('\n').toStdString();
  // The file's date, in contrast, is the day held by TRelojFijo.
  EXPECT_EQ(enlace, "AUT/58 20150715");
}

}  // namespace
