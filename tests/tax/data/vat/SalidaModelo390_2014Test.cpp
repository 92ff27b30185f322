// The outputs of the Modelo 390 from 2014 in the accounting program: the
// file's name and folder, the declarant by kind of company, the three
// checks as a table, and on both engines the whole file output (folder
// questions, checks, writer, the agency's page only after a written file),
// the stamps of the header and the draft read from the stored return.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "data/Tablas.h"
#include "platform/rtl/Reloj.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/Entorno.h"
#include "support/EscritorioGuionado.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "listings/data/Informe.h"
#include "tax/data/vat/CeldasModelo390.h"
#include "tax/data/ModelosPDF_XML.h"
#include "tax/data/SalidaBorradores.h"
#include "tax/data/vat/SalidaModelo390.h"
#include "tax/data/vat/SalidaModelo390_2014.h"
#include "PruebaSalida390.h"

namespace {

using ModelosPDF_XML::TiposdeEmpresa;

TEST(SalidaModelo390_2014Nombre, ElAnoYElCodigoDeLaEmpresa) {
  EXPECT_EQ(NombreFichero390_2014(2014, QStringLiteral("EMP1")), QStringLiteral("390_2014_EMP1.XML"));
  EXPECT_EQ(NombreFichero390_2014(2020, QStringLiteral("A001")), QStringLiteral("390_2020_A001.XML"));
}

// An empty folder with false as second argument becomes the program's own TEMP folder, created if
// need be. With true it stays empty. A folder that is set comes back the same for either argument.
TEST(SalidaModelo390_2014Carpeta, LaImpresionSinCarpetaVaALaTemporalDelProgramaNuncaALaDeTrabajo) {
  // The temporary root is declared before the application that lives in it, so it is destroyed
  // after it. The application has to exist before the first call, since the fallback folder is
  // looked up under its root.
  TRaizTemporal raiz;
  const std::unique_ptr<TAplicacion> a = AplicacionDuvuroEnRaiz(raiz);
  const QString temporal = CarpetaFichero390_2014(QString(), false);
  EXPECT_TRUE(temporal.endsWith(QStringLiteral("/DUVURO/TEMP/"))) << temporal.toStdString();
  EXPECT_TRUE(QFileInfo(temporal).isDir());
  // Both paths are made canonical first because the system's temporary folder may be reached
  // through a symbolic link, and a plain prefix comparison would then fail.
  EXPECT_TRUE(QDir(temporal).canonicalPath().startsWith(QDir(raiz.Ruta(QString())).canonicalPath()))
      << temporal.toStdString();
  EXPECT_NE(QDir(temporal).canonicalPath(), QDir::current().canonicalPath());
  // A folder set keeps its separator; "Fichero" never falls back.
  EXPECT_EQ(CarpetaFichero390_2014(QStringLiteral("/datos/aeat"), false), QStringLiteral("/datos/aeat/"));
  // A path that already ends in a separator does not get a second one, so either way of typing the
  // folder lets the file name be appended directly.
  EXPECT_EQ(CarpetaFichero390_2014(QStringLiteral("/datos/aeat/"), true), QStringLiteral("/datos/aeat/"));
  // The empty folder must stay empty here: adding the usual separator would turn it into "/", the
  // root of the disk.
  EXPECT_EQ(CarpetaFichero390_2014(QString(), true), QString());
}

// One row of the declarant table: the first fields are the input, and from tipo onwards come the
// values expected in the filled record. The texts are UTF-8 literals, so they go through
// QString::fromUtf8 to keep the accents.
struct TCasoDeclarante {
  const char* nombre;
  int tipoEmpresa;
  bool sociedad;
  const char* nombreEmpresa;
  bool conRepresentante;
  TiposdeEmpresa tipo;
  const char* razon, *nombrePersona, *nifRep, *nombreRep;
};
// GoogleTest finds this overload by the argument's type and prints the case's name. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const TCasoDeclarante& c, std::ostream* os) { *os << c.nombre; }

class SalidaModelo390_2014Declarante : public testing::TestWithParam<TCasoDeclarante> {};

TEST_P(SalidaModelo390_2014Declarante, ElDeclaranteYSuRepresentantePorTipoDeEmpresa) {
  const TCasoDeclarante& c = GetParam();
  TParametrosActual p;
  p.CIF = QStringLiteral("E12345678");
  p.Nombre = QString::fromUtf8(c.nombreEmpresa);
  p.TipoEmpresa = c.tipoEmpresa;
  p.EsSociedad = c.sociedad;
  p.Domicilio = QStringLiteral("Mayor");
  p.CodigoPostal = 28001;
  p.CodigoAdministracion = 28600;
  TRepresentante390 rep;
  rep.NIF = QStringLiteral("12345678Z");
  rep.Nombre = QStringLiteral("Ana Ruiz");
  rep.Direccion = QStringLiteral("Sol");
  rep.CodigoPostal = 41001;
  QList<TRepresentante390> reps;
  if (c.conRepresentante) reps << rep;
  TDatosSalida390 d;
  d.Internet = true;
  d.Ano = 2014;
  // Declaration type 2 must come out as Sustitutiva, and the number in Anterior must travel with
  // it.
  d.TipoDeclaracion = 2;
  d.Anterior = QStringLiteral("3901234567890");
  d.FechaEmision = 20150130;
  // One cell of each of four kinds. Each must reach the indexed property of its own kind, under
  // the same number.
  d.Celdas = {{tcImporte390, 86, 216.2}, {tcTexto390, 4, QStringLiteral("Comercio")}, {tcNumero390, 47, 80.0},
              {tcFecha390, 1, 20130115}};
  // Given without its final separator on purpose: the record is expected to hold "/datos/aeat/",
  // ready to be joined to the file name.
  p.RutaFicherosAEAT = QStringLiteral("/datos/aeat");
  RegistroModelo390 r;
  InicializarModelo390(r);
  RellenarModelo390_2014(r, d, p, reps, QStringLiteral("EMP1"));
  EXPECT_EQ(r.RutaFichero, QStringLiteral("/datos/aeat/"));
  EXPECT_EQ(r.NombreFichero, QStringLiteral("390_2014_EMP1.XML"));
  EXPECT_TRUE(r.Sustitutiva);
  EXPECT_EQ(r.Anterior, QStringLiteral("3901234567890"));
  EXPECT_EQ(r.FechaEmision, 20150130);
  EXPECT_EQ(r.Ejercicio, 2014);
  EXPECT_EQ(r.Administracion, 28600);
  // EXPECT_EQ compares doubles exactly, so the amount must be carried over with no arithmetic or
  // rounding on the way.
  EXPECT_EQ(r.Importes(86), 216.2);
  EXPECT_EQ(r.Textos(4), QStringLiteral("Comercio"));
  EXPECT_EQ(r.Numeros(47), 80.0);
  EXPECT_EQ(r.Fechas(1), 20130115);
  EXPECT_EQ(r.TipodeEmpresa, c.tipo);
  EXPECT_EQ(r.RazonSocial, QString::fromUtf8(c.razon));
  EXPECT_EQ(r.Nombre, QString::fromUtf8(c.nombrePersona));
  EXPECT_EQ(r.NIFRep, QString::fromUtf8(c.nifRep));
  EXPECT_EQ(r.NombreRep, QString::fromUtf8(c.nombreRep));
}

// "García Pérez,  Juan " splits at the comma into RazonSocial "García Pérez" and a trimmed Nombre
// "Juan", while NombreRep keeps the text untouched, spaces included. With no comma, kind 4 puts
// the whole name in Nombre; kind 9 puts it in RazonSocial. A company leaves the representative's
// fields empty even when one is supplied. Kinds 5 and 7 take the representative from the list, or
// the company's own NIF and name if the list is empty. Kinds 4 and 9 end up as their own
// representative.
INSTANTIATE_TEST_SUITE_P(
    Casos, SalidaModelo390_2014Declarante,
    testing::Values(
        TCasoDeclarante{"Sociedad", 1, true, "Alfa SL", true, TiposdeEmpresa::tpJuridica, "Alfa SL", "", "", ""},
        TCasoDeclarante{"PersonaConComa", 4, false, "García Pérez,  Juan ", false, TiposdeEmpresa::tpFisica,
                        "García Pérez", "Juan", "E12345678", "García Pérez,  Juan "},
        TCasoDeclarante{"PersonaSinComa", 4, false, "Juan García", false, TiposdeEmpresa::tpFisica, "", "Juan García",
                        "E12345678", "Juan García"},
        TCasoDeclarante{"ComunidadSieteConRepresentante", 7, false, "Hermanos Sol CB", true,
                        TiposdeEmpresa::tpComunidad, "Hermanos Sol CB", "", "12345678Z", "Ana Ruiz"},
        TCasoDeclarante{"ComunidadCincoSinRepresentante", 5, false, "Hermanos Sol CB", false,
                        TiposdeEmpresa::tpComunidad, "Hermanos Sol CB", "", "E12345678", "Hermanos Sol CB"},
        TCasoDeclarante{"OtroTipoConRepresentanteEsLaPropiaEmpresa", 9, false, "Otro", true, TiposdeEmpresa::tpFisica,
                        "Otro", "", "E12345678", "Otro"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// One row of the checks table: page 1's activity and its key, the six boxes of the formula, and
// the errors expected as page and text. The errors are compared in order, and an empty list means
// the return passes.
struct TCasoErrores {
  const char* nombre;
  const char* actividad;
  const char* clave;
  double c86, c95, c96, c524, c97, c98;
  std::vector<std::pair<int, const char*>> errores;
};
void PrintTo(const TCasoErrores& c, std::ostream* os) { *os << c.nombre; }

class SalidaModelo390_2014Errores : public testing::TestWithParam<TCasoErrores> {};

constexpr const char* kActividad = "Actividad principal obligatoria";
// The table tries both sides of this range: "0", "7" and an empty key are refused, while "1" and
// "6" pass.
constexpr const char* kClave = "La clave de la Actividad principal debe estar comprendida entre 1 y 6";
constexpr const char* kCasilla86 = "La casilla 86 debe ser igual a [95 - 96 - 524 - 97 - 98]";

TEST_P(SalidaModelo390_2014Errores, LasTresComprobaciones) {
  const TCasoErrores& c = GetParam();
  TRaizTemporal raiz;
  const std::unique_ptr<TAplicacion> a = AplicacionDuvuroEnRaiz(raiz);
  // Fixes the currency, so that the cases, which go down to the cent, do not depend on whatever
  // the application starts with.
  a->Moneda = MoEuros;
  RegistroModelo390 r;
  InicializarModelo390(r);
  r.setTextos(4, QString::fromUtf8(c.actividad));
  r.setTextos(10, QString::fromUtf8(c.clave));
  const std::pair<int, double> cajas[] = {{86, c.c86}, {95, c.c95}, {96, c.c96}, {524, c.c524}, {97, c.c97},
                                          {98, c.c98}};
  for (const auto& [n, v] : cajas) r.setImportes(n, v);
  QStringList obtenidos, esperados;
  // Expected and obtained errors are flattened to "page: text" lines, so one comparison covers
  // number, order, page and wording, and a failure prints both lists readably.
  for (const TError390& e : ErroresModelo390_2014(r)) obtenidos << QString::number(e.Pagina) + ": " + e.Texto;
  for (const auto& [p, t] : c.errores) esperados << QString::number(p) + ": " + QString::fromUtf8(t);
  EXPECT_EQ(obtenidos, esperados);
}

// "Correcta" balances because 130 - 10 - 5 - 10 - 5 = 100; with 100.01 in box 86 the check fails,
// so a single cent is not tolerated. "NegativosIguales" gives 0 - 30 - 0 - 10 - 0 = -40 and
// passes, so the sign is kept and a negative result is not an error in itself.
// "SinActividadNiClave" expects two errors from page 1: the first failure does not stop the later
// checks.
INSTANTIATE_TEST_SUITE_P(
    Casos, SalidaModelo390_2014Errores,
    testing::Values(
        TCasoErrores{"Correcta", "Comercio", "1", 100, 130, 10, 5, 10, 5, {}},
        TCasoErrores{"EjemploB", "Comercio", "1", 216.2, 130, 0, 0, 0, 0, {{6, kCasilla86}}},
        TCasoErrores{"UnCentimoDeDiferencia", "Comercio", "6", 100.01, 130, 10, 5, 10, 5, {{6, kCasilla86}}},
        TCasoErrores{"Clave7", "Comercio", "7", 0, 0, 0, 0, 0, 0, {{1, kClave}}},
        TCasoErrores{"ClaveCero", "Comercio", "0", 0, 0, 0, 0, 0, 0, {{1, kClave}}},
        TCasoErrores{"SinActividadNiClave", "", "", 0, 0, 0, 0, 0, 0, {{1, kActividad}, {1, kClave}}},
        TCasoErrores{"NegativosIguales", "Comercio", "1", -40, 0, 30, 0, 10, 0, {}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// Worked example B's boxes and page-1 texts as the screen's cells.
TCeldas390 CeldasEjemploB() {
  // Activity and key are both filled in, so the page 1 checks pass and the only error left in this
  // example is that of box 86.
  TCeldas390 c{{tcTexto390, 4, QStringLiteral("Comercio al por menor")},
               {tcTexto390, 10, QStringLiteral("1")},
               {tcTexto390, 16, QStringLiteral("651.1")}};
  // The result follows from the figures: 378 + 5.2 = 383.2 in box 47, less 147 is 236.2 in boxes
  // 65 and 84, less the 20 of box 85 is 216.2 in box 86. Box 95 holds 130 and boxes 96, 524, 97
  // and 98 are absent, so the check wants 130 and fails. Tests using these cells must therefore
  // expect the error questions.
  const std::pair<int, double> cajas[] = {
      {5, 1100},   {6, 231},     {647, 500},   {648, 105},  {653, 1000}, {654, 1000}, {655, 210},
      {601, 100},  {602, 5.2},   {605, 700},   {606, 147},  {48, 700},   {49, 147},   {27, 200},
      {28, 42},    {95, 130},    {85, 20},     {33, 1800},  {34, 378},   {47, 383.2}, {64, 147},
      {65, 236.2}, {84, 236.2},  {86, 216.2},  {102, 100},  {99, 1000},  {108, 2100}};
  for (const auto& [n, v] : cajas) c << TCelda390{tcImporte390, n, v};
  return c;
}

class SalidaModelo390_2014Motores : public salida390_prueba::FSalida390 {
 protected:
  // The date given to the base class is the day the stamp test later finds as 20150210; changing
  // it here means changing it there.
  SalidaModelo390_2014Motores()
      : FSalida390(QDate(2015, 2, 10), {33, 481, 482}, QStringLiteral("Comercial Beta SL"), QStringLiteral("Madrid")) {}
  // Internet true is the output to a file, which asks its questions; false is the printing one,
  // which goes to the agency's page after a plain notice.
  TDatosSalida390 Datos(bool Internet) {
    TDatosSalida390 d;
    d.Internet = Internet;
    d.Ano = 2014;
    d.TipoDeclaracion = 1;
    d.FechaEmision = 20150130;
    d.Celdas = CeldasEjemploB();
    return d;
  }
  // The same with box 86 equal to 95 - 96 - 524 - 97 - 98: no error.
  TDatosSalida390 DatosSinErrores(bool Internet) {
    TDatosSalida390 d = Datos(Internet);
    // The kind is compared as well as the number because numbers repeat between kinds: 47 is an
    // amount in example B and a tcNumero390 cell in the declarant test. The new value is box 95's
    // 130 with nothing to subtract.
    for (TCelda390& c : d.Celdas)
      if (c.Tipo == tcImporte390 && c.Numero == 86) c.Valor = 130.0;
    return d;
  }
  // Servicio is "PIR" for the file output and "IMP" for printing. The file's path goes
  // percent-encoded, its slashes included, because it is a value inside the query.
  static QString Direccion(const char* Host, const char* Servicio, const QString& Fichero) {
    return QString::fromLatin1(Host) + QStringLiteral("/es13/h/servurlp.html?WEB=INTERNET&PRG=390&EJE=2014&VER=1.00&URL=") +
           QString::fromLatin1(Servicio) + QStringLiteral("&IDI=E&EXT=?FIC=") +
           QString::fromLatin1(QUrl::toPercentEncoding(Fichero));
  }
  QString Fichero() const { return carpeta.path() + QStringLiteral("/390_2014_EMP1.XML"); }
};

TEST_P(SalidaModelo390_2014Motores, ConErroresYSinQuererlosNoHayFicheroNiPagina) {
  // Answers are used up in the order the questions are asked, so they must be queued before the
  // call and in that same order.
  Mensajes().Responder(false);  // no list
  Mensajes().Responder(false);  // not in spite of the errors
  EXPECT_FALSE(GenerarFicheroXML390_2014(*informe, Datos(true)));
  EXPECT_FALSE(QFileInfo::exists(Fichero()));
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"Se han detectado errores en la generación del fichero|Confirme si desea visualizar una "
                         "relación de los mismos",
                         "Confirme si desea generar el fichero a pesar de los errores|"}));
}

TEST_P(SalidaModelo390_2014Motores, AunConErroresElFicheroEsElDoradoYLaPaginaSeAbreSoloSiSeQuiere) {
  for (bool web : {false, true}) {
    // Both recorders are emptied on each turn; otherwise the second turn would also count the
    // messages of the first.
    Mensajes().Limpiar();
    Escritorio().Limpiar();
    Mensajes().Responder(false);  // no list
    Mensajes().Responder(true);   // write it all the same
    Mensajes().Responder(web);    // the agency's page
    // True is expected whatever the answer about the page: the result speaks of the file alone. On
    // the second turn the file of the first is still there, and it is replaced without a further
    // question.
    EXPECT_TRUE(GenerarFicheroXML390_2014(*informe, Datos(true)));
    QFile f(Fichero());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An empty difference means the file matches; when it does not, the failure shows the
    // difference itself.
    EXPECT_EQ(DiferenciaConDorado(f.readAll(), LeerDorado(QStringLiteral("390-2014-salida.xml"))), QString());
    const QStringList textos = Mensajes().Textos();
    // This is an ASSERT because at(2) below needs a third message to exist.
    ASSERT_EQ(textos.size(), 3);
    EXPECT_EQ(textos.at(2), QStringLiteral("Ficheros generados: ") + Fichero() +
                                QStringLiteral("|¿ Desea acceder a la página Web de la Agencia Tributaria ?"));
    EXPECT_EQ(Escritorio().direcciones,
              web ? QStringList{Direccion("https://p390.prueba", "PIR", Fichero())} : QStringList());
  }
}

// A year after the last design the program holds: the refusal names the
// model and the last year known; no file, no page.
TEST_P(SalidaModelo390_2014Motores, UnEjercicioSinDisenoSeRechazaSinFichero) {
  // No answers are queued and a single message is expected: the year is refused before the checks,
  // although these cells would fail the one on box 86.
  TDatosSalida390 d = Datos(true);
  d.Ano = 2016;
  EXPECT_FALSE(GenerarFicheroXML390_2014(*informe, d));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El programa no dispone del diseño del modelo 390 del ejercicio 2016: el "
                                             "último ejercicio que conoce es 2015|"});
  EXPECT_FALSE(QFileInfo::exists(Fichero()));
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
}

TEST_P(SalidaModelo390_2014Motores, SinCarpetaElFicheroPreguntaYNoEscribe) {
  // First the folder is not set at all, then it is set to a path that does not exist; each has its
  // own question. Declining ends the output with that one message, so the folder is settled before
  // the boxes are checked.
  ParametrosActual().RutaFicherosAEAT.clear();
  Mensajes().Responder(false);
  EXPECT_FALSE(GenerarFicheroXML390_2014(*informe, Datos(true)));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Debe configurar la ruta en donde se grabará el fichero|Confirme si desea indicarla"});
  ParametrosActual().RutaFicherosAEAT = carpeta.path() + QStringLiteral("/NOEXISTE");
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  EXPECT_FALSE(GenerarFicheroXML390_2014(*informe, Datos(true)));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"La ruta para grabar el fichero no existe|Confirme si desea indicarla"});
  EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::Files).isEmpty());
}

TEST_P(SalidaModelo390_2014Motores, LaImpresionQueNoPuedeEscribirNoAbreLaPagina) {
  // A folder that does not exist: "Impresión" does not ask for it, the
  // writer says it cannot create the file, and the page stays closed.
  ParametrosActual().RutaFicherosAEAT = carpeta.path() + QStringLiteral("/NOEXISTE");
  // The corrected cells keep the error questions out of the way, which leaves the writer's message
  // as the only one.
  EXPECT_FALSE(GenerarFicheroXML390_2014(*informe, DatosSinErrores(false)));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Se ha producido un error en la creación del fichero XML|Revise la ruta de creación del fichero"});
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
}

TEST_P(SalidaModelo390_2014Motores, LaImpresionSinCarpetaEscribeEnLaTemporalDelPrograma) {
  ParametrosActual().RutaFicherosAEAT.clear();
  EXPECT_TRUE(GenerarFicheroXML390_2014(*informe, DatosSinErrores(false)));
  const QString temporal = CarpetaFichero390_2014(QString(), false) + QStringLiteral("390_2014_EMP1.XML");
  // The file has to fall under the test's own root; the check on the working folder below catches
  // a path built from an empty folder.
  EXPECT_TRUE(temporal.startsWith(raiz.Ruta(QString()))) << temporal.toStdString();
  EXPECT_TRUE(QFileInfo::exists(temporal));
  EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("390_2014_EMP1.XML"))));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Se va a acceder a la página Web de la Agencia Tributaria|para generar la predeclaración"});
  EXPECT_EQ(Escritorio().direcciones, QStringList{Direccion("https://servicios.prueba", "IMP", temporal)});
}

TEST_P(SalidaModelo390_2014Motores, ElSelloDeCadaSalidaEnSuColumna) {
  // The two stamps start with different dates, both earlier than the fixture's, so each step shows
  // which column moved and which was left alone.
  e->Insertar(481, {{"ANO", 2014}, {"TIPDEC", 1}, {"FECEMI", 20150130}, {"FECLIS", 20150101}, {"FECFIC", 20150102}});
  auto sellos = [this] {
    const QVariantMap c = e->Filas(481, QStringLiteral("ANO,TIPDEC")).value(0);
    return QString::number(c.value("FECLIS").toInt()) + "/" + QString::number(c.value("FECFIC").toInt());
  };
  // The fourth argument picks the column, FECFIC when true and FECLIS when false; the fifth writes
  // the current date or, when false, clears it. The three calls build on each other:
  // 20150101/20150102 becomes 20150101/20150210, then 0/20150210, then 0/0.
  SellarSalida390_2014(481, 2014, 1, true, true);
  EXPECT_EQ(sellos(), "20150101/20150210");
  SellarSalida390_2014(481, 2014, 1, false, false);
  EXPECT_EQ(sellos(), "0/20150210");
  SellarSalida390_2014(481, 2014, 1, true, false);
  EXPECT_EQ(sellos(), "0/0");
}

TEST_P(SalidaModelo390_2014Motores, ElBorradorSaleDeLoGrabadoYSiempreEnPDF) {
  // The draft fills the natural-person block only for some kinds of company, so the fixture's
  // company is turned into one of kind 4 here.
  ParametrosActual().EsSociedad = false;
  ParametrosActual().TipoEmpresa = 4;
  e->Insertar(481, {{"ANO", 2014}, {"TIPDEC", 2}, {"FECEMI", 20150130}, {"DECANT", "3901234567890"}});
  e->Insertar(33, {{"COD", 1}, {"NUM", 1}, {"REP", "*"}, {"NIF", "12345678Z"}, {"NOMCOM", "Ana Ruiz"}, {"POS", 8001}});
  // The cells are stored under the same year and declaration type as the header row in 481; the
  // draft is then asked for with that pair and nothing else.
  GrabarCeldas390(AlmacenCeldas390_2014(), {2014, 2},
                  {{tcImporte390, 86, 216.2}, {tcTexto390, 4, QStringLiteral("COMERCIO")}, {tcEntero390, 3, 7}});
  QList<TOperacionBorrador> operaciones;
  // The observer holds a reference to the local list, so it has to be removed before the test
  // ends, as is done right after printing.
  EstablecerObservadorBorradores([&](const TOperacionBorrador& o) { operaciones << o; });
  ImprimirBorradorGuardado390_2014(481, 2014, 2);
  EstablecerObservadorBorradores({});
  QStringList textos;
  int salidaPdf = 0;
  for (const TOperacionBorrador& o : operaciones) {
    if (o.Operacion == 1 && !o.Valor.isEmpty()) textos << o.Nombre + "=" + o.Valor;
    if (o.Operacion == 4) ++salidaPdf;
    EXPECT_NE(o.Operacion, 5) << "never on screen";
  }
  EXPECT_EQ(salidaPdf, 1);
  // Declaration type 2 shows as the X, and DECANT as the earlier number. The postcode is stored as
  // the number 8001 and must be printed with five digits, "08001".
  for (const char* t : {"EtiEjercicio=2014", "EtiNIF1=B12345674", "EtiSustitutiva=X", "EtiAnterior=3901234567890",
                        "EtiNIFFisicas=12345678Z", "EtiNombreFisicas=Ana Ruiz", "EtiPostalFisicas=08001",
                        "EtiTexto4=COMERCIO"})
    EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << "\n" << textos.join('\n').toStdString();
  // Only the start of the amount is compared, which leaves the format of its decimals open.
  EXPECT_TRUE(std::any_of(textos.begin(), textos.end(),
                          [](const QString& t) { return t.startsWith(QStringLiteral("EtiImporte86=216")); }))
      << textos.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, SalidaModelo390_2014Motores, testing::Values(mbLocal, mbFirebird),
                         [](const testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace
