// Screen 108, the abridged balance sheet of the 1990 chart, on the worked
// example (local engine): the boxes computed at the first activation, the
// current column by exercise and the previous one by dates only, the typed
// box CampoHaberA8 in the totals and never printed, and the questions
// before printing when assets and liabilities differ.

#include <gtest/gtest.h>

#include <QFileInfo>

#include "PantallaBalancePrueba.h"
#include "statements/P108.h"
#include "support/PdfPrueba.h"

namespace {

using balance_prueba::C;

class Pantalla108 : public balance_prueba::PantallaBalance<TF108> {
 protected:
  void SetUp() override {
    PantallaBalance<TF108>::SetUp();
    for (const auto& [num, ctas] : std::initializer_list<std::pair<int, const char*>>{
             {10, "43"}, {12, "*57"}, {101, "100"}, {106, "129,6,7"}, {111, "40"}})
      e->Insertar(9, {{"TIP", 4}, {"NUM", num}, {"CTAS", ctas}, {"CONTRA", ""}});
    ParametrosActual().InicioDefecto = 20150101;
    ParametrosActual().FinalDefecto = 20151231;
  }
  void ConAnterior() {
    e->Insertar(20, {{"COD", "2014"}, {"NOM", "Ejercicio 2014"}, {"INI", 20140101}, {"FIN", 20141231},
                     {"CER", ""}, {"MES", ""}, {"MON", 2}});
    e->Conexion()->Ejecutar(QStringLiteral("UPDATE \"EMP1020\" SET ANT='2014' WHERE COD='2015'"));
    InicializarPeriodosLeidos();
  }
  // A journal line pair of exercise Eje dated Fec: 43 debit, 57 credit.
  void Apunte(const char* Eje, int Cod, int Fec, double Importe) {
    int lin = 0;
    for (const auto& [cta, deb, hab] : std::initializer_list<std::tuple<const char*, double, double>>{
             {"43000000", Importe, 0}, {"57000000", 0, Importe}})
      e->Insertar(7, {{"EJE", Eje}, {"SER", "A"}, {"COD", Cod}, {"LIN", ++lin}, {"FEC", Fec}, {"CTA", cta},
                      {"DEB", deb}, {"HAB", hab}, {"DOB", ""}, {"ASITIP", 0}});
  }
  qint64 Caja(const char* Nombre) const { return C(p->Importe(QString::fromLatin1(Nombre))); }
};

TEST_F(Pantalla108, CalculaAlAbrir) {
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Balance de Situación"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  for (const auto& [caja, centimos] : std::initializer_list<std::pair<const char*, qint64>>{
           {"CampoDebeD3Actual", 50005},
           {"CampoDebeD5Actual", 304980},
           {"CampoDebeDActual", 354985},
           {"CampoTotalActivoActual", 354985},
           {"CampoHaberA6Actual", 33952},
           {"CampoTotalPasivoActual", 354985}})
    EXPECT_EQ(Caja(caja), centimos) << caja;
  EXPECT_EQ(p->AnoActual, 2015);
  EXPECT_FALSE(p->Campo("CampoTotalActivoActual")->isEnabled());
  EXPECT_TRUE(p->Campo("CampoHaberA8Actual")->isEnabled());
}

// The current column takes only the lines of the exercise shown; the
// previous one every line dated in its range, whatever its exercise.
TEST_F(Pantalla108, EjercicioSoloEnLaColumnaActual) {
  ConAnterior();
  Apunte("2014", 901, 20150310, 7);
  Apunte("2015", 902, 20140615, 10);
  Abrir();
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Caja("CampoDebeD3Actual"), 50005);
  EXPECT_EQ(Caja("CampoDebeD3Anterior"), 1000);
  EXPECT_EQ(Caja("CampoDebeD5Anterior"), 0);
  EXPECT_EQ(p->Campo("CampoDebeAAnterior")->Titulo(), "2014");
  EXPECT_EQ(p->Campo("CampoHaberAAnterior")->Titulo(), "2014");
}

// A typed CampoHaberA8 raises the equity and the liabilities, so the
// current question comes; "No" prints nothing; going on prints without it.
TEST_F(Pantalla108, AccionesParaReducirYLaPregunta) {
  Impreso();
  Abrir();
  p->Campo("CampoHaberA8Actual")->setValor(12.34);
  p->CalcularTotales();
  EXPECT_EQ(Caja("CampoHaberAActual"), 300000 + 33952 + 1234);
  EXPECT_EQ(Caja("CampoTotalPasivoActual"), 356219);
  Mensajes().Responder(false);
  p->Barra1Funcion(3);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No coincide el total activo con el total pasivo del ejercicio "
                                             "actual|Confirme si desea continuar"});
  EXPECT_TRUE(visor.isEmpty());
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  p->Barra1Funcion(3);
  ASSERT_EQ(visor.size(), 1);
  EXPECT_EQ(PaginasPdf(visor.first().FicheroPDF), 1);
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QString texto = TextoPdf(visor.first().FicheroPDF);
  for (const char* t : {"3.562,19", "3.549,85", "500,05", "Balance abreviado al 31/12/2015"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
  EXPECT_FALSE(texto.contains(QStringLiteral("12,34")));
}

// The check refusing an account of group 5 leaves every box at 0 and the
// chosen period current.
TEST_F(Pantalla108, CuentaSinAsignarDejaCeros) {
  ConAnterior();
  Abrir();
  ASSERT_EQ(Caja("CampoTotalActivoActual"), 354985);
  e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"EMP1009\" WHERE TIP=4 AND NUM=12"));
  p->PeriodoSalidaconCambio();
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_TRUE(Mensajes().Textos().first().startsWith(QStringLiteral("La cuenta 57")));
  for (const char* c : {"CampoDebeD3Actual", "CampoDebeD5Actual", "CampoTotalActivoActual", "CampoHaberA6Actual",
                        "CampoTotalPasivoActual"})
    EXPECT_EQ(Caja(c), 0) << c;
  EXPECT_EQ(PeriodoActual().Codigo, "2015");
}

// Assets 1,000.00 against liabilities 999.99 in the previous column: the
// previous-year question, "No" printing nothing.
TEST_F(Pantalla108, PreguntaDelEjercicioAnterior) {
  Impreso();
  Abrir();
  p->Campo("CampoDebeAAnterior")->setValor(1000.0);
  p->Campo("CampoHaberA1Anterior")->setValor(999.99);
  p->CalcularTotales();
  Mensajes().Responder(false);
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No coincide el total activo con el total pasivo del ejercicio "
                                             "anterior|Confirme si desea continuar"});
  EXPECT_TRUE(visor.isEmpty());
}

}  // namespace
