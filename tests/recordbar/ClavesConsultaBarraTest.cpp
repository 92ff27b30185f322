// Look-up fields as leading keys of a bar: their codes count in the values
// the next free number is taken under, as typed fields' do.

#include <gtest/gtest.h>

#include "controls/Entrada.h"
#include "controls/Formulario.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"

namespace {

TEST(ClavesConsultaBarra, LasClavesDeConsultaCuentanEnLosValoresPrevios) {
  TFormulario f;
  auto* periodo = new TEntradaConsulta(&f, &f, {.Name = QStringLiteral("Periodo"), .Barra = 1});
  auto* serie = new TEntradaConsulta(&f, &f, {.Name = QStringLiteral("Serie"), .Barra = 1});
  auto* numero = new TEntradaConsulta(&f, &f, {.Name = QStringLiteral("Numero"), .Barra = 1, .Tipo = ecEntero});
  auto* documento = new TEntrada(&f, &f, {.Name = QStringLiteral("Documento"), .Barra = 1, .Tipo = Entero});
  auto* b = new TBarra(&f, &f);
  b->Aplicar({.Name = QStringLiteral("Barra1"), .CampoClavePrimera = periodo, .CampoClaveSegunda = serie,
              .CampoClaveTercera = numero, .CampoClaveCuarta = documento});
  periodo->setText(QStringLiteral("2024"));
  serie->setText(QStringLiteral("A "));
  numero->setText(QStringLiteral("12"));
  EXPECT_EQ(b->ValoresClavesPrevias().toStdString(), QStringLiteral("2024ÿAÿ12").toStdString());
}

}  // namespace
