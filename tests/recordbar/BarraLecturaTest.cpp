// Leaving a key field and reading the master record, on every engine that
// runs here: the record shown, a new key, another workstation's changes,
// the grid narrowed and the next code proposed, and the check of a new key
// saved meanwhile.

#include <QToolButton>

#include "app/Aplicacion.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/FormularioConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "support/EmpresaPantalla.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"
#include "PantallaFicha.h"
#include "PantallasBarra.h"
#include "support/widgets/Teclado.h"

namespace {

// Number 0 stands for a button the bar does not have. It is answered first, so Icono is not asked
// for icon 0 and a missing button reads as inactive.
bool Activo(TBarra* b, int n) { return n != 0 && b->Icono(n)->isEnabled(); }

std::string Motor(const ::testing::TestParamInfo<TMotorBD>& i) { return NombreMotorPantalla(i.param); }

// Gives each test its own company and shown screen on the engine under test. The codes 1, 3 and 5
// are chosen on purpose: 3 exists with nothing but its key, 9 is free, and the highest being 5
// makes 6 the code proposed for a new record.
class Lectura : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    // The file has to exist before the inserts, and the records before the screen is shown,
    // because the code the screen proposes (6) is worked out from them.
    TPantallaFicha::CrearFichero(*e);
    e->Insertar(401, {{"COD", 1}, {"NOM", "A"}});
    e->Insertar(401, {{"COD", 3}});
    e->Insertar(401, {{"COD", 5}, {"NOM", "B"}, {"IMP", 12.5}, {"FEC", 20150310}, {"NUM", 42}, {"MAR", "*"}});
    p = std::make_unique<TPantallaFicha>();
    // Hooked up before the screen is shown, so the totals expected later (1 after one exit, 2
    // after two) also require that showing it fires no reading event.
    p->Barra1->OnDespuesdeLeer = [this](QObject*) { ++leidos; };
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  void TearDown() override {
    // The screen works on the company's files, so it is destroyed first.
    p.reset();
    e.reset();
  }
  // Types a code into the key and leaves it, as the user does.
  void Teclear(const QString& Codigo) {
    p->Codigo->Foco();
    Teclado::Teclear(Codigo);
    // The tests depend on this exit to start the read; the helper itself makes no call on the bar.
    Teclado::Salir();
  }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TPantallaFicha> p;
  int leidos = 0;
};

TEST_P(Lectura, CodigoExistenteMuestraElRegistro) {
  Teclear(QStringLiteral("5"));
  // The texts of any message shown are streamed into the failure, so an unexpected warning from
  // the engine can be read in the test output.
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(p->Codigo->Valor().toInt(), 5);
  EXPECT_EQ(p->Nombre->Text(), QStringLiteral("B"));
  EXPECT_EQ(p->Importe->Valor().toDouble(), 12.5);
  EXPECT_EQ(p->Fecha->Vf(), 20150310);
  // The column holds the integer 42; the field pads it with zeros to five characters.
  EXPECT_EQ(p->Numero->Text(), QStringLiteral("00042"));
  EXPECT_EQ(p->Marca->Text(), QStringLiteral("*"));
  EXPECT_FALSE(p->Barra1->Insertar);
  EXPECT_FALSE(p->Barra1->EstaLeyendo());
  EXPECT_TRUE(Activo(p->Barra1, p->Barra1->BotonGrabar));
  EXPECT_TRUE(Activo(p->Barra1, p->Barra1->BotonBorrar()));
  EXPECT_EQ(leidos, 1);
  // A finished read moves the focus past the key to the first data field.
  EXPECT_EQ(Teclado::Foco(), p->Nombre->Edicion);
  // The grid stands on the record read.
  ASSERT_NE(p->Barra1->QueryComun, nullptr);
  EXPECT_EQ(p->Barra1->QueryComun->FieldByName(QStringLiteral("COD"))->AsInteger(), 5);
}

// Record 5 is read first to fill the fields. Reading 3 must then blank them, so a value left over
// from 5 would show here; on a fresh screen the empty fields would prove nothing.
TEST_P(Lectura, ColumnasNulasDejanLosCamposVacios) {
  Teclear(QStringLiteral("5"));
  Teclear(QStringLiteral("3"));
  EXPECT_FALSE(p->Barra1->Insertar);
  EXPECT_EQ(p->Nombre->Text(), QString());
  EXPECT_EQ(p->Importe->Text(), QString());
  // A null amount shows as empty text, yet its value still converts to 0.0, so the text is what
  // tells null from zero.
  EXPECT_EQ(p->Importe->Valor().toDouble(), 0.0);
  EXPECT_EQ(p->Fecha->Text(), QString());
  EXPECT_EQ(p->Numero->Text(), QString());
  EXPECT_EQ(p->Marca->Text(), QString());
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

// A key that is not found keeps the typed code, clears what record 5 left and turns Insertar on.
// Saving is then offered and deleting is not, since there is no record to delete.
TEST_P(Lectura, CodigoNuevoDejaLosCamposVaciosYGrabarActivo) {
  Teclear(QStringLiteral("5"));
  Teclear(QStringLiteral("9"));
  EXPECT_TRUE(p->Barra1->Insertar);
  EXPECT_EQ(p->Codigo->Text(), QStringLiteral("9"));
  EXPECT_EQ(p->Nombre->Text(), QString());
  EXPECT_EQ(p->Numero->Text(), QString());
  EXPECT_TRUE(Activo(p->Barra1, p->Barra1->BotonGrabar));
  EXPECT_FALSE(Activo(p->Barra1, p->Barra1->BotonBorrar()));
  // The event after reading fires for the key not found as well: once for 5 and once for 9.
  EXPECT_EQ(leidos, 2);
  EXPECT_FALSE(p->Barra1->EstaLeyendo());
  EXPECT_EQ(Teclado::Foco(), p->Nombre->Edicion);
}

// Going back to a key must query the engine again and not reuse rows fetched earlier, both for a
// changed record and for one that did not exist when the screen opened.
TEST_P(Lectura, LoQueOtroPuestoCambiaSeLeeDeNuevo) {
  Teclear(QStringLiteral("5"));
  ASSERT_EQ(p->Nombre->Text(), QStringLiteral("B"));
  // Moves off record 5, so that typing 5 again is a real change of key and not an exit with the
  // same value.
  Teclear(QStringLiteral("1"));
  e->OtroPuesto(401, QStringLiteral("UPDATE %1 SET NOM = ? WHERE COD = ?"), {QStringLiteral("Z"), 5});
  e->OtroPuesto(401, QStringLiteral("INSERT INTO %1 (COD, NOM) VALUES (?, ?)"), {7, QStringLiteral("N")});
  Teclear(QStringLiteral("5"));
  EXPECT_EQ(p->Nombre->Text(), QStringLiteral("Z"));
  Teclear(QStringLiteral("7"));
  EXPECT_FALSE(p->Barra1->Insertar);
  EXPECT_EQ(p->Nombre->Text(), QStringLiteral("N"));
}

// A handler that sets its flag stops LecturaMaestro before it touches the screen: the typed name
// "X" survives, the event after reading does not fire, and the reading state is not left on.
TEST_P(Lectura, AntesDeLeerPuedeImpedirLaLectura) {
  p->Barra1->OnAntesdeLeer = [](QObject*, bool& NoLeer) { NoLeer = true; };
  p->Codigo->setValor(5);
  p->Nombre->setText(QStringLiteral("X"));
  p->Barra1->LecturaMaestro();
  EXPECT_EQ(leidos, 0);
  EXPECT_FALSE(p->Barra1->EstaLeyendo());
  EXPECT_EQ(p->Nombre->Text(), QStringLiteral("X"));
}

// The bar's own NoLeer differs from the handler's flag in the test above. Here the exit runs to
// its end and the event after reading fires, but the record is not looked up, so existing key 5 is
// treated as new with empty fields.
TEST_P(Lectura, NoLeerDaLaClaveExistentePorNueva) {
  p->Barra1->NoLeer = true;
  Teclear(QStringLiteral("5"));
  EXPECT_TRUE(p->Barra1->Insertar);
  EXPECT_EQ(p->Codigo->Valor().toInt(), 5);
  EXPECT_EQ(p->Nombre->Text(), QString());
  EXPECT_EQ(leidos, 1);
}

// With the table gone the read fails. The result is neither "found" nor an ordinary new key:
// Insertar is on, but saving stays off and the event after reading is not fired, unlike the new
// key 9 above.
TEST_P(Lectura, FalloDelMotorAvisaYNoDaElRegistroPorExistente) {
  e->OtroPuesto(401, QStringLiteral("DROP TABLE %1"));
  Teclear(QStringLiteral("5"));
  // Stops the test here if no message came, because first() on an empty list is not allowed.
  ASSERT_EQ(Mensajes().mostrados.size(), 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Mensajes().mostrados.first().tipo, TMensajeMostrado::Aviso);
  EXPECT_TRUE(p->Barra1->Insertar);
  EXPECT_FALSE(p->Barra1->EstaLeyendo());
  EXPECT_FALSE(Activo(p->Barra1, p->Barra1->BotonGrabar));
  EXPECT_EQ(leidos, 0);
}

// ---- A new key saved meanwhile by another workstation ----

TEST_P(Lectura, ClaveLibreSigueSinPreguntar) {
  // The checks of a taken key below depend on this proposal: they save code 6 from the other
  // workstation while the screen still shows it.
  ASSERT_EQ(p->Codigo->Text(), QStringLiteral("6"));
  EXPECT_TRUE(p->Barra1->ComprobarClaveNueva());
  EXPECT_TRUE(Mensajes().mostrados.isEmpty());
}

// The other workstation takes 6, so the highest code becomes 6 and the bar moves on to 7. The
// buffered lines (6, 2) and (6, 1) must follow and come out as (7, 1) and (7, 2).
TEST_P(Lectura, ClaveOcupadaConUltimoTomaElSiguienteCodigoYSusLineas) {
  // A detail bar whose buffered lines go with the new code.
  auto* detalle = new TBarra(p.get(), p.get(), {.Name = QStringLiteral("Barra2")});
  auto* clave = new TEntrada(p.get(), p.get(), {.Name = QStringLiteral("Cabecera"), .Barra = 2,
                                                .TipodeBarra = Detalle, .Field = QStringLiteral("COD"),
                                                .Tipo = Entero});
  // The two bars are linked in both directions: the detail names its master here and the master is
  // given the detail next. The link comes before FicheroDetalle(1) is asked for the buffer of that
  // detail.
  detalle->Aplicar({.Name = QStringLiteral("Barra2"), .TipoBarra = Detalle1, .BarraRelacionada1 = p->Barra1,
                    .CampoClavePrimera = clave});
  p->Barra1->setBarraRelacionada(1, detalle);
  TClientDataSet* buffer = p->Barra1->FicheroDetalle(1);
  buffer->AddFieldDef(QStringLiteral("COD"), ftInteger);
  buffer->AddFieldDef(QStringLiteral("LIN"), ftInteger);
  // COD is part of this index, so renumbering a line also changes its place in the order. Having
  // two lines makes one that was skipped or lost show up.
  buffer->AddPrimaryIndex(QStringLiteral("COD;LIN"));
  buffer->CreateDataSet();
  // Inserted in reverse, so the order expected at the end has to come from the index and not from
  // the order of insertion.
  for (int lin : {2, 1}) {
    buffer->Insert();
    buffer->FieldByName(QStringLiteral("COD"))->setValue(6);
    buffer->FieldByName(QStringLiteral("LIN"))->setValue(lin);
    buffer->Post();
  }

  e->OtroPuesto(401, QStringLiteral("INSERT INTO %1 (COD, NOM) VALUES (?, ?)"), {6, QStringLiteral("OTRO")});
  // The answer is set beforehand because the question is asked inside ComprobarClaveNueva, which
  // does not return until it has one.
  Mensajes().Responder(true);
  EXPECT_TRUE(p->Barra1->ComprobarClaveNueva());
  const QList<TMensajeMostrado> confirmaciones = Mensajes().Confirmaciones();
  ASSERT_EQ(confirmaciones.size(), 1);
  EXPECT_EQ(confirmaciones.first().linea1, QStringLiteral("Un registro con ese código ha sido grabado desde otro terminal"));
  EXPECT_EQ(confirmaciones.first().linea2, QStringLiteral("¿Desea que el programa localice otro código?"));
  EXPECT_TRUE(confirmaciones.first().botonSi);
  // Nothing follows the "|" because this message has just a first line; the message in
  // ClaveOcupadaSinUltimoPideOtroCodigo has text on both sides of it.
  EXPECT_EQ(Mensajes().Textos().last(), QStringLiteral("El programa ha asignado como nuevo código el número 7|"));
  EXPECT_EQ(p->Codigo->Text(), QStringLiteral("7"));
  // The detail bar's own key field takes the new code too, not just its buffered lines.
  EXPECT_EQ(clave->Valor().toInt(), 7);
  QList<QVariantList> lineas;
  for (buffer->First(); !buffer->Eof(); buffer->Next())
    lineas << QVariantList{buffer->FieldByName(QStringLiteral("COD"))->AsInteger(),
                           buffer->FieldByName(QStringLiteral("LIN"))->AsInteger()};
  EXPECT_EQ(lineas, (QList<QVariantList>{{7, 1}, {7, 2}}));
}

// Refusing another code makes the check return false, so the save does not go on. The user's code
// and typed name stay as they were, and no second message follows the question.
TEST_P(Lectura, ClaveOcupadaSinAceptarOtroCodigoNoSigue) {
  e->OtroPuesto(401, QStringLiteral("INSERT INTO %1 (COD) VALUES (?)"), {6});
  p->Nombre->setText(QStringLiteral("MIO"));
  Mensajes().Responder(false);
  EXPECT_FALSE(p->Barra1->ComprobarClaveNueva());
  EXPECT_EQ(p->Codigo->Text(), QStringLiteral("6"));
  EXPECT_EQ(p->Nombre->Text(), QStringLiteral("MIO"));
  EXPECT_EQ(Mensajes().mostrados.size(), 1);
}

// Without Ultimo the bar does not assign codes, so there is nothing to ask: one message tells the
// user to choose another code, and 6 stays in the field.
TEST_P(Lectura, ClaveOcupadaSinUltimoPideOtroCodigo) {
  p->Barra1->setUltimo(false);
  e->OtroPuesto(401, QStringLiteral("INSERT INTO %1 (COD) VALUES (?)"), {6});
  EXPECT_FALSE(p->Barra1->ComprobarClaveNueva());
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({QStringLiteral("Un registro con ese código ha sido grabado desde otro terminal|"
                                        "Deberá asignar un nuevo código")}));
  EXPECT_EQ(p->Codigo->Text(), QStringLiteral("6"));
}

INSTANTIATE_TEST_SUITE_P(Motores, Lectura, ::testing::Values(mbLocal, mbFirebird), Motor);

// ---- Composite keys: year and number, with a detail bar of lines ----

class ClaveCompuesta : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->CrearFichero(7, {Definicion("EJE", ftInteger), Definicion("COD", ftInteger), Definicion("NOM", ftString, 30)},
                    {"EJE", "COD"});
    // The highest number of all is 9, in 2015, but the highest of 2014 is 7. Proposing 8 for 2014
    // therefore proves the count is kept within the first key; a count over the whole file would
    // give 10.
    for (auto [eje, cod] : {std::pair{2014, 3}, std::pair{2014, 7}, std::pair{2015, 9}})
      e->Insertar(7, {{"EJE", eje}, {"COD", cod}, {"NOM", "x"}});

    f = std::make_unique<TFormulario>();
    f->resize(600, 400);
    b = new TBarra(f.get(), f.get(), {.Name = QStringLiteral("Barra1")});
    d = new TBarra(f.get(), f.get(), {.Name = QStringLiteral("Barra2")});
    eje = new TEntrada(f.get(), f.get(), {.Name = "Eje", .Top = 50, .Barra = 1, .Field = "EJE", .Tipo = Entero});
    cod = new TEntrada(f.get(), f.get(),
                       {.Name = "Cod", .Top = 80, .Barra = 1, .Ceros = true, .Field = "COD", .Tipo = Entero,
                        .LongitudEdit = 4});
    nom = new TEntrada(f.get(), f.get(), {.Name = "Nom", .Top = 110, .Barra = 1, .Field = "NOM"});
    // Builds the detail bar's fields, which differ just in name, column, height and zero padding.
    // They repeat the master's two keys and add the line number as a third.
    auto linea = [this](const char* nombre, const char* campo, int top, bool ceros) {
      return new TEntrada(f.get(), f.get(),
                          {.Name = nombre, .Left = 300, .Top = top, .Barra = 2, .TipodeBarra = Detalle,
                           .Ceros = ceros, .Field = campo, .Tipo = Entero, .LongitudEdit = 4});
    };
    deje = linea("DEje", "EJE", 50, false);
    dcod = linea("DCod", "COD", 80, true);
    dlin = linea("DLin", "LIN", 110, false);
    g = new TTabla(f.get(), f.get(), {.Name = "Grid1", .Top = 180, .Width = 500});
    g->setColumns({{"EJE", "Ej."}, {"COD", "Nº"}});
    // Both bars are constructed before either is configured, because each one names the other as
    // its related bar.
    b->Aplicar({.Name = "Barra1", .Fichero = 7, .Botones = BotonesMaestroPrueba(), .BarraRelacionada1 = d,
                .Grid = g, .CampoClavePrimera = eje, .CampoClaveSegunda = cod, .Ultimo = true, .Construir = true});
    d->Aplicar({.Name = "Barra2", .Botones = BotonesDetallePrueba(), .TipoBarra = Detalle1, .BarraRelacionada1 = b,
                .CampoClavePrimera = deje, .CampoClaveSegunda = dcod, .CampoClaveTercera = dlin, .Ultimo = true,
                .Construir = true});
    b->OnNuevo = [this](QObject*) { ++nuevos; };
    f->OnShow = MostrarVentana;
    f->Loaded();
    ASSERT_TRUE(MostrarActiva(f.get()));
    // Showing the screen may already start a new record, so counting begins after it and the tests
    // see just what their own exits cause.
    nuevos = 0;
  }
  void TearDown() override {
    f.reset();
    e.reset();
  }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TFormulario> f;
  // These point to objects created on the form and are not deleted here, so they must not be used
  // once TearDown has destroyed it.
  TBarra *b = nullptr, *d = nullptr;
  TEntrada *eje = nullptr, *cod = nullptr, *nom = nullptr, *deje = nullptr, *dcod = nullptr, *dlin = nullptr;
  TTabla* g = nullptr;
  int nuevos = 0;
};

// No focus field is given to the bar, so it falls back on the last key, the one the user types,
// and not on the first.
TEST_P(ClaveCompuesta, LaClaveTecleadaEsElCampoFocoSinOtroIndicado) { EXPECT_EQ(b->CampoFoco(), cod); }

TEST_P(ClaveCompuesta, PrimeraClaveAcotaLaRejillaYProponeElNumero) {
  eje->setValor(2014);
  b->SalidaCampoClave(1, eje);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(FilasGrid(g, 2), (QList<QVariantList>{{2014, 3}, {2014, 7}}));
  EXPECT_EQ(cod->Text(), QStringLiteral("0008"));
  EXPECT_TRUE(Activo(b, b->BotonGrabar));
  EXPECT_EQ(nuevos, 1);
  EXPECT_EQ(Teclado::Foco(), cod->Edicion);
  EXPECT_EQ(deje->Valor().toInt(), 2014);
  EXPECT_EQ(dcod->Text(), QStringLiteral("0008"));
  EXPECT_EQ(dlin->Valor().toInt(), 1);
  EXPECT_FALSE(b->EstaLeyendo());
}

TEST_P(ClaveCompuesta, SegundaClaveLeeElRegistro) {
  eje->setValor(2014);
  b->SalidaCampoClave(1, eje);
  cod->setValor(7);
  b->SalidaCampoClave(2, cod);
  EXPECT_FALSE(b->Insertar);
  EXPECT_EQ(nom->Text(), QStringLiteral("x"));
  EXPECT_EQ(cod->Text(), QStringLiteral("0007"));
  EXPECT_EQ(dcod->Valor().toInt(), 7);
  // The detail bar stands on a new line: the next line number of the
  // record's lines (none loaded here).
  EXPECT_EQ(dlin->Valor().toInt(), 1);
  cod->setValor(12);
  b->SalidaCampoClave(2, cod);
  EXPECT_TRUE(b->Insertar);
  EXPECT_EQ(nom->Text(), QString());
  EXPECT_EQ(dcod->Valor().toInt(), 12);
  EXPECT_EQ(dlin->Valor().toInt(), 1);
}

// primera is the value put in key 1, desdeConsulta makes a look-up window the sender of the exit
// instead of the field, and sigue says whether the exit is expected to go on to a new record.
struct CasoVacia {
  const char* nombre;
  QVariant primera;
  bool desdeConsulta;
  bool sigue;
};
INSTANTIATE_TEST_SUITE_P(Motores, ClaveCompuesta, ::testing::Values(mbLocal, mbFirebird), Motor);

// Key 1 empty: the exit stops on it, unless the look-up window starts it.
class PrimeraClaveVacia : public ::testing::TestWithParam<CasoVacia> {};

TEST_P(PrimeraClaveVacia, DetieneLaSalidaEnLaPrimeraClave) {
  TEmpresaPantalla e(mbLocal);
  e.CrearFichero(7, {Definicion("EJE", ftString, 4), Definicion("SER", ftInteger), Definicion("COD", ftInteger)},
                 {"EJE", "SER", "COD"});
  TFormulario f;
  auto* b = new TBarra(&f, &f, {.Name = QStringLiteral("Barra1")});
  auto* eje = new TEntrada(&f, &f, {.Name = "Eje", .Top = 50, .Barra = 1, .Field = "EJE"});
  auto* ser = new TEntrada(&f, &f, {.Name = "Ser", .Top = 80, .Barra = 1, .Field = "SER", .Tipo = Entero});
  auto* cod = new TEntrada(&f, &f, {.Name = "Cod", .Top = 110, .Barra = 1, .Field = "COD", .Tipo = Entero});
  b->Aplicar({.Name = "Barra1", .Fichero = 7, .Botones = BotonesMaestroPrueba(), .CampoClavePrimera = eje,
              .CampoClaveSegunda = ser, .CampoClaveTercera = cod, .Ultimo = true, .Construir = true});
  int nuevos = 0;
  b->OnNuevo = [&nuevos](QObject*) { ++nuevos; };
  f.OnShow = MostrarVentana;
  f.Loaded();
  ASSERT_TRUE(MostrarActiva(&f));
  // The focus starts on the third key, so finding it on the first one at the end shows that the
  // bar moved it there.
  cod->Foco();
  eje->setValor(GetParam().primera);
  ser->setValor(3);
  TFormularioConsulta consulta;
  // The exit is of key 2, yet it is key 1 that is checked. The cast gives both branches of the
  // conditional a common type, as the window and the field are otherwise unrelated pointers.
  b->SalidaCampoClave(2, GetParam().desdeConsulta ? static_cast<QObject*>(&consulta) : ser);
  EXPECT_FALSE(b->EstaLeyendo());
  EXPECT_EQ(nuevos, GetParam().sigue ? 1 : 0);
  // The file has no records, so the first number proposed is 1. When the exit stops, no number is
  // proposed.
  EXPECT_EQ(cod->Text(), GetParam().sigue ? QStringLiteral("1") : QString());
  if (!GetParam().sigue) {
    EXPECT_EQ(Teclado::Foco(), eje->Edicion);
  }
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

// Two spaces count as empty and stop the exit, an empty text sent from the look-up window goes on,
// and "A" goes on in the normal way.
INSTANTIATE_TEST_SUITE_P(Casos, PrimeraClaveVacia,
                         ::testing::Values(CasoVacia{"EnBlanco", QStringLiteral("  "), false, false},
                                           CasoVacia{"DesdeLaConsulta", QStringLiteral(""), true, true},
                                           CasoVacia{"Escrita", QStringLiteral("A"), false, true}),
                         [](const ::testing::TestParamInfo<CasoVacia>& i) { return std::string(i.param.nombre); });

// In an integer key 0 is not a code: leaving the field with it returns the focus there and starts
// no new record.
TEST(ClaveEnteraCero, CuentaComoVacia) {
  TEmpresaPantalla e(mbLocal);
  TPantallaFicha::CrearFichero(e);
  TPantallaFicha p;
  ASSERT_TRUE(MostrarActiva(&p));
  // Taken after showing, which may have started a record already, so the comparison covers just
  // the exit below.
  const int nuevos = p.nuevos;
  p.Nombre->Foco();
  p.Codigo->setValor(0);
  p.Barra1->SalidaCampoClave(1, p.Codigo);
  EXPECT_EQ(Teclado::Foco(), p.Codigo->Edicion);
  EXPECT_EQ(p.nuevos, nuevos);
  EXPECT_TRUE(p.Barra1->Insertar);
}

// A dataset bar with two keys: every exit filters on the first field.
TEST(BarraDataSet, DosClavesFiltranPorLaPrimera) {
  // Declared before the form so that it is destroyed after it, since the bar on the form is
  // configured with its address.
  TAplicacion a;
  TFormulario f;
  auto* datos = new TClientDataSet(&f);
  datos->AddFieldDef(QStringLiteral("SER"), ftString, 4);
  datos->AddFieldDef(QStringLiteral("NUM"), ftInteger);
  datos->AddPrimaryIndex(QStringLiteral("SER;NUM"));
  datos->CreateDataSet();
  // The apostrophe in "A'B" would end a quoted text early in a filter that did not escape it.
  // Numbers 1 and 3 carry it; number 2, under "A", must be left out.
  for (auto [ser, num] : {std::pair{"A'B", 1}, std::pair{"A", 2}, std::pair{"A'B", 3}}) {
    datos->Insert();
    datos->FieldByName(QStringLiteral("SER"))->setValue(QString::fromUtf8(ser));
    datos->FieldByName(QStringLiteral("NUM"))->setValue(num);
    datos->Post();
  }
  auto* b = new TBarra(&f, &f, {.Name = QStringLiteral("Barra1")});
  auto* ser = new TEntrada(&f, &f, {.Name = "Ser", .Top = 50, .Barra = 1, .Field = "SER"});
  auto* num = new TEntrada(&f, &f, {.Name = "Num", .Top = 80, .Barra = 1, .Field = "NUM", .Tipo = Entero});
  b->FicheroDataSet = datos;
  b->Aplicar({.Name = "Barra1", .Aplicacion = &a, .Botones = BotonesMaestroPrueba(), .CampoClavePrimera = ser,
              .CampoClaveSegunda = num, .Construir = true});
  f.Loaded();
  b->Inicializar(false, false);
  ser->setValor(QStringLiteral("A'B"));
  b->SalidaCampoClave(1, ser);
  QList<int> vistos;
  // Walking the dataset meets just the rows the filter lets through, in the order of its index.
  for (datos->First(); !datos->Eof(); datos->Next()) vistos << datos->FieldByName(QStringLiteral("NUM"))->AsInteger();
  EXPECT_EQ(vistos, QList<int>({1, 3}));
  num->setValor(3);
  b->SalidaCampoClave(2, num);
  EXPECT_FALSE(b->Insertar);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

}  // namespace

