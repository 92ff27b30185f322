#pragma once
// The screens of the corporate tax return, for the screen factory.

class TRegistroPantallas;

void RegistrarPantallasCorptax(TRegistroPantallas& Registro);
