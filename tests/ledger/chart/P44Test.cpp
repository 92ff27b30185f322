// Screen 44 worked with the keyboard on both engines: the next subaccount
// of a typed account, the levels a code needs (files 1, 2, 3 or the
// official chart), the 1990 chart's file when opened for it with the
// levels created on saving, the question on a tax id another subaccount
// holds, the common register of tax ids for a new subaccount only, the
// pop-up of the other data and the hand-over from the chart screen.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QScopeGuard>
#include <QPushButton>
#include <gtest/gtest.h>

#include "EmpresaPlan.h"
#include "app/DatosPrincipal.h"
#include "support/ComunPrueba.h"
#include "app/InformesRave.h"
#include "app/VisorPDF.h"
#include "ledger/chart/P44.h"
#include "support/AplicacionPrueba.h"
#include "support/PdfPrueba.h"
#include "support/RaizTemporal.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

// A field of these screens is a composite whose inner editor holds the focus, so a focused
// descendant counts as well as the field itself.
bool TieneFoco(QWidget* Campo) {
  QWidget* f = Teclado::Foco();
  return f && (f == Campo || Campo->isAncestorOf(f));
}

// As the screen may delete itself after saving, vivo records whether the object owned by p still
// exists. The 1990 files are created for all the tests here, because the levels of a code are
// looked up in them.
class P44Test : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    plan = std::make_unique<EmpresaPlan>(GetParam());
    plan->CrearPlan1990();
  }
  void TearDown() override {
    // A screen that has deleted itself must not be deleted again through p.
    if (p && !vivo) p.release();
    p.reset();
    // The common database was built on the application and root folder of plan, so it goes first.
    comun.reset();
    plan.reset();
    DatosPrincipal().Reiniciar();
  }
  void Abrir() {
    p = std::make_unique<TF44>();
    vivo = p.get();
    ASSERT_TRUE(MostrarActiva(p.get()));
    Mensajes().Limpiar();
  }
  void Leer(const QString& Codigo) {
    p->Subcuenta->Foco();
    Teclado::Teclear(Codigo);
    Teclado::Salir();
  }
  // Only a TEntrada is given the focus here; with another kind of widget the keys go to whatever
  // has the focus already.
  void TeclearEn(QWidget* Campo, const QString& Texto) {
    if (auto* e = qobject_cast<TEntrada*>(Campo)) e->Foco();
    Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  void CrearComun();
  std::unique_ptr<EmpresaPlan> plan;
  std::unique_ptr<TComunPrueba> comun;
  std::unique_ptr<TF44> p;
  QPointer<TF44> vivo;
};

TEST_P(P44Test, TresCifrasProponenLaSiguienteSubcuentaConDiezDigitos) {
  // The length of the codes has to be set before the screen opens and before a short code is
  // completed.
  ParametrosActual().DigitosPlan = 10;
  plan->e->Insertar(415, {{"COD", "4300000007"}, {"NOM", "UNO"}, {"TIP", 1}});
  plan->e->Insertar(415, {{"COD", "4300000123"}, {"NOM", "DOS"}, {"TIP", 1}});
  plan->e->Insertar(415, {{"COD", "4310000001"}, {"NOM", "OTRA CUENTA"}, {"TIP", 1}});
  Abrir();
  Leer(QStringLiteral("430"));
  // The proposal is the highest code of the account plus one: 4300000123 gives 4300000124. The gap
  // after 4300000007 is not filled, and 4310000001 does not count because it belongs to 431.
  EXPECT_EQ(p->Subcuenta->Text(), QStringLiteral("4300000124"));
  EXPECT_TRUE(p->Barra1->Insertar);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // An account with no subaccount yet: its first code.
  p->Barra1->Inicializar(false, false);
  Leer(QStringLiteral("400"));
  // With nothing stored the number starts at zero, not one: 400 followed by seven zeros.
  EXPECT_EQ(p->Subcuenta->Text(), QStringLiteral("4000000000"));
}

TEST_P(P44Test, CuentaQueNoEstaEnElFichero3NiEnElPlanOficialNoSeLee) {
  // The subaccount itself is stored, so the refusal comes from its missing account 572 and not
  // from an unknown code.
  plan->e->Insertar(415, {{"COD", "572000001"}, {"NOM", "BANCO"}, {"TIP", 1}});
  Abrir();
  Leer(QStringLiteral("572000001"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"La Cuenta contable no ha sido creada|"});
  EXPECT_EQ(p->Subcuenta->Text(), QString());
  EXPECT_EQ(p->NombreFiscal->Text(), QString());
  EXPECT_TRUE(TieneFoco(p->Subcuenta));
}

TEST_P(P44Test, AbiertaDesdeElPlan1990GrabaEnElFichero5ConSusNiveles) {
  // FichaPaso 4 makes the screen work on file 5. It is put back right after Abrir, and the later
  // steps still use file 5, so the value counts only while opening.
  DatosPrincipal().FichaPaso = 4;
  Abrir();
  DatosPrincipal().FichaPaso = 0;
  EXPECT_EQ(p->FicheroSubcuentas, 5);
  Leer(QStringLiteral("4301"));
  EXPECT_EQ(p->Subcuenta->Text(), QStringLiteral("430000001"));
  ASSERT_TRUE(p->Barra1->Insertar);
  // The type beside the code comes next, left as it is; then the name.
  EXPECT_TRUE(TieneFoco(p->Tipo));
  // The type is passed over unchanged to reach the name, and it is given its value later, just
  // before saving.
  Teclado::Salir();
  Teclado::Teclear(QStringLiteral("CLIENTE ANTIGUO"));
  Teclado::Salir();
  p->Tipo->setValor(1);
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // A row is listed as code, name and the fields asked for. The levels are prefixes of 430000001:
  // group 4, subgroup 43, account 430 and auxiliary 43000.
  EXPECT_EQ(plan->Filas(5, {"TIP", "GRU", "SUB", "CTA", "CTAAUX"}),
            QStringList{"430000001:CLIENTE ANTIGUO:1,4,43,430,43000"});
  EXPECT_TRUE(plan->Filas(415).isEmpty());
  // Files 1, 2 and 3 had no rows in this test, so these were created by the save, each with the
  // codes of the levels above it.
  EXPECT_EQ(plan->Filas(1), QStringList{"4:ACREEDORES Y DEUDORES"});
  EXPECT_EQ(plan->Filas(2, {"GRU"}), QStringList{"43:CLIENTES:4"});
  EXPECT_EQ(plan->Filas(3, {"GRU", "SUB"}), QStringList{"430:CLIENTES:4,43"});
  // The auxiliary level is created without a name, hence the two colons together.
  EXPECT_EQ(plan->Filas(39, {"GRU", "SUB", "CTA"}), QStringList{"43000::4,43,430"});
  // The grid lists customers and suppliers of file 5.
  EXPECT_EQ(p->Tabla1->Modelo()->rowCount(), 1);
}

TEST_P(P44Test, NIFDeOtraSubcuentaSePregunta) {
  plan->e->Insertar(415, {{"COD", "400000002"}, {"NOM", "OTRO"}, {"TIP", 2}, {"NIF", "B12345674"}});
  // The screen is opened anew for each reply, so the second turn does not start from the field
  // left by the first.
  for (bool acepta : {false, true}) {
    SCOPED_TRACE(acepta);
    Abrir();
    Leer(QStringLiteral("400000001"));
    ASSERT_TRUE(p->Barra1->Insertar);
    Mensajes().Responder(acepta);
    TeclearEn(p->NIF, QStringLiteral("B12345674"));
    const QList<TMensajeMostrado> q = Mensajes().Confirmaciones();
    ASSERT_EQ(q.size(), 1);
    EXPECT_EQ(q[0].linea1, QStringLiteral("El N.I.F. ya está introducido en la subcuenta 400000002"));
    EXPECT_EQ(q[0].linea2, QStringLiteral("¿Desea confirmar la introducción?"));
    // It is true for both replies, so botonSi tells how the question is put and not what was
    // answered.
    EXPECT_TRUE(q[0].botonSi);
    // Refusing empties the field and keeps the focus in it; accepting leaves the repeated tax id.
    // The identifier type follows: 1 with a tax id, 0 without one.
    EXPECT_EQ(p->NIF->Text(), acepta ? QStringLiteral("B12345674") : QString());
    EXPECT_EQ(p->TipoIdentificador->Ve(), acepta ? 1 : 0);
    if (!acepta) {
      EXPECT_TRUE(TieneFoco(p->NIF));
    }
    Mensajes().Responder(false);
    p.reset();
  }
}

// The common database with the register of tax ids (45001) and the towns
// of the postcodes (45005).
void P44Test::CrearComun() {
  plan->e->App().RutaRaiz = QStringLiteral("/VZK");
  comun = std::make_unique<TComunPrueba>(plan->e->App(), plan->e->Raiz());
  // Both tables start empty and the test that calls this adds the rows it needs. COD is the key of
  // the postcodes, so a postcode has a single town.
  comun->Conexion()->Ejecutar(SentenciaCrearTabla(
      GetParam(), QStringLiteral("VZK005"),
      {Definicion("COD", ftInteger), Definicion("NOM", ftString, 40), Definicion("MUN", ftInteger)}, {"COD"}));
  comun->Conexion()->Ejecutar(SentenciaCrearTabla(
      GetParam(), QStringLiteral("VZK001"),
      {Definicion("NIF", ftString, 14), Definicion("NOMFIS", ftString, 40), Definicion("NOMCOM", ftString, 40),
       Definicion("DIR", ftString, 40), Definicion("POS", ftInteger), Definicion("POB", ftString, 30),
       Definicion("PRO", ftString, 25), Definicion("TEL", ftString, 15), Definicion("PAI", ftString, 3)},
      {"NIF"}));
}

TEST_P(P44Test, PoblacionYProvinciaDelCodigoPostal) {
  CrearComun();
  comun->Conexion()->Ejecutar(QStringLiteral("INSERT INTO VZK005 (COD, NOM, MUN) VALUES (8001, 'BARCELONA', 8019)"));
  plan->e->Insertar(415, {{"COD", "430000001"}, {"NOM", "CLIENTE"}, {"TIP", 1}});
  Abrir();
  Leer(QStringLiteral("430000001"));
  ASSERT_FALSE(p->Barra1->Insertar);
  // The leading zero is only typed: the postcode is a number, so 08001 finds the row 8001.
  TeclearEn(p->Postal, QStringLiteral("08001"));
  EXPECT_EQ(p->Poblacion->Text(), QStringLiteral("BARCELONA"));
  // The postcode table has no province column, so this value cannot come from the row inserted
  // above.
  EXPECT_EQ(p->Provincia->Text(), QStringLiteral("BARCELONA"));
  // A town typed for the postcode is stored, keeping its municipality.
  p->Poblacion->Foco();
  // Removes the town already shown, so that BARNA replaces it instead of being added to it.
  Teclado::Pulsar(Qt::Key_Backspace);
  Teclado::Teclear(QStringLiteral("BARNA"));
  Teclado::Salir();
  const QList<QVariantList> filas = comun->Conexion()->Ejecutar(QStringLiteral("SELECT COD, NOM, MUN FROM VZK005")).Filas;
  // Still one row, with 8019 untouched: the town was updated in place and no second row was added
  // for the postcode.
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(filas[0][1].toString().trimmed(), QStringLiteral("BARNA"));
  EXPECT_EQ(filas[0][2].toInt(), 8019);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

TEST_P(P44Test, RegistroDeNIFSoloParaUnaSubcuentaNueva) {
  CrearComun();
  comun->Conexion()->Ejecutar(
      QStringLiteral("INSERT INTO VZK001 (NIF, NOMFIS, NOMCOM, DIR, POS, POB, PRO, TEL, PAI) VALUES "
                     "('B87654323', 'REGISTRADA SL', 'REGISTRADA', 'CALLE MAYOR 1', 8001, 'BARCELONA', "
                     "'BARCELONA', '931234567', 'FR')"));
  plan->e->Insertar(415, {{"COD", "430000009"}, {"NOM", "YA GRABADA"}, {"TIP", 1}});
  Abrir();
  Leer(QStringLiteral("430000001"));
  ASSERT_TRUE(p->Barra1->Insertar);
  // Leaving the tax id of a new subaccount looks it up in the register and fills the name,
  // address, telephone and country from there, without asking.
  TeclearEn(p->NIF, QStringLiteral("B87654323"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(p->NombreFiscal->Text(), QStringLiteral("REGISTRADA SL"));
  EXPECT_EQ(p->Comercial->Text(), QStringLiteral("REGISTRADA"));
  EXPECT_EQ(p->Domicilio->Text(), QStringLiteral("CALLE MAYOR 1"));
  EXPECT_EQ(p->Postal->Ve(), 8001);
  EXPECT_EQ(p->Poblacion->Text(), QStringLiteral("BARCELONA"));
  EXPECT_EQ(p->Provincia->Text(), QStringLiteral("BARCELONA"));
  EXPECT_EQ(p->Telefono->Text(), QStringLiteral("931234567"));
  EXPECT_EQ(p->Pais->Text(), QStringLiteral("FR"));
  // A stored subaccount keeps what it has.
  Mensajes().Responder(true);
  p->Barra1->Inicializar(false, false);
  Leer(QStringLiteral("430000009"));
  ASSERT_FALSE(p->Barra1->Insertar);
  TeclearEn(p->NIF, QStringLiteral("B87654323"));
  // The same tax id now changes nothing: the stored name stays, and even the empty address is not
  // filled from the register.
  EXPECT_EQ(p->NombreFiscal->Text(), QStringLiteral("YA GRABADA"));
  EXPECT_EQ(p->Domicilio->Text(), QString());
}

TEST_P(P44Test, OtrosDatosEnLaVentanaEmergente) {
  plan->e->Insertar(415, {{"COD", "400000001"}, {"NOM", "PROVEEDOR SA"}, {"TIP", 2}, {"FORPAG", "30 DIAS"}});
  Abrir();
  Leer(QStringLiteral("400000001"));
  ASSERT_FALSE(p->Barra1->Insertar);
  QString formaVista;
  // Registered before the click, because click() does not return while the window is open. The
  // steps inside must close it, or the test would wait forever.
  AlMostrarseModal([&](QWidget* v) {
    auto* a = qobject_cast<TF44A*>(v);
    ASSERT_TRUE(a);
    formaVista = a->FormaPago->Text();
    a->REAGP->setValor(QStringLiteral("*"));
    a->FormaPago->Foco();
    // Moves to the end of the text, so the typing extends 30 DIAS instead of replacing it.
    Teclado::Pulsar(Qt::Key_End);
    Teclado::Teclear(QStringLiteral(" FECHA FACTURA"));
    a->close();

  });
  p->Boton340->click();
  EXPECT_EQ(formaVista, QStringLiteral("30 DIAS"));
  EXPECT_EQ(p->FormaPago->Text(), QStringLiteral("30 DIAS FECHA FACTURA"));
  EXPECT_EQ(p->REAGP->Text(), QStringLiteral("*"));
  // The main screen is made active again after the pop-up, so that F1 reaches it. Until that save
  // the changes are only in its own fields.
  ASSERT_TRUE(MostrarActiva(p.get()));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  const QList<QVariantMap> f = plan->e->Filas(415, "COD");
  ASSERT_EQ(f.size(), 1);
  EXPECT_EQ(f[0]["FORPAG"].toString().trimmed(), QStringLiteral("30 DIAS FECHA FACTURA"));
  EXPECT_EQ(f[0]["REAGP"].toString().trimmed(), QStringLiteral("*"));
}

TEST_P(P44Test, EntregadaPorLaPantallaDelPlanSeCierraAlGrabar) {
  plan->e->Insertar(415, {{"COD", "430000005"}, {"NOM", "CLIENTE CINCO"}, {"TIP", 1}, {"NIF", "B11111119"}});
  DatosPrincipal().CuentaPaso = QStringLiteral("430000005");
  Abrir();
  EXPECT_TRUE(p->VienedeSubcuentas);
  EXPECT_EQ(p->NombreFiscal->Text(), QStringLiteral("CLIENTE CINCO"));
  // The type is not stored by this test; it follows from the tax id that the record holds.
  EXPECT_EQ(p->TipoIdentificador->Ve(), 1);
  EXPECT_TRUE(TieneFoco(p->Comercial));
  Teclado::Teclear(QStringLiteral("CINCO"));
  Teclado::Salir();
  Teclado::Pulsar(Qt::Key_F1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The guarded pointer is tested first, since the screen may have been destroyed by the line
  // above.
  EXPECT_FALSE(vivo && vivo->isVisible());
  EXPECT_EQ(plan->e->Filas(415, "COD")[0]["NOMCOM"].toString().trimmed(), QStringLiteral("CINCO"));
}

TEST_P(P44Test, FichaComoPdfSoloDeUnaSubcuentaGrabada) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  TAplicacion& a = plan->e->App();
  SituarEnRaiz(a, raiz);
  a.RutaTemporalesC = raiz.Ruta(QStringLiteral("TEMP")) + QLatin1Char('/');
  QDir().mkpath(a.RutaTemporalesC);
  // Set so that the card goes to the viewer installed below, which notes the path and the number
  // of pages.
  a.PDFReader = false;
  QStringList vistos;
  QList<int> paginas;
  EstablecerVisorPDF([&](const TDatosVisorPDF& d) {
    vistos << d.FicheroPDF;
    paginas << PaginasPdf(d.FicheroPDF);
  });
  // Runs even if an ASSERT leaves the test early. Being declared after vistos and paginas, it is
  // destroyed before them, so the viewer never outlives the lists it refers to.
  const auto restaurar = qScopeGuard([] {
    EstablecerVisorPDF({});
    ReiniciarInformesRave();
  });
  plan->e->Insertar(415, {{"COD", "400000001"}, {"NOM", "PROVEEDOR SA"}, {"TIP", 2}});
  Abrir();
  Leer(QStringLiteral("400000001"));
  ASSERT_FALSE(p->Barra1->Insertar);
  // Calls the bar's handler directly with function 5, the one that produces the card.
  p->Barra1->OnFuncion(p->Barra1, 5);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  ASSERT_EQ(vistos.size(), 1);
  EXPECT_EQ(paginas, QList<int>{1});
  // A new subaccount has no card.
  p->Barra1->Inicializar(false, false);
  Leer(QStringLiteral("400000002"));
  ASSERT_TRUE(p->Barra1->Insertar);
  p->Barra1->OnFuncion(p->Barra1, 5);
  // The count stays at the one card made before, so asking for a card of an unsaved subaccount
  // opened nothing.
  EXPECT_EQ(vistos.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Motores, P44Test, ::testing::Values(mbLocal, mbFirebird), NombreMotorPlan);

}  // namespace
