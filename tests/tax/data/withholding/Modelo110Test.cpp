// Modelo 111/110 files: every design byte for byte against the golden
// records, the design each year and period kind calls for, the payment
// marks, the checks, and the listing kind through the printing module.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/Aplicacion.h"
#include "common/CodigosPagina.h"
#include "common/DisenoRegistro.h"
#include "support/AplicacionPrueba.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TrabajoLocalPrueba.h"
#include "tax/data/withholding/Modelo110.h"
#include "tax/data/ModuloAgencia.h"

namespace {

// The return of the golden files: groups 1 and 2, paid by direct debit.
RegistroModelo110 registroBase(int ejercicio, TiposdePeriodo tipoPeriodo, int periodo) {
  RegistroModelo110 r;
  InicializarModelo110(r);
  r.TipodeProceso = tpLinea;
  r.Ejercicio = ejercicio;
  r.TipodePeriodo = tipoPeriodo;
  r.Periodo = periodo;
  r.NIF = QStringLiteral("B12345674");
  r.RazonSocial = QStringLiteral("EMPRESA EJEMPLO, S.L.");
  r.Administracion = 9600;
  r.Letras = QStringLiteral("EMPR");
  r.Perceptores[1] = 3;
  r.Percepciones[1] = 30000;
  r.Retenciones[1] = 4500;
  r.Perceptores[2] = 1;
  r.Percepciones[2] = 4000;
  r.Retenciones[2] = 600;
  r.TotRetenciones = 5100;
  r.AIngresar = 5100;
  r.TipodeIngreso = tiDomiciliacion;
  r.CCC = QStringLiteral("21000418450200051332");
  r.PersonaContacto = QStringLiteral("JUAN PEREZ GARCIA");
  r.TelefonoContacto = QStringLiteral("947000000");
  r.Localidad = QStringLiteral("BURGOS");
  return r;
}

RegistroModelo110 registro2006() {
  RegistroModelo110 r = registroBase(2006, tpTrimestral, 1);
  r.TipodeIngreso = tiCuenta;
  r.TipoVia = QStringLiteral("CL");
  r.Domicilio = QStringLiteral("Mayor");
  r.Numero = QStringLiteral("12");
  r.Piso = QStringLiteral("1");
  r.Puerta = QStringLiteral("A");
  r.CodigoPostal = 9001;
  r.Poblacion = QStringLiteral("BURGOS");
  r.Provincia = QStringLiteral("BURGOS");
  r.Telefono = QStringLiteral("947000000");
  r.FechaEmision = 20060418;
  return r;
}

QByteArray linea(const RegistroModelo110& r) { return CodificarTexto(r.LineaModelo, TCodigoPagina::Iso88591); }

QByteArray generar(RegistroModelo110 r) {
  GenerarModelo110(r);
  return linea(r);
}

class Modelo110 : public testing::Test {
 protected:
  void SetUp() override { Mensajes().Limpiar(); }
  QTemporaryDir carpeta;
};

struct TCasoDorado {
  const char* nombre;
  const char* dorado;
  RegistroModelo110 (*registro)();
  const TDiseno& (*diseno)();
  int longitud;
};

class DoradosModelo110 : public Modelo110, public testing::WithParamInterface<TCasoDorado> {};

TEST_P(DoradosModelo110, ElFicheroEsElRegistroDoradoConCRLF) {
  const TCasoDorado c = GetParam();
  RegistroModelo110 r = c.registro();
  r.TipodeProceso = tpInternet;
  r.RutaInternet = carpeta.path();
  r.NombreFichero = QStringLiteral("MOD111.TXT");
  GenerarModelo110(r);
  const QByteArray dorado = LeerDorado(QString::fromUtf8(c.dorado));
  ASSERT_EQ(dorado.size(), c.longitud);
  QFile f(carpeta.filePath(r.NombreFichero));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(DiferenciaConDorado(f.readAll(), dorado + "\r\n", {{&c.diseno()}}), QString());
  EXPECT_EQ(linea(r), dorado);
  EXPECT_EQ(r.NumeroErrores, 0);
  EXPECT_TRUE(r.Listado);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DoradosModelo110,
    testing::Values(
        TCasoDorado{"Pagina111Desde2011", "111-2011-pagina01.rec",
                    [] { return registroBase(2012, tpTrimestral, 2); }, &Diseno111_2011, 1200},
        TCasoDorado{"Fijo110De2007", "110-2007.rec",
                    [] {
                      RegistroModelo110 r = registroBase(2009, tpTrimestral, 2);
                      r.FechaEmision = 20090715;
                      return r;
                    },
                    &Diseno110_2007, 958},
        TCasoDorado{"Fijo110Hasta2006", "110-2006.rec", &registro2006, &Diseno110_2006, 972}),
    [](const auto& i) { return std::string(i.param.nombre); });

struct TCasoDiseno {
  const char* nombre;
  int ejercicio;
  TiposdePeriodo tipo;
  int periodo;
  int longitud;
  int posicionGrupo2;  // where the count of group 2 starts (from 1)
  int digitos;         // its digits
};

class DisenoPorAno : public Modelo110, public testing::WithParamInterface<TCasoDiseno> {};

TEST_P(DisenoPorAno, ElAnoYElTipoDePeriodoEligenElDiseno) {
  const TCasoDiseno c = GetParam();
  RegistroModelo110 r = registroBase(c.ejercicio, c.tipo, c.periodo);
  r.Retenciones[1] = 4500.07;
  const QByteArray l = generar(r);
  ASSERT_EQ(l.size(), c.longitud);
  EXPECT_EQ(l.mid(c.posicionGrupo2 - 1, c.digitos), QByteArray(c.digitos - 1, '0') + "1");
  EXPECT_EQ(l.at(c.posicionGrupo2 - 2), '7') << "group 1 ends in the withholding's cents";
}

INSTANTIATE_TEST_SUITE_P(Casos, DisenoPorAno,
                         testing::Values(TCasoDiseno{"Trimestral2009", 2009, tpTrimestral, 2, 958, 109, 6},
                                         TCasoDiseno{"Mensual2009", 2009, tpMensual, 5, 1200, 111, 6},
                                         TCasoDiseno{"Mensual2012", 2012, tpMensual, 5, 1200, 113, 8},
                                         TCasoDiseno{"Trimestral2011", 2011, tpTrimestral, 1, 1200, 113, 8},
                                         TCasoDiseno{"Trimestral2006", 2006, tpTrimestral, 1, 972, 187, 6}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Modelo110, LaPaginaMensualAnteriorA2011GuardaSuLongitudYSusEtiquetas) {
  const QByteArray l = generar(registroBase(2010, tpMensual, 3));
  EXPECT_EQ(l.left(8), "<T11101>");
  EXPECT_EQ(l.right(9), "</T11101>");
  EXPECT_EQ(l.mid(68, 2), "03");
  EXPECT_EQ(l.mid(430, 17), "00000000000510000") << "the total stands 18 positions earlier";
}

struct TCasoPago {
  const char* nombre;
  int ejercicio;
  TiposdePeriodo tipoPeriodo;
  TiposdeIngreso ingreso;
  double aIngresar;
  bool negativa;
  int posTipo;
  char tipo;
  int posCuenta;      // the 20-character account
  bool conCuenta;
  int posMarcas;      // the cash mark and the account mark (0: none)
  const char* marcas;
};

class PagoModelo110 : public Modelo110, public testing::WithParamInterface<TCasoPago> {};

TEST_P(PagoModelo110, TipoMarcasYCuentaSegunLaFormaDePago) {
  const TCasoPago c = GetParam();
  RegistroModelo110 r = registroBase(c.ejercicio, c.tipoPeriodo, 2);
  r.TipodeIngreso = c.ingreso;
  r.AIngresar = c.aIngresar;
  r.Negativa = c.negativa;
  const QByteArray l = generar(r);
  EXPECT_EQ(l.at(c.posTipo - 1), c.tipo);
  EXPECT_EQ(l.mid(c.posCuenta - 1, 20), c.conCuenta ? QByteArray("21000418450200051332") : QByteArray(20, ' '));
  if (c.posMarcas) {
    EXPECT_EQ(l.mid(c.posMarcas - 1, 2), QByteArray(c.marcas));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PagoModelo110,
    testing::Values(
        TCasoPago{"Domiciliacion2011", 2011, tpTrimestral, tiDomiciliacion, 100, false, 10, 'U', 500, true, 0, ""},
        TCasoPago{"Cuenta2011", 2011, tpTrimestral, tiCuenta, 100, false, 10, 'I', 500, true, 0, ""},
        TCasoPago{"Efectivo2011", 2011, tpTrimestral, tiEfectivo, 100, false, 10, 'I', 500, false, 0, ""},
        TCasoPago{"SinIngreso2011", 2011, tpTrimestral, tiDomiciliacion, 0, false, 10, ' ', 500, false, 0, ""},
        TCasoPago{"Negativa2011", 2011, tpTrimestral, tiDomiciliacion, 0, true, 10, 'N', 500, false, 0, ""},
        TCasoPago{"DomiciliacionMensual2010", 2010, tpMensual, tiDomiciliacion, 100, false, 10, 'I', 482, true, 0,
                  ""},
        TCasoPago{"Domiciliacion2007", 2007, tpTrimestral, tiDomiciliacion, 100, false, 7, 'U', 419, true, 417,
                  " D"},
        TCasoPago{"Cuenta2007", 2007, tpTrimestral, tiCuenta, 100, false, 7, 'I', 419, true, 417, " X"},
        TCasoPago{"Efectivo2007", 2007, tpTrimestral, tiEfectivo, 100, false, 7, 'I', 419, false, 417, "X "},
        TCasoPago{"Negativa2007", 2007, tpTrimestral, tiEfectivo, 0, true, 7, 'N', 419, false, 417, "  "},
        TCasoPago{"Domiciliacion2006", 2006, tpTrimestral, tiDomiciliacion, 100, false, 7, ' ', 433, false, 431,
                  "X "},
        TCasoPago{"Cuenta2006", 2006, tpTrimestral, tiCuenta, 100, false, 7, ' ', 433, true, 431, " X"},
        TCasoPago{"Negativa2006", 2006, tpTrimestral, tiEfectivo, 0, true, 7, 'N', 433, false, 431, "  "}),
    [](const auto& i) { return std::string(i.param.nombre); });

struct TCasoJustificante {
  const char* nombre;
  int ejercicio;
  const char* justificante;
  int posicion;  // where it goes; the other field stays blank
  int otra;
  int anchoOtra;
};

class JustificanteModelo110 : public Modelo110, public testing::WithParamInterface<TCasoJustificante> {};

TEST_P(JustificanteModelo110, VaAlCampoQueSuLongitudLlena) {
  const TCasoJustificante c = GetParam();
  RegistroModelo110 r = registroBase(c.ejercicio, tpTrimestral, 1);
  r.Complementaria = true;
  r.Justificante = QString::fromUtf8(c.justificante);
  const QByteArray l = generar(r);
  const QByteArray j(c.justificante);
  EXPECT_EQ(l.mid(c.posicion - 1, j.size()), j);
  EXPECT_EQ(l.mid(c.otra - 1, c.anchoOtra), QByteArray(c.anchoOtra, ' '));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, JustificanteModelo110,
    testing::Values(TCasoJustificante{"Trece2008", 2008, "1101234567890", 455, 439, 16},
                    TCasoJustificante{"Dieciseis2008", 2008, "1101234567890123", 439, 455, 13},
                    TCasoJustificante{"Pagina2011", 2011, "1111234567890", 521, 534, 16}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Modelo110, LaComplementariaMarcaUnoEnLaPagina) {
  RegistroModelo110 r = registroBase(2012, tpTrimestral, 1);
  EXPECT_EQ(generar(r).mid(519, 1), "0");
  r.Complementaria = true;
  EXPECT_EQ(generar(r).mid(519, 1), "1");
}

TEST_F(Modelo110, ElDisenoDe2006NoLlevaLosGrupos8Y9) {
  RegistroModelo110 r = registro2006();
  const QByteArray sin = generar(r);
  r.Perceptores[8] = 7;
  r.Percepciones[8] = 1234.56;
  r.Retenciones[9] = 99;
  EXPECT_EQ(generar(r), sin);
  r.Perceptores[7] = 7;
  EXPECT_EQ(generar(r).mid(346, 6), "000007") << "group 7 is the last one written";
}

TEST_F(Modelo110, UnImporteNegativoSeRegistraUnaVez) {
  RegistroModelo110 r = registroBase(2012, tpTrimestral, 1);
  r.TipodeProceso = tpInternet;
  r.RutaInternet = carpeta.path();
  r.NombreFichero = QStringLiteral("MOD111.TXT");
  r.Retenciones[4] = -10;
  r.Percepciones[6] = -5;
  r.Retenciones[9] = -1;
  GenerarModelo110(r);
  ASSERT_EQ(r.NumeroErrores, 1);
  EXPECT_EQ(r.Errores[1], QStringLiteral("El modelo no puede contener importes negativos"));
  EXPECT_FALSE(r.Listado);
  EXPECT_TRUE(QFileInfo::exists(carpeta.filePath(r.NombreFichero))) << "the file is written before the checks";
  EXPECT_EQ(linea(r).mid(221, 17), "N0000000000001000");
}

TEST_F(Modelo110, SinCuentaConPagoPorCuentaSeRegistraElError) {
  RegistroModelo110 r = registroBase(2012, tpTrimestral, 1);
  r.CCC.clear();
  GenerarModelo110(r);
  ASSERT_EQ(r.NumeroErrores, 1);
  EXPECT_EQ(r.Errores[1], QStringLiteral("No se han indicado los datos bancarios de la empresa (C.C.C.)"));
  EXPECT_FALSE(r.Listado);
  r = registroBase(2012, tpTrimestral, 1);
  r.CCC.clear();
  r.TipodeIngreso = tiEfectivo;
  GenerarModelo110(r);
  EXPECT_EQ(r.NumeroErrores, 0);
  EXPECT_TRUE(r.Listado);
}

TEST_F(Modelo110, ConTipoLineaNoSeEscribeFichero) {
  RegistroModelo110 r = registroBase(2012, tpTrimestral, 1);
  r.RutaInternet = carpeta.path();
  r.NombreFichero = QStringLiteral("MOD111.TXT");
  GenerarModelo110(r);
  EXPECT_EQ(r.LineaModelo.size(), 1200);
  EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Modelo110, UnNombreQueNoEsPlanoNoEscribeNada) {
  RegistroModelo110 r = registroBase(2013, tpTrimestral, 1);
  r.TipodeProceso = tpListado;
  r.RutaInternet = carpeta.path();
  r.NombreFichero = QStringLiteral("../MOD111.TXT");
  GenerarModelo110(r);
  EXPECT_FALSE(r.Listado);
  EXPECT_EQ(r.NumeroErrores, 1);
  EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Modelo110, DesdeEl2013ElListadoEscribeElFicheroDeLaAgencia) {
  RegistroModelo110 r = registroBase(2013, tpTrimestral, 1);
  r.TipodeProceso = tpListado;
  r.RutaInternet = carpeta.path();
  r.NombreFichero = QStringLiteral("MOD111.TXT");
  GenerarModelo110(r);
  EXPECT_TRUE(r.Listado);
  QFile f(carpeta.filePath(r.NombreFichero));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), linea(r) + "\r\n");
}

// The listing kind up to 2012: the work file and the printing module of
// the folder year.
class ListadoModelo110 : public Modelo110 {
 protected:
  void SetUp() override {
    Modelo110::SetUp();
    aplicacion = AplicacionDuvuroEnRaiz(raiz);
    raiz.Escribir(QStringLiteral("SERVICIOS.VZK"),
                  {QStringLiteral("MODULOIMPRESIONAEAT=") + QStringLiteral(GENERADOR_FALSO)});
  }
  QString InstalarModulo(int Ano) {
    const QString fragmento = QStringLiteral("ZIDUDU/MIPF%1/").arg(Ano);
    raiz.Escribir(fragmento + QStringLiteral("MIPF%1.TXT").arg(Ano), {QStringLiteral("1")});
    raiz.Escribir(fragmento + QStringLiteral("FALSO.TXT"), {});
    return raiz.Ruta(fragmento);
  }
  QString Mod() const { return trabajo.Carpeta() + QStringLiteral("/MOD.TXT"); }
  TTrabajoLocalPrueba trabajo;
  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> aplicacion;
};

TEST_F(ListadoModelo110, ElModuloDelAnoDeCarpetaRecibeElRegistro) {
  const QString modulo = InstalarModulo(2031);
  RegistroModelo110 r = registroBase(2011, tpTrimestral, 2);
  r.TipodeProceso = tpListado;
  r.HojaAdicional = true;
  r.CCC.clear();  // the module makes its own checks
  GenerarModelo110(r);
  EXPECT_TRUE(r.Listado);
  EXPECT_EQ(r.NumeroErrores, 0);
  QFile mod(Mod());
  ASSERT_TRUE(mod.open(QIODevice::ReadOnly));
  EXPECT_EQ(mod.readAll(), linea(r) + "\r\n");
  QFile args(QDir(modulo).filePath(QStringLiteral("ARGS.TXT")));
  ASSERT_TRUE(args.open(QIODevice::ReadOnly));
  EXPECT_TRUE(args.readAll().contains("/C:S"));
}

TEST_F(ListadoModelo110, SinElModuloDelAnoDeCarpetaNoHayFicheroDeTrabajo) {
  InstalarModulo(2008);  // the third period of 2008 uses the module of 2038
  RegistroModelo110 r = registroBase(2008, tpTrimestral, 3);
  r.TipodeProceso = tpListado;
  GenerarModelo110(r);
  EXPECT_FALSE(r.Listado);
  ASSERT_EQ(r.NumeroErrores, 1);
  EXPECT_EQ(r.Errores[1], QString::fromUtf8(kSinFicherosAuxiliares));
  EXPECT_FALSE(QFileInfo::exists(Mod()));
}

}  // namespace

// A year later than the last design the program holds is refused before
// anything is written, naming the model and the last year known; the last
// year itself is written.
TEST_F(Modelo110, UnEjercicioSinDisenoSeRechazaSinEscribirNada) {
  RegistroModelo110 r = registroBase(kUltimoEjercicioDisenos + 1, tpTrimestral, 1);
  r.TipodeProceso = tpInternet;
  r.RutaInternet = carpeta.path();
  r.NombreFichero = QStringLiteral("MOD111.TXT");
  GenerarModelo110(r);
  ASSERT_EQ(r.NumeroErrores, 1);
  EXPECT_EQ(r.Errores[1], QStringLiteral("El programa no dispone del diseño del modelo 111 del ejercicio 2016: el "
                                         "último ejercicio que conoce es 2015"));
  EXPECT_FALSE(r.Listado);
  EXPECT_TRUE(r.LineaModelo.isEmpty());
  EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::Files).isEmpty());
  r = registroBase(kUltimoEjercicioDisenos, tpTrimestral, 1);
  r.TipodeProceso = tpInternet;
  r.RutaInternet = carpeta.path();
  r.NombreFichero = QStringLiteral("MOD111.TXT");
  GenerarModelo110(r);
  EXPECT_EQ(r.NumeroErrores, 0);
  EXPECT_TRUE(QFileInfo::exists(carpeta.filePath(r.NombreFichero)));
}
