// The whole program, offscreen, with the demonstration company open on the
// local engine and on Firebird: the menu's "Subcuentas" opens screen 4,
// which takes a bank subaccount of the 1990 chart from the keyboard, saves
// it with F1 into file 5 creating its missing group, subgroup and account,
// and on Yes to its question opens the bank accounts screen on it; the
// menu's "Listado Plan Cuentas" opens screen 31.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/P04.h"
#include "ledger/P17.h"
#include "ledger/P31.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/BaseDatosPrueba.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"
#include "../accounting/EmpresaPrueba.h"
#include "ProgramaPrueba.h"

namespace {

class ProgramaSubcuentas1990Test : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaSubcuentas1990Test, SubcuentasSeAbreDesdeElMenuYGrabaConSusNiveles) {
  TConfiguracionUsuarioTemporal usuario;
  TRaizTemporal raiz;
  PrepararInstalacionPrograma(raiz, GetParam());
  TRegistroPantallas registro;
  RegistrarPantallas(registro);
  TSistemaGuionado sistema;
  sistema.anchura = 1024;
  sistema.altura = 768;
  TOpcionesPrograma opciones = OpcionesProgramaPrueba(sistema);

  bool hallada = false, activa = false, listado = false;
  QString titulo, propuesta, cuentaBancaria;
  QStringList filas;
  QList<TMensajeMostrado> preguntas;
  opciones.AlEntrar = [&](TF00& principal) {
    namespace ep = empresa_prueba;
    ParametrosActual().DigitosPlan = 8;
    ParametrosActual().DigitosAuxiliar = 0;
    principal.Aplicacion1->CrearFichero900 = [&principal](int n) {
      if (n != 907) return;
      principal.Aplicacion1->Fichero900[n] = ep::TablaSistema(
          {ep::Entero("TIP"), ep::Entero("COD"), ep::Texto("NOM", 60)}, QStringLiteral("TIP;COD"),
          {{1, 5, "Cuentas financieras"}, {2, 57, "Tesorería"}, {3, 572, "Bancos e instituciones de crédito"}});
    };
    QAction* accion = AccionMenu(principal, QStringLiteral("Subcuentas"));
    hallada = accion != nullptr;
    if (!accion) {
      principal.close();
      return;
    }
    activa = accion->isEnabled();
    accion->trigger();
    auto* p = qobject_cast<TF04*>(principal.Pantalla(4));
    if (p) {
      MostrarActiva(p);
      titulo = p->windowTitle();
      p->Codigo->Foco();
      Teclado::Teclear(QStringLiteral("572"));
      Teclado::Salir();
      propuesta = p->Codigo->Text().trimmed();
      Teclado::Pulsar(Qt::Key_F5);
      p->Tipo->setValor(4);
      Mensajes().Responder(true);
      Teclado::Pulsar(Qt::Key_F1);
      preguntas = Mensajes().Confirmaciones();
      if (auto* b = qobject_cast<TF17*>(principal.Pantalla(17))) cuentaBancaria = b->Codigo->Text().trimmed();
      // Read back through the program's own record routines, on its engine.
      if (LocalizarRegistro(5, propuesta))
        filas << propuesta + ':' + LeerTextoCampo(5, "NOM") + ':' + LeerTextoCampo(5, "TIP") + ':' +
                     LeerTextoCampo(5, "CTA");
      for (int n : {1, 2, 3}) {
        const int cod = n == 1 ? 5 : n == 2 ? 57 : 572;
        if (LocalizarRegistro(n, cod)) filas << QString::number(cod) + ':' + LeerTextoCampo(n, "NOM");
      }
    }
    if (QAction* l = AccionMenu(principal, QStringLiteral("Listado Plan Cuentas")); l && l->isEnabled()) {
      l->trigger();
      listado = qobject_cast<TF31*>(principal.Pantalla(31)) != nullptr;
    }
    principal.close();
  };

  EXPECT_EQ(EjecutarPrograma(registro, opciones), 0);
  EXPECT_TRUE(hallada);
  EXPECT_TRUE(activa);
  EXPECT_EQ(titulo, QStringLiteral("Subcuentas"));
  EXPECT_EQ(propuesta, QStringLiteral("57200000"));
  ASSERT_EQ(preguntas.size(), 1);
  EXPECT_EQ(preguntas.first().linea1, QStringLiteral("¿Desea introducir el resto de los datos de la Cuenta Bancaria?"));
  EXPECT_EQ(cuentaBancaria, QStringLiteral("57200000"));
  EXPECT_EQ(filas, (QStringList{"57200000:Bancos e instituciones de crédito:4:572", "5:Cuentas financieras",
                                "57:Tesorería", "572:Bancos e instituciones de crédito"}));
  EXPECT_TRUE(listado);
  EXPECT_EQ(Mensajes().Textos().size(), 1) << Mensajes().Textos().join('\n').toStdString();
  ParametrosActual().Reiniciar();
  CerrarConexionesLocales();
  DatosPrincipal().Reiniciar();
}

INSTANTIATE_TEST_SUITE_P(Motores, ProgramaSubcuentas1990Test, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

}  // namespace
