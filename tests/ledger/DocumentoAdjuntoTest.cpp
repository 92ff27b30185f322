// The documents list of a record on a screen of its own (not the journal
// entry's): the list takes the name it is given, a file assigned reaches
// the folder only at the save, under the record's key and the row's
// number, the stored ones are read back by the key, "Eliminar documento"
// is refused on a new record, and a key that gives no name stores nothing.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "controls/Entrada.h"
#include "controls/Formulario.h"
#include "ledger/DocumentoAdjunto.h"
#include "platform/db/ClientDataSet.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"

namespace {

class ListaDocumentos : public ::testing::Test {
 protected:
  void SetUp() override {
    Mensajes().Limpiar();
    Escritorio().Limpiar();
    ASSERT_TRUE(raiz.isValid());
    carpeta = raiz.filePath(QStringLiteral("DOCUMENTOS"));
    origen = raiz.filePath(QStringLiteral("ELEGIDOS"));
    QDir().mkpath(carpeta);
    QDir().mkpath(origen);
    pantalla = std::make_unique<TFormulario>();
    auto* pagina = new QWidget(pantalla.get());
    // The record's key: an invoice number; names "FRA_<number>_".
    l.Crear(
        pantalla.get(), pagina, 2, QStringLiteral("DocumentosFactura"), [this] { return carpetaActual; },
        [this] { return numero > 0 ? QStringLiteral("FRA_%1_").arg(numero) : QString(); },
        [this] { return nuevo; });
  }
  void TearDown() override { pantalla.reset(); }
  QString Elegido(const QString& Nombre, const QByteArray& Contenido) {
    const QString ruta = QDir(origen).filePath(Nombre);
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Contenido);
    return ruta;
  }
  void Asignar(const QString& Ruta) {
    l.DialogoAsignar = [Ruta] { return Ruta; };
    l.Asignar();
  }
  QStringList Ficheros() const { return QDir(carpeta).entryList(QDir::Files, QDir::Name); }
  QStringList Filas() {
    QStringList r;
    for (l.Lista->First(); !l.Lista->Eof(); l.Lista->Next())
      r << QStringLiteral("%1|%2|%3|%4")
               .arg(l.Lista->FieldByName(QStringLiteral("COD"))->AsInteger())
               .arg(QFileInfo(l.Lista->FieldByName(QStringLiteral("NOM"))->AsString().trimmed()).fileName(),
                    l.Lista->FieldByName(QStringLiteral("NOGRA"))->AsString().trimmed(),
                    l.Lista->FieldByName(QStringLiteral("BOR"))->AsString().trimmed());
    return r;
  }

  QTemporaryDir raiz;
  QString carpeta, origen;
  QString carpetaActual;
  int numero = 7;
  bool nuevo = true;
  std::unique_ptr<TFormulario> pantalla;
  TListaDocumentos l;
};

TEST_F(ListaDocumentos, SeGuardanConLaClaveDelRegistroYSeLeenPorElla) {
  carpetaActual = carpeta;
  EXPECT_EQ(l.Lista->objectName(), QStringLiteral("DocumentosFactura"));
  Asignar(Elegido(QStringLiteral("pedido.pdf"), "PDF"));
  Asignar(Elegido(QStringLiteral("albaran.jpg"), "JPG"));
  EXPECT_EQ(Filas(), (QStringList{"1|pedido.pdf|*|", "2|albaran.jpg|*|"}));
  // A new record cannot mark a row removed.
  l.Codigo->setVe(1);
  l.Eliminar();
  EXPECT_EQ(Filas(), (QStringList{"1|pedido.pdf|*|", "2|albaran.jpg|*|"}));
  EXPECT_EQ(Ficheros(), QStringList());
  l.Grabar(0);
  EXPECT_EQ(Ficheros(), (QStringList{"FRA_7_1.pdf", "FRA_7_2.jpg"}));
  // Read back by the key: another record's documents are not its own.
  QFile::copy(QDir(carpeta).filePath(QStringLiteral("FRA_7_1.pdf")), QDir(carpeta).filePath(QStringLiteral("FRA_70_1.pdf")));
  l.Vaciar();
  l.Leer();
  EXPECT_EQ(Filas(), (QStringList{"1|FRA_7_1.pdf||", "2|FRA_7_2.jpg||"}));
  // A stored record: a row removed goes at the next save, "Ver" opens the
  // stored file.
  nuevo = false;
  l.Codigo->setVe(2);
  l.Ver();
  EXPECT_EQ(Escritorio().documentos, QStringList{QDir(carpeta).filePath(QStringLiteral("FRA_7_2.jpg"))});
  l.Codigo->setVe(2);
  l.Eliminar();
  EXPECT_EQ(Filas(), (QStringList{"1|FRA_7_1.pdf||", "2|FRA_7_2.jpg||*"}));
  l.Grabar(0);
  EXPECT_EQ(Ficheros(), (QStringList{"FRA_70_1.pdf", "FRA_7_1.pdf"}));
  // The record deleted: its stored documents go, the other record's stay.
  l.Vaciar();
  l.Leer();
  l.PrepararBorrado({});
  l.Borrar(0);
  EXPECT_EQ(Ficheros(), QStringList{"FRA_70_1.pdf"});
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

TEST_F(ListaDocumentos, SinCarpetaOSinClaveNoSeGuardaNada) {
  Asignar(Elegido(QStringLiteral("pedido.pdf"), "PDF"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No se ha indicado la carpeta de documentos de la empresa|"});
  EXPECT_EQ(Filas(), QStringList());
  carpetaActual = carpeta;
  numero = 0;
  Asignar(Elegido(QStringLiteral("pedido.pdf"), "PDF"));
  l.Grabar(0);
  EXPECT_EQ(Ficheros(), QStringList());
  // A cancelled dialog adds no row.
  Asignar(QString());
  EXPECT_EQ(Filas(), QStringList{"1|pedido.pdf|*|"});
}

}  // namespace
