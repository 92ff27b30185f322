// The whole program, offscreen, on the demonstration company (local
// engine): screen 53 "Modelo 340" opened from the menu, April 2014
// calculated from its invoice entries into the issued book, saved and
// written as the agency's file (its issued record against the golden
// record), the draft printed to PDF, and the screen saved as a picture.
// Then function 5's import window on March 2014: an .xls workbook into the
// issued book and a text file into the received book, each with a rejected
// row in its incidents listing, and the return saved with the imported
// lines.

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/VisorPDF.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "controls/Entrada.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/Entorno.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/LibroMinimo.h"
#include "support/programa/ProgramaPrueba.h"
#include "support/widgets/Teclado.h"
#include "tax/vat/P53.h"
#include "tax/vat/P53A.h"

namespace {

// The ribbon's button when it is there, else the menu's option.
void AbrirOpcion(TF00& principal, int Numero) {
  // Looks through every tab, group and button for an enabled one with this number. The return ends
  // the three loops together, so a number repeated on the ribbon is still entered once.
  for (const TPestanaRibbon& t : principal.Cinta()->Modelo.Pestanas)
    for (const TGrupoRibbon& g : t.Grupos)
      for (const TBotonRibbon& b : g.Botones)
        if (b.Numero == Numero && !b.Desabilitado) {
          principal.Cinta()->ClickenOpcion(Numero);
          return;
        }
  // The way in when the ribbon lacks the button or shows it disabled.
  ObtenerAplicacion()->EntrarenOpcion(Numero);
}

// One invoice is followed from the database to the book on the screen, the saved rows, the agency
// file and the draft. The callback gathers each stage into locals while Ejecutar() runs, and the
// checks are made once the program has closed.
TEST(ProgramaModelo340Test, AbrilDesdeElMenuHastaElBorrador) {
  FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  Escritorio().Limpiar();
  bool abierta = false;
  QString pdf, empresa;
  QStringList mensajes, emitidas;
  QByteArray fichero;
  QList<TDatosReport> previews;
  int grabadas = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    TAplicacion* a = ObtenerAplicacion();
    empresa = a->BDatos;
    DatosPrincipal().AnoVersion2 = DatosPrincipal().AnoVersion3 = 2015;
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
    p.Telefono = QStringLiteral("915551234");
    p.PersonaContacto = QStringLiteral("Ana Pérez");
    p.RutaFicherosAEAT = carpeta.path() + QLatin1Char('/');
    // The existing invoices are removed, so the one inserted below is the whole content of the
    // month and the book can be compared exactly.
    BorrarRegistros(6);
    // The invoice names its customer by this account, 43000001. The tax number and the name
    // expected in the book and in the file come from this row, the name in capitals in the file.
    InsertarRegistroConCampos(415, {QStringLiteral("43000001")}, {"NOM", "NIF", "TIPIDE", "POS", "TIP"},
                              {QStringLiteral("Cliente Uno, S.A."), QStringLiteral("B26636894"), 1, 28001, 1});
    // The invoice date falls in April 2014, the period asked for below, and the total is 1000 plus
    // 21 % tax, 1210.
    InsertarRegistroConCampos(6, {QStringLiteral("2014"), QStringLiteral("FE"), QStringLiteral("1")},
                              {"ASI", "FEC", "FECFAC", "ASITIP", "DOB", "TIPFAC", "CLIPRO", "FAC", "BIVA1", "PIVA1",
                               "CIVA1", "TOTFAC"},
                              {1, 20140410, 20140410, 1, QString(), 1, QStringLiteral("43000001"),
                               QStringLiteral("F-001"), 1000, 21, 210, 1210});
    AbrirOpcion(principal, 53);
    QCoreApplication::processEvents();
    auto* f = qobject_cast<TF53*>(principal.Pantalla(53));
    if (!f) return;
    abierta = true;
    Mensajes().Limpiar();
    Mensajes().Responder(true);  // calculate the month
    f->Ano->setValor(2014);
    f->Periodo->setValor(4);
    // Setting the values does not amount to leaving the field, so the test reports the exit from
    // the third key field itself. With the three keys complete the bar looks for the return, finds
    // none and asks whether to calculate, which was answered yes in advance.
    f->Barra1->SalidaCampoClave(3, f->Periodo);
    // Detail 1 is the issued book. It is read here, before the save, so emitidas shows what the
    // calculation put on the screen and not what was stored.
    if (TClientDataSet* d = f->Barra1->FicheroDetalle(1))
      for (d->First(); !d->Eof(); d->Next())
        emitidas << d->FieldByName(QStringLiteral("NIF"))->AsString().trimmed() + QLatin1Char('|') +
                        d->FieldByName(QStringLiteral("NUMFAC"))->AsString().trimmed();
    QCoreApplication::processEvents();
    CapturarArtefacto(f, QStringLiteral("Pantalla53.png"));
    Mensajes().Responder(false);  // not to the agency's page
    f->Barra1Funcion(7);
    // Counts the stored issued lines with an empty filter, so lines of any other period would also
    // raise the number above the expected 1.
    grabadas = static_cast<int>(LeerFilasFichero(421, QString(), 0, TCadenaFiltro()).size());
    // The name is made of model, year, two-digit month and company, here 340_2014_04_ and the
    // database name.
    QFile leido(QDir(carpeta.path()).filePath(QStringLiteral("340_2014_04_") + empresa + QStringLiteral(".340")));
    if (leido.open(QIODevice::ReadOnly)) fichero = leido.readAll();
    // Function 23 on this release previews the PDF; the draft is then
    // written to a PDF file as well.
    a->PDFReader = false;
    // The save leaves the bar on a new record: the saved return is read
    // again, with no calculation offered.
    f->Ano->setValor(2014);
    // The declaration type is part of the key and is filled in again here, because the new record
    // left by the save cannot be relied on to hold it.
    f->TipoDeclaracion->setValor(1);
    f->Periodo->setValor(4);
    f->Barra1->SalidaCampoClave(3, f->Periodo);
    // Function 23 delivers its report to this callback, which is removed straight afterwards
    // because it refers to the local previews.
    EstablecerPreviewListado([&](const TDatosReport& d) { previews << d; });
    f->Barra1Funcion(23);
    EstablecerPreviewListado({});
    pdf = QDir(carpeta.path()).filePath(QStringLiteral("Borrador340.pdf"));
    // The output path must be set before the listing is called with 26, which writes the PDF
    // there. The file is later checked just for its existence.
    f->Informe1->RutaPDF = pdf;
    f->ListarBorrador340(26);
    mensajes = Mensajes().Textos();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  // Restored before the ASSERTs, which would otherwise leave the test with the clock still on 15
  // July 2015.
  FijarReloj(MomentoPrueba());
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(emitidas, QStringList({QStringLiteral("B26636894|F-001")}));
  EXPECT_EQ(grabadas, 1);
  // Two records, the declarant and one invoice, of 500 characters plus CR LF. The size is asserted
  // first because the checks below cut the file at fixed positions.
  ASSERT_EQ(fichero.size(), 2 * 502) << mensajes.join('\n').toStdString();
  // Record type 1, model 340, year 2014 and the tax number: 1 + 3 + 4 + 9 characters.
  EXPECT_EQ(fichero.mid(0, 17), QByteArray("13402014B12345674"));
  // The declaration number joins the model, the year, the month and a four-digit counter: 340,
  // 2014, 04, 0001.
  EXPECT_EQ(fichero.mid(107, 13), QByteArray("3402014040001"));
  // The period 04, then the number of invoice records in nine digits, here 1.
  EXPECT_EQ(fichero.mid(135, 11), QByteArray("04000000001"));
  // Built field by field so that a shift shows up. The name and the invoice number are each padded
  // to 40 characters: 17 + 23 and 5 + 35. The rate 21 is written 02100, and each amount is a blank
  // for the sign and 13 digits in cents, so 1210.00 becomes 0000000121000. The pieces add up to
  // 500 characters plus CR LF.
  const QByteArray dorado = QByteArray("23402014B12345674B26636894") + QByteArray(9, ' ') +
                            QByteArray("CLIENTE UNO, S.A.") + QByteArray(23, ' ') + "ES1" + QByteArray(20, ' ') +
                            "E 201404102014041002100 0000000100000 0000000021000 0000000121000 0000000000000" +
                            "F-001" + QByteArray(35, ' ') + "000000000000000001" + "0000000101" +
                            QByteArray(120, ' ') + "00000 00000000000000" + QByteArray(25, ' ') +
                            "0000000000000000000000000000000000" + "000000000000000000000 " + QByteArray(34, ' ') +
                            "\r\n";
  // Taking everything from position 502 also proves that nothing follows the invoice record.
  EXPECT_EQ(fichero.mid(502).toStdString(), dorado.toStdString());
  EXPECT_TRUE(mensajes.contains(QStringLiteral("El modelo 340 del periodo no está grabado|¿Desea realizar el cálculo?")))
      << mensajes.join('\n').toStdString();
  ASSERT_EQ(previews.size(), 1) << mensajes.join('\n').toStdString();
  EXPECT_EQ(previews.first().Titulo, QStringLiteral("Borrador modelo 340. Abril 2014"));
  ASSERT_FALSE(previews.first().Paginas.isEmpty());
  const QString texto = previews.first().Paginas.first().Textos().join(QLatin1Char('|'));
  EXPECT_TRUE(texto.contains(QStringLiteral("FACTURAS EXPEDIDAS"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("Totales Facturas expedidas"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("B26636894"))) << texto.toStdString();
  EXPECT_TRUE(QFileInfo::exists(pdf)) << mensajes.join('\n').toStdString();
}

// Fills both books by import instead of calculation. Each source holds one row that must be
// refused, so the test checks the accepted lines in the saved return and the reasons in the
// incidents listings.
TEST(ProgramaModelo340Test, MarzoImportadoDesdeHojaYTexto) {
  FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const QString hoja = QDir(carpeta.path()).filePath(QStringLiteral("expedidas.xls"));
  // The import works on a copy in the temporary folder, so the test data itself is not the file
  // being opened.
  ASSERT_TRUE(QFile::copy(FicheroDatosPrueba(QStringLiteral("hojas/expedidas.xls")), hoja));
  const QString texto = QDir(carpeta.path()).filePath(QStringLiteral("recibidas.txt"));
  {
    // The file lives in its own block: leaving it closes the file and writes out its contents
    // before the import reads it.
    QFile t(texto);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    // The two lines differ in number and date. R-1 is of 5 March and enters the book with 100 + 21
    // = 121; R-2 is of 1 April, one day past the period, and must be reported as outside it.
    t.write("2;A11111119;SUMINISTROS;ES;1;R-1;20140305;20140305;1;100;21;21;121;;;;\r\n"
            "2;A11111119;SUMINISTROS;ES;1;R-2;20140401;20140401;1;100;21;21;121;;;;\r\n");
  }
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  Escritorio().Limpiar();
  bool abierta = false;
  QStringList ventanas, incidencias, mensajes;
  QList<QVariantMap> emitidas, recibidas;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    DatosPrincipal().AnoVersion2 = DatosPrincipal().AnoVersion3 = 2015;
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
    p.RutaFicherosAEAT = carpeta.path() + QLatin1Char('/');
    // With no invoices left in the company, the lines saved at the end can come from the imports
    // alone.
    BorrarRegistros(6);
    AbrirOpcion(principal, 53);
    QCoreApplication::processEvents();
    auto* f = qobject_cast<TF53*>(principal.Pantalla(53));
    if (!f) return;
    abierta = true;
    Mensajes().Limpiar();
    Mensajes().Responder(false);  // no calculation: the books are imported
    f->Ano->setValor(2014);
    f->TipoDeclaracion->setValor(1);
    f->Periodo->setValor(3);
    f->Barra1->SalidaCampoClave(3, f->Periodo);
    // Collects the first page of each listing shown. The two imports run one after the other, so
    // entry 0 belongs to the workbook and entry 1 to the text file.
    EstablecerPreviewListado([&](const TDatosReport& d) {
      if (!d.Paginas.isEmpty()) incidencias << d.Paginas.first().Textos().join(QLatin1Char('|'));
    });
    // Each import works the window function 5 opens, then closes it.
    auto importar = [&](int Tipo, const QString& Fichero, int Libro, const QString& Imagen) {
      // Function 5 opens a modal window and does not return until it closes, so the work is queued
      // first and runs inside the window's own event loop. The arguments are captured by value;
      // the rest are locals that outlive the call.
      QTimer::singleShot(0, [&, Tipo, Fichero, Libro, Imagen] {
        auto* d = qobject_cast<TF53A*>(QApplication::activeModalWidget());
        if (!d) return;
        ventanas << d->windowTitle();
        d->TipoImportacion->setValor(Tipo);
        // The test calls the window's handlers itself after setting a value, in the order a user
        // would reach them: kind of import, file, book.
        d->TipoImportacionChange();
        // Stands in for the file chooser, so the button below gets the path at once instead of
        // waiting for a dialog. The path is copied because the function stays stored in the
        // window.
        d->DialogoFichero = [Fichero](const QString&) { return Fichero; };
        d->BotonFicherosClick();
        d->TipoDato->setValor(Libro);
        // Sheet and rows are given for the workbook alone. Rows 2 to 4 make three: two invoices
        // reach the book and one ends in the incidents.
        if (Tipo == 1) {
          d->HojaImportar->setValor(2);
          d->Lineadatos1->setValor(2);
          d->UltimaLinea->setValor(4);
        }
        d->Barra1Funcion(1);
        QCoreApplication::processEvents();
        CapturarArtefacto(d, Imagen);
        // Closing the window ends its event loop and lets function 5 return, so the next import
        // can start.
        d->close();
      });
      f->Barra1Funcion(5);
    };
    importar(1, hoja, 1, QStringLiteral("Importacion340Hoja.png"));
    importar(2, texto, 2, QStringLiteral("Importacion340Texto.png"));
    EstablecerPreviewListado({});
    QCoreApplication::processEvents();
    CapturarArtefacto(f, QStringLiteral("Pantalla53Importada.png"));
    // F1 saves the return with its imported books.
    // The main window active again once the import window has closed.
    MostrarActiva(&principal);
    // The key press goes to the widget with the focus, so the focus is placed on a field of this
    // screen before F1 is sent.
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    // Read after F1, from the stored rows: 421 holds the issued lines and 422 the received ones.
    emitidas = LeerFilasFichero(421, QString(), 0, TCadenaFiltro());
    recibidas = LeerFilasFichero(422, QString(), 0, TCadenaFiltro());
    mensajes += Mensajes().Textos();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  FijarReloj(MomentoPrueba());
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  // A window that did not open, or was of another class, adds no title, so two titles show that
  // both imports reached their window.
  EXPECT_EQ(ventanas, QStringList({QStringLiteral("Importación Modelo 340"), QStringLiteral("Importación Modelo 340")}));
  ASSERT_EQ(incidencias.size(), 2) << mensajes.join('\n').toStdString();
  EXPECT_TRUE(incidencias[0].contains(QStringLiteral("tipo de registro incorrecto"))) << incidencias[0].toStdString();
  EXPECT_TRUE(incidencias[1].contains(QStringLiteral("movimiento fuera del periodo"))) << incidencias[1].toStdString();
  // Turns rows into number and total with two decimals, and sorts them, so the comparison does not
  // depend on the order in which the database returns them.
  auto facturas = [](const QList<QVariantMap>& Filas) {
    QStringList l;
    for (const QVariantMap& r : Filas)
      l << r.value(QStringLiteral("NUMFAC")).toString().trimmed() + QLatin1Char('|') +
               QString::number(r.value(QStringLiteral("TOTFAC")).toDouble(), 'f', 2);
    l.sort();
    return l;
  };
  // The refused rows are absent here: the exact lists would show an extra line if a rejected one
  // had been saved.
  EXPECT_EQ(facturas(emitidas), QStringList({"F-001|1210.00", "F-003|393.60"})) << mensajes.join('\n').toStdString();
  EXPECT_EQ(facturas(recibidas), QStringList({"R-1|121.00"})) << mensajes.join('\n').toStdString();
}

}  // namespace
