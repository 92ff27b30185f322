// The validation screens (85 payments, 143 collections) over the tiny
// company on the local engine and Firebird: the refusals of ticking
// Contabilizar and of a save, the confirmation of an entry of several due
// dates (no writes nothing), the proposal of Validar in option 1, the
// invoice number that only the payments without entry let the user type,
// and a header refused by a locked month that leaves every file as it was.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <memory>

#include "support/RegistrosPrueba.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "support/TablasCatalogo.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Tablas.h"
#include "ledger/banking/P85.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/EmpresaPantalla.h"
#include "support/EmpresaPequena.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

namespace {

// Drives the screens through their own fields and keys against company files built afresh for each
// test, then checks the messages shown and the rows left behind. SetUp creates the files listed
// here in the company database, fills them with five due dates, and builds working tables 47 and
// 90 in the temporary base. A test then opens a screen, reads a line, sets fields and saves. The
// message list is shared and grows with each message, so tests clear it just before the step they
// judge. Scripted answers must be queued before the save that asks.
const QList<int> kFicheros = {4, 5, 6, 7, 20, 25, 27, 28, 59, 76, 78, 80, 415};

// Parameters, periods, main data and messages are global to the process, so both SetUp and
// TearDown clear them; otherwise one test's periods or messages would reach the next.
void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// The parameter is the database engine. TF143 is held through a TF85 pointer, so every helper
// serves payments and collections alike.
class P85 : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    // The shipped catalogue is read (by an application of its own) before
    // the company's application is made.
    for (int f : kFicheros + QList<int>{47, 90}) ASSERT_FALSE(tablas_catalogo::ColumnasInstaladas(f).isEmpty()) << f;
    // The reset has to come before the clock, the digits of the plan and the currency are set,
    // since it would wipe the digits again.
    ReiniciarEstado();
    FijarReloj(RelojEmpresaPequena());
    ParametrosActual().DigitosPlan = DatosEmpresaPequena().DigitosSubcuenta;
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    for (int f : kFicheros) {
      const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
      // An empty column list would give a table with no columns, so the test stops here and names
      // the file number.
      ASSERT_FALSE(columnas.isEmpty()) << f;
      // The statements carry the real table name, which is turned into the %1 placeholder
      // OtroPuesto is given throughout. The quoted form is replaced first; the other way round,
      // the quotes would stay around the placeholder.
      for (QString s : SentenciasCrearTablaFichero(GetParam(), TEmpresaPantalla::Tabla(f), columnas, false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(TEmpresaPantalla::Tabla(f), QStringLiteral("%1")));
    }
    LlenarEmpresaPequena([this](int f, const QVariantMap& fila) { e->Insertar(f, fila); });
    // A closed year, with CER set to an asterisk. The refusal case dated 20230615 needs it, while
    // 2030 is left without any year.
    e->Insertar(20, {{"COD", "2023"}, {"NOM", "Año 2023"}, {"INI", 20230101}, {"FIN", 20231231}, {"MON", 2},
                     {"CER", "*"}});
    e->Insertar(28, {{"COD", "R"}, {"NOM", "Recibo"}, {"TIP", 4}});
    // Types 2 and 20 come out on the payments screen, three lines in all, and types 1 and 10 on
    // the collections screen, two lines. Amounts 100 and 50 of series 1 add up to the 150 that
    // several tests expect.
    Vencimiento("1", 7, 2, "40000123", 20240331, 100.0, "F-100");
    Vencimiento("1", 8, 2, "40000123", 20240415, 50.0, "F-200");
    Vencimiento("22222", 1, 20, "40000001", 20240501, 30.0, "");
    Vencimiento("2", 9, 1, "43000001", 20240331, 80.0, "E-1");
    Vencimiento("11111", 1, 10, "43000001", 20240501, 20.0, "");

    temporales = std::make_unique<registros_prueba::TTemporalesPrueba>(e->App());
    TClientDataSet* campos = temporales->campos;
    // The loop below registers file 6 from order 1 onwards, so an entry already standing at that
    // order is removed first to keep the field from being listed twice.
    if (campos->Locate(QStringLiteral("FIC;ORD"), QVariant(QVariantList{6, 1}))) campos->Delete();
    for (int f : kFicheros) {
      int n = 0;
      for (const TColumnaCatalogo& c : tablas_catalogo::ColumnasInstaladas(f))
        temporales->Catalogo(f, ++n, c.Campo, c.Tipo, c.Longitud, c.Clave ? QStringLiteral("*") : QString());
    }
    // The working tables live in the temporary base, not in the company's. Types 1 and 5 become
    // VARCHAR, 14 becomes DOUBLE and the rest INTEGER; a text of length 0 is given length 1. File
    // 47 gives the table EMP1047, as the number is padded to three digits.
    for (int f : {47, 90}) {
      QStringList columnas;
      int n = 0;
      for (const TColumnaCatalogo& c : tablas_catalogo::ColumnasInstaladas(f)) {
        temporales->Catalogo(f, ++n, c.Campo, c.Tipo, c.Longitud, c.Clave ? QStringLiteral("*") : QString());
        const bool texto = c.Tipo == 1 || c.Tipo == 5;
        columnas << c.Campo + (texto ? QStringLiteral(" VARCHAR(%1)").arg(qMax(1, c.Longitud))
                                     : c.Tipo == 14 ? QStringLiteral(" DOUBLE") : QStringLiteral(" INTEGER"));
      }
      temporales->Sql(QStringLiteral("CREATE TABLE EMP1%1 (%2, PRIMARY KEY (LIN))")
                          .arg(f, 3, 10, QLatin1Char('0'))
                          .arg(columnas.join(QStringLiteral(", "))));
      // Registers the file number with the application as one kept in the SQLite temporary base.
      e->App().FicherosTemporalesSqlIte << f;
    }
  }
  // Released in the reverse order of creation: the screen goes first, then the temporary tables
  // built on the application, and last the company that owns that application.
  void TearDown() override {
    p.reset();
    temporales.reset();
    e.reset();
    ReiniciarEstado();
  }
  // Writes the document header in file 6 and its single due date in file 27 under the same year,
  // series and number. Each call therefore adds one header, which is why five are counted later.
  void Vencimiento(const char* ser, int doc, int tip, const char* cta, int ven, double imp, const char* fac) {
    e->Insertar(6, {{"EJE", "2024"}, {"SER", ser}, {"COD", doc}, {"FEC", 20240301}});
    e->Insertar(27, {{"EJE", "2024"}, {"SER", ser}, {"DOC", doc}, {"NUM", 1}, {"TIP", tip}, {"CLIPRO", cta},
                     {"VEN", ven}, {"IMP", imp}, {"FAC", fac}, {"FEC", 20240301}, {"COBPAG", "57200001"},
                     {"TIPVEN", "R"}});
  }
  // A test that opens a second screen calls p.reset() first. Without it the assignment would build
  // the new screen while the old one was still alive.
  void Abrir(bool Pagos = true) {
    if (Pagos)
      p = std::make_unique<TF85>();
    else
      p = std::make_unique<TF143>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  // The bar reads working line Lin.
  void Leer(int Lin) {
    // Setting the value alone reads nothing here; the key field's exit is called by hand to make
    // the bar fetch the line.
    p->Linea->setValor(Lin);
    p->Barra1->SalidaCampoClave(1, p->Barra1);
  }
  // Lines 1 and 2 (the supplier's invoices) picked, line 1 read.
  void LeerTodas() {
    Leer(1);
    QItemSelectionModel* m = p->Tabla1->selectionModel();
    ASSERT_TRUE(m);
    for (int fila : {0, 1})
      m->select(p->Tabla1->model()->index(fila, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  void Grabar() {
    p->CuentaPago->Foco();
    Teclado::Pulsar(Qt::Key_F1);
  }
  // Ready to post the line under the cursor (or those picked) on series A.
  void PrepararAsiento(int Fecha = 20240320) {
    // Date and account go in before the tick, because ticking without either is refused and the
    // tick removed. The series comes last and is typed and left by keyboard, since leaving it is
    // what proposes the document number.
    p->FechaVencimiento->setValor(Fecha);
    p->CuentaPago->setText(QStringLiteral("57200001"));
    p->Contabilizar->setText(QStringLiteral("*"));
    p->SerieVencimiento->Foco();
    Teclado::Teclear(QStringLiteral("A"));
    Teclado::Salir();
  }
  // Takes a snapshot of files 6, 7 and 27 as one text per row, such as "6:COD=7,EJE=2024,...". The
  // rows are read in key order and the map runs through its columns by name, so unchanged files
  // give equal lists.
  QStringList Todo() {
    QStringList r;
    for (int f : {6, 7, 27})
      for (const QVariantMap& m : e->Filas(f, f == 27 ? "EJE,SER,DOC,NUM" : f == 6 ? "EJE,SER,COD" : "EJE,SER,COD,LIN")) {
        QStringList v;
        for (auto it = m.cbegin(); it != m.cend(); ++it) v << it.key() + "=" + it.value().toString().trimmed();
        r << QString::number(f) + ":" + v.join(',');
      }
    return r;
  }
  // Returns the column from the first row of the series. Series 1 has two due dates, so the answer
  // is that of document 7, the lower number. A missing row gives "?", which can't be mistaken for
  // an empty column.
  QString Columna27(const char* ser, const char* col) {
    for (const QVariantMap& m : e->Filas(27, "EJE,SER,DOC,NUM"))
      if (m.value("SER").toString().trimmed() == QLatin1String(ser)) return m.value(QLatin1String(col)).toString().trimmed();
    return QStringLiteral("?");
  }
  std::string Vistos() const { return Mensajes().Textos().join('\n').toStdString(); }

  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> temporales;
  std::unique_ptr<TF85> p;
};

TEST_P(P85, LaSeleccionDeCadaPantallaYSusTitulos) {
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Validación de Pagos"));
  EXPECT_EQ(p->LineasTrabajo().size(), 3) << Vistos();
  p->Opcion->setValor(2);
  p->Opcion->OnSalidaconCambio(p->Opcion);
  EXPECT_TRUE(p->LineasTrabajo().isEmpty());
  p.reset();
  Abrir(false);
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Validación de cobros"));

  const QList<TLineaValidacion> l = p->LineasTrabajo();
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0].Nombre, QStringLiteral("Clientes varios"));
}

// Ticking Contabilizar: each refusal removes the tick with its message.
TEST_P(P85, LosRechazosAlMarcarContabilizar) {
  // Each case spoils one thing and leaves the others valid, so the message can come from that
  // cause alone. A date of 0 stands for an empty one.
  const struct {
    const char* nombre;
    bool pagos;
    int fecha;
    const char* cuenta;
    QStringList mensajes;
  } casos[] = {
      {"sin fecha", true, 0, "57200001", {"Debe indicar la fecha de pago del vencimiento|"}},
      {"sin fecha de cobro", false, 0, "57200001", {"Debe indicar la fecha de cobro del vencimiento|"}},
      {"sin cuenta", true, 20240320, "", {"Debe indicar la cuenta de pago para poder contabilizar el vencimiento|"}},
      {"sin cuenta de cobro", false, 20240320, "",
       {"Debe indicar la cuenta de cobro para poder contabilizar el vencimiento|"}},
      {"ejercicio cerrado", true, 20230615, "57200001",
       {"El ejercicio está cerrado|No se pueden contabilizar documentos"}},
      {"sin ejercicio", true, 20300101, "57200001",
       {"No se ha creado ningún ejercicio donde contabilizar el vencimiento|"}},
  };
  for (const auto& c : casos) {
    p.reset();
    Abrir(c.pagos);
    Leer(1);
    p->FechaVencimiento->setValor(c.fecha);
    p->CuentaPago->setText(QString::fromLatin1(c.cuenta));
    // Cleared after the reading and the field changes, so that the list holds only what the tick
    // itself says.
    Mensajes().Limpiar();
    p->Contabilizar->setText(QStringLiteral("*"));
    EXPECT_EQ(Mensajes().Textos(), c.mensajes) << c.nombre;
    EXPECT_TRUE(p->Contabilizar->Text().trimmed().isEmpty()) << c.nombre;
    EXPECT_TRUE(p->EjercicioVencimiento->Text().trimmed().isEmpty()) << c.nombre;
  }
  // Two due dates with different dates: no common date, so the tick fails
  // until one is typed.
  p.reset();
  Abrir();
  LeerTodas();
  EXPECT_DOUBLE_EQ(p->Importe->V(), 150.0);
  EXPECT_EQ(p->FechaVencimiento->Valor().toInt(), 0);
  Mensajes().Limpiar();
  p->Contabilizar->setText(QStringLiteral("*"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Debe indicar la fecha de pago del vencimiento|")});
}

TEST_P(P85, LaSerieDebeExistirYDaElSiguienteNumero) {
  Abrir();
  Leer(1);
  p->FechaVencimiento->setValor(20240320);
  p->CuentaPago->setText(QStringLiteral("57200001"));
  p->Contabilizar->setText(QStringLiteral("*"));
  EXPECT_EQ(p->EjercicioVencimiento->Text().trimmed(), QStringLiteral("2024"));
  EXPECT_EQ(p->Validar->Text().trimmed(), QStringLiteral("*"));
  EXPECT_TRUE(p->PanelApunte->isVisibleTo(p.get()));
  EXPECT_FALSE(p->PanelFactura->isVisibleTo(p.get()));
  Mensajes().Limpiar();
  p->SerieVencimiento->Foco();
  Teclado::Teclear(QStringLiteral("ZZ"));
  Teclado::Salir();
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("La serie no existe|")});
  EXPECT_TRUE(p->SerieVencimiento->Text().trimmed().isEmpty());
  // With number 4 as the highest of series A in 2024, leaving the series field must propose 5.
  e->Insertar(6, {{"EJE", "2024"}, {"SER", "A"}, {"COD", 4}, {"FEC", 20240301}});
  p->SerieVencimiento->Foco();
  Teclado::Teclear(QStringLiteral("A"));
  Teclado::Salir();
  EXPECT_EQ(p->DocumentoVencimiento->Ve(), 5);
  // Un-ticked: the entry's fields go.
  p->Contabilizar->setText(QString());
  EXPECT_TRUE(p->EjercicioVencimiento->Text().trimmed().isEmpty());
  EXPECT_EQ(p->DocumentoVencimiento->Ve(), 0);
  EXPECT_FALSE(p->PanelApunte->isVisibleTo(p.get()));
}

TEST_P(P85, LasComprobacionesDeLaGrabacion) {
  // "No" to the entry of several due dates writes nothing.
  Abrir();
  LeerTodas();
  p->FechaVencimiento->setValor(20240320);
  PrepararAsiento();
  const QStringList antes = Todo();
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  Grabar();
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral(
                                     "Se va a contabilizar un asiento de varios vencimientos|Confirme si desea continuar")});
  EXPECT_EQ(Todo(), antes);
  // A number already in file 6.
  e->Insertar(6, {{"EJE", "2024"}, {"SER", "A"}, {"COD", 1}, {"FEC", 20240301}});
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  Grabar();
  // Only this message appears, without the question on several due dates: the number is checked
  // before the user is asked, and the queued yes goes unused in this save.
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("El documento ya existe|")});
  // Missing data.
  p->DocumentoVencimiento->setVe(0);
  Mensajes().Limpiar();
  Grabar();
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Faltan datos para contabilizar el vencimiento|")});
  const QStringList tras = Todo();
  // The one row more is the header this test inserted itself; neither refused save added anything.
  EXPECT_EQ(tras.size(), antes.size() + 1);
  // An amount of 0: refused with no window.
  p.reset();
  // Changed while no screen is open, so that the next one loads the amount of 0 into its working
  // lines.
  e->OtroPuesto(27, QStringLiteral("UPDATE %1 SET IMP=0 WHERE SER='1' AND DOC=7"));
  Abrir();
  Leer(1);
  Mensajes().Limpiar();
  Grabar();
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Vistos();
  EXPECT_EQ(Columna27("1", "VAL"), QString());
}

// Two lines validated together without posting: each keeps its own
// amount in the working table (the panel's sum is not written into the
// line under the cursor) and both due dates take the marks.
TEST_P(P85, VariasLineasValidadasConservanSusImportes) {
  Abrir();
  LeerTodas();
  EXPECT_DOUBLE_EQ(p->Importe->V(), 150.0);
  p->Validar->setText(QStringLiteral("*"));
  Mensajes().Limpiar();
  Grabar();
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Vistos();
  const QList<TLineaValidacion> l = p->LineasTrabajo();
  ASSERT_EQ(l.size(), 3);
  EXPECT_DOUBLE_EQ(l[0].Importe, 100.0);
  EXPECT_DOUBLE_EQ(l[1].Importe, 50.0);
  EXPECT_EQ(l[0].Validado, QStringLiteral("*"));
  EXPECT_EQ(l[1].Validado, QStringLiteral("*"));
  EXPECT_EQ(l[2].Validado, QString());
  int validados = 0;
  for (const QVariantMap& m : e->Filas(27, "EJE,SER,DOC,NUM"))
    if (m.value("SER").toString().trimmed() == QLatin1String("1")) {
      EXPECT_EQ(m.value("VAL").toString().trimmed(), QStringLiteral("*"));
      EXPECT_EQ(m.value("FECVAL").toInt(), 20240315);
      // Validating without Contabilizar leaves the posting mark empty, and the header count below
      // stays at the five from SetUp.
      EXPECT_EQ(m.value("CONTA").toString().trimmed(), QString());
      ++validados;
    }
  // Without this count the checks inside the loop would pass even if no row of series 1 were
  // found.
  EXPECT_EQ(validados, 2);
  EXPECT_TRUE(e->Filas(6, "EJE,SER,COD").size() == 5);
  EXPECT_DOUBLE_EQ(p->TotalValidados->V(), 150.0);
}

// Option 1: a pending line read alone is proposed validated; once saved,
// read alone again it is proposed cleared.
TEST_P(P85, ValidarSeProponeAlternandoEnLaOpcionUno) {
  Abrir();
  Leer(1);
  EXPECT_EQ(p->Validar->Text().trimmed(), QStringLiteral("*"));
  EXPECT_EQ(p->FechaValidacion->Valor().toInt(), 20240315);
  Mensajes().Limpiar();
  Grabar();
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Vistos();
  EXPECT_EQ(Columna27("1", "VAL"), QStringLiteral("*"));
  EXPECT_EQ(Columna27("1", "FECVAL"), QStringLiteral("20240315"));
  EXPECT_EQ(Columna27("1", "CONTA"), QString());
  EXPECT_DOUBLE_EQ(p->TotalValidados->V(), 100.0);
  Leer(2);
  Leer(1);
  EXPECT_EQ(p->Validar->Text().trimmed(), QString());
  EXPECT_EQ(p->FechaValidacion->Valor().toInt(), 0);
}

TEST_P(P85, ElNumeroDeFacturaSoloSeTecleaEnLosPagosSinAsiento) {
  Abrir();
  const QList<TLineaValidacion> l = p->LineasTrabajo();
  ASSERT_EQ(l.size(), 3);
  // The line is looked up by its series, so the test doesn't depend on where the listing places
  // it; 0 means not found.
  int lin22222 = 0;
  for (const TLineaValidacion& x : l)
    if (x.Serie == QLatin1String("22222")) lin22222 = x.Linea;
  ASSERT_NE(lin22222, 0);
  Leer(1);
  EXPECT_FALSE(p->NumeroFactura->isEnabled());
  Leer(lin22222);
  EXPECT_TRUE(p->NumeroFactura->isEnabled());
  p->NumeroFactura->setText(QStringLiteral("X-1"));
  Grabar();
  EXPECT_EQ(Columna27("22222", "FAC"), QStringLiteral("X-1")) << Vistos();
  // The number typed for series 22222 must reach that due date alone and leave the supplier's
  // invoice as it was.
  EXPECT_EQ(Columna27("1", "FAC"), QStringLiteral("F-100"));
  p.reset();
  Abrir(false);
  for (const TLineaValidacion& x : p->LineasTrabajo()) {
    Leer(x.Linea);
    EXPECT_FALSE(p->NumeroFactura->isEnabled()) << x.Serie.toStdString();
  }
}

// A month locked by another workstation after the screen proposed the
// entry: the header is refused, the refusal shown, and no file changed.
TEST_P(P85, UnMesCerradoRechazaLaGrabacionEntera) {
  Abrir();
  Leer(1);
  PrepararAsiento();
  // The asterisk stands third in MES, for March, the month of the entry date 20240320. The lock
  // comes after the tick, which would otherwise meet the locked month before the save does.
  e->OtroPuesto(20, QStringLiteral("UPDATE %1 SET MES='  *' WHERE COD='2024'"));
  const QStringList antes = Todo();
  // The snapshot covers only the company files, so the working lines are kept apart to show that
  // the refused save left their marks alone too.
  const QList<TLineaValidacion> trabajo = p->LineasTrabajo();
  Mensajes().Limpiar();
  Grabar();
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("El periodo contable o el mes está cerrado|")});
  EXPECT_EQ(Todo(), antes);
  const QList<TLineaValidacion> tras = p->LineasTrabajo();
  ASSERT_EQ(tras.size(), trabajo.size());
  EXPECT_EQ(tras[0].Contabilizado, trabajo[0].Contabilizado);
  EXPECT_EQ(tras[0].Validado, trabajo[0].Validado);
}

// Runs every test once on each engine, with the engine's name as the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Motores, P85, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) { return NombreMotorPantalla(i.param); });

}  // namespace
