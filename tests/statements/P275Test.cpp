// Screen 275, the cash-flow statement of cooperatives (local engine): the
// totals as plain sums in both columns, document 42 row by row, the
// all-empty save, the previous exercise's document in the previous-year
// column with its notes offered once, "Sólo ejercicio actual" hiding and
// emptying that column, the stored document of an open exercise left as it
// is by a print, the pages and the three template pages printed.

#include <QApplication>
#include <QFrame>
#include <QLabel>

#include "CooperativaNormalPrueba.h"
#include "controls/Entrada.h"
#include "platform/report/MaquetaInforme.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/P275.h"
#include "statements/PaginasImagen.h"
#include "statements/data/DocumentoCuentasAnuales.h"

namespace {

using cooperativa_normal::C;
using cooperativa_normal::CooperativaNormal;

TF275* Efectivo(std::unique_ptr<TFEstadoCooperativa>& p) { return static_cast<TF275*>(p.get()); }

void Teclear(TFEstadoCooperativa* p, const char* Casilla, double Valor) {
  p->setImporte(QString::fromLatin1(Casilla), Valor);
  p->CalcularTotales();
}

TEST_F(CooperativaNormal, EfectivoTotalesYDocumento) {
  Abrir<TF275>();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Estado de flujos de efectivo normal [COOPERATIVA]"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_EQ(p->Paginas->Tableros.size(), 3);
  EXPECT_EQ(p->Paginas->Tableros.at(0)->height(), 755);
  for (QWidget* w : std::initializer_list<QWidget*>{p->FechaFinal, p->Fechalistado, p->AnteriorCompleto, p->Actividad,
                                                    p->Doble})
    EXPECT_FALSE(w->isVisibleTo(p.get())) << w->objectName().toStdString();
  EXPECT_TRUE(p->SoloActual->isVisibleTo(p.get()));
  EXPECT_FALSE(p->Campo("C28AC")->isEnabled());
  Teclear(p.get(), "C03AC", 100);
  Teclear(p.get(), "C04AC", -40);
  for (const char* t : {"C02AC", "C28AC", "C66AC"}) EXPECT_EQ(C(p->Importe(t)), 6000) << t;
  // A previous-year box recomputes both columns.
  p->setImporte("C03AC", 110);
  Teclear(p.get(), "C47AN", 5);
  EXPECT_EQ(C(p->Importe("C66AC")), 7000);
  EXPECT_EQ(C(p->Importe("C66AN")), 500);
  p->setImporte("C03AC", 100);
  p->setImporte("C47AN", 0);
  p->CalcularTotales();
  p->Barra1Funcion(1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Filas410("2014", 42), (QStringList{"2=6000", "3=10000", "4=-4000", "28=6000", "66=6000"}));
  // Every box empty: only the first current-year box.
  p->LimpiarImportes();
  p->Barra1Funcion(1);
  EXPECT_EQ(Filas410("2014", 42), QStringList{"2=0"});
  Mensajes().Responder(true);
  p->Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Confirme que desea borrar el documento|"});
  EXPECT_TRUE(Filas410("2014", 42).isEmpty());
  EXPECT_TRUE(p->Periodo->Valor().toString().isEmpty());
}

// A closed exercise without its document takes the previous exercise's
// current amounts into AN (its own previous-year rows reach no box) and
// offers its notes once; "Sólo ejercicio actual" hides and empties AN,
// unticking it reads the previous document again.
TEST_F(CooperativaNormal, EfectivoAnteriorDesdeSuDocumento) {
  QString error;
  ASSERT_TRUE(TDocumentoCuentasAnuales::Grabar(
      "2013", 42, {{3, false, 70, {}}, {1003, false, 9, {}}, {1030, false, 8, {}}, {2003, true, 0, "N1"}}, error));
  Mensajes().Responder(true);
  Abrir<TF275>();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Existen notas de memoria en el ejercicio anterior|"
                                             "Confirme si desea traspasarlas a este ejercicio"});
  EXPECT_EQ(C(p->Importe("C03AN")), 7000);
  EXPECT_EQ(C(p->Importe("C03AC")), 0);
  EXPECT_EQ(C(p->Importe("C30AN")), 0);
  EXPECT_EQ(C(p->Importe("C28AN")), 7000);
  EXPECT_EQ(p->Campo("C03NO")->Text(), QStringLiteral("N1"));
  p->SoloActual->setText(QStringLiteral("*"));
  EXPECT_EQ(C(p->Importe("C03AN")), 0);
  EXPECT_FALSE(p->Campo("C03AN")->isVisibleTo(p.get()));
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  p->SoloActual->setText(QString());
  EXPECT_EQ(C(p->Importe("C03AN")), 7000);
  EXPECT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_TRUE(p->Campo("C03AN")->isVisibleTo(p.get()));
}

// An exercise without its closing entry: its stored document comes up
// empty, and a print leaves it as stored; F1 still stores what is typed.
TEST_F(CooperativaNormal, EfectivoAbiertoNoSeImprimeEncima) {
  ParametrosActual().PeriodoDefecto = QStringLiteral("2015");
  Abrir<TF275>();
  EXPECT_FALSE(p->EjercicioCerrado);
  Teclear(p.get(), "C03AC", 500);
  p->Barra1Funcion(1);
  EXPECT_EQ(Filas410("2015", 42), (QStringList{"2=50000", "3=50000", "28=50000", "66=50000"}));
  p->CargarPeriodo();
  EXPECT_EQ(C(p->Importe("C03AC")), 0);
  EXPECT_TRUE(Efectivo(p)->DocumentoSinMostrar);
  p->Barra1Funcion(6);
  EXPECT_EQ(visor.size(), 1);
  EXPECT_EQ(Filas410("2015", 42), (QStringList{"2=50000", "3=50000", "28=50000", "66=50000"}));
}

TEST_F(CooperativaNormal, EfectivoPaginasEImpresion) {
  Abrir<TF275>();
  p->Barra1Funcion(11);
  EXPECT_EQ(p->Pagina(), 2);
  p->Barra1Funcion(34);
  EXPECT_EQ(p->Pagina(), 3);
  p->Barra1Funcion(11);
  EXPECT_EQ(p->Pagina(), 3);
  p->Barra1Funcion(10);
  p->Barra1Funcion(10);
  TEntrada* an = p->Campo("C27AN");
  an->OnExit(an);
  EXPECT_EQ(p->Pagina(), 1);
  TEntrada* no = p->Campo("C28NO");
  no->OnExit(no);
  EXPECT_EQ(p->Pagina(), 2);
  // Function 13 does nothing here.
  p->Barra1Funcion(13);
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), QStringLiteral("2014"));
  Teclear(p.get(), "C03AC", 100);
  Teclear(p.get(), "C04AC", -40);
  p->Campo("C47NO")->setText(QStringLiteral("N9"));
  p->Barra1Funcion(6);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_EQ(DocumentoPreparadoFastReport().size(), 3);
  for (int pagina = 1; pagina <= 3; ++pagina)
    EXPECT_TRUE(TextosImpresos(pagina).contains(QStringLiteral("F12345674"))) << pagina;
  EXPECT_TRUE(TextosImpresos(1).contains(QStringLiteral("60,00")));
  EXPECT_TRUE(TextosImpresos(3).contains(QStringLiteral("60,00")));
  EXPECT_TRUE(TextosImpresos(3).contains(QStringLiteral("N9")));
  // The print stored the screen first.
  EXPECT_EQ(Filas410("2014", 42).size(), 6);
}

}  // namespace
