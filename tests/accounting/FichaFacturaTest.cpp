// The printed card of a stored invoice: its texts by the invoice's side,
// VAT slots, surcharges and withholding (a slot without base shows
// nothing, a text whose value is 0 stays empty); its lines with empty
// cells for 0 and rounded totals; the shipped report filled from the
// stored records (the "Eti" texts emptied first), written as a PDF to the
// viewer, laid out and saved as a picture; nothing for an invoice that is
// not stored.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <cmath>

#include "accounting/FichaFactura.h"
#include "app/InformesRave.h"
#include "app/VisorPDF.h"
#include "data/Importes.h"
#include "data/InsertarRegistros.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "support/AplicacionInstalada.h"
#include "support/MensajesGuionados.h"

namespace {

using TTextos = QMap<QString, QString>;

TTextos Mapa(const QList<QPair<QString, QString>>& l) {
  TTextos m;
  for (const auto& [n, t] : l) m.insert(n, t);
  return m;
}

// An issued invoice of 1.000,00 at 21 %.
TFilaDatos Emitida() {
  return {{"ASITIP", 1},        {"FEC", 20240315},         {"FECFAC", 20240314}, {"FAC", "F-77"},
          {"CIFCLI", "B12345674"}, {"CLIPRO", "430000001"}, {"NOMCLI", "CLIENTE UNO"}, {"OBS1", "Nota"},
          {"BIVA1", 1000.0},     {"PIVA1", 21.0},           {"CIVA1", 210.0},     {"TOTFAC", 1210.0},
          {"DEB", 1210.0},       {"HAB", 1210.0}};
}

class EnEuros : public ::testing::Test {
 protected:
  void SetUp() override {
    aplicacion.Moneda = MoEuros;
    aplicacion.Opciones[8][2] = QStringLiteral("Profesionales");
  }
  TAplicacion aplicacion;
};

using TextosFichaFactura = EnEuros;

TEST_F(TextosFichaFactura, EmitidaConUnaBaseAlVeintiuno) {
  const TTextos t = Mapa(EtiquetasFichaFactura("2024", "A", 7, Emitida(), 1210.0, 1210.0));
  EXPECT_EQ(t.value("EtiTituloFicha"), QStringLiteral("FICHA FACTURA EXPEDIDA"));
  EXPECT_EQ(t.value("EtiTitCtaClienteProveedor"), QStringLiteral("SUBCUENTA CLIENTE"));
  EXPECT_EQ(t.value("EtiDocumento"), QStringLiteral("DOCUMENTO: 2024.A.7"));
  EXPECT_EQ(t.value("EtiDocumento2"), QStringLiteral("DOCUMENTO: 2024.A.7"));
  EXPECT_EQ(t.value("EtiFechaOperacion"), QStringLiteral("15/03/2024"));
  EXPECT_EQ(t.value("EtiFechaExpedicion"), QStringLiteral("14/03/2024"));
  EXPECT_EQ(t.value("EtiNFactura"), QStringLiteral("F-77"));
  EXPECT_EQ(t.value("EtiNIF"), QStringLiteral("B12345674"));
  EXPECT_EQ(t.value("EtiCtaClienteProveedor"), QStringLiteral("430000001 CLIENTE UNO"));
  EXPECT_EQ(t.value("EtiBase1"), QStringLiteral("1.000,00"));
  EXPECT_EQ(t.value("EtiPorIVA1"), QStringLiteral("21"));
  EXPECT_EQ(t.value("EtiCuotaIVA1"), QStringLiteral("210,00"));
  EXPECT_EQ(t.value("EtiTotalFactura"), QStringLiteral("1.210,00"));
  EXPECT_EQ(t.value("EtiTotalDEBE"), QStringLiteral("1.210,00"));
  EXPECT_EQ(t.value("EtiTotalHABER"), QStringLiteral("1.210,00"));
  // Slots 2 to 4, the surcharges and the withholding are not filled.
  QStringList nombres = t.keys();
  nombres.sort();
  QStringList esperados{"EtiBase1",        "EtiCtaClienteProveedor", "EtiCuotaIVA1",   "EtiDocumento",
                        "EtiDocumento2",   "EtiFechaExpedicion",     "EtiFechaOperacion", "EtiNFactura",
                        "EtiNIF",          "EtiPorIVA1",             "EtiTitCtaClienteProveedor", "EtiTituloFicha",
                        "EtiTotalDEBE",    "EtiTotalFactura",        "EtiTotalHABER"};
  esperados.sort();
  EXPECT_EQ(nombres, esperados);
}

struct CasoTextos {
  const char* nombre;
  TFilaDatos cambios;
  TTextos presentes;
  QStringList ausentes;
};
void PrintTo(const CasoTextos& c, std::ostream* os) { *os << c.nombre; }

const CasoTextos kTextos[] = {
    {"Recibida",
     {{"ASITIP", 2}},
     {{"EtiTituloFicha", "FICHA FACTURA RECIBIDA"}, {"EtiTitCtaClienteProveedor", "SUBCUENTA PROVEEDOR"}},
     {}},
    {"SinBaseNoHayCuota", {{"BIVA2", 0.0}, {"PIVA2", 10.0}, {"CIVA2", 20.0}}, {}, {"EtiBase2", "EtiPorIVA2", "EtiCuotaIVA2"}},
    {"RecargoConSuBase",
     {{"BIVA2", 200.0}, {"PIVA2", 10.0}, {"CIVA2", 20.0}, {"PREC2", 1.4}, {"CREC2", 2.8}},
     {{"EtiBase2", "200,00"}, {"EtiPorIVA2", "10"}, {"EtiPorRE2", "1,4"}, {"EtiCuotaRE2", "2,80"}},
     {"EtiPorRE1", "EtiCuotaRE1"}},
    {"Retencion",
     {{"TIPRET", 2}, {"BASRET", 1000.0}, {"PORRET", 15.0}, {"CUORET", 150.0}},
     {{"EtiTitRetencion", "RETENCION"},
      {"EtiTitBaseRet", "BASE RETENCION"},
      {"EtiTitPorRet", "%"},
      {"EtiTitCuotaRet", "CUOTA"},
      {"EtiTitTipoRet", "TIPO RETENCION"},
      {"EtiTipoRetencion", "Profesionales"},
      {"EtiBaseRetencion", "1.000,00"},
      {"EtiPorRetencion", "15"},
      {"EtiCuotaRetencion", "150,00"}},
     {}},
    {"RetencionSinTipo", {{"TIPRET", 0}, {"BASRET", 1000.0}, {"CUORET", 150.0}}, {}, {"EtiTitRetencion", "EtiBaseRetencion", "EtiCuotaRetencion"}},
    {"SinTotalesEnCabecera", {{"TOTFAC", 0.0}, {"DEB", 0.0}, {"HAB", 0.0}}, {}, {"EtiTotalFactura", "EtiTotalDEBE", "EtiTotalHABER"}},
};

class CasosTextosFichaFactura : public EnEuros, public ::testing::WithParamInterface<CasoTextos> {};

TEST_P(CasosTextosFichaFactura, SoloLosTextosQueTocan) {
  const CasoTextos& c = GetParam();
  TFilaDatos h = Emitida();
  for (auto i = c.cambios.cbegin(); i != c.cambios.cend(); ++i) h.insert(i.key(), i.value());
  const TTextos t = Mapa(EtiquetasFichaFactura("2024", "A", 7, h, 1210.0, 1210.0));
  for (auto i = c.presentes.cbegin(); i != c.presentes.cend(); ++i)
    EXPECT_EQ(t.value(i.key()), i.value()) << i.key().toStdString();
  for (const QString& n : c.ausentes) EXPECT_FALSE(t.contains(n)) << n.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, CasosTextosFichaFactura, ::testing::ValuesIn(kTextos),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(TextosFichaFactura, LasLineasConCeldasVaciasYTotalesRedondeados) {
  double debe = -1.0, haber = -1.0;
  const QList<QVariantList> filas = FilasFichaFactura(
      {{{"CTA", "430000001"}, {"DEB", 1210.004}, {"HAB", 0.0}, {"NOM_415_CTA", "CLIENTE UNO"}},
       {{"CTA", "700000001"}, {"DEB", 0.0}, {"HAB", 1000.003}, {"NOM_415_CTA", "VENTAS"}},
       {{"CTA", "477000021"}, {"DEB", 0.0}, {"HAB", 210.003}, {"NOM_415_CTA", QVariant()}}},
      debe, haber);
  QStringList r;
  for (const QVariantList& f : filas) {
    QStringList c;
    for (const QVariant& v : f) c << v.toString();
    r << c.join('|');
  }
  EXPECT_EQ(r, (QStringList{"1|430000001 CLIENTE UNO|1.210,00|", "2|700000001 VENTAS||1.000,00", "3|477000021 ||210,00"}));
  EXPECT_EQ(std::llround(debe * 100), 121000);
  EXPECT_EQ(std::llround(haber * 100), 121000);
}

// ---- The card from the stored records ----

class FichaFacturaInstalada : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    a->Moneda = MoEuros;
    InsertarRegistroConCampos(415, {QStringLiteral("430000001")}, {"NOM", "TIP"}, {QStringLiteral("CLIENTE UNO"), 1});
    InsertarRegistroConCampos(415, {QStringLiteral("700000001")}, {"NOM"}, {QStringLiteral("VENTAS")});
    InsertarRegistroConCampos(415, {QStringLiteral("477000021")}, {"NOM"}, {QStringLiteral("IVA REPERCUTIDO")});
    InsertarRegistroConCampos(6, {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("7")},
                              {"FEC", "FECFAC", "ASITIP", "TIPINT", "FAC", "CIFCLI", "CLIPRO", "NOMCLI", "OBS1",
                               "BIVA1", "PIVA1", "CIVA1", "TOTFAC", "DEB", "HAB", "BIVA2", "CIVA2"},
                              {20240315, 20240314, 1, 1, QStringLiteral("F-77"), QStringLiteral("B12345674"),
                               QStringLiteral("430000001"), QStringLiteral("CLIENTE UNO"),
                               QStringLiteral("Cobrada por transferencia"), 1000.0, 21.0, 210.0, 1210.0, 1210.0,
                               1210.0, 0.0, 5.0});
    const struct {
      int lin;
      const char* cta;
      double debe, haber;
    } lineas[] = {{3, "477000021", 0.0, 210.0}, {1, "430000001", 1210.0, 0.0}, {2, "700000001", 0.0, 1000.0}};
    for (const auto& l : lineas)
      InsertarRegistroConCampos(7, {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("7"), QString::number(l.lin)},
                                {"FEC", "CTA", "DEB", "HAB"}, {20240315, QString::fromLatin1(l.cta), l.debe, l.haber});
    Mensajes().Limpiar();
  }
  void TearDown() override {
    EstablecerVisorPDF({});
    ReiniciarInformesRave();
    CerrarAplicacion();
  }
};

TEST_F(FichaFacturaInstalada, ElInformeSeLlenaDeLoGrabadoYSeVeComoPdf) {
  ASSERT_TRUE(PrepararFichaFactura("2024", "A", 7)) << Mensajes().Textos().join('\n').toStdString();
  TInformeDefinido* informe = ProyectoRaveActual()->Informe("FichaFactura");
  ASSERT_TRUE(informe);
  TPaginaInforme* p = informe->Pagina("Pagina1");
  ASSERT_TRUE(p);
  auto texto = [p](const char* n) {
    TElementoInforme* e = p->Elemento(QLatin1String(n), TTipoElemento::Texto);
    return e ? e->Texto : QStringLiteral("<none>");
  };
  EXPECT_EQ(texto("EtiTituloFicha"), QStringLiteral("FICHA FACTURA EXPEDIDA"));
  EXPECT_EQ(texto("EtiBase1"), QStringLiteral("1.000,00"));
  EXPECT_EQ(texto("EtiPorIVA1"), QStringLiteral("21"));
  EXPECT_EQ(texto("EtiCuotaIVA1"), QStringLiteral("210,00"));
  // Every other "Eti" text of the page is there and empty.
  for (const char* n : {"EtiBase2", "EtiCuotaIVA2", "EtiBase4", "EtiPorRE1", "EtiCuotaRE1", "EtiTitRetencion",
                        "EtiTipoRetencion", "EtiBaseRetencion", "EtiCuotaRetencion"})
    EXPECT_EQ(texto(n), QString()) << n;
  // The fixed captions stay.
  EXPECT_EQ(texto("TitTotalFactura"), QStringLiteral("TOTAL FACTURA"));
  EXPECT_EQ(texto("EtiTotalDEBE"), QStringLiteral("1.210,00"));
  TElementoInforme* memo = p->Elemento("Observaciones", TTipoElemento::Memo);
  ASSERT_TRUE(memo);
  EXPECT_EQ(memo->Texto, QStringLiteral("Cobrada por transferencia"));
  TElementoInforme* lineas = p->Elemento("FicTempAsiento", TTipoElemento::Tabla);
  ASSERT_TRUE(lineas);
  EXPECT_EQ(lineas->Filas, (QList<QVariantList>{{"430000001 CLIENTE UNO", "1.210,00", ""},
                                               {"700000001 VENTAS", "", "1.000,00"},
                                               {"477000021 IVA REPERCUTIDO", "", "210,00"}}));
  const QList<TPaginaMaquetada> paginas = MaquetarInforme(*informe);
  ASSERT_EQ(paginas.size(), 1);
  const QStringList textos = paginas[0].Textos();
  for (const char* t : {"FICHA FACTURA EXPEDIDA", "SUBCUENTA CLIENTE", "DOCUMENTO: 2024.A.7", "430000001 CLIENTE UNO",
                        "IVA REPERCUTIDO"})
    EXPECT_TRUE(textos.contains(QString::fromUtf8(t)) || textos.join('\n').contains(QString::fromUtf8(t))) << t;
  // The page as a picture among the test's artefacts, for a person to look at.
  const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
  QDir().mkpath(carpeta);
  EXPECT_TRUE(ImagenPaginaInforme(paginas[0]).save(QDir(carpeta).filePath(QStringLiteral("FichaFactura.png"))));
  ReiniciarInformesRave();

  QString pdf;
  EstablecerVisorPDF([&pdf](const TDatosVisorPDF& d) { pdf = d.FicheroPDF; });
  ImprimirFichaFactura("2024", "A", 7);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  ASSERT_FALSE(pdf.isEmpty());
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.read(5) == "%PDF-");
  EXPECT_FALSE(Mensajes().procesos.isEmpty());
  EXPECT_EQ(Mensajes().procesos.value(0).texto, QStringLiteral("Cargando Datos..."));
  EXPECT_EQ(Mensajes().procesos.value(0).actualizaciones, QStringList{"Cargando Asiento..."});
}

TEST_F(FichaFacturaInstalada, UnaFacturaQueNoEstaNoHaceNada) {
  bool visto = false;
  EstablecerVisorPDF([&visto](const TDatosVisorPDF&) { visto = true; });
  EXPECT_FALSE(PrepararFichaFactura("2024", "A", 8));
  ImprimirFichaFactura("2024", "A'--", 7);
  EXPECT_FALSE(visto);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
}

// Without the report's definition the driver says so and no PDF is made.
TEST_F(FichaFacturaInstalada, SinElInformeElAvisoDelControladorYNingunPdf) {
  const QString definicion = FicheroDefinicionRave(QString(), QStringLiteral("FichaFactura"));
  ASSERT_TRUE(QFile::exists(definicion)) << definicion.toStdString();
  ASSERT_TRUE(QFile::remove(definicion));
  bool visto = false;
  EstablecerVisorPDF([&visto](const TDatosVisorPDF&) { visto = true; });
  ImprimirFichaFactura("2024", "A", 7);
  EXPECT_FALSE(visto);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Error al cargar la página|"});
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

}  // namespace
