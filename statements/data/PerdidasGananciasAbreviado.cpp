/*
 * Parses a text table once and builds from it both the statement's member, a common 2010 base with
 * this form's own values set over it, and its breakdowns.
 */
#include "statements/data/PerdidasGananciasAbreviado.h"

// Must stay outside the unnamed namespace: inside it the name would be local to this file and
// would not link to the text.
extern const char* const kTextoPerdidasGananciasAbreviado;

namespace {

const TTablaMiembro& Tabla() {
  static const TTablaMiembro t = LeerTablaMiembro(kTextoPerdidasGananciasAbreviado);
  return t;
}

TMiembroEstado Construir() {
  TMiembroEstado m = MiembroPerdidasGanancias2010(Tabla());
  m.Pantalla = 23;
  m.Documento = 6;
  m.Tipo = 15;
  m.Paso = 5;
  m.CarpetaImpresion = QStringLiteral("\\ZIDUDU\\CUENTAS\\2010\\Abreviado\\");
  m.Descarga = QStringLiteral("CUENTAS2010ABREVIADO");
  m.Fondo = QStringLiteral("PyGAbr");
  m.AsuntoCorreo = QStringLiteral("Cuenta de Pérdidas y Ganancias Abreviada. Periodo Contable ");
  m.NombrePdf = QStringLiteral("Cuenta de Pérdidas y Ganancias de Abreviada ");
  return m;
}

}  // namespace

const TMiembroEstado& MiembroPerdidasGananciasAbreviado() {
  static const TMiembroEstado m = Construir();
  return m;
}

const QList<TDesglosePerdidas>& DesglosesPerdidasGananciasAbreviado() {
  static const QList<TDesglosePerdidas> d = DesglosesPerdidas(Tabla());
  return d;
}
