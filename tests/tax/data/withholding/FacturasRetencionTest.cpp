// The invoices with withholding of a date range: the selection's bound
// conditions on the SQL Server path (a subaccount typed with a quote is a
// value, never SQL), and on both engines the rows of the working table read
// from the invoice headers by kind, type, subaccount, entry set and range,
// in one statement however many invoices there are; the title, the order
// and the listing date.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "support/EmpresaPantalla.h"
#include "support/TablasCatalogo.h"
#include "tax/data/withholding/FacturasRetencion.h"

namespace {

// Runs without a database: FiltroFacturasRetencion builds the filter and ConstruirConsulta turns
// it into SQL text plus a list of values. The subaccount carries a quote and an OR, so it would
// change the query if it were pasted into the text.
TEST(FacturasRetencionSQLServer, LaSubcuentaYLasFechasSonValoresLigados) {
  TSeleccionRetenciones s;
  s.FechaInicial = 20150101;
  s.FechaFinal = 20151231;
  s.TipoFacturas = 2;
  s.Subcuenta = QStringLiteral("40000123' OR '1'='1");
  s.TipoRetencion = 1;
  s.Doble = 3;
  TPeticionConsulta q;
  q.Forma = fcSQL;
  q.Tabla = QStringLiteral("EMP1006");
  q.Orden = QStringLiteral("EJE,SER,COD");
  q.Campos = QStringLiteral("EJE,SER,COD,FEC,TIPRET,CLIPRO,BASRET,PORRET,CUORET,TOTFAC");
  q.Filtro = FiltroFacturasRetencion(s);
  const TSentenciaConsulta c = ConstruirConsulta(q);
  // One search for the digits of the subaccount is enough to show it stayed out of the text, and
  // the one for 2015 covers both dates.
  EXPECT_FALSE(c.SQL.contains(QStringLiteral("40000123"))) << c.SQL.toStdString();
  EXPECT_FALSE(c.SQL.contains(QStringLiteral("2015"))) << c.SQL.toStdString();
  // Doble = 3 is written into the text as a fixed condition, so it adds nothing to the list of
  // values checked next.
  EXPECT_TRUE(c.SQL.contains(QStringLiteral("DOB='*'"))) << c.SQL.toStdString();
  // The order of the values must follow the order of the conditions: both dates, the subaccount,
  // the kind of invoice and the withholding type.
  EXPECT_EQ(c.Valores, QVariantList({20150101, 20151231, "40000123' OR '1'='1", 2, 1}));
  // Every type but 0 when none is chosen.
  s.TipoRetencion = 0;
  s.Subcuenta.clear();
  q.Filtro = FiltroFacturasRetencion(s);
  // Without a subaccount its condition and value drop out, leaving four values. The final 0 is
  // still bound, now as the type to leave out.
  EXPECT_EQ(ConstruirConsulta(q).Valores, QVariantList({20150101, 20151231, 2, 0}));
}

TEST(FacturasRetencionTextos, TituloOrdenYFecha) {
  EXPECT_EQ(TituloRetenciones(20150101, 20151231), "Retenciones del 01/01/2015 al 31/12/2015");
  // The first argument picks the tail, series and number for 1 or date for 2. A true second
  // argument puts CTA right after TIP, so the rows of one subaccount stay together within a type.
  EXPECT_EQ(OrdenRetenciones(1, false), "TIP,SER,COD");
  EXPECT_EQ(OrdenRetenciones(2, false), "TIP,FEC");
  EXPECT_EQ(OrdenRetenciones(1, true), "TIP,CTA,SER,COD");
  EXPECT_EQ(OrdenRetenciones(2, true), "TIP,CTA,FEC");
  // Date 0 gives eight blanks, not an empty text, while a real date takes ten characters.
  EXPECT_EQ(FechaListadoRetenciones(0), "        ");
  EXPECT_EQ(FechaListadoRetenciones(20150715), "15/07/2015");
}

class FacturasRetencionMotores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    tablas_catalogo::ColumnasInstaladas(6);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    // Creating one table can take several statements, which depend on the engine, so they are run
    // one by one.
    for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(6),
                                                        tablas_catalogo::ColumnasInstaladas(6), false))
      e->Conexion()->Ejecutar(s);
    // The received invoices FR/10 to FR/15 of 2015 with withholding, and
    // those the listing leaves out.
    Factura("FR", 10, 20150110, 2, "40000008", 1, 1000, 15, 150, 1060, "");
    // DOB holds a blank here and an empty text in FR/10. Both count as unmarked, since the default
    // selection lists the two.
    Factura("FR", 11, 20150210, 2, "40000123", 1, 2000, 15, 300, 2120, " ");
    Factura("FR", 12, 20150310, 2, "40000008", 2, 800, 19, 152, 816, "");
    // The mark * keeps FR/13 out of the default selection. Doble = 3 lists it alone and Doble = 2
    // adds it to the unmarked ones.
    Factura("FR", 13, 20150410, 2, "40000009", 1, 500, 15, 75, 530, "*");
    Factura("FR", 14, 20150510, 2, "40000123", 3, 100, 1, 1, 120, "");
    // Dated on the last day of the range, so it shows that the final date is included.
    Factura("FR", 15, 20151231, 2, "40000008", 1, 300, 15, 45, 318, "");
    Factura("FR", 16, 20150610, 2, "40000008", 0, 900, 0, 0, 1089, "");      // no withholding
    Factura("FE", 1, 20150610, 1, "43000001", 1, 900, 15, 135, 954, "");     // issued
    Factura("FR", 17, 20160105, 2, "40000008", 1, 100, 15, 15, 106, "");     // next year
  }
  void TearDown() override { e.reset(); }
  // EJE is taken from the date, 20150110 / 10000 = 2015, so an invoice can't end up in a year that
  // disagrees with its date.
  void Factura(const char* Ser, int Cod, int Fec, int Asitip, const char* Clipro, int Tipret, double Bas, double Por,
               double Cuo, double Tot, const char* Dob) {
    e->Insertar(6, {{"EJE", QString::number(Fec / 10000)}, {"SER", Ser}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fec},
                    {"ASITIP", Asitip}, {"CLIPRO", Clipro}, {"TIPRET", Tipret}, {"BASRET", Bas}, {"PORRET", Por},
                    {"CUORET", Cuo}, {"TOTFAC", Tot}, {"DOB", Dob}});
  }
  // The fields not set here keep their defaults, which the first case below shows to be received
  // invoices, unmarked, of any type but 0.
  static TSeleccionRetenciones Ano2015() {
    TSeleccionRetenciones s;
    s.FechaInicial = 20150101;
    s.FechaFinal = 20151231;
    return s;
  }
  // "TIP|SER.COD|CTA|IMP" of each row.
  static QStringList Filas(const TSeleccionRetenciones& s) {
    // Takes five of the ten values of a row. The amount is fixed to two decimals so that both
    // engines give the same text, as in 1|FR.10|40000008|150.00.
    QStringList r;
    for (const QVariantList& f : FilasFacturasRetencion(s))
      r << QStringLiteral("%1|%2.%3|%4|%5")
               .arg(f.value(0).toInt())
               .arg(f.value(2).toString())
               .arg(f.value(3).toInt())
               .arg(f.value(5).toString(), QString::number(f.value(8).toDouble(), 'f', 2));
    return r;
  }
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(FacturasRetencionMotores, LaSeleccionEligeLasFacturas) {
  struct Caso {
    const char* nombre;
    std::function<void(TSeleccionRetenciones&)> cambiar;
    QStringList esperadas;
  };
  const QList<Caso> casos = {
      {"TodoElAnoTipo0", [](TSeleccionRetenciones&) {},
       {"1|FR.10|40000008|150.00", "1|FR.11|40000123|300.00", "2|FR.12|40000008|152.00", "3|FR.14|40000123|1.00",
        "1|FR.15|40000008|45.00"}},
      {"UnTipo", [](TSeleccionRetenciones& s) { s.TipoRetencion = 1; },
       {"1|FR.10|40000008|150.00", "1|FR.11|40000123|300.00", "1|FR.15|40000008|45.00"}},
      {"UnaSubcuenta", [](TSeleccionRetenciones& s) { s.Subcuenta = QStringLiteral("40000123"); },
       {"1|FR.11|40000123|300.00", "3|FR.14|40000123|1.00"}},
      {"SoloD", [](TSeleccionRetenciones& s) { s.Doble = 3; }, {"1|FR.13|40000009|75.00"}},
      {"NormalMasD", [](TSeleccionRetenciones& s) { s.Doble = 2; },
       {"1|FR.10|40000008|150.00", "1|FR.11|40000123|300.00", "2|FR.12|40000008|152.00", "1|FR.13|40000009|75.00",
        "3|FR.14|40000123|1.00", "1|FR.15|40000008|45.00"}},
      {"Expedidas", [](TSeleccionRetenciones& s) { s.TipoFacturas = 1; }, {"1|FE.1|43000001|135.00"}},
      {"UnMes", [](TSeleccionRetenciones& s) { s.FechaFinal = 20150131; }, {"1|FR.10|40000008|150.00"}},
  };
  for (const Caso& c : casos) {
    // A fresh selection for each case, so that one case's change doesn't reach the next.
    TSeleccionRetenciones s = Ano2015();
    c.cambiar(s);
    // Lists are compared in order, so a row out of place fails as well as a missing one.
    EXPECT_EQ(Filas(s), c.esperadas) << c.nombre;
  }
  // The row's values as the working table takes them.
  const QVariantList f = FilasFacturasRetencion(Ano2015()).value(0);
  EXPECT_EQ(f, QVariantList({1, "2015", "FR", 10, 20150110, "40000008", 1000.0, 15.0, 150.0, 1060.0}));
}

TEST_P(FacturasRetencionMotores, UnaSolaLecturaPorMuchasQueSeanLasFacturas) {
  auto sentencias = [this] {
    // The connection's counter only grows, so the cost of one read is the difference between its
    // values before and after.
    const int antes = e->Conexion()->SentenciasEjecutadas;
    FilasFacturasRetencion(Ano2015());
    return e->Conexion()->SentenciasEjecutadas - antes;
  };
  sentencias();  // the first read also learns the file's columns
  const int pocas = sentencias();
  EXPECT_EQ(pocas, 1);
  // Numbers 100 to 139 in their own series don't clash with the invoices of SetUp. They meet the
  // default selection, so the rows go from 5 to 45 while the statements must stay at one.
  for (int i = 0; i < 40; ++i) Factura("FX", 100 + i, 20150701, 2, "40000008", 1, 100, 15, 15, 106, "");
  EXPECT_EQ(FilasFacturasRetencion(Ano2015()).size(), 45);
  EXPECT_EQ(sentencias(), pocas);
}

INSTANTIATE_TEST_SUITE_P(Motores, FacturasRetencionMotores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           // Google Test accepts only letters, digits and underscores in these
                           // names, and they can't repeat.
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace
