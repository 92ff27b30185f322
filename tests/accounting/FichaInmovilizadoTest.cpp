// The printed asset card on the local engine and Firebird: the card read
// with its lines and the names it refers to, the items of its two pages
// (52 charged lines on the first, 53 to 104 on the second, 26 forecast and
// free lines), and the shipped report laid out with them.

#include <QTemporaryDir>

#include "AmortizacionPrueba.h"
#include "accounting/FichaInmovilizado.h"
#include "data/Importes.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"

using namespace amortizacion_prueba;

namespace {

QMap<QString, QString> Mapa(const QList<QPair<QString, QString>>& l) {
  QMap<QString, QString> m;
  for (const auto& [n, t] : l) m.insert(n, t);
  return m;
}

class FichaInmovilizado : public Inmovilizado {
 protected:
  void SetUp() override {
    Inmovilizado::SetUp();
    if (HasFatalFailure()) return;
    tablas_catalogo::CrearTablas(*bd, QStringLiteral("EMP1"), {443, 447, 26});
    a->Opciones[4][1] = QStringLiteral("Porcentaje fijo");
    a->Opciones[14][1] = QStringLiteral("Mensual");
    Insertar(415, {"COD", "NOM"}, {"28130000", "Amort. acum. elementos de transporte"});
    Insertar(415, {"COD", "NOM"}, {"68130000", "Dotación amort. inmovilizado material"});
    Insertar(415, {"COD", "NOM"}, {"40000001", "Motor Sur"});
    Insertar(443, {"COD", "NOM"}, {"A1", "Transporte"});
    Insertar(447, {"GRU", "SUB", "NOM"}, {"A1", 2, "Reparto"});
    Ficha(1, "Furgoneta", 1);
    Cambiar(1, "CUEIN2=?, PROVEE=?, SUBEXP=?, TEXOBS=?, FECVEN=?, PREVEN=?",
            {"21800001", "40000001", 2, QString(120, QLatin1Char('a')) + " " + QString(20, QLatin1Char('b')) + " cola", 20250630,
             500.0});
  }
  // n monthly lines of 10,00 from month 1 of period "2023" on, document = line.
  void Lineas(int cod, int n) {
    for (int i = 1; i <= n; ++i)
      Insertar(56, {"COD", "CLA", "PER", "MES", "IMP", "SER", "DOC"},
               {cod, QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0')), "2023", (i - 1) % 12 + 1, 10.0, "AUT", i});
  }
  TDatosFichaInmovilizado Leer(int cod = 1) {
    TDatosFichaInmovilizado d;
    EXPECT_TRUE(LeerDatosFichaInmovilizado(cod, 415, d));
    return d;
  }
};

TEST_P(FichaInmovilizado, LaFichaConSusLineasYNombres) {
  Lineas(1, 60);
  for (int ano = 2023; ano < 2053; ++ano) Insertar(157, {"COD", "ANO", "IMP"}, {1, ano, 90.0});
  Insertar(57, {"COD", "EJE", "IMP", "AMOFIS"}, {1, 2023, 0.0, 33.5});
  Insertar(57, {"COD", "EJE", "IMP", "AMOFIS"}, {1, 2024, 600.0, 0.0});
  TDatosFichaInmovilizado d;
  ASSERT_TRUE(LeerDatosFichaInmovilizado(1, 415, d));
  EXPECT_FALSE(LeerDatosFichaInmovilizado(99, 415, d));
  d = Leer();
  ASSERT_EQ(d.Cargos.size(), 60);
  EXPECT_EQ(d.Prevision.size(), 30);
  EXPECT_EQ(d.NombreCuentaAmortizacion, QStringLiteral("Amort. acum. elementos de transporte"));
  EXPECT_EQ(d.NombreProveedor, QStringLiteral("Motor Sur"));
  EXPECT_EQ(d.NombreGrupo, QStringLiteral("Transporte"));
  EXPECT_EQ(d.NombreSubgrupo, QStringLiteral("Reparto"));
  EXPECT_EQ(PaginasFichaInmovilizado(d), QStringLiteral("Pagina1,Pagina2"));

  const QMap<QString, QString> p1 = Mapa(EtiquetasFichaInmovilizado(d, 1));
  EXPECT_EQ(p1.value("EtiFicha"), QStringLiteral("1. Furgoneta - 21800001"));
  EXPECT_EQ(p1.value("EtiProveedor"), QStringLiteral("40000001. Motor Sur"));
  EXPECT_EQ(p1.value("EtiFechaCompra"), QStringLiteral("01/07/2023"));
  EXPECT_EQ(p1.value("EtiImporteCompra"), QStringLiteral("1.000,00"));
  EXPECT_EQ(p1.value("EtiMetodoAmortizacion"), QStringLiteral("Porcentaje fijo"));
  EXPECT_EQ(p1.value("EtiPeriodicidad"), QStringLiteral("Mensual"));
  EXPECT_EQ(p1.value("EtiCuentaDotacion"), QStringLiteral("68130000. Dotación amort. inmovilizado material"));
  EXPECT_EQ(p1.value("EtiFechaBaja"), QStringLiteral("30/06/2025"));
  EXPECT_EQ(p1.value("EtiImporte"), QStringLiteral("500,00"));
  EXPECT_EQ(p1.value("EtiGrupoExplotacion"), QStringLiteral("A1. Transporte"));
  EXPECT_EQ(p1.value("EtiSubgrupoExplotacion"), QStringLiteral("2. Reparto"));
  // The remarks in two pieces from characters 1 and 126: the first
  // completes the word cut at 125, the second starts after it.
  EXPECT_EQ(p1.value("EtiObservaciones1"), QString(120, QLatin1Char('a')) + " " + QString(20, QLatin1Char('b')));
  EXPECT_EQ(p1.value("EtiObservaciones2"), QStringLiteral("cola"));
  // Zero amounts stay blank.
  EXPECT_FALSE(p1.contains("EtiValorResidual"));
  EXPECT_FALSE(p1.contains("EtiAmortizacionAcumulada"));
  // Lines 1 to 52 on the first page: "2023/3" for month 3, "AUT.7".
  EXPECT_EQ(p1.value("EtiEjercicio3"), QStringLiteral("2023/3"));
  EXPECT_EQ(p1.value("EtiDocumento7"), QStringLiteral("AUT.7"));
  EXPECT_EQ(p1.value("EtiImporte52"), QStringLiteral("10,00"));
  EXPECT_FALSE(p1.contains("EtiEjercicio53"));
  // 26 of the 30 forecast lines; the free and fiscal amounts each where not 0.
  EXPECT_EQ(p1.value("EtiEjercicioPrevision26"), QStringLiteral("2048"));
  EXPECT_FALSE(p1.contains("EtiEjercicioPrevision27"));
  EXPECT_EQ(p1.value("EtiImporteFiscal1"), QStringLiteral("33,50"));
  EXPECT_FALSE(p1.contains("EtiImporteLibre1"));
  EXPECT_EQ(p1.value("EtiEjercicioLibre2"), QStringLiteral("2024"));
  EXPECT_EQ(p1.value("EtiImporteLibre2"), QStringLiteral("600,00"));
  EXPECT_FALSE(p1.contains("EtiImporteFiscal2"));

  const QMap<QString, QString> p2 = Mapa(EtiquetasFichaInmovilizado(d, 2));
  EXPECT_EQ(p2.value("EtiEjercicio53"), QStringLiteral("2023/5"));
  EXPECT_EQ(p2.value("EtiDocumento60"), QStringLiteral("AUT.60"));
  EXPECT_FALSE(p2.contains("EtiEjercicio61"));
  EXPECT_FALSE(p2.contains("EtiEjercicio52"));
  EXPECT_FALSE(p2.contains("EtiFicha"));
}

TEST_P(FichaInmovilizado, CientoVeinteLineasImprimenHastaLa104) {
  Lineas(1, 120);
  const TDatosFichaInmovilizado d = Leer();
  const QMap<QString, QString> p2 = Mapa(EtiquetasFichaInmovilizado(d, 2));
  EXPECT_TRUE(p2.contains("EtiEjercicio104"));
  EXPECT_FALSE(p2.contains("EtiEjercicio105"));
  // 52 lines exactly: one page.
  TDatosFichaInmovilizado corta = d;
  corta.Cargos = d.Cargos.mid(0, 52);
  EXPECT_EQ(PaginasFichaInmovilizado(corta), QStringLiteral("Pagina1"));
  EXPECT_TRUE(EtiquetasFichaInmovilizado(corta, 2).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, FichaInmovilizado, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

// Texts of a charged line.
struct TCasoLinea {
  const char* Nombre;
  TCargoFicha Cargo;
  const char* Ejercicio;
  const char* Documento;
};

class TextosLineaFicha : public ::testing::TestWithParam<TCasoLinea> {};

TEST_P(TextosLineaFicha, EjercicioYDocumento) {
  const TCasoLinea& c = GetParam();
  EXPECT_EQ(TextoEjercicioFicha(c.Cargo), QString::fromLatin1(c.Ejercicio));
  EXPECT_EQ(TextoDocumentoFicha(c.Cargo), QString::fromLatin1(c.Documento));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TextosLineaFicha,
    ::testing::Values(TCasoLinea{"Anual", {"2015", 0, 1.0, "AUT", 7}, "2015", "AUT.7"},
                      TCasoLinea{"Mensual", {"2015", 3, 1.0, "AUT", 7}, "2015/3", "AUT.7"},
                      TCasoLinea{"Trimestre", {"2015", 2, 1.0, "", 0}, "2015/2", ""},
                      TCasoLinea{"SinSerie", {"2015", 0, 1.0, "", 12}, "2015", ".12"},
                      TCasoLinea{"SinDocumento", {"2015", 0, 1.0, "AUT", 0}, "2015", "AUT"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// The shipped report holds every item the card fills on each page, and a
// card of 60 lines lays out as two pages with lines 53 to 60 on the second.
TEST(FichaInmovilizadoInforme, ElInformeInstaladoLlevaTodosLosElementos) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  QString error;
  const auto proyecto = LeerDefinicionInforme(raiz.Ruta(QStringLiteral("DUVURO/INFORMES/MODELOS.JSON")), &error);
  ASSERT_TRUE(proyecto) << error.toStdString();
  TInformeDefinido* informe = proyecto->Informe(QStringLiteral("FichaInmovilizado"));
  ASSERT_TRUE(informe);
  TDatosFichaInmovilizado d;
  d.Codigo = 1;
  d.Nombre = QStringLiteral("Furgoneta");
  d.Subcuenta = QStringLiteral("21800001");
  d.Proveedor = QStringLiteral("40000001");
  d.FechaCompra = 20230701;
  d.Precio = d.ValorResidual = d.ValorSuelo = d.Acumulada = d.Restante = d.Fiscal = d.ImporteVenta = 1.0;
  d.Tipo = d.Metodo = d.Periodicidad = d.Factura = d.FacturaVenta = QStringLiteral("x");
  d.Porcentaje = 10;
  d.CuentaAmortizacion = d.CuentaDotacion = QStringLiteral("28130000");
  d.FechaBaja = 20250630;
  d.Observaciones = QStringLiteral("Observaciones de la ficha");
  d.GrupoExplotacion = QStringLiteral("A1");
  d.SubgrupoExplotacion = 2;
  d.TablaReparto = QStringLiteral("T1");
  for (int i = 1; i <= 104; ++i) d.Cargos << TCargoFicha{QStringLiteral("2023"), 0, double(i), QStringLiteral("AUT"), i};
  for (int j = 0; j < 26; ++j) {
    d.Prevision << TAnoFicha{2023 + j, 90.0, 0.0};
    d.Libres << TAnoFicha{2023 + j, 1.0, 2.0};
  }
  const QList<QPair<QString, QString>> e1 = EtiquetasFichaInmovilizado(d, 1);
  const QList<QPair<QString, QString>> e2 = EtiquetasFichaInmovilizado(d, 2);
  EXPECT_EQ(e1.size(), 23 + 3 * 52 + 6 * 26);
  EXPECT_EQ(e2.size(), 3 * 52);
  for (const auto& [pagina, etiquetas] : {std::pair{"Pagina1", e1}, std::pair{"Pagina2", e2}}) {
    TPaginaInforme* p = informe->Pagina(QString::fromLatin1(pagina));
    ASSERT_TRUE(p) << pagina;
    for (const auto& [nombre, texto] : etiquetas) {
      TElementoInforme* el = p->Elemento(nombre, TTipoElemento::Texto);
      ASSERT_TRUE(el) << pagina << " " << nombre.toStdString();
      el->Texto = texto;
    }
    if (QLatin1String(pagina) == QLatin1String("Pagina1")) {
      for (const char* n : {"TituloGrupo", "TituloSubgrupo", "TituloTabla"})
        EXPECT_TRUE(p->Elemento(QLatin1String(n), TTipoElemento::Texto)) << n;
    }
  }
  EXPECT_TRUE(informe->Pagina(QStringLiteral("Pagina1"))->Elemento(QStringLiteral("CuadroExplotacion"),
                                                                    TTipoElemento::Rectangulo));
  informe->PonerPaginas({QStringLiteral("Pagina1"), QStringLiteral("Pagina2")});
  const QList<TPaginaMaquetada> paginas = MaquetarInforme(*informe);
  ASSERT_EQ(paginas.size(), 2);
  const QStringList t1 = paginas[0].Textos();
  const QStringList t2 = paginas[1].Textos();
  for (const char* t : {"1. Furgoneta - 21800001", "AUT.52", "2048"})
    EXPECT_TRUE(t1.contains(QString::fromUtf8(t))) << t;
  EXPECT_TRUE(t1.contains(ImporteATexto(true, 52.0)));
  EXPECT_FALSE(t1.contains(QStringLiteral("AUT.53")));
  EXPECT_TRUE(t2.contains(QStringLiteral("AUT.53")));
  EXPECT_TRUE(t2.contains(QStringLiteral("AUT.104")));
  QTemporaryDir dir;
  EXPECT_TRUE(EscribirPdfInforme(paginas, dir.filePath(QStringLiteral("ficha.pdf"))));
  // The two pages as pictures among the test's artefacts.
  const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
  QDir().mkpath(carpeta);
  for (int i = 0; i < paginas.size(); ++i)
    EXPECT_TRUE(ImagenPaginaInforme(paginas[i]).save(QDir(carpeta).filePath(QStringLiteral("FichaInmovilizado%1.png").arg(i + 1))));
}

}  // namespace
