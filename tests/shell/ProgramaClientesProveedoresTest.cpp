// The whole program, offscreen, with the demonstration company open on the
// local engine: the menu entry "Clientes / Proveedores"
// opens screen 44, where a new customer is typed with the keyboard and
// saved with F1; the menu entry "Cuentas Bancarias" opens screen 17, where
// the bank data of a treasury subaccount is typed and saved with its IBAN.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/ModificarRegistros.h"
#include "ledger/chart/P17.h"
#include "ledger/chart/P44.h"
#include "platform/db/ConexionBD.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/BaseDatosPrueba.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {

void Escribir(const QString& Texto) {
  Teclado::Teclear(Texto);
  Teclado::Salir();
}

class ProgramaClientesProveedoresTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaClientesProveedoresTest, ClienteYCuentaBancariaDesdeElMenu) {
  TEntornoPrograma entorno(GetParam());

  bool clientes = false, bancos = false, enCodigo = false, enTipo = false;
  QString codigo, nombre, nif, entidad, ccc;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    ParametrosActual().DigitosPlan = 9;
    ParametrosActual().DigitosAuxiliar = 0;
    ParametrosActual().TipoPlan = 2;
    // The levels of the 1990 files the customers screen reads, and a bank
    // subaccount made on the chart screen.
    const QChar s(0x00FF);
    InsertarRegistro(1, QStringLiteral("4"));
    ModificarRegistro(1, QStringLiteral("4"), QStringLiteral("NOM"), QStringLiteral("ACREEDORES Y DEUDORES"));
    InsertarRegistro(2, QStringLiteral("43"));
    ModificarRegistro(2, QStringLiteral("43"), QStringLiteral("NOM,GRU"), QStringLiteral("CLIENTES") + s + "4");
    InsertarRegistro(3, QStringLiteral("430"));
    ModificarRegistro(3, QStringLiteral("430"), QStringLiteral("NOM,GRU,SUB"),
                      QStringLiteral("CLIENTES") + s + "4" + s + "43");
    InsertarRegistro(415, QStringLiteral("572000001"));
    ModificarRegistro(415, QStringLiteral("572000001"), QStringLiteral("NOM,TIP"),
                      QStringLiteral("BANCO DEL NORTE") + s + "4");

    QAction* entrada = AccionMenu(principal, QStringLiteral("Clientes / Proveedores"));
    clientes = entrada && entrada->isEnabled();
    if (clientes) {
      entrada->trigger();
      auto* p = qobject_cast<TF44*>(principal.Pantalla(44));
      clientes = p != nullptr;
      if (p) {
        MostrarActiva(p);
        // The screen opens at the code; once read, Tab goes on to the type
        // beside it, left as it is, and then to the name.
        enCodigo = Teclado::Foco() && p->Subcuenta->isAncestorOf(Teclado::Foco());
        Escribir(QStringLiteral("4301"));
        codigo = p->Subcuenta->Text();
        enTipo = Teclado::Foco() && p->Tipo->isAncestorOf(Teclado::Foco());
        // Typed on elsewhere, the name would land in another field.
        if (!enTipo) {
          principal.close();
          return;
        }
        Teclado::Salir();
        Escribir(QStringLiteral("CLIENTE UNO SL"));
        p->NIF->Foco();
        Escribir(QStringLiteral("B12345674"));
        p->Tipo->setValor(1);
        Teclado::Pulsar(Qt::Key_F1);
        if (LocalizarRegistro(415, QStringLiteral("430000001"))) {
          nombre = ColumnaPrograma(415, "NOM");
          nif = ColumnaPrograma(415, "NIF");
        }
      }
    }
    entrada = AccionMenu(principal, QStringLiteral("Cuentas Bancarias"));
    bancos = entrada && entrada->isEnabled();
    if (bancos) {
      entrada->trigger();
      auto* b = qobject_cast<TF17*>(principal.Pantalla(17));
      bancos = b != nullptr;
      if (b) {
        MostrarActiva(b);
        b->Codigo->Foco();
        Escribir(QStringLiteral("5721"));
        for (auto [campo, texto] : {std::pair{b->Entidad, "2100"}, std::pair{b->Sucursal, "418"},
                                    std::pair{b->Dc, "45"}, std::pair{b->Cuenta, "200051332"}}) {
          campo->Foco();
          Escribir(QLatin1String(texto));
        }
        Teclado::Pulsar(Qt::Key_F1);
        if (LocalizarRegistro(415, QStringLiteral("572000001"))) {
          entidad = ColumnaPrograma(415, "CODENT");
          ccc = ColumnaPrograma(415, "CCC");
        }
      }
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(clientes);
  EXPECT_TRUE(enCodigo);
  EXPECT_TRUE(enTipo);
  EXPECT_TRUE(bancos);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(codigo, QStringLiteral("430000001"));
  EXPECT_EQ(nombre, QStringLiteral("CLIENTE UNO SL"));
  EXPECT_EQ(nif, QStringLiteral("B12345674"));
  EXPECT_EQ(entidad, QStringLiteral("2100"));
  EXPECT_EQ(ccc, QStringLiteral("21000418450200051332"));
  ParametrosActual().Reiniciar();
}

// Menu option 11 opens the same screen for the 1990 chart: on file 5, with
// its own caption.
TEST(ProgramaClientesProveedores1990Test, LaEntradaDelPlan1990TrabajaSobreElFichero5) {
  TEntornoPrograma entorno(mbLocal);
  bool habilitada = false;
  int fichero = 0;
  QString titulo;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    ParametrosActual().DigitosPlan = 9;
    QAction* entrada = AccionMenu(principal, QStringLiteral("Clientes / Proveedores (plan 1990)"));
    habilitada = entrada && entrada->isEnabled();
    if (habilitada) {
      entrada->trigger();
      if (auto* p = qobject_cast<TF44*>(principal.Pantalla(44))) {
        fichero = p->FicheroSubcuentas;
        titulo = p->windowTitle();
      }
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(habilitada);
  EXPECT_EQ(fichero, 5);
  EXPECT_EQ(titulo, QStringLiteral("Clientes / Proveedores (plan 1990)"));
  EXPECT_EQ(DatosPrincipal().FichaPaso, 0);
  ParametrosActual().Reiniciar();
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaClientesProveedoresTest, ::testing::Values(mbLocal),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

}  // namespace
