// The depreciation schedule: the charge of a card for a span, the annual
// forecast, the spans of a run and the keys of the charged lines.

#include <gtest/gtest.h>

#include <cmath>

#include "accounting/Amortizaciones.h"
#include "app/Aplicacion.h"

namespace {

qint64 Centimos(double v) { return std::llround(v * 100.0); }

// Amounts round to the cent in euros.
class CalculoAmortizacion : public ::testing::Test {
 protected:
  void SetUp() override { aplicacion.Moneda = MoEuros; }
  TAplicacion aplicacion;
};

// The card of the worked examples: bought 1 July 2023 on a base of
// 1,000.00 at 10 % a year, nothing charged yet.
TFichaAmortizacion Furgoneta() {
  TFichaAmortizacion f;
  f.Codigo = 1;
  f.Nombre = QStringLiteral("Furgoneta");
  f.FechaCompra = 20230701;
  f.Precio = 1000.0;
  f.Restante = 1000.0;
  f.Metodo = 1;
  f.Porcentaje = 10.0;
  f.Periodicidad = 3;
  return f;
}

TTramoAmortizacion Anual(int Ano) {
  return TTramoAmortizacion{Ano * 10000 + 101, Ano * 10000 + 1231, Ano, 3, 0, QString::number(Ano)};
}

struct CasoCargo {
  const char* nombre;
  TFichaAmortizacion ficha;
  TTramoAmortizacion tramo;
  qint64 centimos;
};

TFichaAmortizacion Con(TFichaAmortizacion f, const std::function<void(TFichaAmortizacion&)>& cambio) {
  cambio(f);
  return f;
}

// Method 2 falling: 40 % over 4 years, bought 1 July 2020; AMOACU is what
// the earlier years charged.
TFichaAmortizacion Decreciente(double Acumulada) {
  return Con(Furgoneta(), [Acumulada](TFichaAmortizacion& f) {
    f.FechaCompra = 20200701;
    f.Metodo = 2;
    f.Porcentaje = 40.0;
    f.Anos = 4;
    f.Acumulada = Acumulada;
    f.Restante = 1000.0 - Acumulada;
  });
}

TFichaAmortizacion Libre(double Importe) {
  return Con(Furgoneta(), [Importe](TFichaAmortizacion& f) {
    f.Metodo = 3;
    f.Porcentaje = 0.0;
    f.HayLibre = Importe != 0.0;
    f.Libre = Importe;
  });
}

class CargoAmortizacion : public ::testing::TestWithParam<CasoCargo> {
 protected:
  void SetUp() override { aplicacion.Moneda = MoEuros; }
  TAplicacion aplicacion;
};

TEST_P(CargoAmortizacion, AlCentimo) {
  const CasoCargo& c = GetParam();
  EXPECT_EQ(Centimos(CalcularAmortizacion(c.ficha, c.tramo)), c.centimos);
}

const TTramoAmortizacion kMarzo2023{20230301, 20230331, 2023, 1, 3, QStringLiteral("2023")};
const TTramoAmortizacion kTrimestre2{20240401, 20240630, 2024, 2, 2, QStringLiteral("2024")};
const TTramoAmortizacion kMayo2024{20240501, 20240531, 2024, 1, 5, QStringLiteral("2024")};

INSTANTIATE_TEST_SUITE_P(
    Fichas, CargoAmortizacion,
    ::testing::Values(
        CasoCargo{"CompradaAMitadDeAno", Furgoneta(), Anual(2023), 5041},
        CasoCargo{"CompradaEnBisiesto", Con(Furgoneta(), [](auto& f) { f.FechaCompra = 20240701; }), Anual(2024),
                  5027},
        CasoCargo{"AnoEntero", Furgoneta(), Anual(2024), 10000},
        CasoCargo{"CompradaDespuesDelPeriodo", Furgoneta(), Anual(2022), 0},
        CasoCargo{"MensualCompradaEl16", Con(Furgoneta(),
                                             [](auto& f) {
                                               f.FechaCompra = 20230316;
                                               f.Precio = 15000.0;
                                               f.ValorSuelo = 3000.0;
                                               f.Restante = 12000.0;
                                               f.Porcentaje = 12.0;
                                               f.Periodicidad = 1;
                                             }),
                  kMarzo2023, 6193},
        CasoCargo{"TasaMensualRedondeada", Con(Furgoneta(), [](auto& f) { f.FechaCompra = 20200101; }), kMayo2024,
                  833},
        CasoCargo{"Trimestral", Con(Furgoneta(), [](auto& f) { f.FechaCompra = 20200101; }), kTrimestre2, 2500},
        CasoCargo{"VendidaAMitadDeAno", Con(Furgoneta(),
                                            [](auto& f) {
                                              f.FechaCompra = 20200101;
                                              f.FechaBaja = 20230630;
                                            }),
                  Anual(2023), 4959},
        CasoCargo{"VendidaSinAmortizarElAnoDeVenta", Con(Furgoneta(),
                                                         [](auto& f) {
                                                           f.FechaCompra = 20200101;
                                                           f.FechaBaja = 20230630;
                                                           f.NoAmortizarVenta = true;
                                                         }),
                  Anual(2023), 0},
        CasoCargo{"VendidaAntesDelPeriodo", Con(Furgoneta(),
                                                [](auto& f) {
                                                  f.FechaCompra = 20200101;
                                                  f.FechaBaja = 20221231;
                                                }),
                  Anual(2023), 0},
        CasoCargo{"PorcentajeCienSinProrrata", Con(Furgoneta(), [](auto& f) { f.Porcentaje = 100.0; }), Anual(2023),
                  100000},
        CasoCargo{"ValorResidualYSueloFueraDeLaBase", Con(Furgoneta(),
                                                          [](auto& f) {
                                                            f.FechaCompra = 20200101;
                                                            f.ValorResidual = 100.0;
                                                            f.ValorSuelo = 200.0;
                                                          }),
                  Anual(2023), 7000},
        CasoCargo{"Decreciente2020", Decreciente(0.0), Anual(2020), 20108},
        CasoCargo{"Decreciente2021", Decreciente(201.08), Anual(2021), 30000},
        CasoCargo{"Decreciente2022", Decreciente(501.08), Anual(2022), 20000},
        CasoCargo{"Decreciente2023", Decreciente(701.08), Anual(2023), 10000},
        CasoCargo{"DecrecienteTasaCero2024", Decreciente(801.08), Anual(2024), 0},
        CasoCargo{"DecrecienteVidaAcabada2025", Decreciente(801.08), Anual(2025), 19892},
        CasoCargo{"ProgresionSinAnos", Con(Decreciente(0.0), [](auto& f) { f.Anos = 0; }), Anual(2021), 0},
        CasoCargo{"Libre", Libre(600.0), Anual(2024), 60000},
        CasoCargo{"LibreMensual", Con(Libre(600.0), [](auto& f) { f.Periodicidad = 1; }), kMayo2024, 5000},
        CasoCargo{"LibreTrimestral", Con(Libre(600.0), [](auto& f) { f.Periodicidad = 2; }), kTrimestre2, 15000},
        CasoCargo{"LibreSinLinea", Libre(0.0), Anual(2024), 0},
        CasoCargo{"MetodoVidaUtilSinCalculo", Con(Furgoneta(),
                                                  [](auto& f) {
                                                    f.Metodo = 4;
                                                    f.Anos = 5;
                                                  }),
                  Anual(2024), 0},
        CasoCargo{"TopeEnElValorRestante", Con(Furgoneta(), [](auto& f) { f.Restante = 30.0; }), Anual(2024), 3000},
        CasoCargo{"ValorRestanteCero", Con(Furgoneta(), [](auto& f) { f.Restante = 0.0; }), Anual(2024), 0},
        // RES as the card left it with the residual value in it: the
        // residual value is never charged.
        CasoCargo{"AmortizadaYVendidaNoCargaElResidual", Con(Furgoneta(),
                                                             [](auto& f) {
                                                               f.FechaCompra = 20150101;
                                                               f.FechaBaja = 20240630;
                                                               f.ValorResidual = 100.0;
                                                               f.Acumulada = 900.0;
                                                               f.Restante = 100.0;
                                                             }),
                  Anual(2024), 0},
        CasoCargo{"ElUltimoCargoLlegaAlResidual", Con(Furgoneta(),
                                                      [](auto& f) {
                                                        f.FechaCompra = 20150101;
                                                        f.ValorResidual = 100.0;
                                                        f.Acumulada = 850.0;
                                                        f.Restante = 150.0;
                                                      }),
                  Anual(2024), 5000},
        CasoCargo{"MetodoCeroComoFijo", Con(Furgoneta(), [](auto& f) { f.Metodo = 0; }), Anual(2023), 5041}),
    [](const auto& i) { return std::string(i.param.nombre); });

// Method 2 rising (10 % over 5 years) takes 10, 15, 20, 25 and 30 % of
// the base in years 0 to 4.
TEST_F(CalculoAmortizacion, TasaCrecienteYDecreciente) {
  EXPECT_EQ(QList<double>({TasaProgresion(10, 5, 0), TasaProgresion(10, 5, 1), TasaProgresion(10, 5, 2),
                           TasaProgresion(10, 5, 3), TasaProgresion(10, 5, 4)}),
            QList<double>({10, 15, 20, 25, 30}));
  EXPECT_EQ(QList<double>({TasaProgresion(40, 4, 0), TasaProgresion(40, 4, 3), TasaProgresion(40, 4, 4),
                           TasaProgresion(40, 4, 5)}),
            QList<double>({40, 10, 0, -10}));
}

// A useful life of one year would divide by n × (n − 1) = 0: the purchase
// year takes the whole base, and the years after it the remainder.
TEST_F(CalculoAmortizacion, TasaVidaDeUnAnoNoDividePorCero) {
  EXPECT_EQ(TasaProgresion(100, 1, 0), 100.0);
  EXPECT_LT(TasaProgresion(100, 1, 1), 0.0);
  TFichaAmortizacion f = Decreciente(0.0);
  f.FechaCompra = 20230101;
  f.Anos = 1;
  f.Porcentaje = 100.0;
  EXPECT_EQ(Centimos(CalcularAmortizacion(f, Anual(2023))), 100000);
  f.Acumulada = 400.0;
  f.Restante = 600.0;
  EXPECT_EQ(Centimos(CalcularAmortizacion(f, Anual(2024))), 60000);
}

TEST_F(CalculoAmortizacion, FactorDiasEnServicio) {
  EXPECT_DOUBLE_EQ(FactorProrrata(Furgoneta(), Anual(2023)), 0.5041);
  TFichaAmortizacion vendida = Furgoneta();
  vendida.FechaBaja = 20231031;  // bought and sold in the period
  EXPECT_DOUBLE_EQ(FactorProrrata(vendida, Anual(2023)), 0.337);  // 123 / 365
  EXPECT_EQ(FactorProrrata(Furgoneta(), Anual(2025)), 1.0);
}

// What is left to depreciate: price less residual value, land value and
// what was charged (the card screen and the run write it alike).
TEST_F(CalculoAmortizacion, ValorContableDeLaFicha) {
  EXPECT_EQ(Centimos(ValorContableFicha(1000.0, 0.0, 200.0, 50.41)), 74959);
  EXPECT_EQ(Centimos(ValorContableFicha(1000.0, 0.0, 0.0, 0.0)), 100000);
  EXPECT_EQ(Centimos(ValorContableFicha(1000.0, 100.0, 200.0, 50.41)), 64959);
  EXPECT_EQ(Centimos(ValorContableFicha(12000.0, 2000.0, 0.0, 504.10)), 949590);
}

TEST_F(CalculoAmortizacion, DatosQueLaFichaNecesita) {
  EXPECT_TRUE(FaltanDatosAmortizacion(0, 3, 10.0));
  EXPECT_TRUE(FaltanDatosAmortizacion(1, 0, 10.0));
  EXPECT_TRUE(FaltanDatosAmortizacion(1, 3, 0.0));
  EXPECT_TRUE(FaltanDatosAmortizacion(2, 3, 0.0));
  EXPECT_FALSE(FaltanDatosAmortizacion(3, 3, 0.0));  // free amounts need no percentage
  EXPECT_FALSE(FaltanDatosAmortizacion(1, 1, 10.0));
  EXPECT_EQ(QList<bool>({AdmiteAnosVidaUtil(0), AdmiteAnosVidaUtil(1), AdmiteAnosVidaUtil(2), AdmiteAnosVidaUtil(3),
                         AdmiteAnosVidaUtil(4)}),
            QList<bool>({false, false, true, false, true}));
}

QStringList Texto(const QList<TPrevisionAmortizacion>& p) {
  QStringList t;
  for (const TPrevisionAmortizacion& l : p) t << QStringLiteral("%1 %2").arg(l.Ano).arg(Centimos(l.Importe));
  return t;
}
qint64 Total(const QList<TPrevisionAmortizacion>& p) {
  qint64 t = 0;
  for (const TPrevisionAmortizacion& l : p) t += Centimos(l.Importe);
  return t;
}

TEST_F(CalculoAmortizacion, PrevisionCuatroAnosEnteros) {
  EXPECT_EQ(Texto(CalcularPrevisionAmortizacion(20230101, 10000.0, 0.0, 0.0, 25.0)),
            (QStringList{"2023 250000", "2024 250000", "2025 250000", "2026 250000"}));
}

TEST_F(CalculoAmortizacion, PrevisionPrimerAnoProporcionalYElRestoAlFinal) {
  const auto p = CalcularPrevisionAmortizacion(20230701, 1000.0, 100.0, 0.0, 10.0);
  ASSERT_EQ(p.size(), 11);
  EXPECT_EQ(Texto(p).first(), "2023 4537");  // 90 × 184 / 365, the factor unrounded
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(Texto(p)[i], QStringLiteral("%1 9000").arg(2023 + i));
  EXPECT_EQ(Texto(p).last(), "2033 4463");
  EXPECT_EQ(Total(p), 90000);
}

// The forecast spreads price less residual value: the land value lowers
// the annual charge, and the last years run on over it.
TEST_F(CalculoAmortizacion, PrevisionElSueloAlargaLosUltimosAnos) {
  const auto p = CalcularPrevisionAmortizacion(20230101, 1000.0, 0.0, 200.0, 10.0);
  ASSERT_EQ(p.size(), 13);
  EXPECT_EQ(Texto(p)[11], "2034 8000");
  EXPECT_EQ(Texto(p).last(), "2035 4000");
  EXPECT_EQ(Total(p), 100000);
}

TEST_F(CalculoAmortizacion, PrevisionCompradaEl31DeDiciembre) {
  EXPECT_EQ(Texto(CalcularPrevisionAmortizacion(20231231, 3650.0, 0.0, 0.0, 10.0)).first(), "2023 100");
  EXPECT_EQ(Texto(CalcularPrevisionAmortizacion(20241231, 3660.0, 0.0, 0.0, 10.0)).first(), "2024 100");
}

TEST_F(CalculoAmortizacion, PrevisionCienPorCienEnUnaLinea) {
  EXPECT_EQ(Texto(CalcularPrevisionAmortizacion(20230701, 1000.0, 100.0, 200.0, 100.0)),
            QStringList{"2023 70000"});
}

// Figures that never reach price less residual value end all the same.
TEST_F(CalculoAmortizacion, PrevisionSiempreTermina) {
  // Land at the price: the annual charge is 0.
  EXPECT_TRUE(CalcularPrevisionAmortizacion(20230101, 1000.0, 0.0, 1000.0, 10.0).isEmpty());
  // A charge that rounds to 0 after a first year that rounds up.
  EXPECT_LE(CalcularPrevisionAmortizacion(20230101, 0.04, 0.0, 0.0, 10.0).size(), 100);
  // Land above the price: a negative charge, no forecast.
  EXPECT_TRUE(CalcularPrevisionAmortizacion(20230101, 1000.0, 0.0, 1500.0, 10.0).isEmpty());
}

TEST_F(CalculoAmortizacion, PrevisionSinDatosNada) {
  EXPECT_TRUE(CalcularPrevisionAmortizacion(0, 1000.0, 0.0, 0.0, 10.0).isEmpty());
  EXPECT_TRUE(CalcularPrevisionAmortizacion(20230101, 0.0, 0.0, 0.0, 10.0).isEmpty());
  EXPECT_TRUE(CalcularPrevisionAmortizacion(20230101, 1000.0, 0.0, 0.0, 0.0).isEmpty());
}

struct CasoClave {
  const char* periodo;
  int periodicidad;
  int mes;
  const char* linea;
  const char* proceso;
};

class ClaveAmortizacionTest : public ::testing::TestWithParam<CasoClave> {};

TEST_P(ClaveAmortizacionTest, ClaveDelFichero56) {
  const CasoClave& c = GetParam();
  EXPECT_EQ(ClaveLineaAmortizacion(QString::fromUtf8(c.periodo), c.periodicidad, c.mes), QString::fromUtf8(c.linea));
  EXPECT_EQ(ClaveAmortizacion(QString::fromUtf8(c.periodo), c.periodicidad, c.mes), QString::fromUtf8(c.proceso));
}

INSTANTIATE_TEST_SUITE_P(Claves, ClaveAmortizacionTest,
                         ::testing::Values(CasoClave{"2015", 3, 0, "2015 ", "2015"},
                                           CasoClave{"2015", 1, 3, "2015 03", "2015 03"},
                                           CasoClave{"2015", 2, 2, "2015 02", "2015 02"},
                                           CasoClave{"e-15", 1, 12, "E15  12", "E15  12"}));

struct CasoTramo {
  const char* nombre;
  int periodicidad;
  int mes;
  int inicio;
  int fin;
  int desde;
  int hasta;
  const char* mensaje;
};

class TramoDePeriodoTest : public ::testing::TestWithParam<CasoTramo> {};

TEST_P(TramoDePeriodoTest, Tramo) {
  const CasoTramo& c = GetParam();
  int desde = -1;
  int hasta = -1;
  QString mensaje;
  EXPECT_EQ(TramoDePeriodo(c.periodicidad, c.mes, c.inicio, c.fin, desde, hasta, mensaje), *c.mensaje == 0);
  EXPECT_EQ(mensaje, QString::fromUtf8(c.mensaje));
  if (*c.mensaje == 0) {
    EXPECT_EQ(desde, c.desde);
    EXPECT_EQ(hasta, c.hasta);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tramos, TramoDePeriodoTest,
    ::testing::Values(CasoTramo{"Anual", 3, 0, 20150101, 20151231, 20150101, 20151231, ""},
                      CasoTramo{"Marzo", 1, 3, 20150101, 20151231, 20150301, 20150331, ""},
                      CasoTramo{"FebreroBisiesto", 1, 2, 20240101, 20241231, 20240201, 20240229, ""},
                      CasoTramo{"SegundoTrimestre", 2, 2, 20150101, 20151231, 20150401, 20150630, ""},
                      CasoTramo{"CuartoTrimestre", 2, 4, 20150101, 20151231, 20151001, 20151231, ""},
                      // A period from July to June: September is that of its first year.
                      CasoTramo{"SeptiembreDeEjercicioPartido", 1, 9, 20140701, 20150630, 20140901, 20140930, ""},
                      CasoTramo{"MarzoDeEjercicioPartido", 1, 3, 20140701, 20150630, 20150301, 20150331, ""},
                      CasoTramo{"TercerTrimestreDeEjercicioPartido", 2, 3, 20140701, 20150630, 20140701, 20140930,
                                ""},
                      CasoTramo{"MesCero", 1, 0, 20150101, 20151231, 0, 0, "Mes incorrecto"},
                      CasoTramo{"Mes13", 1, 13, 20150101, 20151231, 0, 0, "Mes incorrecto"},
                      CasoTramo{"TrimestreCero", 2, 0, 20150101, 20151231, 0, 0, "Trimestre incorrecto"},
                      CasoTramo{"Trimestre5", 2, 5, 20150101, 20151231, 0, 0, "Trimestre incorrecto"}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
