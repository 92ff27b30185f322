/*
 * Checks the functions that treat text lines as a small table, with an amount in the last 11
 * columns and text in those before. Amounts are summed or changed from pesetas to euros, and the
 * text part is justified or fitted to its width. The last test edits a list of lines by index and
 * works out cursor positions in the joined text. The line length is passed on each call, so the
 * text width follows from it.
 */
#include "common/LineasMemoria.h"

#include <gtest/gtest.h>

namespace {

// A line of MaxLongitud 60 with Texto in its 49 text columns and Importe in
// its last 11.
QString Linea60(const QString& Texto, const QString& Importe) {
  // leftJustified and rightJustified pad but do not cut, so a text over 49 or an amount over 11
  // characters would shift the columns.
  return Texto.leftJustified(49, QLatin1Char(' ')) + Importe.rightJustified(11, QLatin1Char(' '));
}

struct CasoCalculo {
  const char* Nombre;
  QStringList Lineas;
  double Suma;
};

class CalculoLineasTest : public ::testing::TestWithParam<CasoCalculo> {};

TEST_P(CalculoLineasTest, SumaLaColumnaDeImportes) {
  EXPECT_DOUBLE_EQ(CalculoLineas(GetParam().Lineas, 60), GetParam().Suma);
}

// The minus may stand before or after the amount, and points group thousands. An empty, missing or
// unreadable amount adds 0: 2000.25 - 500.25 + 0 is 1500.
INSTANTIATE_TEST_SUITE_P(
    Casos, CalculoLineasTest,
    ::testing::Values(
        CasoCalculo{"MenosDetras", {Linea60("Cargo", "1.234,50-")}, -1234.50},
        CasoCalculo{"ColumnaVacia", {Linea60("Solo texto", "")}, 0},
        CasoCalculo{"LineaCorta", {QStringLiteral("Sin columna de importe")}, 0},
        CasoCalculo{"SumaYResta",
                    {Linea60("Abono", "2.000,25"), Linea60("Cargo", "-500,25"), Linea60("", "x")},
                    1500.0},
        CasoCalculo{"NoNumero", {Linea60("Texto", "abc")}, 0}),
    [](const auto& info) { return std::string(info.param.Nombre); });

TEST(DevolverEurosLineas, PesetasAEurosAlineadosAlaDerecha) {
  // 166.386 is read as 166386 pesetas, which make 1.000,00 euros. A zero amount and a line without
  // the column stay untouched.
  QStringList lineas{Linea60("Importe", "166.386"), Linea60("Cero", "0"), QStringLiteral("Corta")};
  const QStringList antes = lineas;
  DevolverEurosLineas(lineas, 60);
  EXPECT_EQ(lineas.at(0), QStringLiteral("Importe").leftJustified(49) + QStringLiteral("   1.000,00"));
  EXPECT_EQ(lineas.at(1), antes.at(1));
  EXPECT_EQ(lineas.at(2), antes.at(2));
}

struct CasoLinea {
  const char* Nombre;
  QString Linea;
  int MaxLongitud;
  QString Justificada;
  QString Ajustada;
};

class LineaTest : public ::testing::TestWithParam<CasoLinea> {};

TEST_P(LineaTest, F8JustificaF11Ajusta) {
  const CasoLinea& c = GetParam();
  EXPECT_EQ(JustificarTextoLinea(c.Linea, c.MaxLongitud), c.Justificada);
  EXPECT_EQ(AjustarTextoLinea(c.Linea, c.MaxLongitud), c.Ajustada);
}

// Length 20 leaves 9 text columns. "A B C" takes 5, so the 4 spare blanks go two to each gap; with
// 21 the fifth goes to the first gap. A longer text is left alone by the first function and cut to
// 9 by the second.
INSTANTIATE_TEST_SUITE_P(
    Casos, LineaTest,
    ::testing::Values(
        CasoLinea{"DosHuecosExactos", "A B C", 20, "A   B   C", "A B C    "},
        CasoLinea{"ElPrimerHuecoUnoMas", "A B C", 21, "A    B   C", "A B C     "},
        CasoLinea{"SoloResto", "AB CD EF", 20, "AB  CD EF", "AB CD EF "},
        CasoLinea{"SinBlancos", "ABC", 20, "ABC", "ABC      "},
        CasoLinea{"YaMasLarga", "A B C D E F", 20, "A B C D E F", "A B C D E"},
        CasoLinea{"Vacia", "", 20, "", "         "}),
    [](const auto& info) { return std::string(info.param.Nombre); });

TEST(LineasRelacionadas, InsertarBorrarYCursorEnLaMismaLinea) {
  QStringList l{QStringLiteral("uno"), QString(), QStringLiteral("tres")};
  InsertarLineaRelacionada(l, 1);
  EXPECT_EQ(l, (QStringList{QStringLiteral("uno"), QString(), QString(), QStringLiteral("tres")}));
  // An index past the end adds the line at the end, whereas deleting past the end, below, does
  // nothing.
  InsertarLineaRelacionada(l, 9);
  EXPECT_EQ(l.size(), 5);
  BorrarLineaRelacionada(l, 4);
  BorrarLineaRelacionada(l, 9);
  BorrarLineaRelacionada(l, 1);
  EXPECT_EQ(l, (QStringList{QStringLiteral("uno"), QString(), QStringLiteral("tres")}));
  // "uno\n\ntres": line 0 ends at 3, line 1 at 4, line 2 at 9.
  EXPECT_EQ(PosicionCursorLinea(l, 0), 3);
  EXPECT_EQ(PosicionCursorLinea(l, 1), 4);
  EXPECT_EQ(PosicionCursorLinea(l, 2), 9);
  // An index past the last line gives the end of the last one, and an empty list gives 0.
  EXPECT_EQ(PosicionCursorLinea(l, 7), 9);
  EXPECT_EQ(PosicionCursorLinea({}, 3), 0);
}

}  // namespace
