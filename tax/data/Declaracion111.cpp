#include "tax/data/Declaracion111.h"

#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "common/CodigosIdentificacion.h"
#include "common/FuncionesNumeros.h"
#include "data/Condiciones.h"
#include "tax/data/DeclaracionRetenciones.h"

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
  const QList<TFilaDatos> filas =
      LeerFilasFichero(199, QStringLiteral("ANO,PER,TIPDEC"), 0,
                       TCadenaFiltro{Igual(QStringLiteral("ANO"), Ejercicio), Igual(QStringLiteral("PER"), Periodo),
                                     Igual(QStringLiteral("TIPDEC"), TipoDeclaracion)});
  if (filas.isEmpty()) return false;
  const TFilaDatos& f = filas.first();
  D = TDeclaracion111();
  D.Ejercicio = Ejercicio;
  D.Periodo = Periodo;
  D.TipoDeclaracion = TipoDeclaracion;
  D.FormaPago = static_cast<int>(Entero(f, QStringLiteral("MODPAG")));
  D.IBAN = Texto(f, QStringLiteral("IBAN"));
  for (int n = 1; n <= 30; ++n) D.Casilla[n] = Real(f, QStringLiteral("CAS%1").arg(n));
  D.CasillaI = Real(f, QStringLiteral("IMPING"));
  D.Justificante = Texto(f, QStringLiteral("JUS"));
  D.NRC = Texto(f, QStringLiteral("NRC"));
  D.FechaEmision = static_cast<int>(Entero(f, QStringLiteral("FECEMI")));
  return true;
}

RegistroModelo110 RegistroFichero111(const TDeclaracion111& D, bool Mensual, const QString& BDatos,
                                     const QString& Carpeta, const TEmpresaActual& Empresa, bool HojaAdicional) {
  RegistroModelo110 r;
  InicializarModelo110(r);
  r.TipodeProceso = tpInternet;
  r.RutaInternet = Carpeta;
  r.NombreFichero = NombreFicheroRetenciones(BDatos, 111, D.TipoDeclaracion, D.Ejercicio, D.Periodo, Mensual);
  r.Ejercicio = D.Ejercicio;
  r.Periodo = D.Periodo;
  r.TipodePeriodo = Mensual ? tpMensual : tpTrimestral;
  r.Letras = Empresa.LetrasFiscales;
  r.Administracion = Empresa.AdminHacienda;
  r.NIF = Empresa.NIF;
  r.RazonSocial = Empresa.Nombre;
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
  if (!D.IBAN.trimmed().isEmpty()) r.CCC = IBANaCCC(D.IBAN.trimmed(), false);
  r.PersonaContacto = Empresa.NombreRepresentante;
  r.TelefonoContacto = Empresa.Telefono;
  for (int g = 1; g <= 9; ++g) {
    r.Perceptores[g] = static_cast<int>(std::llround(D.Casilla[CasillaPerceptores111(g)]));
    r.Percepciones[g] = D.Casilla[CasillaPercepciones111(g)];
    r.Retenciones[g] = D.Casilla[CasillaRetenciones111(g)];
  }
  r.TotRetenciones = D.Casilla[28];
  r.ADeducir = D.Casilla[29];
  r.AIngresar = D.Casilla[30];
  r.Complementaria = D.TipoDeclaracion == 2;
  r.Justificante = D.Justificante;
  r.TipodeIngreso = Ingreso(D.FormaPago);
  r.FechaEmision = D.FechaEmision;
  r.HojaAdicional = HojaAdicional;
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
  r.Ano = D.Ejercicio;
  r.Periodo = D.Periodo;
  r.Fecha = D.FechaEmision;
  r.Mensual = Mensual;
  r.NIF = Empresa.NIF;
  r.Nombre = Empresa.Nombre;
  r.Poblacion = Empresa.Poblacion;
  for (int g = 1; g <= 9; ++g) {
    r.Perceptores[g] = static_cast<int>(std::llround(D.Casilla[CasillaPerceptores111(g)]));
    r.Bases[g] = D.Casilla[CasillaPercepciones111(g)];
    r.Retenciones[g] = D.Casilla[CasillaRetenciones111(g)];
  }
  r.TotalRetenciones = D.Casilla[28];
  r.ADeducir = D.Casilla[29];
  r.AIngresar = D.CasillaI;
  r.Efectivo = D.FormaPago == 1;
  r.AdeudoenCuenta = D.FormaPago == 2;
  if (D.FormaPago == 2 || D.FormaPago == 3) r.CCC = CCC;
  if (D.TipoDeclaracion == 2) {
    r.Complementaria = true;
    r.Justificante = D.Justificante;
  }
  r.NuevaVersion = true;
  return r;
}
