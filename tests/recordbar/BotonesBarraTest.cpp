// The button description of a record bar, its pictures, and the user's
// rights on the bar's file.

#include <QToolButton>

#include "app/Aplicacion.h"
#include "controls/Iconos.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConjuntoDatos.h"
#include "recordbar/BotonesBarra.h"
#include "PantallasBarra.h"
#include "support/widgets/Teclado.h"

namespace {

TEST(BotonesBarra, RecursoDeCadaNombre) {
  // Names match by exact case, so "lupa" gives nothing while "Lupa" gives BAR12. A name that is
  // already a resource, such as BAR59, comes back unchanged.
  const QList<std::pair<QString, QString>> casos = {
      {"Lupa", "BAR12"},     {"Diskette", "BAR15"}, {"Excel", "BAR17"},    {"Borrado", "BAR2"},
      {"Programas", "BAR25"}, {"Ayuda", "BAR36"},   {"@2", "BAR34"},       {"BAR59", "BAR59"},
      {"Desconocido", ""},   {"lupa", ""},          {"", ""}};
  for (const auto& [nombre, recurso] : casos) EXPECT_EQ(RecursoDeIcono(nombre), recurso) << nombre.toStdString();
}

TEST(BotonesBarra, CadaNumeroTieneImagen) {
  for (int n = 1; n <= 60; ++n) {
    const QIcon icono = IconoRecurso(QStringLiteral("BAR%1").arg(n));
    EXPECT_FALSE(icono.isNull()) << n;
    // The disabled form is asked for as well, since a button that is off must still have something
    // to draw.
    EXPECT_FALSE(icono.pixmap(24, 24, QIcon::Disabled).isNull()) << n;
  }
  // Past the last number, without a number or with no name, the result is a null icon and not an
  // error.
  EXPECT_TRUE(IconoRecurso(QStringLiteral("BAR61")).isNull());
  EXPECT_TRUE(IconoRecurso(QStringLiteral("BARX")).isNull());
  EXPECT_TRUE(IconoRecurso(QString()).isNull());
  EXPECT_FALSE(NombreIconoTema(15).isEmpty());
  EXPECT_FALSE(TeselaGenerada(24).isNull());
}

TEST(BotonesBarra, LineasDeLaDescripcion) {
  const QStringList b = BotonesMaestroPrueba();
  EXPECT_EQ(NumeroBotonLinea(LineaBotones(b, 0)), 1);
  // The third line holds the print button and the fourth the new one, so index 2 gives 4 and not
  // 3.
  EXPECT_EQ(NumeroBotonLinea(LineaBotones(b, 2)), 4);
  EXPECT_EQ(NumeroBotonLinea(QStringLiteral("x*")), 0);
  EXPECT_EQ(NumeroBotonLinea(QString()), 0);
  EXPECT_EQ(LineaBotones(b, 99), QString());
  const TDescripcionBoton d = DescripcionBoton(b, 4, false);
  EXPECT_TRUE(d.Existe);
  EXPECT_EQ(d.Icono, QStringLiteral("Listado"));
  EXPECT_EQ(d.Hint, QStringLiteral("Listado de grupos"));
  // "*" alone or no "*" at all leave the button off.
  EXPECT_FALSE(DescripcionBoton(QStringList(20, QString()) << QStringLiteral("*Sin imagen"), 1, false).Existe);
  EXPECT_FALSE(DescripcionBoton(QStringList(20, QString()) << QStringLiteral("Lupa"), 1, false).Existe);
  EXPECT_EQ(HintBoton(QStringLiteral("Buscar"), 5, true), QStringLiteral("Buscar (F5)"));
  EXPECT_EQ(HintBoton(QStringLiteral("Buscar"), 13, true), QStringLiteral("Buscar"));
  EXPECT_EQ(HintBoton(QStringLiteral("Buscar"), 5, false), QStringLiteral("Buscar"));
}

TEST(BotonesBarra, DescripcionConRelleno) {
  // The standard lines first, empty up to line 19, the functions from line
  // 20 and the filler after the last one up to line 35.
  const QStringList b = BotonesFunciones({QStringLiteral("Diskette*Grabar"), QString()}, QStringLiteral("*"));
  // Twenty standard lines and sixteen functions make 36, however few functions are given.
  ASSERT_EQ(b.size(), 36);
  // Standard lines that are not given become "0*", which reads as button number 0, the value for
  // no such button.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(b.at(i), QStringLiteral("0*")) << i;
  for (int i = 4; i < 20; ++i) EXPECT_EQ(b.at(i), QString()) << i;
  EXPECT_EQ(b.at(20), QStringLiteral("Diskette*Grabar"));
  // An empty function given by the caller keeps its place and is not replaced by the filler, so
  // later functions keep their button numbers.
  EXPECT_EQ(b.at(21), QString());
  for (int i = 22; i < 36; ++i) EXPECT_EQ(b.at(i), QStringLiteral("*")) << i;
  // Sixteen functions leave no room for the filler; with none given the
  // lines after the functions stay empty.
  EXPECT_EQ(BotonesFunciones(QStringList(16, QStringLiteral("F*f")), QStringLiteral("*")).size(), 36);
  const QStringList d = DescripcionBotones({QStringLiteral("1*"), QStringLiteral("2*")}, {QStringLiteral("Nuevo*")});
  ASSERT_EQ(d.size(), 36);
  EXPECT_EQ(d.at(1), QStringLiteral("2*"));
  EXPECT_EQ(d.at(2), QString());
  EXPECT_EQ(d.at(20), QStringLiteral("Nuevo*"));
  EXPECT_EQ(d.at(35), QString());
  EXPECT_EQ(DescripcionBoton(BotonesFunciones(FuncionesListado()), 4, false).Icono, QStringLiteral("BAR17"));
}

// Only the spreadsheet button changes, in both picture and hint; button 5 keeps its own picture
// with the option on.
TEST(BotonesBarra, OpenOfficeCambiaLaHojaDeCalculo) {
  const QStringList b = BotonesMaestroPrueba();  // button 7 is "Excel"
  const TDescripcionBoton d = DescripcionBoton(b, 7, true);
  EXPECT_EQ(d.Icono, QStringLiteral("BAR44"));
  EXPECT_EQ(d.Hint, QStringLiteral("Generación de fichero OpenOffice"));
  EXPECT_EQ(DescripcionBoton(b, 7, false).Icono, QStringLiteral("Excel"));
  EXPECT_EQ(DescripcionBoton(b, 5, true).Icono, QStringLiteral("Lupa"));
}

// ---- Rights (common file 45013) ----

struct ConsultaHecha {
  // Differs from the user numbers used in the tests, 3 and -1, so an entry that was never filled
  // in cannot pass for a real query.
  int usuario = -2;
  QString programa;
  int fichero = 0;
};

// Each test sets fallar, hayFila, gra and bor first and then reads the rights, because the
// replaced query looks at them when it is called. As they stand, the row forbids saving and allows
// deleting.
class Derechos : public ::testing::Test {
 protected:
  void SetUp() override {
    app.HayVZKComun = true;
    app.NumeroUsuario = 3;
    ConsultaDerechos() = [this](int usu, const QString& pro, int fic) -> TClientDataSet* {
      hechas.append({usu, pro, fic});
      // Thrown after the call is noted and before a dataset exists, so a failing query leaves
      // nothing to free.
      if (fallar) throw EDatabaseError(QStringLiteral("sin tabla"));
      // The fixture keeps no pointer to the dataset, so it belongs to whoever made the query.
      auto* c = new TClientDataSet;
      c->AddFieldDef(QStringLiteral("GRA"), ftString, 1);
      c->AddFieldDef(QStringLiteral("BOR"), ftString, 1);
      c->CreateDataSet();
      // Without a row the dataset is still open, only empty, which is a different case from a
      // query that fails.
      if (hayFila) {
        c->Insert();
        c->FieldByName(QStringLiteral("GRA"))->setValue(gra);
        c->FieldByName(QStringLiteral("BOR"))->setValue(bor);
        c->Post();
        c->First();
      }
      return c;
    };
  }
  // The replacement captures this fixture, so it must be taken out before the fixture is destroyed
  // or a later query would use a dead object.
  void TearDown() override { ConsultaDerechos() = ConsultaDerechosFichero; }

  TAplicacion app;
  QList<ConsultaHecha> hechas;
  bool fallar = false;
  bool hayFila = true;
  QString gra = QStringLiteral("*");
  QString bor = QString();
};

TEST_F(Derechos, FilaDelUsuarioProgramaYFichero) {
  const TDerechosFichero d = LeerDerechosFichero(app, 401);
  EXPECT_TRUE(d.NoGrabar);
  EXPECT_FALSE(d.NoBorrar);
  ASSERT_EQ(hechas.size(), 1);
  EXPECT_EQ(hechas[0].usuario, 3);
  EXPECT_EQ(hechas[0].programa, QStringLiteral("DUVURO"));
  EXPECT_EQ(hechas[0].fichero, 401);
}

// No row means no limit: the "*" waiting in gra is never written, and both rights stay open.
TEST_F(Derechos, SinFilaTodoPermitido) {
  hayFila = false;
  const TDerechosFichero d = LeerDerechosFichero(app, 401);
  EXPECT_FALSE(d.NoGrabar);
  EXPECT_FALSE(d.NoBorrar);
}

// File 0, user -1 or no common database each end the reading before the query is made, as the
// empty list shows. With the fixture's "*" a query would have forbidden saving.
TEST_F(Derechos, SinFicheroUsuarioOBaseComunNoSeLeen) {
  EXPECT_FALSE(LeerDerechosFichero(app, 0).NoGrabar);
  app.NumeroUsuario = -1;
  EXPECT_FALSE(LeerDerechosFichero(app, 401).NoGrabar);
  app.NumeroUsuario = 3;
  app.HayVZKComun = false;
  EXPECT_FALSE(LeerDerechosFichero(app, 401).NoGrabar);
  EXPECT_TRUE(hechas.isEmpty());
}

// A failed reading closes both rights, the opposite of a missing row, so an error never grants
// more than the table would.
TEST_F(Derechos, UnErrorAlLeerlosLoProhibeTodo) {
  fallar = true;
  const TDerechosFichero d = LeerDerechosFichero(app, 401);
  EXPECT_TRUE(d.NoGrabar);
  EXPECT_TRUE(d.NoBorrar);
}

TEST_F(Derechos, LaBarraApagaElBotonYNoGrabaNiPorTeclaNiPorLlamada) {
  TPantallaBarra p;
  TBarraObservada* b = p.Barra1;
  EXPECT_TRUE(b->GrabacionProhibida());
  EXPECT_FALSE(b->BorradoProhibido());
  EXPECT_FALSE(b->Icono(1)->isEnabled());
  // The forbidden button loses its number too, so code that looks for the save button finds 0.
  EXPECT_EQ(b->BotonGrabar, 0);
  EXPECT_TRUE(b->Icono(2)->isEnabled());
  EXPECT_EQ(b->BotonBorrar(), 2);

  ASSERT_TRUE(MostrarActiva(&p));
  p.Codigo->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  // A screen's own handler that calls the save is refused as well.
  EXPECT_FALSE(b->Grabacion());
  EXPECT_EQ(b->grabaciones, 0);
  EXPECT_TRUE(b->funciones.isEmpty());
}

TEST_F(Derechos, BorradoProhibidoNoBorraAunqueSeActiveElBoton) {
  // Changed before the screen is built, because the bar reads its rights while it is being
  // created.
  gra.clear();
  bor = QStringLiteral("*");
  TPantallaBarra p;
  TBarraObservada* b = p.Barra1;
  EXPECT_FALSE(b->Icono(2)->isEnabled());
  EXPECT_EQ(b->BotonBorrar(), 0);
  // Turning the button on again does not give the right back: the delete checks it for itself and
  // returns false.
  b->ActivarIcono(2);
  EXPECT_TRUE(b->Icono(2)->isEnabled());
  EXPECT_FALSE(b->BorradoMaestro(true));
  EXPECT_TRUE(b->borrados.isEmpty());
  // Saving stays allowed.
  EXPECT_TRUE(b->Grabacion());
  EXPECT_EQ(b->grabaciones, 1);
}

}  // namespace
