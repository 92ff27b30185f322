// The whole program, offscreen, on the local engine: the menu entries of
// screens 184 and 46 on the demonstration company on 15 July 2015. The
// settlement parameters get a new folder and payment mode, saved and seen
// by the company's parameters at once; a VAT type with two periods is
// added and saved with the rate in force; each screen is saved as a
// picture under capturas/ of the working folder.

#include <gtest/gtest.h>

#include <QDir>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/TiposIVA.h"
#include "controls/Entrada.h"
#include "controls/Ruta.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "tax/vat/P184.h"
#include "tax/vat/P46.h"

namespace {

// Holds the program's clock at 15 July 2015, 10:00 while it lives; the destructor puts back the
// tests' usual moment, also when an ASSERT returns early.
struct TRelojFijo {
  TRelojFijo() { FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0))); }
  ~TRelojFijo() { FijarReloj(MomentoPrueba()); }
};

TEST(ProgramaParametrosLiquidaciones, SeAbrenDesdeElMenuYGraban) {
  // Declared before the environment, so it is destroyed after it and the program is torn down with
  // the clock still fixed.
  const TRelojFijo reloj;
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  // Starting values that no successful run leaves, so a screen that does not open or a record not
  // found fails the checks at the end.
  bool abierta184 = false, abierta46 = false, grabada184 = false;
  QString carpeta, ruta, grupo15;
  int modalidad = 0;
  double tipo = -1, actual = -1;
  QStringList mensajes;
  // Only stored here: it runs inside Ejecutar, and leaves its results in the locals captured by
  // reference.
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    principal.Cinta()->ClickenOpcion(184);
    auto* p = qobject_cast<TF184*>(principal.Pantalla(184));
    abierta184 = p != nullptr;
    if (p) {
      carpeta = QDir(entorno.Raiz.Raiz()).filePath(QStringLiteral("Modelos"));
      p->Internet->setValor(carpeta);
      // The value is set by code, without the focus leaving the field, so the exit handler is
      // called by hand.
      p->InternetSalidaconCambio();
      p->TipoPresentacion->setValor(2);
      p->ModalidadPago->setValor(3);
      p->ModalidadPagoSalidaconCambio();
      p->Barra1->setHayModificacion(true);
      grabada184 = p->Barra1->Grabacion();
      ruta = ParametrosActual().RutaFicherosAEAT;
      modalidad = ParametrosActual().ModalidadPagoAEAT;
      // Reads record 15 back from the table, apart from the parameters in memory; grupo15 stays
      // empty unless exactly one row matches.
      const TConsultaAbierta g(AbrirConsulta(12, QStringLiteral("COD"), QStringLiteral("COD,NOMEMP,TRA"), 0,
                                             TCadenaFiltro{Igual(QStringLiteral("COD"), 15)}));
      if (g && g->RecordCount() == 1) {
        g->First();
        grupo15 = g->FieldByName(QStringLiteral("NOMEMP"))->AsString().trimmed() + QLatin1Char('|') +
                  QString::number(g->FieldByName(QStringLiteral("TRA"))->AsInteger());
      }
      QDir().mkpath(QStringLiteral("capturas"));
      principal.grab().save(QStringLiteral("capturas/ParametrosLiquidaciones.png"));
    }

    principal.Cinta()->ClickenOpcion(46);
    auto* t = qobject_cast<TF46*>(principal.Pantalla(46));
    abierta46 = t != nullptr;
    if (t) {
      t->CodigoIVA->setValor(9);
      t->Barra1->SalidaCampoClave(2, t->CodigoIVA);
      t->NombreIVA->setValor(QStringLiteral("General de prueba"));
      // Dates are yyyymmdd integers. The first period ends on 20120831 and the second starts the
      // next day with no end given, so 20150715 falls in the second: 21, not 18.
      t->FechaDesdeIVA[0]->setValor(20100701);
      t->FechaHastaIVA[0]->setValor(20120831);
      t->IVA[0]->setValor(18.0);
      t->Recargo[0]->setValor(4.0);
      t->FechaDesdeIVA[1]->setValor(20120901);
      t->IVA[1]->setValor(21.0);
      t->Recargo[1]->setValor(5.2);
      t->Barra1->setHayModificacion(true);
      t->Barra1Funcion(1);
      tipo = BuscarTipoIVA(9, 20150715);
      const TConsultaAbierta g(AbrirConsulta(428, QStringLiteral("TIP,COD"), QStringLiteral("TIP,COD,IVAACT"), 0,
                                             TCadenaFiltro{Igual(QStringLiteral("TIP"), 1),
                                                           Igual(QStringLiteral("COD"), 9)}));
      if (g && g->RecordCount() == 1) {
        g->First();
        actual = g->FieldByName(QStringLiteral("IVAACT"))->AsFloat();
      }
      principal.grab().save(QStringLiteral("capturas/TiposIVA.png"));
    }
    // Copied before closing, so the failure texts below show what the screens said up to here.
    mensajes = Mensajes().Textos();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta184) << mensajes.join('\n').toStdString();
  EXPECT_TRUE(grabada184) << mensajes.join('\n').toStdString();
  // The record keeps the folder as typed, while the parameters in memory hold it with a closing
  // separator: ".../Modelos|3" here against ".../Modelos/" in the next check.
  EXPECT_EQ(grupo15, carpeta + QStringLiteral("|3"));
  EXPECT_EQ(ruta, carpeta + QDir::separator());
  EXPECT_EQ(modalidad, 3);
  ASSERT_TRUE(abierta46) << mensajes.join('\n').toStdString();
  EXPECT_EQ(actual, 21.0) << mensajes.join('\n').toStdString();
  EXPECT_EQ(tipo, 21.0);
}

}  // namespace
