#pragma once
// The show and close handlers every screen shares: showing paints the
// fields, initialises the record bars and places the screen; closing asks
// before unsaved changes are lost, unchecks the screen's menu entry,
// abandons the bars' pending edits and frees the screen.

#include <QString>

#include "controls/Formulario.h"

class TBarra;
class TMenuAcceso;

// The screen number in a form's name: the whole number from its second
// character on ("F06" gives 6); 0 when that is not a whole number
// ("F06A").
int NumeroPantallaFormulario(const QString& Nombre);

// Unchecks the entry of screen Numero in each top menu of the access menu:
// the first sub-item with that Tag of every item that has sub-items, or the
// first item without sub-items with that Tag (which ends that top menu).
void DesmarcarOpcionMenu(TMenuAcceso& Menu, int Numero);

// Left of a screen Ancho wide centred on a display AnchoPantalla wide
// (negative when the screen is wider).
int IzquierdaCentrada(int AnchoPantalla, int Ancho);

// The handlers themselves, for a screen's OnShow and OnClose.
void MostrarVentana(QObject* Sender);
void ConfirmarCierreVentana(QObject* Sender, TCloseAction& Action);

// After the bar of a one-record dialog has read: without its record (a new
// one) the bar is hidden with its save button off, and the dialog loses the
// bar's height once (Reducido remembers it).
void OcultarBarraSinRegistro(TBarra* Barra, QWidget* Dialogo, bool& Reducido);
