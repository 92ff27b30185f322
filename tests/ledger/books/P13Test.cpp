// The analytic result (13) and analytic journal (43) screens on the tiny
// ledger: the first activation's defaults, the result spread by a table
// and previewed with its title, the digits refused outside 1 to 12 and the
// period checked after the calculation, and the journal's four layouts
// with the document text in the series column.

#include "PresupuestoPantalla.h"
#include "accounting/ResultadoAnalitico.h"
#include "controls/Entrada.h"
#include "ledger/books/P13.h"
#include "ledger/books/P43.h"
#include "recordbar/EntradaConsulta.h"
#include "support/ImprimirQt.h"

namespace {

// Table T1 of 33,33 / 33,33 / 33,34 % and the analytic lines of entry TE.125.
template <class TPantalla>
class TAnaliticaPrueba : public TPresupuestoPrueba<TPantalla> {
 protected:
  // Goes before Abrir in each test, so the rows are already there when the screen comes up. The
  // three lines add up to 22,00 and reach their groups in different ways: through the table,
  // directly, or not at all.
  void Datos() {
    // The base class depends on TPantalla, so its members are found only through this->. The tests
    // of F13 and F43, which are not templates, name the inherited members directly.
    auto& e = this->e;
    e->Insertar(26, {{"COD", "T1"}, {"NOM", "Reparto general"}});
    int lin = 0;
    for (const auto& [gru, sub, por] :
         QList<std::tuple<const char*, int, double>>{{"A01", 1, 33.33}, {"A01", 2, 33.33}, {"A02", 1, 33.34}})
      e->Insertar(44, {{"COD", "T1"}, {"LIN", ++lin}, {"GRU", gru}, {"SUB", sub}, {"POR", por}});
    Analitica(1, "", 0, "T1", 10, "Con tabla");
    Analitica(2, "A01", 1, "", 5, "Con grupo");
    // The group is a blank here, not an empty text. The journal still has to take the line as one
    // without a group: layouts 2 and 3 leave it out.
    Analitica(3, " ", 0, "", 7, "Sin grupo ni tabla");
  }
  void Analitica(int lin, const char* gru, int sub, const char* tabla, double debe, const char* des) {
    this->e->Insertar(25, {{"EJE", "2015"}, {"SER", "TE"}, {"COD", 125}, {"LIN", lin}, {"GRU", gru}, {"SUB", sub},
                           {"TABREP", tabla}, {"CTA", "70000001"}, {"IMPDEB", debe}, {"IMPHAB", 0.0},
                           {"DES", des}, {"FEC", 20150215}, {"DOB", ""}});
  }
};

class F13 : public TAnaliticaPrueba<TF13> {};

TEST_F(F13, ElResultadoRepartePorLaTablaYSeLista) {
  Datos();
  Abrir();
  EXPECT_EQ(p->Digitos->Valor().toInt(), 8);
  EXPECT_EQ(p->FechaInicial->Valor().toInt(), 20150101);
  EXPECT_EQ(p->FechaFinal->Valor().toInt(), 20151231);
  EXPECT_EQ(p->FicheroSubcuentas, 415);
  p->Digitos->setValor(3);
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1) << Mensajes().Textos().join('|').toStdString();
  const QStringList t = Textos();
  // Each share rounded: 3,33 three times (21,99 in all with 5,00 and 7,00).
  for (const char* s : {"Resultado analítica del 01/01/2015 al 31/12/2015", "700", "Ventas de mercaderías", "3,33",
                        "8,33", "A01 Taller", "1 Chapa", "21,99"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << " in " << t.join('|').toStdString();
  // value(0) gives a default entry when no process was recorded, so a calculation that never ran
  // fails the comparison instead of reading past the list.
  EXPECT_EQ(Mensajes().procesos.value(0).texto, QString::fromUtf8("Calculando Resultado de Explotación"));
}

TEST_F(F13, DigitosFueraDeRangoYPeriodoVacioNoListan) {
  Datos();
  Abrir();
  for (int d : {0, 13}) {
    // Without this the message for 0 digits would still be in the list when 13 is tried.
    Mensajes().Limpiar();
    p->Digitos->setValor(d);
    p->Barra1Funcion(1);
    EXPECT_EQ(Mensajes().Textos(), QStringList{QString::fromUtf8(kDigitosResultadoFuera) + "|"}) << d;
  }
  Mensajes().Limpiar();
  // A number of digits within the range gets past the first check, so the empty period is what
  // stops the listing.
  p->Digitos->setValor(8);
  p->Periodo->setValor(QString());
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Debe indicar el periodo contable para realizar el listado|"});
  // The calculation ran before the check.
  EXPECT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_TRUE(previews.isEmpty());
}

class F43 : public TAnaliticaPrueba<TF43> {};

struct TCasoDiario {
  int agrupacion;
  QStringList estan;
  QStringList faltan;
};

TEST_F(F43, CadaAgrupacionImprimeElDocumentoEnLaColumnaDeSerie) {
  Datos();
  Abrir();
  const QList<TCasoDiario> casos = {
      {1, {"Con tabla", "Con grupo", "Sin grupo ni tabla"}, {}},
      {2, {"Con grupo"}, {"Con tabla", "Sin grupo ni tabla"}},
      {3, {"Con grupo"}, {"Con tabla", "Sin grupo ni tabla"}},
      {4, {"Con tabla", "Reparto general"}, {"Con grupo", "Sin grupo ni tabla"}},
  };
  for (const TCasoDiario& c : casos) {
    // Each layout must add exactly one preview, so those of the previous turn are dropped first.
    previews.clear();
    p->Agrupacion->setValor(c.agrupacion);
    p->Barra1Funcion(1);
    ASSERT_EQ(previews.size(), 1) << c.agrupacion << Mensajes().Textos().join('|').toStdString();
    const QStringList t = Textos();
    EXPECT_TRUE(t.contains("TE.125")) << c.agrupacion << " " << t.join('|').toStdString();
    // A string list compares whole texts, so "TE.125" does not count as "TE". A match would mean
    // that the series was printed by itself.
    EXPECT_FALSE(t.contains("TE")) << c.agrupacion;
    EXPECT_TRUE(t.contains(QString::fromUtf8("Movimientos analítica del 01/01/2015 al 31/12/2015")));
    for (const QString& s : c.estan) EXPECT_TRUE(t.contains(s)) << c.agrupacion << " " << s.toStdString();
    for (const QString& s : c.faltan) EXPECT_FALSE(t.contains(s)) << c.agrupacion << " " << s.toStdString();
  }
}

TEST_F(F43, ElGrupoAcotaYTitulaElListado) {
  Datos();
  Abrir();
  p->Grupo->setValor("A01");
  p->Subgrupo->setValor(1);
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1);
  const QStringList t = Textos();
  EXPECT_TRUE(t.contains("Grupo: Taller")) << t.join('|').toStdString();
  EXPECT_TRUE(t.contains("Subgrupo: Chapa"));
  EXPECT_TRUE(t.contains("Con grupo"));
  EXPECT_FALSE(t.contains("Con tabla"));
}

}  // namespace
