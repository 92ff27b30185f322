// The whole program, offscreen, with the demonstration company open on the
// local engine: the menu entry "Localización de Errores"
// opens screen 25 with the four searches of a company without analytic
// accounting checked and its two others hidden; the period is typed with
// the keyboard, F1 lists on the screen the one unbalanced entry of the
// period under the title "Errores " and the period's name.

#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "ledger/entries/P25.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {

// Period 2024; A/1 balanced, A/2 debit 100 and credit 90, both on an
// existing subaccount.
void EscribirAsientos(const QString& Cuenta) {
  InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
  InsertarRegistroConCampos(415, {Cuenta}, {"NOM"}, {QStringLiteral("CAJA")});
  const double haber[] = {100.0, 90.0};
  for (int n = 1; n <= 2; ++n) {
    const QString cod = QString::number(n);
    InsertarRegistroConCampos(6, {QStringLiteral("2024"), QStringLiteral("A"), cod}, {"FEC", "ASITIP", "TIPINT"},
                              {20240300 + n, 0, 0});
    for (int l = 1; l <= 2; ++l)
      InsertarRegistroConCampos(7, {QStringLiteral("2024"), QStringLiteral("A"), cod, QString::number(l)},
                                {"FEC", "CTA", "DEB", "HAB"},
                                {20240300 + n, Cuenta, l == 1 ? 100.0 : 0.0, l == 1 ? 0.0 : haber[n - 1]});
  }
}

class ProgramaLocalizacionErroresTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaLocalizacionErroresTest, SeAbreDesdeElMenuYListaElDescuadre) {
  TEntornoPrograma entorno(GetParam());

  QString titulo;
  QStringList filas;
  int listados = 0;
  EstablecerPreviewListado([&](const TDatosReport& d) {
    ++listados;
    titulo = d.InformeVZK ? d.InformeVZK->Titulo : QString();
    if (TDataSet* ds = d.InformeVZK ? d.InformeVZK->DatosListado() : nullptr)
      for (ds->First(); !ds->Eof(); ds->Next())
        filas << ds->FieldByName("DOC")->AsString() + "|" + ds->FieldByName("FEC")->AsString() + "|" +
                     ds->FieldByName("ERR")->AsString();
  });
  bool activa = false, abierta = false, analitica = true;
  QString fechaFinal;
  QStringList casillas, visibles;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirAsientos(ExpandirCuenta(QStringLiteral("5701"), ParametrosActual().DigitosPlan));
    activa = ElegirMenu(principal, QStringLiteral("Localización de Errores"));
    auto* f = qobject_cast<TF25*>(principal.Pantalla(25));
    abierta = f != nullptr;
    if (f) {
      analitica = ParametrosActual().Analitica;
      for (TEntrada* c : {f->Descuadres, f->Borradas, f->LibroIVA, f->Decimales, f->GastosExplotacion,
                          f->IngresosExplotacion}) {
        casillas << c->Text().trimmed();
        visibles << (c->isVisible() ? "1" : "0");
      }
      f->Periodo->Foco();
      Teclado::Teclear(QStringLiteral("2024"));
      Teclado::Salir();
      fechaFinal = f->FechaFinal->Text();
      Teclado::Pulsar(Qt::Key_F1);
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EstablecerPreviewListado({});
  EXPECT_TRUE(activa);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(fechaFinal, QStringLiteral("31/12/2024"));
  // Without analytic accounting its two searches are hidden and off.
  ASSERT_FALSE(analitica);
  EXPECT_EQ(casillas, (QStringList{"*", "*", "*", "*", "", ""}));
  EXPECT_EQ(visibles, (QStringList{"1", "1", "1", "1", "0", "0"}));
  EXPECT_EQ(listados, 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(titulo, QStringLiteral("Errores Año 2024"));
  EXPECT_EQ(filas, QStringList{"A.2|20240302|El documento contable está descuadrado"});
}

// Through the menu on the local engine; what the screens ask of the engine
// is tested on both engines by the tests of the routines and screens.
INSTANTIATE_TEST_SUITE_P(Motores, ProgramaLocalizacionErroresTest, ::testing::Values(mbLocal), NombreMotor);

}  // namespace
