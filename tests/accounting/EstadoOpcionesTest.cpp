// The menu options' states by the company's parameters: the exact lists of
// removed, hidden and disabled options (with their reasons) for a few
// parameter sets.

#include <gtest/gtest.h>

#include <algorithm>

#include "accounting/EstadoOpciones.h"

namespace {

const QString kAnalitica = QStringLiteral("Puede activar la Contabilidad Analítica en los Parámetros del Programa");
const QString kPresupuestaria =
    QStringLiteral("Puede activar la Contabilidad Presupuestaria en los Parámetros del Programa");

// Everything on, the ribbon, the 2015 windows and books format 7: only the
// fixed hides and removals.
TCondicionesOpciones Completo() {
  TCondicionesOpciones c;
  c.Digitalizacion = c.SubiraWeb = c.Deposito = c.Sociedades = true;
  c.FormatoLibros = 7;
  c.Version2015 = true;
  c.DigitosAuxiliar = 4;
  c.Vencimientos = true;
  c.EnlaceNominas = c.EnlaceFacturacion = true;
  c.Ribbon = true;
  c.Analitica = c.Presupuestaria = true;
  return c;
}

struct TCaso {
  const char* Nombre;
  void (*Cambiar)(TCondicionesOpciones&);
  QList<int> Quitadas;  // beyond the fixed removals and 318, 552
  QList<QPair<int, QString>> Desabilitadas;
};

class EstadoOpciones : public ::testing::TestWithParam<TCaso> {};

QList<int> Ordenada(QList<int> l) {
  std::sort(l.begin(), l.end());
  l.erase(std::unique(l.begin(), l.end()), l.end());
  return l;
}

TEST_P(EstadoOpciones, ListasExactas) {
  TCondicionesOpciones c = Completo();
  GetParam().Cambiar(c);
  const TEstadoOpciones e = CalcularEstadoOpciones(c);
  EXPECT_EQ(e.Ocultas, QList<int>({70, 134, 135, 136, 138, 153}));
  EXPECT_EQ(Ordenada(e.Quitadas), Ordenada(QList<int>{407} + GetParam().Quitadas));
  EXPECT_EQ(e.Desabilitadas, GetParam().Desabilitadas);
}

const QList<int> kBase = {318, 552};

INSTANTIATE_TEST_SUITE_P(
    Casos, EstadoOpciones,
    ::testing::Values(
        TCaso{"Completo", [](TCondicionesOpciones&) {}, kBase, {}},
        TCaso{"SinDigitalizacion", [](TCondicionesOpciones& c) { c.Digitalizacion = false; }, kBase + QList<int>{180}, {}},
        TCaso{"SinSubidaWeb", [](TCondicionesOpciones& c) { c.SubiraWeb = false; }, kBase + QList<int>{570}, {}},
        TCaso{"SinDepositoNiProducto", [](TCondicionesOpciones& c) { c.Deposito = false; }, kBase + QList<int>{317}, {}},
        TCaso{"SinDepositoConProducto",
              [](TCondicionesOpciones& c) {
                c.Deposito = false;
                c.ProductoDeposito = true;
              },
              kBase, {}},
        TCaso{"SinSociedades", [](TCondicionesOpciones& c) { c.Sociedades = false; }, kBase + QList<int>{319}, {}},
        TCaso{"SociedadesConTraspasoHecho", [](TCondicionesOpciones& c) { c.Conversion12 = true; },
              kBase + QList<int>{574}, {}},
        TCaso{"MenuClasicoSinLibros90",
              [](TCondicionesOpciones& c) { c.Ribbon = false; }, {552, 425, 513}, {}},
        TCaso{"Libros90Oficiales2",
              [](TCondicionesOpciones& c) {
                c.Librosdel90 = true;
                c.LibrosOficiales = 2;
              },
              {552, 61, 62, 102, 108, 106, 113}, {}},
        TCaso{"Libros90Oficiales3",
              [](TCondicionesOpciones& c) {
                c.Librosdel90 = true;
                c.LibrosOficiales = 3;
              },
              {552, 26, 32, 61, 62, 102, 108}, {}},
        TCaso{"Formato2", [](TCondicionesOpciones& c) { c.FormatoLibros = 2; }, kBase + QList<int>{523, 528, 571, 572, 573}, {}},
        TCaso{"Formato4", [](TCondicionesOpciones& c) { c.FormatoLibros = 4; }, kBase + QList<int>{523, 527, 528, 572, 573}, {}},
        TCaso{"Formato1", [](TCondicionesOpciones& c) { c.FormatoLibros = 1; }, kBase + QList<int>{527, 528, 571, 572, 573}, {}},
        TCaso{"Formato3Sin2015",
              [](TCondicionesOpciones& c) {
                c.FormatoLibros = 3;
                c.Version2015 = false;
              },
              kBase + QList<int>{523, 527, 250, 251, 252, 253, 254, 255, 256, 571, 572, 573}, {}},
        TCaso{"Formato5Sin2015",
              [](TCondicionesOpciones& c) {
                c.FormatoLibros = 5;
                c.Version2015 = false;
              },
              kBase + QList<int>{528, 250, 251, 252, 253, 254, 255, 256, 571, 572, 573}, {}},
        TCaso{"SinAuxiliaresNiVencimientos",
              [](TCondicionesOpciones& c) {
                c.DigitosAuxiliar = 0;
                c.Vencimientos = false;
              },
              kBase + QList<int>{74, 310, 12}, {}},
        TCaso{"SoloNominas", [](TCondicionesOpciones& c) { c.EnlaceFacturacion = false; }, kBase + QList<int>{418}, {}},
        TCaso{"SoloFacturacion", [](TCondicionesOpciones& c) { c.EnlaceNominas = false; }, kBase + QList<int>{420}, {}},
        TCaso{"SinEnlacesRibbon",
              [](TCondicionesOpciones& c) { c.EnlaceNominas = c.EnlaceFacturacion = false; },
              {318, 418, 420}, {{553, QString()}, {558, QString()}}},
        TCaso{"SinEnlacesClasico",
              [](TCondicionesOpciones& c) {
                c.EnlaceNominas = c.EnlaceFacturacion = false;
                c.Ribbon = false;
              },
              {425, 513, 418, 420, 301}, {{553, QString()}, {558, QString()}}},
        TCaso{"SinAnaliticaNiPresupuestariaRibbon",
              [](TCondicionesOpciones& c) { c.Analitica = c.Presupuestaria = false; }, kBase + QList<int>{546}, {}},
        TCaso{"SinAnaliticaRibbon", [](TCondicionesOpciones& c) { c.Analitica = false; }, kBase,
              {{33, kAnalitica}, {9, kAnalitica}, {10, kAnalitica}, {43, kAnalitica}, {112, kAnalitica}, {13, kAnalitica}}},
        TCaso{"SinPresupuestariaRibbon", [](TCondicionesOpciones& c) { c.Presupuestaria = false; }, kBase,
              {{132, kPresupuestaria}, {118, kPresupuestaria}, {119, kPresupuestaria}, {133, kPresupuestaria},
               {201, kPresupuestaria}}},
        TCaso{"SinAnaliticaNiPresupuestariaClasico",
              [](TCondicionesOpciones& c) {
                c.Analitica = c.Presupuestaria = false;
                c.Ribbon = false;
              },
              {552, 425, 513, 302, 308}, {}}),
    [](const ::testing::TestParamInfo<TCaso>& i) { return std::string(i.param.Nombre); });

}  // namespace
