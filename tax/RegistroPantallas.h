#pragma once
// The screens of the VAT and withholding returns, for the screen factory.

class TRegistroPantallas;

void RegistrarPantallasTax(TRegistroPantallas& Registro);
