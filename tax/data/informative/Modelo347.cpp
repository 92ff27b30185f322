/*
 * Describes the fixed-width records of Modelo 347 for each span of years and produces the file
 * from them. Design builders list fields by position, each with a reader that takes its value from
 * the master or from the master and detail together; the Diseno347 functions pick the design of a
 * year and the Linea functions fill it. GrabarDetalle347 writes details and adds up totals in the
 * master, and GenerarModelo347 or, for 2002 to 2005, GenerarModelo347_2002 then writes the
 * declarant's record from those totals. Details must therefore all be written before either
 * generator runs.
 */
#include "tax/data/informative/Modelo347.h"

#include <QDir>
#include <QFileInfo>

#include "tax/data/DisenosAgencia.h"
#include "app/ValoresConfigurados.h"
#include "app/Aplicacion.h"
#include "tax/data/ModelosAgencia.h"
#include "common/DisenoRegistro.h"
#include "common/Errores.h"
#include "common/FicheroAgencia.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "platform/win/Rutas.h"
#include "tax/data/CamposInformativa.h"

namespace {

using RM = RegistroMaestro347;
using RD = RegistroDetalle347;

using TLectores = TLectoresInformativa<RM, RD>;
using TParte = TLectores::TParte;
// These wrap a lambda as a field reader. deParte gives it the master and detail as a pair, for
// type-2 records; deMaestro gives it the master alone, for the declarant, cover and presenter
// records.
constexpr auto deParte = TLectores::DeParte;
constexpr auto deMaestro = TLectores::DeMaestro;

// A single blank rather than an empty text for false, so that the one-position field always has
// its character.
QString marca(bool b) { return b ? QStringLiteral("X") : QStringLiteral(" "); }

// Positions 1 to 76, the same in every type-2 design.
int cabeceraTipo2(std::vector<TCampoDiseno>& c, const char* letra) {
  // The letter takes position 76, so the value returned is 77, the first free position. "D" heads
  // a party and "I" a property.
  const int p = CabeceraPerceptorInformativa<RM, RD>(c, "347", "declarante", "declarado");
  return AnadirCampo(c, CampoLiteral(p, QString::fromLatin1(letra)));
}

// The member pointer is captured by value: the reader is stored in a design that lives on long
// after this call has returned.
TLectorCampo importeParte(double RD::*Campo) {
  return deParte([Campo](const TParte& r) { return r.d.*Campo; });
}

// Each value is named after the first year it serves and holds until the next one starts;
// Diseno347Detalle does the mapping.
enum class TDetalle { De2002, De2004, De2008, De2010, De2011, De2014 };

// The party's record. Each AnadirCampo returns the next free position, so p chains the fields and
// a change of one width moves all that follow. Later designs extend earlier ones, and a version
// leaves the function where its fields end, after filling the rest of the record with blanks.
TDiseno disenoDetalle(TDetalle Version) {
  TDiseno d;
  d.Nombre = QStringLiteral("de declarado del modelo 347");
  const bool antiguo = Version == TDetalle::De2002 || Version == TDetalle::De2004;
  d.Longitud = antiguo ? 250 : 500;
  auto& c = d.Campos;
  int p = cabeceraTipo2(c, "D");
  p = AnadirCampo(c, CampoEntero(p, 2, QStringLiteral("provincia"), deParte([](const TParte& r) { return r.d.Provincia; })));
  // Four ways to write the country, all occupying positions 79 to 81 so that the key stays at 82:
  // a three-digit number in 2002, three characters from 2004, two characters and a blank from
  // 2008, and from 2011 the same but only filled for province 99.
  if (Version == TDetalle::De2002) {
    p = AnadirCampo(c, CampoEntero(p, 3, QStringLiteral("país"),
                              deParte([](const TParte& r) { return TextoAEntero(r.d.Pais); })));
  } else if (Version == TDetalle::De2004) {
    p = AnadirCampo(c, CampoTexto(p, 3, QStringLiteral("país"), 0, deParte([](const TParte& r) { return r.d.Pais; })));
  } else if (Version == TDetalle::De2011 || Version == TDetalle::De2014) {
    // A party of province 28 with "ES" stored is written with blanks here; one of province 99 with
    // "FR" keeps its "FR".
    p = AnadirCampo(c, CampoTexto(p, 2, QStringLiteral("país"), 0, deParte([](const TParte& r) {
                               return r.d.Provincia == 99 ? TValorCampo(r.d.Pais) : TValorCampo::Blancos();
                             })));
    p = AnadirCampo(c, CampoBlancos(p, 1));
  } else {
    p = AnadirCampo(c, CampoTexto(p, 2, QStringLiteral("país"), 0, deParte([](const TParte& r) { return r.d.Pais; })));
    p = AnadirCampo(c, CampoBlancos(p, 1));
  }
  p = AnadirCampo(c, CampoTexto(p, 1, QStringLiteral("clave"), 6, deParte([](const TParte& r) { return r.d.Clave; })));
  const bool nuevo = Version == TDetalle::De2011 || Version == TDetalle::De2014;
  // The later form has a sign position of its own before the fifteen digits. The amount thus takes
  // 83 to 98 from 2011 against 83 to 97 before, and everything after it moves one place: the
  // insurance mark goes from 98 to 99.
  if (nuevo)
    p = AnadirCampo(c, CampoImporteSigno(p, 14, 2, QLatin1Char(' '), QStringLiteral("importe"), importeParte(&RD::Importe)));
  else
    p = AnadirCampo(c, CampoImporteSigno(p, 13, 2, QLatin1Char('0'), QStringLiteral("importe"), importeParte(&RD::Importe)));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("seguro"), deParte([](const TParte& r) { return marca(r.d.Seguro); })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("arrendamiento de local"),
                           deParte([](const TParte& r) { return marca(r.d.Local); })));
  if (antiguo) {
    // The old record has used 99 positions by now, so p is 100 and the filler 250 - 100 + 1 = 151
    // blanks.
    AnadirCampo(c, CampoBlancos(p, 250 - p + 1));
    return d;
  }
  // The cash amount keeps the narrow form in every design, even where its neighbours are signed:
  // 100 to 114 before 2011 and 101 to 115 from then on.
  p = AnadirCampo(c, CampoImporteSigno(p, 13, 2, QLatin1Char('0'), QStringLiteral("metálico"), importeParte(&RD::Metalico)));
  if (nuevo)
    p = AnadirCampo(c, CampoImporteSigno(p, 14, 2, QLatin1Char(' '), QStringLiteral("transmisiones sujetas a IVA"),
                                    importeParte(&RD::SujetasIVA)));
  else
    p = AnadirCampo(c, CampoImporteSigno(p, 13, 2, QLatin1Char('0'), QStringLiteral("transmisiones sujetas a IVA"),
                                    importeParte(&RD::SujetasIVA)));
  if (Version == TDetalle::De2008) {
    // The 2008 fields end at 129, which leaves 500 - 130 + 1 = 371 blanks.
    AnadirCampo(c, CampoBlancos(p, 500 - p + 1));
    return d;
  }
  // Present from 2010. The four digits take 130 to 133 in that design and 132 to 135 from 2011,
  // after the two wider amounts.
  p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio del metálico"),
                            deParte([](const TParte& r) { return r.d.AnoMetalico; })));
  if (Version == TDetalle::De2010) {
    AnadirCampo(c, CampoBlancos(p, 500 - p + 1));
    return d;
  }
  // Each quarter adds its operations and then its property transfers, 16 positions apiece. The
  // first starts at 136, the second at 168, and the fourth ends at 263. The readers capture t by
  // value, since they run when the loop is long over.
  for (int t = 1; t <= 4; ++t) {
    p = AnadirCampo(c, CampoImporteSigno(p, 14, 2, QLatin1Char(' '), QStringLiteral("importe del trimestre %1").arg(t),
                                    deParte([t](const TParte& r) { return r.d.ImporteTrimestre[t]; })));
    p = AnadirCampo(c, CampoImporteSigno(p, 14, 2, QLatin1Char(' '), QStringLiteral("transmisiones del trimestre %1").arg(t),
                                    deParte([t](const TParte& r) { return r.d.SujetasTrimestre[t]; })));
  }
  if (Version == TDetalle::De2011) {
    AnadirCampo(c, CampoBlancos(p, 500 - p + 1));
    return d;
  }
  // The fields of 2014 take 264 to 299, room that the 2011 design leaves blank; positions up to
  // 263 are the same in both.
  p = AnadirCampo(c, CampoTexto(p, 17, QStringLiteral("NIF intracomunitario"), 2,
                           deParte([](const TParte& r) { return r.d.NIFIntra; })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("criterio de caja"),
                           deParte([](const TParte& r) { return marca(r.d.CriterioCaja); })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("inversión del sujeto pasivo"),
                           deParte([](const TParte& r) { return marca(r.d.SujetoPasivo); })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("depósito aduanero"),
                           deParte([](const TParte& r) { return marca(r.d.Aduanero); })));
  p = AnadirCampo(c, CampoImporteSigno(p, 14, 2, QLatin1Char(' '), QStringLiteral("importe de criterio de caja"),
                                  importeParte(&RD::ImporteCaja)));
  AnadirCampo(c, CampoBlancos(p, 500 - p + 1));
  return d;
}

// The text counterpart of importeParte, with the member pointer likewise kept by value in the
// reader.
TLectorCampo textoParte(QString RD::*Campo) {
  return deParte([Campo](const TParte& r) { return r.d.*Campo; });
}

// From 2011 the property's amount is signed as the party's amounts are: the
// sign at position 99 (a blank, or "N" for a negative amount) and fifteen
// digits after it.
TDiseno disenoInmueble(bool Desde2008, bool Desde2011) {
  // The property's record. Desde2008 chooses length and field order and Desde2011 only the form of
  // the amount; the caller never sets the second without the first.
  TDiseno d;
  d.Nombre = QStringLiteral("de inmueble del modelo 347");
  d.Longitud = Desde2008 ? 500 : 250;
  auto& c = d.Campos;
  int p = cabeceraTipo2(c, "I");
  // The blanks make up for the width of the amount: 22 and 16 positions, or 23 and 15, are both
  // 38. The amount ends at 114 either way and the fields after it need no second version.
  if (Desde2011) {
    p = AnadirCampo(c, CampoBlancos(p, 22));
    p = AnadirCampo(c, CampoImporteSigno(p, 14, 2, QLatin1Char(' '), QStringLiteral("importe"), importeParte(&RD::Importe)));
  } else {
    p = AnadirCampo(c, CampoBlancos(p, 23));
    p = AnadirCampo(c, CampoImporteSigno(p, 13, 2, QLatin1Char('0'), QStringLiteral("importe"), importeParte(&RD::Importe)));
  }
  // The house number is held as text but written as a numeric field, in both layouts.
  auto numero = deParte([](const TParte& r) { return TextoAEntero(r.d.Numero); });
  // The 250-position layout: cadastral reference from 115, door ending at 198 and 52 blanks to the
  // end. It has no situation, block, entrance, complement, municipality or postcode, so these are
  // not written before 2008.
  if (!Desde2008) {
    p = AnadirCampo(c, CampoTexto(p, 25, QStringLiteral("referencia catastral"), 7, textoParte(&RD::Catastral)));
    p = AnadirCampo(c, CampoEntero(p, 2, QStringLiteral("provincia"), deParte([](const TParte& r) { return r.d.Provincia; })));
    p = AnadirCampo(c, CampoTexto(p, 24, QStringLiteral("población"), 6, textoParte(&RD::Poblacion)));
    p = AnadirCampo(c, CampoTexto(p, 2, QStringLiteral("tipo de vía"), 6, textoParte(&RD::TipoVia)));
    p = AnadirCampo(c, CampoTexto(p, 20, QStringLiteral("domicilio"), 7, textoParte(&RD::Domicilio)));
    p = AnadirCampo(c, CampoEntero(p, 5, QStringLiteral("número"), numero));
    p = AnadirCampo(c, CampoTexto(p, 2, QStringLiteral("escalera"), 7, textoParte(&RD::Escalera)));
    p = AnadirCampo(c, CampoTexto(p, 2, QStringLiteral("piso"), 7, textoParte(&RD::Piso)));
    p = AnadirCampo(c, CampoTexto(p, 2, QStringLiteral("puerta"), 7, textoParte(&RD::Puerta)));
    AnadirCampo(c, CampoBlancos(p, 250 - p + 1));
    return d;
  }
  // The 500-position layout starts with the situation at 115 and ends with the postcode at 329 to
  // 333, followed by 167 blanks. The two gaps of three blanks around the number belong to the
  // layout: without them every later field would fall out of place.
  p = AnadirCampo(c, CampoEntero(p, 1, QStringLiteral("situación"), deParte([](const TParte& r) { return r.d.Situacion; })));
  p = AnadirCampo(c, CampoTexto(p, 25, QStringLiteral("referencia catastral"), 7, textoParte(&RD::Catastral)));
  p = AnadirCampo(c, CampoTexto(p, 5, QStringLiteral("tipo de vía"), 6, textoParte(&RD::TipoVia)));
  p = AnadirCampo(c, CampoTexto(p, 50, QStringLiteral("domicilio"), 7, textoParte(&RD::Domicilio)));
  p = AnadirCampo(c, CampoBlancos(p, 3));
  p = AnadirCampo(c, CampoEntero(p, 5, QStringLiteral("número"), numero));
  p = AnadirCampo(c, CampoBlancos(p, 3));
  p = AnadirCampo(c, CampoTexto(p, 3, QStringLiteral("bloque"), 7, textoParte(&RD::Bloque)));
  p = AnadirCampo(c, CampoTexto(p, 3, QStringLiteral("portal"), 7, textoParte(&RD::Portal)));
  p = AnadirCampo(c, CampoTexto(p, 3, QStringLiteral("escalera"), 7, textoParte(&RD::Escalera)));
  p = AnadirCampo(c, CampoTexto(p, 3, QStringLiteral("piso"), 7, textoParte(&RD::Piso)));
  p = AnadirCampo(c, CampoTexto(p, 3, QStringLiteral("puerta"), 7, textoParte(&RD::Puerta)));
  p = AnadirCampo(c, CampoTexto(p, 40, QStringLiteral("complemento"), 7, textoParte(&RD::Complemento)));
  p = AnadirCampo(c, CampoTexto(p, 30, QStringLiteral("población"), 6, textoParte(&RD::Poblacion)));
  p = AnadirCampo(c, CampoTexto(p, 30, QStringLiteral("municipio"), 6, textoParte(&RD::Municipio)));
  p = AnadirCampo(c, CampoEntero(p, 5, QStringLiteral("código de municipio"),
                            deParte([](const TParte& r) { return r.d.CodMunicipio; })));
  p = AnadirCampo(c, CampoEntero(p, 2, QStringLiteral("provincia"), deParte([](const TParte& r) { return r.d.Provincia; })));
  p = AnadirCampo(c, CampoEntero(p, 5, QStringLiteral("código postal"), deParte([](const TParte& r) { return r.d.Postal; })));
  AnadirCampo(c, CampoBlancos(p, 500 - p + 1));
  return d;
}

// De2002 and De2006 share one layout and differ only in which member of the master decides the
// support letter.
enum class TDeclarante { De2002, De2006, De2008, De2011, De2014 };

TDiseno disenoDeclarante(TDeclarante Version) {
  TDiseno d;
  d.Nombre = QStringLiteral("de declarante del modelo 347");
  const bool antiguo = Version == TDeclarante::De2002 || Version == TDeclarante::De2006;
  d.Longitud = antiguo ? 250 : 500;
  auto& c = d.Campos;
  // The totals below are read when the line is built, not when the design is, so the line only
  // comes out right once every detail has been written.
  int p = DeclaranteInformativa<RM>(c, "347", "declarante", &RM::NIFRetenedor, &RM::Nombre);
  // The support letter: the 2002 design asks TipodeProceso and the 2006 one the Internet flag,
  // which is why the preparation of the master has to set the one its year uses. From 2008 it is
  // always "T".
  if (Version == TDeclarante::De2002)
    p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("soporte"), deMaestro([](const RM& m) {
                               return QString::fromLatin1(m.TipodeProceso == tpInternet ? "T" : "P");
                             })));
  else if (Version == TDeclarante::De2006)
    p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("soporte"), deMaestro([](const RM& m) {
                               return QString::fromLatin1(m.Internet ? "T" : "P");
                             })));
  else
    p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("T")));
  p = CamposContactoInformativa<RM>(c, p);
  // The short record has fixed blanks and zeros where the long one carries the fields of the
  // previous declaration, so Anterior is written only from 2008.
  if (antiguo) {
    p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("3480000000000")));
    p = AnadirCampo(c, CampoBlancos(p, 2));
    p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("0000000000000")));
  } else {
    p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("3470000000000")));
    p = CamposDeclaracionAnteriorInformativa<RM>(c, p, &RM::Anterior);
  }
  p = AnadirCampo(c, CampoEntero(p, 9, QStringLiteral("número de declarados"),
                            deMaestro([](const RM& m) { return m.TotalPersonas; })));
  auto operaciones = deMaestro([](const RM& m) { return m.TotalOperaciones; });
  // The two sums change form in different years: the operations are signed from 2011, the rents
  // only from 2014. The years 2011 to 2013 mix both forms, so the two conditions must not be
  // merged.
  if (Version == TDeclarante::De2011 || Version == TDeclarante::De2014)
    p = AnadirCampo(c, CampoImporteSigno(p, 14, 2, QLatin1Char(' '), QStringLiteral("importe de las operaciones"), operaciones));
  else
    p = AnadirCampo(c, CampoImporteSigno(p, 13, 2, QLatin1Char('0'), QStringLiteral("importe de las operaciones"), operaciones));
  p = AnadirCampo(c, CampoEntero(p, 9, QStringLiteral("número de inmuebles"),
                            deMaestro([](const RM& m) { return m.TotalInmuebles; })));
  auto arrenda = deMaestro([](const RM& m) { return m.TotalArrenda; });
  if (Version == TDeclarante::De2014)
    p = AnadirCampo(c, CampoImporteSigno(p, 14, 2, QLatin1Char(' '), QStringLiteral("importe de los arrendamientos"), arrenda));
  else
    p = AnadirCampo(c, CampoImporteSigno(p, 13, 2, QLatin1Char('0'), QStringLiteral("importe de los arrendamientos"), arrenda));
  // The filler is computed from the design's own length, which lets the 250 and the 500 layouts
  // share this ending.
  AnadirCampo(c, CampoBlancos(p, d.Longitud - p + 1));
  return d;
}

// The head of the presenter's records: type "0", the model, the fiscal
// year and the presenter's NIF.
int cabeceraPresentador(std::vector<TCampoDiseno>& c) {
  return CabeceraDeclaranteInformativa<RM>(c, "0", "347", "presentador", &RM::NIFPresentador);
}

TDiseno disenoPortada(bool Desde2008) {
  return DisenoPortadaInformativa<RM>("347", "declarante", &RM::NIFRetenedor, Desde2008);
}

TDiseno disenoPortadaPresentador() {
  TDiseno d;
  d.Nombre = QStringLiteral("de portada del presentador del modelo 347");
  // Unlike the other designs, the final blanks here are a fixed 45 and not worked out from p. A
  // change to any field width has to be balanced there to keep the length at 151.
  d.Longitud = 151;
  auto& c = d.Campos;
  int p = cabeceraPresentador(c);
  p = CamposAdministracionPortada<RM>(c, p);
  p = AnadirCampo(c, CampoTexto(p, 2, QStringLiteral("vía del presentador"), 6, deMaestro([](const RM& m) { return m.ViaPresentador; })));
  p = AnadirCampo(c, CampoTexto(p, 20, QStringLiteral("dirección del presentador"), 6,
                           deMaestro([](const RM& m) { return m.DireccionPresentador; })));
  p = AnadirCampo(c, CampoEntero(p, 5, QStringLiteral("número del presentador"), deMaestro([](const RM& m) { return m.NumeroPresentador; })));
  p = AnadirCampo(c, CampoTexto(p, 12, QStringLiteral("población del presentador"), 6,
                           deMaestro([](const RM& m) { return m.PoblacionPresentador; })));
  p = AnadirCampo(c, CampoEntero(p, 2, QStringLiteral("provincia del presentador"),
                            deMaestro([](const RM& m) { return m.ProvinciaPresentador; })));
  p = AnadirCampo(c, CampoEntero(p, 5, QStringLiteral("código postal del presentador"),
                            deMaestro([](const RM& m) { return m.PostalPresentador; })));
  p = AnadirCampo(c, CampoEntero(p, 8, QStringLiteral("fecha de emisión"), deMaestro([](const RM& m) { return m.FechaEmision; })));
  p = AnadirCampo(c, CampoTexto(p, 30, QStringLiteral("contacto del presentador"), 6,
                           deMaestro([](const RM& m) { return m.ContactoPresentador; })));
  AnadirCampo(c, CampoBlancos(p, 45));
  return d;
}

TDiseno disenoPresentador() {
  TDiseno d;
  d.Nombre = QStringLiteral("de presentador del modelo 347");
  // The presenter's record is 250 long whatever the year, and its closing 77 blanks are a fixed
  // count as well, to be adjusted along with any field.
  d.Longitud = 250;
  auto& c = d.Campos;
  int p = cabeceraPresentador(c);
  p = AnadirCampo(c, CampoTexto(p, 40, QStringLiteral("nombre del presentador"), 16,
                           deMaestro([](const RM& m) { return m.NombrePresentador; })));
  p = AnadirCampo(c, CampoTexto(p, 2, QStringLiteral("vía del presentador"), 6, deMaestro([](const RM& m) { return m.ViaPresentador; })));
  p = AnadirCampo(c, CampoTexto(p, 20, QStringLiteral("dirección del presentador"), 6,
                           deMaestro([](const RM& m) { return m.DireccionPresentador; })));
  p = AnadirCampo(c, CampoEntero(p, 5, QStringLiteral("número del presentador"), deMaestro([](const RM& m) { return m.NumeroPresentador; })));
  p = AnadirCampo(c, CampoTexto(p, 2, QStringLiteral("escalera del presentador"), 7,
                           deMaestro([](const RM& m) { return m.EscaleraPresentador; })));
  p = AnadirCampo(c, CampoTexto(p, 2, QStringLiteral("piso del presentador"), 7, deMaestro([](const RM& m) { return m.PisoPresentador; })));
  p = AnadirCampo(c, CampoTexto(p, 2, QStringLiteral("puerta del presentador"), 7,
                           deMaestro([](const RM& m) { return m.PuertaPresentador; })));
  p = AnadirCampo(c, CampoEntero(p, 5, QStringLiteral("código postal del presentador"),
                            deMaestro([](const RM& m) { return m.PostalPresentador; })));
  p = AnadirCampo(c, CampoTexto(p, 12, QStringLiteral("población del presentador"), 6,
                           deMaestro([](const RM& m) { return m.PoblacionPresentador; })));
  p = AnadirCampo(c, CampoEntero(p, 2, QStringLiteral("provincia del presentador"),
                            deMaestro([](const RM& m) { return m.ProvinciaPresentador; })));
  // Both counts speak for the whole collective file. FinalPersonas is a different member from
  // TotalPersonas, the one GrabarDetalle347 increments, and it has to be filled before this line
  // is built.
  p = AnadirCampo(c, CampoEntero(p, 5, QStringLiteral("número de declarantes"), deMaestro([](const RM& m) { return m.TotalRetenedores; })));
  p = AnadirCampo(c, CampoEntero(p, 9, QStringLiteral("número de declarados"), deMaestro([](const RM& m) { return m.FinalPersonas; })));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("D")));
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("teléfono del presentador"), 3,
                           deMaestro([](const RM& m) { return m.TelefonoPresentador; })));
  p = AnadirCampo(c, CampoTexto(p, 40, QStringLiteral("contacto del presentador"), 6,
                           deMaestro([](const RM& m) { return m.ContactoPresentador; })));
  AnadirCampo(c, CampoBlancos(p, 77));
  return d;
}

// The error, with the party it belongs to in the parallel arrays.
auto listasErrores(RM& m) { return std::tie(m.Errores, m.NIFErrores, m.NombreErrores, m.ClaveErrores); }

// Text, tax id, name and key go to the four arrays under the same index, which is what lets the
// error list put them side by side. Errors of the file as a whole leave the party empty.
void anadirError(RM& m, const QString& texto, const QString& nif = QString(), const QString& nombre = QString(),
                 const QString& clave = QString()) {
  AnadirErrorParalelo(m.NumeroErrores, kErroresModelo347, listasErrores(m), texto, nif, nombre, clave);
}

// The error list holding exactly one entry.
void errorUnico(RM& m, const QString& texto) {
  // Clears all four arrays and the count together; clearing the texts alone would leave the party
  // of an old error beside the new one.
  LimpiarErroresParalelo(m.NumeroErrores, listasErrores(m));
  anadirError(m, texto);
}

// For rejects of records that belong to no party, such as the declarant's; those of a detail are
// noted in GrabarDetalle347 with the party's data.
void rechazar(RM& m, const QStringList& rechazos) {
  RechazarInformativa(m, rechazos, [&m](const QString& r) { anadirError(m, r); });
}

// Checks on the content of a detail, each adding an error in the party's name. They remove
// nothing: the line is already in the file when they run.
void comprobarDetalle(RM& m, const RD& d) {
  auto error = [&](const char* texto) { anadirError(m, QString::fromUtf8(texto), d.NIFPerceptor, d.Nombre, d.Clave); };
  // A missing tax id is excused only by a foreign country: with both ids empty, "FR" passes while
  // "ES" or no country is an error.
  if (d.NIFPerceptor.isEmpty() && d.NIFRepresentante.isEmpty() && (d.Pais.isEmpty() || d.Pais == QLatin1String("ES")))
    error("N.I.F. del perceptor obligatorio");
  // A property needs its cadastral reference in situations 1 and 2 only. It leaves here because
  // the province, country and quarter rules below are for parties.
  if (d.TipoInmueble) {
    if ((d.Situacion == 1 || d.Situacion == 2) && d.Catastral.isEmpty()) error("Referencia catastral obligatoria");
    return;
  }
  if (d.Provincia == 0) error("Código de Provincia obligatorio");
  if (d.Provincia == 99 && d.Pais.isEmpty()) error("País obligatorio con provincia 99");
  // Parties under the cash criterion and declarations of a community of owners are not asked for
  // quarters.
  const bool desglose = !d.CriterioCaja && !m.ComPropietarios;
  auto sinTrimestres = [](const TArreglo<double, 1, 4>& t) {
    for (int i = 1; i <= 4; ++i)
      if (!ImporteNulo(t[i])) return false;
    return true;
  };
  // An error only when the year's amount is not zero and all four quarters are: 4000 with 4000 in
  // the first quarter passes, 4000 with four zeros does not. The quarters are not added up against
  // the total.
  if (desglose && !ImporteNulo(d.Importe) && sinTrimestres(d.ImporteTrimestre))
    error("Desglose trimestral del importe de las operaciones obligatorio");
  if (desglose && !ImporteNulo(d.SujetasIVA) && sinTrimestres(d.SujetasTrimestre))
    error("Desglose trimestral de las transmisiones de inmuebles obligatorio");
}

}  // namespace

// The designs are static, so they are built on the first call and the references handed out stay
// valid.
const TDiseno& Diseno347Detalle(int Ejercicio) {
  static const TDiseno d2002 = disenoDetalle(TDetalle::De2002);
  static const TDiseno d2004 = disenoDetalle(TDetalle::De2004);
  static const TDiseno d2008 = disenoDetalle(TDetalle::De2008);
  static const TDiseno d2010 = disenoDetalle(TDetalle::De2010);
  static const TDiseno d2011 = disenoDetalle(TDetalle::De2011);
  static const TDiseno d2014 = disenoDetalle(TDetalle::De2014);
  // The years are tried from the newest down, so each test needs only its lower limit: 2012 gets
  // the 2011 design and 2009 the 2008 one. A new design goes in at the top. Anything before 2004
  // falls to the 2002 design.
  if (Ejercicio >= 2014) return d2014;
  if (Ejercicio >= 2011) return d2011;
  if (Ejercicio >= 2010) return d2010;
  if (Ejercicio >= 2008) return d2008;
  if (Ejercicio >= 2004) return d2004;
  return d2002;
}

const TDiseno& Diseno347Inmueble(int Ejercicio) {
  static const TDiseno antes = disenoInmueble(false, false);
  static const TDiseno desde2008 = disenoInmueble(true, false);
  static const TDiseno desde2011 = disenoInmueble(true, true);
  // So 2007 gets the 250-position record, 2009 the long one with the unsigned layout and 2011 the
  // one with the sign at 99.
  if (Ejercicio >= 2011) return desde2011;
  return Ejercicio >= 2008 ? desde2008 : antes;
}

const TDiseno& Diseno347Declarante(int Ejercicio, bool De2002) {
  static const TDiseno d2002 = disenoDeclarante(TDeclarante::De2002);
  static const TDiseno d2006 = disenoDeclarante(TDeclarante::De2006);
  static const TDiseno d2008 = disenoDeclarante(TDeclarante::De2008);
  static const TDiseno d2011 = disenoDeclarante(TDeclarante::De2011);
  static const TDiseno d2014 = disenoDeclarante(TDeclarante::De2014);
  if (Ejercicio >= 2014) return d2014;
  if (Ejercicio >= 2011) return d2011;
  if (Ejercicio >= 2008) return d2008;
  // De2002 counts only for years before 2008: 2005 with true gives the 2002 design, while 2009
  // gives the 2008 one whatever the flag.
  return De2002 ? d2002 : d2006;
}

const TDiseno& Diseno347Portada(int Ejercicio) { return DisenoDesde<disenoPortada>(Ejercicio, 2008); }

const TDiseno& Diseno347PortadaPresentador() { return DisenoUnaVez<disenoPortadaPresentador>(); }

const TDiseno& Diseno347Presentador() { return DisenoUnaVez<disenoPresentador>(); }

std::vector<const TDiseno*> Disenos347() {
  // One entry for each distinct design, with a year chosen to reach it: 2007 stands for the
  // layouts before 2008, and 2005 with true for the declarant of 2002. A design added above needs
  // its entry here too.
  return {&Diseno347Detalle(2002),    &Diseno347Detalle(2004),     &Diseno347Detalle(2008),
          &Diseno347Detalle(2010),    &Diseno347Detalle(2011),     &Diseno347Detalle(2014),
          &Diseno347Inmueble(2007),   &Diseno347Inmueble(2008),    &Diseno347Inmueble(2011),    &Diseno347Declarante(2005, true),
          &Diseno347Declarante(2006), &Diseno347Declarante(2008),  &Diseno347Declarante(2011),
          &Diseno347Declarante(2014), &Diseno347Portada(2007),     &Diseno347Portada(2008),
          &Diseno347PortadaPresentador(), &Diseno347Presentador()};
}

QString LineaDetalle347(const RegistroMaestro347& Maestro, const RegistroDetalle347& Detalle, QStringList& Rechazos) {
  // The kind of detail selects the family of designs and the master's year the member of it.
  // Values that do not fit their field are told through Rechazos.
  const TParte parte{Maestro, Detalle};
  const TDiseno& diseno = Detalle.TipoInmueble ? Diseno347Inmueble(Maestro.Ejercicio) : Diseno347Detalle(Maestro.Ejercicio);
  return ConstruirLinea(diseno, parte, Rechazos);
}

QString LineaDeclarante347(const RegistroMaestro347& Maestro, bool De2002, QStringList& Rechazos) {
  return ConstruirLinea(Diseno347Declarante(Maestro.Ejercicio, De2002), Maestro, Rechazos);
}

QString LineaPortada347(const RegistroMaestro347& Maestro, QStringList& Rechazos) {
  return ConstruirLinea(Diseno347Portada(Maestro.Ejercicio), Maestro, Rechazos);
}

QString LineaPortadaPresentador347(const RegistroMaestro347& Maestro, QStringList& Rechazos) {
  return ConstruirLinea(Diseno347PortadaPresentador(), Maestro, Rechazos);
}

QString LineaPresentador347(const RegistroMaestro347& Maestro, QStringList& Rechazos) {
  return ConstruirLinea(Diseno347Presentador(), Maestro, Rechazos);
}

void InicializarMaestro347(RegistroMaestro347& Maestro) { ReiniciarMaestroInformativa(Maestro, 10); }

// This file holds the details alone. The declarant's record must stand before them but needs their
// totals, so the generators put it in front afterwards.
void AbrirFichero347(RegistroMaestro347& Maestro) { Maestro.Fichero.Abrir(QStringLiteral("MOD347.TXT")); }

void InicializarDetalle347(RegistroDetalle347& Detalle) { Detalle = RegistroDetalle347{}; }

void GrabarDetalle347(RegistroMaestro347& Maestro, const RegistroDetalle347& Detalle) {
  // A detail that could not be written leaves before the counts and sums, so the declarant's
  // totals only cover lines that are in the file. Its rejects are noted with the party's tax id,
  // name and key.
  if (!GrabarParteInformativa(
          Maestro, [&](QStringList& r) { return LineaDetalle347(Maestro, Detalle, r); },
          [&](const QString& r) { anadirError(Maestro, r, Detalle.NIFPerceptor, Detalle.Nombre, Detalle.Clave); }))
    return;
  // The agency's amounts are euros: the sums keep their cents whatever the
  // currency of the company open.
  if (Detalle.TipoInmueble) {
    // Properties and parties are counted and added up apart, because the declarant's record has a
    // count and a sum for each.
    ++Maestro.TotalInmuebles;
    Maestro.TotalArrenda = SumarCentimos(Maestro.TotalArrenda, Detalle.Importe);
  } else {
    ++Maestro.TotalPersonas;
    Maestro.TotalOperaciones = SumarCentimos(Maestro.TotalOperaciones, Detalle.Importe);
  }
  // The content checks apply from 2012; earlier years skip them.
  if (Maestro.Ejercicio >= 2012) comprobarDetalle(Maestro, Detalle);
}

void GenerarModelo347(RegistroMaestro347& Maestro) {
  if (Maestro.Fichero.Fallido()) return;
  // Starts as false so that it never keeps the result of an earlier run; only the generation below
  // can set it to true.
  Maestro.Listado = false;
  // The common generation receives the model's own parts as callbacks. They hold the master by
  // reference, which is sound because g does not outlive this function.
  TGeneracionInformativa g = GeneracionDeMaestro(Maestro, QStringLiteral("347"));
  g.AnadirError = [&Maestro](const QString& t) { anadirError(Maestro, t); };
  g.ErrorUnico = [&Maestro](const QString& t) { errorUnico(Maestro, t); };
  g.PdfEnTrabajo = true;
  // The generator refused the file it validated or printed.
  g.BorrarRechazado = true;
  g.LineaPortada = [&Maestro](QStringList& r) { return LineaPortada347(Maestro, r); };
  // The false picks the 2006 declarant for years before 2008. The line is built when the
  // generation asks for it, with the totals of all the details.
  g.LineaDeclarante = [&Maestro](QStringList& r) { return LineaDeclarante347(Maestro, false, r); };
  Maestro.Listado = GenerarInformativa(g);
}

void GenerarModelo347_2002(RegistroMaestro347& Maestro) {
  if (Maestro.Fichero.Fallido()) return;
  const int ano = Maestro.Ejercicio;
  // The caller sends every year before 2006 here, so 2001 does arrive and ends with this single
  // error. As in the other early exits below, the file of details is closed before returning.
  if (ano < 2002 || ano > 2005) {
    errorUnico(Maestro, QStringLiteral("El programa no está actualizado para emitir el modelo de ese ejercicio"));
    Maestro.Fichero.Cerrar();
    return;
  }
  const bool listado = Maestro.TipodeProceso == tpListado;
  const bool internet = Maestro.TipodeProceso == tpInternet;
  const QString generador = CarpetaGenerador(QStringLiteral("347"), ano);
  // Printing and validating use different program folders, so which one must exist depends on the
  // kind of process.
  const QString programas =
      ProgramasAntiguos(generador, listado ? QStringLiteral("IMPRIMIR") : QStringLiteral("VALIDAR"));
  // Nothing of the agency's is fetched: without the programs' folder the
  // model cannot be made.
  if (!QFileInfo(programas).isDir()) {
    errorUnico(Maestro, SinProgramasInformativa("347"));
    Maestro.Fichero.Cerrar();
    return;
  }
  const QString trabajo = TrabajoInformativa();
  const QString errores = QDir(trabajo).filePath(QStringLiteral("ERRORES.TXT"));
  // Where the lines of one or several companies gather before they are printed or put into the
  // collective file.
  const QString m347 = QDir(trabajo).filePath(QStringLiteral("M347.TXT"));
  // The diskette drive of these designs is a folder the installation names.
  const bool disquete = Maestro.TipodeProceso == tpDiskette;
  // Only the covers follow this folder; the records go to the work folder or to the internet one.
  const QString carpetaPortada = disquete ? DisqueteInformativa() : trabajo;
  if (disquete) {
    if (carpetaPortada.isEmpty()) {
      errorUnico(Maestro, QStringLiteral("La unidad de disquete no está disponible"));
      Maestro.Fichero.Cerrar();
      return;
    }
  }
  // Runs one of the agency's programs and brings what it reports in the errors file into the
  // master's list. The second callback overwrites the text of an entry that is already there.
  auto ejecutar = [&](const char* programa, const QStringList& argumentos, bool bandera) {
    ErroresProgramaAntiguo(EjecutarProgramaAntiguo(QStringLiteral("347"), ano, programas, QString::fromLatin1(programa),
                                                   argumentos, errores, bandera),
                           Maestro.NumeroErrores, 50, [&Maestro](const QString& t) { anadirError(Maestro, t); },
                           [&Maestro](int i, const QString& l) { Maestro.Errores[i] = l; });
  };

  // A call with UltimaEmpresa set writes no company of its own: it only closes a collective run
  // whose companies were written by earlier calls.
  if (!Maestro.UltimaEmpresa) {
    Maestro.Fichero.Cerrar();
    QStringList rechazos;
    // An internet file has no cover.
    if (!internet) {
      // A collective file's first company starts the cover with the
      // presenter's; every company adds its own after it.
      if (Maestro.Colectivo && !Maestro.PrimeraPasada) {
        // PrimeraPasada is false for the first company and true for the following ones, so it says
        // that the first pass is over. Here it makes the presenter's cover be written just once.
        GrabarFicheroInformativa(carpetaPortada, QStringLiteral("CAR347.TXT"),
                                 {LineaPortadaPresentador347(Maestro, rechazos)});
      }
      GrabarFicheroInformativa(carpetaPortada, QStringLiteral("CAR347.TXT"), {LineaPortada347(Maestro, rechazos)},
                               Maestro.Colectivo);
    }
    // Built after all the details because it carries their totals. Its rejects are reported
    // together with those of the covers, and any reject stops the process before the records are
    // written.
    const QString tipo1 = LineaDeclarante347(Maestro, true, rechazos);
    rechazar(Maestro, rechazos);
    if (Maestro.NumeroRechazos > 0) return;
    // The declarant's record has to precede its own details.
    const QStringList lineas = QStringList{tipo1} + Maestro.Fichero.Lineas();
    // A single company's internet file goes straight to its final place. Every other case passes
    // through M347.TXT, where a company after the first is added to the earlier ones because
    // PrimeraPasada is then true.
    if (internet && !Maestro.Colectivo)
      GrabarFicheroInformativa(Maestro.RutaInternet, Maestro.NombreFichero, lineas, Maestro.PrimeraPasada);
    else
      GrabarFicheroInformativa(trabajo, QStringLiteral("M347.TXT"), lineas, Maestro.PrimeraPasada);
  }
  if (listado) {
    // Printing reads the gathered records and the cover from the work folder, so both must have
    // been written by now.
    ejecutar("347PDF",
             ArgumentosProgramaAntiguo(m347, errores, QDir(trabajo).filePath(QStringLiteral("CAR347.TXT")),
                                       Maestro.HojaAdicional),
             true);
    return;
  }
  if (!internet) return;
  const QString definitivo = QDir(RutaPlataforma(Maestro.RutaInternet)).filePath(Maestro.NombreFichero);
  if (Maestro.Colectivo) {
    // Until the closing call the companies simply wait in M347.TXT.
    if (!Maestro.UltimaEmpresa) return;
    QStringList rechazos;
    // The presenter's record opens the collective file but carries the counts of all its
    // companies, so it can only be made at the end. The final file is this record followed by
    // everything gathered in M347.TXT.
    const QString presentador = LineaPresentador347(Maestro, rechazos);
    rechazar(Maestro, rechazos);
    if (Maestro.NumeroRechazos > 0) return;
    GrabarFicheroInformativa(Maestro.RutaInternet, Maestro.NombreFichero,
                             QStringList{presentador} + LeerLineasInformativa(m347));
    return;
  }
  // Only a single company's internet file gets this far; it is validated where it was written, by
  // its final path.
  ejecutar("VI347", ArgumentosProgramaAntiguo(definitivo, errores), false);
}
