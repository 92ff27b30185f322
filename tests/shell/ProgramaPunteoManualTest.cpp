// The whole program, offscreen, on the local engine: screen 71 is opened
// as its menu entry opens it (the start-up's option states take that entry
// out of the menu, so the test clicks an entry of its own) on the
// company's entries A/1 to A/4 of 2024; two lines of the bank subaccount are ticked
// by choosing their rows (file 7 and the sums follow at once), one is
// chosen again and unticked, view 2 lists the ticked one only; F5 opens
// the entry of the last row chosen on screen 6 and leaves the hand-over
// fields empty. Then "Gestión de punteo" (screen 110) isolates period
// 2024, the ticks are changed, and recovering puts them back. Both
// screens are saved as pictures under capturas/ of the working folder.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QPointer>
#include <QTest>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/MenuAcceso.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/entries/P06.h"
#include "ledger/banking/P110.h"
#include "ledger/entries/P71.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

// The enabled menu entries with this caption, in menu order.
void AccionesActivas(QMenu* Menu, const QString& Texto, QList<QAction*>& Halladas) {
  for (QAction* a : Menu->actions()) {
    if (a->menu())
      AccionesActivas(a->menu(), Texto, Halladas);
    else if (a->text() == Texto && a->isEnabled())
      Halladas << a;
  }
}

// Chooses the entries of this caption until screen Numero is open.
TFormulario* AbrirDesdeMenu(TF00& Principal, const QString& Texto, int Numero) {
  QList<QAction*> acciones;
  for (QAction* m : Principal.menuBar()->actions())
    if (m->menu()) AccionesActivas(m->menu(), Texto, acciones);
  for (QAction* a : acciones) {
    if (Principal.Pantalla(Numero)) break;
    a->trigger();
  }
  return Principal.Pantalla(Numero);
}

// Screen 71 opened the way a menu entry of it opens it.
TFormulario* AbrirPantalla71(TF00& Principal) {
  TElementoMenu entrada(QStringLiteral("Punteo Manual de Cuentas"), 71);
  entrada.Click = TElementoMenu::ckVentanas;
  ObtenerAplicacion()->ClickenMenu(&entrada);
  return Principal.Pantalla(71);
}

// PUN of the bank lines A/1 to A/4 of 2024, one character each ("-" none).
QString Marcas() {
  QString r;
  for (int n = 1; n <= 4; ++n) {
    QVariant v;
    if (LocalizarRegistro4Claves(7, QStringLiteral("2024"), QStringLiteral("A"), n, 1))
      LeerCampo(7, QStringLiteral("PUN"), v);
    const QString m = v.toString().trimmed();
    r += m.isEmpty() ? QStringLiteral("-") : m;
  }
  return r;
}

// "DOC:PUN" of the rows shown.
QStringList Filas(TF71* f) {
  QStringList r;
  TClientDataSet* t = f->FicheroTemporal;
  for (t->First(); !t->Eof(); t->Next())
    r << QStringLiteral("%1:%2").arg(t->FieldByName("DOC")->AsInteger()).arg(t->FieldByName("PUN")->AsString().trimmed());
  return r;
}

// The user chooses row Fila (from 0) of the grid with the mouse.
void Elegir(TF71* f, int Fila) {
  QApplication::processEvents();
  const QModelIndex i = f->Tabla1->model()->index(Fila, 4);
  QTest::mouseClick(f->Tabla1->viewport(), Qt::LeftButton, {}, f->Tabla1->visualRect(i).center());
}

// The three sums as shown (an amount of 0 shows empty).
QString Sumas(TF71* f) {
  return f->SumaDebe->Text().trimmed() + "|" + f->SumaHaber->Text().trimmed() + "|" + f->SumaSaldo->Text().trimmed();
}

TEST(ProgramaPunteoManual, PunteaDesdeElMenuAislaYRecupera) {
  TEntornoPrograma entorno(mbLocal);
  bool abierta71 = false, abierta110 = false, abierta6 = false;
  QStringList cargadas, vista2, recargadas;
  QString tras2, tras3, sumas2, sumas3, sumasVista2, recuperadas, aisladoPaso, documento6;
  QString pasoTras;
  int filas75 = -1;
  QList<QVariantList> registro10;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    FijarReloj(QDateTime(QDate(2024, 3, 15), QTime(10, 15)));
    ParametrosActual().DigitosPlan = 8;
    EscribirAsientosA2024();
    InsertarRegistroConCampos(415, {QStringLiteral("57000001")}, {"NOM", "TIP"}, {QStringLiteral("Banco"), 4});
    QPointer<TF71> f = qobject_cast<TF71*>(AbrirPantalla71(principal));
    abierta71 = f != nullptr;
    if (!f) {
      principal.close();
      return;
    }
    f->Ejercicio->Foco();
    Teclado::Teclear(QStringLiteral("2024"));
    Teclado::Salir();
    f->Subcuenta->Foco();
    Teclado::Teclear(QStringLiteral("5701"));
    Teclado::Salir();
    cargadas = Filas(f);
    Elegir(f, 0);
    Elegir(f, 2);
    tras2 = Marcas();
    sumas2 = Sumas(f);
    Elegir(f, 0);  // chosen again: unticked
    tras3 = Marcas();
    sumas3 = Sumas(f);
    QDir().mkpath(QStringLiteral("capturas"));
    principal.grab().save(QStringLiteral("capturas/PunteoManual.png"));
    // The view of ticked lines: every row ticked, the sums the whole list's.
    f->Visualizar->setValor(2);
    f->CargarApuntes();
    f->CalcularSumas();
    vista2 = Filas(f);
    sumasVista2 = Sumas(f);
    f->Visualizar->setValor(1);
    f->CargarApuntes();
    recargadas = Filas(f);
    // The entry of the last row chosen.
    Elegir(f, 1);
    Teclado::Pulsar(Qt::Key_F5);
    auto* asiento = qobject_cast<TF06*>(principal.Pantalla(6));
    abierta6 = asiento != nullptr;
    if (asiento) documento6 = asiento->Ejercicio->Text().trimmed() + "/" + asiento->Serie->Text().trimmed() + "/" +
                              asiento->Documento->Text().trimmed();
    pasoTras = DatosPrincipal().EjercicioPaso + DatosPrincipal().SeriePaso +
               QString::number(DatosPrincipal().NumeroPaso);

    // Screen 110: period 2024 isolated, the ticks changed, then put back.
    const QString antes = Marcas();
    QPointer<TF110> g = qobject_cast<TF110*>(AbrirDesdeMenu(principal, QStringLiteral("Gestión de punteo"), 110));
    abierta110 = g != nullptr;
    if (g) {
      g->BDAislar1->Foco();
      Teclado::Teclear(QStringLiteral("2024"));
      Teclado::Salir();
      Mensajes().Responder(true);
      g->Barra1Funcion(1);
      TConexionBD* c = ObtenerAplicacion()->BasedeDatos->Conexion();
      const QString empresa = ObtenerAplicacion()->BDatos;
      filas75 = c->Ejecutar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(empresa + QStringLiteral("075")))
                    .Filas.value(0).value(0).toInt();
      registro10 = c->Ejecutar(QStringLiteral("SELECT DIG, TRA, SERNOM, SEREFE FROM \"%1\" WHERE COD=10")
                                   .arg(empresa + QStringLiteral("012")))
                       .Filas;
      c->Ejecutar(QStringLiteral("UPDATE \"%1\" SET PUN='*' WHERE EJE='2024'").arg(empresa + QStringLiteral("007")));
      aisladoPaso = Marcas();
      g->Recuperar->Foco();
      g->Recuperar->Casilla()->click();
      Mensajes().Responder(true);
      g->Barra1Funcion(1);
      recuperadas = Marcas() + "/" + antes;
      principal.grab().save(QStringLiteral("capturas/GestionPunteo.png"));
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta71) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(cargadas, (QStringList{"1:", "2:", "3:", "4:"})) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(tras2, QStringLiteral("*-*-"));
  EXPECT_EQ(sumas2, QStringLiteral("200,00||200,00"));
  EXPECT_EQ(tras3, QStringLiteral("--*-"));
  EXPECT_EQ(sumas3, QStringLiteral("150,00||150,00"));
  EXPECT_EQ(vista2, QStringList{"3:*"});
  EXPECT_EQ(sumasVista2, sumas3);
  EXPECT_EQ(recargadas, (QStringList{"1:", "2:", "4:"}));
  EXPECT_TRUE(abierta6);
  EXPECT_EQ(documento6, QStringLiteral("2024/A/2"));
  EXPECT_EQ(pasoTras, QStringLiteral("0"));
  ASSERT_TRUE(abierta110);
  EXPECT_EQ(filas75, 8);  // both lines of the four entries
  ASSERT_EQ(registro10.size(), 1);
  EXPECT_EQ(registro10[0][0].toInt(), 20240315);
  EXPECT_EQ(registro10[0][1].toInt(), 615);
  EXPECT_EQ(registro10[0][2].toString().trimmed(), QStringLiteral("2024"));
  EXPECT_EQ(registro10[0][3].toString().trimmed(), QString());
  EXPECT_EQ(aisladoPaso, QStringLiteral("****"));
  // The row chosen before F5 was ticked; the recovery puts back the marks
  // of the snapshot.
  EXPECT_EQ(recuperadas, QStringLiteral("-**-/-**-"));
}

// With no snapshot, ticking "Recuperar punteo" says so and unticks the
// box; F1 with no period to isolate says so and writes nothing; a period
// that does not exist on screen 71 is refused and cleared; F5 before any
// row was chosen opens nothing.
TEST(ProgramaPunteoManual, AvisosSinAislamientoNiPeriodo) {
  TEntornoPrograma entorno(mbLocal);
  QStringList avisos;
  QString casilla = QStringLiteral("?"), ejercicio = QStringLiteral("?");
  bool abierta6 = true;
  int preguntas = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    ParametrosActual().DigitosPlan = 8;
    EscribirAsientosA2024();
    ObtenerAplicacion()->EntrarenOpcion(110);
    auto* g = qobject_cast<TF110*>(principal.Pantalla(110));
    if (g) {
      Mensajes().Limpiar();
      g->Recuperar->Foco();
      g->Recuperar->Casilla()->click();
      casilla = g->Recuperar->Text().trimmed();
      g->Barra1Funcion(1);
      avisos = Mensajes().Textos();
      preguntas = Mensajes().Confirmaciones().size();
    }
    auto* f = qobject_cast<TF71*>(AbrirPantalla71(principal));
    if (f) {
      f->Ejercicio->Foco();
      Teclado::Teclear(QStringLiteral("1999"));
      Teclado::Salir();
      ejercicio = f->Ejercicio->Text().trimmed();
      avisos << Mensajes().Textos().mid(avisos.size());
      f->Ejercicio->Foco();
      Teclado::Teclear(QStringLiteral("2024"));
      Teclado::Salir();
      f->Barra1Funcion(5);
      abierta6 = principal.Pantalla(6) != nullptr;
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(casilla, QString());
  EXPECT_EQ(preguntas, 0);
  EXPECT_EQ(avisos, (QStringList{"No existen punteos para recuperar|", "No se ha indicado ningún periodo contable|",
                                 "Periodo contable inexistente|"}))
      << avisos.join('\n').toStdString();
  EXPECT_EQ(ejercicio, QString());
  EXPECT_FALSE(abierta6);
}

// The screen that shows an entry, by its origin and kind.
struct TCasoPantalla {
  int Origen, Tipo, Pantalla;
};
class PantallaAsiento71 : public ::testing::TestWithParam<TCasoPantalla> {};
TEST_P(PantallaAsiento71, PorOrigenYTipo) {
  EXPECT_EQ(TF71::PantallaAsiento(GetParam().Origen, GetParam().Tipo), GetParam().Pantalla);
}
INSTANTIATE_TEST_SUITE_P(Casos, PantallaAsiento71,
                         ::testing::Values(TCasoPantalla{0, 0, 6}, TCasoPantalla{0, 1, 6}, TCasoPantalla{2, 1, 6},
                                           TCasoPantalla{10, 0, 6}, TCasoPantalla{1, 1, 7},
                                           // origin 1 of another kind: the received-invoice screen
                                           TCasoPantalla{1, 2, 8}, TCasoPantalla{1, 0, 8},
                                           TCasoPantalla{11, 0, 8}, TCasoPantalla{12, 1, 8},
                                           TCasoPantalla{-1, 0, 0}));

}  // namespace
