#pragma once
// The look-up window of a menu-option field: the options of the menu
// working table 99000 whose screen number lies between 1 and 299, by code
// and title; Enter or a double click chooses, Esc leaves the value as it
// was.

#include <QList>
#include <QString>

#include "shell/Favoritos.h"

class QWidget;

// The rows the look-up lists.
QList<TOpcionMenu> OpcionesConsultables(const QList<TOpcionMenu>& Opciones);

// Shows the list with the current code selected; true and the chosen code
// in Cod when one was chosen.
bool ConsultarOpcionMenu(QWidget* Padre, const QList<TOpcionMenu>& Opciones, const QString& Titulo, int& Cod);
