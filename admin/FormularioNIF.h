#pragma once
// The register of tax identities "N.I.F." (common file 45001), which the
// programs of the family share: one record per tax id with its fiscal and
// trade names, address, postcode, town, province and country, kept with
// the record bar's cycle (F1 save, F2 delete, F3 new). A postcode proposes
// its town from the common postcode file (45005) and the name of its
// province; a town typed for a postcode is stored there for the next time.

#include "controls/Formulario.h"

class TBarra;
class TEntrada;
class TEntradaConsulta;
class TTabla;

class TVentanaNIF final : public TFormulario {
  Q_OBJECT

 public:
  explicit TVentanaNIF(QWidget* Parent = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* NIF = nullptr;
  TEntrada* NombreFiscal = nullptr;
  TEntrada* NombreComercial = nullptr;
  TEntrada* Direccion = nullptr;
  TEntrada* Postal = nullptr;
  TEntrada* Poblacion = nullptr;
  TEntrada* Provincia = nullptr;
  TEntradaConsulta* Pais = nullptr;
  // The telephone is kept with the record but not shown.
  TEntrada* Telefono = nullptr;
  TTabla* Tabla1 = nullptr;
};

class TFormularioNIF {
 public:
  // Sizes the window for the display, initialises its bar on the
  // application object and shows it modally; the window goes when it
  // closes.
  void Execute(QWidget* Propietario = nullptr);
};
