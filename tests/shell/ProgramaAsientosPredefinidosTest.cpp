// The whole program, offscreen, with the demonstration company open on the
// local engine and on Firebird: the menu entry "Creación de Asientos
// Predefinidos" opens the templates screen, a template with one line is
// typed with the keyboard and saved with F1, and the company's files 36
// and 37 hold it.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <gtest/gtest.h>

#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/LocalizarCampos.h"
#include "ledger/P18.h"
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

TF18* PantallaAbierta() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = dynamic_cast<TF18*>(w)) return f;
  return nullptr;
}

void Escribir(QWidget* Campo, const QString& Texto) {
  Campo->setFocus();
  if (!Texto.isEmpty()) Teclado::Teclear(Texto);
  Teclado::Salir();
}

class ProgramaAsientosPredefinidosTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaAsientosPredefinidosTest, SeAbreDesdeElMenuYGrabaUnaPlantilla) {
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

  bool hallada = false, activa = false, abierta = false, cabecera = false, linea = false;
  QString nombre, descripcion;
  QVariant lado;
  opciones.AlEntrar = [&](TF00& principal) {
    QAction* accion = AccionMenu(principal, QStringLiteral("Creación de Asientos Predefinidos"));
    hallada = accion != nullptr;
    activa = hallada && accion->isEnabled();
    if (activa) accion->trigger();
    TF18* p = PantallaAbierta();
    abierta = p != nullptr;
    if (p) {
      Escribir(p->Codigo->Edicion, QStringLiteral("COB"));
      Escribir(p->Nombre->Edicion, QStringLiteral("Cobro de cliente"));
      p->Barra1Cuaderno(2);
      Escribir(p->DescripcionDetalle->Edicion, QStringLiteral("Caja"));
      p->DebeHaber->setValor(1);
      Escribir(p->DebeHaber->ComboBox, QString());
      Teclado::Pulsar(Qt::Key_F1);
      cabecera = LocalizarRegistro(36, QStringLiteral("COB"));
      if (cabecera) {
        QVariant v;
        LeerCampo(36, QStringLiteral("NOM"), v);
        nombre = v.toString().trimmed();
      }
      linea = LocalizarRegistroCampos(37, QStringLiteral("COD,LIN"), QStringLiteral("COBÿ1"));
      if (linea) {
        QVariant v;
        LeerCampo(37, QStringLiteral("DES"), v);
        descripcion = v.toString().trimmed();
        LeerCampo(37, QStringLiteral("DEBHAB"), lado);
      }
    }
    principal.close();
  };

  EXPECT_EQ(EjecutarPrograma(registro, opciones), 0);
  EXPECT_TRUE(hallada);
  EXPECT_TRUE(activa);
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(cabecera) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(nombre, QStringLiteral("Cobro de cliente"));
  EXPECT_TRUE(linea);
  EXPECT_EQ(descripcion, QStringLiteral("Caja"));
  EXPECT_EQ(lado.toInt(), 1);
  DatosPrincipal().Reiniciar();
}

INSTANTIATE_TEST_SUITE_P(Motores, ProgramaAsientosPredefinidosTest, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
