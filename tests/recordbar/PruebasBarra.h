#pragma once
// What the record bar's tests on a company share: the common database with
// the rights and the change log, a change-log row as text, and a screen of
// three keys (year, series, number) with a detail bar of four.

#include <QVariantList>
#include <memory>

#include <gtest/gtest.h>

#include "controls/Entrada.h"
#include "controls/Formulario.h"
#include "controls/Tabla.h"
#include "support/ComunPrueba.h"
#include "recordbar/Barra.h"
#include "support/EmpresaPantalla.h"
#include "support/widgets/Teclado.h"
#include "recordbar/ManejadoresPantalla.h"
#include "PantallasBarra.h"

// The common database with the rights (45013) and the change log (45015).
std::unique_ptr<TComunPrueba> ComunConDerechosYCambios(TEmpresaPantalla& e);

// A change-log row without its number, date and time: "USU BDAT OPE APL
// FIC CLA1,...,CLA6".
QString CambioRegistrado(const QVariantList& f);

std::string MotorPrueba(const ::testing::TestParamInfo<TMotorBD>& i);

// File 7 (EJE, SER, COD, NOM) with rows (2014,1,4), (2014,2,3), (2014,2,20)
// and (2015,2,1); "Barra1" keyed Eje, Ser, Cod (Ultimo) with Nom and a grid
// on the keys; "Barra2" its Detalle1 keyed DEje, DSer, DCod, DLin.
class PantallaTresClaves : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->CrearFichero(7,
                    {Definicion("EJE", ftInteger), Definicion("SER", ftInteger), Definicion("COD", ftInteger),
                     Definicion("NOM", ftString, 30)},
                    {"EJE", "SER", "COD"});
    for (auto [eje, ser, cod] : {std::tuple{2014, 1, 4}, std::tuple{2014, 2, 3}, std::tuple{2014, 2, 20},
                                 std::tuple{2015, 2, 1}})
      e->Insertar(7, {{"EJE", eje}, {"SER", ser}, {"COD", cod}, {"NOM", "x"}});

    f = std::make_unique<TFormulario>();
    f->resize(600, 400);
    b = new TBarra(f.get(), f.get(), {.Name = QStringLiteral("Barra1")});
    d = new TBarra(f.get(), f.get(), {.Name = QStringLiteral("Barra2")});
    auto campo = [this](const char* nombre, const char* columna, int top, int barra) {
      return new TEntrada(f.get(), f.get(),
                          {.Name = nombre, .Left = barra == 1 ? 10 : 300, .Top = top, .Barra = barra,
                           .TipodeBarra = barra == 1 ? Maestro : Detalle, .Field = columna, .Tipo = Entero});
    };
    eje = campo("Eje", "EJE", 50, 1);
    ser = campo("Ser", "SER", 80, 1);
    cod = campo("Cod", "COD", 110, 1);
    nom = new TEntrada(f.get(), f.get(), {.Name = "Nom", .Top = 140, .Barra = 1, .Field = "NOM"});
    deje = campo("DEje", "EJE", 50, 2);
    dser = campo("DSer", "SER", 80, 2);
    dcod = campo("DCod", "COD", 110, 2);
    dlin = campo("DLin", "LIN", 140, 2);
    g = new TTabla(f.get(), f.get(), {.Name = "Grid1", .Top = 180, .Width = 500});
    g->setColumns({{"EJE", "Ej."}, {"SER", "Serie"}, {"COD", "Nº"}});
    b->Aplicar({.Name = "Barra1", .Fichero = 7, .Botones = BotonesMaestroPrueba(), .BarraRelacionada1 = d,
                .Grid = g, .CampoClavePrimera = eje, .CampoClaveSegunda = ser, .CampoClaveTercera = cod,
                .CampoFoco = nom, .Ultimo = true, .Construir = true});
    d->Aplicar({.Name = "Barra2", .Botones = BotonesDetallePrueba(), .TipoBarra = Detalle1, .BarraRelacionada1 = b,
                .CampoClavePrimera = deje, .CampoClaveSegunda = dser, .CampoClaveTercera = dcod,
                .CampoClaveCuarta = dlin, .Ultimo = true, .Construir = true});
    f->OnShow = MostrarVentana;
    f->Loaded();
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  void TearDown() override {
    f.reset();
    e.reset();
  }
  // Year 2014 and series 2 typed, then the number: the record read.
  void TeclearClaves(const QString& Numero) {
    eje->Foco();
    Teclado::Teclear(QStringLiteral("2014"));
    Teclado::Salir();
    Teclado::Teclear(QStringLiteral("2"));
    Teclado::Salir();
    cod->Foco();
    Teclado::Teclear(Numero);
    Teclado::Salir();
  }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TFormulario> f;
  TBarra* b = nullptr;
  TBarra* d = nullptr;
  TEntrada *eje = nullptr, *ser = nullptr, *cod = nullptr, *nom = nullptr;
  TEntrada *deje = nullptr, *dser = nullptr, *dcod = nullptr, *dlin = nullptr;
  TTabla* g = nullptr;
};

