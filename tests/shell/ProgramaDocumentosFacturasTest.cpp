// The whole program, offscreen, with the demonstration company open on the
// local engine: "Facturas Expedidas" (screen 7) opened from the ribbon on a
// screen wide enough for the document panel, a PDF imported onto a new
// invoice, the invoice saved with F1 and its stored document checked, the
// viewer zoomed, then an attached file added on the page "Documentos",
// saved, and removed again. A picture of the screen is saved (test folder,
// artefactos/).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfView>
#include <gtest/gtest.h>

#include "accounting/CuentasIVA.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "controls/VisorDocumento.h"
#include "data/InsertarRegistros.h"
#include "ledger/invoices/P07H.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

// Three rounds on one invoice, each closed with F1: fill it in and import the PDF, read it back
// and attach a file, read it back and remove that file. Each round relies on what the one before
// it stored. The callback records the results in locals and they are checked after Ejecutar
// returns.
TEST(ProgramaDocumentosFacturasTest, UnPdfImportadoSeGuardaConLaFacturaYUnAdjuntoSeAnadeYSeQuita) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  const QDir raiz(entorno.Raiz.Ruta(QStringLiteral("DOCUMENTOSPRUEBA")));
  const QString gestion = raiz.filePath(QStringLiteral("GESTION"));
  const QString adjuntos = raiz.filePath(QStringLiteral("ADJUNTOS"));
  const QString origen = raiz.filePath(QStringLiteral("ORIGEN"));
  // All three folders must exist before the program starts: two are given to it as parameters and
  // ORIGEN receives the files to import. A failure here ends the test at once.
  for (const QString& c : {gestion, adjuntos, origen}) ASSERT_TRUE(QDir().mkpath(c));
  const QString pdf = QDir(origen).filePath(QStringLiteral("factura.pdf"));
  EscribirPdfPrueba(pdf, 2);
  const QString anexo = QDir(origen).filePath(QStringLiteral("albaran.pdf"));
  EscribirPdfPrueba(anexo, 1);

  bool abierta = false, panel = false, mostrado = false, ampliado = false, leido = false;
  QString empresa;
  QStringList avisosGrabar, avisosAdjunto, avisosQuitar;
  bool guardado = false, adjuntoGuardado = false, adjuntoQuitado = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    empresa = ObtenerAplicacion()->BDatos;
    // The digitisation switches and paths are set before the ribbon opens the screen, so the
    // screen finds them already in place.
    TParametrosActual& par = ParametrosActual();
    par.Digitalizacion = true;
    par.EmitidasDig = true;
    par.RutaGestionDocumental = gestion;
    par.RutaFacturasReto = adjuntos;
    const int digitos = par.DigitosPlan;
    const QString cliente = ExpandirCuenta(QStringLiteral("4301"), digitos);
    const QString ventas = ExpandirCuenta(QStringLiteral("7001"), digitos);
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
    InsertarRegistroConCampos(4, {QStringLiteral("F")}, {"NOM"}, {QStringLiteral("Facturas")});
    InsertarRegistroConCampos(415, {cliente}, {"NOM", "TIP"}, {QStringLiteral("CLIENTE UNO"), 1});
    InsertarRegistroConCampos(415, {ventas}, {"NOM", "GRU"}, {QStringLiteral("VENTAS"), 7});
    InsertarRegistroConCampos(71, {QStringLiteral("T1")}, {"NOM"}, {QStringLiteral("Tercero uno")});
    CargarCuentasIVA(true);
    // Adds a 21 % row if the search finds no account, then loads the accounts again so that the
    // new row is among them.
    if (BuscarCuentaIVA(true, 1, 21.0).isEmpty()) {
      const QString rep = ExpandirCuenta(QStringLiteral("47721"), digitos);
      InsertarRegistroConCampos(401, {QStringLiteral("1"), QStringLiteral("91")}, {"TIP", "POR", "IVASOP", "IVAREP"},
                                {3, 21.0, rep, rep});
      CargarCuentasIVA(true);
    }

    principal.Cinta()->ClickenOpcion(7);
    TF07H* f = principal.findChild<TF07H*>();
    abierta = f != nullptr;
    if (!f) {
      principal.close();
      return;
    }
    // isVisible is true when the panel and all its parents are shown, so this also needs the
    // screen itself to be on display.
    panel = f->PanelFactura->isVisible();
    // Focus, typing and exit, as a user would fill the field; with an empty text the field is just
    // entered and left.
    const auto teclear = [](TControlDatos* c, const QString& t) {
      c->Foco();
      if (!t.isEmpty()) Teclado::Teclear(t);
      Teclado::Salir();
    };
    teclear(f->Ejercicio, QStringLiteral("2024"));
    teclear(f->Serie, QStringLiteral("F"));
    teclear(f->Documento, QStringLiteral("1"));
    teclear(f->Fecha, QStringLiteral("10/03/2024"));
    f->Subcuenta->setText(cliente);
    f->Nombre->setText(QStringLiteral("CLIENTE UNO"));
    f->NumeroFactura->setText(QStringLiteral("77"));
    f->Concepto->setText(QStringLiteral("N/Fra. Nº 77"));
    f->FechaFactura->setVf(20240310);
    f->ClasificacionFactura->setVe(1);
    // Base 1000, rate 21 %, tax 210 and total 1210 have to match, because they are set directly;
    // the detail line below takes the same 1000 as the base.
    f->BaseIVA[0]->setV(1000.0);
    f->PorcentajeIVA[0]->setV(21.0);
    f->CuotaIVA[0]->setV(210.0);
    f->TotalBasesIVA->setV(1000.0);
    f->TotalCuotas->setV(210.0);
    f->Total->setV(1210.0);
    f->SubcuentaDetalle->setText(ventas);
    f->ConceptoDetalle->setText(QStringLiteral("N/Fra. Nº 77"));
    f->ImporteDetalle->setV(1000.0);
    // Run after the detail amount is set, so that the total of the accounts takes the 1000 in.
    f->CalcularTotalCuentas();
    f->Tercero->setText(QStringLiteral("T1"));
    // The PDF imported with the viewer bar's function 2.
    f->DialogoImportar = [pdf] { return pdf; };
    f->Barra6Funcion(2);
    mostrado = f->Visor->Tipo() == TVisorDocumento::Pdf;
    // The zoom is read before function 7 and compared with the value after it, so the test depends
    // on the growth and not on a fixed factor.
    const double antes = f->Visor->Visor->zoomFactor();
    f->Barra6Funcion(7);
    ampliado = f->Visor->Visor->zoomFactor() > antes;
    const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
    QDir().mkpath(carpeta);
    f->grab().save(QDir(carpeta).filePath(QStringLiteral("PantallaFacturasDocumento.png")));
    Mensajes().Limpiar();
    // The key goes to whatever has the focus, so a field of the invoice is focused before F1
    // saves.
    f->Fecha->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    avisosGrabar = Mensajes().Textos();
    // Year folder, then database, year, series and number: 2024/<empresa>_F2024_F_1.PDF.
    guardado = QFileInfo::exists(QDir(gestion).filePath(QStringLiteral("2024/") + empresa +
                                                        QStringLiteral("_F2024_F_1.PDF")));

    // Read back: the stored document shows; an attachment is added.
    f->Documento->setVe(1);
    // Setting the number by code does not leave the field, so the exit from the key is called by
    // hand to read the invoice.
    f->Barra1->SalidaCampoClave(3, f->Barra1);
    // Insertar must be false here: the record was found, not begun as a new one, and its PDF came
    // back with it.
    leido = !f->Barra1->Insertar && f->Visor->Tipo() == TVisorDocumento::Pdf;
    f->CargarDocumentos();
    // Stands in for the dialog that picks the attachment, and is set before the button that asks
    // for it.
    f->DialogoAsignar = [anexo] { return anexo; };
    f->BotonAsignarClick();
    Mensajes().Limpiar();
    f->Ejercicio->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    avisosAdjunto = Mensajes().Textos();
    // The name ends in the document number and then the attachment's, both 1 here. The path is
    // kept because the removal is checked on the same file.
    const QString guardadoAdjunto = QDir(adjuntos).filePath(empresa + QStringLiteral("_2024_F_1_1.pdf"));
    adjuntoGuardado = QFileInfo::exists(guardadoAdjunto);
    // Read again and removed with the list's bar.
    f->Documento->setVe(1);
    f->Barra1->SalidaCampoClave(3, f->Barra1);
    f->CargarDocumentos();
    // Picks the attachment by its code before the bar's function 1 removes it.
    f->CodigoDocumento->setVe(1);
    f->Barra7Funcion(1);
    Mensajes().Limpiar();
    f->Ejercicio->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    avisosQuitar = Mensajes().Textos();
    // Looked at after F1, once the removal has been saved. A missing file proves the removal only
    // together with adjuntoGuardado, which showed that it had been there.
    adjuntoQuitado = !QFileInfo::exists(guardadoAdjunto);
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  // Stops here if the screen did not open, as the results below would then be just their starting
  // values.
  ASSERT_TRUE(abierta);
  EXPECT_TRUE(panel);
  EXPECT_TRUE(mostrado);
  EXPECT_TRUE(ampliado);
  // Compared with an empty list, so a single message while saving fails the test and its text is
  // printed.
  EXPECT_EQ(avisosGrabar, QStringList()) << avisosGrabar.join('\n').toStdString();
  EXPECT_TRUE(guardado);
  EXPECT_TRUE(leido);
  EXPECT_EQ(avisosAdjunto, QStringList()) << avisosAdjunto.join('\n').toStdString();
  EXPECT_TRUE(adjuntoGuardado);
  EXPECT_EQ(avisosQuitar, QStringList()) << avisosQuitar.join('\n').toStdString();
  EXPECT_TRUE(adjuntoQuitado);
}

}  // namespace
