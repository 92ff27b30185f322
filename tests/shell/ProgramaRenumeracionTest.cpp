// The whole program, offscreen, with the demonstration company open on the
// local engine and three entries of period 2024 entered out
// of date order: the menu entry "Renumeración de Movimientos" opens screen
// 30, the period is typed with the keyboard, F1 renumbers the entries in
// date order, headers and lines alike.

#include <gtest/gtest.h>

#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "controls/Entrada.h"
#include "ledger/entries/P30.h"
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
#include "support/programa/EntornoPrograma.h"

namespace {

// A/1 dated the 20th, A/2 the 5th, A/3 the 10th, each with two lines.
void EscribirAsientos() {
  InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
  const int fechas[] = {20240120, 20240105, 20240110};
  for (int n = 1; n <= 3; ++n) {
    const QString cod = QString::number(n);
    InsertarRegistroConCampos(6, {QStringLiteral("2024"), QStringLiteral("A"), cod},
                              {"FEC", "DES", "DEB", "HAB", "TIPINT", "ASITIP", "ASI"},
                              {fechas[n - 1], QStringLiteral("ASIENTO %1").arg(n), 10.0, 10.0, 0, 0, 90 + n});
    for (int l = 1; l <= 2; ++l)
      InsertarRegistroConCampos(7, {QStringLiteral("2024"), QStringLiteral("A"), cod, QString::number(l)},
                                {"FEC", "CTA", "DEB", "HAB", "ASI"},
                                {fechas[n - 1], QStringLiteral("57000001"), l == 1 ? 10.0 : 0.0,
                                 l == 1 ? 0.0 : 10.0, 90 + n});
  }
}

// ASI of the header, then of its two lines, of entry A/n.
QList<int> Numeros(int n) {
  QList<int> r;
  QVariant v;
  if (LocalizarRegistro3Claves(6, QStringLiteral("2024"), QStringLiteral("A"), n)) {
    LeerCampo(6, QStringLiteral("ASI"), v);
    r << v.toInt();
  }
  for (int l = 1; l <= 2; ++l)
    if (LocalizarRegistro4Claves(7, QStringLiteral("2024"), QStringLiteral("A"), n, l)) {
      LeerCampo(7, QStringLiteral("ASI"), v);
      r << v.toInt();
    }
  return r;
}

class ProgramaRenumeracionTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaRenumeracionTest, SeAbreDesdeElMenuYRenumeraPorFecha) {
  TEntornoPrograma entorno(GetParam());

  bool hallada = false, activa = false, abierta = false;
  QString fechaFinal;
  QList<int> a1, a2, a3;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirAsientos();
    QAction* accion = AccionMenu(principal, QStringLiteral("Renumeración de Movimientos"));
    hallada = accion != nullptr;
    activa = hallada && accion->isEnabled();
    if (activa) accion->trigger();
    auto* f = qobject_cast<TF30*>(principal.Pantalla(30));
    abierta = f != nullptr;
    if (f) {
      f->Periodo->Foco();
      Teclado::Teclear(QStringLiteral("2024"));
      Teclado::Salir();
      fechaFinal = f->FechaFinal->Text();
      f->PrimerNumero->Foco();
      Teclado::Pulsar(Qt::Key_F1);
      a1 = Numeros(1);
      a2 = Numeros(2);
      a3 = Numeros(3);
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(hallada);
  EXPECT_TRUE(activa);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(fechaFinal, QStringLiteral("31/12/2024"));
  EXPECT_EQ(a2, (QList<int>{1, 1, 1}));
  EXPECT_EQ(a3, (QList<int>{2, 2, 2}));
  EXPECT_EQ(a1, (QList<int>{3, 3, 3})) << Mensajes().Textos().join('\n').toStdString();
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaRenumeracionTest, ::testing::Values(mbLocal), NombreMotor);

}  // namespace
