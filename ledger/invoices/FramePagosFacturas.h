#pragma once
// A further collection or payment line of the invoice registers: a frame
// on the screen's payment panel with the line's period, series, document,
// subaccount, date, concept and amount, its two further-data buttons and
// the hidden medium, description, cash mark and changed mark. Its fields
// belong to the screen (bound to the invoice's bar without a column) and
// carry the line's number k in their Tag.

#include <QFrame>

#include "ledger/entries/CabeceraPantalla.h"

class TPagosFacturas : public QFrame, public TComponente {
  Q_OBJECT

 public:
  // Line k (from 1) named "FrameP" + (k - 1) on Parent at left 6, top
  // 25 x k + 32.
  TPagosFacturas(TFormulario* Owner, QWidget* Parent, int k);

  QWidget* PanelFondo = nullptr;
  TEntradaConsulta* PeriodoPago = nullptr;
  TEntradaConsulta* SeriePago = nullptr;
  TEntrada* DocumentoPago = nullptr;
  TEntradaConsulta* SubcuentaPago = nullptr;
  TEntrada* FechaPago = nullptr;
  TEntrada* ConceptoPago = nullptr;
  TEntrada* ImportePago = nullptr;
  QToolButton* BotonOtrosPagoSI = nullptr;
  QToolButton* BotonOtrosPagoNO = nullptr;
  TEntrada* DescripcionPago = nullptr;
  TEntrada* MedioPago = nullptr;
  TEntrada* MetalicoPago = nullptr;
  TEntrada* ModificadoPago = nullptr;
};
