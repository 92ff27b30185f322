// Validation of payments and collections on the local engine and Firebird,
// over the tiny company: the selection of each option with the three
// forms of an empty mark, the entry that settles the due dates with its
// extra line, the write-back of the marks, re-posting and un-posting, the
// marks of the other due dates of a deleted entry, and a refused header
// that leaves every file as it was.

#include "ContabilizacionPrueba.h"
#include "accounting/PlanCuentas.h"
#include "accounting/ValidacionVencimientos.h"
#include "accounting/Vencimientos.h"
#include "data/Consultas.h"
#include "support/EmpresaPequena.h"

namespace {

using namespace contabilizacion_prueba;

// Runs on a live database of the engine given by the test parameter. SetUp leaves four pending due
// dates, two on each side, and every test builds its entry from lines read back through the
// selection, not from hand-made ones.
class ValidacionVencimientos : public Contabilizacion {
 protected:
  void SetUp() override {
    Contabilizacion::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so without this check the
    // code below would go on with a fixture that was never finished.
    if (HasFatalFailure()) return;
    FijarReloj(RelojEmpresaPequena());
    // Files 4 and 28 are created here with the SQL of the engine under test, and this has to come
    // before the rows that go into them, such as the one of file 28 below.
    for (int f : {4, 28})
      for (const QString& s :
           SentenciasCrearTablaFichero(GetParam(), Tabla(f), tablas_catalogo::ColumnasInstaladas(f), false))
        bd->Conexion()->Ejecutar(s);
    LlenarEmpresaPequena([this](int f, const QVariantMap& fila) { Fila(f, fila); });
    // R is the type that the due dates below carry in TIPVEN.
    Fila(28, {{"COD", "R"}, {"NOM", "Recibo"}, {"TIP", 4}});
    // Two received invoices of the supplier and one issued invoice.
    Fila(6, {{"EJE", "2024"}, {"SER", "1"}, {"COD", 7}, {"FEC", 20240301}, {"DOB", ""}});
    // Only this header carries the DOB mark, so invoice 8 tells whether a line brings the mark of
    // its own header; invoice 7 has it empty.
    Fila(6, {{"EJE", "2024"}, {"SER", "1"}, {"COD", 8}, {"FEC", 20240302}, {"DOB", "*"}});
    Fila(6, {{"EJE", "2024"}, {"SER", "2"}, {"COD", 9}, {"FEC", 20240303}});
    // Each side adds up to 150.00 in two due dates, 100.00 on 31 March and 50.00 on 15 April,
    // which gives the totals and the order expected below. TIP 2 is a payment and 1 a collection.
    Vencimiento("1", 7, 1, 2, "40000123", 20240331, 100.0, "F-100");
    Vencimiento("1", 8, 1, 2, "40000123", 20240415, 50.0, "F-200");
    Vencimiento("2", 9, 1, 1, "43000001", 20240331, 100.0, "E-1");
    Vencimiento("2", 9, 2, 1, "43000001", 20240415, 50.0, "E-1");
  }
  // keys() and values() of a QVariantMap come in the same key order, so each column stays paired
  // with its value.
  void Fila(int f, const QVariantMap& fila) { Insertar(f, fila.keys(), fila.values()); }
  // VAL and CONTA are not given, so a new due date starts as pending. FEC is 20240301 whatever
  // date the invoice header has.
  void Vencimiento(const char* ser, int doc, int num, int tip, const char* cta, int ven, double imp,
                   const char* fac) {
    Fila(27, {{"EJE", "2024"}, {"SER", ser}, {"DOC", doc}, {"NUM", num}, {"TIP", tip}, {"CLIPRO", cta},
              {"VEN", ven}, {"IMP", imp}, {"FAC", fac}, {"FEC", 20240301}, {"COBPAG", "57200001"},
              {"TIPVEN", "R"}});
  }
  // The keys keep the order of the list, so comparing them checks the sorting as well as the
  // content.
  static QStringList Claves(const QList<TLineaValidacion>& l) {
    QStringList r;
    for (const TLineaValidacion& x : l) r << QStringLiteral("%1/%2/%3").arg(x.Serie).arg(x.Documento).arg(x.Numero);
    return r;
  }
  // The validation of the lines as the screen hands it over after the
  // user ticked Contabilizar, typed the date, the bank and the extra line.
  TValidacion Validacion(const QList<TLineaValidacion>& lineas, int documento) {
    TValidacion v;
    v.Lineas = lineas;
    // The entry date differs from FechaValidacion below on purpose of the checks: 20240320 must
    // turn up in the entry and 20240315 in FECVAL, and swapping them would show.
    v.Fecha = 20240320;
    v.CuentaPago = QStringLiteral("57200001");
    v.TipoVencimiento = QStringLiteral("R");
    v.Validar = QStringLiteral("*");
    v.FechaValidacion = 20240315;
    v.Contabilizar = QStringLiteral("*");
    v.Periodo = QStringLiteral("2024");
    v.Serie = QStringLiteral("A");
    v.Documento = documento;
    v.SubcuentaApunte = QStringLiteral("62900000");
    v.ConceptoApunte = QStringLiteral("Gastos");
    v.ImporteApunte = 2.0;
    // The sum covers the due dates alone; the 2.00 of the extra line stays apart in ImporteApunte.
    // For the two payments it is 150.00.
    v.Importe = ImporteLineas(lineas);
    // value(0) gives a default line when the list is empty, so this and the next assignment never
    // index past the end.
    v.NumeroFactura = lineas.value(0).Factura;
    v.Contrapartida = lineas.value(0).Cuenta;
    return v;
  }
  // Lines of file 7 of the entry as "CTA|CTR|DEB|HAB|CON".
  QStringList Apuntes(const char* ser, int doc) {
    // Each text also ends with the date and the DOB mark of the line. Amounts are in cents, so
    // 100.00 reads 10000, and texts are trimmed so that padding from an engine does not matter.
    QStringList r;
    for (const QVariantList& f : bd->Conexion()
                                     ->Ejecutar(QStringLiteral("SELECT CTA, CONTRA, DEB, HAB, DES, FEC, DOB FROM \"%1\" "
                                                               "WHERE EJE='2024' AND SER=? AND COD=? ORDER BY LIN")
                                                    .arg(Tabla(7)),
                                                {QString::fromLatin1(ser), doc})
                                     .Filas)
      r << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
               .arg(f[0].toString().trimmed(), f[1].toString().trimmed())
               .arg(Centimos(f[2]))
               .arg(Centimos(f[3]))
               .arg(f[4].toString().trimmed())
               .arg(f[5].toInt())
               .arg(f[6].toString().trimmed());
    return r;
  }
  // The marks of a due date: "VAL|FECVAL|CONTA|EJECON|SERCON|DOCCON".
  QString Marcas(const char* ser, int doc, int num) {
    // A due date that does not exist gives an empty row and so an empty text, not a crash. NULL
    // and blank marks read the same here, while a numeric 0 in DOCCON stays visible as 0.
    const QVariantList f =
        bd->Conexion()
            ->Ejecutar(QStringLiteral("SELECT VAL, FECVAL, CONTA, EJECON, SERCON, DOCCON FROM \"%1\" WHERE EJE='2024' "
                                      "AND SER=? AND DOC=? AND NUM=?")
                           .arg(Tabla(27)),
                       {QString::fromLatin1(ser), doc, num})
            .Filas.value(0);
    QStringList r;
    for (const QVariant& x : f) r << x.toString().trimmed();
    return r.join('|');
  }
  // An untouched selection means the pending due dates of the side with no other filter; once both
  // are posted it comes back empty.
  QList<TLineaValidacion> Pendientes(bool pagos) {
    TSeleccionValidacion s;
    return LeerVencimientosValidacion(LadoValidacion(pagos), s);
  }
};

// NULL, "" and " " in VAL and CONTA are all pending; "*" is not.
TEST_P(ValidacionVencimientos, LasTresFormasDeMarcaVaciaSonPendientes) {
  // The due dates from SetUp would also match the options, so only the six rows below may remain.
  bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(27)));
  // Rows 1 to 3 use the same empty form in both marks, row 6 mixes two forms, row 4 is validated
  // but not posted and row 5 is both.
  const struct {
    int num;
    QVariant val, conta;
  } filas[] = {{1, QVariant(), QVariant()}, {2, "", ""}, {3, " ", " "}, {4, "*", ""}, {5, "*", "*"}, {6, "", " "}};
  for (const auto& f : filas)
    Fila(27, {{"EJE", "2024"}, {"SER", "1"}, {"DOC", 7}, {"NUM", f.num}, {"TIP", 2}, {"CLIPRO", "40000123"},
              {"VEN", 20240331}, {"IMP", 1.0}, {"VAL", f.val}, {"CONTA", f.conta}});
  // Options 0 and 1 both give the pending rows, 2 the validated ones still to be posted, 3 the
  // posted ones and 9 all six. Row 4, with VAL set and CONTA empty, must therefore appear under 2
  // and 9 only.
  const struct {
    int opcion;
    QStringList claves;
  } casos[] = {{1, {"1/7/1", "1/7/2", "1/7/3", "1/7/6"}},
               {0, {"1/7/1", "1/7/2", "1/7/3", "1/7/6"}},
               {2, {"1/7/4"}},
               {3, {"1/7/5"}},
               {9, {"1/7/1", "1/7/2", "1/7/3", "1/7/4", "1/7/5", "1/7/6"}}};
  for (const auto& c : casos) {
    TSeleccionValidacion s;
    s.Opcion = c.opcion;
    EXPECT_EQ(Claves(LeerVencimientosValidacion(LadoPagos(), s)), c.claves) << "opción " << c.opcion;
  }
}

TEST_P(ValidacionVencimientos, LaSeleccionVaPorLadoFechaCuentaYTipoEnOrdenDeVencimiento) {
  const QList<TLineaValidacion> pagos = Pendientes(true);
  EXPECT_EQ(Claves(pagos), (QStringList{"1/7/1", "1/8/1"}));
  ASSERT_EQ(pagos.size(), 2);
  // Linea counts from 1 in the order of the selection, not from the document number.
  EXPECT_EQ(pagos[0].Linea, 1);
  EXPECT_EQ(pagos[1].Linea, 2);
  EXPECT_EQ(pagos[0].Nombre, QStringLiteral("Suministros Ñandú, S.A."));
  EXPECT_EQ(pagos[0].Doble, QString());
  EXPECT_EQ(pagos[1].Doble, QStringLiteral("*"));
  // The header of invoice 8 is dated 20240302, so this value shows that the date comes from the
  // due date itself.
  EXPECT_EQ(pagos[1].FechaFactura, 20240301);
  EXPECT_EQ(pagos[1].Factura, QStringLiteral("F-200"));
  EXPECT_EQ(Claves(Pendientes(false)), (QStringList{"2/9/1", "2/9/2"}));
  // An empty text or a 0 leaves that filter out. The limit is inclusive: 20240331 keeps the due
  // date of that very day and drops the one of 20240415.
  const struct {
    QString cuenta, tipo;
    int limite;
    QStringList claves;
  } casos[] = {{"57200001", "", 0, {"1/7/1", "1/8/1"}},
               {"57200002", "", 0, {}},
               {"", "R", 0, {"1/7/1", "1/8/1"}},
               {"", "X", 0, {}},
               {"", "", 20240331, {"1/7/1"}},
               // A typed value is bound, never SQL.
               {"' OR '1'='1", "", 0, {}}};
  for (const auto& c : casos) {
    TSeleccionValidacion s;
    s.CuentaPago = c.cuenta;
    s.Tipo = c.tipo;
    s.FechaLimite = c.limite;
    EXPECT_EQ(Claves(LeerVencimientosValidacion(LadoPagos(), s)), c.claves) << c.cuenta.toStdString();
  }
}

TEST_P(ValidacionVencimientos, LaLecturaEsUnaConsultaAunqueCrezcanLosVencimientos) {
  // Counts the statements of one reading as the difference of the connection's running counter, so
  // whatever ran before does not matter.
  auto sentencias = [this] {
    const int antes = bd->Conexion()->SentenciasEjecutadas;
    Pendientes(true);
    return bd->Conexion()->SentenciasEjecutadas - antes;
  };
  // The first reading loads the catalogue once.
  Pendientes(true);
  const int pocas = sentencias();
  // Adds documents 101 to 160, due between 20240501 and 20240520. They have no header in file 6
  // and must be returned all the same, which makes 62 lines with the two from SetUp.
  for (int i = 1; i <= 60; ++i) Vencimiento("1", 100 + i, 1, 2, "40000001", 20240501 + i % 20, 1.0 * i, "F");
  EXPECT_EQ(Pendientes(true).size(), 62);
  // The same count with 2 and with 62 lines means that names and headers are not fetched line by
  // line.
  EXPECT_EQ(sentencias(), pocas);
}

// The payment of two due dates with an extra charges line.
TEST_P(ValidacionVencimientos, PagoDeDosVencimientosConGastos) {
  const QList<TLineaValidacion> l = Pendientes(true);
  const int doc = ObtenerNumeroDocumento(true, QStringLiteral("2024"), QStringLiteral("A"));
  TValidacion v = Validacion(l, doc);
  QString mensaje;
  // Fatal, because the checks after the posting would say nothing if the validation could not be
  // posted.
  ASSERT_EQ(ComprobarValidacion(v, mensaje), 0) << mensaje.toStdString();
  ContabilizarValidacion(LadoPagos(), v);
  // Series A sorts after the numeric series, so the last header by key is the one just written.
  const QVariantList cab =
      Filas(6, "EJE, SER, COD, FEC, DES, DEB, HAB", "EJE, SER, COD").last();
  EXPECT_EQ(cab[1].toString().trimmed(), QStringLiteral("A"));
  EXPECT_EQ(cab[2].toInt(), doc);
  EXPECT_EQ(cab[3].toInt(), 20240320);
  EXPECT_EQ(cab[4].toString().trimmed(), QStringLiteral("Pago facturas"));
  // 100.00 + 50.00 + 2.00 = 152.00, and both sides of the header must agree.
  EXPECT_EQ(Centimos(cab[5]), 15200);
  EXPECT_EQ(Centimos(cab[6]), 15200);
  // One debit for each due date, one for the charges, and a closing credit on the bank for the
  // whole. The closing line takes the account of the first due date as its counterpart.
  EXPECT_EQ(Apuntes("A", doc),
            (QStringList{"40000123|57200001|10000|0|Pago S/Fra. Nº F-100|20240320|",
                         "40000123|57200001|5000|0|Pago S/Fra. Nº F-200|20240320|",
                         "62900000|57200001|200|0|Gastos|20240320|",
                         "57200001|40000123|0|15200|Pago facturas|20240320|"}));
  // The mark carries the validation date, not the entry date, followed by the key of the entry
  // that settled it. Both due dates point to the same entry.
  const QString marcas = QStringLiteral("*|20240315|*|2024|A|%1").arg(doc);
  EXPECT_EQ(Marcas("1", 7, 1), marcas);
  EXPECT_EQ(Marcas("1", 8, 1), marcas);
  EXPECT_TRUE(Pendientes(true).isEmpty());
}

TEST_P(ValidacionVencimientos, CobroDeDosVencimientosConGastos) {
  const QList<TLineaValidacion> l = Pendientes(false);
  TValidacion v = Validacion(l, 1);
  ContabilizarValidacion(LadoCobros(), v);
  // In a collection the charges lower what reaches the bank: 150.00 - 2.00 = 148.00. The debit is
  // then 148.00 + 2.00 = 150.00, equal to the credits of the two due dates.
  EXPECT_EQ(Centimos(Filas(6, "DEB", "EJE, SER, COD").last()[0]), 15000);
  EXPECT_EQ(Apuntes("A", 1), (QStringList{"43000001|57200001|0|10000|Cobro N/Fra. Nº E-1|20240320|",
                                          "43000001|57200001|0|5000|Cobro N/Fra. Nº E-1|20240320|",
                                          "62900000|57200001|200|0|Gastos|20240320|",
                                          "57200001|43000001|14800|0|Cobro facturas|20240320|"}));
  EXPECT_EQ(Marcas("2", 9, 1), QStringLiteral("*|20240315|*|2024|A|1"));
  EXPECT_EQ(Marcas("2", 9, 2), QStringLiteral("*|20240315|*|2024|A|1"));
}

// One line alone: the header takes the invoice's concept; without an
// extra line the closing line is the amount; the header's DOB is carried.
TEST_P(ValidacionVencimientos, UnVencimientoSoloLlevaElConceptoDeSuFacturaYLaMarcaD) {
  // Takes the second payment, invoice 8, the one whose header has the DOB mark.
  const QList<TLineaValidacion> l = Pendientes(true).mid(1, 1);
  TValidacion v = Validacion(l, 1);
  // An empty subaccount is enough to drop the extra line: ImporteApunte still holds 2.00, yet the
  // bank gets 50.00 exactly.
  v.SubcuentaApunte.clear();
  // The caller has to pass the mark on; the helper does not fill it in. It then reaches both the
  // header and each line of the entry.
  v.Doble = l[0].Doble == QStringLiteral("*");
  ContabilizarValidacion(LadoPagos(), v);
  EXPECT_EQ(Apuntes("A", 1), (QStringList{"40000123|57200001|5000|0|Pago S/Fra. Nº F-200|20240320|*",
                                          "57200001|40000123|0|5000|Pago S/Fra. Nº F-200|20240320|*"}));
  EXPECT_EQ(Filas(6, "DOB", "EJE, SER, COD").last()[0].toString().trimmed(), QStringLiteral("*"));
}

TEST_P(ValidacionVencimientos, VolverAGrabarReemplazaElAsientoYDesmarcarLoQuita) {
  const QList<TLineaValidacion> l = Pendientes(true);
  ContabilizarValidacion(LadoPagos(), Validacion(l, 1));
  const QStringList primero = Apuntes("A", 1);
  // Taken after the first posting, so it already includes the entry that is about to be replaced.
  const int cabeceras = Cuenta(6);
  // Read again with the line: the old entry is the new one.
  TValidacion otra = Validacion(l, 1);
  // The previous key names the entry to delete before writing. As it equals the new key, the check
  // must not report the number as taken, and the count of headers stays the same.
  otra.PeriodoAnterior = QStringLiteral("2024");
  otra.SerieAnterior = QStringLiteral("A");
  otra.DocumentoAnterior = 1;
  QString mensaje;
  EXPECT_EQ(ComprobarValidacion(otra, mensaje), 0);
  ContabilizarValidacion(LadoPagos(), otra);
  EXPECT_EQ(Cuenta(6), cabeceras);
  EXPECT_EQ(Apuntes("A", 1), primero);
  // Un-ticked: the entry goes and both due dates lose the posting marks.
  TValidacion quitar = otra;
  // Only the first due date is handed over although the entry settled two, so the second one has
  // to be found through the entry itself.
  quitar.Lineas = l.mid(0, 1);
  // With no posting mark and an empty new key no entry is written, while the previous key, copied
  // from the validation above, still says which one to remove.
  quitar.Contabilizar.clear();
  quitar.Periodo.clear();
  quitar.Serie.clear();
  quitar.Documento = 0;
  ContabilizarValidacion(LadoPagos(), quitar);
  EXPECT_EQ(Cuenta(6), cabeceras - 1);
  EXPECT_TRUE(Apuntes("A", 1).isEmpty());
  // Validar is still ticked, so VAL and FECVAL stay and only the posting marks and the entry key
  // are cleared.
  EXPECT_EQ(Marcas("1", 7, 1), QStringLiteral("*|20240315||||0"));
  // The other due date the entry settled keeps VAL and loses the rest.
  EXPECT_EQ(Marcas("1", 8, 1), QStringLiteral("*|20240315||||0"));
}

// A month locked by another workstation: the header is refused and
// nothing of the save stays, not even the deletion of the old entry.
TEST_P(ValidacionVencimientos, UnMesCerradoDeshaceTodo) {
  const QList<TLineaValidacion> l = Pendientes(true);
  // Posted in February; then moved to March, which is locked meanwhile.
  TValidacion febrero = Validacion(l, 1);
  febrero.Fecha = 20240220;
  ContabilizarValidacion(LadoPagos(), febrero);
  // The star stands in the third position of MES, that of March. February stays open, so the old
  // entry can be deleted and the refusal comes only with the new header of 20240320.
  bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET MES='  *' WHERE COD='2024'").arg(Tabla(20)));
  // The picture is taken after the lock, so that the change of MES is not seen as a difference.
  const QStringList antes = Todo();
  TValidacion otra = Validacion(l, 1);
  otra.PeriodoAnterior = QStringLiteral("2024");
  otra.SerieAnterior = QStringLiteral("A");
  otra.DocumentoAnterior = 1;
  try {
    ContabilizarValidacion(LadoPagos(), otra);
    // Not fatal, so the checks on the transaction and on the files still run when no refusal
    // comes.
    ADD_FAILURE() << "sin rechazo";
  } catch (const ErrorRechazo& e) {
    EXPECT_EQ(e.Mensaje(), QStringLiteral("El periodo contable o el mes está cerrado"));
  }
  // The refusal must also close the transaction; one left open would affect whatever is saved
  // next.
  EXPECT_FALSE(HayTransaccionAsiento(true));
  EXPECT_EQ(Todo(), antes);
}

// Un-posting an entry whose month was locked since: refused, the entry
// and the marks stay.
TEST_P(ValidacionVencimientos, UnAsientoDeUnMesCerradoNoSeQuita) {
  const QList<TLineaValidacion> l = Pendientes(true);
  ContabilizarValidacion(LadoPagos(), Validacion(l, 1));
  bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET MES='  *' WHERE COD='2024'").arg(Tabla(20)));
  const QStringList antes = Todo();
  // Document 0 and the cleared fields below mean that there is no new entry, so the refusal can
  // only come from removing the old one, dated in the locked month.
  TValidacion quitar = Validacion(l, 0);
  quitar.Contabilizar.clear();
  quitar.Periodo.clear();
  quitar.Serie.clear();
  quitar.PeriodoAnterior = QStringLiteral("2024");
  quitar.SerieAnterior = QStringLiteral("A");
  quitar.DocumentoAnterior = 1;
  // Only this type counts as a refusal; any other exception makes the test fail.
  EXPECT_THROW(ContabilizarValidacion(LadoPagos(), quitar), ErrorRechazo);
  EXPECT_EQ(Todo(), antes);
}

// Validated together without a common subaccount or type: each due date
// keeps its own.
TEST_P(ValidacionVencimientos, SinCuentaComunCadaVencimientoConservaLaSuya) {
  // Gives invoice 8 another bank account and type, so that a common value written over both due
  // dates would be noticed.
  bd->Conexion()->Ejecutar(
      QStringLiteral("UPDATE \"%1\" SET COBPAG='57200002', TIPVEN='T' WHERE DOC=8").arg(Tabla(27)));
  TValidacion v = Validacion(Pendientes(true), 0);
  // Validates without posting: VAL is written but no entry is made, so the key of the entry is
  // left empty.
  v.Contabilizar.clear();
  v.Periodo.clear();
  v.Serie.clear();
  // An empty common account or type means leave what each due date has, not blank it.
  v.CuentaPago.clear();
  v.TipoVencimiento.clear();
  ContabilizarValidacion(LadoPagos(), v);
  // Series 1 sorts before series 2, so the first two rows are the payments of invoices 7 and 8.
  EXPECT_EQ(Filas(27, "DOC, COBPAG, TIPVEN, VAL", "EJE, SER, DOC, NUM").mid(0, 2),
            (QList<QVariantList>{{7, "57200001", "R", "*"}, {8, "57200002", "T", "*"}}));
}

TEST_P(ValidacionVencimientos, ElNumeroDeFacturaSoloSeEscribeEnLasSeriesSinAsiento) {
  Fila(6, {{"EJE", "2024"}, {"SER", "22222"}, {"COD", 1}, {"FEC", 20240301}});
  // TIP 20 is another of the payment types, so this due date appears among the pending payments
  // next to those of SetUp.
  Vencimiento("22222", 1, 1, 20, "40000123", 20240301, 10.0, "");
  // The same number X-1 is typed in both cases: series 22222 stores it, while series 1 keeps its
  // F-100.
  const struct {
    const char* serie;
    int doc;
    const char* factura;
  } casos[] = {{"22222", 1, "X-1"}, {"1", 7, "F-100"}};
  for (const auto& c : casos) {
    QList<TLineaValidacion> l;
    // Read again in each round, because the previous one has already written its marks.
    for (const TLineaValidacion& x : Pendientes(true))
      if (x.Serie == QLatin1String(c.serie) && x.Documento == c.doc) l << x;
    ASSERT_EQ(l.size(), 1) << c.serie;
    TValidacion v = Validacion(l, 0);
    v.Contabilizar.clear();
    v.Periodo.clear();
    v.Serie.clear();
    v.NumeroFactura = QStringLiteral("X-1");
    ContabilizarValidacion(LadoPagos(), v);
    EXPECT_EQ(bd->Conexion()
                  ->Ejecutar(QStringLiteral("SELECT FAC FROM \"%1\" WHERE SER=? AND DOC=?").arg(Tabla(27)),
                             {QString::fromLatin1(c.serie), c.doc})
                  .Filas.value(0)
                  .value(0)
                  .toString()
                  .trimmed(),
              QString::fromLatin1(c.factura))
        << c.serie;
  }
  // The answer depends on the side as well as the series: 22222 accepts the number in payments, as
  // shown above, but not in collections.
  EXPECT_TRUE(FacturaEditable(LadoPagos(), QStringLiteral("44444")));
  EXPECT_FALSE(FacturaEditable(LadoCobros(), QStringLiteral("22222")));
  EXPECT_FALSE(FacturaEditable(LadoPagos(), QStringLiteral("11111")));
}

TEST_P(ValidacionVencimientos, LasComprobacionesAntesDeGrabar) {
  // Takes number 5 of series A, which the last two cases below ask for.
  Fila(6, {{"EJE", "2024"}, {"SER", "A"}, {"COD", 5}, {"FEC", 20240301}});
  const QList<TLineaValidacion> l = Pendientes(true);
  // 0 lets the save go on, 1 is a zero amount and brings no message, 2 is missing data and 3 a
  // number already in use. The missing data only matter when posting: without Contabilizar even
  // document 0 passes.
  const struct {
    const char* nombre;
    std::function<void(TValidacion&)> cambio;
    int resultado;
    const char* mensaje;
  } casos[] = {
      {"correcta", [](TValidacion&) {}, 0, ""},
      {"importe cero", [](TValidacion& v) { v.Importe = 0.0; }, 1, ""},
      {"sin fecha", [](TValidacion& v) { v.Fecha = 0; }, 2, "Faltan datos para contabilizar el vencimiento"},
      {"sin cuenta", [](TValidacion& v) { v.CuentaPago.clear(); }, 2, "Faltan datos para contabilizar el vencimiento"},
      {"sin serie", [](TValidacion& v) { v.Serie.clear(); }, 2, "Faltan datos para contabilizar el vencimiento"},
      {"sin documento", [](TValidacion& v) { v.Documento = 0; }, 2, "Faltan datos para contabilizar el vencimiento"},
      {"sin contabilizar", [](TValidacion& v) { v.Contabilizar.clear(); v.Documento = 0; }, 0, ""},
      {"documento ocupado", [](TValidacion& v) { v.Documento = 5; }, 3, "El documento ya existe"},
      {"el mismo documento leído", [](TValidacion& v) {
         v.Documento = 5;
         v.PeriodoAnterior = QStringLiteral("2024");
         v.SerieAnterior = QStringLiteral("A");
         v.DocumentoAnterior = 5;
       }, 0, ""},
  };
  for (const auto& c : casos) {
    // Each case starts from a complete validation with the free number 6 and changes only what it
    // names, so the result can be put down to that change.
    TValidacion v = Validacion(l, 6);
    c.cambio(v);
    QString mensaje;
    EXPECT_EQ(ComprobarValidacion(v, mensaje), c.resultado) << c.nombre;
    EXPECT_EQ(mensaje, QString::fromUtf8(c.mensaje)) << c.nombre;
  }
}

TEST_P(ValidacionVencimientos, ElFicheroDeSubcuentasEsElQueTieneSubcuentas) {
  // The file is chosen by what it holds, not by a date: once 415 has no rows the answer turns to
  // 5.
  EXPECT_EQ(FicheroSubcuentasPorContenido(), 415);
  bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(415)));
  EXPECT_EQ(FicheroSubcuentasPorContenido(), 5);
}

// Runs every test of the fixture once for each engine. The names may hold only letters, digits and
// underscores, as GoogleTest requires for parameter suffixes.
INSTANTIATE_TEST_SUITE_P(Motores, ValidacionVencimientos, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

TEST(CondicionesVencimientos, LosLadosYLasMarcas) {
  QVariantList v;
  // The text carries only placeholders and the values go to v in the same order. The list is
  // emptied before each later call so that each comparison sees the values of one condition.
  EXPECT_EQ(CondicionPagos().Sql(EscritorLiteral(), v), QStringLiteral("(TIP=? OR TIP=? OR TIP=? OR TIP=?)"));
  EXPECT_EQ(v, (QVariantList{2, 20, 200, 2000}));
  v.clear();
  EXPECT_EQ(CondicionCobros().Sql(EscritorLiteral(), v), QStringLiteral("(TIP=? OR TIP=? OR TIP=? OR TIP=?)"));
  EXPECT_EQ(v, (QVariantList{1, 10, 100, 1000}));
  v.clear();
  EXPECT_EQ(CondicionMarcaVacia(QStringLiteral("VAL")).Sql(EscritorLiteral(), v),
            QStringLiteral("(VAL=? OR VAL=? OR VAL IS NULL)"));
  ASSERT_EQ(v.size(), 2);
  EXPECT_EQ(v[0].toString(), QString());
  // The empty value must be empty but not null: bound as NULL, VAL=? would never be true and the
  // rows holding an empty text would be lost.
  EXPECT_FALSE(v[0].toString().isNull());
  EXPECT_EQ(v[1].toString(), QStringLiteral(" "));
  // Only a single star counts as set, with trailing blanks ignored, as a padded column returns it.
  // Any other text, even two stars, is not a mark.
  const struct {
    QVariant valor;
    bool puesta;
  } marcas[] = {{"*", true}, {"* ", true}, {"", false}, {" ", false}, {QVariant(), false}, {"X", false}, {"**", false}};
  for (const auto& m : marcas) EXPECT_EQ(MarcaPuesta(m.valor), m.puesta) << m.valor.toString().toStdString();
}

// The change comes with the year 2008: 20071231 still belongs to file 5 and 20080101 to 415. A
// date of 0 falls to 415, not to the older file.
TEST(PlanCuentasFecha, ElFicheroDeUnaFechaPorSuAno) {
  const struct {
    int fecha, fichero;
  } casos[] = {{20071231, 5}, {20080101, 415}, {19991231, 5}, {20240320, 415}, {0, 415}};
  for (const auto& c : casos) EXPECT_EQ(FicheroSubcuentasFecha(c.fecha), c.fichero) << c.fecha;
}

}  // namespace

namespace {

// The selection as the SQL Server path writes it: the side, the empty
// marks and the typed values bound, the names and the header's DOB joined.
TEST(SentenciasSqlServerVencimientos, SeleccionDePagosPendientes) {
  // No database is needed: the request is only turned into text and values, which are compared as
  // a whole.
  TPeticionConsulta p;
  p.Forma = fcSQL;
  p.Tabla = "EMP1027";
  // The long names describe joins: NOM_415_CLIPRO is NOM of file 415 found by CLIPRO, and
  // DOB_6_EJE_SER_DOC is DOB of file 6 found by the three columns.
  p.Campos = "EJE,IMP,NOM_415_CLIPRO,DOB_6_EJE_SER_DOC";
  // Order columns that are not among the fields are added to the select: VEN, SER, DOC and NUM
  // here, but not EJE, which is already there.
  p.Orden = "VEN,EJE,SER,DOC,NUM";
  TSeleccionValidacion s;
  s.CuentaPago = "57200001";
  s.Tipo = "R' OR 1=1";
  s.FechaLimite = 20240331;
  p.Filtro = FiltroValidacion(LadoPagos(), s);
  // Key columns pair by position with those in the field name, so DOC of the due date meets COD of
  // the header.
  p.ClavesFichero = [](int f) { return f == 6 ? QStringList{"EJE", "SER", "COD"} : QStringList{"COD"}; };
  const TSentenciaConsulta c = ConstruirConsulta(p);
  // The joins are LEFT so that a due date without a header or a subaccount still gives a line.
  EXPECT_EQ(c.SQL.toStdString(),
            "SELECT EMP1027.EJE,EMP1027.IMP,EMP1415.NOM AS NOM_415_CLIPRO,EMP1006.DOB AS DOB_6_EJE_SER_DOC,"
            "EMP1027.VEN,EMP1027.SER,EMP1027.DOC,EMP1027.NUM FROM EMP1027\n"
            "LEFT JOIN EMP1415 ON EMP1415.COD=EMP1027.CLIPRO\n"
            "LEFT JOIN EMP1006 ON EMP1006.EJE=EMP1027.EJE AND EMP1006.SER=EMP1027.SER AND EMP1006.COD=EMP1027.DOC\n"
            "WHERE (EMP1027.TIP=? OR EMP1027.TIP=? OR EMP1027.TIP=? OR EMP1027.TIP=?) AND (EMP1027.VAL=? OR "
            "EMP1027.VAL=? OR EMP1027.VAL IS NULL) AND (EMP1027.CONTA=? OR EMP1027.CONTA=? OR EMP1027.CONTA IS NULL) "
            "AND EMP1027.COBPAG=? AND EMP1027.TIPVEN=? AND EMP1027.VEN<=?\n"
            "ORDER BY EMP1027.VEN,EMP1027.EJE,EMP1027.SER,EMP1027.DOC,EMP1027.NUM");
  // Eleven values in the order of the question marks: four types, two blanks for each mark, then
  // account, type and limit. The type with a quote arrives whole as a value and leaves the text
  // unchanged.
  EXPECT_EQ(c.Valores, (QVariantList{2, 20, 200, 2000, "", " ", "", " ", "57200001", "R' OR 1=1", 20240331}));
}

}  // namespace
