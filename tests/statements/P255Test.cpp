// Screen 255, the abbreviated statement of recognised income and expense of
// the 2014 forms, on the worked example of 2013 and 2014 with the entries
// of groups 8 and 9 (local engine): line A from the closing entry, the
// other lines from the ordinary entries, the totals, document 3 stored and
// read back, the options and the modes, the printed page and the hand-over
// to the corporate-tax return that opened it. The calculation itself is
// tested on both engines in tests/statements/data.

#include <QApplication>
#include <QLabel>
#include <QToolButton>

#include "Estados2014Prueba.h"
#include "app/InformesRave.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/P255.h"
#include "statements/PaginasImagen.h"
#include "statements/data/DocumentoCuentasAnuales.h"
#include "support/EjemploIngresosGastos2014.h"
#include "support/PdfPrueba.h"

namespace {

using estado_paginas::C;
using estados_2014::TImpuestoFalso;

class IngresosGastos2014 : public estados_2014::Estados2014Pantalla {
 public:
  void SetUp() override {
    estados_2014::Estados2014Pantalla::SetUp();
    if (HasFatalFailure()) return;
    EscribirDefinicionesEjemplo(DefinicionesIngresosGastos2014());
    AsientosIngresosGastos2014();
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { visor << d; });
    Mensajes().Limpiar();
  }
  void TearDown() override {
    EstablecerVisorPDF({});
    ReiniciarInformesRave();
    estados_2014::Estados2014Pantalla::TearDown();
  }
  TF255* f() { return static_cast<TF255*>(p.get()); }
  qint64 Caja(int Casilla, const char* Columna) { return C(f()->Importe(Casilla, QString::fromLatin1(Columna))); }
  static QString EnPagina(const char* Item) {
    TProyectoInforme* pr = ProyectoRaveActual();
    TInformeDefinido* i = pr ? pr->Informe(QStringLiteral("PatNet01")) : nullptr;
    TPaginaInforme* pg = i ? i->Pagina(QStringLiteral("Pagina1")) : nullptr;
    TElementoInforme* t = pg ? pg->Elemento(QString::fromLatin1(Item), TTipoElemento::Texto) : nullptr;
    return t ? t->Texto : QStringLiteral("<ninguno>");
  }
  QList<TDatosVisorPDF> visor;
};

// The example: the grant and the loss through the "9" rule and the "-",
// their regularisation left out, line A the closing entry's debit of 129
// (the distribution of June not counted), the totals; stored as document 3
// row by row, the previous column included, and read back.
TEST_F(IngresosGastos2014, EjemploCalculadoGrabadoYLeido) {
  Abrir<TF255>();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Ingresos y Gastos Abreviado"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(p->width(), 780);
  EXPECT_EQ(p->Paginas->Tableros.size(), 1);
  EXPECT_TRUE(p->EjercicioCerrado);
  const std::vector<std::tuple<int, const char*, qint64>> casillas = {
      {50030, "AC", 40000}, {50070, "AC", -10000}, {59100, "AC", 50000}, {59200, "AC", 30000}, {59300, "AC", 0},
      {59400, "AC", 80000}, {59100, "AN", 30000},  {59400, "AN", 30000}, {50030, "AN", 0}};
  for (const auto& [casilla, columna, centimos] : casillas)
    EXPECT_EQ(Caja(casilla, columna), centimos) << casilla << columna;
  for (const char* total : {"Cas59200AC", "Cas59300AN", "Cas59400AC"}) EXPECT_FALSE(p->Campo(total)->isEnabled());
  EXPECT_EQ(p->Paginas->AnoActual.at(0)->text(), QStringLiteral("Ejercicio 2014"));
  EXPECT_EQ(p->Paginas->AnoAnterior.at(0)->text(), QStringLiteral("Ejercicio 2013"));
  EXPECT_TRUE(p->Campo("Cas59100AC")->isAncestorOf(QApplication::focusWidget()) || p->Campo("Cas59100AC")->hasFocus());
  Mensajes().Limpiar();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El documento ha quedado grabado|"});
  EXPECT_EQ(Filas410("2014", 3), (QStringList{"50030=40000", "50070=-10000", "59100=50000", "59200=30000",
                                              "59400=80000", "159100=30000", "159400=30000"}));
  EXPECT_TRUE(Activo(2));
  p->setImporte("Cas50030AC", 7);
  p->CargarPeriodo();
  EXPECT_EQ(Caja(50030, "AC"), 40000);
  EXPECT_EQ(Caja(59400, "AN"), 30000);
}

// Without a line A the closing entry feeds no line: line XIII keeps the
// ordinary movements of 129 (which net to 0) and line A stays empty.
TEST_F(IngresosGastos2014, SinLineaAElCierreNoVaAOtraLinea) {
  EscribirDefinicionesEjemplo({{21, 50130, "129"}, {21, 50030, "940"}});
  ParametrosActual().PeriodoDefecto = QStringLiteral("2015");
  Abrir<TF255>();
  p->Periodo->setValor(QStringLiteral("2014"));
  p->CargarPeriodo();
  EXPECT_EQ(Caja(50130, "AC"), 0);
  EXPECT_EQ(Caja(59100, "AC"), 0);
  EXPECT_EQ(Caja(50030, "AC"), 40000);
  EXPECT_EQ(Caja(59400, "AC"), 40000);
}

// A stored document of the five-digit family reads into its boxes, totals
// as stored; a statement of zeros stores its line A and its notes.
TEST_F(IngresosGastos2014, DocumentoDeCincoCifras) {
  QString error;
  ASSERT_TRUE(TDocumentoCuentasAnuales::Grabar("2014", 3,
                                               {{59100, false, 0, {}}, {50010, false, 12.5, {}},
                                                {150010, false, 3, {}}, {250010, true, 0, "N1"}, {59400, false, 99, {}}},
                                               error));
  Abrir<TF255>();
  EXPECT_EQ(Caja(50010, "AC"), 1250);
  EXPECT_EQ(Caja(50010, "AN"), 300);
  EXPECT_EQ(p->Campo("Cas50010NO")->Text(), QStringLiteral("N1"));
  EXPECT_EQ(Caja(59400, "AC"), 9900);
  EXPECT_EQ(Caja(50030, "AC"), 0);
  // A note typed alone recomputes nothing and leaves the change flag.
  p->ModificadaAnterior = false;
  p->Campo("Cas50020NO")->Foco();
  Teclado::Teclear(QStringLiteral("N2"));
  p->Campo("Cas50030AC")->Foco();
  EXPECT_EQ(Caja(59400, "AC"), 9900);
  EXPECT_FALSE(p->ModificadaAnterior);
  // Every amount 0: line A alone with the notes.
  for (TEntrada* c : {p->Campo("Cas50010AC"), p->Campo("Cas50010AN"), p->Campo("Cas59400AC")}) c->setValor(0.0);
  Mensajes().Limpiar();
  p->Barra1Funcion(1);
  EXPECT_EQ(Filas410("2014", 3), (QStringList{"59100=0", "250010=0N1", "250020=0N2"}));
}

// An open exercise is computed and may be stored; "A la fecha" before the
// closing entry leaves line A at 0, with every series and the previous
// exercise whole no longer ticked.
TEST_F(IngresosGastos2014, ALaFechaYEjercicioAbierto) {
  Abrir<TF255>();
  p->AnteriorCompleto->setText(QStringLiteral("*"));
  p->Actividad->setValor(7);
  p->FechaFinal->setValor(20141130);
  f()->FechaFinalCambio();
  EXPECT_EQ(p->Actividad->Valor().toInt(), 0);
  EXPECT_TRUE(p->AnteriorCompleto->Text().trimmed().isEmpty());
  EXPECT_TRUE(p->EjercicioCerrado);
  EXPECT_EQ(p->FechaFinalAnterior, 20131130);
  EXPECT_EQ(Caja(59100, "AC"), 0);
  EXPECT_EQ(Caja(59100, "AN"), 0);
  EXPECT_EQ(Caja(50030, "AC"), 40000);
  // 2015: open, computed, stored.
  p->Periodo->setValor(QStringLiteral("2015"));
  p->CargarPeriodo();
  EXPECT_FALSE(p->EjercicioCerrado);
  EXPECT_EQ(Caja(59100, "AN"), 50000);
  EXPECT_TRUE(Activo(1));
  Mensajes().Limpiar();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El documento ha quedado grabado|"});
  EXPECT_EQ(Filas410("2015", 3), (QStringList{"59100=0", "150030=40000", "150070=-10000", "159100=50000",
                                              "159200=30000", "159400=80000"}));
  // Deleted: the question, the notice, the screen emptied.
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  p->Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"Confirme que desea eliminar el documento|", "El documento ha quedado borrado|"}));
  EXPECT_TRUE(Filas410("2015", 3).isEmpty());
  EXPECT_TRUE(p->Periodo->Valor().toString().isEmpty());
}

// The deposit program reads no definition: every amount is typed, the
// options stay, the definitions are not reached; installation kind 2 sums
// the ledger but does not reach the definitions either.
TEST_F(IngresosGastos2014, ModosSinContabilidad) {
  e->App().Aplicacion = QStringLiteral("VEROVA");
  Abrir<TF255>();
  EXPECT_EQ(Caja(59400, "AC"), 0);
  EXPECT_EQ(Caja(59100, "AN"), 0);
  for (QWidget* w : std::initializer_list<QWidget*>{p->SoloActual, p->AnteriorCompleto, p->FechaFinal, p->Fechalistado})
    EXPECT_TRUE(w->isVisibleTo(p.get())) << w->objectName().toStdString();
  EXPECT_FALSE(Activo(13));
  EXPECT_TRUE(p->EjercicioCerrado);
  e->App().Aplicacion = QStringLiteral("DUVURO");
  DatosPrincipal().TipoInstalacion = 2;
  Abrir<TF255>();
  EXPECT_EQ(Caja(59400, "AC"), 80000);
  EXPECT_FALSE(Activo(13));
  DatosPrincipal().TipoInstalacion = 0;
  Abrir<TF255>();
  EXPECT_TRUE(Activo(13));
}

// The printed page: each box on "Eti01" + its box + its column, the years,
// the company; the previous year's heading neither with "Sólo ejercicio
// actual" nor for 2008; function 6 gives the PDF.
TEST_F(IngresosGastos2014, PaginaImpresa) {
  Abrir<TF255>();
  p->Campo("Cas50030NO")->setText(QStringLiteral("N5"));
  p->Formato = 0;
  p->ListarModelo();
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  for (const auto& [item, texto] : {std::pair{"Eti015910002", "500,00"}, {"Eti015003002", "400,00"},
                                    {"Eti015007002", "-100,00"}, {"Eti015940002", "800,00"},
                                    {"Eti015940003", "300,00"}, {"Eti015930003", ""}, {"Eti015003001", "N5"},
                                    {"EtiAno1", "2014"}, {"EtiAno2", "2013"}, {"EtiNif", "B12345674"}})
    EXPECT_EQ(EnPagina(item), QString::fromUtf8(texto)) << item;
  p->SoloActual->setText(QStringLiteral("*"));
  QApplication::processEvents();
  p->ListarModelo();
  EXPECT_EQ(EnPagina("EtiAno2"), QString());
  ReiniciarInformesRave();
  e->Insertar(20, {{"COD", "2007"}, {"NOM", "Ejercicio 2007"}, {"INI", 20070101}, {"FIN", 20071231}, {"CER", ""},
                   {"MES", ""}, {"MON", 2}, {"ANT", ""}});
  e->Insertar(20, {{"COD", "2008"}, {"NOM", "Ejercicio 2008"}, {"INI", 20080101}, {"FIN", 20081231}, {"CER", ""},
                   {"MES", ""}, {"MON", 2}, {"ANT", "2007"}});
  InicializarPeriodosLeidos();
  p->SoloActual->setText(QString());
  p->Periodo->setValor(QStringLiteral("2008"));
  p->CargarPeriodo();
  p->ListarModelo();
  EXPECT_EQ(EnPagina("EtiAno1"), QStringLiteral("2008"));
  EXPECT_EQ(EnPagina("EtiAno2"), QString());
  ReiniciarInformesRave();
  p->Periodo->setValor(QStringLiteral("2014"));
  p->CargarPeriodo();
  p->Barra1Funcion(6);
  ASSERT_EQ(visor.size(), 1);
  EXPECT_TRUE(Filas410("2014", 3).isEmpty());
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EXPECT_TRUE(TextoPdf(visor.first().FicheroPDF).contains(QStringLiteral("800,00")));
}

// Opened from the 2012 return: a save of a changed statement reloads it
// once and closes the screen; a stored one read unchanged closes it
// without reloading.
TEST_F(IngresosGastos2014, DevueltoAlImpuesto2012) {
  TImpuestoFalso impuesto;
  RegistrarRecargaImpuesto(2012, &impuesto);
  DatosPrincipal().AnoSOCPaso = 2012;
  DatosPrincipal().AnoSOCActual = QStringLiteral("2014");
  ParametrosActual().PeriodoDefecto.clear();
  Abrir<TF255>();
  EXPECT_EQ(p->Periodo->Valor().toString(), QStringLiteral("2014"));
  p->Barra1Funcion(1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(impuesto.Lecturas, 1);
  EXPECT_FALSE(p->isVisible());
  EXPECT_EQ(Filas410("2014", 3).size(), 7);
  p.reset();
  DatosPrincipal().AnoSOCPaso = 2012;
  DatosPrincipal().AnoSOCActual = QStringLiteral("2014");
  Abrir<TF255>();
  p->Barra1Funcion(1);
  EXPECT_EQ(impuesto.Lecturas, 1);
  EXPECT_FALSE(p->isVisible());
  RegistrarRecargaImpuesto(2012, nullptr);
}

}  // namespace
