#pragma once
// What the screens of the 1990 and the 2008 chart share: on the
// subaccount screens the kind of subaccount, the hidden fields of a detail
// bar and the columns of the balances and movements pages; on the chart listings the
// check boxes of the levels to print and their hooks in the report, and
// the range of subaccounts.

#include <QList>

#include "controls/ConversionesEntrada.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"

class QGridLayout;
class QGroupBox;
class QTabWidget;
class QVBoxLayout;
class QWidget;
class TBarra;
class TEntrada;
class TFormulario;
class TInforme;

// The kind of subaccount (column TIP of bar 1) on Padre: the kinds of
// option table 5, or its own texts while the shipped table has none.
TEntrada* CampoTipoSubcuenta(TFormulario* Pantalla, QWidget* Padre);
// The column layout of a subaccount card screen: bar 1 (Barra1) at the
// top, then the grid of the fields (Rejilla); the record grid goes below.
QVBoxLayout* DisposicionFichaSubcuenta(TFormulario* Pantalla, TBarra*& Barra1, QGridLayout*& Rejilla);
// A chart screen's notebook of pages (Cuaderno) in a column layout of
// narrow margins (Raiz), stretched by Estirar there.
QTabWidget* CuadernoPlan(TFormulario* Pantalla, QVBoxLayout*& Raiz, int Estirar);
// A hidden field of detail bar Barra on column Columna, on Pagina.
TEntrada* CampoOcultoDetalle(TFormulario* Pantalla, QWidget* Pagina, const char* Nombre, int Barra,
                             const char* Columna, TEntradaTipo Clase);
// The movements' grid columns: the hidden line (AnchoLinea wide), date,
// series, document, concept, debit, credit and balance.
QList<TColumna> ColumnasMovimientosSubcuenta(int AnchoLinea);
// The month balances' grid columns: the hidden period number (AnchoPeriodo
// wide), its name, debit, credit, debit and credit balance and running
// balance.
QList<TColumna> ColumnasSaldosSubcuenta(int AnchoPeriodo);

// The stored code next to Codigo in the key of file Fichero: the
// following one when Siguiente, else the preceding one; empty when there
// is none.
QString CodigoVecino(int Fichero, const QString& Codigo, bool Siguiente);

// The levels to print of a chart listing: a group "Visualizar Niveles"
// with one check box (of bar 1) per level, in a row.
QGroupBox* GrupoNivelesPlan(TFormulario* Pantalla, TEntrada*& Grupos, TEntrada*& Subgrupos, TEntrada*& Cuentas,
                            TEntrada*& Subcuentas, TEntrada*& Auxiliar);
// True when the check box is marked.
bool NivelMarcado(const TEntrada* Casilla);
// The report prints a level's header only when its box is marked:
// headers 1 to 4 are group, subgroup, account and auxiliary, the lines the
// subaccounts.
void EnlazarNivelesPlan(TInforme* Informe, TEntrada* Grupos, TEntrada* Subgrupos, TEntrada* Cuentas,
                        TEntrada* Auxiliar, TEntrada* Subcuentas);

// The range of subaccounts of a chart listing: a group "Subcuentas" with
// the unbound fields SubcuentaInicial and SubcuentaFinal (of bar 1, digits
// only), captioned TituloInicial and TituloFinal TituloEsp wide, in a row.
// A code typed shorter than the chart's digits is expanded when the field
// is left.
QGroupBox* GrupoRangoSubcuentas(TFormulario* Pantalla, TEntrada*& Inicial, TEntrada*& Final,
                                const QString& TituloInicial, const QString& TituloFinal, int TituloEsp);
// The range typed as conditions on COD, either end may be empty; the codes
// are bound values.
TCadenaFiltro FiltroRangoSubcuentas(const QString& Desde, const QString& Hasta);
