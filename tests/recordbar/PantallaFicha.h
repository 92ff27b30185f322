#pragma once
// A fixture screen of one data file: "Barra1" on file 401 (COD, NOM, IMP,
// FEC, NUM, MAR; key COD) with the key Codigo (a running number), Nombre,
// Importe, Fecha, Numero (zero-padded to 5) and the mark Marca, a grid on
// COD and NOM, and the shared show and close handlers.

#include "controls/Entrada.h"
#include "controls/Formulario.h"
#include "controls/Tabla.h"
#include "recordbar/Barra.h"

class TEmpresaPantalla;

class TPantallaFicha : public TFormulario {
 public:
  TPantallaFicha();
  // File 401 created in the company.
  static void CrearFichero(TEmpresaPantalla& Empresa);

  TBarra* Barra1 = nullptr;
  TEntrada* Codigo = nullptr;
  TEntrada* Nombre = nullptr;
  TEntrada* Importe = nullptr;
  TEntrada* Fecha = nullptr;
  TEntrada* Numero = nullptr;
  TEntrada* Marca = nullptr;
  TTabla* Grid = nullptr;
  int nuevos = 0;  // OnNuevo raised
};
