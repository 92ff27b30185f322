#pragma once
// What the statement members set alike: the sums of a balance sheet or of
// a profit and loss account, the printing of a statement, the switches of
// the normal packs over official page images (the 2010 normal forms and
// the normal cooperative forms of 2015) and the boxes' columns of those
// pages.

#include "statements/data/CalculoEstado.h"
#include "statements/data/PaginasPantalla.h"

// The sums of a balance sheet (Balance): each side by its sign, the
// closing entry left out, the check of the accounts below group 6 and the
// 2008 previous year from the opening entry. Otherwise of a profit and
// loss account: credit minus debit, the regularisation left out, groups 6
// and 7 read and checked and the 2008 previous year from the previous
// exercise's profit-and-loss entry. Lines only with a definition; the
// progress text of either.
void SumasEstado(TMiembroEstado& m, bool Balance);

// A statement of the 1990 chart: no document, every side debit minus
// credit on sides 1 and 3 and credit minus debit on 2 and 4, no help line
// for an unassigned account, never without the ledger, opened by no
// corporate-tax return. A balance sheet (Balance) has four sides, leaves
// the closing entry out and checks every account outside groups 6 and 7; a
// profit and loss account two sides, the regularisation left out and
// groups 6 and 7 checked.
TMiembroEstado MiembroEstado1990(int Pantalla, int Tipo, const char* TextoProgreso, bool Balance);

// Printing: the pack's folder and name, the report, the page pictures
// (Fondo + page number, or Fondo alone without FondoPorPagina), the pages,
// whether "EtiEuros" is crossed, the mail subject and the PDF name.
struct TImpresionEstado {
  const char* Carpeta;
  const char* Descarga;
  const char* Informe;
  const char* Fondo;
  int Paginas;
  bool EtiquetaEuros;
  const char* AsuntoCorreo;
  const char* NombrePdf;
  bool FondoPorPagina = true;
};
void ImpresionEstado(TMiembroEstado& m, const TImpresionEstado& Impresion);

// The normal pack a statement belongs to.
enum class TPaqueteNormal { Normal2010, Cooperativa2015 };
// The statements of a normal pack.
enum class TEstadoNormal { Balance, Perdidas, IngresosGastos, Flujos };

// The printing and the frame's switches of a normal pack's statement:
// no corporate-tax return opens it, the period look-up "Periodo Contable",
// the years "Ejercicio " + year, boxes over the official pages. The
// computed statements (all but the cash flows) work without the ledger
// under "VEROVA" or installation kind 1 or 3 by hiding the options only,
// read the exercise's own lines, empty every box before a calculation and
// take an exercise as closed by its closing entry alone; the balance
// sheets read only their own lines and say each pass of a save; the
// profit and loss and the income and expenses load a period with every
// series; the income and expenses' look-up reads "Periodo contable" and
// asks before a delete "Confirme que desea eliminar el documento". The
// cash flows, typed only, never work without the ledger. The cooperative
// pack writes a computed statement only after a change and empties it on a
// delete; its cash flows always store and take an exercise as closed by
// its closing entry alone.
void AjustesPaqueteNormal(TMiembroEstado& m, TPaqueteNormal Paquete, TEstadoNormal Estado,
                          const TImpresionEstado& Impresion);

// The boxes' columns of a normal pack's pages: current year at 424,
// previous year at 546, notes at 667 (amounts 120 wide, notes 79, boxes 19
// high), the years' headings 34 and the notes' heading 16 from the top.
TDisposicionPaginas DisposicionPaqueteNormal(int TipoAltura, int AnchoVentana, const char* TituloNotas);
