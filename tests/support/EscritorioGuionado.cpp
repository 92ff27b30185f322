/*
 * Holds the one scripted desktop, created on first use and shared by all callers.
 */
#include "support/EscritorioGuionado.h"

TEscritorioGuionado& Escritorio() {
  static TEscritorioGuionado instancia;
  return instancia;
}
