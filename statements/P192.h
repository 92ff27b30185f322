#pragma once
// Screen 192 "Estado de flujos de efectivo normal": the cash-flow
// statement of the normal model, typed over its three official pages of
// the page-image base and kept as document 30. It reads no definition and
// no journal: the totals are plain sums, an exercise with its closing
// entry shows its stored document or takes the previous exercise's
// current amounts into the previous-year column, and every save and every
// print stores the screen. In an exercise without a closing entry the
// stored document is not shown; a print there leaves that document as it
// is rather than store the screen over it.

#include "statements/EstadoDocumento.h"

class TPaginasImagen;

class TF192 : public TFEstadoDocumento {
  Q_OBJECT

 public:
  explicit TF192(QWidget* Propietario = nullptr);

  TPaginasImagen* Paginas = nullptr;
  bool NoGraficos = false;
  int Pagina() const;
  // A stored document of an exercise without its closing entry that the
  // screen did not load: a print does not store over it.
  bool DocumentoSinMostrar = false;

  void Barra1Funcion(int Funcion) override;
  void CargarPeriodo() override;
  void LimpiarImportes();
  void LeerDocumentoAnterior();
  void VisualizarCasillasAnterior(bool Visible);
  void SoloActualChange();
  void AnteriorCompletoChange();

 protected:
  void PrimeraVez() override;

 private:
  void PonerAnoAnterior(const QString& Codigo);
};
