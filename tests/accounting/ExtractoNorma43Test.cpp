// Bank statement files in the Norma 43 layout: records built field by field
// from the published record layout, read to the movements and amounts
// worked out from them, and the damaged files that are refused whole.

#include <gtest/gtest.h>

#include <cctype>

#include "accounting/ExtractoNorma43.h"
#include "common/CodigosPagina.h"

namespace {

// A record from its fields, checked to be 80 characters.
QByteArray Registro(std::initializer_list<const char*> Campos) {
  // The width is checked with EXPECT because a fatal ASSERT cannot stand in a function that
  // returns a value: a field of the wrong width fails the test, and the record still goes back to
  // the caller.
  QByteArray r;
  // Each field is appended up to its terminating null, so no field can bring a null into a record.
  // The case that needs one writes it into the finished record.
  for (const char* c : Campos) r += c;
  EXPECT_EQ(r.size(), 80) << r.constData();
  return r;
}

// A count of zero or less gives an empty array, which R23 relies on when its text already fills or
// exceeds the field.
QByteArray Blancos(int n) { return QByteArray(n, ' '); }

// The account header: bank 2100, office 0418, account 0200051332, 1 to 31
// January 2015, initial credit balance 1,000.00 euros.
QByteArray R11(const char* Cuenta = "0200051332", const char* Saldo = "00000000100000") {
  // The list given to Registro holds bare pointers, so the name needs an object that still exists
  // while the fields are joined. Widths: 2+4+4+10+6+6+1+14+3+1+29 = 80, which puts the start date
  // at offset 20 and the debit or credit key of the balance at offset 32, where the damaged cases
  // overwrite them.
  static QByteArray nombre;
  nombre = QByteArray("EMPRESA DEMO SL") + Blancos(11) + Blancos(3);
  return Registro({"11", "2100", "0418", Cuenta, "150101", "150131", "2", Saldo, "978", "3", nombre.constData()});
}
QByteArray R22(const char* Fecha, const char* Clave, const char* Importe) {
  // Fecha fills both date fields, at offsets 10 and 16; the key is at offset 27 and the amount, 14
  // digits in cents, at 28 to 41.
  return Registro({"22", "    ", "0418", Fecha, Fecha, "02", "099", Clave, Importe, "0000000000", "000000000000",
                   "                "});
}
QByteArray R23(const char* Dato, const QByteArray& Texto) {
  // The padding counts bytes, not letters, so the text must already be in a single-byte page. A
  // text over 38 bytes gets no padding and makes the record too long, which Registro reports.
  const QByteArray t = Texto + Blancos(38 - Texto.size());
  // The unnamed array of blanks lives until the end of the whole return expression, so its pointer
  // is still good while Registro copies it.
  return Registro({"23", Dato, t.constData(), Blancos(38).constData()});
}
QByteArray R33(const char* Cuenta, const char* NDebe, const char* TDebe, const char* NHaber, const char* THaber,
               const char* Saldo) {
  // The key of the final balance falls at offset 58 and the balance at 59 to 72. A record cut to
  // 72 characters therefore loses the last digit of the balance.
  return Registro({"33", "2100", "0418", Cuenta, NDebe, TDebe, NHaber, THaber, "2", Saldo, "978", "    "});
}
QByteArray R88(const char* Numero) {
  // Numero is written as given and not worked out from the list, so a test that adds or removes
  // records has to pass the new count itself.
  return Registro({"88", "999999999999999999", Numero, Blancos(54).constData()});
}

// The worked statement: a payment of 123.45 on 15 January with two concept
// records, an income of 500.00 on 31 January without one; final balance
// 1,000.00 + 500.00 - 123.45 = 1,376.55.
QList<QByteArray> Registros() {
  return {R11(),
          R22("150115", "1", "00000000012345"),
          R23("01", "RECIBO LUZ ENERO"),
          R23("02", "COMPANIA ELECTRICA SA"),
          R22("150131", "2", "00000000050000"),
          R33("0200051332", "00001", "00000000012345", "00001", "00000000050000", "00000000137655"),
          R88("000006")};
}

// The line end follows the last record too, and an empty list gives an empty file.
QByteArray Fichero(const QList<QByteArray>& r, const char* Fin = "\n") {
  QByteArray f;
  for (const QByteArray& l : r) f += l + Fin;
  return f;
}

TEST(ExtractoNorma43, ReadsTheWorkedStatementToItsMovements) {
  for (const char* fin : {"\n", "\r\n"}) {
    TExtractoNorma43 e;
    TErrorExtracto error;
    ASSERT_TRUE(LeerExtractoNorma43(Fichero(Registros(), fin), e, error)) << error.Mensaje2.toStdString();
    ASSERT_EQ(e.Cuentas.size(), 1);
    // Bank, office and account are joined without check digits: 2100 + 0418 + 0200051332.
    // CuentaComparableCCC brings a subaccount's number to this same form.
    EXPECT_EQ(e.Cuentas[0].Cuenta, QStringLiteral("210004180200051332"));
    EXPECT_EQ(e.Cuentas[0].Linea, 1);
    const QList<TMovimientoExtracto>& m = e.Cuentas[0].Movimientos;
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].Linea, 2);
    // The date in the record has a two-digit year; 150115 comes out as the number 20150115.
    EXPECT_EQ(m[0].FechaOperacion, 20150115);
    EXPECT_TRUE(m[0].Debe);
    EXPECT_EQ(m[0].Centimos, 12345);
    EXPECT_DOUBLE_EQ(m[0].Importe(), 123.45);
    // The text of the last record 23, without its trailing blanks.
    EXPECT_EQ(m[0].Descripcion, QStringLiteral("COMPANIA ELECTRICA SA"));
    EXPECT_EQ(m[1].FechaOperacion, 20150131);
    EXPECT_FALSE(m[1].Debe);
    EXPECT_EQ(m[1].Centimos, 50000);
    // The second movement has no record 23 after it and must not inherit the text of the first
    // one.
    EXPECT_EQ(m[1].Descripcion, QString());
  }
}

TEST(ExtractoNorma43, TakesTwoAccountsBlankLinesAnEndCountWithItselfAndWindows1252Text) {
  QList<QByteArray> r = Registros();
  // The end record has to go before a second account is added, since a record after it is refused.
  r.removeLast();
  // The new movement is dated 1 February, after the end date in its header, and is still accepted.
  // The records up to the final one are 6 + 5 = 11, and the end record makes the 12 declared
  // below; the two blank lines do not count. Record 24 adds nothing to the movements but is
  // counted.
  r << R11("0200099999", "00000000000000") << R22("150201", "2", "00000000000001")
    << R23("01", QByteArray("PAGO A MU\xD1OZ")) << Registro({"24", "01", "EUR", Blancos(73).constData()})
    << R33("0200099999", "00000", "00000000000000", "00001", "00000000000001", "00000000000001") << QByteArray()
    << R88("000012") << QByteArray("   ");
  TExtractoNorma43 e;
  TErrorExtracto error;
  ASSERT_TRUE(LeerExtractoNorma43(Fichero(r), e, error)) << error.Mensaje2.toStdString();
  ASSERT_EQ(e.Cuentas.size(), 2);
  EXPECT_EQ(e.Cuentas[1].Cuenta, QStringLiteral("210004180200099999"));
  ASSERT_EQ(e.Cuentas[1].Movimientos.size(), 1);
  EXPECT_EQ(e.Cuentas[1].Movimientos[0].Descripcion, QStringLiteral("PAGO A MUÑOZ"));
  // A byte of the code page at the end of the text is text, not padding.
  r[8] = R23("01", QByteArray("PAGO 50\xA0"));
  // The second read goes into the same object as the first. Were the accounts added to those
  // already there, Cuentas[1] would still show the earlier text.
  ASSERT_TRUE(LeerExtractoNorma43(Fichero(r), e, error)) << error.Mensaje2.toStdString();
  EXPECT_EQ(e.Cuentas[1].Movimientos[0].Descripcion, QString::fromUtf8("PAGO 50\u00A0"));
  EXPECT_EQ(e.Cuentas[1].Movimientos[0].Centimos, 1);
}

TEST(ExtractoNorma43, DatesThatAreNoCalendarDatesAreReadAsTheyStandAndMarkedInvalid) {
  QList<QByteArray> r = Registros();
  // Only the dates change, so the totals and the final balance still agree and nothing else can
  // cause a refusal.
  r[1] = R22("150230", "1", "00000000012345");
  r[4] = R22("000000", "2", "00000000050000");
  TExtractoNorma43 e;
  TErrorExtracto error;
  ASSERT_TRUE(LeerExtractoNorma43(Fichero(r), e, error)) << error.Mensaje2.toStdString();
  EXPECT_EQ(e.Cuentas[0].Movimientos[0].FechaOperacion, 20150230);
  EXPECT_FALSE(FechaExtractoValida(20150230));
  // Six zeros also get the century added: 000000 becomes 20000000, which has month 0 and day 0.
  // The caller must ask FechaExtractoValida before using a movement's date, whereas an impossible
  // date in the header refuses the file.
  EXPECT_EQ(e.Cuentas[0].Movimientos[1].FechaOperacion, 20000000);
  EXPECT_FALSE(FechaExtractoValida(20000000));
  EXPECT_TRUE(FechaExtractoValida(20150131));
  // 2016 is a leap year, so 29 February exists.
  EXPECT_TRUE(FechaExtractoValida(20160229));
}

// What an import reads of a statement, to compare two forms of one file.
QStringList Leido(const TExtractoNorma43& e) {
  QStringList l;
  for (const TCuentaExtracto& c : e.Cuentas) {
    l << QStringLiteral("%1 %2").arg(c.Cuenta).arg(c.Linea);
    // The description is the last argument on purpose: a percent sign and a digit inside it would
    // otherwise be taken as the place of a later argument.
    for (const TMovimientoExtracto& m : c.Movimientos)
      l << QStringLiteral("  %1 %2 %3 %4 %5").arg(m.Linea).arg(m.FechaOperacion).arg(m.Debe).arg(m.Centimos).arg(m.Descripcion);
  }
  return l;
}

// A statement whose records lost their trailing blanks (an editor or a
// portal trimmed them), with LF or CR LF ends and a DOS end-of-file byte,
// imports exactly what the padded file imports.
TEST(ExtractoNorma43, TrimmedRecordsAndTheEndOfFileByteReadAsThePaddedFile) {
  TExtractoNorma43 relleno, recortado;
  TErrorExtracto error;
  ASSERT_TRUE(LeerExtractoNorma43(Fichero(Registros()), relleno, error)) << error.Mensaje2.toStdString();
  QList<QByteArray> r = Registros();
  // The records shrink by different amounts: the header to 66 characters, a movement to 64, the
  // final record to 76 and the end record to 26. All the fields that are read still fit in what
  // remains.
  for (QByteArray& l : r)
    while (l.endsWith(' ')) l.chop(1);
  // The last form drops the final line end, so the end-of-file byte stands right behind the digits
  // of the end record and must not be taken as part of it.
  for (const QByteArray& f : {Fichero(r), Fichero(r, "\r\n"), Fichero(r) + '\x1A', Fichero(r, "\r\n") + "\x1A\r\n",
                              Fichero(r).chopped(1) + '\x1A'}) {
    ASSERT_TRUE(LeerExtractoNorma43(f, recortado, error)) << error.Mensaje2.toStdString();
    EXPECT_EQ(Leido(recortado), Leido(relleno));
  }
}

// Danar changes a good list of records in place, and Mensaje2 is the exact UTF-8 text expected,
// line number included.
struct CasoDanado {
  const char* Nombre;
  std::function<void(QList<QByteArray>&)> Danar;
  const char* Mensaje2;
};

class ExtractoDanado : public ::testing::TestWithParam<CasoDanado> {};

TEST_P(ExtractoDanado, IsRefusedWholeNamingTheLine) {
  QList<QByteArray> r = Registros();
  GetParam().Danar(r);
  TExtractoNorma43 e;
  // An account is put in beforehand so that the check for an empty list proves that a refusal
  // clears the result, and not merely that nothing was added.
  e.Cuentas << TCuentaExtracto();
  TErrorExtracto error;
  EXPECT_FALSE(LeerExtractoNorma43(Fichero(r), e, error));
  EXPECT_TRUE(e.Cuentas.isEmpty());
  EXPECT_EQ(error.Mensaje1, QStringLiteral("El fichero de extracto bancario no es correcto"));
  EXPECT_EQ(error.Mensaje2, QString::fromUtf8(GetParam().Mensaje2));
}

// Each case starts from a fresh good statement and damages one thing. RegistroLargo shows that a
// surplus blank is refused although missing ones are accepted. CortadoEnUnMovimiento leaves 14
// characters, which ends inside the first date. Without an end record, an account still open is
// reported by its header's line, and a closed one by the message on the file. The names become
// test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, ExtractoDanado,
    ::testing::Values(
        CasoDanado{"SinRegistrosFinales", [](QList<QByteArray>& r) { r.removeLast(), r.removeLast(); },
                   "La cuenta de la línea 1 no tiene registro final"},
        CasoDanado{"SinFinDeFichero", [](QList<QByteArray>& r) { r.removeLast(); },
                   "El fichero no tiene registro de fin de fichero"},
        CasoDanado{"CortadoEnUnMovimiento", [](QList<QByteArray>& r) { r = r.mid(0, 5); r[4].truncate(14); },
                   "El registro de la línea 5 no tiene 80 caracteres"},
        CasoDanado{"RegistroLargo", [](QList<QByteArray>& r) { r[2] += ' '; },
                   "El registro de la línea 3 no tiene 80 caracteres"},
        CasoDanado{"FicheroVacio", [](QList<QByteArray>& r) { r.clear(); },
                   "El fichero no tiene registro de fin de fichero"},
        CasoDanado{"TotalDeCargos",
                   [](QList<QByteArray>& r) {
                     // The declared charges are one cent above the movement's 12345, while the
                     // final balance stays right, so it is the comparison of totals that must
                     // notice.
                     r[5] = R33("0200051332", "00001", "00000000012346", "00001", "00000000050000", "00000000137655");
                   },
                   "Los totales del registro final de la línea 6 no se corresponden con los movimientos de la cuenta"},
        CasoDanado{"NumeroDeAbonos",
                   [](QList<QByteArray>& r) {
                     // Here the amounts agree and only the number of incomes is wrong, 2 for 1:
                     // the counts are compared as well as the sums.
                     r[5] = R33("0200051332", "00001", "00000000012345", "00002", "00000000050000", "00000000137655");
                   },
                   "Los totales del registro final de la línea 6 no se corresponden con los movimientos de la cuenta"},
        CasoDanado{"SaldoFinal",
                   [](QList<QByteArray>& r) {
                     // The totals are right and the balance is one cent over: 100000 + 50000 -
                     // 12345 = 137655.
                     r[5] = R33("0200051332", "00001", "00000000012345", "00001", "00000000050000", "00000000137656");
                   },
                   "El saldo final de la línea 6 no se corresponde con el saldo inicial y los movimientos de la cuenta"},
        CasoDanado{"CuentaDelFinal",
                   [](QList<QByteArray>& r) {
                     // Only the last digit of the account differs from the header's.
                     r[5] = R33("0200051333", "00001", "00000000012345", "00001", "00000000050000", "00000000137655");
                   },
                   "La cuenta del registro final de la línea 6 no es la de su cabecera"},
        CasoDanado{"NumeroDeRegistros", [](QList<QByteArray>& r) { r[6] = R88("000005"); },
                   "El número de registros de la línea 7 no se corresponde con el fichero"},
        CasoDanado{"LetraEnElImporte", [](QList<QByteArray>& r) { r[1] = R22("150115", "1", "000000000A1245"); },
                   "La fecha o el importe del movimiento de la línea 2 tienen caracteres no numéricos"},
        CasoDanado{"LetraEnLaFecha", [](QList<QByteArray>& r) { r[4] = R22("15013X", "2", "00000000050000"); },
                   "La fecha o el importe del movimiento de la línea 5 tienen caracteres no numéricos"},
        CasoDanado{"ClaveDeCargo", [](QList<QByteArray>& r) { r[4] = R22("150131", "3", "00000000050000"); },
                   "La fecha o el importe del movimiento de la línea 5 tienen caracteres no numéricos"},
        CasoDanado{"SaldoInicialNoNumerico", [](QList<QByteArray>& r) { r[0] = R11("0200051332", "0000000010000O"); },
                   "El registro de la línea 1 tiene caracteres no numéricos en un campo numérico"},
        CasoDanado{"ConceptoSinMovimiento", [](QList<QByteArray>& r) { r.swapItemsAt(1, 2); },
                   "El registro de la línea 2 no está en su lugar"},
        CasoDanado{"MovimientoSinCabecera", [](QList<QByteArray>& r) { r.removeFirst(); },
                   "El registro de la línea 1 no está en su lugar"},
        CasoDanado{"TipoDesconocido", [](QList<QByteArray>& r) { r[3][1] = 'A'; },
                   "El registro de la línea 4 no es de la norma 43"},
        CasoDanado{"TrasElFinDeFichero", [](QList<QByteArray>& r) { r << r[1]; },
                   "El registro de la línea 8 sigue al registro de fin de fichero"},
        // Only the records' padding blank makes a line empty.
        CasoDanado{"LineaDeTabuladores", [](QList<QByteArray>& r) { r.insert(1, QByteArray("\t\t")); },
                   "El registro de la línea 2 no tiene 80 caracteres"},
        CasoDanado{"RegistroDeBlancosDuros", [](QList<QByteArray>& r) { r.insert(1, QByteArray(80, '\xA0')); },
                   "El registro de la línea 2 no es de la norma 43"},
        // A trimmed record must still hold every position read.
        CasoDanado{"FinalSinSuSaldo", [](QList<QByteArray>& r) { r[5].truncate(72); },
                   "El registro de la línea 6 no tiene 80 caracteres"},
        CasoDanado{"NuloEnUnConcepto", [](QList<QByteArray>& r) { r[2][10] = '\0'; },
                   "El registro de la línea 3 tiene un carácter nulo"},
        CasoDanado{"FechaDeCabeceraQueNoEsFecha",
                   [](QList<QByteArray>& r) { r[0].replace(20, 6, "151301"); },
                   "La fecha de la cabecera de la línea 1 no es una fecha"},
        CasoDanado{"ClaveDelSaldoInicial", [](QList<QByteArray>& r) { r[0][32] = '3'; },
                   "La clave de debe o haber del saldo de la línea 1 no es 1 ni 2"},
        CasoDanado{"ClaveDelSaldoFinal", [](QList<QByteArray>& r) { r[5][58] = ' '; },
                   "La clave de debe o haber del saldo de la línea 6 no es 1 ni 2"}),
    [](const ::testing::TestParamInfo<CasoDanado>& i) { return std::string(i.param.Nombre); });

TEST(ExtractoNorma43, TheSubaccountsCCCIsComparedAsBankOfficeAndAccount) {
  struct Caso {
    const char* CCC;
    const char* Comparable;
  };
  // The two check digits between office and account are dropped, as are the four leading
  // characters of an IBAN and any spaces: 2100 0418 45 0200051332 gives 210004180200051332. A
  // blank number gives an empty text.
  for (const Caso& c : {Caso{"21000418450200051332", "210004180200051332"},
                        Caso{"ES9121000418450200051332", "210004180200051332"},
                        Caso{"ES91 2100 0418 4502 0005 1332", "210004180200051332"},
                        Caso{"", ""}, Caso{"   ", ""}})
    EXPECT_EQ(CuentaComparableCCC(QString::fromLatin1(c.CCC)), QString::fromLatin1(c.Comparable)) << c.CCC;
}

}  // namespace

namespace {

// In a refused row pagina is not an expected result; it only decides which page the test starts
// from.
struct CasoPagina {
  const char* nombre;
  bool conocida;
  TCodigoPagina pagina;
};

class PaginaExtracto : public ::testing::TestWithParam<CasoPagina> {};

TEST_P(PaginaExtracto, TheSettingNamesAPageOrIsRefused) {
  TCodigoPagina p = TCodigoPagina::Iso88591;
  // The variable starts on a page other than the one expected, so a name that is accepted without
  // setting the page fails, and a refused name must leave the starting value as it was.
  if (GetParam().pagina == TCodigoPagina::Iso88591) p = TCodigoPagina::Windows1252;
  const TCodigoPagina antes = p;
  EXPECT_EQ(CodigoPaginaExtracto(QString::fromLatin1(GetParam().nombre), p), GetParam().conocida);
  EXPECT_EQ(p, GetParam().conocida ? GetParam().pagina : antes);
}

// Blank names mean Windows-1252, and surrounding spaces do not matter. No name generator is given,
// since texts such as an empty one or ISO-8859-1 cannot be test names; the cases are numbered
// instead.
INSTANTIATE_TEST_SUITE_P(Nombres, PaginaExtracto,
                         ::testing::Values(CasoPagina{"", true, TCodigoPagina::Windows1252},
                                           CasoPagina{"  ", true, TCodigoPagina::Windows1252},
                                           CasoPagina{"Windows-1252", true, TCodigoPagina::Windows1252},
                                           CasoPagina{"cp1252", true, TCodigoPagina::Windows1252},
                                           CasoPagina{" 1252 ", true, TCodigoPagina::Windows1252},
                                           CasoPagina{"ISO-8859-1", true, TCodigoPagina::Iso88591},
                                           CasoPagina{"latin1", true, TCodigoPagina::Iso88591},
                                           CasoPagina{"850", true, TCodigoPagina::Ibm850},
                                           CasoPagina{"cp850", true, TCodigoPagina::Ibm850},
                                           CasoPagina{" IBM850 ", true, TCodigoPagina::Ibm850},
                                           CasoPagina{"UTF-8", false, TCodigoPagina::Windows1252},
                                           CasoPagina{"437", false, TCodigoPagina::Windows1252}));

// Bytes that only Windows-1252 defines (0x80 to 0x9F) are where the two
// pages differ; accented vowels and Ñ read alike in both.
TEST(ExtractoNorma43, TheConceptIsDecodedInThePageGiven) {
  QList<QByteArray> r = Registros();
  // This is the last record 23 of the first movement, the one whose text becomes the description.
  r[3] = R23("02", QByteArray("ACCI\xD3N \xD1 \xE1\xE9\xED\xF3\xFA \x80\x93"));
  TExtractoNorma43 e;
  TErrorExtracto error;
  ASSERT_TRUE(LeerExtractoNorma43(Fichero(r), e, error, TCodigoPagina::Windows1252));
  EXPECT_EQ(e.Cuentas[0].Movimientos[0].Descripcion, QString::fromUtf8("ACCIÓN Ñ áéíóú €“"));
  ASSERT_TRUE(LeerExtractoNorma43(Fichero(r), e, error, TCodigoPagina::Iso88591));
  // In ISO 8859-1 the bytes 0x80 and 0x93 are control characters with those same code points, so
  // they are appended as characters and not as text.
  EXPECT_EQ(e.Cuentas[0].Movimientos[0].Descripcion,
            QString::fromUtf8("ACCIÓN Ñ áéíóú ") + QChar(0x80) + QChar(0x93));
}

struct CasoEscrito {
  const char* Nombre;         // as the setting names the page
  TCodigoPagina EscritoEn;    // the page the bank wrote the file in
};

class PaginaDelExtracto : public ::testing::TestWithParam<CasoEscrito> {};

// The same statement written in each page the setting can name, read in the
// page the name gives: the concepts keep their Ñ and accented capitals (in
// IBM 850 Ñ is byte 165, Í 214 and Ó 224, which the other two pages read as
// ¥, Ö and à).
TEST_P(PaginaDelExtracto, LosConceptosSeLeenConSusLetras) {
  TCodigoPagina pagina = TCodigoPagina::Windows1252;
  ASSERT_TRUE(CodigoPaginaExtracto(QString::fromUtf8(GetParam().Nombre), pagina)) << GetParam().Nombre;
  const QString ingreso = QString::fromUtf8("INGRESO CHEQUE PEÑÍSCOLA");
  const QString comision = QString::fromUtf8("COMISIÓN EXENTA");
  QList<QByteArray> r = Registros();
  // Each letter becomes one byte, so the 24 letters fit the padding of R23; in UTF-8 the two
  // special ones would take two bytes each.
  r[3] = R23("02", CodificarTexto(ingreso, GetParam().EscritoEn));
  // Position 5 lies between the second movement and the final record, which gives that movement
  // its concept.
  r.insert(5, R23("01", CodificarTexto(comision, GetParam().EscritoEn)));
  // One record more than in the worked statement, so the declared count goes from 6 to 7.
  r.last() = R88("000007");
  TExtractoNorma43 e;
  TErrorExtracto error;
  ASSERT_TRUE(LeerExtractoNorma43(Fichero(r), e, error, pagina)) << error.Mensaje2.toStdString();
  const QList<TMovimientoExtracto>& m = e.Cuentas[0].Movimientos;
  ASSERT_EQ(m.size(), 2);
  EXPECT_EQ(m[0].Descripcion, ingreso);
  EXPECT_EQ(m[1].Descripcion, comision);
}

INSTANTIATE_TEST_SUITE_P(Paginas, PaginaDelExtracto,
                         ::testing::Values(CasoEscrito{"WINDOWS-1252", TCodigoPagina::Windows1252},
                                           CasoEscrito{"ISO-8859-1", TCodigoPagina::Iso88591},
                                           CasoEscrito{"IBM850", TCodigoPagina::Ibm850},
                                           CasoEscrito{"CP850", TCodigoPagina::Ibm850},
                                           CasoEscrito{"850", TCodigoPagina::Ibm850}),
                         [](const auto& i) {
                           // Test names admit no hyphen, so WINDOWS-1252 becomes WINDOWS1252. The
                           // names must stay different once stripped. The cast matters because
                           // isalnum is undefined for a negative char.
                           std::string n;
                           for (const char* c = i.param.Nombre; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
                           return n;
                         });

}  // namespace
