// The budget listing screen on the tiny ledger: the layout by kind, the
// checks before a listing, the annual and monthly comparisons previewed,
// a "0" printed blank, and a cancel that lists nothing.

#include "PresupuestoPantalla.h"
#include "controls/Entrada.h"
#include "ledger/books/P133.h"
#include "listings/data/Informe.h"
#include "recordbar/EntradaConsulta.h"
#include "support/ImprimirQt.h"

#include <QGroupBox>

namespace {

// Runs the budget comparison listing and checks its layout, its guards and its figures against the
// tiny ledger's entries. Tests write budget lines with Linea(), open the screen, choose kind,
// month and calculation, and run function 1. Textos() returns the preview as a list, so contains()
// looks for a whole printed text rather than part of one. After changing the kind, the exit
// handler is called where the layout has to follow.
class F133 : public TPresupuestoPrueba<TF133> {};

TEST_F(F133, LaDisposicionSigueAlTipo) {
  Abrir();
  EXPECT_EQ(p->Tipo->Valor().toInt(), 1);
  EXPECT_EQ(p->Mes->Valor().toInt(), 12);
  EXPECT_EQ(p->TituloListado->Text().trimmed(), "Listado comparativo presupuesto. Periodo contable 2015");
  EXPECT_TRUE(p->TipoListado->isVisible());
  EXPECT_EQ(p->SubcuentaInicial->y(), 94);
  EXPECT_EQ(p->SubcuentaFinal->y(), 133);
  EXPECT_EQ(p->GrupoDatosInforme->height(), 177);
  EXPECT_EQ(p->GrupoConfiguracionInforme->y(), 191);
  p->Tipo->setValor(2);
  p->TipoSalidaconCambio();
  EXPECT_FALSE(p->TipoListado->isVisible());
  EXPECT_FALSE(p->Mes->isVisible());
  // Hiding the two fields moves both subaccount fields up by 39, from 94 to 55 and from 133 to 94.
  // The first group shrinks by 38 and the second rises by the same 38, which keeps the gap of 14
  // between them.
  EXPECT_EQ(p->SubcuentaInicial->y(), 55);
  EXPECT_EQ(p->SubcuentaFinal->y(), 94);
  EXPECT_EQ(p->GrupoDatosInforme->height(), 139);
  EXPECT_EQ(p->GrupoConfiguracionInforme->y(), 153);
  EXPECT_FALSE(p->PanelAnalitica->isVisible());
}

TEST_F(F133, LasComprobacionesDetienenElListado) {
  Abrir();
  const struct {
    const char* periodo;
    int tipo;
    int calculo;
    const char* mensaje;
  } casos[] = {{"", 1, 1, "Deberá indicar un periodo contable|"},
               {"2015", 0, 1, "Deberá indicar el tipo de presupuesto|"},
               {"2015", 2, 0, "Deberá indicar el tipo de cálculo de la desviación|"}};
  // All three fields are set on every pass, so a value from the previous case cannot cause the
  // message. Each case leaves just one of them blank or zero.
  for (const auto& c : casos) {
    Mensajes().Limpiar();
    p->Periodo->setValor(QString::fromLatin1(c.periodo));
    p->Tipo->setValor(c.tipo);
    p->Calculo->setValor(c.calculo);
    p->Barra1Funcion(1);
    EXPECT_EQ(Mensajes().Textos(), QStringList{QString::fromUtf8(c.mensaje)});
  }
  EXPECT_TRUE(previews.isEmpty());
}

// "700" (TOT 450) against the sale of A.2 (H 100; the closing entries and
// the 'D' entry do not count) and "570" (TOT 1000) against cash D 1071.
TEST_F(F133, ElComparativoAnualSeListaConSusTotales) {
  Linea("2015", "-", 999999, "700", 0, 450);
  Linea("2015", "-", 999999, "570", 0, 1000);
  Abrir();
  p->Tipo->setValor(2);
  p->TipoSalidaconCambio();
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1) << Mensajes().Textos().join('|').toStdString();
  const QStringList t = Textos();
  // The deviation is the difference over the budget: (450 - 100) / 450 = 77.78 % and (1000 - 1071)
  // / 1000 = -7.1 %. The totals are 450 + 1000 = 1450 and 100 + 1071 = 1171.
  for (const char* s : {"700", "570", "450,00", "100,00", "77,78", "1.071,00", "-7,1", "1.450,00", "1.171,00",
                        "Desviación calculada sobre presupuesto",
                        "Listado comparativo presupuesto. Periodo contable 2015"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << " in " << t.join('|').toStdString();
  const auto progreso = Mensajes().procesos;
  ASSERT_FALSE(progreso.isEmpty());
  EXPECT_EQ(progreso.last().texto, "Generando informe comparativo de presupuesto");
  EXPECT_TRUE(progreso.last().botonCancelar);
}

TEST_F(F133, ElMensualMuestraLasTresFilasYDejaEnBlancoLosCeros) {
  Linea("2015", "-", 999999, "700", 10, 120);
  Abrir();
  // Listing up to March makes the accumulated budget 3 x 10 = 30.00, not the yearly 120.
  p->Mes->setValor(3);
  p->TipoListado->setValor(2);
  // Calculation 2 divides by the booked amount, so February gives (10 - 100) / 100 = -90 %.
  p->Calculo->setValor(2);
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1) << Mensajes().Textos().join('|').toStdString();
  const QStringList t = Textos();
  for (const char* s : {"Presupuestado", "Contabilizado", "% Desviación", "10,00", "30,00",
                        "Desviación calculada sobre contabilizado"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << " in " << t.join('|').toStdString();
  // February: 10 budgeted, 100 sold; March nothing sold.
  EXPECT_TRUE(t.contains("-90,00")) << t.join('|').toStdString();
  EXPECT_FALSE(t.contains("0")) << t.join('|').toStdString();
  QString cero = "0";
  // The function changes the string passed to it. Only a text that is exactly "0" is emptied, so
  // "0,50" keeps its leading zero.
  TF133::ListaLineaComparativo(cero);
  EXPECT_EQ(cero, "");
  QString otro = "0,50";
  TF133::ListaLineaComparativo(otro);
  EXPECT_EQ(otro, "0,50");
}

TEST_F(F133, CancelarNoLista) {
  Linea("2015", "-", 999999, "700", 0, 450);
  Abrir();
  // The cancel is set up before the run. The listing must notice it, leave NoSeguir set and
  // produce no preview.
  Mensajes().CancelarProceso();
  p->Barra1Funcion(1);
  EXPECT_TRUE(p->NoSeguir);
  EXPECT_TRUE(previews.isEmpty());
}

TEST_F(F133, UnPeriodoAnaliticoMuestraElPanelYLeeElGrupo) {
  ParametrosActual().Analitica = true;
  Linea("2015", "A01", 999999, "700", 0, 450, "*");
  // The two lines split one entry's 100 between groups, 80 for A01 and 20 for A02, on the same
  // account. Choosing A01 must count 80 only, so the deviation is (450 - 80) / 450 = 82.22 %. The
  // 80 is booked on subgroup 1 and still counts against the budget of the whole group.
  e->Insertar(25, {{"EJE", "2015"}, {"SER", "A"}, {"COD", 2}, {"LIN", 1}, {"GRU", "A01"}, {"SUB", 1},
                   {"CTA", "70000001"}, {"FEC", 20150215}, {"IMPDEB", 0.0}, {"IMPHAB", 80.0}});
  e->Insertar(25, {{"EJE", "2015"}, {"SER", "A"}, {"COD", 2}, {"LIN", 2}, {"GRU", "A02"}, {"SUB", 1},
                   {"CTA", "70000001"}, {"FEC", 20150215}, {"IMPDEB", 0.0}, {"IMPHAB", 20.0}});
  Abrir();
  EXPECT_TRUE(p->PanelAnalitica->isVisible());
  p->Grupo->setValor("A01");
  p->Tipo->setValor(2);
  p->TipoSalidaconCambio();
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1) << Mensajes().Textos().join('|').toStdString();
  const QStringList t = Textos();
  EXPECT_TRUE(t.contains("A01. Taller")) << t.join('|').toStdString();
  // The group's analytic line, not the entry's 100,00 nor the other group's.
  for (const char* s : {"450,00", "80,00", "82,22"}) EXPECT_TRUE(t.contains(s)) << s;
  EXPECT_FALSE(t.contains("100,00"));
}

}  // namespace
