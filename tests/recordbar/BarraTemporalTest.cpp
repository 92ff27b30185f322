// Record bars over a SQLite working table (the working database is SQLite
// whatever the company's engine): the grid query, the save as an INSERT
// and then an UPDATE by the keys, the statements and their bound values,
// the lines of a detail bar read from a working table; and the switch of
// a bar's subaccount look-up fields to another file.

#include <QDir>
#include <QFile>

#include "app/Aplicacion.h"
#include "app/Fichero.h"
#include "data/RegistrosPrueba.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/SentenciasGrabacion.h"
#include "support/MensajesGuionados.h"
#include "PruebasBarra.h"

namespace {

// Working table 200 (A text 10, B integer, C real, D yes/no, E text 3,
// F memo; key A, B) edited by "Barra1": keys A and B, C an amount, E a
// text, and a grid on A, B, C.
class BarraTemporal : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    temporales = std::make_unique<registros_prueba::TTemporalesPrueba>(e->App());
    for (const QVariantList& fila : QList<QVariantList>{{"X", 1, 10.5, "uno"}, {"X", 2, 20.0, "dos"}, {"Y", 1, 5.0, "tre"}})
      temporales->Sql("INSERT INTO EMP1200 (A, B, C, E) VALUES (?, ?, ?, ?)", fila);
  }
  void Construir(bool ENoGrabar = false) {
    f = std::make_unique<TFormulario>();
    f->resize(600, 400);
    b = new TBarra(f.get(), f.get(), {.Name = QStringLiteral("Barra1")});
    a = new TEntrada(f.get(), f.get(), {.Name = "CampoA", .Left = 10, .Top = 50, .Barra = 1, .Field = "A"});
    n = new TEntrada(f.get(), f.get(),
                     {.Name = "CampoB", .Left = 10, .Top = 80, .Barra = 1, .Field = "B", .Tipo = Entero});
    c = new TEntrada(f.get(), f.get(),
                     {.Name = "CampoC", .Left = 10, .Top = 110, .Barra = 1, .Field = "C", .Tipo = Numero});
    t = new TEntrada(f.get(), f.get(),
                     {.Name = "CampoE", .Left = 10, .Top = 140, .Barra = 1, .Field = "E"});
    t->setNoGrabar(ENoGrabar);
    g = new TTabla(f.get(), f.get(), {.Name = "Grid1", .Top = 180, .Width = 500});
    g->setColumns({{"A", "A"}, {"B", "B"}, {"C", "C"}});
    b->Aplicar({.Name = "Barra1", .Fichero = 200, .Aplicacion = &e->App(), .Botones = BotonesMaestroPrueba(),
                .Grid = g, .CampoClavePrimera = a, .CampoClaveSegunda = n, .CampoFoco = c, .Construir = true});
    f->OnShow = MostrarVentana;
    f->Loaded();
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  void TearDown() override {
    f.reset();
    temporales.reset();
    e.reset();
  }
  int FilasGrid() const { return b->QueryComun ? b->QueryComun->RecordCount() : -1; }
  // A row of the working table as "A/B/C/E".
  QStringList Filas() {
    QStringList r;
    for (const QVariantList& l : temporales->Filas("SELECT A, B, C, E FROM EMP1200 ORDER BY A, B"))
      r << QStringList{l.at(0).toString(), l.at(1).toString(), QString::number(l.at(2).toDouble(), 'g', 17),
                       l.at(3).isNull() ? QStringLiteral("<nulo>") : l.at(3).toString()}
               .join('/');
    return r;
  }
  void Claves(const QString& A, const QString& B) {
    a->Foco();
    Teclado::Teclear(A);
    Teclado::Pulsar(Qt::Key_Return);
    Teclado::Teclear(B);
    Teclado::Pulsar(Qt::Key_Return);
  }

  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> temporales;
  std::unique_ptr<TFormulario> f;
  TBarra* b = nullptr;
  TEntrada *a = nullptr, *n = nullptr, *c = nullptr, *t = nullptr;
  TTabla* g = nullptr;
};

TEST_P(BarraTemporal, ElGridQuedaVacioHastaTeclearLaPrimeraClave) {
  Construir();
  EXPECT_EQ(b->EsParadox, 10);
  EXPECT_EQ(FilasGrid(), 0);
  a->Foco();
  Teclado::Teclear("X");
  Teclado::Pulsar(Qt::Key_Return);
  EXPECT_EQ(FilasGrid(), 2);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

TEST_P(BarraTemporal, GrabaUnaFilaNuevaYDespuesLaModificaPorSusClaves) {
  Construir();
  Claves("Z", "7");
  ASSERT_EQ(Teclado::Foco(), c->Edicion);
  Teclado::Teclear("1234,5");
  Teclado::Pulsar(Qt::Key_Return);
  Teclado::Teclear("abc");
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  // 1234,5 typed with the Spanish separator is stored as the number.
  EXPECT_EQ(Filas(), (QStringList{"X/1/10.5/uno", "X/2/20/dos", "Y/1/5/tre", "Z/7/1234.5/abc"}));

  Claves("X", "2");
  EXPECT_EQ(t->Text().trimmed(), QStringLiteral("dos"));
  c->Foco();
  Teclado::Teclear("3");
  Teclado::Pulsar(Qt::Key_Return);
  t->setValor(QStringLiteral("otr"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Filas(), (QStringList{"X/1/10.5/uno", "X/2/3/otr", "Y/1/5/tre", "Z/7/1234.5/abc"}));
}

TEST_P(BarraTemporal, UnCampoNoGrabarNiSeInsertaNiSeModifica) {
  Construir(true);
  Claves("Z", "7");
  Teclado::Teclear("2");
  t->setValor(QStringLiteral("abc"));
  Teclado::Pulsar(Qt::Key_F1);
  Claves("X", "1");
  t->setValor(QStringLiteral("zzz"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Filas(), (QStringList{"X/1/10.5/uno", "X/2/20/dos", "Y/1/5/tre", "Z/7/2/<nulo>"}));
}

TEST_P(BarraTemporal, UnaGrabacionRechazadaNoEscribeNadaYNoSeDaPorHecha) {
  Construir();
  b->OnAntesdeGrabar = [](QObject*, bool& NoGrabar) { NoGrabar = true; };
  Claves("Z", "7");
  Teclado::Teclear("2");
  EXPECT_FALSE(b->Grabacion());
  EXPECT_EQ(Filas().size(), 3);
  // What was typed stays on screen.
  EXPECT_EQ(a->Text().trimmed(), QStringLiteral("Z"));
  EXPECT_EQ(c->Valor().toDouble(), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Motores, BarraTemporal, ::testing::Values(mbLocal, mbFirebird), MotorPrueba);

// ---- The statements ----

TFichero DefinicionPrueba() {
  TFichero d;
  d.setNombre("EMP1200");
  d.AnadirCampo("A", QString(), tcTexto, true, 3, 1);
  d.AnadirCampo("B", QString(), tcEntero, true, 0, 2);
  d.AnadirCampo("C", QString(), tcNumero, false, 0, 3);
  d.AnadirCampo("F", QString(), tcMemo, false, 0, 4);
  return d;
}

TEST(SentenciasTemporales, InsertaCadaColumnaConSuTipo) {
  const TSentenciaGrabacion s =
      SentenciaInsertarTemporal(DefinicionPrueba(), {{"A", "O'Brien"}, {"B", "0043"}, {"C", "1234,5"}, {"F", "x", true}});
  EXPECT_EQ(s.SQL, "INSERT INTO EMP1200\n(A, B, C, F)\nVALUES (:A, :B, :C, :F)");
  // The text keeps its quote and is cut to its length; the real is bound
  // as a double, whatever the separator it was typed with.
  EXPECT_EQ(s.Valores, (QVariantList{"O'B", qlonglong(43), 1234.5, "x"}));
  EXPECT_EQ(s.Valores.at(2).typeId(), QMetaType::Double);
}

TEST(SentenciasTemporales, ModificaLasColumnasQueNoSonClavePorLasPrimerasClaves) {
  const TSentenciaGrabacion s =
      SentenciaModificarTemporal(DefinicionPrueba(), {{"A", "X"}, {"B", 2}, {"C", 3.25}}, {"X", 2});
  EXPECT_EQ(s.SQL, "UPDATE EMP1200\nSET C=:C\nWHERE A=:A AND B=:B");
  EXPECT_EQ(s.Valores, (QVariantList{3.25, "X", qlonglong(2)}));
  const TSentenciaGrabacion una = SentenciaModificarTemporal(DefinicionPrueba(), {{"C", 1.0}}, {"X"});
  EXPECT_EQ(una.SQL, "UPDATE EMP1200\nSET C=:C\nWHERE A=:A");
}

TEST(SentenciasTemporales, SinClavesOSinColumnasNoHaySentencia) {
  // An UPDATE without its key condition would change every row.
  EXPECT_TRUE(SentenciaModificarTemporal(DefinicionPrueba(), {{"C", 1.0}}, {}).Vacia());
  EXPECT_TRUE(SentenciaModificarTemporal(DefinicionPrueba(), {{"A", "X"}}, {"X"}).Vacia());
  EXPECT_TRUE(SentenciaInsertarTemporal(DefinicionPrueba(), {}).Vacia());
}

TEST(SentenciasTemporales, RutaEIbanVanSiempreComoTexto) {
  EXPECT_EQ(ValorTemporal(12, DefinicionPrueba().GetCampo("B"), true), QVariant("12"));
  EXPECT_EQ(ValorTemporal(QVariant(), DefinicionPrueba().GetCampo("A"), false), QVariant(""));
}

}  // namespace
