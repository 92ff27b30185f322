#include "tax/data/withholding/Declaracion115.h"

#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "common/CodigosIdentificacion.h"
#include "common/FuncionesNumeros.h"
#include "data/Condiciones.h"
#include "tax/data/withholding/DeclaracionRetenciones.h"
#include "tax/data/ModelosAgencia.h"

bool CalcularTotal115(TArreglo<double, 1, 5>& Casilla, double& CasillaI, TMoneda Moneda) {
  const double x = Casilla[3] - Casilla[4];
  double r = Moneda == MoPesetas ? RedondearDecimal(0, x, "5") : RedondearDecimal(2, x, "4999");
  if (r < 0 || r == 0.0) r = 0;
  Casilla[5] = r;
  CasillaI = r;
  return std::llround(r * 100.0) == 0;
}

bool LeerDeclaracion115(int Ejercicio, int Periodo, int TipoDeclaracion, TDeclaracion115& D) {
  return LeerDeclaracionRetenciones(162, 5, Ejercicio, Periodo, TipoDeclaracion, D);
}

RegistroModelo115 RegistroFichero115(const TDeclaracion115& D, bool Mensual, const QString& BDatos,
                                     const QString& Carpeta, const TEmpresaActual& Empresa, bool HojaAdicional) {
  RegistroModelo115 r;
  InicializarModelo115(r);
  RellenarCabeceraRetenciones(r, 115, D, Mensual, BDatos, Carpeta, Empresa);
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
  RellenarIngresoRetenciones(r, D);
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
  RellenarCabeceraBorradorRetenciones(r, D, Mensual, Empresa);
  r.CodAdmin = Empresa.AdminHacienda;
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
  RellenarPagoBorradorRetenciones(r, D, CCC);
  return r;
}
