/*
 * Copies the cooperative lines of file 124 from one period to another without touching those the
 * target already holds. The numbers present in the target are gathered first; then the source
 * lines are walked in number order and the absent ones inserted, inside one transaction confirmed
 * at the end.
 */
#include "corptax/data/CooperativasAnexo200.h"

#include <QSet>

#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "data/TransaccionAsiento.h"

double PorcentajeCooperativa(int Tipo) { return Tipo == 1 ? 5.0 : Tipo == 2 ? 10.0 : 0.0; }

QStringList TraspasarCooperativas200(const QString& Anterior, const QString& Periodo,
                                     const std::function<void()>& AlEscribir) {
  QStringList escritas;
  // Empty or equal periods leave before the transaction opens.
  if (Anterior.isEmpty() || Periodo.isEmpty() || Anterior == Periodo) return escritas;
  TransaccionAsiento transaccion(TFicheroTransaccion{124});
  QSet<qlonglong> existentes;
  {
    const TConsultaAbierta c(AbrirConsulta(124, QStringLiteral("EJE,COD"), QStringLiteral("COD"), 0,
                                           TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo)}));
    if (c)
      for (c->First(); !c->Eof(); c->Next()) existentes.insert(c->FieldByName(QStringLiteral("COD"))->AsInteger());
  }
  const TConsultaAbierta c(AbrirConsulta(124, QStringLiteral("EJE,COD"), QStringLiteral("COD,NIF,NOM,TIPSOC"), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("EJE"), Anterior)}));
  if (c)
    for (c->First(); !c->Eof(); c->Next()) {
      const qlonglong cod = c->FieldByName(QStringLiteral("COD"))->AsInteger();
      if (existentes.contains(cod)) continue;
      const int tipo = static_cast<int>(c->FieldByName(QStringLiteral("TIPSOC"))->AsInteger());
      QStringList campos{QStringLiteral("NIF"), QStringLiteral("NOM"), QStringLiteral("TIPSOC")};
      QVariantList valores{c->FieldByName(QStringLiteral("NIF"))->AsString(),
                           c->FieldByName(QStringLiteral("NOM"))->AsString(), static_cast<double>(tipo)};
      // For another kind POR is left out of the field list instead of being written as 0: kind 1
      // stores 5, kind 2 stores 10 and kind 3 names no percentage.
      if (PorcentajeCooperativa(tipo) != 0) {
        campos << QStringLiteral("POR");
        valores << PorcentajeCooperativa(tipo);
      }
      // A line whose insert reports false is passed over: it is not listed in the result and
      // AlEscribir does not run for it.
      if (!InsertarRegistroConCampos(124, {Periodo, QString::number(cod)}, campos, valores, true)) continue;
      escritas << QString::number(cod);
      if (AlEscribir) AlEscribir();
    }
  transaccion.Confirmar();
  return escritas;
}
