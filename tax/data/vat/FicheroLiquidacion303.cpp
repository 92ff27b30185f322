/*
 * Fills the records of the Modelo 303 file and of its payment-code request from the caller's
 * settlement data, writes them, and separately fills the draft. GenerarFichero303 runs the first
 * path: RellenarModelo303 builds the record, the record is written, and just then PideNRC303
 * decides whether RellenarModeloNRC303 is needed. RellenarBorrador303 stands apart from that path:
 * it takes its amounts from the row stored in file 409, and the caller supplies the company and
 * output fields.
 */
#include "tax/data/vat/FicheroLiquidacion303.h"

#include <cmath>

#include "common/CodigosIdentificacion.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "tax/data/ModosImpresion.h"
#include "tax/data/ErroresGeneracion.h"

// Splits at the first comma, so "A B, C, D" gives "A B" and " C, D". Both outputs are overwritten
// on every path, so nothing from an earlier call is left in them.
void NombreModelo303(const QString& Nombre, int TipoEmpresa, QString& RazonSocial, QString& NombrePila) {
  RazonSocial = Nombre;
  NombrePila.clear();
  if (TipoEmpresa != 4) return;
  const int coma = Nombre.indexOf(QLatin1Char(','));
  if (coma < 0) return;
  RazonSocial = Nombre.left(coma);
  NombrePila = Nombre.mid(coma + 1);
}

// The period goes in without padding: company 001, period 4 of 2013 gives "001_4_2013.303".
QString NombreFichero303(const QString& Empresa, int Periodo, int Ejercicio) {
  return QStringLiteral("%1_%2_%3.303").arg(Empresa).arg(Periodo).arg(Ejercicio);
}

QString NombreFicheroNRC303(const QString& Empresa, int Periodo, int Ejercicio) {
  return QStringLiteral("NRC303_%1_%2_%3.TXT").arg(Empresa).arg(Periodo).arg(Ejercicio);
}

RegistroModelo303 RellenarModelo303(const TDatosFicheroLiquidacion303& d) {
  RegistroModelo303 r;
  // Runs before the assignments below so that it cannot undo them; fields not set here keep what
  // it gives them.
  InicializarModelo303(r);
  r.TipodeProceso = d.Internet ? tpInternet : tpListado;
  r.RutaInternet = d.Carpeta;
  r.NombreFichero = NombreFichero303(d.Empresa, d.Periodo, d.Ejercicio);
  r.DevMensual = d.DevMensual;
  r.Ejercicio = d.Ejercicio;
  r.TipodePeriodo = d.Mensual ? tpMensual : tpTrimestral;
  r.Periodo = d.Periodo;
  r.NIF = d.CIF;
  NombreModelo303(d.NombreEmpresa, d.TipoEmpresa, r.RazonSocial, r.Nombre);
  r.Poblacion = d.Poblacion;
  r.CCC = d.Cuenta.trimmed().isEmpty() ? QString() : IBANaCCC(d.Cuenta, false);
  for (int n = 1; n <= 48; ++n) r.Casillas[n] = d.Casillas.Casilla[n];
  r.ACompensar = d.Casillas.ACompensar;
  r.AIngresar = d.Casillas.ImporteIngresar;
  r.ADevolver = d.Casillas.ADevolver;
  r.SinActividad = d.Casillas.SinActividad;
  r.FechaEmision = d.FechaEmision;
  r.Complementaria = d.Complementaria;
  r.NComplementaria = d.Justificante;
  // Any mode other than 2 or 3, the default 1 and an unset 0 included, files as cash.
  r.TipodeIngreso = d.ModoPago == 2 ? tiCuenta : d.ModoPago == 3 ? tiDomiciliacion : tiEfectivo;
  r.HojaAdicional = d.HojaAdicional;
  return r;
}

bool PideNRC303(const TDatosFicheroLiquidacion303& d) {
  return PideLineaNRC(d.ModoPago, d.NRC, d.Casillas.ImporteIngresar);
}

RegistroModeloNRC RellenarModeloNRC303(const TDatosFicheroLiquidacion303& d) {
  return SolicitudModeloNRC(d.Carpeta, NombreFicheroNRC303(d.Empresa, d.Periodo, d.Ejercicio), 303, d.Ejercicio,
                            d.Periodo, d.Mensual, d.CIF, d.Letras, d.Administracion, d.Casillas.ImporteIngresar,
                            d.FechaEmision, d.NRC.trimmed());
}

bool GenerarFichero303(TInforme& Listado, const TDatosFicheroLiquidacion303& Datos) {
  const RegistroModelo303 registro = RellenarModelo303(Datos);
  if (!GrabarFicheroModeloConErrores(Listado, QStringLiteral("303"), ConstruirModelo303(registro), Datos.Carpeta,
                                     registro.NombreFichero))
    return false;
  // Reached once the agency file is written; the paper pre-filing stops here even with a code
  // typed.
  if (Datos.Internet && PideNRC303(Datos)) {
    RegistroModeloNRC nrc = RellenarModeloNRC303(Datos);
    nrc.TipodeProceso = tpInternet;
    GenerarLineaNRC(nrc);
  }
  return true;
}

bool RellenarBorrador303(int Ejercicio, int Periodo, const TDatosBorrador303& Datos, RegistroBorrador303& r) {
  constexpr int kLiquidaciones = 409;
  // Leaves file 409 on the row that valor reads below, and comes before InicializarBorrador303 so
  // that a missing row leaves r as it was.
  if (!LocalizarRegistro2Claves(kLiquidaciones, Ejercicio, Periodo)) return false;
  const auto valor = [](const QString& Columna) {
    QVariant v;
    LeerCampo(kLiquidaciones, Columna, v);
    return v;
  };
  const auto importe = [&](const char* Columna) { return valor(QLatin1String(Columna)).toDouble(); };
  const auto texto = [&](const char* Columna) { return valor(QLatin1String(Columna)).toString().trimmed(); };
  InicializarBorrador303(r);
  r.Ano = valor(QStringLiteral("ANO")).toInt();
  r.Periodo = valor(QStringLiteral("PER")).toInt();
  r.Fecha = valor(QStringLiteral("FECEMI")).toInt();
  r.NIF = Datos.CIF;
  r.Nombre = Datos.NombreEmpresa;
  r.Poblacion = Datos.Poblacion;
  for (int n = 1; n <= 48; ++n) r.Casillas[n] = valor(QStringLiteral("CAS") + QString::number(n)).toDouble();
  r.ACompensar = importe("IMPCOM");
  const QString cuenta = IBANaCCC(Datos.Cuenta, true);
  // Amounts are compared as whole cents.
  if (std::llround(importe("IMPING") * 100) != 0) {
    r.AIngresar = importe("IMPING");
    // Modes 2 and 3 both charge the account; cash leaves its number out of the draft.
    if (valor(QStringLiteral("MODPAG")).toInt() > 1) {
      r.AdeudoenCuenta = true;
      r.CCC = cuenta;
    }
  }
  if (std::llround(importe("DEV") * 100) != 0) {
    r.ADevolver = importe("DEV");
    r.CCCDevolver = cuenta;
  }
  r.SinActividad = texto("SINACT") == QLatin1String("*");
  r.RegDevolucion = Datos.RegDevolucion;
  // Kind 2 is the complementary one; for other kinds the receipt number stays empty even if JUS
  // holds text.
  r.Complementaria = valor(QStringLiteral("TIPDEC")).toInt() == 2;
  r.Justificante = r.Complementaria ? texto("JUS") : QString();
  r.Mensual = Datos.Mensual;
  r.ModoImpresion = ModoImpresionElegido(Datos.TipoSalida, r.ModoImpresion);
  if (r.ModoImpresion == miImpresora) r.Copias = 1;
  if (r.ModoImpresion == miMail) {
    r.eMail = Datos.Mail;
    r.Asunto = Datos.Asunto;
    r.Mensaje = Datos.Mensaje;
  }
  return true;
}
