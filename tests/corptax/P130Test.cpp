// Screen 130 on the demonstration company, offscreen and by keyboard: the
// rate the characteristics give, the boxes that exclude each other, the
// 64 characters saved; the holdings' percentage and correction, their line
// numbers; the securities; the earlier-years form, which only shows.

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/EditVZK.h"
#include "controls/Entrada.h"
#include "corptax/P130.h"
#include "corptax/P130A.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionInstalada.h"
#include "support/DialogosGuionados.h"
#include "support/EscrituraRechazada.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

// ---- The rate, as a table of ticked boxes ----

struct TCasoTipo {
  std::set<int> Marcadas;
  const char* Tipo;
};

class TipoGravamenTest : public ::testing::TestWithParam<TCasoTipo> {};

TEST_P(TipoGravamenTest, LaPrimeraReglaQueSeCumple) {
  const TCasoTipo& c = GetParam();
  EXPECT_EQ(TipoGravamenCaracteristicas([&c](int n) { return c.Marcadas.count(n) > 0; }),
            QString::fromUtf8(c.Tipo));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TipoGravamenTest,
    ::testing::Values(TCasoTipo{{}, "30%"}, TCasoTipo{{1, 6}, "10%"}, TCasoTipo{{6}, "25/30%"},
                      TCasoTipo{{56, 6}, "20/25%"}, TCasoTipo{{48}, ""}, TCasoTipo{{3}, "1%"},
                      TCasoTipo{{34}, "35%"}, TCasoTipo{{17}, "20%"}, TCasoTipo{{63}, "15/20%"},
                      TCasoTipo{{5, 34}, "25%"}, TCasoTipo{{18, 48}, "20%"}, TCasoTipo{{48, 63}, ""},
                      TCasoTipo{{12, 38}, "30%"}));

TEST(CaracteristicasTest, LasPosicionesSinCasilla) {
  const std::set<int> sin = {27, 36, 40, 41, 42, 50, 51, 52, 53, 54, 55, 57, 58, 61};
  for (int n = 0; n <= 65; ++n) EXPECT_EQ(ExisteCaracteristica(n), n >= 1 && n <= 64 && !sin.count(n)) << n;
}

// ---- The screen ----

class F130Test : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
  }
  void TearDown() override {
    p.reset();
    CerrarAplicacion();
  }
  TConexionBD* Demo() { return ConexionLocal(raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO"))); }
  void Abrir() {
    p = std::make_unique<TF130>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  void Marcar(int n) {
    p->Caracteristica[n]->Casilla()->setFocus();
    Teclado::Pulsar(Qt::Key_Space);
  }
  bool Marcada(int n) const { return p->Caracteristica[n]->Text() == QLatin1String("*"); }
  static void Escribir(QWidget* Campo, const QString& Texto) {
    Campo->setFocus();
    if (!Texto.isEmpty()) Teclado::Teclear(Texto);
    Teclado::Salir();
  }

  std::unique_ptr<TF130> p;
};

// Nothing stored: every box unticked and "30%". With box 6 ticked,
// ticking 48 unticks it at once and the rate stays; 12 and 38 the same.
// Saved: "*" at the boxes ticked, "-" elsewhere, the positions without a
// box included.
TEST_F(F130Test, CaracteristicasExcluyentesYSuTexto) {
  ParametrosActual().CaracteristicasSociedades = QString(64, QLatin1Char(' '));
  Abrir();
  for (int n = 1; n <= 64; ++n) {
    if (ExisteCaracteristica(n)) {
      EXPECT_FALSE(Marcada(n)) << n;
    }
  }
  EXPECT_EQ(p->Tipo->Text(), QStringLiteral("30%"));
  Marcar(12);
  EXPECT_TRUE(Marcada(12));
  Marcar(6);
  EXPECT_FALSE(Marcada(12));
  EXPECT_EQ(p->Tipo->Text(), QStringLiteral("25/30%"));
  Marcar(48);
  EXPECT_FALSE(Marcada(48));
  EXPECT_EQ(p->Tipo->Text(), QStringLiteral("25/30%"));
  // 38 is no box of the rule: it stays until a box of the rule changes.
  Marcar(38);
  EXPECT_TRUE(Marcada(38));
  Marcar(56);
  EXPECT_FALSE(Marcada(38));
  EXPECT_EQ(p->Tipo->Text(), QStringLiteral("20/25%"));
  Marcar(64);
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  QString esperado(64, QLatin1Char('-'));
  for (int n : {6, 56, 64}) esperado[n - 1] = QLatin1Char('*');
  EXPECT_EQ(Demo()->Ejecutar(QStringLiteral("SELECT PERCON FROM DEMO012 WHERE COD = 12")).Filas.value(0).value(0)
                .toString(),
            esperado);
  EXPECT_EQ(ParametrosActual().CaracteristicasSociedades, esperado);

  // A text with other characters: only "*" ticks a box.
  p.reset();
  ParametrosActual().CaracteristicasSociedades = QStringLiteral("x*-*");
  Abrir();
  EXPECT_FALSE(Marcada(1));
  EXPECT_TRUE(Marcada(2));
  EXPECT_TRUE(Marcada(4));
  EXPECT_FALSE(Marcada(6));
  EXPECT_EQ(p->Tipo->Text(), QStringLiteral("25%"));
}

// The characteristics' record that the engine refuses to add or to change:
// the warning names file 12 and gives the engine's own reason on its
// second line.
TEST_F(F130Test, CaracteristicasRechazadasDicenElMotivoDelMotor) {
  bool excepcion = false;
  for (const char* accion : {"INSERT", "UPDATE"}) {
    SCOPED_TRACE(accion);
    Demo()->Ejecutar(QStringLiteral("DELETE FROM DEMO012 WHERE COD = 12"));
    if (QLatin1String(accion) == QLatin1String("UPDATE"))
      Demo()->Ejecutar(QStringLiteral("INSERT INTO DEMO012 (COD) VALUES (12)"));
    RechazarEscrituraTabla(Demo(), QStringLiteral("DEMO012"), QStringLiteral("12"), accion, QStringLiteral("NEW.COD = 12"),
                           excepcion);
    Mensajes().Limpiar();
    Abrir();
    Marcar(64);
    Teclado::Pulsar(Qt::Key_F1);
    ASSERT_EQ(Mensajes().mostrados.size(), 1) << Mensajes().Textos().join('\n').toStdString();
    ComprobarRechazoConMotivo(Mensajes().mostrados[0].linea1, 12, true);
    p.reset();
    Demo()->Ejecutar(QStringLiteral("DROP TRIGGER FALLO12%1").arg(QLatin1String(accion)));
  }
}

// A percentage above 100 is refused and emptied with the focus back on
// it; the correction c) is a) + b) rounded; two holdings take lines 1
// and 2.
TEST_F(F130Test, ParticipacionesConSuPorcentajeYSuCorreccion) {
  Abrir();
  p->ClickenPestana(1);
  EXPECT_EQ(p->Linea->Text(), QStringLiteral("1"));
  Escribir(p->NIF->Edicion, QStringLiteral("B12345674"));
  Escribir(p->Nombre->Edicion, QStringLiteral("Filial uno"));
  Escribir(p->Participacion->Edicion, QStringLiteral("100,01"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El porcentaje de participación no puede ser superior al 100 %|"});
  EXPECT_EQ(p->Participacion->Valor().toDouble(), 0.0);
  EXPECT_EQ(QApplication::focusWidget(), p->Participacion->Edicion);
  Mensajes().Limpiar();
  Teclado::Teclear(QStringLiteral("100"));
  Teclado::Salir();
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  Escribir(p->CorreccionA->Edicion, QStringLiteral("100,50"));
  Escribir(p->CorreccionB->Edicion, QStringLiteral("-20,25"));
  EXPECT_EQ(p->CorreccionC->Valor().toDouble(), 80.25);
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // Saved, the page starts the next holding.
  EXPECT_EQ(p->Cuaderno->currentIndex(), 1);
  EXPECT_EQ(p->Linea->Text(), QStringLiteral("2"));
  Escribir(p->NIF->Edicion, QStringLiteral("A58818501"));
  Escribir(p->Nombre->Edicion, QStringLiteral("Filial dos"));
  Teclado::Pulsar(Qt::Key_F1);
  const TResultadoSQL r =
      Demo()->Ejecutar(QStringLiteral("SELECT LIN, NIF, NOM, POR, CORA, CORB, CORC FROM DEMO130 ORDER BY LIN"));
  ASSERT_EQ(r.Filas.size(), 2);
  EXPECT_EQ(r.Filas[0][0].toInt(), 1);
  EXPECT_EQ(r.Filas[0][2].toString().trimmed(), QStringLiteral("FILIAL UNO"));
  EXPECT_EQ(r.Filas[0][3].toDouble(), 100.0);
  EXPECT_EQ(qRound(r.Filas[0][6].toDouble() * 100), 8025);
  EXPECT_EQ(r.Filas[1][0].toInt(), 2);
  EXPECT_EQ(r.Filas[1][2].toString().trimmed(), QStringLiteral("FILIAL DOS"));
}

// A holding without its tax id is refused by the bar; nothing is written.
TEST_F(F130Test, SinNIFNoSeGraba) {
  Abrir();
  p->ClickenPestana(1);
  Escribir(p->Nombre->Edicion, QStringLiteral("Sin NIF"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_FALSE(Mensajes().Textos().isEmpty());
  EXPECT_TRUE(Demo()->Ejecutar(QStringLiteral("SELECT LIN FROM DEMO130")).Filas.isEmpty());
}

// The securities page has its own bar: F1 there saves into file 136.
TEST_F(F130Test, ValoresEnSuFichero) {
  Abrir();
  p->ClickenPestana(2);
  EXPECT_EQ(p->LineaValores->Text(), QStringLiteral("1"));
  p->TipoValores->setVe(2);
  Escribir(p->Entidad->Edicion, QStringLiteral("Banco emisor"));
  Escribir(p->Valor->Edicion, QStringLiteral("1500"));
  // The last field, still being typed when F1 is pressed.
  p->Pais->Foco();
  Teclado::Teclear(QStringLiteral("AD"));
  Teclado::Pulsar(Qt::Key_F1);
  const TResultadoSQL r = Demo()->Ejecutar(QStringLiteral("SELECT LIN, TIP, ENT, VALOR, PAIS FROM DEMO136"));
  ASSERT_EQ(r.Filas.size(), 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(r.Filas[0][1].toInt(), 2);
  EXPECT_EQ(r.Filas[0][2].toString().trimmed(), QStringLiteral("BANCO EMISOR"));
  EXPECT_EQ(r.Filas[0][3].toDouble(), 1500.0);
  EXPECT_EQ(r.Filas[0][4].toString().trimmed(), QStringLiteral("AD"));
  EXPECT_TRUE(Demo()->Ejecutar(QStringLiteral("SELECT LIN FROM DEMO130")).Filas.isEmpty());
}

// The earlier years: the six hidden amounts of the holding, read-only;
// closing changes nothing.
TEST_F(F130Test, EjerciciosAnterioresSoloMuestra) {
  Abrir();
  p->ClickenPestana(1);
  for (int i = 1; i <= 6; ++i) p->Casilla[i]->setValor(i * 10.5);
  QList<double> vistos;
  bool soloLectura = true;
  AlMostrarseModal([&](QWidget* w) {
    auto* f = dynamic_cast<TF130A*>(w);
    if (!f) return;
    for (int i = 1; i <= 6; ++i) {
      vistos << f->Casilla[i]->Valor().toDouble();
      soloLectura = soloLectura && f->Casilla[i]->Edicion->isReadOnly();
    }
    f->Casilla[1]->setValor(999.0);
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->BotonGrafico1Click();
  EXPECT_EQ(vistos, (QList<double>{10.5, 21.0, 31.5, 42.0, 52.5, 63.0}));
  EXPECT_TRUE(soloLectura);
  EXPECT_EQ(p->Casilla[1]->Valor().toDouble(), 10.5);
}

}  // namespace
