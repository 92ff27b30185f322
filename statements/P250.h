#pragma once
// Screen 250 "Balance de situación oficial PYME": the PYME balance sheet of
// the 2014 forms over its three official pages, computed from the journal
// through kind 14 or read from document 5, checked side against side, saved,
// deleted and handed back to the corporate-tax return that opened it;
// definitions on function 13 with page code 1.

#include <QList>

#include "statements/EstadoPaginas.h"

class TBotonGrafico;

class TF250 : public TFEstadoPaginas {
  Q_OBJECT

 public:
  explicit TF250(QWidget* Propietario = nullptr);

  // The Modelo 200 breakdown buttons: Boton1 to Boton5 by the current-year amounts (tags 1 to 5), Boton6 to
  // Boton10 by the previous year's (tags 11 to 15).
  QList<TBotonGrafico*> Botones;
  void Boton1Click(QObject* Sender);
};
