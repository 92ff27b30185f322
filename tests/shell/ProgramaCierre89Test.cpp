// The whole program, offscreen, with the demonstration company open on the
// local engine and on Firebird: the menu entry "Configuración cierre grupos
// 8 y 9" opens screen 175, a line is typed with the keyboard and saved with
// F1, and closing the screen with Yes to its question writes the line into
// the company's file 9 as a row of kind 99.

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/P175.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/BaseDatosPrueba.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"
#include "ProgramaPrueba.h"

namespace {

class ProgramaCierre89Test : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaCierre89Test, LaConfiguracionSeAbreDesdeElMenuYSeGrabaAlCerrar) {
  TConfiguracionUsuarioTemporal usuario;
  TRaizTemporal raiz;
  PrepararInstalacionPrograma(raiz);
  if (GetParam() == mbFirebird) {
    PrepararFirebirdPruebas();
    raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
  }
  Mensajes().Limpiar();
  TRegistroPantallas registro;
  RegistrarPantallas(registro);
  TSistemaGuionado sistema;
  sistema.anchura = 1024;
  sistema.altura = 768;
  TOpcionesPrograma opciones = OpcionesProgramaPrueba(sistema);

  bool hallada = false, activa = false, abierta = false, grabada = false;
  QString subcuenta, contrapartida, ctas, contra;
  opciones.AlEntrar = [&](TF00& principal) {
    const int digitos = ParametrosActual().DigitosPlan;
    subcuenta = ExpandirCuenta(QStringLiteral("8001"), digitos);
    contrapartida = ExpandirCuenta(QStringLiteral("1331"), digitos);
    InsertarRegistroConCampos(415, {subcuenta}, {"NOM", "GRU", "SUB", "CTA"},
                              {QStringLiteral("Pérdidas en activos financieros"), 8, 80, 800});
    QAction* accion = AccionMenu(principal, QStringLiteral("Configuración cierre grupos 8 y 9"));
    hallada = accion != nullptr;
    activa = hallada && accion->isEnabled();
    if (activa) accion->trigger();
    auto* f = qobject_cast<TF175*>(principal.Pantalla(175));
    abierta = f != nullptr;
    if (f) {
      f->Codigo->Foco();
      Teclado::Teclear(QStringLiteral("8001"));
      Teclado::Salir();
      f->Cuenta->Foco();
      Teclado::Teclear(QStringLiteral("1331"));
      Teclado::Salir();
      Teclado::Pulsar(Qt::Key_F1);
      Mensajes().Responder(true);
      f->close();
      QCoreApplication::processEvents();
      grabada = LocalizarRegistro2Claves(9, 99, 1);
      if (grabada) {
        QVariant v;
        LeerCampo(9, QStringLiteral("CTAS"), v);
        ctas = v.toString().trimmed();
        LeerCampo(9, QStringLiteral("CONTRA"), v);
        contra = v.toString().trimmed();
      }
    }
    principal.close();
  };

  EXPECT_EQ(EjecutarPrograma(registro, opciones), 0);
  EXPECT_TRUE(hallada);
  EXPECT_TRUE(activa);
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(grabada) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(ctas, subcuenta);
  EXPECT_EQ(contra, contrapartida);
  CerrarConexionesLocales();
  DatosPrincipal().Reiniciar();
}

INSTANTIATE_TEST_SUITE_P(Motores, ProgramaCierre89Test, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
