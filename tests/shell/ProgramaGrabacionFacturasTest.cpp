// The whole program, offscreen, with the demonstration company open on the
// local engine: "Facturas Expedidas" (screen 7) opened from the ribbon, an
// invoice of a customer with two VAT rates, an income line, a due date and
// a collection at entry saved with F1; its rows checked (header, entry
// lines, due date, collection line and collection entry); read back by its
// number and deleted with F2, which takes its collection entry with it. A
// picture of the screen is saved (test folder, artefactos/).

#include <QDir>
#include <QPixmap>
#include <gtest/gtest.h>

#include "accounting/CuentasIVA.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/DatosPrincipal.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "ledger/invoices/P07H.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

QStringList Filas(int Fichero, const QString& Serie, int Documento, const QStringList& Columnas) {
  QStringList r;
  const bool detalle = Fichero != 6;
  const QString orden = Fichero == 27 ? QStringLiteral("NUM") : QStringLiteral("LIN");
  for (const TFilaDatos& f :
       LeerFilasFichero(Fichero, detalle ? orden : QString(), 0,
                        TCadenaFiltro{Igual(QStringLiteral("EJE"), QStringLiteral("2024")),
                                      Igual(QStringLiteral("SER"), Serie),
                                      Igual(Fichero == 27 || Fichero == 59 || Fichero == 76 ? QStringLiteral("DOC") : QStringLiteral("COD"),
                                            Documento)})) {
    QStringList c;
    for (const QString& n : Columnas) {
      const QVariant v = f.value(n);
      c << (v.typeId() == QMetaType::Double ? QString::number(std::llround(v.toDouble() * 100.0))
                                            : v.toString().trimmed());
    }
    r << c.join(QLatin1Char(' '));
  }
  return r;
}

TEST(ProgramaGrabacionFacturasTest, UnaFacturaConCobroSeGrabaSeLeeYSeBorraDesdeElMenu) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);

  bool abierta = false, leida = false;
  QString cliente, ventas, caja, iva21, iva10;
  QStringList cabecera, lineas, cobro, vencimientos, pagos, tras;
  QStringList avisosGrabar;
  double totalLeido = 0.0;
  int cobrosLeidos = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const int digitos = ParametrosActual().DigitosPlan;
    cliente = ExpandirCuenta(QStringLiteral("4301"), digitos);
    ventas = ExpandirCuenta(QStringLiteral("7001"), digitos);
    caja = ExpandirCuenta(QStringLiteral("5701"), digitos);
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
    InsertarRegistroConCampos(4, {QStringLiteral("F")}, {"NOM"}, {QStringLiteral("Facturas")});
    InsertarRegistroConCampos(4, {QStringLiteral("C")}, {"NOM"}, {QStringLiteral("Caja")});
    InsertarRegistroConCampos(415, {cliente}, {"NOM", "TIP"}, {QStringLiteral("CLIENTE UNO"), 1});
    InsertarRegistroConCampos(415, {ventas}, {"NOM", "GRU"}, {QStringLiteral("VENTAS"), 7});
    InsertarRegistroConCampos(415, {caja}, {"NOM", "TIP"}, {QStringLiteral("CAJA"), 4});
    InsertarRegistroConCampos(71, {QStringLiteral("T1")}, {"NOM"}, {QStringLiteral("Tercero uno")});
    // The output VAT subaccounts of 21 % and 10 %, unless the company has them.
    CargarCuentasIVA(true);
    int num = 90;
    for (double tipo : {21.0, 10.0})
      if (BuscarCuentaIVA(true, 1, tipo).isEmpty()) {
        const QString rep = ExpandirCuenta(QStringLiteral("477") + QString::number(tipo, 'f', 0), digitos);
        InsertarRegistroConCampos(401, {QStringLiteral("1"), QString::number(++num)}, {"TIP", "POR", "IVASOP", "IVAREP"},
                                  {3, tipo, rep, rep});
      }
    CargarCuentasIVA(true);
    iva21 = BuscarCuentaIVA(true, 1, 21.0);
    iva10 = BuscarCuentaIVA(true, 1, 10.0);

    principal.Cinta()->ClickenOpcion(7);
    TF07H* f = principal.findChild<TF07H*>();
    abierta = f != nullptr;
    if (!f) {
      principal.close();
      return;
    }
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
    f->BaseIVA[0]->setV(1000.0);
    f->PorcentajeIVA[0]->setV(21.0);
    f->CuotaIVA[0]->setV(210.0);
    f->BaseIVA[1]->setV(200.0);
    f->PorcentajeIVA[1]->setV(10.0);
    f->CuotaIVA[1]->setV(20.0);
    f->TotalBasesIVA->setV(1200.0);
    f->TotalCuotas->setV(230.0);
    f->Total->setV(1430.0);
    f->SubcuentaDetalle->setText(ventas);
    f->ConceptoDetalle->setText(QStringLiteral("N/Fra. Nº 77"));
    f->ImporteDetalle->setV(1200.0);
    f->CalcularTotalCuentas();
    f->Tercero->setText(QStringLiteral("T1"));
    // One due date of the whole total.
    const QString clave = QStringLiteral("2024ÿFÿ1ÿ1");
    f->Barra1->InsertarRegistroDetalle(2, clave);
    f->Barra1->AsignarCamposDetalle(2, clave, QStringLiteral("VEN,IMP"), QStringLiteral("20240410ÿ1430"));
    // Collected at entry, entry C/1 of the cash subaccount.
    f->PeriodoPago->setText(QStringLiteral("2024"));
    f->SeriePago->setText(QStringLiteral("C"));
    f->DocumentoPago->setVe(1);
    f->SubcuentaPago->setText(caja);
    f->FechaPago->setVf(20240310);
    f->ConceptoPago->setText(QStringLiteral("Cobro N/Fra. Nº 77"));
    f->ImportePago->setV(1430.0);
    f->ModificadoPago->setText(QStringLiteral("*"));
    Mensajes().Limpiar();
    f->Fecha->Foco();
    // The invoice as typed, before it is saved.
    const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
    QDir().mkpath(carpeta);
    f->grab().save(QDir(carpeta).filePath(QStringLiteral("PantallaFacturasExpedidas.png")));
    Teclado::Pulsar(Qt::Key_F1);
    avisosGrabar = Mensajes().Textos();
    cabecera = Filas(6, QStringLiteral("F"), 1, {"ASITIP", "TIPINT", "CLIPRO", "FAC", "DEB", "HAB", "IMPCOB"});
    lineas = Filas(7, QStringLiteral("F"), 1, {"LIN", "CTA", "DEB", "HAB", "TER"});
    vencimientos = Filas(27, QStringLiteral("F"), 1, {"CLIPRO", "FEC", "VEN", "IMP", "TIP"});
    pagos = Filas(76, QStringLiteral("F"), 1, {"EJEPAG", "SERPAG", "DOCPAG", "CTAPAG", "IMPPAG"});
    cobro = Filas(6, QStringLiteral("C"), 1, {"ASITIP", "TIPINT", "DEB", "HAB"}) +
            Filas(7, QStringLiteral("C"), 1, {"LIN", "CTA", "DEB", "HAB", "CONTRA"});

    // Read back by its number, then deleted with F2, confirmed.
    f->Documento->setVe(1);
    f->Barra1->SalidaCampoClave(3, f->Barra1);
    leida = !f->Barra1->Insertar;
    totalLeido = f->Total->V();
    cobrosLeidos = f->NumCobrosAnteriores;
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    f->Fecha->Foco();
    Teclado::Pulsar(Qt::Key_F2);
    tras = Filas(6, QStringLiteral("F"), 1, {"COD"}) + Filas(7, QStringLiteral("F"), 1, {"LIN"}) +
           Filas(27, QStringLiteral("F"), 1, {"NUM"}) + Filas(76, QStringLiteral("F"), 1, {"LIN"}) +
           Filas(6, QStringLiteral("C"), 1, {"COD"}) + Filas(7, QStringLiteral("C"), 1, {"LIN"});
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta);
  EXPECT_EQ(avisosGrabar, QStringList()) << avisosGrabar.join('\n').toStdString();
  EXPECT_EQ(cabecera, (QStringList{"1 1 " + cliente + " 77 143000 143000 143000"}));
  EXPECT_EQ(lineas, (QStringList{"1 " + ventas + " 0 120000 ", "2 " + iva21 + " 0 21000 ", "3 " + iva10 + " 0 2000 ",
                                 "4 " + cliente + " 143000 0 T1"}));
  EXPECT_EQ(vencimientos, (QStringList{cliente + " 20240310 20240410 143000 1"}));
  EXPECT_EQ(pagos, (QStringList{"2024 C 1 " + caja + " 143000"}));
  EXPECT_EQ(cobro, (QStringList{"0 13 143000 143000", "1 " + caja + " 143000 0 " + cliente,
                                "2 " + cliente + " 0 143000 " + caja}));
  EXPECT_TRUE(leida);
  EXPECT_DOUBLE_EQ(totalLeido, 1430.0);
  EXPECT_EQ(cobrosLeidos, 1);
  EXPECT_EQ(tras, QStringList()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"¿Está seguro que desea borrar el registro?|"})
      << Mensajes().Textos().join('\n').toStdString();
}

}  // namespace
