// The whole program, offscreen, with the demonstration company open on the
// local engine: screen 152 opened from the menu reads a
// subaccount typed with the keyboard, its movement page shows the lines of
// period 2024 with their running balance and its balance page the months,
// F8 steps to the next subaccount on the same page, and choosing a
// movement row opens the journal entry screen on that entry. Pictures of
// the two pages are saved (test folder, artefactos/).

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/InsertarRegistros.h"
#include "ledger/entries/P06.h"
#include "ledger/chart/P152.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/BaseDatosPrueba.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {

QAction* AccionEnMenu(QMenu* Menu, const QString& Texto) {
  for (QAction* a : Menu->actions()) {
    if (a->menu()) {
      if (QAction* b = AccionEnMenu(a->menu(), Texto)) return b;
    } else if (a->text() == Texto) {
      return a;
    }
  }
  return nullptr;
}

QAction* AccionPrograma(TF00& Principal, const QString& Texto) {
  for (QAction* m : Principal.menuBar()->actions())
    if (m->menu())
      if (QAction* a = AccionEnMenu(m->menu(), Texto)) return a;
  return nullptr;
}

// Subaccounts 430000001 and 430000002 and three entries of period 2024:
// an opening (kind 3), a sale, and a closing (kind 4).
void EscribirMovimientos() {
  InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
  InsertarRegistroConCampos(4, {QStringLiteral("A")}, {"NOM"}, {QStringLiteral("General")});
  for (const char* c : {"430000001", "430000002"})
    InsertarRegistroConCampos(415, {QString::fromLatin1(c)}, {"NOM", "GRU", "SUB", "CTA"},
                              {QStringLiteral("CLIENTE ") + QLatin1String(c).right(1), 4, 43, 430});
  struct Asiento {
    int Cod, Fecha, Tipo;
    double Debe, Haber;
  };
  for (const Asiento& a : {Asiento{1, 20240115, 3, 1000, 0}, Asiento{2, 20240310, 0, 200.55, 0},
                           Asiento{3, 20241231, 4, 0, 1200.55}}) {
    const QString cod = QString::number(a.Cod);
    InsertarRegistroConCampos(6, {QStringLiteral("2024"), QStringLiteral("A"), cod},
                              {"FEC", "DES", "DEB", "HAB", "TIPINT", "ASITIP"},
                              {a.Fecha, QStringLiteral("ASIENTO %1").arg(a.Cod), a.Debe + a.Haber,
                               a.Debe + a.Haber, 0, a.Tipo});
    InsertarRegistroConCampos(7, {QStringLiteral("2024"), QStringLiteral("A"), cod, QStringLiteral("1")},
                              {"FEC", "CTA", "DES", "DEB", "HAB", "ASITIP"},
                              {a.Fecha, QStringLiteral("430000001"), QStringLiteral("CLIENTE"), a.Debe, a.Haber,
                               a.Tipo});
    InsertarRegistroConCampos(7, {QStringLiteral("2024"), QStringLiteral("A"), cod, QStringLiteral("2")},
                              {"FEC", "CTA", "DES", "DEB", "HAB", "ASITIP"},
                              {a.Fecha, QStringLiteral("570000001"), QStringLiteral("CAJA"), a.Haber, a.Debe,
                               a.Tipo});
  }
}

class ProgramaMovimientosSubcuentaTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaMovimientosSubcuentaTest, MovimientosYSaldosDeLaSubcuentaYSuAsiento) {
  TEntornoPrograma entorno(GetParam());

  bool abierta = false, mismaPagina = false;
  int movimientos = -1, saldos = -1, movimientosSiguiente = -1;
  QStringList filas;
  QString totales, etiqueta, siguiente, asiento;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    ParametrosActual().DigitosPlan = 9;
    ParametrosActual().DigitosAuxiliar = 0;
    ParametrosActual().TipoPlan = 2;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    ParametrosActual().InicioDefecto = 20240101;
    EscribirMovimientos();
    QAction* entrada = AccionPrograma(principal, QStringLiteral("Mantenimiento del plan de cuentas"));
    if (!entrada) {
      principal.close();
      return;
    }
    entrada->trigger();
    QPointer<TFormulario> pantalla = principal.Pantalla(152);
    auto* p = qobject_cast<TF152*>(pantalla.data());
    abierta = p != nullptr;
    if (!p) {
      principal.close();
      return;
    }
    MostrarActiva(p);
    p->CodigoSubcuenta->Foco();
    Teclado::Teclear(QStringLiteral("430000001"));
    Teclado::Salir();
    p->Cuaderno->setCurrentIndex(TF152::kMovimientos);
    TClientDataSet* lineas = p->Barra1->FicheroDetalle(2);
    movimientos = lineas->RecordCount();
    for (lineas->First(); !lineas->Eof(); lineas->Next())
      filas << lineas->FieldByName("FEC")->AsString() + ' ' + lineas->FieldByName("COD")->AsString() + ' ' +
                   QString::number(lineas->FieldByName("SAL")->AsFloat(), 'f', 2);
    TClientDataSet* meses = p->Barra1->FicheroDetalle(1);
    saldos = meses->RecordCount();
    for (meses->First(); !meses->Eof(); meses->Next())
      if (meses->FieldByName("PER")->AsInteger() == 15)
        totales = meses->FieldByName("NOMPER")->AsString() + ' ' +
                  QString::number(meses->FieldByName("DEB")->AsFloat(), 'f', 2) + ' ' +
                  QString::number(meses->FieldByName("ACUM")->AsFloat(), 'f', 2);
    etiqueta = p->EtiquetaMovimientos->text();
    // Pictures of the two pages for a person to look at.
    const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
    QDir().mkpath(carpeta);
    p->grab().save(QDir(carpeta).filePath(QStringLiteral("Pantalla152Movimientos.png")));
    p->Cuaderno->setCurrentIndex(TF152::kSaldos);
    p->grab().save(QDir(carpeta).filePath(QStringLiteral("Pantalla152Saldos.png")));
    p->Cuaderno->setCurrentIndex(TF152::kMovimientos);
    // The next subaccount, on the same page.
    Teclado::Pulsar(Qt::Key_F8);
    siguiente = p->CodigoSubcuenta->Text().trimmed();
    mismaPagina = p->Cuaderno->currentIndex() == TF152::kMovimientos;
    movimientosSiguiente = p->Barra1->FicheroDetalle(2)->RecordCount();
    // Back to the first, and its second movement chosen.
    Teclado::Pulsar(Qt::Key_F7);
    lineas = p->Barra1->FicheroDetalle(2);
    lineas->First();
    lineas->Next();
    p->TablaApuntes->SincronizarCursor();
    p->TablaApuntes->CellClick(0);
    if (auto* f = qobject_cast<TF06*>(principal.Pantalla(6)))
      asiento = f->Ejercicio->Text().trimmed() + '/' + f->Serie->Text().trimmed() + '/' +
                f->Documento->Text().trimmed() + ' ' + f->Descripcion->Text().trimmed();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(movimientos, 3);
  EXPECT_EQ(filas, (QStringList{"20240115 1 1000.00", "20240310 2 1200.55", "20241231 3 0.00"}));
  EXPECT_EQ(saldos, 16);
  EXPECT_EQ(totales, QStringLiteral("Totales año 1200.55 0.00"));
  EXPECT_EQ(etiqueta, QStringLiteral("MOVIMIENTOS EJERCICIO 2024. 430000001. CLIENTE 1"));
  EXPECT_EQ(siguiente, QStringLiteral("430000002"));
  EXPECT_TRUE(mismaPagina);
  EXPECT_EQ(movimientosSiguiente, 0);
  EXPECT_EQ(asiento, QStringLiteral("2024/A/2 ASIENTO 2"));
  EXPECT_EQ(Mensajes().Textos(), QStringList()) << Mensajes().Textos().join('\n').toStdString();
  ParametrosActual().Reiniciar();
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaMovimientosSubcuentaTest, ::testing::Values(mbLocal),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

}  // namespace
