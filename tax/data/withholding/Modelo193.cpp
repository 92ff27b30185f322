/*
 * Builds the two fixed-width record layouts of the return and uses them to turn the declarant and
 * each perceptor into a line of text. RegistroMaestro193 carries the shared state: the collection
 * file, the running totals and the error list. The caller initialises it, opens the file, records
 * the perceptors one by one and then generates the return. That order matters because the
 * declarant's line reads the totals that the recorded perceptors have built up.
 */
#include "tax/data/withholding/Modelo193.h"

#include <QDir>
#include <QFile>

#include "tax/data/ModelosAgencia.h"
#include "common/DisenoRegistro.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "platform/win/Rutas.h"
#include "tax/data/CamposInformativa.h"

namespace {

using RM = RegistroMaestro193;
using RD = RegistroDetalle193;

using TLectores = TLectoresInformativa<RM, RD>;
using TParte = TLectores::TParte;
// These wrap a lambda as a field's getter: deParte for fields read from the master and detail
// pair, deMaestro for those read from the master alone.
constexpr auto deParte = TLectores::DeParte;
constexpr auto deMaestro = TLectores::DeMaestro;

// Here p is the position, counted from 1, where the next field starts, and each AnadirCampo hands
// back the one after it. The order of the calls is therefore the order in the record, and a
// changed width moves everything behind it.
TDiseno disenoDetalle(bool Desde2011) {
  TDiseno d;
  d.Nombre = QStringLiteral("de perceptor del modelo 193");
  d.Longitud = Desde2011 ? 500 : 250;
  auto& c = d.Campos;
  int p = CabeceraPerceptorInformativa<RM, RD>(c, "193", "declarante", "perceptor");
  p = AnadirCampo(c, CampoBlancos(p, 1));
  p = AnadirCampo(c, CampoEntero(p, 2, QStringLiteral("provincia"), deParte([](const TParte& r) { return r.d.Provincia; })));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("0")));
  p = AnadirCampo(c, CampoBlancos(p, 12));
  p = AnadirCampo(c, CampoTexto(p, 1, QStringLiteral("clave de percepción"), 6,
                           deParte([](const TParte& r) { return r.d.ClavePercepcion; })));
  p = AnadirCampo(c, CampoEntero(p, 2, QStringLiteral("naturaleza"), deParte([](const TParte& r) { return r.d.Naturaleza; })));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("0")));
  p = AnadirCampo(c, CampoBlancos(p, 22));
  p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio de devengo"),
                            deParte([](const TParte& r) { return r.d.EjercicioDevengo; })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("en especie"),
                           deParte([](const TParte& r) { return QString::fromLatin1(r.d.EnEspecie ? "2" : "1"); })));
  // One getter serves both base fields, so they cannot differ; the amount written between them is
  // a fixed row of zeros.
  auto base = deParte([](const TParte& r) { return r.d.Base; });
  p = AnadirCampo(c, CampoImporte(p, 11, 2, QStringLiteral("base"), base));
  // From 2011 these three places are blank instead of zeros. The width is the same, so the
  // positions that follow do not depend on the year.
  p = Desde2011 ? AnadirCampo(c, CampoBlancos(p, 3)) : AnadirCampo(c, CampoLiteral(p, QStringLiteral("000")));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("0000000000000")));
  p = AnadirCampo(c, CampoImporte(p, 11, 2, QStringLiteral("base"), base));
  p = AnadirCampo(c, CampoImporte(p, 2, 2, QStringLiteral("porcentaje"), deParte([](const TParte& r) { return r.d.Porcentaje; })));
  p = AnadirCampo(c, CampoImporte(p, 11, 2, QStringLiteral("retención"), deParte([](const TParte& r) { return r.d.Retencion; })));
  p = Desde2011 ? AnadirCampo(c, CampoBlancos(p, 13)) : AnadirCampo(c, CampoLiteral(p, QStringLiteral("0000000000000")));
  p = AnadirCampo(c, CampoBlancos(p, 13));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("S")));
  p = AnadirCampo(c, CampoLiteral(p, QString(40, QLatin1Char('0'))));
  // Fills the record up to its length, with + 1 because p itself is still free: at p = 201 of 250,
  // 50 blanks are left.
  AnadirCampo(c, CampoBlancos(p, d.Longitud - p + 1));
  return d;
}

TDiseno disenoDeclarante(bool Desde2011) {
  TDiseno d;
  d.Nombre = QStringLiteral("de declarante del modelo 193");
  d.Longitud = Desde2011 ? 500 : 250;
  auto& c = d.Campos;
  int p = DeclaranteInformativa<RM>(c, "193", "declarante", &RM::NIFRetenedor, &RM::Nombre);
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("T")));
  p = CamposContactoInformativa<RM>(c, p);
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("1930000000000")));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("complementaria"),
                           deMaestro([](const RM& m) { return QString::fromLatin1(m.Complementaria ? "C" : " "); })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("sustitutiva"),
                           deMaestro([](const RM& m) { return QString::fromLatin1(m.Sustitutiva ? "S" : " "); })));
  // Without either mark the previous receipt is thirteen zeros, whatever Justificante holds, so a
  // leftover number does not reach the file.
  p = AnadirCampo(c, CampoTexto(p, 13, QStringLiteral("justificante anterior"), 7, deMaestro([](const RM& m) {
                             return m.Complementaria || m.Sustitutiva ? m.Justificante : QStringLiteral("0000000000000");
                           })));
  p = AnadirCampo(c, CampoEntero(p, 9, QStringLiteral("número de perceptores"),
                            deMaestro([](const RM& m) { return m.TotalPerceptores; })));
  p = AnadirCampo(c, CampoImporte(p, 13, 2, QStringLiteral("total de bases"), deMaestro([](const RM& m) { return m.TotalBases; })));
  p = AnadirCampo(c, CampoImporte(p, 13, 2, QStringLiteral("total de retenciones"),
                             deMaestro([](const RM& m) { return m.TotalRetenciones; })));
  p = AnadirCampo(c, CampoLiteral(p, QString(15, QLatin1Char('0'))));
  p = Desde2011 ? AnadirCampo(c, CampoBlancos(p, 30)) : AnadirCampo(c, CampoLiteral(p, QString(30, QLatin1Char('0'))));
  p = AnadirCampo(c, CampoLiteral(p, QString(15, QLatin1Char('0'))));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("S")));
  AnadirCampo(c, CampoBlancos(p, d.Longitud - p + 1));
  return d;
}

void anadirError(RM& m, const QString& texto) {
  m.Errores[PosicionErrorInformativa(m.NumeroErrores, kErroresModelo193)] = texto;
}

}  // namespace

const TDiseno& Diseno193Detalle(int Ejercicio) { return DisenoDesde<disenoDetalle>(Ejercicio, 2011); }

const TDiseno& Diseno193Declarante(int Ejercicio) { return DisenoDesde<disenoDeclarante>(Ejercicio, 2011); }

// One year on each side of the 2011 change is enough to obtain both versions of each record.
std::vector<const TDiseno*> Disenos193() {
  return {&Diseno193Detalle(2010), &Diseno193Detalle(2011), &Diseno193Declarante(2010), &Diseno193Declarante(2011)};
}

QString LineaDetalle193(const RegistroMaestro193& Maestro, const RegistroDetalle193& Detalle, QStringList& Rechazos) {
  return ConstruirLinea(Diseno193Detalle(Maestro.Ejercicio), TParte{Maestro, Detalle}, Rechazos);
}

QString LineaDeclarante193(const RegistroMaestro193& Maestro, QStringList& Rechazos) {
  return ConstruirLinea(Diseno193Declarante(Maestro.Ejercicio), Maestro, Rechazos);
}

void InicializarMaestro193(RegistroMaestro193& Maestro) { ReiniciarMaestroInformativa(Maestro, 10); }

void AbrirFichero193(RegistroMaestro193& Maestro) { Maestro.Fichero.Abrir(QStringLiteral("MOD193.TXT")); }

// Assigning a new object also resets the inherited perceptor fields, so nothing carries over from
// the previous perceptor.
void InicializarDetalle193(RegistroDetalle193& Detalle) { Detalle = RegistroDetalle193{}; }

// The totals grow after the record has been accepted; a rejected one leaves its messages in
// Errores and adds nothing, which keeps the declarant's totals in step with the file.
// TotalPerceptores counts records, not people: someone recorded under two keys counts twice.
void GrabarDetalle193(RegistroMaestro193& Maestro, const RegistroDetalle193& Detalle) {
  if (!GrabarParteInformativa(
          Maestro, [&](QStringList& r) { return LineaDetalle193(Maestro, Detalle, r); },
          [&Maestro](const QString& r) { anadirError(Maestro, r); }))
    return;
  ++Maestro.TotalPerceptores;
  Maestro.TotalBases = SumarCentimos(Maestro.TotalBases, Detalle.Base);
  Maestro.TotalRetenciones = SumarCentimos(Maestro.TotalRetenciones, Detalle.Retencion);
}

void GenerarModelo193(RegistroMaestro193& Maestro) {
  // With a failed file this returns before Listado is touched, so Listado keeps its earlier value.
  if (Maestro.Fichero.Fallido()) return;
  // Cleared first so that an exception during generation does not leave an earlier success
  // standing.
  Maestro.Listado = false;
  TGeneracionInformativa g = GeneracionDeColeccion(Maestro, QStringLiteral("193"));
  // Only the internet file is made; the contact is not checked.
  g.Internet = true;
  g.ComprobarContacto = false;
  g.LimiteLineasErrores = kErroresModelo193;
  // The lambdas hold Maestro by reference, so the line is built from the totals as they are when
  // it is requested.
  g.LineaDeclarante = [&Maestro](QStringList& r) { return LineaDeclarante193(Maestro, r); };
  g.AnadirError = [&Maestro](const QString& t) { anadirError(Maestro, t); };
  // The list is emptied before the message is added, so this error stands alone; in the reverse
  // order it would be wiped too.
  g.ErrorUnico = [&Maestro](const QString& t) {
    LimpiarErroresParalelo(Maestro.NumeroErrores, std::tie(Maestro.Errores));
    anadirError(Maestro, t);
  };
  Maestro.Listado = GenerarInformativa(g);
}
