#pragma once
// The screens of the official statements and annual accounts, for the screen factory.

class TRegistroPantallas;

void RegistrarPantallasStatements(TRegistroPantallas& Registro);
