// The user's templates of the 1990-chart statements: the lines of file 74
// by side in the order read with their marks cut to 6, the template found
// by its code without regard to case (and never outside its folder), the
// working copy's name, and the marks the copy receives.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>

#include "app/Aplicacion.h"
#include "statements/data/CalculoEstado.h"
#include "statements/data/PlantillaEstado1990.h"
#include "support/RaizTemporal.h"
#include "EstadosPrueba.h"

namespace {

using estados_prueba::Estados;
using estados_prueba::kNombreMotor;

QStringList Prefijos(const TDefinicionPlantilla& d, int Numero) {
  QStringList r;
  for (const TElementoLista& e : d.Definicion.Elementos(Numero))
    r << (e.Negativo ? "-" : "") + QString(e.Saldo ? "*" : "") + e.Cuentas;
  return r;
}

// Each side counts its own lines in the order read; CTA1 and CTA2 make one
// list; a side other than 1 or 2 is left out; marks keep 6 characters.
TEST(DefinicionPlantilla, LadosLineasYMarcas) {
  const TDefinicionPlantilla d = DefinicionPlantilla({{"CAJA", 1, "57"},
                                                      {"CAPITAL", 2, "10"},
                                                      {"DEUDOR", 1, "430,4"},
                                                      {"RARO", 3, "1"},
                                                      {"PROV", 2, "-400,*4"}});
  EXPECT_EQ(d.Etiquetas, (QMap<int, QString>{{1, "CAJA"}, {2, "DEUDOR"}, {101, "CAPITA"}, {102, "PROV"}}));
  EXPECT_EQ(Prefijos(d, 1), QStringList{"57"});
  EXPECT_EQ(Prefijos(d, 2), (QStringList{"430", "4"}));
  EXPECT_EQ(Prefijos(d, 101), QStringList{"10"});
  EXPECT_EQ(Prefijos(d, 102), (QStringList{"-400", "*4"}));
  EXPECT_TRUE(d.Formulas.isEmpty());
}

// A side holds 99 lines: the rows beyond are left out, the other side
// still counts its own.
TEST(DefinicionPlantilla, LasFilasDeMasSeDejan) {
  QList<TFilaPlantilla> filas;
  for (int i = 1; i <= 101; ++i) filas.append({QStringLiteral("D%1").arg(i), 1, QStringLiteral("57")});
  filas.append({"H", 2, "10"});
  const TDefinicionPlantilla d = DefinicionPlantilla(filas);
  EXPECT_EQ(d.Etiquetas.value(99), "D99");
  EXPECT_FALSE(d.Etiquetas.contains(100));
  EXPECT_EQ(d.Etiquetas.value(101), "H");
  EXPECT_EQ(d.Definicion.Elementos(101).size(), 1);
}

// A formula row stays apart only when asked for; otherwise its text is a
// list like any other.
TEST(DefinicionPlantilla, FormulasSoloCuandoSePiden) {
  const QList<TFilaPlantilla> filas = {{"ING", 2, "7"}, {"RES", 2, "(ING-GAS)>0"}};
  const TDefinicionPlantilla con = DefinicionPlantilla(filas, true);
  EXPECT_EQ(con.Formulas, (QList<QPair<int, QString>>{{102, "(ING-GAS)>0"}}));
  EXPECT_TRUE(con.Definicion.Elementos(102).isEmpty());
  EXPECT_EQ(con.Etiquetas.value(102), "RES");
  EXPECT_EQ(Prefijos(DefinicionPlantilla(filas), 102), QStringList{"(ING-GAS)>0"});
  // Formula rows take their lines after every account row of their side.
  const TDefinicionPlantilla orden =
      DefinicionPlantilla({{"A", 2, "(B)"}, {"B", 2, "7"}, {"C", 1, "(B)"}, {"D", 2, "70"}}, true);
  EXPECT_EQ(orden.Etiquetas, (QMap<int, QString>{{1, "C"}, {101, "B"}, {102, "D"}, {103, "A"}}));
  EXPECT_EQ(orden.Formulas, (QList<QPair<int, QString>>{{103, "(B)"}, {1, "(B)"}}));
}

// The formula rows after the sums: ING (Haber) and GAS (Debe) with the
// formula rows on the Haber side, each case its amounts and its results.
struct TCasoFormula {
  const char* Nombre;
  const char* Formula;
  double Ingresos;
  double Gastos;
  qint64 Resultado;  // cents
};

class Formulas : public ::testing::TestWithParam<TCasoFormula> {};

TEST_P(Formulas, ResultadoDeLaFila) {
  const TCasoFormula& c = GetParam();
  const TDefinicionPlantilla d = DefinicionPlantilla(
      {{"GAS", 1, "6"}, {"ING", 2, "7"}, {"OTRO", 1, "5"}, {"RES", 2, QString::fromLatin1(c.Formula)}}, true);
  QMap<int, double> actual = {{1, c.Gastos}, {2, 10.0}, {101, c.Ingresos}}, anterior;
  CalcularFormulasPlantilla(d, false, TRedondeoEstado(false), actual, anterior);
  EXPECT_EQ(std::llround(actual.value(102) * 100), c.Resultado);
  EXPECT_TRUE(anterior.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Formulas,
    ::testing::Values(TCasoFormula{"RecortadoNegativo", "(ING-GAS)>0", 1000, 1200, 0},
                      TCasoFormula{"RecortadoPositivo", "(ING-GAS)>0", 1000, 800, 20000},
                      TCasoFormula{"SinRecorte", "(ING-GAS)", 1000, 1200, -20000},
                      TCasoFormula{"SumasAntesQueRestas", "(ING+OTRO-GAS)", 1000, 300, 71000},
                      TCasoFormula{"BlancoTrasElMas", "(ING+ OTRO)", 1000, 300, 100000},
                      TCasoFormula{"MayusculasExactas", "(ing+OTRO)", 1000, 300, 1000},
                      TCasoFormula{"RestaAntesDeSuma", "(ING-GAS+OTRO)", 1000, 300, 1000},
                      TCasoFormula{"NingunNombre", "(NADA)", 1000, 300, 0}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// A mark on both sides counts twice; a formula row uses the rows before it,
// and the previous column only when there is a previous year.
TEST(FormulasPlantilla, AmbosLadosYFilasAnteriores) {
  const TDefinicionPlantilla d =
      DefinicionPlantilla({{"X", 1, "6"}, {"X", 2, "7"}, {"R1", 2, "(X)"}, {"R2", 1, "(R1+X)>0"}}, true);
  QMap<int, double> actual = {{1, 5.0}, {101, 7.0}}, anterior = {{1, -50.0}, {101, 10.0}};
  CalcularFormulasPlantilla(d, true, TRedondeoEstado(false), actual, anterior);
  EXPECT_EQ(std::llround(actual.value(102) * 100), 1200);
  EXPECT_EQ(std::llround(actual.value(2) * 100), 2400);
  EXPECT_EQ(std::llround(anterior.value(102) * 100), -4000);
  // R1 -40 and X -50 and 10: clipped to 0.
  EXPECT_EQ(std::llround(anterior.value(2) * 100), 0);
}

TEST(MarcasPlantilla, EmpresaFechasYLineas) {
  TAplicacion a;
  a.Moneda = MoEuros;
  TDatosPlantilla d;
  d.Nombre = "Muñoz & Hijos, S.L.";
  d.Direccion = "Calle Mayor, 1";
  d.CodigoPostal = 8001;
  d.Poblacion = "Barcelona";
  d.Provincia = "Barcelona";
  d.Cif = "B12345674";
  d.FechaFinal = 20071231;
  d.FechaListado = 20080115;
  d.AnoActual = 2007;
  d.AnoAnterior = 2006;
  const auto marcas = MarcasPlantilla(d, {{1, "CAJA"}, {101, "CAPITA"}, {102, ""}},
                                      {{1, 3049.8}, {101, -1234567.5}, {102, 5.0}}, {{1, 0.004}, {101, 2500.0}});
  const QList<QPair<QString, QString>> esperadas = {
      {"NOMEMP", "Muñoz & Hijos, S.L."}, {"DIREMP", "Calle Mayor, 1"}, {"POBEMP", "08001. Barcelona"},
      {"PROEMP", "Barcelona"},           {"NIFEMP", "B12345674"},      {"FEC", "31/12/2007"},
      {"FECLIS", "15/01/2008"},          {"ACT", "2007"},              {"ANT", "2006"},
      {"CAJA", "3.049,80"},              {"CAJA_A", ""},               {"CAPITA", "-1.234.567,50"},
      {"CAPITA_A", "2.500,00"}};
  EXPECT_EQ(marcas, esperadas);
  d.CodigoPostal = 0;
  d.FechaListado = 0;
  const auto sinPostal = MarcasPlantilla(d, {}, {}, {});
  EXPECT_EQ(sinPostal.at(2).second, "Barcelona");
  EXPECT_EQ(sinPostal.at(6).second, "");
  EXPECT_EQ(sinPostal.size(), 9);
}

// Where a code finds its template: the folder and the file without regard
// to case, ".DOC" first, then ".DOCX" and ".ODT"; a code that is not a
// plain name never leaves the folder.
struct TCasoBusqueda {
  const char* Nombre;
  const char* Codigo;
  QStringList Ficheros;  // below the root
  const char* Esperado;  // below the root; "" none
};

class BuscarPlantilla : public ::testing::TestWithParam<TCasoBusqueda> {};

TEST_P(BuscarPlantilla, EncuentraLaQueToca) {
  TRaizTemporal raiz;
  const TCasoBusqueda& c = GetParam();
  for (const QString& f : c.Ficheros) {
    QDir().mkpath(QFileInfo(raiz.Ruta(f)).absolutePath());
    QFile x(raiz.Ruta(f));
    ASSERT_TRUE(x.open(QIODevice::WriteOnly));
  }
  const QString r = BuscarPlantillaEstado(raiz.Raiz(), QString::fromLatin1(c.Codigo));
  const QString esperado = QString::fromLatin1(c.Esperado);
  if (esperado.isEmpty())
    EXPECT_EQ(r, QString());
  else
    EXPECT_EQ(QFileInfo(r).canonicalFilePath(), QFileInfo(raiz.Ruta(esperado)).canonicalFilePath());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BuscarPlantilla,
    ::testing::Values(
        TCasoBusqueda{"Doc", "BALANCE", {"DUVURO/PLANTI/BALANCE.DOC"}, "DUVURO/PLANTI/BALANCE.DOC"},
        TCasoBusqueda{"SinMayusculas", "BALANCE", {"duvuro/planti/balance.doc"}, "duvuro/planti/balance.doc"},
        TCasoBusqueda{"DocAntesQueDocx",
                      "BAL",
                      {"DUVURO/PLANTI/BAL.DOCX", "DUVURO/PLANTI/BAL.DOC"},
                      "DUVURO/PLANTI/BAL.DOC"},
        TCasoBusqueda{"Docx", "BAL", {"DUVURO/PLANTI/Bal.docx"}, "DUVURO/PLANTI/Bal.docx"},
        TCasoBusqueda{"Odt", "BAL", {"DUVURO/PLANTI/BAL.odt"}, "DUVURO/PLANTI/BAL.odt"},
        TCasoBusqueda{"Falta", "BAL", {"DUVURO/PLANTI/OTRO.DOC"}, ""},
        TCasoBusqueda{"CarpetaConElNombre", "BAL", {"DUVURO/PLANTI/BAL.DOC/x"}, ""},
        TCasoBusqueda{"FueraDeLaCarpeta", "../SECRETO", {"DUVURO/SECRETO.DOC"}, ""},
        TCasoBusqueda{"ConBarra", "SUB/BAL", {"DUVURO/PLANTI/SUB/BAL.DOC"}, ""},
        TCasoBusqueda{"ConContrabarra", "SUB\\BAL", {"DUVURO/PLANTI/SUB/BAL.DOC"}, ""},
        TCasoBusqueda{"Vacio", "", {"DUVURO/PLANTI/.DOC"}, ""}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// Two copies made in the same second get different names, with the
// template's extension, never one already there.
TEST(NombreCopiaPlantilla, UnicoYConSuExtension) {
  TRaizTemporal raiz;
  const QString carpeta = raiz.Ruta(QStringLiteral("TEMP"));
  QDir().mkpath(carpeta);
  QSet<QString> nombres;
  for (int i = 0; i < 20; ++i) {
    const QString n = NombreCopiaPlantilla(carpeta, QStringLiteral("/x/BALANCE.docx"));
    EXPECT_TRUE(n.endsWith(".docx")) << n.toStdString();
    EXPECT_FALSE(n.contains('/'));
    nombres.insert(n);
    QFile f(QDir(carpeta).filePath(n));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(nombres.size(), 20);
}

// The rows of file 74 on both engines: the code is a bound value (a quote
// in it changes nothing), rows in ETI order, CTA1 and CTA2 joined.
class FilasPlantilla : public Estados {
 protected:
  void SetUp() override {
    // The catalogue is read (with an application of its own) before the
    // test's application is made.
    tablas_catalogo::ColumnasInstaladas(74);
    Estados::SetUp();
    tablas_catalogo::CrearTablas(*bd, QStringLiteral("EMP1"), {74});
  }
  void Linea(const char* Fic, const char* Eti, int Lado, const QString& Cta1, const QString& Cta2 = QString()) {
    Fila(74, {{"FIC", Fic}, {"ETI", Eti}, {"NOM", ""}, {"DEBHAB", Lado}, {"CTA1", Cta1}, {"CTA2", Cta2}});
  }
};

TEST_P(FilasPlantilla, PorCodigoEnOrdenDeEtiqueta) {
  Linea("BAL", "ZZ", 1, "57");
  Linea("BAL", "AA", 2, "430,4", "31");
  Linea("BAL", "MM", 1, "10");
  Linea("O'BAL", "QQ", 1, "6");
  Linea("OTRA", "BB", 1, "7");
  const QList<TFilaPlantilla> filas = LeerFilasPlantilla(QStringLiteral("BAL"));
  ASSERT_EQ(filas.size(), 3);
  EXPECT_EQ(filas[0].Etiqueta, "AA");
  EXPECT_EQ(filas[0].Lado, 2);
  EXPECT_EQ(filas[0].Cuentas, "430,431");
  EXPECT_EQ(filas[1].Etiqueta, "MM");
  EXPECT_EQ(filas[2].Etiqueta, "ZZ");
  const QList<TFilaPlantilla> comilla = LeerFilasPlantilla(QStringLiteral("O'BAL"));
  ASSERT_EQ(comilla.size(), 1);
  EXPECT_EQ(comilla[0].Etiqueta, "QQ");
  EXPECT_TRUE(LeerFilasPlantilla(QStringLiteral("BAL' OR '1'='1")).isEmpty());
  const TDefinicionPlantilla d = LeerDefinicionPlantilla(QStringLiteral("BAL"));
  EXPECT_EQ(d.Etiquetas, (QMap<int, QString>{{1, "MM"}, {2, "ZZ"}, {101, "AA"}}));
  EXPECT_EQ(Prefijos(d, 101), (QStringList{"430", "431"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, FilasPlantilla, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace
