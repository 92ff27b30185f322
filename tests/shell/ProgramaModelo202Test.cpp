// The whole program, offscreen, on the local engine: on 15 July 2015, with
// program version 15300, the menu entry of screen 155 opens the Modelo 202,
// proposes 2015 "2P", prepares the declaration from box C0599 of the 2014
// corporate-tax return, writes the agency file of the demonstration
// company DEMO through function 6 (page 01 against its known record) and
// prints the draft to PDF through function 7; the page is saved as a
// picture under capturas/ of the working folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "support/programa/Modelo202Programa.h"
#include "support/widgets/DialogoModal.h"
#include "tax/FormularioDocumentos.h"
#include "tax/corporate/FormularioModelo202_2014.h"
#include "tax/data/corporate/SalidaModelo202.h"

namespace {

// Drives one session of the program from the AlEntrar callback, which runs while
// entorno.Ejecutar() is working, and checks the outcome once that call returns. The callback
// copies what it sees on the screen, in the database and on disk into local variables it captures
// by reference, so the expectations need no live window. Inside it the order matters: the screen
// calculates on opening, function 6 saves and writes the file, and function 7 prints. The small
// clock guard sets the date for the length of the test and puts MomentoPrueba() back in its
// destructor, also when an ASSERT leaves the test early.
struct TRelojFijo {
  TRelojFijo() { FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0))); }
  ~TRelojFijo() { FijarReloj(MomentoPrueba()); }
};

TEST(ProgramaModelo202, SeAbreDesdeElMenuPreparaGrabaGeneraElFicheroEImprimeElBorrador) {
  for (int f : {12, 20, 140, 431}) tablas_catalogo::ColumnasInstaladas(f);
  // Declared before entorno, so it is destroyed after it and the program is torn down with the
  // clock still fixed.
  const TRelojFijo reloj;
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool abierta = false;
  QString propuesto, casillas, guardada, asunto;
  QStringList mensajes, ficheros, pdfs;
  QByteArray fichero;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    principal.Aplicacion1->VersionPrograma = 15300;
    principal.Aplicacion1->PDFReader = false;
    EmpresaModelo202(carpeta.path());
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) { pdfs << d.FicheroPDF; });

    Mensajes().Responder(true);  // calculate
    principal.Cinta()->ClickenOpcion(155);
    // The cast gives null when screen 155 is missing or of another class. The block below is then
    // skipped, the window is still closed, and the ASSERT on abierta reports the messages
    // collected.
    auto* f = qobject_cast<TFModelo202_2014*>(principal.Pantalla(155));
    abierta = f != nullptr;
    if (f) {
      // Raises the form's year to at least 2015 and leaves a later one as it is.
      f->AnoVersion = qMax(f->AnoVersion, 2015);
      propuesto = QStringLiteral("%1 %2 %3")
                      .arg(f->Ejercicio->Valor().toInt())
                      .arg(f->EtiPeriodo->text())
                      .arg(f->FormaPago->Valor().toInt());
      // The amounts hang together: the 2160.00 expected in box 3 and as the amount to pay is 18 %
      // of the 12000.00 in box 1.
      casillas = QStringLiteral("1=%1 3=%2 I=%3 G=%4 ini=%5 neg=%6")
                     .arg(f->Casilla[1]->Valor().toDouble(), 0, 'f', 2)
                     .arg(f->Casilla[3]->Valor().toDouble(), 0, 'f', 2)
                     .arg(f->ImporteIngreso->Valor().toDouble(), 0, 'f', 2)
                     .arg(f->TipoGravamen->Valor().toInt())
                     .arg(f->FechaInicio->Valor().toInt())
                     .arg(f->Negativa->Valor().toString());
      QDir().mkpath(QStringLiteral("capturas"));
      principal.grab().save(QStringLiteral("capturas/Modelo202.png"));

      // Function 6: the payment-code reminder, the save, the file; not to
      // the agency's page.
      Mensajes().Limpiar();
      // The messages were cleared just before, so the texts copied at the end come from functions
      // 6 and 7 and not from the opening.
      Mensajes().Responder(false);
      f->Barra1Funcion(6);
      // Taken before function 7 and without a name filter, so the exact comparison later also
      // shows that function 6 left no other file in the folder.
      ficheros = QDir(carpeta.path()).entryList(QDir::Files);
      QFile leido(carpeta.filePath(QStringLiteral("DEMO_202_2015_2P.202")));
      if (leido.open(QIODevice::ReadOnly)) fichero = leido.readAll();
      TFilaDatos d;
      // Reads the saved declaration back from the database. If it is not found, guardada stays
      // empty and its expectation fails. The saved date 20150715 is the day of the fixed clock.
      if (LeerDeclaracion202(2015, 2, 1, d))
        guardada = QStringLiteral("%1 %2 %3")
                       .arg(d.value(QStringLiteral("IMP")).toDouble(), 0, 'f', 2)
                       .arg(d.value(QStringLiteral("FECGRA")).toInt())
                       .arg(d.value(QStringLiteral("MODPAG")).toInt());

      // Function 7: the output dialog to PDF, then the draft.
      AlMostrarseModal([&](QWidget* w) {
        // The handler is registered before function 7 is called, because a modal dialog holds that
        // call until it is answered. A dialog of another class is left alone.
        auto* v = qobject_cast<TVentanaDocumentos*>(w);
        if (!v) return;
        asunto = v->Asunto->Text();
        v->ImagenPDF->click();
      });
      f->Barra1Funcion(7);
      principal.grab().save(QStringLiteral("capturas/Modelo202_Grabado.png"));
    }
    mensajes = Mensajes().Textos();
    // The viewer callback refers to the local list pdfs, so it is removed before that list goes
    // out of scope.
    EstablecerVisorPDF({});
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << mensajes.join('\n').toStdString();
  EXPECT_EQ(propuesto, "2015 2P 1");
  EXPECT_EQ(casillas, "1=12000.00 3=2160.00 I=2160.00 G=5 ini=20150101 neg=") << mensajes.join('\n').toStdString();
  EXPECT_TRUE(mensajes.contains(
      QStringLiteral("Recuerde que necesita un código N.R.C. para realizar el envío del fichero|")))
      << mensajes.join('\n').toStdString();
  EXPECT_EQ(ficheros, QStringList({"DEMO_202_2015_2P.202"})) << mensajes.join('\n').toStdString();
  EXPECT_EQ(guardada, "2160.00 20150715 1");
  // Each record ends in a line break, so the split leaves the carriage return on it, removed
  // below. At least two pieces are needed before paginas[1] can be read.
  const QList<QByteArray> paginas = fichero.split('\n');
  ASSERT_GE(paginas.size(), 2);
  const QString p1 = QString::fromLatin1(paginas[0]).remove(QLatin1Char('\r'));
  // The 73 characters are 19 of record mark, type and tax number, 40 of name padded with blanks,
  // and 14 of year, period and start date. The date is written day first: 20150101 on the screen
  // becomes 01012015.
  EXPECT_EQ(p1.left(73).toStdString(),
            (QStringLiteral("<T20201> IB12345674") + QStringLiteral("MUÑOZ & HIJOS, S.L.").leftJustified(40) +
             QStringLiteral("20152P01012015"))
                .toStdString());
  // Amounts take 17 digits in cents with no decimal point: 12000.00 is 1200000 after ten zeros,
  // and 2160.00 is 216000 after eleven.
  EXPECT_EQ(p1.mid(88, 17), "00000000001200000");
  EXPECT_EQ(p1.mid(122, 17), "00000000000216000");
  const QString p2 = QString::fromLatin1(paginas[1]).remove(QLatin1Char('\r'));
  EXPECT_EQ(p2.size(), 700);
  // The 24-character IBAN is padded with blanks to the 34 of its field.
  EXPECT_EQ(p2.mid(48, 34), QStringLiteral("ES9121000418450200051332").leftJustified(34));
  EXPECT_EQ(asunto, "Modelo 202 2/P. Ejercicio 2015");
  ASSERT_EQ(pdfs.size(), 1) << mensajes.join('\n').toStdString();
  // The path comes from the viewer callback, so the file opened here is the one the program handed
  // over for display.
  QFile pdf(pdfs.first());
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << pdfs.first().toStdString();
  EXPECT_TRUE(pdf.read(4) == "%PDF");
}

}  // namespace
