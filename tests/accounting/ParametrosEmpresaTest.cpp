/*
 * Feeds hand-built rows to the functions that fill the shared record behind ParametrosActual(),
 * then compares the resulting fields. A parameter row carries its group number in COD, and that
 * number decides which field a column reaches. The reading tests set up an application object,
 * call IniciarParametrosActual to take its links, apply rows, and sometimes run a completing step
 * that copies values on to DatosEmpresaActual(), ParametrosConActual() or the application. Because
 * these records outlive a test, the fixtures reset them before and after, and a test that applies
 * a second set of rows often restarts the record first. Company officers, activity, default
 * periods and the scanner configuration have their own functions and tests.
 */
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"

namespace {

class ParametrosEmpresaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ParametrosActual().Reiniciar();
    DatosEmpresaActual().Reiniciar();
  }
  // The same resets serve for leaving: the two records are shared by the whole process, so values
  // left here would show up in whichever test runs next.
  void TearDown() override { SetUp(); }
};

// Fields are dirtied before the reset, so the expectations prove that it writes the defaults:
// FormatoLibros has to go from 3 back to 1, and the entry 20 of TablasIVA from 4 to 0.
TEST_F(ParametrosEmpresaTest, ValoresPorDefecto) {
  ParametrosActual().FormatoLibros = 3;
  ParametrosActual().CIF = QStringLiteral("B12345674");
  ParametrosActual().TablasIVA[20] = 4;
  ParametrosActual().Reiniciar();
  const TParametrosActual& p = ParametrosActual();
  EXPECT_TRUE(p.CIF.isEmpty());
  EXPECT_EQ(p.TablasIVA[20], 0);
  EXPECT_EQ(p.FormatoLibros, 1);
  EXPECT_EQ(p.Carta347, 1);
  EXPECT_TRUE(p.AnaliticaFactura);
  EXPECT_TRUE(p.ChequeoFactura);
  EXPECT_TRUE(p.PermitirDescuadres);
  // The default is a text of 100 blanks, not an empty one, so a check with isEmpty() would not
  // recognise an unset value.
  EXPECT_EQ(p.CaracteristicasSociedades, QString(100, QLatin1Char(' ')));
  EXPECT_FALSE(p.Analitica);
  EXPECT_EQ(p.DigitosPlan, 0);
}

// Source and target often use different names for one value (CIF becomes NIF, Domicilio becomes
// NombreVia, ModelosMensuales becomes DeclaracionMensual), so the pairs of expectations below are
// the map to follow when a field is added.
TEST_F(ParametrosEmpresaTest, CargarEmpresaActualCopiaCampoACampo) {
  TParametrosActual& p = ParametrosActual();
  p.ApellidoFisicas = QStringLiteral("García López");
  p.NombreFisicas = QStringLiteral("Ana");
  p.Nombre = QStringLiteral("García López, Ana");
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
  p.TipoEmpresa = 6;
  p.CriterioCaja = true;
  p.TipoActividad = 2;
  p.NombreActividad = QStringLiteral("Comercio");
  p.EpigrafeActividad = QStringLiteral("651");
  p.CNAEActividad = QStringLiteral("0471");
  p.CNAE93Actividad = QStringLiteral("5211");
  p.RegimenFiscal = 9;
  p.EMail = QStringLiteral("a@b.es");

  // The target starts with values of its own to tell two behaviours apart: the representative's
  // NIF and post and the two flags must be cleared by the load, while Modelo370, RegimenFiscal and
  // EMail must survive it, even though the source holds a different regime (9 against 4) and a
  // different address.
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
  // The account number arrives as the same 20 digits; despite the name of the target field no
  // country prefix or check digits are put in front.
  EXPECT_EQ(e.IBANHacienda, QStringLiteral("21000418450200051332"));
  EXPECT_TRUE(e.NIFRepresentante.isEmpty());
  // The contact person is what fills the representative's name, while the NIF and post that stood
  // beside it are emptied, so they cannot describe somebody else.
  EXPECT_EQ(e.NombreRepresentante, QStringLiteral("Luis"));
  EXPECT_TRUE(e.CargoRepresentante.isEmpty());
  // This is derived and not copied: the test sets only TipoEmpresa, and type 6 counts as a
  // company.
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

// One pair of records serves the whole loop, so the flag must also be switched off again: type 4
// comes right after 3, and 7 right after 6. A load that only ever set it to true would fail there.
TEST_F(ParametrosEmpresaTest, EsSociedadPorTipoDeEmpresa) {
  for (int tipo = 0; tipo <= 8; ++tipo) {
    ParametrosActual().TipoEmpresa = tipo;
    CargarEmpresaActual();
    const bool sociedad = tipo == 1 || tipo == 2 || tipo == 3 || tipo == 6;
    EXPECT_EQ(DatosEmpresaActual().EsSociedad, sociedad) << tipo;
  }
}

// The texts are plain char pointers holding UTF-8, hence the fromUtf8 in the test; reading them as
// Latin-1 would break the accented names.
struct CasoNombre {
  const char* texto;
  const char* apellidos;
  const char* nombre;
};

class ExtraerNombreTest : public ::testing::TestWithParam<CasoNombre> {};

// The text is cut at the first comma and both halves are trimmed, so "Ruiz, Eva, María" gives
// "Ruiz" and "Eva, María". Without a comma there are no surnames and the whole trimmed text is the
// name; an empty text gives two empty results.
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

#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "platform/rtl/Reloj.h"

namespace {

// Base for the tests that read parameter rows. GoogleTest builds a new fixture for each test, so
// changes to aplicacion do not carry over, but the three shared records do and are reset on both
// sides.
class LecturaParametrosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    aplicacion.DiscoDatos = QStringLiteral("/datos");
    aplicacion.BDatos = QStringLiteral("EMP1");
    aplicacion.TipoBD = 11;
    aplicacion.RutaDatos = QStringLiteral("/datos/VZK/DUVURO/DATOS/EMP1/");
    ParametrosActual().Reiniciar();
    DatosEmpresaActual().Reiniciar();
    ParametrosConActual().Reiniciar();
    // This has to come last: it takes the folder, database and engine from aplicacion, so those
    // must be set by now, and the resets above must already be done. The tests rely on "/datos",
    // "EMP1" and 11 as the values a link keeps when no row changes it.
    IniciarParametrosActual();
  }
  void TearDown() override {
    ParametrosActual().Reiniciar();
    DatosEmpresaActual().Reiniciar();
    ParametrosConActual().Reiniciar();
  }
  // Builds a row of the given group. The columns are taken by value, so adding COD changes only
  // this copy and callers can pass a braced list.
  static TFilaDatos Grupo(int cod, TFilaDatos columnas) {
    columnas.insert(QStringLiteral("COD"), cod);
    return columnas;
  }
  TAplicacion aplicacion;
};

// A restart is not a full reset: the company number 7 survives while the CIF is cleared. The one
// folder, database and engine of the application become the starting values of all three linked
// programs checked here.
TEST_F(LecturaParametrosTest, IniciarTomaLosEnlacesDeLaAplicacionYConservaLaEmpresa) {
  ParametrosActual().EmpresaActual = 7;
  ParametrosActual().CIF = QStringLiteral("B12345674");
  IniciarParametrosActual();
  const TParametrosActual& p = ParametrosActual();
  EXPECT_EQ(p.EmpresaActual, 7);
  EXPECT_TRUE(p.CIF.isEmpty());
  EXPECT_EQ(p.DiscoDUVUVU, QStringLiteral("/datos"));
  EXPECT_EQ(p.DiscoDEVADA, QStringLiteral("/datos"));
  EXPECT_EQ(p.DiscoVZKREC, QStringLiteral("/datos"));
  EXPECT_EQ(p.BDDUVUVU, QStringLiteral("EMP1"));
  EXPECT_EQ(p.BDDEVADA, QStringLiteral("EMP1"));
  EXPECT_EQ(p.BDVZKREC, QStringLiteral("EMP1"));
  EXPECT_EQ(p.TipoBdNOM, 11);
  EXPECT_EQ(p.TipoBdSOC, 11);
  EXPECT_EQ(p.TipoBdREC, 11);
  EXPECT_EQ(p.RutaImportacionesPendientes, QStringLiteral("/datos/VZK/DUVURO/DATOS/EMP1/"));
  EXPECT_EQ(p.FormatoLibros, 1);
}

// The result only reports whether a row of group 1 was present. The other rows are applied even
// when it is false: MODREC 1 leaves EsSociedad true, and ENT 3 leaves the book format at 3.
TEST_F(LecturaParametrosTest, SinFilaDelGrupo1ElResultadoEsFalso) {
  EXPECT_FALSE(AplicarFilasParametros({}));
  EXPECT_FALSE(AplicarFilasParametros({Grupo(2, {{"MODREC", 1}}), Grupo(16, {{"ENT", 3}})}));
  EXPECT_TRUE(ParametrosActual().EsSociedad);
  EXPECT_EQ(ParametrosActual().FormatoLibros, 3);
  EXPECT_TRUE(AplicarFilasParametros({Grupo(1, {{"CIFEMP", "B12345674"}})}));
}

// The last two texts are the expected split. For a company the whole name stands in the surnames
// and the given name is a single dot.
struct CasoIdentidad {
  const char* cif;
  const char* nombre;
  const char* apellidos;
  const char* nombrePila;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base and make its members ambiguous.
class IdentidadTest : public LecturaParametrosTest, public ::testing::WithParamInterface<CasoIdentidad> {};

// The CIF alone decides whether the name is split, and a comma does not: "Talleres Ruiz, S.L."
// stays whole. Nombre keeps the text exactly as read, outer blanks included; only the split parts
// are trimmed.
TEST_P(IdentidadTest, PersonaFisicaOEmpresa) {
  const CasoIdentidad& c = GetParam();
  AplicarFilasParametros({Grupo(1, {{"CIFEMP", QString::fromUtf8(c.cif)}, {"NOMEMP", QString::fromUtf8(c.nombre)}})});
  EXPECT_EQ(ParametrosActual().CIF, QString::fromUtf8(c.cif));
  EXPECT_EQ(ParametrosActual().Nombre, QString::fromUtf8(c.nombre));
  EXPECT_EQ(ParametrosActual().ApellidoFisicas, QString::fromUtf8(c.apellidos));
  EXPECT_EQ(ParametrosActual().NombreFisicas, QString::fromUtf8(c.nombrePila));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, IdentidadTest,
    ::testing::Values(
        CasoIdentidad{"X1234567L", "García López, Ana", "García López", "Ana"},
        CasoIdentidad{"12345678Z", " Ruiz Gil ,  Eva ", "Ruiz Gil", "Eva"},
        CasoIdentidad{"12345678Z", "Eva Ruiz", "", "Eva Ruiz"},
        CasoIdentidad{"B12345674", "Talleres Ruiz, S.L.", "Talleres Ruiz, S.L.", "."},
        // Here only a digit 1 to 9 or "X" makes a natural person.
        CasoIdentidad{"Y1234567X", "Ruiz, Eva", "Ruiz, Eva", "."},
        CasoIdentidad{"01234567L", "Ruiz, Eva", "Ruiz, Eva", "."},
        CasoIdentidad{"", "Sin NIF", "Sin NIF", "."}));

// The blanks are part of the expected value. An empty number still leaves its blank, which gives
// the two blanks in "C/ Mayor  A ", while an empty stair, floor or door adds nothing. The last
// part filled in leaves a trailing blank.
TEST_F(LecturaParametrosTest, DireccionConSusBlancos) {
  AplicarFilasParametros({Grupo(1, {{"VIAEMP", "C/"}, {"DOMEMP", "Mayor"}, {"NUMEMP", ""},
                                    {"ESCEMP", "A"}, {"PISEMP", ""}, {"PUEEMP", ""}})});
  EXPECT_EQ(ParametrosActual().Direccion, QStringLiteral("C/ Mayor  A "));
  // There is no restart before this call, so it also shows that a column missing from the row
  // counts as empty: the earlier "C/" and "A" are gone from the new address.
  AplicarFilasParametros({Grupo(1, {{"DOMEMP", "Mayor"}, {"NUMEMP", "5"}, {"PISEMP", "2"}, {"PUEEMP", "B"}})});
  EXPECT_EQ(ParametrosActual().Direccion, QStringLiteral("Mayor 5 2 B "));
}

// The same column name means different things by group: UNIGES sets DiscoVZKREC in group 1 and
// DiscoDUVUVU in group 15. An empty database name, as BDNOM here, does not overwrite the link,
// which stays at "EMP1".
TEST_F(LecturaParametrosTest, UnidadesYBasesDeDatosEnlazadas) {
  AplicarFilasParametros({Grupo(1, {{"UNIGES", "D"}, {"BDGES", "REC1"}, {"BDNOM", ""}}),
                          Grupo(15, {{"UNIGES", "E"}, {"DOMEMP", "F:"}, {"CONDOB", "SOC9"}, {"CODADM", 12}})});
  TParametrosActual& p = ParametrosActual();
  EXPECT_EQ(p.DiscoVZKREC, QStringLiteral("D:"));
  EXPECT_EQ(p.BDVZKREC, QStringLiteral("REC1"));
  EXPECT_EQ(p.BDDUVUVU, QStringLiteral("EMP1"));
  EXPECT_EQ(p.DiscoDUVUVU, QStringLiteral("E:"));
  EXPECT_EQ(p.DiscoDEVADA, QStringLiteral("F:"));
  EXPECT_EQ(p.BDDEVADA, QStringLiteral("SOC9"));
  EXPECT_EQ(p.TipoBdSOC, 12);

  // The links must go back to the application's values first; otherwise the "F:" and the engine 12
  // applied above would still be there and the fallbacks below could not be seen.
  IniciarParametrosActual();
  // Both groups append the colon to a single letter only: a folder is
  // another installation's base folder, used as it is.
  AplicarFilasParametros({Grupo(1, {{"UNIGES", "D:"}}), Grupo(15, {{"UNIGES", "E:"}, {"CODADM", 0}})});
  EXPECT_EQ(ParametrosActual().DiscoVZKREC, QStringLiteral("D:"));
  IniciarParametrosActual();
  AplicarFilasParametros({Grupo(1, {{"UNIGES", "/srv/otra"}})});
  EXPECT_EQ(ParametrosActual().DiscoVZKREC, QStringLiteral("/srv/otra"));
  IniciarParametrosActual();
  AplicarFilasParametros({Grupo(1, {{"UNIGES", "D:"}}), Grupo(15, {{"UNIGES", "E:"}, {"CODADM", 0}})});
  EXPECT_EQ(ParametrosActual().DiscoDUVUVU, QStringLiteral("E:"));
  // With no DOMEMP in the row the folder stays as the application gave it, and the engine 0 on the
  // next line is likewise read as "not set", leaving 11.
  EXPECT_EQ(ParametrosActual().DiscoDEVADA, QStringLiteral("/datos"));
  EXPECT_EQ(ParametrosActual().TipoBdSOC, 11);
}

// When a link's engine is 4, its database name becomes first part, separator, second part,
// separator, name. Each link has its own engine column and its own pair of columns, and the pair
// of BDDEVADA comes from group 16 although its engine comes from group 15. That link has no
// database name of its own here, so the parts go in front of the default "EMP1".
TEST_F(LecturaParametrosTest, EnlacesDelMotor4LlevanDosPartesDelante) {
  // The separator is the single character U+00FF, built from its code point so that it does not
  // depend on the encoding of the source text.
  const QChar y(0x00FF);
  AplicarFilasParametros({Grupo(1, {{"BDNOM", "NOM1"}, {"BDGES", "REC1"}}),
                          Grupo(14, {{"DIG", 4}, {"TIPIVA", 4}, {"EFEPAG", "usuario"}, {"RES115", "clave"},
                                     {"REPIV3", "u2"}, {"REPIV4", "c2"}}),
                          Grupo(15, {{"CODADM", 4}}),
                          Grupo(16, {{"REPIV1", "u3"}, {"REPIV2", "c3"}})});
  const TParametrosActual& p = ParametrosActual();
  EXPECT_EQ(p.BDDUVUVU, QStringLiteral("usuario") + y + QStringLiteral("clave") + y + QStringLiteral("NOM1"));
  EXPECT_EQ(p.BDVZKREC, QStringLiteral("u2") + y + QStringLiteral("c2") + y + QStringLiteral("REC1"));
  EXPECT_EQ(p.BDDEVADA, QStringLiteral("u3") + y + QStringLiteral("c3") + y + QStringLiteral("EMP1"));
  EXPECT_EQ(p.TipoBdNOM, 4);

  // With another engine the two parts are ignored: RES115 is filled in, yet the database name
  // stays a bare "EMP1". DIG 0 keeps the engine at 11, while TIPIVA 2 replaces it for the other
  // link.
  IniciarParametrosActual();
  AplicarFilasParametros({Grupo(14, {{"DIG", 0}, {"TIPIVA", 2}, {"RES115", "clave"}})});
  EXPECT_EQ(ParametrosActual().TipoBdNOM, 11);
  EXPECT_EQ(ParametrosActual().TipoBdREC, 2);
  EXPECT_EQ(ParametrosActual().BDDUVUVU, QStringLiteral("EMP1"));
}

// The stored number is not the format itself: 0 means the default 1, 5 gives 4 and 6 gives 5, so
// the column and the field must not be compared directly.
TEST_F(LecturaParametrosTest, FormatoLibrosCartaYCaracteristicas) {
  struct {
    int ent;
    int formato;
  } const casos[] = {{0, 1}, {3, 3}, {4, 4}, {5, 4}, {6, 5}};
  for (const auto& c : casos) {
    // Restarting on each turn keeps the format of the previous case from passing for the result of
    // this one.
    IniciarParametrosActual();
    AplicarFilasParametros({Grupo(16, {{"ENT", c.ent}})});
    EXPECT_EQ(ParametrosActual().FormatoLibros, c.formato) << c.ent;
  }
  AplicarFilasParametros({Grupo(12, {{"PERCON", "* *"}}), Grupo(30, {{"DIG", 0}, {"SOPIV1", "ABC"}})});
  // The text is filled with blanks on the right up to 64 characters, 3 + 61 here, and DIG 0 is
  // read as letter 1. The 70 characters applied below show that a longer text is not cut.
  EXPECT_EQ(ParametrosActual().CaracteristicasSociedades, QStringLiteral("* *") + QString(61, QLatin1Char(' ')));
  EXPECT_EQ(ParametrosActual().Carta347, 1);
  EXPECT_EQ(ParametrosActual().LetrasEtiqueta, QStringLiteral("ABC"));
  AplicarFilasParametros({Grupo(12, {{"PERCON", QString(70, QLatin1Char('S'))}}), Grupo(30, {{"DIG", 2}})});
  EXPECT_EQ(ParametrosActual().CaracteristicasSociedades, QString(70, QLatin1Char('S')));
  EXPECT_EQ(ParametrosActual().Carta347, 2);
}

// Only "*" counts as a mark; the blank in EXP and the "S" in DOB turn nothing on. Some marks are
// inverted: ChequeoFactura and PermitirDescuadres are true by default and the "*" switches them
// off, whereas AnaliticaFactura stays true because nothing marks it.
TEST_F(LecturaParametrosTest, MarcasYMarcasInvertidas) {
  AplicarFilasParametros({Grupo(1, {{"JUS", "*"}, {"EXP", " "}, {"VEN", "*"}, {"DOB", "S"}}),
                          Grupo(13, {{"SOPIV3", "*"}, {"SOPIV4", "*"}}), Grupo(20, {{"SOPIV1", "*"}, {"REPIV2", "*"}}),
                          Grupo(22, {{"SOPIV1", ""}}), Grupo(36, {{"REPIV3", "*"}})});
  const TParametrosActual& p = ParametrosActual();
  EXPECT_TRUE(p.Justificante);
  EXPECT_FALSE(p.Analitica);
  EXPECT_TRUE(p.Vencimientos);
  EXPECT_FALSE(p.AccesoaB);
  EXPECT_TRUE(p.DevolucionMensual);
  EXPECT_FALSE(p.ChequeoFactura);
  EXPECT_FALSE(p.PermitirDescuadres);
  EXPECT_TRUE(p.CriterioCaja);
  EXPECT_TRUE(p.AnaliticaFactura);
  EXPECT_TRUE(p.PortalWeb);
}

// Groups 1 to 3 spread the linked companies over one array, five to a group: column n of group g
// goes to (g - 1) * 5 + n, so EMP1 of group 2 is 6 and EMP5 of group 3 is 15. Entry 0 is not used
// by this numbering.
TEST_F(LecturaParametrosTest, EmpresasEnlazadasYCarpetas) {
  AplicarFilasParametros({Grupo(1, {{"EMP1", 1}, {"EMP5", 5}}), Grupo(2, {{"EMP1", 6}, {"PERCON", "/f"}}),
                          Grupo(3, {{"EMP5", 15}, {"NOMEMP", "/img/"}, {"PERCON", ""}}),
                          Grupo(20, {{"NOMEMP", "/remesas"}})});
  const TParametrosActual& p = ParametrosActual();
  EXPECT_EQ(p.Empresas[1], 1);
  EXPECT_EQ(p.Empresas[5], 5);
  EXPECT_EQ(p.Empresas[6], 6);
  EXPECT_EQ(p.Empresas[15], 15);
  EXPECT_EQ(p.Empresas[2], 0);
  // Folders get a closing slash only if they lack one: "/f" becomes "/f/" and "/img/" is
  // unchanged. An empty folder stays empty, since adding the slash would turn it into the root.
  EXPECT_EQ(p.RutaFacturasReto, QStringLiteral("/f/"));
  EXPECT_EQ(p.RutaImportacionImagenes, QStringLiteral("/img/"));
  EXPECT_TRUE(p.RutaGestionDocumental.isEmpty());
  EXPECT_EQ(p.RutaRemesasPagos, QStringLiteral("/remesas/"));
}

// One column of one group's row, and the field it must land in; the same
// column under the number of a group that does not read it fills nothing.
struct CasoColumna {
  // It becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits or underscores.
  const char* nombre;
  int grupo;
  const char* columna;
  QVariant valor;
  // A plain function pointer, so the lambdas in the table cannot capture anything; each wraps its
  // field in a QVariant so that texts, numbers and flags can share one comparison.
  QVariant (*campo)(const TParametrosActual&);
  // It is separate from the value given because reading may convert it: "*" becomes true and
  // "/aeat" becomes "/aeat/".
  QVariant esperado;
  int grupoAjeno;
};

class ColumnaDeGrupoTest : public LecturaParametrosTest, public ::testing::WithParamInterface<CasoColumna> {};

// The foreign group has to go first, while the field still holds its starting value. After the
// right group has filled it, a foreign row writing the same value would go unnoticed.
TEST_P(ColumnaDeGrupoTest, LlegaASuCampoYSoloDesdeSuGrupo) {
  const CasoColumna& c = GetParam();
  const QVariant antes = c.campo(ParametrosActual());
  AplicarFilasParametros({Grupo(c.grupoAjeno, {{QString::fromLatin1(c.columna), c.valor}})});
  EXPECT_EQ(c.campo(ParametrosActual()), antes);
  AplicarFilasParametros({Grupo(c.grupo, {{QString::fromLatin1(c.columna), c.valor}})});
  EXPECT_EQ(c.campo(ParametrosActual()), c.esperado);
}

using P = const TParametrosActual&;

// The foreign groups are often ones that do read a column of that name, but into another field:
// REPIV1 belongs to SoloDepSoc in group 18 and to TesoreriaDig in group 35, so the SoloDepSoc case
// tries 35. A new case should pick such a neighbour where there is one.
INSTANTIATE_TEST_SUITE_P(
    Columnas, ColumnaDeGrupoTest,
    ::testing::Values(
        CasoColumna{"CuentaCaja", 1, "CTACAJ", "5700", [](P p) { return QVariant(p.CuentaCaja); }, "5700", 2},
        CasoColumna{"Administracion", 1, "CODADM", 28, [](P p) { return QVariant(p.CodigoAdministracion); }, 28, 13},
        CasoColumna{"HojaAdicional", 1, "HOJADI", "*", [](P p) { return QVariant(p.HojaAdicionalAEAT); }, true, 12},
        CasoColumna{"TipoEmpresa", 2, "MODREC", 3, [](P p) { return QVariant(p.TipoEmpresa); }, 3, 1},
        CasoColumna{"Balance", 2, "FAX", "bal.txt", [](P p) { return QVariant(p.FicheroBalancePersonalizado); },
                    "bal.txt", 1},
        CasoColumna{"FormaAdministracion", 13, "DIG", 2, [](P p) { return QVariant(p.FormaAdministracion); }, 2, 12},
        CasoColumna{"Plantilla", 14, "SOPIV3", "cert", [](P p) { return QVariant(p.PlantillaCertificacion); }, "cert",
                    31},
        CasoColumna{"ModalidadPago", 15, "TRA", 2, [](P p) { return QVariant(p.ModalidadPagoAEAT); }, 2, 16},
        CasoColumna{"RutaAEAT", 15, "NOMEMP", "/aeat", [](P p) { return QVariant(p.RutaFicherosAEAT); }, "/aeat/", 16},
        CasoColumna{"DiasPago", 16, "CODADM", 60, [](P p) { return QVariant(p.DiasMaximoPago); }, 60, 15},
        CasoColumna{"Dividendos", 18, "SOPRE1", "5560", [](P p) { return QVariant(p.CuentaDividendosSocios); }, "5560",
                    20},
        CasoColumna{"SoloDepSoc", 18, "REPIV1", "*", [](P p) { return QVariant(p.SoloDepSoc); }, true, 35},
        CasoColumna{"Tesoreria", 21, "SOPIV2", "*", [](P p) { return QVariant(p.NoModificarTesoreria); }, true, 22},
        CasoColumna{"Suplidos", 31, "SOPIV4", "4100", [](P p) { return QVariant(p.SubCuentaSuplidosVZKREC); }, "4100",
                    30},
        CasoColumna{"TesoreriaDig", 35, "REPIV1", "*", [](P p) { return QVariant(p.TesoreriaDig); }, true, 36},
        CasoColumna{"Liquidaciones", 36, "REPIV2", "*", [](P p) { return QVariant(p.LiquidacionesWeb); }, true, 35},
        CasoColumna{"Tomo", 40, "EMP2", 12, [](P p) { return QVariant(p.Tomo); }, 12, 2},
        CasoColumna{"Hoja", 40, "SOPIV1", "M-1", [](P p) { return QVariant(p.Hoja); }, "M-1", 12}),
    [](const ::testing::TestParamInfo<CasoColumna>& i) { return std::string(i.param.nombre); });

// There are three places for representatives, numbered from 1, and five rows marked in REP. The
// first two keep their places and the third ends up with the last row, R5, with its NIF, power (5
// * 10 = 50) and notary all from that same row.
TEST_F(LecturaParametrosTest, CincoRepresentantesYElSecretario) {
  QList<TFilaDatos> cargos;
  for (int i = 1; i <= 5; ++i)
    cargos.append({{"NOMCOM", QStringLiteral("R%1").arg(i)}, {"NIF", QStringLiteral("N%1").arg(i)},
                   {"POD", i * 10}, {"NOTAR", QStringLiteral("T%1").arg(i)}, {"REP", "*"},
                   {"SECRE", i == 2 ? "*" : ""}});
  // This row has no REP mark, so it must not take a representative's place. It comes after row 2,
  // which also carries the SECRE mark, and it is the one that remains as secretary.
  cargos.append({{"NOMCOM", "Secretaria"}, {"NIF", "S1"}, {"REP", ""}, {"SECRE", "*"}});
  AplicarCargosEmpresa(cargos);
  const TParametrosActual& p = ParametrosActual();
  EXPECT_EQ(p.NombreRepresentante[1], QStringLiteral("R1"));
  EXPECT_EQ(p.NombreRepresentante[2], QStringLiteral("R2"));
  EXPECT_EQ(p.NombreRepresentante[3], QStringLiteral("R5"));
  EXPECT_EQ(p.NIFRepresentante[3], QStringLiteral("N5"));
  EXPECT_EQ(p.PoderRepresentante[3], 50);
  EXPECT_EQ(p.NotariaRepresentante[3], QStringLiteral("T5"));
  EXPECT_EQ(p.NombreSecretario, QStringLiteral("Secretaria"));
  EXPECT_EQ(p.NIFSecretario, QStringLiteral("S1"));
}

// Both CNAE codes are filled with zeros on the left to four characters, whether the column holds a
// text ("123" gives "0123") or a number (52 gives "0052"). The EPI code is kept as it is, dot
// included.
TEST_F(LecturaParametrosTest, ActividadConCodigosDeCuatroCifras) {
  AplicarActividadEmpresa({{"TIP", 2}, {"NOM", "Comercio"}, {"EPI", "651.2"}, {"CNAE", "123"}, {"CNAE93", 52}});
  const TParametrosActual& p = ParametrosActual();
  EXPECT_EQ(p.TipoActividad, 2);
  EXPECT_EQ(p.NombreActividad, QStringLiteral("Comercio"));
  EXPECT_EQ(p.EpigrafeActividad, QStringLiteral("651.2"));
  EXPECT_EQ(p.CNAEActividad, QStringLiteral("0123"));
  EXPECT_EQ(p.CNAE93Actividad, QStringLiteral("0052"));
}

class PeriodosDefectoTest : public LecturaParametrosTest {
 protected:
  void SetUp() override {
    LecturaParametrosTest::SetUp();
    // The clock is fixed inside 2015, the highest period of the rows below, so the result does not
    // depend on the day the tests are run.
    FijarReloj(QDateTime(QDate(2015, 6, 1), QTime(10, 0)));
  }
  // Read in descending code order, as the query gives them.
  static QList<TFilaDatos> Periodos(const char* marcado) {
    QList<TFilaDatos> filas;
    // The order matters to the tests as well: row 0 is 2015 and row 2 is 2013, and with no mark
    // the first row is the one taken.
    for (int ano = 2015; ano >= 2013; --ano) {
      const QString cod = QString::number(ano);
      // Dates are whole numbers in year, month, day order: 2015 * 10000 + 101 is 20150101 and 2015
      // * 10000 + 1231 is 20151231.
      filas.append({{"COD", cod}, {"INI", ano * 10000 + 101}, {"FIN", ano * 10000 + 1231},
                    {"DEF", cod == QLatin1String(marcado) ? "*" : ""}});
    }
    return filas;
  }
};

// Without a mark the first row is the default and the second the previous period. A mark moves
// only the default: with 2013 marked, PeriodoAnterior is still 2014, so it is not always earlier
// than the default one.
TEST_F(PeriodosDefectoTest, ElMasAltoSalvoQueHayaUnoMarcado) {
  AplicarPeriodosDefecto(Periodos(""));
  const TParametrosActual& p = ParametrosActual();
  EXPECT_EQ(p.PeriodoDefecto, QStringLiteral("2015"));
  EXPECT_EQ(p.AnoDefecto, 2015);
  EXPECT_EQ(p.InicioDefecto, 20150101);
  EXPECT_EQ(p.FinalDefecto, 20151231);
  EXPECT_EQ(p.PeriodoAnterior, QStringLiteral("2014"));

  IniciarParametrosActual();
  AplicarPeriodosDefecto(Periodos("2013"));
  EXPECT_EQ(ParametrosActual().PeriodoDefecto, QStringLiteral("2013"));
  EXPECT_EQ(ParametrosActual().FinalDefecto, 20131231);
  EXPECT_EQ(ParametrosActual().PeriodoAnterior, QStringLiteral("2014"));
}

TEST_F(PeriodosDefectoTest, VarioMarcadosGanaElDeCodigoMasBajo) {
  QList<TFilaDatos> filas = Periodos("2015");
  // Row 2 is 2013, so both the first and the last row are now marked. The last mark met in the
  // descending order wins, which is the lowest code.
  filas[2].insert(QStringLiteral("DEF"), QStringLiteral("*"));
  AplicarPeriodosDefecto(filas);
  EXPECT_EQ(ParametrosActual().PeriodoDefecto, QStringLiteral("2013"));
}

// For this program the default with no mark is the second row, 2014, instead of the highest.
// Either name of the application is enough to select it.
TEST_F(PeriodosDefectoTest, ElProgramaDeEstimacionTomaElAnterior) {
  aplicacion.Aplicacion = QStringLiteral("VEROVA");
  AplicarPeriodosDefecto(Periodos(""));
  EXPECT_EQ(ParametrosActual().PeriodoDefecto, QStringLiteral("2014"));
  IniciarParametrosActual();
  // Aplicacion is set to another program first, so that only AplicacionReal can account for the
  // 2014 expected below.
  aplicacion.Aplicacion = QStringLiteral("DUVURO");
  aplicacion.AplicacionReal = QStringLiteral("VZKCUE");
  AplicarPeriodosDefecto(Periodos(""));
  EXPECT_EQ(ParametrosActual().PeriodoDefecto, QStringLiteral("2014"));
}

// Each account has a different number so that a crossed copy shows up. The order in group 18 is
// easy to get wrong: SOPIV2 feeds the Rec account and SOPIV3 the Emi one.
TEST_F(LecturaParametrosTest, CompletarCopiaRetencionesYCorreo) {
  AplicarFilasParametros({Grupo(1, {{"CIFEMP", "B12345674"}, {"RETREC", "4751"}, {"RETEMI", "4731"},
                                    {"RALEMI", "4732"}, {"RALREC", "4752"}}),
                          Grupo(16, {{"PERCON", "empresa@correo.es"}}),
                          Grupo(18, {{"SOPIV1", "4733"}, {"SOPIV2", "4753"}, {"SOPIV3", "4734"}})});
  // It works on what the rows have left in the record, so it must follow them. Besides the
  // withholding accounts it passes the e-mail of group 16 to the application and fills
  // DatosEmpresaActual(), as the NIF checked at the end shows.
  CompletarParametrosEmpresa();
  const ParametrosCon& c = ParametrosConActual();
  EXPECT_EQ(c.CuentaRetenModulos, QStringLiteral("4733"));
  EXPECT_EQ(c.CuentaRetenAlquileresNegEmi, QStringLiteral("4734"));
  EXPECT_EQ(c.CuentaRetenAlquileresNegRec, QStringLiteral("4753"));
  EXPECT_EQ(c.CuentaRetenProfesionalesEmi, QStringLiteral("4731"));
  EXPECT_EQ(c.CuentaRetenProfesionalesRec, QStringLiteral("4751"));
  EXPECT_EQ(c.CuentaRetenAlquileresLocEmi, QStringLiteral("4732"));
  EXPECT_EQ(c.CuentaRetenAlquileresLocRec, QStringLiteral("4752"));
  EXPECT_EQ(aplicacion.EMailEnvioDefecto, QStringLiteral("empresa@correo.es"));
  EXPECT_EQ(DatosEmpresaActual().NIF, QStringLiteral("B12345674"));
}

}  // namespace

#include "support/RaizTemporal.h"

namespace {

// The temporary root is created before the application looks for its local disc and root, and the
// configuration is written only after that. Only the keys starting with DUVURO_ count here: the 5
// under DUVUVU_ESCANER must not replace the 2.
TEST_F(LecturaParametrosTest, EscanerYCarpetaDeImportacionDeLaConfiguracion) {
  TRaizTemporal raiz;
  aplicacion.LocalizarDiscoLocal();
  aplicacion.BuscarRutaRaizLocal();
  raiz.EscribirPuesto(QStringLiteral("CONFIG.VZK"),
                      {QStringLiteral("DUVURO_NOMBRE_ESCANER=hpaio:/usb/Deskjet"), QStringLiteral("DUVURO_ESCANER=2"),
                       QStringLiteral("DUVURO_VENTANA_ESCANER=*"),
                       QStringLiteral("DUVURO_RUTA_IMPORTACION_DOCUMENTOS=  /escaneos  "),
                       QStringLiteral("DUVUVU_ESCANER=5")});
  AplicarFilasParametros({{{"COD", 3}, {"NOMEMP", "/imagenes"}}});
  // It has to run after the rows: its import folder takes the place of the "/imagenes" from group
  // 3, and in the opposite order the row would win. The folder is trimmed but, unlike one read
  // from a row, gets no closing slash.
  AplicarConfiguracionEscaner();
  const TParametrosActual& p = ParametrosActual();
  EXPECT_EQ(p.NombreEscaner, QStringLiteral("hpaio:/usb/Deskjet"));
  EXPECT_EQ(p.NumeroEscaner, 2);
  EXPECT_TRUE(p.VentanaConfigEscaner);
  EXPECT_EQ(p.RutaImportacionImagenes, QStringLiteral("/escaneos"));

  // A folder made only of blanks counts as not set, so the one from group 3 stays, with its slash.
  // The scanner keys are no longer in the configuration, and after the restart their fields must
  // be empty, 0 and false.
  raiz.EscribirPuesto(QStringLiteral("CONFIG.VZK"), {QStringLiteral("DUVURO_RUTA_IMPORTACION_DOCUMENTOS=   ")});
  IniciarParametrosActual();
  AplicarFilasParametros({{{"COD", 3}, {"NOMEMP", "/imagenes"}}});
  AplicarConfiguracionEscaner();
  EXPECT_TRUE(ParametrosActual().NombreEscaner.isEmpty());
  EXPECT_EQ(ParametrosActual().NumeroEscaner, 0);
  EXPECT_FALSE(ParametrosActual().VentanaConfigEscaner);
  EXPECT_EQ(ParametrosActual().RutaImportacionImagenes, QStringLiteral("/imagenes/"));
}

}  // namespace
