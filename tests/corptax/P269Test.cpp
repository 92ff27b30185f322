// Screen 269 on the demonstration company: the fields of each period's
// year and the form's height; a new record of a period from 2014 takes its
// instalments from the Modelo 202 returns (ordinary plus complementary),
// the paid ones closed and the record counted as changed; an earlier year
// or a stored record proposes nothing; from the menu with the return
// stored, the warning and the record shown again.

#include "corptax/P269.h"

#include <QGroupBox>

#include "AnexoPrueba.h"

namespace {

using namespace anexo_prueba;

class F269Test : public TAnexoPrueba<TF269> {
 protected:
  F269Test() : TAnexoPrueba(169) {}
  void SetUp() override {
    TAnexoPrueba::SetUp();
    Sql(QStringLiteral("DELETE FROM \"DEMO431\""));
  }
  void Pago202(int Ano, int Per, int Tipo, double Imp) {
    Sql(QStringLiteral("INSERT INTO \"DEMO431\" (ANO, PER, TIPDEC, IMP) VALUES (?, ?, ?, ?)"), {Ano, Per, Tipo, Imp});
  }
};

struct TCasoAno269 {
  const char* Periodo;
  int Alto;
  bool Prever, Retenciones2012, Abonos2013;
};

class F269Ano : public F269Test, public ::testing::WithParamInterface<TCasoAno269> {};

TEST_P(F269Ano, CamposYAlto) {
  const TCasoAno269& c = GetParam();
  Abrir();
  ElegirPeriodo(c.Periodo);
  EXPECT_EQ(p->height(), c.Alto);
  EXPECT_EQ(p->GrupoPrever->isVisible(), c.Prever);
  EXPECT_EQ(p->Retenciones3->isVisible(), c.Retenciones2012);
  EXPECT_EQ(p->Retenciones4->isVisible(), c.Retenciones2012);
  EXPECT_EQ(p->Importe1->isVisible(), c.Abonos2013);
  EXPECT_EQ(p->Importe2->isVisible(), c.Abonos2013);
}

INSTANTIATE_TEST_SUITE_P(Anos, F269Ano,
                         ::testing::Values(TCasoAno269{"P08", 509, true, false, false},
                                           TCasoAno269{"P09", 455, false, false, false},
                                           TCasoAno269{"P11", 455, false, false, false},
                                           TCasoAno269{"P12", 455, false, true, false},
                                           TCasoAno269{"P13", 455, false, true, true}),
                         [](const auto& i) { return std::string(i.param.Periodo); });

TEST_F(F269Test, UnRegistroNuevoDe2014TomaLosPagosDel202) {
  Pago202(2014, 1, 1, 300.0);
  Pago202(2014, 1, 2, 50.004);
  Pago202(2013, 2, 1, 999.0);
  Abrir();
  ElegirPeriodo("P14");
  EXPECT_EQ(V(p->Pago[1]), 350.0);
  EXPECT_FALSE(p->Pago[1]->isEnabled());
  EXPECT_EQ(V(p->Pago[2]), 0.0);
  EXPECT_TRUE(p->Pago[2]->isEnabled());
  EXPECT_TRUE(p->Pago[3]->isEnabled());
  EXPECT_TRUE(p->Barra1->HayModificacion());
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Guardado(QStringLiteral("PAG1"), "P14"), 350.0);

  // Stored now: read again it keeps its payments and proposes nothing.
  Sql(QStringLiteral("UPDATE \"DEMO169\" SET PAG1 = 10 WHERE EJE = 'P14'"));
  ElegirPeriodo("P13");
  ElegirPeriodo("P14");
  EXPECT_EQ(V(p->Pago[1]), 10.0);
  EXPECT_TRUE(p->Pago[1]->isEnabled());
  EXPECT_FALSE(p->Barra1->HayModificacion());
}

TEST_F(F269Test, UnRegistroNuevoDe2013NoProponeNada) {
  Pago202(2013, 1, 1, 300.0);
  Abrir();
  ElegirPeriodo("P13");
  EXPECT_EQ(V(p->Pago[1]), 0.0);
  EXPECT_TRUE(p->Pago[1]->isEnabled());
  EXPECT_FALSE(p->Barra1->HayModificacion());
}

TEST_F(F269Test, DesdeElMenuAvisaYMuestraElRegistro) {
  DeclaracionGrabada("P10");
  Abrir();
  Escribir(p->Retenciones, "1500");
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), AvisoGrabado());
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), QStringLiteral("P10"));
  EXPECT_EQ(V(p->Retenciones), 1500.0);
}

}  // namespace
