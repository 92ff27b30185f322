/*
 * Builds the VAT book of issued or received invoices as numbered rows ready for a listing.
 * Conditions on the entry headers or on the payments select the invoices, LeerFacturasLibroIVA
 * reads them in the chosen order, ProcesarLibroIVA turns them into rows with quarter and period
 * summaries, and GrabarLibroIVA stores the rows in a working file. The invoice kind (TIPFAC) and
 * entry type (ASITIP) decide both which invoices enter a book and the class they are summed under,
 * so the condition, class, code and title tables must agree. A separate path renumbers the
 * invoices of a date range inside one transaction.
 */
#include "accounting/LibrosIVA.h"

#include <optional>

#include "accounting/CondicionesContables.h"
#include "common/FuncionesComunes.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "data/ColumnasConsulta.h"
#include "data/Consultas.h"
#include "data/ConsultasTemporales.h"
#include "data/Importes.h"
#include "data/ModificarRegistros.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"

namespace {

constexpr int kFicheroLibro = 40;
// One accumulator list per value of ClaseFacturaIVA: 14 classes with a code and a title, plus 15
// for unknown kinds. TLibro::Anadir indexes by Clase - 1 with no range check, so a new class needs
// this raised as well.
constexpr int kClases = 15;

using columnas_opcionales::Texto;
using columnas_opcionales::Entero;
using columnas_opcionales::Real;

// Turns ASITIP into ASITIP_6_EJE_SER_DOC, the form in which CondicionCobPag names the invoice's
// columns, while the payment's own date and series keep their plain names.
QString Unido(const QString& Columna) { return Columna + QStringLiteral("_6_EJE_SER_DOC"); }

// The series that carry an activity, in COD order.
QStringList SeriesActividad(int Actividad) {
  // A query that does not open gives the same empty list as an activity without series, and the
  // caller treats both as selecting nothing.
  QStringList r;
  const TConsultaAbierta c(AbrirConsulta(4, QStringLiteral("COD"), QStringLiteral("COD"), 0,
                                         {Igual(QStringLiteral("ACT"), Actividad), !EsNulo(QStringLiteral("ACT"))}));
  if (c)
    for (c->First(); !c->Eof(); c->Next()) r << Texto(c.get(), QStringLiteral("COD"));
  return r;
}

// The series or activity condition on column Columna ("SER" or "SERPAG").
void AnadirSerieActividad(TCadenaFiltro& f, const TSeleccionLibroIVA& s, const QString& Columna) {
  // A given series wins and the activity is then ignored. With neither, no condition is added and
  // every series enters.
  if (!s.Serie.isEmpty()) {
    f << Igual(Columna, s.Serie);
    return;
  }
  if (s.Actividad == 0) return;
  const QStringList series = SeriesActividad(s.Actividad);
  if (series.isEmpty()) {
    // An activity that no series carries selects nothing.
    f << TCondicion("SER=''"_sql);
    return;
  }
  // The series are alternatives, so they go in as one OR group: an activity carried by A and B
  // gives (SER=A OR SER=B). Added one by one they would exclude each other.
  QList<TCondicion> o;
  for (const QString& serie : series) o << Igual(Columna, serie);
  f << TCondicion::O(o);
}

// Below 2 only the ordinary entries pass, 3 takes only those marked with an asterisk, and 2 adds
// nothing so both sets pass. An ordinary entry may hold an empty text, a blank or a null, and a
// null never matches an SQL equality, hence the three alternatives.
void AnadirDoble(TCadenaFiltro& f, int Doble, const QString& Columna) {
  if (Doble < 2)
    f << TCondicion::O({Igual(Columna, QString()), Igual(Columna, QStringLiteral(" ")), EsNulo(Columna)});
  else if (Doble == 3)
    f << Igual(Columna, QStringLiteral("*"));
}

// Both conditions apply when both values are given, so the invoice must then match the subaccount
// and the tax number together.
void AnadirTercero(TCadenaFiltro& f, const TSeleccionLibroIVA& s, const QString& Cliente, const QString& Cif) {
  if (!s.Subcuenta.isEmpty()) f << Igual(Cliente, s.Subcuenta);
  if (!s.CIF.isEmpty()) f << Igual(Cif, s.CIF);
}

void AnadirGrupo(TCadenaFiltro& f, const QList<TCondicion>& Grupo) {
  for (const TCondicion& c : Grupo) f << c;
}

// The columns of the fill's query by ordering.
QString ColumnasLibroIVA(int Ordenacion) {
  // These columns are common to every ordering. The prefixes below differ because each leaves out
  // what OrdenLibroIVA sorts by, such as FEC by default or FECFAC for 5, so a change to one
  // function has to be checked against the other.
  const QString importes = QStringLiteral(
      "CLIPRO,NOMCLI,CIFCLI,FAC,BIVA1,BIVA2,BIVA3,BIVA4,BREC1,BREC2,BREC3,BREC4,PIVA1,PIVA2,PIVA3,PIVA4,PREC1,PREC2,"
      "PREC3,PREC4,CIVA1,CIVA2,CIVA3,CIVA4,CREC1,CREC2,CREC3,CREC4,CUORET,TOTFAC,TIPFAC,PROIVA,IMP,IMP2");
  switch (Ordenacion) {
    case 2:
    case 3: return QStringLiteral("FECFAC,ASITIP,ORDEMI,ORDREC,FEC,") + importes;
    case 4: return QStringLiteral("FECFAC,ASITIP,FEC,") + importes;
    case 5: return QStringLiteral("FAC,ASITIP,ORDEMI,ORDREC,FEC,") + importes;
    default: return QStringLiteral("FECFAC,ASITIP,ORDEMI,ORDREC,") + importes;
  }
}

// Ordering 4 sorts by the register number of the book in hand, ORDEMI for issued and ORDREC for
// received invoices. An unknown ordering falls back to the entry date.
QString OrdenLibroIVA(int Ordenacion, int TipoFacturas) {
  switch (Ordenacion) {
    case 2: return QStringLiteral("EJE,SER,COD");
    case 3: return QStringLiteral("EJE,FAC,SER,COD");
    case 4: return TipoFacturas == 1 ? QStringLiteral("EJE,ORDEMI,SER,COD") : QStringLiteral("EJE,ORDREC,SER,COD");
    case 5: return QStringLiteral("EJE,FECFAC,SER,COD");
    default: return QStringLiteral("EJE,FEC,SER,COD");
  }
}

// An invoice to number: its key and its date.
struct TFacturaRenumerar {
  QString Ejercicio, Serie;
  int Codigo = 0;
  int Fecha = 0;
};

// The invoices of the book in "EJE,FEC,SER,COD" order, read straight from
// the engine where it can.
QList<TFacturaRenumerar> FacturasRenumerar(const TCadenaFiltro& Filtro) {
  QList<TFacturaRenumerar> r;
  const QString orden = QStringLiteral("EJE,FEC,SER,COD");
  const QString campos = QStringLiteral("EJE,SER,COD,FEC");
  TResultadoSQL filas;
  // The direct read is tried first and the data set below is the fallback. Both must ask for the
  // same order and columns, since the position in this list becomes the invoice's number.
  if (LeerConsultaDirecta(6, orden, campos, 0, Filtro, filas)) {
    const int eje = filas.Columnas.indexOf(QStringLiteral("EJE")), ser = filas.Columnas.indexOf(QStringLiteral("SER"));
    const int cod = filas.Columnas.indexOf(QStringLiteral("COD")), fec = filas.Columnas.indexOf(QStringLiteral("FEC"));
    r.reserve(filas.Filas.size());
    for (const QVariantList& f : filas.Filas)
      r << TFacturaRenumerar{CeldaLeida(f, eje).toString().trimmed(), CeldaLeida(f, ser).toString().trimmed(),
                             static_cast<int>(EnteroLeido(CeldaLeida(f, cod))),
                             static_cast<int>(EnteroLeido(CeldaLeida(f, fec)))};
    return r;
  }
  const TConsultaAbierta c(AbrirConsulta(6, orden, campos, 0, Filtro));
  // An empty list here means that nothing is numbered and Renumerar returns 0.
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next())
    r << TFacturaRenumerar{Texto(c.get(), QStringLiteral("EJE")), Texto(c.get(), QStringLiteral("SER")),
                           Entero(c.get(), QStringLiteral("COD")), Entero(c.get(), QStringLiteral("FEC"))};
  return r;
}

// Gives the invoices of Libro consecutive numbers in Columna, from 1, by date within each year.
// The count starts at 1 on every call, whatever FechaInicial is, and both dates are included. The
// result is how many invoices were numbered.
int Renumerar(const TCondicion& Libro, const QString& Columna, int FechaInicial, int FechaFinal,
              const std::function<bool(const QString& Texto)>& Progreso) {
  TCadenaFiltro f{Libro, MayorIgual(QStringLiteral("FEC"), FechaInicial), MenorIgual(QStringLiteral("FEC"), FechaFinal),
                  TCondicion(CondicionSinDoble)};
  // The list is complete before the first write, so a repeated transaction goes over the same
  // invoices in the same order.
  const QList<TFacturaRenumerar> facturas = FacturasRenumerar(f);
  // One transaction for the run: a cancel commits what was numbered, an
  // engine error or a crash leaves the old numbers.
  // Run again whole on a conflict with another workstation.
  int n = 0;
  GrabarRegistroEntero(TFicheroTransaccion{6}, [&] {
    // One statement by the key for every invoice where the path allows it.
    TModificacionClave porClave(6, Columna);
    // The block can run more than once, so the count has to start again; otherwise a second run
    // would continue from the numbers of the first.
    n = 0;
    for (const TFacturaRenumerar& x : facturas) {
      // Progreso is asked before the invoice is counted, so stopping at the fourth leaves n at 3
      // and the fourth untouched. The text shows n + 1, the number about to be given.
      if (Progreso && Progreso(QStringLiteral("Nº Factura %1. Fecha: ").arg(n + 1) + FechaATexto(x.Fecha))) break;
      ++n;
      if (porClave.Valida()) {
        porClave.Modificar({x.Ejercicio, x.Serie, x.Codigo}, {n});
      } else {
        // The fallback names the record by its key as one text, the parts in the order year,
        // series, code: 2024, A and 15 give 2024ÿAÿ15.
        const QString clave =
            x.Ejercicio + QStringLiteral("ÿ") + x.Serie + QStringLiteral("ÿ") + QString::number(x.Codigo);
        ModificarRegistroExistente(6, clave, Columna, QString::number(n));
      }
    }
    return true;
  });
  return n;
}

// ---- The summary accumulators ----

struct TImportesHueco {
  // Amounts of one class at one VAT rate. The Pro and NoDed fields hold parts already contained in
  // the main sums, so they must not be added to them again.
  double Base = 0, PorIVA = 0, CuotaIVA = 0, BaseRec = 0, PorRec = 0, CuotaRec = 0;
  double ProBase = 0, ProCuota = 0, ProBaseRec = 0, ProCuotaRec = 0;
  double NoDedCuota = 0, NoDedCuotaRec = 0;
};

// Every line is added to both halves. Only Trimestre is cleared between quarters, while Periodo
// grows until the end of the book.
struct THueco {
  TImportesHueco Periodo, Trimestre;
};

// Total is bases plus VAT plus surcharge. BasesRec stays out of it because the surcharge base is
// the same money as the VAT base.
struct TTotales {
  double Bases = 0, Cuotas = 0, BasesRec = 0, CuotasRec = 0, Total = 0;
};

// Rounding after each addition keeps binary fractions from building up over a long book, so the
// printed sums stay exact to the rounding of RedondearImporte.
double Sumar(double a, double b) { return RedondearImporte(a + b); }

void Acumular(TImportesHueco& h, double Base, double Cuota, double BaseRec, double PorRec, double CuotaRec,
              bool Prorrata, bool Parcial, double Deducible) {
  h.Base = Sumar(h.Base, Base);
  h.CuotaIVA = Sumar(h.CuotaIVA, Cuota);
  h.BaseRec = Sumar(h.BaseRec, BaseRec);
  h.CuotaRec = Sumar(h.CuotaRec, CuotaRec);
  // Slots are matched by VAT rate alone, so the surcharge rate is simply the first non-zero one
  // met; lines without surcharge do not erase it.
  if (h.PorRec == 0 && PorRec != 0) h.PorRec = PorRec;
  if (Prorrata) {
    h.ProBase = Sumar(h.ProBase, Base);
    h.ProCuota = Sumar(h.ProCuota, Cuota);
    h.ProBaseRec = Sumar(h.ProBaseRec, BaseRec);
    h.ProCuotaRec = Sumar(h.ProCuotaRec, CuotaRec);
  }
  if (Parcial) {
    // The non-deductible part is what remains after rounding the deductible part, so the two
    // always add up to the quota. A quota of 21.00 at 60% deducts 12.60 and leaves 8.40 here.
    h.NoDedCuota = Sumar(h.NoDedCuota, Cuota - RedondearImporte(Cuota * Deducible / 100.0));
    h.NoDedCuotaRec = Sumar(h.NoDedCuotaRec, CuotaRec - RedondearImporte(CuotaRec * Deducible / 100.0));
  }
}

// Holds the growing book: the rows, their running order and the sums by class and rate. The caller
// adds rows with Nueva and amounts with Anadir as two separate steps, which is what lets a
// summary-only book have sums without invoice rows.
class TLibro {
 public:
  explicit TLibro(const TOpcionesLibroIVA& o) : opciones(o) {}

  QList<TFilaLibroIVA> Filas;

  // Every row, blank ones included, takes the next Orden from 1, so the order has no gaps. The
  // reference holds only until the next call, since adding a row may move the list.
  TFilaLibroIVA& Nueva() {
    TFilaLibroIVA& f = Filas.emplaceBack();
    f.Orden = ++orden;
    return f;
  }
  void Blanca() { Nueva().Nombre = QString(); }

  void Anadir(int Clase, double Base, double PorIVA, double Cuota, double BaseRec, double PorRec, double CuotaRec,
              bool Prorrata, bool Parcial, double Deducible) {
    QList<THueco>& lista = huecos[Clase - 1];
    THueco* h = nullptr;
    // The rate is compared exactly, so 21 and 21.5 open separate slots. Slots stay in the order in
    // which their rates first appear, which is also the order they are printed in.
    for (THueco& x : lista)
      if (x.Periodo.PorIVA == PorIVA) {
        h = &x;
        break;
      }
    if (!h) {
      // A new rate takes the next slot of its kind, however many there are.
      lista << THueco();
      h = &lista.last();
      h->Periodo.PorIVA = PorIVA;
      h->Trimestre.PorIVA = PorIVA;
    }
    Acumular(h->Periodo, Base, Cuota, BaseRec, PorRec, CuotaRec, Prorrata, Parcial, Deducible);
    Acumular(h->Trimestre, Base, Cuota, BaseRec, PorRec, CuotaRec, Prorrata, Parcial, Deducible);
    // The quarter totals are kept apart from the slots because Trimestre prints them even when no
    // summary is wanted.
    trimestre.Bases = Sumar(trimestre.Bases, Base);
    trimestre.Cuotas = Sumar(trimestre.Cuotas, Cuota);
    trimestre.BasesRec = Sumar(trimestre.BasesRec, BaseRec);
    trimestre.CuotasRec = Sumar(trimestre.CuotasRec, CuotaRec);
    trimestre.Total = Sumar(trimestre.Total, RedondearImporte(Base + Cuota + CuotaRec));
  }

  // The kinds and slots of a block under its heading; Totales adds them up.
  void Resumen(const QString& Cabecera, bool DelTrimestre, TTotales* Totales) {
    // The heading sits on the first slot row rather than on a row of its own, so a block without
    // slots prints no heading at all.
    bool primera = true;
    for (int k = 1; k <= kClases; ++k) {
      bool primeraClase = true;
      // The code and title appear only on the first rate of each class: with 21% and 10% in class
      // 1, the second row leaves CIF and Factura empty.
      for (const THueco& x : huecos[k - 1]) {
        const TImportesHueco& h = DelTrimestre ? x.Trimestre : x.Periodo;
        TFilaLibroIVA& f = Nueva();
        f.Nombre = primera ? Cabecera : QString();
        f.CIF = primeraClase ? QString(12, QLatin1Char(' ')) + CodigoClaseIVA(k) : QString();
        f.Factura = primeraClase ? TituloClaseIVA(k) : QString();
        f.Base = h.Base;
        f.PorcentajeIVA = h.PorIVA;
        f.CuotaIVA = h.CuotaIVA;
        f.BaseRecargo = h.BaseRec;
        f.PorcentajeRecargo = h.PorRec;
        f.CuotaRecargo = h.CuotaRec;
        f.Total = RedondearImporte(h.Base + h.CuotaIVA + h.CuotaRec);
        primera = primeraClase = false;
        // Only the period block passes Totales; the quarter block passes null because its totals
        // were already gathered in Anadir.
        if (Totales) {
          Totales->Bases = Sumar(Totales->Bases, h.Base);
          Totales->Cuotas = Sumar(Totales->Cuotas, h.CuotaIVA);
          Totales->BasesRec = Sumar(Totales->BasesRec, h.BaseRec);
          Totales->CuotasRec = Sumar(Totales->CuotasRec, h.CuotaRec);
          Totales->Total = Sumar(Totales->Total, h.Base + h.CuotaIVA + h.CuotaRec);
        }
        // Detail rows come straight after their slot's row and stay out of the totals, being part
        // of the amounts above. From here f must not be used, as Detalle adds rows to the same
        // list.
        if (h.ProBase != 0 || h.ProBaseRec != 0)
          Detalle(QStringLiteral("    (Prorrata)"), h.ProBase, h.ProCuota, h.ProBaseRec, h.ProCuotaRec);
        if (h.NoDedCuota != 0 || h.NoDedCuotaRec != 0)
          Detalle(QStringLiteral("    (No deducible)"), 0, h.NoDedCuota, 0, h.NoDedCuotaRec);
      }
    }
  }

  // Prints the quarter without clearing it. The caller runs LimpiarTrimestre before adding
  // invoices of the next quarter, or the old amounts would be carried into it.
  void Trimestre(int q) {
    if (!opciones.NoResumen) {
      if (!opciones.SoloResumen) Blancas(3);
      Resumen(QStringLiteral("RESUMEN %1º Trimestre ..........").arg(q), true, nullptr);
    }
    Blanca();
    FilaTotales(QStringLiteral("Totales %1º Trimestre").arg(q), trimestre);
    Blanca();
  }

  void LimpiarTrimestre() {
    trimestre = TTotales();
    for (QList<THueco>& lista : huecos)
      for (THueco& x : lista) {
        // The slots themselves are kept because they also hold the period sums. Their rates are
        // put back since they label the rows, so a rate used in an earlier quarter is still listed
        // in later ones, with zero amounts until it is used again.
        const double iva = x.Trimestre.PorIVA, rec = x.Trimestre.PorRec;
        x.Trimestre = TImportesHueco();
        x.Trimestre.PorIVA = iva;
        x.Trimestre.PorRec = rec;
      }
  }

  void Periodo() {
    if (!opciones.SoloResumen) Blancas(3);
    // The period has no accumulator of its own: Resumen fills t while printing, so the totals row
    // has to come after it.
    TTotales t;
    Resumen(QStringLiteral("RESUMEN PERIODO .........."), false, &t);
    Blanca();
    FilaTotales(QStringLiteral("Totales"), t);
  }

 private:
  void Blancas(int n) {
    for (int i = 0; i < n; ++i) Blanca();
  }
  void Detalle(const QString& Titulo, double Base, double Cuota, double BaseRec, double CuotaRec) {
    TFilaLibroIVA& f = Nueva();
    f.Nombre = QString();
    f.Factura = Titulo;
    f.Base = Base;
    f.PorcentajeIVA = 0.0;
    f.CuotaIVA = Cuota;
    f.BaseRecargo = BaseRec;
    f.PorcentajeRecargo = 0.0;
    f.CuotaRecargo = CuotaRec;
    f.Total = 0.0;
  }
  // The totals row sets no rates, because its amounts may mix several.
  void FilaTotales(const QString& Titulo, const TTotales& t) {
    TFilaLibroIVA& f = Nueva();
    f.Factura = Titulo;
    f.Base = t.Bases;
    f.CuotaIVA = t.Cuotas;
    f.BaseRecargo = t.BasesRec;
    f.CuotaRecargo = t.CuotasRec;
    f.Total = t.Total;
  }

  TOpcionesLibroIVA opciones;
  int orden = 0;
  QList<THueco> huecos[kClases];
  TTotales trimestre;
};

}  // namespace

// The conditions returned must all hold together. The column names are parameters so that
// CondicionCobPag can apply the same table to the joined columns.
QList<TCondicion> CondicionesGrupoFacturas(int TipoFacturas, int Grupo, const QString& Asitip, const QString& Tipfac) {
  auto tipo = [&](int v) { return Igual(Tipfac, v); };
  if (TipoFacturas == 1) {
    switch (Grupo) {
      case 0:
        // The issued book also takes received invoices (ASITIP 2) of kinds 2, 6, 7 and 8, next to
        // every issued one.
        return {TCondicion::O({Igual(Asitip, 1), TCondicion::Y({Igual(Asitip, 2),
                                                                TCondicion::O({tipo(2), tipo(6), tipo(7), tipo(8)})})})};
      case 6: return {tipo(6)};
      // Groups 8 and 9 are not kinds of their own but received invoices of kinds 2 and 7, matching
      // classes 8 and 9 of ClaseFacturaIVA.
      case 8: return {Igual(Asitip, 2), tipo(2)};
      case 9: return {Igual(Asitip, 2), tipo(7)};
      default: return {Igual(Asitip, 1), tipo(Grupo)};
    }
  }
  // Group 0, or a number outside 1 to 11, adds no kind and so takes all received invoices. Group 1
  // covers kinds 0 and 1, which share class 1.
  QList<TCondicion> r{Igual(Asitip, 2)};
  if (Grupo == 1)
    r << TCondicion::O({tipo(0), tipo(1)});
  else if (Grupo >= 2 && Grupo <= 11)
    r << tipo(Grupo);
  return r;
}

// The position in each table is the group number used by CondicionesGrupoFacturas. The limits 9
// and 11 follow the lengths of the tables and must change with them; group 0 and unknown groups
// give an empty title.
QString TituloGrupoFacturas(int TipoFacturas, int Grupo) {
  static const char* const emitidas[] = {"",
                                         "Operaciones interiores",
                                         "Ent. intracomunitarias (Bienes)",
                                         "Exportaciones",
                                         "Bienes de inversión",
                                         "Certificaciones",
                                         "Inversión sujeto pasivo",
                                         "Ent. intracomunitarias (Servicios)",
                                         "Adq. intracomunitarias (Bienes)",
                                         "Adq. intracomunitarias (Servicios)"};
  static const char* const recibidas[] = {"",
                                          "Operaciones interiores",
                                          "Adq. intracomunitarias (Bienes)",
                                          "Importaciones",
                                          "Bienes de inversión",
                                          "Certificaciones",
                                          "Inversión sujeto pasivo",
                                          "Adq. intracomunitarias (Servicios)",
                                          "Adq. intracomunitarias (B.Inversión)",
                                          "Importaciones (B.Inversión)",
                                          "No incluir en declaración de I.V.A.",
                                          "Compensación R.E.A.G.P."};
  if (TipoFacturas == 1) return Grupo >= 0 && Grupo <= 9 ? QString::fromUtf8(emitidas[Grupo]) : QString();
  return Grupo >= 0 && Grupo <= 11 ? QString::fromUtf8(recibidas[Grupo]) : QString();
}

TCadenaFiltro CondicionAsientos(const TSeleccionLibroIVA& s) {
  TCadenaFiltro f;
  // Ordering 5 works with the invoice's real date, so the range is tested on FECFAC;
  // ProcesarLibroIVA then takes its quarter from that same date. Both bounds are always added, a 0
  // included.
  const QString fecha = s.Ordenacion == 5 ? QStringLiteral("FECFAC") : QStringLiteral("FEC");
  f << MayorIgual(fecha, s.FechaInicial) << MenorIgual(fecha, s.FechaFinal);
  AnadirSerieActividad(f, s, QStringLiteral("SER"));
  AnadirGrupo(f, CondicionesGrupoFacturas(s.TipoFacturas, s.Grupo));
  AnadirTercero(f, s, QStringLiteral("CLIPRO"), QStringLiteral("CIFCLI"));
  AnadirDoble(f, s.Doble, QStringLiteral("DOB"));
  return f;
}

TCadenaFiltro CondicionCobPag(const TSeleccionLibroIVA& s) {
  TCadenaFiltro f;
  // Here the range and the series belong to the payment, while the kind, the third party and the
  // entry set are tested on the invoice it refers to. The ordering does not change the date used.
  f << MayorIgual(QStringLiteral("FECPAG"), s.FechaInicial) << MenorIgual(QStringLiteral("FECPAG"), s.FechaFinal);
  AnadirSerieActividad(f, s, QStringLiteral("SERPAG"));
  AnadirGrupo(f, CondicionesGrupoFacturas(s.TipoFacturas, s.Grupo, Unido(QStringLiteral("ASITIP")),
                                          Unido(QStringLiteral("TIPFAC"))));
  AnadirTercero(f, s, Unido(QStringLiteral("CLIPRO")), Unido(QStringLiteral("CIFCLI")));
  AnadirDoble(f, s.Doble, Unido(QStringLiteral("DOB")));
  f << Igual(Unido(QStringLiteral("SUB2")), QStringLiteral("*"));
  return f;
}

TCadenaFiltro CondicionRecargo(const TSeleccionLibroIVA& s) {
  TCadenaFiltro f;
  AnadirDoble(f, s.Doble, QStringLiteral("DOB"));
  AnadirSerieActividad(f, s, QStringLiteral("SER"));
  const QString fecha = s.Ordenacion == 5 ? QStringLiteral("FECFAC") : QStringLiteral("FEC");
  // Unlike in CondicionAsientos, a date of 0 means no bound on that side.
  if (s.FechaInicial != 0) f << MayorIgual(fecha, s.FechaInicial);
  if (s.FechaFinal != 0) f << MenorIgual(fecha, s.FechaFinal);
  AnadirTercero(f, s, QStringLiteral("CLIPRO"), QStringLiteral("CIFCLI"));
  AnadirGrupo(f, CondicionesGrupoFacturas(s.TipoFacturas, s.Grupo));
  // One surcharge base other than 0 in any of the four slots is enough to select the invoice.
  f << TCondicion::O({Distinto(QStringLiteral("BREC1"), 0), Distinto(QStringLiteral("BREC2"), 0),
                      Distinto(QStringLiteral("BREC3"), 0), Distinto(QStringLiteral("BREC4"), 0)});
  return f;
}

QString LineaDobleLibroIVA(int Doble, int Ordenacion) {
  QString l;
  // Other values leave the line empty, so an ordinary book shows no note. Entry set 3 with
  // ordering 5 gives "D (Datos con fecha real de factura)".
  if (Doble == 2) l = QStringLiteral("Normal + D");
  if (Doble == 3) l = QStringLiteral("D");
  if (Ordenacion == 5)
    l = l.isEmpty() ? QStringLiteral("Datos con fecha real de factura")
                    : l + QStringLiteral(" (Datos con fecha real de factura)");
  return l;
}

QString LineaProrrata(double Prorrata, double ProrrataFinal) {
  QString l;
  if (Prorrata != 0) l = QStringLiteral("Prorrata I.V.A. : ") + FormatearNumero(99, QString(), false, 0, Prorrata) +
                         QStringLiteral("% normal ");
  if (ProrrataFinal != 0)
    l += QStringLiteral(", ") + FormatearNumero(99, QString(), false, 0, ProrrataFinal) + QStringLiteral("% regul. ");
  return l;
}

int TrimestreFecha(int Fecha) {
  const int mes = DescomponerFecha(Fecha).Mes;
  if (mes >= 1 && mes <= 3) return 1;
  if (mes >= 4 && mes <= 6) return 2;
  if (mes >= 7 && mes <= 9) return 3;
  // Months 10 to 12 end here, as does any month outside 1 to 12, so the result is always 1 to 4
  // and 0 stays free to mean no quarter in ProcesarLibroIVA.
  return 4;
}

int RenumerarExpedidas(int FechaInicial, int FechaFinal, const std::function<bool(const QString& Texto)>& Progreso) {
  const auto tipo = [](int v) { return Igual(QStringLiteral("TIPFAC"), v); };
  const TCondicion libro = TCondicion::O(
      {Igual(QStringLiteral("ASITIP"), 1),
       TCondicion::Y({Igual(QStringLiteral("ASITIP"), 2), TCondicion::O({tipo(2), tipo(7), tipo(8)})})});
  // A received invoice that belongs to this book too gets its number in ORDEMI, while
  // RenumerarRecibidas writes ORDREC. The two columns let one invoice hold a place in both books.
  return Renumerar(libro, QStringLiteral("ORDEMI"), FechaInicial, FechaFinal, Progreso);
}

int RenumerarRecibidas(int FechaInicial, int FechaFinal, const std::function<bool(const QString& Texto)>& Progreso) {
  return Renumerar(Igual(QStringLiteral("ASITIP"), 2), QStringLiteral("ORDREC"), FechaInicial, FechaFinal, Progreso);
}

namespace {

// The six columns of a VAT line, each numbered 1 to 4, in the order of the
// slot arrays below.
constexpr const char* kColumnasCasillasIVA[6] = {"BIVA", "PIVA", "CIVA", "BREC", "PREC", "CREC"};

// Fills slot i of the six arrays Destinos with Leer(column, i).
template <typename T, typename F>
void LlenarCasillasIVA(T (*const (&Destinos)[6])[4], const F& Leer) {
  // Destinos must follow the order of kColumnasCasillasIVA. The six arrays share one type, so two
  // swapped entries would compile and silently exchange, for instance, bases and quotas.
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 4; ++i) (*Destinos[j])[i] = Leer(j, i);
}

QString ColumnaCasillaIVA(int Columna, int i) {
  // Slots count from 0 in the arrays and from 1 in the column names: column 3, slot 1 gives BREC2.
  return QLatin1String(kColumnasCasillasIVA[Columna]) + QString::number(i + 1);
}

}  // namespace

void LeerCasillasIVA(TDataSet* Fila, double (&Base)[4], double (&PorcentajeIVA)[4], double (&CuotaIVA)[4],
                     double (&BaseRecargo)[4], double (&PorcentajeRecargo)[4], double (&CuotaRecargo)[4]) {
  double (*const d[6])[4] = {&Base, &PorcentajeIVA, &CuotaIVA, &BaseRecargo, &PorcentajeRecargo, &CuotaRecargo};
  LlenarCasillasIVA(d, [Fila](int j, int i) { return Real(Fila, ColumnaCasillaIVA(j, i)); });
}

TColumnasCasillasIVA::TColumnasCasillasIVA(const TResultadoSQL& Filas, const QString& Sufijo) {
  int (*const d[6])[4] = {&Base, &PorcentajeIVA, &CuotaIVA, &BaseRecargo, &PorcentajeRecargo, &CuotaRecargo};
  // Looks up the 24 positions once per result, so that reading each row needs no search by name.
  // Sufijo is added after the slot number, as joined columns are named.
  LlenarCasillasIVA(d, [&](int j, int i) { return ColumnaLeida(Filas, ColumnaCasillaIVA(j, i) + Sufijo); });
}

void LeerCasillasIVA(const QVariantList& Fila, const TColumnasCasillasIVA& c, double (&Base)[4],
                     double (&PorcentajeIVA)[4], double (&CuotaIVA)[4], double (&BaseRecargo)[4],
                     double (&PorcentajeRecargo)[4], double (&CuotaRecargo)[4]) {
  double (*const d[6])[4] = {&Base, &PorcentajeIVA, &CuotaIVA, &BaseRecargo, &PorcentajeRecargo, &CuotaRecargo};
  const int (*const columnas[6])[4] = {&c.Base, &c.PorcentajeIVA, &c.CuotaIVA,
                                       &c.BaseRecargo, &c.PorcentajeRecargo, &c.CuotaRecargo};
  LlenarCasillasIVA(d, [&](int j, int i) { return RealLeido(CeldaLeida(Fila, (*columnas[j])[i])); });
}

// The positions belong to the layout of Filas, so a reader may only be used on rows of a result
// with the same columns in the same order.
TLectorFacturaIVA::TLectorFacturaIVA(const TResultadoSQL& Filas, const QString& Sufijo) : casillas_(Filas, Sufijo) {
  const auto columna = [&](const char* Nombre) { return ColumnaLeida(Filas, QLatin1String(Nombre) + Sufijo); };
  nomcli_ = columna("NOMCLI");
  cifcli_ = columna("CIFCLI");
  fac_ = columna("FAC");
  cuoret_ = columna("CUORET");
  totfac_ = columna("TOTFAC");
  tipfac_ = columna("TIPFAC");
  proiva_ = columna("PROIVA");
  imp_ = columna("IMP");
  imp2_ = columna("IMP2");
}

// Fills only the invoice data; the key, dates, entry type and register numbers are left to the
// caller. Suplidos comes from IMP and Deducible from IMP2, which the column names do not show.
void TLectorFacturaIVA::Leer(const QVariantList& Fila, TDatosFacturaIVA& d) const {
  const auto texto = [&](int Columna) { return CeldaLeida(Fila, Columna).toString().trimmed(); };
  const auto real = [&](int Columna) { return RealLeido(CeldaLeida(Fila, Columna)); };
  d.Nombre = texto(nomcli_);
  d.CIF = texto(cifcli_);
  d.Factura = texto(fac_);
  LeerCasillasIVA(Fila, casillas_, d.Base, d.PorcentajeIVA, d.CuotaIVA, d.BaseRecargo, d.PorcentajeRecargo,
                  d.CuotaRecargo);
  d.CuotaRetencion = real(cuoret_);
  d.TotalFactura = real(totfac_);
  d.TipoFactura = static_cast<int>(EnteroLeido(CeldaLeida(Fila, tipfac_)));
  d.Prorrata = texto(proiva_);
  d.Suplidos = real(imp_);
  d.Deducible = real(imp2_);
}

QList<TFacturaLibroIVA> LeerFacturasLibroIVA(const TCadenaFiltro& Filtro, int Ordenacion, int TipoFacturas) {
  QList<TFacturaLibroIVA> r;
  // Each column found once for the whole read.
  int ser = -1, cod = -1, fec = -1, fecfac = -1, asitip = -1, ordemi = -1, ordrec = -1, clipro = -1;
  // Optional because the reader can only be built once the columns are known. The first callback
  // builds it and the second uses it unchecked, so the columns have to arrive before any row.
  std::optional<TLectorFacturaIVA> factura;
  const auto texto = [](const QVariant& v) { return v.toString().trimmed(); };
  const auto entero = [](const QVariant& v) { return static_cast<int>(EnteroLeido(v)); };
  RecorrerConsultaFilas(
      6, OrdenLibroIVA(Ordenacion, TipoFacturas), ColumnasLibroIVA(Ordenacion), 0, Filtro,
      [&](const TResultadoSQL& filas) {
        const auto columna = [&filas](const char* Nombre) { return ColumnaLeida(filas, QString::fromLatin1(Nombre)); };
        ser = columna("SER"), cod = columna("COD"), fec = columna("FEC"), fecfac = columna("FECFAC");
        asitip = columna("ASITIP"), ordemi = columna("ORDEMI"), ordrec = columna("ORDREC");
        clipro = columna("CLIPRO");
        factura.emplace(filas);
      },
      [&](const QVariantList& f) {
        TFacturaLibroIVA x;
        x.Serie = texto(CeldaLeida(f, ser));
        x.Codigo = entero(CeldaLeida(f, cod));
        x.Fecha = entero(CeldaLeida(f, fec));
        x.FechaFactura = entero(CeldaLeida(f, fecfac));
        x.TipoAsiento = entero(CeldaLeida(f, asitip));
        x.OrdenEmitidas = entero(CeldaLeida(f, ordemi));
        x.OrdenRecibidas = entero(CeldaLeida(f, ordrec));
        x.Cliente = texto(CeldaLeida(f, clipro));
        factura->Leer(f, x);
        r << std::move(x);
        return true;
      });
  return r;
}

int ClaseFacturaIVA(int TipoFactura, int TipoAsiento, int TipoFacturas) {
  // False only for a received invoice shown in the issued book. Such invoices have classes 8, 9
  // and 14 to themselves: kind 2 with ASITIP 2 is class 8 (AB) there, but class 2 (IB) in the
  // received book.
  const bool propia = TipoFacturas != 1 || TipoAsiento == 1;
  switch (TipoFactura) {
    case 0:
    case 1: return 1;
    case 2: return propia ? 2 : 8;
    case 3: return 3;
    case 4: return 4;
    case 5: return 5;
    case 6: return 6;
    case 7: return propia ? 7 : 9;
    case 8: return propia ? 10 : 14;
    case 9: return 11;
    case 10: return 12;
    case 11: return 13;
    default: return 15;  // outside the table: a kind with no code or title
  }
}

QString CodigoClaseIVA(int Clase) {
  static const QString c[] = {QStringLiteral("IN"), QStringLiteral("IB"), QStringLiteral("IE"), QStringLiteral("BI"),
                              QStringLiteral("CE"), QStringLiteral("IP"), QStringLiteral("IS"), QStringLiteral("AB"),
                              QStringLiteral("AS"), QStringLiteral("II"), QStringLiteral("IV"), QStringLiteral("NI"),
                              QStringLiteral("AG"), QStringLiteral("AI")};
  // Class 15 gives an empty code. Its amounts are still summed and printed, only without a label.
  // The table runs parallel to the one in TituloClaseIVA.
  return Clase >= 1 && Clase <= 14 ? c[Clase - 1] : QString();
}

QString TituloClaseIVA(int Clase) {
  static const char* const t[] = {"Op. interiores",   "Int. Bienes",        "Impor/Expor",    "Interiores (B.I.)",
                                  "Certificac.",      "Inv.Suj.Pasivo",     "Int. Servicios", "A.I. Bienes",
                                  "A.I. Servicios",   "Intracom. (B.I.)",   "Importación (B.I.)",
                                  "No incluir",       "Compensación REAGP", "A.I. (B.I.)"};
  return Clase >= 1 && Clase <= 14 ? QString::fromUtf8(t[Clase - 1]) : QString();
}

QList<TFilaLibroIVA> ProcesarLibroIVA(const QList<TFacturaLibroIVA>& Facturas, const TOpcionesLibroIVA& Opciones,
                                      const std::function<bool(const QString& Texto)>& Progreso, bool& Cortado) {
  Cortado = false;
  TLibro libro(Opciones);
  // At least a row per invoice: the rows are not moved as the book grows.
  if (!Opciones.SoloResumen) libro.Filas.reserve(Facturas.size() + Facturas.size() / 4 + 64);
  int actual = 0;  // no current quarter yet
  for (const TFacturaLibroIVA& x : Facturas) {
    const bool prorrata = x.Prorrata == QStringLiteral("*");
    // A Deducible of 0 counts as no limit, the same as 100; only other values split the quota and
    // mark the invoice.
    const bool parcial = x.Deducible != 0 && x.Deducible != 100;
    const QString documento =
        Opciones.ImprimirNumero ? x.Serie + QStringLiteral("_") + QString::number(x.Codigo) : QString();
    const int registro = Opciones.TipoFacturas == 1 ? x.OrdenEmitidas : x.OrdenRecibidas;
    const int fecha = Opciones.Ordenacion == 5 ? x.FechaFactura : x.Fecha;
    const int trimestre = TrimestreFecha(fecha);
    // The first invoice sets the quarter without closing one.
    if (actual == 0) actual = trimestre;
    // Each invoice is compared only with the quarter in progress, so a quarter is closed once only
    // if the list comes in date order. In another order the same quarter may be closed several
    // times, each time with the sums since the last close.
    if (Opciones.TotalesPorTrimestre && trimestre != actual) {
      libro.Trimestre(actual);
      libro.LimpiarTrimestre();
      actual = trimestre;
    }
    // Adds back the withholding and takes off the amounts of Suplidos, to agree with base plus
    // quotas: 1110 with 150 withheld and 50 of Suplidos gives 1210.
    const double total = RedondearImporte(x.TotalFactura + x.CuotaRetencion - x.Suplidos);
    // A true answer leaves this invoice out, but the closing rows below are still added for those
    // already processed. Cortado tells the caller that the book is partial.
    if (Progreso && Progreso(x.Serie + QStringLiteral(".") + QString::number(x.Codigo) + QStringLiteral(". ") +
                             FechaATexto(fecha))) {
      Cortado = true;
      break;
    }
    const int clase = ClaseFacturaIVA(x.TipoFactura, x.TipoAsiento, Opciones.TipoFacturas);
    QString codigo = CodigoClaseIVA(clase);
    if (prorrata || parcial) codigo += QLatin1Char('*');
    bool primera = true;
    for (int i = 0; i < 4; ++i) {
      // Slot 0 is always taken, even with zero amounts, so every invoice has at least one row. A
      // later slot is skipped only when both its base and its VAT quota are 0.
      if (i > 0 && x.Base[i] == 0 && x.CuotaIVA[i] == 0) continue;
      const double base = x.Base[i], cuota = x.CuotaIVA[i], cuotaRec = x.CuotaRecargo[i];
      // A surcharge quota without a base of its own takes the VAT base: base 100, surcharge 5.20
      // and no surcharge base gives 100. Without a quota it stays 0.
      const double baseRec = x.BaseRecargo[i] != 0 ? x.BaseRecargo[i] : (cuotaRec != 0 ? base : 0.0);
      if (!Opciones.SoloResumen) {
        TFilaLibroIVA& f = libro.Nueva();
        // Only the first row carries the invoice's identity and its total, so the total is not
        // repeated for an invoice with several rates.
        if (primera) {
          f.Numero = registro;
          f.Documento = documento;
          f.Fecha = fecha;
          f.TipoFactura = codigo;
          f.Cuenta = x.Cliente;
          f.Nombre = x.Nombre;
          f.CIF = x.CIF;
          f.Factura = x.Factura;
          f.Total = total;
        } else {
          f.Numero = 0;
          f.Documento = f.TipoFactura = f.Cuenta = f.Nombre = f.CIF = f.Factura = QString();
          f.Fecha = 0;
          f.Total = 0.0;
        }
        f.Base = base;
        f.PorcentajeIVA = x.PorcentajeIVA[i];
        f.CuotaIVA = cuota;
        f.BaseRecargo = baseRec;
        f.PorcentajeRecargo = x.PorcentajeRecargo[i];
        f.CuotaRecargo = cuotaRec;
      }
      primera = false;
      // Outside the SoloResumen test, so the sums are the same whether or not the invoice rows are
      // shown.
      libro.Anadir(clase, base, x.PorcentajeIVA[i], cuota, baseRec, x.PorcentajeRecargo[i], cuotaRec, prorrata,
                   parcial, x.Deducible);
    }
  }
  // With no invoice there is no quarter to close.
  if (Opciones.TotalesPorTrimestre && actual != 0) libro.Trimestre(actual);
  if (!Opciones.NoResumen) libro.Periodo();
  return libro.Filas;
}

QVariantList ValoresFilaLibroIVA(const TFilaLibroIVA& f) {
  // The values travel without column names, so their order is what ties them to the working file;
  // a new field has to take its place here and there alike.
  return {1,          f.Orden,  f.Numero, f.Documento,     f.Fecha,         f.TipoFactura,       f.Cuenta,
          f.Nombre,   f.CIF,    f.Factura, f.Base,         f.PorcentajeIVA, f.CuotaIVA,          f.BaseRecargo,
          f.PorcentajeRecargo, f.CuotaRecargo, f.Total};
}

void GrabarLibroIVA(TAplicacion& Aplicacion, const QList<TFilaLibroIVA>& Filas) {
  QList<QVariantList> valores;
  valores.reserve(Filas.size());
  for (const TFilaLibroIVA& f : Filas) valores << ValoresFilaLibroIVA(f);
  EscribirFilasTemporales(Aplicacion, kFicheroLibro, valores);
}

QStringList DisenoListadoLibroIVA(int Informe) {
  // Report 3 has a full list of its own, with the account column CTA and the surcharge rate and
  // quota, but no surcharge base.
  if (Informe == 3)
    return {QStringLiteral("{1}1{4}NUM{5}Nº{7}1{8}99{9}2"), QStringLiteral("{1}1{4}DOC{5}Documento{7}100{9}1"),
            QStringLiteral("{1}1{4}TIPFAC{5}Tipo{7}130{9}1"), QStringLiteral("{1}1{4}FEC{5}Fecha{7}160{9}4"),
            QStringLiteral("{1}1{4}FAC{5}Nº Factura{7}230{9}1"), QStringLiteral("{1}1{4}CTA{5}Nº cuenta{7}330{9}1"),
            QStringLiteral("{1}1{4}CTEPRO{5}Nombre{7}430{8}40{9}1"), QStringLiteral("{1}1{4}CIF{5}C.I.F.{7}540{8}14{9}1"),
            QStringLiteral("{1}1{4}BAS{5}Base I.V.A.{7}740{8}99{9}14"),
            QStringLiteral("{1}1{4}PORIVA{5}% I.V.A.{7}830{8}99{9}15"),
            QStringLiteral("{1}1{4}CUOIVA{5}Cuota I.V.A.{7}870{8}99{9}14"),
            QStringLiteral("{1}1{4}PORREC{5}% Recargo{7}1050{8}99{9}15"),
            QStringLiteral("{1}1{4}CUOREC{5}Cuota Rec.{7}1090{8}99{9}14"),
            QStringLiteral("{1}1{4}TOT{5}Total Factura{7}1180{8}99{9}14")};
  QStringList r = {QStringLiteral("{1}1{4}NUM{5}Nº{7}1{8}99{9}2"), QStringLiteral("{1}1{4}DOC{5}Docum.{7}40{9}1"),
                   QStringLiteral("{1}1{4}TIPFAC{5}Tipo{7}110{9}1"), QStringLiteral("{1}1{4}FEC{5}Fecha{7}140{9}4"),
                   QStringLiteral("{1}1{4}CTEPRO{5}Nombre{7}210{8}40{9}1"),
                   QStringLiteral("{1}1{4}CIF{5}N.I.F.{7}520{8}14{9}1"),
                   QStringLiteral("{1}1{4}FAC{5}Nº Factura{7}620{8}10{9}1")};
  // The other reports share the seven columns above. Report 1 adds the surcharge columns; any
  // other value gets the short form, where the total moves up into the place they leave.
  if (Informe == 1) {
    r << QStringLiteral("{1}1{4}BAS{5}Base I.V.A.{7}740{8}99{9}14")
      << QStringLiteral("{1}1{4}PORIVA{5}% I.V.A.{7}830{8}99{9}15")
      << QStringLiteral("{1}1{4}CUOIVA{5}Cuota I.V.A.{7}870{8}99{9}14")
      << QStringLiteral("{1}1{4}BASREC{5}Base Recargo{7}960{8}99{9}14")
      << QStringLiteral("{1}1{4}PORREC{5}% Recargo{7}1050{8}99{9}15")
      << QStringLiteral("{1}1{4}CUOREC{5}Cuota Rec.{7}1090{8}99{9}14")
      << QStringLiteral("{1}1{4}TOT{5}Total Factura{7}1180{8}99{9}14");
  } else {
    r << QStringLiteral("{1}1{4}BAS{5}Base Imponible{7}740{8}99{9}14")
      << QStringLiteral("{1}1{4}PORIVA{5}% I.V.A.{7}830{8}99{9}15")
      << QStringLiteral("{1}1{4}CUOIVA{5}Cuota I.V.A.{7}870{8}99{9}14")
      << QStringLiteral("{1}1{4}TOT{5}Total{7}960{8}99{9}14");
  }
  return r;
}
