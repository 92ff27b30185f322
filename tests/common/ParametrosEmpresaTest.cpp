/*
 * Checks the two shared records behind ParametrosActual() and DatosEmpresaActual(), and the
 * splitting of a full name into surnames and first name. CargarEmpresaActual() takes the company
 * parameters from the first record and writes them into the second, under partly different field
 * names. Both records outlive a test, so the fixture resets them before and after each one. The
 * name functions work on their argument alone and need no fixture state.
 */
#include <gtest/gtest.h>

#include "common/ParametrosEmpresa.h"

namespace {

class ParametrosEmpresaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ParametrosActual().Reiniciar();
    DatosEmpresaActual().Reiniciar();
  }
  // The same reset runs afterwards so that nothing filled in here reaches other suites run in the
  // same program.
  void TearDown() override { SetUp(); }
};

TEST_F(ParametrosEmpresaTest, ValoresPorDefecto) {
  // Each of these values differs from its default, so the checks after the reset show that it
  // really wrote the field. FormatoLibros goes from 3 to 1, not to 0.
  ParametrosActual().FormatoLibros = 3;
  ParametrosActual().CIF = QStringLiteral("B12345674");
  ParametrosActual().TablasIVA[20] = 4;
  ParametrosActual().Reiniciar();
  const TParametrosActual& p = ParametrosActual();
  EXPECT_TRUE(p.CIF.isEmpty());
  EXPECT_EQ(p.TablasIVA[20], 0);
  EXPECT_EQ(p.FormatoLibros, 1);
  // Several defaults are not zero, so clearing the record to zeros and empty texts would not be a
  // valid reset.
  EXPECT_EQ(p.Carta347, 1);
  EXPECT_TRUE(p.AnaliticaFactura);
  EXPECT_TRUE(p.ChequeoFactura);
  EXPECT_TRUE(p.PermitirDescuadres);
  // The default is a hundred blanks, not an empty text: isEmpty() is false for it.
  EXPECT_EQ(p.CaracteristicasSociedades, QString(100, QLatin1Char(' ')));
  EXPECT_FALSE(p.Analitica);
  EXPECT_EQ(p.DigitosPlan, 0);
}

TEST_F(ParametrosEmpresaTest, CargarEmpresaActualCopiaCampoACampo) {
  TParametrosActual& p = ParametrosActual();
  p.ApellidoFisicas = QStringLiteral("García López");
  p.NombreFisicas = QStringLiteral("Ana");
  p.Nombre = QStringLiteral("García López, Ana");
  // The double blank and the trailing one are deliberate input: the copy must neither trim the
  // address nor rebuild it from the separate street fields, which would give another text.
  p.Direccion = QStringLiteral("C/ Mayor  A ");
  p.CIF = QStringLiteral("X1234567L");
  p.LetrasEtiqueta = QStringLiteral("GRLA");
  p.TipodeVia = QStringLiteral("C/");
  p.Domicilio = QStringLiteral("Mayor");
  p.NumeroVia = QStringLiteral("5");
  p.EscaleraVia = QStringLiteral("A");
  p.PisoVia = QStringLiteral("2");
  p.PuertaVia = QStringLiteral("D");
  p.CodigoPostal = 28001;
  p.Poblacion = QStringLiteral("Madrid");
  p.Provincia = QStringLiteral("Madrid");
  p.Telefono = QStringLiteral("910000000");
  p.CodigoAdministracion = 28600;
  p.CCC = QStringLiteral("21000418450200051332");
  p.PersonaContacto = QStringLiteral("Luis");
  p.DevolucionMensual = true;
  p.ModalidadPagoAEAT = 3;
  p.ModelosMensuales = true;
  p.CaracteristicasSociedades = QStringLiteral("X");
  // Type 6 is one of those that make EsSociedad true in the loaded record.
  p.TipoEmpresa = 6;
  p.CriterioCaja = true;
  p.TipoActividad = 2;
  p.NombreActividad = QStringLiteral("Comercio");
  p.EpigrafeActividad = QStringLiteral("651");
  p.CNAEActividad = QStringLiteral("0471");
  p.CNAE93Actividad = QStringLiteral("5211");
  // This field and EMail exist in both records with different values, 9 here and 4 in the
  // destination, so an unwanted copy would show.
  p.RegimenFiscal = 9;
  p.EMail = QStringLiteral("a@b.es");

  // The destination is filled beforehand to tell apart the fields that loading clears from those
  // it leaves alone. On an empty record both would look the same.
  TEmpresaActual& e = DatosEmpresaActual();
  e.NIFRepresentante = QStringLiteral("12345678Z");
  e.CargoRepresentante = QStringLiteral("Administrador");
  e.EmpresadeBaja = true;
  e.SoloModelo130 = true;
  e.Modelo370 = 7;
  e.RegimenFiscal = 4;
  e.EMail = QStringLiteral("antes@b.es");

  EXPECT_TRUE(CargarEmpresaActual());
  EXPECT_EQ(e.ApellidosFisicas, QStringLiteral("García López"));
  EXPECT_EQ(e.NombreFisicas, QStringLiteral("Ana"));
  EXPECT_EQ(e.Nombre, QStringLiteral("García López, Ana"));
  EXPECT_EQ(e.Direccion, QStringLiteral("C/ Mayor  A "));
  // From here several fields change name on the way: CIF becomes NIF, LetrasEtiqueta becomes
  // LetrasFiscales, CCC becomes IBANHacienda and PersonaContacto becomes NombreRepresentante. A
  // rename on one side has to be followed in the copy.
  EXPECT_EQ(e.NIF, QStringLiteral("X1234567L"));
  EXPECT_EQ(e.LetrasFiscales, QStringLiteral("GRLA"));
  EXPECT_EQ(e.TipoVia, QStringLiteral("C/"));
  EXPECT_EQ(e.NombreVia, QStringLiteral("Mayor"));
  EXPECT_EQ(e.NumeroVia, QStringLiteral("5"));
  EXPECT_EQ(e.EscaleraVia, QStringLiteral("A"));
  EXPECT_EQ(e.PisoVia, QStringLiteral("2"));
  EXPECT_EQ(e.PuertaVia, QStringLiteral("D"));
  EXPECT_EQ(e.CodigoPostal, 28001);
  EXPECT_EQ(e.Poblacion, QStringLiteral("Madrid"));
  EXPECT_EQ(e.Provincia, QStringLiteral("Madrid"));
  EXPECT_EQ(e.Telefono, QStringLiteral("910000000"));
  EXPECT_EQ(e.AdminHacienda, 28600);
  // The account number arrives exactly as it was stored, without any country prefix added, despite
  // the name of the destination field.
  EXPECT_EQ(e.IBANHacienda, QStringLiteral("21000418450200051332"));
  // Loading erases the representative's NIF and post, and below the two flags set to true above,
  // so values of a previously loaded company do not survive.
  EXPECT_TRUE(e.NIFRepresentante.isEmpty());
  EXPECT_EQ(e.NombreRepresentante, QStringLiteral("Luis"));
  EXPECT_TRUE(e.CargoRepresentante.isEmpty());
  EXPECT_TRUE(e.EsSociedad);
  EXPECT_TRUE(e.DevolucionMensual);
  EXPECT_EQ(e.ModalidadPagoAEAT, 3);
  EXPECT_TRUE(e.DeclaracionMensual);
  EXPECT_EQ(e.CaracteristicasSOC, QStringLiteral("X"));
  EXPECT_EQ(e.TipoEmpresa, 6);
  EXPECT_FALSE(e.EmpresadeBaja);
  EXPECT_FALSE(e.SoloModelo130);
  EXPECT_TRUE(e.CriterioCaja);
  EXPECT_EQ(e.TipoActividad, 2);
  EXPECT_EQ(e.NombreActividad, QStringLiteral("Comercio"));
  EXPECT_EQ(e.EpigrafeActividad, QStringLiteral("651"));
  EXPECT_EQ(e.CNAEActividad, QStringLiteral("0471"));
  EXPECT_EQ(e.CNAE93Actividad, QStringLiteral("5211"));
  EXPECT_TRUE(e.Contabilidad);
  // Fields the tax-return screens set keep their values.
  EXPECT_EQ(e.Modelo370, 7);
  EXPECT_EQ(e.RegimenFiscal, 4);
  EXPECT_EQ(e.EMail, QStringLiteral("antes@b.es"));
}

// Types 1, 2, 3 and 6 count as companies; 0, 4, 5, 7 and 8 do not. The record is not reset between
// turns, so the flag must be written in both directions: after type 3 leaves it true, type 4 has
// to set it to false.
TEST_F(ParametrosEmpresaTest, EsSociedadPorTipoDeEmpresa) {
  for (int tipo = 0; tipo <= 8; ++tipo) {
    ParametrosActual().TipoEmpresa = tipo;
    CargarEmpresaActual();
    const bool sociedad = tipo == 1 || tipo == 2 || tipo == 3 || tipo == 6;
    EXPECT_EQ(DatosEmpresaActual().EsSociedad, sociedad) << tipo;
  }
}

struct CasoNombre {
  const char* texto;
  const char* apellidos;
  const char* nombre;
};

class ExtraerNombreTest : public ::testing::TestWithParam<CasoNombre> {};

// The first comma divides the text and both parts are trimmed. "Ruiz, Eva, María" gives "Ruiz" and
// "Eva, María", so later commas stay in the first name. Without a comma the surnames are empty and
// the whole text is the first name.
TEST_P(ExtraerNombreTest, ApellidosYNombre) {
  const CasoNombre& c = GetParam();
  EXPECT_EQ(ExtraerApellidos(QString::fromUtf8(c.texto)), QString::fromUtf8(c.apellidos));
  EXPECT_EQ(ExtraerNombre(QString::fromUtf8(c.texto)), QString::fromUtf8(c.nombre));
}

INSTANTIATE_TEST_SUITE_P(Casos, ExtraerNombreTest,
                         ::testing::Values(CasoNombre{"García López, Ana", "García López", "Ana"},
                                           CasoNombre{"  Pérez ,  Juan José  ", "Pérez", "Juan José"},
                                           CasoNombre{" Ana García ", "", "Ana García"},
                                           CasoNombre{"Ruiz, Eva, María", "Ruiz", "Eva, María"},
                                           CasoNombre{",Eva", "", "Eva"}, CasoNombre{"", "", ""}));

}  // namespace
