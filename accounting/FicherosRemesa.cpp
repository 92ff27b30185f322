/*
 * Builds the bytes of the Norma 34 and Norma 68 files from a remittance that is only read. A
 * record is a table of fixed columns whose fields take their values from one TRegistroRemesa,
 * which the two builders fill step by step: the remittance, then the current line, then the
 * running sums and counts. The tables are made once and shared by later calls, so they hold no
 * data of a call. Finished lines gather in a list and become bytes only if the build added no
 * error; a refusal leaves the output empty.
 */
#include "accounting/FicherosRemesa.h"

#include <cmath>
#include <map>
#include <utility>

#include "common/CodigosIdentificacion.h"
#include "common/DisenoRegistro.h"
#include "common/FicheroAgencia.h"
#include "common/FuncionesComunes.h"
#include "common/NormalizacionCampos.h"

namespace {

// Bank files are in euros whatever the period's currency: every sum is
// rounded to the cent.
double SumaCentimos(double Importe) { return Redondear(2, Importe); }

// What a record reads: the remittance, the line, and the running figures.
struct TRegistroRemesa {
  // Both pointers are borrowed from the caller's remittance and are read only while the file is
  // being built.
  const TRemesaBanco* Remesa = nullptr;
  // Null while the header records are built, and again for the Norma 68 totals, so the layouts of
  // those records must not read it.
  const TLineaRemesaBanco* Linea = nullptr;
  int Hoy = 0;
  // In Norma 34 this is the sum of the lines so far. In Norma 68 the copy made for a payment holds
  // that payment's sum, and the outer record gets the grand total at the end.
  double Total = 0.0;
  int Transferencias = 0;
  int Registros = 0;
  // Eight characters, seven from the supplier's code and their check digit; only ConstruirNorma68
  // fills it.
  QString NumeroPago;
};

using R = TRegistroRemesa;

// The century is dropped: 20240305 gives "050324".
QString ddmmaa(int fecha) {
  const TPartesFecha p = DescomponerFecha(fecha);
  return EnteroATexto(p.Dia, 2) + EnteroATexto(p.Mes, 2) + EnteroATexto(p.Ano % 100, 2);
}

// The 20-digit account of an IBAN or CCC; empty for a foreign IBAN.
QString cuenta20(const QString& ccc) { return ccc.trimmed().isEmpty() ? QString() : IBANaCCC(ccc, false); }

// The AEB books of Norma 34 and Norma 68 were written for the DOS code page
// and give Ñ as character 165: both files are written in IBM 850.
constexpr TCodigoPagina kPaginaAEB = TCodigoPagina::Ibm850;

// The page set here must stay the one the builders hand to BytesFicheroAgencia, so that a record
// is laid out for the character set it is written in.
TDiseno diseno(const QString& nombre, int longitud, std::vector<TCampoDiseno> campos) {
  TDiseno d;
  d.Nombre = nombre;
  d.Longitud = longitud;
  d.Pagina = kPaginaAEB;
  d.Campos = std::move(campos);
  return d;
}

// --- Norma 34 ---------------------------------------------------------

TLectorCampo codigoOrdenante34() {
  // Column 5 stays blank and the tax id takes the other nine of the ten columns.
  return LeerDe<R>([](const R& r) { return QLatin1Char(' ') + NormalizarTexto(r.Remesa->Cif, 2, 9); });
}

// Columns 1 to 29, common to the Norma 34 records except the totals; a caller goes on from column
// 30. With beneficiario the record reads the current line, so it can only be built once Linea is
// set.
std::vector<TCampoDiseno> inicio34(const char* tipo, const char* codigo, bool beneficiario) {
  std::vector<TCampoDiseno> c{CampoLiteral(1, QString::fromLatin1(tipo)), CampoLiteral(3, QStringLiteral("56")),
                              CampoMarca(5, 10, QStringLiteral("Código de ordenante"), codigoOrdenante34())};
  if (beneficiario)
    c.push_back(CampoTexto(15, 12, QStringLiteral("Código de beneficiario"), 2,
                           LeerDe<R>([](const R& r) { return r.Linea->NifProveedor; })));
  else
    c.push_back(CampoBlancos(15, 12));
  c.push_back(CampoLiteral(27, QString::fromLatin1(codigo)));
  return c;
}

// The account is passed on in pieces because the records do not keep its order. desde counts from
// 1: for the account 12345678901234567890, (9, 2) gives the check digits "90" and (11, 10) gives
// "1234567890". The arguments are captured by value since the reader lives on inside a static
// layout.
TLectorCampo parteCuenta(bool delaLinea, int desde, int cuantos) {
  return [delaLinea, desde, cuantos](const void* p) {
    // The engine hands the record over as an untyped pointer, so these layouts may only be built
    // with a TRegistroRemesa; another type would be misread without any warning.
    const R& r = *static_cast<const R*>(p);
    const QString ccc = cuenta20(delaLinea ? r.Linea->CCC : r.Remesa->CCCCuenta);
    return TValorCampo(ccc.mid(desde - 1, cuantos));
  };
}

// Built at the first call and kept. The readers capture nothing of the remittance, which is what
// lets one table serve every later file. The fields must follow on without gaps up to column 72.
const TDiseno& norma34_001() {
  static const TDiseno d = [] {
    std::vector<TCampoDiseno> c = inicio34("03", "001", false);
    c.push_back(CampoMarca(30, 6, QStringLiteral("Fecha de creación"), LeerDe<R>([](const R& r) { return ddmmaa(r.Hoy); })));
    c.push_back(CampoMarca(36, 6, QStringLiteral("Fecha de cargo"),
                           LeerDe<R>([](const R& r) { return ddmmaa(r.Remesa->FechaCargo); })));
    c.push_back(CampoTexto(42, 4, QStringLiteral("Entidad"), 1, parteCuenta(false, 1, 4)));
    c.push_back(CampoTexto(46, 4, QStringLiteral("Oficina"), 1, parteCuenta(false, 5, 4)));
    c.push_back(CampoTexto(50, 10, QStringLiteral("Número de cuenta"), 1, parteCuenta(false, 11, 10)));
    c.push_back(CampoLiteral(60, QStringLiteral("0")));
    c.push_back(CampoBlancos(61, 3));
    // The check digits come after the account number here, although they stand before it in the 20
    // digits.
    c.push_back(CampoTexto(64, 2, QStringLiteral("Dígitos de control"), 1, parteCuenta(false, 9, 2)));
    c.push_back(CampoBlancos(66, 7));
    return diseno(QStringLiteral("001"), 72, std::move(c));
  }();
  return d;
}

// The records that carry one text differ only in type, code and content, so they share this shape:
// 36 columns of text from column 30, then blanks from 66 to 72.
TDiseno dato34(const char* tipo, const char* codigo, bool beneficiario, const QString& contenido, TLectorCampo valor) {
  std::vector<TCampoDiseno> c = inicio34(tipo, codigo, beneficiario);
  c.push_back(CampoTexto(30, 36, contenido, 1, std::move(valor)));
  c.push_back(CampoBlancos(66, 7));
  return diseno(QString::fromLatin1(codigo), 72, std::move(c));
}

// The first record of a transfer, with its amount and the supplier's account. The amount has 8
// whole digits and 2 decimals, columns 32 to 41, so 99999999.99 is the most it can hold.
const TDiseno& norma34_010() {
  static const TDiseno d = [] {
    std::vector<TCampoDiseno> c = inicio34("06", "010", true);
    c.push_back(CampoLiteral(30, QStringLiteral("00")));
    c.push_back(CampoImporte(32, 8, 2, QStringLiteral("Importe"), LeerDe<R>([](const R& r) { return r.Linea->Total; })));
    c.push_back(CampoTexto(42, 4, QStringLiteral("Entidad"), 1, parteCuenta(true, 1, 4)));
    c.push_back(CampoTexto(46, 4, QStringLiteral("Oficina"), 1, parteCuenta(true, 5, 4)));
    c.push_back(CampoTexto(50, 10, QStringLiteral("Número de cuenta"), 1, parteCuenta(true, 11, 10)));
    c.push_back(CampoLiteral(60, QStringLiteral("1")));
    c.push_back(CampoLiteral(61, QStringLiteral("9")));
    c.push_back(CampoBlancos(62, 2));
    c.push_back(CampoTexto(64, 2, QStringLiteral("Dígitos de control"), 1, parteCuenta(true, 9, 2)));
    c.push_back(CampoBlancos(66, 7));
    return diseno(QStringLiteral("010"), 72, std::move(c));
  }();
  return d;
}

// Postal code, hyphen and town take 5 + 1 + 30 = 36 columns, the same stretch that dato34 gives to
// a single text.
const TDiseno& norma34_014() {
  static const TDiseno d = [] {
    std::vector<TCampoDiseno> c = inicio34("06", "014", true);
    c.push_back(CampoEntero(30, 5, QStringLiteral("Código postal"),
                            LeerDe<R>([](const R& r) { return r.Linea->PostalProveedor; })));
    c.push_back(CampoLiteral(35, QStringLiteral("-")));
    c.push_back(CampoTexto(36, 30, QStringLiteral("Población"), 1,
                           LeerDe<R>([](const R& r) { return r.Linea->PoblacionProveedor; })));
    c.push_back(CampoBlancos(66, 7));
    return diseno(QStringLiteral("014"), 72, std::move(c));
  }();
  return d;
}

// Reads only the running figures and the remittance. Its counts are right only if the builder has
// already added this record to Registros.
const TDiseno& norma34_totales() {
  static const TDiseno d = [] {
    std::vector<TCampoDiseno> c{CampoLiteral(1, QStringLiteral("08")), CampoLiteral(3, QStringLiteral("56")),
                                CampoMarca(5, 10, QStringLiteral("Código de ordenante"), codigoOrdenante34()),
                                CampoBlancos(15, 12),
                                CampoBlancos(27, 3),
                                CampoImporte(30, 10, 2, QStringLiteral("Importe total"),
                                             LeerDe<R>([](const R& r) { return r.Total; })),
                                CampoEntero(42, 8, QStringLiteral("Número de transferencias"),
                                            LeerDe<R>([](const R& r) { return r.Transferencias; })),
                                CampoEntero(50, 10, QStringLiteral("Número de registros"),
                                            LeerDe<R>([](const R& r) { return r.Registros; })),
                                CampoBlancos(60, 6),
                                CampoBlancos(66, 7)};
    return diseno(QStringLiteral("totales"), 72, std::move(c));
  }();
  return d;
}

// --- Norma 68 ---------------------------------------------------------

QString nifEmpresa68(const TRemesaBanco& r) {
  // A short id is filled with blanks on the right: "B-12.345.67" becomes "B1234567" and one blank.
  // A longer one is not cut here, so that the layout can refuse it instead of writing part of a
  // tax id.
  const QString nif = QuitarSeparadoresNIF(r.Cif).toUpper();
  return nif.size() >= 9 ? nif : nif + Espacios(9 - static_cast<int>(nif.size()));
}

// The 10 whole digits and 2 decimals make up the 12 columns of the amount fields that use it.
QString importe68(double importe) { return NormalizarImporte(10, 2, QLatin1Char('-'), importe); }

// Columns 1 to 16, shared by all the Norma 68 records, the header and the totals included.
std::vector<TCampoDiseno> inicio68(const char* tipo) {
  return {CampoLiteral(1, QString::fromLatin1(tipo)), CampoLiteral(3, QStringLiteral("59")),
          CampoMarca(5, 9, QStringLiteral("NIF de la empresa"), LeerDe<R>([](const R& r) { return nifEmpresa68(*r.Remesa); })),
          CampoEntero(14, 3, QStringLiteral("Sufijo"),
                      LeerDe<R>([](const R& r) { return TextoAEntero(r.Remesa->SufijoCuenta); }))};
}

// Columns 1 to 31 of the records of a payment, which read the current line. The supplier's tax id
// is set to the right of its 12 columns: nine characters get three blanks before them.
std::vector<TCampoDiseno> pago68(const char* codigo) {
  std::vector<TCampoDiseno> c = inicio68("06");
  c.push_back(CampoMarca(17, 12, QStringLiteral("NIF del proveedor"),
                         LeerDe<R>([](const R& r) { return Ajuste(r.Linea->NifProveedor, 12, QLatin1Char(' '), true); })));
  c.push_back(CampoLiteral(29, QString::fromLatin1(codigo)));
  return c;
}

// For fields where a long value is cut to its first characters instead of refusing the file, as
// Ajuste does the fitting before the layout sees the text.
TLectorCampo ajustado(QString TLineaRemesaBanco::*campo, int ancho) {
  return [campo, ancho](const void* p) {
    const R& r = *static_cast<const R*>(p);
    return TValorCampo(Ajuste(r.Linea->*campo, ancho, QLatin1Char(' '), false));
  };
}

// Names and addresses in capitals without accents (Ñ and Ç kept), as the
// other bank files write them: kind 1 text fields of the line.
TCampoDiseno mayusculas(int posicion, int ancho, const QString& contenido, QString TLineaRemesaBanco::*campo) {
  return CampoTexto(posicion, ancho, contenido, 1,
                    [campo](const void* p) { return TValorCampo(static_cast<const R*>(p)->Linea->*campo); });
}

// Takes the charged account from CCC, while the Norma 34 header takes it from CCCCuenta. Only the
// remittance and the date are read, because no line is set yet.
const TDiseno& norma68_cabecera() {
  static const TDiseno d = [] {
    std::vector<TCampoDiseno> c = inicio68("03");
    c.push_back(CampoMarca(17, 12, QStringLiteral("NIF de la cuenta de pago"),
                           LeerDe<R>([](const R& r) { return Ajuste(r.Remesa->NifCuenta, 12, QLatin1Char(' '), true); })));
    c.push_back(CampoLiteral(29, QStringLiteral("001")));
    c.push_back(CampoMarca(32, 6, QStringLiteral("Fecha"), LeerDe<R>([](const R& r) { return ddmmaa(r.Hoy); })));
    c.push_back(CampoBlancos(38, 9));
    c.push_back(CampoMarca(47, 4, QStringLiteral("IBAN"), LeerDe<R>([](const R& r) {
                             // The first four characters are the country and the check digits of
                             // the IBAN; with no account they stay blank.
                             const QString iban = r.Remesa->CCC.trimmed().isEmpty() ? QString() : CCCaIBAN(r.Remesa->CCC, false);
                             return AjustarLongitud(iban.left(4), 4);
                           })));
    // As parteCuenta, but each piece is brought to its full width: an account without a 20-digit
    // form leaves blanks in these columns. desde and cuantos are copied into the inner reader
    // because it outlives this call.
    const auto parte = [](int desde, int cuantos) {
      return LeerDe<R>([desde, cuantos](const R& r) {
        return AjustarLongitud(cuenta20(r.Remesa->CCC).mid(desde - 1, cuantos), cuantos);
      });
    };
    c.push_back(CampoMarca(51, 4, QStringLiteral("Entidad"), parte(1, 4)));
    c.push_back(CampoMarca(55, 4, QStringLiteral("Oficina"), parte(5, 4)));
    c.push_back(CampoMarca(59, 2, QStringLiteral("Dígitos de control"), parte(9, 2)));
    c.push_back(CampoMarca(61, 10, QStringLiteral("Número de cuenta"), parte(11, 10)));
    c.push_back(CampoBlancos(71, 30));
    return diseno(QStringLiteral("cabecera"), 100, std::move(c));
  }();
  return d;
}

const TDiseno& norma68_010() {
  static const TDiseno d = [] {
    std::vector<TCampoDiseno> c = pago68("010");
    c.push_back(mayusculas(32, 40, QStringLiteral("Nombre"), &TLineaRemesaBanco::NombreProveedor));
    c.push_back(CampoBlancos(72, 29));
    return diseno(QStringLiteral("010"), 100, std::move(c));
  }();
  return d;
}

const TDiseno& norma68_011() {
  static const TDiseno d = [] {
    std::vector<TCampoDiseno> c = pago68("011");
    c.push_back(mayusculas(32, 45, QStringLiteral("Dirección"), &TLineaRemesaBanco::DireccionProveedor));
    c.push_back(CampoBlancos(77, 24));
    return diseno(QStringLiteral("011"), 100, std::move(c));
  }();
  return d;
}

const TDiseno& norma68_012() {
  static const TDiseno d = [] {
    std::vector<TCampoDiseno> c = pago68("012");
    c.push_back(CampoEntero(32, 5, QStringLiteral("Código postal"),
                            LeerDe<R>([](const R& r) { return r.Linea->PostalProveedor; })));
    c.push_back(mayusculas(37, 40, QStringLiteral("Población"), &TLineaRemesaBanco::PoblacionProveedor));
    c.push_back(CampoBlancos(77, 24));
    return diseno(QStringLiteral("012"), 100, std::move(c));
  }();
  return d;
}

const TDiseno& norma68_013() {
  static const TDiseno d = [] {
    std::vector<TCampoDiseno> c = pago68("013");
    c.push_back(CampoBlancos(32, 9));
    c.push_back(mayusculas(41, 30, QStringLiteral("Provincia"), &TLineaRemesaBanco::ProvinciaProveedor));
    c.push_back(CampoBlancos(71, 30));
    return diseno(QStringLiteral("013"), 100, std::move(c));
  }();
  return d;
}

// The payment itself. It needs the sum of its documents in Total, so it can only be built after
// them. The due date may come from whichever line is current, since the lines of a payment share
// it.
const TDiseno& norma68_014() {
  static const TDiseno d = [] {
    std::vector<TCampoDiseno> c = pago68("014");
    c.push_back(CampoMarca(32, 8, QStringLiteral("Número de pago"), LeerDe<R>([](const R& r) { return r.NumeroPago; })));
    c.push_back(CampoFechaDMA(40, QStringLiteral("Vencimiento"), LeerDe<R>([](const R& r) { return r.Linea->Vencimiento; })));
    c.push_back(CampoMarca(48, 12, QStringLiteral("Importe del pago"), LeerDe<R>([](const R& r) { return importe68(r.Total); })));
    c.push_back(CampoLiteral(60, QStringLiteral("0")));
    c.push_back(CampoBlancos(61, 40));
    return diseno(QStringLiteral("014"), 100, std::move(c));
  }();
  return d;
}

// One document of the payment. The amount goes without sign and the sign in its own column, so a
// credit note of -50.00 is written as 50.00 with "D".
const TDiseno& norma68_015() {
  static const TDiseno d = [] {
    std::vector<TCampoDiseno> c = pago68("015");
    c.push_back(CampoMarca(32, 8, QStringLiteral("Número de pago"), LeerDe<R>([](const R& r) { return r.NumeroPago; })));
    c.push_back(CampoMarca(40, 12, QStringLiteral("Factura"), ajustado(&TLineaRemesaBanco::Factura, 12)));
    c.push_back(CampoFechaDMA(52, QStringLiteral("Fecha de la factura"), LeerDe<R>([](const R& r) {
                                // A document without an invoice date is given the date of its
                                // entry.
                                return r.Linea->FechaFactura != 0 ? r.Linea->FechaFactura : r.Linea->FechaAsiento;
                              })));
    c.push_back(CampoMarca(60, 12, QStringLiteral("Importe"),
                           LeerDe<R>([](const R& r) { return importe68(std::fabs(r.Linea->Total)); })));
    c.push_back(CampoMarca(72, 1, QStringLiteral("Signo"),
                           LeerDe<R>([](const R& r) { return QString(Redondear(2, r.Linea->Total) < 0 ? "D" : "H"); })));
    c.push_back(CampoMarca(73, 28, QStringLiteral("Concepto"), LeerDe<R>([](const R& r) {
                             const TLineaRemesaBanco& l = *r.Linea;
                             // Ejercicio and Serie are put in together, then the two numbers. Year
                             // 2024, series A, document 15 and number 1 give "Pago: 2024.A.15-1",
                             // 17 characters followed by 11 blanks.
                             return Ajuste(QStringLiteral("Pago: %1.%2.%3-%4")
                                               .arg(l.Ejercicio, l.Serie)
                                               .arg(l.Documento)
                                               .arg(l.Numero),
                                           28, QLatin1Char(' '), false);
                           })));
    return diseno(QStringLiteral("015"), 100, std::move(c));
  }();
  return d;
}

// Total and Registros must hold the figures of the whole file here, not those of the last payment.
const TDiseno& norma68_totales() {
  static const TDiseno d = [] {
    std::vector<TCampoDiseno> c = inicio68("08");
    c.push_back(CampoBlancos(17, 12));
    c.push_back(CampoBlancos(29, 3));
    c.push_back(CampoMarca(32, 12, QStringLiteral("Importe total"), LeerDe<R>([](const R& r) { return importe68(r.Total); })));
    c.push_back(CampoEntero(44, 10, QStringLiteral("Número de registros"), LeerDe<R>([](const R& r) { return r.Registros; })));
    c.push_back(CampoBlancos(54, 42));
    c.push_back(CampoBlancos(96, 5));
    return diseno(QStringLiteral("totales"), 100, std::move(c));
  }();
  return d;
}

// The line is added even when a field was refused, so one pass can report the faults of every
// record. The builders discard the lines if an error was added.
void anadir(const TDiseno& d, const R& r, QStringList& lineas, QStringList& errores) {
  lineas.append(ConstruirLinea(d, r, errores));
}

}  // namespace

QString Ajuste(const QString& Texto, int Ancho, QChar Relleno, bool Derecha) {
  // The cut is silent: a text fitted here reaches the layout already short enough, so it cannot
  // cause a refusal by its length.
  if (Texto.size() >= Ancho) return Texto.left(Ancho);
  const qsizetype falta = Ancho - Texto.size();
  if (Relleno == QLatin1Char('0')) return QString(falta, Relleno) + Texto;
  if (Derecha) return QString(falta, Relleno) + Texto;
  return Texto + QString(falta, QLatin1Char(' '));
}

QString QuitarSeparadoresNIF(const QString& Nif) {
  QString r;
  for (QChar c : Nif) {
    if (c != QLatin1Char('/') && c != QLatin1Char('.') && c != QLatin1Char('-')) r.append(c);
  }
  return r;
}

int DigitoControlPago(const QString& Numero) {
  // The constant is beyond 32 bits, hence the long long. For "0001234" the sum is 90000001234,
  // whose remainder by 7 is 3.
  return static_cast<int>((90000000000LL + TextoAEntero(Numero)) % 7);
}

bool ConstruirNorma34(const TRemesaBanco& Remesa, int Hoy, QByteArray& Bytes, QStringList& Errores) {
  Bytes.clear();
  // Errores may arrive with messages of the caller; only those added from here on refuse the file.
  const qsizetype antes = Errores.size();
  if (Remesa.Lineas.empty()) {
    Errores.append(QStringLiteral("La remesa Nº %1 no tiene recibos").arg(Remesa.Codigo));
    return false;
  }
  for (const TLineaRemesaBanco& l : Remesa.Lineas) {
    // Compared after rounding, so -0.004 passes as zero and -0.01 is refused. A zero amount is
    // accepted.
    if (Redondear(2, l.Total) < 0)
      Errores.append(QStringLiteral("El recibo de %1 tiene un importe negativo").arg(l.Proveedor));
    // A Norma 34 transfer names a Spanish bank, branch and account: the
    // bank cannot pay one to a foreign account, which must go as SEPA.
    if (!l.CCC.trimmed().isEmpty() && cuenta20(l.CCC).isEmpty()) {
      // The message names the line's own name, or the supplier's code when the name is blank.
      const QString nombre = l.Nombre.trimmed().isEmpty() ? l.Proveedor : l.Nombre.trimmed();
      Errores.append(QStringLiteral("La transferencia a %1 va a una cuenta extranjera: debe enviarse como "
                                    "transferencia SEPA")
                         .arg(nombre));
    }
  }
  // The checks run over all the lines before stopping here, so the user gets the whole list of
  // reasons at once.
  if (Errores.size() > antes) return false;
  // These static layouts outlive the call. Their readers must go through the record: one that
  // captured Remesa would read the first remittance in every later file.
  static const TDiseno d002 = dato34("03", "002", false, QStringLiteral("Nombre"),
                                     LeerDe<R>([](const R& r) { return r.Remesa->Nombre; }));
  static const TDiseno d003 = dato34("03", "003", false, QStringLiteral("Dirección"),
                                     LeerDe<R>([](const R& r) { return r.Remesa->Direccion; }));
  static const TDiseno d004 = dato34("03", "004", false, QStringLiteral("Población"),
                                     LeerDe<R>([](const R& r) { return r.Remesa->Poblacion; }));
  static const TDiseno d011 = dato34("06", "011", true, QStringLiteral("Nombre"),
                                     LeerDe<R>([](const R& r) { return r.Linea->Nombre; }));
  static const TDiseno d012 = dato34("06", "012", true, QStringLiteral("Dirección"),
                                     LeerDe<R>([](const R& r) { return r.Linea->DireccionProveedor; }));
  static const TDiseno d015 = dato34("06", "015", true, QStringLiteral("Provincia"),
                                     LeerDe<R>([](const R& r) { return r.Linea->ProvinciaProveedor; }));
  QStringList lineas;
  R r;
  r.Remesa = &Remesa;
  r.Hoy = Hoy;
  // The ordering party's block comes first, with r.Linea still null.
  for (const TDiseno* d : {&norma34_001(), &d002, &d003, &d004}) anadir(*d, r, lineas, Errores);
  r.Registros = 4;
  for (const TLineaRemesaBanco& l : Remesa.Lineas) {
    r.Linea = &l;
    for (const TDiseno* d : {&norma34_010(), &d011, &d012, &norma34_014(), &d015}) anadir(*d, r, lineas, Errores);
    // Must match the number of records in the list above, just as the 4 matches the header block.
    r.Registros += 5;
    ++r.Transferencias;
    // Rounded at each step so that binary fractions do not build up over a long remittance.
    r.Total = SumaCentimos(r.Total + l.Total);
  }
  // The totals record counts itself: three lines give 4 + 15 + 1 = 20 records.
  r.Registros += 1;
  anadir(norma34_totales(), r, lineas, Errores);
  // Field refusals are gathered over the whole file and looked at only now; Bytes is still empty
  // at this point.
  if (Errores.size() > antes) return false;
  Bytes = BytesFicheroAgencia(lineas, kPaginaAEB, false);
  return true;
}

bool ConstruirNorma68(const TRemesaBanco& Remesa, int Hoy, QByteArray& Bytes, QStringList& Errores) {
  Bytes.clear();
  const qsizetype antes = Errores.size();
  QStringList lineas;
  R r;
  r.Remesa = &Remesa;
  r.Hoy = Hoy;
  anadir(norma68_cabecera(), r, lineas, Errores);
  // The payments: each supplier and due date, ascending, with its lines in
  // LIN order.
  std::map<std::pair<QString, int>, std::vector<const TLineaRemesaBanco*>> pagos;
  // The map keeps pointers into Remesa.Lineas, which does not change during the build. Adding in
  // vector order keeps the order of the lines within each payment.
  for (const TLineaRemesaBanco& l : Remesa.Lineas) pagos[{l.Proveedor, l.Vencimiento}].push_back(&l);
  double total = 0.0;
  int registros = 0;
  for (const auto& [clave, lineasPago] : pagos) {
    // A fresh copy gives each payment a zero sum, while r stays untouched until the totals.
    R p = r;
    p.Linea = lineasPago.front();
    // The supplier's code without its first three characters, cut to seven or filled with zeros:
    // "4000001234" gives "0001234", and with its check digit 3 the payment number "00012343".
    const QString numero = Ajuste(clave.first.mid(3), 7, QLatin1Char('0'), true);
    p.NumeroPago = numero + QString::number(DigitoControlPago(numero));
    for (const TDiseno* d : {&norma68_010(), &norma68_011(), &norma68_012(), &norma68_013()})
      anadir(*d, p, lineas, Errores);
    registros += 4;
    // The documents go to a list of their own: the payment record stands before them in the file
    // but needs their sum, so they are built first and joined afterwards.
    QStringList documentos;
    for (const TLineaRemesaBanco* l : lineasPago) {
      p.Linea = l;
      anadir(norma68_015(), p, documentos, Errores);
      p.Total = SumaCentimos(p.Total + l->Total);
      total = SumaCentimos(total + l->Total);
    }
    // Back to the first line, the one that gave the name and address records their data.
    p.Linea = lineasPago.front();
    anadir(norma68_014(), p, lineas, Errores);
    lineas += documentos;
    registros += 1 + static_cast<int>(documentos.size());
  }
  r.Total = total;
  // Adds the header and the totals record itself. One payment with three documents gives 4 + 1 + 3
  // = 8, and 10 in the file.
  r.Registros = registros + 2;
  anadir(norma68_totales(), r, lineas, Errores);
  if (Errores.size() > antes) return false;
  Bytes = BytesFicheroAgencia(lineas, kPaginaAEB, false);
  return true;
}

QString ExtensionRemesa(int Norma) {
  switch (Norma) {
    case 1: return QStringLiteral(".Q68");
    case 2: return QStringLiteral(".") + QStringLiteral("Q34");
    case 3: return QStringLiteral(".TXT");
    case 4: return QStringLiteral(".XML");
    // An unknown standard has no extension, so the file name ends in the number.
    default: return QString();
  }
}

QString NombreFicheroRemesa(const QString& Carpeta, const QString& Empresa, qint64 Numero, int Norma) {
  // Carpeta must bring its own final separator: "remesas/", "001", 27 and standard 2 give
  // "remesas/00100027.Q34".
  return Carpeta + Empresa + EnteroATexto(Numero, 5) + ExtensionRemesa(Norma);
}
