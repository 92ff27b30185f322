// The rows of the fixed-asset listings on the local engine and Firebird:
// the depreciation realised in a period, the forecast, the cards in
// service on a date, their groups and totals.

#include "AmortizacionPrueba.h"
#include "accounting/ListadoInmovilizado.h"

using namespace amortizacion_prueba;

namespace {

class ListadoInmovilizado : public Inmovilizado {
 protected:
  // "COD Ejercicio Acumulada V.Contable" in cents, a group a line "[key]".
  static QStringList Texto(const TListadoInmovilizado& l) {
    QStringList t;
    for (const TGrupoInmovilizado& g : l.Grupos) {
      if (!g.Clave.isEmpty()) t << "[" + g.Clave + "]";
      for (const TFilaInmovilizado& f : g.Filas)
        t << QStringLiteral("%1 %2 %3 %4")
                 .arg(f.Ficha.Codigo)
                 .arg(std::llround(f.Ejercicio * 100))
                 .arg(std::llround(f.Acumulada * 100))
                 .arg(std::llround(f.ValorContable * 100));
    }
    return t;
  }
  TListadoInmovilizado Listar(int tipo, int agrupacion, const QString& periodo, int fecha = 0, int orden = 1) {
    TListadoInmovilizado l;
    EXPECT_TRUE(::ListadoInmovilizado(TPeticionInmovilizado{tipo, agrupacion, orden, periodo, fecha}, l));
    return l;
  }
  // Card 1 charged 100.00 in 2023, 2024 and 2025; card 2 in 2023 only,
  // on a subaccount of its own.
  void Cargos() {
    Ficha(1, "Furgoneta");
    Ficha(2, "Carretilla");
    Cambiar(1, "CUEIN2=?, TIPACT=?", {"21800001", 3});
    Cambiar(2, "CUEIN2=?, TIPACT=?", {"21300001", 3});
    for (const char* per : {"2023", "2024", "2025"}) Cargo(1, per, 100.0);
    Cargo(2, "2023", 100.0);
  }
};

TEST_P(ListadoInmovilizado, RealizadaEnElPeriodo) {
  Cargos();
  const TListadoInmovilizado l = Listar(1, 1, "2024");
  EXPECT_EQ(Texto(l), QStringList{"1 10000 20000 80000"});
  EXPECT_EQ(std::llround(l.Totales.Ejercicio * 100), 10000);
  EXPECT_EQ(std::llround(l.Totales.Acumulada * 100), 20000);
  EXPECT_EQ(std::llround(l.Totales.Precio * 100), 100000);
  // Grouped by subaccount: card 2's group prints neither header nor footer.
  EXPECT_EQ(Texto(Listar(1, 2, "2024")), (QStringList{"[21800001]", "1 10000 20000 80000"}));
  // 2023: both cards, each with its group.
  EXPECT_EQ(Texto(Listar(1, 2, "2023")),
            (QStringList{"[21300001]", "2 10000 10000 90000", "[21800001]", "1 10000 10000 90000"}));
  EXPECT_EQ(Texto(Listar(1, 3, "2023")), (QStringList{"[3]", "1 10000 10000 90000", "2 10000 10000 90000"}));
}

TEST_P(ListadoInmovilizado, PrevisionDelPeriodo) {
  Cargos();
  Ficha(3, "Amortizada");
  Cambiar(3, "RES=?", {0.0});
  // Card 1: the whole year of 2024 plus 2023's line; card 2 likewise.
  EXPECT_EQ(Texto(Listar(2, 1, "2024")), (QStringList{"1 10000 20000 80000", "2 10000 20000 80000"}));
  TListadoInmovilizado sinPeriodo;
  EXPECT_FALSE(::ListadoInmovilizado(TPeticionInmovilizado{2, 1, 1, "1999", 0}, sinPeriodo));
}

TEST_P(ListadoInmovilizado, EnAltaALaFecha) {
  Ficha(1, "Comprada despues");
  Ficha(2, "Baja ese dia");
  Ficha(3, "Baja antes");
  Ficha(4, "En servicio");
  Cambiar(1, "FECCOM=?", {20240701});
  Cambiar(2, "FECVEN=?, AMOACU=?, RES=?", {20240630, 150.41, 849.59});
  Cambiar(3, "FECVEN=?", {20240629});
  const TListadoInmovilizado l = Listar(3, 1, QString(), 20240630);
  EXPECT_EQ(Texto(l), (QStringList{"2 0 15041 84959", "4 0 0 100000"}));
  EXPECT_EQ(std::llround(l.Totales.ValorContable * 100), 184959);
}

TEST_P(ListadoInmovilizado, Ordenes) {
  EXPECT_EQ(OrdenListadoInmovilizado(1, 1, 1), "COD");
  EXPECT_EQ(OrdenListadoInmovilizado(2, 2, 1), "CUEIN2,FECCOM,COD");
  EXPECT_EQ(OrdenListadoInmovilizado(3, 3, 3), "TIPACT,FECVEN,COD");
  EXPECT_EQ(OrdenListadoInmovilizado(1, 3, 2), "COD");
}

// Kind 1 reads its rows in a fixed number of statements.
TEST_P(ListadoInmovilizado, LasSentenciasNoCrecen) {
  Cargos();
  Listar(1, 2, "2024");  // the files opened once
  int antes = bd->Conexion()->SentenciasEjecutadas;
  Listar(1, 2, "2024");
  const int pocas = bd->Conexion()->SentenciasEjecutadas - antes;
  for (int cod = 10; cod < 30; ++cod) {
    Ficha(cod, QStringLiteral("Ficha %1").arg(cod));
    for (const char* per : {"2023", "2024"}) Cargo(cod, per, 10.0);
  }
  antes = bd->Conexion()->SentenciasEjecutadas;
  EXPECT_EQ(Listar(1, 2, "2024").Grupos.size(), 2);
  EXPECT_EQ(bd->Conexion()->SentenciasEjecutadas - antes, pocas);
}

INSTANTIATE_TEST_SUITE_P(Motores, ListadoInmovilizado, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

}  // namespace
