// The company dialogs by keyboard alone, offscreen: Enter on the focused
// button of "Datos Depósito de Cuentas" presses it, and in the new-company
// dialog the first Tab after the chart chosen with Enter reaches "Dígitos
// Plan".

#include <QApplication>
#include <QComboBox>
#include <QAbstractItemView>
#include <QPushButton>
#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "accounting/ParametrosEmpresa.h"
#include "admin/P91B.h"
#include "admin/P91Crear.h"
#include "controls/Entrada.h"
#include "platform/db/ConexionBD.h"
#include "support/AplicacionInstalada.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

// Tab until the focus is on Boton; false when it never gets there.
bool TabHasta(QWidget* Boton) {
  for (int i = 0; i < 30 && QApplication::focusWidget() != Boton; ++i) Teclado::Salir();
  return QApplication::focusWidget() == Boton;
}

// "Datos Depósito de Cuentas" opened by the filing screens: the volume
// typed, Tab to a button and Enter. "Aceptar" closes and writes the
// registry's record 40 and the parameters; "Cancelar" closes and leaves
// them as they were.
struct TCasoBotonDeposito {
  const char* Nombre;
  QPushButton* TF91B::*Boton;
  int Tomo;  // the volume stored after
};

void PrintTo(const TCasoBotonDeposito& c, std::ostream* os) { *os << c.Nombre; }

class DepositoIntro : public ::testing::TestWithParam<TCasoBotonDeposito>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
  }
  void TearDown() override { CerrarAplicacion(); }
  TConexionBD* Demo() { return ConexionLocal(raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO"))); }
};

TEST_P(DepositoIntro, IntroPulsaElBotonConElFoco) {
  const TCasoBotonDeposito& c = GetParam();
  Demo()->Ejecutar(QStringLiteral("INSERT INTO DEMO012 (COD, EMP1, EMP2, EMP3, SOPIV1) VALUES (40, 8, 10, 20, 'B-7')"));
  LeerParametrosEmpresa();
  TF91B d;
  bool cerrada = false;
  AlMostrarseModal([&](QWidget*) {
    d.Tomo->Foco();
    Teclado::Pulsar(Qt::Key_End);
    Teclado::Teclear(QStringLiteral("5"));
    ASSERT_TRUE(TabHasta(d.*c.Boton));
    Teclado::Pulsar(Qt::Key_Return);
    cerrada = !d.isVisible();
    // Still open: closed without giving anything back.
    if (!cerrada) d.BotonCancelar->click();
  });
  d.Ejecutar();
  EXPECT_TRUE(cerrada);
  EXPECT_EQ(Demo()->Ejecutar(QStringLiteral("SELECT EMP2 FROM DEMO012 WHERE COD = 40")).Filas.value(0).value(0).toInt(),
            c.Tomo);
  EXPECT_EQ(ParametrosActual().Tomo, c.Tomo);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Botones, DepositoIntro,
                         ::testing::Values(TCasoBotonDeposito{"Aceptar", &TF91B::BotonAceptar, 105},
                                           TCasoBotonDeposito{"Cancelar", &TF91B::BotonCancelar, 10}),
                         [](const ::testing::TestParamInfo<TCasoBotonDeposito>& i) {
                           return std::string(i.param.Nombre);
                         });


// The new-company dialog: the chart chosen in its opened list with Enter
// (the list opened with Alt+Down or with Space), the first Tab reaches
// "Dígitos Plan"; the digits typed land there, the next ones in "Dígitos
// Auxiliar", and F1 hands the three over.
class CrearPlanIntro : public ::testing::TestWithParam<std::pair<Qt::Key, Qt::KeyboardModifiers>> {};

TEST_P(CrearPlanIntro, ElPrimerTabLlegaADigitosPlan) {
  Mensajes().Limpiar();
  TEmpresaPantalla e(mbLocal);
  TF91Crear d;
  AlMostrarseModal([&](QWidget*) {
    // The dialog opens on the digits; the chart is the field before.
    ASSERT_TRUE(d.Digitos->isAncestorOf(QApplication::focusWidget()));
    Teclado::Pulsar(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), d.TipoPlan->ComboBox);
    Teclado::Pulsar(GetParam().first, GetParam().second);
    ASSERT_TRUE(d.TipoPlan->ComboBox->view()->isVisible());
    Teclado::Pulsar(Qt::Key_Down);
    Teclado::Pulsar(Qt::Key_Return);
    EXPECT_FALSE(d.TipoPlan->ComboBox->view()->isVisible());
    EXPECT_EQ(d.TipoPlan->Ve(), 2);
    Teclado::Salir();
    EXPECT_TRUE(d.Digitos->isAncestorOf(QApplication::focusWidget()));
    Teclado::Teclear(QStringLiteral("9"));
    Teclado::Salir();
    Teclado::Teclear(QStringLiteral("4"));
    Teclado::Pulsar(Qt::Key_F1);
    if (d.isVisible()) Teclado::Pulsar(Qt::Key_Escape);
  });
  const TEleccionCreacion r = d.Ejecutar();
  EXPECT_FALSE(r.SinGrabar);
  EXPECT_EQ(r.PlanDefecto, 2);
  EXPECT_EQ(r.CrearDigitos, 9);
  EXPECT_EQ(r.CrearAuxiliar, 4);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Apertura, CrearPlanIntro,
                         ::testing::Values(std::pair{Qt::Key_Down, Qt::KeyboardModifiers(Qt::AltModifier)},
                                           std::pair{Qt::Key_Space, Qt::KeyboardModifiers(Qt::NoModifier)}),
                         [](const auto& i) { return std::string(i.param.first == Qt::Key_Space ? "Espacio" : "AltAbajo"); });

}  // namespace
