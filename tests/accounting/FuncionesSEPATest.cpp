// SEPA credit transfers: the flat file of the worked order byte for byte,
// its record counts, the text rules and small formats, the XML against its
// golden file and against the published schema, and the orders that are
// refused instead of written.

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "accounting/FuncionesSEPA.h"
#include "app/Aplicacion.h"
#include "common/FicheroAgencia.h"
#include "common/NormalizacionCampos.h"
#include "data/Configuracion.h"
#include "support/AplicacionPrueba.h"
#include "support/DiscoLleno.h"
#include "support/FicheroDorado.h"
#include "support/FicheroQueFalla.h"
#include "support/RaizTemporal.h"
#include "support/ValidacionXML.h"

namespace {

// Fills a flat record up to its 600 positions. As with a plain pad, a longer start is left uncut
// and shows as a difference.
QString Relleno(const QString& inicio, int longitud = 600) {
  return inicio + QString(longitud - inicio.size(), QLatin1Char(' '));
}

// The tiny company's order: one transfer of 1,234.56.
RNorma34SEPA OrdenTrabajada(int beneficiarios = 1) {
  RNorma34SEPA o;
  // The defaults come first, since they would overwrite the fields set below. Sufijo, Version and
  // the country are left as this call gives them.
  InicializarNorma34SEPA(o);
  o.FechaCreacion = 20240315;
  // Minutes since midnight: 615 is 10 x 60 + 15, written as 10:15.
  o.HoraCreacion = 615;
  o.FechaEjecucion = 20240320;
  o.IBAN = QStringLiteral("ES9121000418450200051332");
  o.IdMensaje = QStringLiteral("B-12.345.674-00007");
  // Set by hand because the initialisation takes it from the configuration of the workstation,
  // which would make the XML depend on the machine.
  o.PonerEtiquetaBIC = false;
  o.Ordenante.Nif = QStringLiteral("B-12.345.674");
  o.Ordenante.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
  o.Ordenante.Direccion = QStringLiteral("C/ Mayor, 1");
  o.Ordenante.Postal = 28013;
  o.Ordenante.Poblacion = QStringLiteral("Madrid");
  o.Ordenante.Provincia = QStringLiteral("Madrid");
  for (int i = 0; i < beneficiarios; ++i) {
    RBeneficiariosNorma34SEPA b;
    InicializarBeneficiarioSEPA(b);
    b.IBAN = QStringLiteral("ES7000491500010512345678");
    b.Importe = 1234.56;
    b.NIF = QStringLiteral("A11111119");
    b.Nombre = QStringLiteral("Suministros Ñandú, S.A.");
    b.Direccion = QStringLiteral("Av. Diagonal 100");
    b.Postal = 8001;
    b.Poblacion = QStringLiteral("Barcelona");
    b.Provincia = QStringLiteral("Barcelona");
    // The default is a payroll transfer; suppliers give the SUPP code at the end of record 03.
    b.TipoTransferencia = TTransferencia::TtProveedores;
    // The beneficiaries are equal, so the totals of an order of n are n times 1234.56.
    AnadirBeneficiarioSEPA(o, b);
  }
  return o;
}

// Unlike a split that strips the line end, this one keeps the CR, so a flat record measures 601
// bytes here.
QList<QByteArray> Registros(const QByteArray& bytes) {
  QList<QByteArray> r = bytes.split('\n');
  if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
  return r;
}

// A file that cannot be opened reads as empty, so an expected text must not be empty if the test
// is to notice a missing file.
QByteArray Leer(const QString& fichero) {
  QFile f(fichero);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// It returns void because ASSERT_TRUE needs that. A failure leaves this function but not the test
// that called it.
void Escribir(const QString& fichero, const QByteArray& bytes) {
  QFile f(fichero);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Gives each test an empty folder of its own, which lets the tests count the files left in it.
class FicheroSEPA : public ::testing::Test {
 protected:
  // The factory that makes the output files is shared by the whole program. Resetting it here
  // covers a test that stops at a failed ASSERT while a failing file is installed.
  void TearDown() override { EstablecerFabricaFicheroAgencia({}); }
  QTemporaryDir carpeta;
  QString Ruta(const QString& nombre) const { return carpeta.filePath(nombre); }
};

}  // namespace

TEST(FicheroPlanoSEPA, LaOrdenTrabajadaDaSusCincoRegistrosByteAByte) {
  // The order is not const: the writers put their messages in its Errores.
  RNorma34SEPA o = OrdenTrabajada();
  QByteArray bytes;
  ASSERT_TRUE(ConstruirFicheroNorma34SEPA(o, bytes)) << o.Errores.join(QLatin1Char('\n')).toStdString();
  // Field by field, as the records' tables give them.
  const auto A = [](const char* texto, int ancho) {
    const QString t = QString::fromUtf8(texto);
    return t + QString(ancho - t.size(), QLatin1Char(' '));
  };
  // Record 01 is the payer, 02 opens the block of transfers, 03 is one transfer, 04 totals the
  // block and 99 totals the file.
  const QStringList esperado{
      Relleno(QStringLiteral("01ORD34145001B123456740002024031520240320A") + A("ES9121000418450200051332", 34) +
              QStringLiteral("0") + A("MUÑOZ & HIJOS, S.L.", 70) + A("C/ MAYOR, 1", 50) + A("28013 MADRID", 50) +
              A("MADRID", 40) + QStringLiteral("ES")),
      Relleno(QStringLiteral("02SCT34145B12345674000")),
      Relleno(QStringLiteral("03SCT34145002") + A("A11111119", 35) + QStringLiteral("A") +
              A("ES7000491500010512345678", 34) + QStringLiteral("000001234563") + A("", 11) +
              A("SUMINISTROS ÑANDU, S.A.", 70) + A("AV. DIAGONAL 100", 50) + A("08001 BARCELONA", 50) +
              A("BARCELONA", 40) + QStringLiteral("ES") + A("", 140 + 35) + QStringLiteral("SUPPSUPP")),
      Relleno(QStringLiteral("04SCT00000000000123456000000010000000003")),
      Relleno(QStringLiteral("99ORD00000000000123456000000010000000005"))};
  QByteArray esperados = BytesFicheroAgencia(esperado, TCodigoPagina::Windows1252, false);
  // Five records of 600 bytes plus CR LF: 5 x 602 = 3010.
  EXPECT_EQ(bytes.size(), 3010);
  EXPECT_EQ(DiferenciaConDorado(bytes, esperados).toStdString(), "");
  // The name keeps its Ñ as the one byte of the code page; the positions of
  // the records stand.
  const QList<QByteArray> r = Registros(bytes);
  ASSERT_EQ(r.size(), 5);
  // In record 01 the name starts at 77: 42 positions of codes, NIF, suffix and dates, 34 of IBAN
  // and one more digit.
  EXPECT_EQ(r[0].mid(77, 19), QByteArray("MU\xD1OZ & HIJOS, S.L."));
  // In record 03 the amount follows 13 positions of codes, 35 of reference, one letter and 34 of
  // IBAN, so it starts at 83. It has eleven digits, the last two being cents.
  EXPECT_EQ(r[2].mid(83, 11), QByteArray("00000123456"));
  EXPECT_EQ(r[2].mid(106, 13), QByteArray("SUMINISTROS \xD1"));
  for (const QByteArray& linea : r) EXPECT_EQ(linea.size(), 601);  // 600 and the CR
}

namespace {

// The totals are the first 40 characters of each record: five of code, seventeen of amount, eight
// of transfers and ten of records.
struct CasoCuentas {
  const char* Nombre;
  int Beneficiarios;
  int Registros;
  const char* Totales04;
  const char* Totales99;
};

class CuentasPlano : public ::testing::TestWithParam<CasoCuentas> {};

}  // namespace

TEST_P(CuentasPlano, LosTotalesCuentanTransferenciasYRegistros) {
  const CasoCuentas c = GetParam();
  RNorma34SEPA o = OrdenTrabajada(c.Beneficiarios);
  QByteArray bytes;
  ASSERT_TRUE(ConstruirFicheroNorma34SEPA(o, bytes));
  const QList<QByteArray> r = Registros(bytes);
  ASSERT_EQ(r.size(), c.Registros);
  // Record 04 counts its own block, that is 02, the transfers and itself: three for one transfer
  // and five for three. Record 99 counts the whole file, 01 and 99 included: five and seven.
  EXPECT_EQ(r[r.size() - 2].left(40), QByteArray(c.Totales04));
  EXPECT_EQ(r.last().left(40), QByteArray(c.Totales99));
}

INSTANTIATE_TEST_SUITE_P(
    FicheroPlanoSEPA, CuentasPlano,
    ::testing::Values(CasoCuentas{"Uno", 1, 5, "04SCT00000000000123456000000010000000003",
                                  "99ORD00000000000123456000000010000000005"},
                      CasoCuentas{"Tres", 3, 7, "04SCT00000000000370368000000030000000005",
                                  "99ORD00000000000370368000000030000000007"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

namespace {

struct CasoTexto {
  const char* Nombre;
  int Regla;  // 1 kind 1, 2 flat text, 3 XML text
  const char* Entrada;
  int Ancho;
  const char* Salida;
};

class ReglasTextoSEPA : public ::testing::TestWithParam<CasoTexto> {};

}  // namespace

TEST_P(ReglasTextoSEPA, CadaReglaDejaSusCaracteres) {
  const CasoTexto c = GetParam();
  const QString entrada = QString::fromUtf8(c.Entrada);
  QString salida;
  // An Ancho of 0 sets no limit here or in the XML rule. A Regla outside 1 to 3 would leave the
  // result empty.
  if (c.Regla == 1) salida = NormalizarTexto(entrada, 1, c.Ancho);
  if (c.Regla == 2) salida = TextoFicheroSEPA(entrada, c.Ancho);
  if (c.Regla == 3) salida = TextoXMLSEPA(entrada, c.Ancho);
  EXPECT_EQ(salida, QString::fromUtf8(c.Salida));
}

// The flat rule fills the text up to its width, as the blanks after "Pago fra. N 15  n" show,
// while the XML rule just cuts. Characters outside the set, such as º, the dash and €, disappear
// but the blanks around them stay. The five characters reserved in XML pass through unchanged
// here, since they are escaped when the document is written.
INSTANTIATE_TEST_SUITE_P(
    FicheroSEPA, ReglasTextoSEPA,
    ::testing::Values(
        // The name keeps its Ñ and loses only the accent: the bank must see
        // the company's real name.
        CasoTexto{"NombreConEnye", 1, "Muñoz & Hijos, S.L.", 0, "MUÑOZ & HIJOS, S.L."},
        CasoTexto{"NombreConAcento", 1, "Suministros Ñandú, S.A.", 0, "SUMINISTROS ÑANDU, S.A."},
        CasoTexto{"ConceptoPlano", 2, "Pago fra. Nº 15 – 'ñ' €", 40,
                  "Pago fra. N 15  n                       "},
        CasoTexto{"XMLConAmpersand", 3, "Muñoz & Hijos, S.L.", 70, "Munoz & Hijos, S.L."},
        CasoTexto{"XMLCedilla", 3, "Ça", 0, "Ca"},
        // Every accented letter is transliterated, none dropped.
        CasoTexto{"XMLDieresis", 3, "Müller Irmãos Øster", 0, "Muller Irmaos Oster"},
        CasoTexto{"PlanoDieresis", 2, "Müller Irmãos", 13, "Muller Irmaos"},
        CasoTexto{"XMLCincoCaracteres", 3, "a&b<c>d\"e'f", 0, "a&b<c>d\"e'f"},
        CasoTexto{"XMLLimite", 3, "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJXYZZZ", 70,
                  "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST(FormatosSEPA, FechasHorasImportesEIdentificaciones) {
  EXPECT_EQ(FechaSEPA(20240320), QStringLiteral("2024-03-20"));
  // A missing date gives an empty text, but a time of 0 is midnight and gives a real value.
  EXPECT_EQ(FechaSEPA(0), QString());
  EXPECT_EQ(HoraSEPA(615), QStringLiteral("T10:15:00"));
  EXPECT_EQ(HoraSEPA(0), QStringLiteral("T00:00:00"));
  EXPECT_EQ(ImporteSEPA(2, 1234.5), QStringLiteral("1234.50"));
  EXPECT_EQ(ImporteSEPA(2, 0), QStringLiteral("0.00"));
  EXPECT_EQ(ImporteSEPA(2, -3.1), QStringLiteral("-3.10"));
  // The nearest double to 1.005 lies slightly below it, so rounding the binary value as it stands
  // would give 1.00.
  EXPECT_EQ(ImporteSEPA(2, 1.005), QStringLiteral("1.01"));
  // 2 is an organisation, 1 a person and 0 a number of neither kind. The separators do not count.
  EXPECT_EQ(TipoIdentificacionSEPA(QStringLiteral("B-12.345.674")), 2);
  EXPECT_EQ(TipoIdentificacionSEPA(QStringLiteral("X1234567L")), 1);
  EXPECT_EQ(TipoIdentificacionSEPA(QStringLiteral("12345678Z")), 1);
  // A leading J gives 0, the same as an empty number; the NIFConJ case below checks that such an
  // order still gives a valid XML.
  EXPECT_EQ(TipoIdentificacionSEPA(QStringLiteral("J12345678")), 0);
  EXPECT_EQ(TipoIdentificacionSEPA(QString()), 0);
  EXPECT_EQ(CodigoTransferencia(TTransferencia::TtPension), QStringLiteral("PENS"));
  EXPECT_EQ(CodigoTransferencia(TTransferencia::TtNomina), QStringLiteral("SALA"));
}

// Amounts that are not exact in binary are written rounded to the cent,
// never cut, in each transfer and in the totals of both files.
struct CasoImportesSEPA {
  const char* Nombre;
  // As a double, 0.29 x 100 comes out just under 29 and 1.15 x 100 just under 115, so cutting the
  // decimals would lose a cent in each.
  QList<double> Importes;
  QStringList Plano;  // the 11 digits of each record 03
  const char* TotalPlano;  // the 17 digits of records 04 and 99
  QStringList XML;  // each InstdAmt
  const char* CtrlSum;
};

class ImportesSEPA : public ::testing::TestWithParam<CasoImportesSEPA> {};

TEST_P(ImportesSEPA, AlCentimoEnCadaTransferenciaYEnLosTotales) {
  const CasoImportesSEPA& c = GetParam();
  RNorma34SEPA base = OrdenTrabajada();
  RNorma34SEPA o = base;
  // Just the first beneficiary is kept as a model; the list is emptied so that the order holds
  // exactly the amounts of the case.
  o.Beneficiarios.clear();
  for (double importe : c.Importes) {
    RBeneficiariosNorma34SEPA b = base.Beneficiarios.front();
    b.Importe = importe;
    AnadirBeneficiarioSEPA(o, b);
  }
  // Each writer gets its own copy, because both take the order by reference and may change it.
  RNorma34SEPA plana = o;
  QByteArray bytes;
  ASSERT_TRUE(ConstruirFicheroNorma34SEPA(plana, bytes)) << plana.Errores.join(QLatin1Char('\n')).toStdString();
  const QList<QByteArray> r = Registros(bytes);
  // Four records do not depend on the transfers: 01, 02, 04 and 99. The transfers start at index
  // 2.
  ASSERT_EQ(r.size(), 4 + c.Importes.size());
  for (int i = 0; i < c.Importes.size(); ++i)
    EXPECT_EQ(r[2 + i].mid(83, 11).toStdString(), c.Plano.at(i).toStdString()) << i;
  // The total must equal the sum of the rounded amounts: 29 + 115 + 200010 = 200154 cents.
  EXPECT_EQ(r[r.size() - 2].mid(5, 17).toStdString(), c.TotalPlano);
  EXPECT_EQ(r.last().mid(5, 17).toStdString(), c.TotalPlano);

  RNorma34SEPA xml = o;
  ASSERT_TRUE(ConstruirXMLTransferenciasSEPA(xml, bytes));
  const QString texto = QString::fromUtf8(bytes);
  QStringList importes;
  // Collects the amounts in document order, so the comparison covers both their number and their
  // sequence.
  const QRegularExpression instd(QStringLiteral("<InstdAmt Ccy=\"EUR\">([^<]*)</InstdAmt>"));
  for (auto m = instd.globalMatch(texto); m.hasNext();) importes << m.next().captured(1);
  EXPECT_EQ(importes, c.XML);
  // The sum is written twice, once for the message and once for the payment block, and both must
  // agree.
  EXPECT_EQ(texto.count(QStringLiteral("<CtrlSum>%1</CtrlSum>").arg(QString::fromUtf8(c.CtrlSum))), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Importes, ImportesSEPA,
    ::testing::Values(
        CasoImportesSEPA{"VeintinueveCentimos", {0.29}, {"00000000029"}, "00000000000000029", {"0.29"}, "0.29"},
        CasoImportesSEPA{"UnoQuince", {1.15}, {"00000000115"}, "00000000000000115", {"1.15"}, "1.15"},
        CasoImportesSEPA{"DosMilDiez", {2000.10}, {"00000200010"}, "00000000000200010", {"2000.10"}, "2000.10"},
        CasoImportesSEPA{"LaSumaDeTres",
                         {0.29, 1.15, 2000.10},
                         {"00000000029", "00000000115", "00000200010"},
                         "00000000000200154",
                         {"0.29", "1.15", "2000.10"},
                         "2001.54"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST(XMLSEPA, LaOrdenTrabajadaEsSuFicheroDorado) {
  RNorma34SEPA o = OrdenTrabajada();
  QByteArray bytes;
  ASSERT_TRUE(ConstruirXMLTransferenciasSEPA(o, bytes));
  // The whole document is compared first; the checks below repeat the parts that matter most, so a
  // failure can be read without the golden file.
  EXPECT_EQ(DiferenciaConDorado(bytes, LeerDorado(QStringLiteral("../bancos/remesa7.xml"))).toStdString(), "");
  EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"));
  EXPECT_TRUE(bytes.contains("<MsgId>B-12.345.674-00007</MsgId>"));
  EXPECT_TRUE(bytes.contains("<CreDtTm>2024-03-15T10:15:00</CreDtTm>"));
  EXPECT_TRUE(bytes.contains("<CtrlSum>1234.56</CtrlSum>"));
  // The XML writes a plain n where the flat file keeps Ñ, and the ampersand becomes a reference.
  EXPECT_TRUE(bytes.contains("<Nm>Munoz &amp; Hijos, S.L.</Nm>"));
}

namespace {

struct CasoEsquema {
  const char* Nombre;
  std::function<void(RNorma34SEPA&)> Cambio;
};

// The folder comes from FicheroSEPA, which already derives from the googletest base.
// WithParamInterface adds the parameter alone; TestWithParam would bring in that base a second
// time.
class EsquemaSEPA : public FicheroSEPA, public ::testing::WithParamInterface<CasoEsquema> {};

}  // namespace

TEST_P(EsquemaSEPA, ElDocumentoCumpleElEsquemaPublicado) {
  RNorma34SEPA o = OrdenTrabajada();
  GetParam().Cambio(o);
  // The file name is set after the change of the case, so a case cannot redirect the output.
  o.NombreFichero = Ruta(QStringLiteral("orden.xml"));
  // The writer that creates a file is used here, not the one that fills a byte array, because the
  // validator reads from a path.
  ASSERT_TRUE(GenerarXMLTransferenciasSEPA(o)) << o.Errores.join(QLatin1Char('\n')).toStdString();
  const TResultadoValidacion v = ValidarXML(o.NombreFichero, RutaEsquema(QStringLiteral("sepa/pain.001.001.03.xsd")));
  EXPECT_EQ(v.Codigo, 0) << v.PrimerError.toStdString();
  const QByteArray bytes = Leer(o.NombreFichero);
  // A text escaped twice is still valid for the schema, so it has to be looked for separately.
  EXPECT_FALSE(bytes.contains("&amp;amp;"));
  EXPECT_FALSE(bytes.contains("&amp;apos;"));
}

INSTANTIATE_TEST_SUITE_P(
    XMLSEPA, EsquemaSEPA,
    ::testing::Values(
        CasoEsquema{"UnBeneficiario", [](RNorma34SEPA&) {}},
        CasoEsquema{"TresBeneficiarios",
                    [](RNorma34SEPA& o) {
                      o.Beneficiarios.push_back(o.Beneficiarios[0]);
                      o.Beneficiarios.push_back(o.Beneficiarios[0]);
                      // One transfer has a Concepto and the others have none, so the document is
                      // validated with and without it.
                      o.Beneficiarios[2].Concepto = QStringLiteral("Factura 15 y 16");
                    }},
        CasoEsquema{"ConBIC",
                    [](RNorma34SEPA& o) {
                      // The schema takes a BIC in capitals and without blanks, so these pass if
                      // the writer tidies them first.
                      o.BIC = QStringLiteral("caixesbbxxx");
                      o.Beneficiarios[0].BIC = QStringLiteral("bsch esmm xxx");
                    }},
        CasoEsquema{"EtiquetaBIC", [](RNorma34SEPA& o) { o.PonerEtiquetaBIC = true; }},
        CasoEsquema{"PersonaFisica", [](RNorma34SEPA& o) { o.Beneficiarios[0].NIF = QStringLiteral("X1234567L"); }},
        CasoEsquema{"NIFConJ", [](RNorma34SEPA& o) { o.Beneficiarios[0].NIF = QStringLiteral("J12345678"); }},
        CasoEsquema{"IBANConBlancos",
                    [](RNorma34SEPA& o) {
                      // The same holds for an IBAN typed in groups or with a small country code.
                      o.IBAN = QStringLiteral("es91 2100 0418 4502 0005 1332");
                      o.Beneficiarios[0].IBAN = QStringLiteral("ES70 0049 1500 0105 1234 5678");
                    }},
        CasoEsquema{"NombresConCaracteresReservados",
                    [](RNorma34SEPA& o) {
                      // The three texts together hold the five characters that XML reserves.
                      o.Ordenante.Nombre = QStringLiteral("O'Brien & \"Sons\" <Madrid>");
                      o.Beneficiarios[0].Nombre = QStringLiteral("L'Hospitalet & Cía <S.A.>");
                      o.Beneficiarios[0].Concepto = QStringLiteral("Pago 'marzo' & \"abril\"");
                    }}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST_F(FicheroSEPA, CadaApostrofoSeEscribeUnaSolaVezComoReferencia) {
  RNorma34SEPA o = OrdenTrabajada();
  // The apostrophe becomes a reference and the í a plain i. A second escape would turn the
  // ampersand of that reference into another one.
  o.Beneficiarios[0].Nombre = QStringLiteral("L'Hospitalet & Cía");
  QByteArray bytes;
  ASSERT_TRUE(ConstruirXMLTransferenciasSEPA(o, bytes));
  EXPECT_TRUE(bytes.contains("<Nm>L&apos;Hospitalet &amp; Cia</Nm>")) << bytes.toStdString();
}

namespace {

// It shares its name with a struct of another test file, which is why both stand in unnamed
// namespaces.
struct CasoRechazo {
  const char* Nombre;
  std::function<void(RNorma34SEPA&)> Cambio;
  const char* Error;
  // The limits of a fixed field do not exist in the XML, so for those cases the XML writer is not
  // expected to refuse.
  bool SoloPlano = false;  // what only the flat file's fields cannot hold
};

class RechazosSEPA : public FicheroSEPA, public ::testing::WithParamInterface<CasoRechazo> {};

}  // namespace

// Each order would give a file the bank rejects or a wrong payment: neither
// writer leaves a file, and the reason is the first entry of Errores.
TEST_P(RechazosSEPA, NingunoDeLosDosFicherosSeEscribe) {
  for (const bool xml : {false, true}) {
    if (xml && GetParam().SoloPlano) continue;
    // Built again in each pass, so the errors of the flat writer cannot be taken for those of the
    // XML one.
    RNorma34SEPA o = OrdenTrabajada();
    GetParam().Cambio(o);
    o.NombreFichero = Ruta(xml ? QStringLiteral("orden.xml") : QStringLiteral("orden.txt"));
    const bool hecho = xml ? GenerarXMLTransferenciasSEPA(o) : GenerarFicheroNorma34SEPA(o);
    EXPECT_FALSE(hecho);
    ASSERT_FALSE(o.Errores.isEmpty());
    EXPECT_EQ(o.Errores.first(), QString::fromUtf8(GetParam().Error));
    // The order is checked before the file is created, so a refusal leaves no empty file behind.
    EXPECT_FALSE(QFile::exists(o.NombreFichero));
  }
}

// A payer named "€ " counts as having no name, because nothing remains once the sign is dropped.
// The last two cases exceed a field: 341450 has six characters for five positions, and 1e9 is
// 100000000000 in cents, twelve digits for eleven. Their message starts with the party being
// written.
INSTANTIATE_TEST_SUITE_P(
    FicheroSEPA, RechazosSEPA,
    ::testing::Values(
        CasoRechazo{"ImporteNegativo", [](RNorma34SEPA& o) { o.Beneficiarios[0].Importe = -1234.56; },
                    "El beneficiario Nº 1 tiene un importe negativo"},
        CasoRechazo{"SinFechaCreacion", [](RNorma34SEPA& o) { o.FechaCreacion = 0; },
                    "No se ha indicado la fecha de creación de la remesa"},
        CasoRechazo{"SinFechaCargo", [](RNorma34SEPA& o) { o.FechaEjecucion = 0; },
                    "No se ha indicado la fecha de cargo de la remesa"},
        CasoRechazo{"SinBeneficiarios", [](RNorma34SEPA& o) { o.Beneficiarios.clear(); },
                    "La remesa no tiene ningún beneficiario"},
        CasoRechazo{"OrdenanteSinNombre", [](RNorma34SEPA& o) { o.Ordenante.Nombre = QStringLiteral("€ "); },
                    "No se ha indicado el nombre del ordenante"},
        CasoRechazo{"BeneficiarioSinNombre", [](RNorma34SEPA& o) { o.Beneficiarios[0].Nombre.clear(); },
                    "El beneficiario Nº 1 no tiene nombre"},
        CasoRechazo{"SinReferenciaNiNIF", [](RNorma34SEPA& o) { o.Beneficiarios[0].NIF.clear(); },
                    "El beneficiario Nº 1 no tiene referencia ni NIF"},
        CasoRechazo{"VersionLarga", [](RNorma34SEPA& o) { o.Version = QStringLiteral("341450"); },
                    "Error al generar la cabecera Ordenante: El campo Version del registro 01 no cabe en sus 5 posiciones", true},
        CasoRechazo{"ImporteDemasiadoGrande", [](RNorma34SEPA& o) { o.Beneficiarios[0].Importe = 1e9; },
                    "Error al generar Beneficiario Suministros Ñandú, S.A.: El campo Importe del registro 03 no cabe en sus 11 posiciones", true}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST_F(FicheroSEPA, SinNombreDeFicheroHayUnSoloErrorYNingunFichero) {
  // OrdenTrabajada leaves NombreFichero empty, which is the condition tested here.
  RNorma34SEPA o = OrdenTrabajada();
  EXPECT_FALSE(GenerarFicheroNorma34SEPA(o));
  // The whole list is compared: with no name the writer stops at once and adds no message about
  // the disk.
  EXPECT_EQ(o.Errores, QStringList{QStringLiteral("No se ha indicado en nombre fichero")});
  EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(FicheroSEPA, UnaCarpetaQueNoExisteNoCreaElFichero) {
  RNorma34SEPA o = OrdenTrabajada();
  o.NombreFichero = Ruta(QStringLiteral("no/existe.txt"));
  EXPECT_FALSE(GenerarFicheroNorma34SEPA(o));
  // A write failure leaves two messages, a general one and then the reason, in that order.
  ASSERT_EQ(o.Errores.size(), 2);
  EXPECT_EQ(o.Errores[0], QStringLiteral("Error al crear el fichero"));
  // The file is named with the reason.
  EXPECT_TRUE(o.Errores[1].startsWith(QStringLiteral("No se puede grabar el fichero ") + o.NombreFichero));
}

// A disk that fills part of the way leaves the earlier file whole and no
// new one, in both writers.
TEST_F(FicheroSEPA, UnaEscrituraQueFallaDejaElFicheroAnterior) {
  for (const bool xml : {false, true}) {
    RNorma34SEPA o = OrdenTrabajada();
    o.NombreFichero = Ruta(xml ? QStringLiteral("EMP100007.XML") : QStringLiteral("EMP100007.TXT"));
    // The earlier content is short and recognisable; it has to survive the failed write unchanged.
    Escribir(o.NombreFichero, "anterior");
    // Both writers create their output through this factory, so the same failing file serves for
    // the two. The flat file needs 3010 bytes, well past the 700 given here.
    EstablecerFabricaFicheroAgencia([](const QString& f) { return std::make_unique<TFicheroQueFalla>(f, 700); });
    EXPECT_FALSE(xml ? GenerarXMLTransferenciasSEPA(o) : GenerarFicheroNorma34SEPA(o));
    ASSERT_EQ(o.Errores.size(), 2);
    EXPECT_EQ(o.Errores[0], xml ? QStringLiteral("Error al generar el fichero de la remesa")
                                : QStringLiteral("Error al grabar el fichero"));
    EXPECT_TRUE(o.Errores[1].startsWith(QStringLiteral("No se puede grabar el fichero ") + o.NombreFichero));
    EXPECT_EQ(Leer(o.NombreFichero), QByteArray("anterior"));
    // The first pass ends by writing the TXT for good, so the second finds that file beside its
    // own earlier XML. A higher number would mean a temporary file was left behind.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files).size(), xml ? 2 : 1);
    // With the normal factory back, the same order must be written: the failure leaves nothing in
    // it that blocks a second try.
    EstablecerFabricaFicheroAgencia({});
    EXPECT_TRUE(xml ? GenerarXMLTransferenciasSEPA(o) : GenerarFicheroNorma34SEPA(o));
    EXPECT_EQ(Leer(o.NombreFichero).size(), xml ? Leer(o.NombreFichero).size() : 3010);
  }
}

// On a full disk both writers keep the complete file they would replace,
// byte for byte, and name it in the errors.
TEST(FicheroSEPADiscoLleno, ConservaElFicheroAnterior) {
  for (const bool xml : {false, true}) {
    // A new disk for each writer, so the second does not start from one already filled.
    TDiscoLleno disco;
    ASSERT_TRUE(disco.Valido());
    const QByteArray anterior(1100, 'A');
    ASSERT_TRUE(disco.Crear(QStringLiteral("EMP100007.TXT"), anterior));
    // The earlier file has to exist before the disk is filled, or there would be no room to create
    // it.
    disco.Llenar();
    RNorma34SEPA o = OrdenTrabajada();
    o.NombreFichero = disco.Ruta(QStringLiteral("EMP100007.TXT"));
    EXPECT_FALSE(xml ? GenerarXMLTransferenciasSEPA(o) : GenerarFicheroNorma34SEPA(o));
    ASSERT_EQ(o.Errores.size(), 2) << o.Errores.join('\n').toStdString();
    EXPECT_TRUE(o.Errores[1].startsWith(QStringLiteral("No se puede grabar el fichero ") + o.NombreFichero));
    EXPECT_EQ(disco.Bytes(QStringLiteral("EMP100007.TXT")), anterior);
    // The list must hold just the earlier file: a partial copy left under another name would
    // appear here.
    EXPECT_EQ(disco.Ficheros(), QStringList{QStringLiteral("EMP100007.TXT")});
  }
}

TEST(InicializacionSEPA, LosValoresPorDefectoYLaEtiquetaBICDelPuesto) {
  // Declared before the application, so it is destroyed after it.
  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a = AplicacionDuvuroEnRaiz(raiz);
  RNorma34SEPA o;
  // An order used again must not carry its old messages: callers take the first entry of Errores
  // as the reason of the latest failure.
  o.Errores << QStringLiteral("viejo");
  InicializarNorma34SEPA(o);
  EXPECT_EQ(o.Version, QStringLiteral("34145"));
  EXPECT_EQ(o.FechaCreacion, 20240315);
  EXPECT_EQ(o.Sufijo, QStringLiteral("000"));
  EXPECT_EQ(o.IdInformacionPago, QStringLiteral("Detalle"));
  EXPECT_EQ(o.Ordenante.Pais, QStringLiteral("ES"));
  // The charge date has no default, and an order that still has 0 is refused by the writers.
  EXPECT_EQ(o.FechaEjecucion, 0);
  EXPECT_TRUE(o.Errores.isEmpty());
  EXPECT_FALSE(o.PonerEtiquetaBIC);
  // The configuration is read at each initialisation, so the new value shows at the next call
  // without restarting the application.
  GrabarConfiguracionActual(QStringLiteral("CONFIG"), QStringLiteral("DUVURO_BIC"), QStringLiteral("*"));
  InicializarNorma34SEPA(o);
  EXPECT_TRUE(o.PonerEtiquetaBIC);
  BorrarConfiguracionActual(QStringLiteral("CONFIG"), QStringLiteral("DUVURO_BIC"));
  // A value that is present but is not an asterisk leaves the label off, just as a missing one
  // does.
  GrabarConfiguracionActual(QStringLiteral("CONFIG"), QStringLiteral("DUVURO_BIC"), QStringLiteral("S"));
  InicializarNorma34SEPA(o);
  EXPECT_FALSE(o.PonerEtiquetaBIC);
  RBeneficiariosNorma34SEPA b;
  // Filled first, so the checks show that the initialisation clears earlier content as well as
  // setting defaults.
  b.Nombre = QStringLiteral("x");
  b.Importe = 5;
  InicializarBeneficiarioSEPA(b);
  EXPECT_TRUE(b.Nombre.isEmpty());
  EXPECT_EQ(b.Importe, 0.0);
  EXPECT_EQ(b.Pais, QStringLiteral("ES"));
  // Payroll is the default kind; a supplier payment has to be marked as such by the caller.
  EXPECT_EQ(b.TipoTransferencia, TTransferencia::TtNomina);
}

namespace {

// Two expected texts, since one letter can end differently: Ç stays in the flat file and becomes C
// in the XML, and ß gives SS in one and ss in the other.
struct CasoNombreSEPA {
  const char* Nombre;
  const char* Plano;  // the flat file's capitals
  const char* XML;    // the Latin set of the XML file
};

class NombresSEPA : public ::testing::TestWithParam<CasoNombreSEPA> {};

// The text of the first element Etiqueta inside the first element Bloque.
QString Elemento(const QByteArray& xml, const char* Bloque, const char* Etiqueta) {
  const QRegularExpression re(QStringLiteral("<%1>\\s*<%2>([^<]*)</%2>").arg(QLatin1String(Bloque), QLatin1String(Etiqueta)));
  return re.match(QString::fromUtf8(xml)).captured(1);
}

}  // namespace

// The beneficiary's name keeps every letter in both files: the flat file in
// capitals, the XML file in the SEPA set with its case.
TEST_P(NombresSEPA, CadaLetraSeEscribePlegada) {
  RNorma34SEPA o = OrdenTrabajada();
  o.Beneficiarios[0].Nombre = QString::fromUtf8(GetParam().Nombre);
  QByteArray bytes;
  ASSERT_TRUE(ConstruirFicheroNorma34SEPA(o, bytes)) << o.Errores.join(QLatin1Char('\n')).toStdString();
  const QString plano = QString::fromUtf8(GetParam().Plano);
  // The beneficiary's name fills 70 positions from 106 in the third record. The expected text is
  // padded before encoding, while each character still counts as one.
  EXPECT_EQ(Registros(bytes)[2].mid(106, 70),
            CodificarTexto(plano + QString(70 - plano.size(), QLatin1Char(' ')), TCodigoPagina::Windows1252));
  ASSERT_TRUE(ConstruirXMLTransferenciasSEPA(o, bytes)) << o.Errores.join(QLatin1Char('\n')).toStdString();
  // Cdtr is the creditor's block and Nm its first element, so the payer's name cannot be taken for
  // this one.
  EXPECT_EQ(Elemento(bytes, "Cdtr", "Nm"), QString::fromUtf8(GetParam().XML));
}

// No name generator is given, so the cases are numbered; a test name could not hold these letters
// anyway.
INSTANTIATE_TEST_SUITE_P(FicheroSEPA, NombresSEPA,
                         ::testing::Values(CasoNombreSEPA{"Łódź", "LODZ", "Lodz"},
                                           CasoNombreSEPA{"Dvořák", "DVORAK", "Dvorak"},
                                           CasoNombreSEPA{"Ærø", "AERO", "AEro"},
                                           CasoNombreSEPA{"Œuvre", "OEUVRE", "OEuvre"},
                                           CasoNombreSEPA{"Ayşe", "AYSE", "Ayse"},
                                           CasoNombreSEPA{"Straße Çelik", "STRASSE ÇELIK", "Strasse Celik"}));

// A letter that neither file can write, even as a plain letter, refuses the
// name, naming its field and party, rather than drop it.
TEST_F(FicheroSEPA, UnNombreConLetrasSinCabidaNoSeEscribe) {
  const QString texto = QStringLiteral(" tiene letras que no se pueden escribir en el fichero: ");
  // Each case has two messages because the writers name the field differently: the flat one by
  // record, such as 03, and the XML one by its tag, Nm. Both quote the word that cannot be
  // written, Σοφία but not Trading.
  struct {
    std::function<void(RNorma34SEPA&)> Cambio;
    QString Plano, XML;
  } const casos[] = {
      {[](RNorma34SEPA& o) { o.Beneficiarios[0].Nombre = QStringLiteral("Ωmega SA"); },
       QStringLiteral("Error al generar Beneficiario Ωmega SA: El campo Nombre del beneficiario del registro 03") +
           texto + QStringLiteral("Ω"),
       QStringLiteral("El campo Nm del beneficiario Nº 1") + texto + QStringLiteral("Ω")},
      {[](RNorma34SEPA& o) { o.Ordenante.Nombre = QStringLiteral("Σοφία Trading"); },
       QStringLiteral("Error al generar la cabecera Ordenante: El campo Nombre del ordenante del registro 01") + texto +
           QStringLiteral("Σοφία"),
       QStringLiteral("El campo Nm del ordenante") + texto + QStringLiteral("Σοφία")}};
  for (const auto& c : casos) {
    for (const bool xml : {false, true}) {
      RNorma34SEPA o = OrdenTrabajada();
      c.Cambio(o);
      o.NombreFichero = Ruta(xml ? QStringLiteral("orden.xml") : QStringLiteral("orden.txt"));
      EXPECT_FALSE(xml ? GenerarXMLTransferenciasSEPA(o) : GenerarFicheroNorma34SEPA(o));
      // The list must hold this one message: the order is refused for the name alone and no disk
      // error is added.
      EXPECT_EQ(o.Errores, QStringList{xml ? c.XML : c.Plano});
      EXPECT_FALSE(QFile::exists(o.NombreFichero));
    }
  }
}
