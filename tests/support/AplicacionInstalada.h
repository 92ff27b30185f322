#pragma once
// A test's application object over a fresh copy of the installation: the
// scripted window, system and dialogs given, then initialised, its users
// managed, its databases read and the company opened; and the tear-down
// that leaves no connection, period or parameter to the next test.
//
// A fixture derives from it beside its gtest base: SetUp copies the
// installation into raiz (changing the copy if it needs), then runs
// ASSERT_NO_FATAL_FAILURE(AbrirAplicacion()); TearDown releases what it
// holds of its own and calls CerrarAplicacion().

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "platform/db/ConexionBD.h"
#include "support/DialogosGuionados.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"

struct TAplicacionInstalada {
  void AbrirAplicacion() {
    DatosPrincipal().Reiniciar();
    a = std::make_unique<TAplicacion>();
    a->EstablecerVentanaPrincipal(&ventana);
    a->InformacionSistema = &sistema;
    a->Dialogos = &dialogos;
    ASSERT_FALSE(a->Inicializar());
    ASSERT_FALSE(a->GestionarUsuarios());
    ASSERT_EQ(a->LeerBasesdeDatos(), 1);
    ASSERT_FALSE(a->Abrir(false)) << a->MensajeProceso.toStdString();
    Mensajes().Limpiar();
  }
  void CerrarAplicacion() {
    a.reset();
    CerrarConexionesLocales();
    ReiniciarPeriodos();
    ParametrosActual().Reiniciar();
    DatosPrincipal().Reiniciar();
  }

  TRaizTemporal raiz;
  TVentanaGuionada ventana;
  TSistemaGuionado sistema;
  TDialogosGuionados dialogos;
  std::unique_ptr<TAplicacion> a;
};
