/*
 * Builds the abbreviated balance sheet of 2010 from a text table that is parsed once, on first
 * use, and shared by the member and its breakdowns. MiembroBalance2010 supplies the common part
 * and Construir then sets what is particular to this form. Callers receive references to objects
 * that live until the program ends.
 */
#include "statements/data/BalanceAbreviado.h"

extern const char* const kTextoBalanceAbreviado;

namespace {

const TTablaMiembro& Tabla() {
  static const TTablaMiembro t = LeerTablaMiembro(kTextoBalanceAbreviado);
  return t;
}

TMiembroEstado Construir() {
  TMiembroEstado m = MiembroBalance2010(Tabla());
  m.Pantalla = 105;
  m.Documento = 7;
  m.Tipo = 16;
  m.Paso = 4;
  m.TotalActivo = QStringLiteral("CA19");
  m.TotalPasivo = QStringLiteral("CP37");
  m.CarpetaImpresion = QStringLiteral("\\ZIDUDU\\CUENTAS\\2010\\Abreviado\\");
  m.Descarga = QStringLiteral("CUENTAS2010ABREVIADO");
  m.Fondo = QStringLiteral("BalanceAbr");
  m.AsuntoCorreo = QStringLiteral("Balance de Situación Abreviado. Periodo Contable ");
  m.NombrePdf = QStringLiteral("Balance de Situación Abreviado ");
  return m;
}

}  // namespace

const TMiembroEstado& MiembroBalanceAbreviado() {
  static const TMiembroEstado m = Construir();
  return m;
}

const QList<TDesgloseMiembro>& DesglosesBalanceAbreviado() {
  static const QList<TDesgloseMiembro> d = DesglosesBalance(Tabla());
  return d;
}
