/*
 * Computes the income and expense statement from journal entries and turns the result into label
 * texts, form fields and document rows. A built-in text table describes each screen's rows, totals
 * and options, and the definition lines say which accounts feed each box. Entries are read in two
 * passes, ordinary and closing, summed by line and copied into a column keyed by box. Totals are a
 * separate step: CalcularIngresosGastos leaves them out, so TotalesIngresosGastos has to run on a
 * column once its detail boxes are filled. The normal model is also converted to the general
 * TMiembroEstado form, with a page layout of its own.
 */
#include "statements/data/CalculoIngresosGastos.h"

#include <algorithm>

#include "accounting/CondicionesContables.h"
#include "accounting/EmpresaAdjunta.h"
#include "accounting/LibrosDiario.h"
#include "data/Importes.h"
#include "statements/data/AjustesMiembro.h"

// The statements' lines and totals (IngresosGastos.txt, built in as one
// text).
extern const char* const kTextoIngresosGastos;

namespace {

// Pads the box to five digits, so 59100 gives "Cas59100". The layout finds its boxes by this text,
// so it has to agree with the names that NombreCasillaIngresosGastos builds for the five-digit
// family.
QString Caja(int Casilla) { return QStringLiteral("Cas%1").arg(Casilla, 5, 10, QLatin1Char('0')); }

// Takes rows and totals from the table member first, then lays the settings of the normal package
// over that result.
TMiembroEstado ConstruirEstadoNormal() {
  const TMiembroIngresosGastos& n = MiembroIngresosGastosNormal();
  TMiembroEstado m = MiembroEstadoIngresosGastos(n);
  m.Paso = 10;
  AjustesPaqueteNormal(m, TPaqueteNormal::Normal2010, TEstadoNormal::IngresosGastos,
                       {"\\ZIDUDU\\CUENTAS\\2010\\NORMAL\\", "CUENTAS2010NORMAL", "PatNet01", "IECPN_A_NORMAL", 1, false,
                        "Estado cambios en el patrimonio neto normal. Ingresos y gastos. Periodo Contable ",
                        "Estado normal de ingresos y gastos ejercicio ", false});
  m.GrabarSiempre = true;
  return m;
}

TDisposicionPaginas ConstruirDisposicionNormal() {
  TDisposicionPaginas d;
  d.ArribaAnos = 36;
  d.ArribaNotas = 22;
  d.TituloNotas = QStringLiteral("  NOTAS DE   LA MEMORIA");
  TPaginaPantalla pg;
  pg.Alto = 1040;
  pg.Imagen = QStringLiteral("PECPN_A_NORMAL");
  pg.Foco = Caja(CasillaResultadoIngresosGastos) + QStringLiteral("AC");
  // Each pair is a box and its top position on the page. The spacing is uneven (59200 at 306 is
  // followed by 50080 at 352), so the positions are listed one by one and not worked out from a
  // row height.
  const std::pair<int, int> filas[] = {{59100, 57},  {50010, 102}, {50011, 125}, {50012, 148}, {50020, 170},
                                       {50030, 193}, {50040, 216}, {50050, 238}, {50060, 261}, {50070, 284},
                                       {59200, 306}, {50080, 352}, {50081, 375}, {50082, 397}, {50090, 420},
                                       {50100, 443}, {50110, 466}, {50120, 488}, {50130, 511}, {59300, 534},
                                       {59400, 556}};
  for (const auto& [casilla, arriba] : filas) pg.Filas << TFilaPantalla{Caja(casilla), arriba};
  d.Paginas << pg;
  return d;
}

// The pointer returned points into m.Filas, so it holds only while m lives and its rows are not
// changed. A box that is not in the table gives null.
const TFilaIngresosGastos* BuscarFila(const TMiembroIngresosGastos& m, int Casilla) {
  const auto it = std::find_if(m.Filas.cbegin(), m.Filas.cend(),
                               [Casilla](const TFilaIngresosGastos& f) { return f.Casilla == Casilla; });
  return it == m.Filas.cend() ? nullptr : &*it;
}

// The sums of one pass into the lines it feeds: with a result line, the
// closing pass that line only and the ordinary pass every other; without
// one, every line.
void SumarPasada(int CasillaCierre, const QList<TLineaIngresosGastos>& Lineas, const QList<TApunteEstado>& Apuntes,
                 bool Cierre, int DigitosPlan, const TRedondeoEstado& R, QList<QList<double>>& Prefijos) {
  for (const TApunteEstado& a : Apuntes) {
    const QString cuenta = CuentaNormalizada(a.Cuenta, DigitosPlan);
    // Debit less credit: an entry with 30 in Debe and 100 in Haber gives -70, and an element
    // marked Negativo adds 70 instead.
    const double saldo = a.Debe - a.Haber;
    for (qsizetype k = 0; k < Lineas.size(); ++k) {
      if (CasillaCierre != 0 && (Lineas.at(k).Casilla == CasillaCierre) != Cierre) continue;
      const QList<TElementoLista>& e = Lineas.at(k).Elementos;
      // The search does not stop at the first match: an account that fits several elements, or
      // several lines, counts in each of them. Rounding is applied after every addition, so the
      // subtotal is always a rounded figure.
      for (qsizetype i = 0; i < e.size(); ++i)
        if (CoincideCuenta(cuenta, e.at(i).Cuentas))
          Prefijos[k][i] = R(Prefijos[k][i] + (e.at(i).Negativo ? -saldo : saldo));
    }
  }
}

}  // namespace

// Reads the table line by line: "#" is a remark, "@" opens a screen, "=" is a total with its
// components separated by commas, and anything else is a row of the open screen. A screen that is
// not in the table gives a member without rows or totals.
TMiembroIngresosGastos MiembroIngresosGastosTabla(int Pantalla) {
  TMiembroIngresosGastos m;
  bool suyo = false;
  for (const QString& fila : QString::fromUtf8(kTextoIngresosGastos).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    if (fila.startsWith(QLatin1Char('#'))) continue;
    const bool cabecera = fila.startsWith(QLatin1Char('@')), total = fila.startsWith(QLatin1Char('='));
    // Splitting always yields at least one piece, so at(0) is valid; the later fields use value(),
    // which gives an empty text when a line is short.
    const QStringList p = fila.mid(cabecera || total ? 1 : 0).split(QLatin1Char('|'));
    if (cabecera) {
      // This flag stays in force until the next header, so rows and totals have to follow the
      // header of their own screen.
      suyo = p.at(0).toInt() == Pantalla;
      if (!suyo) continue;
      m.Pantalla = Pantalla;
      m.Caption = p.value(1);
      m.Tipo = p.value(2).toInt();
      m.Documento = p.value(3).toInt();
      m.Familia = p.value(4) == QLatin1String("Linea") ? TFamiliaCasillas::Linea : TFamiliaCasillas::CincoDigitos;
      m.CasillaCierre = p.value(5).toInt();
      m.Opciones = p.value(6) == QLatin1String("S");
    } else if (suyo && total) {
      TTotalIngresosGastos t{p.at(0).toInt(), {}};
      for (const QString& c : p.value(1).split(QLatin1Char(','))) t.Componentes << c.toInt();
      m.Totales << t;
    } else if (suyo) {
      m.Filas << TFilaIngresosGastos{p.at(0).toInt(), p.value(1), p.value(2) == QLatin1String("T")};
    }
  }
  return m;
}

// Parsed on the first call and kept for the rest of the program, so callers may hold the
// reference.
const TMiembroIngresosGastos& MiembroIngresosGastosAbreviado() {
  static const TMiembroIngresosGastos m = MiembroIngresosGastosTabla(157);
  return m;
}

const TMiembroIngresosGastos& MiembroIngresosGastosNormal() {
  static const TMiembroIngresosGastos m = MiembroIngresosGastosTabla(166);
  return m;
}

bool CasillaIngresosGastos(const TMiembroIngresosGastos& m, int Casilla) { return BuscarFila(m, Casilla) != nullptr; }

// False both for a box that is not in the table and for one marked "T", whose amount comes from
// the totals and must not be overwritten by account sums.
bool CasillaCalculableIngresosGastos(const TMiembroIngresosGastos& m, int Casilla) {
  const TFilaIngresosGastos* f = BuscarFila(m, Casilla);
  return f && !f->Calculada;
}

QList<TLineaIngresosGastos> LineasIngresosGastos(const QList<TFilaDefinicion>& Filas) {
  QList<TLineaIngresosGastos> r;
  const TDefinicionLibro d(Filas, MarcasFamilia(TFamiliaLibro::IngresosGastos));
  for (const auto& [num, elementos] : d.Compacta()) r.append({num, elementos});
  return r;
}

// Builds the filter for one pass. The two passes never share an entry, so nothing is counted twice
// when both feed the same line.
TCadenaFiltro CondicionIngresosGastos(const TMiembroIngresosGastos& m, const TSeleccionIngresosGastos& s, bool Cierre) {
  TCadenaFiltro f{Igual(QStringLiteral("EJE"), s.Periodo)};
  // Only members with options look at the dates, Doble and Actividad of the selection; for the
  // others those fields have no effect. An empty optional adds no condition.
  if (m.Opciones) {
    f << MayorIgual(QStringLiteral("FEC"), s.FechaInicial) << MenorIgual(QStringLiteral("FEC"), s.FechaFinal);
    if (const std::optional<TCondicion> d = CondicionDobleEstado(s.Doble)) f << *d;
    if (const std::optional<TCondicion> a = CondicionSerieActividad(QString(), s.Actividad)) f << *a;
  } else {
    f << TCondicion(CondicionSinDoble);
  }
  if (Cierre) {
    f << Igual(QStringLiteral("ASITIP"), 5);
  } else {
    // Types 4 and 10 are in neither pass, and type 5 is left to the closing one. Entries with no
    // type are ordinary, but in SQL a null does not satisfy an inequality, so they need their own
    // alternative.
    f << ((Distinto(QStringLiteral("ASITIP"), 4) && Distinto(QStringLiteral("ASITIP"), 5) &&
           Distinto(QStringLiteral("ASITIP"), 10)) ||
          EsNulo(QStringLiteral("ASITIP")));
  }
  return f;
}

// Keeps one subtotal per element while the entries are read, then adds the subtotals of each line,
// rounding at every step. Every line gets a key in the result, even when its sum is zero.
QMap<int, double> SumarIngresosGastos(const TMiembroIngresosGastos& m, const QList<TLineaIngresosGastos>& Lineas,
                                      const QList<TApunteEstado>& Ordinarios, const QList<TApunteEstado>& Cierre,
                                      int DigitosPlan, const TRedondeoEstado& R) {
  QList<QList<double>> prefijos;
  prefijos.reserve(Lineas.size());
  // SumarPasada writes by index, so the table must have the shape of Lineas before the first pass.
  // Both passes share it.
  for (const TLineaIngresosGastos& l : Lineas) prefijos.append(QList<double>(l.Elementos.size(), 0.0));
  SumarPasada(m.CasillaCierre, Lineas, Ordinarios, false, DigitosPlan, R, prefijos);
  SumarPasada(m.CasillaCierre, Lineas, Cierre, true, DigitosPlan, R, prefijos);
  QMap<int, double> r;
  for (qsizetype k = 0; k < Lineas.size(); ++k) {
    double linea = 0;
    for (double p : prefijos.at(k)) linea = R(linea + p);
    // Two rows of one box cannot come from file 9 (NUM is its key); a
    // later line would add to the same box.
    r[Lineas.at(k).Casilla] = R(r.value(Lineas.at(k).Casilla) + linea);
  }
  return r;
}

QMap<int, double> ImportesIngresosGastos(int Fichero, const TMiembroIngresosGastos& m,
                                         const QList<TLineaIngresosGastos>& Lineas,
                                         const TSeleccionIngresosGastos& s, int DigitosPlan,
                                         const TRedondeoEstado& R) {
  // With no lines or no period there is nothing to select, and the entries are not read at all.
  if (Lineas.isEmpty() || s.Periodo.isEmpty()) return {};
  const QList<TApunteEstado> ordinarios = LeerApuntesEstado(Fichero, CondicionIngresosGastos(m, s, false));
  const QList<TApunteEstado> cierre = LeerApuntesEstado(Fichero, CondicionIngresosGastos(m, s, true));
  return SumarIngresosGastos(m, Lineas, ordinarios, cierre, DigitosPlan, R);
}

// A blank BDAnterior means the previous year is in the same company, so its own file 7 is read
// with the other selection. If the attached company cannot be opened the result is empty, just as
// when there is nothing to sum.
QMap<int, double> ImportesAnteriorIngresosGastos(TAplicacion& Aplicacion, const QString& BDAnterior,
                                                 const TMiembroIngresosGastos& m,
                                                 const QList<TLineaIngresosGastos>& Lineas,
                                                 const TSeleccionIngresosGastos& s, int DigitosPlan,
                                                 const TRedondeoEstado& R) {
  if (s.Periodo.trimmed().isEmpty()) return {};
  if (BDAnterior.trimmed().isEmpty()) return ImportesIngresosGastos(7, m, Lineas, s, DigitosPlan, R);
  TEmpresaAdjunta adjunta(Aplicacion, BDAnterior.trimmed(), {7});
  if (!adjunta.Abierta()) return {};
  // The attached company has its own number for file 7. adjunta stays in scope until the sums are
  // finished, because the entries are read through it.
  return ImportesIngresosGastos(adjunta.Fichero(7), m, Lineas, s, DigitosPlan, R);
}

TColumnasIngresosGastos CalcularIngresosGastos(TAplicacion& Aplicacion, const TMiembroIngresosGastos& m,
                                               const TSeleccionIngresosGastos& Actual,
                                               const std::optional<TSeleccionIngresosGastos>& Anterior,
                                               const QString& BDAnterior, int DigitosPlan) {
  const TRedondeoEstado redondeo;
  // Both columns use this one set of lines, so the previous year is computed with the same
  // definition as the current one.
  const QList<TLineaIngresosGastos> lineas = LineasIngresosGastos(LeerTipoLibro(m.Tipo));
  TColumnasIngresosGastos r;
  TraspasarIngresosGastos(m, ImportesIngresosGastos(7, m, lineas, Actual, DigitosPlan, redondeo), r.Actual);
  if (Anterior)
    TraspasarIngresosGastos(
        m, ImportesAnteriorIngresosGastos(Aplicacion, BDAnterior, m, lineas, *Anterior, DigitosPlan, redondeo),
        r.Anterior);
  return r;
}

// Zero sums and boxes that are not calculable are passed over, not written as zero. An amount
// already in Columna therefore stays; start from an empty column when old figures must go.
void TraspasarIngresosGastos(const TMiembroIngresosGastos& m, const QMap<int, double>& Sumas,
                             TColumnaIngresosGastos& Columna) {
  for (auto it = Sumas.cbegin(); it != Sumas.cend(); ++it)
    if (it.value() != 0.0 && CasillaCalculableIngresosGastos(m, it.key())) Columna[it.key()] = it.value();
}

// Totals are worked out in table order, so one that adds another total must come after it. A
// component missing from the column counts as zero, and the sum is rounded once, at the end. The
// total is written even when it is zero.
void TotalesIngresosGastos(const TMiembroIngresosGastos& m, TColumnaIngresosGastos& Columna, const TRedondeoEstado& R) {
  for (const TTotalIngresosGastos& t : m.Totales) {
    double s = 0;
    for (int c : t.Componentes) s += Columna.value(c);
    Columna[t.Casilla] = R(s);
  }
}

QString NombreCasillaIngresosGastos(int Casilla, const QString& Columna) {
  return QStringLiteral("Cas%1").arg(Casilla, 5, 10, QLatin1Char('0')) + Columna;
}

// The family decides the form: box 7 with "AC" is "C07AC" in the Linea family, while 50010 is
// "Cas50010AC" in the other.
QString NombreCasillaIngresosGastos(const TMiembroIngresosGastos& m, int Casilla, const QString& Columna) {
  if (m.Familia == TFamiliaCasillas::Linea) return QStringLiteral("C%1").arg(Casilla, 2, 10, QLatin1Char('0')) + Columna;
  return NombreCasillaIngresosGastos(Casilla, Columna);
}

// Box 50010 in column 2 gives "Eti015001002". Column 1 holds the note, 2 the current year and 3
// the previous one.
QString EtiquetaIngresosGastos(int Casilla, int Columna) {
  return QStringLiteral("Eti01%1%2").arg(Casilla, 5, 10, QLatin1Char('0')).arg(Columna, 2, 10, QLatin1Char('0'));
}

QStringList EtiquetasIngresosGastos(const TMiembroIngresosGastos& m) {
  QStringList r{QStringLiteral("EtiAno1"), QStringLiteral("EtiAno2"), QStringLiteral("EtiNif"),
                QStringLiteral("EtiNombre1"), QStringLiteral("EtiNombre2")};
  for (const TFilaIngresosGastos& f : m.Filas)
    for (int c = 1; c <= 3; ++c) r << EtiquetaIngresosGastos(f.Casilla, c);
  return r;
}

// Notes are inserted even when empty, but a zero amount gets no entry, nor does EtiAno2 without a
// previous year. EtiquetasIngresosGastos gives the full set of names, including those absent here.
QMap<QString, QString> TextosIngresosGastos(const TMiembroIngresosGastos& m, const TColumnaIngresosGastos& Actual,
                                            const TColumnaIngresosGastos& Anterior, const QMap<int, QString>& Notas,
                                            int Ano, std::optional<int> AnoAnterior) {
  QMap<QString, QString> r;
  r.insert(QStringLiteral("EtiAno1"), QString::number(Ano));
  if (AnoAnterior) r.insert(QStringLiteral("EtiAno2"), QString::number(*AnoAnterior));
  for (const TFilaIngresosGastos& f : m.Filas) {
    r.insert(EtiquetaIngresosGastos(f.Casilla, 1), Notas.value(f.Casilla));
    if (const double a = Actual.value(f.Casilla); a != 0.0)
      r.insert(EtiquetaIngresosGastos(f.Casilla, 2), ImporteATexto(true, a));
    if (const double a = Anterior.value(f.Casilla); a != 0.0)
      r.insert(EtiquetaIngresosGastos(f.Casilla, 3), ImporteATexto(true, a));
  }
  return r;
}

// Each row, calculated ones included, gives three fields: current amount, previous amount and
// note. Boxes missing from a column or from the notes come out as zero or empty text.
QList<TCampoDocumento> CamposIngresosGastos(const TMiembroIngresosGastos& m, const TColumnaIngresosGastos& Actual,
                                            const TColumnaIngresosGastos& Anterior, const QMap<int, QString>& Notas) {
  QList<TCampoDocumento> r;
  for (const TFilaIngresosGastos& f : m.Filas) {
    r.append({NombreCasillaIngresosGastos(m, f.Casilla, QStringLiteral("AC")), Actual.value(f.Casilla), QString()});
    r.append({NombreCasillaIngresosGastos(m, f.Casilla, QStringLiteral("AN")), Anterior.value(f.Casilla), QString()});
    r.append({NombreCasillaIngresosGastos(m, f.Casilla, QStringLiteral("NO")), 0, Notas.value(f.Casilla)});
  }
  return r;
}

QList<TFilaDocumento> FilasDocumentoIngresosGastos(const TMiembroIngresosGastos& m,
                                                   const TColumnaIngresosGastos& Actual,
                                                   const TColumnaIngresosGastos& Anterior,
                                                   const QMap<int, QString>& Notas) {
  return FilasDocumento(m.Familia, TReglaDocumento::NoNulas,
                        CamposIngresosGastos(m, Actual, Anterior, Notas));
}

void LeerFilasIngresosGastos(const TMiembroIngresosGastos& m, const QList<TFilaDocumento>& Filas,
                             TColumnaIngresosGastos& Actual, TColumnaIngresosGastos& Anterior,
                             QMap<int, QString>& Notas) {
  // The offsets of the previous year and of the notes.
  const int paso = m.Familia == TFamiliaCasillas::Linea ? 1000 : 100000;
  for (const TFilaDocumento& d : Filas) {
    // The higher range is tested first because it also exceeds paso. In the five-digit family
    // 250010 is the note of box 50010, 150010 its previous amount and 50010 its current one; in
    // the Linea family 2007, 1007 and 7 do the same for box 7. Boxes outside the table are
    // ignored, and values already in the three maps are kept unless a row replaces them.
    if (d.Casilla > 2 * paso) {
      if (CasillaIngresosGastos(m, d.Casilla - 2 * paso)) Notas[d.Casilla - 2 * paso] = d.Texto;
    } else if (d.Casilla > paso) {
      if (CasillaIngresosGastos(m, d.Casilla - paso)) Anterior[d.Casilla - paso] = d.Importe;
    } else if (CasillaIngresosGastos(m, d.Casilla)) {
      Actual[d.Casilla] = d.Importe;
    }
  }
}

// Converts the table member to the general form. Names are built without a column suffix, and
// totals refer to their components by the same names as the lines, so both must come from the same
// function.
TMiembroEstado MiembroEstadoIngresosGastos(const TMiembroIngresosGastos& n) {
  TMiembroEstado m;
  m.Pantalla = n.Pantalla;
  m.Documento = n.Documento;
  m.Tipo = n.Tipo;
  m.TextoProgreso = QString::fromUtf8("Calculando cuenta de ingresos y gastos");
  m.Familia = n.Familia;
  m.Regla = TReglaDocumento::NoNulas;
  for (const TFilaIngresosGastos& f : n.Filas) {
    TLineaMiembro l;
    l.Nombre = NombreCasillaIngresosGastos(n, f.Casilla, QString());
    l.Titulo = f.Titulo;
    // A calculated row has no account definition of its own: it takes 0 here and is marked as a
    // total instead.
    l.Definicion = f.Calculada ? 0 : f.Casilla;
    l.Total = f.Calculada;
    l.Pagina = 1;
    m.Lineas << l;
  }
  for (const TTotalIngresosGastos& t : n.Totales) {
    TTotalMiembro total{NombreCasillaIngresosGastos(n, t.Casilla, QString()), {}};
    for (int c : t.Componentes) total.Componentes << NombreCasillaIngresosGastos(n, c, QString());
    m.Totales << total;
  }
  return m;
}

// Built on first use, which in turn loads the table member it depends on, so no start-up order has
// to be kept.
const TMiembroEstado& MiembroEstadoIngresosGastosNormal() {
  static const TMiembroEstado m = ConstruirEstadoNormal();
  return m;
}

const TDisposicionPaginas& DisposicionIngresosGastosNormal() {
  static const TDisposicionPaginas d = ConstruirDisposicionNormal();
  return d;
}
