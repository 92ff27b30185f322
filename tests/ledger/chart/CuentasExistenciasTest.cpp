// The stock accounts screen (84): the subaccount file chosen by content,
// the variation subaccounts and the stock values of a period saved from
// the keyboard, an unknown subaccount refused without a record, and the
// hand-over from a subaccount screen (read, focus, close after saving).

#include <gtest/gtest.h>

#include <QPointer>

#include "ledger/EmpresaLedger.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "ledger/chart/P84.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

namespace {

// Each test runs once per engine against a company with three subaccounts in file 5 and one year
// in file 20. SetUp adds no row to file 415, which is the condition under which the screen edits
// file 5.
class CuentasExistencias : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaLedger>(GetParam());
    // Shorter codes are filled with zeros up to this length, so a test types 3001 and expects
    // 30000001, or 7101 and expects 71000001.
    ParametrosActual().DigitosPlan = 8;
    for (const char* cod : {"30000001", "61000001", "71000001"})
      e->Insertar(5, {{"COD", cod}, {"NOM", QStringLiteral("Subcuenta %1").arg(cod)}});
    e->Insertar(20, {{"COD", "2005"}, {"NOM", "Ejercicio 2005"}});
  }
  // The parameters and the hand-over data are global, so both are reset here. Otherwise a test
  // that stops early with CuentaPaso still set would pass it on to the next screen.
  void TearDown() override {
    ParametrosActual().Reiniciar();
    DatosPrincipal().Reiniciar();
    e.reset();
  }
  // Leaving the field is part of the helper because the expanded code, the record read and the new
  // focus are all checked right after it returns.
  static void Escribir(QWidget* Campo, const QString& Texto) {
    Campo->setFocus();
    Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  std::unique_ptr<TEmpresaLedger> e;
};

TEST_P(CuentasExistencias, SinSubcuentas2008EditaElFichero5) {
  TF84 p;
  ASSERT_TRUE(MostrarActiva(&p));
  EXPECT_EQ(p.Barra1->Fichero(), 5);
  Escribir(p.Codigo->Edicion, QStringLiteral("3001"));
  EXPECT_EQ(p.Codigo->Text(), QStringLiteral("30000001"));
  EXPECT_FALSE(p.Barra1->Insertar);
  EXPECT_EQ(Teclado::Foco(), p.Positivas->Edicion);
  Escribir(p.Positivas->Edicion, QStringLiteral("6101"));
  Escribir(p.Negativas->Edicion, QStringLiteral("7101"));
  EXPECT_EQ(p.Negativas->Text(), QStringLiteral("71000001"));
  Escribir(p.Ejercicio->Edicion, QStringLiteral("2005"));
  // The decimal comma is typed as a user would, and 100,5 must be stored as 100.5. The index in
  // Existencias gives the column: 0 goes to EXI0 and 13 to EXI13.
  Escribir(p.Existencias[0]->Edicion, QStringLiteral("100,5"));
  Escribir(p.Existencias[13]->Edicion, QStringLiteral("200"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // Only the subaccount on screen receives the two variation codes. The other rows end in "::"
  // because both of their columns stay empty.
  EXPECT_EQ(e->Filas(5, "COD", {"EXIPOS", "EXINEG"}),
            (QStringList{"30000001:Subcuenta 30000001:61000001:71000001", "61000001:Subcuenta 61000001::",
                         "71000001:Subcuenta 71000001::"}));
  const QList<QVariantMap> valores = e->Empresa().Filas(16, QStringLiteral("SUB, EJE"));
  // Both stock values belong to the same subaccount and year, so they share one row of file 16.
  ASSERT_EQ(valores.size(), 1);
  EXPECT_EQ(valores[0].value("SUB").toString().trimmed(), QStringLiteral("30000001"));
  EXPECT_EQ(valores[0].value("EJE").toString().trimmed(), QStringLiteral("2005"));
  EXPECT_DOUBLE_EQ(valores[0].value("EXI0").toDouble(), 100.5);
  EXPECT_DOUBLE_EQ(valores[0].value("EXI13").toDouble(), 200);
}

TEST_P(CuentasExistencias, SubcuentaDesconocidaNoSeCrea) {
  TF84 p;
  ASSERT_TRUE(MostrarActiva(&p));
  Escribir(p.Codigo->Edicion, QStringLiteral("3009"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Subcuenta no codificada|"});
  EXPECT_EQ(p.Codigo->Text(), QString());
  // Saving with the refused code already cleared must leave just the three rows inserted by SetUp.
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(e->Filas(5, "COD").size(), 3);
}

TEST_P(CuentasExistencias, ConSubcuentas2008EditaElFichero415) {
  // The row has to exist before the screen is built, since the file number is checked without ever
  // showing the screen.
  e->Insertar(415, {{"COD", "30000002"}, {"NOM", "Mercaderías"}});
  TF84 p;
  EXPECT_EQ(p.Barra1->Fichero(), 415);
  EXPECT_EQ(p.Codigo->FicheroSalida, 415);
  EXPECT_EQ(p.Negativas->FicheroSalida, 415);
}

TEST_P(CuentasExistencias, DesdeLaSubcuentaLeeYSeCierraAlGrabar) {
  DatosPrincipal().CuentaPaso = QStringLiteral("30000001");
  auto* p = new TF84;
  // Saving may hide the screen or destroy it. The QPointer turns null in the second case, so the
  // check below accepts both outcomes and the final delete either frees the screen or does
  // nothing.
  QPointer<TF84> vivo(p);
  ASSERT_TRUE(MostrarActiva(p));
  DatosPrincipal().CuentaPaso.clear();
  EXPECT_TRUE(p->VienedeSubcuentas);
  EXPECT_EQ(p->Codigo->Text(), QStringLiteral("30000001"));
  EXPECT_FALSE(p->Barra1->Insertar);
  EXPECT_EQ(Teclado::Foco(), p->Positivas->Edicion);
  Teclado::Teclear(QStringLiteral("6101"));
  Teclado::Salir();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(!vivo || !vivo->isVisible());
  EXPECT_EQ(e->Filas(5, "COD", {"EXIPOS"}).value(0), QStringLiteral("30000001:Subcuenta 30000001:61000001"));
  delete vivo.data();
}

INSTANTIATE_TEST_SUITE_P(Motores, CuentasExistencias, ::testing::Values(mbLocal, mbFirebird), NombreMotor);

}  // namespace
