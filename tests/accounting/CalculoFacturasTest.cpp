// The rules of the invoice registers with no widgets: the window and VAT
// block heights, the header layout by the pro-rata mark, the pages passed
// over, the classification and 340-key mappings of a series and the other
// data of an invoice; on the local engine and Firebird, the default series
// and a series' settings read from file 67 (with the catch-all of each
// kind), the next invoice number over every series of the period and the
// pro-rata line of an invoice; the SQL Server statements of the numbering
// and of the default series with their bound values.

#include "ContabilizacionPrueba.h"
#include "accounting/CalculoFacturas.h"
#include "accounting/TiposIVA.h"
#include "data/Consultas.h"

namespace {

using namespace contabilizacion_prueba;

// ---- Heights ----

struct CasoAltura {
  const char* nombre;
  bool recargo;
  bool analitica;
  int subcuentas;
  int pagos;
  int tablero;
  int ventana;
};

class AlturaFactura : public ::testing::TestWithParam<CasoAltura> {};

TEST_P(AlturaFactura, BloqueIVAYVentana) {
  const CasoAltura& c = GetParam();
  EXPECT_EQ(AlturaTableroBases(c.recargo), c.tablero);
  EXPECT_EQ(AlturaVentanaFactura(c.recargo, c.analitica, c.subcuentas, c.pagos), c.ventana);
}

INSTANTIATE_TEST_SUITE_P(Casos, AlturaFactura,
                         ::testing::Values(CasoAltura{"ConRecargo", true, false, 0, 0, 122, 545},
                                           CasoAltura{"SinRecargo", false, false, 0, 0, 78, 501},
                                           CasoAltura{"AnaliticaYLineas", false, true, 2, 1, 78, 639},
                                           CasoAltura{"RecargoAnaliticaYLineas", true, true, 1, 3, 122, 708}),
                         [](const ::testing::TestParamInfo<CasoAltura>& i) { return std::string(i.param.nombre); });

TEST(DisposicionCabecera, PorProrrataYJustificante) {
  const struct {
    bool prorrata, justificante;
    int ancho, justificanteLeft, clasificacionLeft;
  } casos[] = {{true, true, 239, 412, 527}, {true, false, 352, 412, 527}, {false, true, 344, 518, 632},
               {false, false, 458, 518, 632}};
  for (const auto& c : casos) {
    const TDisposicionCabecera d = DisposicionCabecera(c.prorrata, c.justificante);
    EXPECT_EQ(d.AnchoConcepto, c.ancho) << c.prorrata << c.justificante;
    EXPECT_EQ(d.LeftJustificante, c.justificanteLeft);
    EXPECT_EQ(d.LeftClasificacion, c.clasificacionLeft);
  }
}

// ---- Pages ----

struct CasoPagina {
  const char* nombre;
  QList<bool> disponibles;
  int pagina;
  int anterior;
  int mostrada;
};

class PaginaFactura : public ::testing::TestWithParam<CasoPagina> {};

TEST_P(PaginaFactura, SaltaLasNoDisponibles) {
  const CasoPagina& c = GetParam();
  EXPECT_EQ(PaginaCuaderno(c.pagina, c.anterior, c.disponibles), c.mostrada);
}

// Issued: data, analytic, justification, due dates, documents. Received:
// data, analytic, justification, works, due dates, documents.
INSTANTIATE_TEST_SUITE_P(
    Casos, PaginaFactura,
    ::testing::Values(CasoPagina{"EmitidaSinAnaliticaAvanza", {true, false, true, true, true}, 1, 0, 2},
                      CasoPagina{"EmitidaSinAnaliticaRetrocede", {true, false, true, true, true}, 1, 2, 0},
                      CasoPagina{"EmitidaConAnalitica", {true, true, true, true, true}, 1, 0, 1},
                      CasoPagina{"EmitidaSinVencimientosRetrocede", {true, true, true, false, true}, 3, 4, 2},
                      CasoPagina{"RecibidaSinObras", {true, true, true, false, true, true}, 3, 2, 4},
                      CasoPagina{"RecibidaSinObrasNiVencimientos", {true, true, true, false, false, true}, 3, 2, 5},
                      CasoPagina{"RecibidaSinObrasNiVencimientosRetrocede",
                                 {true, true, true, false, false, true}, 4, 5, 2},
                      CasoPagina{"PasadaLaUltimaVuelve", {true, true, true, true, true}, 5, 4, 4},
                      CasoPagina{"LaPrimeraSiempre", {true, false, false, false, true}, 0, 4, 0}),
    [](const ::testing::TestParamInfo<CasoPagina>& i) { return std::string(i.param.nombre); });

// ---- Series mappings ----

TEST(SerieFacturas, ClasificacionYClave340PorPantalla) {
  const struct {
    int cla303, emitida, recibida;
  } casos[] = {{0, 1, 1}, {1, 1, 1}, {10, 10, 11}, {11, 9, 12}, {5, 5, 5}, {2, 2, 2}};
  for (const auto& c : casos) {
    EXPECT_EQ(Tipo303Serie(c.cla303, kFacturaEmitida), c.emitida) << c.cla303;
    EXPECT_EQ(Tipo303Serie(c.cla303, kFacturaRecibida), c.recibida) << c.cla303;
  }
  EXPECT_EQ(Tipo340Serie(0), 1);
  EXPECT_EQ(Tipo340Serie(1), 1);
  EXPECT_EQ(Tipo340Serie(7), 7);
  EXPECT_EQ(SerieGeneralFacturas(kFacturaEmitida), QStringLiteral("TE"));
  EXPECT_EQ(SerieGeneralFacturas(kFacturaRecibida), QStringLiteral("TR"));
}

// ---- Other data ----

TEST(OtrosDatosFactura, CadaCampoCuentaYSoloEnSuPantalla) {
  EXPECT_FALSE(TieneOtrosDatos({}, kFacturaEmitida));
  EXPECT_FALSE(TieneOtrosDatos({}, kFacturaRecibida));
  // The 340 key 1 is the normal operation: not other data.
  TOtrosDatosFactura normal;
  normal.Clave340 = 1;
  EXPECT_FALSE(TieneOtrosDatos(normal, kFacturaEmitida));
  const std::function<void(TOtrosDatosFactura&)> comunes[] = {
      [](TOtrosDatosFactura& d) { d.NoIncluir340 = "*"; },    [](TOtrosDatosFactura& d) { d.CriterioCaja = "*"; },
      [](TOtrosDatosFactura& d) { d.Intracomunitarias340 = "*"; },
      [](TOtrosDatosFactura& d) { d.OtrasFacturas340 = "X"; }, [](TOtrosDatosFactura& d) { d.Plazo340 = 30; },
      [](TOtrosDatosFactura& d) { d.Descripcion340 = "X"; },  [](TOtrosDatosFactura& d) { d.Primera340 = "1"; },
      [](TOtrosDatosFactura& d) { d.Ultima340 = "9"; },       [](TOtrosDatosFactura& d) { d.Clave340 = 2; },
      [](TOtrosDatosFactura& d) { d.Factura340 = 3; },        [](TOtrosDatosFactura& d) { d.NoIncluir347 = "*"; },
      [](TOtrosDatosFactura& d) { d.IVADeducible = 50.0; }};
  int n = 0;
  for (const auto& fijar : comunes) {
    TOtrosDatosFactura d;
    fijar(d);
    EXPECT_TRUE(TieneOtrosDatos(d, kFacturaEmitida)) << n;
    EXPECT_TRUE(TieneOtrosDatos(d, kFacturaRecibida)) << n;
    ++n;
  }
  TOtrosDatosFactura inmuebles;
  inmuebles.Inmuebles347 = "*";
  EXPECT_TRUE(TieneOtrosDatos(inmuebles, kFacturaEmitida));
  EXPECT_FALSE(TieneOtrosDatos(inmuebles, kFacturaRecibida));
  const std::function<void(TOtrosDatosFactura&)> recibidas[] = {
      [](TOtrosDatosFactura& d) { d.BienInversion340 = "*"; }, [](TOtrosDatosFactura& d) { d.Prorrata340 = 80.0; },
      [](TOtrosDatosFactura& d) { d.Fecha340 = 20150101; },   [](TOtrosDatosFactura& d) { d.Identificacion340 = "X"; },
      [](TOtrosDatosFactura& d) { d.Bien340 = "X"; }};
  for (const auto& fijar : recibidas) {
    TOtrosDatosFactura d;
    fijar(d);
    EXPECT_TRUE(TieneOtrosDatos(d, kFacturaRecibida));
    EXPECT_FALSE(TieneOtrosDatos(d, kFacturaEmitida));
  }
}

TEST(EstadoProrrata, PorTipoDeCalculo) {
  EXPECT_EQ(EstadoProrrata(0, 80.0).HayProrrata, 0);
  EXPECT_EQ(EstadoProrrata(1, 80.0).HayProrrata, 1);
  EXPECT_EQ(EstadoProrrata(1, 80.0).PorProrrata, 0.0);
  EXPECT_EQ(EstadoProrrata(3, 80.0).HayProrrata, 1);
  EXPECT_EQ(EstadoProrrata(2, 80.0).HayProrrata, 2);
  EXPECT_EQ(EstadoProrrata(2, 80.0).PorProrrata, 80.0);
}

// ---- SQL Server statements ----

TSentenciaConsulta SentenciaSQL(const QString& Tabla, const QString& Campos, const QString& Orden, int Opciones,
                                const TCadenaFiltro& Filtro) {
  TPeticionConsulta p;
  p.Forma = fcSQL;
  p.Tabla = Tabla;
  p.Campos = Campos;
  p.Orden = Orden;
  p.Opciones = Opciones;
  p.Filtro = Filtro;
  p.ClavesFichero = [](int) { return QStringList{"COD"}; };
  return ConstruirConsulta(p);
}

TEST(SentenciasFacturasSqlServer, NumeracionYSeriePorDefectoConValoresLigados) {
  const TSentenciaConsulta n =
      SentenciaSQL("EMP1006", "VAC1", "VAC1", 1, FiltroSiguienteNumero(QStringLiteral("2015'--"), kFacturaRecibida));
  EXPECT_EQ(n.SQL, "SELECT VAC1 FROM EMP1006\nWHERE EJE=? AND ASITIP=?\nORDER BY VAC1 DESC");
  EXPECT_EQ(n.Valores, (QVariantList{"2015'--", 2}));
  const TSentenciaConsulta s = SentenciaSQL("EMP1067", "COD,SER", "COD,SER", 0, FiltroSerieDefecto(kFacturaEmitida));
  EXPECT_EQ(s.SQL, "SELECT COD,SER FROM EMP1067\nWHERE TIP=? AND DEF=? AND SER<>?\nORDER BY COD,SER");
  EXPECT_EQ(s.Valores, (QVariantList{1, "*", "TE"}));
}

// ---- On the engines ----

class CalculoFacturas : public Contabilizacion {
 protected:
  void SetUp() override {
    Contabilizacion::SetUp();
    if (HasFatalFailure()) return;
    // VAT table 3: 18 % until August 2012, 21 % since.
    TFilaTipoIVA t;
    t.TIP = 1;
    t.COD = 3;
    t.DES[0] = 20100701;
    t.HAS[0] = 20120831;
    t.TIVA[0] = 18.0;
    t.DES[1] = 20120901;
    t.TIVA[1] = 21.0;
    CargarTablasIVA({t});
  }
  void Factura(const char* serie, int cod, int tipo, int vac1, const char* fac) {
    Insertar(6, {"EJE", "SER", "COD", "FEC", "ASITIP", "TIPINT", "VAC1", "FAC"},
             {"2015", serie, cod, 20150310, tipo, 1, vac1, fac});
  }
};

TEST_P(CalculoFacturas, SerieporDefectoNuncaLaGeneral) {
  EXPECT_EQ(SerieporDefectoFacturas(kFacturaEmitida), QString());
  // The catch-all marked default is passed over, and so is a received one.
  Insertar(67, {"COD", "SER", "TIP", "DEF"}, {1, "TE", 1, "*"});
  Insertar(67, {"COD", "SER", "TIP", "DEF"}, {1, "R", 2, "*"});
  EXPECT_EQ(SerieporDefectoFacturas(kFacturaEmitida), QString());
  EXPECT_EQ(SerieporDefectoFacturas(kFacturaRecibida), QStringLiteral("R"));
  Insertar(67, {"COD", "SER", "TIP", "DEF"}, {1, "B", 1, ""});
  Insertar(67, {"COD", "SER", "TIP", "DEF"}, {1, "A", 1, "*"});
  EXPECT_EQ(SerieporDefectoFacturas(kFacturaEmitida), QStringLiteral("A"));
}

TEST_P(CalculoFacturas, DatosDeLaSerieOLaGeneralOLosIniciales) {
  Insertar(19, {"COD", "NOM"}, {"VEN", "Venta de mercaderías"});
  Insertar(19, {"COD", "NOM"}, {"COB", "Cobro factura"});
  Insertar(67, {"COD", "SER", "TIP", "DEF", "VEN1", "VEN2", "TIVA", "CTA", "SERDIR", "CONCP", "NCONCP", "CONGI",
                "NCONGI", "CLA303", "CLAVE", "CPDEF", "SUBCP", "SUP", "CONPAG", "NCONP"},
           {1, "A", 1, "*", 5, 20, 3, "700000000", "C", 4, "VEN", 2, "VEN", 11, 0, "*", "570000000", "*", 4, "COB"});
  Insertar(67, {"COD", "SER", "TIP", "CTA", "CLA303", "CLAVE", "TIVA"}, {1, "TE", 1, "000000000", 10, 3, 0});
  Insertar(67, {"COD", "SER", "TIP", "CLA303"}, {1, "TR", 2, 10});

  const TDatosSerieFactura a = LeerDatosSerie(QStringLiteral("A"), kFacturaEmitida, 20150601);
  EXPECT_TRUE(a.Encontrada);
  EXPECT_EQ(a.VencimientoFijo1, 5);
  EXPECT_EQ(a.VencimientoFijo2, 20);
  EXPECT_EQ(a.TablaIVAporDefecto, 3);
  EXPECT_EQ(a.IvaporDefecto, 21.0);
  EXPECT_EQ(a.CuentaGeneral, QStringLiteral("700000000"));
  EXPECT_EQ(a.SerieCaja, QStringLiteral("C"));
  EXPECT_EQ(a.TipoConceptoPartida, 4);
  EXPECT_EQ(a.ConceptoPartida, QStringLiteral("Venta de mercaderías"));
  // Kind 2 takes no fixed description.
  EXPECT_EQ(a.TipoConceptoContrapartida, 2);
  EXPECT_EQ(a.ConceptoContrapartida, QString());
  EXPECT_EQ(a.Tipo303, 9);
  EXPECT_EQ(a.Tipo340, 1);
  EXPECT_TRUE(a.PagoDirectoenSerie);
  EXPECT_EQ(a.SubcuentaPagoSerie, QStringLiteral("570000000"));
  EXPECT_TRUE(a.Suplidos);
  EXPECT_EQ(a.ConceptoCobroSerie, QStringLiteral("Cobro factura"));
  // The rate is the one of the date asked.
  EXPECT_EQ(LeerDatosSerie(QStringLiteral("A"), kFacturaEmitida, 20110101).IvaporDefecto, 18.0);

  // A series without its own row takes its kind's catch-all; a code whose
  // value is 0 is no subaccount.
  const TDatosSerieFactura b = LeerDatosSerie(QStringLiteral("B"), kFacturaEmitida, 20150601);
  EXPECT_TRUE(b.Encontrada);
  EXPECT_EQ(b.Tipo303, 10);
  EXPECT_EQ(b.Tipo340, 3);
  EXPECT_EQ(b.CuentaGeneral, QString());
  EXPECT_EQ(LeerDatosSerie(QStringLiteral("B"), kFacturaRecibida, 20150601).Tipo303, 11);

  // Neither: the reset values.
  bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\" WHERE SER=?").arg(Tabla(67)), {"TR"});
  const TDatosSerieFactura c = LeerDatosSerie(QStringLiteral("B"), kFacturaRecibida, 20150601);
  EXPECT_FALSE(c.Encontrada);
  EXPECT_EQ(c.Tipo303, 1);
  EXPECT_EQ(c.Tipo340, 0);
  EXPECT_EQ(c.IvaporDefecto, 0.0);
  EXPECT_FALSE(c.Suplidos);
}

TEST_P(CalculoFacturas, SiguienteNumeroPorTodasLasSeriesDelPeriodo) {
  EXPECT_EQ(SiguienteNumeroFactura(QStringLiteral("2015"), kFacturaEmitida), 1);
  Factura("A", 1, 1, 3, "3");
  Factura("A", 2, 1, 17, "17");
  Factura("B", 1, 1, 9, "9");
  Factura("A", 3, 1, 0, "F-X");
  // A received invoice and one of another period count for neither.
  Factura("A", 4, 2, 40, "40");
  Insertar(6, {"EJE", "SER", "COD", "FEC", "ASITIP", "TIPINT", "VAC1"}, {"2016", "A", 1, 20160110, 1, 1, 99});
  EXPECT_EQ(SiguienteNumeroFactura(QStringLiteral("2015"), kFacturaEmitida), 18);
  EXPECT_EQ(SiguienteNumeroFactura(QStringLiteral("2015"), kFacturaRecibida), 41);
  EXPECT_EQ(SiguienteNumeroFactura(QStringLiteral("2014"), kFacturaRecibida), 1);
  // A quote in the period code is a value, never SQL.
  EXPECT_EQ(SiguienteNumeroFactura(QStringLiteral("20'15"), kFacturaEmitida), 1);
}

TEST_P(CalculoFacturas, SoloNumerosNoNumericosDaUno) {
  Factura("A", 1, 1, 0, "F-1");
  Factura("A", 2, 1, 0, "F-2");
  EXPECT_EQ(SiguienteNumeroFactura(QStringLiteral("2015"), kFacturaEmitida), 1);
}

TEST_P(CalculoFacturas, LineaDeProrrataDeLaFactura) {
  Insertar(59, {"EJE", "SER", "DOC", "LIN", "CTA", "IMP"}, {"2015", "A", 7, 1, "600000000", 100.0});
  Insertar(59, {"EJE", "SER", "DOC", "LIN", "CTA", "IMP"}, {"2015", "A", 7, 2, "634000000", 4.2});
  Insertar(59, {"EJE", "SER", "DOC", "LIN", "CTA", "IMP"}, {"2015", "A", 7, 3, "634000000", 9.9});
  Insertar(59, {"EJE", "SER", "DOC", "LIN", "CTA", "IMP"}, {"2015", "A", 8, 1, "634000000", 7.0});
  EXPECT_EQ(Centimos(ImporteLineaProrrata("2015", "A", 7, "634000000")), 420);
  EXPECT_EQ(Centimos(ImporteLineaProrrata("2015", "A", 8, "634000000")), 700);
  EXPECT_EQ(ImporteLineaProrrata("2015", "A", 9, "634000000"), 0.0);
  EXPECT_EQ(ImporteLineaProrrata("2015", "A", 7, ""), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Motores, CalculoFacturas, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
