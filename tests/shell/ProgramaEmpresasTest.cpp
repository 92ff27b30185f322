// The whole program, offscreen. A fresh installation without companies asks
// for its first one. The menu entry "Mantenimiento de empresas"
// opens the company maintenance screen, a second company is typed with the
// keyboard and saved with F1, the creation dialog is answered with the
// standard chart, and the program ends; at the next start the company
// selection window offers both companies and the new one opens with its
// chart of accounts. A picture of the screen with the new company typed
// is saved (test folder, artefactos/).

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "admin/P91.h"
#include "admin/P91Crear.h"
#include "admin/P91Primera.h"
#include "admin/P91Socios.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "platform/db/ConexionBD.h"
#include "shell/FormularioBD.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/BaseDatosPrueba.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/ProgramaPrueba.h"

namespace {

QAction* AccionEmpresas(TF00& Principal) {
  for (QAction* m : Principal.menuBar()->actions()) {
    if (!m->menu()) continue;
    const QList<QMenu*> menus = m->menu()->findChildren<QMenu*>() << m->menu();
    for (QMenu* menu : menus)
      for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("Mantenimiento de empresas")) return a;
  }
  return nullptr;
}

TF91* PantallaAbierta() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = dynamic_cast<TF91*>(w)) return f;
  return nullptr;
}

// "Mantenimiento de empresas" opened from the menu on the open company
// DEMO; nullptr when it does not open there.
TF91* AbrirEmpresaDemo(TF00& Principal) {
  QAction* accion = AccionEmpresas(Principal);
  if (accion && accion->isEnabled()) accion->trigger();
  TF91* p = PantallaAbierta();
  return p && p->Codigo->Text() == QStringLiteral("DEMO") ? p : nullptr;
}

void Limpiar() {
  CerrarConexionesLocales();
  ReiniciarPeriodos();
  ParametrosActual().Reiniciar();
  DatosPrincipal().Reiniciar();
}

class ProgramaEmpresasTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaEmpresasTest, SeCreaUnaSegundaEmpresaYSeEligeAlVolverAEntrar) {
  TConfiguracionUsuarioTemporal usuario;
  TRaizTemporal raiz;
  PrepararInstalacionPrograma(raiz);
  if (GetParam() == mbFirebird) {
    PrepararFirebirdPruebas();
    raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
  }
  TRegistroPantallas registro;
  RegistrarPantallas(registro);
  TSistemaGuionado sistema;
  sistema.anchura = 1024;
  sistema.altura = 768;

  // First start: the demonstration company alone.
  bool activa = false, abierta = false, dialogo = false;
  {
    TOpcionesPrograma opciones = OpcionesProgramaPrueba(sistema);
    opciones.AlEntrar = [&](TF00& principal) {
      QAction* accion = AccionEmpresas(principal);
      activa = accion && accion->isEnabled();
      if (activa) accion->trigger();
      TF91* p = PantallaAbierta();
      abierta = p != nullptr;
      if (!p) {
        principal.close();
        return;
      }
      p->Codigo->Foco();
      Teclado::Teclear(QStringLiteral("SEGU"));
      Teclado::Salir();
      Teclado::Teclear(QStringLiteral("B12345674"));
      Teclado::Salir();
      Teclado::Teclear(QStringLiteral("SEGUNDA SL"));
      Teclado::Salir();
      // A picture of the screen for a person to look at.
      const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
      QDir().mkpath(carpeta);
      p->grab().save(QDir(carpeta).filePath(QStringLiteral("Pantalla91.png")));
      AlMostrarseModal([&](QWidget* w) {
        auto* c = dynamic_cast<TF91Crear*>(w);
        dialogo = c != nullptr;
        if (!c) return;
        c->TipoPlan->Foco();
        Teclado::Pulsar(Qt::Key_Down);
        Teclado::Salir();
        c->Digitos->Foco();
        Teclado::Teclear(QStringLiteral("9"));
        Teclado::Salir();
        Teclado::Pulsar(Qt::Key_F1);
      });
      Teclado::Pulsar(Qt::Key_F1);
      // The save that created a database ends the program.
    };
    EXPECT_EQ(EjecutarPrograma(registro, opciones), 0);
  }
  EXPECT_TRUE(activa);
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(dialogo);
  bool registrada = false;
  for (const QString& l : raiz.Leer(QStringLiteral("DUVURO/DUVURO.VZK")))
    if (l.startsWith(QStringLiteral("BDSEGU=SEGUNDA SL"))) registrada = true;
  EXPECT_TRUE(registrada) << Mensajes().Textos().join('\n').toStdString();
  Limpiar();

  // Second start: the selection window lists both; the keys choose SEGU.
  QString elegida;
  bool plan = false;
  int digitos = 0, tipoPlan = 0;
  {
    TOpcionesPrograma opciones = OpcionesProgramaPrueba(sistema);
    opciones.AlCrear = [&](TF00& Principal) {
      InstalarDialogosUsuarios(Principal);
      auto ventanaReal = Principal.DialogoEmpresa;
      Principal.DialogoEmpresa = [&, ventanaReal] {
        AlMostrarseModal([](QWidget*) {
          Teclado::Teclear(QStringLiteral("s"));
          Teclado::Pulsar(Qt::Key_Return);
        });
        return ventanaReal();
      };
    };
    opciones.AlEntrar = [&](TF00& principal) {
      elegida = principal.Aplicacion1->BDatos;
      plan = LocalizarRegistro(415, QStringLiteral("430000000"));
      if (LocalizarRegistro(12, 1)) digitos = LeerTextoCampo(12, "DIG").toInt();
      if (LocalizarRegistro(12, 15)) tipoPlan = LeerTextoCampo(12, "DIGAUX").toInt();
      principal.close();
    };
    EXPECT_EQ(EjecutarPrograma(registro, opciones), 0);
  }
  EXPECT_EQ(elegida, QStringLiteral("SEGU"));
  EXPECT_TRUE(plan);
  EXPECT_EQ(digitos, 9);
  EXPECT_EQ(tipoPlan, 2);
  Limpiar();
}

// A fresh installation with no company: the first one is asked for, made
// with the standard chart and opened at once.
TEST_P(ProgramaEmpresasTest, UnaInstalacionSinEmpresasCreaLaPrimera) {
  TConfiguracionUsuarioTemporal usuario;
  TRaizTemporal raiz;
  PrepararInstalacionPrograma(raiz);
  if (GetParam() == mbFirebird) {
    PrepararFirebirdPruebas();
    raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
  }
  raiz.Escribir(QStringLiteral("DUVURO/DUVURO.VZK"), {QStringLiteral("VERSION=1")});
  TRegistroPantallas registro;
  RegistrarPantallas(registro);
  TSistemaGuionado sistema;
  sistema.anchura = 1024;
  sistema.altura = 768;
  TOpcionesPrograma opciones = OpcionesProgramaPrueba(sistema);
  bool dialogo = false;
  opciones.AlCrear = [&](TF00& Principal) {
    InstalarDialogosUsuarios(Principal);
    AlMostrarseModal([&](QWidget* w) {
      auto* f = dynamic_cast<TF91Primera*>(w);
      dialogo = f != nullptr;
      if (!f) return;
      f->Codigo->Foco();
      Teclado::Teclear(QStringLiteral("PRIM"));
      Teclado::Salir();
      Teclado::Teclear(QStringLiteral("PRIMERA SL"));
      Teclado::Salir();
      Teclado::Teclear(QStringLiteral("B12345674"));
      Teclado::Salir();
      f->Digitos->Foco();
      Teclado::Teclear(QStringLiteral("8"));
      Teclado::Salir();
      Teclado::Pulsar(Qt::Key_F1);
    });
  };
  QString abierta;
  bool plan = false;
  opciones.AlEntrar = [&](TF00& principal) {
    abierta = principal.Aplicacion1->BDatos;
    plan = LocalizarRegistro(415, QStringLiteral("43000000"));
    principal.close();
  };
  EXPECT_EQ(EjecutarPrograma(registro, opciones), 0);
  EXPECT_TRUE(dialogo);
  EXPECT_EQ(abierta, QStringLiteral("PRIM")) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(plan);
  Limpiar();
}

// The partners page reached from the menu: a partner typed with the
// keyboard is saved with F1 into the open company's partners file.
TEST(ProgramaEmpresasSocios, UnSocioTecleadoSeGrabaConLaEmpresa) {
  TEntornoPrograma entorno(mbLocal);
  bool abierta = false;
  QStringList filas;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    TF91* p = AbrirEmpresaDemo(principal);
    abierta = p != nullptr;
    if (!abierta) {
      principal.close();
      return;
    }
    // Ctrl+PgDown turns to the next page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    if (p->Cuaderno->currentIndex() != 1) p->Cuaderno->setCurrentIndex(1);
    p->PaginaSocios->NifSocio->Foco();
    Teclado::Teclear(QStringLiteral("12345678Z"));
    Teclado::Salir();
    Teclado::Teclear(QStringLiteral("GARCIA LOPEZ, JUAN"));
    Teclado::Salir();
    Teclado::Pulsar(Qt::Key_F1);
    for (const QVariantList& f : ConexionLocal(entorno.Raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO")))
                                     ->Ejecutar(QStringLiteral("SELECT NUM, NIF, NOMCOM FROM DEMO033"))
                                     .Filas)
      filas << f[0].toString() + '|' + f[1].toString().trimmed() + '|' + f[2].toString().trimmed();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(filas, QStringList{"1|12345678Z|GARCIA LOPEZ, JUAN"}) << Mensajes().Textos().join('\n').toStdString();
  Limpiar();
}

// The company's data typed as a newcomer types them, from the code on, each
// value followed by Tab and the type of company chosen with the arrow key
// on its closed list: every value lands in its own field and is saved into
// its own column.
TEST(ProgramaEmpresasTeclado, CadaDatoTecleadoConTabulacionVaASuColumna) {
  TEntornoPrograma entorno(mbLocal);
  bool abierta = false;
  bool enTipo = false, enBaja = false, enActividad = false;
  QStringList campos;
  QVariantList fila;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    TF91* p = AbrirEmpresaDemo(principal);
    abierta = p != nullptr;
    if (!abierta) {
      principal.close();
      return;
    }
    p->Codigo->Foco();
    for (const char* t : {"DEMO", "B12345674", "EMPRESA DEMO SL"}) {
      Teclado::Teclear(QString::fromUtf8(t));
      Teclado::Salir();
    }
    enTipo = Teclado::Foco() && p->TipoEmpresa->isAncestorOf(Teclado::Foco());
    // The company read is a "Sociedad Limitada"; the newcomer makes it the
    // next type, "Sociedad Anónima".
    p->TipoEmpresa->setVe(1);
    Teclado::Pulsar(Qt::Key_Down);
    Teclado::Salir();
    // "Empresa de baja", left unticked.
    enBaja = Teclado::Foco() && Teclado::Foco() == p->BajaEmpresa->Casilla();
    Teclado::Salir();
    for (const char* t : {"CL", "COLON", "12", "A", "3", "B", "46001", "VALENCIA", "VALENCIA", "963000000",
                          "963000001", "info@demo.es", "www.demo.es", "ES9121000418450200051332", "ANA PEREZ",
                          "600000000", "ana@demo.es"}) {
      Teclado::Teclear(QString::fromUtf8(t));
      Teclado::Salir();
    }
    for (TEntrada* e : {p->TipodeVia, p->Domicilio, p->DirNumero, p->DirEscalera, p->DirPiso, p->DirPuerta,
                        p->Postal, p->Poblacion, p->PersonaContacto, p->TelefonoContacto, p->MailContacto,
                        p->Contrasena})
      campos << e->objectName() + QLatin1Char('=') + e->Text();
    // The activity on the partners page, reached by Tab from its first
    // field across the partner's empty line.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    TPaginaSociosF91* s = p->PaginaSocios;
    s->NifSocio->Foco();
    for (int i = 0; i < 40 && !(Teclado::Foco() && s->CodigoActividad->isAncestorOf(Teclado::Foco())); ++i)
      Teclado::Salir();
    enActividad = Teclado::Foco() && s->CodigoActividad->isAncestorOf(Teclado::Foco());
    // Its number and type as proposed.
    Teclado::Salir();
    Teclado::Salir();
    for (const char* t : {"659", "4752", "5248", "COMERCIO AL POR MENOR"}) {
      Teclado::Teclear(QString::fromUtf8(t));
      Teclado::Salir();
    }
    Teclado::Pulsar(Qt::Key_F1);
    // The company's file keeps the address in its record 1 and the type
    // in column MODREC of its record 2.
    const auto conexion = ConexionLocal(entorno.Raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO")));
    for (const char* consulta :
         {"SELECT CIFEMP, NOMEMP FROM DEMO012 WHERE COD = 1", "SELECT MODREC FROM DEMO012 WHERE COD = 2",
          "SELECT VIAEMP, DOMEMP, NUMEMP, ESCEMP, PISEMP, PUEEMP, POSEMP, POBEMP FROM DEMO012 WHERE COD = 1",
          "SELECT PROEMP, TELEMP, FAX, CCC, PERCON FROM DEMO012 WHERE COD = 1",
          "SELECT PERCON FROM DEMO012 WHERE COD = 16", "SELECT TELEMP, PERCON FROM DEMO012 WHERE COD = 18",
          "SELECT EPI, CNAE, CNAE93, NOM FROM DEMO049 ORDER BY COD"}) {
      const auto r = conexion->Ejecutar(QString::fromLatin1(consulta));
      if (!r.Filas.isEmpty()) fila << r.Filas.first();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta);
  EXPECT_TRUE(enTipo);
  EXPECT_TRUE(enBaja);
  EXPECT_TRUE(enActividad);
  EXPECT_EQ(campos, (QStringList{"TipodeVia=CL", "Domicilio=COLON", "DirNumero=12", "DirEscalera=A", "DirPiso=3",
                                 "DirPuerta=B", "Postal=46001", "Poblacion=VALENCIA", "PersonaContacto=ANA PEREZ",
                                 "TelefonoContacto=600000000", "MailContacto=ana@demo.es", "Contrasena="}));
  QStringList columnas;
  for (const QVariant& v : fila) columnas << v.toString().trimmed();
  // The contact's name in record 1, its telephone and e-mail in record 18,
  // the company's e-mail in record 16; then the activity.
  EXPECT_EQ(columnas, (QStringList{"B12345674", "EMPRESA DEMO SL", "2", "CL", "COLON", "12", "A", "3", "B", "46001",
                                   "VALENCIA", "VALENCIA", "963000000", "963000001", "ES9121000418450200051332",
                                   "ANA PEREZ", "info@demo.es", "600000000", "ana@demo.es", "659", "4752",
                                   "5248", "COMERCIO AL POR MENOR"}))
      << Mensajes().Textos().join('\n').toStdString();
  Limpiar();
}

INSTANTIATE_TEST_SUITE_P(Motores, ProgramaEmpresasTest, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
