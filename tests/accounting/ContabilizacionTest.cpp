// Journal entries and invoices posted into the ledger files of a company
// on the local engine and Firebird: the rows written, their balance to the
// cent, the refusals, the removal of an entry and the posting guard.

#include "ContabilizacionPrueba.h"

namespace {

using namespace contabilizacion_prueba;

// ---- Journal entries ----

TEST_P(Contabilizacion, GrabarAsientoRechazaEnSuOrden) {
  // The expected codes are 1 for no date, 2 for no period, 3 for a closed period or month and 4
  // for no series, tested in that order. The row of 2014 with an empty series shows it: both
  // faults are present and the answer is 3, not 4. The rows of March 2016 differ only in type, and
  // type 0 alone gets through.
  struct TCaso {
    int fecha;
    const char* serie;
    int tipo;
    bool simulacion;
    int resultado;
    const char* texto;
  } casos[] = {
      {0, "A", 0, true, 1, "No se ha indicado la fecha"},
      {20200101, "A", 0, false, 2, "El documento no se puede incluir en ningún periodo contable"},
      {20140610, "A", 0, false, 3, "El periodo contable o el mes está cerrado"},
      {20160310, "A", 1, false, 3, "El periodo contable o el mes está cerrado"},
      {20160310, "A", 2, false, 3, "El periodo contable o el mes está cerrado"},
      {20160310, "A", 0, false, 0, ""},
      {20160415, "A", 0, false, 3, "El periodo contable o el mes está cerrado"},
      {20160515, "A", 1, false, 0, ""},
      {20140610, "", 0, false, 3, "El periodo contable o el mes está cerrado"},
      {20150610, "", 0, false, 4, "No se ha indicado la serie"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.fecha);
    RegistroMaestro m = Cabecera(c.fecha, QString::fromUtf8(c.serie), c.tipo);
    m.Simulacion = c.simulacion;
    // Counted anew for each case, because the accepted ones leave their header behind.
    const int antes = Cuenta(6);
    EXPECT_EQ(GrabarAsiento(true, m), c.resultado);
    EXPECT_EQ(m.TextoIncidencias, QString::fromUtf8(c.texto));
    EXPECT_EQ(Cuenta(6), antes + (c.resultado == 0 ? 1 : 0));
  }
  // A period given that is not in the periods file holds no entry.
  RegistroMaestro m = Cabecera(20150610);
  // The date alone would lead to 2015, so a result of 2 shows that a period given by the caller is
  // looked up and not replaced by the one of the date.
  m.Periodo = QStringLiteral("2099");
  EXPECT_EQ(GrabarAsiento(true, m), 2);
}

TEST_P(Contabilizacion, SimulacionNoNumeraNiEscribe) {
  RegistroMaestro m = Cabecera(20150610);
  m.Simulacion = true;
  // Outside a simulation this subaccount makes GrabarAsiento write a row in file 25, so the zero
  // count of that file below is a real check.
  m.SubcuentaExplotacion = QStringLiteral("600000000");
  EXPECT_EQ(GrabarAsiento(true, m), 0);
  // The period is still worked out and handed back, although no number is taken.
  EXPECT_EQ(m.Periodo, QStringLiteral("2015"));
  EXPECT_EQ(m.Documento, 0);
  EXPECT_EQ(Cuenta(6), 0);
  EXPECT_EQ(Cuenta(25), 0);
}

TEST_P(Contabilizacion, NumeroSiguienteDeSuPeriodoYSerie) {
  for (const auto& [serie, cod] : {std::pair{"A", 1}, {"A", 2}, {"A", 5}, {"B", 9}})
    Insertar(6, {"EJE", "SER", "COD"}, {"2015", serie, cod});
  Insertar(6, {"EJE", "SER", "COD"}, {"2016", "A", 30});
  // The next number is one more than the highest of its own period and series: 1, 2 and 5 give 6,
  // without filling the gap at 3, and neither the 9 of series B nor the 30 of 2016 counts. A
  // series with no entries starts at 1.
  EXPECT_EQ(ObtenerNumeroDocumento(true, "2015", "A"), 6);
  EXPECT_EQ(ObtenerNumeroDocumento(true, "2015", "C"), 1);
  RegistroMaestro m = Cabecera(20150610);
  ASSERT_EQ(GrabarAsiento(true, m), 0);
  EXPECT_EQ(m.Documento, 6);
  // Descending order within 2015 and series A puts the new entry, number 6, in front of the three
  // inserted by hand.
  const QList<QVariantList> c = Filas(6, "FEC,DEB,HAB,DES,DOB,ASITIP,TIPINT", "EJE,SER,COD DESC");
  ASSERT_FALSE(c.isEmpty());
  EXPECT_EQ(c[0][0].toInt(), 20150610);
  // Importe, 100 in Cabecera, fills both the debit and the credit of the header.
  EXPECT_EQ(Centimos(c[0][1]), 10000);
  EXPECT_EQ(Centimos(c[0][2]), 10000);
  EXPECT_EQ(c[0][3].toString().trimmed(), "Asiento");
}

// A number another workstation takes between the allocation and the
// insert (its header refused by the engine's key) gives way to the next.
TEST_P(Contabilizacion, NumeroOcupadoPasaAlSiguiente) {
  // The trigger plays the other workstation: number 1 is refused in whatever series, so the entry
  // in A and the invoice in TR each try 1 and settle on 2.
  Rechazar(6, QStringLiteral("NEW.COD = 1"));
  RegistroMaestro m = Cabecera(20150610);
  ASSERT_EQ(GrabarAsiento(true, m), 0);
  EXPECT_EQ(m.Documento, 2);
  RegistroFactura f = FacturaRecibida();
  ASSERT_EQ(ContabilizarFactura(true, f), 0);
  EXPECT_EQ(f.Documento, 2);
  EXPECT_EQ(Lineas("TR", 2).size(), 4);
  EXPECT_EQ(Cuenta(6), 2);
  ComprobarCuadre();
  // A header already there is never taken over by a new number.
  Insertar(6, {"EJE", "SER", "COD", "DES"}, {"2015", "B", 5, "Ajeno"});
  // Number 5 is taken in series B and moves on to 6, while 3 is free and is kept although a higher
  // number exists.
  EXPECT_EQ(NumeroSinCabecera(true, "2015", "B", 5), 6);
  EXPECT_EQ(NumeroSinCabecera(true, "2015", "B", 3), 3);
}

TEST_P(Contabilizacion, PeriodosSolapadosElPrimeroPorCodigo) {
  Insertar(20, {"COD", "NOM", "INI", "FIN"}, {"2015B", "Solapado", 20150601, 20160630});
  // 10 June 2015 lies in both periods and 2015 sorts before 2015B. A date that no period covers
  // gives an empty code.
  EXPECT_EQ(BuscarPeriodoFecha(true, 20150610), "2015");
  EXPECT_EQ(BuscarPeriodoFecha(true, 20300101), "");
}

// A line's debit and credit are stored exactly as the cent-rounded amounts
// (compared as doubles: a cent conversion would hide 10.005 left as it came).
TEST_P(Contabilizacion, ApunteGuardaLosImportesRedondeados) {
  // Both lines and the header are written under one guard and stay only because of Confirmar. The
  // lines do not balance, since the test is about each stored amount, so ComprobarCuadre is not
  // called here.
  TransaccionAsiento guarda(true);
  RegistroMaestro m = Cabecera(20150610);
  ASSERT_EQ(GrabarAsiento(true, m), 0);
  GrabarApunte(true, m, Linea(m, 1, QStringLiteral("600000000"), 10.005, 0));
  // With eleven digits before the point neighbouring doubles are about 0.000015 apart, so the half
  // cent is not held exactly; it must still round up to .31.
  GrabarApunte(true, m, Linea(m, 2, QStringLiteral("400000001"), 0, 82803078317.305));
  guarda.Confirmar();
  const QList<QVariantList> l = Filas(7, "LIN,DEB,HAB", "LIN");
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0][1].toDouble(), 10.01);
  EXPECT_EQ(l[0][2].toDouble(), 0.0);
  EXPECT_EQ(l[1][1].toDouble(), 0.0);
  EXPECT_EQ(l[1][2].toDouble(), 82803078317.31);
}

TEST_P(Contabilizacion, ApuntesConAnaliticaYObrasNumeradas) {
  TransaccionAsiento guarda(true);
  RegistroMaestro m = Cabecera(20150610);
  m.SubcuentaExplotacion = QStringLiteral("600000000");
  // Subaccount and amount on the header make GrabarAsiento write an analytic row for the entry as
  // a whole, the one numbered 1 in the expected list.
  m.ImporteExplotacion = 100;
  ASSERT_EQ(GrabarAsiento(true, m), 0);
  // The caller moves the counter on by hand. GrabarApunte numbers its rows from it, so without
  // this the first line's rows would start at 1 again.
  m.LineasAnalitica = 1;  // the entry-level row counts
  RegistroDetalle d = Linea(m, 1, QStringLiteral("600000000"), 100, 0);
  d.ImporteAnalitica[1] = 60;
  // Slots 1 and 3 are used and 2 is left empty, yet the rows are numbered 2 and 3 in a row: for
  // journal lines the number comes from the counter and not from the slot.
  d.ImporteAnalitica[3] = 40;
  d.ImporteObras[2] = 100;
  d.NombreCuenta = QStringLiteral("Compras");
  GrabarApunte(true, m, d);
  d = Linea(m, 2, QStringLiteral("400000001"), 0, 100);
  d.CrearCuenta = false;
  // The same field on a credit line ends up in IMPHAB, as the fourth expected row shows.
  d.ImporteAnalitica[1] = 100;
  GrabarApunte(true, m, d);
  // A line without distributions writes no row and keeps the counters.
  d.Linea = 3;
  d.Haber = 0;
  d.ImporteAnalitica[1] = 0;
  GrabarApunte(true, m, d);
  guarda.Confirmar();
  // One row for the entry, two for the first line (60 and 40) and one for the second make 4; the
  // works counter moved once, for the 100 in slot 2.
  EXPECT_EQ(m.LineasAnalitica, 4);
  EXPECT_EQ(m.LineasObras, 1);
  QStringList analitica;
  for (const QVariantList& r : Filas(25, "LIN,CTA,IMPDEB,IMPHAB,CLIPRO", "LIN"))
    analitica << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(r[0].toInt())
                     .arg(r[1].toString().trimmed())
                     .arg(Centimos(r[2]))
                     .arg(Centimos(r[3]))
                     .arg(r[4].toString().trimmed());
  EXPECT_EQ(analitica, QStringList({"1 600000000 10000 0 ", "2 600000000 6000 0 0", "3 600000000 4000 0 0",
                                    "4 400000001 0 10000 0"}));
  const QList<QVariantList> obras = Filas(78, "LIN,IMP,FEC", "LIN");
  ASSERT_EQ(obras.size(), 1);
  EXPECT_EQ(Centimos(obras[0][1]), 10000);
  EXPECT_EQ(Filas(415, "COD,NOM", "COD").value(0).value(1).toString().trimmed(), "Compras");
  // The third line is stored although its amounts are zero; what it lacks are the distribution
  // rows.
  EXPECT_EQ(Cuenta(7), 3);
  ComprobarCuadre();
}

TEST_P(Contabilizacion, BorrarAsientoSoloLoDelAsiento) {
  // The three entries share the period and differ in series or number, so a deletion that
  // overlooked either part of the key would remove more than one row per file.
  for (const auto& [serie, cod] : {std::pair{"A", 1}, {"B", 1}, {"A", 2}}) {
    Insertar(6, {"EJE", "SER", "COD", "FEC"}, {"2014", serie, cod, 20140610});
    for (int f : {7, 25, 78, 80}) Insertar(f, {"EJE", "SER", "COD", "LIN"}, {"2014", serie, cod, 1});
    // These files hold the entry number in DOC instead of COD, and file 27 numbers its rows in NUM
    // instead of LIN, so the deletion needs the right key columns for each file.
    for (int f : {59, 76}) Insertar(f, {"EJE", "SER", "DOC", "LIN"}, {"2014", serie, cod, 1});
    Insertar(27, {"EJE", "SER", "DOC", "NUM"}, {"2014", serie, cod, 1});
  }
  // The own company's entries go even in a closed period.
  EXPECT_FALSE(BorrarAsiento(true, "2014", "A", 1, false));
  // Each of the eight files held three rows and loses exactly one.
  for (int f : {6, 7, 25, 27, 59, 76, 78, 80}) EXPECT_EQ(Cuenta(f), 2) << "fichero " << f;
  EXPECT_EQ(Filas(6, "SER,COD", "SER,COD").value(0).value(0).toString().trimmed(), "A");
  EXPECT_EQ(Filas(6, "SER,COD", "SER,COD").value(0).value(1).toInt(), 2);
  // Only checking deletes nothing.
  EXPECT_FALSE(BorrarAsiento(true, "2014", "B", 1, true));
  EXPECT_EQ(Cuenta(6), 2);
  // A quote in a value is only a character.
  EXPECT_FALSE(BorrarAsiento(true, "14'--", "A", 2, false));
  EXPECT_EQ(Cuenta(7), 2);
}

// ---- VAT subaccounts ----

TEST_P(Contabilizacion, CuentasIVAPorTipoYPorcentaje) {
  // Removes the two rows of SetUp so that the table holds just the ones listed here, each as kind,
  // rate, borne and charged subaccount.
  bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(401)));
  const QList<QVariantList> filas = {{3, 21.0, "472021", "477021"},  {1, 0.0, "472000", "477000"},
                                     {1, 21.0, "472121", "477121"},  {6, 0.0, "472600", "477600"},
                                     {15, 0.0, "472015", "477015"}, {12, 10.0, "472120", "477120"}};
  for (int i = 0; i < filas.size(); ++i)
    Insertar(401, {"COD", "NUM", "TIP", "POR", "IVASOP", "IVAREP"},
             {1, i + 1, filas[i][0], filas[i][1], filas[i][2], filas[i][3]});
  // This row carries COD 2 and is not loaded: the count stays at 6 and no lookup answers 999.
  Insertar(401, {"COD", "NUM", "TIP", "POR", "IVASOP", "IVAREP"}, {2, 1, 1, 0.0, "999", "999"});
  CargarCuentasIVA(true);
  EXPECT_EQ(NumeroCuentasIVA(), 6);
  struct TCaso {
    bool repercutido;
    int tipo;
    double porcentaje;
    const char* cuenta;
  } casos[] = {{false, 1, 21, "472021"}, {false, 1, 10, "472000"}, {false, 2, 21, "472600"},
               {false, 9, 10, "472120"}, {true, 9, 10, "477015"},  {false, 5, 21, "472121"},
               {true, 10, 5.2, "477000"}};
  for (const TCaso& c : casos)
    EXPECT_EQ(BuscarCuentaIVA(c.repercutido, c.tipo, c.porcentaje), c.cuenta) << c.tipo << " " << c.porcentaje;
  // Another company open: the table is not its own.
  a->BDatos = QStringLiteral("EMP2");
  EXPECT_EQ(BuscarCuentaIVA(false, 1, 21), "");
  EXPECT_FALSE(HayCuentasIVA());
  a->BDatos = QStringLiteral("EMP1");
  // Emptied with the right company open again, so this empty answer comes from the missing table
  // and not from the company check.
  VaciarCuentasIVA();
  EXPECT_EQ(BuscarCuentaIVA(false, 1, 0), "");
}

TEST_P(Contabilizacion, LaFilaConElPorcentajeDeLaFacturaPasaDelanteDeLaFilaSinPorcentajeDelMismoTipo) {
  bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(401)));
  // The rate-less row of the kind comes first in the table.
  Insertar(401, {"COD", "NUM", "TIP", "POR", "IVASOP", "IVAREP"}, {1, 1, 3, 0.0, "472300", "477300"});
  Insertar(401, {"COD", "NUM", "TIP", "POR", "IVASOP", "IVAREP"}, {1, 2, 3, 21.0, "472321", "477321"});
  CargarCuentasIVA(true);
  // An equal rate wins over the position in the table, so 21 finds the second row; 10 has no row
  // and goes to the rate-less one.
  EXPECT_EQ(BuscarCuentaIVA(false, 1, 21), "472321");
  EXPECT_EQ(BuscarCuentaIVA(false, 1, 10), "472300");
}

TEST(RegistroFacturaTest, InicializarYTextosCortos) {
  RegistroFactura f;
  f.TotalDebe = 5;
  // The highest index used here, 100, has to exist in the array and must also be cleared by the
  // initialisation below.
  f.ImporteGI[100] = 3;
  f.ConceptoGI[1] = QString(60, QLatin1Char('x'));
  f.GrupoExplotacion[1] = QStringLiteral("ABCD");
  f.TablaExplotacion[20] = QStringLiteral("1234567");
  // The text fields cut what they are given to their own length: 60 characters become 50, ABCD
  // becomes ABC and 1234567 becomes 12345.
  EXPECT_EQ(f.ConceptoGI[1].Texto().size(), 50);
  EXPECT_EQ(f.GrupoExplotacion[1].Texto(), "ABC");
  EXPECT_EQ(f.TablaExplotacion[20].Texto(), "12345");
  InicializarRegistroFactura(f);
  EXPECT_EQ(f.TotalDebe, 0.0);
  EXPECT_EQ(f.ImporteGI[100], 0.0);
  EXPECT_TRUE(f.ConceptoGI[1].isEmpty());
  EXPECT_EQ(f.TipoRetencion, trNinguna);
  // Read by the numeric value of the group, so adding or moving a group in the enumeration means
  // changing this list. The numbers do not simply count up: 7 comes before 6, and the last jumps
  // from 9 to 11.
  const int tipos[] = {1, 2, 3, 4, 5, 7, 6, 8, 9, 11};
  for (int g = gfInterior; g <= gfAgraria; ++g)
    EXPECT_EQ(TipoOperacionGrupo(static_cast<GruposdeFacturas>(g)), tipos[g]);
}

// ---- Invoices ----

TEST_P(Contabilizacion, FacturaRecibidaInterior) {
  // The row for series TR decides the descriptions: CONCP 3 gives invoice number and name on the
  // VAT and supplier lines, and CONGI 2 gives the S/Factura text on the expense lines.
  Insertar(67, {"COD", "SER", "CONCP", "CONGI"}, {1, "TR", 3, 2});
  RegistroFactura f = FacturaRecibida();
  ASSERT_EQ(ContabilizarFactura(true, f), 0) << f.TextoIncidencias.toStdString();
  EXPECT_EQ(f.Periodo, "2015");
  EXPECT_EQ(f.Documento, 1);
  // Debits of 100.00, 50.00 and 31.50 meet one credit of 181.50. Each debit line names the
  // supplier as its contra account, and the supplier's line names the first expense account.
  EXPECT_EQ(Lineas(), QStringList({"1 600000000 S/Factura Nº F-77 400000001 D 10000",
                                   "2 621000000 S/Factura Nº F-77 400000001 D 5000",
                                   "3 472000021 F-77-Suministros SL 400000001 D 3150",
                                   "4 400000001 F-77-Suministros SL 600000000 H 18150"}));
  EXPECT_EQ(std::llround(f.TotalDebe * 100), 18150);
  EXPECT_EQ(std::llround(f.TotalHaber * 100), 18150);
  const QList<QVariantList> c = Filas(
      6, "DES,DEB,HAB,ASITIP,TIPFAC,CLIPRO,FAC,TOTFAC,IMP,FECFAC,CLAVE,TIPINT,TOTBAS,TOTCUO,GASING,TIPRET,CTARET,NOMCLI",
      "COD");
  ASSERT_EQ(c.size(), 1);
  EXPECT_EQ(c[0][0].toString().trimmed(), "F-77-Suministros SL");
  EXPECT_EQ(Centimos(c[0][1]), 18150);
  EXPECT_EQ(Centimos(c[0][2]), 18150);
  // ASITIP is 2 for a received invoice; the issued one in FacturaEmitidaConRetencionProfesional
  // has 1.
  EXPECT_EQ(c[0][3].toInt(), 2);
  EXPECT_EQ(c[0][4].toInt(), 1);
  EXPECT_EQ(c[0][5].toString().trimmed(), "400000001");
  EXPECT_EQ(c[0][6].toString().trimmed(), "F-77");
  EXPECT_EQ(Centimos(c[0][7]), 18150);
  EXPECT_EQ(Centimos(c[0][8]), 0);
  EXPECT_EQ(c[0][9].toInt(), 20150310);
  EXPECT_EQ(c[0][10].toInt(), 1);
  EXPECT_EQ(c[0][11].toInt(), 1);
  // Bases of 150.00 and VAT of 31.50 add up to the 181.50 of TOTFAC.
  EXPECT_EQ(Centimos(c[0][12]), 15000);
  EXPECT_EQ(Centimos(c[0][13]), 3150);
  EXPECT_EQ(Centimos(c[0][14]), 15000);
  EXPECT_EQ(c[0][15].toInt(), 0);
  EXPECT_EQ(c[0][16].toString().trimmed(), "");
  EXPECT_EQ(c[0][17].toString().trimmed(), "Suministros SL");
  const QList<QVariantList> g = Filas(59, "LIN,CTA,CON,IMP", "LIN");
  ASSERT_EQ(g.size(), 2);
  EXPECT_EQ(g[0][0].toInt(), 1);
  // The number is the slot of the expense in the invoice record, 3, and not its journal line,
  // which is 2, because slot 2 is empty.
  EXPECT_EQ(g[1][0].toInt(), 3);
  EXPECT_EQ(g[1][2].toString().trimmed(), "S/Factura Nº F-77");
  const QList<QVariantList> v = Filas(27, "NUM,TIP,DIAPLA,VEN,IMP,CON,CLIPRO", "NUM");
  ASSERT_EQ(v.size(), 1);
  EXPECT_EQ(v[0][1].toInt(), 2);
  EXPECT_EQ(v[0][2].toInt(), 30);
  // Thirty days after 10 March fall on 9 April.
  EXPECT_EQ(v[0][3].toInt(), 20150409);
  EXPECT_EQ(Centimos(v[0][4]), 18150);
  EXPECT_EQ(v[0][5].toString().trimmed(), "F-77-Suministros SL");
  // The supplier, and the VAT subaccount the entry posts to.
  const QList<QVariantList> s = Filas(415, "COD,TIP,GRU,SUB,CTA,NIF,NOM", "COD");
  // The supplier and the VAT subaccount get a chart row; the expense subaccounts 600000000 and
  // 621000000 are not created by the invoice.
  ASSERT_EQ(s.size(), 2);
  EXPECT_EQ(s[1][0].toString().trimmed(), "472000021");
  EXPECT_EQ(s[0][0].toString().trimmed(), "400000001");
  EXPECT_EQ(s[0][1].toInt(), 2);
  // Group, subgroup and account are the first one, two and three digits of 400000001.
  EXPECT_EQ(s[0][2].toInt(), 4);
  EXPECT_EQ(s[0][3].toInt(), 40);
  EXPECT_EQ(s[0][4].toInt(), 400);
  EXPECT_EQ(s[0][5].toString().trimmed(), "B12345674");
  // The name of the level comes from the newer headings of the in-memory file 907, because the
  // invoice is dated in 2015.
  EXPECT_EQ(Filas(412, "COD,NOM", "COD").value(0).value(1).toString().trimmed(), "Proveedores");
  // File 5 holds the subaccounts of the older chart, which an invoice of 2015 does not touch.
  EXPECT_EQ(Cuenta(5), 0);
  ComprobarCuadre();
}

TEST_P(Contabilizacion, FacturaEmitidaConRetencionProfesional) {
  for (bool desglosar : {false, true}) {
    SCOPED_TRACE(desglosar);
    RegistroFactura f = FacturaEmitida();
    f.TipoRetencion = trProfesionales;
    f.CuotaRetencion = 150;
    // 1000 of fees plus 210 of VAT less 150 withheld leaves 1060 to collect.
    f.Total = 1060;
    f.DesglosarRetencion = desglosar;
    // Differs on purpose from the subaccount in the parameters. The withholding itself is posted
    // to 473000000 from SetUp, and this one shows up just as the contra account of the split line.
    f.CuentaRetencion = QStringLiteral("473999999");
    f.Documento = desglosar ? 2 : 1;
    ASSERT_EQ(ContabilizarFactura(true, f), 0) << f.TextoIncidencias.toStdString();
    QStringList esperadas = {"1 705000000 Minuta 12 430000001 H 100000", "2 477000021 Minuta 12 430000001 H 21000",
                             "3 473000000 Minuta 12 430000001 D 15000"};
    // Split, the customer is debited 1210 and credited 150; unsplit, debited 1060 at once. The net
    // is the same, but the entry totals are not: 150 + 1210 = 1360 against 150 + 1060 = 1210.
    if (desglosar)
      esperadas << "4 430000001 Minuta 12 473999999 H 15000" << "5 430000001 Minuta 12 705000000 D 121000";
    else
      esperadas << "4 430000001 Minuta 12 705000000 D 106000";
    EXPECT_EQ(Lineas("TE", f.Documento), esperadas);
    EXPECT_EQ(std::llround(f.TotalDebe * 100), desglosar ? 136000 : 121000);
    EXPECT_EQ(std::llround(f.TotalHaber * 100), desglosar ? 136000 : 121000);
  }
  const QList<QVariantList> c = Filas(6, "TIPRET,CTARET,ASITIP", "COD");
  ASSERT_EQ(c.size(), 2);
  EXPECT_EQ(c[0][0].toInt(), 1);
  // The header keeps the kind of withholding but not the subaccount that the record carried.
  EXPECT_EQ(c[0][1].toString().trimmed(), "");
  EXPECT_EQ(c[0][2].toInt(), 1);
  ComprobarCuadre();
}

TEST_P(Contabilizacion, FacturaRectificativaYDescuento) {
  for (bool rectificativa : {false, true}) {
    RegistroFactura f = FacturaEmitida();
    f.ImporteGI[1] = -100;
    f.BaseIVA[1] = -100;
    f.CuotaIVA[1] = -21;
    f.Total = -121;
    f.Rectificativa = rectificativa;
    f.Documento = rectificativa ? 2 : 1;
    ASSERT_EQ(ContabilizarFactura(true, f), 0);
    // An ordinary negative invoice stays on its usual side with a minus sign, while a corrective
    // one changes sides and turns positive: -100 on the credit becomes 100 on the debit.
    EXPECT_EQ(Lineas("TE", f.Documento),
              rectificativa ? QStringList({"1 705000000 Minuta 12 430000001 D 10000",
                                           "2 477000021 Minuta 12 430000001 D 2100",
                                           "3 430000001 Minuta 12 705000000 H 12100"})
                            : QStringList({"1 705000000 Minuta 12 430000001 H -10000",
                                           "2 477000021 Minuta 12 430000001 H -2100",
                                           "3 430000001 Minuta 12 705000000 D -12100"}));
  }
  // A discount of -10 on a received invoice goes to the debit side as 10.
  for (bool rectificativa : {false, true}) {
    RegistroFactura f = FacturaRecibida();
    f.NoCrearCuenta = true;
    f.ImporteDtoPP = -10;
    f.SubcuentaDtoPP = QStringLiteral("606000000");
    // The debits are 100 + 50 + 31.50 + 10 = 191.50. ComprobarCuadre at the end proves that the
    // supplier's line matches that sum and not Total.
    f.Total = 181.5;  // the supplier is owed 191.5
    f.Rectificativa = rectificativa;
    f.Documento = rectificativa ? 2 : 1;
    ASSERT_EQ(ContabilizarFactura(true, f), 0);
    // The discount takes the third line, and it is the same whether the invoice is corrective or
    // not.
    EXPECT_TRUE(Lineas("TR", f.Documento).contains("3 606000000 S/Factura Nº F-77 400000001 D 1000"))
        << Lineas("TR", f.Documento).join("\n").toStdString();
  }
  ComprobarCuadre();
}

TEST_P(Contabilizacion, FacturaIntracomunitariaAutorrepercutida) {
  for (double prorrata : {0.0, 5.0}) {
    RegistroFactura f = FacturaRecibida();
    f.Grupo = gfIntracomunitaria;
    f.Concepto = QStringLiteral("Compra UE");
    // Clears the second expense of the sample invoice so that its single base is 100.
    f.ImporteGI[3] = 0;
    f.BaseIVA[1] = 100;
    f.CuotaIVA[1] = 21;
    // The 5 not deductible is taken from the supplier and added to the charged VAT. Without it 100
    // + 21 is met by 21 + 100; with it the same 121 is met by 26 + 95.
    f.Total = prorrata == 0 ? 100 : 95;
    f.ImpProrrata = prorrata;
    f.Documento = prorrata == 0 ? 1 : 2;
    ASSERT_EQ(ContabilizarFactura(true, f), 0);
    EXPECT_EQ(Lineas("TR", f.Documento),
              QStringList({"1 600000000 Compra UE 400000001 D 10000", "2 472700021 Compra UE 400000001 D 2100",
                           prorrata == 0 ? "3 477700021 Compra UE 400000001 H 2100"
                                         : "3 477700021 Compra UE 400000001 H 2600",
                           prorrata == 0 ? "4 400000001 Compra UE 600000000 H 10000"
                                         : "4 400000001 Compra UE 600000000 H 9500"}));
  }
  ComprobarCuadre();
}

// Every self-charged group of a received invoice posts the VAT both as
// borne and as charged, on its own operation's subaccounts.
TEST_P(Contabilizacion, FacturaRecibidaDeCadaGrupoAutorrepercutido) {
  Insertar(401, {"COD", "NUM", "TIP", "POR", "IVASOP", "IVAREP"}, {1, 3, 13, 21.0, "472600021", "477600021"});
  Insertar(401, {"COD", "NUM", "TIP", "POR", "IVASOP", "IVAREP"}, {1, 4, 9, 21.0, "472900021", "477900021"});
  Insertar(401, {"COD", "NUM", "TIP", "POR", "IVASOP", "IVAREP"}, {1, 5, 8, 21.0, "472800021", "477800021"});
  // The table in memory dates from SetUp, so the three new rows count only after loading it again.
  // The intra-Community group uses the row that SetUp already put there.
  CargarCuentasIVA(true);
  struct TCaso {
    GruposdeFacturas grupo;
    const char* soportado;
    const char* repercutido;
  } const casos[] = {{gfIntracomunitaria, "472700021", "477700021"},
                     {gfSujetoPasivo, "472600021", "477600021"},
                     {gfIntraServicios, "472900021", "477900021"},
                     {gfIntraBInversion, "472800021", "477800021"}};
  int documento = 0;
  for (const TCaso& c : casos) {
    RegistroFactura f = FacturaRecibida();
    f.Grupo = c.grupo;
    f.Concepto = QStringLiteral("Compra");
    f.ImporteGI[3] = 0;
    f.BaseIVA[1] = 100;
    f.CuotaIVA[1] = 21;
    // The total leaves out the VAT, since it is posted on both sides and cancels out: 100 + 21
    // against 21 + 100.
    f.Total = 100;
    f.Documento = ++documento;
    ASSERT_EQ(ContabilizarFactura(true, f), 0) << c.grupo;
    const QStringList lineas = Lineas("TR", f.Documento);
    EXPECT_TRUE(lineas.contains(QStringLiteral("2 %1 Compra 400000001 D 2100").arg(c.soportado)))
        << c.grupo << ": " << lineas.join(" / ").toStdString();
    EXPECT_TRUE(lineas.contains(QStringLiteral("3 %1 Compra 400000001 H 2100").arg(c.repercutido)))
        << c.grupo << ": " << lineas.join(" / ").toStdString();
  }
  ComprobarCuadre();
}

TEST_P(Contabilizacion, RedondeoAcumulado) {
  RegistroFactura f = FacturaRecibida();
  // Each expense rounds to 0.11 before it is added, so the header holds 0.22 and not the 0.21 of
  // the raw sum. With 0.04 of VAT that gives 0.26, the total of the invoice and of both sides of
  // the entry.
  f.ImporteGI[1] = 0.105;
  f.ImporteGI[3] = 0.105;
  f.BaseIVA[1] = 0.21;
  f.CuotaIVA[1] = 0.04;
  f.Total = 0.26;
  // The sample invoice brings a due amount sized for its own total, which would not fit an invoice
  // of 0.26.
  f.ImporteVencimiento[1] = 0;
  ASSERT_EQ(ContabilizarFactura(true, f), 0);
  EXPECT_EQ(Centimos(Filas(6, "GASING", "COD").value(0).value(0)), 22);
  EXPECT_EQ(std::llround(f.TotalDebe * 100), 26);
  EXPECT_EQ(std::llround(f.TotalHaber * 100), 26);
  ComprobarCuadre();
}

TEST_P(Contabilizacion, SimulacionYChequeoNoEscriben) {
  RegistroFactura f = FacturaRecibida();
  f.Simulacion = true;
  EXPECT_EQ(ContabilizarFactura(true, f), 0);
  EXPECT_EQ(f.Documento, 0);
  EXPECT_TRUE(Todo().isEmpty());

  // An invoice posted, then checked from the invoice screen.
  f = FacturaRecibida();
  ASSERT_EQ(ContabilizarFactura(true, f), 0);
  const QStringList antes = Todo();
  RegistroFactura g = FacturaRecibida();
  g.Documento = 1;
  g.VienedeFacturas = true;
  g.SoloChequeoAsiento = true;
  // The amounts differ from the posted ones on purpose: 200 + 50 + 31.50 = 281.50 must appear in
  // the totals handed back while the stored entry keeps its 181.50.
  g.ImporteGI[1] = 200;
  g.Total = 281.5;
  EXPECT_EQ(ContabilizarFactura(true, g), 0);
  EXPECT_EQ(std::llround(g.TotalDebe * 100), 28150);
  EXPECT_EQ(std::llround(g.TotalHaber * 100), 28150);
  EXPECT_EQ(Todo(), antes);
  // Checking without the invoice screen never removes the posted entry.
  RegistroFactura k = FacturaRecibida();
  k.Documento = 1;
  k.SoloChequeoAsiento = true;
  EXPECT_EQ(ContabilizarFactura(true, k), 0);
  EXPECT_EQ(std::llround(k.TotalDebe * 100), 18150);
  EXPECT_EQ(Todo(), antes);

  // From the invoice screen in a closed period: not refused; only the lines
  // and the header's totals are rewritten.
  RegistroFactura h = FacturaRecibida();
  // March 2014 is closed, and the same invoice without VienedeFacturas would be refused with 3, as
  // RechazosDeLaFacturaNoTocanNada shows.
  h.Fecha = 20140310;
  h.Documento = 7;
  h.VienedeFacturas = true;
  Insertar(6, {"EJE", "SER", "COD", "DES"}, {"2014", "TR", 7, "Cabecera de la pantalla"});
  EXPECT_EQ(ContabilizarFactura(true, h), 0);
  // Lineas looks at series and number alone; 7 is not used in 2015, so the four lines are those of
  // 2014.
  EXPECT_EQ(Lineas("TR", 7).size(), 4);
  const QList<QVariantList> c = Filas(6, "DES,DEB,TIPINT", "EJE,COD");
  // Sorted by period, the 2014 header comes first. Its description survives while its debit has
  // become 18150.
  EXPECT_EQ(c.value(0).value(0).toString().trimmed(), "Cabecera de la pantalla");
  EXPECT_EQ(Centimos(c.value(0).value(1)), 18150);
  ComprobarCuadre();
}

TEST_P(Contabilizacion, RechazosDeLaFacturaNoTocanNada) {
  struct TCaso {
    int fecha;
    const char* serie;
    int resultado;
  } casos[] = {{0, "TR", 1}, {20200101, "TR", 2}, {20140310, "TR", 3}, {20160310, "TR", 3}, {20150310, "", 4}};
  for (const TCaso& c : casos) {
    RegistroFactura f = FacturaRecibida();
    f.Fecha = c.fecha;
    f.Serie = QString::fromUtf8(c.serie);
    EXPECT_EQ(ContabilizarFactura(true, f), c.resultado);
    EXPECT_FALSE(f.TextoIncidencias.isEmpty());
    // The refusal comes before the numbering, so the caller's record is left without a number.
    EXPECT_EQ(f.Documento, 0);
  }
  // Without the VAT subaccounts loaded nothing is posted.
  VaciarCuentasIVA();
  RegistroFactura f = FacturaRecibida();
  // Everything else about this invoice is in order, so 5 is due to the missing table alone. The
  // check below covers the refusals above as well.
  EXPECT_EQ(ContabilizarFactura(true, f), 5);
  EXPECT_EQ(f.TextoIncidencias, "No se han cargado las subcuentas de I.V.A. de la empresa");
  EXPECT_TRUE(Todo().isEmpty());
}

TEST_P(Contabilizacion, RecontabilizarNoDejaFilasAntiguas) {
  RegistroFactura f = FacturaRecibida();
  f.DiasVencimiento[2] = 60;
  f.FechaVencimiento[2] = 20150509;
  // The due amounts are split as 90 + 91.50, still 181.50, so the first posting leaves two rows in
  // file 27.
  f.ImporteVencimiento[1] = 90;
  f.ImporteVencimiento[2] = 91.5;
  f.SubcuentaJustificacion[1] = QStringLiteral("600000000");
  f.ImporteJustificacion[1] = 100;
  f.SubcuentaJustificacion[2] = QStringLiteral("621000000");
  f.ImporteJustificacion[2] = 50;
  ASSERT_EQ(ContabilizarFactura(true, f), 0);
  EXPECT_EQ(Cuenta(27), 2);
  EXPECT_EQ(Cuenta(80), 2);
  RegistroFactura g = FacturaRecibida();
  // Giving the number makes this a new posting of entry 1 instead of a second entry. It has one
  // due date and one justification where the first had two, so a leftover row would show in the
  // counts.
  g.Documento = 1;
  g.SubcuentaJustificacion[1] = QStringLiteral("600000000");
  g.ImporteJustificacion[1] = 100;
  ASSERT_EQ(ContabilizarFactura(true, g), 0);
  EXPECT_EQ(Cuenta(27), 1);
  EXPECT_EQ(Cuenta(80), 1);
  EXPECT_EQ(Cuenta(6), 1);
  EXPECT_EQ(Cuenta(7), 4);
  ComprobarCuadre();
}

TEST_P(Contabilizacion, DescripcionesDeLaSerie) {
  Insertar(19, {"COD", "NOM"}, {7, "Concepto siete"});
  Insertar(67, {"COD", "SER", "CONCP", "CONGI"}, {1, "TE", 3, 2});
  // CONCP 4 takes the text from file 19 by the code in NCONCP, here 7, and with code 0 the text is
  // empty. CONGI 1 gives the customer's name, 2 the invoice text, and the 9 of the next row gives
  // nothing.
  Insertar(67, {"COD", "SER", "CONCP", "NCONCP", "CONGI"}, {1, "V", 4, 7, 1});
  Insertar(67, {"COD", "SER", "CONCP", "NCONCP", "CONGI"}, {1, "W", 4, 0, 9});
  struct TCaso {
    TiposdeFacturas tipo;
    const char* serie;
    const char* factura;
    const char* contrapartida;  // header and counterparty line
    const char* gasto;          // expense line
  } casos[] = {
      {tfEmitida, "E", "E-5", "E-5-Cliente", "N/Factura Nº E-5"},  // no row of its own: "TE"
      {tfEmitida, "V", "E-6", "Concepto siete", "Cliente"},
      {tfEmitida, "W", "E-7", "", ""},
      {tfRecibida, "R", "", "", ""},  // neither its row nor "TR"
      {tfRecibida, "R", "C-1", "S/Factura Nº C-1", "S/Factura Nº C-1"},
  };
  int documento = 0;
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.serie);
    RegistroFactura f = FacturaEmitida();
    f.Tipo = c.tipo;
    // A concept on the invoice itself would be used on the lines, as the Compra UE test shows, so
    // it is cleared to let the rules of the series decide.
    f.Concepto.clear();
    f.Serie = QString::fromUtf8(c.serie);
    f.Factura = QString::fromUtf8(c.factura);
    f.Documento = ++documento;
    ASSERT_EQ(ContabilizarFactura(true, f), 0);
    const QList<QVariantList> l = Filas(7, "SER,COD,LIN,DES", "SER,COD,LIN");
    QStringList des;
    for (const QVariantList& r : l)
      if (r[0].toString().trimmed() == f.Serie && r[1].toInt() == documento) des << r[3].toString().trimmed();
    // One income or expense line, one VAT line and one counterparty line, in that order, also
    // where the issued sample is turned into a received invoice.
    ASSERT_EQ(des.size(), 3);
    EXPECT_EQ(des[0], QString::fromUtf8(c.gasto));
    EXPECT_EQ(des[1], QString::fromUtf8(c.contrapartida));  // VAT
    EXPECT_EQ(des[2], QString::fromUtf8(c.contrapartida));
  }
}

TEST_P(Contabilizacion, DesgloseVencimientosRepartosYSubcuenta) {
  RegistroFactura f = FacturaRecibida();
  f.SubcuentaGI[3].clear();  // a line, but no breakdown row
  f.ImporteVencimiento[1] = 100;
  f.DiasVencimiento[3] = 60;
  f.FechaVencimiento[3] = 20150509;
  // Slot 2 stays empty, and the rows must keep the slot numbers 1 and 3 instead of being counted
  // afresh.
  f.ImporteVencimiento[3] = 81.5;
  f.SubcuentaExplotacion[2] = QStringLiteral("600000000");
  f.GrupoExplotacion[2] = QStringLiteral("G1");
  f.ImporteExplotacion[2] = 100;
  f.SubcuentaExplotacion[4] = QStringLiteral("600000000");  // no amount: no row
  f.SubcuentaJustificacion[5] = QStringLiteral("600000000");
  f.OrganismoJustificacion[5] = 3;
  f.ImporteJustificacion[5] = 100;
  // Earlier than the posting date, to show that FECFAC takes the invoice's own date when there is
  // one.
  f.FechaFactura = 20150301;
  f.ClaveOper = 4;
  f.NumFacturasAgrupacion = 3;
  f.PrimeraFactura = QStringLiteral("F-1");
  f.UltimaFactura = QStringLiteral("F-3");
  f.Doble = true;
  ASSERT_EQ(ContabilizarFactura(true, f), 0);
  EXPECT_EQ(Lineas().size(), 4);
  const QList<QVariantList> g = Filas(59, "LIN", "LIN");
  ASSERT_EQ(g.size(), 1);
  EXPECT_EQ(g[0][0].toInt(), 1);
  const QList<QVariantList> v = Filas(27, "NUM,IMP", "NUM");
  ASSERT_EQ(v.size(), 2);
  EXPECT_EQ(v[0][0].toInt(), 1);
  EXPECT_EQ(v[1][0].toInt(), 3);
  EXPECT_EQ(Centimos(v[1][1]), 8150);
  const QList<QVariantList> an = Filas(25, "LIN,GRU,IMPDEB,IMPHAB,DOB,CLIPRO,CONTRA", "LIN");
  ASSERT_EQ(an.size(), 1);
  // Unlike the analytic rows of journal lines, which follow a running counter, those of an invoice
  // keep the slot they were given in.
  EXPECT_EQ(an[0][0].toInt(), 2);  // the slot's number
  EXPECT_EQ(an[0][1].toString().trimmed(), "G1");
  EXPECT_EQ(Centimos(an[0][2]), 10000);
  EXPECT_EQ(Centimos(an[0][3]), 0);
  // Doble marks the analytic row as well as the header with an asterisk.
  EXPECT_EQ(an[0][4].toString(), "*");
  EXPECT_EQ(an[0][6].toString().trimmed(), "400000001");
  const QList<QVariantList> j = Filas(80, "LIN,ORG,DEBHAB", "LIN");
  ASSERT_EQ(j.size(), 1);
  EXPECT_EQ(j[0][0].toInt(), 5);
  EXPECT_EQ(j[0][1].toInt(), 3);
  EXPECT_EQ(j[0][2].toString().trimmed(), "1");
  const QList<QVariantList> c = Filas(6, "FECFAC,CLAVE,FAC340,PRI340,ULT340,DOB", "COD");
  EXPECT_EQ(c[0][0].toInt(), 20150301);
  EXPECT_EQ(c[0][1].toInt(), 4);
  EXPECT_EQ(c[0][2].toInt(), 3);
  EXPECT_EQ(c[0][4].toString().trimmed(), "F-3");
  EXPECT_EQ(c[0][5].toString(), "*");
  ComprobarCuadre();
}

TEST_P(Contabilizacion, SubcuentaEnElPlanDeSuFecha) {
  // SetUp has no period before 2014, and without these two the invoices would be refused with code
  // 2.
  Insertar(20, {"COD", "NOM", "INI", "FIN"}, {"2007", "Año 2007", 20070101, 20071231});
  Insertar(20, {"COD", "NOM", "INI", "FIN"}, {"2008", "Año 2008", 20080101, 20081231});
  RegistroFactura f = FacturaRecibida();
  // The last day of the older chart: its subaccounts go to file 5 and the levels take the 1990
  // names. One day later the newer files, 411 to 415, are used instead.
  f.Fecha = 20071231;
  ASSERT_EQ(ContabilizarFactura(true, f), 0);
  // The first row is the supplier; the VAT subaccount, checked further down, is the second.
  EXPECT_EQ(Filas(5, "COD", "COD").value(0).value(0).toString().trimmed(), "400000001");
  EXPECT_EQ(Filas(2, "COD,NOM", "COD").value(0).value(1).toString().trimmed(), "Proveedores (1990)");
  EXPECT_EQ(Cuenta(415), 0);
  f = FacturaRecibida();
  f.Fecha = 20080101;
  ASSERT_EQ(ContabilizarFactura(true, f), 0);
  // The supplier and the VAT subaccount, each in the chart of the date.
  EXPECT_EQ(Filas(5, "COD", "COD").value(1).value(0).toString().trimmed(), "472000021");
  // The invoice of 2008 creates its own rows in the newer chart, even though both subaccounts
  // already exist in the older one.
  EXPECT_EQ(Cuenta(415), 2);
  // The invoice's counterparty data overwrite the stored ones.
  f = FacturaRecibida();
  f.Fecha = 20080102;
  f.NombreCP = QStringLiteral("Suministros Nuevos SL");
  ASSERT_EQ(ContabilizarFactura(true, f), 0);
  EXPECT_EQ(Filas(415, "NOM", "COD").value(0).value(0).toString().trimmed(), "Suministros Nuevos SL");
  // NoCrearCuenta leaves the charts alone.
  f = FacturaRecibida();
  f.Fecha = 20080103;
  f.NombreCP = QStringLiteral("Otro");
  f.NoCrearCuenta = true;
  ASSERT_EQ(ContabilizarFactura(true, f), 0);
  EXPECT_EQ(Filas(415, "NOM", "COD").value(0).value(0).toString().trimmed(), "Suministros Nuevos SL");
  ComprobarCuadre();
}

// The cases of Contabilizacion that belong to one engine run on it alone.
class ContabilizacionLocal : public Contabilizacion {};
// The separate fixture class is what allows a different list of engines: cases declared on it run
// once, and those of the base class run on both.
INSTANTIATE_TEST_SUITE_P(Local, ContabilizacionLocal, ::testing::Values(mbLocal),
                         [](const ::testing::TestParamInfo<TMotorBD>&) { return std::string("Local"); });

// The second accounting database (files + 8000) on its own data folder.
// The second accounting database is set up on the local engine here.
TEST_P(ContabilizacionLocal, SegundaBaseDeDatosBloqueada) {
  a->ExisteAplicacion[8] = true;
  a->BDAPlicacion[8] = QStringLiteral("BD");
  a->DiscoAplicacion[8] = bd->Raiz();
  // The folder is made up of DiscoAplicacion, RutaRaiz, Aplicacion and BDAPlicacion as set on the
  // application object. If one of them changes, this path has to change with it.
  const QString carpeta = bd->Raiz() + QStringLiteral("/VZK/DUVURO/DATOS/BD");
  QDir().mkpath(carpeta);
  TConexionBD* otra = ConexionLocal(carpeta, true);
  // The same files as in the company, with the prefix BD in place of EMP1.
  for (auto it = Catalogo().cbegin(); it != Catalogo().cend(); ++it)
    for (const QString& s : SentenciasCrearTablaFichero(
             mbLocal, QStringLiteral("BD%1").arg(it.key(), 3, 10, QLatin1Char('0')), it.value(), false))
      otra->Ejecutar(s);
  // The P in third place locks March for invoices and leaves plain entries free. The two entries
  // below, of types 2 and 0 on the same day, differ in just that.
  otra->Ejecutar(QStringLiteral("INSERT INTO \"BD020\" (COD, INI, FIN, MES) VALUES ('2015', 20150101, 20151231, "
                                "'  P')"));
  otra->Ejecutar(QStringLiteral("INSERT INTO \"BD006\" (EJE, SER, COD, FEC, ASITIP) VALUES ('2015', 'TR', 1, "
                                "20150310, 2)"));
  otra->Ejecutar(QStringLiteral("INSERT INTO \"BD006\" (EJE, SER, COD, FEC, ASITIP) VALUES ('2015', 'A', 1, "
                                "20150310, 0)"));
  otra->Ejecutar(QStringLiteral("INSERT INTO \"BD007\" (EJE, SER, COD, LIN) VALUES ('2015', 'TR', 1, 1)"));
  // An invoice entry in a month locked for invoices stays.
  EXPECT_TRUE(BorrarAsiento(false, "2015", "TR", 1, false));
  EXPECT_EQ(otra->Ejecutar(QStringLiteral("SELECT COUNT(*) FROM \"BD007\"")).Filas[0][0].toInt(), 1);
  // An ordinary entry of that month goes.
  EXPECT_FALSE(BorrarAsiento(false, "2015", "A", 1, false));
  // Two headers were inserted; the one left is the invoice's.
  EXPECT_EQ(otra->Ejecutar(QStringLiteral("SELECT COUNT(*) FROM \"BD006\"")).Filas[0][0].toInt(), 1);
  // Re-posting the invoice there is refused, also as a simulation.
  for (bool simulacion : {true, false}) {
    RegistroFactura f = FacturaRecibida();
    f.Periodo = QStringLiteral("2015");
    f.Documento = 1;
    f.Simulacion = simulacion;
    f.VienedeFacturas = false;
    // The new date would be accepted, so the refusal has to come from the month of the entry
    // already posted, 10 March.
    f.Fecha = 20150210;  // February is open
    EXPECT_EQ(ContabilizarFactura(false, f), 3);
    EXPECT_EQ(f.TextoIncidencias, "El periodo contable o el mes está cerrado");
  }
  EXPECT_EQ(otra->Ejecutar(QStringLiteral("SELECT COUNT(*) FROM \"BD007\"")).Filas[0][0].toInt(), 1);
  // The withholding subaccounts of the second database's parameters.
  otra->Ejecutar(SentenciaCrearTabla(mbLocal, "BD012",
                                     {Definicion("COD", ftInteger), Definicion("RETEMI", ftString, 12),
                                      Definicion("RETREC", ftString, 12), Definicion("RALEMI", ftString, 12),
                                      Definicion("RALREC", ftString, 12), Definicion("SOPIV1", ftString, 12),
                                      Definicion("SOPIV2", ftString, 12), Definicion("SOPIV3", ftString, 12)},
                                     {"COD"}));
  otra->Ejecutar(QStringLiteral("INSERT INTO \"BD012\" (COD, RETEMI) VALUES (1, '473000008')"));
  // The subaccounts lie in two rows: the one with COD 1 holds RETEMI, used for professionals, and
  // the one with COD 18 holds SOPIV1 for modules and SOPIV3 for business rentals. None of them
  // equals the company's 473000000, so a mix-up of the two databases would show.
  otra->Ejecutar(QStringLiteral("INSERT INTO \"BD012\" (COD, SOPIV1, SOPIV2, SOPIV3) VALUES (18, '473100001', "
                                "'475100002', '473100003')"));
  struct TCaso {
    TiposdeRetencion tipo;
    const char* cuenta;
  } casos[] = {{trProfesionales, "473000008"}, {trModulos, "473100001"}, {trAlquileresNegocio, "473100003"}};
  for (const TCaso& c : casos) {
    RegistroFactura f = FacturaEmitida();
    f.Fecha = 20150210;
    f.TipoRetencion = c.tipo;
    f.CuotaRetencion = 150;
    f.Total = 1060;
    ASSERT_EQ(ContabilizarFactura(false, f), 0) << f.TextoIncidencias.toStdString();
    const QList<QVariantList> l = otra->Ejecutar(QStringLiteral("SELECT CTA, DEB FROM \"BD007\" WHERE SER = 'TE' "
                                                                "AND COD = ? AND LIN = 3"),
                                                 {f.Documento})
                                      .Filas;
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0][0].toString().trimmed(), c.cuenta);
    EXPECT_EQ(Centimos(l[0][1]), 15000);
  }
  // The company's own files are not touched.
  EXPECT_TRUE(Todo().isEmpty());
}

// An engine refusal part-way leaves nothing of the invoice.
TEST_P(Contabilizacion, FalloDelMotorDeshaceLaFactura) {
  struct TCaso {
    int fichero;
    const char* condicion;
  } casos[] = {{7, "NEW.LIN = 3"}, {27, "NEW.NUM = 1"}, {415, "NEW.COD = '400000001'"}};
  // An unrelated header makes the snapshot non-empty, so undoing too much would be noticed as well
  // as undoing too little.
  Insertar(6, {"EJE", "SER", "COD", "DES"}, {"2015", "A", 1, "Otro asiento"});
  const QStringList antes = Todo();
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.fichero);
    Rechazar(c.fichero, QString::fromUtf8(c.condicion));
    RegistroFactura f = FacturaRecibida();
    EXPECT_THROW(ContabilizarFactura(true, f), ErrorBaseDatos);
    EXPECT_EQ(Todo(), antes);
    // Dropped before the next case, which would otherwise still be stopped by this trigger instead
    // of its own.
    bd->Conexion()->Ejecutar(QStringLiteral("DROP TRIGGER RECHAZO%1").arg(c.fichero));
  }
  // The connection is usable afterwards.
  RegistroFactura f = FacturaRecibida();
  EXPECT_EQ(ContabilizarFactura(true, f), 0);
  EXPECT_EQ(Cuenta(7), 4);
}

// A level or subaccount of the chart that the engine refuses to insert
// while an entry creates it: the refusal keeps its words and gives the
// engine's own reason on its second line, and nothing of the entry stays.
TEST_P(Contabilizacion, UnaCuentaRechazadaDiceElMotivoDelMotor) {
  struct TCaso {
    int fichero;
    const char* condicion;
  } casos[] = {{411, "NEW.COD = 5"}, {412, "NEW.COD = 57"}, {413, "NEW.COD = 572"}, {415, "NEW.COD = '572000001'"}};
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.fichero);
    Rechazar(c.fichero, QString::fromUtf8(c.condicion));
    QString mensaje;
    try {
      // Declared inside the try block, so the guard is destroyed, and the entry undone, before the
      // ledgers are compared further down.
      TransaccionAsiento guarda(true);
      RegistroMaestro m = Cabecera(20150610);
      ASSERT_EQ(GrabarAsiento(true, m), 0);
      GrabarApunte(true, m, Linea(m, 1, QStringLiteral("572000001"), 100, 0));
      guarda.Confirmar();
    } catch (const ErrorBaseDatos& e) {
      mensaje = e.Mensaje();
    }
    const QStringList lineas = mensaje.split(QLatin1Char('\n'));
    ASSERT_EQ(lineas.size(), 2) << mensaje.toStdString();
    EXPECT_EQ(lineas[0], QStringLiteral("No se ha podido grabar el registro del fichero %1").arg(c.fichero));
    EXPECT_TRUE(lineas[1].contains(QLatin1String("rechazado"))) << mensaje.toStdString();
    EXPECT_TRUE(Todo().isEmpty());
    bd->Conexion()->Ejecutar(QStringLiteral("DROP TRIGGER RECHAZO%1").arg(c.fichero));
  }
}

// The same for an entry written by its caller under the guard.
TEST_P(Contabilizacion, FalloDelMotorDeshaceElAsiento) {
  Rechazar(7, QStringLiteral("NEW.LIN = 2"));
  const auto grabar = [] {
    TransaccionAsiento guarda(true);
    RegistroMaestro m = Cabecera(20150610);
    if (GrabarAsiento(true, m) != 0) return;
    for (int linea = 1; linea <= 2; ++linea) {
      RegistroDetalle d = Linea(m, linea, QStringLiteral("570000000"), linea == 1 ? 100 : 0,
                                linea == 2 ? 100 : 0);
      // Without creating subaccounts, the trigger on the second journal line is the one thing that
      // can fail here.
      d.CrearCuenta = false;
      // Gives the first line an analytic row too, so the rollback has more than one file to clear.
      d.ImporteAnalitica[1] = 100;
      GrabarApunte(true, m, d);
    }
    guarda.Confirmar();
  };
  EXPECT_THROW(grabar(), ErrorBaseDatos);
  EXPECT_TRUE(Todo().isEmpty());
  // A caller that swallows the error cannot commit the half entry.
  const auto tragar = [&] {
    // The guard lives outside the try block here. The error is swallowed, but the guard still
    // knows of it and Confirmar throws instead of committing the header alone.
    TransaccionAsiento guarda(true);
    try {
      RegistroMaestro m = Cabecera(20150610);
      GrabarAsiento(true, m);
      RegistroDetalle d = Linea(m, 2, QString(), 0, 0);
      d.CrearCuenta = false;
      GrabarApunte(true, m, d);
    } catch (const ErrorBaseDatos&) {
    }
    guarda.Confirmar();
  };
  EXPECT_THROW(tragar(), ErrorBaseDatos);
  EXPECT_TRUE(Todo().isEmpty());
}

// ---- The web outbox follows the posting's commit ----

// Rows of an entry posted under an outer guard reach the outbox only when
// that guard commits, in the order they were written; every other end of
// the guard leaves none.
TEST_P(Contabilizacion, ColaWebSoloTrasConfirmar) {
  // Asked for first, since this switches the outbox on for the postings that follow.
  TComunPrueba& cola = Comun();
  Rechazar(7, QStringLiteral("NEW.LIN = 9"));
  enum TFin { Confirma, Deshace, SinConfirmar, ErrorTragado };
  const struct TCaso {
    TFin fin;
    bool escrita;
  } casos[] = {{Deshace, false}, {SinConfirmar, false}, {ErrorTragado, false}, {Confirma, true}};
  // The committing case comes last. The three before it leave nothing behind, so each starts from
  // the same ledgers and the same queue.
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.fin);
    const QStringList antes = cola.Cola();
    RegistroMaestro m = Cabecera(20150610);
    const auto grabar = [&] {
      TransaccionAsiento guarda(true);
      ASSERT_EQ(GrabarAsiento(true, m), 0);
      GrabarApunte(true, m, Linea(m, 1, QStringLiteral("570000001"), 100, 0));
      RegistroDetalle haber = Linea(m, 2, QStringLiteral("570000002"), 0, 100);
      haber.GrupoAnalitica[1] = QStringLiteral("G");
      haber.ImporteAnalitica[1] = 100;
      GrabarApunte(true, m, haber);
      if (c.fin == ErrorTragado) {
        try {
          GrabarApunte(true, m, Linea(m, 9, QStringLiteral("570000001"), 0, 0));
        } catch (const ErrorBaseDatos&) {
        }
      }
      // The queue is read while the guard is still open and everything is already in the ledger
      // files: the rows must be held back until the commit.
      EXPECT_EQ(cola.Cola(), antes) << "nothing before the commit";
      if (c.fin == Deshace) guarda.Deshacer();
      if (c.fin == Confirma || c.fin == ErrorTragado) guarda.Confirmar();
    };
    // The braces keep the else tied to this if, as the macro expands to statements with an if and
    // else of their own.
    if (c.fin == ErrorTragado) { EXPECT_THROW(grabar(), ErrorBaseDatos); }
    else grabar();
    QStringList esperadas = antes;
    if (c.escrita) {
      const QString e = QStringLiteral("2015,A,%1").arg(m.Documento);
      // The first line brings all four chart levels: group 5, subgroup 57, account 570 and the
      // subaccount. The second finds the first three in place and adds just its subaccount,
      // followed by its analytic row.
      esperadas << "6:" + e + ",,,:G" << "7:" + e + ",1,,:G" << "411:5,,,,,:G" << "412:57,,,,,:G"
                << "413:570,,,,,:G" << "415:570000001,,,,,:G" << "7:" + e + ",2,,:G"
                << "415:570000002,,,,,:G" << "25:" + e + ",1,,:G";
    }
    EXPECT_EQ(cola.Cola(), esperadas);
  }
  // Outside a guard, or for a file on no guarded connection (the official
  // plans, in memory), the row is written at once.
  const QStringList antes = cola.Cola();
  InsertarClaveAsiento(6, {"2015", "B", "1"});
  {
    TransaccionAsiento guarda(true);
    // File 907 lives in memory and not on the guarded connection, so its row appears although the
    // guard is open.
    a->SubirOperacionaWeb(1, 907, "11", "4", "", "", "", "");
    EXPECT_EQ(cola.Cola(), antes + QStringList({"6:2015,B,1,,,:G", "907:11,4,,,,:G"}));
  }
  // The guard ended without a commit and both rows are still there, since neither had been waiting
  // for it.
  EXPECT_EQ(cola.Cola().size(), antes.size() + 2);
}

// An outbox row the common database refuses after the commit: the entry
// stays written, the other rows follow and the failure is reported.
TEST_P(Contabilizacion, ColaWebRechazadaTrasConfirmar) {
  TComunPrueba& cola = Comun();
  if (GetParam() == mbLocal) {
    cola.Conexion()->Ejecutar(QStringLiteral("CREATE TRIGGER RECHAZOCOLA BEFORE INSERT ON VZK034 WHEN NEW.FIC = 6 "
                                             "BEGIN SELECT RAISE(ABORT, 'rechazado'); END"));
  } else {
    cola.Conexion()->Ejecutar(QStringLiteral("CREATE EXCEPTION RECHAZOCOLA 'rechazado'"));
    cola.Conexion()->Ejecutar(QStringLiteral("CREATE TRIGGER RECHAZOCOLA FOR VZK034 BEFORE INSERT AS BEGIN IF "
                                             "(NEW.FIC = 6) THEN EXCEPTION RECHAZOCOLA; END"));
  }
  RegistroMaestro m = Cabecera(20150610);
  // Makes the entry write a row in file 25 too, so that a second outbox row follows the refused
  // one.
  m.SubcuentaExplotacion = QStringLiteral("600000000");
  // There is no outer guard, so GrabarAsiento commits by itself and the exception is raised after
  // that. A caller must not take it as a sign that the entry was not written, as the count below
  // shows.
  EXPECT_THROW(GrabarAsiento(true, m), ErrorBaseDatos);
  EXPECT_EQ(Cuenta(6), 1);
  EXPECT_EQ(cola.Cola(), QStringList({"25:2015,A,1,1,,:G"}));
}

// An invoice whose k-th insert the engine refuses leaves no outbox row; a
// posted one leaves its rows.
TEST_P(Contabilizacion, ColaWebSinFilasDeUnaFacturaDeshecha) {
  TComunPrueba& cola = Comun();
  const struct {
    int fichero;
    const char* condicion;
  } casos[] = {{6, "NEW.COD > 0"}, {7, "NEW.LIN = 3"}, {27, "NEW.NUM = 1"}, {412, "NEW.COD = 40"},
               {415, "NEW.COD = '400000001'"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fichero);
    Rechazar(c.fichero, QString::fromUtf8(c.condicion));
    RegistroFactura f = FacturaRecibida();
    EXPECT_THROW(ContabilizarFactura(true, f), ErrorBaseDatos);
    EXPECT_EQ(cola.Cola(), QStringList());
    bd->Conexion()->Ejecutar(QStringLiteral("DROP TRIGGER RECHAZO%1").arg(c.fichero));
  }
  RegistroFactura f = FacturaRecibida();
  ASSERT_EQ(ContabilizarFactura(true, f), 0);
  const QStringList filas = cola.Cola();
  ASSERT_FALSE(filas.isEmpty());
  // The header is written first and so leads the queue; the journal lines follow with one outbox
  // row each.
  EXPECT_EQ(filas.first(), "6:2015,TR,1,,,:G");
  EXPECT_EQ(filas.filter(QRegularExpression("^7:")).size(), Cuenta(7));
  EXPECT_TRUE(filas.contains("415:400000001,,,,,:G"));
}

// ---- Subaccounts the engine refuses ----

// A refused group, subgroup, account or subaccount row fails the routine,
// and within a posting the whole entry.
TEST_P(Contabilizacion, SubcuentaRechazadaFalla) {
  const struct {
    int fichero;
    const char* condicion;
  } casos[] = {{411, "NEW.COD = 5"}, {412, "NEW.COD = 57"}, {413, "NEW.COD = 570"}, {415, "NEW.COD = '570000001'"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fichero);
    Rechazar(c.fichero, QString::fromUtf8(c.condicion));
    RegistroCuenta cuenta;
    InicializarRegistroCuenta(cuenta);
    cuenta.NCuenta = QStringLiteral("570000001");
    cuenta.Nombre = QStringLiteral("Caja");
    // Called without a guard of its own, to show that the routine itself reports the refusal and
    // does not just return.
    EXPECT_THROW(GrabarSubcuenta(true, true, cuenta), ErrorBaseDatos);
    EXPECT_EQ(Cuenta(415), 0);
    // Taken after the unguarded call and not before it, so that the comparison covers the guarded
    // posting alone.
    const QStringList antes = Todo();
    const auto grabar = [&] {
      TransaccionAsiento guarda(true);
      RegistroMaestro m = Cabecera(20150610);
      ASSERT_EQ(GrabarAsiento(true, m), 0);
      GrabarApunte(true, m, Linea(m, 1, QStringLiteral("570000001"), 100, 0));
      guarda.Confirmar();
    };
    EXPECT_THROW(grabar(), ErrorBaseDatos);
    EXPECT_EQ(Todo(), antes);
    bd->Conexion()->Ejecutar(QStringLiteral("DROP TRIGGER RECHAZO%1").arg(c.fichero));
  }
  RegistroCuenta cuenta;
  InicializarRegistroCuenta(cuenta);
  cuenta.NCuenta = QStringLiteral("570000001");
  // With the triggers gone the same subaccount goes in, so the refusals above were due to them and
  // not to the record.
  GrabarSubcuenta(true, true, cuenta);
  EXPECT_EQ(Cuenta(415), 1);
}

// A commit the engine refuses is reported and rolled back: nothing stays
// written, and the next posting in the same process starts its own
// transaction and commits (on Firebird once the connection is made again).
TEST_P(Contabilizacion, ConfirmacionRechazadaNoDejaLaTransaccionAbierta) { ComprobarConfirmacionRechazada(bd->Conexion()); }

// The text returned for each engine becomes the end of the test's name, so a failure says which
// engine it came from and a filter can pick just one.
INSTANTIATE_TEST_SUITE_P(Motores, Contabilizacion, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
