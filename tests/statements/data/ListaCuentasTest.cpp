// The account list of a statement line: items, marks and the limits that
// the statements rely on.

#include <gtest/gtest.h>

#include "statements/data/ListaCuentas.h"

namespace {

// Items as "text" with "-" or "*" after them for the flags, joined by "|".
std::string Items(const QString& Texto, TMarcasLista Marcas = {}) {
  QStringList r;
  for (const TElementoLista& e : ListaCuentas(Texto, Marcas))
    r << QLatin1Char('[') + e.Cuentas + QLatin1Char(']') + (e.Negativo ? QStringLiteral("-") : QString()) +
             (e.Saldo ? QStringLiteral("*") : QString());
  return r.join(QLatin1Char('|')).toStdString();
}

struct CasoLista {
  const char* nombre;
  const char* texto;
  const char* items;
};

class ListaCuentasCasos : public ::testing::TestWithParam<CasoLista> {};

TEST_P(ListaCuentasCasos, Items) {
  EXPECT_EQ(Items(QString::fromUtf8(GetParam().texto)), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(
    Lista, ListaCuentasCasos,
    ::testing::Values(CasoLista{"Vacia", "", ""}, CasoLista{"Una", "600", "[600]"},
                      CasoLista{"Varias", "600,601,7", "[600]|[601]|[7]"},
                      CasoLista{"ComaFinalNoAnade", "600,601,", "[600]|[601]"},
                      CasoLista{"DosComasItemVacio", "600,,601", "[600]|[]|[601]"},
                      CasoLista{"ComaInicialItemVacio", ",600", "[]|[600]"},
                      CasoLista{"SoloComa", ",", "[]"},
                      CasoLista{"BlancosDelItem", " 600, 601 ", "[ 600]|[ 601 ]"},
                      CasoLista{"Restada", "-640", "[640]-"}, CasoLista{"PorSaldo", "*430", "[430]*"},
                      // One mark per item: the second stays in the prefix.
                      CasoLista{"DosMarcas", "-*430", "[*430]-"}, CasoLista{"SaldoYSigno", "*-430", "[-430]*"},
                      CasoLista{"CortadaA12", "1234567890123,-12345678901234", "[123456789012]|[123456789012]-"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(ListaCuentas, MarcasSegunElEstado) {
  // Without the "*" mark the star stays in the prefix; with the "9" mark
  // the nine stays and the item is subtracted.
  EXPECT_EQ(Items(QStringLiteral("*430,940"), {.Saldo = false, .Nueve = false}), "[*430]|[940]");
  EXPECT_EQ(Items(QStringLiteral("*430,940,-8"), {.Saldo = false, .Nueve = true}), "[*430]|[940]-|[8]-");
}

TEST(ListaCuentas, SinLimiteDeItems) {
  // 75 one-character items fit in 150 characters: every one is kept.
  QStringList items;
  for (int i = 0; i < 75; ++i) items << QString::number(i % 10);
  const QList<TElementoLista> l = ListaCuentas(items.join(QLatin1Char(',')));
  ASSERT_EQ(l.size(), 75);
  EXPECT_EQ(l.last().Cuentas, QStringLiteral("4"));
}

}  // namespace
