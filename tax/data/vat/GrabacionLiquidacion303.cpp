/*
 * Checks whether a return may be saved or recalculated, and deletes a stored one. Each check
 * returns the lines of its refusal and changes nothing, so an empty list means go on; it is up to
 * the caller to stop on a refusal, since BorrarModelo303 looks at no lock itself.
 */
#include "tax/data/vat/GrabacionLiquidacion303.h"

#include <cmath>

#include "accounting/ComprobacionesAsiento.h"
#include "common/FuncionesFechas.h"
#include "accounting/ParametrosEmpresa.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/TransaccionAsiento.h"

QStringList ComprobarBloqueos303(const QString& EjercicioContable, int FechaFinal) {
  const QList<TFilaDatos> periodo =
      LeerFilasFichero(20, QString(), 0, TCadenaFiltro{Igual(QStringLiteral("COD"), EjercicioContable.trimmed())});
  // A period code with no row is refused with the same message as a closed one, so the row read
  // below exists.
  if (periodo.isEmpty() || periodo.first().value(QStringLiteral("CER")).toString().trimmed() == QLatin1String("*"))
    return {QStringLiteral("El periodo contable está cerrado"), QStringLiteral("No es posible realizar ninguna modificación")};
  if (MesBloqueado(periodo.first().value(QStringLiteral("MES")).toString(), FechaFinal, false))
    return {TextoMesBloqueado(FechaFinal)};
  return {};
}

QStringList ComprobarRecalculo303(const QString& EjercicioContable, int FechaFinal, const QStringList& Subcuentas) {
  // The subaccounts are looked up only when period and month raise no refusal.
  if (QStringList m = ComprobarBloqueos303(EjercicioContable, FechaFinal); !m.isEmpty()) return m;
  return ComprobarSubcuentasBloqueadas(Subcuentas, FechaFinal);
}

QStringList ComprobarSubcuentasBloqueadas(const QStringList& Subcuentas, int FechaFinal) {
  QStringList cuentas;
  for (const QString& c : Subcuentas)
    if (!c.trimmed().isEmpty()) cuentas << c.trimmed();
  QString cuenta;
  int hasta = 0;
  // With blank codes alone there is nothing to search, and the list comes back empty.
  if (!cuentas.isEmpty() && BuscarSubcuentaBloqueada(cuentas, FechaFinal, cuenta, hasta))
    return {QStringLiteral("La Subcuenta ") + cuenta + QStringLiteral(" está bloqueada hasta el ") + FechaATexto(hasta)};
  return {};
}

QStringList ComprobarParametros303(const TParametrosAsiento303& p, double Casilla71) {
  if (p.SerieAutomatica.trimmed().isEmpty())
    return {QStringLiteral("No asignada serie para procesos automáticos en parámetros")};
  // Cents decide the sign: 0.004 rounds to 0 and needs neither account, -0.01 gives -1 and needs
  // the debtor one.
  const qint64 resultado = std::llround(Casilla71 * 100.0);
  if (resultado < 0 && p.CuentaIVADeudor.trimmed().isEmpty())
    return {QStringLiteral("No asignada Cuenta Hacienda Pública deudora por I.V.A. en parámetros")};
  if (resultado > 0 && p.CuentaIVAAcreedor.trimmed().isEmpty())
    return {QStringLiteral("No asignada Cuenta Hacienda Pública acreedora por I.V.A. en parámetros")};
  return {};
}

QStringList ComprobarCuentaProrrata303(const TParametrosAsiento303& p, double ProrrataAsiento) {
  if (std::llround(ProrrataAsiento * 100.0) != 0 && p.CuentaProrrata.trimmed().isEmpty())
    return {QStringLiteral("No asignada cuenta de Prorrata / I.V.A. no deducible en parámetros")};
  return {};
}

void BorrarModelo303(int Ejercicio, int Periodo, int TipoDeclaracion) {
  // The lines (441, year in EJE) go before their header (440, year in ANO), and both deletions
  // stand between the opening of the transaction and Confirmar.
  TransaccionAsiento t(TFicheroTransaccion{440});
  BorrarRegistros(441, TCadenaFiltro{Igual(QStringLiteral("EJE"), Ejercicio), Igual(QStringLiteral("PER"), Periodo),
                                     Igual(QStringLiteral("TIPDEC"), TipoDeclaracion)});
  BorrarRegistros(440, TCadenaFiltro{Igual(QStringLiteral("ANO"), Ejercicio), Igual(QStringLiteral("PER"), Periodo),
                                     Igual(QStringLiteral("TIPDEC"), TipoDeclaracion)});
  t.Confirmar();
}
