// The Modelo 390 from 2014 handed to its outputs in the taxes and
// estimation programs: the file name of each program, the declarant's kind,
// names and representative by kind of company, and the draft's
// natural-person block.

#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "tax/data/vat/Borrador390.h"
#include "tax/data/ModelosPDF_XML.h"
#include "tax/data/vat/SalidaModelo390.h"
#include "tax/data/vat/SalidaProgramas390.h"

namespace {

using ModelosPDF_XML::TiposdeEmpresa;

TEST(SalidaProgramas390, ElNombreDelFicheroDeCadaPrograma) {
  // DUVURO names the file by year and company code and ignores the last number. The other two put
  // that number first and leave the code out, so 12 gives "12_390_2014.XML".
  EXPECT_EQ(NombreFicheroModelo390_2014("DUVURO", 2014, "EMP1", 1), "390_2014_EMP1.XML");
  EXPECT_EQ(NombreFicheroModelo390_2014("VZKIMP", 2014, "EMP1", 12), "12_390_2014.XML");
  EXPECT_EQ(NombreFicheroModelo390_2014("VZKEST", 2015, "EMP1", 7), "7_390_2015.XML");
}

// Each possible source of a name or NIF holds a different value, so an expected result tells which
// field it was taken from. Surnames are a parameter because the way they are split is itself under
// test.
TEmpresaActual Empresa(int Tipo, const char* Apellidos = "GARCIA LOPEZ") {
  TEmpresaActual e;
  e.TipoEmpresa = Tipo;
  e.NIF = QStringLiteral("12345678Z");
  e.Nombre = QStringLiteral("NOMBRE COMPLETO");
  e.ApellidosFisicas = QLatin1String(Apellidos);
  e.NombreFisicas = QStringLiteral("JUAN");
  e.NIFRepresentante = QStringLiteral("00000000T");
  e.NombreRepresentante = QStringLiteral("REPRESENTANTE");
  e.NombreVia = QStringLiteral("MAYOR");
  e.CodigoPostal = 8001;
  e.Poblacion = QStringLiteral("BARCELONA");
  e.Provincia = QStringLiteral("BARCELONA");
  // This flag does not decide the declarant's class in these programs: it is true for kind 1,
  // which the table expects as tpFisica, and for kind 2, which is a community in VZKEST.
  e.EsSociedad = Tipo == 1 || Tipo == 2 || Tipo == 3 || Tipo == 6;
  return e;
}
// NIF, name and address all differ from those in Empresa, so data taken from this list cannot be
// confused with the company's own representative fields.
QList<TRepresentante390> UnRepresentante() {
  TRepresentante390 x;
  x.NIF = QStringLiteral("11111111H");
  x.Nombre = QStringLiteral("SOCIO GESTOR");
  x.Direccion = QStringLiteral("MENOR");
  x.CodigoPostal = 28001;
  x.Poblacion = QStringLiteral("MADRID");
  return {x};
}

// Programa, Tipo, Apellidos and ConRepresentante are the input, and the fields from Clase on are
// what the record must hold. The same Tipo can mean a different class in each program.
struct TCasoDeclarante {
  const char* Nombre;
  const char* Programa;
  int Tipo;
  const char* Apellidos;
  bool ConRepresentante;
  TiposdeEmpresa Clase;
  const char* RazonSocial;
  const char* Apellido2;
  const char* NombrePila;
  const char* NIFRep;
  const char* DireccionRep;
};
class SalidaProgramas390Declarante : public ::testing::TestWithParam<TCasoDeclarante> {};
TEST_P(SalidaProgramas390Declarante, ElDeclaranteYSuRepresentante) {
  const TCasoDeclarante& k = GetParam();
  RegistroModelo390 r;
  DeclaranteProgramas390(r, QLatin1String(k.Programa), Empresa(k.Tipo, k.Apellidos),
                         k.ConRepresentante ? UnRepresentante() : QList<TRepresentante390>());
  EXPECT_EQ(r.TipodeEmpresa, k.Clase);
  EXPECT_EQ(r.NIF, "12345678Z");
  EXPECT_EQ(r.RazonSocial, k.RazonSocial);
  EXPECT_EQ(r.Apellido2, k.Apellido2);
  EXPECT_EQ(r.Nombre, k.NombrePila);
  EXPECT_EQ(r.NIFRep, k.NIFRep);
  EXPECT_EQ(r.DireccionRep, k.DireccionRep);
  EXPECT_EQ(r.Direccion, "MAYOR");
  EXPECT_EQ(r.CodigoPostal, 8001);
}
// Surnames split at the first space: "GARCIA LOPEZ DE LA TORRE" gives "GARCIA" and "LOPEZ DE LA
// TORRE", and a single surname leaves Apellido2 empty. That is done for natural persons; a VZKEST
// community keeps its surnames whole in RazonSocial. VZKIMP takes the representative from the
// company's own fields, with the company's address, even when the list has one. VZKEST takes a
// community's from the list and falls back to the company's NIF and address when it is empty.
INSTANTIATE_TEST_SUITE_P(
    Casos, SalidaProgramas390Declarante,
    ::testing::Values(
        TCasoDeclarante{"ImpuestosFisica", "VZKIMP", 0, "GARCIA LOPEZ", false, TiposdeEmpresa::tpFisica, "GARCIA",
                        "LOPEZ", "JUAN", "12345678Z", "MAYOR"},
        TCasoDeclarante{"ImpuestosUnApellido", "VZKIMP", 1, "GARCIA", false, TiposdeEmpresa::tpFisica, "GARCIA", "",
                        "JUAN", "12345678Z", "MAYOR"},
        TCasoDeclarante{"ImpuestosJuridica", "VZKIMP", 2, "GARCIA LOPEZ", true, TiposdeEmpresa::tpJuridica,
                        "NOMBRE COMPLETO", "", "", "00000000T", "MAYOR"},
        TCasoDeclarante{"ImpuestosComunidad", "VZKIMP", 4, "GARCIA LOPEZ", true, TiposdeEmpresa::tpComunidad,
                        "NOMBRE COMPLETO", "", "", "00000000T", "MAYOR"},
        TCasoDeclarante{"ImpuestosOtraClase", "VZKIMP", 6, "GARCIA LOPEZ", false, TiposdeEmpresa::tpFisica,
                        "NOMBRE COMPLETO", "", "", "00000000T", "MAYOR"},
        TCasoDeclarante{"EstimacionComunidad", "VZKEST", 5, "GARCIA LOPEZ", true, TiposdeEmpresa::tpComunidad,
                        "GARCIA LOPEZ", "", "JUAN", "11111111H", "MENOR"},
        TCasoDeclarante{"EstimacionComunidadSinRepresentante", "VZKEST", 2, "GARCIA LOPEZ", false,
                        TiposdeEmpresa::tpComunidad, "GARCIA LOPEZ", "", "JUAN", "12345678Z", "MAYOR"},
        TCasoDeclarante{"EstimacionFisica", "VZKEST", 1, "GARCIA LOPEZ DE LA TORRE", true, TiposdeEmpresa::tpFisica,
                        "GARCIA", "LOPEZ DE LA TORRE", "JUAN", "12345678Z", "MAYOR"}),
    [](const ::testing::TestParamInfo<TCasoDeclarante>& i) { return std::string(i.param.Nombre); });

// The same list is passed in all three calls and none of its data is expected: VZKIMP uses the
// representative kept in the company's own fields.
TEST(SalidaProgramas390, ElBorradorDelProgramaDeImpuestos) {
  RegistroBorrador390 r;
  BorradorProgramas390(r, "VZKIMP", Empresa(2), UnRepresentante());
  EXPECT_EQ(r.NIF, "12345678Z");
  EXPECT_EQ(r.Poblacion, "BARCELONA");
  EXPECT_TRUE(r.NIFFisicas.isEmpty());  // a company has no natural-person block
  // Each call gets a fresh record, so no value can be left over from the call before.
  RegistroBorrador390 c;
  BorradorProgramas390(c, "VZKIMP", Empresa(4), UnRepresentante());
  EXPECT_EQ(c.NIFFisicas, "00000000T");
  EXPECT_EQ(c.NombreFisicas, "REPRESENTANTE");
  EXPECT_EQ(c.DireccionFisicas, "MAYOR");
  EXPECT_EQ(c.PostalFisicas, "08001");
  RegistroBorrador390 f;
  BorradorProgramas390(f, "VZKIMP", Empresa(0), UnRepresentante());
  EXPECT_EQ(f.NIFFisicas, "12345678Z");
  // The draft shows the full name, whereas the record for the file splits the same person into
  // surnames and first name.
  EXPECT_EQ(f.NombreFisicas, "NOMBRE COMPLETO");
}

// Kind 2 is a company in VZKIMP, with an empty block, but a community here, so the block is filled
// from the list.
TEST(SalidaProgramas390, ElBorradorDelProgramaDeEstimacion) {
  RegistroBorrador390 r;
  BorradorProgramas390(r, "VZKEST", Empresa(2), UnRepresentante());
  EXPECT_EQ(r.NIFFisicas, "11111111H");
  EXPECT_EQ(r.DireccionFisicas, "MENOR");
  EXPECT_EQ(r.PostalFisicas, "28001");
  RegistroBorrador390 p;
  // A natural person appears in the block with the company's own data, so the empty list changes
  // nothing; 8001 is again padded to "08001".
  BorradorProgramas390(p, "VZKEST", Empresa(1), {});
  EXPECT_EQ(p.NIFFisicas, "12345678Z");
  EXPECT_EQ(p.PoblacionFisicas, "BARCELONA");
  EXPECT_EQ(p.PostalFisicas, "08001");
}

}  // namespace
