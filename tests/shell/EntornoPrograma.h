#pragma once
// The set-up most whole-program tests begin with, in one object: the
// workstation's user settings, the installation on the test's engine, the
// scripted messages cleared, every folder's screens registered and a
// scripted system of the given screen size with the test options. Leaving
// the object closes the engine's connections and resets the program's
// data, so that the next test starts clean also when this one stops early.

#include <QAction>
#include <QString>
#include <gtest/gtest.h>
#include <string>

#include "app/DatosPrincipal.h"
#include "platform/db/ConexionBD.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"
#include "ProgramaPrueba.h"

class TEntornoPrograma {
 public:
  explicit TEntornoPrograma(TMotorBD Motor, int Anchura = 1024, int Altura = 768) {
    PrepararInstalacionPrograma(Raiz, Motor);
    Mensajes().Limpiar();
    RegistrarPantallas(Registro);
    Sistema.anchura = Anchura;
    Sistema.altura = Altura;
    Opciones = OpcionesProgramaPrueba(Sistema);
  }
  ~TEntornoPrograma() {
    CerrarConexionesLocales();
    DatosPrincipal().Reiniciar();
  }
  TEntornoPrograma(const TEntornoPrograma&) = delete;
  TEntornoPrograma& operator=(const TEntornoPrograma&) = delete;

  // Runs the program with the options set; its exit code.
  int Ejecutar() const { return EjecutarPrograma(Registro, Opciones); }

  TConfiguracionUsuarioTemporal Usuario;
  TRaizTemporal Raiz;
  TRegistroPantallas Registro;
  TSistemaGuionado Sistema;
  TOpcionesPrograma Opciones;
};

// Chooses the menu entry with this caption when it is there and enabled;
// whether it was.
inline bool ElegirMenu(TF00& Principal, const QString& Texto) {
  QAction* accion = AccionMenu(Principal, Texto);
  if (!accion || !accion->isEnabled()) return false;
  accion->trigger();
  return true;
}

// The names of the engines in the tests' names.
inline std::string NombreMotor(const ::testing::TestParamInfo<TMotorBD>& i) {
  return std::string(i.param == mbLocal ? "Local" : "Firebird");
}
