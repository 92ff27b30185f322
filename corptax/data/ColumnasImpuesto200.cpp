/*
 * Copies the current row of a company list into row Fila of the record's series, plain columns by
 * table and coded ones by their own functions. The data set is only read, so the caller moves it
 * from row to row and counts Fila.
 */
#include "corptax/data/ColumnasImpuesto200.h"

#include "platform/db/ConjuntoDatos.h"

void CopiarColumnas200(const TDataSet& Datos, std::span<const TColumnaLista200> Columnas, int Fila, bool Recortar,
                       RegistroModelo200& Registro) {
  for (const TColumnaLista200& c : Columnas) {
    const TField* f = Datos.FieldByName(QString::fromLatin1(c.Campo));
    // Si is tested first because a mark also has Texto set and would otherwise be copied as
    // stored.
    if (c.Si)
      (Registro.*c.Texto)[Fila] = QString::fromLatin1(f->AsString().trimmed() == QLatin1String("*") ? c.Si : c.No);
    else if (c.Texto)
      (Registro.*c.Texto)[Fila] = Recortar ? f->AsString().trimmed() : f->AsString();
    else
      (Registro.*c.Importe)[Fila] = f->AsFloat();
  }
}

namespace {
qlonglong entero(const TDataSet& Datos, const char* Campo) {
  return Datos.FieldByName(QString::fromLatin1(Campo))->AsInteger();
}
}  // namespace

void CopiarTipoValor200(const TDataSet& Datos, int Fila, RegistroModelo200& Registro) {
  const qlonglong t = entero(Datos, "TIP");
  Registro.Tabla6Tipo[Fila] = t == 1   ? QStringLiteral("A")
                              : t == 2 ? QStringLiteral("B")
                              : t == 3 ? QStringLiteral("C")
                                       : QStringLiteral(" ");
}

void CopiarCodigosVinculada200(const TDataSet& Datos, int Fila, RegistroModelo200& Registro) {
  static const char* const kMetodos[] = {"1A", "1B", "1C", "2A", "2B"};
  const qlonglong v = entero(Datos, "TIPVIN");
  // A TIPVIN of 3 gives 'a' + 2, the letter c.
  Registro.Tabla4Vinculacion[Fila] = v >= 1 && v <= 12 ? QString(QChar(u'a' + int(v) - 1)) : QString();
  Registro.Tabla4Operacion[Fila] = static_cast<int>(entero(Datos, "TIPOPE"));
  const qlonglong ip = entero(Datos, "INGPAG");
  Registro.Tabla4IP[Fila] = ip == 1 ? QStringLiteral("I") : ip == 2 ? QStringLiteral("P") : QString();
  const qlonglong m = entero(Datos, "METVAL");
  // The range test keeps the index inside kMetodos: 4 reads element 3, "2A".
  Registro.Tabla4Metodo[Fila] = m >= 1 && m <= 5 ? QString::fromLatin1(kMetodos[m - 1]) : QString();
}
