// Screen 295, the 2011 return, on the demonstration company offscreen and
// by keyboard: its 23 pages and their moves (page 9 skipped below the
// abridged format, the last move onto page 23), the page buttons of the
// 2011 form, an applied negative base typed above what is left of the base
// cut with its message, and function 5 behind the program's version: below
// 13300 the two lines and nothing stored or written, from 13300 the boxes
// stored, the file "<tax id>_2011.200" written and page 1 shown again;
// the draft's own items by the 2011 rules and the summary of 2011.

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
#include "Declaracion200Prueba.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/data/RecargaImpuesto.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"
#include "BorradorPrueba.h"

namespace {

class F295Test : public ::testing::Test, public TDeclaracion200Instalada<TF295> {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirDeclaracion());
    Sql(QStringLiteral("DELETE FROM \"DEMO140\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO150\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO020\" WHERE INI >= 20110101 AND INI <= 20111231"));
    Sql(QStringLiteral("INSERT INTO \"DEMO020\" (COD, NOM, INI, FIN) VALUES ('A11', 'A11', 20110101, 20111231)"));
    InicializarPeriodosLeidos();
  }
  void TearDown() override { CerrarDeclaracion(); }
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
  // An activity with its CNAE-2009 code (Real Decreto 475/2007), which page 1
  // carries: the file is written with no warning.
  ParametrosActual().CNAEActividad = QStringLiteral("6920");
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

// The printed return of 2011: the draft's own items by the 2011 rules and
// the summary from the saved boxes.
class Borrador2011 : public F295Test {
 protected:
  void SetUp() override {
    F295Test::SetUp();
    for (int f : {33, 127, 128, 130, 136, 138, 149, 188, 456})
      Sql(QStringLiteral("DELETE FROM \"DEMO%1\"").arg(f, 3, 10, QLatin1Char('0')));
    ParametrosActual().CIF = QStringLiteral("B12345674");
    ParametrosActual().Nombre = QStringLiteral("EMPRESA DEL BORRADOR SL");
    ParametrosActual().CodigoAdministracion = 8600;
    ParametrosActual().CaracteristicasSociedades = QString(64, QLatin1Char('*'));
    ReiniciarInformesRave();
  }
  void TearDown() override {
    EstablecerVisorPDF({});
    ReiniciarInformesRave();
    F295Test::TearDown();
  }
  static TEstadoImpuesto200 Estado2011() {
    TEstadoImpuesto200 e;
    e.Ejercicio = 2011;
    e.Periodo = QStringLiteral("A11");
    e.TipodePlan = 1;
    return e;
  }
};

// The period's kind from its bounds alone, on page 1 and on the payment
// page: a period of seven months that starts and ends off the calendar
// year is "2", one bound on it "3".
TEST_F(Borrador2011, ElTipoDePeriodoPorSusLimites) {
  struct TCaso {
    int fecini, fecfin;
    const char* texto;
  };
  for (const TCaso& k : {TCaso{20110301, 20110930, "01/03/2011 30/09/2011 2"},
                         TCaso{20110201, 20111231, "01/02/2011 31/12/2011 3"},
                         TCaso{20110101, 20110630, "01/01/2011 30/06/2011 3"},
                         TCaso{20100701, 20110630, "01/07/2010 30/06/2011 2"},
                         TCaso{0, 0, "01/01/2011 31/12/2011 1"}}) {
    Sql(QStringLiteral("DELETE FROM \"DEMO456\""));
    Sql(QStringLiteral("INSERT INTO \"DEMO456\" (EJE, FECINI, FECFIN) VALUES ('A11', ?, ?)"), {k.fecini, k.fecfin});
    TEstadoImpuesto200 e = Estado2011();
    const auto p1 = borrador_prueba::Rellenar(e, 1);
    EXPECT_EQ(p1.value("C1001") + ' ' + p1.value("C1002") + ' ' + p1.value("C1003"), QString::fromLatin1(k.texto));
    const auto p23 = borrador_prueba::Rellenar(e, 23);
    EXPECT_EQ(p23.value("Desde") + ' ' + p23.value("Hasta") + ' ' + p23.value("C1620"), QString::fromLatin1(k.texto));
  }
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

// Only pages 1, 2, 18, 20 and 23 get items of their own: the tax
// offices and the marks up to 56 (none for 57) with the complementary
// mark C0076 on page 1, the related operation on 20, the annual data and
// corrections summary on 18; on the others (the tax-haven page 19 without
// rows, 21 and 22) only the company's NIF and name in the head, as on
// every page from 2 on.
TEST_F(Borrador2011, SoloSusPaginasConLasMarcasDe2011) {
  Sql(QStringLiteral("INSERT INTO \"DEMO188\" (EJE, LIN, NIF, IMP, TIPVIN, TIPOPE, INGPAG, METVAL) "
                     "VALUES ('A11', 1, 'V1', 75, 1, 4, 1, 1)"));
  Sql(QStringLiteral("INSERT INTO \"DEMO456\" (EJE, RES1, REF1) VALUES ('A11', 5000, 'REF-1')"));
  Sql(QStringLiteral("INSERT INTO \"DEMO149\" (EJE, CAS7) VALUES ('A11', 7)"));
  TEstadoImpuesto200 e = Estado2011();
  e.Complementaria = 2;
  const auto escritos = borrador_prueba::Escritos(e, 23);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(borrador_prueba::PaginasPropias(escritos), (QList<int>{1, 2, 18, 20, 23}));
  const auto& p1 = escritos[1];
  for (const char* si : {"C0001", "C0026", "C0056", "C0076"}) EXPECT_EQ(p1.value(si), QStringLiteral("X")) << si;
  for (const char* no : {"C0027", "C0036", "C0055", "C0057", "C0059", "C0176"}) EXPECT_FALSE(p1.contains(no)) << no;
  EXPECT_EQ(p1.value("AdmCod"), QStringLiteral("08600"));
  EXPECT_FALSE(p1.value("Delegacion").isEmpty());
  // Page 18: the result, its reference and the corrections summary of
  // file 149 (C1501 onwards), as the later forms print them.
  const auto& p18 = escritos[18];
  EXPECT_EQ(p18.value("C1650") + '|' + p18.value("C1601") + '|' + p18.value("C1507"),
            QStringLiteral("5.000,00|REF-1|7,00"));
  EXPECT_EQ(escritos[19].value("NIF19"), QStringLiteral("B12345674"));
  EXPECT_EQ(escritos[20].value("NIF20") + ' ' + escritos[20].value("NIF_19_1"), QStringLiteral("B12345674 V1"));
  EXPECT_EQ(escritos[23].value("AdmCod2"), QStringLiteral("08600"));
}

// F7 stores and prints the summary of 2011 as its pre-calculation: the
// title of the year, the withholdings and the instalments in parentheses,
// the base as stored; a joint venture's type.
TEST_F(Borrador2011, F7ElResumenDe2011) {
  Sql(QStringLiteral("INSERT INTO \"DEMO140\" (ANO, DAT, NOMCAS, TEX) VALUES ('A11', 2, 'C0595', '1.500,00')"));
  Sql(QStringLiteral("INSERT INTO \"DEMO140\" (ANO, DAT, NOMCAS, TEX) VALUES ('A11', 3, 'T14_3', '15.000,00')"));
  Sql(QStringLiteral("INSERT INTO \"DEMO140\" (ANO, DAT, NOMCAS, TEX) VALUES ('A11', 4, 'B0552', '2.500,00')"));
  ParametrosActual().TipoEmpresa = 6;
  ASSERT_NO_FATAL_FAILURE(Abrir());
  Mensajes().Limpiar();
  const QString texto = borrador_prueba::Listado([] { Teclado::Pulsar(Qt::Key_F7); });
  ASSERT_FALSE(texto.isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Mensajes().textosProceso.filter(QStringLiteral("Generando borrador del precálculo del impuesto")).size(), 1);
  if (texto != QStringLiteral("(pdf)")) {
    for (const char* t : {"IMPUESTO DE SOCIEDADES 2011", "(1.500,00)", "(15.000,00)", "2.500,00",
                          "Unión Temporal de Empresas"})
      EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(texto.contains(QStringLiteral("(2.500,00)")));
  }
}

}  // namespace
