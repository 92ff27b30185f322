/*
 * Computes the boxes of the annual VAT summary for a company with module or volume-of-income
 * activities, and reads the rows this needs. Reading and computing are apart:
 * LeerFuentesEstimacion390 gathers activities, invoices, payments, modules and returns into lists,
 * and CalculoEstimacion390 works on those lists without querying. The computation fills the
 * activity rows, sums the invoices by kind and rate, and then writes the boxes and their totals.
 * Cash-basis invoices enter by the part paid in the year, so the payments have to be read before
 * the invoices. Smaller routines tell whether the return is exempt and supply the representatives.
 */
#include "tax/data/vat/CalculoEstimacion390.h"

#include <QHash>
#include <QStringList>

#include "common/FuncionesNumeros.h"
#include "data/Consultas.h"
#include "platform/db/ConjuntoDatos.h"
#include "tax/data/vat/CasillasModelo390_2014.h"
#include "tax/data/vat/ComunCalculo390.h"
#include "tax/data/vat/SalidaModelo390.h"

namespace {

using calculo390::Acumular;
using calculo390::Entero;
using calculo390::Real;
using calculo390::TRedondeo;
using TRanuras = calculo390::TRanuras<7>;
using namespace casillas390_2014;

// The blocks of the four module rows: first units number, first amount
// box, supported-quota box, corrector-index number, minimum-percentage
// number.
struct TBloqueModulos {
  int Unidades, Importe, Soportado, Corrector, Minimo;
};
// Row 0 is padding, so that the rows are numbered 1 to 4 like k. A block takes seven consecutive
// numbers and seven amounts: row 1 has units 6 to 12 and amounts 733 to 739, and row 2 starts its
// units at 13.
constexpr TBloqueModulos kBloques[5] = {
    {0, 0, 0, 0, 0}, {6, 733, 741, 20, 21}, {13, 746, 754, 22, 23}, {24, 659, 667, 31, 32}, {33, 672, 680, 40, 41}};

// True for the first line when the other three have no base; the caller may then take the quota as
// the rest of the collected amount.
bool UnTipo(const TFacturaEstimacion390& f, int n) {
  return n == 0 && f.Base[1] == 0 && f.Base[2] == 0 && f.Base[3] == 0;
}
// Four decimals: 500 collected of 1210 gives 0.4132. A total of 0 gives 0 instead of a division by
// zero.
double Proporcion(const TFacturaEstimacion390& f) {
  return f.Total == 0 ? 0.0 : Redondear(4, f.Cobrado / f.Total);
}

// Texts are read trimmed.
QString Texto(TDataSet* d, const QString& Columna) { return calculo390::Texto(d, Columna).trimmed(); }

// The year is left out of the key because payments and invoices are read for the same ANO. Tipo, 1
// for issued and 2 for received, keeps apart two invoices with the same number.
QString ClaveCobro(int Tipo, int Empresa, int Actividad, int Numero) {
  return QStringLiteral("%1/%2/%3/%4").arg(Tipo).arg(Empresa).arg(Actividad).arg(Numero);
}

// Fichero is 9 for issued invoices and 10 for received ones. A query that does not open gives an
// empty list, the same as no rows.
QList<TFacturaEstimacion390> LeerFacturas(int Fichero, const TDatosEstimacion390& Datos,
                                          const QHash<QString, double>& Cobros) {
  QList<TFacturaEstimacion390> r;
  QString campos = QStringLiteral("ANO,EMP,ACT,NUM,FEC,TIP,CRICAJ,NO303,TOT,TOTBAS,TOTCUO");
  for (int n = 1; n <= 4; ++n)
    campos += QStringLiteral(",BAS%1,IVA%1,CUO%1,REC%1,CUORE%1").arg(n);
  // PROIVA is requested for file 10 alone, so the reading below tests the file before it asks for
  // the column.
  if (Fichero == 10) campos += QStringLiteral(",PROIVA");
  const TConsultaAbierta q(AbrirConsulta(Fichero, QStringLiteral("ANO,EMP,ACT,NUM"), campos, 0,
                                         FiltroAnoEmpresas390(Datos.Ano, Datos.Empresa, Datos.Modelo370)));
  if (!q) return r;
  for (q->First(); !q->Eof(); q->Next()) {
    TDataSet* d = q.get();
    TFacturaEstimacion390 f;
    f.Empresa = Entero(d, QStringLiteral("EMP"));
    f.Actividad = Entero(d, QStringLiteral("ACT"));
    f.Numero = Entero(d, QStringLiteral("NUM"));
    f.Fecha = Entero(d, QStringLiteral("FEC"));
    f.Tipo = Entero(d, QStringLiteral("TIP"));
    // CRICAJ counts as set with "*" and nothing else, while in NO303 whatever text is left after
    // trimming excludes the invoice.
    f.CriterioCaja = Texto(d, QStringLiteral("CRICAJ")) == QLatin1String("*");
    f.Excluida = !Texto(d, QStringLiteral("NO303")).isEmpty();
    f.ConProrrata = Fichero == 10 && Texto(d, QStringLiteral("PROIVA")) == QLatin1String("*");
    f.Total = Real(d, QStringLiteral("TOT"));
    f.TotalBase = Real(d, QStringLiteral("TOTBAS"));
    f.TotalCuota = Real(d, QStringLiteral("TOTCUO"));
    for (int n = 0; n < 4; ++n) {
      const QString s = QString::number(n + 1);
      f.Base[n] = Real(d, QStringLiteral("BAS") + s);
      f.Porcentaje[n] = Real(d, QStringLiteral("IVA") + s);
      f.Cuota[n] = Real(d, QStringLiteral("CUO") + s);
      f.Recargo[n] = Real(d, QStringLiteral("REC") + s);
      f.CuotaRecargo[n] = Real(d, QStringLiteral("CUORE") + s);
    }
    // An invoice with no payment in the year is missing from the table and gets 0, the default of
    // value(). The others keep the initial Cobrado, which the computation does not use because it
    // tests CriterioCaja first.
    if (f.CriterioCaja)
      f.Cobrado = Cobros.value(ClaveCobro(Fichero == 9 ? 1 : 2, f.Empresa, f.Actividad, f.Numero));
    r << f;
  }
  return r;
}

// The columns read here must be in the field list of LeerActividades; a new one has to be added in
// both places.
TActividadEstimacion390 LeerActividad(TDataSet* d) {
  TActividadEstimacion390 a;
  a.Empresa = Entero(d, QStringLiteral("EMP"));
  a.Codigo = Entero(d, QStringLiteral("COD"));
  a.Nombre = Texto(d, QStringLiteral("NOM"));
  a.Tipo = Entero(d, QStringLiteral("TIP"));
  a.Epigrafe = Texto(d, QStringLiteral("EPI"));
  a.FechaInicio = Entero(d, QStringLiteral("FECINI"));
  a.FechaFin = Entero(d, QStringLiteral("FECFIN"));
  a.IndiceIVA = Real(d, QStringLiteral("INDIVA"));
  a.Volumen = Texto(d, QStringLiteral("NO310")) == QLatin1String("*");
  a.Recargo = !Texto(d, QStringLiteral("REC")).isEmpty();
  a.Prorrata = Real(d, QStringLiteral("PROFI4"));
  a.TipoProrrata = Entero(d, QStringLiteral("TIPPR4"));
  return a;
}

QList<TActividadEstimacion390> LeerActividades(const TCadenaFiltro& Filtro) {
  QList<TActividadEstimacion390> r;
  const TConsultaAbierta q(AbrirConsulta(
      2, QStringLiteral("EMP,COD"), QStringLiteral("EMP,COD,NOM,TIP,EPI,FECINI,FECFIN,INDIVA,NO310,REC,PROFI4,TIPPR4"),
      0, Filtro));
  if (!q) return r;
  for (q->First(); !q->Eof(); q->Next()) r << LeerActividad(q.get());
  return r;
}

}  // namespace

// In 2010 and 2012 two versions of the module table apply and the end date chooses. An activity
// ended on 20100930 uses version 2010; one ended on 20101001, or with no end date (0), uses 2000.
// FiltroVersionesModulos390 must load the versions returned here.
int VersionModulos390(int Ano, int FechaFin) {
  if (Ano == 2010) return FechaFin != 0 && FechaFin < 20101001 ? 2010 : 2000;
  if (Ano == 2012) return FechaFin != 0 && FechaFin < 20121001 ? 2012 : 2001;
  return Ano;
}

// Fills row k with one activity. Sumas is added to and not cleared, so the same object passed for
// several activities collects their totals. A k outside 1 to 4 has no block in kBloques and
// returns at once.
void CalcularModulos390(int k, const TModulosEstimacion390& Modulos, const TEpigrafeModulos390& Epigrafe,
                        const QList<TTrimestreEstimacion390>& Trimestres,
                        const QList<TFacturaEstimacion390>& Recibidas, TSumasModulos390& Sumas, TCasillas390& c,
                        TMoneda Moneda) {
  if (k < 1 || k > 4) return;
  const TRedondeo R{Moneda};
  const TBloqueModulos& b = kBloques[k];
  double B = 0, Q = 0;
  for (const TTrimestreEstimacion390& t : Trimestres)
    if (t.Empresa == Modulos.Empresa && t.Actividad == Modulos.Actividad) {
      B = R(B + t.Base);
      Q = R(Q + t.Cuota);
    }
  double T = 0;
  for (int m = 0; m < 7; ++m) {
    if (Modulos.Unidades[m] != 0) {
      const double importe = R(Epigrafe.CuotaUnidad[m] * Modulos.Unidades[m]);
      T = R(T + importe);
      c.Numeros[b.Unidades + m] = Modulos.Unidades[m];
      c[b.Importe + m] = importe;
    }
    // A module without a quota per unit holds the quarterly bases and
    // quotas, and ends the modules.
    if (Epigrafe.CuotaUnidad[m] == 0) {
      // With quotas per unit of 100, 50 and 0, units of 2 and 3 and quarterly quotas of 40, the
      // amounts are 200 and 150, and the third place takes the quarterly base and 40. These two
      // assignments replace what the units of this module may have written just above.
      c.Numeros[b.Unidades + m] = B;
      c[b.Importe + m] = Q;
      break;
    }
  }
  // Q is added after the loop so that it counts once wherever the modules ended: 200 + 150 + 40 =
  // 390.
  T = R(T + Q);
  double C = 0;
  for (const TFacturaEstimacion390& f : Recibidas) {
    if (f.Empresa != Modulos.Empresa || f.Actividad != Modulos.Actividad) continue;
    // Kinds 3 and 5 count twice, in C for this row and in a total shared by the activities. Kind 7
    // goes to SujetoPasivo alone, and 6, 8 and 9 go to SopInversiones without entering C.
    const int t = f.Tipo;
    if (t == 6 || t == 8 || t == 9) Sumas.SopInversiones = R(Sumas.SopInversiones + f.TotalCuota);
    if (t == 0 || t == 1 || t == 3 || t == 5) C = R(C + f.TotalCuota);
    if (t == 3) Sumas.SopIntracomunitarias = R(Sumas.SopIntracomunitarias + f.TotalCuota);
    if (t == 5 || t == 7) Sumas.SujetoPasivo = R(Sumas.SujetoPasivo + f.TotalCuota);
  }
  // The input quotas plus 1 % of the modules' quota: with C 1000 and T 390 the box holds 1003.90.
  c[b.Soportado] = R(C + R(T * 1 / 100.0));
  c.Numeros[b.Corrector] = Modulos.IndiceCorrector;
  c.Numeros[b.Minimo] = Epigrafe.PorcentajeMinimo;
}

// Steps 1 and 2 work for Datos.Empresa, steps 4 and 5 for the company chosen in step 3. Rows that
// find no activity are not cleared, so a c that already held data would keep its old values there.
void CalculoEstimacion390(const TDatosEstimacion390& Datos, const TFuentesEstimacion390& Fuentes, TCasillas390& c,
                          QList<TProrrataActividad390>& Prorratas) {
  const TRedondeo R{Datos.Moneda};
  // Rounding after each addition keeps the binary tails of the doubles from piling up over many
  // invoices.
  auto sumar = [&R](double& Acumulador, double x) { Acumulador = R(Acumulador + x); };
  const int y = Datos.Ano;
  const int empresa = Datos.Empresa;
  // Dates are yyyymmdd numbers: 2015 gives 20150101 and 20151231, both included.
  const int primero = y * 10000 + 101, ultimo = y * 10000 + 1231;

  // 1. The volume-of-income rows, up to five.
  int j = 0;
  for (const TActividadEstimacion390& a : Fuentes.Actividades) {
    if (a.Empresa != empresa || a.Tipo != 4 || !a.Volumen) continue;
    double volumen = 0, soportado = 0;
    auto delAno = [&](const TFacturaEstimacion390& f) {
      return f.Empresa == empresa && f.Actividad == a.Codigo && f.Fecha >= primero && f.Fecha <= ultimo;
    };
    for (const TFacturaEstimacion390& f : Fuentes.Emitidas)
      if (delAno(f) && f.Tipo != 6) sumar(volumen, f.TotalBase);
    for (const TFacturaEstimacion390& f : Fuentes.Recibidas)
      if (delAno(f) && (f.Tipo == 0 || f.Tipo == 1 || f.Tipo == 2 || f.Tipo == 3 || f.Tipo == 5 || f.Tipo == 7))
        sumar(soportado, f.TotalCuota);
    // IndiceIVA is a factor, not a percentage. A volume of 20000 with index 0.1 accrues 2000, and
    // 1 % of that is 20; with 800 of input quotas the result is 1180 and the input box holds 820.
    const double devengado = R(volumen * a.IndiceIVA);
    const double uno = R(devengado * 1 / 100.0);
    double resultado = R(devengado - soportado - uno);
    // A negative result is written as 0, while the input box keeps its full amount.
    if (resultado < 0) resultado = 0;
    // An activity without sales or input quotas takes no row, and those after the fifth are left
    // out. The limit keeps the columns apart: a sixth volume would fall on box 690, the first
    // accrued quota.
    if ((volumen != 0 || soportado != 0) && j < 5) {
      ++j;
      c.Textos[76 + j] = a.Epigrafe.left(2);
      c[684 + j] = volumen;
      c.Numeros[41 + j] = a.IndiceIVA;
      c[689 + j] = devengado;
      c[694 + j] = R(soportado + uno);
      c[699 + j] = resultado;
    }
  }

  // 2. The module activities, up to four.
  TSumasModulos390 sumas;
  int i = 0;
  for (const TActividadEstimacion390& a : Fuentes.Actividades) {
    if (a.Empresa != empresa) continue;
    const TModulosEstimacion390* modulos = nullptr;
    // The search does not stop at a match, so with repeated rows the last one counts; the search
    // for the epigraph below does the same. The pointers refer to elements of Fuentes, which stays
    // unchanged meanwhile.
    for (const TModulosEstimacion390& m : Fuentes.Modulos)
      if (m.Empresa == empresa && m.Actividad == a.Codigo) modulos = &m;
    if (!modulos) continue;
    const int version = VersionModulos390(y, a.FechaFin);
    const TEpigrafeModulos390* epigrafe = nullptr;
    for (const TEpigrafeModulos390& e : Fuentes.Epigrafes)
      if (e.Version == version && e.Epigrafe == a.Epigrafe) epigrafe = &e;
    // Tested before i advances, so an activity without its epigraph in the right version leaves no
    // gap in texts 73 to 76.
    if (!epigrafe || i >= 4) continue;
    ++i;
    c.Textos[72 + i] = a.Epigrafe;
    CalcularModulos390(i, *modulos, *epigrafe, Fuentes.Trimestres, Fuentes.Recibidas, sumas, c, Datos.Moneda);
  }

  // 3. The invoice company and its activities.
  const int e = Datos.Modelo370 != 0 ? Datos.Modelo370 : empresa;
  const QList<int>& lista = Datos.Modelo370 != 0 ? Datos.Actividades2 : Datos.Actividades1;
  // Under regime 2 without a second company there are no invoices to add: delPaso turns them down,
  // and steps 4 and 5 add nothing.
  const bool facturas = !(Datos.TipoRegimen == 2 && Datos.Modelo370 == 0);
  auto delPaso = [&](const TFacturaEstimacion390& f) {
    return facturas && f.Empresa == e && lista.contains(f.Actividad) && !f.Excluida;
  };

  // 4. Issued invoices.
  TSumas390_2014 s;
  for (const TFacturaEstimacion390& f : Fuentes.Emitidas) {
    if (!delPaso(f)) continue;
    // A cash-basis invoice is added here whole, collected or not, and outside the loop so that it
    // counts once and not four times. Its collected part goes by rate to s.Caja below.
    if (f.CriterioCaja) {
      sumar(s.CajaBase, f.TotalBase);
      sumar(s.CajaCuota, f.TotalCuota);
    }
    for (int n = 0; n < 4; ++n) {
      double CB = 0, CQ = 0;
      if (f.CriterioCaja && f.Total != 0) {
        // A full collection takes the stored amounts, with no rounded proportion. The test for
        // equality relies on the payments being rounded as LeerFuentesEstimacion390 adds them up.
        if (f.Cobrado == f.Total) {
          CB = f.Base[n];
          CQ = f.Cuota[n];
        } else if (const double p = Proporcion(f); UnTipo(f, n)) {
          // With a single rate the quota is the remainder, so that base and quota add up to the
          // amount collected. For a base of 1000 and a quota of 210, 500 collected of 1210 gives
          // 413.20 and 86.80; 210 * 0.4132 would give 86.77 and leave three cents out.
          CB = R(f.Base[n] * p);
          CQ = R(f.Cobrado - CB);
        } else {
          CB = R(f.Base[n] * p);
          CQ = R(f.Cuota[n] * p);
        }
      }
      if (f.Base[n] == 0) continue;
      const double P = f.Porcentaje[n];
      // For a cash-basis invoice these are 0, so it adds nothing to the ordinary accrual or the
      // surcharges and reaches its rate through CB and CQ.
      const double B = f.CriterioCaja ? 0.0 : f.Base[n];
      const double Q = f.CriterioCaja ? 0.0 : f.Cuota[n];
      const double SQ = f.CriterioCaja ? 0.0 : f.CuotaRecargo[n];
      const double SB = SQ != 0 ? f.Base[n] : 0.0;
      const double SP = SB != 0 ? f.Recargo[n] : 0.0;
      const int k = f.Tipo;
      if (k == 0 || k == 1 || k == 6) {
        if (P == 0) {
          sumar(s.Exentas, B);
        } else if (const int r = Ranura(kEmitidos, P); r >= 0) {
          // A rate missing from kEmitidos gets a negative slot, and the line is added to neither
          // group.
          s.Devengado.Sumar(R, r, B, Q);
          s.Caja.Sumar(R, r, CB, CQ);
        }
        // The surcharge rate is compared through the rounding because a stored percentage may
        // carry a binary tail. The break keeps a line from being added twice; with no surcharge
        // quota SB and SQ are 0 and a match adds nothing.
        for (int x = 0; x < 4; ++x)
          if (R(SP - kRecargos[x]) == 0) {
            s.Recargo.Sumar(R, x, SB, SQ);
            break;
          }
        // Kind 6 has already been added to the slot of its rate; this is a separate total of its
        // base.
        if (k == 6 && P != 0) sumar(s.Inversion, B);
      } else if (k == 3) {
        sumar(s.Entregas, B);
      } else if (k == 2) {
        sumar(s.Exportaciones, B);
      } else if (k == 4) {
        sumar(s.Tipo[0], B);
        sumar(s.Tipo[1], Q);
        sumar(s.Tipo[2], SB);
        sumar(s.Tipo[3], SQ);
      } else if (k == 5 || k == 7) {
        sumar(s.SujetoPasivo, B);
      }
    }
  }

  // 5. Received invoices, with the activities' own pro-rata.
  TRanuras interiores;
  QList<int> actividadesProrrata;
  // The list is an output, so it starts empty; actividadesProrrata then keeps an activity with
  // several invoices from being entered twice.
  Prorratas.clear();
  for (const TFacturaEstimacion390& f : Fuentes.Recibidas) {
    if (!delPaso(f)) continue;
    TActividadEstimacion390 actividad;
    // Both company and code are compared, since the activities read may belong to two companies
    // that use the same codes.
    for (const TActividadEstimacion390& a : Fuentes.Actividades)
      if (a.Empresa == f.Empresa && a.Codigo == f.Actividad) actividad = a;
    if (f.CriterioCaja) {
      sumar(s.CajaRecibidasBase, f.TotalBase);
      sumar(s.CajaRecibidasCuota, f.TotalCuota);
    }
    // The first invoice that passes delPaso enters its activity, whether or not that invoice has
    // ConProrrata. An activity with a pro-rata but no such invoice gets no entry.
    if (actividad.Prorrata != 0 && !actividadesProrrata.contains(f.Actividad)) {
      actividadesProrrata << f.Actividad;
      Prorratas << TProrrataActividad390{actividad.Nombre,
                                         actividad.TipoProrrata == 2 ? QStringLiteral("E") : QStringLiteral("G"),
                                         actividad.Prorrata};
    }
    for (int n = 0; n < 4; ++n) {
      if (f.Base[n] == 0) continue;
      double B = f.Base[n];
      const double P = f.Porcentaje[n];
      double integra = f.Cuota[n];
      // integra keeps the whole quota and Q the deductible part: with a pro-rata of 50, a quota of
      // 210 gives a Q of 105.
      double Q = f.ConProrrata && actividad.Prorrata != 0 ? R(actividad.Prorrata * integra / 100.0) : integra;
      // A cash-basis invoice not fully paid counts for the paid share: 500 of 1210 turns a base of
      // 1000 into 413.20, a Q of 105 into 43.39 and an integra of 210 into 86.77. A fully paid one
      // skips this and keeps its amounts to the cent.
      if (f.CriterioCaja && f.Cobrado != f.Total) {
        const double p = Proporcion(f);
        B = R(B * p);
        Q = R(Q * p);
        integra = R(integra * p);
      }
      // The accrued quota of a self-charged purchase is the whole one.
      const double QD = kDevengoCuotaIntegra390 ? integra : Q;
      const int k = f.Tipo;
      const int r = Ranura(kRecibidos, P);
      // Sends a line by its rate: 0 to the exempt total of the family, a rate in kRecibidos to its
      // slot, and another rate to neither.
      auto familia = [&](TRanuras& Ranuras, double& Exentas) {
        if (P == 0)
          sumar(Exentas, B);
        else if (r >= 0)
          Ranuras.Sumar(R, r, B, Q);
      };
      // The kinds have slots of their own but share exempt totals: 2 and 9 the imports' one, 3, 5
      // and 8 the intra-Community one, 6 and the default the domestic one.
      switch (k) {
        case 2: familia(s.Importaciones, s.ExentasImportaciones); break;
        case 9: familia(s.ImportacionesInversion, s.ExentasImportaciones); break;
        case 3: familia(s.IntraBienes, s.ExentasIntra); break;
        case 8: familia(s.IntraInversion, s.ExentasIntra); break;
        case 5: familia(s.IntraServicios, s.ExentasIntra); break;
        case 6: familia(s.BienesInversion, s.ExentasInteriores); break;
        case 4:
          sumar(s.CompensacionBase, B);
          sumar(s.CompensacionCuota, Q);
          break;
        case 10:
          sumar(s.RectificacionBase, B);
          sumar(s.RectificacionCuota, Q);
          break;
        // Kinds 0, 1 and 7 come here, and so does a kind without a case of its own. Kind 7 counts
        // as a domestic purchase with Q and once more, with QD, as an accrued one.
        default:
          familia(interiores, s.ExentasInteriores);
          if (k == 7) {
            sumar(s.SujetoBase, B);
            sumar(s.SujetoCuota, QD);
          }
      }
      // Kinds 3, 5 and 8 count on both sides: deductible with Q in the families above, accrued
      // with QD here. Lines at rate 0 stay out of the accrual.
      if ((k == 3 || k == 8) && P != 0 && r >= 0) s.BienesDevengo.Sumar(R, r, B, QD);
      if (k == 5 && P != 0 && r >= 0) s.ServiciosDevengo.Sumar(R, r, B, QD);
    }
  }

  // 6. The program's returns of the year.
  for (const TDeclaracionEstimacion390& d : Fuentes.Declaraciones) {
    sumar(s.Ingresos, d.Ingreso);
    // With monthly refunds the refunds of the returns are added up; otherwise the one of period 4
    // alone is taken, through s.Devolver.
    if (Datos.DevolucionMensual) sumar(s.Devoluciones, d.Devolucion);
    if (d.Periodo == 1) s.Anterior = d.Casilla67;
    if (d.Periodo == 4) {
      s.Casilla44 = d.Casilla44;
      if (!Datos.DevolucionMensual) {
        // The tests for 0 keep a further row of period 4 without an amount from clearing one
        // already taken.
        if (d.Devolucion != 0) s.Devolver = d.Devolucion;
        if (d.Compensar != 0) s.Compensar = d.Compensar;
      }
    }
  }

  // 7. The boxes, zeros included; the domestic 21 % quota less the last
  // quarter's CAS44.
  EscribirSumas390_2014(c, R, s);
  // This has to come before Acumular, which takes the slots as they stand: a quota of 2100 with a
  // CAS44 of 100 goes on as 2000.
  interiores.Cuota[6] = R(interiores.Cuota[6] - R(s.Casilla44));
  Acumular(c, R, interiores, kInteriores);
  c[76] = sumas.SopIntracomunitarias;
  c[77] = sumas.SujetoPasivo;
  c[78] = 0;
  c[80] = sumas.SopInversiones;
  // The totals follow once the invoice sums and the module activities' boxes 76, 77 and 80 are in
  // place.
  CalcularTotales390_2014(c, Datos.Moneda);

  // 8. The lines of the activities with a pro-rata of their own.
  LineasActividades390(c, Prorratas, Datos.Moneda);
}

// The company of Modelo370 is added as an alternative when it is neither 0 nor Empresa itself; the
// year holds for both.
TCadenaFiltro FiltroAnoEmpresas390(int Ano, int Empresa, int Modelo370) {
  TCondicion empresas = Igual(QStringLiteral("EMP"), Empresa);
  if (Modelo370 != 0 && Modelo370 != Empresa) empresas = empresas || Igual(QStringLiteral("EMP"), Modelo370);
  return TCadenaFiltro{Igual(QStringLiteral("ANO"), Ano), empresas};
}

// Payments dated outside the year are not read: an invoice of December paid in January counts as
// uncollected in its own year.
TCadenaFiltro FiltroCobrosEstimacion390(int Ano, int Empresa, int Modelo370) {
  TCadenaFiltro f = FiltroAnoEmpresas390(Ano, Empresa, Modelo370);
  f << MayorIgual(QStringLiteral("FECPAG"), Ano * 10000 + 101) << MenorIgual(QStringLiteral("FECPAG"), Ano * 10000 + 1231);
  return f;
}

// Without a condition on dates, so activities that ended long ago are read as well;
// ExentaEstimacion390 sets aside those outside the year itself.
TCadenaFiltro FiltroActividadesEstimacion390(int Empresa, int Modelo370) {
  TCondicion empresas = Igual(QStringLiteral("EMP"), Empresa);
  if (Modelo370 != 0 && Modelo370 != Empresa) empresas = empresas || Igual(QStringLiteral("EMP"), Modelo370);
  return TCadenaFiltro{empresas};
}

// For 2012 this loads versions 2012 and 2001, and VersionModulos390 then picks one for each
// activity. A version missing here would leave its activities without a module row.
TCadenaFiltro FiltroVersionesModulos390(int Ano) {
  TCondicion versiones = Igual(QStringLiteral("ANO"), Ano);
  if (Ano == 2010) versiones = versiones || Igual(QStringLiteral("ANO"), 2000);
  if (Ano == 2012) versiones = versiones || Igual(QStringLiteral("ANO"), 2001);
  return TCadenaFiltro{versiones};
}

// The payments are read before the invoices, which take Cobrado from them, and the modules before
// their versions, which are not queried when no modules are found. A year of 0 or less gives empty
// lists without a query.
TFuentesEstimacion390 LeerFuentesEstimacion390(const TDatosEstimacion390& Datos) {
  TFuentesEstimacion390 f;
  if (Datos.Ano <= 0) return f;
  const int y = Datos.Ano, c = Datos.Empresa, m370 = Datos.Modelo370;
  f.Actividades = LeerActividades(FiltroActividadesEstimacion390(c, m370));
  QHash<QString, double> cobros;
  {
    const TConsultaAbierta q(AbrirConsulta(40, QStringLiteral("TIP,ANO,EMP,ACT,NUM,PAG"),
                                           QStringLiteral("TIP,ANO,EMP,ACT,NUM,PAG,FECPAG,IMPPAG"), 0,
                                           FiltroCobrosEstimacion390(y, c, m370)));
    if (q)
      for (q->First(); !q->Eof(); q->Next()) {
        TDataSet* d = q.get();
        // The operator creates a missing key with 0, so the payments of an invoice add up: 605 and
        // 605 give 1210. The rounding below makes the sum comparable with Total by ==. The
        // reference is used before the next insertion, which could move the entries.
        double& s = cobros[ClaveCobro(Entero(d, QStringLiteral("TIP")), Entero(d, QStringLiteral("EMP")),
                                      Entero(d, QStringLiteral("ACT")), Entero(d, QStringLiteral("NUM")))];
        s = RedondearCasilla390(s + Real(d, QStringLiteral("IMPPAG")), Datos.Moneda);
      }
  }
  f.Emitidas = LeerFacturas(9, Datos, cobros);
  f.Recibidas = LeerFacturas(10, Datos, cobros);
  {
    QString campos = QStringLiteral("ANO,EMP,ACT,INDTEM");
    for (int n = 1; n <= 7; ++n) campos += QStringLiteral(",FINIV%1").arg(n);
    // The modules, and the quarters of file 55 below, are read for Empresa alone, because the
    // module rows are computed for it and not for the company of Modelo370.
    const TConsultaAbierta q(AbrirConsulta(408, QStringLiteral("ANO,EMP,ACT"), campos, 0,
                                           TCadenaFiltro{Igual(QStringLiteral("ANO"), y), Igual(QStringLiteral("EMP"), c)}));
    if (q)
      for (q->First(); !q->Eof(); q->Next()) {
        TDataSet* d = q.get();
        TModulosEstimacion390 x;
        x.Empresa = Entero(d, QStringLiteral("EMP"));
        x.Actividad = Entero(d, QStringLiteral("ACT"));
        x.IndiceCorrector = Real(d, QStringLiteral("INDTEM"));
        for (int n = 0; n < 7; ++n) x.Unidades[n] = Real(d, QStringLiteral("FINIV%1").arg(n + 1));
        f.Modulos << x;
      }
  }
  if (!f.Modulos.isEmpty()) {
    QString campos = QStringLiteral("ANO,EPI,PORMIN");
    for (int n = 1; n <= 7; ++n) campos += QStringLiteral(",IMPIV%1").arg(n);
    const TConsultaAbierta q(AbrirConsulta(917, QStringLiteral("ANO,EPI"), campos, 0, FiltroVersionesModulos390(y)));
    if (q)
      for (q->First(); !q->Eof(); q->Next()) {
        TDataSet* d = q.get();
        TEpigrafeModulos390 x;
        x.Version = Entero(d, QStringLiteral("ANO"));
        x.Epigrafe = Texto(d, QStringLiteral("EPI"));
        x.PorcentajeMinimo = Real(d, QStringLiteral("PORMIN"));
        for (int n = 0; n < 7; ++n) x.CuotaUnidad[n] = Real(d, QStringLiteral("IMPIV%1").arg(n + 1));
        f.Epigrafes << x;
      }
  }
  {
    const TConsultaAbierta q(AbrirConsulta(55, QStringLiteral("ANO,EMP,ACT,TRI"),
                                           QStringLiteral("ANO,EMP,ACT,TRI,BAS,IVA"), 0,
                                           TCadenaFiltro{Igual(QStringLiteral("ANO"), y), Igual(QStringLiteral("EMP"), c)}));
    if (q)
      for (q->First(); !q->Eof(); q->Next()) {
        TDataSet* d = q.get();
        f.Trimestres << TTrimestreEstimacion390{Entero(d, QStringLiteral("EMP")), Entero(d, QStringLiteral("ACT")),
                                                Entero(d, QStringLiteral("TRI")), Real(d, QStringLiteral("BAS")),
                                                Real(d, QStringLiteral("IVA"))};
      }
  }
  {
    // The returns are those of the company whose invoices are summed, chosen as in step 3 of the
    // computation.
    const int e = m370 != 0 ? m370 : c;
    const TConsultaAbierta q(AbrirConsulta(
        412, QStringLiteral("ANO,EMP,PER,TIPDEC"), QStringLiteral("ANO,EMP,PER,TIPDEC,IMPING,IMPDEV,IMPCOM,CAS44,CAS67"),
        0,
        TCadenaFiltro{Igual(QStringLiteral("ANO"), y), Igual(QStringLiteral("TIPDEC"), 1),
                      Igual(QStringLiteral("EMP"), e)}));
    if (q)
      for (q->First(); !q->Eof(); q->Next()) {
        TDataSet* d = q.get();
        TDeclaracionEstimacion390 x;
        x.Periodo = Entero(d, QStringLiteral("PER"));
        x.Ingreso = Real(d, QStringLiteral("IMPING"));
        x.Devolucion = Real(d, QStringLiteral("IMPDEV"));
        x.Compensar = Real(d, QStringLiteral("IMPCOM"));
        x.Casilla44 = Real(d, QStringLiteral("CAS44"));
        x.Casilla67 = Real(d, QStringLiteral("CAS67"));
        f.Declaraciones << x;
      }
  }
  return f;
}

// True when the activities that count in the year all pass EpigrafeArrendamiento390; the first
// that does not settles the answer. Regime 2 looks at the company of Modelo370, and without one it
// is exempt straight away.
bool ExentaEstimacion390(int Ano, int Empresa, int Modelo370, int TipoRegimen,
                         const QList<TActividadEstimacion390>& Actividades) {
  if (TipoRegimen == 2 && Modelo370 == 0) return true;
  const int empresa = TipoRegimen == 2 ? Modelo370 : Empresa;
  int filas = 0;
  for (const TActividadEstimacion390& a : Actividades) {
    if (a.Empresa != empresa || a.Tipo > 4 || a.Recargo) continue;
    // Together with the next test, leaves out activities that began after the year or ended before
    // it: for 2015, a start of 20160101 or an end of 20141231. An end date of 0 means the activity
    // is still open.
    if (a.FechaInicio > Ano * 10000 + 1231) continue;
    if (a.FechaFin != 0 && a.FechaFin < Ano * 10000 + 101) continue;
    ++filas;
    if (!EpigrafeArrendamiento390(a.Epigrafe)) return false;
  }
  // When no activity counted, the regime decides: exempt under regime 2, not exempt otherwise.
  return filas > 0 || TipoRegimen == 2;
}

// The 0 means no second company, so the filter is left with Empresa alone.
QList<TActividadEstimacion390> LeerActividadesEstimacion390(int Empresa) {
  return LeerActividades(FiltroActividadesEstimacion390(Empresa, 0));
}

// Returns the rows marked "*" in REP, which may be several. An empty list means either that there
// are none or that the query did not open.
QList<TRepresentante390> LeerRepresentantesEstimacion390(int Empresa) {
  QList<TRepresentante390> r;
  const TConsultaAbierta q(AbrirConsulta(
      3, QStringLiteral("EMP,NUM"),
      QStringLiteral("EMP,NUM,REP,NIF,NOMCOM,TIPVIA,NOMVIA,NUMVIA,ESCVIA,PISVIA,PUEVIA,POS,POB,PRO,POD,NOTAR"), 0,
      TCadenaFiltro{Igual(QStringLiteral("EMP"), Empresa), Igual(QStringLiteral("REP"), QStringLiteral("*"))}));
  if (!q) return r;
  for (q->First(); !q->Eof(); q->Next()) {
    TDataSet* d = q.get();
    TRepresentante390 x;
    x.NIF = Texto(d, QStringLiteral("NIF"));
    x.Nombre = Texto(d, QStringLiteral("NOMCOM"));
    x.TipoVia = Texto(d, QStringLiteral("TIPVIA"));
    x.Direccion = Texto(d, QStringLiteral("NOMVIA"));
    x.Numero = Texto(d, QStringLiteral("NUMVIA"));
    x.Escalera = Texto(d, QStringLiteral("ESCVIA"));
    x.Piso = Texto(d, QStringLiteral("PISVIA"));
    x.Puerta = Texto(d, QStringLiteral("PUEVIA"));
    x.CodigoPostal = Entero(d, QStringLiteral("POS"));
    x.Poblacion = Texto(d, QStringLiteral("POB"));
    x.Provincia = Texto(d, QStringLiteral("PRO"));
    x.FechaPoder = Entero(d, QStringLiteral("POD"));
    x.Notaria = Texto(d, QStringLiteral("NOTAR"));
    r << x;
  }
  return r;
}

// Asks in the query for what LeerFacturas works out row by row: not excluded and on the cash
// basis. NULL needs its own test because comparing it with '' does not yield true in SQL.
TCadenaFiltro FiltroRecibidasCajaEstimacion390(int Ano, int Empresa, int Modelo370) {
  TCadenaFiltro f = FiltroAnoEmpresas390(Ano, Empresa, Modelo370);
  f << TCondicion("(NO303='' OR NO303 IS NULL)"_sql) << Igual(QStringLiteral("CRICAJ"), QStringLiteral("*"));
  return f;
}

// Whether a first row exists is enough, so just the key columns are requested and the rows are not
// walked. A query that does not open counts as no.
bool HayRecibidasCriterioCajaEstimacion390(int Ano, int Empresa, int Modelo370) {
  const TConsultaAbierta q(AbrirConsulta(10, QStringLiteral("ANO,EMP,ACT,NUM"), QStringLiteral("ANO,EMP,ACT,NUM"), 0,
                                         FiltroRecibidasCajaEstimacion390(Ano, Empresa, Modelo370)));
  if (!q) return false;
  q->First();
  return !q->Eof();
}
