// Login against the common database's users and the choice of the company.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "data/ClavesUsuario.h"
#include "support/ComunPrueba.h"
#include "support/AplicacionPrueba.h"
#include "support/DialogosGuionados.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"

namespace {

const QString Y = QString(QChar(0x00FF));

class Usuarios : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionDuvuroEnRaiz(raiz);
    a->NumeroAplicacion921 = 8;
    a->TipoBD = 11;
    a->SepFicheros = QStringLiteral("\"");
    a->EstablecerVentanaPrincipal(&ventana);
    a->Dialogos = &dialogos;
  }

  // The common database with its users' and administrator's files.
  TConexionBD* Comun() {
    if (!comun) {
      comun = std::make_unique<TComunPrueba>(*a, a->DiscoDatos);
      a->HayVZKComun = false;
      comun->Conexion()->Ejecutar(SentenciaCrearTabla(
          mbLocal, QStringLiteral("VZK002"),
          {Definicion("COD", ftInteger), Definicion("NOM", ftString, 40), Definicion("CLA", ftString, 128),
           Definicion("OPC1", ftString, 1)},
          {"COD"}));
      comun->Conexion()->Ejecutar(SentenciaCrearTabla(
          mbLocal, QStringLiteral("VZK004"),
          {Definicion("COD", ftInteger), Definicion("ADMINI", ftString, 40), Definicion("CLAADM", ftString, 128)},
          {"COD"}));
    }
    return comun->Conexion();
  }
  void Usuario(int cod, const QString& clave) {
    Comun()->Ejecutar(QStringLiteral("INSERT INTO VZK002 VALUES (?, ?, ?, ?)"),
                      {cod, QStringLiteral("Usuario %1").arg(cod), clave, QString()});
  }
  void Administrador(const QString& nombre, const QString& clave) {
    Comun()->Ejecutar(QStringLiteral("INSERT INTO VZK004 VALUES (?, ?, ?)"), {1, nombre, clave});
  }
  void Empresas(const QStringList& codigos) {
    QStringList lineas{"VERSION=1"};
    for (const QString& c : codigos)
      lineas << QStringLiteral("BD") + c + '=' +
                    QStringList({"Empresa " + c, "", "0", "", "", "", "", "2", "", "", "", ""}).join(Y);
    raiz.Escribir(QStringLiteral("DUVURO/DUVURO.VZK"), lineas);
  }

  TRaizTemporal raiz;
  TVentanaGuionada ventana;
  TDialogosGuionados dialogos;
  std::unique_ptr<TAplicacion> a;
  std::unique_ptr<TComunPrueba> comun;
};

TEST_F(Usuarios, SinBaseComunNoHayAcceso) {
  EXPECT_FALSE(a->GestionarUsuarios());
  EXPECT_FALSE(a->HayVZKComun);
  EXPECT_EQ(a->NumeroUsuario, -1);
  EXPECT_TRUE(dialogos.peticionesUsuario.isEmpty());
}

struct CasoLogin {
  const char* nombre;
  bool administrador;
  const char* claveAdministrador;  // plain; stored hashed
  QList<QPair<int, QString>> usuarios;
  QList<QPair<int, QString>> intentos;
  int usuario;
  bool ventana;
  int entrada;
  bool rechazo;
};

class Login : public Usuarios, public ::testing::WithParamInterface<CasoLogin> {};

TEST_P(Login, TablaDeDecision) {
  const CasoLogin& c = GetParam();
  Comun();
  if (c.administrador)
    Administrador(QStringLiteral("Jefe"), CalcularHashClave(QString::fromUtf8(c.claveAdministrador)));
  for (const auto& u : c.usuarios) Usuario(u.first, u.second.isEmpty() ? QString() : CalcularHashClave(u.second));
  dialogos.intentos = c.intentos;
  EXPECT_EQ(a->GestionarUsuarios(), c.rechazo);
  EXPECT_TRUE(a->HayVZKComun);
  EXPECT_EQ(a->NumeroUsuario, c.usuario);
  ASSERT_EQ(dialogos.peticionesUsuario.size(), c.ventana ? 1 : 0);
  if (c.ventana) {
    EXPECT_EQ(dialogos.peticionesUsuario[0].UsuarioEntrada, c.entrada);
    EXPECT_EQ(dialogos.peticionesUsuario[0].HayUsuarios, !c.usuarios.isEmpty());
    EXPECT_EQ(dialogos.peticionesUsuario[0].HayAdministrador, c.administrador);
  }
  EXPECT_EQ(Mensajes().Textos(),
            c.rechazo ? QStringList({"La clave de acceso no es correcta|No se permite el acceso"}) : QStringList());
}

using P = QPair<int, QString>;
INSTANTIATE_TEST_SUITE_P(
    Usuarios, Login,
    ::testing::Values(CasoLogin{"NadieDadoDeAlta", false, "", {}, {}, -1, false, 0, false},
                      CasoLogin{"AdministradorSinClave", true, "", {}, {}, 0, false, 0, false},
                      CasoLogin{"AdministradorConClave", true, "adm", {}, {P(0, "x"), P(0, "adm")}, 0, true, 0, false},
                      CasoLogin{"UnUsuarioSinClave", false, "", {P(4, "")}, {}, 4, false, 0, false},
                      CasoLogin{"UnUsuarioConClave", false, "", {P(4, "s3")}, {P(4, "S3"), P(4, "s3")}, 4, true, 4,
                                false},
                      CasoLogin{"DosUsuariosSinClave", false, "", {P(1, ""), P(2, "")}, {P(2, "")}, 2, true, -1,
                                false},
                      CasoLogin{"UsuarioMasAdministradorSinClave", true, "", {P(1, "")}, {P(1, "")}, 1, true, 1,
                                false},
                      CasoLogin{"VentanaCancelada", false, "", {P(4, "s3")}, {}, -1, true, 4, true},
                      CasoLogin{"ClaveEquivocada", false, "", {P(4, "s3")}, {P(4, "s4")}, -1, true, 4, true}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Usuarios, UnaClaveGuardadaEnClaroNoSeAcepta) {
  Usuario(4, QStringLiteral("s3"));
  Usuario(5, QString());
  dialogos.intentos = {P(4, "s3")};
  EXPECT_TRUE(a->GestionarUsuarios());
  EXPECT_EQ(a->NumeroUsuario, -1);
}

// A user number with no record has no password to match, not an empty one.
TEST_F(Usuarios, ClaveDeUnUsuarioQueNoExiste) {
  Usuario(4, CalcularHashClave(QStringLiteral("x")));
  Usuario(5, QString());
  EXPECT_TRUE(a->ComprobarClaveUsuario(4, QStringLiteral("x")));
  EXPECT_TRUE(a->ComprobarClaveUsuario(5, QString()));
  EXPECT_FALSE(a->ComprobarClaveUsuario(9, QStringLiteral("x")));
  EXPECT_FALSE(a->ComprobarClaveUsuario(9, QString()));
}

TEST_F(Usuarios, ElUsuarioFijadoSinClaveEntraSinVentana) {
  Usuario(4, QString());
  Usuario(5, CalcularHashClave(QStringLiteral("x")));
  a->NumeroUsuario = 4;
  a->UsuarioDeConfiguracion = true;
  EXPECT_FALSE(a->GestionarUsuarios());
  EXPECT_EQ(a->NumeroUsuario, 4);
  EXPECT_TRUE(dialogos.peticionesUsuario.isEmpty());
}

TEST_F(Usuarios, ElUsuarioFijadoConClaveLaTieneQueDar) {
  Usuario(5, CalcularHashClave(QStringLiteral("x")));
  a->NumeroUsuario = 5;
  a->UsuarioDeConfiguracion = true;
  dialogos.intentos = {P(5, "y")};
  EXPECT_TRUE(a->GestionarUsuarios());
  EXPECT_EQ(a->NumeroUsuario, -1);
  ASSERT_EQ(dialogos.peticionesUsuario.size(), 1);
  EXPECT_EQ(dialogos.peticionesUsuario[0].UsuarioEntrada, 5);

  a->NumeroUsuario = 5;
  dialogos.intentos = {P(5, "x")};
  Mensajes().Limpiar();
  EXPECT_FALSE(a->GestionarUsuarios());
  EXPECT_EQ(a->NumeroUsuario, 5);
}

TEST_F(Usuarios, UnaEmpresaSeAbreSinVentanaDeSeleccion) {
  Empresas({"ABC"});
  EXPECT_EQ(a->LeerBasesdeDatos(), 1);
  EXPECT_EQ(a->NumeroBD, 1);
  EXPECT_EQ(a->BDatos, QStringLiteral("ABC"));
  EXPECT_EQ(a->TituloAplicacion, QStringLiteral("DUVURO"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(Usuarios, VariasEmpresasNoEligenNinguna) {
  Empresas({"ABC", "XYZ"});
  a->BDatos.clear();
  a->Velt = true;
  EXPECT_EQ(a->LeerBasesdeDatos(), 2);
  EXPECT_TRUE(a->BDatos.isEmpty());
  EXPECT_EQ(a->TituloAplicacion, QStringLiteral("VELTURO"));
}

TEST_F(Usuarios, SinEmpresasElProgramaTermina) {
  Empresas({});
  EXPECT_EQ(a->LeerBasesdeDatos(), 0);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"El usuario no tiene acceso a ninguna Base de datos|"}));
  EXPECT_TRUE(ventana.terminada);
}

TEST_F(Usuarios, SinEmpresasEnModoAlojadoCuentaUna) {
  Empresas({});
  a->VersionRemota = true;
  EXPECT_EQ(a->LeerBasesdeDatos(), 1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  EXPECT_FALSE(ventana.terminada);
}

TEST_F(Usuarios, SalidaBasedeDatos) {
  Empresas({"ABC", "XYZ"});
  EXPECT_FALSE(a->SalidaBasedeDatos(QString()));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  EXPECT_FALSE(a->SalidaBasedeDatos(QStringLiteral("QQQ")));
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Base de datos inexistente|"}));
  EXPECT_TRUE(a->SalidaBasedeDatos(QStringLiteral("XYZ")));
  EXPECT_EQ(a->BDatos, QStringLiteral("XYZ"));
  EXPECT_EQ(a->TituloAplicacion, QStringLiteral("DUVURO [XYZ]"));
}

TEST_F(Usuarios, UnaEmpresaBorradaDesdeOtroPuestoYaNoSeAcepta) {
  Empresas({"ABC", "XYZ"});
  EXPECT_EQ(a->LeerBasesdeDatos(), 2);
  Empresas({"ABC"});
  EXPECT_FALSE(a->SalidaBasedeDatos(QStringLiteral("XYZ")));
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Base de datos inexistente|"}));
  EXPECT_EQ(a->LeerBasesdeDatos(), 1);
  EXPECT_EQ(a->BDatos, QStringLiteral("ABC"));
}

TEST(ClavesUsuario, HashDeClave) {
  const QString h = CalcularHashClave(QStringLiteral("clave ñ"));
  EXPECT_TRUE(h.startsWith(QStringLiteral("$argon2id$")));
  EXPECT_NE(h, CalcularHashClave(QStringLiteral("clave ñ"))) << "salted";
  EXPECT_TRUE(ComprobarHashClave(h, QStringLiteral("clave ñ")));
  EXPECT_FALSE(ComprobarHashClave(h, QStringLiteral("clave n")));
  EXPECT_FALSE(ComprobarHashClave(QStringLiteral("clave ñ"), QStringLiteral("clave ñ")));
  EXPECT_TRUE(CalcularHashClave(QString()).isEmpty());
}

}  // namespace
