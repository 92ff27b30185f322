// The deletion of a period's entries by date or document range: the
// entries of a month locked with "*" kept and counted, the normal and 'D'
// documents told apart, every series or one, an entry dated 0 deleted, the
// checks that stop the run, and a statement count per entry that does not
// grow with the period's entries.

#include "ContabilizacionPrueba.h"
#include "accounting/BorradoAsientos.h"
#include "data/Consultas.h"

namespace {

using namespace contabilizacion_prueba;

// Each test builds its entries with Asiento(), runs BorrarAsientos() and then reads the tables
// back through Quedan() and Huerfanos(), so both the choice of entries and the removal of their
// dependent rows are checked.
class BorradoAsientos : public Contabilizacion {
 protected:
  // An entry with two lines and a due date.
  void Asiento(const char* serie, int cod, int fecha, const char* dob = "") {
    // Dates are integers in year, month, day order, so 20150115 is 15 January 2015 and a numeric
    // range is also a date range.
    Insertar(6, {"EJE", "SER", "COD", "FEC", "DOB"}, {"2015", serie, cod, fecha, dob});
    for (int lin = 1; lin <= 2; ++lin)
      Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA"}, {"2015", serie, cod, lin, fecha, "57000001"});
    // The due date names its entry in DOC, not in COD as the lines do. Huerfanos() therefore reads
    // SER and DOC from table 27.
    Insertar(27, {"EJE", "SER", "DOC", "NUM", "FEC"}, {"2015", serie, cod, 1, fecha});
  }
  // The entries left, as "SER/COD".
  QStringList Quedan() {
    QStringList r;
    // The series is trimmed so that padding from an engine can't alter the text compared.
    for (const QVariantList& f : Filas(6, "SER,COD", "SER,COD")) r << f[0].toString().trimmed() + "/" + f[1].toString();
    return r;
  }
  // Lines and due dates left whose entry is gone.
  int Huerfanos() {
    // The headers still present form the reference set. Every line or due date outside it adds
    // one, so an entry deleted without its dependents would count 3: two lines and one due date.
    QSet<QString> cabeceras;
    for (const QVariantList& f : Filas(6, "SER,COD", "SER,COD")) cabeceras << f[0].toString().trimmed() + "/" + f[1].toString();
    int n = 0;
    for (const QVariantList& f : Filas(7, "SER,COD", "SER,COD"))
      if (!cabeceras.contains(f[0].toString().trimmed() + "/" + f[1].toString())) ++n;
    for (const QVariantList& f : Filas(27, "SER,DOC", "SER,DOC"))
      if (!cabeceras.contains(f[0].toString().trimmed() + "/" + f[1].toString())) ++n;
    return n;
  }
};

TEST_P(BorradoAsientos, UnMesCerradoConservaSusAsientos) {
  // The position in MES is the month: two blanks and then "*" lock March alone.
  bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET MES = ? WHERE COD = ?").arg(Tabla(20)),
                           {QStringLiteral("  *"), QStringLiteral("2015")});
  Asiento("TR", 1, 20150115);
  Asiento("TR", 2, 20150310);
  Asiento("TR", 3, 20150420);
  Asiento("TR", 4, 20150520);
  QStringList progreso;
  // TR/1 and TR/3 are in open months and go, TR/2 falls in March and stays, and TR/4 of May lies
  // outside the range. Only TR/2 counts in Dejados, because TR/4 was never selected.
  const TResultadoBorrado r = BorrarAsientos({.Periodo = "2015", .Inicial = 20150101, .Final = 20150430},
                                             [&](const QString& t) {
                                               // The callback's result is the cancel flag, so false
                                               // lets the run go on.
                                               progreso << t;
                                               return false;
                                             });
  EXPECT_TRUE(r.Error1.isEmpty());
  EXPECT_EQ(r.Borrados, 2);
  EXPECT_EQ(r.Dejados, 1);
  EXPECT_EQ(Quedan(), (QStringList{"TR/2", "TR/4"}));
  EXPECT_EQ(Huerfanos(), 0);
  // Two entries left with two lines each make 4.
  EXPECT_EQ(Cuenta(7), 4);
  // The kept TR.2 is announced too, so progress follows the selected entries and not the deleted
  // ones.
  EXPECT_EQ(progreso, (QStringList{"Documento: TR.1", "Documento: TR.2", "Documento: TR.3"}));
}

struct TCasoDoble {
  const char* nombre;
  int doble;
  const char* quedan;
};

TEST_P(BorradoAsientos, NormalesFrenteADocumentosD) {
  // Doble 1 takes all the documents, 2 those with a blank DOB and 3 those marked "*". The third
  // column lists what must survive each run.
  const TCasoDoble casos[] = {{"Todos", 1, ""}, {"Normales", 2, "TR/3"}, {"D", 3, "TR/1,TR/2,TR/4"}};
  for (const TCasoDoble& c : casos) {
    // The three cases share one database, so the rows an earlier case left are removed before the
    // same codes are inserted again.
    bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(6)));
    bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(7)));
    bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(27)));
    Asiento("TR", 1, 20150115, "");
    Asiento("TR", 2, 20150116, " ");
    Asiento("TR", 3, 20150117, "*");
    // In SQL a null matches neither DOB='' nor DOB=' ', so this entry goes with the normal ones
    // only if the filter tests for null as well.
    Insertar(6, {"EJE", "SER", "COD", "FEC"}, {"2015", "TR", 4, 20150118});  // DOB null
    const TResultadoBorrado r =
        BorrarAsientos({.Periodo = "2015", .Doble = c.doble, .Inicial = 20150101, .Final = 20151231});
    const QString quedan = QString::fromLatin1(c.quedan);
    // Splitting an empty string gives a list with one empty item, which would not equal the empty
    // list Quedan() returns, hence the separate branch.
    EXPECT_EQ(Quedan(), quedan.isEmpty() ? QStringList() : quedan.split(',')) << c.nombre;
    EXPECT_EQ(Huerfanos(), 0) << c.nombre;
    // Entries left out by the Doble filter are not counted as kept; that count is for locked
    // months.
    EXPECT_EQ(r.Dejados, 0) << c.nombre;
  }
}

TEST_P(BorradoAsientos, PorDocumentoYSerie) {
  // Adding the code to 20150101 still gives a January date: code 9 is 20150110 and code 21 is
  // 20150122.
  for (int cod : {9, 10, 15, 20, 21}) Asiento("TR", cod, 20150101 + cod);
  for (int cod : {10, 30}) Asiento("AB", cod, 20151201);
  TResultadoBorrado r =
      BorrarAsientos({.Periodo = "2015", .Serie = "TR", .PorDocumento = true, .Inicial = 10, .Final = 20});
  // Both ends of the range are included: 10, 15 and 20 go, while AB/10 stays because of its
  // series.
  EXPECT_EQ(r.Borrados, 3);
  EXPECT_EQ(Quedan(), (QStringList{"AB/10", "AB/30", "TR/9", "TR/21"}));
  // Every series with an empty one.
  r = BorrarAsientos({.Periodo = "2015", .PorDocumento = true, .Inicial = 1, .Final = 10});
  // The two are AB/10 and TR/9; AB/30 and TR/21 lie above the final number.
  EXPECT_EQ(r.Borrados, 2);
  EXPECT_EQ(Quedan(), (QStringList{"AB/30", "TR/21"}));
  EXPECT_EQ(Huerfanos(), 0);
}

TEST_P(BorradoAsientos, UnAsientoDeFechaCeroSeBorra) {
  // Twelve asterisks lock the whole year, so only an entry without a month can be deleted.
  bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET MES = ? WHERE COD = ?").arg(Tabla(20)),
                           {QStringLiteral("************"), QStringLiteral("2015")});
  Asiento("TR", 1, 0);
  Asiento("TR", 2, 20150610);
  // The selection goes by document because a date range can't start at 0: an initial value of 0
  // stops the run, as the next test checks.
  const TResultadoBorrado r = BorrarAsientos({.Periodo = "2015", .PorDocumento = true, .Inicial = 1, .Final = 2});
  EXPECT_EQ(r.Borrados, 1);
  EXPECT_EQ(r.Dejados, 1);
  EXPECT_EQ(Quedan(), QStringList{"TR/2"});
}

TEST_P(BorradoAsientos, ComprobacionesQueDetienenElBorrado) {
  Asiento("TR", 1, 20150115);
  const struct {
    // Each case breaks a single condition, so the message can be traced to it. Only the closed
    // period fills the second text.
    TPeticionBorrado p;
    const char* error1;
    const char* error2;
  } casos[] = {
      {{.Periodo = "", .Inicial = 1, .Final = 2}, kFaltanDatosBorrado, ""},
      {{.Periodo = "2015", .Inicial = 0, .Final = 20151231}, kFaltanDatosBorrado, ""},
      {{.Periodo = "2015", .Inicial = 20150101, .Final = 0}, kFaltanDatosBorrado, ""},
      {{.Periodo = "2014", .Inicial = 20140101, .Final = 20141231}, kPeriodoCerradoBorrado1, kPeriodoCerradoBorrado2},
  };
  for (const auto& c : casos) {
    const TResultadoBorrado r = BorrarAsientos(c.p);
    EXPECT_EQ(r.Error1, QString::fromUtf8(c.error1));
    EXPECT_EQ(r.Error2, QString::fromUtf8(c.error2));
    EXPECT_EQ(r.Borrados, 0);
  }
  // One check after the loop is enough, since a deletion in any of the cases would have removed
  // TR/1.
  EXPECT_EQ(Quedan(), QStringList{"TR/1"});
}

TEST_P(BorradoAsientos, CancelarConservaElAsientoMostrado) {
  for (int cod = 1; cod <= 3; ++cod) Asiento("TR", cod, 20150110);
  int vistos = 0;
  // The callback runs before the entry it shows is deleted. Returning true at the second call
  // leaves TR/2 in place and TR/3 unreached, while the deletion of TR/1 stands.
  const TResultadoBorrado r =
      BorrarAsientos({.Periodo = "2015", .Inicial = 20150101, .Final = 20151231}, [&](const QString&) { return ++vistos == 2; });
  EXPECT_TRUE(r.Cancelado);
  EXPECT_EQ(r.Borrados, 1);
  EXPECT_EQ(Quedan(), (QStringList{"TR/2", "TR/3"}));
}

// One query over the headers, then a fixed number of statements per entry.
TEST_P(BorradoAsientos, LasSentenciasPorAsientoNoCrecenConElPeriodo) {
  const auto medir = [&](int n) {
    bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(6)));
    for (int cod = 1; cod <= n; ++cod) Asiento("TR", cod, 20150110);
    // The counter is read after the entries are inserted, so the difference covers the deletion
    // alone.
    const int antes = bd->Conexion()->SentenciasEjecutadas;
    const TResultadoBorrado r = BorrarAsientos({.Periodo = "2015", .Inicial = 20150101, .Final = 20151231});
    EXPECT_EQ(r.Borrados, n);
    return bd->Conexion()->SentenciasEjecutadas - antes;
  };
  medir(1);  // the files opened once
  const int dos = medir(2);
  const int doce = medir(12);
  // With a fixed cost f and a cost e per entry, both sides equal 10 * e. For f = 1 and e = 5 that
  // is 61 - 11 = 10 * (11 - 6). A cost per entry that grew with the period would break the
  // equality.
  EXPECT_EQ(doce - dos, 10 * (dos - medir(1)));
  EXPECT_EQ(Cuenta(6), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, BorradoAsientos, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

// The selection of the entries to delete on SQL Server: the normal
// documents of a series by document number, every outside value bound.
TEST(SentenciasBorradoAsientos, LaSeleccionEnSqlServer) {
  TPeticionBorrado b;
  b.Periodo = QStringLiteral("2024");
  // The quote and the statement inside the series must come back unchanged among the values and
  // never appear in the SQL text.
  b.Serie = QStringLiteral("A'; DELETE FROM EMP1006--");
  b.Doble = 2;
  b.PorDocumento = true;
  b.Inicial = 10;
  b.Final = 20;
  TPeticionConsulta p;
  p.Forma = fcSQL;
  p.Tabla = "EMP1006";
  p.Campos = "EJE,SER,COD,FEC";
  p.Orden = "EJE,SER,COD";
  p.Filtro = FiltroBorradoAsientos(b);
  const TSentenciaConsulta c = ConstruirConsulta(p);
  QStringList v;
  for (const QVariant& x : c.Valores) v << x.toString();
  EXPECT_EQ(c.SQL.toStdString(),
            "SELECT EJE,SER,COD,FEC FROM EMP1006\nWHERE EJE=? AND SER=? AND (DOB='' OR DOB=' ' OR DOB IS NULL) AND "
            "COD>=? AND COD<=?\nORDER BY EJE,SER,COD");
  EXPECT_EQ(v.join('|'), "2024|A'; DELETE FROM EMP1006--|10|20");
  // The same request is reused with other choices: Doble 3 binds the DOB value, the empty series
  // drops the SER condition, and PorDocumento false moves the range from COD to FEC.
  b.Doble = 3;
  b.PorDocumento = false;
  b.Serie.clear();
  b.Inicial = 20240101;
  b.Final = 20240131;
  p.Filtro = FiltroBorradoAsientos(b);
  const TSentenciaConsulta d = ConstruirConsulta(p);
  EXPECT_EQ(d.SQL.toStdString(),
            "SELECT EJE,SER,COD,FEC FROM EMP1006\nWHERE EJE=? AND DOB=? AND FEC>=? AND FEC<=?\nORDER BY EJE,SER,COD");
}

}  // namespace
