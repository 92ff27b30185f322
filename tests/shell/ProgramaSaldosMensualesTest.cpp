// The whole program, offscreen, on the local engine with the tiny ledger
// written into the demonstration company: the menu entry "Saldos
// Mensuales" opens screen 50 on the default period, F1 previews the
// running balances of the accounts, and the screen is saved as a picture
// under capturas/ of the working folder.

#include <gtest/gtest.h>

#include <QDir>

#include "accounting/ParametrosEmpresa.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "ledger/books/P50.h"
#include "listings/data/SalidasListado.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"
#include "support/programa/FilasPrograma.h"

namespace {

TEST(ProgramaSaldosMensuales, SeAbreDesdeElMenuYMuestraLosSaldosAcumulados) {
  LeerCatalogoLibroMinimo();
  TEntornoPrograma entorno(mbLocal);
  QList<TDatosReport> previews;
  EstablecerPreviewListado([&](const TDatosReport& d) { previews << d; });
  bool activa = false, abierta = false;
  QString periodo, titulo;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirLibroMinimo(InsertarEnPrograma);
    // The ledger's 8-digit chart and its default period.
    ParametrosLibroMinimo();
    activa = ElegirMenu(principal, QStringLiteral("Saldos Mensuales"));
    auto* f = qobject_cast<TF50*>(principal.Pantalla(50));
    abierta = f != nullptr;
    if (f) {
      periodo = f->Periodo->Valor().toString().trimmed();
      titulo = f->TituloListado->Text().trimmed();
      QDir().mkpath(QStringLiteral("capturas"));
      principal.grab().save(QStringLiteral("capturas/SaldosMensuales.png"));
      Teclado::Pulsar(Qt::Key_F1);
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EstablecerPreviewListado({});
  EXPECT_TRUE(activa);
  ASSERT_TRUE(abierta);
  EXPECT_EQ(periodo, "2015");
  EXPECT_EQ(titulo, "Resumen de saldos acumulados mensuales. Ejercicio 2015");
  ASSERT_EQ(previews.size(), 1) << Mensajes().Textos().join('\n').toStdString();
  QStringList t;
  for (const TPaginaBandas& p : previews.first().Paginas) t << p.Textos();
  EXPECT_TRUE(t.contains("570")) << t.join('|').toStdString();
  EXPECT_TRUE(t.contains("1.071,00"));
  EXPECT_TRUE(t.contains("-1.000,00"));
  EXPECT_TRUE(t.contains("Diciembre"));
  EXPECT_FALSE(t.contains("129"));
}

}  // namespace
