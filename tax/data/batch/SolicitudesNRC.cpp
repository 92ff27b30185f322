#include "tax/data/batch/SolicitudesNRC.h"

#include "tax/data/DisenosAgencia.h"
#include "common/DisenoRegistro.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"

namespace {

using RM = RegistroMaestroNRC;
using RD = RegistroDetalleNRC;

template <typename F>
TLectorCampo deMaestro(F f) {
  return LeerDe<RM>(f);
}
template <typename F>
TLectorCampo deDetalle(F f) {
  return LeerDe<RD>(f);
}

TDiseno disenoCabecera() {
  TDiseno d;
  d.Nombre = QStringLiteral("de cabecera de las solicitudes de NRC");
  d.Longitud = 255;
  auto& c = d.Campos;
  int p = AnadirCampo(c, CampoLiteral(1, QStringLiteral("02")));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("1")));
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("NIF del ordenante"), 2, deMaestro([](const RM& m) { return m.NIFOrdenante; })));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("-000")));
  p = AnadirCampo(c, CampoBlancos(p, 17));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("pago delegado"),
                           deMaestro([](const RM& m) { return QString::fromLatin1(m.PagoDelegado ? "0" : "1"); })));
  p = AnadirCampo(c, CampoTexto(p, 20, QStringLiteral("cuenta del ordenante"), 3, deMaestro([](const RM& m) { return m.CCCOrdenante; })));
  p = AnadirCampo(c, CampoBlancos(p, 20));
  p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("entidad"), deMaestro([](const RM& m) { return m.Entidad; })));
  p = AnadirCampo(c, CampoEntero(p, 8, QStringLiteral("fecha de emisión"), deMaestro([](const RM& m) { return m.FechaEmision; })));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("EI")));
  p = AnadirCampo(c, CampoEntero(p, 8, QStringLiteral("fecha de proceso"), deMaestro([](const RM& m) { return m.FechaProceso; })));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("DR01")));
  AnadirCampo(c, CampoBlancos(p, 155));
  return d;
}

TDiseno disenoSolicitud() {
  TDiseno d;
  d.Nombre = QStringLiteral("de solicitud de NRC");
  d.Longitud = 255;
  auto& c = d.Campos;
  int p = AnadirCampo(c, CampoLiteral(1, QStringLiteral("05")));
  p = AnadirCampo(c, CampoEntero(p, 5, QStringLiteral("orden"), deDetalle([](const RD& r) { return r.Orden; })));
  p = AnadirCampo(c, CampoEntero(p, 3, QStringLiteral("modelo"), deDetalle([](const RD& r) { return r.Modelo; })));
  p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio"), deDetalle([](const RD& r) { return r.Ejercicio; })));
  // The period as the screen gives it, two characters.
  p = AnadirCampo(c, CampoMarca(p, 2, QStringLiteral("periodo"),
                           deDetalle([](const RD& r) { return r.Periodo.leftJustified(2, QLatin1Char(' '), true); })));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("EI")));
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("NIF"), 2, deDetalle([](const RD& r) { return r.NIF; })));
  p = AnadirCampo(c, CampoTexto(p, 38, QStringLiteral("nombre"), 14, deDetalle([](const RD& r) { return r.Nombre; })));
  p = AnadirCampo(c, CampoTexto(p, 4, QStringLiteral("letras"), 2, deDetalle([](const RD& r) { return r.Letras; })));
  p = AnadirCampo(c, CampoEntero(p, 5, QStringLiteral("código de administración"),
                            deDetalle([](const RD& r) { return r.CodigoAdmin; })));
  p = AnadirCampo(c, CampoImporte(p, 10, 2, QStringLiteral("importe"), deDetalle([](const RD& r) { return r.Importe; })));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("0000000000000")));
  p = AnadirCampo(c, CampoTexto(p, 20, QStringLiteral("cuenta de cargo"), 3, deDetalle([](const RD& r) { return r.CCC; })));
  AnadirCampo(c, CampoBlancos(p, 136));
  return d;
}

TDiseno disenoTotales() {
  TDiseno d;
  d.Nombre = QStringLiteral("de totales de las solicitudes de NRC");
  d.Longitud = 255;
  auto& c = d.Campos;
  int p = AnadirCampo(c, CampoLiteral(1, QStringLiteral("08")));
  // Records in the file: the requests, the header and this one.
  p = AnadirCampo(c, CampoEntero(p, 5, QStringLiteral("número de registros"),
                            deMaestro([](const RM& m) { return m.NumeroSolicitudes + 2; })));
  p = AnadirCampo(c, CampoEntero(p, 5, QStringLiteral("número de solicitudes"),
                            deMaestro([](const RM& m) { return m.NumeroSolicitudes; })));
  p = AnadirCampo(c, CampoImporte(p, 10, 2, QStringLiteral("importe de las solicitudes"),
                             deMaestro([](const RM& m) { return m.ImporteSolicitudes; })));
  AnadirCampo(c, CampoBlancos(p, 231));
  return d;
}

void exigir(const QStringList& Rechazos) {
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
  Maestro.Fichero.Cerrar();
  Maestro = RegistroMaestroNRC{};
  Maestro.CCCOrdenante = QString(20, QLatin1Char('0'));
}

void AbrirFicheroNRC(RegistroMaestroNRC& Maestro) { Maestro.Fichero.Abrir(QStringLiteral("NRC.TXT")); }

void InicializarDetalleNRC(RegistroDetalleNRC& Detalle) {
  Detalle = RegistroDetalleNRC{};
  Detalle.Periodo = QStringLiteral("  ");
}

void GrabarDetalleNRC(RegistroMaestroNRC& Maestro, const RegistroDetalleNRC& Detalle) {
  if (Maestro.Fichero.Fallido()) return;
  QStringList rechazos;
  const QString linea = LineaSolicitudNRC(Detalle, rechazos);
  // A request the bank would misread is never sent.
  exigir(rechazos);
  Maestro.Fichero.Anadir(linea);
  ++Maestro.NumeroSolicitudes;
  const double suma = Redondear(2, Maestro.ImporteSolicitudes + Detalle.Importe);
  Maestro.ImporteSolicitudes = suma == 0.0 ? 0.0 : suma;
}

void GenerarFicheroNRC(RegistroMaestroNRC& Maestro) {
  if (Maestro.Fichero.Fallido()) return;
  Maestro.Fichero.Cerrar();
  QStringList rechazos;
  const QString cabecera = LineaCabeceraNRC(Maestro, rechazos);
  const QString totales = LineaTotalesNRC(Maestro, rechazos);
  exigir(rechazos);
  const QStringList lineas = QStringList{cabecera} + Maestro.Fichero.Lineas() + QStringList{totales};
  GrabarFicheroInformativa(Maestro.RutaFichero, Maestro.NombreFichero, lineas);
}
