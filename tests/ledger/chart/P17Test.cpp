// Screen 17 worked with the keyboard on both engines: the account composed
// from its four parts into the IBAN field, a wrong check digit asked about
// by the IBAN field, the bank data saved, an unknown subaccount refused,
// a subaccount with journal lines kept unless the user confirms, the
// hand-over from the chart screen and the file chosen by content.

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include "EmpresaPlan.h"
#include "app/DatosPrincipal.h"
#include "controls/EditVZK.h"
#include "data/Consultas.h"
#include "accounting/ClientesProveedores.h"
#include "ledger/chart/P17.h"
#include "support/widgets/Teclado.h"

namespace {

// The screen is owned by p, but it can also be destroyed by Qt when it closes itself. The guarded
// pointer vivo turns null in that case, which is how the fixture knows whether p still points to a
// living object.
class P17Test : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    plan = std::make_unique<EmpresaPlan>(GetParam());
    plan->e->Insertar(415, {{"COD", "572000001"}, {"NOM", "BANCO DEL NORTE"}, {"TIP", 4},
                            {"CCC", "21000418450200051332"}});
  }
  void TearDown() override {
    // After the hand-over test the screen may already have been deleted by its own close.
    // Releasing p then drops the dangling pointer; resetting it would delete the same object
    // twice.
    if (p && !vivo) p.release();
    // The screen goes before the company data it works on, and DatosPrincipal is restored last so
    // that a CuentaPaso set by one test does not reach the next.
    p.reset();
    plan.reset();
    DatosPrincipal().Reiniciar();
  }
  void Abrir() {
    p = std::make_unique<TF17>();
    vivo = p.get();
    // A failed ASSERT here returns from Abrir only, not from the test that called it.
    ASSERT_TRUE(MostrarActiva(p.get()));
    // Messages raised while opening are dropped, so the lists checked later hold only what the
    // test itself provokes.
    Mensajes().Limpiar();
  }
  // The code is read when the field is left, so Salir is what loads the record. Short forms are
  // accepted: 5721 becomes 572000001, the account 572 and the number 1 with zeros between them up
  // to nine digits.
  void Leer(const QString& Codigo) {
    p->Codigo->Foco();
    Teclado::Teclear(Codigo);
    Teclado::Salir();
  }
  // The four parts typed in order, each field left with Tab.
  void Teclear(const char* Entidad, const char* Sucursal, const char* Dc, const char* Cuenta) {
    for (auto [campo, texto] : {std::pair{p->Entidad, Entidad}, std::pair{p->Sucursal, Sucursal},
                                std::pair{p->Dc, Dc}, std::pair{p->Cuenta, Cuenta}}) {
      campo->Foco();
      Teclado::Teclear(QLatin1String(texto));
      Teclado::Salir();
    }
  }
  std::unique_ptr<EmpresaPlan> plan;
  std::unique_ptr<TF17> p;
  QPointer<TF17> vivo;
};

TEST_P(P17Test, CuentaCompuestaSeGrabaConSuIban) {
  Abrir();
  Leer(QStringLiteral("5721"));
  ASSERT_FALSE(p->Barra1->Insertar);
  EXPECT_EQ(p->Codigo->Text(), QStringLiteral("572000001"));
  EXPECT_EQ(p->Nombre->Text(), QStringLiteral("BANCO DEL NORTE"));
  // Emptied first, so the account seen afterwards can only come from the four parts and not from
  // the stored record.
  p->CCC->setValor(QString());
  // The parts are padded to 4, 4, 2 and 10 digits: 0049, 1500, 01 and 0512345678.
  Teclear("49", "1500", "1", "512345678");
  EXPECT_EQ(p->CCC->Text(), QStringLiteral("00491500010512345678"));
  // Text() gives the 20 digits while the editor shows the IBAN. Those digits followed by 142800 (E
  // is 14, S is 28, then 00) leave 28 modulo 97, and 98 - 28 = 70.
  EXPECT_EQ(p->CCC->Edicion->text(), QStringLiteral("ES70 0049 1500 0105 1234 5678"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  const QList<QVariantMap> f = plan->e->Filas(415, "COD");
  ASSERT_EQ(f.size(), 1);
  EXPECT_EQ(f[0]["CODENT"].toInt(), 49);
  EXPECT_EQ(f[0]["CODSUC"].toInt(), 1500);
  EXPECT_EQ(f[0]["DC"].toInt(), 1);
  // Read as 64 bits because a ten-digit account number can exceed the range of an int.
  EXPECT_EQ(f[0]["CTABAN"].toLongLong(), 512345678);
  EXPECT_EQ(f[0]["CCC"].toString().trimmed(), QStringLiteral("00491500010512345678"));
  EXPECT_EQ(f[0]["NOM"].toString().trimmed(), QStringLiteral("BANCO DEL NORTE"));
}

// The first row rebuilds the account already stored and the second replaces it. In the last two a
// zero part stops the composition, so the stored account must survive.
TEST_P(P17Test, CuatroPartesSoloSiNingunaEsCero) {
  struct {
    const char *entidad, *sucursal, *dc, *cuenta, *ccc, *mostrado;
  } casos[] = {
      {"2100", "418", "45", "200051332", "21000418450200051332", "ES91 2100 0418 4502 0005 1332"},
      {"49", "1500", "1", "512345678", "00491500010512345678", "ES70 0049 1500 0105 1234 5678"},
      // Control digits 0 or branch 0: the field keeps the account it had.
      {"49", "1500", "0", "512345678", "21000418450200051332", "ES91 2100 0418 4502 0005 1332"},
      {"49", "0", "1", "512345678", "21000418450200051332", "ES91 2100 0418 4502 0005 1332"},
  };
  Abrir();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ccc);
    Leer(QStringLiteral("572000001"));
    ASSERT_FALSE(p->Barra1->Insertar);
    Teclear(c.entidad, c.sucursal, c.dc, c.cuenta);
    EXPECT_EQ(p->CCC->Text(), QLatin1String(c.ccc));
    EXPECT_EQ(p->CCC->Edicion->text(), QLatin1String(c.mostrado));
    EXPECT_EQ(Mensajes().Textos(), QStringList());
    // The reply is set up before Inicializar discards the edits, and the messages are cleared
    // afterwards; otherwise a question about unsaved changes would show up in the next turn's
    // empty-list check.
    Mensajes().Responder(true);
    p->Barra1->Inicializar(false, false);
    Mensajes().Limpiar();
  }
}

TEST_P(P17Test, DigitoDeControlErroneoLoPreguntaElCampoIban) {
  Abrir();
  Leer(QStringLiteral("572000001"));
  p->CCC->setValor(QString());
  // The reply has to be waiting before the typing starts, since the question appears while Teclear
  // is still leaving fields.
  Mensajes().Responder(false);
  // The right digits are 45. The weighted sum of 0200051332 is 105, which leaves 6 modulo 11, and
  // 11 - 6 = 5, so 44 fails on its second digit.
  Teclear("2100", "0418", "44", "0200051332");
  const QList<TMensajeMostrado> q = Mensajes().Confirmaciones();
  ASSERT_EQ(q.size(), 1);
  EXPECT_EQ(q[0].linea1, QStringLiteral("El CCC no es correcto"));
  EXPECT_EQ(q[0].linea2, QStringLiteral("Confirme si desea mantener el dato introducido"));
  EXPECT_FALSE(q[0].botonSi);
  // Refusing to keep the wrong account leaves the field as it was before, here empty.
  EXPECT_EQ(p->CCC->Text(), QString());
}

TEST_P(P17Test, SubcuentaNoCodificada) {
  Abrir();
  Leer(QStringLiteral("572000009"));
  // A message is listed as its two lines joined by a bar, so the final bar marks an empty second
  // line.
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Subcuenta no codificada|"});
  EXPECT_EQ(p->Codigo->Text(), QString());
  EXPECT_EQ(plan->e->Filas(415, "COD").size(), 1);
}

TEST_P(P17Test, SubcuentaConAsientosSoloSeBorraSiSeConfirma) {
  plan->e->Insertar(415, {{"COD", "572000002"}, {"NOM", "CAJA"}, {"TIP", 4}});
  // The date is a yyyymmdd number. It lies after 20080101, from which FiltroApuntesSubcuenta
  // counts journal lines for file 415.
  plan->Apunte(1, 20240301, QStringLiteral("572000001"));
  Abrir();
  Leer(QStringLiteral("572000001"));
  // Replies are used in order: yes to the bar's own question, then no to the one about journal
  // lines.
  Mensajes().Responder(true);
  Mensajes().Responder(false);
  Teclado::Pulsar(Qt::Key_F2);
  QList<TMensajeMostrado> q = Mensajes().Confirmaciones();
  ASSERT_EQ(q.size(), 2);
  EXPECT_EQ(q[1].linea1, QStringLiteral("La Subcuenta interviene en alguno de los asientos grabados"));
  EXPECT_EQ(q[1].linea2, QStringLiteral("Confirme si desea eliminarla"));
  EXPECT_FALSE(q[1].botonSi);
  EXPECT_EQ(plan->e->Filas(415, "COD").size(), 2);
  // Without journal lines only the bar's own question.
  Mensajes().Limpiar();
  Leer(QStringLiteral("572000002"));
  Mensajes().Responder(true);
  Teclado::Pulsar(Qt::Key_F2);
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_EQ(plan->Filas(415), QStringList{"572000001:BANCO DEL NORTE"});
}

TEST_P(P17Test, EntregadaPorLaPantallaDelPlanSeCierraAlGrabar) {
  // Set before Abrir because the screen takes the handed-over code while opening, without anything
  // typed.
  DatosPrincipal().CuentaPaso = QStringLiteral("572000001");
  Abrir();
  EXPECT_TRUE(p->VienedeSubcuentas);
  EXPECT_EQ(p->Codigo->Text(), QStringLiteral("572000001"));
  QWidget* f = Teclado::Foco();
  EXPECT_TRUE(f && p->Entidad->isAncestorOf(f));
  Teclado::Teclear(QStringLiteral("2100"));
  Teclado::Salir();
  Teclado::Pulsar(Qt::Key_F1);
  // A deferred delete waits for the event loop, which does not run here, so it is delivered by
  // hand. The screen may then be gone or just hidden, and the next check accepts both.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(vivo && vivo->isVisible());
  EXPECT_EQ(plan->e->Filas(415, "COD")[0]["CODENT"].toInt(), 2100);
}

TEST_P(P17Test, SinSubcuentasDe2008TrabajaSobreElFichero5) {
  plan->CrearPlan1990();
  // Empties file 415, including the row from SetUp. It must happen before Abrir, as the file is
  // already chosen when the screen has opened.
  plan->e->OtroPuesto(415, QStringLiteral("DELETE FROM %1"));
  plan->e->Insertar(5, {{"COD", "572000003"}, {"NOM", "BANCO ANTIGUO"}, {"TIP", 4}});
  Abrir();
  EXPECT_EQ(p->FicheroSubcuentas, 5);
  Leer(QStringLiteral("572000003"));
  EXPECT_FALSE(p->Barra1->Insertar);
  EXPECT_EQ(p->Nombre->Text(), QStringLiteral("BANCO ANTIGUO"));
}

INSTANTIATE_TEST_SUITE_P(Motores, P17Test, ::testing::Values(mbLocal, mbFirebird), NombreMotorPlan);

TEST(ComponerCCC, SoloConLasCuatroPartes) {
  EXPECT_EQ(ComponerCCC(2100, 418, 45, 200051332), QStringLiteral("21000418450200051332"));
  EXPECT_EQ(ComponerCCC(49, 1500, 1, 512345678), QStringLiteral("00491500010512345678"));
  // A zero in any one of the four positions gives an empty string, never a partly filled account.
  EXPECT_EQ(ComponerCCC(2100, 418, 0, 200051332), QString());
  EXPECT_EQ(ComponerCCC(2100, 0, 45, 200051332), QString());
  EXPECT_EQ(ComponerCCC(0, 418, 45, 200051332), QString());
  EXPECT_EQ(ComponerCCC(2100, 418, 45, 0), QString());
}

}  // namespace

namespace {

// The SQL Server form of the look-ups of these screens: the tax id, the
// codes and the dates are bound, never written into the text.
TEST(ClientesProveedoresSQLServer, ConsultasConValoresEnlazados) {
  TPeticionConsulta p;
  p.Forma = fcSQL;
  p.Tabla = QStringLiteral("EMP1415");
  p.Orden = QStringLiteral("COD");
  p.Campos = QStringLiteral("COD");
  // The quotes must arrive unchanged in Valores. The second value leaves out the subaccount being
  // edited, which would otherwise match its own tax id.
  p.Filtro = FiltroNIFSubcuenta(QStringLiteral("B1' OR '1'='1"), QStringLiteral("400000001"));
  TSentenciaConsulta s = ConstruirConsulta(p);
  EXPECT_EQ(s.SQL.toStdString(), "SELECT COD FROM EMP1415\nWHERE NIF=? AND COD<>?\nORDER BY COD");
  EXPECT_EQ(s.Valores, (QVariantList{QStringLiteral("B1' OR '1'='1"), QStringLiteral("400000001")}));

  p.Tabla = QStringLiteral("EMP1007");
  p.Orden.clear();
  p.Campos = QStringLiteral("CTA");
  // Both files share the limit 20080101: file 415 takes the lines from that day on and file 5 the
  // earlier ones, so a line belongs to just one of them.
  for (auto [fichero, sql] : {std::pair{415, "SELECT CTA FROM EMP1007\nWHERE CTA=? AND FEC>=?"},
                              std::pair{5, "SELECT CTA FROM EMP1007\nWHERE CTA=? AND FEC<?"}}) {
    p.Filtro = FiltroApuntesSubcuenta(fichero, QStringLiteral("572000001"));
    s = ConstruirConsulta(p);
    EXPECT_EQ(s.SQL.toStdString(), sql);
    EXPECT_EQ(s.Valores, (QVariantList{QStringLiteral("572000001"), 20080101}));
  }
}

}  // namespace
