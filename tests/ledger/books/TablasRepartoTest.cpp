// The distribution tables screen (10): a table typed with two lines of
// analytic groups and subgroups from the keyboard, saved with its lines in
// file 44, read back with them, and deleted with them.

#include <gtest/gtest.h>

#include "ledger/EmpresaLedger.h"
#include "controls/Entrada.h"
#include "ledger/books/P10.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

namespace {

class TablasReparto : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaLedger>(GetParam());
    e->Insertar(443, {{"COD", "A1"}, {"NOM", "Taller"}});
    e->Insertar(443, {{"COD", "B2"}, {"NOM", "Tienda"}});
    e->Insertar(447, {{"GRU", "A1"}, {"SUB", 1}, {"NOM", "Chapa"}});
    e->Insertar(447, {{"GRU", "B2"}, {"SUB", 3}, {"NOM", "Mostrador"}});
  }
  void TearDown() override { e.reset(); }
  static void Escribir(QWidget* Campo, const QString& Texto) {
    Campo->setFocus();
    Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  QStringList Lineas() {
    QStringList r;
    for (const QVariantMap& f : e->Empresa().Filas(44, QStringLiteral("COD, LIN")))
      r << QStringList{f.value("COD").toString().trimmed(), f.value("LIN").toString(),
                       f.value("GRU").toString().trimmed(), f.value("SUB").toString(),
                       QString::number(f.value("POR").toDouble())}
               .join(' ');
    return r;
  }
  std::unique_ptr<TEmpresaLedger> e;
};

TEST_P(TablasReparto, LasLineasSeGrabanLeenYBorranConLaTabla) {
  TF10 p;
  ASSERT_TRUE(MostrarActiva(&p));
  p.Codigo->Foco();
  Teclado::Teclear(QStringLiteral("t1"));
  Teclado::Salir();
  Teclado::Teclear(QStringLiteral("Reparto general"));
  Teclado::Salir();
  EXPECT_EQ(p.Linea->Text(), QStringLiteral("1"));
  Escribir(p.Grupo->Edicion, QStringLiteral("A1"));
  Escribir(p.Subgrupo->Edicion, QStringLiteral("1"));
  Escribir(p.Porcentaje->Edicion, QStringLiteral("60"));
  // Leaving the last field opens line 2.
  EXPECT_EQ(p.Linea->Text(), QStringLiteral("2"));
  Escribir(p.Grupo->Edicion, QStringLiteral("B2"));
  Escribir(p.Subgrupo->Edicion, QStringLiteral("3"));
  Escribir(p.Porcentaje->Edicion, QStringLiteral("40"));
  EXPECT_TRUE(Lineas().isEmpty());
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(e->Filas(26, "COD"), QStringList{"T1:Reparto general"});
  EXPECT_EQ(Lineas(), (QStringList{"T1 1 A1 1 60", "T1 2 B2 3 40"}));

  // Read back: the lines come with the table; then deleted together.
  p.Codigo->Foco();
  Teclado::Teclear(QStringLiteral("T1"));
  Teclado::Salir();
  EXPECT_EQ(p.Nombre->Text(), QStringLiteral("Reparto general"));
  EXPECT_EQ(p.Linea->Text(), QStringLiteral("3"));
  EXPECT_EQ(p.Tabla2->Modelo()->rowCount(), 2);
  Mensajes().Responder(true);
  Teclado::Pulsar(Qt::Key_F2);
  EXPECT_TRUE(e->Filas(26, "COD").isEmpty());
  EXPECT_TRUE(Lineas().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, TablasReparto, ::testing::Values(mbLocal, mbFirebird), NombreMotor);

}  // namespace
