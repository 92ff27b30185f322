#pragma once
// The floors' reads of the entry lines (file 7): one plain statement over
// the rows a listing reads, no other company's entry (DOB blank) and the
// closing entry of one kind left out.

#include <QString>

class TEmpresaPantalla;
struct TPeriodosLeidos;

// "SELECT Columnas FROM <file 7> WHERE Condicion AND <no DOB> AND <not kind
// AsientoFuera> ORDER BY Orden".
QString SqlApuntesBanco(TEmpresaPantalla& Empresa, const QString& Columnas, const QString& Condicion,
                        int AsientoFuera, const QString& Orden);
// The condition of the period's dates: "FEC >= ini AND FEC <= fin".
QString FechasBanco(const TPeriodosLeidos& Periodo);
// The profit and loss groups' accounts (600... to 799... at the chart's
// Digitos) of the period, the closing entry (kind 4) left out, by account.
QString SqlPerdidasBanco(TEmpresaPantalla& Empresa, const TPeriodosLeidos& Periodo, int Digitos);
