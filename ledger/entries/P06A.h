#pragma once
// "Búsqueda de un documento contable" / "Copia de un documento contable":
// the modal dialog that lists the entries of a period and series so that
// one is chosen, either to be shown on the entry screen or to be copied
// into the new entry typed there. It exchanges the choice through the
// entry screen's BuscarEjercicio, BuscarSerie, BuscarDocumento (0: none
// chosen) and BuscaroCopiar (true: search).

#include "controls/Formulario.h"

class TBarra;
class TEntrada;
class TEntradaConsulta;
class TF06;
class TTabla;

class TF06A : public TFormulario {
  Q_OBJECT

 public:
  explicit TF06A(TF06* Duena);

  // Shows the dialog modally; true when an entry was chosen.
  bool Ejecutar();
  // The period and series of the entry screen on the keys, and the grid
  // listing their entries.
  void Preparar();

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Ejercicio = nullptr;
  TEntradaConsulta* Serie = nullptr;
  TEntrada* Documento = nullptr;
  TTabla* Tabla1 = nullptr;

 private:
  void EjercicioSalidaconCambio();
  void SerieSalidaconCambio();
  void Barra1DespuesdeLeer();
  TF06* FDuena = nullptr;
};
