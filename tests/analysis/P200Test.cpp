// Screen 200, the accounting analysis, on the worked example (local
// engine): the captions, verdicts and colours of the nine ratios, the
// balance picture, the returns and the evolution charts over the earlier
// periods; a current liability of 0, a total asset of 0, an unassigned
// account and a period before 2008. The figures' engine is tested on both
// engines in tests/analysis/data.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "analysis/P200.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "platform/charts/Grafica.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "support/EjemploAnalisis.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/Teclado.h"

namespace {

const QList<int> kFicheros = {1, 4, 6, 7, 9, 20};

void Reiniciar() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

bool Rojo(const QLabel* l) { return l->palette().color(QPalette::WindowText) == QColor(255, 0, 0); }

class AnalisisContable : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    Reiniciar();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    ParametrosActual().DigitosPlan = 8;
    EscribirDefinicionesAnalisis();
    EscribirPeriodoAnalisis(QStringLiteral("EJ15"), 20150101, 20151231);
    AsientosEjemploAnalisis(QStringLiteral("EJ15"), 20150101);
    InicializarPeriodosLeidos();
    Mensajes().Limpiar();
  }
  void TearDown() override {
    p.reset();
    e.reset();
    Reiniciar();
  }
  void Abrir() {
    p = std::make_unique<TF200>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  void Elegir(const char* Codigo) {
    p->Periodo->setValor(QString());
    p->Periodo->Foco();
    Teclado::Teclear(QString::fromLatin1(Codigo));
    Teclado::Salir();
    QApplication::processEvents();
  }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF200> p;
};

TEST_F(AnalisisContable, EjemploResuelto) {
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Análisis contable"));
  EXPECT_EQ(p->height(), 630);
  EXPECT_EQ(p->GrupoPresentacion->pos(), QPoint(22, 100));
  EXPECT_TRUE(p->GrupoPresentacion->isVisible());
  EXPECT_FALSE(p->Ejercicio2->isVisible());
  EXPECT_EQ(p->GrupoEvolucionActivo->height(), 166);
  EXPECT_EQ(p->GrupoEvolucionPasivo->geometry().top(), 343);
  EXPECT_EQ(p->GrupoEvolucionPasivo->height(), 164);
  EXPECT_EQ(p->GraficaDeudas->height(), 150);
  EXPECT_TRUE(p->Periodo->isAncestorOf(Teclado::Foco()));
  Elegir("EJ15");
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_FALSE(p->GrupoPresentacion->isVisible());
  EXPECT_FALSE(p->TableroFinanciero->isHidden());
  EXPECT_EQ(p->TXTRatio[0]->text(), QStringLiteral("150.000,00 / 100.000,00 = "));
  EXPECT_EQ(p->TxtRatioCantidad[0]->text(), QStringLiteral("1,50"));
  // The value stands 3 pixels right of the formula.
  EXPECT_EQ(p->TxtRatioCantidad[0]->x(), p->TXTRatio[0]->x() + p->TXTRatio[0]->width() + 3);
  EXPECT_EQ(p->TXTRatio[8]->objectName(), QStringLiteral("TxtRatio9"));
  EXPECT_EQ(p->TXTResultadoRatio[5]->text(),
            QStringLiteral("Se considera como valor aconsejable para este ratio que esté comprendido entre  0.20 y 0.50."));
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Rojo(p->TXTResultadoRatio[i]), i == 4) << i + 1;
  EXPECT_EQ(p->GraficoActivoNoCorriente->height(), 62);
  EXPECT_EQ(p->GraficoActivoCorriente->y(), p->GraficoActivoNoCorriente->y() + 62);
  EXPECT_EQ(p->GraficoPasivoCorriente->y(), p->GraficoPatrimonioNeto->y() + 75);
  EXPECT_EQ(p->CuadroMargendeManiobra->height(), 13);
  EXPECT_EQ(p->CuadroMargendeManiobra->y(), p->GraficoActivoCorriente->y());
  EXPECT_EQ(p->EtiRE->text(), QStringLiteral("7,50 %"));
  EXPECT_EQ(p->EtiRF->text(), QStringLiteral("12,50 %"));
  EXPECT_EQ(p->EtiImporteRF->text(), QStringLiteral("(22.500,00 / 180.000,00)  x 100 = "));
  EXPECT_EQ(p->EtiRF->x(), p->EtiImporteRF->x() + p->EtiImporteRF->width() + 3);
  // The pies with their colours.
  const TDescripcionGrafica& pasivo = p->GraficaPasivo->Descripcion();
  ASSERT_EQ(pasivo.Series.size(), 1);
  ASSERT_EQ(pasivo.Series[0].Puntos.size(), 3);
  EXPECT_EQ(pasivo.Series[0].Puntos[1].Etiqueta, QStringLiteral("Pasivo No Corriente"));
  EXPECT_EQ(pasivo.Series[0].Puntos[1].Color, TColor(249 | 254 << 8 | 137 << 16));
  EXPECT_EQ(pasivo.Series[0].Puntos[2].Valor, 100000);
  EXPECT_TRUE(pasivo.Series[0].MarcasPorcentaje);
}

// Two earlier periods since 2008 (one before it is left out): each chart
// has a point per period, the chosen one at x 1, the bottom axis inverted;
// the debts on the inverted left axis "Años".
TEST_F(AnalisisContable, EvolucionDeLosPeriodos) {
  EscribirPeriodoAnalisis(QStringLiteral("EJ14"), 20140101, 20141231);
  EscribirPeriodoAnalisis(QStringLiteral("EJ13"), 20130101, 20131231);
  EscribirPeriodoAnalisis(QStringLiteral("EJ07"), 20070101, 20071231);
  AsientosEjemploAnalisis(QStringLiteral("EJ14"), 20140101, 0.5);
  InicializarPeriodosLeidos();
  Abrir();
  Elegir("EJ15");
  EXPECT_EQ(p->Ejercicio2->Valor().toString(), QStringLiteral("EJ14"));
  EXPECT_EQ(p->Ejercicio3->Valor().toString(), QStringLiteral("EJ13"));
  EXPECT_EQ(p->Ejercicio4->Valor().toString(), QString());
  const TDescripcionGrafica& t = p->GraficaTesoreria->Descripcion();
  ASSERT_EQ(t.Series.size(), 1);
  EXPECT_TRUE(t.EjeInferiorInvertido);
  EXPECT_EQ(t.Series[0].Tipo, TTipoSerie::Area);
  ASSERT_EQ(t.Series[0].Puntos.size(), 3);
  EXPECT_EQ(t.Series[0].Puntos[0].Etiqueta, QStringLiteral("EJ15"));
  EXPECT_EQ(t.Series[0].Puntos[1].Valor, 4000);
  EXPECT_EQ(t.Series[0].Puntos[2].Valor, 0);
  const TDescripcionGrafica& d = p->GraficaDeudas->Descripcion();
  EXPECT_EQ(d.Series.size(), 2);
  EXPECT_EQ(d.Series[0].Tipo, TTipoSerie::BarrasHorizontales);
  EXPECT_TRUE(d.EjeIzquierdoInvertido);
  EXPECT_EQ(d.TituloEjeIzquierdo, QStringLiteral("Años"));
  EXPECT_EQ(p->GraficaInmovilizado->Descripcion().Series.size(), 3);
  EXPECT_EQ(p->GraficaPatrimonioNeto->Descripcion().Series[2].Titulo, QStringLiteral("Otras partidas"));
  const TDescripcionGrafica& re = p->GraficaRentabilidadEconomica->Descripcion();
  ASSERT_EQ(re.Series[0].Puntos.size(), 3);
  EXPECT_EQ(re.Series[0].Puntos[1].Valor, 7.5);
}

// No current liabilities: ratios 1 to 3 stay empty, the working capital
// shows AC - 0.
TEST_F(AnalisisContable, SinPasivoCorriente) {
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 20, 20151130, {{"40000000", 100000, 0}, {"57200000", 0, 100000}});
  Abrir();
  Elegir("EJ15");
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(p->TXTRatio[i]->text().isEmpty()) << i + 1;
    EXPECT_TRUE(p->TxtRatioCantidad[i]->text().isEmpty()) << i + 1;
    EXPECT_TRUE(p->TXTResultadoRatio[i]->text().isEmpty()) << i + 1;
  }
  EXPECT_EQ(p->TXTRatio[8]->text(), QStringLiteral("50.000,00 - 0,00 = "));
  EXPECT_FALSE(p->TXTResultadoRatio[8]->text().isEmpty());
}

// No assets at all: the five images 0 high, the box shown 0 high.
TEST_F(AnalisisContable, ActivoCero) {
  BorrarRegistros(7, TCadenaFiltro{Igual(QStringLiteral("EJE"), QStringLiteral("EJ15"))});
  Abrir();
  Elegir("EJ15");
  for (QLabel* b : {p->GraficoActivoNoCorriente, p->GraficoActivoCorriente, p->GraficoPatrimonioNeto,
                    p->GraficoPasivoNoCorriente, p->GraficoPasivoCorriente})
    EXPECT_EQ(b->height(), 0) << b->objectName().toStdString();
  EXPECT_TRUE(p->CuadroMargendeManiobra->isVisibleTo(p.get()));
  EXPECT_EQ(p->CuadroMargendeManiobra->height(), 0);
  EXPECT_EQ(p->EtiRE->text(), QStringLiteral("0,00 %"));
}

// An account outside the balance-sheet definition: the message, the
// balance sheet at zero, the profit and loss still read.
TEST_F(AnalisisContable, CuentaNoAsignada) {
  EscribirAsientoAnalisis(QStringLiteral("EJ15"), 21, 20151130, {{"59000000", 10, 0}, {"57200000", 0, 10}});
  Abrir();
  Elegir("EJ15");
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"La cuenta 59000000 no está asignada a ningún apartado del Libro Oficial|Puede configurar "
                        "la cuenta en el botón F8"});
  EXPECT_TRUE(p->TXTRatio[0]->text().isEmpty());
  EXPECT_EQ(p->TXTRatio[8]->text(), QStringLiteral("0,00 - 0,00 = "));
  EXPECT_EQ(p->EtiimporteRE->text(), QStringLiteral("(30.000,00 / 0,00)  x 100 = "));
}

TEST_F(AnalisisContable, PeriodoAnteriorA2008) {
  EscribirPeriodoAnalisis(QStringLiteral("EJ07"), 20070101, 20071231);
  InicializarPeriodosLeidos();
  Abrir();
  Elegir("EJ07");
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"No se puede realizar el Análisis Contable de Ejercicios anteriores a 2008|"});
  EXPECT_EQ(p->Periodo->Valor().toString(), QString());
  EXPECT_TRUE(p->GrupoPresentacion->isVisible());
  EXPECT_TRUE(p->TXTRatio[8]->text().isEmpty());
}

}  // namespace
