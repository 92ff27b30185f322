// Screen 154 worked with the keyboard: the refusals of its first
// activation, the three pages filled from the 1990 chart, a new code typed
// (with the question when another row has it), "No crear", the creation of
// the 2008 chart with groups 8 and 9 for the general plan only, a failure
// that is reported and leaves the screen open, and the deletion of the
// stored assignment.

#include <QCheckBox>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include "EmpresaTraspaso.h"
#include "controls/Entrada.h"
#include "ledger/chart/P154.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "support/widgets/Teclado.h"

namespace {

QStringList Filas(TClientDataSet* d) {
  QStringList r;
  for (d->First(); !d->Eof(); d->Next())
    r << d->FieldByName("SUBCTA")->AsString().trimmed() + '>' + d->FieldByName("CTA")->AsString().trimmed() +
             (d->FieldByName("NOCRE")->AsString().trimmed() == "*" ? "/N" : "");
  return r;
}

class P154Test : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void Empresa(int TipoPlan = 2, bool SinColumnaFichas = false) {
    t = std::make_unique<EmpresaTraspaso>(GetParam(), 4, TipoPlan, SinColumnaFichas);
    t->Periodo("2007", 20070101, 20071231);
    t->Periodo("2008", 20080101, 20081231);
    t->Subcuenta1990("2000001", "GASTOS DE CONSTITUCION");
    t->Subcuenta1990("2230001", "TORNO");
    t->Subcuenta1990("4300001", "CLIENTE UNO");
    t->Subcuenta1990("4300002", "CLIENTE DOS");
    t->e->Insertar(55, {{"COD", 1}, {"NOM", "TORNO"}, {"CUEINM", "2230001"}});
  }
  // Opens the screen; false when it closed itself.
  bool Abrir() {
    p = new TF154;
    vivo = p;
    // The screen may close and free itself while it is shown.
    p->show();
    if (!vivo || !vivo->isVisible()) return false;
    return MostrarActiva(p) && vivo && vivo->isVisible();
  }
  void TearDown() override {
    delete vivo.data();
    t.reset();
  }
  void Teclear(TEntrada* Campo, const QString& Texto) {
    Campo->Foco();
    Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  void Funcion4(int n) { p->Barra4->Icono(n)->click(); }
  std::unique_ptr<EmpresaTraspaso> t;
  TF154* p = nullptr;
  QPointer<TF154> vivo;
};

TEST_P(P154Test, SinPeriodo2008SeCierra) {
  t = std::make_unique<EmpresaTraspaso>(GetParam());
  t->Periodo("2007", 20070101, 20071231);
  EXPECT_FALSE(Abrir());
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No se ha creado ningún ejercicio contable en el año 2008|"});
}

TEST_P(P154Test, SinTipoDePlanNoLeeNada) {
  Empresa(0);
  ASSERT_TRUE(Abrir());
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Debe indicar el tipo de plan de cuentas a utilizar|"
                                             "en el apartado de mantenimiento de empresas"});
  EXPECT_FALSE(p->PropuestaLeida);
  EXPECT_EQ(p->FicheroNoAsignadas->RecordCount(), 0);
}

TEST_P(P154Test, NuevaSubcuentaNoCrearYCreacion) {
  Empresa();
  ASSERT_TRUE(Abrir());
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Filas(p->FicheroAsignadas), QStringList{"2230001>2130001"});
  EXPECT_EQ(Filas(p->FicheroRecomendadas), QStringList{"2000001>1130001"});
  EXPECT_EQ(Filas(p->FicheroNoAsignadas), (QStringList{"4300001>", "4300002>"}));
  // Functions 5 and 10 wait for a stored assignment.
  EXPECT_FALSE(p->Barra4->Icono(5)->isEnabled());

  p->Cuaderno->setCurrentIndex(TF154::kNoAsignadas);
  // A code not in the page's table is refused.
  Teclear(p->Subcuenta[2], "4309");
  EXPECT_EQ(p->Subcuenta[2]->Text().trimmed(), QString());
  // Typed short and expanded; the next row without a code is read.
  Teclear(p->Subcuenta[2], "4301");
  EXPECT_EQ(p->Subcuenta[2]->Text().trimmed(), "4300001");
  Teclear(p->NuevaSubcuenta[2], "4301");
  EXPECT_EQ(p->Subcuenta[2]->Text().trimmed(), "4300002");
  // The code of another row asks; No empties the field.
  Mensajes().Responder(false);
  Teclear(p->NuevaSubcuenta[2], "4300001");
  EXPECT_EQ(Mensajes().Textos(), QStringList{"La subcuenta indicada ha sido asignada también a la subcuenta 4300001|"
                                             "Confirme si desea indicar esa subcuenta"});
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_FALSE(Mensajes().Confirmaciones().first().botonSi);
  EXPECT_EQ(Filas(p->FicheroNoAsignadas), (QStringList{"4300001>4300001", "4300002>"}));
  // "No crear" for the second customer.
  p->NoCrear[2]->findChild<QCheckBox*>()->click();
  EXPECT_EQ(Filas(p->FicheroNoAsignadas), (QStringList{"4300001>4300001", "4300002>/N"}));

  Mensajes().Limpiar();
  Mensajes().Responder(true);  // groups 8 and 9
  Funcion4(1);
  EXPECT_EQ(Mensajes().Textos(), (QStringList{"Confirme si desea crear los grupos 8 y 9|",
                                              "Se ha grabado la tabla de asignación y generado el nuevo plan de cuentas|"}));
  EXPECT_TRUE(Mensajes().Confirmaciones().first().botonSi);
  EXPECT_FALSE(vivo && vivo->isVisible());
  EXPECT_EQ(t->Filas(404, "SUBCTA", {"ASIG", "NOCRE"}),
            (QStringList{"2000001:1130001:", "2230001:2130001:", "4300001:4300001:", "4300002::*"}));
  EXPECT_EQ(t->Filas(415), (QStringList{"1130001", "2130001", "4300001", "8000000", "9400000"}));
  EXPECT_EQ(t->Filas(55, "COD", {"CUEIN2"}), QStringList{"1:2130001"});
}

TEST_P(P154Test, SinAsignarPreguntaYPlanPymesNoCreaGrupos8y9) {
  Empresa(1);
  ASSERT_TRUE(Abrir());
  Mensajes().Responder(false);
  Funcion4(1);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Existen subcuentas no asignadas al nuevo plan|Confirme que desea continuar"});
  EXPECT_TRUE(vivo && vivo->isVisible());
  EXPECT_EQ(t->Filas(404, "SUBCTA"), QStringList());
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  Funcion4(1);
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"Existen subcuentas no asignadas al nuevo plan|Confirme que desea continuar",
                         "Se ha grabado la tabla de asignación y generado el nuevo plan de cuentas|"}));
  EXPECT_EQ(t->Filas(415), (QStringList{"1130001", "2130001"}));
}

TEST_P(P154Test, UnFalloSeAvisaYNadaQuedaGrabado) {
  Empresa(2, true);
  ASSERT_TRUE(Abrir());
  Mensajes().Responder(true);
  Funcion4(1);
  const QStringList textos = Mensajes().Textos();
  ASSERT_EQ(textos.size(), 2);
  EXPECT_FALSE(textos.contains("Se ha grabado la tabla de asignación y generado el nuevo plan de cuentas|"));
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
  EXPECT_TRUE(vivo && vivo->isVisible());
  EXPECT_EQ(t->Filas(404, "SUBCTA"), QStringList());
  EXPECT_EQ(t->Filas(415), QStringList());
}

TEST_P(P154Test, EliminarAsignacion) {
  Empresa();
  t->Asignacion("4300001", "4300009");
  ASSERT_TRUE(Abrir());
  EXPECT_EQ(Filas(p->FicheroAsignadas), (QStringList{"2230001>2130001", "4300001>4300009"}));
  ASSERT_TRUE(p->Barra4->Icono(5)->isEnabled());
  Mensajes().Responder(true);
  Funcion4(5);
  EXPECT_EQ(Mensajes().Textos(), (QStringList{"Confirme que desea eliminar la asignación de cuentas realizada|",
                                              "Se ha borrado la asignación|"}));
  EXPECT_FALSE(Mensajes().Confirmaciones().first().botonSi);
  EXPECT_EQ(t->Filas(404, "SUBCTA"), QStringList());
  EXPECT_FALSE(vivo && vivo->isVisible());
}

TEST_P(P154Test, F2QuitaLaFilaDeLaPagina) {
  Empresa();
  ASSERT_TRUE(Abrir());
  p->Cuaderno->setCurrentIndex(TF154::kNoAsignadas);
  Teclear(p->Subcuenta[2], "4301");
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  p->NuevaSubcuenta[2]->Foco();
  Teclado::Pulsar(Qt::Key_F2);
  EXPECT_EQ(Filas(p->FicheroNoAsignadas), QStringList{"4300002>"});
  // Nothing reaches the company's files until function 1.
  EXPECT_EQ(t->Filas(404, "SUBCTA"), QStringList());
}

TEST_P(P154Test, ListadoDeLaAsignacion) {
  Empresa();
  t->e->Insertar(415, {{"COD", "4300009"}, {"NOM", "CLIENTE NUEVO"}});
  t->Asignacion("4300001", "4300009");
  t->Asignacion("4300002", "", true);
  ASSERT_TRUE(Abrir());
  QStringList filas;
  EstablecerPreviewListado([&filas](const TDatosReport& d) {
    TDataSet* ds = d.InformeVZK ? d.InformeVZK->DatosListado() : nullptr;
    for (ds ? ds->First() : void(); ds && !ds->Eof(); ds->Next())
      filas << ds->FieldByName("SUBCTA")->AsString().trimmed() + ':' + ds->FieldByName("ASIG")->AsString().trimmed();
  });
  p->Barra4->Icono(10)->click();
  EstablecerPreviewListado({});
  // "No crear" rows are left out.
  EXPECT_EQ(filas, QStringList{"4300001:4300009"});
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Motores, P154Test, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace
