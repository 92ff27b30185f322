// The whole program, offscreen, on the demonstration company on the local
// engine: from "Generador de informes" a report is saved
// with F1, its "Listado" opens the report generator, where the file of
// series is chosen with the keyboard and listed to the screen with F1; the
// design saved on leaving is in the definitions file when the list closes.

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "listings/FormularioInformes.h"
#include "listings/FormularioQuery.h"
#include "listings/data/DefinicionesInformes.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/BaseDatosPrueba.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {

class ProgramaGeneradorInformesTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaGeneradorInformesTest, ListadoAbreElGeneradorQueListaYGrabaElDiseno) {
  TEntornoPrograma entorno(GetParam());

  QList<TDatosReport> previews;
  EstablecerPreviewListado([&](const TDatosReport& d) { previews << d; });
  QString generador, fichero;
  bool cerrada = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    QAction* informes = AccionMenu(principal, QStringLiteral("Generador de informes"));
    if (!informes) {
      principal.close();
      return;
    }
    fichero = FicheroDefinicionesInformes();
    AlMostrarseModal([&](QWidget* w) {
      QPointer<QWidget> vivo(w);
      if (auto* v = qobject_cast<TVentanaInformes*>(w)) {
        v->Codigo->Foco();
        Teclado::Teclear(QStringLiteral("SER"));
        Teclado::Salir();
        Teclado::Teclear(QStringLiteral("Series"));
        Teclado::Salir();
        Teclado::Pulsar(Qt::Key_F1);
        v->Codigo->Foco();
        Teclado::Teclear(QStringLiteral("SER"));
        Teclado::Salir();
        AlMostrarseModal([&](QWidget* g) {
          QPointer<QWidget> abierto(g);
          generador = g->windowTitle();
          if (auto* q = qobject_cast<TVentanaQuery*>(g)) {
            q->Fichero->Foco();
            Teclado::Teclear(QStringLiteral("4"));
            Teclado::Salir();
            q->Campo[0]->Foco();
            Teclado::Teclear(QStringLiteral("COD"));
            Teclado::Salir();
            q->Campo[1]->Foco();
            Teclado::Teclear(QStringLiteral("NOM"));
            Teclado::Salir();
            Teclado::Pulsar(Qt::Key_F1);
          }
          Mensajes().Responder(true);
          if (abierto && abierto->isVisible()) Teclado::Pulsar(Qt::Key_Escape);
        });
        if (v->BotonListado->isVisible()) v->BotonListado->click();
        // The list is the active window again once the generator closes.
        v->activateWindow();
        cerrada = QTest::qWaitForWindowActive(v) && QApplication::activeModalWidget() == v;
      }
      if (vivo && vivo->isVisible()) Teclado::Pulsar(Qt::Key_Escape);
    });
    informes->trigger();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EstablecerPreviewListado({});
  EXPECT_EQ(generador, QStringLiteral("Series"));
  EXPECT_TRUE(cerrada);
  ASSERT_EQ(previews.size(), 1);
  EXPECT_EQ(previews[0].Titulo, QStringLiteral("Listado de Series de asiento"));
  QFile f(fichero);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fichero.toStdString();
  const QStringList campos = QString::fromUtf8(f.readAll()).split(QChar(0x00FF));
  ASSERT_EQ(campos.size(), 68);
  EXPECT_EQ(campos.mid(0, 5),
            (QStringList{"DUVURO", "SER", "Series", "4", QStringLiteral("Listado de Series de asiento")}));
  EXPECT_EQ(campos.mid(9, 2), (QStringList{"COD", "NOM"}));
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaGeneradorInformesTest, ::testing::Values(mbLocal),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

}  // namespace
