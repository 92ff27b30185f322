#include "tax/data/withholding/Declaracion111.h"

#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "common/CodigosIdentificacion.h"
#include "common/FuncionesNumeros.h"
#include "data/Condiciones.h"
#include "tax/data/withholding/DeclaracionRetenciones.h"

bool CalcularTotal111(TArreglo<double, 1, 30>& Casilla, double& CasillaI, TMoneda Moneda) {
  auto R = [Moneda](double x) {
    const double r = Moneda == MoPesetas ? RedondearDecimal(0, x, "5") : RedondearDecimal(2, x, "4999");
    return r == 0.0 ? 0.0 : r;
  };
  double total = 0;
  for (int g = 1; g <= 9; ++g) total = R(total + Casilla[CasillaRetenciones111(g)]);
  Casilla[28] = total;
  double resultado = R(Casilla[28] - Casilla[29]);
  if (resultado < 0) resultado = 0;
  Casilla[30] = resultado;
  CasillaI = resultado;
  return std::llround(resultado * 100.0) == 0;
}

bool LeerDeclaracion111(int Ejercicio, int Periodo, int TipoDeclaracion, TDeclaracion111& D) {
  return LeerDeclaracionRetenciones(199, 30, Ejercicio, Periodo, TipoDeclaracion, D);
}

RegistroModelo110 RegistroFichero111(const TDeclaracion111& D, bool Mensual, const QString& BDatos,
                                     const QString& Carpeta, const TEmpresaActual& Empresa, bool HojaAdicional) {
  RegistroModelo110 r;
  InicializarModelo110(r);
  RellenarCabeceraRetenciones(r, 111, D, Mensual, BDatos, Carpeta, Empresa);
  r.RazonSocial = Empresa.Nombre;
  RellenarDomicilioRetenciones(r, Empresa, D.FechaEmision, HojaAdicional);
  if (!D.IBAN.trimmed().isEmpty()) r.CCC = IBANaCCC(D.IBAN.trimmed(), false);
  for (int g = 1; g <= 9; ++g) {
    r.Perceptores[g] = static_cast<int>(std::llround(D.Casilla[CasillaPerceptores111(g)]));
    r.Percepciones[g] = D.Casilla[CasillaPercepciones111(g)];
    r.Retenciones[g] = D.Casilla[CasillaRetenciones111(g)];
  }
  r.TotRetenciones = D.Casilla[28];
  r.ADeducir = D.Casilla[29];
  r.AIngresar = D.Casilla[30];
  RellenarIngresoRetenciones(r, D);
  return r;
}

RegistroModeloNRC RegistroNRC111(const TDeclaracion111& D, bool Mensual, const QString& Carpeta,
                                 const TEmpresaActual& Empresa) {
  return RegistroNRCRetenciones(111, D.Ejercicio, D.Periodo, Mensual, Carpeta, Empresa, D.CasillaI, D.FechaEmision,
                                D.NRC);
}

RegistroBorrador111 RegistroBorrador111De(const TDeclaracion111& D, bool Mensual, const TEmpresaActual& Empresa,
                                          const QString& CCC) {
  RegistroBorrador111 r;
  InicializarBorrador111(r);
  RellenarCabeceraBorradorRetenciones(r, D, Mensual, Empresa);
  r.Poblacion = Empresa.Poblacion;
  for (int g = 1; g <= 9; ++g) {
    r.Perceptores[g] = static_cast<int>(std::llround(D.Casilla[CasillaPerceptores111(g)]));
    r.Bases[g] = D.Casilla[CasillaPercepciones111(g)];
    r.Retenciones[g] = D.Casilla[CasillaRetenciones111(g)];
  }
  r.TotalRetenciones = D.Casilla[28];
  r.ADeducir = D.Casilla[29];
  r.AIngresar = D.CasillaI;
  RellenarPagoBorradorRetenciones(r, D, CCC);
  r.NuevaVersion = true;
  return r;
}
