// The monthly balances reading a slot from another company's database:
// the installed program with the tiny ledger written into its company,
// that company's database reached as the second accounting database
// (files 8000 and up) for a slot, opened only while the slot is read and
// closed after; a code refused as a company code, or a company the user
// may not reach, is never opened.

#include <gtest/gtest.h>

#include "accounting/SaldosMensuales.h"
#include "data/Configuracion.h"
#include "data/InsertarRegistros.h"
#include "support/AplicacionInstalada.h"
#include "support/ImprimirQt.h"
#include "support/LibroMinimo.h"
#include "support/TablasCatalogo.h"

namespace {

class SaldosOtraEmpresa : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    LeerCatalogoLibroMinimo();
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    EscribirLibroMinimo([](int Fichero, const QVariantMap& Fila) {
      QStringList clave, campos;
      QVariantList valores;
      for (const TColumnaCatalogo& c : tablas_catalogo::ColumnasInstaladas(Fichero)) {
        if (!Fila.contains(c.Campo)) continue;
        if (c.Clave) {
          clave << Fila.value(c.Campo).toString();
        } else {
          campos << c.Campo;
          valores << Fila.value(c.Campo);
        }
      }
      EXPECT_TRUE(InsertarRegistroConCampos(Fichero, clave, campos, valores)) << "fichero " << Fichero;
    });
    ParametrosLibroMinimo();
  }
  void TearDown() override { CerrarAplicacion(); }

  // Slot 1 the company's own 2015; slot 2 the same period read from the
  // database named BD.
  QList<TPeriodoSaldos> DosPeriodos(const QString& BD) {
    TPeriodoSaldos uno;
    uno.CodEjercicio = QStringLiteral("2015");
    uno.Fecini = 20150101;
    uno.FecFin = 20151231;
    PrepararFicherosPeriodo(uno);
    TPeriodoSaldos dos = uno;
    dos.BDEjercicio = BD;
    PrepararFicherosPeriodo(dos);
    return {uno, dos};
  }
  int ProgramaContable() const { return a->NumeroProgramaCodigo(QStringLiteral("DUVURO")); }
};

TEST_F(SaldosOtraEmpresa, ElPeriodoDeOtraBaseSeLeeDeSusFicheros) {
  QList<TPeriodoSaldos> periodos = DosPeriodos(a->BDatos);
  ASSERT_EQ(periodos.at(1).NFicAsientos, 8007);
  TSeleccionSaldos s;
  s.Tipo = 3;
  s.Nivel = 3;
  TSaldosMensuales c;
  c.Iniciar(s);
  c.LeerPeriodos(periodos, AbridorBaseSlot(*a));
  EXPECT_TRUE(periodos.at(1).Tratar);
  const QList<TFilaSaldos> f = c.Filas();
  ASSERT_EQ(f.size(), 5);
  EXPECT_EQ(f.at(3).Cuenta, "570");
  EXPECT_EQ(f.at(3).Nombre, "Caja, euros ");
  EXPECT_DOUBLE_EQ(f.at(3).Periodos[1], 1071);
  EXPECT_DOUBLE_EQ(f.at(3).Periodos[2], 1071);
  EXPECT_DOUBLE_EQ(f.at(0).Periodos[2], -1000);
  // Closed once the slot has been read.
  const int p = ProgramaContable();
  ASSERT_GE(p, 1);
  EXPECT_FALSE(a->ExisteAplicacion[p]);
}

TEST_F(SaldosOtraEmpresa, UnCodigoQueNoEsDeEmpresaOUnaEmpresaSinAccesoNoSeAbre) {
  TSeleccionSaldos s;
  s.Tipo = 3;
  // Hosted credentials or a path stored in the period: refused before
  // anything is opened.
  for (const QString& bd : {QStringLiteral("u\u00ffclave\u00ff") + a->BDatos, QStringLiteral("../") + a->BDatos,
                            QStringLiteral("NOHAY")}) {
    QList<TPeriodoSaldos> periodos = DosPeriodos(bd);
    TSaldosMensuales c;
    c.Iniciar(s);
    c.LeerPeriodos(periodos, AbridorBaseSlot(*a));
    EXPECT_FALSE(periodos.at(1).Tratar) << bd.toStdString();
    for (const TFilaSaldos& f : c.Filas()) EXPECT_EQ(f.Periodos[2], 0) << bd.toStdString();
  }
  // A company whose registry line allows other users only.
  QString valor;
  LeerConfiguracionActual(QStringLiteral("DUVURO"), QStringLiteral("BD") + a->BDatos, valor);
  ASSERT_FALSE(valor.isEmpty());
  QStringList items = valor.split(QChar(0x00FF));
  while (items.size() < 9) items << QString();
  items[8] = QStringLiteral("7_9");
  ReemplazarConfiguracionActual(QStringLiteral("DUVURO"), QStringLiteral("BD") + a->BDatos, items.join(QChar(0x00FF)));
  a->NumeroUsuario = 3;
  QList<TPeriodoSaldos> periodos = DosPeriodos(a->BDatos);
  TSaldosMensuales c;
  c.Iniciar(s);
  c.LeerPeriodos(periodos, AbridorBaseSlot(*a));
  EXPECT_FALSE(periodos.at(1).Tratar);
  // The same user allowed: read.
  a->NumeroUsuario = 9;
  periodos = DosPeriodos(a->BDatos);
  c.Iniciar(s);
  c.LeerPeriodos(periodos, AbridorBaseSlot(*a));
  EXPECT_TRUE(periodos.at(1).Tratar);
}

}  // namespace
