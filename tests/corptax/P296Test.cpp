// Screen 296, the 2012 return, on the demonstration company offscreen and
// by keyboard: its 24 pages without a pre-calculation page; a stored return
// read back with the account of the payment page as a CCC; no period
// begun in 2012 leaves the window open on the empty period without a
// message; the bar's moves never focus the period and first and last move
// no focus; a bonus typed on page 14 recomputes the page and F1 stores it;
// the draft and summary buttons stay disabled; function 5 writes the 2012
// file only from the program version the file needs; the page buttons of
// the 2012 form.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "corptax/P296.h"
#include "corptax/data/Diseno200.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/data/RecargaImpuesto.h"
#include "support/AplicacionInstalada.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"

namespace {

class F296Test : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    OlvidarDisenos200();
    Mensajes().Limpiar();
    ParametrosActual().TipoPlan = 1;
    Sql(QStringLiteral("DELETE FROM \"DEMO140\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO150\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO020\" WHERE INI >= 20120101 AND INI <= 20121231"));
    InicializarPeriodosLeidos();
  }
  void TearDown() override {
    if (p) {
      p->Estado().ModeloModificado = false;
      p.reset();
    }
    OlvidarDisenos200();
    CerrarAplicacion();
  }
  TConexionBD* Demo() { return ConexionLocal(raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO"))); }
  void Sql(const QString& s, const QVariantList& v = {}) { Demo()->Ejecutar(s, v); }
  void Periodo(const char* cod, int ini, int fin) {
    Sql(QStringLiteral("DELETE FROM \"DEMO020\" WHERE COD = ?"), {QString::fromLatin1(cod)});
    Sql(QStringLiteral("INSERT INTO \"DEMO020\" (COD, NOM, INI, FIN) VALUES (?, ?, ?, ?)"),
        {QString::fromLatin1(cod), QString::fromLatin1(cod), ini, fin});
    InicializarPeriodosLeidos();
  }
  void Fila(int dat, const char* nombre, const QString& tex) {
    Sql(QStringLiteral("INSERT INTO \"DEMO140\" (ANO, DAT, NOMCAS, TEX) VALUES (?, ?, ?, ?)"),
        {QStringLiteral("A12"), dat, QString::fromLatin1(nombre), tex});
  }
  QString Grabada(const char* nombre) {
    const auto r = Demo()->Ejecutar(QStringLiteral("SELECT TEX FROM \"DEMO140\" WHERE ANO = ? AND NOMCAS = ?"),
                                    {QStringLiteral("A12"), QString::fromLatin1(nombre)});
    return r.Filas.isEmpty() ? QStringLiteral("(no hay)") : r.Filas[0][0].toString();
  }
  void Abrir() {
    p = std::make_unique<TF296>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    QApplication::processEvents();
  }
  QString Etiqueta(const char* n) const {
    auto* l = qobject_cast<QLabel*>(p->Casilla(QString::fromLatin1(n)));
    return l ? l->text() : QStringLiteral("(no hay)");
  }
  TEntrada* Entrada(const char* n) const { return qobject_cast<TEntrada*>(p->Casilla(QString::fromLatin1(n))); }
  bool Enfocada(QWidget* w) const {
    QWidget* f = QApplication::focusWidget();
    return w && f && (w == f || w->isAncestorOf(f));
  }
  std::unique_ptr<TF296> p;
};

TEST_F(F296Test, LeeLaDeclaracionGrabadaEnSusVeinticuatroPaginas) {
  Periodo("A12", 20120101, 20121231);
  ParametrosActual().CCC = QStringLiteral("21000418450200051332");
  Fila(1, "C0567", QStringLiteral("50,00"));
  Fila(2, "C0621", QStringLiteral("-1.234,56"));
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Visualización de la declaración 2012"));
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), QStringLiteral("A12"));
  EXPECT_EQ(p->Estado().FicheroSoc, 140);
  EXPECT_EQ(p->TableroPagina.size(), 25);  // panels 1 to 24 besides the unused 0
  EXPECT_EQ(p->NumeroPagina->Items().size(), 24);
  EXPECT_EQ(p->NumeroPagina->Items().last(), QStringLiteral("Ing./Dev."));
  EXPECT_EQ(Entrada("C0567")->Valor().toDouble(), 50.0);
  EXPECT_EQ(Etiqueta("Banco1"), QStringLiteral("2100.0418.45.0200051332"));
  EXPECT_EQ(p->Casilla(QStringLiteral("P0335")), nullptr);
  EXPECT_TRUE(p->Barra1->Icono(2)->isEnabled());
  for (int b : {6, 7}) EXPECT_FALSE(p->Barra1->Icono(b)->isEnabled()) << b;
  EXPECT_TRUE(p->Barra1->Icono(5)->isEnabled());
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(RecargaImpuesto(2012), static_cast<IRecargaImpuestoSociedades*>(p.get()));
}

TEST_F(F296Test, SinPeriodoDe2012QuedaAbiertaEnElPeriodo) {
  Abrir();
  QApplication::processEvents();
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_TRUE(p->isVisible());
  EXPECT_TRUE(p->Periodo->Valor().toString().isEmpty());
  EXPECT_TRUE(Enfocada(p->Periodo));
}

// The bar's moves: previous and next focus the first box of pages 14, 15,
// 16, 17 and 22 and never the period; first and last move no focus.
TEST_F(F296Test, LosMovimientosNoLlevanElFocoAlPeriodo) {
  Periodo("A12", 20120101, 20121231);
  Fila(1, "C0567", QStringLiteral("50,00"));
  Abrir();
  p->Estado().TipodePlan = 1;
  const std::pair<int, const char*> focos[] = {{13, "C0567"}, {14, "C0640"}, {15, "C0835"}, {16, "C0842"}, {21, "C1378"}};
  for (const auto& [desde, caja] : focos) {
    p->MostrarPagina(desde);
    p->Barra1Funcion(9);
    EXPECT_TRUE(Enfocada(p->Casilla(QString::fromLatin1(caja)))) << caja;
  }
  // From page 2 back to page 1, and on first and last, the focus stays
  // where it was.
  QWidget* caja = p->Complementaria;
  p->MostrarPagina(2);
  p->Complementaria->Foco();
  p->Barra1Funcion(8);
  EXPECT_EQ(p->Estado().Pagina, 1);
  EXPECT_TRUE(Enfocada(caja));
  for (int f : {33, 35}) {
    p->MostrarPagina(14);
    p->Complementaria->Foco();
    p->Barra1Funcion(f);
    EXPECT_EQ(p->Estado().Pagina, f == 33 ? 1 : 24);
    EXPECT_TRUE(Enfocada(caja)) << f;
  }
  // Page 9 is skipped by the bar for the SME format.
  p->MostrarPagina(8);
  p->Barra1Funcion(9);
  EXPECT_EQ(p->Estado().Pagina, 10);
}

TEST_F(F296Test, UnaBonificacionRecalculaLaPagina14YSeGraba) {
  Periodo("A12", 20120101, 20121231);
  Fila(1, "B0562", QStringLiteral("1.000,00"));
  Abrir();
  p->MostrarPagina(14);
  Entrada("C0567")->Foco();
  Teclado::Teclear(QStringLiteral("100"));
  Teclado::Salir();
  EXPECT_EQ(Etiqueta("T14_1"), QStringLiteral("100,00"));
  EXPECT_EQ(Etiqueta("C0582"), QStringLiteral("900,00"));
  EXPECT_EQ(Etiqueta("C0621"), QStringLiteral("900,00"));
  EXPECT_TRUE(p->Estado().ModeloModificado);
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_FALSE(p->Estado().ModeloModificado);
  EXPECT_EQ(Grabada("C0567"), QStringLiteral("100,00"));
  EXPECT_EQ(Grabada("C0582"), QStringLiteral("900,00"));
  EXPECT_EQ(Grabada("C1006"), QStringLiteral("(no hay)"));  // identification, never stored
}

// The four handlers that open the company's corporate-tax data (130) in
// 2012, and the other buttons on their pages.
TEST_F(F296Test, LosBotonesDePaginaDel2012) {
  Periodo("A12", 20120101, 20121231);
  Fila(1, "C0567", QStringLiteral("50,00"));
  Abrir();
  const std::pair<const char*, int> botones[] = {{"Boton1_0", 1},  {"Boton2_2", 2},  {"Boton19_2", 20},
                                                 {"Boton22_1", 23}, {"Boton22_4", 23}, {"BotonBalance", 3},
                                                 {"Boton12", 12},  {"Boton18_2", 18}};
  for (const auto& [nombre, pagina] : botones) {
    auto* b = p->findChild<QToolButton*>(QString::fromLatin1(nombre));
    ASSERT_NE(b, nullptr) << nombre;
    EXPECT_EQ(b->parentWidget(), p->TableroPagina[pagina]) << nombre;
  }
  QMap<QString, int> opciones;
  for (const TBotonPagina200& b : p->Casillas().Diseno().Botones) opciones.insert(b.Nombre, b.OpcionDe(1));
  for (const char* n : {"Boton1_0", "Boton2_2", "Boton19_2", "Boton22_1", "Boton22_4"})
    EXPECT_EQ(opciones.value(QString::fromLatin1(n)), 130) << n;
  for (const char* n : {"Boton1_2", "Boton2_1", "Boton2_3"}) EXPECT_EQ(opciones.value(QString::fromLatin1(n)), 91) << n;
}

// Below version 13300 function 5 stores nothing and writes nothing; from
// 13300 it stores the boxes and writes the file named after the company and
// the period, then offers the agency's page.
TEST_F(F296Test, LaFuncion5SegunLaVersionDelPrograma) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Periodo("A12", 20120101, 20121231);
  Fila(1, "C0567", QStringLiteral("50,00"));
  Abrir();
  ParametrosActual().RutaFicherosAEAT = dir.path() + QLatin1Char('/');
  p->MostrarPagina(14);
  Entrada("C0567")->Foco();
  Teclado::Teclear(QStringLiteral("100"));
  Teclado::Salir();
  Mensajes().Limpiar();
  ObtenerAplicacion()->VersionPrograma = 13299;
  p->Barra1Funcion(5);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"El fichero de presentación telemática estará disponible|en la próxima versión 13.3"});
  EXPECT_EQ(Grabada("C0567"), QStringLiteral("50,00"));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(p->Estado().ModeloModificado);

  Mensajes().Limpiar();
  Mensajes().Responder(false);
  ObtenerAplicacion()->VersionPrograma = 13300;
  p->Barra1Funcion(5);
  const QString nombre = ObtenerAplicacion()->BDatos + QStringLiteral("_200_A12.200");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{nombre});
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Ficheros generados: ") + dir.path() + QLatin1Char('/') +
                                             nombre + QStringLiteral("|¿ Desea acceder a la página Web de la Agencia Tributaria ?")});
  EXPECT_EQ(Grabada("C0567"), QStringLiteral("100,00"));
  EXPECT_FALSE(p->Estado().ModeloModificado);
}

}  // namespace
