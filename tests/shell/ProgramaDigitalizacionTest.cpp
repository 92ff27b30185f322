// The whole program, offscreen, with the demonstration company open on the
// local engine: "Digitalización de Facturas" (screen 180) opened from the
// menu on a scans folder holding two documents; the first handed to the
// received-invoice screen (F2), which opens on a new invoice carrying it;
// the invoice saved there, after which the board has reloaded without the
// document handed over. A picture of the board is saved (test folder,
// artefactos/).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <gtest/gtest.h>

#include "accounting/CuentasIVA.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "controls/VisorDocumento.h"
#include "data/InsertarRegistros.h"
#include "ledger/invoices/DocumentosPendientes.h"
#include "ledger/invoices/P08H.h"
#include "ledger/invoices/P180.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/InformesInstalados.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

// The session runs inside the AlEntrar callback, which Ejecutar calls. It stores what it sees in
// locals captured by reference, and the expectations are checked once Ejecutar has returned. The
// flags start at false and the counters at -1, so a callback that stops early cannot pass for a
// good run.
TEST(ProgramaDigitalizacionTest, UnDocumentoEntregadoALasRecibidasSaleDelTableroAlGrabarse) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  const QDir raiz(entorno.Raiz.Ruta(QStringLiteral("DIGITALIZACIONPRUEBA")));
  const QString gestion = raiz.filePath(QStringLiteral("GESTION"));
  const QString pendientes = raiz.filePath(QStringLiteral("PENDIENTES"));
  // GESTION alone is created here; the scans folder is made later, when its path can be asked of
  // CarpetaEscaneosEmpresa.
  ASSERT_TRUE(QDir().mkpath(gestion));

  bool abierta = false, entregada = false, mostrado = false, guardado = false;
  int antes = -1, despues = -1;
  QStringList avisosEntrega, avisosGrabar, quedan;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InstalarInformesPrograma(entorno.Raiz.Raiz());
    const QString empresa = ObtenerAplicacion()->BDatos;
    // A reference, so the assignments below change the parameters the running program uses, not a
    // copy.
    TParametrosActual& par = ParametrosActual();
    par.Digitalizacion = true;
    par.RecibidasDig = true;
    par.RutaGestionDocumental = gestion;
    par.RutaImportacionesPendientes = pendientes;
    // Asked for after the two paths above are set, and created before the documents are written
    // into it.
    const QDir escaneos(CarpetaEscaneosEmpresa());
    QDir().mkpath(escaneos.path());
    EscribirPdfPrueba(escaneos.filePath(QStringLiteral("D00000001.pdf")), 2);
    EscribirPdfPrueba(escaneos.filePath(QStringLiteral("D00000002.pdf")), 1);
    const int digitos = par.DigitosPlan;
    // The subaccounts are built from the plan's number of digits rather than written at full
    // length, so the records and the screen agree whatever that length is.
    const QString proveedor = ExpandirCuenta(QStringLiteral("4001"), digitos);
    const QString gastos = ExpandirCuenta(QStringLiteral("6231"), digitos);
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
    InsertarRegistroConCampos(4, {QStringLiteral("R")}, {"NOM"}, {QStringLiteral("Recibidas")});
    InsertarRegistroConCampos(415, {proveedor}, {"NOM", "TIP"}, {QStringLiteral("PROVEEDOR UNO"), 2});
    InsertarRegistroConCampos(415, {gastos}, {"NOM", "GRU"}, {QStringLiteral("SERVICIOS"), 6});
    InsertarRegistroConCampos(71, {QStringLiteral("T1")}, {"NOM"}, {QStringLiteral("Tercero uno")});
    CargarCuentasIVA(true);
    // A row for 21 % is added just when the company has none, and the accounts are then loaded
    // again because the first load ran before the row existed.
    if (BuscarCuentaIVA(false, 1, 21.0).isEmpty()) {
      const QString sop = ExpandirCuenta(QStringLiteral("47221"), digitos);
      InsertarRegistroConCampos(401, {QStringLiteral("1"), QStringLiteral("91")}, {"TIP", "POR", "IVASOP", "IVAREP"},
                                {3, 21.0, sop, sop});
      CargarCuentasIVA(true);
    }

    // The company's options were set when it opened, without digitisation,
    // so the menu left the board out: with digitisation on, the menu is
    // built again and the board opened from its entry.
    TAplicacion& a = *principal.Aplicacion1;
    a.ConstruirMenuAcceso(a.OtroMenu, QString());
    principal.DesactivarOpciones();
    principal.PintarMenu();
    TF180* tablero = nullptr;
    if (ElegirMenu(principal, QString::fromUtf8("Digitalización de Facturas"))) tablero = principal.findChild<TF180*>();
    abierta = tablero != nullptr;
    // Without the board the window is still closed before returning, and the assertion on abierta
    // reports the failure after Ejecutar.
    if (!tablero) {
      principal.close();
      return;
    }
    // Counted before F2, as the base for despues: two documents now, one after the invoice is
    // saved.
    antes = tablero->NImagenes;
    const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
    QDir().mkpath(carpeta);
    tablero->grab().save(QDir(carpeta).filePath(QStringLiteral("PantallaDigitalizacion.png")));
    // Emptied so that avisosEntrega holds just the messages raised by F2.
    Mensajes().Limpiar();
    // Pulsar names no control, so the board is given the focus before the key is sent.
    tablero->setFocus();
    Teclado::Pulsar(Qt::Key_F2);
    avisosEntrega = Mensajes().Textos();
    // A QPointer becomes null if the screen is destroyed, and the test of f comes first in the
    // next line so that its members are not read through a null pointer.
    QPointer<TF08H> f = principal.findChild<TF08H*>();
    entregada = f && f->Barra1->Insertar && f->VieneDigitalizacion;
    if (!f) {
      principal.close();
      return;
    }
    mostrado = f->Visor->Tipo() == TVisorDocumento::Pdf;
    // Goes through a field as a user does: focus, typing, exit. An empty text would enter and
    // leave the field without typing.
    const auto teclear = [](TControlDatos* c, const QString& t) {
      c->Foco();
      if (!t.isEmpty()) Teclado::Teclear(t);
      Teclado::Salir();
    };
    // The key fields and the date are typed and left one by one; the fields after them are filled
    // directly through their setters.
    teclear(f->Ejercicio, QStringLiteral("2024"));
    teclear(f->Serie, QStringLiteral("R"));
    teclear(f->Documento, QStringLiteral("1"));
    teclear(f->Fecha, QStringLiteral("10/03/2024"));
    f->Subcuenta->setText(proveedor);
    f->Nombre->setText(QStringLiteral("PROVEEDOR UNO"));
    f->NumeroFactura->setText(QStringLiteral("F-9"));
    f->Concepto->setText(QStringLiteral("S/Fra. Nº F-9"));
    // setVf takes the date as a yyyymmdd number: 20240309 is 9 March 2024, one day before the date
    // typed above.
    f->FechaFactura->setVf(20240309);
    f->ClasificacionFactura->setVe(1);
    // The figures must agree with each other, as the test writes the totals itself: 1000 at 21 %
    // gives a tax of 210 and a total of 1210, and the detail line carries the base of 1000.
    f->BaseIVA[0]->setV(1000.0);
    f->PorcentajeIVA[0]->setV(21.0);
    f->CuotaIVA[0]->setV(210.0);
    f->TotalBasesIVA->setV(1000.0);
    f->TotalCuotas->setV(210.0);
    f->Total->setV(1210.0);
    f->SubcuentaDetalle->setText(gastos);
    f->ConceptoDetalle->setText(QStringLiteral("S/Fra. Nº F-9"));
    f->ImporteDetalle->setV(1000.0);
    // Called by hand once the detail amount is in place, since the amount was set by code and not
    // typed.
    f->CalcularTotalCuentas();
    f->Tercero->setText(QStringLiteral("T1"));
    Mensajes().Limpiar();
    f->Fecha->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    avisosGrabar = Mensajes().Textos();
    // The stored name is made of the year's folder, the company's database, year, series and
    // number, for example 2024/<empresa>_F2024_R_1.PDF. The extension is in capitals although the
    // scan was a .pdf, which matters where file names are case-sensitive.
    guardado = QFileInfo::exists(QDir(gestion).filePath(QStringLiteral("2024/") + empresa +
                                                        QStringLiteral("_F2024_R_1.PDF")));
    // Nothing here asks the board to reload, so a lower count shows that saving the invoice did
    // it.
    despues = tablero->NImagenes;
    quedan = escaneos.entryList(QDir::Files);
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta);
  EXPECT_EQ(antes, 2);
  EXPECT_EQ(avisosEntrega, QStringList()) << avisosEntrega.join('\n').toStdString();
  EXPECT_TRUE(entregada);
  EXPECT_TRUE(mostrado);
  EXPECT_EQ(avisosGrabar, QStringList()) << avisosGrabar.join('\n').toStdString();
  EXPECT_TRUE(guardado);
  EXPECT_EQ(despues, 1);
  // The test never writes the JPEG; it appears beside the PDF of the same number. No file numbered
  // 00000001 may remain, neither document nor picture. The list is in name order, which is how
  // entryList sorts by default.
  EXPECT_EQ(quedan, (QStringList{"D00000002.pdf", "I00000002.JPEG"}));
}

}  // namespace
