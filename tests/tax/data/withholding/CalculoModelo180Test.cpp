// The Modelo 180 calculation: one line per landlord's tax id and
// subaccount with the last invoice's name, percentage and property, the
// typed tax id (and province 0) of a subaccount without one, the limit of
// 400 lines; the totals and the base × percentage rule; then read from
// file 6 with the subaccounts' property columns joined on both engines,
// with a statement count that does not grow with the invoices.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "tax/data/withholding/CalculoModelo180.h"

namespace {

// Checks the Modelo 180 lines by turning each into one text, so that a whole list is compared at
// once, order included. The accumulation tests pass TFactura180 values straight to
// AcumularModelo180 and need no database. The Modelo180Motores tests insert subaccounts in file
// 415 and invoices in file 6, then call CalcularModelo180, which reads them back on the engine
// under test. The subaccounts are inserted in SetUp, before a test adds the invoices whose CLIPRO
// names them.
QString Texto(const TLinea180& l) {
  return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8/%9")
      .arg(l.NIF, l.Subcuenta, l.Nombre)
      .arg(l.Provincia)
      .arg(l.Inmueble.Situacion)
      .arg(l.Inmueble.Catastral)
      .arg(QString::number(l.Porcentaje, 'f', 2), QString::number(l.Base, 'f', 2),
           QString::number(l.Retencion, 'f', 2));
}
QStringList Textos(const QList<TLinea180>& l) {
  QStringList r;
  for (const TLinea180& x : l) r << Texto(x);
  return r;
}

// Leaves CIFFactura empty, so a caller that passes no Nif must set the typed tax id itself. The
// postal code 28001 is what gives province 28 in the lines of subaccounts with a tax id.
TFactura180 Factura(const char* Cuenta, const char* Nif, const char* Nombre, double Base, double Porcentaje,
                    double Cuota, const char* Catastral = "9872023VH5797S0001WX") {
  TFactura180 f;
  f.Subcuenta = QString::fromLatin1(Cuenta);
  f.NIFSubcuenta = QString::fromLatin1(Nif);
  f.PostalSubcuenta = 28001;
  f.NombreFactura = QString::fromUtf8(Nombre);
  f.Base = Base;
  f.Porcentaje = Porcentaje;
  f.Cuota = Cuota;
  f.Inmueble.Situacion = 1;
  f.Inmueble.Catastral = QString::fromLatin1(Catastral);
  return f;
}

TEST(Modelo180Acumulacion, UnaLineaPorArrendadorYSubcuenta) {
  TFactura180 sinNif = Factura("40000030", "", "PARTICULAR", 500, 21, 105);
  sinNif.CIFFactura = QStringLiteral("b-26.636.894");
  TFactura180 otroTecleado = sinNif;
  otroTecleado.CIFFactura = QStringLiteral("74003828V");
  const TAcumulado180 r = AcumularModelo180({
      Factura("40000020", "J99216582", "ALQUILERES SOL", 800, 21, 168),
      Factura("40000021", "J99216582", "ALQUILERES SOL LOCAL", 300, 21, 63, "1111111AA1111A0001AA"),
      Factura("40000020", "J99216582", "ALQUILERES SOL SL", 800, 19, 168),
      sinNif,
      otroTecleado,
  });
  EXPECT_FALSE(r.Superado);
  // The name, percentage and property of the last invoice; the typed tax
  // id as it was typed, with province 0.
  EXPECT_EQ(Textos(r.Lineas),
            QStringList({"J99216582|40000020|ALQUILERES SOL SL|28|1|9872023VH5797S0001WX|19.00|1600.00/336.00",
                         "J99216582|40000021|ALQUILERES SOL LOCAL|28|1|1111111AA1111A0001AA|21.00|300.00/63.00",
                         "b-26.636.894|40000030|PARTICULAR|0|1|9872023VH5797S0001WX|21.00|500.00/105.00",
                         "74003828V|40000030|PARTICULAR|0|1|9872023VH5797S0001WX|21.00|500.00/105.00"}));
}

// The tax id is the same throughout, so it is the 401 different subaccounts that open the lines.
// The line that would pass the limit is not added: it sets Superado and the first 400 stay.
TEST(Modelo180Acumulacion, AlaLinea401SeDetiene) {
  QList<TFactura180> f;
  // The temporary QByteArray lives until the end of the statement, and Factura copies its text
  // into a QString before then.
  for (int n = 1; n <= 401; ++n) f << Factura(QByteArray::number(40000000 + n).constData(), "J99216582", "A", 1, 21, 0.21);
  const TAcumulado180 r = AcumularModelo180(f);
  EXPECT_TRUE(r.Superado);
  EXPECT_EQ(r.Lineas.size(), 400);
}

// Rounding has to happen along the way and not only at the end: 100.004 + 200.004 = 300.008 would
// round to 300.01, while rounding at each step gives 300.00. The same holds for 63.008. A line
// with zero amounts still counts as a perceptor.
TEST(Modelo180Totales, LineasYSumasRedondeadas) {
  const TTotales180 t = CalcularTotales180({100.004, 200.004, 0.0}, {21.004, 42.004, 0.0});
  EXPECT_EQ(t.Perceptores, 3);
  EXPECT_DOUBLE_EQ(t.Base, 300.0);
  EXPECT_DOUBLE_EQ(t.Retenciones, 63.0);
}

// With a zero base or percentage the typed amount is returned as it is. Otherwise the product is
// rounded to the cent: 333.33 × 21 % = 69.9993 gives 70.00.
TEST(Modelo180Retencion, BasePorPorcentajeSalvoConUnCero) {
  const struct {
    double Base, Porcentaje, Tecleada, Esperada;
  } casos[] = {{1000, 19, 0, 190}, {1000, 0, 55.5, 55.5}, {0, 19, 55.5, 55.5}, {333.33, 21, 0, 70}};
  for (const auto& c : casos)
    EXPECT_DOUBLE_EQ(RetencionLinea180(c.Base, c.Porcentaje, c.Tecleada), c.Esperada) << c.Base << "×" << c.Porcentaje;
}

// Each test gets a fresh company on the engine given by the parameter, with files 6 and 415
// created and three subaccounts in place.
class Modelo180Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    // Drops whatever the set-up left, so that a test can require that the calculation itself
    // showed no message.
    Mensajes().Limpiar();
    Subcuenta("40000020", "J99216582", "9872023VH5797S0001WX");
    Subcuenta("40000021", "J99216582", "1111111AA1111A0001AA");
    // Neither tax id nor property reference: its invoices must bring the typed tax id in CIFCLI.
    Subcuenta("40000030", "", "");
  }
  void TearDown() override { e.reset(); }
  // The subaccount's postal code, 28001, differs from the property's, 28013, so the test can tell
  // which of the two reaches Inmueble.Postal.
  void Subcuenta(const char* Cod, const char* Nif, const char* Refcat) {
    e->Insertar(415, {{"COD", Cod}, {"NIF", Nif}, {"NOM", "Alquileres Sol, S.L."}, {"TIP", 2}, {"POS", 28001},
                      {"SIT", 1}, {"REFCAT", Refcat}, {"TIPVIA", "CL"}, {"DIRVIA", "SOL"}, {"NUMVIA", "3"},
                      {"POSINM", 28013}, {"CODMUN", 28079}, {"POBINM", "MADRID"}, {"MUNI", "MADRID"},
                      {"PROINM", 28}});
  }
  // By default a received invoice of the first books at 21 per cent, with its year taken from the
  // date: 20140601 / 10000 = 2014. Mas adds columns or changes the defaults.
  void Factura(int Cod, int Fec, const char* Clipro, int Tipret, double Base, double Cuota, QVariantMap Mas = {}) {
    QVariantMap m{{"EJE", QString::number(Fec / 10000)}, {"SER", "A"}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fec},
                  {"ASITIP", 2}, {"CLIPRO", Clipro}, {"TIPRET", Tipret}, {"BASRET", Base}, {"PORRET", 21.0},
                  {"CUORET", Cuota}, {"DOB", ""}, {"NOMCLI", "ALQUILERES SOL SL"}};
    // QVariantMap::insert replaces the value of a key already there, so Mas must go in after the
    // defaults.
    for (auto i = Mas.cbegin(); i != Mas.cend(); ++i) m.insert(i.key(), i.value());
    e->Insertar(6, m);
  }
  static constexpr int kFicheros[] = {6, 415};
  std::unique_ptr<TEmpresaPantalla> e;
};

// The twelve monthly invoices run from 20140101 to 20141201, so the first day of the year is
// covered. They add up to 12 × 800 = 9600.00 and 12 × 168 = 2016.00. The name expected is the
// invoice's NOMCLI, not the subaccount's NOM, and the line with a typed tax id has province 0
// although its subaccount has a postal code.
TEST_P(Modelo180Motores, LasLineasDelAnoDesdeLosFicheros) {
  for (int m = 1; m <= 12; ++m) Factura(m, 20140001 + m * 100, "40000020", 2, 800, 168);
  Factura(13, 20140601, "40000021", 2, 300, 63);
  Factura(14, 20140701, "40000030", 2, 100, 21, {{"CIFCLI", "74003828V"}, {"NOMCLI", "PARTICULAR"}});
  // Left out: another year, other withholding types, the second books.
  Factura(20, 20130601, "40000020", 2, 9000, 900);
  Factura(21, 20140601, "40000020", 1, 9000, 900);
  Factura(22, 20140602, "40000020", 6, 9000, 900);
  Factura(23, 20140603, "40000020", 2, 9000, 900, {{"DOB", "D"}});
  const QList<TLinea180> l = CalcularModelo180(2014);
  EXPECT_EQ(Textos(l),
            QStringList({"J99216582|40000020|ALQUILERES SOL SL|28|1|9872023VH5797S0001WX|21.00|9600.00/2016.00",
                         "J99216582|40000021|ALQUILERES SOL SL|28|1|1111111AA1111A0001AA|21.00|300.00/63.00",
                         "74003828V|40000030|PARTICULAR|0|1||21.00|100.00/21.00"}))
      << Textos(l).join('\n').toStdString();
  // Stops here if there are no lines, since l[0] on an empty list is not valid.
  ASSERT_FALSE(l.isEmpty());
  EXPECT_EQ(l[0].Inmueble.TipoVia, "CL");
  EXPECT_EQ(l[0].Inmueble.Postal, 28013);
  EXPECT_EQ(l[0].Inmueble.CodMunicipio, 28079);
  EXPECT_EQ(l[0].Inmueble.Provincia, 28);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// The calculation must run as many statements for hundreds of invoices as for 20; a query per
// invoice would make the second count grow.
TEST_P(Modelo180Motores, LasSentenciasNoCrecenConLasFacturas) {
  auto anadir = [this](int Desde, int Hasta) {
    TransaccionAsiento t(TFicheroTransaccion{6});
    // The month goes from 1 to 12 and the day from 1 to 28, so every date exists and falls in
    // 2014: n = 27 gives 20140428. Odd numbers go to one subaccount and even ones to the other,
    // hence two lines at the end.
    for (int n = Desde; n <= Hasta; ++n)
      Factura(n, 20140101 + (n % 12) * 100 + n % 28, n % 2 ? "40000020" : "40000021", 2, 100, 21);
    t.Confirmar();
  };
  // The connection's counter only accumulates, so the cost of one calculation is the difference
  // between two readings.
  auto sentencias = [this] {
    const int antes = e->Conexion()->SentenciasEjecutadas;
    CalcularModelo180(2014);
    return e->Conexion()->SentenciasEjecutadas - antes;
  };
  anadir(1, 20);
  // This count is thrown away, so that statements run only by a first calculation do not enter
  // con20.
  sentencias();
  const int con20 = sentencias();
  // Goes on from 21 so that no invoice number is repeated.
  anadir(21, GetParam() == mbLocal ? 2000 : 300);
  EXPECT_EQ(sentencias(), con20);
  EXPECT_EQ(CalcularModelo180(2014).size(), 2);
}

// The engine's name becomes part of the test's name, so a failure says which engine it belongs to.
INSTANTIATE_TEST_SUITE_P(Motores, Modelo180Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace
