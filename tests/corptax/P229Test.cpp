// Screen 229 on the demonstration company: the controls of the second
// temporary group hold their columns shifted, the totals are added up as
// amounts are typed, and a save from the menu never warns and shows the
// saved record again; from a return a change recalculates it.

#include "corptax/P229.h"

#include "AnexoPrueba.h"

namespace {

using namespace anexo_prueba;

TEST(Casillas229, LosControlesDelSegundoGrupoDesplazados) {
  EXPECT_EQ(ColumnaCasilla229(1), 1);
  EXPECT_EQ(ColumnaCasilla229(26), 26);
  EXPECT_EQ(ColumnaCasilla229(27), 31);
  EXPECT_EQ(ColumnaCasilla229(46), 50);
  EXPECT_EQ(ColumnaCasilla229(47), 27);
  EXPECT_EQ(ColumnaCasilla229(50), 30);
  EXPECT_EQ(ColumnaCasilla229(51), 51);
}

TEST(Casillas229, CadaTotalConSusFilas) {
  TArreglo<double, 1, 54> c{};
  c[1] = 10;
  c[2] = 1;
  c[7] = 100;
  c[15] = 50;
  c[26] = 4;
  c[10] = 3;
  c[33] = 70;
  c[48] = 5;
  c[3] = 999;  // a stale total is replaced
  CalcularTotales229(c);
  EXPECT_EQ(c[3], 150.0);
  EXPECT_EQ(c[6], 7.0);
  EXPECT_EQ(c[29], 70.0);
  EXPECT_EQ(c[28], 5.0);
  EXPECT_EQ(c[51], 160.0);
  EXPECT_EQ(c[52], 6.0);
  EXPECT_EQ(c[53], 70.0);  // the permanent corrections stay out of the pending columns
  EXPECT_EQ(c[54], 7.0);
}

class F229Test : public TAnexoPrueba<TF229> {
 protected:
  F229Test() : TAnexoPrueba(149) {}
};

TEST_F(F229Test, LosTotalesAlTeclearYElGuardadoDesdeElMenu) {
  DeclaracionGrabada("P10");
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Resumen correcciones resultado contable"));
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), QStringLiteral("P10"));
  Escribir(p->Casilla[7], "100");
  Escribir(p->Casilla[15], "50");
  Escribir(p->Casilla[1], "10");
  Escribir(p->Casilla[27], "70");  // CAS31, amortisations of earlier years
  Escribir(p->Casilla[29], "30");  // CAS33, their pending increase
  EXPECT_EQ(V(p->Columna(3)), 150.0);
  EXPECT_EQ(V(p->Columna(51)), 230.0);
  EXPECT_EQ(V(p->Casilla[47]), 70.0);  // CAS27
  EXPECT_EQ(V(p->Columna(29)), 30.0);
  EXPECT_EQ(V(p->Columna(53)), 30.0);
  EXPECT_FALSE(p->Columna(51)->isEnabled());
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Guardado(QStringLiteral("CAS31"), "P10"), 70.0);
  EXPECT_EQ(Guardado(QStringLiteral("CAS27"), "P10"), 70.0);
  EXPECT_EQ(Guardado(QStringLiteral("CAS51"), "P10"), 230.0);
  EXPECT_FALSE(Cerrada());
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), QStringLiteral("P10"));
  EXPECT_EQ(V(p->Columna(51)), 230.0);
}

TEST_F(F229Test, DesdeLaDeclaracionUnCambioLaRecalcula) {
  TRetornoPrueba retorno;
  RegistrarRecargaImpuesto(2011, &retorno);
  DatosPrincipal().AnoSOCPaso = 2011;
  DatosPrincipal().AnoSOCActual = QStringLiteral("P11");
  Abrir();
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), QStringLiteral("P11"));
  Escribir(p->Casilla[2], "20");
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Guardado(QStringLiteral("CAS52"), "P11"), 20.0);
  EXPECT_EQ(retorno.Lecturas, std::vector<bool>{true});
  EXPECT_TRUE(retorno.Modificado_);
  EXPECT_TRUE(Cerrada());
}

}  // namespace
