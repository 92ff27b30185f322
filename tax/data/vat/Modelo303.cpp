#include "tax/data/vat/Modelo303.h"

#include <set>

#include "common/DisenoRegistro.h"
#include "tax/data/CamposAutoliquidacion.h"
#include "common/FicheroAgencia.h"
#include "common/FuncionesNumeros.h"

namespace {

using R13 = RegistroModelo303;
using R14 = RegistroModelo303_2014;

// What the head of the file from 2014 is built from.
struct TCabecera303 {
  const R14& Registro;
  const TIdentificacionPrograma& Programa;
};

// A page 02: the record and which pair of activities it carries (1 to 3).
struct TPagina02 {
  const R14& Registro;
  int Pagina;
  int Actividad(int Lado) const { return 2 * Pagina - 1 + Lado; }
};

QString unoDos(bool marca) { return marca ? QStringLiteral("1") : QStringLiteral("2"); }
QString unoCero(bool marca) { return marca ? QStringLiteral("1") : QStringLiteral("0"); }
QString equis(bool marca) { return marca ? QStringLiteral("X") : QStringLiteral(" "); }
QString casilla(int n) { return QStringLiteral("casilla %1").arg(n); }

// Boxes Desde to Hasta side by side from Posicion: 3+2 percentages for the
// boxes named, 15+2 amounts for the rest. Returns the position after them.
template <typename R, typename F>
int anadirCasillas(std::vector<TCampoDiseno>& campos, int posicion, int desde, int hasta,
                   const std::set<int>& porcentajes, F importe) {
  for (int n = desde; n <= hasta; ++n) {
    TLectorCampo lector = LeerDe<R>([importe, n](const R& r) { return importe(r, n); });
    if (porcentajes.count(n)) {
      campos.push_back(CampoPorcentaje(posicion, casilla(n), std::move(lector)));
      posicion += 5;
    } else {
      campos.push_back(CampoImporte(posicion, 15, 2, casilla(n), std::move(lector)));
      posicion += 17;
    }
  }
  return posicion;
}

QString formaPago(TiposdeIngreso tipo, double aIngresar) {
  if (ImporteNulo(aIngresar)) return QStringLiteral("0");
  switch (tipo) {
    case tiEfectivo: return QStringLiteral("1");
    case tiCuenta: return QStringLiteral("2");
    case tiDomiciliacion: return QStringLiteral("3");
  }
  return QStringLiteral("0");
}

using campos_autoliquidacion::PagoPorCuenta;

TDiseno diseno2013() {
  TDiseno d;
  d.Nombre = QStringLiteral("Modelo 303 página 01");
  d.Longitud = 1351;
  d.Etiquetas = {{1, QStringLiteral("<T30301>")}, {1343, QStringLiteral("</T30301>")}};
  auto& c = d.Campos;
  int p = AnadirCampo(c, CampoLiteral(1, QStringLiteral("<T30301>")));
  p = AnadirCampo(c, CampoBlancos(p, 1));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("tipo de declaración"),
                           LeerDe<R13>([](const R13& r) { return TipoDeclaracion303(r); })));
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("NIF"), 2, LeerDe<R13>([](const R13& r) { return r.NIF; })));
  p = AnadirCampo(c, CampoTexto(p, 30, QStringLiteral("apellidos o razón social"), 7,
                           LeerDe<R13>([](const R13& r) { return r.RazonSocial; })));
  p = AnadirCampo(c, CampoTexto(p, 15, QStringLiteral("nombre"), 7, LeerDe<R13>([](const R13& r) { return r.Nombre; })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("devolución mensual"),
                           LeerDe<R13>([](const R13& r) { return unoDos(r.DevMensual); })));
  p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio"), LeerDe<R13>([](const R13& r) { return r.Ejercicio; })));
  p = AnadirCampo(c, CampoMarca(p, 2, QStringLiteral("periodo"),
                           LeerDe<R13>([](const R13& r) { return TextoPeriodo(r.TipodePeriodo, r.Periodo); })));
  p = anadirCasillas<R13>(c, p, 1, 48, {2, 5, 8, 11, 14, 17, 39},
                          [](const R13& r, int n) { return r.Casillas[n]; });
  p = AnadirCampo(c, CampoImporte(p, 15, 2, QStringLiteral("a compensar"),
                             LeerDe<R13>([](const R13& r) { return r.ACompensar; })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("sin actividad"),
                           LeerDe<R13>([](const R13& r) { return unoCero(r.SinActividad); })));
  p = AnadirCampo(c, CampoImporte(p, 15, 2, QStringLiteral("a devolver"),
                             LeerDe<R13>([](const R13& r) { return r.ADevolver; })));
  p = AnadirCampo(c, CampoTexto(p, 20, QStringLiteral("cuenta de la devolución"), 3, LeerDe<R13>([](const R13& r) {
                             return ImporteNulo(r.ADevolver) ? TValorCampo::Blancos() : TValorCampo(r.CCC);
                           })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("forma de pago"),
                           LeerDe<R13>([](const R13& r) { return formaPago(r.TipodeIngreso, r.AIngresar); })));
  p = AnadirCampo(c, CampoImporte(p, 15, 2, QStringLiteral("a ingresar"),
                             LeerDe<R13>([](const R13& r) { return r.AIngresar; })));
  p = AnadirCampo(c, CampoTexto(p, 20, QStringLiteral("cuenta del ingreso"), 3, LeerDe<R13>([](const R13& r) {
                             const bool cuenta = !ImporteNulo(r.AIngresar) && PagoPorCuenta(r.TipodeIngreso);
                             return cuenta ? TValorCampo(r.CCC) : TValorCampo::Blancos();
                           })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("complementaria"),
                           LeerDe<R13>([](const R13& r) { return unoCero(r.Complementaria); })));
  p = AnadirCampo(c, CampoTexto(p, 13, QStringLiteral("declaración complementada"), 7, LeerDe<R13>([](const R13& r) {
                             return r.Complementaria ? TValorCampo(r.NComplementaria) : TValorCampo::Blancos();
                           })));
  p = AnadirCampo(c, CampoBlancos(p, 400));
  p = AnadirCampo(c, CampoTexto(p, 16, QStringLiteral("población"), 6, LeerDe<R13>([](const R13& r) { return r.Poblacion; })));
  p = AnadirCampo(c, CampoFechaFirma(p, QStringLiteral("fecha de firma"),
                                LeerDe<R13>([](const R13& r) { return r.FechaEmision; })));
  AnadirCampo(c, CampoLiteral(p, QStringLiteral("</T30301>")));
  return d;
}

using RC = TCabecera303;

TDiseno disenoCabecera(bool conVector) {
  TDiseno d;
  d.Nombre = QStringLiteral("Modelo 303 cabecera");
  d.Longitud = conVector ? 645 : 328;
  d.Etiquetas = {{18, QStringLiteral("<AUX>")}, {323, QStringLiteral("</AUX>")}};
  auto& c = d.Campos;
  int p = AnadirCampo(c, CampoLiteral(1, QStringLiteral("<T")));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("303")));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("0")));
  p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio"), LeerDe<RC>([](const RC& r) { return r.Registro.Ejercicio; })));
  p = AnadirCampo(c, CampoMarca(p, 2, QStringLiteral("periodo"), LeerDe<RC>([](const RC& r) {
                             return TextoPeriodo(r.Registro.TipodePeriodo, r.Registro.Periodo);
                           })));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("0000>")));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("<AUX>")));
  p = AnadirCampo(c, CampoBlancos(p, 70));
  p = AnadirCampo(c, CampoMarca(p, 4, QStringLiteral("versión del programa"),
                           LeerDe<RC>([](const RC& r) { return VersionFichero(r.Programa); })));
  p = AnadirCampo(c, CampoBlancos(p, 4));
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("NIF del desarrollador"), 2,
                           LeerDe<RC>([](const RC& r) { return r.Programa.NIFDesarrollador; })));
  p = AnadirCampo(c, CampoBlancos(p, 213));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("</AUX>")));
  if (conVector) {
    d.Nombre = QStringLiteral("Modelo 303 cabecera 2014");
    d.Etiquetas.push_back({329, QStringLiteral("<VECTOR>")});
    d.Etiquetas.push_back({637, QStringLiteral("</VECTOR>")});
    p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("<VECTOR>")));
    p = AnadirCampo(c, CampoTexto(p, 300, QStringLiteral("relación de páginas"), 2, LeerDe<RC>([](const RC& r) {
                               const int n = r.Registro.NumActividades;
                               const int paginas02 = n <= 0 ? 0 : n <= 2 ? 1 : n <= 4 ? 2 : 3;
                               QString lista = QStringLiteral("0010001");
                               if (paginas02 > 0) lista += QStringLiteral("002") + EnteroATexto(paginas02, 4);
                               return lista + QStringLiteral("0030001FIN");
                             })));
    AnadirCampo(c, CampoLiteral(p, QStringLiteral("</VECTOR>")));
  }
  return d;
}

// Position 65 of page 01 from 2015 names the regimes the company files
// under, as the design lists them: "1" the simplified regime only, "2" the
// general and the simplified, "3" the general only. A company in the
// simplified regime with figures in the general regime's boxes (1 to 46)
// files under both.
QString regimenes2015(const R14& r) {
  if (!r.Simplificado) return QStringLiteral("3");
  for (int n = 1; n <= 46; ++n) {
    if (!ImporteNulo(r.Casillas[n])) return QStringLiteral("2");
  }
  return QStringLiteral("1");
}

TDiseno disenoPagina01(int reservados, bool desde2015) {
  TDiseno d;
  d.Nombre = QStringLiteral("Modelo 303 página 01");
  d.Longitud = 817 + reservados + 1;
  auto& c = d.Campos;
  int p = AnadirCampo(c, CampoLiteral(1, QStringLiteral("<T30301>")));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("tipo de declaración"),
                           LeerDe<R14>([](const R14& r) { return TipoDeclaracion303_2014(r); })));
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("NIF"), 2, LeerDe<R14>([](const R14& r) { return r.NIF; })));
  p = AnadirCampo(c, CampoTexto(p, 30, QStringLiteral("apellidos o razón social"), 7,
                           LeerDe<R14>([](const R14& r) { return r.RazonSocial; })));
  p = AnadirCampo(c, CampoTexto(p, 15, QStringLiteral("nombre"), 7, LeerDe<R14>([](const R14& r) { return r.Nombre; })));
  const std::pair<const char*, bool R14::*> marcas1[] = {{"inscrito en devolución mensual", &R14::RegDevolucion},
                                                        {"régimen simplificado", &R14::Simplificado},
                                                        {"autoliquidación conjunta", &R14::Conjunta},
                                                        {"concurso de acreedores", &R14::Concurso}};
  for (const auto& [nombre, miembro] : marcas1) {
    if (desde2015 && miembro == &R14::Simplificado) {
      p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("tributación exclusiva en régimen simplificado"),
                                    LeerDe<R14>(regimenes2015)));
      continue;
    }
    p = AnadirCampo(c, CampoMarca(p, 1, QString::fromUtf8(nombre),
                             LeerDe<R14>([m = miembro](const R14& r) { return unoDos(r.*m); })));
  }
  p = AnadirCampo(c, CampoFechaDMA(p, QStringLiteral("fecha del concurso"),
                              LeerDe<R14>([](const R14& r) { return r.FechaConcurso; })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("tipo de concurso"), LeerDe<R14>([](const R14& r) {
                             return r.TipoConcurso == 0 ? QStringLiteral(" ") : QString::number(r.TipoConcurso);
                           })));
  const std::pair<const char*, bool R14::*> marcas2[] = {{"criterio de caja", &R14::CriterioCaja},
                                                        {"destinatario del criterio de caja", &R14::DestinatarioCaja},
                                                        {"prorrata", &R14::Prorrata},
                                                        {"revocación de la prorrata", &R14::RevocaProrrata}};
  for (const auto& [nombre, miembro] : marcas2) {
    p = AnadirCampo(c, CampoMarca(p, 1, QString::fromUtf8(nombre),
                             LeerDe<R14>([m = miembro](const R14& r) { return unoDos(r.*m); })));
  }
  p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio"), LeerDe<R14>([](const R14& r) { return r.Ejercicio; })));
  p = AnadirCampo(c, CampoMarca(p, 2, QStringLiteral("periodo"),
                           LeerDe<R14>([](const R14& r) { return TextoPeriodo(r.TipodePeriodo, r.Periodo); })));
  p = anadirCasillas<R14>(c, p, 1, 46, {2, 5, 8, 17, 20, 23}, [](const R14& r, int n) { return r.Casillas[n]; });
  p = AnadirCampo(c, CampoBlancos(p, reservados));
  p = AnadirCampo(c, CampoBlancos(p, 13));
  AnadirCampo(c, CampoLiteral(p, QStringLiteral("</T30301>")));
  d.Etiquetas = {{1, QStringLiteral("<T30301>")}, {p, QStringLiteral("</T30301>")}};
  return d;
}

using RP = TPagina02;

// One activity's block of 350 characters from Posicion; Lado 0 or 1 picks
// the first or second activity of the page.
int anadirBloqueActividad(std::vector<TCampoDiseno>& c, int p, int lado) {
  const QString prefijo = QStringLiteral("actividad %1 ").arg(lado + 1);
  auto importe = [lado](int k) {
    return LeerDe<RP>([lado, k](const RP& r) { return r.Registro.ImpModulos[r.Actividad(lado)][k]; });
  };
  auto nombre = [&](int k) { return prefijo + QStringLiteral("importe %1").arg(k); };
  p = AnadirCampo(c, CampoEntero(p, 2, prefijo + QStringLiteral("código agrario"),
                            LeerDe<RP>([lado](const RP& r) { return r.Registro.CodigoAgraria[r.Actividad(lado)]; })));
  p = AnadirCampo(c, CampoImporte(p, 15, 2, nombre(1), importe(1)));
  p = AnadirCampo(c, CampoDecimales(p, 1, 5, nombre(2), importe(2)));
  p = AnadirCampo(c, CampoImporte(p, 15, 2, nombre(3), importe(3)));
  p = AnadirCampo(c, CampoPorcentaje(p, nombre(4), importe(4)));
  for (int k = 5; k <= 7; ++k) p = AnadirCampo(c, CampoImporte(p, 15, 2, nombre(k), importe(k)));
  p = AnadirCampo(c, CampoTexto(p, 4, prefijo + QStringLiteral("epígrafe"), 8,
                           LeerDe<RP>([lado](const RP& r) { return r.Registro.Epigrafe[r.Actividad(lado)]; })));
  for (int k = 8; k <= 20; ++k) p = AnadirCampo(c, CampoImporte(p, k % 2 == 0 ? 8 : 15, 2, nombre(k), importe(k)));
  for (int k = 21; k <= 23; ++k) p = AnadirCampo(c, CampoImporte(p, 15, 2, nombre(k), importe(k)));
  p = AnadirCampo(c, CampoImporte(p, 1, 2, nombre(24), importe(24)));
  p = AnadirCampo(c, CampoPorcentaje(p, nombre(25), importe(25)));
  return AnadirCampo(c, CampoImporte(p, 15, 2, nombre(26), importe(26)));
}

// Amounts 27 to 33 of an activity (93 characters).
int anadirImportesActividad(std::vector<TCampoDiseno>& c, int p, int lado) {
  const QString prefijo = QStringLiteral("actividad %1 ").arg(lado + 1);
  auto importe = [lado](int k) {
    return LeerDe<RP>([lado, k](const RP& r) { return r.Registro.ImpModulos[r.Actividad(lado)][k]; });
  };
  auto nombre = [&](int k) { return prefijo + QStringLiteral("importe %1").arg(k); };
  p = AnadirCampo(c, CampoImporte(p, 15, 2, nombre(27), importe(27)));
  p = AnadirCampo(c, CampoImporte(p, 1, 2, nombre(28), importe(28)));
  p = AnadirCampo(c, CampoImporte(p, 15, 2, nombre(29), importe(29)));
  p = AnadirCampo(c, CampoPorcentaje(p, nombre(30), importe(30)));
  for (int k = 31; k <= 33; ++k) p = AnadirCampo(c, CampoImporte(p, 15, 2, nombre(k), importe(k)));
  return p;
}

// Box n of the first page 02; zero on the following ones.
double casillaPagina02(const RP& r, int n) { return r.Pagina == 1 ? r.Registro.Casillas[n] : 0.0; }

TDiseno disenoPagina02(int reservados) {
  TDiseno d;
  d.Nombre = QStringLiteral("Modelo 303 página 02");
  d.Longitud = 1099 + reservados + 9;
  auto& c = d.Campos;
  int p = AnadirCampo(c, CampoLiteral(1, QStringLiteral("<T30302>")));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("indicador de página"), LeerDe<RP>([](const RP& r) {
                             return r.Pagina == 1 ? QStringLiteral(" ") : QStringLiteral("C");
                           })));
  p = anadirBloqueActividad(c, p, 0);
  p = anadirBloqueActividad(c, p, 1);
  p = anadirCasillas<RP>(c, p, 47, 47, {}, casillaPagina02);
  p = anadirImportesActividad(c, p, 0);
  p = anadirImportesActividad(c, p, 1);
  p = anadirCasillas<RP>(c, p, 48, 58, {}, casillaPagina02);
  p = AnadirCampo(c, CampoBlancos(p, reservados));
  AnadirCampo(c, CampoLiteral(p, QStringLiteral("</T30302>")));
  d.Etiquetas = {{1, QStringLiteral("<T30302>")}, {p, QStringLiteral("</T30302>")}};
  return d;
}

TDiseno disenoPagina03(int reservados, bool desde2015) {
  TDiseno d;
  d.Nombre = QStringLiteral("Modelo 303 página 03");
  d.Longitud = 518 + reservados + 9;
  auto& c = d.Campos;
  auto caja = [](const R14& r, int n) { return r.Casillas[n]; };
  int p = AnadirCampo(c, CampoLiteral(1, QStringLiteral("<T30303>")));
  p = anadirCasillas<R14>(c, p, 59, 61, {}, caja);
  p = anadirCasillas<R14>(c, p, 64, 71, {65}, caja);
  p = anadirCasillas<R14>(c, p, 62, 63, {}, caja);
  p = anadirCasillas<R14>(c, p, 74, 75, {}, caja);
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("complementaria"),
                           LeerDe<R14>([](const R14& r) { return equis(r.Complementaria); })));
  p = AnadirCampo(c, CampoTexto(p, 13, QStringLiteral("justificante complementado"), 3, LeerDe<R14>([](const R14& r) {
                             return r.Complementaria ? TValorCampo(r.Justificante) : TValorCampo::Blancos();
                           })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("sin actividad"),
                           LeerDe<R14>([](const R14& r) { return equis(r.SinActividad); })));
  p = AnadirCampo(c, CampoTexto(p, 24, QStringLiteral("IBAN"), 2, LeerDe<R14>([](const R14& r) { return r.IBAN; })));
  p = AnadirCampo(c, CampoBlancos(p, 10));
  for (int i = 1; i <= 6; ++i) {
    p = AnadirCampo(c, CampoEntero(p, 1, QStringLiteral("clave de la actividad %1").arg(i),
                              LeerDe<R14>([i](const R14& r) { return TextoAEntero(r.ClaveActividad[i]); })));
    p = AnadirCampo(c, CampoTexto(p, 4, QStringLiteral("epígrafe de la actividad %1").arg(i), 2,
                             LeerDe<R14>([i](const R14& r) { return r.EpiActividad[i]; })));
  }
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("marca de actividad"),
                           LeerDe<R14>([](const R14& r) { return equis(r.MarcaActividad); })));
  p = anadirCasillas<R14>(c, p, 80, 88, {}, caja);
  // Boxes 76 and 77 are reserved in the design of 2014: blanks.
  p = desde2015 ? anadirCasillas<R14>(c, p, 76, 77, {}, caja) : AnadirCampo(c, CampoBlancos(p, 34));
  p = AnadirCampo(c, CampoBlancos(p, reservados));
  AnadirCampo(c, CampoLiteral(p, QStringLiteral("</T30303>")));
  d.Etiquetas = {{1, QStringLiteral("<T30303>")}, {p, QStringLiteral("</T30303>")}};
  return d;
}

TDiseno disenoCierre() {
  TDiseno d;
  d.Nombre = QStringLiteral("Modelo 303 cierre");
  d.Longitud = 18;
  d.Etiquetas = {{1, QStringLiteral("</T303")}};
  auto& c = d.Campos;
  int p = AnadirCampo(c, CampoLiteral(1, QStringLiteral("</T303")));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("0")));
  p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio"), LeerDe<R14>([](const R14& r) { return r.Ejercicio; })));
  p = AnadirCampo(c, CampoMarca(p, 2, QStringLiteral("periodo"),
                           LeerDe<R14>([](const R14& r) { return TextoPeriodo(r.TipodePeriodo, r.Periodo); })));
  AnadirCampo(c, CampoLiteral(p, QStringLiteral("0000>")));
  return d;
}

void comprobarPagoYDevolucion(TiposdeIngreso tipo, double aIngresar, bool cuentaVacia, const QString& cuenta,
                              TiposdePeriodo tipoPeriodo, int periodo, double aDevolver, QStringList& errores) {
  if (PagoPorCuenta(tipo) && !ImporteNulo(aIngresar) && cuentaVacia) {
    errores.append(QStringLiteral("No se han indicado los datos bancarios de la empresa (%1)").arg(cuenta));
  }
  if (tipoPeriodo == tpTrimestral && periodo >= 1 && periodo <= 3 && !ImporteNulo(aDevolver)) {
    errores.append(QStringLiteral("No se puede solicitar la devolución en el periodo"));
  }
}

// Writes the built file where the record says, or records why it cannot:
// refusals and a name that is not plain are recorded and write nothing; a
// folder that cannot be written shows its message and records nothing.
// True when the file was written.
bool escribirFichero(const TFicheroModelo& fichero, const QString& carpeta, const QString& nombre,
                     int& numeroErrores, TErroresModelo& errores) {
  if (!fichero.Rechazos.isEmpty()) {
    for (const QString& t : fichero.Rechazos) AnadirErrorModelo(numeroErrores, errores, t);
    return false;
  }
  if (!EsNombreFicheroPlano(nombre)) {
    AnadirErrorModelo(numeroErrores, errores, QStringLiteral("El nombre del fichero \"%1\" no es válido").arg(nombre));
    return false;
  }
  return EscribirFicheroModelo(fichero, carpeta, nombre);
}

}  // namespace

const TDiseno& Diseno303_2013() {
  static const TDiseno d = diseno2013();
  return d;
}
const TDiseno& Diseno303Cabecera2014() {
  static const TDiseno d = disenoCabecera(true);
  return d;
}
const TDiseno& Diseno303Cabecera2015() {
  static const TDiseno d = disenoCabecera(false);
  return d;
}
const TDiseno& Diseno303Pagina01_2014() {
  static const TDiseno d = disenoPagina01(80, false);
  return d;
}
const TDiseno& Diseno303Pagina01_2015() {
  static const TDiseno d = disenoPagina01(582, true);
  return d;
}
const TDiseno& Diseno303Pagina02_2014() {
  static const TDiseno d = disenoPagina02(90);
  return d;
}
const TDiseno& Diseno303Pagina02_2015() {
  static const TDiseno d = disenoPagina02(592);
  return d;
}
const TDiseno& Diseno303Pagina03_2014() {
  static const TDiseno d = disenoPagina03(71, false);
  return d;
}
const TDiseno& Diseno303Pagina03_2015() {
  static const TDiseno d = disenoPagina03(573, true);
  return d;
}
const TDiseno& Diseno303Cierre() {
  static const TDiseno d = disenoCierre();
  return d;
}

void InicializarModelo303(RegistroModelo303& Registro) { Registro = RegistroModelo303{}; }

void InicializarModelo303_2014(RegistroModelo303_2014& Registro) {
  Registro = RegistroModelo303_2014{};
  Registro.NumActividades = 0;
  Registro.TipodeIngreso = tiDomiciliacion;
}

QString TipoDeclaracion303(const RegistroModelo303& Registro) {
  if (Registro.SinActividad) return QStringLiteral("N");
  if (!ImporteNulo(Registro.ACompensar)) return QStringLiteral("C");
  if (!ImporteNulo(Registro.ADevolver)) return QStringLiteral("D");
  if (Registro.TipodeIngreso == tiDomiciliacion) return QStringLiteral("U");
  return QStringLiteral("I");
}

QString TipoDeclaracion303_2014(const RegistroModelo303_2014& Registro) {
  if (Registro.SinActividad) return QStringLiteral("N");
  if (!ImporteNulo(Registro.ADevolver)) return QStringLiteral("D");
  if (!ImporteNulo(Registro.ACompensar)) return QStringLiteral("C");
  if (Registro.TipodeIngreso == tiDomiciliacion) return QStringLiteral("U");
  return QStringLiteral("I");
}

TFicheroModelo ConstruirModelo303(const RegistroModelo303& Registro) {
  TFicheroModelo fichero;
  fichero.Lineas.append(ConstruirLinea(Diseno303_2013(), Registro, fichero.Rechazos));
  comprobarPagoYDevolucion(Registro.TipodeIngreso, Registro.AIngresar, Registro.CCC.trimmed().isEmpty(),
                           QStringLiteral("C.C.C."), Registro.TipodePeriodo, Registro.Periodo, Registro.ADevolver,
                           fichero.Errores);
  return fichero;
}

TFicheroModelo ConstruirModelo303_2014(const RegistroModelo303_2014& Registro,
                                       const TIdentificacionPrograma& Programa) {
  TFicheroModelo fichero;
  if (const QString sinDiseno = RechazoEjercicioSinDiseno(QStringLiteral("303"), Registro.Ejercicio);
      !sinDiseno.isEmpty()) {
    fichero.Rechazos.append(sinDiseno);
    return fichero;
  }
  const bool de2014 = Registro.Ejercicio <= 2014;
  const TCabecera303 cabecera{Registro, Programa};
  QString primera = ConstruirLinea(de2014 ? Diseno303Cabecera2014() : Diseno303Cabecera2015(), cabecera,
                                   fichero.Rechazos);
  primera += ConstruirLinea(de2014 ? Diseno303Pagina01_2014() : Diseno303Pagina01_2015(), Registro, fichero.Rechazos);
  fichero.Lineas.append(primera);
  const int paginas02 = Registro.NumActividades <= 0 ? 0 : (qMin(Registro.NumActividades, 6) + 1) / 2;
  for (int pagina = 1; pagina <= paginas02; ++pagina) {
    const TPagina02 pagina02{Registro, pagina};
    fichero.Lineas.append(ConstruirLinea(de2014 ? Diseno303Pagina02_2014() : Diseno303Pagina02_2015(), pagina02,
                                         fichero.Rechazos));
  }
  fichero.Lineas.append(
      ConstruirLinea(de2014 ? Diseno303Pagina03_2014() : Diseno303Pagina03_2015(), Registro, fichero.Rechazos));
  fichero.Lineas.append(ConstruirLinea(Diseno303Cierre(), Registro, fichero.Rechazos));
  if (Programa.NIFDesarrollador.trimmed().isEmpty()) {
    fichero.Errores.append(
        QStringLiteral("No se ha indicado el NIF del desarrollador del programa (NIFDESARROLLADOR en SERVICIOS.VZK)"));
  }
  comprobarPagoYDevolucion(Registro.TipodeIngreso, Registro.AIngresar, Registro.IBAN.trimmed().isEmpty(),
                           QStringLiteral("IBAN"), Registro.TipodePeriodo, Registro.Periodo, Registro.ADevolver,
                           fichero.Errores);
  return fichero;
}

void GenerarModelo303(RegistroModelo303& Registro) {
  Registro.Listado = false;
  Registro.LineaModelo.clear();
  const TiposdeProceso tipo = Registro.TipodeProceso == tpDiskette ? tpLinea : Registro.TipodeProceso;
  const TFicheroModelo fichero = ConstruirModelo303(Registro);
  if (!fichero.Rechazos.isEmpty()) {
    for (const QString& t : fichero.Rechazos) AnadirErrorModelo(Registro.NumeroErrores, Registro.Errores, t);
    return;
  }
  if (tipo != tpLinea) {
    if (!escribirFichero(fichero, Registro.RutaInternet, Registro.NombreFichero, Registro.NumeroErrores,
                         Registro.Errores)) {
      return;
    }
  }
  Registro.LineaModelo = fichero.Lineas.value(0);
  for (const QString& t : fichero.Errores) AnadirErrorModelo(Registro.NumeroErrores, Registro.Errores, t);
  Registro.Listado = Registro.NumeroErrores == 0;
}

void GenerarModelo303_2014(RegistroModelo303_2014& Registro) {
  Registro.Listado = false;
  const TFicheroModelo fichero = ConstruirModelo303_2014(Registro, IdentificacionPrograma());
  if (!escribirFichero(fichero, Registro.RutaInternet, Registro.NombreFichero, Registro.NumeroErrores,
                       Registro.Errores)) {
    return;
  }
  for (const QString& t : fichero.Errores) AnadirErrorModelo(Registro.NumeroErrores, Registro.Errores, t);
  Registro.Listado = Registro.NumeroErrores == 0;
}
