#pragma once
// The screens of the links with other programs, for the screen factory.

class TRegistroPantallas;

void RegistrarPantallasLinks(TRegistroPantallas& Registro);
