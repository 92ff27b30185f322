// The official chart listing screen over a small table 907 (levels 1 to 3
// and a level of another chart): all three check fields set at the first
// activation, each level printed as its field says, and account 572 under
// group 5 and subgroup 57 with their names.

#include <gtest/gtest.h>

#include "controls/Entrada.h"
#include "ledger/books/P109.h"
#include "listings/data/Informe.h"
#include "support/EmpresaPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/PantallaLibroPrueba.h"

namespace ep = empresa_prueba;

namespace {

// Runs the official chart listing against a five-row table 907 built in memory and checks the
// printed texts. SetUp() installs the function that supplies the table, a test may then change the
// three check fields, and Listar() runs function 1 and joins the texts of the preview into one
// string for searching. The parameterized suite reuses the same fixture, so each combination of
// fields is tried on the same rows.
class F109PlanOficial : public TPantallaLibroPrueba<TF109> {
 protected:
  void SetUp() override {
    TPantallaLibroPrueba<TF109>::SetUp();
    // The base SetUp() has to run first because e comes from it. The function is installed before
    // Listar() so that the rows are there when the listing asks for them, and requests for a
    // number other than 907 leave Fichero900 untouched.
    TAplicacion& a = e->App();
    a.CrearFichero900 = [&a](int n) {
      if (n != 907) return;
      a.Fichero900[n] = ep::TablaSistema({ep::Entero("TIP"), ep::Entero("COD"), ep::Texto("NOM", 60)},
                                         QStringLiteral("TIP;COD"),
                                         {{1, 5, "Cuentas financieras"},
                                          {2, 57, "Tesorería"},
                                          {3, 570, "Caja, euros"},
                                          {3, 572, "Bancos e instituciones de crédito"},
                                          {13, 573, "Cuenta de otro plan"}});
    };
  }
  QString Listar() {
    p->Barra1Funcion(1);
    // This is an EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
    // The messages shown are added to the failure, as they may tell why nothing was previewed.
    EXPECT_FALSE(previews.isEmpty()) << Mensajes().Textos().join('|').toStdString();
    return Textos().join('|');
  }
};

TEST_F(F109PlanOficial, TodosLosNivelesConSusNombres) {
  for (TEntrada* c : {p->Grupos, p->Subgrupos, p->Cuentas}) EXPECT_EQ(c->Text().trimmed(), "*");
  const QString t = Listar();
  for (const char* s : {"Cuentas financieras", "Tesorería", "Caja, euros", "Bancos e instituciones de crédito", "572",
                        "57", "Plan de Cuentas Oficial"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << " in " << t.toStdString();
  // Only the accounts' level is read.
  EXPECT_FALSE(t.contains("573")) << t.toStdString();
  EXPECT_FALSE(t.contains("Cuenta de otro plan"));
  // The listing must leave neither its temporary table nor the report's pointer to it behind.
  EXPECT_EQ(p->FicheroTemporal, nullptr);
  EXPECT_EQ(p->Informe1->FicheroDataSet, nullptr);
}

struct CasoNiveles {
  const char* Nombre;
  bool Grupos, Subgrupos, Cuentas;
};
class F109Niveles : public F109PlanOficial, public ::testing::WithParamInterface<CasoNiveles> {};

TEST_P(F109Niveles, CadaNivelSegunSuCasilla) {
  const CasoNiveles& c = GetParam();
  p->Grupos->setText(c.Grupos ? QStringLiteral("*") : QString());
  p->Subgrupos->setText(c.Subgrupos ? QStringLiteral("*") : QString());
  p->Cuentas->setText(c.Cuentas ? QStringLiteral("*") : QString());
  const QString t = Listar();
  // Comparing contains() with the flag checks both directions: a set field must print its level
  // and a cleared one must leave it out. With "Ninguno" all four names must be absent, yet
  // Listar() still expects a preview, so clearing every field does not stop the report.
  EXPECT_EQ(t.contains(QStringLiteral("Cuentas financieras")), c.Grupos) << t.toStdString();
  EXPECT_EQ(t.contains(QString::fromUtf8("Tesorería")), c.Subgrupos) << t.toStdString();
  EXPECT_EQ(t.contains(QStringLiteral("Caja, euros")), c.Cuentas) << t.toStdString();
  EXPECT_EQ(t.contains(QStringLiteral("Bancos e instituciones")), c.Cuentas) << t.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, F109Niveles,
                         ::testing::Values(CasoNiveles{"Todos", true, true, true},
                                           CasoNiveles{"SoloCuentas", false, false, true},
                                           CasoNiveles{"SoloGrupos", true, false, false},
                                           CasoNiveles{"Ninguno", false, false, false}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

}  // namespace
