// The agency's file of the Modelo 390 of 2012 and 2013: its name with two
// underscores, the declarant (communities of property are only kinds 5
// and 8 in these years), and on both engines the whole output of worked
// example C against its golden document, the folder asked for either
// output, and the agency's page left closed when the file cannot be
// written.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "data/Tablas.h"
#include "listings/data/Informe.h"
#include "platform/rtl/Reloj.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/Entorno.h"
#include "support/EscritorioGuionado.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "tax/data/vat/CeldasModelo390.h"
#include "tax/data/ModelosPDF_XML.h"
#include "tax/data/vat/SalidaModelo390.h"
#include "tax/data/vat/SalidaModelo390_2012.h"
#include "PruebaSalida390.h"

namespace {

using ModelosPDF_XML::TiposdeEmpresa;

TEST(SalidaModelo390_2012Nombre, DosGuionesBajosElAnoYElCodigoDeLaEmpresa) {
  EXPECT_EQ(NombreFichero390_2012(2012, QStringLiteral("EMP1")), QStringLiteral("390__2012_EMP1.XML"));
  EXPECT_EQ(NombreFichero390_2012(2013, QStringLiteral("A001")), QStringLiteral("390__2013_A001.XML"));
}

// Kind 7 became a community of property only from 2014: here it files with
// the company's own data, never its representative's.
TEST(SalidaModelo390_2012Declarante, ElTipoSieteNoEsComunidadYElCincoSi) {
  TParametrosActual p;
  p.CIF = QStringLiteral("E12345678");
  p.Nombre = QStringLiteral("Hermanos Sol CB");
  p.RutaFicherosAEAT = QStringLiteral("/datos/aeat");
  p.TiempoEsperaAEAT = 25;
  p.CodigoAdministracion = 28600;
  TRepresentante390 rep;
  rep.NIF = QStringLiteral("12345678Z");
  rep.Nombre = QStringLiteral("Ana Ruiz");
  TDatosSalida390 d;
  d.Ano = 2013;
  d.FechaEmision = 20140130;
  d.Celdas = {{tcImporte390, 86, 178.5}, {tcTexto390, 34, QStringLiteral("*")}};
  for (const auto& [tipo, esperado, nif] : {std::tuple{7, TiposdeEmpresa::tpFisica, "E12345678"},
                                            std::tuple{5, TiposdeEmpresa::tpComunidad, "12345678Z"},
                                            std::tuple{8, TiposdeEmpresa::tpComunidad, "12345678Z"}}) {
    p.TipoEmpresa = tipo;
    RegistroModelo390 r;
    InicializarModelo390(r);
    RellenarModelo390_2012(r, d, p, {rep}, QStringLiteral("EMP1"));
    EXPECT_EQ(r.TipodeEmpresa, esperado) << tipo;
    EXPECT_EQ(r.NIFRep, QString::fromLatin1(nif)) << tipo;
    EXPECT_EQ(r.RutaFichero, QStringLiteral("/datos/aeat/"));
    EXPECT_EQ(r.NombreFichero, QStringLiteral("390__2013_EMP1.XML"));
    EXPECT_EQ(r.TiempoEspera, 25);
    EXPECT_EQ(r.Ejercicio, 2013);
    EXPECT_EQ(r.FechaEmision, 20140130);
    EXPECT_EQ(r.Administracion, 28600);
    EXPECT_EQ(r.Importes(86), 178.5);
    EXPECT_EQ(r.Textos(34), QStringLiteral("*"));
  }
}

// Worked example C as the screen's cells: page 1's activity and the boxes.
TCeldas390 CeldasEjemploC() {
  TCeldas390 c{{tcTexto390, 4, QStringLiteral("Comercio al por menor")},
               {tcTexto390, 10, QStringLiteral("1")},
               {tcTexto390, 16, QStringLiteral("651.1")}};
  const std::pair<int, double> cajas[] = {
      {529, 1000}, {530, 180}, {527, 100}, {528, 8},   {37, 100},   {38, 1},      {629, 200},  {630, 42},
      {25, 200},   {26, 42},   {605, 100}, {606, 10.5}, {33, 1300}, {34, 230},    {47, 231},   {48, 100},
      {49, 10.5},  {56, 200},  {57, 42},   {64, 52.5}, {65, 178.5}, {84, 178.5},  {86, 178.5}, {102, 100},
      {99, 1000},  {108, 1100}};
  for (const auto& [n, v] : cajas) c << TCelda390{tcImporte390, n, v};
  return c;
}

class SalidaModelo390_2012Motores : public salida390_prueba::FSalida390 {
 protected:
  SalidaModelo390_2012Motores()
      : FSalida390(QDate(2013, 2, 10), {33}, QStringLiteral("Comercial Gamma SL"),
                   QStringLiteral("Alcalá de Henares")) {}
  static TDatosSalida390 Datos(bool Internet) {
    TDatosSalida390 d;
    d.Internet = Internet;
    d.Ano = 2012;
    d.FechaEmision = 20130130;
    d.Celdas = CeldasEjemploC();
    return d;
  }
  QString Fichero() const { return carpeta.path() + QStringLiteral("/390__2012_EMP1.XML"); }
};

// Example C has no payments, so box 86 fails its check: written all the
// same on the user's word.
TEST_P(SalidaModelo390_2012Motores, ElEjemploCEsElDoradoYLaPaginaDePresentacionSeAbreSiSeQuiere) {
  Mensajes().Responder(false);  // no list
  Mensajes().Responder(true);   // write it all the same
  Mensajes().Responder(true);   // the agency's page
  EXPECT_TRUE(GenerarFicheroXML390_2012(*informe, Datos(true)));
  QFile f(Fichero());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(DiferenciaConDorado(f.readAll(), LeerDorado(QStringLiteral("390-2012-ejemploC.xml"))), QString());
  EXPECT_EQ(Mensajes().Textos().mid(1).join('\n'),
            QStringLiteral("Confirme si desea generar el fichero a pesar de los errores|\nFicheros generados: ") +
                Fichero() + QStringLiteral("|¿ Desea acceder a la página Web de la Agencia Tributaria ?"));
  EXPECT_EQ(Escritorio().direcciones,
            QStringList{QStringLiteral("https://p390.prueba/es13/h/servurlp.html?WEB=INTERNET&PRG=390&EJE=2012&VER=1.00"
                                       "&URL=PIR&IDI=E&EXT=?FIC=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(Fichero()))});
}

// A community of property (kind 8) files with its representative as read
// from file 33.
TEST_P(SalidaModelo390_2012Motores, LaComunidadTomaSuRepresentanteDelFichero33) {
  e->Insertar(33, {{"COD", 1}, {"NUM", 1}, {"REP", "*"}, {"NIF", "12345678Z"}, {"NOMCOM", "Ana Ruiz"}, {"POS", 28001}});
  TParametrosActual& p = ParametrosActual();
  p.EsSociedad = false;
  p.TipoEmpresa = 8;
  RegistroModelo390 r;
  InicializarModelo390(r);
  RellenarModelo390_2012(r, Datos(true), p, LeerRepresentantes390(), QStringLiteral("EMP1"));
  EXPECT_EQ(r.TipodeEmpresa, TiposdeEmpresa::tpComunidad);
  EXPECT_EQ(r.NIFRep, QStringLiteral("12345678Z"));
  EXPECT_EQ(r.NombreRep, QStringLiteral("Ana Ruiz"));
}

// The file that cannot be written (a folder stands where it would go):
// the writer says so and neither page is opened.
TEST_P(SalidaModelo390_2012Motores, UnFicheroQueNoSePuedeEscribirNoAbreNingunaPagina) {
  ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("390__2012_EMP1.XML")));
  for (bool internet : {false, true}) {
    Mensajes().Limpiar();
    Mensajes().Responder(false);  // no list
    Mensajes().Responder(true);   // write it all the same
    EXPECT_FALSE(GenerarFicheroXML390_2012(*informe, Datos(internet)));
    EXPECT_EQ(Mensajes().Textos().value(2),
              QStringLiteral("Se ha producido un error en la creación del fichero XML|Revise la ruta de creación del "
                             "fichero"));
    EXPECT_EQ(Mensajes().Textos().size(), 3);
  }
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, SalidaModelo390_2012Motores, testing::Values(mbLocal, mbFirebird),
                         [](const testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace
