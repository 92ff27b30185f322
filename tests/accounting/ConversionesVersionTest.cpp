// The one-time conversions of an older company's data at its opening, on
// the local engine and Firebird: each runs once with its marker, a second
// opening converts nothing, and a conversion that fails leaves the company
// as it was and runs again next time.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ConversionesVersion.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/ProcesosInicio.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "data/InsertarRegistros.h"
#include "support/EmpresaPrueba.h"
#include "support/TablasCatalogo.h"
#include "platform/rtl/Reloj.h"
#include "support/BaseDatosPrueba.h"

namespace {

using namespace empresa_prueba;

// Each test runs once per engine over a freshly built EMP1. SetUp makes the tables and an
// application object opened on them, a test inserts old-style rows, Abrir runs the start-up
// conversions, and Leer brings the tables back as text such as "2014|A|4" for comparison.
// Application, parameters and start-up data are process-wide state, so they are reset around each
// test, and a test that opens the company twice resets the start-up data in between.
class ConversionesVersion : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    // The clock is fixed before anything opens because each conversion stamps the current date in
    // its marker: conversion 5 leaves COD 505 with DIG 20150601, and the tests compare that text
    // literally.
    FijarReloj(QDateTime(QDate(2015, 6, 1), QTime(9, 0)));
    ReiniciarEmpresaActual();
    DatosPrincipal().Reiniciar();
    if (GetParam() == mbFirebird) PrepararFirebirdPruebas();
    bd = std::make_unique<TBaseDatosPrueba>(GetParam(), "EMP1");
    // EMP1012 holds two kinds of row under one key: parameter records with low numbers (1, 13, 15,
    // 20, 31) and conversion markers, where COD is 500 plus the conversion's number and DIG its
    // date.
    QList<TFieldDef> f12 = {Entero("COD"), Entero("DIG"), Texto("BDNOM"), Texto("BDGES"), Texto("CONDOB")};
    for (const char* c : {"SOPIV1", "SOPIV2", "SOPIV3", "SOPIV4", "REPIV1"}) f12 << Texto(c, 12);
    bd->CrearTabla("EMP1012", f12, {"COD"});
    // The files the parameters reading takes.
    CrearTablasCargosYActividad(*bd);
    bd->CrearTabla("EMP1020", {Texto("COD", 4), Texto("NOM"), Entero("INI"), Entero("FIN"), Texto("DEF", 1),
                               Texto("MES", 12), Entero("MON"), Texto("CER", 1), Real("PRO")},
                   {"COD"});
    bd->CrearTabla("EMP1140", {Texto("ANO", 4), Entero("CAS"), Real("IMP")}, {"ANO", "CAS"});
    bd->CrearTabla("EMP1013", {Texto("COD", 3), Texto("NOM")}, {"COD"});
    bd->CrearTabla("EMP1443", {Texto("COD", 3), Texto("NOM")}, {"COD"});
    bd->CrearTabla("EMP1017", {Texto("GRU", 3), Entero("SUB"), Texto("NOM")}, {"GRU", "SUB"});
    bd->CrearTabla("EMP1447", {Texto("GRU", 3), Entero("SUB"), Texto("NOM")}, {"GRU", "SUB"});
    QList<TFieldDef> presupuesto = {Texto("EJE", 4), Texto("GRU", 3), Entero("SUB"), Texto("CTA", 12), Texto("NOM")};
    for (int m = 1; m <= 12; ++m) presupuesto << Real(qPrintable(QStringLiteral("MES%1").arg(m)));
    bd->CrearTabla("EMP1091", presupuesto, {"EJE", "GRU", "SUB", "CTA"});
    // The converted budget has the layout of EMP1091 plus a yearly total and the analytic flag, so
    // both tables start from one field list and their twelve month columns cannot drift apart.
    bd->CrearTabla("EMP1450", presupuesto + QList<TFieldDef>{Real("TOT"), Texto("ANALIT", 1)},
                   {"EJE", "GRU", "SUB", "CTA"});
    bd->CrearTabla("EMP1074", {Entero("FIC"), Entero("COD")}, {"FIC", "COD"});
    bd->CrearTabla("EMP1452", {Entero("COD"), Texto("NOM")}, {"COD"});
    bd->CrearTabla("EMP1006",
                   {Texto("EJE", 4), Texto("SER", 2), Entero("COD"), Texto("PAGCAJ", 1), Texto("SERCAJ", 2),
                    Entero("DOCCAJ"), Texto("CUEPAG", 12), Entero("FECPAG"), Texto("CONPAG"), Real("TOTFAC"),
                    Texto("ENMET", 1)},
                   {"EJE", "SER", "COD"});
    bd->CrearTabla("EMP1076",
                   {Texto("EJE", 4), Texto("SER", 2), Entero("DOC"), Entero("LIN"), Texto("EJEPAG", 4),
                    Texto("SERPAG", 2), Entero("DOCPAG"), Texto("CTAPAG", 12), Entero("FECPAG"), Texto("CONPAG"),
                    Real("IMPPAG"), Texto("METPAG", 1)},
                   {"EJE", "SER", "DOC", "LIN"});
    QList<TFieldDef> tipos = CamposTiposIVA();
    tipos << Texto("CLA", 1);
    bd->CrearTabla("EMP1428", tipos, {"TIP", "COD"});
    // One layout serves the four tax forms, though the tests check different columns of each:
    // MODPAG in EMP1162 and EMP1199, and CAS8, filled from IMPING, in EMP1406.
    for (const char* t : {"EMP1162", "EMP1199", "EMP1440", "EMP1406"})
      bd->CrearTabla(t,
                     {Entero("ANO"), Entero("PER"), Texto("TIPDEC", 1), Entero("PAG"), Entero("MODPAG"),
                      Texto("IBAN", 34), Real("IMPING"), Real("CAS8")},
                     {"ANO", "PER", "TIPDEC"});

    a = std::make_unique<TAplicacion>();
    a->Aplicacion = QStringLiteral("DUVURO");
    a->BDatos = QStringLiteral("EMP1");
    a->Moneda = MoEuros;
    a->RutaRaiz = QStringLiteral("/VZK");
    // This is the lowest version the tests show conversion 15 running with; at 15299 it is left
    // out. Lowering it here would break every expected list that ends in 515.
    a->VersionPrograma = 15300;
    bd->AbrirEn(*a);
    // The application calls this back to have a system table made. Only table 919 is supplied and
    // other numbers are ignored. The lambda captures the fixture and uses a, so it must not be
    // called once TearDown has released the application.
    a->CrearFichero900 = [this](int n) {
      if (n != 919) return;
      a->Fichero900[n] = TablaSistema({Entero("TIP"), Entero("COD"), Texto("NOM", 50), Entero("PRO")},
                                      QStringLiteral("TIP;COD"), {});
    };
    if (GetParam() == mbLocal) a->SepFicheros = QStringLiteral("\"");
  }
  // The application was opened on the test database, so it is released first and the database
  // after it.
  void TearDown() override {
    a.reset();
    bd.reset();
    ReiniciarEmpresaActual();
  }
  void Insertar(const QString& tabla, const QStringList& columnas, const QVariantList& valores) {
    InsertarColumnas(*bd, tabla, columnas, valores);
  }
  // The arguments are pasted into the SQL as they stand, so they must be column lists, not data.
  // An order is required because neither engine promises one; for a single COUNT(*) row the tests
  // pass "1", the first column.
  QList<QVariantList> Filas(const QString& tabla, const QString& columnas, const QString& orden) {
    return bd->Conexion()->Ejecutar(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(columnas, tabla, orden)).Filas;
  }
  // Each row becomes its values joined by "|", trimmed so that padded text compares equal on both
  // engines. A null and an empty text both come out as nothing: a record 31 without DIG reads
  // "31|".
  QStringList Leer(const QString& tabla, const QString& columnas, const QString& orden) {
    QStringList t;
    for (const QVariantList& f : Filas(tabla, columnas, orden)) {
      QStringList v;
      for (const QVariant& x : f) v << x.toString().trimmed();
      t << v.join('|');
    }
    return t;
  }
  // This returns every row of EMP1012, parameter records included, so a caller that compares the
  // whole list against markers must first drop the codes below 500.
  QStringList Marcas() { return Leer("EMP1012", "COD,DIG", "COD"); }
  std::unique_ptr<TBaseDatosPrueba> bd;
  std::unique_ptr<TAplicacion> a;

  // Enlace is the reader conversion 8 calls for the receipts link. With the empty default the
  // conversion still completes and leaves marker 508.
  void Abrir(const TLeerEnlaceRecibos& Enlace = {}) { ProcesosVersiones(*a, DatosPrincipal(), Enlace); }

  // An older company: analytic groups, budgets of two periods, plans,
  // cash-paid entries, a withholding type and tax forms with the old payment
  // column.
  void EmpresaAntigua() {
    Insertar("EMP1012", {"COD", "BDNOM", "BDGES"}, {1, "NOMINAS", ""});
    // With records 1 and 15 present, the record 20 that conversion 5 writes comes third by COD,
    // which is why the first test looks for it at position 2.
    Insertar("EMP1012", {"COD", "CONDOB"}, {15, "X"});
    Insertar("EMP1013", {"COD", "NOM"}, {"A", "Grupo A"});
    // Code XXX is taken on purpose, so the group made for budget rows without one has to move on
    // to XXY.
    Insertar("EMP1443", {"COD", "NOM"}, {"XXX", "Ocupado"});
    Insertar("EMP1017", {"GRU", "SUB", "NOM"}, {"A", 1, "Sub A1"});
    QStringList meses;
    QVariantList decimas;
    for (int m = 1; m <= 12; ++m) {
      meses << QStringLiteral("MES%1").arg(m);
      decimas << 0.1;
    }
    Insertar("EMP1091", QStringList{"EJE", "GRU", "SUB", "CTA", "NOM"} + meses,
             QVariantList{"2014", "A", 0, "600000000", "Compras"} + decimas);
    // This row has no group but shares 2014 with a row of group A. That mixture is what makes the
    // conversion give it a group of its own and mark the period as analytic.
    Insertar("EMP1091", QStringList{"EJE", "GRU", "SUB", "CTA", "NOM"} + meses,
             QVariantList{"2014", "-", 2, "700000000", "Ventas"} + decimas);
    // 2015 has only a row without group, so nothing in it is analytic: it must keep "-" and an
    // empty ANALIT.
    Insertar("EMP1091", QStringList{"EJE", "GRU", "SUB", "CTA", "NOM"} + meses,
             QVariantList{"2015", "-", 3, "600000000", "Compras"} + decimas);
    // Three rows hold two distinct FIC values, 6 and 7, so writing one plan per row instead of one
    // per file would show up as a third plan.
    Insertar("EMP1074", {"FIC", "COD"}, {6, 1});
    Insertar("EMP1074", {"FIC", "COD"}, {6, 2});
    Insertar("EMP1074", {"FIC", "COD"}, {7, 1});
    Insertar("EMP1006", {"EJE", "SER", "COD", "PAGCAJ", "SERCAJ", "DOCCAJ", "CUEPAG", "FECPAG", "CONPAG", "TOTFAC", "ENMET"},
             {"2014", "A", 4, "*", "C", 9, "570000000", 20140310, "Cobro", 121.5, ""});
    // This entry is not marked as paid in cash. It must produce no payment line and use up no
    // number: the 2015 entry after it gets LIN 2, not 3.
    Insertar("EMP1006", {"EJE", "SER", "COD", "PAGCAJ"}, {"2014", "A", 5, ""});
    Insertar("EMP1006", {"EJE", "SER", "COD", "PAGCAJ", "SERCAJ", "DOCCAJ", "CUEPAG", "FECPAG", "CONPAG", "TOTFAC", "ENMET"},
             {"2015", "A", 1, "*", "C", 2, "572000000", 20150101, "Pago", 10.0, "*"});
    Insertar("EMP1428", {"TIP", "COD", "NOM", "TIPRET", "IVAACT", "DES1", "HAS1", "TIVA1"},
             {2, 1, "PROFESIONALES", 1, 21.0, 0, 99999999, 21.0});
    // PAG holds the old payment mode and MODPAG the new one, still 0. After the conversions MODPAG
    // must equal PAG: here 2, in EMP1199 3 and in EMP1406 1.
    Insertar("EMP1162", {"ANO", "PER", "TIPDEC", "PAG", "MODPAG"}, {2014, 1, "I", 2, 0});
    Insertar("EMP1199", {"ANO", "PER", "TIPDEC", "PAG", "MODPAG"}, {2014, 2, "I", 3, 0});
    Insertar("EMP1406", {"ANO", "PER", "TIPDEC", "PAG", "MODPAG", "IMPING"}, {2014, 3, "I", 1, 0, 55.25});
  }
};

TEST_P(ConversionesVersion, UnaEmpresaAntiguaSeConvierteUnaVezConSusMarcas) {
  EmpresaAntigua();
  Abrir();
  QStringList esperadas;
  // Number 12 is missing because no marker 512 is expected; the last check of this test confirms
  // that its flag in memory stays false too.
  for (int n : {5, 6, 7, 8, 9, 10, 11, 13, 14, 15}) esperadas << QStringLiteral("%1|20150601").arg(500 + n);
  QStringList leidas = Marcas();
  leidas.removeIf([](const QString& m) { return m.section('|', 0, 0).toInt() < 500; });
  EXPECT_EQ(leidas, esperadas);
  // Conversion 5: the flags of record 20, the groups and subgroups.
  EXPECT_EQ(Leer("EMP1012", "SOPIV3,REPIV1,SOPIV4", "COD").value(2), "*||*");
  EXPECT_EQ(Leer("EMP1443", "COD,NOM", "COD"),
            QStringList({"A|Grupo A", "XXX|Ocupado", "XXY|Grupo analítica ** sin indicar **"}));
  EXPECT_EQ(Leer("EMP1447", "GRU,SUB,NOM", "GRU"), QStringList({"A|1|Sub A1"}));
  // Conversion 6 then 10: the group-less row of the mixed period takes the
  // free code, the last period keeps its "-"; twelve 0.1 make 1.20;
  // subaccount 0 became 999999.
  EXPECT_EQ(Leer("EMP1450", "EJE,GRU,SUB,CTA,TOT,ANALIT", "EJE,GRU,CTA"),
            QStringList({"2014|A|999999|600000000|1.2|*", "2014|XXY|2|700000000|1.2|*", "2015|-|3|600000000|1.2|"}));
  // Conversion 7: one plan name per distinct file.
  EXPECT_EQ(Leer("EMP1452", "COD,NOM", "COD"), QStringList({"6|PLAN 6", "7|PLAN 7"}));
  // Conversion 9: the cash-paid headers numbered over all of them.
  EXPECT_EQ(Leer("EMP1076", "EJE,SER,DOC,LIN,EJEPAG,SERPAG,DOCPAG,CTAPAG,FECPAG,CONPAG,IMPPAG,METPAG", "EJE,SER,DOC"),
            QStringList({"2014|A|4|1|2014|C|9|570000000|20140310|Cobro|121.5|",
                         "2015|A|1|2|2015|C|2|572000000|20150101|Pago|10|*"}));
  // Conversion 11: the reduced professionals' type at 15.
  EXPECT_EQ(Leer("EMP1428", "TIP,COD,NOM,TIVA1,TIPRET,CLA", "TIP,COD").value(1), "2|2|PROFESIONALES REDUCIDA|15|1|G");
  // Conversions 13 and 15: the payment mode moved, box 8 of 123.
  EXPECT_EQ(Leer("EMP1162", "MODPAG", "ANO"), QStringList({"2"}));
  EXPECT_EQ(Leer("EMP1199", "MODPAG", "ANO"), QStringList({"3"}));
  EXPECT_EQ(Leer("EMP1406", "MODPAG,CAS8", "ANO"), QStringList({"1|55.25"}));
  // The flags in memory must agree with the markers stored in the table.
  for (int n : {5, 6, 7, 8, 9, 10, 11, 13, 14, 15}) EXPECT_TRUE(DatosPrincipal().VersionesHechas[n]) << n;
  EXPECT_FALSE(DatosPrincipal().VersionesHechas[12]);
}

TEST_P(ConversionesVersion, UnaSegundaAperturaNoConvierteNada) {
  EmpresaAntigua();
  Abrir();
  const QStringList antes = Marcas();
  // Data added after the conversions stays as it is.
  Insertar("EMP1006", {"EJE", "SER", "COD", "PAGCAJ"}, {"2016", "A", 1, "*"});
  // PAG 2 with MODPAG 0 is just what the conversion would change to 2. Finding 0 afterwards proves
  // that it did not run again.
  Insertar("EMP1199", {"ANO", "PER", "TIPDEC", "PAG", "MODPAG"}, {2015, 1, "I", 2, 0});
  // A month later, a marker written again would carry 20150701 and differ from the list saved
  // before.
  FijarReloj(QDateTime(QDate(2015, 7, 1), QTime(9, 0)));
  DatosPrincipal().Reiniciar();
  Abrir();
  EXPECT_EQ(Marcas(), antes);
  // The two lines come from the first opening; the 2016 entry, though marked as paid in cash, adds
  // none.
  EXPECT_EQ(Filas("EMP1076", "COUNT(*)", "1").value(0).value(0).toInt(), 2);
  EXPECT_EQ(Leer("EMP1199", "MODPAG", "ANO"), QStringList({"3", "0"}));
}

TEST_P(ConversionesVersion, SinLaVersion15300NoSeHaceLa15) {
  EmpresaAntigua();
  a->VersionPrograma = 15299;
  Abrir();
  EXPECT_FALSE(Marcas().contains("515|20150601"));
  EXPECT_TRUE(Marcas().contains("514|20150601"));
  // Moving the payment mode of EMP1199 belongs to conversion 15, so the old 0 remains while 514
  // and those before it are done.
  EXPECT_EQ(Leer("EMP1199", "MODPAG", "ANO"), QStringList({"0"}));
}

TEST_P(ConversionesVersion, ConMarcasDeTodasNoSeConvierteNingunaNiSeAnuncia) {
  EmpresaAntigua();
  // The date is years older than the clock, yet the conversions are skipped: a marker counts by
  // being there, whatever its date.
  for (int n = 501; n <= 549; ++n) Insertar("EMP1012", {"COD", "DIG"}, {n, 20100101});
  Abrir();
  // The old company does have cash-paid entries and budgets to copy, so empty target tables mean
  // that conversions 9 and 6 were skipped, not that they found nothing.
  EXPECT_EQ(Filas("EMP1076", "COUNT(*)", "1").value(0).value(0).toInt(), 0);
  EXPECT_EQ(Filas("EMP1450", "COUNT(*)", "1").value(0).value(0).toInt(), 0);
  EXPECT_EQ(a->MensajeProceso, QStringLiteral("Procesando Versión 15"));
}

TEST_P(ConversionesVersion, ElTipoProfesionalAl15YaExistenteNoSeRepite) {
  // Name and code differ from those conversion 11 would write (it names its row PROFESIONALES
  // REDUCIDA). The row has to be recognised by what it holds, such as TIPRET 1 at 15.
  Insertar("EMP1428", {"TIP", "COD", "NOM", "TIPRET", "IVAACT", "DES1", "HAS1", "TIVA1"},
           {2, 4, "PROF. 15", 1, 15.0, 0, 99999999, 15.0});
  Abrir();
  EXPECT_EQ(Leer("EMP1428", "TIP,COD", "TIP,COD"), QStringList({"2|4"}));
  // Finding nothing to add still counts as done, so the marker is left.
  EXPECT_TRUE(Marcas().contains("511|20150601"));
}

// A conversion that fails half-way leaves no row of it and no marker: the
// start-up stops naming it, and the next opening runs it again.
TEST_P(ConversionesVersion, UnaConversionQueFallaNoDejaNadaYSeRepite) {
  EmpresaAntigua();
  const auto falla = [](QString&, QString&, QString&) -> bool {
    // A row is written before the failure so that there is something to undo; throwing straight
    // away would not show whether the conversion's partial work is rolled back.
    InsertarRegistro(12, QStringLiteral("31"));
    throw ErrorBaseDatos(QStringLiteral("fallo del motor"));
  };
  EXPECT_THROW(Abrir(falla), ErrorBaseDatos);
  EXPECT_EQ(a->MensajeProceso, QStringLiteral("Procesando Versión 8"));
  QStringList marcas = Marcas();
  // Conversions are kept one by one: number 7 was complete before 8 failed and stays, while 9,
  // after the failure, was never reached.
  EXPECT_TRUE(marcas.contains("507|20150601"));
  EXPECT_FALSE(marcas.contains("31|"));
  EXPECT_FALSE(marcas.contains("508|20150601"));
  EXPECT_FALSE(marcas.contains("509|20150601"));

  DatosPrincipal().Reiniciar();
  // This time the reader succeeds. Its three values land in SOPIV2, SOPIV3 and SOPIV4 of record
  // 31, in that order.
  Abrir([](QString& a1, QString& a2, QString& a3) {
    a1 = "S";
    a2 = "*";
    a3 = "555000000";
    return true;
  });
  EXPECT_EQ(Leer("EMP1012", "COD,SOPIV2,SOPIV3,SOPIV4", "COD").filter(QRegularExpression("^31\\|")),
            QStringList({"31|S|*|555000000"}));
  EXPECT_TRUE(Marcas().contains("508|20150601"));
  // The second opening does not stop after repeating number 8; it carries on to the last one.
  EXPECT_TRUE(Marcas().contains("515|20150601"));
}

// A receipts database attached before conversion 8 is let go before the
// link is read; once the conversion is done, a later attachment stays.
TEST_P(ConversionesVersion, LaConversion8SueltaLaBaseDeRecibosYaEnlazada) {
  int recibos = 0;
  // Application slots count from 1, so 0 can stand for "not found", and the assertion below stops
  // the test before a wrong slot is touched.
  for (int i = 1; i <= a->NumeroAplicaciones; ++i)
    if (a->Aplicaciones[i] == QLatin1String("VZKREC")) recibos = i;
  ASSERT_GT(recibos, 0);
  a->ExisteAplicacion[recibos] = true;
  // It starts as true so that the later check fails both when the database is still attached and
  // when the reader is never called.
  bool enlazadaAlLeer = true;
  Abrir([&](QString&, QString&, QString&) {
    enlazadaAlLeer = a->ExisteAplicacion[recibos];
    // The reader reports no link. The conversion counts as done all the same, and the receipts
    // database stays detached.
    return false;
  });
  EXPECT_FALSE(enlazadaAlLeer);
  EXPECT_FALSE(a->ExisteAplicacion[recibos]);
  EXPECT_TRUE(Marcas().contains("508|20150601"));

  a->ExisteAplicacion[recibos] = true;
  DatosPrincipal().Reiniciar();
  Abrir([](QString&, QString&, QString&) -> bool {
    ADD_FAILURE() << "conversion 8 ran twice";
    return false;
  });
  EXPECT_TRUE(a->ExisteAplicacion[recibos]);
}

// The 1990 books flag is cleared in the company's record 13 and in memory.
TEST_P(ConversionesVersion, LosLibrosDel90SeDesactivan) {
  Insertar("EMP1012", {"COD", "SOPIV1", "SOPIV2"}, {13, "A", "*"});
  // No opening runs in this test, so the flag in memory is set by hand to match the "*" in SOPIV2.
  // SOPIV1 of the same record must survive the clearing.
  ParametrosActual().Librosdel90 = true;
  LimpiarLibrosdel90();
  EXPECT_FALSE(ParametrosActual().Librosdel90);
  EXPECT_EQ(Leer("EMP1012", "COD,SOPIV1,SOPIV2", "COD"), QStringList({"13|A|"}));
}

// The predicate answers whether a code is taken. The search starts at XXX and advances the last
// character: with XXX and XXY taken it gives XXZ.
TEST(GrupoAnaliticaLibre, BuscaElSiguienteCaracter) {
  EXPECT_EQ(GrupoAnaliticaLibre([](const QString&) { return false; }), "XXX");
  const QStringList ocupados = {"XXX", "XXY"};
  EXPECT_EQ(GrupoAnaliticaLibre([&](const QString& c) { return ocupados.contains(c); }), "XXZ");
}

INSTANTIATE_TEST_SUITE_P(Motores, ConversionesVersion, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });


// The files the conversions read and write, made from the field catalogue
// the program ships, so that every conversion runs against the table a
// company really has.
class ConversionesTablasInstaladas : public ConversionesVersion {
 protected:
  void SetUp() override {
    // The shipped catalogue is read (by an application object of its own)
    // before the company's application object is registered.
    ASSERT_FALSE(tablas_catalogo::ColumnasInstaladas(12).isEmpty());
    ConversionesVersion::SetUp();
    // The base fixture has already made these tables with its short layouts, so they are dropped
    // and made again from the catalogue. The number is padded to three digits: 12 gives EMP1012
    // and 406 gives EMP1406. This list and the one below must match, or a table would be missing
    // or created twice.
    for (int f : {12, 13, 17, 74, 91, 162, 199, 406, 440, 443, 447, 450, 452})
      bd->Conexion()->Ejecutar(QStringLiteral("DROP TABLE EMP1%1").arg(f, 3, 10, QLatin1Char('0')));
    tablas_catalogo::CrearTablas(*bd, QStringLiteral("EMP1"), {12, 13, 17, 74, 91, 162, 199, 406, 440, 443, 447, 450, 452});
  }
};

TEST_P(ConversionesTablasInstaladas, CadaConversionTrabajaSobreSuFicheroDelCatalogo) {
  // CCC is the company's twenty-digit account, from which the IBAN expected in EMP1440 is built:
  // ES, the check digits 91, then the same twenty digits.
  Insertar("EMP1012", {"COD", "BDNOM", "CCC"}, {1, "NOM", "21000418450200051332"});
  Insertar("EMP1013", {"COD", "NOM"}, {"A", "Grupo A"});
  Insertar("EMP1017", {"GRU", "SUB", "NOM"}, {"A", 1, "Sub A1"});
  QStringList meses;
  QVariantList decimas;
  for (int m = 1; m <= 12; ++m) {
    meses << QStringLiteral("MES%1").arg(m);
    decimas << 0.1;
  }
  Insertar("EMP1091", QStringList{"EJE", "GRU", "SUB", "CTA", "NOM"} + meses,
           QVariantList{"2014", "A", 0, "600000000", "Compras"} + decimas);
  // In the catalogue FIC is a text and a plan is identified by it, unlike the numeric layout of
  // the base fixture. Two rows of BAL must still give a single plan.
  Insertar("EMP1074", {"FIC", "ETI", "NOM"}, {"BAL", "A1", "Activo"});
  Insertar("EMP1074", {"FIC", "ETI", "NOM"}, {"BAL", "A2", "Pasivo"});
  Insertar("EMP1074", {"FIC", "ETI", "NOM"}, {"PYG", "R1", "Ventas"});
  // MODPAG is not given here, whereas the old company sets it to 0; the conversion must fill it
  // from PAG in both cases.
  Insertar("EMP1162", {"ANO", "PER", "TIPDEC", "PAG"}, {2014, 1, 1, 2});
  Insertar("EMP1199", {"ANO", "PER", "TIPDEC", "PAG"}, {2014, 2, 1, 3});
  Insertar("EMP1406", {"ANO", "PER", "TIPDEC", "PAG", "IMPING"}, {2014, 3, 1, 1, 55.25});
  // Mode 2 is payment by account and receives the IBAN; the next row, with mode 1, must be left
  // without one.
  Insertar("EMP1440", {"ANO", "PER", "TIPDEC", "MODPAG"}, {2014, 1, 1, 2});
  Insertar("EMP1440", {"ANO", "PER", "TIPDEC", "MODPAG"}, {2014, 2, 1, 1});
  Abrir();
  QStringList marcas = Marcas();
  marcas.removeIf([](const QString& m) { return m.section('|', 0, 0).toInt() < 500; });
  QStringList esperadas;
  for (int n : {5, 6, 7, 8, 9, 10, 11, 13, 14, 15}) esperadas << QStringLiteral("%1|20150601").arg(500 + n);
  EXPECT_EQ(marcas, esperadas);
  // The only budget row already has a group, so no extra XXX group may appear here.
  EXPECT_EQ(Leer("EMP1443", "COD,NOM", "COD"), QStringList({"A|Grupo A"}));
  EXPECT_EQ(Leer("EMP1447", "GRU,SUB,NOM", "GRU"), QStringList({"A|1|Sub A1"}));
  EXPECT_EQ(Leer("EMP1450", "EJE,GRU,SUB,CTA,TOT,ANALIT", "EJE"), QStringList({"2014|A|999999|600000000|1.2|*"}));
  EXPECT_EQ(Leer("EMP1452", "FIC,NOM", "FIC"), QStringList({"BAL|PLAN BAL", "PYG|PLAN PYG"}));
  EXPECT_EQ(Leer("EMP1162", "MODPAG", "ANO"), QStringList({"2"}));
  EXPECT_EQ(Leer("EMP1199", "MODPAG", "ANO"), QStringList({"3"}));
  EXPECT_EQ(Leer("EMP1406", "MODPAG,CAS8", "ANO"), QStringList({"1|55.25"}));
  // Paid by account: the company's account as IBAN; otherwise none.
  EXPECT_EQ(Leer("EMP1440", "PER,IBAN", "PER"), QStringList({"1|ES9121000418450200051332", "2|"}));
}

// The derived fixture is a suite of its own to GoogleTest and needs its own instantiation. The
// tests of the base fixture are not repeated over the catalogue tables.
INSTANTIATE_TEST_SUITE_P(Motores, ConversionesTablasInstaladas, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });
}  // namespace
