// The Modelo 130 instalment: the partner's settings, the boxes from the
// year's journal lines, the chain of boxes and its partial recomputations,
// the home deduction, box 13 and the result, then the calculation read
// from the company's files on both engines, with a statement count that
// does not grow with the lines.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "support/EmpresaPantalla.h"
#include "support/ImprimirQt.h"
#include "support/TablasCatalogo.h"
#include "tax/data/withholding/PagoFraccionado130.h"

namespace {

// The amounts round to cents: an application object in euros.
class EnEuros {
 protected:
  EnEuros() : a(std::make_unique<TAplicacion>()) { a->Moneda = MoEuros; }
  std::unique_ptr<TAplicacion> a;
};

class Agricola130 : public ::testing::Test, protected EnEuros {};
class Cadena130 : public ::testing::Test, protected EnEuros {};
class Socio130 : public ::testing::Test, protected EnEuros {};

QString Importe(double x) { return QString::number(x, 'f', 2); }

// "n=value" of the boxes that are not 0.
QString Casillas(const TCasillas130& c) {
  QStringList r;
  for (int i = 1; i <= 19; ++i)
    if (std::llround(c.Casilla[i] * 100) != 0) r << QStringLiteral("%1=%2").arg(i).arg(Importe(c.Casilla[i]));
  return r.join(QLatin1Char(' '));
}

TSocio130 Socio(double Porcentaje = 100) {
  TSocio130 s;
  s.Porcentaje = Porcentaje;
  return s;
}

TLinea130 L(int Fecha, const char* Cuenta, double Debe, double Haber, int Actividad = 0) {
  return TLinea130{Fecha, QString::fromLatin1(Cuenta), Debe, Haber, Actividad};
}

const QHash<int, int> kActividades = {{1, 1}, {2, 2}, {4, 4}};

// ---- From the lines: the OCA rows of the 130, partner 1 at 100 % ----

struct TCasoLineas {
  const char* Nombre;
  int Periodo;
  QList<TLinea130> Lineas;
  TSocio130 Socio;
  TAnteriores130 Anteriores;
  int Regimen;
  const char* Esperado;
  const char* Ingreso;
};

class Lineas130 : public ::testing::TestWithParam<TCasoLineas>, protected EnEuros {};

TEST_P(Lineas130, LasLineasDelAnoDanLasCasillas) {
  const TCasoLineas& k = GetParam();
  const TCasillas130 c = PagoFraccionado130(2015, k.Periodo, k.Lineas, kActividades, k.Socio, k.Anteriores,
                                            TParametros130{QStringLiteral("47300000"), k.Regimen});
  EXPECT_EQ(Casillas(c), k.Esperado);
  EXPECT_EQ(Importe(c.Ingreso), k.Ingreso);
}

const QList<TLinea130> kPrimerTrimestre = {L(20150210, "70000000", 0, 1000), L(20150215, "60000000", 900, 0)};

TSocio130 ConVivienda() {
  TSocio130 s = Socio();
  s.TieneVivienda = true;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Lineas130,
    ::testing::Values(
        TCasoLineas{"PrimerTrimestre", 1, kPrimerTrimestre, Socio(), {}, 0,
                    "1=1000.00 2=900.00 3=100.00 4=20.00 7=20.00 12=20.00 14=20.00 17=20.00 19=20.00", "20.00"},
        TCasoLineas{"RegimenTresSumaElCincoPorCiento", 1, kPrimerTrimestre, Socio(), {}, 3,
                    "1=1000.00 2=905.00 3=95.00 4=19.00 7=19.00 12=19.00 14=19.00 17=19.00 19=19.00", "19.00"},
        TCasoLineas{"SegundoTrimestreTrasElPrimero", 2,
                    kPrimerTrimestre + QList<TLinea130>{L(20150510, "70000001", 0, 300)}, Socio(), {20, 0, 0}, 0,
                    "1=1300.00 2=900.00 3=400.00 4=80.00 5=20.00 7=60.00 12=60.00 14=60.00 17=60.00 19=60.00",
                    "60.00"},
        TCasoLineas{"LaViviendaDeduceElDosPorCiento", 1, kPrimerTrimestre, ConVivienda(), {}, 0,
                    "1=1000.00 2=900.00 3=100.00 4=20.00 7=20.00 12=20.00 14=20.00 16=2.00 17=18.00 19=18.00",
                    "18.00"},
        TCasoLineas{"MitadDeParticipacion", 1, {L(20150110, "70500000", 0, 10000)}, Socio(50), {}, 0,
                    "1=5000.00 3=5000.00 4=1000.00 7=1000.00 12=1000.00 14=1000.00 17=1000.00 19=1000.00",
                    "1000.00"},
        TCasoLineas{"UnIngresoCargadoRestaYLasRetencionesVanALaSeis", 1,
                    {L(20150110, "70000000", 0, 1000), L(20150111, "70000000", 200, 0),
                     L(20150112, "47300000", 50, 0), L(20150113, "47300000", 0, 10), L(20150114, "57000000", 99, 0)},
                    Socio(), {}, 0,
                    "1=800.00 3=800.00 4=160.00 6=40.00 7=120.00 12=120.00 14=120.00 17=120.00 19=120.00",
                    "120.00"},
        TCasoLineas{"ReduccionPorEmpleoHastaSuLimite", 4,
                    {L(20150310, "70000000", 0, 60000), L(20150311, "60000000", 20000, 0)},
                    TSocio130{false, false, 0, 5000, 100}, {}, 0,
                    "1=60000.00 2=25000.00 3=35000.00 4=7000.00 7=7000.00 12=7000.00 14=7000.00 17=7000.00 "
                    "19=7000.00",
                    "7000.00"},
        TCasoLineas{"ElRegimenTresTrasLaReduccion", 4,
                    {L(20150310, "70000000", 0, 60000), L(20150311, "60000000", 20000, 0)},
                    TSocio130{false, false, 0, 5000, 100}, {}, 3,
                    "1=60000.00 2=26750.00 3=33250.00 4=6650.00 7=6650.00 12=6650.00 14=6650.00 17=6650.00 "
                    "19=6650.00",
                    "6650.00"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// The agricultural activity goes line by line: an income line of a series
// of kind 4 dated in the quarter goes to box 08, and it changes nothing of
// the lines of the other series read after it.
TEST_F(Agricola130, CadaLineaVaPorLaActividadDeSuSerie) {
  const QList<TLinea130> lineas = {
      L(20150105, "70000000", 0, 700, 4),   // agricultural, before the quarter: in no box
      L(20150405, "70000000", 0, 500, 4),   // agricultural, in the quarter: box 08
      L(20150406, "60000000", 80, 0, 4),    // agricultural expense: in no box
      L(20150110, "70000000", 0, 400, 1),   // other activity, before the quarter: still box 01
      L(20150410, "70000000", 0, 600, 1),
      L(20150411, "60000000", 300, 0, 2)};
  const TCasillas130 c = PagoFraccionado130(2015, 2, lineas, kActividades, Socio(), {}, {});
  EXPECT_EQ(Importe(c.Casilla[1]), "1000.00");
  EXPECT_EQ(Importe(c.Casilla[2]), "300.00");
  EXPECT_EQ(Importe(c.Casilla[8]), "500.00");
  EXPECT_EQ(Importe(c.Casilla[9]), "10.00");
  EXPECT_EQ(Importe(c.Casilla[12]), "150.00");
}

TEST_F(Agricola130, UnaSerieSinActividadEsLaActividadUno) {
  const QList<TLinea130> lineas = {L(20150405, "70000000", 0, 500, 0)};
  const QHash<int, int> agricolaLaUno = {{1, 4}};
  EXPECT_EQ(Importe(PagoFraccionado130(2015, 2, lineas, agricolaLaUno, Socio(), {}, {}).Casilla[8]), "500.00");
  EXPECT_EQ(Importe(PagoFraccionado130(2015, 2, lineas, kActividades, Socio(), {}, {}).Casilla[1]), "500.00");
  // An activity file 49 does not hold is not agricultural.
  const QList<TLinea130> sinFicha = {L(20150405, "70000000", 0, 500, 9)};
  EXPECT_EQ(Importe(PagoFraccionado130(2015, 2, sinFicha, kActividades, Socio(), {}, {}).Casilla[1]), "500.00");
}

TEST_F(Agricola130, DosSeriesDeActividadesUnoYCuatro) {
  const QList<TLinea130> lineas = {L(20150410, "70000000", 0, 500, 4), L(20150410, "70000000", 0, 1000, 1)};
  const TCasillas130 c = PagoFraccionado130(2015, 2, lineas, kActividades, Socio(), {}, {});
  EXPECT_EQ(Importe(c.Casilla[1]), "1000.00");
  EXPECT_EQ(Importe(c.Casilla[8]), "500.00");
}

// ---- The chain over typed boxes (the FacturaScripts figures) ----

TEST_F(Cadena130, LasCasillasTecleadasDanLaCadena) {
  TCasillas130 c;
  c.Casilla[1] = 25000.50;
  c.Casilla[2] = 11050.27;
  c.Casilla[5] = 500.00;
  c.Casilla[6] = 1200.75;
  CalculoTotal(c, TContexto130{2015, 1, false, 0});
  EXPECT_EQ(Casillas(c),
            "1=25000.50 2=11050.27 3=13950.23 4=2790.05 5=500.00 6=1200.75 7=1089.30 12=1089.30 14=1089.30 "
            "17=1089.30 19=1089.30");
  EXPECT_EQ(Importe(c.Ingreso), "1089.30");
  EXPECT_FALSE(c.Negativa);
}

struct TCasoNegativo {
  const char* Nombre;
  int Periodo;
  double Casilla18;
  const char* Casilla19;
  bool Negativa, ADeducir;
};

class Negativo130 : public ::testing::TestWithParam<TCasoNegativo>, protected EnEuros {};

TEST_P(Negativo130, ElResultadoYSusMarcas) {
  const TCasoNegativo& k = GetParam();
  TCasillas130 c;
  c.Casilla[1] = 6000;
  c.Casilla[2] = 10000;
  c.Casilla[5] = 100;
  c.Casilla[18] = k.Casilla18;
  CalculoTotal(c, TContexto130{2015, k.Periodo, false, 0});
  EXPECT_EQ(Importe(c.Casilla[3]), "-4000.00");
  EXPECT_EQ(c.Casilla[4], 0);
  EXPECT_EQ(Importe(c.Casilla[7]), "-100.00");
  EXPECT_EQ(c.Casilla[12], 0);
  EXPECT_EQ(Importe(c.Casilla[19]), k.Casilla19);
  EXPECT_EQ(c.Ingreso, 0);
  EXPECT_EQ(c.Negativa, k.Negativa);
  EXPECT_EQ(c.ADeducir, k.ADeducir);
}

INSTANTIATE_TEST_SUITE_P(Casos, Negativo130,
                         ::testing::Values(TCasoNegativo{"CeroEnElPrimero", 1, 0, "0.00", true, false},
                                           TCasoNegativo{"CeroEnElCuarto", 4, 0, "0.00", true, false},
                                           TCasoNegativo{"NegativoEnElSegundoSeArrastra", 2, 30, "-30.00", false, true},
                                           TCasoNegativo{"NegativoEnElTerceroSeArrastra", 3, 30, "-30.00", false, true},
                                           TCasoNegativo{"NegativoEnElCuartoSeMarca", 4, 30, "-30.00", true, false}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

TEST_F(Cadena130, LosResultadosNegativosAnterioresSeDeducenHastaLaCatorce) {
  // Q1 ended at -100.00; Q2 has box 14 = 60.00.
  const TAnteriores130 q2 = SumarAnteriores130({{1, 0, 0, 0, -100}}, 2);
  EXPECT_EQ(Importe(q2.Negativos), "100.00");
  TCasillas130 c;
  c.Casilla[1] = 300;
  c.ResultadosNegativos = q2.Negativos;
  CalculoTotal(c, TContexto130{2015, 2, false, 0});
  EXPECT_EQ(Importe(c.Casilla[14]), "60.00");
  EXPECT_EQ(Importe(c.Casilla[15]), "60.00");
  EXPECT_EQ(c.Casilla[17], 0);
  // Q3 after the Q2 return that deducted 60.00, given out of order.
  const TAnteriores130 q3 = SumarAnteriores130({{2, 0, 60, 0, 0}, {1, 0, 0, 0, -100}}, 3);
  EXPECT_EQ(Importe(q3.Negativos), "40.00");
  // When box 14 is above what is left, the whole rest is deducted.
  c.ResultadosNegativos = q3.Negativos;
  CalculoTotal(c, TContexto130{2015, 3, false, 0});
  EXPECT_EQ(Importe(c.Casilla[15]), "40.00");
  EXPECT_EQ(Importe(c.Casilla[17]), "20.00");
}

TEST_F(Cadena130, LosPagosAnterioresSonLaSieteMenosLaDieciseisDeLosPositivos) {
  const TAnteriores130 a = SumarAnteriores130({{1, 300, 0, 20, 280}, {2, -50, 0, 0, -50}, {3, 99, 0, 0, 99}}, 3);
  EXPECT_EQ(Importe(a.Pagos), "280.00");
  EXPECT_EQ(Importe(a.Negativos), "50.00");
  EXPECT_EQ(Importe(a.DeduccionesVivienda), "20.00");  // the third quarter is not earlier than itself
}

// ---- Box 16 ----

struct TCasoVivienda {
  const char* Nombre;
  int Ejercicio;
  bool TieneVivienda;
  double Casilla3, Casilla8, Casilla15, Anteriores;
  const char* Esperado;
};

class Vivienda130 : public ::testing::TestWithParam<TCasoVivienda>, protected EnEuros {};

TEST_P(Vivienda130, LaDeduccionPorViviendaHabitual) {
  const TCasoVivienda& k = GetParam();
  TCasillas130 c;
  c.Casilla[1] = k.Casilla3;
  c.Casilla[8] = k.Casilla8;
  c.ResultadosNegativos = k.Casilla15;
  CalculoTotal(c, TContexto130{k.Ejercicio, 2, k.TieneVivienda, k.Anteriores});
  EXPECT_EQ(Importe(c.Casilla[16]), k.Esperado);
  EXPECT_EQ(Importe(c.Casilla[17]), Importe(c.Casilla[14] - c.Casilla[15] - c.Casilla[16]));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Vivienda130,
    ::testing::Values(
        // Box 16 first 1,000.00, then held to the annual limit.
        TCasoVivienda{"LimiteAnualConLaTresACero", 2015, true, 0, 50000, 0, 500, "160.14"},
        // The annual limit also holds with box 03 above 0.
        TCasoVivienda{"LimiteAnualConLaTresPositiva", 2015, true, 40000, 0, 0, 500, "160.14"},
        TCasoVivienda{"DentroDelLimite", 2015, true, 40000, 0, 0, 0, "660.14"},
        TCasoVivienda{"LimiteAgotado", 2015, true, 40000, 0, 0, 700, "0.00"},
        TCasoVivienda{"SinViviendaNada", 2015, false, 1000, 0, 0, 0, "0.00"},
        TCasoVivienda{"AntesDe2009Nada", 2008, true, 1000, 0, 0, 0, "0.00"},
        TCasoVivienda{"NoPasaDeLaCatorceMenosLaQuince", 2015, true, 100, 0, 19.5, 0, "0.50"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// ---- Box 13 ----

struct TCasoReduccion {
  const char* Nombre;
  int Ejercicio, Periodo;
  bool Aplicar;
  double Base;
  const char* Esperado;
};

class Reduccion130 : public ::testing::TestWithParam<TCasoReduccion>, protected EnEuros {};

TEST_P(Reduccion130, LaCasilla13PorAnoYBase) {
  const TCasoReduccion& k = GetParam();
  TSocio130 s = Socio();
  s.Aplicar400 = k.Aplicar;
  s.Importe400 = k.Base;
  EXPECT_EQ(Importe(ReduccionArticulo80bis(k.Ejercicio, k.Periodo, s)), k.Esperado);
  const TCasillas130 c = PagoFraccionado130(k.Ejercicio, k.Periodo, {}, kActividades, s, {}, {});
  EXPECT_EQ(Importe(c.Casilla[13]), k.Esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, Reduccion130,
                         ::testing::Values(TCasoReduccion{"Ano2011Base10000", 2011, 1, true, 10000, "50.00"},
                                           TCasoReduccion{"Ano2011Base12000", 2011, 1, true, 12000, "0.00"},
                                           TCasoReduccion{"Ano2011Base12000y1", 2011, 1, true, 12000.01, "0.00"},
                                           TCasoReduccion{"Ano2011Base8000", 2011, 1, true, 8000, "100.00"},
                                           TCasoReduccion{"Ano2011SinReduccion", 2011, 1, false, 8000, "0.00"},
                                           TCasoReduccion{"Ano2008Trimestre1", 2008, 1, false, 0, "0.00"},
                                           TCasoReduccion{"Ano2008Trimestre2", 2008, 2, false, 0, "200.00"},
                                           TCasoReduccion{"Ano2008Trimestre3", 2008, 3, false, 0, "100.00"},
                                           TCasoReduccion{"Ano2008Trimestre4", 2008, 4, false, 0, "100.00"},
                                           TCasoReduccion{"Ano2009", 2009, 3, false, 0, "100.00"},
                                           TCasoReduccion{"Ano2007", 2007, 2, true, 5000, "0.00"}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

// ---- Partial recomputations ----

TEST_F(Cadena130, CadaSalidaRecalculaSoloSuTramo) {
  const TContexto130 x{2015, 1, true, 0};
  TCasillas130 c;
  c.Casilla[1] = 1000;
  CalculoTotal(c, x);
  ASSERT_EQ(Casillas(c), "1=1000.00 3=1000.00 4=200.00 7=200.00 12=200.00 14=200.00 16=20.00 17=180.00 19=180.00");
  // Box 01 typed without its exit changes nothing until the chain runs.
  c.Casilla[1] = 2000;
  // Box 08: 09, 11, 12, 14, 15, 16 and 17 (box 03 stays as it was).
  c.Casilla[8] = 1000;
  Casilla8SalidaconCambio(c, x);
  EXPECT_EQ(Importe(c.Casilla[3]), "1000.00");
  EXPECT_EQ(Importe(c.Casilla[9]), "20.00");
  EXPECT_EQ(Importe(c.Casilla[12]), "220.00");
  EXPECT_EQ(Importe(c.Casilla[16]), "40.00");
  EXPECT_EQ(Importe(c.Casilla[19]), "180.00");
  // Box 10: box 16 stays.
  c.Casilla[10] = 20;
  Casilla10SalidaconCambio(c, x);
  EXPECT_EQ(Importe(c.Casilla[12]), "200.00");
  EXPECT_EQ(Importe(c.Casilla[16]), "40.00");
  EXPECT_EQ(Importe(c.Casilla[17]), "160.00");
  // Box 13: 14, 15, 17.
  c.Casilla[13] = 100;
  Casilla13SalidaconCambio(c, x);
  EXPECT_EQ(Importe(c.Casilla[14]), "100.00");
  EXPECT_EQ(Importe(c.Casilla[17]), "60.00");
  // Box 16 typed (its exit is box 15's): 17 and the result.
  c.Casilla[16] = 10;
  Casilla15SalidaconCambio(c, x);
  EXPECT_EQ(Importe(c.Casilla[17]), "90.00");
  // Box 18: only the result.
  c.Casilla[18] = 100;
  c.Casilla[17] = 95;  // not recomputed by this exit
  Casilla18SalidaconCambio(c, x);
  EXPECT_EQ(Importe(c.Casilla[19]), "-5.00");
  EXPECT_TRUE(c.ADeducir);
  EXPECT_EQ(c.Ingreso, 0);
}

// ---- The partner's settings ----

TEST_F(Socio130, LosAjustesDelSocio) {
  EXPECT_EQ(AjustesSocio130(TFichaSocio130{}).Porcentaje, 0);
  TFichaSocio130 f{true, "*", "*", "*", 10000, 10000.01, 50};
  const TSocio130 s = AjustesSocio130(f);
  EXPECT_TRUE(s.TieneVivienda);
  EXPECT_TRUE(s.Aplicar400);
  EXPECT_EQ(Importe(s.Importe400), "10000.00");
  EXPECT_EQ(Importe(s.LimiteEmpleo), "5000.01");
  EXPECT_EQ(s.Porcentaje, 50);
  f = TFichaSocio130{true, "", "*", "", 0, 8000, 100};
  const TSocio130 t = AjustesSocio130(f);
  EXPECT_FALSE(t.TieneVivienda);
  EXPECT_FALSE(t.Aplicar400);  // the mark without a base
  EXPECT_EQ(t.LimiteEmpleo, 0);  // a base without the mark
}

// ---- On the engines ----

class PagoFraccionado130Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    e->Insertar(4, {{"COD", "A"}, {"NOM", "General"}, {"ACT", 1}});
    e->Insertar(4, {{"COD", "AGR"}, {"NOM", "Agrícola"}, {"ACT", 2}});
    e->Insertar(4, {{"COD", "B"}, {"NOM", "Sin actividad"}});
    e->Insertar(49, {{"COD", 1}, {"TIP", 1}, {"NOM", "Comercio"}});
    e->Insertar(49, {{"COD", 2}, {"TIP", 4}, {"NOM", "Ganadería"}});
    e->Insertar(33, {{"COD", 1}, {"NUM", 1}, {"NOMCOM", "Pérez García, María"}, {"NIF", "25296158E"},
                     {"SOCIO", "*"}, {"SOCPOR", 100}, {"DEDVIV", "*"}, {"DIVPAG", "52600001"}});
    e->Insertar(33, {{"COD", 1}, {"NUM", 2}, {"NOMCOM", "Otro"}, {"SOCIO", "*"}, {"SOCPOR", 25}});
  }
  void Linea(const QString& Ser, int Cod, int Lin, int Fecha, const QString& Cta, double Debe, double Haber,
             const QVariant& Doble = QString()) {
    e->Insertar(7, {{"EJE", "2015"}, {"SER", Ser}, {"COD", Cod}, {"LIN", Lin}, {"FEC", Fecha}, {"CTA", Cta},
                    {"DEB", Debe}, {"HAB", Haber}, {"DOB", Doble}});
  }
  static constexpr int kFicheros[] = {4, 7, 33, 49, 198};
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(PagoFraccionado130Motores, ElSegundoTrimestreDelSocioDesdeLosFicheros) {
  // Written so that only the series order puts the agricultural line
  // before the others.
  Linea("B", 1, 1, 20150510, "70000001", 0, 300);
  Linea("A", 2, 1, 20150210, "70000000", 0, 1000);
  Linea("A", 2, 2, 20150210, "60000000", 900, 0);
  Linea("A", 3, 1, 20150630, "47300000", 12.5, 0);
  Linea("AGR", 1, 1, 20150405, "70000000", 0, 500);
  Linea("AGR", 2, 1, 20150305, "70000000", 0, 800);  // agricultural, before the quarter
  Linea("A", 4, 1, 20150515, "70000000", 0, 5000, "D");  // second books
  Linea("A", 5, 1, 20150701, "70000000", 0, 5000);       // July
  e->Insertar(198, {{"ANO", 2015}, {"PER", 1}, {"TIPDEC", 1}, {"SOC", 1}, {"CAS7", 20}, {"DEDVIV", 2},
                    {"CASI15", 0}, {"CAS18", 18}});
  e->Insertar(198, {{"ANO", 2015}, {"PER", 1}, {"TIPDEC", 2}, {"SOC", 1}, {"CAS7", 999}, {"DEDVIV", 9}});
  e->Insertar(198, {{"ANO", 2015}, {"PER", 1}, {"TIPDEC", 1}, {"SOC", 2}, {"CAS7", 555}});
  e->Insertar(198, {{"ANO", 2014}, {"PER", 1}, {"TIPDEC", 1}, {"SOC", 1}, {"CAS7", 777}});
  const TCasillas130 c = CalcularPagoFraccionado130(2015, 2, 1, TParametros130{"47300000", 0});
  EXPECT_EQ(Casillas(c),
            "1=1300.00 2=900.00 3=400.00 4=80.00 5=18.00 6=12.50 7=49.50 8=500.00 9=10.00 11=10.00 12=59.50 "
            "14=59.50 16=18.00 17=41.50 19=41.50");
  EXPECT_EQ(Importe(c.Ingreso), "41.50");
  // The other partner's share; an unknown partner gives share 0.
  EXPECT_EQ(Importe(CalcularPagoFraccionado130(2015, 2, 2, TParametros130{"47300000", 0}).Casilla[1]), "325.00");
  EXPECT_EQ(Casillas(CalcularPagoFraccionado130(2015, 2, 9, TParametros130{"47300000", 0})), "");
}

// The fourth quarter takes the year's income and expenses, not the
// regularisation of groups 6 and 7 nor the closing posted on 31 December.
TEST_P(PagoFraccionado130Motores, ElCuartoTrimestreSinRegularizacionNiCierre) {
  Linea("A", 1, 1, 20150310, "70000000", 0, 2500);
  Linea("A", 2, 1, 20151110, "60000000", 1000, 0);
  const auto asiento = [this](int Cod, int Lin, int Tipo, const char* Cta, double Debe, double Haber) {
    e->Insertar(7, {{"EJE", "2015"}, {"SER", "A"}, {"COD", Cod}, {"LIN", Lin}, {"FEC", 20151231}, {"CTA", Cta},
                    {"DEB", Debe}, {"HAB", Haber}, {"DOB", QString()}, {"ASITIP", Tipo}});
  };
  asiento(3, 1, 4, "70000000", 2500, 0);
  asiento(3, 2, 4, "60000000", 0, 1000);
  asiento(3, 3, 4, "12900000", 0, 1500);
  asiento(4, 1, 5, "12900000", 1500, 0);
  asiento(4, 2, 5, "57200000", 0, 1500);
  // An ordinary entry of the same day still counts.
  asiento(5, 1, 1, "70000000", 0, 0.01);
  const TCasillas130 c = CalcularPagoFraccionado130(2015, 4, 1, TParametros130{"47300000", 0});
  // 20 % of 1,500.01 is 300.00 (box 7); the partner's housing deduction
  // (box 16) leaves 270.00 to pay.
  EXPECT_EQ(Casillas(c).toStdString(),
            "1=2500.01 2=1000.00 3=1500.01 4=300.00 7=300.00 12=300.00 14=300.00 16=30.00 17=270.00 19=270.00");
  EXPECT_EQ(Importe(c.Ingreso), "270.00");
}

TEST_P(PagoFraccionado130Motores, LasSentenciasNoCrecenConLasLineas) {
  int cod = 0;
  auto anadir = [&](int Cuantas) {
    TransaccionAsiento t(TFicheroTransaccion{7});
    for (int n = 0; n < Cuantas; ++n) {
      ++cod;
      const QString ser = cod % 3 == 0 ? QStringLiteral("AGR") : cod % 3 == 1 ? QStringLiteral("A") : QStringLiteral("B");
      Linea(ser, cod, 1, 20150101 + (cod % 6) * 100 + cod % 28, "70000000", 0, 10);
      Linea(ser, cod, 2, 20150101 + (cod % 6) * 100 + cod % 28, "60000000", 4, 0);
    }
    t.Confirmar();
  };
  auto sentencias = [this] {
    const int antes = e->Conexion()->SentenciasEjecutadas;
    CalcularPagoFraccionado130(2015, 2, 1, TParametros130{"47300000", 0});
    return e->Conexion()->SentenciasEjecutadas - antes;
  };
  anadir(10);
  sentencias();
  const int con10 = sentencias();
  anadir(GetParam() == mbLocal ? 1490 : 140);
  EXPECT_EQ(sentencias(), con10);
}

INSTANTIATE_TEST_SUITE_P(Motores, PagoFraccionado130Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace
