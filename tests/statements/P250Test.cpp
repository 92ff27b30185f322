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
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <functional>

#include "Estados2014Prueba.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/P250.h"
#include "statements/P251.h"
#include "statements/P253.h"
#include "statements/P254.h"
#include "controls/BotonGrafico.h"
#include "statements/P67A.h"
#include "statements/P80A.h"
#include "statements/PaginasImagen.h"
#include "support/widgets/DialogoModal.h"
#include "app/InformesRave.h"
#include "app/VisorPDF.h"
#include "app/EnvioCorreo.h"
#include "app/SalidasInformes.h"
#include <QDir>
#include <QImage>
#include "platform/report/ModeloInforme.h"
#include "statements/data/BalancePyme2014.h"
#include "support/PdfPrueba.h"
#include "statements/data/RecargaImpuesto.h"
#include "support/EjemploEstados2014.h"

namespace {

using estado_paginas::C;
using estados_2014::Estados2014Pantalla;
using estados_2014::TImpuestoFalso;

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

// ---- Printing over the official pages ----

class Estados2014Impreso : public Estados2014Pantalla {
 protected:
  void SetUp() override {
    Estados2014Pantalla::SetUp();
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { visor << d; });
  }
  void TearDown() override {
    EstablecerVisorPDF({});
    ReiniciarInformesRave();
    Estados2014Pantalla::TearDown();
  }
  static QString EnPagina(const char* Informe, int Pagina, const char* Item) {
    TProyectoInforme* pr = ProyectoRaveActual();
    TInformeDefinido* i = pr ? pr->Informe(QString::fromLatin1(Informe)) : nullptr;
    TPaginaInforme* pg = i ? i->Pagina(QStringLiteral("Pagina%1").arg(Pagina)) : nullptr;
    TElementoInforme* t = pg ? pg->Elemento(QString::fromLatin1(Item), TTipoElemento::Texto) : nullptr;
    return t ? t->Texto : QStringLiteral("<ninguno>");
  }
  QList<TDatosVisorPDF> visor;
};

// Every item the screen fills is on its page: the amounts in the Spanish
// form, zeros blank, the notes as typed, the euros box crossed on the
// balance sheet, the years and the company; nothing is stored.
TEST_F(Estados2014Impreso, ElEjemploLlenaSusPaginas) {
  ParametrosActual().Nombre = QStringLiteral("COOPERATIVA AGRICOLA SAN ISIDRO DE LA VEGA");
  Abrir<TF250>();
  p->Campo("CA17NO")->setText(QStringLiteral("N4"));
  p->setImporte("CA16AN", -1234.5);
  p->Formato = 0;
  p->ListarModelo();
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  for (const auto& [pagina, item, texto] :
       {std::tuple{1, "EtiCA17AC", "2.510,00"}, {1, "EtiCA18AC", "2.510,00"}, {1, "EtiCA11AC", ""},
        {1, "EtiCA17AN", "1.300,00"}, {1, "EtiCA16AN", "-1.234,50"}, {1, "EtiCA17NO", "N4"},
        {1, "EtiEuros", "X"}, {1, "EtiAno1", "2014"}, {1, "EtiAno2", "2013"}, {1, "EtiNif", "B12345674"},
        {1, "EtiNombre1", "COOPERATIVA AGRICOLA SAN"}, {1, "EtiNombre2", "ISIDRO DE LA VEGA"},
        {2, "EtiCP11AC", "500,00"}, {2, "EtiCP01AC", "1.800,00"}, {3, "EtiCP31AC", "605,00"},
        {3, "EtiCP34AC", "2.510,00"}, {3, "EtiAno2", "2013"}})
    EXPECT_EQ(EnPagina("Balance", pagina, item), QString::fromUtf8(texto)) << pagina << " " << item;
  EXPECT_TRUE(Filas410("2014", 5).isEmpty());
  // "Sólo ejercicio actual": no previous year's heading, while the
  // previous-year boxes print what they show.
  ReiniciarInformesRave();
  p->SoloActual->setText(QStringLiteral("*"));
  QApplication::processEvents();
  p->setImporte("CA17AN", 5);
  p->ListarModelo();
  EXPECT_EQ(EnPagina("Balance", 1, "EtiAno2"), QString());
  EXPECT_EQ(EnPagina("Balance", 1, "EtiCA17AN"), QStringLiteral("5,00"));
}

// Function 6: the pages to a PDF shown in the viewer, its text holding
// the amounts.
TEST_F(Estados2014Impreso, FuncionSeisDaElPdf) {
  Abrir<TF251>();
  p->Barra1Funcion(6);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  ASSERT_EQ(visor.size(), 1);
  const QString pdf = visor.first().FicheroPDF;
  EXPECT_EQ(PaginasPdf(pdf), 1);
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QString texto = TextoPdf(pdf);
  EXPECT_TRUE(texto.contains(QStringLiteral("1.000,00"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("-500,00"))) << texto.toStdString();
}

// The pack's report gone: the notice and nothing else.
TEST_F(Estados2014Impreso, SinElPaqueteAvisaYNoImprime) {
  Abrir<TF253>();
  ASSERT_TRUE(QFile::remove(raiz.Ruta(QStringLiteral("ZIDUDU/CUENTAS/2014/ABREVIADO/CUENTAS2014ABREVIADO.JSON"))));
  Mensajes().Limpiar();
  p->Barra1Funcion(6);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Faltan ficheros auxiliares para listar el modelo|Debe estar "
                                             "conectado a Internet para descargarlos"});
  EXPECT_TRUE(visor.isEmpty());
}

// A definition of the pack without "EtiNif" and "EtiEuros": the missing
// tax number said once per page, the euros box passed over silently, and
// the pages still printed.
TEST_F(Estados2014Impreso, SinEtiquetaNifAvisaPorPaginaYSigue) {
  const QString ruta = raiz.Ruta(QStringLiteral("ZIDUDU/CUENTAS/2014/PYME/CUENTAS2014PYME.JSON"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QStringList lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  f.close();
  const qsizetype antes = lineas.size();
  lineas.removeIf([](const QString& l) {
    return l.contains(QLatin1String("\"nombre\":\"EtiNif\"")) || l.contains(QLatin1String("\"nombre\":\"EtiEuros\""));
  });
  ASSERT_LT(lineas.size(), antes);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(lineas.join(QLatin1Char('\n')).toUtf8());
  f.close();
  Abrir<TF250>();
  Mensajes().Limpiar();
  p->Barra1Funcion(6);
  EXPECT_EQ(Mensajes().Textos(), QStringList(3, QStringLiteral("Error en la etiqueta 'EtiNif'|")));
  ASSERT_EQ(visor.size(), 1);
  EXPECT_EQ(PaginasPdf(visor.first().FicheroPDF), 3);
}

// Three runs in a row on three exercises: nothing of one shows in the
// next; the previous year's heading only where a previous exercise takes
// part (2013 has none).
TEST_F(Estados2014Impreso, CadaEjercicioEmpiezaDePaginaVacia) {
  Abrir<TF250>();
  p->Formato = 0;
  const auto listar = [this](const char* Periodo) {
    p->Periodo->setValor(QString::fromLatin1(Periodo));
    p->CargarPeriodo();
    p->ListarModelo();
  };
  struct Caso {
    const char* periodo;
    const char* ano1;
    const char* ano2;
    const char* ca17ac;
    const char* ca17an;
  };
  for (const Caso& c : {Caso{"2014", "2014", "2013", "2.510,00", "1.300,00"}, Caso{"2015", "2015", "2014", "", "2.510,00"},
                        Caso{"2013", "2013", "", "1.300,00", ""}}) {
    listar(c.periodo);
    for (int pagina = 1; pagina <= 3; ++pagina) {
      EXPECT_EQ(EnPagina("Balance", pagina, "EtiAno1"), QString::fromLatin1(c.ano1)) << c.periodo;
      EXPECT_EQ(EnPagina("Balance", pagina, "EtiAno2"), QString::fromLatin1(c.ano2)) << c.periodo;
    }
    EXPECT_EQ(EnPagina("Balance", 1, "EtiCA17AC"), QString::fromLatin1(c.ca17ac)) << c.periodo;
    EXPECT_EQ(EnPagina("Balance", 1, "EtiCA17AN"), QString::fromLatin1(c.ca17an)) << c.periodo;
    EXPECT_EQ(EnPagina("Balance", 3, "EtiCP31AC"), QString::fromLatin1(c.periodo == std::string("2014") ? "605,00" : ""))
        << c.periodo;
  }
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

// A page picture beside the definition (its name in another case) lies
// under its page; a page without one keeps its background collapsed, with
// no notice.
TEST_F(Estados2014Impreso, FondoDeLaPaginaSiLoHay) {
  QImage imagen(20, 28, QImage::Format_RGB32);
  imagen.fill(Qt::white);
  ASSERT_TRUE(imagen.save(raiz.Ruta(QStringLiteral("ZIDUDU/CUENTAS/2014/PYME/BALANCEPYME1.JPG")), "JPG"));
  Abrir<TF250>();
  p->Formato = 0;
  p->ListarModelo();
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  TInformeDefinido* i = ProyectoRaveActual()->Informe(QStringLiteral("Balance"));
  ASSERT_NE(i, nullptr);
  const TElementoInforme* uno = i->Pagina(QStringLiteral("Pagina1"))->Elemento(QStringLiteral("Fondo"), TTipoElemento::ImagenJPEG);
  const TElementoInforme* dos = i->Pagina(QStringLiteral("Pagina2"))->Elemento(QStringLiteral("Fondo"), TTipoElemento::ImagenJPEG);
  ASSERT_NE(uno, nullptr);
  ASSERT_NE(dos, nullptr);
  EXPECT_FALSE(uno->Imagen.isNull());
  EXPECT_GT(uno->Ancho, 0);
  EXPECT_TRUE(dos->Imagen.isNull());
  EXPECT_EQ(dos->Ancho, 0);
}

// Function 7: the mail dialog proposes the company's address, the
// subject of the member's second title and the exercise; cancelled, no
// PDF is made and nothing is sent.
TEST_F(Estados2014Impreso, CorreoPropuestoYCancelado) {
  ParametrosActual().EMail = QStringLiteral("empresa@example.com");
  QList<TDatosDialogoCorreo> dialogos;
  EstablecerDialogoCorreo([&dialogos](TDatosDialogoCorreo& d) {
    dialogos << d;
    return false;
  });
  struct Caso {
    std::function<TFEstadoPaginas*(Estados2014Impreso&)> abrir;
    const char* asunto;
    const char* adjunto;
  };
  const QList<Caso> casos = {
      {[](Estados2014Impreso& t) -> TFEstadoPaginas* { return t.Abrir<TF250>(); },
       "Balance de Situación de Pymes. Periodo Contable 2014", "Balance de Situación de Pymes 2014.PDF"},
      {[](Estados2014Impreso& t) -> TFEstadoPaginas* { return t.Abrir<TF251>(); },
       "Cuenta de Pérdidas y Ganancias de Pymes. Periodo Contable 2014",
       "Cuenta de Pérdidas y Ganancias de Pymes 2014.PDF"},
      {[](Estados2014Impreso& t) -> TFEstadoPaginas* { return t.Abrir<TF253>(); },
       "Balance de Situación Abreviado. Periodo Contable 2014", "Balance de Situación Abreviado 2014.PDF"},
      {[](Estados2014Impreso& t) -> TFEstadoPaginas* { return t.Abrir<TF254>(); },
       "Cuenta de Pérdidas y Ganancias Abreviada. Periodo Contable 2014",
       "Cuenta de Pérdidas y Ganancias de Abreviada 2014.PDF"}};
  for (const Caso& c : casos) {
    dialogos.clear();
    TFEstadoPaginas* f = c.abrir(*this);
    Mensajes().Limpiar();
    f->Barra1Funcion(7);
    EXPECT_EQ(Mensajes().Textos(), QStringList()) << c.asunto;
    ASSERT_EQ(dialogos.size(), 1) << c.asunto;
    EXPECT_EQ(dialogos.first().Destinatarios, QStringLiteral("empresa@example.com"));
    EXPECT_EQ(dialogos.first().Asunto, QString::fromUtf8(c.asunto));
    EXPECT_TRUE(dialogos.first().Cuerpo.isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(CarpetaTemporalPrograma()).filePath(QString::fromUtf8(c.adjunto)))) << c.adjunto;
    EXPECT_TRUE(visor.isEmpty());
  }
  EstablecerDialogoCorreo({});
}

// Function 6 while the first PDF name is taken: the next name is written
// and shown.
TEST_F(Estados2014Impreso, PdfOcupadoOtroNombre) {
  ASSERT_TRUE(QDir().mkpath(raiz.Ruta(QStringLiteral("TEMP/TPDF.PDF"))));
  Abrir<TF254>();
  p->Barra1Funcion(6);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  ASSERT_EQ(visor.size(), 1);
  EXPECT_EQ(visor.first().FicheroPDF, raiz.Ruta(QStringLiteral("TEMP/TPDFA.PDF")));
  EXPECT_EQ(PaginasPdf(visor.first().FicheroPDF), 1);
}

// ---- The Modelo 200 breakdowns ----

// The profit and loss: the other operating income split into its parts,
// the subtotal written back, the line the sum of the details and every
// result after it; the abbreviated member keeps that subtotal in C59.
TEST_F(Estados2014Pantalla, DesglosePerdidasEscribeSusPartesYLosTotales) {
  for (const bool abreviado : {false, true}) {
    TFEstadoPaginas* f = abreviado ? static_cast<TFEstadoPaginas*>(Abrir<TF254>()) : Abrir<TF251>();
    QList<TBotonGrafico*> botones = abreviado ? static_cast<TF254*>(f)->Botones : static_cast<TF251*>(f)->Botones;
    ASSERT_EQ(botones.size(), 12);
    EXPECT_EQ(botones.at(6)->Tag(), 11);
    EXPECT_EQ(botones.at(0)->objectName(), QStringLiteral("Boton1"));
    AlMostrarseModal([](QWidget* v) {
      auto* d = qobject_cast<TF67A*>(v);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->Panel->title(), QStringLiteral("Otros ingresos de explotación"));
      for (const auto& [k, texto] : {std::pair{2, "200"}, {3, "50"}, {4, "1000"}}) {
        d->Casilla(k)->Foco();
        Teclado::Teclear(QString::fromLatin1(texto));
      }
      Teclado::Pulsar(Qt::Key_Escape);
    });
    if (abreviado)
      static_cast<TF254*>(f)->Boton1Click(botones.at(0));
    else
      static_cast<TF251*>(f)->Boton1Click(botones.at(0));
    EXPECT_EQ(C(f->Importe(abreviado ? "C59AC" : "C58AC")), 25000) << abreviado;
    EXPECT_EQ(C(f->Importe("C05AC")), 125000) << abreviado;
    EXPECT_EQ(C(f->Importe("C12AC")), 50000 + 125000) << abreviado;
    EXPECT_EQ(C(f->Importe("C21AC")), 50000 + 125000) << abreviado;
    EXPECT_EQ(C(f->Importe("C05AN")), 0) << abreviado;
    // Stored with the statement, read back into the hidden boxes.
    Mensajes().Limpiar();
    f->Barra1Funcion(1);
    EXPECT_TRUE(Filas410("2014", f->Documento).contains(QStringLiteral("30=20000")));
    f->setImporte("C30AC", 0);
    f->CargarPeriodo();
    EXPECT_EQ(C(f->Importe("C30AC")), 20000);
  }
}

// The balance sheet: the previous-year button writes only the previous
// year's parts and line; a dialog closed untouched changes nothing.
TEST_F(Estados2014Pantalla, DesgloseBalanceSoloSuColumna) {
  TF250* f = Abrir<TF250>();
  ASSERT_EQ(f->Botones.size(), 10);
  AlMostrarseModal([](QWidget* v) {
    auto* d = qobject_cast<TF80A*>(v);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Panel->title(), QStringLiteral("Inmovilizado intangible"));
    d->Casilla1->Foco();
    Teclado::Teclear(QStringLiteral("300"));
    d->Casilla2->Foco();
    Teclado::Teclear(QStringLiteral("200"));
    Teclado::Pulsar(Qt::Key_Escape);
  });
  f->Boton1Click(f->Botones.at(5));
  EXPECT_EQ(C(f->Importe("CA30AN")), 30000);
  EXPECT_EQ(C(f->Importe("CA31AN")), 20000);
  EXPECT_EQ(C(f->Importe("CA02AN")), 50000);
  EXPECT_EQ(C(f->Importe("CA18AN")), 130000 + 50000);
  EXPECT_EQ(C(f->Importe("CA02AC")), 0);
  EXPECT_EQ(C(f->Importe("CA30AC")), 0);
  f->setImporte("CA02AC", 7);
  AlMostrarseModal([](QWidget*) { Teclado::Pulsar(Qt::Key_Escape); });
  f->Boton1Click(f->Botones.at(0));
  EXPECT_EQ(C(f->Importe("CA02AC")), 700);
}

// The staff costs of the abbreviated account with its seventh part, the
// PYME one with six; parts all 0 leave the line 0 whatever it held; a
// previous-year part of the PYME account stored as its own row.
TEST_F(Estados2014Pantalla, DesgloseGastosPersonalYPartesACero) {
  TF254* a = Abrir<TF254>();
  int visibles = 0;
  AlMostrarseModal([&visibles](QWidget* v) {
    auto* d = qobject_cast<TF67A*>(v);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Panel->title(), QStringLiteral("Gastos de personal"));
    for (int k = 1; k <= 10; ++k) visibles += d->Casilla(k)->isVisibleTo(d) ? 1 : 0;
    for (const auto& [k, texto] : {std::pair{1, "-1000"}, {3, "-300"}, {7, "-50"}}) {
      d->Casilla(k)->Foco();
      Teclado::Teclear(QString::fromLatin1(texto));
    }
    Teclado::Pulsar(Qt::Key_Escape);
  });
  a->Boton1Click(a->Botones.at(1));
  EXPECT_EQ(visibles, 7);
  EXPECT_EQ(C(a->Importe("C58AC")), -5000);
  EXPECT_EQ(C(a->Importe("C06AC")), -135000);
  EXPECT_EQ(C(a->Importe("C12AC")), 50000 - 135000);

  TF251* f = Abrir<TF251>();
  visibles = 0;
  AlMostrarseModal([&visibles](QWidget* v) {
    auto* d = qobject_cast<TF67A*>(v);
    ASSERT_NE(d, nullptr);
    for (int k = 1; k <= 10; ++k) visibles += d->Casilla(k)->isVisibleTo(d) ? 1 : 0;
    d->Casilla(1)->Foco();
    Teclado::Teclear(QStringLiteral("0"));
    Teclado::Pulsar(Qt::Key_Escape);
  });
  f->setImporte("C33AC", 10);
  f->setImporte("C06AC", -999);
  f->Boton1Click(f->Botones.at(1));
  EXPECT_EQ(visibles, 6);
  EXPECT_EQ(C(f->Importe("C33AC")), 0);
  EXPECT_EQ(C(f->Importe("C06AC")), 0);
  EXPECT_EQ(C(f->Importe("C12AC")), 50000);
  f->setImporte("C64AN", 3);
  Mensajes().Limpiar();
  f->Barra1Funcion(1);
  EXPECT_TRUE(Filas410("2014", 4).contains(QStringLiteral("1064=300")));
  f->setImporte("C64AN", 0);
  f->CargarPeriodo();
  EXPECT_EQ(C(f->Importe("C64AN")), 300);
}

}  // namespace
