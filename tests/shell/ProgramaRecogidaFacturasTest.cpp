// The whole program, offscreen, on the local engine with the demonstration
// company open: the menu entry "Recogida de facturas" opens screen 193 with
// its one delivery; F1 runs the collection with the waiter fast-forwarded
// and sends its listing of 42 rows to the recorded preview; the company's
// database file is the same, byte for byte, after the run. The screen is
// saved as a picture under capturas/ of the working folder.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include "app/Aplicacion.h"
#include "ledger/invoices/P193.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {

QByteArray Huella(const QString& Fichero) {
  QFile f(Fichero);
  return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

TEST(ProgramaRecogidaFacturas, SeAbreDesdeElMenuRecogeYListaSinTocarLaEmpresa) {
  TEntornoPrograma entorno(mbLocal);
  QStringList filas;
  QString titulo;
  int listados = 0;
  EstablecerPreviewListado([&](const TDatosReport& d) {
    ++listados;
    titulo = d.Titulo;
    if (!d.InformeVZK) return;
    if (TDataSet* ds = d.InformeVZK->DatosListado())
      for (ds->First(); !ds->Eof(); ds->Next())
        filas << ds->FieldByName(QStringLiteral("TIP"))->AsString() + QLatin1Char(':') +
                     ds->FieldByName(QStringLiteral("TEX"))->AsString();
  });
  FijarEsperador(EsperaAdelantada);
  bool activa = false, abierta = false;
  int filasGrid = 0, segundos = -1;
  QStringList procesos;
  QString fichero;
  QByteArray antes, despues;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    activa = ElegirMenu(principal, QStringLiteral("Recogida de facturas"));
    auto* f = qobject_cast<TF193*>(principal.Pantalla(193));
    abierta = f != nullptr;
    if (f) {
      filasGrid = f->FicheroGrid->RecordCount();
      QDir().mkpath(QStringLiteral("capturas"));
      principal.grab().save(QStringLiteral("capturas/RecogidaFacturas.png"));
      const QString empresa = principal.Aplicacion1->BDatos;
      fichero = entorno.Raiz.Ruta(QStringLiteral("DUVURO/DATOS/%1/%1.db3").arg(empresa));
      antes = Huella(fichero);
      const int previos = Mensajes().procesos.size();
      const QDateTime inicio = AhoraReloj();
      Teclado::Pulsar(Qt::Key_F1);
      segundos = static_cast<int>(inicio.secsTo(AhoraReloj()));
      for (int i = previos; i < Mensajes().procesos.size(); ++i)
        procesos << Mensajes().procesos[i].texto + QLatin1Char('|') +
                        QString::number(Mensajes().procesos[i].actualizaciones.size());
      despues = Huella(fichero);
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EstablecerPreviewListado({});
  FijarEsperador(nullptr);
  EXPECT_TRUE(activa);
  ASSERT_TRUE(abierta);
  EXPECT_EQ(filasGrid, 1);
  EXPECT_EQ(segundos, 35);
  EXPECT_EQ(procesos,
            QStringList({"Contabilizando facturas emitidas|23", "Contabilizando facturas recibidas|12"}));
  EXPECT_EQ(listados, 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(titulo, QStringLiteral("Recogida de facturas"));
  ASSERT_EQ(filas.size(), 42);
  EXPECT_TRUE(filas.first().startsWith(QStringLiteral("1:Documento 2014.2.23. Nº factura ")));
  EXPECT_EQ(filas[7], QStringLiteral("3:Documento 2014.1.12. Fra. nº LRA/328"));
  EXPECT_EQ(filas[30], QStringLiteral("4:Documento 2014.2.31. Fra. nº 112"));
  ASSERT_FALSE(antes.isEmpty()) << fichero.toStdString();
  EXPECT_EQ(despues, antes);
}

}  // namespace
