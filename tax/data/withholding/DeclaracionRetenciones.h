#pragma once
// What the withholding-return screens (Modelos 111, 115 and 123) do without
// a window: the data each model's screen differs by, the company parameters
// they read, the checks of a save and a delete read fresh from the periods
// (file 20) and the subaccount locks (file 451), the payment entry posted
// inside the save's transaction and deleted inside the delete's, the
// recalculation's deletion in one transaction, the stamps of the outputs,
// the names and texts of the agency file, the payment-code file, the
// draft's subject and its document-management copy, the stored return read
// back, and the fields every model's agency file and draft records fill
// alike.

#include <QList>
#include <QString>
#include <QStringList>

#include "accounting/ParametrosEmpresa.h"
#include "common/CodigosIdentificacion.h"
#include "common/TiposBasicos.h"
#include "tax/data/batch/ModeloNRC.h"

// What a withholding screen has of its own.
// A stored withholding return of N boxes (111: 30, 115: 5, 123: 8): its
// key, the payment form (1 cash, 2 debit, 3 direct debit) and account, the
// boxes, the amount to pay (IMPING), the complemented return, the payment
// code and the issue date.
template <int N>
struct TDeclaracionCasillas {
  int Ejercicio = 0, Periodo = 0, TipoDeclaracion = 1;
  int FormaPago = 0;
  QString IBAN;
  TArreglo<double, 1, N> Casilla;
  double CasillaI = 0;
  QString Justificante, NRC;
  int FechaEmision = 0;
};

struct TDiferenciasRetenciones {
  int Modelo = 0;            // 111, 115, 123
  int Fichero = 0;           // 199, 162, 406
  int Pantalla = 0;          // 148, 116, 75
  QString Carpeta;           // form page folder under ZIDUDU/MODELOS
  QString CodigoDescarga;    // "111", "115_2", "123_3"
  QString Imagen;            // the page picture the folder holds
  QString Informe;           // the report of the folder's definition
  int CasillaADeducir = 0;   // the box enabled for a complementary return
  int CasillaResultado = 0;  // the result box
  bool Contabiliza = false;  // posts the payment entry
  int TipoAsiento = 0;       // its entry kind
  bool ComprobarGrabar = false;
  bool BloqueosCuentas = false;  // the subaccount locks on a delete
  QString CodigoGesDoc;      // "401", "400"
  QString SinCuentaRetenciones;  // the save's message for a missing subaccount
};
const TDiferenciasRetenciones& DiferenciasRetenciones(int Modelo);

// The parameters of file 12 a withholding screen reads once per window:
// the automatic series, the withholding subaccount debited and the
// payment subaccount credited (111: record 1 SERAUT, RETREC and record 14
// SOPIV2; 115: record 1 SERAUT, RALREC, RES115; 123 none).
struct TParametrosRetenciones {
  QString SerieAutomatica;
  QString CuentaReten;
  QString CuentaPago;
};
TParametrosRetenciones LeerParametrosRetenciones(int Modelo);

// The checks of a save, in order, read fresh: the accounting period of the
// period's last day (found into EjeContable), closed, month locked, the
// payment and withholding subaccounts locked up to that day or later, a
// missing series, a missing withholding subaccount. No check without a
// payment subaccount. Empty when the save may go on; else the message's
// one or two lines.
QStringList ComprobarGrabacionRetenciones(int Modelo, const TParametrosRetenciones& Parametros, int FechaFinal,
                                          QString& EjeContable);
// The checks of deleting or recalculating a return whose entry lies in
// EjercicioContable: closed, month locked and, unless the model has none,
// the subaccount locks.
QStringList ComprobarBorradoRetenciones(int Modelo, const TParametrosRetenciones& Parametros,
                                        const QString& EjercicioContable, int FechaFinal);

// The last day of the period (yyyymmdd): the month's last day, or 0331,
// 0630, 0930, 1231 for quarters 1 to 4; 0 for any other period.
int FinPeriodoRetenciones(int Ejercicio, int Periodo, bool Mensual);

// "Modelo 111 Trimestre 2", "Modelo 115 Mes 11".
QString ConceptoPagoRetenciones(int Modelo, int Periodo, bool Mensual);

// The payment entry of the stored return of the key, posted inside the
// save's transaction (the caller's guard on the return's file): the entry
// the stored link names (EJECON, SER, DOC) is deleted first; the new one
// keeps its number only when the series and the accounting period are the
// same, else it takes the next free one; dated the period's last day,
// debit the withholding subaccount, credit the payment subaccount, each
// the other's counterpart, for IMPING; the link is stored in the return.
// A refusal of the posting routines raises ErrorRechazo, so the save rolls
// back the return and the entry together.
struct TEnlaceRetenciones {
  QString EjercicioContable;
  QString Serie;
  int Documento = 0;
};
struct TPagoRetenciones {
  int Modelo = 0;
  int Ejercicio = 0, Periodo = 0, TipoDeclaracion = 1;
  bool Mensual = false;
  QString EjeContable;
  TParametrosRetenciones Parametros;
};
TEnlaceRetenciones ContabilizarPagoRetenciones(const TPagoRetenciones& Pago);

// The entry a link names deleted (inside the caller's transaction).
void BorrarPagoRetenciones(const TEnlaceRetenciones& Enlace);

// The entry the stored return of the key links, deleted (inside the
// delete's transaction, so that the return and its entry go together).
void BorrarPagoDeclaracionRetenciones(int Modelo, int Ejercicio, int Periodo, int TipoDeclaracion);

// The recalculation's deletion: the stored return of the key and the entry
// it links, in one transaction.
void BorrarDeclaracionRetenciones(int Modelo, int Ejercicio, int Periodo, int TipoDeclaracion);

// Outputs' days of the stored return: FECFIC after an agency file
// (its own update, once the save has committed), or both cleared by a
// changed return.
void AnotarFicheroRetenciones(int Modelo, int Ejercicio, int Periodo, int TipoDeclaracion, int Fecha);
void BorrarSalidasRetenciones(int Modelo, int Ejercicio, int Periodo, int TipoDeclaracion);

// "EMP1_C111_2015_2T.111", "EMP1_111_2015_11.111".
QString NombreFicheroRetenciones(const QString& BDatos, int Modelo, int TipoDeclaracion, int Ejercicio, int Periodo,
                                 bool Mensual);
// "1_2_2015_111.TXT": the company field (1), not the database code.
QString NombreFicheroNRCRetenciones(int Modelo, int Ejercicio, int Periodo);
// The payment-code record of a return of Modelo: its period and amount, the
// company's tax identity and the agency folder it is written to.
RegistroModeloNRC RegistroNRCRetenciones(int Modelo, int Ejercicio, int Periodo, bool Mensual, const QString& Carpeta,
                                         const TEmpresaActual& Empresa, double Importe, int Fecha,
                                         const QString& NRC);
// The payment-code line goes with payment form 2, an N.R.C. and something
// to pay.
bool LlevaLineaNRCRetenciones(int FormaPago, const QString& NRC, double Importe);
// "Modelo 111. Segundo trimestre. Ejercicio 2015 (Complementaria)".
QString AsuntoBorradorRetenciones(int Modelo, int Periodo, bool Mensual, int Ejercicio, int TipoDeclaracion);
// "EMP1_CON_401_MODELO111_2015_2_2".
QString NombreGesDocRetenciones(const QString& BDatos, int Modelo, int Ejercicio, int Periodo, int TipoDeclaracion);

// The older designs' declarant block (up to 2014): tax office, address,
// contact and the day of issue, the same fields in every model's record.
template <class TRegistro>
void RellenarDomicilioRetenciones(TRegistro& r, const TEmpresaActual& Empresa, int FechaEmision, bool HojaAdicional) {
  r.Letras = Empresa.LetrasFiscales;
  r.Administracion = Empresa.AdminHacienda;
  r.TipoVia = Empresa.TipoVia;
  r.Domicilio = Empresa.NombreVia;
  r.Numero = Empresa.NumeroVia;
  r.Escalera = Empresa.EscaleraVia;
  r.Piso = Empresa.PisoVia;
  r.Puerta = Empresa.PuertaVia;
  r.CodigoPostal = Empresa.CodigoPostal;
  r.Poblacion = Empresa.Poblacion;
  r.Provincia = Empresa.Provincia;
  r.Telefono.clear();
  r.PersonaContacto = Empresa.NombreRepresentante;
  r.TelefonoContacto = Empresa.Telefono;
  r.FechaEmision = FechaEmision;
  r.HojaAdicional = HojaAdicional;
}

// The account to charge, from the stored IBAN, as the record's CCC and IBAN.
template <class TRegistro>
void RellenarCuentaRetenciones(TRegistro& r, const QString& IBAN) {
  if (IBAN.trimmed().isEmpty()) return;
  r.CCC = IBANaCCC(IBAN.trimmed(), false);
  r.IBAN = CCCaIBAN(IBAN.trimmed(), false);
}

// The columns every stored withholding return has besides its key: the
// payment form and account, boxes CAS1 to CASn (Casilla[0] box 1), IMPING,
// the supporting document, the N.R.C. and the day of issue.
struct TFilaRetenciones {
  int FormaPago = 0;
  QString IBAN;
  QList<double> Casilla;
  double CasillaI = 0;
  QString Justificante, NRC;
  int FechaEmision = 0;
};
// The stored row of the key in Fichero with its Casillas boxes; false when
// there is none.
bool LeerFilaRetenciones(int Fichero, int Casillas, int Ejercicio, int Periodo, int TipoDeclaracion,
                         TFilaRetenciones& Fila);

// The stored return of the key read into a model's return (its boxes 1 to
// Casillas); D is left as it was when there is none.
template <class TDeclaracion>
bool LeerDeclaracionRetenciones(int Fichero, int Casillas, int Ejercicio, int Periodo, int TipoDeclaracion,
                                TDeclaracion& D) {
  TFilaRetenciones f;
  if (!LeerFilaRetenciones(Fichero, Casillas, Ejercicio, Periodo, TipoDeclaracion, f)) return false;
  D = TDeclaracion();
  D.Ejercicio = Ejercicio;
  D.Periodo = Periodo;
  D.TipoDeclaracion = TipoDeclaracion;
  D.FormaPago = f.FormaPago;
  D.IBAN = f.IBAN;
  for (int n = 1; n <= Casillas; ++n) D.Casilla[n] = f.Casilla.value(n - 1);
  D.CasillaI = f.CasillaI;
  D.Justificante = f.Justificante;
  D.NRC = f.NRC;
  D.FechaEmision = f.FechaEmision;
  return true;
}

// How the agency file names the payment form: 2 a debit to the account, 3
// a direct debit, anything else cash.
TiposdeIngreso IngresoRetenciones(int FormaPago);

// The agency file record's head and tail of a model's return: sent over
// the internet to the file NombreFicheroRetenciones names in Carpeta, the
// return's year and period, the company's N.I.F.; a complementary return's
// mark and supporting document, and the payment form.
template <class TRegistro, class TDeclaracion>
void RellenarCabeceraRetenciones(TRegistro& r, int Modelo, const TDeclaracion& D, bool Mensual, const QString& BDatos,
                                 const QString& Carpeta, const TEmpresaActual& Empresa) {
  r.TipodeProceso = tpInternet;
  r.RutaInternet = Carpeta;
  r.NombreFichero = NombreFicheroRetenciones(BDatos, Modelo, D.TipoDeclaracion, D.Ejercicio, D.Periodo, Mensual);
  r.Ejercicio = D.Ejercicio;
  r.TipodePeriodo = Mensual ? tpMensual : tpTrimestral;
  r.Periodo = D.Periodo;
  r.NIF = Empresa.NIF;
}
template <class TRegistro, class TDeclaracion>
void RellenarIngresoRetenciones(TRegistro& r, const TDeclaracion& D) {
  r.Complementaria = D.TipoDeclaracion == 2;
  r.Justificante = D.Justificante;
  r.TipodeIngreso = IngresoRetenciones(D.FormaPago);
}

// The draft record's head (the return's year, period and day of issue,
// the company's N.I.F. and name) and its payment block: the payment form's
// marks, the account CCC for forms 2 and 3, a complementary return's mark
// and supporting document.
template <class TRegistro, class TDeclaracion>
void RellenarCabeceraBorradorRetenciones(TRegistro& r, const TDeclaracion& D, bool Mensual,
                                         const TEmpresaActual& Empresa) {
  r.Ano = D.Ejercicio;
  r.Periodo = D.Periodo;
  r.Mensual = Mensual;
  r.Fecha = D.FechaEmision;
  r.NIF = Empresa.NIF;
  r.Nombre = Empresa.Nombre;
}
template <class TRegistro, class TDeclaracion>
void RellenarPagoBorradorRetenciones(TRegistro& r, const TDeclaracion& D, const QString& CCC) {
  r.Efectivo = D.FormaPago == 1;
  r.AdeudoenCuenta = D.FormaPago == 2;
  if (D.FormaPago == 2 || D.FormaPago == 3) r.CCC = CCC;
  if (D.TipoDeclaracion == 2) {
    r.Complementaria = true;
    r.Justificante = D.Justificante;
  }
}
