// The whole program, offscreen, on the local engine: an issued
// cash-criterion invoice and half of it collected in the open company
// (period 2024, series A). Screen 22, opened from the ribbon, previews the
// book in the cash-criterion layout (the invoice, its collection and the
// summary of both) and writes it as a workbook; a picture of the screen is
// saved (test folder, artefactos/).

#include <QDir>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/InformesFastReport.h"
#include "app/VisorPDF.h"
#include "data/InsertarRegistros.h"
#include "ledger/books/P22.h"
#include "platform/xlsx/LectorXlsx.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"

namespace {

void EscribirFacturaCriterioCaja() {
  InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
  InsertarRegistroConCampos(4, {QStringLiteral("A")}, {"NOM"}, {QStringLiteral("General")});
  InsertarRegistroConCampos(415, {QStringLiteral("43000001")}, {"NOM", "TIP"}, {QStringLiteral("CLIENTE"), 1});
  InsertarRegistroConCampos(6, {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("1")},
                            {"FEC", "FECFAC", "DES", "ASITIP", "TIPINT", "TIPFAC", "ORDEMI", "FAC", "CLIPRO", "NOMCLI",
                             "BIVA1", "PIVA1", "CIVA1", "TOTBAS", "TOTCUO", "TOTFAC", "DOB", "SUB2"},
                            {20240110, 20240110, QStringLiteral("FACTURA RECC"), 1, 1, 0, 1, QStringLiteral("F-1"),
                             QStringLiteral("43000001"), QStringLiteral("CLIENTE"), 100.0, 21.0, 21.0, 100.0, 21.0,
                             121.0, QString(), QStringLiteral("*")});
  InsertarRegistroConCampos(76, {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1")},
                            {"EJEPAG", "SERPAG", "DOCPAG", "FECPAG", "IMPPAG", "MEDPAG", "DESPAG"},
                            {QStringLiteral("2024"), QStringLiteral("A"), 2, 20240215, 60.5, 1,
                             QStringLiteral("Cobro en caja")});
}

TEST(ProgramaLibroIVACriterioCaja, SeListaEnPantallaYEnHojaDeCalculo) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool abierta = false;
  int visores = 0;
  QStringList textos, hoja;
  QString error;
  EstablecerVisorPDF([&](const TDatosVisorPDF&) { ++visores; });
  Escritorio().documentos.clear();
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirFacturaCriterioCaja();
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    principal.Cinta()->ClickenOpcion(22);
    auto* f = qobject_cast<TF22*>(principal.Pantalla(22));
    abierta = f != nullptr;
    if (!f) {
      principal.close();
      return;
    }
    f->Barra1Funcion(1);
    for (const TPaginaMaquetada& p : DocumentoPreparadoFastReport()) textos << p.Textos();
    f->Barra1Funcion(4);
    if (!Escritorio().documentos.isEmpty()) {
      TLibroXlsx l;
      if (LeerXlsx(Escritorio().documentos.last(), l) && !l.Hojas.isEmpty())
        for (const TCeldaXlsx& c : l.Hojas.first().Celdas) hoja << c.Valor;
      error = l.Error;
    }
    const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
    QDir().mkpath(carpeta);
    f->grab().save(QDir(carpeta).filePath(QStringLiteral("PantallaLibroIVACriterioCaja.png")));
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EstablecerVisorPDF({});
  EXPECT_TRUE(abierta);
  EXPECT_EQ(visores, 1);
  for (const char* t : {"F-1", "A_1", "A_2", "60,50", "Resumen Importes Cobrados RECC ", "Total Cobrado "})
    EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << "\n" << textos.join('|').toStdString();
  EXPECT_TRUE(error.isEmpty()) << error.toStdString();
  EXPECT_TRUE(hoja.contains("A_2")) << hoja.join('|').toStdString();
  EXPECT_TRUE(hoja.contains("Total RECC ")) << hoja.join('|').toStdString();
}

}  // namespace
