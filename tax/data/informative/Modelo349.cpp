/*
 * Writes the Modelo 349 return: a line for each operation or rectification, then the declarant's
 * line with their totals. The field designs come in two lengths, 250 characters and, from 2010,
 * 500, and are chosen by the fiscal year. The caller resets the maestro, opens the collection
 * file, records the details one by one and generates last, because the declarant's line reads the
 * counts and sums that GrabarDetalle349 has gathered in the maestro. Errors also gather there, in
 * parallel arrays. Up to 2012 the external generator runs; from 2013 each detail is checked here
 * as it is recorded.
 */
#include "tax/data/informative/Modelo349.h"

#include <QDir>
#include <QFile>

#include "tax/data/ModelosAgencia.h"
#include "common/DisenoRegistro.h"
#include "common/Errores.h"
#include "platform/win/Rutas.h"
#include "tax/data/CamposInformativa.h"
#include "tax/data/ModuloAgencia.h"

namespace {

using RM = RegistroMaestro349;
using RD = RegistroDetalle349;

using TLectores = TLectoresInformativa<RM, RD>;
using TParte = TLectores::TParte;
// Type-2 fields read a pair, with the declarant in r.m and the detail in r.d; declarant fields
// read the maestro alone. These two wrap the getters accordingly.
constexpr auto deParte = TLectores::DeParte;
constexpr auto deMaestro = TLectores::DeMaestro;

// A text of exactly Ancho characters, as given: the periods.
QString Tal(const QString& Texto, int Ancho) { return Texto.left(Ancho).leftJustified(Ancho, QLatin1Char(' ')); }

// Positions 1 to 133, the same in both lines of a year's designs.
int cabeceraTipo2(std::vector<TCampoDiseno>& c) {
  // Each AnadirCampo returns the next free position, so the fields abut and a changed width shifts
  // what follows. The widths here add up to 133 (1+3+4+9+58+2+15+40+1), so the caller goes on at
  // 134.
  int p = AnadirCampo(c, CampoLiteral(1, QStringLiteral("2")));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("349")));
  p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio"), deParte([](const TParte& r) { return r.m.Ejercicio; })));
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("NIF del declarante"), 2,
                                deParte([](const TParte& r) { return r.m.NIFDeclarante; })));
  p = AnadirCampo(c, CampoBlancos(p, 58));
  p = AnadirCampo(c, CampoTexto(p, 2, QStringLiteral("país del operador"), 2,
                                deParte([](const TParte& r) { return r.d.OpPais; })));
  // The country has its own field just before, so the number goes in without that prefix.
  p = AnadirCampo(c, CampoTexto(p, 15, QStringLiteral("NIF del operador"), 2,
                                deParte([](const TParte& r) { return NumeroOperador349(r.d); })));
  p = AnadirCampo(c, CampoTexto(p, 40, QStringLiteral("nombre del operador"), 16,
                                deParte([](const TParte& r) { return r.d.OpNombre; })));
  return AnadirCampo(c, CampoTexto(p, 1, QStringLiteral("clave de operación"), 6,
                                   deParte([](const TParte& r) { return r.d.OpClave; })));
}

// The operator's line, or a rectification's: the period rectified, then
// the base as rectified and as declared.
TDiseno disenoTipo2(bool Desde2010, bool Rectificacion) {
  TDiseno d;
  d.Nombre = Rectificacion ? QStringLiteral("de rectificación del modelo 349") : QStringLiteral("de operador del modelo 349");
  d.Longitud = Desde2010 ? 500 : 250;
  auto& c = d.Campos;
  int p = cabeceraTipo2(c);
  if (Rectificacion) {
    // These blanks cover 134 to 146, which puts the rectified year at 147 to 150, the period at
    // 151 and 152, and the first base at 153.
    p = AnadirCampo(c, CampoBlancos(p, 13));
    p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio rectificado"),
                                   deParte([](const TParte& r) { return r.d.RecEje; })));
    p = AnadirCampo(c, CampoMarca(p, 2, QStringLiteral("periodo rectificado"),
                                  deParte([](const TParte& r) { return Tal(r.d.RecPer, 2); })));
  }
  // OpBI holds the base in both kinds of line: the operation's own, or the corrected one in a
  // rectification, where RecBI then gives the base declared before.
  p = AnadirCampo(c, CampoImporteSigno(p, 11, 2, QLatin1Char('0'),
                                       Rectificacion ? QStringLiteral("base imponible rectificada")
                                                     : QStringLiteral("base imponible"),
                                       deParte([](const TParte& r) { return r.d.OpBI; })));
  if (Rectificacion)
    p = AnadirCampo(c, CampoImporteSigno(p, 11, 2, QLatin1Char('0'), QStringLiteral("base imponible declarada"),
                                         deParte([](const TParte& r) { return r.d.RecBI; })));
  // Blanks run to the end of the record, whichever length applies: from p = 147 in a 250 design
  // they are 250 - 147 + 1 = 104.
  AnadirCampo(c, CampoBlancos(p, d.Longitud - p + 1));
  return d;
}

// DisenoDesde takes a function of the one flag as its template argument, so each kind of line
// needs its own wrapper.
TDiseno disenoOperacion(bool Desde2010) { return disenoTipo2(Desde2010, false); }
TDiseno disenoRectificacion(bool Desde2010) { return disenoTipo2(Desde2010, true); }

// The type-1 design. Both lengths share the order of fields up to the totals; the longer one then
// adds the change of periodicity and the representative.
TDiseno disenoDeclarante(bool Desde2010) {
  TDiseno d;
  d.Nombre = QStringLiteral("de declarante del modelo 349");
  d.Longitud = Desde2010 ? 500 : 250;
  auto& c = d.Campos;
  int p = DeclaranteInformativa<RM>(c, "349", "declarante", &RM::NIFDeclarante, &RM::Nombre);
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("T")));
  p = CamposContactoInformativa<RM>(c, p);
  p = AnadirCampo(c, CampoLiteral(p, Desde2010 ? QStringLiteral("3490000000000") : QStringLiteral("3430000000000")));
  if (Desde2010) {
    p = CamposDeclaracionAnteriorInformativa<RM>(c, p, &RM::Anterior);
  } else {
    // The older design has no previous declaration to name, so two blanks and thirteen zeros stand
    // in its place.
    p = AnadirCampo(c, CampoBlancos(p, 2));
    p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("0000000000000")));
  }
  p = AnadirCampo(c, CampoMarca(p, 2, QStringLiteral("periodo"), deMaestro([](const RM& m) { return Tal(m.Periodo, 2); })));
  p = AnadirCampo(c, CampoEntero(p, 9, QStringLiteral("número de operadores"),
                                 deMaestro([](const RM& m) { return m.Operaciones; })));
  p = AnadirCampo(c, CampoImporteSigno(p, 13, 2, QLatin1Char('0'), QStringLiteral("bases imponibles"),
                                       deMaestro([](const RM& m) { return m.BaseImponible; })));
  p = AnadirCampo(c, CampoEntero(p, 9, QStringLiteral("número de rectificaciones"),
                                 deMaestro([](const RM& m) { return m.Rectificaciones; })));
  p = AnadirCampo(c, CampoImporteSigno(p, 13, 2, QLatin1Char('0'), QStringLiteral("bases rectificadas"),
                                       deMaestro([](const RM& m) { return m.BIRectificaciones; })));
  // The 250 design ends with the totals. The fields below belong to the 500 design only.
  if (!Desde2010) {
    AnadirCampo(c, CampoBlancos(p, 250 - p + 1));
    return d;
  }
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("cambio de periodicidad"), deMaestro([](const RM& m) {
                                  return m.CambioPeriodo ? QStringLiteral("X") : QStringLiteral(" ");
                                })));
  p = AnadirCampo(c, CampoBlancos(p, 204));
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("NIF del representante"), 2,
                                deMaestro([](const RM& m) { return m.NIFRepresentante; })));
  AnadirCampo(c, CampoBlancos(p, 500 - p + 1));
  return d;
}

// The error, with the operator it belongs to in the parallel arrays.
void anadirError(RM& m, const QString& texto, const QString& nif = QString(), const QString& pais = QString()) {
  // The members in std::tie must keep the order of the values after them (text, NIF, country), or
  // an error would be stored under the wrong heading. Errors of the return as a whole leave NIF
  // and country empty.
  AnadirErrorParalelo(m.NumeroErrores, kErroresModelo349, std::tie(m.Errores, m.NIFErrores, m.PaisErrores), texto, nif,
                      pais);
}

// The allowed lengths of a country: total characters, or digits only.
struct TReglaNIF {
  const char* Pais;
  bool Digitos;
  std::vector<int> Longitudes;
};

// One row per country, built on first use. Give each row one to three lengths, since Longitudes
// can word no other count. RO is judged apart in ComprobarNIF349.
const std::vector<TReglaNIF>& ReglasNIF() {
  static const std::vector<TReglaNIF> r{
      {"AT", false, {9}},   {"CY", false, {9}},     {"FR", false, {11}},     {"GB", false, {5, 9, 12}},
      {"NL", false, {12}},  {"DE", true, {9}},      {"BE", true, {10}},      {"BG", true, {9, 10}},
      {"DK", true, {8}},    {"SI", true, {8}},      {"EE", true, {9}},       {"FI", true, {8}},
      {"EL", true, {9}},    {"HU", true, {8}},      {"IT", true, {11}},      {"IE", true, {8, 9}},
      {"LV", true, {11}},   {"LT", true, {9, 12}},  {"LU", true, {8}},       {"MT", true, {8}},
      {"PL", true, {10}},   {"PT", true, {9}},      {"CZ", true, {8, 9, 10}}, {"SK", true, {10}},
      {"RO", true, {2, 3, 4}}, {"SE", true, {12}}};
  return r;
}

// "9", "9 ó 10", "8, 9 ó 10".
QString Longitudes(const std::vector<int>& l) {
  if (l.size() == 1) return QString::number(l[0]);
  if (l.size() == 2) return QStringLiteral("%1 ó %2").arg(l[0]).arg(l[1]);
  return QStringLiteral("%1, %2 ó %3").arg(l[0]).arg(l[1]).arg(l[2]);
}

}  // namespace

// Drops the country prefix when it repeats OpPais exactly: "DE" with "DE123456789" gives
// "123456789". With no country, or a prefix that differs even in case, the number stays as given.
QString NumeroOperador349(const RegistroDetalle349& Detalle) {
  if (!Detalle.OpPais.isEmpty() && Detalle.OpNif.left(2) == Detalle.OpPais) return Detalle.OpNif.mid(2);
  return Detalle.OpNif;
}

// Returns an empty text when nothing is wrong, and also for a country without a rule. Otherwise
// the text opens with ". " because the caller puts the number before it: DE with "12345678" ends
// up as "12345678. N.I.F. incorrecto. Debe contener 9 caracteres numéricos".
QString ComprobarNIF349(const QString& Pais, const QString& Numero) {
  const QString incorrecto = QStringLiteral(". N.I.F. incorrecto. ");
  for (const TReglaNIF& r : ReglasNIF()) {
    if (Pais != QLatin1String(r.Pais)) continue;
    const int n = static_cast<int>(Numero.size());
    const bool permitida = std::find(r.Longitudes.begin(), r.Longitudes.end(), n) != r.Longitudes.end();
    if (!r.Digitos)
      return permitida ? QString()
                       : incorrecto + QStringLiteral("Debe contener ") + Longitudes(r.Longitudes) +
                             QStringLiteral(" caracteres");
    // Digits are tested before the length, so "12A" for DE is reported for its letter, not for
    // being short. An empty number passes this loop and fails on its length.
    for (QChar ch : Numero)
      if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
        return incorrecto + QStringLiteral("Sólo puede contener caracteres numéricos");
    // Romania's numbers run from 2 to 20 digits: only too short ones fail.
    if (Pais == QLatin1String("RO"))
      return n < 2 ? incorrecto + QStringLiteral("Debe contener entre 2 y 20 caracteres numéricos") : QString();
    return permitida ? QString()
                     : incorrecto + QStringLiteral("Debe contener ") + Longitudes(r.Longitudes) +
                           QStringLiteral(" caracteres numéricos");
  }
  return QString();
}

// Affects only the year handed to the generator; the designs and checks keep using 2011.
int AnoGenerador349(int Ejercicio) { return Ejercicio == 2011 ? 2031 : Ejercicio; }

const TDiseno& Diseno349Operacion(int Ejercicio) { return DisenoDesde<disenoOperacion>(Ejercicio, 2010); }

const TDiseno& Diseno349Rectificacion(int Ejercicio) { return DisenoDesde<disenoRectificacion>(Ejercicio, 2010); }

const TDiseno& Diseno349Declarante(int Ejercicio) { return DisenoDesde<disenoDeclarante>(Ejercicio, 2010); }

// The years 2009 and 2010 stand for the two sides of the change of design, giving both lengths of
// each kind of line.
std::vector<const TDiseno*> Disenos349() {
  return {&Diseno349Operacion(2009),     &Diseno349Operacion(2010),  &Diseno349Rectificacion(2009),
          &Diseno349Rectificacion(2010), &Diseno349Declarante(2009), &Diseno349Declarante(2010)};
}

QString LineaDetalle349(const RegistroMaestro349& Maestro, const RegistroDetalle349& Detalle, QStringList& Rechazos) {
  const TParte parte{Maestro, Detalle};
  const TDiseno& diseno =
      Detalle.Rectificativa ? Diseno349Rectificacion(Maestro.Ejercicio) : Diseno349Operacion(Maestro.Ejercicio);
  return ConstruirLinea(diseno, parte, Rechazos);
}

QString LineaDeclarante349(const RegistroMaestro349& Maestro, QStringList& Rechazos) {
  return ConstruirLinea(Diseno349Declarante(Maestro.Ejercicio), Maestro, Rechazos);
}

// The period is set after the common reset, as two blanks, the width of its field.
void InicializarMaestro349(RegistroMaestro349& Maestro) {
  ReiniciarMaestroInformativa(Maestro, 5);
  Maestro.Periodo = QStringLiteral("  ");
}

void AbrirFichero349(RegistroMaestro349& Maestro) { Maestro.Fichero.Abrir(QStringLiteral("MOD349.TXT")); }

// Clears what the previous detail left. As RecPer starts as two blanks and not empty, a
// rectification left unfilled is caught in GrabarDetalle349 by its year being 0.
void InicializarDetalle349(RegistroDetalle349& Detalle) {
  Detalle = RegistroDetalle349{};
  Detalle.OpClave = QStringLiteral(" ");
  Detalle.RecPer = QStringLiteral("  ");
}

// Writes the line first and checks it afterwards, so a detail that fails the checks from 2013 is
// still in the file and in the totals, with its errors noted in the maestro.
void GrabarDetalle349(RegistroMaestro349& Maestro, const RegistroDetalle349& Detalle) {
  const QString numero = NumeroOperador349(Detalle);
  // When the line is not recorded, the function leaves before the totals, which keeps the
  // declarant's counts in step with the lines in the file.
  if (!GrabarParteInformativa(
          Maestro, [&](QStringList& r) { return LineaDetalle349(Maestro, Detalle, r); },
          [&](const QString& r) { anadirError(Maestro, r, numero, Detalle.OpPais); }))
    return;
  // Rectifications have their own count and sum, which the declarant's line shows apart; they
  // never enter BaseImponible.
  if (Detalle.Rectificativa) {
    ++Maestro.Rectificaciones;
    Maestro.BIRectificaciones = SumarCentimos(Maestro.BIRectificaciones, Detalle.OpBI);
  } else {
    ++Maestro.Operaciones;
    Maestro.BaseImponible = SumarCentimos(Maestro.BaseImponible, Detalle.OpBI);
  }
  // Up to 2012 the generator runs on the file, so the checks below start where it stops. Keep this
  // year in step with ConGenerador in GenerarModelo349.
  if (Maestro.Ejercicio < 2013) return;
  const QString nif = ComprobarNIF349(Detalle.OpPais, numero);
  if (!nif.isEmpty())
    anadirError(Maestro, QStringLiteral("Línea %1. ").arg(Detalle.Linea) + numero + nif, numero, Detalle.OpPais);
  // The sign is judged in whole cents: -0.004 rounds to 0 and passes, -0.01 becomes -1 and is
  // reported. Rectified bases are held to the same rule.
  if (std::llround(Detalle.OpBI * 100.0) < 0)
    anadirError(Maestro, QStringLiteral("La Base Imponible no puede ser negativa"), numero, Detalle.OpPais);
  // Two blanks are a period given: only an empty one is missing.
  if (Detalle.Rectificativa && (Detalle.RecEje == 0 || Detalle.RecPer.isEmpty()))
    anadirError(Maestro, QStringLiteral("Faltan datos en la línea de rectificación"), numero, Detalle.OpPais);
}

// Call it once the details are recorded. After a failure of the collection file it returns at once
// and leaves Listado as it was.
void GenerarModelo349(RegistroMaestro349& Maestro) {
  if (Maestro.Fichero.Fallido()) return;
  // Stays false if GenerarInformativa throws; otherwise its result replaces it at the end.
  Maestro.Listado = false;
  const int ano = Maestro.Ejercicio;
  TGeneracionInformativa g = GeneracionDeColeccion(Maestro, QStringLiteral("349"));
  g.AnoGenerador = AnoGenerador349(ano);
  // The generator runs up to 2012, its folder not required.
  g.ConGenerador = ano < 2013;
  g.LoteObligatorio = false;
  // Only the internet file is made; the collection file stays.
  g.Internet = true;
  g.ConservarColeccion = true;
  // The line is built when the generation asks for it, from the totals of that moment. The lambdas
  // refer to Maestro, so g must not outlive it.
  g.LineaDeclarante = [&Maestro](QStringList& r) { return LineaDeclarante349(Maestro, r); };
  g.AnadirError = [&Maestro](const QString& t) { anadirError(Maestro, t); };
  // Copies the handler, so it has to follow the assignment of AnadirError.
  g.ErrorUnico = g.AnadirError;
  // The previous number matters only for a complementary or substitute return, and only from 2010,
  // when the design has a field for it. Blanks alone count as missing. Otherwise just the start is
  // compared, untrimmed: "347..." or a leading space before "349" is reported as incorrect.
  g.Comprobar = [&Maestro, ano] {
    if (ano < 2010 || !(Maestro.Complementaria || Maestro.Sustitutiva)) return;
    if (Maestro.Anterior.trimmed().isEmpty())
      anadirError(Maestro, QStringLiteral(
                               "Falta Número de Declaración anterior en Declaración Complementaria o Sustitutiva"));
    else if (!Maestro.Anterior.startsWith(QStringLiteral("349")))
      anadirError(Maestro, QStringLiteral("Número de Declaración anterior incorrecto"));
  };
  Maestro.Listado = GenerarInformativa(g);
}
