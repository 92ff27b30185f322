// A rich-text memo bound to the record bar, on every engine that runs here:
// its text saved with the record as HTML and read back unchanged, styles
// included; an empty memo saved as an empty column.

#include "app/Aplicacion.h"
#include "controls/Memoria.h"
#include "recordbar/ManejadoresPantalla.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "PantallasBarra.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"
#include "controls/MemoriaPropiedades.h"

#include <QComboBox>

namespace {

std::string Motor(const ::testing::TestParamInfo<TMotorBD>& i) { return NombreMotorPantalla(i.param); }

// "Barra1" on file 402 (COD, NOM, OBS memo; key COD) with the key Codigo,
// Nombre and the memo Observaciones.
class TPantallaMemoria : public TFormulario {
 public:
  // The bar is created with just its name, then the fields, and the full settings are applied
  // last, because they point at Codigo and Nombre, which must exist by then.
  TPantallaMemoria() {
    setObjectName(QStringLiteral("PantallaMemoria"));
    resize(600, 400);
    Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
    Codigo = new TEntrada(this, this,
                          {.Name = QStringLiteral("Codigo"), .Left = 10, .Top = 50, .Barra = 1,
                           .Field = QStringLiteral("COD"), .Tipo = Entero, .Titulo = QStringLiteral("Código")});
    Nombre = new TEntrada(this, this,
                          {.Name = QStringLiteral("Nombre"), .Left = 10, .Top = 80, .Barra = 1,
                           .Field = QStringLiteral("NOM"), .Titulo = QStringLiteral("Nombre")});
    Observaciones = new TMemoria(this, this);
    Observaciones->setName(QStringLiteral("Observaciones"));
    // The memo is tied to its bar by number, as the entries are with .Barra = 1, and to its column
    // by the field name.
    Observaciones->setBarra(1);
    Observaciones->setField(QStringLiteral("OBS"));
    Observaciones->setGeometry(10, 120, 400, 150);
    Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                     .Fichero = 402,
                     .Botones = BotonesMaestroPrueba(),
                     .CampoClavePrimera = Codigo,
                     .CampoFoco = Nombre,
                     .Ultimo = true,
                     .Construir = true});
    OnShow = MostrarVentana;
    OnClose = ConfirmarCierreVentana;
    // Comes last, once the bar has its settings and both handlers are in place.
    Loaded();
  }
  TBarra* Barra1 = nullptr;
  TEntrada* Codigo = nullptr;
  TEntrada* Nombre = nullptr;
  TMemoria* Observaciones = nullptr;
};

// Bold, a colour, accents and a second paragraph, so that a loss of styles, of letters or of the
// line break would each show up.
const QString kTexto = QStringLiteral(
    "<p>Cliente <b>preferente</b>: <span style=\"color:#ff0000;\">pago a 30 días</span></p><p>Segunda línea</p>");

class MemoriaBarra : public ::testing::TestWithParam<TMotorBD> {
 protected:
  // Every test gets its own company with an empty file 402. The messages are cleared afterwards,
  // so those a test finds come from its own screen.
  void SetUp() override {
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->CrearFichero(402,
                    {Definicion("COD", ftInteger), Definicion("NOM", ftString, 40), Definicion("OBS", ftMemo)},
                    {"COD"});
    Mensajes().Limpiar();
  }
  std::unique_ptr<TPantallaMemoria> Abrir() {
    auto p = std::make_unique<TPantallaMemoria>();
    // An expect, because the assert macros return without a value and cannot be used in a function
    // that returns a pointer.
    EXPECT_TRUE(MostrarActiva(p.get()));
    return p;
  }
  // Leaving the key field, not typing in it, is what makes the bar read the record.
  void Leer(TPantallaMemoria& p, const QString& Codigo) {
    p.Codigo->Foco();
    Teclado::Teclear(Codigo);
    Teclado::Salir();
  }
  // Name typed, the memo given its text, and F1 from the name; the memo's
  // text and plain text as they were before the save cleared the screen.
  QStringList Grabar(TPantallaMemoria& p, const QString& Nombre, const QString& Html) {
    p.Nombre->Foco();
    Teclado::Teclear(Nombre);
    p.Observaciones->setHtml(Html);
    // The memo's own text is kept rather than the HTML passed in, since Qt rewrites the markup
    // when it loads it: the saved text has an <html> tag that the source lacks.
    const QStringList antes{p.Observaciones->Text(), p.Observaciones->toPlainText()};
    p.Nombre->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    return antes;
  }
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(MemoriaBarra, SeGrabaComoHTMLYSeLeeIgual) {
  QString guardado, plano;
  {
    auto p = Abrir();
    // On an empty file the screen proposes key 1, the key the record is later read by.
    ASSERT_EQ(p->Codigo->Text(), QStringLiteral("1"));
    const QStringList antes = Grabar(*p, QStringLiteral("ALFA"), kTexto);
    guardado = antes.at(0);
    plano = antes.at(1);
  }
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  const QList<QVariantMap> filas = e->Filas(402, QStringLiteral("COD"));
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(filas.at(0).value("OBS").toString(), guardado);
  EXPECT_TRUE(guardado.contains(QStringLiteral("<html>")));
  EXPECT_EQ(plano, QStringLiteral("Cliente preferente: pago a 30 días\nSegunda línea"));

  // A new screen, the first one having been destroyed with its block, so what it shows can only
  // come from the file.
  auto p = Abrir();
  Leer(*p, QStringLiteral("1"));
  EXPECT_EQ(p->Nombre->Text(), QStringLiteral("ALFA"));
  EXPECT_EQ(p->Observaciones->Text(), guardado);
  EXPECT_EQ(p->Observaciones->toPlainText(), plano);
  // The styles come back with the text.
  QTextCursor c(p->Observaciones->document());
  // A cursor reports the format of the character before it. "preferente" starts at 8, where the
  // cursor would still give the plain space; position 10 is inside the bold word.
  c.setPosition(static_cast<int>(plano.indexOf(QStringLiteral("preferente"))) + 2);
  EXPECT_GE(c.charFormat().fontWeight(), QFont::Bold);
}

TEST_P(MemoriaBarra, TextoPlanoGuardadoSeMuestraTalCual) {
  // Written straight to the file, as text that never went through the memo. Read as HTML, "<sin>"
  // would be taken for a tag and vanish from the plain text.
  e->Insertar(402, {{"COD", 7}, {"NOM", "B"}, {"OBS", "Nota <sin> formato"}});
  auto p = Abrir();
  Leer(*p, QStringLiteral("7"));
  EXPECT_EQ(p->Observaciones->toPlainText(), QStringLiteral("Nota <sin> formato"));
}

// The HTML of an empty Qt document is not an empty string but a full skeleton, so the column stays
// empty only if the save treats an empty memo apart.
TEST_P(MemoriaBarra, MemoVacioQuedaVacio) {
  {
    auto p = Abrir();
    Grabar(*p, QStringLiteral("BETA"), QString());
  }
  const QList<QVariantMap> filas = e->Filas(402, QStringLiteral("COD"));
  ASSERT_EQ(filas.size(), 1);
  // Accepts both a null and an empty string, so the check does not depend on how an engine stores
  // it.
  EXPECT_TRUE(filas.at(0).value("OBS").toString().isEmpty());
  auto p = Abrir();
  Leer(*p, QStringLiteral("1"));
  EXPECT_TRUE(p->Observaciones->document()->isEmpty());
}

TEST_P(MemoriaBarra, F12EnElMemoAbreLosEstilosYLosAplicaALaSeleccion) {
  auto p = Abrir();
  p->Observaciones->Foco();
  Teclado::Teclear(QStringLiteral("rojo"));
  p->Observaciones->selectAll();
  bool abierta = false;
  // Registered before F12 is pressed, because the modal window holds up the key press until it
  // closes.
  AlMostrarseModal([&](QWidget* w) {
    auto* v = qobject_cast<TForm_MemoriaPropiedades*>(w);
    // Leaves just this function on failure, not the test; the flag set after it is what tells the
    // test that the right window came up.
    ASSERT_NE(v, nullptr);
    abierta = true;
    // Entry 1 of the colour list is the red checked below as (255, 0, 0).
    v->Color->setCurrentIndex(1);
    v->Aceptar();
  });
  Teclado::Pulsar(Qt::Key_F12);
  EXPECT_TRUE(abierta);
  QTextCursor c(p->Observaciones->document());
  c.setPosition(2);
  EXPECT_EQ(c.charFormat().foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(p->Observaciones->toPlainText(), QStringLiteral("rojo"));
}

INSTANTIATE_TEST_SUITE_P(Motores, MemoriaBarra, ::testing::Values(mbLocal, mbFirebird), Motor);

}  // namespace
