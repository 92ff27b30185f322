#pragma once
// Screen 41, "Terceros": the third parties (file 71) that entries,
// invoices, journals and account statements name, with their grid and the
// listing "Terceros". The window is taller on a screen of 1024 lines.

#include "ledger/PantallaTabla.h"

class TEntrada;

class TF41 : public TPantallaTabla {
  Q_OBJECT

 public:
  explicit TF41(QWidget* Propietario = nullptr);

  TEntrada* Codigo = nullptr;
  TEntrada* Nombre = nullptr;
  TEntrada* NIF = nullptr;
  TEntrada* Postal = nullptr;

  // The window's height: 632 with the application's Tamano1024, else 467.
  static int Altura(bool Tamano1024) { return Tamano1024 ? 632 : 467; }
};
