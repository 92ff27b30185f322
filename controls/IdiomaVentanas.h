#pragma once
// The windows Qt draws for the program (file and folder choosers, calendars,
// standard buttons) in Spanish: Qt's own translations and the Spanish
// locale for month and day names. The program's number and date text keeps
// its own format object, whatever this sets.

// Loads Qt's Spanish translations once and makes Spanish the default locale
// of the widgets; false when the translations are not installed (the
// windows then speak English, and nothing else changes).
bool IdiomaVentanasQt();
