#pragma once
// Screen 80 "Balance de situación oficial PYME": the balance sheet of the
// PYME format of the 2010 forms on the statement document frame, with its
// breakdown buttons for the corporate-tax return (dialog TF80A).

#include <QList>

#include "statements/EstadoDocumento.h"
#include "statements/data/BalancePyme.h"

class TBotonGrafico;

class TF80 : public TFEstadoDocumento {
  Q_OBJECT

 public:
  explicit TF80(QWidget* Propietario = nullptr);

  // Boton1 to Boton5 by the current-year amounts (tags 1 to 5), Boton6 to
  // Boton10 by the previous year's (tags 11 to 15).
  QList<TBotonGrafico*> Botones;
  void Boton1Click(QObject* Sender);

 protected:
  // A balance sheet of another format with the same breakdown buttons.
  TF80(const TMiembroEstado& Miembro, const QList<TDesgloseMiembro>& Desgloses, QWidget* Propietario);

 private:
  const QList<TDesgloseMiembro>& desgloses_;
};
