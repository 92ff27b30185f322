#pragma once
// The boundary of every event handler of a screen or a dialog: an error the
// handler raises (an engine error, a file that cannot be read) is shown with
// its message and goes no further, so that it never crosses Qt's event loop.

#include <functional>

// Runs Manejador; false when it ended with an error, which was shown.
bool EjecutarManejador(const std::function<void()>& Manejador);
