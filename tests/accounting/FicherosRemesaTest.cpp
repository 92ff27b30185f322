// The Norma 34 and Norma 68 files of a payment remittance, byte for byte
// against the records worked out by hand, their grouping and counts, the
// values that refuse the file, the check digit of a payment number and
// the names of the files.

#include <gtest/gtest.h>

#include "accounting/FicherosRemesa.h"
#include "common/FicheroAgencia.h"
#include "support/FicheroDorado.h"

namespace {

// Pads with blanks up to ancho, counted in characters, so Ñ takes one position. A longer text is
// not cut and would make the expected record too long.
QString A(const char* texto, int ancho) {
  const QString t = QString::fromUtf8(texto);
  return t + QString(ancho - t.size(), QLatin1Char(' '));
}

// Remittance 7 of the tiny company: one payment of 1,234.56 to 40000123.
TRemesaBanco Remesa7() {
  // The tests change one or two values of this order and keep the rest, so changing a value here
  // moves the expected bytes of many of them.
  TRemesaBanco r;
  r.Codigo = 7;
  r.Fecha = 20240315;
  r.Cuenta = QStringLiteral("57200001");
  r.CCC = QStringLiteral("ES9121000418450200051332");
  // In this file 2 stands for Norma 34 and 1 for Norma 68, as the file names tested at the end
  // show.
  r.Norma = 2;
  r.FechaCargo = 20240320;
  r.CCCCuenta = QStringLiteral("21000418450200051332");
  r.SufijoCuenta = QStringLiteral("0");
  r.NifCuenta = QStringLiteral("B12345674");
  // Written with separators on purpose: the records must carry B12345674.
  r.Cif = QStringLiteral("B-12.345.674");
  r.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
  r.Direccion = QStringLiteral("C/ Mayor, 1");
  r.Postal = 28013;
  r.Poblacion = QStringLiteral("Madrid");
  r.Provincia = QStringLiteral("Madrid");
  TLineaRemesaBanco l;
  l.Linea = 1;
  l.Ejercicio = QStringLiteral("2024");
  l.Serie = QStringLiteral("1");
  l.Documento = 15;
  l.Numero = 1;
  l.Proveedor = QStringLiteral("40000123");
  l.Nombre = QStringLiteral("Suministros Ñandú, S.A.");
  // Twenty digits: entity 0049, office 1500, control digits 01 and account 0512345678. Norma 34
  // writes the control digits apart from the rest, near the end of record 010.
  l.CCC = QStringLiteral("00491500010512345678");
  l.Total = 1234.56;
  l.Vencimiento = 20240331;
  l.FechaDocumento = 20240301;
  l.NifProveedor = QStringLiteral("A11111119");
  l.NombreProveedor = QStringLiteral("Suministros Ñandú, S.A.");
  l.DireccionProveedor = QStringLiteral("Av. Diagonal 100");
  l.PostalProveedor = 8001;
  l.PoblacionProveedor = QStringLiteral("Barcelona");
  l.ProvinciaProveedor = QStringLiteral("Barcelona");
  l.Factura = QStringLiteral("F-2024/015");
  l.FechaAsiento = 20240301;
  l.FechaFactura = 20240301;
  r.Lineas.push_back(l);
  return r;
}

// Splits at LF and drops the empty piece after the last one. The final byte of each record is
// removed without looking at it, so this suits files whose lines end in CR LF.
QList<QByteArray> Registros(const QByteArray& bytes) {
  QList<QByteArray> r = bytes.split('\n');
  if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
  for (QByteArray& l : r) l.chop(1);  // the CR
  return r;
}

// The AEB books of Norma 34 and 68 give Ñ as character 165 (the DOS code
// page, IBM 850): the records are written in it.
QByteArray Bytes(const QStringList& registros) {
  return BytesFicheroAgencia(registros, TCodigoPagina::Ibm850, false);
}

}  // namespace

TEST(Norma34, LaRemesaTrabajadaDaSusDiezRegistros) {
  QByteArray bytes;
  QStringList errores;
  // The second argument is the creation date, which appears as 150324 in record 001, ahead of the
  // charge date 200324.
  ASSERT_TRUE(ConstruirNorma34(Remesa7(), 20240315, bytes, errores)) << errores.join('\n').toStdString();
  // The NIF is set to the right in ten positions, hence the leading blank; the beneficiary's,
  // below, is set to the left in twelve.
  const QString ord = QStringLiteral(" B12345674");
  const QString ben = QStringLiteral("A11111119   ");
  // Four records for the payer, five for the transfer and one of totals. Each has 72 positions: 4
  // of code, 10 of payer, 12 of beneficiary, 3 of record number and 43 of data.
  const QStringList esperado{
      QStringLiteral("0356") + ord + A("", 12) + QStringLiteral("0011503242003242100041802000513320   45       "),
      QStringLiteral("0356") + ord + A("", 12) + QStringLiteral("002") + A("MUÑOZ & HIJOS, S.L.", 36) + A("", 7),
      QStringLiteral("0356") + ord + A("", 12) + QStringLiteral("003") + A("C/ MAYOR, 1", 36) + A("", 7),
      QStringLiteral("0356") + ord + A("", 12) + QStringLiteral("004") + A("MADRID", 36) + A("", 7),
      QStringLiteral("0656") + ord + ben + QStringLiteral("01000000012345600491500051234567819  01       "),
      QStringLiteral("0656") + ord + ben + QStringLiteral("011") + A("SUMINISTROS ÑANDU, S.A.", 36) + A("", 7),
      QStringLiteral("0656") + ord + ben + QStringLiteral("012") + A("AV. DIAGONAL 100", 36) + A("", 7),
      QStringLiteral("0656") + ord + ben + QStringLiteral("014") + A("08001-BARCELONA", 36) + A("", 7),
      QStringLiteral("0656") + ord + ben + QStringLiteral("015") + A("BARCELONA", 36) + A("", 7),
      QStringLiteral("0856") + ord + A("", 15) + QStringLiteral("000000123456000000010000000010") + A("", 13)};
  EXPECT_EQ(DiferenciaConDorado(bytes, Bytes(esperado)).toStdString(), "");
  // Ten records of 72 bytes plus CR LF: 10 x 74 = 740.
  EXPECT_EQ(bytes.size(), 740);
  // "carácter 165 = Ñ" (the AEB book of Norma 34), not Windows' 0xD1.
  EXPECT_EQ(static_cast<unsigned char>(Registros(bytes)[5][41]), 165);
  EXPECT_EQ(static_cast<unsigned char>(Registros(bytes)[1][31]), 165);
}

TEST(Norma34, TresTransferenciasSonVeinteRegistros) {
  TRemesaBanco r = Remesa7();
  r.Cif = QStringLiteral("B-12.345.678");
  // Three lines with the same beneficiary stay three transfers; Norma 34 does not group them as
  // Norma 68 does.
  r.Lineas.push_back(r.Lineas[0]);
  r.Lineas.push_back(r.Lineas[0]);
  r.Lineas[1].CCC = QStringLiteral("ES9121000418450200051332");
  r.Lineas[2].Total = 0.44;
  QByteArray bytes;
  QStringList errores;
  ASSERT_TRUE(ConstruirNorma34(r, 20240315, bytes, errores));
  const QList<QByteArray> l = Registros(bytes);
  // 4 + 3 x 5 + 1 = 20 records, a number that the totals record repeats.
  ASSERT_EQ(l.size(), 20);
  EXPECT_EQ(l[0].mid(4, 10), QByteArray(" B12345678"));
  // Twelve digits of amount, eight of transfers and ten of records: 1234.56 + 1234.56 + 0.44 =
  // 2469.56, written 246956.
  EXPECT_EQ(l.last().mid(29, 30), QByteArray("000000246956000000030000000020"));
  // The second transfer's account, from its IBAN: entity, office, number
  // and control digits (a foreign IBAN is refused, see RechazosRemesa).
  EXPECT_EQ(l[9].mid(41, 18), QByteArray("210004180200051332"));
  EXPECT_EQ(l[9].mid(63, 2), QByteArray("45"));
  // The amount fills the ten positions from 31; this is the width named by the refusal of a larger
  // amount below.
  EXPECT_EQ(l[9].mid(31, 10), QByteArray("0000123456"));
}

namespace {

// Another test file has a struct of this name with other members, so this one has to stay in the
// unnamed namespace.
struct CasoRechazo {
  const char* Nombre;
  int Norma;
  // Applied to a fresh Remesa7 in each case, so a change does not reach the other cases.
  std::function<void(TRemesaBanco&)> Cambio;
  const char* Error;
};

class RechazosRemesa : public ::testing::TestWithParam<CasoRechazo> {};

}  // namespace

// A value that would lengthen a record, or a sign the field cannot carry,
// refuses the whole file instead of writing one the bank rejects.
TEST_P(RechazosRemesa, ElFicheroNoSeConstruye) {
  TRemesaBanco r = Remesa7();
  GetParam().Cambio(r);
  QByteArray bytes;
  QStringList errores;
  // A Norma other than 2 goes to the Norma 68 writer, so a new case must carry 1 or 2.
  const bool hecho = GetParam().Norma == 2 ? ConstruirNorma34(r, 20240315, bytes, errores)
                                           : ConstruirNorma68(r, 20240315, bytes, errores);
  EXPECT_FALSE(hecho);
  // A refusal must also leave the output empty, so that a caller who ignores the result has no
  // partial file to save.
  EXPECT_TRUE(bytes.isEmpty());
  ASSERT_FALSE(errores.isEmpty());
  // The first error is compared in full, because its text tells the user which field and record to
  // correct.
  EXPECT_EQ(errores.first(), QString::fromUtf8(GetParam().Error));
}

// The sizes sit just over a limit. 123456789.5 is 12345678950 in cents, eleven digits for ten
// positions. ESB-12.345.674 still has eleven characters without its separators, for nine
// positions. 12345678901.0 makes thirteen digits for twelve positions.
INSTANTIATE_TEST_SUITE_P(
    FicherosRemesa, RechazosRemesa,
    ::testing::Values(
        CasoRechazo{"Norma34ImporteNegativo", 2, [](TRemesaBanco& r) { r.Lineas[0].Total = -50; },
                    "El recibo de 40000123 tiene un importe negativo"},
        CasoRechazo{"Norma34ImporteDeNueveCifras", 2, [](TRemesaBanco& r) { r.Lineas[0].Total = 123456789.5; },
                    "El campo Importe del registro 010 no cabe en sus 10 posiciones"},
        CasoRechazo{"Norma34TotalDeOnceCifras", 2,
                    [](TRemesaBanco& r) {
                      // 9999999900 cents has ten digits and fits its own record. The 111 lines
                      // together make 1109999988900 cents, thirteen digits, so the total is what
                      // fails.
                      r.Lineas[0].Total = 99999999;
                      for (int i = 0; i < 110; ++i) r.Lineas.push_back(r.Lineas[0]);
                    },
                    "El campo Importe total del registro totales no cabe en sus 12 posiciones"},
        CasoRechazo{"Norma34SinRecibos", 2, [](TRemesaBanco& r) { r.Lineas.clear(); },
                    "La remesa Nº 7 no tiene recibos"},
        // One German IBAN among ten Spanish accounts: the bank could not pay
        // it, the whole order goes as SEPA.
        CasoRechazo{"Norma34CuentaExtranjera", 2,
                    [](TRemesaBanco& r) {
                      // One line and nine copies make ten; index 4 is the fifth, so the check has
                      // to go beyond the first line.
                      for (int i = 0; i < 9; ++i) r.Lineas.push_back(r.Lineas[0]);
                      r.Lineas[4].Nombre = QStringLiteral("Müller GmbH");
                      r.Lineas[4].CCC = QStringLiteral("DE89370400440532013000");
                    },
                    "La transferencia a Müller GmbH va a una cuenta extranjera: debe enviarse como transferencia "
                    "SEPA"},
        CasoRechazo{"Norma68NIFLargo", 1, [](TRemesaBanco& r) { r.Cif = QStringLiteral("ESB-12.345.674"); },
                    "El campo NIF de la empresa del registro cabecera no cabe en sus 9 posiciones"},
        CasoRechazo{"Norma68SufijoLargo", 1, [](TRemesaBanco& r) { r.SufijoCuenta = QStringLiteral("1000"); },
                    "El campo Sufijo del registro cabecera no cabe en sus 3 posiciones"},
        // A letter no kind can write, even as a plain letter, refuses the
        // name rather than drop it.
        CasoRechazo{"Norma34LetraSinCabida", 2, [](TRemesaBanco& r) { r.Lineas[0].Nombre = QStringLiteral("Ωmega SA"); },
                    "El campo Nombre del registro 011 tiene letras que no se pueden escribir en el fichero: Ω"},
        CasoRechazo{"Norma68LetraSinCabida", 1,
                    [](TRemesaBanco& r) { r.Lineas[0].NombreProveedor = QString::fromUtf8("Иван Łódź"); },
                    "El campo Nombre del registro 010 tiene letras que no se pueden escribir en el fichero: Иван"},
        CasoRechazo{"Norma68NombreEnBlanco", 1,
                    [](TRemesaBanco& r) { r.Lineas[0].PoblacionProveedor = QString::fromUtf8("€"); },
                    "El campo Población del registro 012 queda en blanco: sus caracteres no se pueden escribir en el "
                    "fichero"},
        CasoRechazo{"Norma68ImporteDeOnceCifras", 1, [](TRemesaBanco& r) { r.Lineas[0].Total = 12345678901.0; },
                    "El campo Importe del registro 015 no cabe en sus 12 posiciones"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

namespace {

// Both strings are UTF-8 and are turned into the code page at the comparison, so Ñ and Ç can be
// written as they are.
struct CasoNombre {
  const char* Nombre;
  const char* Escrito;  // in the name field, without its padding
};

class NombresRemesa : public ::testing::TestWithParam<CasoNombre> {};

}  // namespace

// The beneficiary's name keeps every letter, each as its plain capital,
// in both files; a sign the kind drops (€) is left out as ever.
TEST_P(NombresRemesa, CadaLetraSeEscribePlegada) {
  TRemesaBanco r = Remesa7();
  r.Lineas[0].Nombre = QString::fromUtf8(GetParam().Nombre);
  // The two writers take the beneficiary's name from different members: the refusals above change
  // Nombre for Norma 34 and NombreProveedor for Norma 68.
  r.Lineas[0].NombreProveedor = r.Lineas[0].Nombre;
  QByteArray bytes;
  QStringList errores;
  ASSERT_TRUE(ConstruirNorma34(r, 20240315, bytes, errores)) << errores.join('\n').toStdString();
  // Record 011 of Norma 34 has the name at position 29, 36 wide; record 010 of Norma 68 has it at
  // 31, 40 wide. Comparing the whole field checks the padding as well.
  EXPECT_EQ(Registros(bytes)[5].mid(29, 36), CodificarTexto(A(GetParam().Escrito, 36), TCodigoPagina::Ibm850));
  ASSERT_TRUE(ConstruirNorma68(r, 20240315, bytes, errores)) << errores.join('\n').toStdString();
  EXPECT_EQ(Registros(bytes)[1].mid(31, 40), CodificarTexto(A(GetParam().Escrito, 40), TCodigoPagina::Ibm850));
}

// The decomposed name is split into two literals after its first accent because the e that follows
// is a hexadecimal digit and would be read as part of the escape. There is no name generator, so
// googletest numbers these cases.
INSTANTIATE_TEST_SUITE_P(FicherosRemesa, NombresRemesa,
                         ::testing::Values(CasoNombre{"Łódź", "LODZ"}, CasoNombre{"Dvořák", "DVORAK"},
                                           CasoNombre{"Ærø", "AERO"}, CasoNombre{"Œuvre", "OEUVRE"},
                                           CasoNombre{"Ayşe", "AYSE"},
                                           CasoNombre{"Łukasz Wałęsa & Dvořák \"Œuvre\" 5€",
                                                      "LUKASZ WALESA & DVORAK \"OEUVRE\" 5"},
                                           CasoNombre{"Peña Çelik", "PEÑA ÇELIK"},
                                           // Pasted decomposed: "n" + U+0303, "c" + U+0327.
                                           CasoNombre{"Iban\xCC\x83""ez Llorenc\xCC\xA7", "IBAÑEZ LLORENÇ"}));

TEST(Norma68, LaRemesaTrabajadaDaSusOchoRegistrosConLosNombresEnMayusculas) {
  QByteArray bytes;
  QStringList errores;
  ASSERT_TRUE(ConstruirNorma68(Remesa7(), 20240315, bytes, errores)) << errores.join('\n').toStdString();
  // The 28 positions common to the records of a payment: code 0659, payer's NIF, suffix 000 and
  // the beneficiary's NIF set to the right in twelve. The record number follows at 28 and the data
  // at 31.
  const QString pago = QStringLiteral("0659B12345674000   A11111119");
  // Payment number 00001235 is 0000123, the last seven digits of supplier 40000123, followed by
  // its check digit 5. It opens records 014 and 015.
  const QStringList esperado{
      A("0359B12345674000   B12345674001150324         ES9121000418450200051332", 100),
      A("", 0) + pago + QStringLiteral("010") + A("SUMINISTROS ÑANDU, S.A.", 40) + A("", 29),
      pago + QStringLiteral("011") + A("AV. DIAGONAL 100", 45) + A("", 24),
      pago + QStringLiteral("012") + QStringLiteral("08001") + A("BARCELONA", 40) + A("", 24),
      pago + QStringLiteral("013") + A("", 9) + A("BARCELONA", 30) + A("", 30),
      pago + QStringLiteral("014") + A("00001235310320240000001234560", 69),
      pago + QStringLiteral("015") + QStringLiteral("00001235") + A("F-2024/015", 12) +
          QStringLiteral("01032024000000123456H") + A("Pago: 2024.1.15-1", 28),
      A("0859B12345674000               0000001234560000000008", 100)};
  EXPECT_EQ(DiferenciaConDorado(bytes, Bytes(esperado)).toStdString(), "");
  // Eight records of 100 bytes plus CR LF: 8 x 102 = 816.
  EXPECT_EQ(bytes.size(), 816);
  const QByteArray r010 = Registros(bytes)[1];
  // "carácter 165 = Ñ" (the AEB book of Norma 68).
  EXPECT_EQ(static_cast<unsigned char>(r010[43]), 165);
  // The ú of Ñandú loses its accent and becomes a plain U, while the Ñ before it is kept.
  EXPECT_EQ(r010[47], 'U');
}

TEST(Norma68, UnAbonoDelMismoPagoBajaSuTotalYLlevaSuSigno) {
  TRemesaBanco r = Remesa7();
  // Same supplier and due date as the first line, so both documents fall into one payment with a
  // single record 014.
  TLineaRemesaBanco abono = r.Lineas[0];
  abono.Linea = 2;
  abono.Documento = 16;
  abono.Total = -50;
  abono.Factura = QStringLiteral("A-2024/003");
  abono.FechaFactura = 0;  // the entry's date stands in
  abono.FechaAsiento = 20240305;
  r.Lineas.push_back(abono);
  QByteArray bytes;
  QStringList errores;
  ASSERT_TRUE(ConstruirNorma68(r, 20240315, bytes, errores));
  const QList<QByteArray> l = Registros(bytes);
  // Header, records 010 to 013, one 014, two 015 and the totals: nine.
  ASSERT_EQ(l.size(), 9);
  // Number 00001235, due date 31032024, and 1234.56 - 50 = 1184.56 as 000000118456; a final 0
  // closes the group.
  EXPECT_EQ(l[5].mid(31, 29), QByteArray("00001235310320240000001184560"));
  EXPECT_EQ(l[6].mid(39, 12), QByteArray("F-2024/015  "));
  // The credit is written without a minus sign, as 000000005000 followed by D, where the invoice
  // carries H. The date is 05032024, taken from FechaAsiento.
  EXPECT_EQ(QString::fromLatin1(l[7]),
            QStringLiteral("0659B12345674000   A1111111901500001235A-2024/003  05032024000000005000DPago: 2024.1.16-1           "));
  EXPECT_EQ(l[8].mid(31, 22), QByteArray("0000001184560000000009"));
}

TEST(Norma68, LosPagosSonCadaProveedorYVencimientoEnOrden) {
  TRemesaBanco r = Remesa7();
  TLineaRemesaBanco otro = r.Lineas[0];
  otro.Proveedor = QStringLiteral("40000045");
  otro.NifProveedor = QStringLiteral("B22222224");
  otro.Total = 10;
  TLineaRemesaBanco tarde = r.Lineas[0];
  tarde.Vencimiento = 20240430;
  tarde.Total = 20;
  TLineaRemesaBanco igual = r.Lineas[0];
  igual.Numero = 2;
  igual.Total = 30;
  // The lines are given out of order, and the two that belong together are first and last, so
  // neither the order of the payments nor the grouping can come from the order of arrival.
  r.Lineas = {r.Lineas[0], tarde, otro, igual};
  QByteArray bytes;
  QStringList errores;
  ASSERT_TRUE(ConstruirNorma68(r, 20240315, bytes, errores));
  const QList<QByteArray> l = Registros(bytes);
  // 40000045 first (one document), then 40000123 on 31/03 (two, in LIN
  // order) and on 30/04 (one): three payments of four records and a 014,
  // four documents, the header and the totals.
  ASSERT_EQ(l.size(), 21);
  QStringList codigos;
  for (const QByteArray& x : l) codigos << QString::fromLatin1(x.mid(28, 3));
  // One 015 per document: the middle payment has two. The totals record has blanks in place of a
  // number, hence the last item.
  EXPECT_EQ(codigos.join(','), QStringLiteral("001,010,011,012,013,014,015,010,011,012,013,014,015,015,010,011,012,013,014,015,   "));
  EXPECT_EQ(l[1].mid(16, 12), QByteArray("   B22222224"));
  // Supplier 40000045 gives 0000045 and check digit 4.
  EXPECT_EQ(l[5].mid(31, 8), QByteArray("00000454"));
  // The record 014 of the middle payment adds its two documents: 1234.56 + 30 = 1264.56.
  EXPECT_EQ(l[11].mid(47, 12), QByteArray("000000126456"));
  // The text names year, series, document and payment number; the two lines differ in the last
  // one, which shows their order.
  EXPECT_EQ(l[12].right(28), QByteArray("Pago: 2024.1.15-1           "));
  EXPECT_EQ(l[13].right(28), QByteArray("Pago: 2024.1.15-2           "));
  EXPECT_EQ(l[18].mid(39, 8), QByteArray("30042024"));
  // 1234.56 + 20 + 10 + 30 = 1294.56, and the count of 21 includes the header and this record.
  EXPECT_EQ(l.last().mid(31, 22), QByteArray("0000001294560000000021"));
}

TEST(FicherosRemesa, DigitoDeControlDelPagoYAjuste) {
  // The digits agree with one plus the remainder of dividing by seven: 123 leaves 4 and gives 5, 0
  // gives 1, and 9999999 leaves 2 and gives 3.
  const std::vector<std::pair<const char*, int>> casos{{"0000123", 5}, {"0000000", 1}, {"9999999", 3}};
  for (const auto& [numero, digito] : casos) EXPECT_EQ(DigitoControlPago(QString::fromLatin1(numero)), digito) << numero;
  // The last argument chooses the side: true fills on the left, false on the right.
  EXPECT_EQ(Ajuste(QStringLiteral("123"), 7, QLatin1Char('0'), true), QStringLiteral("0000123"));
  EXPECT_EQ(Ajuste(QStringLiteral("AB"), 5, QLatin1Char(' '), true), QStringLiteral("   AB"));
  EXPECT_EQ(Ajuste(QStringLiteral("AB"), 5, QLatin1Char(' '), false), QStringLiteral("AB   "));
  // A text that is too long loses its end whichever side is filled, so what remains is its
  // beginning.
  EXPECT_EQ(Ajuste(QStringLiteral("ABCDEF"), 4, QLatin1Char(' '), true), QStringLiteral("ABCD"));
  EXPECT_EQ(QuitarSeparadoresNIF(QStringLiteral("B-12.345/674")), QStringLiteral("B12345674"));
}

TEST(FicherosRemesa, ElNombreEsCarpetaEmpresaNumeroYExtension) {
  EXPECT_EQ(NombreFicheroRemesa(QStringLiteral("/tmp/r/"), QStringLiteral("EMP"), 7, 2), QStringLiteral("/tmp/r/EMP00007.Q34"));
  EXPECT_EQ(NombreFicheroRemesa(QStringLiteral("/tmp/r/"), QStringLiteral("EMP"), 7, 1), QStringLiteral("/tmp/r/EMP00007.Q68"));
  // Norma 3 and 4 have extensions of their own, TXT and XML.
  EXPECT_EQ(NombreFicheroRemesa(QStringLiteral("/tmp/r/"), QStringLiteral("EMP"), 7, 3), QStringLiteral("/tmp/r/EMP00007.TXT"));
  EXPECT_EQ(NombreFicheroRemesa(QStringLiteral("/tmp/r/"), QStringLiteral("EMP"), 7, 4), QStringLiteral("/tmp/r/EMP00007.XML"));
  // The number takes five positions: 7 is filled up to 00007, and 123456 keeps its first five
  // digits, 12345, behind the company EMP1.
  EXPECT_EQ(NombreFicheroRemesa(QStringLiteral("/tmp/r/"), QStringLiteral("EMP1"), 123456, 2),
            QStringLiteral("/tmp/r/EMP112345.Q34"));
}
