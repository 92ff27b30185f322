// The definitions of the four statements of the 1990 chart: the line
// indexes of the check, the check's messages, file 9 rewritten whole in
// one transaction on the local engine and Firebird, the defaults of table
// 907, and the shipped defaults and captions.

#include "EstadosPrueba.h"

#include <QSet>

#include "statements/data/Definiciones1990.h"
#include "support/LibroMinimo.h"
#include "statements/data/ListaCuentas.h"

namespace {

using namespace estados_prueba;

std::string T(const QStringList& l) { return l.join(QStringLiteral(" / ")).toStdString(); }

// ---- Side and line index ----

struct CasoLado {
  int tipo;
  int numero;
  int lado;
  int linea;
};

class LadoLinea : public ::testing::TestWithParam<CasoLado> {};

TEST_P(LadoLinea, IndiceDelMensaje) {
  const TLadoLinea l = LadoLinea1990(GetParam().tipo, GetParam().numero);
  EXPECT_EQ(l.Lado, GetParam().lado);
  EXPECT_EQ(l.Linea, GetParam().linea);
}

INSTANTIATE_TEST_SUITE_P(Indices, LadoLinea,
                         ::testing::Values(CasoLado{1, 1, 1, 1}, CasoLado{1, 27, 1, 27}, CasoLado{1, 101, 2, 1},
                                           CasoLado{1, 124, 2, 24}, CasoLado{1, 201, 0, 0},
                                           CasoLado{2, 30, 1, 30}, CasoLado{2, 101, 2, 1}, CasoLado{2, 201, 1, 101},
                                           CasoLado{2, 226, 1, 126}, CasoLado{2, 301, 2, 101},
                                           CasoLado{2, 330, 2, 130}, CasoLado{3, 19, 1, 19},
                                           CasoLado{3, 112, 2, 12}, CasoLado{4, 111, 2, 11}, CasoLado{4, 0, 0, 0}));

TEST(DisenoDefinicion, LineasDeCadaEstado) {
  struct {
    int tipo, lineas, caracteres, defecto;
  } casos[] = {{1, 51, 100, 1001}, {2, 113, 100, 1002}, {3, 31, 150, 1003}, {4, 24, 150, 1004}};
  for (const auto& c : casos) {
    const TDisenoDefinicion1990& d = DisenoDefinicion1990(c.tipo);
    EXPECT_EQ(d.Numeros.size(), c.lineas) << c.tipo;
    EXPECT_EQ(d.Caracteres, c.caracteres) << c.tipo;
    EXPECT_EQ(d.TipoDefecto, c.defecto) << c.tipo;
    // Every line has a side and a line index of its own.
    QSet<std::pair<int, int>> vistos;
    for (int n : d.Numeros) {
      const TLadoLinea l = LadoLinea1990(c.tipo, n);
      EXPECT_NE(l.Lado, 0) << c.tipo << " " << n;
      EXPECT_FALSE(vistos.contains({l.Lado, l.Linea})) << c.tipo << " " << n;
      vistos.insert({l.Lado, l.Linea});
    }
  }
  EXPECT_EQ(DisenoDefinicion1990(2).Titulo, QStringLiteral("Definición Balance de Situación Normal"));
}

// ---- The check ----

struct CasoComprobacion {
  const char* nombre;
  int tipo;
  QMap<int, QString> filas;
  QStringList mensajes;
};

class Comprobacion : public ::testing::TestWithParam<CasoComprobacion> {};

TEST_P(Comprobacion, Mensajes) {
  EXPECT_EQ(T(ComprobarDefinicion1990(GetParam().tipo, GetParam().filas, 8)), T(GetParam().mensajes));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Comprobacion,
    ::testing::Values(
        CasoComprobacion{"PrefijoEnOtraLinea", 1, {{1, "600"}, {2, "6000"}},
                         {"El grupo de Subcuentas 600 repetido en líneas 1 (Debe) y 2 (Debe)"}},
        // The longer item first: still one message, naming the earlier line's item.
        CasoComprobacion{"PrefijoEnLineaAnterior", 1, {{1, "6000"}, {2, "600"}},
                         {"El grupo de Subcuentas 6000 repetido en líneas 1 (Debe) y 2 (Debe)"}},
        CasoComprobacion{"PorSaldoEnAmbas", 2, {{1, "*430"}, {101, "*430"}}, {}},
        CasoComprobacion{"PorSaldoYSinMarca", 2, {{1, "*430"}, {101, "430"}},
                         {"El grupo de Subcuentas 430 repetido en líneas 1 (Activo) y 1 (Pasivo)"}},
        // The shorter item marked "*" exempts the pair; the longer one does not.
        CasoComprobacion{"CortaPorSaldo", 2, {{1, "*43"}, {2, "4300"}}, {}},
        CasoComprobacion{"LargaPorSaldo", 2, {{1, "43"}, {2, "*4300"}},
                         {"El grupo de Subcuentas 43 repetido en líneas 1 (Activo) y 2 (Activo)"}},
        CasoComprobacion{"SignoNoExime", 1, {{3, "-640"}, {104, "640"}},
                         {"El grupo de Subcuentas 640 repetido en líneas 3 (Debe) y 4 (Haber)"}},
        CasoComprobacion{"MismaLineaNoSeCompara", 1, {{1, "600,6000,600"}}, {}},
        CasoComprobacion{"SinSolape", 3, {{1, "600,601"}, {2, "602"}, {101, "700"}}, {}},
        // Items longer than the chart's digits are compared on those digits
        // only: two equal ones go unreported, a shorter prefix does not.
        CasoComprobacion{"MasAllaDeLosDigitos", 1, {{1, "600000001"}, {2, "600000001"}}, {}},
        CasoComprobacion{"PrefijoDeUnaLarga", 1, {{1, "6"}, {2, "600000001"}},
                         {"El grupo de Subcuentas 6 repetido en líneas 1 (Debe) y 2 (Debe)"}},
        CasoComprobacion{"SegundaPagina", 2, {{201, "300"}, {301, "30"}},
                         {"El grupo de Subcuentas 300 repetido en líneas 101 (Activo) y 101 (Pasivo)"}},
        CasoComprobacion{"FueraDeLaTabla", 1, {{1, "600"}, {201, "600"}}, {}},
        // Every conflicting pair, in order: line by line, side 1 first.
        CasoComprobacion{"CadaPar", 1, {{1, "600,700"}, {2, "6001"}, {101, "7"}, {102, "60"}},
                         {"El grupo de Subcuentas 600 repetido en líneas 1 (Debe) y 2 (Debe)",
                          "El grupo de Subcuentas 600 repetido en líneas 1 (Debe) y 2 (Haber)",
                          "El grupo de Subcuentas 700 repetido en líneas 1 (Debe) y 1 (Haber)",
                          "El grupo de Subcuentas 6001 repetido en líneas 2 (Debe) y 2 (Haber)"}}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(Comprobacion, MasDeCincuentaItems) {
  // 60 one-character items on one line of the abridged form: the last is
  // still compared.
  QStringList items;
  for (int i = 0; i < 59; ++i) items << QStringLiteral("1");
  items << QStringLiteral("9");
  const QString linea = items.join(QLatin1Char(','));
  ASSERT_LE(linea.size(), 150);
  const QStringList m = ComprobarDefinicion1990(4, {{1, linea}, {101, QStringLiteral("95")}}, 8);
  EXPECT_EQ(T(m), T({"El grupo de Subcuentas 9 repetido en líneas 1 (Activo) y 1 (Pasivo)"}));
}

// ---- The shipped data ----

QString Fuente(const QString& Relativo) {
  // The source tree's own file, two folders above its test data.
  QFile f(FicheroDatosPrueba(QStringLiteral("../../") + Relativo));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << Relativo.toStdString();
  return QString::fromUtf8(f.readAll());
}

TEST(DatosInstalados, DefectosDeLaTabla907) {
  // Rows TIP 1001 to 1004: each line a field of its kind, each list
  // within the field's characters, and no account taken by two lines.
  QMap<int, QMap<int, QString>> defectos;
  for (const QString& l : Fuente(QStringLiteral("install/VZKUTIL/FICHEROS/CONN002.TXT")).split(QLatin1Char('\n'))) {
    const QStringList p = l.split(QChar(0x00FF));
    if (p.size() < 4) continue;
    const int tip = p[0].toInt();
    if (tip > 1000 && tip <= 1004) defectos[tip - 1000][p[1].toInt()] = p[3];
  }
  for (int tipo = 1; tipo <= 4; ++tipo) {
    const TDisenoDefinicion1990& d = DisenoDefinicion1990(tipo);
    ASSERT_FALSE(defectos[tipo].isEmpty()) << tipo;
    for (auto it = defectos[tipo].cbegin(); it != defectos[tipo].cend(); ++it) {
      EXPECT_TRUE(d.Numeros.contains(it.key())) << tipo << " " << it.key();
      EXPECT_LE(it.value().size(), d.Caracteres) << tipo << " " << it.key();
      EXPECT_FALSE(it.value().trimmed().isEmpty()) << tipo << " " << it.key();
    }
    EXPECT_EQ(T(ComprobarDefinicion1990(tipo, defectos[tipo], 8)), T({})) << tipo;
  }
}

TEST(DatosInstalados, TitulosDeLasLineas) {
  const QString texto = Fuente(QStringLiteral("install/DUVURO/CONFIG/LINEAS1990.TXT"));
  for (int tipo = 1; tipo <= 4; ++tipo) {
    QList<int> numeros;
    for (const TLineaTitulo1990& l : LineasTitulo1990(texto, tipo))
      if (l.Numero > 0) numeros << l.Numero;
    QList<int> esperados = DisenoDefinicion1990(tipo).Numeros;
    std::sort(numeros.begin(), numeros.end());
    EXPECT_EQ(numeros, esperados) << tipo;
  }
  const QList<TLineaTitulo1990> pyg = LineasTitulo1990(texto, 1);
  ASSERT_FALSE(pyg.isEmpty());
  EXPECT_EQ(pyg.first().Numero, 0);
  EXPECT_EQ(pyg.first().Estilo, QLatin1Char('N'));
  EXPECT_EQ(pyg.first().Texto, QStringLiteral("A) GASTOS (A1 a A16)"));
}

// ---- File 9 and table 907 on the engines ----

class Definiciones : public Estados {
 protected:
  QStringList Filas9() {
    QStringList r;
    for (const QVariantList& f : Filas(9, "TIP,NUM,CTAS,CONTRA", "TIP,NUM"))
      r << QStringLiteral("%1/%2/%3/%4")
               .arg(f[0].toInt())
               .arg(f[1].toInt())
               .arg(f[2].toString().trimmed(), f[3].toString().trimmed());
    return r;
  }
};

TEST_P(Definiciones, GrabarReemplazaLaDefinicionEntera) {
  Fila(9, {{"TIP", 1}, {"NUM", 1}, {"CTAS", "viejo"}, {"CONTRA", ""}});
  Fila(9, {{"TIP", 1}, {"NUM", 999}, {"CTAS", "sin campo"}, {"CONTRA", ""}});
  Fila(9, {{"TIP", 2}, {"NUM", 1}, {"CTAS", "otro estado"}, {"CONTRA", ""}});
  Fila(9, {{"TIP", 99}, {"NUM", 1}, {"CTAS", "80000001"}, {"CONTRA", "13300001"}});
  QString error;
  ASSERT_TRUE(GrabarDefinicion1990(1, {{1, "600,601"}, {2, ""}, {101, "-*430"}}, error)) << error.toStdString();
  EXPECT_EQ(error, QString());
  // The kind's rows replaced, an empty line kept as an empty list, the
  // row without a field gone, the other kinds untouched.
  EXPECT_EQ(T(Filas9()), T({"1/1/600,601/", "1/2//", "1/101/-*430/", "2/1/otro estado/", "99/1/80000001/13300001"}));
  const QMap<int, QString> leida = LeerDefinicion1990(1);
  EXPECT_EQ(leida.keys(), (QList<int>{1, 2, 101}));
  EXPECT_EQ(leida.value(101), QStringLiteral("-*430"));
  // "-*430" is a subtracted item that no account code begins with.
  const QList<TElementoLista> l = ListaCuentas(leida.value(101));
  ASSERT_EQ(l.size(), 1);
  EXPECT_TRUE(l[0].Negativo);
  EXPECT_FALSE(l[0].Saldo);
  EXPECT_EQ(l[0].Cuentas, QStringLiteral("*430"));
}

TEST_P(Definiciones, UnaEscrituraRechazadaDejaLaDefinicionAnterior) {
  ASSERT_TRUE([&] {
    QString e;
    return GrabarDefinicion1990(3, {{1, "600"}, {2, "601"}}, e);
  }());
  const QStringList antes = Filas9();
  RechazarEscrituraTabla(bd->Conexion(), Tabla(9), QStringLiteral("9"), "INSERT", QStringLiteral("NEW.NUM = 101"),
                         excepcionCreada);
  QString error;
  EXPECT_FALSE(GrabarDefinicion1990(3, {{1, "700"}, {2, "701"}, {101, "702"}}, error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(T(Filas9()), T(antes));
}

TEST_P(Definiciones, DefectosDeLaTablaDelSistema) {
  filas907 = {{11, 6, "Compras y gastos", ""},
              {1001, 1, "", "600,601"},
              {1001, 2, "", ""},
              {1001, 101, "", "700"},
              {1002, 1, "", "190"}};
  const QMap<int, QString> d = LeerDefinicionDefecto1990(1);
  EXPECT_EQ(d.keys(), (QList<int>{1, 101}));
  EXPECT_EQ(d.value(1), QStringLiteral("600,601"));
  EXPECT_EQ(LeerDefinicionDefecto1990(2).value(1), QStringLiteral("190"));
  EXPECT_TRUE(LeerDefinicionDefecto1990(4).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, Definiciones, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace
