#pragma once
// The frame of the normal cooperative statement screens (271 and its
// siblings) on the page-image base: an exercise counts as closed only by
// its closing entry; the statement is always computed from the ledger (the
// mode without ledger only hides the options, never the D-mark choice);
// function 1 stores only after a change, a changed note counting as one;
// the notices after a save and a delete are left out while a return opened
// the main window's hand-over (AnoSOCPaso), and no return is ever called
// back; outputs store nothing; function 13 always opens the definitions;
// printing copies the pages of the form's template into one report.

#include <QString>

#include "statements/EstadoPaginas.h"
#include "statements/ImpresionPlantilla.h"

class TFEstadoCooperativa : public TFEstadoPaginas {
  Q_OBJECT

 public:
  TFEstadoCooperativa(const TMiembroEstado& Miembro, const TDisposicionPaginas& Disposicion,
                      const TImpresionPlantilla& Impresion, QWidget* Propietario);

  void Barra1Funcion(int Funcion) override;
  void ListarModelo() override;
  const TImpresionPlantilla& Impresion() const { return impresion_; }
  // A delete's notice comes before the boxes are emptied.
  bool AvisoAntesDeVaciar = false;

 protected:
  void PrimeraVez() override;
  // The notices are left out while the main window's hand-over names a
  // return.
  static bool AbiertoDesdeImpuesto();

 private:
  TImpresionPlantilla impresion_;
};
