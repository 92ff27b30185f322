// The change of the chart's digits: codes rewritten after the prefix (three
// characters, or the auxiliary digits), the numbers refused, and the whole
// change over a company's files on both engines, one transaction: an
// update refused in the last file leaves every file and the number of
// digits as they were.

#include "ContabilizacionPrueba.h"
#include "accounting/CambioDigitos.h"
#include "accounting/ParametrosEmpresa.h"

namespace {

using namespace contabilizacion_prueba;

// The zeros go in right after the prefix, and their number is the new length less the code's own
// trimmed length. "43010015" to 10 needs two: a prefix of 5 gives 43010 + 00 + 015, while an
// auxiliary of 0 falls back to three characters and gives 430 + 00 + 10015. "4300001" has seven
// characters, so reaching 12 takes five zeros. Blanks and a lone "0" count as no account and come
// back empty.
TEST(ConvertirCodigoDigitos, TrasElPrefijo) {
  const struct {
    const char* codigo;
    int nuevo, auxiliar;
    const char* resultado;
  } casos[] = {
      {"43000015", 10, 0, "4300000015"}, {"43010015", 10, 5, "4301000015"}, {"43010015", 10, 0, "4300010015"},
      {"", 10, 0, ""},                   {"        ", 10, 0, ""},           {"0", 10, 0, ""},
      {"57000001  ", 9, 0, "570000001"}, {"4300001", 12, 0, "430000000001"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ConvertirCodigoDigitos(QString::fromLatin1(c.codigo), c.nuevo, c.auxiliar), QString::fromLatin1(c.resultado))
        << c.codigo;
}

// Parameters may hold a bare account instead of a subaccount, so a code of two or three characters
// must come back unpadded; a longer one follows the usual rule.
TEST(ConvertirCodigoParametro, LasCuentasDeTresCifrasSeQuedan) {
  EXPECT_EQ(ConvertirCodigoParametro(QStringLiteral("465"), 10, 0), QStringLiteral("465"));
  EXPECT_EQ(ConvertirCodigoParametro(QStringLiteral("47"), 10, 0), QStringLiteral("47"));
  EXPECT_EQ(ConvertirCodigoParametro(QStringLiteral("47200021"), 10, 0), QStringLiteral("4720000021"));
}

// An empty message means the number is accepted. Zero has its own message although it is also not
// greater than 8, so that check has to win. 12 is the largest length accepted.
TEST(ComprobarDigitosNuevos, NumerosRechazados) {
  const struct {
    int nuevo, actual;
    const char* mensaje;
  } casos[] = {{0, 8, kSinDigitosNuevos}, {8, 8, kDigitosNoMayores}, {7, 8, kDigitosNoMayores},
               {13, 8, kDigitosDemasiados}, {10, 8, ""},          {12, 8, ""}};
  for (const auto& c : casos)
    EXPECT_EQ(ComprobarDigitosNuevos(c.nuevo, c.actual), QString::fromUtf8(c.mensaje)) << c.nuevo;
}

// Each test starts from a small company with eight-digit codes in every kind of place the change
// must reach, next to values that look similar and must survive it.
class CambioDigitos : public Contabilizacion {
 protected:
  void SetUp() override {
    Contabilizacion::SetUp();
    // A fatal assertion in the base set-up leaves just that function, so without this return the
    // inserts below would run on a half-built database.
    if (HasFatalFailure()) return;
    for (int f : {12, 21, 22, 23, 24, 30, 31, 55})
      for (const QString& s : SentenciasCrearTablaFichero(GetParam(), Tabla(f), tablas_catalogo::ColumnasInstaladas(f), false))
        bd->Conexion()->Ejecutar(s);
    // The parameters are shared by the whole process: they are reset before the eight digits are
    // set, and again in TearDown, so that no length leaks into another test.
    ParametrosActual().Reiniciar();
    ParametrosActual().DigitosPlan = 8;
    Insertar(12, {"COD", "DIG", "SOPIV1", "CTACAJ", "PERGAN", "EFEPAG", "RES115"},
             {1, 8, "47200021", "465", "", "40100000", "47500000"});
    // Subaccounts kept by other parameter records; record 14's EFEPAG is
    // a user name, not an account.
    Insertar(12, {"COD", "SOPIV1", "SOPIV2", "EFEPAG"}, {14, "63400001", "47500001", "usuario1"});
    Insertar(12, {"COD", "SOPIV1", "SOPIV2", "SOPIV3", "SOPRE1"}, {18, "47300001", "47500002", "47300002", "47300003"});
    Insertar(12, {"COD", "SOPIV1", "SOPIV4"}, {31, "64100001", "55500001"});
    // A mark of record 12 is no account.
    Insertar(12, {"COD", "SOPIV1"}, {12, "*"});
    Insertar(415, {"COD", "NOM", "GRU", "SUB", "CTA", "TIP", "CTAASO"},
             {"43000015", "Cliente", 4, 43, 430, 1, "        "});
    // The fourth and fifth digits of this code are not both zero, so its result depends on the
    // prefix length; 43000015 gives the same result with three characters or five.
    Insertar(415, {"COD", "NOM", "GRU", "SUB", "CTA", "TIP", "CTAASO"},
             {"43010015", "Cliente auxiliar", 4, 43, 430, 1, "57000001"});
    Insertar(6, {"EJE", "SER", "COD", "FEC", "CLIPRO", "CTAVEN"}, {"2015", "TR", 1, 20150310, "43000015", ""});
    Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "CONTRA"},
             {"2015", "TR", 1, 1, 20150310, "43000015", "70000001"});
    // The blank counterpart is stored as spaces on purpose, to check that it does not gain zeros.
    Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "CONTRA"}, {"2015", "TR", 1, 2, 20150310, "70000001", "   "});
    Insertar(27, {"EJE", "SER", "DOC", "NUM", "CLIPRO", "COBPAG", "FEC"}, {"2015", "TR", 1, 1, "43000015", "", 20150310});
    Insertar(59, {"EJE", "SER", "DOC", "LIN", "CTA"}, {"2015", "TR", 1, 2, "70000001"});
    Insertar(21, {"TIP", "PER", "CTA"}, {1, "2015", "43000015"});
    Insertar(67, {"COD", "SER", "CTA"}, {1, "FE", "70000001"});
  }
  void TearDown() override {
    ParametrosActual().Reiniciar();
    Contabilizacion::TearDown();
  }
  // Takes the row by its position in the given order, not by key. A missing row, a null and a
  // blank all read as empty, and trimming hides any padding.
  QString Valor(int f, const char* columna, const char* orden, int fila = 0) {
    return Filas(f, QString::fromLatin1(columna), QString::fromLatin1(orden)).value(fila).value(0).toString().trimmed();
  }
};

TEST_P(CambioDigitos, DeOchoADiezEnTodosLosFicheros) {
  QStringList progreso;
  CambiarDigitosPlan(10, 8, 0, [&](const QString& t) { progreso << t; });
  EXPECT_EQ(ParametrosActual().DigitosPlan, 10);
  EXPECT_EQ(Valor(415, "COD", "COD"), QStringLiteral("4300000015"));
  EXPECT_EQ(Valor(415, "COD", "COD", 1), QStringLiteral("4300010015"));
  EXPECT_EQ(Valor(415, "CTAASO", "COD", 1), QStringLiteral("5700000001"));
  EXPECT_TRUE(Valor(415, "CTAASO", "COD").isEmpty());
  EXPECT_EQ(Valor(6, "CLIPRO", "COD"), QStringLiteral("4300000015"));
  EXPECT_EQ(Valor(7, "CTA", "LIN"), QStringLiteral("4300000015"));
  EXPECT_EQ(Valor(7, "CONTRA", "LIN"), QStringLiteral("7000000001"));
  EXPECT_EQ(Valor(7, "CTA", "LIN", 1), QStringLiteral("7000000001"));
  // A counterpart of blanks is written back empty.
  const QVariant contra = Filas(7, "CONTRA", "LIN").value(1).value(0);
  EXPECT_TRUE(contra.isNull() || contra.toString().isEmpty()) << contra.toString().toStdString();
  EXPECT_EQ(Valor(27, "CLIPRO", "NUM"), QStringLiteral("4300000015"));
  EXPECT_EQ(Valor(59, "CTA", "LIN"), QStringLiteral("7000000001"));
  EXPECT_EQ(Valor(21, "CTA", "CTA"), QStringLiteral("4300000015"));
  EXPECT_EQ(Valor(67, "CTA", "COD"), QStringLiteral("7000000001"));
  // This class inserts no row in 401; the codes checked here come from the base set-up.
  EXPECT_EQ(Valor(401, "IVASOP", "NUM"), QStringLiteral("4720000021"));
  EXPECT_EQ(Valor(401, "IVAREP", "NUM"), QStringLiteral("4770000021"));
  EXPECT_EQ(Valor(12, "DIG", "COD"), QStringLiteral("10"));
  EXPECT_EQ(Valor(12, "SOPIV1", "COD"), QStringLiteral("4720000021"));
  // A three-digit account of the parameters stays; an empty one stays empty.
  EXPECT_EQ(Valor(12, "CTACAJ", "COD"), QStringLiteral("465"));
  EXPECT_TRUE(Valor(12, "PERGAN", "COD").isEmpty());
  // Every parameter that holds a subaccount code takes the new length.
  const auto parametro = [this](int Registro, const char* Columna) {
    for (const QVariantList& f : Filas(12, QStringLiteral("COD,") + QString::fromLatin1(Columna), QStringLiteral("COD")))
      if (f.value(0).toInt() == Registro) return f.value(1).toString().trimmed();
    return QStringLiteral("(sin registro)");
  };
  // The explicit tuple in the first element fixes the type of the list; the braced ones after it
  // could not be deduced alone. EFEPAG appears twice because it is converted in record 1 and left
  // alone in record 14.
  for (const auto& [registro, columna, valor] :
       {std::tuple{1, "EFEPAG", "4010000000"}, {1, "RES115", "4750000000"}, {14, "SOPIV1", "6340000001"},
        {14, "SOPIV2", "4750000001"}, {14, "EFEPAG", "usuario1"}, {18, "SOPIV1", "4730000001"},
        {18, "SOPIV2", "4750000002"}, {18, "SOPIV3", "4730000002"}, {18, "SOPRE1", "4730000003"},
        {31, "SOPIV1", "6410000001"}, {31, "SOPIV4", "5550000001"}, {12, "SOPIV1", "*"}})
    EXPECT_EQ(parametro(registro, columna), QString::fromLatin1(valor)) << registro << " " << columna;
  // Progress texts show the code as it was before the change.
  EXPECT_TRUE(progreso.contains(QStringLiteral("Subcuenta: 43000015.Cliente")));
  // The line is named by year, series, entry and line number, with the stored 20150310 shown as
  // day, month and year.
  EXPECT_TRUE(progreso.contains(QStringLiteral("Apunte: 2015.TR.1.2  10/03/2015"))) << progreso.join('\n').toStdString();
}

TEST_P(CambioDigitos, ConDigitosAuxiliares) {
  // With five auxiliary digits 43010015 becomes 43010 + 00 + 015, where the test above expects
  // 4300010015.
  CambiarDigitosPlan(10, 8, 5);
  EXPECT_EQ(Valor(415, "COD", "COD", 1), QStringLiteral("4301000015"));
  EXPECT_EQ(Valor(415, "COD", "COD"), QStringLiteral("4300000015"));
}

TEST_P(CambioDigitos, UnFalloEnElUltimoFicheroNoCambiaNada) {
  const QStringList antes = Todo();
  // The trigger fires when a row of 401 is updated, by which time the other files have been
  // rewritten inside the transaction. Each engine needs its own way to raise the error.
  if (GetParam() == mbLocal) {
    bd->Conexion()->Ejecutar(QStringLiteral("CREATE TRIGGER RECHAZO BEFORE UPDATE ON \"%1\" BEGIN "
                                            "SELECT RAISE(ABORT, 'rechazado'); END")
                                 .arg(Tabla(401)));
  } else {
    // Firebird raises exceptions by name, so this one must exist before the trigger that uses it
    // is created.
    bd->Conexion()->Ejecutar(QStringLiteral("CREATE EXCEPTION RECHAZO 'rechazado'"));
    bd->Conexion()->Ejecutar(
        QStringLiteral("CREATE TRIGGER RECHAZO FOR %1 BEFORE UPDATE AS BEGIN EXCEPTION RECHAZO; END").arg(Tabla(401)));
  }
  EXPECT_THROW(CambiarDigitosPlan(10, 8, 0), ErrorBaseDatos);
  EXPECT_EQ(Todo(), antes);
  EXPECT_EQ(Valor(12, "DIG", "COD"), QStringLiteral("8"));
  EXPECT_EQ(Valor(21, "CTA", "CTA"), QStringLiteral("43000015"));
  // The length in memory must stay in step with the stored one, so a rolled-back change may not
  // touch it.
  EXPECT_EQ(ParametrosActual().DigitosPlan, 8);
  // The failure must also close the transaction, or later work would run inside it.
  EXPECT_FALSE(HayTransaccionAsiento(true));
}

TEST_P(CambioDigitos, UnNumeroNoMayorNoCambiaNada) {
  const QStringList antes = Todo();
  for (int n : {0, 8, 7, 13}) {
    // Caught by hand because the message is compared as well as the type: the change must refuse
    // with the same text the check gives.
    try {
      CambiarDigitosPlan(n, 8, 0);
      ADD_FAILURE() << n;
    } catch (const ErrorRechazo& e) {
      EXPECT_EQ(e.Mensaje(), ComprobarDigitosNuevos(n, 8));
    }
  }
  EXPECT_EQ(Todo(), antes);
  EXPECT_EQ(ParametrosActual().DigitosPlan, 8);
}

// Runs every test of the fixture once per engine; the suffix function makes the engine readable in
// the test's name.
INSTANTIATE_TEST_SUITE_P(Motores, CambioDigitos, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
