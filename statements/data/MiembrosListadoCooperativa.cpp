/*
 * Builds the listing data of the normal cooperative balance sheet and profit and loss account from
 * the tables that hold their lines and totals. Each builder starts from
 * MiembroListadoDetalladoNormal, then appends the lines and formulas of its table. The public
 * functions build their member at the first call and hand out the same constant object afterwards.
 */
#include "statements/data/MiembrosListadoCooperativa.h"

#include <QMap>
#include <QSet>

#include "statements/data/BalanceNormalCooperativa.h"
#include "statements/data/MiembrosListado.h"
#include "statements/data/PerdidasGananciasNormalCooperativa.h"

namespace {

TMiembroListado CrearBalanceNormalCooperativa() {
  TMiembroListado m = MiembroListadoDetalladoNormal(
      276, "Balance de situación normal (Formato Oficial Detallado) [COOPERATIVA]", 31, 1058, true);
  m.TituloInformeAnual = QStringLiteral("Balance normal Detallado");
  // The lines and totals of the statement's table, side 2 as 100 + line.
  for (int lado : {1, 2})
    for (const auto& [linea, componentes] : TotalesBalanceNormalCooperativa(lado)) {
      TTotalListado t{(lado - 1) * 100 + linea, {}};
      for (int c : componentes) t.Componentes << (lado - 1) * 100 + c;
      m.Totales << t;
    }
  static const QSet<int> kBlancoAntes{32, 71, 125, 148, 177};
  QList<TLineaBalanceDetallado> lineas;
  for (int lado : {1, 2})
    for (const TLineaCooperativa& l : LineasBalanceNormalCooperativa(lado)) {
      const int numero = (lado - 1) * 100 + l.Numero;
      lineas << TLineaBalanceDetallado{numero, l.Texto, kBlancoAntes.contains(numero)};
    }
  // Needs m.Totales filled first, since a line is marked as a total when its number is found
  // there.
  LineasBalanceDetallado(m, lineas.constData(), static_cast<int>(lineas.size()));
  return m;
}

TMiembroListado CrearPerdidasNormalCooperativa() {
  TMiembroListado m =
      MiembroListadoDetalladoNormal(277, "Pérdidas y Ganancias Normal (Formato oficial detallado)", 32, 23, false);
  // The extra rows before a listed line.
  const QMap<int, QStringList> antes = {
      {1, {QStringLiteral("A) OPERACIONES CONTINUADAS"), QString()}},
      {35, {QString()}},
      {56, {QString()}},
      {60, {QString(), QStringLiteral("B) OPERACIONES INTERRUMPIDAS")}},
      {61, {QString()}},
  };
  for (const TLineaCooperativa& l : LineasPerdidasGananciasNormalCooperativa()) {
    TLineaListado linea;
    linea.Numero = l.Numero;
    linea.Texto = QString::fromUtf8(l.Texto);
    linea.Total = l.Total;
    linea.Antes = antes.value(l.Numero);
    m.Impresas << linea;
  }
  for (const auto& [linea, componentes] : TotalesPerdidasGananciasNormalCooperativa())
    m.Totales << TTotalListado{linea, componentes};
  return m;
}

}  // namespace

const TMiembroListado& MiembroListadoPerdidasNormalCooperativa() {
  static const TMiembroListado m = CrearPerdidasNormalCooperativa();
  return m;
}

const TMiembroListado& MiembroListadoBalanceNormalCooperativa() {
  static const TMiembroListado m = CrearBalanceNormalCooperativa();
  return m;
}
