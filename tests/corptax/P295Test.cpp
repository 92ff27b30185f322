// Screen 295, the 2011 return, on the demonstration company offscreen and
// by keyboard: its 23 pages and their moves (page 9 skipped below the
// abridged format, the last move onto page 23), the page buttons of the
// 2011 form, an applied negative base typed above what is left of the base
// cut with its message, and function 5 behind the program's version: below
// 13300 the two lines and nothing stored or written, from 13300 the boxes
// stored, the file "<tax id>_2011.200" written and page 1 shown again.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "corptax/P295.h"
#include "corptax/data/Diseno200.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/data/RecargaImpuesto.h"
#include "support/AplicacionInstalada.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"

namespace {

class F295Test : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    OlvidarDisenos200();
    Mensajes().Limpiar();
    ParametrosActual().TipoPlan = 1;
    Sql(QStringLiteral("DELETE FROM \"DEMO140\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO150\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO020\" WHERE INI >= 20110101 AND INI <= 20111231"));
    Sql(QStringLiteral("INSERT INTO \"DEMO020\" (COD, NOM, INI, FIN) VALUES ('A11', 'A11', 20110101, 20111231)"));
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
  QStringList Filas() {
    QStringList r;
    for (const QVariantList& v :
         Demo()->Ejecutar(QStringLiteral("SELECT NOMCAS, TEX FROM \"DEMO140\" WHERE ANO = 'A11' ORDER BY DAT")).Filas)
      r << v[0].toString().trimmed() + '=' + v[1].toString();
    return r;
  }
  // Opens on a stored return (no question).
  void Abrir() {
    Sql(QStringLiteral("INSERT INTO \"DEMO140\" (ANO, DAT, NOMCAS, TEX) VALUES ('A11', 1, 'C0567', '50,00')"));
    p = std::make_unique<TF295>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    QApplication::processEvents();
  }
  TEntrada* Entrada(const char* n) const { return qobject_cast<TEntrada*>(p->Casilla(QString::fromLatin1(n))); }
  QString Etiqueta(const char* n) const {
    auto* l = qobject_cast<QLabel*>(p->Casilla(QString::fromLatin1(n)));
    return l ? l->text() : QStringLiteral("(no hay)");
  }
  void Teclear(const char* casilla, const char* texto) {
    p->MostrarPagina(p->Casillas().Diseno().Casilla(QString::fromLatin1(casilla))->Pagina);
    Entrada(casilla)->Foco();
    Teclado::Teclear(QString::fromLatin1(texto));
    Teclado::Salir();
  }
  std::unique_ptr<TF295> p;
};

TEST_F(F295Test, SusVeintitresPaginasYSusMovimientos) {
  ASSERT_NO_FATAL_FAILURE(Abrir());
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Visualización de la declaración 2011"));
  EXPECT_EQ(p->TableroPagina.size(), 24);  // panels 1 to 23 besides the unused 0
  EXPECT_EQ(RecargaImpuesto(2011), p.get());
  struct TMov {
    int plan, desde, funcion, hasta;
  };
  for (const TMov& m : {TMov{0, 8, 9, 10}, TMov{1, 8, 9, 10}, TMov{2, 8, 9, 9}, TMov{0, 10, 8, 8},
                        TMov{2, 10, 8, 9}, TMov{1, 22, 9, 23}, TMov{1, 23, 9, 23}, TMov{1, 5, 35, 23}}) {
    p->Estado().TipodePlan = m.plan;
    p->MostrarPagina(m.desde);
    p->Barra1Funcion(m.funcion);
    EXPECT_EQ(p->Estado().Pagina, m.hasta) << m.plan << ' ' << m.desde << ' ' << m.funcion;
    EXPECT_TRUE(p->TableroPagina[m.hasta]->isVisible());
  }
  const std::pair<const char*, int> botones[] = {{"Boton1_1", 1},  {"Boton1_2", 1},  {"Boton18_1", 18},
                                                 {"Boton18_2", 18}, {"Boton18_3", 18}, {"Boton22_3", 22}};
  for (const auto& [nombre, pagina] : botones) {
    auto* b = p->findChild<QToolButton*>(QString::fromLatin1(nombre));
    ASSERT_NE(b, nullptr) << nombre;
    EXPECT_EQ(b->parentWidget(), p->TableroPagina[pagina]) << nombre;
  }
  EXPECT_EQ(p->findChild<QToolButton*>(QStringLiteral("Boton18")), nullptr);
}

// B0550 20,000.00 with row 1 opening 7,500.00: 50,000.00 typed in row 2's
// applied box (opening 80,000.00) is cut to 12,500.00 with the message.
TEST_F(F295Test, UnAplicadoTecleadoPorEncimaDelLimite) {
  ASSERT_NO_FATAL_FAILURE(Abrir());
  p->Casillas().PonerImporte(QStringLiteral("B0550"), 20000);
  Teclear("C0640", "7500");
  Teclear("C0643", "80000");
  EXPECT_EQ(Entrada("C0644")->Valor().toDouble(), 12500.0);
  Mensajes().Limpiar();
  Teclear("C0644", "50000");
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("No se puede aplicar un importe superior al límite|")});
  EXPECT_EQ(Entrada("C0644")->Valor().toDouble(), 12500.0);
  EXPECT_EQ(Etiqueta("C0645"), QStringLiteral("67.500,00"));
  EXPECT_EQ(Etiqueta("B0547"), QStringLiteral("20.000,00"));
  EXPECT_TRUE(p->Estado().ModeloModificado);
}

// Below version 13300 nothing is stored or written; from 13300 the boxes
// are stored, the file written and page 1 shown.
TEST_F(F295Test, LaFuncion5SegunLaVersionDelPrograma) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_NO_FATAL_FAILURE(Abrir());
  ParametrosActual().RutaFicherosAEAT = dir.path() + QLatin1Char('/');
  ParametrosActual().CIF = QStringLiteral("B12345674");
  Teclear("C0567", "100");
  Mensajes().Limpiar();
  ObtenerAplicacion()->VersionPrograma = 13299;
  p->Barra1Funcion(5);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"El fichero de presentación telemática estará disponible|en la próxima versión 13.3"});
  EXPECT_EQ(Filas(), QStringList{"C0567=50,00"});
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(p->Estado().ModeloModificado);
  EXPECT_EQ(p->Estado().Pagina, 14);

  Mensajes().Limpiar();
  Mensajes().Responder(false);
  ObtenerAplicacion()->VersionPrograma = 13300;
  p->Barra1Funcion(5);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("B1234567_2011.200")});
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("Se ha generado el fichero ") + dir.path() +
                        QStringLiteral("/B1234567_2011.200|¿ Desea acceder a la página Web de la Agencia Tributaria ?")});
  EXPECT_EQ(Filas().value(0), QStringLiteral("C0567=100,00"));
  EXPECT_FALSE(p->Estado().ModeloModificado);
  EXPECT_EQ(p->Estado().Pagina, 1);
}

}  // namespace
