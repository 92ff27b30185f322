// The whole program, offscreen, on the local engine: the invoices of the
// worked first quarter of 2013 written into the demonstration company, the
// menu entry "Liquidación de I.V.A." opens screen 70, period 1 is read and
// calculated, the boxes hold the worked settlement, the settlement is
// saved with its lines and its entry, the entry is opened on screen 6, and
// the pages are saved as pictures under capturas/ of the working folder.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <tuple>
#include <QTabWidget>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/PasoPantalla.h"
#include "data/BorrarRegistros.h"
#include "controls/Entrada.h"
#include "data/AccesoRegistros.h"
#include "data/InsertarRegistros.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "ledger/entries/P06.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "app/VisorPDF.h"
#include "platform/rtl/Reloj.h"
#include "support/Entorno.h"
#include "support/FicheroDorado.h"
#include "support/widgets/DialogoModal.h"
#include "tax/FormularioDocumentos.h"
#include "support/widgets/Teclado.h"
#include "tax/vat/P270.h"
#include "tax/vat/P70.h"

namespace {

// Writes one invoice header into table 6 under year 2013, with ASI equal to COD. Each Iva triple
// is base, rate and quota, and its position gives the column suffix, counted from 1: {{1000, 10,
// 100}, {500, 4, 20}} fills BIVA1, PIVA1, CIVA1 and then BIVA2, PIVA2, CIVA2. The quota is stored
// as given, not calculated from base and rate, so a caller must keep the three consistent. Recargo
// goes to the first surcharge slot and is written as zeros when left out.
void Asiento(const char* Serie, int Cod, int Fecha, int Asitip, int Tipfac, const QList<std::array<double, 3>>& Iva,
             const std::array<double, 3>& Recargo = {0, 0, 0}, double Imp2 = 0) {
  QVariantMap m{{"EJE", "2013"}, {"SER", Serie},   {"COD", Cod},   {"ASI", Cod},    {"FEC", Fecha},
                {"DES", "Factura"}, {"ASITIP", Asitip}, {"DOB", " "}, {"TIPFAC", Tipfac}, {"IMP2", Imp2}};
  for (int i = 0; i < Iva.size(); ++i) {
    const QString n = QString::number(i + 1);
    m.insert("BIVA" + n, Iva[i][0]);
    m.insert("PIVA" + n, Iva[i][1]);
    m.insert("CIVA" + n, Iva[i][2]);
  }
  m.insert("BREC1", Recargo[0]);
  m.insert("PREC1", Recargo[1]);
  m.insert("CREC1", Recargo[2]);
  InsertarEnPrograma(6, m);
}

// The steps run inside the AlEntrar callback and leave their findings in local variables; the
// checks come after Ejecutar has returned. An ASSERT inside the lambda would leave just the
// lambda, so the callback records and does not judge.
TEST(ProgramaLiquidacionIVA, SeAbreDesdeElMenuCalculaElTrimestreYLoGraba) {
  // These are the tables that the test fills or queries below, handled before the program
  // environment is built.
  for (int f : {4, 6, 7, 20, 401, 408, 409}) tablas_catalogo::ColumnasInstaladas(f);
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool abierta = false, grabada = false, encontrada = false;
  QStringList casillas, mensajes;
  // lineasGrabadas starts at -1 so that a query that did not open can be told apart from a
  // settlement saved with zero lines.
  int lineas = 0, lineasGrabadas = -1;
  double grabado48 = 0;
  QString enlace, cabecera, asiento6;
  QStringList apuntes;
  // The lambda captures by reference, so the variables above must stay alive until Ejecutar
  // returns. It receives the main window and drives the whole session from there.
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarEnPrograma(20, {{"COD", "2013"}, {"NOM", "Año 2013"}, {"INI", 20130101}, {"FIN", 20131231}, {"MON", 2}});
    Asiento("E", 1, 20130110, 1, 1, {{10000, 21, 2100}});
    Asiento("E", 2, 20130115, 1, 1, {{1000, 10, 100}, {500, 4, 20}});
    // The one sale with a surcharge: 200 at 21 gives 42 of VAT, and the same base at 5.2 gives
    // 10.40, which end up in different boxes (3 and 12).
    Asiento("E", 3, 20130120, 1, 1, {{200, 21, 42}}, {200, 5.2, 10.40});
    Asiento("E", 4, 20130125, 1, 2, {{3000, 0, 0}});
    Asiento("E", 5, 20130130, 1, 3, {{1500, 0, 0}});
    Asiento("R", 1, 20130205, 2, 1, {{4000, 21, 840}});
    Asiento("R", 2, 20130210, 2, 4, {{2000, 21, 420}});
    Asiento("R", 3, 20130215, 2, 2, {{1000, 21, 210}});
    // The last argument, 50, halves what can be deducted: of the quota of 210, 105 reaches box 23
    // and the other 105 goes to account 634000000 in the entry. The base is halved too, adding 500
    // to box 22.
    Asiento("R", 4, 20130220, 2, 1, {{1000, 21, 210}}, {0, 0, 0}, 50);
    // The earlier settlement that leaves 150.00 to offset; it comes back in box 41 and lowers the
    // result from 907.40 to 757.40.
    InsertarEnPrograma(409, {{"ANO", 2012}, {"PER", 4}, {"TIPDEC", 1}, {"IMPCOM", 150.0}});
    TParametrosActual& p = ParametrosActual();
    p.AnoDefecto = 2013;
    p.ModelosMensuales = p.DevolucionMensual = p.EsSociedad = false;
    p.ModalidadPagoAEAT = 1;
    DatosPrincipal().AnoVersion2 = DatosPrincipal().AnoVersion3 = 2013;
    // The settlement entry's series, accounts and VAT subaccounts.
    p.SerieAutomatica = QStringLiteral("AUT");
    p.CuentaIVAAcreedor = QStringLiteral("475000000");
    p.CuentaIVADeudor = QStringLiteral("470000000");
    p.CuentaProrrata = QStringLiteral("634000000");
    InsertarEnPrograma(4, {{"COD", "AUT"}, {"NOM", "Asientos automáticos"}});
    // Table 401 is emptied first so that the subaccounts in the expected entry come from the six
    // rows inserted next, numbered 1 to 6 by num. Rows left from the demonstration data could
    // otherwise supply other accounts.
    BorrarRegistros(401, TCadenaFiltro());
    int num = 0;
    for (const auto& [tip, por, sop, rep] : std::initializer_list<std::tuple<int, double, const char*, const char*>>{
             {3, 21, "472000021", "477000021"}, {3, 10, "472000010", "477000010"}, {3, 4, "472000004", "477000004"},
             {5, 5.2, "472100052", "477100052"}, {7, 21, "472200021", "477200021"}, {4, 21, "472400021", "477400021"}})
      InsertarEnPrograma(401, {{"COD", 1}, {"NUM", ++num}, {"TIP", tip}, {"POR", por}, {"IVASOP", sop},
                               {"IVAREP", rep}});

    // Screen 270's button of the ribbon; a year of the older designs typed
    // there opens screen 70 in its place.
    encontrada = HabilitadaEnCinta(principal, 270);
    principal.Cinta()->ClickenOpcion(270);
    // If screen 270 did not open, the cast gives null and the typing is skipped; the lookup of
    // screen 70 below then decides the outcome.
    if (auto* l = qobject_cast<TF270*>(principal.Pantalla(270))) {
      l->Ejercicio->Foco();
      Teclado::Teclear(QStringLiteral("2013"));
      Teclado::Salir();
      // Events still queued after leaving the field are handled here, before screen 70 is looked
      // up.
      QCoreApplication::processEvents();
    }
    auto* f = qobject_cast<TF70*>(principal.Pantalla(70));
    abierta = f != nullptr;
    if (f) {
      // The answer is scripted before the period is read, because the questions that follow, on
      // reading or on saving, have no user to answer them.
      Mensajes().Responder(true);
      f->Periodo->setValor(1);
      // Called directly to act as the user leaving the period field with a new value. It has to
      // follow setValor, as the lines and boxes read next depend on the period.
      f->PeriodoSalidaconCambio();
      // Counts the detail lines on the screen before saving; the count of table 408 after saving
      // must match it.
      lineas = f->Barra1->FicheroDetalle(1)->RecordCount();
      // Casilla is indexed from 0 while the boxes are numbered from 1, so box 48 is Casilla[47].
      // Formatting with two decimals gives one comparable text, and a failure shows all these
      // boxes at once.
      for (int c : {1, 3, 10, 12, 19, 20, 21, 22, 23, 24, 25, 30, 31, 37, 38, 40, 41, 42, 43, 46, 48})
        casillas << QStringLiteral("%1=%2").arg(c).arg(f->Casilla[c - 1]->Valor().toDouble(), 0, 'f', 2);
      casillas << QStringLiteral("I=%1").arg(f->CasillaI->Valor().toDouble(), 0, 'f', 2);
      QDir().mkpath(QStringLiteral("capturas"));
      principal.grab().save(QStringLiteral("capturas/LiquidacionIVA_Modelo.png"));
      f->Cuaderno->setCurrentIndex(1);
      principal.grab().save(QStringLiteral("capturas/LiquidacionIVA_Liquidacion.png"));
      // Saving must come before the queries below: they read the settlement, its lines and its
      // entry back from the tables, not from the screen.
      grabada = f->Barra1->Grabacion();
      // The filter on 2013 keeps out the 2012 row inserted above, which would otherwise come first
      // in the ANO,PER order.
      const TConsultaAbierta c(AbrirConsulta(409, QStringLiteral("ANO,PER"), QStringLiteral("ANO,PER,CAS48"), 0,
                                             TCadenaFiltro{Igual(QStringLiteral("ANO"), 2013)}));
      if (c && !c->Eof()) grabado48 = c->FieldByName(QStringLiteral("CAS48"))->AsFloat();
      const TConsultaAbierta l(AbrirConsulta(408, QStringLiteral("EJE,PER,LIN"), QStringLiteral("EJE,PER,LIN"), 0,
                                             TCadenaFiltro{Igual(QStringLiteral("EJE"), 2013)}));
      if (l) lineasGrabadas = l->RecordCount();
      const TConsultaAbierta v(AbrirConsulta(409, QStringLiteral("ANO,PER"), QStringLiteral("EJECON,SER,DOC"), 0,
                                             TCadenaFiltro{Igual(QStringLiteral("ANO"), 2013)}));
      if (v && !v->Eof())
        enlace = v->FieldByName("EJECON")->AsString().trimmed() + "/" + v->FieldByName("SER")->AsString().trimmed() +
                 "/" + QString::number(v->FieldByName("DOC")->AsInteger());
      // The invoices use series E and R, so filtering by AUT isolates the generated entry. The
      // header is accepted when there is exactly one; with none or a duplicate, cabecera stays
      // empty and its check fails.
      const TConsultaAbierta a(AbrirConsulta(6, QStringLiteral("EJE,SER,COD"), QStringLiteral("FEC,DEB,DES"), 0,
                                             TCadenaFiltro{Igual(QStringLiteral("SER"), QStringLiteral("AUT"))}));
      if (a && a->RecordCount() == 1)
        cabecera = QString::number(a->FieldByName("FEC")->AsInteger()) + " " +
                   QString::number(a->FieldByName("DEB")->AsFloat(), 'f', 2) + " " +
                   a->FieldByName("DES")->AsString().trimmed();
      // Ordering by LIN makes the sequence of the lines part of the check. Each amount is debit
      // minus credit, so a positive figure is a debit and a negative one a credit.
      const TConsultaAbierta d(AbrirConsulta(7, QStringLiteral("EJE,SER,COD,LIN"), QStringLiteral("CTA,DEB,HAB"), 0,
                                             TCadenaFiltro{Igual(QStringLiteral("SER"), QStringLiteral("AUT"))}));
      if (d)
        for (d->First(); !d->Eof(); d->Next())
          apuntes << d->FieldByName("CTA")->AsString().trimmed() + " " +
                         QString::number(d->FieldByName("DEB")->AsFloat() - d->FieldByName("HAB")->AsFloat(), 'f', 2);
      // The entry opened on the journal-entry screen.
      if (TAplicacion* app = ObtenerAplicacion())
        app->EntrarenOpcion(6, TPasoPantalla{.EjercicioPaso = QStringLiteral("2013"), .SeriePaso = QStringLiteral("AUT"),
                                             .NumeroPaso = 1});
      // If the screen did not open, asiento6 stays empty and the last check of the test fails.
      if (auto* p6 = qobject_cast<TF06*>(principal.Pantalla(6))) {
        asiento6 = p6->Ejercicio->Valor().toString().trimmed() + "/" + p6->Serie->Valor().toString().trimmed() + "/" +
                   QString::number(p6->Documento->Valor().toInt());
        principal.grab().save(QStringLiteral("capturas/LiquidacionIVA_Asiento.png"));
      }
    }
    // Copied last, so that a failed check can print the messages gathered during the session.
    mensajes = Mensajes().Textos();
    principal.close();
  };

  // Runs the session, callback included, so nothing above holds a result until this line has
  // finished.
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(encontrada);
  ASSERT_TRUE(abierta) << mensajes.join('\n').toStdString();
  EXPECT_EQ(lineas, 7) << mensajes.join('\n').toStdString();
  // Worked through: box 3 is 2100 + 42 = 2142. Box 21 is 2142 + 100 + 20 + 10.40 + 210 = 2482.40,
  // where the 210 of box 20 is the quota of purchase R 3, which is deducted again in box 31. Box
  // 23 is 840 + 105 = 945, and box 37 is 945 + 420 + 210 = 1575. Box 38 is 2482.40 - 1575 =
  // 907.40, and taking off the 150 of box 41 leaves 757.40.
  EXPECT_EQ(casillas.join(' '),
            "1=10200.00 3=2142.00 10=200.00 12=10.40 19=1000.00 20=210.00 21=2482.40 22=4500.00 23=945.00 "
            "24=2000.00 25=420.00 30=1000.00 31=210.00 37=1575.00 38=907.40 40=907.40 41=150.00 42=3000.00 "
            "43=1500.00 46=757.40 48=757.40 I=757.40");
  EXPECT_TRUE(grabada) << mensajes.join('\n').toStdString();
  EXPECT_DOUBLE_EQ(grabado48, 757.40);
  EXPECT_EQ(lineasGrabadas, 7);
  // Its entry: eleven lines, debits and credits 2,587.40 each, the header
  // the sum of the quotas.
  EXPECT_EQ(enlace, "2013/AUT/1");
  // Dated on the last day of the quarter. The amount is 2482.40 of output quotas plus 1575.00
  // deducted, which is 4057.40 and not the debit total of the lines.
  EXPECT_EQ(cabecera, "20130331 4057.40 Liquidación I.V.A. Trimestre 1");
  // Account 472000021 is credited with the full 840 + 210 = 1050, and the 105 that cannot be
  // deducted is debited to 634000000. The debits are 2142 + 100 + 20 + 10.40 + 210 + 105 and the
  // credits 1050 + 420 + 210 + 757.40 + 150, so both sides reach 2587.40.
  EXPECT_EQ(apuntes, QStringList({"477000021 2142.00", "477000010 100.00", "477000004 20.00", "477100052 10.40",
                                  "472000021 -1050.00", "472400021 -420.00", "477200021 210.00", "472200021 -210.00",
                                  "475000000 -757.40", "470000000 -150.00", "634000000 105.00"}))
      << mensajes.join('\n').toStdString();
  EXPECT_EQ(asiento6, "2013/AUT/1") << mensajes.join('\n').toStdString();
}

// The same quarter filed from the screen opened on the menu: button 6
// saves and writes the agency file, equal to the first quarter's golden
// record; button 7 prints the draft of the stored settlement as a PDF.
TEST(ProgramaLiquidacionIVA, DesdeElMenuPresentaElFicheroYSacaElBorrador) {
  for (int f : {4, 6, 7, 20, 401, 408, 409}) tablas_catalogo::ColumnasInstaladas(f);
  // The clock is fixed at a moment after the quarter's end, so the run does not depend on the day
  // it is executed; it is set again once the program has finished.
  FijarReloj(QDateTime(QDate(2013, 4, 20), QTime(10, 0)));
  // Declared before the environment, so it is destroyed after it: the folder that receives the
  // file outlives the program that writes there.
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool abierta = false;
  QString nombre;
  QByteArray fichero;
  QStringList mensajes;
  QList<TDatosVisorPDF> visor;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarEnPrograma(20, {{"COD", "2013"}, {"NOM", "Año 2013"}, {"INI", 20130101}, {"FIN", 20131231}, {"MON", 2}});
    Asiento("E", 1, 20130110, 1, 1, {{10000, 21, 2100}});
    Asiento("E", 2, 20130115, 1, 1, {{1000, 10, 100}, {500, 4, 20}});
    Asiento("E", 3, 20130120, 1, 1, {{200, 21, 42}}, {200, 5.2, 10.40});
    Asiento("E", 4, 20130125, 1, 2, {{3000, 0, 0}});
    Asiento("E", 5, 20130130, 1, 3, {{1500, 0, 0}});
    Asiento("R", 1, 20130205, 2, 1, {{4000, 21, 840}});
    Asiento("R", 2, 20130210, 2, 4, {{2000, 21, 420}});
    Asiento("R", 3, 20130215, 2, 2, {{1000, 21, 210}});
    Asiento("R", 4, 20130220, 2, 1, {{1000, 21, 210}}, {0, 0, 0}, 50);
    InsertarEnPrograma(409, {{"ANO", 2012}, {"PER", 4}, {"TIPDEC", 1}, {"IMPCOM", 150.0}});
    TParametrosActual& p = ParametrosActual();
    p.AnoDefecto = 2013;
    p.ModelosMensuales = p.DevolucionMensual = p.EsSociedad = false;
    p.ModalidadPagoAEAT = 1;
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("EMPRESA EJEMPLO, S.L.");
    p.TipoEmpresa = 1;
    p.Poblacion = QStringLiteral("BURGOS");
    p.CCC = QStringLiteral("21000418450200051332");
    // QTemporaryDir gives its path without a final separator, so one is added here.
    p.RutaFicherosAEAT = carpeta.path() + QLatin1Char('/');
    DatosPrincipal().AnoVersion2 = DatosPrincipal().AnoVersion3 = 2013;
    p.SerieAutomatica = QStringLiteral("AUT");
    p.CuentaIVAAcreedor = QStringLiteral("475000000");
    p.CuentaIVADeudor = QStringLiteral("470000000");
    p.CuentaProrrata = QStringLiteral("634000000");
    InsertarEnPrograma(4, {{"COD", "AUT"}, {"NOM", "Asientos automáticos"}});
    BorrarRegistros(401, TCadenaFiltro());
    int num = 0;
    for (const auto& [tip, por, sop, rep] : std::initializer_list<std::tuple<int, double, const char*, const char*>>{
             {3, 21, "472000021", "477000021"}, {3, 10, "472000010", "477000010"}, {3, 4, "472000004", "477000004"},
             {5, 5.2, "472100052", "477100052"}, {7, 21, "472200021", "477200021"}, {4, 21, "472400021", "477400021"}})
      InsertarEnPrograma(401, {{"COD", 1}, {"NUM", ++num}, {"TIP", tip}, {"POR", por}, {"IVASOP", sop},
                               {"IVAREP", rep}});
    TAplicacion* a = ObtenerAplicacion();
    a->PDFReader = false;
    // Replaces the PDF viewer with a callback that just records what it is handed. It refers to
    // the local list visor, so it must be withdrawn before the test returns.
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) { visor << d; });
    principal.Cinta()->ClickenOpcion(70);
    auto* f = qobject_cast<TF70*>(principal.Pantalla(70));
    abierta = f != nullptr;
    if (f) {
      Mensajes().Responder(true);
      f->Periodo->setValor(1);
      f->PeriodoSalidaconCambio();
      f->FechaEmision->setValor(20130420);
      f->FechaEmisionSalidaconCambio();
      f->FormaPago->setValor(2);
      f->FormaPagoSalidaconCambio();
      // The file's closing question: no agency page.
      Mensajes().Responder(false);
      // The fields above must be set first, since the file is written from this settlement.
      f->Barra1Funcion(6);
      nombre = a->BDatos + QStringLiteral("_1_2013.303");
      QFile leido(carpeta.filePath(nombre));
      // If the file is absent or has another name, fichero stays empty and the comparison with the
      // golden record fails.
      if (leido.open(QIODevice::ReadOnly)) fichero = leido.readAll();
      // The stored settlement read again, then its draft.
      f->Periodo->setValor(1);
      f->PeriodoSalidaconCambio();
      // Registered before function 7 because a modal window holds up the call that shows it; the
      // click has to come from this hook. The cast limits the click to the document window.
      AlMostrarseModal([](QWidget* w) {
        if (auto* v = qobject_cast<TVentanaDocumentos*>(w)) v->ImagenPDF->click();
      });
      f->Barra1Funcion(7);
      QDir().mkpath(QStringLiteral("capturas"));
      principal.grab().save(QStringLiteral("capturas/LiquidacionIVA_Fichero.png"));
    }
    mensajes = Mensajes().Textos();
    ParametrosActual().SerieAutomatica.clear();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  // The viewer and the clock are restored before the first ASSERT below, since a failed ASSERT
  // returns from the test at once.
  EstablecerVisorPDF({});
  FijarReloj(MomentoPrueba());
  ASSERT_TRUE(abierta) << mensajes.join('\n').toStdString();
  // An empty difference means equal. The golden record is kept without the closing line break that
  // the program writes, so it is added for the comparison.
  EXPECT_EQ(DiferenciaConDorado(fichero, LeerDorado(QStringLiteral("303-2013.rec")) + "\r\n"), QString())
      << mensajes.join('\n').toStdString();
  // An ASSERT, because the next line indexes the first element and needs it to exist.
  ASSERT_EQ(visor.size(), 1) << mensajes.join('\n').toStdString();
  EXPECT_TRUE(visor[0].FicheroPDF.endsWith(QStringLiteral(".PDF"), Qt::CaseInsensitive)) << visor[0].FicheroPDF.toStdString();
}

}  // namespace
