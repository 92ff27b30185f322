#pragma once
// The members of the detailed-format listings (statements/data/
// ListadoDetallado.h): each statement's printed lines, totals, texts and
// switches as data.

#include <QHash>

#include "statements/data/Estados2014.h"
#include "statements/data/ListadoDetallado.h"

// Screen 83, "Pérdidas y Ganancias detallado PYME": statement kind 13.
const TMiembroListado& MiembroListadoPyme();
// Screen 45, "Pérdidas y Ganancias pymes 2008 (Formato oficial detallado)":
// statement kind 15.
const TMiembroListado& MiembroListadoPyme2008();
// Screen 191, "Pérdidas y Ganancias Normal (Formato oficial detallado)":
// statement kind 18, its two sections.
const TMiembroListado& MiembroListadoNormal();
// Screen 178, "Balance de situación normal (Formato Oficial Detallado)":
// statement kind 17, two sides (76 and 67 printed lines).
const TMiembroListado& MiembroListadoBalanceNormal();
// Screen 103, "Balance de situación PYMES (Formato Oficial Detallado)":
// statement kind 14, two sides of 40 lines (21 and 40 printed lines).
const TMiembroListado& MiembroListadoBalancePyme();
// Screen 120, "Balance de situación abreviado (Formato Oficial Detallado)":
// statement kind 16, two sides of 42 lines (22 and 42 printed lines).
const TMiembroListado& MiembroListadoBalanceAbreviado();

// What the detailed listings of the normal models share (screens 178 and
// 191, and their cooperative twins 276 and 277): the loading text "Cargando
// datos auxiliares ...", no progress text while accounts are assigned and
// none for the totals, the comparisons' account rows written by key, the
// "Deberá indicar el periodo contable" message and the configuration
// button's help line, the datasets "FicListado_" + Pantalla and the others
// with 100-character texts. A balance sheet (Balance) has two sides of 199
// definition lines, the titles "Balance de Situación Normal. Periodo
// Contable ...", the check below group 6 without kind 5 and the definition
// read again as soon as the definitions screen returns; a profit and loss
// account 100 lines, no exercise in the annual amounts, no last empty row,
// the period loaded again on return, the annual amount at 750 and only
// the last component's double total.
TMiembroListado MiembroListadoDetalladoNormal(int Pantalla, const char* Caption, int Tipo, int Paso, bool Balance);

// The datasets of a listing of screen m.Pantalla: Temporal + "_" + screen
// with the fields Campos, "FicPartidas_", "FicTemporalCta_" and
// "FicInformeComparativo_" + screen.
void FicherosListado(TMiembroListado& m, const char* Temporal, const char* Campos);

// A printed line of a balance sheet in detail: its NUM, its text verbatim
// and whether a blank row goes before it.
struct TLineaBalanceDetallado {
  int Numero;
  const char* Texto;
  bool Blanco = false;
};
// What the balance sheets in detail of the PYME and abbreviated models
// share: two sides of LineasLado lines, the check below group 6 without
// kind 5, the "F9" help line, the titles "Balance de Situación ... .
// Periodo Contable", the datasets "..._" + Pantalla with 70-character
// texts.
TMiembroListado MiembroBalanceDetallado(int Pantalla, const char* Caption, int Tipo, int LineasLado, int Paso,
                                        const char* Nombre, const char* Informe, const char* Asignando);
// The printed lines of a listing that prints the lines of its screen's
// form: the rows Filas in order, NUM the row's definition line
// (NumeroLinea2014), its caption or the listing's own text where Textos
// gives one, a blank row before the NUMs of Blancos; each a total when the
// member's totals name it.
void LineasListadoFilas(TMiembroListado& m, const QList<TFila2014>& Filas, const QList<int>& Blancos,
                        const QHash<int, const char*>& Textos = {});
// The totals of a screen's member as the listing's, in their order.
QList<TTotalListado> TotalesListado(const QList<TTotalMiembro>& Totales);
// The printed lines Lineas (N of them) appended, each a total when the
// member's totals name it.
void LineasBalanceDetallado(TMiembroListado& m, const TLineaBalanceDetallado* Lineas, int N);
template <std::size_t N>
void LineasBalanceDetallado(TMiembroListado& m, const TLineaBalanceDetallado (&Lineas)[N]) {
  LineasBalanceDetallado(m, Lineas, static_cast<int>(N));
}
