// Screen 274, the total changes in equity of cooperatives (local engine):
// the grid from the example's ledger to the cent with its years in the
// captions, function 1 storing always with no message, the delete's
// question, a stored document shown in an exercise without its closing
// entry, typing that recomputes B only while A is not 0 and never D from
// row 17 on, and the one template page printed.

#include <QApplication>

#include "CooperativaNormalPrueba.h"
#include "controls/Entrada.h"
#include "platform/report/MaquetaInforme.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/P274.h"
#include "statements/data/DocumentoCuentasAnuales.h"

namespace {

using cooperativa_normal::C;
using cooperativa_normal::CooperativaNormal;

class Patrimonio274 : public CooperativaNormal {
 protected:
  void TearDown() override {
    f.reset();
    CooperativaNormal::TearDown();
  }
  TF274* AbrirRejilla() {
    f = std::make_unique<TF274>();
    EXPECT_TRUE(MostrarActiva(f.get()));
    return f.get();
  }
  void Teclear(int Fila, int Columna, double Valor) {
    f->Casilla(Fila, Columna)->setValor(Valor);
    f->CalcularTotales(Fila, Columna);
  }
  std::unique_ptr<TF274> f;
};

TEST_F(Patrimonio274, EjemploGrabadoYBorrado) {
  AbrirRejilla();
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Estado cambios patrimonio formato Normal [COOPERATIVA]"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  for (const auto& [fila, columna, centimos] :
       {std::tuple{4, 1, 100000}, {27, 3, 30000}, {26, 6, -30000}, {5, 6, 30000}, {18, 6, 50000}, {27, 12, 180000},
        {14, 12, 130000}, {13, 6, 0}})
    EXPECT_EQ(C(f->Importe(fila, columna)), centimos) << fila << " " << columna;
  EXPECT_FALSE(f->Casilla(27, 1)->isEnabled());
  EXPECT_FALSE(f->Casilla(5, 12)->isEnabled());
  EXPECT_TRUE(f->Casilla(5, 1)->isEnabled());
  EXPECT_EQ(f->Casilla(14, 1)->Titulo(), QStringLiteral("C) SALDO FINAL EJERCICIO 2013"));
  EXPECT_EQ(f->Casilla(1, 1)->Titulo(), QStringLiteral("A) SALDO FINAL EJERCICIO 2012"));
  f->Barra1Funcion(1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  EXPECT_EQ(Filas410("2014", 41).size(), 19);
  EXPECT_EQ(Filas410("2014", 41).first(), QStringLiteral("101=0"));
  Mensajes().Responder(true);
  f->Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Confirme que desea eliminar el documento|"});
  EXPECT_TRUE(Filas410("2014", 41).isEmpty());
  EXPECT_TRUE(f->Periodo->Valor().toString().isEmpty());
  EXPECT_EQ(C(f->Importe(27, 12)), 0);
}

// An exercise without its closing entry: a stored document is shown.
TEST_F(Patrimonio274, DocumentoDeEjercicioAbiertoSeMuestra) {
  QString error;
  ASSERT_TRUE(TDocumentoCuentasAnuales::Grabar("2015", 41, {{101, false, 0, {}}, {705, false, 12.5, {}}}, error));
  ParametrosActual().PeriodoDefecto = QStringLiteral("2015");
  AbrirRejilla();
  EXPECT_EQ(C(f->Importe(7, 5)), 1250);
  EXPECT_EQ(C(f->Importe(27, 1)), 0);
}

// Typing in a row of A's block recomputes B only while A is not 0;
// typing from row 17 on leaves D as it is.
TEST_F(Patrimonio274, TecleoYTotales) {
  ParametrosActual().PeriodoDefecto = QStringLiteral("2015");
  AbrirRejilla();
  Teclear(4, 2, 40);
  Teclear(2, 2, 10);
  EXPECT_EQ(C(f->Importe(4, 2)), 4000);
  Teclear(1, 2, 100);
  EXPECT_EQ(C(f->Importe(4, 2)), 11000);
  EXPECT_EQ(C(f->Importe(17, 2)), 11000);
  Teclear(17, 2, 5);
  Teclear(20, 2, 1);
  EXPECT_EQ(C(f->Importe(17, 2)), 500);
  EXPECT_EQ(C(f->Importe(27, 2)), 600);
}

TEST_F(Patrimonio274, UnaPaginaImpresa) {
  AbrirRejilla();
  f->Barra1Funcion(6);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_EQ(visor.size(), 1);
  ASSERT_EQ(DocumentoPreparadoFastReport().size(), 1);
  const QStringList t = TextosImpresos(1);
  EXPECT_TRUE(t.contains(QStringLiteral("1.800,00")));
  EXPECT_TRUE(t.contains(QStringLiteral("-300,00")));
  EXPECT_TRUE(t.contains(QStringLiteral("2012")));
  EXPECT_TRUE(t.contains(QStringLiteral("F12345674")));
  // The print stored the grid first.
  EXPECT_EQ(Filas410("2014", 41).size(), 19);
}

}  // namespace
