#include "tax/data/withholding/Declaracion123.h"

#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "common/CodigosIdentificacion.h"
#include "common/FuncionesNumeros.h"
#include "data/Condiciones.h"
#include "tax/data/withholding/DeclaracionRetenciones.h"
#include "tax/data/ModelosAgencia.h"

bool CalcularTotal123(TArreglo<double, 1, 8>& Casilla, double& CasillaI, TMoneda Moneda) {
  auto R = [Moneda](double x) {
    const double r = Moneda == MoPesetas ? RedondearDecimal(0, x, "5") : RedondearDecimal(2, x, "4999");
    return r == 0.0 ? 0.0 : r;
  };
  Casilla[6] = R(Casilla[3] + Casilla[5]);
  double r = R(Casilla[6] - Casilla[7]);
  if (r < 0) r = 0;
  Casilla[8] = r;
  CasillaI = r;
  return std::llround(r * 100.0) == 0;
}

namespace {

// Boxes 1 to 8 of the return into the agency file's record and the
// draft's, box 6 (the sum) into Casilla6.
template <typename R>
void Casillas123(const TDeclaracion123& D, R& r, double R::*Casilla6) {
  r.Perceptores = static_cast<int>(std::llround(D.Casilla[1]));
  r.Base = D.Casilla[2];
  r.Retencion = D.Casilla[3];
  r.Ingresos = D.Casilla[4];
  r.Regularizacion = D.Casilla[5];
  r.*Casilla6 = D.Casilla[6];
  r.ADeducir = D.Casilla[7];
  r.AIngresar = D.Casilla[8];
}

}  // namespace

bool LeerDeclaracion123(int Ejercicio, int Periodo, int TipoDeclaracion, TDeclaracion123& D) {
  return LeerDeclaracionRetenciones(406, 8, Ejercicio, Periodo, TipoDeclaracion, D);
}

RegistroModelo123 RegistroFichero123(const TDeclaracion123& D, bool Mensual, const QString& BDatos,
                                     const QString& Carpeta, const TEmpresaActual& Empresa, bool HojaAdicional) {
  RegistroModelo123 r;
  InicializarModelo123(r);
  RellenarCabeceraRetenciones(r, 123, D, Mensual, BDatos, Carpeta, Empresa);
  r.RazonSocial = Empresa.ApellidosFisicas;
  r.Nombre = Empresa.NombreFisicas;
  if (D.Ejercicio < 2015) {
    RellenarDomicilioRetenciones(r, Empresa, D.FechaEmision, HojaAdicional);
  }
  RellenarCuentaRetenciones(r, D.IBAN);
  Casillas123(D, r, &RegistroModelo123::Suma);
  RellenarIngresoRetenciones(r, D);
  return r;
}

TFicheroModelo ConstruirFichero123(const RegistroModelo123& Registro) {
  if (Registro.Ejercicio >= 2015) return ConstruirModelo123_2015(Registro, IdentificacionPrograma());
  return ConstruirModelo123(Registro);
}

RegistroModeloNRC RegistroNRC123(const TDeclaracion123& D, bool Mensual, const QString& Carpeta,
                                 const TEmpresaActual& Empresa) {
  return RegistroNRCRetenciones(123, D.Ejercicio, D.Periodo, Mensual, Carpeta, Empresa, D.CasillaI, D.FechaEmision,
                                D.NRC);
}

RegistroBorrador123 RegistroBorrador123De(const TDeclaracion123& D, bool Mensual, const TEmpresaActual& Empresa,
                                          const QString& CCC) {
  RegistroBorrador123 r;
  InicializarBorrador123(r);
  r.NuevaVersion = true;
  RellenarCabeceraBorradorRetenciones(r, D, Mensual, Empresa);
  r.Poblacion = Empresa.Poblacion;
  Casillas123(D, r, &RegistroBorrador123::TotalRetenciones);
  RellenarPagoBorradorRetenciones(r, D, CCC);
  return r;
}
