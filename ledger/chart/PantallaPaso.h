#pragma once
// A chart screen that takes what another screen handed over (a subaccount
// to show) each time it is activated again; the first activation is the
// screen's own (PrimeraVez), which calls FormActivate itself.

#include <QPointer>
#include <QString>

#include "controls/Formulario.h"
#include "recordbar/Barra.h"

class QEvent;

class TPantallaPaso : public TFormulario {
  Q_OBJECT

 protected:
  using TFormulario::TFormulario;

  // What an activation after the first takes over.
  virtual void FormActivate() {}

  bool event(QEvent* Evento) override;

  // The subaccount handed over (CuentaPaso), taken once: Marca set, the
  // code typed into Campo and read as the first key of Barra. False when
  // none was handed over, or when the screen is gone after the read.
  template <class TCampo>
  bool LeerCuentaPaso(TCampo* Campo, TBarra* Barra, bool& Marca) {
    QPointer<TPantallaPaso> yo(this);
    const QString codigo = TomarCuentaPaso();
    if (codigo.isEmpty()) return false;
    Marca = true;
    Campo->setText(codigo);
    Barra->SalidaCampoClave(1, Barra);
    return !yo.isNull();
  }

 private:
  // The subaccount handed over, cleared there; empty when none.
  static QString TomarCuentaPaso();
};
