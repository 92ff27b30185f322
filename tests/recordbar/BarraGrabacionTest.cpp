// Saving a master record through the fixture screen on every engine that
// runs here: the record written and logged, the next code proposed, the
// grid on the record saved, the required fields, a veto, an engine error
// that rolls everything back, the user's rights read at the save, and
// another workstation saving the same key meanwhile.

#include <QApplication>
#include <QToolButton>

#include "app/Aplicacion.h"
#include "support/ComunPrueba.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/ManejadoresPantalla.h"
#include "support/EmpresaPantalla.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "PantallaFicha.h"
#include "PantallasBarra.h"
#include "PruebasBarra.h"
#include "support/widgets/Teclado.h"

namespace {

// Saves records through a shown screen and checks what each save leaves behind, once per engine.
// SetUp opens the screen on a new record with code 6; a test types into it, saves by F1, by the
// button or by calling Grabacion, and may hang handlers on the bar to veto the save or make it
// fail. Results are read in three places: the company's file, the change log VZK015 in the common
// database, and the screen itself. Answers to questions have to be queued before the save, because
// the dialogs appear during it. Derived fixtures cover unreadable amounts and a three-part key.
class Grabacion : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    TPantallaFicha::CrearFichero(*e);
    e->Insertar(401, {{"COD", 1}, {"NOM", "A"}});
    // IMP and NUM carry values so that a later change of this record can show which columns it
    // left alone.
    e->Insertar(401, {{"COD", 5}, {"NOM", "B"}, {"IMP", 12.5}, {"NUM", 42}});
    // Rights and the change log live here, so it has to exist before the screen opens.
    comun = ComunConDerechosYCambios(*e);
    p = std::make_unique<TPantallaFicha>();
    p->Barra1->OnDespuesdeGrabar = [this](QObject*) { ++despues; };
    ASSERT_TRUE(MostrarActiva(p.get()));
    // The tests count on 6 being proposed. A fatal failure in SetUp keeps the test body from
    // running on any other state.
    ASSERT_EQ(p->Codigo->Text(), QStringLiteral("6"));
  }
  // Reverse order of creation: the screen uses both databases until it is destroyed.
  void TearDown() override {
    p.reset();
    comun.reset();
    e.reset();
  }
  QList<QVariantMap> Filas() { return e->Filas(401, QStringLiteral("COD")); }
  // One text per record, such as 6:ALFA, in code order. The name is trimmed so that trailing
  // blanks do not matter.
  QStringList Codigos() {
    QStringList r;
    for (const QVariantMap& f : Filas()) r << f.value("COD").toString() + ':' + f.value("NOM").toString().trimmed();
    return r;
  }
  QStringList Cambios() {
    QStringList r;
    for (const QVariantList& f : comun->Filas(QStringLiteral("VZK015"))) r << CambioRegistrado(f);
    return r;
  }
  // The state every exit of the save leaves.
  void EsperarBarraLibre() {
    // Checked after refused saves as well as good ones: an early exit must also end the reading
    // state and take back the wait cursor, which Qt reports as null when none is set.
    EXPECT_FALSE(p->Barra1->EstaLeyendo());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
  // Name typed, then the amount, and F1 with the focus still in the amount.
  void TeclearYGrabar(const QString& Nombre, const QString& Importe) {
    p->Nombre->Foco();
    Teclado::Teclear(Nombre);
    Teclado::Salir();
    // The amount must follow the name in the focus order. A failed assertion here leaves only this
    // helper, and the calling test goes on.
    ASSERT_EQ(Teclado::Foco(), p->Importe->Edicion);
    Teclado::Teclear(Importe);
    // The amount has not been left yet, so the save itself has to take in the text still being
    // edited.
    Teclado::Pulsar(Qt::Key_F1);
  }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TComunPrueba> comun;
  std::unique_ptr<TPantallaFicha> p;
  // Counts the after-save handler: 1 after a completed save, 0 when the save was refused or rolled
  // back.
  int despues = 0;
};

TEST_P(Grabacion, F1GrabaElRegistroLoAnotaYProponeElSiguiente) {
  TeclearYGrabar(QStringLiteral("ALFA"), QStringLiteral("1234,5"));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  const QList<QVariantMap> filas = Filas();
  ASSERT_EQ(filas.size(), 3);
  EXPECT_EQ(filas.last().value("COD").toInt(), 6);
  EXPECT_EQ(filas.last().value("NOM").toString().trimmed(), QStringLiteral("ALFA"));
  // The comma typed is the decimal separator: 1234,5 is stored as 1234.5.
  EXPECT_EQ(filas.last().value("IMP").toDouble(), 1234.5);

  const QList<QVariantList> log = comun->Filas(QStringLiteral("VZK015"));
  ASSERT_EQ(log.size(), 1);
  EXPECT_EQ(log.first().at(0).toInt(), 1);
  EXPECT_EQ(log.first().at(1).toInt(), 20240315);
  // The log keeps the time as minutes since midnight, so 9:05 is 545, and the date as a single
  // number with the year first.
  EXPECT_EQ(log.first().at(2).toInt(), 9 * 60 + 5);
  // The text ends with the file and its six key parts. A one-part key leaves the other five empty,
  // hence the five commas.
  EXPECT_EQ(CambioRegistrado(log.first()), QStringLiteral("1 EMP1 1 DUVURO 401 6,,,,,"));

  // The screen is ready for the next record, the grid on the one saved.
  EXPECT_EQ(p->Codigo->Text(), QStringLiteral("7"));
  EXPECT_EQ(p->Nombre->Text(), QString());
  EXPECT_TRUE(p->Barra1->Insertar);
  EXPECT_EQ(Teclado::Foco(), p->Nombre->Edicion);
  EXPECT_EQ(FilasGrid(p->Grid, 2), (QList<QVariantList>{{1, "A"}, {5, "B"}, {6, "ALFA"}}));
  // The query behind the grid stands on the saved record, although the screen has moved on to code
  // 7.
  EXPECT_EQ(p->Barra1->QueryComun->FieldByName(QStringLiteral("COD"))->AsInteger(), 6);
  EXPECT_EQ(despues, 1);
  EsperarBarraLibre();
}

TEST_P(Grabacion, ElBotonDeGrabarGrabaComoF1) {
  p->Nombre->Foco();
  Teclado::Teclear(QStringLiteral("ALFA"));
  // A click made from code does not move the focus, so the name is still being edited here. The
  // amount stays empty, which does not stop the save.
  p->Barra1->Icono(p->Barra1->BotonGrabar)->click();
  EXPECT_EQ(Codigos(), (QStringList{"1:A", "5:B", "6:ALFA"}));
  EXPECT_EQ(p->Codigo->Text(), QStringLiteral("7"));
}

// An amount that cannot be read, still in its field, stops the save by F1
// and by the save button alike: nothing written, the text kept to mend.
class GrabacionIlegible : public Grabacion {
 protected:
  void Teclear(const QString& Importe) {
    p->Nombre->Foco();
    Teclado::Teclear(QStringLiteral("ALFA"));
    Teclado::Salir();
    ASSERT_EQ(Teclado::Foco(), p->Importe->Edicion);
    Teclado::Teclear(Importe);
  }
  void EsperarRehusada(const QString& Importe) {
    // Each message is given as its two lines joined by a bar; here the second one is empty.
    EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral(" Importe incorrecto |")});
    EXPECT_EQ(Codigos(), (QStringList{"1:A", "5:B"}));
    EXPECT_TRUE(Cambios().isEmpty());
    EXPECT_EQ(despues, 0);
    EXPECT_EQ(p->Importe->Edicion->text(), Importe);
    // The field keeps the unreadable text for correction while its value reads 0, so a save that
    // looked only at the value would store 0.
    EXPECT_EQ(p->Importe->V(), 0.0);
    EXPECT_EQ(Teclado::Foco(), p->Importe->Edicion);
    EXPECT_EQ(p->Codigo->Text(), QStringLiteral("6"));
    EXPECT_EQ(p->Nombre->Text(), QStringLiteral("ALFA"));
    EsperarBarraLibre();
  }
};

TEST_P(GrabacionIlegible, F1NoGrabaYElImporteSigueEnSuCampo) {
  // Two points, two commas, and a point after the comma: none of them can be read as a number.
  for (const char* texto : {"1.2.3", "1,2,3", "1,2.3"}) {
    SCOPED_TRACE(texto);
    Mensajes().Limpiar();
    // Each round must start from an empty amount, or the new text would mix with the one refused
    // before.
    p->Importe->Edicion->clear();
    Teclear(QString::fromLatin1(texto));
    Teclado::Pulsar(Qt::Key_F1);
    EsperarRehusada(QString::fromLatin1(texto));
  }
  // Mended, the same key saves it.
  Mensajes().Limpiar();
  // Selects the refused text so that typing replaces it.
  p->Importe->Edicion->selectAll();
  Teclado::Teclear(QStringLiteral("1234,5"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_EQ(Filas().size(), 3);
  EXPECT_EQ(Filas().last().value("IMP").toDouble(), 1234.5);
}

TEST_P(GrabacionIlegible, ElBotonDeGrabarTampocoGraba) {
  Teclear(QStringLiteral("1.2.3"));
  p->Barra1->Icono(p->Barra1->BotonGrabar)->click();
  EsperarRehusada(QStringLiteral("1.2.3"));
}

// A derived fixture is a test suite of its own: it needs its own instantiation, and the tests
// written for Grabacion are not repeated under it.
INSTANTIATE_TEST_SUITE_P(Motores, GrabacionIlegible, ::testing::Values(mbLocal, mbFirebird), MotorPrueba);

TEST_P(Grabacion, SinUltimoLaClaveQuedaVaciaYConElFoco) {
  // Set after the screen opened with 6 proposed, so this save still uses 6; only the preparation
  // of the next record changes.
  p->Barra1->setUltimo(false);
  TeclearYGrabar(QStringLiteral("ALFA"), QStringLiteral("1"));
  EXPECT_EQ(Codigos(), (QStringList{"1:A", "5:B", "6:ALFA"}));
  EXPECT_EQ(p->Codigo->Text(), QString());
  EXPECT_EQ(Teclado::Foco(), p->Codigo->Edicion);
}

TEST_P(Grabacion, RegistroLeidoSeModificaSinTocarLasColumnasSinControl) {
  p->Codigo->Foco();
  // Typed over the proposed 6. Leaving the field reads record 5, which turns the save from an
  // insertion into a change.
  Teclado::Teclear(QStringLiteral("5"));
  Teclado::Salir();
  ASSERT_FALSE(p->Barra1->Insertar);
  // Excludes the field from the save: the screen holds 99, but the stored 42 must survive.
  p->Numero->setNoGrabar(true);
  p->Numero->setValor(99);
  p->Nombre->Foco();
  Teclado::Teclear(QStringLiteral("O'Brien"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  const QList<QVariantMap> filas = Filas();
  // Still two records, so the existing one was changed and none added.
  ASSERT_EQ(filas.size(), 2);
  // Every engine stores the text as typed, apostrophe included; a column
  // left out keeps its value.
  EXPECT_EQ(filas.last().value("NOM").toString().trimmed(), QStringLiteral("O'Brien"));
  EXPECT_EQ(filas.last().value("IMP").toDouble(), 12.5);
  EXPECT_EQ(filas.last().value("NUM").toInt(), 42);
  EXPECT_EQ(Cambios(), QStringList{QStringLiteral("1 EMP1 1 DUVURO 401 5,,,,,")});
  EXPECT_EQ(p->Codigo->Text(), QStringLiteral("6"));
}

TEST_P(Grabacion, CampoObligatorioVacioNoGrabaYLoSenala) {
  // Goes straight to the amount, leaving the required name empty.
  p->Importe->Foco();
  Teclado::Teclear(QStringLiteral("3"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Faltan datos para grabar registro|")});
  // The focus moves from the amount to the field that lacks data, and the amount already typed is
  // kept.
  EXPECT_EQ(Teclado::Foco(), p->Nombre->Edicion);
  EXPECT_EQ(Codigos(), (QStringList{"1:A", "5:B"}));
  EXPECT_TRUE(Cambios().isEmpty());
  EXPECT_EQ(p->Importe->Valor().toDouble(), 3.0);
  EXPECT_EQ(despues, 0);
  EsperarBarraLibre();
}

TEST_P(Grabacion, VetoDeLaPantallaNoGrabaNadaNiAvisa) {
  // The handler refuses through its reference argument. The bar then stops silently, since giving
  // a reason is left to the screen.
  p->Barra1->OnAntesdeGrabar = [](QObject*, bool& NoGrabar) { NoGrabar = true; };
  TeclearYGrabar(QStringLiteral("ALFA"), QStringLiteral("7"));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Codigos(), (QStringList{"1:A", "5:B"}));
  EXPECT_TRUE(Cambios().isEmpty());
  EXPECT_EQ(p->Codigo->Text(), QStringLiteral("6"));
  EXPECT_EQ(p->Nombre->Text(), QStringLiteral("ALFA"));
  EXPECT_EQ(p->Importe->Valor().toDouble(), 7.0);
  EsperarBarraLibre();
}

TEST_P(Grabacion, ErrorDelMotorDeshaceTodaLaGrabacionYLoMuestra) {
  // The screen's own write on the company's connection is refused (the
  // key 5 exists) after the master record was written.
  p->Barra1->OnGrabar = [](QObject*) {
    // The separator ÿ splits the record text into its columns, here code 5 and name OTRO.
    InsertarRegistroMemo(401, QStringLiteral("5\u00FFOTRO"), QString(), QString());
  };
  TeclearYGrabar(QStringLiteral("ALFA"), QStringLiteral("1"));
  ASSERT_EQ(Mensajes().mostrados.size(), 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Mensajes().mostrados.first().tipo, TMensajeMostrado::Aviso);
  // The wording comes from the engine and differs between them, so only its presence is checked.
  EXPECT_FALSE(Mensajes().mostrados.first().linea1.isEmpty());
  EXPECT_EQ(Codigos(), (QStringList{"1:A", "5:B"}));
  EXPECT_TRUE(Cambios().isEmpty());
  EXPECT_EQ(despues, 0);
  // The values stay to be saved again.
  EXPECT_TRUE(p->Barra1->Insertar);
  EXPECT_EQ(p->Nombre->Text(), QStringLiteral("ALFA"));
  EsperarBarraLibre();
  p->Barra1->OnGrabar = nullptr;
  Mensajes().Limpiar();
  // Saving again with the same code 6 works only if the failed attempt left neither its record nor
  // an open transaction behind.
  EXPECT_TRUE(p->Barra1->Grabacion());
  EXPECT_EQ(Codigos(), (QStringList{"1:A", "5:B", "6:ALFA"}));
}

TEST_P(Grabacion, LoEscritoAntesDelRegistroVaEnSuTransaccionYNoCorreTrasUnVeto) {
  // Before the master record the screen writes a record of its own; the
  // master's write then fails (key 5 taken by the screen's write).
  int escritos = 0;
  p->Barra1->OnAntesdeEscribir = [&](QObject*) {
    ++escritos;
    // Code 9 is free, so this write succeeds by itself. Its absence at the end shows that it is
    // undone together with the refused one.
    InsertarRegistroMemo(401, QStringLiteral("9\u00FFPREVIO"), QString(), QString());
    InsertarRegistroMemo(401, QStringLiteral("5\u00FFOTRO"), QString(), QString());
  };
  TeclearYGrabar(QStringLiteral("ALFA"), QStringLiteral("1"));
  EXPECT_EQ(escritos, 1);
  ASSERT_EQ(Mensajes().mostrados.size(), 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Codigos(), (QStringList{"1:A", "5:B"}));
  EsperarBarraLibre();
  // A veto stops the save before it.
  Mensajes().Limpiar();
  p->Barra1->OnAntesdeGrabar = [](QObject*, bool& NoGrabar) { NoGrabar = true; };
  EXPECT_FALSE(p->Barra1->Grabacion());
  // The count stays at 1: the veto is asked for before this handler would run.
  EXPECT_EQ(escritos, 1);
}

TEST_P(Grabacion, DerechosRetiradosTrasAbrirLaPantallaSeLeenAlGrabar) {
  ASSERT_TRUE(p->Barra1->Icono(p->Barra1->BotonGrabar)->isEnabled());
  // Rights are changed behind the open screen, whose save button is still enabled. The asterisk in
  // GRA is what withdraws saving for this user, program and file.
  comun->Conexion()->Ejecutar(QStringLiteral("INSERT INTO VZK013 (USU,PRO,FIC,GRA,BOR) VALUES (?,?,?,?,?)"),
                              {1, QStringLiteral("DUVURO"), 401, QStringLiteral("*"), QStringLiteral(" ")});
  TeclearYGrabar(QStringLiteral("ALFA"), QStringLiteral("1"));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("El usuario no tiene autorizada la grabación de este fichero|")});
  EXPECT_EQ(Codigos(), (QStringList{"1:A", "5:B"}));
  EXPECT_TRUE(Cambios().isEmpty());
  EXPECT_EQ(p->Nombre->Text(), QStringLiteral("ALFA"));
}

TEST_P(Grabacion, CodigoGrabadoDesdeOtroTerminalTomaElSiguiente) {
  // Takes code 6 after this screen has already proposed it.
  e->OtroPuesto(401, QStringLiteral("INSERT INTO %1 (COD, NOM) VALUES (?, ?)"), {6, QStringLiteral("OTRO")});
  Mensajes().Responder(true);
  TeclearYGrabar(QStringLiteral("ALFA"), QStringLiteral("1"));
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{QStringLiteral("Un registro con ese código ha sido grabado desde otro terminal|"
                                        "¿Desea que el programa localice otro código?"),
                         QStringLiteral("El programa ha asignado como nuevo código el número 7|")}));
  // The other workstation's record is left as it was, and this one moves to 7, the next after the
  // highest.
  EXPECT_EQ(Codigos(), (QStringList{"1:A", "5:B", "6:OTRO", "7:ALFA"}));
  // The log names the code finally used, not the one first proposed.
  EXPECT_EQ(Cambios(), QStringList{QStringLiteral("1 EMP1 1 DUVURO 401 7,,,,,")});
  EXPECT_EQ(p->Codigo->Text(), QStringLiteral("8"));
}

TEST_P(Grabacion, CodigoOcupadoRechazadoNoGrabaYDejaLosValores) {
  e->OtroPuesto(401, QStringLiteral("INSERT INTO %1 (COD, NOM) VALUES (?, ?)"), {6, QStringLiteral("OTRO")});
  Mensajes().Responder(false);
  TeclearYGrabar(QStringLiteral("ALFA"), QStringLiteral("1"));
  EXPECT_EQ(Codigos(), (QStringList{"1:A", "5:B", "6:OTRO"}));
  EXPECT_TRUE(Cambios().isEmpty());
  // After a no, the taken code and the typed values stay on screen, and nothing is written or
  // logged.
  EXPECT_EQ(p->Codigo->Text(), QStringLiteral("6"));
  EXPECT_EQ(p->Nombre->Text(), QStringLiteral("ALFA"));
  EsperarBarraLibre();
}

TEST_P(Grabacion, ElRegistroDeCambiosNoPisaLoQueOtroPuestoAnoto) {
  // Occupies entry 1 of the log, so the save has to number its own entry 2 instead of reusing 1.
  comun->Conexion()->Ejecutar(QStringLiteral("INSERT INTO VZK015 (COD,USU,OPE,FIC,CLA1) VALUES (?,?,?,?,?)"),
                              {1, 2, 2, 401, QStringLiteral("1")});
  TeclearYGrabar(QStringLiteral("ALFA"), QStringLiteral("1"));
  const QList<QVariantList> log = comun->Filas(QStringLiteral("VZK015"));
  ASSERT_EQ(log.size(), 2);
  EXPECT_EQ(log.at(0).at(3).toInt(), 2);
  EXPECT_EQ(log.at(1).at(0).toInt(), 2);
  EXPECT_EQ(CambioRegistrado(log.at(1)), QStringLiteral("1 EMP1 1 DUVURO 401 6,,,,,"));
}

TEST_P(Grabacion, SinUsuarioNiBaseComunNoSeAnotaNada) {
  // First case: the common database is there but no user is set. The record is saved as 6 without
  // a log entry.
  e->App().NumeroUsuario = -1;
  TeclearYGrabar(QStringLiteral("ALFA"), QStringLiteral("1"));
  // The user is restored so that the missing common database is the only reason why the second
  // save logs nothing.
  e->App().NumeroUsuario = 1;
  e->App().HayVZKComun = false;
  p->Nombre->Foco();
  Teclado::Teclear(QStringLiteral("BETA"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Codigos(), (QStringList{"1:A", "5:B", "6:ALFA", "7:BETA"}));
  EXPECT_TRUE(Cambios().isEmpty());
}

TEST_P(Grabacion, AMedianocheLaHoraEsCero) {
  // Forty seconds past midnight is minute 0: the seconds are dropped, and 0 is a valid time in the
  // log.
  FijarReloj(QDateTime(QDate(2024, 3, 16), QTime(0, 0, 40)));
  p->Barra1->RegistrarCambio(2, 401, QStringLiteral("5"), QString(), QString(), QString(), QString(), QString());
  const QList<QVariantList> log = comun->Filas(QStringLiteral("VZK015"));
  ASSERT_EQ(log.size(), 1);
  EXPECT_EQ(log.first().at(1).toInt(), 20240316);
  EXPECT_EQ(log.first().at(2).toInt(), 0);
  // The operation code passed as first argument is stored in this column.
  EXPECT_EQ(log.first().at(5).toInt(), 2);
}

TEST_P(Grabacion, ClaveTomadaEntreLaComprobacionYLaInsercion) {
  // The before-save checks run before the save's transaction opens, so
  // another workstation writes meanwhile on every engine without waiting.
  bool tomada = false;
  p->Barra1->OnAntesdeGrabar = [&](QObject*, bool&) {
    // The other record is written once only. If the handler ran again for the retried save, a
    // second insertion of key 6 would fail on its own.
    if (tomada) return;
    tomada = true;
    e->OtroPuesto(401, QStringLiteral("INSERT INTO %1 (COD, NOM) VALUES (?, ?)"), {6, QStringLiteral("OTRO")});
  };
  Mensajes().Responder(true);
  TeclearYGrabar(QStringLiteral("ALFA"), QStringLiteral("1"));
  // A single question is asked, even though the code was still free when the save began.
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Codigos(), (QStringList{"1:A", "5:B", "6:OTRO", "7:ALFA"}));
  EXPECT_EQ(Cambios(), QStringList{QStringLiteral("1 EMP1 1 DUVURO 401 7,,,,,")});
}

INSTANTIATE_TEST_SUITE_P(Motores, Grabacion, ::testing::Values(mbLocal, mbFirebird), MotorPrueba);

// ---- Composite keys: year, series and number ----

class GrabacionTresClaves : public PantallaTresClaves {};

TEST_P(GrabacionTresClaves, QuedanElEjercicioLaSerieYElSiguienteNumeroConElGridEnElGrabado) {
  b->TodosRegistros = true;
  eje->Foco();
  Teclado::Teclear(QStringLiteral("2014"));
  Teclado::Salir();
  Teclado::Teclear(QStringLiteral("2"));
  Teclado::Salir();
  // The highest number in 2014/2 is 20, so 21 is proposed as soon as year and series are known.
  ASSERT_EQ(cod->Text(), QStringLiteral("21"));
  cod->Foco();
  // Replaces the proposal with a free number below the highest, which separates the record saved
  // from the next code.
  Teclado::Teclear(QStringLiteral("15"));
  Teclado::Salir();
  ASSERT_TRUE(b->Insertar);
  Teclado::Teclear(QStringLiteral("QUINCE"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();

  const QList<QVariantMap> filas = e->Filas(7, QStringLiteral("EJE, SER, COD"));
  ASSERT_EQ(filas.size(), 5);
  // One record sorts before series 2 of 2014 and number 3 follows it, so 15 is at index 2.
  EXPECT_EQ(filas.at(2).value("COD").toInt(), 15);
  EXPECT_EQ(filas.at(2).value("NOM").toString().trimmed(), QStringLiteral("QUINCE"));

  EXPECT_EQ(eje->Valor().toInt(), 2014);
  EXPECT_EQ(ser->Valor().toInt(), 2);
  // Counted from the highest number, 20, and not from the 15 just saved, which would give 16.
  EXPECT_EQ(cod->Valor().toInt(), 21);
  EXPECT_TRUE(b->Insertar);
  EXPECT_EQ(nom->Text(), QString());
  EXPECT_EQ(dser->Valor().toInt(), 2);
  // Narrowed to the year and series whatever TodosRegistros says, on the
  // record saved.
  EXPECT_EQ(FilasGrid(g, 3), (QList<QVariantList>{{2014, 2, 3}, {2014, 2, 15}, {2014, 2, 20}}));
  EXPECT_EQ(b->QueryComun->FieldByName(QStringLiteral("COD"))->AsInteger(), 15);
  EXPECT_FALSE(b->EstaLeyendo());
}

INSTANTIATE_TEST_SUITE_P(Motores, GrabacionTresClaves, ::testing::Values(mbLocal, mbFirebird), MotorPrueba);

}  // namespace
