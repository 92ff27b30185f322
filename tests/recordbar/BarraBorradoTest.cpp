// Deleting a master record through the fixture screens on every engine that
// runs here: the question, the record deleted and logged after the commit,
// the bar cleared with the upper keys back and the grid without the
// record; a refusal, the user's rights read at the delete and an engine
// error write nothing.

#include <QApplication>

#include "app/Aplicacion.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "support/MensajesGuionados.h"
#include "PantallaFicha.h"
#include "PruebasBarra.h"

namespace {

class Borrado : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    TPantallaFicha::CrearFichero(*e);
    e->Insertar(401, {{"COD", 1}, {"NOM", "A"}});
    e->Insertar(401, {{"COD", 5}, {"NOM", "B"}});
    comun = ComunConDerechosYCambios(*e);
    p = std::make_unique<TPantallaFicha>();
    p->Barra1->OnBorrar = [this](QObject*) { eventos << QStringLiteral("OnBorrar"); };
    p->Barra1->OnDespuesdeBorrar = [this](QObject*) { eventos << QStringLiteral("OnDespuesdeBorrar"); };
    ASSERT_TRUE(MostrarActiva(p.get()));
    // Record 5 on screen.
    p->Codigo->Foco();
    Teclado::Teclear(QStringLiteral("5"));
    Teclado::Salir();
    ASSERT_EQ(p->Nombre->Text(), QStringLiteral("B"));
  }
  void TearDown() override {
    p.reset();
    comun.reset();
    e.reset();
  }
  QStringList Codigos() {
    QStringList r;
    for (const QVariantMap& f : e->Filas(401, QStringLiteral("COD"))) r << f.value("COD").toString();
    return r;
  }
  QStringList Cambios() {
    QStringList r;
    for (const QVariantList& f : comun->Filas(QStringLiteral("VZK015"))) r << CambioRegistrado(f);
    return r;
  }
  void EsperarSinBorrar() {
    EXPECT_EQ(Codigos(), (QStringList{"1", "5"}));
    EXPECT_TRUE(Cambios().isEmpty());
    EXPECT_EQ(p->Nombre->Text(), QStringLiteral("B"));
    EXPECT_FALSE(p->Barra1->EstaLeyendo());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TComunPrueba> comun;
  std::unique_ptr<TPantallaFicha> p;
  QStringList eventos;
};

TEST_P(Borrado, F2PreguntaBorraAnotaYDejaLaPantallaEnElSiguienteCodigo) {
  Mensajes().Responder(true);
  Teclado::Pulsar(Qt::Key_F2);
  const QList<TMensajeMostrado> preguntas = Mensajes().Confirmaciones();
  ASSERT_EQ(preguntas.size(), 1);
  EXPECT_EQ(preguntas.first().linea1, QStringLiteral("¿Está seguro que desea borrar el registro?"));
  EXPECT_EQ(preguntas.first().linea2, QString());
  EXPECT_FALSE(preguntas.first().botonSi);
  EXPECT_EQ(Mensajes().mostrados.size(), 1) << Mensajes().Textos().join('\n').toStdString();

  EXPECT_EQ(Codigos(), QStringList{"1"});
  EXPECT_EQ(Cambios(), QStringList{QStringLiteral("1 EMP1 2 DUVURO 401 5,,,,,")});
  EXPECT_EQ(eventos, (QStringList{"OnBorrar", "OnDespuesdeBorrar"}));
  EXPECT_EQ(p->Codigo->Text(), QStringLiteral("2"));
  EXPECT_EQ(p->Nombre->Text(), QString());
  EXPECT_EQ(FilasGrid(p->Grid, 1), (QList<QVariantList>{{1}}));
  EXPECT_FALSE(p->Barra1->EstaLeyendo());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_P(Borrado, RespuestaNoNoBorraNada) {
  Mensajes().Responder(false);
  EXPECT_FALSE(p->Barra1->BorradoMaestro(true));
  EsperarSinBorrar();
  EXPECT_TRUE(eventos.isEmpty());
}

TEST_P(Borrado, SinPreguntaBorraDirectamente) {
  EXPECT_TRUE(p->Barra1->BorradoMaestro(false));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Codigos(), QStringList{"1"});
}

TEST_P(Borrado, VetoDeLaPantallaNoBorraNada) {
  p->Barra1->OnAntesdeBorrar = [](QObject*, bool& NoBorrar) { NoBorrar = true; };
  EXPECT_FALSE(p->Barra1->BorradoMaestro(false));
  EsperarSinBorrar();
}

TEST_P(Borrado, DerechosRetiradosTrasAbrirLaPantallaSeLeenAlBorrar) {
  comun->Conexion()->Ejecutar(QStringLiteral("INSERT INTO VZK013 (USU,PRO,FIC,GRA,BOR) VALUES (?,?,?,?,?)"),
                              {1, QStringLiteral("DUVURO"), 401, QStringLiteral(" "), QStringLiteral("*")});
  EXPECT_FALSE(p->Barra1->BorradoMaestro(false));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("El usuario no tiene autorizado el borrado de este fichero|")});
  EsperarSinBorrar();
}

TEST_P(Borrado, ErrorDelMotorDeshaceElBorradoYLoMuestra) {
  // The screen's own write in the delete's transaction is refused (key 1
  // exists) after the master record was deleted.
  p->Barra1->OnBorrar = [](QObject*) { InsertarRegistroMemo(401, QStringLiteral("1\u00FFOTRO"), QString(), QString()); };
  EXPECT_FALSE(p->Barra1->BorradoMaestro(false));
  ASSERT_EQ(Mensajes().mostrados.size(), 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Mensajes().mostrados.first().tipo, TMensajeMostrado::Aviso);
  EsperarSinBorrar();
  // Nothing stuck: the same delete then goes through.
  p->Barra1->OnBorrar = nullptr;
  Mensajes().Limpiar();
  EXPECT_TRUE(p->Barra1->BorradoMaestro(false));
  EXPECT_EQ(Codigos(), QStringList{"1"});
}

TEST_P(Borrado, NoBorrarMaestroDejaElRegistroYAnotaElBorrado) {
  p->Barra1->setNoBorrarMaestro(true);
  EXPECT_TRUE(p->Barra1->BorradoMaestro(false));
  EXPECT_EQ(Codigos(), (QStringList{"1", "5"}));
  EXPECT_EQ(Cambios(), QStringList{QStringLiteral("1 EMP1 2 DUVURO 401 5,,,,,")});
  EXPECT_EQ(eventos, (QStringList{"OnBorrar", "OnDespuesdeBorrar"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, Borrado, ::testing::Values(mbLocal, mbFirebird), MotorPrueba);

// ---- Composite keys ----

class BorradoTresClaves : public PantallaTresClaves {};

TEST_P(BorradoTresClaves, QuedanLasClavesSuperioresElNumeroVacioYElGridSinElBorrado) {
  TeclearClaves(QStringLiteral("20"));
  ASSERT_FALSE(b->Insertar);
  Mensajes().Responder(true);
  Teclado::Pulsar(Qt::Key_F2);

  QStringList quedan;
  for (const QVariantMap& f : e->Filas(7, QStringLiteral("EJE, SER, COD")))
    quedan << QStringLiteral("%1/%2/%3").arg(f.value("EJE").toInt()).arg(f.value("SER").toInt()).arg(f.value("COD").toInt());
  EXPECT_EQ(quedan, (QStringList{"2014/1/4", "2014/2/3", "2015/2/1"}));
  EXPECT_EQ(eje->Valor().toInt(), 2014);
  EXPECT_EQ(ser->Valor().toInt(), 2);
  EXPECT_EQ(dser->Valor().toInt(), 2);
  EXPECT_EQ(cod->Text(), QString());
  EXPECT_EQ(FilasGrid(g, 3), (QList<QVariantList>{{2014, 2, 3}}));
  EXPECT_FALSE(b->EstaLeyendo());
}

TEST_P(BorradoTresClaves, LineaBorradaDelBufferProponeLaSiguienteYMarcaElMaestro) {
  eje->setValor(2014);
  ser->setValor(2);
  cod->setValor(3);
  b->SalidaCampoClave(3, cod);
  ASSERT_FALSE(b->Insertar);
  TClientDataSet* buffer = b->FicheroDetalle(1);
  for (const char* c : {"EJE", "SER", "COD", "LIN"}) buffer->AddFieldDef(QString::fromLatin1(c), ftInteger);
  buffer->AddPrimaryIndex(QStringLiteral("EJE;SER;COD;LIN"));
  buffer->CreateDataSet();
  for (int lin : {1, 2, 5}) {
    buffer->Insert();
    buffer->FieldByName(QStringLiteral("EJE"))->setValue(2014);
    buffer->FieldByName(QStringLiteral("SER"))->setValue(2);
    buffer->FieldByName(QStringLiteral("COD"))->setValue(3);
    buffer->FieldByName(QStringLiteral("LIN"))->setValue(lin);
    buffer->Post();
  }
  d->NuevoDetalle(false);
  EXPECT_EQ(dcod->Valor().toInt(), 3);
  EXPECT_EQ(dlin->Valor().toInt(), 6);

  b->setHayModificacion(false);
  ASSERT_TRUE(buffer->Locate(QStringLiteral("LIN"), 5));
  d->BorradoDetalle();
  EXPECT_EQ(buffer->RecordCount(), 2);
  EXPECT_EQ(dser->Valor().toInt(), 2);
  EXPECT_EQ(dcod->Valor().toInt(), 3);
  EXPECT_EQ(dlin->Valor().toInt(), 3);
  EXPECT_TRUE(b->HayModificacion());
  // Nothing reaches the file before the master is saved.
  EXPECT_EQ(e->Filas(7, QStringLiteral("EJE, SER, COD")).size(), 4);
}

INSTANTIATE_TEST_SUITE_P(Motores, BorradoTresClaves, ::testing::Values(mbLocal, mbFirebird), MotorPrueba);

}  // namespace
