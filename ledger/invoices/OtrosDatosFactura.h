#pragma once
// "Otros datos" of an invoice (TF07OtrosDatos issued, TF08OtrosDatos
// received): the Modelo 340 and 347 data, the deductible VAT and the cash
// criterion, columns of the invoice's header in file 6. One implementation
// over the invoice screen's side. The dialog's bar reads the header by the
// invoice's key; on a stored invoice "Grabar datos" writes the columns at
// once (after the period and month checks of a save) and closes; however
// it closes, the values go back to the invoice screen, marked as modified
// when they were not saved.

#include "ledger/entries/CabeceraPantalla.h"

class TPantallaFacturas;

class TDialogoOtrosDatos : public TFormulario {
  Q_OBJECT

 public:
  explicit TDialogoOtrosDatos(TPantallaFacturas* Factura);

  // Reads the invoice's header and shows the invoice screen's values.
  void FormActivate();
  // The invoice screen's hidden fields into the dialog, and back.
  void CargarOtrosDatos();
  void TraspasarOtrosDatos();
  // Each of those fields copied into the dialog (Traer) or back.
  void CopiarOtrosDatos(bool Traer);
  // The 340 fields shown unless "No incluir" is ticked, and the heights.
  void VisualizarDatos340();
  void Barra1Funcion(int Funcion);
  void Barra1AntesdeGrabar(bool& NoGrabar);
  void Barra1DespuesdeGrabar();
  void Barra1DespuesdeLeer();
  // Shows the dialog modally, filled.
  void Ejecutar();

  bool SehaGrabado = false;
  // The bar is hidden on an invoice not stored yet.
  bool SinBarra = false;

  TBarra* Barra1 = nullptr;
  TEntrada* Ejercicio = nullptr;
  TEntrada* Serie = nullptr;
  TEntrada* Documento = nullptr;
  QGroupBox* PanelModelo340 = nullptr;
  TEntrada* NoIncluir340 = nullptr;
  TEntradaConsulta* Clave340 = nullptr;
  QLabel* Label340 = nullptr;
  TEntrada* Factura340 = nullptr;
  TEntrada* Primera340 = nullptr;
  TEntrada* Ultima340 = nullptr;
  TEntrada* Intracomunitarias340 = nullptr;
  TEntrada* OtrasFacturas340 = nullptr;
  TEntrada* Plazo340 = nullptr;
  TEntrada* Descripcion340 = nullptr;
  TEntrada* BienInversion340 = nullptr;  // received only
  TEntrada* Prorrata340 = nullptr;       // received only
  TEntrada* Identificacion340 = nullptr; // received only
  TEntrada* Bien340 = nullptr;           // received only
  TEntrada* Fecha340 = nullptr;          // received only
  TEntrada* Dua340 = nullptr;            // received only
  TEntradaConsulta* Aduana340 = nullptr; // received only
  TEntrada* NoIncluir347 = nullptr;
  TEntrada* Inmuebles347 = nullptr;  // issued only
  TEntrada* IVADeducible = nullptr;
  TEntrada* CriterioCaja = nullptr;

 protected:
  void done(int Resultado) override;

 private:
  void FormClose();
  TPantallaFacturas* FFactura = nullptr;
  bool FRecibida = false;
  bool FCerrado = false;
};

class TF07OtrosDatos : public TDialogoOtrosDatos {
  Q_OBJECT

 public:
  explicit TF07OtrosDatos(TPantallaFacturas* Factura) : TDialogoOtrosDatos(Factura) {}
};

class TF08OtrosDatos : public TDialogoOtrosDatos {
  Q_OBJECT

 public:
  explicit TF08OtrosDatos(TPantallaFacturas* Factura) : TDialogoOtrosDatos(Factura) {}
};
