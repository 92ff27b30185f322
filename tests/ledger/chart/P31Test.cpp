// Screen 31, the listing of the 1990 chart: the levels printed follow the
// check boxes (only accounts: their headings and no subaccount lines), the
// alphabetical order sorts within each account and never across, the
// range typed travels bound, no order lists nothing, and a company
// without auxiliary accounts hides that level.

#include <gtest/gtest.h>

#include "EmpresaPlan.h"
#include "controls/Entrada.h"
#include "data/Consultas.h"
#include "ledger/chart/P31.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "support/widgets/Teclado.h"

namespace {

// What each preview shows: the texts of its pages, the codes of its rows
// and its statement.
class Vistas {
 public:
  // Takes the place of the preview. A listing adds one entry to each of the three lists, even an
  // empty one, so the same index refers to the same listing in all of them. The hook captures
  // this, which is why the destructor must remove it.
  Vistas() {
    EstablecerPreviewListado([this](const TDatosReport& d) {
      QStringList textos;
      for (const TPaginaBandas& p : d.Paginas) textos << p.Textos();
      Textos << textos;
      QStringList filas;
      if (TDataSet* ds = d.InformeVZK ? d.InformeVZK->DatosListado() : nullptr)
        for (ds->First(); !ds->Eof(); ds->Next()) filas << ds->FieldByName("COD")->AsString().trimmed();
      Filas << filas;
      // When MotorListado() is 2 an empty string is stored instead of a statement, which keeps
      // Sentencias in step with the other lists.
      Sentencias << (d.InformeVZK && d.InformeVZK->MotorListado() != 2 ? d.InformeVZK->ConsultaListado(d.Indice).SQL
                                                                        : QString());
    });
  }
  ~Vistas() { EstablecerPreviewListado({}); }
  QList<QStringList> Textos, Filas;
  QStringList Sentencias;
};

class P31Test : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    plan = std::make_unique<EmpresaPlan>(GetParam());
    plan->CrearPlan1990();
    // Eight digits and no auxiliary level are set before the screen is opened, since the screen
    // adapts to them when it opens.
    ParametrosActual().DigitosPlan = 8;
    ParametrosActual().DigitosAuxiliar = 0;
    TEmpresaPantalla& e = *plan->e;
    e.Insertar(1, {{"COD", 4}, {"NOM", "GRUPO CUATRO"}});
    e.Insertar(2, {{"COD", 43}, {"NOM", "SUBGRUPO CUARENTA Y TRES"}, {"GRU", 4}});
    e.Insertar(3, {{"COD", 430}, {"NOM", "CUENTA CLIENTES"}, {"GRU", 4}, {"SUB", 43}});
    e.Insertar(3, {{"COD", 431}, {"NOM", "CUENTA EFECTOS"}, {"GRU", 4}, {"SUB", 43}});
    // The names run against the codes on purpose: ZETA has the lower code in 430, and ALFA, first
    // in the alphabet, belongs to 431. CTA is the first three digits, so 43100001 gives 431.
    for (const auto& [cod, nom] : {std::pair{"43000001", "ZETA"}, {"43000002", "BETA"}, {"43100001", "ALFA"}})
      e.Insertar(5, {{"COD", cod}, {"NOM", nom}, {"GRU", 4}, {"SUB", 43}, {"CTA", QString(cod).left(3).toInt()}});
  }
  void TearDown() override {
    p.reset();
    plan.reset();
  }
  void Abrir() {
    p = std::make_unique<TF31>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  std::unique_ptr<EmpresaPlan> plan;
  std::unique_ptr<TF31> p;
};

TEST_P(P31Test, SoloCuentasDaLasCabecerasDeCuentaSinSubcuentas) {
  Abrir();
  EXPECT_EQ(p->windowTitle(), "Listado Plan Cuentas");
  EXPECT_EQ(p->Grupos->Text(), "*");
  EXPECT_EQ(p->Subcuentas->Text(), "*");
  EXPECT_EQ(p->Ordenacion->Ve(), 1);
  // Cuentas is left marked, so it is the one level still printed.
  for (TEntrada* c : {p->Grupos, p->Subgrupos, p->Subcuentas}) c->setText(QString());
  // Must exist before F1 is pressed, because the listing goes to whatever preview is installed at
  // that moment.
  Vistas v;
  Teclado::Pulsar(Qt::Key_F1);
  ASSERT_EQ(v.Textos.size(), 1);
  const QString textos = v.Textos.first().join('\n');
  EXPECT_TRUE(textos.contains("CUENTA CLIENTES")) << textos.toStdString();
  EXPECT_TRUE(textos.contains("CUENTA EFECTOS"));
  for (const char* ausente : {"GRUPO CUATRO", "SUBGRUPO CUARENTA Y TRES", "ZETA", "BETA", "ALFA", "43000001"})
    EXPECT_FALSE(textos.contains(QLatin1String(ausente))) << ausente;
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

TEST_P(P31Test, ElOrdenAlfabeticoEsDentroDeCadaCuenta) {
  Abrir();
  Vistas v;
  p->Ordenacion->setValor(2);
  p->Listar(1);
  p->Ordenacion->setValor(1);
  p->Listar(1);
  ASSERT_EQ(v.Filas.size(), 2);
  // BETA comes before ZETA within 430, yet ALFA stays last because its account 431 follows. A
  // plain sort by name would have put 43100001 first.
  EXPECT_EQ(v.Filas.at(0), (QStringList{"43000002", "43000001", "43100001"}));
  EXPECT_EQ(v.Filas.at(1), (QStringList{"43000001", "43000002", "43100001"}));
  // Every level printed, the subaccounts under their headings.
  const QString textos = v.Textos.at(0).join('\n');
  for (const char* presente : {"GRUPO CUATRO", "SUBGRUPO CUARENTA Y TRES", "CUENTA CLIENTES", "BETA", "ALFA"})
    EXPECT_TRUE(textos.contains(QLatin1String(presente))) << presente;
  // Positions in the joined text stand for printing order: a heading precedes its subaccounts, and
  // the lines of 430 end before the heading of 431.
  EXPECT_LT(textos.indexOf("CUENTA CLIENTES"), textos.indexOf("BETA"));
  EXPECT_LT(textos.indexOf("ZETA"), textos.indexOf("CUENTA EFECTOS"));
}

TEST_P(P31Test, ElRangoVaEnlazadoYSinOrdenNoSeLista) {
  Abrir();
  Vistas v;
  p->SubcuentaInicial->Foco();
  // The dot is filled with zeros up to eight digits: 430, four zeros and 2 give 43000002.
  Teclado::Teclear("430.2");
  Teclado::Salir();
  EXPECT_EQ(p->SubcuentaInicial->Text().trimmed(), "43000002");
  // Equal limits leave one row, which shows that both ends of the range are included.
  p->SubcuentaFinal->setText("43000002");
  p->Listar(1);
  ASSERT_EQ(v.Filas.size(), 1);
  EXPECT_EQ(v.Filas.first(), QStringList{"43000002"});
  EXPECT_FALSE(v.Sentencias.first().contains("43000002"));
  // A typed quote stays inside the value: nothing is above it.
  p->SubcuentaFinal->setText(QString());
  // Compared as text, a value starting with 9 is above the codes here, which start with 4, so no
  // row passes. Were it written into the statement, its OR would let rows through.
  p->SubcuentaInicial->setText("9' OR '1'='1");
  p->Listar(1);
  ASSERT_EQ(v.Filas.size(), 2);
  EXPECT_EQ(v.Filas.at(1), QStringList());
  // Kept to prove that the next call adds no entry. Order 0 gives an empty OrdenListado, and
  // Listar then ends without a listing or a message.
  const qsizetype listados = v.Filas.size();
  // No order chosen: nothing is listed.
  p->SubcuentaInicial->setText(QString());
  p->Ordenacion->setValor(0);
  p->Listar(1);
  EXPECT_EQ(v.Filas.size(), listados);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

TEST_P(P31Test, ConAuxiliaresSeMuestraSuCasilla) {
  Abrir();
  EXPECT_FALSE(p->Auxiliar->isVisible());
  EXPECT_EQ(p->Auxiliar->Text(), "");
  // The first screen is destroyed before the setting changes. Abrir alone would build the new
  // screen while the old one was still alive, because the assignment deletes the old object last.
  p.reset();
  ParametrosActual().DigitosAuxiliar = 4;
  Abrir();
  EXPECT_TRUE(p->Auxiliar->isVisible());
  EXPECT_EQ(p->Auxiliar->Text(), "*");
}

// The SQL Server statement of the range and the orders.
TEST(F31Consulta, RangoYOrdenEnSQLServer) {
  TPeticionConsulta q;
  q.Forma = fcSQL;
  q.Tabla = QStringLiteral("EMP1005");
  q.Campos = QStringLiteral("COD,NOM");
  q.Orden = TF31::OrdenListado(2);
  q.Filtro = TF31::FiltroSubcuentas(QStringLiteral("43000000"), QStringLiteral("43099999"));
  const TSentenciaConsulta s = ConstruirConsulta(q);
  // GRU, SUB and CTA were not asked for in Campos. The columns of the order are added to the
  // selection when absent, while NOM, already there, is not repeated.
  EXPECT_EQ(s.SQL, "SELECT COD,NOM,GRU,SUB,CTA FROM EMP1005\nWHERE COD>=? AND COD<=?\nORDER BY GRU,SUB,CTA,NOM");
  EXPECT_EQ(s.Valores, (QVariantList{"43000000", "43099999"}));
  EXPECT_EQ(TF31::OrdenListado(1), "GRU,SUB,CTA,COD");
  EXPECT_EQ(TF31::OrdenListado(0), QString());
  // With both limits empty there is no condition at all, so the whole chart is listed.
  EXPECT_TRUE(TF31::FiltroSubcuentas(QString(), QString()).Vacia());
}

// The fields inside the screen's groups are laid out at their own height,
// shown within their group, and take what is typed.
TEST_P(P31Test, LosCamposDeLosGruposSeVenYSeEscriben) {
  Abrir();
  for (TEntrada* c : {p->Grupos, p->Subgrupos, p->Cuentas, p->Subcuentas, p->SubcuentaInicial, p->SubcuentaFinal}) {
    SCOPED_TRACE(c->objectName().toStdString());
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->size(), c->sizeHint());
    EXPECT_GT(c->height(), 0);
    // Stops the test on a null parent, which the next line dereferences.
    ASSERT_TRUE(c->parentWidget());
    EXPECT_TRUE(c->parentWidget()->contentsRect().contains(c->geometry()));
  }
  EXPECT_GT(p->SubcuentaInicial->Edicion->height(), 0);
  // The focus goes straight to the inner editor, so this covers the field that really receives the
  // keys.
  p->SubcuentaInicial->Edicion->setFocus(Qt::TabFocusReason);
  Teclado::Teclear(QStringLiteral("43"));
  EXPECT_EQ(p->SubcuentaInicial->Edicion->text().trimmed(), QStringLiteral("43"));
}

INSTANTIATE_TEST_SUITE_P(Motores, P31Test, ::testing::Values(mbLocal, mbFirebird), NombreMotorPlan);

}  // namespace
