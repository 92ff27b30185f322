// Screen 152 worked with the keyboard on both engines: a subaccount typed
// short is expanded, saved with the levels it needs, its account's next
// code is proposed, a subaccount of an unknown group is refused, a used
// subaccount is kept unless the user confirms, the level pages refuse bad
// codes, and a failure while creating a level leaves nothing written.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include "EmpresaPlan.h"
#include "app/DatosPrincipal.h"
#include "data/Condiciones.h"
#include "ledger/chart/P152.h"
#include "support/widgets/Teclado.h"

namespace {

// The field's edit box (or list) has the focus.
bool TieneFoco(QWidget* Campo) {
  // The null test comes first because no widget may have the focus, for instance when the window
  // is not active.
  QWidget* f = Teclado::Foco();
  return f && (f == Campo || Campo->isAncestorOf(f));
}

// Tests insert their rows and hand-over values before calling Abrir, since the screen reads them
// as it opens and is activated. Each test gets a new company on the engine under test.
class P152Test : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override { plan = std::make_unique<EmpresaPlan>(GetParam()); }
  void Abrir() {
    p = std::make_unique<TF152>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    Mensajes().Limpiar();
  }
  void TearDown() override {
    // The screen is destroyed first, while the company it works on still exists. The order in
    // which the two members are declared gives the same result.
    p.reset();
    plan.reset();
  }
  // The code typed into the subaccount code field, which is then left.
  void TeclearSubcuenta(const QString& Codigo) {
    // Reading a customer or supplier moves the notebook to another page, so the subaccount page is
    // selected again before its field is given the focus.
    p->Cuaderno->setCurrentIndex(TF152::kSubcuentas);
    p->CodigoSubcuenta->Foco();
    Teclado::Teclear(Codigo);
    Teclado::Salir();
  }
  std::unique_ptr<EmpresaPlan> plan;
  std::unique_ptr<TF152> p;
};

TEST_P(P152Test, SubcuentaAbreviadaSeGrabaConSusNiveles) {
  Abrir();
  EXPECT_EQ(p->Cuaderno->currentIndex(), TF152::kSubcuentas);
  EXPECT_TRUE(TieneFoco(p->CodigoSubcuenta));
  // The first three digits are the account and the remainder is padded with zeros to nine digits:
  // 572 and 1 give 572000001.
  TeclearSubcuenta(QStringLiteral("5721"));
  EXPECT_EQ(p->CodigoSubcuenta->Text(), QStringLiteral("572000001"));
  EXPECT_TRUE(p->Barra1->Insertar);
  // No field is focused here: leaving the code has already moved the focus to the description, and
  // the text goes there.
  Teclado::Teclear(QStringLiteral("BANCO DEL NORTE"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // Filas gives code, name and then the requested columns. The levels are prefixes of the code
  // with 1, 2, 3 and 5 digits: 5, 57, 572 and 57200.
  EXPECT_EQ(plan->Filas(415, {"GRU", "SUB", "CTA", "CTAAUX"}),
            QStringList{"572000001:BANCO DEL NORTE:5,57,572,57200"});
  EXPECT_EQ(plan->Filas(411), QStringList{"5:CUENTAS FINANCIERAS"});
  EXPECT_EQ(plan->Filas(412, {"GRU"}), QStringList{"57:TESORERIA:5"});
  EXPECT_EQ(plan->Filas(413, {"GRU", "SUB"}), QStringList{"572:BANCOS C/C:5,57"});
  // The upper levels get names nobody typed, but the auxiliary account takes the name of the
  // subaccount that caused its creation.
  EXPECT_EQ(plan->Filas(449, {"GRU", "SUB", "CTA"}), QStringList{"57200:BANCO DEL NORTE:5,57,572"});
  // The hand-over fields are cleared after the save.
  EXPECT_EQ(DatosPrincipal().CuentaPaso, QString());
  EXPECT_EQ(DatosPrincipal().FichaPaso, 0);
}

// A new subaccount half typed: its code written with a point expands as
// the entry lines expand it, and Escape asks before closing; "No" keeps
// the screen with what was typed.
TEST_P(P152Test, EscapeEnUnaSubcuentaNuevaAMedioTeclearPregunta) {
  Abrir();
  // The point stands for the zeros that are lacking: 572, five zeros and 3 make the nine digits.
  TeclearSubcuenta(QStringLiteral("572.3"));
  EXPECT_EQ(p->CodigoSubcuenta->Text(), QStringLiteral("572000003"));
  ASSERT_TRUE(p->Barra1->Insertar);
  Teclado::Teclear(QStringLiteral("BANCO"));
  // The "No" has to be waiting before Escape is pressed, because the question is asked and
  // answered within that key press.
  Mensajes().Responder(false);
  Teclado::Pulsar(Qt::Key_Escape);
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Mensajes().Confirmaciones().at(0).linea2, QStringLiteral("Confirme si desea cerrar la ventana"));
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(p->CodigoSubcuenta->Text(), QStringLiteral("572000003"));
  EXPECT_TRUE(plan->Filas(415).isEmpty());
}

TEST_P(P152Test, TresCifrasProponenLaSiguienteSubcuenta) {
  for (const char* c : {"430000001", "430000002", "430000007"}) plan->Subcuenta(QLatin1String(c));
  Abrir();
  TeclearSubcuenta(QStringLiteral("430"));
  // The proposal is the highest code in use plus one, 7 + 1 = 8. The gap from 3 to 6 is not
  // filled.
  EXPECT_EQ(p->CodigoSubcuenta->Text(), QStringLiteral("430000008"));
  EXPECT_TRUE(p->Barra1->Insertar);
}

TEST_P(P152Test, GrupoDesconocidoReiniciaLaBarra) {
  // The subaccount itself exists, but its first digit is 0 and there is no such group. Being
  // stored is therefore not enough to be read: the refusal empties both fields and returns the
  // focus to the code.
  plan->Subcuenta(QStringLiteral("000000001"));
  Abrir();
  TeclearSubcuenta(QStringLiteral("000000001"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El Grupo contable no ha sido creado|"});
  EXPECT_EQ(p->CodigoSubcuenta->Text(), QString());
  EXPECT_EQ(p->DescripcionSubcuenta->Text(), QString());
  EXPECT_TRUE(TieneFoco(p->CodigoSubcuenta));
}

TEST_P(P152Test, SubcuentaConAsientosSoloSeBorraSiSeConfirma) {
  plan->Subcuenta(QStringLiteral("430000001"), QStringLiteral("USADA"));
  plan->Subcuenta(QStringLiteral("430000002"), QStringLiteral("ANTIGUA"));
  // Both subaccounts have an entry line, but only the first has one in the current year. That
  // difference decides whether the second question is asked.
  plan->Apunte(1, 20240615, QStringLiteral("430000001"));
  plan->Apunte(2, 20071231, QStringLiteral("430000002"));
  Abrir();
  TeclearSubcuenta(QStringLiteral("430000001"));
  ASSERT_FALSE(p->Barra1->Insertar);
  // The answers are used in the order they are queued: yes to the bar's own question, then no to
  // the screen's question about the entries. A single refusal is enough to keep the row.
  Mensajes().Responder(true);
  Mensajes().Responder(false);
  Teclado::Pulsar(Qt::Key_F2);
  const QList<TMensajeMostrado> preguntas = Mensajes().Confirmaciones();
  ASSERT_EQ(preguntas.size(), 2);
  EXPECT_EQ(preguntas[1].linea1, QStringLiteral("La Subcuenta interviene en alguno de los asientos grabados"));
  EXPECT_EQ(preguntas[1].linea2, QStringLiteral("Confirme si desea eliminarla"));
  EXPECT_FALSE(preguntas[1].botonSi);
  EXPECT_EQ(plan->Filas(415).size(), 2);

  // Lines of 2007 only: the bar's own question alone.
  Mensajes().Limpiar();
  TeclearSubcuenta(QStringLiteral("430000002"));
  ASSERT_FALSE(p->Barra1->Insertar);
  // Only one answer is queued, as the bar's question is the only one expected. A question about
  // the entries would raise the count below to two.
  Mensajes().Responder(true);
  Teclado::Pulsar(Qt::Key_F2);
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_EQ(plan->Filas(415), QStringList{"430000001:USADA"});
}

TEST_P(P152Test, NuevaSubcuentaDeInmovilizadoOfreceLaFicha) {
  Abrir();
  TeclearSubcuenta(QStringLiteral("4301"));
  Teclado::Teclear(QStringLiteral("MAQUINA"));
  // The kind is set from code and not picked from the list, so the test stays on the subaccount
  // page with the typed name in place.
  p->Tipo->setValor(3);
  Mensajes().Responder(false);
  Teclado::Pulsar(Qt::Key_F1);
  const QList<TMensajeMostrado> preguntas = Mensajes().Confirmaciones();
  ASSERT_EQ(preguntas.size(), 1);
  EXPECT_EQ(preguntas[0].linea1, QStringLiteral("¿Desea crear la Ficha de Inmovilizado?"));
  EXPECT_TRUE(preguntas[0].botonSi);
  // Declining the asset card does not undo the save: the subaccount is stored with kind 3 all the
  // same.
  EXPECT_EQ(plan->Filas(415, {"TIP"}), QStringList{"430000001:MAQUINA:3"});
}

TEST_P(P152Test, FalloAlCrearUnNivelNoDejaNadaGrabado) {
  // The trigger makes every insert into table 412 fail, so the save breaks halfway through
  // creating the levels. Each engine needs its own syntax: Firebird raises a named exception,
  // which must exist before the trigger that uses it, while the local engine aborts with RAISE.
  // The %1 is replaced by the real name of the table.
  if (GetParam() == mbFirebird) {
    plan->e->OtroPuesto(412, QStringLiteral("CREATE EXCEPTION E412 'no'"));
    plan->e->OtroPuesto(412, QStringLiteral("CREATE TRIGGER T412 FOR %1 BEFORE INSERT AS BEGIN EXCEPTION E412; END"));
  } else {
    plan->e->OtroPuesto(412, QStringLiteral("CREATE TRIGGER T412 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'no'); END"));
  }
  Abrir();
  TeclearSubcuenta(QStringLiteral("5721"));
  Teclado::Teclear(QStringLiteral("BANCO"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_TRUE(plan->Filas(415).isEmpty());
  // The group is the level above the one that fails. It must be missing too, which shows that the
  // levels and the subaccount are written together or not at all.
  EXPECT_TRUE(plan->Filas(411).isEmpty());
  EXPECT_TRUE(plan->Filas(412).isEmpty());
}

TEST_P(P152Test, PaginaDeSubgruposGrabaConSuGrupo) {
  Abrir();
  // Selecting a level page gives the focus to its code field, so the typing below needs no call to
  // Foco().
  p->Cuaderno->setCurrentIndex(TF152::kSubgrupos);
  EXPECT_TRUE(TieneFoco(p->CodigoSubgrupo));
  Teclado::Teclear(QStringLiteral("57"));
  Teclado::Salir();
  Teclado::Teclear(QStringLiteral("TESORERÍA PROPIA"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // The typed name is kept for the subgroup, while group 5, taken from the first digit of 57, is
  // created with a name of its own.
  EXPECT_EQ(plan->Filas(412, {"GRU"}), QStringList{"57:TESORERÍA PROPIA:5"});
  EXPECT_EQ(plan->Filas(411), QStringList{"5:CUENTAS FINANCIERAS"});
}

TEST_P(P152Test, SubcuentaEntregadaConLaPantallaAbiertaSeLeeAlReactivarse) {
  plan->e->Insertar(415, {{"COD", "430000005"}, {"NOM", "CLIENTE CINCO"}, {"TIP", 1}});
  Abrir();
  EXPECT_TRUE(p->CodigoSubcuenta->Text().trimmed().isEmpty());
  // Another screen hands a subaccount over and this one is activated again.
  DatosPrincipal().SubcuentaPaso = QStringLiteral("430000005");
  QEvent activacion(QEvent::WindowActivate);
  // sendEvent delivers the activation at once, so the handed-over code has been read when the call
  // returns. No real change of window is needed.
  QApplication::sendEvent(p.get(), &activacion);
  // The screen empties the hand-over value as it reads it. This is what keeps a later activation
  // from reading it again over the user's work.
  EXPECT_EQ(DatosPrincipal().SubcuentaPaso, QString());
  EXPECT_EQ(p->CodigoSubcuenta->Text(), QStringLiteral("430000005"));
  EXPECT_EQ(p->DescripcionSubcuenta->Text(), QStringLiteral("CLIENTE CINCO"));
  EXPECT_EQ(p->Cuaderno->currentIndex(), TF152::kClienteProveedor);
  // Once read, a further activation reads nothing again.
  p->CodigoSubcuenta->setText(QString());
  QApplication::sendEvent(p.get(), &activacion);
  EXPECT_TRUE(p->CodigoSubcuenta->Text().isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

TEST_P(P152Test, SubcuentaEntregadaPorOtraPantallaSeLeeAlActivarse) {
  plan->e->Insertar(415, {{"COD", "430000005"}, {"NOM", "CLIENTE CINCO"}, {"TIP", 1}});
  // The value is set before the screen exists, so the activation that comes with showing it has to
  // pick it up.
  DatosPrincipal().SubcuentaPaso = QStringLiteral("430000005");
  Abrir();
  EXPECT_EQ(DatosPrincipal().SubcuentaPaso, QString());
  EXPECT_EQ(p->CodigoSubcuenta->Text(), QStringLiteral("430000005"));
  EXPECT_EQ(p->DescripcionSubcuenta->Text(), QStringLiteral("CLIENTE CINCO"));
  // A customer: its page is shown and made active, with its label.
  EXPECT_EQ(p->Cuaderno->currentIndex(), TF152::kClienteProveedor);
  EXPECT_EQ(p->Cuaderno->tabText(TF152::kClienteProveedor), QStringLiteral("Datos cliente"));
  EXPECT_EQ(p->EtiquetaClienteProveedor->text(), QStringLiteral("430000005. CLIENTE CINCO"));
  EXPECT_EQ(p->EtiquetaSaldos->text(), QStringLiteral("SALDOS EJERCICIO 2024. 430000005. CLIENTE CINCO"));
  // F1 on this page still saves the subaccount.
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // The row was inserted without its level columns. Saving derives them from the code, so
  // 430000005 gets 4, 43, 430 and 43000.
  EXPECT_EQ(plan->Filas(415, {"GRU", "SUB", "CTA", "CTAAUX"}), QStringList{"430000005:CLIENTE CINCO:4,43,430,43000"});
}

TEST_P(P152Test, FiltroPorTipoDeSubcuenta) {
  plan->e->Insertar(415, {{"COD", "430000001"}, {"NOM", "CLIENTE"}, {"TIP", 1}});
  plan->e->Insertar(415, {{"COD", "400000001"}, {"NOM", "PROVEEDOR"}, {"TIP", 2}});
  plan->e->Insertar(415, {{"COD", "572000001"}, {"NOM", "BANCO"}, {"TIP", 4}});
  Abrir();
  EXPECT_EQ(p->TablaSubcuentas->Modelo()->rowCount(), 3);
  // The three rows have kinds 1, 2 and 4, so each button has at most one row to show, and the
  // count alone tells whether the filter works.
  p->BotonClientes->click();
  EXPECT_EQ(p->TablaSubcuentas->Modelo()->rowCount(), 1);
  EXPECT_EQ(p->TablaSubcuentas->Modelo()->Valor(0, 0).toString().trimmed(), QStringLiteral("430000001"));
  // Only the subaccount pages while a kind is chosen.
  EXPECT_FALSE(p->Cuaderno->isTabVisible(TF152::kGrupos));
  EXPECT_FALSE(p->Cuaderno->isTabVisible(TF152::kAuxiliares));
  EXPECT_TRUE(p->Marcador[1]->isVisible());
  EXPECT_FALSE(p->Marcador[0]->isVisible());
  p->BotonTodas->click();
  EXPECT_EQ(p->TablaSubcuentas->Modelo()->rowCount(), 3);
  EXPECT_TRUE(p->Cuaderno->isTabVisible(TF152::kGrupos));
  EXPECT_TRUE(p->Cuaderno->isTabVisible(TF152::kAuxiliares));
}

// The kind chosen also restricts the subaccount code's look-up (the kind
// bound, inactive subaccounts left out) and gives it that kind's columns;
// customers and suppliers show the fiscal name's title.
TEST_P(P152Test, FiltroPorTipoEnLaConsultaDeLaSubcuenta) {
  Abrir();
  // Joins the condition and its bound values into one text, "condition | values", so that a check
  // covers both. With nothing bound, the text ends after the bar.
  const auto condiciones = [this] {
    QVariantList valores;
    const QString sql = p->CodigoSubcuenta->SQLGrid.Sql(EscritorLiteral(), valores);
    QStringList v;
    for (const QVariant& x : valores) v << x.toString();
    return sql + QStringLiteral(" | ") + v.join(',');
  };
  EXPECT_EQ(p->CodigoSubcuenta->FicheroSalida, 415);
  EXPECT_EQ(p->CodigoSubcuenta->CamposGrid, QStringLiteral("COD(92),NOM,NOMCOM,NIF,NOACT(80/No activa)"));
  EXPECT_FALSE(condiciones().contains(QStringLiteral("TIP")));
  p->BotonClientes->click();
  // The second click on the same button must change nothing: the filter stays on, and the kind
  // appears once in the condition with a single bound value.
  p->BotonClientes->click();
  EXPECT_EQ(condiciones(), QStringLiteral("TIP=? AND (NOACT<>'*' OR NOACT IS NULL) | 1"));
  EXPECT_EQ(p->CodigoSubcuenta->CamposGrid, QStringLiteral("COD(92),NOM,NOMCOM,NIF,NOACT(80/No activa)"));
  EXPECT_EQ(p->TablaSubcuentas->Columna(1).Titulo, QStringLiteral("Nombre fiscal"));
  p->BotonInmovilizado->click();
  // Choosing another kind replaces the former one: only the 3 is bound, and the 1 of the customers
  // is gone.
  EXPECT_EQ(condiciones(), QStringLiteral("TIP=? AND (NOACT<>'*' OR NOACT IS NULL) | 3"));
  EXPECT_EQ(p->CodigoSubcuenta->CamposGrid, QStringLiteral("COD(92),NOM,NOACT(80/No activa)"));
  EXPECT_EQ(p->TablaSubcuentas->Columna(1).Titulo, QStringLiteral("Denominación"));
  p->BotonTodas->click();
  // Showing all kinds removes the kind but not the other condition, so inactive subaccounts remain
  // left out of the look-up.
  EXPECT_EQ(condiciones(), QStringLiteral("(NOACT<>'*' OR NOACT IS NULL) | "));
}

TEST_P(P152Test, SinDigitosDelPlanLaPantallaSeCierra) {
  // Set before the screen is created, because the number of digits is checked when it is shown.
  // This test builds its own screen and does not use the fixture's.
  ParametrosActual().DigitosPlan = 0;
  auto f = std::make_unique<TF152>();
  // A QPointer turns null when its object is destroyed, so it tells whether the screen deleted
  // itself on closing.
  QPointer<TF152> vivo(f.get());
  f->show();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No se ha indicado el número de dígitos del plan de cuentas|"});
  EXPECT_FALSE(vivo && vivo->isVisible());
  // If the screen has already deleted itself, the unique_ptr must give up its pointer, or the
  // object would be deleted a second time at the end of the test.
  if (!vivo) f.release();
}

INSTANTIATE_TEST_SUITE_P(Motores, P152Test, ::testing::Values(mbLocal, mbFirebird), NombreMotorPlan);

struct CasoNivel {
  // Becomes the last part of the test's name, so GoogleTest requires it to be unique among the
  // cases and made of letters and digits, without spaces.
  const char* nombre;
  int pagina;
  const char* codigo;
  const char* mensaje;
};

// A separate suite, because its parameter is a case and not an engine. The refusals are checked on
// the local engine alone.
class PaginasNivelTest : public ::testing::TestWithParam<CasoNivel> {};

TEST_P(PaginasNivelTest, CodigoRechazado) {
  EmpresaPlan plan(mbLocal);
  // Declared after the company, so it is destroyed before it.
  TF152 p;
  ASSERT_TRUE(MostrarActiva(&p));
  Mensajes().Limpiar();
  p.Cuaderno->setCurrentIndex(GetParam().pagina);
  Teclado::Teclear(QString::fromUtf8(GetParam().codigo));
  Teclado::Salir();
  EXPECT_EQ(Mensajes().Textos(), QStringList{QString::fromUtf8(GetParam().mensaje) + '|'});
  // Any page other than subgroups and accounts falls through to the auxiliary field, so a case for
  // a further page needs its own branch here.
  TEntrada* codigo = GetParam().pagina == TF152::kSubgrupos ? p.CodigoSubgrupo
                     : GetParam().pagina == TF152::kCuentas ? p.CodigoCuenta
                                                            : p.CodigoAuxiliar;
  EXPECT_EQ(codigo->Text(), QString());
  EXPECT_TRUE(TieneFoco(codigo));
}

// Each page has two cases: a code of the wrong size, then one of the right size whose parent level
// is missing. For example, 57 is below 100, while 440 is long enough but lacks subgroup 44.
INSTANTIATE_TEST_SUITE_P(
    Casos, PaginasNivelTest,
    ::testing::Values(
        CasoNivel{"SubgrupoMenorDe10", TF152::kSubgrupos, "7", "El código de subgrupo debe ser mayor o igual de 10"},
        CasoNivel{"SubgrupoSinGrupo", TF152::kSubgrupos, "61", "El grupo contable no ha sido creado"},
        CasoNivel{"CuentaMenorDe100", TF152::kCuentas, "57", "El código de la cuenta de mayor debe ser mayor o igual de 100"},
        CasoNivel{"CuentaSinSubgrupo", TF152::kCuentas, "440", "El subgrupo contable no ha sido creado"},
        CasoNivel{"AuxiliarCorta", TF152::kAuxiliares, "4300", "El código de la cuenta auxiliar debe tener 5 dígitos"},
        CasoNivel{"AuxiliarSinCuenta", TF152::kAuxiliares, "43100", "La cuenta de mayor no ha sido creada"}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
