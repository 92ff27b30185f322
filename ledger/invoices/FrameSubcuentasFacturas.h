#pragma once
// A further income or expense line of the invoice registers: a frame on
// the screen's counterpart panel with the line's subaccount, concept and
// amount. Its fields belong to the screen (bound to the invoice's bar
// without a column, as the main line's are) and carry the line's number k
// in their Tag, so that the screen's handlers serve every line.

#include <QFrame>

#include "ledger/entries/CabeceraPantalla.h"

struct TLadoFactura;

class TSubcuentasFacturas : public QFrame, public TComponente {
  Q_OBJECT

 public:
  // Line k (from 1) named "FrameS" + (k - 1) on Parent at left 6, top
  // 25 x k + 32.
  TSubcuentasFacturas(TFormulario* Owner, QWidget* Parent, int k, const TLadoFactura& Lado);

  QWidget* PanelFondo = nullptr;
  TEntradaConsulta* SubcuentaDetalle = nullptr;
  TEntrada* ConceptoDetalle = nullptr;
  TEntrada* ImporteDetalle = nullptr;
};
