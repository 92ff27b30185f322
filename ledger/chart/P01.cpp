/*
 * Sets up the shared level screen for file 1.
 */
#include "ledger/chart/P01.h"

#include "recordbar/Barra.h"

TF01::TF01(QWidget* Propietario) : TPantallaNivel1990(Propietario, 1) {
  CompletarNivel();
  Loaded();
}
