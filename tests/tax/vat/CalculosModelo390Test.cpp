// The calculation steps of screen 140 in the accounting program, run on a
// company of the local engine: the pro-rata line from the period that holds
// 31 December, the page-1 marks and the six activity lines, and the key of
// an activity.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "tax/vat/CalculosModelo390.h"
#include "tax/vat/FormularioModelo390.h"
#include "PantallaModelo390Prueba.h"

namespace {

// Tipo and Epigrafe are the stored kind and heading of an activity, and Clave is the key expected
// from the two together.
struct CasoClave {
  int Tipo;
  const char* Epigrafe;
  const char* Clave;
};
class CalculosModelo390Clave : public ::testing::TestWithParam<CasoClave> {};

TEST_P(CalculosModelo390Clave, LaClaveDeLaActividad) {
  EXPECT_EQ(ClaveActividad390(GetParam().Tipo, QLatin1String(GetParam().Epigrafe)), QLatin1String(GetParam().Clave));
}
// Headings 862, 8612 and 861.1 give key 3 whatever the kind, but 8620 and 86 do not, so a plain
// comparison of the first digits would be wrong. For other headings the kind decides: 1 gives 1, 2
// and 3 give 2, 4 gives 4, and 5 gives an empty key.
INSTANTIATE_TEST_SUITE_P(Casos, CalculosModelo390Clave,
                         ::testing::Values(CasoClave{1, "862", "3"}, CasoClave{2, "8612", "3"},
                                           CasoClave{4, "861.1", "3"}, CasoClave{1, "8620", "1"},
                                           CasoClave{1, "659", "1"}, CasoClave{2, "721", "2"},
                                           CasoClave{3, "013", "2"}, CasoClave{4, "911", "4"},
                                           CasoClave{5, "659", ""}, CasoClave{1, "86", "1"}));

class CalculosModelo390Pantalla : public modelo390_prueba::FPantallaModelo390<TFModelo390> {
 protected:
  CalculosModelo390Pantalla() : FPantallaModelo390(QDate(2015, 2, 10), {6, 12, 20, 33, 49, 76, 440, 481, 482}) {}
  void PrepararAplicacion(TAplicacion& App) override { App.Aplicacion = QStringLiteral("DUVURO"); }
  void SetUp() override {
    FPantallaModelo390::SetUp();
    DatosPrincipal().AnoVersion1 = 2015;
  }
  // The screen opened on a year with the calculation accepted.
  void Calcular(int Ano) { Abrir(Ano, true); }
  // Fields are found by name, so T(64) reads Texto64 and I(606) reads Importe606.
  QString T(int n) { return f->Campo(QStringLiteral("Texto%1").arg(n))->Valor().toString(); }
  double I(int n) { return f->Campo(QStringLiteral("Importe%1").arg(n))->Valor().toDouble(); }
};

TEST_F(CalculosModelo390Pantalla, LaProrrataYSuTipoDelPeriodoQueTieneElTreintaYUnoDeDiciembre) {
  // A first-half period listed first, with another kind, and the current
  // period left on a third one: only the period holding 31 December counts.
  e->Insertar(20, {{"COD", "2014A"}, {"NOM", "A"}, {"INI", 20140101}, {"FIN", 20140630}, {"PRO", 10},
                   {"PROFIN", 20}, {"TIPPRO", 1}});
  // This is the period that must win: it ends on 31 December 2014 and has a final percentage of 80
  // and kind 2. The others would give 20 or 40 and kind 1.
  e->Insertar(20, {{"COD", "2014B"}, {"NOM", "B"}, {"INI", 20140701}, {"FIN", 20141231}, {"PRO", 70},
                   {"PROFIN", 80}, {"TIPPRO", 2}});
  e->Insertar(20, {{"COD", "2015"}, {"NOM", "C"}, {"INI", 20150101}, {"FIN", 20151231}, {"PRO", 30},
                   {"PROFIN", 40}, {"TIPPRO", 1}});
  e->Insertar(6, {{"EJE", "2014B"}, {"SER", "E"}, {"COD", 1}, {"ASI", 1}, {"FEC", 20140901}, {"ASITIP", 1},
                  {"TIPFAC", 1}, {"BIVA1", 1000}, {"PIVA1", 21}, {"CIVA1", 210}});
  // The purchase has 21.00 of tax and is marked in PROIVA, so the final percentage reduces what
  // can be deducted.
  e->Insertar(6, {{"EJE", "2014B"}, {"SER", "R"}, {"COD", 2}, {"ASI", 2}, {"FEC", 20140902}, {"ASITIP", 2},
                  {"TIPFAC", 1}, {"PROIVA", "*"}, {"BIVA1", 100}, {"PIVA1", 21}, {"CIVA1", 21}});
  Calcular(2014);
  EXPECT_EQ(f->ProrrataFinal, 80);
  EXPECT_EQ(f->TipoProrrataCON, 2);
  EXPECT_EQ(T(64), "E");
  EXPECT_EQ(f->Campo(QStringLiteral("Numero47"))->Valor().toDouble(), 80);
  // 21.00 at 80 per cent is 16.80. Amounts are compared as text with two decimals to avoid
  // differences in the last binary digits.
  EXPECT_EQ(QString::number(I(606), 'f', 2), "16.80");
  EXPECT_EQ(QString::number(I(115), 'f', 2), QString::number(I(108), 'f', 2));
  EXPECT_EQ(QString::number(I(116), 'f', 2), "1000.00");
}

TEST_F(CalculosModelo390Pantalla, LasMarcasYLasSeisLineasDeActividades) {
  // There are seven activities for six lines, and they include the special heading 862 and one of
  // kind 4.
  const char* epigrafes[7] = {"659", "862", "721", "911", "501", "502", "503"};
  const int tipos[7] = {1, 2, 2, 4, 1, 1, 3};
  for (int i = 0; i < 7; ++i)
    e->Insertar(49, {{"COD", i + 1}, {"NOM", "Actividad"}, {"TIP", tipos[i]}, {"EPI", epigrafes[i]}});
  // A received invoice with SUB2 marked is enough to set text 70 and leave 71 empty.
  e->Insertar(6, {{"EJE", "2014"}, {"SER", "R"}, {"COD", 1}, {"ASI", 1}, {"FEC", 20140301}, {"ASITIP", 2},
                  {"SUB2", "*"}, {"TIPFAC", 1}, {"BIVA1", 100}, {"PIVA1", 21}, {"CIVA1", 21}});
  Calcular(2014);
  for (int n : {83, 90, 62, 69, 70}) EXPECT_EQ(T(n), "*") << "text " << n;
  for (int n : {1, 63, 71}) EXPECT_EQ(T(n), "") << "text " << n;
  const QStringList claves{T(10), T(11), T(12), T(13), T(14), T(15)};
  EXPECT_EQ(claves, (QStringList{"1", "3", "2", "4", "1", "2"}));
  const QStringList epis{T(16), T(17), T(18), T(19), T(20), T(21)};
  // The heading is left blank for the activity with key 4. The sixth line shows the seventh
  // activity, 503 with key 2, and 502 does not appear.
  EXPECT_EQ(epis, (QStringList{"659", "862", "721", "", "501", "503"}));
}

// With no received invoices, text 71 is marked and 70 is empty; the company's own cash criterion
// must not change that.
TEST_F(CalculosModelo390Pantalla, SinRecibidasDeCajaYConCriterioDeCaja) {
  ParametrosActual().CriterioCaja = true;
  Calcular(2014);
  EXPECT_EQ(T(71), "*");
  EXPECT_EQ(T(70), "");
}

// The declarant's cash-criterion mark (63 yes, 69 no): the company's
// parameter, or an issued invoice of the year under the criterion, whose
// amounts the file then writes in its cash-criterion block. A doubled entry
// or another year's invoice does not count.
TEST_F(CalculosModelo390Pantalla, LaMarcaDeCriterioDeCajaSigueAlParametroOALasEmitidasDelAno) {
  // Marca is the text that must carry the asterisk, 63 or 69. A null Eje means that the case has
  // no invoice at all.
  struct TCaso {
    bool Parametro;
    const char* Eje;
    int Fecha;
    const char* Doble;
    int Marca;
  };
  for (const TCaso& k : {TCaso{false, nullptr, 0, "", 69}, TCaso{true, nullptr, 0, "", 63},
                         TCaso{false, "2014", 20140505, "", 63}, TCaso{false, "2013", 20130505, "", 69},
                         TCaso{false, "2014", 20140505, "*", 69}}) {
    // The cases share one company, so the invoice of the previous case has to go before the next
    // one is tried.
    e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM ") + TEmpresaPantalla::Tabla(6));
    if (k.Eje)
      e->Insertar(6, {{"EJE", k.Eje}, {"SER", "E"}, {"COD", 1}, {"ASI", 1}, {"FEC", k.Fecha}, {"ASITIP", 1},
                      {"SUB2", "*"}, {"DOB", k.Doble}, {"TIPFAC", 1}, {"BIVA1", 100}, {"PIVA1", 21},
                      {"CIVA1", 21}});
    ParametrosActual().CriterioCaja = k.Parametro;
    Calcular(2014);
    // A null Eje can be written to the failure message, because the test library prints null
    // pointers as (null).
    EXPECT_EQ(T(k.Marca), "*") << k.Eje << " " << k.Parametro << " " << k.Doble;
    // The opposite mark must be empty, so a screen that set both would fail.
    EXPECT_EQ(T(k.Marca == 63 ? 69 : 63), "") << k.Eje << " " << k.Parametro << " " << k.Doble;
  }
}

}  // namespace
