// Screen 102, the abridged profit and loss account of the 1990 chart, on
// the worked example (local engine): the boxes computed at the first
// activation, the totals after an overtyped box until the next
// computation, every box at 0 when the check refuses an account, the
// previous exercise's cut-off and the chosen period current again, and the
// report printed as a PDF with every label it needs.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTabWidget>

#include "PantallaBalancePrueba.h"
#include "statements/P102.h"
#include "statements/data/PerdidasGananciasAbreviada1990.h"
#include "support/PdfPrueba.h"

namespace {

using balance_prueba::C;

class Pantalla102 : public balance_prueba::PantallaBalance<TF102> {
 protected:
  void SetUp() override {
    PantallaBalance<TF102>::SetUp();
    for (const auto& [num, ctas] :
         std::initializer_list<std::pair<int, const char*>>{{1, "60"}, {2, "640"}, {101, "70"}})
      e->Insertar(9, {{"TIP", 3}, {"NUM", num}, {"CTAS", ctas}, {"CONTRA", ""}});
    // The first activation takes the company's default range.
    ParametrosActual().InicioDefecto = 20150101;
    ParametrosActual().FinalDefecto = 20151231;
  }
  // The year 2014 before 2015, with no entries.
  void ConAnterior() {
    e->Insertar(20, {{"COD", "2014"}, {"NOM", "Ejercicio 2014"}, {"INI", 20140101}, {"FIN", 20141231},
                     {"CER", ""}, {"MES", ""}, {"MON", 2}});
    e->Conexion()->Ejecutar(QStringLiteral("UPDATE \"EMP1020\" SET ANT='2014' WHERE COD='2015'"));
    InicializarPeriodosLeidos();
  }
  qint64 Caja(const char* Nombre) const { return C(p->Importe(QString::fromLatin1(Nombre))); }
  // Every box, current and previous, at 0.
  bool TodoACero() const {
    for (const TCasillaPyGAbreviada& c : CasillasPyGAbreviada1990())
      for (const char* col : {"Actual", "Anterior"})
        if (C(p->Importe(c.Nombre + QLatin1String(col))) != 0) return false;
    return true;
  }
};

TEST_F(Pantalla102, CalculaAlAbrir) {
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Pérdidas y ganancias"));
  ASSERT_EQ(p->Cuaderno->count(), 2);
  EXPECT_EQ(p->Cuaderno->tabText(0), "Gastos");
  EXPECT_EQ(p->Cuaderno->tabText(1), "Ingresos");
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(p->Periodo->Valor().toString(), "2015");
  for (const auto& [caja, centimos] : std::initializer_list<std::pair<const char*, qint64>>{
           {"Campo1Actual", 121033},
           {"Campo2Actual", 45025},
           {"Campo101Actual", 200010},
           {"CampoA2Actual", 45025},
           {"CampoAActual", 166058},
           {"CampoB1Actual", 200010},
           {"CampoIDebeActual", 33952},
           {"CampoIIIDebeActual", 33952},
           {"CampoVDebeActual", 33952},
           {"CampoVIDebeActual", 33952},
           {"CampoIHaberActual", 0},
           {"CampoVIHaberActual", 0},
           {"Campo1Anterior", 0}})
    EXPECT_EQ(Caja(caja), centimos) << caja;
  EXPECT_FALSE(p->Campo("CampoA2Actual")->isEnabled());
  EXPECT_TRUE(p->Campo("Campo3Actual")->isEnabled());
}

// An overtyped box moves the totals at once and lasts until the ledger is
// read again.
TEST_F(Pantalla102, CajaTecleadaHastaElSiguienteCalculo) {
  Abrir();
  p->Campo("Campo3Actual")->setValor(50.0);
  p->CalcularTotales();
  EXPECT_EQ(Caja("CampoA2Actual"), 50025);
  EXPECT_EQ(Caja("CampoIDebeActual"), 28952);
  EXPECT_EQ(Caja("Campo1Actual"), 121033);
  p->FechaFinalSalidaconCambio();
  EXPECT_EQ(Caja("Campo3Actual"), 0);
  EXPECT_EQ(Caja("CampoA2Actual"), 45025);
  EXPECT_EQ(Caja("CampoIDebeActual"), 33952);
}

// The check refusing an account leaves no figure of the last computation
// on screen.
TEST_F(Pantalla102, CuentaSinAsignarDejaCeros) {
  ConAnterior();
  Abrir();
  ASSERT_EQ(Caja("Campo1Actual"), 121033);
  e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"EMP1009\" WHERE TIP=3 AND NUM=2"));
  p->PeriodoSalidaconCambio();
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_EQ(Mensajes().Textos().first(),
            QStringLiteral("La cuenta 64000000 no está asignada a ningún apartado del Libro Oficial|"));
  EXPECT_TRUE(TodoACero());
  EXPECT_EQ(PeriodoActual().Codigo, "2015");
}

// Cut-off 30 June: the previous range ends on 30 June of the previous
// exercise's end year, or with "Ejercicio anterior completo" on its own
// end; its year heads the first previous box of each group.
TEST_F(Pantalla102, FinDelEjercicioAnterior) {
  ConAnterior();
  Abrir();
  EXPECT_TRUE(p->ExisteAnterior);
  EXPECT_EQ(p->EjercicioAnterior, "2014");
  EXPECT_EQ(p->Campo("CampoAAnterior")->Titulo(), "2014");
  EXPECT_EQ(p->Campo("Campo108Anterior")->Titulo(), "2014");
  p->FechaFinal->setValor(20150630);
  p->FechaFinalSalidaconCambio();
  EXPECT_EQ(p->FechaFinalAnterior, 20140630);
  EXPECT_EQ(p->FechaInicialAnterior, 20140101);
  p->AnteriorCompleto->setText(QStringLiteral("*"));
  p->AnteriorCompletoChange();
  EXPECT_EQ(p->FechaFinalAnterior, 20141231);
  EXPECT_EQ(PeriodoActual().Codigo, "2015");
  // A change of period empties the option.
  p->PeriodoSalidaconCambio();
  EXPECT_TRUE(p->AnteriorCompleto->Text().trimmed().isEmpty());
  EXPECT_EQ(p->FechaFinalAnterior, 20141231);
}

// Function 3: the report of the main project as a PDF in the viewer, with
// the amounts of the boxes and no label missing.
TEST_F(Pantalla102, ImprimeEnPdf) {
  Impreso();
  Abrir();
  p->Barra1Funcion(3);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  ASSERT_EQ(visor.size(), 1);
  const QString pdf = visor.first().FicheroPDF;
  ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
  EXPECT_EQ(PaginasPdf(pdf), 1);
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QString texto = TextoPdf(pdf);
  for (const char* t : {"1.210,33", "2.000,10", "339,52", "Cuenta de pérdidas y ganancias abreviada al 31/12/2015"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
}

}  // namespace
