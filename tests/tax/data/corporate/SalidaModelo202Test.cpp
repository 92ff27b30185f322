// What the Modelo 202 screen makes of a saved declaration: the agency
// file's record filled from the stored row (pages 01 and 02 of the worked
// second period of 2015 at their positions, the boxes in the writer's
// order, the amount to pay and the rate's text), page 1's activity code
// under every design from 2012, and, on both engines, the day of the last
// save and the draft read back from the stored row with its activity code.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "data/Tablas.h"
#include "support/EmpresaPantalla.h"
#include "support/TablasCatalogo.h"
#include "tax/data/corporate/SalidaModelo202.h"

namespace {

TEmpresaActual Empresa() {
  TEmpresaActual e;
  e.NIF = QStringLiteral("B12345674");
  e.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
  e.IBANHacienda = QStringLiteral("21000418450200051332");
  e.CNAE93Actividad = QStringLiteral("4711");
  e.Telefono = QStringLiteral("915551234");
  return e;
}

// The second period of 2015 from box C0599 of 2014 at 12,000.00.
TFilaDatos Segundo2015() {
  return {{"ANO", 2015},  {"PER", 2},        {"TIPDEC", 1},    {"FECEMI", 20151015}, {"MODPAG", 1},
          {"FECINI", 20150101}, {"DATAD5", 5}, {"CAS1", 12000.0}, {"CAS3", 2160.0},   {"IMP", 2160.0},
          {"CAS36", 36.0}, {"CAS40", 40.0}, {"CAS42", 42.0}, {"CAS13", 13.0}, {"CAS17", 25.0}, {"CAS29", 100.0}};
}

TEST(SalidaModelo202, ElFicheroDelSegundoPeriodoDe2015) {
  const RegistroModelo202 r =
      RegistroFichero202(Segundo2015(), Empresa(), TParametrosActual(), QStringLiteral("/tmp/aeat/"), QStringLiteral("EMP1"));
  EXPECT_EQ(r.NombreFichero, "EMP1_202_2015_2P.202");
  EXPECT_EQ(r.TipoGravamen, "30");
  EXPECT_EQ(r.TipodeIngreso, tiCuenta);
  EXPECT_DOUBLE_EQ(r.AIngresar, 2160.0);
  EXPECT_DOUBLE_EQ(r.Casillas[10], 13.0);  // element 10 is box 13
  EXPECT_DOUBLE_EQ(r.Casillas[27], 36.0);
  EXPECT_DOUBLE_EQ(r.Casillas[31], 40.0);
  EXPECT_DOUBLE_EQ(r.Casillas[32], 42.0);
  EXPECT_DOUBLE_EQ(r.Porcentajes[1], 25.0);
  EXPECT_DOUBLE_EQ(r.Porcentajes[4], 100.0);
  const TFicheroModelo f = ConstruirModelo202(r);
  ASSERT_TRUE(f.Rechazos.isEmpty()) << f.Rechazos.join('\n').toStdString();
  ASSERT_EQ(f.Lineas.size(), 2);
  const QString p1 = f.Lineas[0];
  EXPECT_EQ(p1.left(73).toStdString(),
            (QStringLiteral("<T20201> IB12345674") + QStringLiteral("MUÑOZ & HIJOS, S.L.").leftJustified(40) +
             QStringLiteral("20152P01012015"))
                .toStdString());
  EXPECT_EQ(p1.mid(88, 17), "00000000001200000");
  EXPECT_EQ(p1.mid(122, 17), "00000000000216000");
  const QString p2 = f.Lineas[1];
  EXPECT_EQ(p2.size(), 700);
  EXPECT_EQ(p2.mid(48, 34), QStringLiteral("ES9121000418450200051332").leftJustified(34));

  // Rate code 12 and a complementary declaration; box 34 wins over box 3.
  TFilaDatos c = Segundo2015();
  c.insert(QStringLiteral("TIPDEC"), 2);
  c.insert(QStringLiteral("DATAD5"), 12);
  c.insert(QStringLiteral("CAS34"), 500.0);
  c.insert(QStringLiteral("MODPAG"), 2);
  const RegistroModelo202 k = RegistroFichero202(c, Empresa(), TParametrosActual(), QString(), QStringLiteral("EMP1"));
  EXPECT_EQ(k.NombreFichero, "EMP1_C202_2015_2P.202");
  EXPECT_EQ(k.TipoGravamen, "00");
  EXPECT_DOUBLE_EQ(k.AIngresar, 500.0);
  EXPECT_EQ(k.TipodeIngreso, tiDomiciliacion);
  EXPECT_EQ(AsuntoBorrador202(2, 2015, false), "Modelo 202 2/P. Ejercicio 2015");
  EXPECT_EQ(AsuntoBorrador202(2, 2015, true), "Modelo 202 2/P. Ejercicio 2015 (Complementaria)");
}

// Page 1's activity code, 4 digits at position 74 of every design from the
// second instalment of 2012: the activity's CNAE-2009 code ("C.N.A.E.",
// Real Decreto 475/2007), its "C.N.A.E. 93" only when that one is blank or
// 0. The activity's codes are read as 4 digits, "0000" for none.
struct TCodigosActividad {
  const char* Nombre;
  const char* CNAE;
  const char* CNAE93;
  const char* Declarado;  // on the screen, in the draft and in the file
};

constexpr TCodigosActividad kCodigosActividad[] = {
    {"Solo2009", "4752", "0000", "4752"},
    {"Solo93", "0000", "5211", "5211"},
    {"Ambos", "4752", "5211", "4752"},
    {"Ninguno", "0000", "0000", "0000"},
};

struct TPlazo202 {
  int Ano, Periodo;
};

// Each year from 2012 under each of its designs: the 600-character pages
// up to 2013/2P, the 700-character ones from 2013/3P.
constexpr TPlazo202 kPlazosDesde2012[] = {{2012, 3}, {2013, 2}, {2013, 3}, {2014, 2}};

TEmpresaActual EmpresaConCodigos(const TCodigosActividad& c) {
  TEmpresaActual e = Empresa();
  e.CNAEActividad = QString::fromLatin1(c.CNAE);
  e.CNAE93Actividad = QString::fromLatin1(c.CNAE93);
  return e;
}

std::string NombreCodigos(const TCodigosActividad& c) { return c.Nombre; }
void PrintTo(const TCodigosActividad& c, std::ostream* o) { *o << c.Nombre; }
void PrintTo(const TPlazo202& p, std::ostream* o) { *o << p.Ano << '/' << p.Periodo << 'P'; }

class CNAEFichero202 : public ::testing::TestWithParam<std::tuple<TPlazo202, TCodigosActividad>> {};

TEST_P(CNAEFichero202, ElCodigoDe2009EnLaPosicion74DeLaPagina1) {
  const auto [plazo, codigos] = GetParam();
  TFilaDatos d = Segundo2015();
  d.insert(QStringLiteral("ANO"), plazo.Ano);
  d.insert(QStringLiteral("PER"), plazo.Periodo);
  d.insert(QStringLiteral("FECINI"), plazo.Ano * 10000 + 101);
  const RegistroModelo202 r =
      RegistroFichero202(d, EmpresaConCodigos(codigos), TParametrosActual(), QString(), QStringLiteral("EMP1"));
  const TFicheroModelo f = ConstruirModelo202(r);
  ASSERT_TRUE(f.Rechazos.isEmpty()) << f.Rechazos.join('\n').toStdString();
  ASSERT_EQ(f.Lineas.size(), 2);
  const QString ano = QString::number(plazo.Ano);
  EXPECT_EQ(f.Lineas[0].left(77).toStdString(),
            (QStringLiteral("<T20201> IB12345674") + QStringLiteral("MUÑOZ & HIJOS, S.L.").leftJustified(40) + ano +
             QString::number(plazo.Periodo) + QStringLiteral("P0101") + ano + QLatin1String(codigos.Declarado))
                .toStdString());
}

INSTANTIATE_TEST_SUITE_P(Casos, CNAEFichero202,
                         ::testing::Combine(::testing::ValuesIn(kPlazosDesde2012),
                                            ::testing::ValuesIn(kCodigosActividad)),
                         [](const auto& i) {
                           const TPlazo202 p = std::get<0>(i.param);
                           return std::to_string(p.Ano) + "_" + std::to_string(p.Periodo) + "P_" +
                                  NombreCodigos(std::get<1>(i.param));
                         });

class SalidaModelo202Motor : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    tablas_catalogo::ColumnasInstaladas(431);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(431),
                                                        tablas_catalogo::ColumnasInstaladas(431), false))
      e->Conexion()->Ejecutar(s);
  }
  void TearDown() override {
    e.reset();
    ParametrosActual().Reiniciar();
  }
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(SalidaModelo202Motor, ElDiaDeGrabacionYElBorradorDeLoGrabado) {
  TFilaDatos f = Segundo2015();
  f.insert(QStringLiteral("DATAD5"), 12);
  f.insert(QStringLiteral("DATAD7"), QStringLiteral("*"));
  f.insert(QStringLiteral("NRC"), QStringLiteral("A1B2C3D4E5F6G7H8I9J0K1"));
  e->Insertar(431, f);
  AnotarGrabacion202(2015, 2, 1, 20150715);
  EXPECT_EQ(e->Filas(431, QStringLiteral("ANO")).value(0).value("FECGRA").toInt(), 20150715);
  RegistroBorrador202 b;
  ASSERT_TRUE(LeerBorrador202(2015, 2, 1, Empresa(), b));
  EXPECT_EQ(b.Gravamen, "0");
  EXPECT_EQ(b.FechaInicio, 20150101);
  EXPECT_DOUBLE_EQ(b.Casillas[1], 12000.0);
  EXPECT_DOUBLE_EQ(b.Casillas[3], 2160.0);
  EXPECT_DOUBLE_EQ(b.AIngresar, 2160.0);
  EXPECT_TRUE(b.AdeudoenCuenta);
  EXPECT_EQ(b.NRC, "A1B2C3D4E5F6G7H8I9J0K1");
  EXPECT_EQ(b.CCC, "ES91 2100 0418 4502 0005 1332");
  EXPECT_EQ(b.Marcas[6], "*");  // DATAD7
  EXPECT_TRUE(b.Marcas[5].isEmpty());
  EXPECT_FALSE(b.Complementaria);
  EXPECT_FALSE(LeerBorrador202(2015, 3, 1, Empresa(), b));
}

TEST_P(SalidaModelo202Motor, ElBorradorLlevaElCodigoDe2009) {
  e->Insertar(431, Segundo2015());
  for (const TCodigosActividad& c : kCodigosActividad) {
    SCOPED_TRACE(c.Nombre);
    RegistroBorrador202 b;
    ASSERT_TRUE(LeerBorrador202(2015, 2, 1, EmpresaConCodigos(c), b));
    EXPECT_EQ(b.CNAE, QLatin1String(c.Declarado));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, SalidaModelo202Motor, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace
