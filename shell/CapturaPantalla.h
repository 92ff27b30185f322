#pragma once
// The picture of the screen for print screen: the whole desktop where the
// window system lets a program copy it (X11), else the program's own
// window.

#include <QImage>

class QWidget;

QImage CapturarPantalla(QWidget* Ventana);

// Copies the screen beside Ventana and prints it (ImprimirPantalla).
bool ImprimirPantallaDe(QWidget* Ventana);
