// The whole program, offscreen, on the demonstration company (local engine)
// with the payroll program installed beside it: the
// utilities entry "Fichero común de Empresas" opens the companies window,
// a company typed with the keyboard and linked with "+" to the payroll
// database is saved with F1 into the common database and created in the
// payroll companies file; Esc closes the window.

#include <QAction>
#include <QDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include "admin/FormularioEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/Firebird.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/BaseDatosPrueba.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"
#include "support/programa/ProgramaPrueba.h"

namespace {

class ProgramaFicheroEmpresasTest : public ::testing::TestWithParam<TMotorBD> {};

// The payroll program with one database whose companies file is empty.
void InstalarNominas(const TRaizTemporal& Raiz, TMotorBD Motor) {
  const QChar y(0x00FF);
  Raiz.Escribir(QStringLiteral("DUVUVU/DUVUVU.VZK"),
                {QStringLiteral("BDNOM1=") + QStringList{QStringLiteral("Nóminas"), QString(), QString(), QString(),
                                                          QString(), QString(), QString(), QStringLiteral("2"),
                                                          QString(), QString(), QString(), QString()}
                                                 .join(y)});
  const QList<TFieldDef> campos = {Definicion(QStringLiteral("COD"), ftInteger),
                                   Definicion(QStringLiteral("NOM"), ftString, 40),
                                   Definicion(QStringLiteral("CIF"), ftString, 14)};
  if (Motor == mbFirebird) {
    QDir().mkpath(Raiz.Ruta(QStringLiteral("DUVUVU/DATOS")));
    const QString fichero = Raiz.Ruta(QStringLiteral("DUVUVU/DATOS/NOM1.GDB"));
    CrearBaseDatosFirebird(fichero);
    TIBDatabase bd;
    bd.setDatabaseName(fichero);
    bd.Open();
    bd.Ejecutar(SentenciaCrearTabla(mbFirebird, QStringLiteral("NOM1009"), campos, {QStringLiteral("COD")}));
  } else {
    const QString carpeta = Raiz.Ruta(QStringLiteral("DUVUVU/DATOS/NOM1"));
    QDir().mkpath(carpeta);
    ConexionLocal(carpeta, true)
        ->Ejecutar(SentenciaCrearTabla(mbLocal, QStringLiteral("NOM1009"), campos, {QStringLiteral("COD")}));
    CerrarConexionLocal(carpeta);
  }
}

TEST_P(ProgramaFicheroEmpresasTest, FicheroComunDeEmpresasDesdeElMenu) {
  TConfiguracionUsuarioTemporal usuario;
  TRaizTemporal raiz;
  PrepararInstalacionPrograma(raiz, GetParam());
  InstalarNominas(raiz, GetParam());
  TRegistroPantallas registro;
  RegistrarPantallas(registro);
  TSistemaGuionado sistema;
  sistema.anchura = 1024;
  sistema.altura = 768;
  TOpcionesPrograma opciones = OpcionesProgramaPrueba(sistema);

  bool activa = false, grabado = false, cerrada = false;
  QString titulo, nombre, bdNom, codNom, nomina;
  opciones.AlEntrar = [&](TF00& principal) {
    QAction* empresas = AccionMenu(principal, QStringLiteral("Fichero común de Empresas"));
    ASSERT_NE(empresas, nullptr);
    activa = empresas->isEnabled();
    Mensajes().Limpiar();
    QPointer<TVentanaEmpresa> ventana;
    AlMostrarseModal([&](QWidget* w) {
      titulo = w->windowTitle();
      ventana = qobject_cast<TVentanaEmpresa*>(w);
      ASSERT_FALSE(ventana.isNull());
      Teclado::Teclear(QStringLiteral("B12345674"));
      Teclado::Pulsar(Qt::Key_Return);
      Teclado::Teclear(QStringLiteral("construcciones perez sl"));
      Teclado::Pulsar(Qt::Key_Return);
      ventana->EnlaceNOM().Mas->click();
      Teclado::Pulsar(Qt::Key_F1);
      Teclado::Pulsar(Qt::Key_Escape);
      cerrada = !ventana->isVisible();
    });
    empresas->trigger();
    grabado = LocalizarRegistro(45009, QStringLiteral("B12345674"));
    if (grabado) {
      nombre = LeerTextoCampo(45009, "NOM").trimmed();
      bdNom = LeerTextoCampo(45009, "BDNOM").trimmed();
      codNom = ColumnaPrograma(45009, "CODNOM");
    }
    if (LocalizarRegistro(1009, 1)) nomina = LeerTextoCampo(1009, "NOM").trimmed();
    principal.close();
  };

  EXPECT_EQ(EjecutarPrograma(registro, opciones), 0);
  EXPECT_TRUE(activa);
  EXPECT_EQ(titulo, QStringLiteral("Empresas"));
  EXPECT_TRUE(cerrada);
  EXPECT_TRUE(grabado) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(nombre, QStringLiteral("CONSTRUCCIONES PEREZ SL"));
  EXPECT_EQ(bdNom, QStringLiteral("NOM1"));
  EXPECT_EQ(codNom, QStringLiteral("1"));
  EXPECT_EQ(nomina, QStringLiteral("CONSTRUCCIONES PEREZ SL"));
  DatosPrincipal().Reiniciar();
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaFicheroEmpresasTest, ::testing::Values(mbLocal),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
