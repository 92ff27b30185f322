// Deleting the record of a bar over a SQLite working table: by the first
// key columns of its definition, a real-valued key bound as a real, so
// only the record on screen goes.

#include "app/Aplicacion.h"
#include "app/Fichero.h"
#include "support/RegistrosPrueba.h"
#include "support/MensajesGuionados.h"
#include "PruebasBarra.h"

namespace {

// Deletes records through a bar whose table is a SQLite working table and compares the rows left.
// SetUp fills T99001, describes its columns in definicion, ties the bar's two key entries to COD
// and IMP, and shows the form. Each case then types a key, calls BorradoMaestro and reads the
// table with Filas.
class BorradoTemporal : public ::testing::Test {
 protected:
  void SetUp() override {
    temporales.Sql(QStringLiteral("CREATE TABLE T99001 (COD VARCHAR(10), IMP DOUBLE PRECISION, NOM VARCHAR(20), "
                                  "PRIMARY KEY (COD, IMP))"));
    // The rows overlap on purpose: A/2.25 shares COD with the first and IMP with the third, so a
    // delete by either column alone would take two rows.
    for (const QVariantList& fila : QList<QVariantList>{{QStringLiteral("A"), 1.5, QStringLiteral("x")},
                                                        {QStringLiteral("A"), 2.25, QStringLiteral("y")},
                                                        {QStringLiteral("B"), 2.25, QStringLiteral("z")}})
      temporales.Sql(QStringLiteral("INSERT INTO T99001 (COD, IMP, NOM) VALUES (?, ?, ?)"), fila);
    definicion.setNombre(QStringLiteral("T99001"));
    definicion.setTemporal(true);
    definicion.AnadirCampo(QStringLiteral("COD"), QString(), tcTexto, true, 10, 1);
    definicion.AnadirCampo(QStringLiteral("IMP"), QString(), tcNumero, true, 0, 2);
    definicion.AnadirCampo(QStringLiteral("NOM"), QString(), tcTexto, false, 20, 3);

    f = std::make_unique<TFormulario>();
    f->resize(600, 300);
    b = new TBarra(f.get(), f.get(), {.Name = QStringLiteral("Barra1")});
    cod = new TEntrada(f.get(), f.get(),
                       {.Name = QStringLiteral("Cod"), .Left = 10, .Top = 50, .Barra = 1, .Field = QStringLiteral("COD")});
    imp = new TEntrada(f.get(), f.get(),
                       {.Name = QStringLiteral("Imp"), .Left = 10, .Top = 80, .Barra = 1, .Field = QStringLiteral("IMP"),
                        .Tipo = Numero});
    b->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = BotonesMaestroPrueba(), .CampoClavePrimera = cod,
                .CampoClaveSegunda = imp, .Construir = true});
    // Aplicar is given no file number here, so the engine and the definition are set by hand,
    // before Loaded.
    b->Motor = TMotorFichero::Temporal;
    b->DefinicionFichero = &definicion;
    f->Loaded();
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  QStringList Filas() {
    QStringList r;
    // Seventeen digits show a double in full, so a changed value could not pass for 1.5 or 2.25,
    // both exact in binary.
    for (const QVariantList& fila : temporales.Filas(QStringLiteral("SELECT COD, IMP FROM T99001 ORDER BY COD, IMP")))
      r << fila.at(0).toString() + QLatin1Char('/') + QString::number(fila.at(1).toDouble(), 'g', 17);
    return r;
  }
  TEmpresaPantalla e{mbLocal};
  registros_prueba::TTemporalesPrueba temporales{e.App()};
  // The bar keeps a pointer to it. Being declared before f, it is destroyed after the form.
  TFichero definicion;
  std::unique_ptr<TFormulario> f;
  TBarra* b = nullptr;
  TEntrada *cod = nullptr, *imp = nullptr;
};

TEST_F(BorradoTemporal, BorraSoloElRegistroDeLasDosClaves) {
  cod->setValor(QStringLiteral("A"));
  imp->setValor(2.25);
  EXPECT_TRUE(b->BorradoMaestro(false));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Filas(), (QStringList{"A/1.5", "B/2.25"}));
  // The upper key stays for the next record.
  EXPECT_EQ(cod->Text().trimmed(), QStringLiteral("A"));
  // Only the last key is emptied.
  EXPECT_EQ(imp->Text(), QString());
}

TEST_F(BorradoTemporal, SinDefinicionNoBorraNada) {
  b->DefinicionFichero = nullptr;
  cod->setValor(QStringLiteral("A"));
  imp->setValor(1.5);
  // Without a definition there are no key columns to delete by. The result is still true, so true
  // does not prove that a row went.
  EXPECT_TRUE(b->BorradoMaestro(false));
  EXPECT_EQ(Filas().size(), 3);
}

}  // namespace
