#include "tax/data/FicheroLiquidacion303.h"

#include <cmath>

#include "common/CodigosIdentificacion.h"
#include "tax/data/ErroresGeneracion.h"

void NombreModelo303(const QString& Nombre, int TipoEmpresa, QString& RazonSocial, QString& NombrePila) {
  RazonSocial = Nombre;
  NombrePila.clear();
  if (TipoEmpresa != 4) return;
  const int coma = Nombre.indexOf(QLatin1Char(','));
  if (coma < 0) return;
  RazonSocial = Nombre.left(coma);
  NombrePila = Nombre.mid(coma + 1);
}

QString NombreFichero303(const QString& Empresa, int Periodo, int Ejercicio) {
  return QStringLiteral("%1_%2_%3.303").arg(Empresa).arg(Periodo).arg(Ejercicio);
}

QString NombreFicheroNRC303(const QString& Empresa, int Periodo, int Ejercicio) {
  return QStringLiteral("NRC303_%1_%2_%3.TXT").arg(Empresa).arg(Periodo).arg(Ejercicio);
}

RegistroModelo303 RellenarModelo303(const TDatosFicheroLiquidacion303& d) {
  RegistroModelo303 r;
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
  r.TipodeIngreso = d.ModoPago == 2 ? tiCuenta : d.ModoPago == 3 ? tiDomiciliacion : tiEfectivo;
  r.HojaAdicional = d.HojaAdicional;
  return r;
}

bool PideNRC303(const TDatosFicheroLiquidacion303& d) {
  return d.ModoPago == 2 && !d.NRC.trimmed().isEmpty() && std::llround(d.Casillas.ImporteIngresar * 100.0) > 0;
}

RegistroModeloNRC RellenarModeloNRC303(const TDatosFicheroLiquidacion303& d) {
  RegistroModeloNRC r;
  InicializarModeloNRC(r);
  r.RutaFichero = d.Carpeta;
  r.NombreFichero = NombreFicheroNRC303(d.Empresa, d.Periodo, d.Ejercicio);
  r.Modelo = 303;
  r.Ejercicio = d.Ejercicio;
  r.Periodo = d.Periodo;
  r.TipodePeriodo = d.Mensual ? tpMensual : tpTrimestral;
  r.NIF = d.CIF;
  r.Letras = d.Letras;
  r.Administracion = d.Administracion;
  r.Importe = d.Casillas.ImporteIngresar;
  r.Fecha = d.FechaEmision;
  r.NRC = d.NRC.trimmed();
  return r;
}

bool GenerarFichero303(TInforme& Listado, const TDatosFicheroLiquidacion303& Datos) {
  const RegistroModelo303 registro = RellenarModelo303(Datos);
  if (!GrabarFicheroModeloConErrores(Listado, QStringLiteral("303"), ConstruirModelo303(registro), Datos.Carpeta,
                                     registro.NombreFichero))
    return false;
  if (Datos.Internet && PideNRC303(Datos)) {
    RegistroModeloNRC nrc = RellenarModeloNRC303(Datos);
    nrc.TipodeProceso = tpInternet;
    GenerarLineaNRC(nrc);
  }
  return true;
}
