/*
 * Turns the stored cells of a period's annual accounts into XBRL facts and notes. A map file, read
 * as text, says which cell line each fact takes its figure from; its entries are narrowed to one
 * version and model, and the rows of table 410 are sorted into line arrays and change-in-equity
 * matrices. HechosEstadosXBRL then walks the entries against those arrays: balance sheet, profit
 * and loss, income and expense where the format has it, and changes in equity. The first three
 * share one register of note ids, so an id stays unique across them. Cell numbers pack block, line
 * and column into one integer, and each reader unpacks its own layout.
 */
#include "filing/data/ImportesXBRL.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <cmath>

#include "common/FuncionesNumeros.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "filing/data/EmisionCuentas.h"
#include "platform/db/ClientDataSet.h"

namespace {

// Compared after the map has been decoded from UTF-8, so in the file it is the two-byte form of
// this character, not a single 0xFF byte.
const QChar kSeparador(0x00FF);

// Lines count from 1, so index 0 of the arrays is never filled. Callers skip a line outside the
// range before using it as an index.
bool EnLineas(int Linea) { return Linea >= 1 && Linea <= 100; }

// The current and previous-year figures of one statement written as facts
// of the entries of Balance.
struct TRegistroNotas {
  // A reference to the caller's list: notes go straight to the output, while Ids lasts for one run
  // over the statements.
  QList<TNotaXBRL>& Notas;
  QSet<QString> Ids;
};

// Adds the fact of one line. A zero without a note is left out, but a zero with a note is still
// written, as 0.00, because the note needs a fact to hang from.
void HechoLinea(const TEntradaMapaXBRL& e, double Importe, const QString& Nota, const QString& Contexto,
                const QString& Sufijo, QList<THechoXBRL>& Hechos, TRegistroNotas& r) {
  if (Importe == 0.0 && Nota.isEmpty()) return;
  THechoXBRL h{QStringLiteral("pgc-07-c-") + e.Tipo + QLatin1Char(':') + e.Texto, Contexto, ImporteXBRL(Importe), {},
               QStringLiteral("euro")};
  if (!Nota.isEmpty()) {
    // The suffix keeps the two years' ids apart: note code 5 gives id_nota_5 for the current year
    // and id_nota_59 for the previous one. ComprobarMapaXBRL looks for map codes that would clash
    // with this.
    const QString codigo = e.Nota + Sufijo;
    const QString id = QStringLiteral("id_nota_") + codigo;
    // An id is written once: a later fact of the same code has none and
    // registers nothing.
    if (!r.Ids.contains(id)) {
      r.Ids.insert(id);
      h.Id = id;
      if (r.Notas.size() < kMaximoNotasXBRL) r.Notas.append({codigo, Nota});
    }
  }
  Hechos.append(h);
}

const TLineasXBRL* Lineas(const TBalanceXBRL* Balance, const TLineasXBRL* Otras, int Cas, int& Linea) {
  if (Balance) {
    if (Cas < 1000) {
      Linea = Cas;
      return &Balance->Activo;
    }
    Linea = Cas - 1000;
    return &Balance->Pasivo;
  }
  Linea = Cas;
  return Otras;
}

// The whole current year is written before the previous one, so current-year ids are registered
// first. A line has one note text for both years, so a line with a note yields a fact in each year
// written even when its figure is zero.
void HechosEstado(const QList<TEntradaMapaXBRL>& Entradas, const QString& Estado, const TBalanceXBRL* Balance,
                  const TLineasXBRL* Otras, const QString& Actual, const QString& Anterior, bool ConAnterior,
                  QList<THechoXBRL>& Hechos, TRegistroNotas& r) {
  for (int anterior = 0; anterior <= (ConAnterior ? 1 : 0); ++anterior)
    for (const TEntradaMapaXBRL& e : Entradas) {
      if (e.Balance != Estado) continue;
      int linea = 0;
      const TLineasXBRL* t = Lineas(Balance, Otras, e.Cas, linea);
      if (!t || !EnLineas(linea)) continue;
      const auto i = static_cast<std::size_t>(linea);
      HechoLinea(e, anterior ? t->Anterior[i] : t->Actual[i], t->Nota[i], anterior ? Anterior : Actual,
                 anterior ? QStringLiteral("9") : QString(), Hechos, r);
    }
}

}  // namespace

QList<TEntradaMapaXBRL> EntradasMapaXBRL(const QStringList& Lineas) {
  QList<TEntradaMapaXBRL> r;
  for (const QString& l : Lineas) {
    QString linea = l;
    if (linea.endsWith(QLatin1Char('\r'))) linea.chop(1);
    const QStringList i = linea.split(kSeparador);
    // The first five fields are required; type, time and note may be missing and stay empty. This
    // also drops blank lines, such as the one after a final line break.
    if (i.size() < 5) continue;
    TEntradaMapaXBRL e;
    e.Version = TextoAEntero(i.value(0).trimmed());
    e.Modelo = TextoAEntero(i.value(1).trimmed());
    e.Balance = i.value(2).trimmed();
    e.Texto = i.value(3).trimmed();
    e.Cas = TextoAEntero(i.value(4).trimmed());
    e.Tipo = i.value(5).trimmed();
    e.Tiempo = i.value(6).trimmed();
    e.Nota = i.value(7).trimmed();
    // Counts the entries kept, not the lines of the file, so a skipped line leaves no gap.
    e.Cod = static_cast<int>(r.size()) + 1;
    r << e;
  }
  return r;
}

// Picks the entries by start year and format: 2012 with format 1 takes version 2010, model 3. Cod
// is renumbered from 1 within the selection, so it no longer matches the position in the full map.
QList<TEntradaMapaXBRL> EntradasIssueXBRL(const QList<TEntradaMapaXBRL>& Entradas, int AnoInicio, int Formato) {
  const int version = AnoInicio >= 2013 ? 2013 : 2010;
  const int modelo = Formato == 1 ? 3 : 2;
  QList<TEntradaMapaXBRL> r;
  for (const TEntradaMapaXBRL& e : Entradas)
    if (e.Version == version && e.Modelo == modelo) {
      r << e;
      r.last().Cod = static_cast<int>(r.size());
    }
  return r;
}

// A file that cannot be opened gives an empty list, which ends as no entries and no facts, without
// an error.
QStringList LineasMapaXBRL(const QString& Fichero) {
  QFile f(Fichero);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}

// Reports note codes that would produce the same id within one version and model: a code used
// twice, or a code equal to another one followed by 9. EC entries are left out because their facts
// carry no id.
QStringList ComprobarMapaXBRL(const QList<TEntradaMapaXBRL>& Entradas) {
  QStringList r;
  QHash<QString, QHash<QString, int>> notas;  // version/model -> NOTA -> COD
  for (const TEntradaMapaXBRL& e : Entradas) {
    if (e.Nota.isEmpty() || e.Balance == QLatin1String("EC")) continue;
    const QString grupo = QStringLiteral("%1/%2").arg(e.Version).arg(e.Modelo);
    QHash<QString, int>& g = notas[grupo];
    if (g.contains(e.Nota))
      r << QStringLiteral("%1: the note %2 of line %3 is also that of line %4").arg(grupo, e.Nota).arg(e.Cod).arg(g[e.Nota]);
    else
      g.insert(e.Nota, e.Cod);
  }
  for (auto g = notas.cbegin(); g != notas.cend(); ++g)
    for (auto n = g->cbegin(); n != g->cend(); ++n)
      if (g->contains(n.key() + QLatin1Char('9')))
        r << QStringLiteral("%1: the note %2 is the previous year's of %3").arg(g.key(), n.key() + QLatin1Char('9'), n.key());
  // QHash has no fixed order, so sorting keeps the report the same from run to run.
  r.sort();
  return r;
}

TBalanceXBRL LeerBalanceXBRL(const QList<TCasillaXBRL>& Filas) {
  TBalanceXBRL b;
  for (const TCasillaXBRL& f : Filas) {
    const int c = f.Casilla;
    TLineasXBRL& t = c < 3000 ? b.Activo : b.Pasivo;
    const int base = c < 3000 ? 0 : 3000;
    const int n = c - base;
    if (c <= 0 || c >= 6000 || n % 1000 == 0) continue;
    const int linea = n % 1000;
    if (!EnLineas(linea)) continue;
    const auto i = static_cast<std::size_t>(linea);
    if (n < 1000) t.Actual[i] = f.Importe;
    else if (n < 2000) t.Anterior[i] = f.Importe;
    else t.Nota[i] = f.Texto.trimmed();
  }
  return b;
}

TLineasXBRL LeerLineasXBRL(const QList<TCasillaXBRL>& Filas) {
  TLineasXBRL t;
  for (const TCasillaXBRL& f : Filas) {
    const int c = f.Casilla;
    if (c <= 0 || c >= 3000 || c % 1000 == 0) continue;
    const int linea = c % 1000;
    if (!EnLineas(linea)) continue;
    const auto i = static_cast<std::size_t>(linea);
    if (c < 1000) t.Actual[i] = f.Importe;
    else if (c < 2000) t.Anterior[i] = f.Importe;
    else t.Nota[i] = f.Texto.trimmed();
  }
  return t;
}

// The line is the code's position in the table, so 59100 is 1 and 50080 is 10. EN entries of the
// map refer to these positions through Cas, so reordering the table would shift their figures. 0
// means an unknown code, which the caller drops.
int IndiceIngresosGastosXBRL(int Codigo) {
  static const int kCodigos[] = {59100, 50010, 50020, 50030, 50040, 50050, 50060, 50070, 59200,
                                 50080, 50090, 50100, 50110, 50120, 50130, 59300, 59400};
  for (int i = 0; i < 17; ++i)
    if (kCodigos[i] == Codigo) return i + 1;
  return 0;
}

TLineasXBRL LeerIngresosGastosXBRL(const QList<TCasillaXBRL>& Filas) {
  TLineasXBRL t;
  for (const TCasillaXBRL& f : Filas) {
    const int c = f.Casilla;
    if (c >= 300000) continue;
    if (c > 200000) {
      if (const int i = IndiceIngresosGastosXBRL(c - 200000)) t.Nota[static_cast<std::size_t>(i)] = f.Texto.trimmed();
    } else if (c > 100000) {
      if (const int i = IndiceIngresosGastosXBRL(c - 100000)) t.Anterior[static_cast<std::size_t>(i)] = f.Importe;
    } else if (const int i = IndiceIngresosGastosXBRL(c)) {
      t.Actual[static_cast<std::size_t>(i)] = f.Importe;
    }
  }
  return t;
}

// The hundreds give the year, 5 previous and 6 current, and the last two digits the row: 517
// outside Pyme is row 7 of the previous year. Row 0 means the code has no place in the matrix.
std::pair<bool, int> FilaPatrimonioXBRL(int Codigo, bool Pyme, int AnoInicio) {
  const int grupo = Codigo / 100;
  if (grupo != 5 && grupo != 6) return {false, 0};
  const bool anterior = grupo == 5;
  const bool desde2013 = AnoInicio >= 2013;
  const int resto = Codigo % 100;
  int fila = 0;
  if (resto >= 11 && resto <= 14) fila = resto - 10;
  else if (Pyme) {
    switch (resto) {
      case 16: fila = 9; break;
      case 17: fila = 10; break;
      case 18: fila = 11; break;
      case 24: fila = 13; break;
      // The closing row, 25, comes last. It has no row of its own in the previous year because
      // LeerPatrimonioXBRL fills that one from code 611.
      case 25: fila = anterior ? 0 : (desde2013 ? 16 : 14); break;
      case 26: fila = 12; break;
      case 27: fila = 7; break;
      case 28: fila = 5; break;
      case 29: fila = 8; break;
      case 30: fila = 6; break;
      // Rows 31 and 32 exist only from 2013 and push the closing row down by two, from 14 to 16
      // here and from 11 to 13 in the other format.
      case 31: fila = desde2013 ? 14 : 0; break;
      case 32: fila = desde2013 ? 15 : 0; break;
      default: break;
    }
  } else {
    switch (resto) {
      case 15: fila = 5; break;
      case 16: fila = 6; break;
      case 17: fila = 7; break;
      case 18: fila = 8; break;
      case 24: fila = 10; break;
      case 25: fila = anterior ? 0 : (desde2013 ? 13 : 11); break;
      case 26: fila = 9; break;
      case 31: fila = desde2013 ? 11 : 0; break;
      case 32: fila = desde2013 ? 12 : 0; break;
      default: break;
    }
  }
  return {anterior, fila};
}

TMatricesXBRL LeerPatrimonioXBRL(const QList<TCasillaXBRL>& Filas, bool Pyme, int AnoInicio) {
  TMatricesXBRL m;
  // Must equal the row FilaPatrimonioXBRL gives to code 625. Cell 61103 outside Pyme in 2014 goes
  // to row 1, column 3 of the current year and also to row 13, column 3 of the previous one.
  const int ultima = Pyme ? (AnoInicio >= 2013 ? 16 : 14) : (AnoInicio >= 2013 ? 13 : 11);
  for (const TCasillaXBRL& f : Filas) {
    if (f.Casilla <= 0 || f.Casilla > 99999) continue;
    // A cell is the row code followed by two digits of column: 61703 is code 617, column 3.
    const int codigo = f.Casilla / 100;
    const int columna = f.Casilla % 100;
    if (columna < 1 || columna > 13) continue;
    const auto [anterior, fila] = FilaPatrimonioXBRL(codigo, Pyme, AnoInicio);
    if (fila < 1 || fila > 16) continue;
    auto& matriz = anterior ? m.Anterior : m.Actual;
    matriz[static_cast<std::size_t>(fila)][static_cast<std::size_t>(columna)] = f.Importe;
    // The balance that opens the year closes the previous one.
    if (codigo == 611) m.Anterior[static_cast<std::size_t>(ultima)][static_cast<std::size_t>(columna)] = f.Importe;
  }
  return m;
}

// The two formats differ only at columns 10 and 11: Pyme has no column 10 and keeps the other
// equity instruments in 11. An empty name tells the caller to skip the column.
QString ColumnaPatrimonioXBRL(int Columna, bool Pyme) {
  static const char* const kComunes[] = {"CapitalEscriturado", "CapitalNoExigido", "PrimaEmision", "Reservas",
                                         "AccionesParticipacionesPatrimonioPropias",
                                         "ResultadoEjerciciosAnteriores", "OtrasAportacionesSocios",
                                         "ResultadoEjercicio", "DividendoCuenta"};
  if (Columna >= 1 && Columna <= 9) return QLatin1String(kComunes[Columna - 1]);
  switch (Columna) {
    case 10: return Pyme ? QString() : QStringLiteral("OtrosInstrumentosPatrimonioNeto");
    case 11: return Pyme ? QStringLiteral("OtrosInstrumentosPatrimonioNeto") : QStringLiteral("AjustesCambioValor");
    case 12: return QStringLiteral("SubvencionesDonacionesLegadosRecibidos");
    case 13: return QStringLiteral("TotalCambios");
    default: return QString();
  }
}

// Decimals are cut to two, not rounded: 1234.567 gives 1234.56 and 1234.5 gives 1234.50.
// Formatting to 12 significant digits first removes binary noise, so a stored 0.29 is not cut to
// 0.28.
QString ImporteXBRL(double Valor) {
  const double a = std::fabs(Valor);
  QString texto = QString::number(a, 'g', 12);
  // The general format turns to an exponent below 0.0001 and from 1e12 up. The former become 0;
  // the latter are written again as whole numbers, since the split below needs plain digits.
  if (texto.contains(QLatin1Char('e'))) texto = a < 1 ? QStringLiteral("0") : QString::number(a, 'f', 0);
  const qsizetype punto = texto.indexOf(QLatin1Char('.'));
  const QString entero = punto < 0 ? texto : texto.left(punto);
  const QString decimales = (punto < 0 ? QString() : texto.mid(punto + 1).left(2)).leftJustified(2, QLatin1Char('0'));
  // Avoids a negative zero: -0.004 is written as 0.00.
  const bool cero = entero == QLatin1String("0") && decimales == QLatin1String("00");
  return (Valor < 0 && !cero ? QStringLiteral("-") : QString()) + entero + QLatin1Char('.') + decimales;
}

// Each format has its own document numbers, and Pyme leaves IngresosGastos empty. A query that
// does not open gives an empty list for that document.
TDocumentosXBRL LeerDocumentosXBRL(const QString& Periodo, bool Pyme) {
  const auto leer = [&](int Documento, bool Menores300000) {
    QList<TCasillaXBRL> r;
    QList<TCondicion> c{Igual(QStringLiteral("EJE"), Periodo.trimmed()), Igual(QStringLiteral("DOC"), Documento)};
    // The same limit LeerIngresosGastosXBRL applies, so cells it would ignore are not fetched.
    if (Menores300000) c << Menor(QStringLiteral("CAS"), 300000);
    const TConsultaAbierta q(AbrirConsulta(410, QStringLiteral("EJE,DOC,CAS"), QStringLiteral("CAS,IMP,TEX"), 0,
                                           TCadenaFiltro{TCondicion::Y(c)}));
    if (!q) return r;
    for (q->First(); !q->Eof(); q->Next()) {
      if (q->IsEmpty()) break;
      r << TCasillaXBRL{static_cast<int>(q->FieldByName(QStringLiteral("CAS"))->AsInteger()),
                        q->FieldByName(QStringLiteral("IMP"))->AsFloat(),
                        q->FieldByName(QStringLiteral("TEX"))->AsString()};
    }
    return r;
  };
  TDocumentosXBRL d;
  d.Balance = leer(Pyme ? 5 : 7, false);
  d.PerdidasGanancias = leer(Pyme ? 4 : 6, false);
  if (!Pyme) d.IngresosGastos = leer(3, true);
  d.Patrimonio = leer(Pyme ? 2 : 1, false);
  return d;
}

// Notas starts empty on each call, while Hechos is only appended to, so facts already in it stay.
// The balance sheet uses the I. contexts, as figures at a date, and the flow statements the D.
// ones.
void HechosEstadosXBRL(const QList<TEntradaMapaXBRL>& Entradas, const TDocumentosXBRL& Documentos, bool Pyme,
                       int AnoInicio, bool ConAnterior, QList<THechoXBRL>& Hechos, QList<TNotaXBRL>& Notas) {
  Notas.clear();
  TRegistroNotas r{Notas, {}};
  const TBalanceXBRL balance = LeerBalanceXBRL(Documentos.Balance);
  HechosEstado(Entradas, QStringLiteral("BS"), &balance, nullptr, QStringLiteral("I.ACTUAL"),
               QStringLiteral("I.ANTERIOR"), ConAnterior, Hechos, r);
  const TLineasXBRL pyg = LeerLineasXBRL(Documentos.PerdidasGanancias);
  HechosEstado(Entradas, QStringLiteral("PG"), nullptr, &pyg, QStringLiteral("D.ACTUAL"), QStringLiteral("D.ANTERIOR"),
               ConAnterior, Hechos, r);
  if (!Pyme) {
    const TLineasXBRL ingresos = LeerIngresosGastosXBRL(Documentos.IngresosGastos);
    HechosEstado(Entradas, QStringLiteral("EN"), nullptr, &ingresos, QStringLiteral("D.ACTUAL"),
                 QStringLiteral("D.ANTERIOR"), ConAnterior, Hechos, r);
  }
  const TMatricesXBRL m = LeerPatrimonioXBRL(Documentos.Patrimonio, Pyme, AnoInicio);
  // Unlike the other statements, each EC entry gives a fact for every named column even at zero,
  // 12 in Pyme and 13 otherwise. The column goes into the context, not into the fact's name, and
  // there are no notes.
  for (int anterior = 0; anterior <= (ConAnterior ? 1 : 0); ++anterior)
    for (const TEntradaMapaXBRL& e : Entradas) {
      if (e.Balance != QLatin1String("EC")) continue;
      for (int j = 1; j <= 13; ++j) {
        const QString columna = ColumnaPatrimonioXBRL(j, Pyme);
        if (columna.isEmpty()) continue;
        // An entry whose Cas is not a matrix row still writes its facts, as 0.00.
        const bool fila = e.Cas >= 1 && e.Cas <= 16;
        const double v = fila ? (anterior ? m.Anterior : m.Actual)[static_cast<std::size_t>(e.Cas)][static_cast<std::size_t>(j)]
                              : 0.0;
        Hechos.append({QStringLiteral("pgc07") + e.Tipo + QStringLiteral(":VariacionSaldo") + e.Texto,
                       (anterior ? QStringLiteral("Y1_ANTERIOR_etcpn_") : QStringLiteral("Y1_ACTUAL_etcpn_")) + e.Tiempo +
                           QStringLiteral("_CambiosPatrimonioNeto") + columna,
                       ImporteXBRL(v),
                       {},
                       QStringLiteral("euro")});
      }
    }
}

// The format decides the map entries, the documents and the row layout together, so all three must
// come from the same E.Formato. PeriodoAnterior only switches the previous-year facts on; their
// figures come from the cells stored under E.Periodo.
void EscribirImportesXBRL(const TEmisionCuentas& E, const QString& Mapa, QList<THechoXBRL>& Hechos,
                          QList<TNotaXBRL>& Notas) {
  const QList<TEntradaMapaXBRL> entradas =
      EntradasIssueXBRL(EntradasMapaXBRL(LineasMapaXBRL(Mapa)), E.AnoInicio, E.Formato);
  const bool pyme = E.Formato == 1;
  HechosEstadosXBRL(entradas, LeerDocumentosXBRL(E.Periodo, pyme), pyme, E.AnoInicio,
                    !E.PeriodoAnterior.trimmed().isEmpty(), Hechos, Notas);
}
