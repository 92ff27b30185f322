/*
 * Maps the chosen alignment onto Qt's flags, always centred vertically.
 */
#include "controls/EditVZK.h"

TEditVZK::TEditVZK(QWidget* Parent, TFormulario* Owner) : QLineEdit(Parent), TComponente(Owner, this) {
  // Must match FAlineacion's initial taLeftJustify, since the setter returns early on an equal
  // value.
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TEditVZK::setAlineacion(TAlignment Valor) {
  if (Valor == FAlineacion) return;
  FAlineacion = Valor;
  const Qt::Alignment horizontal = Valor == taRightJustify ? Qt::AlignRight
                                   : Valor == taCenter     ? Qt::AlignHCenter
                                                           : Qt::AlignLeft;
  setAlignment(horizontal | Qt::AlignVCenter);
}
