/*
 * Reads Modelo 340 lines from text files or sheets and turns them into rows ready for the book's
 * line buffer. LeerTexto340 and RegistrosHoja340 both cut their source into records of as many
 * text fields as the book's layout has, and ImportarRegistros340 checks those fields by position
 * against the same layout. The layout table thus rules reading, checking, labels and output
 * columns at once, and the book number must be the same in both steps. Errors are gathered as
 * incidents; a record with any error gives no row.
 */
#include "tax/data/vat/Importacion340.h"

#include <QFile>
#include <QLocale>

#include <QDate>

#include "common/CodigosPagina.h"
#include "platform/xlsx/LectorXlsx.h"
#include "data/Importes.h"

namespace {

// Selects how ImportarRegistros340 converts a field: as it stands, to a whole number, or to a
// decimal.
enum TClase { cTexto, cEntero, cReal };

// One field of a layout. Ancho is the number of characters kept; Obligatorio asks for non-empty
// text or a non-zero integer and is not looked at for decimals, none of which sets it.
struct TColumna {
  const char* Etiqueta;
  TClase Clase;
  int Ancho;
  bool Obligatorio;
  const char* Columna;  // nullptr: not written
};

// The four layouts, in the columns of the file.
const QList<TColumna>& Disposicion(int Libro) {
  // The other layouts are slices of this list by position, so it must be built first, and a column
  // inserted here shifts them. The received book keeps the first 16, up to ULTNUM; the investment
  // goods skip index 4 (CLAIDE) and take the eight from NUMFAC to TOTFAC.
  static const QList<TColumna> emitidas{{"Tipo de registro", cEntero, 1, true, nullptr},
                                        {"NIF", cTexto, 14, true, "NIF"},
                                        {"Nombre", cTexto, 40, true, "NOM"},
                                        {"Código del país", cTexto, 2, false, "PAI"},
                                        {"Clave de identificación", cEntero, 1, false, "CLAIDE"},
                                        {"Nº de factura", cTexto, 40, false, "NUMFAC"},
                                        {"Fecha de expedición", cEntero, 8, true, "FECEXP"},
                                        {"Fecha de operación", cEntero, 8, true, "FECOPE"},
                                        {"Clave de operación", cEntero, 2, false, "CLAVE"},
                                        {"Base imponible", cReal, 10, false, "BIVA"},
                                        {"Porcentaje de IVA", cReal, 6, false, "PIVA"},
                                        {"Cuota de IVA", cReal, 12, false, "CIVA"},
                                        {"Total factura", cReal, 12, false, "TOTFAC"},
                                        {"Número de facturas acumuladas", cTexto, 3, false, "ACUNUM"},
                                        {"Primer número de factura acumuladas", cTexto, 40, false, "PRINUM"},
                                        {"Último número de factura acumuladas", cTexto, 40, false, "ULTNUM"},
                                        {"Porcentaje de recargo", cReal, 6, false, "PREC"},
                                        {"Cuota de recargo", cReal, 12, false, "CREC"},
                                        {"Tiene recargo de equivalencia", cTexto, 1, false, nullptr}};
  static const QList<TColumna> recibidas = emitidas.mid(0, 16);
  // The intra-community book shares the first 13 columns, where only the
  // record kind and the operation date are required.
  static const QList<TColumna> intra = [] {
    QList<TColumna> l = emitidas.mid(0, 13);
    // Starts at 1 so that the record kind keeps its mark and its null column name is not compared.
    for (int i = 1; i < l.size(); ++i) l[i].Obligatorio = QLatin1String(l[i].Columna) == QLatin1String("FECOPE");
    return l + QList<TColumna>{{"Domicilio", cTexto, 40, false, "DOM"},
                               {"Código postal", cTexto, 10, false, "POS"},
                               {"Población", cTexto, 40, false, "POB"},
                               {"Tipo de factura", cEntero, 1, false, "TIP"},
                               {"Otras facturas o documentación", cTexto, 135, false, "OTRFAC"},
                               {"Plazo de operación", cEntero, 3, false, "PLAOPE"},
                               {"Descripción de los bienes", cTexto, 35, false, "DESBIE"}};
  }();
  // The investment-goods book: those columns without the identification
  // key, then its own.
  static const QList<TColumna> bienes = intra.mid(0, 4) + intra.mid(5, 8) +
                                        QList<TColumna>{{"Prorrata", cReal, 6, false, "PRO"},
                                                        {"Fecha de inicio de utilización", cEntero, 8, true, "FECINI"},
                                                        {"Identificación de la entrega", cTexto, 40, false, "IDEENT"},
                                                        {"Identificación del bien", cTexto, 40, false, "IDEBIE"}};
  // Any other book number gives an empty layout, hence records without fields and empty labels.
  static const QList<TColumna> ninguna;
  switch (Libro) {
    case 1: return emitidas;
    case 2: return recibidas;
    case 3: return intra;
    case 4: return bienes;
    default: return ninguna;
  }
}

// A number typed in the program's format ("1.234,56" or "1234,56"); false
// when the text is not one.
bool Numero(const QString& Texto, double& Valor) {
  QString t = Texto.trimmed();
  // Dots go first, as thousands separators: "1.234,56" becomes "1234,56" and then "1234.56", while
  // "12.5" reads as 125.
  t.remove(QLatin1Char('.'));
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  Valor = QLocale::c().toDouble(t, &ok);
  return ok;
}

}  // namespace

QString EtiquetaCampo340(int Libro, int Columna) {
  const QList<TColumna>& d = Disposicion(Libro);
  return Columna >= 1 && Columna <= d.size() ? QString::fromUtf8(d[Columna - 1].Etiqueta) : QString();
}

QStringList CamposLineaTexto340(const QString& Linea, int Numero) {
  QStringList r;
  QString resto = Linea;
  // Gives exactly Numero fields: "a;b" asked for 3 gives "a" and two empty ones, and text past the
  // last field asked for is ignored.
  for (int i = 0; i < Numero; ++i) {
    const int p = resto.indexOf(QLatin1Char(';'));
    if (p < 0) {
      r << QString();
      resto.clear();
      continue;
    }
    r << resto.left(p);
    resto = resto.mid(p + 1);
  }
  return r;
}

TResultadoImportacion340 ImportarRegistros340(int Libro, int Ano, int Tipo, int Periodo,
                                              const QList<TRegistroImportado340>& Registros, bool Recortar,
                                              const std::function<bool(int Linea)>& Avance) {
  TResultadoImportacion340 r;
  const QList<TColumna>& d = Disposicion(Libro);
  // These names and the values of each row are built in the same order: the four key columns, the
  // layout's written columns, then RECEQU for book 1. A change to one needs the same change to the
  // other.
  QStringList columnas{QStringLiteral("ANO"), QStringLiteral("TIPDEC"), QStringLiteral("PER"), QStringLiteral("NUM")};
  for (const TColumna& c : d)
    if (c.Columna) columnas << QString::fromLatin1(c.Columna);
  if (Libro == 1) columnas << QStringLiteral("RECEQU");
  r.Lineas.Columnas = columnas;
  // Dates are compared as yyyymmdd numbers. Book 4 spans the year, 20130101 to 20131231; the
  // others span the month, such as 20130301 to 20130331, and 31 serves as upper bound for shorter
  // months too.
  const int desde = Libro == 4 ? Ano * 10000 + 101 : Ano * 10000 + Periodo * 100 + 1;
  const int hasta = Libro == 4 ? Ano * 10000 + 1231 : Ano * 10000 + Periodo * 100 + 31;
  int num = 0;
  for (const TRegistroImportado340& reg : Registros) {
    if (r.Cancelado) break;
    if (Avance && Avance(reg.Linea)) r.Cancelado = true;
    QStringList errores;
    QVariantList valores;
    int tipoRegistro = 0, fechaOperacion = 0, clave = 0;
    double cuotaRecargo = 0.0;
    for (int i = 0; i < d.size(); ++i) {
      const TColumna& c = d[i];
      const QString etiqueta = QString::fromUtf8(c.Etiqueta);
      // A field the record lacks reads as empty. The cut comes before the trim, so leading blanks
      // count towards the width.
      QString texto = reg.Campos.value(i).left(c.Ancho);
      if (Recortar) texto = texto.trimmed();
      QVariant v;
      if (c.Clase == cTexto) {
        if (c.Obligatorio && texto.isEmpty()) errores << QStringLiteral("campo ") + etiqueta + QStringLiteral(": obligatorio");
        v = texto;
      } else if (c.Clase == cEntero) {
        qlonglong n = 0;
        if (!texto.trimmed().isEmpty()) {
          bool ok = false;
          n = texto.trimmed().toLongLong(&ok);
          if (!ok) {
            errores << QStringLiteral("campo ") + etiqueta + QStringLiteral(": no ha sido posible convertir a entero el número ") + texto;
            n = 0;
          }
        }
        // An unreadable number was set to 0 above, so in a required field it gives two incidents.
        if (c.Obligatorio && n == 0) errores << QStringLiteral("campo ") + etiqueta + QStringLiteral(": obligatorio");
        v = n;
        if (i == 0) tipoRegistro = static_cast<int>(n);
        // Picked by column name because its position changes: index 7 in books 1 to 3, index 6 in
        // book 4.
        if (c.Columna && QLatin1String(c.Columna) == QLatin1String("FECOPE")) fechaOperacion = static_cast<int>(n);
        if (c.Columna && QLatin1String(c.Columna) == QLatin1String("CLAVE")) clave = static_cast<int>(n);
      } else {
        double x = 0.0;
        if (!texto.trimmed().isEmpty() && !Numero(texto, x)) {
          errores << QStringLiteral("campo ") + etiqueta + QStringLiteral(": no ha sido posible convertir a real el número ") + texto;
          x = 0.0;
        }
        v = x;
        if (c.Columna && QLatin1String(c.Columna) == QLatin1String("CREC")) cuotaRecargo = x;
      }
      if (c.Columna) valores << v;
    }
    if (tipoRegistro != Libro) errores << QStringLiteral("tipo de registro incorrecto");
    if (fechaOperacion < desde || fechaOperacion > hasta) errores << QStringLiteral("movimiento fuera del periodo");
    if (Libro == 1 && clave == 24) errores << QStringLiteral("clave de operación: No incluir en el Modelo 340");
    if (Libro == 2 && clave == 21)
      errores << QStringLiteral("clave de operación: 21.\tW. Operaciones sujetas Impuestos Ceuta Melilla");
    if (errores.isEmpty()) {
      if (Libro == 1) valores << (RedondearImporte(cuotaRecargo) != 0.0 ? QStringLiteral("*") : QString());
      // Only accepted records take a number: with the second of three refused, the others become 1
      // and 2.
      r.Lineas.Filas << (QVariantList{qlonglong(Ano), qlonglong(Tipo), qlonglong(Periodo), qlonglong(++num)} + valores);
    }
    for (const QString& e : errores) r.Incidencias << TIncidencia340{reg.Linea, e};
  }
  return r;
}

bool LeerTexto340(const QString& Fichero, int Libro, QList<TRegistroImportado340>& Registros) {
  QFile f(Fichero);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QString texto = DecodificarTexto(f.readAll(), TCodigoPagina::Windows1252);
  QStringList lineas = texto.split(QLatin1Char('\n'));
  // A final line feed leaves an empty piece after it, which is not a line; blank lines elsewhere
  // stay and keep the numbering true to the file.
  if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
  const int campos = static_cast<int>(Disposicion(Libro).size());
  int n = 0;
  for (QString l : lineas) {
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    Registros << TRegistroImportado340{++n, CamposLineaTexto340(l, campos)};
  }
  return true;
}

QString TextoCelda340(const THojaXlsx& Hoja, int Fila, int Columna) {
  const TCeldaXlsx* c = Hoja.Celda(Fila, Columna);
  if (!c) return QString();
  if (!c->EsNumero) return c->Valor;
  bool ok = false;
  const double x = QLocale::c().toDouble(c->Valor, &ok);
  if (!ok) return c->Valor;
  const QString formato = c->Formato.toLower();
  // A number counts as a date when its format has a d or a y in it.
  const bool fecha = formato != QLatin1String("general") &&
                     (formato.contains(QLatin1Char('d')) || formato.contains(QLatin1Char('y')));
  // Serial days count from 30/12/1899, so 41275 gives 01/01/2013; the cast drops the time of day.
  if (fecha) return QDate(1899, 12, 30).addDays(static_cast<qint64>(x)).toString(QStringLiteral("dd/MM/yyyy"));
  // Fifteen digits hide binary rounding, and the decimal comma is what Numero expects back.
  QString t = QLocale::c().toString(x, 'g', 15);
  t.replace(QLatin1Char('.'), QLatin1Char(','));
  return t;
}

QList<TRegistroImportado340> RegistrosHoja340(const THojaXlsx& Hoja, int Libro, int Desde, int Hasta) {
  QList<TRegistroImportado340> r;
  const int campos = static_cast<int>(Disposicion(Libro).size());
  for (int fila = Desde; fila <= Hasta; ++fila) {
    TRegistroImportado340 reg{fila, {}};
    for (int c = 1; c <= campos; ++c) reg.Campos << TextoCelda340(Hoja, fila, c);
    r << reg;
  }
  return r;
}
