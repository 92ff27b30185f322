// A new company's defaults, periods, official-book definitions and chart,
// written from the shipped reference files into the company's files of the
// shipped catalogue, on the local engine and Firebird.

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QFile>
#include <cmath>
#include <memory>

#include "support/EmpresaPrueba.h"
#include "support/TablasCatalogo.h"
#include "accounting/CuentasIVA.h"
#include "accounting/EmpresaNueva.h"
#include "accounting/Facturas.h"
#include "accounting/ImportesFactura.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/PlanCuentas.h"
#include "accounting/TiposIVA.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "platform/db/ConexionBD.h"
#include "platform/rtl/FormatoRegional.h"
#include "platform/rtl/Reloj.h"
#include "support/AplicacionPrueba.h"
#include "support/BaseDatosPrueba.h"
#include "support/EscrituraRechazada.h"
#include "support/FacturasPrueba.h"
#include "support/RaizTemporal.h"

namespace {

using namespace empresa_prueba;

// File 6 too: the ledger's transaction is held on the connection of the entries.
// The ledger files an invoice posts to, so that a new company posts one.
const QList<int> kFicheros = {4,  5,  6,  7,  9,  12, 19,  20,  25,  27,  59,  67,  76,
                              78, 80, 94, 401, 411, 412, 413, 415, 428, 449, 451};

// Lists compared as one text, so that a failure shows them readably.
#define EXPECT_LISTA(a, b) EXPECT_EQ(QStringList(a).join(" ; ").toStdString(), QStringList(b).join(" ; ").toStdString())

// Flattens each row into one text such as "1|TE|21", so a whole result compares as a list of
// strings. Trimming keeps any blanks an engine pads text columns with out of the comparison, and a
// null value reads as an empty text, so an empty last column shows as a closing "|".
QStringList Textos(const QList<QVariantList>& filas) {
  QStringList r;
  for (const QVariantList& f : filas) {
    QStringList v;
    for (const QVariant& x : f) v << (x.toString().trimmed());
    r << v.join('|');
  }
  return r;
}

// A professional's invoice received: 1.000,00 of expense, 21 % VAT and
// 15 % withholding.
RegistroFactura FacturaProfesional() {
  // Built to be posted as it stands, so its amounts must agree with each other. The line arrays
  // are filled from index 1.
  RegistroFactura r = NuevaFactura(tfRecibida, gfInterior, QStringLiteral("A"), 20250320, QStringLiteral("P-1"),
                                   QStringLiteral("410000001"), QStringLiteral("Profesional uno"));
  r.SubcuentaGI[1] = QStringLiteral("623000000");
  r.ImporteGI[1] = 1000;
  r.BaseIVA[1] = 1000;
  r.PorcentajeIVA[1] = 21;
  r.CuotaIVA[1] = 210;
  r.TipoRetencion = trProfesionales;
  r.BaseRetencion = 1000;
  r.PorcentajeRetencion = 15;
  r.CuotaRetencion = 150;
  // What is payable to the supplier: 1000 of base + 210 of VAT - 150 withheld = 1060.
  r.Total = 1060;
  return r;
}

// Fixture run once for each engine. SetUp builds a fresh installation folder, an empty set of
// company tables and an application opened on them, so a test sees only the rows it writes itself.
// The routines under test are not handed the application or the connection: they are called with
// plain values and their effect is read back from the tables.
class EmpresaNueva : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    // The fiscal years written depend on today's date. With the clock at 1 March 2025 the current
    // year is 2025 and the two before it are 2024 and 2023, the values the tests expect.
    FijarReloj(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
    raiz.CopiarInstalacion();
    if (GetParam() == mbFirebird) PrepararFirebirdPruebas();
    bd = std::make_unique<TBaseDatosPrueba>(GetParam(), "EMP1");
    // The tables must exist before anything is written: the tests run on the shipped column
    // definitions of just the files listed in kFicheros, so a routine that comes to touch another
    // file needs it added there.
    tablas_catalogo::CrearTablas(*bd, "EMP1", kFicheros);
    a = std::make_unique<TAplicacion>();
    a->Aplicacion = QStringLiteral("DUVURO");
    a->BDatos = QStringLiteral("EMP1");
    bd->AbrirEn(*a);
    SituarEnRaiz(*a, raiz);
    // Comes after SituarEnRaiz so that it copies the program folder as that call leaves it.
    a->DiscoLocal = a->DiscoPrograma;
  }
  void TearDown() override {
    // The separators are global and one test changes them, so they are put back here even when an
    // assertion ends that test early.
    RestablecerFormatoRegional();
    // The application was opened on the test database, so it is released first.
    a.reset();
    bd.reset();
  }
  // Table name of a company file: the company code and the number padded to three digits, so file
  // 4 is EMP1004 and file 428 is EMP1428.
  static QString Tabla(int f) { return QStringLiteral("EMP1%1").arg(f, 3, 10, QLatin1Char('0')); }
  // The default order "1" is a column position in SQL: it sorts by the first column selected. It
  // therefore suits any column list, COUNT(*) included.
  QList<QVariantList> Filas(int f, const QString& columnas, const QString& orden = QStringLiteral("1")) {
    return bd->Conexion()
        ->Ejecutar(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(columnas, Tabla(f), orden))
        .Filas;
  }
  QStringList Leer(int f, const QString& columnas, const QString& orden = QStringLiteral("1")) {
    return Textos(Filas(f, columnas, orden));
  }
  // The condition is pasted after WHERE as it comes, with no ORDER BY added. A caller that expects
  // several rows in a given order must end the condition with its own ORDER BY, as some tests do.
  QList<QVariantList> Donde(int f, const QString& columnas, const QString& condicion) {
    return bd->Conexion()
        ->Ejecutar(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columnas, Tabla(f), condicion))
        .Filas;
  }
  // value(0) twice yields a null variant, and so 0, if there is no row to read.
  int Cuenta(int f) { return Filas(f, "COUNT(*)").value(0).value(0).toInt(); }
  // A reference file of our own in place of the shipped one.
  void ValoresIniciales(const QStringList& lineas) { raiz.Escribir("VZKUTIL/FICHEROS/CONN001.TXT", lineas); }

  // Declared first so that it is destroyed last, after the database and the application that work
  // with it.
  TRaizTemporal raiz;
  std::unique_ptr<TBaseDatosPrueba> bd;
  std::unique_ptr<TAplicacion> a;
};

// Runs against the shipped CONN001.TXT, so these expectations change with that file.
TEST_P(EmpresaNueva, ValoresInicialesInstalados) {
  // The arguments ask for the open company, the current year with its initial values, subaccounts
  // of 9 digits and installation type 0. The 9 shows in the accounts below, such as 129000000; the
  // last test passes 6 and gets 472021 in place of 472000021.
  InicializarDatosEmpresa(true, false, 9, 0);
  EXPECT_LISTA(Leer(4, "COD,NOM"), QStringList{"A|Asientos generales"});
  EXPECT_LISTA(Leer(12, "COD", "COD"), (QStringList{"1", "2", "15", "16", "21", "30"}));
  EXPECT_LISTA(Textos(Donde(12, "SERAUT,PERGAN,IVAACR,IVADEU,RETEMI,RETREC,RALEMI,RALREC", "COD=1")),
            QStringList{"A|129000000|475000000|470000000|473000000|475100000|473000000|475100000"});
  EXPECT_EQ(Cuenta(19), 10);
  EXPECT_LISTA(Textos(Donde(19, "NOM", "COD='1'")), QStringList{"Nuestra factura"});
  // COD is 1 in both rows although a line for file 67 starts with the series, as the test of each
  // line kind shows; SER is what tells the rows apart.
  EXPECT_LISTA(Leer(67, "COD,SER,NOM,TIP,DEF,IVA,SERDIR,CONCP,CONGI,CLA303,CONPAG", "SER"),
            (QStringList{"1|TE|Todas las facturas expedidas|1|*|21|A|3|2|1|0",
                         "1|TR|Todas las facturas recibidas|2|*|21|A|3|2|1|0"}));
  // The same holds for file 401: a line gives NUM, TIP, POR and the two accounts, and COD comes
  // out as 1.
  EXPECT_LISTA(Leer(401, "COD,NUM,TIP,POR,IVASOP,IVAREP", "NUM"),
            (QStringList{"1|1|1|0|472000000|477000000", "1|2|3|21|472000021|477000021",
                         "1|3|3|10|472000010|477000010", "1|4|3|4|472000004|477000004"}));
  EXPECT_EQ(Cuenta(428), 7);
  // The periods run from newest to oldest. The first has 0 as its end date, which leaves it open,
  // and each later one ends the day before the previous one starts: 20150711 before 20150712, and
  // 20141231 before 20150101.
  EXPECT_LISTA(Textos(Donde(428, "NOM,DES1,HAS1,DES2,HAS2,DES3,HAS3,TIPRET,CLA", "TIP=2 AND COD=1")),
            QStringList{"Profesionales|20150712|0|20150101|20150711|20120901|20141231|1|"});
  // One year only, the clock's, marked as default and with ANT empty because no earlier year is
  // created with it.
  EXPECT_LISTA(Leer(20, "COD,NOM,INI,FIN,MON,DEF,ANT"), QStringList{"2025|Ejercicio 2025|20250101|20251231|2|*|"});
}

// The professionals' withholding of a new company by the invoice's date:
// 15 % until 31-8-2012 (RD 439/2007 art. 101), 21 % from 1-9-2012 (RDL
// 20/2012), 19 % in 2015 until 11 July and 15 % from 12-7-2015 (RDL
// 9/2015): a base of 1,000.00 withholds 150.00 on 15-06-2011 and on
// 31-08-2012, 210.00 on 15-09-2012.
TEST_P(EmpresaNueva, ProfesionalesPorLaFechaDeLaFactura) {
  InicializarDatosEmpresa(true, false, 9, 0);
  const QStringList columnas = {"TIP", "COD", "TIPRET", "DES1", "HAS1", "TIVA1", "TREC1", "DES2", "HAS2", "TIVA2",
                                "TREC2", "DES3", "HAS3", "TIVA3", "TREC3", "DES4", "HAS4", "TIVA4", "TREC4"};
  // Four periods are read because the third starts on 20120901: the dates of 2011 and August 2012
  // below fall before it and need an older one.
  const QList<QVariantList> filas = Donde(428, columnas.join(','), "TIP=2 AND COD=1");
  ASSERT_EQ(filas.size(), 1);
  QVariantMap fila;
  // FilaTipoIVADeDatos takes its values by column name, so the row is keyed by the same list that
  // built the SELECT; a column added there reaches the map by itself.
  for (int i = 0; i < columnas.size(); ++i) fila.insert(columnas[i], filas[0][i]);
  // Loads just this row as the table in use, so the two searches below can only find the
  // professionals' withholding.
  CargarTablasIVA({FilaTipoIVADeDatos(fila)});
  // The expected amounts are in cents: 15000 is 150.00. The dates 20120831 and 20150712 are the
  // last day of one period and the first of another, so a limit shifted by one day would change
  // the result.
  for (const auto& [fecha, cuota] : {std::pair{20110615, 15000}, std::pair{20120831, 15000}, std::pair{20120915, 21000},
                                     std::pair{20150301, 19000}, std::pair{20150712, 15000}}) {
    TImportesFactura d;
    d.TipoRetencion = BuscarTipoRetencion(1);
    d.BaseRetencion = 1000;
    d.PorcentajeRetencion = BuscarPorcentajeRetencion(1, fecha);
    EXPECT_TRUE(SalidaRetencion(d)) << fecha;
    // Rounded to whole cents before comparing, so a binary fraction in the computed amount cannot
    // fail the test. On 20120915 it is 1000 at 21 %, 210.00, hence 21000.
    EXPECT_EQ(std::llround(d.CuotaRetencion * 100), cuota) << fecha;
  }
  ParametrosActual().Reiniciar();
}

// The numbers of the file use "."; the program's format is Spanish or any
// other, and stays as it was.
TEST_P(EmpresaNueva, LosNumerosSeLeenConPuntoEnCualquierFormato) {
  // The first pass has "," for decimals and "." for thousands, the format in which the "5.2" of
  // the file would be misread; the second has them the other way round.
  for (const QChar separador : {QLatin1Char(','), QLatin1Char('.')}) {
    SCOPED_TRACE(separador.toLatin1());
    FormatoRegional().SeparadorDecimal = separador;
    FormatoRegional().SeparadorMiles = separador == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    // The second pass finds the rows of the first already there and writes them again, so its
    // values are also the ones just read.
    InicializarDatosEmpresa(true, false, 9, 0);
    // Reading the file must not leave its own separator set, because the rest of the program
    // formats numbers with this one.
    EXPECT_EQ(FormatoRegional().SeparadorDecimal, separador);
    const QList<QVariantList> general = Donde(428, "TIVA1,TREC1,TIVA2,TREC2,TIVA3,TREC3", "TIP=1 AND COD=2");
    ASSERT_EQ(general.size(), 1);
    EXPECT_EQ(general[0][0].toDouble(), 21.0);
    EXPECT_EQ(general[0][1].toDouble(), 5.2);
    // The positions follow the SELECT: index 3 is TREC2 and index 4 is TIVA3. The comparisons are
    // exact, so a rate must come back from the engine as the same double.
    EXPECT_EQ(general[0][3].toDouble(), 4.0);
    EXPECT_EQ(general[0][4].toDouble(), 16.0);
    EXPECT_EQ(Donde(428, "TREC1", "TIP=1 AND COD=1").value(0).value(0).toDouble(), 0.5);
    EXPECT_EQ(Donde(428, "TREC1", "TIP=1 AND COD=3").value(0).value(0).toDouble(), 1.4);
  }
}

TEST_P(EmpresaNueva, CadaClaseDeLinea) {
  // In a line the first item is the file number and the second the key. For file 12 the key also
  // decides which column the third item goes to: 2 fills ENT, 15 NOMEMP, 21 SOPIV2 and 30 DIG. The
  // comment line and the one for file 99 add no row.
  ValoresIniciales({"# comentario, con comas", "12,7", "12,2,5", "12,30,2", "12,15,Nombre", "12,21,Marca",
                    "401,3,3,21,4720021,477", "19,11", "19,12,Texto, con coma", "99,1,otra clase",
                    "428,1,9,Corto,20250101", "67,XX,Serie,1,,7.5,B,4,x"});
  InicializarDatosEmpresa(true, false, 9, 0);
  // Key 7 only inserts its row.
  EXPECT_LISTA(Leer(12, "COD,NOMEMP,SOPIV2,SERAUT", "COD"),
               (QStringList{"2|||", "7|||", "15|Nombre||", "21||Marca|", "30|||"}));
  EXPECT_LISTA(Textos(Donde(12, "ENT", "COD=2")), QStringList{"5"});
  EXPECT_LISTA(Textos(Donde(12, "DIG", "COD=30")), QStringList{"2"});
  // Accounts are stretched to 9 digits with zeros inside, not at the end: 4720021 becomes
  // 472000021, keeping its last digits, while the bare 477 becomes 477000000.
  EXPECT_LISTA(Leer(401, "NUM,TIP,POR,IVASOP,IVAREP"), QStringList{"3|3|21|472000021|477000000"});
  // A line with only the key gives an empty name, and a comma always splits items: "Texto, con
  // coma" keeps just "Texto".
  EXPECT_LISTA(Leer(19, "COD,NOM", "COD"), (QStringList{"11|", "12|Texto"}));
  // Missing items: empty texts, and 0 for the numbers.
  EXPECT_LISTA(Leer(428, "TIP,COD,NOM,DES1,HAS1,TIVA1,TREC1,DES3,TREC3,TIPRET,CLA"),
            QStringList{"1|9|Corto|20250101|0|0|0|0|0|0|"});
  // The empty item leaves DEF empty, 7.5 is stored with its decimals, and the "x" in the place of
  // a number is stored as 0, as are the two items the line does not reach.
  EXPECT_LISTA(Leer(67, "SER,NOM,TIP,DEF,IVA,SERDIR,CONCP,CONGI,CLA303,CONPAG"),
            QStringList{"XX|Serie|1||7.5|B|4|0|0|0"});
  EXPECT_EQ(Cuenta(4), 0);
}

TEST_P(EmpresaNueva, UnaSegundaPasadaVuelveAEscribirLosValores) {
  ValoresIniciales({"19,1,Nuestra factura"});
  InicializarDatosEmpresa(true, false, 9, 0);
  // The name is altered so that a second pass that skipped existing rows could be told from one
  // that writes them again. The single row read afterwards also shows that the pass does not
  // duplicate the key.
  bd->Conexion()->Ejecutar(QStringLiteral("UPDATE %1 SET NOM='Cambiado'").arg(Tabla(19)));
  InicializarDatosEmpresa(true, false, 9, 0);
  EXPECT_LISTA(Leer(19, "COD,NOM"), QStringList{"1|Nuestra factura"});
  // The fiscal year is not duplicated either.
  EXPECT_EQ(Cuenta(20), 1);
}

// Either member is enough for the reduced result: the flag alone, or an installation type other
// than 0.
struct TCasoReducido {
  bool soloAnteriores;
  int tipoInstalacion;
};

TEST_P(EmpresaNueva, SoloLosDosEjerciciosAnterioresSinValoresIniciales) {
  // The cases are the flag alone, type 1 alone, and the flag with type 2. All three must leave
  // exactly the same rows.
  for (const TCasoReducido c : {TCasoReducido{true, 0}, TCasoReducido{false, 1}, TCasoReducido{true, 2}}) {
    bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM %1").arg(Tabla(20)));
    InicializarDatosEmpresa(true, c.soloAnteriores, 9, c.tipoInstalacion);
    // With the clock in 2025 the current year is not created. 2024 is the default and names 2023
    // in ANT; 2023 is the oldest, so its ANT is empty.
    EXPECT_LISTA(Leer(20, "COD,NOM,INI,FIN,MON,DEF,ANT", "COD DESC"),
              (QStringList{"2024|Ejercicio 2024|20240101|20241231|2|*|2023",
                           "2023|Ejercicio 2023|20230101|20231231|2||"}));
    for (int f : {4, 9, 12, 19, 67, 401, 428}) EXPECT_EQ(Cuenta(f), 0) << f;
  }
}

TEST_P(EmpresaNueva, SinValoresInicialesSeGrabaElEjercicio) {
  // Asserted, because if the shipped file were still there the test would read it and the zero
  // counts below would mean nothing.
  ASSERT_TRUE(QFile::remove(raiz.Ruta("VZKUTIL/FICHEROS/CONN001.TXT")));
  InicializarDatosEmpresa(true, false, 9, 0);
  EXPECT_LISTA(Leer(20, "COD"), QStringList{"2025"});
  for (int f : {4, 12, 19, 67, 401, 428}) EXPECT_EQ(Cuenta(f), 0) << f;
}

TEST_P(EmpresaNueva, DefinicionesDeLibrosOficiales) {
  // Table 907 is built on request through this callback, so setting it before the call replaces
  // the shipped table with these rows; requests for other numbers are left alone.
  a->CrearFichero900 = [this](int n) {
    if (n != 907) return;
    a->Fichero900[n] = TablaSistema({Entero("TIP"), Entero("COD"), Texto("NOM", 60), Texto("CTAS", 250)},
                                    QStringLiteral("TIP;COD"),
                                    {{13, 430, "Clientes", "*"},
                                     {1001, 1, "Importe neto", "700,701,-708"},
                                     {1001, 2, "Sin cuentas", ""},
                                     {1002, 7, "Inmovilizado", "20,21"},
                                     {1004, 3, "Existencias", "30,31"}});
  };
  InicializarDatosEmpresa(true, false, 9, 0);
  // The kind stored is the one in 907 less 1000, so 1001 becomes 1 and 1004 becomes 4. Kind 13 is
  // below that range and is not copied, and neither is the row with no accounts.
  EXPECT_LISTA(Leer(9, "TIP,NUM,CTAS,CONTRA", "TIP,NUM"),
            (QStringList{"1|1|700,701,-708|", "2|7|20,21|", "4|3|30,31|"}));
}

// The cooperative defaults 1051 to 1061 become kinds 24 to 34 (the
// kinds their statements read), and the others 1000 + kind; a 907 kind
// above 1000 that maps onto no statement kind is not copied.
TEST_P(EmpresaNueva, DefinicionesCooperativasPorLaTablaDeTipos) {
  // The rows sit at the edges of the ranges: 1050 is the last before the cooperative kinds, 1051
  // and 1061 are their two ends, and 1062 is the first beyond them.
  a->CrearFichero900 = [this](int n) {
    if (n != 907) return;
    a->Fichero900[n] = TablaSistema({Entero("TIP"), Entero("COD"), Texto("NOM", 60), Texto("CTAS", 250)},
                                    QStringLiteral("TIP;COD"),
                                    {{1014, 104, "Capital", "100"},
                                     {1050, 3, "Anexo", "940"},
                                     {1051, 2, "Intangible", "20"},
                                     {1061, 1, "Capital", "100"},
                                     {1062, 1, "Fuera de tabla", "1"},
                                     {1099, 1, "Fuera de tabla", "1"}});
  };
  InicializarDatosEmpresa(true, false, 9, 0);
  // 1051 and 1061 are lowered by 1027, to 24 and 34, while 1014 and 1050 are lowered by 1000.
  // Hence 50 comes last although its 907 kind is lower than theirs.
  EXPECT_LISTA(Leer(9, "TIP,NUM,CTAS", "TIP,NUM"),
               (QStringList{"14|104|100", "24|2|20", "34|1|100", "50|3|940"}));
}

// The subaccount kinds of the three-digit accounts.
TEST(TipoSubcuentaPlanTest, PorCuentaYSubgrupo) {
  // Pairs of account and expected kind, with neighbours that must differ: 239 is the last of kind
  // 3 and 240 gets 0. In 300, 400 and 570 the kind does not extend to the next account, as 301,
  // 401 and 571 get 0.
  const std::pair<int, int> casos[] = {{200, 3}, {210, 3}, {229, 3}, {239, 3}, {240, 0}, {300, 5}, {301, 0},
                                       {400, 2}, {410, 2}, {401, 0}, {430, 1}, {440, 1}, {570, 4}, {572, 4},
                                       {571, 0}, {100, 0}, {700, 0}};
  for (const auto& [cuenta, tipo] : casos) EXPECT_EQ(TipoSubcuentaPlan(cuenta), tipo) << cuenta;
}

// A plan with the number of groups its chart must have.
struct TCasoPlan {
  int plan;
  int grupos;
};

TEST_P(EmpresaNueva, PlanesUnoYDosConSubcuentasYAuxiliares) {
  for (const TCasoPlan c : {TCasoPlan{1, 7}, TCasoPlan{2, 9}}) {
    SCOPED_TRACE(c.plan);
    // Emptied before each plan, since the counts below are of whole tables.
    for (int f : {411, 412, 413, 415, 449}) bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM %1").arg(Tabla(f)));
    // Plan, digits of a subaccount, digits of an auxiliary, and whether it is for the open
    // company. With 8 and 5, account 430 gives subaccount 43000000 and auxiliary 43000.
    CrearPlanContable(c.plan, 8, 5, true);
    EXPECT_EQ(Cuenta(411), c.grupos);
    EXPECT_LISTA(Textos(Donde(411, "NOM", "COD=4")), QStringList{"Acreedores y deudores por operaciones comerciales"});
    EXPECT_LISTA(Textos(Donde(412, "NOM,GRU", "COD=43")), QStringList{"Clientes|4"});
    EXPECT_LISTA(Textos(Donde(413, "NOM,GRU,SUB", "COD=430")), QStringList{"Clientes|4|43"});
    EXPECT_LISTA(Textos(Donde(413, "GRU,SUB", "COD=4300")), QStringList{"4|43"});
    // The subaccount carries its whole ancestry: group 4, subgroup 43, account 430 and auxiliary
    // 43000. Its kind, 1, is the one TipoSubcuentaPlan gives for 430.
    EXPECT_LISTA(Textos(Donde(415, "NOM,GRU,SUB,CTA,CTAAUX,TIP", "COD='43000000'")),
              QStringList{"Clientes|4|43|430|43000|1"});
    EXPECT_LISTA(Textos(Donde(449, "NOM,GRU,SUB,CTA", "COD=43000")), QStringList{"Clientes|4|43|430"});
    for (const auto& [cuenta, tipo] : {std::pair{"57200000", "4"}, std::pair{"21000000", "3"},
                                       std::pair{"30000000", "5"}, std::pair{"40000000", "2"},
                                       std::pair{"70000000", "0"}})
      EXPECT_LISTA(Textos(Donde(415, "TIP", QStringLiteral("COD='%1'").arg(cuenta))), QStringList{tipo}) << cuenta;
    // Only the three-digit accounts have a subaccount and an auxiliary.
    EXPECT_EQ(Cuenta(415), Filas(413, "COUNT(*)").value(0).value(0).toInt() -
                               Donde(413, "COUNT(*)", "COD>999").value(0).value(0).toInt());
    EXPECT_EQ(Cuenta(449), Cuenta(415));
    EXPECT_TRUE(Donde(415, "COD", "CTA>999").isEmpty());
  }
  // The general plan has the five-digit accounts of group 7; the SME plan
  // has neither them nor groups 8 and 9.
  EXPECT_LISTA(Textos(Donde(413, "GRU,SUB", "COD=79544")), QStringList{"7|79"});
}

// The shipped charts as a new company gets them: each plan's own accounts
// and titles reach its file 413, a four-digit account under its group and
// subgroup, and only the three-digit ones get a subaccount.
TEST_P(EmpresaNueva, CuentasPropiasDeCadaPlanInstalado) {
  // The list holds only those of the four accounts the plan has; one left out must be missing from
  // the chart, because the query asks for all four.
  const struct {
    int plan;
    QStringList cuentas;  // COD|NOM of the accounts 100, 207, 296 and 6630 the plan has
  } casos[] = {// The name of 296 cut to the 60 characters of file 413's name.
               {1, {"100|Capital social", "296|Deterioro de valor de participaciones en el patrimonio neto"}},
               {2, {"100|Capital social", "6630|Pérdidas de cartera de negociación"}},
               {3, {"100|Dotación fundacional", "207|Derechos sobre activos cedidos en uso",
                    "296|Deterioro de valor de participaciones en el patrimonio neto"}},
               {6, {"100|Capital social", "6630|Pérdidas de cartera de negociación"}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.plan);
    for (int f : {411, 412, 413, 415}) bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM %1").arg(Tabla(f)));
    CrearPlanContable(c.plan, 8, 0, true);
    EXPECT_LISTA(Textos(Donde(413, "COD,NOM", "COD IN (100, 207, 296, 6630) ORDER BY COD")), c.cuentas);
    EXPECT_LISTA(Textos(Donde(413, "GRU,SUB", "COD=2804")), QStringList{"2|28"});
    // Only plan 3 has account 207, so only there may its subaccount exist.
    EXPECT_EQ(Donde(415, "COD", "COD='20700000'").isEmpty(), c.plan != 3);
    EXPECT_TRUE(Donde(415, "COD", "CTA=2804").isEmpty());
  }
}

// A company created with each plan and its shipped defaults posts an
// issued invoice at every shipped VAT rate with its surcharge and a
// professional's received invoice with its withholding: every subaccount
// posted to has a chart record with a name, and every entry balances.
TEST_P(EmpresaNueva, CadaPlanContabilizaFacturasATodosLosTiposInstalados) {
  for (const int plan : {1, 2}) {
    SCOPED_TRACE(plan);
    // The entries go as well as the chart, so the second plan starts numbering again and the count
    // of four entries and the search for number 4 hold in both passes.
    for (int f : {6, 7, 27, 59, 411, 412, 413, 415, 449})
      bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM %1").arg(Tabla(f)));
    CrearPlanContable(plan, 9, 0, true);
    InicializarDatosEmpresa(true, false, 9, 0);
    // The accounts are taken from the defaults just written, not typed in here, so the posting
    // uses what a new company would really have.
    const QList<QVariantList> retenciones = Donde(12, "RETEMI,RETREC", "COD=1");
    ASSERT_EQ(retenciones.size(), 1);
    ParametrosConActual().Reiniciar();
    ParametrosConActual().CuentaRetenProfesionalesEmi = retenciones[0][0].toString().trimmed();
    ParametrosConActual().CuentaRetenProfesionalesRec = retenciones[0][1].toString().trimmed();
    // Must follow InicializarDatosEmpresa, which writes the VAT accounts of file 401 that the
    // posting needs.
    CargarCuentasIVA(true);
    int n = 0;
    for (const auto& [iva, recargo] : {std::pair{21.0, 5.2}, std::pair{10.0, 1.4}, std::pair{4.0, 0.5}}) {
      // Gives each invoice its own number and date: E-1 on 20250311, E-2 on 20250312 and E-3 on
      // 20250313.
      ++n;
      RegistroFactura f = NuevaFactura(tfEmitida, gfInterior, QStringLiteral("A"), 20250310 + n,
                                       QStringLiteral("E-%1").arg(n), QStringLiteral("430000001"),
                                       QStringLiteral("Cliente uno"));
      f.SubcuentaGI[1] = QStringLiteral("700000000");
      f.ImporteGI[1] = 100;
      f.BaseIVA[1] = 100;
      f.PorcentajeIVA[1] = iva;
      // On a base of 100 the amount equals the rate, for the VAT and for the surcharge. At 21 and
      // 5.2 the total is 126.2.
      f.CuotaIVA[1] = iva;
      f.BaseRecargo[1] = 100;
      f.PorcentajeRecargo[1] = recargo;
      f.CuotaRecargo[1] = recargo;
      f.Total = 100 + iva + recargo;
      // 0 means posted; otherwise the invoice's own text of incidents is shown. It stops the test,
      // as the checks on the entries need all the invoices.
      ASSERT_EQ(ContabilizarFactura(true, f), 0) << f.TextoIncidencias.toStdString();
    }
    // Posted last, so it is entry 4. Its debits, 1000 + 210, and its credits, 150 + 1060, both
    // come to 1210.
    RegistroFactura r = FacturaProfesional();
    ASSERT_EQ(ContabilizarFactura(true, r), 0) << r.TextoIncidencias.toStdString();

    QStringList sinNombre;
    // Balance of each entry, in cents, under the key year/series/number.
    QMap<QString, qint64> saldos;
    for (const QVariantList& l : Filas(7, "CTA,DEB,HAB,EJE,SER,COD", "EJE,SER,COD,LIN")) {
      const QString cta = l[0].toString().trimmed();
      const QList<QVariantList> ficha = Donde(415, "NOM", QStringLiteral("COD='%1'").arg(cta));
      if (ficha.isEmpty() || ficha[0][0].toString().trimmed().isEmpty()) sinNombre << cta;
      // Each amount is rounded to cents before it is added, so the sums are whole numbers and a
      // balanced entry gives exactly 0.
      saldos[l[3].toString().trimmed() + '/' + l[4].toString().trimmed() + '/' + l[5].toString()] +=
          std::llround(l[1].toDouble() * 100.0) - std::llround(l[2].toDouble() * 100.0);
    }
    EXPECT_LISTA(sinNombre, QStringList{});
    // Three issued invoices and one received. Without this count, entries that were never written
    // would pass the balance check.
    EXPECT_EQ(saldos.size(), 4);
    for (auto it = saldos.cbegin(); it != saldos.cend(); ++it) EXPECT_EQ(it.value(), 0) << it.key().toStdString();
    // The professional's invoice: expense, VAT, withholding and supplier.
    EXPECT_LISTA(Textos(Donde(7, "CTA,DEB,HAB", "SER='A' AND COD=4 ORDER BY LIN")),
                 (QStringList{"623000000|1000|0", "472000021|210|0", "475100000|0|150", "410000001|0|1060"}));
  }
  // The accounts set for this company are cleared so that a later test does not post with them.
  ParametrosConActual().Reiniciar();
  VaciarCuentasIVA();
}

// A professional's invoice posted on a new SME company: the withholding
// and VAT subaccounts it creates take the titles of their own accounts in
// the company's chart, 4751 for the withholding.
TEST_P(EmpresaNueva, LaSubcuentaCreadaTomaElTituloDeSuCuenta) {
  CrearPlanContable(1, 9, 0, true);
  InicializarDatosEmpresa(true, false, 9, 0);
  const QList<QVariantList> retenciones = Donde(12, "RETREC", "COD=1");
  ASSERT_EQ(retenciones.size(), 1);
  ParametrosConActual().Reiniciar();
  ParametrosConActual().CuentaRetenProfesionalesRec = retenciones[0][0].toString().trimmed();
  CargarCuentasIVA(true);
  // Checked beforehand so that the records read at the end can only have been created by the
  // posting: the chart brings 475000000 and 472000000, not these two.
  ASSERT_TRUE(Donde(415, "COD", "COD='475100000' OR COD='472000021'").isEmpty());
  RegistroFactura r = FacturaProfesional();
  ASSERT_EQ(ContabilizarFactura(true, r), 0) << r.TextoIncidencias.toStdString();
  // The title and the account may come from different levels: 475100000 takes the title of 4751,
  // but its CTA is the three-digit 475.
  EXPECT_LISTA(Textos(Donde(415, "COD,NOM,CTA", "COD IN ('472000021', '475100000') ORDER BY COD")),
               (QStringList{"472000021|Hacienda Pública, IVA soportado|472",
                            "475100000|Hacienda Pública, acreedora por retenciones practicadas|475"}));
  ParametrosConActual().Reiniciar();
  VaciarCuentasIVA();
}

// The title of a new subaccount on the SME chart, by its code: the longest
// account of the chart it begins with that has a title; the official
// title of its three-digit account when the chart holds none of them.
TEST_P(EmpresaNueva, TituloDeLaCuentaDeUnaSubcuenta) {
  CrearPlanContable(1, 9, 0, true);
  // The chart as a company may have left it: 4758 taken away, 4752 with
  // no title, 430 and its four-digit accounts taken away.
  bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM %1 WHERE COD IN (4758, 430, 4300, 4304, 4309)").arg(Tabla(413)));
  // An account that exists without a title must be passed over like a missing one, so this one is
  // blanked instead of deleted.
  bd->Conexion()->Ejecutar(QStringLiteral("UPDATE %1 SET NOM='' WHERE COD=4752").arg(Tabla(413)));
  // For 475100000 the longest match is 4751. The code 4751 by itself gets the title of 475, since
  // the account must be shorter than the code. A code that is not all digits, or is empty, gives
  // an empty title.
  const struct {
    const char* codigo;
    const char* titulo;
  } casos[] = {
      {"475100000", "Hacienda Pública, acreedora por retenciones practicadas"},  // 4751
      {"475000001", "Hacienda Pública, acreedora por IVA"},                      // 4750
      {"4751", "Hacienda Pública, acreedora por conceptos fiscales"},           // an account is shorter
      {"475800000", "Hacienda Pública, acreedora por conceptos fiscales"},      // no 4758: 475
      {"475200000", "Hacienda Pública, acreedora por conceptos fiscales"},      // 4752 untitled: 475
      {"472000021", "Hacienda Pública, IVA soportado"},                         // no 4720: 472
      {"477000021", "Hacienda Pública, IVA repercutido"},                       // no 4770: 477
      {"470000000", "Hacienda Pública, deudora por IVA"},                       // 4700
      {"430000001", "Clientes"},  // none in the chart: the official 430
      {"47510000", "Hacienda Pública, acreedora por retenciones practicadas"},  // 8 digits
      {"4A5100000", ""},
      {"", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(TituloCuentaDeSubcuenta(413, 13, QString::fromUtf8(c.codigo)).toStdString(), std::string(c.titulo));
  }
}

TEST_P(EmpresaNueva, SinAuxiliaresNiCuentaAuxiliar) {
  CrearPlanContable(1, 9, 0, true);
  EXPECT_EQ(Cuenta(449), 0);
  // With 0 digits for auxiliaries the subaccount has 0 in CTAAUX but keeps its kind.
  EXPECT_LISTA(Textos(Donde(415, "CTAAUX,TIP", "COD='430000000'")), QStringList{"0|1"});
  EXPECT_TRUE(Donde(413, "COD", "COD=79544").isEmpty());
  EXPECT_TRUE(Donde(411, "COD", "COD=8").isEmpty());
}

// A file the engine cannot write stops the chart with nothing written.
TEST_P(EmpresaNueva, UnErrorNoDejaMedioPlan) {
  // Removing the subaccounts' table makes the chart fail on a file other than the three checked
  // below. Their zero counts show that nothing of theirs stays written.
  bd->Conexion()->Ejecutar(QStringLiteral("DROP TABLE %1").arg(Tabla(415)));
  EXPECT_THROW(CrearPlanContable(1, 8, 0, true), ErrorBaseDatos);
  for (int f : {411, 412, 413}) EXPECT_EQ(Cuenta(f), 0) << f;
}

// A record of the new company's chart or defaults that the engine refuses
// to add or to complete: the refusal is headed by what was not written,
// then names the record's file and gives the engine's own reason.
TEST_P(EmpresaNueva, UnRegistroRechazadoDiceElMotivoDelMotor) {
  // One refusal: the file, the operation refused, the condition on the new row that triggers it,
  // and whether the chart or the defaults are being written.
  struct TCaso {
    int fichero;
    const char* accion;
    const char* condicion;
    bool plan;
  } casos[] = {{411, "UPDATE", "NEW.COD = 5", true},
               {415, "UPDATE", "NEW.COD = '430000000'", true},
               {413, "INSERT", "NEW.COD = 572", true},
               {12, "UPDATE", "NEW.COD = 30", false}};
  bool excepcion = false;
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.fichero);
    // Each case starts from empty files, so the rows go through the same writing as in a new
    // company.
    for (int f : {12, 411, 412, 413, 415}) bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM %1").arg(Tabla(f)));
    const QString nombre = QString::number(c.fichero);
    RechazarEscrituraTabla(bd->Conexion(), Tabla(c.fichero), nombre, c.accion, QString::fromUtf8(c.condicion),
                           excepcion);
    // Stays empty if nothing is thrown, and then the check of the heading fails.
    QString mensaje;
    try {
      if (c.plan)
        CrearPlanContable(1, 9, 0, true);
      else
        InicializarDatosEmpresa(true, false, 9, 0);
    } catch (const ErrorBaseDatos& e) {
      mensaje = e.Mensaje();
    }
    const QString cabecera =
        QString::fromUtf8(c.plan ? "El plan de cuentas de la empresa no se ha grabado: se ha deshecho toda la grabación"
                                 : "Los datos estándar de la empresa no se han grabado: se ha deshecho toda la grabación");
    ASSERT_TRUE(mensaje.startsWith(cabecera + QLatin1Char('\n'))) << mensaje.toStdString();
    // What follows the heading and its line break is the message for the record itself. The reason
    // expected in it depends on the engine, hence the last argument.
    ComprobarRechazoConMotivo(mensaje.mid(cabecera.size() + 1), c.fichero, GetParam() == mbLocal);
    // Removes this case's trigger, for example FALLO411UPDATE, so that the next case is refused
    // only by its own.
    bd->Conexion()->Ejecutar(QStringLiteral("DROP TRIGGER FALLO%1%2").arg(nombre, QLatin1String(c.accion)));
  }
}

TEST_P(EmpresaNueva, NombresDeLosPlanesDeEntidadesYCooperativas) {
  a->CrearFichero900 = [this](int n) {
    if (n != 907) return;
    QList<TFieldDef> campos = {Entero("TIP"), Entero("COD"), Texto("NOM", 60), Texto("CTAS", 250)};
    // One mark column per plan; a row belongs to the plan when its column has "*". By the results
    // below, plan 1 goes by PYM, 3 by SFLPYM, 4 by SFLABR, 5 by COOPYM and 6 by COOABR, while plan
    // 2 takes every row.
    for (const char* c : {"PYM", "SFLABR", "SFLPYM", "COOABR", "COOPYM"}) campos << Texto(c, 1);
    // Alternative titles: TIT2 is used by plans 3 and 4, TIT3 by 5, 6 and numbers outside the
    // range. An empty one falls back to NOM.
    campos << Texto("TIT2", 60) << Texto("TIT3", 60);
    // Kinds 11, 12 and 13 go to files 411, 412 and 413. Subgroup 10 is marked for PYM, SFLABR and
    // COOABR, so plan 4 gets it as "Dotación fundacional", plan 6 as "Capital social cooperativo",
    // and plans 3 and 5 do not get it.
    a->Fichero900[n] = TablaSistema(
        campos, QStringLiteral("TIP;COD"),
        {{11, 1, "Financiación básica", "*", "*", "*", "*", "*", "*", "", ""},
         {12, 10, "Capital", "*", "*", "*", "", "*", "", "Dotación fundacional", "Capital social cooperativo"},
         {13, 100, "Capital social", "*", "", "*", "*", "", "", "", "Capital cooperativo"},
         {13, 1000, "Cuenta larga", "*", "", "", "", "", "", "", ""}});
  };
  const struct {
    int plan;
    QStringList subgrupos;
    QStringList cuentas;
  } casos[] = {{1, {"10|Capital"}, {}},
               {2, {"10|Capital"}, {"100|Capital social", "1000|Cuenta larga"}},
               // No title of its own: the name.
               {3, {}, {"100|Capital social"}},
               {4, {"10|Dotación fundacional"}, {"100|Capital social"}},
               {5, {}, {}},
               {6, {"10|Capital social cooperativo"}, {}},
               // Outside 1 to 6: every row, with the cooperatives' titles.
               {9, {"10|Capital social cooperativo"}, {"100|Capital cooperativo", "1000|Cuenta larga"}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.plan);
    for (int f : {411, 412, 413, 415}) bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM %1").arg(Tabla(f)));
    CrearPlanContable(c.plan, 6, 0, true);
    // The group is marked for every plan and has no other title, so it comes out the same in all
    // the cases.
    EXPECT_LISTA(Leer(411, "COD,NOM"), QStringList{"1|Financiación básica"});
    EXPECT_LISTA(Leer(412, "COD,NOM"), c.subgrupos);
    EXPECT_LISTA(Leer(413, "COD,NOM", "COD"), c.cuentas);
  }
}

// Runs every test of the fixture on both engines and ends each name with Local or Firebird, so a
// failure tells which one it was.
INSTANTIATE_TEST_SUITE_P(Motores, EmpresaNueva, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

// The company being created, opened as the second accounting database.
TEST(EmpresaNuevaSegunda, EnLaSegundaBaseDeDatos) {
  // Set up by hand instead of with the fixture, as it needs two databases at once, and on the
  // local engine only.
  FijarReloj(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  TBaseDatosPrueba bd(mbLocal, "EMP1");
  tablas_catalogo::CrearTablas(bd, "EMP1", kFicheros);
  TAplicacion a;
  a.Aplicacion = QStringLiteral("DUVURO");
  a.BDatos = QStringLiteral("EMP1");
  bd.AbrirEn(a);
  SituarEnRaiz(a, raiz);
  // Entry 8 describes the second accounting database: that it exists, its code BD and the disk it
  // is on. The folder made below must match these values for the routines to find it.
  a.ExisteAplicacion[8] = true;
  a.BDAPlicacion[8] = QStringLiteral("BD");
  a.DiscoAplicacion[8] = bd.Raiz();
  const QString carpeta = bd.Raiz() + QStringLiteral("/VZK/DUVURO/DATOS/BD");
  ASSERT_TRUE(QDir().mkpath(carpeta));
  TConexionBD* otra = ConexionLocal(carpeta, true);
  // The second database needs the same files, under its own prefix: file 20 is BD020 there and
  // EMP1020 in the open company.
  for (int f : kFicheros)
    for (const QString& s : SentenciasCrearTablaFichero(mbLocal, QStringLiteral("BD%1").arg(f, 3, 10, QLatin1Char('0')),
                                                        tablas_catalogo::ColumnasInstaladas(f), false))
      otra->Ejecutar(s);
  // The false here, and the one that ends the next call, send the writing to the second database
  // instead of the open company.
  InicializarDatosEmpresa(false, false, 6, 0);
  CrearPlanContable(1, 6, 0, false);
  const auto cuenta = [&](const QString& t) { return otra->Ejecutar("SELECT COUNT(*) FROM \"" + t + "\"").Filas[0][0].toInt(); };
  EXPECT_EQ(cuenta("BD020"), 1);
  EXPECT_EQ(cuenta("BD019"), 10);
  // The subaccounts have 6 digits here, so the 21 % account is 472021.
  EXPECT_LISTA(Textos(otra->Ejecutar("SELECT IVASOP FROM \"BD401\" WHERE NUM=2").Filas), QStringList{"472021"});
  EXPECT_EQ(cuenta("BD411"), 7);
  // A lower limit and not an exact count: it is enough to show that the whole chart was written.
  EXPECT_GT(cuenta("BD415"), 300);
  // The open company is not touched.
  for (int f : {19, 20, 411, 415})
    EXPECT_EQ(bd.Conexion()->Ejecutar(QStringLiteral("SELECT COUNT(*) FROM \"EMP1%1\"").arg(f, 3, 10, QLatin1Char('0'))).Filas[0][0].toInt(), 0);
}

}  // namespace
