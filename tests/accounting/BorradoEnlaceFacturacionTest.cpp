// The clearing of the links of the invoicing program's documents, on the
// local engine and Firebird: which posted documents a selection finds, the
// keys cleared and the deleted documents removed, in one transaction on
// the invoicing database.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/BorradoEnlaceFacturacion.h"
#include "accounting/EmpresaAdjunta.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "platform/db/ConexionBD.h"
#include "support/AplicacionInstalada.h"
#include "support/BaseDatosPrueba.h"
#include "support/EscrituraRechazada.h"
#include "support/FacturacionPrueba.h"

namespace {

// Every test starts from the same invoices and remittances, written by SetUp() into an invoicing
// database that is attached to the open application.
class BorradoEnlaceFacturacionTest : public ::testing::TestWithParam<TMotorBD>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    if (GetParam() == mbFirebird) {
      PrepararFirebirdPruebas();
      // The engine setting has to be in the installation's file before AbrirAplicacion() runs,
      // because the attachment below takes its engine from the open application.
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    fac = std::make_unique<TFacturacionPrueba>(raiz, GetParam());
    // A fatal assertion inside a called function only leaves that function; this wrapper ends
    // SetUp() too, so the code below never uses an application that failed to open.
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    enlace = std::make_unique<TEmpresaAdjunta>(*a, a->TipoBD, QStringLiteral("VZKREC"), QString(), fac->BD(),
                                               QList<int>{12, 13, 14, 15, 25, 26});
    ASSERT_TRUE(enlace->Abierta());
    // Invoices A/1..5 of 2024 posted as F/1..5 (A/4 marked deleted), A/6
    // not posted, B/1 of 2023 posted.
    for (int n = 1; n <= 6; ++n)
      fac->Factura(2024, "A", n, 12, 20240300 + n, 100 * n, 21, 21 * n,
                   {{"CONEJE", n == 6 ? "" : "2024"}, {"CONSER", n == 6 ? "" : "F"}, {"CONDOC", n == 6 ? 0 : n},
                    {"BOR", n == 4 ? "*" : ""}});
    // This invoice has number 1 like A/1, so a test that picks by number alone must also limit the
    // year.
    fac->Factura(2023, "B", 1, 12, 20230301, 10, 21, 2.1, {{"CONEJE", "2023"}, {"CONSER", "F"}, {"CONDOC", 9}});
    // The invoice marked deleted gets two lines and two amounts, so its removal can be followed
    // into both tables.
    for (int lin : {1, 2}) {
      fac->Fila(5013, {{"ANOFAC", 2024}, {"SER", "A"}, {"COD", 4}, {"LIN", lin}, {"DES", "x"}});
      fac->Fila(5015, {{"ANOFAC", 2024}, {"SER", "A"}, {"COD", 4}, {"LIN", lin}, {"OTR", 1}, {"IMP", 1.0}});
    }
    // The line of A/5, which is not marked deleted, shows that removing the lines of A/4 touches
    // no other invoice.
    fac->Fila(5013, {{"ANOFAC", 2024}, {"SER", "A"}, {"COD", 5}, {"LIN", 1}, {"DES", "x"}});
    for (int n : {3, 4, 5})
      fac->Fila(5025, {{"COD", n}, {"FEC", 20240300 + n}, {"CONEJE", "2024"}, {"CONSER", "R"}, {"CONDOC", n},
                       {"BOR", n == 4 ? "*" : ""}});
    // Remittance 6 has no posting key and must not be found, as with invoice A/6.
    fac->Fila(5025, {{"COD", 6}, {"FEC", 20240306}, {"CONDOC", 0}});
    // The only row of table 5026 belongs to remittance 4, so the table must end up empty once that
    // remittance is removed.
    fac->Fila(5026, {{"COD", 4}, {"LIN", 1}, {"FAC", 1}, {"ANO", 2024}, {"SER", "A"}, {"CLI", 12}, {"IMP", 1.0}});
  }
  void TearDown() override {
    // The attachment was built on the application and on the database of fac, so it is released
    // before either of them.
    enlace.reset();
    fac.reset();
    CerrarAplicacion();
  }
  static QStringList Documentos(const TSeleccionEnlaces& s) {
    QStringList r;
    // One line joins the document, its entry and an asterisk if it is marked deleted, as in
    // "2024.A.4 2024.F.4 *".
    for (const TDocumentoEnlazado& d : BuscarDocumentosEnlazados(s))
      r << d.Documento() + QLatin1Char(' ') + d.Asiento + (d.Borrado ? QStringLiteral(" *") : QString());
    return r;
  }
  int Condoc(int Fichero, const QString& Condicion) {
    // A null converts to 0, so a cleared key reads as 0 whether the column holds zero or null.
    return fac->Valor(Fichero, QStringLiteral("CONDOC"), Condicion, {}).toInt();
  }

  std::unique_ptr<TFacturacionPrueba> fac;
  std::unique_ptr<TEmpresaAdjunta> enlace;
};

TEST_P(BorradoEnlaceFacturacionTest, SoloLosDocumentosContabilizadosDeLaSeleccion) {
  // Zero or empty limits are open and given limits are inclusive. With TipoBorrado 2 the numbers
  // decide and the dates are ignored: an initial date in 2099 still finds A/5, and a final number
  // of 0 sets no upper limit.
  const struct {
    const char* Nombre;
    TSeleccionEnlaces Seleccion;
    QStringList Esperados;
  } casos[] = {
      {"Todas", {}, {"2023.B.1 2023.F.9", "2024.A.1 2024.F.1", "2024.A.2 2024.F.2", "2024.A.3 2024.F.3",
                     "2024.A.4 2024.F.4 *", "2024.A.5 2024.F.5"}},
      {"AnoYFechas", {.Ano = 2024, .FechaInicial = 20240302, .FechaFinal = 20240303},
       {"2024.A.2 2024.F.2", "2024.A.3 2024.F.3"}},
      {"SerieYNumeros", {.TipoBorrado = 2, .Serie = "A", .FechaInicial = 20990101, .CodigoInicial = 5},
       {"2024.A.5 2024.F.5"}},
      // A remittance search takes the number range only.
      {"Remesas", {.TipoDocumento = 2, .Ano = 1999, .Serie = "Z", .FechaInicial = 20990101, .CodigoFinal = 4},
       {"3 2024.R.3", "4 2024.R.4 *"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nombre);
    EXPECT_EQ(Documentos(c.Seleccion), c.Esperados);
  }
}

TEST_P(BorradoEnlaceFacturacionTest, BorrarEnlacesVaciaLaClaveYQuitaLosBorrados) {
  QList<TDocumentoEnlazado> marcados;
  // Limiting the year to 2024 keeps out B/1 of 2023, which would also pass the test for number 1.
  for (const TDocumentoEnlazado& d : BuscarDocumentosEnlazados({.Ano = 2024}))
    if (d.Numero == 1 || d.Numero == 4) marcados << d;
  for (const TDocumentoEnlazado& d : BuscarDocumentosEnlazados({.TipoDocumento = 2}))
    if (d.Numero == 3 || d.Numero == 4) marcados << d;
  QStringList avance;
  BorrarEnlaces(marcados, [&](const TDocumentoEnlazado& d) { avance << d.Documento(); });
  // Progress is reported once per document in the order of the list, invoices before remittances.
  EXPECT_EQ(avance, (QStringList{"2024.A.1", "2024.A.4", "3", "4"}));
  // A/1 is not marked deleted, so its row stays and only its posting key is emptied.
  EXPECT_EQ(Condoc(5012, QStringLiteral("ANOFAC = 2024 AND COD = 1")), 0);
  EXPECT_EQ(fac->Valor(5012, QStringLiteral("CONEJE"), QStringLiteral("ANOFAC = 2024 AND COD = 1"), {})
                .toString()
                .trimmed(),
            "");
  // A/2 was found by the search but not put in the list, so its link must remain.
  EXPECT_EQ(Condoc(5012, QStringLiteral("ANOFAC = 2024 AND COD = 2")), 2);
  // The deleted invoice with its lines and amounts; the others' stay.
  EXPECT_EQ(fac->Filas(5012, QStringLiteral("COD = 4")), 0);
  EXPECT_EQ(fac->Filas(5013, QStringLiteral("COD = 4")), 0);
  EXPECT_EQ(fac->Filas(5015, QStringLiteral("COD = 4")), 0);
  EXPECT_EQ(fac->Filas(5013, QStringLiteral("COD = 5")), 1);
  EXPECT_EQ(Condoc(5025, QStringLiteral("COD = 3")), 0);
  EXPECT_EQ(fac->Filas(5025, QStringLiteral("COD = 4")), 0);
  EXPECT_EQ(fac->Filas(5026), 0);
  EXPECT_EQ(Condoc(5025, QStringLiteral("COD = 5")), 5);
}

TEST_P(BorradoEnlaceFacturacionTest, UnFalloEnElTerceroNoBorraNinguno) {
  bool excepcion = false;
  // Updates of the row with COD 3 are made to fail, so the error comes after A/1 and A/2 have been
  // handled.
  RechazarEscrituraTabla(fac->Conexion(), fac->Tabla(5012), QStringLiteral("B3"), "UPDATE",
                         QStringLiteral("NEW.COD = 3"), excepcion);
  const QList<TDocumentoEnlazado> marcados = BuscarDocumentosEnlazados({.Ano = 2024});
  // With five documents in number order, A/3 is the third and two changes are waiting to be
  // undone.
  ASSERT_EQ(marcados.size(), 5);
  EXPECT_THROW(BorrarEnlaces(marcados), ErrorBaseDatos);
  // Each CONDOC still equals its invoice number, which proves that the changes to A/1 and A/2 were
  // rolled back and that A/4 still exists.
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(Condoc(5012, QStringLiteral("ANOFAC = 2024 AND COD = %1").arg(n)), n);
  EXPECT_EQ(fac->Filas(5013, QStringLiteral("COD = 4")), 2);
}

INSTANTIATE_TEST_SUITE_P(Motores, BorradoEnlaceFacturacionTest, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
