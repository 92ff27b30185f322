/*
 * Prepares the listing of due dates for either side, payments or collections, and totals it by one
 * grouping column. The screen's selection is turned into a filter, an order and heading lines,
 * which have to agree on what each option number means. TotalizarVencimientos runs the query with
 * that same filter, adds the amounts by key in memory and returns one line per key. The Pagos flag
 * runs through most functions, choosing the record types, the marks that are tested and the texts
 * shown. The remaining functions supply column designs and the texts that identify a line.
 */
#include "accounting/ListadoVencimientos.h"

#include <map>

#include "accounting/Vencimientos.h"
#include "common/FuncionesFechas.h"
#include "data/ColumnasConsulta.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"

namespace {

// "(X='' OR X IS NULL)": a mark not set. An unset mark held as a single
// blank compares equal to '' on every engine (text compares without
// trailing blanks).
TCondicion MarcaSinPoner(const QString& Columna) {
  return TCondicion::O({Igual(Columna, QStringLiteral("")), EsNulo(Columna)});
}

void Rango(TCadenaFiltro& f, const QString& Columna, int Inicial, int Final) {
  // A range whose first date is 0 is not applied; its final bound always
  // is, 0 included.
  if (Inicial == 0) return;
  // Both bounds are inclusive, so the same date in both selects a single day.
  f << MayorIgual(Columna, Inicial) << MenorIgual(Columna, Final);
}

using columnas::Texto;

}  // namespace

int TipoSinAsientoLado(bool Pagos) { return Pagos ? kTipoPagoSinAsiento : kTipoCobroSinAsiento; }
// The two grouped types differ in the number they show: TextosLineaVencimiento prints the document
// for this one and the record number for the next.
int TipoAgrupadoDocumentoLado(bool Pagos) { return Pagos ? 200 : 100; }
int TipoAgrupadoNumeroLado(bool Pagos) { return Pagos ? 2000 : 1000; }

bool FechasListadoVacias(const TSeleccionListadoVencimientos& s) {
  // One date other than 0 in any of the three ranges is enough to make this false.
  return s.FecIniVencimiento == 0 && s.FecFinVencimiento == 0 && s.FecIniFactura == 0 && s.FecFinFactura == 0 &&
         s.FecIniValidacion == 0 && s.FecFinValidacion == 0;
}

QString MensajeFechasListadoVacias() { return QStringLiteral("Debe indicar la fecha inicial y final del listado"); }

TCadenaFiltro FiltroListadoVencimientos(bool Pagos, const TSeleccionListadoVencimientos& s) {
  TCadenaFiltro f;
  Rango(f, QStringLiteral("VEN"), s.FecIniVencimiento, s.FecFinVencimiento);
  Rango(f, QStringLiteral("FEC"), s.FecIniFactura, s.FecFinFactura);
  Rango(f, QStringLiteral("FECVAL"), s.FecIniValidacion, s.FecFinValidacion);
  f << CondicionLado(Pagos);
  const QString val = QStringLiteral("VAL");
  const QString lis = QStringLiteral("LIS");
  // Payments and collections read the same option differently: 3 means validated for collections,
  // but validated and not yet listed for payments. Options without a case add no condition, so
  // both validated and unvalidated rows come through.
  switch (s.Situacion) {
    case 2: f << MarcaSinPoner(val); break;
    case 3:
      if (Pagos)
        f << TCondicion::Y({CondicionMarcaPuesta(val), MarcaSinPoner(lis)});
      else
        f << CondicionMarcaPuesta(val);
      break;
    case 4:
      // Collections get no condition for option 4, in step with LineasCabeceraVencimientos, which
      // has no text for it either.
      if (Pagos) f << TCondicion::Y({CondicionMarcaPuesta(val), CondicionMarcaPuesta(lis)});
      break;
    default: break;
  }
  const QString clipro = s.ClienteProveedor.trimmed();
  const QString cobpag = s.CobroPago.trimmed();
  const QString tipven = s.TipoVencimiento.trimmed();
  // A blank field means no restriction. Without the test, the equality would select only the rows
  // whose column is itself blank.
  if (!clipro.isEmpty()) f << Igual(QStringLiteral("CLIPRO"), clipro);
  if (!cobpag.isEmpty()) f << Igual(QStringLiteral("COBPAG"), cobpag);
  if (!tipven.isEmpty()) f << Igual(QStringLiteral("TIPVEN"), tipven);
  // Payments keep only the rows whose AGR is 0 or null; collections are not filtered on it.
  if (Pagos) f << TCondicion::O({Igual(QStringLiteral("AGR"), 0), EsNulo(QStringLiteral("AGR"))});
  return f;
}

// The name returned serves both as an order column and as the field TotalizarVencimientos reads
// its key from, so it must also be in CamposTotalVencimientos. An empty name means no grouping.
QString ColumnaAgrupacion(int Opcion) {
  switch (Opcion) {
    case 2: return QStringLiteral("TIPVEN");
    case 3: return QStringLiteral("CLIPRO");
    case 4: return QStringLiteral("COBPAG");
    default: return QString();
  }
}

QString OrdenListadoVencimientos(const TSeleccionListadoVencimientos& s) {
  QStringList orden;
  // Grouping columns go first so that the rows of a group arrive together. Options 3, 2 and 1 give
  // "CLIPRO,TIPVEN,VEN,SER,DOC,TIP", the last option adding nothing.
  for (int opcion : {s.Agrupacion1, s.Agrupacion2, s.Agrupacion3}) {
    const QString c = ColumnaAgrupacion(opcion);
    if (!c.isEmpty()) orden << c;
  }
  orden << QStringLiteral("VEN") << QStringLiteral("SER") << QStringLiteral("DOC") << QStringLiteral("TIP");
  return orden.join(QLatin1Char(','));
}

QStringList LineasCabeceraVencimientos(bool Pagos, const TSeleccionListadoVencimientos& s) {
  // There are always three lines, and those that do not apply stay empty, so each text keeps its
  // position. A range is tested by its first date, as in Rango, so the heading does not announce a
  // range that was not applied.
  QStringList l{QString(), QString(), QString()};
  if (s.FecIniVencimiento != 0)
    l[0] = QStringLiteral("Venctos: ") + FechaATexto(s.FecIniVencimiento) + QLatin1Char('-') +
           FechaATexto(s.FecFinVencimiento);
  if (s.FecIniFactura != 0)
    l[1] = QStringLiteral("Facturas: ") + FechaATexto(s.FecIniFactura) + QLatin1Char('-') +
           FechaATexto(s.FecFinFactura);
  if (Pagos) {
    switch (s.Situacion) {
      case 2: l[2] = QStringLiteral("No validados "); break;
      case 3: l[2] = QStringLiteral("Validados y no listados "); break;
      case 4: l[2] = QStringLiteral("Validados y listados "); break;
      default: break;
    }
  } else {
    switch (s.Situacion) {
      case 2: l[2] = QStringLiteral("No validados"); break;
      case 3: l[2] = QStringLiteral("Validados"); break;
      default: break;
    }
  }
  return l;
}

QString TituloTotalVencimientos(bool Pagos, int Agrupacion1) {
  switch (Agrupacion1) {
    case 2: return QStringLiteral("Tipo vencimiento");
    case 3: return Pagos ? QStringLiteral("Proveedor") : QStringLiteral("Cliente");
    case 4: return Pagos ? QStringLiteral("Subcuenta pago") : QStringLiteral("Subcuenta cobro");
    default: return QString();
  }
}

QStringList DisenoListadoVencimientos(int FicheroSubcuentas) {
  // The subaccount file is a parameter because both COBPAG and CLIPRO take their names from it,
  // while TIPVEN always uses file 28.
  const QString sub = QString::number(FicheroSubcuentas);
  return {QStringLiteral("{1}1{4}COBPAG{5}Cuenta de Cobro/Pago{7}2000{9}1{13}") + sub + QStringLiteral("{14}NOM"),
          QStringLiteral("{1}1{4}TIPVEN{5}Tipo de Vencimientos{7}2000{9}1{13}28{14}NOM"),
          QStringLiteral("{1}1{4}SER{5}Serie{7}2000{9}1"),
          QStringLiteral("{1}1{4}VEN{5}Vencimiento{7}1{9}4"),
          QStringLiteral("{1}1{4}SER{5}Factura{7}90{9}1"),
          QStringLiteral("{1}1{4}FEC{5}Fecha{7}255{9}4"),
          QStringLiteral("{1}1{4}DOC{5}Documento{7}340{9}1"),
          QStringLiteral("{1}1{4}IMP{5}Importe{7}420{8}99{9}14{16}*{23}*{24}*{25}*"),
          QStringLiteral("{1}1{4}CLIPRO{5}Cliente/Proveedor{7}540{9}1{13}") + sub + QStringLiteral("{14}NOM"),
          QStringLiteral("{1}1{4}VAL{5}Val{7}1000{9}1"),
          QStringLiteral("{1}1{4}LIS{5}Lis{7}1030{9}1"),
          QStringLiteral("{1}1{4}NUM{5}Número{7}2000{9}2"),
          QStringLiteral("{1}1{4}EJE{5}Ejercicio{7}2000{9}1"),
          QStringLiteral("{1}1{4}FAC{5}Factura{7}2000{9}1")};
}

QStringList DisenoTotalVencimientos() {
  return {QStringLiteral("{1}1{4}CLA1{5} {7}1{9}1"), QStringLiteral("{1}1{4}NOM1{5} {7}150{9}1"),
          QStringLiteral("{1}1{4}IMP{5}Importe{7}600{8}99{9}14{25}*")};
}

// CLA1, NOM1 and IMP are the fields that DisenoTotalVencimientos places, so a change of name has
// to be made in both.
QString DefinicionTotalVencimientos() { return QStringLiteral("S12_CLA1*,S50_NOM1,R_IMP"); }

QString NombreTotalVencimientos(bool Pagos) { return Pagos ? QStringLiteral("Listado39") : QStringLiteral("Listado40"); }

TTextosLineaVencimiento TextosLineaVencimiento(bool Pagos, int Tipo, const QString& Serie, qlonglong Documento,
                                               qlonglong Numero, const QString& Factura,
                                               const QString& ConceptoDocumento) {
  // The special types are tested before falling back to the series and document. An ordinary line
  // with series "A " and document 120 reads "A.120" beside its trimmed invoice, while a grouped
  // one reads "Ag.120" with an empty second text.
  if (Tipo == TipoSinAsientoLado(Pagos))
    return {QStringLiteral("Nc.") + QString::number(Documento), ConceptoDocumento.trimmed()};
  if (Tipo == TipoAgrupadoDocumentoLado(Pagos)) return {QStringLiteral("Ag.") + QString::number(Documento), QString()};
  if (Tipo == TipoAgrupadoNumeroLado(Pagos)) return {QStringLiteral("Ag.") + QString::number(Numero), QString()};
  return {Serie.trimmed() + QLatin1Char('.') + QString::number(Documento), Factura.trimmed()};
}

QString ClaveConceptoSinAsiento(const QString& Periodo, qlonglong Documento) {
  // The separator keeps different pairs apart: "1" with 12 gives "1|12" and "11" with 2 gives
  // "11|2", which would otherwise both be "112". Lookups in the result of ConceptosSinAsiento have
  // to build their key here too.
  return Periodo.trimmed() + QLatin1Char('|') + QString::number(Documento);
}

QHash<QString, QString> ConceptosSinAsiento(bool Pagos) {
  QHash<QString, QString> r;
  const QString serie =
      QString::fromLatin1(Pagos ? kSeriePagosSinAsiento : kSerieCobrosSinAsiento);
  // The concepts of one side are read in a single pass, so a listing can look them up line by line
  // without further queries. If a key is repeated the last row read wins, and the result is empty
  // when the query does not open.
  const TConsultaAbierta c(AbrirConsulta(6, QStringLiteral("EJE,COD"), QStringLiteral("EJE,COD,DES"), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("SER"), serie)}));
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next())
    r.insert(ClaveConceptoSinAsiento(Texto(c.get(), QStringLiteral("EJE")),
                                     c->FieldByName(QStringLiteral("COD"))->AsInteger()),
             Texto(c.get(), QStringLiteral("DES")));
  return r;
}

QString CamposTotalVencimientos() {
  // Customer and subaccount names are requested from both charts, 415 and 5, because the one to
  // use is decided row by row from the date.
  return QStringLiteral("FEC,TIPVEN,CLIPRO,COBPAG,IMP,NOM_28_TIPVEN,NOM_415_CLIPRO,NOM_5_CLIPRO,NOM_415_COBPAG,"
                        "NOM_5_COBPAG");
}

// This order does not set the order of the totals; it decides which row of a key is met first, and
// that row gives the line its name.
QString OrdenTotalVencimientos() { return QStringLiteral("EJE,FEC,SER,DOC,NUM"); }

QList<TLineaTotalVencimientos> TotalizarVencimientos(bool Pagos, const TSeleccionListadoVencimientos& s,
                                                     const std::function<bool(int Fecha)>& Progreso) {
  // The map returns the lines sorted by key as text, so "10" comes before "9".
  std::map<QString, TLineaTotalVencimientos> lineas;
  const TConsultaAbierta c(AbrirConsulta(FicheroVencimientos, OrdenTotalVencimientos(), CamposTotalVencimientos(),
                                         0, FiltroListadoVencimientos(Pagos, s)));
  if (c)
    for (c->First(); !c->Eof(); c->Next()) {
      const int fecha = static_cast<int>(c->FieldByName(QStringLiteral("FEC"))->AsInteger());
      // The stop is checked before the row is added: the totals returned cover the rows before it
      // and leave this one out.
      if (Progreso && Progreso(fecha)) break;
      const QString columna = ColumnaAgrupacion(s.Agrupacion1);
      // Without a grouping column each row shares the empty key, which gives one line with the
      // grand total. With no rows there is no line at all, not a line of 0.
      const QString clave = columna.isEmpty() ? QString() : Texto(c.get(), columna);
      const double importe = c->FieldByName(QStringLiteral("IMP"))->AsFloat();
      auto it = lineas.find(clave);
      if (it != lineas.end()) {
        // Later rows of a key only add their amount, rounded each time so that binary fractions do
        // not build up; the name stays as the first row left it.
        it->second.Importe = RedondearImporte(it->second.Importe + importe);
        continue;
      }
      TLineaTotalVencimientos l;
      l.Clave = clave;
      l.Importe = RedondearImporte(importe);
      // By the year of the row's date: after 2007 file 415, else (a group
      // record's empty date too) file 5.
      const bool plan2008 = fecha / 10000 > 2007;
      // A first row dated 20071231 takes its name from file 5 and one dated 20080101 from file
      // 415, even if later rows of the same key fall on the other side. Type names have no such
      // split.
      switch (s.Agrupacion1) {
        case 2: l.Nombre = Texto(c.get(), QStringLiteral("NOM_28_TIPVEN")); break;
        case 3:
          l.Nombre = Texto(c.get(), plan2008 ? QStringLiteral("NOM_415_CLIPRO") : QStringLiteral("NOM_5_CLIPRO"));
          break;
        case 4:
          l.Nombre = Texto(c.get(), plan2008 ? QStringLiteral("NOM_415_COBPAG") : QStringLiteral("NOM_5_COBPAG"));
          break;
        default: break;
      }
      lineas.emplace(clave, l);
    }
  QList<TLineaTotalVencimientos> r;
  for (const auto& [clave, l] : lineas) r << l;
  return r;
}
