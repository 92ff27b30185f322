// The budget deletion (119) and transfer (118) screens on the tiny ledger:
// the analytic panel and the form's height by the period's budget, the
// confirmations with No preselected, the progress texts, the same period
// refused before any question, and a transfer revalued at 5 %.

#include "PresupuestoPantalla.h"
#include "accounting/Presupuestos.h"
#include "controls/Entrada.h"
#include "ledger/books/P118.h"
#include "ledger/books/P119.h"
#include "recordbar/EntradaConsulta.h"
#include "support/ImprimirQt.h"

#include <QGroupBox>

namespace {

// Exercises the deletion and transfer of budget lines through their screens, with the answers to
// the confirmations set beforehand. Each test writes its lines with Linea(), opens the screen with
// Abrir(), fills the fields and runs function 1. The outcome is read back through Lineas(), which
// gives each stored line as text with amounts in cents, and through the recorded messages and
// progress texts. Lines have to be written before Abrir(), and the answer set before the function
// that asks.
class F119 : public TPresupuestoPrueba<TF119> {
 protected:
  void SetUp() override {
    TPresupuestoPrueba<TF119>::SetUp();
    e->Insertar(20, {{"COD", "2016"}, {"NOM", "Ejercicio 2016"}, {"INI", 20160101}, {"FIN", 20161231}});
  }
};

TEST_F(F119, ElPanelSoloParaUnPresupuestoAnalitico) {
  ParametrosActual().Analitica = true;
  Linea("2015", "A01", 1, "700", 0, 450, "*");
  // A line without analytic detail has group "-", subgroup 999999 and no "*" mark, so 2016 counts
  // as a plain period although analytic accounting is on.
  Linea("2016", "-", 999999, "700", 0, 450);
  Abrir();
  EXPECT_FALSE(p->PanelAnalitica->isVisible());
  EXPECT_EQ(p->height(), 123);
  p->Ejercicio->setValor("2015");
  p->EjercicioSalidaconCambio();
  EXPECT_TRUE(p->PanelAnalitica->isVisible());
  EXPECT_EQ(p->height(), 229);
  // Going back to a plain period must hide the panel again and return the form from 229 to 123, so
  // the layout follows the period chosen last.
  p->Ejercicio->setValor("2016");
  p->EjercicioSalidaconCambio();
  EXPECT_FALSE(p->PanelAnalitica->isVisible());
  EXPECT_EQ(p->height(), 123);
}

TEST_F(F119, ConfirmarYBorrarElSubgrupo) {
  ParametrosActual().Analitica = true;
  Linea("2015", "A01", 1, "700", 0, 450, "*");
  Linea("2015", "A01", 2, "700", 0, 450, "*");
  Abrir();
  p->Ejercicio->setValor("2015");
  p->EjercicioSalidaconCambio();
  p->Grupo->setValor("A01");
  p->Subgrupo->setValor(1);
  // The first run answers No and must leave both lines stored. The second answers Yes with the
  // same fields, so the reply alone decides whether the deletion takes place.
  Mensajes().Responder(false);
  p->Barra1Funcion(1);
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  const TMensajeMostrado q = Mensajes().Confirmaciones().first();
  EXPECT_EQ(q.linea1, QString::fromUtf8("Confirme que desea eliminar la introducción del presupuesto"));
  EXPECT_EQ(q.linea2, "con los datos indicados");
  EXPECT_FALSE(q.botonSi);
  EXPECT_EQ(Lineas().size(), 2);
  Mensajes().Responder(true);
  p->Barra1Funcion(1);
  // Only subgroup 1 was chosen, so subgroup 2 of the same group and code survives. Its total of
  // 450 reads back as 45000 cents.
  EXPECT_EQ(Lineas(), QStringList{"2015/A01/2/700  0 0 45000 *"});
  ASSERT_FALSE(Mensajes().procesos.isEmpty());
  EXPECT_EQ(Mensajes().procesos.last().texto, "Eliminando datos del presupuesto");
  EXPECT_EQ(Mensajes().procesos.last().actualizaciones, QStringList{"Borrando datos ya existentes: 700"});
  // Without a period nothing is asked.
  Mensajes().Limpiar();
  p->Ejercicio->setValor(QString());
  p->Barra1Funcion(1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

class F118 : public TPresupuestoPrueba<TF118> {
 protected:
  void SetUp() override {
    TPresupuestoPrueba<TF118>::SetUp();
    e->Insertar(20, {{"COD", "2016"}, {"NOM", "Ejercicio 2016"}, {"INI", 20160101}, {"FIN", 20161231}});
    e->Insertar(20, {{"COD", "2014"}, {"NOM", "Ejercicio 2014"}, {"INI", 20140101}, {"FIN", 20141231}});
  }
};

TEST_F(F118, ElMismoPeriodoSeRechazaAntesDePreguntar) {
  Linea("2015", "-", 999999, "700", 10.05, 120.60);
  Abrir();
  EXPECT_EQ(p->height(), 163);
  EXPECT_EQ(p->Grupo->Edicion->maxLength(), 3);
  p->EjercicioOrigen->setValor("2015");
  p->EjercicioDestino->setValor("2015");
  p->Barra1Funcion(1);
  // A recorded message is its two lines joined by "|", so one without a second line ends in the
  // bar.
  EXPECT_EQ(Mensajes().Textos(), QStringList{QString::fromUtf8(kMismoPeriodoTraspaso) + "|"});
  EXPECT_TRUE(Mensajes().Confirmaciones().isEmpty());
  EXPECT_EQ(Lineas(), QStringList{"2015/-/999999/700  1005 1005 12060 "});
}

TEST_F(F118, TraspasoRevalorizadoTrasConfirmar) {
  Linea("2015", "-", 999999, "700", 10.05, 120.60);
  // This line has a different code from the one transferred. It can therefore disappear only if
  // the target period is emptied, not merely overwritten code by code.
  Linea("2016", "-", 999999, "600", 1, 12);
  Abrir();
  p->EjercicioOrigen->setValor("2015");
  p->EjercicioOrigenSalidaconCambio();
  p->EjercicioDestino->setValor("2016");
  p->Porcentaje->setValor(5.0);
  Mensajes().Responder(true);
  p->Barra1Funcion(1);
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1) << Mensajes().Textos().join('|').toStdString();
  const TMensajeMostrado q = Mensajes().Confirmaciones().first();
  EXPECT_EQ(q.linea1, "Confirme que desea traspasar los datos del presupuesto");
  EXPECT_EQ(q.linea2, QString::fromUtf8("Si existieran datos en el ejercicio destino, estos se eliminarán "));
  EXPECT_FALSE(q.botonSi);
  // The month gives 10.05 x 1.05 = 10.5525, stored as 1055 cents, and the total gives 120.60 x
  // 1.05 = 126.63, stored as 12663. The total is revalued by itself: twelve months of 10.55 would
  // add up to only 126.60. The source line keeps its amounts.
  EXPECT_EQ(Lineas(), (QStringList{"2015/-/999999/700  1005 1005 12060 ", "2016/-/999999/700  1055 1055 12663 "}));
  ASSERT_FALSE(Mensajes().procesos.isEmpty());
  EXPECT_EQ(Mensajes().procesos.last().texto, "Traspasando datos del presupuesto");
  // The order matters here: the old lines of the target are deleted before the new ones are
  // written.
  EXPECT_EQ(Mensajes().procesos.last().actualizaciones,
            (QStringList{"Borrando datos ya existentes: 600", "Traspasando datos: 700"}));
}

TEST_F(F118, LosMensajesQueDetienenElTraspaso) {
  ParametrosActual().Analitica = true;
  // With 2015 analytic, 2016 plain and 2014 without lines, the last two cases below fail for
  // different reasons: 2014 has nothing to transfer, while 2015 and 2016 cannot be mixed.
  Linea("2015", "A01", 999999, "700", 0, 450, "*");
  Linea("2016", "-", 999999, "700", 0, 450);
  Abrir();
  const struct {
    const char* origen;
    const char* destino;
    const char* texto;
  } casos[] = {{"", "2016", "Faltan datos para comenzar traspaso|Periodo contable origen"},
               {"2015", "", "Faltan datos para comenzar traspaso|Periodo contable destino"},
               {"2014", "2016", "No existen datos de presupuestaria del ejercicio origen seleccionado|"},
               {"2015", "2016", "No es posible realizar el traspaso entre períodos con y sin analítica|"}};
  for (const auto& c : casos) {
    // The messages are cleared on each pass because the check compares the whole list, so exactly
    // one message is expected per case.
    Mensajes().Limpiar();
    p->EjercicioOrigen->setValor(QString::fromLatin1(c.origen));
    p->EjercicioDestino->setValor(QString::fromLatin1(c.destino));
    p->Barra1Funcion(1);
    EXPECT_EQ(Mensajes().Textos(), QStringList{QString::fromUtf8(c.texto)});
  }
}

}  // namespace
