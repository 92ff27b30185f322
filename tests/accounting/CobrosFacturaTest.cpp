// The collection entries typed with an invoice and the bank matching of an
// invoice's lines, on the local engine and Firebird: the matching groups
// dissolved whole, a recorded collection entry deleted only while it is
// still one, and a collection numbered from its proposal on.

#include "ContabilizacionPrueba.h"

#include "accounting/CobrosFactura.h"
#include "accounting/ComprobacionesAsiento.h"

namespace {

using namespace contabilizacion_prueba;

// Checks how collection entries are recorded, renumbered and deleted, and how bank matchings are
// undone, by seeding rows straight into the numbered tables, calling the accounting functions and
// reading the tables back. Tables 6 and 7 hold an entry's header and lines, joined by period,
// series and number. Table 94 holds matching rows grouped by NUMPUN, and LINPUN on a table 7 line
// must agree with them. Where a test opens a TransaccionAsiento, Confirmar has to run before the
// block closes for its writes to be there for the later checks.
class CobrosFactura : public Contabilizacion {
 protected:
  // An entry (2015, serie, doc) with lines 1 and 2 on 572000001 and
  // 430000001, TIPINT tipint.
  void Asiento(const QString& serie, int doc, int tipint) {
    Insertar(6, {"EJE", "SER", "COD", "FEC", "DES", "TIPINT", "ASITIP", "DEB", "HAB"},
             {"2015", serie, doc, 20150310, "Cobro", tipint, 0, 100.0, 100.0});
    for (int lin : {1, 2})
      Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB", "LINPUN"},
               {"2015", serie, doc, lin, 20150310, lin == 1 ? "572000001" : "430000001", lin == 1 ? 100.0 : 0.0,
                lin == 2 ? 100.0 : 0.0, 0});
  }
  // Builds both kinds of row. A statement line carries "*" in PUN and null SER, DOC and LINDET,
  // while a ledger row has a null PUN and points at a table 7 line through those three columns.
  void Punteo94(int lin, int numpun, const QVariant& pun, const QVariant& ser, const QVariant& doc,
                const QVariant& lindet) {
    Insertar(94, {"EJE", "CTA", "LIN", "NUMPUN", "PUN", "SER", "DOC", "LINDET"},
             {"2015", "572000001", lin, numpun, pun, ser, doc, lindet});
  }
  // Sets the mark in table 7 alone, so a matching row in table 94 must be added separately for the
  // two tables to agree. The period is not filtered, which works because the seeded entries are
  // all in 2015.
  void Marcar(const QString& serie, int doc, int lin) {
    bd->Conexion()->Ejecutar(
        QStringLiteral("UPDATE \"%1\" SET LINPUN=1 WHERE SER=? AND COD=? AND LIN=?").arg(Tabla(7)),
        {serie, doc, lin});
  }
  // A missing line also gives 0, because value(0) on an empty result falls back to a default. A 0
  // therefore shows that no mark is left, not that the line still exists.
  int Linpun(const QString& serie, int doc, int lin) {
    return bd->Conexion()
        ->Ejecutar(QStringLiteral("SELECT LINPUN FROM \"%1\" WHERE SER=? AND COD=? AND LIN=?").arg(Tabla(7)),
                   {serie, doc, lin})
        .Filas.value(0)
        .value(0)
        .toInt();
  }
  // A null PUN turns into empty text, so a ledger row of group 8 reads "100003 8 " with a trailing
  // space that the expected lists must keep.
  QStringList Filas94() {
    QStringList r;
    for (const QVariantList& f : Filas(94, "LIN,NUMPUN,PUN", "LIN"))
      r << QStringLiteral("%1 %2 %3").arg(f[0].toInt()).arg(f[1].toInt()).arg(f[2].toString().trimmed());
    return r;
  }
  // Group 7 on 572000001: statement line 5, ledger rows pointing at the
  // collection entry (C, 5) line 1 and another entry (B, 9) line 2; group
  // 8 is another match of statement line 6 that must stay.
  void Grupos() {
    Asiento("A", 12, 1);
    Asiento("C", 5, 13);
    Asiento("B", 9, 0);
    Marcar("C", 5, 1);
    Marcar("B", 9, 2);
    Marcar("B", 9, 1);
    Punteo94(5, 7, "*", QVariant(), QVariant(), QVariant());
    Punteo94(6, 8, "*", QVariant(), QVariant(), QVariant());
    Punteo94(100001, 7, QVariant(), "C", 5, 1);
    Punteo94(100002, 7, QVariant(), "B", 9, 2);
    Punteo94(100003, 8, QVariant(), "B", 9, 1);
  }
};

TEST_P(CobrosFactura, DeshacerPunteoDisuelveElGrupoEntero) {
  Grupos();
  {
    TransaccionAsiento t(true);
    // The key (C, 5) leads through row 100001 to group 7. The second key has an empty period and a
    // number that Grupos never seeds, so it must not alter the outcome.
    DeshacerPunteoFactura(QStringLiteral("2015"), QStringLiteral("A"), 12,
                          {TClaveAsientoCobro{QStringLiteral("2015"), QStringLiteral("C"), 5},
                           TClaveAsientoCobro{QString(), QStringLiteral("C"), 9}});
    t.Confirmar();
  }
  EXPECT_EQ(Filas94(), (QStringList{"5 0 ", "6 8 *", "100003 8 "}));
  EXPECT_EQ(Linpun("C", 5, 1), 0);
  EXPECT_EQ(Linpun("B", 9, 2), 0) << "another entry's line in the same group is unmarked too";
  EXPECT_EQ(Linpun("B", 9, 1), 1) << "a line of another group keeps its match";
}

// An entry's own matchings undone (the entry screen's re-save or delete):
// the group is dissolved whole and every line it marked is free again, the
// entry's own line included.
TEST_P(CobrosFactura, DeshacerPunteoDelAsientoLiberaTambienSuPropiaLinea) {
  Grupos();
  {
    TransaccionAsiento t(true);
    DeshacerPunteo(QStringLiteral("2015"), QStringLiteral("C"), 5);
    t.Confirmar();
  }
  EXPECT_EQ(Filas94(), (QStringList{"5 0 ", "6 8 *", "100003 8 "}));
  EXPECT_EQ(Linpun("C", 5, 1), 0) << "the entry's own line";
  // The call names only (C, 5); this line is freed because it shares NUMPUN 7 with it.
  EXPECT_EQ(Linpun("B", 9, 2), 0);
  EXPECT_EQ(Linpun("B", 9, 1), 1) << "a line of another group keeps its match";
}

// (B, 9) is an ordinary entry that took a recorded collection number: its
// matching is not the invoice's to undo.
TEST_P(CobrosFactura, DeshacerPunteoRespetaUnAsientoDeOtroOrigen) {
  Grupos();
  const QStringList antes = Filas94();
  DeshacerPunteoFactura(QStringLiteral("2015"), QStringLiteral("A"), 12,
                        {TClaveAsientoCobro{QStringLiteral("2015"), QStringLiteral("B"), 9}});
  // (B, 9) has TIPINT 0, so being listed as a collection of the invoice is not enough for its
  // groups to be touched.
  EXPECT_EQ(Filas94(), antes);
  EXPECT_EQ(Linpun("B", 9, 1), 1);
  EXPECT_EQ(Linpun("B", 9, 2), 1);
}

TEST_P(CobrosFactura, DeshacerPunteoSinLineasPunteadasNoTocaNada) {
  Grupos();
  const QStringList antes = Filas94();
  // With no collection keys the call must change nothing, even though the invoice exists and group
  // 7 is still in place.
  DeshacerPunteoFactura(QStringLiteral("2015"), QStringLiteral("A"), 12, {});
  EXPECT_EQ(Filas94(), antes);
  EXPECT_EQ(Linpun("C", 5, 1), 1);
}

TEST_P(CobrosFactura, SoloSeBorraElAsientoDeCobroQueSigueSiendolo) {
  Asiento("C", 5, 13);
  Asiento("C", 6, 0);
  // Gives the ordinary entry (C, 6) a row in table 27 under the same key, so that a refused
  // deletion can be shown to spare it too.
  Insertar(27, {"EJE", "SER", "DOC", "NUM", "IMP"}, {"2015", "C", 6, 1, 100.0});
  {
    TransaccionAsiento t(true);
    EXPECT_TRUE(BorrarAsientoCobro({QStringLiteral("2015"), QStringLiteral("C"), 5}));
    EXPECT_FALSE(BorrarAsientoCobro({QStringLiteral("2015"), QStringLiteral("C"), 6}))
        << "an ordinary entry that reused the number";
    // Number 7 was never seeded: an entry that does not exist gives false, the same answer as one
    // that is no longer a collection.
    EXPECT_FALSE(BorrarAsientoCobro({QStringLiteral("2015"), QStringLiteral("C"), 7}));
    t.Confirmar();
  }
  const QList<QVariantList> cabeceras = Filas(6, "SER,COD", "SER,COD");
  ASSERT_EQ(cabeceras.size(), 1);
  EXPECT_EQ(cabeceras[0][1].toInt(), 6);
  // Four lines were seeded, two per entry; the two left belong to (C, 6).
  EXPECT_EQ(Cuenta(7), 2);
  EXPECT_EQ(Cuenta(27), 1);
}

TEST_P(CobrosFactura, AsientoDeCobroDeUnaFacturaEmitida) {
  TAsientoCobro c;
  c.Emitida = true;
  c.Periodo = QStringLiteral("2015");
  c.Serie = QStringLiteral("C");
  c.Documento = 5;
  c.Fecha = 20150310;
  c.Concepto = QStringLiteral("Cobro N/Fra. Nº 123");
  c.Importe = 1210;
  c.SubcuentaCobro = QStringLiteral("570000001");
  c.CuentaCP = QStringLiteral("430000001");
  c.Tercero = QStringLiteral("T7");
  {
    TransaccionAsiento t(true);
    ASSERT_EQ(GrabarAsientoCobro(c), 0) << c.TextoIncidencias.toStdString();
    t.Confirmar();
  }
  // Documento is both input and output. The proposed number was free, so it comes back unchanged.
  EXPECT_EQ(c.Documento, 5);
  const QList<QVariantList> cab = Filas(6, "EJE,SER,COD,ASITIP,TIPINT,DEB,HAB,DES", "COD");
  ASSERT_EQ(cab.size(), 1);
  EXPECT_EQ(cab[0][3].toInt(), 0);
  EXPECT_EQ(cab[0][4].toInt(), 13);
  EXPECT_EQ(Centimos(cab[0][5]), 121000);
  EXPECT_EQ(Centimos(cab[0][6]), 121000);
  EXPECT_EQ(cab[0][7].toString().trimmed(), QStringLiteral("Cobro N/Fra. Nº 123"));
  QStringList lineas;
  for (const QVariantList& l : Filas(7, "COD,LIN,CTA,DEB,HAB,CONTRA,TER", "LIN"))
    lineas << QStringLiteral("%1/%2 %3 %4 %5 %6 %7")
                  .arg(l[0].toInt())
                  .arg(l[1].toInt())
                  .arg(l[2].toString().trimmed())
                  .arg(Centimos(l[3]))
                  .arg(Centimos(l[4]))
                  .arg(l[5].toString().trimmed(), l[6].toString().trimmed());
  EXPECT_EQ(lineas, (QStringList{"5/1 570000001 121000 0 430000001 T7", "5/2 430000001 0 121000 570000001 "}));
}

TEST_P(CobrosFactura, PagoDeUnaFacturaRecibida) {
  TAsientoCobro c;
  c.Emitida = false;
  c.Periodo = QStringLiteral("2015");
  c.Serie = QStringLiteral("C");
  c.Documento = 2;
  c.Fecha = 20150310;
  c.Concepto = QStringLiteral("Pago S/Fra. Nº 9");
  c.Importe = 50.5;
  c.SubcuentaCobro = QStringLiteral("572000001");
  c.CuentaCP = QStringLiteral("400000001");
  ASSERT_EQ(GrabarAsientoCobro(c), 0);
  QStringList lineas;
  for (const QVariantList& l : Filas(7, "LIN,CTA,DEB,HAB", "LIN"))
    lineas << QStringLiteral("%1 %2 %3 %4").arg(l[0].toInt()).arg(l[1].toString().trimmed()).arg(Centimos(l[2])).arg(
                  Centimos(l[3]));
  // A received invoice swaps the sides: the counterparty is debited first and the payment account
  // credited second, so 50.5 appears as 5050 cents on both.
  EXPECT_EQ(lineas, (QStringList{"1 400000001 5050 0", "2 572000001 0 5050"}));
}

// Another workstation took the proposed number meanwhile: the collection
// moves on to the next free number and says which.
TEST_P(CobrosFactura, NumeroTomadoEntretantoPasaAlSiguiente) {
  Asiento("C", 5, 0);
  TAsientoCobro c;
  c.Periodo = QStringLiteral("2015");
  c.Serie = QStringLiteral("C");
  c.Documento = 5;
  c.Fecha = 20150310;
  c.Concepto = QStringLiteral("Cobro");
  c.Importe = 10;
  c.SubcuentaCobro = QStringLiteral("570000001");
  c.CuentaCP = QStringLiteral("430000001");
  {
    TransaccionAsiento t(true);
    ASSERT_EQ(GrabarAsientoCobro(c), 0);
    t.Confirmar();
  }
  EXPECT_EQ(c.Documento, 6);
  const QList<QVariantList> otro = Filas(6, "COD,TIPINT,DES", "COD");
  ASSERT_EQ(otro.size(), 2);
  EXPECT_EQ(otro[0][1].toInt(), 0) << "the other workstation's entry is untouched";
  EXPECT_EQ(otro[0][2].toString().trimmed(), QStringLiteral("Cobro"));
  EXPECT_EQ(otro[1][0].toInt(), 6);
  EXPECT_EQ(otro[1][1].toInt(), 13);
  // Two lines per entry make four, so the new lines were neither lost nor written over those of
  // number 5.
  EXPECT_EQ(Filas(7, "COUNT(*)", "1").value(0).value(0).toInt(), 4);
}

TEST_P(CobrosFactura, MesBloqueadoRechazaSinEscribir) {
  TAsientoCobro c;
  c.Periodo = QStringLiteral("2014");
  c.Serie = QStringLiteral("C");
  c.Documento = 1;
  c.Fecha = 20140310;
  c.Importe = 10;
  c.SubcuentaCobro = QStringLiteral("570000001");
  c.CuentaCP = QStringLiteral("430000001");
  // The refusal arrives as a nonzero result with text in TextoIncidencias, not as an exception, so
  // callers have to check the return value.
  EXPECT_NE(GrabarAsientoCobro(c), 0);
  EXPECT_FALSE(c.TextoIncidencias.isEmpty());
  EXPECT_EQ(Cuenta(6), 0);
  EXPECT_EQ(Cuenta(7), 0);
}

// A refused second line leaves nothing of the entry once the caller's
// transaction rolls back.
TEST_P(CobrosFactura, LineaRechazadaNoDejaNada) {
  Rechazar(7, QStringLiteral("NEW.LIN = 2"));
  TAsientoCobro c;
  c.Periodo = QStringLiteral("2015");
  c.Serie = QStringLiteral("C");
  c.Documento = 1;
  c.Fecha = 20150310;
  c.Importe = 10;
  c.SubcuentaCobro = QStringLiteral("570000001");
  c.CuentaCP = QStringLiteral("430000001");
  {
    TransaccionAsiento t(true);
    // A database error leaves the function as an exception. Confirmar is never reached, so closing
    // the block rolls back, and the counts are taken after that.
    EXPECT_THROW(GrabarAsientoCobro(c), ErrorBaseDatos);
  }
  EXPECT_EQ(Cuenta(6), 0);
  EXPECT_EQ(Cuenta(7), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, CobrosFactura, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           // Any engine other than mbLocal is named Firebird. Test names must be
                           // unique within the suite, so adding another engine to the values needs
                           // its own name here.
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
