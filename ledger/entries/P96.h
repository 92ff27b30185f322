#pragma once
// Screen 96, "Configuracion del registro": the layout of the fixed-position
// invoice file that screen 94 imports (file 58, always record 1): the first
// and last character positions of every field, the decimal separator and
// the default folder and file name. F1 saves it.

#include <QList>

#include "ledger/entries/CabeceraPantalla.h"

class TF96 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF96(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Codigo = nullptr;
  // The position fields, two a pair (first, last), in the order of the
  // layout (accounting/ImportacionFacturas.h, ParesDiseno).
  QList<TEntrada*> Posiciones;
  TEntrada* Directorio = nullptr;
  TEntrada* NombreFichero = nullptr;
  TEntrada* Separador = nullptr;

  // The first and last position fields of a pair, by its column prefix.
  TEntrada* Desde(const char* Prefijo) const;
  TEntrada* Hasta(const char* Prefijo) const;

  void Barra1AntesdeGrabar(bool& NoGrabar);
  // Shows layout 1 (a new one when it is not there yet).
  void LeerConfiguracion();

 protected:
  void PrimeraVez() override;

 private:
  int Indice(const char* Prefijo) const;
};
