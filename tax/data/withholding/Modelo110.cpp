/*
 * Describes the agency's layouts for the withholding return as lists of positioned fields, picks
 * the one that fits the year and period kind, and writes a return through it. Each builder carries
 * a running position p: adding a field gives the position for the next, so the order of the calls
 * is the layout itself. Fields hold reader functions instead of values, which lets one design
 * serve many returns. GenerarModelo110 drives the rest: it builds the line, gathers the errors,
 * sends both to the output and keeps the line only if that succeeds.
 */
#include "tax/data/withholding/Modelo110.h"

#include "tax/data/DisenosAgencia.h"
#include "common/DisenoRegistro.h"
#include "tax/data/CamposAutoliquidacion.h"
#include "tax/data/ModuloAgencia.h"
#include "tax/data/SalidaAutoliquidacion.h"

namespace {

using R = RegistroModelo110;

// Wraps a function of the return as the reader a field stores. It runs when a line is built, not
// when the design is, so it must not hold on to locals by reference.
template <typename F>
TLectorCampo lee(F f) {
  return LeerDe<R>(f);
}

using campos_autoliquidacion::PagoPorCuenta;

// The declaration type: nil, paid by direct debit ("U", where the design
// knows it) or otherwise ("I"), blank with nothing to pay.
QString tipoDeclaracion(const R& r, bool conDomiciliacion) {
  // The order matters: a negative return is "N" whatever its amount, and the means of payment
  // counts only once there is an amount. With conDomiciliacion false, a direct debit comes out as
  // "I".
  if (r.Negativa) return QStringLiteral("N");
  if (ImporteNulo(r.AIngresar)) return QStringLiteral(" ");
  return conDomiciliacion && r.TipodeIngreso == tiDomiciliacion ? QStringLiteral("U") : QStringLiteral("I");
}

// Keeps the account in the record but writes blanks where the payment does not use it, so a
// leftover CCC does not reach the file.
TValorCampo cuentaSi(const R& r, bool condicion) {
  return condicion ? TValorCampo(r.CCC) : TValorCampo::Blancos();
}

// Groups 1 to Grupos side by side: the recipients in DigitosPerceptores
// digits, the amounts paid and withheld in Enteros + 2 digits.
int anadirGrupos(std::vector<TCampoDiseno>& c, int p, int grupos, int digitosPerceptores, int enteros) {
  for (int g = 1; g <= grupos; ++g) {
    // g is captured by value because the reader runs long after this loop has ended. With 8-digit
    // counts and 15 whole digits a group takes 8 + 17 + 17 = 42 positions, so nine take 378.
    p = AnadirCampo(c, CampoEntero(p, digitosPerceptores, QStringLiteral("perceptores del grupo %1").arg(g),
                              lee([g](const R& r) { return r.Perceptores[g]; })));
    p = AnadirCampo(c, CampoImporte(p, enteros, 2, QStringLiteral("percepciones del grupo %1").arg(g),
                               lee([g](const R& r) { return r.Percepciones[g]; })));
    p = AnadirCampo(c, CampoImporte(p, enteros, 2, QStringLiteral("retenciones del grupo %1").arg(g),
                               lee([g](const R& r) { return r.Retenciones[g]; })));
  }
  return p;
}

int anadirIdentificacion(std::vector<TCampoDiseno>& c, int p) {
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("NIF"), 2, lee([](const R& r) { return r.NIF; })));
  return p;
}

// Place and date of signature close both fixed records, so what they return is not needed there.
int anadirFirma(std::vector<TCampoDiseno>& c, int p) {
  p = AnadirCampo(c, CampoTexto(p, 16, QStringLiteral("localidad de la firma"), 6,
                           lee([](const R& r) { return r.Localidad; })));
  return campos_autoliquidacion::FechaFirma<R>(c, p);
}

// The fixed 110 records repeat the amount to pay as the amount of the payment; the 111 page has no
// such field and passes false.
int anadirTotales(std::vector<TCampoDiseno>& c, int p, int enteros, bool importeDelIngreso) {
  p = AnadirCampo(c, CampoImporte(p, enteros, 2, QStringLiteral("total de retenciones"),
                             lee([](const R& r) { return r.TotRetenciones; })));
  p = AnadirCampo(c, CampoImporte(p, enteros, 2, QStringLiteral("a deducir"), lee([](const R& r) { return r.ADeducir; })));
  p = AnadirCampo(c, CampoImporte(p, enteros, 2, QStringLiteral("a ingresar"), lee([](const R& r) { return r.AIngresar; })));
  if (importeDelIngreso) {
    p = AnadirCampo(c, CampoImporte(p, enteros, 2, QStringLiteral("importe del ingreso"),
                               lee([](const R& r) { return r.AIngresar; })));
  }
  return p;
}

// Page 01 of model 111: from 2011 with 8-digit counts; the earlier monthly
// page with 6-digit counts, its reserved blanks making up the length.
TDiseno disenoPagina(bool desde2011) {
  TDiseno d;
  d.Nombre = QStringLiteral("Modelo 111 página 01");
  d.Longitud = 1200;
  // These positions have to match the literal fields at both ends of the page. The closing tag has
  // 9 characters, so from 1192 it ends exactly at 1200, the length.
  d.Etiquetas = {{1, QStringLiteral("<T11101>")}, {1192, QStringLiteral("</T11101>")}};
  auto& c = d.Campos;
  int p = AnadirCampo(c, CampoLiteral(1, QStringLiteral("<T11101>")));
  p = AnadirCampo(c, CampoBlancos(p, 1));
  // The same flag that widens the counts also allows "U" for direct debit; the earlier page writes
  // "I" for it.
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("tipo de declaración"),
                           lee([desde2011](const R& r) { return tipoDeclaracion(r, desde2011); })));
  p = anadirIdentificacion(c, p);
  p = AnadirCampo(c, CampoTexto(p, 45, QStringLiteral("apellidos o razón social"), 7,
                           lee([](const R& r) { return r.RazonSocial; })));
  p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio"), lee([](const R& r) { return r.Ejercicio; })));
  p = AnadirCampo(c, CampoMarca(p, 2, QStringLiteral("periodo"),
                           lee([](const R& r) { return TextoPeriodo(r.TipodePeriodo, r.Periodo); })));
  p = anadirGrupos(c, p, 9, desde2011 ? 8 : 6, 15);
  p = anadirTotales(c, p, 15, false);
  // Needs both an amount and a payment that goes through an account; otherwise the 20 positions
  // are blank.
  p = AnadirCampo(c, CampoTexto(p, 20, QStringLiteral("cuenta del ingreso"), 3, lee([](const R& r) {
                             return cuentaSi(r, !ImporteNulo(r.AIngresar) && PagoPorCuenta(r.TipodeIngreso));
                           })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("complementaria"),
                           lee([](const R& r) { return r.Complementaria ? QStringLiteral("1") : QStringLiteral("0"); })));
  // The earlier return's number is written only for a complementary return, even if Justificante
  // is filled.
  p = AnadirCampo(c, CampoTexto(p, 13, QStringLiteral("declaración complementada"), 7, lee([](const R& r) {
                             return r.Complementaria ? TValorCampo(r.Justificante) : TValorCampo::Blancos();
                           })));
  p = AnadirCampo(c, CampoBlancos(p, 16));
  p = campos_autoliquidacion::Contacto<R>(c, p);
  p = AnadirCampo(c, CampoBlancos(p, 9));
  p = AnadirCampo(c, CampoBlancos(p, 50));
  p = AnadirCampo(c, CampoBlancos(p, 13));
  // Fills whatever is left up to the closing tag. The earlier page is 2 digits narrower in each of
  // nine counts, so p arrives 18 lower and this blank grows by 18. Fields added above shrink it,
  // and they must not push p past 1192.
  p = AnadirCampo(c, CampoBlancos(p, 1192 - p));
  AnadirCampo(c, CampoLiteral(p, QStringLiteral("</T11101>")));
  return d;
}

// The 2007 record has two fields for the earlier return's number, and this fills at most one. A
// number of 13 characters goes to the field asked for with trece true, one of another length to
// the other field; an ordinary return leaves both blank.
TValorCampo justificanteDe(const R& r, bool trece) {
  const bool esTrece = r.Justificante.size() == 13;
  return r.Complementaria && esTrece == trece ? TValorCampo(r.Justificante) : TValorCampo::Blancos();
}

// The fixed "110" record of 2007 to 2010.
TDiseno diseno2007() {
  TDiseno d;
  auto& c = d.Campos;
  // The shared header sets up the design with its length of 958 and gives the first free position.
  int p = campos_autoliquidacion::CabeceraFija(d, QStringLiteral("Modelo 110"), 958, "110");
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("tipo de declaración"),
                           lee([](const R& r) { return tipoDeclaracion(r, true); })));
  p = campos_autoliquidacion::Identificacion<R>(c, p, true);
  p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio"), lee([](const R& r) { return r.Ejercicio; })));
  // The period is always written as a quarter, since DisenoModelo110 sends monthly returns to the
  // tagged page.
  p = AnadirCampo(c, CampoMarca(p, 2, QStringLiteral("periodo"),
                           lee([](const R& r) { return TextoPeriodo(tpTrimestral, r.Periodo); })));
  p = anadirGrupos(c, p, 9, 6, 11);
  p = anadirTotales(c, p, 11, true);
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("ingreso en efectivo"), lee([](const R& r) {
                             // Cash is the opposite of the PagoPorCuenta test used for the account
                             // below, so an amount above zero fills either this mark or the
                             // account, not both.
                             const bool efectivo = r.AIngresar > 0 && !ImporteNulo(r.AIngresar) &&
                                                   !PagoPorCuenta(r.TipodeIngreso);
                             return efectivo ? QStringLiteral("X") : QStringLiteral(" ");
                           })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("ingreso por cuenta"), lee([](const R& r) {
                             // The mark also tells the kind of account payment: "X" for tiCuenta,
                             // "D" for direct debit, blank for the others or with nothing to pay.
                             if (ImporteNulo(r.AIngresar)) return QStringLiteral(" ");
                             if (r.TipodeIngreso == tiCuenta) return QStringLiteral("X");
                             if (r.TipodeIngreso == tiDomiciliacion) return QStringLiteral("D");
                             return QStringLiteral(" ");
                           })));
  p = AnadirCampo(c, CampoTexto(p, 20, QStringLiteral("cuenta del ingreso"), 3, lee([](const R& r) {
                             return cuentaSi(r, !ImporteNulo(r.AIngresar) && PagoPorCuenta(r.TipodeIngreso));
                           })));
  // Two fields in a row, 16 and 13 positions wide, share the one Justificante; its length decides
  // which is filled.
  p = AnadirCampo(c, CampoTexto(p, 16, QStringLiteral("declaración complementada"), 7,
                           lee([](const R& r) { return justificanteDe(r, false); })));
  p = AnadirCampo(c, CampoTexto(p, 13, QStringLiteral("declaración complementada"), 7,
                           lee([](const R& r) { return justificanteDe(r, true); })));
  p = campos_autoliquidacion::Contacto<R>(c, p);
  p = AnadirCampo(c, CampoBlancos(p, 350));
  anadirFirma(c, p);
  return d;
}

// The fixed "110" record up to 2006: the address, seven groups.
TDiseno diseno2006() {
  TDiseno d;
  auto& c = d.Campos;
  int p = campos_autoliquidacion::CabeceraFija(d, QStringLiteral("Modelo 110 hasta 2006"), 972, "110");
  // This record knows only the negative mark; payments are told by the marks further down.
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("tipo de declaración"),
                           lee([](const R& r) { return r.Negativa ? QStringLiteral("N") : QStringLiteral(" "); })));
  p = campos_autoliquidacion::Identificacion<R>(c, p, false);
  p = campos_autoliquidacion::Via<R>(c, p);
  p = AnadirCampo(c, CampoEntero(p, 5, QStringLiteral("código postal"), lee([](const R& r) { return r.CodigoPostal; })));
  p = AnadirCampo(c, CampoTexto(p, 20, QStringLiteral("población"), 6, lee([](const R& r) { return r.Poblacion; })));
  p = AnadirCampo(c, CampoTexto(p, 15, QStringLiteral("provincia"), 6, lee([](const R& r) { return r.Provincia; })));
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("teléfono"), 3, lee([](const R& r) { return r.Telefono; })));
  p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio"), lee([](const R& r) { return r.Ejercicio; })));
  p = AnadirCampo(c, CampoMarca(p, 2, QStringLiteral("periodo"),
                           lee([](const R& r) { return TextoPeriodo(tpTrimestral, r.Periodo); })));
  // Only groups 1 to 7 fit here, so what a return holds in groups 8 and 9 does not reach the line.
  // Each group takes 6 + 13 + 13 = 32 positions.
  p = anadirGrupos(c, p, 7, 6, 11);
  p = anadirTotales(c, p, 11, true);
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("ingreso en efectivo"), lee([](const R& r) {
                             // Unlike the 2007 record, this one compares with tiCuenta directly:
                             // it has no letter for direct debit, and every kind other than
                             // tiCuenta counts as cash.
                             const bool efectivo =
                                 r.AIngresar > 0 && !ImporteNulo(r.AIngresar) && r.TipodeIngreso != tiCuenta;
                             return efectivo ? QStringLiteral("X") : QStringLiteral(" ");
                           })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("ingreso por cuenta"), lee([](const R& r) {
                             const bool cuenta = !ImporteNulo(r.AIngresar) && r.TipodeIngreso == tiCuenta;
                             return cuenta ? QStringLiteral("X") : QStringLiteral(" ");
                           })));
  p = AnadirCampo(c, CampoTexto(p, 20, QStringLiteral("cuenta del ingreso"), 3, lee([](const R& r) {
                             return cuentaSi(r, !ImporteNulo(r.AIngresar) && r.TipodeIngreso == tiCuenta);
                           })));
  // The 16 positions that the 2007 record uses for numbers of another length stay blank here, and
  // the number goes to the 13-wide field whatever its length.
  p = AnadirCampo(c, CampoBlancos(p, 16));
  p = AnadirCampo(c, CampoTexto(p, 13, QStringLiteral("declaración complementada"), 7, lee([](const R& r) {
                             return r.Complementaria ? TValorCampo(r.Justificante) : TValorCampo::Blancos();
                           })));
  p = campos_autoliquidacion::Contacto<R>(c, p);
  p = AnadirCampo(c, CampoBlancos(p, 350));
  anadirFirma(c, p);
  return d;
}

}  // namespace

// Callers get a reference to a shared design, not a copy, so a builder must depend on nothing from
// a particular return.
const TDiseno& Diseno110_2006() { return DisenoUnaVez<diseno2006>(); }
const TDiseno& Diseno110_2007() { return DisenoUnaVez<diseno2007>(); }
// The flag is the desde2011 of disenoPagina: false gives 6-digit counts, true 8-digit ones.
const TDiseno& Diseno111_2010() { return DisenoDeOpcion<disenoPagina>(false); }
const TDiseno& Diseno111_2011() { return DisenoDeOpcion<disenoPagina>(true); }

// Assigning a fresh record also resets the declarant's part it inherits, so nothing from an
// earlier return remains.
void InicializarModelo110(RegistroModelo110& Registro) { Registro = RegistroModelo110{}; }

// The tests run from newest to oldest and their order counts. From 2011 the period kind no longer
// matters; before that a monthly return takes the tagged page in any year, even 2005, and only
// quarterly ones reach the split at 2007. A quarterly return of 2008 gets the 2007 record, one of
// 2006 the older.
const TDiseno& DisenoModelo110(int Ejercicio, TiposdePeriodo TipodePeriodo) {
  if (Ejercicio >= 2011) return Diseno111_2011();
  if (TipodePeriodo == tpMensual) return Diseno111_2010();
  if (Ejercicio >= 2007) return Diseno110_2007();
  return Diseno110_2006();
}

TFicheroModelo ConstruirModelo110(const RegistroModelo110& Registro) {
  TFicheroModelo fichero;
  // The line is added before the checks and stays there whatever they find. Problems met while
  // filling fields go to Rechazos, those of the checks below to Errores.
  fichero.Lineas.append(
      ConstruirLinea(DisenoModelo110(Registro.Ejercicio, Registro.TipodePeriodo), Registro, fichero.Rechazos));
  campos_autoliquidacion::ComprobarCuenta(Registro.TipodeIngreso, Registro.AIngresar, Registro.CCC, "C.C.C.",
                                          fichero.Errores);
  // All nine groups are checked whatever the design. The first negative amount ends the loop, so
  // the message appears at most once. The ImporteNulo test lets through a negative that counts as
  // nil.
  for (int g = 1; g <= 9; ++g) {
    if (Registro.Percepciones[g] < 0 && !ImporteNulo(Registro.Percepciones[g])) {
      fichero.Errores.append(QStringLiteral("El modelo no puede contener importes negativos"));
      break;
    }
    if (Registro.Retenciones[g] < 0 && !ImporteNulo(Registro.Retenciones[g])) {
      fichero.Errores.append(QStringLiteral("El modelo no puede contener importes negativos"));
      break;
    }
  }
  return fichero;
}

void GenerarModelo110(RegistroModelo110& Registro) {
  // Cleared first, so a run that fails does not leave the line of an earlier one.
  Registro.LineaModelo.clear();
  // The number passed is 111 even when the line follows one of the 110 designs.
  TSalidaAutoliquidacion salida = SalidaAutoliquidacionModulo(Registro, 111);
  // Has to be set before sending, as EnviarAutoliquidacion receives it with the rest of the output
  // settings.
  salida.PorModuloImpresion = Registro.Ejercicio <= 2012;
  const TFicheroModelo fichero = ConstruirModelo110(Registro);
  // The error count, error text and listing are handed over from the return itself. The line is
  // stored only on success; value(0) would give an empty string if there were no line.
  if (EnviarAutoliquidacion(salida, fichero, {Registro.NumeroErrores, Registro.Errores, Registro.Listado})) {
    Registro.LineaModelo = fichero.Lineas.value(0);
  }
}
