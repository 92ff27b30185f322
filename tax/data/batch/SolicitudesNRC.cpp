/*
 * Produces a bank file of payment-code requests in which every record is 255 characters long. A
 * master record lives through the whole batch: InicializarMaestroNRC clears it, AbrirFicheroNRC
 * opens its collection file, GrabarDetalleNRC adds one request per call, and GenerarFicheroNRC
 * puts the header and the trailer around what was collected. The count and total in the trailer
 * are the ones the master gathered on the way, not figures worked out again from the lines. Values
 * that do not fit their fields stop either step with ErrorFichero.
 */
#include "tax/data/batch/SolicitudesNRC.h"

#include "tax/data/DisenosAgencia.h"
#include "common/DisenoRegistro.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"

namespace {

using RM = RegistroMaestroNRC;
using RD = RegistroDetalleNRC;

// These two helpers fix the record type, so the layouts below can pass a bare lambda where a field
// is computed rather than copied from a member.
template <typename F>
TLectorCampo deMaestro(F f) {
  return LeerDe<RM>(f);
}
template <typename F>
TLectorCampo deDetalle(F f) {
  return LeerDe<RD>(f);
}

// The widths of the rows must add up to 255. The blanks at the end take up the rest, so a row that
// grows has to take its extra characters from them.
TDiseno disenoCabecera() {
  return DisenoDeFilas(QStringLiteral("de cabecera de las solicitudes de NRC"), 255,
                       {
                           FilaLiteral(QStringLiteral("02")),
                           FilaLiteral(QStringLiteral("1")),
                           FilaTexto(9, QStringLiteral("NIF del ordenante"), 2, Miembro(&RM::NIFOrdenante)),
                           FilaLiteral(QStringLiteral("-000")),
                           FilaBlancos(17),
                           FilaMarca(1, QStringLiteral("pago delegado"), deMaestro([](const RM& m) {
                                       // The mark is inverted: a delegated payment gives "0" and
                                       // any other gives "1".
                                       return QString::fromLatin1(m.PagoDelegado ? "0" : "1");
                                     })),
                           FilaTexto(20, QStringLiteral("cuenta del ordenante"), 3, Miembro(&RM::CCCOrdenante)),
                           FilaBlancos(20),
                           FilaEntero(4, QStringLiteral("entidad"), Miembro(&RM::Entidad)),
                           FilaEntero(8, QStringLiteral("fecha de emisión"), Miembro(&RM::FechaEmision)),
                           FilaLiteral(QStringLiteral("EI")),
                           FilaEntero(8, QStringLiteral("fecha de proceso"), Miembro(&RM::FechaProceso)),
                           FilaLiteral(QStringLiteral("DR01")),
                           FilaBlancos(155),
                       });
}

TDiseno disenoSolicitud() {
  return DisenoDeFilas(QStringLiteral("de solicitud de NRC"), 255,
                       {
                           FilaLiteral(QStringLiteral("05")),
                           FilaEntero(5, QStringLiteral("orden"), Miembro(&RD::Orden)),
                           FilaEntero(3, QStringLiteral("modelo"), Miembro(&RD::Modelo)),
                           FilaEntero(4, QStringLiteral("ejercicio"), Miembro(&RD::Ejercicio)),
                           // The period as the screen gives it, two characters.
                           FilaMarca(2, QStringLiteral("periodo"), deDetalle([](const RD& r) {
                                       // Pads and also cuts to two characters, since the last
                                       // argument allows truncation: "1" becomes "1 " and "123"
                                       // becomes "12".
                                       return r.Periodo.leftJustified(2, QLatin1Char(' '), true);
                                     })),
                           FilaLiteral(QStringLiteral("EI")),
                           FilaTexto(9, QStringLiteral("NIF"), 2, Miembro(&RD::NIF)),
                           FilaTexto(38, QStringLiteral("nombre"), 14, Miembro(&RD::Nombre)),
                           FilaTexto(4, QStringLiteral("letras"), 2, Miembro(&RD::Letras)),
                           FilaEntero(5, QStringLiteral("código de administración"), Miembro(&RD::CodigoAdmin)),
                           FilaImporte(10, 2, QStringLiteral("importe"), Miembro(&RD::Importe)),
                           FilaLiteral(QStringLiteral("0000000000000")),
                           FilaTexto(20, QStringLiteral("cuenta de cargo"), 3, Miembro(&RD::CCC)),
                           FilaBlancos(136),
                       });
}

// For three requests the trailer says 5 records and 3 requests; for an empty batch it says 2 and
// 0.
TDiseno disenoTotales() {
  return DisenoDeFilas(QStringLiteral("de totales de las solicitudes de NRC"), 255,
                       {
                           FilaLiteral(QStringLiteral("08")),
                           // Records in the file: the requests, the header and this one.
                           FilaEntero(5, QStringLiteral("número de registros"),
                                      deMaestro([](const RM& m) { return m.NumeroSolicitudes + 2; })),
                           FilaEntero(5, QStringLiteral("número de solicitudes"), Miembro(&RM::NumeroSolicitudes)),
                           FilaImporte(10, 2, QStringLiteral("importe de las solicitudes"),
                                       Miembro(&RM::ImporteSolicitudes)),
                           FilaBlancos(231),
                       });
}

void exigir(const QStringList& Rechazos) {
  // All refusals travel in one exception, one to a line, so the user sees them together.
  if (!Rechazos.isEmpty()) throw ErrorFichero(Rechazos.join(QLatin1Char('\n')));
}

}  // namespace

const TDiseno& DisenoCabeceraNRC() { return DisenoUnaVez<disenoCabecera>(); }
const TDiseno& DisenoSolicitudNRC() { return DisenoUnaVez<disenoSolicitud>(); }
const TDiseno& DisenoTotalesNRC() { return DisenoUnaVez<disenoTotales>(); }

QString LineaCabeceraNRC(const RegistroMaestroNRC& Maestro, QStringList& Rechazos) {
  return ConstruirLinea(DisenoCabeceraNRC(), Maestro, Rechazos);
}
QString LineaSolicitudNRC(const RegistroDetalleNRC& Detalle, QStringList& Rechazos) {
  return ConstruirLinea(DisenoSolicitudNRC(), Detalle, Rechazos);
}
QString LineaTotalesNRC(const RegistroMaestroNRC& Maestro, QStringList& Rechazos) {
  return ConstruirLinea(DisenoTotalesNRC(), Maestro, Rechazos);
}

void InicializarMaestroNRC(RegistroMaestroNRC& Maestro) {
  // The collection file is closed before the assignment replaces the object that holds it.
  Maestro.Fichero.Cerrar();
  Maestro = RegistroMaestroNRC{};
  Maestro.CCCOrdenante = QString(20, QLatin1Char('0'));
}

// Call it after InicializarMaestroNRC, which closes and replaces the collection file and would
// undo the opening.
void AbrirFicheroNRC(RegistroMaestroNRC& Maestro) { Maestro.Fichero.Abrir(QStringLiteral("NRC.TXT")); }

void InicializarDetalleNRC(RegistroDetalleNRC& Detalle) {
  // Orden goes back to 0 as well. Nothing here numbers the requests, so the caller sets it for
  // each one.
  Detalle = RegistroDetalleNRC{};
  Detalle.Periodo = QStringLiteral("  ");
}

void GrabarDetalleNRC(RegistroMaestroNRC& Maestro, const RegistroDetalleNRC& Detalle) {
  // Once the collection file has failed, further requests are dropped without an exception and
  // leave the count and the total as they were.
  if (Maestro.Fichero.Fallido()) return;
  QStringList rechazos;
  const QString linea = LineaSolicitudNRC(Detalle, rechazos);
  // A request the bank would misread is never sent.
  exigir(rechazos);
  // The line is added before the master is touched, so an exception from this call leaves the
  // count and the total in step with the requests collected.
  Maestro.Fichero.Anadir(linea);
  ++Maestro.NumeroSolicitudes;
  // Rounding at each addition keeps binary residue from building up over a long batch: 0.1 + 0.2
  // is stored as the double nearest to 0.30.
  const double suma = Redondear(2, Maestro.ImporteSolicitudes + Detalle.Importe);
  // A negative zero also compares equal to 0.0, so this replaces it with a plain zero before the
  // total reaches the amount field.
  Maestro.ImporteSolicitudes = suma == 0.0 ? 0.0 : suma;
}

void GenerarFicheroNRC(RegistroMaestroNRC& Maestro) {
  if (Maestro.Fichero.Fallido()) return;
  // Collecting ends here; the lines are taken from the closed file further down.
  Maestro.Fichero.Cerrar();
  QStringList rechazos;
  const QString cabecera = LineaCabeceraNRC(Maestro, rechazos);
  // Header and trailer share one list of refusals, so a single exception reports the problems of
  // both before the final file is written.
  const QString totales = LineaTotalesNRC(Maestro, rechazos);
  exigir(rechazos);
  const QStringList lineas = QStringList{cabecera} + Maestro.Fichero.Lineas() + QStringList{totales};
  GrabarFicheroInformativa(Maestro.RutaFichero, Maestro.NombreFichero, lineas);
}
