// The whole program, offscreen, with the demonstration company open on the
// local engine: the utilities menu offers "Configurar puesto
// de trabajo", the dialog it opens is worked with the keyboard and saved
// with F1, and the workstation file, the company registry and the running
// program take what was typed. A picture of the dialog is saved (test
// folder, artefactos/).

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <gtest/gtest.h>

#include "admin/FormularioPuesto.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "platform/db/ConexionBD.h"
#include "shell/DialogosPrincipal.h"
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

class ProgramaPuestoTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaPuestoTest, SeAbreDesdeElMenuYGraba) {
  TEntornoPrograma entorno(GetParam());

  bool hallada = false, activa = false;
  QString titulo, empresa;
  int margen = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    QAction* puesto = AccionMenu(principal, QStringLiteral("Configurar puesto de trabajo"));
    hallada = puesto != nullptr;
    if (!puesto) {
      principal.close();
      return;
    }
    activa = puesto->isEnabled();
    AlMostrarseModal([&](QWidget* w) {
      QPointer<QWidget> vivo(w);
      titulo = w->windowTitle();
      // A picture of the window for a person to look at.
      const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
      QDir().mkpath(carpeta);
      w->grab().save(QDir(carpeta).filePath(QStringLiteral("VentanaPuesto.png")));
      // The company name has the focus.
      Teclado::Teclear(QStringLiteral("empresa nueva"));
      Teclado::Salir();
      if (auto* v = qobject_cast<TVentanaPuesto*>(w)) {
        v->Margen->Foco();
        Teclado::Teclear(QStringLiteral("1"));
        Teclado::Salir();
      }
      Teclado::Pulsar(Qt::Key_F1);
      if (vivo && vivo->isVisible()) Teclado::Pulsar(Qt::Key_Escape);
    });
    puesto->trigger();
    empresa = principal.Aplicacion1->Empresa;
    margen = principal.Aplicacion1->MargenInformes;
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(hallada);
  EXPECT_TRUE(activa);
  EXPECT_EQ(titulo, QStringLiteral("Configuración del puesto de trabajo"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(empresa, QStringLiteral("EMPRESA NUEVA"));
  EXPECT_EQ(margen, 10);
  const QStringList puesto = entorno.Raiz.LeerPuesto(QStringLiteral("CONFIG.VZK"));
  EXPECT_TRUE(puesto.contains(QStringLiteral("USUARIOFIJO=1000")));
  EXPECT_TRUE(puesto.contains(QStringLiteral("MARGEN=100")));
  EXPECT_TRUE(puesto.contains(QStringLiteral("OPCIONESLISTADOS=888888")));
  // The entry of the demonstration company, as its creation at the first
  // opening wrote it, keeps what the dialog does not edit; the address,
  // passed through on the way, is in upper case as the field keeps it.
  const QChar y(0x00FF);
  const QStringList esperada{QStringLiteral("EMPRESA NUEVA"), QStringLiteral("CALLE MAYOR, 1"), QStringLiteral("28013"),
                             QStringLiteral("Madrid"), QStringLiteral("Madrid"), QString(), QString(),
                             QStringLiteral("0"), QString(), QString(), QStringLiteral("0"), QString()};
  QString entrada;
  for (const QString& l : entorno.Raiz.Leer(QStringLiteral("DUVURO/DUVURO.VZK")))
    if (l.startsWith(QStringLiteral("BDDEMO="))) entrada = l.mid(7);
  EXPECT_EQ(entrada.split(y), esperada);
  CerrarConexionesLocales();
  DatosPrincipal().Reiniciar();
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaPuestoTest, ::testing::Values(mbLocal),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

}  // namespace
