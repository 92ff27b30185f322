#pragma once
// A one-line edit box whose text alignment can be chosen.

#include <QLineEdit>

#include "controls/Formulario.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TEditVZK : public QLineEdit, public TComponente {
  Q_OBJECT

 public:
  explicit TEditVZK(QWidget* Parent, TFormulario* Owner = nullptr);

  TAlignment Alineacion() const { return FAlineacion; }
  void setAlineacion(TAlignment Valor);

 private:
  TAlignment FAlineacion = taLeftJustify;
};
