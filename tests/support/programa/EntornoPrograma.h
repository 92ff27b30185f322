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

#include "accounting/ParametrosEmpresa.h"
#include "app/DatosPrincipal.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ConexionBD.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"
#include "support/programa/ProgramaPrueba.h"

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
    ParametrosActual().Reiniciar();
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

// Period 2024 ("Año 2024", in euros), series A and entries A/1 to A/4 in
// the open company: entry n dated 2024-01-(10 + n), "ASIENTO n", with line
// 1 of 50 * n on the debit of 57000001 ("CAJA") and line 2 of the same on
// the credit of 70000001 ("VENTA").
inline void EscribirAsientosA2024() {
  InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
  InsertarRegistroConCampos(4, {QStringLiteral("A")}, {"NOM"}, {QStringLiteral("General")});
  for (int n = 1; n <= 4; ++n) {
    const QString cod = QString::number(n);
    InsertarRegistroConCampos(6, {QStringLiteral("2024"), QStringLiteral("A"), cod},
                              {"FEC", "DES", "DEB", "HAB", "TIPINT", "ASITIP"},
                              {20240110 + n, QStringLiteral("ASIENTO %1").arg(n), 50.0 * n, 50.0 * n, 0, 0});
    InsertarRegistroConCampos(7, {QStringLiteral("2024"), QStringLiteral("A"), cod, QStringLiteral("1")},
                              {"FEC", "CTA", "DES", "DEB", "HAB"},
                              {20240110 + n, QStringLiteral("57000001"), QStringLiteral("CAJA"), 50.0 * n, 0.0});
    InsertarRegistroConCampos(7, {QStringLiteral("2024"), QStringLiteral("A"), cod, QStringLiteral("2")},
                              {"FEC", "CTA", "DES", "DEB", "HAB"},
                              {20240110 + n, QStringLiteral("70000001"), QStringLiteral("VENTA"), 0.0, 50.0 * n});
  }
}
