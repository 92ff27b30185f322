// The whole program, offscreen, with the demonstration company open on the
// local engine and on Firebird: the utilities menu offers "Generador de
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
#include "ProgramaPrueba.h"

namespace {

class ProgramaInformesTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaInformesTest, SeAbreDesdeElMenuYGrabaElInforme) {
  TConfiguracionUsuarioTemporal usuario;
  TRaizTemporal raiz;
  PrepararInstalacionPrograma(raiz);
  if (GetParam() == mbFirebird) {
    PrepararFirebirdPruebas();
    raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
  }

  TRegistroPantallas registro;
  RegistrarPantallas(registro);
  TSistemaGuionado sistema;
  sistema.anchura = 1024;
  sistema.altura = 768;
  TOpcionesPrograma opciones = OpcionesProgramaPrueba(sistema);

  bool hallada = false, activa = false;
  QString titulo, fichero;
  opciones.AlEntrar = [&](TF00& principal) {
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

  EXPECT_EQ(EjecutarPrograma(registro, opciones), 0);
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

INSTANTIATE_TEST_SUITE_P(Motores, ProgramaInformesTest, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

}  // namespace
