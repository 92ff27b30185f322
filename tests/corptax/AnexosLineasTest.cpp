// The return's line annexes on the demonstration company, offscreen and by
// keyboard: the groups of screen 233 by the kind of deduction; screen
// 236's percentage bound and its kind of entity; screen 242's percentage
// and deduction and the carry-over of the previous period's cooperatives;
// screen 247's kinds of operation by year; and the line cycle on screen
// 209: a changed line saved recalculates the return as the screen closes,
// a close without a save does not.

#include <QGroupBox>
#include <QPushButton>

#include "corptax/P209.h"
#include "corptax/P233.h"
#include "corptax/P236.h"
#include "corptax/P242.h"
#include "corptax/P247.h"

#include "AnexoPrueba.h"

namespace {

using namespace anexo_prueba;

class F233Test : public TAnexoPrueba<TF233> {
 protected:
  F233Test() : TAnexoPrueba(131) {}
};

TEST_F(F233Test, ElTipoHabilitaSuGrupo) {
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Deducciones para evitar la doble imposición"));
  p->Tipo1->setValor(4);
  p->Tipo1SalidaconCambio();
  EXPECT_FALSE(p->Entrada2->isEnabled());
  EXPECT_TRUE(p->Entrada3->isEnabled());
  EXPECT_TRUE(p->Entrada4->isEnabled());
  p->Tipo1->setValor(2);
  p->Tipo1SalidaconCambio();
  EXPECT_TRUE(p->Entrada2->isEnabled());
  EXPECT_FALSE(p->Entrada4->isEnabled());
  p->Tipo1->setValor(0);
  p->Tipo1SalidaconCambio();
  EXPECT_TRUE(p->Entrada2->isEnabled());
}

// From the menu with the period's return stored: a saved line warns as the
// screen closes.
TEST_F(F233Test, AlCerrarDesdeElMenuAvisaConLaDeclaracionGrabada) {
  DeclaracionGrabada("P10");
  Abrir();
  p->Tipo1->setValor(1);
  Escribir(p->Nombre, "FILIAL");
  Escribir(p->Entrada2, "100");
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Sql(QStringLiteral("SELECT COUNT(*) FROM \"DEMO131\" WHERE EJE = 'P10'")).Filas.value(0).value(0).toInt(), 1);
  Mensajes().Limpiar();
  p->close();
  EXPECT_EQ(Mensajes().Textos(), AvisoGrabado());
}

class F236Test : public TAnexoPrueba<TF236> {
 protected:
  F236Test() : TAnexoPrueba(120) {}
};

TEST_F(F236Test, ElPorcentajeNoPasaDe100YElTipoDeEntidad) {
  Abrir();
  Escribir(p->Porcentaje, "150");
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("El porcentaje introducido no puede ser superior al 100 %|")});
  EXPECT_EQ(V(p->Porcentaje), 0.0);
  QWidget* f = QApplication::focusWidget();
  EXPECT_TRUE(f && (f == p->Porcentaje || p->Porcentaje->isAncestorOf(f)));
  Mensajes().Limpiar();
  Escribir(p->Porcentaje, "100");
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(V(p->Porcentaje), 100.0);
  Escribir(p->Tipo2, "MUTUA");
  p->Tipo1->setValor(2);
  p->Tipo1SalidaconCambio();
  EXPECT_TRUE(p->Tipo2->Valor().toString().isEmpty());
  EXPECT_FALSE(p->Tipo2->isEnabled());
  p->Tipo1->setValor(1);
  p->Tipo1SalidaconCambio();
  EXPECT_TRUE(p->Tipo2->isEnabled());
  EXPECT_TRUE(p->Tipo2->Valor().toString().isEmpty());
}

TEST_F(F236Test, LaAyudaDelTipoDeEntidad) {
  Abrir();
  p->BotonGrafico1->click();
  ASSERT_EQ(Mensajes().mostrados.size(), 1);
  const TMensajeMostrado& m = Mensajes().mostrados.first();
  EXPECT_EQ(m.tipo, TMensajeMostrado::Ayuda);
  EXPECT_EQ(m.ancho, 500);
  EXPECT_EQ(m.lineas, 7);
  EXPECT_TRUE(m.linea1.startsWith(QStringLiteral("Por ejemplo: mutua de seguros generales, ")));
  EXPECT_TRUE(m.linea1.contains(QStringLiteral("etc.\r\rSólo en el caso de deducciones para evitar la doble "
                                               "imposicion interna")));
}

class F242Test : public TAnexoPrueba<TF242> {
 protected:
  F242Test() : TAnexoPrueba(124) {}
};

TEST_F(F242Test, PorcentajeYDeduccionPorTipo) {
  Abrir();
  p->Tipo->setValor(2);
  p->TipoSalidaconCambio();
  Escribir(p->Retornos, "2000");
  EXPECT_EQ(V(p->Porcentaje), 10.0);
  EXPECT_EQ(V(p->Deduccion), 200.0);
  p->Tipo->setValor(1);
  p->TipoSalidaconCambio();
  EXPECT_EQ(V(p->Porcentaje), 5.0);
  EXPECT_EQ(V(p->Deduccion), 100.0);
}

// Choosing a period brings the previous period's cooperatives it lacks,
// says so once, and shows them in the grid; a line of its own stays.
TEST_F(F242Test, ElegirElPeriodoTraeLasCooperativasDelAnterior) {
  Sql(QStringLiteral("UPDATE \"DEMO020\" SET ANT = 'P09' WHERE COD = 'P10'"));
  InicializarPeriodosLeidos();
  for (int cod = 1; cod <= 3; ++cod)
    Sql(QStringLiteral("INSERT INTO \"DEMO124\" (EJE, COD, NIF, NOM, TIPSOC, DIV) VALUES ('P09', ?, ?, ?, 1, 1000)"),
        {cod, QStringLiteral("F%1").arg(cod), QStringLiteral("COOP %1").arg(cod)});
  Sql(QStringLiteral("INSERT INTO \"DEMO124\" (EJE, COD, NIF, NOM, TIPSOC, DIV) VALUES ('P10', 2, 'F9', 'PROPIA', 2, 50)"));
  ParametrosActual().PeriodoAnterior = QStringLiteral("P11");
  Abrir();
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  ElegirPeriodo("P10");
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral(
                                     "Se han traspasado las sociedades cooperativas que tuvieron retornos|el ejercicio "
                                     "anterior")});
  const TResultadoSQL r = Sql(QStringLiteral("SELECT COD, NOM, DIV, POR FROM \"DEMO124\" WHERE EJE = 'P10' ORDER BY COD"));
  ASSERT_EQ(r.Filas.size(), 3);
  EXPECT_EQ(r.Filas[0][1].toString().trimmed(), QStringLiteral("COOP 1"));
  EXPECT_EQ(r.Filas[0][2].toDouble(), 0.0);
  EXPECT_EQ(r.Filas[0][3].toDouble(), 5.0);
  EXPECT_EQ(r.Filas[1][1].toString().trimmed(), QStringLiteral("PROPIA"));
  EXPECT_EQ(r.Filas[1][2].toDouble(), 50.0);
  EXPECT_EQ(p->Tabla1->model()->rowCount(), 3);
  // A period whose previous one has no lines says nothing.
  Mensajes().Limpiar();
  ElegirPeriodo("P12");
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

class F247Test : public TAnexoPrueba<TF247> {
 protected:
  F247Test() : TAnexoPrueba(188) {}
};

TEST_F(F247Test, LosTiposDeOperacionDelAno) {
  Abrir();
  EXPECT_EQ(p->TipoOperacion->TabladeOpciones(), 63);
  ElegirPeriodo("P11");
  EXPECT_EQ(p->TipoOperacion->TabladeOpciones(), 60);
  p->TipoOperacion->Foco();
  EXPECT_EQ(p->TipoOperacion->Items().value(0), QStringLiteral("1. Compras o ventas de existencias"));
  ElegirPeriodo("P10");
  EXPECT_EQ(p->TipoOperacion->TabladeOpciones(), 63);
  EXPECT_EQ(TablaTiposOperacion247(2011), 60);
  EXPECT_EQ(TablaTiposOperacion247(2010), 63);
}

class F209Test : public TAnexoPrueba<TF209> {
 protected:
  F209Test() : TAnexoPrueba(138) {}
};

TEST_F(F209Test, UnaLineaGrabadaRecalculaAlCerrarYSinGrabarNo) {
  TRetornoPrueba retorno;
  RegistrarRecargaImpuesto(2010, &retorno);
  DatosPrincipal().AnoSOCPaso = 2010;
  DatosPrincipal().AnoSOCActual = QStringLiteral("P10");
  Abrir();
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), QStringLiteral("P10"));
  Escribir(p->Descripcion, "Compra de servicios");
  Escribir(p->Entidad, "OFFSHORE LTD");
  Escribir(p->Importe, "900");
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Sql(QStringLiteral("SELECT LIN, IMP FROM \"DEMO138\" WHERE EJE = 'P10'")).Filas.size(), 1);
  // Saved, the screen stays open for the next line.
  EXPECT_FALSE(Cerrada());
  EXPECT_TRUE(retorno.Lecturas.empty());
  p->close();
  EXPECT_TRUE(Cerrada());
  EXPECT_EQ(retorno.Lecturas, std::vector<bool>{true});
  EXPECT_TRUE(retorno.Modificado_);
  EXPECT_EQ(DatosPrincipal().AnoSOCPaso, 0);

  retorno = TRetornoPrueba();
  DatosPrincipal().AnoSOCPaso = 2010;
  Abrir();
  p->close();
  EXPECT_TRUE(Cerrada());
  EXPECT_TRUE(retorno.Lecturas.empty());
  EXPECT_EQ(DatosPrincipal().AnoSOCPaso, 0);
}

}  // namespace
