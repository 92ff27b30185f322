// The Modelo 340 writer: the issued record of April 2014 and the type-1
// record laid out position by position, the cash-basis block from 2014
// (and the blanks of 2013), a received key 18 written without its rate,
// the intra-community and investment goods layouts, every key letter of
// the four books, the declaration number of a substitute return, and the
// whole file through the five operations (a value too long for its field
// refuses the file); and the golden records of March 2014 byte for byte.

#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <QFile>
#include <QTemporaryDir>

#include "app/Aplicacion.h"
#include "common/DisenoRegistro.h"
#include "support/AplicacionPrueba.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TrabajoLocalPrueba.h"
#include "tax/data/vat/Modelo340.h"

namespace {

// Blanks are spelled out by count, so an expected record can be added up field by field to its 500
// characters.
QString B(int n) { return QString(n, QLatin1Char(' ')); }
// Pads on the right to the width n. Text already longer than n comes back whole, since a negative
// count gives no blanks, so a comparison with a fixed-width field then fails instead of passing on
// cut text.
QString Rellena(const QString& t, int n) { return t + B(n - static_cast<int>(t.size())); }

// Declarant shared by most tests, April 2014 unless told otherwise. The names mix lower case, Ñ
// and an accented vowel on purpose for the checks: the written record has to show MUÑOZ with its Ñ
// but PEREZ without the accent.
RegistroMaestro340 Maestro(int Ano = 2014, int Periodo = 4) {
  RegistroMaestro340 m;
  m.Ejercicio = Ano;
  m.Periodo = Periodo;
  m.NIFEntidad = QStringLiteral("B12345674");
  m.NombreEntidad = QStringLiteral("Muñoz & Hijos, S.L.");
  m.TelefonoContacto = QStringLiteral("915551234");
  m.NombreContacto = QStringLiteral("Ana Pérez");
  m.Codigo303 = QStringLiteral("ABCDEFGHIJ123456");
  return m;
}

// FE/1 of the tiny company: 1,000.00 at 21 % to Cliente Uno.
RegistroDetalle340 FE1() {
  // ClaveOperacion is left at its default here, which the issued layout writes as a blank at
  // offset 99. Tests that need a key letter or another book copy this record and change only those
  // fields.
  RegistroDetalle340 d;
  d.TipodeRegistro340 = t3Emitidas;
  d.NumeroOrden = 1;
  d.NIFDeclarado = QStringLiteral("B26636894");
  d.Nombre = QStringLiteral("Cliente Uno, S.A.");
  d.Pais = QStringLiteral("ES");
  d.ClaveIdentificacion = 1;
  // Dates are plain integers in year, month, day order, so 20140410 goes into the record digit for
  // digit.
  d.FechaExpedicion = d.FechaOperacion = 20140410;
  d.BaseImponible = 1000;
  d.TipoIVA = 21;
  d.Cuota = 210;
  d.TotalFactura = 1210;
  d.NumeroFactura = QStringLiteral("F-001");
  return d;
}

TEST(Modelo340Registros, LaFacturaExpedidaDeAbrilDe2014) {
  QStringList rechazos;
  const QString l = LineaDetalle340(Maestro(), FE1(), rechazos);
  EXPECT_TRUE(rechazos.isEmpty()) << rechazos.join('\n').toStdString();
  // The whole record in order. Amounts take a sign column, blank here, and 13 digits in cents:
  // 1000 becomes 0000000100000. The rate is in hundredths, so 21 becomes 02100. The order number
  // fills 18 digits at offset 217 and the invoice's record count, "01", sits at offset 243. The
  // cash-basis block fills the last 56 characters, zeros and blanks when there is no collection.
  const QString esperado = QStringLiteral("23402014") + "B12345674" + "B26636894" + B(9) +
                           Rellena(QStringLiteral("CLIENTE UNO, S.A."), 40) + "ES" + "1" + B(20) + "E" + " " +
                           "20140410" + "20140410" + "02100" + " 0000000100000" + " 0000000021000" +
                           " 0000000121000" + " 0000000000000" + Rellena(QStringLiteral("F-001"), 40) +
                           "000000000000000001" + "00000001" + "01" + B(120) + "00000" + " 0000000000000" + "0" +
                           B(25) + "000000000000000" + "0000" + "000000000000000" + "00000000" + "0000000000000" +
                           " " + B(34);
  // Checked apart from the text so that a field of the wrong width shows up as a length before the
  // long comparison is read.
  EXPECT_EQ(l.size(), 500);
  EXPECT_EQ(l.toStdString(), esperado.toStdString());
}

// The golden records of March 2014 (tests/data/aeat/340-*.rec, each with
// its inputs in the .txt beside it), byte for byte.
RegistroMaestro340 MaestroDorado() {
  // These values must match the inputs the .rec files were made from. Changing one of them breaks
  // the comparisons with the golden records, the declarant's included.
  RegistroMaestro340 m;
  m.Ejercicio = 2014;
  m.Periodo = 3;
  m.NIFEntidad = QStringLiteral("B12345674");
  m.NombreEntidad = QStringLiteral("EMPRESA EJEMPLO, S.L.");
  m.TelefonoContacto = QStringLiteral("947000000");
  m.NombreContacto = QStringLiteral("JUAN PEREZ GARCIA");
  return m;
}

// One golden case: the test name, the file to compare with and a function that builds the input.
// The function runs inside the test body, so the record is not built while the cases are being
// registered at start-up.
struct TDorado340 {
  const char* Nombre;
  const char* Fichero;
  std::function<RegistroDetalle340()> Detalle;
};

class Dorados340 : public ::testing::TestWithParam<TDorado340> {};

TEST_P(Dorados340, ElRegistroEsElDorado) {
  QStringList rechazos;
  // The writer returns text, while the golden file is bytes. Latin-1 gives one byte per character,
  // which keeps the fixed offsets the same on both sides.
  const QByteArray l = LineaDetalle340(MaestroDorado(), GetParam().Detalle(), rechazos).toLatin1();
  EXPECT_TRUE(rechazos.isEmpty()) << rechazos.join('\n').toStdString();
  const QByteArray dorado = LeerDorado(QString::fromLatin1(GetParam().Fichero));
  // Stops here unless the golden file is exactly one record without its line end; otherwise the
  // comparison below would report differences that say nothing about the writer.
  ASSERT_EQ(dorado.size(), 500);
  // An empty string means no difference, so a failure prints the text that describes where the two
  // records part.
  EXPECT_EQ(DiferenciaConDorado(l, dorado), QString());
}

// The name lambda turns Nombre into the suffix of the test's name, so each Nombre must be unique
// and hold only letters, digits or underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(
    Marzo2014, Dorados340,
    ::testing::Values(
        TDorado340{"EmitidaE", "340-emitida-E.rec",
                   [] {
                     // Issued invoice with its cash-basis block filled. Key 1 is written as a
                     // blank in this book, and means of payment 2 is written as T.
                     RegistroDetalle340 d;
                     d.TipodeRegistro340 = t3Emitidas;
                     d.NumeroOrden = 1;
                     d.NIFDeclarado = QStringLiteral("A08000010");
                     d.Nombre = QStringLiteral("CLIENTE UNO, S.A.");
                     d.ClaveOperacion = 1;
                     d.FechaExpedicion = d.FechaOperacion = 20140305;
                     d.BaseImponible = 1000;
                     d.TipoIVA = 21;
                     d.Cuota = 210;
                     d.TotalFactura = 1210;
                     d.NumeroFactura = QStringLiteral("A-2014/0015");
                     d.FechaCriterioCaja = 20140410;
                     d.ImporteCriterioCaja = 1210;
                     d.MedioCriterioCaja = 2;
                     d.NombreCriterioCaja = QStringLiteral("ES9121000418450200051332");
                     return d;
                   }},
        TDorado340{"RecibidaR", "340-recibida-R.rec",
                   [] {
                     // Key 18 is the letter X in the received book. TipoIVA is set to 21 although
                     // the record carries a zero rate, so this case also covers the writer
                     // dropping it; there is no tax amount and the total equals the base of 500.
                     RegistroDetalle340 d;
                     d.TipodeRegistro340 = t3Recibidas;
                     d.NumeroOrden = 2;
                     d.NIFDeclarado = QStringLiteral("B99999999");
                     d.Nombre = QStringLiteral("PROVEEDOR DOS, S.L.");
                     d.ClaveOperacion = 18;
                     d.FechaExpedicion = d.FechaOperacion = 20140310;
                     d.BaseImponible = 500;
                     d.TipoIVA = 21;
                     d.TotalFactura = 500;
                     d.NumeroFactura = QStringLiteral("F-77");
                     return d;
                   }},
        TDorado340{"IntracomunitariaU", "340-intracomunitaria-U.rec",
                   [] {
                     // NIFDeclarado stays unset for a foreign party. In this book the operation
                     // key is not written at offset 99 but as a letter at offset 235, where 1
                     // gives A, followed by D for Declarado 1.
                     RegistroDetalle340 d;
                     d.TipodeRegistro340 = t3Intra;
                     d.NumeroOrden = 3;
                     d.Nombre = QStringLiteral("KUNDE GMBH");
                     d.Pais = QStringLiteral("DE");
                     d.ClaveIdentificacion = 2;
                     d.ClaveOperacion = 1;
                     d.FechaExpedicion = d.FechaOperacion = 20140312;
                     d.BaseImponible = d.TotalFactura = 3000;
                     d.NumeroFactura = QStringLiteral("A-2014/0016");
                     d.Declarado = 1;
                     d.Plazo = 30;
                     d.DescripcionBienes = QStringLiteral("MAQUINARIA");
                     d.Domicilio = QStringLiteral("Hauptstrasse 1");
                     d.Poblacion = QStringLiteral("Berlin");
                     d.Postal = QStringLiteral("10115");
                     return d;
                   }},
        TDorado340{"InversionI", "340-inversion-I.rec",
                   [] {
                     // Investment goods: the pro rata, the delivery and the date of first use are
                     // the fields this layout adds after the order number.
                     RegistroDetalle340 d;
                     d.TipodeRegistro340 = t3Bienes;
                     d.NumeroOrden = 4;
                     d.NIFDeclarado = QStringLiteral("B99999999");
                     d.Nombre = QStringLiteral("PROVEEDOR DOS, S.L.");
                     d.ClaveOperacion = 2;
                     d.FechaExpedicion = d.FechaOperacion = 20140115;
                     d.BaseImponible = 10000;
                     d.TipoIVA = 21;
                     d.Cuota = 2100;
                     d.TotalFactura = 12100;
                     d.NumeroFactura = QStringLiteral("F-12");
                     d.Prorrata = 80;
                     d.IdentifEntrega = QStringLiteral("ENTREGA 1");
                     d.FechaUtilizacion = 20140201;
                     d.DescripcionBienes = QStringLiteral("Furgoneta");
                     return d;
                   }}),
    [](const ::testing::TestParamInfo<TDorado340>& i) { return std::string(i.param.Nombre); });

TEST(Modelo340Registros, ElDeclaranteEsElDorado) {
  RegistroMaestro340 m = MaestroDorado();
  // The totals are those of the four golden detail records above: bases 1000 + 500 + 3000 + 10000
  // = 14500, tax 210 + 2100 = 2310, invoices 1210 + 500 + 3000 + 12100 = 16810. They are set by
  // hand because LineaDeclarante340 is called directly, without the writer that adds them up.
  m.TotalRegistros = 4;
  m.TotalBases = 14500;
  m.TotalCuotas = 2310;
  m.TotalFacturas = 16810;
  QStringList rechazos;
  const QByteArray l = LineaDeclarante340(m, rechazos).toLatin1();
  EXPECT_TRUE(rechazos.isEmpty()) << rechazos.join('\n').toStdString();
  EXPECT_EQ(DiferenciaConDorado(l, LeerDorado(QStringLiteral("340-tipo1.rec"))), QString());
}

TEST(Modelo340Registros, ElDeclaranteDeAbrilDe2014) {
  RegistroMaestro340 m = Maestro();
  m.TotalRegistros = 1;
  m.TotalBases = 1000;
  m.TotalCuotas = 210;
  m.TotalFacturas = 1210;
  QStringList rechazos;
  const QString l = LineaDeclarante340(m, rechazos);
  EXPECT_TRUE(rechazos.isEmpty());
  // Each total takes 18 characters, a sign column and 17 digits in cents, four digits more than an
  // amount in a detail record. The three together fill the 54 characters from offset 146.
  const QString totales = QStringLiteral(" 00000000000100000") + " 00000000000021000" + " 00000000000121000";
  EXPECT_EQ(l.size(), 500);
  // Offsets given to mid count from 0, so they are one less than the position in the record
  // layout: offset 17 is position 18.
  EXPECT_EQ(l.mid(0, 17).toStdString(), "13402014B12345674");
  EXPECT_EQ(l.mid(17, 5), QStringLiteral("MUÑOZ"));
  EXPECT_EQ(l.mid(57, 10).toStdString(), "T915551234");
  EXPECT_EQ(l.mid(67, 40).toStdString(), Rellena(QStringLiteral("ANA PEREZ"), 40).toStdString());
  // The declaration number is the model, the year, the month and a four-digit sequence: 340, 2014,
  // 04, 0001. With no earlier declaration the sequence starts at 0001.
  EXPECT_EQ(l.mid(107, 13).toStdString(), "3402014040001");
  EXPECT_EQ(l.mid(135, 2).toStdString(), "04");
  EXPECT_EQ(l.mid(137, 9).toStdString(), "000000001");
  // Two blank columns for complementary and substitute, then 13 zeros where the number of the
  // earlier declaration would go.
  EXPECT_EQ(l.mid(120, 15).toStdString(), "  0000000000000");
  EXPECT_EQ(l.mid(146, 54).toStdString(), totales.toStdString());
  EXPECT_EQ(l.mid(200, 199).toStdString(), B(199).toStdString());
  EXPECT_EQ(l.mid(399, 16).toStdString(), "ABCDEFGHIJ123456");
  EXPECT_EQ(l.mid(415).toStdString(), B(85).toStdString());
}

TEST(Modelo340Registros, UnaSustitutivaDeMarzoDe2012) {
  RegistroMaestro340 m = Maestro(2012, 3);
  m.Sustitutiva = true;
  // The sequence follows from this number: an earlier 0001 makes the new declaration 0002. The
  // earlier number itself is repeated at offset 122.
  m.DecAnterior = QStringLiteral("3402012030001");
  QStringList rechazos;
  const QString l = LineaDeclarante340(m, rechazos);
  EXPECT_EQ(l.mid(107, 13).toStdString(), "3402012030002");
  EXPECT_EQ(l.mid(120, 2).toStdString(), " S");
  EXPECT_EQ(l.mid(122, 13).toStdString(), "3402012030001");
  // The same earlier number serves a complementary return, which also becomes 0002. Only the mark
  // moves: C goes in the first of the two columns, S in the second.
  m.Sustitutiva = false;
  m.Complementaria = true;
  const QString c = LineaDeclarante340(m, rechazos);
  EXPECT_EQ(c.mid(107, 13).toStdString(), "3402012030002");
  EXPECT_EQ(c.mid(120, 2).toStdString(), "C ");
}

TEST(Modelo340Registros, ElCriterioDeCajaDesde2014YLosBlancosDe2013) {
  RegistroDetalle340 d = FE1();
  d.FechaCriterioCaja = 20140420;
  d.ImporteCriterioCaja = 400;
  d.MedioCriterioCaja = 2;
  d.NombreCriterioCaja = QStringLiteral("cheque 123");
  QStringList rechazos;
  const QString l = LineaDetalle340(Maestro(), d, rechazos);
  // The issued block runs from offset 444 to the end: date 8, amount 13 in cents without a sign
  // column, means 1 and account or cheque 34, in all 56.
  EXPECT_EQ(l.mid(444).toStdString(),
            ("20140420" + QStringLiteral("0000000040000") + "T" + Rellena(QStringLiteral("CHEQUE 123"), 34)).toStdString());
  // The same data under the year 2013. The block must be blank even though the fields are filled,
  // and blank throughout, with no zeros for the date and the amount.
  const QString l2013 = LineaDetalle340(Maestro(2013, 4), d, rechazos);
  EXPECT_EQ(l2013.size(), 500);
  EXPECT_EQ(l2013.mid(444).toStdString(), B(56).toStdString());
  // The received book puts the block at 350.
  d.TipodeRegistro340 = t3Recibidas;
  const QString r = LineaDetalle340(Maestro(), d, rechazos);
  EXPECT_EQ(r.mid(98, 1).toStdString(), "R");
  // In the received book the order-type number is 18 digits wide, so the record count that follows
  // it, "01", falls at offset 253 and not at 243 as in an issued record.
  EXPECT_EQ(r.mid(235, 20).toStdString(), "00000000000000000101");
  EXPECT_EQ(r.mid(335, 14).toStdString(), " 0000000000000");
  EXPECT_EQ(r.mid(349, 22).toStdString(), "201404200000000040000T");
  // 349 + 8 + 13 + 1 + 34 = 405, where the received block ends; the rest of the record is blank.
  EXPECT_EQ(r.mid(405).toStdString(), B(95).toStdString());
  EXPECT_EQ(LineaDetalle340(Maestro(2013, 4), d, rechazos).mid(349).toStdString(), B(151).toStdString());
  EXPECT_TRUE(rechazos.isEmpty());
}

TEST(Modelo340Registros, UnaRecibidaDeClave18NoLlevaTipo) {
  RegistroDetalle340 d = FE1();
  d.TipodeRegistro340 = t3Recibidas;
  d.ClaveOperacion = 18;
  QStringList rechazos;
  // FE1 brings a rate of 21, so the zeros at offset 116 can only come from the key.
  const QString l = LineaDetalle340(Maestro(), d, rechazos);
  EXPECT_EQ(l.mid(99, 1).toStdString(), "X");
  EXPECT_EQ(l.mid(116, 5).toStdString(), "00000");
  d.ClaveOperacion = 19;
  // The next key, 19, shows the rule stops at 18: the letter Z, both dates and then the rate,
  // 02100, as usual.
  EXPECT_EQ(LineaDetalle340(Maestro(), d, rechazos).mid(99, 22).toStdString(), "Z201404102014041002100");
}

TEST(Modelo340Registros, IntracomunitariaYBienDeInversion) {
  RegistroDetalle340 d = FE1();
  d.TipodeRegistro340 = t3Intra;
  // Must be emptied because FE1 fills it. The foreign number goes in its own 20 characters at
  // offset 78, and the nine at offset 17 have to stay blank.
  d.NIFDeclarado.clear();
  d.NIFDeclaradoExtran = QStringLiteral("FR12345678901");
  d.Pais = QStringLiteral("FR");
  d.ClaveIdentificacion = 2;
  d.ClaveOperacion = 1;
  d.Declarado = 1;
  d.Plazo = 30;
  d.DescripcionBienes = QStringLiteral("Maquina");
  d.Domicilio = QStringLiteral("Rue 1");
  d.Poblacion = QStringLiteral("Paris");
  d.Postal = QStringLiteral("75001");
  d.OtrasFacturas = QStringLiteral("F-2");
  QStringList rechazos;
  const QString u = LineaDetalle340(Maestro(), d, rechazos);
  EXPECT_EQ(u.size(), 500);
  EXPECT_EQ(u.mid(17, 9).toStdString(), B(9).toStdString());
  EXPECT_EQ(u.mid(78, 22).toStdString(), "FR12345678901       U ");
  // A for key 1, D for Declarado 1, the country FR and the term of 30 as three digits.
  EXPECT_EQ(u.mid(235, 7).toStdString(), "ADFR030");
  EXPECT_EQ(u.mid(242, 35).toStdString(), Rellena(QStringLiteral("MAQUINA"), 35).toStdString());
  EXPECT_EQ(u.mid(277, 40).trimmed().toStdString(), "RUE 1");
  EXPECT_EQ(u.mid(317, 22).trimmed().toStdString(), "PARIS");
  EXPECT_EQ(u.mid(339, 10).toStdString(), "75001     ");
  EXPECT_EQ(u.mid(349, 135).trimmed().toStdString(), "F-2");
  // The widths 7, 35, 40, 22, 10 and 135 from offset 235 add up to 484, which leaves 16 blanks.
  EXPECT_EQ(u.mid(484).toStdString(), B(16).toStdString());
  d.ClaveOperacion = 2;
  d.Declarado = 2;
  // Key 2 gives B and Declarado 2 gives R; key 3, below, has no letter in this book and leaves a
  // blank.
  EXPECT_EQ(LineaDetalle340(Maestro(), d, rechazos).mid(235, 2).toStdString(), "BR");
  d.ClaveOperacion = 3;
  EXPECT_EQ(LineaDetalle340(Maestro(), d, rechazos).mid(235, 1).toStdString(), " ");

  RegistroDetalle340 b = FE1();
  b.TipodeRegistro340 = t3Bienes;
  b.ClaveOperacion = 6;
  b.Prorrata = 80;
  b.IdentifEntrega = QStringLiteral("Entrega 1");
  b.FechaUtilizacion = 20140201;
  b.DescripcionBienes = QStringLiteral("Carretilla elevadora");
  const QString i = LineaDetalle340(Maestro(), b, rechazos);
  EXPECT_EQ(i.mid(98, 2).toStdString(), "IG");
  EXPECT_EQ(i.mid(235, 17).toStdString(), "080 0000000000000");
  EXPECT_EQ(i.mid(252, 40).trimmed().toStdString(), "ENTREGA 1");
  EXPECT_EQ(i.mid(292, 22).toStdString(), " 000000000000020140201");
  // The description has 17 characters here, so "Carretilla elevadora" is cut after ELEVAD. Cutting
  // a text is not a rejection: rechazos is still empty at the end, unlike an amount that does not
  // fit.
  EXPECT_EQ(i.mid(314, 17).toStdString(), "CARRETILLA ELEVAD");
  EXPECT_EQ(i.mid(331).toStdString(), B(169).toStdString());
  EXPECT_TRUE(rechazos.isEmpty());
}

// Letras is indexed by the operation code, so it must hold exactly 31 characters, blanks included.
// The books differ for the same code: 6 is E in the issued book, F in the received one and G for
// investment goods.
struct CasoLetras {
  const char* nombre;
  TiposdeRegistro340 Libro;
  const char* Letras;  // codes 0 to 30 at position 100
};
class Letras340 : public ::testing::TestWithParam<CasoLetras> {};
TEST_P(Letras340, CadaCodigoDaSuLetra) {
  RegistroDetalle340 d = FE1();
  d.TipodeRegistro340 = GetParam().Libro;
  QString letras;
  QStringList rechazos;
  // Runs past the last key of every book, so codes without a letter are shown to give a blank and
  // not a neighbour's letter.
  for (int c = 0; c <= 30; ++c) {
    d.ClaveOperacion = c;
    letras += LineaDetalle340(Maestro(), d, rechazos).mid(99, 1);
  }
  EXPECT_EQ(letras.toStdString(), GetParam().Letras);
}
INSTANTIATE_TEST_SUITE_P(Libros, Letras340,
                         ::testing::Values(CasoLetras{"Expedidas", t3Emitidas, "  ABCDEGHIJKMNOQRSTUVWZ1235678 "},
                                           CasoLetras{"Recibidas", t3Recibidas, "  ABCDFGHIJKLPQRSWXZ123456     "},
                                           CasoLetras{"Intracomunitarias", t3Intra, "                               "},
                                           CasoLetras{"Bienes", t3Bienes, "  ABCDGHIK                     "}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(Modelo340Registros, LosDisenosSonContiguosYDe500) {
  // An empty list from ComprobarDiseno means the layout has no complaint against it; the name is
  // printed to tell which layout failed.
  for (const TDiseno* d : Disenos340()) {
    EXPECT_EQ(ComprobarDiseno(*d), QStringList()) << d->Nombre.toStdString();
    EXPECT_EQ(d->Longitud, 500);
  }
  // 0 and 4 lie outside the three known means, C, T and O. They must still give one character, or
  // every field after them would shift.
  for (const QString& m : {MedioCriterioCaja340(0), MedioCriterioCaja340(1), MedioCriterioCaja340(2),
                           MedioCriterioCaja340(3), MedioCriterioCaja340(4)})
    EXPECT_EQ(m.size(), 1);
  EXPECT_EQ((MedioCriterioCaja340(1) + MedioCriterioCaja340(2) + MedioCriterioCaja340(3)).toStdString(), "CTO");
}

// Gives each test its own application root and output folder. Members are destroyed in reverse
// order, so the application, declared last, goes before the temporary folders; keep it last.
class Fichero340Escritor : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionEnRaiz(raiz);
    Mensajes().Limpiar();
  }
  // A file that cannot be opened reads as empty, so the size checks in the tests catch a missing
  // file too.
  QByteArray Leer(const QString& Nombre) {
    QFile f(carpeta.filePath(Nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  TRaizTemporal raiz;
  TTrabajoLocalPrueba local;
  QTemporaryDir carpeta;
  std::unique_ptr<TAplicacion> a;
};

TEST_F(Fichero340Escritor, ElDeclaranteYSusLineasConSusTotales) {
  TEscritorAgencia340 e;
  RegistroMaestro340 m;
  e.InicializarMaestro340(m);
  const RegistroMaestro340 datos = Maestro();
  m.Ejercicio = datos.Ejercicio;
  m.Periodo = datos.Periodo;
  m.NIFEntidad = datos.NIFEntidad;
  m.NombreEntidad = datos.NombreEntidad;
  m.RutaFichero = carpeta.path() + QLatin1Char('/');
  m.NombreFichero = QStringLiteral("340_2014_04_EMP1.340");
  ASSERT_TRUE(e.AbrirFichero340(m));
  for (int n = 1; n <= 2; ++n) {
    RegistroDetalle340 d;
    e.InicializarDetalle340(d);
    EXPECT_EQ(d.TipodeRegistro340, t3Emitidas);
    d = FE1();
    d.NumeroOrden = n;
    // The bases are 0.1 and 0.2, whose sum in binary is slightly more than 0.3. The totals must
    // still come out as exact cents: 30 for the bases, 4 for the tax and 34 for the invoices.
    d.BaseImponible = 0.1 * n;
    d.Cuota = 0.02;
    d.TotalFactura = 0.1 * n + 0.02;
    e.GrabarDetalle340(m, d);
  }
  ASSERT_TRUE(e.GenerarModelo340(m));
  // The test sets no totals; the writer fills them from the details it was given.
  EXPECT_EQ(m.TotalRegistros, 2);
  const QByteArray f = Leer(QStringLiteral("340_2014_04_EMP1.340"));
  // One declarant and two details, each of 500 bytes plus CR and LF. Record n therefore starts at
  // 502 * n, which the offsets below rely on.
  ASSERT_EQ(f.size(), 3 * 502);
  EXPECT_EQ(f.mid(500, 2), QByteArray("\r\n"));
  EXPECT_EQ(f.mid(137, 9), QByteArray("000000002"));
  EXPECT_EQ(f.mid(146, 18), QByteArray(" 00000000000000030"));
  EXPECT_EQ(f.mid(164, 18), QByteArray(" 00000000000000004"));
  EXPECT_EQ(f.mid(182, 18), QByteArray(" 00000000000000034"));
  EXPECT_EQ(f.mid(502, 8), QByteArray("23402014"));
  EXPECT_EQ(f.mid(1004 + 217, 18), QByteArray("000000000000000002"));
  // Latin-1 on disk.
  EXPECT_EQ(f.mid(17, 5), QByteArray("MU\xD1OZ"));
}

TEST_F(Fichero340Escritor, UnValorQueNoCabeNoEscribeElFichero) {
  TEscritorAgencia340 e;
  RegistroMaestro340 m = Maestro();
  m.RutaFichero = carpeta.path() + QLatin1Char('/');
  m.NombreFichero = QStringLiteral("340_2014_04_EMP1.340");
  ASSERT_TRUE(e.AbrirFichero340(m));
  RegistroDetalle340 d = FE1();
  // In cents this is 1e15, sixteen digits for a field of thirteen, whose largest value is
  // 99,999,999,999.99. The refusal is seen when the file is generated, not when it is opened.
  d.BaseImponible = 1e13;
  e.GrabarDetalle340(m, d);
  EXPECT_FALSE(e.GenerarModelo340(m));
  EXPECT_GE(m.NumeroErrores, 1);
  EXPECT_TRUE(m.Errores.first().contains(QStringLiteral("base imponible"))) << m.Errores.first().toStdString();
  EXPECT_FALSE(QFile::exists(carpeta.filePath(QStringLiteral("340_2014_04_EMP1.340"))));
}

// Each record of an invoice written in several records (one per rate,
// operation key C) carries how many records the invoice has, at 244-245 of
// an issued invoice and 254-255 of a received one; an invoice in one
// record carries "01".
TEST_F(Fichero340Escritor, CadaRegistroDeUnaFacturaLlevaSuNumeroDeRegistros) {
  TEscritorAgencia340 e;
  RegistroMaestro340 m = Maestro();
  m.RutaFichero = carpeta.path() + QLatin1Char('/');
  m.NombreFichero = QStringLiteral("340_2014_04_EMP1.340");
  ASSERT_TRUE(e.AbrirFichero340(m));
  RegistroDetalle340 a21 = FE1();
  a21.ClaveOperacion = 4;  // "C": several rates
  RegistroDetalle340 a10 = a21;
  // The copy keeps invoice number F-001, which makes this the second record of the same invoice;
  // only the order number, the rate and the amounts differ.
  a10.NumeroOrden = 2;
  a10.TipoIVA = 10;
  a10.BaseImponible = 500;
  a10.Cuota = 50;
  RegistroDetalle340 otra = FE1();
  otra.NumeroOrden = 3;
  otra.NumeroFactura = QStringLiteral("F-002");
  RegistroDetalle340 recibida21 = FE1();
  recibida21.TipodeRegistro340 = t3Recibidas;
  recibida21.ClaveOperacion = 4;
  recibida21.NumeroFactura = QStringLiteral("P-77");
  RegistroDetalle340 recibida10 = recibida21;
  recibida10.TipoIVA = 10;
  for (const RegistroDetalle340& d : {a21, a10, otra, recibida21, recibida10}) e.GrabarDetalle340(m, d);
  ASSERT_TRUE(e.GenerarModelo340(m));
  const QByteArray f = Leer(QStringLiteral("340_2014_04_EMP1.340"));
  ASSERT_EQ(f.size(), 6 * 502);
  // Record 0 is the declarant, so the details are 1 to 5 in the order they were handed over. The
  // slice leaves out the line end.
  auto registro = [&](int n) { return f.mid(502 * n, 500); };
  // The first record already says 02 although its companion was handed over after it, so the count
  // can only be settled once all the details are in.
  EXPECT_EQ(registro(1).mid(243, 2), QByteArray("02"));
  EXPECT_EQ(registro(2).mid(243, 2), QByteArray("02"));
  EXPECT_EQ(registro(3).mid(243, 2), QByteArray("01"));
  EXPECT_EQ(registro(4).mid(253, 2), QByteArray("02"));
  EXPECT_EQ(registro(5).mid(253, 2), QByteArray("02"));
  EXPECT_EQ(registro(1).mid(98, 2), QByteArray("EC"));
}

// A 340 of a year after the last design the program holds is refused and
// no file is written.
TEST_F(Fichero340Escritor, UnEjercicioSinDisenoNoEscribeElFichero) {
  TEscritorAgencia340 e;
  // 2016 is the first year past the last known one. Opening and adding a detail still go through;
  // it is GenerarModelo340 that refuses.
  RegistroMaestro340 m = Maestro(2016, 1);
  m.RutaFichero = carpeta.path() + QLatin1Char('/');
  m.NombreFichero = QStringLiteral("340_2016_01_EMP1.340");
  ASSERT_TRUE(e.AbrirFichero340(m));
  e.GrabarDetalle340(m, FE1());
  EXPECT_FALSE(e.GenerarModelo340(m));
  // Exactly one error for the year as a whole. The assertion also guards the call to first()
  // below, which needs a list that is not empty.
  ASSERT_EQ(m.NumeroErrores, 1);
  EXPECT_EQ(m.Errores.first(), QStringLiteral("El programa no dispone del diseño del modelo 340 del ejercicio 2016: el "
                                              "último ejercicio que conoce es 2015"));
  EXPECT_FALSE(QFile::exists(carpeta.filePath(m.NombreFichero)));
}

}  // namespace

namespace {

struct TCasoNombre340 {
  const char* nombre;
  const char* escrito;
};

class Nombres340 : public testing::TestWithParam<TCasoNombre340> {};

}  // namespace

// The party's name keeps every letter, each as its plain capital.
TEST_P(Nombres340, CadaLetraDelDeclaradoSeEscribePlegada) {
  RegistroDetalle340 d = FE1();
  // The case literals are UTF-8 bytes, as some of their letters, such as Ł and ř, do not exist in
  // Latin-1.
  d.Nombre = QString::fromUtf8(GetParam().nombre);
  QStringList rechazos;
  const QString l = LineaDetalle340(Maestro(), d, rechazos);
  EXPECT_TRUE(rechazos.isEmpty()) << rechazos.join('\n').toStdString();
  // The field stays 40 wide after folding. Ærø grows from three letters to the four of AERO, so
  // the padding has to be worked out on the folded text.
  EXPECT_EQ(l.mid(35, 40), Rellena(QString::fromUtf8(GetParam().escrito), 40));
}

// Removing accents is not enough for these: ř and ş split into a letter and a mark, but Ł, ø, Æ
// and Œ have no such decomposition in Unicode and need their own replacement, two letters for the
// last two.
INSTANTIATE_TEST_SUITE_P(Casos, Nombres340,
                         testing::Values(TCasoNombre340{"Łódź", "LODZ"}, TCasoNombre340{"Dvořák", "DVORAK"},
                                         TCasoNombre340{"Ærø", "AERO"}, TCasoNombre340{"Œuvre", "OEUVRE"},
                                         TCasoNombre340{"Ayşe", "AYSE"}));
