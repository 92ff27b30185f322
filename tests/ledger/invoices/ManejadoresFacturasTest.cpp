// The header and amounts handlers of the invoice registers, worked by the
// keyboard on the local engine (the routines they call run on every engine
// in the accounting tests): a customer applied with its rates, withholding,
// kind, defaults and the recomputation of the bases typed before; the kind
// question; the tax-id search; the invoice typed by its total with the
// surcharge bases total kept in step; the withholding without a kind; the
// duplicate-number question; a predefined concept.

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/TiposIVA.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/Tablas.h"
#include "ledger/invoices/P07H.h"
#include "ledger/invoices/P08H.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/Teclado.h"

#include <gtest/gtest.h>

namespace {

const QList<int> kFicheros = {4, 5, 6, 19, 20, 25, 26, 27, 28, 59, 67, 71, 78, 80, 401, 415, 428, 443, 447};

qint64 C(double v) { return std::llround(v * 100.0); }

void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

class ManejadoresFacturas : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int f : kFicheros) ASSERT_FALSE(tablas_catalogo::ColumnasInstaladas(f).isEmpty()) << f;
    ReiniciarEstado();
    ParametrosActual().DigitosPlan = 9;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    // The general (2) and reduced (3) VAT tables and the professional
    // withholding table (1) as shipped.
    TFilaTipoIVA g;
    g.TIP = 1;
    g.COD = 2;
    g.DES[0] = 20120901;
    g.TIVA[0] = 21.0;
    g.TREC[0] = 5.2;
    g.DES[1] = 20100701;
    g.HAS[1] = 20120831;
    g.TIVA[1] = 18.0;
    g.TREC[1] = 4.0;
    TFilaTipoIVA r;
    r.TIP = 1;
    r.COD = 3;
    r.DES[0] = 20120901;
    r.TIVA[0] = 10.0;
    r.TREC[0] = 1.4;
    TFilaTipoIVA p15;
    p15.TIP = 2;
    p15.COD = 1;
    p15.TIPRET = 1;
    p15.DES[0] = 20150712;
    p15.TIVA[0] = 15.0;
    p15.DES[1] = 20150101;
    p15.HAS[1] = 20150711;
    p15.TIVA[1] = 19.0;
    CargarTablasIVA({g, r, p15});
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    e->App().Moneda = MoEuros;
    for (int f : kFicheros) {
      const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
      for (QString s : SentenciasCrearTablaFichero(mbLocal, TEmpresaPantalla::Tabla(f), columnas, false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(TEmpresaPantalla::Tabla(f), QStringLiteral("%1")));
    }
    e->Insertar(20, {{"COD", "2024"}, {"NOM", "Año 2024"}, {"INI", 20240101}, {"FIN", 20241231}, {"MON", 2}});
    e->Insertar(4, {{"COD", "A"}, {"NOM", "General"}});
    e->Insertar(4, {{"COD", "B"}, {"NOM", "Segunda"}});
    e->Insertar(67, {{"COD", 1}, {"SER", "TE"}, {"TIP", 1}, {"DEF", "*"}});
    e->Insertar(67, {{"COD", 1}, {"SER", "A"}, {"TIP", 1}, {"DEF", "*"}, {"CLA303", 1}});
    e->Insertar(415, {{"COD", "430000001"}, {"NOM", "CLIENTE UNO"}, {"TIP", 1}, {"NIF", "11111111H"}});
    e->Insertar(415, {{"COD", "430000002"}, {"NOM", "CLIENTE CON RECARGO"}, {"TIP", 1}, {"REC", "*"}});
    e->Insertar(415, {{"COD", "430000003"}, {"NOM", "PROFESIONAL"}, {"TIP", 1}, {"NIF", "12345678Z"},
                      {"FORPAG", "Transferencia"}, {"TIVA1", 2}, {"TIVA2", 3}, {"TRET", 1}, {"TIPFAC", 11},
                      {"GEN", "*"}, {"CTAASO", "705000001"}, {"CPDEF", "572000001"}});
    e->Insertar(415, {{"COD", "400000001"}, {"NOM", "PROVEEDOR UNO"}, {"TIP", 2}});
    e->Insertar(415, {{"COD", "572000001"}, {"NOM", "BANCO"}, {"TIP", 4}});
  }
  void TearDown() override {
    p.reset();
    e.reset();
    ReiniciarEstado();
  }
  // The screen open on a new invoice, document 1 of series A, dated.
  void Abrir() {
    p = std::make_unique<TF07H>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    Teclear(p->Ejercicio, QStringLiteral("2024"));
    Teclear(p->Serie, QStringLiteral("A"));
    Teclear(p->Documento, QStringLiteral("1"));
    ASSERT_TRUE(p->Barra1->Insertar);
    Teclear(p->Fecha, QStringLiteral("10/03/2024"));
    Mensajes().Limpiar();
  }
  void Teclear(QWidget* Campo, const QString& Texto) {
    if (auto* c = dynamic_cast<TControlDatos*>(Campo)) c->Foco();
    if (!Texto.isEmpty()) Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  // The customer applied as leaving its look-up field does.
  void Cliente(const char* Codigo) {
    p->Subcuenta->Foco();
    p->Subcuenta->setText(QString::fromLatin1(Codigo));
    p->SubcuentaSalidaconCambio(p->Subcuenta);
  }
  std::string Vistos() const { return Mensajes().Textos().join('\n').toStdString(); }

  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TPantallaFacturas> p;
};

TEST_F(ManejadoresFacturas, ClienteAplicadoConSusTiposRetencionYDefectos) {
  Abrir();
  ParametrosActual().CriterioCaja = true;
  p->FechaFactura->setVf(20150711);
  // A base typed before the customer is chosen, at no rate yet.
  p->PorcentajeIVA[0]->setV(0.0);
  p->BaseIVA[0]->setV(100.0);
  Cliente("430000003");
  EXPECT_EQ(p->Nombre->Text().trimmed(), QStringLiteral("PROFESIONAL")) << Vistos();
  EXPECT_EQ(p->NIF->Text().trimmed(), QStringLiteral("12345678Z"));
  EXPECT_EQ(p->FormadePago->Text().trimmed(), QStringLiteral("Transferencia"));
  EXPECT_EQ(p->PorcentajeIVA[0]->V(), 21.0);
  EXPECT_EQ(p->PorcentajeIVA[1]->V(), 10.0);
  EXPECT_EQ(p->PorcentajeIVA[2]->V(), 0.0);
  EXPECT_EQ(p->TipoRetencion->Ve(), 1);
  EXPECT_EQ(p->PorcentajeRetencion->V(), 19.0);
  // The base typed before is recomputed with the new rates.
  EXPECT_EQ(C(p->CuotaIVA[0]->V()), 2100);
  EXPECT_EQ(C(p->BaseRetencion->V()), 10000);
  EXPECT_EQ(C(p->CuotaRetencion->V()), 1900);
  EXPECT_EQ(C(p->Total->V()), 10200);
  EXPECT_EQ(C(p->TotalFacturaVencimientos->V()), 10200);
  EXPECT_EQ(p->ClasificacionFactura->Ve(), 9);
  EXPECT_EQ(p->CriterioCaja->Text(), QStringLiteral("*"));
  EXPECT_EQ(p->CuentaporDefecto, QStringLiteral("705000001"));
  EXPECT_EQ(p->CuentaVencimientos->Text().trimmed(), QStringLiteral("572000001"));
  EXPECT_EQ(p->CtaActual, QStringLiteral("430000003"));
  EXPECT_TRUE(p->PanelBarraCliente->isVisibleTo(p.get()));
  // A generic customer: the tax id is typed next.
  EXPECT_EQ(Teclado::Foco(), p->NIF->Edicion);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();

  // On the next day of the professional table the rate is 15.
  p->FechaFactura->setVf(20150712);
  Cliente("430000001");
  Cliente("430000003");
  EXPECT_EQ(p->PorcentajeRetencion->V(), 15.0);
  EXPECT_EQ(C(p->Total->V()), 10600);
}

TEST_F(ManejadoresFacturas, SubcuentaDeOtroTipoPreguntaConElNoPreseleccionado) {
  Abrir();
  Mensajes().Responder(false);
  Cliente("400000001");
  ASSERT_EQ(Mensajes().mostrados.size(), 1) << Vistos();
  const TMensajeMostrado& m = Mensajes().mostrados[0];
  EXPECT_EQ(m.tipo, TMensajeMostrado::Confirmacion);
  EXPECT_EQ(m.linea1, QStringLiteral("La subcuenta no se corresponde con la de un cliente"));
  EXPECT_EQ(m.linea2, QStringLiteral("Confirme que desea introducir la subcuenta"));
  EXPECT_FALSE(m.botonSi);
  EXPECT_TRUE(p->Subcuenta->Text().trimmed().isEmpty());
  EXPECT_TRUE(p->Nombre->Text().trimmed().isEmpty());
  EXPECT_FALSE(p->PanelBarraCliente->isVisibleTo(p.get()));
}

TEST_F(ManejadoresFacturas, BusquedaPorNIF) {
  Abrir();
  Teclear(p->NIF, QStringLiteral("87654321X"));
  ASSERT_EQ(Mensajes().mostrados.size(), 1) << Vistos();
  EXPECT_EQ(Mensajes().mostrados[0].linea1, QStringLiteral("No existe ningún Cliente con el N.I.F. indicado"));
  EXPECT_TRUE(p->NIF->Text().trimmed().isEmpty());
  Mensajes().Limpiar();
  Teclear(p->NIF, QStringLiteral("11111111H"));
  EXPECT_EQ(p->Subcuenta->Text().trimmed(), QStringLiteral("430000001"));
  EXPECT_EQ(p->Nombre->Text().trimmed(), QStringLiteral("CLIENTE UNO"));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
}

TEST_F(ManejadoresFacturas, PorElTotalConRecargoYBasesDeRecargoAlDia) {
  ParametrosActual().TiposIVA[1] = 21.0;
  ParametrosActual().TiposRecargo[1] = 5.2;
  Abrir();
  Cliente("430000002");
  ASSERT_TRUE(p->RecargoEquivalencia) << Vistos();
  p->BaseIVA[0]->setV(0.0);
  // Leaving the first rate with no base: the invoice is typed by its total.
  p->PorcentajeIVA[0]->setV(21.0);
  p->SalidaTiposIVA(p->PorcentajeIVA[0]);
  EXPECT_EQ(p->Total->V(), 0.0);
  Teclear(p->Total, QStringLiteral("121"));

  EXPECT_EQ(C(p->BaseIVA[0]->V()), 9588);
  EXPECT_EQ(C(p->CuotaIVA[0]->V()), 2013);
  EXPECT_EQ(C(p->CuotaRecargo[0]->V()), 499);
  EXPECT_EQ(C(p->Total->V()), 12100);
  // The surcharge bases total the header stores follows the base.
  EXPECT_EQ(C(p->BaseRecargo[0]->V()), 9588);
  EXPECT_EQ(C(p->TotalBasesRecargo->V()), 9588);
  // Leaving a rate with a new base there keeps it in step too.
  p->BaseIVA[1]->setV(50.0);
  p->PorcentajeIVA[1]->setV(21.0);
  p->SalidaTiposIVA(p->PorcentajeIVA[1]);
  EXPECT_EQ(C(p->BaseRecargo[1]->V()), 5000);
  EXPECT_EQ(C(p->TotalBasesRecargo->V()), 14588);
}

TEST_F(ManejadoresFacturas, RetencionSinTipo) {
  Abrir();
  Cliente("430000001");
  Teclear(p->BaseIVA[0], QStringLiteral("1000"));
  Teclear(p->BaseRetencion, QStringLiteral("1000"));
  ASSERT_EQ(Mensajes().mostrados.size(), 1) << Vistos();
  EXPECT_EQ(Mensajes().mostrados[0].linea1, QStringLiteral("Debe indicar el tipo de retención"));
  EXPECT_EQ(p->BaseRetencion->V(), 0.0);
  EXPECT_EQ(p->CuotaRetencion->V(), 0.0);
  EXPECT_TRUE(p->TipoRetencion->isAncestorOf(Teclado::Foco()));
}

TEST_F(ManejadoresFacturas, NumeroRepetidoPreguntaConElSiPreseleccionado) {
  e->Insertar(6, {{"EJE", "2024"}, {"SER", "B"}, {"COD", 4}, {"FEC", 20240310}, {"ASITIP", 1}, {"TIPINT", 1},
                  {"FAC", "100"}, {"VAC1", 100}, {"CLIPRO", "430000001"}});
  Abrir();
  Mensajes().Responder(false);
  Teclear(p->NumeroFactura, QStringLiteral("100"));
  ASSERT_EQ(Mensajes().mostrados.size(), 1) << Vistos();
  const TMensajeMostrado& m = Mensajes().mostrados[0];
  EXPECT_EQ(m.linea1, QStringLiteral("Existe una factura emitida con ese número en el Documento B.4"));
  EXPECT_EQ(m.linea2, QStringLiteral("Confirme si desea acceder a dicho documento"));
  EXPECT_TRUE(m.botonSi);
  // "No" keeps the number.
  EXPECT_EQ(p->NumeroFactura->Text().trimmed(), QStringLiteral("100"));
  EXPECT_EQ(p->FacturaEntero->Ve(), 100);
  // Without the check there is no search.
  Mensajes().Limpiar();
  ParametrosActual().ChequeoFactura = false;
  Teclear(p->NumeroFactura, QStringLiteral("10"));
  Teclear(p->NumeroFactura, QStringLiteral("100"));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
}

TEST_F(ManejadoresFacturas, ConceptoPredefinido) {
  e->Insertar(19, {{"COD", "AB"}, {"NOM", "Alquiler de local"}});
  Abrir();
  Teclear(p->Concepto, QStringLiteral("*ab"));
  EXPECT_EQ(p->Concepto->Text().trimmed(), QStringLiteral("Alquiler de local"));
  EXPECT_EQ(p->ConceptoActual, QStringLiteral("Alquiler de local"));
  Teclear(p->Concepto, QStringLiteral("*zz"));
  EXPECT_EQ(p->Concepto->Text().trimmed(), QStringLiteral("*zz"));
}

}  // namespace
