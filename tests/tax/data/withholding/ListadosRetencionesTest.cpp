// The check listings and summaries of the withholding returns, on both
// engines: the entries a model's check listing selects (kinds, received
// invoices, unmarked entries, the period's days) in entry order, the
// summary's rows of the year in period and kind order with the Modelo
// 111's sums, and the datasets the report is handed.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/Tablas.h"
#include "platform/db/ClientDataSet.h"
#include "support/EmpresaPantalla.h"
#include "support/TablasCatalogo.h"
#include "tax/data/withholding/ListadosRetenciones.h"

namespace {

// Each test runs on a new company with empty tables, filled only by its own inserts. The listing
// functions are not given the company or a connection, so the company must be alive when they are
// called.
class ListadosRetenciones : public ::testing::TestWithParam<TMotorBD> {
 protected:
  // Table 6 holds the entries; 162, 199 and 406 hold the stored returns that the summaries of
  // models 115, 111 and 123 read. A test that inserts into another table needs its number here, or
  // the table will not exist.
  static constexpr int kFicheros[] = {6, 162, 199, 406};

  void SetUp() override {
    // Both are global state, so whatever an earlier test left is dropped before the company is
    // opened.
    ParametrosActual().Reiniciar();
    DatosPrincipal().Reiniciar();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
  }
  void TearDown() override {
    e.reset();
    ParametrosActual().Reiniciar();
  }
  // Names and numbers derive from Cod: 11 gives supplier P11, "Proveedor 11" and invoice F-11.
  // Asitip 2 is a received invoice and 1 an issued one, and a non-blank Dob marks the entry. The
  // percentage stays at 19 whatever amounts are passed.
  void Asiento(const char* Eje, const char* Ser, int Cod, int Fecha, int Asitip, int Tipret, const char* Dob,
               double Base = 100, double Cuota = 19) {
    e->Insertar(6, {{"EJE", Eje}, {"SER", Ser}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fecha}, {"ASITIP", Asitip},
                    {"DOB", Dob}, {"TIPRET", Tipret}, {"CLIPRO", QStringLiteral("P%1").arg(Cod)},
                    {"NOMCLI", QStringLiteral("Proveedor %1").arg(Cod)}, {"FAC", QStringLiteral("F-%1").arg(Cod)},
                    {"BASRET", Base}, {"PORRET", 19}, {"CUORET", Cuota}});
  }
  // A quarter (2015 Q2) of every kind, out of date order, with the entries
  // a listing must leave out: an issued invoice, a marked entry, a day on
  // either side.
  void Trimestre() {
    // The first day of the quarter, which must be included. It is stored first and has the
    // earliest date of the listed entries, yet it comes last in the 111's listing.
    Asiento("2015", "FR", 9, 20150401, 2, 1, "");
    // The last day of the quarter, also included. Its mark is a single space, which must count as
    // unmarked just like the empty text.
    Asiento("2015", "FR", 2, 20150630, 2, 5, " ");
    Asiento("2015", "AR", 7, 20150515, 2, 4, "");
    Asiento("2015", "FR", 3, 20150520, 2, 2, "");
    Asiento("2015", "FR", 4, 20150521, 2, 6, "");
    // Entries 5, 6, 8 and 10 have kinds that the 111 or the 115 lists, so only the mark, the
    // issued invoice or the date can keep them out.
    Asiento("2015", "FR", 5, 20150522, 2, 1, "X");
    Asiento("2015", "FE", 6, 20150523, 1, 1, "");
    Asiento("2015", "FR", 8, 20150331, 2, 1, "");
    Asiento("2015", "FR", 10, 20150701, 2, 2, "");
    // Uneven amounts, to show that the cents come through: 19 % of 1234.56 is 234.5664, stored as
    // 234.57.
    Asiento("2015", "FR", 11, 20150402, 2, 2, "", 1234.56, 234.57);
  }
  // Joins line number and document, so that one comparison checks the selection, the order and the
  // numbering from 1.
  static QStringList Documentos(const QList<TFilaComprobacionRetenciones>& Filas) {
    QStringList r;
    for (const TFilaComprobacionRetenciones& f : Filas) r << QStringLiteral("%1:%2").arg(f.Linea).arg(f.Documento);
    return r;
  }

  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(ListadosRetenciones, CadaModeloListaSusRetencionesEnOrdenDeAsiento) {
  Trimestre();
  // The 111 takes kinds 1, 4 and 5. The order is by series and then number, not date: AR.7 of May
  // comes before FR.9 of 1 April.
  EXPECT_EQ(Documentos(FilasComprobacionRetenciones(111, 2015, 2, false)),
            QStringList({"1:2015.AR.7", "2:2015.FR.2", "3:2015.FR.9"}));
  // The 115 takes kind 2. Entry 3 goes before 11, so the numbers are compared as numbers; as text,
  // 11 would come first.
  EXPECT_EQ(Documentos(FilasComprobacionRetenciones(115, 2015, 2, false)),
            QStringList({"1:2015.FR.3", "2:2015.FR.11"}));
  // Kind 6 belongs to the 123.
  EXPECT_EQ(Documentos(FilasComprobacionRetenciones(123, 2015, 2, false)), QStringList({"1:2015.FR.4"}));
  // A quarter without entries gives an empty list.
  EXPECT_TRUE(FilasComprobacionRetenciones(111, 2015, 4, false).isEmpty());
}

TEST_P(ListadosRetenciones, LaLineaLlevaElProveedorLaFacturaYLosImportes) {
  Trimestre();
  const QList<TFilaComprobacionRetenciones> filas = FilasComprobacionRetenciones(115, 2015, 2, false);
  ASSERT_EQ(filas.size(), 2);
  // The second row is entry 11, the one with its own amounts.
  const TFilaComprobacionRetenciones& f = filas[1];
  EXPECT_EQ(f.Fecha, 20150402);
  EXPECT_EQ(f.Proveedor, "P11");
  EXPECT_EQ(f.Nombre, "Proveedor 11");
  EXPECT_EQ(f.Factura, "F-11");
  EXPECT_DOUBLE_EQ(f.Base, 1234.56);
  EXPECT_DOUBLE_EQ(f.Porcentaje, 19);
  EXPECT_DOUBLE_EQ(f.Cuota, 234.57);
  // The caller owns the returned dataset, hence the unique_ptr. It comes positioned on its first
  // row, so one Next() reaches entry 11.
  const std::unique_ptr<TClientDataSet> t(TablaComprobacionRetenciones(115, filas, "EMP1", "Empresa Uno"));
  EXPECT_EQ(t->RecordCount(), 2);
  t->Next();
  EXPECT_EQ(t->FieldByName("LIN")->AsInteger(), 2);
  EXPECT_EQ(t->FieldByName("EMP")->AsString(), "EMP1");
  EXPECT_EQ(t->FieldByName("NOMEMP")->AsString(), "Empresa Uno");
  EXPECT_EQ(t->FieldByName("DOC")->AsString(), "2015.FR.11");
  EXPECT_EQ(t->FieldByName("NUMFAC")->AsString(), "F-11");
  EXPECT_EQ(t->FieldByName("PRO")->AsString(), "P11");
  EXPECT_DOUBLE_EQ(t->FieldByName("CUORET")->AsFloat(), 234.57);
}

TEST_P(ListadosRetenciones, FebreroMensualAcabaElUltimoDiaDelMes) {
  // With the monthly flag, period 2 is February and not the second quarter. In leap year 2016 the
  // 1st and the 29th are in, and 31 January and 1 March are out.
  Asiento("2016", "FR", 1, 20160201, 2, 2, "");
  Asiento("2016", "FR", 2, 20160229, 2, 2, "");
  Asiento("2016", "FR", 3, 20160301, 2, 2, "");
  Asiento("2016", "FR", 4, 20160131, 2, 2, "");
  EXPECT_EQ(Documentos(FilasComprobacionRetenciones(115, 2016, 2, true)),
            QStringList({"1:2016.FR.1", "2:2016.FR.2"}));
}

TEST_P(ListadosRetenciones, ElResumenDel115VaPorPeriodoYTipoConSusCasillas) {
  // Stored with the last period first and the complementary return before the ordinary one, so the
  // expected order can only come from sorting by PER and then TIPDEC.
  e->Insertar(162, {{"ANO", 2015}, {"PER", 4}, {"TIPDEC", 1}, {"CAS1", 2}, {"CAS2", 800}, {"CAS3", 152},
                    {"IMPING", 152}, {"FECFIC", 20160115}});
  // The amount to pay, 9.5, differs from box 3, 19, so the test can tell which of the two fills
  // AIngresar.
  e->Insertar(162, {{"ANO", 2015}, {"PER", 1}, {"TIPDEC", 2}, {"CAS1", 1}, {"CAS2", 100}, {"CAS3", 19},
                    {"IMPING", 9.5}, {"FECLIS", 20150501}});
  e->Insertar(162, {{"ANO", 2015}, {"PER", 1}, {"TIPDEC", 1}, {"CAS1", 3}, {"CAS2", 600}, {"CAS3", 114},
                    {"IMPING", 114}});
  // Another year's return, which must not appear.
  e->Insertar(162, {{"ANO", 2014}, {"PER", 4}, {"TIPDEC", 1}, {"CAS1", 9}});
  const QList<TFilaResumenRetenciones> filas = FilasResumenRetenciones(115, 2015, false);
  QStringList r;
  // Each row becomes one text with its amounts fixed at two decimals, so cents compare exactly. A
  // date that was not stored shows as 0.
  for (const TFilaResumenRetenciones& f : filas)
    r << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
             .arg(f.Linea)
             .arg(f.Periodo, f.NombreTipo)
             .arg(f.Perceptores)
             .arg(f.Base, 0, 'f', 2)
             .arg(f.Retenciones, 0, 'f', 2)
             .arg(f.AIngresar, 0, 'f', 2)
             .arg(f.FechaListado)
             .arg(f.FechaFichero);
  EXPECT_EQ(r, QStringList({"1|Primer trimestre|Ordinaria|3|600.00|114.00|114.00|0|0",
                            "2|Primer trimestre|Complementaria|1|100.00|19.00|9.50|20150501|0",
                            "3|Cuarto trimestre|Ordinaria|2|800.00|152.00|152.00|0|20160115"}));
  const std::unique_ptr<TClientDataSet> t(TablaResumenRetenciones(115, filas, "EMP1", "Empresa Uno"));
  t->Next();
  EXPECT_EQ(t->FieldByName("TIPDEC")->AsInteger(), 2);
  EXPECT_EQ(t->FieldByName("NOMTIP")->AsString(), "Complementaria");
  EXPECT_DOUBLE_EQ(t->FieldByName("IMPING")->AsFloat(), 9.5);
  EXPECT_EQ(t->FieldByName("FECLIS")->AsInteger(), 20150501);
  // The result column exists only in the 111's dataset, so the 115's must not have it.
  EXPECT_EQ(t->FindField("RESUL"), nullptr);
}

TEST_P(ListadosRetenciones, ElResumenDel123LeeSuFicheroConElMesDeUnaEmpresaMensual) {
  e->Insertar(406, {{"ANO", 2015}, {"PER", 11}, {"TIPDEC", 1}, {"CAS1", 3}, {"CAS2", 5000}, {"CAS3", 1000},
                    {"IMPING", 1000}});
  // A return of the same year in the 115's table. Reading the wrong table would give October and
  // one perceptor.
  e->Insertar(162, {{"ANO", 2015}, {"PER", 10}, {"TIPDEC", 1}, {"CAS1", 1}});
  const QList<TFilaResumenRetenciones> filas = FilasResumenRetenciones(123, 2015, true);
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(filas[0].Periodo, "Noviembre");
  EXPECT_EQ(filas[0].Perceptores, 3);
  EXPECT_DOUBLE_EQ(filas[0].Base, 5000);
  EXPECT_DOUBLE_EQ(filas[0].Retenciones, 1000);
  EXPECT_TRUE(FilasResumenRetenciones(123, 2016, true).isEmpty());
}

// The 111 sums its nine groups of boxes (the amounts rounded to the cent)
// and repeats box 28; a quarter with both kinds gives two rows.
TEST_P(ListadosRetenciones, ElResumenDel111SumaLasCasillasYRepiteLa28) {
  // IMPING is set apart from box 28, 187.52 against 91.0, so that AIngresar and Resultado cannot
  // be confused.
  QVariantMap ordinaria{{"ANO", 2015}, {"PER", 2}, {"TIPDEC", 1}, {"IMPING", 187.52}, {"FECFIC", 20150716}};
  for (int n = 1; n <= 27; ++n) {
    // Boxes 1 to 27 form nine groups of perceptors, base and retention. Box 8 gives group 2 and
    // remainder 1, a base; the perceptors run from 1 to 9 and add up to 45.
    const int grupo = (n - 1) / 3;
    switch ((n - 1) % 3) {
      case 0: ordinaria.insert(QStringLiteral("CAS%1").arg(n), grupo + 1); break;
      // The odd thousandths show when the rounding happens. Nine times 100.004 is 900.036, rounded
      // to 900.04, and nine times 10.111 is 90.999, rounded to 91.00. Rounding each box first
      // would give 900.00 and 90.99.
      case 1: ordinaria.insert(QStringLiteral("CAS%1").arg(n), 100.004); break;
      default: ordinaria.insert(QStringLiteral("CAS%1").arg(n), 10.111); break;
    }
  }
  ordinaria.insert("CAS28", 91.0);
  e->Insertar(199, ordinaria);
  // Only the third group is filled; the boxes left out must add nothing to the sums.
  e->Insertar(199, {{"ANO", 2015}, {"PER", 2}, {"TIPDEC", 2}, {"CAS7", 1}, {"CAS8", 50}, {"CAS9", 7.5},
                    {"CAS28", 7.5}, {"IMPING", 7.5}});
  const QList<TFilaResumenRetenciones> filas = FilasResumenRetenciones(111, 2015, false);
  ASSERT_EQ(filas.size(), 2);
  EXPECT_EQ(filas[0].Periodo, "Segundo trimestre");
  EXPECT_EQ(filas[0].NombreTipo, "Ordinaria");
  EXPECT_EQ(filas[0].Perceptores, 45);
  EXPECT_DOUBLE_EQ(filas[0].Base, 900.04);
  EXPECT_DOUBLE_EQ(filas[0].Retenciones, 91.0);
  EXPECT_DOUBLE_EQ(filas[0].Resultado, 91.0);
  EXPECT_DOUBLE_EQ(filas[0].AIngresar, 187.52);
  EXPECT_EQ(filas[1].Periodo, "Segundo trimestre");
  EXPECT_EQ(filas[1].NombreTipo, "Complementaria");
  EXPECT_EQ(filas[1].Perceptores, 1);
  EXPECT_DOUBLE_EQ(filas[1].Resultado, 7.5);
  const std::unique_ptr<TClientDataSet> t(TablaResumenRetenciones(111, filas, "EMP1", "Empresa Uno"));
  EXPECT_DOUBLE_EQ(t->FieldByName("RESUL")->AsFloat(), 91.0);
  EXPECT_DOUBLE_EQ(t->FieldByName("IMPING")->AsFloat(), 187.52);
  EXPECT_EQ(t->FieldByName("FECFIC")->AsInteger(), 20150716);
  // The 111's dataset has the file date but no listing date, the reverse of the 115's case with
  // RESUL.
  EXPECT_EQ(t->FindField("FECLIS"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Motores, ListadosRetenciones, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           // Names must be unique within the suite, so another engine added to the
                           // values needs its own name here.
                           return i.param == mbLocal ? std::string("Local") : std::string("Firebird");
                         });

// Mensual decides whether Periodo is a month or a quarter. Desde and Hasta are yyyymmdd integers,
// both inside the range.
struct TCasoRango {
  const char* Nombre;
  int Ejercicio, Periodo;
  bool Mensual;
  int Desde, Hasta;
  const char* Titulo;
};

// Kept apart from the fixture above because the range and the title depend only on their
// arguments, so no company is opened.
class RangosListadoRetenciones : public ::testing::TestWithParam<TCasoRango> {};

TEST_P(RangosListadoRetenciones, LosDiasYElTituloDelPeriodo) {
  const TCasoRango& c = GetParam();
  const TRangoModelo r = RangoListadoRetenciones(c.Ejercicio, c.Periodo, c.Mensual);
  EXPECT_EQ(r.Desde, c.Desde);
  EXPECT_EQ(r.Hasta, c.Hasta);
  // The expected titles have accented letters, which take several bytes in UTF-8; reading them as
  // Latin-1 would never match.
  EXPECT_EQ(TituloComprobacionRetenciones(115, c.Ejercicio, c.Periodo, c.Mensual), QString::fromUtf8(c.Titulo));
}

// Quarter 2 runs from 20150401 to 20150630, and February ends on the 29th or the 28th according to
// the year. Quarter 5 and month 13 give 0 for both days, and their title keeps the year but names
// no period.
INSTANTIATE_TEST_SUITE_P(
    Casos, RangosListadoRetenciones,
    ::testing::Values(
        TCasoRango{"FebreroBisiesto", 2016, 2, true, 20160201, 20160229, "Listado de comprobación modelo 115 Febrero 2016"},
        TCasoRango{"FebreroComun", 2015, 2, true, 20150201, 20150228, "Listado de comprobación modelo 115 Febrero 2015"},
        TCasoRango{"Abril", 2015, 4, true, 20150401, 20150430, "Listado de comprobación modelo 115 Abril 2015"},
        TCasoRango{"Trimestre1", 2015, 1, false, 20150101, 20150331, "Listado de comprobación modelo 115 primer trimestre 2015"},
        TCasoRango{"Trimestre2", 2015, 2, false, 20150401, 20150630, "Listado de comprobación modelo 115 segundo trimestre 2015"},
        TCasoRango{"Trimestre3", 2015, 3, false, 20150701, 20150930, "Listado de comprobación modelo 115 tercer trimestre 2015"},
        TCasoRango{"Trimestre4", 2015, 4, false, 20151001, 20151231, "Listado de comprobación modelo 115 cuarto trimestre 2015"},
        TCasoRango{"TrimestreFuera", 2015, 5, false, 0, 0, "Listado de comprobación modelo 115 2015"},
        TCasoRango{"MesFuera", 2015, 13, true, 0, 0, "Listado de comprobación modelo 115 2015"}),
    [](const ::testing::TestParamInfo<TCasoRango>& i) { return std::string(i.param.Nombre); });

}  // namespace
