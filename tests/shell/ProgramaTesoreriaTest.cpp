// The whole program, offscreen, with the demonstration company open on the
// local engine: the menu entry "Entrada de Asientos por
// Tesorería (nuevo formato)" opens screen 117, a treasury document with one
// payment line is typed with the keyboard and F1 saves it, posting the
// line as a journal entry of origin 2.

#include <QAction>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/entries/P117.h"
#include "recordbar/Barra.h"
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

class ProgramaTesoreriaTest : public ::testing::TestWithParam<TMotorBD> {};

void Teclear(TControlDatos* Campo, const QString& Texto) {
  Campo->Foco();
  if (!Texto.isEmpty()) Teclado::Teclear(Texto);
  Teclado::Salir();
}

TEST_P(ProgramaTesoreriaTest, UnDocumentoSeTecleaDesdeElMenuYSeContabilizaAlGrabar) {
  TEntornoPrograma entorno(GetParam());

  bool hallada = false, activa = false, abierta = false, cabecera = false, asiento = false;
  int tipint = -1, claop = -1;
  QString banco, gasto, linea1, linea2;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const int digitos = ParametrosActual().DigitosPlan;
    banco = ExpandirCuenta(QStringLiteral("5721"), digitos);
    gasto = ExpandirCuenta(QStringLiteral("6281"), digitos);
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
    InsertarRegistroConCampos(4, {QStringLiteral("TS")}, {"NOM"}, {QStringLiteral("Tesorería")});
    InsertarRegistroConCampos(415, {banco}, {"NOM", "TIP"}, {QStringLiteral("Banco"), 4});
    InsertarRegistroConCampos(415, {gasto}, {"NOM"}, {QStringLiteral("Suministros")});
    QAction* accion = AccionMenu(principal, QStringLiteral("Entrada de Asientos por Tesorería (nuevo formato)"));
    hallada = accion != nullptr;
    activa = hallada && accion->isEnabled();
    if (activa) accion->trigger();
    auto* f = qobject_cast<TF117*>(principal.Pantalla(117));
    abierta = f != nullptr;
    if (f) {
      Teclear(f->Ejercicio, QStringLiteral("2024"));
      Teclear(f->Numero, QStringLiteral("1"));
      Teclear(f->CuentaPrincipal, banco);
      Teclear(f->Serie, QStringLiteral("TS"));
      Teclear(f->Fecha, QStringLiteral("15/03/2024"));
      Teclear(f->Subcuenta, gasto);
      Teclear(f->Concepto, QStringLiteral("RECIBO LUZ"));
      Teclear(f->Ingreso, QString());
      Teclear(f->Cargo, QStringLiteral("12,34"));
      f->CuentaPrincipal->Foco();
      Teclado::Pulsar(Qt::Key_F1);
      QCoreApplication::processEvents();
      cabecera = LocalizarRegistro2Claves(30, QStringLiteral("2024"), 1);
      asiento = LocalizarRegistro3Claves(6, QStringLiteral("2024"), QStringLiteral("TS"), 1);
      if (asiento) {
        QVariant v;
        LeerCampo(6, QStringLiteral("TIPINT"), v);
        tipint = v.toInt();
        LeerCampo(6, QStringLiteral("CLAOP"), v);
        claop = v.toInt();
      }
      for (int lin = 1; lin <= 2; ++lin)
        if (LocalizarRegistro4Claves(7, QStringLiteral("2024"), QStringLiteral("TS"), 1, lin)) {
          QVariant c, d, h;
          LeerCampo(7, QStringLiteral("CTA"), c);
          LeerCampo(7, QStringLiteral("DEB"), d);
          LeerCampo(7, QStringLiteral("HAB"), h);
          (lin == 1 ? linea1 : linea2) = QStringLiteral("%1 %2 %3")
                                             .arg(c.toString().trimmed())
                                             .arg(qRound64(d.toDouble() * 100))
                                             .arg(qRound64(h.toDouble() * 100));
        }
      f->close();
      QCoreApplication::processEvents();
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(hallada);
  EXPECT_TRUE(activa);
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(cabecera) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(asiento) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(tipint, 2);
  EXPECT_EQ(claop, 1);
  EXPECT_EQ(linea1, banco + QStringLiteral(" 0 1234"));
  EXPECT_EQ(linea2, gasto + QStringLiteral(" 1234 0"));
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaTesoreriaTest, ::testing::Values(mbLocal), NombreMotor);

}  // namespace
