/*
 * Builds the 140-character payment-code line of a return and, for the Internet process, writes it
 * to a file. PideLineaNRC tells whether a payment takes the line, SolicitudModeloNRC gathers its
 * data in a record, and GenerarLineaNRC turns that record into text through the layout defined
 * here. The record carries the result too: LineaModelo is emptied at the start and filled in the
 * last step, so an empty value after the call means that no line was produced.
 */
#include "tax/data/batch/ModeloNRC.h"

#include <cmath>

#include "tax/data/DisenosAgencia.h"
#include "common/DisenoRegistro.h"
#include "common/FicheroAgencia.h"
#include "common/Mensajes.h"

namespace {

using RN = RegistroModeloNRC;

TDiseno disenoNRC() {
  TDiseno d;
  d.Nombre = QStringLiteral("línea del NRC");
  d.Longitud = 140;
  auto& c = d.Campos;
  // One reader serves both amount fields below, so the two figures of a line cannot differ.
  auto importe = LeerDe<RN>([](const RN& r) { return r.Importe; });
  // p carries the next free column from field to field, so a width changed here moves everything
  // after it and must be made up elsewhere within the 140.
  int p = AnadirCampo(c, CampoEntero(1, 3, QStringLiteral("modelo"), LeerDe<RN>([](const RN& r) { return r.Modelo; })));
  // The year takes two digits: 2015 % 100 gives 15.
  p = AnadirCampo(c, CampoEntero(p, 2, QStringLiteral("ejercicio"),
                            LeerDe<RN>([](const RN& r) { return r.Ejercicio % 100; })));
  p = AnadirCampo(c, CampoMarca(p, 2, QStringLiteral("periodo"),
                           LeerDe<RN>([](const RN& r) { return TextoPeriodo(r.TipodePeriodo, r.Periodo); })));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("E")));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("I")));
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("NIF"), 2, LeerDe<RN>([](const RN& r) { return r.NIF; })));
  p = AnadirCampo(c, CampoTexto(p, 4, QStringLiteral("letras"), 2, LeerDe<RN>([](const RN& r) { return r.Letras; })));
  p = AnadirCampo(c, CampoEntero(p, 5, QStringLiteral("administración"),
                            LeerDe<RN>([](const RN& r) { return r.Administracion; })));
  p = AnadirCampo(c, CampoImporteSigno(p, 10, 2, QLatin1Char('0'), QStringLiteral("importe"), importe));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("000000000000")));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("0")));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("00000000000000000000")));
  p = AnadirCampo(c, CampoImporteSigno(p, 10, 2, QLatin1Char('0'), QStringLiteral("importe ingresado"), importe));
  p = AnadirCampo(c, CampoEntero(p, 8, QStringLiteral("fecha"), LeerDe<RN>([](const RN& r) { return r.Fecha; })));
  p = AnadirCampo(c, CampoTexto(p, 22, QStringLiteral("NRC"), 2, LeerDe<RN>([](const RN& r) { return r.NRC; })));
  p = AnadirCampo(c, CampoBlancos(p, 4));
  AnadirCampo(c, CampoBlancos(p, 22));
  return d;
}

}  // namespace

const TDiseno& DisenoNRC() { return DisenoUnaVez<disenoNRC>(); }

void InicializarModeloNRC(RegistroModeloNRC& Registro) {
  Registro = RegistroModeloNRC{};
  Registro.TipodePeriodo = tpTrimestral;
  Registro.TipodeProceso = tpInternet;
}

RegistroModeloNRC SolicitudModeloNRC(const QString& Carpeta, const QString& NombreFichero, int Modelo, int Ejercicio,
                                     int Periodo, bool Mensual, const QString& NIF, const QString& Letras,
                                     int Administracion, double Importe, int Fecha, const QString& NRC) {
  // Designated initializers must follow the order in which the struct declares its members.
  // LineaModelo is left out and so starts empty.
  return {.TipodeProceso = tpInternet, .RutaFichero = Carpeta, .NombreFichero = NombreFichero, .Modelo = Modelo,
          .Ejercicio = Ejercicio, .Periodo = Periodo, .Letras = Letras,
          .TipodePeriodo = Mensual ? tpMensual : tpTrimestral, .Administracion = Administracion, .NIF = NIF,
          .NRC = NRC, .Importe = Importe, .Fecha = Fecha};
}

bool PideLineaNRC(int FormaPago, const QString& NRC, double Importe) {
  // The amount is judged in whole cents: 0.004 rounds to 0 and takes no line, 0.01 gives 1 and
  // does. Negative amounts and a code made of blanks are refused as well.
  return FormaPago == 2 && !NRC.trimmed().isEmpty() && std::llround(Importe * 100.0) > 0;
}

QString ConstruirLineaNRC(const RegistroModeloNRC& Registro, QStringList& Rechazos) {
  return ConstruirLinea(DisenoNRC(), Registro, Rechazos);
}

void GenerarLineaNRC(RegistroModeloNRC& Registro) {
  Registro.LineaModelo.clear();
  QStringList rechazos;
  const QString linea = ConstruirLineaNRC(Registro, rechazos);
  // The record has no error list: what refuses the line is shown.
  if (!rechazos.isEmpty()) {
    // The first refusal alone is shown, even when several values do not fit.
    MensajeAviso(rechazos.first());
    return;
  }
  if (Registro.TipodeProceso == tpInternet) {
    if (!EsNombreFicheroPlano(Registro.NombreFichero)) {
      MensajeAviso(QStringLiteral("El nombre del fichero \"%1\" no es válido").arg(Registro.NombreFichero));
      return;
    }
    if (!EscribirFicheroAgencia(Registro.RutaFichero, Registro.NombreFichero, {linea}, TCodigoPagina::Iso88591,
                                false)) {
      return;
    }
  }
  // Reached after a successful write, or directly for the other process types, which get the line
  // without a file.
  Registro.LineaModelo = linea;
}
