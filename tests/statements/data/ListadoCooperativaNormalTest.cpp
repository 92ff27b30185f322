// The detailed-format listing of the normal cooperative balance sheet
// (screen 276) as a member of the two-sided listings: its printed lines,
// totals and blank rows against the balance sheet's table; on the local
// engine and Firebird the worked example of 2013 and 2014 listed "Sin
// Detallar" and at "Cuenta" to the cent, the annual comparison, an
// account of the closing entry only, one of group 4 on no line, and lines
// 72 to 99 summed, counted as assigned and never listed.

#include "EstadosPrueba.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/TransaccionBD.h"
#include "statements/data/BalanceNormalCooperativa.h"
#include "statements/data/ListadoDetallado.h"
#include "statements/data/MiembrosListadoCooperativa.h"
#include "support/EjemploCooperativaNormal.h"
#include "support/EjemploEstados2014.h"

namespace {

using namespace estados_prueba;

qint64 C(double v) { return std::llround(v * 100); }

const TRedondeoEstado R(false);

const TMiembroListado& M() { return MiembroListadoBalanceNormalCooperativa(); }

TEST(ListadoCooperativaNormal, LineasDeLaTablaDelBalance) {
  const TMiembroListado& m = M();
  EXPECT_EQ(m.Pantalla, 276);
  EXPECT_EQ(m.Tipo, 31);
  EXPECT_EQ(m.Paso, 1058);
  ASSERT_EQ(m.Impresas.size(), 148);
  int i = 0;
  for (int lado : {1, 2})
    for (const TLineaCooperativa& l : LineasBalanceNormalCooperativa(lado)) {
      const TLineaListado& x = m.Impresas.at(i++);
      EXPECT_EQ(x.Numero, (lado - 1) * 100 + l.Numero);
      EXPECT_EQ(x.Texto, QString::fromUtf8(l.Texto));
      EXPECT_EQ(x.Total, l.Total) << x.Numero;
      EXPECT_EQ(!x.Antes.isEmpty(), QList<int>({32, 71, 125, 148, 177}).contains(x.Numero)) << x.Numero;
    }
  // The formulas in the table's order, as the screen's member applies them.
  const TMiembroEstado& e = MiembroBalanceNormalCooperativa();
  ASSERT_EQ(m.Totales.size(), e.Totales.size());
  for (int t = 0; t < m.Totales.size(); ++t) {
    const QString nombre = e.Totales.at(t).Nombre;
    EXPECT_EQ(m.Totales.at(t).Numero, (nombre.startsWith(QLatin1String("CP")) ? 100 : 0) + nombre.mid(2).toInt());
    EXPECT_EQ(m.Totales.at(t).Componentes.size(), e.Totales.at(t).Componentes.size());
  }
  EXPECT_EQ(TituloListadoDetallado(m, 1, "2014"), "Balance de Situación Normal. Periodo Contable 2014");
  EXPECT_EQ(TituloListadoDetallado(m, 2, "2014"), "Balance de Situación Normal. Comparativo anual");
  EXPECT_EQ(TituloListadoDetallado(m, 3, "2014"), "Balance de Situación Normal. Comparativo mensual 2014");
  EXPECT_EQ(m.NombreFicTemporal, "FicListado_276");
  EXPECT_EQ(m.TituloInformeAnual, "Balance normal Detallado");
  EXPECT_EQ(m.TituloInforme, "Balance de Situación");
  EXPECT_EQ(m.NombreFicPartidas, "FicPartidas_276");
  EXPECT_EQ(m.NombreFicTemporalCtas, "FicTemporalCta_276");
  EXPECT_EQ(m.NombreFicInforme, "FicInformeComparativo_276");
  EXPECT_EQ(m.AyudaCuentaNoAsignada, "Puede configurar la cuenta en el botón de configuración");
}

QStringList Columna(const QList<TFilaDobleListado>& f, int Lado) {
  QStringList r;
  for (const TFilaDobleListado& x : f) {
    if (Lado == 1 && x.Con1) r << x.Texto1 + '=' + QString::number(C(x.Importe1));
    if (Lado == 2 && x.Con2) r << x.Texto2 + '=' + QString::number(C(x.Importe2));
  }
  return r;
}

class ListadoCooperativaBD : public Estados {
 protected:
  void Preparar(const QList<TDefinicionEjemplo>& Definiciones = DefinicionesCooperativaNormal()) {
    LlenarEmpresaPequena([this](int f, const QVariantMap& fila) { Fila(f, fila); });
    QString error;
    ASSERT_TRUE(PrepararEjemplo2014(*a, error)) << error.toStdString();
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
  QList<TFilaDobleListado> Listar(const TSeleccionListado& s) {
    TLectorListado lector(*a, R);
    TSlotListado slot = Slots().first();
    const TDefinicionListado d = TLectorListado::LeerDefinicion(M());
    EXPECT_TRUE(lector.ComprobarCuentasAsignadas(M(), d, slot, s));
    return CalcularListadoAnualDoble(lector, M(), d, slot, s, R);
  }
};

TEST_P(ListadoCooperativaBD, SinDetallarAlCentimo) {
  Preparar();
  const QList<TFilaDobleListado> f = Listar(Anual(1));
  EXPECT_EQ(f.size(), 26);
  EXPECT_EQ(Columna(f, 1), (QStringList{"=0", "B) ACTIVO CORRIENTE=251000", "=0",
                                        "VII. Efectivo y otros activos líquidos equivalentes=251000", "=0",
                                        "1. Tesorería=251000", "=0", "=0", "TOTAL ACTIVO (A + B)=251000", "=0"}));
  EXPECT_EQ(Columna(f, 2),
            (QStringList{"A) PATRIMONIO NETO=180000", "=0", "A-1) Fondos propios=180000", "=0", "I. Capital=100000",
                         "=0", "1. Capital cooperativo suscrito=100000", "=0", "II. Reservas=30000", "=0",
                         "5. Otras reservas=30000", "=0", "V. Resultado de la cooperativa=50000", "=0", "=0",
                         "C) PASIVO CORRIENTE=71000", "=0", "VII. Acreedores comerciales y otras cuentas a pagar=71000",
                         "=0", "1. Proveedores=60500", "=0", "6. Otras deudas con las Administraciones Públicas=10500",
                         "=0", "=0", "TOTAL PATRIMONIO NETO Y PASIVO (A + B + C)=251000", "=0"}));
}

// At "Cuenta" line 74 lists 477 with 210.00, not the "*" code 472
// (−105.00), while the line shows 105.00.
TEST_P(ListadoCooperativaBD, CuentaSinElCodigoNegativoDelAsterisco) {
  Preparar();
  const QStringList pasivo = Columna(Listar(Anual(4)), 2);
  const int linea = pasivo.indexOf("6. Otras deudas con las Administraciones Públicas=10500");
  ASSERT_GE(linea, 0);
  ASSERT_LT(linea + 1, pasivo.size());
  EXPECT_TRUE(pasivo.at(linea + 1).startsWith("          477 ")) << pasivo.at(linea + 1).toStdString();
  EXPECT_TRUE(pasivo.at(linea + 1).endsWith("=21000")) << pasivo.at(linea + 1).toStdString();
  for (const QString& x : pasivo) EXPECT_FALSE(x.startsWith("          472")) << x.toStdString();
}

// The annual comparison: 2014 and 2013 side by side.
TEST_P(ListadoCooperativaBD, ComparativoAnual) {
  Preparar();
  TLectorListado lector(*a, R);
  QList<TSlotListado> ranuras = Slots();
  const TComparativoListado c =
      CalcularComparativo(lector, M(), TLectorListado::LeerDefinicion(M()), ranuras, Anual(1), false, R);
  const QList<TFilaComparativoListado> filas = ConstruirListadoComparativo(M(), c, false);
  bool hallada = false;
  for (const TFilaComparativoListado& f : filas)
    if (f.Texto == QStringLiteral("1. Tesorería")) {
      hallada = true;
      EXPECT_EQ(C(f.Importes[0]), 251000);
      EXPECT_EQ(C(f.Importes[1]), 130000);
      EXPECT_EQ(C(f.Importes[2]), 0);
    }
  EXPECT_TRUE(hallada);
}

// The check: an account of the closing entry only passes (kind 5 left
// out); one of group 4 on no line stops it, named; an
// account on line 72 (never listed) counts as assigned and its amount
// shows in no row.
TEST_P(ListadoCooperativaBD, ComprobacionYLineasNoListadas) {
  Preparar({{31, 42, "43"}, {31, 50, "*47"}, {31, 69, "57"}, {31, 104, "100"}, {31, 111, "113"}, {31, 116, "129"},
            {31, 174, "*47"}, {31, 180, "40"}});
  Asiento("2014", "A", 95, 20141231, {{"55500000", 5, 0}, {"57200000", 0, 5}}, "", 5);
  TLectorListado lector(*a, R);
  TSlotListado slot = Slots().first();
  const TDefinicionListado d = TLectorListado::LeerDefinicion(M());
  // Line 180 is listed nowhere: its account would vanish, so the check
  // reports it.
  EXPECT_FALSE(lector.ComprobarCuentasAsignadas(M(), d, slot, Anual(1)));
  EXPECT_EQ(slot.CuentaError, QStringLiteral("40000001"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  const QStringList pasivo = Columna(CalcularListadoAnualDoble(lector, M(), d, slot, Anual(4), R), 2);
  for (const QString& x : pasivo) EXPECT_FALSE(x.contains("400 ")) << x.toStdString();
  EscribirDefinicionesEjemplo({{31, 42, "43"}, {31, 50, "*47"}, {31, 69, "57"}, {31, 104, "100"}, {31, 111, "113"},
                               {31, 116, "129"}, {31, 174, "*47"}});
  TSlotListado otro = Slots().first();
  EXPECT_FALSE(lector.ComprobarCuentasAsignadas(M(), TLectorListado::LeerDefinicion(M()), otro, Anual(1)));
  EXPECT_EQ(otro.CuentaError, QStringLiteral("40000001"));
  EXPECT_TRUE(MensajeCuentaNoAsignada(otro.CuentaError, "2014").startsWith("La cuenta 40000001 "));
}

// ---- The profit and loss listing (screen 277) ----

const TMiembroListado& P() { return MiembroListadoPerdidasNormalCooperativa(); }

TEST(ListadoCooperativaNormal, PerdidasLineasDeLaTabla) {
  const TMiembroListado& m = P();
  EXPECT_EQ(m.Pantalla, 277);
  EXPECT_EQ(m.Tipo, 32);
  EXPECT_EQ(m.Paso, 23);
  EXPECT_EQ(m.Lineas, 100);
  ASSERT_EQ(m.Impresas.size(), 61);
  EXPECT_EQ(m.Impresas.first().Antes, (QStringList{"A) OPERACIONES CONTINUADAS", ""}));
  EXPECT_EQ(m.Impresas.at(59).Antes, (QStringList{"", "B) OPERACIONES INTERRUMPIDAS"}));
  for (int n : {35, 56, 61}) EXPECT_EQ(m.Impresas.at(n - 1).Antes, QStringList{QString()}) << n;
  EXPECT_EQ(m.Totales.size(), 18);
  EXPECT_EQ(m.Totales.at(7).Numero, 35);
  EXPECT_TRUE(m.SinUltimaFilaAnual);
  EXPECT_EQ(TituloListadoDetallado(m, 1, "2014"), "Pérdidas y Ganancias Normal. Ejercicio 2014");
  EXPECT_EQ(TituloListadoDetallado(m, 2, "2014"), "Pérdidas y Ganancias Normal. Comparativo anual");
  EXPECT_EQ(m.NombreFicTemporal, "FicListado_277");
}

TEST_P(ListadoCooperativaBD, PerdidasSinDetallarYPorCuenta) {
  Preparar();
  TLectorListado lector(*a, R);
  TSlotListado slot = Slots().first();
  const TDefinicionListado d = TLectorListado::LeerDefinicion(P());
  EXPECT_TRUE(lector.ComprobarCuentasAsignadas(P(), d, slot, Anual(1)));
  QStringList filas;
  for (const TFilaAnualListado& f : CalcularListadoAnual(lector, P(), d, slot, Anual(1), R))
    filas << f.Texto + '=' + QString::number(C(f.Importe));
  EXPECT_EQ(filas, (QStringList{"A) OPERACIONES CONTINUADAS=0",
                                "=0",
                                "1. Importe neto de la cifra de negocios=100000",
                                "=0",
                                "  a) Ventas=100000",
                                "=0",
                                "4. Aprovisionamientos=-50000",
                                "=0",
                                "  a) Consumo de mercaderías=-50000",
                                "=0",
                                "=0",
                                "A.1 RESULTADO DE EXPLOTACIÓN=50000",
                                "=0",
                                "A.3) RESULTADO ANTES DE IMPUESTOS=50000",
                                "=0",
                                "A.4) RESULTADO DEL EJERCICIO PROCEDENTE DE OPERACIONES CONTINUADAS=50000",
                                "=0",
                                "=0",
                                "A.5) RESULTADO DEL EJERCICIO=50000"}));
  // At "Cuenta" the accounts under their lines, five blanks before.
  filas.clear();
  for (const TFilaAnualListado& f : CalcularListadoAnual(lector, P(), d, slot, Anual(4), R))
    filas << f.Texto + '=' + QString::number(C(f.Importe));
  const int ventas = filas.indexOf("  a) Ventas=100000");
  ASSERT_GE(ventas, 0);
  EXPECT_TRUE(filas.at(ventas + 1).startsWith("     700 ")) << filas.at(ventas + 1).toStdString();
  EXPECT_TRUE(filas.at(ventas + 1).endsWith("=100000"));
}

// "-7" turns group 7's credits negative; accounts only on line 35 give
// way to its formula, and the check reports them (their amount shows
// nowhere); an account of group 8 on no line passes the check, one of
// group 6 fails it.
TEST_P(ListadoCooperativaBD, PerdidasSignosTotalesYComprobacion) {
  Preparar({{32, 2, "-7"}, {32, 7, "600"}, {32, 35, "62"}});
  Asiento("2014", "A", 90, 20140701, {{"62000000", 100, 0}, {"80000000", 7, 0}, {"57200000", 0, 107}});
  TLectorListado lector(*a, R);
  TSlotListado slot = Slots().first();
  const TDefinicionListado d = TLectorListado::LeerDefinicion(P());
  EXPECT_FALSE(lector.ComprobarCuentasAsignadas(P(), d, slot, Anual(1)));
  EXPECT_EQ(slot.CuentaError, QStringLiteral("62000000"));
  QMap<QString, qint64> importes;
  for (const TFilaAnualListado& f : CalcularListadoAnual(lector, P(), d, slot, Anual(1), R))
    if (!f.Texto.isEmpty()) importes.insert(f.Texto, C(f.Importe));
  EXPECT_EQ(importes.value("  a) Ventas"), -100000);
  EXPECT_EQ(importes.value("A.1 RESULTADO DE EXPLOTACIÓN"), -150000);
  EscribirDefinicionesEjemplo({{32, 2, "700"}, {32, 7, "600"}});
  TSlotListado otro = Slots().first();
  EXPECT_FALSE(lector.ComprobarCuentasAsignadas(P(), TLectorListado::LeerDefinicion(P()), otro, Anual(1)));
  EXPECT_EQ(otro.CuentaError, QStringLiteral("62000000"));
}

// The statements of the annual listing at "Subcuenta" and of both
// comparisons stay the same with 300 more subaccounts and 2,000 more
// journal lines.
TEST_P(ListadoCooperativaBD, SentenciasNoCrecen) {
  Preparar();
  const auto corrida = [&] {
    TLectorListado lector(*a, R);
    const TDefinicionListado d = TLectorListado::LeerDefinicion(M());
    QList<TSlotListado> ranuras = Slots();
    const int antes = ConexionPrograma()->SentenciasEjecutadas;
    CalcularListadoAnualDoble(lector, M(), d, ranuras.first(), Anual(6), R);
    CalcularComparativo(lector, M(), d, ranuras, Anual(6), false, R);
    CalcularComparativo(lector, M(), d, ranuras, Anual(6), true, R);
    return ConexionPrograma()->SentenciasEjecutadas - antes;
  };
  corrida();
  const int pocas = corrida();
  {
    TTransaccionBD t(bd->Conexion());
    for (int i = 1; i <= 1000; ++i) {
      const QString cta = QStringLiteral("4309%1").arg(i % 300 + 1, 4, 10, QLatin1Char('0'));
      Fila(7, {{"EJE", "2014"}, {"SER", "V"}, {"COD", 7000 + i}, {"LIN", 1}, {"FEC", 20140601}, {"CTA", cta},
               {"DEB", 1.0}, {"HAB", 0.0}, {"DOB", ""}, {"ASITIP", 0}});
      Fila(7, {{"EJE", "2014"}, {"SER", "V"}, {"COD", 7000 + i}, {"LIN", 2}, {"FEC", 20140601}, {"CTA", "57200000"},
               {"DEB", 0.0}, {"HAB", 1.0}, {"DOB", ""}, {"ASITIP", 0}});
      if (i <= 300) Fila(415, {{"COD", cta}, {"NOM", QStringLiteral("Cliente %1").arg(i)}});
    }
    ASSERT_TRUE(t.Confirmar()) << t.Error().toStdString();
  }
  EXPECT_EQ(corrida(), pocas);
}

INSTANTIATE_TEST_SUITE_P(Motores, ListadoCooperativaBD, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace
