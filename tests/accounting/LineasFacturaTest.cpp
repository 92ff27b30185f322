// The detail of the invoice registers with no widgets: the concepts of the
// counterpart and collection lines, the amount a counterpart line proposes,
// the equal split of the due dates, the collection entry's number moved
// past the invoice and the lines above; on the local engine and Firebird,
// the lines of files 59 and 76 read back, the number of file 6 proposed and
// the IBAN of a bank subaccount.

#include "ContabilizacionPrueba.h"
#include "accounting/CalculoFacturas.h"
#include "accounting/LineasFactura.h"
#include "data/Consultas.h"

namespace {

using namespace contabilizacion_prueba;

// Works in whole cents so that the expectations compare integers and not doubles. llround takes
// the nearest cent, halves away from zero, so a product such as 112.6 * 100 gives 11260 even if
// the double falls a hair short.
qint64 Cts(double v) { return std::llround(v * 100.0); }

// Keeps the order and the size of the list, so one comparison checks the amount of each line and
// how many there are.
QList<qint64> Cts(const QList<double>& v) {
  QList<qint64> r;
  for (double d : v) r << Cts(d);
  return r;
}

// ---- Concepts ----

struct CasoConcepto {
  // Becomes the suffix of the test's name, so GoogleTest needs it unique and made of letters,
  // digits or underscores.
  const char* nombre;
  // Chooses the text: 0 leaves the counterpart empty, 1 gives the name, 2 the number, 3 number and
  // name, 4 the template; 9 stands for a value outside these.
  int tipo;
  // With 1 the texts say "N/Fra." and "Cobro", with 2 "S/Fra." and "Pago".
  int tipoFactura;
  const char* numero;
  // The asterisk gives way to the number and what follows it is dropped: "Cobro fra. * pendiente"
  // with 77 gives "Cobro fra. 77". Without an asterisk the template stands as it is.
  const char* plantilla;
  const char* contrapartida;
  const char* cobro;
};

class ConceptosLineas : public ::testing::TestWithParam<CasoConcepto> {};

TEST_P(ConceptosLineas, PorClaseDeLaSerie) {
  const CasoConcepto& c = GetParam();
  EXPECT_EQ(TextoContrapartida(c.tipo, c.tipoFactura, c.numero, QStringLiteral("Talleres Gil"), c.plantilla),
            QString::fromUtf8(c.contrapartida));
  // The last argument is the fallback. The unknown kind 9 returns it unchanged, while the
  // counterpart text for the same kind is empty; kind 0 does not use it and still writes the
  // number.
  EXPECT_EQ(TextoConceptoCobro(c.tipo, c.tipoFactura, c.numero, QStringLiteral("Talleres Gil"), c.plantilla,
                               QStringLiteral("sin tocar")),
            QString::fromUtf8(c.cobro));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConceptosLineas,
    ::testing::Values(
        CasoConcepto{"Ninguno", 0, 1, "77", "", "", "Cobro N/Fra. Nº 77"},
        CasoConcepto{"NingunoRecibida", 0, 2, "77", "", "", "Pago S/Fra. Nº 77"},
        CasoConcepto{"Nombre", 1, 1, "77", "", "Talleres Gil", "Talleres Gil"},
        CasoConcepto{"NumeroEmitida", 2, 1, "A-7", "", "N/Fra. Nº A-7", "Cobro N/Fra. Nº A-7"},
        CasoConcepto{"NumeroRecibida", 2, 2, "A-7", "", "S/Fra. Nº A-7", "Pago S/Fra. Nº A-7"},
        CasoConcepto{"NumeroYNombre", 3, 1, "25", "", "25-Talleres Gil", "25-Talleres Gil"},
        CasoConcepto{"NombreSinNumero", 3, 2, "", "", "Talleres Gil", "Talleres Gil"},
        CasoConcepto{"PlantillaConAsterisco", 4, 1, "77", "Cobro fra. * pendiente", "Cobro fra. 77", "Cobro fra. 77"},
        CasoConcepto{"PlantillaSinAsterisco", 4, 1, "77", "Ventas", "Ventas", "Ventas"},
        CasoConcepto{"OtraClase", 9, 1, "77", "", "", "sin tocar"}),
    [](const ::testing::TestParamInfo<CasoConcepto>& i) { return std::string(i.param.nombre); });

// ---- Counterpart amounts ----

// Amounts round to the cent of the company's currency.
class EnEuros : public ::testing::Test {
 protected:
  void SetUp() override { aplicacion.Moneda = MoEuros; }
  // No test hands this object to the functions it calls. It is built anew for each test and lives
  // until that test ends, so the currency set in SetUp holds throughout.
  TAplicacion aplicacion;
};

using ContrapartidasFactura = EnEuros;
using VencimientosFactura = EnEuros;
using LineasPagoFactura = EnEuros;

TEST_F(ContrapartidasFactura, PropuestaDelRestoYLineaNueva) {
  // Issued, bases 1,000.00 and disbursements 50.00.
  EXPECT_EQ(Cts(PropuestaContrapartida(kFacturaEmitida, 1000.0, 50.0, 0.0, {0.0}, 0)), 105000);
  // 600.00 on the main line: the rest is uncovered and the next line
  // proposes it; the main line itself would propose the whole again.
  EXPECT_TRUE(FaltaContrapartida(kFacturaEmitida, CalcularTotalCuentas({600.0}), 1000.0, 50.0, 0.0));
  // The last argument is the position of the line that asks. The target is 1,050.00 and the other
  // line holds 600.00, so 450.00 is left.
  EXPECT_EQ(Cts(PropuestaContrapartida(kFacturaEmitida, 1000.0, 50.0, 0.0, {600.0, 0.0}, 1)), 45000);
  // The asking line's own 600.00 is not subtracted: 1,050.00 less the 450.00 of the other line
  // gives 600.00 back, where counting both would give 0.
  EXPECT_EQ(Cts(PropuestaContrapartida(kFacturaEmitida, 1000.0, 50.0, 0.0, {600.0, 450.0}, 0)), 60000);
  EXPECT_FALSE(FaltaContrapartida(kFacturaEmitida, CalcularTotalCuentas({600.0, 450.0}), 1000.0, 50.0, 0.0));
  // The received target adds the non-deductible VAT: 100.00 @21 under a
  // pro-rata of 40 leaves 12.60 out of the deduction.
  EXPECT_EQ(Cts(ObjetivoContrapartidas(kFacturaRecibida, 100.0, 0.0, 12.6)), 11260);
  // 100.00 + 12.60 is the target and the first line covers 100.00, so the second proposes just the
  // non-deductible VAT.
  EXPECT_EQ(Cts(PropuestaContrapartida(kFacturaRecibida, 100.0, 0.0, 12.6, {100.0, 0.0}, 1)), 1260);
  EXPECT_TRUE(FaltaContrapartida(kFacturaRecibida, 100.0, 100.0, 0.0, 12.6));
  EXPECT_FALSE(FaltaContrapartida(kFacturaRecibida, 112.6, 100.0, 0.0, 12.6));
  // The issued screen does not count the pro-rata amount.
  EXPECT_EQ(Cts(ObjetivoContrapartidas(kFacturaEmitida, 100.0, 0.0, 12.6)), 10000);
}

TEST_F(ContrapartidasFactura, TotalRedondeadoTrasCadaSuma) {
  EXPECT_EQ(CalcularTotalCuentas({}), 0.0);
  EXPECT_EQ(Cts(CalcularTotalCuentas({0.1, 0.2, 0.3})), 60);
  // The sum is 66.665 and goes up to 66.67. Rounding the addend first would subtract 33.34 and
  // give 66.66, so this case tells the two orders apart.
  EXPECT_EQ(Cts(CalcularTotalCuentas({100.0, -33.335})), 6667);
}

// ---- Due dates ----

struct CasoReparto {
  const char* nombre;
  double total;
  int lineas;
  // In cents and in line order; empty when there are no lines.
  QList<qint64> importes;
};

class Reparto : public EnEuros, public ::testing::WithParamInterface<CasoReparto> {};

// Each line but the last takes the total divided by the lines, rounded to the cent, and the last
// takes what is left: 200.00 in three gives 66.67 twice and then 200.00 - 133.34 = 66.66. The last
// line can therefore be above or below the others.
TEST_P(Reparto, RestoEnLaUltimaLinea) {
  const CasoReparto& c = GetParam();
  const QList<double> r = RepartirVencimientos(c.total, c.lineas);
  EXPECT_EQ(Cts(r), c.importes);
  // With no lines there is nothing to add up, and the sum could not match the 100.00 of that case.
  if (!r.isEmpty()) {
    EXPECT_EQ(Cts(CalcularTotalVencimientos(r)), Cts(c.total));
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, Reparto,
                         ::testing::Values(CasoReparto{"CienEnTres", 100.0, 3, {3333, 3333, 3334}},
                                           CasoReparto{"DoscientosEnTres", 200.0, 3, {6667, 6667, 6666}},
                                           CasoReparto{"UnCentimoEnTres", 0.01, 3, {0, 0, 1}},
                                           CasoReparto{"NegativoEnTres", -100.0, 3, {-3333, -3333, -3334}},
                                           CasoReparto{"UnaLineaTodo", 1210.0, 1, {121000}},
                                           CasoReparto{"DosLineas", 1210.01, 2, {60501, 60500}},
                                           CasoReparto{"SinLineas", 100.0, 0, {}}),
                         [](const ::testing::TestParamInfo<CasoReparto>& i) { return std::string(i.param.nombre); });

TEST_F(VencimientosFactura, FechaBaseYTotal) {
  EXPECT_EQ(FechaBaseVencimientos(20150315, 20150320), 20150315);
  // A first date of 0 counts as not set, and the second takes its place.
  EXPECT_EQ(FechaBaseVencimientos(0, 20150320), 20150320);
  // A hand-typed amount makes the total differ from the invoice's.
  EXPECT_EQ(Cts(CalcularTotalVencimientos({33.33, 50.0, 33.34})), 11667);
}

// ---- Collection lines ----

TEST(DocumentoPago, PasaLaFacturaYLasLineasAnteriores) {
  const TClaveAsientoPago factura{"2015", "C", 5};
  // Not the invoice's own key: the proposal stands.
  EXPECT_EQ(AjustarDocumentoPago({"2015", "C", 5}, {"2015", "A", 5}, {}), 5);
  // The proposal is the invoice's own key, so it moves on by one.
  EXPECT_EQ(AjustarDocumentoPago({"2015", "C", 5}, factura, {}), 6);
  // A further line passes the fixed line and the invoice, whatever their
  // order: the comparison runs again until nothing changes.
  EXPECT_EQ(AjustarDocumentoPago({"2015", "C", 5}, {"2015", "A", 1}, {{"2015", "C", 5}}), 6);
  // 5 clashes with the last line and becomes 6, 6 with the line before it and becomes 7, and 7
  // with the invoice and becomes 8. A single pass in list order would stop at 6.
  EXPECT_EQ(AjustarDocumentoPago({"2015", "C", 5}, {"2015", "C", 7}, {{"2015", "C", 6}, {"2015", "C", 5}}), 8);
  EXPECT_EQ(AjustarDocumentoPago({"2015", "C", 5}, factura, {{"2015", "C", 7}, {"2015", "C", 6}}), 8);
  // Another period or series is no clash.
  EXPECT_EQ(AjustarDocumentoPago({"2015", "C", 5}, {"2016", "C", 5}, {{"2015", "D", 5}}), 5);
}

TEST_F(LineasPagoFactura, PendienteCompletaYOtrosDatos) {
  EXPECT_EQ(Cts(ImportePendientePago(1210.0, {1000.0})), 21000);
  EXPECT_EQ(Cts(ImportePendientePago(1210.0, {1000.0, 210.0})), 0);
  EXPECT_EQ(Cts(ImportePendientePago(100.0, {})), 10000);
  // Filled by position, so the values must follow the order in which the fields are declared.
  TLineaPago l{"2015", "C", 5, "570000000", 20150315, "Cobro", 1000.0};
  EXPECT_TRUE(LineaPagoCompleta(l));
  // Each function empties one required field. The list type is spelled out because every lambda
  // has a type of its own and they only meet as function pointers. The concept is not among the
  // fields tried.
  for (auto vaciar : std::initializer_list<void (*)(TLineaPago&)>{
           [](TLineaPago& x) { x.Periodo.clear(); }, [](TLineaPago& x) { x.Serie.clear(); },
           [](TLineaPago& x) { x.Documento = 0; }, [](TLineaPago& x) { x.Subcuenta.clear(); },
           [](TLineaPago& x) { x.Fecha = 0; }, [](TLineaPago& x) { x.Importe = 0.0; }}) {
    // A fresh copy for each round, so that a single field is empty and it alone explains the
    // result.
    TLineaPago m = l;
    vaciar(m);
    EXPECT_FALSE(LineaPagoCompleta(m));
  }
  EXPECT_FALSE(PagoConOtrosDatos(l, kFacturaEmitida));
  l.Metalico = QStringLiteral("*");
  EXPECT_TRUE(PagoConOtrosDatos(l, kFacturaEmitida));
  // The cash mark counts for issued invoices only, so the same line has no other data on the
  // received side.
  EXPECT_FALSE(PagoConOtrosDatos(l, kFacturaRecibida));
  l.Medio = 2;
  EXPECT_TRUE(PagoConOtrosDatos(l, kFacturaRecibida));
  // Back to 0 so that the description alone decides the next check.
  l.Medio = 0;
  l.Descripcion = QStringLiteral("123456");
  EXPECT_TRUE(PagoConOtrosDatos(l, kFacturaRecibida));
  // Set just before emptying the line, to show that VaciarLineaPago clears the data but keeps this
  // mark.
  l.Modificado = QStringLiteral("*");
  VaciarLineaPago(l);
  EXPECT_TRUE(l.Periodo.isEmpty() && l.Serie.isEmpty() && l.Subcuenta.isEmpty() && l.Concepto.isEmpty() &&
              l.Descripcion.isEmpty() && l.Metalico.isEmpty());
  EXPECT_EQ(l.Documento, 0);
  EXPECT_EQ(l.Fecha, 0);
  EXPECT_EQ(l.Importe, 0.0);
  EXPECT_EQ(l.Medio, 0);
  EXPECT_EQ(l.Modificado, QStringLiteral("*"));
  EXPECT_EQ(Cts(TotalPagos({TLineaPago{.Importe = 0.1}, TLineaPago{.Importe = 0.2}})), 30);
}

// ---- SQL Server statements ----

TEST(LineasFacturaSqlServer, LineasDeLaFacturaConValoresLigados) {
  TPeticionConsulta q;
  q.Forma = fcSQL;
  q.Tabla = QStringLiteral("EMP1076");
  // The key fields are not asked for here; the expected statement shows them added after these.
  q.Campos = QStringLiteral("EJEPAG,SERPAG,DOCPAG,IMPPAG");
  q.Orden = QStringLiteral("EJE,SER,DOC,LIN");
  // The quote must reach the values untouched and stay out of the SQL text, while the blanks
  // around the series are trimmed: " A " is bound as "A".
  q.Filtro = FiltroLineasFactura(QStringLiteral("2015'--"), QStringLiteral(" A "), 7);
  // Supplies the key fields directly, whatever file number is asked for.
  q.ClavesFichero = [](int) { return QStringList{"EJE", "SER", "DOC", "LIN"}; };
  const TSentenciaConsulta s = ConstruirConsulta(q);
  EXPECT_EQ(s.SQL.toStdString(), "SELECT EJEPAG,SERPAG,DOCPAG,IMPPAG,EJE,SER,DOC,LIN FROM EMP1076\nWHERE EJE=? AND SER=? AND DOC=?\n"
                   "ORDER BY EJE,SER,DOC,LIN");
  EXPECT_EQ(s.Valores, (QVariantList{"2015'--", "A", 7}));
}

// ---- On the engines ----

class LineasFactura : public Contabilizacion {
 protected:
  void Asiento(const char* periodo, const char* serie, int cod) {
    Insertar(6, {"EJE", "SER", "COD", "FEC", "ASITIP", "TIPINT"}, {periodo, serie, cod, 20150310, 0, 13});
  }
};

TEST_P(LineasFactura, NumeroDelCobroEnElFichero6) {
  EXPECT_EQ(SiguienteDocumentoPago("2015", "C"), 1);
  // The gap at 3 is deliberate: the next number follows the highest one, 4, and does not fill the
  // gap.
  for (int cod : {1, 2, 4}) Asiento("2015", "C", cod);
  // A higher number in another series must not push series C past 5.
  Asiento("2015", "D", 9);
  const TClaveAsientoPago otra{"2015", "A", 1};
  // The fixed line proposes 5; a further line with the same period and
  // series 6; the invoice itself being (2015, C, 5), the fixed line 6.
  EXPECT_EQ(ProponerDocumentoPago("2015", "C", otra, {}), 5);
  EXPECT_EQ(ProponerDocumentoPago("2015", "C", otra, {{"2015", "C", 5}}), 6);
  EXPECT_EQ(ProponerDocumentoPago("2015", "C", {"2015", "C", 5}, {}), 6);
  // Proposing reserves nothing: after the calls above the file still gives 5.
  EXPECT_EQ(SiguienteDocumentoPago("2015", "C"), 5);
  // Without a series there is no number to propose and the result is 0; a series containing U+00FF
  // gets the same answer.
  EXPECT_EQ(ProponerDocumentoPago("2015", "", otra, {}), 0);
  EXPECT_EQ(ProponerDocumentoPago("2015", QStringLiteral("C\u00ff"), otra, {}), 0);
  EXPECT_TRUE(ExisteAsientoPago("2015", "C", 4));
  EXPECT_FALSE(ExisteAsientoPago("2015", "C", 3));
  EXPECT_FALSE(ExisteAsientoPago("2015", "D", 4));
}

TEST_P(LineasFactura, LineasLeidasEnOrdenDeLinea) {
  const QStringList c59 = {"EJE", "SER", "DOC", "LIN", "CTA", "CON", "IMP", "FEC"};
  // Inserted as 5, 1, 3 so that only sorting by LIN gives the expected order. The line numbers
  // need not be consecutive.
  Insertar(59, c59, {"2015", "A", 7, 5, "705000000", "Servicios", 450.0, 20150310});
  Insertar(59, c59, {"2015", "A", 7, 1, "700000000", "Ventas", 600.0, 20150310});
  Insertar(59, c59, {"2015", "A", 7, 3, "759000000", "Otros", 0.01, 20150310});
  // Belongs to invoice 8 and must stay out of the three lines read for invoice 7.
  Insertar(59, c59, {"2015", "A", 8, 1, "700000000", "Otra factura", 1.0, 20150310});
  const QList<TLineaContrapartida> l = LeerContrapartidasFactura("2015", "A", 7);
  ASSERT_EQ(l.size(), 3);
  EXPECT_EQ(l[0].Subcuenta, QStringLiteral("700000000"));
  EXPECT_EQ(l[1].Concepto, QStringLiteral("Otros"));
  EXPECT_EQ(Cts(l[1].Importe), 1);
  EXPECT_EQ(l[2].Subcuenta, QStringLiteral("705000000"));
  EXPECT_TRUE(LeerContrapartidasFactura("2015", "A", 9).isEmpty());

  // EJE, SER and DOC identify the invoice; EJEPAG, SERPAG and DOCPAG the collection entry, whose
  // number differs from the invoice's.
  const QStringList c76 = {"EJE", "SER", "DOC", "LIN", "EJEPAG", "SERPAG", "DOCPAG", "CTAPAG",
                           "FECPAG", "CONPAG", "IMPPAG", "METPAG", "MEDPAG", "DESPAG"};
  Insertar(76, c76,
           {"2015", "A", 7, 2, "2015", "C", 6, "572000000", 20150320, "Cobro 2", 210.0, "", 1,
            "ES9121000418450200051332"});
  Insertar(76, c76, {"2015", "A", 7, 1, "2015", "C", 5, "570000000", 20150310, "Cobro 1", 1000.0, "*", 0, ""});
  const QList<TLineaPago> e = LeerPagosFactura("2015", "A", 7, kFacturaEmitida);
  ASSERT_EQ(e.size(), 2);
  // The key is the entry's, number 5, and not that of invoice 7 which holds the line.
  EXPECT_EQ(e[0].Clave(), (TClaveAsientoPago{"2015", "C", 5}));
  EXPECT_EQ(e[0].Metalico, QStringLiteral("*"));
  EXPECT_EQ(e[0].Fecha, 20150310);
  EXPECT_EQ(e[1].Medio, 1);
  EXPECT_EQ(e[1].Descripcion, QStringLiteral("ES9121000418450200051332"));
  EXPECT_EQ(Cts(TotalPagos(e)), 121000);
  // A line just read does not count as modified.
  EXPECT_TRUE(e[0].Modificado.isEmpty());
  // The received screen never reads the cash mark.
  const QList<TLineaPago> r = LeerPagosFactura("2015", "A", 7, kFacturaRecibida);
  ASSERT_EQ(r.size(), 2);
  EXPECT_TRUE(r[0].Metalico.isEmpty());
  // The stored "*" was not loaded, and this line has neither means nor description, so nothing
  // else counts as other data.
  EXPECT_FALSE(PagoConOtrosDatos(r[0], kFacturaRecibida));
}

TEST_P(LineasFactura, IBANDeLaCuentaBancaria) {
  Insertar(415, {"COD", "NOM", "CCC"}, {"572000001", "Banco", "21000418450200051332"});
  Insertar(415, {"COD", "NOM"}, {"572000002", "Banco sin cuenta"});
  QString iban = QStringLiteral("sin tocar");
  ASSERT_TRUE(IBANSubcuenta("572000001", iban));
  EXPECT_EQ(iban, QStringLiteral("ES9121000418450200051332"));
  // The subaccount exists without an account number: the call succeeds and empties the IBAN left
  // by the previous one.
  ASSERT_TRUE(IBANSubcuenta("572000002", iban));
  EXPECT_EQ(iban, QString());
  // Filled again, because after the empty result an untouched variable could not be told from a
  // cleared one. A subaccount that is not found returns false and leaves it alone.
  iban = QStringLiteral("sin tocar");
  EXPECT_FALSE(IBANSubcuenta("572000009", iban));
  EXPECT_EQ(iban, QStringLiteral("sin tocar"));
}

// Runs each test of the fixture once per engine, with the same data and expectations.
INSTANTIATE_TEST_SUITE_P(Motores, LineasFactura, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
