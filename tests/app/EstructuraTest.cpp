// Tables made from the catalogues and kept in step with them: creation of
// missing tables at opening, the structure check of a marked company (the
// local engine's rebuild, the column changes on Firebird), table creation,
// removal, copy and the file counts.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QUuid>
#include <memory>
#include <sqlite3.h>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/Tablas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/DialectoBD.h"
#include "platform/db/TablaSQL.h"
#include "platform/win/Rutas.h"
#include "support/AplicacionPrueba.h"
#include "support/BaseDatosPrueba.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"

namespace {

// Opens a company against catalogues written by each test and then asks the database what changed.
// Preparar makes the application and an engine's database, Catalogo writes and loads the catalogue
// lines that Fichero and Campo build with the separator Y, and ChequearEstructura marks the
// company for the check. ChequeodeFicheros then creates tables and ChequearEstructuraFicheros
// alters existing ones. Outcomes are read from the engine's own schema, from the dialogs in
// Mensajes() and from MensajeProceso. SQL Server is stood in for by a connection that records its
// statements.
const QString Y = QString(QChar(0x00FF));

// A file catalogue line: COD, NOM, VIS, MAE, TEM, (ignored), QUI.
QString Fichero(int cod, const QString& tem = QString(), const QString& qui = QString()) {
  // The fifth value, "*", makes a working file, kept in the SQLite working database; empty, the
  // file is a permanent one of the company.
  return QStringList{QString::number(cod), "Fichero", "*", "", tem, "", qui, "", "", "0", "0"}.join(Y);
}
// A field catalogue line: FIC, ORD, CAM, ..., TIP (7), LON (8), ..., CLA (13).
QString Campo(int fic, int ord, const QString& cam, int tip, int lon, bool clave = false) {
  // The positions in the note above count from zero, over 17 values. The name goes in three times,
  // and Campo(6, 1, "COD", 1, 10, true) gives type 1, length 10 and the asterisk that puts the
  // column in the primary key.
  QStringList l{QString::number(fic), QString::number(ord), cam, cam, cam, "", "", QString::number(tip),
                QString::number(lon), "", "0", "", "", clave ? "*" : "", "", "", "0"};
  return l.join(Y);
}

// SQLite keeps the text of the CREATE TABLE a table was made with. The tests make their tables
// without COLLATE RTRIM and the rebuild adds it, so this text tells whether a table was made again
// even if its columns are the same.
QString DeclaracionSqlite(TConexionBD* c, const QString& tabla) {
  const TResultadoSQL r = c->Ejecutar("SELECT sql FROM sqlite_master WHERE type='table' AND name=?", {tabla});
  return r.Filas.isEmpty() ? QString() : r.Filas.first().first().toString();
}

// Upper case, so the comparisons don't depend on how an engine reports names.
QStringList Nombres(const QList<TFieldDef>& defs) {
  QStringList n;
  for (const TFieldDef& d : defs) n << d.Name.toUpper();
  return n;
}

// A company open on an engine, with the catalogues read from text files.
class Estructura : public ::testing::Test {
 protected:
  // Comes before any other helper: it makes the application, the folders and the database that
  // Catalogo and Conexion use.
  void Preparar(TMotorBD motor) {
    a = AplicacionDuvuroEnRaiz(raiz);
    a->BDatos = "EMP1";
    a->RutaTemporales = raiz.RutaPuesto("TEMP");
    QDir().mkpath(a->RutaTemporales);
    // Qt keeps its connections in one list by name for the whole process; a fresh name for each
    // call keeps tests from taking over each other's working database.
    a->ConexionTemporales = "TEMPORALES_" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlDatabase::addDatabase("QSQLITE", a->ConexionTemporales);
    if (motor == mbLocal) {
      // The values of TipoBD in these tests: 11 for the local engine, 12 for Firebird and, further
      // down, 13 for SQL Server.
      a->TipoBD = 11;
      a->RutaDatos = raiz.Ruta("DUVURO/DATOS/EMP1");
      QDir().mkpath(a->RutaDatos);
      // A borrowed pointer: the connection belongs to the set that CerrarConexionesLocales closes
      // in TearDown, so the fixture does not delete it.
      local = ConexionLocal(a->RutaDatos, true);
    } else {
      bd = std::make_unique<TBaseDatosPrueba>(mbFirebird, "EMP1");
      a->TipoBD = 12;
      a->BasedeDatosIB = bd->BaseFirebird();
      // Company and common tables share one Firebird database here, told apart by their EMP1 and
      // VZK prefixes; on the local engine the common tables live in a folder of their own.
      a->BasedeDatosIBExt[45] = bd->BaseFirebird();
      a->RutaDatos = bd->Raiz();
    }
  }
  void TearDown() override {
    // One test calls TearDown itself and GoogleTest calls it again afterwards, so it has to bear a
    // second run with no application.
    if (a) {
      delete a->CDSFicheros;
      delete a->CDSCampos;
      delete a->CDSFicherosVZK;
      delete a->CDSCamposVZK;
      // The catalogues are freed by hand, and the pointers cleared so that the application's own
      // destruction finds no freed object.
      a->CDSFicheros = a->CDSCampos = a->CDSFicherosVZK = a->CDSCamposVZK = nullptr;
    }
    // The application goes first, while the local connections it used are still open.
    a.reset();
    CerrarConexionesLocales();
  }
  void Catalogo(const QStringList& ficheros, const QStringList& campos) {
    raiz.Escribir("DUVURO/CONFIG/DUVURO_F.VZK", ficheros);
    raiz.Escribir("DUVURO/CONFIG/DUVURO_C.VZK", campos);
    // The old datasets are freed before loading, so a test may change its catalogue by calling
    // this again. The files have to be written before the two calls that read them.
    delete a->CDSFicheros;
    delete a->CDSCampos;
    a->CDSFicheros = a->CrearTemporalFicheros("DUVURO", true);
    a->CDSCampos = a->CrearTemporalCampos("DUVURO", 0);
  }
  void CatalogoComun(const QStringList& ficheros, const QStringList& campos) {
    raiz.Escribir("VZKVZK/CONFIG/VZKVZK_F.VZK", ficheros);
    raiz.Escribir("VZKVZK/CONFIG/VZKVZK_C.VZK", campos);
    // Unlike Catalogo this doesn't free earlier datasets, so it is meant to be called once per
    // test.
    a->CDSFicherosVZK = a->CrearTemporalFicheros("VZKVZK", true);
    a->CDSCamposVZK = a->CrearTemporalCampos("VZKVZK", 0);
    a->HayVZKComun = true;
  }
  // Valid after Preparar: the local connection if that engine was chosen, otherwise the Firebird
  // one.
  TConexionBD* Conexion() const { return local ? local : bd->Conexion(); }

  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  std::unique_ptr<TBaseDatosPrueba> bd;
  TConexionBD* local = nullptr;
};

// ------------------------------------------------------------ local engine

const QStringList kCampos6 = {Campo(6, 1, "COD", 1, 10, true), Campo(6, 2, "NOM", 1, 10), Campo(6, 3, "IMP", 14, 0)};

TEST_F(Estructura, SinMarcaSoloLasTemporales) {
  Preparar(mbLocal);
  Catalogo({Fichero(6), Fichero(50, "*")}, kCampos6 + QStringList{Campo(50, 1, "LIN", 2, 0, true), Campo(50, 2, "IMP", 14, 0)});
  // Without the mark, the opening makes the working table 50 and leaves out the permanent table 6.
  EXPECT_FALSE(a->ChequeodeFicheros());
  EXPECT_FALSE(local->ExisteTabla("EMP1006"));
  // The application keeps a list of the working files it made.
  EXPECT_TRUE(a->FicherosTemporalesSqlIte.contains(50));
  {
    // The inner block ends the life of the handle and the query before the application uses the
    // connection again; it is closed there too.
    QSqlDatabase t = QSqlDatabase::database(a->ConexionTemporales);
    EXPECT_EQ(t.databaseName(), RutaPlataforma(a->RutaTemporales + "\\EMP1.sdb"));
    EXPECT_TRUE(t.tables().contains("EMP1050"));
    QSqlQuery q(t);
    ASSERT_TRUE(q.exec("SELECT sql FROM sqlite_master WHERE name='EMP1050'") && q.next());
    // Type 2 gives INTEGER and type 14 DECIMAL(15,4) in the working database, and the key column
    // is declared NOT NULL.
    EXPECT_EQ(q.value(0).toString(), "CREATE TABLE EMP1050 (\nLIN INTEGER NOT NULL, IMP DECIMAL(15,4)\n, PRIMARY KEY (LIN)\n)");
    t.close();
  }
  a->ChequearEstructura = true;
  EXPECT_FALSE(a->ChequeodeFicheros());
  // The same call, now with the mark set, makes the permanent table with the key of the catalogue.
  ASSERT_TRUE(local->ExisteTabla("EMP1006"));
  EXPECT_EQ(local->ClavePrimaria("EMP1006"), QStringList{"COD"});
  // Deleted, it comes back only with the mark.
  local->Ejecutar("DROP TABLE \"EMP1006\"");
  a->ChequearEstructura = false;
  a->ChequeodeFicheros();
  EXPECT_FALSE(local->ExisteTabla("EMP1006"));
}

struct CasoReconstruccion {
  const char* nombre;
  int longitud;
  bool reconstruye;
};
class EstructuraLongitud : public Estructura, public ::testing::WithParamInterface<CasoReconstruccion> {};

// The stored table has a NOM of 10. A catalogue that says 10 must leave it alone; 12 and 8 both
// rebuild it. The row has to survive in the three cases, and "Uno" fits in the shortest.
TEST_P(EstructuraLongitud, TextoDeIgualLongitudNoEsDiferencia) {
  Preparar(mbLocal);
  local->Ejecutar("CREATE TABLE \"EMP1006\" (\"COD\" VARCHAR(10) NOT NULL, \"NOM\" VARCHAR(10), \"IMP\" REAL, "
                  "PRIMARY KEY (\"COD\"))");
  local->Ejecutar("INSERT INTO \"EMP1006\" VALUES ('A', 'Uno', 1.5)");
  Catalogo({Fichero(6)}, {Campo(6, 1, "COD", 1, 10, true), Campo(6, 2, "NOM", 1, GetParam().longitud),
                          Campo(6, 3, "IMP", 14, 0)});
  a->ChequearEstructura = true;
  EXPECT_FALSE(a->ChequearEstructuraFicheros());
  const QString sql = DeclaracionSqlite(local, "EMP1006");
  // The collation is the trace of a rebuild, so it must be there exactly in the cases that expect
  // one.
  EXPECT_EQ(sql.contains("COLLATE RTRIM"), GetParam().reconstruye) << sql.toStdString();
  const TResultadoSQL r = local->Ejecutar("SELECT COD, NOM, IMP FROM \"EMP1006\"");
  ASSERT_EQ(r.Filas.size(), 1);
  EXPECT_EQ(r.Filas[0][1].toString(), "Uno");
  EXPECT_DOUBLE_EQ(r.Filas[0][2].toDouble(), 1.5);
}

INSTANTIATE_TEST_SUITE_P(Estructura, EstructuraLongitud,
                         ::testing::Values(CasoReconstruccion{"Igual", 10, false},
                                           CasoReconstruccion{"MasLarga", 12, true},
                                           CasoReconstruccion{"MasCorta", 8, true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A column that becomes part of the key (and longer, which rebuilds the
// table) while a row holds NULL in it: the row is kept, with the column's
// empty value.
TEST_F(Estructura, ColumnaQuePasaALaClaveConNulo) {
  Preparar(mbLocal);
  local->Ejecutar("CREATE TABLE \"EMP1006\" (\"COD\" VARCHAR(10) NOT NULL, \"NOM\" VARCHAR(10), \"IMP\" REAL, "
                  "PRIMARY KEY (\"COD\"))");
  local->Ejecutar("INSERT INTO \"EMP1006\" VALUES ('A', NULL, 1.5)");
  local->Ejecutar("INSERT INTO \"EMP1006\" VALUES ('B', 'Dos', 2.5)");
  Catalogo({Fichero(6)}, {Campo(6, 1, "COD", 1, 10, true), Campo(6, 2, "NOM", 1, 12, true),
                          Campo(6, 3, "IMP", 14, 0)});
  a->ChequearEstructura = true;
  EXPECT_FALSE(a->ChequearEstructuraFicheros());
  // NOM joins the key after COD, in catalogue order.
  EXPECT_EQ(local->ClavePrimaria("EMP1006"), QStringList({"COD", "NOM"}));
  const TResultadoSQL r = local->Ejecutar("SELECT COD, NOM, IMP FROM \"EMP1006\" ORDER BY COD");
  ASSERT_EQ(r.Filas.size(), 2);
  EXPECT_EQ(r.Filas[0][0].toString(), "A");
  // A key column cannot hold NULL, so a plain copy of row A would be refused or lose it; the NULL
  // has to become an empty text.
  EXPECT_FALSE(r.Filas[0][1].isNull());
  EXPECT_EQ(r.Filas[0][1].toString().trimmed(), "");
  EXPECT_DOUBLE_EQ(r.Filas[0][2].toDouble(), 1.5);
  EXPECT_EQ(r.Filas[1][1].toString(), "Dos");
}

TEST_F(Estructura, ColumnaDeMasYColumnaNuevaEnMedioPorNombre) {
  Preparar(mbLocal);
  local->Ejecutar("CREATE TABLE \"EMP1006\" (\"COD\" VARCHAR(10) NOT NULL, \"NOM\" VARCHAR(10), \"IMP\" REAL, "
                  "\"SOB\" INTEGER, PRIMARY KEY (\"COD\"))");
  local->Ejecutar("INSERT INTO \"EMP1006\" VALUES ('A', 'Uno', 1.5, 7)");
  local->Ejecutar("INSERT INTO \"EMP1006\" VALUES ('B', 'Dos', 2.25, 8)");
  // The catalogue puts a new FEC between COD and NOM and no longer has SOB. A copy by position
  // would send NOM into FEC, so the values have to be matched by column name.
  Catalogo({Fichero(6)}, {Campo(6, 1, "COD", 1, 10, true), Campo(6, 2, "FEC", 4, 0), Campo(6, 3, "NOM", 1, 10),
                          Campo(6, 4, "IMP", 14, 0)});
  a->ChequearEstructura = true;
  a->ChequearEstructuraFicheros();
  EXPECT_EQ(Nombres(local->Definiciones("EMP1006")), QStringList({"COD", "FEC", "NOM", "IMP"}));
  const TResultadoSQL r = local->Ejecutar("SELECT COD, FEC, NOM, IMP FROM \"EMP1006\" ORDER BY COD");
  ASSERT_EQ(r.Filas.size(), 2);
  // The new column has no source and stays NULL.
  EXPECT_TRUE(r.Filas[1][1].isNull());
  EXPECT_EQ(r.Filas[1][2].toString(), "Dos");
  EXPECT_DOUBLE_EQ(r.Filas[1][3].toDouble(), 2.25);
  // TEMP006 is the name of the table under construction, which must not be left behind.
  EXPECT_FALSE(local->ExisteTabla("TEMP006"));
}

// A column whose catalogue row makes no column (a tax id) is no
// difference: the table is not rebuilt without it.
TEST_F(Estructura, FilaSinColumnaNoReconstruyeNiPierdeLaColumna) {
  Preparar(mbLocal);
  local->Ejecutar("CREATE TABLE \"EMP1006\" (\"COD\" VARCHAR(10) NOT NULL, \"NIF\" VARCHAR(9), PRIMARY KEY (\"COD\"))");
  local->Ejecutar("INSERT INTO \"EMP1006\" VALUES ('A', '12345678Z')");
  // Type 16 gives no column when a table is made. If the check read that as a column to drop, the
  // rebuild would lose the tax id.
  Catalogo({Fichero(6)}, {Campo(6, 1, "COD", 1, 10, true), Campo(6, 2, "NIF", 16, 9)});
  a->ChequearEstructura = true;
  a->ChequearEstructuraFicheros();
  EXPECT_EQ(Nombres(local->Definiciones("EMP1006")), QStringList({"COD", "NIF"}));
  EXPECT_EQ(local->Ejecutar("SELECT NIF FROM \"EMP1006\"").Filas[0][0].toString(), "12345678Z");
}

TEST_F(Estructura, MarcadorReconstruyeUnaVezYSeBorra) {
  Preparar(mbLocal);
  for (const char* t : {"EMP1006", "EMP1007"})
    local->Ejecutar(QString("CREATE TABLE \"%1\" (\"COD\" VARCHAR(10) NOT NULL, PRIMARY KEY (\"COD\"))").arg(t));
  Catalogo({Fichero(6), Fichero(7)}, {Campo(6, 1, "COD", 1, 10, true), Campo(7, 1, "COD", 1, 10, true)});
  // The file in the company's folder asks for a rebuild of its tables even where nothing differs,
  // as here.
  raiz.Escribir("DUVURO/DATOS/EMP1/PROCESAR.TXT", {"*"});
  a->ChequearEstructura = true;
  a->ChequearEstructuraFicheros();
  EXPECT_FALSE(QFile::exists(raiz.Ruta("DUVURO/DATOS/EMP1/PROCESAR.TXT")));
  // Both tables show the collation, so the marker applied to the whole company, and it was removed
  // after that.
  for (const char* t : {"EMP1006", "EMP1007"}) EXPECT_TRUE(DeclaracionSqlite(local, t).contains("COLLATE RTRIM")) << t;
}

TEST_F(Estructura, CatalogoVacioDejaLaTabla) {
  Preparar(mbLocal);
  local->Ejecutar("CREATE TABLE \"EMP1006\" (\"COD\" VARCHAR(10) NOT NULL, \"NOM\" VARCHAR(5), PRIMARY KEY (\"COD\"))");
  local->Ejecutar("INSERT INTO \"EMP1006\" VALUES ('A', 'Uno')");
  // File 6 is in the catalogue but has no columns. Taken literally, that would call for a table
  // without columns, so even with the marker the check warns and leaves the table alone.
  Catalogo({Fichero(6)}, {});
  raiz.Escribir("DUVURO/DATOS/EMP1/PROCESAR.TXT", {"*"});
  a->ChequearEstructura = true;
  a->ChequearEstructuraFicheros();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El fichero EMP1006 no tiene campos en el catálogo|No se cambia su estructura"});
  EXPECT_EQ(Nombres(local->Definiciones("EMP1006")), QStringList({"COD", "NOM"}));
  EXPECT_EQ(local->Ejecutar("SELECT COUNT(*) FROM \"EMP1006\"").Filas[0][0].toInt(), 1);
}

// A catalogue line refused for its column name ("nom" is not upper case)
// must not make its column look like one to drop.
TEST_F(Estructura, LineaRechazadaDelCatalogoNoBorraSuColumnaLocal) {
  Preparar(mbLocal);
  local->Ejecutar("CREATE TABLE \"EMP1006\" (\"COD\" VARCHAR(10) NOT NULL, \"NOM\" VARCHAR(5), PRIMARY KEY (\"COD\"))");
  local->Ejecutar("INSERT INTO \"EMP1006\" VALUES ('A', 'Uno')");
  Catalogo({Fichero(6)}, {Campo(6, 1, "COD", 1, 10, true), Campo(6, 2, "nom", 1, 5)});
  // Loading a catalogue with a refused line may leave dialogs of its own; they are cleared so that
  // the list below holds just those of the check.
  Mensajes().Limpiar();
  raiz.Escribir("DUVURO/DATOS/EMP1/PROCESAR.TXT", {"*"});
  a->ChequearEstructura = true;
  a->ChequearEstructuraFicheros();
  // The whole file is skipped, not just the bad line: with a column unknown, the rest cannot say
  // what the table should be like.
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"El fichero EMP1006 tiene campos no válidos en el catálogo|No se cambia su estructura"});
  EXPECT_EQ(Nombres(local->Definiciones("EMP1006")), QStringList({"COD", "NOM"}));
  EXPECT_EQ(local->Ejecutar("SELECT NOM FROM \"EMP1006\"").Filas[0][0].toString(), "Uno");
}

TEST_F(Estructura, LineaRechazadaDelCatalogoNoBorraSuColumnaFirebird) {
  // The same rule on the engine that changes columns one at a time, where the danger is a DROP of
  // the column that the refused line would have named.
  Preparar(mbFirebird);
  bd->CrearTabla("EMP1006", {Definicion("COD", ftString, 10), Definicion("NOM", ftString, 5)}, {"COD"});
  bd->Conexion()->Ejecutar("INSERT INTO EMP1006 (COD, NOM) VALUES ('A', 'Uno')");
  Catalogo({Fichero(6)}, {Campo(6, 1, "COD", 1, 10, true), Campo(6, 2, "nom", 1, 5)});
  a->ChequearEstructura = true;
  a->ChequearEstructuraFicheros();
  EXPECT_EQ(Nombres(bd->Conexion()->Definiciones("EMP1006")), QStringList({"COD", "NOM"}));
  EXPECT_EQ(bd->Conexion()->Ejecutar("SELECT NOM FROM EMP1006").Filas[0][0].toString(), "Uno");
}

// A catalogue cut inside the lines of file 6: the table keeps the column
// the cut line named, and its values.
TEST_F(Estructura, CatalogoCortadoNoQuitaColumnasNiDatos) {
  Preparar(mbLocal);
  local->Ejecutar("CREATE TABLE \"EMP1006\" (\"COD\" VARCHAR(10) NOT NULL, \"FEC\" INTEGER, PRIMARY KEY (\"COD\"))");
  local->Ejecutar("INSERT INTO \"EMP1006\" VALUES ('A', 20150601)");
  // Nine characters leave the file, the order, FEC and the first letter of the next value, with no
  // type or length. The line names its column but cannot describe it.
  Catalogo({Fichero(6)}, {Campo(6, 1, "COD", 1, 10, true), Campo(6, 2, "FEC", 4, 0).left(9)});
  Mensajes().Limpiar();
  a->ChequearEstructura = true;
  a->ChequearEstructuraFicheros();
  EXPECT_EQ(Nombres(local->Definiciones("EMP1006")), QStringList({"COD", "FEC"}));
  // The value is intact and the user is told, as with any other unusable line of the catalogue.
  EXPECT_EQ(local->Ejecutar("SELECT FEC FROM \"EMP1006\"").Filas[0][0].toInt(), 20150601);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"El fichero EMP1006 tiene campos no válidos en el catálogo|No se cambia su estructura"});
}

// The VAT-types file (428) of a company saved before its fourth dated
// range existed: the check of the company's structure widens the table to
// the shipped catalogue and keeps every value of the professionals' record
// (its three ranges, 15 % from 12-7-2015, 19 % in 2015, 21 % from
// 1-9-2012), the fourth range empty.
class EstructuraTiposIVA : public Estructura, public ::testing::WithParamInterface<TMotorBD> {};

TEST_P(EstructuraTiposIVA, LaEmpresaGuardadaConTresTramosLosConserva) {
  Preparar(GetParam());
  // The columns come from the installed catalogue, so the test follows it as it changes, except
  // for the names in its INSERT and SELECT.
  const QList<TColumnaCatalogo> instaladas = tablas_catalogo::ColumnasInstaladas(428);
  QList<TColumnaCatalogo> antiguas;
  QStringList lineas;
  for (int i = 0; i < instaladas.size(); ++i) {
    const TColumnaCatalogo& c = instaladas[i];
    lineas << Campo(428, i + 1, c.Campo, c.Tipo, c.Longitud, c.Clave);
    // Names ending in 4 belong to the fourth range. Leaving them out gives the table of the
    // earlier company, and the check below that there are four of them guards against a new column
    // that happens to end the same way.
    if (!c.Campo.endsWith(QLatin1Char('4'))) antiguas << c;
  }
  ASSERT_EQ(instaladas.size() - antiguas.size(), 4);
  // The earlier table is made with the program's own statements, which may be more than one for a
  // table.
  for (const QString& sql : SentenciasCrearTablaFichero(GetParam(), "EMP1428", antiguas, false)) Conexion()->Ejecutar(sql);
  Conexion()->Ejecutar("INSERT INTO EMP1428 (TIP, COD, NOM, DES1, HAS1, TIVA1, TREC1, DES2, HAS2, TIVA2, TREC2, DES3, "
                       "HAS3, TIVA3, TREC3, TIPRET, IVAACT, RECACT, CLA) VALUES (2, 1, 'Profesionales', 20150712, 0, "
                       "15, 0, 20150101, 20150711, 19, 0, 20120901, 20141231, 21, 0, 1, 15, 0, '')");
  Catalogo({Fichero(428)}, lineas);
  a->ChequearEstructura = true;
  a->ChequearEstructuraFicheros();
  QStringList columnas;
  for (const TColumnaCatalogo& c : instaladas) columnas << c.Campo;
  // The order matters as well as the names: the four new columns have to stand where the catalogue
  // has them and not at the end.
  EXPECT_EQ(Nombres(Conexion()->Definiciones("EMP1428")), columnas);
  const TResultadoSQL r = Conexion()->Ejecutar(
      "SELECT NOM, DES1, HAS1, TIVA1, DES2, HAS2, TIVA2, DES3, HAS3, TIVA3, TIPRET, IVAACT, DES4, HAS4, TIVA4, TREC4 "
      "FROM EMP1428 WHERE TIP=2 AND COD=1");
  ASSERT_EQ(r.Filas.size(), 1);
  QStringList valores;
  // A NULL and a zero are both written as 0, since either stands for an empty range here, and text
  // is trimmed so that padding does not count.
  for (const QVariant& v : r.Filas[0]) valores << (v.isNull() ? QStringLiteral("0") : v.toString().trimmed());
  EXPECT_EQ(valores.join('|').toStdString(),
            "Profesionales|20150712|0|15|20150101|20150711|19|20120901|20141231|21|1|15|0|0|0|0");
}

INSTANTIATE_TEST_SUITE_P(Motores, EstructuraTiposIVA, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return i.param == mbLocal ? std::string("Local") : std::string("Firebird"); });

// A company being created over a damaged catalogue: refused before any
// table is made, with the stage and the reason.
TEST_F(Estructura, EmpresaNuevaConCatalogoDanadoNoCreaNingunaTabla) {
  // Two kinds of damage in file 6: a line with a type that is not known, and no lines at all.
  // Files 5 and 7 are good in both.
  struct Caso {
    QStringList campos;
    QString motivo;
  };
  const QList<Caso> casos = {
      {{Campo(5, 1, "COD", 2, 0, true), Campo(6, 1, "COD", 1, 10, true), Campo(6, 2, "FEC", 99, 0),
        Campo(7, 1, "COD", 2, 0, true)},
       "El fichero EMP1006 tiene campos no válidos en el catálogo"},
      {{Campo(5, 1, "COD", 2, 0, true), Campo(7, 1, "COD", 2, 0, true)},
       "El fichero EMP1006 no tiene campos en el catálogo"},
  };
  // Each turn builds and takes down its own application, since the loop runs two openings inside
  // one test.
  for (const Caso& c : casos) {
    Preparar(mbLocal);
    Catalogo({Fichero(5), Fichero(6), Fichero(7)}, c.campos);
    a->ChequearEstructura = true;
    EXPECT_THROW(a->ChequeodeFicheros(), ErrorBaseDatos);
    // The first line of the message is the stage and the second the reason.
    EXPECT_EQ(a->MensajeProceso, "Creando Fichero EMP1006\n" + c.motivo);
    // File 5 comes before the damaged one and is sound, yet its table must not exist: the
    // catalogue has to be checked whole before the first CREATE TABLE.
    EXPECT_FALSE(local->ExisteTabla("EMP1005"));
    EXPECT_FALSE(local->ExisteTabla("EMP1007"));
    TearDown();
  }
}

// A Firebird connection that fails from the first statement matching a
// pattern on, as a process killed at that step of a conversion.
class TIBQueFalla : public TIBDatabase {
 public:
  explicit TIBQueFalla(const QString& patron) : patron(patron) {}
  TResultadoSQL Ejecutar(const QString& sql, const QVariantList& valores = {}) override {
    // Once the pattern is met the connection stays down. Later statements fail too, so the code
    // under test cannot tidy up through it, as it could not after a crash.
    if (patron.match(sql).hasMatch()) caida = true;
    if (caida) throw EDatabaseError("fallo provocado");
    return TIBDatabase::Ejecutar(sql, valores);
  }
  // Read by the test to make sure the step it names was reached.
  bool caida = false;

 private:
  QRegularExpression patron;
};

struct PasoConversion {
  const char* nombre;
  const char* patron;
};

class ConversionInterrumpida : public Estructura, public ::testing::WithParamInterface<PasoConversion> {};

TEST_P(ConversionInterrumpida, LaTablaQuedaEnteraYLaSiguienteAperturaLaTermina) {
  Preparar(mbFirebird);
  // NOM goes from 10 to 3 characters. "Uno" and "Dos" fit, so no value may change at any point.
  bd->CrearTabla("EMP1006", {Definicion("COD", ftString, 10), Definicion("NOM", ftString, 10)}, {"COD"});
  bd->Conexion()->Ejecutar("INSERT INTO EMP1006 (COD, NOM) VALUES ('A', 'Uno')");
  bd->Conexion()->Ejecutar("INSERT INTO EMP1006 (COD, NOM) VALUES ('B', 'Dos')");
  // Narrower in the catalogue: converted through NOM_1.
  Catalogo({Fichero(6)}, {Campo(6, 1, "COD", 1, 10, true), Campo(6, 2, "NOM", 1, 3)});
  a->ChequearEstructura = true;

  TIBQueFalla falla(GetParam().patron);
  // A second connection to the same database file, put in place of the application's own for the
  // interrupted check.
  falla.setDatabaseName(bd->FicheroFirebird());
  falla.Open();
  a->BasedeDatosIB = &falla;
  // Whether the check throws is not what is tested; the state of the table is. The flag below
  // makes sure the catch did not swallow a failure from elsewhere.
  try {
    a->ChequearEstructuraFicheros();
  } catch (const std::exception&) {
  }
  ASSERT_TRUE(falla.caida) << "the step was never reached";
  // Closed before the healthy connection looks at the table, so nothing of the interrupted work is
  // still open.
  falla.Close();

  // Every value is still in the table, in the old column or the interim one.
  const QStringList columnas = Nombres(bd->Conexion()->Definiciones("EMP1006"));
  // Depending on the step, the values are in NOM or, after the old column was dropped and before
  // the rename, in NOM_1.
  const QString nom = columnas.contains("NOM") ? "NOM" : "NOM_1";
  ASSERT_TRUE(columnas.contains(nom)) << columnas.join(',').toStdString();
  auto valores = [&](const QString& columna) {
    QStringList v;
    for (const QVariantList& f : bd->Conexion()->Ejecutar("SELECT " + columna + " FROM EMP1006 ORDER BY COD").Filas)
      v << f[0].toString();
    return v;
  };
  EXPECT_EQ(valores(nom), QStringList({"Uno", "Dos"}));

  // The next opening finishes or undoes it: the column under its own name
  // and kind, no interim column, no value lost.
  a->BasedeDatosIB = bd->BaseFirebird();
  Mensajes().Limpiar();
  // The second check has to recognise a half-done conversion from the columns alone, since nothing
  // else is carried over from the first.
  ASSERT_NO_THROW(a->ChequearEstructuraFicheros()) << a->MensajeProceso.toStdString();
  const QList<TFieldDef> defs = bd->Conexion()->Definiciones("EMP1006");
  EXPECT_EQ(Nombres(defs), QStringList({"COD", "NOM"}));
  // The final width is that of the catalogue, so the conversion was completed and not just undone.
  EXPECT_EQ(defs.value(1).Size, 3);
  EXPECT_EQ(valores("NOM"), QStringList({"Uno", "Dos"}));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join(';').toStdString();
}

// One case for each step, in the order in which they run: add the interim column, copy, drop the
// old one, rename, put it in its place. The end anchor in "DROP NOM$" keeps that case from
// stopping at a DROP of NOM_1.
INSTANTIATE_TEST_SUITE_P(Pasos, ConversionInterrumpida,
                         ::testing::Values(PasoConversion{"AnadirInterina", "ADD NOM_1"},
                                           PasoConversion{"CopiarValores", "^UPDATE EMP1006 SET NOM_1"},
                                           PasoConversion{"BorrarVieja", "DROP NOM$"},
                                           PasoConversion{"Renombrar", "ALTER NOM_1 TO NOM"},
                                           PasoConversion{"Posicion", "POSITION"}),
                         [](const ::testing::TestParamInfo<PasoConversion>& i) { return std::string(i.param.nombre); });

TEST_F(Estructura, ReconstruccionFallidaDejaLaTablaVieja) {
  Preparar(mbLocal);
  local->Ejecutar("CREATE TABLE \"EMP1006\" (\"COD\" VARCHAR(10) NOT NULL, \"NOM\" VARCHAR(5), PRIMARY KEY (\"COD\"))");
  local->Ejecutar("INSERT INTO \"EMP1006\" VALUES ('A', 'Igual')");
  local->Ejecutar("INSERT INTO \"EMP1006\" VALUES ('B', 'Igual')");
  // The key moves to a column whose values repeat: the copy is refused.
  Catalogo({Fichero(6)}, {Campo(6, 1, "NOM", 1, 5, true), Campo(6, 2, "COD", 1, 10)});
  // The marker asks for the rebuild and at the same time serves to check that a failure does not
  // consume it.
  raiz.Escribir("DUVURO/DATOS/EMP1/PROCESAR.TXT", {"*"});
  a->ChequearEstructura = true;
  // The new key would be NOM, which holds "Igual" twice, so the engine refuses the second row with
  // its UNIQUE error.
  EXPECT_THROW(a->ChequearEstructuraFicheros(), ErrorBaseDatos);
  // The stage, then the engine's reason on a line of its own.
  const QStringList mensaje = a->MensajeProceso.split('\n');
  ASSERT_EQ(mensaje.size(), 2) << a->MensajeProceso.toStdString();
  EXPECT_EQ(mensaje[0], "Cambiando Estructura del Fichero 6");
  EXPECT_TRUE(mensaje[1].contains("UNIQUE", Qt::CaseInsensitive)) << mensaje[1].toStdString();
  // The rebuild left no trace: old key, both rows, no TEMP006.
  EXPECT_EQ(local->ClavePrimaria("EMP1006"), QStringList{"COD"});
  EXPECT_EQ(local->Ejecutar("SELECT COUNT(*) FROM \"EMP1006\"").Filas[0][0].toInt(), 2);
  EXPECT_FALSE(local->ExisteTabla("TEMP006"));
  // The marker stays for the next check.
  EXPECT_TRUE(QFile::exists(raiz.Ruta("DUVURO/DATOS/EMP1/PROCESAR.TXT")));
}

// A copy that loses a row on its way to the rebuilt table (here a trigger
// the engine fires on the new table, planted as soon as the table is made)
// is refused: the old table stays, with its structure and every row.
TEST_F(Estructura, CopiaQuePierdeUnaFilaNoReconstruye) {
  Preparar(mbLocal);
  local->Ejecutar("CREATE TABLE \"EMP1006\" (\"COD\" VARCHAR(10) NOT NULL, \"NOM\" VARCHAR(10), PRIMARY KEY (\"COD\"))");
  local->Ejecutar("INSERT INTO \"EMP1006\" VALUES ('A', 'Uno')");
  local->Ejecutar("INSERT INTO \"EMP1006\" VALUES ('B', 'Dos')");
  // The catalogue adds IMP, which is enough to make the check rebuild the table.
  Catalogo({Fichero(6)}, kCampos6);
  a->ChequearEstructura = true;

  // What the trace callback needs: the connection on which to plant the trigger and a count that
  // keeps it to one planting.
  struct TTrampa {
    sqlite3* Base = nullptr;
    int Puestas = 0;
  } trampa;
  // Qt hands out the SQLite connection as a typed variant; the type name is checked before the
  // cast, which would otherwise read an unrelated pointer.
  const QVariant h = QSqlDatabase::database(local->NombreConexion(), false).driver()->handle();
  ASSERT_EQ(qstrcmp(h.typeName(), "sqlite3*"), 0);
  trampa.Base = *static_cast<sqlite3* const*>(h.data());
  // The profile event fires when a statement finishes, so at that moment TEMP006 exists and no row
  // has been copied into it.
  sqlite3_trace_v2(
      trampa.Base, SQLITE_TRACE_PROFILE,
      [](unsigned, void* Contexto, void* Sentencia, void*) {
        auto* t = static_cast<TTrampa*>(Contexto);
        const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(Sentencia)));
        static const QRegularExpression creacion(QStringLiteral("^\\s*CREATE TABLE \"?TEMP006\\b"));
        if (t->Puestas == 0 && creacion.match(sql).hasMatch()) {
          // Counted before the statement is run, because running it fires this same callback
          // again.
          ++t->Puestas;
          // RAISE(IGNORE) drops the row for B without an error. The copy therefore looks
          // successful and the loss can be noticed just by comparing the number of rows.
          sqlite3_exec(t->Base,
                       "CREATE TEMP TRIGGER PIERDE BEFORE INSERT ON main.TEMP006 WHEN NEW.COD = 'B' "
                       "BEGIN SELECT RAISE(IGNORE); END",
                       nullptr, nullptr, nullptr);
        }
        return 0;
      },
      &trampa);
  EXPECT_THROW(a->ChequearEstructuraFicheros(), ErrorBaseDatos);
  // The trace points at a local variable, so it is taken off before the test goes on to use the
  // connection.
  sqlite3_trace_v2(trampa.Base, 0, nullptr, nullptr);
  // Without this, a change in the name of the interim table would leave the trigger unplanted and
  // the test without its subject.
  ASSERT_EQ(trampa.Puestas, 1) << "the new table was never made";
  EXPECT_TRUE(a->MensajeProceso.contains("No se han traspasado todos los registros de EMP1006"))
      << a->MensajeProceso.toStdString();
  EXPECT_EQ(Nombres(local->Definiciones("EMP1006")), QStringList({"COD", "NOM"}));
  const TResultadoSQL r = local->Ejecutar("SELECT COD, NOM FROM \"EMP1006\" ORDER BY COD");
  ASSERT_EQ(r.Filas.size(), 2);
  EXPECT_EQ(r.Filas[1][1].toString(), "Dos");
  EXPECT_FALSE(local->ExisteTabla("TEMP006"));
}

TEST_F(Estructura, ComunSaltadaParaVZKCUEAlCrearPeroNoAlComprobar) {
  Preparar(mbLocal);
  a->Aplicacion = "VZKCUE";
  a->RutaDatosVZK = raiz.Ruta("VZKVZK/DATOS/VZK");
  QDir().mkpath(a->RutaDatosVZK);
  TConexionBD* comun = ConexionLocal(a->RutaDatosVZK, true);
  comun->Ejecutar("CREATE TABLE \"VZK002\" (\"COD\" INTEGER NOT NULL, \"NOM\" VARCHAR(10), PRIMARY KEY (\"COD\"))");
  Catalogo({}, {});
  // The file catalogue of the program named above is written empty, so the opening has no file of
  // its own to deal with.
  raiz.Escribir("VZKCUE/CONFIG/VZKCUE_F.VZK", {});
  // File 2 exists but with a NOM of 10 against 20, and file 3 has no table: one shows whether the
  // check alters the common database and the other whether the opening creates in it.
  CatalogoComun({Fichero(2), Fichero(3)}, {Campo(2, 1, "COD", 2, 0, true), Campo(2, 2, "NOM", 1, 20),
                                           Campo(3, 1, "COD", 2, 0, true)});
  a->ChequearEstructura = true;
  a->ChequeodeFicheros();
  // For this program the opening does not create common tables, mark or no mark.
  EXPECT_FALSE(comun->ExisteTabla("VZK003"));
  a->ChequearEstructuraFicheros();
  // The structure check does reach them, and widens NOM to 20.
  EXPECT_EQ(comun->Definiciones("VZK002").at(1).Size, 20);
  EXPECT_FALSE(local->ExisteTabla("EMP1002"));
}

TEST_F(Estructura, IndicesSecundariosConLasTablas) {
  Preparar(mbLocal);
  // A line of the index catalogue: file, name, columns separated by commas. The index is then
  // called after the table and that name, EMP1006_NOM.
  raiz.Escribir("DUVURO/CONFIG/DUVURO_I.VZK", {"6" + Y + "NOM" + Y + "NOM,IMP"});
  Catalogo({Fichero(6)}, kCampos6);
  a->ChequearEstructura = true;
  a->ChequeodeFicheros();
  const TResultadoSQL r = local->Ejecutar("SELECT sql FROM sqlite_master WHERE type='index' AND name='EMP1006_NOM'");
  // The index is made together with its table in one opening, without a separate check.
  ASSERT_EQ(r.Filas.size(), 1);
  EXPECT_EQ(r.Filas[0][0].toString(), "CREATE INDEX \"EMP1006_NOM\" ON \"EMP1006\" (\"NOM\", \"IMP\")");
}

// ---------------------------------------------------------------- Firebird

TEST_F(Estructura, FirebirdCreaLaQueFaltaYDejaLaQueExiste) {
  Preparar(mbFirebird);
  bd->CrearTabla("EMP1006", {Definicion("COD", ftString, 10), Definicion("NOM", ftString, 10), Definicion("IMP", ftFloat)},
                 {"COD"});
  bd->Conexion()->Ejecutar("INSERT INTO EMP1006 (COD, NOM, IMP) VALUES ('A', 'Uno', 1)");
  Catalogo({Fichero(6), Fichero(7)}, kCampos6 + QStringList{Campo(7, 1, "EJE", 2, 0, true), Campo(7, 2, "IMP", 14, 0)});
  a->ChequearEstructura = true;
  a->ChequeodeFicheros();
  // The row is still there, so the existing table was not dropped and made again.
  EXPECT_EQ(bd->Conexion()->Ejecutar("SELECT COUNT(*) FROM EMP1006").Filas[0][0].toInt(), 1);
  ASSERT_TRUE(bd->Conexion()->ExisteTabla("EMP1007"));
  EXPECT_EQ(bd->Conexion()->ClavePrimaria("EMP1007"), QStringList{"EJE"});
  // 99999999999 does not fit in 32 bits, whose signed limit is 2147483647, so type 2 has to be a
  // 64-bit column. The amount is looked up by equality, which fails if the column holds less
  // precision than a double.
  bd->Conexion()->Ejecutar("INSERT INTO EMP1007 (EJE, IMP) VALUES (99999999999, 1234.5678)");
  const TResultadoSQL r = bd->Conexion()->Ejecutar("SELECT EJE FROM EMP1007 WHERE IMP = ?", {1234.5678});
  ASSERT_EQ(r.Filas.size(), 1);
  EXPECT_EQ(r.Filas[0][0].toLongLong(), 99999999999LL);
}

TEST_F(Estructura, FirebirdAmpliaConvierteYBorraColumnas) {
  Preparar(mbFirebird);
  bd->CrearTabla("EMP1006", {Definicion("COD", ftString, 10), Definicion("ANC", ftString, 30),
                             Definicion("EST", ftString, 50), Definicion("NUM", ftString, 10),
                             Definicion("MAL", ftString, 10), Definicion("SOB", ftInteger)},
                 {"COD"});
  const QString largo = QString(45, 'x');
  bd->Conexion()->Ejecutar("INSERT INTO EMP1006 VALUES ('A', 'ancho', ?, ' 42', 'no es', 1)", {largo});
  bd->Conexion()->Ejecutar("INSERT INTO EMP1006 VALUES ('B', 'b', 'corto', '7', '8', 2)");
  // One change per column: ANC grows from 30 to 40, EST shrinks from 50 to 40, NUM and MAL go from
  // text to integer, NUE is new and SOB is no longer there.
  Catalogo({Fichero(6)}, {Campo(6, 1, "COD", 1, 10, true), Campo(6, 2, "ANC", 1, 40), Campo(6, 3, "EST", 1, 40),
                          Campo(6, 4, "NUM", 2, 0), Campo(6, 5, "MAL", 2, 0), Campo(6, 6, "NUE", 14, 0)});
  a->ChequearEstructura = true;
  a->ChequearEstructuraFicheros();
  const QList<TFieldDef> defs = bd->Conexion()->Definiciones("EMP1006");
  // The converted columns keep their places, although going through an interim column would put
  // them at the end.
  EXPECT_EQ(Nombres(defs), QStringList({"COD", "ANC", "EST", "NUM", "MAL", "NUE"}));
  EXPECT_EQ(defs.at(1).Size, 40);
  EXPECT_EQ(defs.at(2).Size, 40);
  EXPECT_EQ(defs.at(3).DataType, ftInteger);
  // A text that is not a number keeps its column as it was.
  EXPECT_EQ(defs.at(4).DataType, ftString);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Error al intentar transformar el campo MAL del fichero EMP1006|"});
  const TResultadoSQL r = bd->Conexion()->Ejecutar("SELECT ANC, EST, NUM, MAL FROM EMP1006 ORDER BY COD");
  EXPECT_EQ(r.Filas[0][0].toString(), "ancho");
  // The 45 characters are cut to the new 40: shortening a text is accepted, in contrast to a
  // number that does not fit in one.
  EXPECT_EQ(r.Filas[0][1].toString(), QString(40, 'x'));
  // The leading space of ' 42' does not stop the conversion.
  EXPECT_EQ(r.Filas[0][2].toLongLong(), 42);
  EXPECT_EQ(r.Filas[0][3].toString(), "no es");
  EXPECT_EQ(r.Filas[1][1].toString(), "corto");
  EXPECT_EQ(r.Filas[1][2].toLongLong(), 7);
}

// A number turned into a text too short for it keeps its column: its
// digits are not cut; one that fits is converted.
TEST_F(Estructura, FirebirdNumeroATextoSinCortarCifras) {
  Preparar(mbFirebird);
  for (const char* t : {"EMP1006", "EMP1007"})
    bd->CrearTabla(t, {Definicion("COD", ftString, 10), Definicion("CTA", ftInteger)}, {"COD"});
  bd->Conexion()->Ejecutar("INSERT INTO EMP1006 VALUES ('A', 123456)");
  bd->Conexion()->Ejecutar("INSERT INTO EMP1006 VALUES ('B', 12)");
  bd->Conexion()->Ejecutar("INSERT INTO EMP1007 VALUES ('A', 123)");
  Catalogo({Fichero(6), Fichero(7)}, {Campo(6, 1, "COD", 1, 10, true), Campo(6, 2, "CTA", 1, 3),
                                      Campo(7, 1, "COD", 1, 10, true), Campo(7, 2, "CTA", 1, 3)});
  a->ChequearEstructura = true;
  // Both files ask for a text of 3. In EMP1006 the value 123456 needs six, so that column stays an
  // integer although its other value, 12, would fit; in EMP1007 the 123 fits and the column is
  // converted.
  a->ChequearEstructuraFicheros();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Error al intentar transformar el campo CTA del fichero EMP1006|"});
  EXPECT_EQ(Nombres(bd->Conexion()->Definiciones("EMP1006")), QStringList({"COD", "CTA"}));
  EXPECT_EQ(bd->Conexion()->Definiciones("EMP1006").at(1).DataType, ftInteger);
  EXPECT_EQ(bd->Conexion()->Ejecutar("SELECT CTA FROM EMP1006 ORDER BY COD").Filas[0][0].toLongLong(), 123456);
  EXPECT_EQ(bd->Conexion()->Definiciones("EMP1007").at(1).DataType, ftString);
  EXPECT_EQ(bd->Conexion()->Ejecutar("SELECT CTA FROM EMP1007").Filas[0][0].toString(), "123");
}

// A text column whose catalogue row became an amount or a date: the
// engine refuses the change, the check goes on and the texts stay.
TEST_F(Estructura, FirebirdTextoANumeroSeRechazaYConservaLosTextos) {
  Preparar(mbFirebird);
  bd->CrearTabla("EMP1006", {Definicion("COD", ftString, 10), Definicion("IMP", ftString, 10),
                             Definicion("FEC", ftString, 10)}, {"COD"});
  bd->Conexion()->Ejecutar("INSERT INTO EMP1006 VALUES ('A', 'abc', '20240315')");
  // FEC holds '20240315', all digits, and is refused just like 'abc': these two kinds are not
  // converted from text whatever the values are.
  Catalogo({Fichero(6)}, {Campo(6, 1, "COD", 1, 10, true), Campo(6, 2, "IMP", 14, 0), Campo(6, 3, "FEC", 4, 0)});
  a->ChequearEstructura = true;
  EXPECT_NO_THROW(a->ChequearEstructuraFicheros());
  // A dialog for each column, so the first refusal did not stop the work on the second.
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Error al intentar transformar el campo IMP del fichero EMP1006|",
                                              "Error al intentar transformar el campo FEC del fichero EMP1006|"}));
  const TResultadoSQL r = bd->Conexion()->Ejecutar("SELECT IMP, FEC FROM EMP1006");
  ASSERT_EQ(r.Filas.size(), 1);
  EXPECT_EQ(r.Filas[0][0].toString(), "abc");
  EXPECT_EQ(r.Filas[0][1].toString(), "20240315");
}

TEST_F(Estructura, FirebirdClaveNoSeConvierte) {
  Preparar(mbFirebird);
  bd->CrearTabla("EMP1006", {Definicion("COD", ftString, 10), Definicion("NOM", ftString, 10)}, {"COD"});
  bd->Conexion()->Ejecutar("INSERT INTO EMP1006 VALUES ('12', 'x')");
  // The key would shrink from 10 to 5. The value '12' fits, so the refusal is due to the column
  // being in the key, and the table must keep both.
  Catalogo({Fichero(6)}, {Campo(6, 1, "COD", 1, 5, true), Campo(6, 2, "NOM", 1, 10)});
  a->ChequearEstructura = true;
  EXPECT_NO_THROW(a->ChequearEstructuraFicheros());
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Error al intentar transformar el campo COD del fichero EMP1006|"});
  EXPECT_EQ(Nombres(bd->Conexion()->Definiciones("EMP1006")), QStringList({"COD", "NOM"}));
  EXPECT_EQ(bd->Conexion()->ClavePrimaria("EMP1006"), QStringList{"COD"});
  EXPECT_EQ(bd->Conexion()->Ejecutar("SELECT COD FROM EMP1006").Filas[0][0].toString(), "12");
}

TEST_F(Estructura, FirebirdTablaComunNoLaDeLaEmpresa) {
  Preparar(mbFirebird);
  // Two tables with the same number and the same columns in one database, told apart by the
  // prefix.
  for (const char* t : {"EMP1002", "VZK002"})
    bd->CrearTabla(t, {Definicion("COD", ftInteger), Definicion("NOM", ftString, 10)}, {"COD"});
  Catalogo({}, {});
  CatalogoComun({Fichero(2)}, {Campo(2, 1, "COD", 2, 0, true), Campo(2, 2, "NOM", 1, 20)});
  a->ChequearEstructura = true;
  a->ChequearEstructuraFicheros();
  // The catalogue line belongs to the common catalogue, so VZK002 grows and EMP1002 keeps its 10.
  EXPECT_EQ(bd->Conexion()->Definiciones("VZK002").at(1).Size, 20);
  EXPECT_EQ(bd->Conexion()->Definiciones("EMP1002").at(1).Size, 10);
}

TEST_F(Estructura, FirebirdTemporalEnLaBaseDeTrabajo) {
  Preparar(mbFirebird);
  Catalogo({Fichero(50, "*")}, {Campo(50, 1, "LIN", 2, 0, true)});
  // A second opening finds the working table already there and has to cope with it.
  for (int vez = 0; vez < 2; ++vez) {
    a->ChequeodeFicheros();
    QSqlDatabase t = QSqlDatabase::database(a->ConexionTemporales);
    EXPECT_TRUE(t.tables().contains("EMP1050"));
    t.close();
  }
  // The list is added to by each opening and not cleared, hence the number twice.
  EXPECT_EQ(a->FicherosTemporalesSqlIte, QList<int>({50, 50}));
  // Working tables go to the SQLite database even when the company is on Firebird.
  EXPECT_FALSE(bd->Conexion()->ExisteTabla("EMP1050"));
}

// ------------------------------------------------- creation, removal, copy

TEST(SentenciasTabla, LineasPorMotor) {
  const QList<TColumnaCatalogo> cols = {{"COD", 1, 6, true}, {"IMP", 14, 0, false}};
  // The two engines differ in the key: Firebird has it inside the CREATE TABLE, SQL Server in a
  // second statement, with the comma after the last column left in place.
  EXPECT_EQ(SentenciasCrearTablaFichero(mbFirebird, "X", cols, false),
            QStringList{"CREATE TABLE X (\nCOD VARCHAR(6) NOT NULL,\nIMP DOUBLE PRECISION,\nPRIMARY KEY (COD)\n)"});
  EXPECT_EQ(SentenciasCrearTablaFichero(mbSQLServer, "X", cols, false),
            QStringList({"CREATE TABLE X (\nCOD VARCHAR(6) NOT NULL,\nIMP FLOAT(53),\n)",
                         "ALTER TABLE X ADD PRIMARY KEY (COD)"}));
  // One column of each remaining kind. SIN, NO and R17 make no column with the last argument
  // false, yet SIN is still named in the key because it is marked for it; MAR is in the key
  // without NOT NULL.
  const QList<TColumnaCatalogo> otras = {
      {"EJE", 2, 0, true}, {"COD", 3, 0, true}, {"MAR", 5, 0, true}, {"SIN", 0, 0, true}, {"NO", 16, 0, false},
      {"R17", 17, 0, false}, {"MEM", 11, 0, false}};
  EXPECT_EQ(SentenciasCrearTablaFichero(mbFirebird, "Y", otras, false),
            QStringList{"CREATE TABLE Y (\nEJE BIGINT NOT NULL,\nCOD DOUBLE PRECISION NOT NULL,\nMAR VARCHAR(1),\n"
                        "MEM BLOB SUB_TYPE TEXT,\nPRIMARY KEY (EJE,COD,MAR,SIN)\n)"});
  // The last argument decides about type 17: true makes it a DOUBLE PRECISION column.
  EXPECT_TRUE(SentenciasCrearTablaFichero(mbFirebird, "Y", otras, true).first().contains("R17 DOUBLE PRECISION,"));
  // Names go into the statement as text, so one that is not a plain identifier has to be refused
  // before any statement is built.
  EXPECT_ANY_THROW(SentenciasCrearTablaFichero(mbFirebird, "X; DROP", cols, false));
}

class Tablas : public Estructura {};

TEST_F(Tablas, CrearTablaFicheroEnFirebird) {
  Preparar(mbFirebird);
  Catalogo({Fichero(6), Fichero(8)}, {Campo(6, 1, "COD", 1, 6, true), Campo(6, 2, "IMP", 14, 0),
                                      Campo(8, 1, "SIN", 0, 0, true), Campo(8, 2, "IMP", 14, 0)});
  // The table name and the catalogue file are separate arguments: here the table of another
  // company is made from the lines of file 6.
  EXPECT_TRUE(CrearTablaFichero("EMP2006", 6));
  EXPECT_EQ(bd->Conexion()->ClavePrimaria("EMP2006"), QStringList{"COD"});
  // Creating a table that exists is an error and not a quiet success.
  EXPECT_THROW(CrearTablaFichero("EMP2006", 6), ErrorBaseDatos);
  // File 8 has a key column of type 0, which makes no column but is named in the key, so the
  // engine rejects the statement.
  EXPECT_THROW(CrearTablaFichero("EMP2008", 8), ErrorBaseDatos);

  // Removing a table that is not there has to pass without a complaint, so callers need not ask
  // first.
  EXPECT_NO_THROW(BorrarTabla("NOEXISTE"));
  BorrarTabla("EMP2006");
  EXPECT_FALSE(bd->Conexion()->ExisteTabla("EMP2006"));
}

TEST_F(Tablas, CopiarTablaEnBloque) {
  Preparar(mbFirebird);
  Catalogo({Fichero(6)}, {Campo(6, 1, "COD", 1, 6, true), Campo(6, 2, "IMP", 14, 0)});
  CrearTablaFichero("EMP1006", 6);
  CrearTablaFichero("EMP2006", 6);
  bd->Conexion()->Ejecutar("INSERT INTO EMP1006 VALUES ('A', 1.25)");
  // False is the good outcome, the reverse of CrearTablaFichero.
  EXPECT_FALSE(CopiarTabla(6, "EMP1006", "EMP2006"));
  EXPECT_EQ(bd->Conexion()->Ejecutar("SELECT IMP FROM EMP2006 WHERE COD = 'A'").Filas[0][0].toDouble(), 1.25);
  // TablaFic has to be back at zero once the copy is done.
  EXPECT_EQ(a->TablaFic, 0);
}

// The destination holds the same columns in another order (one added by
// a later check): each value lands in the column of its name.
TEST_F(Tablas, CopiarTablaEnBloquePorNombre) {
  Preparar(mbFirebird);
  bd->CrearTabla("EMP1006", {Definicion("COD", ftString, 6), Definicion("NOM", ftString, 10), Definicion("IMP", ftFloat)},
                 {"COD"});
  bd->CrearTabla("EMP2006", {Definicion("COD", ftString, 6), Definicion("IMP", ftFloat), Definicion("NOM", ftString, 10)},
                 {"COD"});
  // The values are chosen so that a copy by position would also be accepted: '5' can be read as a
  // number and 1.25 stored as text. Just the comparison below can tell the two apart.
  bd->Conexion()->Ejecutar("INSERT INTO EMP1006 VALUES ('A', '5', 1.25)");
  EXPECT_FALSE(CopiarTabla(6, "EMP1006", "EMP2006"));
  const TResultadoSQL r = bd->Conexion()->Ejecutar("SELECT NOM, IMP FROM EMP2006 WHERE COD = 'A'");
  ASSERT_EQ(r.Filas.size(), 1);
  EXPECT_EQ(r.Filas[0][0].toString(), "5");
  EXPECT_DOUBLE_EQ(r.Filas[0][1].toDouble(), 1.25);
}

TEST_F(Tablas, CopiarTablaRegistroARegistroDesdeLaBaseDelPrograma) {
  Preparar(mbFirebird);
  Catalogo({Fichero(6)}, {Campo(6, 1, "EJE", 2, 0, true), Campo(6, 2, "COD", 1, 6, true), Campo(6, 3, "IMP", 14, 0)});
  CrearTablaFichero("EMP1006", 6);
  CrearTablaFichero("EMP2006", 6);
  bd->Conexion()->Ejecutar("INSERT INTO EMP2006 VALUES (2024, 'A', 1.25)");
  bd->Conexion()->Ejecutar("INSERT INTO EMP2006 VALUES (2024, 'B', 2.5)");
  // The program's family database: program 8 (this program) on company EMP2.
  a->ExisteAplicacion[8] = true;
  a->BDAPlicacion[8] = "EMP2";
  a->TipoBDAplicacion[8] = 12;
  a->DiscoAplicacion[8] = a->DiscoPrograma;
  a->BasedeDatosIBExt[8] = bd->BaseFirebird();
  // The bulk statement is refused: the rows come one by one from file 8006.
  EXPECT_FALSE(CopiarTabla(6, "NOEXISTE", "EMP1006"));
  // NOEXISTE is no table, so the rows found here can have come just from the record-by-record way.
  const TResultadoSQL r = bd->Conexion()->Ejecutar("SELECT COD, IMP FROM EMP1006 ORDER BY COD");
  ASSERT_EQ(r.Filas.size(), 2);
  EXPECT_DOUBLE_EQ(r.Filas[1][1].toDouble(), 2.5);
  // EMP3 has no tables, so neither way works and the copy reports a failure. File 8006 is closed
  // first, or it would still be open on EMP2006.
  a->BDAPlicacion[8] = "EMP3";
  a->CerrarFichero(8006);
  EXPECT_TRUE(CopiarTabla(6, "NOEXISTE", "EMP1006"));
}

TEST_F(Tablas, LocalNoCreaYBorraDelFicheroDeLaCarpeta) {
  Preparar(mbLocal);
  Catalogo({Fichero(6)}, kCampos6);
  // On the local engine the call answers true without making the table.
  EXPECT_TRUE(CrearTablaFichero("EMP1006", 6));
  EXPECT_FALSE(local->ExisteTabla("EMP1006"));
  local->Ejecutar("CREATE TABLE \"EMP1009\" (\"COD\" INTEGER)");
  BorrarTabla("EMP1009");
  EXPECT_FALSE(local->ExisteTabla("EMP1009"));
  // The second removal finds nothing and stays quiet, as on Firebird.
  EXPECT_NO_THROW(BorrarTabla("EMP1009"));
}

struct CasoContar {
  int tipo;
  bool comun;
  int esperado;
};
class ContarFicherosTest : public Estructura, public ::testing::WithParamInterface<CasoContar> {};

TEST_P(ContarFicherosTest, PorClase) {
  Preparar(mbLocal);
  // Catalogues as the opening loads them: COD, TEM and QUI.
  auto catalogo = [](const QList<QStringList>& filas) {
    auto* d = new TClientDataSet;
    d->AddFieldDef("COD", ftInteger);
    d->AddFieldDef("TEM", ftString, 1);
    d->AddFieldDef("QUI", ftString, 1);
    d->AddPrimaryIndex("COD");
    d->CreateDataSet();
    for (const QStringList& f : filas) {
      d->Insert();
      for (int i = 0; i < 3; ++i) d->FijarValorCampo(i, i == 0 ? QVariant(f[0].toInt()) : QVariant(f[i]));
      d->Post();
    }
    return d;
  };
  QList<QStringList> f;
  // Files 1 to 4 have TEM, 8 to 10 have QUI and 5 to 7 neither. The common catalogue has one with
  // TEM, one with QUI and two plain. The groups differ in size so that counting the wrong one
  // shows in the total.
  for (int i = 1; i <= 10; ++i) f << QStringList{QString::number(i), i <= 4 ? "*" : "", i >= 8 ? "*" : ""};
  a->CDSFicheros = catalogo(f);
  a->CDSFicherosVZK = catalogo({{"1", "*", ""}, {"2", "", ""}, {"3", "", ""}, {"4", "", "*"}});
  a->HayVZKComun = GetParam().comun;
  EXPECT_EQ(ContarFicheros("DUVURO", GetParam().tipo), GetParam().esperado);
}

// Kind 0 counts all the lines, 10 of the program and 4 common ones, 14 with the common database
// and 10 without. For kind 2 the common database adds 4, that is, all its lines whatever their
// marks.
INSTANTIATE_TEST_SUITE_P(Tablas, ContarFicherosTest,
                         ::testing::Values(CasoContar{0, true, 14}, CasoContar{0, false, 10}, CasoContar{1, true, 5},
                                           CasoContar{2, true, 11}, CasoContar{2, false, 7}, CasoContar{3, true, 5},
                                           CasoContar{3, false, 4}));

// The indexes of a table other than its primary key, with their columns in
// order, by engine name (upper case).
QMap<QString, QStringList> IndicesDe(TConexionBD* c, const QString& tabla) {
  QMap<QString, QStringList> r;
  if (c->Motor() == mbLocal) {
    const TResultadoSQL n =
        c->Ejecutar("SELECT name FROM sqlite_master WHERE type='index' AND tbl_name=? AND sql IS NOT NULL", {tabla});
    for (const QVariantList& f : n.Filas) {
      const QString nombre = f.first().toString();
      QStringList columnas;
      // Ordered by position in the index, since the same columns in another order are a different
      // index.
      for (const QVariantList& k : c->Ejecutar("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {nombre}).Filas)
        columnas << k.first().toString().toUpper();
      r.insert(nombre.toUpper(), columnas);
    }
  } else {
    const TResultadoSQL n = c->Ejecutar(
        "SELECT TRIM(i.RDB$INDEX_NAME), TRIM(s.RDB$FIELD_NAME) FROM RDB$INDICES i JOIN RDB$INDEX_SEGMENTS s "
        "ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME WHERE i.RDB$RELATION_NAME = ? AND i.RDB$INDEX_NAME NOT STARTING WITH "
        "'RDB$' ORDER BY 1, s.RDB$FIELD_POSITION",
        {tabla.toUpper()});
    // The rows come ordered by index and position, so adding them as they arrive keeps the column
    // order.
    for (const QVariantList& f : n.Filas) r[f[0].toString()] << f[1].toString();
  }
  return r;
}

// What an opening may change in a database: every table's columns, keys
// and indexes, and the engine's own count of schema changes (the local
// engine's schema version; Firebird's format number of each table, which
// every ALTER TABLE raises).
QString Esquema(TConexionBD* c) {
  QStringList r;
  QStringList tablas;
  if (c->Motor() == mbLocal) {
    // Rises with any schema change, even one that is undone later, so equal texts before and after
    // mean that nothing was touched and not just that the result looks the same.
    r << "version " + c->Ejecutar("PRAGMA schema_version").Filas.value(0).value(0).toString();
    for (const QVariantList& f :
         c->Ejecutar("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name").Filas)
      tablas << f.first().toString();
  } else {
    // The format number plays the same part for Firebird, table by table; system tables are left
    // out.
    for (const QVariantList& f : c->Ejecutar("SELECT TRIM(RDB$RELATION_NAME), RDB$FORMAT FROM RDB$RELATIONS "
                                             "WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1")
                                     .Filas) {
      tablas << f[0].toString();
      r << f[0].toString() + " formato " + f[1].toString();
    }
  }
  for (const QString& t : tablas) {
    QStringList columnas;
    for (const TFieldDef& d : c->Definiciones(t))
      columnas << d.Name.toUpper() + ":" + QString::number(d.DataType) + "/" + QString::number(d.Size);
    QStringList indices;
    const QMap<QString, QStringList> i = IndicesDe(c, t);
    for (auto it = i.cbegin(); it != i.cend(); ++it) indices << it.key() + "(" + it.value().join(',') + ")";
    // One line for each table, with columns as name, kind and size, then the key, then the indexes
    // sorted by name. The index tests rely on the form NAME(COL,COL) to replace a part of this
    // text.
    r << t + " " + columnas.join(',') + " clave " + c->ClavePrimaria(t).join(',') + " " + indices.join(' ');
  }
  return r.join('\n');
}

// Every table of the shipped catalogues is made on each engine that runs
// here with the catalogue's columns, kinds, widths, key and secondary
// indexes (reserved words, bad lengths and key mistakes show at once); a
// second opening with the structure check finds nothing to change.
class TablasDeCatalogosInstalados : public Estructura, public ::testing::WithParamInterface<TMotorBD> {};

TEST_P(TablasDeCatalogosInstalados, CreanSusTablas) {
  Preparar(GetParam());
  raiz.CopiarInstalacion();
  a->CDSFicheros = a->CrearTemporalFicheros("DUVURO", true);
  a->CDSCampos = a->CrearTemporalCampos("DUVURO", 0);
  // The common catalogue is optional: if the installation has none, the checks on it are left out
  // further down.
  if (QFile::exists(raiz.Ruta("VZKVZK/CONFIG/VZKVZK_F.VZK"))) {
    a->CDSFicherosVZK = a->CrearTemporalFicheros("VZKVZK", true);
    a->CDSCamposVZK = a->CrearTemporalCampos("VZKVZK", 0);
    a->RutaDatosVZK = raiz.Ruta("VZKVZK/DATOS/VZK");
    QDir().mkpath(a->RutaDatosVZK);
    a->HayVZKComun = true;
  }
  a->ChequearEstructura = true;
  EXPECT_NO_THROW(a->ChequeodeFicheros()) << a->MensajeProceso.toStdString();
  // Null without a common catalogue; its own folder on the local engine, and on Firebird the same
  // connection as the company.
  TConexionBD* comun =
      !a->HayVZKComun ? nullptr : GetParam() == mbLocal ? ConexionLocal(a->RutaDatosVZK) : bd->Conexion();

  // Every permanent file of the catalogues has its table as the catalogue
  // gives it; the working tables are in the working database.
  auto comprobar = [&](TClientDataSet* ficheros, TClientDataSet* campos, const QString& programa,
                       const QString& prefijo, TConexionBD* c) {
    // Covers the installation without a common catalogue.
    if (!ficheros || !c) return;
    for (ficheros->First(); !ficheros->Eof(); ficheros->Next()) {
      const int n = ficheros->FieldByName("COD")->AsInteger();
      if (!ficheros->FieldByName("TEM")->AsString().trimmed().isEmpty()) {
        // The list of working files is looked up for the program's own catalogue; those of the
        // common one are passed over.
        if (programa == "DUVURO") {
          EXPECT_TRUE(a->FicherosTemporalesSqlIte.contains(n)) << n;
        }
        continue;
      }
      // The file number is padded to three digits, so file 6 of company EMP1 is EMP1006.
      const QString tabla = prefijo + QString::number(n).rightJustified(3, '0');
      SCOPED_TRACE(tabla.toStdString());
      ASSERT_TRUE(c->ExisteTabla(tabla));
      const QList<TColumnaCatalogo> catalogo = ColumnasCatalogo(campos, n);
      QStringList esperadas;
      for (const TColumnaCatalogo& col : catalogo) {
        TFieldType clase;
        int tamano = 0;
        // Types that make no column answer false and are left out of the expected list.
        if (ColumnaDeTipo(col.Tipo, col.Longitud, true, clase, tamano))
          esperadas << col.Campo + ":" + QString::number(clase) + "/" + QString::number(tamano);
      }
      QStringList reales;
      for (const TFieldDef& d : c->Definiciones(tabla))
        reales << d.Name.toUpper() + ":" + QString::number(d.DataType) + "/" + QString::number(d.Size);
      EXPECT_EQ(reales, esperadas);
      EXPECT_EQ(c->ClavePrimaria(tabla), ClavesCatalogo(catalogo));
      QMap<QString, QStringList> indices;
      // The index catalogue is read with the program's own reader and compared with what the
      // engine has, so an index too many is an error as much as one that was not made.
      for (const TIndiceSecundario& i :
           LeerIndicesSecundarios(FicheroIndices(a->DiscoPrograma, a->RutaRaiz, programa), n))
        // A descending index is Firebird's only.
        if (!i.Descendente || c->Motor() == mbFirebird)
          indices.insert(NombreIndiceTabla(tabla, i.Nombre).toUpper(), i.Columnas);
      EXPECT_EQ(IndicesDe(c, tabla), indices);
    }
  };
  comprobar(a->CDSFicheros, a->CDSCampos, "DUVURO", "EMP1", Conexion());
  comprobar(a->CDSFicherosVZK, a->CDSCamposVZK, "VZKVZK", "VZK", comun);
  // The ledger's listings read their lines by period, subaccount and date.
  EXPECT_EQ(IndicesDe(Conexion(), "EMP1007").value("EMP1007_EJECTA"), QStringList({"EJE", "CTA", "FEC"}));
  // Firebird takes the next entry number from a descending index.
  EXPECT_EQ(IndicesDe(Conexion(), "EMP1006").contains("EMP1006_NUM"), GetParam() == mbFirebird);

  // A second opening of the company, marked again for the check.
  const QString antes = Esquema(Conexion());
  // Empty when both share a connection, as the first text already covers it.
  const QString antesComun = comun && comun != Conexion() ? Esquema(comun) : QString();
  a->ChequearEstructura = true;
  // Cleared because the opening adds to it, as the working-table test shows.
  a->FicherosTemporalesSqlIte.clear();
  EXPECT_NO_THROW(a->ChequeodeFicheros()) << a->MensajeProceso.toStdString();
  // Both calls run, the creation and the check, since either could change something without need.
  EXPECT_NO_THROW(a->ChequearEstructuraFicheros()) << a->MensajeProceso.toStdString();
  EXPECT_EQ(Esquema(Conexion()), antes);
  if (!antesComun.isEmpty()) {
    EXPECT_EQ(Esquema(comun), antesComun);
  }
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, TablasDeCatalogosInstalados, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& info) { return std::string(info.param == mbLocal ? "Local" : "Firebird"); });

// Entry lines made by the opening with the index catalogue's two indexes,
// three lines written; the structure check then finds an index that a
// company made before has with other columns.
const QStringList kCampos7 = {Campo(7, 1, "EJE", 2, 0, true), Campo(7, 2, "SER", 1, 2, true),
                              Campo(7, 3, "COD", 2, 0, true), Campo(7, 4, "LIN", 2, 0, true),
                              Campo(7, 5, "CTA", 1, 12),      Campo(7, 6, "FEC", 4, 0),
                              Campo(7, 7, "DOB", 1, 1),       Campo(7, 8, "ASITIP", 2, 0),
                              Campo(7, 9, "DEB", 14, 0),      Campo(7, 10, "HAB", 14, 0)};

// Starts each test from a company whose table of file 7 and two indexes were made by the program
// itself, with three lines in it. The tests then replace an index or the index catalogue, run the
// check and compare indexes, lines and schema.
class IndicesDelChequeo : public Estructura, public ::testing::WithParamInterface<TMotorBD> {
 protected:
  void SetUp() override {
    Preparar(GetParam());
    // Written before the opening, which is what reads it to make the indexes along with the table.
    Indices({"EJE,CTA,FEC", "CTA,FEC,DOB,ASITIP,DEB,HAB"});
    Catalogo({Fichero(7)}, kCampos7);
    a->ChequearEstructura = true;
    a->ChequeodeFicheros();
    c = Conexion();
    ASSERT_TRUE(c->ExisteTabla("EMP1007"));
    const QString t = d().Citado("EMP1007");
    c->Ejecutar("INSERT INTO " + t + " (EJE, SER, COD, LIN, CTA, FEC, DOB, ASITIP, DEB, HAB) VALUES "
                "(2015, 'A', 1, 1, '430000000001', 20150105, 'S', 0, 121.45, 0)");
    c->Ejecutar("INSERT INTO " + t + " (EJE, SER, COD, LIN, CTA, FEC, DOB, ASITIP, DEB, HAB) VALUES "
                "(2015, 'A', 1, 2, '700000000000', 20150105, 'S', 0, 0, 121.45)");
    c->Ejecutar("INSERT INTO " + t + " (EJE, SER, COD, LIN, CTA, FEC, DOB, ASITIP, DEB, HAB) VALUES "
                "(2015, 'B', 7, 1, '430000000001', 20141231, ' ', 3, 0.01, 0)");
    // From here on a dialog can come just from the check under test.
    Mensajes().Limpiar();
  }
  const TDialectoBD& d() const { return TDialectoBD::De(GetParam()); }
  // The index catalogue: EMP1007_EJECTA and EMP1007_CTA with these columns.
  void Indices(const QStringList& columnas) {
    raiz.Escribir("DUVURO/CONFIG/DUVURO_I.VZK",
                  {"7" + Y + "EJECTA" + Y + columnas.at(0), "7" + Y + "CTA" + Y + columnas.at(1)});
  }
  // The index as an older company has it.
  void Reemplazar(const QString& indice, const QString& creacion) {
    // The table's name goes along because the dialect builds the statement, and SQL Server needs
    // both names to drop an index.
    c->Ejecutar(d().SentenciaBorrarIndice(indice, "EMP1007"));
    c->Ejecutar(creacion);
  }
  // All the lines as one text in key order, so that one comparison covers every value.
  QString Lineas() {
    QStringList r;
    for (const QVariantList& f : c->Ejecutar("SELECT EJE, SER, COD, LIN, CTA, FEC, DOB, ASITIP, DEB, HAB FROM " +
                                             d().Citado("EMP1007") + " ORDER BY EJE, SER, COD, LIN")
                                     .Filas) {
      QStringList v;
      for (const QVariant& x : f) v << x.toString();
      r << v.join('|');
    }
    return r.join('\n');
  }
  // Reads the uniqueness from the engine. The name is passed through IndiceBuscado, which gives it
  // in the form in which that engine looks it up.
  bool Unico(const QString& indice) {
    const QString sql = GetParam() == mbLocal
                            ? "SELECT \"unique\" FROM pragma_index_list('EMP1007') WHERE name = ?"
                            : "SELECT RDB$UNIQUE_FLAG FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?";
    return c->Ejecutar(sql, {d().IndiceBuscado(indice)}).Filas.value(0).value(0).toInt() == 1;
  }
  // The schema without the local engine's count of changes.
  QString EsquemaSinVersion() {
    QStringList l = Esquema(c).split('\n');
    // Remaking an index raises that count on the local engine, so the text with it would differ
    // even when the structure is as expected.
    if (!l.isEmpty() && l.first().startsWith("version ")) l.removeFirst();
    return l.join('\n');
  }
  TConexionBD* c = nullptr;
};

// A company made when the lines' index by subaccount held CTA and FEC only
// comes out of the check with the catalogue's columns, every line and the
// rest of its structure unchanged, and a second check changes nothing.
TEST_P(IndicesDelChequeo, ElIndiceDeOtrasColumnasSeRehaceConLasDelCatalogo) {
  Reemplazar("EMP1007_CTA", d().SentenciaCrearIndice("EMP1007_CTA", "EMP1007", {"CTA", "FEC"}));
  ASSERT_EQ(IndicesDe(c, "EMP1007").value("EMP1007_CTA"), QStringList({"CTA", "FEC"}));
  const QString lineas = Lineas();
  const QString antes = EsquemaSinVersion();
  EXPECT_NO_THROW(a->ChequearEstructuraFicheros()) << a->MensajeProceso.toStdString();
  EXPECT_EQ(IndicesDe(c, "EMP1007").value("EMP1007_CTA"), QStringList({"CTA", "FEC", "DOB", "ASITIP", "DEB", "HAB"}));
  // The expected schema is the earlier one with just this index replaced, so a change to another
  // table, column, key or index makes the comparison fail.
  EXPECT_EQ(EsquemaSinVersion(), QString(antes).replace("EMP1007_CTA(CTA,FEC)", "EMP1007_CTA(CTA,FEC,DOB,ASITIP,DEB,HAB)"));
  EXPECT_EQ(Lineas(), lineas);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  // Taken with the count of changes, so the second check has to leave the schema alone altogether
  // and not drop and remake an equal index.
  const QString despues = Esquema(c);
  a->ChequearEstructuraFicheros();
  EXPECT_EQ(Esquema(c), despues);
}

// An index whose columns are the catalogue's is not made again: made
// unique by hand, it stays unique (a rebuild would make a plain index).
TEST_P(IndicesDelChequeo, ElIndiceConLasColumnasDelCatalogoNoSeRehace) {
  const QString tabla = d().Citado("EMP1007");
  Reemplazar("EMP1007_EJECTA", "CREATE UNIQUE INDEX " + d().Citado("EMP1007_EJECTA") + " ON " + tabla + " (" +
                                   d().Citado("EJE") + ", " + d().Citado("CTA") + ", " + d().Citado("FEC") + ")");
  ASSERT_TRUE(Unico("EMP1007_EJECTA"));
  // The same columns in another order are other columns.
  Reemplazar("EMP1007_CTA", d().SentenciaCrearIndice("EMP1007_CTA", "EMP1007",
                                                     {"FEC", "CTA", "DOB", "ASITIP", "DEB", "HAB"}));
  // A single check faces both situations: EJECTA has to be left as it is, and CTA, which has the
  // right columns with the first two swapped, remade.
  a->ChequearEstructuraFicheros();
  EXPECT_TRUE(Unico("EMP1007_EJECTA"));
  EXPECT_EQ(IndicesDe(c, "EMP1007").value("EMP1007_EJECTA"), QStringList({"EJE", "CTA", "FEC"}));
  EXPECT_EQ(IndicesDe(c, "EMP1007").value("EMP1007_CTA"), QStringList({"CTA", "FEC", "DOB", "ASITIP", "DEB", "HAB"}));
}

// An index the engine refuses to make (the catalogue names a column the
// table has not) keeps the old one, says so, and the check goes on.
TEST_P(IndicesDelChequeo, UnIndiceQueNoSePuedeHacerDejaElAnteriorYLoDice) {
  Reemplazar("EMP1007_CTA", d().SentenciaCrearIndice("EMP1007_CTA", "EMP1007", {"CTA", "FEC"}));
  // SALDO is no column of file 7. EJECTA stays correct in the catalogue, so the failure of one
  // index can be seen not to affect the other.
  Indices({"EJE,CTA,FEC", "CTA,FEC,SALDO"});
  const QString lineas = Lineas();
  EXPECT_NO_THROW(a->ChequearEstructuraFicheros()) << a->MensajeProceso.toStdString();
  // The old index is still there, although it has to make way for the new one under the same name;
  // so the drop was undone along with the failed creation.
  EXPECT_EQ(IndicesDe(c, "EMP1007").value("EMP1007_CTA"), QStringList({"CTA", "FEC"}));
  EXPECT_EQ(IndicesDe(c, "EMP1007").value("EMP1007_EJECTA"), QStringList({"EJE", "CTA", "FEC"}));
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  // The text ends with the engine's reason, which differs between engines, so just the beginning
  // is compared.
  EXPECT_TRUE(Mensajes().Textos().first().startsWith(
      "No se ha podido cambiar el índice EMP1007_CTA del fichero EMP1007|Se conserva el índice anterior: "))
      << Mensajes().Textos().first().toStdString();
  EXPECT_EQ(Lineas(), lineas);
}

INSTANTIATE_TEST_SUITE_P(Motores, IndicesDelChequeo, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& info) { return std::string(info.param == mbLocal ? "Local" : "Firebird"); });

}  // namespace

namespace {

// The SQL Server path cannot run here: the connection records what it is
// sent and answers with the table layouts a test gives.
class TConexionSQLServerGrabada : public TMSConnection {
 public:
  // The layouts the test declares. The statements do not alter them, so a second check meets the
  // same tables as the first.
  QHash<QString, QList<TFieldDef>> Tablas;
  QHash<QString, QStringList> Claves;
  QString Fallar;  // a statement holding this text is refused
  // Sentencias and Enlaces grow together: the values bound to a statement are at its own position.
  QStringList Sentencias;
  QList<QVariantList> Enlaces;
  // The indexes there are, their columns by name (column, descending).
  QHash<QString, QList<QVariantList>> ColumnasIndices;
  bool Connected() const override { return true; }
  TResultadoSQL Ejecutar(const QString& sql, const QVariantList& valores) override {
    // Recorded before the refusal, so a statement that fails is in the list too.
    Sentencias << sql;
    Enlaces << valores;
    if (!Fallar.isEmpty() && sql.contains(Fallar)) throw EDatabaseError("refused");
    TResultadoSQL r;
    // The count asks for rows whose value was lost in a conversion; zero lets it go on.
    if (sql.startsWith("SELECT COUNT")) r.Filas.append(QVariantList{0});
    const QRegularExpression crear("^CREATE INDEX (\\w+) ON \\w+ \\((.*)\\)$");
    if (const QRegularExpressionMatch m = crear.match(sql); m.hasMatch() && ColumnasIndices.contains(m.captured(1))) {
      QList<QVariantList>& columnas = ColumnasIndices[m.captured(1)];
      columnas.clear();
      for (const QString& col : m.captured(2).split(", ")) columnas.append(QVariantList{col, 0});
    }
    const QString indice = valores.value(0).toString();
    // The name of the index comes as a bound value and picks the rows of the answer.
    if (sql == TDialectoBD::De(mbSQLServer).ConsultaColumnasIndice()) r.Filas = ColumnasIndices.value(indice);
    return r;
  }
  QList<TFieldDef> Definiciones(const QString& tabla) override { return Tablas.value(tabla); }
  QStringList ClavePrimaria(const QString& tabla) override { return Claves.value(tabla); }
};

class EstructuraSQLServer : public Estructura {
 protected:
  void SetUp() override {
    // The local engine gives the folders and the working database; the type is then changed to SQL
    // Server's and the recording connection takes its place.
    Preparar(mbLocal);
    a->TipoBD = 13;
    sql = new TConexionSQLServerGrabada;
    // Owned by the application from here on, which destroys it; the fixture's pointer is borrowed.
    sql->setParent(a.get());
    a->ConexionSQL = sql;
    // EMP1006 exists with differences in each direction, a narrower NOM, a wider EST, no NUE and
    // an extra SOB, while EMP1007 has no layout and so counts as not there.
    sql->Tablas["EMP1006"] = {Definicion("COD", ftString, 10), Definicion("NOM", ftString, 30),
                              Definicion("EST", ftString, 50), Definicion("SOB", ftInteger)};
    sql->Claves["EMP1006"] = {"COD"};
    Catalogo({Fichero(6), Fichero(7)},
             {Campo(6, 1, "COD", 1, 10, true), Campo(6, 2, "NOM", 1, 40), Campo(6, 3, "EST", 1, 40),
              Campo(6, 4, "NUE", 14, 0), Campo(7, 1, "EJE", 2, 0, true), Campo(7, 2, "COD", 1, 6, true)});
    a->ChequearEstructura = true;
  }
  TConexionSQLServerGrabada* sql = nullptr;
};

TEST_F(EstructuraSQLServer, CreaLaQueFalta) {
  a->ChequeodeFicheros();
  // No statement about EMP1006: the opening creates tables, and the differences of existing ones
  // are left to the check.
  EXPECT_EQ(sql->Sentencias, QStringList({"CREATE TABLE EMP1007 (\nEJE BIGINT NOT NULL,\nCOD VARCHAR(6) NOT NULL,\n)",
                                          "ALTER TABLE EMP1007 ADD PRIMARY KEY (EJE,COD)"}));
}

// The shipped catalogues on SQL Server: every permanent file gets its
// table with double-precision reals, and the entry lines their indexes,
// each looked up first by its name as a bound value.
TEST_F(EstructuraSQLServer, CatalogoInstaladoConSusIndices) {
  // The shipped files in place of the fixture's.
  QFile::remove(raiz.Ruta("DUVURO/CONFIG/DUVURO_F.VZK"));
  QFile::remove(raiz.Ruta("DUVURO/CONFIG/DUVURO_C.VZK"));
  raiz.CopiarInstalacion();
  // The datasets loaded in SetUp are freed before the installed ones take their pointers.
  delete a->CDSFicheros;
  delete a->CDSCampos;
  a->CDSFicheros = a->CrearTemporalFicheros("DUVURO", true);
  a->CDSCampos = a->CrearTemporalCampos("DUVURO", 0);
  // With no layouts declared no table exists, so the opening has to make them all.
  sql->Tablas.clear();
  a->ChequeodeFicheros();
  int creadas = 0;
  for (const QString& s : sql->Sentencias) {
    if (!s.startsWith("CREATE TABLE ")) continue;
    ++creadas;
    // REAL has single precision on SQL Server and would round amounts; FLOAT(53) is a double.
    EXPECT_FALSE(s.contains(" REAL")) << s.toStdString();
  }
  int permanentes = 0;
  for (a->CDSFicheros->First(); !a->CDSFicheros->Eof(); a->CDSFicheros->Next())
    if (a->CDSFicheros->FieldByName("TEM")->AsString().isEmpty()) ++permanentes;
  EXPECT_EQ(creadas, permanentes);
  // Finds the end of the creation of EMP1007 and reads on from there: the lookup of its first
  // index, then its creation.
  const qsizetype i = sql->Sentencias.indexOf("ALTER TABLE EMP1007 ADD PRIMARY KEY (EJE,SER,COD,LIN)");
  ASSERT_GE(i, 0) << sql->Sentencias.filter("EMP1007").join("\n").toStdString();
  ASSERT_GT(sql->Sentencias.size(), i + 2);
  EXPECT_EQ(sql->Sentencias.at(i + 1), TDialectoBD::De(mbSQLServer).ConsultaColumnasIndice());
  EXPECT_EQ(sql->Enlaces.at(i + 1), QVariantList{"EMP1007_EJECTA"});
  EXPECT_EQ(sql->Sentencias.at(i + 2), "CREATE INDEX EMP1007_EJECTA ON EMP1007 (EJE, CTA, FEC)");
}

TEST_F(EstructuraSQLServer, CrearYBorrarTabla) {
  EXPECT_TRUE(CrearTablaFichero("EMP2007", 7));
  // The recorder refuses the DROP, and BorrarTabla has to take that quietly, as with a table that
  // does not exist.
  sql->Fallar = "DROP TABLE";
  EXPECT_NO_THROW(BorrarTabla("EMP2007"));
  EXPECT_EQ(sql->Sentencias, QStringList({"CREATE TABLE EMP2007 (\nEJE BIGINT NOT NULL,\nCOD VARCHAR(6) NOT NULL,\n)",
                                          "ALTER TABLE EMP2007 ADD PRIMARY KEY (EJE,COD)", "DROP TABLE EMP2007"}));
}

TEST_F(EstructuraSQLServer, CambiosDeColumnas) {
  a->ChequearEstructuraFicheros();
  // The order protects the values. A wider text is changed in place. A narrower one goes through
  // EST_1: add, copy the first 40 characters, count the values that did not arrive, and just then
  // drop EST and rename. New columns follow, and the surplus ones go last.
  EXPECT_EQ(sql->Sentencias,
            QStringList({"ALTER TABLE EMP1006 ALTER COLUMN NOM VARCHAR(40)", "ALTER TABLE EMP1006 ADD EST_1 VARCHAR(40)",
                         "UPDATE EMP1006 SET EST_1 = LEFT(EST, 40)",
                         "SELECT COUNT(*) FROM EMP1006 WHERE EST IS NOT NULL AND EST_1 IS NULL",
                         "ALTER TABLE EMP1006 DROP COLUMN EST", "EXEC sp_rename ?, ?, 'COLUMN'",
                         "ALTER TABLE EMP1006 ADD NUE FLOAT(53)", "ALTER TABLE EMP1006 DROP COLUMN SOB"}));
  // The rename passes its names as bound values, the old one with its table and the new one alone,
  // as sp_rename expects.
  EXPECT_EQ(sql->Enlaces.at(5), QVariantList({"EMP1006.EST_1", "EST"}));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// On SQL Server the check's transaction is open: an index of other
// columns is dropped and made again from a savepoint, one that matches is
// only looked at, and a refused index goes back to the savepoint.
TEST_F(EstructuraSQLServer, IndiceDeOtrasColumnasDesdeUnPuntoDeRetorno) {
  raiz.Escribir("DUVURO/CONFIG/DUVURO_I.VZK", {"6" + Y + "NOM" + Y + "NOM,COD", "6" + Y + "CODNOM" + Y + "COD,NOM"});
  // The index NOM is declared with one column against the two of the catalogue, and CODNOM with
  // the right ones.
  sql->ColumnasIndices["EMP1006_NOM"] = {{"NOM", 0}};
  sql->ColumnasIndices["EMP1006_CODNOM"] = {{"COD", 0}, {"NOM", 0}};
  const QString consulta = TDialectoBD::De(mbSQLServer).ConsultaColumnasIndice();
  a->ChequearEstructuraFicheros();
  const qsizetype i = sql->Sentencias.indexOf(consulta);
  ASSERT_GE(i, 0);
  EXPECT_EQ(sql->Sentencias.mid(i),
            QStringList({consulta, "SAVE TRANSACTION DUVURO_INDICE", "DROP INDEX EMP1006_NOM ON EMP1006",
                         "CREATE INDEX EMP1006_NOM ON EMP1006 (NOM, COD)", consulta, consulta}));
  EXPECT_EQ(sql->Enlaces.at(i), QVariantList{"EMP1006_NOM"});
  EXPECT_EQ(sql->Enlaces.at(i + 5), QVariantList{"EMP1006_CODNOM"});
  EXPECT_TRUE(Mensajes().Textos().isEmpty());

  sql->Sentencias.clear();
  // The first run left the index remade in the recorder; this puts back the old columns so that
  // the second run has work to do.
  sql->ColumnasIndices["EMP1006_NOM"] = {{"NOM", 0}};
  sql->Fallar = "CREATE INDEX EMP1006_NOM";
  a->ChequearEstructuraFicheros();
  const qsizetype j = sql->Sentencias.indexOf("SAVE TRANSACTION DUVURO_INDICE");
  ASSERT_GE(j, 0);
  // The transaction goes back to the savepoint and not to its start, which keeps the other changes
  // of the check and brings back the dropped index.
  EXPECT_EQ(sql->Sentencias.mid(j, 4),
            QStringList({"SAVE TRANSACTION DUVURO_INDICE", "DROP INDEX EMP1006_NOM ON EMP1006",
                         "CREATE INDEX EMP1006_NOM ON EMP1006 (NOM, COD)", "ROLLBACK TRANSACTION DUVURO_INDICE"}));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No se ha podido cambiar el índice EMP1006_NOM del fichero EMP1006|"
                                             "Se conserva el índice anterior: refused"});
}

TEST_F(EstructuraSQLServer, CopiaFallidaNoBorraLaColumnaYAvisos) {
  // Refuses the copy into the interim column, the step just before the drop of the old one.
  sql->Fallar = "LEFT(EST";
  a->ChequearEstructuraFicheros();
  // EST is left in place because its values are nowhere else, and the half-made EST_1 is removed
  // so that a later check starts from a clean table.
  EXPECT_FALSE(sql->Sentencias.contains("ALTER TABLE EMP1006 DROP COLUMN EST"));
  EXPECT_TRUE(sql->Sentencias.contains("ALTER TABLE EMP1006 DROP COLUMN EST_1"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Error al intentar transformar el campo EST del fichero EMP1006|"});
  sql->Sentencias.clear();
  sql->Fallar = "ADD NUE";
  a->ChequearEstructuraFicheros();
  // The dialogs of the first run are still in the list, so the first one is skipped.
  EXPECT_EQ(Mensajes().Textos().mid(1), QStringList{"Error al intentar añadir el campo NUE del fichero EMP1006|"});
}

}  // namespace

namespace {

// The shipped catalogue's lines of one file.
QStringList LineasInstaladas(const TRaizTemporal& Raiz, int Fichero) {
  QFile f(Raiz.Ruta("DUVURO/CONFIG/DUVURO_C.VZK"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList r;
  for (const QString& l : QString::fromUtf8(f.readAll()).split(QRegularExpression("\r?\n")))
    if (l.startsWith(QString::number(Fichero) + Y)) r << l;
  return r;
}

class EstructuraFacturas : public Estructura, public ::testing::WithParamInterface<TMotorBD> {};

// The invoice header's customs office and customs declaration, stored
// narrower by an earlier catalogue, are widened to 12 and 40 with their
// values kept, and the invoice number as an integer is added.
TEST_P(EstructuraFacturas, AduanaYDuaSeAmplianSinPerderSuValor) {
  Preparar(GetParam());
  const QString dua = QString(30, 'D');
  // The table has just some of the columns of the installed catalogue; the check has to add the
  // others as well as widen these two. Each engine gets its table in its own way.
  if (GetParam() == mbLocal) {
    local->Ejecutar("CREATE TABLE \"EMP1006\" (\"EJE\" VARCHAR(5) NOT NULL, \"SER\" VARCHAR(5) NOT NULL, "
                    "\"COD\" INTEGER NOT NULL, \"SUB3\" VARCHAR(5), \"CONTES\" VARCHAR(30), "
                    "PRIMARY KEY (\"EJE\", \"SER\", \"COD\"))");
  } else {
    bd->CrearTabla("EMP1006", {Definicion("EJE", ftString, 5), Definicion("SER", ftString, 5),
                               Definicion("COD", ftInteger), Definicion("SUB3", ftString, 5),
                               Definicion("CONTES", ftString, 30)},
                   {"EJE", "SER", "COD"});
  }
  Conexion()->Ejecutar(GetParam() == mbLocal ? "INSERT INTO \"EMP1006\" VALUES ('2024', 'A', 1, '28001', ?)"
                                             : "INSERT INTO EMP1006 VALUES ('2024', 'A', 1, '28001', ?)",
                       {dua});
  raiz.CopiarInstalacion();
  // Read before Catalogo is called, since that writes over the same catalogue file and leaves it
  // with the lines of file 6 alone.
  const QStringList lineas = LineasInstaladas(raiz, 6);
  ASSERT_FALSE(lineas.isEmpty());
  Catalogo({Fichero(6)}, lineas);
  a->ChequearEstructura = true;
  a->ChequearEstructuraFicheros();
  // By name and not by position, because the installed catalogue decides how many columns there
  // are and where.
  QMap<QString, TFieldDef> defs;
  for (const TFieldDef& d : Conexion()->Definiciones("EMP1006")) defs.insert(d.Name.toUpper(), d);
  EXPECT_EQ(defs.value("SUB3").Size, 12);
  EXPECT_EQ(defs.value("CONTES").Size, 40);
  EXPECT_TRUE(defs.contains("VAC1"));
  const TResultadoSQL r = Conexion()->Ejecutar(GetParam() == mbLocal
                                                   ? "SELECT SUB3, CONTES FROM \"EMP1006\""
                                                   : "SELECT SUB3, CONTES FROM EMP1006");
  ASSERT_EQ(r.Filas.size(), 1);
  EXPECT_EQ(r.Filas[0][0].toString().trimmed(), "28001");
  // The 30 characters filled the old column completely, so a cut of even one would show.
  EXPECT_EQ(r.Filas[0][1].toString().trimmed(), dua);
  // The widened columns hold their full length now.
  Conexion()->Ejecutar(GetParam() == mbLocal ? "UPDATE \"EMP1006\" SET SUB3 = ?, CONTES = ?"
                                             : "UPDATE EMP1006 SET SUB3 = ?, CONTES = ?",
                       {QString(12, '1'), QString(40, 'X')});
  const TResultadoSQL s = Conexion()->Ejecutar(GetParam() == mbLocal ? "SELECT SUB3, CONTES FROM \"EMP1006\""
                                                                     : "SELECT SUB3, CONTES FROM EMP1006");
  // Reading back the full 12 and 40 characters shows that the new width is real in the engine and
  // not just in the reported definition.
  EXPECT_EQ(s.Filas[0][0].toString().trimmed(), QString(12, '1'));
  EXPECT_EQ(s.Filas[0][1].toString().trimmed(), QString(40, 'X'));
}

INSTANTIATE_TEST_SUITE_P(Motores, EstructuraFacturas, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace

// The account lists of file 9 take the 255 characters of the annex fields
// of the definition screen: a company made with 250 is widened by the
// structure check from the shipped catalogue, its lists kept.
TEST_F(Estructura, FirebirdAmpliaLasCuentasDeLasDefiniciones) {
  // A second root holds the installed files, so that the company's own root keeps just what
  // Catalogo writes.
  TRaizTemporal instalada;
  instalada.CopiarInstalacion();
  const QStringList campos9 =
      instalada.Leer("DUVURO/CONFIG/DUVURO_C.VZK").filter(QRegularExpression(QStringLiteral("^9\u00FF")));
  // Stops here if the installed catalogue no longer has the four columns that the INSERT
  // statements below count on, as they name none.
  ASSERT_EQ(campos9.size(), 4);
  Preparar(mbFirebird);
  bd->CrearTabla("EMP1009", {Definicion("TIP", ftInteger), Definicion("NUM", ftInteger),
                             Definicion("CTAS", ftString, 250), Definicion("CONTRA", ftString, 12)},
                 {"TIP", "NUM"});
  // A list that fills the old width, so losing a single character would show.
  const QString lista = QString(250, '4');
  bd->Conexion()->Ejecutar("INSERT INTO EMP1009 VALUES (60, 101, ?, '')", {lista});
  Catalogo({Fichero(9)}, campos9);
  a->ChequearEstructura = true;
  a->ChequearEstructuraFicheros();
  const QList<TFieldDef> defs = bd->Conexion()->Definiciones("EMP1009");
  ASSERT_EQ(Nombres(defs), QStringList({"TIP", "NUM", "CTAS", "CONTRA"}));
  EXPECT_GE(defs.at(2).Size, 255);
  // Firebird refuses a text longer than its column, so this line could not be stored if CTAS still
  // had 250.
  bd->Conexion()->Ejecutar("INSERT INTO EMP1009 VALUES (60, 102, ?, '')", {QString(255, '5')});
  const TResultadoSQL r = bd->Conexion()->Ejecutar("SELECT CTAS FROM EMP1009 ORDER BY NUM");
  ASSERT_EQ(r.Filas.size(), 2);
  EXPECT_EQ(r.Filas[0][0].toString(), lista);
  EXPECT_EQ(r.Filas[1][0].toString(), QString(255, '5'));
}
