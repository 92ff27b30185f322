// Modelo 347: the records of every design against the golden corpus, the
// whole file through the five operations, the checks of the parties from
// 2012, and the generator runs up to 2011 against the stand-in program.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "app/Aplicacion.h"
#include "common/DisenoRegistro.h"
#include "common/Errores.h"
#include "support/AplicacionPrueba.h"
#include "common/FicheroAgencia.h"
#include "support/FicheroDorado.h"
#include "support/FicheroQueFalla.h"
#include "platform/ficheros/FicheroSeguro.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TrabajoLocalPrueba.h"
#include "accounting/ParametrosEmpresa.h"
#include "tax/data/informative/Fichero347.h"
#include "tax/data/informative/Modelo347.h"

namespace {

// Reads the raw bytes, so line ends stay as CR LF and sizes can be checked exactly. A file that
// cannot be opened gives an empty array, which makes the comparison in the test fail instead of
// stopping it.
QByteArray leer(const QString& Ruta) {
  QFile f(Ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the arguments the generator was run with, one per line, from the ARGS.TXT in its own
// folder. Empty lines are dropped so that the final line end does not count as an argument.
QStringList lineasArgumentos(const QString& Carpeta) {
  QStringList l = QString::fromUtf8(leer(QDir(Carpeta).filePath(QStringLiteral("ARGS.TXT")))).split(QLatin1Char('\n'));
  l.removeAll(QString());
  return l;
}

// Starts from the initial values and adds a declarant with telephone and contact person, because
// from 2012 on the absence of either is an error. Output, folders and file name are left to the
// caller; Abierto adds them.
RegistroMaestro347 maestro(int Ejercicio) {
  RegistroMaestro347 m;
  InicializarMaestro347(m);
  m.Ejercicio = Ejercicio;
  m.NIFRetenedor = QStringLiteral("B12345674");
  m.Nombre = QStringLiteral("EMPRESA EJEMPLO, S.L.");
  m.TelefonoContacto = QStringLiteral("947000000");
  m.NombreContacto = QStringLiteral("JUAN PEREZ GARCIA");
  m.Administracion = 9600;
  m.Poblacion = QStringLiteral("BURGOS");
  return m;
}

// A party that passes the checks from 2012 on: it has tax id, province and quarters that add up to
// the amount, 1000 + 2000 + 500 + 1000.50 = 4500.50. Tests change one field of it, so what follows
// is due to that field. Quarters are indexed from 1.
RegistroDetalle347 parte2014() {
  RegistroDetalle347 d;
  InicializarDetalle347(d);
  d.NIFPerceptor = QStringLiteral("A08000010");
  d.Nombre = QStringLiteral("CLIENTE UNO, S.A.");
  d.Provincia = 9;
  d.Clave = QStringLiteral("B");
  d.Importe = 4500.50;
  d.ImporteTrimestre[1] = 1000;
  d.ImporteTrimestre[2] = 2000;
  d.ImporteTrimestre[3] = 500;
  d.ImporteTrimestre[4] = 1000.50;
  return d;
}

// A rented property, told from a party by TipoInmueble alone. Situation 1 requires the cadastral
// reference, so a test that clears it gets an error, unless it also changes the situation.
RegistroDetalle347 inmueble() {
  RegistroDetalle347 d;
  InicializarDetalle347(d);
  d.TipoInmueble = true;
  d.NIFPerceptor = QStringLiteral("12345678Z");
  d.Nombre = QStringLiteral("PEREZ GARCIA JUAN");
  d.Importe = 12000;
  d.Situacion = 1;
  d.Catastral = QStringLiteral("9872023VH5797S0001WX");
  d.TipoVia = QStringLiteral("CL");
  d.Domicilio = QStringLiteral("Mayor");
  d.Numero = QStringLiteral("12");
  d.Piso = QStringLiteral("1");
  d.Puerta = QStringLiteral("A");
  d.Poblacion = QStringLiteral("BURGOS");
  d.Municipio = QStringLiteral("BURGOS");
  d.CodMunicipio = 9059;
  d.Provincia = 9;
  d.Postal = 9001;
  return d;
}

// Pairs a golden file with the functions that build the line and find its design. As functions
// they run inside the test and not while the table is being registered.
struct TCasoDorado {
  const char* nombre;
  const char* dorado;
  std::function<QString(QStringList&)> linea;
  std::function<const TDiseno&()> diseno;
};

class Dorados347 : public testing::TestWithParam<TCasoDorado> {};

TEST_P(Dorados347, ElRegistroEsElDorado) {
  const TCasoDorado& c = GetParam();
  QStringList rechazos;
  const QString linea = c.linea(rechazos);
  EXPECT_TRUE(rechazos.isEmpty()) << rechazos.join('\n').toStdString();
  // An empty text means no difference. Latin-1 gives one byte per character, which keeps positions
  // in the line equal to offsets in the golden file.
  EXPECT_EQ(DiferenciaConDorado(linea.toLatin1(), LeerDorado(QString::fromLatin1(c.dorado)), {{&c.diseno()}}),
            QString());
}

// The designs are returned through std::cref because a lambda without a stated return type would
// return a copy, and the reference held by std::function would then point to a dead temporary.
INSTANTIATE_TEST_SUITE_P(
    Registros, Dorados347,
    testing::Values(
        TCasoDorado{"Declarado2014", "347-tipo2-2014.rec",
                    [](QStringList& r) { return LineaDetalle347(maestro(2014), parte2014(), r); },
                    [] { return std::cref(Diseno347Detalle(2014)); }},
        TCasoDorado{"Declarado2010", "347-tipo2-2010.rec",
                    [](QStringList& r) {
                      // Turns the 2014 party into one with a negative amount, the local mark and a
                      // cash payment with its year, fields the 2014 record leaves at their initial
                      // values. The quarters are cleared as well.
                      RegistroDetalle347 d = parte2014();
                      d.Provincia = 28;
                      d.Clave = QStringLiteral("A");
                      d.Importe = -3500;
                      d.ImporteTrimestre.Limpiar();
                      d.Local = true;
                      d.Metalico = 7000;
                      d.AnoMetalico = 2010;
                      return LineaDetalle347(maestro(2010), d, r);
                    },
                    [] { return std::cref(Diseno347Detalle(2010)); }},
        TCasoDorado{"InmuebleDesde2008", "347-inmueble-2008.rec",
                    [](QStringList& r) { return LineaDetalle347(maestro(2014), inmueble(), r); },
                    [] { return std::cref(Diseno347Inmueble(2014)); }},
        TCasoDorado{"Declarante2014", "347-tipo1-2014.rec",
                    [](QStringList& r) {
                      // The totals are typed in because the line only writes what the master
                      // holds; in a whole run GrabarDetalle347 adds them up. They match one
                      // parte2014 and one inmueble, so the same golden file also serves as the
                      // first record of the whole-file test.
                      RegistroMaestro347 m = maestro(2014);
                      m.Internet = true;
                      m.TotalPersonas = 1;
                      m.TotalOperaciones = 4500.50;
                      m.TotalInmuebles = 1;
                      m.TotalArrenda = 12000;
                      return LineaDeclarante347(m, false, r);
                    },
                    [] { return std::cref(Diseno347Declarante(2014)); }},
        TCasoDorado{"DeclaranteAntesDe2008", "347-tipo1-2007.rec",
                    [](QStringList& r) {
                      RegistroMaestro347 m = maestro(2007);
                      m.TotalPersonas = 2;
                      m.TotalOperaciones = 9000;
                      return LineaDeclarante347(m, false, r);
                    },
                    [] { return std::cref(Diseno347Declarante(2007)); }},
        TCasoDorado{"PortadaDesde2008", "347-portada-2008.rec",
                    [](QStringList& r) {
                      // Date and signer are the ones the printed run of 2010 uses later, which
                      // compares its cover with this same golden file.
                      RegistroMaestro347 m = maestro(2010);
                      m.FechaEmision = 20110215;
                      m.NombreFirmante = QStringLiteral("JUAN PEREZ GARCIA");
                      return LineaPortada347(m, r);
                    },
                    [] { return std::cref(Diseno347Portada(2010)); }}),
    [](const auto& i) { return std::string(i.param.nombre); });

// Gives every test its own work folder, program root and output folder. The order of calls is
// Abierto, then GrabarDetalle347 for each record, then GenerarModelo347, always on the same
// master, since totals, errors and the result are kept in it.
class Modelo347 : public testing::Test {
 protected:
  void SetUp() override {
    Mensajes().Limpiar();
    aplicacion = AplicacionDuvuroEnRaiz(raiz);
    // The installation's settings file names the generator to run. A test that writes this file
    // again replaces the setting.
    raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {QStringLiteral("GENERADORAEAT=") + QStringLiteral(GENERADOR_FALSO)});
  }
  // Puts in place what the run looks for in a given year: for 2010, the folder ZIDUDU/3472010 with
  // 3472010.BAT in it. The Control lines tell the generator how to behave, such as PDF=1 or
  // ERRORES=150. Returns the folder, where its arguments can be read afterwards.
  QString InstalarGenerador(int Ano, const QStringList& Control = {}) {
    const QString fragmento = QStringLiteral("ZIDUDU/347%1/").arg(Ano);
    raiz.Escribir(fragmento + QStringLiteral("347%1.BAT").arg(Ano), {QStringLiteral("rem")});
    raiz.Escribir(fragmento + QStringLiteral("FALSO.TXT"), Control);
    return raiz.Ruta(fragmento);
  }
  // Prepares the master and opens the collection. Both routes point to the same folder, so Final
  // finds the file whichever is used. Fields that matter later, such as the final folder or the
  // contact data, can still be changed on the returned master before generating.
  RegistroMaestro347 Abierto(int Ejercicio, bool Internet = true) {
    RegistroMaestro347 m = maestro(Ejercicio);
    m.Internet = Internet;
    m.TipodeProceso = Internet ? tpInternet : tpListado;
    m.RutaFichero = salida.path();
    m.RutaInternet = salida.path();
    m.NombreFichero = QStringLiteral("347_%1_EMP1.347").arg(Ejercicio);
    AbrirFichero347(m);
    return m;
  }
  QString Final(const RegistroMaestro347& m) const { return QDir(salida.path()).filePath(m.NombreFichero); }
  // Path of a file in the work folder, where the collection, the cover, the local copy and the
  // error report are left.
  QString Local(const QString& Nombre) const { return QDir(trabajo.Carpeta()).filePath(Nombre); }

  TTrabajoLocalPrueba trabajo;
  TRaizTemporal raiz;
  QTemporaryDir salida;
  // Declared last so that it is destroyed first, while the folders above still exist.
  std::unique_ptr<TAplicacion> aplicacion;
};

TEST_F(Modelo347, ElFicheroDe2014EsElDeclaranteYSusDeclarados) {
  RegistroMaestro347 m = Abierto(2014);
  GrabarDetalle347(m, parte2014());
  GrabarDetalle347(m, inmueble());
  // The collection takes its name only once closed, whole.
  EXPECT_FALSE(QFileInfo::exists(Local(QStringLiteral("MOD347.TXT"))));
  GenerarModelo347(m);
  EXPECT_TRUE(m.Listado);
  EXPECT_EQ(m.NumeroErrores, 0);
  // The order is declarant, party, property, each with its CR LF. The declarant comes first
  // although its totals are known only after the last detail, which is why the details are
  // collected in a file of their own before the final one is written.
  const QByteArray esperado = LeerDorado(QStringLiteral("347-tipo1-2014.rec")) + "\r\n" +
                              LeerDorado(QStringLiteral("347-tipo2-2014.rec")) + "\r\n" +
                              LeerDorado(QStringLiteral("347-inmueble-2008.rec")) + "\r\n";
  EXPECT_EQ(DiferenciaConDorado(leer(Final(m)), esperado,
                                {{&Diseno347Declarante(2014)}, {&Diseno347Detalle(2014)}, {&Diseno347Inmueble(2014)}}),
            QString());
  // The collection is gone once copied; no cover for the internet.
  EXPECT_FALSE(QFileInfo::exists(Local(QStringLiteral("MOD347.TXT"))));
  EXPECT_FALSE(QFileInfo::exists(Local(QStringLiteral("CAR347.TXT"))));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(Modelo347, SinDeclaradosElFicheroEsElDeclaranteConCerosSolo) {
  RegistroMaestro347 m = Abierto(2014);
  GenerarModelo347(m);
  const QByteArray bytes = leer(Final(m));
  // 500 characters and CR LF. The assertion also keeps the slices below from being taken from an
  // empty array.
  ASSERT_EQ(bytes.size(), 502);
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  // Four fields in a row from position 136: count of parties, their amount, count of properties,
  // their rents. Each amount is a blank sign and fifteen digits, so with nothing declared the
  // record still has zeros and no blanks in the digits.
  EXPECT_EQ(bytes.mid(135, 9), QByteArray("000000000"));
  EXPECT_EQ(bytes.mid(144, 16), QByteArray(" 000000000000000"));
  EXPECT_EQ(bytes.mid(160, 9), QByteArray("000000000"));
  EXPECT_EQ(bytes.mid(169, 16), QByteArray(" 000000000000000"));
}

TEST_F(Modelo347, SoloInmueblesDejanADeclaradosEnCero) {
  RegistroMaestro347 m = Abierto(2013);
  GrabarDetalle347(m, inmueble());
  // A second property with another amount shows that the rents are added up and not replaced.
  RegistroDetalle347 otro = inmueble();
  otro.Importe = 800.25;
  GrabarDetalle347(m, otro);
  // Properties have their own count and total and leave those of the parties at zero.
  EXPECT_EQ(m.TotalPersonas, 0);
  EXPECT_EQ(m.TotalOperaciones, 0.0);
  EXPECT_EQ(m.TotalInmuebles, 2);
  EXPECT_DOUBLE_EQ(m.TotalArrenda, 12800.25);
  GenerarModelo347(m);
  const QByteArray bytes = leer(Final(m));
  // 2011 to 2013: the operations as S(14,2," "), the rents still S(13,2,"0").
  EXPECT_EQ(bytes.mid(160, 9), QByteArray("000000002"));
  // 12000 + 800.25 = 12800.25, written in cents over fifteen places. In 2014 this total takes
  // sixteen, with the sign apart.
  EXPECT_EQ(bytes.mid(169, 15), QByteArray("000000001280025"));
  // What remains of the 500 characters after the rents, 500 - 184 = 316, is blank.
  EXPECT_EQ(bytes.mid(184, 316), QByteArray(316, ' '));
}

TEST_F(Modelo347, UnImporteNegativoLlevaLaNEnLaPosicion83) {
  RegistroDetalle347 d = parte2014();
  d.Importe = -1234.5;
  QStringList rechazos;
  // The amount is 123450 cents. In 2014 the N has a place of its own before fifteen digits, 16
  // characters in all; in 2010 it is followed by fourteen, 15 in all. Both start at offset 82,
  // which is position 83.
  EXPECT_EQ(LineaDetalle347(maestro(2014), d, rechazos).mid(82, 16), QStringLiteral("N000000000123450"));
  EXPECT_EQ(LineaDetalle347(maestro(2010), d, rechazos).mid(82, 15), QStringLiteral("N00000000123450"));
}

TEST_F(Modelo347, ElPaisSoloConProvincia99Desde2011) {
  RegistroDetalle347 d = parte2014();
  d.Pais = QStringLiteral("FR");
  QStringList rechazos;
  // Province 9 is in Spain, so the 2014 design leaves positions 79 and 80 blank even with a
  // country given. The 2010 design writes it whatever the province.
  EXPECT_EQ(LineaDetalle347(maestro(2014), d, rechazos).mid(78, 2), QStringLiteral("  "));
  EXPECT_EQ(LineaDetalle347(maestro(2010), d, rechazos).mid(78, 2), QStringLiteral("FR"));
  d.Provincia = 99;
  EXPECT_EQ(LineaDetalle347(maestro(2014), d, rechazos).mid(78, 2), QStringLiteral("FR"));
}

// The number of a street as "12B" is no number: it is written as zeros.
TEST_F(Modelo347, UnNumeroDeCalleConLetraSeEscribeComoCero) {
  RegistroDetalle347 d = inmueble();
  d.Numero = QStringLiteral("12B");
  QStringList rechazos;
  // Positions 199 to 203 are a numeric field of five digits, so the text is not cut down to "12";
  // the whole value becomes zero.
  EXPECT_EQ(LineaDetalle347(maestro(2014), d, rechazos).mid(198, 5), QStringLiteral("00000"));
}

// One check: the year, the change made to a sound party, and the messages expected in their order.
// An empty list states that the change raises nothing.
struct TCasoComprobacion {
  const char* nombre;
  int ejercicio;
  std::function<void(RegistroDetalle347&)> preparar;
  QStringList errores;
};

// Takes the parameter through WithParamInterface because Modelo347 is already a testing::Test;
// deriving from TestWithParam as well would bring in a second Test base.
class Comprobaciones347 : public Modelo347, public testing::WithParamInterface<TCasoComprobacion> {};

TEST_P(Comprobaciones347, LosErroresDelDeclarado) {
  const TCasoComprobacion& c = GetParam();
  RegistroMaestro347 m = Abierto(c.ejercicio);
  RegistroDetalle347 d = parte2014();
  c.preparar(d);
  GrabarDetalle347(m, d);
  QStringList errores;
  // Errors are numbered from 1, and the four arrays share the index: slot i holds the message and
  // the tax id, name and key of the record that raised it.
  for (int i = 1; i <= m.NumeroErrores; ++i) {
    errores << m.Errores[i];
    EXPECT_EQ(m.NIFErrores[i], d.NIFPerceptor);
    EXPECT_EQ(m.NombreErrores[i], d.Nombre);
    EXPECT_EQ(m.ClaveErrores[i], d.Clave);
  }
  EXPECT_EQ(errores, c.errores);
  // The record is written whatever it raised.
  EXPECT_EQ(m.TotalPersonas + m.TotalInmuebles, 1);
}

// Expected wherever a party has neither a tax id nor anything that excuses it.
const QString kNIF = QStringLiteral("N.I.F. del perceptor obligatorio");
const QString kDesglose = QStringLiteral("Desglose trimestral del importe de las operaciones obligatorio");

// The cases come in pairs or groups around one rule: one row raises the error and its neighbours
// show what excuses it, such as a foreign country, a representative, an earlier year or another
// situation.
INSTANTIATE_TEST_SUITE_P(
    Casos, Comprobaciones347,
    testing::Values(
        TCasoComprobacion{"SinNIFConPaisPT", 2012,
                          [](RegistroDetalle347& d) {
                            // A foreign country excuses the missing tax id. The next two cases
                            // show that Spain and a blank country do not.
                            d.NIFPerceptor.clear();
                            d.Pais = QStringLiteral("PT");
                          },
                          {}},
        TCasoComprobacion{"SinNIFConPaisES", 2012,
                          [](RegistroDetalle347& d) {
                            d.NIFPerceptor.clear();
                            d.Pais = QStringLiteral("ES");
                          },
                          {kNIF}},
        TCasoComprobacion{"SinNIFNiPais", 2012, [](RegistroDetalle347& d) { d.NIFPerceptor.clear(); }, {kNIF}},
        TCasoComprobacion{"ConRepresentanteNoFaltaNIF", 2012,
                          [](RegistroDetalle347& d) {
                            // The tax id of a representative takes the place of the party's own,
                            // with no country needed.
                            d.NIFPerceptor.clear();
                            d.NIFRepresentante = QStringLiteral("12345678Z");
                          },
                          {}},
        TCasoComprobacion{"SinProvincia", 2013, [](RegistroDetalle347& d) { d.Provincia = 0; },
                          {QStringLiteral("Código de Provincia obligatorio")}},
        TCasoComprobacion{"Provincia99SinPais", 2012, [](RegistroDetalle347& d) { d.Provincia = 99; },
                          {QStringLiteral("País obligatorio con provincia 99")}},
        TCasoComprobacion{"SinDesgloseEn2013", 2013,
                          [](RegistroDetalle347& d) {
                            // An amount with its four quarters at zero: in 2013 the breakdown is
                            // missing.
                            d.Importe = 1000;
                            d.ImporteTrimestre.Limpiar();
                          },
                          {kDesglose}},
        TCasoComprobacion{"SinDesgloseEn2011NoSeComprueba", 2011,
                          [](RegistroDetalle347& d) {
                            // The same amount without quarters as in the 2013 case, and no
                            // province either, yet 2011 raises nothing: these checks start with
                            // 2012.
                            d.Importe = 1000;
                            d.ImporteTrimestre.Limpiar();
                            d.Provincia = 0;
                          },
                          {}},
        TCasoComprobacion{"SinDesgloseConCriterioDeCaja", 2013,
                          [](RegistroDetalle347& d) {
                            // The amount of 4500.50 stays without quarters, but a party under the
                            // cash criterion does not have to break it down.
                            d.ImporteTrimestre.Limpiar();
                            d.CriterioCaja = true;
                          },
                          {}},
        TCasoComprobacion{"TransmisionesSinDesglose", 2014, [](RegistroDetalle347& d) { d.SujetasIVA = 50000; },
                          {QStringLiteral("Desglose trimestral de las transmisiones de inmuebles obligatorio")}},
        TCasoComprobacion{"InmuebleSituacion1SinReferencia", 2012,
                          [](RegistroDetalle347& d) {
                            // Replaces the whole party, so the record is checked by the rules for
                            // properties.
                            d = inmueble();
                            d.Catastral.clear();
                          },
                          {QStringLiteral("Referencia catastral obligatoria")}},
        TCasoComprobacion{"InmuebleSituacion3SinReferencia", 2012,
                          [](RegistroDetalle347& d) {
                            // Situation 3 does not need the cadastral reference that situation 1
                            // requires.
                            d = inmueble();
                            d.Situacion = 3;
                            d.Catastral.clear();
                          },
                          {}},
        TCasoComprobacion{"InmuebleSinProvinciaNoEsError", 2012,
                          [](RegistroDetalle347& d) {
                            // The province is obligatory for a party but not checked for a
                            // property.
                            d = inmueble();
                            d.Provincia = 0;
                          },
                          {}}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Modelo347, LasComunidadesDePropietariosNoDesglosan) {
  RegistroMaestro347 m = Abierto(2013);
  // The mark is on the declarant and excuses the breakdown of its parties. It has to be set before
  // GrabarDetalle347, which is where a party is checked.
  m.ComPropietarios = true;
  RegistroDetalle347 d = parte2014();
  d.ImporteTrimestre.Limpiar();
  GrabarDetalle347(m, d);
  EXPECT_EQ(m.NumeroErrores, 0);
}

TEST_F(Modelo347, ElErrorCientoUnoSustituyeAlCentesimo) {
  RegistroMaestro347 m = Abierto(2013);
  // Each party raises exactly one error, the missing province, so the error number and the number
  // in the name go together. The slots end at 100: error 101 is written over the last one, slot 99
  // keeps its own, and the 101 parties still count in the total.
  for (int i = 1; i <= 101; ++i) {
    RegistroDetalle347 d = parte2014();
    d.Provincia = 0;
    d.Nombre = QStringLiteral("PARTE %1").arg(i);
    GrabarDetalle347(m, d);
  }
  EXPECT_EQ(m.NumeroErrores, 100);
  EXPECT_EQ(m.NombreErrores[99], QStringLiteral("PARTE 99"));
  EXPECT_EQ(m.NombreErrores[100], QStringLiteral("PARTE 101"));
  EXPECT_EQ(m.TotalPersonas, 101);
}

TEST_F(Modelo347, Desde2012FaltanLosDatosDeContacto) {
  RegistroMaestro347 m = Abierto(2012);
  // Cleared after opening and before generating. The party itself is sound, so the two errors come
  // from the declarant, telephone first.
  m.TelefonoContacto.clear();
  m.NombreContacto.clear();
  GrabarDetalle347(m, parte2014());
  GenerarModelo347(m);
  EXPECT_FALSE(m.Listado);
  ASSERT_EQ(m.NumeroErrores, 2);
  EXPECT_EQ(m.Errores[1], QStringLiteral("Teléfono de contacto sin contenido"));
  EXPECT_EQ(m.Errores[2], QStringLiteral("Persona de contacto sin contenido"));
  // The file is written all the same: the screen decides whether to keep it.
  EXPECT_TRUE(QFileInfo::exists(Final(m)));
}

TEST_F(Modelo347, UnImporteQueNoCabeNoDejaFichero) {
  RegistroMaestro347 m = Abierto(2014);
  RegistroDetalle347 d = parte2014();
  // 1e14 has fifteen digits before the decimals, and the amount of 2014 has room for thirteen and
  // two decimals. The value is refused with an error that names the field, not cut, and no
  // exception is thrown.
  d.Importe = 1e14;
  GrabarDetalle347(m, d);
  GenerarModelo347(m);
  EXPECT_FALSE(m.Listado);
  ASSERT_GE(m.NumeroErrores, 1);
  EXPECT_TRUE(m.Errores[1].contains(QStringLiteral("importe"))) << m.Errores[1].toStdString();
  EXPECT_FALSE(QFileInfo::exists(Final(m)));
}

TEST_F(Modelo347, En2007LaPosicion58SigueAInternet) {
  // The screen sets Internet and never TipodeProceso.
  RegistroMaestro347 m = maestro(2007);
  m.Internet = true;
  m.TipodeProceso = tpListado;
  QStringList rechazos;
  // T stands at position 58 when Internet is set. With the second argument true the record has P
  // even so, and without Internet it has P in any case; the process kind left at tpListado changes
  // none of this.
  EXPECT_EQ(LineaDeclarante347(m, false, rechazos).mid(57, 1), QStringLiteral("T"));
  EXPECT_EQ(LineaDeclarante347(m, true, rechazos).mid(57, 1), QStringLiteral("P"));
  m.Internet = false;
  EXPECT_EQ(LineaDeclarante347(m, false, rechazos).mid(57, 1), QStringLiteral("P"));
}

TEST_F(Modelo347, SinCarpetaDeTrabajoAvisaYLoDemasNoHaceNada) {
  // The work folder's place is taken by a file: it cannot be made.
  QTemporaryDir base;
  // A plain file with the name of the folder to be made, which prevents its creation even for a
  // user with every permission.
  QFile estorbo(base.filePath(QStringLiteral("duvuro")));
  ASSERT_TRUE(estorbo.open(QIODevice::WriteOnly));
  estorbo.close();
  // Has to come before Abierto, because opening the collection is what needs the work folder.
  qputenv("XDG_STATE_HOME", base.path().toLocal8Bit());
  RegistroMaestro347 m = Abierto(2014);
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Se ha producido un error en el acceso a la ruta|")});
  // With the collection never opened, the calls that follow must return quietly: nothing is
  // counted, no error is listed and no second message appears after the one on opening.
  EXPECT_NO_THROW(GrabarDetalle347(m, parte2014()));
  EXPECT_NO_THROW(GenerarModelo347(m));
  EXPECT_EQ(m.TotalPersonas, 0);
  EXPECT_FALSE(m.Listado);
  EXPECT_EQ(m.NumeroErrores, 0);
  EXPECT_FALSE(QFileInfo::exists(Final(m)));
}

TEST_F(Modelo347, UnaCarpetaFinalQueNoExisteEsUnErrorDeFichero) {
  RegistroMaestro347 m = Abierto(2014);
  // Changed after opening, so the collection is made without trouble and the failure comes from
  // the final file. It is thrown to the caller and not added to the list of errors.
  m.RutaFichero = salida.filePath(QStringLiteral("no/existe"));
  GrabarDetalle347(m, parte2014());
  EXPECT_THROW(GenerarModelo347(m), ErrorFichero);
}

// A disk that fills part of the way through the final file: the error
// reaches the caller and no file is left.
TEST_F(Modelo347, UnDiscoQueSeLlenaEnElFicheroFinalEsUnErrorDeFichero) {
  RegistroMaestro347 m = Abierto(2014);
  GrabarDetalle347(m, parte2014());
  // The declarant and one party take 2 x 502 = 1004 bytes, so a limit of 700 falls inside the
  // second record, after part of the file is written. Set once the collection has its party, so
  // the failure belongs to the final file.
  EstablecerFabricaFicheroAgencia([](const QString& f) { return std::make_unique<TFicheroQueFalla>(f, 700); });
  EXPECT_THROW(GenerarModelo347(m), ErrorFichero);
  // Puts the normal file back. The factory is shared by the whole program, and leaving this one
  // would make later tests fail.
  EstablecerFabricaFicheroAgencia({});
  // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
  EXPECT_TRUE(QDir(salida.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// A disk that fills part of the way through the collection: the error
// reaches the caller, and neither part of it nor an earlier run's
// collection is left under its name to be read as this one's.
TEST_F(Modelo347, UnDiscoQueSeLlenaEnLaColeccionNoDejaNingunaColeccion) {
  {
    QFile anterior(Local(QStringLiteral("MOD347.TXT")));
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    // Content of an earlier run. If it survived the failure, a later reading of MOD347.TXT would
    // take it for this declaration.
    anterior.write("ANTERIOR\r\n");
  }
  // The collection is written through a different factory from the final file's. It has to be in
  // place before Abierto, which opens the collection.
  EstablecerFabricaFicheroSeguro([](const QString& f) { return std::make_unique<TFicheroQueFalla>(f, 300); });
  RegistroMaestro347 m = Abierto(2014);
  // The three calls are taken together because buffering may delay the failure: the error may come
  // from a write or from the close, and the test does not depend on which.
  EXPECT_THROW(
      {
        GrabarDetalle347(m, parte2014());
        GrabarDetalle347(m, inmueble());
        GenerarModelo347(m);
      },
      ErrorFichero);
  EstablecerFabricaFicheroSeguro({});
  EXPECT_TRUE(QDir(trabajo.Carpeta()).entryList(QDir::Files | QDir::Hidden).isEmpty())
      << QDir(trabajo.Carpeta()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
  EXPECT_TRUE(QDir(salida.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(Modelo347, UnaPortadaQueNoSePuedeGrabarAvisaYPara) {
  // Without a generator for the year the run would end with another error before reaching the
  // cover.
  InstalarGenerador(2010);
  RegistroMaestro347 m = Abierto(2010, false);
  // A folder where the cover should go: the cover cannot take its place.
  ASSERT_TRUE(QDir().mkpath(Local(QStringLiteral("CAR347.TXT"))));
  GrabarDetalle347(m, parte2014());
  GenerarModelo347(m);
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Se ha producido un error en el acceso al soporte|")});
  EXPECT_FALSE(m.Listado);
  // The local copy is missing, so the run stopped at the cover and did not go on to print without
  // it.
  EXPECT_FALSE(QFileInfo::exists(Local(QStringLiteral("M347.TXT"))));
}

TEST_F(Modelo347, SinGeneradorUnSoloErrorYNingunFichero) {
  RegistroMaestro347 m = Abierto(2010, false);
  GrabarDetalle347(m, parte2014());
  GenerarModelo347(m);
  EXPECT_FALSE(m.Listado);
  ASSERT_EQ(m.NumeroErrores, 1);
  // No folder exists for 2010, and this is found out before any file is written or question asked.
  // The later case where the folder exists but no program is configured ends differently: there
  // the file stays.
  EXPECT_EQ(m.Errores[1], QString::fromUtf8(kSinFicherosAuxiliares));
  EXPECT_FALSE(QFileInfo::exists(Local(QStringLiteral("M347.TXT"))));
  EXPECT_FALSE(QFileInfo::exists(Final(m)));
  EXPECT_TRUE(Mensajes().Confirmaciones().isEmpty());
}

TEST_F(Modelo347, El2010ParaInternetSeValida) {
  const QString carpeta = InstalarGenerador(2010);
  RegistroMaestro347 m = Abierto(2010);
  GrabarDetalle347(m, parte2014());
  GenerarModelo347(m);
  EXPECT_TRUE(m.Listado);
  EXPECT_EQ(m.NumeroErrores, 0);
  // For the internet the generator receives the final file itself, the order to validate and the
  // path for its error report. No cover or PDF is asked for.
  EXPECT_EQ(lineasArgumentos(carpeta),
            (QStringList{QStringLiteral("/E:") + Final(m), QStringLiteral("/V:S"), QStringLiteral("/R:") + Local("E")}));
  // The declarant and one party; a run without errors leaves the file in place.
  EXPECT_EQ(leer(Final(m)).size(), 2 * 502);
}

TEST_F(Modelo347, El2010ImpresoLlevaPortadaYCopiaLocal) {
  // PDF=1 makes the generator leave the PDF, which is the result of a printed run.
  const QString carpeta = InstalarGenerador(2010, {QStringLiteral("PDF=1")});
  RegistroMaestro347 m = Abierto(2010, false);
  // The number goes into the name of the PDF, P3.PDF, and HojaAdicional becomes the argument /C:S.
  m.NumeroImpresion = 3;
  m.HojaAdicional = true;
  m.FechaEmision = 20110215;
  m.NombreFirmante = QStringLiteral("JUAN PEREZ GARCIA");
  GrabarDetalle347(m, parte2014());
  GenerarModelo347(m);
  EXPECT_TRUE(m.Listado);
  // The printed run works on M347.TXT in the work folder instead of the final file, which is
  // therefore not created, and adds the cover as /A.
  EXPECT_EQ(lineasArgumentos(carpeta),
            (QStringList{QStringLiteral("/E:") + Local("M347.TXT"), QStringLiteral("/R:") + Local("E"),
                         QStringLiteral("/P:") + Local("P3.PDF"), QStringLiteral("/C:S"),
                         QStringLiteral("/A:") + Local("CAR347.TXT")}));
  EXPECT_EQ(leer(Local("CAR347.TXT")), LeerDorado(QStringLiteral("347-portada-2008.rec")) + "\r\n");
  EXPECT_EQ(leer(Local("M347.TXT")).size(), 2 * 502);
  EXPECT_FALSE(QFileInfo::exists(Final(m)));
}

TEST_F(Modelo347, LosErroresDelGeneradorSeQuedanConElUltimoYBorranElFichero) {
  // The generator reports 150 errors and the master has 100 slots: the first 99 stay, and slot 100
  // is written over until it holds number 150. The final file, already written for the validation,
  // is removed because of the errors.
  InstalarGenerador(2011, {QStringLiteral("ERRORES=150")});
  RegistroMaestro347 m = Abierto(2011);
  GrabarDetalle347(m, parte2014());
  GenerarModelo347(m);
  EXPECT_FALSE(m.Listado);
  EXPECT_EQ(m.NumeroErrores, 100);
  EXPECT_EQ(m.Errores[99], QStringLiteral("Error 99 del modulo"));
  EXPECT_EQ(m.Errores[100], QStringLiteral("Error 150 del modulo"));
  EXPECT_FALSE(QFileInfo::exists(Final(m)));
}

TEST_F(Modelo347, UnGeneradorSinOrdenNoExisteYElFicheroQueda) {
  // An empty settings file takes away the command set in SetUp, while the folder of the year is
  // still there. The final file is written, and only then does the missing program raise its
  // error, so the file remains.
  raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {});
  InstalarGenerador(2009);
  RegistroMaestro347 m = Abierto(2009);
  GenerarModelo347(m);
  EXPECT_FALSE(m.Listado);
  ASSERT_EQ(m.NumeroErrores, 1);
  EXPECT_EQ(m.Errores[1], QStringLiteral("No existe el módulo necesario para generar el modelo 347"));
  EXPECT_TRUE(QFileInfo::exists(Final(m)));
}

TEST_F(Modelo347, ElErrorDeUnaEjecucionAnteriorNoCuenta) {
  InstalarGenerador(2010);
  QDir().mkpath(trabajo.Carpeta());
  // The work folder's "E" is the path given to the generator as /R. If the old report were not
  // cleared before the run, its line would be read as an error of this one and the final file
  // would be removed.
  QFile viejo(Local("E"));
  ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
  viejo.write("Error de ayer\r\n");
  viejo.close();
  RegistroMaestro347 m = Abierto(2010);
  GenerarModelo347(m);
  EXPECT_TRUE(m.Listado);
  EXPECT_TRUE(QFileInfo::exists(Final(m)));
}

// An installation whose root is GORVANTI keeps the printed run's files
// apart, in GORV.
TEST(Modelo347Gorv, LosFicherosLocalesVanAGorvSinInternet) {
  // Does without the fixture because disk and root have to be changed on the application. The work
  // folder and the root are set up here in the same way.
  Mensajes().Limpiar();
  TTrabajoLocalPrueba trabajo;
  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> aplicacion = AplicacionDuvuroEnRaiz(raiz);
  QTemporaryDir disco;
  // Disk and root together give the installation folder, the temporary folder followed by
  // /GORVANTI, so settings and generator have to be written there and not in raiz.
  aplicacion->DiscoPrograma = disco.path();
  aplicacion->RutaRaiz = QStringLiteral("/GORVANTI");
  const QString instalacion = disco.filePath(QStringLiteral("GORVANTI"));
  ASSERT_TRUE(QDir().mkpath(instalacion + QStringLiteral("/ZIDUDU/3472010")));
  // A lambda that returns nothing, as ASSERT_TRUE needs; a failure leaves the lambda alone and not
  // the test. The file is closed on return, before anything reads it.
  auto escribir = [](const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  escribir(instalacion + QStringLiteral("/SERVICIOS.VZK"), "GENERADORAEAT=" GENERADOR_FALSO "\r\n");
  escribir(instalacion + QStringLiteral("/ZIDUDU/3472010/3472010.BAT"), "rem\r\n");
  escribir(instalacion + QStringLiteral("/ZIDUDU/3472010/FALSO.TXT"), "PDF=1\n");

  // Neither Internet nor a folder is set, which makes it a printed run; its files are local ones.
  RegistroMaestro347 m = maestro(2010);
  m.NombreFichero = QStringLiteral("F.347");
  AbrirFichero347(m);
  GenerarModelo347(m);
  EXPECT_TRUE(m.Listado);
  const QString gorv = trabajo.Carpeta() + QStringLiteral("/GORV");
  EXPECT_TRUE(QFileInfo::exists(gorv + QStringLiteral("/CAR347.TXT")));
  EXPECT_TRUE(QFileInfo::exists(gorv + QStringLiteral("/M347.TXT")));
  // A folder of the same name is also made on the program's disk, apart from the one in the work
  // folder.
  EXPECT_TRUE(QFileInfo(disco.filePath(QStringLiteral("GORV"))).isDir());
  // For the internet the local folder is the plain work folder even in this installation.
  EXPECT_EQ(CarpetaLocalInformativa(true), trabajo.Carpeta());
}

// For the designs run by GenerarModelo347_2002. They use two programs in separate folders, one to
// print and one to validate, and records of 250 characters.
class Modelo347_2002 : public Modelo347 {
 protected:
  // Writing the control file also creates each folder. Both programs get the same Control lines,
  // and the folder returned is the one above IMPRIMIR and VALIDAR.
  QString InstalarProgramas(int Ano, const QStringList& Control = {}) {
    const QString imprimir = QStringLiteral("ZIDUDU/347%1/IMPRIMIR/").arg(Ano);
    const QString validar = QStringLiteral("ZIDUDU/347%1/VALIDAR/").arg(Ano);
    raiz.Escribir(imprimir + QStringLiteral("FALSO.TXT"), Control);
    raiz.Escribir(validar + QStringLiteral("FALSO.TXT"), Control);
    return raiz.Ruta(QStringLiteral("ZIDUDU/347%1/").arg(Ano));
  }
  // One company from start to end: sets its tax id, opens the collection anew, writes the same
  // party Partes times and generates. In a collective file it is called once per company on the
  // same master, and the new opening keeps the earlier company's parties out of the next.
  void Empresa(RegistroMaestro347& m, const QString& NIF, int Partes) {
    m.NIFRetenedor = NIF;
    AbrirFichero347(m);
    for (int i = 0; i < Partes; ++i) GrabarDetalle347(m, parte2014());
    GenerarModelo347_2002(m);
  }
};

TEST_F(Modelo347_2002, UnAnoFueraDelDisenoNoSeGenera) {
  // No programs are installed either, but the year is checked first: the message is about the year
  // and not about missing files.
  RegistroMaestro347 m = Abierto(2006);
  GenerarModelo347_2002(m);
  ASSERT_EQ(m.NumeroErrores, 1);
  EXPECT_EQ(m.Errores[1], QStringLiteral("El programa no está actualizado para emitir el modelo de ese ejercicio"));
}

TEST_F(Modelo347_2002, SinCarpetaDeProgramasUnSoloErrorSinPreguntar) {
  RegistroMaestro347 m = Abierto(2004);
  GrabarDetalle347(m, parte2014());
  GenerarModelo347_2002(m);
  ASSERT_EQ(m.NumeroErrores, 1);
  EXPECT_EQ(m.Errores[1],
            QStringLiteral("No se ha generado el modelo por no existir ficheros auxiliares de generación del modelo 347"));
  EXPECT_TRUE(Mensajes().Confirmaciones().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Final(m)));
}

TEST_F(Modelo347_2002, UnaEmpresaParaInternetSeValidaConVI347) {
  // Sixty errors are more than these designs keep.
  const QString programas = InstalarProgramas(2005, {QStringLiteral("ERRORES=60")});
  RegistroMaestro347 m = Abierto(2005);
  Empresa(m, QStringLiteral("B12345674"), 2);
  const QByteArray bytes = leer(Final(m));
  // Three records, the declarant and two parties, of 250 characters and CR LF.
  ASSERT_EQ(bytes.size(), 3 * 252);
  EXPECT_EQ(bytes.mid(57, 1), QByteArray("T"));
  EXPECT_EQ(bytes.mid(135, 9), QByteArray("000000002"));
  // The report is called ERRORES.TXT here and not E, and there is no /V argument, since validating
  // is a program of its own.
  EXPECT_EQ(lineasArgumentos(programas + QStringLiteral("/VALIDAR")),
            (QStringList{QStringLiteral("/E:") + Final(m), QStringLiteral("/R:") + Local("ERRORES.TXT")}));
  // At most 50 lines of the old programs' error file; Listado is never set.
  EXPECT_EQ(m.NumeroErrores, 50);
  // Slot 50 holds error 50: once full, the list ignores the rest. The designs from 2006 on replace
  // the last slot instead.
  EXPECT_EQ(m.Errores[50], QStringLiteral("Error 50 del modulo"));
  EXPECT_FALSE(m.Listado);
  // The collection stays on disk in these designs.
  EXPECT_TRUE(QFileInfo::exists(Local(QStringLiteral("MOD347.TXT"))));
}

// The agency output of these designs, prepared from the parameters as a
// save hands it over, writes the file the delivery message names into the
// agency folder (it would otherwise take the print path and write none).
TEST_F(Modelo347_2002, LaSalidaAgenciaPreparadaDejaElFicheroEnLaCarpetaDeLaAgencia) {
  const QString programas = InstalarProgramas(2004);
  TParametrosActual par;
  par.CIF = QStringLiteral("B12345674");
  par.Nombre = QStringLiteral("EMPRESA DE PRUEBA SL");
  par.RutaFicherosAEAT = salida.path();
  RegistroMaestro347 m;
  // For 2004 and output 3 the master gets Internet, tpInternet and both folders, which together
  // lead to validation. Empresa opens the collection, so Abierto is not needed.
  PrepararMaestro347(m, TPeticionFichero347{2004, 1, 20050120, QString(), 3, QStringLiteral("EMP1")}, par);
  Empresa(m, par.CIF, 1);
  // Built from the prepared master, the same fields a delivery would name, and not from a path the
  // test makes up.
  const QString nombrado = QDir(m.RutaFichero).filePath(m.NombreFichero);
  EXPECT_EQ(QFileInfo(nombrado).fileName(), "347_2004_EMP1.347");
  const QByteArray bytes = leer(nombrado);
  ASSERT_EQ(bytes.size(), 2 * 252);
  EXPECT_EQ(bytes.mid(57, 1), QByteArray("T"));
  // The print program leaves its arguments when it runs, so their absence shows that it was not
  // called.
  EXPECT_FALSE(QFileInfo::exists(programas + QStringLiteral("/IMPRIMIR/ARGS.TXT")));
}

TEST_F(Modelo347_2002, ImpresoCon347PDF) {
  const QString programas = InstalarProgramas(2003);
  RegistroMaestro347 m = Abierto(2003, false);
  m.HojaAdicional = true;
  Empresa(m, QStringLiteral("B12345674"), 1);
  // The printing program reads the local copy, reports to ERRORES.TXT and receives the cover; /C:S
  // comes from HojaAdicional.
  EXPECT_EQ(lineasArgumentos(programas + QStringLiteral("/IMPRIMIR")),
            (QStringList{QStringLiteral("/E:") + Local("M347.TXT"), QStringLiteral("/R:") + Local("ERRORES.TXT"),
                         QStringLiteral("/A:") + Local("CAR347.TXT"), QStringLiteral("/C:S")}));
  EXPECT_EQ(leer(Local("CAR347.TXT")).size(), 153);
  const QByteArray m347 = leer(Local("M347.TXT"));
  ASSERT_EQ(m347.size(), 2 * 252);
  // Position 58 has P because the master was opened without Internet.
  EXPECT_EQ(m347.mid(57, 1), QByteArray("P"));
  EXPECT_EQ(m.NumeroErrores, 0);
}

TEST_F(Modelo347_2002, UnFicheroColectivoReuneAlPresentadorYLasEmpresas) {
  InstalarProgramas(2004);
  RegistroMaestro347 m = Abierto(2004);
  // A collective file starts with a record of type 0 for the presenter, followed by each company's
  // declarant and its parties.
  m.Colectivo = true;
  m.NIFPresentador = QStringLiteral("A99999999");
  m.NombrePresentador = QStringLiteral("ASESORIA");
  // The presenter's record goes first in the file, so its totals must be known beforehand: two
  // companies, and 2 + 1 = 3 parties.
  m.TotalRetenedores = 2;
  m.FinalPersonas = 3;
  Empresa(m, QStringLiteral("B12345674"), 2);
  // Prepares the same master for the second company. The count of parties goes back to zero so
  // that its declarant does not include the two of the first.
  m.PrimeraPasada = true;
  m.TotalPersonas = 0;
  Empresa(m, QStringLiteral("B00000000"), 1);
  // A last call, with no company or parties of its own, closes the file. The count below shows
  // that it adds no record.
  m.UltimaEmpresa = true;
  GenerarModelo347_2002(m);
  const QStringList lineas = QString::fromLatin1(leer(Final(m))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  // One presenter, the first company with two parties and the second with one. The assertion
  // protects the indexes up to 5 used below.
  ASSERT_EQ(lineas.size(), 1 + 3 + 2);
  for (const QString& l : lineas) EXPECT_EQ(l.size(), 250);
  EXPECT_TRUE(lineas[0].startsWith(QStringLiteral("03472004A99999999ASESORIA")));
  EXPECT_EQ(lineas[0].mid(109, 5), QStringLiteral("00002"));
  // Nine digits for the parties of the whole file, 000000003, and then the letter D.
  EXPECT_EQ(lineas[0].mid(114, 10), QStringLiteral("000000003D"));
  EXPECT_TRUE(lineas[1].startsWith(QStringLiteral("13472004B12345674")));
  EXPECT_TRUE(lineas[4].startsWith(QStringLiteral("13472004B00000000")));
  // A party's record carries the tax id of the company that declares it, which ties it to the
  // declarant before it.
  EXPECT_TRUE(lineas[5].startsWith(QStringLiteral("23472004B00000000")));
}

TEST_F(Modelo347_2002, ElDisqueteSinCarpetaConfiguradaNoEstaDisponible) {
  InstalarProgramas(2002);
  RegistroMaestro347 m = Abierto(2002, false);
  // Asks for the diskette while the settings have no folder for it. The programs are installed, so
  // this is the one thing lacking.
  m.TipodeProceso = tpDiskette;
  GenerarModelo347_2002(m);
  ASSERT_EQ(m.NumeroErrores, 1);
  EXPECT_EQ(m.Errores[1], QStringLiteral("La unidad de disquete no está disponible"));
}

TEST_F(Modelo347_2002, ElDisqueteEsLaCarpetaConfigurada) {
  QTemporaryDir disquete;
  // The diskette is a folder named in the settings. This replaces the file written in SetUp,
  // including the generator's line.
  raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {QStringLiteral("DISQUETEAEAT=") + disquete.path()});
  InstalarProgramas(2002);
  RegistroMaestro347 m = Abierto(2002, false);
  m.TipodeProceso = tpDiskette;
  RegistroDetalle347 d = parte2014();
  // A country with a letter in it, for a design that writes it with digits.
  d.Pais = QStringLiteral("12X");
  AbrirFichero347(m);
  GrabarDetalle347(m, d);
  GenerarModelo347_2002(m);
  EXPECT_EQ(m.NumeroErrores, 0);
  // The cover goes to the diskette folder, while the M347.TXT read next is in the work folder.
  EXPECT_EQ(leer(disquete.filePath(QStringLiteral("CAR347.TXT"))).size(), 153);
  // 2002 and 2003 write the country as a number: "12X" is none.
  const QByteArray m347 = leer(Local("M347.TXT"));
  ASSERT_EQ(m347.size(), 2 * 252);
  // 252 skips the declarant with its line end, and 78 reaches position 79 of the party. The three
  // places are zeros and not blanks or the digits of "12X".
  EXPECT_EQ(m347.mid(252 + 78, 3), QByteArray("000"));
}

// From 2011 a property's negative amount is written as the design signs
// it: "N" at position 99 and fifteen digits after it; up to 2010 the sign
// takes the first of the fifteen places from position 100.
TEST(Modelo347Registros, ElImporteNegativoDeUnInmuebleLlevaSuSignoEnLa99) {
  RegistroDetalle347 d = inmueble();
  d.Importe = -1200;
  QStringList rechazos;
  const QString de2014 = LineaDetalle347(maestro(2014), d, rechazos);
  // 1200.00 is 120000 cents. The slice starts at position 99, so the sign comes first and the
  // fifteen digits after it.
  EXPECT_EQ(de2014.mid(98, 16), QStringLiteral("N000000000120000"));
  // Positions 77 to 98 stay blank: the party's fields that would stand there are not written for a
  // property.
  EXPECT_EQ(de2014.mid(76, 22), QString(22, QLatin1Char(' ')));
  EXPECT_EQ(LineaDetalle347(maestro(2011), d, rechazos).mid(98, 16), QStringLiteral("N000000000120000"));
  // Position 99 is blank, the N takes position 100 and fourteen digits are left, so the slice has
  // the same length as in 2011.
  EXPECT_EQ(LineaDetalle347(maestro(2010), d, rechazos).mid(98, 16), QStringLiteral(" N00000000120000"));
  d.Importe = 1200;
  // A positive amount leaves the sign blank and keeps the fifteen digits in the same places.
  EXPECT_EQ(LineaDetalle347(maestro(2014), d, rechazos).mid(98, 16), QStringLiteral(" 000000000120000"));
  EXPECT_TRUE(rechazos.isEmpty());
}

// A 347 of a year after the last design the program holds is refused and
// nothing is written.
TEST_F(Modelo347, UnEjercicioSinDisenoSeRechazaSinFichero) {
  // The year after the last design, 2015. Opening and writing the party do not throw; the refusal
  // is a single error in the list, and it names both years.
  RegistroMaestro347 m = Abierto(2016);
  GrabarDetalle347(m, parte2014());
  GenerarModelo347(m);
  EXPECT_FALSE(m.Listado);
  ASSERT_EQ(m.NumeroErrores, 1);
  EXPECT_EQ(m.Errores[1], QStringLiteral("El programa no dispone del diseño del modelo 347 del ejercicio 2016: el "
                                         "último ejercicio que conoce es 2015"));
  EXPECT_FALSE(QFileInfo::exists(Final(m)));
}

}  // namespace

namespace {

// A name as typed and as the record must have it, both in UTF-8.
struct TCasoNombre347 {
  const char* nombre;
  const char* escrito;
};

class Nombres347 : public testing::TestWithParam<TCasoNombre347> {};

}  // namespace

// The party's name keeps every letter, each as its plain capital.
TEST_P(Nombres347, CadaLetraDelDeclaradoSeEscribePlegada) {
  RegistroDetalle347 d = parte2014();
  d.Nombre = QString::fromUtf8(GetParam().nombre);
  QStringList rechazos;
  const QString l = LineaDetalle347(maestro(2014), d, rechazos);
  EXPECT_TRUE(rechazos.isEmpty()) << rechazos.join('\n').toStdString();
  // The name takes positions 36 to 75. A letter can become two, as in "Ærø", whose three letters
  // give the four of "AERO", so the padding to 40 is counted on the folded text; counted on the
  // original, the fields after it would shift.
  EXPECT_EQ(l.mid(35, 40), QString::fromUtf8(GetParam().escrito).leftJustified(40, QLatin1Char(' ')));
}

// No naming function here: test names admit only letters, digits and underscores, so these texts
// could not serve, and the cases are known by their number.
INSTANTIATE_TEST_SUITE_P(Casos, Nombres347,
                         testing::Values(TCasoNombre347{"Łódź", "LODZ"}, TCasoNombre347{"Dvořák", "DVORAK"},
                                         TCasoNombre347{"Ærø", "AERO"}, TCasoNombre347{"Œuvre", "OEUVRE"},
                                         TCasoNombre347{"Ayşe", "AYSE"}));
