#pragma once
// Qt's own texts in Spanish: the buttons and titles of the standard dialogs
// ("Aceptar", "Cancelar", ...), from the translations Debian installs with
// Qt (qt6-translations-l10n).

// Installs them in the running application once; false when the
// translations are not installed (Qt's texts then stay in English).
bool CargarTraduccionesQt();
