#pragma once
// The steps of screen 140 in the taxes and estimation programs: the
// declarant's identification from the chosen company, the page-1 marks and
// activities, the exemption of the company, the calculation from the
// periodic returns or from the estimation books, and the parameters screen
// of those programs, which this program does not have.

class TFModelo390;
struct TModoModelo390;

void CalcularIdentificacionProgramas390(TFModelo390& Pantalla);
void CalculosPagina1Programas390(TFModelo390& Pantalla);
bool ExentaProgramas390(TFModelo390& Pantalla);
void CalculoImpuestosPantalla390(TFModelo390& Pantalla);
void CalculoEstimacionPantalla390(TFModelo390& Pantalla);

// The steps of the screen's program set on it.
void InstalarCalculosProgramas390(TFModelo390& Pantalla);

// The parameters screen of the mode, where the output asks for the agency
// folder: this program's own (184) opens; the other programs' screens (7
// and 36) are not part of this program, so "Opción no disponible" is shown
// and nothing opens. True when a screen was opened.
bool AbrirParametrosModelo390(const TModoModelo390& Modo);
