// The whole program, offscreen, on the local engine, with two issued
// invoices in the open company (period 2024, series A): the ribbon's
// enabled button "Libro de I.V.A." opens screen 22, the issued book is
// previewed with both invoices and its totals, the browsable form lists
// them, and choosing the first opens it on screen 7; a picture of the
// screen is saved (test folder, artefactos/).

#include <QDir>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/InsertarRegistros.h"
#include "ledger/books/LibrosLedger.h"
#include "ledger/invoices/P07H.h"
#include "ledger/books/P22.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

void EscribirFacturas() {
  InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
  InsertarRegistroConCampos(4, {QStringLiteral("A")}, {"NOM"}, {QStringLiteral("General")});
  InsertarRegistroConCampos(415, {QStringLiteral("43000001")}, {"NOM", "TIP"}, {QStringLiteral("CLIENTE"), 1});
  for (int n = 1; n <= 2; ++n)
    InsertarRegistroConCampos(6, {QStringLiteral("2024"), QStringLiteral("A"), QString::number(n)},
                              {"FEC", "FECFAC", "DES", "ASITIP", "TIPINT", "TIPFAC", "ORDEMI", "FAC", "CLIPRO",
                               "NOMCLI", "BIVA1", "PIVA1", "CIVA1", "TOTBAS", "TOTCUO", "TOTFAC", "DOB"},
                              {20240110 + n, 20240110 + n, QStringLiteral("FACTURA %1").arg(n), 1, 1, 0, n,
                               QStringLiteral("F-%1").arg(n), QStringLiteral("43000001"), QStringLiteral("CLIENTE"),
                               100.0 * n, 21.0, 21.0 * n, 100.0 * n, 21.0 * n, 121.0 * n, QString()});
}

TEST(ProgramaLibroIVA, SeAbreDesdeElMenuSeListaYAbreLaFactura) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool activa = false, abierta = false;
  QStringList textos;
  int filas = -1;
  QString concepto;
  EstablecerPreviewListado([&](const TDatosReport& d) {
    for (const TPaginaBandas& pagina : d.Paginas) textos << pagina.Textos();
  });
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirFacturas();
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    TRibbonVZK* cinta = principal.Cinta();
    for (const TPestanaRibbon& pe : cinta->Modelo.Pestanas)
      for (const TGrupoRibbon& g : pe.Grupos)
        for (const TBotonRibbon& b : g.Botones)
          if (b.Numero == 22) activa = !b.Desabilitado;
    cinta->ClickenOpcion(22);
    auto* f = qobject_cast<TF22*>(principal.Pantalla(22));
    abierta = f != nullptr;
    if (!f) {
      principal.close();
      return;
    }
    f->Barra1Funcion(1);
    const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
    QDir().mkpath(carpeta);
    f->grab().save(QDir(carpeta).filePath(QStringLiteral("PantallaLibroIVA.png")));
    // The browsable form: the first invoice is chosen in the look-up window.
    AlMostrarseModal([&](QWidget* w) {
      filas = f->FicheroIVA()->Fichero()->RecordCount();
      w->close();
    });
    f->Barra1Funcion(6);
    f->EntradaConsultaIVA->setValor(QStringLiteral("2024.A.1"));
    f->EntradaConsultaIVATexto();
    if (auto* factura = qobject_cast<TPantallaFacturas*>(principal.Pantalla(7)))
      concepto = factura->Concepto->Text().trimmed();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EstablecerPreviewListado({});
  EXPECT_TRUE(activa);
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(textos.contains("F-1")) << textos.join('|').toStdString();
  EXPECT_TRUE(textos.contains("363,00")) << textos.join('|').toStdString();
  EXPECT_EQ(filas, 2);
  EXPECT_EQ(concepto.toStdString(), "FACTURA 1");
}

}  // namespace
