#pragma once
// The screens of companies, users and online services, for the screen factory.

class TRegistroPantallas;

void RegistrarPantallasAdmin(TRegistroPantallas& Registro);
