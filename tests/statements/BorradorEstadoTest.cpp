// The draft screens on the tiny ledger (local engine): the defaults of the
// first activation, the rows, the totals and the stock variation line of
// the profit and loss draft previewed, the balance sheet's subaccounts with
// and without the closing entry, and the whole previous year refused
// without a comparative listing. The sums themselves are tested on both
// engines at the level of the draft calculation.

#include <gtest/gtest.h>

#include "controls/Entrada.h"
#include "listings/data/Informe.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/BorradorEstado.h"
#include "support/EmpresaPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/PantallaLibroPrueba.h"

namespace {

std::string T(const QStringList& l) { return l.join(QStringLiteral(" | ")).toStdString(); }

// Whether some text of the preview holds Texto.
bool Contiene(const QStringList& Textos, const QString& Texto) {
  for (const QString& t : Textos)
    if (t.contains(Texto)) return true;
  return false;
}

template <class TPantalla>
class Borrador : public TPantallaLibroPrueba<TPantalla> {
 protected:
  void SetUp() override {
    TPantallaLibroPrueba<TPantalla>::SetUp();
    if (this->HasFatalFailure()) return;
    QList<TFieldDef> campos{empresa_prueba::Texto("SUB", 12), empresa_prueba::Texto("EJE", 5)};
    for (int m = 0; m <= 13; ++m) campos << empresa_prueba::Real(QStringLiteral("EXI%1").arg(m).toLatin1().constData());
    this->e->CrearFichero(16, campos, {QStringLiteral("SUB"), QStringLiteral("EJE")});
    Mensajes().Limpiar();
  }
};

using BorradorPerdidasGanancias = Borrador<TF72>;
using BorradorBalance = Borrador<TF73>;

TEST_F(BorradorPerdidasGanancias, PrimeraActivacion) {
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Pérdidas y Ganancias (Borrador)"));
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), "2015");
  EXPECT_EQ(p->FechaInicial->Valor().toInt(), 20150101);
  EXPECT_EQ(p->FechaFinal->Valor().toInt(), 20151231);
  EXPECT_EQ(p->Nivel->Valor().toInt(), 5);
  EXPECT_EQ(p->Saldos0->Text().trimmed(), "*");
  // A euro period hides the currency.
  EXPECT_FALSE(p->Moneda->isVisible());
  EXPECT_EQ(p->Moneda->Valor().toInt(), 0);
  // The chart files of the period's year, plain and comparative alike.
  ASSERT_EQ(p->Informes.size(), 10);
  const int ficheros[5] = {411, 412, 413, 449, 415};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(p->Informes[i]->Fichero, ficheros[i % 5]) << i;
  EXPECT_EQ(p->Informes[7]->objectName(), QStringLiteral("Informe3C"));
}

TEST_F(BorradorPerdidasGanancias, GruposConLaVariacionDeExistencias) {
  e->Insertar(16, {{"SUB", "30000000"}, {"EJE", "2015"}, {"EXI0", 200.0}, {"EXI12", 500.0}});
  p->Nivel->setValor(1);
  p->Barra1Funcion(1);
  const QStringList t = Textos();
  EXPECT_TRUE(t.contains(QStringLiteral("Pérdidas y ganancias del 01/01/2015 al 31/12/2015"))) << T(t);
  EXPECT_TRUE(t.contains(QStringLiteral("Importes en Euros"))) << T(t);
  // Group 7 only: the regularisation and the D entry stay out.
  EXPECT_TRUE(t.contains(QStringLiteral("Ventas"))) << T(t);
  EXPECT_FALSE(t.contains(QStringLiteral("Financiación básica"))) << T(t);
  EXPECT_GE(t.count(QStringLiteral("100,00")), 2) << T(t);
  // The second totals line: the variation on the income side and the
  // result after it.
  EXPECT_TRUE(Contiene(t, QStringLiteral("Variación de Existencias"))) << T(t);
  EXPECT_TRUE(t.contains(QStringLiteral("300,00"))) << T(t);
  EXPECT_TRUE(t.contains(QStringLiteral("400,00"))) << T(t);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

TEST_F(BorradorPerdidasGanancias, PeriodoEnPesetas) {
  e->Insertar(20, {{"COD", "P2001"}, {"NOM", "Ejercicio 2001"}, {"INI", 20010101}, {"FIN", 20011231}, {"MON", 1}});
  p->Periodo->setValor(QStringLiteral("P2001"));
  p->PeriodoSalidaconCambio();
  EXPECT_FALSE(p->Moneda->isHidden());
  EXPECT_EQ(p->Moneda->Valor().toInt(), 1);
  EXPECT_EQ(p->FechaInicial->Valor().toInt(), 20010101);
  // Up to 2007 the former chart's files.
  const int ficheros[5] = {1, 2, 3, 39, 5};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(p->Informes[i]->Fichero, ficheros[i % 5]) << i;
  EXPECT_EQ(p->Seleccion().Moneda, 1);
  // A period that is not on file changes nothing.
  p->Periodo->setValor(QStringLiteral("NOHAY"));
  p->PeriodoSalidaconCambio();
  EXPECT_EQ(p->FechaInicial->Valor().toInt(), 20010101);
  EXPECT_EQ(p->Informes[0]->Fichero, 1);
}

TEST_F(BorradorPerdidasGanancias, AnteriorCompletoSoloConComparativo) {
  p->AnteriorCompleto->setText(QStringLiteral("*"));
  p->AnteriorCompletoChange();
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{QStringLiteral("No se puede seleccionar la opción si no se ha elegido listado comparativo|")}));
  EXPECT_EQ(p->AnteriorCompleto->Text().trimmed(), QString());
  Mensajes().Limpiar();
  p->Comparativo->setText(QStringLiteral("*"));
  p->AnteriorCompleto->setText(QStringLiteral("*"));
  p->AnteriorCompletoChange();
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(p->AnteriorCompleto->Text().trimmed(), QStringLiteral("*"));
}

TEST_F(BorradorBalance, SubcuentasSinYConElCierre) {
  p->Barra1Funcion(1);
  QStringList t = Textos();
  EXPECT_TRUE(t.contains(QStringLiteral("Balance de situación del 01/01/2015 al 31/12/2015"))) << T(t);
  // The opening counts, the D entry and the closing do not.
  EXPECT_TRUE(t.contains(QStringLiteral("Caja"))) << T(t);
  EXPECT_TRUE(t.contains(QStringLiteral("1.071,00"))) << T(t);
  EXPECT_FALSE(t.contains(QStringLiteral("Resultado del ejercicio"))) << T(t);
  EXPECT_FALSE(t.contains(QStringLiteral("Ventas de mercaderías"))) << T(t);
  p->IncluirCierre->setText(QStringLiteral("*"));
  p->Barra1Funcion(1);
  t = Textos();
  EXPECT_TRUE(t.contains(QStringLiteral("Resultado del ejercicio"))) << T(t);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

}  // namespace
