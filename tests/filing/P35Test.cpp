// Screen 35 on the demonstration company, offscreen and by keyboard: a new
// period proposed from the ledger after the question, nothing written
// until F1; the format's hidden fields still saved and totalled; document
// 27 written with the record, and a refused row of it leaving neither; a
// stored record shown as stored; the deposit program never computes.

#include <QApplication>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "filing/P35.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionInstalada.h"
#include "support/EscrituraRechazada.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

namespace {

qint64 C(const QVariant& v) { return std::llround(v.toDouble() * 100.0); }

class F35Test : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    a->Moneda = MoEuros;
    ParametrosActual().FormatoLibros = 0;
    ParametrosActual().TipoPlan = 1;
    ParametrosActual().PeriodoAnterior.clear();
    ParametrosActual().BDDUVUVU.clear();
    TValoresAsiento()
        .Texto("NOM", QStringLiteral("Ejercicio 2013"))
        .Entero("INI", 20130101)
        .Entero("FIN", 20131231)
        .Entero("MON", 2)
        .GrabarConClave(20, {QStringLiteral("E13")});
    Linea(1, "12900000", 0, 1500.00);
    Linea(2, "63000000", 0, 300.00);
  }
  void TearDown() override {
    p.reset();
    CerrarAplicacion();
  }
  TConexionBD* Demo() { return ConexionLocal(raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO"))); }
  static void Linea(int Lin, const char* Cuenta, double Debe, double Haber) {
    TValoresAsiento()
        .Entero("FEC", 20131231)
        .Texto("CTA", QString::fromLatin1(Cuenta))
        .Importe("DEB", Debe)
        .Importe("HAB", Haber)
        .Entero("ASITIP", 4)
        .GrabarConClave(7, {QStringLiteral("E13"), QStringLiteral("A"), QStringLiteral("900"), QString::number(Lin)});
  }
  void Abrir() {
    p = std::make_unique<TF35>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  void ElegirPeriodo(const QString& Codigo) {
    p->Periodo->Foco();
    Teclado::Teclear(Codigo);
    Teclado::Salir();
  }
  static void Escribir(TEntrada* Campo, const QString& Texto) {
    Campo->Edicion->setFocus();
    Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  QStringList Documento27() {
    QStringList r;
    for (const QVariantList& f :
         Demo()->Ejecutar(QStringLiteral("SELECT CAS, IMP FROM DEMO410 WHERE EJE = 'E13' AND DOC = 27 ORDER BY CAS"))
             .Filas)
      r << QStringLiteral("%1=%2").arg(f[0].toInt()).arg(C(f[1]));
    return r;
  }
  int Registros414() {
    return static_cast<int>(Demo()->Ejecutar(QStringLiteral("SELECT EJE FROM DEMO414")).Filas.size());
  }

  std::unique_ptr<TF35> p;
};

// A new period: the format from the chart plan, the question with yes
// preselected, the tax situation filled and nothing written; the totals
// as typed; the PYME format hides the goodwill reserve, which still counts
// and is saved; the save writes the record and document 27.
TEST_F(F35Test, NuevoPeriodoCalculadoYGrabado) {
  Abrir();
  ElegirPeriodo(QStringLiteral("E13"));
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_EQ(Mensajes().Confirmaciones()[0].linea1, QStringLiteral("Confirme si desea calcular los datos de cierre"));
  EXPECT_TRUE(Mensajes().Confirmaciones()[0].botonSi);
  EXPECT_EQ(p->Formato->Valor().toInt(), 1);
  EXPECT_EQ(C(p->Situacion[1]->Valor()), 150000);
  EXPECT_EQ(C(p->Situacion[2]->Valor()), 30000);
  EXPECT_EQ(C(p->Situacion[5]->Valor()), 180000);
  EXPECT_EQ(Registros414(), 0);
  EXPECT_FALSE(p->Aplicacion[2]->isVisible());
  EXPECT_TRUE(p->Microempresa->isVisible());

  Escribir(p->Situacion[3], QStringLiteral("100"));
  Escribir(p->Situacion[4], QStringLiteral("400"));
  EXPECT_EQ(C(p->Situacion[5]->Valor()), 150000);
  // The abridged format shows the goodwill reserve; back to PYME it hides.
  p->Formato->setVe(2);
  p->VisualizarCamposFormato();
  ASSERT_TRUE(p->Aplicacion[2]->isVisible());
  EXPECT_FALSE(p->Microempresa->isVisible());
  Escribir(p->Aplicacion[2], QStringLiteral("100"));
  Escribir(p->Aplicacion[1], QStringLiteral("33,95"));
  Escribir(p->Aplicacion[4], QStringLiteral("305,57"));
  EXPECT_EQ(C(p->Aplicacion[8]->Valor()), 43952);
  p->Formato->setVe(1);
  p->VisualizarCamposFormato();
  EXPECT_FALSE(p->Aplicacion[2]->isVisible());

  Mensajes().Limpiar();
  p->Periodo->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  const TResultadoSQL r =
      Demo()->Ejecutar(QStringLiteral("SELECT FORCUE, APL2, APL8, SIT1, SIT5 FROM DEMO414 WHERE EJE = 'E13'"));
  ASSERT_EQ(r.Filas.size(), 1);
  EXPECT_EQ(r.Filas[0][0].toInt(), 1);
  EXPECT_EQ(C(r.Filas[0][1]), 10000);
  EXPECT_EQ(C(r.Filas[0][2]), 43952);
  EXPECT_EQ(C(r.Filas[0][3]), 150000);
  EXPECT_EQ(C(r.Filas[0][4]), 150000);
  const QStringList esperado = {"91000=150000", "91004=150000", "91005=3395", "91006=10000", "91007=0",
                                "91008=30557",  "91009=0",      "91010=0",    "91011=0",     "91012=43952"};
  EXPECT_EQ(Documento27(), esperado);

  // Read again: a stored record asks nothing; deleting it keeps document 27.
  p.reset();
  Mensajes().Limpiar();
  Abrir();
  ElegirPeriodo(QStringLiteral("E13"));
  EXPECT_TRUE(Mensajes().Confirmaciones().isEmpty());
  EXPECT_EQ(C(p->Aplicacion[2]->Valor()), 10000);
  Mensajes().Responder(true);
  p->Periodo->Foco();
  Teclado::Pulsar(Qt::Key_F2);
  EXPECT_EQ(Registros414(), 0) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Documento27(), esperado);
}

// "No": nothing computed, the format's default still set. The previous
// period of the company is read on the first activation.
TEST_F(F35Test, SinCalculoYPeriodoAnteriorAlEntrar) {
  ParametrosActual().PeriodoAnterior = QStringLiteral("E13");
  ParametrosActual().FormatoLibros = 2;
  Mensajes().Responder(false);
  Abrir();
  EXPECT_EQ(p->Periodo->Text(), QStringLiteral("E13"));
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_EQ(p->Formato->Valor().toInt(), 2);
  EXPECT_EQ(C(p->Situacion[1]->Valor()), 0);
  EXPECT_TRUE(p->Aplicacion[2]->isVisible());
}

// The deposit-of-accounts program and installations 1 and 3 type the
// figures: no question.
TEST_F(F35Test, ProgramaDeDepositoNoPregunta) {
  DatosPrincipal().TipoInstalacion = 3;
  Abrir();
  ElegirPeriodo(QStringLiteral("E13"));
  EXPECT_TRUE(Mensajes().Confirmaciones().isEmpty());
  EXPECT_EQ(C(p->Situacion[1]->Valor()), 0);
  Escribir(p->Aplicacion[1], QStringLiteral("10"));
  p->Periodo->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  // The result boxes belong to the accounting program.
  EXPECT_EQ(Documento27().size(), 8);
  EXPECT_EQ(Documento27().value(0), QStringLiteral("91005=1000"));
}

// The engine refuses the third application row: the save rolls back the
// record as well and the engine's text is shown.
TEST_F(F35Test, FilaRechazadaDeshaceElRegistro) {
  bool excepcion = false;
  RechazarEscrituraTabla(Demo(), QStringLiteral("DEMO410"), QStringLiteral("DOC27"), "INSERT",
                         QStringLiteral("NEW.CAS = 91007"), excepcion);
  Abrir();
  ElegirPeriodo(QStringLiteral("E13"));
  Mensajes().Limpiar();
  p->Periodo->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_TRUE(Mensajes().Textos()[0].contains(QStringLiteral("fallo"))) << Mensajes().Textos()[0].toStdString();
  EXPECT_EQ(Registros414(), 0);
  EXPECT_TRUE(Documento27().isEmpty());
}

}  // namespace
