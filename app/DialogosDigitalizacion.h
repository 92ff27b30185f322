#pragma once
// The two windows the scanned-document panels of several screens open, not
// reachable from those screens' own folders: the digitisation parameters
// (the document folder, the scanner) and the scanning window that turns
// scanned pages into one PDF for the calling screen. The screens' folders
// install them; with none installed nothing opens.

#include <functional>

// The digitisation parameters window, modal, opened from screen FichaOrigen;
// with SoloEscaner only the scanner part is changed.
using TDialogoParametrosDigitalizacion = std::function<void(int FichaOrigen, bool SoloEscaner)>;
void EstablecerDialogoParametrosDigitalizacion(TDialogoParametrosDigitalizacion Dialogo);
// False when no window is installed.
bool AbrirParametrosDigitalizacion(int FichaOrigen, bool SoloEscaner);

// The scanning window, modal, for the caller of kind Tipo (3 the entry
// screen, 4 the treasury screen, 5 the company screen); when a scan is
// finished it leaves the PDF in the temporary folder under the main
// window's FicheroTempDigitalizacion and returns true.
using TDialogoEscaneo = std::function<bool(int Tipo)>;
void EstablecerDialogoEscaneo(TDialogoEscaneo Dialogo);
bool AbrirDialogoEscaneo(int Tipo);
