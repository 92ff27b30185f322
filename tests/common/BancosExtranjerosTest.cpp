// The countries of foreign IBANs: each country's length against the example
// IBAN the IBAN registry publishes for it (an example is itself checked by
// its ISO 7064 mod 97-10 digits, so a mistyped example cannot pass), and the
// check of a foreign IBAN for country and length.

#include <gtest/gtest.h>

#include <QSet>

#include "common/BancosExtranjeros.h"
#include "support/MensajesGuionados.h"

namespace {

// ISO 7064 mod 97-10 over an IBAN: the first four characters moved to the
// end, letters as 10 to 35; a right IBAN leaves 1.
int Resto97(const QString& Iban) {
  const QString t = Iban.mid(4) + Iban.left(4);
  int resto = 0;
  for (QChar c : t) {
    if (c.isDigit()) {
      resto = (resto * 10 + c.digitValue()) % 97;
    } else {
      const int v = c.unicode() - 'A' + 10;
      resto = (resto * 100 + v) % 97;
    }
  }
  return resto;
}

// The registry's example IBAN of each country of the table.
const char* const kEjemplos[] = {
    "AL47212110090000000235698741", "AD1200012030200359100100", "AT611904300234573201",
    "BE68539007547034", "BA391290079401028494", "BG80BNBG96611020345678",
    "HR1210010051863000160", "CY17002001280000001200527600", "CZ6508000000192000145399",
    "DK5000400440116243", "EE382200221020145685", "FO6264600001631634",
    "FI2112345600000785", "FR1420041010050500013M02606", "GE29NB0000000101904917",
    "DE89370400440532013000", "GI75NWBK000000007099453", "GR1601101250000000012300695",
    "GL8964710001000206", "HU42117730161111101800000000", "IS140159260076545510730339",
    "IE29AIBK93115212345678", "IL620108000000099999999", "IT60X0542811101000000123456",
    "KZ86125KZT5004100100", "KW81CBKU0000000000001234560101", "LV80BANK0000435195001",
    "LB62099900000001001901229114", "LI21088100002324013AA", "LT121000011101001000",
    "LU280019400644750000", "MK07250120000058984", "MT84MALT011000012345MTLCAST001S",
    "MR1300020001010000123456753", "MU17BOMM0101101030300200000MUR", "MC5811222000010123456789030",
    "ME25505000012345678951", "NL91ABNA0417164300", "NO9386011117947",
    "PL61109010140000071219812874", "PT50000201231234567890154", "RO49AAAA1B31007593840000",
    "SM86U0322509800000000270100", "SA0380000000608010167519", "RS35260005601001611379",
    "SK3112000000198742637541", "SI56263300012039086", "ES9121000418450200051332",
    "SE4550000000058398257466", "CH9300762011623852957", "TN5910006035183598478831",
    "TR330006100519786457841326", "GB29NWBK60161331926819",
};

TEST(BancosExtranjeros, CadaPaisTieneLaLongitudDeSuIBANDeEjemplo) {
  const QList<TBanco>& tabla = TablaBancosExtranjeros();
  ASSERT_EQ(tabla.size(), static_cast<int>(std::size(kEjemplos)));
  QSet<QString> codigos;
  for (int i = 0; i < tabla.size(); ++i) {
    const QString ejemplo = QString::fromLatin1(kEjemplos[i]);
    SCOPED_TRACE(ejemplo.toStdString());
    EXPECT_EQ(Resto97(ejemplo), 1);
    EXPECT_EQ(tabla[i].CodigoPais, ejemplo.left(2));
    EXPECT_EQ(tabla[i].Longitud, ejemplo.size());
    codigos.insert(tabla[i].CodigoPais);
  }
  EXPECT_EQ(codigos.size(), tabla.size());
}

struct CasoExtranjero {
  const char* iban;
  bool valido;
  const char* salida;
  const char* mensaje;  // "" none
};

void PrintTo(const CasoExtranjero& c, std::ostream* os) { *os << c.iban; }

class ValidarExtranjero : public ::testing::TestWithParam<CasoExtranjero> {};

TEST_P(ValidarExtranjero, PaisYLongitud) {
  const CasoExtranjero& c = GetParam();
  QString salida = QStringLiteral("anterior");
  EXPECT_EQ(ValidarIBANExtrajero(QString::fromUtf8(c.iban), salida), c.valido);
  EXPECT_EQ(salida, QString::fromUtf8(c.salida));
  const QStringList esperados =
      *c.mensaje ? QStringList{QString::fromUtf8(c.mensaje) + QLatin1Char('|')} : QStringList{};
  EXPECT_EQ(Mensajes().Textos(), esperados);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ValidarExtranjero,
    ::testing::Values(
        CasoExtranjero{"DE89370400440532013000", true, "IBAN de Alemania", ""},
        CasoExtranjero{"DK5000400440116243", true, "IBAN de Dinamarca", ""},
        CasoExtranjero{"LB62099900000001001901229114", true, "IBAN de Líbano", ""},
        // Only country and length count: wrong check digits pass.
        CasoExtranjero{"DE00370400440532013000", true, "IBAN de Alemania", ""},
        CasoExtranjero{"DE8937040044053201300", false, "", "Formato de IBAN incorrecto (22 caracteres)"},
        CasoExtranjero{"NO93860111179470", false, "", "Formato de IBAN incorrecto (15 caracteres)"},
        CasoExtranjero{"US12345678901234", false, "", ""},
        // The country is matched exactly.
        CasoExtranjero{"de89370400440532013000", false, "", ""},
        CasoExtranjero{"D", false, "", ""}));

}  // namespace
