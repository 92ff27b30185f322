// Screen 296, the 2012 return, on the demonstration company offscreen and
// by keyboard: its 24 pages without a pre-calculation page; a stored return
// read back with the account of the payment page as a CCC; no period
// begun in 2012 leaves the window open on the empty period without a
// message; the bar's moves never focus the period and first and last move
// no focus; a bonus typed on page 14 recomputes the page and F1 stores it;
// function 5 writes the 2012 file only from the program version the file
// needs; the page buttons of the 2012 form; the draft's own items of each
// page by the 2012 rules, the draft and the summary from the saved boxes.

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
#include "Declaracion200Prueba.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/data/RecargaImpuesto.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"
#include "BorradorPrueba.h"
#include "platform/rtl/Reloj.h"

namespace {

class F296Test : public ::testing::Test, public TDeclaracion200Instalada<TF296> {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirDeclaracion());
    Sql(QStringLiteral("DELETE FROM \"DEMO140\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO150\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO020\" WHERE INI >= 20120101 AND INI <= 20121231"));
    InicializarPeriodosLeidos();
  }
  void TearDown() override { CerrarDeclaracion(); }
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
  for (int b : {6, 7}) EXPECT_TRUE(p->Barra1->Icono(b)->isEnabled()) << b;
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
  // An activity with its CNAE-2009 code (Real Decreto 475/2007), which page 1
  // carries: the file is written with no warning.
  ParametrosActual().CNAEActividad = QStringLiteral("6920");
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

// The printed return of 2012: the draft's own items of each page by the
// 2012 rules, and the draft and the summary from the saved boxes.
class Borrador2012 : public F296Test {
 protected:
  void SetUp() override {
    F296Test::SetUp();
    for (int f : {33, 127, 128, 130, 136, 138, 149, 188, 456})
      Sql(QStringLiteral("DELETE FROM \"DEMO%1\"").arg(f, 3, 10, QLatin1Char('0')));
    ParametrosActual().CIF = QStringLiteral("B12345674");
    ParametrosActual().Nombre = QStringLiteral("EMPRESA DEL BORRADOR SL");
    ParametrosActual().NombreSecretario = QStringLiteral("SECRETARIO");
    ParametrosActual().NIFSecretario = QStringLiteral("22222222J");
    ParametrosActual().CaracteristicasSociedades = QString(64, QLatin1Char('*'));
    ReiniciarInformesRave();
  }
  void TearDown() override {
    EstablecerVisorPDF({});
    FijarReloj(QDateTime());
    ReiniciarInformesRave();
    F296Test::TearDown();
  }
  void Insertar(int f, const QStringList& Campos, const QVariantList& Valores) {
    QStringList marcas;
    for (int i = 0; i < Campos.size(); ++i) marcas << QStringLiteral("?");
    Sql(QStringLiteral("INSERT INTO \"DEMO%1\" (%2) VALUES (%3)")
            .arg(f, 3, 10, QLatin1Char('0'))
            .arg(Campos.join(','), marcas.join(',')),
        Valores);
  }
  static TEstadoImpuesto200 Estado2012() {
    TEstadoImpuesto200 e;
    e.Ejercicio = 2012;
    e.Periodo = QStringLiteral("A12");
    e.TipodePlan = 1;
    return e;
  }
};

// The period's bounds from the annual data and its kind counted by days,
// on page 1 and on the payment page alike.
struct TCasoPeriodo2012 {
  int fecini, fecfin;
  const char* texto;
};

class Periodo2012 : public Borrador2012, public ::testing::WithParamInterface<TCasoPeriodo2012> {};

TEST_P(Periodo2012, TipoPorDias) {
  const TCasoPeriodo2012& k = GetParam();
  Insertar(456, {"EJE", "FECINI", "FECFIN"}, {"A12", k.fecini, k.fecfin});
  TEstadoImpuesto200 e = Estado2012();
  const auto p1 = borrador_prueba::Rellenar(e, 1);
  EXPECT_EQ(p1.value("C1001") + ' ' + p1.value("C1002") + ' ' + p1.value("C1003"), QString::fromLatin1(k.texto));
  const auto p24 = borrador_prueba::Rellenar(e, 24);
  EXPECT_EQ(p24.value("Desde") + ' ' + p24.value("Hasta") + ' ' + p24.value("C1620"), QString::fromLatin1(k.texto));
  EXPECT_TRUE(e.ExisteCierre);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Casos, Periodo2012,
                         ::testing::Values(TCasoPeriodo2012{20110701, 20120630, "01/07/2011 30/06/2012 2"},
                                           TCasoPeriodo2012{20120101, 20120630, "01/01/2012 30/06/2012 3"},
                                           TCasoPeriodo2012{20120201, 20130131, "01/02/2012 31/01/2013 2"},
                                           // 365 days exactly, and one fewer.
                                           TCasoPeriodo2012{20120102, 20121231, "02/01/2012 31/12/2012 2"},
                                           TCasoPeriodo2012{20120103, 20121231, "03/01/2012 31/12/2012 3"},
                                           TCasoPeriodo2012{0, 0, "01/01/2012 31/12/2012 1"}));

// With every list longer than its page, each page writes only items the
// 2012 definition holds, and only pages 1, 2, 18, 20, 21 and 24 get any
// besides the company's NIF and name in each page's head.
TEST_F(Borrador2012, SoloSusPaginasYCadaElementoEnLaDefinicion) {
  for (int n = 1; n <= 7; ++n)
    Insertar(33, {"COD", "NUM", "NIF", "ADM", "ADMPOD", "ADMCES", "ADMNOR", "PROPAI", "NOMCOM"},
             {1, n, QStringLiteral("A%1").arg(n), "*", 20120101, 0, n == 1 ? "*" : "", n == 2 ? "" : "28",
              QStringLiteral("ADMIN %1").arg(n)});
  for (int n = 1; n <= 8; ++n)
    Insertar(33, {"COD", "NUM", "NIF", "SOCIO", "SOCPOR", "SOCNOM"},
             {1, 20 + n, QStringLiteral("S%1").arg(n), "*", 10.0, 100.0});
  // Sold the day before the year's end, on it, after it, never; bought
  // the day after it.
  const std::pair<int, int> participadas[] = {{20100101, 20121230}, {20100101, 20121231}, {20100101, 20130110},
                                              {20100101, 0}, {20130101, 0}};
  int lin = 0;
  for (const auto& [adq, ven] : participadas) {
    ++lin;
    Insertar(130, {"LIN", "NIF", "NOM", "FECADQ", "FECVEN", "POR", "NOMIN"},
             {lin, QStringLiteral("P%1").arg(lin), "PARTICIPADA", adq, ven, 25.5, 1000.0});
  }
  Insertar(456, {"EJE", "FECINI", "FECFIN", "FIJ", "NOFIJ", "NOMFIR", "NIFFIR", "FECIMP", "FECINR", "RES1", "APL4", "REF1"},
           {"A12", 20120101, 20121231, 12.0, 3.0, "FIRMANTE", "11111111H", 20130305, 20130415, 5000.0, 250.0, "REF-1"});
  Insertar(149, {"EJE", "CAS7", "CAS54"}, {"A12", 7.0, 54.0});
  for (int n = 1; n <= 7; ++n) {
    Insertar(138, {"EJE", "LIN", "DES", "ENT", "FIS", "PAIS", "IMP"}, {"A12", n, "SERVICIOS", "ENTIDAD", "", "KY", 100.0});
    Insertar(188, {"EJE", "LIN", "NIF", "FIS", "NOM", "PRO", "IMP", "TIPVIN", "TIPOPE", "INGPAG", "METVAL"},
             {"A12", n, QStringLiteral("V%1").arg(n), "*", "VINCULADA", "08", 75.0, n == 1 ? 0 : 3, 4, n == 1 ? 0 : 1,
              n == 1 ? 9 : 1});
    // Seven non-residents of 100 each.
    Insertar(128, {"EJE", "COD", "NIF", "IMP"}, {"A12", n, QStringLiteral("R%1").arg(n), 100.0});
  }
  // Another period's row is no part of the lists.
  Insertar(128, {"EJE", "COD", "NIF", "IMP"}, {"A11", 1, "OTRO", 5.0});
  TEstadoImpuesto200 e = Estado2012();
  const auto escritos = borrador_prueba::Escritos(e, 24);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(borrador_prueba::PaginasPropias(escritos), (QList<int>{1, 2, 18, 20, 21, 24}));
  const auto& p1 = escritos[1];
  // Marks 1 to 62 but the ones the 2012 form leaves out; 59 is printed.
  for (const char* si : {"C0001", "C0056", "C0059", "C0060", "C0062"}) EXPECT_EQ(p1.value(si), QStringLiteral("X")) << si;
  for (const char* no : {"C0027", "C0036", "C0057", "C0058", "C0061", "C0054", "C0055"})
    EXPECT_FALSE(p1.contains(no)) << no;
  EXPECT_EQ(p1.value("C0052"), QStringLiteral("X"));
  // The secretary signs in 2012, whoever the annual data names.
  EXPECT_EQ(p1.value("C1006") + ' ' + p1.value("C1007"), QStringLiteral("SECRETARIO 22222222J"));
  // The raw date of C1008, beside the formatted period.
  EXPECT_EQ(p1.value("C1008") + ' ' + p1.value("C1001"), QStringLiteral("20130415 01/01/2012"));
  EXPECT_EQ(p1.value("C1010A") + ' ' + p1.value("C1010B") + ' ' + p1.value("C1010C"), QStringLiteral("5 Marzo 2013"));
  EXPECT_EQ(p1.value("C0041") + '|' + p1.value("C0042"), QStringLiteral("12|3"));
  const auto& p2 = escritos[2];
  EXPECT_EQ(p2.value("NIF_A_6"), QStringLiteral("A6"));
  EXPECT_FALSE(p2.contains(QStringLiteral("NIF_A_7")));
  EXPECT_EQ(p2.value("Representante_A_1") + p2.value("Provincia_A_1") + ' ' + p2.value("Domicilio_A_1"),
            QStringLiteral("X28 Madrid"));
  EXPECT_FALSE(p2.contains(QStringLiteral("Provincia_A_2")));
  EXPECT_FALSE(p2.contains(QStringLiteral("Domicilio_A_2")));
  // The holding sold on 30 December and the one bought in 2013 are out.
  EXPECT_EQ(p2.value("NIF_B1_1") + p2.value("NIF_B1_2") + p2.value("NIF_B1_3") + '|' + p2.value("NIF_B1_4"),
            QStringLiteral("P2P3P4|"));
  EXPECT_EQ(p2.value("Porcentaje_B1_1") + '|' + p2.value("Importe1_B1_1"), QStringLiteral("25,50|1.000,00"));
  EXPECT_EQ(p2.value("NIF_B2_6") + '|' + p2.value("Participacion_B2_6"), QStringLiteral("S6|10"));
  EXPECT_FALSE(p2.contains(QStringLiteral("NIF_B2_7")));
  EXPECT_EQ(p2.value("SumaParticipaciones"), QStringLiteral("20,00"));
  const auto& p18 = escritos[18];
  EXPECT_EQ(p18.value("C1650") + '|' + p18.value("C1659") + '|' + p18.value("C1601"), QStringLiteral("5.000,00|250,00|REF-1"));
  EXPECT_EQ(p18.value("C1507") + '|' + p18.value("C1554"), QStringLiteral("7,00|54,00"));
  EXPECT_FALSE(p18.contains(QStringLiteral("C1501")));
  const auto& p20 = escritos[20];
  EXPECT_EQ(p20.value("NIF20") + ' ' + p20.value("Fisica_C1_1"), QStringLiteral("B12345674 J"));
  EXPECT_EQ(p20.value("C1394") + p20.value("C1398"), QStringLiteral("R1R5"));
  EXPECT_EQ(p20.value("C0988") + '|' + p20.value("C1400"), QStringLiteral("700,00|7"));
  EXPECT_FALSE(p20.contains(QStringLiteral("C0987")));  // no group company
  const auto& p21 = escritos[21];
  EXPECT_EQ(p21.value("NIF_19_2") + p21.value("Fisica_19_2") + p21.value("Vinculacion_19_2") + p21.value("IP_19_2") +
                p21.value("Metodo_19_2") + p21.value("Operacion_19_2"),
            QStringLiteral("V2FcI1a4"));
  EXPECT_EQ(p21.value("NIF21"), QStringLiteral("B12345674"));
  const auto& p24 = escritos[24];
  EXPECT_EQ(p24.value("NIFA") + ' ' + p24.value("EtiEjercicio2") + ' ' + p24.value("C1620"),
            QStringLiteral("B12345674 2012 1"));
}

// A related operation with no kind of link, no method and neither income
// nor payment: the link and the method are written empty over what the
// page held, the income or payment item keeps it.
TEST_F(Borrador2012, VinculadaSinClavesDejaSuIngresoOPago) {
  Insertar(188, {"EJE", "LIN", "NIF", "IMP", "TIPVIN", "TIPOPE", "INGPAG", "METVAL"}, {"A12", 1, "V1", 0.0, 0, 2, 0, 9});
  TEstadoImpuesto200 e = Estado2012();
  const auto p21 = borrador_prueba::Rellenar(
      e, 21, {{"Vinculacion_19_1", "Z"}, {"Metodo_19_1", "Z"}, {"IP_19_1", "Z"}});
  EXPECT_EQ(p21.value("Vinculacion_19_1"), QString());
  EXPECT_EQ(p21.value("Metodo_19_1"), QString());
  EXPECT_EQ(p21.value("IP_19_1"), QStringLiteral("Z"));
  EXPECT_EQ(p21.value("Importe_19_1"), QStringLiteral("0,00"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

// F6 stores the return and prints its 24 pages from what it stored.
TEST_F(Borrador2012, F6GrabaEImprimeElBorrador) {
  Periodo("A12", 20120101, 20121231);
  Fila(1, "C0621", QStringLiteral("31.187,50"));
  Abrir();
  Mensajes().Limpiar();
  Sql(QStringLiteral("DELETE FROM \"DEMO140\""));
  const QString texto = borrador_prueba::Listado([] { Teclado::Pulsar(Qt::Key_F6); });
  ASSERT_FALSE(texto.isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Grabada("C0621"), QStringLiteral("31.187,50"));
  EXPECT_EQ(Mensajes().textosProceso.filter(QStringLiteral("Página ")).size(), 24);
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
  if (texto != QStringLiteral("(pdf)")) {
    EXPECT_TRUE(texto.contains(QStringLiteral("31.187,50")));
    EXPECT_TRUE(texto.contains(QStringLiteral("EMPRESA DEL BORRADOR SL")));
  }
}

// F7 stores and prints the summary: the 2012 withholdings of C0595 in
// parentheses, no type text for a company of type 5.
TEST_F(Borrador2012, F7ResumenConLasRetencionesEntreParentesis) {
  Periodo("A12", 20120101, 20121231);
  Fila(1, "C0595", QStringLiteral("1.500,00"));
  Fila(2, "B0552", QStringLiteral("2.500,00"));
  ParametrosActual().TipoEmpresa = 5;
  Abrir();
  Mensajes().Limpiar();
  const QString texto = borrador_prueba::Listado([] { Teclado::Pulsar(Qt::Key_F7); });
  ASSERT_FALSE(texto.isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Mensajes().textosProceso.filter(QStringLiteral("Generando resumen del impuesto")).size(), 1);
  if (texto != QStringLiteral("(pdf)")) {
    for (const char* t : {"IMPUESTO DE SOCIEDADES 2012", "(1.500,00)", "2.500,00"})
      EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(texto.contains(QStringLiteral("(2.500,00)")));
    for (const char* t : {"Sociedad Limitada", "Sociedad Anónima", "Sociedad Cooperativa"})
      EXPECT_FALSE(texto.contains(QString::fromUtf8(t))) << t;
  }
}

}  // namespace
