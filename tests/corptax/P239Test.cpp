// Screen 239 on the demonstration company: the lines each period's year
// shows, the captions of lines 31 and 34 and the place of lines 56 and
// 57; leaving the last field of the first page turns to the second; a
// save from a return recalculates it and closes the annex.

#include "corptax/P239.h"

#include <QTabWidget>

#include "AnexoPrueba.h"

namespace {

using namespace anexo_prueba;

TEST(Ajustes239, ColumnasDeCadaLinea) {
  int soloAumento = 0, soloDisminucion = 0;
  for (int n = 1; n <= 78; ++n) {
    const bool a = TieneAjuste239(n, true), d = TieneAjuste239(n, false);
    EXPECT_TRUE(a || d) << n;
    soloAumento += a && !d;
    soloDisminucion += d && !a;
  }
  EXPECT_EQ(soloAumento, 11);
  EXPECT_EQ(soloDisminucion, 7);
}

class F239Test : public TAnexoPrueba<TF239> {
 protected:
  F239Test() : TAnexoPrueba(143) {}
  // Shown for the period (whichever page is on show).
  bool Linea(int n) const { return !p->Primero(n)->isHidden(); }
};

TEST_F(F239Test, LasLineasDeCadaAno) {
  Abrir();
  EXPECT_EQ(p->Cuaderno->currentIndex(), 0);
  ElegirPeriodo("P11");
  for (int n = 61; n <= 78; ++n) {
    if (n == 71) continue;
    EXPECT_FALSE(Linea(n)) << n;
  }
  EXPECT_TRUE(Linea(71));
  EXPECT_EQ(p->Primero(31)->Titulo(), QStringLiteral("Subcapitalización"));
  EXPECT_TRUE(p->Disminuciones[31]->isHidden());
  EXPECT_FALSE(Linea(50));
  EXPECT_EQ(p->Aumentos[56]->y(), p->Aumentos[65]->y());

  ElegirPeriodo("P12");
  EXPECT_EQ(p->Primero(31)->Titulo(), QStringLiteral("Ajustes limitación deducibilidad en gastos financieros"));
  EXPECT_FALSE(p->Disminuciones[31]->isHidden());
  EXPECT_TRUE(Linea(64));
  EXPECT_TRUE(Linea(58));
  EXPECT_GT(p->Aumentos[56]->y(), p->Aumentos[70]->y());
  EXPECT_EQ(p->Primero(34)->Titulo(), QStringLiteral("Exención por doble imposición internacional"));

  ElegirPeriodo("P13");
  for (int n = 72; n <= 78; ++n) EXPECT_TRUE(Linea(n)) << n;
  for (int n : {58, 64, 65, 71}) EXPECT_FALSE(Linea(n)) << n;
  EXPECT_EQ(p->Primero(34)->Titulo(), QStringLiteral("Exención por doble imposición internacional (artículo 21 L.I.S.)"));

  ElegirPeriodo("P08");
  for (int n : {46, 50, 53, 57}) EXPECT_TRUE(Linea(n)) << n;
  for (int n : {58, 59, 71}) EXPECT_FALSE(Linea(n)) << n;
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

TEST_F(F239Test, ElUltimoCampoDeLaPrimeraPaginaPasaALaSegunda) {
  Abrir();
  p->Disminuciones[39]->Foco();
  Teclado::Salir();
  EXPECT_EQ(p->Cuaderno->currentIndex(), 1);
  QWidget* f = QApplication::focusWidget();
  EXPECT_TRUE(f && (f == p->Aumentos[40] || p->Aumentos[40]->isAncestorOf(f)));
}

TEST_F(F239Test, DesdeLaDeclaracionGrabaRecalculaYCierra) {
  TRetornoPrueba retorno;
  RegistrarRecargaImpuesto(2010, &retorno);
  DatosPrincipal().AnoSOCPaso = 2010;
  DatosPrincipal().AnoSOCActual = QStringLiteral("P10");
  Abrir();
  Escribir(p->Aumentos[28], "75");
  EXPECT_EQ(p->Aumentos[28]->objectName(), QStringLiteral("Aumento28"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Guardado(QStringLiteral("AUM28"), "P10"), 75.0);
  EXPECT_EQ(retorno.Lecturas, std::vector<bool>{true});
  EXPECT_TRUE(Cerrada());
}

}  // namespace
