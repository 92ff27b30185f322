// Screen 213 on the demonstration company, offscreen and by keyboard: the
// deduction fields a period's year shows, their columns and the form's
// width; the limits copied into their deductions; and the record cycle of
// the return's annexes: opened from a return (a stand-in registered as the
// 2012 return) a changed save or any delete recalculates it and closes the
// annex, an unchanged save only closes it; from the menu the warning when
// the period's ordinary return is stored, and the saved record shown again.

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <gtest/gtest.h>

#include <vector>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "corptax/P213.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/data/RecargaImpuesto.h"
#include "support/AplicacionInstalada.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"

namespace {

// ---- What each year shows ----

struct TCasoAno213 {
  // The year also names the test instance through std::to_string, so two cases with the same year
  // would clash.
  int Ano;
  // The counts add up to the deductions the year shows: 2012 has 17 + 17 + 10 = 44, the figure the
  // form test finds in visible fields.
  std::vector<int> Columnas;  // fields per column
};

class Deducciones213Ano : public ::testing::TestWithParam<TCasoAno213> {};

TEST_P(Deducciones213Ano, CamposYColumnas) {
  const TCasoAno213& c = GetParam();
  std::vector<int> visibles;
  // The numbers go in ascending order. ColocacionDeducciones does the reordering, so this list
  // says which fields are shown and nothing about where.
  for (int n = 1; n <= 71; ++n)
    if (DeduccionVisible(n, c.Ano)) visibles.push_back(n);
  std::vector<int> columnas;
  // The placement must come column by column. A field whose Columna exceeds the columns counted so
  // far opens a new one: for 2008 the 18th field has Columna 2, a second counter starts at 0,
  // becomes 1, and its Fila must be 1.
  for (const TColocacionDeduccion& d : ColocacionDeducciones(visibles)) {
    if (static_cast<int>(columnas.size()) < d.Columna) columnas.push_back(0);
    ++columnas.back();
    EXPECT_EQ(d.Fila, columnas.back()) << d.Numero;
  }
  EXPECT_EQ(columnas, c.Columnas);
}

INSTANTIATE_TEST_SUITE_P(Anos, Deducciones213Ano,
                         ::testing::Values(TCasoAno213{2008, {17, 9}}, TCasoAno213{2009, {17, 9}},
                                           TCasoAno213{2010, {17, 15}}, TCasoAno213{2011, {17, 7}},
                                           TCasoAno213{2012, {17, 17, 10}}, TCasoAno213{2013, {17, 17, 4}},
                                           TCasoAno213{2014, {17, 17, 4}}),
                         [](const auto& i) { return std::to_string(i.param.Ano); });

TEST(Deducciones213, LasPosicionesSonUnaPermutacion) {
  // 72 counters let positions 1 to 71 index directly. 71 numbers fall on 71 slots, so a position
  // used twice, or a 0, leaves another slot at 0 and fails the check below.
  std::vector<int> usadas(72, 0);
  for (int n = 1; n <= 71; ++n) ++usadas[static_cast<std::size_t>(PosicionDeduccion(n))];
  for (int p = 1; p <= 71; ++p) EXPECT_EQ(usadas[static_cast<std::size_t>(p)], 1) << p;
}

TEST(Deducciones213, ElOrdenDe2012YLaSegundaColumnaDe2011) {
  const auto orden = [](int Ano) {
    std::vector<int> v;
    for (int n = 1; n <= 71; ++n)
      if (DeduccionVisible(n, Ano)) v.push_back(n);
    return ColocacionDeducciones(v);
  };
  const std::vector<TColocacionDeduccion> d12 = orden(2012);
  // An ASSERT, because the fixed indexes below, up to 43, would run past a shorter list.
  ASSERT_EQ(d12.size(), 44u);
  // Deduction 40 stands fourth, between 3 and 6, which proves that the order follows the position
  // and not the number.
  const std::vector<int> primeros = {1, 2, 3, 40, 6, 7};
  for (std::size_t i = 0; i < primeros.size(); ++i) EXPECT_EQ(d12[i].Numero, primeros[i]) << i;
  // Index 17 is the 18th field. A column holds 17, so this is the head of the second one.
  EXPECT_EQ(d12[17].Numero, 35);
  EXPECT_EQ(d12[17].Columna, 2);
  EXPECT_EQ(d12[41].Numero, 63);
  EXPECT_EQ(d12[42].Numero, 64);
  EXPECT_EQ(d12[43].Numero, 26);
  EXPECT_EQ(d12[43].Columna, 3);
  const std::vector<TColocacionDeduccion> d11 = orden(2011);
  ASSERT_EQ(d11.size(), 24u);
  EXPECT_EQ(d11[17].Numero, 34);
  EXPECT_EQ(d11[17].Columna, 2);
}

// ---- The screen ----

// The 2012 return as a stand-in: what the annex asked of it.
class TRetornoPrueba : public IRecargaImpuestoSociedades {
 public:
  // Each call leaves its flag in the list, so comparing the whole vector checks both how often the
  // return was read and with what argument.
  void LeerImpuesto(bool Recalcular) override { Lecturas.push_back(Recalcular); }
  void setModeloModificado(bool Modificado) override { Modificado_ = Modificado; }
  std::vector<bool> Lecturas;
  bool Modificado_ = false;
};

// Works on a temporary copy of the installation with four calendar-year periods, P09 to P12, and
// with no stored returns or annex records. Each test then adds the rows its case depends on.
class F213Test : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    Mensajes().Limpiar();
    // A hand-over year of 0 makes the form behave as opened from the menu; the tests that come
    // from a return set it to 2012.
    DatosPrincipal().AnoSOCPaso = 0;
    // The installed company may already hold these codes, so their rows go before the known dates
    // are inserted.
    for (const char* cod : {"P09", "P10", "P11", "P12"}) Sql(QStringLiteral("DELETE FROM \"DEMO020\" WHERE COD = ?"), {QString::fromLatin1(cod)});
    Periodo("P09", 20090101, 20091231);
    Periodo("P10", 20100101, 20101231);
    Periodo("P11", 20110101, 20111231);
    Periodo("P12", 20120101, 20121231);
    Sql(QStringLiteral("DELETE FROM \"DEMO140\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO150\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO166\""));
    ParametrosActual().PeriodoAnterior = QStringLiteral("P10");
  }
  void TearDown() override {
    RegistrarRecargaImpuesto(2012, nullptr);
    DatosPrincipal().AnoSOCPaso = 0;
    if (p) {
      p->close();
      // Deferred deletions are delivered by hand, so that a form which deletes itself on closing
      // is gone before the application shuts down.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    CerrarAplicacion();
  }
  TConexionBD* Demo() { return ConexionLocal(raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO"))); }
  TResultadoSQL Sql(const QString& s, const QVariantList& v = {}) { return Demo()->Ejecutar(s, v); }
  void Periodo(const char* cod, int ini, int fin) {
    Sql(QStringLiteral("INSERT INTO \"DEMO020\" (COD, NOM, INI, FIN) VALUES (?, ?, ?, ?)"),
        {QString::fromLatin1(cod), QString::fromLatin1(cod), ini, fin});
    InicializarPeriodosLeidos();
  }
  // ASSERT_TRUE needs a void function, and its failure leaves this function alone, not the calling
  // test.
  void Abrir() {
    p = new TF213();
    ASSERT_TRUE(MostrarActiva(p));
    QApplication::processEvents();
  }
  // Types the code and leaves the field as a user would, so the form's own exit handling loads the
  // period. Setting the value directly could bypass it.
  void ElegirPeriodo(const char* cod) {
    p->Periodo->Foco();
    Teclado::Teclear(QString::fromLatin1(cod));
    Teclado::Salir();
  }
  static void Escribir(TEntrada* e, const char* texto) {
    e->Foco();
    Teclado::Teclear(QString::fromLatin1(texto));
    Teclado::Salir();
  }
  int Visibles() const {
    int n = 0;
    for (int i = 1; i <= 71; ++i) n += p->Deduccion[i]->isVisible() ? 1 : 0;
    return n;
  }
  // A closed form may be hidden or already destroyed, and both count. Pending deletions are
  // delivered first, and the null check must precede the call through p.
  bool Cerrada() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return p.isNull() || !p->isVisible();
  }
  // Returns -1 when the period has no record, which tells a missing row from a stored 0. The
  // column name is put into the text because an SQL parameter cannot stand for a column.
  double Guardado(const char* columna, const char* periodo) {
    const TResultadoSQL r =
        Sql(QStringLiteral("SELECT %1 FROM \"DEMO166\" WHERE EJE = ?").arg(QLatin1String(columna)), {QString::fromLatin1(periodo)});
    return r.Filas.isEmpty() ? -1 : r.Filas[0][0].toDouble();
  }
  // QPointer turns null when the form is destroyed, which Cerrada and TearDown rely on.
  QPointer<TF213> p;
};

TEST_F(F213Test, ElAnoDelPeriodoDecideCamposAnchoYTitulos) {
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Deducciones para determinadas actividades"));
  // From the menu the previous year's period, with the limit focused.
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), QStringLiteral("P10"));
  // 32 is 17 + 15, the two columns of 2010.
  EXPECT_EQ(Visibles(), 32);
  EXPECT_EQ(p->width(), 680);
  EXPECT_FALSE(p->Deduccion[13]->isVisible());
  EXPECT_TRUE(p->Limite[2]->isVisible());
  EXPECT_EQ(p->Limite[1]->Titulo(), QStringLiteral("Gastos en I + D e innovación"));
  EXPECT_EQ(p->Deduccion[3]->Titulo(), QStringLiteral("Gastos en I + D e innovación (CT)"));

  ElegirPeriodo("P12");
  EXPECT_EQ(Visibles(), 44);
  EXPECT_EQ(p->width(), 1000);
  EXPECT_EQ(p->GrupoDeducciones->width(), 980);
  // Deduction 26 is the last of 2012's 44, so it takes row 10 of column 3: y is 9 * 22 + 20 = 218.
  // Columns are 325 apart, hence x = 8 + 2 * 325 = 658.
  EXPECT_EQ(p->Deduccion[26]->pos(), QPoint(658, 9 * 22 + 20));
  EXPECT_EQ(p->Deduccion[40]->pos(), QPoint(8, 3 * 22 + 20));
  EXPECT_FALSE(p->Limite[2]->isVisible());
  EXPECT_TRUE(p->Limite[3]->isVisible());
  // Limits 2 and 3 take turns in the same place, so one must be hidden whenever the other is
  // shown.
  EXPECT_EQ(p->Limite[3]->x(), p->Limite[2]->x());
  EXPECT_EQ(p->Limite[1]->Titulo(), QStringLiteral("Gastos en investigación y desarrollo"));
  EXPECT_EQ(p->Deduccion[39]->Titulo(), QStringLiteral("VIII Centenario Catedral Santiago (CS)"));

  ElegirPeriodo("P09");
  EXPECT_EQ(Visibles(), 26);
  EXPECT_EQ(p->width(), 680);
  EXPECT_TRUE(p->Deduccion[13]->isVisible());
  EXPECT_EQ(p->Deduccion[13]->Titulo(), QStringLiteral("Alicante 2008. Vuelta al mundo a vela (A08)"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

// Tab walks the shown deductions by slot, as they are placed: down each
// column in turn, whatever their numbers.
TEST_F(F213Test, TabRecorreLasDeduccionesPorSuHueco) {
  Abrir();
  // P12 gives three columns and P10 two, so the second pass also shows that the tab order is
  // rebuilt when the period changes.
  for (const char* periodo : {"P12", "P10"}) {
    ElegirPeriodo(periodo);
    std::vector<int> esperado, recorrido;
    for (int n = 1; n <= 71; ++n)
      if (!p->Deduccion[n]->isHidden()) esperado.push_back(n);
    const std::vector<TColocacionDeduccion> c = ColocacionDeducciones(esperado);
    // The list is reused: it first held the shown numbers in ascending order and now takes them in
    // placement order.
    esperado.clear();
    for (const TColocacionDeduccion& d : c) esperado.push_back(d.Numero);
    p->Deduccion[esperado.front()]->Foco();
    for (std::size_t i = 0; i < esperado.size(); ++i) {
      int enfocada = 0;
      // The focus is on an editor inside the entry, so the entry is found as its ancestor. If no
      // deduction has the focus, 0 is recorded and the comparison fails.
      for (int n = 1; n <= 71; ++n)
        if (p->Deduccion[n]->isAncestorOf(QApplication::focusWidget())) enfocada = n;
      recorrido.push_back(enfocada);
      Teclado::Pulsar(Qt::Key_Tab);
    }
    EXPECT_EQ(recorrido, esperado) << periodo;
  }
}

TEST_F(F213Test, LosLimitesSeCopianEnSusDeducciones) {
  Abrir();
  // An amount typed beforehand shows that the limit replaces it: 250 becomes 1000.
  Escribir(p->Deduccion[3], "250");
  Escribir(p->Limite[1], "1000");
  EXPECT_EQ(p->Deduccion[3]->Valor().toDouble(), 1000.0);
  Escribir(p->Limite[2], "300");
  EXPECT_EQ(p->Deduccion[4]->Valor().toDouble(), 300.0);
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Guardado("DED3", "P10"), 1000.0);
  EXPECT_EQ(Guardado("LIM1", "P10"), 1000.0);
  EXPECT_EQ(Guardado("DED4", "P10"), 300.0);
}

// From the 2012 return: its period, a changed save recalculates it and
// closes; the same record saved unchanged only closes.
TEST_F(F213Test, DesdeLaDeclaracionUnCambioLaRecalculaYCierra) {
  TRetornoPrueba retorno;
  RegistrarRecargaImpuesto(2012, &retorno);
  DatosPrincipal().AnoSOCPaso = 2012;
  DatosPrincipal().AnoSOCActual = QStringLiteral("P12");
  Abrir();
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), QStringLiteral("P12"));
  EXPECT_EQ(Visibles(), 44);
  Escribir(p->Deduccion[1], "500");
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Guardado("DED1", "P12"), 500.0);
  // Exactly one reading, with recalculation asked for; a second call would make the list longer
  // and fail.
  EXPECT_EQ(retorno.Lecturas, std::vector<bool>{true});
  EXPECT_TRUE(retorno.Modificado_);
  EXPECT_EQ(DatosPrincipal().AnoSOCPaso, 0);
  EXPECT_TRUE(Cerrada());
  EXPECT_EQ(Mensajes().Textos(), QStringList());

  // Again from the return, saved without a change: closed, not recalculated.
  retorno = TRetornoPrueba();
  DatosPrincipal().AnoSOCPaso = 2012;
  Abrir();
  EXPECT_EQ(p->Deduccion[1]->Valor().toDouble(), 500.0);
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(retorno.Lecturas.empty());
  EXPECT_EQ(DatosPrincipal().AnoSOCPaso, 0);
  EXPECT_TRUE(Cerrada());
}

TEST_F(F213Test, DesdeLaDeclaracionBorrarSiempreRecalcula) {
  Sql(QStringLiteral("INSERT INTO \"DEMO166\" (EJE, DED1) VALUES ('P12', 10)"));
  TRetornoPrueba retorno;
  RegistrarRecargaImpuesto(2012, &retorno);
  DatosPrincipal().AnoSOCPaso = 2012;
  DatosPrincipal().AnoSOCActual = QStringLiteral("P12");
  Abrir();
  // The answer to the delete confirmation has to be ready before F2 raises the question.
  Mensajes().Responder(true);
  Teclado::Pulsar(Qt::Key_F2);
  EXPECT_EQ(Guardado("DED1", "P12"), -1);
  EXPECT_EQ(retorno.Lecturas, std::vector<bool>{true});
  EXPECT_TRUE(retorno.Modificado_);
  EXPECT_EQ(DatosPrincipal().AnoSOCPaso, 0);
  EXPECT_TRUE(Cerrada());
}

// The return that handed its year over closed meanwhile: nothing is
// recalculated, the hand-over ends.
TEST_F(F213Test, SinLaDeclaracionAbiertaSoloTerminaElPaso) {
  // No return is registered here, so the form has a year handed over but nobody to recalculate.
  DatosPrincipal().AnoSOCPaso = 2012;
  DatosPrincipal().AnoSOCActual = QStringLiteral("P12");
  Abrir();
  Escribir(p->Deduccion[1], "500");
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Guardado("DED1", "P12"), 500.0);
  EXPECT_EQ(DatosPrincipal().AnoSOCPaso, 0);
  EXPECT_TRUE(Cerrada());
}

// From the menu: a stored ordinary return warns after the save and the
// saved record is shown again; a complementary one alone does not warn.
TEST_F(F213Test, DesdeElMenuAvisaSiLaDeclaracionEstaGrabada) {
  // File 140 holds ordinary returns and file 150 complementary ones. P10 gets the first kind and
  // P11 the second, so each period tests one branch.
  Sql(QStringLiteral("INSERT INTO \"DEMO140\" (ANO, DAT, NOMCAS, TEX) VALUES ('P10', 1, 'C0567', '1,00')"));
  Sql(QStringLiteral("INSERT INTO \"DEMO150\" (ANO, DAT, NOMCAS, TEX) VALUES ('P11', 1, 'C0567', '1,00')"));
  Abrir();
  Escribir(p->Deduccion[1], "700");
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), (QStringList{QStringLiteral(
                                     "El Impuesto del ejercicio está grabado|Para aplicar los cambios deberá "
                                     "recalcular el Impuesto")}));
  EXPECT_FALSE(Cerrada());
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), QStringLiteral("P10"));
  EXPECT_EQ(p->Deduccion[1]->Valor().toDouble(), 700.0);

  Mensajes().Limpiar();
  ElegirPeriodo("P11");
  Escribir(p->Deduccion[1], "800");
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Guardado("DED1", "P11"), 800.0);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_FALSE(Cerrada());
}

}  // namespace
