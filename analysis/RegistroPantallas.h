#pragma once
// The screens of the accounting analysis and charts, for the screen factory.

class TRegistroPantallas;

void RegistrarPantallasAnalysis(TRegistroPantallas& Registro);
