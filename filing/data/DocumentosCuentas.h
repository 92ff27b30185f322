#pragma once
// The notes and the certification of the issue of the annual accounts:
// the standard ones printed over the period's report pages, or, when the
// company has personalised them in its word processor, the document
// of the period converted to the part file ("LIBROC61" the notes,
// "LIBROC99" the certification). A conversion that fails leaves the part
// out and marks ErrorPDF (1 the notes, 2 the certification), which the
// issue tells once the other parts are joined.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

#include "filing/data/ProcesosDocumentos.h"

#include "filing/data/EmisionCuentas.h"

// True when cancel was pressed at the step's progress line (nothing
// converted); false otherwise, converted or not.
bool ConvertirMemoriaWord(TEmisionCuentas& E);
bool ConvertirCertificacionWord(TEmisionCuentas& E);

// The standard certification ("CertificacionB" with a profit or none,
// "CertificacionP" with a loss) into "LIBROC99", unnumbered, after the
// warning of missing dates; and the standard notes (report "Memoria", five
// pages, six from 2013, numbered from 2010) into "LIBROC61". True when
// cancel was pressed (nothing printed) or the part could not be written.
bool GenerarCertificacion(TEmisionCuentas& E);
bool GenerarMemoria(TEmisionCuentas& E);

// The fills behind them and behind the certification and notes screens:
// the report selected and its items set. The certification's report name
// ("CertificacionB" or "CertificacionP"); the notes' pages, Numerar run on
// each numbered page (from 2010) after its texts.
QString RellenarCertificacion(const TDatosDocumentoCuentas& D, const QString& RutaRave, int Ano, int Presentacion,
                              int Paginas, int FechaFin, bool FondoComercio);
QStringList RellenarMemoria(const TDatosDocumentoCuentas& D, const QString& RutaRave, int Ano, bool DosPuntos,
                            const std::function<void()>& Numerar);

// The steps above by name, for the production order.
QList<QPair<QString, TPasoCuentas>> PasosDocumentosCuentas();
