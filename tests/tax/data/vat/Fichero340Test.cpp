// The hand-over of a saved Modelo 340 to its writer: the file name, the
// declarant's record, the tax-id field each book's line goes to, and the
// run on both engines from the stored header and books (in book and line
// order, the other declarations left out), with the agency folder checked
// first and a writer that fails reported rather than announced.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "data/Tablas.h"
#include "support/EmpresaPantalla.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "tax/data/vat/Fichero340.h"
#include "tax/data/vat/Modelo340.h"

namespace {

// The smallest writer: it keeps what it is given.
class TEscritorFalso final : public TEscritorModelo340 {
 public:
  // Wipes the whole record, so whatever a caller filled in earlier is lost. The run on the engines
  // ends with the previous declaration's number still in place, which holds only if the header is
  // prepared after this call.
  void InicializarMaestro340(RegistroMaestro340& m) override {
    m = RegistroMaestro340();
    llamadas << QStringLiteral("InicializarMaestro340");
  }
  bool AbrirFichero340(RegistroMaestro340&) override {
    llamadas << QStringLiteral("AbrirFichero340");
    return abre;
  }
  void InicializarDetalle340(RegistroDetalle340& d) override { d = RegistroDetalle340(); }
  // The count lives in the caller's header, not in the writer: it starts at 0 after the reset and
  // grows by one per line, so four lines reach GenerarModelo340 as TotalRegistros 4.
  void GrabarDetalle340(RegistroMaestro340& m, const RegistroDetalle340& d) override {
    ++m.TotalRegistros;
    detalles << d;
  }
  // Keeps a copy of the header before adding the error, so maestro shows what was handed over,
  // while the error text goes back to the caller in its own m.
  bool GenerarModelo340(RegistroMaestro340& m) override {
    llamadas << QStringLiteral("GenerarModelo340");
    maestro = m;
    if (!genera) m.Errores << QStringLiteral("Se ha producido un error en el acceso a la ruta");
    return genera;
  }
  // Both answers start as success; a test that wants a failure changes its flag before the run.
  bool abre = true;
  bool genera = true;
  QStringList llamadas;
  QList<RegistroDetalle340> detalles;
  RegistroMaestro340 maestro;
};

// The period is padded to two digits (4 gives "04", 12 stays "12") and the company code closes the
// name. The declaration type is not an argument, so it cannot show in the name.
TEST(Fichero340, NombreDelFichero) {
  EXPECT_EQ(NombreFichero340(2014, 4, QStringLiteral("EMP1")), "340_2014_04_EMP1.340");
  EXPECT_EQ(NombreFichero340(2014, 3, QStringLiteral("C01")), "340_2014_03_C01.340");
  EXPECT_EQ(NombreFichero340(2013, 12, QStringLiteral("EMP1")), "340_2013_12_EMP1.340");
}

// One declaration type with the two flags expected from it: type 1 sets neither, 2 only
// Complementaria, 3 only Sustitutiva.
struct CasoTipo {
  int Tipo;
  bool Complementaria, Sustitutiva;
};
class Maestro340 : public ::testing::TestWithParam<CasoTipo> {};
// The company data comes in as an argument, so this test fills a local p and needs neither a
// database nor the global parameters.
TEST_P(Maestro340, ElTipoMarcaSoloSuCasilla) {
  TParametrosActual p;
  p.CIF = QStringLiteral("B12345674");
  p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
  p.Telefono = QStringLiteral("915551234");
  p.PersonaContacto = QStringLiteral("Ana Pérez");
  p.RutaFicherosAEAT = QStringLiteral("/agencia/");
  RegistroMaestro340 m;
  // The braces give year, type, period and company, in that order. Type and period are both plain
  // integers, so swapping them would still compile; the checks on Periodo and on the two flags
  // would catch it.
  PrepararMaestro340(m, {2014, GetParam().Tipo, 4, QStringLiteral("EMP1")}, p, QStringLiteral("3402014040001"),
                     QStringLiteral("ABCDEF1234567890"));
  EXPECT_EQ(m.Ejercicio, 2014);
  EXPECT_EQ(m.Periodo, 4);
  EXPECT_EQ(m.RutaFichero, "/agencia/");
  // Expected for all three types: a complementary or substitute declaration gets the same file
  // name as the ordinary one of its period.
  EXPECT_EQ(m.NombreFichero, "340_2014_04_EMP1.340");
  EXPECT_EQ(m.NIFEntidad, "B12345674");
  EXPECT_EQ(m.NombreEntidad, "Muñoz & Hijos, S.L.");
  EXPECT_EQ(m.TelefonoContacto, "915551234");
  EXPECT_EQ(m.NombreContacto, "Ana Pérez");
  EXPECT_EQ(m.Complementaria, GetParam().Complementaria);
  EXPECT_EQ(m.Sustitutiva, GetParam().Sustitutiva);
  // The previous declaration's number is copied as given even for type 1, whose flags are both
  // false.
  EXPECT_EQ(m.DecAnterior, "3402014040001");
  EXPECT_EQ(m.Codigo303, "ABCDEF1234567890");
}
INSTANTIATE_TEST_SUITE_P(Tipos, Maestro340,
                         ::testing::Values(CasoTipo{1, false, false}, CasoTipo{2, true, false},
                                           CasoTipo{3, false, true}));

// The first member becomes the suffix of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct CasoNIF {
  const char* nombre;
  TLibro340 Libro;
  int Claide;
  bool Espanol;
};
class DetalleNIF340 : public ::testing::TestWithParam<CasoNIF> {};
// Issued and received lines choose by the identification key: 0 and 1 go to the Spanish field, 2
// and 6 to the foreign one. The other two books ignore it here: the intra line is foreign even
// with key 1, the investment goods line Spanish even with key 2. The field not chosen must stay
// empty.
TEST_P(DetalleNIF340, CadaLibroEligeElCampoDelNIF) {
  TLinea340 l;
  l.NIF = QStringLiteral("X1");
  l.ClaveIdentificacion = GetParam().Claide;
  RegistroDetalle340 d;
  PrepararDetalle340(d, GetParam().Libro, l);
  EXPECT_EQ(d.NIFDeclarado, GetParam().Espanol ? "X1" : "");
  EXPECT_EQ(d.NIFDeclaradoExtran, GetParam().Espanol ? "" : "X1");
}
INSTANTIATE_TEST_SUITE_P(Libros, DetalleNIF340,
                         ::testing::Values(CasoNIF{"EmitidaClave1", lbEmitidas, 1, true},
                                           CasoNIF{"EmitidaClave0", lbEmitidas, 0, true},
                                           CasoNIF{"EmitidaClave2", lbEmitidas, 2, false},
                                           CasoNIF{"RecibidaClave1", lbRecibidas, 1, true},
                                           CasoNIF{"RecibidaClave6", lbRecibidas, 6, false},
                                           CasoNIF{"IntraClave1", lbIntra, 1, false},
                                           CasoNIF{"BienesClave2", lbBienes, 2, true}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// One line with every column filled goes through the four books, so a column that a book does not
// take shows up as a zero in its record instead of passing unnoticed.
TEST(Detalle340, CadaLibroLlevaSusColumnas) {
  TLinea340 l;
  l.Numero = 7;
  l.Clave = 22;
  l.Base = 100;
  l.TipoRecargo = 5.2;
  l.CuotaRecargo = 5.2;
  l.FechaPago = 20140410;
  l.ImportePago = 50;
  l.MedioPago = 1;
  l.DescripcionPago = QStringLiteral("CUENTA");
  l.TipoFactura = 2;
  l.Plazo = 30;
  // This text and IdentificacionBien differ on purpose of the checks below: both can end in
  // DescripcionBienes, the first for the intra book and the second for investment goods.
  l.DescripcionBienes = QStringLiteral("DESCRIPCION");
  l.Prorrata = 80.0;
  l.FechaInicio = 20140201;
  l.IdentificacionEntrega = QStringLiteral("ENTREGA");
  l.IdentificacionBien = QStringLiteral("BIEN");
  l.ClaveIdentificacion = 1;
  RegistroDetalle340 e, r, i, b;
  PrepararDetalle340(e, lbEmitidas, l);
  PrepararDetalle340(r, lbRecibidas, l);
  PrepararDetalle340(i, lbIntra, l);
  PrepararDetalle340(b, lbBienes, l);
  EXPECT_EQ(e.TipodeRegistro340, t3Emitidas);
  EXPECT_EQ(e.NumeroOrden, 7);
  EXPECT_EQ(e.ClaveOperacion, 22);
  EXPECT_EQ(e.CuotaRecargo, 5.2);
  EXPECT_EQ(e.FechaCriterioCaja, 20140410);
  EXPECT_EQ(e.NombreCriterioCaja, "CUENTA");
  EXPECT_EQ(r.TipodeRegistro340, t3Recibidas);
  EXPECT_EQ(r.CuotaRecargo, 0.0);  // the received book has no surcharge
  EXPECT_EQ(r.MedioCriterioCaja, 1);
  EXPECT_EQ(i.TipodeRegistro340, t3Intra);
  // The value matches TipoFactura, the one field of the line that holds a 2.
  EXPECT_EQ(i.Declarado, 2);
  EXPECT_EQ(i.Plazo, 30);
  EXPECT_EQ(i.DescripcionBienes, "DESCRIPCION");
  // The line does carry a payment date, 20140410, but the intra record leaves it out, unlike the
  // issued one.
  EXPECT_EQ(i.FechaCriterioCaja, 0);
  EXPECT_EQ(b.TipodeRegistro340, t3Bienes);
  EXPECT_EQ(b.Prorrata, 80);
  EXPECT_EQ(b.FechaUtilizacion, 20140201);
  EXPECT_EQ(b.IdentifEntrega, "ENTREGA");
  EXPECT_EQ(b.DescripcionBienes, "BIEN");
  EXPECT_EQ(b.ClaveIdentificacion, 0);  // not read for investment goods
}

// Each test runs once per engine on a new company with its own tables. The messages, the desktop
// and the company parameters are shared by the whole program, so they are reset around each test.
class Fichero340Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    Mensajes().Limpiar();
    Escritorio().Limpiar();
    ParametrosActual().Reiniciar();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    // Creating a table can take several statements, which depend on the engine and are run in the
    // order given.
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
    // QTemporaryDir gives its path without a final separator, so one is added to make it a folder
    // path like the "/agencia/" used above.
    p.RutaFicherosAEAT = carpeta.path() + QLatin1Char('/');
  }
  // The company is released first; then the parameters are reset, so that no later test finds a
  // folder that disappears with this fixture.
  void TearDown() override {
    e.reset();
    ParametrosActual().Reiniciar();
    Mensajes().Limpiar();
  }
  // 420 holds the declarations' headers and 421 to 424 the lines of the books; the fixture creates
  // all five even when a test fills only one.
  static constexpr int kFicheros[] = {420, 421, 422, 423, 424};
  QTemporaryDir carpeta;
  std::unique_ptr<TEmpresaPantalla> e;
  TEscritorFalso escritor;
};

TEST_P(Fichero340Motores, LosCuatroLibrosGrabadosEnSuOrden) {
  // Two headers share year and period and differ only in TIPDEC. The code "OTRO" belongs to type
  // 1, so finding it in the result would mean that the type was not part of the search.
  e->Insertar(420, {{"ANO", 2014}, {"TIPDEC", 2}, {"PER", 4}, {"COD303", "COD303"}, {"DECANT", "3402014040001"}});
  e->Insertar(420, {{"ANO", 2014}, {"TIPDEC", 1}, {"PER", 4}, {"COD303", "OTRO"}});
  e->Insertar(424, {{"ANO", 2014}, {"TIPDEC", 2}, {"PER", 4}, {"NUM", 1}, {"NIF", "A11111119"}});
  e->Insertar(421, {{"ANO", 2014}, {"TIPDEC", 2}, {"PER", 4}, {"NUM", 2}, {"NIF", "FR1"}, {"CLAIDE", 2}});
  e->Insertar(421, {{"ANO", 2014}, {"TIPDEC", 2}, {"PER", 4}, {"NUM", 1}, {"NIF", "B26636894"}, {"CLAIDE", 1},
                    {"BIVA", 1000.0}, {"TOTFAC", 1210.0}});
  e->Insertar(423, {{"ANO", 2014}, {"TIPDEC", 2}, {"PER", 4}, {"NUM", 1}, {"NIF", "FR2"}, {"CLAIDE", 2}});
  // A line of the type 1 declaration. Without the filter on type it would be a fifth record.
  e->Insertar(422, {{"ANO", 2014}, {"TIPDEC", 1}, {"PER", 4}, {"NUM", 1}, {"NIF", "ORDINARIA"}});
  // The answer is queued before the run, because the question about visiting the agency's page
  // comes up inside it.
  Mensajes().Responder(false);
  EXPECT_TRUE(GenerarFichero340({2014, 2, 4, QStringLiteral("EMP1")}, escritor));
  EXPECT_EQ(escritor.llamadas,
            QStringList({"InicializarMaestro340", "AbrirFichero340", "GenerarModelo340"}));
  QStringList d;
  for (const RegistroDetalle340& x : escritor.detalles)
    d << QStringLiteral("%1/%2/%3/%4").arg(x.TipodeRegistro340).arg(x.NumeroOrden).arg(x.NIFDeclarado,
                                                                                       x.NIFDeclaradoExtran);
  EXPECT_EQ(d, QStringList({"0/1/B26636894/", "0/2//FR1", "2/1//FR2", "3/1/A11111119/"}));
  EXPECT_EQ(escritor.maestro.TotalRegistros, 4);
  EXPECT_TRUE(escritor.maestro.Complementaria);
  EXPECT_EQ(escritor.maestro.DecAnterior, "3402014040001");
  EXPECT_EQ(escritor.maestro.Codigo303, "COD303");
  EXPECT_EQ(escritor.maestro.NombreFichero, "340_2014_04_EMP1.340");
  // Stops the test here if nothing was shown, since first() needs a list that is not empty.
  ASSERT_FALSE(Mensajes().procesos.isEmpty());
  EXPECT_EQ(Mensajes().procesos.first().texto, "Generando modelo 340");
  EXPECT_FALSE(Mensajes().procesos.first().botonCancelar);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"Fichero generado: " + carpeta.path() + "/340_2014_04_EMP1.340" +
                         "|¿ Desea acceder a la página Web de la Agencia Tributaria ?"}));
  // The refusal queued above means that no address is opened; the next test answers yes and
  // expects one.
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
}

// A declaration with a header and no lines is still a valid run: the file is generated with the
// declarant alone and the result is true.
TEST_P(Fichero340Motores, SinLineasSoloElDeclarante) {
  e->Insertar(420, {{"ANO", 2014}, {"TIPDEC", 1}, {"PER", 4}});
  Mensajes().Responder(true);
  EXPECT_TRUE(GenerarFichero340({2014, 1, 4, QStringLiteral("EMP1")}, escritor));
  EXPECT_TRUE(escritor.detalles.isEmpty());
  EXPECT_TRUE(escritor.llamadas.contains("GenerarModelo340"));
  EXPECT_EQ(Escritorio().direcciones.size(), 1);
}

// No header is stored either, yet the only message is about the folder, and the writer is not even
// initialised: the folder is settled before anything else.
TEST_P(Fichero340Motores, SinCarpetaNoSeEscribeNada) {
  ParametrosActual().RutaFicherosAEAT.clear();
  Mensajes().Responder(false);
  EXPECT_FALSE(GenerarFichero340({2014, 1, 4, QStringLiteral("EMP1")}, escritor));
  EXPECT_TRUE(escritor.llamadas.isEmpty());
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"Debe configurar la ruta en donde se grabará el fichero|Confirme si desea indicarla"}));
}

// No answer is queued, as no question is expected. The list holds just the writer's own error,
// with nothing after the bar, so an announcement of the file would make the comparison fail.
TEST_P(Fichero340Motores, UnEscritorQueFallaNoAnunciaElFichero) {
  e->Insertar(420, {{"ANO", 2014}, {"TIPDEC", 1}, {"PER", 4}});
  escritor.genera = false;
  EXPECT_FALSE(GenerarFichero340({2014, 1, 4, QStringLiteral("EMP1")}, escritor));
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Se ha producido un error en el acceso a la ruta|"}));
}

// Runs each test on both engines, with the engine's name as the suffix of the test.
INSTANTIATE_TEST_SUITE_P(Motores, Fichero340Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace
