#include "accounting/ImportesFactura.h"

#include <cmath>

#include "data/Importes.h"

namespace {

std::size_t Linea(int n) { return static_cast<std::size_t>(n - 1); }

bool Valida(int n) { return n >= 1 && n <= 4; }

}  // namespace

bool IgualTipo(double a, double b) { return std::llround(a * 10000.0) == std::llround(b * 10000.0); }

bool IgualImporte(double a, double b) { return RedondearImporte(a - b) == 0.0; }

double CuotaFactura(double Base, double Porcentaje) { return RedondearImporte(Base * Porcentaje / 100.0); }

double BuscarTipoRecargo(double Porcentaje, const TTablaTipos& TiposIVA, const TTablaTipos& TiposRecargo) {
  for (int i = TTablaTipos::Primero(); i <= TTablaTipos::Ultimo(); ++i)
    if (IgualTipo(TiposIVA[i], Porcentaje)) return TiposRecargo[i];
  return 0.0;
}

bool CuotasFueraDelTotal(const TImportesFactura& d) {
  if (!d.Recibida) return false;
  const int k = d.ClasificacionFactura;
  return k == 2 || k == 6 || k == 7 || k == 8;
}

void CalcularTotalBasesIVA(TImportesFactura& d) {
  const double suma = d.BaseIVA[0] + d.BaseIVA[1] + d.BaseIVA[2] + d.BaseIVA[3];
  d.TotalBasesIVA = d.Recibida ? suma : RedondearImporte(suma);
}

void CalcularTotalBasesRecargo(TImportesFactura& d) {
  const double suma = d.BaseRecargo[0] + d.BaseRecargo[1] + d.BaseRecargo[2] + d.BaseRecargo[3];
  d.TotalBasesRecargo = d.Recibida ? suma : RedondearImporte(suma);
}

namespace {

double SumaCuotas(const TImportesFactura& d) {
  double suma = 0.0;
  for (std::size_t i = 0; i < 4; ++i) suma += d.CuotaIVA[i];
  for (std::size_t i = 0; i < 4; ++i) suma += d.CuotaRecargo[i];
  return RedondearImporte(suma);
}

}  // namespace

double CalcularTotalCuotas(const TImportesFactura& d) {
  if (!d.AplicaProrrata) return SumaCuotas(d);
  double total = 0.0;
  for (std::size_t i = 0; i < 4; ++i) total = RedondearImporte(total + CuotaFactura(d.BaseIVA[i], d.PorcentajeIVA[i]));
  for (std::size_t i = 0; i < 4; ++i)
    total = RedondearImporte(total + CuotaFactura(d.BaseRecargo[i], d.PorcentajeRecargo[i]));
  return total;
}

void CalcularTotalCuotasFactura(TImportesFactura& d) {
  d.TotalCuotas = d.Recibida ? CalcularTotalCuotas(d) : SumaCuotas(d);
}

void CalcularTotalFactura(TImportesFactura& d) {
  const double cuotas = CuotasFueraDelTotal(d) ? 0.0 : d.TotalCuotas;
  d.Total = RedondearImporte(d.TotalBasesIVA + d.Suplidos + cuotas - d.CuotaRetencion);
}

double ParteDeducible(const TImportesFactura& d, double Cuota) {
  if (!d.Recibida || !d.AplicaProrrata) return Cuota;
  return RedondearImporte(Cuota * d.PorProrrata / 100.0);
}

void DefectosRecargo(TImportesFactura& d, int n, double p, double b) {
  if (!Valida(n) || !d.RecargoEquivalencia || IgualTipo(p, 0.0)) return;
  d.BaseRecargo[Linea(n)] = b;
  d.PorcentajeRecargo[Linea(n)] = BuscarTipoRecargo(p, d.TiposIVA, d.TiposRecargo);
}

bool SalidaTiposIVA(TImportesFactura& d, int n) {
  if (!Valida(n)) return true;
  const std::size_t i = Linea(n);
  const double p = d.PorcentajeIVA[i];
  d.CuotaIVA[i] = CuotaFactura(d.BaseIVA[i], p);
  DefectosRecargo(d, n, p, d.BaseIVA[i]);
  // The surcharge defaults may have changed the line's surcharge base: the
  // header stores TotalBasesRecargo, so it follows at once.
  CalcularTotalBasesRecargo(d);
  if (n == 1 && IgualImporte(d.BaseIVA[0], 0.0)) return false;
  d.CuotaRecargo[i] = CuotaFactura(d.BaseIVA[i], d.PorcentajeRecargo[i]);
  CalcularTotalBasesIVA(d);
  CalcularTotalCuotasFactura(d);
  CalcularTotalFactura(d);
  d.CuotaIVA[i] = ParteDeducible(d, d.CuotaIVA[i]);
  return true;
}

void SalidaBasesIVA(TImportesFactura& d, int n, double b) {
  if (!Valida(n)) return;
  const std::size_t i = Linea(n);
  d.BaseIVA[i] = b;
  d.CuotaIVA[i] = CuotaFactura(b, d.PorcentajeIVA[i]);
  DefectosRecargo(d, n, d.PorcentajeIVA[i], b);
  d.CuotaRecargo[i] = CuotaFactura(b, d.PorcentajeRecargo[i]);
  CalcularTotalBasesIVA(d);
  CalcularTotalBasesRecargo(d);
  CalcularTotalCuotasFactura(d);
  if (d.TipoRetencion != 0) {
    d.BaseRetencion = d.Recibida && d.REAGP ? RedondearImporte(d.TotalBasesIVA + d.TotalCuotas) : d.TotalBasesIVA;
    d.CuotaRetencion = CuotaFactura(d.BaseRetencion, d.PorcentajeRetencion);
  }
  CalcularTotalFactura(d);
  d.CuotaIVA[i] = ParteDeducible(d, d.CuotaIVA[i]);
}

void SalidaCuotaIVA(TImportesFactura& d) {
  CalcularTotalCuotasFactura(d);
  CalcularTotalFactura(d);
}

void SalidaRecargo(TImportesFactura& d) {
  for (std::size_t i = 0; i < 4; ++i) d.CuotaRecargo[i] = CuotaFactura(d.BaseRecargo[i], d.PorcentajeRecargo[i]);
  CalcularTotalCuotasFactura(d);
  CalcularTotalFactura(d);
  for (std::size_t i = 0; i < 4; ++i) d.CuotaRecargo[i] = ParteDeducible(d, d.CuotaRecargo[i]);
}

void SalidaBasesRecargo(TImportesFactura& d, int n, double b) {
  if (!Valida(n)) return;
  const std::size_t i = Linea(n);
  d.BaseRecargo[i] = b;
  d.CuotaRecargo[i] = CuotaFactura(b, d.PorcentajeRecargo[i]);
  CalcularTotalBasesRecargo(d);
  CalcularTotalCuotasFactura(d);
  CalcularTotalFactura(d);
  d.CuotaRecargo[i] = ParteDeducible(d, d.CuotaRecargo[i]);
}

namespace {

bool HayTipoRetencion(TImportesFactura& d) {
  if (d.TipoRetencion != 0) return true;
  d.BaseRetencion = 0.0;
  d.PorcentajeRetencion = 0.0;
  d.CuotaRetencion = 0.0;
  return false;
}

}  // namespace

bool SalidaRetencion(TImportesFactura& d) {
  const bool hay = HayTipoRetencion(d);
  d.CuotaRetencion = CuotaFactura(d.BaseRetencion, d.PorcentajeRetencion);
  CalcularTotalFactura(d);
  return hay;
}

bool CuotaRetencionSalidaconCambio(TImportesFactura& d) {
  const bool hay = HayTipoRetencion(d);
  CalcularTotalFactura(d);
  return hay;
}

void SuplidosSalidaconCambio(TImportesFactura& d) { CalcularTotalFactura(d); }

bool TotalSalidaconCambio(TImportesFactura& d, double T) {
  d.Total = T;
  const double p = d.PorcentajeIVA[0];
  const double r = d.PorcentajeRecargo[0];
  if (!IgualImporte(d.BaseIVA[0], 0.0) || IgualTipo(p, 0.0)) return false;
  const double divisor = 1.0 + (p + r) / 100.0;
  // Free rates may add up to -100: nothing to divide by, the total stands.
  if (IgualTipo(divisor, 0.0)) return false;
  d.BaseIVA[0] = RedondearImporte(T / divisor);
  d.CuotaIVA[0] = CuotaFactura(d.BaseIVA[0], p);
  if (!IgualTipo(r, 0.0)) {
    d.BaseRecargo[0] = d.BaseIVA[0];
    d.CuotaRecargo[0] = RedondearImporte(T - d.BaseRecargo[0] - d.CuotaIVA[0]);
  } else {
    d.CuotaIVA[0] = RedondearImporte(T - d.BaseIVA[0]);
  }
  CalcularTotalBasesIVA(d);
  // The surcharge base of line 1 has just changed: the stored sum follows.
  CalcularTotalBasesRecargo(d);
  CalcularTotalCuotasFactura(d);
  CalcularTotalFactura(d);
  d.CuotaIVA[0] = ParteDeducible(d, d.CuotaIVA[0]);
  d.CuotaRecargo[0] = ParteDeducible(d, d.CuotaRecargo[0]);
  return true;
}

double ImporteProrrata(const TImportesFactura& d) {
  if (!d.Recibida || !d.AplicaProrrata) return 0.0;
  double importe = 0.0;
  for (std::size_t i = 0; i < 4; ++i) {
    if (!IgualImporte(d.BaseIVA[i], 0.0))
      importe = RedondearImporte(importe + CuotaFactura(d.BaseIVA[i], d.PorcentajeIVA[i]) - d.CuotaIVA[i]);
    if (!IgualImporte(d.BaseRecargo[i], 0.0))
      importe =
          RedondearImporte(importe + CuotaFactura(d.BaseRecargo[i], d.PorcentajeRecargo[i]) - d.CuotaRecargo[i]);
  }
  return importe;
}
