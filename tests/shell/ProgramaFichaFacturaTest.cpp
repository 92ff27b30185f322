// The whole program, offscreen, on the local engine, with one stored
// issued invoice and its journal lines in the open company: "Facturas
// Expedidas" (screen 7) opened from the ribbon, the invoice read by its
// number typed on the keyboard, its customer's statement opened in the look-up window, the invoice's card printed to the
// PDF viewer (scripted) from "Documento", and the customer's card (screen
// 152) opened on its subaccount. Pictures of the screen and of the
// statement are saved (test folder, artefactos/).

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/VisorPDF.h"
#include "data/InsertarRegistros.h"
#include "ledger/invoices/P07H.h"
#include "ledger/chart/P152.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

void Foto(QWidget* w, const char* Nombre) {
  const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
  QDir().mkpath(carpeta);
  w->grab().save(QDir(carpeta).filePath(QString::fromLatin1(Nombre)));
}

TEST(ProgramaFichaFacturaTest, LaFacturaLeidaMuestraExtractoFichaYCliente) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool abierta = false, leida = false, documento = false;
  int filasExtracto = -1, filasRejilla = -1;
  QString pdf, cabeceraPdf, subcuentaFicha;
  QStringList avisos;
  QString cliente;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const int digitos = ParametrosActual().DigitosPlan;
    cliente = ExpandirCuenta(QStringLiteral("4301"), digitos);
    const QString ventas = ExpandirCuenta(QStringLiteral("7001"), digitos);
    const QString iva = ExpandirCuenta(QStringLiteral("47721"), digitos);
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
    InsertarRegistroConCampos(4, {QStringLiteral("A")}, {"NOM"}, {QStringLiteral("General")});
    InsertarRegistroConCampos(415, {cliente}, {"NOM", "TIP"}, {QStringLiteral("CLIENTE UNO"), 1});
    InsertarRegistroConCampos(415, {ventas}, {"NOM"}, {QStringLiteral("VENTAS")});
    InsertarRegistroConCampos(415, {iva}, {"NOM"}, {QStringLiteral("IVA REPERCUTIDO")});
    InsertarRegistroConCampos(6, {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("1")},
                              {"FEC", "FECFAC", "DES", "ASITIP", "TIPINT", "VAC1", "FAC", "CLIPRO", "NOMCLI", "CIFCLI",
                               "BIVA1", "PIVA1", "CIVA1", "TOTBAS", "TOTCUO", "TOTFAC", "DEB", "HAB"},
                              {20240115, 20240115, QStringLiteral("FACTURA SIETE"), 1, 1, 7, QStringLiteral("7"),
                               cliente, QStringLiteral("CLIENTE UNO"), QStringLiteral("B12345674"),
                               100.0, 21.0, 21.0, 100.0, 21.0, 121.0, 121.0, 121.0});
    const struct {
      const char* lin;
      QString cta;
      double debe, haber;
    } lineas[] = {{"1", cliente, 121.0, 0.0}, {"2", ventas, 0.0, 100.0}, {"3", iva, 0.0, 21.0}};
    for (const auto& l : lineas)
      InsertarRegistroConCampos(7, {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("1"), QString::fromLatin1(l.lin)},
                                {"FEC", "CTA", "DES", "DEB", "HAB"},
                                {20240115, l.cta, QStringLiteral("FACTURA SIETE"), l.debe, l.haber});
    // A collection of the customer, after the invoice.
    InsertarRegistroConCampos(6, {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("2")},
                              {"FEC", "DES", "ASITIP", "TIPINT", "DEB", "HAB"},
                              {20240201, QStringLiteral("COBRO"), 0, 0, 21.0, 21.0});
    InsertarRegistroConCampos(7, {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("1")},
                              {"FEC", "CTA", "DES", "DEB", "HAB"},
                              {20240201, cliente, QStringLiteral("COBRO"), 0.0, 21.0});
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    EstablecerVisorPDF([&pdf](const TDatosVisorPDF& d) { pdf = d.FicheroPDF; });

    principal.Cinta()->ClickenOpcion(7);
    auto* f = qobject_cast<TPantallaFacturas*>(principal.Pantalla(7));
    abierta = f != nullptr;
    if (!f) {
      principal.close();
      return;
    }
    const auto teclear = [](TControlDatos* d, const QString& t) {
      d->Foco();
      if (!t.isEmpty()) Teclado::Teclear(t);
      Teclado::Salir();
    };
    teclear(f->Ejercicio, QStringLiteral("2024"));
    teclear(f->Serie, QStringLiteral("A"));
    teclear(f->Documento, QStringLiteral("1"));
    leida = !f->Barra1->Insertar;
    documento = f->PanelBarraDocumento->isVisibleTo(f);
    Foto(f, "PantallaFacturasExpedidasLeida.png");

    // The statement in the look-up window.
    AlMostrarseModal([&](QWidget* w) {
      for (QTableView* t : w->findChildren<QTableView*>())
        if (t->isVisible() && t->model()) filasRejilla = t->model()->rowCount();
      filasExtracto = f->FicheroExtracto ? f->FicheroExtracto->RecordCount() : -1;
      Foto(w, "ExtractoFacturasExpedidas.png");
      Teclado::Pulsar(Qt::Key_Escape);
    });
    f->BotonExtracto->click();

    // The invoice's card, to the viewer.
    QApplication::setActiveWindow(&principal);
    static_cast<QToolButton*>(f->PanelBarraDocumento)->click();
    QFile fichero(pdf);
    if (fichero.open(QIODevice::ReadOnly)) cabeceraPdf = QString::fromLatin1(fichero.read(5));

    // The customer's card: screen 152 on the subaccount.
    static_cast<QToolButton*>(f->PanelBarraCliente)->click();
    if (auto* ficha = qobject_cast<TF152*>(principal.Pantalla(152)))
      subcuentaFicha = ficha->CodigoSubcuenta->Text().trimmed();
    avisos = Mensajes().Textos();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EstablecerVisorPDF({});
  ASSERT_TRUE(abierta);
  EXPECT_TRUE(leida);
  EXPECT_TRUE(documento);
  EXPECT_EQ(filasExtracto, 2);
  EXPECT_EQ(filasRejilla, 2);
  EXPECT_FALSE(pdf.isEmpty());
  EXPECT_EQ(cabeceraPdf, QStringLiteral("%PDF-"));
  EXPECT_EQ(subcuentaFicha, cliente);
  EXPECT_EQ(avisos, QStringList()) << avisos.join('\n').toStdString();
}

}  // namespace
