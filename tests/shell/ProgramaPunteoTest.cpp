// The whole program, offscreen, with the demonstration company open on the
// local engine: the menu entry "Punteo Manual de Cuentas"
// opens screen 81; the period and an abbreviated subaccount are typed, the
// subaccount's unmatched lines are shown, F3 pairs the debit and the credit
// of 100, F1 saves those marks (their group balances to 0, so nothing is
// asked) and shows the line left; choosing it marks it and F1 now asks,
// and No saves nothing.

#include <QTest>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/entries/P81.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"
#include "MarcasApuntes.h"

namespace {

void EscribirApuntes(const QString& Cuenta) {
  InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
  InsertarRegistroConCampos(415, {Cuenta}, {"NOM"}, {QStringLiteral("CLIENTE")});
  for (int n = 1; n <= 3; ++n) {
    InsertarRegistroConCampos(6, {QStringLiteral("2024"), QStringLiteral("A"), QString::number(n)},
                              {"FEC", "ASITIP", "TIPINT"}, {20240300 + n, 0, 0});
    InsertarRegistroConCampos(7, {QStringLiteral("2024"), QStringLiteral("A"), QString::number(n), QStringLiteral("1")},
                              {"FEC", "CTA", "DES", "DEB", "HAB", "PUN"},
                              {20240300 + n, Cuenta, QStringLiteral("LINEA %1").arg(n), n == 2 ? 0.0 : 100.0,
                               n == 2 ? 100.0 : 0.0, QString()});
  }
}

// The enabled menu entry with this caption (two screens share it).
QAction* AccionActiva(QMenu* Menu, const QString& Texto) {
  for (QAction* a : Menu->actions()) {
    if (a->menu()) {
      if (QAction* h = AccionActiva(a->menu(), Texto)) return h;
    } else if (a->text() == Texto && a->isEnabled()) {
      return a;
    }
  }
  return nullptr;
}

// "DOC:PUN" of the rows shown.
QStringList Filas(TF81* f) {
  QStringList r;
  TClientDataSet* t = f->FicheroTemporal;
  for (t->First(); !t->Eof(); t->Next())
    r << QStringLiteral("%1:%2").arg(t->FieldByName("DOC")->AsInteger()).arg(t->FieldByName("PUN")->AsString().trimmed());
  return r;
}

// The user chooses row Fila (from 0) of the grid with the mouse.
void Elegir(TF81* f, int Fila) {
  QApplication::processEvents();
  const QModelIndex i = f->Tabla1->model()->index(Fila, 4);
  QTest::mouseClick(f->Tabla1->viewport(), Qt::LeftButton, {}, f->Tabla1->visualRect(i).center());
}

// The mark of row Fila (from 0) of the working table.
QString MarcaFila(TF81* f, int Fila) {
  TClientDataSet* t = f->FicheroTemporal;
  t->First();
  for (int i = 0; i < Fila && !t->Eof(); ++i) t->Next();
  return t->FieldByName("PUN")->AsString();
}

class ProgramaPunteoTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaPunteoTest, SeAbreDesdeElMenuPunteaYGraba) {
  TEntornoPrograma entorno(GetParam());

  bool abierta = false;
  QStringList cargadas, automaticas, tras1, elegida;
  QString grabadas1, grabadas2, saldo0;
  int preguntasTras1 = -1;
  QList<TMensajeMostrado> preguntas;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    // A chart of eight digits, so that "4301" expands to 43000001.
    ParametrosActual().DigitosPlan = 8;
    EscribirApuntes(ExpandirCuenta(QStringLiteral("4301"), ParametrosActual().DigitosPlan));
    QAction* accion = nullptr;
    for (QAction* m : principal.menuBar()->actions())
      if (!accion && m->menu()) accion = AccionActiva(m->menu(), QStringLiteral("Punteo Manual de Cuentas"));
    if (accion) accion->trigger();
    auto* f = qobject_cast<TF81*>(principal.Pantalla(81));
    abierta = f != nullptr;
    if (f) {
      f->Ejercicio->Foco();
      Teclado::Teclear(QStringLiteral("2024"));
      Teclado::Salir();
      f->Subcuenta->Foco();
      Teclado::Teclear(QStringLiteral("4301"));
      Teclado::Salir();
      cargadas = Filas(f);
      Teclado::Pulsar(Qt::Key_F3);
      automaticas = Filas(f);
      Teclado::Pulsar(Qt::Key_F1);
      preguntasTras1 = Mensajes().Confirmaciones().size();
      grabadas1 = MarcasApuntes();
      tras1 = Filas(f);
      // The user chooses the row left.
      QApplication::processEvents();
      const QModelIndex i = f->Tabla1->model()->index(0, 4);
      QTest::mouseClick(f->Tabla1->viewport(), Qt::LeftButton, {}, f->Tabla1->visualRect(i).center());
      elegida = Filas(f);
      saldo0 = f->SaldoPunteados0->Text().trimmed();
      Mensajes().Responder(false);
      Teclado::Pulsar(Qt::Key_F1);
      grabadas2 = MarcasApuntes();
      preguntas = Mensajes().Confirmaciones();
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(cargadas, (QStringList{"1:", "2:", "3:"})) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(automaticas, (QStringList{"1:*", "2:*", "3:"}));
  EXPECT_EQ(preguntasTras1, 0);
  EXPECT_EQ(grabadas1, QStringLiteral("**-"));
  EXPECT_EQ(tras1, QStringList{"3:"});
  EXPECT_EQ(elegida, QStringList{"3:*"});
  EXPECT_EQ(saldo0, QStringLiteral("100,00"));
  EXPECT_EQ(grabadas2, QStringLiteral("**-"));
  ASSERT_EQ(preguntas.size(), 1);
  EXPECT_EQ(preguntas[0].linea1, QStringLiteral("El saldo de los movimientos punteados no es igual a 0"));
  EXPECT_EQ(preguntas[0].linea2, QStringLiteral("Confirme que desea grabar el punteo"));
  EXPECT_FALSE(preguntas[0].botonSi);
}

// Dates typed beyond the period show a line dated after it, but choosing it
// changes nothing; a row chosen four times goes through "*", "1", "2" and
// back to a blank.
TEST_P(ProgramaPunteoTest, ElCicloDeMarcasSoloDentroDelPeriodo) {
  TEntornoPrograma entorno(GetParam());

  QStringList cargadas, ciclo;
  QString fuera;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    ParametrosActual().DigitosPlan = 8;
    const QString cuenta = ExpandirCuenta(QStringLiteral("4301"), 8);
    EscribirApuntes(cuenta);
    InsertarRegistroConCampos(7, {QStringLiteral("2024"), QStringLiteral("A"), QStringLiteral("9"), QStringLiteral("1")},
                              {"FEC", "CTA", "DEB", "HAB", "PUN"}, {20250110, cuenta, 5.0, 0.0, QString()});
    ObtenerAplicacion()->EntrarenOpcion(81);
    auto* f = qobject_cast<TF81*>(principal.Pantalla(81));
    if (f) {
      f->Ejercicio->Foco();
      Teclado::Teclear(QStringLiteral("2024"));
      Teclado::Salir();
      f->Subcuenta->Foco();
      Teclado::Teclear(QStringLiteral("4301"));
      Teclado::Salir();
      f->Visualizar->setValor(3);
      f->FechaFinal->Foco();
      Teclado::Teclear(QStringLiteral("31/01/2025"));
      Teclado::Salir();
      cargadas = Filas(f);
      Elegir(f, 3);
      fuera = MarcaFila(f, 3);
      for (int i = 0; i < 4; ++i) {
        Elegir(f, 0);
        ciclo << MarcaFila(f, 0);
      }
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(cargadas, (QStringList{"1:", "2:", "3:", "9:"})) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(fuera, QString());
  EXPECT_EQ(ciclo, (QStringList{"*", "1", "2", " "}));
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaPunteoTest, ::testing::Values(mbLocal), NombreMotor);

}  // namespace
