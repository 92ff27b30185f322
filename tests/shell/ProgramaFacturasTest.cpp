// The whole program, offscreen, on the local engine, with one stored
// invoice of each kind in the open company (period 2024, series A): the
// ribbon's enabled button "Facturas Expedidas" opens screen 7, the
// invoice is read by its number typed on the keyboard, F6 opens a new one
// with the next document and invoice number, and a picture of the screen
// is saved (test folder, artefactos/); the same for the received invoices
// on screen 8. Another screen hands an invoice to the open screen through
// the menu option. On screen 7 a customer is chosen in its look-up field,
// a base and its rate typed, and the quota and total shown (picture saved).

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/PasoPantalla.h"
#include "common/Mensajes.h"
#include "controls/MensajesVentana.h"
#include "data/InsertarRegistros.h"
#include "ledger/invoices/P07H.h"
#include "ledger/invoices/P08H.h"
#include "platform/db/ClientDataSet.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {

// Period 2024, series A, a customer and a supplier, and invoice A/1 of the
// kind Tipo with invoice number 7.
void EscribirFactura(int Tipo) {
  InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
  InsertarRegistroConCampos(4, {QStringLiteral("A")}, {"NOM"}, {QStringLiteral("General")});
  InsertarRegistroConCampos(71, {QStringLiteral("T1")}, {"NOM", "NIF"},
                            {QStringLiteral("Tercero uno"), QStringLiteral("B12345674")});
  const QString cuenta = Tipo == 1 ? QStringLiteral("43000001") : QStringLiteral("40000001");
  InsertarRegistroConCampos(415, {cuenta}, {"NOM", "TIP"}, {QStringLiteral("PARTE"), Tipo});
  InsertarRegistroConCampos(6, {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("1")},
                            {"FEC", "DES", "ASITIP", "TIPINT", "VAC1", "FAC", "CLIPRO", "NOMCLI", "TER", "BIVA1",
                             "PIVA1", "CIVA1", "TOTBAS", "TOTFAC"},
                            {20240115, QStringLiteral("FACTURA SIETE"), Tipo, 1, 7, QStringLiteral("7"), cuenta,
                             QStringLiteral("PARTE"), QStringLiteral("T1"), 100.0, 21.0, 21.0, 100.0, 121.0});
}

struct CasoPrograma {
  const char* nombre;
  int pantalla;
  const char* imagen;
};

class ProgramaFacturas : public ::testing::TestWithParam<CasoPrograma> {};

TEST_P(ProgramaFacturas, SeAbreDesdeElMenuLeeLaFacturaYF6AbreUnaNueva) {
  const CasoPrograma& c = GetParam();
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool activa = false, abierta = false, nueva = false, leida = false;
  QString concepto, numero, numeroNuevo;
  int documentoNuevo = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirFactura(c.pantalla == 7 ? 1 : 2);
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    // The ribbon's button of the option, as the user clicks it.
    TRibbonVZK* cinta = principal.Cinta();
    for (const TPestanaRibbon& pe : cinta->Modelo.Pestanas)
      for (const TGrupoRibbon& g : pe.Grupos)
        for (const TBotonRibbon& b : g.Botones)
          if (b.Numero == c.pantalla) activa = !b.Desabilitado;
    cinta->ClickenOpcion(c.pantalla);
    auto* f = qobject_cast<TPantallaFacturas*>(principal.Pantalla(c.pantalla));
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
    concepto = f->Concepto->Text().trimmed();
    numero = f->NumeroFactura->Text().trimmed();
    const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
    QDir().mkpath(carpeta);
    f->Fecha->Foco();
    Teclado::Pulsar(Qt::Key_F6);
    nueva = f->Barra1->Insertar;
    documentoNuevo = f->Documento->Ve();
    numeroNuevo = f->NumeroFactura->Text().trimmed();
    f->grab().save(QDir(carpeta).filePath(QString::fromLatin1(c.imagen)));
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(activa);
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(leida);
  EXPECT_EQ(concepto.toStdString(), "FACTURA SIETE");
  EXPECT_EQ(numero.toStdString(), "7");
  EXPECT_TRUE(nueva);
  EXPECT_EQ(documentoNuevo, 2);
  EXPECT_EQ(numeroNuevo.toStdString(), "8");
  EXPECT_EQ(Mensajes().Textos(), QStringList()) << Mensajes().Textos().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Pantallas, ProgramaFacturas,
    ::testing::Values(CasoPrograma{"Expedidas", 7, "PantallaFacturasExpedidas.png"},
                      CasoPrograma{"Recibidas", 8, "PantallaFacturasRecibidas.png"}),
    [](const ::testing::TestParamInfo<CasoPrograma>& i) { return std::string(i.param.nombre); });

TEST(ProgramaFacturasPaso, OtraPantallaPasaLaFacturaALaPantallaYaAbierta) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QString antes, despues, pasoTrasLlamada;
  int documento = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirFactura(1);
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    TAplicacion* a = ObtenerAplicacion();
    a->EntrarenOpcion(7);
    auto* f = qobject_cast<TPantallaFacturas*>(principal.Pantalla(7));
    if (!f) {
      principal.close();
      return;
    }
    antes = f->Concepto->Text().trimmed();
    TPasoPantalla paso;
    paso.EjercicioPaso = QStringLiteral("2024");
    paso.SeriePaso = QStringLiteral("A");
    paso.NumeroPaso = 1;
    a->EntrarenOpcion(7, paso);
    pasoTrasLlamada = DatosPrincipal().EjercicioPaso;
    despues = f->Concepto->Text().trimmed();
    documento = f->Documento->Ve();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(antes.isEmpty());
  EXPECT_EQ(despues.toStdString(), "FACTURA SIETE");
  EXPECT_EQ(documento, 1);
  EXPECT_TRUE(pasoTrasLlamada.isEmpty());
}

TEST(ProgramaFacturasImportes, ClienteBaseYTipoDanCuotaYTotal) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QString nombre;
  double cuota = 0.0, total = 0.0, totalCuotas = 0.0, vencimientos = 0.0;
  bool nueva = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirFactura(1);
    // Entry concepts by the customer's name: leaving the number goes on to
    // the first base.
    InsertarRegistroConCampos(67, {QStringLiteral("1"), QStringLiteral("A")}, {"TIP", "CONCP"}, {1, 1});
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    // The company's chart has subaccounts of 8 digits.
    ParametrosActual().DigitosPlan = 8;
    principal.Cinta()->ClickenOpcion(7);
    auto* f = qobject_cast<TPantallaFacturas*>(principal.Pantalla(7));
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
    teclear(f->Documento, QStringLiteral("2"));
    nueva = f->Barra1->Insertar;
    teclear(f->Fecha, QStringLiteral("20/01/2024"));
    teclear(f->Subcuenta, QStringLiteral("43000001"));
    nombre = f->Nombre->Text().trimmed();
    teclear(f->BaseIVA[0], QStringLiteral("100"));
    teclear(f->PorcentajeIVA[0], QStringLiteral("21"));
    cuota = f->CuotaIVA[0]->V();
    total = f->Total->V();
    totalCuotas = f->TotalCuotas->V();
    vencimientos = f->TotalFacturaVencimientos->V();
    const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
    QDir().mkpath(carpeta);
    f->grab().save(QDir(carpeta).filePath(QStringLiteral("PantallaFacturasImportes.png")));
    // The invoice typed is not saved: closing asks, and yes closes.
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(nueva);
  EXPECT_EQ(nombre.toStdString(), "PARTE");
  EXPECT_EQ(std::llround(cuota * 100), 2100);
  EXPECT_EQ(std::llround(totalCuotas * 100), 2100);
  EXPECT_EQ(std::llround(total * 100), 12100);
  EXPECT_EQ(std::llround(vencimientos * 100), 12100);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("El registro se ha modificado pero no se ha realizado la grabación|"
                                       "Confirme si desea cerrar la ventana")})
      << Mensajes().Textos().join('\n').toStdString();
}

TEST(ProgramaFacturasDetalle, LineaDeIngresosDosVencimientosYCobro) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QString subcuenta, periodoCobro, serieCobro;
  double importeLinea = 0.0, importeCobro = 0.0, totalVencimientos = 0.0;
  int lineasVencimiento = 0, documentoCobro = 0, fechaCobro = 0, lineasCobro = -1;
  QStringList importesVencimiento;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirFactura(1);
    InsertarRegistroConCampos(4, {QStringLiteral("C")}, {"NOM"}, {QStringLiteral("Caja")});
    // Entry concepts by the customer's name, collections in series C.
    InsertarRegistroConCampos(67, {QStringLiteral("1"), QStringLiteral("A")}, {"TIP", "CONCP", "SERDIR"},
                              {1, 1, QStringLiteral("C")});
    InsertarRegistroConCampos(415, {QStringLiteral("70000001")}, {"NOM", "GRU"}, {QStringLiteral("VENTAS"), 7});
    InsertarRegistroConCampos(415, {QStringLiteral("57000001")}, {"NOM", "TIP"}, {QStringLiteral("CAJA"), 4});
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    ParametrosActual().DigitosPlan = 8;
    ParametrosActual().CuentaCaja = QStringLiteral("57000001");
    principal.Cinta()->ClickenOpcion(7);
    auto* f = qobject_cast<TPantallaFacturas*>(principal.Pantalla(7));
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
    teclear(f->Documento, QStringLiteral("2"));
    teclear(f->Fecha, QStringLiteral("20/01/2024"));
    teclear(f->Subcuenta, QStringLiteral("43000001"));
    teclear(f->BaseIVA[0], QStringLiteral("100"));
    teclear(f->PorcentajeIVA[0], QStringLiteral("21"));
    // The income line: its subaccount proposes the bases.
    teclear(f->SubcuentaDetalle, QStringLiteral("70000001"));
    subcuenta = f->SubcuentaDetalle->Text().trimmed();
    importeLinea = f->ImporteDetalle->V();
    // The collection at entry: the heading starts the line.
    f->Label8Click();
    periodoCobro = f->PeriodoPago->Text().trimmed();
    serieCobro = f->SeriePago->Text().trimmed();
    documentoCobro = f->DocumentoPago->Ve();
    fechaCobro = f->FechaPago->Vf();
    importeCobro = f->ImportePago->V();
    f->ImportePagoSalidaconCambio(f->ImportePago);
    lineasCobro = f->NumRelacionPagos;
    const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
    QDir().mkpath(carpeta);
    f->grab().save(QDir(carpeta).filePath(QStringLiteral("PantallaFacturasDetalle.png")));
    // Two due dates on their page.
    f->Barra1Cuaderno(3);
    teclear(f->Dias, QStringLiteral("30"));
    teclear(f->Dias, QStringLiteral("60"));
    TClientDataSet* b = f->Barra1->FicheroDetalle(2);
    for (b->First(); !b->Eof(); b->Next()) {
      ++lineasVencimiento;
      importesVencimiento << QString::number(std::llround(b->FieldByName(QStringLiteral("IMP"))->AsFloat() * 100));
    }
    totalVencimientos = f->TotalVencimientos->V();
    f->grab().save(QDir(carpeta).filePath(QStringLiteral("PantallaFacturasVencimientos.png")));
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(subcuenta.toStdString(), "70000001");
  EXPECT_EQ(std::llround(importeLinea * 100), 10000);
  EXPECT_EQ(periodoCobro.toStdString(), "2024");
  EXPECT_EQ(serieCobro.toStdString(), "C");
  EXPECT_EQ(documentoCobro, 1);
  EXPECT_EQ(fechaCobro, 20240120);
  EXPECT_EQ(std::llround(importeCobro * 100), 12100);
  // The collection covers the total: no further line.
  EXPECT_EQ(lineasCobro, 0);
  EXPECT_EQ(lineasVencimiento, 2);
  EXPECT_EQ(importesVencimiento, (QStringList{"6050", "6050"}));
  EXPECT_EQ(std::llround(totalVencimientos * 100), 12100);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("El registro se ha modificado pero no se ha realizado la grabación|"
                                       "Confirme si desea cerrar la ventana")})
      << Mensajes().Textos().join('\n').toStdString();
}

// Leaving an invoice typed and not saved asks in the program's own window;
// Tab goes from one answer to the other, and Enter takes the one reached:
// from "No" (selected at first) one Tab reaches "Sí", which closes the
// screen; a second Tab is back on "No", which keeps it open with the focus
// in the field it was in (no Tab of the question reaches the screen).
struct CasoPreguntaFactura {
  const char* nombre;
  int tabs;
  bool cerrada;
};

class ProgramaFacturasPregunta : public ::testing::TestWithParam<CasoPreguntaFactura> {};

TEST_P(ProgramaFacturasPregunta, ElTabuladorPasaDeUnaRespuestaALaOtra) {
  const CasoPreguntaFactura& c = GetParam();
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QStringList preguntas;
  bool cerrada = false;
  QString enfocado;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirFactura(1);
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    principal.Cinta()->ClickenOpcion(7);
    QPointer<TPantallaFacturas> f = qobject_cast<TPantallaFacturas*>(principal.Pantalla(7));
    if (!f) {
      principal.close();
      return;
    }
    const auto teclear = [](TControlDatos* d, const QString& t) {
      d->Foco();
      Teclado::Teclear(t);
      Teclado::Salir();
    };
    teclear(f->Ejercicio, QStringLiteral("2024"));
    teclear(f->Serie, QStringLiteral("A"));
    teclear(f->Documento, QStringLiteral("2"));
    teclear(f->Fecha, QStringLiteral("20/01/2024"));
    f->Fecha->Foco();
    TMensajesVentana ventanas;
    TServicioMensajes* guionados = ServicioMensajes();
    EstablecerServicioMensajes(&ventanas);
    // The question, once it is the modal window in front, worked by keys.
    auto* vigia = new QTimer(&principal);
    QObject::connect(vigia, &QTimer::timeout, vigia, [&preguntas, vigia, &c] {
      QWidget* v = QApplication::activeModalWidget();
      if (!v || !v->findChild<QWidget*>(QStringLiteral("BotonSI"))) return;
      vigia->stop();
      vigia->deleteLater();
      if (QLabel* l = v->findChild<QLabel*>(QStringLiteral("EtiquetaMensaje1"))) preguntas << l->text();
      for (int i = 0; i < c.tabs; ++i) QTest::keyClick(v, Qt::Key_Tab);
      QTest::keyClick(v, Qt::Key_Return);
    });
    vigia->start(0);
    Teclado::Pulsar(Qt::Key_Escape);
    QApplication::processEvents();
    EstablecerServicioMensajes(guionados);
    cerrada = !f || !f->isVisible();
    // The field holding the main window's focus (its edit's field), which
    // the window gives back once it is active again after the question's.
    if (f)
      for (QWidget* w = principal.focusWidget(); w && enfocado.isEmpty(); w = w->parentWidget())
        if (!w->objectName().startsWith(QLatin1String("qt_"))) enfocado = w->objectName();
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(preguntas, QStringList{QStringLiteral("El registro se ha modificado pero no se ha realizado la grabación")});
  EXPECT_EQ(cerrada, c.cerrada);
  EXPECT_EQ(enfocado.toStdString(), c.cerrada ? "" : "Fecha");
}

INSTANTIATE_TEST_SUITE_P(Respuestas, ProgramaFacturasPregunta,
                         ::testing::Values(CasoPreguntaFactura{"UnTabEsSi", 1, true},
                                           CasoPreguntaFactura{"DosTabsEsNo", 2, false}),
                         [](const ::testing::TestParamInfo<CasoPreguntaFactura>& i) {
                           return std::string(i.param.nombre);
                         });

}  // namespace
