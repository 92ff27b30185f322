// The abbreviated (screen 105) and normal (screen 100) balance sheets of
// the 2010 forms as members of the statement engine: their lines, captions
// and definition lines, the totals each amount reaches (and the
// informative lines that reach none), the document rules, the printed
// texts, and the worked example computed and saved on the local engine and
// Firebird.

#include <gtest/gtest.h>

#include <QSet>
#include <ostream>

#include "statements/data/BalanceAbreviado.h"
#include "statements/data/BalanceNormal.h"
#include "statements/data/DocumentoCuentasAnuales.h"
#include "EstadosPrueba.h"
#include "statements/data/BalancePyme.h"
#include "support/EjemploEstados.h"

namespace {

using namespace estados_prueba;

qint64 C(double v) { return std::llround(v * 100); }

const TLineaMiembro* Linea(const TMiembroEstado& m, const QString& Nombre) {
  for (const TLineaMiembro& l : m.Lineas)
    if (l.Nombre == Nombre) return &l;
  return nullptr;
}

// Every field of a member, each amount 0.
QMap<QString, double> Ceros(const TMiembroEstado& m) {
  QMap<QString, double> r;
  for (const TLineaMiembro& l : m.Lineas)
    for (const char* c : {"AC", "AN"}) r.insert(l.Nombre + QLatin1String(c), 0.0);
  return r;
}

TEST(BalanceAbreviado, ConstantesYLineas) {
  const TMiembroEstado& m = MiembroBalanceAbreviado();
  EXPECT_EQ(m.Documento, 7);
  EXPECT_EQ(m.Tipo, 16);
  EXPECT_EQ(m.Paso, 4);
  EXPECT_EQ(m.Descarga, "CUENTAS2010ABREVIADO");
  EXPECT_EQ(m.Fondo, "BalanceAbr");
  EXPECT_EQ(m.Paginas, 3);
  EXPECT_EQ(m.TotalActivo, "CA19");
  EXPECT_EQ(m.TotalPasivo, "CP37");
  QStringList visibles, ocultas;
  for (const TLineaMiembro& l : m.Lineas) (l.Oculta ? ocultas : visibles) << l.Nombre;
  EXPECT_EQ(visibles.size(), 22 + 42);
  EXPECT_EQ(ocultas, (QStringList{"CA30", "CA31", "CA32", "CA33", "CA34", "CA35", "CA36", "CA37", "CA38", "CA39"}));
  // Each line reads the definition of its own number.
  for (const TLineaMiembro& l : m.Lineas) {
    if (l.Total) continue;
    const int n = l.Nombre.mid(2).toInt();
    EXPECT_EQ(l.Definicion, l.Nombre.startsWith("CP") ? 100 + n : n) << l.Nombre.toStdString();
  }
  QStringList totales;
  for (const TTotalMiembro& t : m.Totales) totales << t.Nombre;
  EXPECT_EQ(totales, (QStringList{"CA11", "CA08", "CA01", "CA19", "CP03", "CP02", "CP01", "CP18", "CP16", "CP28",
                                  "CP33", "CP25", "CP37"}));
  for (const TTotalMiembro& t : m.Totales) EXPECT_TRUE(Linea(m, t.Nombre)->Total) << t.Nombre.toStdString();
  EXPECT_EQ(Linea(m, "CP02")->Titulo, QStringLiteral("  A-1) Fondos propios"));
  EXPECT_EQ(Linea(m, "CP39")->Titulo, QStringLiteral("  VII. Deuda con caract. especiales lp."));
  EXPECT_EQ(Linea(m, "CA18")->Titulo, QStringLiteral("VII. Efectivo y otros activos líquidos"));
  EXPECT_EQ(DesglosesBalanceAbreviado().at(3).Linea, "CA15");
  EXPECT_EQ(DesglosesBalanceAbreviado().at(4).Campo2, "CA39");
}

TEST(BalanceNormal, ConstantesYLineas) {
  const TMiembroEstado& m = MiembroBalanceNormal();
  EXPECT_EQ(m.Documento, 8);
  EXPECT_EQ(m.Tipo, 17);
  EXPECT_EQ(m.Paso, 8);
  EXPECT_EQ(m.Regla, TReglaDocumento::Todas);
  EXPECT_EQ(m.SinContabilidad, TSinContabilidad::Nunca);
  EXPECT_FALSE(m.EnlaceImpuesto);
  EXPECT_FALSE(m.MarcaCambio);
  EXPECT_FALSE(m.NotasAnterior);
  EXPECT_TRUE(m.VistaPrevia);
  EXPECT_EQ(m.LongitudNota, 6);
  EXPECT_EQ(m.TituloPeriodo, "Periodo Contable");
  EXPECT_EQ(m.Pestanas.size(), 4);
  EXPECT_EQ(m.Bloques.size(), 7);
  QSet<QString> nombres;
  QList<int> activos, pasivos;
  for (const TLineaMiembro& l : m.Lineas) {
    nombres.insert(l.Nombre);
    EXPECT_FALSE(l.Oculta);
    if (l.Total) continue;
    (l.Nombre.startsWith("CA") ? activos : pasivos) << l.Definicion;
  }
  EXPECT_EQ(m.Lineas.size(), 74 + 64);
  EXPECT_EQ(nombres.size(), 138);
  // The definition lines the screen transfers, and no other.
  QList<int> esperadosActivo, esperadosPasivo;
  for (auto [a, b] : {std::pair{3, 8}, {10, 12}, {14, 15}, {17, 21}, {23, 28}, {30, 30}, {32, 37}, {39, 45},
                      {47, 51}, {53, 58}, {60, 73}})
    for (int n = a; n <= b; ++n) esperadosActivo << n;
  for (auto [a, b] : {std::pair{104, 106}, {108, 110}, {112, 117}, {119, 122}, {125, 128}, {130, 137}, {139, 140},
                      {142, 147}, {149, 163}})
    for (int n = a; n <= b; ++n) esperadosPasivo << n;
  std::sort(activos.begin(), activos.end());
  std::sort(pasivos.begin(), pasivos.end());
  EXPECT_EQ(activos, esperadosActivo);
  EXPECT_EQ(pasivos, esperadosPasivo);
  EXPECT_EQ(Linea(m, "CA58")->Titulo, QStringLiteral("VI. Peridificaciones a corto plazo"));
  EXPECT_EQ(Linea(m, "CP40")->Titulo, QStringLiteral("  II. Provisiones a corto plazo"));
  EXPECT_EQ(Linea(m, "CP40")->Definicion, 140);
  EXPECT_EQ(m.Totales.size(), 26);
  EXPECT_EQ(m.Totales.at(12).Nombre, "CA74");
  EXPECT_EQ(m.Totales.at(25).Nombre, "CP64");
}

// A typed amount and the totals it reaches; every other total stays 0.
struct CasoTotales {
  const char* Nombre;
  const TMiembroEstado& (*Miembro)();
  const char* Campo;
  // The totals reached, separated by blanks.
  const char* Alcanzados;
};
void PrintTo(const CasoTotales& c, std::ostream* o) { *o << c.Nombre; }

class TotalesBalances : public ::testing::TestWithParam<CasoTotales> {};

TEST_P(TotalesBalances, UnImporteLlegaASusTotales) {
  const TMiembroEstado& m = GetParam().Miembro();
  QMap<QString, double> i = Ceros(m);
  i[QString::fromLatin1(GetParam().Campo)] = 12.34;
  AplicarTotales(m, i, TRedondeoEstado(false));
  QStringList alcanzados;
  for (const TTotalMiembro& t : m.Totales)
    for (const char* c : {"AC", "AN"})
      if (C(i.value(t.Nombre + QLatin1String(c))) != 0) {
        EXPECT_EQ(C(i.value(t.Nombre + QLatin1String(c))), 1234);
        alcanzados << t.Nombre + QLatin1String(c);
      }
  QStringList esperados = QString::fromLatin1(GetParam().Alcanzados).split(' ', Qt::SkipEmptyParts);
  alcanzados.sort();
  esperados.sort();
  EXPECT_EQ(alcanzados, esperados);
}

INSTANTIATE_TEST_SUITE_P(
    Balances, TotalesBalances,
    ::testing::Values(
        CasoTotales{"AbreviadoCP19", &MiembroBalanceAbreviado, "CP19AC", "CP18AC CP16AC CP37AC"},
        CasoTotales{"AbreviadoCA13", &MiembroBalanceAbreviado, "CA13AN", "CA11AN CA08AN CA19AN"},
        CasoTotales{"AbreviadoCA20", &MiembroBalanceAbreviado, "CA20AC", "CA01AC CA19AC"},
        CasoTotales{"AbreviadoCP42", &MiembroBalanceAbreviado, "CP42AC", "CP25AC CP37AC"},
        CasoTotales{"AbreviadoCP13", &MiembroBalanceAbreviado, "CP13AC", "CP02AC CP01AC CP37AC"},
        CasoTotales{"AbreviadoCA21", &MiembroBalanceAbreviado, "CA21AC", ""},
        CasoTotales{"AbreviadoCA22", &MiembroBalanceAbreviado, "CA22AN", ""},
        CasoTotales{"AbreviadoCP40", &MiembroBalanceAbreviado, "CP40AC", ""},
        CasoTotales{"AbreviadoCP41", &MiembroBalanceAbreviado, "CP41AN", ""},
        CasoTotales{"AbreviadoDesglose", &MiembroBalanceAbreviado, "CA30AC", ""},
        CasoTotales{"NormalCA03", &MiembroBalanceNormal, "CA03AC", "CA02AC CA01AC CA74AC"},
        CasoTotales{"NormalCP57", &MiembroBalanceNormal, "CP57AN", "CP18AN CP01AN CP64AN"},
        CasoTotales{"NormalCA58", &MiembroBalanceNormal, "CA58AC", "CA29AC CA74AC"},
        CasoTotales{"NormalCA45", &MiembroBalanceNormal, "CA45AC", "CA38AC CA29AC CA74AC"},
        CasoTotales{"NormalCP13", &MiembroBalanceNormal, "CP13AC", "CP11AC CP02AC CP01AC CP64AC"},
        CasoTotales{"NormalCP28", &MiembroBalanceNormal, "CP28AC", "CP24AC CP23AC CP64AC"},
        CasoTotales{"NormalCP63", &MiembroBalanceNormal, "CP63AN", "CP38AN CP64AN"},
        CasoTotales{"NormalCP55", &MiembroBalanceNormal, "CP55AC", "CP48AC CP38AC CP64AC"},
        CasoTotales{"NormalCA66", &MiembroBalanceNormal, "CA66AC", ""},
        CasoTotales{"NormalCA69", &MiembroBalanceNormal, "CA69AN", ""},
        CasoTotales{"NormalCA70", &MiembroBalanceNormal, "CA70AC", ""},
        CasoTotales{"NormalCA71", &MiembroBalanceNormal, "CA71AC", ""},
        CasoTotales{"NormalCP61", &MiembroBalanceNormal, "CP61AC", ""},
        CasoTotales{"NormalCP62", &MiembroBalanceNormal, "CP62AN", ""}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// The fields in the screen's order under the member's rule.
QList<TFilaDocumento> FilasMiembro(const TMiembroEstado& m, const QMap<QString, double>& i,
                                   const QMap<QString, QString>& Notas = {}) {
  QList<TCampoDocumento> campos;
  for (const char* col : {"AC", "AN", "NO"})
    for (const TLineaMiembro& l : m.Lineas) {
      if (l.Oculta && QLatin1String(col) == QLatin1String("NO")) continue;
      const QString n = l.Nombre + QLatin1String(col);
      campos << TCampoDocumento{n, i.value(n), Notas.value(n)};
    }
  return FilasDocumento(m.Familia, m.Regla, campos);
}

TEST(BalanceNormal, UnDocumentoDeCerosTiene414Casillas) {
  const TMiembroEstado& m = MiembroBalanceNormal();
  const QList<TFilaDocumento> f = FilasMiembro(m, Ceros(m));
  EXPECT_EQ(f.size(), 414);
  QSet<int> casillas;
  for (const TFilaDocumento& r : f) casillas.insert(r.Casilla);
  EXPECT_EQ(casillas.size(), 414);
  for (int c : {1, 74, 1062, 2074, 3001, 3064, 4057, 5064}) EXPECT_TRUE(casillas.contains(c)) << c;
  EXPECT_FALSE(casillas.contains(75));
  EXPECT_FALSE(casillas.contains(3065));
}

TEST(BalanceAbreviado, UnaNotaDeTotalEsLaCasilla5000MasLinea) {
  const TMiembroEstado& m = MiembroBalanceAbreviado();
  QMap<QString, double> i = Ceros(m);
  i["CA31AC"] = 7.5;
  i["CA31AN"] = 2.25;
  const QList<TFilaDocumento> f = FilasMiembro(m, i, {{"CP37NO", "N12"}, {"CA19NO", "N3"}});
  QStringList filas;
  for (const TFilaDocumento& r : f)
    filas << QStringLiteral("%1=%2%3").arg(r.Casilla).arg(C(r.Importe)).arg(r.Texto);
  EXPECT_EQ(filas, (QStringList{"1=0", "31=750", "1031=225", "2019=0N3", "5037=0N12"}));
  // Read back, the breakdown boxes and the notes land on their fields.
  QMap<QString, QString> leidos;
  for (const TCampoDocumento& c : CamposDocumento(m.Familia, f))
    leidos.insert(c.Nombre, c.Nombre.endsWith("NO") ? c.Texto : QString::number(C(c.Importe)));
  EXPECT_EQ(leidos.value("CA31AC"), "750");
  EXPECT_EQ(leidos.value("CA31AN"), "225");
  EXPECT_EQ(leidos.value("CP37NO"), "N12");
  // The note of a total line is printed on its page.
  const QMap<QString, QString> t3 = TextosPagina(m, 3, {}, {{"CP37NO", "N12"}});
  EXPECT_EQ(t3.value("EtiCP37NO"), "N12");
}

struct CasoPagina {
  const char* Nombre;
  const TMiembroEstado& (*Miembro)();
  int Pagina;
  // The lines, separated by blanks ("CA01-CA22" a range).
  const char* Lineas;
};
void PrintTo(const CasoPagina& c, std::ostream* o) { *o << c.Nombre; }

class PaginasBalances : public ::testing::TestWithParam<CasoPagina> {};

// Each page prints its lines, in the order of the page table.
TEST_P(PaginasBalances, LineasDeLaPagina) {
  const TMiembroEstado& m = GetParam().Miembro();
  QStringList esperadas, halladas;
  for (const QString& s : QString::fromLatin1(GetParam().Lineas).split(' ', Qt::SkipEmptyParts)) {
    if (s.contains('-')) {
      const QString pre = s.left(2);
      const int a = s.mid(2, 2).toInt(), b = s.mid(7, 2).toInt();
      for (int n = a; n <= b; ++n) esperadas << pre + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    } else {
      esperadas << s;
    }
  }
  for (const TLineaMiembro& l : m.Lineas)
    if (l.Pagina == GetParam().Pagina && !l.Oculta) halladas << l.Nombre;
  esperadas.sort();
  halladas.sort();
  EXPECT_EQ(halladas, esperadas);
}

INSTANTIATE_TEST_SUITE_P(
    Balances, PaginasBalances,
    ::testing::Values(CasoPagina{"Abreviado1", &MiembroBalanceAbreviado, 1, "CA01-CA22"},
                      CasoPagina{"Abreviado2", &MiembroBalanceAbreviado, 2, "CP01-CP24 CP38 CP39"},
                      CasoPagina{"Abreviado3", &MiembroBalanceAbreviado, 3, "CP25-CP37 CP40-CP42"},
                      CasoPagina{"Normal1", &MiembroBalanceNormal, 1, "CA01-CA28 CA62-CA65"},
                      CasoPagina{"Normal2", &MiembroBalanceNormal, 2, "CA29-CA51 CA66-CA72"},
                      CasoPagina{"Normal3", &MiembroBalanceNormal, 3, "CA52-CA61 CA73 CA74"},
                      CasoPagina{"Normal4", &MiembroBalanceNormal, 4, "CP01-CP28 CP57 CP58"},
                      CasoPagina{"Normal5", &MiembroBalanceNormal, 5, "CP29-CP56 CP59-CP64"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// ---- On the engines ----

class EjemploBalancesOficiales : public EjemploEstadosBD {
 protected:
  void PrepararOficiales() {
    Preparar();
    for (const TDefinicionEjemplo& d : DefinicionesBalancesEjemploEstados())
      Fila(9, {{"TIP", d.Tipo}, {"NUM", d.Numero}, {"CTAS", d.Cuentas}, {"CONTRA", ""}});
  }
  QMap<QString, double> Calcular(const TMiembroEstado& m, bool& Cubierto) {
    TCalculoEstado calculo(m);
    calculo.LeerDefinicionLibro();
    Cubierto = calculo.ComprobarCuentasAsignadas(Seleccion());
    QMap<QString, double> i = Ceros(m);
    TraspasarImportes(m, calculo.SumarSaldosActual(Seleccion()), {}, true, i);
    AplicarTotales(m, i, calculo.Redondeo());
    return i;
  }
};

TEST_P(EjemploBalancesOficiales, AbreviadoAlCentimo) {
  PrepararOficiales();
  bool cubierto = false;
  const QMap<QString, double> i = Calcular(MiembroBalanceAbreviado(), cubierto);
  EXPECT_TRUE(cubierto);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  QMap<QString, qint64> distintos;
  for (auto it = i.cbegin(); it != i.cend(); ++it)
    if (C(it.value()) != 0) distintos.insert(it.key(), C(it.value()));
  EXPECT_EQ(distintos, (QMap<QString, qint64>{{"CA12AC", 50005}, {"CA11AC", 50005}, {"CA18AC", 304980},
                                              {"CA08AC", 354985}, {"CA19AC", 354985}, {"CP04AC", 300000},
                                              {"CP03AC", 300000}, {"CP11AC", 33952}, {"CP02AC", 333952},
                                              {"CP01AC", 333952}, {"CP34AC", 21033}, {"CP33AC", 21033},
                                              {"CP25AC", 21033}, {"CP37AC", 354985}}));
  EXPECT_TRUE(BalanceCuadra(MiembroBalanceAbreviado(), i, "AC", TRedondeoEstado(false)));
  QString error;
  ASSERT_TRUE(TDocumentoCuentasAnuales::Grabar("2015", 7, FilasMiembro(MiembroBalanceAbreviado(), i), error))
      << error.toStdString();
  EXPECT_EQ(Filas(410, "CAS", "CAS").size(), 1 + 14);
}

TEST_P(EjemploBalancesOficiales, NormalAlCentimoY414Filas) {
  PrepararOficiales();
  bool cubierto = false;
  const QMap<QString, double> i = Calcular(MiembroBalanceNormal(), cubierto);
  EXPECT_TRUE(cubierto);
  for (const auto& [campo, centimos] :
       {std::pair{"CA39AC", 50005}, {"CA38AC", 50005}, {"CA60AC", 304980}, {"CA59AC", 304980},
        {"CA29AC", 354985}, {"CA74AC", 354985}, {"CP04AC", 300000}, {"CP15AC", 33952}, {"CP01AC", 333952},
        {"CP43AC", 0}, {"CP49AC", 21033}, {"CP48AC", 21033}, {"CP38AC", 21033}, {"CP64AC", 354985}})
    EXPECT_EQ(C(i.value(QString::fromLatin1(campo))), centimos) << campo;
  QString error;
  ASSERT_TRUE(TDocumentoCuentasAnuales::Grabar("2015", 8, FilasMiembro(MiembroBalanceNormal(), i), error))
      << error.toStdString();
  const QList<QVariantList> filas = Filas(410, "CAS,IMP", "CAS");
  EXPECT_EQ(filas.size(), 414);
  const QList<TFilaDocumento> leidas = TDocumentoCuentasAnuales::Leer("2015", 8);
  ASSERT_EQ(leidas.size(), 414);
  for (const TFilaDocumento& f : leidas) {
    if (f.Casilla == 74 || f.Casilla == 3064) {
      EXPECT_EQ(C(f.Importe), 354985) << f.Casilla;
    }
  }
}

// Kept as the screen reads its lines: an account written only on a
// definition line the normal balance sheet never transfers (75, 76, 165
// to 167) passes the check and is left out of the statement; only the
// balance check shows it.
TEST_P(EjemploBalancesOficiales, NormalDejaFueraLasLineasQueNoLee) {
  PrepararOficiales();
  Sql(QStringLiteral("UPDATE \"%1\" SET NUM=? WHERE TIP=? AND NUM=?").arg(Tabla(9)), {75, 17, 39});
  // Line 75 reaches no box: the customers' amount would vanish, so the
  // check names the account.
  bool cubierto = true;
  Calcular(MiembroBalanceNormal(), cubierto);
  EXPECT_FALSE(cubierto);
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_TRUE(Mensajes().Textos().first().startsWith("La cuenta 430")) << Mensajes().Textos().first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, EjemploBalancesOficiales, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace
