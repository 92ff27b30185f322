#include "support/FacturasPrueba.h"

RegistroFactura NuevaFactura(TiposdeFacturas Tipo, GruposdeFacturas Grupo, const QString& Serie, int Fecha,
                             const QString& Numero, const QString& Cuenta, const QString& Nombre,
                             const QString& Cif) {
  RegistroFactura f;
  InicializarRegistroFactura(f);
  f.Tipo = Tipo;
  f.Grupo = Grupo;
  f.Serie = Serie;
  f.Fecha = Fecha;
  f.Factura = Numero;
  f.CuentaCP = Cuenta;
  f.NombreCP = Nombre;
  f.CifCP = Cif;
  return f;
}

RegistroFactura FacturaRecibida() {
  RegistroFactura f = NuevaFactura(tfRecibida, gfInterior, QStringLiteral("TR"), 20150310, QStringLiteral("F-77"),
                                   QStringLiteral("400000001"), QStringLiteral("Suministros SL"),
                                   QStringLiteral("B12345674"));
  f.SubcuentaGI[1] = QStringLiteral("600000000");
  f.ImporteGI[1] = 100;
  f.SubcuentaGI[3] = QStringLiteral("621000000");
  f.ImporteGI[3] = 50;
  f.BaseIVA[1] = 150;
  f.PorcentajeIVA[1] = 21;
  f.CuotaIVA[1] = 31.5;
  f.Total = 181.5;
  f.DiasVencimiento[1] = 30;
  f.FechaVencimiento[1] = 20150409;
  f.ImporteVencimiento[1] = 181.5;
  return f;
}

RegistroFactura FacturaEmitida() {
  RegistroFactura f = NuevaFactura(tfEmitida, gfInterior, QStringLiteral("TE"), 20150310, QStringLiteral("E-1"),
                                   QStringLiteral("430000001"), QStringLiteral("Cliente"));
  f.Concepto = QStringLiteral("Minuta 12");
  f.SubcuentaGI[1] = QStringLiteral("705000000");
  f.ImporteGI[1] = 1000;
  f.BaseIVA[1] = 1000;
  f.PorcentajeIVA[1] = 21;
  f.CuotaIVA[1] = 210;
  f.Total = 1210;
  f.NoCrearCuenta = true;
  return f;
}
