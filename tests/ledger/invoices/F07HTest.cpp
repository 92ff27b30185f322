// The invoice registers, screens 7 (issued) and 8 (received), on a company
// made from the shipped field catalogue, on every engine that runs here:
// the first activation with and without a default series (the catch-all
// never taken), the pages passed over and their tab pictures, the window
// and VAT block heights of a surcharge invoice, F5/F6 past the 'D' entries,
// an entry of the other kind, a 'D' entry, an unknown period and series, a
// date outside the period, the hand-over of an invoice to an open screen,
// the currency of a second activation and the narrow screen with document
// management; reading never writes.

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <memory>

#include "accounting/LineasFactura.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "support/TablasCatalogo.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/DialogosDigitalizacion.h"
#include "controls/Pestana.h"
#include "data/Importes.h"
#include "data/Tablas.h"
#include "ledger/invoices/FramePagosFacturas.h"
#include "ledger/invoices/FrameSubcuentasFacturas.h"
#include "ledger/invoices/P07H.h"
#include "ledger/invoices/P08H.h"
#include "platform/db/ClientDataSet.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/widgets/Teclado.h"

#include <gtest/gtest.h>

namespace {

const QList<int> kFicheros = {4, 5, 6, 19, 20, 25, 26, 27, 28, 59, 67, 71, 76, 78, 80, 401, 415, 428, 443, 447};

void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

class BaseFacturas : public ::testing::Test {
 public:
  void Preparar(TMotorBD Motor) {
    for (int f : kFicheros) ASSERT_FALSE(tablas_catalogo::ColumnasInstaladas(f).isEmpty()) << f;
    ReiniciarEstado();
    ParametrosActual().DigitosPlan = 9;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    e = std::make_unique<TEmpresaPantalla>(Motor);
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    e->App().Moneda = MoEuros;
    for (int f : kFicheros) {
      const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
      for (QString s : SentenciasCrearTablaFichero(Motor, TEmpresaPantalla::Tabla(f), columnas, false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(TEmpresaPantalla::Tabla(f), QStringLiteral("%1")));
    }
    e->Insertar(20, {{"COD", "2024"}, {"NOM", "Año 2024"}, {"INI", 20240101}, {"FIN", 20241231}, {"MON", 2}});
    e->Insertar(20, {{"COD", "2001"}, {"NOM", "Año 2001"}, {"INI", 20010101}, {"FIN", 20011231}, {"MON", 1}});
    e->Insertar(4, {{"COD", "A"}, {"NOM", "General"}});
    e->Insertar(4, {{"COD", "B"}, {"NOM", "Segunda"}});
    e->Insertar(415, {{"COD", "430000001"}, {"NOM", "Cliente uno"}, {"TIP", 1}});
    e->Insertar(415, {{"COD", "430000002"}, {"NOM", "Cliente con recargo"}, {"TIP", 1}, {"REC", "*"}});
    e->Insertar(415, {{"COD", "400000001"}, {"NOM", "Proveedor uno"}, {"TIP", 2}});
  }
  // A stored invoice of kind Tipo (1 issued, 2 received, 0 a plain entry).
  void Factura(const char* Serie, int Numero, int Tipo, int VAC1, const QVariantMap& Otros = {}) {
    QVariantMap f{{"EJE", "2024"}, {"SER", Serie}, {"COD", Numero}, {"FEC", 20240300 + Numero},
                  {"DES", QStringLiteral("FACTURA %1").arg(Numero)}, {"ASITIP", Tipo}, {"TIPINT", Tipo ? 1 : 0},
                  {"VAC1", VAC1}, {"FAC", QString::number(VAC1)}, {"CLIPRO", Tipo == 2 ? "400000001" : "430000001"},
                  {"BIVA1", 100.0}, {"PIVA1", 21.0}, {"CIVA1", 21.0}, {"TOTBAS", 100.0}, {"TOTFAC", 121.0}};
    for (auto i = Otros.cbegin(); i != Otros.cend(); ++i) f.insert(i.key(), i.value());
    e->Insertar(6, f);
  }
  void SeriesPorDefecto() {
    e->Insertar(67, {{"COD", 1}, {"SER", "TE"}, {"TIP", 1}, {"DEF", "*"}, {"CLA303", 10}});
    e->Insertar(67, {{"COD", 1}, {"SER", "A"}, {"TIP", 1}, {"DEF", "*"}, {"CLA303", 11}, {"CLAVE", 0}});
    e->Insertar(67, {{"COD", 1}, {"SER", "TR"}, {"TIP", 2}, {"DEF", "*"}});
    e->Insertar(67, {{"COD", 1}, {"SER", "B"}, {"TIP", 2}, {"DEF", "*"}, {"CLA303", 11}});
  }
  template <class T>
  void Abrir() {
    p = std::make_unique<T>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  void TearDown() override {
    p.reset();
    e.reset();
    ReiniciarEstado();
  }
  void Teclear(QWidget* Campo, const QString& Texto) {
    if (auto* c = dynamic_cast<TControlDatos*>(Campo)) c->Foco();
    if (!Texto.isEmpty()) Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  void Leer(const QString& Serie, int Numero) {
    Teclear(p->Serie, Serie);
    Teclear(p->Documento, QString::number(Numero));
  }
  // Every header row, as text, to see that reading wrote nothing.
  QStringList Cabeceras() {
    QStringList r;
    for (const QVariantMap& f : e->Filas(6, QStringLiteral("EJE,SER,COD"))) {
      QStringList v;
      for (auto i = f.cbegin(); i != f.cend(); ++i) v << i.key() + "=" + i.value().toString().trimmed();
      r << v.join(',');
    }
    return r;
  }
  // The tab pictures shown: "n:ON" or "n:OFF", left to right.
  QStringList Pestanas() const {
    QList<QLabel*> vistas;
    for (QLabel* l : p->PestanasON) if (l->isVisibleTo(p.get())) vistas << l;
    for (QLabel* l : p->PestanasOFF) if (l->isVisibleTo(p.get())) vistas << l;
    std::sort(vistas.begin(), vistas.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    QStringList r;
    for (QLabel* l : vistas) r << l->objectName().mid(7);
    return r;
  }
  std::string Vistos() const { return Mensajes().Textos().join('\n').toStdString(); }

  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TPantallaFacturas> p;
};

class Facturas : public BaseFacturas, public ::testing::WithParamInterface<TMotorBD> {
 protected:
  void SetUp() override { Preparar(GetParam()); }
};

TEST_P(Facturas, PrimeraActivacionConSeriePorDefectoProponeDocumentoYNumero) {
  SeriesPorDefecto();
  Factura("A", 1, 1, 3);
  Factura("A", 4, 1, 17);
  Factura("B", 2, 1, 9);
  Abrir<TF07H>();
  EXPECT_EQ(p->Ejercicio->Text(), QStringLiteral("2024"));
  EXPECT_EQ(p->Serie->Text(), QStringLiteral("A"));
  EXPECT_EQ(p->Documento->Ve(), 5);
  EXPECT_EQ(p->NumeroFactura->Text(), QStringLiteral("18"));
  EXPECT_EQ(p->FacturaEntero->Ve(), 18);
  // CLA303 11 is classification 9 on the issued screen; CLAVE 0 key 1.
  EXPECT_EQ(p->ClasificacionFactura->Ve(), 9);
  EXPECT_EQ(p->Clave340->Ve(), 1);
  EXPECT_EQ(Teclado::Foco(), p->Fecha->Edicion);
  EXPECT_TRUE(DatosPrincipal().AbiertoExpedidas);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
  p.reset();
  EXPECT_FALSE(DatosPrincipal().AbiertoExpedidas);
}

TEST_P(Facturas, RecibidasConSuSeriePorDefectoYRegistroVacio) {
  SeriesPorDefecto();
  Factura("A", 1, 1, 3);
  Abrir<TF08H>();
  EXPECT_EQ(p->Serie->Text(), QStringLiteral("B"));
  EXPECT_EQ(p->Documento->Ve(), 1);
  // No received invoice yet: number 1; CLA303 11 is 12 on this screen.
  EXPECT_EQ(p->NumeroFactura->Text(), QStringLiteral("1"));
  EXPECT_EQ(p->ClasificacionFactura->Ve(), 12);
  EXPECT_TRUE(DatosPrincipal().AbiertoRecibidas);
}

TEST_P(Facturas, SinSeriePorDefectoEsperaEnLaSerieYNuncaTomaLaGeneral) {
  e->Insertar(67, {{"COD", 1}, {"SER", "TE"}, {"TIP", 1}, {"DEF", "*"}, {"CLA303", 5}, {"CLAVE", 3}, {"SUP", "*"}});
  Abrir<TF07H>();
  EXPECT_TRUE(p->Serie->Text().isEmpty());
  EXPECT_EQ(p->Documento->Ve(), 0);
  EXPECT_EQ(Teclado::Foco(), p->Serie->Edicion);
  EXPECT_FALSE(p->Suplidos->isVisibleTo(p.get()));
  // Series A has no settings of its own: the catch-all's apply.
  Teclear(p->Serie, QStringLiteral("A"));
  EXPECT_EQ(p->Documento->Ve(), 1);
  // The bar proposes the number before the series' settings are read;
  // the invoice opened with the document takes them.
  Teclear(p->Documento, QStringLiteral("2"));
  ASSERT_TRUE(p->Barra1->Insertar);
  EXPECT_EQ(p->ClasificacionFactura->Ve(), 5);
  EXPECT_EQ(p->Clave340->Ve(), 3);
  EXPECT_TRUE(p->Suplidos->isVisibleTo(p.get()));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
}

TEST_P(Facturas, UnaRecibidaEnLaPantallaDeEmitidasSeRechazaYAbreUnaNueva) {
  Factura("A", 1, 1, 3);
  Factura("A", 2, 2, 5);
  const QStringList antes = Cabeceras();
  Abrir<TF07H>();
  Leer(QStringLiteral("A"), 2);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El asiento no es una Factura Emitida|"}) << Vistos();
  EXPECT_TRUE(p->Barra1->Insertar);
  EXPECT_EQ(p->Documento->Ve(), 3);
  EXPECT_EQ(p->NumeroFactura->Text(), QStringLiteral("4"));
  EXPECT_EQ(Cabeceras(), antes);
}

TEST_P(Facturas, UnaFacturaDSinAccesoNoSeMuestra) {
  Factura("A", 1, 1, 3, {{"DOB", "*"}, {"DES", "SECRETA"}});
  const QStringList antes = Cabeceras();
  Abrir<TF07H>();
  Leer(QStringLiteral("A"), 1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No se puede acceder al asiento D|"}) << Vistos();
  EXPECT_TRUE(p->Barra1->Insertar);
  EXPECT_EQ(p->Documento->Ve(), 2);
  EXPECT_NE(p->Concepto->Text().trimmed(), QStringLiteral("SECRETA"));
  EXPECT_EQ(Cabeceras(), antes);
}

TEST_P(Facturas, LeeUnaFacturaConRecargoYCreceLaVentana) {
  Factura("A", 1, 1, 3,
          {{"CLIPRO", "430000002"}, {"BREC1", 100.0}, {"PREC1", 5.2}, {"CREC1", 5.2}, {"TOTFAC", 126.2}});
  Factura("A", 2, 1, 4);
  const QStringList antes = Cabeceras();
  Abrir<TF07H>();
  Leer(QStringLiteral("A"), 1);
  ASSERT_FALSE(p->Barra1->Insertar) << Vistos();
  EXPECT_EQ(p->Concepto->Text().trimmed(), QStringLiteral("FACTURA 1"));
  EXPECT_TRUE(p->RecargoEquivalencia);
  EXPECT_EQ(p->TableroBases->height(), 122);
  EXPECT_EQ(p->height(), 545);
  EXPECT_TRUE(p->BaseRecargo[0]->isVisibleTo(p.get()));
  EXPECT_TRUE(p->PanelBarraDocumento->isVisibleTo(p.get()));
  EXPECT_FALSE(p->PanelBarraCopiar->isVisibleTo(p.get()));
  EXPECT_DOUBLE_EQ(p->TotalFacturaVencimientos->V(), 126.2);
  EXPECT_FALSE(p->TieneOtrosDatos);
  EXPECT_TRUE(p->BotonOtrosDatosNO->isVisibleTo(p.get()));

  Leer(QStringLiteral("A"), 2);
  EXPECT_FALSE(p->RecargoEquivalencia);
  EXPECT_EQ(p->TableroBases->height(), 78);
  EXPECT_EQ(p->height(), 501);
  EXPECT_FALSE(p->BaseRecargo[0]->isVisibleTo(p.get()));
  EXPECT_EQ(Cabeceras(), antes);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
}

// The further lines shown: the frames of the panel that are visible.
template <class T>
QStringList LineasVisibles(QWidget* Tablero) {
  QStringList r;
  for (T* f : Tablero->findChildren<T*>())
    if (f->isVisibleTo(Tablero)) r << f->objectName();
  r.sort();
  return r;
}

TEST_P(Facturas, LasLineasYLosCobrosSeLeenConLaFactura) {
  Factura("A", 1, 1, 3, {{"TOTFAC", 1210.0}});
  Factura("A", 2, 1, 4);
  const QStringList c59 = {"EJE", "SER", "DOC", "LIN", "CTA", "CON", "IMP"};
  auto linea = [&](int doc, int lin, const char* cta, double imp) {
    e->Insertar(59, {{"EJE", "2024"}, {"SER", "A"}, {"DOC", doc}, {"LIN", lin}, {"CTA", cta},
                     {"CON", QStringLiteral("Línea %1").arg(lin)}, {"IMP", imp}});
  };
  linea(1, 1, "700000000", 500.0);
  linea(1, 2, "705000000", 300.0);
  linea(1, 4, "759000000", 200.0);
  linea(2, 1, "700000000", 100.0);
  auto cobro = [&](int lin, int doc, double imp, int medio, const char* metalico) {
    e->Insertar(76, {{"EJE", "2024"}, {"SER", "A"}, {"DOC", 1}, {"LIN", lin}, {"EJEPAG", "2024"}, {"SERPAG", "C"},
                     {"DOCPAG", doc}, {"CTAPAG", "570000000"}, {"FECPAG", 20240301}, {"CONPAG", "Cobro"},
                     {"IMPPAG", imp}, {"METPAG", metalico}, {"MEDPAG", medio}, {"DESPAG", ""}});
  };
  cobro(1, 7, 1000.0, 0, "");
  cobro(2, 9, 100.0, 2, "");
  Abrir<TF07H>();
  Leer(QStringLiteral("A"), 1);
  ASSERT_FALSE(p->Barra1->Insertar) << Vistos();
  EXPECT_EQ(p->SubcuentaDetalle->Text().trimmed(), QStringLiteral("700000000"));
  EXPECT_EQ(std::llround(p->ImporteDetalle->V() * 100), 50000);
  EXPECT_EQ(LineasVisibles<TSubcuentasFacturas>(p->TableroSubcuentas), (QStringList{"FrameS0", "FrameS1"}));
  ASSERT_EQ(p->NumRelacionSubcuentas, 2);
  EXPECT_EQ(p->RelacionSubcuentas[1]->SubcuentaDetalle->Text().trimmed(), QStringLiteral("759000000"));
  EXPECT_EQ(p->RelacionSubcuentas[1]->SubcuentaDetalle->Tag(), 2);
  EXPECT_EQ(p->TableroSubcuentas->height(), 25 * 2 + 63);
  // The collections: the fixed line, one further line with data, and an
  // empty line since 1,100.00 does not reach the total.
  EXPECT_EQ(p->DocumentoPago->Ve(), 7);
  EXPECT_TRUE(p->BotonOtrosPagoNO->isVisibleTo(p.get()));
  ASSERT_EQ(p->NumRelacionPagos, 2) << Vistos();
  EXPECT_EQ(p->RelacionPagos[0]->DocumentoPago->Ve(), 9);
  EXPECT_TRUE(p->RelacionPagos[0]->BotonOtrosPagoSI->isVisibleTo(p.get()));
  EXPECT_FALSE(p->RelacionPagos[0]->BotonOtrosPagoNO->isVisibleTo(p.get()));
  EXPECT_TRUE(p->RelacionPagos[1]->PeriodoPago->Text().trimmed().isEmpty());
  EXPECT_EQ(p->NumCobrosAnteriores, 2);
  EXPECT_EQ(p->DocCobrosAnteriores[1], 7);
  EXPECT_EQ(p->SerieCobrosAnteriores[2], QStringLiteral("C"));
  EXPECT_TRUE(p->LineasPago()[0].Modificado.isEmpty());

  // An invoice with one line and no collection: no further line shows.
  Leer(QStringLiteral("A"), 2);
  EXPECT_EQ(p->SubcuentaDetalle->Text().trimmed(), QStringLiteral("700000000"));
  EXPECT_EQ(std::llround(p->ImporteDetalle->V() * 100), 10000);
  EXPECT_TRUE(LineasVisibles<TSubcuentasFacturas>(p->TableroSubcuentas).isEmpty());
  EXPECT_TRUE(LineasVisibles<TPagosFacturas>(p->TableroPagos).isEmpty());
  EXPECT_EQ(p->NumRelacionSubcuentas, 0);
  EXPECT_EQ(p->NumCobrosAnteriores, 0);
  EXPECT_EQ(p->TableroSubcuentas->height(), 63);
  EXPECT_EQ(p->height(), 501);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
}

TEST_P(Facturas, OtrosDatosMarcanSuBoton) {
  Factura("A", 1, 1, 3, {{"NO347", "*"}});
  Abrir<TF07H>();
  Leer(QStringLiteral("A"), 1);
  EXPECT_TRUE(p->TieneOtrosDatos);
  EXPECT_TRUE(p->BotonOtrosDatosSI->isVisibleTo(p.get()));
  EXPECT_FALSE(p->BotonOtrosDatosNO->isVisibleTo(p.get()));
}

TEST_P(Facturas, ProrrataGeneralEnRecibidas) {
  e->Insertar(20, {{"COD", "2025"}, {"NOM", "Año 2025"}, {"INI", 20250101}, {"FIN", 20251231}, {"MON", 2},
                   {"CALPRO", 2}, {"PRO", 80.0}});
  ParametrosActual().PeriodoDefecto = QStringLiteral("2025");
  ParametrosActual().CuentaProrrata = QStringLiteral("634000000");
  e->Insertar(6, {{"EJE", "2025"}, {"SER", "A"}, {"COD", 1}, {"FEC", 20250110}, {"ASITIP", 2}, {"TIPINT", 1},
                  {"VAC1", 1}, {"CLIPRO", "400000001"}, {"PROIVA", "*"}});
  e->Insertar(59, {{"EJE", "2025"}, {"SER", "A"}, {"DOC", 1}, {"LIN", 1}, {"CTA", "600000000"}, {"IMP", 100.0}});
  e->Insertar(59, {{"EJE", "2025"}, {"SER", "A"}, {"DOC", 1}, {"LIN", 2}, {"CTA", "634000000"}, {"IMP", 4.2}});
  const QStringList antes = Cabeceras();
  Abrir<TF08H>();
  EXPECT_EQ(p->HayProrrata, 2);
  EXPECT_DOUBLE_EQ(p->PorProrrata, 80.0);
  ASSERT_NE(p->Prorrata, nullptr);
  EXPECT_TRUE(p->Prorrata->isVisibleTo(p.get()));
  // With the pro-rata mark shown the header's fields move left.
  EXPECT_EQ(p->ClasificacionFactura->x(), 527);
  Leer(QStringLiteral("A"), 2);
  ASSERT_TRUE(p->Barra1->Insertar);
  EXPECT_EQ(p->Prorrata->Text(), QStringLiteral("*"));
  Leer(QStringLiteral("A"), 1);
  ASSERT_FALSE(p->Barra1->Insertar) << Vistos();
  EXPECT_EQ(std::llround(p->ImportePro * 100), 420);
  EXPECT_EQ(Cabeceras(), antes);
  // A period without pro-rata hides the mark and gives the fields back
  // (leaving the date forward goes to the supplier first).
  p->Subcuenta->Foco();
  Teclear(p->Ejercicio, QStringLiteral("2024"));
  EXPECT_EQ(p->HayProrrata, 0) << Vistos();
  EXPECT_FALSE(p->Prorrata->isVisibleTo(p.get()));
  EXPECT_EQ(p->ClasificacionFactura->x(), 632);
}

TEST_P(Facturas, ElDocumentoGuardadoDeLaFacturaSeBuscaPorSuClave) {
  const QString carpeta = e->Raiz() + QStringLiteral("/GD");
  QDir().mkpath(carpeta + QStringLiteral("/2024"));
  e->App().RutaTemporales = e->Raiz() + QStringLiteral("/TEMP");
  QDir().mkpath(e->App().RutaTemporales);
  ParametrosActual().Digitalizacion = true;
  ParametrosActual().EmitidasDig = true;
  ParametrosActual().RutaGestionDocumental = carpeta;
  Factura("A", 1, 1, 3);
  Abrir<TF07H>();
  ASSERT_TRUE(p->ParametrosGD);
  Leer(QStringLiteral("A"), 1);
  ASSERT_FALSE(p->Barra1->Insertar);
  // Nothing stored: no message, no document.
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
  EXPECT_EQ(p->FicDocumento.FicheroOrigen, e->App().BDatos + QStringLiteral("_F2024_A_1"));
  EXPECT_EQ(p->FicDocumento.FicheroOrigenGesDoc, e->App().BDatos + QStringLiteral("_CON_201_EXPEDIDA_2024_A_1"));
  EXPECT_TRUE(p->FicDocumento.ExtensionOrigen.isEmpty());
}

TEST_P(Facturas, F5YF6PasanSobreLasFacturasD) {
  Factura("A", 2, 1, 2);
  Factura("A", 3, 1, 3, {{"DOB", "*"}});
  Factura("A", 5, 1, 5);
  Abrir<TF07H>();
  Leer(QStringLiteral("A"), 2);
  ASSERT_FALSE(p->Barra1->Insertar);
  Teclado::Pulsar(Qt::Key_F6);
  // 3 is a 'D' entry: the next number without a record opens a new one.
  EXPECT_EQ(p->Documento->Ve(), 4);
  EXPECT_TRUE(p->Barra1->Insertar);
  Leer(QStringLiteral("A"), 5);
  ASSERT_FALSE(p->Barra1->Insertar);
  Teclado::Pulsar(Qt::Key_F5);
  EXPECT_EQ(p->Documento->Ve(), 2);
  EXPECT_FALSE(p->Barra1->Insertar);
  EXPECT_EQ(p->Concepto->Text().trimmed(), QStringLiteral("FACTURA 2"));
  // From 2 nothing before it is on file: F5 stops at 1 without reading.
  Teclado::Pulsar(Qt::Key_F5);
  EXPECT_EQ(p->Documento->Ve(), 1);
  EXPECT_EQ(p->Concepto->Text().trimmed(), QStringLiteral("FACTURA 2"));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
}

TEST_P(Facturas, ConAccesoBF6SeDetieneEnLaFacturaD) {
  ParametrosActual().AccesoaB = true;
  Factura("A", 2, 1, 2);
  Factura("A", 3, 1, 3, {{"DOB", "*"}});
  Abrir<TF07H>();
  Leer(QStringLiteral("A"), 2);
  Teclado::Pulsar(Qt::Key_F6);
  EXPECT_EQ(p->Documento->Ve(), 3);
  EXPECT_FALSE(p->Barra1->Insertar);
  EXPECT_TRUE(p->Doble->isVisibleTo(p.get()));
}

TEST_P(Facturas, F5ConSerieVaciaNoLeeNada) {
  Abrir<TF07H>();
  p->Documento->setVe(4);
  Teclado::Pulsar(Qt::Key_F5);
  EXPECT_EQ(p->Documento->Ve(), 4);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
}

TEST_P(Facturas, PeriodoYSerieDesconocidos) {
  Abrir<TF07H>();
  Teclear(p->Ejercicio, QStringLiteral("2099"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Periodo contable inexistente|"}) << Vistos();
  EXPECT_TRUE(p->Ejercicio->Text().isEmpty());
  Mensajes().Limpiar();
  Teclear(p->Ejercicio, QStringLiteral("2024"));
  Teclear(p->Serie, QStringLiteral("Z"));
  EXPECT_TRUE(Mensajes().Textos().contains(QStringLiteral("Serie no codificada|"))) << Vistos();
  EXPECT_EQ(p->Ejercicio->Text(), QStringLiteral("2024"));
  EXPECT_TRUE(p->Serie->Text().isEmpty());
}

struct CasoFecha {
  const char* nombre;
  bool recibida;
  const char* fecha;
  bool rechazada;
};

class FechaFactura : public BaseFacturas, public ::testing::WithParamInterface<CasoFecha> {
 protected:
  void SetUp() override { Preparar(mbLocal); }
};

TEST_P(FechaFactura, DentroDelPeriodo) {
  const CasoFecha& c = GetParam();
  if (c.recibida)
    Abrir<TF08H>();
  else
    Abrir<TF07H>();
  Leer(QStringLiteral("A"), 1);
  ASSERT_TRUE(p->Barra1->Insertar);
  // An operation date typed and then, for the empty case, cleared.
  Teclear(p->Fecha, QStringLiteral("10/03/2024"));
  ASSERT_EQ(p->FechaFactura->Vf(), 20240310);
  Mensajes().Limpiar();
  p->Fecha->Foco();
  p->Fecha->Edicion->selectAll();
  if (QString::fromLatin1(c.fecha).isEmpty())
    Teclado::Pulsar(Qt::Key_Delete);
  else
    Teclado::Teclear(QString::fromLatin1(c.fecha));
  Teclado::Salir();
  if (c.rechazada) {
    EXPECT_EQ(Mensajes().Textos(), QStringList{"La fecha no está incluida en el periodo contable|"}) << Vistos();
    EXPECT_EQ(p->Fecha->Vf(), 0);
    EXPECT_EQ(p->FechaActual, 20240310);
  } else {
    EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
    EXPECT_EQ(p->FechaActual, p->Fecha->Vf());
    EXPECT_EQ(p->FechaFactura->Vf(), p->Fecha->Vf());
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, FechaFactura,
                         ::testing::Values(CasoFecha{"EmitidaFuera", false, "01/01/2025", true},
                                           CasoFecha{"RecibidaFuera", true, "31/12/2023", true},
                                           CasoFecha{"EmitidaDentro", false, "15/06/2024", false},
                                           CasoFecha{"EmitidaVacia", false, "", false},
                                           CasoFecha{"RecibidaVacia", true, "", true}),
                         [](const ::testing::TestParamInfo<CasoFecha>& i) { return std::string(i.param.nombre); });

TEST_P(Facturas, LaFacturaPasadaSeLeeConLaPantallaYaAbierta) {
  Factura("A", 1, 1, 3);
  Factura("B", 7, 1, 8);
  Abrir<TF07H>();
  Leer(QStringLiteral("A"), 1);
  DatosPrincipal().EjercicioPaso = QStringLiteral("2024");
  DatosPrincipal().SeriePaso = QStringLiteral("B");
  DatosPrincipal().NumeroPaso = 7;
  p->FormActivate();
  DatosPrincipal().EjercicioPaso.clear();
  EXPECT_EQ(p->Serie->Text(), QStringLiteral("B"));
  EXPECT_EQ(p->Documento->Ve(), 7);
  EXPECT_FALSE(p->Barra1->Insertar);
  EXPECT_EQ(p->Concepto->Text().trimmed(), QStringLiteral("FACTURA 7"));
}

TEST_P(Facturas, UnaNuevaActivacionDevuelveElPeriodoYSuMoneda) {
  Abrir<TF07H>();
  ASSERT_TRUE(LeerPeriodo(QStringLiteral("2001")));
  e->App().Moneda = MoPesetas;
  p->FormActivate();
  EXPECT_EQ(PeriodoActual().FechaInicial, 20240101);
  EXPECT_EQ(e->App().Moneda, MoEuros);
}

TEST_P(Facturas, UnPeriodoAnteriorA2008LeeLasSubcuentasDelPlan1990) {
  Abrir<TF07H>();
  EXPECT_EQ(p->Subcuenta->FicheroSalida, 415);
  EXPECT_EQ(RedondearImporte(100.5), 100.5);
  Teclear(p->Ejercicio, QStringLiteral("2001"));
  EXPECT_EQ(p->FicheroSubcuentas, 5);
  EXPECT_EQ(p->Subcuenta->FicheroSalida, 5);
  EXPECT_EQ(e->App().Moneda, MoPesetas);
  EXPECT_EQ(RedondearImporte(100.5), 101.0);
}

// ---- Pages ----

struct CasoPaginas {
  const char* nombre;
  bool recibida;
  bool analitica;
  bool vencimientos;
  bool obras;
  int desde;
  Qt::Key tecla;
  int llega;
  const char* pestanas;
};

class PaginasFactura : public BaseFacturas, public ::testing::WithParamInterface<CasoPaginas> {
 protected:
  void SetUp() override { Preparar(mbLocal); }
};

TEST_P(PaginasFactura, SaltaLasNoDisponiblesYPintaUnaSolaActiva) {
  const CasoPaginas& c = GetParam();
  ParametrosActual().Analitica = c.analitica;
  ParametrosActual().Vencimientos = c.vencimientos;
  DatosPrincipal().EnlaceObras = c.obras;
  if (c.recibida)
    Abrir<TF08H>();
  else
    Abrir<TF07H>();
  Leer(QStringLiteral("A"), 1);
  p->Barra1Cuaderno(c.desde);
  ASSERT_EQ(p->Cuaderno->currentIndex(), c.desde);
  p->Fecha->Foco();
  Teclado::Pulsar(c.tecla);
  EXPECT_EQ(p->Cuaderno->currentIndex(), c.llega);
  EXPECT_EQ(p->PaginaAnterior, c.llega);
  EXPECT_EQ(Pestanas().join(' '), QString::fromLatin1(c.pestanas));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PaginasFactura,
    ::testing::Values(
        CasoPaginas{"EmitidaSinAnaliticaAvanza", false, false, true, false, 0, Qt::Key_PageDown, 2,
                    "0OFF 2ON 3OFF 4OFF"},
        CasoPaginas{"EmitidaSinAnaliticaRetrocede", false, false, true, false, 2, Qt::Key_PageUp, 0,
                    "0ON 2OFF 3OFF 4OFF"},
        CasoPaginas{"EmitidaConAnalitica", false, true, true, false, 0, Qt::Key_PageDown, 1,
                    "0OFF 1ON 2OFF 3OFF 4OFF"},
        CasoPaginas{"RecibidaSinObras", true, true, true, false, 2, Qt::Key_PageDown, 4,
                    "0OFF 1OFF 2OFF 4ON 5OFF"},
        CasoPaginas{"RecibidaSinObrasNiVencimientos", true, true, false, false, 2, Qt::Key_PageDown, 5,
                    "0OFF 1OFF 2OFF 5ON"},
        CasoPaginas{"RecibidaConObras", true, true, true, true, 2, Qt::Key_PageDown, 3,
                    "0OFF 1OFF 2OFF 3ON 4OFF 5OFF"}),
    [](const ::testing::TestParamInfo<CasoPaginas>& i) { return std::string(i.param.nombre); });

// ---- The document panel ----

TEST(PanelFacturas, PantallaEstrechaAvisaUnaVezYSigueConDocumentos) {
  ReiniciarEstado();
  ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
  TEmpresaPantalla e(mbLocal);
  e.App().AnchuraPantalla = 1024;
  e.App().AlturaPantalla = 768;
  ParametrosActual().Digitalizacion = true;
  ParametrosActual().EmitidasDig = true;
  ParametrosActual().RutaGestionDocumental = QStringLiteral("gd");
  {
    TF07H f;
    EXPECT_EQ(Mensajes().Textos(), QStringList{"No se puede mostrar la factura|resolución minima de anchura 1280"});
    EXPECT_TRUE(f.ParametrosGD);
    EXPECT_FALSE(f.PanelFactura->isVisibleTo(&f));
    EXPECT_EQ(f.width(), 866);
  }
  Mensajes().Limpiar();
  // Received invoices keep their own parameter.
  {
    TF08H f;
    EXPECT_TRUE(Mensajes().mostrados.isEmpty());
    EXPECT_FALSE(f.ParametrosGD);
  }
  ReiniciarEstado();
}

class DigitalizacionFacturas : public BaseFacturas {
 protected:
  void SetUp() override {
    Preparar(mbLocal);
    SeriesPorDefecto();
    temporales = e->Raiz() + QStringLiteral("/TEMP");
    QDir().mkpath(temporales);
    e->App().RutaTemporales = temporales;
    ParametrosActual().Digitalizacion = true;
    ParametrosActual().EmitidasDig = true;
    ParametrosActual().RutaGestionDocumental = e->Raiz() + QStringLiteral("/GD");
  }
  void TearDown() override {
    EstablecerDialogoParametrosDigitalizacion(nullptr);
    BaseFacturas::TearDown();
  }
  QString temporales;
};

TEST_F(DigitalizacionFacturas, ElDocumentoDigitalizadoTomaElNombreDeLaFacturaNueva) {
  EscribirPdfPrueba(temporales + QStringLiteral("/ESCANEO.PDF"), 1);
  DatosPrincipal().VieneDigitalizacion = true;
  DatosPrincipal().FicheroTempDigitalizacion = QStringLiteral("ESCANEO.PDF");
  Abrir<TF07H>();
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
  EXPECT_FALSE(DatosPrincipal().VieneDigitalizacion);
  EXPECT_TRUE(p->VieneDigitalizacion);
  EXPECT_TRUE(p->NoInicializarDigitalizacion);
  const QString nombre = e->App().BDatos + QStringLiteral("_F2024_A_1.PDF");
  EXPECT_EQ(p->FicDocumento.FicDocumentoTemporal, nombre);
  EXPECT_TRUE(p->FicDocumento.CambiadoGrafico);
  EXPECT_EQ(QDir(temporales).entryList(QDir::Files), QStringList{nombre});
}

TEST_F(DigitalizacionFacturas, UnDocumentoDigitalizadoQueFaltaSeAvisa) {
  DatosPrincipal().VieneDigitalizacion = true;
  DatosPrincipal().FicheroTempDigitalizacion = QStringLiteral("NOESTA.PDF");
  Abrir<TF07H>();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Se ha producido un error en la carga del PDF de la factura|"});
  EXPECT_FALSE(p->FicDocumento.CambiadoGrafico);
  // Neither is a path outside the temporary folder taken.
  p.reset();
  Mensajes().Limpiar();
  DatosPrincipal().VieneDigitalizacion = true;
  DatosPrincipal().FicheroTempDigitalizacion = QStringLiteral("../ESCANEO.PDF");
  EscribirPdfPrueba(e->Raiz() + QStringLiteral("/ESCANEO.PDF"), 1);
  Abrir<TF07H>();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Se ha producido un error en la carga del PDF de la factura|"});
  EXPECT_TRUE(QFileInfo::exists(e->Raiz() + QStringLiteral("/ESCANEO.PDF")));
}

TEST_F(DigitalizacionFacturas, SinCarpetaDeDocumentosSePideUnaVezYSinElla) {
  ParametrosActual().RutaGestionDocumental.clear();
  QList<int> pedidas;
  EstablecerDialogoParametrosDigitalizacion([&pedidas](int Ficha, bool SoloEscaner) {
    if (!SoloEscaner) pedidas << Ficha;
  });
  Abrir<TF07H>();
  EXPECT_EQ(pedidas, QList<int>{7});
  EXPECT_FALSE(p->ParametrosGD);
  EXPECT_FALSE(p->PanelFactura->isVisibleTo(p.get()));
  EXPECT_EQ(p->width(), 866);
  p->FormActivate();
  EXPECT_EQ(pedidas, QList<int>{7});
}

TEST_F(DigitalizacionFacturas, LaCarpetaDadaEnLosParametrosConservaElPanel) {
  ParametrosActual().RutaGestionDocumental.clear();
  EstablecerDialogoParametrosDigitalizacion([this](int, bool) {
    ParametrosActual().RutaGestionDocumental = e->Raiz() + QStringLiteral("/GD");
  });
  Abrir<TF08H>();
  EXPECT_FALSE(p->ParametrosGD);
  p.reset();
  ParametrosActual().RecibidasDig = true;
  ParametrosActual().RutaGestionDocumental.clear();
  Abrir<TF08H>();
  EXPECT_TRUE(p->ParametrosGD);
  EXPECT_TRUE(p->PanelFactura->isVisibleTo(p.get()));
}

INSTANTIATE_TEST_SUITE_P(Motores, Facturas, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace
