#pragma once
// The screens of the annual accounts filing and official books, for the screen factory.

class TRegistroPantallas;

void RegistrarPantallasFiling(TRegistroPantallas& Registro);
