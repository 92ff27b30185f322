#pragma once
// The print handler of a listing's cells: the raw text of a data cell,
// group-header cell or total becomes the text the listing shows (codes
// padded with zeros, dates, hours, year-months, option texts, rounded
// numbers, amounts in the listing's currency), a joined code gets its
// description looked up row by row when the query did not bring it, the
// screen's value events see every text, and a description brought by the
// query is placed right after its code.

#include <QString>
#include <QVariant>

#include "listings/data/Informe.h"

class QObject;
struct TBandaReport;
struct TCeldaReport;

// The text of a value as a data text receives it: text as it is, integers
// in digits, reals in the program's number format with no thousands
// separator and no exponent, nothing for an empty value.
QString TextoValorCrudo(const QVariant& Valor);

// The text a cell of design line Linea prints for the text Valor about to
// print, by the line's value kind (tag 9). Total: the cell is a total, so
// a zero amount is not blanked. A cell is blank for zero only with tag 8
// 99; with a zero and any other tag 8 the kind's form of zero prints.
QString TextoSegunTipo(const QString& Linea, const QString& Valor, bool Total, TMonedaInforme Moneda);

// The column a printed control belongs to: for an expression the last two
// digits of its tag (105 and 1105 both give 5), otherwise its tag.
int ColumnaDeControl(const TCeldaReport& Celda);

// The whole handler for one control about to print. Emisor is the sender
// the value events receive: its "Tag" is set to the control's tag.
// Errors of the look-up (a field the dataset lacks) reach the caller.
void ImprimirCeldaListado(TInforme& Informe, TBandaReport& Banda, TCeldaReport& Celda, QString& Valor,
                          QObject& Emisor);
// The same for a data cell given the value read (Crudo) instead of its
// text: Valor receives the text to print, as the handler gives it for the
// value's text (TextoValorCrudo).
void ImprimirCeldaListado(TInforme& Informe, TBandaReport& Banda, TCeldaReport& Celda, const QVariant& Crudo,
                          QString& Valor, TEmisorListado& Emisor);
