#pragma once
// Advance-payment invoices, issued and received, with no widgets: the
// amounts derived from the typed total and the rate, the descriptions the
// series proposes, the checks before a save and a delete, and the posting
// of the invoice as one entry against the treasury subaccount through
// ContabilizarFactura. The screens copy their fields in and the results
// out.

#include <QString>
#include <QStringList>
#include <array>

#include "accounting/Facturas.h"

// ---- Amounts ----

// The surcharge rate of the VAT rate p for a third party under the
// equivalence surcharge: the rate paired with the last of the company's
// four VAT rates equal to p; 0 outside the regime, with p 0 or no match.
double RecargoAnticipo(double PorcentajeIVA, bool RecargoEquivalencia, const std::array<double, 4>& PorcentajesIVA,
                       const std::array<double, 4>& PorcentajesRecargo);

struct TImportesAnticipo {
  double BaseIVA = 0.0;
  double CuotaIVA = 0.0;
  double BaseRecargo = 0.0;
  double CuotaRecargo = 0.0;
  double TotalBasesIVA = 0.0;
  double TotalBasesRecargo = 0.0;
  double TotalCuotas = 0.0;
};

// The amounts of an advance of total T at VAT rate p and surcharge rate r:
// base R(T / (1 + (p + r) / 100)), surcharge R(base x r / 100), and the VAT
// the remainder R(T - base - surcharge), so that the three add up to the
// total. With p 0 the base and the VAT are left at 0 unless ConTipoCero
// (leaving the rate field), which makes the base the total.
TImportesAnticipo ImportesAnticipo(double Total, double PorcentajeIVA, double PorcentajeRecargo, bool ConTipoCero);

// ---- Descriptions ----

// What the series' kind of description (0 to 4) proposes for the
// customer's or supplier's line (Cliente) and the treasury line
// (Tesoreria), on leaving the invoice number (SalidaNumero) or on a changed
// third party or name. Cambia false: nothing is proposed.
struct TConceptosAnticipo {
  bool Cambia = false;
  QString Cliente;
  QString Tesoreria;
};
TConceptosAnticipo ConceptosAnticipo(int Tipo, bool SalidaNumero, int TipodeFactura, const QString& Numero,
                                     const QString& Nombre, const QString& ConceptoPartida,
                                     const QString& ConceptoContrapartida);

// ---- Saving, posting and deleting ----

// The invoice on screen.
struct TDatosAnticipo {
  int TipodeFactura = 1;  // 1 issued, 2 received
  int ClasificacionFactura = 1;
  QString Ejercicio;
  QString Serie;
  int Documento = 0;
  int Fecha = 0;
  QString NumeroFactura;
  QString ConceptoTesoreria;
  QString ConceptoCliente;
  QString Doble;
  QString SubcuentaTesoreria;
  QString ClienteProveedor;
  QString NombreClienteProveedor;
  QString CifClienteProveedor;
  QString Justificante;
  double Total = 0.0;
  double BaseIVA = 0.0;
  double PorcentajeIVA = 0.0;
  double CuotaIVA = 0.0;
  double BaseRecargo = 0.0;
  double PorcentajeRecargo = 0.0;
  double CuotaRecargo = 0.0;
};

// The group an advance posts under: that of the invoice registers for the
// same kind on the same side.
GruposdeFacturas GrupoAnticipo(int TipodeFactura, int Clasificacion);

// The posting record of the advance (cleared first): Anticipos and
// VienedeFacturas, the treasury subaccount as CuentaCP, the third party
// with the base in slot 1, the VAT and surcharge in slot 1 when their
// quotas are not 0.
void CargarRegistroAnticipo(const TDatosAnticipo& Datos, RegistroFactura& Registro);

// The checks of a save in their order, the period and the month read
// fresh: closed period, locked month, the VAT subaccount, on the received
// side the self-assessed output subaccount of kinds 2, 6, 7 and 8, the
// surcharge subaccount, the rate in the program's number text; then the
// posting's dry run, which must balance. Empty when the invoice may be
// saved; otherwise the lines of the refusal, with Descuadre set when only
// the balance failed.
struct TComprobacionAnticipo {
  QStringList Mensaje;
  bool Descuadre = false;
};
TComprobacionAnticipo ComprobarGrabacionAnticipo(const TDatosAnticipo& Datos);

// Inside the save's transaction, after the header is written: the bank
// matching of the entry's lines undone, its lines replaced and the
// header's totals set. 0 posted; otherwise the
// refusal of ContabilizarFactura with TextoIncidencias, for the caller to
// roll the save back. Engine errors reach the caller as ErrorBaseDatos.
int ContabilizarAnticipo(const TDatosAnticipo& Datos, QString& TextoIncidencias);

// The checks of a delete, read fresh: closed period, locked month of
// Fecha. Empty when the invoice may be deleted.
QStringList ComprobarBorradoAnticipo(const QString& Periodo, int Fecha);

// Inside the delete's transaction: the bank matching of the entry's lines
// undone, the entry deleted with its lines and related rows. False, with nothing deleted, when the period is closed by then.
bool BorrarAnticipo(const QString& Periodo, const QString& Serie, int Documento);

// The next free number of the period and series: the highest plus 1, 1
// when there is none.
int SiguienteNumeroAnticipo(const QString& Periodo, const QString& Serie);
