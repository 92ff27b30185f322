#pragma once
// The screens of the main window's own subsystem (the agenda), for the
// screen factory.

class TRegistroPantallas;

void RegistrarPantallasShell(TRegistroPantallas& Registro);
