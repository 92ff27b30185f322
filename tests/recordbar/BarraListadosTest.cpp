// The output bar of the print button on a shown screen: the rows the
// switches leave, its place and size, Up and Down over them, the mouse
// making a row active, a row's output handed to the screen or run through
// the screen's listing, and every other gesture closing it.

#include <QCoreApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "controls/PintarCampos.h"
#include "controls/Tabla.h"
#include "recordbar/Barra.h"
#include "recordbar/BarraListados.h"
#include "support/widgets/Teclado.h"
#include "PantallasBarra.h"

namespace {

// A listing that records what the bar asks of it.
class TListadoGrabado : public TListadoBarra {
 public:
  // The same file as the bar's by default; a case that sets another one makes the listing foreign
  // to the grid.
  int fichero = 401;
  // One list for all the calls, so comparing it checks their order as well as their arguments.
  QStringList llamadas;
  int FicheroListado() const override { return fichero; }
  void Inicializar() override { llamadas << QStringLiteral("Inicializar"); }
  void Listar(int Tipo, const QString& Indice) override {
    // An empty order still leaves the space before it, which is why one expected text is "Listar
    // 22 " with a trailing space.
    llamadas << QStringLiteral("Listar %1 %2").arg(Tipo).arg(Indice);
  }
  void TomarDiseno() override { llamadas << QStringLiteral("TomarDiseno"); }
  void setTipoSalida(int Tipo) override { llamadas << QStringLiteral("TipoSalida %1").arg(Tipo); }
  void GenerarExcel(const QString& Clave) override { llamadas << QStringLiteral("GenerarExcel ") + Clave; }
};

// Each switch that is on takes away one row, 1 to 5 in this order. With the defaults the five rows
// are offered.
struct Salidas {
  bool NoPantalla = false;
  bool NoImpresora = false;
  bool NoPDF = false;
  bool NoExcel = false;
  bool NoEMail = false;
};

// "Barra1" on file 401 with the print button 4, a field to type in and a
// grid on COD and NOM.
class SalidaListado {
 public:
  explicit SalidaListado(Salidas s = {}) {
    f = std::make_unique<TFormulario>();
    f->resize(800, 400);
    b = new TBarra(f.get(), f.get(), {.Name = QStringLiteral("Barra1")});
    nombre = new TEntrada(f.get(), f.get(),
                          {.Name = QStringLiteral("Nombre"), .Left = 10, .Top = 250, .Barra = 1,
                           .Field = QStringLiteral("NOM")});
    g = new TTabla(f.get(), f.get(), {.Name = QStringLiteral("Grid1"), .Left = 300, .Top = 250, .Width = 300});
    g->setColumns({{QStringLiteral("COD"), QStringLiteral("Código")}, {QStringLiteral("NOM"), QStringLiteral("Nombre")}});
    b->Aplicar({.Name = QStringLiteral("Barra1"), .Fichero = 401, .Botones = BotonesMaestroPrueba(), .Grid = g,
                .Construir = true, .NoPantalla = s.NoPantalla, .NoImpresora = s.NoImpresora, .NoPDF = s.NoPDF,
                .NoExcel = s.NoExcel, .NoEMail = s.NoEMail});
    // Collects the function numbers handed to the screen: 4 when the print button opens the bar,
    // then the code of the output if a row gives one.
    b->OnFuncion = [this](QObject*, int Funcion) { funciones << Funcion; };
    f->Loaded();
    // An EXPECT and not an ASSERT, because a fatal check returns from the function and cannot be
    // used in a constructor.
    EXPECT_TRUE(MostrarActiva(f.get()));
    // Key presses start from this field, so the bar has to receive F4 while the user is typing.
    nombre->Foco();
  }
  // The print key: the output bar opens.
  TBarraListados* Abrir() {
    Teclado::Pulsar(Qt::Key_F4);
    EXPECT_TRUE(b->BarraListadosAbierta());
    return b->BarraListar;
  }
  // The record bar lets go of its pointer at once, while the widget itself is deleted later, so
  // the two are checked separately.
  void EsperarCerrada() {
    EXPECT_FALSE(b->BarraListadosAbierta());
    EXPECT_EQ(b->BarraListar, nullptr);
    // No event loop runs here, so the pending deletions are carried out by hand; without this the
    // closed bar could still be found among the form's children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f->findChildren<TBarraListados*>().isEmpty());
  }
  std::unique_ptr<TFormulario> f;
  TBarra* b = nullptr;
  TEntrada* nombre = nullptr;
  TTabla* g = nullptr;
  QList<int> funciones;
};

QColor ColorTexto(TBarraListados* l, int n) { return l->Etiqueta(n)->palette().color(QPalette::WindowText); }

// ---- The rows offered ----

struct CasoFilas {
  const char* nombre;
  Salidas salidas;
  QList<int> filas;  // rows shown, top to bottom
};

class FilasOfrecidas : public ::testing::TestWithParam<CasoFilas> {};

// The height is 35 per row plus 5, so five rows give 180, three give 110 and one gives 40. The
// rows shown close up without gaps: with row 1 switched off, row 2 takes the top and becomes the
// active one.
TEST_P(FilasOfrecidas, SeApilanBajoElBotonDeImprimirConLaPrimeraActiva) {
  const CasoFilas& c = GetParam();
  SalidaListado p(c.salidas);
  TBarraListados* l = p.Abrir();
  ASSERT_NE(l, nullptr);
  // Under the print button (number 4), just below the record bar.
  EXPECT_EQ(l->geometry(), QRect(105, 39, 160, 35 * static_cast<int>(c.filas.size()) + 5));
  QList<int> filas;
  for (int n = 1; n <= 5; ++n)
    if (l->Panel(n)->isVisibleTo(l)) filas << n;
  // Sorted by position on the screen, so the comparison tests the order the user sees and not the
  // numbering of the rows.
  std::sort(filas.begin(), filas.end(), [l](int a, int b) { return l->Panel(a)->y() < l->Panel(b)->y(); });
  EXPECT_EQ(filas, c.filas);
  for (int i = 1; i < filas.size(); ++i) EXPECT_EQ(l->Panel(filas.at(i))->y() - l->Panel(filas.at(i - 1))->y(), 35);
  EXPECT_EQ(l->NumeroIconos, c.filas.size());
  EXPECT_EQ(l->PrimeraOpcion, c.filas.first());
  EXPECT_EQ(l->UltimaOpcion, c.filas.last());
  EXPECT_EQ(l->OpcionActiva, c.filas.first());
  EXPECT_EQ(ColorTexto(l, c.filas.first()), ColorQt(kColorOpcionActiva));
  // With a single row the first is also the last, and it is active, so there is no inactive row to
  // look at.
  if (c.filas.size() > 1) {
    EXPECT_EQ(ColorTexto(l, c.filas.last()), ColorQt(kColorOpcionInactiva));
  }
  // The print button's own function follows the opening.
  EXPECT_EQ(p.funciones, QList<int>{4});
}

// The cases leave out nothing, the last rows, the first row, and everything but one in the middle.
INSTANTIATE_TEST_SUITE_P(
    Casos, FilasOfrecidas,
    ::testing::Values(CasoFilas{"Todas", {}, {1, 2, 3, 4, 5}},
                      CasoFilas{"SinExcelNiCorreo", {.NoExcel = true, .NoEMail = true}, {1, 2, 3}},
                      CasoFilas{"SinPantalla", {.NoPantalla = true}, {2, 3, 4, 5}},
                      CasoFilas{"SoloPDF",
                                {.NoPantalla = true, .NoImpresora = true, .NoExcel = true, .NoEMail = true},
                                {3}}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(BarraListados, TextosDeLasFilas) {
  SalidaListado p;
  TBarraListados* l = p.Abrir();
  QStringList textos;
  for (int n = 1; n <= 5; ++n) textos << l->Etiqueta(n)->text();
  EXPECT_EQ(textos,
            (QStringList{"Pantalla", "Impresora", "Fichero PDF", "Fichero Excel", QStringLiteral("Correo Electrónico")}));
}

TEST(BarraListados, ConOpenOfficeLaHojaDeCalculoEsOpenOffice) {
  auto app = std::make_unique<TAplicacion>();
  // Set before the output bar is built. The bar is not passed the application, so it has to find
  // the current one and its setting by itself.
  app->OpenOffice = true;
  QWidget w;
  // Declared after its parent widget, so it is destroyed first and the parent does not try to
  // delete an object on the stack.
  TBarraListados l(&w);
  EXPECT_EQ(l.Etiqueta(4)->text(), QStringLiteral("Fichero OpenOffice"));
}

// ---- Keys ----

TEST(BarraListados, ArribaYAbajoNoPasanDeLaPrimeraNiDeLaUltimaEIntroDaSuSalida) {
  SalidaListado p({.NoExcel = true, .NoEMail = true});
  TBarraListados* l = p.Abrir();
  Teclado::Pulsar(Qt::Key_Up);
  EXPECT_EQ(l->OpcionActiva, 1);
  // One more Down than needed: from row 1 it goes to 2, then 3, and the third press stays on 3.
  for (int i = 0; i < 3; ++i) Teclado::Pulsar(Qt::Key_Down);
  EXPECT_EQ(l->OpcionActiva, 3);
  EXPECT_EQ(ColorTexto(l, 3), ColorQt(kColorOpcionActiva));
  EXPECT_EQ(ColorTexto(l, 2), ColorQt(kColorOpcionInactiva));
  Teclado::Pulsar(Qt::Key_Return);
  EXPECT_EQ(p.funciones, (QList<int>{4, 23}));
  p.EsperarCerrada();
}

// The code belongs to the row and not to its position: the PDF row is first here and still gives
// 23, not 21.
TEST(BarraListados, SoloPDFIntroDa23) {
  SalidaListado p({.NoPantalla = true, .NoImpresora = true, .NoExcel = true, .NoEMail = true});
  p.Abrir();
  Teclado::Pulsar(Qt::Key_Return);
  EXPECT_EQ(p.funciones, (QList<int>{4, 23}));
  p.EsperarCerrada();
}

// Escape is used up by the output bar, so the form stays open behind it. F5 closes the bar and
// then does its own work, which gives 4 and 4 for the two openings and 5 for the key.
TEST(BarraListados, EscapeCierraSinSalidaYOtraTeclaCierraYHaceLoSuyo) {
  SalidaListado p;
  p.Abrir();
  Teclado::Pulsar(Qt::Key_Escape);
  p.EsperarCerrada();
  EXPECT_TRUE(p.f->isVisible());
  p.Abrir();
  Teclado::Pulsar(Qt::Key_F5);
  p.EsperarCerrada();
  EXPECT_EQ(p.funciones, (QList<int>{4, 4, 5}));
}

TEST(BarraListados, LaTeclaDeImprimirOtraVezDejaUnaSola) {
  SalidaListado p;
  p.Abrir();
  p.Abrir();
  // Clears away the first bar if it is just waiting to be deleted, so that the count covers the
  // live ones.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(p.f->findChildren<TBarraListados*>().size(), 1);
}

// ---- The mouse ----

TEST(BarraListados, ElRatonSobreUnaFilaLaActivaYAlSalirSeVeInactiva) {
  SalidaListado p;
  TBarraListados* l = p.Abrir();
  QEnterEvent entrada(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(l->Panel(2), &entrada);
  EXPECT_EQ(l->OpcionActiva, 2);
  EXPECT_EQ(ColorTexto(l, 2), ColorQt(kColorOpcionActiva));
  QEvent salida(QEvent::Leave);
  // Leaving changes the colour but not the active row, so Return afterwards still gives the output
  // of row 2, code 22.
  QCoreApplication::sendEvent(l->Panel(2), &salida);
  EXPECT_EQ(ColorTexto(l, 2), ColorQt(kColorOpcionInactiva));
  EXPECT_EQ(l->OpcionActiva, 2);
  Teclado::Pulsar(Qt::Key_Return);
  EXPECT_EQ(p.funciones, (QList<int>{4, 22}));
}

// With no listing set on the bar, the output goes to the screen as a function number. Row 5 gives
// 24, not 25.
TEST(BarraListados, CorreoSinListadoDaLaFuncion24) {
  SalidaListado p;
  TBarraListados* l = p.Abrir();
  QTest::mouseClick(l->Etiqueta(5), Qt::LeftButton);
  EXPECT_EQ(p.funciones, (QList<int>{4, 24}));
  p.EsperarCerrada();
}

TEST(BarraListados, ClicEnElFondoDeLaBarraLaCierraSinSalida) {
  SalidaListado p;
  p.Abrir();
  // The click goes to the record bar itself, near its right end, and not to one of its buttons.
  QTest::mouseClick(p.b, Qt::LeftButton, {}, QPoint(p.b->width() - 60, 20));
  p.EsperarCerrada();
  EXPECT_EQ(p.funciones, QList<int>{4});
}

// ---- With the screen's listing ----

struct CasoListado {
  const char* nombre;
  int fila;
  int ficheroListado;
  QStringList llamadas;
};

class SalidaConListado : public ::testing::TestWithParam<CasoListado> {};

// Once a listing is set, choosing a row runs the listing in place of calling the screen's function
// handler.
TEST_P(SalidaConListado, LaFilaElegidaEjecutaElListado) {
  const CasoListado& c = GetParam();
  SalidaListado p;
  TListadoGrabado listado;
  listado.fichero = c.ficheroListado;
  p.b->setListado1(&listado);
  // Columns count from 0, so this orders the grid by NOM, the name expected in the listing calls.
  p.g->setColumnaOrdenacion(1);
  TBarraListados* l = p.Abrir();
  QTest::mouseClick(l->Icono(c.fila), Qt::LeftButton);
  EXPECT_EQ(listado.llamadas, c.llamadas);
  // The screen is not handed the output.
  EXPECT_EQ(p.funciones, QList<int>{4});
  p.EsperarCerrada();
}

// The grid's order is passed on just when the listing is on the bar's file: 401 gets NOM, 402 gets
// an empty order. Row 4 takes another path, without Inicializar or Listar: it takes the design,
// sets the output type and generates the sheet with an empty key.
INSTANTIATE_TEST_SUITE_P(
    Casos, SalidaConListado,
    ::testing::Values(
        CasoListado{"PDFEnElOrdenDelGrid", 3, 401, {"Inicializar", "Listar 23 NOM"}},
        CasoListado{"ImpresoraDeOtroFicheroSinOrden", 2, 402, {"Inicializar", "Listar 22 "}},
        CasoListado{"CorreoElectronico", 5, 401, {"Inicializar", "Listar 24 NOM"}},
        CasoListado{"HojaDeCalculo", 4, 401, {"TomarDiseno", "TipoSalida 4", "GenerarExcel "}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// Rows 4 and 5 are crossed, giving 25 and 24, so the code is not simply the row plus 20. The rows
// just outside the range, 0 and 6, give 0.
TEST(CodigoSalidaListado, FilasACodigos) {
  EXPECT_EQ((QList<int>{CodigoSalidaListado(0), CodigoSalidaListado(1), CodigoSalidaListado(2),
                        CodigoSalidaListado(3), CodigoSalidaListado(4), CodigoSalidaListado(5),
                        CodigoSalidaListado(6)}),
            (QList<int>{0, 21, 22, 23, 25, 24, 0}));
}

}  // namespace
