// The abbreviated profit and loss account on the statement engine: its
// member table (29 lines in order, the hidden boxes 30 to 65, the totals
// in order, the Modelo 200 breakdowns), and on the local engine and
// Firebird the worked example to the cent with its document 6, the stock
// regularisation that stays in the sums, a hidden line's account, the
// unassigned account of the check, definition rows that name no box, and
// a statement count that does not grow with the journal.

#include "EstadosPrueba.h"
#include "platform/db/TransaccionBD.h"
#include "statements/data/BalancePyme.h"
#include "statements/data/CalculoEstado.h"
#include "statements/data/PerdidasGananciasAbreviado.h"

namespace {

using namespace estados_prueba;

qint64 C(double v) { return std::llround(v * 100); }

const TMiembroEstado& M() { return MiembroPerdidasGananciasAbreviado(); }

// ---- The member table ----

TEST(PerdidasGananciasAbreviado, LineasEnOrdenYCasillasOcultas) {
  QStringList visibles, ocultas;
  for (const TLineaMiembro& l : M().Lineas) (l.Oculta ? ocultas : visibles) << l.Nombre;
  EXPECT_EQ(visibles, (QStringList{"C01", "C02", "C03", "C04", "C05", "C06", "C07", "C08", "C09", "C10",
                                   "C11", "C23", "C22", "C12", "C25", "C24", "C13", "C14", "C15", "C16",
                                   "C17", "C29", "C26", "C27", "C28", "C18", "C19", "C20", "C21"}));
  // The hidden boxes follow the visible ones, so C01 comes first in the
  // component order and is the box always stored.
  ASSERT_EQ(ocultas.size(), 36);
  EXPECT_EQ(ocultas.first(), "C30");
  EXPECT_EQ(ocultas.last(), "C65");
  EXPECT_EQ(M().Lineas.first().Nombre, "C01");
  for (const TLineaMiembro& l : M().Lineas) EXPECT_EQ(l.Pagina != 0, !l.Oculta) << l.Nombre.toStdString();
  // The definitions fill the ledger lines and hidden 30 to 58, never a
  // total nor the dialog's subtotals 59 to 65.
  QList<int> definidas;
  for (const TLineaMiembro& l : M().Lineas)
    if (l.Definicion != 0) {
      EXPECT_EQ(l.Definicion, l.Nombre.mid(1).toInt()) << l.Nombre.toStdString();
      EXPECT_FALSE(l.Total) << l.Nombre.toStdString();
      definidas << l.Definicion;
    }
  std::sort(definidas.begin(), definidas.end());
  QList<int> esperadas = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 20, 22, 23, 24, 26, 27, 28};
  for (int n = 30; n <= 58; ++n) esperadas << n;
  EXPECT_EQ(definidas, esperadas);
  QMap<QString, TLineaMiembro> porNombre;
  for (const TLineaMiembro& l : M().Lineas) porNombre.insert(l.Nombre, l);
  EXPECT_EQ(porNombre["C24"].Titulo, QStringLiteral("a) Imputación de subvenciones y donaciones "));
  EXPECT_EQ(porNombre["C23"].Titulo, QStringLiteral("12. Diferencia negativa de combinaciones de negocio"));
  EXPECT_EQ(porNombre["C29"].Titulo, QStringLiteral("19. Otros ingresos y gastos de carácter financiero"));
  EXPECT_EQ(porNombre["C20"].Titulo, QStringLiteral("20. Impuestos sobre beneficios"));
  EXPECT_EQ(porNombre["C35"].Titulo, QStringLiteral("Seguridad social a cargo de la empresa "));
  EXPECT_EQ(porNombre["C58"].Titulo, QStringLiteral("Provisiones"));
  for (const char* n : {"C12", "C18", "C19", "C21"}) EXPECT_TRUE(porNombre[n].Negrita) << n;
  for (const char* n : {"C24", "C13", "C26", "C27", "C28"}) EXPECT_TRUE(porNombre[n].Sangria) << n;
  for (const char* n : {"C12", "C25", "C29", "C18", "C19", "C21"}) EXPECT_TRUE(porNombre[n].Total) << n;
  EXPECT_EQ(M().Pantalla, 23);
  EXPECT_EQ(M().Documento, 6);
  EXPECT_EQ(M().Tipo, 15);
  EXPECT_EQ(M().Paso, 5);
  EXPECT_EQ(M().TipoAsientoExcluido, 4);
  EXPECT_EQ(M().TextoProgreso, QStringLiteral("Calculando cuenta de pérdidas y ganancias"));
  EXPECT_EQ(M().Informe, "PyG");
  EXPECT_EQ(M().Descarga, "CUENTAS2010ABREVIADO");
  EXPECT_EQ(M().NombrePdf, QStringLiteral("Cuenta de Pérdidas y Ganancias de Abreviada "));
  EXPECT_EQ(M().AsuntoCorreo, QStringLiteral("Cuenta de Pérdidas y Ganancias Abreviada. Periodo Contable "));
  EXPECT_TRUE(M().TotalActivo.isEmpty());
  EXPECT_TRUE(ModoSinContabilidad(M(), QStringLiteral("VEROVA"), 0));
  EXPECT_TRUE(ModoSinContabilidad(M(), QStringLiteral("DUVURO"), 2));
  EXPECT_FALSE(ModoSinContabilidad(M(), QStringLiteral("DUVURO"), 0));
  // Page 1 prints lines 01 to 29 in three columns and the common labels.
  const QStringList etiquetas = EtiquetasPagina(M(), 1);
  for (int n = 1; n <= 29; ++n)
    for (const char* col : {"AC", "AN", "NO"})
      EXPECT_TRUE(etiquetas.contains(QStringLiteral("EtiC%1%2").arg(n, 2, 10, QLatin1Char('0')).arg(col)))
          << n << col;
  EXPECT_FALSE(etiquetas.contains("EtiC30AC"));
  EXPECT_FALSE(etiquetas.contains("EtiEuros"));
}

// The six totals in order (25, 29, 12, 18, 19, 21): a box changes exactly
// the totals above it, in both columns; hidden boxes take no part.
TEST(PerdidasGananciasAbreviado, TotalesEnOrden) {
  QStringList orden;
  for (const TTotalMiembro& t : M().Totales) orden << t.Nombre;
  EXPECT_EQ(orden, (QStringList{"C25", "C29", "C12", "C18", "C19", "C21"}));
  const TRedondeoEstado r(false);
  struct Caso {
    const char* campo;
    QStringList cambian;
  };
  for (const Caso& c : {Caso{"C24AC", {"C25AC", "C18AC", "C19AC", "C21AC"}},
                        Caso{"C23AC", {"C12AC", "C19AC", "C21AC"}}, Caso{"C22AN", {"C12AN", "C19AN", "C21AN"}},
                        Caso{"C28AN", {"C29AN", "C18AN", "C19AN", "C21AN"}}, Caso{"C17AC", {"C18AC", "C19AC", "C21AC"}},
                        Caso{"C20AC", {"C21AC"}}, Caso{"C30AC", {}}, Caso{"C59AN", {}}}) {
    QMap<QString, double> i = {{"C01AC", 100.0}, {"C01AN", 100.0}};
    AplicarTotales(M(), i, r);
    const QMap<QString, double> antes = i;
    i[QString::fromLatin1(c.campo)] = 12.34;
    AplicarTotales(M(), i, r);
    QStringList cambiados;
    for (auto it = i.cbegin(); it != i.cend(); ++it)
      if (it.key() != QLatin1String(c.campo) && C(it.value()) != C(antes.value(it.key()))) cambiados << it.key();
    std::sort(cambiados.begin(), cambiados.end());
    QStringList esperados = c.cambian;
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(cambiados, esperados) << c.campo;
  }
  // Each total is rounded once, from the unrounded sum.
  QMap<QString, double> i = {{"C24AC", 0.004}, {"C13AC", 0.004}};
  AplicarTotales(M(), i, r);
  EXPECT_EQ(C(i.value("C25AC")), 1);
}

// The breakdowns: per tag the line, the caption, the boxes in order, the
// subtotal marks, and the line as the rounded sum of the detail boxes.
TEST(PerdidasGananciasAbreviado, DesglosesDelModelo200) {
  struct Caso {
    int tag;
    const char* linea;
    const char* titulo;
    QList<int> cajas;
    QList<int> subtotales;
  };
  const QList<Caso> casos = {
      {1, "C05", "Otros ingresos de explotación", {59, 30, 31, 32}, {59}},
      {2, "C06", "Gastos de personal", {33, 34, 35, 36, 37, 38, 58}, {}},
      {3, "C11", "Deterioro y resultado por enajenación del inmovilizado", {60, 39, 40, 61, 41, 42}, {60, 61}},
      {4, "C13", "Otros ingresos financieros", {62, 43, 44, 63, 45, 46}, {62, 63}},
      {5, "C14", "Gastos financieros", {47, 48, 49}, {}},
      {6, "C17", "Deterioros", {64, 50, 51, 52, 53, 65, 54, 55, 56, 57}, {64, 65}},
  };
  const QList<TDesglosePerdidas>& d = DesglosesPerdidasGananciasAbreviado();
  ASSERT_EQ(d.size(), casos.size());
  for (int k = 0; k < casos.size(); ++k) {
    const Caso& c = casos[k];
    EXPECT_EQ(d[k].Tag, c.tag);
    EXPECT_EQ(d[k].Linea, QString::fromLatin1(c.linea));
    EXPECT_EQ(d[k].Titulo, QString::fromUtf8(c.titulo));
    QList<int> cajas, subtotales;
    QMap<QString, double> importes;
    qint64 detalle = 0;
    for (const TCasillaDesglose& b : d[k].Casillas) {
      const int n = b.Campo.mid(1).toInt();
      cajas << n;
      if (b.Total) subtotales << n;
      importes.insert(b.Campo, n);
      if (!b.Total) detalle += 100 * n;
    }
    EXPECT_EQ(cajas, c.cajas) << c.tag;
    EXPECT_EQ(subtotales, c.subtotales) << c.tag;
    EXPECT_EQ(C(ImporteLineaDesglose(d[k], importes, TRedondeoEstado(false))), detalle) << c.tag;
  }
  // Tag 1: box 4 stands outside the subtotal of box 1 but in the line.
  EXPECT_TRUE(d[0].Casillas[3].NoSumar);
  EXPECT_EQ(d[0].Casillas[3].Titulo, QStringLiteral("Subvenciones de explotación incorporadas"));
  EXPECT_EQ(d[0].Casillas[1].Titulo, QStringLiteral("    Ingresos por arrendamientos"));
  EXPECT_EQ(C(ImporteLineaDesglose(d[0], {{"C59", 150.0}, {"C30", 100.0}, {"C31", 50.0}, {"C32", 20.0}},
                                   TRedondeoEstado(false))),
            17000);
}

// ---- On the engines ----

class EjemploAbreviado : public EjemploEstadosBD {
 protected:
  void Definiciones(std::initializer_list<std::pair<int, const char*>> Lineas) {
    for (const auto& [num, ctas] : Lineas) Fila(9, {{"TIP", 15}, {"NUM", num}, {"CTAS", ctas}, {"CONTRA", ""}});
  }
  bool Calcular(TCalculoEstado& calculo, const TSeleccionEstado& s, QMap<QString, double>& i) {
    if (!calculo.ComprobarCuentasAsignadas(s)) return false;
    TraspasarImportes(calculo.Miembro(), calculo.SumarSaldosActual(s), {}, true, i);
    AplicarTotales(calculo.Miembro(), i, calculo.Redondeo());
    return true;
  }
  QMap<QString, double> Calcular() {
    TCalculoEstado calculo(M());
    calculo.LeerDefinicionLibro();
    QMap<QString, double> i;
    EXPECT_TRUE(Calcular(calculo, Seleccion(), i)) << Mensajes().Textos().join('\n').toStdString();
    return i;
  }
  QStringList Documento6(const QMap<QString, double>& i) {
    QList<TCampoDocumento> campos;
    for (const char* col : {"AC", "AN", "NO"})
      for (const TLineaMiembro& l : M().Lineas)
        if (!(l.Oculta && QLatin1String(col) == QLatin1String("NO")))
          campos << TCampoDocumento{l.Nombre + QLatin1String(col), i.value(l.Nombre + QLatin1String(col)), {}};
    QString error;
    EXPECT_TRUE(TDocumentoCuentasAnuales::Grabar("2015", 6, FilasDocumento(M().Familia, M().Regla, campos), error))
        << error.toStdString();
    QStringList filas;
    for (const QVariantList& f : Filas(410, "CAS,IMP", "CAS"))
      filas << QStringLiteral("%1=%2").arg(f[0].toInt()).arg(C(f[1].toDouble()));
    return filas;
  }
};

TEST_P(EjemploAbreviado, ElEjemploAlCentimoYDocumento6) {
  Preparar();
  Definiciones({{1, "70"}, {4, "60,61"}, {6, "64"}});
  const QMap<QString, double> i = Calcular();
  for (const auto& [campo, centimos] :
       {std::pair{"C01AC", 200010}, {"C04AC", -121033}, {"C06AC", -45025}, {"C12AC", 33952}, {"C18AC", 0},
        {"C19AC", 33952}, {"C21AC", 33952}, {"C25AC", 0}, {"C29AC", 0}, {"C05AC", 0}, {"C30AC", 0}})
    EXPECT_EQ(C(i.value(QString::fromLatin1(campo))), centimos) << campo;
  EXPECT_EQ(Documento6(i), (QStringList{"1=200010", "4=-121033", "6=-45025", "12=33952", "19=33952", "21=33952"}));
}

// The stock regularisation stays in line 4: the result equals the
// balance sheet's result line before the regularisation.
TEST_P(EjemploAbreviado, LaRegularizacionDeExistenciasCuenta) {
  Preparar("2015", true);
  Definiciones({{1, "70"}, {4, "60,61"}, {6, "64"}});
  const QMap<QString, double> p = Calcular();
  EXPECT_EQ(C(p.value("C04AC")), -111033);
  EXPECT_EQ(C(p.value("C21AC")), 43952);
  TCalculoEstado balance(MiembroBalancePyme());
  balance.LeerDefinicionLibro();
  QMap<QString, double> b;
  ASSERT_TRUE(Calcular(balance, Seleccion(), b));
  EXPECT_EQ(C(b.value("CP11AC")), C(p.value("C21AC")));
}

// An account only under a prefix of hidden line 30 is assigned; it fills
// box 30 and no visible line or total.
TEST_P(EjemploAbreviado, UnaCuentaDeLineaOculta) {
  Preparar();
  Definiciones({{1, "70"}, {4, "60,61"}, {6, "64"}, {30, "752"}});
  const QMap<QString, double> antes = Calcular();
  Asiento("2015", "A", 90, 20150701, {{"57200000", 80, 0}, {"75200000", 0, 80}});
  const QMap<QString, double> i = Calcular();
  EXPECT_EQ(C(i.value("C30AC")), 8000);
  for (const TLineaMiembro& l : M().Lineas) {
    if (l.Oculta) continue;
    EXPECT_EQ(C(i.value(l.Nombre + "AC")), C(antes.value(l.Nombre + "AC"))) << l.Nombre.toStdString();
  }
}

// With line 4 = "60" only, the 610 of the stock regularisation (kind 4,
// left out of the sums) is still checked and stops the calculation.
TEST_P(EjemploAbreviado, LaCuentaSinAsignarDeLaRegularizacion) {
  Preparar("2015", true);
  Definiciones({{1, "70"}, {4, "60"}, {6, "64"}});
  TCalculoEstado calculo(M());
  calculo.LeerDefinicionLibro();
  QMap<QString, double> i;
  Mensajes().Limpiar();
  EXPECT_FALSE(Calcular(calculo, Seleccion(), i));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"La cuenta 61000000 no está asignada a ningún apartado del Libro "
                                             "Oficial|Puede configurar la cuenta en el botón F9"});
  EXPECT_TRUE(i.isEmpty());
}

// Definition rows whose NUM names no box fill nothing and change no
// line; every item of a longer list counts.
TEST_P(EjemploAbreviado, FilasQueNoNombranCasilla) {
  Preparar();
  Definiciones({{1, "75,76,77,78,79,70"}, {4, "60,61"}, {6, "64"}, {66, "70"}, {99, "64"}, {1001, "60"}});
  const QMap<QString, double> i = Calcular();
  EXPECT_EQ(C(i.value("C01AC")), 200010);
  EXPECT_EQ(C(i.value("C04AC")), -121033);
  EXPECT_EQ(C(i.value("C06AC")), -45025);
  EXPECT_EQ(C(i.value("C21AC")), 33952);
  QStringList fuera;
  for (auto it = i.cbegin(); it != i.cend(); ++it) {
    const int n = it.key().mid(1, 2).toInt();
    if (n < 1 || n > 65 || it.key().size() != 5) fuera << it.key();
  }
  EXPECT_TRUE(fuera.isEmpty()) << fuera.join(' ').toStdString();
}

// One query for the check and one for the sums, whatever the size of the
// journal and the number of accounts.
TEST_P(EjemploAbreviado, SentenciasNoCrecenConElDiario) {
  Preparar();
  Definiciones({{1, "70"}, {4, "60,61"}, {6, "64"}});
  TCalculoEstado calculo(M());
  calculo.LeerDefinicionLibro();
  const auto sentencias = [&] {
    const int antes = ConexionPrograma()->SentenciasEjecutadas;
    EXPECT_TRUE(calculo.ComprobarCuentasAsignadas(Seleccion()));
    calculo.SumarSaldosActual(Seleccion());
    return ConexionPrograma()->SentenciasEjecutadas - antes;
  };
  sentencias();
  const int pocas = sentencias();
  EXPECT_EQ(pocas, 2);
  TTransaccionBD t(bd->Conexion());
  for (int k = 0; k < 1000; ++k) {
    const QString cuenta = QStringLiteral("700%1").arg(k % 300, 5, 10, QLatin1Char('0'));
    Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB", "DOB", "ASITIP"},
             {"2015", "Z", k, 1, 20150801, cuenta, 0.0, 1.0, "", 0});
    Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB", "DOB", "ASITIP"},
             {"2015", "Z", k, 2, 20150801, "57200000", 1.0, 0.0, "", 0});
  }
  ASSERT_TRUE(t.Confirmar()) << t.Error().toStdString();
  EXPECT_EQ(sentencias(), pocas);
  EXPECT_EQ(C(calculo.SumarSaldosActual(Seleccion()).value(1)), 200010 + 100000);
}

INSTANTIATE_TEST_SUITE_P(Motores, EjemploAbreviado, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace
