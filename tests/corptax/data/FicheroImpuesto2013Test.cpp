// The 2013 return's .200 file: its name (ordinary, complementary, and a
// period code that would leave the folder), the page-1 part of the record
// copied from the boxes and the company's parameters, and the count of
// page-2 sheets.

#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "corptax/data/FicheroImpuesto2013.h"
#include "corptax/data/ModelosPDFSociedades.h"
#include "Impuesto200Prueba.h"

namespace {

using namespace impuesto200_prueba;

struct TCasoNombre {
  const char* BDatos;
  const char* Periodo;
  int Complementaria;
  const char* Esperado;  // empty: refused
};

class NombreFichero2013 : public ::testing::TestWithParam<TCasoNombre> {};

TEST_P(NombreFichero2013, SoloNombresPlanos) {
  const TCasoNombre& k = GetParam();
  TEstadoImpuesto200 e;
  e.Ejercicio = 2013;
  e.Periodo = QString::fromLatin1(k.Periodo);
  e.Complementaria = k.Complementaria;
  QString nombre = QStringLiteral("previo");
  const bool valido = NombreFicheroImpuesto2013(QString::fromLatin1(k.BDatos), e, nombre);
  EXPECT_EQ(valido, *k.Esperado != 0) << k.Periodo;
  EXPECT_EQ(nombre, QString::fromLatin1(k.Esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NombreFichero2013,
    ::testing::Values(TCasoNombre{"EMP01", "2013", 1, "EMP01_200_2013.200"},
                      TCasoNombre{"EMP01", "2013", 2, "EMP01_C200_2013.200"},
                      TCasoNombre{"EMP01", "13/14", 1, ""}, TCasoNombre{"EMP01", "..", 1, ""},
                      TCasoNombre{"EMP01", "13\\14", 2, ""}, TCasoNombre{"EMP01", "", 1, ""},
                      TCasoNombre{"../X", "2013", 1, ""}));

class Identificacion2013 : public ::testing::Test {
 protected:
  Identificacion2013() : c(DisenoInstalado(2013)) {
    InicializarModelo200_2013(r);
    e.Ejercicio = 2013;
    e.Periodo = QStringLiteral("2013");
    p.CIF = QStringLiteral("B12345678");
    p.Nombre = QStringLiteral("EMPRESA PRUEBA SL");
    p.Telefono = QStringLiteral("912345678");
    p.CNAE93Actividad = QStringLiteral("0741");
    p.RutaFicherosAEAT = QStringLiteral("/tmp/aeat/");
    c.PonerTexto(QStringLiteral("C1001"), QStringLiteral("01/07/2013"));
    c.PonerTexto(QStringLiteral("C1002"), QStringLiteral("30/06/2014"));
    c.PonerTexto(QStringLiteral("C1003"), QStringLiteral("2"));
  }
  void Rellenar() { RellenarIdentificacion2013(c, e, p, r); }
  TCasillasImpuesto c;
  TEstadoImpuesto200 e;
  TParametrosActual p;
  RegistroModelo200_2013 r;
};

TEST_F(Identificacion2013, PeriodoYEmpresa) {
  Rellenar();
  EXPECT_EQ(r.RutaInternet, QStringLiteral("/tmp/aeat/"));
  EXPECT_EQ(r.FechaDesde, 20130701);
  EXPECT_EQ(r.FechaHasta, 20140630);
  EXPECT_EQ(r.TipoEjercicio, 2);
  EXPECT_EQ(r.CNAE, QStringLiteral("0741"));
  EXPECT_EQ(r.NIF, QStringLiteral("B12345678"));
  EXPECT_EQ(r.Nombre, QStringLiteral("EMPRESA PRUEBA SL"));
  EXPECT_EQ(r.Telefono, QStringLiteral("912345678"));
}

TEST_F(Identificacion2013, MarcasForzadasACero) {
  for (int m = 1; m <= 64; ++m) c.PonerTexto(QStringLiteral("C%1").arg(m, 4, 10, QLatin1Char('0')), QStringLiteral("X"));
  Rellenar();
  ASSERT_EQ(r.Marcas.Ultimo(), 64);
  QString marcas;
  for (int m = 1; m <= 64; ++m) marcas += r.Marcas[m];
  // Zeros at 36, 40-42, 50-55, 57-59 and 61; 56 is read like the others.
  EXPECT_EQ(marcas, QStringLiteral("11111111111111111111111111111111111"
                                   "01110001111111000000100010111"));
}

TEST_F(Identificacion2013, MarcaSinXEsCero) {
  c.PonerTexto(QStringLiteral("C0056"), QStringLiteral("X"));
  c.PonerTexto(QStringLiteral("C0001"), QStringLiteral("x"));
  Rellenar();
  EXPECT_EQ(r.Marcas[56], QStringLiteral("1"));
  EXPECT_EQ(r.Marcas[1], QStringLiteral("0"));
  EXPECT_EQ(r.Marcas[2], QStringLiteral("0"));
}

struct TCasoBalance {
  bool C0051, C0052;
  int TipodePlan;
  int TipoBalance, TipoPyG;
};

class TiposCuentas2013 : public ::testing::TestWithParam<TCasoBalance> {};

TEST_P(TiposCuentas2013, DeLasMarcasYDelPlan) {
  const TCasoBalance& k = GetParam();
  TCasillasImpuesto c(DisenoInstalado(2013));
  TEstadoImpuesto200 e;
  e.TipodePlan = k.TipodePlan;
  TParametrosActual p;
  RegistroModelo200_2013 r;
  InicializarModelo200_2013(r);
  c.Marcar(QStringLiteral("C0051"), k.C0051);
  c.Marcar(QStringLiteral("C0052"), k.C0052);
  RellenarIdentificacion2013(c, e, p, r);
  EXPECT_EQ(r.TipoBalance, k.TipoBalance);
  EXPECT_EQ(r.TipoPyG, k.TipoPyG);
}

INSTANTIATE_TEST_SUITE_P(Casos, TiposCuentas2013,
                         ::testing::Values(TCasoBalance{true, true, 2, 2, 2}, TCasoBalance{false, true, 1, 3, 3},
                                           TCasoBalance{true, false, 0, 2, 3},
                                           TCasoBalance{false, false, 2, 0, 2}));

TEST_F(Identificacion2013, PersonalFirmanteYNoResidente) {
  c.PonerTexto(QStringLiteral("C0041"), QStringLiteral("1.234,50"));
  c.PonerTexto(QStringLiteral("C0042"), QStringLiteral("-3,25"));
  c.PonerTexto(QStringLiteral("C1006"), QStringLiteral("PEREZ LOPEZ, ANA"));
  c.PonerTexto(QStringLiteral("C1007"), QStringLiteral("12345678Z"));
  c.PonerValor(QStringLiteral("C1008"), 20131115);
  Rellenar();
  EXPECT_EQ(Cts(r.PersonalFijo), 123450);
  EXPECT_EQ(Cts(r.PersonalNoFijo), -325);
  EXPECT_EQ(r.Secretario, QStringLiteral("PEREZ LOPEZ, ANA"));
  EXPECT_EQ(r.NIFSecretario, QStringLiteral("12345678Z"));
  EXPECT_EQ(r.IRNR, 20131115);
}

TEST_F(Identificacion2013, RepresentantesCopiadosAunqueVacios) {
  p.NombreRepresentante[1] = QStringLiteral("UNO");
  p.NIFRepresentante[1] = QStringLiteral("11111111H");
  p.PoderRepresentante[1] = 20100101;
  p.NotariaRepresentante[3] = QStringLiteral("NOTARIA TRES");
  r.NombreRepres[2] = QStringLiteral("resto");
  Rellenar();
  EXPECT_EQ(r.NombreRepres[1], QStringLiteral("UNO"));
  EXPECT_EQ(r.NIFRepres[1], QStringLiteral("11111111H"));
  EXPECT_EQ(r.FechaRepres[1], 20100101);
  EXPECT_EQ(r.NombreRepres[2], QString());
  EXPECT_EQ(r.NotariaRepres[3], QStringLiteral("NOTARIA TRES"));
}

TEST_F(Identificacion2013, ComplementariaSoloPorLaMarca) {
  e.Complementaria = 2;
  c.PonerTexto(QStringLiteral("C1020"), QStringLiteral("2001234567890"));
  Rellenar();
  EXPECT_FALSE(r.Complementaria);
  EXPECT_EQ(r.Justificante, QString());

  InicializarModelo200_2013(r);
  e.Complementaria = 1;
  c.Marcar(QStringLiteral("C0176"), true);
  Rellenar();
  EXPECT_TRUE(r.Complementaria);
  EXPECT_EQ(r.Justificante, QStringLiteral("2001234567890"));
}

struct TCasoHojas {
  int Personas, Participaciones, Hojas;
};

class Paginas2 : public ::testing::TestWithParam<TCasoHojas> {};

TEST_P(Paginas2, SeisPersonasYCuatroParticipacionesPorHoja) {
  const TCasoHojas& k = GetParam();
  EXPECT_EQ(NumeroPaginas2Impuesto200(k.Personas, k.Participaciones), k.Hojas)
      << k.Personas << " " << k.Participaciones;
}

INSTANTIATE_TEST_SUITE_P(Casos, Paginas2,
                         ::testing::Values(TCasoHojas{0, 0, 1}, TCasoHojas{6, 4, 1}, TCasoHojas{7, 0, 2},
                                           TCasoHojas{0, 5, 2}, TCasoHojas{60, 0, 10}, TCasoHojas{2, 9, 3},
                                           TCasoHojas{13, 8, 3}));

}  // namespace
