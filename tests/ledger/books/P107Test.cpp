// The trial balance screen on the tiny ledger: the defaults of its first
// activation, the boxes and heights it arranges, the range fields of each
// level, the completion of auxiliary accounts, and the listings previewed
// with their cells and totals, group bands included; a long name is cut
// to its row.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <algorithm>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "ledger/books/P107.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "recordbar/EntradaConsulta.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/TextosSobrepuestos.h"
#include "support/widgets/PantallaLibroPrueba.h"
#include "support/widgets/DialogoModal.h"

namespace {

class F107Balance : public TPantallaLibroPrueba<TF107> {};

TEST_F(F107Balance, LaPrimeraActivacionProponeElPeriodoYSusFicheros) {
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), "2015");
  EXPECT_EQ(p->Desde->Valor().toInt(), 20150101);
  EXPECT_EQ(p->Hasta->Valor().toInt(), 20151231);
  EXPECT_EQ(p->Nivel->Valor().toInt(), 5);
  EXPECT_EQ(p->Letra->Valor().toInt(), 3);
  EXPECT_EQ(p->Saldo0->Text().trimmed(), "*");
  EXPECT_EQ(p->CampoAcumulado->Text().trimmed(), "*");
  EXPECT_EQ(p->CampoPeriodo->Text().trimmed(), "");
  EXPECT_EQ(p->TituloListado->Text().trimmed(), "Balance de Sumas y Saldos del 01/01/2015 al 31/12/2015");
  const TFicherosPlan& f = p->FicherosPlan;
  EXPECT_EQ(QList<int>({f.Grupos, f.Subgrupos, f.Cuentas, f.Auxiliares, f.Subcuentas}),
            QList<int>({411, 412, 413, 449, 415}));
  EXPECT_EQ(p->Informes[0]->Fichero, 411);
  EXPECT_EQ(p->Informes[9]->Fichero, 415);
  EXPECT_TRUE(p->Moneda->isHidden());
  EXPECT_TRUE(p->SubcuentaInicial->isVisible());
  EXPECT_FALSE(p->CuentaInicial->isVisible());
  // An unknown period changes nothing.
  p->Periodo->setValor(QStringLiteral("1999"));
  p->CambiarPeriodoBalance();
  EXPECT_EQ(p->Desde->Valor().toInt(), 20150101);
  EXPECT_EQ(p->FicherosPlan.Subcuentas, 415);
}

TEST_F(F107Balance, LasCajasOpcionalesFijanLaAltura) {
  struct TCaso {
    bool Actividades, AccesoaB, Analitica;
    int Alto;
  };
  for (const TCaso& c : {TCaso{false, false, false, 413}, TCaso{false, false, true, 480}, TCaso{true, false, false, 480},
                         TCaso{false, true, true, 547}}) {
    p->Actividad->setVisible(c.Actividades);
    p->Doble->setVisible(c.AccesoaB);
    ParametrosActual().Analitica = c.Analitica;
    p->ColocarCamposBalance();
    EXPECT_EQ(p->height(), c.Alto) << c.Actividades << c.AccesoaB << c.Analitica;
    EXPECT_EQ(p->PanelOtros->isHidden(), !c.Actividades && !c.AccesoaB);
    EXPECT_EQ(p->BoxAnalitica->isHidden(), !c.Analitica);
    if (c.Analitica) {
      EXPECT_EQ(p->BoxAnalitica->y(), p->PanelOtros->isHidden() ? 398 : 465);
    }
  }
  p->Actividad->setVisible(true);
  p->Doble->setVisible(false);
  p->ColocarCamposBalance();
  EXPECT_EQ(p->Actividad->WidthSalida(), 489);
}

TEST_F(F107Balance, RangosDeCadaNivelYCuentasAuxiliaresCompletadas) {
  p->ColocarRangosBalance(4);
  EXPECT_TRUE(p->CuentaAuxiliarInicial->isVisible());
  EXPECT_FALSE(p->SubcuentaInicial->isVisible());
  for (const auto& [tecleado, completado] : QList<std::pair<int, int>>{{43, 4300}, {4, 4000}, {4300, 4300}, {43001, 43001}}) {
    p->CuentaAuxiliarInicial->setValor(tecleado);
    p->CuentaAuxiliarInicialSalidaconCambio(p->CuentaAuxiliarInicial);
    EXPECT_EQ(p->CuentaAuxiliarInicial->Valor().toInt(), completado) << tecleado;
  }
  p->ColocarRangosBalance(1);
  for (TEntradaConsulta* c : {p->SubgrupoInicial, p->CuentaInicial, p->CuentaAuxiliarInicial, p->SubcuentaInicial})
    EXPECT_FALSE(c->isVisible());
  // "Datos Periodo" carries "Incluir Apertura" with it.
  p->CampoPeriodo->setText(QStringLiteral("*"));
  p->CampoPeriodoChange();
  EXPECT_EQ(p->IncluirApertura->Text().trimmed(), "*");
  p->CampoPeriodo->setText(QString());
  p->CampoPeriodoChange();
  EXPECT_EQ(p->IncluirApertura->Text().trimmed(), "");
}

TEST_F(F107Balance, ElBalancePorDefectoMuestraCadaSubcuentaYLosTotales) {
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1);
  const QStringList t = Textos();
  const QString todo = t.join('|');
  for (const char* s : {"10000000", "43000001", "47700001", "57000001", "70000001", "Cliente A", "1.071,00", "50,00",
                        "1.192,00", "1.121,00", "Debe Acum.", "Saldo Acreedor"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s)) || todo.contains(QString::fromUtf8(s))) << s << " in " << todo.toStdString();
  // No counted movement: not printed.
  EXPECT_FALSE(todo.contains("12900000"));
  // The opening column is empty without "Ver saldo inicial", on the lines
  // and on the total line alike.
  EXPECT_FALSE(t.contains(QStringLiteral("0,00"))) << todo.toStdString();
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
}

// A subaccount with movements and no record in the chart is listed all the
// same, with an empty name, and the totals stay those of the journal.
TEST_F(F107Balance, UnaSubcuentaConMovimientosSinFichaTambienSeLista) {
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1);
  const QStringList antes = Textos();
  e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\" WHERE COD = '47700001'").arg(TEmpresaPantalla::Tabla(415)));
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 2);
  const QStringList t = Textos();
  EXPECT_TRUE(t.contains(QStringLiteral("47700001"))) << t.join('|').toStdString();
  // The same cells and totals as with the record, its name aside.
  QStringList sinNombre = antes;
  sinNombre.removeAll(QString());
  QStringList ahora = t;
  ahora.removeAll(QString());
  for (const QString& x : sinNombre)
    if (!ahora.contains(x)) { EXPECT_FALSE(x.contains(QLatin1Char(','))) << "figure lost: " << x.toStdString(); }
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
}

TEST_F(F107Balance, LasBandasDeGrupoYElNivelDeGrupos) {
  p->CampoGrupo->setText(QStringLiteral("*"));
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1);
  // Group 4's band nets its subaccounts: 121 / 92 / 29.
  EXPECT_TRUE(Textos().contains("92,00")) << Textos().join('|').toStdString();
  EXPECT_TRUE(Textos().contains("29,00"));
  p->CampoGrupo->setText(QString());
  p->Nivel->setValor(1);
  p->NivelSalidaconCambio();
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 2);
  const QString todo = Textos().join('|');
  EXPECT_TRUE(todo.contains("1.100,00")) << todo.toStdString();
  EXPECT_TRUE(todo.contains("29,00"));
}

TEST_F(F107Balance, ElPeriodoYElAcumuladoLadoALado) {
  p->CampoPeriodo->setText(QStringLiteral("*"));
  p->CampoPeriodoChange();
  p->IncluirApertura->setText(QString());
  p->Desde->setValor(20150301);
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1);
  EXPECT_EQ(p->TipoInforme, 1);
  const QString todo = Textos().join('|');
  for (const char* s : {"Debe Periodo", "Saldo Acum.", "-71,00", "-1.000,00", "1.192,00"})
    EXPECT_TRUE(todo.contains(QString::fromUtf8(s))) << s << " in " << todo.toStdString();
}

// A 60-character name wraps past its column: what its row holds is
// printed, and nothing of it stands over the next row's name.
TEST_F(F107Balance, UnNombreLargoNoPisaLaFilaSiguiente) {
  const QString largo = QString::fromUtf8("Bancos e instituciones de crédito c/c vista, euros, en la UE");
  ASSERT_EQ(largo.size(), 60);
  e->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET NOM = '%2' WHERE COD = '57000001'")
                              .arg(TEmpresaPantalla::Tabla(415), largo));
  for (int nivel : {5, 4}) {
    p->Nivel->setValor(nivel);
    p->NivelSalidaconCambio();
    p->CampoGrupo->setText(nivel == 4 ? QStringLiteral("*") : QString());
    p->Barra1Funcion(1);
    ASSERT_FALSE(previews.isEmpty());
    ASSERT_FALSE(previews.last().Paginas.isEmpty());
    for (const TPaginaBandas& pagina : previews.last().Paginas)
      EXPECT_EQ(TextosSobrepuestos(pagina), QStringList()) << nivel;
    const QStringList t = Textos();
    if (nivel == 5) {
      EXPECT_TRUE(t.contains(QStringLiteral("Ventas de mercaderías"))) << t.join('|').toStdString();
      // The name's first line stands in its row.
      const auto primera = std::find_if(t.begin(), t.end(), [](const QString& x) { return x.startsWith("Bancos e "); });
      ASSERT_NE(primera, t.end()) << t.join('|').toStdString();
      EXPECT_TRUE(largo.startsWith(*primera)) << primera->toStdString();
    }
  }
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
}

}  // namespace
