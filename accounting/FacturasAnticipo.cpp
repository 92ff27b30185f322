/*
 * Splits the total of an advance into base, VAT and surcharge, words its concepts, and checks,
 * posts, deletes and numbers its journal entry. The amounts and concepts are plain calculations
 * that the posting does not call: TDatosAnticipo arrives with them already filled in.
 * CargarRegistroAnticipo turns that data into a RegistroFactura for both the dry run and the real
 * posting, so the two work on the same record apart from SoloChequeoAsiento. Checks return message
 * lines, and an empty list means the operation may go ahead.
 */
#include "accounting/FacturasAnticipo.h"

#include <QVariant>

#include "accounting/Asientos.h"
#include "accounting/CabeceraFactura.h"
#include "accounting/CobrosFactura.h"
#include "accounting/ComprobacionesAsiento.h"
#include "accounting/CuentasIVA.h"
#include "accounting/ImportesFactura.h"
#include "accounting/Periodos.h"
#include "accounting/RegistroFacturaPantalla.h"
#include "common/FuncionesNumeros.h"
#include "data/Importes.h"
#include "data/SiguienteCodigo.h"

// Finds the surcharge paired by position with the VAT rate. If the rate appears in several slots
// the last one wins; a zero rate, a rate not found or a customer without surcharge gives 0.
double RecargoAnticipo(double PorcentajeIVA, bool RecargoEquivalencia, const std::array<double, 4>& PorcentajesIVA,
                       const std::array<double, 4>& PorcentajesRecargo) {
  double r = 0.0;
  if (!RecargoEquivalencia || IgualTipo(PorcentajeIVA, 0.0)) return r;
  for (std::size_t i = 0; i < 4; ++i)
    if (IgualTipo(PorcentajesIVA[i], PorcentajeIVA)) r = PorcentajesRecargo[i];
  return r;
}

// Total already includes VAT and surcharge, so the base is obtained by division. With two
// decimals, 100 at 21% gives 100 / 1.21 = 82.64 of base and 17.36 of VAT; 21% of the rounded base
// would be 17.35 and the parts would add up to 99.99. With ConTipoCero a zero rate without
// surcharge puts the whole total in the base; without it the base and the VAT stay at 0.
TImportesAnticipo ImportesAnticipo(double Total, double PorcentajeIVA, double PorcentajeRecargo, bool ConTipoCero) {
  TImportesAnticipo d;
  const double divisor = 1.0 + (PorcentajeIVA + PorcentajeRecargo) / 100.0;
  // Rates adding up to -100 leave nothing to divide by: no amounts.
  const bool calcular = (ConTipoCero || !IgualTipo(PorcentajeIVA, 0.0)) && !IgualTipo(divisor, 0.0);
  if (calcular) d.BaseIVA = RedondearImporte(Total / divisor);
  if (!IgualTipo(PorcentajeRecargo, 0.0)) {
    d.BaseRecargo = d.BaseIVA;
    d.CuotaRecargo = CuotaFactura(d.BaseRecargo, PorcentajeRecargo);
  }
  // The VAT takes the rounding remainder.
  if (calcular) d.CuotaIVA = RedondearImporte(Total - d.BaseIVA - d.CuotaRecargo);
  d.TotalBasesIVA = d.BaseIVA;
  d.TotalBasesRecargo = d.BaseRecargo;
  d.TotalCuotas = RedondearImporte(d.CuotaIVA + d.CuotaRecargo);
  return d;
}

// Cases 2 and 4 fill the texts only when SalidaNumero is set; otherwise, as with an unknown Tipo,
// the result keeps its default values.
TConceptosAnticipo ConceptosAnticipo(int Tipo, bool SalidaNumero, int TipodeFactura, const QString& Numero,
                                     const QString& Nombre, const QString& ConceptoPartida,
                                     const QString& ConceptoContrapartida) {
  TConceptosAnticipo c;
  switch (Tipo) {
    case 1:
      c = {true, Nombre, Nombre};
      break;
    case 2:
      if (SalidaNumero) {
        const QString texto =
            (TipodeFactura == 1 ? QStringLiteral("N/Fra. Nº ") : QStringLiteral("S/Fra. Nº ")) + Numero;
        c = {true, texto, texto};
      }
      break;
    case 3: {
      const QString texto = TextoNumeroNombre(Numero, Nombre);
      c = {true, texto, texto};
      break;
    }
    case 4:
      if (SalidaNumero) {
        QString cliente = ConceptoPartida;
        // Everything from the first "*" on becomes the number.
        const qsizetype asterisco = cliente.indexOf(QLatin1Char('*'));
        // "Anticipo * web" with number 57 becomes "Anticipo 57": what follows the asterisk is
        // lost. A text without an asterisk stays as it is, and the counterpart's concept is never
        // substituted.
        if (asterisco >= 0) cliente = cliente.left(asterisco) + Numero;
        c = {true, cliente, ConceptoContrapartida};
      }
      break;
    default:
      break;
  }
  return c;
}

// Any TipodeFactura other than 1 counts as received, the same reading used in the rest of the
// file.
GruposdeFacturas GrupoAnticipo(int TipodeFactura, int Clasificacion) {
  return GrupoClasificacion(TipodeFactura == 1 ? tfEmitida : tfRecibida, Clasificacion);
}

void CargarRegistroAnticipo(const TDatosAnticipo& d, RegistroFactura& r) {
  // Clears every slot first, since the code below fills only slot 1 and only when there is
  // something to put in it.
  InicializarRegistroFactura(r);
  r.Tipo = d.TipodeFactura == 1 ? tfEmitida : tfRecibida;
  r.Grupo = GrupoAnticipo(d.TipodeFactura, d.ClasificacionFactura);
  r.Anticipos = true;
  r.VienedeFacturas = true;
  r.Periodo = d.Ejercicio;
  r.Serie = d.Serie;
  r.Documento = d.Documento;
  r.Fecha = d.Fecha;
  r.Factura = d.NumeroFactura;
  r.Concepto = d.ConceptoTesoreria;
  r.Doble = d.Doble.trimmed() == QLatin1String("*");
  r.CuentaCP = d.SubcuentaTesoreria;
  r.NombreCP = d.NombreClienteProveedor;
  r.CifCP = d.CifClienteProveedor;
  r.Total = d.Total;
  r.Justificante = d.Justificante;
  r.SubcuentaGI[1] = d.ClienteProveedor;
  r.ConceptoGI[1] = d.ConceptoCliente;  // cut to 50 by the slot
  // The base goes here whatever the VAT; the VAT and surcharge slots are filled only for a quota
  // other than 0, so a zero-rate advance carries its base in this line alone.
  r.ImporteGI[1] = d.BaseIVA;
  if (d.CuotaIVA != 0.0) {
    r.BaseIVA[1] = d.BaseIVA;
    r.PorcentajeIVA[1] = d.PorcentajeIVA;
    r.CuotaIVA[1] = d.CuotaIVA;
  }
  if (d.CuotaRecargo != 0.0) {
    r.BaseRecargo[1] = d.BaseRecargo;
    r.PorcentajeRecargo[1] = d.PorcentajeRecargo;
    r.CuotaRecargo[1] = d.CuotaRecargo;
  }
}

namespace {

QString TextoTipo(double Porcentaje) { return TextoGeneral(Porcentaje, 15) + QLatin1Char('%'); }

// The period closed or the month locked, read from file 20 again.
QStringList ComprobarPeriodoMes(const QString& Periodo, int Fecha) {
  // The read has to come first: PeriodoActual() is consulted just below for the closed flag and
  // the locked month.
  if (!LeerPeriodoActualizado(Periodo)) return {QStringLiteral("Periodo contable inexistente")};
  if (PeriodoActual().Cerrado)
    return {QStringLiteral("El periodo contable está cerrado"), QStringLiteral("No es posible realizar ninguna modificación")};
  if (MesBloqueado(PeriodoActual().MesBloqueado, Fecha, true)) return {TextoMesBloqueado(Fecha)};
  return {};
}

}  // namespace

// Stops at the first failure, from the cheapest check to the full dry run. Descuadre is set only
// for an unbalanced entry, which lets the caller tell it apart from the other refusals.
TComprobacionAnticipo ComprobarGrabacionAnticipo(const TDatosAnticipo& d) {
  TComprobacionAnticipo c;
  // 1 and 2.
  c.Mensaje = ComprobarPeriodoMes(d.Ejercicio, d.Fecha);
  if (!c.Mensaje.isEmpty()) return c;
  const bool emitida = d.TipodeFactura == 1;
  const GruposdeFacturas grupo = GrupoAnticipo(d.TipodeFactura, d.ClasificacionFactura);
  // The kind the posting asks its subaccounts with.
  const int clase = TipoOperacionGrupo(grupo);
  // 3 and 4.
  if (d.CuotaIVA != 0.0) {
    if (BuscarCuentaIVA(emitida, clase, d.PorcentajeIVA).isEmpty()) {
      c.Mensaje << QStringLiteral("No está definida la cuenta de I.V.A. al ") + TextoTipo(d.PorcentajeIVA);
      return c;
    }
    // A received invoice of a self-assessed group posts output VAT as well as input VAT, so both
    // subaccounts must exist for the rate.
    if (!emitida && EsGrupoAutorrepercutido(grupo) && BuscarCuentaIVA(true, clase, d.PorcentajeIVA).isEmpty()) {
      c.Mensaje << QStringLiteral("No está definida la cuenta de I.V.A. repercutido de operaciones intracomunitarias")
                << QStringLiteral("al ") + TextoTipo(d.PorcentajeIVA);
      return c;
    }
  }
  // 5.
  if (d.CuotaRecargo != 0.0 && BuscarCuentaIVA(emitida, 10, d.PorcentajeRecargo).isEmpty()) {
    c.Mensaje << QStringLiteral("No está definida la Cuenta de recargo de equivalencia al ") +
                     TextoTipo(d.PorcentajeRecargo);
    return c;
  }
  // The dry run: computes the lines and writes nothing.
  RegistroFactura r;
  CargarRegistroAnticipo(d, r);
  r.SoloChequeoAsiento = true;
  if (ContabilizarFactura(true, r) != 0) {
    c.Mensaje << r.TextoIncidencias;
    return c;
  }
  // Both totals are written back by the dry run, so they can be compared before anything is
  // stored.
  if (!IgualImporte(r.TotalDebe, r.TotalHaber)) {
    c.Descuadre = true;
    c.Mensaje << QStringLiteral("El asiento generado por la factura está descuadrado")
              << QStringLiteral("No se permite introducir asientos descuadrados");
  }
  return c;
}

// Returns the code of ContabilizarFactura, 0 when posted, with its refusal text in
// TextoIncidencias. The totals are not compared here; that is done in ComprobarGrabacionAnticipo.
int ContabilizarAnticipo(const TDatosAnticipo& d, QString& TextoIncidencias) {
  // The lines are replaced: the bank matching of the old ones goes first,
  // so that file 94 never points at a line that is no more.
  DeshacerPunteoFactura(d.Ejercicio, d.Serie, d.Documento, {});
  RegistroFactura r;
  CargarRegistroAnticipo(d, r);
  const int resultado = ContabilizarFactura(true, r);
  TextoIncidencias = r.TextoIncidencias;
  return resultado;
}

QStringList ComprobarBorradoAnticipo(const QString& Periodo, int Fecha) { return ComprobarPeriodoMes(Periodo, Fecha); }

bool BorrarAnticipo(const QString& Periodo, const QString& Serie, int Documento) {
  // The bank matching is undone while the lines still exist, for the same reason as in
  // ContabilizarAnticipo.
  DeshacerPunteoFactura(Periodo, Serie, Documento, {});
  // The result is inverted: true here means BorrarAsiento returned false or zero.
  return !BorrarAsiento(true, Periodo, Serie, Documento, false);
}

int SiguienteNumeroAnticipo(const QString& Periodo, const QString& Serie) {
  QVariant siguiente;
  SiguienteCodigo(6, Periodo + QStringLiteral("ÿ") + Serie, siguiente);
  // An empty, non-numeric or non-positive answer converts to 0 or less, and numbering then starts
  // at 1.
  return siguiente.toInt() > 0 ? siguiente.toInt() : 1;
}
