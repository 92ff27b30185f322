#include "tax/data/corporate/Modelo202.h"

#include <span>

#include "tax/data/DisenosAgencia.h"
#include "common/DisenoRegistro.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "tax/data/CamposAutoliquidacion.h"
#include "tax/data/ModuloAgencia.h"
#include "tax/data/SalidaAutoliquidacion.h"

using namespace campos_autoliquidacion;

namespace {

using R = RegistroModelo202;

QString casilla(int n) { return QStringLiteral("casilla %1").arg(n); }
QString equis(bool marca) { return marca ? QStringLiteral("X") : QStringLiteral(" "); }

// Boxes side by side from P as amounts of Enteros + 2 digits.
int cajas(std::vector<TCampoDiseno>& c, int p, std::initializer_list<int> numeros, int enteros = 15) {
  for (int n : numeros)
    p = Anadir(c, CampoImporte(p, enteros, 2, casilla(n), LeerDe<R>([n](const R& r) { return r.Casillas[n]; })));
  return p;
}

int caja(std::vector<TCampoDiseno>& c, int p, int desde, int hasta, int enteros = 15) {
  for (int n = desde; n <= hasta; ++n) p = cajas(c, p, {n}, enteros);
  return p;
}

int porcentaje(std::vector<TCampoDiseno>& c, int p, int k) {
  return Anadir(c, CampoPorcentaje(p, QStringLiteral("porcentaje %1").arg(k),
                                   LeerDe<R>([k](const R& r) { return r.Porcentajes[k]; })));
}

int porcentajeCasilla(std::vector<TCampoDiseno>& c, int p, int n) {
  return Anadir(c, CampoPorcentaje(p, casilla(n), LeerDe<R>([n](const R& r) { return r.Casillas[n]; })));
}

QString textoPlazo(int periodo) { return EnteroATexto(periodo, 1) + QLatin1Char('P'); }

// "3" direct debit, "2" account, "1" otherwise.
QString formaPagoSinCero(TiposdeIngreso tipo) {
  if (tipo == tiDomiciliacion) return QStringLiteral("3");
  if (tipo == tiCuenta) return QStringLiteral("2");
  return QStringLiteral("1");
}

int ejercicioYPlazo(std::vector<TCampoDiseno>& c, int p) {
  p = Anadir(c, CampoEntero(p, 4, QStringLiteral("ejercicio"), LeerDe<R>([](const R& r) { return r.Ejercicio; })));
  return Anadir(c, CampoMarca(p, 2, QStringLiteral("periodo"), LeerDe<R>([](const R& r) { return textoPlazo(r.Periodo); })));
}

// The start of page 01 from 2010: tag, type, tax id, name, year,
// instalment and start date.
int inicioPagina01(std::vector<TCampoDiseno>& c) {
  int p = Anadir(c, CampoLiteral(1, QStringLiteral("<T20201>")));
  p = Anadir(c, CampoBlancos(p, 1));
  p = Anadir(c, CampoMarca(p, 1, QStringLiteral("tipo de declaración"),
                           LeerDe<R>([](const R& r) { return TipoIngreso(r.TipodeIngreso, r.AIngresar, "N"); })));
  p = Anadir(c, CampoTexto(p, 9, QStringLiteral("NIF"), 2, LeerDe<R>([](const R& r) { return r.NIF; })));
  p = Anadir(c, CampoTexto(p, 40, QStringLiteral("apellidos o razón social"), 7,
                           LeerDe<R>([](const R& r) { return r.RazonSocial; })));
  p = ejercicioYPlazo(c, p);
  return Anadir(c, CampoFechaDMA(p, QStringLiteral("fecha de inicio"), LeerDe<R>([](const R& r) { return r.FechaInicio; })));
}

// The company's marks of the pages from 2012 (Navieras from 2013).
int marcasEntidad(std::vector<TCampoDiseno>& c, int p, bool conNavieras) {
  p = Anadir(c, CampoTexto(p, 4, QStringLiteral("CNAE"), 7, LeerDe<R>([](const R& r) { return r.CNAE; })));
  if (conNavieras)
    p = Anadir(c, CampoMarca(p, 1, QStringLiteral("navieras"), LeerDe<R>([](const R& r) { return equis(r.Navieras); })));
  p = Anadir(c, CampoMarca(p, 1, QStringLiteral("reducida"), LeerDe<R>([](const R& r) { return equis(r.Reducida); })));
  p = Anadir(c, CampoMarca(p, 1, QStringLiteral("volumen"), LeerDe<R>([](const R& r) { return equis(r.Volumen); })));
  p = Anadir(c, CampoEntero(p, 1, QStringLiteral("cooperativa"), LeerDe<R>([](const R& r) { return r.Cooperativa; })));
  p = Anadir(c, CampoTexto(p, 5, QStringLiteral("tipo de gravamen"), 7, LeerDe<R>([](const R& r) { return r.TipoGravamen; })));
  p = Anadir(c, CampoEntero(p, 1, QStringLiteral("cifra de negocios"), LeerDe<R>([](const R& r) { return r.CifraNegocios; })));
  return Anadir(c, CampoMarca(p, 1, QStringLiteral("entidades"), LeerDe<R>([](const R& r) { return equis(r.Entidades); })));
}

TDiseno diseno2009() {
  TDiseno d;
  auto& c = d.Campos;
  int p = CabeceraFija(d, QStringLiteral("Modelo 202 hasta 2009"), 970, "202");
  p = DeclaranteConDomicilio<R>(c, p, 2008, 9999, 3);
  p = ejercicioYPlazo(c, p);
  p = caja(c, p, 1, 4, 11);
  // Box 5 is a rate of 2 integer digits and 2 decimals in this design.
  p = Anadir(c, CampoDecimales(p, 2, 2, casilla(5), LeerDe<R>([](const R& r) { return r.Casillas[5]; })));
  p = caja(c, p, 6, 22, 11);
  p = Anadir(c, CampoBlancos(p, 16));
  p = Anadir(c, CampoTexto(p, 13, QStringLiteral("declaración complementada"), 7, LeerDe<R>([](const R& r) {
                             return r.Justificante.isEmpty() ? TValorCampo::Blancos() : TValorCampo(r.Justificante);
                           })));
  p = FechaFirma<R>(c, p);
  p = Anadir(c, CampoMarca(p, 1, QStringLiteral("ingreso en efectivo"),
                           LeerDe<R>([](const R& r) { return equis(r.TipodeIngreso == tiEfectivo); })));
  p = Anadir(c, CampoMarca(p, 1, QStringLiteral("ingreso por cuenta"), LeerDe<R>([](const R& r) {
                             if (r.TipodeIngreso == tiCuenta) return QStringLiteral("X");
                             if (r.TipodeIngreso == tiDomiciliacion) return QStringLiteral("D");
                             return QStringLiteral(" ");
                           })));
  p = Importe<R>(c, p, 11, "a ingresar", &R::AIngresar);
  p = Anadir(c, CampoTexto(p, 20, QStringLiteral("cuenta del ingreso"), 3, LeerDe<R>([](const R& r) {
                             return PagoPorCuenta(r.TipodeIngreso) ? TValorCampo(r.CCC) : TValorCampo::Blancos();
                           })));
  p = Anadir(c, CampoBlancos(p, 100));
  p = Anadir(c, CampoBlancos(p, 9));
  Anadir(c, CampoBlancos(p, 350));
  return d;
}

TDiseno diseno2010() {
  TDiseno d;
  d.Nombre = QStringLiteral("Modelo 202 página 01 de 2010");
  d.Longitud = 1100;
  d.Etiquetas = {{1, QStringLiteral("<T20201>")}, {1092, QStringLiteral("</T20201>")}};
  auto& c = d.Campos;
  int p = inicioPagina01(c);
  p = Anadir(c, CampoMarca(p, 1, QStringLiteral("gran empresa"), LeerDe<R>([](const R& r) { return equis(r.GranEmpresa); })));
  p = caja(c, p, 1, 7);
  p = porcentajeCasilla(c, p, 8);
  p = cajas(c, p, {9, 10, 20});
  p = porcentajeCasilla(c, p, 21);
  p = cajas(c, p, {11, 22});
  p = porcentajeCasilla(c, p, 23);
  p = caja(c, p, 12, 15);
  p = porcentajeCasilla(c, p, 16);
  p = caja(c, p, 17, 19);
  p = Anadir(c, CampoMarca(p, 1, QStringLiteral("forma de pago"),
                           LeerDe<R>([](const R& r) { return formaPagoSinCero(r.TipodeIngreso); })));
  p = Anadir(c, CampoTexto(p, 20, QStringLiteral("cuenta del ingreso"), 3, LeerDe<R>([](const R& r) {
                             return PagoPorCuenta(r.TipodeIngreso) ? TValorCampo(r.CCC) : TValorCampo::Blancos();
                           })));
  p = Anadir(c, CampoMarca(p, 1, QStringLiteral("complementaria"), LeerDe<R>([](const R& r) {
                             return r.Justificante.isEmpty() ? QStringLiteral("0") : QStringLiteral("1");
                           })));
  p = Anadir(c, CampoTexto(p, 13, QStringLiteral("declaración complementada"), 7, LeerDe<R>([](const R& r) {
                             return r.Justificante.isEmpty() ? TValorCampo::Blancos() : TValorCampo(r.Justificante);
                           })));
  p = Anadir(c, CampoBlancos(p, 16));
  p = Contacto<R>(c, p);
  p = Anadir(c, CampoBlancos(p, 9));
  p = Anadir(c, CampoBlancos(p, 50));
  p = Anadir(c, CampoBlancos(p, 13));
  p = Anadir(c, CampoLiteral(p, QStringLiteral("0")));
  p = Anadir(c, CampoBlancos(p, 441));
  Anadir(c, CampoLiteral(p, QStringLiteral("</T20201>")));
  return d;
}

// The boxes of page 01 from 2012 in the order of each design, after the
// company's marks: a box number, or minus k for percentage k.
constexpr int kPagina01_2012[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, -1, 13, 14, 15, -2, 16,
                                  17, -3, 18, 19, 20, 21, -4, 22, 23, 24, 25, 26};
constexpr int kPagina01_2013[] = {1,  2,  3,  4,  5,  6,  27, 28, 7,  8,  29, 30, 9,  10, 11, 12, -1, 31, 13,
                                  14, 15, -2, 16, 17, -3, 18, 32, 19, 20, 21, -4, 22, 23, 24, 25, 26};

// Page 01 from 2012 (Navieras from 2013), blanks up to its closing tag.
TDiseno disenoPagina01(bool de2013) {
  TDiseno d;
  d.Nombre = de2013 ? QStringLiteral("Modelo 202 página 01") : QStringLiteral("Modelo 202 página 01 de 2012");
  d.Longitud = de2013 ? 700 : 600;
  d.Etiquetas = {{1, QStringLiteral("<T20201>")}, {d.Longitud - 8, QStringLiteral("</T20201>")}};
  auto& c = d.Campos;
  int p = inicioPagina01(c);
  p = marcasEntidad(c, p, de2013);
  for (int n : de2013 ? std::span<const int>(kPagina01_2013) : std::span<const int>(kPagina01_2012))
    p = n > 0 ? cajas(c, p, {n}) : porcentaje(c, p, -n);
  p = Anadir(c, CampoBlancos(p, d.Longitud - 8 - p));
  Anadir(c, CampoLiteral(p, QStringLiteral("</T20201>")));
  return d;
}

// Page 02: the complemented return, the payment and the contact; from the
// third instalment of 2013 the account is 34 wide.
TDiseno disenoPagina02(bool de2013) {
  TDiseno d;
  d.Nombre = de2013 ? QStringLiteral("Modelo 202 página 02") : QStringLiteral("Modelo 202 página 02 de 2012");
  d.Longitud = de2013 ? 700 : 600;
  d.Etiquetas = {{1, QStringLiteral("<T20202>")}, {d.Longitud - 8, QStringLiteral("</T20202>")}};
  auto& c = d.Campos;
  int p = Anadir(c, CampoLiteral(1, QStringLiteral("<T20202>")));
  p = Anadir(c, CampoBlancos(p, 1));
  p = Anadir(c, CampoBlancos(p, 1));
  p = Anadir(c, CampoBlancos(p, 22));
  p = Anadir(c, CampoMarca(p, 1, QStringLiteral("complementaria"),
                           LeerDe<R>([](const R& r) { return equis(!r.Justificante.isEmpty()); })));
  p = Anadir(c, CampoTexto(p, 13, QStringLiteral("declaración complementada"), 7, LeerDe<R>([](const R& r) {
                             return r.Justificante.isEmpty() ? TValorCampo::Blancos() : TValorCampo(r.Justificante);
                           })));
  p = Anadir(c, CampoMarca(p, 1, QStringLiteral("sin ingreso"),
                           LeerDe<R>([](const R& r) { return equis(ImporteNulo(r.AIngresar)); })));
  p = Anadir(c, CampoMarca(p, 1, QStringLiteral("forma de pago"),
                           LeerDe<R>([](const R& r) { return formaPagoSinCero(r.TipodeIngreso); })));
  p = Anadir(c, CampoTexto(p, de2013 ? 34 : 20, QStringLiteral("cuenta del ingreso"), de2013 ? 2 : 3,
                           LeerDe<R>([](const R& r) {
                             return PagoPorCuenta(r.TipodeIngreso) ? TValorCampo(r.CCC) : TValorCampo::Blancos();
                           })));
  p = Anadir(c, CampoBlancos(p, 22));
  p = Anadir(c, CampoBlancos(p, 16));
  p = Contacto<R>(c, p);
  p = Anadir(c, CampoBlancos(p, 9));
  p = Anadir(c, CampoBlancos(p, 50));
  p = Anadir(c, CampoBlancos(p, 13));
  p = Anadir(c, CampoBlancos(p, de2013 ? 390 : 304));
  Anadir(c, CampoLiteral(p, QStringLiteral("</T20202>")));
  return d;
}

}  // namespace

const TDiseno& Diseno202_2009() { return DisenoUnaVez<diseno2009>(); }
const TDiseno& Diseno202_2010() { return DisenoUnaVez<diseno2010>(); }
const TDiseno& Diseno202Pagina01_2012() { return DisenoDeOpcion<disenoPagina01>(false); }
const TDiseno& Diseno202Pagina02_2012() { return DisenoDeOpcion<disenoPagina02>(false); }
const TDiseno& Diseno202Pagina01_2013() { return DisenoDeOpcion<disenoPagina01>(true); }
const TDiseno& Diseno202Pagina02_2013() { return DisenoDeOpcion<disenoPagina02>(true); }

void InicializarModelo202(RegistroModelo202& Registro) { Registro = RegistroModelo202{}; }

std::vector<const TDiseno*> DisenosModelo202(int Ejercicio, int Periodo) {
  if (Ejercicio <= 2009) return {&Diseno202_2009()};
  if (Ejercicio <= 2011 || (Ejercicio == 2012 && Periodo <= 1)) return {&Diseno202_2010()};
  if (Ejercicio == 2012 || (Ejercicio == 2013 && Periodo <= 2))
    return {&Diseno202Pagina01_2012(), &Diseno202Pagina02_2012()};
  return {&Diseno202Pagina01_2013(), &Diseno202Pagina02_2013()};
}

TFicheroModelo ConstruirModelo202(const RegistroModelo202& Registro) {
  TFicheroModelo fichero;
  for (const TDiseno* d : DisenosModelo202(Registro.Ejercicio, Registro.Periodo))
    fichero.Lineas.append(ConstruirLinea(*d, Registro, fichero.Rechazos));
  ComprobarCuenta(Registro.TipodeIngreso, Registro.AIngresar, Registro.CCC, "C.C.C.", fichero.Errores);
  return fichero;
}

void GenerarModelo202(RegistroModelo202& Registro) {
  Registro.LineaModelo.clear();
  TSalidaAutoliquidacion salida = SalidaAutoliquidacionModulo(Registro, 202);
  salida.PorModuloImpresion = Registro.Ejercicio <= 2012;
  if (Registro.TipodeProceso == tpListado && Registro.Ejercicio < 2010 &&
      MarcadorModuloImpresion(salida.AnoCarpeta).isEmpty()) {
    // The module is never downloaded: whatever the answer, the run then
    // records that the module is missing.
    (void)Confirmar(QStringLiteral("No existe la carpeta para imprimir los documentos PDF"),
              QStringLiteral("¿Desea descargarla de Internet?"), true);
  }
  const TFicheroModelo fichero = ConstruirModelo202(Registro);
  if (EnviarAutoliquidacion(salida, fichero, {Registro.NumeroErrores, Registro.Errores, Registro.Listado})) {
    Registro.LineaModelo = fichero.Lineas.isEmpty() ? QString() : fichero.Lineas.last();
  }
}
