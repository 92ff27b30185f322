// The line catalogue of the definition screen: the lines of every kind,
// the field names, the lines that a kind lacks, the hidden lines and the
// breakdown dialogs, and the captions kept as the screen shows them.

#include <gtest/gtest.h>

#include <QSet>

#include "statements/data/CatalogoDefiniciones.h"

namespace {

struct CasoLineas {
  int tipo;
  int lineas;
};

class LineasPorTipo : public ::testing::TestWithParam<CasoLineas> {};

TEST_P(LineasPorTipo, CuentaYSinRepetir) {
  const QList<int> n = LineasCatalogo(GetParam().tipo);
  EXPECT_EQ(n.size(), GetParam().lineas);
  EXPECT_EQ(QSet<int>(n.cbegin(), n.cend()).size(), n.size()) << "a NUM twice in kind " << GetParam().tipo;
}

INSTANTIATE_TEST_SUITE_P(
    Catalogo, LineasPorTipo,
    ::testing::Values(CasoLineas{13, 50}, CasoLineas{14, 58}, CasoLineas{15, 52}, CasoLineas{16, 61},
                      CasoLineas{17, 117}, CasoLineas{18, 65}, CasoLineas{19, 16}, CasoLineas{20, 12},
                      CasoLineas{21, 14}, CasoLineas{22, 12}, CasoLineas{23, 11}, CasoLineas{24, 61},
                      CasoLineas{25, 24}, CasoLineas{26, 10}, CasoLineas{27, 11}, CasoLineas{28, 59},
                      CasoLineas{29, 24}, CasoLineas{30, 10}, CasoLineas{31, 114}, CasoLineas{32, 43},
                      CasoLineas{33, 12}, CasoLineas{34, 11}, CasoLineas{50, 15}, CasoLineas{60, 48},
                      CasoLineas{70, 30}, CasoLineas{1, 0}, CasoLineas{99, 0}),
    [](const auto& i) { return "Tipo" + std::to_string(i.param.tipo); });

TEST(Catalogo, NovecientasCuarentaLineasEnElOrdenDeCarga) {
  EXPECT_EQ(TotalLineasCatalogo(), 940);
  QList<int> orden;
  for (const TTipoCatalogo& t : TiposCatalogo()) orden << t.Tipo;
  EXPECT_EQ(orden, (QList<int>{14, 13, 23, 16, 15, 21, 22, 17, 18, 19, 20, 60, 70, 50, 24, 25, 26, 27, 28, 29, 30,
                               31, 32, 33, 34}));
}

struct CasoCampo {
  const char* campo;
  int tipo;
  int numero;
};

class NombreDeCampo : public ::testing::TestWithParam<CasoCampo> {};

TEST_P(NombreDeCampo, IdaYVuelta) {
  int tipo = -1, numero = -1;
  const bool hay = LineaDeCampo(QString::fromLatin1(GetParam().campo), tipo, numero);
  EXPECT_EQ(hay, GetParam().tipo != 0);
  if (!hay) return;
  EXPECT_EQ(tipo, GetParam().tipo);
  EXPECT_EQ(numero, GetParam().numero);
  EXPECT_EQ(CampoCatalogo(tipo, numero), QString::fromLatin1(GetParam().campo));
}

INSTANTIATE_TEST_SUITE_P(
    Catalogo, NombreDeCampo,
    ::testing::Values(CasoCampo{"Cuentas104", 14, 104}, CasoCampo{"Memoria6_116", 60, 116},
                      CasoCampo{"BalanceNorCooperativa104", 31, 104}, CasoCampo{"PyGNormal62", 18, 62},
                      CasoCampo{"EstadoNormal59100", 19, 59100}, CasoCampo{"Memoria10_21", 50, 21},
                      CasoCampo{"PyGPymCooperativa33", 29, 33}, CasoCampo{"PyGPyme58", 0, 0},
                      CasoCampo{"PatrimonioPyme10", 0, 0}, CasoCampo{"BalanceNorCooperativa1", 0, 0},
                      CasoCampo{"Cuentas0104", 0, 0}, CasoCampo{"Cuentas", 0, 0}, CasoCampo{"Memoria7_126", 0, 0}),
    [](const auto& i) { return std::string(i.param.campo); });

// Lines that a kind lacks where the screen shows a heading or a total.
TEST(Catalogo, LineasQueFaltan) {
  EXPECT_FALSE(LineaCatalogo(23, 10));
  EXPECT_TRUE(LineaCatalogo(23, 11));
  EXPECT_TRUE(LineaCatalogo(15, 58));
  EXPECT_FALSE(LineaCatalogo(13, 58));
  EXPECT_FALSE(LineaCatalogo(18, 58));
  EXPECT_FALSE(LineaCatalogo(26, 7));
  for (int n : {2, 9, 10}) EXPECT_FALSE(LineaCatalogo(33, n)) << n;
  EXPECT_EQ(LineasCatalogo(31).value(0), 3);
  EXPECT_EQ(LineasCatalogo(17).value(0), 3);
  EXPECT_EQ(NumeroRejilla(1, 1, 6), 116);
  EXPECT_TRUE(LineaCatalogo(60, 228));
  EXPECT_FALSE(LineaCatalogo(60, 109));
  EXPECT_TRUE(LineaCatalogo(70, 225));
}

TEST(Catalogo, LineasOcultas) {
  const TFilaCatalogo* l = LineaCatalogo(17, 140);
  ASSERT_TRUE(l);
  EXPECT_TRUE(l->Oculta);
  EXPECT_TRUE(l->Texto.isEmpty());
  // Breakdown lines are hidden and stand beside their statement line.
  const TFilaCatalogo* d = LineaCatalogo(16, 37);
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->Oculta);
  EXPECT_EQ(d->Junto, 15);
  EXPECT_EQ(LineaCatalogo(14, 37)->Junto, 14);
  EXPECT_EQ(LineaCatalogo(18, 81)->Junto, 49);
  EXPECT_FALSE(LineaCatalogo(14, 2)->Oculta);
  // Nothing else of kinds without breakdowns is hidden.
  for (int tipo : {19, 24, 31, 50, 60})
    for (const TFilaCatalogo& f : FilasCatalogo(tipo)) EXPECT_FALSE(f.Oculta) << tipo << "/" << f.Numero;
  // The hidden lines come after every shown one.
  bool oculta = false;
  for (const TFilaCatalogo& f : FilasCatalogo(13)) {
    if (f.Oculta) oculta = true;
    EXPECT_TRUE(f.Oculta || !oculta) << f.Numero;
  }
}

struct CasoTitulo {
  int tipo;
  int numero;
  const char* texto;
};

class TituloLiteral : public ::testing::TestWithParam<CasoTitulo> {};

// Captions as the screen shows them, their slips included.
TEST_P(TituloLiteral, ComoEnPantalla) {
  const TFilaCatalogo* l = LineaCatalogo(GetParam().tipo, GetParam().numero);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->Texto, QString::fromUtf8(GetParam().texto));
}

INSTANTIATE_TEST_SUITE_P(
    Catalogo, TituloLiteral,
    ::testing::Values(CasoTitulo{19, 50070, "VII. Efecto positivo"}, CasoTitulo{21, 50130, "XIII. Efecto positivo"},
                      CasoTitulo{17, 65, "VII. Deudas comerciales no corrientes"},
                      CasoTitulo{31, 159, "3. Acreedores por fondos capitalizados"},
                      CasoTitulo{31, 139, "3. Acreedores por arrendamiento financiero"},
                      CasoTitulo{18, 34, "a1) En emprasas del grupo y asociadas"},
                      CasoTitulo{17, 158, "IV. Diferencia de convensión"},
                      CasoTitulo{17, 163, "VII. Deuda con caracteríscas esp. c.p."},
                      CasoTitulo{24, 122, "1. \"Capital\" reembolsable exigible"},
                      CasoTitulo{24, 120, "I. Fondo Educación. Formación y Pro."},
                      CasoTitulo{14, 104, "1. Capital escriturado"}, CasoTitulo{60, 116, "- Activos financieros mantenidos para negociar"},
                      CasoTitulo{70, 213, "- Otros"}, CasoTitulo{23, 12, "Subvencion recibidas"},
                      CasoTitulo{15, 58, "Provisiones"}));

TEST(Catalogo, EpigrafesEnSuOrden) {
  QStringList epigrafes;
  for (const TFilaCatalogo& f : FilasCatalogo(18))
    if (f.Numero == 0) epigrafes << f.Texto;
  EXPECT_TRUE(epigrafes.contains(QStringLiteral("b) De valorores negociables y otros instrumentos financieros")));
  QStringList kind31;
  for (const TFilaCatalogo& f : FilasCatalogo(31))
    if (f.Numero == 0) kind31 << f.Texto;
  EXPECT_EQ(kind31.count(QStringLiteral("II. Deudas a largo plazo")), 1);
  EXPECT_EQ(kind31.count(QStringLiteral("IV. Deudas a largo plazo")), 1);
  EXPECT_EQ(kind31.count(QStringLiteral("V. Deudas a corto plazo")), 1);
  // "Activo" opens the balance sheet, "Pasivo" stands before line 104.
  const QList<TFilaCatalogo>& b = FilasCatalogo(14);
  EXPECT_EQ(b.at(0).Texto, QStringLiteral("Activo"));
  qsizetype pasivo = -1, l104 = -1;
  for (qsizetype i = 0; i < b.size(); ++i) {
    if (b.at(i).Texto == QLatin1String("Pasivo")) pasivo = i;
    if (b.at(i).Numero == 104) l104 = i;
  }
  EXPECT_GT(pasivo, 0);
  EXPECT_LT(pasivo, l104);
  EXPECT_EQ(LineaCatalogo(14, 104)->Sangria, 2);
  EXPECT_EQ(LineaCatalogo(14, 106)->Sangria, 1);
  EXPECT_EQ(LineaCatalogo(18, 34)->Sangria, 4);
}

TEST(Catalogo, TiposYPestanas) {
  const TTipoCatalogo* t = TipoCatalogo(31);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Prefijo, QStringLiteral("BalanceNorCooperativa"));
  EXPECT_EQ(t->PaginaFamilia, QStringLiteral("PaginaNormalCooperativa"));
  EXPECT_EQ(t->TituloFamilia, QStringLiteral("Normal"));
  EXPECT_EQ(t->Pagina, QStringLiteral("PaginaBalanceNorCooperativa"));
  EXPECT_EQ(t->Caracteres, 150);
  EXPECT_TRUE(t->Mayusculas);
  for (int anexo : {50, 60, 70}) {
    EXPECT_EQ(TipoCatalogo(anexo)->Caracteres, 255) << anexo;
    EXPECT_FALSE(TipoCatalogo(anexo)->Mayusculas) << anexo;
  }
  EXPECT_EQ(TipoCatalogo(22)->TituloPagina, QStringLiteral("Cambios en el patrimonio neto (B)"));
  EXPECT_EQ(TipoCatalogo(20)->TituloPagina, QStringLiteral("Cambio en el patrimonio neto (B)"));
  EXPECT_FALSE(TipoCatalogo(4));
  EXPECT_FALSE(TipoCatalogo(99));
}

TEST(Desgloses, DialogosDeCadaTipo) {
  for (const auto& [tipo, botones] : {std::pair{13, 6}, {14, 5}, {15, 6}, {16, 5}, {18, 7}, {17, 0}, {31, 0}})
    EXPECT_EQ(DesglosesCatalogo(tipo).size(), botones) << tipo;
  // Every button's line carries its Tag; every dialog line is a hidden
  // line of the kind.
  for (int tipo : {13, 14, 15, 16, 18})
    for (const TDesgloseCatalogo* d : DesglosesCatalogo(tipo)) {
      const TFilaCatalogo* junto = LineaCatalogo(tipo, d->Junto);
      ASSERT_TRUE(junto) << tipo << "/" << d->Tag;
      EXPECT_EQ(junto->Desglose, d->Tag) << tipo << "/" << d->Tag;
      EXPECT_LE(d->Lineas.size(), 10);
      for (const TLineaDesglose& l : d->Lineas)
        if (l.Numero > 0) {
          ASSERT_TRUE(LineaCatalogo(tipo, l.Numero)) << tipo << "/" << l.Numero;
          EXPECT_TRUE(LineaCatalogo(tipo, l.Numero)->Oculta);
        }
    }
  const TDesgloseCatalogo* otros = DesgloseCatalogo(13, 1);
  ASSERT_TRUE(otros);
  EXPECT_EQ(otros->Titulo, QStringLiteral("Otros ingresos de explotación"));
  ASSERT_EQ(otros->Lineas.size(), 4);
  EXPECT_EQ(otros->Lineas.at(0).Numero, 0);
  EXPECT_EQ(otros->Lineas.at(0).Texto, QStringLiteral("Ingresos accesorios y otros de gestión corriente"));
  EXPECT_TRUE(otros->Lineas.at(1).Sangrada);
  EXPECT_EQ(otros->Lineas.at(2).Numero, 31);
  EXPECT_FALSE(otros->Lineas.at(3).Sangrada);
  EXPECT_EQ(DesgloseCatalogo(13, 2)->Lineas.size(), 6);
  EXPECT_EQ(DesgloseCatalogo(15, 2)->Lineas.size(), 7);
  EXPECT_EQ(DesgloseCatalogo(15, 2)->Lineas.last().Numero, 58);
  EXPECT_EQ(DesgloseCatalogo(15, 6)->Lineas.size(), 10);
  EXPECT_EQ(DesgloseCatalogo(16, 4)->Junto, 15);
  EXPECT_EQ(DesgloseCatalogo(14, 4)->Junto, 14);
  EXPECT_EQ(DesgloseCatalogo(18, 6)->Titulo, QStringLiteral("Deterioros y pérdidas"));
  EXPECT_FALSE(DesgloseCatalogo(14, 6));
}

}  // namespace
