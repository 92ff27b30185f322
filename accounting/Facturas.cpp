/*
 * Turns an invoice record into an accounting entry: header, lines, expense and due-date details,
 * analytical rows and the subaccounts they need. ContabilizarFactura drives it: it gathers
 * descriptions and accounts in a TPreparacion, checks the header, and works inside one
 * transaction. TLineasFactura builds the lines in memory and adds up the invoice's debit and
 * credit totals, which the header then takes, so the lines must come first. An invoice marked
 * VienedeFacturas has its lines replaced and its header totals updated, while the details are left
 * alone.
 */
#include "accounting/Facturas.h"

#include <QVariant>

#include "accounting/Asientos.h"
#include "accounting/CuentasIVA.h"
#include "accounting/ImportesFactura.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/PlanCuentas.h"
#include "accounting/RegistrosContables.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/TransaccionAsiento.h"
#include "accounting/Asiento.h"

const char* const kSinCuentasIVA = "No se han cargado las subcuentas de I.V.A. de la empresa";

// These codes are stored as TIPFAC and also select the VAT subaccount in BuscarCuentaIVA. Code 10
// is absent because PrepararCuentas uses it for the surcharge.
int TipoOperacionGrupo(GruposdeFacturas Grupo) {
  switch (Grupo) {
    case gfInterior: return 1;
    case gfIntracomunitaria: return 2;
    case gfImporExpor: return 3;
    case gfBienesInversion: return 4;
    case gfCertificacion: return 5;
    case gfIntraServicios: return 7;
    case gfSujetoPasivo: return 6;
    case gfIntraBInversion: return 8;
    case gfImporBInversion: return 9;
    case gfAgraria: return 11;
  }
  // Reached only with a value outside the enumeration.
  return 0;
}

bool EsGrupoAutorrepercutido(GruposdeFacturas Grupo) {
  // These four groups are operations 2, 7, 6 and 8. PrepararCuentas lists the same codes when it
  // looks up the self-charged accounts, so a change here must be made there too.
  return Grupo == gfIntracomunitaria || Grupo == gfIntraServicios || Grupo == gfSujetoPasivo ||
         Grupo == gfIntraBInversion;
}

void InicializarRegistroFactura(RegistroFactura& Factura) { Factura = RegistroFactura(); }

TArreglo<double, 1, 4> CuotasAutorrepercutidas(const RegistroFactura& Factura) {
  TArreglo<double, 1, 4> r;
  // The last slot with a quota, which will absorb the rounding difference.
  int ultima = 0;
  for (int i = 1; i <= 4; ++i) {
    r[i] = Factura.CuotaIVA[i];
    if (Factura.CuotaIVA[i] != 0.0) ultima = i;
  }
  // With no non-deductible part, the self-charged quotas equal the deductible ones.
  if (ultima == 0 || Factura.ImpProrrata == 0.0) return r;
  // Each slot carries its own full quota; the last one takes what is left of
  // the non-deductible amount, so that the lines add up to the quotas plus
  // ImpProrrata whatever the rounding.
  double resto = Factura.ImpProrrata;
  // Bases of 1000 at 21% and 500 at 10%, half deductible, have quotas 105 and 25 and ImpProrrata
  // 130. Slot 1 takes its full 210 and leaves 130 - 105 = 25; slot 2 takes 25 + 25 = 50. The
  // total, 260, is 130 of quotas plus 130.
  for (int i = 1; i < ultima; ++i) {
    if (Factura.CuotaIVA[i] == 0.0) continue;
    const double completa = CuotaFactura(Factura.BaseIVA[i], Factura.PorcentajeIVA[i]);
    r[i] = completa;
    resto = RedondearImporte(resto - (completa - Factura.CuotaIVA[i]));
  }
  r[ultima] = RedondearImporte(Factura.CuotaIVA[ultima] + resto);
  return r;
}

namespace {

QString TextoDe(const TFilaDatos& f, const char* Columna) {
  return f.value(QLatin1String(Columna)).toString().trimmed();
}

qint64 EnteroDe(const TFilaDatos& f, const char* Columna) {
  const QVariant v = f.value(QLatin1String(Columna));
  // The column may arrive as text or as a number, so text goes through TextoAEntero and the rest
  // is converted directly.
  if (v.typeId() == QMetaType::QString) return TextoAEntero(v.toString());
  return v.toLongLong();
}

TFilaDatos PrimeraFila(int Fichero, const TCadenaFiltro& Filtro) {
  const QList<TFilaDatos> filas = LeerFilasFichero(Fichero, QString(), 0, Filtro);
  // When nothing matches, a default row comes back and the caller does not need to test for it.
  return filas.isEmpty() ? TFilaDatos() : filas.first();
}

// What the three stages of one posting share.
struct TPreparacion {
  // 0 when posting to the current books and 8000 otherwise; added to a file number, it turns 67
  // into 8067.
  int d = 0;  // file offset
  bool Emitida = true;
  // The 'D' mark of the operating and justification rows: an asterisk, or one blank.
  QString Marca;
  QString DescripcionCP;
  QString DescripcionGI;
  int Operacion = 0;
  TArreglo<QString, 1, 4> CuentaIVA;
  TArreglo<QString, 1, 4> CuentaAutorrepercutida;
  TArreglo<QString, 1, 4> CuentaRecargo;
  QString CuentaRetencion;
  // These three are filled by ContabilizarFactura before PrepararCuentas runs, and only for the
  // two withholding types that use them.
  QString RetModulos;
  QString RetNegocioEmi;
  QString RetNegocioRec;
};

// The description of a mode of the series settings.
QString DescripcionModo(const RegistroFactura& F, const TPreparacion& p, qint64 Modo, const QVariant& Codigo) {
  const QString prefijo = p.Emitida ? QStringLiteral("N/Factura Nº ") : QStringLiteral("S/Factura Nº ");
  switch (Modo) {
    case 1: return F.NombreCP;
    case 2: return prefijo + F.Factura;
    case 3: return F.Factura + QLatin1Char('-') + F.NombreCP;
    case 4: {
      // The code may be text or a number according to its column. Blank, null or 0 means no
      // description, and the query on file 19 is spared.
      const bool vacio = Codigo.typeId() == QMetaType::QString ? Codigo.toString().trimmed().isEmpty()
                                                                : (Codigo.isNull() || Codigo.toLongLong() == 0);
      if (vacio) return QString();
      const TFilaDatos fila = PrimeraFila(19 + p.d, Igual(QStringLiteral("COD"), Codigo));
      return TextoDe(fila, "NOM");
    }
    default: return QString();
  }
}

void PrepararDescripciones(const RegistroFactura& F, TPreparacion& p) {
  // A concept written on the invoice wins for both descriptions, and the series settings are not
  // read.
  if (!F.Concepto.isEmpty()) {
    p.DescripcionCP = F.Concepto;
    p.DescripcionGI = F.Concepto;
    return;
  }
  // The settings are sought first under the invoice's own series, then under the general series TE
  // (issued) or TR (received). If neither exists, a fixed text with the invoice number is used.
  QList<TFilaDatos> filas =
      LeerFilasFichero(67 + p.d, QString(), 0, {Igual(QStringLiteral("COD"), 1), Igual(QStringLiteral("SER"), F.Serie)});
  if (filas.isEmpty())
    filas = LeerFilasFichero(67 + p.d, QString(), 0,
                             {Igual(QStringLiteral("COD"), 1),
                              Igual(QStringLiteral("SER"), p.Emitida ? QStringLiteral("TE") : QStringLiteral("TR"))});
  if (filas.isEmpty()) {
    const QString texto =
        F.Factura.isEmpty() ? QString()
                            : (p.Emitida ? QStringLiteral("N/Factura Nº ") : QStringLiteral("S/Factura Nº ")) + F.Factura;
    p.DescripcionCP = texto;
    p.DescripcionGI = texto;
    return;
  }
  const TFilaDatos& f = filas.first();
  // CONCP governs the text of the counterparty, tax and withholding lines; CONGI governs the
  // expense or income lines that have no concept of their own.
  p.DescripcionCP = DescripcionModo(F, p, EnteroDe(f, "CONCP"), f.value(QStringLiteral("NCONCP")));
  p.DescripcionGI = DescripcionModo(F, p, EnteroDe(f, "CONGI"), f.value(QStringLiteral("NCONGI")));
}

void PrepararCuentas(bool Actual, const RegistroFactura& F, TPreparacion& p) {
  for (int i = 1; i <= 4; ++i) {
    // Accounts are looked up only for slots that carry a quota. The others stay empty, and
    // TLineasFactura skips them by the same test.
    if (F.CuotaIVA[i] != 0.0) {
      p.CuentaIVA[i] = BuscarCuentaIVA(p.Emitida, p.Operacion, F.PorcentajeIVA[i]);
      // A received invoice with self-charged VAT needs a second account, taken from the issued
      // side: the tax is deducted in one and owed in the other.
      if (!p.Emitida && (p.Operacion == 2 || p.Operacion == 6 || p.Operacion == 7 || p.Operacion == 8))
        p.CuentaAutorrepercutida[i] = BuscarCuentaIVA(true, p.Operacion, F.PorcentajeIVA[i]);
    }
    if (F.CuotaRecargo[i] != 0.0) p.CuentaRecargo[i] = BuscarCuentaIVA(p.Emitida, 10, F.PorcentajeRecargo[i]);
  }
  // The professionals' and premises rentals' subaccounts.
  QString profEmi;
  QString profRec;
  QString alqEmi;
  QString alqRec;
  // The current books have these accounts loaded in memory; the others are read from row 1 of file
  // 8012.
  if (Actual) {
    const ParametrosCon& c = ParametrosConActual();
    profEmi = c.CuentaRetenProfesionalesEmi;
    profRec = c.CuentaRetenProfesionalesRec;
    alqEmi = c.CuentaRetenAlquileresLocEmi;
    alqRec = c.CuentaRetenAlquileresLocRec;
  } else {
    const TFilaDatos fila = PrimeraFila(8012, Igual(QStringLiteral("COD"), 1));
    profEmi = TextoDe(fila, "RETEMI");
    profRec = TextoDe(fila, "RETREC");
    alqEmi = TextoDe(fila, "RALEMI");
    alqRec = TextoDe(fila, "RALREC");
  }
  // Needs p.Emitida and the accounts gathered earlier in p. trModulos uses one account for both
  // directions, while trOtras takes the one written on the invoice.
  switch (F.TipoRetencion) {
    case trNinguna: p.CuentaRetencion.clear(); break;
    case trProfesionales:
    case trAgricultores: p.CuentaRetencion = p.Emitida ? profEmi : profRec; break;
    case trAlquileres: p.CuentaRetencion = p.Emitida ? alqEmi : alqRec; break;
    case trOtras: p.CuentaRetencion = F.CuentaRetencion; break;
    case trModulos: p.CuentaRetencion = p.RetModulos; break;
    case trAlquileresNegocio: p.CuentaRetencion = p.Emitida ? p.RetNegocioEmi : p.RetNegocioRec; break;
  }
}

QString Marcado(bool Valor) { return Valor ? QStringLiteral("*") : QString(); }

// The invoice's columns of the entry header, beside those every header has.
void DatosCabecera(const RegistroFactura& F, const TPreparacion& p, TCabeceraAsiento& c) {
  // Expenses are rounded at each addition; bases and quotas are rounded once, when they are stored
  // in TOTBAS and TOTCUO.
  double gastos = 0.0;
  for (int i = 1; i <= 100; ++i) gastos = RedondearImporte(gastos + F.ImporteGI[i]);
  double bases = 0.0;
  double cuotas = 0.0;
  for (int i = 1; i <= 4; ++i) {
    bases += F.BaseIVA[i];
    cuotas += F.CuotaIVA[i] + F.CuotaRecargo[i];
  }
  c.Fecha = F.Fecha;
  c.Doble = F.Doble;
  c.Concepto = p.DescripcionCP;
  c.Tipo = p.Emitida ? 1 : 2;
  c.TipoIntroduccion = 1;
  // The totals come from the lines, so TLineasFactura::Grabar must have run before this function.
  c.Debe = F.TotalDebe;
  c.Haber = F.TotalHaber;
  TValoresAsiento& o = c.Otros;
  // Two values have defaults: an invoice date of 0 is stored as the entry date, and an operation
  // key of 0 as 1.
  o.Entero("TIPFAC", p.Operacion)
      .Texto("CLIPRO", F.CuentaCP)
      .Texto("FAC", F.Factura)
      .Importe("IMP", F.Suplidos)
      .Importe("TOTFAC", F.Total)
      .Texto("NOMCLI", F.NombreCP)
      .Texto("CIFCLI", F.CifCP)
      .Texto("INT340", Marcado(F.Intra340))
      .Texto("PROIVA", Marcado(F.Prorrata))
      .Texto("ENMET", Marcado(F.Metalico))
      .Texto("TRAINM", Marcado(F.Inmueble))
      .Entero("FECFAC", F.FechaFactura == 0 ? F.Fecha : F.FechaFactura)
      .Entero("CLAVE", F.ClaveOper == 0 ? 1 : F.ClaveOper);
  // The names are indexed from 0 and the invoice's slots from 1, hence the i - 1 in the loops
  // below.
  static const char* const biva[] = {"BIVA1", "BIVA2", "BIVA3", "BIVA4"};
  static const char* const piva[] = {"PIVA1", "PIVA2", "PIVA3", "PIVA4"};
  static const char* const civa[] = {"CIVA1", "CIVA2", "CIVA3", "CIVA4"};
  static const char* const brec[] = {"BREC1", "BREC2", "BREC3", "BREC4"};
  static const char* const prec[] = {"PREC1", "PREC2", "PREC3", "PREC4"};
  static const char* const crec[] = {"CREC1", "CREC2", "CREC3", "CREC4"};
  for (int i = 1; i <= 4; ++i) o.Importe(biva[i - 1], F.BaseIVA[i]);
  for (int i = 1; i <= 4; ++i) o.Real(piva[i - 1], F.PorcentajeIVA[i]);
  for (int i = 1; i <= 4; ++i) o.Importe(civa[i - 1], F.CuotaIVA[i]);
  for (int i = 1; i <= 4; ++i) o.Importe(brec[i - 1], F.BaseRecargo[i]);
  for (int i = 1; i <= 4; ++i) o.Real(prec[i - 1], F.PorcentajeRecargo[i]);
  for (int i = 1; i <= 4; ++i) o.Importe(crec[i - 1], F.CuotaRecargo[i]);
  o.Importe("TOTBAS", RedondearImporte(bases)).Importe("TOTCUO", RedondearImporte(cuotas));
  // CTARET is filled only for trOtras, whose account is particular to the invoice; the other types
  // take theirs from the parameters.
  o.Importe("GASING", gastos)
      .Entero("TIPRET", static_cast<int>(F.TipoRetencion))
      .Importe("BASRET", F.BaseRetencion)
      .Real("PORRET", F.PorcentajeRetencion)
      .Importe("CUORET", F.CuotaRetencion)
      .Texto("CTARET", F.TipoRetencion == trOtras ? p.CuentaRetencion : QString())
      .Texto("TIPVEN", F.TipoVencimiento)
      .Texto("CTAVEN", F.CuentaCobroPago)
      .Texto("JUS", F.Justificante)
      .Texto("TER", F.Tercero)
      .Texto("SUB3", F.ProvAduana)
      .Texto("CONTES", F.NumeroDUA);
  // The range of grouped invoices is added to the header only when the invoice stands for a group;
  // otherwise these columns are not set.
  if (F.NumFacturasAgrupacion != 0)
    o.Entero("FAC340", F.NumFacturasAgrupacion).Texto("PRI340", F.PrimeraFactura).Texto("ULT340", F.UltimaFactura);
}

// The entry lines, in their order; the totals of the record follow every
// line (also when they are only computed).
class TLineasFactura {
 public:
  // Keeps references to the three arguments, so they must outlive the object. Factura is not const
  // because its totals grow with each line.
  TLineasFactura(RegistroFactura& Factura, const TPreparacion& Preparacion, QList<TLineaAsiento>& Lineas)
      : F(Factura), p(Preparacion), lineas(Lineas) {}

  // Fills the list in memory and writes nothing to the files. A received invoice of 100 plus 21 of
  // VAT gives debits of 100 and 21 and a credit of 121 to the counterparty; an issued one has the
  // sides reversed.
  void Grabar() {
    const bool recibida = !p.Emitida;
    // Slot 1 serves as the contra account of the closing line, and as concept and contra of the
    // VAT lines of advances, even when its own amount is zero and gives no line.
    const QString primeraGI = F.SubcuentaGI[1];
    const QString primerConcepto = F.ConceptoGI[1];
    for (int i = 1; i <= 100; ++i) {
      if (F.ImporteGI[i] == 0.0) continue;
      const QString concepto = F.ConceptoGI[i];
      Linea(F.SubcuentaGI[i], concepto.isEmpty() ? p.DescripcionGI : concepto, F.CuentaCP, F.ImporteGI[i], recibida,
            true);
    }
    // The discount goes to the side opposite the expense or income it reduces, and is taken off
    // the counterparty's amount below.
    if (F.ImporteDtoPP != 0.0)
      Linea(F.SubcuentaDtoPP, primerConcepto.isEmpty() ? p.DescripcionGI : primerConcepto, F.CuentaCP, F.ImporteDtoPP,
            !recibida, false);
    // Computed once for all the slots, because the last one depends on what the earlier ones have
    // taken.
    const TArreglo<double, 1, 4> autorrepercutida = CuotasAutorrepercutidas(F);
    for (int i = 1; i <= 4; ++i) {
      if (F.CuotaIVA[i] == 0.0) continue;
      Linea(p.CuentaIVA[i], F.Anticipos ? primerConcepto : p.DescripcionCP, F.Anticipos ? primeraGI : F.CuentaCP,
            F.CuotaIVA[i], recibida, true);
      // The partner of the VAT line just written, on the opposite side. With a non-deductible part
      // it is the larger of the two, since it carries the full quota.
      if (EsGrupoAutorrepercutido(F.Grupo))
        Linea(p.CuentaAutorrepercutida[i], F.Anticipos ? primerConcepto : p.DescripcionGI,
              F.Anticipos ? primeraGI : F.CuentaCP, autorrepercutida[i], !recibida, true);
    }
    for (int i = 1; i <= 4; ++i) {
      if (F.CuotaRecargo[i] == 0.0) continue;
      Linea(p.CuentaRecargo[i], p.DescripcionCP, F.CuentaCP, F.CuotaRecargo[i], recibida, true);
    }
    if (F.TipoRetencion != trNinguna) {
      Linea(p.CuentaRetencion, p.DescripcionCP, F.CuentaCP, F.CuotaRetencion, !recibida, true);
      // The withholding is shown as a separate movement of the counterparty. For a received
      // invoice of 100 + 21 - 15 = 106, the counterparty has a debit of 15 here and a credit of
      // 121 in the last line, which still leaves 106 owed.
      if (F.DesglosarRetencion)
        Linea(F.CuentaCP, p.DescripcionCP, F.CuentaRetencion, F.CuotaRetencion, recibida, true);
    }
    // 106 + 15 gives 121 when the withholding is set apart; otherwise the line carries the total
    // less the discount.
    const double total = F.DesglosarRetencion ? RedondearImporte(F.Total - F.ImporteDtoPP + F.CuotaRetencion)
                                              : F.Total - F.ImporteDtoPP;
    LineaContrapartida(total, primeraGI, !recibida);
  }

 private:
  // Side and amount by rule R (corrective invoices only) or rule F.
  void Lado(double Importe, bool NaturalDebe, bool ReglaR, double& Debe, double& Haber) {
    const double a = RedondearImporte(Importe);
    // With ReglaR, a negative amount changes side only on a corrective invoice; without it, it
    // changes side in any case. For -50 with natural side debit, the result is a credit of 50 when
    // it changes and a debit of -50 when it does not.
    const bool invertir = a < 0.0 && (!ReglaR || F.Rectificativa);
    const bool alDebe = invertir ? !NaturalDebe : NaturalDebe;
    const double valor = invertir ? -a : a;
    Debe = alDebe ? valor : 0.0;
    Haber = alDebe ? 0.0 : valor;
    // Each line passes through here, so the totals match the list of lines. They add to whatever
    // the invoice already holds.
    if (alDebe)
      F.TotalDebe = RedondearImporte(F.TotalDebe + valor);
    else
      F.TotalHaber = RedondearImporte(F.TotalHaber + valor);
  }

  void Linea(const QString& Cuenta, const QString& Concepto, const QString& Contra, double Importe, bool NaturalDebe,
             bool ReglaR, const QString& Tercero = QString()) {
    TLineaAsiento l;
    Lado(Importe, NaturalDebe, ReglaR, l.Debe, l.Haber);
    // Numbered by the size of the list, so the slots skipped for a zero amount leave no gaps.
    l.Linea = lineas.size() + 1;
    l.Fecha = F.Fecha;
    l.Cuenta = Cuenta;
    l.Concepto = Concepto;
    l.Contra = Contra;
    l.Doble = F.Doble;
    l.Tipo = p.Emitida ? 1 : 2;
    l.Justificante = F.Justificante;
    l.Tercero = Tercero;
    lineas << l;
  }

  void LineaContrapartida(double Importe, const QString& Contra, bool NaturalDebe) {
    // The only kind of line that carries the invoice's Tercero; the others leave it empty.
    Linea(F.CuentaCP, p.DescripcionCP, Contra, Importe, NaturalDebe, true, F.Tercero);
  }

  RegistroFactura& F;
  const TPreparacion& p;
  QList<TLineaAsiento>& lineas;
};

void GrabarDetalles(bool Actual, const RegistroFactura& F, const TPreparacion& p, const TAsiento& Asiento) {
  const QStringList entrada = {F.Periodo, F.Serie, QString::number(F.Documento)};
  // The key of a detail row: period, series, document and slot, for example 2024, A, 15 and 3.
  const auto clave = [&](int i) { return entrada + QStringList{QString::number(i)}; };
  for (int i = 1; i <= 100; ++i) {
    // The slot number is part of the key, so rows keep their position and a skipped slot leaves a
    // gap, unlike the entry lines.
    if (F.SubcuentaGI[i].isEmpty() || F.ImporteGI[i] == 0.0) continue;
    const QString concepto = F.ConceptoGI[i];
    // The row is created with its key first and then gets its columns through Grabar, which uses
    // the same key.
    InsertarClaveAsiento(59 + p.d, clave(i));
    TValoresAsiento()
        .Texto("CTA", F.SubcuentaGI[i])
        .Texto("CON", concepto.isEmpty() ? p.DescripcionGI : concepto)
        .Importe("IMP", F.ImporteGI[i])
        .Entero("FEC", F.Fecha)
        .Grabar(59 + p.d, clave(i));
  }
  for (int i = 1; i <= 30; ++i) {
    // A due date without an amount is treated as an unused slot.
    if (F.ImporteVencimiento[i] == 0.0) continue;
    InsertarClaveAsiento(27 + p.d, clave(i));
    TValoresAsiento()
        .Texto("CLIPRO", F.CuentaCP)
        .Entero("FEC", F.Fecha)
        .Texto("FAC", F.Factura)
        .Entero("VEN", F.FechaVencimiento[i])
        .Importe("IMP", F.ImporteVencimiento[i])
        .Entero("TIP", p.Emitida ? 1 : 2)
        .Entero("DIAPLA", F.DiasVencimiento[i])
        .Texto("COBPAG", F.CuentaCobroPago)
        .Texto("TIPVEN", F.TipoVencimiento)
        .Texto("CON", p.DescripcionCP)
        .Grabar(27 + p.d, clave(i));
  }
  // The operating and justification rows: those of 1 to 20 with a
  // subaccount and an amount, each with its own columns and the invoice's.
  const auto repartos = [&](int Fichero, const auto& Subcuentas, const auto& Importes, const auto& Propias) {
    // Propias adds the columns that differ between the two files; the checks and the invoice's
    // columns are shared, so a change here affects both.
    for (int i = 1; i <= 20; ++i) {
      if (Subcuentas[i].isEmpty() || Importes[i] == 0.0) continue;
      TFilaReparto fila;
      fila.Linea = i;
      fila.Valores.Texto("CTA", Subcuentas[i]);
      Propias(fila.Valores, i);
      fila.Valores.Texto("DOB", p.Marca)
          .Entero("FEC", F.Fecha)
          .Texto("CLIPRO", F.CuentaCP)
          .Texto("DES", p.DescripcionCP)
          .Texto("JUS", F.Justificante)
          .Texto("CONTRA", F.CuentaCP);
      Asiento.GrabarReparto(Fichero, fila);
    }
  };
  // The amount goes to the credit column for an issued invoice and to the debit column for a
  // received one, with zero in the other.
  repartos(25 + p.d, F.SubcuentaExplotacion, F.ImporteExplotacion, [&](TValoresAsiento& v, int i) {
    v.Texto("GRU", F.GrupoExplotacion[i])
        .Entero("SUB", F.SubgrupoExplotacion[i])
        .Texto("TABREP", F.TablaExplotacion[i])
        .Importe("IMPDEB", p.Emitida ? 0.0 : F.ImporteExplotacion[i])
        .Importe("IMPHAB", p.Emitida ? F.ImporteExplotacion[i] : 0.0);
  });
  // Here a single amount is stored and the side is told by DEBHAB: 2 for issued, 1 for received.
  repartos(80 + p.d, F.SubcuentaJustificacion, F.ImporteJustificacion, [&](TValoresAsiento& v, int i) {
    v.Entero("ORG", F.OrganismoJustificacion[i])
        .Entero("PRO", F.ProgramaJustificacion[i])
        .Importe("IMP", F.ImporteJustificacion[i])
        .Entero("SUB", F.SubprogramaJustificacion[i])
        .Entero("EST", F.EstadoJustificacion[i])
        .Entero("DEBHAB", p.Emitida ? 2 : 1);
  });
  // The counterparty's subaccount, in the chart in force at the date. An
  // invoice without counterparty subaccount creates none.
  if (!F.NoCrearCuenta && !F.CuentaCP.isEmpty()) {
    RegistroCuenta c;
    InicializarRegistroCuenta(c);
    c.NCuenta = F.CuentaCP;
    c.Nombre = F.NombreCP;
    c.Nif = F.CifCP;
    c.Comercial = F.ComercialCP;
    c.Direccion = F.DomicilioCP;
    c.Postal = F.PostalCP;
    c.Poblacion = F.PoblacionCP;
    c.Provincia = F.ProvinciaCP;
    c.Telefono = F.TelefonoCP;
    c.Tipo = p.Emitida ? ctCliente : ctProveedor;
    c.NoRegrabar = false;
    // The invoice's date decides the chart, not today's: 20071231 uses file 5 and 20080101 uses
    // file 415, each plus the offset p.d.
    const bool planNuevo = DescomponerFecha(F.Fecha).Ano >= 2008;
    GrabarSubcuenta(Actual, planNuevo, c);
    // A subaccount the engine refused to insert fails the whole invoice.
    if (!LocalizarRegistro((planNuevo ? 415 : 5) + p.d, F.CuentaCP))
      throw ErrorBaseDatos(QStringLiteral("No se ha podido grabar el registro del fichero %1").arg((planNuevo ? 415 : 5) + p.d));
  }
}

// The VAT, surcharge and withholding subaccounts the entry posts to,
// created when missing in the chart in force at the invoice's date and
// named after their own account, the longest the chart holds. An invoice
// told not to touch the chart creates none; a subaccount the engine
// refused fails the whole invoice.
void CrearCuentasImpuestos(bool Actual, const RegistroFactura& F, const TPreparacion& p) {
  if (F.NoCrearCuenta) return;
  QStringList cuentas;
  // Collects accounts by the same quota tests that decide the VAT and surcharge lines, so a new
  // kind of tax line needs its account added here as well.
  for (int i = 1; i <= 4; ++i) {
    if (F.CuotaIVA[i] != 0.0) {
      cuentas << p.CuentaIVA[i];
      if (EsGrupoAutorrepercutido(F.Grupo)) cuentas << p.CuentaAutorrepercutida[i];
    }
    if (F.CuotaRecargo[i] != 0.0) cuentas << p.CuentaRecargo[i];
  }
  if (F.TipoRetencion != trNinguna && F.CuotaRetencion != 0.0) cuentas << p.CuentaRetencion;
  const bool planNuevo = DescomponerFecha(F.Fecha).Ano >= 2008;
  const int ficheroSubcuenta = (planNuevo ? 415 : 5) + p.d;
  const int ficheroCuenta = (planNuevo ? 413 : 3) + p.d;
  const int nivelCuenta = planNuevo ? 13 : 3;
  // Two slots may share a subaccount; once is enough to check and create it.
  cuentas.removeDuplicates();
  for (const QString& codigo : std::as_const(cuentas)) {
    // A subaccount already in the chart is left as it is, with its present name.
    if (codigo.trimmed().isEmpty() || LocalizarRegistro(ficheroSubcuenta, codigo)) continue;
    RegistroCuenta c;
    InicializarRegistroCuenta(c);
    c.NCuenta = codigo;
    c.Nombre = TituloCuentaDeSubcuenta(ficheroCuenta, nivelCuenta, codigo);
    c.NoRegrabar = true;
    GrabarSubcuenta(Actual, planNuevo, c);
    // Looked up again after writing, because this is how a refused insertion shows; the exception
    // leaves before the transaction is confirmed.
    if (!LocalizarRegistro(ficheroSubcuenta, codigo))
      throw ErrorBaseDatos(QStringLiteral("No se ha podido grabar el registro del fichero %1").arg(ficheroSubcuenta));
  }
}

// One quota other than zero is enough, negative ones included. An invoice without VAT or surcharge
// can thus be posted with no VAT subaccounts loaded.
bool HayImportesIVA(const RegistroFactura& F) {
  for (int i = 1; i <= 4; ++i)
    if (F.CuotaIVA[i] != 0.0 || F.CuotaRecargo[i] != 0.0) return true;
  return false;
}

}  // namespace

// Returns 0 when done, 3 when BorrarAsiento refuses, 5 when VAT subaccounts are missing, or the
// code of the header check, with the reason in TextoIncidencias. With SoloChequeoAsiento the lines
// are built for their totals but not written.
int ContabilizarFactura(bool Actual, RegistroFactura& F) {
  TPreparacion p;
  p.d = Actual ? 0 : 8000;
  p.Emitida = F.Tipo == tfEmitida;
  p.Operacion = TipoOperacionGrupo(F.Grupo);
  // Loaded only for the two types that use them, which saves a query on file 8012 for the other
  // invoices.
  if (F.TipoRetencion == trModulos || F.TipoRetencion == trAlquileresNegocio) {
    if (Actual) {
      const ParametrosCon& c = ParametrosConActual();
      p.RetModulos = c.CuentaRetenModulos;
      p.RetNegocioEmi = c.CuentaRetenAlquileresNegEmi;
      p.RetNegocioRec = c.CuentaRetenAlquileresNegRec;
    } else {
      const TFilaDatos fila = PrimeraFila(8012, Igual(QStringLiteral("COD"), 18));
      p.RetModulos = TextoDe(fila, "SOPIV1");
      p.RetNegocioEmi = TextoDe(fila, "SOPIV3");
      p.RetNegocioRec = TextoDe(fila, "SOPIV2");
    }
  }
  p.Marca = F.Doble ? QStringLiteral("*") : QStringLiteral(" ");
  PrepararDescripciones(F, p);

  // The header check, the VAT accounts and the simulation come before the transaction is opened,
  // so a refusal there has nothing to undo.
  if (const int rechazo = ComprobarCabeceraAsiento(Actual, F.Fecha, F.Periodo, F.Serie, true, !F.VienedeFacturas,
                                                    F.TextoIncidencias))
    return rechazo;
  // VAT lines are never written without their subaccounts.
  if (!F.SoloChequeoAsiento && HayImportesIVA(F) && !HayCuentasIVA()) {
    F.TextoIncidencias = QString::fromUtf8(kSinCuentasIVA);
    return 5;
  }

  // A simulation stops here: it asks BorrarAsiento to check without deleting, and neither takes a
  // number nor computes totals.
  if (F.Simulacion) {
    if (!F.VienedeFacturas && BorrarAsiento(Actual, F.Periodo, F.Serie, F.Documento, true)) {
      F.TextoIncidencias = QString::fromUtf8(kPeriodoCerrado);
      return 3;
    }
    return 0;
  }

  TransaccionAsiento transaccion(Actual);
  TAsiento asiento(Actual);
  asiento.Cabecera.Periodo = F.Periodo;
  asiento.Cabecera.Serie = F.Serie;
  // The number as the caller gave it, put back if the entry is refused, so that a new invoice does
  // not keep a number it never used.
  const int documento = F.Documento;
  const bool numeroNuevo = F.Documento == 0;
  if (numeroNuevo) {
    // A number just allocated never names another workstation's entry.
    F.Documento = NumeroSinCabecera(Actual, F.Periodo, F.Serie, asiento.SiguienteNumero());
  }
  // Computing the totals writes and deletes nothing.
  const bool escribir = !F.SoloChequeoAsiento;
  if (!F.VienedeFacturas) {
    // The last argument true means check only. When writing, the earlier entry is removed first,
    // so posting the same document again replaces it.
    if (BorrarAsiento(Actual, F.Periodo, F.Serie, F.Documento, !escribir)) {
      F.Documento = documento;
      transaccion.Confirmar();
      F.TextoIncidencias = QString::fromUtf8(kPeriodoCerrado);
      return 3;
    }
  } else if (escribir) {
    // The header of an invoice marked VienedeFacturas must survive because its totals are updated
    // later, so only the lines in file 7 go.
    BorrarRegistros(7 + p.d, {Igual(QStringLiteral("EJE"), F.Periodo), Igual(QStringLiteral("SER"), F.Serie),
                              Igual(QStringLiteral("COD"), F.Documento)});
  }

  // Runs before the lines are built, since they copy the account codes from p.
  PrepararCuentas(Actual, F, p);
  // The lines first, which give the header its totals.
  TLineasFactura(F, p, asiento.Lineas).Grabar();
  asiento.Cabecera.Documento = F.Documento;
  if (escribir) {
    if (!F.VienedeFacturas) {
      DatosCabecera(F, p, asiento.Cabecera);
      asiento.GrabarCabecera(numeroNuevo);
      // Read back from the header after it is written, so that the detail rows are keyed with the
      // number the header carries.
      F.Documento = asiento.Cabecera.Documento;
    } else {
      // Here the header already exists; its debit and credit are the only values set again.
      asiento.Cabecera.Debe = F.TotalDebe;
      asiento.Cabecera.Haber = F.TotalHaber;
      asiento.GrabarTotales();
    }
    for (const TLineaAsiento& l : std::as_const(asiento.Lineas)) asiento.GrabarLinea(l);
    if (!F.VienedeFacturas) GrabarDetalles(Actual, F, p, asiento);
    // Runs for both kinds of invoice, unlike the counterparty's subaccount, which is created in
    // GrabarDetalles.
    CrearCuentasImpuestos(Actual, F, p);
  }
  transaccion.Confirmar();
  return 0;
}
