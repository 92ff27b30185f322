#include "tax/data/Declaracion115.h"

#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "common/CodigosIdentificacion.h"
#include "common/FuncionesNumeros.h"
#include "data/Condiciones.h"
#include "tax/data/DeclaracionRetenciones.h"
#include "tax/data/ModelosAgencia.h"

namespace {

QString Texto(const TFilaDatos& f, const QString& Columna) { return f.value(Columna).toString().trimmed(); }
qint64 Entero(const TFilaDatos& f, const QString& Columna) {
  const QVariant v = f.value(Columna);
  return v.typeId() == QMetaType::QString ? TextoAEntero(v.toString().trimmed()) : v.toLongLong();
}
double Real(const TFilaDatos& f, const QString& Columna) {
  const QVariant v = f.value(Columna);
  return v.typeId() == QMetaType::QString ? TextoAReal(v.toString().trimmed()) : v.toDouble();
}

TiposdeIngreso Ingreso(int FormaPago) {
  if (FormaPago == 2) return tiCuenta;
  if (FormaPago == 3) return tiDomiciliacion;
  return tiEfectivo;
}

}  // namespace

bool CalcularTotal115(TArreglo<double, 1, 5>& Casilla, double& CasillaI, TMoneda Moneda) {
  const double x = Casilla[3] - Casilla[4];
  double r = Moneda == MoPesetas ? RedondearDecimal(0, x, "5") : RedondearDecimal(2, x, "4999");
  if (r < 0 || r == 0.0) r = 0;
  Casilla[5] = r;
  CasillaI = r;
  return std::llround(r * 100.0) == 0;
}

bool LeerDeclaracion115(int Ejercicio, int Periodo, int TipoDeclaracion, TDeclaracion115& D) {
  const QList<TFilaDatos> filas =
      LeerFilasFichero(162, QStringLiteral("ANO,PER,TIPDEC"), 0,
                       TCadenaFiltro{Igual(QStringLiteral("ANO"), Ejercicio), Igual(QStringLiteral("PER"), Periodo),
                                     Igual(QStringLiteral("TIPDEC"), TipoDeclaracion)});
  if (filas.isEmpty()) return false;
  const TFilaDatos& f = filas.first();
  D = TDeclaracion115();
  D.Ejercicio = Ejercicio;
  D.Periodo = Periodo;
  D.TipoDeclaracion = TipoDeclaracion;
  D.FormaPago = static_cast<int>(Entero(f, QStringLiteral("MODPAG")));
  D.IBAN = Texto(f, QStringLiteral("IBAN"));
  for (int n = 1; n <= 5; ++n) D.Casilla[n] = Real(f, QStringLiteral("CAS%1").arg(n));
  D.CasillaI = Real(f, QStringLiteral("IMPING"));
  D.Justificante = Texto(f, QStringLiteral("JUS"));
  D.NRC = Texto(f, QStringLiteral("NRC"));
  D.FechaEmision = static_cast<int>(Entero(f, QStringLiteral("FECEMI")));
  return true;
}

RegistroModelo115 RegistroFichero115(const TDeclaracion115& D, bool Mensual, const QString& BDatos,
                                     const QString& Carpeta, const TEmpresaActual& Empresa, bool HojaAdicional) {
  RegistroModelo115 r;
  InicializarModelo115(r);
  r.TipodeProceso = tpInternet;
  r.RutaInternet = Carpeta;
  r.NombreFichero = NombreFicheroRetenciones(BDatos, 115, D.TipoDeclaracion, D.Ejercicio, D.Periodo, Mensual);
  r.Ejercicio = D.Ejercicio;
  r.TipodePeriodo = Mensual ? tpMensual : tpTrimestral;
  r.Periodo = D.Periodo;
  r.NIF = Empresa.NIF;
  if (D.Ejercicio >= 2015) {
    r.RazonSocial = Empresa.Nombre;
  } else {
    r.RazonSocial = Empresa.ApellidosFisicas;
    r.Nombre = Empresa.NombreFisicas;
    RellenarDomicilioRetenciones(r, Empresa, D.FechaEmision, HojaAdicional);
  }
  RellenarCuentaRetenciones(r, D.IBAN);
  r.Perceptores = static_cast<int>(std::llround(D.Casilla[1]));
  r.Base = D.Casilla[2];
  r.Retencion = D.Casilla[3];
  r.ADeducir = D.Casilla[4];
  r.AIngresar = D.Casilla[5];
  r.Complementaria = D.TipoDeclaracion == 2;
  r.Justificante = D.Justificante;
  r.TipodeIngreso = Ingreso(D.FormaPago);
  return r;
}

TFicheroModelo ConstruirFichero115(const RegistroModelo115& Registro) {
  if (Registro.Ejercicio >= 2015) return ConstruirModelo115_2015(Registro, IdentificacionPrograma());
  return ConstruirModelo115(Registro);
}

RegistroModeloNRC RegistroNRC115(const TDeclaracion115& D, bool Mensual, const QString& Carpeta,
                                 const TEmpresaActual& Empresa) {
  return RegistroNRCRetenciones(115, D.Ejercicio, D.Periodo, Mensual, Carpeta, Empresa, D.CasillaI, D.FechaEmision,
                                D.NRC);
}

RegistroBorrador115 RegistroBorrador115De(const TDeclaracion115& D, bool Mensual, const TEmpresaActual& Empresa,
                                          const QString& CCC) {
  RegistroBorrador115 r;
  InicializarBorrador115(r);
  r.Ano = D.Ejercicio;
  r.Periodo = D.Periodo;
  r.Mensual = Mensual;
  r.Fecha = D.FechaEmision;
  r.CodAdmin = Empresa.AdminHacienda;
  r.NIF = Empresa.NIF;
  r.Nombre = Empresa.Nombre;
  r.Via = Empresa.TipoVia;
  r.Domicilio = Empresa.NombreVia;
  r.Numero = Empresa.NumeroVia;
  r.Escalera = Empresa.EscaleraVia;
  r.Piso = Empresa.PisoVia;
  r.Puerta = Empresa.PuertaVia;
  r.Telefono = Empresa.Telefono;
  r.Poblacion = Empresa.Poblacion;
  r.Provincia = Empresa.Provincia;
  r.Postal = Empresa.CodigoPostal;
  r.Perceptores = static_cast<int>(std::llround(D.Casilla[1]));
  r.Base = D.Casilla[2];
  r.Retenciones = D.Casilla[3];
  r.ADeducir = D.Casilla[4];
  r.AIngresar = D.Casilla[5];
  r.Efectivo = D.FormaPago == 1;
  r.AdeudoenCuenta = D.FormaPago == 2;
  if (D.FormaPago == 2 || D.FormaPago == 3) r.CCC = CCC;
  if (D.TipoDeclaracion == 2) {
    r.Complementaria = true;
    r.Justificante = D.Justificante;
  }
  return r;
}
