#include "accounting/ExtractoNorma43.h"

#include <QDate>
#include <QStringList>

namespace {

constexpr int kLongitudRegistro = 80;

const QString kNoCorrecto = QStringLiteral("El fichero de extracto bancario no es correcto");

// Positions are 1-based, as the record layout counts them.
QString Parte(const QString& Registro, int Desde, int Hasta) { return Registro.mid(Desde - 1, Hasta - Desde + 1); }

// The value of a field of digits only; false when any other character is there.
bool Cifras(const QString& Registro, int Desde, int Hasta, qint64& Valor) {
  const QString t = Parte(Registro, Desde, Hasta);
  Valor = 0;
  if (t.size() != Hasta - Desde + 1) return false;
  for (QChar c : t) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    Valor = Valor * 10 + (c.unicode() - '0');
  }
  return true;
}

// A debit/credit key: "1" debit, "2" credit.
bool Clave(const QString& Registro, int Posicion, bool& Debe) {
  const QChar c = Registro.at(Posicion - 1);
  if (c != QLatin1Char('1') && c != QLatin1Char('2')) return false;
  Debe = c == QLatin1Char('1');
  return true;
}

QString EnLinea(const char* Texto, int Linea) { return QString::fromUtf8(Texto).arg(Linea); }

class TLector {
 public:
  bool Leer(const QString& Texto, TExtractoNorma43& Extracto, TErrorExtracto& Error);

 private:
  bool Rechazar(const QString& Motivo) {
    error.Mensaje1 = kNoCorrecto;
    error.Mensaje2 = Motivo;
    return false;
  }
  bool NoNumerico(int Linea) {
    return Rechazar(EnLinea("El registro de la línea %1 tiene caracteres no numéricos en un campo numérico", Linea));
  }
  bool FueraDeLugar(int Linea) { return Rechazar(EnLinea("El registro de la línea %1 no está en su lugar", Linea)); }
  bool Cabecera(const QString& r, int Linea);
  bool Movimiento(const QString& r, int Linea);
  bool Concepto(const QString& r, int Linea);
  bool FinalCuenta(const QString& r, int Linea);
  bool FinalFichero(const QString& r, int Linea);

  TErrorExtracto error;
  QList<TCuentaExtracto> cuentas;
  bool cuentaAbierta = false;   // an 11 without its 33 yet
  bool conMovimiento = false;   // a 22 taking its 23 and 24
  bool finFichero = false;      // the 88 read
  qint64 saldoInicial = 0;      // in cents, a credit balance positive
  int registros = 0;            // records read before the 88
};

bool TLector::Cabecera(const QString& r, int Linea) {
  if (cuentaAbierta) return Rechazar(EnLinea("La cuenta de la línea %1 no tiene registro final", cuentas.last().Linea));
  qint64 v = 0;
  bool debe = false;
  if (!Cifras(r, 3, 20, v) || !Cifras(r, 34, 47, v) || !Clave(r, 33, debe)) return NoNumerico(Linea);
  saldoInicial = debe ? -v : v;
  TCuentaExtracto c;
  c.Linea = Linea;
  c.Cuenta = Parte(r, 3, 20);
  cuentas << c;
  cuentaAbierta = true;
  conMovimiento = false;
  return true;
}

bool TLector::Movimiento(const QString& r, int Linea) {
  if (!cuentaAbierta) return FueraDeLugar(Linea);
  qint64 aa = 0, mm = 0, dd = 0, importe = 0;
  TMovimientoExtracto m;
  if (!Cifras(r, 11, 12, aa) || !Cifras(r, 13, 14, mm) || !Cifras(r, 15, 16, dd) || !Cifras(r, 29, 42, importe) ||
      !Clave(r, 28, m.Debe))
    return Rechazar(
        EnLinea("La fecha o el importe del movimiento de la línea %1 tienen caracteres no numéricos", Linea));
  m.Linea = Linea;
  m.FechaOperacion = int((2000 + aa) * 10000 + mm * 100 + dd);
  m.Centimos = importe;
  cuentas.last().Movimientos << m;
  conMovimiento = true;
  return true;
}

bool TLector::Concepto(const QString& r, int Linea) {
  if (!conMovimiento) return FueraDeLugar(Linea);
  QString d = Parte(r, 5, 42);
  while (!d.isEmpty() && d.back().isSpace()) d.chop(1);
  cuentas.last().Movimientos.last().Descripcion = d;
  return true;
}

bool TLector::FinalCuenta(const QString& r, int Linea) {
  if (!cuentaAbierta) return FueraDeLugar(Linea);
  qint64 nDebe = 0, tDebe = 0, nHaber = 0, tHaber = 0, saldo = 0, cuenta = 0;
  bool debe = false;
  if (!Cifras(r, 3, 20, cuenta) || !Cifras(r, 21, 25, nDebe) || !Cifras(r, 26, 39, tDebe) ||
      !Cifras(r, 40, 44, nHaber) || !Cifras(r, 45, 58, tHaber) || !Clave(r, 59, debe) || !Cifras(r, 60, 73, saldo))
    return NoNumerico(Linea);
  const TCuentaExtracto& c = cuentas.last();
  if (Parte(r, 3, 20) != c.Cuenta)
    return Rechazar(EnLinea("La cuenta del registro final de la línea %1 no es la de su cabecera", Linea));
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
  if (saldoInicial + t2 - t1 != (debe ? -saldo : saldo))
    return Rechazar(EnLinea(
        "El saldo final de la línea %1 no se corresponde con el saldo inicial y los movimientos de la cuenta", Linea));
  cuentaAbierta = false;
  conMovimiento = false;
  return true;
}

bool TLector::FinalFichero(const QString& r, int Linea) {
  if (cuentaAbierta) return Rechazar(EnLinea("La cuenta de la línea %1 no tiene registro final", cuentas.last().Linea));
  qint64 numero = 0;
  if (!Cifras(r, 21, 26, numero)) return NoNumerico(Linea);
  // The count of the records before this one; a count that takes in the
  // end record too is accepted, as some banks write it.
  if (numero != registros && numero != registros + 1)
    return Rechazar(EnLinea("El número de registros de la línea %1 no se corresponde con el fichero", Linea));
  finFichero = true;
  return true;
}

bool TLector::Leer(const QString& Texto, TExtractoNorma43& Extracto, TErrorExtracto& Error) {
  const QStringList lineas = Texto.split(QLatin1Char('\n'));
  bool correcto = true;
  for (int i = 0; correcto && i < lineas.size(); ++i) {
    QString r = lineas.at(i);
    if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
    const int linea = i + 1;
    if (r.trimmed().isEmpty()) continue;
    if (finFichero) {
      correcto = Rechazar(EnLinea("El registro de la línea %1 sigue al registro de fin de fichero", linea));
      break;
    }
    if (r.size() != kLongitudRegistro) {
      correcto = Rechazar(EnLinea("El registro de la línea %1 no tiene 80 caracteres", linea));
      break;
    }
    const QString tipo = r.left(2);
    if (tipo == QLatin1String("11"))
      correcto = Cabecera(r, linea);
    else if (tipo == QLatin1String("22"))
      correcto = Movimiento(r, linea);
    else if (tipo == QLatin1String("23"))
      correcto = Concepto(r, linea);
    else if (tipo == QLatin1String("24"))
      correcto = conMovimiento || FueraDeLugar(linea);
    else if (tipo == QLatin1String("33"))
      correcto = FinalCuenta(r, linea);
    else if (tipo == QLatin1String("88"))
      correcto = FinalFichero(r, linea);
    else
      correcto = Rechazar(EnLinea("El registro de la línea %1 no es de la norma 43", linea));
    ++registros;
  }
  if (correcto && cuentaAbierta)
    correcto = Rechazar(EnLinea("La cuenta de la línea %1 no tiene registro final", cuentas.last().Linea));
  if (correcto && !finFichero) correcto = Rechazar(QStringLiteral("El fichero no tiene registro de fin de fichero"));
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
  TLector lector;
  return lector.Leer(DecodificarTexto(Contenido, Pagina), Extracto, Error);
}

QString CuentaComparableCCC(const QString& CCC) {
  QString t;
  for (QChar c : CCC)
    if (!c.isSpace()) t.append(c);
  if (t.isEmpty()) return QString();
  if (t.size() == 24 && t.startsWith(QLatin1String("ES"), Qt::CaseInsensitive)) t = t.mid(4);
  return t.mid(0, 8) + t.mid(10, 10);
}

bool FechaExtractoValida(int Fecha) { return QDate(Fecha / 10000, (Fecha / 100) % 100, Fecha % 100).isValid(); }
