// The whole program, offscreen, with the demonstration company open on the
// local engine: the utilities menu offers "Generador de
// informes", the window "Informes generados" it opens is worked with the
// keyboard, a report saved with F1, and the program's definitions file
// holds its line when the window closes.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <gtest/gtest.h>

#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "listings/FormularioInformes.h"
#include "listings/data/DefinicionesInformes.h"
#include "platform/db/ConexionBD.h"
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
#include "support/programa/ProgramaPrueba.h"

namespace {

class ProgramaInformesTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaInformesTest, SeAbreDesdeElMenuYGrabaElInforme) {
  TEntornoPrograma entorno(GetParam());

  bool hallada = false, activa = false;
  QString titulo, fichero;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    QAction* informes = AccionMenu(principal, QStringLiteral("Generador de informes"));
    hallada = informes != nullptr;
    if (!informes) {
      principal.close();
      return;
    }
    activa = informes->isEnabled();
    fichero = FicheroDefinicionesInformes();
    AlMostrarseModal([&](QWidget* w) {
      QPointer<QWidget> vivo(w);
      titulo = w->windowTitle();
      auto* v = qobject_cast<TVentanaInformes*>(w);
      if (v) {
        v->Codigo->Foco();
        Teclado::Teclear(QStringLiteral("ven"));
        Teclado::Salir();
        Teclado::Teclear(QStringLiteral("Ventas del año"));
        Teclado::Salir();
        Teclado::Pulsar(Qt::Key_F1);
      }
      if (vivo && vivo->isVisible()) Teclado::Pulsar(Qt::Key_Escape);
    });
    informes->trigger();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(hallada);
  EXPECT_TRUE(activa);
  EXPECT_EQ(titulo, QStringLiteral("Informes generados"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  QFile f(fichero);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fichero.toStdString();
  const QStringList campos = QString::fromUtf8(f.readAll()).split(QChar(0x00FF));
  ASSERT_EQ(campos.size(), 68);
  EXPECT_EQ(campos.mid(0, 4), (QStringList{"DUVURO", "VEN", QStringLiteral("Ventas del año"), "0"}));
  EXPECT_EQ(campos.last(), "0\r\n");
  CerrarConexionesLocales();
  DatosPrincipal().Reiniciar();
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaInformesTest, ::testing::Values(mbLocal),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

}  // namespace
