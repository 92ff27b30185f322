// The whole program, offscreen, on the local engine with the tiny ledger
// written into the demonstration company: the menu entry "Extracto de
// Cuenta" opens screen 21; F1 previews the statement with the balance
// brought forward; the statement of 57000001 by table opens the movement
// of 10/03 (entry A.3) in screen 6, while its first row opens nothing, and
// the hand-over fields are left empty. Screen 112, whose entry
// "Extracto de Cuenta de Explotación" is on the menu, previews the
// analytic statement. Each screen is saved as a picture
// under capturas/ of the working folder.

#include <gtest/gtest.h>

#include <QDir>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "ledger/entries/P06.h"
#include "ledger/books/P112.h"
#include "ledger/books/P21.h"
#include "listings/data/SalidasListado.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/ProgramaPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"
#include "support/programa/FilasPrograma.h"

namespace {

void Capturar(QWidget* Ventana, const QString& Nombre) {
  QDir().mkpath(QStringLiteral("capturas"));
  Ventana->grab().save(QStringLiteral("capturas/") + Nombre + QStringLiteral(".png"));
}

TEST(ProgramaExtractoCuenta, SeAbreDesdeElMenuListaYAbreElMovimientoElegido) {
  LeerCatalogoLibroMinimo();
  TEntornoPrograma entorno(mbLocal);
  QList<TDatosReport> previews;
  EstablecerPreviewListado([&](const TDatosReport& d) { previews << d; });
  bool activa = false, abierta = false, asiento = false, primeraNada = false;
  QString ejercicio6, serie6, pasoTras;
  int documento6 = 0, numeroTras = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirLibroMinimo(InsertarEnPrograma);
    ParametrosLibroMinimo();
    activa = ElegirMenu(principal, QStringLiteral("Extracto de Cuenta"));
    auto* f = qobject_cast<TF21*>(principal.Pantalla(21));
    abierta = f != nullptr;
    if (f) {
      f->FechaInicial->setValor(20150301);
      f->FechaInicialSalidaconCambio();
      f->SubcuentaInicial->setValor(QStringLiteral("57000001"));
      f->SubcuentaFinal->setValor(QStringLiteral("57000001"));
      Capturar(&principal, QStringLiteral("ExtractoCuenta"));
      Teclado::Pulsar(Qt::Key_F1);
      // The first row, the balance brought forward, opens nothing.
      AlMostrarseModal([](QWidget*) { Teclado::Pulsar(Qt::Key_Return); });
      f->Barra1Funcion(6);
      primeraNada = principal.Pantalla(6) == nullptr;
      // The second row is the movement of 10/03.
      AlMostrarseModal([](QWidget*) {
        Teclado::Pulsar(Qt::Key_Down);
        Teclado::Pulsar(Qt::Key_Return);
      });
      f->Barra1Funcion(6);
      if (auto* p6 = qobject_cast<TF06*>(principal.Pantalla(6))) {
        asiento = true;
        ejercicio6 = p6->Ejercicio->Valor().toString().trimmed();
        serie6 = p6->Serie->Valor().toString().trimmed();
        documento6 = p6->Documento->Valor().toInt();
        Capturar(&principal, QStringLiteral("ExtractoCuentaAsiento"));
      }
      pasoTras = DatosPrincipal().EjercicioPaso + DatosPrincipal().SeriePaso;
      numeroTras = DatosPrincipal().NumeroPaso;
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EstablecerPreviewListado({});
  EXPECT_TRUE(activa);
  ASSERT_TRUE(abierta);
  ASSERT_EQ(previews.size(), 1) << Mensajes().Textos().join('\n').toStdString();
  QStringList t;
  for (const TPaginaBandas& p : previews.first().Paginas) t << p.Textos();
  const QString todo = t.join('|');
  EXPECT_TRUE(todo.contains("57000001|Caja|Saldo a 01/03/2015 .....|1.000,00|0,00|1.000,00")) << todo.toStdString();
  EXPECT_TRUE(todo.contains("71,00|1.071,00")) << todo.toStdString();
  EXPECT_TRUE(primeraNada);
  EXPECT_TRUE(asiento) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(ejercicio6, "2015");
  EXPECT_EQ(serie6, "A");
  EXPECT_EQ(documento6, 3);
  EXPECT_EQ(pasoTras, "");
  EXPECT_EQ(numeroTras, 0);
}

TEST(ProgramaExtractoCuenta, ElExtractoAnaliticoSeAbreDesdeElMenuYLista) {
  LeerCatalogoLibroMinimo();
  TEntornoPrograma entorno(mbLocal);
  QList<TDatosReport> previews;
  EstablecerPreviewListado([&](const TDatosReport& d) { previews << d; });
  bool activa = false, abierta = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirLibroMinimo(InsertarEnPrograma);
    ParametrosLibroMinimo();
    InsertarEnPrograma(415, {{"COD", "62900001"}, {"NOM", "Otros servicios"}, {"GRU", 6}});
    InsertarEnPrograma(25, {{"EJE", "2015"}, {"SER", "A"}, {"COD", 10}, {"LIN", 1}, {"GRU", "G1"}, {"SUB", 0},
                            {"CTA", "62900001"}, {"IMPDEB", 40.10}, {"IMPHAB", 0.0}, {"FEC", 20150110},
                            {"DOB", ""}, {"DES", "Reparto"}});
    // The entry is offered to a company with analytic accounting.
    ParametrosActual().Analitica = true;
    TAplicacion& a = *principal.Aplicacion1;
    a.ConstruirMenuAcceso(a.OtroMenu, QString());
    principal.DesactivarOpciones();
    principal.PintarMenu();
    activa = ElegirMenu(principal, QStringLiteral("Extracto de Cuenta de Explotación"));
    auto* f = qobject_cast<TF112*>(principal.Pantalla(112));
    abierta = f != nullptr;
    if (f) {
      Capturar(&principal, QStringLiteral("ExtractoAnalitico"));
      Teclado::Pulsar(Qt::Key_F1);
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EstablecerPreviewListado({});
  EXPECT_TRUE(activa);
  ASSERT_TRUE(abierta);
  ASSERT_EQ(previews.size(), 1) << Mensajes().Textos().join('\n').toStdString();
  QStringList t;
  for (const TPaginaBandas& p : previews.first().Paginas) t << p.Textos();
  const QString todo = t.join('|');
  EXPECT_TRUE(todo.contains("62900001|Otros servicios|Saldo a 01/01/2015 .....|0,00|0,00|0,00")) << todo.toStdString();
  EXPECT_TRUE(todo.contains("Totales Ejercicio....")) << todo.toStdString();
}

}  // namespace
