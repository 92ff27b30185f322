// The journal entries of a treasury document, on the local engine and
// Firebird: one two-line entry per stored line, numbers taken meanwhile
// giving way, only the document's own entries removed, a refused posting
// leaving nothing written, and the balance beside a line.

#include "ContabilizacionPrueba.h"
#include "accounting/Tesoreria.h"
#include "support/MensajesGuionados.h"

using namespace contabilizacion_prueba;

namespace {

// Adds files 30 and 31 to the base accounting fixture, so that a test can store treasury lines,
// post them and read the resulting entries back as short strings. File 6 holds the entry headers,
// file 7 their lines and file 25 the analytic rows.
class Tesoreria : public Contabilizacion {
 protected:
  void SetUp() override {
    Contabilizacion::SetUp();
    // A fatal failure in the base SetUp only returns from that function. Without this check the
    // tables would be created on a database that may not have been opened.
    if (HasFatalFailure()) return;
    tablas_catalogo::CrearTablas(*bd, QStringLiteral("EMP1"), {30, 31});
    Mensajes().Limpiar();
  }
  void TearDown() override {
    Mensajes().Limpiar();
    Contabilizacion::TearDown();
  }
  void Linea(const char* eje, int cod, int lin, int doc, int fec, const char* cta, const char* con, double ing,
             double car, const char* gru = "") {
    // COD is the number of the treasury document, while DOC is the number its line asks for as an
    // entry. SUBEXP becomes 1 only when a group is given, so an empty GRUEXP goes with a 0.
    Insertar(31, {"EJE", "COD", "LIN", "SER", "DOC", "FEC", "CTA", "CON", "ING", "CAR", "GRUEXP", "SUBEXP"},
             {eje, cod, lin, "T", doc, fec, cta, con, ing, car, gru, *gru ? 1 : 0});
  }
  // An entry header straight into file 6.
  void Cabecera(const char* eje, int cod, int tipint, int claop) {
    // TIPINT and CLAOP tell whose entry this is: 2 with the document's code marks a treasury
    // posting, 0 and 0 one that came from elsewhere.
    Insertar(6, {"EJE", "SER", "COD", "FEC", "DES", "TIPINT", "CLAOP", "DEB", "HAB"},
             {eje, "T", cod, 20150110, "OTRO", tipint, claop, 1.0, 1.0});
    // One line goes with each header, so counting file 7 shows whether the lines left together
    // with their header.
    Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB"}, {eje, "T", cod, 1, 20150110, "570000001", 1.0, 0.0});
  }
  // "FEC DES DEB HAB TIPINT CLAOP" of an entry header.
  QString Asiento(int cod) {
    // The search goes by COD alone and returns the first match. An entry that does not exist gives
    // a null string, which compares equal to QString() in the removal test. Amounts are in cents,
    // so 123.45 reads 12345.
    for (const QVariantList& c : Filas(6, "COD,FEC,DES,DEB,HAB,TIPINT,CLAOP", "COD"))
      if (c[0].toInt() == cod)
        return QStringLiteral("%1 %2 %3 %4 %5 %6")
            .arg(c[1].toInt())
            .arg(c[2].toString().trimmed())
            .arg(Centimos(c[3]))
            .arg(Centimos(c[4]))
            .arg(c[5].toInt())
            .arg(c[6].toInt());
    return QString();
  }
  QList<int> Documentos() {
    QList<int> r;
    for (const QVariantList& l : Filas(31, "DOC", "EJE,COD,LIN")) r << l[0].toInt();
    return r;
  }
};

TEST_P(Tesoreria, EachLineBecomesAnEntryOfTwoLinesAgainstTheBankSubaccount) {
  Linea("2015", 1, 1, 42, 20150115, "628000001", "COMPANIA ELECTRICA SA", 0.0, 123.45);
  Linea("2015", 1, 2, 43, 20150131, "430000001", "", 500.0, 0.0, "G1");
  TransaccionAsiento t(true);
  // False means that no line had to change its number, the opposite of the case where 15 is
  // already taken.
  EXPECT_FALSE(ContabilizarTesoreria(QStringLiteral("2015"), 1, QStringLiteral("572000001"), false));
  t.Confirmar();
  EXPECT_EQ(Asiento(42), QStringLiteral("20150115 COMPANIA ELECTRICA SA 12345 12345 2 1"));
  EXPECT_EQ(Lineas(QStringLiteral("T"), 42),
            (QStringList{"1 572000001 COMPANIA ELECTRICA SA 628000001 H 12345",
                         "2 628000001 COMPANIA ELECTRICA SA 572000001 D 12345"}));
  // The empty concept leaves two spaces in a row between the date and the amounts.
  EXPECT_EQ(Asiento(43), QStringLiteral("20150131  50000 50000 2 1"));
  EXPECT_EQ(Lineas(QStringLiteral("T"), 43),
            (QStringList{"1 572000001  430000001 D 50000", "2 430000001  572000001 H 50000"}));
  // The analytic group of the line goes with the counterpart's line.
  const QList<QVariantList> analitica = Filas(25, "COD,LIN,GRU,SUB,CTA,IMPDEB,IMPHAB", "COD,LIN");
  ASSERT_EQ(analitica.size(), 1);
  EXPECT_EQ(analitica[0][0].toInt(), 43);
  EXPECT_EQ(analitica[0][2].toString().trimmed(), QStringLiteral("G1"));
  EXPECT_EQ(analitica[0][4].toString().trimmed(), QStringLiteral("430000001"));
  // Adding both sides checks the amount without fixing which of them carries it.
  EXPECT_EQ(Centimos(analitica[0][5]) + Centimos(analitica[0][6]), 50000);
  ComprobarCuadre();
}

TEST_P(Tesoreria, ANumberTakenMeanwhileGivesWayAndTheLineKeepsTheNewOne) {
  Cabecera("2015", 15, 0, 0);  // saved on another workstation
  // Entry 15 exists, so this line moves to 16. That takes the number the next line asked for, and
  // the next line moves on to 17.
  Linea("2015", 1, 1, 15, 20150115, "628000001", "UNO", 0.0, 10.0);
  Linea("2015", 1, 2, 16, 20150116, "628000001", "DOS", 0.0, 20.0);
  TransaccionAsiento t(true);
  EXPECT_TRUE(ContabilizarTesoreria(QStringLiteral("2015"), 1, QStringLiteral("572000001"), false));
  t.Confirmar();
  EXPECT_EQ(Documentos(), (QList<int>{16, 17}));
  EXPECT_EQ(Asiento(15), QStringLiteral("20150110 OTRO 100 100 0 0"));
  EXPECT_EQ(Asiento(16), QStringLiteral("20150115 UNO 1000 1000 2 1"));
  EXPECT_EQ(Asiento(17), QStringLiteral("20150116 DOS 2000 2000 2 1"));
}

TEST_P(Tesoreria, OnlyTheDocumentsOwnEntriesAreRemoved) {
  Linea("2015", 1, 1, 42, 20150115, "628000001", "UNO", 0.0, 10.0);
  Linea("2015", 1, 2, 43, 20150116, "628000001", "DOS", 0.0, 20.0);
  Linea("2015", 1, 3, 44, 20150117, "628000001", "TRES", 0.0, 30.0);
  Cabecera("2015", 42, 2, 1);  // this document's
  Cabecera("2015", 43, 0, 0);  // typed on screen 6 under a reused number
  Cabecera("2015", 44, 2, 7);  // another treasury document's
  {
    TransaccionAsiento t(true);
    BorrarAsientosTesoreria(QStringLiteral("2015"), 1);
    t.Confirmar();
  }
  EXPECT_EQ(Asiento(42), QString());
  EXPECT_EQ(Asiento(43), QStringLiteral("20150110 OTRO 100 100 0 0"));
  EXPECT_EQ(Asiento(44), QStringLiteral("20150110 OTRO 100 100 2 7"));
  // Three headers were stored with one line each, and removing entry 42 leaves two lines.
  EXPECT_EQ(Cuenta(7), 2);
}

TEST_P(Tesoreria, ARefusedPostingLeavesNothingWritten) {
  // April 2016 is locked.
  Linea("2016", 1, 1, 1, 20160310, "628000001", "MARZO", 0.0, 10.0);
  Linea("2016", 1, 2, 2, 20160410, "628000001", "ABRIL", 0.0, 20.0);
  // The March line could be posted by itself, so an equal snapshot afterwards shows that refusing
  // April keeps March out too.
  const QStringList antes = Todo();
  try {
    // The exception leaves this block before Confirmar, so the transaction object is destroyed
    // unconfirmed.
    TransaccionAsiento t(true);
    ContabilizarTesoreria(QStringLiteral("2016"), 1, QStringLiteral("572000001"), false);
    t.Confirmar();
    ADD_FAILURE() << "posted";
  } catch (const ErrorBaseDatos& e) {
    EXPECT_FALSE(e.Mensaje().isEmpty());
  }
  EXPECT_EQ(Todo(), antes);
}

TEST_P(Tesoreria, TheBalanceBesideALine) {
  Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB", "DOB"}, {"2015", "T", 1, 1, 20150110, "430000001", 100.10, 0.0, ""});
  Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB", "DOB"}, {"2015", "T", 2, 1, 20150220, "430000001", 0.0, 30.05, " "});
  Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB", "DOB"}, {"2015", "T", 3, 1, 20150120, "430000001", 5.0, 0.0, "*"});
  // Its date falls inside January 2015, so only the year in EJE can keep these 7.00 out of the
  // balance.
  Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB", "DOB"}, {"2016", "T", 1, 1, 20150120, "430000001", 7.0, 0.0, ""});
  struct Caso {
    int Opcion;
    bool Doble;
    qint64 Saldo;
  };
  // Option 0 gives no balance. Option 1 stops at the line's date: 100.10. Option 2 takes the whole
  // year: 100.10 - 30.05 = 70.05. Doble adds the 5.00 marked with an asterisk, giving 105.10 and
  // 75.05.
  for (const Caso& c : {Caso{0, false, 0}, Caso{1, false, 10010}, Caso{2, false, 7005}, Caso{1, true, 10510},
                        Caso{2, true, 7505}})
    EXPECT_EQ(Centimos(SaldoCuentaTesoreria(QStringLiteral("2015"), QStringLiteral("430000001"), 20150131, c.Opcion,
                                            c.Doble)),
              c.Saldo)
        << c.Opcion << " " << c.Doble;
}

const auto kNombre = [](const ::testing::TestParamInfo<TMotorBD>& i) {
  return std::string(i.param == mbLocal ? "Local" : "Firebird");
};
INSTANTIATE_TEST_SUITE_P(Motores, Tesoreria, ::testing::Values(mbLocal, mbFirebird), kNombre);

}  // namespace
