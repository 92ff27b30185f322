// The XML text writer: the bytes of a document line by line, the escapes,
// the values it leaves out, the characters it refuses and the write that
// fails part of the way.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/Errores.h"
#include "common/FicheroAgencia.h"
#include "support/FicheroDorado.h"
#include "support/FicheroQueFalla.h"
#include "support/MensajesGuionados.h"
#include "support/ValidacionXML.h"
#include "tax/data/FuncionesXML.h"

namespace {

const QString kErrorCreacion =
    QStringLiteral("Se ha producido un error en la creación del fichero XML|Revise la ruta de creación del fichero");

QByteArray leer(const QString& Fichero) {
  QFile f(Fichero);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FuncionesXML : public testing::Test {
 protected:
  void SetUp() override { Mensajes().Limpiar(); }
  void TearDown() override { EstablecerFabricaFicheroAgencia({}); }
  QString Carpeta() const { return dir.path(); }
  QTemporaryDir dir;
  TEscritorXML x;
};

TEST_F(FuncionesXML, UnDocumentoPequenoEsElDoradoByteAByte) {
  ASSERT_FALSE(x.CrearFicheroXML(Carpeta() + QLatin1Char('/'), QStringLiteral("390_EMP1"), false));
  x.CabeceraXML();
  x.AbrirEtiqueta(QStringLiteral("AEATIVA2010"));
  x.EscribirEtiquetaVacia(QStringLiteral("DecSustitutiva"));
  x.EscribirElemento(QStringLiteral("RazonSocial"), QStringLiteral("A & B"));
  x.EscribirElemento(QStringLiteral("Vacio"), QString());
  x.EscribirElementoFormateado(QStringLiteral("VacioFormateado"), QString(), 7, 37);
  x.EscribirElemento(QStringLiteral("Blanco"), QStringLiteral(" "));
  x.EscribirElemento(QStringLiteral("Texto"), QStringLiteral("1 < 2 & 3 > 0"));
  // Accents fold to the plain letter, Ñ stays; the blanks up to the width
  // stay inside the element.
  x.EscribirElementoFormateado(QStringLiteral("Ape1"), QStringLiteral("García"), 6, 15);
  x.EscribirElementoFormateado(QStringLiteral("Nombre"), QStringLiteral("Ñandú"), 6, 15);
  x.EscribirElementoFormateado(QStringLiteral("Telefono"), QStringLiteral("91 123 45 67"), 3, 9);
  x.EscribirElementoFormateado(QStringLiteral("JustDecAnterior"), QStringLiteral("123"), 3, 13);
  // The test for an empty value comes before normalising.
  x.EscribirElementoFormateado(QStringLiteral("Epigrafe"), QStringLiteral("@@"), 11, 5);
  x.EscribirEtiquetaVacia(QStringLiteral("Art.6.5_SI"));
  x.CerrarEtiqueta(QStringLiteral("AEATIVA2010"));
  // Nothing reaches the disk before the document is closed.
  EXPECT_FALSE(QFileInfo::exists(x.Fichero()));
  ASSERT_FALSE(x.CerrarFicheroXML());
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  EXPECT_EQ(x.Fichero(), Carpeta() + QStringLiteral("/390_EMP1.XML"));
  const QByteArray bytes = leer(x.Fichero());
  EXPECT_EQ(DiferenciaConDorado(bytes, LeerDorado(QStringLiteral("390-escritor.xml"))), QString());
  EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
  const TResultadoValidacion v = ComprobarXMLBienFormado(x.Fichero());
  EXPECT_EQ(v.Codigo, 0) << v.PrimerError.toStdString();
}

struct TCasoNombre {
  const char* nombre;
  const char* ruta;  // below the temporary folder
  const char* fichero;
  bool completo;
  const char* esperado;  // below the temporary folder
};

class NombresXML : public FuncionesXML, public testing::WithParamInterface<TCasoNombre> {};

TEST_P(NombresXML, ElNombreSeUneSinSeparadorDoble) {
  const TCasoNombre c = GetParam();
  ASSERT_FALSE(x.CrearFicheroXML(Carpeta() + QString::fromUtf8(c.ruta), QString::fromUtf8(c.fichero), c.completo));
  x.CabeceraXML();
  ASSERT_FALSE(x.CerrarFicheroXML());
  EXPECT_EQ(x.Fichero(), Carpeta() + QString::fromUtf8(c.esperado));
  EXPECT_EQ(leer(Carpeta() + QString::fromUtf8(c.esperado)),
            QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NombresXML,
    testing::Values(TCasoNombre{"CarpetaConSeparador", "/", "390_EMP1", false, "/390_EMP1.XML"},
                    TCasoNombre{"CarpetaSinSeparador", "", "390_EMP1", false, "/390_EMP1.XML"},
                    TCasoNombre{"CarpetaConBarraInvertida", "\\", "390_EMP1", false, "/390_EMP1.XML"},
                    TCasoNombre{"NombreCompleto", "/", "390__2012_EMP1.XML", true, "/390__2012_EMP1.XML"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(FuncionesXML, UnaCarpetaQueNoExisteOUnNombreQueNoEsPlanoNoAbrenDocumento) {
  EXPECT_TRUE(x.CrearFicheroXML(Carpeta() + QStringLiteral("/NOEXISTE/"), QStringLiteral("390_EMP1"), false));
  EXPECT_FALSE(x.Abierto());
  EXPECT_TRUE(x.CrearFicheroXML(Carpeta() + QLatin1Char('/'), QStringLiteral("../390_EMP1"), false));
  EXPECT_FALSE(x.Abierto());
  EXPECT_EQ(Mensajes().Textos(), QStringList({kErrorCreacion, kErrorCreacion}));
  EXPECT_TRUE(QDir(Carpeta()).entryList(QDir::Files).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(Carpeta()).path() + QStringLiteral("/390_EMP1.XML")));
}

TEST_F(FuncionesXML, EscribirSinDocumentoAbiertoEsUnErrorDeFichero) {
  EXPECT_THROW(x.AbrirEtiqueta(QStringLiteral("AEATIVA2010")), ErrorFichero);
  EXPECT_THROW(x.EscribirElemento(QStringLiteral("NIF"), QString()), ErrorFichero);
  EXPECT_THROW(x.CerrarFicheroXML(), ErrorFichero);
  ASSERT_FALSE(x.CrearFicheroXML(Carpeta(), QStringLiteral("390_EMP1"), false));
  x.CabeceraXML();
  ASSERT_FALSE(x.CerrarFicheroXML());
  EXPECT_THROW(x.CabeceraXML(), ErrorFichero);
}

TEST_F(FuncionesXML, UnaEscrituraQueFallaNoDejaMedioDocumentoYConservaElAnterior) {
  const QString fichero = Carpeta() + QStringLiteral("/390_EMP1.XML");
  {
    QFile anterior(fichero);
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("ANTERIOR");
  }
  EstablecerFabricaFicheroAgencia([](const QString& f) { return std::make_unique<TFicheroQueFalla>(f, 10); });
  ASSERT_FALSE(x.CrearFicheroXML(Carpeta(), QStringLiteral("390_EMP1"), false));
  x.CabeceraXML();
  x.EscribirElemento(QStringLiteral("NIF"), QStringLiteral("B12345678"));
  EXPECT_TRUE(x.CerrarFicheroXML());
  EXPECT_EQ(Mensajes().Textos(), QStringList{kErrorCreacion});
  EXPECT_EQ(leer(fichero), QByteArray("ANTERIOR"));
  EXPECT_EQ(QDir(Carpeta()).entryList(QDir::Files), QStringList{QStringLiteral("390_EMP1.XML")});
}

struct TCasoCaracter {
  const char* nombre;
  char32_t caracter;
  bool admitido;
};

class CaracteresXML : public FuncionesXML, public testing::WithParamInterface<TCasoCaracter> {};

TEST_P(CaracteresXML, UnCaracterQueXMLNoAdmiteRechazaElDocumentoEntero) {
  const TCasoCaracter c = GetParam();
  QString valor = QStringLiteral("ANA");
  if (c.caracter > 0xFFFF)
    valor += QString::fromUcs4(&c.caracter, 1);
  else
    valor += QChar(static_cast<char16_t>(c.caracter));
  ASSERT_FALSE(x.CrearFicheroXML(Carpeta(), QStringLiteral("390_EMP1"), false));
  x.CabeceraXML();
  x.AbrirEtiqueta(QStringLiteral("Ident"));
  x.EscribirElemento(QStringLiteral("NIF"), QStringLiteral("B12345678"));
  x.EscribirElemento(QStringLiteral("Nombre"), valor);
  x.CerrarEtiqueta(QStringLiteral("Ident"));
  EXPECT_EQ(x.CerrarFicheroXML(), !c.admitido);
  EXPECT_EQ(QFileInfo::exists(x.Fichero()), c.admitido);
  if (c.admitido) {
    EXPECT_TRUE(Mensajes().Textos().isEmpty());
    EXPECT_EQ(ComprobarXMLBienFormado(x.Fichero()).Codigo, 0);
  } else {
    EXPECT_EQ(Mensajes().Textos(),
              QStringList{QStringLiteral("Se ha producido un error en la creación del fichero XML|El elemento Nombre "
                                         "contiene un carácter que no se puede escribir en XML")});
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, CaracteresXML,
                         testing::Values(TCasoCaracter{"Control", 0x01, false},
                                         TCasoCaracter{"TabuladorVertical", 0x0B, false},
                                         TCasoCaracter{"NoCaracter", 0xFFFE, false},
                                         TCasoCaracter{"SustitutoSuelto", 0xD800, false},
                                         TCasoCaracter{"Tabulador", 0x09, true},
                                         TCasoCaracter{"FueraDelPlanoBasico", 0x1F600, true}),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
