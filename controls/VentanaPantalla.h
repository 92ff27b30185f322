#pragma once
// The window of the work area that holds a screen.

class QMdiSubWindow;
class QWidget;

// The work-area window that holds Pantalla, directly or inside the scroll
// area of a screen larger than the work area; null for a form that is a
// window of its own (a dialog, though its owner is a screen).
QMdiSubWindow* VentanaDePantalla(const QWidget* Pantalla);
