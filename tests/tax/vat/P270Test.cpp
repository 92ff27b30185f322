// The VAT settlement screen from 2014 on the local engine: the period
// proposed on opening, the hand-over of a year up to 2013 to screen 70,
// the period labels and the last period's fields, the bank table, the
// payment reference, the amount to compensate, the worked quarter
// calculated, saved, recalculated and stepped through. What the screen asks
// of the engine is tested on both engines beside the calculation.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "listings/PanelBarra.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/CommitQueFalla.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/EscritorioGuionado.h"
#include "support/FicheroDorado.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "tax/vat/P270.h"
#include "tax/PaginaModelo.h"
#include "tax/data/SalidaBorradores.h"

namespace {

// The data files created for every test. The ones read directly below are 6 (invoices and also the
// entry headers, told apart by SER), 7 (entry lines), 20 (accounting years with their month
// locks), 401 (VAT subaccounts), 440 (return headers) and 441 (return lines). A file the screen
// needs has to be listed here, because SetUp creates tables, columns and work base from this list
// alone.
constexpr int kFicheros[] = {6, 7, 20, 25, 27, 59, 76, 78, 80, 401, 409, 440, 441, 451};

// Puts the process-wide state back to its defaults: company parameters, company data, periods,
// main data and scripted messages. It runs at both ends of a test, so a value such as AnoPaso303
// left by one test can't decide what the next one sees on opening.
void Reiniciar() {
  ParametrosActual().Reiniciar();
  DatosEmpresaActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// Gives each test its own installation copy, local database and company, then leaves the screen
// closed. A test first adds or removes rows, then calls Abrir, because the screen reads its data
// while opening. Afterwards it drives the fields and the record bar, and compares the scripted
// messages and the stored rows.
class F270Liquidacion : public ::testing::Test {
 protected:
  void SetUp() override {
    Reiniciar();
    // In mid July the last finished quarter is the second, which is why the screen proposes 2015
    // and period 2. The same day is later expected as 20150715 in the days stamped on the return.
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    raiz.CopiarInstalacion();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    SituarEnRaiz(e->App(), raiz);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    // The tables must exist before the first Insertar below. The columns come from the installed
    // catalogue, so the tests run on the real layout and not on a reduced one.
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    trabajo = BaseTrabajoCatalogo(e->App(), {}, QList<int>(std::begin(kFicheros), std::end(kFicheros)));
    // Only 2014 and 2015 exist as accounting years. A test that needs 2016 inserts its own row,
    // and another relies on 2016 being absent.
    e->Insertar(20, {{"COD", "2014"}, {"NOM", "2014"}, {"INI", 20140101}, {"FIN", 20141231}, {"MON", 2}});
    e->Insertar(20, {{"COD", "2015"}, {"NOM", "2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"MON", 2}});
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
    p.EsSociedad = true;
    p.CCC = QStringLiteral("21000418450200051332");
    p.SerieAutomatica = QStringLiteral("AUT");
    p.CuentaIVAAcreedor = QStringLiteral("47500000");
    p.CuentaIVADeudor = QStringLiteral("47000000");
    p.CuentaProrrata = QStringLiteral("63400000");
    TEmpresaActual& d = DatosEmpresaActual();
    // The bank table and the refund account are both filled from this IBAN. Its groups reappear as
    // 2100.0418.45.0200051332 in the CCC column.
    d.IBANHacienda = QStringLiteral("ES9121000418450200051332");
    d.ModalidadPagoAEAT = 1;
    // The VAT subaccounts the settlement entry posts to.
    struct {
      // Tip is the kind of operation and Por its rate, while Sop and Rep are the input and output
      // VAT subaccounts. The kinds stored with rate 0 are not limited to untaxed lines: without
      // the row of kind 13, saving stops at a line taxed at 21 %.
      int Tip;
      double Por;
      const char *Sop, *Rep;
    } filas[] = {{3, 21, "47200021", "47700021"}, {3, 10, "47200010", "47700010"}, {3, 4, "47200004", "47700004"},
                 {5, 5.2, "47200052", "47700052"}, {7, 0, "47200700", "47700700"}, {13, 0, "47201300", "47701300"},
                 {4, 0, "47200400", "47700400"},  {11, 0, "47201100", "47701100"}};
    // NUM runs from 1 to 8 over the rows. The increment inside the braces is well defined, since a
    // braced list is evaluated from left to right and has one increment per row.
    int num = 0;
    for (const auto& x : filas)
      e->Insertar(401, {{"COD", 1}, {"NUM", ++num}, {"TIP", x.Tip}, {"POR", x.Por}, {"IVASOP", x.Sop},
                        {"IVAREP", x.Rep}});
  }
  // The link of the return stored for the kind, "EJECON|SER|DOC", and the
  // headers of the automatic series in file 6.
  QString Enlace(int Tipo = 1) {
    // Returns the first match, which is enough while a test stores one period per kind. "sin
    // modelo" means that no return exists, whereas "||0" is a stored return without an entry, so
    // the two can't be confused in a comparison.
    for (const QVariantMap& c : e->Filas(440, QStringLiteral("ANO,PER,TIPDEC")))
      if (c.value("TIPDEC").toInt() == Tipo)
        return c.value("EJECON").toString().trimmed() + "|" + c.value("SER").toString().trimmed() + "|" +
               QString::number(c.value("DOC").toInt());
    return QStringLiteral("sin modelo");
  }
  // Lists the entry headers with their debit total, for example "2015|AUT|1|945.00". The filter on
  // AUT is needed because the quarter's own invoices FE and FR live in the same file.
  QStringList Cabeceras() {
    QStringList r;
    for (const QVariantMap& c : e->Filas(6, QStringLiteral("EJE,SER,COD")))
      if (c.value("SER").toString().trimmed() == QLatin1String("AUT"))
        r << c.value("EJE").toString().trimmed() + "|" + c.value("SER").toString().trimmed() + "|" +
               QString::number(c.value("COD").toInt()) + "|" + QString::number(c.value("DEB").toDouble(), 'f', 2);
    return r;
  }
  // The form goes first, while the application, connection and work base it was opened on still
  // exist. The clock and the shared state come last, so nothing of this company reaches the next
  // test.
  void TearDown() override {
    f.reset();
    trabajo.reset();
    e.reset();
    FijarReloj(MomentoPrueba());
    Reiniciar();
  }
  // The answer is queued before the form is created, because the question whether to calculate an
  // unsaved return comes up while the screen opens. The function has to be void, as ASSERT_TRUE
  // leaves it with a plain return.
  void Abrir(bool Calcular = false) {
    Mensajes().Responder(Calcular);
    f = std::make_unique<TF270>();
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  // Fills the first rate slot only and derives the totals from it. FE/3, for instance, gives
  // TOTCUO 63 + 15.60 = 78.60 and TOTFAC 378.60. Asitip is 1 for the issued FE invoices and 2 for
  // the received FR ones. The entry number ASI repeats Cod.
  void Factura(const char* Serie, int Cod, int Fecha, int Asitip, int Tipfac, double Base, double Por, double Cuo,
               double Brec = 0, double Prec = 0, double Crec = 0) {
    e->Insertar(6, {{"EJE", "2015"}, {"SER", Serie}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fecha}, {"ASITIP", Asitip},
                    {"DOB", ""}, {"TIPFAC", Tipfac}, {"IMP2", 0}, {"BIVA1", Base}, {"PIVA1", Por}, {"CIVA1", Cuo},
                    {"BREC1", Brec}, {"PREC1", Prec}, {"CREC1", Crec}, {"TOTBAS", Base},
                    {"TOTCUO", Cuo + Crec}, {"TOTFAC", Base + Cuo + Crec}});
  }
  // The worked quarter's invoices of 2015 Q2.
  void Trimestre() {
    // Issued VAT is 210 + 50 + 8 + 63 + 15.60 = 346.60. FR/2 and FR/3 count on both sides and add
    // 210 + 126, so box 27 is 682.60. Box 45 takes all five FR invoices: 84 + 210 + 126 + 420 +
    // 105 = 945.00. The result in box 71 is 682.60 - 945.00 = -262.40. Any change to an amount
    // here moves these figures throughout the tests.
    Factura("FE", 1, 20150410, 1, 1, 1000, 21, 210);
    // Written out by hand because it uses two rate slots, 10 % and 4 %, and Factura fills just the
    // first.
    e->Insertar(6, {{"EJE", "2015"}, {"SER", "FE"}, {"COD", 2}, {"ASI", 2}, {"FEC", 20150420}, {"ASITIP", 1},
                    {"DOB", ""}, {"TIPFAC", 1}, {"BIVA1", 500}, {"PIVA1", 10}, {"CIVA1", 50}, {"BIVA2", 200},
                    {"PIVA2", 4}, {"CIVA2", 8}});
    Factura("FE", 3, 20150505, 1, 1, 300, 21, 63, 300, 5.2, 15.60);
    // Carries no VAT, so it adds nothing to box 27. Its base of 2000 is what box 59 shows.
    Factura("FE", 4, 20150515, 1, 2, 2000, 0, 0);
    Factura("FE", 5, 20150601, 1, 6, 1500, 0, 0);
    Factura("FE", 6, 20150610, 1, 3, 800, 0, 0);
    Factura("FR", 1, 20150415, 2, 1, 400, 21, 84);
    Factura("FR", 2, 20150520, 2, 2, 1000, 21, 210);
    Factura("FR", 3, 20150605, 2, 6, 600, 21, 126);
    Factura("FR", 4, 20150620, 2, 4, 2000, 21, 420);
    Factura("FR", 5, 20150625, 2, 3, 500, 21, 105);
  }
  // The index is the box number printed on the form. Rounding to two decimals as text keeps binary
  // fractions out of the comparison.
  QString Importe(int n) const { return QString::number(f->Casilla[n]->Valor().toDouble(), 'f', 2); }

  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> trabajo;
  std::unique_ptr<TF270> f;
};

TEST_F(F270Liquidacion, AbrirProponeElTrimestreYLaTablaDeBancos) {
  Abrir();
  // Two pages are loaded because the boxes are spread over both: box 27 is placed from Pagina,
  // while box 71 is a child of Pagina3.
  EXPECT_TRUE(f->Pagina->Cargada());
  EXPECT_TRUE(f->Pagina3->Cargada());
  EXPECT_EQ(f->Ejercicio->Valor().toInt(), 2015);
  EXPECT_EQ(f->Periodo->Valor().toInt(), 2);
  EXPECT_EQ(f->TipoDeclaracion->Valor().toInt(), 1);
  EXPECT_EQ(f->EtiPeriodo->text(), "2T");
  EXPECT_EQ(f->Nif->text(), "B12345674");
  EXPECT_FALSE(f->PanelModelo->isVisible());  // a corporation
  EXPECT_TRUE(f->PanelBarra1->OpcionesConfigurables[2].Visible == false);
  // Each box sits on its item's box of the form.
  EXPECT_EQ(f->Casilla[27]->pos(), f->Pagina->Caja(QStringLiteral("EtiCasilla27")).topLeft());
  EXPECT_EQ(f->Casilla[71]->parentWidget(), f->Pagina3);
  EXPECT_EQ(f->Casilla[71]->pos(), f->Pagina3->Caja(QStringLiteral("EtiCasilla71")).topLeft());
  // The bank table from the tax office's IBAN.
  TClientDataSet* b = f->FicheroBancos;
  ASSERT_EQ(b->RecordCount(), 1);
  b->First();
  EXPECT_TRUE(b->FieldByName(QStringLiteral("NOM"))->AsString().startsWith("ES91 2100 0418 4502 0005 1332 "));
  EXPECT_EQ(b->FieldByName(QStringLiteral("SAL"))->AsString(), b->FieldByName(QStringLiteral("NOM"))->AsString());
  EXPECT_EQ(b->FieldByName(QStringLiteral("CCC"))->AsString(), "2100.0418.45.0200051332");
  EXPECT_EQ(b->FieldByName(QStringLiteral("IBAN"))->AsString(), "ES9121000418450200051332");
  // Not the last period: the activities are closed.
  EXPECT_FALSE(f->Casilla[80]->isEnabled());
  EXPECT_FALSE(f->Texto[1]->isEnabled());
}

TEST_F(F270Liquidacion, ElAnoPasadoPorOtraPantallaSeToma) {
  // Another screen hands a year over through this shared value. It must win over the year the
  // clock would propose, and the screen sets it back to 0 once taken, so the next opening starts
  // from the clock again.
  ParametrosActual().AnoPaso303 = 2016;
  e->Insertar(20, {{"COD", "2016"}, {"NOM", "2016"}, {"INI", 20160101}, {"FIN", 20161231}, {"MON", 2}});
  Abrir();
  EXPECT_EQ(f->Ejercicio->Valor().toInt(), 2016);
  EXPECT_EQ(ParametrosActual().AnoPaso303, 0);
}

TEST_F(F270Liquidacion, SinIBANDeHaciendaLaTablaQuedaVacia) {
  DatosEmpresaActual().IBANHacienda.clear();
  Abrir();
  EXPECT_EQ(f->FicheroBancos->RecordCount(), 0);
  // Forms 2 and 3 are tried because they pay through an account. With an empty bank table there is
  // nothing to propose, so Banco has to stay 0 instead of pointing to a missing row.
  for (int forma : {2, 3}) {
    f->FormaPago->setValor(forma);
    f->FormaPagoSalidaconCambio();
    EXPECT_EQ(f->Banco->Valor().toInt(), 0);
  }
}

TEST_F(F270Liquidacion, UnAnoHasta2013PasaALaPantalla70YCierra) {
  QList<int> abiertas;
  e->App().Aplicacion = QStringLiteral("DUVURO");
  e->App().EntrarenPrincipal = true;
  e->App().ConstruirMenuAcceso(QString(), QString());
  // Records the number of each screen the application is asked to create, which lets the test see
  // the hand-over without having screen 70 itself.
  e->App().OnCrear = [&](int Formulario, const QString&, int) { abiertas << Formulario; };
  Abrir();
  // 2014 is the first year this screen keeps and 2013 the last one it passes on, so the two values
  // test both sides of the limit.
  f->Ejercicio->setValor(2014);
  f->EjercicioSalidaconCambio();
  EXPECT_TRUE(f->isVisible());
  f->Ejercicio->setValor(2013);
  f->EjercicioSalidaconCambio();
  // The year travels in the shared parameter, from which the receiving screen can pick it up, and
  // this form closes itself.
  EXPECT_EQ(ParametrosActual().AnoPaso303, 2013);
  EXPECT_EQ(abiertas, QList<int>({70}));
  EXPECT_FALSE(f->isVisible());
}

TEST_F(F270Liquidacion, ElUltimoPeriodoAbreLasActividadesYElCambioVuelveAOrdinaria) {
  Abrir();
  // Starts from a complementary return on purpose: changing the period must bring the kind back to
  // 1, otherwise the new period would be opened under the old kind.
  f->TipoDeclaracion->setValor(2);
  f->Periodo->setValor(4);
  f->PeriodoSalidaconCambio();
  EXPECT_EQ(f->EtiPeriodo->text(), "4T");
  EXPECT_EQ(f->TipoDeclaracion->Valor().toInt(), 1);
  for (int c : {80, 81, 82, 83, 84, 85, 87}) EXPECT_TRUE(f->Casilla[c]->isEnabled()) << c;
  EXPECT_TRUE(f->Epigrafe[6]->isEnabled());
  EXPECT_TRUE(f->Marca[17]->isEnabled());
  // Going back to period 3 proves that the fields are closed again, not merely opened once.
  f->Periodo->setValor(3);
  f->PeriodoSalidaconCambio();
  EXPECT_FALSE(f->Casilla[87]->isEnabled());
  EXPECT_FALSE(f->Marca[17]->isEnabled());
}

TEST_F(F270Liquidacion, ElNRCSoloConAdeudoEnCuenta) {
  Abrir();
  // The accepted form 2 comes last, after the two refusals, so it also shows that a refusal leaves
  // nothing behind that would block a valid code.
  for (int forma : {1, 3, 2}) {
    Mensajes().Limpiar();
    f->FormaPago->setValor(forma);
    f->NRC->setText(QStringLiteral("ABC123"));
    f->NRCSalidaconCambio();
    if (forma == 2) {
      EXPECT_TRUE(Mensajes().Textos().isEmpty());
      EXPECT_EQ(f->NRC->Text(), "ABC123");
    } else {
      EXPECT_EQ(Mensajes().Textos(), QStringList({"Sólo es necesario el código N.R.C. para envíos de fichero con|"
                                                  "modalidad de pago 'Adeudo en cuenta'"}));
      // The refused code is wiped as well as reported, so it can't be saved by ignoring the
      // message.
      EXPECT_TRUE(f->NRC->Text().isEmpty());
    }
  }
}

TEST_F(F270Liquidacion, LaCompensacionFrenteAUnResultadoNegativo) {
  Abrir();
  // The value is written straight into the box, without invoices or calculation, to test the
  // compensation rule alone.
  f->Casilla[71]->setValor(-262.40);
  f->ACompensar->setValor(0.0);
  f->ACompensarSalidaconCambio();
  // With nothing to compensate, the whole negative result becomes a refund: 262.40, shown as a
  // positive amount. The refund account appears together with it.
  EXPECT_EQ(f->ADevolver->Valor().toDouble(), 262.40);
  EXPECT_EQ(f->CCC2->text(), "ES91 2100 0418 4502 0005 1332");
  // An amount to compensate rules out the refund completely: ADevolver becomes 0, not the
  // remaining 162.40, and the account disappears.
  f->ACompensar->setValor(100.0);
  f->ACompensarSalidaconCambio();
  EXPECT_EQ(f->ADevolver->Valor().toDouble(), 0.0);
  EXPECT_TRUE(f->CCC2->text().isEmpty());
  // A positive result leaves nothing to carry forward, so the 100 typed before is reset to 0.
  f->Casilla[71]->setValor(50.0);
  f->ACompensarSalidaconCambio();
  EXPECT_EQ(f->ACompensar->Valor().toDouble(), 0.0);
}

TEST_F(F270Liquidacion, LaCasilla44VaEnteraAlVeintiuno) {
  Abrir();
  f->Casilla[44]->setValor(300.0);
  f->Casilla44SalidaconCambio();
  // Index 6 takes the full 300 and the six positions before it stay at 0. Box 45, the total, is
  // recalculated in the same step.
  EXPECT_EQ(f->CasillaProrratas[6]->Valor().toDouble(), 300.0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(f->CasillaProrratas[i]->Valor().toDouble(), 0.0) << i;
  EXPECT_EQ(Importe(45), "300.00");
}

TEST_F(F270Liquidacion, ElTrimestreResueltoSeCalculaGrabaRecalculaYRecorre) {
  Trimestre();
  Abrir(true);
  ASSERT_EQ(Mensajes().Textos(), QStringList({"El modelo 303 no está grabado|¿Desea realizar el cálculo?"}))
      << Mensajes().Textos().join('|').toStdString();
  // Nine detail lines for eleven invoices, because invoices of the same kind and rate share a line
  // while FE/2 yields one for each of its two rates.
  EXPECT_EQ(f->Barra1->FicheroDetalle(1)->RecordCount(), 9);
  EXPECT_EQ(Importe(27), "682.60");
  EXPECT_EQ(Importe(45), "945.00");
  EXPECT_EQ(Importe(71), "-262.40");
  EXPECT_EQ(Importe(59), "2000.00");
  // A negative result is proposed for compensation by default, not as a refund. Tests that want
  // the refund set this field to 0 first.
  EXPECT_EQ(f->ACompensar->Valor().toDouble(), 262.40);
  EXPECT_EQ(f->Marca[12]->Valor().toString(), "*");
  EXPECT_EQ(f->Marca[2]->Valor().toString(), "*");
  EXPECT_EQ(f->FormaPago->Valor().toInt(), 1);

  Mensajes().Limpiar();
  ASSERT_TRUE(f->Barra1->Grabacion()) << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"El modelo se ha grabado correctamente|"}));
  QList<QVariantMap> cabeceras = e->Filas(440, QStringLiteral("ANO,PER,TIPDEC"));
  ASSERT_EQ(cabeceras.size(), 1);
  EXPECT_DOUBLE_EQ(cabeceras[0].value("CAS71").toDouble(), -262.40);
  EXPECT_DOUBLE_EQ(cabeceras[0].value("IMPCOM").toDouble(), 262.40);
  EXPECT_EQ(e->Filas(441, QStringLiteral("EJE,PER,TIPDEC,LIN")).size(), 9);
  // After saving, the bar holds an existing record and no longer a new one. Another save therefore
  // updates the return instead of adding a second.
  EXPECT_FALSE(f->Barra1->Insertar);

  // Recalculated after FR/5 left the ledger: the lines are exactly the new ones.
  e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM ") + TEmpresaPantalla::Tabla(6) +
                          QStringLiteral(" WHERE SER = 'FR' AND COD = 5"));
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  // Function 4 recalculates a return that is already stored. It has to be confirmed, hence the yes
  // queued before it.
  f->Barra1Funcion(4);
  EXPECT_EQ(f->Barra1->FicheroDetalle(1)->RecordCount(), 8);
  ASSERT_TRUE(f->Barra1->Grabacion()) << Mensajes().Textos().join('|').toStdString();
  const QList<QVariantMap> lineas = e->Filas(441, QStringLiteral("EJE,PER,TIPDEC,LIN"));
  ASSERT_EQ(lineas.size(), 8);
  // The last line is number 8, so the lines were numbered afresh. A leftover of the first save
  // would show up as a ninth row.
  EXPECT_EQ(lineas.last().value("LIN").toInt(), 8);
  EXPECT_EQ(e->Filas(440, QStringLiteral("ANO,PER,TIPDEC")).size(), 1);

  // Stepping: back to the first quarter, forward again, nothing past the fourth.
  Mensajes().Limpiar();
  // No return is stored for the first quarter, so the screen may ask whether to calculate one. The
  // answer is no, which keeps the step a pure move.
  Mensajes().Responder(false);
  f->Barra1Funcion(5);
  EXPECT_EQ(f->Periodo->Valor().toInt(), 1);
  // A second step back from period 1 stays on 1 and does not pass into the previous year.
  f->Barra1Funcion(5);
  EXPECT_EQ(f->Periodo->Valor().toInt(), 1);
  f->Barra1Funcion(6);
  EXPECT_EQ(f->Periodo->Valor().toInt(), 2);
  EXPECT_FALSE(f->Barra1->Insertar);
  // Back in the second quarter the screen shows the recalculated figure, which proves that the
  // values were read from the stored return.
  EXPECT_EQ(Importe(71), "-157.40");
}

// A complementary return carries the ordinary return's result into box 70
// only when that return left nothing to compensate.
class F270Complementaria : public F270Liquidacion, public ::testing::WithParamInterface<bool> {};

// The parameter says whether the ordinary return was saved with a refund (true) or with 262.40 to
// compensate (false). The complementary return is then opened for the same quarter and calculated
// from the same invoices.
TEST_P(F270Complementaria, LaCasilla70TomaLa71DeLaOrdinariaSinCompensacion) {
  const bool sinCompensar = GetParam();
  Trimestre();
  Abrir(true);
  if (sinCompensar) {
    f->ACompensar->setValor(0.0);
    f->ACompensarSalidaconCambio();
    ASSERT_EQ(f->ADevolver->Valor().toDouble(), 262.40);
  }
  Mensajes().Limpiar();
  ASSERT_TRUE(f->Barra1->Grabacion()) << Mensajes().Textos().join('|').toStdString();
  const QList<QVariantMap> ordinaria = e->Filas(440, QStringLiteral("ANO,PER,TIPDEC"));
  ASSERT_EQ(ordinaria.size(), 1);
  ASSERT_DOUBLE_EQ(ordinaria[0].value("IMPCOM").toDouble(), sinCompensar ? 0.0 : 262.40);

  Mensajes().Limpiar();
  Mensajes().Responder(true);
  // The kind completes the key of year 2015, period 2 and kind 2. Nothing is stored under it, so
  // the screen offers to calculate once more, although the ordinary return of the same quarter
  // exists.
  f->TipoDeclaracion->setValor(2);
  f->TipoDeclaracionSalidaconCambio();
  f->Barra1->SalidaCampoClave(3, f->TipoDeclaracion);
  ASSERT_EQ(Mensajes().Textos(), QStringList({"El modelo 303 no está grabado|¿Desea realizar el cálculo?"}));
  EXPECT_TRUE(f->Barra1->Insertar);
  EXPECT_EQ(f->EtiComplementaria->text(), "X");
  EXPECT_EQ(Importe(69), "-262.40");
  // Box 71 is box 69 less box 70. With the refund already requested it is -262.40 - (-262.40) =
  // 0.00. With the amount compensated box 70 stays 0.00 and the result is again -262.40.
  EXPECT_EQ(Importe(70), sinCompensar ? "-262.40" : "0.00");
  EXPECT_EQ(Importe(71), sinCompensar ? "0.00" : "-262.40");
}

// Runs the case with false and true, and gives each a readable name in the test report in place of
// an index.
INSTANTIATE_TEST_SUITE_P(Ordinaria, F270Complementaria, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return i.param ? std::string("SinCompensacion") : std::string("ConCompensacion");
                         });

TEST_F(F270Liquidacion, UnMesBloqueadoPorOtroPuestoRechazaLaGrabacion) {
  Trimestre();
  Abrir(true);
  // MES holds one position per month. The asterisk stands in the sixth, so it locks June, the
  // closing month of the quarter. The lock is set after opening, so the save must read it again
  // from the database.
  e->OtroPuesto(20, QStringLiteral("UPDATE %1 SET MES = '     *' WHERE COD = '2015'"));
  Mensajes().Limpiar();
  EXPECT_FALSE(f->Barra1->Grabacion());
  EXPECT_EQ(Mensajes().Textos(), QStringList({"La modificación de datos del mes de Junio está bloqueada|"}));
  EXPECT_TRUE(e->Filas(440, QStringLiteral("ANO,PER,TIPDEC")).isEmpty());
}

TEST_F(F270Liquidacion, ElAsientoQueNoCoincidePreguntaYNoSeGenera) {
  Trimestre();
  Abrir(true);
  // These 50.00 come from no invoice. They move the result from -262.40 to -212.40, and the entry
  // built from the VAT lines no longer agrees with the return.
  f->Casilla[68]->setValor(50.0);
  f->CalculoModelo();
  EXPECT_EQ(f->ACompensar->Valor().toDouble(), 212.40);
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  // Answering no refuses the entry, not the save: the return is still stored and GenerarAsiento
  // ends up false.
  ASSERT_TRUE(f->Barra1->Grabacion());
  EXPECT_EQ(Mensajes().Textos().value(0),
            "El asiento contable no coincide con la liquidación|Indique <SI> si quiere generarlo");
  EXPECT_FALSE(f->GenerarAsiento);
}

TEST_F(F270Liquidacion, GrabarPoneElAsientoYLaSegundaGrabacionLoConserva) {
  Trimestre();
  Abrir(true);
  Mensajes().Limpiar();
  ASSERT_TRUE(f->Barra1->Grabacion()) << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"El modelo se ha grabado correctamente|"}));
  EXPECT_EQ(Enlace(), "2015|AUT|1");
  // The debit total of 945.00 equals the input VAT of box 45, and also the 682.60 of box 27 plus
  // the 262.40 left to compensate, so the entry balances.
  EXPECT_EQ(Cabeceras(), QStringList({"2015|AUT|1|945.00"}));
  EXPECT_EQ(e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")).size(), 12);
  // Re-read with its entry: the journal panel shows, the fields hold the link.
  EXPECT_TRUE(f->PanelDiario->isVisibleTo(f.get()));
  EXPECT_EQ(f->Documento->Valor().toInt(), 1);
  EXPECT_EQ(f->Serie->Text().trimmed(), "AUT");

  // Saved again: still AUT/1, one entry, the same twelve lines.
  Mensajes().Limpiar();
  ASSERT_TRUE(f->Barra1->Grabacion()) << Mensajes().Textos().join('|').toStdString();
  // The entry keeps its number. Taking a new one would leave AUT/1 orphaned and the return linked
  // to AUT/2.
  EXPECT_EQ(Enlace(), "2015|AUT|1");
  EXPECT_EQ(Cabeceras(), QStringList({"2015|AUT|1|945.00"}));
  EXPECT_EQ(e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")).size(), 12);

  // A "no" to the entry that does not agree: the return keeps no entry.
  f->Casilla[68]->setValor(50.0);
  f->CalculoModelo();
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  ASSERT_TRUE(f->Barra1->Grabacion()) << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(Mensajes().Textos().value(0),
            "El asiento contable no coincide con la liquidación|Indique <SI> si quiere generarlo");
  // The entry from the earlier saves is removed with its lines and the link is emptied, so the
  // return never points to an entry that no longer matches it.
  EXPECT_EQ(Enlace(), "||0");
  EXPECT_TRUE(Cabeceras().isEmpty());
  EXPECT_TRUE(e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")).isEmpty());
  EXPECT_FALSE(f->PanelDiario->isVisibleTo(f.get()));
}

TEST_F(F270Liquidacion, ElMesBloqueadoEntreLaComprobacionYLaGrabacionNoDejaNada) {
  Trimestre();
  Abrir(true);
  // Another workstation locks June once the checks have passed.
  const auto antes = f->Barra1->OnAntesdeGrabar;
  f->Barra1->OnAntesdeGrabar = [&](QObject* s, bool& NoGrabar) {
    antes(s, NoGrabar);
    e->OtroPuesto(20, QStringLiteral("UPDATE %1 SET MES = '     *' WHERE COD = '2015'"));
  };
  Mensajes().Limpiar();
  EXPECT_FALSE(f->Barra1->Grabacion());
  // This message differs from the one of the earlier check, which shows that the lock is looked at
  // a second time during the save itself.
  EXPECT_EQ(Mensajes().Textos(), QStringList({"El periodo contable o el mes está cerrado|"}));
  // By then the save is under way, so all four kinds of row are checked: return, return lines,
  // entry header and entry lines must be undone together.
  EXPECT_TRUE(e->Filas(440, QStringLiteral("ANO,PER,TIPDEC")).isEmpty());
  EXPECT_TRUE(e->Filas(441, QStringLiteral("EJE,PER,TIPDEC,LIN")).isEmpty());
  EXPECT_TRUE(Cabeceras().isEmpty());
  EXPECT_TRUE(e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")).isEmpty());
}

// A refused commit of the delete, or of the recalculation's deletion,
// leaves the return and its entry as they were.
TEST_F(F270Liquidacion, UnCommitRechazadoAlBorrarORecalcularDejaModeloYAsiento) {
  Trimestre();
  Abrir(true);
  ASSERT_TRUE(f->Barra1->Grabacion()) << Mensajes().Textos().join('|').toStdString();
  ASSERT_EQ(Cabeceras(), QStringList({"2015|AUT|1|945.00"}));
  // Gathers what a half-done deletion could damage: the link, the entry header, and the number of
  // return and entry lines. Comparing the whole list catches a return that survives without its
  // entry, or the reverse.
  const auto estado = [&] {
    return QStringList{Enlace(), Cabeceras().join(' '),
                       QString::number(e->Filas(441, QStringLiteral("EJE,PER,TIPDEC,LIN")).size()),
                       QString::number(e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")).size())};
  };
  const QStringList antes = estado();
  {
    // The refusal lasts as long as this object, so the inner block limits it to the two failing
    // attempts. The delete after the block runs on the same connection with normal commits.
    TCommitQueFalla falla(e->Conexion(), TEmpresaPantalla::Tabla(440));
    Mensajes().Limpiar();
    EXPECT_FALSE(f->Barra1->BorradoMaestro(false));
    EXPECT_FALSE(Mensajes().Textos().isEmpty());
    EXPECT_EQ(estado(), antes);
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    // Recalculating first deletes the stored return. When that commit is refused, the old return
    // and its entry have to survive, even though the user has confirmed.
    f->Barra1Funcion(4);
    EXPECT_FALSE(Mensajes().Textos().isEmpty());
    EXPECT_EQ(estado(), antes);
  }
  // Without the refusal the delete takes both.
  Mensajes().Limpiar();
  EXPECT_TRUE(f->Barra1->BorradoMaestro(false)) << Mensajes().Textos().join('|').toStdString();
  EXPECT_TRUE(Cabeceras().isEmpty());
  EXPECT_TRUE(e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")).isEmpty());
  EXPECT_TRUE(e->Filas(440, QStringLiteral("ANO,PER,TIPDEC")).isEmpty());
}

TEST_F(F270Liquidacion, LaComplementariaNoGeneraAsiento) {
  Trimestre();
  Abrir(true);
  ASSERT_TRUE(f->Barra1->Grabacion());
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  f->TipoDeclaracion->setValor(2);
  f->TipoDeclaracionSalidaconCambio();
  f->Barra1->SalidaCampoClave(3, f->TipoDeclaracion);
  Mensajes().Limpiar();
  ASSERT_TRUE(f->Barra1->Grabacion()) << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"La declaración complementaria no genera asiento contable|",
                                              "El modelo se ha grabado correctamente|"}));
  // The return keeps the accounting year but has no series and document 0, unlike the "||0" left
  // by refusing the entry of an ordinary return.
  EXPECT_EQ(Enlace(2), "2015||0");
  EXPECT_EQ(Cabeceras(), QStringList({"2015|AUT|1|945.00"}));  // the ordinary return's
}

TEST_F(F270Liquidacion, SinSubcuentaDeIVANoSeGrabaNada) {
  Trimestre();
  // The row is removed before opening, so the calculation also runs without it. The error comes up
  // only on saving, when the entry needs its subaccount.
  e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM ") + TEmpresaPantalla::Tabla(401) +
                          QStringLiteral(" WHERE TIP = 13"));
  Abrir(true);
  Mensajes().Limpiar();
  EXPECT_FALSE(f->Barra1->Grabacion());
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"No existe subcuenta de I.V.A. repercutido para la línea de tipo de factura 9 al 21,00 %|"}));
  EXPECT_TRUE(e->Filas(440, QStringLiteral("ANO,PER,TIPDEC")).isEmpty());
  EXPECT_TRUE(Cabeceras().isEmpty());
}

TEST_F(F270Liquidacion, SinEjercicioContableQueIncluyaElPeriodoNoSeLee) {
  Abrir();
  Mensajes().Limpiar();
  // Year 2016 has no row in file 20. Leaving the year and then the period gives a single message
  // in total, and the year typed stays in the field for the user to correct.
  f->Ejercicio->setValor(2016);
  f->EjercicioSalidaconCambio();
  f->Periodo->setValor(2);
  f->PeriodoSalidaconCambio();
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"No se ha creado ningún ejercicio contable en donde esté incluido el periodo|"}));
  EXPECT_EQ(f->Ejercicio->Valor().toInt(), 2016);
}

TEST_F(F270Liquidacion, SinLaDefinicionDelModeloAvisaYSigueUtilizable) {
  // Deletes the definition from the test's own copy under raiz, not from the installation. It has
  // to happen before Abrir, because the page is loaded on opening.
  ASSERT_TRUE(QFile::remove(raiz.Ruta(QStringLiteral("ZIDUDU/MODELOS/MODELO303_15/MODELO303_15.JSON"))));
  Trimestre();
  Abrir(true);
  EXPECT_EQ(Mensajes().Textos().value(0),
            "Faltan ficheros auxiliares para acceder al modelo|Debe estar conectado a Internet para descargarlos");
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(f->Pagina->Cargada());
  // The calculation still runs and the return can be saved.
  EXPECT_EQ(f->Barra1->FicheroDetalle(1)->RecordCount(), 9);
  EXPECT_EQ(Importe(71), "-262.40");
  EXPECT_TRUE(f->Barra1->Grabacion()) << Mensajes().Textos().join('|').toStdString();
}


// ---- The outputs of a saved return: the agency file, the payment-code
// file, the agency's page and the days stamped in the return ----

class F270Salida : public F270Liquidacion {
 protected:
  // Adds what the outputs need to the base set-up: service settings, program version and years,
  // output folder and label data. The base runs first, since it resets the shared parameters and
  // creates the installation copy written to here. If the folder can't be created, the assertion
  // ends the set-up and the test body is skipped.
  void SetUp() override {
    F270Liquidacion::SetUp();
    ASSERT_TRUE(carpeta.isValid());
    raiz.Escribir(QStringLiteral("SERVICIOS.VZK"),
                  {QStringLiteral("AEATSEDE=https://sede.ejemplo.test"), QStringLiteral("NIFDESARROLLADOR=B87654321")});
    e->App().Aplicacion = QStringLiteral("DUVURO");
    e->App().VersionPrograma = 15300;
    DatosPrincipal().AnoVersion2 = DatosPrincipal().AnoVersion3 = 2015;
    TParametrosActual& p = ParametrosActual();
    p.RutaFicherosAEAT = Carpeta();
    p.TipoEmpresa = 1;
    p.LetrasEtiqueta = QStringLiteral("MUNO");
    p.CodigoAdministracion = 28600;
    Escritorio().Limpiar();
  }
  // Ends in a slash because file names are appended to it directly, both here and in the
  // RutaFicherosAEAT parameter.
  QString Carpeta() const { return carpeta.path() + QLatin1Char('/'); }
  QString Fichero() const { return Carpeta() + QStringLiteral("EMP1_303_2015_2T.303"); }
  // Returns an empty map when no return of that kind is stored, and every field of it then reads
  // as 0. A test expecting a day of 0 should therefore first assert that the map is not empty.
  QVariantMap Cabecera(int Tipo = 1) {
    for (const QVariantMap& c : e->Filas(440, QStringLiteral("ANO,PER,TIPDEC")))
      if (c.value("TIPDEC").toInt() == Tipo) return c;
    return {};
  }
  // A missing file gives an empty array, so a comparison with the golden file reports a difference
  // instead of stopping the run.
  static QByteArray Leer(const QString& Ruta) {
    QFile f(Ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir carpeta;
};

TEST_F(F270Salida, ElPanelFicheroGrabaElDoradoYAbreLaSede) {
  Trimestre();
  Abrir(true);
  Mensajes().Limpiar();
  Mensajes().Responder(true);  // to the agency's page
  // Nothing has been saved up to this point. The panel saves the return itself before writing the
  // file, which is why the header read below exists.
  f->PanelFichero->ClickenPanel();
  EXPECT_EQ(DiferenciaConDorado(Leer(Fichero()), LeerDorado(QStringLiteral("303-2015-2T-EMP1.fichero"))), QString());
  EXPECT_TRUE(Mensajes().Textos().contains(QStringLiteral("Ficheros generados: ") + Fichero() +
                                           QStringLiteral("|¿ Desea acceder a la página Web de la Agencia Tributaria ?")))
      << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Escritorio().direcciones,
            QStringList({QStringLiteral("https://sede.ejemplo.test/AEAT.sede/tramitacion/G414.shtml")}));
  // The quarter has no payment reference, so the second file must not be created.
  EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("NRC303_EMP1_2_2015.TXT")));
  EXPECT_EQ(Cabecera().value("FECFIC").toInt(), 20150715);
  EXPECT_EQ(Cabecera().value("FECLIS").toInt(), 0);
  EXPECT_FALSE(f->ProcesoInternet);

  // The paper output stamps its own day and keeps the file's.
  Mensajes().Limpiar();
  f->PanelModeloBotonPulsado();
  EXPECT_TRUE(Mensajes().Textos().contains(
      QStringLiteral("Se va a acceder a la página Web de la Agencia Tributaria para generar|"
                     "la predeclaración para su presentación en papel")));
  EXPECT_EQ(Escritorio().direcciones.size(), 2);
  EXPECT_EQ(Cabecera().value("FECLIS").toInt(), 20150715);
  EXPECT_EQ(Cabecera().value("FECFIC").toInt(), 20150715);
  EXPECT_FALSE(f->ProcesoListado);

  // A later change saved clears both days.
  f->FechaEmision->setValor(20150716);
  // The change is made from code, so the bar is told explicitly that there is something to save.
  f->Barra1->setHayModificacion(true);
  Mensajes().Limpiar();
  ASSERT_TRUE(f->Barra1->Grabacion()) << Mensajes().Textos().join('\n').toStdString();
  // A stored day vouches that the output matches the return. Once other data is saved neither the
  // file nor the paper does, so both go back to 0.
  EXPECT_EQ(Cabecera().value("FECLIS").toInt(), 0);
  EXPECT_EQ(Cabecera().value("FECFIC").toInt(), 0);
  EXPECT_EQ(Escritorio().direcciones.size(), 2);
}

TEST_F(F270Salida, ConCargoEnCuentaYNRCVaTambienElFicheroNRC) {
  // Without the received invoice FR/4 the quarter leaves 157.60 to pay.
  Trimestre();
  e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM ") + TEmpresaPantalla::Tabla(6) +
                          QStringLiteral(" WHERE SER = 'FR' AND COD = 4"));
  Abrir(true);
  // Without the 420.00 of FR/4, box 45 is 525.00 and the result 682.60 - 525.00 = 157.60. It has
  // to be positive, as a payment reference belongs to an amount to pay.
  ASSERT_EQ(Importe(71), "157.60");
  // Form 2 is set before the reference because it is the one that admits it; with another form the
  // field's exit handler empties the code.
  f->FormaPago->setValor(2);
  f->FormaPagoSalidaconCambio();
  f->NRC->setText(QStringLiteral("A1B2C3D4E5F6G7H8I9J0K1"));
  Mensajes().Limpiar();
  Mensajes().Responder(false);  // not to the agency's page
  f->PanelFicheroBotonPulsado();
  const QString nrc = Carpeta() + QStringLiteral("NRC303_EMP1_2_2015.TXT");
  EXPECT_EQ(DiferenciaConDorado(Leer(nrc), LeerDorado(QStringLiteral("NRC303-2015-2T-EMP1.rec"))), QString());
  EXPECT_TRUE(Mensajes().Textos().contains(QStringLiteral("Ficheros generados: ") + Fichero() +
                                           QStringLiteral(" y NRC303_EMP1_2_2015.TXT|¿ Desea acceder a la página "
                                                          "Web de la Agencia Tributaria ?")))
      << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
}

// The refund asked in the second quarter is an error of the writer: a no
// to keep the file leaves none and no day; a yes writes it, but the day
// stays 0 because the return did not pass the checks.
class F270DevolucionFueraDePlazo : public F270Salida, public ::testing::WithParamInterface<bool> {};

TEST_P(F270DevolucionFueraDePlazo, ElFicheroSoloSiSeConfirma) {
  const bool conservar = GetParam();
  Trimestre();
  Abrir(true);
  f->ACompensar->setValor(0.0);
  f->ACompensarSalidaconCambio();
  ASSERT_EQ(f->ADevolver->Valor().toDouble(), 262.40);
  Mensajes().Limpiar();
  // The answers are used up in the order of the questions: show the errors, keep the file, go to
  // the agency's page. Changing that order in the screen would send an answer to the wrong
  // question.
  Mensajes().Responder(false);      // no list
  Mensajes().Responder(conservar);  // keep the file?
  Mensajes().Responder(false);      // not to the agency's page
  f->PanelFicheroBotonPulsado();
  EXPECT_TRUE(Mensajes().Textos().contains(QStringLiteral(
      "Se han detectado errores en la generación del fichero|Confirme si desea visualizar una relación de los mismos")))
      << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(Mensajes().Textos().contains(QStringLiteral("Confirme si desea generar el fichero a pesar de los errores|")));
  EXPECT_EQ(QFile::exists(Fichero()), conservar);
  if (conservar) {
    // Position 336 counted from 0, read as one raw byte of the file. The refund requested above is
    // what puts a D there.
    EXPECT_EQ(Leer(Fichero()).mid(328 + 8, 1), QByteArray("D"));
  }
  EXPECT_EQ(QDir(Carpeta()).entryList(QDir::Files).size(), conservar ? 1 : 0);
  // Needed before the next check, because a missing return would also read as day 0.
  ASSERT_FALSE(Cabecera().isEmpty());  // the save stands
  EXPECT_EQ(Cabecera().value("FECFIC").toInt(), 0);
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Respuesta, F270DevolucionFueraDePlazo, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return i.param ? std::string("Conserva") : std::string("NoConserva");
                         });

TEST_F(F270Salida, ElPapelConErroresNoAbreLaPagina) {
  Trimestre();
  Abrir(true);
  f->ACompensar->setValor(0.0);
  f->ACompensarSalidaconCambio();
  Mensajes().Limpiar();
  Mensajes().Responder(false);  // no list
  // The paper output meets the same refund error but gets a single answer: it is not offered to go
  // on despite the errors, so no file, page or day results.
  f->PanelModeloBotonPulsado();
  EXPECT_FALSE(QFile::exists(Fichero()));
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
  EXPECT_EQ(Cabecera().value("FECLIS").toInt(), 0);
}

TEST_F(F270Salida, SinCarpetaSePideYLaGrabacionQueda) {
  QList<int> abiertas;
  e->App().EntrarenPrincipal = true;
  e->App().ConstruirMenuAcceso(QString(), QString());
  e->App().OnCrear = [&](int Formulario, const QString&, int) { abiertas << Formulario; };
  // Emptied after the set-up has filled it, and before opening. The return is still saved first,
  // so missing the folder costs only the file.
  ParametrosActual().RutaFicherosAEAT.clear();
  Trimestre();
  Abrir(true);
  Mensajes().Limpiar();
  Mensajes().Responder(true);  // to set the folder
  f->PanelFicheroBotonPulsado();
  EXPECT_TRUE(Mensajes().Textos().contains(
      QStringLiteral("Debe configurar la ruta en donde se grabará el fichero|Confirme si desea indicarla")))
      << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(abiertas, QList<int>({184}));
  // Screen 184 gets the value 8 through this shared parameter, in the same way as AnoPaso303 hands
  // a year to screen 70.
  EXPECT_EQ(ParametrosActual().PasoParametros, 8);
  EXPECT_TRUE(QDir(Carpeta()).entryList(QDir::Files).isEmpty());
  ASSERT_FALSE(Cabecera().isEmpty());
  EXPECT_EQ(Cabecera().value("FECFIC").toInt(), 0);
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
}

// One refusal: which panel is pressed, the year and payment form on the screen, and the expected
// text. Nombre becomes part of the test's name, so it may hold only letters, digits and
// underscores. Mensaje leaves out the closing bar, which the test adds.
struct TCasoPanel {
  const char* Nombre;
  bool Papel;
  int Ejercicio;
  int FormaPago;
  const char* Mensaje;
};

class F270PanelRehusa : public F270Salida, public ::testing::WithParamInterface<TCasoPanel> {};

// Refused before anything is saved.
TEST_P(F270PanelRehusa, NadaSeGraba) {
  const TCasoPanel& k = GetParam();
  Trimestre();
  Abrir(true);
  f->FormaPago->setValor(k.FormaPago);
  // Set without running the field's exit handler, so the refusal has to come from the panel's own
  // check and not from leaving the year.
  f->Ejercicio->setValor(k.Ejercicio);
  Mensajes().Limpiar();
  (k.Papel ? f->PanelModelo : f->PanelFichero)->ClickenPanel();
  EXPECT_EQ(Mensajes().Textos(), QStringList({QString::fromUtf8(k.Mensaje) + QLatin1Char('|')}));
  EXPECT_TRUE(e->Filas(440, QStringLiteral("ANO,PER,TIPDEC")).isEmpty());
  EXPECT_TRUE(QDir(Carpeta()).entryList(QDir::Files).isEmpty());
}

// Year 2016 lies beyond the version years set to 2015, and year 0 stands for an empty field. Both
// are refused on either panel, the empty year with a text of its own for each. Form 3, the direct
// debit, is tried on paper with a valid year, so nothing else can cause that refusal.
INSTANTIATE_TEST_SUITE_P(
    Casos, F270PanelRehusa,
    ::testing::Values(
        TCasoPanel{"Fichero2016", false, 2016, 1, "El programa no permite generar modelos de ese ejercicio"},
        TCasoPanel{"Papel2016", true, 2016, 1, "El programa no permite generar modelos de ese ejercicio"},
        TCasoPanel{"FicheroSinAno", false, 0, 1, "Faltan datos para generar fichero"},
        TCasoPanel{"PapelSinAno", true, 0, 1, "Faltan datos para generar modelo"},
        TCasoPanel{"PapelDomiciliado", true, 2015, 3, "El documento en papel no permite domiciliación"}),
    [](const ::testing::TestParamInfo<TCasoPanel>& i) { return std::string(i.param.Nombre); });


// Option 1 of the listings panel saves first and then prints the stored
// return: a value typed after the last save is on the draft.
TEST_F(F270Salida, ElBorradorImprimeLoQueLaGrabacionGuardo) {
  QList<TOperacionBorrador> operaciones;
  EstablecerObservadorBorradores([&](const TOperacionBorrador& o) { operaciones << o; });
  Trimestre();
  Abrir(true);
  // This first save stores box 59 as 2000.00. Only a second save inside the listing can bring the
  // 2100.00 to the stored return and the draft.
  ASSERT_TRUE(f->Barra1->Grabacion());
  f->Casilla[59]->setValor(2100.0);
  f->Barra1->setHayModificacion(true);
  Mensajes().Limpiar();
  f->PanelBarra1BotonPulsado(21);
  // The observer writes to a local list, so it is removed as soon as the draft is done and before
  // that list goes out of scope.
  EstablecerObservadorBorradores({});
  EXPECT_DOUBLE_EQ(Cabecera().value("CAS59").toDouble(), 2100.0);
  auto escrito = [&](const QString& Item) {
    // The last value written to an item wins. The marker tells an item that was never written from
    // one written empty.
    QString t = QStringLiteral("<ninguno>");
    for (const TOperacionBorrador& o : operaciones)
      if (o.Operacion == 1 && o.Nombre == Item) t = o.Valor;
    return t;
  };
  EXPECT_EQ(escrito(QStringLiteral("EtiCasilla59")), QStringLiteral("2.100,00"));
  EXPECT_EQ(escrito(QStringLiteral("EtiCasilla71")), QStringLiteral("-262,40"));
  EXPECT_EQ(escrito(QStringLiteral("EtiNif")), QStringLiteral("B12345674"));
  EXPECT_EQ(f->Formato, 3);
  // No message of the save: the draft is the answer.
  EXPECT_FALSE(Mensajes().Textos().contains(QStringLiteral("El modelo se ha grabado correctamente|")));
}

TEST_F(F270Salida, SinClaveElPanelDeListadosRehusa) {
  Abrir();
  f->Periodo->setValor(0);
  // Starts as false, so the true expected below can only have been set by the check.
  bool noSeguir = false;
  Mensajes().Limpiar();
  f->PanelBarra1Chequear(noSeguir);
  EXPECT_TRUE(noSeguir);
  EXPECT_EQ(Mensajes().Textos(), QStringList({QStringLiteral("Faltan datos para generar listado|")}));
}

TEST_F(F270Salida, ElResumenListaLasDeclaracionesDelEjercicio) {
  // The company's own address is empty, so the listing has to fall back on the one in the
  // parameters.
  ParametrosActual().EMail = QStringLiteral("emp1@example.invalid");
  DatosEmpresaActual().EMail.clear();
  // Inserted out of order on purpose. Sorted by kind and then by line, the listing must give the
  // first and second quarter as ordinary returns, and the complementary one last. The return with
  // amount 0 has to appear as well.
  e->Insertar(440, {{"ANO", 2015}, {"PER", 2}, {"TIPDEC", 2}, {"IMPING", 50.25}, {"FECFIC", 20150716}});
  e->Insertar(440, {{"ANO", 2015}, {"PER", 1}, {"TIPDEC", 1}, {"IMPING", 100.10}, {"FECLIS", 20150420}});
  e->Insertar(440, {{"ANO", 2015}, {"PER", 2}, {"TIPDEC", 1}, {"IMPING", 0}});
  QList<TDatosReport> previews;
  EstablecerPreviewListado([&](const TDatosReport& d) { previews << d; });
  Mensajes().Responder(false);
  Abrir();
  f->Ejercicio->setValor(2015);
  f->PanelBarra1BotonPulsado(23);
  EstablecerPreviewListado({});
  ASSERT_EQ(previews.size(), 1);
  const TDatosReport& d = previews.first();
  EXPECT_EQ(d.Titulo, QStringLiteral("Resumen declaraciones modelo 303 ejercicio 2015"));
  EXPECT_EQ(d.Indice, QStringLiteral("TIPDEC,LIN"));
  EXPECT_EQ(d.Mail, QStringLiteral("emp1@example.invalid"));
  EXPECT_EQ(d.Asunto, QStringLiteral("Modelo 303 ejercicio 2015"));
  ASSERT_FALSE(d.Paginas.isEmpty());
  const QString texto = d.Paginas.first().Textos().join(QLatin1Char('|'));
  const qsizetype primero = texto.indexOf(QStringLiteral("Primer trimestre"));
  const qsizetype segundo = texto.indexOf(QStringLiteral("Segundo trimestre"));
  const qsizetype complementaria = texto.indexOf(QStringLiteral("Complementaria"));
  // indexOf gives -1 for a missing text. Once the first position is known to be 0 or more, each
  // later comparison also proves that its own text is present.
  EXPECT_GE(primero, 0) << texto.toStdString();
  EXPECT_GT(segundo, primero);
  EXPECT_GT(complementaria, segundo);
  // The kind heads its group once; its rows follow in their running order.
  EXPECT_EQ(texto.count(QStringLiteral("Ordinaria")), 1) << texto.toStdString();
  EXPECT_EQ(texto.count(QStringLiteral("Segundo trimestre")), 2) << texto.toStdString();
  EXPECT_LT(texto.indexOf(QStringLiteral("Ordinaria")), primero);
  // This is the file day 20150716 of the complementary return. Found after that heading, it shows
  // that the row was printed in its own group.
  EXPECT_GT(texto.indexOf(QStringLiteral("16/07/2015")), complementaria);
}
}  // namespace
