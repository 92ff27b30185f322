// The whole program, offscreen, on the local engine with the tiny ledger
// written into the demonstration company: the menu entry "Libro de diario"
// opens screen 20 on the default period; F1 previews the book entry by
// entry with its grand totals; the browsable journal opens entry A.3 in
// screen 6 and leaves the hand-over fields empty. "Libro de diario
// resumido" opens screen 90 and previews the months' sums. Each screen is
// saved as a picture under capturas/ of the working folder.

#include <gtest/gtest.h>

#include <QDir>

#include "accounting/ParametrosEmpresa.h"
#include "support/TablasCatalogo.h"
#include "common/Errores.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "ledger/entries/P06.h"
#include "ledger/books/P20.h"
#include "ledger/books/P90.h"
#include "listings/data/SalidasListado.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"

namespace {

void Capturar(QWidget* Ventana, const QString& Nombre) {
  QDir().mkpath(QStringLiteral("capturas"));
  Ventana->grab().save(QStringLiteral("capturas/") + Nombre + QStringLiteral(".png"));
}

QStringList Textos(const TDatosReport& d) {
  QStringList r;
  for (const TPaginaBandas& p : d.Paginas) r << p.Textos();
  return r;
}

TEST(ProgramaLibroDiario, SeAbreDesdeElMenuListaYAbreElAsientoElegido) {
  LeerCatalogoLibroMinimo();
  TEntornoPrograma entorno(mbLocal);
  QList<TDatosReport> previews;
  EstablecerPreviewListado([&](const TDatosReport& d) { previews << d; });
  bool activa = false, abierta = false, asiento = false, resumido = false;
  QString periodo, titulo, ejercicio6, serie6, pasoTras;
  int documento6 = 0, numeroTras = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirLibroMinimo(InsertarEnPrograma);
    ParametrosActual().PeriodoDefecto = QStringLiteral("2015");
    ParametrosActual().InicioDefecto = 20150101;
    ParametrosActual().FinalDefecto = 20151231;
    activa = ElegirMenu(principal, QStringLiteral("Libro de diario"));
    auto* f = qobject_cast<TF20*>(principal.Pantalla(20));
    abierta = f != nullptr;
    if (f) {
      periodo = f->Periodo->Valor().toString().trimmed();
      titulo = f->TituloListado->Text().trimmed();
      Capturar(&principal, QStringLiteral("LibroDiario"));
      Teclado::Pulsar(Qt::Key_F1);
      // The look-up lists A.1 to A.5 by key; the third is A.3.
      AlMostrarseModal([](QWidget*) {
        Teclado::Pulsar(Qt::Key_Down);
        Teclado::Pulsar(Qt::Key_Down);
        Teclado::Pulsar(Qt::Key_Return);
      });
      f->Barra1Funcion(6);
      if (auto* p6 = qobject_cast<TF06*>(principal.Pantalla(6))) {
        asiento = true;
        ejercicio6 = p6->Ejercicio->Valor().toString().trimmed();
        serie6 = p6->Serie->Valor().toString().trimmed();
        documento6 = p6->Documento->Valor().toInt();
        Capturar(&principal, QStringLiteral("LibroDiarioAsiento"));
      }
      pasoTras = DatosPrincipal().EjercicioPaso + DatosPrincipal().SeriePaso;
      numeroTras = DatosPrincipal().NumeroPaso;
    }
    resumido = ElegirMenu(principal, QStringLiteral("Libro de diario resumido"));
    if (auto* f90 = qobject_cast<TF90*>(principal.Pantalla(90))) {
      Capturar(&principal, QStringLiteral("LibroDiarioResumido"));
      f90->Barra1Funcion(1);
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EstablecerPreviewListado({});
  EXPECT_TRUE(activa);
  ASSERT_TRUE(abierta);
  EXPECT_EQ(periodo, "2015");
  EXPECT_EQ(titulo, "Libro de diario del 01/01/2015 al 31/12/2015");
  ASSERT_GE(previews.size(), 1) << Mensajes().Textos().join('\n').toStdString();
  const QStringList t = Textos(previews.first());
  EXPECT_TRUE(t.contains("A.2"));
  EXPECT_TRUE(t.contains("2.413,00"));
  EXPECT_TRUE(asiento) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(ejercicio6, "2015");
  EXPECT_EQ(serie6, "A");
  EXPECT_EQ(documento6, 3);
  EXPECT_EQ(pasoTras, "");
  EXPECT_EQ(numeroTras, 0);
  EXPECT_TRUE(resumido);
  ASSERT_EQ(previews.size(), 2) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(Textos(previews.last()).contains("2.413,00"));
}

}  // namespace
