// A record really inserted into a file below 1000 goes to the web outbox
// with its first six values; nothing else does.

#include <gtest/gtest.h>

#include "support/ComunPrueba.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ClientDataSet.h"

namespace {

const QString S(QChar(0x00FF));
QString L(const QStringList& v) { return v.join(S); }

class ColaWebInsertar : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaPrueba>(GetParam());
    e->CrearTabla("EMP1006", {Definicion("EJE", ftInteger), Definicion("COD", ftString, 10),
                              Definicion("NUM", ftInteger), Definicion("IMP", ftFloat)},
                  {"EJE", "COD", "NUM"});
    e->Comun();
    e->a->SubiraWeb = true;
    e->a->CrearFichero900 = [this](int n) {
      auto* t = new TClientDataSet;
      t->AddFieldDef("COD", ftString, 5);
      t->AddFieldDef("NOM", ftString, 20);
      t->AddPrimaryIndex("COD");
      t->CreateDataSet();
      t->Close();
      e->a->Fichero900[n] = t;
    };
  }
  QStringList Cola() { return e->Comun().Cola(); }
  std::unique_ptr<TEmpresaPrueba> e;
};

TEST_P(ColaWebInsertar, SoloLoInsertadoDeFicherosMenoresDe1000) {
  EXPECT_TRUE(InsertarRegistro(6, L({"2014", "A", "17", "12,5"})));
  EXPECT_EQ(Cola(), QStringList({"6:2014,A,17,12,5,,:G"}));
  // Already there: nothing written, nothing queued.
  EXPECT_TRUE(InsertarRegistro(6, L({"2014", "A", "17"})));
  EXPECT_TRUE(InsertarRegistro(905, L({"X", "Equis"})));
  EXPECT_EQ(Cola(), QStringList({"6:2014,A,17,12,5,,:G", "905:X,Equis,,,,:G"}));
  // A common file is never queued.
  EXPECT_TRUE(InsertarRegistro(45006, L({"99", "20240315"})));
  EXPECT_EQ(Cola().size(), 2);
  // Outbox switched off: nothing queued.
  e->a->SubiraWeb = false;
  EXPECT_TRUE(InsertarRegistro(6, L({"2014", "B", "1"})));
  EXPECT_EQ(Cola().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Motores, ColaWebInsertar, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& info) { return std::string(NombreMotor(info.param)); });

}  // namespace
