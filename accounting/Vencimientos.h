#pragma once
// The due dates of collections and payments (file 27): the conditions
// that pick each side, the fixed series of the documents without entry and
// of the grouped payments, and the marks. A mark holds "*" when set; an
// unset one may be stored as NULL, an empty text or a single blank, and
// every reader takes the three alike.

#include <QString>
#include <QVariant>

#include "data/Condiciones.h"

constexpr int FicheroVencimientos = 27;
constexpr int FicheroTiposVencimiento = 28;

// The kinds of due date (TIP) of each side.
constexpr int kTipoCobroFactura = 1;
constexpr int kTipoPagoFactura = 2;
constexpr int kTipoCobroSinAsiento = 10;
constexpr int kTipoPagoSinAsiento = 20;

// "(TIP=1 OR TIP=10 OR TIP=100 OR TIP=1000)": the collections.
TCondicion CondicionCobros();
// "(TIP=2 OR TIP=20 OR TIP=200 OR TIP=2000)": the payments.
TCondicion CondicionPagos();
// The side's condition: payments or collections.
TCondicion CondicionLado(bool Pagos);

// The fixed series.
inline constexpr char kSerieCobrosSinAsiento[] = "11111";  // collections without entry
inline constexpr char kSeriePagosSinAsiento[] = "22222";   // payments without entry
inline constexpr char kSerieGruposDocumento[] = "33333";   // groups known by DOC
inline constexpr char kSerieGruposPagos[] = "44444";       // grouped payments

// True only for a mark set: "*" (trailing blanks aside).
bool MarcaPuesta(const QVariant& Valor);
// The mark as it is written: "*" when set, an empty text when not.
QString TextoMarca(bool Puesta);
// "(X='' OR X=' ' OR X IS NULL)" for the column: the mark not set. The
// values are bound.
TCondicion CondicionMarcaVacia(const QString& Columna);
// "X='*'": the mark set.
TCondicion CondicionMarcaPuesta(const QString& Columna);
