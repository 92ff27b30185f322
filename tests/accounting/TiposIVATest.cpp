/*
 * Checks how rows of VAT and withholding types become the lookup tables in ParametrosActual(), and
 * what the searches by code and date return from them. Most tests build rows in memory with Fila,
 * load them with CargarTablasIVA and then query. The last fixture stores rows in file 428 and uses
 * RecargarTablasIVA instead. Loading must come before any search, and because the tables are
 * global state the fixtures reset them around each test. TipoVigenteFila and TramoVigenteFila work
 * on a single row and need no loading.
 */
#include <gtest/gtest.h>

#include <array>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/TiposIVA.h"
#include "data/Tablas.h"
#include "platform/rtl/Reloj.h"
#include "support/EmpresaPantalla.h"
#include "support/TablasCatalogo.h"

namespace {

// Each range is {from, to, rate, surcharge}, with dates as yyyymmdd numbers, which a double holds
// exactly. Ranges fill the row from index 0, and those not given keep the defaults of
// TFilaTipoIVA. There is no bounds check, so a caller must not pass more ranges than the row has
// room for.
TFilaTipoIVA Fila(int tip, int cod, std::initializer_list<std::array<double, 4>> rangos, int tipret = 0) {
  TFilaTipoIVA f;
  f.TIP = tip;
  f.COD = cod;
  f.TIPRET = tipret;
  int r = 0;
  for (const auto& rango : rangos) {
    f.DES[r] = static_cast<int>(rango[0]);
    f.HAS[r] = static_cast<int>(rango[1]);
    f.TIVA[r] = rango[2];
    f.TREC[r] = rango[3];
    ++r;
  }
  return f;
}

class TiposIVATest : public ::testing::Test {
 protected:
  // Resetting before as well as after protects these tests from tables loaded elsewhere, and other
  // tests from these.
  void SetUp() override { ParametrosActual().Reiniciar(); }
  void TearDown() override { ParametrosActual().Reiniciar(); }
};

TEST_F(TiposIVATest, TipoSegunElRangoQueContieneLaFecha) {
  // Both ends of a range belong to it, so 20120831 still gives 18 and the next day gives 21. An
  // end of 0 means no end, which is why 2030 also finds 21.
  CargarTablasIVA({Fila(1, 1, {{20100701, 20120831, 18, 4}, {20120901, 0, 21, 5.2}})});
  EXPECT_EQ(BuscarTipoIVA(1, 20120831), 18.0);
  EXPECT_EQ(BuscarTipoIVA(1, 20100701), 18.0);
  EXPECT_EQ(BuscarTipoIVA(1, 20120901), 21.0);
  EXPECT_EQ(BuscarTipoIVA(1, 20300101), 21.0);
  EXPECT_EQ(BuscarTipoIVA(1, 20100630), 0.0);
  EXPECT_EQ(BuscarTipoIVA(2, 20120901), 0.0);
  // The loaded tables count slots and ranges from 1, unlike the row's arrays. The open end 0 of
  // the second range is stored as 99999999, so a plain date comparison works.
  EXPECT_EQ(ParametrosActual().FechasHastaIVA[1][2], 99999999);
}

TEST_F(TiposIVATest, FechaCeroEsHoy) {
  // The test clock says 15 March 2024.
  CargarTablasIVA({Fila(1, 1, {{20100101, 20240314, 18, 4}, {20240315, 20240315, 21, 5.2}, {20240316, 0, 10, 1.4}}),
                   Fila(2, 5, {{20100101, 20240314, 15, 0}, {20240315, 0, 19, 0}}, 3)});
  // The range holding 21 lasts just the one day of the test clock, so being a day off either way
  // would give 18 or 10.
  EXPECT_EQ(BuscarTipoIVA(1, 0), 21.0);
  EXPECT_EQ(BuscarPorcentajeRetencion(5, 0), 19.0);
}

TEST_F(TiposIVATest, RetencionesEIVAVivenAparte) {
  // TIP 1 is VAT and TIP 2 withholding. Code 3 exists in both with different rates, so a search
  // that ignored TIP would show up here.
  CargarTablasIVA({Fila(1, 3, {{20000101, 0, 21, 5.2}}),
                   Fila(2, 3, {{20000101, 20141231, 21, 0}, {20150101, 0, 19, 0}}, 7),
                   Fila(2, 4, {{20000101, 0, 1, 0}}, 2)});
  EXPECT_EQ(BuscarTipoIVA(3, 20150601), 21.0);
  EXPECT_EQ(BuscarPorcentajeRetencion(3, 20150601), 19.0);
  EXPECT_EQ(BuscarPorcentajeRetencion(3, 20141231), 21.0);
  EXPECT_EQ(BuscarTipoRetencion(3), 7);
  EXPECT_EQ(BuscarTipoRetencion(4), 2);
  EXPECT_EQ(BuscarTipoRetencion(9), 0);
  // A withholding code asked as VAT, and a VAT code asked as withholding.
  EXPECT_EQ(BuscarTipoIVA(4, 20150601), 0.0);
  // Loading replaces the earlier tables, and code 8 now exists only as VAT.
  CargarTablasIVA({Fila(1, 8, {{20000101, 0, 10, 1.4}})});
  EXPECT_EQ(BuscarPorcentajeRetencion(8, 20150601), 0.0);
}

TEST_F(TiposIVATest, DosHuecosConElMismoCodigoGanaElUltimo) {
  CargarTablasIVA({Fila(1, 1, {{20000101, 0, 16, 4}}), Fila(1, 1, {{20000101, 0, 21, 5.2}})});
  EXPECT_EQ(BuscarTipoIVA(1, 20150601), 21.0);
}

TEST_F(TiposIVATest, TiposDistintosUnaVezConElRecargoDelPrimero) {
  // Rates are gathered in row and range order: 18, 21, then 10. The 21 of code 2 is already
  // listed, so its 9.9 is dropped and 5.2 stays. The rate 0 of code 3 takes no place, which leaves
  // the fourth position at zero.
  CargarTablasIVA({Fila(1, 1, {{20000101, 20120831, 18, 4}, {20120901, 0, 21, 5.2}}),
                   Fila(1, 2, {{20000101, 0, 21, 9.9}}), Fila(1, 3, {{20000101, 0, 0, 0}}),
                   Fila(1, 4, {{20000101, 0, 10, 1.4}})});
  const TParametrosActual& p = ParametrosActual();
  EXPECT_EQ(p.TiposIVA[1], 18.0);
  EXPECT_EQ(p.TiposRecargo[1], 4.0);
  EXPECT_EQ(p.TiposIVA[2], 21.0);
  EXPECT_EQ(p.TiposRecargo[2], 5.2);
  EXPECT_EQ(p.TiposIVA[3], 10.0);
  EXPECT_EQ(p.TiposRecargo[3], 1.4);
  EXPECT_EQ(p.TiposIVA[4], 0.0);
  EXPECT_EQ(p.TablasIVA[4], 4);
}

TEST_F(TiposIVATest, MasDeVeinteTablasSobrescribenLaUltima) {
  QList<TFilaTipoIVA> filas;
  // There are 20 slots. Code 21 lands in the last one and code 22 then replaces it, so 21 can no
  // longer be found while 19 keeps its place.
  for (int cod = 1; cod <= 22; ++cod) filas.append(Fila(1, cod, {{20000101, 0, static_cast<double>(cod), 0}}));
  CargarTablasIVA(filas);
  const TParametrosActual& p = ParametrosActual();
  EXPECT_EQ(p.TablasIVA[19], 19);
  EXPECT_EQ(p.TablasIVA[20], 22);
  EXPECT_EQ(p.TiposIVA[20], 22.0);
  EXPECT_EQ(BuscarTipoIVA(22, 20150601), 22.0);
  EXPECT_EQ(BuscarTipoIVA(21, 20150601), 0.0);
}

TEST_F(TiposIVATest, UnRangoSinUsoNoTapaLosSiguientes) {
  // With both dates at 0 the first range is unused. Read as a range with an open end, it would
  // match every date and answer 0.
  CargarTablasIVA({Fila(1, 1, {{0, 0, 0, 0}, {20120901, 0, 21, 5.2}})});
  EXPECT_EQ(BuscarTipoIVA(1, 20150601), 21.0);
  EXPECT_EQ(BuscarTipoIVA(1, 20120831), 0.0);
}

TEST_F(TiposIVATest, SinTablasCargadasTodoEsCero) {
  EXPECT_EQ(BuscarTipoIVA(1, 20150601), 0.0);
  EXPECT_EQ(BuscarTipoIVA(0, 0), 0.0);
  EXPECT_EQ(BuscarPorcentajeRetencion(0, 20150601), 0.0);
  EXPECT_EQ(BuscarTipoRetencion(1), 0);
}

}  // namespace

namespace {

TEST(TipoVigenteFilaTest, ElPrimerRangoQueContieneLaFecha) {
  const TFilaTipoIVA fila = Fila(1, 1, {{0, 0, 0, 0}, {20100701, 20120831, 18, 4}, {20120901, 0, 21, 5.2}});
  double tipo = -1;
  double recargo = -1;
  EXPECT_TRUE(TipoVigenteFila(fila, 20120831, tipo, recargo));
  EXPECT_EQ(tipo, 18.0);
  EXPECT_EQ(recargo, 4.0);
  EXPECT_TRUE(TipoVigenteFila(fila, 20240315, tipo, recargo));
  EXPECT_EQ(tipo, 21.0);
  EXPECT_EQ(recargo, 5.2);
  // The -1 marks show that a failed search leaves both output arguments as they were.
  tipo = recargo = -1;
  // Before every range, and a table whose only range has ended.
  EXPECT_FALSE(TipoVigenteFila(fila, 20100630, tipo, recargo));
  EXPECT_FALSE(TipoVigenteFila(Fila(1, 2, {{20100101, 20111231, 8, 1}}), 20240315, tipo, recargo));
  EXPECT_EQ(tipo, -1.0);
  EXPECT_EQ(recargo, -1.0);
}

TEST(TipoVigenteFilaTest, ElTramoVigenteDaSuPosicion) {
  const TFilaTipoIVA fila = Fila(1, 2, {{20100701, 20120831, 18, 4}, {20120901, 0, 21, 5.2}});
  // Positions count from 0, so the first range gives 0 and -1 is left to mean that no range holds
  // the date.
  EXPECT_EQ(TramoVigenteFila(fila, 20120831), 0);
  EXPECT_EQ(TramoVigenteFila(fila, 20150715), 1);
  EXPECT_EQ(TramoVigenteFila(fila, 20100630), -1);
  // A closed end held as typed and the open end held as 99999999 both hold.
  EXPECT_EQ(TramoVigenteFila(Fila(1, 3, {{20150101, 99999999, 10, 1.4}}), 20300101), 0);
  EXPECT_EQ(TramoVigenteFila(Fila(1, 4, {{20140101, 20141231, 10, 1.4}}), 20150715), -1);
}

// The tables reloaded from the file on both engines: a new type is found
// at once and a deleted one leaves no slot behind.
class RecargaTiposIVA : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    ParametrosActual().Reiniciar();
    tablas_catalogo::ColumnasInstaladas(428);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(428),
                                                        tablas_catalogo::ColumnasInstaladas(428), false))
      e->Conexion()->Ejecutar(s);
  }
  void TearDown() override {
    e.reset();
    ParametrosActual().Reiniciar();
  }
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(RecargaTiposIVA, LosTiposGrabadosSeVenAlMomento) {
  // A start of 0 with a real end is a range in use: it covers everything up to 20120831.
  e->Insertar(428, {{"TIP", 1}, {"COD", 7}, {"NOM", "General"}, {"DES1", 0}, {"HAS1", 20120831}, {"TIVA1", 18},
                    {"TREC1", 4}, {"DES2", 20120901}, {"HAS2", 0}, {"TIVA2", 21}, {"TREC2", 5.2}});
  e->Insertar(428, {{"TIP", 2}, {"COD", 7}, {"NOM", "Profesionales"}, {"DES1", 20150101}, {"HAS1", 0},
                    {"TIVA1", 15}, {"TIPRET", 1}});
  RecargarTablasIVA();
  EXPECT_EQ(BuscarTipoIVA(7, 20150715), 21.0);
  EXPECT_EQ(BuscarTipoIVA(7, 20120831), 18.0);
  EXPECT_EQ(BuscarPorcentajeRetencion(7, 20150715), 15.0);
  EXPECT_EQ(BuscarTipoRetencion(7), 1);
  // The row is deleted directly in the table, so it is the reload below that takes its slot out of
  // memory.
  e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM ") + TEmpresaPantalla::Tabla(428) +
                          QStringLiteral(" WHERE TIP = 1"));
  RecargarTablasIVA();
  EXPECT_EQ(BuscarTipoIVA(7, 20150715), 0.0);
  // Only the withholding row is left, and withholding rates do not enter the list of VAT rates.
  EXPECT_EQ(ParametrosActual().TiposIVA[1], 0.0);
  EXPECT_EQ(BuscarPorcentajeRetencion(7, 20150715), 15.0);
}

INSTANTIATE_TEST_SUITE_P(Motores, RecargaTiposIVA, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace
