// The whole program, offscreen, with the demonstration company held on the
// web platform (the update check's scripted users service lists it): the
// menu offers "Subida de datos a Internet", which opens screen 69; its F1
// says that the hosted copy cannot be written when there is none.

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "ledger/entries/P69.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/DialogosPrincipal.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/ServidorSOAPPrueba.h"
#include "support/VentanaGuionada.h"

#include "support/programa/ProgramaPrueba.h"

namespace {

// The menu entry that opens screen Numero, searched through every menu.
QAction* EntradaDePantalla(const QList<QAction*>& Acciones, int Numero) {
  for (QAction* a : Acciones) {
    if (a->menu()) {
      if (QAction* h = EntradaDePantalla(a->menu()->actions(), Numero)) return h;
    } else if (a->data().toInt() == Numero) {
      return a;
    }
  }
  return nullptr;
}

TEST(ProgramaSubidaTest, ElMenuAbreLaSubidaDeDatos) {
  TRaizTemporal raiz;
  PrepararInstalacionPrograma(raiz);
  TServidorSOAPPrueba servidor;
  raiz.Escribir(QStringLiteral("SERVICIOS.VZK"),
                {"URLSERVICIOUSUARIOS=" + servidor.Direccion(), QStringLiteral("NSSERVICIOUSUARIOS=urn:prueba:usuarios/"),
                 QStringLiteral("NSDATOSACCESO=urn:prueba:acceso"), QStringLiteral("NSARRAYS=urn:prueba:arrays"),
                 QStringLiteral("TIEMPOESPERARED=2")});
  servidor.ResponderResultado("ComprobarActualizacion", "urn:prueba:usuarios/", "urn:prueba:acceso",
                              "<a:EmpresasWeb xmlns:b=\"urn:prueba:arrays\"><b:string>DEMO</b:string></a:EmpresasWeb>"
                              "<a:VersionDisponible>0</a:VersionDisponible>");
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();

  TRegistroPantallas registro;
  RegistrarPantallas(registro);
  TSistemaGuionado sistema;
  sistema.anchura = 1024;
  sistema.altura = 768;
  TOpcionesPrograma opciones = OpcionesProgramaPrueba(sistema);
  bool habilitada = false;
  QString texto, clase, titulo;
  QStringList mensajes;
  opciones.AlEntrar = [&](TF00& principal) {
    QAction* entrada = EntradaDePantalla(principal.menuBar()->actions(), 69);
    if (entrada) {
      habilitada = entrada->isEnabled();
      texto = entrada->text();
      entrada->trigger();
    }
    if (auto* f = qobject_cast<TF69*>(principal.Pantalla(69))) {
      clase = QString::fromLatin1(f->metaObject()->className());
      titulo = f->windowTitle();
      f->Periodo->setValor(QStringLiteral("2024"));
      f->Barra1Funcion(1);
    }
    mensajes = Mensajes().Textos();
    principal.close();
  };

  EXPECT_EQ(EjecutarPrograma(registro, opciones), 0);
  EXPECT_TRUE(habilitada);
  EXPECT_EQ(texto, QStringLiteral("Subida de datos a Internet"));
  EXPECT_EQ(clase, QStringLiteral("TF69"));
  EXPECT_EQ(titulo, QStringLiteral("Subida de datos a Internet"));
  // No second database holds a copy of the company: the first file of the
  // catalogue cannot be written there.
  EXPECT_EQ(mensajes, QStringList{QStringLiteral("No se puede grabar el registro en el fichero 8001|")});
  CerrarConexionesLocales();
  DatosPrincipal().Reiniciar();
}

}  // namespace
