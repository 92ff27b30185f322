// The trial balances of the inventory book as listings: the column design
// and its tags per level, the sums of a line and of a heading, and on the
// local engine the listing of the year at the subaccount level and of a
// quarter at the group level written as the books' parts; with lines on
// codes the chart lacks, the totals of the five listings in their columns.

#include "filing/data/ListadoSumasSaldos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QFileInfo>

#include "accounting/Asientos.h"
#include "accounting/EmpresaNueva.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "listings/data/DisenoListado.h"
#include "platform/db/ConexionBD.h"
#include "support/AplicacionInstalada.h"
#include "support/BaseDatosPrueba.h"
#include "support/LibrosPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/PalabrasPdf.h"
#include "support/PdfPrueba.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

TEST(ListadoSumasSaldos, DisenoDelGrupoYEtiquetas) {
  EXPECT_EQ(DisenoSumasSaldos(1),
            (QStringList{"{1}1{4}COD{5}Grupo{7}1{9}2", "{1}1{4}NOM{5}Descripción{7}50{9}1",
                         "{1}1{4}COD{7}420{8}99{9}14{25}*", "{1}1{4}COD{5}Debe{7}550{8}99{9}14{25}*",
                         "{1}1{4}COD{5}Haber{7}680{8}99{9}14{25}*", "{1}1{4}COD{5}Saldo deudor{7}810{8}99{9}14{25}*",
                         "{1}1{4}COD{5}Saldo acreedor{7}940{8}99{9}14{25}*"}));
  // Each base tag is the first amount column of its heading or of the lines.
  const struct {
    int Nivel, Linea;
    QList<int> Cabeceras;
  } casos[] = {{1, 3, {}}, {2, 9, {2}}, {3, 15, {2, 8}}, {4, 27, {2, 8, 14}}};
  for (const auto& c : casos) {
    const QStringList d = DisenoSumasSaldos(c.Nivel);
    EXPECT_EQ(EtiquetaLineaSumasSaldos(c.Nivel), c.Linea);
    ASSERT_GE(d.size(), c.Linea + 4) << c.Nivel;
    EXPECT_EQ(MarcaEntera(d[c.Linea - 1], 7), 420) << c.Nivel;
    EXPECT_TRUE(MarcaBooleana(d[c.Linea - 1], 25)) << c.Nivel;
    EXPECT_EQ(d.size(), c.Linea + 4) << c.Nivel;
    for (int n = 1; n <= 3; ++n) {
      const int b = EtiquetaCabeceraSumasSaldos(c.Nivel, n);
      EXPECT_EQ(b, c.Cabeceras.value(n - 1)) << c.Nivel << " " << n;
      if (b) { EXPECT_EQ(MarcaEntera(d[b - 1], 7), 420) << c.Nivel << " " << n; }
    }
  }
  // Level 4 carries the auxiliary account's heading too (never printed).
  EXPECT_TRUE(DisenoSumasSaldos(4)[18].contains(Q("{4}CTAAUX{5}Cuenta Auxiliar")));
  EXPECT_TRUE(DisenoSumasSaldos(3)[6].contains(Q("{5}Subgr.")));
  EXPECT_EQ(FicheroNivelSumasSaldos(4, 2008), 415);
  EXPECT_EQ(FicheroNivelSumasSaldos(2, 2007), 2);
}

TEST(ListadoSumasSaldos, SumasDeLineaYDeCabecera) {
  TAplicacion app;  // sums rounded to the euro's cents
  app.Moneda = MoEuros;
  const QList<TApunteSumasSaldos> a{{"4300000", 3, 20140101, 100.0, 0.0},  {"4300001", 0, 20140201, 0.0, 30.0},
                                    {"4300001", 5, 20141231, 0.0, 70.0},   {"4400000", 4, 20141231, 5.0, 0.0},
                                    {"4400000", 0, 20140301, 0.0, 0.0},    {"5720000", 0, 20140301, 1.005, 0.0}};
  // Group 4 with seven digits: 4000000 to 4999999; the closing adds nothing.
  const TLineaSumasSaldos g = SumasCodigoSumasSaldos(a, Q("4"), 1, 7, false);
  EXPECT_TRUE(g.Imprimir);
  EXPECT_DOUBLE_EQ(g.Debe, 100.0);
  EXPECT_DOUBLE_EQ(g.Haber, 30.0);
  EXPECT_DOUBLE_EQ(g.Deudor, 70.0);
  EXPECT_DOUBLE_EQ(g.Acreedor, 0.0);
  // A subaccount whose only other line is all zeros prints (it has a line)
  // unless both sums are 0; as a heading that zero line adds nothing.
  EXPECT_FALSE(SumasCodigoSumasSaldos(a, Q("4400000"), 4, 7, false).Imprimir);
  EXPECT_FALSE(SumasCodigoSumasSaldos(a, Q("44"), 2, 7, true).Imprimir);
  EXPECT_TRUE(SumasCodigoSumasSaldos(a, Q("43"), 2, 7, true).Imprimir);
  const TLineaSumasSaldos c = SumasCodigoSumasSaldos(a, Q("5720000"), 4, 7, false);
  EXPECT_DOUBLE_EQ(c.Debe, 1.01);
  EXPECT_FALSE(SumasCodigoSumasSaldos(a, Q("6"), 1, 7, false).Imprimir);
}

// The rows in the chart's order, walked forward only: an account of four
// digits after the three-digit ones (4000 after 400 ... 475) and the group
// heading above it a second time find their lines taken; each line counts
// once, and the rows add up to the lines.
TEST(ListadoSumasSaldos, CadaLineaCuentaUnaVezEnElOrdenDelPlan) {
  TAplicacion app;
  app.Moneda = MoEuros;
  const QList<TApunteSumasSaldos> a{{"40000001", 0, 20140210, 0.0, 1210.0}, {"40000001", 0, 20140505, 1210.0, 0.0},
                                    {"43000001", 0, 20140812, 1815.0, 0.0}, {"47510001", 0, 20140620, 0.0, 75.0},
                                    {"57200000", 0, 20140505, 0.0, 1210.0}};
  int lineas = 0;
  qint64 debe = 0, haber = 0;
  QStringList impresas;
  for (const char* c : {"400", "430", "475", "572", "4000", "4300", "4751"}) {
    const TLineaSumasSaldos l = SumasCodigoSumasSaldos(a, Q(c), 3, 8, false, lineas);
    if (!l.Imprimir) continue;
    impresas << Q(c);
    debe += std::llround(l.Debe * 100);
    haber += std::llround(l.Haber * 100);
  }
  EXPECT_EQ(impresas, (QStringList{"400", "430", "475", "572"}));
  EXPECT_EQ(debe, 302500);
  EXPECT_EQ(haber, 249500);
  int grupos = 0;
  EXPECT_TRUE(SumasCodigoSumasSaldos(a, Q("4"), 1, 8, true, grupos).Imprimir);
  EXPECT_TRUE(SumasCodigoSumasSaldos(a, Q("5"), 1, 8, true, grupos).Imprimir);
  EXPECT_FALSE(SumasCodigoSumasSaldos(a, Q("4"), 1, 8, true, grupos).Imprimir);
  // Without a place of its own, each code looks its range up anew.
  EXPECT_TRUE(SumasCodigoSumasSaldos(a, Q("4000"), 3, 8, false).Imprimir);
}

class ListadoSumasSaldosImpreso : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    a->Moneda = MoEuros;
    ParametrosActual().DigitosPlan = 8;
    PrepararLibros2014(l);
    for (const auto& [f, cod, nom] : {std::tuple{411, "4", "ACREEDORES Y DEUDORES"}, std::tuple{411, "5", "CUENTAS FINANCIERAS"},
                                      std::tuple{412, "43", "CLIENTES"}, std::tuple{412, "57", "TESORERIA"},
                                      std::tuple{413, "430", "Clientes"}, std::tuple{413, "572", "Bancos"}}) {
      TValores v;
      v.Texto("NOM", Q(nom));
      if (f >= 412) v.Texto("GRU", Q(cod).left(1));
      if (f == 413) v.Texto("SUB", Q(cod).left(2));
      v.GrabarConClave(f, {Q(cod)});
    }
    for (const char* s : {"43000001", "43000002", "57200000"})
      TValores()
          .Texto("NOM", Q("SUBCUENTA ") + Q(s))
          .Texto("GRU", Q(s).left(1))
          .Texto("SUB", Q(s).left(2))
          .Texto("CTA", Q(s).left(3))
          .GrabarConClave(415, {Q(s)});
    Linea(1, "43000001", 20140105, 1200.5, 0, 0);
    Linea(2, "57200000", 20140105, 0, 1200.5, 0);
    Linea(3, "43000002", 20140410, 300, 0, 0);
    Linea(4, "57200000", 20140410, 0, 300, 0);
    // The closing adds nothing.
    Linea(5, "43000001", 20141231, 0, 1200.5, 5);
    Mensajes().Limpiar();
  }
  void TearDown() override { CerrarAplicacion(); }
  using TValores = TValoresAsiento;
  static void Linea(int Lin, const char* Cuenta, int Fecha, double Debe, double Haber, int Tipo) {
    TValoresAsiento()
        .Entero("FEC", Fecha)
        .Texto("CTA", Q(Cuenta))
        .Importe("DEB", Debe)
        .Importe("HAB", Haber)
        .Entero("ASITIP", Tipo)
        .GrabarConClave(7, {Q("2014"), Q("A"), Q("1"), QString::number(Lin)});
  }
  TPaginasLibros l;
};

TEST_F(ListadoSumasSaldosImpreso, AnoPorSubcuentaYTrimestrePorGrupo) {
  EXPECT_FALSE(GenerarBalanceSumasySaldos(l, 0, 4));
  ASSERT_EQ(l.LDocumentosC.size(), 1);
  EXPECT_EQ(QFileInfo(l.LDocumentosC[0]).fileName(), Q("LIBROC15.PDF"));
  EXPECT_EQ(l.PaginasSumasySaldos, 1);
  const QString ano = TextoPdf(l.LDocumentosC[0]);
  for (const char* s : {"Balance de sumas y saldos inventario Ejercicio 2014", "43000001", "1.200,50", "43000002",
                        "300,00", "1.500,50", "CLIENTES", "Saldo deudor"})
    EXPECT_TRUE(ano.contains(Q(s))) << s << "\n" << ano.toStdString();
  // The total row adds the printed lines: 1,200.50 and 300 on the debit
  // side, 1,500.50 on the credit side, and the balances alike.
  // The text is laid out in columns: the total row is read with its blanks
  // folded.
  QString total;
  for (const QString& l : ano.split(QLatin1Char('\n')))
    if (l.simplified().startsWith(Q("Total "))) total = l.simplified();
  EXPECT_TRUE(total.endsWith(Q("1.500,50 1.500,50 1.500,50 1.500,50"))) << ano.toStdString();
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();

  // The first quarter, cumulative from 1 January: the April lines are not in.
  l.Papel = true;
  EXPECT_FALSE(GenerarBalanceSumasySaldos(l, 1, 1));
  ASSERT_EQ(l.LDocumentosB.size(), 1);
  EXPECT_EQ(QFileInfo(l.LDocumentosB[0]).fileName(), Q("LIBROC160.PDF"));
  EXPECT_EQ(l.PaginasTrimestrales[0], 1);
  const QString t = TextoPdf(l.LDocumentosB[0]);
  EXPECT_TRUE(t.contains(Q("Balance de sumas y saldos trimestre 1 Ejercicio 2014"))) << t.toStdString();
  EXPECT_TRUE(t.contains(Q("1.200,50")));
  EXPECT_FALSE(t.contains(Q("300,00")));
  EXPECT_FALSE(t.contains(Q("1.500,50")));
}

// Every trial balance of the book, the year's and each quarter's, at the
// subaccount and at the group level: its total row is the sum of its
// printed lines (the rows of the level's codes), to the cent.
TEST_F(ListadoSumasSaldosImpreso, CadaTotalSumaSusLineas) {
  const auto centimos = [](const QString& Texto) {
    QString t = Texto;
    return std::llround(t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() * 100);
  };
  const QRegularExpression importe(Q("^-?[0-9.]+,[0-9]{2}$"));
  for (int nivel : {4, 1})
    for (int trimestre = 0; trimestre <= 4; ++trimestre) {
      l.LDocumentosC.clear();
      ASSERT_FALSE(GenerarBalanceSumasySaldos(l, trimestre, nivel));
      ASSERT_EQ(l.LDocumentosC.size(), 1);
      const QString texto = TextoPdf(l.LDocumentosC[0]);
      const QRegularExpression codigo(nivel == 4 ? Q("^[0-9]{8}$") : Q("^[0-9]$"));
      std::array<qint64, 4> sumas{}, total{};
      int lineas = 0;
      bool hayTotal = false;
      for (const QString& fila : texto.split(QLatin1Char('\n'))) {
        const QStringList c = fila.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (c.size() < 5) continue;
        const QStringList ultimos = c.mid(c.size() - 4);
        if (!std::all_of(ultimos.begin(), ultimos.end(), [&](const QString& x) { return importe.match(x).hasMatch(); }))
          continue;
        if (c.first() == Q("Total")) {
          hayTotal = true;
          for (int k = 0; k < 4; ++k) total[k] = centimos(ultimos[k]);
        } else if (codigo.match(c.first()).hasMatch()) {
          ++lineas;
          for (int k = 0; k < 4; ++k) sumas[k] += centimos(ultimos[k]);
        }
      }
      const std::string caso = "nivel " + std::to_string(nivel) + " trimestre " + std::to_string(trimestre) + "\n" +
                               texto.toStdString();
      EXPECT_GT(lineas, 0) << caso;
      EXPECT_TRUE(hayTotal) << caso;
      EXPECT_EQ(total, sumas) << caso;
      // A trial balance balances: debit sums equal credit sums, debtor
      // balances equal creditor ones.
      EXPECT_EQ(total[0], total[1]) << caso;
      EXPECT_EQ(total[2], total[3]) << caso;
    }
}

// Lines on subaccounts the year's chart lacks (and on a group it lacks),
// in January: in each of the five listings (the year's, each quarter's),
// at the subaccount and at the group level, those codes are listed, and
// the total row, four figures under the four amount titles, is the sum of
// the code rows and of the group rows alike.
struct TCasoHuerfanas {
  int Trimestre;
  int Nivel;
};

class SumasSaldosConHuerfanas : public ListadoSumasSaldosImpreso,
                                public ::testing::WithParamInterface<TCasoHuerfanas> {};

TEST_P(SumasSaldosConHuerfanas, ElTotalSumaLasFilasEnSusCuatroColumnas) {
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext is not installed";
  const TCasoHuerfanas& c = GetParam();
  Linea(6, "43000009", 20140120, 4625, 0, 0);
  Linea(7, "62900001", 20140120, 0, 4625, 0);
  ASSERT_FALSE(GenerarBalanceSumasySaldos(l, c.Trimestre, c.Nivel));
  ASSERT_EQ(l.LDocumentosC.size(), 1);
  const QList<TPalabraPdf> palabras = PalabrasPdf(l.LDocumentosC[0]);
  ASSERT_FALSE(palabras.isEmpty());
  // No word is printed over another (a name's second line over the next row).
  EXPECT_EQ(PalabrasSobrepuestas(palabras), QStringList());
  // The right edges of the amount titles.
  QList<double> columnas;
  for (const char* t : {"Debe", "Haber", "deudor", "acreedor"})
    for (const TPalabraPdf& p : palabras)
      if (p.Texto == Q(t)) {
        columnas << p.Derecha;
        break;
      }
  ASSERT_EQ(columnas.size(), 4);
  // The rows, by the top of their words.
  QList<QList<TPalabraPdf>> filas;
  for (const TPalabraPdf& p : palabras) {
    auto f = std::find_if(filas.begin(), filas.end(), [&](const QList<TPalabraPdf>& x) {
      return x.first().Pagina == p.Pagina && std::fabs(x.first().Arriba - p.Arriba) < 1.5;
    });
    if (f == filas.end()) filas << QList<TPalabraPdf>{p};
    else *f << p;
  }
  // Each row left to right, the rows top down, as they are printed.
  for (QList<TPalabraPdf>& f : filas)
    std::sort(f.begin(), f.end(), [](const TPalabraPdf& a, const TPalabraPdf& b) { return a.Izquierda < b.Izquierda; });
  std::sort(filas.begin(), filas.end(), [](const QList<TPalabraPdf>& a, const QList<TPalabraPdf>& b) {
    return std::pair(a.first().Pagina, a.first().Arriba) < std::pair(b.first().Pagina, b.first().Arriba);
  });
  const QRegularExpression importe(Q("^-?[0-9.]+,[0-9]{2}$"));
  const auto centimos = [](QString t) {
    return std::llround(t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() * 100);
  };
  // A row's figures by column (right-aligned under its title, or
  // left-aligned in the column's 99 units); false when one stands under no
  // title.
  const auto figuras = [&](const QList<TPalabraPdf>& fila, std::array<qint64, 4>& Sumas, int& Numero) {
    Numero = 0;
    for (const TPalabraPdf& p : fila) {
      if (!importe.match(p.Texto).hasMatch()) continue;
      ++Numero;
      int k = 0;
      while (k < 4 && !(p.Derecha <= columnas[k] + 2 && p.Izquierda >= columnas[k] - 99 / 2.0 - 2)) ++k;
      if (k == 4) return false;
      Sumas[k] += centimos(p.Texto);
    }
    return true;
  };
  const QRegularExpression codigo(c.Nivel == 4 ? Q("^[0-9]{8}$") : Q("^[0-9]$"));
  std::array<qint64, 4> lineas{}, grupos{}, total{};
  int figurasTotal = -1;
  QStringList codigos;
  std::string texto;
  for (const QList<TPalabraPdf>& f : filas) {
    for (const TPalabraPdf& p : f) texto += p.Texto.toStdString() + " ";
    texto += "\n";
    int n = 0;
    const QString primera = f.first().Texto;
    if (primera == Q("Total")) {
      EXPECT_TRUE(figuras(f, total, figurasTotal)) << texto;
    } else if (codigo.match(primera).hasMatch()) {
      codigos << primera;
      EXPECT_TRUE(figuras(f, lineas, n)) << texto;
    }
    if (QRegularExpression(Q("^[0-9]$")).match(primera).hasMatch() && c.Nivel != 1) {
      EXPECT_TRUE(figuras(f, grupos, n)) << texto;
    }
  }
  if (c.Nivel == 1) grupos = lineas;
  EXPECT_TRUE(codigos.contains(c.Nivel == 4 ? Q("43000009") : Q("6"))) << texto;
  EXPECT_TRUE(codigos.contains(c.Nivel == 4 ? Q("62900001") : Q("4"))) << texto;
  EXPECT_EQ(figurasTotal, 4) << texto;
  EXPECT_EQ(total, lineas) << texto;
  EXPECT_EQ(total, grupos) << texto;
  EXPECT_EQ(total[0], total[1]) << texto;
  EXPECT_GE(total[0], 462500) << texto;
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(ListadoSumasSaldos, SumasSaldosConHuerfanas,
                         ::testing::Values(TCasoHuerfanas{0, 4}, TCasoHuerfanas{1, 4}, TCasoHuerfanas{2, 4},
                                           TCasoHuerfanas{3, 4}, TCasoHuerfanas{4, 4}, TCasoHuerfanas{0, 1},
                                           TCasoHuerfanas{1, 1}),
                         [](const ::testing::TestParamInfo<TCasoHuerfanas>& i) {
                           return (i.param.Trimestre == 0 ? std::string("Ano") : "Trimestre" + std::to_string(i.param.Trimestre)) +
                                  "Nivel" + std::to_string(i.param.Nivel);
                         });

// A 60-character subaccount name, wider than its column: its row holds
// its first words, and no word of the book stands over another.
TEST_F(ListadoSumasSaldosImpreso, UnNombreLargoNoPisaLaFilaSiguiente) {
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext is not installed";
  const QString largo = Q("Bancos e instituciones de crédito c/c vista, euros, en la UE");
  ASSERT_EQ(largo.size(), 60);
  TValores()
      .Texto("NOM", largo)
      .Texto("GRU", Q("4"))
      .Texto("SUB", Q("43"))
      .Texto("CTA", Q("430"))
      .GrabarConClave(415, {Q("43000001")});
  ASSERT_FALSE(GenerarBalanceSumasySaldos(l, 0, 4));
  ASSERT_EQ(l.LDocumentosC.size(), 1);
  const QList<TPalabraPdf> palabras = PalabrasPdf(l.LDocumentosC[0]);
  ASSERT_FALSE(palabras.isEmpty());
  EXPECT_EQ(PalabrasSobrepuestas(palabras), QStringList());
  // The name's first words on the subaccount's line.
  double arriba = -1;
  QStringList nombre;
  for (const TPalabraPdf& p : palabras)
    if (p.Texto == Q("43000001")) arriba = p.Arriba;
  for (const TPalabraPdf& p : palabras)
    if (std::fabs(p.Arriba - arriba) < 1.5 && p.Izquierda > 85 && p.Izquierda < 300) nombre << p.Texto;
  EXPECT_TRUE(nombre.size() >= 2 && largo.startsWith(nombre.join(QLatin1Char(' ')))) << nombre.join('|').toStdString();
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

// The books' steps by name: the four quarters in turn, each cumulative.
TEST_F(ListadoSumasSaldosImpreso, TrimestresComoPasoDeLosLibros) {
  l.NivelSumasySaldos = 3;
  EXPECT_FALSE(PasosPaginasLibros().value(Q("GenerarBalancesTrimestrales"))(l));
  QStringList ficheros;
  for (const QString& f : l.LDocumentosC) ficheros << QFileInfo(f).fileName();
  EXPECT_EQ(ficheros, (QStringList{"LIBROC160.PDF", "LIBROC170.PDF", "LIBROC180.PDF", "LIBROC190.PDF"}));
  EXPECT_EQ(l.PaginasTrimestrales, (std::array<int, 4>{1, 1, 1, 1}));
  // Account 430 by the end of June holds both lines, by March only the first.
  EXPECT_TRUE(TextoPdf(l.LDocumentosC[1]).contains(Q("1.500,50")));
  EXPECT_FALSE(TextoPdf(l.LDocumentosC[0]).contains(Q("1.500,50")));
  EXPECT_EQ(l.PaginasSumasySaldos, 0);
}

// The listing reads the chart and the year's lines once each: the
// statements of the company's engine are the same with many more
// subaccounts and lines.
TEST_F(ListadoSumasSaldosImpreso, SentenciasNoCrecenConCuentasNiLineas) {
  TConexionBD* c = a->BasedeDatos->Conexion();
  const auto sentencias = [&] {
    const int antes = c->SentenciasEjecutadas;
    EXPECT_FALSE(GenerarBalanceSumasySaldos(l, 0, 4));
    return c->SentenciasEjecutadas - antes;
  };
  // A first run fills the look-up caches of the chart.
  sentencias();
  const int pocas = sentencias();
  EXPECT_GT(pocas, 0);
  for (int n = 10; n < 70; ++n) {
    const QString cuenta = Q("430000") + QString::number(n);
    TValores().Texto("NOM", Q("CLIENTE ") + cuenta).Texto("GRU", Q("4")).Texto("SUB", Q("43")).Texto("CTA", Q("430"))
        .GrabarConClave(415, {cuenta});
    for (int k = 0; k < 3; ++k)
      TValoresAsiento()
          .Entero("FEC", 20140601)
          .Texto("CTA", cuenta)
          .Importe("DEB", 10.0)
          .GrabarConClave(7, {Q("2014"), Q("B"), QString::number(n), QString::number(k + 1)});
  }
  EXPECT_EQ(sentencias(), pocas);
}

// A company made with a shipped chart: its accounts file holds the
// chart's four-digit accounts (4000, 4300, 4751...) beside the three-digit
// ones. With lines on subaccounts under 4000, 4300 and 4751, the book at
// the group, subgroup and account level, for the year and each quarter:
// every code row once, each code of the level's width or a heading above
// it, each heading the sum of its lines, and the total the sum of the
// lines and the journal's sums, debit equal to credit.
struct TCasoPlanInstalado {
  TMotorBD Motor;
  int Plan;  // 1 SME, 2 general
  int Nivel;
  int Trimestre;
};

class SumasSaldosPlanInstalado : public ::testing::TestWithParam<TCasoPlanInstalado>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    if (GetParam().Motor == mbFirebird) {
      PrepararFirebirdPruebas();
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    a->Moneda = MoEuros;
    TConexionBD* c = GetParam().Motor == mbFirebird ? static_cast<TConexionBD*>(a->BasedeDatosIB)
                                                    : a->BasedeDatos->Conexion();
    for (int f : {411, 412, 413, 415, 449}) {
      const QString t = a->BDatos + QString::number(f);
      c->Ejecutar(QStringLiteral("DELETE FROM ") + (GetParam().Motor == mbLocal ? QLatin1Char('"') + t + QLatin1Char('"') : t));
    }
    CrearPlanContable(GetParam().Plan, 8, 0, true);
    ParametrosActual().DigitosPlan = 8;
    PrepararLibros2014(l);
    int n = 0;
    for (const TApunte& p : Apuntes())
      TValoresAsiento()
          .Entero("FEC", p.Fecha)
          .Texto("CTA", Q(p.Cuenta))
          .Importe("DEB", p.Debe)
          .Importe("HAB", p.Haber)
          .Entero("ASITIP", 0)
          .GrabarConClave(7, {Q("2014"), Q("A"), QString::number(p.Fecha), QString::number(++n)});
    Mensajes().Limpiar();
  }
  void TearDown() override { CerrarAplicacion(); }
  struct TApunte {
    const char* Cuenta;
    int Fecha;
    double Debe, Haber;
  };
  // A purchase, its payment, a professional's invoice with withholding, a
  // sale and its collection, one or two a quarter.
  static QList<TApunte> Apuntes() {
    return {{"60000000", 20140210, 1000, 0},  {"47200000", 20140210, 210, 0},   {"40000001", 20140210, 0, 1210},
            {"40000001", 20140505, 1210, 0},  {"57200000", 20140505, 0, 1210},  {"62300000", 20140620, 500, 0},
            {"47510001", 20140620, 0, 75},    {"40000002", 20140620, 0, 425},   {"43000001", 20140812, 1815, 0},
            {"70000000", 20140812, 0, 1500},  {"47700000", 20140812, 0, 315},   {"57200000", 20141115, 1000, 0},
            {"43000001", 20141115, 0, 1000}};
  }
  TPaginasLibros l;
};

TEST_P(SumasSaldosPlanInstalado, CadaLineaUnaVezYElTotalDelDiario) {
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext is not installed";
  const TCasoPlanInstalado& c = GetParam();
  ASSERT_FALSE(GenerarBalanceSumasySaldos(l, c.Trimestre, c.Nivel));
  ASSERT_EQ(l.LDocumentosC.size(), 1);
  const QString texto = TextoPdf(l.LDocumentosC[0]);
  const std::string caso = texto.toStdString();
  const auto centimos = [](QString t) {
    return std::llround(t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() * 100);
  };
  // The journal's sums up to the run's last day.
  const int hasta = RangoSumasSaldos(2014, c.Trimestre).FechaFinal;
  qint64 debe = 0, haber = 0;
  for (const auto& p : Apuntes())
    if (p.Fecha <= hasta) {
      debe += std::llround(p.Debe * 100);
      haber += std::llround(p.Haber * 100);
    }
  const QRegularExpression importe(Q("^-?[0-9.]+,[0-9]{2}$"));
  const QRegularExpression codigo(Q("^[0-9]+$"));
  QStringList codigos;
  QMap<QString, std::array<qint64, 4>> filas;
  std::array<qint64, 4> total{};
  bool hayTotal = false;
  for (const QString& fila : texto.split(QLatin1Char('\n'))) {
    const QStringList p = fila.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (p.size() < 5) continue;
    const QStringList ultimos = p.mid(p.size() - 4);
    if (!std::all_of(ultimos.begin(), ultimos.end(), [&](const QString& x) { return importe.match(x).hasMatch(); }))
      continue;
    std::array<qint64, 4> f{};
    for (int k = 0; k < 4; ++k) f[k] = centimos(ultimos[k]);
    if (p.first() == Q("Total")) {
      hayTotal = true;
      total = f;
    } else if (codigo.match(p.first()).hasMatch()) {
      codigos << p.first();
      filas[p.first()] = f;
    }
  }
  ASSERT_TRUE(hayTotal) << caso;
  // No code row twice, none wider than the level.
  EXPECT_EQ(codigos.size(), filas.size()) << codigos.join(' ').toStdString() << "\n" << caso;
  std::array<qint64, 4> lineas{};
  for (auto i = filas.cbegin(); i != filas.cend(); ++i) {
    EXPECT_LE(i.key().size(), c.Nivel) << i.key().toStdString() << "\n" << caso;
    if (i.key().size() == c.Nivel)
      for (int k = 0; k < 4; ++k) lineas[k] += i.value()[k];
  }
  // A heading adds the debit and credit of the lines beneath it.
  for (auto i = filas.cbegin(); i != filas.cend(); ++i) {
    if (i.key().size() >= c.Nivel) continue;
    qint64 d = 0, h = 0;
    for (auto j = filas.cbegin(); j != filas.cend(); ++j)
      if (j.key().size() == c.Nivel && j.key().startsWith(i.key())) {
        d += j.value()[0];
        h += j.value()[1];
      }
    EXPECT_EQ(i.value()[0], d) << i.key().toStdString() << "\n" << caso;
    EXPECT_EQ(i.value()[1], h) << i.key().toStdString() << "\n" << caso;
  }
  // The lines reached: 4 at every level, 40 and 43 from the subgroup, 400,
  // 430 and 475 at the account level.
  const QStringList alcanzados = c.Nivel == 1   ? QStringList{"4"}
                                 : c.Nivel == 2 ? QStringList{"4", "40"}
                                                : QStringList{"4", "40", "400"};
  for (const QString& k : alcanzados) EXPECT_TRUE(filas.contains(k)) << k.toStdString() << "\n" << caso;
  if (c.Nivel == 3 && c.Trimestre != 1) {
    EXPECT_TRUE(filas.contains(Q("475"))) << caso;
  }
  EXPECT_EQ(total, lineas) << caso;
  EXPECT_EQ(total[0], debe) << caso;
  EXPECT_EQ(total[1], haber) << caso;
  EXPECT_EQ(total[0], total[1]) << caso;
  EXPECT_EQ(total[2], total[3]) << caso;
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

std::vector<TCasoPlanInstalado> CasosPlanInstalado() {
  std::vector<TCasoPlanInstalado> r;
  for (int plan : {1, 2})
    for (int nivel : {1, 2, 3})
      for (int trimestre = 0; trimestre <= 4; ++trimestre) r.push_back({mbLocal, plan, nivel, trimestre});
  // Firebird: the year at the account level.
  for (int plan : {1, 2}) r.push_back({mbFirebird, plan, 3, 0});
  return r;
}

std::string NombrePlanInstalado(const ::testing::TestParamInfo<TCasoPlanInstalado>& i) {
  static const char* const niveles[3] = {"Grupo", "Subgrupo", "Cuenta"};
  return std::string(i.param.Motor == mbLocal ? "Local" : "Firebird") + (i.param.Plan == 1 ? "Pymes" : "General") +
         niveles[i.param.Nivel - 1] +
         (i.param.Trimestre == 0 ? std::string("Ano") : "Trimestre" + std::to_string(i.param.Trimestre));
}

INSTANTIATE_TEST_SUITE_P(ListadoSumasSaldos, SumasSaldosPlanInstalado, ::testing::ValuesIn(CasosPlanInstalado()),
                         NombrePlanInstalado);

TEST_F(ListadoSumasSaldosImpreso, CancelarNoEscribeNada) {
  Mensajes().CancelarProceso();
  AbrirMensajeProceso(Q("Generando libros oficiales"), true);
  EXPECT_TRUE(GenerarBalanceSumasySaldos(l, 0, 1));
  CerrarMensajeProceso();
  EXPECT_TRUE(l.LDocumentosC.isEmpty());
  EXPECT_EQ(l.PaginasSumasySaldos, 0);
}

}  // namespace
