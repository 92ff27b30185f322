// The whole program, offscreen, with the demonstration company open on the
// local engine: the menu offers "Grupos", the screen it
// opens takes a group from the keyboard, names it from the official chart
// (F6) and saves it (F1) into the company's file 1.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "ledger/chart/P01.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/BaseDatosPrueba.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"
#include "support/EmpresaPrueba.h"
#include "support/programa/ProgramaPrueba.h"

namespace {

class ProgramaPlan1990Test : public ::testing::TestWithParam<TMotorBD> {
 protected:
  // The installation, on Firebird when the test runs there.
  void PrepararPrograma(const TRaizTemporal& Raiz) {
    PrepararInstalacionPrograma(Raiz);
    if (GetParam() != mbFirebird) return;
    PrepararFirebirdPruebas();
    Raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
  }
  static TOpcionesPrograma OpcionesPrograma(TSistemaGuionado& Sistema) {
    Sistema.anchura = 1024;
    Sistema.altura = 768;
    return OpcionesProgramaPrueba(Sistema);
  }
};

TEST_P(ProgramaPlan1990Test, GruposSeAbreDesdeElMenuYGraba) {
  TConfiguracionUsuarioTemporal usuario;
  TRaizTemporal raiz;
  PrepararPrograma(raiz);
  TRegistroPantallas registro;
  RegistrarPantallas(registro);
  TSistemaGuionado sistema;
  TOpcionesPrograma opciones = OpcionesPrograma(sistema);

  bool hallada = false, activa = false;
  QString titulo;
  QStringList grupos;
  opciones.AlEntrar = [&](TF00& principal) {
    namespace ep = empresa_prueba;
    principal.Aplicacion1->CrearFichero900 = [&principal](int n) {
      if (n != 907) return;
      principal.Aplicacion1->Fichero900[n] = ep::TablaSistema(
          {ep::Entero("TIP"), ep::Entero("COD"), ep::Texto("NOM", 60)}, QStringLiteral("TIP;COD"),
          {{1, 6, "Compras y gastos"}});
    };
    QAction* accion = AccionMenu(principal, QStringLiteral("Grupos"));
    hallada = accion != nullptr;
    if (!accion) {
      principal.close();
      return;
    }
    activa = accion->isEnabled();
    accion->trigger();
    QMdiSubWindow* sub = principal.AreaTrabajo()->activeSubWindow();
    auto* p = sub ? qobject_cast<TF01*>(sub->widget()) : nullptr;
    if (p) {
      titulo = p->windowTitle();
      p->Codigo->Foco();
      Teclado::Teclear(QStringLiteral("6"));
      Teclado::Salir();
      Teclado::Pulsar(Qt::Key_F6);
      Teclado::Pulsar(Qt::Key_F1);
      // Read back through the program's own record routines, on its engine.
      for (int cod : {6, 7})
        if (LocalizarRegistro(1, cod)) grupos << QString::number(cod) + ':' + LeerTextoCampo(1, "NOM");
    }
    principal.close();
  };

  EXPECT_EQ(EjecutarPrograma(registro, opciones), 0);
  EXPECT_TRUE(hallada);
  EXPECT_TRUE(activa);
  EXPECT_EQ(titulo, QStringLiteral("Grupos"));
  EXPECT_EQ(grupos, QStringList{"6:Compras y gastos"});
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  CerrarConexionesLocales();
  DatosPrincipal().Reiniciar();
}

// Every screen of the 1990 chart and the small master files the default
// company's menu offers opens from it with its caption, its files' tables
// made from the shipped catalogue, and closes again with no message; the
// due dates and analytic accounting, off for that company, are not offered.
TEST_P(ProgramaPlan1990Test, LasPantallasSeAbrenDesdeElMenu) {
  TConfiguracionUsuarioTemporal usuario;
  TRaizTemporal raiz;
  PrepararPrograma(raiz);
  TRegistroPantallas registro;
  RegistrarPantallas(registro);
  TSistemaGuionado sistema;
  TOpcionesPrograma opciones = OpcionesPrograma(sistema);
  const QStringList entradas{"Subgrupos", "Cuentas contables", "Series de asiento", "Conceptos",
                             "Tipos de Vencimientos", "Grupos analítica", "Subgrupos de Explotación",
                             "Tablas de Reparto", "Cuentas de Existencias"};
  QStringList abiertas;
  opciones.AlEntrar = [&](TF00& principal) {
    for (const QString& e : entradas) {
      QAction* accion = AccionMenu(principal, e);
      if (!accion || !accion->isEnabled()) {
        abiertas << e + QStringLiteral(": no ofrecida");
        continue;
      }
      accion->trigger();
      QMdiSubWindow* sub = principal.AreaTrabajo()->activeSubWindow();
      abiertas << (sub ? sub->widget()->windowTitle() : QStringLiteral("ninguna"));
      if (sub) sub->widget()->close();
    }
    principal.close();
  };
  EXPECT_EQ(EjecutarPrograma(registro, opciones), 0);
  EXPECT_EQ(abiertas, (QStringList{"Subgrupos", "Cuentas contables", "Series de asiento", "Conceptos",
                                    "Tipos de Vencimientos: no ofrecida", "Grupos analítica: no ofrecida",
                                    "Subgrupos de Explotación: no ofrecida", "Tablas de Reparto: no ofrecida",
                                    "Cuentas de Existencias"}));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  CerrarConexionesLocales();
  DatosPrincipal().Reiniciar();
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaPlan1990Test, ::testing::Values(mbLocal),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

}  // namespace
