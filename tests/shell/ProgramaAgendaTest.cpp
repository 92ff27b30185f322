// The whole program, offscreen, with the demonstration company open on the
// local engine: the menu entry "Agenda" opens screen 280,
// a note is started on the current day with Insert, its title typed and
// saved with F1, and the company's file 144 holds it.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "shell/CalendarioAgenda.h"
#include "shell/P00.h"
#include "shell/P280.h"
#include "shell/P280B.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/BaseDatosPrueba.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/ProgramaPrueba.h"

namespace {

QAction* EntradaAgenda(const QList<QAction*>& Acciones) {
  for (QAction* a : Acciones) {
    if (a->menu()) {
      if (QAction* h = EntradaAgenda(a->menu()->actions())) return h;
    } else if (a->data().toInt() == 280) {
      return a;
    }
  }
  return nullptr;
}

class ProgramaAgendaTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaAgendaTest, SeAbreDesdeElMenuYGrabaUnaNota) {
  TEntornoPrograma entorno(GetParam());

  bool activa = false, abierta = false, dialogo = false, grabada = false;
  QString texto, titulo;
  QVariant inicio;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    QAction* accion = EntradaAgenda(principal.menuBar()->actions());
    activa = accion && accion->isEnabled();
    if (accion) texto = accion->text();
    if (activa) accion->trigger();
    auto* p = qobject_cast<TF280*>(principal.Pantalla(280));
    abierta = p != nullptr;
    if (p) {
      p->Calendario->setFocus();
      AlMostrarseModal([&](QWidget* v) {
        dialogo = qobject_cast<TF280B*>(v) != nullptr;
        Teclado::Teclear(QStringLiteral("Presentar el 303"));
        Teclado::Pulsar(Qt::Key_F1);
      });
      Teclado::Pulsar(Qt::Key_Insert);
      grabada = LocalizarRegistro(144, 1);
      if (grabada) {
        QVariant v;
        LeerCampo(144, QStringLiteral("TIT"), v);
        titulo = v.toString();
        LeerCampo(144, QStringLiteral("FINI"), inicio);
      }
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(activa);
  EXPECT_EQ(texto, QStringLiteral("Agenda"));
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(dialogo);
  EXPECT_TRUE(grabada) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(titulo, QStringLiteral("Presentar el 303"));
  // The test clock's day.
  EXPECT_EQ(inicio.toInt(), 20240315);
  DatosPrincipal().Reiniciar();
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaAgendaTest, ::testing::Values(mbLocal),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
