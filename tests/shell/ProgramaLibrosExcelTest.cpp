// The whole program, offscreen, on the local engine with the tiny ledger
// written into the demonstration company: the book screens opened from the
// menu send their books to a workbook (function 4): the journal by months
// (screen 20 with "Nueva página cada mes"), the account statement (screen
// 21) and the trial balance (screen 107). The desktop is asked to open the
// written file, which is read back; each screen is saved as a picture
// under capturas/ of the working folder.

#include <gtest/gtest.h>

#include <QDir>

#include "accounting/ParametrosEmpresa.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "ledger/books/P107.h"
#include "ledger/books/P20.h"
#include "ledger/books/P21.h"
#include "platform/xlsx/LectorXlsx.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "support/EscritorioGuionado.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"

namespace {

void Capturar(QWidget* Ventana, const QString& Nombre) {
  QDir().mkpath(QStringLiteral("capturas"));
  Ventana->grab().save(QStringLiteral("capturas/") + Nombre + QStringLiteral(".png"));
}

QString Valor(const TLibroXlsx& l, int Hoja, int Fila, int Columna) {
  if (Hoja >= l.Hojas.size()) return QStringLiteral("<sin hoja>");
  const TCeldaXlsx* c = l.Hojas[Hoja].Celda(Fila, Columna);
  return c ? c->Valor : QString();
}

// Opens the menu entry, lets Preparar set the screen's fields, runs
// function 4 and reads back the workbook the desktop was given.
template <class TPantalla>
TLibroXlsx LibroDesdeMenu(const QString& Menu, int Numero, const QString& Captura,
                          const std::function<void(TPantalla&)>& Preparar) {
  LeerCatalogoLibroMinimo();
  Escritorio().Limpiar();
  TEntornoPrograma entorno(mbLocal);
  bool abierta = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirLibroMinimo(InsertarEnPrograma);
    ParametrosLibroMinimo();
    EXPECT_TRUE(ElegirMenu(principal, Menu));
    auto* f = qobject_cast<TPantalla*>(principal.Pantalla(Numero));
    abierta = f != nullptr;
    if (f) {
      Preparar(*f);
      Capturar(&principal, Captura);
      f->Barra1Funcion(4);
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abierta);
  TLibroXlsx l;
  EXPECT_EQ(Escritorio().documentos.size(), 1) << Mensajes().Textos().join('\n').toStdString();
  if (!Escritorio().documentos.isEmpty()) {
    EXPECT_TRUE(LeerXlsx(Escritorio().documentos.last(), l)) << l.Error.toStdString();
  }
  return l;
}

TEST(ProgramaLibrosExcel, ElDiarioPorMesesDesdeLaPantalla20) {
  const TLibroXlsx l =
      LibroDesdeMenu<TF20>(QStringLiteral("Libro de diario"), 20, QStringLiteral("LibroDiarioExcel"), [](TF20& f) {
        f.PaginaMes->setValor(QStringLiteral("*"));
      });
  ASSERT_EQ(l.Hojas.size(), 14);
  EXPECT_EQ(l.Hojas[0].Nombre, "Apertura");
  EXPECT_EQ(l.Hojas[13].Nombre, "Cierre");
  EXPECT_EQ(Valor(l, 0, 2, 1), "Libro de diario del 01/01/2015 al 31/12/2015");
  EXPECT_EQ(Valor(l, 0, 5, 2), "A_1");
  EXPECT_EQ(Valor(l, 0, 8, 7), "1000");
  EXPECT_EQ(Valor(l, 3, 5, 2), "A_3");
}

TEST(ProgramaLibrosExcel, ElExtractoDesdeLaPantalla21) {
  const TLibroXlsx l =
      LibroDesdeMenu<TF21>(QStringLiteral("Extracto de Cuenta"), 21, QStringLiteral("ExtractoCuentaExcel"), [](TF21& f) {
        f.FechaInicial->setValor(20150301);
        f.FechaInicialSalidaconCambio();
        f.SubcuentaInicial->setValor(QStringLiteral("43000001"));
        f.SubcuentaFinal->setValor(QStringLiteral("57000001"));
        f.PaginaSubcuenta->setValor(QStringLiteral("*"));
      });
  ASSERT_EQ(l.Hojas.size(), 3);
  EXPECT_EQ(l.Hojas[0].Nombre, "43000001");
  EXPECT_EQ(l.Hojas[2].Nombre, "57000001");
  EXPECT_EQ(Valor(l, 0, 2, 1), "Extracto entre el 01/03/2015 y el 31/12/2015");
  EXPECT_EQ(Valor(l, 0, 5, 5), "Saldo a 01/03/2015...");
  EXPECT_EQ(Valor(l, 0, 6, 8), "50");
}

TEST(ProgramaLibrosExcel, ElBalanceDesdeLaPantalla107) {
  const TLibroXlsx l = LibroDesdeMenu<TF107>(QStringLiteral("Balance de Sumas y Saldos"), 107,
                                             QStringLiteral("BalanceSumasSaldosExcel"), [](TF107&) {});
  ASSERT_EQ(l.Hojas.size(), 1);
  EXPECT_EQ(l.Hojas[0].Nombre, "Datos");
  EXPECT_EQ(Valor(l, 0, 1, 1), "Balance de Sumas y Saldos del 01/01/2015 al 31/12/2015");
  EXPECT_EQ(Valor(l, 0, 7, 1), "10000000");
  EXPECT_EQ(Valor(l, 0, 8, 6), "50");
  EXPECT_EQ(Valor(l, 0, 11, 1), "70000001");
}

}  // namespace
