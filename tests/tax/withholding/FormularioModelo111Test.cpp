// The Modelo 111 screen on the withholding-return frame, on the local
// engine: the period proposed on opening, the page and its fields, the
// bank table, the worked quarter calculated and saved with its payment
// entry, the second save and the delete, the checks of a save read fresh
// (locked subaccount, a month locked at posting time), the recalculation,
// the payment-form fields, the steps between periods, the agency file
// with its payment-code file (and none after a "no" to its errors), a
// missing page and the draft. What the screen asks of the engine is
// tested on both engines in the tax/data tests.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QUrl>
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
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/Entorno.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "support/widgets/Teclado.h"
#include "tax/withholding/FormularioModelo111.h"
#include "FormularioRetencionesPrueba.h"
#include "tax/PaginaModelo.h"
#include "tax/data/SalidaBorradores.h"

namespace {

using retenciones_prueba::FSalida;

// Drives the form through its own handlers against a company held in the test engine, then
// compares screen, stored return, journal entry, messages and written files. A test first sets
// what opening reads (clock, parameters, invoices from Trimestre(), saved returns), then calls
// Abrir(), whose argument answers the question whether to calculate. Answers are queued with
// Mensajes().Responder() ahead of the action that asks, and Limpiar() drops earlier messages so
// that whole-list comparisons see one action. Setting a value in code is followed by a direct call
// to the field's exit handler or to CalcularTotal().
class FModelo111 : public retenciones_prueba::FRetenciones<TFModelo111> {
 protected:
  // 199 is the table that the tests below also fill by hand with saved returns. The seeded rows
  // supply what the payment entry is later checked for: series AUT, 4730000 on the debit side and
  // 4750000 on the credit side.
  FModelo111() : FRetenciones(199, {{{"COD", 1}, {"SERAUT", "AUT"}, {"RETREC", "4730000"}}, {{"COD", 14}, {"SOPIV2", "4750000"}}}) {}
};

TEST_F(FModelo111, AbrirProponeElTrimestreLaPaginaYLosBancos) {
  Abrir();
  EXPECT_EQ(f->objectName(), "F148");
  EXPECT_TRUE(f->Pagina->Cargada());
  // The proposal is the last finished period, not the running one: the clock stands at 15 July
  // 2015, the day the save test finds in FECEMI, so quarter 2 of 2015 comes up.
  EXPECT_EQ(f->Ejercicio->Valor().toInt(), 2015);
  EXPECT_EQ(f->Periodo->Valor().toInt(), 2);
  EXPECT_EQ(f->Periodo->Items().size(), 4);
  EXPECT_EQ(f->TipoDeclaracion->Valor().toInt(), 1);
  EXPECT_EQ(f->EtiPeriodo->text(), "2T");
  EXPECT_EQ(f->EtiEjercicio->text(), "2015");
  EXPECT_EQ(f->Nif->text(), "B12345674");
  EXPECT_FALSE(f->PanelModelo->isVisibleTo(f.get()));
  EXPECT_FALSE(f->PanelDiario->isVisibleTo(f.get()));
  // Each box on its item of the form's page.
  EXPECT_EQ(f->Casilla[9]->parentWidget(), f->Pagina);
  // The box is compared with the rectangle of a named item of the loaded page, so renaming that
  // item in the page file or binding the box to another one breaks this.
  EXPECT_EQ(f->Casilla[9]->pos(), f->Pagina->Caja(QStringLiteral("EtiRetenciones3")).topLeft());
  EXPECT_EQ(f->Casilla[25]->pos(), f->Pagina->Caja(QStringLiteral("EtiPerceptores9")).topLeft());
  EXPECT_EQ(f->CasillaI->pos(), f->Pagina->Caja(QStringLiteral("EtiTotalLiquidacion3")).topLeft());
  // A new return: cash from the company's payment mode, nothing to pay.
  EXPECT_TRUE(f->Barra1->Insertar);
  EXPECT_EQ(f->FormaPago->Valor().toInt(), 1);
  EXPECT_EQ(f->EtiEfectivo->text(), "X");
  EXPECT_EQ(f->EtiNegativa->text(), "X");
  // Box 29 holds the deduction of an earlier return, so it stays closed while the declaration type
  // is 1 (ordinary); type 2 opens it.
  EXPECT_FALSE(f->Casilla[29]->isEnabled());
  // The bank table from the tax office's IBAN, registered as a file slot.
  TClientDataSet* b = f->FicheroBancos;
  EXPECT_NE(f->NumFicheroBancos, 0);
  ASSERT_EQ(b->RecordCount(), 1);
  b->First();
  EXPECT_TRUE(b->FieldByName(QStringLiteral("NOM"))->AsString().startsWith("ES91 2100 0418 4502 0005 1332 "));
  EXPECT_EQ(b->FieldByName(QStringLiteral("CCC"))->AsString(), "2100.0418.45.0200051332");
  EXPECT_EQ(b->FieldByName(QStringLiteral("IBAN"))->AsString(), "ES9121000418450200051332");
}

TEST_F(FModelo111, LosCamposDeLaPantallaSonLosDeLaDeclaracion) {
  Abrir();
  QStringList columnas;
  // Walks the form's components and keeps the inputs that belong to bar 1 and name a column. An
  // input taken off the bar, or one with no column, drops out here.
  for (TComponente* c : f->Components())
    if (auto* d = dynamic_cast<TEntrada*>(c); d && d->Barra() == 1 && !d->Field().isEmpty()) columnas << d->Field();
  columnas.sort();
  QStringList esperadas{"ANO", "PER", "TIPDEC", "MODPAG", "IMPING", "JUS", "NRC", "FECEMI", "EJECON", "SER", "DOC", "IBAN"};
  // Adds CAS1 to CAS30 to the named columns. Both lists are sorted because creation order does not
  // matter, and comparing them whole also catches a column bound to two inputs, which would appear
  // twice.
  for (int n = 1; n <= 30; ++n) esperadas << QStringLiteral("CAS%1").arg(n);
  esperadas.sort();
  EXPECT_EQ(columnas, esperadas);
  // The company field is hidden and out of the bar; the bank is not stored.
  EXPECT_EQ(f->Empresa->Barra(), 0);
  EXPECT_EQ(f->Empresa->Valor().toInt(), 1);
  EXPECT_FALSE(f->Empresa->isVisibleTo(f.get()));
}

// One January case: whether returns are monthly, the period expected on opening, and how many
// entries the period list must offer.
struct TCasoEnero {
  const char* Nombre;
  bool Mensual;
  int Periodo;
  int Opciones;
};

class FModelo111Enero : public FModelo111, public ::testing::WithParamInterface<TCasoEnero> {};

TEST_P(FModelo111Enero, ProponeElUltimoPeriodoDelAnoAnterior) {
  // The clock and the monthly switch must be set before Abrir(), since the period is proposed
  // while the form opens. In January the last finished period belongs to the year before: quarter
  // 4 or month 12 of 2014.
  FijarReloj(QDateTime(QDate(2015, 1, 15), QTime(10, 0)));
  ParametrosActual().ModelosMensuales = GetParam().Mensual;
  Abrir();
  EXPECT_EQ(f->Ejercicio->Valor().toInt(), 2014);
  EXPECT_EQ(f->Periodo->Valor().toInt(), GetParam().Periodo);
  EXPECT_EQ(f->Periodo->Items().size(), GetParam().Opciones);
}

INSTANTIATE_TEST_SUITE_P(Casos, FModelo111Enero,
                         ::testing::Values(TCasoEnero{"Trimestral", false, 4, 4}, TCasoEnero{"Mensual", true, 12, 12}),
                         [](const ::testing::TestParamInfo<TCasoEnero>& i) { return std::string(i.param.Nombre); });

TEST_F(FModelo111, ElTrimestreSeCalculaDeLasFacturasRecibidas) {
  // The invoices have to be in the tables before the form opens, because the yes given to Abrir()
  // runs the calculation during opening.
  Trimestre();
  Abrir(true);
  EXPECT_TRUE(Mensajes().Textos().contains(QStringLiteral("El modelo 111 no está grabado|¿Desea realizar el cálculo?")))
      << Textos().toStdString();
  EXPECT_EQ(Importe(7), "2.00");
  EXPECT_EQ(Importe(8), "1250.10");
  EXPECT_EQ(Importe(9), "187.52");
  EXPECT_EQ(Importe(28), "187.52");
  EXPECT_EQ(Importe(30), "187.52");
  EXPECT_EQ(QString::number(f->CasillaI->Valor().toDouble(), 'f', 2), "187.52");
  EXPECT_EQ(f->EtiNegativa->text(), "");
  // Typing in a withheld box keeps the totals; a paid amount does not count.
  f->Casilla[3]->setValor(100.0);
  // 5000.00 in box 2 must leave the total alone: box 28 becomes 187.52 + 100.00 = 287.52, the
  // 100.00 coming from box 3.
  f->Casilla[2]->setValor(5000.0);
  f->CalcularTotal();
  EXPECT_EQ(Importe(28), "287.52");
  EXPECT_EQ(QString::number(f->CasillaI->Valor().toDouble(), 'f', 2), "287.52");
}

// The same invoices with the question answered no: the boxes stay at zero and the mark for a
// return with nothing to pay remains, so the figures come from the calculation and not from
// opening.
TEST_F(FModelo111, NoCalcularDejaLasCasillasACeroConLaMarca) {
  Trimestre();
  Abrir(false);
  EXPECT_EQ(Importe(9), "0.00");
  EXPECT_EQ(f->EtiNegativa->text(), "X");
  EXPECT_EQ(f->FormaPago->Valor().toInt(), 1);
}

TEST_F(FModelo111, LaComplementariaDeduceLaOrdinariaYHabilitaLaCasilla29) {
  Trimestre();
  // A saved ordinary return of 100.00 for the same period, which the complementary one must
  // deduct.
  e->Insertar(199, {{"ANO", 2015}, {"PER", 2}, {"TIPDEC", 1}, {"MODPAG", 1}, {"CAS30", 100.0}, {"IMPING", 100.0}});
  Abrir(true);  // the ordinary return is saved: the answer goes to the complementary one
  f->TipoDeclaracion->setValor(2);
  f->TipoDeclaracionSalidaconCambio();
  // Leaving the third key field with type 2 makes the screen look up that return, find none and
  // calculate it. The type must already be set, as it is part of the key.
  f->Barra1->SalidaCampoClave(3, f->TipoDeclaracion);
  EXPECT_EQ(f->EtiComplementaria->text(), "X");
  EXPECT_TRUE(f->Casilla[29]->isEnabled());
  EXPECT_TRUE(f->Justificante->isEnabled());
  EXPECT_EQ(Importe(29), "100.00") << Textos().toStdString();
  EXPECT_EQ(Importe(9), "187.52");
  // The period is calculated in full and the earlier return is then taken off: 187.52 - 100.00 =
  // 87.52.
  EXPECT_EQ(Importe(30), "87.52");
}

TEST_F(FModelo111, GrabarContabilizaElPagoYLaSegundaGrabacionLoConserva) {
  Trimestre();
  Abrir(true);
  // Drops the calculation question asked on opening, so that the list compared below holds just
  // what the save says.
  Mensajes().Limpiar();
  ASSERT_TRUE(f->Barra1->Grabacion()) << Textos().toStdString();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"El modelo se ha grabado correctamente|"}));
  const QVariantMap d = Declaracion();
  EXPECT_EQ(QString::number(d.value("IMPING").toDouble(), 'f', 2), "187.52");
  EXPECT_EQ(d.value("FECEMI").toInt(), 20150715);
  // The return keeps the key of its payment entry (year, series and number). The later save and
  // the delete find the entry through it, so it must match the header checked next.
  EXPECT_EQ(d.value("EJECON").toString().trimmed() + "|" + d.value("SER").toString().trimmed() + "|" +
                QString::number(d.value("DOC").toInt()),
            "2015|AUT|1");
  // The entry is dated on the last day of the quarter, 20150630, not on the day of the save,
  // 20150715. The period locks are therefore tested against the quarter's own month.
  EXPECT_EQ(Cabeceras(), QStringList({"2015|AUT|1|20150630|11|Modelo 111 Trimestre 2|187.52"}));
  // Each line reads account, debit, credit and balancing account, so the two lines mirror each
  // other and the entry balances at 187.52.
  EXPECT_EQ(Apuntes(), QStringList({"4730000|187.52|0.00|4750000", "4750000|0.00|187.52|4730000"}));
  // Read again with its entry: the journal panel shows.
  EXPECT_FALSE(f->Barra1->Insertar);
  EXPECT_TRUE(f->PanelDiario->isVisibleTo(f.get()));
  EXPECT_EQ(f->Documento->Valor().toInt(), 1);

  // Saved again with another amount: one entry, the same number.
  f->Casilla[3]->setValor(12.48);
  f->CalcularTotal();
  // Values set from code are flagged as a change by hand before the bar is asked to save again.
  f->Barra1->setHayModificacion(true);
  Mensajes().Limpiar();
  ASSERT_TRUE(f->Barra1->Grabacion()) << Textos().toStdString();
  // One header, still number 1: the save replaces the entry in place. A second header or number 2
  // would mean the payment had been posted twice.
  EXPECT_EQ(Cabeceras(), QStringList({"2015|AUT|1|20150630|11|Modelo 111 Trimestre 2|200.00"}));
  EXPECT_EQ(Apuntes().size(), 2);

  // Deleting the return removes its entry.
  Mensajes().Limpiar();
  ASSERT_TRUE(f->Barra1->BorradoMaestro(false)) << Textos().toStdString();
  EXPECT_TRUE(Declaracion().isEmpty());
  EXPECT_TRUE(Cabeceras().isEmpty());
  EXPECT_TRUE(Apuntes().isEmpty());
}

// One lock case: the date up to which the payment subaccount is locked, as yyyymmdd, and whether
// the save must go through.
struct TCasoBloqueo {
  const char* Nombre;
  int Hasta;
  bool Grabada;
};

class FModelo111Bloqueo : public FModelo111, public ::testing::WithParamInterface<TCasoBloqueo> {};

TEST_P(FModelo111Bloqueo, LaSubcuentaDePagoBloqueadaHastaElFinDelTrimestreRehusa) {
  // Locks the subaccount of the credit side; the lock must reach the entry's date to matter.
  e->Insertar(451, {{"CTA", "4750000"}, {"FEC", GetParam().Hasta}});
  Abrir();
  // Moving to a quarter with no saved return asks whether to calculate it; the no is queued first,
  // so the return is saved with zero boxes.
  Mensajes().Responder(false);
  f->Barra1Funcion(5);  // to the first quarter
  ASSERT_EQ(f->Periodo->Valor().toInt(), 1);
  Mensajes().Limpiar();
  // The date compared is the last day of the quarter, inclusive: a lock to 20150331 covers it and
  // refuses, while one to 20150330 leaves that day free and the save goes through.
  EXPECT_EQ(f->Barra1->Grabacion(), GetParam().Grabada);
  if (GetParam().Grabada) {
    EXPECT_FALSE(Declaracion().isEmpty());
  } else {
    EXPECT_EQ(Mensajes().Textos(), QStringList({"La Subcuenta 4750000 está bloqueada hasta el 31/03/2015|"}));
    EXPECT_TRUE(Declaracion().isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, FModelo111Bloqueo,
                         ::testing::Values(TCasoBloqueo{"HastaElFinal", 20150331, false},
                                           TCasoBloqueo{"HastaLaVispera", 20150330, true}),
                         [](const ::testing::TestParamInfo<TCasoBloqueo>& i) { return std::string(i.param.Nombre); });

TEST_F(FModelo111, UnMesBloqueadoAlContabilizarDeshaceLaDeclaracionYElAsiento) {
  Trimestre();
  Abrir(true);
  // Another workstation locks June once the checks have passed.
  const auto antes = f->Barra1->OnAntesdeGrabar;
  f->Barra1->OnAntesdeGrabar = [&](QObject* s, bool& NoGrabar) {
    antes(s, NoGrabar);
    // MES holds one position per month; the star in the sixth closes June, the month of the entry
    // dated 20150630.
    e->OtroPuesto(20, QStringLiteral("UPDATE %1 SET MES = '     *' WHERE COD = '2015'"));
  };
  Mensajes().Limpiar();
  // The refusal comes while posting, after the save has begun, so return, header and lines must
  // all be undone together. A return left behind would point to an entry that does not exist.
  EXPECT_FALSE(f->Barra1->Grabacion());
  EXPECT_EQ(Mensajes().Textos(), QStringList({"El periodo contable o el mes está cerrado|"}));
  EXPECT_TRUE(Declaracion().isEmpty());
  EXPECT_TRUE(Cabeceras().isEmpty());
  EXPECT_TRUE(Apuntes().isEmpty());
}

TEST_F(FModelo111, RecalcularRehusadoPorElPeriodoCerradoConservaTodo) {
  Trimestre();
  Abrir(true);
  ASSERT_TRUE(f->Barra1->Grabacion()) << Textos().toStdString();
  // The year is closed after the first save, so the return and its entry exist when the
  // recalculation tries to remove them.
  e->OtroPuesto(20, QStringLiteral("UPDATE %1 SET CER = '*' WHERE COD = '2015'"));
  Mensajes().Limpiar();
  Mensajes().Responder(true);  // recalculate
  f->Barra1Funcion(4);
  // The confirmation comes first and the closed period is noticed after the yes. The refusal must
  // still arrive before anything is deleted, which the two checks below confirm.
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"Confirme que desea recalcular el modelo|Se borrará el modelo grabado",
                         "El periodo contable está cerrado|No es posible realizar ninguna modificación"}));
  EXPECT_FALSE(Declaracion().isEmpty());
  EXPECT_EQ(Cabeceras().size(), 1);
}

TEST_F(FModelo111, RecalcularBorraElAsientoYVuelveACalcular) {
  Trimestre();
  Abrir(true);
  ASSERT_TRUE(f->Barra1->Grabacion()) << Textos().toStdString();
  // A further invoice inside the quarter, 100 with 15 withheld, entered after the save; the
  // recalculated box 9 must be 187.52 + 15.00 = 202.52.
  Retencion("FR", 8, 20150610, 2, 1, "G", 100, 15);
  Mensajes().Limpiar();
  Mensajes().Responder(true);  // recalculate, with no calculation question
  f->Barra1Funcion(4);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Confirme que desea recalcular el modelo|Se borrará el modelo grabado"}));
  // Recalculating deletes the stored return and its entry and leaves the new figures on the screen
  // as an unsaved return, so the user has to save again to get a new entry.
  EXPECT_TRUE(Declaracion().isEmpty());
  EXPECT_TRUE(Cabeceras().isEmpty());
  EXPECT_TRUE(f->Barra1->Insertar);
  EXPECT_EQ(Importe(9), "202.52");
}

TEST_F(FModelo111, ElNRCSoloConAdeudoEnCuenta) {
  Abrir();
  EXPECT_FALSE(f->NRC->isVisibleTo(f.get()));
  // The code is put into the hidden field and its exit handler called directly; with cash as the
  // payment mode the handler must warn and empty the field.
  f->NRC->setText(QStringLiteral("ABC"));
  Mensajes().Limpiar();
  f->NRCSalidaconCambio();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Sólo es necesario el código N.R.C. para envíos de fichero con|"
                                              "modalidad de pago 'Adeudo en cuenta'"}));
  EXPECT_EQ(f->NRC->Text(), "");
  // Debit: the field shows, the bank and its account come in.
  f->FormaPago->setValor(2);
  // Payment mode 2 is debit. The handler picks the bank from the table loaded on opening and fills
  // in account and IBAN, so the same code typed next is accepted without a message.
  f->FormaPagoSalidaconCambio();
  EXPECT_TRUE(f->NRC->isVisibleTo(f.get()));
  EXPECT_EQ(f->Banco->Valor().toInt(), 1);
  EXPECT_EQ(f->CCC->text(), "2100.0418.45.0200051332");
  EXPECT_EQ(f->IBAN->Text(), "ES9121000418450200051332");
  EXPECT_EQ(f->EtiAdeudo->text(), "X");
  f->NRC->setText(QStringLiteral("ABC"));
  Mensajes().Limpiar();
  f->NRCSalidaconCambio();
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  EXPECT_EQ(f->NRC->Text(), "ABC");
}

TEST_F(FModelo111, LosPeriodosAnteriorYSiguiente) {
  FijarReloj(QDateTime(QDate(2016, 1, 15), QTime(10, 0)));
  Abrir();
  ASSERT_EQ(f->Periodo->Valor().toInt(), 4);
  // Function 6 moves to the next period. Quarter 4 is the last one of the year, so the form stays
  // there instead of rolling into the next year.
  f->Barra1Funcion(6);
  EXPECT_EQ(f->Periodo->Valor().toInt(), 4);
  // The first form is destroyed before the parameters and the clock change, since a form reads
  // them on opening and the list of periods must be built anew for months.
  f.reset();
  ParametrosActual().ModelosMensuales = true;
  FijarReloj(QDateTime(QDate(2015, 5, 15), QTime(10, 0)));
  Abrir();
  ASSERT_EQ(f->Periodo->Valor().toInt(), 4);
  // Answers the calculation question for May, which has no saved return.
  Mensajes().Responder(false);
  f->Barra1Funcion(6);
  EXPECT_EQ(f->Periodo->Valor().toInt(), 5);
  EXPECT_EQ(f->EtiPeriodo->text(), "05");
}

TEST_F(FModelo111, SinLaPaginaDelModeloAvisaUnaVezYSigueUtilizable) {
  // Removed before opening, because the page is loaded then; the assertion also proves that the
  // file was there, so the test cannot pass through a wrong path.
  ASSERT_TRUE(QFile::remove(raiz.Ruta(QStringLiteral("ZIDUDU/MODELOS/MODELO111/MODELO111.JSON"))));
  Trimestre();
  Abrir(true);
  // Exactly one warning, even though opening and calculating both work with the boxes. The figures
  // and the save must not depend on the page drawing.
  EXPECT_EQ(Mensajes().Textos().count(
                QStringLiteral("Faltan ficheros auxiliares para acceder al modelo|Debe estar conectado a Internet para descargarlos")),
            1);
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(f->Pagina->Cargada());
  EXPECT_EQ(Importe(9), "187.52");
  EXPECT_TRUE(f->Barra1->Grabacion()) << Textos().toStdString();
}

// Functions 22 and 23: the quarter's entries of kinds 1, 4 and 5, and the
// year's returns with the result box and the amount to pay.
TEST_F(FModelo111, LosListadosDelPanelListanElTrimestreYElEjercicio) {
  Trimestre();
  e->Insertar(199, {{"ANO", 2015}, {"PER", 2}, {"TIPDEC", 1}, {"CAS7", 2}, {"CAS8", 1250.10}, {"CAS9", 187.52},
                    {"CAS28", 187.52}, {"IMPING", 187.52}});
  e->Insertar(199, {{"ANO", 2015}, {"PER", 2}, {"TIPDEC", 2}, {"CAS7", 1}, {"CAS8", 100}, {"CAS9", 15},
                    {"CAS28", 15}, {"IMPING", 15}});
  Abrir();
  QList<TDatosReport> previews;
  // The observer takes the reports instead of a preview window. It holds a reference to a local
  // list, so it is removed right after the two calls, before an assertion can leave the test.
  EstablecerPreviewListado([&](const TDatosReport& d) { previews << d; });
  f->PanelBarra1BotonPulsado(22);
  f->PanelBarra1BotonPulsado(23);
  EstablecerPreviewListado({});
  ASSERT_EQ(previews.size(), 2) << Textos().toStdString();
  EXPECT_EQ(previews[0].Titulo, QStringLiteral("Listado de comprobación modelo 111 segundo trimestre 2015"));
  ASSERT_FALSE(previews[0].Paginas.isEmpty());
  const QString comprobacion = previews[0].Paginas.first().Textos().join(QLatin1Char('|'));
  for (const char* dentro : {"2015.FR.1", "2015.FR.2", "2015.FR.3"})
    EXPECT_GE(comprobacion.indexOf(QString::fromLatin1(dentro)), 0) << dentro << comprobacion.toStdString();
  // These entries from the same seed must stay out; 2015.FR.4, for one, is the rent that the
  // Modelo 115 listing shows.
  for (const char* fuera : {"2015.FR.4", "2015.FR.5", "2015.FE.6", "2015.FR.7"})
    EXPECT_LT(comprobacion.indexOf(QString::fromLatin1(fuera)), 0) << fuera;
  EXPECT_EQ(previews[1].Titulo, QStringLiteral("Resumen declaraciones modelo 111 ejercicio 2015"));
  EXPECT_EQ(previews[1].Indice, QStringLiteral("EMP,TIPDEC,LIN"));
  ASSERT_FALSE(previews[1].Paginas.isEmpty());
  const QString resumen = previews[1].Paginas.first().Textos().join(QLatin1Char('|'));
  EXPECT_GE(resumen.indexOf(QStringLiteral("A ingresar")), 0) << resumen.toStdString();
  // The ordinary and the complementary return of the same quarter each get a row, and the order by
  // TIPDEC puts type 1 before type 2.
  EXPECT_EQ(resumen.count(QStringLiteral("Segundo trimestre")), 2) << resumen.toStdString();
  EXPECT_GT(resumen.indexOf(QStringLiteral("Complementaria")), resumen.indexOf(QStringLiteral("Ordinaria")));
}

// ---- The outputs of a saved return ----

class FModelo111Salida : public FSalida<FModelo111> {
 protected:
  // Adds the file of service addresses to the temporary root after the base set-up; the test that
  // accepts the agency's page expects the AEATSERVICIOS address to be opened.
  void SetUp() override {
    FSalida::SetUp();
    raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {QStringLiteral("AEATSEDE=https://sede.ejemplo.test"),
                                                    QStringLiteral("AEATSERVICIOS=https://servicios.ejemplo.test")});
  }
};

TEST_F(FModelo111Salida, LaComplementariaConAdeudoYNRCGrabaLosDosFicheros) {
  Trimestre();
  Abrir();
  // Queued after opening, so this yes goes to the calculation of the complementary return and not
  // to that of the ordinary one.
  Mensajes().Responder(true);  // calculate the complementary return
  f->TipoDeclaracion->setValor(2);
  f->TipoDeclaracionSalidaconCambio();
  f->Barra1->SalidaCampoClave(3, f->TipoDeclaracion);
  f->FormaPago->setValor(2);
  f->FormaPagoSalidaconCambio();
  f->NRC->setText(QStringLiteral("A1B2C3D4E5F6G7H8I9J0K1"));
  f->Justificante->setText(QStringLiteral("1111234567890"));
  Mensajes().Limpiar();
  Mensajes().Responder(true);  // to the agency's page
  f->PanelFichero->ClickenPanel();
  // The letter C before the model number marks a complementary return; an ordinary one is named
  // EMP1_111_2015_2T.111. The two can therefore lie in the same folder.
  const QString fichero = Carpeta() + QStringLiteral("EMP1_C111_2015_2T.111");
  EXPECT_TRUE(QFile::exists(fichero)) << Textos().toStdString();
  EXPECT_TRUE(QFile::exists(Carpeta() + QStringLiteral("1_2_2015_111.TXT")));
  EXPECT_TRUE(Mensajes().Textos().contains(QStringLiteral("Ficheros generados: ") + fichero +
                                           QStringLiteral(" y 1_2_2015_111.TXT|¿Desea acceder a la página Web de la "
                                                          "Agencia Tributaria?")))
      << Textos().toStdString();
  ASSERT_EQ(Escritorio().direcciones.size(), 1);
  EXPECT_TRUE(Escritorio().direcciones[0].startsWith("https://servicios.ejemplo.test"));
  EXPECT_FALSE(Escritorio().direcciones[0].contains(fichero));  // the path travels percent-encoded
  // The day of the file is stored on the type 2 return, the one on the screen when the panel was
  // pressed.
  EXPECT_EQ(Declaracion(2).value("FECFIC").toInt(), 20150715);
  EXPECT_FALSE(f->ProcesoInternet);
  // Writing the file saves the return first, but without the message that a save from the bar
  // shows.
  EXPECT_FALSE(Mensajes().Textos().contains(QStringLiteral("El modelo se ha grabado correctamente|")));
}

TEST_F(FModelo111Salida, SinNadaQuePagarSoloSeNombraElFicheroDeLaAgencia) {
  // No invoices are loaded, so the amount to pay is zero. Debit and a payment code are still set,
  // which shows that the amount decides whether the second file is written.
  Abrir();
  f->FormaPago->setValor(2);
  f->FormaPagoSalidaconCambio();
  f->NRC->setText(QStringLiteral("A1B2C3D4E5F6G7H8I9J0K1"));
  Mensajes().Limpiar();
  Mensajes().Responder(false);  // not to the agency's page
  f->PanelFicheroBotonPulsado();
  const QString fichero = Carpeta() + QStringLiteral("EMP1_111_2015_2T.111");
  EXPECT_TRUE(Mensajes().Textos().contains(QStringLiteral("Ficheros generados: ") + fichero +
                                           QStringLiteral("|¿Desea acceder a la página Web de la Agencia Tributaria?")))
      << Textos().toStdString();
  EXPECT_EQ(QDir(Carpeta()).entryList(QDir::Files), QStringList({"EMP1_111_2015_2T.111"}));
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
}

// Debit with something to pay and no bank account is an error of the
// writer: a no to keep the file leaves none in the folder and no day; a
// yes writes it, and the day stays 0.
class FModelo111Errores : public FModelo111Salida, public ::testing::WithParamInterface<bool> {};

TEST_P(FModelo111Errores, ElFicheroConErroresSoloSiSeConfirma) {
  const bool conservar = GetParam();
  // The company's account is cleared before opening, because the bank details are filled from what
  // the form loads then.
  ParametrosActual().CCC.clear();
  Trimestre();
  Abrir(true);
  f->FormaPago->setValor(2);
  f->FormaPagoSalidaconCambio();
  Mensajes().Limpiar();
  // The answers are used in the order in which the questions come: show the list of errors, keep
  // the file, go to the agency's page. Swapping them would answer the wrong question.
  Mensajes().Responder(false);      // no list
  Mensajes().Responder(conservar);  // keep the file?
  Mensajes().Responder(false);      // not to the agency's page
  f->PanelFicheroBotonPulsado();
  EXPECT_TRUE(Mensajes().Textos().contains(QStringLiteral(
      "Se han detectado errores en la generación del fichero|Confirme si desea visualizar una relación de los mismos")))
      << Textos().toStdString();
  EXPECT_TRUE(Mensajes().Textos().contains(QStringLiteral("Confirme si desea generar el fichero a pesar de los errores|")));
  EXPECT_EQ(QFile::exists(Carpeta() + QStringLiteral("EMP1_111_2015_2T.111")), conservar);
  EXPECT_EQ(QDir(Carpeta()).entryList(QDir::Files).size(), conservar ? 1 : 0);
  ASSERT_FALSE(Declaracion().isEmpty());  // the save stands
  // A file kept despite its errors does not count as generated, so the day stays 0 in both cases,
  // while the return and its payment entry remain saved.
  EXPECT_EQ(Declaracion().value("FECFIC").toInt(), 0);
  EXPECT_EQ(Cabeceras().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Respuesta, FModelo111Errores, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return i.param ? std::string("Conserva") : std::string("NoConserva");
                         });

TEST_F(FModelo111Salida, UnEjercicioPosteriorAlDeLaVersionNoGraba) {
  Abrir();
  // The year is refused before the save, so neither a return nor a file may exist afterwards.
  f->Ejercicio->setValor(2016);
  Mensajes().Limpiar();
  f->PanelFichero->ClickenPanel();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"El programa no permite generar modelos de ese ejercicio|"}));
  EXPECT_TRUE(Declaracion().isEmpty());
  EXPECT_TRUE(QDir(Carpeta()).entryList(QDir::Files).isEmpty());
}

TEST_F(FModelo111Salida, UnaGrabacionRehusadaNoGeneraFichero) {
  Trimestre();
  // Locks the debit account this time, to a date beyond the quarter. The save that precedes the
  // file is refused, and with no saved return the file step must not run.
  e->Insertar(451, {{"CTA", "4730000"}, {"FEC", 20151231}});
  Abrir(true);
  Mensajes().Limpiar();
  f->PanelFicheroBotonPulsado();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"La Subcuenta 4730000 está bloqueada hasta el 31/12/2015|"}));
  EXPECT_TRUE(Declaracion().isEmpty());
  EXPECT_TRUE(QDir(Carpeta()).entryList(QDir::Files).isEmpty());
}

TEST_F(FModelo111Salida, ElBorradorGrabaPrimeroYLlevaElCorreoDeLosParametros) {
  QList<TOperacionBorrador> operaciones;
  // Records the operations of the draft output; like the preview observer it refers to a local
  // list and is removed before that list goes out of scope.
  EstablecerObservadorBorradores([&](const TOperacionBorrador& o) { operaciones << o; });
  Trimestre();
  Abrir(true);
  f->TipoDeclaracion->setValor(2);
  f->TipoDeclaracionSalidaconCambio();
  Mensajes().Responder(true);
  f->Barra1->SalidaCampoClave(3, f->TipoDeclaracion);
  Mensajes().Limpiar();
  f->PanelBarra1BotonPulsado(21);
  EstablecerObservadorBorradores({});
  // Nothing was saved by hand, so the type 2 return found here was stored by the draft button
  // itself.
  EXPECT_FALSE(Declaracion(2).isEmpty());
  EXPECT_EQ(f->Formato, 3);
  EXPECT_EQ(f->Mail, "empresa@ejemplo.test");
  EXPECT_EQ(f->Asunto, "Modelo 111. Segundo trimestre. Ejercicio 2015 (Complementaria)");
  // A marker that no box would print, so that a box never written to the draft can be told from
  // one written empty.
  QString retenido = QStringLiteral("<ninguno>");
  for (const TOperacionBorrador& o : operaciones)
    if (o.Operacion == 1 && o.Nombre == QLatin1String("EtiRetenciones3")) retenido = o.Valor;
  // The draft prints amounts with a decimal comma, 187,52, where the test helpers use a point.
  EXPECT_EQ(retenido, "187,52");
  EXPECT_FALSE(Mensajes().Textos().contains(QStringLiteral("El modelo se ha grabado correctamente|")));
}

}  // namespace
