#include "tax/data/withholding/Modelo115.h"

#include "tax/data/DisenosAgencia.h"
#include "common/DisenoRegistro.h"
#include "tax/data/CamposAutoliquidacion.h"
#include "tax/data/ModuloAgencia.h"
#include "tax/data/SalidaAutoliquidacion.h"

using namespace campos_autoliquidacion;

namespace {

using R = RegistroModelo115;

TDiseno disenoFijo() {
  TDiseno d;
  auto& c = d.Campos;
  int p = CabeceraFija(d, QStringLiteral("Modelo 115"), 751, "115");
  // The declaration type is written from 2007.
  p = DeclaranteConDomicilio<R>(c, p, 2007, 9999, 3);
  p = EjercicioYPeriodo<R>(c, p);
  p = Anadir(c, CampoEntero(p, 6, QStringLiteral("perceptores"), LeerDe<R>([](const R& r) { return r.Perceptores; })));
  p = Importe<R>(c, p, 11, "base", &R::Base);
  p = Importe<R>(c, p, 11, "retención", &R::Retencion);
  p = Importe<R>(c, p, 11, "a deducir", &R::ADeducir);
  p = Importe<R>(c, p, 11, "a ingresar", &R::AIngresar);
  p = Anadir(c, CampoBlancos(p, 16));
  p = Anadir(c, CampoTexto(p, 13, QStringLiteral("declaración complementada"), 7, LeerDe<R>([](const R& r) {
                             return r.Complementaria ? TValorCampo(r.Justificante) : TValorCampo::Blancos();
                           })));
  p = Contacto<R>(c, p);
  p = Anadir(c, CampoBlancos(p, 350));
  p = IngresoFijo<R>(c, p, true);
  FechaFirma<R>(c, p);
  return d;
}

TDiseno disenoPagina2015() {
  TDiseno d;
  auto& c = d.Campos;
  int p = InicioPagina2015<R>(d, QStringLiteral("115"));
  p = Anadir(c, CampoBlancos(p, 20));
  p = EjercicioYPeriodo<R>(c, p);
  p = Perceptores2015<R>(c, p);
  p = Importe<R>(c, p, 15, "base", &R::Base);
  p = Importe<R>(c, p, 15, "retención", &R::Retencion);
  p = Importe<R>(c, p, 15, "a deducir", &R::ADeducir);
  p = Importe<R>(c, p, 15, "a ingresar", &R::AIngresar);
  FinPagina2015<R>(d, p, 236, QStringLiteral("115"));
  return d;
}

TSobreAutoliquidacion sobre(const R& r, const TIdentificacionPrograma& programa) {
  return {r.Ejercicio, r.TipodePeriodo, r.Periodo, programa};
}

}  // namespace

const TDiseno& Diseno115() { return DisenoUnaVez<disenoFijo>(); }
const TDiseno& Diseno115Cabecera2015() { return CabeceraSobreModelo<115>(); }
const TDiseno& Diseno115Pagina01_2015() { return DisenoUnaVez<disenoPagina2015>(); }
const TDiseno& Diseno115Cierre2015() { return CierreSobreModelo<115>(); }

void InicializarModelo115(RegistroModelo115& Registro) { Registro = RegistroModelo115{}; }

TFicheroModelo ConstruirModelo115(const RegistroModelo115& Registro) {
  TFicheroModelo fichero;
  fichero.Lineas.append(ConstruirLinea(Diseno115(), Registro, fichero.Rechazos));
  ComprobarCuenta(Registro.TipodeIngreso, Registro.AIngresar, Registro.CCC, "C.C.C.", fichero.Errores);
  return fichero;
}

TFicheroModelo ConstruirModelo115_2015(const RegistroModelo115& Registro, const TIdentificacionPrograma& Programa) {
  TFicheroModelo fichero;
  const TSobreAutoliquidacion s = sobre(Registro, Programa);
  fichero.Lineas.append(ConstruirLinea(Diseno115Cabecera2015(), s, fichero.Rechazos) +
                        ConstruirLinea(Diseno115Pagina01_2015(), Registro, fichero.Rechazos) +
                        ConstruirLinea(Diseno115Cierre2015(), s, fichero.Rechazos));
  fichero.SinSaltoFinal = true;
  ComprobarCuenta(Registro.TipodeIngreso, Registro.AIngresar, Registro.IBAN, "IBAN", fichero.Errores);
  return fichero;
}

void GenerarModelo115(RegistroModelo115& Registro) { GenerarAutoliquidacionModulo(Registro, 115, &ConstruirModelo115); }

void GenerarModelo115_2015(RegistroModelo115& Registro) {
  GenerarAutoliquidacion2015(Registro, 115, &ConstruirModelo115_2015);
}
