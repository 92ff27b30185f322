// Screen 274, the total changes in equity of cooperatives (local engine):
// the grid from the example's ledger to the cent with its years in the
// captions, function 1 storing always with no message, the delete's
// question, a stored document shown in an exercise without its closing
// entry, typing that recomputes B only while A is not 0 and never D from
// row 17 on, the one template page printed, a grid computed over a closing
// of N-2 that differs from the opening of N-1 keeping the ledger's B) to
// E), and the definitions function asking before it clears a typed grid.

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

// 2012 closed with a capital of 800.00 before the 2013 opening of 1,000.00:
// column 01 shows A) 800.00 and the ledger's 1,000.00 in B) to E), none of
// them chained again from A), on a period load and after an activity
// change; the row totals follow.
TEST_F(Patrimonio274, ElCalculoConservaLosSaldosDeLaContabilidad) {
  e->Insertar(20, {{"COD", "2012"}, {"NOM", "Ejercicio 2012"}, {"INI", 20120101}, {"FIN", 20121231}, {"CER", ""},
                   {"MES", ""}, {"MON", 2}});
  e->Conexion()->Ejecutar(QStringLiteral("UPDATE \"EMP1020\" SET ANT='2012' WHERE COD='2013'"));
  e->Insertar(6, {{"EJE", "2012"}, {"SER", "A"}, {"COD", 1}, {"FEC", 20121231}, {"DOB", ""}, {"ASITIP", 5}});
  int lin = 0;
  for (const auto& [cta, deb, hab] :
       std::initializer_list<std::tuple<const char*, double, double>>{{"10000000", 800, 0}, {"57200000", 0, 800}})
    e->Insertar(7, {{"EJE", "2012"}, {"SER", "A"}, {"COD", 1}, {"LIN", ++lin}, {"FEC", 20121231}, {"CTA", cta},
                    {"DEB", deb}, {"HAB", hab}, {"DOB", ""}, {"ASITIP", 5}});
  InicializarPeriodosLeidos();
  AbrirRejilla();
  for (int vez = 0; vez < 2; ++vez) {
    EXPECT_EQ(C(f->Importe(1, 1)), 80000) << vez;
    EXPECT_EQ(C(f->Importe(1, 12)), 80000) << vez;
    for (int fila : {4, 14, 17, 27}) EXPECT_EQ(C(f->Importe(fila, 1)), 100000) << fila << " " << vez;
    EXPECT_EQ(C(f->Importe(27, 12)), 180000) << vez;
    f->ActividadSalidaconCambio();
  }
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

// The definitions function asks before it clears a grid typed and not
// stored; "No" keeps the grid and the period. A grid as computed or just
// stored is cleared at once.
TEST_F(Patrimonio274, PreguntaAntesDeVaciarLaRejillaSinGrabar) {
  const QString pregunta = QStringLiteral(
      "Se han realizado modificaciones en el documento que no han sido grabadas|Confirme que desea continuar sin "
      "grabar");
  AbrirRejilla();
  auto preguntas = [this](bool Respuesta) {
    Mensajes().Limpiar();
    Mensajes().Responder(Respuesta);
    f->Barra1Funcion(13);
    QStringList r;
    for (const TMensajeMostrado& m : Mensajes().Confirmaciones()) r << m.linea1 + QLatin1Char('|') + m.linea2;
    return r;
  };
  auto cargar = [this] {
    f->Periodo->setValor(QStringLiteral("2014"));
    f->PeriodoSalidaconCambio();
  };
  EXPECT_EQ(preguntas(true), QStringList());
  EXPECT_TRUE(f->Periodo->Valor().toString().trimmed().isEmpty());
  cargar();
  Teclear(7, 2, 25);
  EXPECT_EQ(preguntas(false), QStringList{pregunta});
  EXPECT_EQ(f->Periodo->Valor().toString().trimmed(), QStringLiteral("2014"));
  EXPECT_EQ(C(f->Importe(7, 2)), 2500);
  EXPECT_EQ(preguntas(true), QStringList{pregunta});
  EXPECT_TRUE(f->Periodo->Valor().toString().trimmed().isEmpty());
  EXPECT_EQ(C(f->Importe(7, 2)), 0);
  cargar();
  Teclear(7, 2, 25);
  f->Barra1Funcion(1);
  EXPECT_TRUE(Filas410("2014", 41).contains(QStringLiteral("702=2500")));
  EXPECT_EQ(preguntas(false), QStringList());
  EXPECT_TRUE(f->Periodo->Valor().toString().trimmed().isEmpty());
}

}  // namespace
