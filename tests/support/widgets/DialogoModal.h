#pragma once
// Drives a modal window from a test: the action runs once the window is
// shown and active; a window still open a few seconds later is closed so
// that a failing test cannot hang.

#include <functional>

class QWidget;

void AlMostrarseModal(std::function<void(QWidget* Ventana)> Accion);
