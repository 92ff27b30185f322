// The records of the Modelo 303 file and of its payment-code request from
// a settlement up to 2013: the name of a natural person split at its comma
// (a name without one filed whole), the file names with the period typed,
// the boxes and amounts, and the payment code only for a debit to the
// account with a code and an amount to pay.

#include <gtest/gtest.h>

#include "tax/data/FicheroLiquidacion303.h"

namespace {

struct TCasoNombre {
  const char* Caso;
  const char* Nombre;
  int TipoEmpresa;
  const char* RazonSocial;
  const char* NombrePila;
};

class NombreModelo303Test : public ::testing::TestWithParam<TCasoNombre> {};

TEST_P(NombreModelo303Test, SeParteEnLaComa) {
  const TCasoNombre& k = GetParam();
  QString razon, nombre;
  NombreModelo303(QString::fromUtf8(k.Nombre), k.TipoEmpresa, razon, nombre);
  EXPECT_EQ(razon, QString::fromUtf8(k.RazonSocial));
  EXPECT_EQ(nombre, QString::fromUtf8(k.NombrePila));
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, NombreModelo303Test,
    ::testing::Values(TCasoNombre{"PersonaFisica", "GARCIA PEREZ, JUAN", 4, "GARCIA PEREZ", " JUAN"},
                      TCasoNombre{"SoloLaPrimeraComa", "GARCIA, PEREZ, JUAN", 4, "GARCIA", " PEREZ, JUAN"},
                      // Without a comma the agency would get an empty surname field.
                      TCasoNombre{"PersonaFisicaSinComa", "GARCIA PEREZ JUAN", 4, "GARCIA PEREZ JUAN", ""},
                      TCasoNombre{"Sociedad", "Muñoz & Hijos, S.L.", 1, "Muñoz & Hijos, S.L.", ""}),
    [](const ::testing::TestParamInfo<TCasoNombre>& i) { return std::string(i.param.Caso); });

TDatosFichero303 Segundo2013() {
  TDatosFichero303 d;
  d.Internet = true;
  d.Carpeta = QStringLiteral("/tmp/aeat/");
  d.Empresa = QStringLiteral("EMP1");
  d.Ejercicio = 2013;
  d.Periodo = 2;
  d.CIF = QStringLiteral("B12345674");
  d.NombreEmpresa = QStringLiteral("EMPRESA EJEMPLO, S.L.");
  d.Poblacion = QStringLiteral("BURGOS");
  d.Cuenta = QStringLiteral("ES9121000418450200051332");
  d.Casillas.Casilla[21] = 2100;
  d.Casillas.Casilla[48] = 1260;
  d.Casillas.ImporteIngresar = 1260;
  d.FechaEmision = 20130715;
  d.ModoPago = 2;
  d.Letras = QStringLiteral("EMPR");
  d.Administracion = 28600;
  d.NRC = QStringLiteral("1234567890123456789012");
  return d;
}

TEST(RellenarModelo303, ElRegistroDelSegundoTrimestre) {
  const RegistroModelo303 r = RellenarModelo303(Segundo2013());
  EXPECT_EQ(r.TipodeProceso, tpInternet);
  EXPECT_EQ(r.RutaInternet, "/tmp/aeat/");
  EXPECT_EQ(r.NombreFichero, "EMP1_2_2013.303");
  EXPECT_EQ(r.Periodo, 2);
  EXPECT_EQ(r.TipodePeriodo, tpTrimestral);
  EXPECT_EQ(r.RazonSocial, "EMPRESA EJEMPLO, S.L.");
  EXPECT_EQ(r.CCC, "21000418450200051332");
  EXPECT_DOUBLE_EQ(r.Casillas[21], 2100);
  EXPECT_DOUBLE_EQ(r.Casillas[48], 1260);
  EXPECT_DOUBLE_EQ(r.AIngresar, 1260);
  EXPECT_EQ(r.TipodeIngreso, tiCuenta);
  EXPECT_EQ(r.FechaEmision, 20130715);
}

TEST(RellenarModelo303, LaComplementariaLlevaElPeriodoTecleadoYElJustificante) {
  TDatosFichero303 d = Segundo2013();
  d.Complementaria = true;
  d.Justificante = QStringLiteral("3030000012345");
  d.Internet = false;
  d.ModoPago = 3;
  const RegistroModelo303 r = RellenarModelo303(d);
  EXPECT_EQ(r.NombreFichero, "EMP1_2_2013.303");
  EXPECT_TRUE(r.Complementaria);
  EXPECT_EQ(r.NComplementaria, "3030000012345");
  EXPECT_EQ(r.TipodeProceso, tpListado);
  EXPECT_EQ(r.TipodeIngreso, tiDomiciliacion);
}

TEST(RellenarModeloNRC303, SoloAdeudoConCodigoEImporte) {
  TDatosFichero303 d = Segundo2013();
  EXPECT_TRUE(PideNRC303(d));
  const RegistroModeloNRC r = RellenarModeloNRC303(d);
  EXPECT_EQ(r.NombreFichero, "NRC303_EMP1_2_2013.TXT");
  EXPECT_EQ(r.Modelo, 303);
  EXPECT_EQ(r.Periodo, 2);
  EXPECT_EQ(r.Letras, "EMPR");
  EXPECT_EQ(r.Administracion, 28600);
  EXPECT_DOUBLE_EQ(r.Importe, 1260);
  EXPECT_EQ(r.NRC, "1234567890123456789012");
  // A monthly filer's October keeps its month.
  d.Mensual = true;
  d.Periodo = 10;
  EXPECT_EQ(RellenarModeloNRC303(d).TipodePeriodo, tpMensual);
  EXPECT_EQ(RellenarModeloNRC303(d).NombreFichero, "NRC303_EMP1_10_2013.TXT");

  TDatosFichero303 sinCodigo = Segundo2013();
  sinCodigo.NRC.clear();
  EXPECT_FALSE(PideNRC303(sinCodigo));
  TDatosFichero303 efectivo = Segundo2013();
  efectivo.ModoPago = 1;
  EXPECT_FALSE(PideNRC303(efectivo));
  TDatosFichero303 aDevolver = Segundo2013();
  aDevolver.Casillas.ImporteIngresar = 0;
  EXPECT_FALSE(PideNRC303(aDevolver));
}

}  // namespace
