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

#include <functional>

// The wait of EsperarSegundos. By default none is set and the machine's
// time passes while events are attended; tests set EsperaAdelantada, so
// that a wait takes no time.
using TEsperador = std::function<void(int Segundos)>;
void FijarEsperador(TEsperador Esperador);
const TEsperador& EsperadorActual();

// Moves a fixed clock on by Segundos (none when the machine's clock is in
// use) and attends the events already waiting, once.
void EsperaAdelantada(int Segundos);
