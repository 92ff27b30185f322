// The customer-area credentials dialog, typed into as the user would: the
// fields filled from the program settings, the lengths by brand, the
// password stored protected under "PASSVELT" and read back, and the empty
// fields refused.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "admin/FormularioUsuarioPassword.h"
#include "app/Aplicacion.h"
#include "common/ProteccionDatos.h"
#include "controls/Entrada.h"
#include "data/Configuracion.h"
#include "platform/win/Rutas.h"
#include "support/AplicacionPrueba.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

const QString kFichero = QStringLiteral("DUVURO/DUVURO.VZK");

// What the dialog showed as it opened.
struct TVista {
  QString titulo;
  QString usuario;
  QString password;
  bool enmascarada = false;
  bool abiertaTrasAcceder = false;
};

class UsuarioPassword : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionDuvuroEnRaiz(raiz);
  }

  // Opens the dialog; types the user code (when given) into the user field
  // and the password (when given) into the password field, presses the
  // access picture with the focus still in the last field typed, and
  // presses Escape if the dialog is still open.
  TVista Ejecutar(TFormularioUsuarioPassword& f, const QString* usuario, const QString* password) {
    TVista vista;
    AlMostrarseModal([&](QWidget* w) {
      auto* v = static_cast<TVentanaUsuarioPassword*>(w);
      vista.titulo = v->windowTitle();
      vista.usuario = v->CampoUsuario->Edicion->text();
      vista.password = v->CampoPassword->Edicion->text();
      vista.enmascarada = v->CampoPassword->Edicion->echoMode() == QLineEdit::Password;
      EXPECT_EQ(Teclado::Foco(), v->CampoUsuario->Edicion);
      if (usuario) {
        v->CampoUsuario->Edicion->selectAll();
        if (usuario->isEmpty()) Teclado::Pulsar(Qt::Key_Delete);
        Teclado::Teclear(*usuario);
      }
      if (password) {
        Teclado::Salir();
        EXPECT_EQ(Teclado::Foco(), v->CampoPassword->Edicion);
        v->CampoPassword->Edicion->selectAll();
        if (password->isEmpty()) Teclado::Pulsar(Qt::Key_Delete);
        Teclado::Teclear(*password);
      }
      QPointer<QWidget> vivo(w);
      QTest::mouseClick(v->BotonAcceso, Qt::LeftButton);
      vista.abiertaTrasAcceder = vivo && vivo->isVisible();
      if (vista.abiertaTrasAcceder) Teclado::Pulsar(Qt::Key_Escape);
    });
    f.Execute();
    return vista;
  }

  QString Guardada(const QString& clave) {
    QString valor;
    LeerConfiguracionActual(a->Aplicacion, clave, valor);
    return valor;
  }

  TRaizTemporal raiz;
  TConfiguracionUsuarioTemporal usuario;
  std::unique_ptr<TAplicacion> a;
};

TEST_F(UsuarioPassword, GuardaLaContrasenaProtegidaYLaLeeDeNuevo) {
  raiz.Escribir(kFichero, {"OTRA=1", "USUVELT=VIEJO", "PASSVELT=vieja", "FINAL=2"});
  a->UsuarioVelt = QStringLiteral("VIEJO");
  TFormularioUsuarioPassword f;
  const QString nuevoUsuario = QStringLiteral("ab123");
  // A settings value ends at "=": the protected form keeps this one whole.
  const QString nuevaPassword = QStringLiteral("Cl=9");
  const TVista vista = Ejecutar(f, &nuevoUsuario, &nuevaPassword);

  EXPECT_EQ(vista.titulo, QStringLiteral("Identificación de usuario"));
  EXPECT_EQ(vista.usuario, QStringLiteral("VIEJO"));
  // A password stored unprotected is still taken.
  EXPECT_EQ(vista.password, QStringLiteral("vieja"));
  EXPECT_TRUE(vista.enmascarada);
  EXPECT_FALSE(vista.abiertaTrasAcceder);
  EXPECT_TRUE(f.Repetir);
  EXPECT_TRUE(f.Cambiado);
  EXPECT_EQ(f.Usuario, QStringLiteral("AB123"));
  EXPECT_EQ(f.Password, QStringLiteral("Cl=9"));
  EXPECT_EQ(a->UsuarioVelt, QStringLiteral("AB123"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());

  const QStringList lineas = raiz.Leer(kFichero);
  ASSERT_EQ(lineas.size(), 4);
  EXPECT_EQ(lineas.mid(0, 3), QStringList({"OTRA=1", "FINAL=2", "USUVELT=AB123"}));
  const QString guardada = Guardada(QStringLiteral("PASSVELT"));
  EXPECT_EQ(lineas[3], QStringLiteral("PASSVELT=") + guardada);
  EXPECT_TRUE(guardada.startsWith(QLatin1String("SBX1:")));
  EXPECT_FALSE(raiz.Bytes(kFichero).contains("Cl"));
  EXPECT_EQ(DesprotegerDato(guardada, cpUsuario), QStringLiteral("Cl=9"));

  // Opened again, the dialog shows the password unprotected.
  TFormularioUsuarioPassword otra;
  const TVista segunda = Ejecutar(otra, nullptr, nullptr);
  EXPECT_EQ(segunda.usuario, QStringLiteral("AB123"));
  EXPECT_EQ(segunda.password, QStringLiteral("Cl=9"));
  EXPECT_EQ(otra.Password, QStringLiteral("Cl=9"));
  EXPECT_TRUE(otra.Repetir);
  EXPECT_FALSE(otra.Cambiado);
}

TEST_F(UsuarioPassword, SinCambiosAccedeSinReescribirLaConfiguracion) {
  raiz.Escribir(kFichero, {"USUVELT=CLI01", "PASSVELT=abcd"});
  a->UsuarioVelt = QStringLiteral("CLI01");
  const QByteArray antes = raiz.Bytes(kFichero);
  TFormularioUsuarioPassword f;
  const TVista vista = Ejecutar(f, nullptr, nullptr);
  EXPECT_FALSE(vista.abiertaTrasAcceder);
  EXPECT_TRUE(f.Repetir);
  EXPECT_FALSE(f.Cambiado);
  EXPECT_EQ(f.Usuario, QStringLiteral("CLI01"));
  EXPECT_EQ(f.Password, QStringLiteral("abcd"));
  EXPECT_EQ(raiz.Bytes(kFichero), antes);
}

struct CasoVacio {
  const char* usuario;
  const char* password;
};

class CamposVacios : public UsuarioPassword, public ::testing::WithParamInterface<CasoVacio> {};

TEST_P(CamposVacios, SeAvisaYLaVentanaSigueAbierta) {
  raiz.Escribir(kFichero, {"USUVELT=CLI01", "PASSVELT=abcd"});
  a->UsuarioVelt = QStringLiteral("CLI01");
  const QByteArray antes = raiz.Bytes(kFichero);
  const QString u = QString::fromLatin1(GetParam().usuario);
  const QString p = QString::fromLatin1(GetParam().password);
  TFormularioUsuarioPassword f;
  const TVista vista = Ejecutar(f, &u, &p);
  EXPECT_TRUE(vista.abiertaTrasAcceder);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Debe indicar su Clave de Usuario y Contraseña|"}));
  EXPECT_FALSE(f.Repetir);
  EXPECT_EQ(raiz.Bytes(kFichero), antes);
  EXPECT_EQ(a->UsuarioVelt, QStringLiteral("CLI01"));
}

INSTANTIATE_TEST_SUITE_P(UsuarioPassword, CamposVacios,
                         ::testing::Values(CasoVacio{"", "ABCD"}, CasoVacio{"CLI02", ""}, CasoVacio{"", ""}));

struct CasoLongitud {
  bool velt;
  bool gorvantiVenta;
  const char* usuario;
  const char* password;
};

class Longitudes : public UsuarioPassword, public ::testing::WithParamInterface<CasoLongitud> {};

TEST_P(Longitudes, PorMarca) {
  raiz.Escribir(kFichero, {"OTRA=1"});
  a->Velt = GetParam().velt;
  a->GorvantiVenta = GetParam().gorvantiVenta;
  const QString tecleado = QStringLiteral("abcdefgh");
  TFormularioUsuarioPassword f;
  Ejecutar(f, &tecleado, &tecleado);
  EXPECT_TRUE(f.Repetir);
  EXPECT_EQ(f.Usuario, QString::fromLatin1(GetParam().usuario));
  EXPECT_EQ(f.Password, QString::fromLatin1(GetParam().password));
  EXPECT_EQ(Guardada(QStringLiteral("USUVELT")), QString::fromLatin1(GetParam().usuario));
  EXPECT_EQ(DesprotegerDato(Guardada(QStringLiteral("PASSVELT")), cpUsuario), QString::fromLatin1(GetParam().password));
}

INSTANTIATE_TEST_SUITE_P(UsuarioPassword, Longitudes,
                         ::testing::Values(CasoLongitud{false, false, "ABCDEF", "abcd"},
                                           CasoLongitud{true, false, "ABCDE", "abcdef"},
                                           CasoLongitud{false, true, "ABCDE", "abcdef"}));

TEST_F(UsuarioPassword, SinClaveDeProteccionNoSeGuardaNada) {
  raiz.Escribir(kFichero, {"USUVELT=CLI01", "PASSVELT=abcd"});
  a->UsuarioVelt = QStringLiteral("CLI01");
  const QString fichero = FicheroClaveProteccion(cpUsuario);
  ASSERT_TRUE(CrearCarpeta(QFileInfo(fichero).absolutePath()));
  {
    QFile clave(fichero);
    ASSERT_TRUE(clave.open(QIODevice::WriteOnly));
    clave.write("no es una clave");
  }
  const QByteArray antes = raiz.Bytes(kFichero);
  const QString u = QStringLiteral("CLI02");
  const QString p = QStringLiteral("wxyz");
  TFormularioUsuarioPassword f;
  const TVista vista = Ejecutar(f, &u, &p);
  EXPECT_TRUE(vista.abiertaTrasAcceder);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({QStringLiteral("No se puede leer la clave de protección de datos ") + fichero + "|"}));
  EXPECT_FALSE(f.Repetir);
  EXPECT_EQ(raiz.Bytes(kFichero), antes);
  EXPECT_EQ(a->UsuarioVelt, QStringLiteral("CLI01"));
}

}  // namespace
