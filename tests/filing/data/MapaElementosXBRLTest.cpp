// The element map the program ships (VZKUTIL/FICHEROS/CONN004.TXT): read by
// the facts' loader, one entry for each line the statement documents hold
// in each version and model, prefixes the instance declares, period kinds
// only on the changes in equity, notes of five characters that never
// clash; and the deposits of an SME 2013 and an abridged 2012 period written
// with it pass the structural check with the facts each statement gives;
// lines whose caption differs from the taxonomy's element name, or whose
// element lies outside comun-base, carry the taxonomy's element.

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "filing/data/ImportesXBRL.h"
#include "support/ComprobacionXBRL.h"
#include "support/RaizTemporal.h"

namespace {

// Copies the installation into a temporary root, loads the map from there and returns its entries
// for all years and models, so callers narrow them with EntradasIssueXBRL. Nothing is cached: each
// call repeats the copy and the parse, and no test can alter the map another one sees.
QList<TEntradaMapaXBRL> Mapa() {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  return EntradasMapaXBRL(LineasMapaXBRL(raiz.Ruta(QStringLiteral("VZKUTIL/FICHEROS/CONN004.TXT"))));
}

// One year and model with the number of lines its statements must have. Activo and Pasivo are
// counted apart because the balance sheet numbers them in separate ranges, from 1 and from 1001.
struct TCasoMapa {
  const char* Nombre;
  // Formato 1 is the SME model and 2 the abridged one. Ano is the year passed to the lookup, so
  // the cases named 2010 run with 2012.
  int Ano, Formato;
  int Activo, Pasivo, Lineas, Ingresos, Patrimonio;
};

class MapaElementosTabla : public ::testing::TestWithParam<TCasoMapa> {};

// Gathers the line numbers found for each statement and compares them with the complete expected
// set, so a missing line fails as surely as an extra one.
TEST_P(MapaElementosTabla, UnaEntradaPorLinea) {
  const TCasoMapa& c = GetParam();
  const QList<TEntradaMapaXBRL> e = EntradasIssueXBRL(Mapa(), c.Ano, c.Formato);
  // Stops here on an empty selection, since the loop below would then check nothing.
  ASSERT_FALSE(e.isEmpty());
  const bool pyme = c.Formato == 1;
  QSet<QString> prefijos;
  // The declared prefixes depend on the model, so an entry's prefix is looked up among those of
  // its own model.
  for (const auto& [p, uri] : EspaciosNombresXBRL(pyme)) prefijos.insert(p);
  QMap<QString, QSet<int>> lineas;
  QSet<QString> nombres;
  for (const TEntradaMapaXBRL& x : e) {
    // Repeats have to be caught before the insert: a set absorbs them, and the comparison at the
    // end would still pass.
    EXPECT_FALSE(lineas[x.Balance].contains(x.Cas)) << x.Balance.toStdString() << ' ' << x.Cas;
    lineas[x.Balance].insert(x.Cas);
    // The statement is part of the key, so an element name may appear in two statements but not
    // twice in one.
    EXPECT_FALSE(nombres.contains(x.Balance + x.Texto)) << x.Texto.toStdString();
    nombres.insert(x.Balance + x.Texto);
    // Equity entries are built differently from the rest: their prefix starts with pgc07 instead
    // of pgc-07-c-, and they carry a period kind and no note, while the others carry a note and no
    // period kind.
    if (x.Balance == QLatin1String("EC")) {
      EXPECT_TRUE(prefijos.contains(QStringLiteral("pgc07") + x.Tipo)) << x.Tipo.toStdString();
      EXPECT_TRUE(x.Tiempo == QLatin1String("Duration") || x.Tiempo == QLatin1String("Instant"));
      EXPECT_TRUE(x.Nota.isEmpty());
    } else {
      EXPECT_TRUE(prefijos.contains(QStringLiteral("pgc-07-c-") + x.Tipo)) << x.Tipo.toStdString();
      EXPECT_TRUE(x.Tiempo.isEmpty());
      EXPECT_EQ(x.Nota.size(), 5) << x.Nota.toStdString();
    }
  }
  QSet<int> activo, pasivo, pyg, en, ec;
  for (int i = 1; i <= c.Activo; ++i) activo.insert(i);
  // Liability lines share the BS statement with the assets, shifted by 1000. The SME model
  // therefore expects 1 to 21 and 1001 to 1040 in a single set.
  for (int i = 1; i <= c.Pasivo; ++i) activo.insert(1000 + i);
  for (int i = 1; i <= c.Lineas; ++i) pyg.insert(i);
  for (int i = 1; i <= c.Ingresos; ++i) en.insert(i);
  for (int i = 1; i <= c.Patrimonio; ++i) ec.insert(i);
  // value() gives an empty set for a statement without entries, so a count of 0, as EN has for
  // SMEs, demands that the map hold no such line.
  EXPECT_EQ(lineas.value("BS"), activo);
  EXPECT_EQ(lineas.value("PG"), pyg);
  EXPECT_EQ(lineas.value("EN"), en);
  EXPECT_EQ(lineas.value("EC"), ec);
  // This takes the whole map, not just the year and model of the case; an empty list means no
  // complaints.
  EXPECT_EQ(ComprobarMapaXBRL(Mapa()), QStringList());
}

// The last argument turns Nombre into the test's name, so it must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, MapaElementosTabla,
                         ::testing::Values(TCasoMapa{"Pyme2013", 2013, 1, 21, 40, 28, 0, 16},
                                           TCasoMapa{"Pyme2010", 2012, 1, 21, 40, 28, 0, 14},
                                           TCasoMapa{"Abreviado2013", 2013, 2, 22, 42, 29, 17, 13},
                                           TCasoMapa{"Abreviado2010", 2012, 2, 22, 42, 29, 17, 11}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

// A whole deposit with the shipped map: every statement line holds an
// amount, so each entry gives its fact; 12 equity facts per entry and year
// for SME, 13 for the abridged model.
TEST(MapaElementosXBRL, DepositosConElMapa) {
  for (const auto& [pyme, ano, conAnterior] :
       {std::tuple{true, 2013, false}, std::tuple{false, 2012, true}}) {
    const QList<TEntradaMapaXBRL> e = EntradasIssueXBRL(Mapa(), ano, pyme ? 1 : 2);
    TDocumentosXBRL d;
    // 42 is the longest balance sheet side, the abridged liabilities. Shorter statements get boxes
    // without a map entry, and the exact counts below also prove that these give no fact.
    for (int l = 1; l <= 42; ++l) {
      d.Balance << TCasillaXBRL{l, 1.0 * l, {}} << TCasillaXBRL{3000 + l, 2.0 * l, {}};
      d.PerdidasGanancias << TCasillaXBRL{l, 3.0 * l, {}} << TCasillaXBRL{2000 + l, 0, QStringLiteral("Nota")};
    }
    for (int codigo : {59100, 50010, 59400}) d.IngresosGastos << TCasillaXBRL{codigo, 5.0, {}};
    QList<THechoXBRL> hechos;
    QList<TNotaXBRL> notas;
    HechosEstadosXBRL(e, d, pyme, ano, conAnterior, hechos, notas);
    int bs = 0, pg = 0, en = 0, ec = 0, entradasEC = 0;
    // Each comparison adds 1 or 0, which counts the equity entries.
    for (const TEntradaMapaXBRL& x : e) entradasEC += x.Balance == QLatin1String("EC");
    for (const THechoXBRL& h : hechos) {
      // Facts are sorted by context first and by element name after that. Whatever fits no earlier
      // test counts as profit and loss, so a stray fact shows up as a wrong pg.
      if (h.Contexto.startsWith(QLatin1String("Y1_"))) ++ec;
      else if (h.Contexto.startsWith(QLatin1String("I."))) ++bs;
      else if (h.Elemento.contains(QLatin1String("IngresosGastosReconocidos"))) ++en;
      else ++pg;
    }
    const int anos = conAnterior ? 2 : 1;
    // 21 + 40 lines for the SME and 22 + 42 for the abridged model, not multiplied by the years.
    EXPECT_EQ(bs, pyme ? 61 : 64);  // no previous-year amounts saved, no notes
    EXPECT_EQ(pg, (pyme ? 28 : 29) * anos) << pyme;                  // the notes give the previous year a fact
    // Three boxes were filled, so three facts come out although the abridged map has 17 such
    // lines.
    EXPECT_EQ(en, pyme ? 0 : 3);
    // SME 2013 gives 16 * 12 * 1 = 192 facts and abridged 2012 gives 11 * 13 * 2 = 286.
    EXPECT_EQ(ec, entradasEC * (pyme ? 12 : 13) * anos);
    TDatosXBRL x;
    x.Pyme = pyme;
    x.AnoInicio = ano;
    x.FechaInicio = QStringLiteral("%1-01-01").arg(ano);
    x.FechaFinal = QStringLiteral("%1-12-31").arg(ano);
    // The previous year's dates are filled in for both deposits; conAnterior tells the check
    // whether that year is expected.
    x.FechaInicioA = QStringLiteral("%1-01-01").arg(ano - 1);
    x.FechaFinalA = QStringLiteral("%1-12-31").arg(ano - 1);
    x.CNAE = QStringLiteral("6920");
    x.Hechos = hechos;
    x.Notas = notas;
    EXPECT_EQ(ComprobarInstanciaXBRL(InstanciaXBRL(x), TEsperadoXBRL{pyme, conAnterior, x.FechaInicio, x.FechaFinal,
                                                                     x.FechaInicioA, x.FechaFinalA}),
              QStringList());
  }
}

// Pins one statement line to the full element name expected in the instance.
struct TCasoElemento {
  const char* Nombre;
  int Ano, Formato;
  const char* Balance;
  int Cas;
  const char* Elemento;  // as the fact writes it: prefix and name
};

class ElementosTaxonomia : public ::testing::TestWithParam<TCasoElemento> {};

// Collects every entry that matches the line and compares the list with a single name, so both a
// missing entry and a second one for the same line fail.
TEST_P(ElementosTaxonomia, ElElementoDeLaLinea) {
  const TCasoElemento& c = GetParam();
  QStringList elementos;
  // The name is rebuilt from the entry. In equity, Tipo "cbs-dvs" and Texto "SaldoInicioEjercicio"
  // give pgc07cbs-dvs:VariacionSaldoSaldoInicioEjercicio; elsewhere Tipo "bs" gives the prefix
  // pgc-07-c-bs and Texto follows the colon unchanged.
  for (const TEntradaMapaXBRL& x : EntradasIssueXBRL(Mapa(), c.Ano, c.Formato))
    if (x.Balance == QLatin1String(c.Balance) && x.Cas == c.Cas)
      elementos << (x.Balance == QLatin1String("EC") ? QStringLiteral("pgc07") + x.Tipo + QStringLiteral(":VariacionSaldo")
                                                      : QStringLiteral("pgc-07-c-") + x.Tipo + QLatin1Char(':')) +
                       x.Texto;
  EXPECT_EQ(elementos, QStringList{QString::fromLatin1(c.Elemento)});
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ElementosTaxonomia,
    ::testing::Values(
        TCasoElemento{"PymeGrupoLargoPlazo", 2013, 1, "BS", 5,
                      "pgc-07-c-bs:ActivoNoCorrienteInversionesEmpresasGrupoEmpresasAsociadasLargoPlazo"},
        TCasoElemento{"PymeAccionistas", 2013, 1, "BS", 12,
                      "pgc-07-c-bs:ActivoCorrienteDeudoresComercialesOtrasCuentasCobrarAccionistasDesembolsosExigidos"},
        TCasoElemento{"PymeOtrosDeudores", 2013, 1, "BS", 13,
                      "pgc-07-c-ap:ActivoCorrienteDeudoresComercialesOtrasCuentasCobrarOtrosDeudores"},
        TCasoElemento{"PymeDeudasComercialesNoCorrientes", 2013, 1, "BS", 19,
                      "pgc-07-c-bs:ActivoNoCorrienteDeudasComercialesNoCorriente"},
        TCasoElemento{"PymeAjustesPatrimonio", 2013, 1, "BS", 1035, "pgc-07-c-bs:PatrimonioNetoAjustesCambioValor"},
        TCasoElemento{"PymeOtrasDeudasLargoPlazo", 2010, 1, "BS", 1019,
                      "pgc-07-c-ap:PasivoNoCorrienteDeudasLargoPlazoOtrasDeudas"},
        TCasoElemento{"PymeGrupoCortoPlazoPasivo", 2013, 1, "BS", 1029,
                      "pgc-07-c-bs:PasivoCorrienteDeudasEmpresasGrupoEmpresasAsociadas"},
        TCasoElemento{"PymeTotalPasivo", 2013, 1, "BS", 1034, "pgc-07-c-bs:PatrimonioNetoPasivoTotal"},
        TCasoElemento{"PymeCaracteristicasEspecialesCorto", 2013, 1, "BS", 1040,
                      "pgc-07-c-bs:PasivoCorrienteDeudasCaracteristicasEspecialesCortoPlazo"},
        TCasoElemento{"AbreviadoMantenidosVenta", 2013, 2, "BS", 9,
                      "pgc-07-c-na:ActivoCorrienteActivosNoCorrientesMantenidosParaVenta"},
        TCasoElemento{"AbreviadoPasivosVinculados", 2012, 2, "BS", 1026,
                      "pgc-07-c-na:PasivoCorrientePasivosVinculadosActivosNoCorrientesMantenidosVenta"},
        TCasoElemento{"PymeCifraNegocios", 2013, 1, "PG", 1,
                      "pgc-07-c-bs:PerdidasGananciasOperacionesContinuadasImporteNetoCifraNegocios"},
        TCasoElemento{"PymeGastosPersonal", 2012, 1, "PG", 6,
                      "pgc-07-c-bs:PerdidasGananciasOperacionesContinuadasGestionPersonal"},
        TCasoElemento{"PymeResultadoExplotacion", 2013, 1, "PG", 12, "pgc-07-c-bs:PerdidasGananciasResultadoExplotacion"},
        TCasoElemento{"AbreviadoOtrosIngresosFinancieros", 2013, 2, "PG", 13,
                      "pgc-07-c-ap:PerdidasGananciasOperacionesContinuadasIngresosFinancierosOtrosIngresosFinancieros"},
        TCasoElemento{"AbreviadoImpuestos", 2013, 2, "PG", 20,
                      "pgc-07-c-bs:PerdidasGananciasOperacionesContinuadasImpuestosSobreBeneficios"},
        TCasoElemento{"AbreviadoDiferenciaNegativa", 2013, 2, "PG", 23,
                      "pgc-07-c-na:PerdidasGananciasOperacionesContinuadasDiferenciaNegativaCombinacionesNegocios"},
        TCasoElemento{"AbreviadoIngresosGastosCoberturas", 2013, 2, "EN", 3,
                      "pgc-07-c-bs:CambiosPatrimonioNetoIngresosGastosReconocidosIngresosGastosImputadosDirectamentePatri"
                      "monioNetoCoberturasFlujosEfectivos"},
        TCasoElemento{"AbreviadoIngresosGastosTotal", 2012, 2, "EN", 17,
                      "pgc-07-c-bs:CambiosPatrimonioNetoIngresosGastosReconocidosTotal"},
        TCasoElemento{"PymeSaldoInicial", 2013, 1, "EC", 1, "pgc07cbs-dvs:VariacionSaldoSaldoInicioEjercicio"},
        TCasoElemento{"PymeResultado", 2013, 1, "EC", 5, "pgc07p-d-vs:VariacionSaldoSaldoAjustadoInicioEjercicioResultadoPyG"},
        TCasoElemento{"PymeSaldoFinal2010", 2012, 1, "EC", 14, "pgc07cbs-dvs:VariacionSaldoSaldoFinalEjercicio"},
        TCasoElemento{"AbreviadoReservaRevalorizacion", 2013, 2, "EC", 11,
                      "pgc07cbs-dvs:VariacionSaldoSaldoAjustadoInicioEjercicioOtrasVariacionesPatrimonioNetoMovimientoReserva"
                      "Revalorizacion"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

}  // namespace
