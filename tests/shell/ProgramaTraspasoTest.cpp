// The whole program, offscreen, with the demonstration company open on the
// local engine: the company gets a 2008 period and two
// 1990 subaccounts, the menu entry "Traspaso del plan de cuentas" opens
// screen 154, the new code of the subaccount no official row assigns is
// typed with the keyboard, F1 creates the 2008 chart, and the company's
// files 404 and 415 then hold the assignment and both new subaccounts.
// Option 153 opens the chart listing.

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "support/EmpresaPrueba.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/ModificarRegistros.h"
#include "ledger/chart/P153.h"
#include "ledger/chart/P154.h"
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
class ProgramaTraspasoTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaTraspasoTest, TraspasoDesdeElMenuConElTeclado) {
  TEntornoPrograma entorno(GetParam());

  bool abierta = false, listado = false;
  QStringList pantalla, asignacion, nuevas;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    namespace ep = empresa_prueba;
    principal.Aplicacion1->CrearFichero900 = [&principal](int n) {
      if (n != 907) return;
      principal.Aplicacion1->Fichero900[n] = ep::TablaSistema(
          {ep::Entero("TIP"), ep::Entero("COD"), ep::Texto("NOM", 60), ep::Texto("CTAS", 1)},
          QStringLiteral("TIP;COD"),
          {{11, 4, "Acreedores y deudores", "*"}, {11, 6, "Compras y gastos", "*"},
           {12, 43, "Clientes", "*"}, {12, 60, "Compras", "*"},
           {13, 430, "Clientes", "*"}, {13, 600, "Compras de mercaderías", "*"},
           {20, 430, "430", ""}});
    };
    ParametrosActual().DigitosPlan = 7;
    ParametrosActual().DigitosAuxiliar = 0;
    ParametrosActual().TipoPlan = 1;
    const QChar y(0x00FF);
    InsertarRegistro(20, QStringLiteral("T2008"));
    ModificarRegistro(20, QStringLiteral("T2008"), QStringLiteral("NOM,INI,FIN"),
                      QStringList{"Ejercicio 2008", "20080101", "20081231"}.join(y));
    for (const char* c : {"4300001", "6000001"}) {
      InsertarRegistro(5, QLatin1String(c));
      ModificarRegistro(5, QLatin1String(c), QStringLiteral("NOM,CTA"),
                        QStringLiteral("S") + QLatin1String(c) + y + QString(QLatin1String(c)).left(3));
    }
    QAction* accion = AccionMenu(principal, QStringLiteral("Traspaso del plan de cuentas"));
    if (!accion || !accion->isEnabled()) {
      principal.close();
      return;
    }
    accion->trigger();
    QPointer<TFormulario> f = principal.Pantalla(154);
    auto* p = qobject_cast<TF154*>(f.data());
    abierta = p != nullptr;
    if (p) {
      MostrarActiva(p);
      pantalla << p->windowTitle();
      p->Cuaderno->setCurrentIndex(TF154::kNoAsignadas);
      p->Subcuenta[2]->Foco();
      Teclado::Teclear(QStringLiteral("6001"));
      Teclado::Salir();
      Teclado::Teclear(QStringLiteral("6001"));
      Teclado::Salir();
      Teclado::Pulsar(Qt::Key_F1);
      // The screen frees itself once closed.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      pantalla << (f ? QStringLiteral("abierta") : QStringLiteral("cerrada"));
      for (const char* c : {"4300001", "6000001"})
        if (LocalizarRegistro(404, QLatin1String(c))) asignacion << QLatin1String(c) + ':' + ColumnaPrograma(404, "ASIG");
      for (const char* c : {"4300001", "6000001"})
        if (LocalizarRegistro(415, QLatin1String(c))) nuevas << QLatin1String(c) + ':' + ColumnaPrograma(415, "NOM");
    }
    // The chart listing, as the chart screen's function 10 opens it.
    principal.Aplicacion1->EntrarenOpcion(153);
    if (QPointer<TFormulario> f153 = principal.Pantalla(153)) {
      listado = qobject_cast<TF153*>(f153.data()) != nullptr;
      f153->Close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(listado);
  EXPECT_EQ(pantalla, (QStringList{"Traspaso del plan de cuentas", "cerrada"}));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Se ha grabado la tabla de asignación y generado el nuevo plan de cuentas|"});
  EXPECT_EQ(asignacion, (QStringList{"4300001:4300001", "6000001:6000001"}));
  EXPECT_EQ(nuevas, (QStringList{"4300001:S4300001", "6000001:S6000001"}));
  ParametrosActual().Reiniciar();
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaTraspasoTest, ::testing::Values(mbLocal),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

}  // namespace
