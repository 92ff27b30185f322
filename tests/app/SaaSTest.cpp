// Hosted login of a company with its saved settings, and a company's own
// install file.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "common/ProteccionDatos.h"
#include "data/ClaveEmpresa.h"
#include "platform/win/Rutas.h"
#include "support/AplicacionPrueba.h"
#include "support/DialogosGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"

namespace {

class SaaS : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionDuvuroEnRaiz(raiz);
    a->BDatos = QStringLiteral("ABC");
    a->TipoBD = 11;
    a->HayVZKComun = true;
    a->EstablecerVentanaPrincipal(&ventana);
    a->Dialogos = &dialogos;
  }
  static TRespuestaSaaS Respuesta(bool guardar) {
    TRespuestaSaaS r;
    r.Valido = 1;
    r.Usuario = QStringLiteral("ana");
    r.Password = QStringLiteral("CLAVE9");
    r.GuardarPs = guardar;
    r.Servidor = QStringLiteral("sql.ejemplo.es");
    r.UserBD = QStringLiteral("u7");
    r.PasswordBD = QStringLiteral("pbd");
    r.Nombre = QStringLiteral("Empresa Alojada");
    r.NIF = QStringLiteral("B12345678");
    r.Direccion = QStringLiteral("Calle Mayor 1");
    r.Postal = 3001;
    r.Poblacion = QStringLiteral("Alicante");
    r.Provincia = QStringLiteral("Alicante");
    r.BDatos = QStringLiteral("0001");
    r.Menus = {6, 40};
    return r;
  }

  TRaizTemporal raiz;
  TVentanaGuionada ventana;
  TDialogosGuionados dialogos;
  std::unique_ptr<TAplicacion> a;
};

TEST_F(SaaS, LaRespuestaPasaALosCamposYSeGuardaElUsuario) {
  raiz.Escribir(QStringLiteral("DUVURO/DATOS/INSTALLABC.VZK"), {"BDSAAS=*", "USUARIOSAAS=ana"});
  dialogos.respuestasSaaS = {Respuesta(false)};
  EXPECT_FALSE(a->ConectarSaaS());
  ASSERT_EQ(dialogos.peticionesSaaS.size(), 1);
  EXPECT_EQ(dialogos.peticionesSaaS[0].Usuario, QStringLiteral("ana"));
  EXPECT_EQ(dialogos.peticionesSaaS[0].BDatos, QStringLiteral("ABC"));
  EXPECT_TRUE(a->VersionRemota);
  EXPECT_FALSE(a->HayVZKComun);
  EXPECT_EQ(a->TipoBD, 13);
  EXPECT_EQ(a->CarpetaParadox, QStringLiteral("PROGRAMAS"));
  EXPECT_EQ(a->Poblacion, QStringLiteral("03001 Alicante"));
  EXPECT_EQ(a->Empresa, QStringLiteral("Empresa Alojada"));
  EXPECT_EQ(a->Cif, QStringLiteral("B12345678"));
  EXPECT_EQ(a->Moneda, MoEuros);
  EXPECT_EQ(a->BDatos, QStringLiteral("0001"));
  EXPECT_EQ(a->InstanciaClientServer, QStringLiteral("sql.ejemplo.es"));
  EXPECT_EQ(a->UsuarioClientServer, QStringLiteral("u7"));
  EXPECT_EQ(a->MenusSaaS, 2);
  EXPECT_EQ(a->MenuSaaS[2], 40);
  // Without the box ticked no password is kept.
  EXPECT_EQ(raiz.Leer(QStringLiteral("DUVURO/DATOS/INSTALLABC.VZK")), QStringList({"BDSAAS=*", "USUARIOSAAS=ana"}));

  a->BDatos = QStringLiteral("ABC");
  dialogos.respuestasSaaS = {Respuesta(false)};
  a->ConectarSaaS();
  EXPECT_EQ(dialogos.peticionesSaaS[1].Usuario, QStringLiteral("ana"));
  EXPECT_TRUE(dialogos.peticionesSaaS[1].Password.isEmpty());
  EXPECT_FALSE(dialogos.peticionesSaaS[1].GuardarPs);
}

TEST_F(SaaS, ConLaCasillaLaClaveSeGuardaProtegida) {
  raiz.Escribir(QStringLiteral("DUVURO/DATOS/INSTALLABC.VZK"), {"BDSAAS=*"});
  auto r = Respuesta(true);
  r.UsuarioPr = QStringLiteral("principal");
  dialogos.respuestasSaaS = {r};
  EXPECT_FALSE(a->ConectarSaaS());
  EXPECT_EQ(a->UsuarioSaaS, QStringLiteral("principal"));
  const QStringList l = raiz.Leer(QStringLiteral("DUVURO/DATOS/INSTALLABC.VZK"));
  EXPECT_TRUE(l.contains(QStringLiteral("GUARDARPSSAAS=*")));
  QString guardada;
  for (const QString& linea : l)
    if (linea.startsWith(QStringLiteral("PASSWORDSAAS="))) guardada = linea.mid(13);
  EXPECT_TRUE(guardada.startsWith(QStringLiteral("SBX1:")));
  EXPECT_EQ(DesprotegerDato(guardada, cpUsuario), QStringLiteral("CLAVE9"));
  EXPECT_FALSE(l.join('\n').contains(QStringLiteral("CLAVE9")));
  EXPECT_TRUE(l.contains(QStringLiteral("USUARIOSAAS=ana")));

  a->BDatos = QStringLiteral("ABC");
  dialogos.respuestasSaaS = {Respuesta(true)};
  a->ConectarSaaS();
  EXPECT_EQ(dialogos.peticionesSaaS[1].Password, QStringLiteral("CLAVE9"));
  EXPECT_TRUE(dialogos.peticionesSaaS[1].GuardarPs);
}

TEST_F(SaaS, UnaClaveGuardadaConElCodigoAnteriorSeSigueLeyendo) {
  raiz.Escribir(QStringLiteral("DUVURO/DATOS/INSTALLABC.VZK"),
                {"BDSAAS=*", "GUARDARPSSAAS=*", "PASSWORDSAAS=" + CodificarClave(QStringLiteral("VIEJA1"))});
  dialogos.respuestasSaaS = {Respuesta(false)};
  a->ConectarSaaS();
  ASSERT_EQ(dialogos.peticionesSaaS.size(), 1);
  EXPECT_EQ(dialogos.peticionesSaaS[0].Password, QStringLiteral("VIEJA1"));
}

TEST_F(SaaS, LaMarcaManda_SalvoNOSAAS) {
  raiz.Escribir(QStringLiteral("DUVURO/DATOS/INSTALLABC.VZK"), {"BDSAAS=*", "USUARIOSAAS=deinstall"});
  raiz.Escribir(QStringLiteral("DUVURO/DUVURO_CT.VZK"), {"USUARIOSAAS=demarca"});
  dialogos.respuestasSaaS = {Respuesta(false), Respuesta(false)};
  a->ConectarSaaS();
  EXPECT_EQ(dialogos.peticionesSaaS[0].Usuario, QStringLiteral("demarca"));
  EXPECT_EQ(raiz.Leer(QStringLiteral("DUVURO/DUVURO_CT.VZK")), QStringList({"USUARIOSAAS=ana"}));

  a->Parametros = {"NOSAAS"};
  a->BDatos = QStringLiteral("ABC");
  a->ConectarSaaS();
  EXPECT_EQ(dialogos.peticionesSaaS[1].Usuario, QStringLiteral("deinstall"));
  EXPECT_TRUE(raiz.Leer(QStringLiteral("DUVURO/DATOS/INSTALLABC.VZK")).contains(QStringLiteral("USUARIOSAAS=ana")));
  EXPECT_EQ(raiz.Leer(QStringLiteral("DUVURO/DUVURO_CT.VZK")), QStringList({"USUARIOSAAS=ana"}));
}

TEST_F(SaaS, RechazoYActualizacion) {
  a->VersionRemota = true;
  dialogos.respuestasSaaS = {TRespuestaSaaS()};
  a->Empresa = QStringLiteral("Antes");
  EXPECT_TRUE(a->ConectarSaaS());
  EXPECT_EQ(a->Empresa, QStringLiteral("Antes"));
  EXPECT_FALSE(ventana.terminada);

  auto r = Respuesta(false);
  r.Valido = 3;
  dialogos.respuestasSaaS = {r};
  EXPECT_TRUE(a->ConectarSaaS());
  EXPECT_TRUE(ventana.terminada);
  EXPECT_EQ(a->Empresa, QStringLiteral("Empresa Alojada"));
}

TEST_F(SaaS, NoSeCopianMasDeTrescientasOpciones) {
  a->VersionRemota = true;
  auto r = Respuesta(false);
  r.Menus.clear();
  for (int i = 1; i <= 320; ++i) r.Menus << i;
  dialogos.respuestasSaaS = {r};
  a->ConectarSaaS();
  EXPECT_EQ(a->MenusSaaS, 300);
  EXPECT_EQ(a->MenuSaaS[300], 300);
}

struct CasoInstall {
  const char* nombre;
  QStringList lineas;
  int tipoInicial;
  int tipo;
  bool discoCambia;
};

class InstallEmpresa : public SaaS, public ::testing::WithParamInterface<CasoInstall> {};

TEST_P(InstallEmpresa, MotorYServidorDeLaEmpresa) {
  raiz.Escribir(QStringLiteral("DUVURO/DATOS/INSTALLABC.VZK"), GetParam().lineas);
  a->TipoBD = GetParam().tipoInicial;
  const QString disco = a->DiscoDatos;
  EXPECT_FALSE(a->ConectarSaaS());
  EXPECT_FALSE(a->VersionRemota);
  EXPECT_TRUE(dialogos.peticionesSaaS.isEmpty());
  EXPECT_EQ(a->TipoBD, GetParam().tipo);
  EXPECT_EQ(a->DiscoDatos != disco, GetParam().discoCambia);
}

INSTANTIATE_TEST_SUITE_P(
    SaaS, InstallEmpresa,
    ::testing::Values(CasoInstall{"IBaseSinTipo", {"IBASE=*", "SERVIDOR=srv", "CARPETAPARADOX=P"}, 11, 12, true},
                      CasoInstall{"IBaseSQLServer", {"IBASE=*", "TIPOBD=3", "SERVIDOR=srv"}, 11, 13, false},
                      CasoInstall{"TipoDesconocido", {"TIPOBD=7"}, 12, 12, false},
                      CasoInstall{"SinClaves", {"OTRA=1"}, 12, 11, false},
                      CasoInstall{"Firebird", {"TIPOBD=2"}, 11, 12, false}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(SaaS, ElServidorDeLaEmpresaPasaASusCampos) {
  raiz.Escribir(QStringLiteral("DUVURO/DATOS/INSTALLABC.VZK"),
                {"IBASE=*", "SERVIDOR=srv", "INSTANCIA=srv\\SQL", "USUARIOBD=usr", "PASSWORDBD=pw",
                 "CARPETASERVIDOR=/datos", "CARPETAPARADOX=COMP", "TIPOSERVIDOR=2"});
  a->ConectarSaaS();
  EXPECT_EQ(a->ServidorClientServer, QStringLiteral("srv"));
  EXPECT_EQ(a->InstanciaClientServer, QStringLiteral("srv\\SQL"));
  EXPECT_EQ(a->UsuarioClientServer, QStringLiteral("usr"));
  EXPECT_EQ(a->PasswordClientServer, QStringLiteral("pw"));
  EXPECT_EQ(a->CarpetaInterbase, QStringLiteral("/datos"));
  EXPECT_EQ(a->TipoServidor, 2);
  EXPECT_EQ(a->DiscoDatos, RutaPlataforma(QStringLiteral("\\\\srv\\COMP")));
}

}  // namespace
