#pragma once
// A fixture screen of a master record with lines, like an entry header
// with its lines: "Barra1" on file 401 (COD, NOM; key Codigo, a running
// number) with its grid, and "Barra2", its Detalle1 on file 402 (COD, LIN,
// CTA, IMP, CON, MEM; key COD, LIN) with the line number Linea (Ultimo),
// the account Cuenta, ImporteLinea, Concepto (the line's last field), the
// memo Nota, the attachment Adjunto (ADJ) and a grid of the lines whose
// NOM_415_CTA column shows the account's name from file 415 (CTA, NOM) and
// O3_LIN the text of option table 3 for the line number, and
// NOM_416_1Codigo_CTA the name file 416 (COD, CTA, NOM) keeps for the
// master's code and the line's account.

#include "controls/Entrada.h"
#include "controls/Formulario.h"
#include "controls/Imagen.h"
#include "controls/Memoria.h"
#include "controls/Tabla.h"
#include "recordbar/Barra.h"

class TEmpresaPantalla;

class TPantallaLineas : public TFormulario {
 public:
  TPantallaLineas();
  // Files 401, 402, 415 and 416 created in the company.
  static void CrearFicheros(TEmpresaPantalla& Empresa);

  TBarra* Barra1 = nullptr;
  TBarra* Barra2 = nullptr;
  TEntrada* Codigo = nullptr;
  TEntrada* Nombre = nullptr;
  TEntrada* DCodigo = nullptr;
  TEntrada* Linea = nullptr;
  TEntrada* Cuenta = nullptr;
  TEntrada* ImporteLinea = nullptr;
  TEntrada* Concepto = nullptr;
  TMemoria* Nota = nullptr;
  TImagen* Adjunto = nullptr;
  TTabla* Grid = nullptr;
  TTabla* GridLineas = nullptr;
};
