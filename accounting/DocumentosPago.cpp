/*
 * Turns a selection of payment due dates into printed documents and marks those that came out. The
 * run reads the whole selection into a list, asks for the layouts that the kind and the company's
 * models give, builds the values for each layout and hands them to the output object. The layout's
 * plan decides whether the party and the bank come from the entry header or from the due date, and
 * the dates decide which subaccount file they are read from. A due date is marked as listed only
 * after its output succeeds; notes that share a page wait until the whole page is out.
 */
#include "accounting/DocumentosPago.h"

#include <array>

#include "accounting/EmpresaAdjunta.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/PlanCuentas.h"
#include "accounting/Vencimientos.h"
#include "app/Aplicacion.h"
#include "common/CodigosIdentificacion.h"
#include "common/FuncionesComunes.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/ModificarRegistros.h"
#include "platform/db/ClientDataSet.h"

namespace {

QString C(const char* Nombre) { return QString::fromLatin1(Nombre); }
QString TextoFila(const TFilaDatos& f, const char* c) { return f.value(C(c)).toString().trimmed(); }
qint64 EnteroFila(const TFilaDatos& f, const char* c) { return f.value(C(c)).toLongLong(); }
double RealFila(const TFilaDatos& f, const char* c) { return f.value(C(c)).toDouble(); }

// Pads with zeros on the left and never cuts: 42 in width 5 gives "00042", while a longer number
// keeps all its digits.
QString Digitos(qint64 Valor, int Ancho) { return QString::number(Valor).rightJustified(Ancho, QLatin1Char('0')); }

// The series rule of the selection.
void ReglaSeries(TCadenaFiltro& f, int TipoVencimientos, const QString& Serie) {
  const QString s = Serie.trimmed();
  // Either of the two grouping series, used by the cases below to let groups in or to ask for them
  // alone.
  const TCondicion agrupadas =
      Igual(C("SER"), C(kSerieGruposDocumento)) || Igual(C("SER"), C(kSerieGruposPagos));
  switch (TipoVencimientos) {
    case 1:
      // With a series given, groups are still let in beside it, since they carry their own series;
      // without one there is no condition at all.
      if (!s.isEmpty()) f << (Igual(C("SER"), s) || agrupadas);
      break;
    case 2:
      f << agrupadas;
      break;
    case 3:
      // A given series is matched as it stands; only without one must the two grouping series be
      // shut out by name.
      if (!s.isEmpty()) f << Igual(C("SER"), s);
      else f << (Distinto(C("SER"), C(kSerieGruposDocumento)) && Distinto(C("SER"), C(kSerieGruposPagos)));
      break;
    default:
      break;
  }
}

}  // namespace

// A subaccount of a file of the current company; empty when not found.
TCuentaDocumento LeerCuentaDocumento(int Fichero, const QString& Codigo) {
  TCuentaDocumento c;
  c.Codigo = Codigo.trimmed();
  // No query for a blank code; the result says not found and its texts stay empty.
  if (c.Codigo.isEmpty()) return c;
  const QList<TFilaDatos> filas =
      LeerFilasFichero(Fichero, QString(), 0, TCadenaFiltro{Igual(C("COD"), Codigo.trimmed())});
  if (filas.isEmpty()) return c;
  const TFilaDatos& f = filas.first();
  c.Encontrada = true;
  c.Nombre = TextoFila(f, "NOM");
  c.Direccion = TextoFila(f, "DIR");
  c.Postal = static_cast<int>(EnteroFila(f, "POS"));
  c.Poblacion = TextoFila(f, "POB");
  c.Provincia = TextoFila(f, "PRO");
  c.NombreEntidad = TextoFila(f, "NOMENT");
  c.NombreSucursal = TextoFila(f, "NOMSUC");
  c.Entidad = static_cast<int>(EnteroFila(f, "CODENT"));
  c.Sucursal = static_cast<int>(EnteroFila(f, "CODSUC"));
  c.DC = static_cast<int>(EnteroFila(f, "DC"));
  // Held as a double because ten digits do not fit in a 32-bit int; a double keeps whole numbers
  // of that size exact.
  c.CuentaBanco = RealFila(f, "CTABAN");
  c.CCC = TextoFila(f, "CCC");
  return c;
}

namespace {

// What is read from an entry header. When none is found the defaults remain, so callers can copy
// the texts and amounts without testing each one.
struct TCabeceraLeida {
  bool Encontrada = false;
  QString Factura;
  int FechaFactura = 0;
  int Fecha = 0;
  double Total = 0.0;
  QString Cuenta;
  QString CuentaVencimiento;
  QString NombreCliente;
};

TCabeceraLeida LeerCabecera(const QString& Ejercicio, const QString& Serie, qint64 Documento) {
  TCabeceraLeida c;
  const QList<TFilaDatos> filas = LeerFilasFichero(
      6, QString(), 0,
      TCadenaFiltro{Igual(C("EJE"), Ejercicio), Igual(C("SER"), Serie), Igual(C("COD"), Documento)});
  if (filas.isEmpty()) return c;
  const TFilaDatos& f = filas.first();
  c.Encontrada = true;
  c.Factura = TextoFila(f, "FAC");
  c.FechaFactura = static_cast<int>(EnteroFila(f, "FECFAC"));
  c.Fecha = static_cast<int>(EnteroFila(f, "FEC"));
  c.Total = RealFila(f, "TOTFAC");
  c.Cuenta = TextoFila(f, "CLIPRO");
  c.CuentaVencimiento = TextoFila(f, "CTAVEN");
  c.NombreCliente = TextoFila(f, "NOMCLI");
  return c;
}

// The invoice's own date wins; the entry's date stands in when the former is 0.
QString FechaFacturaTexto(int FechaFactura, int Fecha) { return FechaATexto(FechaFactura != 0 ? FechaFactura : Fecha); }

// Reads from the record on which the file is currently placed, so the file must have been located
// first. A value left unset converts to empty text or 0.
QVariant Campo(int Fichero, const char* Nombre) {
  QVariant v;
  LeerCampo(Fichero, C(Nombre), v);
  return v;
}

// The previous company database of a member's period: BDANT of the period
// whose ANT is that period, when the member is not of the default period.
QString BaseAnterior(const QString& Ejercicio) {
  // An empty result sends the caller to the current company's own header file. Otherwise the first
  // period in COD order with a non-blank BDANT gives the database.
  if (Ejercicio == ParametrosActual().PeriodoDefecto.trimmed()) return QString();
  const QList<TFilaDatos> periodos =
      LeerFilasFichero(20, C("COD"), 0, TCadenaFiltro{Igual(C("ANT"), Ejercicio)});
  for (const TFilaDatos& p : periodos) {
    const QString base = TextoFila(p, "BDANT");
    if (!base.isEmpty()) return base;
  }
  return QString();
}

QList<TFacturaMiembro> LeerMiembros(const TVencimientoDocumento& v, int Limite) {
  QList<TFacturaMiembro> r;
  // The group's number is kept in a different column for each grouping series: the document number
  // for one, the due-date number for the other.
  const qint64 agr = v.Serie == C(kSerieGruposDocumento) ? v.Documento : v.Numero;
  // The order also decides which members survive the limit: with 15 members and a limit of 12, the
  // last three by period, series, document and number are left out.
  const QList<TFilaDatos> filas = LeerFilasFichero(
      27, C("EJE,SER,DOC,NUM"), 0,
      TCadenaFiltro{Igual(C("AGR"), agr), Igual(C("CLIPRO"), v.Cuenta), Igual(C("VEN"), v.Vencimiento)});
  for (const TFilaDatos& f : filas) {
    if (r.size() >= Limite) break;
    TFacturaMiembro m;
    m.Importe = RealFila(f, "IMP");
    m.Vencimiento = static_cast<int>(EnteroFila(f, "VEN"));
    const QString eje = TextoFila(f, "EJE"), ser = TextoFila(f, "SER");
    const qint64 doc = EnteroFila(f, "DOC");
    const QString base = BaseAnterior(eje);
    TAplicacion* a = ObtenerAplicacion();
    if (!base.isEmpty() && a) {
      // The previous company's header through the engine; a code that is not
      // a company, or a database that is not there, leaves the line empty.
      m.Anterior = true;
      // Only file 6 of the other company is attached, for the life of this block. Its reads must
      // go through otra.Fichero(6), as a plain 6 means the current company.
      TEmpresaAdjunta otra(*a, base, {6});
      // Locating the record is what places the file for the Campo reads that follow, so it has to
      // succeed before them.
      if (otra.Abierta() && LocalizarRegistro3Claves(otra.Fichero(6), eje, ser, doc)) {
        m.Cabecera = true;
        m.Factura = Campo(otra.Fichero(6), "FAC").toString().trimmed();
        m.FechaFactura = FechaFacturaTexto(Campo(otra.Fichero(6), "FECFAC").toInt(), Campo(otra.Fichero(6), "FEC").toInt());
        m.Total = Campo(otra.Fichero(6), "TOTFAC").toDouble();
      }
    } else {
      const TCabeceraLeida c = LeerCabecera(eje, ser, doc);
      m.Cabecera = c.Encontrada;
      m.Factura = c.Factura;
      // Without a header the date stays empty instead of formatting a 0.
      m.FechaFactura = c.Encontrada ? FechaFacturaTexto(c.FechaFactura, c.Fecha) : QString();
      m.Total = c.Total;
    }
    r << m;
  }
  return r;
}

// Picks between two accounts already read, according to the plan. The same rule serves the party
// and the bank; the caller passes the matching pair of columns.
QString CuentaDe(TOrigenCuenta Origen, bool Agrupacion, const QString& DeCabecera, const QString& DeVencimiento) {
  switch (Origen) {
    case TOrigenCuenta::Cabecera:
      return DeCabecera;
    case TOrigenCuenta::Vencimiento:
      return DeVencimiento;
    case TOrigenCuenta::VencimientoSiAgrupacion:
      return Agrupacion ? DeVencimiento : DeCabecera;
  }
  return QString();
}

}  // namespace

bool SerieAgrupacion(const QString& Serie) {
  const QString s = Serie.trimmed();
  return s == C(kSerieGruposDocumento) || s == C(kSerieGruposPagos);
}

TCadenaFiltro FiltroEmisionDocumentos(const TSeleccionDocumentos& s) {
  TCadenaFiltro f;
  // Grouped selections take types 200 and 2000, ungrouped ones type 2, and the rest all three.
  switch (s.TipoVencimientos) {
    case 2:
      f << (Igual(C("TIP"), 200) || Igual(C("TIP"), 2000));
      break;
    case 3:
      f << Igual(C("TIP"), 2);
      break;
    default:
      f << (Igual(C("TIP"), 2) || Igual(C("TIP"), 200) || Igual(C("TIP"), 2000));
      break;
  }
  // The three ranges exclude one another, in this order: a non-zero first document makes both date
  // ranges ignored, and a non-zero first due date makes the validation range ignored.
  if (s.DocumentoInicial != 0) {
    f << Igual(C("EJE"), s.Periodo.trimmed());
    ReglaSeries(f, s.TipoVencimientos, s.SerieDocumentos);
    f << MayorIgual(C("DOC"), s.DocumentoInicial) << MenorIgual(C("DOC"), s.DocumentoFinal);
  } else if (s.FechaInicial != 0) {
    ReglaSeries(f, s.TipoVencimientos, s.SerieVencimientos);
    f << MayorIgual(C("VEN"), s.FechaInicial) << MenorIgual(C("VEN"), s.FechaFinal);
  } else {
    // No series applies to the validation range, so type 1 adds no series condition and type 3
    // only shuts out the groups.
    ReglaSeries(f, s.TipoVencimientos, QString());
    f << MayorIgual(C("FECVAL"), s.FecIniValidacion) << MenorIgual(C("FECVAL"), s.FecFinValidacion);
  }
  if (s.Situacion == 2) f << CondicionMarcaPuesta(C("VAL")) << CondicionMarcaVacia(C("LIS"));
  else if (s.Situacion == 3) f << CondicionMarcaPuesta(C("VAL")) << CondicionMarcaPuesta(C("LIS"));
  // A due date that belongs to a group carries the group's number in AGR and is printed through
  // the group, so it is left out here. Null and 0 both mean no group.
  f << (Igual(C("AGR"), 0) || EsNulo(C("AGR")));
  if (!s.Tipo.trimmed().isEmpty()) f << Igual(C("TIPVEN"), s.Tipo.trimmed());
  return f;
}

QList<TVencimientoDocumento> LeerVencimientosDocumentos(const TSeleccionDocumentos& Seleccion) {
  QList<TVencimientoDocumento> r;
  // The linked columns TIP_28_TIPVEN and MON_20_EJE bring the type's kind and the period's
  // currency with each row, so no further lookup is needed per due date.
  const TConsultaAbierta q(AbrirConsulta(
      FicheroVencimientos, C("VEN,EJE,SER,DOC,NUM"),
      C("EJE,SER,DOC,NUM,VEN,IMP,FEC,FAC,CON,CLIPRO,COBPAG,TIP_28_TIPVEN,MON_20_EJE"), 0,
      FiltroEmisionDocumentos(Seleccion)));
  if (!q) return r;
  // Borrowed from q, which must outlive it and the two lambdas that capture it.
  TClientDataSet* c = q.get();
  auto texto = [c](const char* n) { return c->FieldByName(C(n))->AsString().trimmed(); };
  auto entero = [c](const char* n) { return c->FieldByName(C(n))->AsInteger(); };
  // Rows are copied out in full, so the run walks a list and not an open query while it changes
  // LIS, a column the selection itself can filter on.
  for (c->First(); !c->Eof(); c->Next()) {
    TVencimientoDocumento v;
    v.Ejercicio = texto("EJE");
    v.Serie = texto("SER");
    v.Documento = entero("DOC");
    v.Numero = static_cast<int>(entero("NUM"));
    v.Vencimiento = static_cast<int>(entero("VEN"));
    v.Importe = c->FieldByName(C("IMP"))->AsFloat();
    v.Fecha = static_cast<int>(entero("FEC"));
    v.Factura = texto("FAC");
    v.Concepto = texto("CON");
    v.Cuenta = texto("CLIPRO");
    v.CobroPago = texto("COBPAG");
    v.TipoDocumento = static_cast<int>(entero("TIP_28_TIPVEN"));
    v.Moneda = static_cast<int>(entero("MON_20_EJE"));
    r << v;
  }
  return r;
}

TPlanDocumento PlanForma(TFormaDocumento Forma, int ModeloTexto) {
  TPlanDocumento p;
  p.Forma = Forma;
  p.ModeloTexto = ModeloTexto;
  // Layouts without a case keep the defaults, with party and bank both taken from the entry
  // header.
  switch (Forma) {
    case TFormaDocumento::TF60C:
      // Only the bank moves to the due date; the party remains the header's.
      p.Banco = TOrigenCuenta::Vencimiento;
      break;
    case TFormaDocumento::TF60D:
      p.Parte = p.Banco = TOrigenCuenta::VencimientoSiAgrupacion;
      p.VarianteAgrupacion = true;
      // The number of invoice lines read for a group; left at 0, no members are read.
      p.Miembros = 10;
      break;
    case TFormaDocumento::PagareTolsen:
    case TFormaDocumento::Cheque1:
      p.Parte = p.Banco = TOrigenCuenta::VencimientoSiAgrupacion;
      p.VarianteAgrupacion = true;
      p.Miembros = 12;
      break;
    case TFormaDocumento::Pagare11:
      p.Parte = TOrigenCuenta::Vencimiento;
      break;
    case TFormaDocumento::CartaMoriel:
      p.Parte = TOrigenCuenta::VencimientoSiAgrupacion;
      break;
    case TFormaDocumento::Texto:
      // The notes print the due date's party; model 12 its payee, the
      // letter's party.
      p.Parte = ModeloTexto == 12 ? TOrigenCuenta::VencimientoSiAgrupacion : TOrigenCuenta::Vencimiento;
      break;
    default:
      break;
  }
  return p;
}

QList<TPlanDocumento> PlanesDocumento(int Documento, int ModeloRecibo, int ModeloPagare) {
  using F = TFormaDocumento;
  switch (Documento) {
    case 1:
      // Kinds 1 and 4 both look at the receipt model, and only kind 2 goes on to the
      // promissory-note table.
      if (ModeloRecibo == 1) return {PlanForma(F::Cheque1)};
      return {};
    case 4:
      if (ModeloRecibo == 0 || ModeloRecibo == 1) return {PlanForma(F::TF60B)};
      return {};
    case 2:
      break;
    default:
      return {};
  }
  // The promissory-note models of file 12 record 1.
  struct TModelo {
    int Modelo;
    F Forma;
    int Texto;
    bool Carta;
  };
  // Each entry gives the model, its layout, the text layout number and whether a letter goes with
  // it. Models 0 and 1 share a layout; a number not listed, such as 16, gives no plan.
  static constexpr std::array<TModelo, 19> kModelos{{
      {0, F::TF60A, 0, false},   {1, F::TF60A, 0, false},       {2, F::TF60C, 0, false},
      {3, F::Texto, 3, false},   {4, F::TF60D, 0, false},       {5, F::Texto, 5, false},
      {6, F::Texto, 6, false},   {7, F::TF60E, 0, false},       {8, F::Pagare8, 0, false},
      {9, F::Pagare9, 0, false}, {10, F::Texto, 10, false},     {11, F::Pagare11, 0, false},
      {12, F::Texto, 12, false}, {13, F::PagareTolsen, 0, false}, {14, F::Texto, 14, false},
      {15, F::Texto, 15, false}, {30, F::Texto, 12, true},      {31, F::Texto, 15, true},
      {32, F::Texto, 6, true},
  }};
  for (const TModelo& m : kModelos) {
    if (m.Modelo != ModeloPagare) continue;
    QList<TPlanDocumento> r;
    // The letter goes before its note, and the run produces plans in list order: model 30 gives
    // the letter, then text layout 12.
    if (m.Carta) r << PlanForma(F::CartaMoriel);
    r << PlanForma(m.Forma, m.Texto);
    return r;
  }
  return {};
}

int FicheroSubcuentasDocumento(int FechaCabecera, int FechaVencimiento, bool Agrupacion, bool Variante) {
  // Dates are yyyymmdd, so dividing by 10000 leaves the year: 20071231 gives 2007 and the older
  // file, 20080101 gives 2008 and the newer one. A date of 0 falls to the older file here.
  if (!Variante) return FechaCabecera / 10000 <= 2007 ? FicheroSubcuentas1990 : FicheroSubcuentas2008;
  const int ano = (Agrupacion ? FechaVencimiento : FechaCabecera) / 10000;
  // With the variant a year of 0 goes to the newer file, unlike the plain rule above, so it is
  // tested before the comparison.
  if (ano == 0) return FicheroSubcuentas2008;
  return ano <= 2007 ? FicheroSubcuentas1990 : FicheroSubcuentas2008;
}

QString TCuentaDocumento::LineaPoblacion(bool SoloSinPostal) const {
  if (!Encontrada) return QString();
  // Without the flag a postal code of 0 is printed as "00000" before the town.
  if (SoloSinPostal && Postal == 0) return Poblacion;
  return Digitos(Postal, 5) + QLatin1Char(' ') + Poblacion;
}

QString TCuentaDocumento::LineaPoblacionBanco(bool SoloSinPostal) const {
  if (!Encontrada) return QString();
  if (SoloSinPostal && Postal == 0) return Poblacion;
  return Digitos(Postal, 5) + QStringLiteral(" - ") + Poblacion;
}

QString TCuentaDocumento::TextoEntidad() const { return Encontrada ? Digitos(Entidad, 4) : QString(); }
QString TCuentaDocumento::TextoSucursal() const { return Encontrada ? Digitos(Sucursal, 4) : QString(); }
QString TCuentaDocumento::TextoDC() const { return Encontrada ? Digitos(DC, 2) : QString(); }
QString TCuentaDocumento::TextoCuenta() const {
  // The cast drops any fraction before padding, so 12345678 gives "0012345678".
  return Encontrada ? Digitos(static_cast<qint64>(CuentaBanco), 10) : QString();
}
// Needs no test of Encontrada, because CCC is filled only when the subaccount was found.
QString TCuentaDocumento::IBAN() const { return CCC.isEmpty() ? QString() : CCCaIBAN(CCC, true); }

QString TValoresDocumento::FechaLetra(int Dia, int Mes, int Ano, bool Mayusculas) {
  return QString::number(Dia) + QStringLiteral(" de ") + NombreMes(Mes, Mayusculas) + QStringLiteral(" de ") +
         QString::number(Ano);
}

QString TValoresDocumento::VencimientoLetra() const {
  const int v = Vencimiento.Vencimiento;
  // For 20140305 the remainder by 100 is 5, 201403 by 100 leaves 3, and the division by 10000
  // gives 2014.
  return FechaLetra(v % 100, v / 100 % 100, v / 10000);
}

QStringList TValoresDocumento::ImporteLetra(int Ancho, bool ConMoneda) const {
  // The currency flag picks the wording of the amount and, below, the word after it; both must
  // follow Pesetas or the two would disagree.
  QString t = ImporteEnLetra(true, !Pesetas, Vencimiento.Importe).trimmed();
  if (ConMoneda) t += Pesetas ? QStringLiteral(" PESETAS") : QStringLiteral(" EUROS");
  return DividirTexto(t, Ancho, 2);
}

QStringList TValoresDocumento::ImporteLetraEuros(int Ancho, const QString& Antes, const QString& Despues) const {
  // The texts before and after are joined to the amount before the cut, so they count towards the
  // width of the two lines.
  return DividirTexto(Antes + ImporteEnLetra(true, true, Vencimiento.Importe).trimmed() + QStringLiteral(" EUROS") + Despues,
                      Ancho, 2);
}

TValoresDocumento ValoresDocumento(const TVencimientoDocumento& v, const TPlanDocumento& Plan, int FechaEmision) {
  TValoresDocumento d;
  d.Vencimiento = v;
  d.Agrupacion = SerieAgrupacion(v.Serie);
  d.Pesetas = v.Moneda == 1;
  const TAplicacion* a = ObtenerAplicacion();
  // Tells the application's currency, apart from the document's own in Pesetas; false when there
  // is no application object.
  d.AplicacionPesetas = a && a->Moneda != MoEuros;
  // Read first, because its date helps choose the subaccount file and its accounts may be the
  // party and the bank.
  const TCabeceraLeida c = LeerCabecera(v.Ejercicio, v.Serie, v.Documento);
  d.Cabecera = c.Encontrada;
  d.Factura = c.Factura;
  d.FechaFactura = c.Encontrada ? FechaFacturaTexto(c.FechaFactura, c.Fecha) : QString();
  d.TotalFactura = c.Total;
  // Left empty without a header, so that a formatted zero is not shown as an invoice total.
  d.TotalFacturaTexto = c.Encontrada ? ImporteATexto(true, c.Total) : QString();
  d.FechaAsiento = c.Fecha;
  d.NombreCliente = c.NombreCliente;
  d.FechaEmision = FechaEmision;
  d.Dia = FechaEmision % 100;
  d.Mes = FechaEmision / 100 % 100;
  d.Ano = FechaEmision / 10000;
  d.FechaEmisionLetra = TValoresDocumento::FechaLetra(d.Dia, d.Mes, d.Ano);
  // Series, document and due-date number with dots: series A, document 123, number 2 give
  // "A.123.2".
  d.NumeroDocumento = v.Serie + QLatin1Char('.') + QString::number(v.Documento) + QLatin1Char('.') +
                      QString::number(v.Numero);
  d.ImporteTexto = ImporteATexto(true, v.Importe);
  // Must come before the two account reads, which use this file. The due date's own FEC counts
  // only for a group under a variant plan.
  d.FicheroSubcuentas = FicheroSubcuentasDocumento(c.Fecha, v.Fecha, d.Agrupacion, Plan.VarianteAgrupacion);
  d.Parte = LeerCuentaDocumento(d.FicheroSubcuentas, CuentaDe(Plan.Parte, d.Agrupacion, c.Cuenta, v.Cuenta));
  // The header's CTAVEN is paired with the due date's COBPAG, while the party pairs the CLIPRO of
  // each.
  d.Banco =
      LeerCuentaDocumento(d.FicheroSubcuentas, CuentaDe(Plan.Banco, d.Agrupacion, c.CuentaVencimiento, v.CobroPago));
  const TParametrosActual& p = ParametrosActual();
  d.Empresa = p.Nombre;
  d.DireccionEmpresa = p.Direccion;
  d.PostalEmpresa = p.CodigoPostal;
  d.PoblacionEmpresa = p.Poblacion;
  d.ProvinciaEmpresa = p.Provincia;
  d.TelefonoEmpresa = p.Telefono;
  d.FaxEmpresa = p.Fax;
  // Members are read only when the layout lists them and the due date is a group; otherwise the
  // list stays empty.
  if (Plan.Miembros > 0 && d.Agrupacion) d.Miembros = LeerMiembros(v, Plan.Miembros);
  return d;
}

namespace {

// The four columns together identify the due date. The mark written is the one that situations 2
// and 3 of the selection test.
void Marcar(const TVencimientoDocumento& v) {
  ModificarRegistrosCondicion(FicheroVencimientos, C("LIS"), C("*"),
                              TCadenaFiltro{Igual(C("EJE"), v.Ejercicio), Igual(C("SER"), v.Serie),
                                            Igual(C("DOC"), v.Documento), Igual(C("NUM"), v.Numero)});
}

int ModeloParametros(const char* Columna) {
  const QList<TFilaDatos> filas = LeerFilasFichero(12, QString(), 0, TCadenaFiltro{Igual(C("COD"), 1)});
  // Without record 1 the model is 0, which still prints for kinds 2 and 4 but gives no layout for
  // kind 1.
  return filas.isEmpty() ? 0 : static_cast<int>(EnteroFila(filas.first(), Columna));
}

}  // namespace

TResultadoEmision EmitirDocumentos(const TSeleccionDocumentos& Seleccion, int FechaEmision,
                                   TSalidaDocumentos& Salida, const std::function<void(const QString&)>& Progreso) {
  TResultadoEmision r;
  // A due date without a type has kind 0, so a selection of kind 0 would match those; it is
  // stopped before any reading.
  if (Seleccion.Documento == 0) return r;
  const QList<TVencimientoDocumento> vencimientos = LeerVencimientosDocumentos(Seleccion);
  // The notes of the open page of model 11, marked once the page is out.
  QList<TVencimientoDocumento> pagina;
  // Marks the notes only once Terminar succeeds. A failure adds one error for the whole page and
  // leaves all its notes unmarked; the page is emptied either way, so the next one starts clean.
  auto sacarPagina = [&] {
    if (pagina.isEmpty()) return;
    QString error;
    if (Salida.Terminar(error)) {
      for (const TVencimientoDocumento& v : pagina) Marcar(v);
      r.Marcados += static_cast<int>(pagina.size());
    } else {
      r.Errores << error;
    }
    pagina.clear();
  };
  for (const TVencimientoDocumento& v : vencimientos) {
    // The kind is not among the query's conditions, so the other kinds are dropped here.
    if (v.TipoDocumento != Seleccion.Documento) continue;
    if (Progreso) Progreso(QStringLiteral("Serie: ") + v.Serie + QStringLiteral(" Documento: ") + QString::number(v.Documento));
    // The models are read for every due date.
    const QList<TPlanDocumento> planes =
        PlanesDocumento(Seleccion.Documento, ModeloParametros("MODREC"), ModeloParametros("MODPAG"));
    // Starts as true, so a due date with no plans passes through the loop untouched and is marked
    // at the end.
    bool producido = true, enPagina = false;
    QString error;
    for (const TPlanDocumento& plan : planes) {
      // Built for each plan and not once per due date, since the plan decides where the party and
      // the bank come from.
      TValoresDocumento valores = ValoresDocumento(v, plan, FechaEmision);
      if (plan.Forma == TFormaDocumento::Pagare11) {
        // A full page goes out before the new note takes its place: for the fourth note the page
        // is emptied and its place is 1 again.
        if (pagina.size() == 3) sacarPagina();
        valores.NotaPagina = static_cast<int>(pagina.size()) + 1;
        enPagina = true;
      }
      // The first failure stops the remaining plans: if the letter of model 30 fails, its note is
      // not tried, and the due date stays unmarked.
      if (!Salida.Producir(plan, valores, error)) {
        producido = false;
        break;
      }
    }
    if (!producido) {
      r.Errores << error;
      continue;
    }
    // Joins the page only after being produced, so a failed note takes no place. Its mark and its
    // count wait for sacarPagina.
    if (enPagina) {
      pagina << v;
      continue;
    }
    Marcar(v);
    ++r.Marcados;
  }
  // Outputs the last page even when it is not full: of seven notes, two pages of three go out in
  // the loop and the seventh here.
  sacarPagina();
  return r;
}
