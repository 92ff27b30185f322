// The predefined-entry templates screen (18): a template typed from the
// keyboard with its header and two lines, saved with F1 into files 36 and
// 37 and read back; a template without lines refused with its message and
// nothing written.

#include <gtest/gtest.h>

#include <QApplication>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QTabWidget>

#include "support/EmpresaPrueba.h"
#include "ledger/EmpresaLedger.h"
#include "accounting/ParametrosEmpresa.h"
#include "controls/Entrada.h"
#include "ledger/entries/P18.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

namespace {

// Drives the template screen mostly with key presses and compares files 36 (headers) and 37
// (lines) as text. Escribir() focuses a field, types and leaves it, since leaving is what makes
// the screen expand an abbreviation, change page or take a line. Barra1Cuaderno() brings up the
// page whose fields are filled next, and F1 asks for the save. SetUp creates the company in e
// before Abrir() creates the screen in p, and TearDown destroys them in reverse order.
class P18 : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    Mensajes().Limpiar();
    ParametrosActual().Reiniciar();
    ParametrosActual().DigitosPlan = 9;
    e = std::make_unique<TEmpresaLedger>(GetParam());
    e->Empresa().CrearFichero(36, {empresa_prueba::Texto("COD", 5), empresa_prueba::Texto("NOM", 50), empresa_prueba::Texto("SER", 5), empresa_prueba::Texto("DOB", 1),
                                   empresa_prueba::Texto("CON", 50), empresa_prueba::Texto("CODCON", 5)},
                              {"COD"});
    // LIN is part of the key, so one template can hold several lines, while file 36 keeps one row
    // per code.
    e->Empresa().CrearFichero(37, {empresa_prueba::Texto("COD", 5), empresa_prueba::Entero("LIN"), empresa_prueba::Texto("DES", 50), empresa_prueba::Texto("CTA", 12),
                                   empresa_prueba::Real("IMP"), empresa_prueba::Entero("DEBHAB"), empresa_prueba::Texto("CON", 50), empresa_prueba::Texto("CONTRA", 1)},
                              {"COD", "LIN"});
    e->Insertar(4, {{"COD", "A"}, {"NOM", "General"}});
    e->Insertar(415, {{"COD", "600000001"}, {"NOM", "Compras"}});
    e->Insertar(415, {{"COD", "400000001"}, {"NOM", "Proveedor"}});
  }
  void TearDown() override {
    // The screen goes first, while its company still exists. Members are destroyed in reverse
    // order of declaration, so keeping e declared above p gives the same order without this call.
    p.reset();
    e.reset();
    ParametrosActual().Reiniciar();
    Mensajes().Limpiar();
  }
  static void Escribir(QWidget* Campo, const QString& Texto) {
    Campo->setFocus();
    // An empty text leaves the field without typing, so a value put in with setValor() goes
    // through the exit handling too.
    if (!Texto.isEmpty()) Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  QStringList Lineas() {
    QStringList r;
    // The counterpart mark comes last, so a line without one ends in a space, as in "COM 1 Compras
    // 600000001 100.10 1 ".
    for (const QVariantMap& f : e->Empresa().Filas(37, QStringLiteral("COD, LIN")))
      r << QStringList{f.value("COD").toString().trimmed(), f.value("LIN").toString(),
                       f.value("DES").toString().trimmed(), f.value("CTA").toString().trimmed(),
                       QString::number(f.value("IMP").toDouble(), 'f', 2), f.value("DEBHAB").toString(),
                       f.value("CONTRA").toString().trimmed()}
               .join(' ');
    return r;
  }
  void Abrir() {
    p = std::make_unique<TF18>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  std::unique_ptr<TEmpresaLedger> e;
  std::unique_ptr<TF18> p;
};

TEST_P(P18, UnaPlantillaConDosLineasSeGrabaConF1YSeLeeDeNuevo) {
  Abrir();
  Escribir(p->Codigo->Edicion, QStringLiteral("com"));
  Escribir(p->Nombre->Edicion, QStringLiteral("Compra a proveedor"));
  p->Barra1Cuaderno(1);
  Escribir(p->Serie->Edicion, QStringLiteral("A"));
  Escribir(p->Concepto->Edicion, QStringLiteral("COMPRA"));
  p->Barra1Cuaderno(2);
  // The current page shows its ON tab and hides its OFF one; page 0, no longer current, shows OFF.
  EXPECT_TRUE(p->PestanasON.at(2)->isVisibleTo(p.get()));
  EXPECT_FALSE(p->PestanasOFF.at(2)->isVisibleTo(p.get()));
  EXPECT_TRUE(p->PestanasOFF.at(0)->isVisibleTo(p.get()));
  EXPECT_EQ(p->Linea->Text(), QStringLiteral("1"));
  Escribir(p->DescripcionDetalle->Edicion, QStringLiteral("Compras"));
  Escribir(p->Subcuenta->Edicion, QStringLiteral("6001"));
  EXPECT_EQ(p->Subcuenta->Text(), QStringLiteral("600000001"));
  Escribir(p->Importe->Edicion, QStringLiteral("100,10"));
  p->DebeHaber->setValor(1);
  // Leaving DebeHaber completes the line and moves Linea from 1 to 2, so the line's other fields
  // have to be filled before it.
  Escribir(p->DebeHaber->ComboBox, QString());
  EXPECT_EQ(p->Linea->Text(), QStringLiteral("2"));
  Escribir(p->DescripcionDetalle->Edicion, QStringLiteral("Proveedor"));
  Escribir(p->Subcuenta->Edicion, QStringLiteral("4001"));
  // No amount is typed for this line, which is why file 37 holds 0.00 beside its "*".
  p->Contrapartida->setValor(QStringLiteral("*"));
  p->DebeHaber->setValor(2);
  Escribir(p->DebeHaber->ComboBox, QString());
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(e->Filas(36, "COD", {"SER", "CON"}), QStringList{"COM:Compra a proveedor:A:COMPRA"});
  EXPECT_EQ(Lineas(), (QStringList{"COM 1 Compras 600000001 100.10 1 ", "COM 2 Proveedor 400000001 0.00 2 *"}));

  // The code typed as "com" was stored as COM; entering it again brings back the name and both
  // lines.
  Escribir(p->Codigo->Edicion, QStringLiteral("COM"));
  EXPECT_EQ(p->Nombre->Text(), QStringLiteral("Compra a proveedor"));
  EXPECT_EQ(p->Tabla2->Modelo()->rowCount(), 2);
}

TEST_P(P18, UnaPlantillaSinLineasNoSeGraba) {
  Abrir();
  Escribir(p->Codigo->Edicion, QStringLiteral("vac"));
  Escribir(p->Nombre->Edicion, QStringLiteral("Sin apuntes"));
  p->Barra1Cuaderno(1);
  Escribir(p->Concepto->Edicion, QStringLiteral("NADA"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("No se ha definido ninguna línea en el asiento|El asiento predefinido no se grabará")})
      << Mensajes().Textos().join('\n').toStdString();
  // Both files are checked, since a header saved before the lines were counted would show up in
  // file 36 alone.
  EXPECT_TRUE(e->Filas(36, "COD").isEmpty());
  EXPECT_TRUE(Lineas().isEmpty());
}

TEST_P(P18, TrasLaDescripcionSigueLaPaginaDelMaestro) {
  Abrir();
  Escribir(p->Codigo->Edicion, QStringLiteral("nue"));
  Escribir(p->Nombre->Edicion, QStringLiteral("Nueva"));
  EXPECT_EQ(p->Nombre->Text(), QStringLiteral("Nueva"));
  // Leaving Nombre is enough to reach page 1; this test makes no Barra1Cuaderno() call.
  EXPECT_EQ(p->Cuaderno->currentIndex(), 1);
  EXPECT_TRUE(p->PestanasON.at(1)->isVisibleTo(p.get()));
  EXPECT_EQ(QApplication::focusWidget(), p->Serie->Edicion);
  // With no line, F1 meets the template's own refusal.
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("No se ha definido ninguna línea en el asiento|El asiento predefinido no se grabará")});
  EXPECT_TRUE(e->Filas(36, "COD").isEmpty());
}

TEST_P(P18, LaCasillaDSoloConAccesoAB) {
  for (const bool acceso : {false, true}) {
    ParametrosActual().AccesoaB = acceso;
    Abrir();
    // isHidden() tells whether the widget itself was hidden, so the result does not depend on its
    // page being the one on show.
    EXPECT_EQ(!p->Doble->isHidden(), acceso);
    // Without this reset the next Abrir() would build the second screen while the first still
    // existed, because make_unique runs before the assignment destroys the old object.
    p.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, P18, ::testing::Values(mbLocal, mbFirebird), NombreMotor);

}  // namespace
