// The agency's printing module and generators, run as the configured
// command against a stand-in program that records its arguments and does
// what its control file says.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "app/Aplicacion.h"
#include "platform/win/Rutas.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TrabajoLocalPrueba.h"
#include "tax/data/ModuloAgencia.h"

namespace {

class ModuloAgencia : public testing::Test {
 protected:
  // Messages are cleared first because some tests assert that nothing was shown, or that exactly
  // one process window was.
  void SetUp() override {
    Mensajes().Limpiar();
    aplicacion = AplicacionDuvuroEnRaiz(raiz);
    Configurar({QStringLiteral("MODULOIMPRESIONAEAT=") + QStringLiteral(GENERADOR_FALSO),
                QStringLiteral("GENERADORAEAT=") + QStringLiteral(GENERADOR_FALSO)});
  }
  // The lines given become the whole configuration, so a later call drops the commands SetUp wrote
  // unless it repeats them.
  void Configurar(const QStringList& Lineas) { raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), Lineas); }
  // Installs the printing module of a year (the marker in its folder) and
  // what the stand-in is to do when it runs.
  QString InstalarModulo(int Ano, const QStringList& Control = {}) {
    // For 2012 the folder is ZIDUDU/MIPF2012/ and the marker inside it MIPF2012.TXT.
    const QString fragmento = QStringLiteral("ZIDUDU/MIPF%1/").arg(Ano);
    raiz.Escribir(fragmento + QStringLiteral("MIPF%1.TXT").arg(Ano), {QStringLiteral("1")});
    raiz.Escribir(fragmento + QStringLiteral("FALSO.TXT"), Control);
    return raiz.Ruta(fragmento);
  }
  // Model and year are joined with nothing between them: 347 and 2010 give
  // ZIDUDU/3472010/3472010.BAT.
  QString InstalarGenerador(const QString& Modelo, int Ano, const QStringList& Control = {}) {
    const QString fragmento = QStringLiteral("ZIDUDU/") + Modelo + QString::number(Ano) + QLatin1Char('/');
    raiz.Escribir(fragmento + Modelo + QString::number(Ano) + QStringLiteral(".BAT"), {QStringLiteral("rem")});
    raiz.Escribir(fragmento + QStringLiteral("FALSO.TXT"), Control);
    // Cleaning removes the trailing slash, so tests can append "/FLAG.TXT" to the result.
    return QDir::cleanPath(raiz.Ruta(fragmento));
  }
  static QStringList Argumentos(const QString& Carpeta) {
    QFile f(QDir(Carpeta).filePath(QStringLiteral("ARGS.TXT")));
    // No file gives an empty list, which is how a test sees that the program was not run.
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // The newline after the last argument leaves an empty piece when split. An argument that was
    // itself empty would vanish here too.
    lineas.removeAll(QString());
    return lineas;
  }
  // What one listing hands back. Errores is read from 1 up to NumeroErrores, and Listado says
  // whether the listing was made, which the count alone does not tell.
  struct TListado {
    int NumeroErrores = 0;
    TErroresModelo Errores;
    bool Listado = false;
  };
  TListado Listar(int Ejercicio, bool HojaAdicional = false) {
    TListado l;
    ListadoModuloImpresion(QStringLiteral("LINEA DEL MODELO"), QStringLiteral("110"), Ejercicio, Ejercicio,
                           HojaAdicional, l.NumeroErrores, l.Errores, l.Listado);
    return l;
  }

  TTrabajoLocalPrueba trabajo;
  TRaizTemporal raiz;
  // Declared last, so it is destroyed first, while trabajo and raiz still exist.
  std::unique_ptr<TAplicacion> aplicacion;
};

// The values hoja and ejercicio go into the call; lote is an expectation, that the folder comes as
// first argument and a /P: path for the PDF is given.
struct TCasoVector {
  const char* nombre;
  int ejercicio;
  bool hoja;
  bool lote;
};

class VectoresModuloImpresion : public ModuloAgencia, public testing::WithParamInterface<TCasoVector> {};

// The whole list is compared, so order counts. For 2014 with the additional sheet it is the
// folder, /E:, /R:, /P: and /C:S; for 2012 without it, just /E: and /R:.
TEST_P(VectoresModuloImpresion, LosArgumentosSonLosDelAno) {
  const TCasoVector c = GetParam();
  const QString carpeta = InstalarModulo(c.ejercicio, {QStringLiteral("PDF=1")});
  const TListado l = Listar(c.ejercicio, c.hoja);
  const QString local = trabajo.Carpeta();
  QStringList esperados;
  if (c.lote) esperados << QDir::cleanPath(carpeta);
  esperados << QStringLiteral("/E:") + local + QStringLiteral("/MOD.TXT") << QStringLiteral("/R:") + local + QStringLiteral("/E");
  if (c.lote) esperados << QStringLiteral("/P:") + local + QStringLiteral("/A.PDF");
  if (c.hoja) esperados << QStringLiteral("/C:S");
  EXPECT_EQ(Argumentos(carpeta), esperados);
  EXPECT_TRUE(l.Listado);
  EXPECT_EQ(l.NumeroErrores, 0);
  QFile mod(local + QStringLiteral("/MOD.TXT"));
  ASSERT_TRUE(mod.open(QIODevice::ReadOnly));
  // The working file is still there after the run, with the line closed by CR LF.
  EXPECT_EQ(mod.readAll(), QByteArray("LINEA DEL MODELO\r\n"));
}

// 2012 and 2013 stand on either side of the change of arguments, and each side is also tried with
// the additional sheet.
INSTANTIATE_TEST_SUITE_P(Casos, VectoresModuloImpresion,
                         testing::Values(TCasoVector{"Hasta2012", 2012, false, false},
                                         TCasoVector{"Hasta2012ConHoja", 2010, true, false},
                                         TCasoVector{"Desde2013", 2013, false, true},
                                         TCasoVector{"Desde2013ConHoja", 2014, true, true}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(ModuloAgencia, ElModuloSeHallaSinMirarMayusculas) {
  raiz.Escribir(QStringLiteral("zidudu/mipf2011/mipf2011.txt"), {QStringLiteral("1")});
  EXPECT_FALSE(MarcadorModuloImpresion(2011).isEmpty());
  // On a case-sensitive file system there are now three root folders, zidudu, Zidudu and ZIDUDU.
  // This one holds a folder that begins with 347 but is not the generator's, so a search that
  // stopped at it would miss the 2010 batch.
  raiz.Escribir(QStringLiteral("Zidudu/347Ejemplo/x"), {});
  raiz.Escribir(QStringLiteral("ZIDUDU/3472010/3472010.bat"), {QStringLiteral("rem")});
  EXPECT_FALSE(LoteGenerador(QStringLiteral("347"), 2010).isEmpty());
  EXPECT_TRUE(LoteGenerador(QStringLiteral("347"), 2009).isEmpty());
}

TEST_F(ModuloAgencia, SinMarcadorSeRegistraElErrorYNoSeEscribeElFicheroDeTrabajo) {
  // The year's folder exists, so what is missing is the marker and not the folder.
  raiz.Escribir(QStringLiteral("ZIDUDU/MIPF2012/OTRO.TXT"), {QStringLiteral("1")});
  const TListado l = Listar(2012);
  EXPECT_FALSE(l.Listado);
  ASSERT_EQ(l.NumeroErrores, 1);
  EXPECT_EQ(l.Errores[1], QString::fromUtf8(kSinFicherosAuxiliares));
  // The marker is looked for before anything is written to the working folder.
  EXPECT_FALSE(QFileInfo::exists(trabajo.Carpeta() + QStringLiteral("/MOD.TXT")));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(ModuloAgencia, SinOrdenConfiguradaElModuloNoEstaDisponible) {
  // The marker is installed but neither command is left, and the result is the same error as for a
  // missing module.
  Configurar({});
  const QString carpeta = InstalarModulo(2012);
  const TListado l = Listar(2012);
  ASSERT_EQ(l.NumeroErrores, 1);
  EXPECT_EQ(l.Errores[1], QString::fromUtf8(kSinFicherosAuxiliares));
  EXPECT_TRUE(Argumentos(carpeta).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(trabajo.Carpeta() + QStringLiteral("/MOD.TXT")));
}

TEST_F(ModuloAgencia, LaOrdenDelAnoPasaPorDelanteYLlevaSusMarcadores) {
  // The general command is a program that does not exist: the year's own
  // must be the one that runs, with its placeholders filled in.
  Configurar({QStringLiteral("MODULOIMPRESIONAEAT=/no/existe/modulo"),
              QStringLiteral("MODULOIMPRESIONAEAT2012=") + QStringLiteral(GENERADOR_FALSO) +
                  QStringLiteral(" {anio} {programa} \"{modelo} x\"")});
  const QString carpeta = InstalarModulo(2012);
  const TListado l = Listar(2012);
  EXPECT_TRUE(l.Listado);
  const QStringList args = Argumentos(carpeta);
  // More arguments may follow the three of the command, so the size is a minimum; asserting it
  // keeps the indexing below in range. The quoted part arrives as one argument without its quotes.
  ASSERT_GE(args.size(), 3);
  EXPECT_EQ(args[0], QStringLiteral("2012"));
  EXPECT_EQ(args[1], QStringLiteral("MIPF32"));
  // A placeholder inside a longer word is left as written.
  EXPECT_EQ(args[2], QStringLiteral("{modelo} x"));
}

// Of 150 lines, those numbered 1 to 100 are kept, in the order of the file, and the count stops at
// 100 as well.
TEST_F(ModuloAgencia, DelFicheroDeErroresDelModuloSeQuedanLosCienPrimeros) {
  InstalarModulo(2012, {QStringLiteral("ERRORES=150")});
  const TListado l = Listar(2012);
  EXPECT_FALSE(l.Listado);
  EXPECT_EQ(l.NumeroErrores, 100);
  EXPECT_EQ(l.Errores[1], QStringLiteral("Error 1 del modulo"));
  EXPECT_EQ(l.Errores[100], QStringLiteral("Error 100 del modulo"));
}

// An empty error file still means no listing. Zero errors is therefore not proof of success, and a
// caller has to look at Listado.
TEST_F(ModuloAgencia, UnFicheroDeErroresVacioDejaElListadoSinErrores) {
  InstalarModulo(2012, {QStringLiteral("VACIO=1")});
  const TListado l = Listar(2012);
  EXPECT_FALSE(l.Listado);
  EXPECT_EQ(l.NumeroErrores, 0);
}

// A good run after a bad one: the error file the earlier run left is not
// this run's.
TEST_F(ModuloAgencia, ElFicheroDeErroresDeUnaEjecucionAnteriorSeBorraAntes) {
  InstalarModulo(2012);
  // This is the path passed as /R:, so a file left here would be read as the result of the new
  // run.
  QFile viejo(trabajo.Carpeta() + QStringLiteral("/E"));
  ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
  viejo.write("Error de ayer\r\n");
  viejo.close();
  const TListado l = Listar(2012);
  EXPECT_TRUE(l.Listado);
  EXPECT_EQ(l.NumeroErrores, 0);
  EXPECT_FALSE(QFileInfo::exists(trabajo.Carpeta() + QStringLiteral("/E")));
}

// One line for the control file and the text expected as the single error, as UTF-8.
struct TCasoFallo {
  const char* nombre;
  int ejercicio;
  const char* control;
  const char* error;
};

class FallosModuloImpresion : public ModuloAgencia, public testing::WithParamInterface<TCasoFallo> {};

// A run that did not go well is one error, never a listing made.
TEST_P(FallosModuloImpresion, UnErrorYSinListado) {
  const TCasoFallo c = GetParam();
  InstalarModulo(c.ejercicio, {QString::fromUtf8(c.control)});
  const TListado l = Listar(c.ejercicio);
  EXPECT_FALSE(l.Listado);
  ASSERT_EQ(l.NumeroErrores, 1);
  EXPECT_EQ(l.Errores[1], QString::fromUtf8(c.error));
}

// The exit code becomes part of the message, 3 in the first case and 1 in the last. A missing PDF
// is tried with 2013 because earlier years are given no /P: path.
INSTANTIATE_TEST_SUITE_P(
    Casos, FallosModuloImpresion,
    testing::Values(TCasoFallo{"CodigoDeSalida", 2012, "SALIDA=3", "El módulo de la Agencia Tributaria ha terminado con el código de error 3"},
                    TCasoFallo{"SinPdfDesde2013", 2013, "PDF=0", kModuloSinPdf},
                    TCasoFallo{"CodigoDeSalidaDesde2013", 2013, "SALIDA=1", "El módulo de la Agencia Tributaria ha terminado con el código de error 1"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The marker is present, so the failure comes from starting the program and has its own message,
// different from that of a module not installed.
TEST_F(ModuloAgencia, UnProgramaQueNoArrancaEsUnError) {
  Configurar({QStringLiteral("MODULOIMPRESIONAEAT=/no/existe/modulo")});
  InstalarModulo(2012);
  const TListado l = Listar(2012);
  EXPECT_FALSE(l.Listado);
  ASSERT_EQ(l.NumeroErrores, 1);
  EXPECT_EQ(l.Errores[1], QString::fromUtf8(kModuloNoEjecutado));
}

// One process window is opened for the run, and it is closed by the time the listing returns.
TEST_F(ModuloAgencia, LaEjecucionSeMuestraEnLaVentanaDeProceso) {
  InstalarModulo(2012);
  Listar(2012);
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_TRUE(Mensajes().procesos[0].cerrado);
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

TEST_F(ModuloAgencia, SeEsperaMientrasElGeneradorTieneSuBandera) {
  const QString carpeta = InstalarGenerador(QStringLiteral("347"), 2010, {QStringLiteral("BANDERA=300"),
                                                                          QStringLiteral("ERROR=Tras la bandera")});
  TEjecucionModulo e;
  e.Modelo = QStringLiteral("347");
  e.AnoCarpeta = 2010;
  e.Carpeta = carpeta;
  e.FicheroErrores = trabajo.Carpeta() + QStringLiteral("/E");
  // The program is told where to write by this argument and the runner where to read by
  // FicheroErrores, so both must name the same path.
  e.Argumentos << QStringLiteral("/R:") + e.FicheroErrores;
  const TResultadoModulo r = EjecutarModuloAgencia(e, QStringLiteral(GENERADOR_FALSO), 20000);
  // Errores holds failures of the run itself. What the program wrote in its error file comes back
  // apart, in LineasErrores, and does not count as a failed run.
  EXPECT_TRUE(r.Errores.isEmpty()) << r.Errores.join('|').toStdString();
  EXPECT_FALSE(QFileInfo::exists(carpeta + QStringLiteral("/FLAG.TXT")));
  EXPECT_TRUE(r.HayFicheroErrores);
  EXPECT_EQ(r.LineasErrores, QStringList{QStringLiteral("Tras la bandera")});
}

// The wait for the flag is bounded by the limit, 300 here, and ends in one timeout error.
TEST_F(ModuloAgencia, UnaBanderaQueNoSeQuitaAgotaElLimite) {
  const QString carpeta = InstalarGenerador(QStringLiteral("347"), 2010, {QStringLiteral("BANDERA=SIEMPRE")});
  TEjecucionModulo e;
  e.Modelo = QStringLiteral("347");
  e.AnoCarpeta = 2010;
  e.Carpeta = carpeta;
  const TResultadoModulo r = EjecutarModuloAgencia(e, QStringLiteral(GENERADOR_FALSO), 300);
  EXPECT_EQ(r.Errores, QStringList{QString::fromUtf8(kModuloFueraDeTiempo)});
}

// Here it is the program that outlasts the limit, 5000 against 300, and not its flag; the error is
// the same.
TEST_F(ModuloAgencia, UnGeneradorQueNoTerminaAgotaElLimite) {
  const QString carpeta = InstalarGenerador(QStringLiteral("347"), 2010, {QStringLiteral("ESPERA=5000")});
  TEjecucionModulo e;
  e.Modelo = QStringLiteral("347");
  e.AnoCarpeta = 2010;
  e.Carpeta = carpeta;
  const TResultadoModulo r = EjecutarModuloAgencia(e, QStringLiteral(GENERADOR_FALSO), 300);
  EXPECT_EQ(r.Errores, QStringList{QString::fromUtf8(kModuloFueraDeTiempo)});
}

// Folder and batch file exist, yet without a command the run is refused with an error that names
// the model.
TEST_F(ModuloAgencia, UnGeneradorSinOrdenNoExiste) {
  TEjecucionModulo e;
  e.Modelo = QStringLiteral("347");
  e.AnoCarpeta = 2010;
  e.Carpeta = InstalarGenerador(QStringLiteral("347"), 2010);
  const TResultadoModulo r = EjecutarModuloAgencia(e, QString(), 300);
  EXPECT_EQ(r.Errores, QStringList{QStringLiteral("No existe el módulo necesario para generar el modelo 347")});
}

// Without a setting the limit is 300000 ms. The configured value is in seconds, so 12 gives 12000,
// and it applies without building the application again.
TEST_F(ModuloAgencia, ElLimiteSaleDeLaConfiguracion) {
  EXPECT_EQ(EsperaMaximaModuloMs(), 300000);
  Configurar({QStringLiteral("ESPERAMAXIMAAEAT=12")});
  EXPECT_EQ(EsperaMaximaModuloMs(), 12000);
}

struct TCasoAno {
  int modelo;
  int ejercicio;
  int periodo;
  int carpeta;
};

// Uses none of the ModuloAgencia set-up, since the folder year is worked out from three numbers.
class AnoCarpeta : public testing::TestWithParam<TCasoAno> {};

TEST_P(AnoCarpeta, LaTablaDeLosAnosDeCarpeta) {
  const TCasoAno c = GetParam();
  EXPECT_EQ(AnoCarpetaModulo(c.modelo, c.ejercicio, c.periodo), c.carpeta)
      << c.modelo << " " << c.ejercicio << " " << c.periodo;
}

// The folder year can differ from the tax year, and the turning point depends on the model. In
// 2008, model 111 keeps 2008 for period 2 and moves to 2038 in period 3, while 130 already gives
// 2028 in period 2. In 2011, 111 goes to 2031 but 115 stays at 2011.
INSTANTIATE_TEST_SUITE_P(
    Casos, AnoCarpeta,
    testing::Values(TCasoAno{111, 2008, 2, 2008}, TCasoAno{111, 2008, 3, 2038}, TCasoAno{115, 2008, 4, 2038},
                    TCasoAno{123, 2008, 3, 2038}, TCasoAno{111, 2011, 1, 2031}, TCasoAno{115, 2011, 1, 2011},
                    TCasoAno{130, 2008, 1, 2008}, TCasoAno{130, 2008, 2, 2028}, TCasoAno{130, 2008, 3, 2038},
                    TCasoAno{130, 2008, 4, 2038}, TCasoAno{130, 2009, 1, 2029}, TCasoAno{130, 2010, 4, 2030},
                    TCasoAno{202, 2008, 2, 2008}, TCasoAno{202, 2008, 3, 2038}, TCasoAno{202, 2010, 1, 2030},
                    TCasoAno{349, 2011, 0, 2031}, TCasoAno{349, 2012, 0, 2012}, TCasoAno{347, 2011, 0, 2011}));

}  // namespace
