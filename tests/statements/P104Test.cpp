// Screen 104, the definitions of the official books (local engine): the
// fields built from the line catalogue, the tabs a statement screen's step
// or the book format shows, every kind loaded and saved together, the
// defaults of the tab in view, the checks after a save and their order, a
// failed save, the breakdown dialog, the tab changes and the mouse wheel.
// The save and the checks under it are tested on both engines in
// tests/statements/data.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QWheelEvent>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/BotonGrafico.h"
#include "controls/Entrada.h"
#include "data/Configuracion.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "statements/P104.h"
#include "statements/P104A.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/EmpresaPrueba.h"
#include "support/EscrituraRechazada.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

// Drives the definitions screen against a local company in which only table 9 is created. A test
// puts definition rows in it, opens the screen with or without a step, types into fields found by
// name, calls function 1 to save or 5 to load defaults, and compares the table, the messages and
// the annex keys with what it expects. Step, book format and keys live outside the screen and are
// set before Abrir; program-wide state is cleared before and after the test. The breakdown and
// wheel tests work through key and wheel events as well.
void Reiniciar() {
  ParametrosActual().Reiniciar();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// A field's name gives its row: the prefix stands for the kind and the number is the line, so
// Cuentas104 is 14/104. PyGPyme is 13, BalanceAbreviado 16, BalanceNormal 17, PyGNormal 18,
// BalanceNorCooperativa 31, and Memoria10_, Memoria6_ and Memoria7_ are 50, 60 and 70.
class Definiciones104 : public ::testing::Test {
 protected:
  void SetUp() override {
    tablas_catalogo::ColumnasInstaladas(9);
    Reiniciar();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    // The installation's settings (the annex keys) under a root of the
    // test's own.
    raiz = std::make_unique<TRaizTemporal>();
    // The annex keys are written by some tests, so the root has to be in place before the screen
    // or a test touches the configuration.
    SituarEnRaiz(e->App(), *raiz);
    for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(9),
                                                        tablas_catalogo::ColumnasInstaladas(9), false))
      e->Conexion()->Ejecutar(s);
    // Builds file 907 on request and ignores other numbers. The rows are taken from filas907 when
    // this runs, so a test fills that list before it asks for the defaults.
    e->App().CrearFichero900 = [this](int n) {
      if (n != 907) return;
      e->App().Fichero900[n] = empresa_prueba::TablaSistema(
          {empresa_prueba::Entero("TIP"), empresa_prueba::Entero("COD"), empresa_prueba::Texto("NOM", 60),
           empresa_prueba::Texto("CTAS", 255)},
          QStringLiteral("TIP;COD"), filas907);
    };
    // With format 1 and no step the screen opens on kind 14, the PYME balance. The tab tests
    // replace the format before they call Abrir.
    ParametrosActual().DigitosPlan = 8;
    ParametrosActual().FormatoLibros = 1;
  }
  // The explicit order matters: left to the destructors, raiz would go first, as it is declared
  // after the screen and the company that use it.
  void TearDown() override {
    p.reset();
    e.reset();
    raiz.reset();
    Reiniciar();
  }
  // The step is back at 0 before the window is shown, so the screen has to pick it up in its
  // constructor. Paso 0 means opened on its own, with the tabs chosen by the book format.
  void Abrir(int Paso = 0) {
    DatosPrincipal().NumeroPaso = Paso;
    p = std::make_unique<TF104>();
    DatosPrincipal().NumeroPaso = 0;
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  void Definicion(int Tipo, int Numero, const char* Cuentas) {
    e->Insertar(9, {{"TIP", Tipo}, {"NUM", Numero}, {"CTAS", QString::fromUtf8(Cuentas)}, {"CONTRA", ""}});
  }
  // Rows as "kind/line/accounts", such as "14/104/100". Sorting by kind and line makes the
  // comparison independent of the order in which they were saved.
  QStringList Filas9() {
    QStringList r;
    for (const QVariantList& f :
         e->Conexion()->Ejecutar(QStringLiteral("SELECT TIP,NUM,CTAS FROM \"EMP1009\" ORDER BY TIP,NUM")).Filas)
      r << QStringLiteral("%1/%2/%3").arg(f[0].toInt()).arg(f[1].toInt()).arg(f[2].toString().trimmed());
    return r;
  }
  // The family and statement tabs shown.
  QStringList Mostradas() const {
    // The family tabs come first, then the statement tabs of the seven inner notebooks in a fixed
    // order that the expected lists must follow. A statement tab counts as shown by its own
    // notebook's setting, even when its family tab is hidden.
    QStringList r;
    for (int i = 0; i < p->CuadernoPrincipal->count(); ++i)
      if (p->CuadernoPrincipal->isTabVisible(i)) r << p->CuadernoPrincipal->widget(i)->objectName();
    for (const char* nombre : {"CuadernoPymes", "CuadernoAbreviado", "CuadernoNormal", "CuadernoMemoria",
                                  "CuadernoAbreviadoCooperativa", "CuadernoPymesCooperativa",
                                  "CuadernoNormalCooperativa"}) {
      QTabWidget* c = p->Cuadernos.value(QString::fromLatin1(nombre));
      for (int i = 0; i < c->count(); ++i)
        if (c->isTabVisible(i)) r << c->widget(i)->objectName();
    }
    return r;
  }
  QString Texto(const char* Campo) const { return p->Campo(QString::fromLatin1(Campo))->Text(); }
  void Poner(const char* Campo, const char* Texto) {
    p->Campo(QString::fromLatin1(Campo))->setText(QString::fromUtf8(Texto));
  }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF104> p;
  std::unique_ptr<TRaizTemporal> raiz;
  QList<QVariantList> filas907;
};

// One string per list, so that a failed comparison prints both sides in a readable form.
std::string T(const QStringList& l) { return l.join(QStringLiteral(" / ")).toStdString(); }

TEST_F(Definiciones104, CamposDelCatalogo) {
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Definición de libros oficiales"));
  EXPECT_EQ(p->width(), 861);
  EXPECT_EQ(p->Campos().size(), 940);
  TEntrada* c = p->Campo(QStringLiteral("Cuentas104"));
  ASSERT_TRUE(c);
  // isVisibleTo asks whether the field would show if its page did, so the answer does not depend
  // on the tab in view.
  EXPECT_TRUE(c->isVisibleTo(p->Pagina(QStringLiteral("PaginaBalancePymes"))));
  EXPECT_EQ(c->LongitudEdit(), 150);
  EXPECT_TRUE(c->Mayusculas());
  TEntrada* m = p->Campo(QStringLiteral("Memoria6_116"));
  ASSERT_TRUE(m);
  EXPECT_EQ(m->LongitudEdit(), 255);
  EXPECT_FALSE(m->Mayusculas());
  ASSERT_TRUE(p->Campo(QStringLiteral("BalanceNorCooperativa104")));
  // Breakdown lines and kind 17's line 140 are fields never shown.
  for (const char* oculto : {"Cuentas30", "PyGPyme57", "PyGAbreviado58", "PyGNormal81", "BalanceNormal140"}) {
    ASSERT_TRUE(p->Campo(QString::fromLatin1(oculto))) << oculto;
    // isHidden is true only for a widget hidden explicitly; a field that merely sits on a tab out
    // of view would fail here.
    EXPECT_TRUE(p->Campo(QString::fromLatin1(oculto))->isHidden()) << oculto;
  }
  EXPECT_FALSE(p->Campo(QStringLiteral("PatrimonioPyme10")));
  // 29 breakdown buttons, outside the tab order, Tags 1 to n per kind.
  ASSERT_EQ(p->Botones.size(), 29);
  for (TBotonGrafico* b : p->Botones) EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
  auto* b = p->findChild<TBotonGrafico*>(QStringLiteral("BotonPyGNormal49"));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Tag(), 7);
}

// paso 0 lets formato decide. tipo is the kind expected in view, with 0 for none.
struct CasoPestanas {
  const char* nombre;
  int paso;
  int formato;
  QStringList mostradas;
  int tipo;
};

// Adds the parameter to the existing fixture through WithParamInterface, which lets the TEST_F and
// TEST_P cases share one setup.
class Pestanas104 : public Definiciones104, public ::testing::WithParamInterface<CasoPestanas> {};

// The 25 statement tabs, in the order in which Mostradas walks the notebooks; a new tab has to go
// in at the same position.
const QStringList kTodasLasPestanas = [] {
  QStringList r;
  for (const char* n :
       {"PaginaBalancePymes", "PaginaPyGPymes", "PaginaPatrimonioPymes", "PaginaBalanceAbreviado", "PaginaPyGAbreviado",
        "PaginaPatrimonioAbreviadoA", "PaginaPatrimonioAbreviadoB", "PaginaBalanceNormal", "PaginaPyGNormal",
        "PaginaPatrimonioNormalA", "PaginaPatrimonioNormalB", "PaginaMemoriaAnexo6", "PaginaMemoriaAnexo7",
        "PaginaMemoriaAnexo10", "PaginaBalanceAbrevCooperativa", "PaginaPyGAbrevCooperativa",
        "PaginaPatrimonioAbrevCooperativaA", "PaginaPatrimonioAbrevCooperativaB", "PaginaBalancePymCooperativa",
        "PaginaPyGPymCooperativa", "PaginaPatrimonioPymCooperativa", "PaginaBalanceNorCooperativa",
        "PaginaPyGNorCooperativa", "PaginaPatrimonioNorCooperativaA", "PaginaPatrimonioNorCooperativaB"})
    r << QString::fromLatin1(n);
  return r;
}();

TEST_P(Pestanas104, LasQueSeMuestran) {
  // Has to come before Abrir and overrides the format 1 of SetUp.
  ParametrosActual().FormatoLibros = GetParam().formato;
  Abrir(GetParam().paso);
  EXPECT_EQ(T(Mostradas()), T(GetParam().mostradas));
  EXPECT_EQ(p->TipoEnVista(), GetParam().tipo);
}

// A step wins over the format: 1058 shows the cooperative tab although format 3 alone would give
// PaginaNormal. An unknown step hides all the tabs, while an unknown format hides just the
// families. Format 0 behaves as 1, and format 6 opens on kind 34, the tab of step 25, not on the
// balance, 31.
INSTANTIATE_TEST_SUITE_P(
    Definiciones, Pestanas104,
    ::testing::Values(
        CasoPestanas{"PasoCuatro", 4, 1, {"PaginaAbreviado", "PaginaBalanceAbreviado"}, 16},
        CasoPestanas{"PasoVeintidos", 22, 1, {"PaginaNormalCooperativa", "PaginaBalanceNorCooperativa"}, 31},
        CasoPestanas{"Paso1058", 1058, 3, {"PaginaNormalCooperativa", "PaginaBalanceNorCooperativa"}, 31},
        CasoPestanas{"PasoVeinticuatro", 24, 1, {"PaginaNormalCooperativa", "PaginaPatrimonioNorCooperativaA"}, 33},
        CasoPestanas{"PasoVeinticinco", 25, 1, {"PaginaNormalCooperativa", "PaginaPatrimonioNorCooperativaB"}, 34},
        CasoPestanas{"PasoDoce", 12, 1, {"PaginaMemoria", "PaginaMemoriaAnexo10"}, 50},
        CasoPestanas{"PasoCinco", 5, 1, {"PaginaAbreviado", "PaginaPyGAbreviado"}, 15},
        CasoPestanas{"PasoDesconocido", 26, 1, {}, 0},
        CasoPestanas{"FormatoNormal", 0, 3, QStringList{"PaginaNormal"} + kTodasLasPestanas, 17},
        CasoPestanas{"FormatoPyme", 0, 1, QStringList{"PaginaPyme", "PaginaMemoria"} + kTodasLasPestanas, 14},
        CasoPestanas{"FormatoCero", 0, 0, QStringList{"PaginaPyme", "PaginaMemoria"} + kTodasLasPestanas, 14},
        CasoPestanas{"FormatoAbreviado", 0, 2, QStringList{"PaginaAbreviado", "PaginaMemoria"} + kTodasLasPestanas, 16},
        CasoPestanas{"FormatoCooperativaNormal", 0, 6, QStringList{"PaginaNormalCooperativa"} + kTodasLasPestanas, 34},
        CasoPestanas{"FormatoDesconocido", 0, 9, kTodasLasPestanas, 0}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Definiciones104, CargaGrabaYUnaLineaVaciadaNoQueda) {
  Definicion(14, 104, "100");
  Definicion(14, 105, "1030,1040");
  Definicion(60, 116, "5400");
  Definicion(31, 104, "100");
  Definicion(14, 999, "ninguna");
  Definicion(1, 1, "600");
  Abrir();
  EXPECT_EQ(Texto("Cuentas104"), QStringLiteral("100"));
  EXPECT_EQ(Texto("Memoria6_116"), QStringLiteral("5400"));
  EXPECT_EQ(Texto("BalanceNorCooperativa104"), QStringLiteral("100"));
  // One line emptied and two filled in kinds that had no rows, on three different tabs: a single
  // save has to cover them all.
  Poner("Cuentas105", "");
  Poner("PyGNormal62", "752");
  Poner("Memoria10_21", "778");
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // The row of no field is gone with its kind; kind 1 is not the screen's.
  const QStringList esperadas = {"1/1/600", "14/104/100", "18/62/752", "31/104/100", "50/21/778", "60/116/5400"};
  EXPECT_EQ(T(Filas9()), T(esperadas));
  // Saving again without changes must give the same rows, neither duplicated nor lost.
  p->Barra1Funcion(1);
  EXPECT_EQ(T(Filas9()), T(esperadas));
  // Annex 6 is the installation's default now; annex 7 has no key.
  QString valor;
  LeerConfiguracionActual(QStringLiteral("INSTALL"), QStringLiteral("CON6"), valor);
  EXPECT_EQ(valor, QStringLiteral("116ÿ5400"));
  LeerConfiguracionActual(QStringLiteral("INSTALL"), QStringLiteral("CON7"), valor);
  EXPECT_TRUE(valor.isEmpty());
}

TEST_F(Definiciones104, DefectosDeLaPestanaDelPasoYGrabaTodo) {
  Definicion(16, 2, "viejo");
  Definicion(16, 30, "desglose viejo");
  Definicion(14, 2, "20");
  // The defaults of a kind are stored under 1000 + kind, so 1016 feeds kind 16. Among them are an
  // empty line (105) and one without a field (977), neither of which may reach table 9; the 1014
  // row belongs to a tab that is not in view.
  filas907 = {{1016, 3, "", "21"}, {1016, 31, "", "206"}, {1016, 104, "", "100"}, {1016, 105, "", ""},
              {1016, 977, "", "sin campo"}, {1014, 2, "", "200"}};
  Abrir(4);
  p->Barra1Funcion(5);
  EXPECT_EQ(Texto("BalanceAbreviado2"), QString());
  EXPECT_EQ(Texto("BalanceAbreviado30"), QString());
  EXPECT_EQ(Texto("BalanceAbreviado3"), QStringLiteral("21"));
  EXPECT_EQ(Texto("BalanceAbreviado31"), QStringLiteral("206"));
  EXPECT_EQ(Texto("BalanceAbreviado104"), QStringLiteral("100"));
  // Kind 14 keeps its 20 and does not take the 200 of the 1014 row, as function 5 is limited to
  // the tab in view.
  EXPECT_EQ(Texto("Cuentas2"), QStringLiteral("20"));
  // Loading defaults changes the fields alone; the old rows stay in the table until function 1.
  EXPECT_EQ(T(Filas9()), T({"14/2/20", "16/2/viejo", "16/30/desglose viejo"}));
  p->Barra1Funcion(1);
  // The 14/2 row is still there although the step showed only kind 16: the save also writes the
  // kinds whose tabs are hidden.
  EXPECT_EQ(T(Filas9()), T({"14/2/20", "16/3/21", "16/31/206", "16/104/100"}));
}

TEST_F(Definiciones104, DefectosDeLosAnexosDesdeLasClaves) {
  // Lines and accounts alternate: 101 takes 250 and 205 takes "-5450,545". The accounts can hold
  // commas and minus signs, so only ÿ separates the items.
  GrabarConfiguracionActual(QStringLiteral("INSTALL"), QStringLiteral("CON6"), QStringLiteral("101ÿ250ÿ205ÿ-5450,545"));
  Definicion(60, 116, "viejo");
  Definicion(70, 101, "viejo");
  Abrir(14);
  p->Barra1Funcion(5);
  EXPECT_EQ(Texto("Memoria6_101"), QStringLiteral("250"));
  EXPECT_EQ(Texto("Memoria6_205"), QStringLiteral("-5450,545"));
  EXPECT_EQ(Texto("Memoria6_116"), QString());
  // The empty "CON7" empties annex 7 too.
  EXPECT_EQ(Texto("Memoria7_101"), QString());
}

TEST_F(Definiciones104, ComprobacionesTrasGrabarEnSuOrden) {
  // One group on three lines is reported once per pair: 2 and 3, 2 and 4, 3 and 4.
  Definicion(14, 2, "430");
  Definicion(14, 3, "430");
  Definicion(14, 4, "430");
  // Groups clash when one begins with the other, not only when equal: 201 covers 2010, and the
  // message names the shorter one.
  Definicion(17, 3, "201");
  Definicion(17, 8, "2010");
  Definicion(28, 2, "20");
  Definicion(28, 3, "200");
  Abrir();
  p->Barra1Funcion(1);
  const QString g = QStringLiteral("El grupo de Subcuentas %1 repetido en líneas %2 (Activo) y %3 (Activo)|%4");
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{g.arg("430").arg(2).arg(3).arg("en el Balance Pyme"),
                         g.arg("430").arg(2).arg(4).arg("en el Balance Pyme"),
                         g.arg("430").arg(3).arg(4).arg("en el Balance Pyme"),
                         g.arg("201").arg(3).arg(8).arg("en el Balance Normal"),
                         g.arg("20").arg(2).arg(3).arg("en el Balance Pymes")}));
}

// Opened by a statement screen, only that statement's cooperative check
// runs; the three others always.
TEST_F(Definiciones104, CooperativasSoloConSuPestana) {
  Definicion(28, 2, "20");
  Definicion(28, 3, "200");
  Definicion(16, 2, "21");
  Definicion(16, 3, "21");
  // The step is that of another statement, so the clash of 20 and 200 in kind 28 gives no message,
  // while the one in kind 16 does.
  Abrir(1);
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"El grupo de Subcuentas 21 repetido en líneas 2 (Activo) y 3 (Activo)|en el Balance Abreviado"});
}

TEST_F(Definiciones104, GrabacionFallidaDejaLoAnteriorYNoComprueba) {
  Definicion(14, 2, "430");
  Definicion(14, 3, "430");
  GrabarConfiguracionActual(QStringLiteral("INSTALL"), QStringLiteral("CON6"), QStringLiteral("101ÿ1"));
  Abrir();
  bool creada = false;
  // Makes the database refuse inserts of kind 60 only, so the failure comes from the annex 6 line
  // typed below and not from the kind 14 rows.
  RechazarEscrituraTabla(e->Conexion(), TEmpresaPantalla::Tabla(9), QStringLiteral("9"), "INSERT",
                         QStringLiteral("NEW.TIP = 60"), creada);
  Poner("Memoria6_101", "250");
  Poner("Cuentas5", "57");
  // Taken after typing and before the save. Equality afterwards means that the 57 typed in
  // Cuentas5 was not kept either: the save is all or nothing.
  const QStringList antes = Filas9();
  p->Barra1Funcion(1);
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  // The repeated 430 would give a message starting with "El grupo"; the single message must be the
  // failure's, as the checks run only after a good save.
  EXPECT_FALSE(Mensajes().Textos().at(0).startsWith(QStringLiteral("El grupo"))) << Mensajes().Textos().at(0).toStdString();
  EXPECT_EQ(T(Filas9()), T(antes));
  QString valor;
  LeerConfiguracionActual(QStringLiteral("INSTALL"), QStringLiteral("CON6"), valor);
  EXPECT_EQ(valor, QStringLiteral("101ÿ1"));
}

// The breakdown dialog of kind 13's line 11: two headings without a box,
// indented lines, sized to its lines; Escape keeps what was typed.
TEST_F(Definiciones104, DesgloseCopiaLasLineasAlCerrar) {
  Definicion(13, 40, "791");
  Abrir();
  QString titulo;
  bool cabecera1 = false, cabecera4 = false, sangrada = false;
  int alto = 0, lineas = 0;
  QString copiada;
  // Registered before the click because the click handler does not return until the dialog closes.
  // What the dialog shows is copied to locals here, for the checks that follow.
  AlMostrarseModal([&](QWidget* v) {
    auto* d = qobject_cast<TF104A*>(v);
    if (!d) return;
    titulo = d->Panel->title();
    cabecera1 = d->Cabecera(1) && d->Casilla(1)->isHidden() && d->Titulo(1)->font().bold();
    cabecera4 = d->Cabecera(4) && d->Casilla(4)->isHidden();
    sangrada = d->Titulo(2)->x() == d->Titulo(1)->x() + 25;
    alto = d->Panel->height();
    lineas = d->NumeroCasillas;
    copiada = d->Casilla(3)->Text();
    d->Casilla(2)->Foco();
    Teclado::Teclear(QStringLiteral("691"));
    Teclado::Pulsar(Qt::Key_Escape);
  });
  auto* b = p->findChild<TBotonGrafico*>(QStringLiteral("BotonPyGPyme11"));
  ASSERT_TRUE(b);
  p->BotonPyGPymesClick(b);
  EXPECT_EQ(titulo, QStringLiteral("Deterioro y resultado por enajenaciones del inmovilizado"));
  EXPECT_TRUE(cabecera1);
  EXPECT_TRUE(cabecera4);
  EXPECT_TRUE(sangrada);
  EXPECT_EQ(lineas, 6);
  // 25 per line plus 23 for the frame, 173 for six lines, so the height follows the number of
  // lines.
  EXPECT_EQ(alto, 6 * 25 + 23);
  EXPECT_EQ(copiada, QStringLiteral("791"));
  EXPECT_EQ(Texto("PyGPyme39"), QStringLiteral("691"));
  EXPECT_EQ(Texto("PyGPyme40"), QStringLiteral("791"));
  // Nothing is saved until function 1.
  EXPECT_EQ(T(Filas9()), T({"13/40/791"}));
  p->Barra1Funcion(1);
  EXPECT_EQ(T(Filas9()), T({"13/39/691", "13/40/791"}));
}

TEST_F(Definiciones104, CambioDePestanaYRueda) {
  Abrir();
  QScrollBar* barra = p->Contenedor->verticalScrollBar();
  // Without room to scroll, the wheel checks below would prove nothing.
  ASSERT_GT(barra->maximum(), 0);
  // The event goes to the viewport, where a scroll area receives its wheel events. A positive
  // Delta scrolls up and a negative one down.
  auto rueda = [&](int Delta) {
    QWheelEvent w(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, Delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(p->Contenedor->viewport(), &w);
  };
  rueda(120);
  EXPECT_EQ(barra->value(), 0);
  rueda(-120);
  // One notch of 120 moves the bar by exactly 120; at either end a further notch leaves it where
  // it is.
  EXPECT_EQ(barra->value(), 120);
  barra->setValue(barra->maximum());
  rueda(-120);
  EXPECT_EQ(barra->value(), barra->maximum());
  // A change of tab scrolls to the top and focuses its first line.
  p->Cuadernos.value("CuadernoPymes")->setCurrentWidget(p->Pagina(QStringLiteral("PaginaPyGPymes")));
  EXPECT_EQ(barra->value(), 0);
  EXPECT_EQ(QApplication::focusWidget() ? TFormulario::FormularioDe(QApplication::focusWidget()) : nullptr, p.get());
  // The focus may be on an editor inside the field, so ancestry is tested and not identity.
  EXPECT_TRUE(p->Campo(QStringLiteral("PyGPyme1"))->isAncestorOf(QApplication::focusWidget()));
  p->CuadernoPrincipal->setCurrentWidget(p->Pagina(QStringLiteral("PaginaMemoria")));
  EXPECT_TRUE(p->Campo(QStringLiteral("Memoria6_106"))->isAncestorOf(QApplication::focusWidget()));
  EXPECT_EQ(p->TipoEnVista(), 60);
}

}  // namespace
