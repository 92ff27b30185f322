#pragma once
// What the listing screens with no record of their own share: the bar of
// the five outputs and the run of a listing over a table built for it.

#include <QString>
#include <QStringList>

class TClientDataSet;
class TInforme;

// Functions 1 screen, 2 printer (their hints Pantalla and Impresora), 3 PDF,
// 4 spreadsheet and 5 e-mail; none of the four standard buttons.
QStringList BotonesSalidaListado(const QString& Pantalla = QStringLiteral("Listado por Pantalla"),
                                 const QString& Impresora = QStringLiteral("Listado por Impresora"));

// Runs Informe over Tabla to output Funcion in the order Orden: the e-mail
// (5) goes to the company's address with the title as subject, any other
// output has no address. Informe lets go of Tabla when the run ends, also
// when it fails.
void ListarTablaSalida(TInforme& Informe, int Funcion, TClientDataSet* Tabla, const QString& Orden);
