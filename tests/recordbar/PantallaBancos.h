#pragma once
// A fixture screen with a folder field and a bank-account field: "Barra1"
// on file 402 (COD, NOM, RUT, CCC; key COD) with the key Codigo (a running
// number), the required account Iban (created before the required Nombre),
// Nombre and the folder Ruta.

#include "controls/Entrada.h"
#include "controls/Formulario.h"
#include "controls/Iban.h"
#include "controls/Ruta.h"
#include "recordbar/Barra.h"

class TEmpresaPantalla;

class TPantallaBancos : public TFormulario {
 public:
  TPantallaBancos();
  // File 402 created in the company.
  static void CrearFichero(TEmpresaPantalla& Empresa);

  TBarra* Barra1 = nullptr;
  TEntrada* Codigo = nullptr;
  TIban* Iban = nullptr;
  TEntrada* Nombre = nullptr;
  TRuta* Ruta = nullptr;
};
