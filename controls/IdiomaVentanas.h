#pragma once
// The windows Qt draws for the program (file and folder choosers, calendars,
// standard buttons) in Spanish: Qt's own translations and the Spanish
// locale for month and day names. The program's number and date text keeps
// its own format object, whatever this sets.

// Qt's own texts in Spanish: the buttons and titles of the standard dialogs
// ("Aceptar", "Cancelar", ...), from the translations Debian installs with
// Qt (qt6-translations-l10n). Installs them in the running application
// once; false when the translations are not installed (Qt's texts then stay
// in English).
bool CargarTraduccionesQt();

// Loads those translations and makes Spanish the default locale of the
// widgets; false when the translations are not installed (the windows then
// speak English, and nothing else changes).
bool IdiomaVentanasQt();
