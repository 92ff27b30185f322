#pragma once
// The printed return: the draft of the official pages (report "Borrador"
// of the year's project "SOCIEDADES<year>", pages "Pagina1" on), the
// summary and the pre-calculation listing (report "Precalculo"), all from
// the rows stored for the period and the company's data, never from the
// screen.

#include <QString>

struct TEstadoImpuesto200;

// The items of a draft page that do not come from the stored boxes, on
// the report page selected: on every page the boxes' captions as the
// return screen shows them and the company's NIF and name in the head
// boxes the catalogue places there; the identification, the period (its kind
// worked out from the annual data, not from the screen), the marks of the
// company's characteristics, the signatory and the representatives (page
// 1, with the tax offices on the forms up to 2011); the administrators,
// participations and partners (page 2); the result's application and the
// corrections (page 18 from 2011); the tax-haven operations, the
// securities, the group companies and the non-residents (page 20, 19 up to
// 2011); the related operations (page 21, 20 up to 2011); the tax office
// and the period (the last page, the payment document). Nothing else on
// any other page. Sets ExisteCierre on pages 1 and the last.
void RellenarPaginaBorrador200(TEstadoImpuesto200& Estado, int Pagina);

// The draft of every page of the year's form from the stored rows of the
// period ("*" printed as "X"), each page then completed by
// RellenarPaginaBorrador200, shown as a PDF.
void ListarBorradorImpuesto200(TEstadoImpuesto200& Estado, int Paginas);

// The summary page of the stored return ("IMPUESTO DE SOCIEDADES <year>")
// on the year's report "Precalculo", shown as a PDF (up to 2011 it is the
// year's pre-calculation and says so while it is drawn). With Precalculo the
// listing of the pre-calculation page, on the report of the year before,
// which must be installed: otherwise "Faltan fichero para listar borrador
// del precálculo del impuesto" and nothing printed.
void ListarResumenImpuesto200(const TEstadoImpuesto200& Estado, bool Precalculo);

// What the summary prints for a stored box: "X" for a ticked check box,
// the text in parentheses for the boxes the year shows as subtracted, the
// text otherwise.
QString TextoResumenImpuesto200(int Ejercicio, const QString& Casilla, const QString& Texto);

// The company's postcode on five digits, ". " and its town; the town alone
// for postcode 0.
QString PoblacionResumenImpuesto200(int CodigoPostal, const QString& Poblacion);

// The company type's text on the summary; empty for a type without one.
QString TipoEmpresaResumenImpuesto200(int TipoEmpresa);
