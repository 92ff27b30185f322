/*
 * Works out the texts and codes that an invoice header takes from its subaccount, name and number,
 * and runs the look-ups behind it. The concept builders return a TConceptoFactura whose Cambia
 * tells the caller whether to replace its text, so a default-constructed result means "leave it as
 * it is". What they give depends on the series' kind and on the trigger that fired. The searches
 * take the first row of a query in key order, and report "no match" and "no query" alike. Nothing
 * is kept between calls.
 */
#include "accounting/CabeceraFactura.h"

#include <QVariant>

#include "accounting/CalculoFacturas.h"
#include "data/Consultas.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"

namespace {

// Any value other than kFacturaRecibida is treated as an issued invoice by the functions here.
bool Recibida(int TipodeFactura) { return TipodeFactura == kFacturaRecibida; }

QString NumeroFra(int TipodeFactura, const QString& Numero) {
  return (Recibida(TipodeFactura) ? QStringLiteral("S/Fra. Nº ") : QStringLiteral("N/Fra. Nº ")) + Numero;
}

QString CobroFra(int TipodeFactura, const QString& Numero) {
  return (Recibida(TipodeFactura) ? QStringLiteral("Pago S/Fra. Nº ") : QStringLiteral("Cobro N/Fra. Nº ")) + Numero;
}

// An empty Texto is still a change: a rebuild from an empty name blanks the concept.
TConceptoFactura Cambio(const QString& Texto) { return TConceptoFactura{true, Texto, false}; }

// The rules that the line and the payment-line concepts share; Fra is the
// text of kinds 0 and 2.
TConceptoFactura ConceptoLinea(int Tipo, TDisparoConcepto Disparo, const QString& Fra, const QString& Numero,
                               const QString& Nombre, const QString& Plantilla) {
  const bool numero = Disparo == TDisparoConcepto::Numero;
  switch (Tipo) {
    case 0:
    case 2:
      // The invoice text does not hold the name, so leaving the name has nothing to rebuild.
      return numero ? Cambio(Fra) : TConceptoFactura{};
    case 1:
      // The opposite of kinds 0 and 2: leaving the number must not overwrite the concept with the
      // name again.
      return numero ? TConceptoFactura{} : Cambio(Nombre);
    case 3:
      return Cambio(TextoNumeroNombre(Numero, Nombre));
    case 4:
      // The "*" is tested first because TextoPlantilla would otherwise append the number to a
      // template that has no place for it.
      if (numero && Plantilla.contains(QLatin1Char('*'))) return Cambio(TextoPlantilla(Plantilla, Numero));
      return {};
    default:
      return {};
  }
}

}  // namespace

QString CriterioCajaFactura(int TipodeFactura, bool EmpresaCriterioCaja, bool CriterioCajaSubcuenta) {
  // The company under the regime defers its own VAT unless the customer's
  // or supplier's mark takes the invoice out; a received invoice from a
  // supplier under the regime defers the deduction too.
  const bool caja = Recibida(TipodeFactura) ? EmpresaCriterioCaja != CriterioCajaSubcuenta
                                            : EmpresaCriterioCaja && !CriterioCajaSubcuenta;
  // For a received invoice exactly one of the two flags gives "*"; both or neither give an empty
  // mark. For an issued one, only the company's flag without the customer's mark does.
  return caja ? QStringLiteral("*") : QString();
}

int ClasificacionSubcuenta(int TIPFAC, int TipodeFactura, int Tipo303) {
  // The series' Tipo303 is returned as it stands, without the renumbering below: a Tipo303 of 11
  // stays 11 for both registers.
  if (TIPFAC == 0) return Tipo303;
  if (Recibida(TipodeFactura)) {
    // The tests look at the original value, so 10 becomes 11 and does not go on to 12. The mapping
    // cannot be undone: 11 and 12 both end as 12, as issued 9 and 11 both end as 9.
    if (TIPFAC == 10) return 11;
    if (TIPFAC == 11) return 12;
    return TIPFAC;
  }
  return TIPFAC == 11 ? 9 : TIPFAC;
}

int Clave340Subcuenta(int CLAVE, int Tipo340) { return CLAVE != 0 ? CLAVE : Tipo340; }

QString TextoNumeroNombre(const QString& Numero, const QString& Nombre) {
  return Numero.isEmpty() ? Nombre : Numero + QLatin1Char('-') + Nombre;
}

QString TextoPlantilla(const QString& Plantilla, const QString& Numero) {
  const qsizetype p = Plantilla.indexOf(QLatin1Char('*'));
  // What follows the "*" is dropped: "Fra. * varios" with number "12" gives "Fra. 12". Without a
  // "*" the number goes at the end.
  return (p < 0 ? Plantilla : Plantilla.left(p)) + Numero;
}

namespace {

// The entry concept differs from ConceptoLinea in kinds 0, 1 and 4: it can ask for the focus, and
// kind 1 takes the name on either trigger.
TConceptoFactura ConceptoPartidaSinCortar(int Tipo, TDisparoConcepto Disparo, int TipodeFactura, const QString& Numero,
                                          const QString& Nombre, const QString& Plantilla) {
  const bool numero = Disparo == TDisparoConcepto::Numero;
  switch (Tipo) {
    case 0:
      // No text is proposed; once the number is left, the user is sent to type one.
      return TConceptoFactura{false, QString(), numero};
    case 1:
      return Cambio(Nombre);
    case 2:
      return numero ? Cambio(NumeroFra(TipodeFactura, Numero)) : TConceptoFactura{};
    case 3:
      return Cambio(TextoNumeroNombre(Numero, Nombre));
    case 4:
      if (!numero) return {};
      // With no template there is nothing to propose, so it behaves as kind 0.
      if (Plantilla.isEmpty()) return TConceptoFactura{false, QString(), true};
      // A template without "*" is used word for word here, while in ConceptoLinea it changes
      // nothing.
      return Cambio(Plantilla.contains(QLatin1Char('*')) ? TextoPlantilla(Plantilla, Numero) : Plantilla);
    default:
      return {};
  }
}

}  // namespace

TConceptoFactura ConceptoPartidaFactura(int Tipo, TDisparoConcepto Disparo, int TipodeFactura, const QString& Numero,
                                        const QString& Nombre, const QString& Plantilla,
                                        const QString& ConceptoActual) {
  // A text already present also stops the focus request, not just the change.
  if (!ConceptoActual.isEmpty()) return {};
  TConceptoFactura c = ConceptoPartidaSinCortar(Tipo, Disparo, TipodeFactura, Numero, Nombre, Plantilla);
  // The cut takes the end of the text, so in "number-name" the name loses its tail and the number
  // survives. It does nothing to a shorter text.
  c.Texto.truncate(kLongitudConceptoAsiento);
  return c;
}

TConceptoFactura ConceptoContrapartidaFactura(int Tipo, TDisparoConcepto Disparo, int TipodeFactura,
                                              const QString& Numero, const QString& Nombre,
                                              const QString& Plantilla) {
  // Unlike the entry concept, the text is returned at its full length.
  return ConceptoLinea(Tipo, Disparo, NumeroFra(TipodeFactura, Numero), Numero, Nombre, Plantilla);
}

TConceptoFactura ConceptoCobroFactura(int Tipo, TDisparoConcepto Disparo, int TipodeFactura, const QString& Numero,
                                      const QString& Nombre, const QString& Plantilla) {
  return ConceptoLinea(Tipo, Disparo, CobroFra(TipodeFactura, Numero), Numero, Nombre, Plantilla);
}

QString CodigoConceptoPredefinido(const QString& Concepto) {
  if (!Concepto.startsWith(QLatin1Char('*'))) return QString();
  // "*ab12xyz" gives "AB12X". A lone "*" gives an empty code, which BuscarConceptoPredefinido
  // turns down without a query.
  return Concepto.mid(1, 5).toUpper();
}

bool BuscarConceptoPredefinido(const QString& Codigo, QString& Nombre) {
  if (Codigo.isEmpty() || Codigo.contains(QChar(0x00FF))) return false;
  TConsultaAbierta q(AbrirConsulta(19, QStringLiteral("COD"), QStringLiteral("COD,NOM"), 0,
                                   TCadenaFiltro{Igual(QStringLiteral("COD"), Codigo)}));
  // Nombre is written only on success, so the caller's text survives a failed search.
  if (!q || q->Eof()) return false;
  Nombre = q->FieldByName(QStringLiteral("NOM"))->AsString();
  return true;
}

TCadenaFiltro FiltroSubcuentaNIF(int TipodeFactura, const QString& NIF) {
  return TCadenaFiltro{Igual(QStringLiteral("TIP"), TipodeFactura), Igual(QStringLiteral("NIF"), NIF)};
}

QString BuscarSubcuentaNIF(int Fichero, int TipodeFactura, const QString& NIF) {
  // An empty tax id must not reach the query, where it could match a subaccount that has none.
  if (NIF.isEmpty() || NIF.contains(QChar(0x00FF))) return QString();
  // Ordered by COD, so when several subaccounts share the tax id the lowest code wins.
  TConsultaAbierta q(
      AbrirConsulta(Fichero, QStringLiteral("COD"), QStringLiteral("COD"), 0, FiltroSubcuentaNIF(TipodeFactura, NIF)));
  if (!q || q->Eof()) return QString();
  return q->FieldByName(QStringLiteral("COD"))->AsString().trimmed();
}

TCadenaFiltro FiltroFacturaDuplicada(const QString& Ejercicio, int TipodeFactura, const QString& Subcuenta,
                                     const QString& Numero) {
  TCadenaFiltro f{Igual(QStringLiteral("EJE"), Ejercicio.trimmed()), Igual(QStringLiteral("ASITIP"), TipodeFactura)};
  // Two suppliers may use the same number, so the supplier joins the key for received invoices
  // only.
  if (Recibida(TipodeFactura)) f << Igual(QStringLiteral("CLIPRO"), Subcuenta.trimmed());
  f << Igual(QStringLiteral("FAC"), Numero);
  return f;
}

bool BuscarFacturaDuplicada(const QString& Ejercicio, int TipodeFactura, const QString& Subcuenta,
                            const QString& Numero, QString& Serie, int& Documento) {
  if (Numero.contains(QChar(0x00FF)) || Subcuenta.contains(QChar(0x00FF))) return false;
  // The order by series and document makes the result the lowest pair when several invoices hold
  // the number.
  TConsultaAbierta q(AbrirConsulta(6, QStringLiteral("SER,COD"), QStringLiteral("SER,COD"), 0,
                                   FiltroFacturaDuplicada(Ejercicio, TipodeFactura, Subcuenta, Numero)));
  if (!q || q->Eof()) return false;
  // Serie and Documento are set together and only when a row was found.
  Serie = q->FieldByName(QStringLiteral("SER"))->AsString().trimmed();
  Documento = static_cast<int>(q->FieldByName(QStringLiteral("COD"))->AsInteger());
  return true;
}

QString TextoFacturaDuplicada(int TipodeFactura, const QString& Serie, int Documento) {
  // Series "A" and document 125 end the text as "A.125".
  return (Recibida(TipodeFactura) ? QStringLiteral("Existe una factura recibida con ese número en el documento ")
                                  : QStringLiteral("Existe una factura emitida con ese número en el Documento ")) +
         Serie + QLatin1Char('.') + QString::number(Documento);
}
