// The whole program, offscreen, on the demonstration company (local
// engine): screen 270 "Liquidación de I.V.A." opened from the menu, the
// worked second quarter of 2015 calculated from its invoices and saved
// with the "Fichero" panel (the agency file against its golden file, the
// agency's page opened on the scripted desktop), the draft printed to PDF
// and the year's summary listed, and the screen saved as a picture.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/VisorPDF.h"
#include "data/BorrarRegistros.h"
#include "data/InsertarRegistros.h"
#include "listings/PanelBarra.h"
#include "listings/data/SalidasListado.h"
#include "platform/rtl/Reloj.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/Entorno.h"
#include "support/EscritorioGuionado.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "tax/vat/P270.h"

namespace {

// The ribbon's button when it is there, else the menu's option.
void AbrirOpcion(TF00& principal, int Numero) {
  // A disabled button does not count as found. The return leaves all three loops at once, so the
  // option is entered a single time even if the number appears on several tabs.
  for (const TPestanaRibbon& t : principal.Cinta()->Modelo.Pestanas)
    for (const TGrupoRibbon& g : t.Grupos)
      for (const TBotonRibbon& b : g.Botones)
        if (b.Numero == Numero && !b.Desabilitado) {
          principal.Cinta()->ClickenOpcion(Numero);
          return;
        }
  // Reached when no enabled button carries the number.
  ObtenerAplicacion()->EntrarenOpcion(Numero);
}

// Writes one invoice with a single VAT rate, keyed by year 2015, series and number. The surcharge
// adds to the tax and to the invoice total but its base is not added again: FE 3 has base 300, tax
// 63 and surcharge 15.60, so TOTBAS is 300, TOTCUO 78.60 and TOTFAC 378.60.
void Factura(const char* Serie, int Cod, int Fecha, int Asitip, int Tipfac, double Base, double Por, double Cuo,
             double Brec = 0, double Prec = 0, double Crec = 0) {
  InsertarRegistroConCampos(6, {QStringLiteral("2015"), QString::fromLatin1(Serie), QString::number(Cod)},
                            {"ASI", "FEC", "ASITIP", "DOB", "TIPFAC", "IMP2", "BIVA1", "PIVA1", "CIVA1", "BREC1",
                             "PREC1", "CREC1", "TOTBAS", "TOTCUO", "TOTFAC"},
                            {Cod, Fecha, Asitip, QString(), Tipfac, 0, Base, Por, Cuo, Brec, Prec, Crec, Base,
                             Cuo + Crec, Base + Cuo + Crec});
}

// The worked quarter's invoices: issued FE, received FR.
void Trimestre() {
  Factura("FE", 1, 20150410, 1, 1, 1000, 21, 210);
  // This invoice carries two rates, 500 at 10 % giving 50 and 200 at 4 % giving 8. Factura fills
  // one rate, so the row is written directly.
  InsertarRegistroConCampos(6, {QStringLiteral("2015"), QStringLiteral("FE"), QStringLiteral("2")},
                            {"ASI", "FEC", "ASITIP", "DOB", "TIPFAC", "BIVA1", "PIVA1", "CIVA1", "BIVA2", "PIVA2",
                             "CIVA2"},
                            {2, 20150420, 1, QString(), 1, 500, 10, 50, 200, 4, 8});
  // The surcharge is worked on the same base as the tax: 5.2 % of 300 is 15.60.
  Factura("FE", 3, 20150505, 1, 1, 300, 21, 63, 300, 5.2, 15.60);
  // The next three issued invoices use other values of TIPFAC and carry a base with no rate and no
  // tax.
  Factura("FE", 4, 20150515, 1, 2, 2000, 0, 0);
  Factura("FE", 5, 20150601, 1, 6, 1500, 0, 0);
  Factura("FE", 6, 20150610, 1, 3, 800, 0, 0);
  // The received invoices use ASITIP 2 and all carry 21 %, whatever their TIPFAC: bases of 4500 in
  // total and tax of 945.
  Factura("FR", 1, 20150415, 2, 1, 400, 21, 84);
  Factura("FR", 2, 20150520, 2, 2, 1000, 21, 210);
  Factura("FR", 3, 20150605, 2, 6, 600, 21, 126);
  Factura("FR", 4, 20150620, 2, 4, 2000, 21, 420);
  Factura("FR", 5, 20150625, 2, 3, 500, 21, 105);
}

// The callback does all the work while Ejecutar() runs and stores the results in the locals
// declared before it; the checks come afterwards. The golden file fixes the whole result, so a
// change to an invoice, a rate or a company parameter below changes what must be expected.
TEST(ProgramaModelo303Test, ElTrimestreDesdeElMenuHastaElFichero) {
  FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  // Written before Ejecutar() so that it is in place when the program starts. The AEATSEDE value
  // is the beginning of the address expected on the scripted desktop at the end.
  entorno.Raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {QStringLiteral("AEATSEDE=https://sede.ejemplo.test"),
                                                          QStringLiteral("NIFDESARROLLADOR=B87654321")});
  // The desktop record is shared between tests. It is emptied here because the opened addresses
  // are later compared as an exact list.
  Escritorio().Limpiar();
  bool abierta = false;
  QString nombre, pdf;
  QByteArray fichero;
  QStringList mensajes;
  QList<TDatosReport> previews;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    TAplicacion* a = ObtenerAplicacion();
    a->VersionPrograma = 15300;
    DatosPrincipal().AnoVersion2 = DatosPrincipal().AnoVersion3 = 2015;
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
    p.TipoEmpresa = 1;
    p.EsSociedad = true;
    p.ModelosMensuales = p.DevolucionMensual = p.CriterioCaja = false;
    p.CCC = QStringLiteral("21000418450200051332");
    p.SerieAutomatica = QStringLiteral("AUT");
    p.CuentaIVAAcreedor = QStringLiteral("47500000");
    p.CuentaIVADeudor = QStringLiteral("47000000");
    p.CuentaProrrata = QStringLiteral("63400000");
    // The closing slash belongs to the value: the message checked at the end shows folder, slash
    // and file name joined together.
    p.RutaFicherosAEAT = carpeta.path() + QLatin1Char('/');
    p.EMail = QStringLiteral("emp1@example.invalid");
    DatosEmpresaActual().ModalidadPagoAEAT = 1;
    // The IBAN is ES91 followed by the 20 digits of the CCC set above, so both describe the same
    // account.
    DatosEmpresaActual().IBANHacienda = QStringLiteral("ES9121000418450200051332");
    InsertarRegistroConCampos(20, {QStringLiteral("2015")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("2015"), 20150101, 20151231, 2});
    InsertarRegistroConCampos(4, {QStringLiteral("AUT")}, {"NOM"}, {QStringLiteral("Automática")});
    // The rate table is emptied first, so the calculation works with the eight rows below and not
    // with whatever the demonstration company already had.
    BorrarRegistros(401);
    struct {
      int Tip;
      double Por;
      const char *Sop, *Rep;
    } filas[] = {{3, 21, "47200021", "47700021"}, {3, 10, "47200010", "47700010"}, {3, 4, "47200004", "47700004"},
                 {5, 5.2, "47200052", "47700052"}, {7, 0, "47200700", "47700700"}, {13, 0, "47201300", "47701300"},
                 {4, 0, "47200400", "47700400"},  {11, 0, "47201100", "47701100"}};
    int num = 0;
    // The counter is raised before use, so the rows get the codes 1 to 8 in the order of the
    // table, each with its input and output tax accounts.
    for (const auto& x : filas)
      InsertarRegistroConCampos(401, {QStringLiteral("1"), QString::number(++num)}, {"TIP", "POR", "IVASOP", "IVAREP"},
                                {x.Tip, x.Por, QString::fromLatin1(x.Sop), QString::fromLatin1(x.Rep)});
    Trimestre();
    // The file name begins with the name of the open database, which is read here, once the
    // program is running.
    nombre = a->BDatos + QStringLiteral("_303_2015_2T.303");
    Mensajes().Limpiar();
    Mensajes().Responder(true);  // calculate the quarter
    AbrirOpcion(principal, 270);
    QCoreApplication::processEvents();
    auto* f = qobject_cast<TF270*>(principal.Pantalla(270));
    if (!f) return;
    abierta = true;
    Mensajes().Responder(true);  // to the agency's page
    // The click has saved the return and written the file by the time it comes back, so the file
    // is read straight away. If it cannot be opened, fichero stays empty and the golden comparison
    // fails.
    f->PanelFichero->ClickenPanel();
    QFile leido(carpeta.filePath(nombre));
    if (leido.open(QIODevice::ReadOnly)) fichero = leido.readAll();
    a->PDFReader = false;
    // The callback takes the path of the draft in place of a viewer. It is set before button 21
    // and removed right after it, because it refers to the local pdf.
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) { pdf = d.FicheroPDF; });
    f->PanelBarra1BotonPulsado(21);
    EstablecerVisorPDF({});
    // The same pattern for the yearly summary: the preview callback keeps the report's data, and
    // is removed before previews goes out of scope.
    EstablecerPreviewListado([&](const TDatosReport& d) { previews << d; });
    f->PanelBarra1BotonPulsado(23);
    EstablecerPreviewListado({});
    // Pending events are handled first, so the picture shows the screen with its queued updates
    // applied.
    QCoreApplication::processEvents();
    CapturarArtefacto(f, QStringLiteral("Pantalla270.png"));
    mensajes = Mensajes().Textos();
    // The parameters are shared state, so the automatic series set for this test is cleared before
    // closing.
    ParametrosActual().SerieAutomatica.clear();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  // The clock goes back to the test moment before the first ASSERT that follows, since a failing
  // ASSERT leaves the function at once.
  FijarReloj(MomentoPrueba());
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  // The comparison gives a text describing the difference, empty when both files match, so a
  // failure prints where they differ.
  EXPECT_EQ(DiferenciaConDorado(fichero, LeerDorado(QStringLiteral("303-2015-2T-EMP1.fichero"))), QString());
  // An exact list: the page must have been opened once, with nothing else opened besides it.
  EXPECT_EQ(Escritorio().direcciones,
            QStringList({QStringLiteral("https://sede.ejemplo.test/AEAT.sede/tramitacion/G414.shtml")}));
  EXPECT_TRUE(mensajes.contains(QStringLiteral("Ficheros generados: ") + carpeta.path() + QLatin1Char('/') + nombre +
                                QStringLiteral("|¿ Desea acceder a la página Web de la Agencia Tributaria ?")))
      << mensajes.join('\n').toStdString();
  EXPECT_FALSE(pdf.isEmpty());
  // Both the number of reports and the presence of a page are asserted before first() is called,
  // which needs a list that is not empty.
  ASSERT_EQ(previews.size(), 1);
  EXPECT_EQ(previews.first().Titulo, QStringLiteral("Resumen declaraciones modelo 303 ejercicio 2015"));
  ASSERT_FALSE(previews.first().Paginas.isEmpty());
  const QString texto = previews.first().Paginas.first().Textos().join(QLatin1Char('|'));
  EXPECT_TRUE(texto.contains(QStringLiteral("Segundo trimestre"))) << texto.toStdString();
  // This is the date of the fixed clock, the day on which the return was saved.
  EXPECT_TRUE(texto.contains(QStringLiteral("15/07/2015"))) << texto.toStdString();
}

}  // namespace
