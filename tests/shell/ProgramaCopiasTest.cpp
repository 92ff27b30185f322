// The whole program with the shipped files: the backup made from the
// utilities menu and worked with the keyboard, a change to the company,
// and the restore from the same menu, which brings the company back as it
// was copied and opens it again.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "admin/FormularioCopias.h"
#include "admin/FormularioRestaurar.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Ruta.h"
#include "platform/db/ConexionBD.h"
#include "shell/DialogosPrincipal.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

#include "support/programa/ProgramaPrueba.h"

namespace {

// The periods of the demonstration company, by code.
QStringList Periodos(const TRaizTemporal& Raiz) {
  QStringList r;
  for (const QVariantList& f : ConexionLocal(Raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO")))
                                   ->Ejecutar(QStringLiteral("SELECT COD FROM DEMO020 ORDER BY COD"))
                                   .Filas)
    r << f.value(0).toString().trimmed();
  return r;
}

void InsertarPeriodo(const TRaizTemporal& Raiz, const QString& Codigo) {
  ConexionLocal(Raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO")))
      ->Ejecutar(QStringLiteral("INSERT INTO DEMO020 (COD, INI, FIN) VALUES (?, 20240101, 20241231)"), {Codigo});
}

TEST(ProgramaCopiasTest, CopiaYRestauracionDesdeElMenuConElTeclado) {
  TRaizTemporal raiz;
  PrepararInstalacionPrograma(raiz);
  QDir().mkpath(raiz.Ruta(QStringLiteral("COPIAS")));

  TRegistroPantallas registro;
  RegistrarPantallas(registro);
  TSistemaGuionado sistema;
  sistema.anchura = 1024;
  sistema.altura = 768;
  TOpcionesPrograma opciones = OpcionesProgramaPrueba(sistema);

  const QString zip = raiz.Ruta(QStringLiteral("COPIAS/CONDEMO.zip"));
  QStringList titulos, propuestos, mensajesCopia, mensajesRestauracion, copiados, cambiados, restaurados;
  bool copiaActiva = false, restaurarActiva = false, abiertaDeNuevo = false;
  opciones.AlEntrar = [&](TF00& principal) {
    QAction* copia = AccionMenu(principal, QStringLiteral("Realizar copia de seguridad"));
    QAction* restaurar = AccionMenu(principal, QStringLiteral("Restaurar copia de seguridad"));
    ASSERT_NE(copia, nullptr);
    ASSERT_NE(restaurar, nullptr);
    copiaActiva = copia->isEnabled();
    restaurarActiva = restaurar->isEnabled();

    InsertarPeriodo(raiz, QStringLiteral("C24"));
    copiados = Periodos(raiz);
    Mensajes().Limpiar();
    // The folder proposed is replaced by the one typed; Enter makes the
    // copy and Escape closes the window.
    AlMostrarseModal([&](QWidget* w) {
      titulos << w->windowTitle();
      auto* v = qobject_cast<TVentanaCopias*>(w);
      ASSERT_NE(v, nullptr);
      propuestos << v->RutaFichero->Text();
      Teclado::Teclear(raiz.Ruta(QStringLiteral("COPIAS")));
      Teclado::Pulsar(Qt::Key_Return);
      Teclado::Pulsar(Qt::Key_Escape);
    });
    copia->trigger();
    mensajesCopia = Mensajes().Textos();

    InsertarPeriodo(raiz, QStringLiteral("X99"));
    cambiados = Periodos(raiz);
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    TAplicacion* a = principal.Aplicacion1;
    // The restored company opens again: its menu is built anew.
    const void* menuAntes = a->MenuAcceso;
    AlMostrarseModal([&](QWidget* w) {
      titulos << w->windowTitle();
      ASSERT_NE(qobject_cast<TVentanaRestaurar*>(w), nullptr);
      Teclado::Teclear(zip);
      Teclado::Pulsar(Qt::Key_Return);
    });
    restaurar->trigger();
    mensajesRestauracion = Mensajes().Textos();
    abiertaDeNuevo = a->MenuAcceso && a->MenuAcceso != menuAntes && a->BDatos == QLatin1String("DEMO");
    restaurados = Periodos(raiz);
    principal.close();
  };

  EXPECT_EQ(EjecutarPrograma(registro, opciones), 0);
  EXPECT_TRUE(copiaActiva);
  EXPECT_TRUE(restaurarActiva);
  EXPECT_EQ(titulos, (QStringList{QStringLiteral("Realización de copia de seguridad"),
                                  QStringLiteral("Recuperación de copia de seguridad")}));
  EXPECT_EQ(propuestos, QStringList{raiz.Ruta(QStringLiteral("DUVURO"))});
  EXPECT_EQ(mensajesCopia,
            QStringList{QStringLiteral("Se ha generado correctamente el fichero de copia de seguridad|") + zip});
  EXPECT_TRUE(QFileInfo(zip).isFile());
  EXPECT_EQ(mensajesRestauracion,
            (QStringList{QStringLiteral("Confirme que desea recuperar la copia de seguridad|"),
                         QStringLiteral("El fichero de copia de seguridad se ha restaurado correctamente|")}));
  EXPECT_TRUE(cambiados.contains(QStringLiteral("X99")));
  EXPECT_TRUE(copiados.contains(QStringLiteral("C24")));
  EXPECT_EQ(restaurados, copiados);
  EXPECT_TRUE(abiertaDeNuevo);
  // The files replaced stay in the day's safety folder.
  EXPECT_EQ(QDir(raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO"))).entryList({QStringLiteral("DEMO????")}, QDir::Dirs).size(), 1);
  CerrarConexionesLocales();
  ReiniciarPeriodos();
  ParametrosActual().Reiniciar();
  DatosPrincipal().Reiniciar();
}

}  // namespace
