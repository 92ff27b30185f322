// The profit and loss PYME on the statement engine: its member table (one
// side, credit minus debit, the range of groups 6 and 7, the totals in
// order, the breakdowns), and on the local engine and Firebird the worked
// example to the cent with its document 4, the stock regularisation that
// stays in the sums, the unassigned account of the check, the previous
// year of 2008 from the previous exercise's profit-and-loss entry, and a
// statement count that does not grow with the journal.

#include "EstadosPrueba.h"
#include "data/Consultas.h"
#include "platform/db/TransaccionBD.h"
#include "statements/data/BalancePyme.h"
#include "statements/data/CalculoEstado.h"
#include "statements/data/PerdidasGananciasPyme.h"

namespace {

using namespace estados_prueba;

qint64 C(double v) { return std::llround(v * 100); }

const TMiembroEstado& M() { return MiembroPerdidasGananciasPyme(); }

TDefinicionLibro DefinicionPerdidas(const QList<TFilaDefinicion>& f) {
  return TDefinicionLibro(f, MarcasFamilia(FamiliaLibro(13)));
}

// ---- The member table ----

TEST(PerdidasGananciasPyme, LineasYCasillasOcultas) {
  QStringList visibles, ocultas;
  for (const TLineaMiembro& l : M().Lineas) (l.Oculta ? ocultas : visibles) << l.Nombre;
  EXPECT_EQ(visibles, (QStringList{"C01", "C02", "C03", "C04", "C05", "C06", "C07", "C08", "C09", "C10",
                                   "C11", "C22", "C12", "C24", "C23", "C13", "C14", "C15", "C16", "C17",
                                   "C28", "C27", "C25", "C26", "C18", "C19", "C20", "C21"}));
  ASSERT_EQ(ocultas.size(), 35);
  EXPECT_EQ(ocultas.first(), "C30");
  EXPECT_EQ(ocultas.last(), "C64");
  // The lines the definitions fill: 1-11, 13-17, 20, 22, 23, 25-27 and
  // 30-57; never a total nor the subtotal boxes 58 to 64.
  QList<int> definidas;
  for (const TLineaMiembro& l : M().Lineas)
    if (l.Definicion != 0) {
      EXPECT_EQ(l.Definicion, l.Nombre.mid(1).toInt()) << l.Nombre.toStdString();
      definidas << l.Definicion;
    }
  std::sort(definidas.begin(), definidas.end());
  QList<int> esperadas = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 20, 22, 23, 25, 26, 27};
  for (int n = 30; n <= 57; ++n) esperadas << n;
  EXPECT_EQ(definidas, esperadas);
  QMap<QString, TLineaMiembro> porNombre;
  for (const TLineaMiembro& l : M().Lineas) porNombre.insert(l.Nombre, l);
  EXPECT_EQ(porNombre["C23"].Titulo, QStringLiteral("a) Imputación de subvenciones y donaciones "));
  for (const char* n : {"C12", "C18", "C19", "C21"}) EXPECT_TRUE(porNombre[n].Negrita) << n;
  for (const char* n : {"C23", "C13", "C27", "C25", "C26"}) EXPECT_TRUE(porNombre[n].Sangria) << n;
  EXPECT_FALSE(porNombre["C01"].Negrita || porNombre["C01"].Sangria);
  EXPECT_EQ(M().Documento, 4);
  EXPECT_EQ(M().Tipo, 13);
  EXPECT_EQ(M().Paso, 2);
  EXPECT_TRUE(M().TotalActivo.isEmpty());
  EXPECT_EQ(M().SinContabilidad, TSinContabilidad::VeroVaOInstalacion);
  EXPECT_TRUE(ModoSinContabilidad(M(), QStringLiteral("VEROVA"), 0));
  EXPECT_TRUE(ModoSinContabilidad(M(), QStringLiteral("DUVURO"), 2));
  EXPECT_FALSE(ModoSinContabilidad(M(), QStringLiteral("DUVURO"), 0));
  EXPECT_FALSE(M().EtiquetaEuros);
  EXPECT_FALSE(EtiquetasPagina(M(), 1).contains("EtiEuros"));
}

// The six totals in order; a typed C23 or C22 reaches the results.
// The check places an account on a line that fills a box, hidden
// breakdown lines included, never on a total, whose formula replaces it.
TEST(PerdidasGananciasPyme, LaComprobacionNoColocaEnLosTotales) {
  const QSet<int> colocadas = LineasColocadasEstado(M());
  for (int n : {1, 4, 22, 30, 57}) EXPECT_TRUE(colocadas.contains(n)) << n;
  for (int n : {12, 18, 19, 21, 24, 28, 58}) EXPECT_FALSE(colocadas.contains(n)) << n;
  TDefinicionLibro d({{12, "555", {}}, {1, "70", {}}}, MarcasFamilia(TFamiliaLibro::PerdidasGanancias));
  EXPECT_EQ(CuentaNoColocada(M(), d, {"70000000", "55500000"}, 8), QStringLiteral("55500000"));
  EXPECT_TRUE(CuentaNoAsignada(d, {"70000000", "55500000"}, 8).isEmpty());
}

TEST(PerdidasGananciasPyme, TotalesEnOrden) {
  QStringList orden;
  for (const TTotalMiembro& t : M().Totales) orden << t.Nombre;
  EXPECT_EQ(orden, (QStringList{"C24", "C28", "C12", "C18", "C19", "C21"}));
  const TRedondeoEstado r(false);
  struct Caso {
    const char* campo;
    QStringList cambian;
  };
  for (const Caso& c : {Caso{"C23AC", {"C24AC", "C18AC", "C19AC", "C21AC"}}, Caso{"C22AC", {"C12AC", "C19AC", "C21AC"}},
                        Caso{"C26AN", {"C28AN", "C18AN", "C19AN", "C21AN"}}, Caso{"C20AC", {"C21AC"}}}) {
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
    EXPECT_EQ(C(i.value(QLatin1String(c.campo).endsWith(QLatin1String("AC")) ? "C21AC" : "C21AN")), 10000 + 1234)
        << c.campo;
  }
}

// Credit minus debit, "-" reversing; "*" is no mark here; an account that
// two prefixes of one line begin counts twice.
TEST(PerdidasGananciasPyme, SignosYPrefijos) {
  const TRedondeoEstado r(false);
  const QMap<QString, double> saldos = {{"62900000", 1000.0}, {"70000000", -2000.10}, {"57200000", -5.0}};
  struct Caso {
    const char* lista;
    qint64 centimos;
  };
  for (const Caso& c : {Caso{"62", -100000}, Caso{"-62", 100000}, Caso{"62,629", -200000}, Caso{"70", 200010},
                        Caso{"*572", 0}, Caso{"-*572", 0}, Caso{"-70,62", -200010 - 100000}}) {
    const TDefinicionLibro d = DefinicionPerdidas({{7, QString::fromLatin1(c.lista), {}}});
    EXPECT_EQ(C(ImportesDefinicion(d, saldos, M().Signo, r).value(7)), c.centimos) << c.lista;
  }
}

TEST(PerdidasGananciasPyme, DesglosesDelModelo200) {
  QStringList lineas;
  QList<int> cajas;
  for (const TDesglosePerdidas& d : DesglosesPerdidasGananciasPyme()) {
    lineas << d.Linea;
    cajas << static_cast<int>(d.Casillas.size());
  }
  EXPECT_EQ(lineas, (QStringList{"C05", "C06", "C11", "C13", "C14", "C17"}));
  EXPECT_EQ(cajas, (QList<int>{4, 6, 6, 6, 3, 10}));
  // Line 5: the subtotal C58 covers C30 and C31; the line takes C32 too.
  const TDesglosePerdidas& d = DesglosesPerdidasGananciasPyme().first();
  EXPECT_TRUE(d.Casillas[0].Total);
  EXPECT_TRUE(d.Casillas[3].NoSumar);
  EXPECT_EQ(C(ImporteLineaDesglose(d, {{"C58", 150.0}, {"C30", 100.0}, {"C31", 50.0}, {"C32", 20.0}},
                                   TRedondeoEstado(false))),
            17000);
  EXPECT_EQ(DesglosesPerdidasGananciasPyme()[1].Casillas[2].Titulo,
            QStringLiteral("Seguridad social a cargo de la empresa "));
}

// The SQL of a filter with its values as texts.
QString Sql(const TCadenaFiltro& f, QStringList& Valores) {
  QVariantList v;
  const QString sql = f.Sql(EscritorLiteral(), v);
  for (const QVariant& x : v) Valores << x.toString();
  return sql;
}

// The check and the sums read "600…" to "799…" to the chart's length; the
// sums leave out ASITIP 4, the check reads every entry kind.
TEST(PerdidasGananciasPyme, RangoDeCuentas) {
  TSeleccionEstado s;
  s.FechaInicial = 20150101;
  s.FechaFinal = 20151231;
  s.DigitosPlan = 8;
  QStringList comprobacion, sumas;
  const QString c = Sql(CondicionComprobacionEstado(M(), s), comprobacion);
  const QString v = Sql(CondicionSumasEstado(M(), s), sumas);
  for (const QStringList* l : {&comprobacion, &sumas}) {
    EXPECT_TRUE(l->contains("60000000"));
    EXPECT_TRUE(l->contains("79999999"));
  }
  EXPECT_TRUE(c.contains("CTA>=?") && c.contains("CTA<=?")) << c.toStdString();
  EXPECT_FALSE(c.contains("ASITIP")) << c.toStdString();
  EXPECT_TRUE(v.contains("ASITIP<>?")) << v.toStdString();
  EXPECT_TRUE(sumas.contains("4"));
  s.DigitosPlan = 10;
  QStringList diez;
  Sql(CondicionSumasEstado(M(), s), diez);
  EXPECT_TRUE(diez.contains("7999999999"));
}

TEST(PerdidasGananciasPyme, CondicionDelAsientoAnterior) {
  struct Caso {
    int doble;
    const char* tip;
  };
  for (const Caso& c : {Caso{1, "0"}, Caso{0, "0"}, Caso{2, ""}, Caso{3, "1"}}) {
    QStringList valores;
    const QString sql = Sql(CondicionAperturaPerdidas(QStringLiteral("2007"), c.doble), valores);
    QStringList esperados{"2007"};
    if (*c.tip) esperados << QString::fromLatin1(c.tip);
    EXPECT_EQ(valores, esperados) << c.doble;
    EXPECT_EQ(sql.contains("TIP"), *c.tip != 0) << c.doble;
  }
}

// The SQL Server path: the check, the sums of each member and the rows of
// 2008 as that engine's statements, every value bound, the conditions of
// Doble and of the entry kind as fixed text.
TEST(EstadosSQLServer, SentenciasYValoresLigados) {
  TSeleccionEstado s;
  s.FechaInicial = 20150101;
  s.FechaFinal = 20151231;
  s.DigitosPlan = 8;
  auto sentencia = [](const QString& Tabla, const QString& Orden, const QString& Campos, int Opciones,
                      const TCadenaFiltro& Filtro) {
    TPeticionConsulta q;
    q.Forma = fcSQL;
    q.Tabla = Tabla;
    q.Orden = Orden;
    q.Campos = Campos;
    q.Opciones = Opciones;
    q.Filtro = Filtro;
    q.ClavesFichero = [](int f) { return f == 404 ? QStringList{QStringLiteral("SUBCTA")} : QStringList(); };
    return ConstruirConsulta(q);
  };
  struct Caso {
    const TMiembroEstado& miembro;
    QVariantList comprobacion, sumas;
  };
  for (const Caso& c : {Caso{MiembroBalancePyme(), {"60000000", 20150101, 20151231}, {20150101, 20151231, 5}},
                        Caso{M(),
                             {"60000000", "79999999", 20150101, 20151231},
                             {"60000000", "79999999", 20150101, 20151231, 4}}}) {
    const TSentenciaConsulta k =
        sentencia("EMP1007", "CTA", "CTA", 2, CondicionComprobacionEstado(c.miembro, s));
    EXPECT_TRUE(k.SQL.contains("DISTINCT")) << k.SQL.toStdString();
    EXPECT_TRUE(k.SQL.contains("(DOB='' OR DOB=' ' OR DOB IS NULL)")) << k.SQL.toStdString();
    EXPECT_FALSE(k.SQL.contains("ASITIP")) << k.SQL.toStdString();
    EXPECT_EQ(k.Valores, c.comprobacion) << k.SQL.toStdString();
    const TSentenciaConsulta v = sentencia("EMP1007", "CTA", "CTA,DEB,HAB", 0, CondicionSumasEstado(c.miembro, s));
    EXPECT_TRUE(v.SQL.contains("ORDER BY")) << v.SQL.toStdString();
    EXPECT_TRUE(v.SQL.contains("ASITIP IS NULL")) << v.SQL.toStdString();
    EXPECT_FALSE(v.SQL.contains("2015")) << v.SQL.toStdString();
    EXPECT_EQ(v.Valores, c.sumas) << v.SQL.toStdString();
  }
  const TSentenciaConsulta a = sentencia("EMP1023", "TIP,PER,CTA", "CTA,ASIG_404_CTA,SALDEU,SALACR", 0,
                                         CondicionAperturaPerdidas(QStringLiteral("2007'--"), 1));
  EXPECT_TRUE(a.SQL.contains("EMP1404")) << a.SQL.toStdString();
  EXPECT_FALSE(a.SQL.contains("2007")) << a.SQL.toStdString();
  EXPECT_EQ(a.Valores, (QVariantList{"2007'--", "0"})) << a.SQL.toStdString();
}

// ---- On the engines ----

class EjemploPerdidas : public EjemploEstadosBD {
 protected:
  // The current column as the screen computes it; false when the check
  // stopped.
  bool Calcular(TCalculoEstado& calculo, const TSeleccionEstado& s, QMap<QString, double>& i) {
    if (!calculo.ComprobarCuentasAsignadas(s)) return false;
    TraspasarImportes(calculo.Miembro(), calculo.SumarSaldosActual(s), {}, true, i);
    AplicarTotales(calculo.Miembro(), i, calculo.Redondeo());
    return true;
  }
  QMap<QString, double> Calcular(const TMiembroEstado& m, const TSeleccionEstado& s) {
    TCalculoEstado calculo(m);
    calculo.LeerDefinicionLibro();
    QMap<QString, double> i;
    EXPECT_TRUE(Calcular(calculo, s, i)) << Mensajes().Textos().join('\n').toStdString();
    return i;
  }
};

TEST_P(EjemploPerdidas, ElEjemploAlCentimoYDocumento4) {
  Preparar();
  const QMap<QString, double> i = Calcular(M(), Seleccion());
  for (const auto& [campo, centimos] :
       {std::pair{"C01AC", 200010}, {"C04AC", -121033}, {"C06AC", -45025}, {"C12AC", 33952}, {"C18AC", 0},
        {"C19AC", 33952}, {"C21AC", 33952}, {"C24AC", 0}, {"C05AC", 0}})
    EXPECT_EQ(C(i.value(QString::fromLatin1(campo))), centimos) << campo;
  QList<TCampoDocumento> campos;
  for (const char* col : {"AC", "AN", "NO"})
    for (const TLineaMiembro& l : M().Lineas)
      if (!(l.Oculta && QLatin1String(col) == QLatin1String("NO")))
        campos << TCampoDocumento{l.Nombre + QLatin1String(col), i.value(l.Nombre + QLatin1String(col)), {}};
  QString error;
  ASSERT_TRUE(TDocumentoCuentasAnuales::Grabar("2015", 4, FilasDocumento(M().Familia, M().Regla, campos), error));
  QStringList filas;
  for (const QVariantList& f : Filas(410, "CAS,IMP", "CAS")) filas << QStringLiteral("%1=%2").arg(f[0].toInt()).arg(C(f[1].toDouble()));
  EXPECT_EQ(filas, (QStringList{"1=200010", "4=-121033", "6=-45025", "12=33952", "19=33952", "21=33952"}));
}

// The stock regularisation is posted with ASITIP 4 on its header only and
// 0 on its lines, which the sums read: the variation stays in line 4 and
// the result equals the balance sheet's.
TEST_P(EjemploPerdidas, LaRegularizacionDeExistenciasCuenta) {
  Preparar("2015", true);
  EXPECT_EQ(Lineas(0).filter(QStringLiteral("30000000")), QStringList{"30000000 10000 0"});
  EXPECT_EQ(Lineas(0).filter(QStringLiteral("61000000")), QStringList{"61000000 0 10000"});
  const QMap<QString, double> p = Calcular(M(), Seleccion());
  EXPECT_EQ(C(p.value("C04AC")), -111033);
  EXPECT_EQ(C(p.value("C21AC")), 43952);
  const QMap<QString, double> b = Calcular(MiembroBalancePyme(), Seleccion());
  EXPECT_EQ(C(b.value("CP11AC")), 43952);
  EXPECT_EQ(C(b.value("CA09AC")), 10000);
  EXPECT_TRUE(BalanceCuadra(MiembroBalancePyme(), b, "AC", TRedondeoEstado(false)));
}

// With line 4 = "60" only, the 610 of the stock regularisation is
// uncovered: the check reads every entry kind and stops at it.
TEST_P(EjemploPerdidas, LaCuentaSinAsignarParaElCalculo) {
  Preparar("2015", true);
  TCalculoEstado calculo(M());
  calculo.FijarDefinicion(DefinicionPerdidas({{1, "70", {}}, {4, "60", {}}, {6, "64", {}}}));
  QMap<QString, double> i;
  Mensajes().Limpiar();
  EXPECT_FALSE(Calcular(calculo, Seleccion(), i));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"La cuenta 61000000 no está asignada a ningún apartado del Libro "
                                             "Oficial|Puede configurar la cuenta en el botón F9"});
  EXPECT_TRUE(i.isEmpty());
}

// Accounts outside groups 6 and 7 are neither checked nor summed: a list
// that also names group 1 takes nothing from it.
TEST_P(EjemploPerdidas, SoloLosGrupos6Y7) {
  Preparar();
  Asiento("2015", "A", 90, 20150701, {{"47200000", 10, 0}, {"80000000", 0, 10}});
  TCalculoEstado calculo(M());
  calculo.FijarDefinicion(DefinicionPerdidas({{1, "1,70,8", {}}, {4, "60,61", {}}, {6, "64", {}}}));
  QMap<QString, double> i;
  ASSERT_TRUE(Calcular(calculo, Seleccion(), i));
  EXPECT_EQ(C(i.value("C01AC")), 200010);
  // A group-7 account at the top of the range is checked.
  Asiento("2015", "A", 91, 20150702, {{"79999999", 0, 5}, {"57200000", 5, 0}});
  Mensajes().Limpiar();
  EXPECT_FALSE(calculo.ComprobarCuentasAsignadas(Seleccion()));
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_TRUE(Mensajes().Textos().first().startsWith("La cuenta 79999999 "));
}

// The previous year of 2008: the previous exercise's profit-and-loss
// entry (file 23), each row under its assigned account (file 404) when it
// has one, amounts crossed; the ledger option picks TIP "0", "1" or both.
TEST_P(EjemploPerdidas, ElAnteriorDe2008DesdeElAsientoDePerdidas) {
  Preparar();
  Fila(23, {{"TIP", "0"}, {"PER", "2007"}, {"CTA", "70000000"}, {"SALDEU", 1000.0}, {"SALACR", 0.0}});
  Fila(23, {{"TIP", "0"}, {"PER", "2007"}, {"CTA", "60000000"}, {"SALDEU", 0.0}, {"SALACR", 400.0}});
  Fila(23, {{"TIP", "1"}, {"PER", "2007"}, {"CTA", "70000000"}, {"SALDEU", 50.0}, {"SALACR", 0.0}});
  Fila(23, {{"TIP", "0"}, {"PER", "2006"}, {"CTA", "70000000"}, {"SALDEU", 7.0}, {"SALACR", 0.0}});
  Fila(404, {{"SUBCTA", "70000000"}, {"ASIG", "70500000"}});
  TCalculoEstado calculo(M());
  calculo.FijarDefinicion(DefinicionPerdidas({{1, "70", {}}, {4, "60", {}}, {10, "700", {}}, {11, "705", {}}}));
  struct Caso {
    int doble;
    qint64 c01, c04, c10, c11;
  };
  for (const Caso& c : {Caso{1, 100000, -40000, 0, 100000}, Caso{2, 105000, -40000, 0, 105000},
                        Caso{3, 5000, 0, 0, 5000}}) {
    const QMap<int, double> r = calculo.SumarSaldosAperturaPerdidas(*a, "2007", c.doble, 8, QString());
    EXPECT_EQ(C(r.value(1)), c.c01) << c.doble;
    EXPECT_EQ(C(r.value(4)), c.c04) << c.doble;
    EXPECT_EQ(C(r.value(10)), c.c10) << c.doble;
    EXPECT_EQ(C(r.value(11)), c.c11) << c.doble;
  }
  // A previous database that cannot be attached leaves the column at 0.
  for (const char* codigo : {"NOEXIS", "../EMP1"})
    EXPECT_TRUE(calculo.SumarSaldosAperturaPerdidas(*a, "2007", 1, 8, QString::fromLatin1(codigo)).isEmpty()) << codigo;
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// One query for the check, one per column and one for the rows of 2008,
// whatever the size of the journal or of file 23.
TEST_P(EjemploPerdidas, SentenciasNoCrecenConElDiario) {
  Preparar();
  TCalculoEstado calculo(M());
  calculo.LeerDefinicionLibro();
  const auto sentencias = [&] {
    const int antes = ConexionPrograma()->SentenciasEjecutadas;
    EXPECT_TRUE(calculo.ComprobarCuentasAsignadas(Seleccion()));
    calculo.SumarSaldosActual(Seleccion());
    calculo.SumarSaldosAperturaPerdidas(*a, "2007", 1, 8, QString());
    return ConexionPrograma()->SentenciasEjecutadas - antes;
  };
  // The first run also reads what the engine caches of the files.
  sentencias();
  const int pocas = sentencias();
  EXPECT_EQ(pocas, 3);
  TTransaccionBD t(bd->Conexion());
  for (int i = 0; i < 5000; ++i) {
    const QString cuenta = QStringLiteral("700%1").arg(i % 300, 5, 10, QLatin1Char('0'));
    Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB", "DOB", "ASITIP"},
             {"2015", "Z", i, 1, 20150801, cuenta, 0.0, 1.0, "", 0});
    Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB", "DOB", "ASITIP"},
             {"2015", "Z", i, 2, 20150801, "57200000", 1.0, 0.0, "", 0});
    if (i < 300)
      Insertar(23, {"TIP", "PER", "CTA", "SALDEU", "SALACR"}, {"0", "2007", cuenta, 1.0, 0.0});
  }
  ASSERT_TRUE(t.Confirmar()) << t.Error().toStdString();
  EXPECT_EQ(sentencias(), pocas);
  EXPECT_EQ(C(calculo.SumarSaldosActual(Seleccion()).value(1)), 200010 + 500000);
  EXPECT_EQ(C(calculo.SumarSaldosAperturaPerdidas(*a, "2007", 1, 8, QString()).value(1)), 30000);
}

INSTANTIATE_TEST_SUITE_P(Motores, EjemploPerdidas, ::testing::Values(mbLocal, mbFirebird), kNombreMotor);

}  // namespace
