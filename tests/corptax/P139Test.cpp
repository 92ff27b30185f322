// Screen 139 on the demonstration company, offscreen and by keyboard: the
// side groups by the kind of company, the fields of each period's year, a
// new period proposed from the note on the application of the result (a
// loss told and carried as zeros, the proposal counting as a change), the
// signatory from the company's officers, the totals and a cooperative's
// results; saved from the menu with a stored return: the warning, and the
// record not shown again.

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "corptax/P139.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionInstalada.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"

namespace {

class F139Test : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    Mensajes().Limpiar();
    DatosPrincipal().AnoSOCPaso = 0;
    for (const char* cod : {"P09", "P10", "P13"})
      Sql(QStringLiteral("DELETE FROM \"DEMO020\" WHERE COD = ?"), {QString::fromLatin1(cod)});
    Periodo("P09", 20090101, 20091231);
    Periodo("P10", 20100101, 20101231);
    Periodo("P13", 20130101, 20131231);
    Sql(QStringLiteral("DELETE FROM \"DEMO140\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO456\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO410\" WHERE DOC = 27"));
    Sql(QStringLiteral("DELETE FROM \"DEMO414\""));
    ParametrosActual().PeriodoAnterior = QStringLiteral("P10");
    ParametrosActual().TipoEmpresa = 1;
    ParametrosActual().FormatoLibros = 0;
    ParametrosActual().TipoPlan = 2;
  }
  void TearDown() override {
    DatosPrincipal().AnoSOCPaso = 0;
    if (p) {
      p->Barra1->setHayModificacion(false);
      p->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    CerrarAplicacion();
  }
  TConexionBD* Demo() { return ConexionLocal(raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO"))); }
  TResultadoSQL Sql(const QString& s, const QVariantList& v = {}) { return Demo()->Ejecutar(s, v); }
  void Periodo(const char* cod, int ini, int fin) {
    Sql(QStringLiteral("INSERT INTO \"DEMO020\" (COD, NOM, INI, FIN) VALUES (?, ?, ?, ?)"),
        {QString::fromLatin1(cod), QString::fromLatin1(cod), ini, fin});
    InicializarPeriodosLeidos();
  }
  void Nota(int cas, double imp, const char* eje = "P10") {
    Sql(QStringLiteral("INSERT INTO \"DEMO410\" (EJE, DOC, CAS, IMP) VALUES (?, 27, ?, ?)"),
        {QString::fromLatin1(eje), cas, imp});
  }
  void Abrir() {
    p = new TF139();
    ASSERT_TRUE(MostrarActiva(p));
    QApplication::processEvents();
  }
  void ElegirPeriodo(const char* cod) {
    p->Periodo->Foco();
    Teclado::Teclear(QString::fromLatin1(cod));
    Teclado::Salir();
  }
  static void Escribir(TEntrada* e, const char* texto) {
    e->Foco();
    Teclado::Teclear(QString::fromLatin1(texto));
    Teclado::Salir();
  }
  static double V(TEntrada* e) { return e->Valor().toDouble(); }
  QPointer<TF139> p;
};

TEST_F(F139Test, UnaSociedadSinGruposLateralesYLaPropuestaDeLaNota) {
  Nota(91000, 1000.0);
  Nota(91002, 200.0);
  Nota(91003, 300.0);
  Nota(91009, 400.0);
  Sql(QStringLiteral("INSERT INTO \"DEMO414\" (EJE, FIJ, NOFIJ) VALUES ('P10', 3, 1)"));
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Otros datos anuales"));
  EXPECT_EQ(p->width(), 599);
  EXPECT_FALSE(p->PanelCooperativas->isVisible());
  EXPECT_FALSE(p->PanelUTE->isVisible());
  // The previous year's period, new: proposed, and counted as a change.
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), QStringLiteral("P10"));
  EXPECT_EQ(p->Formato->Valor().toInt(), 2);
  EXPECT_EQ(p->FechaInicio->Valor().toInt(), 20100101);
  EXPECT_EQ(p->FechaCierre->Valor().toInt(), 20101231);
  EXPECT_EQ(V(p->Fijo), 3.0);
  EXPECT_EQ(V(p->NoFijo), 1.0);
  EXPECT_EQ(V(p->Resultado[1]), 1000.0);
  EXPECT_EQ(V(p->Resultado[3]), 500.0);
  EXPECT_EQ(V(p->Resultado[4]), 1500.0);
  EXPECT_EQ(V(p->Aplicacion[3]), 400.0);
  EXPECT_EQ(V(p->Aplicacion[8]), 400.0);
  EXPECT_TRUE(p->Barra1->HayModificacion());
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // A period of 2010 shows the fund's expenses and no signature data.
  EXPECT_FALSE(p->GrupoFirma->isVisible());
  p->Entrada6->Foco();
  ASSERT_EQ(p->Entrada6->Items().size(), 4);
  EXPECT_EQ(p->Entrada6->Items().value(0), QStringLiteral("1. Menor o igual a 6.010.121,04 € "));
  p->Formato->Foco();
  EXPECT_EQ(p->Formato->Items(), (QStringList{QStringLiteral("Formato PYMES"), QStringLiteral("Formato Abreviado")}));
}

TEST_F(F139Test, UnaPerdidaSeAvisaYNoSeTraspasa) {
  Nota(91000, -5000.0);
  Nota(91002, 200.0);
  Abrir();
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("No se traspasará el importe de Pérdidas y Ganancias|por ser negativo")});
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(V(p->Resultado[i]), 0.0) << i;
  EXPECT_EQ(V(p->Aplicacion[8]), 0.0);
  EXPECT_TRUE(p->Barra1->HayModificacion());
}

TEST_F(F139Test, FirmanteTotalesYGuardadoConAvisoSinRelectura) {
  Sql(QStringLiteral("DELETE FROM \"DEMO033\" WHERE COD = 1 AND NUM = 7"));
  Sql(QStringLiteral("INSERT INTO \"DEMO033\" (COD, NUM, NIF, NOMCOM) VALUES (1, 7, '12345678Z', 'PEREZ GOMEZ JUAN')"));
  Sql(QStringLiteral("INSERT INTO \"DEMO140\" (ANO, DAT, NOMCAS, TEX) VALUES ('P13', 1, 'C0567', '1,00')"));
  Abrir();
  Mensajes().Limpiar();
  ElegirPeriodo("P13");
  EXPECT_TRUE(p->GrupoFirma->isVisible());
  EXPECT_TRUE(p->GastosFondo1->isHidden() == false);
  Escribir(p->Socio, "7");
  EXPECT_EQ(p->NIFFirmante->Valor().toString().trimmed(), QStringLiteral("12345678Z"));
  EXPECT_EQ(p->NombreFirmante->Valor().toString().trimmed(), QStringLiteral("PEREZ GOMEZ JUAN"));
  Escribir(p->Resultado[2], "10,50");
  EXPECT_EQ(V(p->Resultado[4]), 10.5);
  Escribir(p->Aplicacion[1], "100");
  Escribir(p->Aplicacion[5], "20,25");
  EXPECT_EQ(V(p->Aplicacion[8]), 120.25);
  Mensajes().Limpiar();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), (QStringList{QStringLiteral(
                                     "El Impuesto del ejercicio está grabado|Para aplicar los cambios deberá "
                                     "recalcular el Impuesto")}));
  const TResultadoSQL r = Sql(QStringLiteral("SELECT SOC, NIFFIR, RES4, APL8 FROM \"DEMO456\" WHERE EJE = 'P13'"));
  ASSERT_EQ(r.Filas.size(), 1);
  EXPECT_EQ(r.Filas[0][0].toInt(), 7);
  EXPECT_EQ(r.Filas[0][1].toString().trimmed(), QStringLiteral("12345678Z"));
  EXPECT_EQ(qRound(r.Filas[0][2].toDouble() * 100), 1050);
  EXPECT_EQ(qRound(r.Filas[0][3].toDouble() * 100), 12025);
  // The screen does not show the saved record again: the bar starts anew.
  EXPECT_TRUE(p->Periodo->Valor().toString().trimmed().isEmpty());
}

TEST_F(F139Test, UnaCooperativaConSusResultados) {
  ParametrosActual().TipoEmpresa = 3;
  Abrir();
  EXPECT_GT(p->width(), 599);
  EXPECT_TRUE(p->PanelCooperativas->isVisible());
  EXPECT_FALSE(p->PanelUTE->isVisible());
  Escribir(p->Ingresos1, "1000");
  Escribir(p->GastosEs1, "200");
  Escribir(p->GastosGen1, "100");
  Escribir(p->GastosFondo1, "50");
  EXPECT_EQ(V(p->ResultadoCooperativas1), 650.0);
  Escribir(p->Aumentos1, "10");
  Escribir(p->Disminuciones1, "20");
  Escribir(p->Dotaciones1, "30");
  EXPECT_EQ(V(p->Base1), 610.0);
  // A 2009 period has no fund expenses.
  ElegirPeriodo("P09");
  EXPECT_TRUE(p->GastosFondo1->isHidden());
  EXPECT_TRUE(p->GastosFondo2->isHidden());
}

TEST_F(F139Test, UnaUTEConSuGrupo) {
  ParametrosActual().TipoEmpresa = 6;
  Abrir();
  EXPECT_FALSE(p->PanelCooperativas->isVisible());
  EXPECT_TRUE(p->PanelUTE->isVisible());
}

}  // namespace
