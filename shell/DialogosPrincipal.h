#pragma once
// The screen folders' dialogs installed on the main window.

class TF00;

// Installs the users' dialogs (admin/DialogosUsuarios.h) on the main window
// (its company-password window) and on its application object (its
// dialogs); call once the main window is built and before its start-up runs.
void InstalarDialogosUsuarios(TF00& Principal);
