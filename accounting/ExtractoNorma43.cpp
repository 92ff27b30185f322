/*
 * Parses a bank statement held as raw bytes through a small state machine and hands out its
 * accounts once the whole content has passed. TLector dispatches each record on its first two
 * bytes, and its members remember whether an account, a movement or the end of file has been
 * reached; closing records are checked against what was gathered. A screen loads the file, runs
 * the check pass, which may ask the user, and then the import pass, which gives movements to a
 * callback. Check, import and count share one date test, so they agree on which movements belong
 * to the period.
 */
#include "accounting/ExtractoNorma43.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include "app/Aplicacion.h"
#include "app/HerramientasPrincipal.h"
#include "common/Mensajes.h"

namespace {

constexpr int kLongitudRegistro = 80;

const QString kNoCorrecto = QStringLiteral("El fichero de extracto bancario no es correcto");

// The records are read as the bytes of the file: positions count bytes
// (1-based, as the record layout counts them), and only the concept text
// is decoded from its code page.
QByteArray Parte(const QByteArray& Registro, int Desde, int Hasta) {
  // Positions 3 to 20 become mid(2, 18). A range running past the end yields a shorter array,
  // which Cifras detects by its size.
  return Registro.mid(Desde - 1, Hasta - Desde + 1);
}

// The blank that pads the records' fields.
bool SoloBlancos(const QByteArray& Texto) {
  // An empty array counts as blank too, so the empty piece that split leaves after the last line
  // end is passed over.
  for (char c : Texto)
    if (c != ' ') return false;
  return true;
}

// The value of a field of digits only; false when any other byte is there.
bool Cifras(const QByteArray& Registro, int Desde, int Hasta, qint64& Valor) {
  const QByteArray t = Parte(Registro, Desde, Hasta);
  Valor = 0;
  // A field cut short is refused here instead of being read as a smaller number.
  if (t.size() != Hasta - Desde + 1) return false;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
    // The widest field read in this way has 18 digits (positions 3-20), which a qint64 holds
    // without overflow.
    Valor = Valor * 10 + (c - '0');
  }
  return true;
}

// A debit/credit key: "1" debit, "2" credit.
bool Clave(const QByteArray& Registro, int Posicion, bool& Debe) {
  // at() needs the position to exist; Leer pads each record to 80 bytes before any handler runs.
  // Debe is left untouched when the key is refused.
  const char c = Registro.at(Posicion - 1);
  if (c != '1' && c != '2') return false;
  Debe = c == '1';
  return true;
}

QString EnLinea(const char* Texto, int Linea) { return QString::fromUtf8(Texto).arg(Linea); }

// The last position each record type reads: a record shorter than 80 bytes
// whose missing tail would be blanks (trimmed by an editor or a portal) is
// taken as padded, as long as it holds every position read. 0 for a type
// that is not of the layout.
int UltimaPosicionLeida(const QByteArray& Tipo) {
  // A 22 trimmed to 60 bytes still holds its amount, which ends at 42, and is accepted; one cut at
  // 40 is refused.
  if (Tipo == "11") return 47;
  if (Tipo == "22") return 42;
  // Two bytes are enough for a 23 because its text may be all blanks and trimmed away; nothing
  // past the type is read from a 24.
  if (Tipo == "23" || Tipo == "24") return 2;
  if (Tipo == "33") return 73;
  if (Tipo == "88") return 26;
  return 0;
}

// A date of six digits, year, month and day, that is a calendar date.
bool FechaAAMMDD(const QByteArray& Registro, int Desde) {
  qint64 aa = 0, mm = 0, dd = 0;
  if (!Cifras(Registro, Desde, Desde + 1, aa) || !Cifras(Registro, Desde + 2, Desde + 3, mm) ||
      !Cifras(Registro, Desde + 4, Desde + 5, dd))
    return false;
  // QDate does the calendar check: 240229 passes as 29 February 2024, while 230229 does not.
  return QDate(int(2000 + aa), int(mm), int(dd)).isValid();
}

// Reader for a single pass: its state starts from the member initialisers and is not reset by
// Leer, so each file needs a new object. Handlers return true to go on, or the false of Rechazar.
class TLector {
 public:
  explicit TLector(TCodigoPagina Pagina) : pagina(Pagina) {}
  bool Leer(const QByteArray& Contenido, TExtractoNorma43& Extracto, TErrorExtracto& Error);

 private:
  // Returns false so that a handler can refuse in one statement. The reason waits in the member
  // error until Leer copies it to the caller.
  bool Rechazar(const QString& Motivo) {
    error.Mensaje1 = kNoCorrecto;
    error.Mensaje2 = Motivo;
    return false;
  }
  bool NoNumerico(int Linea) {
    return Rechazar(EnLinea("El registro de la línea %1 tiene caracteres no numéricos en un campo numérico", Linea));
  }
  bool SignoSaldo(int Linea) {
    return Rechazar(EnLinea("La clave de debe o haber del saldo de la línea %1 no es 1 ni 2", Linea));
  }
  bool FueraDeLugar(int Linea) { return Rechazar(EnLinea("El registro de la línea %1 no está en su lugar", Linea)); }
  bool Cabecera(const QByteArray& r, int Linea);
  bool Movimiento(const QByteArray& r, int Linea);
  bool Concepto(const QByteArray& r, int Linea);
  bool FinalCuenta(const QByteArray& r, int Linea);
  bool FinalFichero(const QByteArray& r, int Linea);

  TCodigoPagina pagina;
  TErrorExtracto error;
  QList<TCuentaExtracto> cuentas;
  bool cuentaAbierta = false;   // an 11 without its 33 yet
  bool conMovimiento = false;   // a 22 taking its 23 and 24
  bool finFichero = false;      // the 88 read
  qint64 saldoInicial = 0;      // in cents, a credit balance positive
  int registros = 0;            // records read before the 88
};

bool TLector::Cabecera(const QByteArray& r, int Linea) {
  // last() has an element here, because cuentaAbierta is set only after an account has been
  // appended.
  if (cuentaAbierta) return Rechazar(EnLinea("La cuenta de la línea %1 no tiene registro final", cuentas.last().Linea));
  qint64 v = 0;
  bool debe = false;
  // The first call only checks that the account number is all digits; the second overwrites v with
  // the opening balance, so their order matters.
  if (!Cifras(r, 3, 20, v) || !Cifras(r, 34, 47, v)) return NoNumerico(Linea);
  if (!Clave(r, 33, debe)) return SignoSaldo(Linea);
  if (!FechaAAMMDD(r, 21) || !FechaAAMMDD(r, 27))
    return Rechazar(EnLinea("La fecha de la cabecera de la línea %1 no es una fecha", Linea));
  // Key "1" with 150000 gives -150000 cents: an overdrawn account starts negative.
  saldoInicial = debe ? -v : v;
  TCuentaExtracto c;
  c.Linea = Linea;
  // Kept as text so that leading zeros survive and the comparisons with the 33 and with the CCC
  // work character by character.
  c.Cuenta = QString::fromLatin1(Parte(r, 3, 20));
  cuentas << c;
  cuentaAbierta = true;
  // Without this reset a 23 right after the new header would look for the last movement of an
  // account that has none.
  conMovimiento = false;
  return true;
}

bool TLector::Movimiento(const QByteArray& r, int Linea) {
  if (!cuentaAbierta) return FueraDeLugar(Linea);
  qint64 aa = 0, mm = 0, dd = 0, importe = 0;
  TMovimientoExtracto m;
  // Only digits are required of the date here. An impossible day such as 240231 is read in, and
  // EnPeriodo later leaves it out of the period.
  if (!Cifras(r, 11, 12, aa) || !Cifras(r, 13, 14, mm) || !Cifras(r, 15, 16, dd) || !Cifras(r, 29, 42, importe) ||
      !Clave(r, 28, m.Debe))
    return Rechazar(
        EnLinea("La fecha o el importe del movimiento de la línea %1 tienen caracteres no numéricos", Linea));
  m.Linea = Linea;
  // 24, 03 and 15 become 20240315, so dates compare in order as plain integers.
  m.FechaOperacion = int((2000 + aa) * 10000 + mm * 100 + dd);
  m.Centimos = importe;
  cuentas.last().Movimientos << m;
  // Set after the append, which guarantees Concepto a last movement to write to.
  conMovimiento = true;
  return true;
}

bool TLector::Concepto(const QByteArray& r, int Linea) {
  if (!conMovimiento) return FueraDeLugar(Linea);
  // Trailing blanks go while the text is still bytes, before the code page is applied. Each
  // further 23 replaces the description of the one before.
  QByteArray d = Parte(r, 5, 42);
  while (d.endsWith(' ')) d.chop(1);
  cuentas.last().Movimientos.last().Descripcion = DecodificarTexto(d, pagina);
  return true;
}

bool TLector::FinalCuenta(const QByteArray& r, int Linea) {
  if (!cuentaAbierta) return FueraDeLugar(Linea);
  // cuenta serves only to check the digits; the account itself is compared as text below.
  qint64 nDebe = 0, tDebe = 0, nHaber = 0, tHaber = 0, saldo = 0, cuenta = 0;
  bool debe = false;
  if (!Cifras(r, 3, 20, cuenta) || !Cifras(r, 21, 25, nDebe) || !Cifras(r, 26, 39, tDebe) ||
      !Cifras(r, 40, 44, nHaber) || !Cifras(r, 45, 58, tHaber) || !Cifras(r, 60, 73, saldo))
    return NoNumerico(Linea);
  if (!Clave(r, 59, debe)) return SignoSaldo(Linea);
  const TCuentaExtracto& c = cuentas.last();
  if (QString::fromLatin1(Parte(r, 3, 20)) != c.Cuenta)
    return Rechazar(EnLinea("La cuenta del registro final de la línea %1 no es la de su cabecera", Linea));
  // Count and sum of the debits (n1, t1) and of the credits (n2, t2), rebuilt from the movements
  // to be set against the bank's own figures.
  qint64 n1 = 0, t1 = 0, n2 = 0, t2 = 0;
  for (const TMovimientoExtracto& m : c.Movimientos) {
    if (m.Debe) {
      ++n1;
      t1 += m.Centimos;
    } else {
      ++n2;
      t2 += m.Centimos;
    }
  }
  if (n1 != nDebe || t1 != tDebe || n2 != nHaber || t2 != tHaber)
    return Rechazar(
        EnLinea("Los totales del registro final de la línea %1 no se corresponden con los movimientos de la cuenta",
                Linea));
  // Whole cents make the equality exact. Opening 100000, credits 25000 and debits 40000 must close
  // at 85000 with key "2"; a closing debit balance is compared as a negative number.
  if (saldoInicial + t2 - t1 != (debe ? -saldo : saldo))
    return Rechazar(EnLinea(
        "El saldo final de la línea %1 no se corresponde con el saldo inicial y los movimientos de la cuenta", Linea));
  // With both flags down, a 22, 23, 24 or 33 is out of place until another 11 opens an account.
  cuentaAbierta = false;
  conMovimiento = false;
  return true;
}

bool TLector::FinalFichero(const QByteArray& r, int Linea) {
  if (cuentaAbierta) return Rechazar(EnLinea("La cuenta de la línea %1 no tiene registro final", cuentas.last().Linea));
  // registros does not include the 88 yet, since Leer increments it after the handler. For 11, 22,
  // 23, 33 and 88 it is 4, so the file may declare 4 or 5.
  qint64 numero = 0;
  if (!Cifras(r, 21, 26, numero)) return NoNumerico(Linea);
  // The count of the records before this one; a count that takes in the
  // end record too is accepted, as some banks write it.
  if (numero != registros && numero != registros + 1)
    return Rechazar(EnLinea("El número de registros de la línea %1 no se corresponde con el fichero", Linea));
  finFichero = true;
  return true;
}

bool TLector::Leer(const QByteArray& Contenido, TExtractoNorma43& Extracto, TErrorExtracto& Error) {
  // The DOS end-of-file byte after the last record is no record.
  QByteArray contenido = Contenido;
  // fin only looks back over the final line ends to find the end-of-file byte. The line ends
  // themselves stay and turn into blank lines.
  qsizetype fin = contenido.size();
  while (fin > 0 && (contenido.at(fin - 1) == '\n' || contenido.at(fin - 1) == '\r')) --fin;
  if (fin > 0 && contenido.at(fin - 1) == '\x1A') contenido.remove(fin - 1, 1);
  const QList<QByteArray> lineas = contenido.split('\n');
  bool correcto = true;
  // The loop ends at the first refusal, so the message names the earliest line at fault.
  for (int i = 0; correcto && i < lineas.size(); ++i) {
    QByteArray r = lineas.at(i);
    if (r.endsWith('\r')) r.chop(1);
    // Blank lines count here, so the number matches what an editor shows, but they do not count in
    // registros.
    const int linea = i + 1;
    if (SoloBlancos(r)) continue;
    // Tested after the blank lines are skipped: empty lines may follow the 88, any other content
    // may not.
    if (finFichero) {
      correcto = Rechazar(EnLinea("El registro de la línea %1 sigue al registro de fin de fichero", linea));
      break;
    }
    if (r.contains('\0')) {
      correcto = Rechazar(EnLinea("El registro de la línea %1 tiene un carácter nulo", linea));
      break;
    }
    const int ultima = UltimaPosicionLeida(r.left(2));
    // A full-length record of an unknown type passes this test and is refused by the last branch
    // below, with its own message. A short one of unknown type is refused here for its length.
    if (r.size() > kLongitudRegistro || (r.size() < kLongitudRegistro && (ultima == 0 || r.size() < ultima))) {
      correcto = Rechazar(EnLinea("El registro de la línea %1 no tiene 80 caracteres", linea));
      break;
    }
    // From here each position up to 80 exists, as the handlers assume.
    if (r.size() < kLongitudRegistro) r += QByteArray(kLongitudRegistro - r.size(), ' ');
    const QByteArray tipo = r.left(2);
    if (tipo == "11")
      correcto = Cabecera(r, linea);
    else if (tipo == "22")
      correcto = Movimiento(r, linea);
    else if (tipo == "23")
      correcto = Concepto(r, linea);
    else if (tipo == "24")
      correcto = conMovimiento || FueraDeLugar(linea);
    else if (tipo == "33")
      correcto = FinalCuenta(r, linea);
    else if (tipo == "88")
      correcto = FinalFichero(r, linea);
    else
      correcto = Rechazar(EnLinea("El registro de la línea %1 no es de la norma 43", linea));
    // Must stay after the dispatch: FinalFichero relies on the count of the records before its
    // own.
    ++registros;
  }
  if (correcto && cuentaAbierta)
    correcto = Rechazar(EnLinea("La cuenta de la línea %1 no tiene registro final", cuentas.last().Linea));
  if (correcto && !finFichero) correcto = Rechazar(QStringLiteral("El fichero no tiene registro de fin de fichero"));
  // Cleared before the outcome is looked at, so a refused file leaves none of its accounts with
  // the caller.
  Extracto = TExtractoNorma43();
  if (!correcto) {
    Error = error;
    return false;
  }
  Extracto.Cuentas = cuentas;
  return true;
}

}  // namespace

bool LeerExtractoNorma43(const QByteArray& Contenido, TExtractoNorma43& Extracto, TErrorExtracto& Error,
                         TCodigoPagina Pagina) {
  TLector lector(Pagina);
  return lector.Leer(Contenido, Extracto, Error);
}

bool CodigoPaginaExtracto(const QString& Nombre, TCodigoPagina& Pagina) {
  // Matching is on the trimmed, upper-case name, so " cp850 " selects Ibm850.
  const QString n = Nombre.trimmed().toUpper();
  if (n.isEmpty() || n == QLatin1String("WINDOWS-1252") || n == QLatin1String("CP1252") ||
      n == QLatin1String("1252")) {
    Pagina = TCodigoPagina::Windows1252;
    return true;
  }
  if (n == QLatin1String("ISO-8859-1") || n == QLatin1String("LATIN1") || n == QLatin1String("8859-1")) {
    Pagina = TCodigoPagina::Iso88591;
    return true;
  }
  if (n == QLatin1String("IBM850") || n == QLatin1String("CP850") || n == QLatin1String("850")) {
    Pagina = TCodigoPagina::Ibm850;
    return true;
  }
  return false;
}

QString CuentaComparableCCC(const QString& CCC) {
  QString t;
  for (QChar c : CCC)
    if (!c.isSpace()) t.append(c);
  if (t.isEmpty()) return QString();
  // Drops "ES" and the two IBAN check digits, leaving the 20 digits of the account.
  if (t.size() == 24 && t.startsWith(QLatin1String("ES"), Qt::CaseInsensitive)) t = t.mid(4);
  // Characters 9 and 10, the CCC's check digits, are left out because record 11 lacks them:
  // 12345678901234567890 gives 123456781234567890. A CCC shorter than 20 yields fewer than 18
  // characters and matches no account.
  return t.mid(0, 8) + t.mid(10, 10);
}

// 20240230 splits into 2024, 2 and 30, which QDate rejects.
bool FechaExtractoValida(int Fecha) { return QDate(Fecha / 10000, (Fecha / 100) % 100, Fecha % 100).isValid(); }

namespace {

// The range alone is not enough: 20240231 lies between 20240101 and 20241231 but is no date.
bool EnPeriodo(int Fecha, int Desde, int Hasta) {
  return FechaExtractoValida(Fecha) && Fecha >= Desde && Fecha <= Hasta;
}

}  // namespace

bool CargarFicheroNorma43(const QString& Nombre, TExtractoNorma43& Extracto) {
  Extracto = TExtractoNorma43();
  QFile fichero(Nombre);
  // isFile turns away a directory, and the tests run left to right, so nothing is opened for an
  // empty name.
  if (Nombre.isEmpty() || !QFileInfo(Nombre).isFile() || !fichero.open(QIODevice::ReadOnly)) {
    MensajeAviso(QStringLiteral("No se encuentra el fichero con los movimientos bancarios"));
    return false;
  }
  const QByteArray contenido = fichero.readAll();
  fichero.close();
  // The banks write their statements in Windows-1252; an installation
  // whose bank writes another page names it in PAGINAEXTRACTOS.
  TCodigoPagina pagina = TCodigoPagina::Windows1252;
  // Without an application object the name stays empty, which CodigoPaginaExtracto takes as
  // Windows-1252.
  const QString nombrePagina =
      ObtenerAplicacion() ? ValorServicio(*ObtenerAplicacion(), QStringLiteral("PAGINAEXTRACTOS")) : QString();
  if (!CodigoPaginaExtracto(nombrePagina, pagina)) {
    MensajeAviso(QStringLiteral("No se reconoce el código de página de los extractos bancarios"),
                 QStringLiteral("PAGINAEXTRACTOS=") + nombrePagina);
    return false;
  }
  TErrorExtracto error;
  if (!LeerExtractoNorma43(contenido, Extracto, error, pagina)) {
    MensajeAviso(error.Mensaje1, error.Mensaje2);
    return false;
  }
  return true;
}

int ComprobarExtractoNorma43(const TExtractoNorma43& Extracto, const QString& CCC, int Desde, int Hasta) {
  int resultado = 0;
  const QString ccc = CuentaComparableCCC(CCC);
  for (const TCuentaExtracto& c : Extracto.Cuentas) {
    if (!ccc.isEmpty() && ccc != c.Cuenta) {
      if (!Confirmar(QStringLiteral("El CCC del fichero no se corresponde con el de la cuenta de tesorería"),
                     QStringLiteral("Confirme si desea importar los movimientos"), true))
        return 2;
      // An accepted mismatch does not end the pass: the movements of this account are still
      // checked for their dates.
      resultado = 1;
    }
    for (const TMovimientoExtracto& m : c.Movimientos)
      if (!EnPeriodo(m.FechaOperacion, Desde, Hasta))
        return Confirmar(QStringLiteral("El fichero tiene movimientos que no se corresponden con el ejercicio contable"),
                         QStringLiteral("Confirme si desea importar sólo los movimientos del ejercicio"), true)
                   ? 1
                   : 2;
  }
  return resultado;
}

int ImportarExtractoNorma43(const TExtractoNorma43& Extracto, int Desde, int Hasta,
                            const TGrabarMovimientoNorma43& Grabar) {
  // The file has been checked whole: every movement has its account's
  // totals after it, so none is left pending at its end.
  int n = 0;
  // The account number is not looked at here; the question about a differing CCC belongs to the
  // check pass. Grabar must hold a callable.
  for (const TCuentaExtracto& c : Extracto.Cuentas)
    for (const TMovimientoExtracto& m : c.Movimientos)
      if (EnPeriodo(m.FechaOperacion, Desde, Hasta)) {
        Grabar(m);
        ++n;
      }
  return n;
}

int MovimientosEnPeriodo(const TExtractoNorma43& Extracto, int Desde, int Hasta) {
  // Uses the same test as the import, so a screen can know beforehand how many movements will be
  // stored.
  int n = 0;
  for (const TCuentaExtracto& c : Extracto.Cuentas)
    for (const TMovimientoExtracto& m : c.Movimientos)
      if (EnPeriodo(m.FechaOperacion, Desde, Hasta)) ++n;
  return n;
}
