// Conditions: constant SQL text only from literals, values only as bound
// placeholders, composites between parentheses.

#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>

#include "common/Errores.h"
#include "data/Condiciones.h"
#include "support/ImprimirQt.h"

namespace {

// A text built at run time cannot become SQL text.
static_assert(!std::is_constructible_v<TTextoSQL, QString>);
static_assert(!std::is_constructible_v<TTextoSQL, const char*>);
static_assert(!std::is_constructible_v<TTextoSQL, std::string>);
static_assert(!std::is_constructible_v<TCondicion, QString>);
static_assert(!std::is_constructible_v<TCadenaFiltro, QString>);
static_assert(std::is_constructible_v<TTextoSQL, const char (&)[6]>);

TEST(Condiciones, TextoDeLiteralYValoresEnlazados) {
  QVariantList v;
  const TCondicion c = (Igual("EJE", 2014) || "SER=3"_sql) && !Como("CTA", "430%");
  EXPECT_EQ(c.Sql(EscritorLiteral(), v), "((EJE=? OR SER=3) AND NOT (CTA LIKE ?))");
  EXPECT_EQ(v, QVariantList({qlonglong(2014), "430%"}));
  v.clear();
  EXPECT_EQ(TCondicion::Campo("OBS", opEsNulo).Sql(EscritorLiteral(), v), "OBS IS NULL");
  EXPECT_TRUE(v.isEmpty());
}

TEST(Condiciones, CadenaFiltroDeLiteralSeCortaEnCadaSeparador) {
  const TCadenaFiltro f("EJE=2014ÿCTA LIKE '430%'ÿ"_sql);
  ASSERT_EQ(f.Condiciones().size(), 2);
  EXPECT_EQ(f.Condiciones().at(1).Texto(), "CTA LIKE '430%'");
  QVariantList v;
  TCadenaFiltro g = f;
  g << Igual("NOM", "aÿb");
  EXPECT_EQ(g.Sql(EscritorLiteral(), v), "EJE=2014 AND CTA LIKE '430%' AND NOM=?");
  EXPECT_EQ(v, QVariantList({"aÿb"}));
}

TEST(Condiciones, ColumnaQueNoEsIdentificadorSeRechaza) {
  for (const char* malo : {"NOM=1 OR 1", "NOM'", "", "A;B", "1A"})
    EXPECT_THROW(Igual(malo, 1), ErrorBaseDatos) << malo;
  EXPECT_NO_THROW(Igual("NOM_415_CTA", 1));
}

TEST(Condiciones, ElEscritorNombraColumnasYTextos) {
  TEscritorCondicion e;
  e.Columna = [](const QString& c) { return "T." + c; };
  e.Texto = [](const QString& t) { return "[" + t + "]"; };
  QVariantList v;
  EXPECT_EQ(TCondicion::O({Igual("A", 1), "B=2"_sql}).Sql(e, v), "(T.A=? OR [B=2])");
}

}  // namespace
