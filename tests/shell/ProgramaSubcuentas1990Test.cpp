// The whole program, offscreen, with the demonstration company open on the
// local engine: the menu's "Subcuentas" opens screen 4,
// which takes a bank subaccount of the 1990 chart from the keyboard, saves
// it with F1 into file 5 creating its missing group, subgroup and account,
// and on Yes to its question opens the bank accounts screen on it; the
// menu's "Listado Plan Cuentas" opens screen 31. A subaccount read shows
// its lines of the default period of 2007 and its month balances, and a
// line chosen opens the journal entry screen on its entry.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/BorrarRegistros.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/chart/P04.h"
#include "ledger/entries/P06.h"
#include "ledger/chart/P17.h"
#include "ledger/chart/P31.h"
#include "platform/db/ClientDataSet.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/BaseDatosPrueba.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"
#include "support/EmpresaPrueba.h"
#include "support/programa/EntornoPrograma.h"

namespace {

class ProgramaSubcuentas1990Test : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaSubcuentas1990Test, SubcuentasSeAbreDesdeElMenuYGrabaConSusNiveles) {
  TEntornoPrograma entorno(GetParam());

  bool hallada = false, activa = false, listado = false;
  QString titulo, propuesta, cuentaBancaria;
  QStringList filas;
  QList<TMensajeMostrado> preguntas;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    namespace ep = empresa_prueba;
    ParametrosActual().DigitosPlan = 8;
    ParametrosActual().DigitosAuxiliar = 0;
    // A company of the 1990 chart, none of it coded yet: nothing of the
    // charts the demonstration company was created with.
    for (int fichero : {1, 2, 3, 5, 415}) BorrarRegistros(fichero);
    // The levels' names from this test's table 907, built afresh.
    principal.Aplicacion1->CerrarFichero(907);
    principal.Aplicacion1->CrearFichero900 = [&principal](int n) {
      if (n != 907) return;
      principal.Aplicacion1->Fichero900[n] = ep::TablaSistema(
          {ep::Entero("TIP"), ep::Entero("COD"), ep::Texto("NOM", 60)}, QStringLiteral("TIP;COD"),
          {{1, 5, "Cuentas financieras"}, {2, 57, "Tesorería"}, {3, 572, "Bancos e instituciones de crédito"}});
    };
    QAction* accion = AccionMenu(principal, QStringLiteral("Subcuentas"));
    hallada = accion != nullptr;
    if (!accion) {
      principal.close();
      return;
    }
    activa = accion->isEnabled();
    accion->trigger();
    auto* p = qobject_cast<TF04*>(principal.Pantalla(4));
    if (p) {
      MostrarActiva(p);
      titulo = p->windowTitle();
      p->Codigo->Foco();
      Teclado::Teclear(QStringLiteral("572"));
      Teclado::Salir();
      propuesta = p->Codigo->Text().trimmed();
      Teclado::Pulsar(Qt::Key_F5);
      p->Tipo->setValor(4);
      Mensajes().Responder(true);
      Teclado::Pulsar(Qt::Key_F1);
      preguntas = Mensajes().Confirmaciones();
      if (auto* b = qobject_cast<TF17*>(principal.Pantalla(17))) cuentaBancaria = b->Codigo->Text().trimmed();
      // Read back through the program's own record routines, on its engine.
      if (LocalizarRegistro(5, propuesta))
        filas << propuesta + ':' + LeerTextoCampo(5, "NOM") + ':' + LeerTextoCampo(5, "TIP") + ':' +
                     LeerTextoCampo(5, "CTA");
      for (int n : {1, 2, 3}) {
        const int cod = n == 1 ? 5 : n == 2 ? 57 : 572;
        if (LocalizarRegistro(n, cod)) filas << QString::number(cod) + ':' + LeerTextoCampo(n, "NOM");
      }
    }
    if (QAction* l = AccionMenu(principal, QStringLiteral("Listado Plan Cuentas")); l && l->isEnabled()) {
      l->trigger();
      listado = qobject_cast<TF31*>(principal.Pantalla(31)) != nullptr;
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(hallada);
  EXPECT_TRUE(activa);
  EXPECT_EQ(titulo, QStringLiteral("Subcuentas"));
  EXPECT_EQ(propuesta, QStringLiteral("57200000"));
  ASSERT_EQ(preguntas.size(), 1);
  EXPECT_EQ(preguntas.first().linea1, QStringLiteral("¿Desea introducir el resto de los datos de la Cuenta Bancaria?"));
  EXPECT_EQ(cuentaBancaria, QStringLiteral("57200000"));
  EXPECT_EQ(filas, (QStringList{"57200000:Bancos e instituciones de crédito:4:572", "5:Cuentas financieras",
                                "57:Tesorería", "572:Bancos e instituciones de crédito"}));
  EXPECT_TRUE(listado);
  EXPECT_EQ(Mensajes().Textos().size(), 1) << Mensajes().Textos().join('\n').toStdString();
  ParametrosActual().Reiniciar();
}

TEST_P(ProgramaSubcuentas1990Test, LosMovimientosDeLaSubcuentaAbrenSuAsiento) {
  TEntornoPrograma entorno(GetParam());

  int movimientos = -1;
  QString marzo, totales, etiqueta, asiento;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    ParametrosActual().DigitosPlan = 8;
    ParametrosActual().DigitosAuxiliar = 0;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2007");
    ParametrosActual().InicioDefecto = 20070101;
    InsertarRegistroConCampos(20, {QStringLiteral("2007")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2007"), 20070101, 20071231, 2});
    InsertarRegistroConCampos(4, {QStringLiteral("A")}, {"NOM"}, {QStringLiteral("General")});
    InsertarRegistroConCampos(1, {QStringLiteral("5")}, {"NOM"}, {QStringLiteral("Financieras")});
    InsertarRegistroConCampos(2, {QStringLiteral("57")}, {"GRU", "NOM"}, {5, QStringLiteral("Tesorería")});
    InsertarRegistroConCampos(3, {QStringLiteral("572")}, {"GRU", "SUB", "NOM"}, {5, 57, QStringLiteral("Bancos")});
    InsertarRegistroConCampos(5, {QStringLiteral("57200001")}, {"NOM", "GRU", "SUB", "CTA"},
                              {QStringLiteral("BANCO UNO"), 5, 57, 572});
    for (int cod : {1, 2}) {
      const QString c = QString::number(cod);
      const double importe = cod == 1 ? 300.25 : 100.10;
      InsertarRegistroConCampos(6, {QStringLiteral("2007"), QStringLiteral("A"), c},
                                {"FEC", "DES", "DEB", "HAB", "TIPINT", "ASITIP"},
                                {20070300 + cod, QStringLiteral("ASIENTO %1").arg(cod), importe, importe, 0, 0});
      InsertarRegistroConCampos(7, {QStringLiteral("2007"), QStringLiteral("A"), c, QStringLiteral("1")},
                                {"FEC", "CTA", "DES", "DEB", "HAB"},
                                {20070300 + cod, QStringLiteral("57200001"), QStringLiteral("BANCO"),
                                 cod == 1 ? importe : 0.0, cod == 1 ? 0.0 : importe});
    }
    QAction* accion = AccionMenu(principal, QStringLiteral("Subcuentas"));
    if (accion) accion->trigger();
    auto* p = qobject_cast<TF04*>(principal.Pantalla(4));
    if (!p) {
      principal.close();
      return;
    }
    MostrarActiva(p);
    p->Codigo->Foco();
    Teclado::Teclear(QStringLiteral("57200001"));
    Teclado::Salir();
    etiqueta = p->EtiquetaApuntes->text();
    TClientDataSet* meses = p->Barra1->FicheroDetalle(1);
    for (meses->First(); !meses->Eof(); meses->Next()) {
      const QString fila = meses->FieldByName("NOMPER")->AsString() + ' ' +
                           QString::number(meses->FieldByName("DEB")->AsFloat(), 'f', 2) + ' ' +
                           QString::number(meses->FieldByName("HAB")->AsFloat(), 'f', 2) + ' ' +
                           QString::number(meses->FieldByName("ACUM")->AsFloat(), 'f', 2);
      if (meses->FieldByName("PER")->AsInteger() == 3) marzo = fila;
      if (meses->FieldByName("PER")->AsInteger() == 15) totales = fila;
    }
    p->Cuaderno->setCurrentIndex(TF04::kMovimientos);
    TClientDataSet* lineas = p->Barra1->FicheroDetalle(2);
    movimientos = lineas->RecordCount();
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
  EXPECT_EQ(etiqueta, QStringLiteral("MOVIMIENTOS EJERCICIO 2007 (Año 2007)"));
  EXPECT_EQ(movimientos, 2);
  EXPECT_EQ(marzo, QStringLiteral("Marzo 300.25 100.10 200.15"));
  EXPECT_EQ(totales, QStringLiteral("Totales año 300.25 100.10 200.15"));
  EXPECT_EQ(asiento, QStringLiteral("2007/A/2 ASIENTO 2"));
  EXPECT_EQ(Mensajes().Textos(), QStringList()) << Mensajes().Textos().join('\n').toStdString();
  ParametrosActual().Reiniciar();
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaSubcuentas1990Test, ::testing::Values(mbLocal),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

}  // namespace
