// Screens 257, 258, 264 and 265, the cooperatives' abbreviated and PYME
// balance sheets and profit and loss accounts, on the worked example of
// 2013 and 2014 (local engine): the boxes to the cent, the save and the
// delete from the menu with their notices and no word of a stored
// corporate-tax return, the hand-over to the return that opened the
// screen, the pages and their exits, the definitions' page, and the
// printing from the pack's templates: three pages copied each time, the
// items of each page filled, the profit and loss on one page, the e-mail
// and a template without one of its pages.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QToolButton>
#include <functional>

#include "Estados2014Prueba.h"
#include "app/EnvioCorreo.h"
#include "app/InformesFastReport.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "platform/report/MaquetaInforme.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/P257.h"
#include "statements/P258.h"
#include "statements/P264.h"
#include "statements/P265.h"
#include "statements/PaginasImagen.h"
#include "support/EjemploCooperativas2015.h"

namespace {

using estado_paginas::C;
using estados_2014::Estados2014Pantalla;
using estados_2014::TImpuestoFalso;

class Cooperativas2015 : public Estados2014Pantalla {
 protected:
  void SetUp() override {
    Estados2014Pantalla::SetUp();
    EscribirDefinicionesEjemplo(DefinicionesCooperativas2015());
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { visor << d; });
  }
  void TearDown() override {
    EstablecerVisorPDF({});
    EstablecerDialogoCorreo({});
    ReiniciarInformesFastReport();
    Estados2014Pantalla::TearDown();
  }
  // The exercise's corporate-tax return stored.
  void ImpuestoGrabado() { e->Insertar(140, {{"ANO", "2014"}, {"DAT", 1}, {"NOMCAS", "C0599"}, {"TEX", "1,00"}}); }
  static QString Item(const QString& Nombre) {
    const TElementoInforme* el = nullptr;
    for (const TPaginaInforme& pg : InformeFastReport().Paginas)
      for (const TElementoInforme& x : pg.Elementos)
        if (x.Nombre == Nombre) el = &x;
    return el ? el->Texto : QStringLiteral("<ninguno>");
  }
  QList<TDatosVisorPDF> visor;
};

struct CasoPantalla {
  const char* nombre;
  std::function<TFEstadoPaginas*(Cooperativas2015&)> abrir;
  const char* titulo;
  int documento;
  int paginas;
  std::vector<std::pair<const char*, qint64>> casillas;
  int filas;
};

class PantallaCooperativa : public Cooperativas2015, public ::testing::WithParamInterface<CasoPantalla> {};

// From the menu, with the exercise's return stored: the boxes, the save
// and the delete each with its own notice alone.
TEST_P(PantallaCooperativa, DesdeElMenuSinAvisoDelImpuesto) {
  const CasoPantalla& c = GetParam();
  ImpuestoGrabado();
  c.abrir(*this);
  EXPECT_EQ(p->windowTitle(), QString::fromUtf8(c.titulo));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_FALSE(p->NoGraficos);
  EXPECT_EQ(p->Paginas->Tableros.size(), c.paginas);
  EXPECT_TRUE(p->EjercicioCerrado);
  for (const auto& [campo, centimos] : c.casillas) EXPECT_EQ(C(p->Importe(QString::fromLatin1(campo))), centimos) << campo;
  for (TEntrada* k : p->Paginas->Casillas()) EXPECT_EQ(k->Tag(), 0) << k->objectName().toStdString();
  Mensajes().Limpiar();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El documento ha quedado grabado|"});
  EXPECT_EQ(Filas410("2014", c.documento).size(), c.filas);
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  p->Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"Confirme que desea borrar el documento|", "El documento ha quedado borrado|"}));
  EXPECT_TRUE(Filas410("2014", c.documento).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cooperativas2015, PantallaCooperativa,
    ::testing::Values(
        CasoPantalla{"TF257", [](Cooperativas2015& t) -> TFEstadoPaginas* { return t.Abrir<TF257>(); },
                     "Balance de situación oficial abreviado [COOPERATIVA]", 31, 3,
                     {{"CA23AC", 251000}, {"CA24AC", 251000}, {"CP13AC", 50000}, {"CP57AC", 251000},
                      {"CP57AN", 130000}},
                     25},
        CasoPantalla{"TF258", [](Cooperativas2015& t) -> TFEstadoPaginas* { return t.Abrir<TF258>(); },
                     "Pérdidas y ganancias oficial abreviado", 32, 1,
                     {{"C01AC", 100000}, {"C06AC", -50000}, {"C04AC", -50000}, {"C34AC", 50000}, {"C34AN", 30000}},
                     10},
        CasoPantalla{"TF264", [](Cooperativas2015& t) -> TFEstadoPaginas* { return t.Abrir<TF264>(); },
                     "Balance de situación oficial PYME Cooperativa", 35, 3,
                     {{"CA22AC", 251000}, {"CA23AC", 251000}, {"CP54AC", 10500}, {"CP56AC", 251000},
                      {"CP56AN", 130000}},
                     25},
        CasoPantalla{"TF265", [](Cooperativas2015& t) -> TFEstadoPaginas* { return t.Abrir<TF265>(); },
                     "Pérdidas y ganancias oficial PYME", 36, 1, {{"C01AC", 100000}, {"C34AC", 50000}}, 10}),
    [](const auto& i) { return std::string(i.param.nombre); });

// Opened by the 2013 return: a save goes back to it once and closes; a
// return of another year keeps the screen and its year after a save with
// changes, and a delete closes it.
TEST_F(Cooperativas2015, DevueltoAlImpuestoQueLoAbrio) {
  TImpuestoFalso impuesto;
  RegistrarRecargaImpuesto(2013, &impuesto);
  DatosPrincipal().AnoSOCPaso = 2013;
  DatosPrincipal().AnoSOCActual = QStringLiteral("2014");
  ParametrosActual().PeriodoDefecto.clear();
  Abrir<TF257>();
  EXPECT_EQ(C(p->Importe("CA24AC")), 251000);
  Mensajes().Limpiar();
  p->Barra1Funcion(1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(impuesto.Lecturas, 1);
  EXPECT_TRUE(impuesto.Recalculo);
  EXPECT_TRUE(impuesto.Modificado);
  EXPECT_EQ(DatosPrincipal().AnoSOCPaso, 0);
  EXPECT_FALSE(p->isVisible());
  EXPECT_EQ(Filas410("2014", 31).size(), 25);
  p.reset();
  TDocumentoCuentasAnuales::Borrar(QStringLiteral("2014"), 31);
  DatosPrincipal().AnoSOCPaso = 2009;
  DatosPrincipal().AnoSOCActual = QStringLiteral("2014");
  Abrir<TF257>();
  p->Barra1Funcion(1);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), QStringLiteral("2014"));
  Mensajes().Responder(true);
  p->Barra1Funcion(2);
  EXPECT_FALSE(p->isVisible());
  EXPECT_EQ(impuesto.Lecturas, 1);
}

// Leaving page 1's last previous-year box with the notes hidden turns to
// page 2 on CP04AC; the third page's last note turns nothing.
TEST_F(Cooperativas2015, PaginasYSalidas) {
  Abrir<TF257>();
  p->Paginas->VisualizarNotas(false);
  TEntrada* an = p->Campo("CA23AN");
  an->OnExit(an);
  EXPECT_EQ(p->Pagina(), 2);
  EXPECT_TRUE(p->Campo("CP04AC")->hasFocus() || p->Campo("CP04AC")->isAncestorOf(QApplication::focusWidget()));
  p->Paginas->VisualizarNotas(true);
  p->Barra1Funcion(11);
  EXPECT_EQ(p->Pagina(), 3);
  TEntrada* ultima = p->Campo("CP57NO");
  if (ultima->OnExit) ultima->OnExit(ultima);
  EXPECT_EQ(p->Pagina(), 3);
  EXPECT_EQ(p->Paginas->Tableros.at(1)->height(), 900);
}

// Function 13 empties the screen for the definitions of its page code;
// the PYME balance sheet's mandatory mark changes no flow.
TEST_F(Cooperativas2015, DefinicionesDeSuPagina) {
  Abrir<TF264>();
  EXPECT_TRUE(p->Campo("CA18AC")->Obligatorio());
  EXPECT_FALSE(p->Campo("CA19AC")->Obligatorio());
  EXPECT_EQ(p->Miembro().Paso, 19);
  p->Barra1Funcion(13);
  EXPECT_TRUE(p->Periodo->Valor().toString().trimmed().isEmpty());
  EXPECT_EQ(C(p->Importe("CA22AC")), 0);
}

// Printing twice starts from an empty report: three copied pages, each
// with its items (the years, the company, the euros box), the boxes
// filled by the last six characters of their memos.
TEST_F(Cooperativas2015, BalanceImpresoDeLaPlantilla) {
  Abrir<TF257>();
  p->setImporte("CP10AC", 12.5);
  p->CalcularTotales();
  p->Campo("CP10NO")->setText(QStringLiteral("N4"));
  for (int vez = 0; vez < 2; ++vez) {
    p->Formato = 0;
    p->ListarModelo();
    EXPECT_EQ(Mensajes().Textos(), QStringList());
    ASSERT_EQ(InformeFastReport().Paginas.size(), 3) << vez;
  }
  EXPECT_EQ(Item("P2_EtiCP10AC"), QStringLiteral("12,50"));
  EXPECT_EQ(Item("P2_EtiCP10NO"), QStringLiteral("N4"));
  EXPECT_EQ(Item("P2_EtiCP06AC"), QStringLiteral("312,50"));
  EXPECT_EQ(Item("P1_EtiCA23AC"), QStringLiteral("2.510,00"));
  EXPECT_EQ(Item("P1_EtiCA14AC"), QString());
  EXPECT_EQ(Item("P3_EtiCP54AC"), QStringLiteral("605,00"));
  for (int pg = 1; pg <= 3; ++pg) {
    const QString s = QStringLiteral("P%1_").arg(pg);
    const QString n = QStringLiteral("_%1").arg(pg);
    EXPECT_EQ(Item(s + "EtiEuros" + n), QStringLiteral("X")) << pg;
    EXPECT_EQ(Item(s + "EtiNif" + n), QStringLiteral("B12345674")) << pg;
    EXPECT_EQ(Item(s + "EtiAno1" + n), QStringLiteral("2014")) << pg;
    EXPECT_EQ(Item(s + "EtiAno2" + n), QStringLiteral("2013")) << pg;
  }
  // Function 6: the three pages in the PDF, the report emptied after it,
  // nothing stored.
  p->setImporte("CP10AC", 0);
  p->CalcularTotales();
  p->Barra1Funcion(6);
  ASSERT_EQ(visor.size(), 1);
  EXPECT_EQ(DocumentoPreparadoFastReport().size(), 3);
  EXPECT_TRUE(DocumentoPreparadoFastReport().at(0).Textos().contains(QStringLiteral("2.510,00")));
  EXPECT_TRUE(InformeFastReport().Paginas.isEmpty());
  EXPECT_TRUE(Filas410("2014", 31).isEmpty());
}

// The profit and loss: one page, plain item names, no euros box, the boxes
// by their last five characters; the e-mail to the company's address with
// the balance sheet's subject.
TEST_F(Cooperativas2015, PerdidasYCorreo) {
  Abrir<TF258>();
  p->Formato = 0;
  p->ListarModelo();
  ASSERT_EQ(InformeFastReport().Paginas.size(), 1);
  EXPECT_EQ(Item("P1_EtiC34AC"), QStringLiteral("500,00"));
  EXPECT_EQ(Item("P1_EtiC06AC"), QStringLiteral("-500,00"));
  EXPECT_EQ(Item("P1_EtiNif"), QStringLiteral("B12345674"));
  EXPECT_EQ(Item("P1_EtiAno2"), QStringLiteral("2013"));
  EXPECT_EQ(Item("P1_EtiEuros"), QStringLiteral("<ninguno>"));
  ParametrosActual().EMail = QStringLiteral("empresa@example.com");
  QList<TDatosDialogoCorreo> dialogos;
  EstablecerDialogoCorreo([&dialogos](TDatosDialogoCorreo& d) {
    dialogos << d;
    return false;
  });
  p.reset();
  Abrir<TF257>();
  p->Barra1Funcion(7);
  ASSERT_EQ(dialogos.size(), 1);
  EXPECT_EQ(dialogos.first().Asunto, QStringLiteral("Balance de Situación Abreviado. Periodo Contable 2014"));
  EXPECT_EQ(dialogos.first().Destinatarios, QStringLiteral("empresa@example.com"));
  EXPECT_TRUE(visor.isEmpty());
  // A cancelled e-mail leaves the copies until the next printing.
  EXPECT_EQ(InformeFastReport().Paginas.size(), 3);
}

// A template without one of its pages prints nothing and says the pack is
// missing; the report is left empty.
TEST_F(Cooperativas2015, PlantillaSinUnaPaginaNoImprime) {
  const QString f = raiz.Ruta(QStringLiteral("ZIDUDU/CUENTAS/2015/ABREVIADOCOOPERATIVA/BALANCE_ABREVIADO.JSON"));
  QFile in(f);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  QByteArray texto = in.readAll();
  in.close();
  texto.replace("\"nombre\":\"Pagina3\"", "\"nombre\":\"Otra\"");
  QFile out(f);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
  out.write(texto);
  out.close();
  Abrir<TF257>();
  Mensajes().Limpiar();
  p->Barra1Funcion(6);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Faltan ficheros auxiliares para listar el modelo|"
                                             "Debe estar conectado a Internet para descargarlos"});
  EXPECT_TRUE(visor.isEmpty());
  EXPECT_TRUE(InformeFastReport().Paginas.isEmpty());
}

}  // namespace
