#pragma once
// The posting record of an invoice typed on the issued or received invoice
// screen, with no widgets: the screen copies its fields into a
// TDatosRegistroFactura and CargarRegistroFactura fills the record that the
// dry run and the posting hand to ContabilizarFactura.

#include <QList>
#include <QString>

#include "accounting/Facturas.h"
#include "accounting/LineasFactura.h"

struct TDatosRegistroFactura {
  int TipodeFactura = 1;  // 1 issued, otherwise received
  int ClasificacionFactura = 0;
  QString Ejercicio;
  QString Serie;
  int Documento = 0;
  int Fecha = 0;
  QString Subcuenta;
  QString NumeroFactura;
  QString Concepto;
  QString Doble;
  QString Nombre;
  QString NIF;
  double Total = 0.0;
  QString Tercero;
  QString Justificante;
  double ImportePro = 0.0;  // received: the non-deductible VAT of the pro-rata
  int TipoRetencion = 0;    // the withholding kind field, 0 to 6
  QString CuentaRetencion;
  bool DesgloseRetencion = false;  // the company parameter
  double BaseRetencion = 0.0;
  double PorcentajeRetencion = 0.0;
  double CuotaRetencion = 0.0;
  TLineaContrapartida LineaFormulario;   // the line on the data tab
  QList<TLineaContrapartida> Lineas;     // the further lines, in order
  double BaseIVA[4] = {};
  double PorcentajeIVA[4] = {};
  double CuotaIVA[4] = {};
  double PorcentajeRecargo[4] = {};
  double CuotaRecargo[4] = {};
};

// The group an invoice of that side and classification is posted as; a
// classification outside the side's range gives gfInterior.
GruposdeFacturas GrupoClasificacion(TiposdeFacturas Tipo, int Clasificacion);
// The VAT kind the posting looks its subaccounts up with (BuscarCuentaIVA):
// that of the group the classification gives.
int TipoIVAClasificacion(TiposdeFacturas Tipo, int Clasificacion);
// The withholding of a kind field: 1 to 4 and 6 on both sides, 5 on the
// received side only; anything else trNinguna.
TiposdeRetencion TipoRetencionClase(TiposdeFacturas Tipo, int Clase);

// Fills Registro (cleared first) from the screen: the key and the header,
// VienedeFacturas, the counterpart lines packed into at most 100 slots
// (lines without a subaccount left out), the VAT rows with a quota packed
// from slot 1, the surcharge rows with a quota packed with their VAT row's
// base, ImpProrrata on the received side and the withholding when its
// quota is not 0.
void CargarRegistroFactura(const TDatosRegistroFactura& Datos, RegistroFactura& Registro);

// The save's checks of the VAT and surcharge subaccounts of the rows with a
// quota, in the company's loaded VAT table (CargarCuentasIVA), asked with
// the kind the posting uses (TipoIVAClasificacion): true when every one is
// defined; otherwise false with the lines of the information to show, the
// rate in the program's number text.
bool ComprobarCuentasIVAFactura(const TDatosRegistroFactura& Datos, QStringList& Mensaje);
