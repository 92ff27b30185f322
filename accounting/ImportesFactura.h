#pragma once
// The amounts block of the two invoice registers with no widgets: the
// quota of a line, the surcharge rate paired with a VAT rate, the sums of
// bases and quotas, the withholding, the total, the pro-rata and the
// back-computation of the first line from a typed total. Each handler of
// the amounts block copies its fields into a TImportesFactura, calls the
// routine of the same name and copies the result out. Lines are numbered
// 1 to 4.

#include <array>

#include "common/TiposBasicos.h"

// Two rates are equal when they agree to 4 decimals, so a rate typed with
// two decimals equals the same rate loaded from a file.
bool IgualTipo(double a, double b);
// Two amounts are equal when they agree in the currency's unit (whole
// cents, or units in pesetas).
bool IgualImporte(double a, double b);
// R(Base x Porcentaje / 100).
double CuotaFactura(double Base, double Porcentaje);

// The pairs of VAT rate and surcharge rate of the company.
using TTablaTipos = TArreglo<double, 1, 20>;
// The surcharge rate of the first pair whose VAT rate equals Porcentaje;
// 0 when no pair does.
double BuscarTipoRecargo(double Porcentaje, const TTablaTipos& TiposIVA, const TTablaTipos& TiposRecargo);

struct TImportesFactura {
  bool Recibida = false;
  int ClasificacionFactura = 0;
  std::array<double, 4> BaseIVA{};
  std::array<double, 4> PorcentajeIVA{};
  std::array<double, 4> CuotaIVA{};
  std::array<double, 4> BaseRecargo{};
  std::array<double, 4> PorcentajeRecargo{};
  std::array<double, 4> CuotaRecargo{};
  double TotalBasesIVA = 0.0;
  double TotalBasesRecargo = 0.0;
  double TotalCuotas = 0.0;
  double Suplidos = 0.0;
  int TipoRetencion = 0;
  double BaseRetencion = 0.0;
  double PorcentajeRetencion = 0.0;
  double CuotaRetencion = 0.0;
  double Total = 0.0;
  bool RecargoEquivalencia = false;
  bool REAGP = false;  // received: the supplier is under the farming regime
  // Received: the pro-rata applies to this invoice (the period applies it
  // at entry and the invoice is marked) with this percentage.
  bool AplicaProrrata = false;
  double PorProrrata = 0.0;
  // The company's rate pairs for the surcharge defaults.
  TTablaTipos TiposIVA;
  TTablaTipos TiposRecargo;
};

// Received kinds whose VAT the buyer self-assesses: their quotas stay out
// of the total (2, 6, 7 and 8).
bool CuotasFueraDelTotal(const TImportesFactura& d);

// [TB] the sum of the VAT bases: rounded on issued invoices, the plain sum
// on received ones.
void CalcularTotalBasesIVA(TImportesFactura& d);
// [TR] the same for the surcharge bases.
void CalcularTotalBasesRecargo(TImportesFactura& d);
// The received quotas total: under pro-rata the full quotas of the bases
// (rounded after each addition), otherwise the sum of the quota fields.
double CalcularTotalCuotas(const TImportesFactura& d);
// [TC] TotalCuotas: issued the rounded sum of the quota fields, received
// CalcularTotalCuotas.
void CalcularTotalCuotasFactura(TImportesFactura& d);
// [TT] the total from its parts.
void CalcularTotalFactura(TImportesFactura& d);
// [PR] the deductible part of a quota under pro-rata; the quota itself
// otherwise.
double ParteDeducible(const TImportesFactura& d, double Cuota);
// The surcharge defaults of line n for the VAT rate p and base b: only in
// the surcharge regime and with a rate.
void DefectosRecargo(TImportesFactura& d, int n, double p, double b);

// Leaving the VAT rate of line n. Returns false when the invoice is to be
// typed by its total (line 1 without a base): then nothing but the quota
// and the surcharge defaults is computed and the focus goes to Total.
bool SalidaTiposIVA(TImportesFactura& d, int n);
// Leaving the base of line n with the new value b.
void SalidaBasesIVA(TImportesFactura& d, int n, double b);
// Leaving a VAT or surcharge quota: a typed quota stands.
void SalidaCuotaIVA(TImportesFactura& d);
// Leaving a surcharge rate: the four surcharge quotas again.
void SalidaRecargo(TImportesFactura& d);
// Leaving the surcharge base of line n with the new value b.
void SalidaBasesRecargo(TImportesFactura& d, int n, double b);
// Leaving the withholding base or rate. Returns false when there is no
// withholding kind: the three withholding fields are then 0 and the
// screen shows "Debe indicar el tipo de retención".
bool SalidaRetencion(TImportesFactura& d);
// Leaving the withholding amount: a typed amount stands unless there is no
// withholding kind (false, as SalidaRetencion).
bool CuotaRetencionSalidaconCambio(TImportesFactura& d);
// Leaving the disbursements.
void SuplidosSalidaconCambio(TImportesFactura& d);
// Leaving the total with the new value T: line 1 back-computed when it has
// a rate and no base, and the rates leave something to divide by. Returns
// whether it was.
bool TotalSalidaconCambio(TImportesFactura& d, double T);
// The non-deductible VAT of a received invoice under pro-rata: what the
// full quotas of the lines exceed the quota fields by; 0 otherwise.
double ImporteProrrata(const TImportesFactura& d);
