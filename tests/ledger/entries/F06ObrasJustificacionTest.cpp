// The justification and works pages of the journal entry screen: what a
// subprogramme, a works company or a distribution table proposes from the
// entry's single expense or income line less what the rows already
// distribute, the full amount of the line whose subaccount is typed, the
// programme and subprogramme cleared when the body changes.

#include "ledger/Asientos06.h"

namespace {

// Fixture for the two distribution pages. A test opens an entry with Pagina, may put an already
// distributed row straight into a detail buffer with Fila, then types in the page's fields and
// reads the proposed amount.
class Distribucion06B : public Base06Grabacion {
 protected:
  void SetUp() override {
    Preparar(mbLocal);
    // Set before the form is opened, because page 3 is skipped while the works link is off and the
    // index check in Pagina would fail.
    DatosPrincipal().EnlaceObras = true;
  }
  // A new entry with these lines, on page Pagina.
  void Pagina(int Pagina, const QList<TLinea>& Lineas) {
    Abrir();
    Nuevo(QStringLiteral("20/05/2024"), Lineas);
    p->Barra1Cuaderno(Pagina);
    ASSERT_EQ(p->Cuaderno->currentIndex(), Pagina);
  }
  void Fila(int Buffer, const QString& Campos, const QString& Valores) {
    const QString clave = QStringLiteral("2024ÿAÿ%1ÿ1").arg(p->Documento->Ve());
    p->Barra1->InsertarRegistroDetalle(Buffer, clave);
    p->Barra1->AsignarCamposDetalle(Buffer, clave, Campos, Valores);
  }
};

// Shared by both suites below. Each line is subaccount, debit, credit, written with a decimal
// comma; a null distribuido means that no row is inserted.
struct CasoPropuesta {
  const char* nombre;
  QList<TLinea> lineas;
  const char* distribuido;  // amount of a row already there, or none
  double propuesto;
};
void PrintTo(const CasoPropuesta& c, std::ostream* os) { *os << c.nombre; }

// The proposal is signed and rounded to the cent: 1000,05 less 333,33 gives 666.72, and an expense
// of 80 on the credit side gives -80. Two expense lines leave no single line to take, hence 0. In
// the income case the row carries 600000001 while the line is 705000001, and its 200 is still
// deducted from 500.
const CasoPropuesta kPropuestas[] = {
    {"GastoMenosLoRepartido", {{"600000001", "1000", ""}, {"572000001", "", "1000"}}, "400", 600.0},
    {"IngresoMenosLoRepartido", {{"572000001", "500", ""}, {"705000001", "", "500"}}, "200", 300.0},
    {"GastoAlCentimo", {{"600000001", "1000,05", ""}, {"400000001", "", "1000,05"}}, "333,33", 666.72},
    {"AbonoDeGastoEnNegativo", {{"572000001", "80", ""}, {"600000001", "", "80"}}, nullptr, -80.0},
    {"DosGastosNadaPropuesto", {{"600000001", "50", ""}, {"600000001", "50", ""}, {"572000001", "", "100"}},
     nullptr, 0.0},
};

class PropuestaJustificacion : public Distribucion06B, public ::testing::WithParamInterface<CasoPropuesta> {};

TEST_P(PropuestaJustificacion, ElSubprogramaProponeLoQueQuedaYEstadoUno) {
  const CasoPropuesta& c = GetParam();
  Pagina(2, c.lineas);
  if (c.distribuido) {
    Fila(4, QStringLiteral("CTA,IMP"), QStringLiteral("600000001ÿ") + QString::fromLatin1(c.distribuido));
    p->ActualizarTotalJustificacion();
  }
  p->Barra5->NuevoDetalle(true);
  Teclear(p->Organismo, QStringLiteral("1"));
  Teclear(p->Programa, QStringLiteral("2"));
  Teclear(p->Subprograma, QStringLiteral("3"));
  EXPECT_DOUBLE_EQ(p->ImporteJustificacion->V(), c.propuesto);
  EXPECT_EQ(p->Estado->Ve(), 1);
  if (c.propuesto != 0.0) {
    EXPECT_FALSE(p->SubcuentaJustificacion->Text().trimmed().isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, PropuestaJustificacion, ::testing::ValuesIn(kPropuestas),
                         [](const auto& i) { return std::string(i.param.nombre); });

class PropuestaObras : public Distribucion06B, public ::testing::WithParamInterface<CasoPropuesta> {};

// Same table as the justification suite, but page 3 keeps its rows in buffer 3 and typing the
// company alone triggers the proposal.
TEST_P(PropuestaObras, LaSociedadProponeLoQueQueda) {
  const CasoPropuesta& c = GetParam();
  Pagina(3, c.lineas);
  if (c.distribuido) {
    Fila(3, QStringLiteral("CTA,IMP"), QStringLiteral("600000001ÿ") + QString::fromLatin1(c.distribuido));
    p->ActualizarTotalObras();
  }
  p->Barra4->NuevoDetalle(true);
  Teclear(p->Sociedad, QStringLiteral("01"));
  EXPECT_DOUBLE_EQ(p->ImporteObras->V(), c.propuesto);
}

INSTANTIATE_TEST_SUITE_P(Casos, PropuestaObras, ::testing::ValuesIn(kPropuestas),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Distribucion06B, LaSubcuentaTecleadaProponeSuImporteEntero) {
  Pagina(2, {{"600000001", "700", ""}, {"600000002", "300", ""}, {"572000001", "", "1000"}});
  Fila(4, QStringLiteral("CTA,IMP"), QStringLiteral("600000001ÿ100"));
  p->ActualizarTotalJustificacion();
  p->Barra5->NuevoDetalle(true);
  Teclear(p->SubcuentaJustificacion, QStringLiteral("600000001"));
  // 700 and not 600: the 100 already distributed to this subaccount is not deducted when the
  // subaccount is typed.
  EXPECT_DOUBLE_EQ(p->ImporteJustificacion->V(), 700.0);
}

TEST_F(Distribucion06B, CambiarElOrganismoVaciaProgramaYSubprograma) {
  Pagina(2, {{"600000001", "100", ""}, {"572000001", "", "100"}});
  p->Barra5->NuevoDetalle(true);
  Teclear(p->Organismo, QStringLiteral("1"));
  Teclear(p->Programa, QStringLiteral("2"));
  Teclear(p->Subprograma, QStringLiteral("3"));
  Teclear(p->Organismo, QStringLiteral("4"));
  EXPECT_EQ(p->Programa->Ve(), 0);
  EXPECT_EQ(p->Subprograma->Ve(), 0);
}

}  // namespace
