#pragma once
// What the entry screen and the invoice screens build alike: their row of
// painted page tabs, the grids of the analytic and justification rows, the
// lists of a works' chapters and the check of a typed chapter.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

#include "controls/Tabla.h"

class QLabel;
class QWidget;
class TClientDataSet;
class TEntradaConsulta;

// A bright ("ON") and a dim ("OFF") tab of each title on Tiras, painted
// 110 by 22, named "Pestana<i>ON"/"Pestana<i>OFF", parked off the strip
// (and hidden with Ocultas) until the screen lays them out; a click on an
// "OFF" tab runs AlPulsar with its page.
void CrearPestanasPintadas(QWidget* Tiras, const QStringList& Titulos, bool Ocultas,
                           const std::function<void(int)>& AlPulsar, QList<QLabel*>& PestanasON,
                           QList<QLabel*>& PestanasOFF);

// The columns of the analytic rows' grid (file 25): group, subgroup,
// distribution table, subaccount, debit and credit.
QList<TColumna> ColumnasRepartoAnalitica();
// The columns of the justification rows' grid (file 80): body, programme,
// subprogramme, state, subaccount and amount.
QList<TColumna> ColumnasRepartoJustificacion();

// Lista (columns COD and NOM) emptied and filled with Filas, in order.
void RellenarCodigosNombres(TClientDataSet* Lista, const QList<QPair<qint64, QString>>& Filas);

// A chapter or subchapter typed in Campo: with general chapters (PorObra
// false) one not defined (Existe false) is refused with Mensaje; with
// chapters per works one the works lacks (EnLaObra false) is asked about
// with MensajeObra. A refused one leaves the field empty with the focus
// (unless the message's window closed it); false then.
bool ComprobarCapituloReparto(TEntradaConsulta* Campo, bool PorObra, bool Existe, bool EnLaObra, const QString& Mensaje,
                              const QString& MensajeObra);

// A distribution table in Tabla goes with neither a group (Grupo) nor a
// subgroup (Subgrupo) on the analytic row: with either one it is refused,
// the field left empty with the focus (unless the message's window closed
// it); true then.
bool RechazarTablaReparto(TEntradaConsulta* Tabla, const TEntradaConsulta* Grupo, const TEntradaConsulta* Subgrupo);

// The working table 79 of the subprogramme look-up (Subprograma) refilled
// with the subprogrammes of Organismo's programme Programa, in order, and
// the look-up refreshed; nothing with no application.
void CargarSubprogramasReparto(TEntradaConsulta* Subprograma, qint64 Organismo, qint64 Programa);
