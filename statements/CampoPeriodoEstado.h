#pragma once
// The period field the statement screens put at the top left.

#include <QString>

class TEntradaConsulta;
class TFormulario;

// The field "Periodo" at 8, 44 on the screen, on bar 1: a code of file 20
// (COD, its NOM beside it), upper case, 5 characters, titled Titulo over
// TituloEsp pixels.
TEntradaConsulta* CrearPeriodoEstado(TFormulario* Pantalla, const QString& Titulo, int TituloEsp);
