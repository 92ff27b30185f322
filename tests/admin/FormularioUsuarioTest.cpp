// The login window over the common database's users and administrator
// files, driven from the application object's start-up step as the user
// types into it.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <memory>

#include "admin/DialogosUsuarios.h"
#include "admin/FormularioUsuario.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/ClavesUsuario.h"
#include "support/ComunPrueba.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/FormularioConsulta.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

void Hoy(int fecha, int hora = 10, int minuto = 30) {
  FijarReloj(QDateTime(QDate(fecha / 10000, fecha / 100 % 100, fecha % 100), QTime(hora, minuto)));
}

class Login : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    Hoy(20150315);
    a = AplicacionDuvuroEnRaiz(raiz);
    a->NumeroAplicacion921 = 8;
    a->TipoBD = GetParam() == mbLocal ? 11 : 12;
    a->SepFicheros = QStringLiteral("\"");
    a->EstablecerVentanaPrincipal(&ventana);
    dialogos = std::make_unique<TDialogosUsuarios>(nullptr, a.get(), nullptr);
    a->Dialogos = dialogos.get();
    comun = std::make_unique<TComunPrueba>(*a, a->DiscoDatos);
    a->HayVZKComun = false;
    comun->Conexion()->Ejecutar(SentenciaCrearTabla(
        GetParam(), QStringLiteral("VZK002"),
        {Definicion("COD", ftInteger), Definicion("NOM", ftString, 40), Definicion("NIF", ftString, 14),
         Definicion("CLA", ftString, 128), Definicion("CAD", ftInteger), Definicion("CAM", ftInteger),
         Definicion("ALT", ftInteger), Definicion("BAJ", ftInteger), Definicion("OPC1", ftString, 1)},
        {"COD"}));
    comun->Conexion()->Ejecutar(SentenciaCrearTabla(
        GetParam(), QStringLiteral("VZK004"),
        {Definicion("COD", ftInteger), Definicion("ADMINI", ftString, 40), Definicion("CLAADM", ftString, 128),
         Definicion("CAMCLA", ftInteger)},
        {"COD"}));
  }
  void TearDown() override {
    a.reset();
    comun.reset();
  }

  // A user whose password is stored hashed; an empty one is none.
  void Usuario(int cod, const QString& nombre, const QString& clave, int cad = 0, int alta = 20150101,
               int baja = 0) {
    comun->Conexion()->Ejecutar(QStringLiteral("INSERT INTO VZK002 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                {cod, nombre, QString(), clave.isEmpty() ? QString() : CalcularHashClave(clave), cad,
                                 0, alta, baja, QString()});
  }
  void Administrador(const QString& nombre, const QString& clave, int camcla = 0) {
    comun->Conexion()->Ejecutar(QStringLiteral("INSERT INTO VZK004 VALUES (?, ?, ?, ?)"),
                                {1, nombre, clave.isEmpty() ? QString() : CalcularHashClave(clave), camcla});
  }
  QVariantList Fila(int cod) {
    for (const QVariantList& f : comun->Filas(QStringLiteral("VZK002")))
      if (f.value(0).toInt() == cod) return f;
    return {};
  }

  // Runs the start-up's login with the window driven by the action.
  bool Entrar(std::function<void(TVentanaUsuario&)> accion) {
    AlMostrarseModal([accion](QWidget* v) {
      auto* ventana = static_cast<TVentanaUsuario*>(v);
      QPointer<QWidget> vivo(v);
      accion(*ventana);
      if (vivo && vivo->isVisible()) Teclado::Pulsar(Qt::Key_Escape);
    });
    return a->GestionarUsuarios();
  }
  static void Escribir(const QString& texto) {
    Teclado::Teclear(texto);
    Teclado::Salir();
  }
  static bool Enfocado(TEntrada* campo) { return Teclado::Foco() == campo->Edicion; }
  static bool Enfocado(TEntradaConsulta* campo) { return Teclado::Foco() == campo->Edicion; }

  TRaizTemporal raiz;
  TVentanaGuionada ventana;
  std::unique_ptr<TAplicacion> a;
  std::unique_ptr<TDialogosUsuarios> dialogos;
  std::unique_ptr<TComunPrueba> comun;
};

TEST_P(Login, UnaClaveEquivocadaNoDejaEntrarYElProgramaTermina) {
  Usuario(3, QStringLiteral("GARCIA"), QStringLiteral("S3"));
  Usuario(4, QStringLiteral("LOPEZ"), QStringLiteral("S4"));
  bool retenido = false;
  QString tituloVentana;
  EXPECT_TRUE(Entrar([&](TVentanaUsuario& v) {
    tituloVentana = v.windowTitle();
    EXPECT_TRUE(Enfocado(v.CampoUsuario));
    Escribir(QStringLiteral("3"));
    EXPECT_EQ(v.CampoUsuario->Salida->text(), QStringLiteral("GARCIA"));
    EXPECT_TRUE(Enfocado(v.ContrasenaUsuario));
    // The other user's password is not this one's.
    Escribir(QStringLiteral("S4"));
    retenido = Enfocado(v.ContrasenaUsuario) && v.ContrasenaUsuario->Edicion->text().isEmpty();
  }));
  EXPECT_EQ(tituloVentana, QStringLiteral("Identificación de entrada en el sistema"));
  EXPECT_TRUE(retenido);
  EXPECT_EQ(a->NumeroUsuario, -1);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"Contraseña incorrecta|", "La clave de acceso no es correcta|No se permite el acceso"}));
}

// The user number is a look-up: its list offers the users active today
// (registered by today, not yet left), and the one chosen is taken as if
// typed, its name beside the number.
TEST_P(Login, ElNumeroDeUsuarioSeEligeDeLosUsuariosActivos) {
  Usuario(3, QStringLiteral("GARCIA"), QStringLiteral("S3"));
  Usuario(4, QStringLiteral("BAJA"), QStringLiteral("S4"), 0, 20150101, 20150301);
  Usuario(5, QStringLiteral("FUTURO"), QStringLiteral("S5"), 0, 20150401);
  Usuario(6, QStringLiteral("LOPEZ"), QStringLiteral("S6"), 0, 20140101, 20151231);
  QStringList ofrecidos;
  QString nombre;
  bool enClave = false;
  EXPECT_FALSE(Entrar([&](TVentanaUsuario& v) {
    AlMostrarseModal([&](QWidget* w) {
      auto* lista = qobject_cast<TVentanaConsulta*>(w);
      ASSERT_NE(lista, nullptr);
      TDataSet* filas = lista->Barra1->QueryComun;
      for (filas->First(); !filas->Eof(); filas->Next())
        ofrecidos << filas->FieldByName(QStringLiteral("COD"))->AsString().trimmed() + " " +
                         filas->FieldByName(QStringLiteral("NOM"))->AsString().trimmed();
      // The last one offered is chosen.
      Teclado::Pulsar(Qt::Key_End);
      Teclado::Pulsar(Qt::Key_Return);
    });
    v.CampoUsuario->ClickenBoton();
    nombre = v.CampoUsuario->Salida->text();
    enClave = Enfocado(v.ContrasenaUsuario);
    Escribir(QStringLiteral("S6"));
  }));
  EXPECT_EQ(ofrecidos, (QStringList{"3 GARCIA", "6 LOPEZ"}));
  EXPECT_EQ(nombre, QStringLiteral("LOPEZ"));
  EXPECT_TRUE(enClave);
  EXPECT_EQ(a->NumeroUsuario, 6);
}

// The list's condition travels with bound values on every engine.
TEST(LoginConsulta, LosUsuariosActivosSeFiltranConValoresEnlazados) {
  Hoy(20150315);
  TVentanaUsuario v;
  QVariantList valores;
  const QString sql = v.CampoUsuario->SQLGrid.Sql(EscritorLiteral(), valores);
  EXPECT_EQ(sql, QStringLiteral("ALT<=? AND ((BAJ IS NULL OR BAJ=?) OR BAJ>=?)"));
  EXPECT_EQ(valores, (QVariantList{20150315, 0, 20150315}));
}

TEST_P(Login, LaClaveBuenaEntraTrasUnIntentoFallido) {
  Usuario(3, QStringLiteral("GARCIA"), QStringLiteral("S3"));
  Usuario(4, QStringLiteral("LOPEZ"), QStringLiteral("S4"));
  EXPECT_FALSE(Entrar([&](TVentanaUsuario&) {
    Escribir(QStringLiteral("3"));
    Escribir(QStringLiteral("xx"));
    Escribir(QStringLiteral("s3"));
  }));
  EXPECT_EQ(a->NumeroUsuario, 3);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"Contraseña incorrecta|", "Se va a acceder como usuario 3. GARCIA|"}));
}

TEST_P(Login, UnUsuarioSinClaveEntraAlDarSuNumero) {
  Usuario(3, QStringLiteral("GARCIA"), QStringLiteral("S3"));
  Usuario(4, QStringLiteral("LOPEZ"), QString());
  EXPECT_FALSE(Entrar([&](TVentanaUsuario&) { Escribir(QStringLiteral("4")); }));
  EXPECT_EQ(a->NumeroUsuario, 4);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Se va a acceder como usuario 4. LOPEZ|"}));
}

TEST_P(Login, ElCambioObligadoGuardaLaNuevaClaveCifradaYSuCaducidad) {
  Administrador(QStringLiteral("JEFE"), QStringLiteral("ADM"), 30);
  Usuario(3, QStringLiteral("GARCIA"), QStringLiteral("S3"), 0);
  bool grupo = false;
  bool foco = false;
  EXPECT_FALSE(Entrar([&](TVentanaUsuario& v) {
    EXPECT_FALSE(v.GrupoCambio->isVisible());
    Escribir(QStringLiteral("3"));
    Escribir(QStringLiteral("S3"));
    grupo = v.GrupoCambio->isVisible();
    foco = Enfocado(v.NuevaContrasena);
    Escribir(QStringLiteral("nueva1"));
    Escribir(QStringLiteral("NUEVA1"));
  }));
  EXPECT_TRUE(grupo);
  EXPECT_TRUE(foco);
  EXPECT_EQ(a->NumeroUsuario, 3);
  const QVariantList f = Fila(3);
  const QString guardada = f.value(3).toString();
  EXPECT_NE(guardada, QStringLiteral("NUEVA1"));
  EXPECT_TRUE(ComprobarHashClave(guardada, QStringLiteral("NUEVA1")));
  EXPECT_EQ(f.value(4).toInt(), 20150414);
  EXPECT_EQ(f.value(5).toInt(), 20150315);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Se va a acceder como usuario 3. GARCIA|"}));

  // The next day the new password enters directly; the old one no longer.
  Hoy(20150316);
  Mensajes().Limpiar();
  a->NumeroUsuario = -1;
  bool sinCambio = false;
  EXPECT_FALSE(Entrar([&](TVentanaUsuario& v) {
    Escribir(QStringLiteral("3"));
    Escribir(QStringLiteral("S3"));
    Escribir(QStringLiteral("NUEVA1"));
    sinCambio = !v.GrupoCambio->isVisible();
  }));
  EXPECT_TRUE(sinCambio);
  EXPECT_EQ(a->NumeroUsuario, 3);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"Contraseña incorrecta|", "Se va a acceder como usuario 3. GARCIA|"}));
}

TEST_P(Login, LaRepeticionDistintaVaciaLasDosNuevas) {
  Administrador(QStringLiteral("JEFE"), QStringLiteral("ADM"), 30);
  Usuario(3, QStringLiteral("GARCIA"), QStringLiteral("S3"), 0);
  bool vacias = false;
  EXPECT_TRUE(Entrar([&](TVentanaUsuario& v) {
    Escribir(QStringLiteral("3"));
    Escribir(QStringLiteral("S3"));
    Escribir(QStringLiteral("UNA"));
    Escribir(QStringLiteral("OTRA"));
    vacias = v.NuevaContrasena->Edicion->text().isEmpty() && v.RepetirContrasena->Edicion->text().isEmpty() &&
             Enfocado(v.NuevaContrasena);
  }));
  EXPECT_TRUE(vacias);
  EXPECT_EQ(a->NumeroUsuario, -1);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"No se ha repetido la misma contraseña|Vuelva a intentarlo",
                                              "La clave de acceso no es correcta|No se permite el acceso"}));
  // Nothing was written.
  EXPECT_EQ(Fila(3).value(4).toInt(), 0);
  EXPECT_TRUE(ComprobarHashClave(Fila(3).value(3).toString(), QStringLiteral("S3")));
}

// A new password that cannot be written shows the engine's message: the
// user does not enter and the old password stays the valid one.
TEST_P(Login, LaClaveNuevaQueNoSeGrabaNoDejaEntrar) {
  Administrador(QStringLiteral("JEFE"), QStringLiteral("ADM"), 30);
  Usuario(3, QStringLiteral("GARCIA"), QStringLiteral("S3"), 0);
  if (GetParam() == mbLocal) {
    comun->Conexion()->Ejecutar(QStringLiteral(
        "CREATE TRIGGER NOGRABAR BEFORE UPDATE ON VZK002 BEGIN SELECT RAISE(ABORT, 'escritura rechazada'); END"));
  } else {
    comun->Conexion()->Ejecutar(QStringLiteral("CREATE EXCEPTION ESCRITURA_RECHAZADA 'escritura rechazada'"));
    comun->Conexion()->Ejecutar(QStringLiteral(
        "CREATE TRIGGER NOGRABAR FOR VZK002 BEFORE UPDATE AS BEGIN EXCEPTION ESCRITURA_RECHAZADA; END"));
  }
  bool sigue = false;
  EXPECT_TRUE(Entrar([&](TVentanaUsuario& v) {
    Escribir(QStringLiteral("3"));
    Escribir(QStringLiteral("S3"));
    Escribir(QStringLiteral("NUEVA1"));
    Escribir(QStringLiteral("NUEVA1"));
    sigue = v.isVisible() && Enfocado(v.NuevaContrasena) && v.NuevaContrasena->Edicion->text().isEmpty();
  }));
  EXPECT_TRUE(sigue);
  EXPECT_EQ(a->NumeroUsuario, -1);
  const QStringList textos = Mensajes().Textos();
  ASSERT_EQ(textos.size(), 2) << textos.join('\n').toStdString();
  EXPECT_TRUE(textos[0].contains(QStringLiteral("escritura rechazada"))) << textos[0].toStdString();
  EXPECT_EQ(textos[1], QStringLiteral("La clave de acceso no es correcta|No se permite el acceso"));
  EXPECT_EQ(Fila(3).value(4).toInt(), 0);
  EXPECT_TRUE(ComprobarHashClave(Fila(3).value(3).toString(), QStringLiteral("S3")));
}

// The users file that cannot be read while the window is open: the
// engine's message is shown, the window stays and, left, nobody enters.
TEST_P(Login, UnFicheroDeUsuariosIlegibleSeAvisaYNoEntraNadie) {
  Administrador(QStringLiteral("JEFE"), QStringLiteral("ADM"));
  Usuario(3, QStringLiteral("GARCIA"), QStringLiteral("S3"));
  bool sigue = false;
  EXPECT_TRUE(Entrar([&](TVentanaUsuario& v) {
    comun->Conexion()->Ejecutar(QStringLiteral("DROP TABLE VZK002"));
    Escribir(QStringLiteral("3"));
    sigue = v.isVisible();
  }));
  EXPECT_TRUE(sigue);
  EXPECT_EQ(a->NumeroUsuario, -1);
  const QStringList textos = Mensajes().Textos();
  ASSERT_EQ(textos.size(), 2) << textos.join('\n').toStdString();
  EXPECT_TRUE(textos[0].contains(QStringLiteral("VZK002"))) << textos[0].toStdString();
  EXPECT_EQ(textos[1], QStringLiteral("La clave de acceso no es correcta|No se permite el acceso"));
}

TEST_P(Login, ElAdministradorConClave) {
  Administrador(QString(), QStringLiteral("ADM1"));
  Usuario(3, QStringLiteral("GARCIA"), QStringLiteral("S3"));
  bool foco = false;
  EXPECT_FALSE(Entrar([&](TVentanaUsuario& v) {
    QTest::mouseClick(v.CheckAdministrador, Qt::LeftButton);
    foco = Enfocado(v.ContrasenaAdministrador);
    Escribir(QStringLiteral("MAL"));
    Escribir(QStringLiteral("adm1"));
  }));
  EXPECT_TRUE(foco);
  EXPECT_EQ(a->NumeroUsuario, 0);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"Contraseña incorrecta|", "Se va a acceder como Administrador del Sistema|"}));
}

TEST_P(Login, ElAdministradorSinClaveEntraAlMarcarlo) {
  Administrador(QStringLiteral("JEFE"), QString());
  Usuario(3, QStringLiteral("GARCIA"), QStringLiteral("S3"));
  EXPECT_FALSE(Entrar([&](TVentanaUsuario& v) { QTest::mouseClick(v.CheckAdministrador, Qt::LeftButton); }));
  EXPECT_EQ(a->NumeroUsuario, 0);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Se va a acceder como Administrador del Sistema|"}));
}

TEST_P(Login, SinUsuariosSoloEntraElAdministrador) {
  Administrador(QStringLiteral("JEFE"), QStringLiteral("ADM1"));
  bool estado = false;
  EXPECT_FALSE(Entrar([&](TVentanaUsuario& v) {
    estado = v.CheckAdministrador->isChecked() && !v.CheckAdministrador->isEnabled() &&
             !v.GrupoUsuarios->isEnabled() && Enfocado(v.ContrasenaAdministrador);
    // The only field that takes the focus: Enter leaves it all the same.
    Teclado::Teclear(QStringLiteral("ADM"));
    Teclado::Pulsar(Qt::Key_Return);
    Teclado::Teclear(QStringLiteral("ADM1"));
    Teclado::Pulsar(Qt::Key_Return);
  }));
  EXPECT_TRUE(estado);
  EXPECT_EQ(a->NumeroUsuario, 0);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"Contraseña incorrecta|", "Se va a acceder como Administrador del Sistema|"}));
}

TEST_P(Login, ElUsuarioDelPuestoTieneQueDarSuClave) {
  Usuario(3, QStringLiteral("GARCIA"), QStringLiteral("S3"));
  Usuario(4, QStringLiteral("LOPEZ"), QStringLiteral("S4"));
  a->NumeroUsuario = 3;
  a->UsuarioDeConfiguracion = true;
  bool preparado = false;
  EXPECT_FALSE(Entrar([&](TVentanaUsuario& v) {
    preparado = v.CampoUsuario->Text() == QStringLiteral("3") && Enfocado(v.ContrasenaUsuario) &&
                !v.GrupoAdministrador->isEnabled();
    Escribir(QStringLiteral("S3"));
  }));
  EXPECT_TRUE(preparado);
  EXPECT_EQ(a->NumeroUsuario, 3);

  // Escape: nobody enters and the program ends.
  Mensajes().Limpiar();
  a->NumeroUsuario = 3;
  EXPECT_TRUE(Entrar([&](TVentanaUsuario&) {}));
  EXPECT_EQ(a->NumeroUsuario, -1);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"La clave de acceso no es correcta|No se permite el acceso"}));
}

// ---- Users active today and the expiry of passwords ----

struct CasoActivo {
  const char* nombre;
  int alta;
  int baja;
  bool entra;
};

const CasoActivo casosActivos[] = {
    {"DeAltaDesdeHoy", 20150315, 0, true},         {"DeAltaManana", 20150316, 0, false},
    {"DeBajaHoyTodaviaEntra", 20150101, 20150315, true}, {"DeBajaAyer", 20150101, 20150314, false},
    {"DeBajaManana", 20150101, 20150316, true},
};

TEST_P(Login, SoloEntranLosUsuariosActivosHoy) {
  int cod = 10;
  for (const CasoActivo& c : casosActivos)
    Usuario(cod++, QString::fromLatin1(c.nombre), QString(), 0, c.alta, c.baja);
  Usuario(99, QStringLiteral("OTRO"), QStringLiteral("X"));
  cod = 10;
  for (const CasoActivo& c : casosActivos) {
    SCOPED_TRACE(c.nombre);
    Mensajes().Limpiar();
    a->NumeroUsuario = -1;
    bool rechazado = false;
    const int numero = cod++;
    Entrar([&](TVentanaUsuario& v) {
      Escribir(QString::number(numero));
      rechazado = v.isVisible() && v.CampoUsuario->Text().isEmpty() && Enfocado(v.CampoUsuario) &&
                  v.CampoUsuario->Salida->text().isEmpty();
    });
    EXPECT_EQ(a->NumeroUsuario, c.entra ? numero : -1);
    EXPECT_EQ(rechazado, !c.entra);
    if (!c.entra) {
      EXPECT_EQ(Mensajes().Textos(), QStringList({"La clave de acceso no es correcta|No se permite el acceso"}));
    }
  }
}

struct CasoCaducidad {
  const char* nombre;
  int camcla;
  int cad;
  int hoy;
  bool cambio;
};

const CasoCaducidad casosCaducidad[] = {
    {"SinValidezNuncaCambia", 0, 0, 20150315, false},
    {"NuevoConValidezCambia", 30, 0, 20150315, true},
    {"ElDiaDeLaCaducidadEntra", 30, 20150414, 20150414, false},
    {"ElDiaSiguienteCambia", 30, 20150414, 20150415, true},
    {"CaducadaSinValidezEntra", 0, 20150101, 20150315, false},
};

TEST_P(Login, ElCambioSePideConClaveNuevaOCaducada) {
  for (const CasoCaducidad& c : casosCaducidad) {
    SCOPED_TRACE(c.nombre);
    comun->Conexion()->Ejecutar(QStringLiteral("DELETE FROM VZK002"));
    comun->Conexion()->Ejecutar(QStringLiteral("DELETE FROM VZK004"));
    Administrador(QStringLiteral("JEFE"), QStringLiteral("ADM"), c.camcla);
    Usuario(3, QStringLiteral("GARCIA"), QStringLiteral("S3"), c.cad);
    Hoy(c.hoy);
    Mensajes().Limpiar();
    a->NumeroUsuario = -1;
    bool cambio = false;
    Entrar([&](TVentanaUsuario& v) {
      Escribir(QStringLiteral("3"));
      Escribir(QStringLiteral("S3"));
      cambio = v.isVisible() && v.GrupoCambio->isVisible();
    });
    EXPECT_EQ(cambio, c.cambio);
    EXPECT_EQ(a->NumeroUsuario, c.cambio ? -1 : 3);
  }
}

TEST(FechaCaducidad, SeCuentaDiaADia) {
  const int casos[][3] = {{20150315, 30, 20150414}, {20150301, 365, 20160229}, {20151215, 30, 20160114},
                          {20160228, 1, 20160229}, {20150228, 1, 20150301}, {20150315, 0, 20150315}};
  for (const auto& c : casos) EXPECT_EQ(TFormularioUsuario::FechaCaducidad(c[0], c[1]), c[2]) << c[0] << "+" << c[1];
}

// ---- Administrator-only entry ----

TEST_P(Login, SoloAdministradorSinMensajeDeEntrada) {
  Administrador(QStringLiteral("JEFE"), QStringLiteral("ADM1"));
  Usuario(3, QStringLiteral("GARCIA"), QStringLiteral("S3"));
  TFormularioUsuario f;
  f.Aplicacion = a.get();
  f.HayUsuarios = true;
  f.HayAdministrador = true;
  f.PanelUsuarios = true;
  bool estado = false;
  AlMostrarseModal([&](QWidget* w) {
    auto& v = *static_cast<TVentanaUsuario*>(w);
    estado = !v.GrupoUsuarios->isVisible() && v.CheckAdministrador->isChecked() &&
             Enfocado(v.ContrasenaAdministrador);
    Teclado::Teclear(QStringLiteral("ADM1"));
    Teclado::Pulsar(Qt::Key_Return);
    if (w->isVisible()) Teclado::Pulsar(Qt::Key_Escape);
  });
  f.Execute();
  EXPECT_TRUE(estado);
  EXPECT_EQ(f.Usuario, 0);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_P(Login, SoloAdministradorSinClaveEntraAlCambiarLaMarca) {
  Administrador(QStringLiteral("JEFE"), QString());
  TFormularioUsuario f;
  f.Aplicacion = a.get();
  f.HayAdministrador = true;
  f.PanelUsuarios = true;
  AlMostrarseModal([&](QWidget* w) {
    QTest::mouseClick(static_cast<TVentanaUsuario*>(w)->CheckAdministrador, Qt::LeftButton);
    if (w->isVisible()) Teclado::Pulsar(Qt::Key_Escape);
  });
  f.Execute();
  EXPECT_EQ(f.Usuario, 0);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_P(Login, EscapeNoDejaEntrarANadie) {
  Administrador(QStringLiteral("JEFE"), QStringLiteral("ADM1"));
  TFormularioUsuario f;
  f.Aplicacion = a.get();
  f.HayAdministrador = true;
  f.HayUsuarios = false;
  AlMostrarseModal([&](QWidget*) { Teclado::Pulsar(Qt::Key_Escape); });
  f.Execute();
  EXPECT_EQ(f.Usuario, -1);
}

INSTANTIATE_TEST_SUITE_P(Motores, Login, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotor(i.param)); });

}  // namespace
