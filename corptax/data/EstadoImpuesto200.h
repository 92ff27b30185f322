#pragma once
// The screen fields of a corporate-tax return that its steps read and
// write, beside the box store, so that no step reaches a widget: the
// screen mirrors them. Later steps add their own fields here.

#include <QString>

struct TEstadoImpuesto200 {
  int Ejercicio = 0;
  // Code of the accounting period of the return: the key of its stored
  // rows and of the period's annex records.
  QString Periodo;
  // 1 ordinary, 2 complementary.
  int Complementaria = 1;
  // Page shown: 1 to 24, 0 the pre-calculation page.
  int Pagina = 1;
  // The file of the stored return: 140 ordinary, 150 complementary, 160
  // pre-calculation.
  int FicheroSoc = 140;
  // The file holding the previous period's return: 150, 140 or 0, and
  // that period's code.
  int FicheroSocA = 0;
  QString PeriodoAnterior;
  bool Cooperativa = false;  // company type 3
  bool UTE = false;          // company type 6, joint venture
  bool ModeloModificado = false;
  // Identification fields, set on every read or calculation.
  bool ExisteCierre = false;
  int TipodePlan = 0;  // 2 abridged accounts, otherwise SME
  int FechaInicial = 0;  // yyyymmdd
  double LimiteTipo = 0;
  // The 30 per cent amount of page 18bis.
  double Importe43 = 0;
  // The five profit and loss lines kept for page 18bis (lines 12, 8, 9,
  // 11 and 42 of the saved document), and whether the period has a saved
  // profit and loss document at all.
  double Importe175 = 0, Importe176 = 0, Importe177 = 0, Importe178 = 0, Importe179 = 0;
  bool HayDocumentoPyG = false;
  // The accounting result and the tax on profit read from the ledger, and
  // the reader's error text (empty when it read them).
  double ResultadoCon = 0;
  double ImpSociedades = 0;
  QString HayErrorConta;
};
