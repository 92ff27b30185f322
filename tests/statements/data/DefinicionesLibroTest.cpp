// The official-book definitions as the statement engine reads them: the
// account lists by family, where a NUM stands, the normalised account that
// the prefixes are compared with, the one mapping of default kinds, the
// defaults of table 907 and the annex keys of the installation settings.

#include <gtest/gtest.h>

#include "accounting/TiposLibroOficial.h"
#include "app/Aplicacion.h"
#include "data/Configuracion.h"
#include "statements/data/DefinicionesLibro.h"
#include "support/AplicacionPrueba.h"
#include "support/RaizTemporal.h"

namespace {

// Writes each parsed element as its account text in brackets, then "-" if it is subtracted and "*"
// if it goes by balance, all joined with "|". One string comparison therefore covers text, order
// and both flags, and the brackets keep an empty item or a leading blank visible.
std::string Items(const QString& Texto, TFamiliaLibro Familia) {
  QStringList r;
  for (const TElementoLista& e : ListaCuentas(Texto, MarcasFamilia(Familia)))
    r << QLatin1Char('[') + e.Cuentas + QLatin1Char(']') + (e.Negativo ? QStringLiteral("-") : QString()) +
             (e.Saldo ? QStringLiteral("*") : QString());
  return r.join(QLatin1Char('|')).toStdString();
}

struct CasoFamilia {
  const char* nombre;
  const char* texto;
  int tipo;
  const char* items;
};

class ListaPorFamilia : public ::testing::TestWithParam<CasoFamilia> {};

// The type number first becomes a family and the family decides which marks are recognised, so one
// text can parse differently: "*572" gives [572]* for type 14 but [*572] for type 13, where the
// star stays part of the account text.
TEST_P(ListaPorFamilia, Items) {
  EXPECT_EQ(Items(QString::fromUtf8(GetParam().texto), FamiliaLibro(GetParam().tipo)), GetParam().items);
}

// A trailing comma adds no item, while a leading one adds an empty item. Fifteen digits are cut to
// twelve. Just one mark is taken from "-*430", so the star remains in the text. For type 21 an
// item beginning with 9 is subtracted even without a minus, and writing the minus does not turn it
// back.
INSTANTIATE_TEST_SUITE_P(
    Libro, ListaPorFamilia,
    ::testing::Values(CasoFamilia{"TresItems", "430,4310,-4319", 14, "[430]|[4310]|[4319]-"},
                      CasoFamilia{"SaldoEnBalance", "*572", 14, "[572]*"},
                      CasoFamilia{"SaldoEnPlan1990", "*572", 2, "[572]*"},
                      CasoFamilia{"EstrellaEnPerdidas", "*572", 13, "[*572]"},
                      CasoFamilia{"ComaFinal", "430,", 13, "[430]"},
                      CasoFamilia{"ComaInicial", ",430", 14, "[]|[430]"},
                      CasoFamilia{"Cortada", "123456789012345", 14, "[123456789012]"},
                      CasoFamilia{"DosMarcas", "-*430", 14, "[*430]-"},
                      CasoFamilia{"Blanco", "430, 431", 14, "[430]|[ 431]"},
                      CasoFamilia{"NueveIngresosGastos", "940", 21, "[940]-"},
                      CasoFamilia{"MenosNueve", "-940", 21, "[940]-"},
                      CasoFamilia{"NueveEnBalance", "940", 14, "[940]"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// Sides are blocks of one hundred that start at 1, 101, 201 and 301. The values agree with side
// (NUM - 1) / 100 + 1 and line (NUM - 1) % 100 + 1: for 104 that is 103 / 100 + 1 = 2 and 103 %
// 100 + 1 = 4. Without the subtraction, 200 would fall on side 3.
TEST(LadoLineaLibro, LadoYLinea) {
  EXPECT_EQ(LadoLineaLibro(104).Lado, 2);
  EXPECT_EQ(LadoLineaLibro(104).Linea, 4);
  EXPECT_EQ(LadoLineaLibro(30).Lado, 1);
  EXPECT_EQ(LadoLineaLibro(30).Linea, 30);
  EXPECT_EQ(LadoLineaLibro(399).Lado, 4);
  // Line 100 of each side, and line 1 after it.
  for (const auto& [num, lado, linea] : {std::tuple{100, 1, 100}, {101, 2, 1}, {200, 2, 100}, {201, 3, 1},
                                        {400, 4, 100}, {99, 1, 99}})
    EXPECT_TRUE(LadoLineaLibro(num).Lado == lado && LadoLineaLibro(num).Linea == linea) << num;
  // Lines count from 1, so index 0 means that NUM 0 stands on no line.
  EXPECT_EQ(LadoLineaLibro(0).Linea, 0);
  EXPECT_TRUE(LineaDesglose(14, 30));
  EXPECT_TRUE(LineaDesglose(16, 39));
  EXPECT_FALSE(LineaDesglose(14, 130));
  EXPECT_FALSE(LineaDesglose(14, 29));
  EXPECT_TRUE(LineaDesglose(13, 58));
  EXPECT_TRUE(LineaDesglose(18, 62));
  EXPECT_FALSE(LineaDesglose(18, 61));
}

// Left-padding makes a seven-digit code a different account: kept, so that
// nobody changes it silently.
TEST(CuentaNormalizada, RellenoAIzquierda) {
  // The dots go before the length is measured: "43.000.001" already has eight digits and gets no
  // padding. "4300001" has seven, becomes "04300001" and so no longer begins with 430.
  EXPECT_EQ(CuentaNormalizada(QStringLiteral("43.000.001"), 8), QStringLiteral("43000001"));
  EXPECT_TRUE(CoincideCuenta(CuentaNormalizada(QStringLiteral("43.000.001"), 8), QStringLiteral("430")));
  EXPECT_EQ(CuentaNormalizada(QStringLiteral("4300001"), 8), QStringLiteral("04300001"));
  EXPECT_FALSE(CoincideCuenta(CuentaNormalizada(QStringLiteral("4300001"), 8), QStringLiteral("430")));
  // An empty prefix matches any account. Code that walks a list must therefore deal with empty
  // items itself, as Cubre does below.
  EXPECT_TRUE(CoincideCuenta(QStringLiteral("43000001"), QString()));
}

TEST(DefinicionLibro, CrecePorNumeroYCompactaSinVacias) {
  QList<TFilaDefinicion> filas;
  // Lists far beyond any reader's fixed size, and NUMs of no line.
  QStringList largo;
  // Builds 120 items, from "40" to "4119", to show that the parsed list grows with its text.
  for (int i = 0; i < 120; ++i) largo << QStringLiteral("4%1").arg(i);
  filas << TFilaDefinicion{1, largo.join(QLatin1Char(',')), {}} << TFilaDefinicion{2, QString(), {}}
        << TFilaDefinicion{977, QStringLiteral("5"), {}};
  const TDefinicionLibro d(filas, MarcasFamilia(TFamiliaLibro::Balance));
  EXPECT_EQ(d.Elementos(1).size(), 120);
  EXPECT_EQ(d.Elementos(2).size(), 0);
  EXPECT_EQ(d.Elementos(3).size(), 0);
  // Compacta leaves out NUM 2, whose list is empty, but keeps 977: what decides is having items,
  // not being a line of some statement. The pairs come in ascending NUM.
  const auto c = d.Compacta();
  ASSERT_EQ(c.size(), 2);
  EXPECT_EQ(c.at(0).first, 1);
  EXPECT_EQ(c.at(1).first, 977);
}

TEST(DefinicionLibro, UnItemVacioNoCubreEnLaComprobacion) {
  // The text parses into an empty item and 430. If the empty one were compared as a prefix it
  // would match every account, and 47200000 would count as covered.
  const TDefinicionLibro d({{11, QStringLiteral(",430"), {}}}, MarcasFamilia(TFamiliaLibro::Balance));
  EXPECT_TRUE(d.Cubre(QStringLiteral("43000001")));
  EXPECT_FALSE(d.Cubre(QStringLiteral("47200000")));
}

struct CasoTipo {
  int tipo;
  int defecto;
};
class TablaTipos : public ::testing::TestWithParam<CasoTipo> {};
TEST_P(TablaTipos, EnAmbosSentidos) {
  EXPECT_EQ(TipoDefectoLibro(GetParam().tipo), GetParam().defecto);
  // Several types share the default 0, which means none, so the way back is checked just for the
  // types that have a default.
  if (GetParam().defecto != 0) {
    EXPECT_EQ(TipoLibroDeDefecto(GetParam().defecto), GetParam().tipo);
  }
}
// The default is not simply the type plus 1000. That holds for 13, 14, 23 and 50, but types 24, 28
// and 34 are displaced by 1027: 24 gives 1051 and 34 gives 1061.
INSTANTIATE_TEST_SUITE_P(Libro, TablaTipos,
                         ::testing::Values(CasoTipo{1, 1001}, CasoTipo{4, 1004}, CasoTipo{13, 1013},
                                           CasoTipo{14, 1014}, CasoTipo{23, 1023}, CasoTipo{24, 1051},
                                           CasoTipo{28, 1055}, CasoTipo{34, 1061}, CasoTipo{50, 1050},
                                           CasoTipo{60, 0}, CasoTipo{70, 0}, CasoTipo{99, 0}, CasoTipo{5, 0},
                                           CasoTipo{35, 0}));

TEST(TablaTipos, DefectosFueraDeLaTabla) {
  // 1024 and 1034 look like types 24 and 34 plus 1000, but those types use 1051 and 1061, so both
  // numbers lead nowhere. A plain type number such as 60 is no default either.
  for (int d : {1005, 1012, 1024, 1034, 1062, 1099, 60}) EXPECT_EQ(TipoLibroDeDefecto(d), 0) << d;
  // Types 60 and 70 have no default kind but do have an annex key. Type 50 is the reverse, and its
  // key is an empty string.
  EXPECT_EQ(ClaveAnexoLibro(60), QStringLiteral("CON6"));
  EXPECT_EQ(ClaveAnexoLibro(70), QStringLiteral("CON7"));
  EXPECT_EQ(ClaveAnexoLibro(50), QString());
}

TEST(ClaveAnexo, IdaYVuelta) {
  const QList<std::pair<int, QString>> lineas = {
      {101, QStringLiteral("250")}, {102, QString()}, {205, QStringLiteral("-5450,545")}};
  const QString texto = TextoClaveAnexo(lineas);
  EXPECT_EQ(texto, QStringLiteral("101ÿ250ÿ205ÿ-5450,545"));
  const auto leidas = LineasClaveAnexo(texto);
  ASSERT_EQ(leidas.size(), 2);
  EXPECT_EQ(leidas.at(0), (std::pair<int, QString>{101, QStringLiteral("250")}));
  EXPECT_EQ(leidas.at(1), (std::pair<int, QString>{205, QStringLiteral("-5450,545")}));
  EXPECT_TRUE(TextoClaveAnexo({{101, QString()}}).isEmpty());
}

// The annex keys in the installation's settings file INSTALL.VZK: written
// from the lines that have a list, read back into the same lines, each key
// on its own, the file's other keys kept, and the key removed once no line
// has a list.
TEST(ClaveAnexo, EnElFicheroDeLaInstalacion) {
  TRaizTemporal raiz;
  raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("OTRA=1")});
  // The settings calls below take neither an application nor a path, so this object is held until
  // the test ends although nothing names it again. INSTALL.VZK is written before it is created.
  const std::unique_ptr<TAplicacion> a = AplicacionDuvuroEnRaiz(raiz);
  using Lineas = QList<std::pair<int, QString>>;
  GrabarClaveAnexo(60, {{101, QStringLiteral("250")}, {150, QString()}, {205, QStringLiteral("-5450,545")}});
  QString valor;
  LeerConfiguracionActual(QStringLiteral("INSTALL"), QStringLiteral("CON6"), valor);
  EXPECT_EQ(valor, QStringLiteral("101ÿ250ÿ205ÿ-5450,545"));
  EXPECT_EQ(LeerClaveAnexo(60), (Lineas{{101, QStringLiteral("250")}, {205, QStringLiteral("-5450,545")}}));
  EXPECT_TRUE(LeerClaveAnexo(70).isEmpty());
  GrabarClaveAnexo(70, {{301, QStringLiteral("60")}});
  EXPECT_EQ(LeerClaveAnexo(70), (Lineas{{301, QStringLiteral("60")}}));
  EXPECT_EQ(LeerClaveAnexo(60).size(), 2);
  GrabarClaveAnexo(60, {{101, QString()}});
  // valor still holds the text of the earlier read, so finding it empty also proves that the call
  // overwrites it when the key is gone.
  LeerConfiguracionActual(QStringLiteral("INSTALL"), QStringLiteral("CON6"), valor);
  EXPECT_TRUE(valor.isEmpty());
  // The file itself is searched too, because a leftover CON6 line with no value could also read
  // back as empty.
  const QStringList fichero = raiz.Leer(QStringLiteral("INSTALL.VZK"));
  EXPECT_TRUE(fichero.filter(QStringLiteral("CON6")).isEmpty()) << fichero.join('\n').toStdString();
  EXPECT_TRUE(fichero.contains(QStringLiteral("OTRA=1"))) << fichero.join('\n').toStdString();
  LeerConfiguracionActual(QStringLiteral("INSTALL"), QStringLiteral("OTRA"), valor);
  EXPECT_EQ(valor, QStringLiteral("1"));
}

}  // namespace
