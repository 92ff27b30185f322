#include "accounting/RegistroFacturaPantalla.h"

#include "accounting/CuentasIVA.h"
#include "common/FuncionesNumeros.h"

GruposdeFacturas GrupoClasificacion(TiposdeFacturas Tipo, int Clasificacion) {
  static constexpr GruposdeFacturas comunes[] = {gfInterior,        gfInterior,      gfIntracomunitaria,
                                                 gfImporExpor,      gfBienesInversion, gfCertificacion,
                                                 gfSujetoPasivo,    gfIntraServicios};
  if (Clasificacion >= 0 && Clasificacion <= 7) return comunes[Clasificacion];
  if (Tipo == tfEmitida) return gfInterior;
  switch (Clasificacion) {
    case 8: return gfIntraBInversion;
    case 9: return gfImporBInversion;
    case 11: return gfAgraria;
    default: return gfInterior;
  }
}

int TipoIVAClasificacion(TiposdeFacturas Tipo, int Clasificacion) {
  return TipoOperacionGrupo(GrupoClasificacion(Tipo, Clasificacion));
}

TiposdeRetencion TipoRetencionClase(TiposdeFacturas Tipo, int Clase) {
  switch (Clase) {
    case 1: return trProfesionales;
    case 2: return trAlquileres;
    case 3: return trOtras;
    case 4: return trAgricultores;
    case 5: return Tipo == tfRecibida ? trModulos : trNinguna;
    case 6: return trAlquileresNegocio;
    default: return trNinguna;
  }
}

void CargarRegistroFactura(const TDatosRegistroFactura& d, RegistroFactura& r) {
  InicializarRegistroFactura(r);
  r.VienedeFacturas = true;
  r.Tipo = d.TipodeFactura == 1 ? tfEmitida : tfRecibida;
  r.Grupo = GrupoClasificacion(r.Tipo, d.ClasificacionFactura);
  r.Periodo = d.Ejercicio;
  r.Serie = d.Serie;
  r.Documento = d.Documento;
  r.Fecha = d.Fecha;
  r.CuentaCP = d.Subcuenta;
  r.Factura = d.NumeroFactura;
  r.Concepto = d.Concepto;
  r.Doble = d.Doble == QLatin1String("*");
  r.NombreCP = d.Nombre;
  r.CifCP = d.NIF;
  r.Total = d.Total;
  r.Tercero = d.Tercero;
  r.Justificante = d.Justificante;
  if (r.Tipo == tfRecibida) r.ImpProrrata = d.ImportePro;
  if (d.CuotaRetencion != 0.0) {
    r.TipoRetencion = TipoRetencionClase(r.Tipo, d.TipoRetencion);
    if (d.TipoRetencion == 3) r.CuentaRetencion = d.CuentaRetencion;
    r.DesglosarRetencion = d.DesgloseRetencion;
    r.BaseRetencion = d.BaseRetencion;
    r.PorcentajeRetencion = d.PorcentajeRetencion;
    r.CuotaRetencion = d.CuotaRetencion;
  }

  int slot = 0;
  auto anadir = [&](const TLineaContrapartida& l) {
    if (l.Subcuenta.isEmpty() || slot >= 100) return;
    ++slot;
    r.SubcuentaGI[slot] = l.Subcuenta;
    r.ConceptoGI[slot] = l.Concepto;  // cut to 50 by the slot
    r.ImporteGI[slot] = l.Importe;
  };
  anadir(d.LineaFormulario);
  for (const TLineaContrapartida& l : d.Lineas) anadir(l);

  int iva = 0;
  int recargo = 0;
  for (int k = 0; k < 4; ++k) {
    if (d.CuotaIVA[k] != 0.0) {
      ++iva;
      r.BaseIVA[iva] = d.BaseIVA[k];
      r.PorcentajeIVA[iva] = d.PorcentajeIVA[k];
      r.CuotaIVA[iva] = d.CuotaIVA[k];
    }
    if (d.CuotaRecargo[k] != 0.0) {
      ++recargo;
      r.BaseRecargo[recargo] = d.BaseIVA[k];
      r.PorcentajeRecargo[recargo] = d.PorcentajeRecargo[k];
      r.CuotaRecargo[recargo] = d.CuotaRecargo[k];
    }
  }
}

bool ComprobarCuentasIVAFactura(const TDatosRegistroFactura& d, QStringList& Mensaje) {
  Mensaje.clear();
  const TiposdeFacturas tipo = d.TipodeFactura == 1 ? tfEmitida : tfRecibida;
  const bool emitida = tipo == tfEmitida;
  const GruposdeFacturas grupo = GrupoClasificacion(tipo, d.ClasificacionFactura);
  const int clase = TipoOperacionGrupo(grupo);
  const auto tipoTexto = [](double p) { return TextoGeneral(p, 15) + QLatin1Char('%'); };
  for (int k = 0; k < 4; ++k) {
    if (d.CuotaIVA[k] == 0.0) continue;
    const QString tasa = tipoTexto(d.PorcentajeIVA[k]);
    if (BuscarCuentaIVA(emitida, clase, d.PorcentajeIVA[k]).isEmpty()) {
      Mensaje << (emitida ? QStringLiteral("No está definida la cuenta de I.V.A. devengado al ")
                          : QStringLiteral("No está definida la cuenta de I.V.A. al ")) +
                     tasa;
      return false;
    }
    if (!emitida && EsGrupoAutorrepercutido(grupo) && BuscarCuentaIVA(true, clase, d.PorcentajeIVA[k]).isEmpty()) {
      Mensaje << QStringLiteral("No está definida la cuenta de I.V.A. repercutido de operaciones intracomunitarias")
              << QStringLiteral("al ") + tasa;
      return false;
    }
  }
  for (int k = 0; k < 4; ++k) {
    if (d.CuotaRecargo[k] == 0.0) continue;
    if (BuscarCuentaIVA(emitida, 10, d.PorcentajeRecargo[k]).isEmpty()) {
      Mensaje << QStringLiteral("No está definida la Cuenta de recargo de equivalencia al ") +
                     tipoTexto(d.PorcentajeRecargo[k]);
      return false;
    }
  }
  return true;
}
