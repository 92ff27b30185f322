#pragma once
// The calculation steps of screen 140 in the accounting program: the
// declarant's identification and the pro-rata of the year, the marks,
// representatives and activities of page 1, the boxes from the books and
// the pro-rata line of page 8.

#include <QString>
#include <QVariant>

class QLabel;
class TFModelo390;

void CalcularIdentificacion390(TFModelo390& Pantalla);
void CalculosPagina1_390(TFModelo390& Pantalla);
void CalculoContabilidad390(TFModelo390& Pantalla);
void CalculosPagina7_390(TFModelo390& Pantalla);

// The four steps set on the screen.
void InstalarCalculosModelo390(TFModelo390& Pantalla);

// The key of an activity line of page 1: a heading "862" or one whose
// first three characters are "861" gives "3"; otherwise kind 1 gives "1",
// kinds 2 and 3 "2", kind 4 "4", and any other kind no key.
QString ClaveActividad390(int Tipo, const QString& Epigrafe);

// What the steps write on the screen: a label of a form page (1 to 8),
// made on that page's board the first time where the drawing places it; a
// field by name; the mark "*" of field Texto+n.
QLabel* RotuloModelo390(TFModelo390& Pantalla, int PaginaFormulario, const QString& Nombre);
void PonerRotulo390(TFModelo390& Pantalla, int PaginaFormulario, const QString& Nombre, const QString& Texto);
void PonerCampo390(TFModelo390& Pantalla, const QString& Nombre, const QVariant& Valor);
void MarcarTexto390(TFModelo390& Pantalla, int Texto);
