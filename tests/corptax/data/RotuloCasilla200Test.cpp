// The caption a box shows before it on the return screen and the draft:
// the catalogue's own caption first, the form's box number for a numbered
// box (the changes-in-equity boxes of pages 10 and 11 less their 2000),
// the field's text for the identification and list fields, nothing for a
// label that shows its own text.

#include <gtest/gtest.h>

#include "corptax/data/Diseno200.h"
#include "corptax/data/RotuloCasilla200.h"

namespace {

struct TCasoRotulo {
  const char* Nombre;
  int Pagina;
  const char* Titulo;
  const char* Rotulo;
};

class RotuloCasilla200Test : public ::testing::TestWithParam<TCasoRotulo> {};

TEST_P(RotuloCasilla200Test, ComoLoMuestraLaPantalla) {
  const TCasoRotulo& k = GetParam();
  TDefinicionCasilla200 d;
  d.Nombre = QString::fromLatin1(k.Nombre);
  d.Pagina = k.Pagina;
  d.Titulo = QString::fromUtf8(k.Titulo);
  EXPECT_EQ(RotuloCasilla200(d).toStdString(), k.Rotulo) << k.Nombre;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RotuloCasilla200Test,
    ::testing::Values(TCasoRotulo{"B0552", 13, "", "Casilla 00552"}, TCasoRotulo{"C1010A", 1, "", "Casilla 01010 A"},
                      TCasoRotulo{"T0558", 13, "", "Total 00558"}, TCasoRotulo{"P0552", 0, "BASE IMPONIBLE", "BASE IMPONIBLE"},
                      TCasoRotulo{"B2345", 10, "", "Casilla 00345"}, TCasoRotulo{"B2345", 12, "", "Casilla 02345"},
                      TCasoRotulo{"T14_5", 14, "", "Total 5 de la página 14"},
                      TCasoRotulo{"EtiEjercicio2", 24, "", "Ejercicio"}, TCasoRotulo{"Telefono1", 1, "", "Teléfono"},
                      TCasoRotulo{"NIF13", 13, "", "N.I.F."}, TCasoRotulo{"NAE", 1, "", "Código CNAE"},
                      TCasoRotulo{"AdmCod2", 24, "", "Código de administración"},
                      TCasoRotulo{"Importe10_B1_3", 2, "", "Importe"}, TCasoRotulo{"Label7", 1, "", ""}));

}  // namespace
