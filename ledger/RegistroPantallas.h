#pragma once
// The screens of the chart of accounts, journal entries, invoices, books, due dates and closing, for the screen factory.

class TRegistroPantallas;

void RegistrarPantallasLedger(TRegistroPantallas& Registro);
