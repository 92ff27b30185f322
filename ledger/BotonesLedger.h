#pragma once
// The button descriptions of the ledger's maintenance screens: a master bar
// with save 1, delete 2, print 4 and new 3 (and, when given, the screen's
// own function 5 or 6), and the detail bars of lines.

#include <QString>
#include <QStringList>
#include <utility>

// Listado is the print button's hint; Funcion 5 or 6 adds that button with
// Hint (0: none). SinBorrar and SinListado leave those buttons out.
QStringList BotonesMaestroLedger(const QString& Listado, int Funcion = 0, const QString& Hint = QString(),
                                 bool SinBorrar = false, bool SinListado = false);
// A detail bar: button 1 deletes the line (Borrar), button 2 starts one
// (Insertar).
QStringList BotonesDetalleLedger(const QString& Borrar, const QString& Insertar);
// A bar with no record of its own, its function buttons from each function
// number's "picture*hint" and none of the four standard buttons; the other
// bars with no record take recordbar's DescripcionBotones or
// BotonesFunciones.
QStringList BotonesFuncionesLedger(const QList<std::pair<int, QString>>& Iconos);
