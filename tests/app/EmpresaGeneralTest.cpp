// The company's identity in the family's common database (file 45009).

#include <gtest/gtest.h>

#include "app/EmpresaGeneral.h"
#include "support/ComunPrueba.h"

namespace {

// The columns of file 45009 as the shipped catalogue gives them.
QList<TFieldDef> CamposEmpresas() {
  QList<TFieldDef> c;
  // Text columns, each made 60 characters wide; the values of Ejemplo() have to fit, or the engine
  // would refuse or cut them and the comparison would fail.
  for (const char* t : {"NIF", "NOM", "NOMCOM", "TIPVIA", "DOMVIA", "NUMVIA", "ESCVIA", "PISVIA", "PUEVIA",
                        "DIR", "POB", "PRO", "TEL", "FAX", "MAIL", "WEB", "LET", "CCC", "CONNOM", "CONTEL",
                        "CONMAI", "REPNIF", "REPNOM", "EPIACT", "CNAE", "CNAE93", "NOMACT", "BDNOM",
                        "BDEST", "BDCON", "BDREC", "BDIMP"})
    c << Definicion(QString::fromLatin1(t), ftString, 60);
  // Integer columns, the postal code and the program codes among them.
  for (const char* e : {"POS", "CODADM", "FECCON", "TIPEMP", "TIPACT", "CODNOM", "CODEST", "CODREC", "CODIMP"})
    c << Definicion(QString::fromLatin1(e), ftInteger);
  return c;
}

TEmpresaGeneral Ejemplo() {
  // Names carry ñ and accented letters, so the round trip also covers the character set of the
  // connection.
  TEmpresaGeneral e;
  e.NIF = QStringLiteral("B12345678");
  e.Nombre = QStringLiteral("Construcciones Peñalba, S.L.");
  e.NombreComercial = QStringLiteral("Peñalba");
  e.TipoVia = QStringLiteral("CL");
  e.DomicilioVia = QStringLiteral("Mayor");
  e.NumeroVia = QStringLiteral("12");
  e.EscaleraVia = QStringLiteral("B");
  e.PisoVia = QStringLiteral("3");
  e.PuertaVia = QStringLiteral("D");
  e.Direccion = QStringLiteral("Calle Mayor, 12");
  // An integer field, stored as such, while the street number above is text.
  e.CodigoPostal = 28013;
  e.Poblacion = QStringLiteral("Madrid");
  e.Provincia = QStringLiteral("Madrid");
  e.Telefono = QStringLiteral("910000000");
  e.Fax = QStringLiteral("910000001");
  e.EMail = QStringLiteral("info@obrien.es");
  e.CodAdministracion = 28600;
  e.CCC = QStringLiteral("21000418401234567891");
  e.NombreContacto = QStringLiteral("Ana Peña");
  e.TelefonoContacto = QStringLiteral("600000000");
  e.MailContacto = QStringLiteral("ana@obrien.es");
  e.NombreRepresentante = QStringLiteral("Luis Gómez");
  e.NIFRepresentante = QStringLiteral("12345678Z");
  e.PaginaWeb = QStringLiteral("obrien.es");
  e.TipoActividad = 2;
  e.EpigrafeActividad = QStringLiteral("501.1");
  e.NombreActividad = QStringLiteral("Construcción");
  e.LetrasEtiqueta = QStringLiteral("OB");
  e.CNAE = QStringLiteral("4121");
  e.CNAE93 = QStringLiteral("4521");
  // The date travels as an integer of year, month and day: 20010315 is 15 March 2001.
  e.FechaConstitucion = 20010315;
  e.TipoEmpresa = 3;
  // Each program's database and code differs from the others, so a value
  // written to its neighbour's column shows.
  e.BDNOM = QStringLiteral("NOM1");
  e.BDCON = QStringLiteral("CON1");
  e.BDIMP = QStringLiteral("IMP1");
  e.BDREC = QStringLiteral("REC1");
  e.BDEST = QStringLiteral("EST1");
  e.EmpresaNOM = 11;
  e.EmpresaIMP = 13;
  e.EmpresaEST = 17;
  e.EmpresaREC = 19;
  return e;
}

// Puts the fields of both records in the same order in two lists. The texts are joined into one
// string, so a failure prints the whole record and a shifted value can be seen beside its
// neighbours. A new field of TEmpresaGeneral has to go into both lists at the same place, or the
// tests will not look at it.
void Comparar(const TEmpresaGeneral& x, const TEmpresaGeneral& y) {
  const QStringList tx = {x.NIF, x.Nombre, x.NombreComercial, x.TipoVia, x.DomicilioVia, x.NumeroVia,
                          x.EscaleraVia, x.PisoVia, x.PuertaVia, x.Direccion, x.Poblacion, x.Provincia,
                          x.Telefono, x.Fax, x.EMail, x.CCC, x.NombreContacto, x.TelefonoContacto,
                          x.MailContacto, x.NombreRepresentante, x.NIFRepresentante, x.PaginaWeb,
                          x.EpigrafeActividad, x.NombreActividad, x.LetrasEtiqueta, x.CNAE, x.CNAE93,
                          x.BDNOM, x.BDCON, x.BDIMP, x.BDREC, x.BDEST};
  const QStringList ty = {y.NIF, y.Nombre, y.NombreComercial, y.TipoVia, y.DomicilioVia, y.NumeroVia,
                          y.EscaleraVia, y.PisoVia, y.PuertaVia, y.Direccion, y.Poblacion, y.Provincia,
                          y.Telefono, y.Fax, y.EMail, y.CCC, y.NombreContacto, y.TelefonoContacto,
                          y.MailContacto, y.NombreRepresentante, y.NIFRepresentante, y.PaginaWeb,
                          y.EpigrafeActividad, y.NombreActividad, y.LetrasEtiqueta, y.CNAE, y.CNAE93,
                          y.BDNOM, y.BDCON, y.BDIMP, y.BDREC, y.BDEST};
  EXPECT_EQ(tx.join('|'), ty.join('|'));
  // The integer fields go apart, so no conversion to text can hide a difference.
  const QList<int> nx = {x.CodigoPostal, x.CodAdministracion, x.TipoActividad, x.FechaConstitucion,
                         x.TipoEmpresa, x.EmpresaNOM, x.EmpresaIMP, x.EmpresaEST, x.EmpresaREC};
  const QList<int> ny = {y.CodigoPostal, y.CodAdministracion, y.TipoActividad, y.FechaConstitucion,
                         y.TipoEmpresa, y.EmpresaNOM, y.EmpresaIMP, y.EmpresaEST, y.EmpresaREC};
  EXPECT_EQ(nx, ny);
}

// One company per engine, with the table of file 45009 made by hand in its common database.
// EmpresaGeneral() gives a reference to a record shared by the routines and the tests: reading
// fills it, and the tests inspect or reset it between calls.
class EmpresaGeneralMotor : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    empresa = std::make_unique<TEmpresaPrueba>(GetParam());
    // The key is NIF, so the engine itself would refuse a second row for the same company.
    empresa->Comun().Conexion()->Ejecutar(
        SentenciaCrearTabla(GetParam(), QStringLiteral("VZK009"), CamposEmpresas(), {"NIF"}));
    // The shared record outlives a test; without the reset, values read by the one before could
    // satisfy a comparison here.
    EmpresaGeneral() = TEmpresaGeneral();
  }
  void TearDown() override {
    // The file is closed while the company, and the application inside it, still exist.
    empresa->a->CerrarFichero(45009);
    empresa.reset();
  }
  // Counts through the connection and not through the routines under test, so it also works when
  // these are switched off.
  int Filas() {
    return empresa->Comun().Conexion()->Ejecutar(QStringLiteral("SELECT NIF FROM VZK009")).Filas.size();
  }
  std::unique_ptr<TEmpresaPrueba> empresa;
};

// Covers the two ways of loading, the search that tells whether the company exists and the plain
// read.
TEST_P(EmpresaGeneralMotor, CadaCampoVuelveASuColumna) {
  GrabarEmpresaGeneral(Ejemplo());
  ASSERT_TRUE(BuscarEmpresaGeneral(QStringLiteral("B12345678")));
  Comparar(EmpresaGeneral(), Ejemplo());
  // Emptied in between, so the second comparison cannot pass on what the search left behind.
  EmpresaGeneral() = TEmpresaGeneral();
  LeerEmpresaGeneral(QStringLiteral("B12345678"));
  Comparar(EmpresaGeneral(), Ejemplo());
}

// Saving an existing NIF has to update its row. The second record has a zero code and an empty
// database name on purpose: an update that skipped empty values would leave the old 19 and EST1.
TEST_P(EmpresaGeneralMotor, GrabarDosVecesDejaUnRegistroConLoUltimo) {
  GrabarEmpresaGeneral(Ejemplo());
  TEmpresaGeneral segunda = Ejemplo();
  segunda.Nombre = QStringLiteral("Otra, S.A.");
  segunda.EmpresaREC = 0;
  segunda.BDEST.clear();
  GrabarEmpresaGeneral(segunda);
  EXPECT_EQ(Filas(), 1);
  ASSERT_TRUE(BuscarEmpresaGeneral(QStringLiteral("B12345678")));
  Comparar(EmpresaGeneral(), segunda);
}

// The two calls treat an unknown NIF differently. The search answers false and leaves the shared
// record as it was; the read replaces it with an empty one that carries the requested NIF.
TEST_P(EmpresaGeneralMotor, UnNIFQueNoEstaSeLeeVacioYNoSeEncuentra) {
  GrabarEmpresaGeneral(Ejemplo());
  LeerEmpresaGeneral(QStringLiteral("B12345678"));
  EXPECT_FALSE(BuscarEmpresaGeneral(QStringLiteral("A00000000")));
  Comparar(EmpresaGeneral(), Ejemplo());

  LeerEmpresaGeneral(QStringLiteral("A00000000"));
  TEmpresaGeneral vacia;
  vacia.NIF = QStringLiteral("A00000000");
  Comparar(EmpresaGeneral(), vacia);
}

// With the flag off the routines must do nothing even though the database is there: no row is
// written, the search finds nothing and the shared record keeps the empty state of SetUp.
TEST_P(EmpresaGeneralMotor, SinBaseComunNoSeHaceNada) {
  empresa->a->HayVZKComun = false;
  GrabarEmpresaGeneral(Ejemplo());
  EXPECT_EQ(Filas(), 0);
  EXPECT_FALSE(BuscarEmpresaGeneral(QStringLiteral("B12345678")));
  LeerEmpresaGeneral(QStringLiteral("B12345678"));
  EXPECT_TRUE(EmpresaGeneral().NIF.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, EmpresaGeneralMotor, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& info) { return std::string(NombreMotor(info.param)); });

}  // namespace
