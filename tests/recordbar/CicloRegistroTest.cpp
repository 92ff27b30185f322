// The whole record cycle of the fixture screen from the keyboard, on every
// engine that runs here: a new record typed and saved, another started,
// a record found by its key, the grid sorted and searched from its
// titles, the record deleted, and the print key's output bar, each step
// checked on the file and on the screen.

#include <QCoreApplication>
#include <QPointer>

#include "app/Aplicacion.h"
#include "support/MensajesGuionados.h"
#include "PantallaFicha.h"
#include "PruebasBarra.h"

namespace {

class CicloRegistro : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    TPantallaFicha::CrearFichero(*e);
    e->Insertar(401, {{"COD", 1}, {"NOM", "Gamma"}});
    e->Insertar(401, {{"COD", 5}, {"NOM", "Beta"}});
    comun = ComunConDerechosYCambios(*e);
    anterior = VentanaBusquedaBarra();
    VentanaBusquedaBarra() = [this](TDatosBusqueda& d) { d.Busqueda = tecleado; };
    p = std::make_unique<TPantallaFicha>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  void TearDown() override {
    VentanaBusquedaBarra() = anterior;
    p.reset();
    comun.reset();
    e.reset();
  }
  QStringList Fichero() {
    QStringList r;
    for (const QVariantMap& f : e->Filas(401, QStringLiteral("COD")))
      r << f.value("COD").toString() + ':' + f.value("NOM").toString().trimmed();
    return r;
  }
  QVariantList Codigos() {
    QVariantList r;
    for (const QVariantList& f : FilasGrid(p->Grid, 1)) r << f.first();
    return r;
  }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TComunPrueba> comun;
  std::unique_ptr<TPantallaFicha> p;
  TVentanaBusquedaBarra anterior;
  QString tecleado;
};

TEST_P(CicloRegistro, NuevoTecleoGrabacionBusquedaOrdenYBorradoConElTeclado) {
  // New: the next code is proposed and the name takes the typing.
  ASSERT_EQ(p->Codigo->Text(), QStringLiteral("6"));
  p->Nombre->Foco();
  Teclado::Teclear(QStringLiteral("Alfa"));
  // Save.
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Fichero(), (QStringList{"1:Gamma", "5:Beta", "6:Alfa"}));
  EXPECT_EQ(p->Codigo->Text(), QStringLiteral("7"));
  EXPECT_EQ(p->Nombre->Text(), QString());

  // Another record started and left: nothing is written.
  p->Nombre->Foco();
  Teclado::Teclear(QStringLiteral("x"));
  Mensajes().Responder(true);  // the unsaved change is given up
  Teclado::Pulsar(Qt::Key_F3);
  EXPECT_EQ(p->Codigo->Text(), QStringLiteral("7"));
  EXPECT_EQ(p->Nombre->Text(), QString());
  EXPECT_EQ(Fichero().size(), 3);

  // Find by the key.
  p->Codigo->Foco();
  Teclado::Teclear(QStringLiteral("5"));
  Teclado::Salir();
  EXPECT_EQ(p->Nombre->Text(), QStringLiteral("Beta"));
  EXPECT_FALSE(p->Barra1->Insertar);

  // Sort by name, then search the sort column.
  p->Grid->TitleClick(1);
  EXPECT_EQ(Codigos(), (QVariantList{6, 5, 1}));
  tecleado = QStringLiteral("GA");
  p->Grid->TitleClick(1);
  EXPECT_EQ(p->Barra1->QueryComun->FieldByName(QStringLiteral("COD"))->AsInteger(), 1);

  // Delete the record on screen.
  Mensajes().Responder(true);
  Teclado::Pulsar(Qt::Key_F2);
  EXPECT_EQ(Fichero(), (QStringList{"1:Gamma", "6:Alfa"}));
  EXPECT_EQ(p->Codigo->Text(), QStringLiteral("7"));
  EXPECT_EQ(Codigos().size(), 2);

  // The print key opens the output bar; Escape closes it.
  Teclado::Pulsar(Qt::Key_F4);
  EXPECT_TRUE(p->Barra1->BarraListadosAbierta());
  Teclado::Pulsar(Qt::Key_Escape);
  EXPECT_FALSE(p->Barra1->BarraListadosAbierta());
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 2) << Mensajes().Textos().join('\n').toStdString();
}

// Escape on a half-typed record asks what the window's close button asks;
// "No" keeps the screen and what was typed, "Sí" closes it unsaved.
TEST_P(CicloRegistro, EscapeConCambiosPreguntaComoElBotonDeCerrar) {
  p->Nombre->Foco();
  Teclado::Teclear(QStringLiteral("Medio"));
  Mensajes().Responder(false);
  Teclado::Pulsar(Qt::Key_Escape);
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Mensajes().Confirmaciones().at(0).linea1,
            QStringLiteral("El registro se ha modificado pero no se ha realizado la grabación"));
  EXPECT_EQ(Mensajes().Confirmaciones().at(0).linea2, QStringLiteral("Confirme si desea cerrar la ventana"));
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(p->Nombre->Edicion->text(), QStringLiteral("Medio"));

  // Closed, the screen frees itself.
  QPointer<TPantallaFicha> vivo(p.release());
  Mensajes().Responder(true);
  Teclado::Pulsar(Qt::Key_Escape);
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 2);
  EXPECT_TRUE(!vivo || !vivo->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(vivo.isNull());
  EXPECT_EQ(Fichero(), (QStringList{"1:Gamma", "5:Beta"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, CicloRegistro, ::testing::Values(mbLocal, mbFirebird), MotorPrueba);

}  // namespace
