/*
 * Reads the settings out of the company parameters already in memory and writes them back as three
 * parameter groups, one call per group, with column names and values paired by position. The other
 * functions are checks and lookups on what the caller passes in, and they answer through their
 * result instead of throwing.
 */
#include "tax/data/vat/ParametrosLiquidaciones.h"

#include "accounting/ParametrosEmpresa.h"
#include "accounting/ParametrosProtegidos.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "platform/win/Rutas.h"

namespace {

void Grabar(int Grupo, const QStringList& Columnas, const QStringList& Valores) {
  // Turns a false result into an exception, so the first group that fails stops
  // GrabarParametrosLiquidaciones before the next one is written.
  if (!GrabarRegistroParametros(Grupo, Columnas, Valores))
    throw ErrorBaseDatos(QStringLiteral("No se puede grabar el registro en el fichero 12"));
}

}  // namespace

TParametrosLiquidaciones ParametrosLiquidacionesActuales() {
  const TParametrosActual& p = ParametrosActual();
  return {p.DevolucionMensual, p.RutaFicherosAEAT, p.TipoPresentacionAEAT, p.ModalidadPagoAEAT, p.Carta347};
}

void GrabarParametrosLiquidaciones(const TParametrosLiquidaciones& P) {
  // Checked before the first write, so that a refusal leaves every group.
  if (P.RutaFicherosAEAT.contains(QChar(0x00FF)))
    throw ErrorConversion(QStringLiteral("El valor del campo NOMEMP no es válido"));
  Grabar(13, {QStringLiteral("SOPIV3")}, {P.DevolucionMensual ? QStringLiteral("*") : QString()});
  Grabar(15, {QStringLiteral("NOMEMP"), QStringLiteral("ENT"), QStringLiteral("TRA")},
         {P.RutaFicherosAEAT, QString::number(P.TipoPresentacion), QString::number(P.ModalidadPago)});
  Grabar(30, {QStringLiteral("DIG")}, {QString::number(P.Carta347)});
}

QString AvisoCarpetaAgencia(const QString& Carpeta) {
  if (Carpeta.contains(QLatin1Char(' ')))
    return QStringLiteral("El nombre de la carpeta no puede contener espacios en blanco");
  return {};
}

bool DomiciliacionNoPermitida(int TipoPresentacion, int ModalidadPago) {
  return TipoPresentacion == 1 && ModalidadPago == 3;
}

// Template 2 alone gives the company's code; 1 and 3 both give "___".
QString PrefijoCarta347(const TAplicacion& Aplicacion, int Carta347) {
  return Carta347 == 2 ? Aplicacion.BDatos : QStringLiteral("___");
}

QString FicheroCartaEstandar347(const TAplicacion& a) {
  // Disk and root are tested joined, so either one alone is enough to build a path.
  if ((a.DiscoPrograma + a.RutaRaiz).isEmpty()) return {};
  const QString nombre = TAplicacion::NombreCortoPrograma(a.Aplicacion) + QLatin1String(kCodigoCarta347) +
                         QStringLiteral(".RTF");
  return RutaPlataforma(a.DiscoPrograma + a.RutaRaiz + QLatin1Char('\\') + a.Aplicacion + QLatin1Char('\\') + nombre);
}
