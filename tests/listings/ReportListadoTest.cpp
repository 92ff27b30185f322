// The report a listing builds at run time: band heights and widths by the
// font size, group breaks and their subtotals, the counts of the total
// labels, page numbers and page breaks, the pijama lines, descriptions the
// query brings, and a two-page listing written as PDF and PNG (kept beside
// the tests to be looked at).

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "support/RegistrosPrueba.h"
#include "listings/data/Informe.h"
#include "listings/data/ReportListado.h"
#include "platform/report/SalidaBandas.h"
#include "platform/db/ClientDataSet.h"
#include "support/BaseDatosPrueba.h"
#include "support/PdfPrueba.h"

namespace {

struct TCampoPrueba {
  const char* Nombre;
  TFieldType Tipo;
  int Tamano = 0;
};

// A listing of a dataset the test supplies.
class ListadoDeConjunto : public ::testing::Test {
 protected:
  void SetUp() override { a.Moneda = MoEuros; }
  void Campos(std::initializer_list<TCampoPrueba> campos) {
    for (const TCampoPrueba& c : campos) datos.AddFieldDef(c.Nombre, c.Tipo, c.Tamano);
    datos.CreateDataSet();
  }
  void Fila(const QVariantList& valores) {
    datos.Insert();
    for (int c = 0; c < valores.size(); ++c) datos.FijarValorCampo(c, valores.at(c));
    datos.Post();
  }
  void Construir(const QStringList& diseno) {
    informe.Cabecera = diseno;
    informe.FicheroDataSet = &datos;
    informe.AbrirDatos(QString());
    report = std::make_unique<TReportListado>(informe);
    report->Construir();
  }
  QList<TPaginaBandas> Preparar(const QStringList& diseno) {
    Construir(diseno);
    return report->Preparar();
  }
  // The texts of a band over every page.
  static QStringList Textos(const QList<TPaginaBandas>& paginas, const QString& banda) {
    QStringList r;
    for (const TPaginaBandas& p : paginas) r << p.TextosBanda(banda);
    return r;
  }
  TAplicacion a;
  TClientDataSet datos;
  TInforme informe;
  std::unique_ptr<TReportListado> report;
};

TEST(MedidasLetra, TablaYTamanosFueraDeElla) {
  const QList<QList<int>> casos = {{5, 15, 75, 30},  {6, 20, 90, 40},  {7, 20, 100, 50}, {8, 25, 110, 60},
                                   {10, 30, 120, 70}, {9, 25, 110, 60}, {3, 15, 75, 30},  {14, 30, 120, 70}};
  for (const QList<int>& c : casos) {
    const TMedidasLetra m = MedidasLetra(c[0]);
    EXPECT_EQ(QList<int>({m.AltoBanda, m.AnchoNumero, m.AnchoNumeroCorto}), c.mid(1)) << c[0];
  }
}

TEST_F(ListadoDeConjunto, AlturasDeBandaYAnchoDeLosNumeros) {
  Campos({{"COD", ftString, 10}, {"IMP", ftFloat}, {"NUM", ftFloat}});
  informe.DobleTotal1 = true;
  Construir({"{1}1{4}COD{3}1{7}1{9}1", "{1}1{4}IMP{7}300{9}14{16}*{25}*", "{1}1{4}NUM{7}500{9}15{25}*"});
  const TPlantillaReport& p = report->Plantilla;
  EXPECT_EQ(p.BandadeDetalle.Alto, 25);
  EXPECT_EQ(p.PiedeGrupo[1].Alto, 35);
  EXPECT_EQ(p.PiedeGrupo[0].Alto, 70);  // twice 25 plus 20 with a second line
  EXPECT_EQ(p.BandaResumen.Alto, 35);
  EXPECT_EQ(p.BandadeCabecera.Alto, 37);
  const TCeldaReport* importe = p.BandadeDetalle.Celda("CampoEdicion2");
  ASSERT_TRUE(importe);
  EXPECT_EQ(importe->Ancho, 110);
  EXPECT_EQ(importe->Alineacion, TAlineacionCelda::Derecha);
  EXPECT_EQ(p.BandadeDetalle.Celda("CampoEdicion3")->Ancho, 60);
  EXPECT_EQ(p.BandaResumen.Celda("Total2")->Tag, 102);
  EXPECT_EQ(p.PiedeGrupo[0].Celda("SUB2")->Tag, 1102);
  EXPECT_EQ(p.PiedeGrupo[0].Celda("DobleSubTotal1_2")->Tag, 2102);
  // The group member left its title out and went to its band in bold.
  EXPECT_TRUE(p.Grupo[0].Celda("CampoEdicion1")->Negrita);
  EXPECT_FALSE(p.BandadeCabecera.Celda("CabeceradeCampo1")->Visible);
  // Double spacing doubles the detail line.
  TInforme doble;
  doble.Interlineado = IIDobleEspacio;
  doble.Cabecera = {"{1}1{4}COD{9}1"};
  TReportListado r(doble);
  r.Construir();
  EXPECT_EQ(r.Plantilla.BandadeDetalle.Alto, 50);
}

TEST_F(ListadoDeConjunto, SubtotalesDeGrupoYTotalGeneral) {
  Campos({{"GRU", ftString, 5}, {"IMP", ftFloat}});
  Fila({"A", 10.0});
  Fila({"A", 20.0});
  Fila({"B", 5.0});
  const QList<TPaginaBandas> p = Preparar({"{1}1{4}GRU{3}1{7}1{9}1", "{1}1{4}IMP{7}300{9}14{16}*{25}*"});
  ASSERT_EQ(p.size(), 1);
  EXPECT_EQ(Textos(p, "Grupo1"), QStringList({"A", "B"}));
  EXPECT_EQ(Textos(p, "BandadeDetalle"), QStringList({"10,00", "20,00", "5,00"}));
  EXPECT_EQ(Textos(p, "PiedeGrupo1"), QStringList({"30,00", "5,00"}));
  EXPECT_EQ(Textos(p, "BandaResumen"), QStringList({"Total (3 registros)", "35,00"}));
}

TEST_F(ListadoDeConjunto, SinMiembroAntesNoHaySubtotal) {
  Campos({{"IMP", ftFloat}, {"GRU", ftString, 5}});
  Fila({10.0, "A"});
  Fila({20.0, "A"});
  Fila({5.0, "B"});
  const QList<TPaginaBandas> p = Preparar({"{1}1{4}IMP{7}300{9}14{16}*{25}*", "{1}1{4}GRU{3}1{7}1{9}1"});
  EXPECT_FALSE(report->Plantilla.PiedeGrupo[0].Habilitada);
  EXPECT_TRUE(Textos(p, "PiedeGrupo1").isEmpty());
  EXPECT_EQ(Textos(p, "BandaResumen"), QStringList({"Total (3 registros)", "35,00"}));
}

TEST_F(ListadoDeConjunto, RupturaPorVariosCamposJuntos) {
  Campos({{"A", ftString, 5}, {"B", ftInteger}, {"N", ftInteger}});
  // Numeric fields that would add up to the same value still break.
  Fila({"x", 1, 1});
  Fila({"x", 1, 2});
  Fila({"x", 2, 3});
  Fila({"y", 2, 4});
  informe.SiLineasGrupos = true;
  const QList<TPaginaBandas> p =
      Preparar({"{1}1{4}A{26}1{9}1", "{1}1{4}B{26}2{9}1{7}100", "{1}1{4}N{9}2{7}200{27}*"});
  EXPECT_EQ(report->Plantilla.Grupo[3].Expresion, QStringList({"A", "B"}));
  EXPECT_EQ(Textos(p, "Grupo4"), QStringList({"x", "1", "x", "2", "y", "2"}));
  EXPECT_EQ(Textos(p, "PiedeGrupo4"), QStringList({"(2 registros)", "3", "(1 registro)", "3", "(1 registro)", "4"}));
}

struct TCasoCuenta {
  const char* Nombre;
  int Filas;
  bool NoLineasTotal;
  bool SaltarSegundaYCuarta;
  const char* Etiqueta;
  const char* Suma;
};

class CuentaDelTotal : public ListadoDeConjunto, public ::testing::WithParamInterface<TCasoCuenta> {};

TEST_P(CuentaDelTotal, EtiquetaDelResumen) {
  const TCasoCuenta& c = GetParam();
  Campos({{"COD", ftString, 5}, {"IMP", ftFloat}});
  for (int n = 1; n <= c.Filas; ++n) Fila({QString("C%1").arg(n), double(n)});
  informe.NoLineasTotal = c.NoLineasTotal;
  int vistas = 0;
  if (c.SaltarSegundaYCuarta)
    informe.OnChequeoLinea = [&](bool& si) {
      ++vistas;
      si = vistas != 2 && vistas != 4;
    };
  const QList<TPaginaBandas> p = Preparar({"{1}1{4}COD{9}1", "{1}1{4}IMP{7}300{9}14{25}*"});
  EXPECT_EQ(Textos(p, "BandaResumen"), QStringList({c.Etiqueta, c.Suma}));
  EXPECT_EQ(informe.NumLineas, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CuentaDelTotal,
    ::testing::Values(TCasoCuenta{"Cinco", 5, false, false, "Total (5 registros)", "15,00"},
                      TCasoCuenta{"Uno", 1, false, false, "Total (1 registro)", "1,00"},
                      TCasoCuenta{"Ninguno", 0, false, false, "Total (0 registros)", "0,00"},
                      TCasoCuenta{"SinCuenta", 5, true, false, "Total", "15,00"},
                      // The sum takes the printed lines only.
                      TCasoCuenta{"LineasSaltadas", 5, false, true, "Total (3 registros)", "9,00"}),
    [](const ::testing::TestParamInfo<TCasoCuenta>& i) { return std::string(i.param.Nombre); });

// A group footer of two lines: every cell of the first line is handed to
// the handler before any of the second (the second line uses what the
// first stored), and a line the screen skips counts in no subtotal.
TEST_F(ListadoDeConjunto, DobleTotalPrimeraLineaAntesYLineasSaltadasFuera) {
  Campos({{"GRU", ftString, 5}, {"DEB", ftFloat}, {"HAB", ftFloat}});
  Fila({"A", 10.0, 0.0});
  Fila({"A", 99.0, 99.0});
  Fila({"A", 0.0, 4.0});
  Fila({"B", 1.0, 0.0});
  informe.DobleTotal1 = true;
  informe.NoLineasTotal = true;
  informe.OnChequeoLinea = [&](bool& si) { si = informe.CampoInforme("DEB").toDouble() != 99.0; };
  QList<int> etiquetas;
  QString guardado;
  informe.OnListaTotales = [&](QObject* s, QString& v) {
    const int t = EtiquetaEmisor(s);
    etiquetas << t;
    if (t == 1102) guardado = v;
    if (t == 2102) v = guardado;
  };
  const QList<TPaginaBandas> p = Preparar(
      {"{1}1{4}GRU{3}1{7}1{9}1", "{1}1{4}DEB{7}300{9}14{16}*", "{1}1{4}HAB{7}400{9}14{16}*"});
  // Group A's footer, then group B's: each first line left to right, then
  // its second line.
  EXPECT_EQ(etiquetas, QList<int>({1102, 1103, 2102, 2103, 1102, 1103, 2102, 2103}));
  const QStringList pie = Textos(p, "PiedeGrupo1");
  EXPECT_TRUE(pie.contains("10,00")) << pie.join('|').toStdString();
  EXPECT_TRUE(pie.contains("4,00")) << pie.join('|').toStdString();
  EXPECT_FALSE(pie.join('|').contains("99")) << pie.join('|').toStdString();
}

TEST_F(ListadoDeConjunto, SinTotalesNiCuentaNoHayResumen) {
  Campos({{"COD", ftString, 5}});
  Fila({"C1"});
  informe.NoLineasTotal = true;
  const QList<TPaginaBandas> p = Preparar({"{1}1{4}COD{9}1"});
  EXPECT_TRUE(Textos(p, "BandaResumen").isEmpty());
}

TEST_F(ListadoDeConjunto, ImporteSinFormulaSoloConElTextoDelManejador) {
  Campos({{"COD", ftString, 5}, {"IMP", ftFloat}});
  Fila({"C1", 12.0});
  int etiqueta = 0;
  informe.OnListaTotales = [&](QObject* s, QString& v) {
    etiqueta = EtiquetaEmisor(s);
    if (etiqueta == 102 && informe.Tag == 1) v = "99";
  };
  const QStringList diseno = {"{1}1{4}COD{9}1", "{1}4{4}IMP{7}300{9}14{25}*"};
  EXPECT_EQ(Textos(Preparar(diseno), "BandaResumen"), QStringList({"Total (1 registro)", "0,00"}));
  EXPECT_EQ(etiqueta, 102);
  informe.Tag = 1;
  EXPECT_EQ(Textos(Preparar(diseno), "BandaResumen"), QStringList({"Total (1 registro)", "99,00"}));
}

TEST_F(ListadoDeConjunto, PrimeraPaginaNumeradaYSaltoPorGrupo) {
  Campos({{"GRU", ftString, 5}, {"IMP", ftFloat}});
  Fila({"A", 1.0});
  Fila({"B", 2.0});
  Fila({"B", 3.0});
  Fila({"C", 4.0});
  informe.Pagina1 = 15;
  informe.SaltoGrupo = true;
  informe.Titulo = "Mayor";
  const QList<TPaginaBandas> p = Preparar({"{1}1{4}GRU{3}1{9}1", "{1}1{4}IMP{7}300{9}14{16}*"});
  ASSERT_EQ(p.size(), 3);
  EXPECT_EQ(p[0].Control("LPagina")->Cadena, "Página 15");
  EXPECT_EQ(p[2].Control("LPagina")->Cadena, "Página 17");
  EXPECT_EQ(p[1].TextosBanda("Grupo1"), QStringList({"B"}));
  EXPECT_EQ(p[1].TextosBanda("PiedeGrupo1"), QStringList({"5,00"}));
  EXPECT_EQ(informe.TotalPaginas, 3);
  // The title band on the first page only; the second page header after it.
  EXPECT_TRUE(p[0].Control("LTitulo1"));
  EXPECT_FALSE(p[0].Control("LTitulo2"));
  EXPECT_FALSE(p[1].Control("LTitulo1"));
  EXPECT_EQ(p[1].Control("LTitulo2")->Cadena, "Mayor");
}

TEST_F(ListadoDeConjunto, SaltoDePaginaPedidoPorLaPantalla) {
  Campos({{"GRU", ftString, 5}});
  for (const char* g : {"A", "B", "C"}) Fila({g});
  informe.OnChequeoCabecera1 = [&](int nivel, bool&) {
    EXPECT_EQ(nivel, 1);
    informe.SaltodePagina = informe.CampoSQL("GRU").toString() == "C";
  };
  informe.CabeceraenTodas = true;
  informe.Titulo = "Diario";
  const QList<TPaginaBandas> p = Preparar({"{1}1{4}GRU{3}1{9}1"});
  ASSERT_EQ(p.size(), 2);
  EXPECT_EQ(p[0].TextosBanda("Grupo1"), QStringList({"A", "B"}));
  // With the title on every page, no second page header.
  EXPECT_TRUE(p[1].Control("LTitulo1"));
  EXPECT_FALSE(p[1].Control("LTitulo2"));
}

TEST_F(ListadoDeConjunto, LineasPijamaYContadores) {
  Campos({{"COD", ftString, 5}, {"GRU", ftString, 5}});
  Fila({"C1", "A"});
  Fila({"C2", "A"});
  Fila({"C3", "B"});
  a.EfectoPijama = true;
  QList<int> grupo;
  informe.OnChequeoPie1 = [&](bool&) { grupo << informe.NumLineasGrupo1; };
  const QList<TPaginaBandas> p = Preparar({"{1}1{4}GRU{3}1{9}1", "{1}1{4}COD{9}1{7}100{16}*"});
  EXPECT_EQ(grupo, QList<int>({2, 1}));
  // One tinted line, the second: the first and third stay white. The tint
  // is the stored colour 16574690 read as blue, green, red.
  const QList<QColor> rellenos = p[0].RellenosBanda("BandadeDetalle");
  ASSERT_EQ(rellenos.size(), 1);
  EXPECT_EQ(rellenos[0], QColor(226, 232, 252));
  double arribaTinte = -1;
  for (const TMarcaPagina& m : p[0].Marcas)
    if (m.Clase == TMarcaPagina::Rectangulo && m.Banda == "BandadeDetalle") arribaTinte = m.Caja.top();
  EXPECT_DOUBLE_EQ(p[0].Marca("C2")->Caja.top(), arribaTinte + 3);
}

TEST_F(ListadoDeConjunto, CabeceraDeLaPagina) {
  Campos({{"COD", ftString, 5}});
  a.Empresa = "Empresa de prueba";
  a.Cif = "B12345678";
  a.FechaListado = true;
  a.HoraListado = true;
  informe.Fecha = "31/12/2024";
  informe.Linea1 = "Ejercicio 2024";
  informe.Horizontal = true;
  const QList<TPaginaBandas> p = Preparar({"{1}1{4}COD{5}Código{9}1"});
  ASSERT_EQ(p.size(), 1);
  EXPECT_GT(p[0].Ancho, p[0].Alto);
  EXPECT_TRUE(p[0].Control("LFecha")->Cadena.startsWith("31/12/2024  "));
  EXPECT_EQ(p[0].Control("LFecha")->Cadena.size(), 17);
  EXPECT_EQ(p[0].Control("LEmpresa")->Cadena, "Empresa de prueba");
  // No logo: the identity moves to the left.
  EXPECT_DOUBLE_EQ(p[0].Control("LEmpresa")->Caja.left(), 10 * kUnidadesMilimetro + 10);
  EXPECT_DOUBLE_EQ(p[0].Control("LLinea1")->Caja.left(), 10 * kUnidadesMilimetro + 1100);
  for (const TMarcaPagina& m : p[0].Marcas)
    if (m.Clase == TMarcaPagina::Linea) {
      EXPECT_EQ(m.Caja.width(), 1540) << m.Nombre.toStdString();
    }
  EXPECT_EQ(p[0].Control("CabeceradeCampo1")->Cadena, "Código");
  // The screen's identity replaces the company's.
  informe.TituloEmpresa = "Otra";
  EXPECT_EQ(Preparar({"{1}1{4}COD{9}1"})[0].Control("LEmpresa")->Cadena, "Otra");
  EXPECT_FALSE(Preparar({"{1}1{4}COD{9}1"})[0].Control("LCIF"));
}

TEST_F(ListadoDeConjunto, LogotipoMargenSombraYDobleCabecera) {
  Campos({{"GRU", ftString, 5}, {"COD", ftString, 5}});
  Fila({"A", "C1"});
  QTemporaryDir carpeta;
  QImage logo(40, 30, QImage::Format_RGB32);
  logo.fill(Qt::red);
  ASSERT_TRUE(logo.save(carpeta.filePath("LOGO.PNG")));
  a.Empresa = "Empresa de prueba";
  a.LogotipoListado = true;
  a.GraficoListado = carpeta.filePath("LOGO.PNG");
  a.MargenInformes = 5;
  a.SombraListado = true;
  informe.DobleCabecera = true;
  informe.TextoDobleCabecera = "Saldos";
  const QList<TPaginaBandas> p = Preparar({"{1}1{4}GRU{3}1{9}1", "{1}1{4}COD{5}Código{9}1{7}100"});
  ASSERT_EQ(p.size(), 1);
  // The workstation's margin moves the page 5 mm to the right.
  const double x0 = 15 * kUnidadesMilimetro;
  EXPECT_DOUBLE_EQ(p[0].Control("LEmpresa")->Caja.left(), x0 + 110);
  bool conLogo = false;
  for (const TMarcaPagina& m : p[0].Marcas) conLogo |= m.Clase == TMarcaPagina::Imagen && m.Nombre == "Imagen";
  EXPECT_TRUE(conLogo);
  EXPECT_EQ(p[0].RellenosBanda("Grupo1"), QList<QColor>({QColor(128, 128, 128)}));
  // The extra heading above the column titles, which move down.
  EXPECT_EQ(p[0].TextosBanda("BandadeCabecera"), QStringList({"Saldos", "Código"}));
  EXPECT_DOUBLE_EQ(p[0].Marca("Código")->Caja.top() - p[0].Marca("Saldos")->Caja.top(), 27);
  EXPECT_EQ(report->Plantilla.BandadeCabecera.Alto, 60);
}

TEST_F(ListadoDeConjunto, NingunaPaginaSiLaPantallaNoQuiere) {
  Campos({{"COD", ftString, 5}});
  Fila({"C1"});
  bool final = false;
  informe.OnInicioInforme = [](bool& si) { si = false; };
  informe.OnFinalInforme = [&](QObject*) { final = true; };
  EXPECT_TRUE(Preparar({"{1}1{4}COD{9}1"}).isEmpty());
  EXPECT_FALSE(final);
  informe.OnInicioInforme = nullptr;
  EXPECT_EQ(Preparar({"{1}1{4}COD{9}1"}).size(), 1);
  EXPECT_TRUE(final);
}

TEST_F(ListadoDeConjunto, MasDeSetentaCeldasSeRechaza) {
  Campos({{"COD", ftString, 5}});
  QStringList diseno;
  for (int n = 0; n < 71; ++n) diseno << "{1}0{4}COD{9}1";
  informe.Cabecera = diseno;
  TReportListado r(informe);
  EXPECT_THROW(r.Construir(), ErrorBaseDatos);
}

// A listing over two pages, with its group totals, a negative amount, a
// zero left blank and an empty date, written as PDF and PNG.
TEST_F(ListadoDeConjunto, ListadoDeDosPaginasEnPdfYPng) {
  Campos({{"GRU", ftString, 5}, {"COD", ftString, 10}, {"FEC", ftInteger}, {"IMP", ftFloat}, {"SAL", ftFloat}});
  for (int n = 1; n <= 60; ++n) {
    const double importe = n == 7 ? -1234.5 : n == 8 ? 0.0 : n * 1.25;
    Fila({n <= 35 ? "A" : "B", QString("R%1").arg(n, 2, 10, QChar('0')), n == 9 ? 0 : 20240100 + (n % 28) + 1, importe,
          0.0});
  }
  a.Empresa = "Empresa de prueba";
  informe.Titulo = "Listado de prueba";
  const QList<TPaginaBandas> p = Preparar({"{1}1{4}GRU{3}1{5}Grupo{7}1{9}1", "{1}1{4}COD{5}Código{7}1{9}1",
                                            "{1}1{4}FEC{5}Fecha{7}200{9}4", "{1}1{4}IMP{5}Importe{7}400{9}14{8}99{16}*{25}*",
                                            "{1}1{4}SAL{5}Saldo{7}600{9}14"});
  ASSERT_EQ(p.size(), 2);
  EXPECT_EQ(p[0].Control("LPagina")->Cadena, "Página 1");
  EXPECT_EQ(p[1].Control("LPagina")->Cadena, "Página 2");
  // Every page has its column titles; the title only the first.
  EXPECT_EQ(p[1].TextosBanda("BandadeCabecera"), QStringList({"Código", "Fecha", "Importe", "Saldo"}));
  EXPECT_TRUE(p[0].Marca("Listado de prueba"));
  EXPECT_EQ(p[0].TextosBanda("Grupo1"), QStringList({"A", "B"}));
  // A: 1.25 * (1..35) less 7 and 8, plus -1234.5; B: 1.25 * (36..60).
  EXPECT_EQ(p[0].TextosBanda("PiedeGrupo1"), QStringList({"-465,75"}));
  EXPECT_EQ(p[1].TextosBanda("PiedeGrupo1"), QStringList({"1.500,00"}));
  EXPECT_EQ(p[1].TextosBanda("BandaResumen"), QStringList({"Total (60 registros)", "1.034,25"}));
  // The negative amount, the zero left blank (tag 8 99), the zero shown
  // (no tag 8) and the empty date.
  auto fila = [&](const QString& codigo) {
    QStringList r;
    const TMarcaPagina* m = p[0].Marca(codigo);
    for (const TMarcaPagina& t : p[0].Marcas)
      if (t.Clase == TMarcaPagina::Texto && t.Banda == "BandadeDetalle" && t.Caja.top() == m->Caja.top()) r << t.Cadena;
    return r;
  };
  EXPECT_EQ(fila("R07"), QStringList({"R07", "08/01/2024", "-1.234,50", "0,00"}));
  EXPECT_EQ(fila("R08"), QStringList({"R08", "09/01/2024", "0,00"}));
  EXPECT_EQ(fila("R09"), QStringList({"R09", "11,25", "0,00"}));
  // Amounts right-aligned in the number width; the page a portrait A4.
  const TMarcaPagina* negativo = p[0].Marca("-1.234,50");
  EXPECT_EQ(negativo->Alineacion, TAlineacionCelda::Derecha);
  EXPECT_DOUBLE_EQ(negativo->Caja.width(), 110);
  EXPECT_NEAR(p[0].Ancho, 1190.55, 0.01);

  const QString pdf = QDir::current().filePath("ListadoPrueba.pdf");
  ASSERT_TRUE(EscribirPdfBandas(p, pdf));
  EXPECT_EQ(PaginasPdf(pdf), 2);
  const QImage imagen = ImagenPaginaBandas(p[0], 100);
  EXPECT_EQ(imagen.size(), QSize(827, 1169));
  EXPECT_TRUE(imagen.save(QDir::current().filePath("ListadoPrueba.png")));
  // Ink where the negative amount stands, nothing right of the page's band.
  auto tinta = [&](const QRectF& unidades) {
    const double k = 100.0 / kUnidadesPulgada;
    int oscuros = 0;
    for (int y = int(unidades.top() * k); y < int(unidades.bottom() * k); ++y)
      for (int x = int(unidades.left() * k); x < int(unidades.right() * k); ++x)
        if (qGray(imagen.pixel(x, y)) < 128) ++oscuros;
    return oscuros;
  };
  EXPECT_GT(tinta(negativo->Caja), 30);
  EXPECT_EQ(tinta(QRectF(1110, 300, 70, 1000)), 0);
}

// ------------------------------------------- descriptions from the query

class ListadoConDescripcion : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    bd = std::make_unique<TBaseDatosPrueba>(GetParam(), "EMP1");
    bd->CrearTabla("EMP1006", {Definicion("NUM", ftInteger), Definicion("CTA", ftString, 12), Definicion("IMP", ftFloat)},
                   {"NUM"});
    bd->CrearTabla("EMP1415", {Definicion("CTA", ftString, 12), Definicion("NOM", ftString, 40)}, {"CTA"});
    bd->Conexion()->Ejecutar("INSERT INTO EMP1006 (NUM,CTA,IMP) VALUES (?,?,?)", {1, "4300001", 100.25});
    bd->Conexion()->Ejecutar("INSERT INTO EMP1415 (CTA,NOM) VALUES (?,?)", {"4300001", "Zeta cliente"});
    a = std::make_unique<TAplicacion>();
    a->BDatos = "EMP1";
    a->Moneda = MoEuros;
    bd->AbrirEn(*a);
    informe.Fichero = 6;
  }
  QList<TPaginaBandas> Preparar(const QStringList& diseno) {
    informe.Cabecera = diseno;
    informe.Inicializado = false;
    informe.AbrirDatos("NUM");
    report = std::make_unique<TReportListado>(informe);
    report->Construir();
    return report->Preparar();
  }
  std::unique_ptr<TBaseDatosPrueba> bd;
  std::unique_ptr<TAplicacion> a;
  TInforme informe;
  std::unique_ptr<TReportListado> report;
};

TEST_P(ListadoConDescripcion, SoloLaDescripcionEnElSitioDelCodigo) {
  const QList<TPaginaBandas> p = Preparar(
      {"{1}1{4}NUM{7}1{9}2", "{1}1{4}CTA{7}100{9}2{13}415{14}NOM{32}*", "{1}1{4}IMP{7}500{9}14"});
  ASSERT_EQ(p.size(), 1);
  EXPECT_EQ(p[0].TextosBanda("BandadeDetalle"), QStringList({"1", "Zeta cliente", "100,25"}));
  const double x0 = 10 * kUnidadesMilimetro;
  EXPECT_DOUBLE_EQ(p[0].Control("CampoEdicion4")->Caja.left(), x0 + 100);
  EXPECT_FALSE(p[0].Marca("4300001"));
}

TEST_P(ListadoConDescripcion, DescripcionTrasElCodigo) {
  QString codigo;
  informe.OnListaLinea = [&](QObject* s, QString& v) {
    if (EtiquetaEmisor(s) == 2) codigo = s->objectName() + "=" + v;
  };
  const QList<TPaginaBandas> p =
      Preparar({"{1}1{4}NUM{7}1{9}2", "{1}1{4}CTA{7}100{9}2{13}415{14}NOM{31}20", "{1}1{4}IMP{7}500{9}14"});
  EXPECT_EQ(codigo, "REL4=4300001");
  const TMarcaPagina* c = p[0].Marca("4300001");
  const TMarcaPagina* d = p[0].Marca("Zeta cliente");
  ASSERT_TRUE(c && d);
  const double x0 = 10 * kUnidadesMilimetro;
  EXPECT_DOUBLE_EQ(c->Caja.left(), x0 + 100);
  const double izquierda = 100 + AnchoTextoReport("Arial", 8, false, false, "4300001") + 20;
  EXPECT_NEAR(d->Caja.left(), x0 + izquierda, 1e-6);
  EXPECT_NEAR(d->Caja.width(), 500 - izquierda - 10, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Motores, ListadoConDescripcion, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace

// ----------------------------------------------------------- SQL Server

namespace {

TEST(ListadoSQLServerReport, LaDescripcionEnlazadaLeeSuAliasDeLaConsulta) {
  TAplicacion a;
  registros_prueba::TConexionSQLGrabada empresa;
  a.TipoBD = 13;
  a.BDatos = "EMP1";
  a.ConexionSQL = &empresa;
  TInforme i;
  i.Fichero = 6;
  i.Cabecera = {"{1}1{4}NUM{9}2", "{1}1{4}COD{7}100{9}2{13}415{14}NOM", "{1}1{4}IMP{7}500{9}14{25}*"};
  i.AbrirDatos("NUM");
  ASSERT_EQ(empresa.Sentencias.size(), 1);
  EXPECT_TRUE(empresa.Sentencias[0].contains("\"EMP1415\".\"NOM\" AS \"EMP1415NOM\""));
  TReportListado r(i);
  r.Construir();
  const TCeldaReport* codigo = r.Plantilla.BandadeDetalle.Celda("REL4");
  const TCeldaReport* descripcion = r.Plantilla.BandadeDetalle.Celda("CampoEdicion4");
  ASSERT_TRUE(codigo && descripcion);
  EXPECT_EQ(codigo->Campo, "COD");
  EXPECT_EQ(descripcion->Campo, "EMP1415NOM");
  EXPECT_EQ(descripcion->Tag, 4);
  // No rows: one page with its headings and a total of nothing.
  const QList<TPaginaBandas> p = r.Preparar();
  ASSERT_EQ(p.size(), 1);
  EXPECT_EQ(p[0].TextosBanda("BandaResumen"), QStringList({"Total (0 registros)", "0"}));
  EXPECT_EQ(empresa.Sentencias.size(), 1);
}

}  // namespace
