/*
 * Builds the records of the annual summary 190 from position-by-position designs and turns the
 * collected records into the final file. A design is a list of fields, each with a reader that
 * pulls its value from the master or from the master and detail pair, and ConstruirLinea applies
 * it to give a line and its rejects. A set's calls run in order: initialise and open the master,
 * record each perceptor, which also feeds the totals, then generate, which puts the type-1 record
 * with those totals before the collected lines. The master carries the totals, the errors and the
 * open file between the calls. The years 2001 to 2005 run the agency's older programs from here,
 * while GenerarModelo190 hands its settings to GenerarInformativa.
 */
#include "tax/data/withholding/Modelo190.h"

#include <array>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/Aplicacion.h"
#include "app/ValoresConfigurados.h"
#include "tax/data/ModelosAgencia.h"
#include "common/DisenoRegistro.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "platform/win/Rutas.h"
#include "tax/data/CamposInformativa.h"

namespace {

using RM = RegistroMaestro190;
using RD = RegistroDetalle190;

using TLectores = TLectoresInformativa<RM, RD>;
using TParte = TLectores::TParte;
// Readers made with deParte receive the master and detail pair and serve the type-2 fields; those
// made with deMaestro receive the master alone and serve the type-1 fields.
constexpr auto deParte = TLectores::DeParte;
constexpr auto deMaestro = TLectores::DeMaestro;

// The lambda keeps the pointer to member by value, so the reader stays usable inside a design long
// after this call has returned.
TLectorCampo enteroParte(int RD::*Campo) {
  return deParte([Campo](const TParte& r) { return r.d.*Campo; });
}
TLectorCampo importeParte(double RD::*Campo) {
  return deParte([Campo](const TParte& r) { return r.d.*Campo; });
}
TLectorCampo unoCero(bool RD::*Campo) {
  // Gives the text "1" or "0", so that a false flag is written as a zero and not as a blank.
  return deParte([Campo](const TParte& r) { return QString::fromLatin1(r.d.*Campo ? "1" : "0"); });
}

// Takes the position where the field starts and returns the one where the next field starts. The
// designs chain p through such calls, so a field inserted or resized moves all those after it.
int entero(std::vector<TCampoDiseno>& c, int p, int ancho, const char* nombre, int RD::*Campo) {
  // The names hold accents and ñ, as in "año de nacimiento", hence the UTF-8 conversion.
  return AnadirCampo(c, CampoEntero(p, ancho, QString::fromUtf8(nombre), enteroParte(Campo)));
}
// An amount of 11 whole digits and 2 decimals takes 13 positions, the width the fixed fills of the
// 250-character designs count on.
int importe(std::vector<TCampoDiseno>& c, int p, const char* nombre, double RD::*Campo) {
  return AnadirCampo(c, CampoImporte(p, 11, 2, QString::fromUtf8(nombre), importeParte(Campo)));
}

// The reductions, the deductible expenses, the compensatory pensions and
// the annuities for food, in that order.
int reduccionesYGastos(std::vector<TCampoDiseno>& c, int p) {
  // Four amounts of 13 positions, 52 in all. Their order is the order in the record, so these
  // lines cannot be swapped.
  p = importe(c, p, "reducciones", &RD::Reducciones);
  p = importe(c, p, "gastos", &RD::Gastos);
  p = importe(c, p, "pensiones", &RD::Pensiones);
  return importe(c, p, "anualidades", &RD::Anualidades);
}

// A perceptor's design named Nombre of Longitud characters: positions 1 to
// 152, the same in every design.
int cabeceraPerceptor(TDiseno& d, const QString& Nombre, int Longitud) {
  d.Nombre = Nombre;
  d.Longitud = Longitud;
  auto& c = d.Campos;
  // The shared header comes first and returns the position from which this model's own fields go
  // on.
  int p = CabeceraPerceptorInformativa<RM, RD>(c, "190", "retenedor", "perceptor");
  p = entero(c, p, 2, "provincia", &RD::Provincia);
  p = AnadirCampo(c, CampoTexto(p, 1, QStringLiteral("clave"), 6, deParte([](const TParte& r) { return r.d.Clave; })));
  p = entero(c, p, 2, "subclave", &RD::Subclave);
  // The two perceptions are signed amounts, while the withholding and the payments on account that
  // go with them have no sign position.
  p = AnadirCampo(c, CampoImporteSigno(p, 12, 2, QLatin1Char(' '), QStringLiteral("percepción dineraria"),
                                  importeParte(&RD::PercepcionDinero)));
  p = importe(c, p, "retención dineraria", &RD::RetencionDinero);
  p = AnadirCampo(c, CampoImporteSigno(p, 12, 2, QLatin1Char(' '), QStringLiteral("valoración en especie"),
                                  importeParte(&RD::ValoracionEspecie)));
  p = importe(c, p, "ingresos a cuenta efectuados", &RD::EfectuadosEspecie);
  p = importe(c, p, "ingresos a cuenta repercutidos", &RD::RepercutidosEspecie);
  p = entero(c, p, 4, "ejercicio de devengo", &RD::EjercicioDevengo);
  // Returns 153, the first position where the designs differ.
  return AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("Ceuta o Melilla"), unoCero(&RD::CeutaoMelilla)));
}

// The 2002 perceptor's design, with descendants counted by age band. Its own fields fill positions
// 153 to 250.
TDiseno perceptor2002() {
  TDiseno d;
  auto& c = d.Campos;
  int p = cabeceraPerceptor(d, QStringLiteral("de perceptor del modelo 190"), 250);
  p = entero(c, p, 1, "tipo de relación", &RD::TipoRelacion);
  p = entero(c, p, 4, "año de nacimiento", &RD::AnoNacimiento);
  p = entero(c, p, 1, "discapacidad", &RD::Discapacidad);
  p = entero(c, p, 1, "situación familiar", &RD::SituacionFamiliar);
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("NIF del cónyuge"), 2, deParte([](const TParte& r) { return r.d.NIFConyuge; })));
  p = entero(c, p, 2, "hijos menores de 3 años", &RD::HijosMenores3);
  p = entero(c, p, 2, "hijos entre 3 y 16 años", &RD::Hijosentre3y16);
  p = entero(c, p, 2, "hijos entre 16 y 25 años", &RD::Hijosentre16y25);
  p = entero(c, p, 2, "hijos con discapacidad", &RD::HijosDiscapac1);
  p = entero(c, p, 2, "hijos con discapacidad grave", &RD::HijosDiscapac2);
  p = entero(c, p, 2, "descendientes", &RD::Descendientes);
  p = reduccionesYGastos(c, p);
  p = entero(c, p, 2, "hijos por entero", &RD::HijosporEntero);
  p = entero(c, p, 1, "ascendientes", &RD::Ascendientes);
  p = entero(c, p, 1, "ascendientes por entero", &RD::AscendientesEntero);
  p = entero(c, p, 1, "ascendientes con discapacidad", &RD::AscendientesDisc1);
  p = entero(c, p, 1, "ascendientes con discapacidad grave", &RD::AscendientesDisc2);
  // The fields from 153 take 16 + 12 + 52 + 6 = 86 positions and end at 238, so 12 blanks reach
  // 250. Any change of width above has to be made up here.
  AnadirCampo(c, CampoBlancos(p, 12));
  return d;
}

// One builder serves two designs, because the one from 2009 keeps the 250 positions of the 2003
// design and adds a second half. A change before the early return therefore affects both.
TDiseno perceptorDesde2003(bool Desde2009) {
  TDiseno d;
  auto& c = d.Campos;
  int p = cabeceraPerceptor(d, QStringLiteral("de perceptor del modelo 190"), Desde2009 ? 500 : 250);
  p = entero(c, p, 4, "año de nacimiento", &RD::AnoNacimiento);
  p = entero(c, p, 1, "situación familiar", &RD::SituacionFamiliar);
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("NIF del cónyuge"), 2, deParte([](const TParte& r) { return r.d.NIFConyuge; })));
  p = entero(c, p, 1, "discapacidad", &RD::Discapacidad);
  p = entero(c, p, 1, "tipo de relación", &RD::TipoRelacion);
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("prolongación"), unoCero(&RD::Prolongacion)));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("movilidad"), unoCero(&RD::Movilidad)));
  p = reduccionesYGastos(c, p);
  p = entero(c, p, 1, "hijos menores de 3 años", &RD::HijosMenores32003);
  p = entero(c, p, 1, "hijos menores de 3 años por entero", &RD::HijosMenores3Ent);
  p = entero(c, p, 2, "resto de hijos", &RD::RestoHijos);
  p = entero(c, p, 2, "resto de hijos por entero", &RD::RestoHijosEnt);
  // The order of the table is the order in the record. Six counts of two digits take 12 positions.
  const std::pair<const char*, int RD::*> hijos[] = {
      {"hijos con discapacidad", &RD::HijosDisc3365},
      {"hijos con discapacidad por entero", &RD::HijosDisc3365Ent},
      {"hijos con discapacidad y movilidad reducida", &RD::HijosDisc3365Mov},
      {"hijos con discapacidad y movilidad reducida por entero", &RD::HijosDisc3365MovEnt},
      {"hijos con discapacidad del 65%", &RD::HijosDiscMas65},
      {"hijos con discapacidad del 65% por entero", &RD::HijosDiscMas65Ent}};
  for (const auto& [nombre, campo] : hijos) p = entero(c, p, 2, nombre, campo);
  const std::pair<const char*, int RD::*> ascendientes[] = {
      {"ascendientes menores de 75 años", &RD::AscenMen},
      {"ascendientes menores de 75 años por entero", &RD::AscenMenEnt},
      {"ascendientes de 75 años o más", &RD::AscenMay},
      {"ascendientes de 75 años o más por entero", &RD::AscenMayEnt},
      {"ascendientes con discapacidad", &RD::AscenDisc3365},
      {"ascendientes con discapacidad por entero", &RD::AscenDisc3365Ent},
      {"ascendientes con discapacidad y movilidad reducida", &RD::AscenDisc3365Mov},
      {"ascendientes con discapacidad y movilidad reducida por entero", &RD::AscenDisc3365MovEnt},
      {"ascendientes con discapacidad del 65%", &RD::AscenDiscMas65},
      {"ascendientes con discapacidad del 65% por entero", &RD::AscenDiscMas65Ent}};
  // These ten counts have one digit each, unlike the children's two, and bring the record exactly
  // to position 250.
  for (const auto& [nombre, campo] : ascendientes) p = entero(c, p, 1, nombre, campo);
  // The 2003 design needs no filler: 18 + 52 + 6 + 12 + 10 = 98 positions follow the common 152.
  if (!Desde2009) return d;
  p = AnadirCampo(c, CampoMarca(p, 3, QStringLiteral("cómputo de los hijos"),
                           deParte([](const TParte& r) { return ComputoHijos190(r.d); })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("vivienda"), unoCero(&RD::Vivienda)));
  // Here p is 255, after the three child marks at 251 to 253 and the housing mark at 254, so 500 -
  // 255 + 1 = 246 blanks are added.
  AnadirCampo(c, CampoBlancos(p, 500 - p + 1));
  return d;
}

// The Vizcaya design keeps the length of 250 whatever the year and fills with blanks or zeros the
// places of the data it does not carry.
TDiseno perceptorVizcaya() {
  TDiseno d;
  auto& c = d.Campos;
  int p = cabeceraPerceptor(d, QStringLiteral("de perceptor del modelo 190 de Vizcaya"), 250);
  p = AnadirCampo(c, CampoBlancos(p, 14));
  p = entero(c, p, 1, "discapacidad", &RD::Discapacidad);
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("000")));
  // The three amounts are added one by one because reduccionesYGastos would also write the
  // annuities, which this design has no field for.
  p = importe(c, p, "reducciones", &RD::Reducciones);
  p = importe(c, p, "gastos", &RD::Gastos);
  p = importe(c, p, "pensiones", &RD::Pensiones);
  p = AnadirCampo(c, CampoLiteral(p, QString(17, QLatin1Char('0'))));
  p = entero(c, p, 2, "descendientes", &RD::Descendientes);
  // Closes the count: 14 + 1 + 3 + 39 + 17 + 2 + 22 = 98 positions after the common 152.
  AnadirCampo(c, CampoLiteral(p, QString(22, QLatin1Char('0'))));
  return d;
}

// Builds the type-1 design for one version. The versions differ in length, in the mark for a
// printed return, in a fixed literal and in how the previous return is told.
TDiseno declarante(TDiseno190Declarante Version) {
  using V = TDiseno190Declarante;
  TDiseno d;
  d.Nombre = QStringLiteral("de retenedor del modelo 190");
  d.Longitud = Version == V::De2009 ? 500 : 250;
  auto& c = d.Campos;
  int p = DeclaranteInformativa<RM>(c, "190", "retenedor", &RM::NIFRetenedor, &RM::Nombre);
  const char* impreso = Version == V::De2009 ? "C" : "P";
  // The lambda copies only the pointer, which is enough because it points to a string literal that
  // lives as long as the program.
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("soporte"), deMaestro([impreso](const RM& m) {
                             return QString::fromLatin1(m.Internet ? "T" : impreso);
                           })));
  p = CamposContactoInformativa<RM>(c, p);
  const bool hasta2006 = Version == V::De2002 || Version == V::De2003 || Version == V::De2006;
  p = AnadirCampo(c, CampoLiteral(p, QString::fromLatin1(hasta2006 ? "1700000000000" : "1900000000000")));
  // The 2002 and 2003 branches both fill 1 + 1 + 13 = 15 positions. The 2002 one is constant, so
  // Sustitutiva and Anterior have no effect on it.
  if (Version == V::De2002) {
    p = AnadirCampo(c, CampoBlancos(p, 1));
    p = AnadirCampo(c, CampoBlancos(p, 1));
    p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("0000000000000")));
  } else if (Version == V::De2003) {
    p = AnadirCampo(c, CampoBlancos(p, 1));
    p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("sustitutiva"),
                             deMaestro([](const RM& m) { return QString::fromLatin1(m.Sustitutiva ? "S" : " "); })));
    // Copied as given, held to the field's width.
    p = AnadirCampo(c, CampoMarca(p, 13, QStringLiteral("declaración anterior"), deMaestro([](const RM& m) {
                               // The last argument makes leftJustified cut longer text as well as
                               // pad shorter text: "123" gets ten blanks after it, and fifteen
                               // characters lose the last two.
                               return m.Anterior.leftJustified(13, QLatin1Char(' '), true);
                             })));
  } else {
    p = CamposDeclaracionAnteriorInformativa<RM>(c, p, &RM::Anterior);
  }
  p = AnadirCampo(c, CampoEntero(p, 9, QStringLiteral("número de perceptores"),
                            deMaestro([](const RM& m) { return m.TotalPerceptores; })));
  p = AnadirCampo(c, CampoImporteSigno(p, 14, 2, QLatin1Char(' '), QStringLiteral("total de percepciones"),
                                  deMaestro([](const RM& m) { return m.TotalPercepciones; })));
  p = AnadirCampo(c, CampoImporte(p, 13, 2, QStringLiteral("total de retenciones"),
                             deMaestro([](const RM& m) { return m.TotalRetenciones; })));
  // Worked out from the design's length, so the same line completes both the 250 and the 500
  // character records.
  AnadirCampo(c, CampoBlancos(p, d.Longitud - p + 1));
  return d;
}

TDiseno portada(bool Desde2007) {
  return DisenoPortadaInformativa<RM>("190", "retenedor", &RM::NIFRetenedor, Desde2007);
}

// The error, with the company of a collective file it belongs to.
void anadirError(RM& m, const QString& texto) {
  // Errores and ErroresEmpresa are parallel lists under one count, NumeroErrores. Passing both
  // together keeps each message at the same index as its company.
  AnadirErrorParalelo(m.NumeroErrores, kErroresModelo190, std::tie(m.Errores, m.ErroresEmpresa), texto, m.Empresa);
}

// Empties both lists first, so the message that stops the generation is the only one left.
void errorUnico(RM& m, const QString& texto) {
  LimpiarErroresParalelo(m.NumeroErrores, std::tie(m.Errores, m.ErroresEmpresa));
  anadirError(m, texto);
}

// The agency program's errors, each line with its company and, without
// the error control, told as it comes.
void erroresPrograma(RM& m, const TResultadoModulo& r) {
  // The first callback goes through the counted list; the second receives an index and must fill
  // both arrays at it, or a line would be shown with another company's number.
  ErroresProgramaAntiguo(
      r, m.NumeroErrores, kErroresModelo190, [&m](const QString& t) { anadirError(m, t); },
      [&m](int i, const QString& l) {
        m.Errores[i] = l;
        m.ErroresEmpresa[i] = m.Empresa;
        if (!m.ControlErrores) MensajeAviso(l);
      });
}

// Turns the fields' rejects into errors of the current company. The generators then look at the
// master's NumeroRechazos to decide whether to stop.
void rechazar(RM& m, const QStringList& rechazos) {
  RechazarInformativa(m, rechazos, [&m](const QString& r) { anadirError(m, r); });
}

// The common path of the three GrabarDetalle functions, which differ in the design they ask for
// and in the treatment of the tax id. The totals change only when the record was written, so they
// match the lines in the collection file.
void grabar(RM& m, const RD& d, TDiseno190Perceptor Diseno) {
  if (!GrabarParteInformativa(
          m, [&](QStringList& r) { return LineaPerceptor190(m, d, Diseno, r); }, [&m](const QString& r) { anadirError(m, r); }))
    return;
  ++m.TotalPerceptores;
  // The total adds money and kind: 1000.00 in money and 200.00 in kind raise it by 1200.00.
  m.TotalPercepciones = SumarCentimos(m.TotalPercepciones, d.PercepcionDinero + d.ValoracionEspecie);
  // Payments on account count as withholdings by the amount paid in, EfectuadosEspecie; the part
  // passed on to the perceptor, RepercutidosEspecie, is left out.
  m.TotalRetenciones = SumarCentimos(m.TotalRetenciones, d.RetencionDinero + d.EfectuadosEspecie);
}

}  // namespace

// One character for each of the first three children: 0 when there is no such child, 1 when
// computed in full and 2 otherwise. Keys that carry no children's data give "000" whatever the
// counts say.
QString ComputoHijos190(const RegistroDetalle190& Detalle) {
  const QString& clave = Detalle.Clave;
  // Key B counts only with subclaves 1 and 2; for A, C and D the subclave does not matter.
  const bool conHijos = clave == QLatin1String("A") || clave == QLatin1String("C") || clave == QLatin1String("D") ||
                        (clave == QLatin1String("B") && (Detalle.Subclave == 1 || Detalle.Subclave == 2));
  if (!conHijos) return QStringLiteral("000");
  // Both counts are of all the children, so the "Ent" counts are not added to them.
  const int hijos = Detalle.HijosMenores32003 + Detalle.RestoHijos;
  const bool entero[] = {Detalle.ComputoEnteroHijo1, Detalle.ComputoEnteroHijo2, Detalle.ComputoEnteroHijo3};
  QString texto;
  // With one child under 3, one other child and only ComputoEnteroHijo1 set, hijos is 2 and the
  // text is "120". A fourth child has no character.
  for (int n = 1; n <= 3; ++n) texto += hijos < n ? QLatin1Char('0') : (entero[n - 1] ? QLatin1Char('1') : QLatin1Char('2'));
  return texto;
}

// Vizcaya is tested before the year, so its file of 2010 still gets the 250-character design. The
// 2002 design is never chosen here; GrabarDetalle190_2002 asks for it by name.
TDiseno190Perceptor DisenoPerceptor190(const RegistroMaestro190& Maestro) {
  if (Maestro.TipoVizcaya) return TDiseno190Perceptor::Vizcaya;
  return Maestro.Ejercicio >= 2009 ? TDiseno190Perceptor::De2009 : TDiseno190Perceptor::De2003;
}

// The limits are tested from the newest down, so each design serves until the next begins: 2008
// gives De2007, and any year before 2003 gives De2002.
TDiseno190Declarante DisenoDeclarante190(int Ejercicio) {
  if (Ejercicio >= 2009) return TDiseno190Declarante::De2009;
  if (Ejercicio >= 2007) return TDiseno190Declarante::De2007;
  if (Ejercicio >= 2006) return TDiseno190Declarante::De2006;
  if (Ejercicio >= 2003) return TDiseno190Declarante::De2003;
  return TDiseno190Declarante::De2002;
}

// The designs in the order of their enumeration.
const TDiseno& Diseno190Perceptor(TDiseno190Perceptor Diseno) {
  // Built once, on the first call, and kept until the program ends, so the reference returned
  // stays valid. A new value in the enumeration needs its design at the same place in this array.
  static const std::array<TDiseno, 4> d{perceptor2002(), perceptorDesde2003(false), perceptorDesde2003(true),
                                        perceptorVizcaya()};
  return d[static_cast<std::size_t>(Diseno)];
}

const TDiseno& Diseno190Declarante(TDiseno190Declarante Diseno) {
  using V = TDiseno190Declarante;
  // Indexed by the enumeration's value, so the order here must follow TDiseno190Declarante.
  static const std::array<TDiseno, 5> d{declarante(V::De2002), declarante(V::De2003), declarante(V::De2006),
                                        declarante(V::De2007), declarante(V::De2009)};
  return d[static_cast<std::size_t>(Diseno)];
}

const TDiseno& Diseno190Portada(int Ejercicio) { return DisenoDesde<portada>(Ejercicio, 2007); }

// Lists every design once. The cover is asked for with 2006 and 2007 to get the one on each side
// of its change.
std::vector<const TDiseno*> Disenos190() {
  using P = TDiseno190Perceptor;
  using V = TDiseno190Declarante;
  return {&Diseno190Perceptor(P::De2002),   &Diseno190Perceptor(P::De2003),   &Diseno190Perceptor(P::De2009),
          &Diseno190Perceptor(P::Vizcaya),  &Diseno190Declarante(V::De2002),  &Diseno190Declarante(V::De2003),
          &Diseno190Declarante(V::De2006),  &Diseno190Declarante(V::De2007),  &Diseno190Declarante(V::De2009),
          &Diseno190Portada(2006),          &Diseno190Portada(2007)};
}

QString LineaPerceptor190(const RegistroMaestro190& Maestro, const RegistroDetalle190& Detalle,
                          TDiseno190Perceptor Diseno, QStringList& Rechazos) {
  return ConstruirLinea(Diseno190Perceptor(Diseno), TParte{Maestro, Detalle}, Rechazos);
}

// The totals are read from the master at the moment of the call, so the line must be built after
// the last perceptor has been recorded.
QString LineaDeclarante190(const RegistroMaestro190& Maestro, QStringList& Rechazos) {
  return ConstruirLinea(Diseno190Declarante(DisenoDeclarante190(Maestro.Ejercicio)), Maestro, Rechazos);
}

QString LineaPortada190(const RegistroMaestro190& Maestro, QStringList& Rechazos) {
  return ConstruirLinea(Diseno190Portada(Maestro.Ejercicio), Maestro, Rechazos);
}

void InicializarMaestro190(RegistroMaestro190& Maestro) {
  ReiniciarMaestroInformativa(Maestro, 10);
  // Set after the reset. The 2003 type-1 design copies this text as it stands, so without it a
  // return with no predecessor would carry blanks instead of thirteen zeros.
  Maestro.Anterior = QStringLiteral("0000000000000");
}

void AbrirFichero190(RegistroMaestro190& Maestro) { Maestro.Fichero.Abrir(QStringLiteral("MOD190.TXT")); }

// Replaces the whole record, inherited fields included, so nothing of one perceptor passes to the
// next when the variable is used again.
void InicializarDetalle190(RegistroDetalle190& Detalle) { Detalle = RegistroDetalle190{}; }

void GrabarDetalle190(RegistroMaestro190& Maestro, const RegistroDetalle190& Detalle) {
  // Works on a copy, since the caller's record must keep the tax id as it was given. "X01234567L"
  // is written as "X1234567L"; an id of nine characters that starts with "X0" is left alone.
  RegistroDetalle190 d = Detalle;
  // A foreign perceptor's "X0..." of ten characters loses its zero.
  if (d.NIFPerceptor.size() == 10 && d.NIFPerceptor.startsWith(QLatin1String("X0")))
    d.NIFPerceptor = QLatin1Char('X') + d.NIFPerceptor.mid(2);
  grabar(Maestro, d, DisenoPerceptor190(Maestro));
}

// The design is fixed, so neither Ejercicio nor TipoVizcaya has a say in it.
void GrabarDetalle190_2003(RegistroMaestro190& Maestro, const RegistroDetalle190& Detalle) {
  grabar(Maestro, Detalle, TDiseno190Perceptor::De2003);
}

void GrabarDetalle190_2002(RegistroMaestro190& Maestro, const RegistroDetalle190& Detalle) {
  grabar(Maestro, Detalle, TDiseno190Perceptor::De2002);
}

void GenerarModelo190(RegistroMaestro190& Maestro) {
  if (Maestro.Fichero.Fallido()) return;
  // Cleared before the work, so an exception on the way does not leave the mark of an earlier run.
  Maestro.Listado = false;
  TGeneracionInformativa g = GeneracionDeMaestro(Maestro, QStringLiteral("190"));
  // The generator's folder is required up to 2011, Vizcaya included.
  g.ConGenerador = g.LoteObligatorio && !Maestro.TipoVizcaya;
  g.ComprobarContacto = false;
  // The cover is "C.TXT".
  g.Portada = QStringLiteral("C.TXT");
  g.LimiteLineasErrores = 50;
  // These functions hold the master by reference and build the lines when GenerarInformativa asks
  // for them, so g must not outlive the master.
  g.LineaPortada = [&Maestro](QStringList& r) { return LineaPortada190(Maestro, r); };
  g.LineaDeclarante = [&Maestro](QStringList& r) { return LineaDeclarante190(Maestro, r); };
  g.AnadirError = [&Maestro](const QString& t) { anadirError(Maestro, t); };
  g.ErrorUnico = [&Maestro](const QString& t) { errorUnico(Maestro, t); };
  Maestro.Listado = GenerarInformativa(g);
}

// The sets of 2002 and 2003 have no generator to wait for.
void InicializarMaestro190_2002(RegistroMaestro190& Maestro) {
  ReiniciarMaestroInformativa(Maestro, 0);
  Maestro.Anterior = QStringLiteral("0000000000000");
}

void InicializarMaestro190_2003(RegistroMaestro190& Maestro) { InicializarMaestro190_2002(Maestro); }

void AbrirFichero190_2002(RegistroMaestro190& Maestro) { AbrirFichero190(Maestro); }
void AbrirFichero190_2003(RegistroMaestro190& Maestro) { AbrirFichero190(Maestro); }
void InicializarDetalle190_2002(RegistroDetalle190& Detalle) { InicializarDetalle190(Detalle); }
void InicializarDetalle190_2003(RegistroDetalle190& Detalle) { InicializarDetalle190(Detalle); }

void GenerarModelo190_2004(RegistroMaestro190& Maestro) {
  // Returns before Listado is touched, so in these two cases it keeps the value the caller had.
  if (Maestro.Fichero.Fallido() || Maestro.UltimaEmpresa) return;
  Maestro.Listado = false;
  const int ano = Maestro.Ejercicio;
  // Closed before the checks, so that every later way out leaves the collection file closed, and
  // before its lines are read back.
  Maestro.Fichero.Cerrar();
  if (ano < 2004 || ano > 2005) {
    errorUnico(Maestro, QStringLiteral("El programa no está actualizado para emitir el modelo de ese ejercicio"));
    return;
  }
  const bool internet = Maestro.Internet;
  const QString generador = CarpetaGenerador(QStringLiteral("190"), ano);
  const QString programas =
      ProgramasAntiguos(generador, internet ? QStringLiteral("VALIDAR") : QStringLiteral("IMPRIMIR"));
  // Nothing of the agency's is fetched: without the programs' folder the
  // model cannot be made.
  if (!QFileInfo(programas).isDir()) {
    errorUnico(Maestro, SinProgramasInformativa("190"));
    return;
  }
  const QString trabajo = TrabajoInformativa();
  const QString errores = QDir(trabajo).filePath(QStringLiteral("ERRORES.TXT"));
  const QString portada = QDir(trabajo).filePath(QStringLiteral("CAR190.TXT"));
  QStringList rechazos;
  // Only a printed return has a cover. It is written before the rejects are examined, so
  // CAR190.TXT may be there even when the return stops below.
  if (!internet) GrabarFicheroInformativa(trabajo, QStringLiteral("CAR190.TXT"), {LineaPortada190(Maestro, rechazos)});
  const QString tipo1 = LineaDeclarante190(Maestro, rechazos);
  rechazar(Maestro, rechazos);
  if (Maestro.NumeroRechazos > 0) return;
  // The collection file stays, for the screen to write it again.
  const QStringList lineas = QStringList{tipo1} + Maestro.Fichero.Lineas();
  // An internet return goes to the folder and name the user chose; a printed one goes to M190.TXT
  // in the work folder, where the print program is pointed to.
  const QString carpeta = internet ? Maestro.RutaFichero : trabajo;
  const QString nombre = internet ? Maestro.NombreFichero : QStringLiteral("M190.TXT");
  GrabarFicheroInformativa(carpeta, nombre, lineas);
  const QString definitivo = QDir(RutaPlataforma(carpeta)).filePath(nombre);
  // The Vizcaya internet file is not validated: it is complete once written, and Listado stays
  // false.
  if (internet && Maestro.TipoVizcaya) {
    MensajeAviso(QStringLiteral("Se generó el fichero del modelo 190 Vizcaya"));
    return;
  }
  // The internet run passes an empty cover path, because no cover was written for it.
  const QStringList argumentos =
      ArgumentosProgramaAntiguo(definitivo, errores, internet ? QString() : portada, Maestro.HojaAdicional);
  const TResultadoModulo r =
      EjecutarProgramaAntiguo(QStringLiteral("190"), ano, programas,
                              internet ? QStringLiteral("VI190") : QStringLiteral("190PDF"), argumentos, errores);
  // The validation's summary lines are not errors of the return.
  const TResultadoModulo deLaDeclaracion = [&] {
    // The filter works on a copy, so the tests at the end still see the program's result as it
    // came.
    TResultadoModulo d = r;
    if (internet) d.LineasErrores.removeIf([](const QString& l) { return l.startsWith(QLatin1String("INDCM1")); });
    return d;
  }();
  erroresPrograma(Maestro, deLaDeclaracion);
  // A printed return ends here with Listado false; only a validated internet file can set it.
  if (!internet) return;
  // A validation that found errors leaves no file to file.
  if (r.HayFicheroErrores) QFile::remove(definitivo);
  // True only if the program gave no error of its own and left no errors file.
  Maestro.Listado = r.Errores.isEmpty() && !r.HayFicheroErrores;
}

namespace {

// Looks under the application's root if there is an application object, otherwise under the
// installation's, without regard to case. An empty text means that the folder does not exist.
QString carpetaInstalada(const QString& Relativa) {
  TAplicacion* aplicacion = ObtenerAplicacion();
  const QString raiz = aplicacion ? RutaPlataforma(aplicacion->DiscoPrograma + aplicacion->RutaRaiz) : RaizInstalacion();
  const QString ruta = BuscarSinMayusculas(raiz, Relativa);
  return QFileInfo(ruta).isDir() ? ruta : QString();
}

// The sets of 2002 and 2003, with their collective files.
void generarColectivo(RM& m, bool De2002) {
  if (m.Fichero.Fallido()) return;
  const int ano = m.Ejercicio;
  const bool programa2001 = m.Programa == QLatin1String("DUVUVU") || m.Programa == QLatin1String("VZKIMP");
  // The 2002 set also takes 2001, but only for the two programs named above; the 2003 set takes
  // 2003 and nothing else.
  const bool valido = De2002 ? ano == 2002 || (ano == 2001 && programa2001) : ano == 2003;
  if (!valido) {
    errorUnico(m, QStringLiteral("El programa no está actualizado para emitir el modelo de ese ejercicio"));
    m.Fichero.Cerrar();
    return;
  }
  const bool internet = m.Internet;
  QString base;
  if (ano == 2001)
    base = carpetaInstalada(m.Programa == QLatin1String("DUVUVU") ? QStringLiteral("DUVUVU/PDF/190_2001")
                                                                  : QStringLiteral("VZKIMP/PDF/1902001"));
  else
    base = CarpetaGenerador(QStringLiteral("190"), ano);
  const QString programas = ProgramasAntiguos(base, internet ? QStringLiteral("VALIDAR") : QStringLiteral("IMPRIMIR"));
  // Nothing of the agency's is fetched: without the programs' folder the
  // model cannot be made.
  if (!QFileInfo(programas).isDir()) {
    errorUnico(m, SinProgramasInformativa("190"));
    m.Fichero.Cerrar();
    return;
  }
  const QString trabajo = TrabajoInformativa();
  const QString errores = QDir(trabajo).filePath(QStringLiteral("ERRORES.TXT"));
  const QString m190 = QDir(trabajo).filePath(QStringLiteral("M190.TXT"));
  // The diskette drive of the 2002 design is a folder the installation names.
  const bool disquete = De2002 && internet;
  // The 2002 internet cover goes straight to the diskette folder, while the collected records wait
  // in the work folder until the closing call.
  const QString carpetaPortada = disquete ? DisqueteInformativa() : trabajo;
  if (disquete) {
    if (carpetaPortada.isEmpty()) {
      errorUnico(m, QStringLiteral("La unidad de disquete no está disponible"));
      m.Fichero.Cerrar();
      return;
    }
  }
  const QString portada = QDir(RutaPlataforma(carpetaPortada)).filePath(QStringLiteral("CAR190.TXT"));
  // The 2003 internet file is RutaFichero, a whole path.
  const QFileInfo internet2003(RutaPlataforma(m.RutaFichero));
  // Only the 2003 internet return is written to the user's path. The others gather in M190.TXT of
  // the work folder.
  const QString definitivo = !De2002 && internet ? internet2003.filePath() : m190;

  // A company's call writes its cover and records; the closing call brings no records of its own
  // and skips this block.
  if (!m.UltimaEmpresa) {
    m.Fichero.Cerrar();
    QStringList rechazos;
    // For internet the cover is appended, so the covers of all the companies gather in one file;
    // for print it is replaced at each call.
    GrabarFicheroInformativa(carpetaPortada, QStringLiteral("CAR190.TXT"), {LineaPortada190(m, rechazos)}, internet);
    const QString tipo1 = LineaDeclarante190(m, rechazos);
    rechazar(m, rechazos);
    // A company with rejects adds no records to the collective file, and no program is run for it.
    if (m.NumeroRechazos > 0) return;
    const QStringList lineas = QStringList{tipo1} + m.Fichero.Lineas();
    if (!De2002 && internet)
      GrabarFicheroInformativa(internet2003.path(), internet2003.fileName(), lineas, m.PrimeraPasada);
    else
      GrabarFicheroInformativa(trabajo, QStringLiteral("M190.TXT"), lineas, m.PrimeraPasada);
  } else if (!internet) {
    return;
  }
  // Two cases go on from here: a printed company, which runs 190PDF at once, and the closing
  // internet call, which validates what all the companies wrote.
  if (internet && !m.UltimaEmpresa) return;

  QString fichero = definitivo;
  if (disquete) {
    // The collected file joins what the diskette holds.
    GrabarFicheroInformativa(carpetaPortada, QStringLiteral("M190.TXT"), LeerLineasInformativa(m190), true);
    fichero = QDir(RutaPlataforma(carpetaPortada)).filePath(QStringLiteral("M190.TXT"));
  }
  const TResultadoModulo r =
      EjecutarProgramaAntiguo(QStringLiteral("190"), ano, programas,
                              internet ? QStringLiteral("VS190") : QStringLiteral("190PDF"),
                              ArgumentosProgramaAntiguo(fichero, errores, portada, m.HojaAdicional), errores);
  // Errors are noted under the company of this call, so those of a collective validation carry the
  // Empresa the master holds at the closing call.
  erroresPrograma(m, r);
  // The 2003 validation that found errors leaves no file to file.
  if (!De2002 && internet && r.HayFicheroErrores) QFile::remove(definitivo);
}

}  // namespace

void GenerarModelo190_2002(RegistroMaestro190& Maestro) { generarColectivo(Maestro, true); }
void GenerarModelo190_2003(RegistroMaestro190& Maestro) { generarColectivo(Maestro, false); }
