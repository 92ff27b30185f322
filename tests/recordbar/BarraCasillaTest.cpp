// A check-box field of a record bar, on every engine that runs here: the
// bar reading or clearing the record changes nothing; the user's tick
// marks the record as changed.

#include <QCheckBox>
#include <QTest>

#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "PantallaFicha.h"
#include "PantallasBarra.h"
#include "support/widgets/Teclado.h"

namespace {

std::string Motor(const ::testing::TestParamInfo<TMotorBD>& i) { return NombreMotorPantalla(i.param); }

class CasillaBarra : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    TPantallaFicha::CrearFichero(*e);
    e->Insertar(401, {{"COD", 3}, {"NOM", "Sin marca"}});
    e->Insertar(401, {{"COD", 5}, {"NOM", "Con marca"}, {"MAR", "*"}});
    p = std::make_unique<TPantallaFicha>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  void TearDown() override {
    p.reset();
    e.reset();
  }
  // Types a code into the key and leaves it; the typing's own mark is
  // cleared so that only the reading is seen.
  void Leer(const QString& Codigo) {
    p->Codigo->Foco();
    Teclado::Teclear(Codigo);
    p->Barra1->setHayModificacion(false);
    Teclado::Salir();
  }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TPantallaFicha> p;
};

TEST_P(CasillaBarra, LeerYLimpiarNoMarcanCambio) {
  Leer("5");
  EXPECT_TRUE(p->Marca->Casilla()->isChecked());
  EXPECT_FALSE(p->Barra1->HayModificacion());
  Leer("3");
  EXPECT_FALSE(p->Marca->Casilla()->isChecked());
  EXPECT_FALSE(p->Barra1->HayModificacion());
  Leer("5");
  // Clearing the screen for a new record unticks the box.
  p->Barra1->Inicializar(false, false);
  EXPECT_FALSE(p->Marca->Casilla()->isChecked());
  EXPECT_EQ(p->Marca->Valor().toString(), "");
  EXPECT_FALSE(p->Barra1->HayModificacion());
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

TEST_P(CasillaBarra, MarcarLaCasillaEsUnCambio) {
  Leer("3");
  QTest::mouseClick(p->Marca->Casilla(), Qt::LeftButton);
  EXPECT_EQ(p->Marca->Valor().toString(), "*");
  EXPECT_TRUE(p->Barra1->HayModificacion());
}

INSTANTIATE_TEST_SUITE_P(Motores, CasillaBarra, ::testing::Values(mbLocal, mbFirebird), Motor);

}  // namespace
