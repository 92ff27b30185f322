#pragma once
// The Modelo 390 from 2014 as a box map: the totals of the return in one
// fixed pass (the four activities of the simplified regime included), the
// volume of operations with the deduction-percentage lines, boxes 653 and
// 654 kept equal, and the exemption of a company that only lets urban
// property.

#include <QList>
#include <QString>
#include <QStringList>

#include "common/TiposBasicos.h"
#include "tax/data/vat/CalculoModelo390_2010.h"

// The totals, row by row in the form's order: each row sees the boxes
// computed before it.
void CalcularTotales390_2014(TCasillas390& Casillas, TMoneda Moneda);

// An activity with its own deduction percentage (up to 10; lines for the
// first five).
struct TProrrataActividad390 {
  QString Nombre;
  QString Tipo;
  double Porcentaje = 0;
};
// Box 108, and with activities box 115, 116 and the lines of page 8.
void CalculosPagina6_390(TCasillas390& Casillas, const QList<TProrrataActividad390>& Actividades, TMoneda Moneda);
// With activities: box 115 (box 108), 116 (the operations with right to
// deduction) and the lines of page 8 of the first five.
void LineasActividades390(TCasillas390& Casillas, const QList<TProrrataActividad390>& Actividades, TMoneda Moneda);
// The box left copied into the other one, then the volume.
void Calculo653_390(TCasillas390& Casillas, const QList<TProrrataActividad390>& Actividades, TMoneda Moneda);
void Calculo654_390(TCasillas390& Casillas, const QList<TProrrataActividad390>& Actividades, TMoneda Moneda);

// Whether an activity heading is the letting of urban dwellings or
// premises: its digits brought to four characters give "8611" or "8612".
bool EpigrafeArrendamiento390(const QString& Epigrafe);
// Exempt when there is at least one heading and all of them are lettings.
bool ExentaModelo390(const QStringList& Epigrafes);
// The headings of the company's activities (file 49, in COD order).
QStringList EpigrafesActividades390();
