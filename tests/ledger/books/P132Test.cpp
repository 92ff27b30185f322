// The budget entry screen on the tiny ledger: a line saved without
// analytic accounting, the analytic state fixed by the first line and
// freed by deleting the last, the months and the total, the code typed
// short, and the listing grouped by group and subgroup.

#include "PresupuestoPantalla.h"
#include "accounting/Presupuestos.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "controls/Tablero.h"
#include "ledger/books/P132.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/ImprimirQt.h"
#include "support/widgets/Teclado.h"

namespace {

// Drives the budget entry screen as a user would: key fields first, then the amounts, then saving
// or deleting through the record bar. Grabar() gathers those steps for one line, and Meses() fills
// the twelve months and lets the screen work out the total. Tests read the stored lines back with
// Lineas(), in cents, and also look at the fields, the temporary grid table and the previews. The
// period's analytic state depends on the lines already stored, so tests that need some write them
// before Abrir().
class F132 : public TPresupuestoPrueba<TF132> {
 protected:
  // Types into a field and leaves it.
  static void Escribir(QWidget* Campo, const QString& Texto) {
    Campo->setFocus();
    Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  void Meses(double Importe) {
    // setValor() is followed by January's exit handler, which brings the total up to the sum of
    // the months: twelve times 100 gives 1200.
    for (TEntrada* m : p->ControlesMeses) m->setValor(Importe);
    p->EneroSalidaconCambio();
  }
  // A line of the period and group now in the key fields: the code, its
  // months and the total, saved.
  void Grabar(const QString& Codigo, double Mes, double Total) {
    p->Codigo->setValor(Codigo);
    p->CodigoSalidaconCambio();
    // The exit of key field 4, the code, is reported to the bar before the amounts are filled in,
    // so they belong to the key just completed.
    p->Barra1->SalidaCampoClave(4, p->Codigo);
    Meses(Mes);
    // With months, the total worked out by Meses() stands and the argument is ignored. It is set
    // by hand only for a line that has a yearly total and no monthly split.
    if (Mes == 0) p->Total->setValor(Total);
    // A failed ASSERT returns from this helper only, so the calling test goes on to its own
    // checks.
    ASSERT_TRUE(p->Barra1->Grabacion()) << Mensajes().Textos().join('|').toStdString();
  }
};

TEST_F(F132, SinAnaliticaGrabaGrupoGuionYSubgrupoGeneral) {
  Abrir();
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), "2015");
  EXPECT_FALSE(p->Analitica->isVisible());
  EXPECT_FALSE(p->Grupo->isVisible());
  EXPECT_FALSE(p->TableroAnalitica->isVisible());
  EXPECT_EQ(p->TableroSuperior->height(), 46);
  // The key is filled in although its fields are hidden: "-" as group and 999999 as subgroup mark
  // a line without analytic detail.
  EXPECT_EQ(p->Grupo->Valor().toString(), "-");
  EXPECT_EQ(p->SubgrupoREAL->Valor().toInt(), 999999);
  EXPECT_TRUE(p->CargadoPlan);
  Grabar("700", 100, 0);
  // Twelve months of 100 make 1200, or 120000 cents. The line also stores the account's name,
  // which the test never typed.
  EXPECT_EQ(Lineas(), QStringList{"2015/-/999999/700 Ventas de mercaderías 10000 10000 120000 "});
  EXPECT_EQ(ComprobarPeriodoActualConAnalitica("2015"), QString());
}

TEST_F(F132, LaPrimeraLineaFijaLaAnaliticaYBorrarLaUltimaLaLibera) {
  ParametrosActual().Analitica = true;
  Abrir();
  EXPECT_TRUE(p->Analitica->isVisible());
  EXPECT_TRUE(p->Analitica->isEnabled());
  // Setting the mark is enough to show the group fields and the grid and to raise the top panel
  // from 46 to 86. No exit handler is called here.
  p->Analitica->setText("*");
  EXPECT_TRUE(p->Grupo->isVisible());
  EXPECT_TRUE(p->TableroAnalitica->isVisible());
  EXPECT_EQ(p->TableroSuperior->height(), 86);
  EXPECT_EQ(p->AnaliticaPresupuesto, "*");
  p->Grupo->setValor(QStringLiteral("A01"));
  p->GrupoSalidaconCambio();
  // A subgroup left at 0 is the whole group, and the field then shows it.
  p->Subgrupo->setValor(0);
  p->SubgrupoSalidaconCambio();
  EXPECT_EQ(p->SubgrupoREAL->Valor().toInt(), 999999);
  EXPECT_EQ(p->Subgrupo->Valor().toInt(), 999999);
  Grabar("700", 0, 500);
  EXPECT_EQ(Lineas(), QStringList{"2015/A01/999999/700 Ventas de mercaderías 0 0 50000 *"});
  // Once a line is stored the mark can no longer be changed, so a period cannot hold both analytic
  // and plain lines.
  EXPECT_FALSE(p->Analitica->isEnabled());
  EXPECT_EQ(p->Analitica->Text(), "*");
  EXPECT_TRUE(p->Analitica->isVisible());
  // The analytic grid lists the pair, the whole group as subgroup 0.
  ASSERT_EQ(p->FicheroTemporal->RecordCount(), 1);
  p->FicheroTemporal->First();
  // SUB is the number shown and SUBREA the one stored, so the whole group reads 0 in one and
  // 999999 in the other.
  EXPECT_EQ(p->FicheroTemporal->FieldByName("SUB")->AsInteger(), 0);
  EXPECT_EQ(p->FicheroTemporal->FieldByName("SUBREA")->AsInteger(), 999999);

  // The key is entered again and the code field left so that the bar is on the stored line when
  // BorradoMaestro() is called.
  p->Grupo->setValor(QStringLiteral("A01"));
  p->SubgrupoREAL->setValor(999999);
  p->Codigo->setValor(QStringLiteral("700"));
  p->Barra1->SalidaCampoClave(4, p->Codigo);
  ASSERT_TRUE(p->Barra1->BorradoMaestro(false));
  EXPECT_TRUE(Lineas().isEmpty());
  // With no line left in the period, the mark can be chosen again.
  EXPECT_TRUE(p->Analitica->isEnabled());
}

TEST_F(F132, UnPeriodoAnaliticoMuestraElPanelAlEntrar) {
  ParametrosActual().Analitica = true;
  Linea("2015", "A01", 999999, "700", 0, 100, "*");
  Linea("2015", "A01", 1, "700", 0, 100, "*");
  Linea("2015", "A02", 999999, "700", 0, 100, "*");
  Abrir();
  EXPECT_TRUE(p->TableroAnalitica->isVisible());
  EXPECT_FALSE(p->Analitica->isEnabled());
  EXPECT_EQ(p->Analitica->Text(), "*");
  QStringList pares;
  for (p->FicheroTemporal->First(); !p->FicheroTemporal->Eof(); p->FicheroTemporal->Next())
    pares << QStringLiteral("%1 %2/%3 %4")
                 .arg(p->FicheroTemporal->FieldByName("LIN")->AsInteger())
                 .arg(p->FicheroTemporal->FieldByName("GRU")->AsString().trimmed())
                 .arg(p->FicheroTemporal->FieldByName("SUB")->AsInteger())
                 .arg(p->FicheroTemporal->FieldByName("NOMGRU")->AsString().trimmed());
  // The rows are numbered in the order of group and shown subgroup. Group A01's 999999 counts as 0
  // and so comes before subgroup 1, whereas its stored value would place it after.
  EXPECT_EQ(pares, (QStringList{"1 A01/0 Taller", "2 A01/1 Taller", "3 A02/0 Tienda"}));
}

// The month and the typed total are in euros, while the two final figures are in cents, as the
// test compares rounded cents instead of doubles.
struct TCasoTotal {
  const char* nombre;
  double mes;
  const char* total;
  bool respuesta;
  int preguntas;
  const char* totalFinal;
  const char* eneroFinal;
};

class F132Total : public F132, public ::testing::WithParamInterface<TCasoTotal> {};

TEST_P(F132Total, ElTotalDistintoDeLaSumaPregunta) {
  const TCasoTotal& c = GetParam();
  Abrir();
  Meses(c.mes);
  // Messages from filling the months are dropped, so only the question raised by the total is
  // counted.
  Mensajes().Limpiar();
  Mensajes().Responder(c.respuesta);
  p->Total->setValor(QString::fromLatin1(c.total).toDouble());
  p->TotalSalidaconCambio();
  const auto preguntas = Mensajes().Confirmaciones();
  ASSERT_EQ(preguntas.size(), c.preguntas);
  if (c.preguntas == 1) {
    EXPECT_EQ(preguntas[0].linea1, "El importe total indicado no se corresponde con la suma mensual");
    EXPECT_EQ(preguntas[0].linea2, QString::fromUtf8("¿Desea continuar?"));
    EXPECT_FALSE(preguntas[0].botonSi);
  }
  EXPECT_EQ(std::llround(p->Total->Valor().toDouble() * 100), QString::fromLatin1(c.totalFinal).toLongLong());
  EXPECT_EQ(std::llround(p->ControlesMeses[0]->Valor().toDouble() * 100), QString::fromLatin1(c.eneroFinal).toLongLong());
}

// Months of 100 add up to 1200, so typing 1200 asks nothing. Typing 1000 asks once: Yes keeps 1000
// and clears the months, while No restores 1200 and leaves January at 100. When the months are all
// zero there is no sum to contradict, so 750 is accepted without a question.
INSTANTIATE_TEST_SUITE_P(Casos, F132Total,
                         ::testing::Values(TCasoTotal{"IgualNoPregunta", 100, "1200", true, 0, "120000", "10000"},
                                           TCasoTotal{"DistintoSi", 100, "1000", true, 1, "100000", "0"},
                                           TCasoTotal{"DistintoNo", 100, "1000", false, 1, "120000", "10000"},
                                           TCasoTotal{"SinMesesNoPregunta", 0, "750", true, 0, "75000", "0"}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(F132, UnCodigoLargoSeExpandeYUnoCortoQueda) {
  Abrir();
  // The six digits of "430001" are widened to the eight of a subaccount by zeros put inside the
  // code, not at its end, giving 43000001. The shorter codes are chart levels and must stay as
  // typed, since budgets can be entered at those levels too.
  for (const auto& [tecleado, esperado] :
       QList<std::pair<QString, QString>>{{"430001", "43000001"}, {"4300", "4300"}, {"700", "700"}}) {
    p->Codigo->setText(tecleado);
    p->CodigoAntesdeLeer();
    EXPECT_EQ(p->Codigo->Valor().toString().trimmed(), esperado) << tecleado.toStdString();
  }
  // The look-up holds the chart's levels and subaccounts.
  EXPECT_TRUE(p->PlandeCuentas->Locate("COD", "4300"));
  EXPECT_TRUE(p->PlandeCuentas->Locate("COD", "43000001"));
  EXPECT_EQ(p->PlandeCuentas->FieldByName("NOM")->AsString().trimmed(), "Cliente A");
  EXPECT_TRUE(p->PlandeCuentas->Locate("COD", "7"));
}

TEST_F(F132, ElListadoAnaliticoAgrupaPorGrupoYSubgrupo) {
  ParametrosActual().Analitica = true;
  // The codes run against the subgroups on purpose: by code alone 600 would come first, so finding
  // 700 before it shows that the subgroup rules the order.
  Linea("2015", "A01", 999999, "700", 10, 120, "*");
  Linea("2015", "A01", 1, "600", 20, 240, "*");
  Abrir();
  p->Barra1Funcion(21);
  ASSERT_EQ(previews.size(), 1);
  const QStringList t = Textos();
  EXPECT_TRUE(t.contains("Período contable: 2015")) << t.join('|').toStdString();
  EXPECT_TRUE(t.contains("A01 Taller")) << t.join('|').toStdString();
  EXPECT_TRUE(t.contains("Chapa")) << t.join('|').toStdString();
  EXPECT_TRUE(t.contains("240,00"));
  // The whole group's line comes under subgroup 0, before subgroup 1.
  EXPECT_LT(t.indexOf("700"), t.indexOf("600"));
  // Functions other than the outputs list nothing.
  p->Barra1Funcion(26);
  EXPECT_EQ(previews.size(), 1);
}

}  // namespace

namespace {

// An amount without a code must be refused: Grabacion() returns false, the message is shown and no
// line is written.
TEST_F(F132, SinCodigoNoSeGraba) {
  Abrir();
  p->Total->setValor(100.0);
  EXPECT_FALSE(p->Barra1->Grabacion());
  EXPECT_TRUE(Mensajes().Textos().contains("Faltan datos para grabar registro|")) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(Lineas().isEmpty());
}

}  // namespace
