// What the withholding-return screens do without a window, on both
// engines: the checks of a save read fresh (periods, month locks, locked
// subaccounts, parameters), the payment entry of the Modelo 111 posted,
// re-posted under its stored link and refused as a whole, the entry and
// the return deleted together, the outputs' days; and the names and
// records of the agency file, the payment-code line and the draft.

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
#include "tax/data/withholding/Declaracion111.h"
#include "tax/data/withholding/CalculodeModelos.h"
#include "tax/data/withholding/Declaracion115.h"
#include "tax/data/withholding/Declaracion123.h"
#include "tax/data/ModelosAgencia.h"
#include "tax/data/withholding/DeclaracionRetenciones.h"

namespace {

// Amounts are compared as text with two decimals, so a double such as 187.52 matches whatever its
// last binary digits are. A plain double converts to QVariant on its own, so the same helper takes
// table fields and struct members.
QString Importe(const QVariant& v) { return QString::number(v.toDouble(), 'f', 2); }

// Each test gets its own company on the engine given by GetParam(), with the tables created and
// just enough rows for the second quarter of 2015. The helpers write the return, post its payment
// and read the tables back as short strings, so a test can compare whole tables in one line.
class DeclaracionRetenciones : public ::testing::TestWithParam<TMotorBD> {
 protected:
  // The tables the tests touch: 6 entry headers, 7 entry lines, 12 parameters, 20 accounting
  // periods, 451 subaccount locks, and the saved returns in 199 (Modelo 111), 162 (115) and 406
  // (123). A test that reads or writes another table must add its number here, or the table will
  // not be created.
  static constexpr int kFicheros[] = {6, 7, 12, 20, 25, 27, 59, 76, 78, 80, 162, 199, 406, 451};

  void SetUp() override {
    // Parameters, periods and main data live outside the fixture, so they are reset before the
    // company exists. Otherwise a test could start with values left by the one before it.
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
    // One accounting year, open from 1 January to 31 December 2015. Dates are integers in the form
    // yyyymmdd. A blank CER means the period is not closed and a blank MES that no month is
    // locked.
    e->Insertar(20, {{"COD", "2015"}, {"NOM", "2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"CER", ""}, {"MES", ""}});
    // Row 1 gives the series and both withholding subaccounts, but only the payment subaccount of
    // the 115. The payment subaccount of the 111 comes from row 14, so both rows are needed.
    e->Insertar(12, {{"COD", 1}, {"SERAUT", "AUT"}, {"RETREC", "4730000"}, {"RALREC", "4731000"}, {"RES115", "4751500"}});
    e->Insertar(12, {{"COD", 14}, {"SOPIV2", "4750000"}});
    // The payment under test. No amount is set here: the posted amount follows what Guardar wrote
    // in file 199. The parameters are given directly, so a test that changes the series changes p
    // and leaves file 12 alone.
    p.Modelo = 111;
    p.Ejercicio = 2015;
    p.Periodo = 2;
    p.EjeContable = QStringLiteral("2015");
    p.Parametros = {"AUT", "4730000", "4750000"};
  }
  void TearDown() override {
    // The company goes first, while the shared parameters and periods are still in place, and then
    // these are cleared for the next test.
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  // The return as the bar writes it, with the link its fields hold.
  void Guardar(double Ingreso, const TEnlaceRetenciones& Enlace = {}) {
    // The table is emptied first, so there is never more than one return and a second save
    // replaces the first. With the default Enlace the link fields are blank, as in a return not
    // yet posted. A test that saves again after posting must pass the link, or the rewritten row
    // loses it.
    e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM ") + TEmpresaPantalla::Tabla(199));
    e->Insertar(199, {{"ANO", 2015}, {"PER", 2}, {"TIPDEC", 1}, {"MODPAG", 1}, {"CAS28", Ingreso},
                      {"CAS30", Ingreso}, {"IMPING", Ingreso}, {"EJECON", Enlace.EjercicioContable},
                      {"SER", Enlace.Serie}, {"DOC", Enlace.Documento}});
  }
  // Posted as the screen's save does: inside the transaction of file 199.
  TEnlaceRetenciones Contabilizar() {
    // Entry and link are written under one transaction. If ContabilizarPagoRetenciones throws,
    // Confirmar is not reached and the destructor of t undoes everything written since this line.
    TransaccionAsiento t(TFicheroTransaccion{199});
    const TEnlaceRetenciones r = ContabilizarPagoRetenciones(p);
    t.Confirmar();
    return r;
  }
  // Headers as year|series|number, in key order. Comparing the whole list checks the numbers and
  // also that no further entry is left.
  QStringList Cabeceras() {
    QStringList r;
    for (const QVariantMap& c : e->Filas(6, QStringLiteral("EJE,SER,COD")))
      r << c.value("EJE").toString().trimmed() + "|" + c.value("SER").toString().trimmed() + "|" +
               QString::number(c.value("COD").toInt());
    return r;
  }
  // Lines as subaccount|debit|credit|contra subaccount, in entry and line order, for example
  // 4730000|187.52|0.00|4750000.
  QStringList Apuntes() {
    QStringList r;
    for (const QVariantMap& f : e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")))
      r << QStringLiteral("%1|%2|%3|%4")
               .arg(f.value("CTA").toString().trimmed(), Importe(f.value("DEB")), Importe(f.value("HAB")),
                    f.value("CONTRA").toString().trimmed());
    return r;
  }
  // The link kept in the saved return, as year|series|number. A return that was never posted gives
  // "||0", and an empty table gives "sin modelo", so the two cases cannot be confused.
  QString Enlace() {
    const QList<QVariantMap> c = e->Filas(199, QStringLiteral("ANO,PER,TIPDEC"));
    if (c.isEmpty()) return QStringLiteral("sin modelo");
    return c[0].value("EJECON").toString().trimmed() + "|" + c[0].value("SER").toString().trimmed() + "|" +
           QString::number(c[0].value("DOC").toInt());
  }

  // Held by pointer so that SetUp can build it once the shared state is reset and TearDown can
  // destroy it before that state is reset again.
  std::unique_ptr<TEmpresaPantalla> e;
  TPagoRetenciones p;
};

TEST_P(DeclaracionRetenciones, LosParametrosSeLeenDelFichero12) {
  const TParametrosRetenciones m111 = LeerParametrosRetenciones(111);
  EXPECT_EQ(m111.SerieAutomatica, "AUT");
  EXPECT_EQ(m111.CuentaReten, "4730000");
  EXPECT_EQ(m111.CuentaPago, "4750000");
  const TParametrosRetenciones m115 = LeerParametrosRetenciones(115);
  EXPECT_EQ(m115.CuentaReten, "4731000");
  EXPECT_EQ(m115.CuentaPago, "4751500");
  // Row 1 of file 12 does hold the series AUT, yet the 123 gets none: that series is not handed to
  // every model.
  EXPECT_TRUE(LeerParametrosRetenciones(123).SerieAutomatica.isEmpty());
}

TEST_P(DeclaracionRetenciones, ElPagoDelTrimestreSeContabiliza) {
  Guardar(187.52);
  // The saved return has no link and the series AUT has no entries, so the payment takes number 1.
  const TEnlaceRetenciones r = Contabilizar();
  EXPECT_EQ(r.Serie, "AUT");
  EXPECT_EQ(r.Documento, 1);
  const QList<QVariantMap> cab = e->Filas(6, QStringLiteral("EJE,SER,COD"));
  ASSERT_EQ(cab.size(), 1);
  // The entry is dated on the last day of the period, so quarter 2 gives 30 June. The month-lock
  // tests depend on this date.
  EXPECT_EQ(cab[0].value("FEC").toInt(), 20150630);
  EXPECT_EQ(cab[0].value("TIPINT").toInt(), 11);
  EXPECT_EQ(cab[0].value("DES").toString().trimmed(), "Modelo 111 Trimestre 2");
  EXPECT_EQ(Importe(cab[0].value("DEB")), "187.52");
  // The withholding subaccount is debited and the payment subaccount credited for the same amount,
  // each naming the other as its contra.
  EXPECT_EQ(Apuntes(), (QStringList{"4730000|187.52|0.00|4750000", "4750000|0.00|187.52|4730000"}));
  // Guardar left the link blank, so these values were written into file 199 by the posting itself.
  EXPECT_EQ(Enlace(), "2015|AUT|1");
}

TEST_P(DeclaracionRetenciones, GrabarOtraVezDejaUnSoloAsientoConElMismoNumero) {
  // Another entry of the series holds AUT/1: the return's goes to AUT/2
  // and stays there on a second save.
  e->Insertar(6, {{"EJE", "2015"}, {"SER", "AUT"}, {"COD", 1}, {"FEC", 20150105}});
  Guardar(187.52);
  const TEnlaceRetenciones primero = Contabilizar();
  EXPECT_EQ(primero.Documento, 2);
  // The rewritten row must carry the link of the first posting, since that is how the second one
  // finds AUT/2. The amount changes too, to show that the entry is replaced by the new figures.
  Guardar(200.00, primero);
  EXPECT_EQ(Contabilizar().Documento, 2);
  EXPECT_EQ(Cabeceras(), (QStringList{"2015|AUT|1", "2015|AUT|2"}));
  // Two lines at 200.00 and none at 187.52: the old lines were replaced, not added to.
  EXPECT_EQ(Apuntes(), (QStringList{"4730000|200.00|0.00|4750000", "4750000|0.00|200.00|4730000"}));
}

TEST_P(DeclaracionRetenciones, OtraSerieBorraElAsientoDelEnlaceGuardado) {
  // The series of the parameters changed since the first save: the entry
  // the return names goes, the new one takes the next free number of the
  // new series, and the payment is posted once.
  e->Insertar(6, {{"EJE", "2015"}, {"SER", "NUE"}, {"COD", 1}, {"FEC", 20150105}});
  Guardar(187.52);
  const TEnlaceRetenciones primero = Contabilizar();
  Guardar(187.52, primero);
  // Only the parameters change. The saved return still names AUT/1, so the link and the series now
  // disagree.
  p.Parametros.SerieAutomatica = QStringLiteral("NUE");
  const TEnlaceRetenciones segundo = Contabilizar();
  EXPECT_EQ(segundo.Serie, "NUE");
  EXPECT_EQ(segundo.Documento, 2);
  // AUT/1 is gone, and NUE/1, which belongs to another entry, is untouched. The payment went to
  // NUE/2, the first free number.
  EXPECT_EQ(Cabeceras(), (QStringList{"2015|NUE|1", "2015|NUE|2"}));
  EXPECT_EQ(Apuntes().size(), 2);
  EXPECT_EQ(Enlace(), "2015|NUE|2");
}

TEST_P(DeclaracionRetenciones, UnRechazoAlContabilizarDeshaceLaDeclaracion) {
  Guardar(100.00);
  // Another workstation locks June after the save's checks.
  e->OtroPuesto(20, QStringLiteral("UPDATE %1 SET MES = '     *' WHERE COD = '2015'"));
  try {
    TransaccionAsiento t(TFicheroTransaccion{199});
    TValoresAsiento v;
    // The return is saved with the new amount inside the transaction before the posting is tried,
    // so there is something to undo when the posting is refused.
    v.Importe("IMPING", 187.52);
    v.Grabar(199, {"2015", "2", "1"});
    ContabilizarPagoRetenciones(p);
    t.Confirmar();
    // Reached only if the posting was accepted, so a missing refusal fails the test instead of
    // passing unnoticed.
    FAIL() << "posted in a locked month";
  } catch (const ErrorRechazo& x) {
    EXPECT_EQ(x.Mensaje(), "El periodo contable o el mes está cerrado");
  }
  EXPECT_TRUE(Cabeceras().isEmpty());
  EXPECT_TRUE(Apuntes().isEmpty());
  // 100.00 is the amount saved before the transaction. Reading 187.52 here would mean that the
  // return had been kept without its entry.
  EXPECT_EQ(Importe(e->Filas(199, QStringLiteral("ANO,PER,TIPDEC")).value(0).value("IMPING")), "100.00");
}

TEST_P(DeclaracionRetenciones, SinSerieElAsientoSeRechaza) {
  Guardar(187.52);
  p.Parametros.SerieAutomatica.clear();
  // The refusal leaves no trace: there is no header, and the saved return keeps its blank link.
  EXPECT_THROW(Contabilizar(), ErrorRechazo);
  EXPECT_TRUE(Cabeceras().isEmpty());
  EXPECT_EQ(Enlace(), "||0");
}

TEST_P(DeclaracionRetenciones, RecalcularBorraAsientoYDeclaracionJuntos) {
  Guardar(187.52);
  // The argument is evaluated first: the payment is posted from the row saved above, and the row
  // is then rewritten with the link returned. The delete needs that link to find the entry.
  Guardar(187.52, Contabilizar());
  BorrarDeclaracionRetenciones(111, 2015, 2, 1);
  EXPECT_TRUE(Cabeceras().isEmpty());
  EXPECT_TRUE(Apuntes().isEmpty());
  EXPECT_TRUE(e->Filas(199, QStringLiteral("ANO,PER,TIPDEC")).isEmpty());
}

TEST_P(DeclaracionRetenciones, BorrarElPagoDentroDeUnaTransaccionDeshechaLoConserva) {
  Guardar(187.52);
  Guardar(187.52, Contabilizar());
  {
    // This block ends without Confirmar, so the delete of the entry is undone when t is destroyed.
    // The next block makes the same call and confirms it, which shows that only the confirmation
    // makes the difference.
    TransaccionAsiento t(TFicheroTransaccion{199});
    BorrarPagoDeclaracionRetenciones(111, 2015, 2, 1);
    // Not confirmed: the delete was refused after this.
  }
  EXPECT_EQ(Cabeceras(), QStringList{"2015|AUT|1"});
  {
    TransaccionAsiento t(TFicheroTransaccion{199});
    BorrarPagoDeclaracionRetenciones(111, 2015, 2, 1);
    t.Confirmar();
  }
  EXPECT_TRUE(Cabeceras().isEmpty());
  EXPECT_TRUE(Apuntes().isEmpty());
}

TEST_P(DeclaracionRetenciones, LosDiasDeLasSalidas) {
  Guardar(187.52);
  AnotarFicheroRetenciones(111, 2015, 2, 1, 20150715);
  EXPECT_EQ(e->Filas(199, QStringLiteral("ANO")).value(0).value("FECFIC").toInt(), 20150715);
  // Both output days are cleared together. A day that is not set reads as 0, which is also what
  // FECLIS gives here, as no step of this test sets it.
  BorrarSalidasRetenciones(111, 2015, 2, 1);
  EXPECT_EQ(e->Filas(199, QStringLiteral("ANO")).value(0).value("FECFIC").toInt(), 0);
  EXPECT_EQ(e->Filas(199, QStringLiteral("ANO")).value(0).value("FECLIS").toInt(), 0);
}

// The checks of a save, one case per refusal.
struct TCasoComprobacion {
  const char* Nombre;
  const char* Mes;        // MES of period 2015
  const char* Cerrado;    // CER
  // The lock date as yyyymmdd; the subaccount is locked up to and including that day.
  int Bloqueo;            // lock of 4750000 in file 451, 0 none
  int BloqueoReten;       // lock of 4730000
  TParametrosRetenciones Parametros;
  // Last day of the return's period, which the checks look up among the periods, month locks and
  // subaccount locks.
  int FechaFinal;
  // The lines of the expected refusal, in order. An empty list means that the save may go ahead.
  QStringList Mensaje;
};

// The same fixture under another name, so the check tests form a suite of their own. A suite with
// parameters needs its own instantiation, given further down.
class ComprobacionesRetenciones : public DeclaracionRetenciones {};

TEST_P(ComprobacionesRetenciones, LosCasosDeLaGrabacion) {
  const TParametrosRetenciones bien{"AUT", "4730000", "4750000"};
  // The two locks of 4750000 fix the limit: locked until 20150331 refuses a period ending on
  // 20150331, while locked until 20150330 lets it through. In MES the third position is March. The
  // last case has a closed period and a date outside every period, and still passes, because
  // without a payment subaccount none of these checks is made.
  const TCasoComprobacion casos[] = {
      {"Correcta", "", "", 0, 0, bien, 20150331, {}},
      {"BloqueoHastaElFinal", "", "", 20150331, 0, bien, 20150331,
       {"La Subcuenta 4750000 está bloqueada hasta el 31/03/2015"}},
      {"BloqueoHastaLaVispera", "", "", 20150330, 0, bien, 20150331, {}},
      {"BloqueoDeLaRetencion", "", "", 0, 20151231, bien, 20150331,
       {"La Subcuenta 4730000 está bloqueada hasta el 31/12/2015"}},
      {"MesBloqueado", "  *", "", 0, 0, bien, 20150331, {"La modificación de datos del mes de Marzo está bloqueada"}},
      {"PeriodoCerrado", "", "*", 0, 0, bien, 20150331,
       {"El periodo contable está cerrado", "No es posible realizar ninguna modificación"}},
      {"SinPeriodo", "", "", 0, 0, bien, 20160331,
       {"No se ha creado ningún ejercicio contable en donde esté incluido el periodo"}},
      {"SinSerie", "", "", 0, 0, {"", "4730000", "4750000"}, 20150331,
       {"No asignada serie para procesos automáticos en parámetros"}},
      {"SinRetencion", "", "", 0, 0, {"AUT", "", "4750000"}, 20150331,
       {"No está asignada la subcuenta de retenciones de profesionales en parámetros"}},
      {"SinCuentaDePagoNoSeComprueba", "", "*", 0, 0, {"", "", ""}, 20160331, {}},
  };
  for (const TCasoComprobacion& c : casos) {
    SCOPED_TRACE(c.Nombre);
    // All cases share one company, so the locks of the previous case are removed and MES and CER
    // are written again each time, blanks included. Otherwise a lock would carry over into the
    // next case.
    e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM ") + TEmpresaPantalla::Tabla(451));
    e->OtroPuesto(20, QStringLiteral("UPDATE %1 SET MES = ?, CER = ? WHERE COD = '2015'"),
                  {QString::fromUtf8(c.Mes), QString::fromUtf8(c.Cerrado)});
    if (c.Bloqueo) e->Insertar(451, {{"CTA", "4750000"}, {"FEC", c.Bloqueo}});
    if (c.BloqueoReten) e->Insertar(451, {{"CTA", "4730000"}, {"FEC", c.BloqueoReten}});
    // Filled by the call, so each case gets a fresh one. Only the message is compared.
    QString periodo;
    EXPECT_EQ(ComprobarGrabacionRetenciones(111, c.Parametros, c.FechaFinal, periodo), c.Mensaje);
  }
}

TEST_P(ComprobacionesRetenciones, ElBorradoDel123NoMiraSubcuentas) {
  // The lock runs to 20151231 and so covers the period end, 20150630, used in all three calls
  // below.
  e->Insertar(451, {{"CTA", "4750000"}, {"FEC", 20151231}});
  const TParametrosRetenciones bien{"AUT", "4730000", "4750000"};
  EXPECT_EQ(ComprobarBorradoRetenciones(111, bien, "2015", 20150630),
            QStringList{"La Subcuenta 4750000 está bloqueada hasta el 31/12/2015"});
  // With the same lock and the same parameters the 123 is not refused. The month lock set next
  // does refuse it, so only the subaccount check is skipped for this model.
  EXPECT_TRUE(ComprobarBorradoRetenciones(123, bien, "2015", 20150630).isEmpty());
  e->OtroPuesto(20, QStringLiteral("UPDATE %1 SET MES = '     *' WHERE COD = '2015'"));
  EXPECT_EQ(ComprobarBorradoRetenciones(123, bien, "2015", 20150630),
            QStringList{"La modificación de datos del mes de Junio está bloqueada"});
}

TEST_P(DeclaracionRetenciones, El123CuentaLasRetencionesDeCapitalYDeduceLaOrdinaria) {
  // Adds an entry header with a withholding. The date is 20150401 plus Cod, so numbers 1 to 5 fall
  // on 2 to 6 April, inside the second quarter. Cod must stay below 30 for the sum to remain a
  // valid April date.
  auto retencion = [&](int Cod, int Tipret, const char* Cif, double Base, double Cuota) {
    e->Insertar(6, {{"EJE", "2015"}, {"SER", "FR"}, {"COD", Cod}, {"ASI", Cod}, {"FEC", 20150401 + Cod}, {"ASITIP", 2},
                    {"DOB", ""}, {"TIPRET", Tipret}, {"CIFCLI", Cif}, {"BASRET", Base}, {"CUORET", Cuota}});
  };
  retencion(1, 6, "A", 2000, 400);
  retencion(2, 6, "B", 2000, 400);
  retencion(3, 6, "C", 1000, 200);
  retencion(4, 2, "D", 900, 171);  // rents: not counted
  // The three withholdings of type 6 give bases of 2000 + 2000 + 1000 = 5000 and amounts of 400 +
  // 400 + 200 = 1000. The 900 and 171 of type 2 must not appear in any box.
  const Resultado_Modelo123 o = CalcularModelo123(2015, 2, 1, false);
  EXPECT_EQ(o.Casilla[1], 3);
  EXPECT_EQ(Importe(o.Casilla[2]), "5000.00");
  EXPECT_EQ(Importe(o.Casilla[3]), "1000.00");
  EXPECT_EQ(Importe(o.Casilla[7]), "0.00");
  // CalcularTotal123 writes the totals into the array it is given, so it works on a copy and the
  // calculated boxes stay as they were.
  TArreglo<double, 1, 8> c = o.Casilla;
  double ingreso = 0;
  CalcularTotal123(c, ingreso, MoEuros);
  EXPECT_EQ(Importe(c[6]), "1000.00");
  EXPECT_EQ(Importe(c[8]), "1000.00");
  // The ordinary return saved, new withholdings bring box 3 to 1200.00.
  e->Insertar(406, {{"ANO", 2015}, {"PER", 2}, {"TIPDEC", 1}, {"MODPAG", 1}, {"CAS8", 1000.0}, {"IMPING", 1000.0}});
  retencion(5, 6, "E", 1000, 200);
  // Type 2 is the complementary return. Box 3 is worked out again for the whole quarter, 1000 +
  // 200 = 1200, and box 7 takes the 1000 already declared in the ordinary one, which leaves 200 to
  // pay.
  const Resultado_Modelo123 k = CalcularModelo123(2015, 2, 2, false);
  EXPECT_EQ(Importe(k.Casilla[3]), "1200.00");
  EXPECT_EQ(Importe(k.Casilla[7]), "1000.00");
  c = k.Casilla;
  CalcularTotal123(c, ingreso, MoEuros);
  EXPECT_EQ(Importe(c[8]), "200.00");
  TDeclaracion123 d;
  // The saved ordinary return still reads 1000.00 after the complementary one was calculated.
  ASSERT_TRUE(LeerDeclaracion123(2015, 2, 1, d));
  EXPECT_EQ(Importe(d.Casilla[8]), "1000.00");
}

TEST_P(DeclaracionRetenciones, LaDeclaracionGuardadaLlenaElFichero) {
  e->Insertar(199, {{"ANO", 2015}, {"PER", 2}, {"TIPDEC", 2}, {"MODPAG", 2}, {"IBAN", "ES9121000418450200051332"},
                    {"CAS7", 2}, {"CAS8", 1250.10}, {"CAS9", 187.52}, {"CAS28", 187.52}, {"CAS29", 100},
                    {"CAS30", 87.52}, {"IMPING", 87.52}, {"JUS", "1111234567890"}, {"NRC", "ABC123"},
                    {"FECEMI", 20150710}});
  TDeclaracion111 d;
  ASSERT_TRUE(LeerDeclaracion111(2015, 2, 2, d));
  // The declaration type is part of the key, so type 1 is not found although type 2 exists for the
  // same period. The return is then read again, so the checks below do not depend on what a failed
  // read does to d.
  EXPECT_FALSE(LeerDeclaracion111(2015, 2, 1, d));
  ASSERT_TRUE(LeerDeclaracion111(2015, 2, 2, d));
  TEmpresaActual empresa;
  empresa.NIF = QStringLiteral("B12345674");
  empresa.Nombre = QStringLiteral("EMPRESA DE PRUEBA SL");
  empresa.AdminHacienda = 9001;
  const RegistroModelo110 r = RegistroFichero111(d, false, "EMP1", "/tmp/aeat", empresa, false);
  EXPECT_EQ(r.TipodeProceso, tpInternet);
  EXPECT_EQ(r.NombreFichero, "EMP1_C111_2015_2T.111");
  EXPECT_EQ(r.TipodePeriodo, tpTrimestral);
  // Each group takes three consecutive boxes: recipients, amount paid and amount withheld. Boxes
  // 7, 8 and 9 are therefore group 3, index 3 in the record.
  EXPECT_EQ(r.Perceptores[3], 2);
  EXPECT_EQ(Importe(r.Percepciones[3]), "1250.10");
  EXPECT_EQ(Importe(r.Retenciones[3]), "187.52");
  EXPECT_EQ(Importe(r.TotRetenciones), "187.52");
  EXPECT_EQ(Importe(r.ADeducir), "100.00");
  EXPECT_EQ(Importe(r.AIngresar), "87.52");
  EXPECT_TRUE(r.Complementaria);
  EXPECT_EQ(r.Justificante, "1111234567890");
  EXPECT_EQ(r.TipodeIngreso, tiCuenta);
  // The account is the IBAN without its first four characters, the country code and check digits:
  // ES91 is dropped and the other twenty digits stay.
  EXPECT_EQ(r.CCC, "21000418450200051332");
  EXPECT_EQ(r.FechaEmision, 20150710);
  const RegistroModeloNRC n = RegistroNRC111(d, false, "/tmp/aeat", empresa);
  EXPECT_EQ(n.NombreFichero, "1_2_2015_111.TXT");
  EXPECT_EQ(n.NRC, "ABC123");
  EXPECT_EQ(Importe(n.Importe), "87.52");
  // The draft takes the account already formatted by the caller and keeps it as given, unlike the
  // agency file, which derives it from the IBAN.
  const RegistroBorrador111 b = RegistroBorrador111De(d, false, empresa, "2100.0418.45.0200051332");
  EXPECT_TRUE(b.AdeudoenCuenta);
  EXPECT_FALSE(b.Efectivo);
  EXPECT_TRUE(b.Complementaria);
  EXPECT_EQ(b.CCC, "2100.0418.45.0200051332");
  EXPECT_EQ(Importe(b.AIngresar), "87.52");
  EXPECT_TRUE(b.NuevaVersion);
}

TEST_P(DeclaracionRetenciones, LaDeclaracion115GuardadaSeLeeEntera) {
  e->Insertar(162, {{"ANO", 2015}, {"PER", 4}, {"TIPDEC", 2}, {"MODPAG", 3}, {"IBAN", "ES9121000418450200051332"},
                    {"CAS1", 2}, {"CAS2", 760.00}, {"CAS3", 144.40}, {"CAS4", 14.40}, {"CAS5", 130.00},
                    {"IMPING", 130.00}, {"JUS", "1151234567890"}, {"NRC", "XYZ789"}, {"FECEMI", 20160115}});
  TDeclaracion115 d;
  // A year that the saved row does not hold, used as a marker: if the failed read below touched
  // the return, 1999 would be gone.
  d.Ejercicio = 1999;
  // Another key leaves the return as it was.
  EXPECT_FALSE(LeerDeclaracion115(2015, 4, 1, d));
  EXPECT_EQ(d.Ejercicio, 1999);
  ASSERT_TRUE(LeerDeclaracion115(2015, 4, 2, d));
  EXPECT_EQ(d.Ejercicio, 2015);
  EXPECT_EQ(d.Periodo, 4);
  EXPECT_EQ(d.TipoDeclaracion, 2);
  EXPECT_EQ(d.FormaPago, 3);
  EXPECT_EQ(d.IBAN, "ES9121000418450200051332");
  EXPECT_EQ(d.Casilla[1], 2);
  EXPECT_EQ(Importe(d.Casilla[2]), "760.00");
  EXPECT_EQ(Importe(d.Casilla[3]), "144.40");
  EXPECT_EQ(Importe(d.Casilla[4]), "14.40");
  EXPECT_EQ(Importe(d.Casilla[5]), "130.00");
  EXPECT_EQ(Importe(d.CasillaI), "130.00");
  EXPECT_EQ(d.Justificante, "1151234567890");
  EXPECT_EQ(d.NRC, "XYZ789");
  EXPECT_EQ(d.FechaEmision, 20160115);
  TEmpresaActual empresa;
  empresa.NIF = QStringLiteral("B12345674");
  empresa.Nombre = QStringLiteral("EMPRESA DE PRUEBA SL");
  const RegistroModelo115 r = RegistroFichero115(d, false, "EMP1", "/tmp/aeat", empresa, false);
  EXPECT_EQ(r.NombreFichero, "EMP1_C115_2015_4T.115");
  EXPECT_EQ(r.RutaInternet, "/tmp/aeat");
  EXPECT_EQ(r.NIF, "B12345674");
  // Payment form 3 is the direct debit. In the draft it is neither cash nor a charge to account,
  // so both flags stay false there.
  EXPECT_EQ(r.TipodeIngreso, tiDomiciliacion);
  const RegistroBorrador115 b = RegistroBorrador115De(d, false, empresa, "2100.0418.45.0200051332");
  EXPECT_EQ(b.Ano, 2015);
  EXPECT_EQ(b.Periodo, 4);
  EXPECT_EQ(b.Fecha, 20160115);
  EXPECT_FALSE(b.Efectivo);
  EXPECT_FALSE(b.AdeudoenCuenta);
  EXPECT_EQ(b.CCC, "2100.0418.45.0200051332");
  EXPECT_TRUE(b.Complementaria);
}

// Runs every test of the fixture once per engine. The last argument builds the end of the test
// name from the engine, so a failure shows where it happened.
INSTANTIATE_TEST_SUITE_P(Motores, DeclaracionRetenciones, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });
// The derived fixture does not inherit the instantiation above; without this one its tests would
// have no engine to run on.
INSTANTIATE_TEST_SUITE_P(Motores, ComprobacionesRetenciones, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

// ---- Names, texts and totals ----

struct TCasoNombre {
  const char* Nombre;
  int Modelo, Tipo, Ano, Periodo;
  // Tells how Periodo is read: a month from 1 to 12 when true, a quarter from 1 to 4 when false.
  bool Mensual;
  const char* Fichero;
};

class NombresDeclaracionRetenciones : public ::testing::TestWithParam<TCasoNombre> {};

TEST_P(NombresDeclaracionRetenciones, ElFicheroDeLaAgencia) {
  const TCasoNombre& c = GetParam();
  // The name joins company code, model, year and period, with the model again as extension. Type 2
  // puts a C before the model. A quarter is written as 2T and a month with two digits, so March
  // gives 03.
  EXPECT_EQ(NombreFicheroRetenciones("EMP1", c.Modelo, c.Tipo, c.Ano, c.Periodo, c.Mensual), c.Fichero);
}

INSTANTIATE_TEST_SUITE_P(Casos, NombresDeclaracionRetenciones,
                         ::testing::Values(TCasoNombre{"ComplementariaSegundoTrimestre", 111, 2, 2015, 2, false,
                                                       "EMP1_C111_2015_2T.111"},
                                           TCasoNombre{"MensualNoviembre", 111, 1, 2015, 11, true,
                                                       "EMP1_111_2015_11.111"},
                                           TCasoNombre{"MensualMarzo", 111, 1, 2015, 3, true, "EMP1_111_2015_03.111"},
                                           TCasoNombre{"Mensual115", 115, 1, 2015, 11, true, "EMP1_115_2015_11.115"},
                                           TCasoNombre{"Complementaria115Cuarto", 115, 2, 2015, 4, false,
                                                       "EMP1_C115_2015_4T.115"}),
                         [](const ::testing::TestParamInfo<TCasoNombre>& i) { return std::string(i.param.Nombre); });

TEST(TextosRetenciones, AsuntoYDocumentoDelBorrador) {
  // Mind the argument order: here the period and the monthly flag come before the year, and the
  // type is last. NombreGesDocRetenciones takes year, period and type. As most of them are plain
  // integers, swapped arguments would still compile.
  EXPECT_EQ(AsuntoBorradorRetenciones(111, 2, false, 2015, 2),
            "Modelo 111. Segundo trimestre. Ejercicio 2015 (Complementaria)");
  EXPECT_EQ(AsuntoBorradorRetenciones(111, 4, false, 2015, 1), "Modelo 111. Cuarto trimestre. Ejercicio 2015");
  EXPECT_EQ(AsuntoBorradorRetenciones(111, 11, true, 2015, 1), "Modelo 111. Mes 11. Ejercicio 2015");
  EXPECT_EQ(NombreGesDocRetenciones("EMP1", 111, 2015, 2, 2), "EMP1_CON_401_MODELO111_2015_2_2");
  EXPECT_EQ(NombreGesDocRetenciones("EMP1", 115, 2015, 4, 1), "EMP1_CON_400_MODELO115_2015_4_1");
  EXPECT_EQ(NombreFicheroNRCRetenciones(111, 2015, 2), "1_2_2015_111.TXT");
  EXPECT_EQ(ConceptoPagoRetenciones(111, 2, false), "Modelo 111 Trimestre 2");
  EXPECT_EQ(ConceptoPagoRetenciones(115, 11, true), "Modelo 115 Mes 11");
}

TEST(TextosRetenciones, LaLineaDelNRCSoloConAdeudoCodigoEImporte) {
  // All three conditions are needed: payment form 2, a code that is not blank, and an amount above
  // zero. One cent is enough, and a code made only of spaces counts as blank.
  EXPECT_TRUE(LlevaLineaNRCRetenciones(2, "ABC", 0.01));
  EXPECT_FALSE(LlevaLineaNRCRetenciones(2, "ABC", 0.0));
  EXPECT_FALSE(LlevaLineaNRCRetenciones(2, "  ", 10.0));
  EXPECT_FALSE(LlevaLineaNRCRetenciones(3, "ABC", 10.0));
}

TEST(TextosRetenciones, ElFinDelPeriodo) {
  EXPECT_EQ(FinPeriodoRetenciones(2015, 1, false), 20150331);
  EXPECT_EQ(FinPeriodoRetenciones(2015, 4, false), 20151231);
  // With the monthly flag, 2 is February, and 2016 is a leap year, hence day 29. A quarter above 4
  // or a month above 12 gives 0 instead of a date.
  EXPECT_EQ(FinPeriodoRetenciones(2016, 2, true), 20160229);
  EXPECT_EQ(FinPeriodoRetenciones(2015, 5, false), 0);
  EXPECT_EQ(FinPeriodoRetenciones(2015, 13, true), 0);
}

TEST(TotalesModelo111, LasRetencionesSumanRedondeadas) {
  // The array starts at 1, so the index is the number of the box on the form.
  TArreglo<double, 1, 30> c;
  c[3] = 100.00;
  c[6] = 50.00;
  c[9] = 0.01;
  c[2] = 999.0;  // paid amounts do not count
  // Starts at a value no total can give, so the checks below show that the call really writes it,
  // zero included.
  double ingreso = -1;
  EXPECT_FALSE(CalcularTotal111(c, ingreso, MoEuros));
  EXPECT_EQ(Importe(c[28]), "150.01");
  EXPECT_EQ(Importe(c[30]), "150.01");
  EXPECT_EQ(Importe(ingreso), "150.01");
  // 150.01 - 200.00 is negative, so box 30 and the amount to pay are held at 0.00 and the return
  // value true reports it.
  c[29] = 200.00;
  EXPECT_TRUE(CalcularTotal111(c, ingreso, MoEuros));
  EXPECT_EQ(Importe(c[30]), "0.00");
  EXPECT_EQ(Importe(ingreso), "0.00");
  c[29] = 100.00;
  c[3] = 187.52;
  c[6] = c[9] = 0;
  EXPECT_FALSE(CalcularTotal111(c, ingreso, MoEuros));
  EXPECT_EQ(Importe(c[30]), "87.52");
  // Three withholdings of 0.005 each round at every addition.
  c[3] = c[6] = c[9] = 0.005;
  c[29] = 0;
  CalcularTotal111(c, ingreso, MoEuros);
  // 0.005 rounds to 0.01, then 0.015 to 0.02 and 0.025 to 0.03. Rounding only the final sum,
  // 0.015, would give 0.02, so moving the rounding changes the result.
  EXPECT_EQ(Importe(c[28]), "0.03");
}

// Every one of the nine groups counts, the last one too: each group's
// withheld box keeps its amount and box 28 is their sum.
TEST(TotalesModelo111, LasNueveRetencionesSumanEnLaVeintiocho) {
  TArreglo<double, 1, 30> c;
  double suma = 0;
  for (int g = 1; g <= 9; ++g) {
    c[CasillaPerceptores111(g)] = g;
    c[CasillaPercepciones111(g)] = 1000.0 * g;
    // Each amount is twice the one before, so every choice of groups has a different sum, and a
    // group left out shows in the total. All nine give 10 x 511 = 5110.
    c[CasillaRetenciones111(g)] = 10.0 * (1 << (g - 1));  // 10, 20, 40 ... 2,560
    suma += c[CasillaRetenciones111(g)];
  }
  c[29] = 5.00;
  double ingreso = -1;
  EXPECT_FALSE(CalcularTotal111(c, ingreso, MoEuros));
  // The total must not change the boxes it reads, so every withheld amount is compared with the
  // value it was given.
  for (int g = 1; g <= 9; ++g)
    EXPECT_EQ(Importe(c[CasillaRetenciones111(g)]), Importe(10.0 * (1 << (g - 1)))) << g;
  EXPECT_EQ(Importe(suma), "5110.00");
  EXPECT_EQ(Importe(c[28]), "5110.00");
  EXPECT_EQ(Importe(c[30]), "5105.00");
  EXPECT_EQ(Importe(ingreso), "5105.00");
}

}  // namespace

// ---- Modelo 115 ----

namespace {

struct TCasoTotal115 {
  const char* Nombre;
  double Retenciones, ADeducir;
  // Expected text for both box 5 and the amount to pay, which must agree.
  const char* Resultado;
  // The expected return value: true when more is deducted than was withheld. The result is then
  // 0.00, as with 250 - 300.
  bool Negativa;
};

class Totales115 : public ::testing::TestWithParam<TCasoTotal115> {};

TEST_P(Totales115, ElResultadoEsLaRetencionMenosLoDeducido) {
  const TCasoTotal115& k = GetParam();
  TArreglo<double, 1, 5> c;
  c[2] = 9999.0;  // the base does not count
  c[3] = k.Retenciones;
  c[4] = k.ADeducir;
  double ingreso = -1;
  EXPECT_EQ(CalcularTotal115(c, ingreso, MoEuros), k.Negativa);
  EXPECT_EQ(Importe(c[5]), k.Resultado);
  EXPECT_EQ(Importe(ingreso), k.Resultado);
}

INSTANTIATE_TEST_SUITE_P(Casos, Totales115,
                         ::testing::Values(TCasoTotal115{"Complementaria", 450.00, 300.00, "150.00", false},
                                           TCasoTotal115{"DeduceMasDeLoRetenido", 250.00, 300.00, "0.00", true},
                                           TCasoTotal115{"Ordinaria", 114.00, 0.00, "114.00", false},
                                           TCasoTotal115{"CienContraCientoCincuenta", 100.00, 150.00, "0.00", true}),
                         [](const ::testing::TestParamInfo<TCasoTotal115>& i) { return std::string(i.param.Nombre); });

// A complementary return for the fourth quarter whose boxes agree: 114 withheld less 14 deducted
// leaves 100. Only the year varies, so any difference between two records built from it comes from
// the year.
TDeclaracion115 Declaracion115(int Ano) {
  TDeclaracion115 d;
  d.Ejercicio = Ano;
  d.Periodo = 4;
  d.TipoDeclaracion = 2;
  d.FormaPago = 2;
  d.IBAN = QStringLiteral("ES9121000418450200051332");
  d.Casilla[1] = 1;
  d.Casilla[2] = 600;
  d.Casilla[3] = 114;
  d.Casilla[4] = 14;
  d.Casilla[5] = 100;
  d.CasillaI = 100;
  d.Justificante = QStringLiteral("1151234567890");
  d.FechaEmision = 20160115;
  return d;
}

TEST(Fichero115, ElEjercicioEligeElDisenoYLosDatosDeLaEmpresa) {
  TEmpresaActual empresa;
  empresa.NIF = QStringLiteral("B12345674");
  empresa.Nombre = QStringLiteral("EMPRESA DE PRUEBA SL");
  // The company has both a full name and separate surnames and first name, all different, so the
  // checks can tell which of them went into the record.
  empresa.ApellidosFisicas = QStringLiteral("GARCIA LOPEZ");
  empresa.NombreFisicas = QStringLiteral("ANA");
  empresa.NombreVia = QStringLiteral("MAYOR");
  empresa.AdminHacienda = 28600;
  const RegistroModelo115 nuevo = RegistroFichero115(Declaracion115(2015), false, "EMP1", "/tmp", empresa, false);
  EXPECT_EQ(nuevo.NombreFichero, "EMP1_C115_2015_4T.115");
  // For 2015 the record carries the full company name and no address. For 2014, below, it carries
  // surnames, first name and street instead.
  EXPECT_EQ(nuevo.RazonSocial, "EMPRESA DE PRUEBA SL");
  EXPECT_TRUE(nuevo.Domicilio.isEmpty());
  EXPECT_EQ(nuevo.Perceptores, 1);
  EXPECT_EQ(Importe(nuevo.Retencion), "114.00");
  EXPECT_EQ(Importe(nuevo.ADeducir), "14.00");
  EXPECT_EQ(Importe(nuevo.AIngresar), "100.00");
  EXPECT_EQ(nuevo.TipodeIngreso, tiCuenta);
  EXPECT_EQ(nuevo.IBAN, "ES9121000418450200051332");
  EXPECT_TRUE(nuevo.Complementaria);
  const RegistroModelo115 viejo = RegistroFichero115(Declaracion115(2014), false, "EMP1", "/tmp", empresa, false);
  EXPECT_EQ(viejo.RazonSocial, "GARCIA LOPEZ");
  EXPECT_EQ(viejo.Nombre, "ANA");
  EXPECT_EQ(viejo.Domicilio, "MAYOR");
  EXPECT_EQ(viejo.Administracion, 28600);
  // 2014 the older design, 2015 the newer one.
  EXPECT_EQ(ConstruirFichero115(viejo).Lineas, ConstruirModelo115(viejo).Lineas);
  EXPECT_EQ(ConstruirFichero115(nuevo).Lineas, ConstruirModelo115_2015(nuevo, IdentificacionPrograma()).Lineas);
  // Shows that the two designs really give different lines for this record; if they did not, the
  // comparisons above could not tell which one was chosen.
  EXPECT_NE(ConstruirFichero115(nuevo).Lineas, ConstruirModelo115(nuevo).Lineas);
  const RegistroModeloNRC n = RegistroNRC115(Declaracion115(2015), false, "/tmp", empresa);
  EXPECT_EQ(n.NombreFichero, "1_4_2015_115.TXT");
  EXPECT_EQ(n.Modelo, 115);
  const RegistroBorrador115 b = RegistroBorrador115De(Declaracion115(2015), false, empresa, "2100.0418.45.0200051332");
  EXPECT_EQ(b.Justificante, "1151234567890");
  EXPECT_EQ(Importe(b.Retenciones), "114.00");
  EXPECT_EQ(b.CodAdmin, 28600);
  TDeclaracion115 ordinaria = Declaracion115(2015);
  ordinaria.TipoDeclaracion = 1;
  // The ordinary return still holds a receipt number in its data, but the draft leaves it out: it
  // is printed only for a complementary one.
  EXPECT_TRUE(RegistroBorrador115De(ordinaria, false, empresa, QString()).Justificante.isEmpty());
}

}  // namespace

namespace {

TEST(TotalesModelo123, LaRegularizacionSumaYLosIngresosNo) {
  TArreglo<double, 1, 8> c;
  c[3] = 1000.00;
  c[4] = 70.00;  // earlier income: no total
  c[5] = 50.00;
  double ingreso = 0;
  EXPECT_FALSE(CalcularTotal123(c, ingreso, MoEuros));
  // Box 6 adds boxes 3 and 5, 1000 + 50, and skips the 70.00 in box 4. Box 8 is box 6 less box 7,
  // so the 2000.00 set below makes it negative and it is held at zero.
  EXPECT_EQ(Importe(c[6]), "1050.00");
  EXPECT_EQ(Importe(c[8]), "1050.00");
  c[7] = 2000.00;
  EXPECT_TRUE(CalcularTotal123(c, ingreso, MoEuros));
  EXPECT_EQ(Importe(c[8]), "0.00");
  EXPECT_EQ(Importe(ingreso), "0.00");
}

TEST(Fichero123, Desde2015ElNombreVaPorApellidosYNombre) {
  TEmpresaActual empresa;
  empresa.NIF = QStringLiteral("12345678Z");
  empresa.Nombre = QStringLiteral("ANA GARCIA LOPEZ");
  empresa.ApellidosFisicas = QStringLiteral("GARCIA LOPEZ");
  empresa.NombreFisicas = QStringLiteral("ANA");
  empresa.NombreVia = QStringLiteral("MAYOR");
  TDeclaracion123 d;
  d.Ejercicio = 2015;
  d.Periodo = 11;
  d.Casilla[3] = 1000;
  d.Casilla[6] = 1000;
  d.Casilla[8] = 1000;
  const RegistroModelo123 nuevo = RegistroFichero123(d, true, "EMP1", "/tmp", empresa, false);
  EXPECT_EQ(nuevo.NombreFichero, "EMP1_123_2015_11.123");
  // In 2015 the 123 takes the surnames and first name, where the 115 of the same year takes the
  // full company name. The street is left out in both.
  EXPECT_EQ(nuevo.RazonSocial, "GARCIA LOPEZ");
  EXPECT_EQ(nuevo.Nombre, "ANA");
  EXPECT_TRUE(nuevo.Domicilio.isEmpty());
  EXPECT_EQ(Importe(nuevo.Suma), "1000.00");
  EXPECT_EQ(ConstruirFichero123(nuevo).Lineas, ConstruirModelo123_2015(nuevo, IdentificacionPrograma()).Lineas);
  // The same return with only the year changed, so the address and the older design that follow
  // depend on the year alone.
  d.Ejercicio = 2014;
  const RegistroModelo123 viejo = RegistroFichero123(d, true, "EMP1", "/tmp", empresa, false);
  EXPECT_EQ(viejo.Domicilio, "MAYOR");
  EXPECT_EQ(ConstruirFichero123(viejo).Lineas, ConstruirModelo123(viejo).Lineas);
  const RegistroBorrador123 b = RegistroBorrador123De(d, true, empresa, QString());
  EXPECT_TRUE(b.NuevaVersion);
  // The draft carries the full name, not the surnames and first name used in the agency file.
  EXPECT_EQ(b.Nombre, "ANA GARCIA LOPEZ");
  EXPECT_EQ(Importe(b.TotalRetenciones), "1000.00");
}

}  // namespace
