#pragma once
// The change of the chart's number of digits (screen 97): every subaccount
// code of the current company lengthened to a larger number of digits, in
// the chart and in every file that stores one, and the new number written
// into the parameters. The whole change is one transaction: a failure part
// way leaves every file and the number of digits as they were, so the
// change can be run again.

#include <QString>
#include <functional>

extern const char* const kSinDigitosNuevos;
extern const char* const kDigitosNoMayores;
extern const char* const kDigitosDemasiados;

// The widest code the catalogue's code columns hold.
constexpr int kDigitosMaximos = 12;

// A code rewritten to Nuevo digits after a prefix of Auxiliar characters
// (3 when Auxiliar is 0): the prefix, then the rest as a number padded with
// zeros. Blank gives empty.
QString ConvertirCodigoDigitos(const QString& Codigo, int Nuevo, int Auxiliar);
// The same for an account column of the parameters: a code of three
// characters or fewer (an account, not a subaccount) is kept as it is.
QString ConvertirCodigoParametro(const QString& Codigo, int Nuevo, int Auxiliar);

// Empty when Nuevo may replace Actual; else the message that refuses it.
QString ComprobarDigitosNuevos(int Nuevo, int Actual);

// Rewrites every code of the company from the chart's digits to Nuevo and
// records Nuevo in DIG of the parameters and in DigitosPlan of the loaded
// ones (after the commit). Progreso hears each record's text. Raises
// ErrorRechazo with the message of ComprobarDigitosNuevos for a number
// that may not replace the current one; an engine error reaches the
// caller with nothing changed.
void CambiarDigitosPlan(int Nuevo, int Actual, int Auxiliar,
                        const std::function<void(const QString&)>& Progreso = {});
