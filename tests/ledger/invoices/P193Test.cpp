// The invoice collection screen (screen 193): its grid shows the one fixed
// delivery; function 1 runs both phases under the progress window, the
// waiter fast-forwarded, and lists the run's 42 rows by group and line,
// also after a cancel in the issued phase and when run again; the
// company's database file stays byte for byte the same.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>

#include "ledger/EmpresaLedger.h"
#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "controls/Tabla.h"
#include "ledger/invoices/P193.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

namespace {

// The rows a listing run read, as "TIP:LIN:ERR:TEX".
struct TListados {
  // One inner list per listing run, so its size also counts how often a listing was shown.
  QList<QStringList> Filas;
  QStringList Titulos;
  QStringList Ordenes;
};

class F193 : public ::testing::Test {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaLedger>(mbLocal);
    // The listing's PDF kind shown in the program's preview.
    e->Empresa().App().Aplicacion = QStringLiteral("DUVURO");
    e->Empresa().App().VersionPrograma = 15000;
    e->Empresa().App().PDFReader = false;
    Mensajes().Limpiar();
    // The waits move the program's clock forward without sleeping. The tests can then measure
    // whole seconds with AhoraReloj and still run at once.
    FijarEsperador(EsperaAdelantada);
    EstablecerPreviewListado([this](const TDatosReport& d) {
      // Listings without an InformeVZK are left out and add nothing to the three lists.
      if (!d.InformeVZK) return;
      listados.Titulos << d.Titulo;
      listados.Ordenes << d.Indice;
      QStringList filas;
      // The rows are read here, while the listing's data is at hand. A listing without a dataset
      // still adds an empty entry, which keeps the run count right.
      if (TDataSet* ds = d.InformeVZK->DatosListado())
        for (ds->First(); !ds->Eof(); ds->Next()) {
          QStringList v;
          // The order matters: the tests later take TIP and LIN back out as the first two parts
          // between colons.
          for (const char* c : {"TIP", "LIN", "ERR", "TEX"}) v << ds->FieldByName(QString::fromLatin1(c))->AsString();
          filas << v.join(':');
        }
      listados.Filas << filas;
    });
  }
  void TearDown() override {
    // The preview handler captures this, so it has to go before the fixture does. The company is
    // freed last.
    EstablecerPreviewListado({});
    FijarEsperador(nullptr);
    Mensajes().Limpiar();
    e.reset();
  }
  std::unique_ptr<TEmpresaLedger> e;
  TListados listados;
};

QString Celda(TTabla* t, int fila, int columna) {
  return t->model()->data(t->model()->index(fila, columna)).toString().trimmed();
}

TEST_F(F193, LaRejillaMuestraLaEntregaFija) {
  auto* p = new TF193;
  ASSERT_TRUE(MostrarActiva(p));
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Recogida de facturas"));
  EXPECT_EQ(p->height(), AlturaVentana(7, false));
  EXPECT_TRUE(p->Activada());
  // The count is checked on the dataset and then on the grid's model, so a row that is loaded but
  // not shown would be noticed.
  ASSERT_EQ(p->FicheroGrid->RecordCount(), 1);
  ASSERT_EQ(p->Tabla1->model()->rowCount(), 1);
  EXPECT_EQ(Celda(p->Tabla1, 0, 0), QStringLiteral("01/12/2014"));
  EXPECT_EQ(Celda(p->Tabla1, 0, 1), QStringLiteral("02/12/2014"));
  EXPECT_EQ(Celda(p->Tabla1, 0, 2), QStringLiteral("23"));
  EXPECT_EQ(Celda(p->Tabla1, 0, 3), QStringLiteral("12"));
  p->close();
}

TEST_F(F193, RecogerFacturasConUnaCancelacionEnEmitidas) {
  auto* p = new TF193;
  ASSERT_TRUE(MostrarActiva(p));
  // Taken after the window has opened, so that the difference covers the waits of the run alone.
  const QDateTime antes = AhoraReloj();
  // Cancels at the fifth update. Invoice LRA/332 is announced but its wait is never made, which
  // leaves four seconds for this phase.
  Mensajes().PulsarCancelarEn(5);
  Teclado::Pulsar(Qt::Key_F1);
  // Four waits before the cancel, twelve in the received phase.
  EXPECT_EQ(antes.secsTo(AhoraReloj()), 16);
  // An ASSERT because the two entries are read by index just below. The second exists because the
  // cancel ends the issued phase and not the run.
  ASSERT_GE(Mensajes().procesos.size(), 2) << Mensajes().Textos().join('\n').toStdString();
  const TProcesoMostrado emitidas = Mensajes().procesos[0];
  const TProcesoMostrado recibidas = Mensajes().procesos[1];
  EXPECT_EQ(emitidas.texto, QStringLiteral("Contabilizando facturas emitidas"));
  EXPECT_TRUE(emitidas.botonCancelar);
  EXPECT_EQ(emitidas.actualizaciones,
            QStringList({"Factura nº LRA/328", "Factura nº LRA/329", "Factura nº LRA/330", "Factura nº LRA/331",
                         "Factura nº LRA/332"}));
  EXPECT_EQ(recibidas.texto, QStringLiteral("Contabilizando facturas recibidas"));
  ASSERT_EQ(recibidas.actualizaciones.size(), 12);
  EXPECT_EQ(recibidas.actualizaciones.first(), QStringLiteral("Factura nº OPE/122"));
  EXPECT_EQ(recibidas.actualizaciones.last(), QStringLiteral("Factura nº OPE/133"));
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();

  ASSERT_EQ(listados.Filas.size(), 1);
  EXPECT_EQ(listados.Titulos.first(), QStringLiteral("Recogida de facturas"));
  EXPECT_EQ(listados.Ordenes.first(), QStringLiteral("TIP,LIN"));
  const QStringList& filas = listados.Filas.first();
  // The groups are rows 0 to 2 errors, 3 to 6 notices, 7 to 29 issued and 30 to 41 received: 3 + 4
  // + 23 + 12 = 42. All 23 issued rows are there although the phase was cancelled at the fifth.
  ASSERT_EQ(filas.size(), 42);
  EXPECT_TRUE(filas[0].startsWith("1:1:Errores en el proceso:Documento 2014.2.23. Nº factura ")) << filas[0].toStdString();
  EXPECT_TRUE(filas[0].endsWith(". Cuenta de gastos no asignada"));
  EXPECT_TRUE(filas[3].startsWith("2:1:Avisos:Documento 2014.1.12. Se ha creado una nueva cuenta de cliente. 43000323. "))
      << filas[3].toStdString();
  EXPECT_EQ(filas[7], QStringLiteral("3:1:Facturas emitidas contabilizadas:Documento 2014.1.12. Fra. nº LRA/328"));
  EXPECT_EQ(filas[29], QStringLiteral("3:23:Facturas emitidas contabilizadas:Documento 2014.1.34. Fra. nº LRA/350"));
  EXPECT_EQ(filas[30], QStringLiteral("4:1:Facturas recibidas contabilizadas:Documento 2014.2.31. Fra. nº 112"));
  EXPECT_EQ(filas[41], QStringLiteral("4:12:Facturas recibidas contabilizadas:Documento 2014.2.42. Fra. nº 123"));
  // Grouped by TIP, then LIN.
  QStringList claves;
  // Sections 0 to 1 keep just the "TIP:LIN" part of each row.
  for (const QString& f : filas) claves << f.section(':', 0, 1);
  QStringList ordenadas = claves;
  // Compares the parts as numbers: as text, "3:10" would come before "3:2" and a right listing
  // would look unsorted.
  std::sort(ordenadas.begin(), ordenadas.end(), [](const QString& a, const QString& b) {
    return std::pair(a.section(':', 0, 0).toInt(), a.section(':', 1, 1).toInt()) <
           std::pair(b.section(':', 0, 0).toInt(), b.section(':', 1, 1).toInt());
  });
  EXPECT_EQ(claves, ordenadas);
  p->close();
}

TEST_F(F193, DosRecogidasListanLoMismoYNoTocanLaEmpresa) {
  const QString fichero = e->Empresa().Raiz() + QStringLiteral("/DATOS/EMP1/EMP1.db3");
  // Gives an empty array when the file can't be opened. The check for empty below is needed so
  // that two failed reads don't pass as an unchanged file.
  auto huella = [&fichero] {
    QFile f(fichero);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
  };
  const QByteArray antes = huella();
  ASSERT_FALSE(antes.isEmpty()) << fichero.toStdString();
  auto* p = new TF193;
  ASSERT_TRUE(MostrarActiva(p));
  const QDateTime inicio = AhoraReloj();
  // Calls the function directly, where the previous test goes through the F1 key.
  p->Barra1Funcion(1);
  // One second per invoice: 23 + 12.
  EXPECT_EQ(inicio.secsTo(AhoraReloj()), 35);
  p->Barra1Funcion(1);
  // Other functions do nothing.
  p->Barra1Funcion(2);
  ASSERT_EQ(listados.Filas.size(), 2);
  EXPECT_EQ(listados.Filas[0].size(), 42);
  // Compares the full text of the 42 rows, so a second run may not number, add or drop anything.
  EXPECT_EQ(listados.Filas[1], listados.Filas[0]);
  // Two progress windows per run, one for each phase. Function 2 added none.
  EXPECT_EQ(Mensajes().procesos.size(), 4);
  EXPECT_EQ(p->FicheroGrid->RecordCount(), 1);
  p->close();
  // Read after the window has closed, so that anything written on closing would show as well.
  EXPECT_EQ(huella(), antes);
}

}  // namespace
