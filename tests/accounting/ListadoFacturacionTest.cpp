// The invoicing listing's engine: the tax id cut to 9 characters, the
// quarter of a date, the title of each kind, the merge of invoices and
// parties (merging by tax id, the Modelo 347 pass-over, the threshold as
// whole cents, a cancel), the statements of every engine with their
// values bound, and, on both engines over the tiny ledger with a few more
// invoices, the conditions of the invoice query and of the parties.

#include <gtest/gtest.h>

#include "accounting/ListadoFacturacion.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/Consultas.h"
#include "platform/db/ConexionBD.h"
#include "support/ImprimirQt.h"
#include "support/LibroMinimo.h"

namespace {

// ---- In memory ----

struct CasoNIF {
  const char* NIF;
  const char* Esperado;
};
class NIFFacturacionTest : public ::testing::TestWithParam<CasoNIF> {};

TEST_P(NIFFacturacionTest, NormalizadoYCortadoANueve) {
  EXPECT_EQ(NIFFacturacion(QString::fromUtf8(GetParam().NIF)), QString::fromUtf8(GetParam().Esperado));
}

INSTANTIATE_TEST_SUITE_P(NIFs, NIFFacturacionTest,
                         ::testing::Values(CasoNIF{"B12345678", "B12345678"}, CasoNIF{"B-12345678", "B12345678"},
                                           CasoNIF{"b 1234.5678", "B12345678"}, CasoNIF{"ESB12345678", "ESB123456"},
                                           CasoNIF{"1234", "1234"}, CasoNIF{"", ""}, CasoNIF{" - ", ""}));

struct CasoTrimestre {
  int Fecha, Trimestre;
};
class TrimestreTest : public ::testing::TestWithParam<CasoTrimestre> {};

TEST_P(TrimestreTest, PorElMes) { EXPECT_EQ(TrimestreFacturacion(GetParam().Fecha), GetParam().Trimestre); }

INSTANTIATE_TEST_SUITE_P(Fechas, TrimestreTest,
                         ::testing::Values(CasoTrimestre{20150101, 0}, CasoTrimestre{20150331, 0},
                                           CasoTrimestre{20150401, 1}, CasoTrimestre{20150630, 1},
                                           CasoTrimestre{20150701, 2}, CasoTrimestre{20150930, 2},
                                           CasoTrimestre{20151001, 3}, CasoTrimestre{20151231, 3}));

TEST(TituloFacturacion, TextoDeCadaClase) {
  EXPECT_EQ(TituloFacturacion(1, 0), "Listado de facturación");
  EXPECT_EQ(TituloFacturacion(1, 2), "Listado de facturación. Ent. intracomunitarias (Bienes)");
  EXPECT_EQ(TituloFacturacion(2, 2), "Listado de facturación. Adq. intracomunitarias (Bienes)");
  EXPECT_EQ(TituloFacturacion(1, 10), "Listado de facturación. Modificación de bases");
  EXPECT_EQ(TituloFacturacion(2, 12), "Listado de facturación. Rectificación de deducciones");
  // A kind without text adds nothing.
  EXPECT_EQ(TituloFacturacion(1, 11), "Listado de facturación");
  EXPECT_EQ(TituloFacturacion(2, 13), "Listado de facturación");
}

TEST(DisenoFacturacion, CabeceraDobleYColumnas) {
  const QString t = TextoDobleCabeceraFacturacion();
  EXPECT_EQ(t.left(118), QString(118, ' '));
  EXPECT_EQ(t.mid(118), "----------------------- Datos Trimestrales -----------------------");
  EXPECT_EQ(DefinicionInforme68(), "S12_CTA*,S14_CIF,R_IMP,R_IMP1,R_IMP2,R_IMP3,R_IMP4");
  const QStringList d = DisenoListadoFacturacion();
  ASSERT_EQ(d.size(), 7);
  EXPECT_EQ(d.first(), "{1}1{4}CTA{5}Subcuenta{7}1{9}1{13}5{14}NOM");
  EXPECT_EQ(d.last(), "{1}1{4}IMP{5}Importe{7}950{9}14{25}*");
}

TFacturaListado Factura(const char* Cliente, int Fecha, double Base, int Asitip = 1, int Tipfac = 1, int Tipret = 0,
                        double Total = 0, double Retencion = 0) {
  return {QString::fromUtf8(Cliente), Fecha, Asitip, Tipfac, Tipret, Base, Total, Retencion};
}

// "CTA|CIF|IMP|IMP1|IMP2|IMP3|IMP4" of each line.
QStringList Lineas(const QList<TLineaFacturacion>& l) {
  QStringList r;
  for (const TLineaFacturacion& x : l) {
    QStringList t{x.CTA, x.CIF, QString::number(x.IMP, 'f', 2)};
    for (double q : x.Trimestres) t << QString::number(q, 'f', 2);
    r << t.join('|');
  }
  return r;
}

const QList<TParteListado> kDosConElMismoNIF{{"43000001", "Cliente A", "B12345678"},
                                             {"43000002", "Cliente A bis", "B-12345678"},
                                             {"43000003", "Sin NIF", ""},
                                             {"43000004", "Sin NIF 2", ""}};
const QList<TFacturaListado> kFacturasDeCuatro{Factura("43000001", 20150331, 100), Factura("43000002", 20150401, 50.5),
                                               Factura("43000003", 20150701, 10), Factura("43000004", 20151001, 20)};

// The merge rounds to the cent: the program works in euros.
class MezclaFacturacion : public ::testing::Test {
 protected:
  void SetUp() override { aplicacion.Moneda = MoEuros; }
  TAplicacion aplicacion;
};
struct Caso347 {
  const char* Nombre;
  int Asitip, Tipfac, Tipret;
  bool Modelo347;
  bool Cuenta;
};
class Modelo347Merge : public ::testing::TestWithParam<Caso347> {
 protected:
  void SetUp() override { aplicacion.Moneda = MoEuros; }
  TAplicacion aplicacion;
};

TEST_F(MezclaFacturacion, ElMismoNIFEnUnaLineaBajoElCodigoMenor) {
  TSeleccionFacturacion s;
  s.AgruparNIF = true;
  EXPECT_EQ(Lineas(AcumularFacturacion(kFacturasDeCuatro, kDosConElMismoNIF, s)),
            (QStringList{"43000001|B12345678|150.50|100.00|50.50|0.00|0.00",
                         // Parties without a tax id are never merged.
                         "43000003||10.00|0.00|0.00|10.00|0.00", "43000004||20.00|0.00|0.00|0.00|20.00"}));
  s.AgruparNIF = false;
  EXPECT_EQ(Lineas(AcumularFacturacion(kFacturasDeCuatro, kDosConElMismoNIF, s)),
            (QStringList{"43000001|B12345678|100.00|100.00|0.00|0.00|0.00",
                         "43000002|B12345678|50.50|0.00|50.50|0.00|0.00", "43000003||10.00|0.00|0.00|10.00|0.00",
                         "43000004||20.00|0.00|0.00|0.00|20.00"}));
}

TEST_F(MezclaFacturacion, ElNIFEscritoSeNormalizaComoElDeLasSubcuentas) {
  TSeleccionFacturacion s;
  s.AgruparNIF = false;
  s.CIF = QStringLiteral("B-12345678");
  EXPECT_EQ(Lineas(AcumularFacturacion(kFacturasDeCuatro, kDosConElMismoNIF, s)),
            (QStringList{"43000001|B12345678|100.00|100.00|0.00|0.00|0.00",
                         "43000002|B12345678|50.50|0.00|50.50|0.00|0.00"}));
  s.CIF = QStringLiteral("A11111111");
  EXPECT_TRUE(AcumularFacturacion(kFacturasDeCuatro, kDosConElMismoNIF, s).isEmpty());
}

TEST_F(MezclaFacturacion, AvanzaSinVolverYSaltaLasFacturasSinSubcuenta) {
  // Invoices of parties not listed (a supplier code, one before all) are
  // passed over; a party with no invoice, or whose invoices add up to 0,
  // has no line.
  const QList<TParteListado> partes{{"43000001", "A", "X1"}, {"43000005", "E", "X5"}, {"43000009", "I", "X9"}};
  const QList<TFacturaListado> facturas{Factura("40000001", 20150101, 999), Factura("43000001", 20150210, 30.1),
                                        Factura("43000001", 20150211, 0.2),  Factura("43000003", 20150101, 7),
                                        Factura("43000009", 20150501, 80),   Factura("43000009", 20150502, -80),
                                        Factura("43000010", 20150101, 5)};
  EXPECT_EQ(Lineas(AcumularFacturacion(facturas, partes, {})), (QStringList{"43000001|X1|30.30|30.30|0.00|0.00|0.00"}));
}

TEST_F(MezclaFacturacion, ConIVAEsElTotalMasLaRetencion) {
  TSeleccionFacturacion s;
  const QList<TFacturaListado> f{Factura("43000001", 20150215, 100, 1, 1, 1, 106, 15)};
  const QList<TParteListado> p{{"43000001", "A", "B12345678"}};
  EXPECT_EQ(Lineas(AcumularFacturacion(f, p, s)), (QStringList{"43000001|B12345678|100.00|100.00|0.00|0.00|0.00"}));
  s.ConIVA = true;
  EXPECT_EQ(Lineas(AcumularFacturacion(f, p, s)), (QStringList{"43000001|B12345678|121.00|121.00|0.00|0.00|0.00"}));
}

// The Modelo 347 pass-over in the merge: a received invoice of kind 8 or
// withholding kind 2 never counts; an issued one with withholding 2 does.

TEST_P(Modelo347Merge, SoloLasRecibidasSePasan) {
  const Caso347& c = GetParam();
  TSeleccionFacturacion s;
  s.Modelo347 = c.Modelo347;
  s.TipoFacturas = c.Asitip;
  const QList<TFacturaListado> f{Factura("40000001", 20150215, 100, c.Asitip, c.Tipfac, c.Tipret),
                                 Factura("40000001", 20150216, 1, c.Asitip, 1, 0)};
  const QList<TLineaFacturacion> l = AcumularFacturacion(f, {{"40000001", "P", "B1"}}, s);
  ASSERT_EQ(l.size(), 1);
  EXPECT_EQ(l.first().IMP, c.Cuenta ? 101 : 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, Modelo347Merge,
                         ::testing::Values(Caso347{"ExpedidaRetencion2", 1, 1, 2, true, true},
                                           Caso347{"ExpedidaClase8", 1, 8, 0, true, true},
                                           Caso347{"RecibidaRetencion2", 2, 1, 2, true, false},
                                           Caso347{"RecibidaClase8", 2, 8, 0, true, false},
                                           Caso347{"RecibidaRetencion3", 2, 1, 3, true, true},
                                           Caso347{"RecibidaSin347", 2, 8, 2, false, true}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

TEST(UmbralFacturacion, SoloLasSuperiores) {
  auto linea = [](const char* Cta, double Imp) {
    TLineaFacturacion l;
    l.CTA = QString::fromUtf8(Cta);
    l.IMP = Imp;
    return l;
  };
  const QList<TLineaFacturacion> l{linea("1", 1000), linea("2", 1000.01), linea("3", 999.99), linea("4", -5000),
                                   linea("5", 0.1 + 0.2 + 999.7)};
  QStringList ctas;
  for (const TLineaFacturacion& x : UmbralFacturacion(l, 1000)) ctas << x.CTA;
  // Exactly 1000 (also when the double is a hair above it) is dropped, and
  // a negative total never passes a threshold.
  EXPECT_EQ(ctas, (QStringList{"2"}));
  EXPECT_EQ(UmbralFacturacion(l, 0).size(), 5);
  // A negative threshold keeps what is above it.
  EXPECT_EQ(UmbralFacturacion(l, -1).size(), 4);
}

TEST_F(MezclaFacturacion, UnaCancelacionListaLoReunido) {
  int llamadas = 0;
  QStringList vistos;
  TSeleccionFacturacion s;
  s.AgruparNIF = false;
  const QList<TLineaFacturacion> l =
      AcumularFacturacion(kFacturasDeCuatro, kDosConElMismoNIF, s, [&](const QString& Texto) {
        vistos << Texto;
        return ++llamadas == 3;
      });
  EXPECT_EQ(vistos.first(), "43000001 Cliente A");
  EXPECT_EQ(Lineas(l), (QStringList{"43000001|B12345678|100.00|100.00|0.00|0.00|0.00",
                                    "43000002|B12345678|50.50|0.00|50.50|0.00|0.00"}));
}

// ---- The statements ----

TEST(SentenciasFacturacion, ValoresEnlazadosEnCadaMotor) {
  TSeleccionFacturacion s;
  s.FechaInicial = 20150101;
  s.FechaFinal = 20151231;
  s.TipoFacturas = 2;
  s.GrupoFacturas = 4;
  s.Modelo347 = true;
  s.Doble = 2;
  for (TFormaConsulta forma : {fcParadox, fcIB, fcSQL}) {
    TPeticionConsulta p;
    p.Forma = forma;
    p.Tabla = QStringLiteral("EMP1006");
    p.Sep = forma == fcParadox ? QStringLiteral("\"") : QString();
    p.Orden = OrdenFacturasFacturacion();
    p.Campos = CamposFacturasFacturacion();
    p.Filtro = CondicionFacturasFacturacion(s);
    const TSentenciaConsulta c = ConstruirConsulta(p);
    const std::string sql = c.SQL.toStdString();
    EXPECT_FALSE(c.SQL.contains(QStringLiteral("20150101"))) << sql;
    EXPECT_EQ(c.Valores, (QVariantList{20150101, 20151231, 2, 4})) << sql;
    for (const char* t : {"TIPRET<=0 OR TIPRET=2 OR TIPRET=3 OR TIPRET IS NULL", "TIPFAC<>2 AND TIPFAC<>3 AND TIPFAC<>7",
                          "NO347='' OR NO347=' ' OR NO347 IS NULL", "DOB='*'", "CLIPRO"})
      EXPECT_TRUE(c.SQL.contains(QString::fromUtf8(t))) << t << " in " << sql;
    // No period code: the range alone selects.
    EXPECT_FALSE(c.SQL.section(QStringLiteral("WHERE"), 1).section(QStringLiteral("ORDER BY"), 0, 0).contains(QStringLiteral("EJE")))
        << sql;
    p.Tabla = QStringLiteral("EMP1415");
    p.Orden = QStringLiteral("COD");
    p.Campos = QStringLiteral("COD,NOM,NIF");
    s.Subcuenta = QStringLiteral("40000001' OR '1'='1");
    p.Filtro = CondicionPartesFacturacion(s);
    const TSentenciaConsulta q = ConstruirConsulta(p);
    EXPECT_FALSE(q.SQL.contains(QStringLiteral("OR '1'"))) << q.SQL.toStdString();
    EXPECT_EQ(q.Valores, (QVariantList{2, s.Subcuenta}));
    s.Subcuenta.clear();
  }
}

// ---- On the engines ----

class FacturacionMotores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    LeerCatalogoLibroMinimo();
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    CrearLibroMinimo(*e);
    // A second customer with the same tax id written otherwise, a supplier
    // and a customer without one.
    e->Insertar(415, {{"COD", "43000002"}, {"NOM", "Cliente A bis"}, {"TIP", 1}, {"NIF", "B-12345678"}});
    e->Insertar(415, {{"COD", "43000003"}, {"NOM", "Cliente C"}, {"TIP", 1}, {"NIF", ""}});
    e->Insertar(415, {{"COD", "40000001"}, {"NOM", "Proveedor P"}, {"TIP", 2}, {"NIF", "A87654321"}});
    // Invoice headers of file 6 (doc, date, kind, party, TIPFAC, TIPRET,
    // base, total, withholding, set, NO347).
    int doc = 100;
    auto factura = [&](int Fecha, int Asitip, const char* Cliente, int Tipfac, int Tipret, double Base,
                       const char* Dob = "", const char* No347 = "", const char* Eje = "2015") {
      e->Insertar(6, {{"EJE", Eje},       {"SER", "A"},           {"COD", ++doc},      {"FEC", Fecha},
                      {"ASITIP", Asitip}, {"CLIPRO", Cliente},    {"TIPFAC", Tipfac},  {"TIPRET", Tipret},
                      {"TOTBAS", Base},   {"TOTFAC", Base * 1.21}, {"CUORET", 0.0},    {"DOB", Dob},
                      {"NO347", No347}});
    };
    factura(20150331, 1, "43000002", 1, 0, 10);
    factura(20150401, 1, "43000002", 1, 2, 20);         // withholding 2: counts for 347
    factura(20150402, 1, "43000002", 2, 0, 1000);       // intra-community delivery
    factura(20150403, 1, "43000002", 3, 0, 2000);       // export
    factura(20150404, 1, "43000002", 7, 0, 4000);       // intra-community services
    factura(20150405, 1, "43000002", 1, 0, 8000, "", "*");  // marked out of 347
    factura(20150406, 1, "43000003", 1, 0, 5, "*");      // second set
    factura(20160110, 1, "43000003", 1, 0, 7, "", "", "2016");  // another period, same range
    factura(20150501, 2, "40000001", 1, 0, 300);
    factura(20150502, 2, "40000001", 1, 2, 600);         // received, withholding 2
    factura(20150503, 2, "40000001", 8, 0, 900);         // received kind 8
    factura(20150504, 1, "40000001", 1, 0, 77);          // issued to a supplier: not a customer
  }
  void TearDown() override {
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  static TSeleccionFacturacion Seleccion(int Tipo, bool M347 = false, bool Agrupar = true) {
    TSeleccionFacturacion s;
    s.FechaInicial = 20150101;
    s.FechaFinal = 20161231;
    s.TipoFacturas = Tipo;
    s.Modelo347 = M347;
    s.AgruparNIF = Agrupar;
    return s;
  }
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(FacturacionMotores, ExpedidasPorClienteYTrimestre) {
  // A.2 of the tiny ledger (100 in February) and the second customer's
  // invoices on the first's line; the second set is left out; an invoice
  // of another period within the range counts.
  EXPECT_EQ(Lineas(CalcularFacturacion(Seleccion(1))),
            (QStringList{"43000001|B12345678|15130.00|110.00|15020.00|0.00|0.00",
                         "43000003||7.00|7.00|0.00|0.00|0.00"}));
  TSeleccionFacturacion s = Seleccion(1, false, false);
  s.Doble = 3;
  EXPECT_EQ(Lineas(CalcularFacturacion(s)), (QStringList{"43000003||5.00|0.00|5.00|0.00|0.00"}));
  s.Doble = 2;
  s.FechaFinal = 20151231;
  EXPECT_EQ(Lineas(CalcularFacturacion(s)),
            (QStringList{"43000001|B12345678|100.00|100.00|0.00|0.00|0.00",
                         "43000002|B12345678|15030.00|10.00|15020.00|0.00|0.00",
                         "43000003||5.00|0.00|5.00|0.00|0.00"}));
}

TEST_P(FacturacionMotores, SoloLasFacturasDelModelo347) {
  // Kinds 2, 3 and 7 and the NO347 mark never count; the issued invoice
  // with withholding 2 does.
  EXPECT_EQ(Lineas(CalcularFacturacion(Seleccion(1, true))),
            (QStringList{"43000001|B12345678|130.00|110.00|20.00|0.00|0.00",
                         "43000003||7.00|7.00|0.00|0.00|0.00"}));
  // Received: withholding 2 and kind 8 are passed over.
  EXPECT_EQ(Lineas(CalcularFacturacion(Seleccion(2, true))),
            (QStringList{"40000001|A87654321|300.00|0.00|300.00|0.00|0.00"}));
  EXPECT_EQ(Lineas(CalcularFacturacion(Seleccion(2))),
            (QStringList{"40000001|A87654321|1800.00|0.00|1800.00|0.00|0.00"}));
}

TEST_P(FacturacionMotores, ClaseSubcuentaYUmbral) {
  TSeleccionFacturacion s = Seleccion(1, false, false);
  s.GrupoFacturas = 2;
  EXPECT_EQ(Lineas(CalcularFacturacion(s)), (QStringList{"43000002|B12345678|1000.00|0.00|1000.00|0.00|0.00"}));
  // A threshold of 1000 drops a party of exactly 1000.
  s.Importe = 1000;
  EXPECT_TRUE(CalcularFacturacion(s).isEmpty());
  s.Importe = 999.99;
  EXPECT_EQ(CalcularFacturacion(s).size(), 1);
  // A supplier chosen for issued invoices gives nothing: the parties are
  // the customers.
  s = Seleccion(1);
  s.Subcuenta = QStringLiteral("40000001");
  EXPECT_TRUE(CalcularFacturacion(s).isEmpty());
  s.Subcuenta = QStringLiteral("43000003");
  EXPECT_EQ(Lineas(CalcularFacturacion(s)), (QStringList{"43000003||7.00|7.00|0.00|0.00|0.00"}));
}

TEST_P(FacturacionMotores, LasSentenciasNoCrecenConLasSubcuentas) {
  auto sentencias = [&] {
    const int antes = e->Conexion()->SentenciasEjecutadas;
    CalcularFacturacion(Seleccion(1));
    return e->Conexion()->SentenciasEjecutadas - antes;
  };
  // The first run also opens the files.
  sentencias();
  const int pocas = sentencias();
  EXPECT_EQ(pocas, 2);
  // Forty more customers sharing two tax ids, each with an invoice.
  for (int i = 0; i < 40; ++i) {
    const QString cta = QStringLiteral("431%1").arg(i, 5, 10, QLatin1Char('0'));
    e->Insertar(415, {{"COD", cta}, {"NOM", "Cliente"}, {"TIP", 1}, {"NIF", i % 2 ? "B11111111" : "B22222222"}});
    e->Insertar(6, {{"EJE", "2015"}, {"SER", "B"}, {"COD", i + 1}, {"FEC", 20150601}, {"ASITIP", 1}, {"CLIPRO", cta},
                    {"TIPFAC", 1}, {"TIPRET", 0}, {"TOTBAS", 1.0}, {"TOTFAC", 1.21}, {"CUORET", 0.0}, {"DOB", ""}});
  }
  EXPECT_EQ(sentencias(), pocas);
  const QList<TLineaFacturacion> l = CalcularFacturacion(Seleccion(1));
  ASSERT_EQ(l.size(), 4);
  EXPECT_EQ(l.at(2).CTA, "43100000");
  EXPECT_EQ(l.at(2).IMP, 20);
  EXPECT_EQ(l.at(3).CTA, "43100001");
}

INSTANTIATE_TEST_SUITE_P(Motores, FacturacionMotores, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace
