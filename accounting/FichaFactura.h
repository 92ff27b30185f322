#pragma once
// The card of a stored invoice of either register: the report
// "FichaFactura" of the program's own definitions, its "Eti" texts filled
// from the invoice's header (file 6), its memo "Observaciones", and its
// lines table "FicTempAsiento" from the journal lines the invoice posted
// (file 7, with the subaccounts' names of file 415). Built from the stored
// records only, every value bound; shown as a PDF in the viewer window.

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>

#include "accounting/ParametrosEmpresa.h"

// The lines' table of the card.
inline constexpr const char* kCamposFichaAsiento = "I_COD*,S100_NOM,S20_DEBE,S20_HABER";

// One row per journal line (COD from 1, NOM "code name", DEBE and HABER as
// amount texts, empty for 0), and the debit and credit totals, rounded
// after each line.
QList<QVariantList> FilasFichaFactura(const QList<TFilaDatos>& Lineas, double& TotalDebe, double& TotalHaber);

// The report texts of the card and their values, in the order they are
// filled; the texts whose condition does not hold are left out (the card
// empties every "Eti" text first).
QList<QPair<QString, QString>> EtiquetasFichaFactura(const QString& Ejercicio, const QString& Serie, int Documento,
                                                    const TFilaDatos& Cabecera, double TotalDebe,
                                                    double TotalHaber);

// The report "FichaFactura" made the current one, filled for invoice
// Ejercicio/Serie/Documento. False with no message when the invoice is not
// stored; false after the driver's message when the report or its lines
// table is missing.
bool PrepararFichaFactura(const QString& Ejercicio, const QString& Serie, int Documento);
// The card prepared and shown as a PDF in the viewer window.
void ImprimirFichaFactura(const QString& Ejercicio, const QString& Serie, int Documento);
