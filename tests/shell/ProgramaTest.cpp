// The whole program, offscreen, on a temporary installation root with the
// shipped files and an empty common database: it reaches the main window
// with the demonstration company open, a picture of the window is saved for
// a person to look at (test folder, artefactos/), and closing the window
// writes the exit to the access log and ends the program.

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QMdiArea>
#include <QAction>
#include <QMenuBar>
#include <QPixmap>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/TiposIVA.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "platform/db/ConexionBD.h"
#include "shell/DialogosPrincipal.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/BaseDatosPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"
#include "support/programa/ProgramaPrueba.h"

namespace {

// Kind, company, user and program of every access-log row, in order.
QStringList RegistroAccesos(TConexionBD& Comun) {
  QStringList filas;
  for (const QVariantList& f : Comun.Ejecutar(QStringLiteral("SELECT TIP, BDAT, USU, APL FROM VZK006 ORDER BY COD")).Filas) {
    QStringList valores;
    for (const QVariant& v : f) valores << v.toString().trimmed();
    filas << valores.join(QLatin1Char('|'));
  }
  return filas;
}

class ProgramaTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaTest, LlegaALaVentanaPrincipalYSeCierra) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  if (GetParam() == mbFirebird) {
    // Firebird creates the company's and the common database at the opening.
    PrepararFirebirdPruebas();
    raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
  } else {
    // The family's common database, where the access log is.
    QDir().mkpath(raiz.Ruta(QStringLiteral("VZKVZK/DATOS/VZK")));
  }
  // The workstation's fixed user: the administrator.
  raiz.EscribirPuesto(QStringLiteral("CONFIG.VZK"), {QStringLiteral("USUARIOFIJO=1000")});
  DatosPrincipal().Reiniciar();

  TRegistroPantallas registro;
  RegistrarPantallas(registro);
  // A screen below 1280 x 768: the classic menu.
  TSistemaGuionado sistema;
  sistema.anchura = 1024;
  sistema.altura = 768;

  bool vista = false;
  QString titulo;
  QString rutaModelos;
  QString empresa;
  QStringList menus;
  bool fabrica = false;
  QStringList botones;
  TOpcionesPrograma opciones;
  opciones.VentanasMensaje = false;
  opciones.ServiciosEscritorio = false;
  opciones.Sistema = &sistema;
  opciones.AlCrear = [](TF00& Principal) { InstalarDialogosUsuarios(Principal); };
  opciones.AlEntrar = [&, this](TF00& principal) {
    vista = principal.isVisible() && principal.AreaTrabajo() != nullptr;
    titulo = principal.windowTitle();
    rutaModelos = principal.Datos().Modelos;
    empresa = principal.Aplicacion1->BDatos;
    fabrica = principal.EmpresaAbierta() && static_cast<bool>(principal.Aplicacion1->OnCrear);
    for (QAction* a : principal.menuBar()->actions()) menus << a->text();
    // Qt's standard buttons read in Spanish.
    QDialogButtonBox caja(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    botones = {caja.button(QDialogButtonBox::Ok)->text(), caja.button(QDialogButtonBox::Cancel)->text()};
    principal.resize(1024, 700);
    const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
    QDir().mkpath(carpeta);
    const QString fichero = GetParam() == mbLocal ? QStringLiteral("VentanaPrincipal.png")
                                                  : QStringLiteral("VentanaPrincipalFirebird.png");
    principal.grab().save(QDir(carpeta).filePath(fichero));
    principal.close();
  };

  const int resultado = EjecutarPrograma(registro, opciones);

  EXPECT_EQ(resultado, 0);
  EXPECT_TRUE(vista);
  EXPECT_TRUE(titulo.startsWith(QStringLiteral("Contabilidad General"))) << titulo.toStdString();
  EXPECT_EQ(rutaModelos, raiz.Ruta(QStringLiteral("DUVURO/DUVURO.RAV")));
  // The shipped demonstration company is the only one: it is chosen
  // without asking.
  EXPECT_EQ(empresa, QStringLiteral("DEMO"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // The company is open: screens can be created and the utilities menu is
  // in the menu bar.
  EXPECT_TRUE(fabrica);
  EXPECT_TRUE(menus.contains(QStringLiteral("Procesos"))) << menus.join(QLatin1Char(',')).toStdString();
  EXPECT_EQ(F00(), nullptr);
  EXPECT_EQ(botones, QStringList({QStringLiteral("Aceptar"), QStringLiteral("Cancelar")}));
  // The access log holds the entry and, from the closing, the exit.
  const QStringList esperadas{QStringLiteral("1|DEMO|1000|DUVURO"), QStringLiteral("3|DEMO|1000|DUVURO")};
  if (GetParam() == mbFirebird) {
    TIBDatabase comun;
    comun.setDatabaseName(raiz.Ruta(QStringLiteral("VZKVZK/DATOS/VZK.GDB")));
    comun.Open();
    EXPECT_EQ(RegistroAccesos(comun), esperadas);
  } else {
    TConexionBD* comun = ConexionLocal(raiz.Ruta(QStringLiteral("VZKVZK/DATOS/VZK")));
    ASSERT_NE(comun, nullptr);
    EXPECT_EQ(RegistroAccesos(*comun), esperadas);
    CerrarConexionesLocales();
  }
  DatosPrincipal().Reiniciar();
}

// The parameters (file 12), a period (file 20) and a VAT rate (file 428) of
// a company, written straight into its database over what its creation
// wrote, its one period in place of the creation's.
void EscribirDatosEmpresa(const TRaizTemporal& Raiz, const QString& Codigo, const QString& Cif, const QString& Periodo,
                          double Tipo) {
  TConexionBD* c = ConexionLocal(Raiz.Ruta(QStringLiteral("DUVURO/DATOS/") + Codigo));
  ASSERT_NE(c, nullptr);
  c->Ejecutar(QStringLiteral("INSERT OR REPLACE INTO ") + Codigo + QStringLiteral("012 (COD, CIFEMP, NOMEMP) VALUES (1, ?, ?)"),
              {Cif, QStringLiteral("Empresa ") + Codigo});
  c->Ejecutar(QStringLiteral("DELETE FROM ") + Codigo + QStringLiteral("020"));
  c->Ejecutar(QStringLiteral("INSERT OR REPLACE INTO ") + Codigo + QStringLiteral("020 (COD, INI, FIN) VALUES (?, 20240101, 20241231)"),
              {Periodo});
  c->Ejecutar(QStringLiteral("INSERT OR REPLACE INTO ") + Codigo +
                  QStringLiteral("428 (TIP, COD, NOM, DES1, HAS1, TIVA1, TREC1, IVAACT, RECACT) "
                                 "VALUES (1, 1, 'GENERAL', 20000101, 0, ?, 0, 0, 0)"),
              {Tipo});
}

// A change of company empties what the previous one left in the global
// records and loads the new company's parameters, periods and VAT rates.
TEST(ProgramaCambioEmpresaTest, LaNuevaEmpresaSustituyeALaAnterior) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  QDir().mkpath(raiz.Ruta(QStringLiteral("VZKVZK/DATOS/VZK")));
  raiz.EscribirPuesto(QStringLiteral("CONFIG.VZK"), {QStringLiteral("USUARIOFIJO=1000")});
  RegistrarDosEmpresas(raiz);
  DatosPrincipal().Reiniciar();

  TRegistroPantallas registro;
  TSistemaGuionado sistema;
  sistema.anchura = 1024;
  sistema.altura = 768;
  QStringList elecciones{QStringLiteral("PRIM"), QStringLiteral("SEGU"), QStringLiteral("PRIM"),
                         QStringLiteral("SEGU")};
  TOpcionesPrograma opciones;
  opciones.VentanasMensaje = false;
  opciones.ServiciosEscritorio = false;
  opciones.Sistema = &sistema;
  opciones.AlCrear = [&elecciones](TF00& Principal) {
    InstalarDialogosUsuarios(Principal);
    Principal.DialogoEmpresa = [&elecciones] { return elecciones.isEmpty() ? QString() : elecciones.takeFirst(); };
  };
  struct TVisto {
    QString empresa, cif, periodoDefecto;
    double tipo = -1;
    int periodosLeidos = -1;
  };
  QList<TVisto> vistos;
  double ivaActualSegunda = -1;
  QString titulo, textoVersion;
  opciones.AlEntrar = [&](TF00& principal) {
    TAplicacion* a = principal.Aplicacion1;
    auto anotar = [&] {
      vistos.append({a->BDatos, ParametrosActual().CIF, ParametrosActual().PeriodoDefecto, BuscarTipoIVA(1, 0),
                     NumeroPeriodosLeidos()});
    };
    // Each company's tables are made at its first opening; its data is
    // written then and read at the next one.
    EscribirDatosEmpresa(raiz, QStringLiteral("PRIM"), QStringLiteral("A11111111"), QStringLiteral("P24"), 21);
    a->ClickenVentanas(1007);
    EscribirDatosEmpresa(raiz, QStringLiteral("SEGU"), QStringLiteral("B22222222"), QStringLiteral("S24"), 10);
    a->ClickenVentanas(1007);
    anotar();
    // A period read on the first company stays in its cache.
    LeerPeriodo(QStringLiteral("P24"));
    a->ClickenVentanas(1007);
    anotar();
    titulo = principal.windowTitle();
    textoVersion = a->TextoVersion;
    const QVariantList fila = ConexionLocal(raiz.Ruta(QStringLiteral("DUVURO/DATOS/SEGU")))
                                  ->Ejecutar(QStringLiteral("SELECT IVAACT FROM SEGU428 ORDER BY TIP, COD"))
                                  .Filas.value(0);
    ivaActualSegunda = fila.value(0).toDouble();
    principal.close();
  };

  EXPECT_EQ(EjecutarPrograma(registro, opciones), 0);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  ASSERT_EQ(vistos.size(), 2);
  EXPECT_EQ(vistos[0].empresa, QStringLiteral("PRIM"));
  EXPECT_EQ(vistos[0].cif, QStringLiteral("A11111111"));
  EXPECT_EQ(vistos[0].periodoDefecto, QStringLiteral("P24"));
  EXPECT_EQ(vistos[0].tipo, 21);
  EXPECT_EQ(vistos[1].empresa, QStringLiteral("SEGU"));
  EXPECT_EQ(vistos[1].cif, QStringLiteral("B22222222"));
  EXPECT_EQ(vistos[1].periodoDefecto, QStringLiteral("S24"));
  EXPECT_EQ(vistos[1].tipo, 10);
  // The first company's period is no longer cached.
  EXPECT_EQ(vistos[1].periodosLeidos, 0);
  EXPECT_EQ(PeriodoActual().Codigo, QString());
  // The rate in force today is written to the second company's VAT type.
  EXPECT_EQ(ivaActualSegunda, 10);
  // The caption as built, one bracketed part, and nothing of Qt's appended.
  EXPECT_TRUE(titulo.endsWith(QStringLiteral(" [SEGU] Segunda, S.A. ") + textoVersion)) << titulo.toStdString();
  EXPECT_EQ(titulo.count(QLatin1Char('[')), 1) << titulo.toStdString();
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
  CerrarConexionesLocales();
  ReiniciarPeriodos();
  ParametrosActual().Reiniciar();
  DatosPrincipal().Reiniciar();
}

INSTANTIATE_TEST_SUITE_P(Motores, ProgramaTest, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

// An engine error while the companies are read ends the program with its
// message, before the message loop.
// Runs the program with no screens; true when it reached the message loop
// (the window is then closed at once).
bool ArrancarPrograma(int& Resultado, std::function<void(TF00&)> AlCrear = nullptr) {
  DatosPrincipal().Reiniciar();
  TRegistroPantallas registro;
  TSistemaGuionado sistema;
  bool entro = false;
  TOpcionesPrograma opciones;
  opciones.VentanasMensaje = false;
  opciones.ServiciosEscritorio = false;
  opciones.Sistema = &sistema;
  opciones.AlCrear = std::move(AlCrear);
  opciones.AlEntrar = [&entro](TF00& Principal) {
    entro = true;
    Principal.close();
  };
  Resultado = EjecutarPrograma(registro, opciones);
  return entro;
}

TEST(ProgramaErrorTest, UnErrorDelArranqueSeMuestraYTermina) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  int resultado = 0;
  EXPECT_FALSE(ArrancarPrograma(resultado, [](TF00& Principal) {
    Principal.Pasos.LeerBasesdeDatos = []() -> int { throw ErrorBaseDatos(QStringLiteral("Base de datos no disponible")); };
  }));
  EXPECT_EQ(resultado, 1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Base de datos no disponible|La Aplicación se cerrará")});
  DatosPrincipal().Reiniciar();
}

// A company registry that cannot be read as one is reported with the file's
// name, and the program ends before the message loop.
class ProgramaRegistroTest : public ::testing::TestWithParam<std::pair<const char*, QByteArray>> {};

TEST_P(ProgramaRegistroTest, UnRegistroIlegibleSeNombraYTermina) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  {
    QFile f(raiz.Ruta(QStringLiteral("DUVURO/DUVURO.VZK")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(GetParam().second);
  }
  int resultado = 0;
  EXPECT_FALSE(ArrancarPrograma(resultado));
  EXPECT_EQ(resultado, 1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("El fichero de empresas no es válido: ") +
                                             raiz.Ruta(QStringLiteral("DUVURO/DUVURO.VZK")) +
                                             QStringLiteral("|La Aplicación se cerrará")});
  CerrarConexionesLocales();
  DatosPrincipal().Reiniciar();
}

INSTANTIATE_TEST_SUITE_P(
    Registros, ProgramaRegistroTest,
    ::testing::Values(std::make_pair("Vacio", QByteArray()),
                      std::make_pair("BytesAlAzar", QByteArray::fromHex("8fff0013fe80c0c1f5ffe2829f00a7")),
                      std::make_pair("CortadoEnUnCaracter", QByteArray("VERSION=1\r\nBDDEMO=Empresa de Demostraci\xc3"))),
    [](const auto& i) { return std::string(i.param.first); });

// A registry with damaged lines beside the demonstration company's: the
// program names the damaged lines once, opens the company and reaches the
// main window; the damaged lines stay in the file as they were.
TEST(ProgramaRegistroDanadoTest, LasLineasDanadasSeNombranYLaEmpresaSeAbre) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  QDir().mkpath(raiz.Ruta(QStringLiteral("VZKVZK/DATOS/VZK")));
  raiz.EscribirPuesto(QStringLiteral("CONFIG.VZK"), {QStringLiteral("USUARIOFIJO=1000")});
  const QString registro = raiz.Ruta(QStringLiteral("DUVURO/DUVURO.VZK"));
  const QByteArray danadas = QByteArray("BDEM") + QByteArray(1, '\0') + "P9=Nueve\r\nBDEMP8=Caf\xe9\r\n";
  const QByteArray anadidos = QByteArray::fromHex("8fff0013fe80c0c1f5ffe2829f00a7");
  {
    QFile f(registro);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    const int lineas = static_cast<int>(bytes.count('\n'));
    bytes += danadas + anadidos;
    f.seek(0);
    f.write(bytes);
    f.close();
    Mensajes().Limpiar();
    int resultado = 0;
    EXPECT_TRUE(ArrancarPrograma(resultado, [](TF00& Principal) { InstalarDialogosUsuarios(Principal); }));
    EXPECT_EQ(resultado, 0);
    EXPECT_EQ(Mensajes().Textos(),
              QStringList{QStringLiteral("El fichero de empresas ") + registro +
                          QStringLiteral(" tiene líneas dañadas, que no se leen: %1, %2, %3|")
                              .arg(lineas + 1)
                              .arg(lineas + 2)
                              .arg(lineas + 3)});
  }
  QFile f(registro);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray despues = f.readAll();
  EXPECT_TRUE(despues.contains(danadas + anadidos));
  EXPECT_TRUE(despues.contains("BDDEMO="));
  CerrarConexionesLocales();
  DatosPrincipal().Reiniciar();
}

}  // namespace
