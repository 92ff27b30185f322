// What the self-assessment screens of Modelos 111, 123 and 130 make of a
// saved return: the file names, the writers' records filled from the
// stored return (the 130 of the first quarter and the 111 of the second
// quarter of 2015 compared with their records), the payment-code line, and,
// on both engines, the payment entry of the Modelo 111, the days stamped in
// the return and the drafts read back from it.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "support/EmpresaPantalla.h"
#include "support/TablasCatalogo.h"
#include "tax/data/withholding/AsientoPago111.h"
#include "tax/data/withholding/SalidaRetenciones.h"

namespace {

// An invalid variant converts to 0, so a column missing from a row reads as "0.00".
QString Importe(const QVariant& v) { return QString::number(v.toDouble(), 'f', 2); }

// The expected records below are built from these values: the tax number, the label letters, the
// administration code and the account. The name has an ñ and an ampersand, which must survive the
// change to upper case in the 111.
TParametrosActual Empresa() {
  TParametrosActual p;
  p.CIF = QStringLiteral("B12345674");
  p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
  p.ApellidoFisicas = p.Nombre;
  p.NombreFisicas = QStringLiteral(".");
  p.TipodeVia = QStringLiteral("CL");
  p.Domicilio = QStringLiteral("Mayor");
  p.NumeroVia = QStringLiteral("1");
  p.CodigoPostal = 28013;
  p.Poblacion = QStringLiteral("Madrid");
  p.Provincia = QStringLiteral("Madrid");
  p.Telefono = QStringLiteral("915551234");
  p.PersonaContacto = QStringLiteral("Ana Pérez");
  p.CCC = QStringLiteral("21000418450200051332");
  p.LetrasEtiqueta = QStringLiteral("MUNO");
  p.CodigoAdministracion = 28600;
  return p;
}

// The stored 111 of the second quarter of 2015: group 3 with three
// recipients, 3800.00 paid and 531.00 withheld.
TFilaDatos Declaracion111(int Pago = 1, const QString& NRC = QString()) {
  // Boxes without an amount are left out of the row instead of being stored as zero, so whatever
  // reads it has to treat an absent box as zero. Boxes 28 and 30 and IMPING agree because group 3
  // is the only one with a withholding.
  TFilaDatos f{{"ANO", 2015}, {"PER", 2}, {"TIPDEC", 1}, {"MODPAG", Pago}, {"NRC", NRC}, {"FECEMI", 20150715},
               {"CAS7", 3},   {"CAS8", 3800.0}, {"CAS9", 531.0}, {"CAS28", 531.0}, {"CAS30", 531.0},
               {"IMPING", 531.0}};
  return f;
}

// Prepares an ordinary return of 2015, type 1, with file output. Declaracion stays empty for the
// test to fill, and the partner is 0 in the models that have none.
TDatosSalidaRetenciones Datos(int Modelo, int Periodo, int Socio = 0) {
  TDatosSalidaRetenciones d;
  d.Clave = TClaveRetenciones{Modelo, 2015, Periodo, 1, Socio};
  d.Internet = true;
  d.Carpeta = QStringLiteral("/tmp/aeat/");
  d.Empresa = QStringLiteral("EMP1");
  return d;
}

// ---- Names ----

struct TCasoNombre {
  const char* Nombre;
  // The values are, in order, model, year, period, type of declaration and partner.
  TClaveRetenciones Clave;
  const char* Fichero;
  const char* FicheroNRC;
};

class NombresRetenciones : public ::testing::TestWithParam<TCasoNombre> {};

TEST_P(NombresRetenciones, NombreDelFicheroYDelNRC) {
  const TCasoNombre& k = GetParam();
  EXPECT_EQ(NombreFicheroRetenciones(QStringLiteral("EMP1"), k.Clave), QString::fromLatin1(k.Fichero));
  EXPECT_EQ(NombreFicheroNRCRetenciones(QStringLiteral("EMP1"), k.Clave), QString::fromLatin1(k.FicheroNRC));
}

// The name is company, partner, period and year, with the model as extension. The partner follows
// the company with no separator, so EMP1 and partner 3 give EMP13, and partner 0 adds nothing. The
// payment-code file puts NRC and the model in front and ends in .TXT.
INSTANTIATE_TEST_SUITE_P(
    Casos, NombresRetenciones,
    ::testing::Values(TCasoNombre{"Modelo111", {111, 2015, 2, 1, 0}, "EMP1_2_2015.111", "NRC111_EMP1_2_2015.TXT"},
                      TCasoNombre{"Modelo123", {123, 2015, 2, 1, 0}, "EMP1_2_2015.123", "NRC123_EMP1_2_2015.TXT"},
                      TCasoNombre{"Modelo130Socio1", {130, 2015, 1, 1, 1}, "EMP11_1_2015.130",
                                  "NRC130_EMP11_1_2015.TXT"},
                      TCasoNombre{"Modelo130Socio3", {130, 2014, 2, 1, 3}, "EMP13_2_2014.130",
                                  "NRC130_EMP13_2_2014.TXT"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// ---- The records of the writers ----

TEST(SalidaRetenciones, El130DelPrimerTrimestreDeclaraAlSocio) {
  TDatosSalidaRetenciones d = Datos(130, 1, 1);
  d.Declaracion = {{"ANO", 2015}, {"PER", 1},      {"TIPDEC", 1},   {"SOC", 1},        {"PAG", 1},
                   {"FEC", 20150715}, {"CAS1", 1000.0}, {"CAS2", 900.0}, {"CAS3", 100.0},   {"CAS4", 20.0},
                   {"CAS7", 20.0},    {"CAS12", 20.0},  {"CASI14", 20.0}, {"CASI16", 20.0}, {"CAS18", 20.0},
                   {"IMPING", 20.0}};
  // In the 130 the declarant is the partner: NIF, letters and name come from this row, while the
  // administration code in the record is still the company's.
  d.Socio = {{"COD", 1}, {"NUM", 1}, {"NOMCOM", "Pérez García, María"}, {"NIF", "25296158E"}, {"LET", "PERE"},
             {"POB", "Madrid"}};
  const RegistroModelo130 r = RegistroFichero130(d, Empresa());
  EXPECT_EQ(r.NombreFichero, "EMP11_1_2015.130");
  EXPECT_EQ(r.RutaInternet, "/tmp/aeat/");
  EXPECT_EQ(r.TipodeProceso, tpInternet);
  // NOMCOM is split at the comma, surnames before it and first name after it, with the blank
  // between them removed.
  EXPECT_EQ(r.RazonSocial, "Pérez García");
  EXPECT_EQ(r.Nombre, "María");
  EXPECT_FALSE(r.Negativa);
  const TFicheroModelo f = ConstruirModelo130(r);
  ASSERT_TRUE(f.Rechazos.isEmpty()) << f.Rechazos.join('\n').toStdString();
  ASSERT_EQ(f.Lineas.size(), 1);
  const QString l = f.Lineas.first();
  EXPECT_EQ(l.size(), 878);
  // The heading takes 76 characters: 25 up to the label letters, 30 for the surnames, 15 for the
  // first name and 6 for year and period. Names go in upper case, without accents and filled with
  // blanks on the right.
  EXPECT_EQ(l.left(76), QStringLiteral("13001 I2860025296158EPERE") + QStringLiteral("PEREZ GARCIA").leftJustified(30) +
                            QStringLiteral("MARIA").leftJustified(15) + QStringLiteral("20151T"));
  // Amounts are written in cents with 13 digits, so 20.00 becomes 0000000002000 and 1000.00
  // becomes 0000000100000.
  const QString z = QStringLiteral("0000000000000");
  const QString dos = QStringLiteral("0000000002000");
  const QStringList importes{QStringLiteral("0000000100000"), QStringLiteral("0000000090000"),
                             QStringLiteral("0000000010000"), dos, z, z, dos, z, z, z, z, dos, z, dos, z, z, dos, z,
                             dos, dos};
  // Twenty amounts of 13 digits fill 260 characters from position 76, which leaves the payment
  // method at 336. The stored CASI16 and CAS18 line up with the seventeenth and nineteenth
  // amounts, one place beyond the number in their names.
  EXPECT_EQ(l.mid(76, 260), importes.join(QString()));
  EXPECT_EQ(l.mid(336, 1), "1");  // cash
}

TEST(SalidaRetenciones, El111DelSegundoTrimestreConSuNRC) {
  TDatosSalidaRetenciones d = Datos(111, 2);
  // Payment method 2 together with a code makes this return both a charge to account in its record
  // and one that carries a payment-code line.
  d.Declaracion = Declaracion111(2, QStringLiteral("A1B2C3D4E5F6G7H8I9J0K1"));
  const TParametrosActual p = Empresa();
  const RegistroModelo110 r = RegistroFichero111(d, p);
  EXPECT_EQ(r.NombreFichero, "EMP1_2_2015.111");
  EXPECT_EQ(r.TipodeIngreso, tiCuenta);
  EXPECT_EQ(r.CCC, "21000418450200051332");
  const TFicheroModelo f = ConstruirModelo110(r);
  ASSERT_TRUE(f.Rechazos.isEmpty()) << f.Rechazos.join('\n').toStdString();
  ASSERT_TRUE(f.Errores.isEmpty()) << f.Errores.join('\n').toStdString();
  const QString l = f.Lineas.value(0);
  EXPECT_EQ(l.size(), 1200);
  EXPECT_TRUE(l.startsWith(QStringLiteral("<T11101> IB12345674") + QStringLiteral("MUÑOZ & HIJOS, S.L.").leftJustified(45)))
      << l.left(80).toStdString();
  // The amounts are located from the period text, so the checks below do not depend on the width
  // of the fields before it.
  const int periodo = l.indexOf(QStringLiteral("20152T"));
  // A text that is not found gives -1, and the positions computed from it would point at unrelated
  // characters; the test stops here instead.
  ASSERT_GT(periodo, 0);
  // Each group takes 42 characters: 8 for the recipients, 17 for the base and 17 for the
  // withholding. The first two groups are empty, hence 84 zeros before the third.
  const QString ceros = QString(84, QLatin1Char('0'));
  EXPECT_EQ(l.mid(periodo + 6, 126), ceros + QStringLiteral("00000003") + QStringLiteral("00000000000380000") +
                                         QStringLiteral("00000000000053100"));
  // Skipping the nine groups, 9 x 42 characters, leads to three totals of 17 digits each: box 28,
  // the empty box 29 and box 30.
  EXPECT_EQ(l.mid(periodo + 6 + 9 * 42, 51),
            QStringLiteral("00000000000053100") + QString(17, QLatin1Char('0')) + QStringLiteral("00000000000053100"));

  ASSERT_TRUE(LlevaLineaNRCRetenciones(d));
  // The NIF and the letters are those already placed in the return's record, so both files
  // identify the declarant alike.
  const RegistroModeloNRC n = RegistroNRCRetenciones(d, p, r.NIF, r.Letras);
  EXPECT_EQ(n.NombreFichero, "NRC111_EMP1_2_2015.TXT");
  QStringList rechazos;
  const QString linea = ConstruirLineaNRC(n, rechazos);
  EXPECT_TRUE(rechazos.isEmpty());
  // The line opens with the model, the year in two digits and the period, followed by the
  // identification and the amount in cents. The check after it wants the amount, the day from
  // FECEMI and the code next to one another.
  EXPECT_TRUE(linea.startsWith(QStringLiteral("111152TEIB12345674MUNO28600000000053100"))) << linea.toStdString();
  EXPECT_TRUE(linea.contains(QStringLiteral("000000053100") + QStringLiteral("20150715") +
                             QStringLiteral("A1B2C3D4E5F6G7H8I9J0K1")))
      << linea.toStdString();
}

TEST(SalidaRetenciones, ElComplementarioLlevaSuJustificanteAlFichero) {
  TDatosSalidaRetenciones d = Datos(111, 2);
  // Type 2 is what makes the return complementary.
  d.Clave.TipoDeclaracion = 2;
  d.Declaracion = Declaracion111();
  d.Declaracion.insert(QStringLiteral("JUS"), QStringLiteral("1111234567890"));
  const RegistroModelo110 r = RegistroFichero111(d, Empresa());
  EXPECT_TRUE(r.Complementaria);
  EXPECT_EQ(r.Justificante, "1111234567890");
  // The receipt number is still in the row, but with type 1 it must not reach the record: the key
  // decides, not the presence of JUS.
  d.Clave.TipoDeclaracion = 1;
  EXPECT_FALSE(RegistroFichero111(d, Empresa()).Complementaria);
  EXPECT_TRUE(RegistroFichero111(d, Empresa()).Justificante.isEmpty());
}

TEST(SalidaRetenciones, El123De2015SoloConLosNombresDeLaEmpresa) {
  TDatosSalidaRetenciones d = Datos(123, 2);
  d.Declaracion = {{"ANO", 2015}, {"PER", 2}, {"TIPDEC", 1}, {"MODPAG", 1}, {"CAS1", 2}, {"CAS3", 385.0},
                   {"IMPING", 385.0}};
  TEmpresaActual e;
  // The 123 takes its name from this second company object, while the account and, before 2015,
  // the address come from the parameters.
  e.ApellidosFisicas = QStringLiteral("Muñoz & Hijos, S.L.");
  const RegistroModelo123 r = RegistroFichero123(d, Empresa(), e);
  EXPECT_EQ(r.RazonSocial, "Muñoz & Hijos, S.L.");
  // The parameters do hold an administration code and an address, yet the record for 2015 leaves
  // them out; with 2014 in the key, the same data brings them back.
  EXPECT_EQ(r.Administracion, 0);
  EXPECT_TRUE(r.Domicilio.isEmpty());
  // The IBAN is derived from the twenty digits of CCC by putting the country and two check digits
  // before them.
  EXPECT_EQ(r.IBAN, "ES9121000418450200051332");
  d.Clave.Ejercicio = 2014;
  const RegistroModelo123 antes = RegistroFichero123(d, Empresa(), e);
  EXPECT_EQ(antes.Administracion, 28600);
  EXPECT_EQ(antes.Domicilio, "Mayor");
  // The paper form writes no file: no folder and no name.
  d.Internet = false;
  EXPECT_TRUE(RegistroFichero123(d, Empresa(), e).NombreFichero.isEmpty());
  // ConFichero is enough to have a name again with Internet still off. The name shows 2014, the
  // year of the key, although the row still says 2015.
  d.ConFichero = true;
  EXPECT_EQ(RegistroFichero123(d, Empresa(), e).NombreFichero, "EMP1_2_2014.123");
}

struct TCasoNRC {
  const char* Nombre;
  int Pago;
  const char* NRC;
  double Importe;
  // Whether the payment-code line is expected for this combination of method, code and amount.
  bool Lleva;
};

class LineaNRCRetenciones : public ::testing::TestWithParam<TCasoNRC> {};

TEST_P(LineaNRCRetenciones, SoloCargoEnCuentaConCodigoEImporte) {
  const TCasoNRC& k = GetParam();
  TDatosSalidaRetenciones d = Datos(111, 2);
  d.Declaracion = Declaracion111(k.Pago, QString::fromLatin1(k.NRC));
  // Replaces the 531.00 that the helper has put in the row.
  d.Declaracion.insert(QStringLiteral("IMPING"), k.Importe);
  EXPECT_EQ(LlevaLineaNRCRetenciones(d), k.Lleva);
}

// The line needs three things at once: method 2, a code that is not blank and an amount above
// zero. Each refused case breaks just one of them, and 0.01 is already enough as an amount.
INSTANTIATE_TEST_SUITE_P(Casos, LineaNRCRetenciones,
                         ::testing::Values(TCasoNRC{"CargoConCodigo", 2, "ABC", 531, true},
                                           TCasoNRC{"ImporteCero", 2, "ABC", 0, false},
                                           TCasoNRC{"UnCentimo", 2, "ABC", 0.01, true},
                                           TCasoNRC{"Efectivo", 1, "ABC", 531, false},
                                           TCasoNRC{"Domiciliado", 3, "ABC", 531, false},
                                           TCasoNRC{"SinCodigo", 2, "  ", 531, false}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

// For the 111 the last argument turns period 3 into March. The 130 has only quarters, so its
// period 2 remains the second quarter even with that argument set.
TEST(SalidaRetenciones, AsuntoDelBorrador) {
  EXPECT_EQ(AsuntoBorradorRetenciones(111, 2, 2015, false), "Modelo 111. Segundo trimestre 2015");
  EXPECT_EQ(AsuntoBorradorRetenciones(111, 3, 2015, true), "Modelo 111. Marzo 2015");
  EXPECT_EQ(AsuntoBorradorRetenciones(130, 1, 2015, false), "Modelo 130. Primer trimestre 2015");
  EXPECT_EQ(AsuntoBorradorRetenciones(130, 2, 2014, true), "Modelo 130. Segundo trimestre 2014");
}

// ---- The payment entry's pure rules ----

struct TCasoFecha {
  const char* Nombre;
  int Ejercicio, Periodo;
  bool Mensual;
  // The expected day as a year, month, day integer, or 0 when the period does not exist.
  int Fecha;
};

class FechaPago111 : public ::testing::TestWithParam<TCasoFecha> {};

TEST_P(FechaPago111, ElUltimoDiaDelPeriodo) {
  const TCasoFecha& k = GetParam();
  EXPECT_EQ(FechaAsientoPago111(k.Ejercicio, k.Periodo, k.Mensual), k.Fecha);
}

// The entry is dated on the last day of the period, not on the day of payment, so February gives
// 28 or 29 depending on the year. Quarter 5 and month 13 give 0 instead of running into the
// following year.
INSTANTIATE_TEST_SUITE_P(Casos, FechaPago111,
                         ::testing::Values(TCasoFecha{"SegundoTrimestre", 2015, 2, false, 20150630},
                                           TCasoFecha{"CuartoTrimestre", 2015, 4, false, 20151231},
                                           TCasoFecha{"TrimestreCinco", 2015, 5, false, 0},
                                           TCasoFecha{"Marzo", 2015, 3, true, 20150331},
                                           TCasoFecha{"FebreroBisiesto", 2016, 2, true, 20160229},
                                           TCasoFecha{"Febrero", 2015, 2, true, 20150228},
                                           TCasoFecha{"MesTrece", 2015, 13, true, 0}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

TEST(AsientoPago111Reglas, ParametrosYConcepto) {
  // With all three values empty there is no complaint, since no entry is wanted. Once the accounts
  // are filled in, a missing series is reported, and an account holding just a blank counts as
  // missing.
  EXPECT_TRUE(ComprobarParametrosPago111({"", "", ""}).isEmpty());
  EXPECT_EQ(ComprobarParametrosPago111({"", "47510000", "57200001"}),
            QStringList{"No asignada serie para procesos automáticos en parámetros"});
  EXPECT_EQ(ComprobarParametrosPago111({"AUT", " ", "57200001"}),
            QStringList{"No está asignada la subcuenta de retenciones de profesionales en parámetros"});
  EXPECT_TRUE(ComprobarParametrosPago111({"AUT", "47510000", "57200001"}).isEmpty());
  EXPECT_EQ(ConceptoPago111(2, false), "Modelo 111 Trimestre 2");
  EXPECT_EQ(ConceptoPago111(3, true), "Modelo 111 Mes 3");
}

// ---- On both engines: the entry, the days and the drafts ----

class RetencionesMotor : public ::testing::TestWithParam<TMotorBD> {
 protected:
  static constexpr int kFicheros[] = {6, 7, 20, 25, 27, 33, 59, 76, 78, 80, 198, 199, 406};

  // Parameters, periods and main data are global, so they are reset before the company is created;
  // otherwise a month blocked in one test could be remembered in the next.
  void SetUp() override {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    // The accounting year must cover the entry's date. MES is empty here, so no month is blocked;
    // one of the tests below fills it in.
    e->Insertar(20, {{"COD", "2015"}, {"NOM", "2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"CER", ""}, {"MES", ""}});
    // AUT/57 is the last entry of the series.
    e->Insertar(6, {{"EJE", "2015"}, {"SER", "AUT"}, {"COD", 57}, {"FEC", 20150105}});
    d.Ejercicio = 2015;
    d.Periodo = 2;
    d.EjercicioContable = QStringLiteral("2015");
    // The values are the series, the account debited and the account credited.
    d.Parametros = {"AUT", "47510000", "57200001"};
  }
  void TearDown() override {
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  // Leaves a single return in file 199, as a new save replaces the old row. Serie and Documento
  // are the link to an entry already posted; by default there is none.
  void Guardar(double Importe, const QString& Serie = QString(), int Documento = 0) {
    e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM ") + TEmpresaPantalla::Tabla(199));
    TFilaDatos f = Declaracion111();
    f.insert(QStringLiteral("IMPING"), Importe);
    f.insert(QStringLiteral("EJECON"), QStringLiteral("2015"));
    f.insert(QStringLiteral("SER"), Serie);
    f.insert(QStringLiteral("DOC"), Documento);
    e->Insertar(199, f);
  }
  // Posted as the screen's save does: inside the transaction of file 199.
  TEnlacePago111 Contabilizar() {
    // The entry and the link written to the return belong to the same transaction; when posting
    // throws, Confirmar is not reached and neither remains.
    TransaccionAsiento t(TFicheroTransaccion{199});
    const TEnlacePago111 r = ContabilizarPago111(d);
    t.Confirmar();
    return r;
  }
  // Turns each ledger line into one text with series/number, date, account, debit, credit and
  // counter account, in key order, so that a whole entry is compared at once. Text columns are
  // trimmed because they may come back padded with blanks.
  QStringList Apuntes() {
    QStringList r;
    for (const QVariantMap& f : e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")))
      r << QStringLiteral("%1/%2|%3|%4|%5|%6|%7")
               .arg(f.value("SER").toString().trimmed())
               .arg(f.value("COD").toInt())
               .arg(f.value("FEC").toInt())
               .arg(f.value("CTA").toString().trimmed(), Importe(f.value("DEB")), Importe(f.value("HAB")),
                    f.value("CONTRA").toString().trimmed());
    return r;
  }
  // Searches by number alone, which is enough while the tests use a single series. An empty map
  // means that there is no such header, and the tests use it to check a deletion.
  QVariantMap Cabecera(int Documento) {
    for (const QVariantMap& c : e->Filas(6, QStringLiteral("EJE,SER,COD")))
      if (c.value("COD").toInt() == Documento) return c;
    return {};
  }
  // Gives the link stored in the return as series/number; a return with no entry reads "/0".
  QString Enlace() {
    const QVariantMap c = e->Filas(199, QStringLiteral("ANO,PER,TIPDEC")).value(0);
    return c.value("SER").toString().trimmed() + "/" + QString::number(c.value("DOC").toInt());
  }

  std::unique_ptr<TEmpresaPantalla> e;
  TDatosPago111 d;
};

TEST_P(RetencionesMotor, ElPagoSeContabilizaYSeRepiteConSuNumero) {
  Guardar(531);
  const TEnlacePago111 r = Contabilizar();
  EXPECT_EQ(r.Serie, "AUT");
  EXPECT_EQ(r.Documento, 58);
  // The withholding account is debited and the payment account credited, each naming the other as
  // counter account.
  const QStringList esperado{"AUT/58|20150630|47510000|531.00|0.00|57200001",
                             "AUT/58|20150630|57200001|0.00|531.00|47510000"};
  EXPECT_EQ(Apuntes().join(QLatin1Char(';')).toStdString(), esperado.join(QLatin1Char(';')).toStdString());
  const QVariantMap c = Cabecera(58);
  EXPECT_EQ(Importe(c.value("DEB")), "531.00");
  EXPECT_EQ(Importe(c.value("HAB")), "531.00");
  EXPECT_EQ(c.value("TIPINT").toInt(), 11);
  EXPECT_EQ(c.value("DES").toString().trimmed(), "Modelo 111 Trimestre 2");
  for (const QVariantMap& l : e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")))
    EXPECT_EQ(l.value("DES").toString().trimmed(), "Modelo 111 Trimestre 2");
  // Posting also writes the series and number into the saved return, which is how a later save
  // finds its entry.
  EXPECT_EQ(Enlace(), "AUT/58");

  // Saved again with another amount: AUT/58 again, one entry only.
  Guardar(600, QStringLiteral("AUT"), 58);
  EXPECT_EQ(Contabilizar().Documento, 58);
  EXPECT_EQ(Apuntes().join(QLatin1Char(';')).toStdString(),
            "AUT/58|20150630|47510000|600.00|0.00|57200001;AUT/58|20150630|57200001|0.00|600.00|47510000");
  // The two headers are AUT/57, there from the start, and AUT/58.
  EXPECT_EQ(e->Filas(6, QStringLiteral("EJE,SER,COD")).size(), 2);
  EXPECT_EQ(Importe(Cabecera(58).value("DEB")), "600.00");

  // The delete of the return takes its entry.
  {
    TransaccionAsiento t(TFicheroTransaccion{199});
    // The call gets the return's key and the accounting year but no entry number, so the entry has
    // to be found through the return, which must still exist at this point.
    BorrarAsientoPago111(2015, 2, 1, QStringLiteral("2015"));
    t.Confirmar();
  }
  EXPECT_TRUE(Apuntes().isEmpty());
  EXPECT_TRUE(Cabecera(58).isEmpty());
  EXPECT_FALSE(Cabecera(57).isEmpty());
}

TEST_P(RetencionesMotor, SinCuentaDePagoNoSeContabilizaNada) {
  Guardar(531);
  // The series and the other account remain set. A missing payment account alone means no entry,
  // without an exception, and the return keeps its empty link.
  d.Parametros.CuentaHaber.clear();
  const TEnlacePago111 r = Contabilizar();
  EXPECT_TRUE(r.Serie.isEmpty());
  EXPECT_TRUE(Apuntes().isEmpty());
  EXPECT_EQ(Enlace(), "/0");
}

TEST_P(RetencionesMotor, UnMesBloqueadoDeshaceLaGrabacionEntera) {
  Guardar(531);
  // MES has one position for each month. The asterisk is in the sixth, June, and the entry of the
  // second quarter is dated 20150630.
  e->Conexion()->Ejecutar(QStringLiteral("UPDATE ") + TEmpresaPantalla::Tabla(20) +
                          QStringLiteral(" SET MES = '     *      ' WHERE COD = '2015'"));
  // The flag proves that the exception was thrown; without it, a posting that went through would
  // skip the checks in the handler unnoticed.
  bool rechazado = false;
  try {
    TransaccionAsiento t(TFicheroTransaccion{199});
    // Stands for the save of the return itself. The amount of 1 is written before posting is
    // refused, so finding 531.00 afterwards shows that the earlier statement was undone too.
    e->Conexion()->Ejecutar(QStringLiteral("UPDATE ") + TEmpresaPantalla::Tabla(199) + QStringLiteral(" SET IMPING = 1"));
    ContabilizarPago111(d);
    t.Confirmar();
  } catch (const ErrorRechazo& x) {
    rechazado = true;
    EXPECT_FALSE(x.Mensaje().isEmpty());
  }
  EXPECT_TRUE(rechazado);
  EXPECT_TRUE(Apuntes().isEmpty());
  // Only AUT/57 is left: the refused entry leaves no header behind either.
  EXPECT_EQ(e->Filas(6, QStringLiteral("EJE,SER,COD")).size(), 1);
  // The return as it was before the save.
  EXPECT_EQ(Importe(e->Filas(199, QStringLiteral("ANO")).value(0).value("IMPING")), "531.00");
  EXPECT_EQ(Enlace(), "/0");
}

TEST_P(RetencionesMotor, LosDiasDeSalidaYLosBorradoresDeLoGrabado) {
  Guardar(531);
  const TClaveRetenciones k{111, 2015, 2, 1, 0};
  // With true the day goes to FECFIC, for the file, and with false to FECLIS, for the printed
  // form. Each call must leave the other day as it was, so both are read again after the second
  // one.
  AnotarSalidaRetenciones(k, true, 20150715);
  QVariantMap c = e->Filas(199, QStringLiteral("ANO")).value(0);
  EXPECT_EQ(c.value("FECFIC").toInt(), 20150715);
  EXPECT_EQ(c.value("FECLIS").toInt(), 0);
  AnotarSalidaRetenciones(k, false, 20150716);
  c = e->Filas(199, QStringLiteral("ANO")).value(0);
  EXPECT_EQ(c.value("FECLIS").toInt(), 20150716);
  EXPECT_EQ(c.value("FECFIC").toInt(), 20150715);

  const TParametrosActual p = Empresa();
  RegistroBorrador111 b;
  ASSERT_TRUE(LeerBorrador111(k, false, p, b));
  EXPECT_EQ(b.Periodo, 2);
  EXPECT_EQ(b.Fecha, 20150715);
  // Group 3 is read from the stored boxes 7, 8 and 9: recipients, base and withholding.
  EXPECT_EQ(b.Perceptores[3], 3);
  EXPECT_DOUBLE_EQ(b.Bases[3], 3800.0);
  EXPECT_DOUBLE_EQ(b.Retenciones[3], 531.0);
  EXPECT_DOUBLE_EQ(b.AIngresar, 531.0);
  EXPECT_FALSE(b.AdeudoenCuenta);
  EXPECT_FALSE(b.Complementaria);
  // There is no row for period 3, so the read reports false instead of giving an empty draft.
  EXPECT_FALSE(LeerBorrador111(TClaveRetenciones{111, 2015, 3, 1, 0}, false, p, b));

  // The 123 with nothing to pay by charge to account: no amount, no account.
  e->Insertar(406, {{"ANO", 2015}, {"PER", 2}, {"TIPDEC", 2}, {"MODPAG", 2}, {"CAS1", 1}, {"CAS3", 0.0},
                    {"IMPING", 0.0}, {"JUS", "1231234567890"}});
  RegistroBorrador123 b123;
  ASSERT_TRUE(LeerBorrador123(TClaveRetenciones{123, 2015, 2, 2, 0}, false, p, b123));
  EXPECT_DOUBLE_EQ(b123.AIngresar, 0.0);
  EXPECT_FALSE(b123.AdeudoenCuenta);
  EXPECT_TRUE(b123.CCC.isEmpty());
  EXPECT_TRUE(b123.Complementaria);
  EXPECT_EQ(b123.Justificante, "1231234567890");
  EXPECT_EQ(b123.ModoImpresion, miPDF);

  // The 130 of the partner, with the partner's account.
  e->Insertar(33, {{"COD", 1}, {"NUM", 1}, {"NOMCOM", "Pérez García, María"}, {"NIF", "25296158E"},
                   {"CCC", "21000418450200051332"}});
  e->Insertar(198, {{"ANO", 2015}, {"PER", 1}, {"TIPDEC", 1}, {"SOC", 1}, {"PAG", 2}, {"FEC", 20150415},
                    {"CAS1", 1000.0}, {"CASI13", 5.0}, {"DEDVIV", 7.0}, {"CAS18", 20.0}, {"IMPING", 20.0}});
  RegistroBorrador130 b130;
  ASSERT_TRUE(LeerBorrador130(TClaveRetenciones{130, 2015, 1, 1, 1}, b130));
  EXPECT_EQ(b130.NIF, "25296158E");
  EXPECT_EQ(b130.Nombre, "Pérez García, María");
  EXPECT_EQ(b130.Fecha, 20150415);
  EXPECT_DOUBLE_EQ(b130.Casilla[1], 1000.0);
  // The stored names and the box numbers part ways after 13: DEDVIV fills box 16, which pushes
  // CAS18 to box 19.
  EXPECT_DOUBLE_EQ(b130.Casilla[13], 5.0);
  EXPECT_DOUBLE_EQ(b130.Casilla[16], 7.0);
  EXPECT_DOUBLE_EQ(b130.Casilla[19], 20.0);
  EXPECT_TRUE(b130.AdeudoenCuenta);
  // The twenty digits are printed in groups of 4, 4, 2 and 10 separated by points.
  EXPECT_EQ(b130.CCC, "2100.0418.45.0200051332");
  EXPECT_FALSE(b130.Negativa);
}

INSTANTIATE_TEST_SUITE_P(Motores, RetencionesMotor, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           // The engine's name becomes the suffix of the test, so a failure tells
                           // which of the two engines it happened on.
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace
