// The records of the Modelo 303 file and of its payment-code request from
// a settlement up to 2013: the name of a natural person split at its comma
// (a name without one filed whole), the file names with the period typed,
// the boxes and amounts, and the payment code only for a debit to the
// account with a code and an amount to pay.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/CodigosPagina.h"
#include "listings/data/Informe.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "tax/data/vat/FicheroLiquidacion303.h"
#include "tax/data/batch/ModeloNRC.h"

namespace {

// A full name with its company type, and the two parts expected from it. In these cases type 4 is
// the one that gets split.
struct TCasoNombre {
  const char* Caso;
  const char* Nombre;
  int TipoEmpresa;
  const char* RazonSocial;
  const char* NombrePila;
};

class NombreModelo303Test : public ::testing::TestWithParam<TCasoNombre> {};

// The results come back through the last two arguments. The cut is at the first comma and the rest
// is not trimmed: "GARCIA PEREZ, JUAN" gives "GARCIA PEREZ" and " JUAN", with its leading space.
TEST_P(NombreModelo303Test, SeParteEnLaComa) {
  const TCasoNombre& k = GetParam();
  QString razon, nombre;
  NombreModelo303(QString::fromUtf8(k.Nombre), k.TipoEmpresa, razon, nombre);
  EXPECT_EQ(razon, QString::fromUtf8(k.RazonSocial));
  EXPECT_EQ(nombre, QString::fromUtf8(k.NombrePila));
}

// The company of type 1 has a comma too, before "S.L.", and must keep its name whole: the type
// decides, not the comma.
INSTANTIATE_TEST_SUITE_P(
    Tabla, NombreModelo303Test,
    ::testing::Values(TCasoNombre{"PersonaFisica", "GARCIA PEREZ, JUAN", 4, "GARCIA PEREZ", " JUAN"},
                      TCasoNombre{"SoloLaPrimeraComa", "GARCIA, PEREZ, JUAN", 4, "GARCIA", " PEREZ, JUAN"},
                      // Without a comma the agency would get an empty surname field.
                      TCasoNombre{"PersonaFisicaSinComa", "GARCIA PEREZ JUAN", 4, "GARCIA PEREZ JUAN", ""},
                      TCasoNombre{"Sociedad", "Muñoz & Hijos, S.L.", 1, "Muñoz & Hijos, S.L.", ""}),
    [](const ::testing::TestParamInfo<TCasoNombre>& i) { return std::string(i.param.Caso); });

// A complete settlement that passes every condition for the payment code. Tests take a copy and
// change just what they examine.
TDatosFicheroLiquidacion303 Segundo2013() {
  TDatosFicheroLiquidacion303 d;
  d.Internet = true;
  d.Carpeta = QStringLiteral("/tmp/aeat/");
  d.Empresa = QStringLiteral("EMP1");
  d.Ejercicio = 2013;
  d.Periodo = 2;
  d.CIF = QStringLiteral("B12345674");
  d.NombreEmpresa = QStringLiteral("EMPRESA EJEMPLO, S.L.");
  d.Poblacion = QStringLiteral("BURGOS");
  d.Cuenta = QStringLiteral("ES9121000418450200051332");
  // Boxes are indexed by their printed number, so position 21 is box 21.
  d.Casillas.Casilla[21] = 2100;
  d.Casillas.Casilla[48] = 1260;
  // Held apart from box 48, though both carry the same amount here; a test that changes one has to
  // decide about the other.
  d.Casillas.ImporteIngresar = 1260;
  d.FechaEmision = 20130715;
  d.ModoPago = 2;
  d.Letras = QStringLiteral("EMPR");
  d.Administracion = 28600;
  d.NRC = QStringLiteral("1234567890123456789012");
  return d;
}

// RellenarModelo303 only builds the record, so the folder given here need not exist. The name
// joins company, period without padding and year: "EMP1_2_2013.303".
TEST(RellenarModelo303, ElRegistroDelSegundoTrimestre) {
  const RegistroModelo303 r = RellenarModelo303(Segundo2013());
  EXPECT_EQ(r.TipodeProceso, tpInternet);
  EXPECT_EQ(r.RutaInternet, "/tmp/aeat/");
  EXPECT_EQ(r.NombreFichero, "EMP1_2_2013.303");
  EXPECT_EQ(r.Periodo, 2);
  // Mensual is not set in the sample, so period 2 is read as the second quarter and not as
  // February.
  EXPECT_EQ(r.TipodePeriodo, tpTrimestral);
  EXPECT_EQ(r.RazonSocial, "EMPRESA EJEMPLO, S.L.");
  // The record takes the account without the first four characters of the IBAN: "ES91" goes and
  // the 20 digits remain.
  EXPECT_EQ(r.CCC, "21000418450200051332");
  EXPECT_DOUBLE_EQ(r.Casillas[21], 2100);
  EXPECT_DOUBLE_EQ(r.Casillas[48], 1260);
  EXPECT_DOUBLE_EQ(r.AIngresar, 1260);
  EXPECT_EQ(r.TipodeIngreso, tiCuenta);
  EXPECT_EQ(r.FechaEmision, 20130715);
}

// Changes filing way and payment mode as well: without Internet the process becomes tpListado, and
// mode 3 gives tiDomiciliacion where mode 2 gave tiCuenta. The file name stays that of the
// ordinary declaration.
TEST(RellenarModelo303, LaComplementariaLlevaElPeriodoTecleadoYElJustificante) {
  TDatosFicheroLiquidacion303 d = Segundo2013();
  d.Complementaria = true;
  d.Justificante = QStringLiteral("3030000012345");
  d.Internet = false;
  d.ModoPago = 3;
  const RegistroModelo303 r = RellenarModelo303(d);
  EXPECT_EQ(r.NombreFichero, "EMP1_2_2013.303");
  EXPECT_TRUE(r.Complementaria);
  EXPECT_EQ(r.NComplementaria, "3030000012345");
  EXPECT_EQ(r.TipodeProceso, tpListado);
  EXPECT_EQ(r.TipodeIngreso, tiDomiciliacion);
}

// Each refusal starts from a new copy of the sample with one field changed, so a false can only
// come from that field.
TEST(RellenarModeloNRC303, SoloAdeudoConCodigoEImporte) {
  TDatosFicheroLiquidacion303 d = Segundo2013();
  EXPECT_TRUE(PideNRC303(d));
  const RegistroModeloNRC r = RellenarModeloNRC303(d);
  EXPECT_EQ(r.NombreFichero, "NRC303_EMP1_2_2013.TXT");
  EXPECT_EQ(r.Modelo, 303);
  EXPECT_EQ(r.Periodo, 2);
  EXPECT_EQ(r.Letras, "EMPR");
  EXPECT_EQ(r.Administracion, 28600);
  EXPECT_DOUBLE_EQ(r.Importe, 1260);
  EXPECT_EQ(r.NRC, "1234567890123456789012");
  // A monthly filer's October keeps its month.
  d.Mensual = true;
  // Period 10 needs Mensual set as well, since there is no tenth quarter. The name keeps the 10 as
  // it is.
  d.Periodo = 10;
  EXPECT_EQ(RellenarModeloNRC303(d).TipodePeriodo, tpMensual);
  EXPECT_EQ(RellenarModeloNRC303(d).NombreFichero, "NRC303_EMP1_10_2013.TXT");

  TDatosFicheroLiquidacion303 sinCodigo = Segundo2013();
  sinCodigo.NRC.clear();
  EXPECT_FALSE(PideNRC303(sinCodigo));
  TDatosFicheroLiquidacion303 efectivo = Segundo2013();
  efectivo.ModoPago = 1;
  EXPECT_FALSE(PideNRC303(efectivo));
  TDatosFicheroLiquidacion303 aDevolver = Segundo2013();
  // Box 48 still holds 1260 here, so the refusal shows that the decision rests on ImporteIngresar
  // and not on the box.
  aDevolver.Casillas.ImporteIngresar = 0;
  EXPECT_FALSE(PideNRC303(aDevolver));
}

}  // namespace

namespace {

// The first quarter of 2013 of the worked example, paid by debit to the
// account with its payment code.
TDatosFicheroLiquidacion303 Primero2013(const QString& Carpeta) {
  TDatosFicheroLiquidacion303 d;
  d.Internet = true;
  // The folder arrives without a final slash, unlike the one in Segundo2013, and the files must
  // still end up inside it.
  d.Carpeta = Carpeta;
  d.Empresa = QStringLiteral("EMP1");
  d.Ejercicio = 2013;
  d.Periodo = 1;
  d.CIF = QStringLiteral("B12345674");
  d.NombreEmpresa = QStringLiteral("EMPRESA EJEMPLO, S.L.");
  // With type 1 the comma before "S.L." does not split the name.
  d.TipoEmpresa = 1;
  d.Poblacion = QStringLiteral("BURGOS");
  d.Cuenta = QStringLiteral("ES9121000418450200051332");
  // The amounts agree with each other, and nothing here computes them. Box 21 adds 2142, 100, 20,
  // 10.40 and 210 to make 2482.40; box 37 adds 945, 420 and 210 to make 1575; their difference is
  // 907.40, and taking off the 150 of box 41 leaves 757.40. Changing one means redoing the rest
  // and the golden record.
  const std::pair<int, double> casillas[] = {
      {1, 10200}, {2, 21},   {3, 2142}, {4, 1000},   {5, 10},    {6, 100},   {7, 500},  {8, 4},
      {9, 20},    {10, 200}, {11, 5.2}, {12, 10.40}, {19, 1000}, {20, 210},  {21, 2482.40},
      {22, 4500}, {23, 945}, {24, 2000}, {25, 420},  {30, 1000}, {31, 210},  {37, 1575},
      {38, 907.40}, {39, 100}, {40, 907.40}, {41, 150}, {42, 3000}, {43, 1500}, {46, 757.40}, {48, 757.40}};
  for (const auto& [n, v] : casillas) d.Casillas.Casilla[n] = v;
  // Has to be given as well as box 48, because the loop above fills only the boxes.
  d.Casillas.ImporteIngresar = 757.40;
  d.FechaEmision = 20130420;
  d.ModoPago = 2;
  d.Letras = QStringLiteral("EMPR");
  d.Administracion = 9600;
  d.NRC = QStringLiteral("1234567890ABCDEF123456");
  return d;
}

// A file that cannot be opened reads as empty, so a missing file shows up as a difference from the
// golden record.
QByteArray Leer(const QString& Ruta) {
  QFile f(Ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets its own temporary folder, which is why the tests can compare the full list of
// files in it.
class GenerarFichero303Test : public ::testing::Test {
 protected:
  void SetUp() override { Mensajes().Limpiar(); }
  QString Ruta(const char* Nombre) const { return carpeta.filePath(QString::fromLatin1(Nombre)); }
  QTemporaryDir carpeta;
  TInforme listado;
};

// The golden records are kept without a line end, so the "\r\n" that closes the written line is
// added before comparing. An empty result means no difference.
TEST_F(GenerarFichero303Test, ElFicheroYElDelNRCSonLosRegistrosDorados) {
  EXPECT_TRUE(GenerarFichero303(listado, Primero2013(carpeta.path())));
  EXPECT_EQ(DiferenciaConDorado(Leer(Ruta("EMP1_1_2013.303")), LeerDorado(QStringLiteral("303-2013.rec")) + "\r\n",
                                {{&Diseno303_2013()}}),
            QString());
  EXPECT_EQ(DiferenciaConDorado(Leer(Ruta("NRC303_EMP1_1_2013.TXT")),
                                LeerDorado(QStringLiteral("NRC-linea.rec")) + "\r\n", {{&DisenoNRC()}}),
            QString());
  // With complete data the run asks and announces nothing, so no answers need to be queued.
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// The payment-code file goes only with the internet filing of a debit to
// the account with a code typed; the agency file is written either way.
struct TCasoNRC {
  const char* Caso;
  bool Internet;
  int ModoPago;
  const char* NRC;
};

// The base fixture is a plain one, so the parameter comes in through WithParamInterface.
class FicheroNRC303Test : public GenerarFichero303Test, public ::testing::WithParamInterface<TCasoNRC> {};

TEST_P(FicheroNRC303Test, SinFicheroDelNRC) {
  TDatosFicheroLiquidacion303 d = Primero2013(carpeta.path());
  d.Internet = GetParam().Internet;
  d.ModoPago = GetParam().ModoPago;
  d.NRC = QString::fromLatin1(GetParam().NRC);
  EXPECT_TRUE(GenerarFichero303(listado, d));
  // The exact list proves two things at once: the agency file was written and the payment-code
  // file was not.
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"EMP1_1_2013.303"});
}

// Each row breaks a single condition. A code made only of spaces counts as not typed.
INSTANTIATE_TEST_SUITE_P(Tabla, FicheroNRC303Test,
                         ::testing::Values(TCasoNRC{"PrefilingEnPapel", false, 2, "1234567890ABCDEF123456"},
                                           TCasoNRC{"SinCodigoTecleado", true, 2, "  "},
                                           TCasoNRC{"EnEfectivo", true, 1, "1234567890ABCDEF123456"}),
                         [](const ::testing::TestParamInfo<TCasoNRC>& i) { return std::string(i.param.Caso); });

// Without the company's account the record has an error: a no to writing
// it all the same leaves the folder empty, a yes writes both files.
TEST_F(GenerarFichero303Test, ConErroresUnNoNoDejaNingunFichero) {
  TDatosFicheroLiquidacion303 d = Primero2013(carpeta.path());
  d.Cuenta.clear();
  Mensajes().Responder(false);  // no list
  Mensajes().Responder(false);  // not despite the errors
  EXPECT_FALSE(GenerarFichero303(listado, d));
  EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::Files).isEmpty());
  // Looks for this one text among the others, since the offer of the list leaves its own message.
  EXPECT_TRUE(Mensajes().Textos().contains(
      QStringLiteral("Confirme si desea generar el fichero a pesar de los errores|")));
}

TEST_F(GenerarFichero303Test, ConErroresUnSiEscribeAmbos) {
  TDatosFicheroLiquidacion303 d = Primero2013(carpeta.path());
  d.Cuenta.clear();
  // Answers are used up in the order queued: no to the list, then yes to writing despite the
  // errors. The other way round the file would be refused.
  Mensajes().Responder(false);
  Mensajes().Responder(true);
  EXPECT_TRUE(GenerarFichero303(listado, d));
  // Sorted by name so that the comparison does not depend on the order in which the folder returns
  // its entries.
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files, QDir::Name),
            QStringList({"EMP1_1_2013.303", "NRC303_EMP1_1_2013.TXT"}));
}

}  // namespace
