#pragma once
// The fields of a Modelo 390 screen walked by name: every entry field the
// naming rule of the typed cells names (Texto, Fecha, Importe, Entero,
// Numero and the number), moved to and from the cells and the box map.

#include <QList>
#include <QSet>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "tax/data/vat/CalculoModelo390_2010.h"
#include "tax/data/vat/CeldasModelo390.h"

class QObject;
class TEntrada;

// The screen's cell fields in creation order.
QList<TEntrada*> CamposModelo390(const QObject* Formulario);
// One cell per field, zeros and empty texts included.
TCeldas390 CeldasDeCampos390(const QObject* Formulario);
// Each cell into the field of its name; a cell without a field is skipped.
void CeldasACampos390(QObject* Formulario, const TCeldas390& Celdas);
// Every cell field to empty or 0.
void LimpiarCampos390(QObject* Formulario);
// The amount, number and text fields as a box map, and back (only the
// boxes that have a field).
TCasillas390 CasillasDeCampos390(const QObject* Formulario);
void CasillasACampos390(QObject* Formulario, const TCasillas390& Casillas);
// The names of a run of cell fields: Prefijo followed by each number of
// each range (both ends included), in order.
QStringList SerieCampos390(const char* Prefijo, std::initializer_list<std::pair<int, int>> Rangos);

// The boxes of the 2010-2013 form: those the screen computes (shown
// disabled), the last being the sum of results (605 to 2011, 999 from
// 2012), and the amount boxes whose exit does not recompute the totals
// (the pro-rata amounts and boxes 64 and 65).
QSet<int> TotalesModelo390_2010(int SumaResultados);
QSet<int> SinTotalesModelo390_2010();
// The fields of pages 6 (results and territories) and 7 (pro-rata and
// special regimes) of the 2010-2013 form, in creation order.
QStringList CamposPagina6Modelo390_2010(int SumaResultados);
QStringList CamposPagina7Modelo390_2010();
