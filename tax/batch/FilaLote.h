#pragma once
// The columns a company's line of the batch screens' table shares, written
// into the row being inserted or edited (its key columns are the
// screen's).

#include "platform/db/ClientDataSet.h"

template <typename TLinea>
void EscribirFilaLote(TClientDataSet* Tabla, const TLinea& Linea) {
  Tabla->FieldByName(QStringLiteral("NOMEMP"))->setAsString(Linea.Nombre.left(40));
  Tabla->FieldByName(QStringLiteral("IMP"))->setAsFloat(Linea.Importe);
  Tabla->FieldByName(QStringLiteral("CCC"))->setAsString(Linea.CCC);
  Tabla->FieldByName(QStringLiteral("CODADM"))->setAsInteger(Linea.CodigoAdministracion);
  Tabla->FieldByName(QStringLiteral("NIF"))->setAsString(Linea.NIF);
  Tabla->FieldByName(QStringLiteral("LET"))->setAsString(Linea.Letras);
}
