// The detailed-format listings of the cooperatives' abbreviated and PYME
// profit and loss accounts (screens 262 and 268) as members of the
// one-part listings: their 34 printed lines, blank rows and titles, each
// total the formula of the same line on the profit-and-loss screen's
// member; on the local engine and Firebird the worked example listed to
// the cent with an account of the result assigned to line 33 (outside
// groups 6 and 7 only the PYME listing and the comparisons count it), the
// definition lines 35 to 40, and the PYME monthly comparison's account rows
// merged column by column.

#include <QSet>

#include "EstadosPrueba.h"
#include "platform/db/ConexionBD.h"
#include "statements/data/ListadoDetallado.h"
#include "statements/data/MiembrosListadoCooperativa2015.h"
#include "statements/data/PerdidasGananciasCooperativa.h"
#include "support/EjemploEstados2014.h"

namespace {

using namespace estados_prueba;

qint64 C(double v) { return std::llround(v * 100); }

const TRedondeoEstado R(false);

const TMiembroListado& A() { return MiembroListadoPerdidasAbreviadoCooperativa(); }
const TMiembroListado& P() { return MiembroListadoPerdidasPymeCooperativa(); }

TEST(ListadoPerdidasCooperativa, LineasTotalesYTitulos) {
  for (const auto& [m, e, pyme] : {std::tuple{&A(), &MiembroPerdidasGananciasAbreviadoCooperativa(), false},
                                   std::tuple{&P(), &MiembroPerdidasGananciasPymeCooperativa(), true}}) {
    EXPECT_EQ(m->Lineas, 40);
    EXPECT_EQ(m->Lados, 0);
    ASSERT_EQ(m->Impresas.size(), 34);
    // The texts and the totals are the screen's lines.
    QSet<int> totales;
    for (int i = 0; i < 34; ++i) {
      const TLineaListado& l = m->Impresas.at(i);
      EXPECT_EQ(l.Numero, i + 1);
      EXPECT_EQ(l.Texto, e->Lineas.at(i).Titulo) << l.Numero;
      EXPECT_EQ(l.Total, e->Lineas.at(i).Total) << l.Numero;
      EXPECT_EQ(!l.Antes.isEmpty(), l.Numero == 21 || l.Numero == 31 || l.Numero == 34) << l.Numero;
    }
    ASSERT_EQ(m->Totales.size(), e->Totales.size());
    for (int t = 0; t < m->Totales.size(); ++t) {
      EXPECT_EQ(m->Totales.at(t).Numero, e->Totales.at(t).Nombre.mid(1).toInt());
      QList<int> terminos;
      for (const QString& c : e->Totales.at(t).Componentes) terminos << c.mid(1).toInt();
      EXPECT_EQ(m->Totales.at(t).Componentes, terminos) << m->Totales.at(t).Numero;
    }
    EXPECT_EQ(m->RangoEnImportes, !pyme);
    EXPECT_EQ(m->VolcadoPorClave, !pyme);
    EXPECT_FALSE(m->SinUltimaFilaAnual);
    EXPECT_EQ(m->PosicionImporteAnual, 550);
    EXPECT_EQ(m->DobleTotal, (std::array<bool, 3>{{true, true, true}}));
    EXPECT_EQ(m->CamposFicTemporal, "I_LIN*,S100_TEX1,R_IMP1,S50_TEX2,R_IMP2");
    EXPECT_EQ(m->AyudaCuentaNoAsignada, "Puede configurar la cuenta en el botón F9");
    const QString s = QStringLiteral("_%1").arg(m->Pantalla);
    EXPECT_EQ(m->NombreFicTemporal, "FicTemporal" + s);
    EXPECT_EQ(m->NombreFicInforme, "FicInformeComparativo" + s);
  }
  EXPECT_EQ(A().Pantalla, 262);
  EXPECT_EQ(A().Tipo, 25);
  EXPECT_EQ(A().Paso, 16);
  EXPECT_EQ(P().Pantalla, 268);
  EXPECT_EQ(P().Tipo, 29);
  EXPECT_EQ(P().Paso, 20);
  EXPECT_EQ(TituloListadoDetallado(A(), 1, "2014"), "Pérdidas y Ganancias abreviada. Ejercicio 2014");
  EXPECT_EQ(TituloListadoDetallado(A(), 2, "2014"), "Pérdidas y Ganancias abreviada. Comparativo anual");
  EXPECT_EQ(TituloListadoDetallado(P(), 3, "2014"), "Pérdidas y Ganancias de PYMES. Comparativo mensual 2014");
  EXPECT_EQ(A().MensajePeriodo, "Deberá indicar el periodo contable");
  EXPECT_EQ(P().MensajePeriodo, "Déberar indicar le periodo contable");
  EXPECT_EQ(P().Impresas.at(1).Texto, "2. Variación de existencias");
  EXPECT_EQ(A().Impresas.at(32).Texto, "20. Impuestos sobre beneficios");
}

// The annual amounts of the abbreviated listing read groups 6 and 7 only,
// from the journal; the check always does; the PYME listing's amounts
// read every account.
TEST(ListadoPerdidasCooperativa, RangoDeLosImportesAnuales) {
  TSeleccionListado s;
  s.Periodo = QStringLiteral("2014");
  s.Desde = s.InicioPeriodo = 20140101;
  s.Hasta = 20141231;
  const auto texto = [](const TCadenaFiltro& f) {
    QStringList r;
    for (const TCondicion& c : f.Condiciones()) r << c.ColumnasComparadas();
    return r.join(QLatin1Char('|'));
  };
  EXPECT_TRUE(texto(CondicionListado(A(), s, TLecturaListado::Importes, false)).contains(QStringLiteral("CTA")));
  EXPECT_FALSE(texto(CondicionListado(A(), s, TLecturaListado::Importes, true)).contains(QStringLiteral("CTA")));
  EXPECT_FALSE(texto(CondicionListado(A(), s, TLecturaListado::Comparativo, false)).contains(QStringLiteral("CTA")));
  EXPECT_FALSE(texto(CondicionListado(P(), s, TLecturaListado::Importes, false)).contains(QStringLiteral("CTA")));
  EXPECT_TRUE(texto(CondicionListado(P(), s, TLecturaListado::Comprobacion, false)).contains(QStringLiteral("CTA")));
}

class ListadoPerdidasCooperativasBD : public Estados {
 protected:
  void Preparar(QList<TDefinicionEjemplo> Definiciones = {}) {
    LlenarEmpresaPequena([this](int f, const QVariantMap& fila) { Fila(f, fila); });
    QString error;
    ASSERT_TRUE(PrepararEjemplo2014(*a, error)) << error.toStdString();
    if (Definiciones.isEmpty())
      for (int tipo : {25, 29})
        Definiciones << TDefinicionEjemplo{tipo, 1, "70"} << TDefinicionEjemplo{tipo, 6, "60"}
                     << TDefinicionEjemplo{tipo, 33, "129"};
    EscribirDefinicionesEjemplo(Definiciones);
    ReiniciarPeriodos();
    Mensajes().Limpiar();
  }
  static TSeleccionListado Anual(int Nivel) {
    TSeleccionListado s;
    s.Periodo = QStringLiteral("2014");
    s.Desde = s.InicioPeriodo = 20140101;
    s.Hasta = 20141231;
    s.Nivel = Nivel;
    s.SinImportes = false;
    return s;
  }
  QList<TSlotListado> Slots() {
    TPeriodoListado elegido;
    QList<TPeriodoListado> anteriores;
    EXPECT_TRUE(TLectorListado::LeerPeriodos(QStringLiteral("2014"), elegido, anteriores));
    return SlotsListado(elegido, anteriores);
  }
  // The annual listing after its check, which passes, or reports
  // NoAsignada.
  QStringList Anuales(const TMiembroListado& m, const TSeleccionListado& s, const QString& NoAsignada = {}) {
    TLectorListado lector(*a, R);
    TSlotListado slot = Slots().first();
    const TDefinicionListado d = TLectorListado::LeerDefinicion(m);
    EXPECT_EQ(lector.ComprobarCuentasAsignadas(m, d, slot, s), NoAsignada.isEmpty()) << m.Pantalla;
    EXPECT_EQ(slot.CuentaError, NoAsignada) << m.Pantalla;
    QStringList r;
    for (const TFilaAnualListado& f : CalcularListadoAnual(lector, m, d, slot, s, R))
      r << f.Texto.trimmed() + '=' + QString::number(C(f.Importe));
    return r;
  }
  QMap<QString, TColumnasListado> Comparativo(const TMiembroListado& m, const TSeleccionListado& s, bool Mensual) {
    TLectorListado lector(*a, R);
    QList<TSlotListado> ranuras = Slots();
    const TComparativoListado c = CalcularComparativo(lector, m, TLectorListado::LeerDefinicion(m), ranuras, s, Mensual, R);
    QMap<QString, TColumnasListado> r;
    for (const TFilaComparativoListado& f : ConstruirListadoComparativo(m, c, false))
      if (!f.Texto.trimmed().isEmpty()) r.insert(f.Texto.trimmed(), f.Importes);
    return r;
  }
};

// The abbreviated annual listing leaves 129 out (line 33 not listed) and
// ends with its blank row; the PYME one counts it, its result then 0.
TEST_P(ListadoPerdidasCooperativasBD, AnualAlCentimo) {
  Preparar();
  EXPECT_EQ(Anuales(A(), Anual(1)),
            (QStringList{"1. Importe neto de la cifra de negocios=100000", "=0", "4. Aprovisionamientos=-50000", "=0",
                         "b) Otros aprovisionamientos=-50000", "=0", "=0", "A) RESULTADO DE EXPLOTACIÓN=50000", "=0",
                         "C) RESULTADO ANTES DE IMPUESTOS=50000", "=0", "=0", "D) RESULTADO DEL EJERCICIO=50000",
                         "=0"}));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  const QStringList p = Anuales(P(), Anual(1));
  EXPECT_TRUE(p.contains("18. Impuesto sobre beneficios=-50000")) << p.join('|').toStdString();
  // Its result at 0 is not listed (no amounts asked for).
  for (const QString& x : p) EXPECT_FALSE(x.startsWith("D) RESULTADO")) << x.toStdString();
}

// The comparisons read every account: line 33 holds 129's movements
// (opening credit, its distribution, the closing debit) in both listings.
TEST_P(ListadoPerdidasCooperativasBD, ComparativoAnualConElResultado) {
  Preparar();
  for (const TMiembroListado* m : {&A(), &P()}) {
    const QMap<QString, TColumnasListado> c = Comparativo(*m, Anual(1), false);
    const QString l33 = m == &A() ? "20. Impuestos sobre beneficios" : "18. Impuesto sobre beneficios";
    ASSERT_TRUE(c.contains(l33)) << m->Pantalla;
    EXPECT_EQ(C(c.value(l33)[0]), -50000) << m->Pantalla;
    EXPECT_EQ(C(c.value("D) RESULTADO DEL EJERCICIO")[0]), 0) << m->Pantalla;
    EXPECT_EQ(C(c.value("1. Importe neto de la cifra de negocios")[1]), 30000) << m->Pantalla;
  }
}

// A definition line 35 to 40 shows in no listing, so it assigns nothing:
// the check reports its account rather than let its amount vanish.
TEST_P(ListadoPerdidasCooperativasBD, LineasNoListadas) {
  Preparar({{25, 1, "70"}, {25, 38, "60"}, {29, 1, "70"}, {29, 40, "60"}});
  for (const TMiembroListado* m : {&A(), &P()}) {
    const QStringList f = Anuales(*m, Anual(4), QStringLiteral("60000000"));
    for (const QString& x : f) EXPECT_FALSE(x.startsWith("600")) << x.toStdString();
    EXPECT_TRUE(f.contains("D) RESULTADO DEL EJERCICIO=100000")) << f.join('|').toStdString();
  }
  EscribirDefinicionesEjemplo({{25, 1, "70"}, {29, 1, "70"}});
  TLectorListado lector(*a, R);
  TSlotListado slot = Slots().first();
  EXPECT_FALSE(lector.ComprobarCuentasAsignadas(A(), TLectorListado::LeerDefinicion(A()), slot, Anual(1)));
  EXPECT_EQ(slot.CuentaError, QStringLiteral("60000000"));
}

// The PYME monthly comparison at "Grupo": two subaccounts of one group
// give one row with both months and their sum; at "Subcuenta" a
// subaccount whose months cancel keeps its row with nothing in IMP13.
TEST_P(ListadoPerdidasCooperativasBD, MensualPymeColumnaAColumna) {
  Preparar();
  Asiento("2014", "A", 90, 20140310, {{"60000000", 40, 0}, {"57200000", 0, 40}});
  Asiento("2014", "A", 91, 20140520, {{"60000001", 25, 0}, {"57200000", 0, 25}});
  Asiento("2014", "A", 92, 20140311, {{"62900000", 0, 10}, {"57200000", 10, 0}});
  Asiento("2014", "A", 93, 20140521, {{"62900000", 10, 0}, {"57200000", 0, 10}});
  EscribirDefinicionesEjemplo({{29, 1, "70"}, {29, 6, "60"}, {29, 13, "62"}, {29, 33, "129"}});
  TLectorListado lector(*a, R);
  QList<TSlotListado> ranuras = Slots();
  const TDefinicionListado d = TLectorListado::LeerDefinicion(P());
  TComparativoListado grupo = CalcularComparativo(lector, P(), d, ranuras, Anual(2), true, R);
  const QMap<QString, TComparativoListado::TCuenta> seis = grupo.Cuentas.value(6);
  ASSERT_EQ(seis.keys(), QStringList{"6"});
  EXPECT_EQ(C(seis.value("6").Importes[2]), -4000);
  EXPECT_EQ(C(seis.value("6").Importes[4]), -2500);
  // The year's own purchase of 500.00 beside them in column 13.
  EXPECT_EQ(C(seis.value("6").Importes[12]), -56500);
  TComparativoListado sub = CalcularComparativo(lector, P(), d, ranuras, Anual(6), true, R);
  const QMap<QString, TComparativoListado::TCuenta> trece = sub.Cuentas.value(13);
  ASSERT_TRUE(trece.contains("62900000"));
  EXPECT_EQ(C(trece.value("62900000").Importes[2]), 1000);
  EXPECT_EQ(C(trece.value("62900000").Importes[4]), -1000);
  EXPECT_EQ(trece.value("62900000").Importes[12], 0.0);
}

INSTANTIATE_TEST_SUITE_P(Motores, ListadoPerdidasCooperativasBD, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace
