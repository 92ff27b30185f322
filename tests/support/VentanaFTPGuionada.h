#pragma once
// The window of file transfers for tests: installed for the life of the
// object, it records what the window would have shown at each update and
// can run the test's action then (a click on the cancel image).

#include <QList>
#include <QString>
#include <functional>

#include "app/FormularioFTP.h"

struct TEstadoVentanaFTP {
  QString Mensaje;
  int Porcentaje1 = 0;
  int Porcentaje2 = 0;
  bool NoProcesoTotal = false;
};

class TVentanaFTPGuionada {
 public:
  TVentanaFTPGuionada();
  ~TVentanaFTPGuionada();

  // Windows made, and how many of them were shown.
  int Creadas = 0;
  int Mostradas = 0;
  int Cerradas = 0;
  // TipoProceso and BotonCancelar of the last window made.
  int TipoProceso = -1;
  bool BotonCancelar = false;
  QList<TEstadoVentanaFTP> Estados;
  // Run at each update, after it is recorded.
  std::function<void(TFormularioFTP&)> AlActualizar;
};
