// Screens 250, 251, 253 and 254, the PYME and abbreviated balance sheets
// and profit and loss accounts of the 2014 forms, on the worked example of
// 2013 and 2014 (local engine): the boxes over their official pages to the
// cent, the three bar states, function 1 that always stores with its
// notice, the side check asked once, the delete that empties the screen,
// the pages turned by functions, keys and exits, the hand-over to the
// corporate-tax return that opened the screen, and the missing pages said
// once with the screen still usable. The engine under it is tested on both
// engines in tests/statements/data.

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <functional>

#include "EstadoPaginasPrueba.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/P250.h"
#include "statements/P251.h"
#include "statements/P253.h"
#include "statements/P254.h"
#include "statements/PaginasImagen.h"
#include "statements/data/BalancePyme2014.h"
#include "statements/data/RecargaImpuesto.h"
#include "support/EjemploEstados2014.h"

namespace {

using estado_paginas::C;

// A corporate-tax return that counts what the statement asks of it.
struct TImpuestoFalso : IRecargaImpuestoSociedades {
  int Lecturas = 0;
  bool Recalculo = false;
  bool Modificado = false;
  void LeerImpuesto(bool Recalcular) override {
    ++Lecturas;
    Recalculo = Recalcular;
  }
  void setModeloModificado(bool m) override { Modificado = m; }
};

class Estados2014Pantalla : public ::testing::Test {
 public:
  void SetUp() override {
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    Reiniciar();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    TParametrosActual& p = ParametrosActual();
    p.DigitosPlan = 8;
    p.DigitosAuxiliar = 4;
    p.PeriodoDefecto = QStringLiteral("2014");
    p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
    p.CIF = QStringLiteral("B12345674");
    e->Insertar(4, {{"COD", "A"}, {"NOM", "Serie A"}});
    QString error;
    ASSERT_TRUE(PrepararEjemplo2014(e->App(), error)) << error.toStdString();
    EscribirDefinicionesEjemplo(DefinicionesEjemplo2014());
    // An open exercise after it.
    e->Insertar(20, {{"COD", "2015"}, {"NOM", "Ejercicio 2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"CER", ""},
                     {"MES", ""}, {"MON", 2}, {"ANT", "2014"}});
    InicializarPeriodosLeidos();
    raiz.CopiarInstalacion();
    SituarEnRaiz(e->App(), raiz);
    e->App().IPDescargas.clear();
    e->App().RutaTemporalesC = raiz.Ruta(QStringLiteral("TEMP")) + QStringLiteral("/");
    e->App().PDFReader = false;
    Mensajes().Limpiar();
  }
  void TearDown() override {
    RegistrarRecargaImpuesto(2013, nullptr);
    p.reset();
    e.reset();
    Reiniciar();
  }
  static void Reiniciar() {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    Mensajes().Limpiar();
  }
  template <class TPantalla>
  TPantalla* Abrir() {
    auto* f = new TPantalla();
    p.reset(f);
    EXPECT_TRUE(MostrarActiva(f));
    return f;
  }
  bool Activo(int Funcion) const {
    const QToolButton* b = p->Barra1->Icono(Funcion);
    return b && b->isEnabled();
  }
  QStringList Filas410(const QString& Periodo, int Documento) {
    QStringList r;
    for (const QVariantList& f :
         e->Conexion()
             ->Ejecutar(QStringLiteral("SELECT CAS,IMP,TEX FROM \"EMP1410\" WHERE EJE=? AND DOC=? ORDER BY CAS"),
                        {Periodo, Documento})
             .Filas)
      r << QStringLiteral("%1=%2%3").arg(f[0].toInt()).arg(C(f[1].toDouble())).arg(f[2].toString().trimmed());
    return r;
  }

  const QList<int> kFicheros = {1, 2, 3, 4, 5, 6, 7, 9, 16, 19, 20, 21, 22, 23, 24, 25, 27, 49, 140, 404, 410,
                                411, 412, 413, 415, 449};
  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TFEstadoPaginas> p;
};

// ---- Each screen on the example ----

struct CasoPantalla {
  const char* nombre;
  std::function<TFEstadoPaginas*(Estados2014Pantalla&)> abrir;
  const char* titulo;
  int documento;
  int paginas;
  std::vector<std::pair<const char*, qint64>> casillas;
  const char* primeraFila;
};

class Pantalla2014 : public Estados2014Pantalla, public ::testing::WithParamInterface<CasoPantalla> {};

TEST_P(Pantalla2014, EjemploGrabadoLeidoYBorrado) {
  const CasoPantalla& c = GetParam();
  c.abrir(*this);
  EXPECT_EQ(p->windowTitle(), QString::fromUtf8(c.titulo));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_FALSE(p->NoGraficos);
  EXPECT_EQ(p->Paginas->Tableros.size(), c.paginas);
  EXPECT_EQ(p->width(), 780);
  EXPECT_TRUE(p->EjercicioCerrado);
  for (const auto& [campo, centimos] : c.casillas) EXPECT_EQ(C(p->Importe(QString::fromLatin1(campo))), centimos) << campo;
  EXPECT_EQ(p->Paginas->AnoActual.at(0)->text(), QStringLiteral("Ejercicio 2014"));
  EXPECT_EQ(p->Paginas->AnoAnterior.at(0)->text(), QStringLiteral("Ejercicio 2013"));
  // Closed without a document: stored by F1, not deleted.
  EXPECT_TRUE(Activo(1));
  EXPECT_FALSE(Activo(2));
  EXPECT_TRUE(p->Paginas->NotasVisibles());
  Mensajes().Limpiar();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El documento ha quedado grabado|"});
  EXPECT_TRUE(Activo(2));
  EXPECT_TRUE(p->Barra1->Icono(2)->toolTip().startsWith(QStringLiteral("Borrar documento")));
  const QStringList filas = Filas410("2014", c.documento);
  EXPECT_EQ(filas.value(0), QString::fromLatin1(c.primeraFila));
  // Read back: a box typed since has no row and reads empty again; a note
  // typed alone is stored by the next F1.
  const QString primera = QString::fromLatin1(c.casillas.front().first);
  p->setImporte(primera.left(primera.size() - 2) + QStringLiteral("AN"), 7);
  p->CargarPeriodo();
  EXPECT_EQ(C(p->Importe(primera)), c.casillas.front().second);
  EXPECT_EQ(Filas410("2014", c.documento), filas);
  p->Campo(primera.left(primera.size() - 2) + QStringLiteral("NO"))->setText(QStringLiteral("N7"));
  Mensajes().Limpiar();
  p->Barra1Funcion(1);
  EXPECT_EQ(Filas410("2014", c.documento).size(), filas.size() + 1);
  // Deleted: the question, the notice, every box and the period empty.
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  p->Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"Confirme que desea borrar el documento|", "El documento ha quedado borrado|"}));
  EXPECT_TRUE(Filas410("2014", c.documento).isEmpty());
  EXPECT_TRUE(p->Periodo->Valor().toString().isEmpty());
  EXPECT_EQ(C(p->Importe(primera)), 0);
  EXPECT_FALSE(Activo(2));
}

INSTANTIATE_TEST_SUITE_P(
    Cuentas2014, Pantalla2014,
    ::testing::Values(
        CasoPantalla{"TF250", [](Estados2014Pantalla& t) -> TFEstadoPaginas* { return t.Abrir<TF250>(); },
                     "Balance de situación oficial PYME", 5, 3,
                     {{"CA17AC", 251000}, {"CA18AC", 251000}, {"CP34AC", 251000}, {"CP32AC", 10500},
                      {"CA18AN", 130000}, {"CP11AN", 30000}},
                     "1=0"},
        CasoPantalla{"TF251", [](Estados2014Pantalla& t) -> TFEstadoPaginas* { return t.Abrir<TF251>(); },
                     "Pérdidas y ganancias oficial PYME", 4, 1,
                     {{"C01AC", 100000}, {"C04AC", -50000}, {"C21AC", 50000}, {"C21AN", 30000}}, "1=100000"},
        CasoPantalla{"TF253", [](Estados2014Pantalla& t) -> TFEstadoPaginas* { return t.Abrir<TF253>(); },
                     "Balance de situación oficial abreviado", 7, 3,
                     {{"CA18AC", 251000}, {"CA19AC", 251000}, {"CP37AC", 251000}, {"CP37AN", 130000}}, "1=0"},
        CasoPantalla{"TF254", [](Estados2014Pantalla& t) -> TFEstadoPaginas* { return t.Abrir<TF254>(); },
                     "Pérdidas y ganancias oficial abreviado", 6, 1,
                     {{"C01AC", 100000}, {"C12AC", 50000}, {"C21AC", 50000}, {"C12AN", 30000}}, "1=100000"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// ---- The frame's flow on the PYME balance sheet ----

TEST_F(Estados2014Pantalla, SinEjercicioNadaSeCalculaNiGraba) {
  ParametrosActual().PeriodoDefecto.clear();
  Abrir<TF250>();
  EXPECT_TRUE(p->Periodo->Valor().toString().isEmpty());
  EXPECT_EQ(C(p->Importe("CA18AC")), 0);
  for (int f : {1, 2, 5, 6, 7}) p->Barra1Funcion(f);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(Filas410("2014", 5).isEmpty());
}

// An exercise without its closing entry is computed even with a stored
// document, can be neither stored nor deleted and hides the notes.
TEST_F(Estados2014Pantalla, EjercicioAbiertoSeCalcula) {
  QString error;
  ASSERT_TRUE(TDocumentoCuentasAnuales::Grabar("2015", 5, {{1, false, 0, {}}, {17, false, 99, {}}}, error));
  ParametrosActual().PeriodoDefecto = QStringLiteral("2015");
  Abrir<TF250>();
  EXPECT_FALSE(p->EjercicioCerrado);
  EXPECT_EQ(C(p->Importe("CA17AC")), 0);
  EXPECT_EQ(C(p->Importe("CA17AN")), 251000);
  EXPECT_FALSE(Activo(1));
  EXPECT_FALSE(Activo(2));
  EXPECT_FALSE(p->Paginas->NotasVisibles());
  // The previous year's cut-off follows "A la fecha" unless the previous
  // exercise is taken whole.
  p->FechaFinal->setValor(20150630);
  p->Recalcular();
  EXPECT_EQ(p->FechaFinalAnterior, 20140630);
  p->AnteriorCompleto->setText(QStringLiteral("*"));
  p->Recalcular();
  EXPECT_EQ(p->FechaFinalAnterior, 20141231);
}

// A closed exercise with its document shows the document, nothing of the
// exercise shown before.
TEST_F(Estados2014Pantalla, DocumentoGrabadoSeLeeEntero) {
  QString error;
  ASSERT_TRUE(TDocumentoCuentasAnuales::Grabar("2014", 5, {{1, false, 0, {}}, {9, false, 12.5, {}}, {2009, true, 0, "N2"}}, error));
  ParametrosActual().PeriodoDefecto = QStringLiteral("2015");
  Abrir<TF250>();
  EXPECT_NE(C(p->Importe("CA17AN")), 0);
  p->Periodo->setValor(QStringLiteral("2014"));
  p->CargarPeriodo();
  EXPECT_EQ(C(p->Importe("CA09AC")), 1250);
  EXPECT_EQ(p->Campo("CA09NO")->Text(), QStringLiteral("N2"));
  EXPECT_EQ(C(p->Importe("CA17AC")), 0);
  EXPECT_EQ(C(p->Importe("CA17AN")), 0);
  EXPECT_EQ(C(p->Importe("CA18AC")), 0);
  EXPECT_TRUE(Activo(1));
  EXPECT_TRUE(Activo(2));
  EXPECT_TRUE(p->Barra1->Icono(1)->toolTip().startsWith(QStringLiteral("Grabar documento")));
}

TEST_F(Estados2014Pantalla, DescuadreUnaPreguntaYNadaGrabado) {
  Abrir<TF250>();
  p->setImporte("CP04AC", 999);
  p->CalcularTotales();
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"No coincide el total activo con el total pasivo del ejercicio actual|Confirme si desea continuar"});
  EXPECT_TRUE(Filas410("2014", 5).isEmpty());
}

TEST_F(Estados2014Pantalla, PaginasPorFuncionesTeclasYSalidas) {
  Abrir<TF250>();
  p->Barra1Funcion(10);
  EXPECT_EQ(p->Pagina(), 1);
  const auto enFoco = [this](const char* Campo) {
    return p->Campo(Campo)->hasFocus() || p->Campo(Campo)->isAncestorOf(QApplication::focusWidget());
  };
  p->Barra1Funcion(11);
  EXPECT_EQ(p->Pagina(), 2);
  EXPECT_TRUE(enFoco("CP04AC"));
  p->Barra1Funcion(34);
  EXPECT_EQ(p->Pagina(), 3);
  EXPECT_TRUE(enFoco("CP24AC"));
  p->Barra1Funcion(11);
  EXPECT_EQ(p->Pagina(), 3);
  p->Barra1Funcion(31);
  p->Barra1Funcion(10);
  EXPECT_EQ(p->Pagina(), 1);
  // Leaving the last previous-year box turns only with the notes hidden;
  // the last notes box always turns.
  TEntrada* ca17 = p->Campo("CA17AN");
  ca17->OnExit(ca17);
  EXPECT_EQ(p->Pagina(), 1);
  TEntrada* ca18 = p->Campo("CA18NO");
  ca18->OnExit(ca18);
  EXPECT_EQ(p->Pagina(), 2);
  p->Barra1Funcion(10);
  p->Paginas->VisualizarNotas(false);
  ca17->OnExit(ca17);
  EXPECT_EQ(p->Pagina(), 2);
  // The profit and loss has one page: the page functions do nothing.
  p.reset();
  Abrir<TF251>();
  for (int f : {10, 11, 31, 34}) p->Barra1Funcion(f);
  EXPECT_EQ(p->Pagina(), 1);
}

// Opened by the 2013 return: the saved statement goes back to it, no
// notice, the screen closes; a return of another year keeps the screen
// and the year after a save with changes.
TEST_F(Estados2014Pantalla, DevueltoAlImpuestoQueLoAbrio) {
  TImpuestoFalso impuesto;
  RegistrarRecargaImpuesto(2013, &impuesto);
  DatosPrincipal().AnoSOCPaso = 2013;
  DatosPrincipal().AnoSOCActual = QStringLiteral("2014");
  ParametrosActual().PeriodoDefecto.clear();
  Abrir<TF250>();
  EXPECT_EQ(p->Periodo->Valor().toString(), QStringLiteral("2014"));
  EXPECT_EQ(C(p->Importe("CA18AC")), 251000);
  Mensajes().Limpiar();
  p->Barra1Funcion(1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(impuesto.Lecturas, 1);
  EXPECT_TRUE(impuesto.Recalculo);
  EXPECT_TRUE(impuesto.Modificado);
  EXPECT_EQ(DatosPrincipal().AnoSOCPaso, 0);
  EXPECT_EQ(p->AnoSOCPaso, 0);
  EXPECT_FALSE(p->isVisible());
  EXPECT_EQ(Filas410("2014", 5).size(), 24);

  // Computed again (no document), so that the save carries changes.
  p.reset();
  TDocumentoCuentasAnuales::Borrar(QStringLiteral("2014"), 5);
  DatosPrincipal().AnoSOCPaso = 2009;
  DatosPrincipal().AnoSOCActual = QStringLiteral("2014");
  Abrir<TF250>();
  p->Barra1Funcion(1);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(p->AnoSOCPaso, 2009);
  Mensajes().Responder(true);
  p->Barra1Funcion(2);
  EXPECT_FALSE(p->isVisible());
  EXPECT_EQ(p->AnoSOCPaso, 0);
  EXPECT_EQ(impuesto.Lecturas, 1);
}

TEST_F(Estados2014Pantalla, SinPaginasDePantallaAvisaYSigue) {
  ASSERT_TRUE(QFile::remove(raiz.Ruta(QStringLiteral("ZIDUDU/CUENTAS/2014/PYME/PBALANCE_PYME2.JSON"))));
  Abrir<TF250>();
  EXPECT_EQ(Mensajes().Textos(), QStringList{estado_paginas::kFaltanGraficos});
  EXPECT_TRUE(p->NoGraficos);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(C(p->Importe("CA18AC")), 251000);
  const TDisposicionPaginas& d = DisposicionBalancePyme2014();
  EXPECT_EQ(p->Campo("CA02AC")->geometry(), RectanguloCasilla(d, d.Paginas.at(0).Filas.at(1), QStringLiteral("AC")));
}

// Without a ledger the options and the definitions go; every exercise
// counts as closed; the previous column comes from its document.
TEST_F(Estados2014Pantalla, SinContabilidadDesdeLosDocumentos) {
  QString error;
  ASSERT_TRUE(TDocumentoCuentasAnuales::Grabar("2013", 5, {{1, false, 0, {}}, {17, false, 1300, {}}}, error));
  e->App().Aplicacion = QStringLiteral("VEROVA");
  ParametrosActual().AccesoaB = true;
  Abrir<TF250>();
  for (QWidget* w : std::initializer_list<QWidget*>{p->SoloActual, p->AnteriorCompleto, p->Actividad, p->FechaFinal,
                                                    p->Fechalistado, p->Doble})
    EXPECT_FALSE(w->isVisibleTo(p.get())) << w->objectName().toStdString();
  EXPECT_FALSE(Activo(13));
  EXPECT_TRUE(p->EjercicioCerrado);
  EXPECT_EQ(C(p->Importe("CA17AC")), 0);
  EXPECT_EQ(C(p->Importe("CA17AN")), 130000);
  EXPECT_EQ(C(p->Importe("CA18AN")), 130000);
}

}  // namespace
