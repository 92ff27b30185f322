#pragma once
// The state every test starts from.

#include <QDateTime>

// The fixed moment of the test clock: 15 March 2024, 09:05.
QDateTime MomentoPrueba();

// Spanish number format, the fixed clock and empty scripted messages.
// Runs before every test; a test may call it again.
void PrepararEntornoPrueba();

// Makes PrepararEntornoPrueba run before every test (the test mains call it).
void PrepararEntornoAntesDeCadaPrueba();
