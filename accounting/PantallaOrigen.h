#pragma once
// The screen that shows an entry by its origin (TIPINT of file 6) and, for
// invoices, its kind (ASITIP): 6, journal entries, for origins 0 and 2 to
// 10; 7, issued invoices, for origin 1 with ASITIP 1, and 8, received
// invoices, for origin 1 otherwise; none (0) for any other origin, whose
// entries are kept by the process that posted them.

#include <QString>

// The chart screen's movement page opens screen 6 for origin 13 too (the
// second invoice origin): AbreOrigen13 says so.
int PantallaOrigen(int TipoIntroduccion, int TipoAsiento, bool AbreOrigen13 = false);

// Opens screen Pantalla on the entry through the main window's hand-over
// fields (period, series, number), which are cleared once it has opened.
// Nothing happens for screen 0 or without the application.
void AbrirPantallaAsiento(int Pantalla, const QString& Ejercicio, const QString& Serie, int Numero);

// Opens the screen of the entry's origin so (AbrirPantallaAsiento).
void AbrirPantallaOrigen(const QString& Ejercicio, const QString& Serie, int Numero, int TipoIntroduccion,
                         int TipoAsiento, bool AbreOrigen13 = false);
