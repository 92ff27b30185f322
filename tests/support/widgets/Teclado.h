#pragma once
// Typing and pressing keys as a user would: always into the widget that has
// the focus, through the application's event filters.

#include <QString>
#include <Qt>

class QWidget;

namespace Teclado {
// Types the text into the focused widget.
void Teclear(const QString& Texto);
// Presses and releases a key on the focused widget (or the active window).
void Pulsar(Qt::Key Tecla, Qt::KeyboardModifiers Modificadores = Qt::NoModifier);
// Leaves the focused control with Tab.
void Salir();
// The widget that has the focus now.
QWidget* Foco();
}  // namespace Teclado

// Shows a window and waits until it is active, so that it takes the focus.
bool MostrarActiva(QWidget* Ventana);
