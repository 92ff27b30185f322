// The draft of a saved settlement up to 2013 (file 409) on every engine:
// the record filled from the stored return and the company, the account
// written only where there is something to pay by debit or to refund, the
// complementary return's receipt, and the output the dialog chose.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/DatosPrincipal.h"
#include "data/Tablas.h"
#include "support/EmpresaPantalla.h"
#include "support/TablasCatalogo.h"
#include "tax/data/vat/FicheroLiquidacion303.h"
#include "tax/data/ModosImpresion.h"

namespace {

// Saves settlement rows in file 409 on each database engine and checks the record that
// RellenarBorrador303 builds from them. The fixture creates the table in a fresh company and
// prepares the company data in d. Each test completes d with the choices of the dialog, inserts
// its rows and then asks for a year and a period. Parameters, periods and main data are shared by
// the whole process, so they are reset around the tests.
class BorradorLiquidacion303 : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    tablas_catalogo::ColumnasInstaladas(409);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(409),
                                                        tablas_catalogo::ColumnasInstaladas(409), false))
      e->Conexion()->Ejecutar(s);
    d.CIF = QStringLiteral("B12345674");
    d.NombreEmpresa = QStringLiteral("Muñoz & Hijos, S.L.");
    d.Poblacion = QStringLiteral("Madrid");
    // The record shows this account without its first four characters and cut into groups of 4, 4,
    // 2 and 10 digits joined by points.
    d.Cuenta = QStringLiteral("ES9121000418450200051332");
  }
  void TearDown() override {
    // The company is released before the shared parameters and periods are reset for the next
    // test.
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  std::unique_ptr<TEmpresaPantalla> e;
  TDatosBorrador303 d;
};

TEST_P(BorradorLiquidacion303, ElBorradorDeLaLiquidacionGuardada) {
  // An amount to pay with payment mode 2 is a direct debit, so the draft must carry the account.
  e->Insertar(409, {{"ANO", 2013}, {"PER", 1}, {"TIPDEC", 1}, {"FECEMI", 20130420}, {"CAS1", 10200.0}, {"CAS2", 21.0},
                    {"CAS3", 2142.0}, {"CAS48", 1260.0}, {"IMPCOM", 0.0}, {"IMPING", 1260.0}, {"MODPAG", 2},
                    {"DEV", 0.0}});
  // Type 2 with a receipt number makes this the complementary return. It has 300.00 to refund and
  // nothing to pay.
  e->Insertar(409, {{"ANO", 2013}, {"PER", 2}, {"TIPDEC", 2}, {"JUS", "3030000000012"}, {"IMPING", 0.0},
                    {"IMPCOM", 150.0}, {"DEV", 300.0}, {"MODPAG", 1}, {"SINACT", "*"}});
  d.Mensual = false;
  d.RegDevolucion = true;
  // Output 4 is the mail; the tests below use 2 for the printer and 3 for the PDF.
  d.TipoSalida = 4;
  d.Mail = QStringLiteral("gestor@example.com");
  d.Asunto = QStringLiteral("Modelo 303. Primer trimestre. Ejercicio 2013");
  d.Mensaje = QStringLiteral("Borrador adjunto");
  RegistroBorrador303 r;
  ASSERT_TRUE(RellenarBorrador303(2013, 1, d, r));
  EXPECT_EQ(r.Ano, 2013);
  EXPECT_EQ(r.Periodo, 1);
  EXPECT_EQ(r.Fecha, 20130420);
  EXPECT_EQ(r.NIF, QStringLiteral("B12345674"));
  EXPECT_EQ(r.Nombre, QStringLiteral("Muñoz & Hijos, S.L."));
  EXPECT_EQ(r.Poblacion, QStringLiteral("Madrid"));
  // Amounts are compared as whole hundredths, so 10200.0 becomes 1020000 and the tiny errors of a
  // double do not matter.
  EXPECT_EQ(llround(r.Casillas[1] * 100), 1020000);
  EXPECT_EQ(llround(r.Casillas[2] * 100), 2100);
  EXPECT_EQ(llround(r.Casillas[48] * 100), 126000);
  EXPECT_EQ(llround(r.AIngresar * 100), 126000);
  EXPECT_TRUE(r.AdeudoenCuenta);
  EXPECT_EQ(r.CCC, QStringLiteral("2100.0418.45.0200051332"));
  EXPECT_EQ(llround(r.ADevolver * 100), 0);
  // With nothing to refund the account stays out of this field, although the company has one.
  EXPECT_EQ(r.CCCDevolver, QString());
  EXPECT_TRUE(r.RegDevolucion);
  EXPECT_FALSE(r.Complementaria);
  EXPECT_FALSE(r.SinActividad);
  EXPECT_EQ(r.ModoImpresion, miMail);
  EXPECT_EQ(r.eMail, QStringLiteral("gestor@example.com"));
  EXPECT_EQ(r.Asunto, QStringLiteral("Modelo 303. Primer trimestre. Ejercicio 2013"));
  EXPECT_EQ(r.Mensaje, QStringLiteral("Borrador adjunto"));

  // The complementary return of the second quarter: a refund to the
  // account, nothing to pay, no activity, its receipt; to the printer.
  d.TipoSalida = 2;
  d.RegDevolucion = false;
  RegistroBorrador303 s;
  ASSERT_TRUE(RellenarBorrador303(2013, 2, d, s));
  EXPECT_EQ(llround(s.AIngresar * 100), 0);
  EXPECT_FALSE(s.AdeudoenCuenta);
  // The same account now appears only on the refund side, since there is nothing to pay.
  EXPECT_EQ(s.CCC, QString());
  EXPECT_EQ(llround(s.ADevolver * 100), 30000);
  EXPECT_EQ(s.CCCDevolver, QStringLiteral("2100.0418.45.0200051332"));
  EXPECT_EQ(llround(s.ACompensar * 100), 15000);
  EXPECT_TRUE(s.SinActividad);
  EXPECT_TRUE(s.Complementaria);
  EXPECT_EQ(s.Justificante, QStringLiteral("3030000000012"));
  EXPECT_EQ(s.ModoImpresion, miImpresora);
  EXPECT_EQ(s.Copias, 1);
  // The address is still in d from the first draft, but it is not copied when the output is not
  // mail.
  EXPECT_EQ(s.eMail, QString());
}

// A cash payment names no account; a period that was never saved gives no
// draft.
TEST_P(BorradorLiquidacion303, SinCuentaParaElEfectivoYSinBorradorSinLiquidacion) {
  // Payment mode 1 with an amount to pay is the cash case: the amount is kept and the account left
  // empty.
  e->Insertar(409, {{"ANO", 2013}, {"PER", 3}, {"TIPDEC", 1}, {"IMPING", 500.0}, {"MODPAG", 1}});
  d.TipoSalida = 3;
  RegistroBorrador303 r;
  ASSERT_TRUE(RellenarBorrador303(2013, 3, d, r));
  EXPECT_EQ(llround(r.AIngresar * 100), 50000);
  EXPECT_FALSE(r.AdeudoenCuenta);
  EXPECT_EQ(r.CCC, QString());
  EXPECT_EQ(r.ModoImpresion, miPDF);
  RegistroBorrador303 vacio;
  // A mark to show that a failed call leaves the year of the caller's record as it was.
  vacio.Ano = 1999;
  EXPECT_FALSE(RellenarBorrador303(2013, 4, d, vacio));
  EXPECT_EQ(vacio.Ano, 1999);
}

INSTANTIATE_TEST_SUITE_P(Motores, BorradorLiquidacion303, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace
