#pragma once
// The listings of the due dates of one side (file 27): the selection the
// screen holds, the conditions and order of the detailed listing, its
// heading lines, its column design, the document and invoice texts of each
// line, and the totalled listing read in one ordered pass and summed here.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "data/Condiciones.h"

// What the listing screen's fields hold.
struct TSeleccionListadoVencimientos {
  // 1 all, 2 not validated, 3 validated (payments: and not listed), 4
  // validated and listed (payments only).
  int Situacion = 1;
  // 1 none, 2 due-date type, 3 counterparty, 4 collection or payment
  // subaccount.
  int Agrupacion1 = 4;
  int Agrupacion2 = 1;
  int Agrupacion3 = 1;
  QString ClienteProveedor;
  QString CobroPago;
  QString TipoVencimiento;
  int FecIniVencimiento = 0;
  int FecFinVencimiento = 0;
  int FecIniFactura = 0;
  int FecFinFactura = 0;
  int FecIniValidacion = 0;
  int FecFinValidacion = 0;
};

// The kinds of due date of the side with their own line texts: without
// entry, grouped by document, grouped by number.
int TipoSinAsientoLado(bool Pagos);
int TipoAgrupadoDocumentoLado(bool Pagos);
int TipoAgrupadoNumeroLado(bool Pagos);

// True when all six dates are 0: the listing refuses to run.
bool FechasListadoVacias(const TSeleccionListadoVencimientos& s);
// "Debe indicar la fecha inicial y final del listado".
QString MensajeFechasListadoVacias();

// The conditions of both listings, in this order: the due-date range
// when its first date is set ("VEN>=", "VEN<="), the document-date range
// ("FEC"), the validation range ("FECVAL"), the side, the situation, the
// counterparty, the subaccount and the type when filled (bound values),
// and for payments "(AGR=0 OR AGR IS NULL)" so that grouped payments count
// once, by their group record.
TCadenaFiltro FiltroListadoVencimientos(bool Pagos, const TSeleccionListadoVencimientos& s);

// The column a grouping option groups by: 2 TIPVEN, 3 CLIPRO, 4 COBPAG;
// empty for 1 and anything else.
QString ColumnaAgrupacion(int Opcion);
// The order of the detailed listing: the grouping columns of levels 1 to
// 3 that are set, then VEN, SER, DOC, TIP.
QString OrdenListadoVencimientos(const TSeleccionListadoVencimientos& s);

// Heading lines 1 to 3 ("Venctos: ", "Facturas: ", the situation); a line
// that does not apply is empty.
QStringList LineasCabeceraVencimientos(bool Pagos, const TSeleccionListadoVencimientos& s);

// The title of the totalled listing's first column by Agrupacion1; empty
// for 1.
QString TituloTotalVencimientos(bool Pagos, int Agrupacion1);

// The fourteen columns of the detailed listing; the names of COBPAG and
// CLIPRO come from FicheroSubcuentas (415 or 5), the type's from file 28.
QStringList DisenoListadoVencimientos(int FicheroSubcuentas);
// The three columns of the totalled listing over its in-memory table.
QStringList DisenoTotalVencimientos();
// The in-memory table of the totalled listing: "S12_CLA1*,S50_NOM1,R_IMP".
QString DefinicionTotalVencimientos();
// "Listado39" for payments, "Listado40" for collections.
QString NombreTotalVencimientos(bool Pagos);

// The document text (column 7) and invoice text (column 5) of a line.
struct TTextosLineaVencimiento {
  QString Documento;
  QString Factura;
  bool operator==(const TTextosLineaVencimiento&) const = default;
};
// By TIP: the side's kind without entry "Nc." + DOC and the document's
// concept; grouped by document "Ag." + DOC; grouped by number "Ag." + NUM;
// any other SER + "." + DOC and FAC.
TTextosLineaVencimiento TextosLineaVencimiento(bool Pagos, int Tipo, const QString& Serie, qlonglong Documento,
                                               qlonglong Numero, const QString& Factura,
                                               const QString& ConceptoDocumento);
// The key of ConceptosSinAsiento: period and document.
QString ClaveConceptoSinAsiento(const QString& Periodo, qlonglong Documento);
// The concepts (DES) of the side's documents without entry (file 6 under
// the fixed series), read in one query, by ClaveConceptoSinAsiento.
// Engine errors reach the caller.
QHash<QString, QString> ConceptosSinAsiento(bool Pagos);

// The query of the totalled listing: its fields (the names of files 28,
// 415 and 5 joined) and its order.
QString CamposTotalVencimientos();
QString OrdenTotalVencimientos();

// One line of the totalled listing.
struct TLineaTotalVencimientos {
  QString Clave;
  QString Nombre;
  double Importe = 0;
  bool operator==(const TLineaTotalVencimientos&) const = default;
};
// The totalled listing: the due dates of the selection read in one query
// in the order EJE, FEC, SER, DOC, NUM with the names of files 28, 415 and
// 5 joined, summed by the key of Agrupacion1 (1 one line of empty key, 2
// TIPVEN, 3 CLIPRO, 4 COBPAG), rounding after each addition. A key takes
// its name from its first row: the type's name; the subaccount's from file
// 415 when the row's FEC year is after 2007, else from file 5. Progreso
// is called with each row's FEC before it is added; true stops the
// reading and keeps what was added. The lines come in key order. Engine
// errors reach the caller.
QList<TLineaTotalVencimientos> TotalizarVencimientos(bool Pagos, const TSeleccionListadoVencimientos& s,
                                                     const std::function<bool(int Fecha)>& Progreso = {});
