#pragma once
// Screen 275 "Estado de flujos de efectivo normal [COOPERATIVA]": the
// cash-flow statement of cooperatives, typed over its three official pages
// and kept as document 42. It reads no definition and no journal: the
// totals are plain sums, an exercise with its closing entry shows its
// stored document or takes the previous exercise's current amounts into
// the previous-year column, every save and every print stores the screen
// (no check, no notice) and it prints on the three pages of the
// EFECTIVO_NORMAL template. In an exercise without a closing entry the
// stored document is not shown; a print there leaves that document as it
// is rather than store the screen over it.

#include "statements/EstadoCooperativa.h"

class TF275 : public TFEstadoCooperativa {
  Q_OBJECT

 public:
  explicit TF275(QWidget* Propietario = nullptr);

  // A stored document of an exercise without its closing entry that the
  // screen did not load: a print does not store over it.
  bool DocumentoSinMostrar = false;

  void Barra1Funcion(int Funcion) override;
  void CargarPeriodo() override;
  void CalcularDesdeContabilidad() override;
  void LeerDocumentoAnterior();
  void SoloActualChange();

 protected:
  void PrimeraVez() override;

 private:
  void OcultarOpciones();
  // The previous exercise's code, dates and headings from the chosen
  // period (ExisteAnterior when it has one and SoloActual is not ticked).
  void PonerAnterior();
};
