#pragma once
// Invoice posting: the record that describes a whole invoice and the
// routine that turns it into a journal entry with its lines, its VAT
// breakdown, due dates, analytic and justification rows and the
// counterparty's subaccount.

#include <QString>

#include "common/TiposBasicos.h"

enum TiposdeFacturas { tfEmitida, tfRecibida };

enum GruposdeFacturas {
  gfInterior,
  gfIntracomunitaria,
  gfImporExpor,
  gfBienesInversion,
  gfCertificacion,
  gfIntraServicios,
  gfSujetoPasivo,
  gfIntraBInversion,
  gfImporBInversion,
  gfAgraria
};

enum TiposdeRetencion {
  trNinguna,
  trProfesionales,
  trAlquileres,
  trOtras,
  trAgricultores,
  trModulos,
  trAlquileresNegocio
};

// The operation kind of a group (header TIPFAC, VAT subaccount choice).
int TipoOperacionGrupo(GruposdeFacturas Grupo);
// The groups whose received invoices carry input and output VAT.
bool EsGrupoAutorrepercutido(GruposdeFacturas Grupo);

// A text of at most N characters: a longer value is cut when stored.
template <int N>
class TTextoCorto {
 public:
  TTextoCorto() = default;
  TTextoCorto(const QString& Texto) : texto(Texto.left(N)) {}
  TTextoCorto(const char* Texto) : texto(QString::fromUtf8(Texto).left(N)) {}
  TTextoCorto& operator=(const QString& Texto) {
    texto = Texto.left(N);
    return *this;
  }
  operator QString() const { return texto; }
  const QString& Texto() const { return texto; }
  bool isEmpty() const { return texto.isEmpty(); }
  bool operator==(const TTextoCorto& o) const { return texto == o.texto; }

 private:
  QString texto;
};

struct RegistroFactura {
  TiposdeFacturas Tipo = tfEmitida;
  GruposdeFacturas Grupo = gfInterior;
  bool Anticipos = false;
  bool Rectificativa = false;
  QString Periodo;
  QString Serie;
  int Documento = 0;
  int Fecha = 0;
  QString Factura;
  QString Concepto;
  bool Doble = false;
  QString CuentaCP;
  QString NombreCP;
  QString CifCP;
  QString ComercialCP;
  QString DomicilioCP;
  int PostalCP = 0;
  QString PoblacionCP;
  QString ProvinciaCP;
  QString TelefonoCP;
  int FechaFactura = 0;
  int ClaveOper = 0;
  bool Intra340 = false;
  bool Prorrata = false;
  bool Metalico = false;
  bool Inmueble = false;
  double ImpProrrata = 0.0;
  QString ProvAduana;
  QString NumeroDUA;
  double TotalDebe = 0.0;
  double TotalHaber = 0.0;
  int NumFacturasAgrupacion = 0;
  QString PrimeraFactura;
  QString UltimaFactura;
  double Suplidos = 0.0;
  double Total = 0.0;
  bool SoloChequeoAsiento = false;
  bool VienedeFacturas = false;
  bool NoCrearCuenta = false;
  TiposdeRetencion TipoRetencion = trNinguna;
  bool DesglosarRetencion = false;
  QString CuentaRetencion;
  double BaseRetencion = 0.0;
  double PorcentajeRetencion = 0.0;
  double CuotaRetencion = 0.0;
  QString Justificante;
  QString Tercero;
  QString TipoVencimiento;
  QString CuentaCobroPago;
  double ImporteDtoPP = 0.0;
  QString SubcuentaDtoPP;
  TArreglo<QString, 1, 100> SubcuentaGI;
  TArreglo<TTextoCorto<50>, 1, 100> ConceptoGI;
  TArreglo<double, 1, 100> ImporteGI;
  TArreglo<double, 1, 4> BaseIVA;
  TArreglo<double, 1, 4> PorcentajeIVA;
  TArreglo<double, 1, 4> CuotaIVA;
  TArreglo<double, 1, 4> BaseRecargo;
  TArreglo<double, 1, 4> PorcentajeRecargo;
  TArreglo<double, 1, 4> CuotaRecargo;
  TArreglo<TTextoCorto<3>, 1, 20> GrupoExplotacion;
  TArreglo<int, 1, 20> SubgrupoExplotacion;
  TArreglo<TTextoCorto<5>, 1, 20> TablaExplotacion;
  TArreglo<QString, 1, 20> SubcuentaExplotacion;
  TArreglo<double, 1, 20> ImporteExplotacion;
  TArreglo<int, 1, 20> OrganismoJustificacion;
  TArreglo<int, 1, 20> ProgramaJustificacion;
  TArreglo<int, 1, 20> SubprogramaJustificacion;
  TArreglo<int, 1, 20> EstadoJustificacion;
  TArreglo<QString, 1, 20> SubcuentaJustificacion;
  TArreglo<double, 1, 20> ImporteJustificacion;
  TArreglo<int, 1, 30> DiasVencimiento;
  TArreglo<int, 1, 30> FechaVencimiento;
  TArreglo<double, 1, 30> ImporteVencimiento;
  bool Simulacion = false;
  QString TextoIncidencias;
};

// Every field empty, 0 or false, every slot included.
void InicializarRegistroFactura(RegistroFactura& Factura);

// The self-assessed output quota of each VAT slot of a received invoice of a
// self-assessed group: the slot's full quota, its deductible part plus the
// non-deductible rest. Without pro-rata, the slot's quota as given.
TArreglo<double, 1, 4> CuotasAutorrepercutidas(const RegistroFactura& Factura);

// The text of the refusal of a posting without VAT subaccounts loaded.
extern const char* const kSinCuentasIVA;

// Checks, numbers and posts the invoice as one entry, in one transaction.
// 0 posted (or checked, or its totals computed); 1 to 4 refused as
// GrabarAsiento refuses, and 5 when the invoice has VAT or surcharge
// amounts but the VAT subaccounts of the company are not loaded
// (CargarCuentasIVA), with TextoIncidencias set. Writes back Periodo,
// Documento, TotalDebe and TotalHaber. Engine errors reach the caller as
// ErrorBaseDatos, with nothing of the invoice written.
int ContabilizarFactura(bool Actual, RegistroFactura& Factura);
