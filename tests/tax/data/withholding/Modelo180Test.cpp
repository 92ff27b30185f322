// Modelo 180: the records against the golden corpus, the lessor checks from
// 2012 with the rates of each fiscal year, the whole file through the five
// operations, and the generator runs up to 2011 against the stand-in
// program.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/Aplicacion.h"
#include "support/AplicacionPrueba.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TrabajoLocalPrueba.h"
#include "tax/data/withholding/Modelo180.h"
#include "tax/data/withholding/RetencionArrendamientos.h"

namespace {

QByteArray leer(const QString& Ruta) {
  QFile f(Ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList lineasArgumentos(const QString& Carpeta) {
  QStringList l = QString::fromUtf8(leer(QDir(Carpeta).filePath(QStringLiteral("ARGS.TXT")))).split(QLatin1Char('\n'));
  l.removeAll(QString());
  return l;
}

RegistroMaestro180 maestro(int Ejercicio) {
  RegistroMaestro180 m;
  InicializarMaestro180(m);
  m.Ejercicio = Ejercicio;
  m.Internet = true;
  m.NIFRetenedor = QStringLiteral("B12345674");
  m.Nombre = QStringLiteral("EMPRESA EJEMPLO, S.L.");
  m.TelefonoContacto = QStringLiteral("947000000");
  m.NombreContacto = QStringLiteral("JUAN PEREZ GARCIA");
  m.Anterior = QStringLiteral("0000000000000");
  m.Administracion = 9600;
  m.Poblacion = QStringLiteral("BURGOS");
  return m;
}

RegistroDetalle180 arrendador() {
  RegistroDetalle180 d;
  InicializarDetalle180(d);
  d.NIFPerceptor = QStringLiteral("12345678Z");
  d.Nombre = QStringLiteral("PEREZ GARCIA JUAN");
  d.Provincia = 9;
  d.Base = 12000;
  d.Porcentaje = 21;
  d.Retencion = 2520;
  d.Situacion = 1;
  d.Catastral = QStringLiteral("9872023VH5797S0001WX");
  d.TipoVia = QStringLiteral("CL");
  d.Domicilio = QStringLiteral("Mayor");
  d.Numeracion = QStringLiteral("NUM");
  d.Numero = QStringLiteral("12");
  d.Piso = QStringLiteral("BJ");
  d.Poblacion = QStringLiteral("BURGOS");
  d.Municipio = QStringLiteral("BURGOS");
  d.CodMunicipio = 9059;
  d.ProvinciaInm = 9;
  d.Postal = 9001;
  return d;
}

TEST(Modelo180Registros, LosDoradosDe2014) {
  QStringList rechazos;
  RegistroMaestro180 m = maestro(2014);
  EXPECT_EQ(DiferenciaConDorado(LineaDetalle180(m, arrendador(), rechazos).toLatin1(),
                                LeerDorado(QStringLiteral("180-tipo2-2014.rec")), {{&Diseno180Detalle(2014)}}),
            QString());
  m.TotalPerceptores = 1;
  m.TotalBases = 12000;
  m.TotalRetenciones = 2520;
  EXPECT_EQ(DiferenciaConDorado(LineaDeclarante180(m, rechazos).toLatin1(),
                                LeerDorado(QStringLiteral("180-tipo1-2014.rec")), {{&Diseno180Declarante(2014)}}),
            QString());
  EXPECT_TRUE(rechazos.isEmpty());
}

struct TCasoDiseno180 {
  int ano;
  bool hasta2005;
  int longitud;
  const char* numero;      // declaration number at 108-120
  const char* tras120;     // 121-135 with Sustitutiva and Anterior set
};

class Declarante180 : public testing::TestWithParam<TCasoDiseno180> {};

TEST_P(Declarante180, ElDisenoDelAno) {
  const TCasoDiseno180& c = GetParam();
  RegistroMaestro180 m = maestro(c.ano);
  m.Internet = false;
  m.Sustitutiva = true;
  m.Anterior = QStringLiteral("1671234567890");
  QStringList rechazos;
  const QString linea = LineaDeclarante180(m, rechazos, c.hasta2005);
  EXPECT_EQ(linea.size(), c.longitud);
  EXPECT_EQ(linea.mid(57, 1), QStringLiteral("P"));
  EXPECT_EQ(linea.mid(107, 13), QString::fromLatin1(c.numero));
  EXPECT_EQ(linea.mid(120, 15), QString::fromLatin1(c.tras120));
  const QString detalle = LineaDetalle180(m, arrendador(), rechazos);
  EXPECT_EQ(detalle.size(), c.longitud);
}

INSTANTIATE_TEST_SUITE_P(Anos, Declarante180,
                         testing::Values(TCasoDiseno180{2005, true, 250, "1670000000000", "  0000000000000"},
                                         TCasoDiseno180{2013, false, 250, "1670000000000", " S1671234567890"},
                                         TCasoDiseno180{2014, false, 500, "1800000000000", " S1671234567890"}));

TEST(Modelo180Registros, ElPorcentajeEsDosYDos) {
  QStringList rechazos;
  RegistroDetalle180 d = arrendador();
  d.Porcentaje = 10.5;
  d.EnEspecie = true;
  const QString linea = LineaDetalle180(maestro(2013), d, rechazos);
  EXPECT_EQ(linea.mid(92, 4), QStringLiteral("1050"));
  EXPECT_EQ(linea.mid(77, 1), QStringLiteral("2"));
  EXPECT_EQ(linea.mid(113, 137), QString(137, QLatin1Char(' ')));
}

TEST(Modelo180Registros, LaCoberturaLlevaLaAdministracionPartida) {
  QStringList rechazos;
  RegistroMaestro180 m = maestro(2010);
  m.Administracion = 9600;
  m.FechaEmision = 20110215;
  const QString linea = LineaPortada180(m, rechazos);
  EXPECT_EQ(linea.size(), 151);
  EXPECT_EQ(linea.mid(17, 5), QStringLiteral("09600"));
  EXPECT_EQ(linea.mid(68, 8), QStringLiteral("20110215"));
}

// The rates of withholding on rents by fiscal year.
struct TCasoTipo {
  int ano;
  double porcentaje;
  bool valido;
};

class TipoArrendamiento : public testing::TestWithParam<TCasoTipo> {};

TEST_P(TipoArrendamiento, ElTipoDelAno) {
  EXPECT_EQ(TipoRetencionArrendamientoValido(GetParam().ano, GetParam().porcentaje), GetParam().valido);
}

INSTANTIATE_TEST_SUITE_P(Tipos, TipoArrendamiento,
                         testing::Values(TCasoTipo{2012, 21, true}, TCasoTipo{2013, 10.5, true},
                                         TCasoTipo{2013, 19, false}, TCasoTipo{2014, 20, false},
                                         TCasoTipo{2015, 20, true}, TCasoTipo{2015, 19.5, true},
                                         TCasoTipo{2015, 9.75, true}, TCasoTipo{2015, 21, false},
                                         TCasoTipo{2016, 19, true}, TCasoTipo{2020, 9.5, true},
                                         TCasoTipo{2020, 21, false}, TCasoTipo{2020, 10.5, false}));

TEST(TipoArrendamiento, ElMensajeNombraLosTiposDelAno) {
  EXPECT_EQ(MensajeTipoRetencionArrendamiento(2013),
            QStringLiteral("Porcentaje de retención o ingreso a cuenta incorrecto. Debe ser 10.5% o 21%"));
  EXPECT_EQ(MensajeTipoRetencionArrendamiento(2020),
            QStringLiteral("Porcentaje de retención o ingreso a cuenta incorrecto. Debe ser 9.5% o 19%"));
  EXPECT_EQ(MensajeTipoRetencionArrendamiento(2015),
            QStringLiteral("Porcentaje de retención o ingreso a cuenta incorrecto. Debe ser 9.75%, 10%, 19.5% o 20%"));
}

class Modelo180 : public testing::Test {
 protected:
  void SetUp() override {
    Mensajes().Limpiar();
    aplicacion = AplicacionDuvuroEnRaiz(raiz);
    raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {QStringLiteral("GENERADORAEAT=") + QStringLiteral(GENERADOR_FALSO)});
  }
  QString InstalarGenerador(int Ano, const QStringList& Control = {}) {
    const QString fragmento = QStringLiteral("ZIDUDU/180%1/").arg(Ano);
    raiz.Escribir(fragmento + QStringLiteral("180%1.BAT").arg(Ano), {QStringLiteral("rem")});
    raiz.Escribir(fragmento + QStringLiteral("FALSO.TXT"), Control);
    return raiz.Ruta(fragmento);
  }
  RegistroMaestro180 Abierto(int Ejercicio, bool Internet = true) {
    RegistroMaestro180 m = maestro(Ejercicio);
    m.Internet = Internet;
    m.RutaFichero = salida.path();
    m.NombreFichero = QStringLiteral("180_%1_EMP1.180").arg(Ejercicio);
    AbrirFichero180(m);
    return m;
  }
  QString Final(const RegistroMaestro180& m) const { return QDir(salida.path()).filePath(m.NombreFichero); }
  QString Local(const QString& Nombre) const { return QDir(trabajo.Carpeta()).filePath(Nombre); }

  TTrabajoLocalPrueba trabajo;
  TRaizTemporal raiz;
  QTemporaryDir salida;
  std::unique_ptr<TAplicacion> aplicacion;
};

TEST_F(Modelo180, ElFicheroDe2014EsElDeclaranteYSusArrendadores) {
  RegistroMaestro180 m = Abierto(2014);
  GrabarDetalle180(m, arrendador());
  GenerarModelo180(m);
  EXPECT_TRUE(m.Listado);
  EXPECT_EQ(m.NumeroErrores, 0);
  const QByteArray esperado = LeerDorado(QStringLiteral("180-tipo1-2014.rec")) + "\r\n" +
                              LeerDorado(QStringLiteral("180-tipo2-2014.rec")) + "\r\n";
  EXPECT_EQ(DiferenciaConDorado(leer(Final(m)), esperado, {{&Diseno180Declarante(2014)}, {&Diseno180Detalle(2014)}}),
            QString());
  EXPECT_FALSE(QFileInfo::exists(Local(QStringLiteral("MOD180.TXT"))));
  EXPECT_FALSE(QFileInfo::exists(Local(QStringLiteral("CAR180.TXT"))));
}

// The checks of each lessor: the error with its tax id and name.
struct TCasoComprobacion {
  const char* nombre;
  int ano;
  void (*cambio)(RegistroDetalle180&);
  const char* mensaje;  // null: no error
};

class Comprobaciones180 : public Modelo180, public testing::WithParamInterface<TCasoComprobacion> {};

TEST_P(Comprobaciones180, LosErroresDelArrendador) {
  const TCasoComprobacion& c = GetParam();
  RegistroMaestro180 m = Abierto(c.ano);
  RegistroDetalle180 d = arrendador();
  c.cambio(d);
  GrabarDetalle180(m, d);
  if (!c.mensaje) {
    EXPECT_EQ(m.NumeroErrores, 0) << m.Errores[1].toStdString();
    return;
  }
  ASSERT_EQ(m.NumeroErrores, 1);
  EXPECT_EQ(m.Errores[1], QString::fromUtf8(c.mensaje));
  EXPECT_EQ(m.NIFErrores[1], d.NIFPerceptor);
  EXPECT_EQ(m.NombreErrores[1], d.Nombre);
}

const char* kTipo2112 = "Porcentaje de retención o ingreso a cuenta incorrecto. Debe ser 10.5% o 21%";

INSTANTIATE_TEST_SUITE_P(
    Casos, Comprobaciones180,
    testing::Values(
        TCasoComprobacion{"Tipo19En2013", 2013, [](RegistroDetalle180& d) { d.Porcentaje = 19; }, kTipo2112},
        TCasoComprobacion{"Tipo21En2013", 2013, [](RegistroDetalle180&) {}, nullptr},
        TCasoComprobacion{"Tipo105En2012", 2012, [](RegistroDetalle180& d) { d.Porcentaje = 10.5; }, nullptr},
        TCasoComprobacion{"Tipo19En2011", 2011, [](RegistroDetalle180& d) { d.Porcentaje = 19; }, nullptr},
        TCasoComprobacion{"Tipo33En2011", 2011, [](RegistroDetalle180& d) { d.Porcentaje = 33; }, nullptr},
        TCasoComprobacion{"Tipo19En2016", 2016, [](RegistroDetalle180& d) { d.Porcentaje = 19; }, nullptr},
        TCasoComprobacion{"Tipo21En2016", 2016, [](RegistroDetalle180&) {},
                          "Porcentaje de retención o ingreso a cuenta incorrecto. Debe ser 9.5% o 19%"},
        TCasoComprobacion{"SinSituacion2014", 2014, [](RegistroDetalle180& d) { d.Situacion = 0; },
                          "La situación del inmueble es obligatoria"},
        TCasoComprobacion{"SinSituacion2013", 2013, [](RegistroDetalle180& d) { d.Situacion = 0; }, nullptr},
        TCasoComprobacion{"SinProvincia", 2013, [](RegistroDetalle180& d) { d.Provincia = 0; },
                          "Código de Provincia obligatorio"},
        TCasoComprobacion{"SinNIF", 2013, [](RegistroDetalle180& d) { d.NIFPerceptor.clear(); },
                          "N.I.F. del perceptor obligatorio"},
        TCasoComprobacion{"SoloRepresentante", 2013,
                          [](RegistroDetalle180& d) {
                            d.NIFPerceptor.clear();
                            d.NIFRepresentante = QStringLiteral("00000000T");
                          },
                          nullptr}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Modelo180, LasComprobacionesVanEnOrden) {
  RegistroMaestro180 m = Abierto(2014);
  RegistroDetalle180 d = arrendador();
  d.NIFPerceptor.clear();
  d.Situacion = 0;
  d.Provincia = 0;
  d.Porcentaje = 19;
  GrabarDetalle180(m, d);
  ASSERT_EQ(m.NumeroErrores, 4);
  EXPECT_EQ(m.Errores[1], QStringLiteral("N.I.F. del perceptor obligatorio"));
  EXPECT_EQ(m.Errores[2], QStringLiteral("La situación del inmueble es obligatoria"));
  EXPECT_EQ(m.Errores[3], QStringLiteral("Código de Provincia obligatorio"));
  EXPECT_EQ(m.Errores[4], QString::fromUtf8(kTipo2112));
  // The record is still written and counted.
  EXPECT_EQ(m.TotalPerceptores, 1);
}

TEST_F(Modelo180, Desde2012FaltanLosDatosDeContacto) {
  RegistroMaestro180 m = Abierto(2013);
  m.TelefonoContacto.clear();
  m.NombreContacto.clear();
  GrabarDetalle180(m, arrendador());
  GenerarModelo180(m);
  EXPECT_FALSE(m.Listado);
  ASSERT_EQ(m.NumeroErrores, 2);
  EXPECT_EQ(m.Errores[1], QStringLiteral("Teléfono de contacto sin contenido"));
  EXPECT_EQ(m.Errores[2], QStringLiteral("Persona de contacto sin contenido"));
  EXPECT_TRUE(QFileInfo::exists(Final(m)));
}

TEST_F(Modelo180, El2010ImpresoLlevaPortadaYBorraLaCopiaLocal) {
  const QString carpeta = InstalarGenerador(2010, {QStringLiteral("PDF=1")});
  RegistroMaestro180 m = Abierto(2010, false);
  m.NumeroImpresion = 2;
  m.HojaAdicional = true;
  GrabarDetalle180(m, arrendador());
  GenerarModelo180(m);
  EXPECT_TRUE(m.Listado);
  EXPECT_EQ(lineasArgumentos(carpeta),
            (QStringList{QStringLiteral("/E:") + Local("M180.TXT"), QStringLiteral("/R:") + Local("E"),
                         QStringLiteral("/P:") + Local("P2.PDF"), QStringLiteral("/C:S"),
                         QStringLiteral("/A:") + Local("CAR180.TXT")}));
  EXPECT_EQ(leer(Local("CAR180.TXT")).size(), 153);
  EXPECT_FALSE(QFileInfo::exists(Local("M180.TXT")));
  EXPECT_FALSE(QFileInfo::exists(Final(m)));
}

TEST_F(Modelo180, El2011ParaInternetSeValidaYElFicheroQueda) {
  const QString carpeta = InstalarGenerador(2011);
  RegistroMaestro180 m = Abierto(2011);
  GrabarDetalle180(m, arrendador());
  GenerarModelo180(m);
  EXPECT_TRUE(m.Listado);
  EXPECT_EQ(lineasArgumentos(carpeta),
            (QStringList{QStringLiteral("/E:") + Final(m), QStringLiteral("/V:S"), QStringLiteral("/R:") + Local("E")}));
  EXPECT_EQ(leer(Final(m)).size(), 2 * 252);
}

TEST_F(Modelo180, LosErroresDelGeneradorSeQuedanEnCien) {
  InstalarGenerador(2009, {QStringLiteral("ERRORES=120")});
  RegistroMaestro180 m = Abierto(2009);
  GrabarDetalle180(m, arrendador());
  GenerarModelo180(m);
  EXPECT_FALSE(m.Listado);
  EXPECT_EQ(m.NumeroErrores, 100);
  EXPECT_EQ(m.Errores[100], QStringLiteral("Error 100 del modulo"));
}

TEST_F(Modelo180, SinGeneradorUnSoloErrorYNingunFichero) {
  RegistroMaestro180 m = Abierto(2010);
  GrabarDetalle180(m, arrendador());
  GenerarModelo180(m);
  EXPECT_FALSE(m.Listado);
  ASSERT_EQ(m.NumeroErrores, 1);
  EXPECT_EQ(m.Errores[1], QString::fromUtf8(kSinFicherosAuxiliares));
  EXPECT_FALSE(QFileInfo::exists(Final(m)));
}

class Modelo180_2003 : public Modelo180 {
 protected:
  QString InstalarImprimir(int Ano, const QStringList& Control = {}) {
    raiz.Escribir(QStringLiteral("ZIDUDU/180%1/IMPRIMIR/FALSO.TXT").arg(Ano), Control);
    return raiz.Ruta(QStringLiteral("ZIDUDU/180%1/IMPRIMIR").arg(Ano));
  }
};

TEST_F(Modelo180_2003, ImpresoCon180PDFYLaColeccionQueda) {
  const QString programas = InstalarImprimir(2004);
  RegistroMaestro180 m = Abierto(2004, false);
  m.HojaAdicional = true;
  GrabarDetalle180(m, arrendador());
  GenerarModelo180_2003(m);
  EXPECT_EQ(lineasArgumentos(programas),
            (QStringList{QStringLiteral("/E:") + Local("M180.TXT"), QStringLiteral("/R:") + Local("ERRORES.TXT"),
                         QStringLiteral("/A:") + Local("CAR180.TXT"), QStringLiteral("/C:S")}));
  const QByteArray bytes = leer(Local("M180.TXT"));
  ASSERT_EQ(bytes.size(), 2 * 252);
  EXPECT_EQ(bytes.mid(120, 15), QByteArray("  0000000000000"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("La impresión del modelo 180 se ha realizado correctamente|")});
  EXPECT_TRUE(QFileInfo::exists(Local(QStringLiteral("MOD180.TXT"))));
  EXPECT_FALSE(m.Listado);
}

TEST_F(Modelo180_2003, ParaInternetEn2005SeValidaConVI180) {
  const QString programas = InstalarImprimir(2005, {QStringLiteral("ERRORES=60")});
  RegistroMaestro180 m = Abierto(2005);
  GrabarDetalle180(m, arrendador());
  GenerarModelo180_2003(m);
  EXPECT_EQ(lineasArgumentos(programas),
            (QStringList{QStringLiteral("/E:") + Final(m), QStringLiteral("/R:") + Local("ERRORES.TXT")}));
  EXPECT_EQ(m.NumeroErrores, 50);
  EXPECT_FALSE(m.Listado);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// Before 2005 the year's programs only print: an internet file has none to
// validate it.
TEST_F(Modelo180_2003, ParaInternetAntesDe2005NoEstaDisponible) {
  InstalarImprimir(2004);
  RegistroMaestro180 m = Abierto(2004);
  GrabarDetalle180(m, arrendador());
  GenerarModelo180_2003(m);
  ASSERT_EQ(m.NumeroErrores, 1);
  EXPECT_EQ(m.Errores[1],
            QStringLiteral("No se ha generado el modelo por no existir ficheros auxiliares de generación del modelo 180"));
  EXPECT_FALSE(QFileInfo::exists(Final(m)));
}

}  // namespace
