#pragma once
// The only reader of today's date and the time of day. Tests fix it.

#include <QDateTime>

// Today as yyyymmdd.
int FechaHoy();
// Minutes since midnight.
int MinutosAhora();
// Today's date and time.
QDateTime AhoraReloj();

// Fixes the clock at the given moment; an invalid moment returns to the
// machine's clock.
void FijarReloj(const QDateTime& momento);
