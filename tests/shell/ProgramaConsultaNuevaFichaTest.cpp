// The whole program, offscreen, on the local engine: on the issued
// invoices screen, a look-up field's button opens its look-up window, and
// Insert there (the new-record picture's key) closes it and opens the
// screen that keeps that file's records, so that the user can create the
// missing record: the third parties' screen from "Tercero", the
// subaccounts' screen from the customer's subaccount.

#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include "app/Aplicacion.h"
#include "accounting/ParametrosEmpresa.h"
#include "data/InsertarRegistros.h"
#include "ledger/invoices/P07H.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/FormularioConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {

struct CasoFicha {
  const char* nombre;
  TEntradaConsulta* TPantallaFacturas::*campo;
  int pantallaFicha;
};

class ProgramaConsultaNuevaFicha : public ::testing::TestWithParam<CasoFicha> {};

TEST_P(ProgramaConsultaNuevaFicha, InsertarEnLaConsultaAbreLaPantallaDelFichero) {
  const CasoFicha& c = GetParam();
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool consulta = false, ficha = false, facturaSigue = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
    InsertarRegistroConCampos(71, {QStringLiteral("T1")}, {"NOM"}, {QStringLiteral("Tercero uno")});
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    principal.Cinta()->ClickenOpcion(7);
    auto* f = qobject_cast<TPantallaFacturas*>(principal.Pantalla(7));
    if (!f) {
      principal.close();
      return;
    }
    TEntradaConsulta* campo = f->*c.campo;
    campo->Foco();
    AlMostrarseModal([&](QWidget* w) {
      consulta = qobject_cast<TVentanaConsulta*>(w) != nullptr;
      Teclado::Pulsar(Qt::Key_Insert);
    });
    QToolButton* boton = campo->findChild<QToolButton*>();
    if (boton) QTest::mouseClick(boton, Qt::LeftButton);
    ficha = principal.Pantalla(c.pantallaFicha) != nullptr;
    facturaSigue = principal.Pantalla(7) != nullptr;
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(consulta);
  EXPECT_TRUE(ficha);
  EXPECT_TRUE(facturaSigue);
}

INSTANTIATE_TEST_SUITE_P(
    Campos, ProgramaConsultaNuevaFicha,
    ::testing::Values(CasoFicha{"Tercero", &TPantallaFacturas::Tercero, 41},
                      CasoFicha{"Subcuenta", &TPantallaFacturas::Subcuenta, 152}),
    [](const ::testing::TestParamInfo<CasoFicha>& i) { return std::string(i.param.nombre); });

}  // namespace
