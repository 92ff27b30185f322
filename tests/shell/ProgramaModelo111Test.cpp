// The whole program, offscreen, on the local engine: on 15 July 2015, with
// program version 15300, the menu entry of screen 148 opens the Modelo 111
// on the withholding-return frame, proposes 2015 "2T", the calculation of
// the quarter's received invoices is accepted and saved with its payment
// entry, the "Fichero" panel writes the agency file of the demonstration company DEMO into its's
// folder, and the page is saved as a picture under capturas/ of the
// working folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "data/ModificarRegistros.h"
#include "listings/BarraConfigurable.h"
#include "listings/PanelBarra.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "tax/withholding/FormularioModelo111.h"
#include "tax/withholding/FormularioModelo115.h"
#include "tax/withholding/FormularioModelo123.h"

namespace {

// A parameter record written whether or not the company has it.
void Parametro(int Cod, const QString& Campos, const QString& Valores) {
  // The update is tried first and the insert runs when it returns false, so the same call serves a
  // company with the record and one without it.
  if (!ModificarRegistro(12, QString::number(Cod), Campos, Valores)) {
    QVariantMap fila{{"COD", Cod}};
    const QStringList c = Campos.split(QLatin1Char(','));
    // Values are separated by the character 0xFF, not by a comma, so a value may itself hold
    // commas. Names and values are paired by position: "SERAUT,RETREC" with "AUT", 0xFF, "4730000"
    // gives SERAUT = AUT and RETREC = 4730000. A missing value becomes an empty string through
    // value(i) instead of an index out of range.
    const QStringList v = Valores.split(QChar(0xFF));
    for (int i = 0; i < c.size(); ++i) fila.insert(c[i], v.value(i));
    InsertarEnPrograma(12, fila);
  }
}

// The "Listados" panel opened and one of its rows clicked, as the user
// does.
void ElegirListado(TPanelBarra* Panel, int Opcion) {
  // The panel is clicked first, then the option is set on the application's shared bar.
  // ClickenOpcionBarra() takes no argument, so OpcionActiva must be set before it. With no
  // application or no bar, nothing is chosen and the caller sees it as a missing listing.
  Panel->ClickenPanel();
  if (TAplicacion* a = ObtenerAplicacion(); a && a->BarraConfigurable) {
    a->BarraConfigurable->OpcionActiva = Opcion;
    Panel->ClickenOpcionBarra();
  }
}

// Holds the clock at 10:00 on 15 July 2015 for as long as the object lives. The destructor sets
// MomentoPrueba() again, also when an ASSERT leaves the test early, so the date does not leak into
// tests run later in the same process.
struct TRelojFijo {
  TRelojFijo() { FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0))); }
  ~TRelojFijo() { FijarReloj(MomentoPrueba()); }
};

// Set-up comes first, the handler then drives the program and copies what it sees into local
// variables, and the checks run once Ejecutar() has returned. The handler itself holds no
// assertions: a failed ASSERT there would leave just the lambda, before the messages are collected
// and the window is closed.
TEST(ProgramaModelo111, SeAbreDesdeElMenuCalculaGrabaContabilizaYGeneraElFichero) {
  for (int f : {6, 7, 12, 20, 199, 451}) tablas_catalogo::ColumnasInstaladas(f);
  // Declared before the environment, so it is destroyed after it and the program is also torn down
  // on the fixed date.
  const TRelojFijo reloj;
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool abierta = false, grabada = false;
  QString propuesto, casillas, declaracion, asiento;
  QStringList mensajes, ficheros;
  // The handler captures by reference, so the variables it fills must outlive the run; they are
  // declared above and read after Ejecutar().
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    principal.Aplicacion1->VersionPrograma = 15300;
    InsertarEnPrograma(20, {{"COD", "2015"}, {"NOM", "Año 2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"MON", 2}});
    // SERAUT names the series in which the payment entry is looked for further down.
    Parametro(1, QStringLiteral("SERAUT,RETREC"), QStringLiteral("AUT") + QChar(0xFF) + QStringLiteral("4730000"));
    Parametro(14, QStringLiteral("SOPIV2"), QStringLiteral("4750000"));
    // Invoices 1 to 3 belong in the return: 1 April and 30 June are the first and last days of the
    // quarter, and a DOB of one blank counts like an empty one. Each of the others breaks one
    // condition: 4 has TIPRET 2, 5 has DOB "X", 6 has ASITIP 1 and 7 is dated one day after the
    // quarter ends.
    const struct {
      int Cod, Fecha, Asitip, Tipret;
      const char *Nif, *Dob;
      double Base, Cuota;
    } facturas[] = {{1, 20150401, 2, 1, "A", "", 1000, 150},     {2, 20150630, 2, 5, "A", "", 200.10, 30.02},
                    {3, 20150515, 2, 4, "", " ", 50, 7.50},      {4, 20150520, 2, 2, "C", "", 600, 114},
                    {5, 20150521, 2, 1, "D", "X", 90, 9},        {6, 20150522, 1, 1, "E", "", 80, 8},
                    {7, 20150701, 2, 1, "F", "", 70, 7}};
    // ASITIP 1 goes to series "FE" and the rest to "FR"; COD and ASI share the invoice's number.
    // Dates are integers in year, month, day order, such as 20150401.
    for (const auto& k : facturas)
      InsertarEnPrograma(6, {{"EJE", "2015"}, {"SER", k.Asitip == 1 ? "FE" : "FR"}, {"COD", k.Cod}, {"ASI", k.Cod},
                             {"FEC", k.Fecha}, {"DES", "Factura"}, {"ASITIP", k.Asitip}, {"DOB", k.Dob},
                             {"TIPRET", k.Tipret}, {"BASRET", k.Base}, {"CUORET", k.Cuota}, {"CIFCLI", k.Nif}});
    // A reference to the parameters the program itself uses, so they are changed before the screen
    // opens. With monthly returns off, the period expected is a quarter, "2T".
    TParametrosActual& p = ParametrosActual();
    p.ModelosMensuales = false;
    p.ModalidadPagoAEAT = 1;
    // QTemporaryDir::path() has no final separator, so it is added here.
    p.RutaFicherosAEAT = carpeta.path() + QLatin1Char('/');

    // The answer is queued before the click, because the question comes up while the screen opens;
    // the boxes are read below with no further step to calculate them.
    Mensajes().Responder(true);  // calculate
    principal.Cinta()->ClickenOpcion(148);
    // The cast gives null when the screen did not open or is of another class. The steps on the
    // form are then skipped, but the messages are still collected and the window closed, so the
    // failure can be explained.
    auto* f = qobject_cast<TFModelo111*>(principal.Pantalla(148));
    abierta = f != nullptr;
    if (f) {
      // Raises the year to 2015 when it is lower and leaves a later one alone: 2014 becomes 2015,
      // 2016 stays.
      f->AnoVersionTrimestral = qMax(f->AnoVersionTrimestral, 2015);
      propuesto = QStringLiteral("%1 %2").arg(f->Ejercicio->Valor().toInt()).arg(f->EtiPeriodo->text());
      // Amounts are written with two fixed decimals, so the comparison is between texts and not
      // between floating-point values that may differ in their last digits.
      casillas = QStringLiteral("7=%1 8=%2 9=%3 30=%4")
                     .arg(f->Casilla[7]->Valor().toInt())
                     .arg(f->Casilla[8]->Valor().toDouble(), 0, 'f', 2)
                     .arg(f->Casilla[9]->Valor().toDouble(), 0, 'f', 2)
                     .arg(f->Casilla[30]->Valor().toDouble(), 0, 'f', 2);
      // QPixmap::save() does not create folders, so the folder must exist first; mkpath() also
      // succeeds when it is already there.
      QDir().mkpath(QStringLiteral("capturas"));
      principal.grab().save(QStringLiteral("capturas/Modelo111.png"));
      // Saving comes before the two queries, which look for the return and the payment entry it
      // leaves in the tables.
      grabada = f->Barra1->Grabacion();
      const TConsultaAbierta d(AbrirConsulta(199, QStringLiteral("ANO,PER,TIPDEC"),
                                             QStringLiteral("ANO,PER,TIPDEC,IMPING,SER,DOC"), 0,
                                             TCadenaFiltro{Igual(QStringLiteral("ANO"), 2015)}));
      // Exactly one return must exist for the year. With none or with two the text stays empty and
      // the check fails, so a return saved twice is noticed.
      if (d && d->RecordCount() == 1) {
        d->First();
        declaracion = QStringLiteral("%1 %2 %3/%4")
                          .arg(d->FieldByName(QStringLiteral("PER"))->AsInteger())
                          .arg(d->FieldByName(QStringLiteral("IMPING"))->AsFloat(), 0, 'f', 2)
                          .arg(d->FieldByName(QStringLiteral("SER"))->AsString().trimmed())
                          .arg(d->FieldByName(QStringLiteral("DOC"))->AsInteger());
      }
      // Table 6 also holds the invoices written above, in series FR and FE. Filtering by the
      // SERAUT series leaves the payment entry alone, and again one record is required.
      const TConsultaAbierta a(AbrirConsulta(6, QStringLiteral("EJE,SER,COD"), QStringLiteral("EJE,SER,COD,FEC,DES"), 0,
                                             TCadenaFiltro{Igual(QStringLiteral("SER"), QStringLiteral("AUT"))}));
      if (a && a->RecordCount() == 1) {
        a->First();
        asiento = QStringLiteral("%1 %2").arg(a->FieldByName(QStringLiteral("FEC"))->AsInteger())
                      .arg(a->FieldByName(QStringLiteral("DES"))->AsString().trimmed());
      }
      // Queued before the click on the panel, which asks once the file is written. Refusing the
      // page does not undo the file.
      Mensajes().Responder(false);  // not to the agency's page
      f->PanelFichero->ClickenPanel();
      // The temporary folder started empty, so this list shows both that the file was written and
      // that nothing else was.
      ficheros = QDir(carpeta.path()).entryList(QDir::Files);
      principal.grab().save(QStringLiteral("capturas/Modelo111_Grabado.png"));
    }
    mensajes = Mensajes().Textos();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  // An ASSERT, since without the screen the remaining checks would compare empty texts. The
  // messages the program showed are added to explain the failure.
  ASSERT_TRUE(abierta) << mensajes.join('\n').toStdString();
  EXPECT_EQ(propuesto, "2015 2T");
  // Bases: 1000 + 200.10 + 50 = 1250.10. Withholdings: 150 + 30.02 + 7.50 = 187.52. Box 7 is 2
  // because invoices 1 and 2 share the tax number "A" and invoice 3, with none, counts as one
  // more.
  EXPECT_EQ(casillas, "7=2 8=1250.10 9=187.52 30=187.52") << mensajes.join('\n').toStdString();
  EXPECT_TRUE(grabada) << mensajes.join('\n').toStdString();
  EXPECT_EQ(declaracion, "2 187.52 AUT/1") << mensajes.join('\n').toStdString();
  // The entry carries the last day of the quarter, 30 June, and not the clock's 15 July.
  EXPECT_EQ(asiento, "20150630 Modelo 111 Trimestre 2");
  EXPECT_EQ(ficheros, QStringList({"DEMO_111_2015_2T.111"})) << mensajes.join('\n').toStdString();
}

// The rents' and capital-income returns from their menu entries: each
// calculated and saved for 2015 "2T", its page saved as a picture, and its
// check listing and summary listed from the "Listados" panel and written
// as PDF files.
TEST(ProgramaModelo111, Los115Y123SeAbrenDesdeElMenuCalculanYGraban) {
  for (int f : {6, 7, 12, 20, 162, 406, 451}) tablas_catalogo::ColumnasInstaladas(f);
  const TRelojFijo reloj;
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QString modelo115, modelo123;
  QStringList mensajes;
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  // Each listing's title, its lines' documents or periods, and its PDF.
  QStringList listados, pdfs;
  // Receives each listing in place of the preview. It keeps references to this test's variables,
  // so it has to be removed before they go out of scope.
  EstablecerPreviewListado([&](const TDatosReport& d) {
    QString texto;
    for (const TPaginaBandas& p : d.Paginas) texto += p.Textos().join(QLatin1Char('|'));
    QStringList marcas;
    // Marks are noted in the order of this array, not in the order they appear on the page. A mark
    // that is absent is left out, which is how a listing with an invoice of the other return would
    // show up.
    for (const char* m : {"2015.FR.1", "2015.FR.2", "2015.FR.3", "Segundo trimestre", "Ordinaria"})
      if (texto.contains(QString::fromLatin1(m))) marcas << QString::fromLatin1(m);
    listados << d.Titulo + QStringLiteral(": ") + marcas.join(QLatin1Char(','));
    // The title has just been added, so the size already counts this listing and the numbering
    // starts at Listado1.pdf.
    const QString pdf = carpeta.filePath(QStringLiteral("Listado%1.pdf").arg(listados.size()));
    QFile f(pdf);
    // The file is written first, then reopened and its first five bytes compared with the PDF
    // signature. The name is noted only if all three steps succeed, so a failure appears as a name
    // missing from the list.
    if (EscribirPdfListado(d.Paginas, pdf) && f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-")
      pdfs << QFileInfo(pdf).fileName();
  });
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    principal.Aplicacion1->VersionPrograma = 15300;
    InsertarEnPrograma(20, {{"COD", "2015"}, {"NOM", "Año 2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"MON", 2}});
    Parametro(1, QStringLiteral("SERAUT,RALREC,RES115"),
              QStringLiteral("AUT") + QChar(0xFF) + QStringLiteral("4751000") + QChar(0xFF) + QStringLiteral("4751500"));
    // TIPRET decides the return: invoice 1, with 2, goes to the 115, and invoices 2 and 3, with 6,
    // go to the 123.
    const struct {
      int Cod, Tipret;
      const char* Nif;
      double Base, Cuota;
    } facturas[] = {{1, 2, "C", 600, 114}, {2, 6, "A", 2000, 400}, {3, 6, "B", 3000, 600}};
    // The dates are 20150410 plus the number, that is 11, 12 and 13 April, all inside the second
    // quarter.
    for (const auto& k : facturas)
      InsertarEnPrograma(6, {{"EJE", "2015"}, {"SER", "FR"}, {"COD", k.Cod}, {"ASI", k.Cod},
                             {"FEC", 20150410 + k.Cod}, {"DES", "Factura"}, {"ASITIP", 2}, {"DOB", ""},
                             {"TIPRET", k.Tipret}, {"BASRET", k.Base}, {"CUORET", k.Cuota}, {"CIFCLI", k.Nif}});
    ParametrosActual().ModelosMensuales = false;
    ParametrosActual().ModalidadPagoAEAT = 1;
    QDir().mkpath(QStringLiteral("capturas"));
    // One answer is queued for each screen, before its entry is clicked, because each asks whether
    // to calculate while it opens.
    Mensajes().Responder(true);
    principal.Cinta()->ClickenOpcion(116);
    if (auto* f = qobject_cast<TFModelo115*>(principal.Pantalla(116))) {
      // Saved before the listings are asked for, as the summary is expected to show this quarter's
      // return.
      const bool grabada = f->Barra1->Grabacion();
      modelo115 = QStringLiteral("%1 1=%2 3=%3 5=%4 %5")
                      .arg(f->EtiPeriodo->text())
                      .arg(f->Casilla[1]->Valor().toInt())
                      .arg(f->Casilla[3]->Valor().toDouble(), 0, 'f', 2)
                      .arg(f->Casilla[5]->Valor().toDouble(), 0, 'f', 2)
                      .arg(grabada ? QStringLiteral("grabado") : QStringLiteral("no"));
      principal.grab().save(QStringLiteral("capturas/Modelo115.png"));
      // Option 2 is the check listing and option 3 the summary; this order is the one the expected
      // titles follow.
      ElegirListado(f->PanelBarra1, 2);
      ElegirListado(f->PanelBarra1, 3);
      f->close();
    }
    Mensajes().Responder(true);
    principal.Cinta()->ClickenOpcion(75);
    if (auto* f = qobject_cast<TFModelo123*>(principal.Pantalla(75))) {
      const bool grabada = f->Barra1->Grabacion();
      modelo123 = QStringLiteral("%1 1=%2 3=%3 8=%4 %5")
                      .arg(f->EtiPeriodo->text())
                      .arg(f->Casilla[1]->Valor().toInt())
                      .arg(f->Casilla[3]->Valor().toDouble(), 0, 'f', 2)
                      .arg(f->Casilla[8]->Valor().toDouble(), 0, 'f', 2)
                      .arg(grabada ? QStringLiteral("grabado") : QStringLiteral("no"));
      principal.grab().save(QStringLiteral("capturas/Modelo123.png"));
      ElegirListado(f->PanelBarra1, 2);
      ElegirListado(f->PanelBarra1, 3);
    }
    mensajes = Mensajes().Textos();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  // Invoice 1 alone: one recipient and 114.00 withheld.
  EXPECT_EQ(modelo115, "2T 1=1 3=114.00 5=114.00 grabado") << mensajes.join('\n').toStdString();
  // Invoices 2 and 3: two recipients, and 400 + 600 = 1000.00 withheld.
  EXPECT_EQ(modelo123, "2T 1=2 3=1000.00 8=1000.00 grabado") << mensajes.join('\n').toStdString();
  // Removes the preview function, whose references would dangle once this test returns.
  EstablecerPreviewListado({});
  EXPECT_EQ(listados, QStringList({"Listado de comprobación modelo 115 segundo trimestre 2015: 2015.FR.1",
                                   "Resumen declaraciones modelo 115 ejercicio 2015: Segundo trimestre,Ordinaria",
                                   "Listado de comprobación modelo 123 segundo trimestre 2015: 2015.FR.2,2015.FR.3",
                                   "Resumen declaraciones modelo 123 ejercicio 2015: Segundo trimestre,Ordinaria"}))
      << mensajes.join('\n').toStdString();
  EXPECT_EQ(pdfs, QStringList({"Listado1.pdf", "Listado2.pdf", "Listado3.pdf", "Listado4.pdf"}));
}

}  // namespace
