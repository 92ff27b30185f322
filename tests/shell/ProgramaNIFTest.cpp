// The whole program, offscreen, on the demonstration company (local engine)
//: the utilities entry "Fichero común de N.I.F." opens the
// register of tax ids, a record typed with the keyboard is saved with F1
// into the common database; the entry "&Información B.D." opens the
// database information window, whose row of the parameters file counts
// the company's parameter records.

#include <QAction>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "admin/FormularioInformacion.h"
#include "admin/FormularioNIF.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "platform/db/ConexionBD.h"
#include "shell/P00.h"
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

class ProgramaNIFTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaNIFTest, RegistroDeNIFEInformacionDesdeElMenu) {
  TEntornoPrograma entorno(GetParam());

  bool nifActiva = false, informacionActiva = false, grabado = false;
  QStringList titulos;
  QString nombre, parametros, contados;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    QAction* nif = AccionMenu(principal, QStringLiteral("Fichero común de N.I.F."));
    QAction* informacion = AccionMenu(principal, QStringLiteral("&Información B.D."));
    ASSERT_NE(nif, nullptr);
    ASSERT_NE(informacion, nullptr);
    nifActiva = nif->isEnabled();
    informacionActiva = informacion->isEnabled();
    Mensajes().Limpiar();

    AlMostrarseModal([&](QWidget* w) {
      titulos << w->windowTitle();
      ASSERT_NE(qobject_cast<TVentanaNIF*>(w), nullptr);
      for (const char* texto : {"12345678Z", "empresa de prueba sl", "", "calle mayor 1", "28001", "", "", "es"}) {
        Teclado::Teclear(QString::fromUtf8(texto));
        Teclado::Pulsar(Qt::Key_Return);
      }
      Teclado::Pulsar(Qt::Key_F1);
      Teclado::Pulsar(Qt::Key_Escape);
    });
    nif->trigger();
    grabado = LocalizarRegistro(45001, QStringLiteral("12345678Z"));
    if (grabado) nombre = LeerTextoCampo(45001, "NOMFIS");

    parametros = QString::number(LeerFilasFichero(12, QStringLiteral("COD"), 0, TCadenaFiltro()).size());
    AlMostrarseModal([&](QWidget* w) {
      titulos << w->windowTitle();
      auto* v = qobject_cast<TVentanaInformacion*>(w);
      ASSERT_NE(v, nullptr);
      TModeloDatos* m = v->Tabla1->Modelo();
      for (int r = 0; r < m->rowCount(); ++r)
        if (m->data(m->index(r, 0)).toString() == QLatin1String("12")) contados = m->data(m->index(r, 2)).toString();
      Teclado::Pulsar(Qt::Key_Escape);
    });
    informacion->trigger();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(nifActiva);
  EXPECT_TRUE(informacionActiva);
  EXPECT_EQ(titulos, (QStringList{QStringLiteral("N.I.F."), QStringLiteral("Información de la Base de Datos")}));
  EXPECT_TRUE(grabado) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(nombre, QStringLiteral("EMPRESA DE PRUEBA SL"));
  EXPECT_NE(parametros, QStringLiteral("0"));
  EXPECT_EQ(contados, parametros);
  DatosPrincipal().Reiniciar();
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaNIFTest, ::testing::Values(mbLocal),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
