/*
 * Looks up a form's bound controls and its bar by bar number, 0 meaning no bar in both searches,
 * and compares control values.
 */
#include "controls/ControlDatos.h"

#include <algorithm>

#include "controls/Formulario.h"
#include "platform/db/ConjuntoDatos.h"

QList<TControlDatos*> ControlesDeDatos(const TFormulario& Formulario, int NumeroBarra) {
  QList<TControlDatos*> controles;
  for (TComponente* c : Formulario.Components()) {
    auto* control = dynamic_cast<TControlDatos*>(c);
    if (control && NumeroBarra != 0 && control->Barra() == NumeroBarra) controles.append(control);
  }
  // The sort has to be stable: controls of the same kind must keep their component order.
  std::stable_sort(controles.begin(), controles.end(), [](TControlDatos* a, TControlDatos* b) {
    return a->ClaseControl() < b->ClaseControl();
  });
  return controles;
}

TInterfazBarra* BarraDeFormulario(const TFormulario* Formulario, int Numero) {
  if (!Formulario || Numero == 0) return nullptr;
  return dynamic_cast<TInterfazBarra*>(
      Formulario->FindComponent(QStringLiteral("Barra") + QString::number(Numero)));
}

bool EsNuloOVacio(const QVariant& Valor) { return !Valor.isValid() || Valor.isNull(); }

bool ValoresIguales(const QVariant& A, const QVariant& B) {
  const bool nuloA = EsNuloOVacio(A);
  const bool nuloB = EsNuloOVacio(B);
  if (nuloA || nuloB) return nuloA && nuloB;
  if (EsNumero(A) && EsNumero(B)) return A.toDouble() == B.toDouble();
  if (EsNumero(A) || EsNumero(B)) {
    const QVariant& numero = EsNumero(A) ? A : B;
    const QString texto = (EsNumero(A) ? B : A).toString().trimmed();
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    return ok && valor == numero.toDouble();
  }
  return A.toString() == B.toString();
}
