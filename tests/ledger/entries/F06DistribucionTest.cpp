// The analytic page of the journal entry screen: what it proposes from the
// entry's single expense or income line less what the rows already
// distribute, the full amount of the line whose subaccount is typed, the
// distribution table refused beside a group, and the analytic total kept
// to the cent as rows are added and deleted; an entry distributed with the
// keyboard alone and saved with F1 with its rows, on every engine.

#include "ledger/Asientos06.h"
#include "accounting/ComprobacionesAsiento.h"

namespace {

class Distribucion06 : public Base06Grabacion {
 public:
  void PrepararDistribucion(TMotorBD Motor) {
    Preparar(Motor);
    ParametrosActual().Analitica = true;
    e->Insertar(443, {{"COD", "G1"}, {"NOM", "Taller"}});
    e->Insertar(443, {{"COD", "G2"}, {"NOM", "Oficina"}});
    e->Insertar(26, {{"COD", "T1"}, {"NOM", "Por superficie"}});
  }
  static void Intro(const QString& Texto = QString()) {
    if (!Texto.isEmpty()) Teclado::Teclear(Texto);
    Teclado::Pulsar(Qt::Key_Return);
  }
  // The analytic page of a new entry with these lines.
  void Analitica(const QList<TLinea>& Lineas) {
    Abrir();
    Nuevo(QStringLiteral("20/05/2024"), Lineas);
    Teclado::Pulsar(Qt::Key_PageDown);
    ASSERT_EQ(p->Cuaderno->currentIndex(), 1);
    ASSERT_EQ(Teclado::Foco(), p->GrupoAnalitica->Edicion);
  }
};

class Analitica06 : public Distribucion06 {
 protected:
  void SetUp() override { PrepararDistribucion(mbLocal); }
};

// ---- The proposal when a group is chosen ----

struct CasoPropuesta {
  const char* nombre;
  QList<TLinea> lineas;
  const char* columnas;  // a row already distributed, or none
  const char* valores;
  const char* subcuenta;  // proposed; empty when nothing is
  double debe;
  double haber;
};

void PrintTo(const CasoPropuesta& c, std::ostream* os) { *os << c.nombre; }

const CasoPropuesta kPropuestas[] = {
    {"UnGastoMenosLoYaRepartido", {{"600000001", "1000", ""}, {"572000001", "", "1000"}}, "CTA,IMPDEB",
     "600000001ÿ400", "600000001", 600.0, 0.0},
    {"UnIngresoMasElTotalNegativo", {{"572000001", "500", ""}, {"705000001", "", "500"}}, "CTA,IMPHAB",
     "705000001ÿ200", "705000001", 0.0, 300.0},
    {"AlCentimo", {{"600000001", "1000,05", ""}, {"400000001", "", "1000,05"}}, "CTA,IMPDEB", "600000001ÿ333,33",
     "600000001", 666.72, 0.0},
    {"SinFilasElImporteEntero", {{"600000001", "80,10", ""}, {"572000001", "", "80,10"}}, "", "", "600000001", 80.10,
     0.0},
    {"DosGastosNoProponenNada",
     {{"600000001", "100", ""}, {"705000001", "50", ""}, {"572000001", "", "150"}},
     "CTA,IMPDEB",
     "600000001ÿ10",
     "",
     0.0,
     0.0},
};

class Propuesta06 : public Distribucion06, public ::testing::WithParamInterface<CasoPropuesta> {
 protected:
  void SetUp() override { PrepararDistribucion(mbLocal); }
};

TEST_P(Propuesta06, ElegirUnGrupoProponeLaLineaMenosLoRepartido) {
  const CasoPropuesta& c = GetParam();
  Analitica(c.lineas);
  if (*c.columnas) {
    Fila(2, 1, QString::fromUtf8(c.columnas), QString::fromUtf8(c.valores));
    p->RecalcularTotales();
  }
  Intro(QStringLiteral("G1"));
  EXPECT_EQ(p->SubcuentaAnalitica->Text(), QString::fromLatin1(c.subcuenta));
  EXPECT_EQ(p->ConceptoAnalitica->Text(), *c.subcuenta ? QStringLiteral("NUEVO") : QString());
  EXPECT_DOUBLE_EQ(p->DebeAnalitica->V(), c.debe);
  EXPECT_DOUBLE_EQ(p->HaberAnalitica->V(), c.haber);
  EXPECT_EQ(Mensajes().Textos(), QStringList()) << Vistos();
}

INSTANTIATE_TEST_SUITE_P(Casos, Propuesta06, ::testing::ValuesIn(kPropuestas),
                         [](const auto& i) { return std::string(i.param.nombre); });

// ---- The line to distribute ----

TEST_F(Analitica06, LaLineaDistribuibleSeBuscaPorSubcuentaOEntreLosGastosEIngresos) {
  Abrir();
  Nuevo(QStringLiteral("20/05/2024"), {{"572000001", "150", ""}, {"600000001", "", "100"}, {"705000001", "", "50"}});
  TApunteComprobado l;
  QString concepto;
  // Without a subaccount: the groups 6 and 7 lines, the last one kept.
  EXPECT_EQ(p->BuscarApunteDistribuible(QString(), l, concepto), 2);
  EXPECT_EQ(l.Subcuenta, QStringLiteral("705000001"));
  EXPECT_DOUBLE_EQ(l.Haber, 50.0);
  // With one, the first line with it, whatever its group.
  EXPECT_EQ(p->BuscarApunteDistribuible(QStringLiteral("572000001"), l, concepto), 1);
  EXPECT_DOUBLE_EQ(l.Debe, 150.0);
  EXPECT_EQ(concepto, QStringLiteral("NUEVO"));
  EXPECT_EQ(p->BuscarApunteDistribuible(QStringLiteral("430000001"), l, concepto), 0);
}

TEST_F(Analitica06, LaSubcuentaTecleadaProponeElImporteEnteroDeSuLinea) {
  Analitica({{"600000001", "100", ""}, {"705000001", "50", ""}, {"572000001", "", "150"}});
  Fila(2, 1, QStringLiteral("CTA,IMPDEB"), QStringLiteral("705000001ÿ20"));
  p->RecalcularTotales();
  Intro(QStringLiteral("G1"));
  EXPECT_DOUBLE_EQ(p->DebeAnalitica->V(), 0.0);
  Teclear(p->SubcuentaAnalitica, QStringLiteral("705000001"));
  // Its full amount, whatever the rows distribute already.
  EXPECT_DOUBLE_EQ(p->DebeAnalitica->V(), 50.0);
  EXPECT_DOUBLE_EQ(p->HaberAnalitica->V(), 0.0);
  EXPECT_EQ(p->ConceptoAnalitica->Text(), QStringLiteral("NUEVO"));
}

// ---- The distribution table ----

TEST_F(Analitica06, UnaTablaDeRepartoJuntoAUnGrupoSeRechaza) {
  Analitica({{"600000001", "1000", ""}, {"572000001", "", "1000"}});
  Intro(QStringLiteral("G1"));
  Mensajes().Limpiar();
  Teclear(p->TablaAnalitica, QStringLiteral("T1"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No se puede indicar una Tabla de Reparto|"});
  EXPECT_EQ(p->TablaAnalitica->Text(), QString());
  EXPECT_EQ(Teclado::Foco(), p->TablaAnalitica->Edicion);
}

TEST_F(Analitica06, UnaTablaDeRepartoSinGrupoNiSubgrupoPropone) {
  Analitica({{"600000001", "1000", ""}, {"572000001", "", "1000"}});
  Fila(2, 1, QStringLiteral("CTA,IMPDEB"), QStringLiteral("600000001ÿ250,50"));
  p->RecalcularTotales();
  Teclear(p->TablaAnalitica, QStringLiteral("T1"));
  EXPECT_EQ(Mensajes().Textos(), QStringList()) << Vistos();
  EXPECT_EQ(p->TablaAnalitica->Text(), QStringLiteral("T1"));
  EXPECT_EQ(p->SubcuentaAnalitica->Text(), QStringLiteral("600000001"));
  EXPECT_DOUBLE_EQ(p->DebeAnalitica->V(), 749.5);
}

// ---- The keyboard alone, and the total ----

class Teclado06Analitica : public Distribucion06, public ::testing::WithParamInterface<TMotorBD> {
 protected:
  void SetUp() override { PrepararDistribucion(GetParam()); }
};

TEST_P(Teclado06Analitica, UnGastoSeRepartePorGruposConElTecladoYSeGrabaAlCentimo) {
  Analitica({{"600000001", "1000,10", ""}, {"572000001", "", "1000,10"}});
  Intro(QStringLiteral("G1"));
  EXPECT_DOUBLE_EQ(p->DebeAnalitica->V(), 1000.10);
  for (int i = 0; i < 4; ++i) Intro();  // subgroup, table, subaccount and concept as proposed
  Intro(QStringLiteral("600,25"));
  Intro();  // the credit ends the row
  EXPECT_DOUBLE_EQ(p->TotalAnalitica->V(), 600.25);
  ASSERT_EQ(Teclado::Foco(), p->GrupoAnalitica->Edicion);
  Intro(QStringLiteral("G2"));
  EXPECT_DOUBLE_EQ(p->DebeAnalitica->V(), 399.85);
  for (int i = 0; i < 5; ++i) Intro();
  EXPECT_DOUBLE_EQ(p->TotalAnalitica->V(), 1000.10);
  Mensajes().Limpiar();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList()) << Vistos();

  EXPECT_DOUBLE_EQ(R(De(6, 6).value(0), "TOTEXP"), 1000.10);
  QStringList filas;
  for (const QVariantMap& f : De(25, 6))
    filas << QStringLiteral("%1|%2|%3|%4|%5|%6")
                 .arg(N(f, "LIN"))
                 .arg(T(f, "GRU"), T(f, "CTA"), T(f, "DES"))
                 .arg(R(f, "IMPDEB"))
                 .arg(R(f, "IMPHAB"));
  EXPECT_EQ(filas, (QStringList{"1|G1|600000001|NUEVO|600.25|0", "2|G2|600000001|NUEVO|399.85|0"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, Teclado06Analitica, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return Motor(i.param); });

TEST_F(Analitica06, ElTotalSigueALasFilasBorradas) {
  Analitica({{"600000001", "100", ""}, {"705000001", "", "100"}});
  Fila(2, 1, QStringLiteral("CTA,IMPDEB"), QStringLiteral("600000001ÿ70,30"));
  Fila(2, 2, QStringLiteral("CTA,IMPHAB"), QStringLiteral("705000001ÿ100"));
  p->RecalcularTotales();
  EXPECT_DOUBLE_EQ(p->TotalAnalitica->V(), -29.7);
  p->Barra1->FicheroDetalle(2)->First();
  p->Barra3->CampoClave(4)->setValor(1);
  p->Barra3->LecturaDetalle();
  p->Barra3->BorradoDetalle();
  EXPECT_DOUBLE_EQ(p->TotalAnalitica->V(), -100.0);
}

}  // namespace
