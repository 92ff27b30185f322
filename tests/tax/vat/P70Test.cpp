// The VAT settlement screen on the local engine: the first activation,
// the period checks before a read, the worked quarter calculated when the
// period is opened and saved with its lines, the complementary key, the
// hand-over of a later year to screen 270, the payment reference refused
// without a debit to account, the amount to compensate typed, the line
// edits recomputing the boxes and the release check of the filing
// buttons. What the screen asks of the engine is tested on both engines
// beside the calculation.

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QLabel>
#include <QToolButton>
#include <memory>

#include "accounting/CuentasIVA.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "support/widgets/Teclado.h"
#include "app/VisorPDF.h"
#include "support/widgets/DialogoModal.h"
#include "tax/FormularioDocumentos.h"
#include "tax/vat/P70.h"
#include "tax/data/SalidaBorradores.h"
#include "tax/PaginaModelo.h"

namespace {

// Table numbers the tests need. SetUp creates each of them on the engine and passes the same list
// to the working base, so a test that touches another table has to add its number here first.
constexpr int kFicheros[] = {6, 7, 20, 25, 27, 29, 59, 76, 78, 80, 401, 408, 409};

// These objects are reached through global accessors and outlive a test, so SetUp and TearDown
// both run this. Otherwise a year, a blanked account or a recorded message from one test would
// show up in the next.
void Reiniciar() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// Runs the real form against a local engine with freshly created tables. A test normally inserts
// its rows, calls Abrir, then LeerPeriodo, and checks the form, the recorded messages and the
// stored rows. Parameters that the form reads on activation must be changed before Abrir.
class F70Liquidacion : public ::testing::Test {
 protected:
  void SetUp() override {
    Reiniciar();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    raiz.CopiarInstalacion();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    SituarEnRaiz(e->App(), raiz);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    // One table can take several statements, hence the inner loop. The tables must exist before
    // the first Insertar below.
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    trabajo = BaseTrabajoCatalogo(e->App(), {}, QList<int>(std::begin(kFicheros), std::end(kFicheros)));
    // The only accounting year that exists: dates are integers in yyyymmdd form, and COD '2013' is
    // the key that later tests use to close the year or lock one of its months.
    e->Insertar(20, {{"COD", "2013"}, {"NOM", "2013"}, {"INI", 20130101}, {"FIN", 20131231}, {"MON", 2}});
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("EMPRESA EJEMPLO, S.L.");
    p.Poblacion = QStringLiteral("BURGOS");
    p.AnoDefecto = 2013;
    // The form proposes this value as its payment form when a period is opened, so the tests that
    // expect FormaPago to be 2 depend on it.
    p.ModalidadPagoAEAT = 2;
    // The filing buttons compare the return's year with these limits. With 2013 they go through;
    // the release check test lowers AnoVersion3 to 2012 to see them refuse.
    DatosPrincipal().AnoVersion2 = DatosPrincipal().AnoVersion3 = 2013;
    // The settlement entry's series, accounts and VAT subaccounts.
    p.SerieAutomatica = QStringLiteral("AUT");
    // In the worked quarter these three accounts take the amount to pay (1,105), the amount
    // brought forward (150) and the non-deductible half of an invoice (105).
    p.CuentaIVAAcreedor = QStringLiteral("475000000");
    p.CuentaIVADeudor = QStringLiteral("470000000");
    p.CuentaProrrata = QStringLiteral("634000000");
    // One row per line type and rate with its two subaccounts. The row for type 3 at 21 % supplies
    // 472000021 and 477000021, which the settlement entry is expected to use.
    struct {
      int Tip;
      double Por;
      const char *Sop, *Rep;
    } filas[] = {{3, 21, "472000021", "477000021"}, {3, 10, "472000010", "477000010"},
                 {3, 4, "472000004", "477000004"},  {5, 5.2, "472100052", "477100052"},
                 {7, 21, "472200021", "477200021"}, {4, 21, "472400021", "477400021"},
                 {1, 0, "472000000", "477000000"}};
    // Incremented before use, so the rows are numbered 1 to 7 under the single code 1.
    int num = 0;
    for (const auto& x : filas)
      e->Insertar(401, {{"COD", 1}, {"NUM", ++num}, {"TIP", x.Tip}, {"POR", x.Por}, {"IVASOP", x.Sop},
                        {"IVAREP", x.Rep}});
  }
  // "EJECON|SER|DOC" of the settlement of the stored period, and the
  // headers of the automatic series "SER/COD|DEB".
  QString Enlace(int PeriodoFichero) {
    // Matches on PER alone and returns the first hit in year order: with the 2012 row of Trimestre
    // present, asking for period 4 would find that one. A settlement saved without an entry gives
    // "2013||0", which is different from having no settlement.
    for (const QVariantMap& c : e->Filas(409, QStringLiteral("ANO,PER")))
      if (c.value("PER").toInt() == PeriodoFichero)
        return c.value("EJECON").toString().trimmed() + "|" + c.value("SER").toString().trimmed() + "|" +
               QString::number(c.value("DOC").toInt());
    return QStringLiteral("sin liquidación");
  }
  // The invoices live in the same table under series E and R, so the filter on AUT is what leaves
  // only the entries generated by the settlement.
  QStringList Asientos() {
    QStringList r;
    for (const QVariantMap& c : e->Filas(6, QStringLiteral("EJE,SER,COD")))
      if (c.value("SER").toString().trimmed() == QLatin1String("AUT"))
        r << "AUT/" + QString::number(c.value("COD").toInt()) + "|" + QString::number(c.value("DEB").toDouble(), 'f', 2);
    return r;
  }
  // The first quarter with a received invoice half deductible and box 41
  // from the last settlement of 2012.
  void Trimestre() {
    // Issued quotas: 2,100 + 100 = 2,200. Received: 840 + 50 % of 210 = 945, on a base of 4,000 +
    // 500 = 4,500. The invoice at rate 0 adds no quota and ends in box 42. Less the 150 carried
    // from 2012, the result is 1,105, the figure that most checks below rest on.
    Factura("E", 1, 20130110, 1, 1, 10000, 21, 2100);
    Factura("E", 2, 20130115, 1, 1, 1000, 10, 100);
    Factura("E", 3, 20130120, 1, 2, 3000, 0, 0);
    Factura("R", 1, 20130205, 2, 1, 4000, 21, 840);
    Factura("R", 2, 20130220, 2, 1, 1000, 21, 210, 50);
    e->Insertar(409, {{"ANO", 2012}, {"PER", 4}, {"TIPDEC", 1}, {"IMPCOM", 150.0}});
  }
  // The observers go first because their lambdas capture this fixture. The form is destroyed
  // before the working base and the engine it works on, and the global state is reset last.
  void TearDown() override {
    EstablecerObservadorBorradores({});
    EstablecerVisorPDF({});
    f.reset();
    trabajo.reset();
    e.reset();
    Reiniciar();
  }
  // The drafts written and the PDFs shown, kept in operaciones and visor;
  // the temporary files in the test's root.
  void ObservarBorradores() {
    // Must run before the button that prints. Both lists keep growing, so a test that prints twice
    // clears them in between.
    e->App().PDFReader = false;
    e->App().DiscoLocal = e->App().DiscoPrograma;
    e->App().RutaTemporalesC = raiz.Ruta("TEMP") + "/";
    EstablecerObservadorBorradores([this](const TOperacionBorrador& o) { operaciones << o; });
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { visor << d; });
  }
  // A failed ASSERT here leaves only this helper, not the test that called it. A test that opens
  // the form twice resets f first, because the assignment would otherwise build the new form while
  // the old one is still alive.
  void Abrir() {
    f = std::make_unique<TF70>();
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  // Types the period (and answers the calculation offer).
  void LeerPeriodo(int Periodo, bool Calcular = true) {
    // The answer has to be queued before the change handler runs, since the question is raised
    // inside it.
    Mensajes().Responder(Calcular);
    f->Periodo->setValor(Periodo);
    f->PeriodoSalidaconCambio();
  }
  // Writes an invoice header with a single VAT band. The tests use Asitip 1 for issued and 2 for
  // received invoices. Imp2 is the deductible percentage when it is not zero: with 50, a quota of
  // 210 counts as 105.
  void Factura(const char* Serie, int Cod, int Fecha, int Asitip, int Tipfac, double Base, double Por, double Cuo,
               double Imp2 = 0) {
    e->Insertar(6, {{"EJE", "2013"}, {"SER", Serie}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fecha},
                    {"ASITIP", Asitip}, {"DOB", ""}, {"TIPFAC", Tipfac}, {"IMP2", Imp2}, {"BIVA1", Base},
                    {"PIVA1", Por}, {"CIVA1", Cuo}});
  }
  // Box numbers start at 1 and the array at 0, so box 48 is Casilla[47]. Tests that write to
  // f->Casilla directly have to apply the same shift.
  double Casilla(int n) const { return f->Casilla[n - 1]->Valor().toDouble(); }
  // Comparing text with two decimals keeps binary rounding of the doubles from failing a check on
  // cents.
  QString Importe(int n) const { return QString::number(Casilla(n), 'f', 2); }

  // Declared first and therefore destroyed last, so the temporary folder outlives the objects that
  // use it.
  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  QList<TOperacionBorrador> operaciones;
  QList<TDatosVisorPDF> visor;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> trabajo;
  std::unique_ptr<TF70> f;
};

TEST_F(F70Liquidacion, LaPrimeraActivacionTomaElAnoYLosRotulos) {
  // A year handed over in AnoPaso303 wins over AnoDefecto, which is 2013 here. It is used once:
  // after the activation the parameter is back at 0.
  ParametrosActual().AnoPaso303 = 2012;
  Abrir();
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
  EXPECT_TRUE(f->Pagina->Cargada());
  EXPECT_EQ(f->Ejercicio->Valor().toInt(), 2012);
  EXPECT_EQ(ParametrosActual().AnoPaso303, 0);
  EXPECT_EQ(f->EtiEjercicio->text(), "2012");
  EXPECT_EQ(f->Nif->text(), "B12345674");
  EXPECT_EQ(f->FechaPie->text(), "BURGOS");
  EXPECT_EQ(f->EtiNo->text(), "X");
  EXPECT_TRUE(f->EtiSi->text().isEmpty());
  EXPECT_FALSE(f->Justificante->isVisible());
  EXPECT_EQ(f->width(), 821);
  // The boxes lie on the page's boxes.
  EXPECT_EQ(f->Casilla[47]->pos(), f->Pagina->Caja(QStringLiteral("EtiCasilla48")).topLeft());
}

// Each refusal changes a single argument of the permitted case, so the three conditions are tested
// separately, with 2012 and 2013 on either side of the year limit.
TEST(F70Boton5, SoloParaQuienNoEsSociedadTrimestralDesde2013) {
  EXPECT_TRUE(ImpresionAgenciaPermitida(false, false, 2013));
  EXPECT_FALSE(ImpresionAgenciaPermitida(true, false, 2013));
  EXPECT_FALSE(ImpresionAgenciaPermitida(false, true, 2013));
  EXPECT_FALSE(ImpresionAgenciaPermitida(false, false, 2012));
}

TEST_F(F70Liquidacion, ElBoton5SeDesactivaParaUnaSociedad) {
  ParametrosActual().EsSociedad = true;
  Abrir();
  ASSERT_TRUE(f->Barra1->Icono(5));
  EXPECT_FALSE(f->Barra1->Icono(5)->isEnabled());
  // The company type is changed between two activations, so the form is built again to pick it up.
  // The change of year further down is different: its handler updates the button on the open form.
  f.reset();
  ParametrosActual().EsSociedad = false;
  Abrir();
  EXPECT_TRUE(f->Barra1->Icono(5)->isEnabled());
  f->Ejercicio->setValor(2012);
  f->EjercicioSalidaconCambio();
  EXPECT_FALSE(f->Barra1->Icono(5)->isEnabled());
}

TEST_F(F70Liquidacion, UnTrimestralNoPuedeTeclearElPeriodo5) {
  Abrir();
  LeerPeriodo(5);
  // Messages are recorded as "first line|second line", which is why a text with no second line
  // still ends in a bar.
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Periodo incorrecto|"}));
  EXPECT_EQ(f->Barra1->FicheroDetalle(1)->RecordCount(), 0);
}

TEST_F(F70Liquidacion, SinEjercicioContableQueIncluyaElPeriodoNoSeLee) {
  // With no year handed over the form takes this one, and the second quarter of 2011 falls outside
  // the only accounting year, which runs from 20130101 to 20131231.
  ParametrosActual().AnoDefecto = 2011;
  Abrir();
  LeerPeriodo(2);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"No se ha creado ningún ejercicio contable en donde esté incluido el periodo|"}));
}

TEST_F(F70Liquidacion, ElTrimestreResueltoSeCalculaAlAbrirYSeGraba) {
  Factura("E", 1, 20130110, 1, 1, 10000, 21, 2100);
  Factura("E", 2, 20130115, 1, 1, 1000, 10, 100);
  Factura("E", 3, 20130120, 1, 2, 3000, 0, 0);
  Factura("R", 1, 20130205, 2, 1, 4000, 21, 840);
  Factura("R", 2, 20130220, 2, 1, 1000, 21, 210, 50);
  e->Insertar(409, {{"ANO", 2012}, {"PER", 4}, {"TIPDEC", 1}, {"IMPCOM", 150.0}});
  Abrir();
  LeerPeriodo(1);
  ASSERT_EQ(Mensajes().Textos(),
            QStringList({"El modelo del periodo indicado no está calculado|¿Desea realizar el cálculo?"}))
      << Mensajes().Textos().join('|').toStdString();
  // Two issued rates and one received rate give three lines: both received invoices at 21 % share
  // a line, and the invoice at rate 0 gets none.
  EXPECT_EQ(f->Barra1->FicheroDetalle(1)->RecordCount(), 3);
  EXPECT_EQ(Importe(1), "10000.00");
  EXPECT_EQ(Importe(3), "2100.00");
  EXPECT_EQ(Importe(4), "1000.00");
  // 4,000 in full plus half of 1,000, because the second received invoice is 50 % deductible.
  EXPECT_EQ(Importe(22), "4500.00");
  EXPECT_EQ(Importe(23), "945.00");
  EXPECT_EQ(Importe(41), "150.00");
  EXPECT_EQ(Importe(42), "3000.00");
  // 2,200 - 945 - 150.
  EXPECT_EQ(Importe(48), "1105.00");
  EXPECT_EQ(f->CasillaI->Valor().toDouble(), 1105.0);
  // Comes from the company's ModalidadPagoAEAT, not from the calculation.
  EXPECT_EQ(f->FormaPago->Valor().toInt(), 2);
  EXPECT_EQ(f->EtiPeriodo->text(), "1T");
  EXPECT_EQ(f->FechaInicial->Valor().toInt(), 20130101);
  EXPECT_EQ(f->FechaFinal->Valor().toInt(), 20130331);
  EXPECT_EQ(f->EjercicioContable->Text().trimmed(), "2013");

  // A line edited by hand recomputes its quota and the boxes.
  TClientDataSet* d = f->Barra1->FicheroDetalle(1);
  ASSERT_TRUE(d->Locate(QStringLiteral("LIN"), 2));
  d->Edit();
  d->FieldByName(QStringLiteral("CUO"))->setAsFloat(110);
  d->Post();
  // Posting the dataset does not go through the screen's own edit path, so the transfer to the
  // boxes is called here. The quota rises from 100 to 110 and the result from 1,105 to 1,115.
  f->TraspasarLineasACasillas();
  EXPECT_EQ(Importe(6), "110.00");
  EXPECT_EQ(Importe(48), "1115.00");

  ASSERT_TRUE(f->Barra1->Grabacion()) << Mensajes().Textos().join('|').toStdString();
  const QList<QVariantMap> cabeceras = e->Filas(409, QStringLiteral("ANO,PER"));
  // The inserted 2012 header sorts first, so the settlement just saved is at index 1.
  ASSERT_EQ(cabeceras.size(), 2);
  EXPECT_EQ(cabeceras[1].value("PER").toInt(), 1);
  EXPECT_DOUBLE_EQ(cabeceras[1].value("CAS48").toDouble(), 1115.0);
  EXPECT_DOUBLE_EQ(cabeceras[1].value("IMPING").toDouble(), 1115.0);
  EXPECT_EQ(e->Filas(408, QStringLiteral("EJE,PER,LIN")).size(), 3);
}

TEST_F(F70Liquidacion, LaGrabacionContabilizaConservaElNumeroYElBorradoSeLlevaElAsiento) {
  Trimestre();
  Abrir();
  LeerPeriodo(1);
  Mensajes().Limpiar();
  ASSERT_TRUE(f->Barra1->Grabacion()) << Mensajes().Textos().join('|').toStdString();
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(Enlace(1), "2013|AUT|1");
  // 2,100 + 100 + 945 (the quotas).
  EXPECT_EQ(Asientos(), QStringList({"AUT/1|3145.00"}));
  // Each line becomes its account and debit minus credit. The six amounts add up to zero: 2,100 +
  // 100 + 105 against 1,050 + 1,105 + 150. The input VAT account is cleared for the full 1,050 and
  // the 105 that cannot be deducted goes to 634000000. The header's 3,145 is a sum of quotas, not
  // the debit side, which is 2,305.
  QStringList lineas;
  for (const QVariantMap& l : e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")))
    lineas << l.value("CTA").toString().trimmed() + " " +
                  QString::number(l.value("DEB").toDouble() - l.value("HAB").toDouble(), 'f', 2);
  EXPECT_EQ(lineas, QStringList({"477000021 2100.00", "477000010 100.00", "472000021 -1050.00", "475000000 -1105.00",
                                 "470000000 -150.00", "634000000 105.00"}));

  // Saved again after reading it back: the same series and number.
  LeerPeriodo(1);
  EXPECT_EQ(f->Serie->Text().trimmed(), "AUT");
  Mensajes().Limpiar();
  ASSERT_TRUE(f->Barra1->Grabacion()) << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(Enlace(1), "2013|AUT|1");
  EXPECT_EQ(Asientos(), QStringList({"AUT/1|3145.00"}));
  // Six and not twelve: saving again replaces the lines of the entry instead of adding to them.
  EXPECT_EQ(e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")).size(), 6);

  // Deleted: the settlement and its entry go together.
  LeerPeriodo(1);
  Mensajes().Limpiar();
  // Queued in advance because the deletion asks for confirmation.
  Mensajes().Responder(true);
  ASSERT_TRUE(f->Barra1->BorradoMaestro(true)) << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(Enlace(1), "sin liquidación");
  EXPECT_TRUE(Asientos().isEmpty());
  EXPECT_TRUE(e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")).isEmpty());
}

TEST_F(F70Liquidacion, UnPeriodoCerradoNoDejaGrabarNiBorrar) {
  Trimestre();
  Abrir();
  LeerPeriodo(1);
  ASSERT_TRUE(f->Barra1->Grabacion()) << Mensajes().Textos().join('|').toStdString();
  LeerPeriodo(1);
  // The year is closed from another workstation after the form has read the settlement. The
  // refusal therefore depends on the save looking at the stored year again, not on what was loaded
  // earlier.
  e->OtroPuesto(20, QStringLiteral("UPDATE %1 SET CER = '*' WHERE COD = '2013'"));
  const QStringList cerrado = {"El periodo contable está cerrado|No es posible realizar ninguna modificación"};
  Mensajes().Limpiar();
  EXPECT_FALSE(f->Barra1->Grabacion());
  EXPECT_EQ(Mensajes().Textos(), cerrado);
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  EXPECT_FALSE(f->Barra1->BorradoMaestro(true));
  // Only the presence of the refusal is required here, because the deletion can leave other texts
  // in the list as well.
  EXPECT_TRUE(Mensajes().Textos().contains(cerrado.first())) << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(Enlace(1), "2013|AUT|1");
  EXPECT_EQ(Asientos(), QStringList({"AUT/1|3145.00"}));
}

// Each save check refuses with its message and writes nothing.
struct TCasoCheck70 {
  // Becomes the suffix of the test's name, so it must be unique and made only of characters that
  // GoogleTest accepts there.
  const char* Nombre;
  // Runs after the period has been calculated and before the save, so the reading succeeds and
  // only the save meets the changed condition.
  std::function<void(TEmpresaPantalla&)> Preparar;
  // Compared as the complete list of messages: a second warning would fail the case just as a
  // different text would.
  const char* Mensaje;
};

// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class F70Comprobaciones : public F70Liquidacion, public ::testing::WithParamInterface<TCasoCheck70> {};

TEST_P(F70Comprobaciones, RehusaLaGrabacion) {
  Trimestre();
  Abrir();
  LeerPeriodo(1);
  GetParam().Preparar(*e);
  Mensajes().Limpiar();
  EXPECT_FALSE(f->Barra1->Grabacion());
  EXPECT_EQ(Mensajes().Textos(), QStringList({QString::fromUtf8(GetParam().Mensaje)}));
  EXPECT_EQ(Enlace(1), "sin liquidación");
  EXPECT_TRUE(Asientos().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, F70Comprobaciones,
    ::testing::Values(
        TCasoCheck70{"MesBloqueado",
                     [](TEmpresaPantalla& e) {
                       // The mark stands in the third position, one per month, so it locks March,
                       // the last month of the quarter being saved.
                       e.OtroPuesto(20, QStringLiteral("UPDATE %1 SET MES = '  *' WHERE COD = '2013'"));
                     },
                     "La modificación de datos del mes de Marzo está bloqueada|"},
        TCasoCheck70{"SinSerie", [](TEmpresaPantalla&) { ParametrosActual().SerieAutomatica.clear(); },
                     "No asignada serie para procesos automáticos en parámetros|"},
        TCasoCheck70{"SinAcreedora", [](TEmpresaPantalla&) { ParametrosActual().CuentaIVAAcreedor.clear(); },
                     "No asignada Cuenta Hacienda Pública acreedora por I.V.A. en parámetros|"},
        TCasoCheck70{"SinCuentaProrrata", [](TEmpresaPantalla&) { ParametrosActual().CuentaProrrata.clear(); },
                     "No asignada cuenta de Prorrata / I.V.A. no deducible en parámetros|"},
        // No VAT subaccount for the lines: the posting refuses inside the
        // transaction and the settlement is not written either.
        TCasoCheck70{"SinSubcuentaDeIVA",
                     [](TEmpresaPantalla& e) {
                       // The accounts are loaded again after the rows are deleted, so that the
                       // posting sees the empty table. The first line it tries is the issued one
                       // at 21 %, the one named in the message.
                       e.Conexion()->Ejecutar(QStringLiteral("DELETE FROM ") + TEmpresaPantalla::Tabla(401));
                       CargarCuentasIVA(true);
                     },
                     "No existe subcuenta de I.V.A. repercutido para la línea de tipo de factura 1 al 21,00 %|"}),
    [](const ::testing::TestParamInfo<TCasoCheck70>& i) { return std::string(i.param.Nombre); });

TEST_F(F70Liquidacion, ElAsientoQueNoCoincidePreguntaYSeGrabaSinAsiento) {
  Trimestre();
  Abrir();
  LeerPeriodo(1);
  f->Casilla[34]->setValor(50.0);  // box 35 typed: the form's result moves, the lines' does not
  f->CalculoModelo();
  Mensajes().Limpiar();
  // Answering no gives up the entry, not the settlement: the save succeeds and the header is
  // stored with its accounting year, an empty series and document 0.
  Mensajes().Responder(false);
  ASSERT_TRUE(f->Barra1->Grabacion()) << Mensajes().Textos().join('|').toStdString();
  // value(0) gives an empty string when nothing was recorded, so a missing question fails the
  // comparison instead of indexing out of range.
  EXPECT_EQ(Mensajes().Textos().value(0),
            "El asiento contable no coincide con la liquidación|Indique <SI> si quiere generarlo");
  EXPECT_EQ(Enlace(1), "2013||0");
  EXPECT_TRUE(Asientos().isEmpty());
}

TEST_F(F70Liquidacion, SinCalculoQuedaVaciaConLaFormaDePagoDeLaEmpresa) {
  Factura("E", 1, 20130110, 1, 1, 10000, 21, 2100);
  Abrir();
  // An invoice exists, so the empty boxes come from declining the calculation and not from a lack
  // of data. The payment form is filled in all the same.
  LeerPeriodo(1, false);
  EXPECT_EQ(f->Barra1->FicheroDetalle(1)->RecordCount(), 0);
  EXPECT_EQ(Casilla(1), 0);
  EXPECT_EQ(f->FormaPago->Valor().toInt(), 2);
}

TEST_F(F70Liquidacion, LaComplementariaSeGuardaEnElPeriodoMasCien) {
  Abrir();
  LeerPeriodo(2, false);
  EXPECT_EQ(f->PeriodoFichero->Valor().toInt(), 2);
  // The change of type moves to another stored key, which can offer the calculation again; the
  // answer is no.
  Mensajes().Responder(false);
  f->Tipo->setValor(2);
  f->TipoSalidaconCambio();
  // The key is 2 + 100 = 102 while the period on screen stays 2, so an ordinary and a
  // complementary return of one quarter do not overwrite each other.
  EXPECT_EQ(f->PeriodoFichero->Valor().toInt(), 102);
  EXPECT_EQ(f->Periodo->Valor().toInt(), 2);
  EXPECT_EQ(f->EtiComplementaria->text(), "X");
  // isHidden reports the widget's own state whether or not its parents are showing, so it tells if
  // the form hid this field on purpose.
  EXPECT_FALSE(f->Justificante->isHidden());
  // A new period opens the ordinary return again.
  LeerPeriodo(3, false);
  EXPECT_EQ(f->PeriodoFichero->Valor().toInt(), 3);
  EXPECT_EQ(f->Tipo->Valor().toInt(), 1);
  EXPECT_TRUE(f->Justificante->isHidden());
}

TEST_F(F70Liquidacion, UnAnoDesde2014PasaALaPantalla270YCierra) {
  QList<int> abiertas;
  e->App().Aplicacion = QStringLiteral("DUVURO");
  e->App().EntrarenPrincipal = true;
  e->App().ConstruirMenuAcceso(QString(), QString());
  // Records the number of the screen requested, so the test can check the hand-over to 270.
  e->App().OnCrear = [&](int Formulario, const QString&, int) { abiertas << Formulario; };
  Abrir();
  f->Ejercicio->setValor(2014);
  f->EjercicioSalidaconCambio();
  // The year travels in the same parameter that this form consumes on its own activation; it must
  // still be set when the form closes.
  EXPECT_EQ(ParametrosActual().AnoPaso303, 2014);
  EXPECT_EQ(abiertas, QList<int>({270}));
  EXPECT_FALSE(f->isVisible());
}

TEST_F(F70Liquidacion, ElNRCSoloConAdeudoEnCuenta) {
  Abrir();
  LeerPeriodo(1, false);
  // Both other payment forms must clear the typed code. The same code under form 2 is kept without
  // a message, which shows that the payment form decides and not the text.
  for (int forma : {1, 3}) {
    Mensajes().Limpiar();
    f->FormaPago->setValor(forma);
    f->NRC->setText(QStringLiteral("ABC123"));
    f->NRCSalidaconCambio();
    EXPECT_EQ(Mensajes().Textos(), QStringList({"Sólo es necesario el código N.R.C. para envíos de fichero con|"
                                                "modalidad de pago 'Adeudo en cuenta'"}));
    EXPECT_TRUE(f->NRC->Text().trimmed().isEmpty());
  }
  Mensajes().Limpiar();
  f->FormaPago->setValor(2);
  f->NRC->setText(QStringLiteral("ABC123"));
  f->NRCSalidaconCambio();
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  EXPECT_EQ(f->NRC->Text().trimmed(), "ABC123");
}

TEST_F(F70Liquidacion, ACompensarTecleado) {
  Abrir();
  LeerPeriodo(3, false);
  // Box 48 negative in the third quarter: compensated.
  f->Casilla[24]->setValor(500.0);
  // Setting a value does not recalculate by itself, so the calculation is called. Index 24 is box
  // 25: 500 to deduct and nothing due leaves box 48 at -500.
  f->CalculoModelo();
  EXPECT_EQ(Importe(48), "-500.00");
  EXPECT_EQ(f->ACompensar->Valor().toDouble(), 500.0);
  // Typing a negative amount moves the whole refund to the amount to return.
  f->ACompensar->setValor(-1.0);
  // The -1 only acts as a signal: it is not stored, and the whole 500 moves across. The refund
  // sits in one of the two fields at a time, never split between them here.
  f->ACompensarSalidaconCambio();
  EXPECT_EQ(f->ACompensar->Valor().toDouble(), 0.0);
  EXPECT_EQ(f->ADevolver->Valor().toDouble(), 500.0);
  // A positive amount is the user's choice to compensate.
  f->ACompensar->setValor(500.0);
  f->ACompensarSalidaconCambio();
  EXPECT_EQ(f->ADevolver->Valor().toDouble(), 0.0);
  // With box 48 positive there is nothing to compensate.
  f->Casilla[24]->setValor(0.0);
  f->Casilla[2]->setValor(10.0);
  // Index 2 is box 3, so 10 is now due and the 5 typed below is put back to 0.
  f->CalculoModelo();
  f->ACompensar->setValor(5.0);
  f->ACompensarSalidaconCambio();
  EXPECT_EQ(f->ACompensar->Valor().toDouble(), 0.0);
}

TEST_F(F70Liquidacion, LasCasillasTecleadasRecalculan) {
  Abrir();
  LeerPeriodo(4, false);
  f->Casilla[0]->setValor(1000.0);
  f->Casilla[1]->setValor(21.0);
  // Box 3 is box 1 times box 2: 1,000 at 21 % gives 210, which is carried through to the result.
  f->SalidaFila(1);
  EXPECT_EQ(Importe(3), "210.00");
  EXPECT_EQ(Importe(48), "210.00");
  f->Casilla[35]->setValor(-10.5);
  // A negative amount in box 36 is subtracted, so it raises the result: 210 + 10.50 = 220.50. The
  // value is also copied to its counterpart in CasillaProrratas.
  f->Casilla36SalidaconCambio();
  EXPECT_EQ(f->CasillaProrratas[5]->Valor().toDouble(), -10.5);
  EXPECT_EQ(Importe(48), "220.50");
  f->Casilla[38]->setValor(50.0);
  // The 50 typed in box 39 does not survive the calculation, which puts the box back to 100.
  f->CalculoModelo();
  EXPECT_EQ(Importe(39), "100.00");
}

TEST_F(F70Liquidacion, LaBaseOElPorcentajeDeUnaLineaRecalculanSuCuota) {
  Abrir();
  LeerPeriodo(1, false);
  f->BaseRepercutido->setValor(333.33);
  f->PorcentajeRepercutido->setValor(21.0);
  // The argument tells whether the quota is to be worked out again. With true, 333.33 at 21 % is
  // 69.9993, rounded to 70.00; with false, as below, a typed 70.01 is respected.
  f->LineaSalidaconCambio(true);
  EXPECT_EQ(QString::number(f->CuotaRepercutido->Valor().toDouble(), 'f', 2), "70.00");
  // The quota typed stays as typed.
  f->CuotaRepercutido->setValor(70.01);
  f->LineaSalidaconCambio(false);
  EXPECT_EQ(QString::number(f->CuotaRepercutido->Valor().toDouble(), 'f', 2), "70.01");
}

TEST_F(F70Liquidacion, LosBotonesDeFicheroComprobanElEjercicioDeLaVersion) {
  // One year below the return's 2013, which is enough for both filing buttons to refuse.
  DatosPrincipal().AnoVersion3 = 2012;
  Abrir();
  LeerPeriodo(1, false);
  Mensajes().Limpiar();
  for (int boton : {5, 6}) {
    f->Barra1Funcion(boton);
    EXPECT_EQ(Mensajes().Textos(), QStringList({"El programa no permite generar modelos de ese ejercicio|"}));
    Mensajes().Limpiar();
  }
  // The year is checked before the save, so a refused button leaves no settlement behind.
  EXPECT_TRUE(e->Filas(409, QStringLiteral("ANO,PER")).isEmpty());
  DatosPrincipal().AnoVersion3 = 2013;
  // With the year allowed, button 5 reaches its next check: payment form 3 cannot be used on the
  // paper document.
  f->FormaPago->setValor(3);
  f->Barra1Funcion(5);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"El documento en papel no permite domiciliación|"}));
}

// Button 6 writes the agency file of the stored settlement and its
// payment-code file once the save has committed: box 48 and the amount to
// pay of the first quarter (2,200 - 945 - 150) at their positions.
TEST_F(F70Liquidacion, ElBoton6GrabaYEscribeElFicheroYElDelNRC) {
  Trimestre();
  TParametrosActual& p = ParametrosActual();
  p.CCC = QStringLiteral("ES9121000418450200051332");
  p.RutaFicherosAEAT = raiz.Ruta("AEAT");
  ASSERT_TRUE(QDir().mkpath(p.RutaFicherosAEAT));
  Abrir();
  LeerPeriodo(1);
  f->NRC->setText(QStringLiteral("1234567890ABCDEF123456"));
  // Drops the calculation question recorded by LeerPeriodo, so the empty list checked afterwards
  // speaks only for the button.
  Mensajes().Limpiar();
  f->Barra1Funcion(6);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(Enlace(1), "2013|AUT|1");
  const QString codigo = e->App().BDatos;
  // The name is made of the company code, the period and the year, with the form number as its
  // extension.
  QFile fichero(QDir(p.RutaFicherosAEAT).filePath(codigo + "_1_2013.303"));
  ASSERT_TRUE(fichero.open(QIODevice::ReadOnly)) << QDir(p.RutaFicherosAEAT).entryList(QDir::Files).join(" ").toStdString();
  const QByteArray b = fichero.readAll();
  // The record has a fixed length and the offsets below count from 0, so a field of the wrong
  // width would shift what follows and fail these checks.
  ASSERT_EQ(b.size(), 1353);
  EXPECT_EQ(b.left(11), "<T30301> IB");
  EXPECT_EQ(b.mid(65, 6), "20131T");
  // Amounts are written in cents, padded with zeros to 17 digits: 1,105.00 becomes 110500.
  EXPECT_EQ(b.mid(786, 17), "00000000000110500");
  // One digit for the payment form, 2, followed by the amount in 17 digits. The account starts
  // right after it, at 858 + 18 = 876, without the four leading characters of the IBAN.
  EXPECT_EQ(b.mid(858, 18), "200000000000110500");
  EXPECT_EQ(b.mid(876, 20), "21000418450200051332");
  EXPECT_EQ(b.right(11), "</T30301>\r\n");
  QFile nrc(QDir(p.RutaFicherosAEAT).filePath("NRC303_" + codigo + "_1_2013.TXT"));
  ASSERT_TRUE(nrc.open(QIODevice::ReadOnly));
  const QByteArray n = nrc.readAll();
  EXPECT_EQ(n.size(), 142);
  EXPECT_TRUE(n.contains("1234567890ABCDEF123456"));
}

// Button 7 saves, asks the output and prints the draft of the stored
// settlement there: the amount to pay (2,200 - 945 - 150) and the
// account of the debit written on the form, as a PDF shown in the viewer.
// Closing the output window prints nothing, the settlement saved all the
// same.
TEST_F(F70Liquidacion, ElBoton7GrabaYSacaElBorradorDondeSeElige) {
  Trimestre();
  TParametrosActual& p = ParametrosActual();
  p.CCC = QStringLiteral("ES9121000418450200051332");
  ObservarBorradores();
  Abrir();
  LeerPeriodo(1);
  f->FormaPago->setValor(2);
  f->FormaPagoSalidaconCambio();
  Mensajes().Limpiar();
  // Set up before the button is pressed, because the call does not return until the modal window
  // has closed; the click has to come from inside it.
  AlMostrarseModal([](QWidget* w) {
    if (auto* v = qobject_cast<TVentanaDocumentos*>(w)) v->ImagenPDF->click();
  });
  f->Barra1Funcion(7);
  // Returns the last value written to an item of the draft. The initial text separates an item
  // that was never written from one written empty.
  const auto escrito = [&](const char* Item) {
    QString t = QStringLiteral("<ninguno>");
    for (const TOperacionBorrador& o : operaciones)
      if (o.Operacion == 1 && o.Nombre == QLatin1String(Item)) t = o.Valor;
    return t;
  };
  EXPECT_EQ(Enlace(1), "2013|AUT|1");
  // 3 is the format left by choosing PDF; choosing the screen leaves 1, as the next test checks.
  EXPECT_EQ(f->Formato, 3);
  EXPECT_EQ(escrito("EtiAIngresar"), QStringLiteral("1.105,00")) << Mensajes().Textos().join('|').toStdString();
  // The 20 digits of the account in groups of 4, 4, 2 and 10, without the IBAN prefix.
  EXPECT_EQ(escrito("EtiCCC"), QStringLiteral("2100.0418.45.0200051332"));
  EXPECT_EQ(visor.size(), 1);

  // The stored settlement read again; its output window closed.
  f->Periodo->setValor(1);
  // No answer is queued this time: the settlement is stored, so it is read instead of being
  // offered for calculation.
  f->PeriodoSalidaconCambio();
  operaciones.clear();
  visor.clear();
  // Without this flag the empty lists would also pass if the output window had never opened.
  bool mostrada = false;
  AlMostrarseModal([&mostrada](QWidget* w) {
    mostrada = qobject_cast<TVentanaDocumentos*>(w) != nullptr;
    Teclado::Pulsar(Qt::Key_Escape);
  });
  f->Barra1Funcion(7);
  EXPECT_TRUE(mostrada) << Mensajes().Textos().join('|').toStdString();
  EXPECT_TRUE(operaciones.isEmpty());
  EXPECT_TRUE(visor.isEmpty());
}

// F7 and Enter on "Pantalla", reached by Tab in the output window: the
// draft of the settlement opens on the screen, as a click on it does,
// rather than Enter moving on to "Impresora".
TEST_F(F70Liquidacion, IntroEnPantallaAbreElBorradorEnPantalla) {
  Trimestre();
  ObservarBorradores();
  Abrir();
  LeerPeriodo(1);
  Mensajes().Limpiar();
  QString enfocado;
  // Starts as true so that the test fails if the window never appears and the callback does not
  // run.
  bool abiertaTrasIntro = true;
  AlMostrarseModal([&](QWidget* w) {
    auto* v = qobject_cast<TVentanaDocumentos*>(w);
    ASSERT_NE(v, nullptr);
    // The limit of 20 steps keeps the loop from running forever when the focus never reaches the
    // control.
    for (int i = 0; i < 20 && QApplication::focusWidget() != v->ImagenPantalla; ++i) Teclado::Salir();
    enfocado = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    Teclado::Pulsar(Qt::Key_Return);
    abiertaTrasIntro = v->isVisible();
    // If Enter did not close the window, Escape does, so the test fails on its check instead of
    // hanging in the modal loop.
    if (abiertaTrasIntro) Teclado::Pulsar(Qt::Key_Escape);
  });
  f->Periodo->Foco();
  Teclado::Pulsar(Qt::Key_F7);
  EXPECT_EQ(enfocado, "ImagenPantalla");
  EXPECT_FALSE(abiertaTrasIntro);
  EXPECT_EQ(f->Formato, 1);
  bool enPantalla = false;
  // Operation 5 has to appear at least once among those observed; it is the trace this test takes
  // for the draft being opened on screen.
  for (const TOperacionBorrador& o : operaciones) enPantalla = enPantalla || o.Operacion == 5;
  EXPECT_TRUE(enPantalla) << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(visor.size(), 1);
}

// Without the agency folder the user is asked; a no writes nothing but the
// settlement stays saved with its entry.
TEST_F(F70Liquidacion, SinCarpetaNoHayFicheroPeroLaLiquidacionQuedaGrabada) {
  Trimestre();
  ParametrosActual().RutaFicherosAEAT.clear();
  Abrir();
  LeerPeriodo(1);
  f->NRC->setText(QStringLiteral("1234567890ABCDEF123456"));
  Mensajes().Limpiar();
  // Declines to choose a folder. The question comes after the save, which is why the settlement
  // and its entry are found below.
  Mensajes().Responder(false);
  f->Barra1Funcion(6);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"Debe configurar la ruta en donde se grabará el fichero|Confirme si desea indicarla"}));
  EXPECT_EQ(Enlace(1), "2013|AUT|1");
  EXPECT_EQ(Asientos().size(), 1);
  EXPECT_TRUE(QDir(raiz.Ruta("")).entryList({"*.303", "*.TXT"}, QDir::Files).isEmpty());
}

// A refused save writes no agency file.
TEST_F(F70Liquidacion, UnaGrabacionRehusadaNoEscribeFichero) {
  Trimestre();
  TParametrosActual& p = ParametrosActual();
  p.CCC = QStringLiteral("ES9121000418450200051332");
  p.RutaFicherosAEAT = raiz.Ruta("AEAT");
  ASSERT_TRUE(QDir().mkpath(p.RutaFicherosAEAT));
  // The folder exists and the payment code is typed, so the missing series is the one thing that
  // can keep the files from being written.
  p.SerieAutomatica.clear();
  Abrir();
  LeerPeriodo(1);
  f->NRC->setText(QStringLiteral("1234567890ABCDEF123456"));
  Mensajes().Limpiar();
  f->Barra1Funcion(6);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"No asignada serie para procesos automáticos en parámetros|"}));
  EXPECT_EQ(Enlace(1), "sin liquidación");
  EXPECT_TRUE(QDir(p.RutaFicherosAEAT).entryList(QDir::Files).isEmpty());
}

// Button 5 writes the file and goes on at the agency's page with it; an
// empty host setting means the page is not available, the file stays.
class F70PaginaAgencia : public F70Liquidacion, public ::testing::WithParamInterface<bool> {};

TEST_P(F70PaginaAgencia, ElBoton5AbreLaPaginaConElFichero) {
  const bool conHost = GetParam();
  // The same key is written with a host or with nothing after the equals sign, so the empty case
  // tests a blank setting and not an absent one.
  raiz.Escribir("SERVICIOS.VZK", {conHost ? "AEATSERVICIOS=https://servicios.prueba/" : "AEATSERVICIOS="});
  Trimestre();
  TParametrosActual& p = ParametrosActual();
  p.CCC = QStringLiteral("ES9121000418450200051332");
  // The space and the ampersand are deliberate: unencoded, the ampersand would end the fic
  // parameter and cut the path short.
  p.RutaFicherosAEAT = raiz.Ruta("AEAT 1&2");
  ASSERT_TRUE(QDir().mkpath(p.RutaFicherosAEAT));
  // Reiniciar does not touch the recorded desktop calls, so addresses opened by an earlier test
  // have to be cleared here.
  Escritorio().Limpiar();
  Abrir();
  LeerPeriodo(1);
  Mensajes().Limpiar();
  f->Barra1Funcion(5);
  const QString ruta = QDir(p.RutaFicherosAEAT).filePath(e->App().BDatos + "_1_2013.303");
  EXPECT_TRUE(QFile::exists(ruta));
  if (conHost) {
    EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
    // The path is turned to native separators before it is encoded, and the expected address has
    // to follow the same order.
    EXPECT_EQ(Escritorio().direcciones,
              QStringList{"https://servicios.prueba/es13/h/ie13030a.html?fic=" +
                          QString::fromLatin1(QUrl::toPercentEncoding(QDir::toNativeSeparators(ruta)))});
  } else {
    EXPECT_EQ(Mensajes().Textos(), QStringList{"Opción no disponible|"});
    EXPECT_TRUE(Escritorio().direcciones.isEmpty());
  }
  // Unlike button 6 with a typed payment code, this path leaves only the .303 file.
  EXPECT_TRUE(QDir(p.RutaFicherosAEAT).entryList({"NRC*"}, QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Hosts, F70PaginaAgencia, ::testing::Bool());

// The period means a quarter or a month depending on Mensual: 3 with true gives "Marzo", while 1
// with false gives "Primer trimestre".
struct TCasoAsunto {
  int Periodo;
  bool Mensual;
  const char* Asunto;
};

class F70Asunto : public ::testing::TestWithParam<TCasoAsunto> {};

TEST_P(F70Asunto, ElAsuntoDelBorrador) {
  EXPECT_EQ(AsuntoBorrador303(GetParam().Periodo, GetParam().Mensual, 2013), QString::fromUtf8(GetParam().Asunto));
}

// Periods 101 and 104 are the complementary keys (quarter + 100); their subject carries the form
// and the year but no period name.
INSTANTIATE_TEST_SUITE_P(Tabla, F70Asunto,
                         ::testing::Values(TCasoAsunto{1, false, "Modelo 303. Primer trimestre. Ejercicio 2013"},
                                           TCasoAsunto{4, false, "Modelo 303. Cuarto trimestre. Ejercicio 2013"},
                                           TCasoAsunto{3, true, "Modelo 303. Marzo. Ejercicio 2013"},
                                           TCasoAsunto{101, false, "Modelo 303. Ejercicio 2013"},
                                           TCasoAsunto{104, false, "Modelo 303. Ejercicio 2013"}));

}  // namespace
