// What the summary of the return prints for the stored boxes and the
// company: the subtracted boxes in parentheses by year, a ticked check box
// as "X", the town after its postcode and the company type's text.

#include <gtest/gtest.h>

#include "corptax/data/BorradorImpuesto200.h"

namespace {

struct TCasoResumen {
  int Ejercicio;
  const char* Casilla;
  const char* Texto;
  const char* Impreso;
};

class TextoResumen200 : public ::testing::TestWithParam<TCasoResumen> {};

TEST_P(TextoResumen200, ParentesisSoloEnLasRestadas) {
  const TCasoResumen& k = GetParam();
  EXPECT_EQ(TextoResumenImpuesto200(k.Ejercicio, QString::fromLatin1(k.Casilla), QString::fromUtf8(k.Texto)),
            QString::fromUtf8(k.Impreso))
      << k.Ejercicio << " " << k.Casilla;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TextoResumen200,
    ::testing::Values(TCasoResumen{2013, "T14_5", "1.500,00", "(1.500,00)"},
                      TCasoResumen{2013, "B0552", "1.500,00", "1.500,00"},
                      TCasoResumen{2013, "T1418", "*", "X"}, TCasoResumen{2013, "C0176", "*", "X"},
                      TCasoResumen{2013, "B1302", "-20,00", "(-20,00)"},
                      TCasoResumen{2013, "B0561", "3,00", "(3,00)"},
                      // The withholdings show subtracted up to 2012 only.
                      TCasoResumen{2013, "C0595", "7,00", "7,00"}, TCasoResumen{2012, "C0595", "7,00", "(7,00)"},
                      TCasoResumen{2013, "T14_4", "8,00", "8,00"}, TCasoResumen{2013, "T14_2", "", "()"}));

TEST(ResumenImpuesto200, PoblacionConSuCodigoPostal) {
  EXPECT_EQ(PoblacionResumenImpuesto200(8001, QStringLiteral("Barcelona")), QStringLiteral("08001. Barcelona"));
  EXPECT_EQ(PoblacionResumenImpuesto200(28013, QStringLiteral("Madrid")), QStringLiteral("28013. Madrid"));
  EXPECT_EQ(PoblacionResumenImpuesto200(0, QStringLiteral("Barcelona")), QStringLiteral("Barcelona"));
}

TEST(ResumenImpuesto200, TipoDeEmpresa) {
  const char* esperados[] = {"", "Sociedad Limitada", "Sociedad Anónima", "Sociedad Cooperativa", "", "",
                             "Unión Temporal de Empresas", "Sin fines de lucro", ""};
  for (int t = 0; t <= 8; ++t)
    EXPECT_EQ(TipoEmpresaResumenImpuesto200(t), QString::fromUtf8(esperados[t])) << t;
}

}  // namespace
