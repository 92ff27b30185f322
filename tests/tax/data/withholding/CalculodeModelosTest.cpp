// The withholding returns from the journal (Modelos 111 and 115): the
// period's days, the entries each return takes, the recipients counted up
// to 100, the rounding at every addition and the complementary return's
// deduction, on both engines, with a statement count that does not grow
// with the entries.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "support/EmpresaPantalla.h"
#include "support/ImprimirQt.h"
#include "support/TablasCatalogo.h"
#include "tax/data/withholding/CalculodeModelos.h"

namespace {

QString Importe(double x) { return QString::number(x, 'f', 2); }

// Periodo is a month when Mensual is true and a quarter otherwise. Desde and Hasta are the
// expected days as yyyymmdd integers, both inclusive.
struct TCasoRangoModelo {
  const char* Nombre;
  int Ejercicio, Periodo;
  bool Mensual;
  int Desde, Hasta;
};

class RangoModelos : public ::testing::TestWithParam<TCasoRangoModelo> {};

TEST_P(RangoModelos, LosDiasDelPeriodo) {
  const TCasoRangoModelo& k = GetParam();
  const TRangoModelo r = RangoCalculodeModelos(k.Ejercicio, k.Periodo, k.Mensual);
  EXPECT_EQ(r.Desde, k.Desde);
  EXPECT_EQ(r.Hasta, k.Hasta);
}

// A month ends on day 31 whatever its length. 20150231 is no real date, but as an integer bound it
// takes in 20150228 and stays below 20150301. Quarters end on their true last day, and a fifth
// quarter gives the empty range 0 to 0.
INSTANTIATE_TEST_SUITE_P(Casos, RangoModelos,
                         ::testing::Values(TCasoRangoModelo{"FebreroHastaElTreintaYUno", 2015, 2, true, 20150201, 20150231},
                                           TCasoRangoModelo{"Noviembre", 2015, 11, true, 20151101, 20151131},
                                           TCasoRangoModelo{"Trimestre1", 2015, 1, false, 20150101, 20150331},
                                           TCasoRangoModelo{"Trimestre2", 2015, 2, false, 20150401, 20150630},
                                           TCasoRangoModelo{"Trimestre3", 2015, 3, false, 20150701, 20150930},
                                           TCasoRangoModelo{"Trimestre4", 2015, 4, false, 20151001, 20151231},
                                           TCasoRangoModelo{"TrimestreCinco", 2015, 5, false, 0, 0}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

TEST(CalculodeModelosSQLServer, LasFechasVanLigadas) {
  TPeticionConsulta q;
  q.Forma = fcSQL;
  q.Tabla = TEmpresaPantalla::Tabla(6);
  q.Orden = QStringLiteral("FEC,EJE,SER,COD");
  q.Campos = QStringLiteral("FEC,EJE,SER,COD,BASRET,CUORET,CIFCLI");
  // Neither filter needs a joined file here, so no key fields are offered.
  q.ClavesFichero = [](int) { return QStringList(); };
  for (const TCadenaFiltro& f : {FiltroModelo111(RangoCalculodeModelos(2015, 2, false)),
                                 FiltroModelo115(RangoCalculodeModelos(2015, 2, false))}) {
    q.Filtro = f;
    const TSentenciaConsulta s = ConstruirConsulta(q);
    // The dates must reach the engine as bound values, never inside the text. The second quarter
    // gives 20150401 and 20150630.
    EXPECT_FALSE(s.SQL.contains(QStringLiteral("2015"))) << s.SQL.toStdString();
    EXPECT_EQ(s.Valores, QVariantList({20150401, 20150630})) << s.SQL.toStdString();
    // A blank DOB may be stored as an empty string, a space or a null, and an entry with any of
    // the three has to be taken.
    EXPECT_TRUE(s.SQL.contains(QStringLiteral("(DOB='' OR DOB=' ' OR DOB IS NULL)"))) << s.SQL.toStdString();
  }
}

class CalculodeModelosMotores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
  }
  // Writes one entry of file 6. The calculation selects by Asitip, Tipret, Fecha and Doble, and
  // sums Base and Cuota per return.
  void Entrada(int Cod, int Asitip, int Tipret, const QString& Nif, double Base, double Cuota, int Fecha,
               const QVariant& Doble = QString()) {
    e->Insertar(6, {{"EJE", "2015"}, {"SER", "R"}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fecha}, {"ASITIP", Asitip},
                    {"DOB", Doble}, {"TIPRET", Tipret}, {"BASRET", Base}, {"CUORET", Cuota}, {"CIFCLI", Nif}});
  }
  // The notes' table E1 to E7 of the second quarter of 2015.
  void Trimestre() {
    // Entries 1 and 2 sit on the first and the last day of the quarter, so they also check that
    // both ends are inclusive.
    Entrada(1, 2, 1, "A", 1000, 150, 20150401);
    Entrada(2, 2, 5, "A", 200.10, 30.02, 20150630);
    // An entry without tax id, and with a space as DOB, still counts.
    Entrada(3, 2, 4, "", 50, 7.50, 20150515, " ");
    // TIPRET 2 belongs to the Modelo 115; kinds 1, 4 and 5 belong to the 111.
    Entrada(4, 2, 2, "C", 600, 114, 20150520);
    // The last three must stay out of both returns: D for its DOB, E for ASITIP 1 and F for
    // falling one day after the quarter. Their 999 would stand out in any total.
    Entrada(5, 2, 1, "D", 999, 99, 20150520, "X");
    Entrada(6, 1, 1, "E", 999, 99, 20150520);
    Entrada(7, 2, 1, "F", 999, 99, 20150701);
  }
  // File 6 holds the entries; 199 and 162 hold the stored returns of the Modelos 111 and 115 that
  // a complementary one deducts.
  static constexpr int kFicheros[] = {6, 162, 199};
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(CalculodeModelosMotores, ElTrimestreDeLaTabla) {
  Trimestre();
  // The arguments are year, period, kind of return (1 ordinary, 2 complementary) and whether the
  // filer is monthly.
  const Resultado_Modelo111 m111 = CalcularModelo111(2015, 2, 1, false);
  // Three entries but two recipients: A counts once for its two entries, and the empty tax id
  // counts as one more.
  EXPECT_EQ(m111.Casilla[7], 2);
  // 1000 + 200.10 + 50 = 1250.10, and the withholdings are 150 + 30.02 + 7.50 = 187.52.
  EXPECT_EQ(Importe(m111.Casilla[8]), "1250.10");
  EXPECT_EQ(Importe(m111.Casilla[9]), "187.52");
  EXPECT_EQ(Importe(m111.Casilla[28]), "187.52");
  EXPECT_EQ(m111.Casilla[29], 0);
  // Box 30 is box 28 less the deduction in box 29, which is 0 in an ordinary return.
  EXPECT_EQ(Importe(m111.Casilla[30]), "187.52");
  EXPECT_EQ(Importe(m111.CIngreso), "187.52");
  EXPECT_EQ(m111.FormaPago, 0);
  for (int n : {1, 2, 3, 4, 5, 6, 10, 27}) EXPECT_EQ(m111.Casilla[n], 0) << n;
  const Resultado_Modelo115 m115 = CalcularModelo115(2015, 2, 1, false);
  EXPECT_EQ(m115.Casilla[1], 1);
  EXPECT_EQ(Importe(m115.Casilla[2]), "600.00");
  EXPECT_EQ(Importe(m115.Casilla[3]), "114.00");
  EXPECT_EQ(Importe(m115.Casilla[5]), "114.00");
  EXPECT_EQ(Importe(m115.CIngreso), "114.00");
}

TEST_P(CalculodeModelosMotores, LaComplementariaDeduceLaOrdinaria) {
  Trimestre();
  // Without a stored ordinary return nothing is deducted.
  EXPECT_EQ(Importe(CalcularModelo111(2015, 2, 2, false).Casilla[30]), "187.52");
  // The deduction is the CAS30 stored for the same year and period with TIPDEC 1: 187.52 - 100 =
  // 87.52.
  e->Insertar(199, {{"ANO", 2015}, {"PER", 2}, {"TIPDEC", 1}, {"CAS30", 100}});
  e->Insertar(199, {{"ANO", 2015}, {"PER", 2}, {"TIPDEC", 2}, {"CAS30", 5}});  // not the ordinary one
  const Resultado_Modelo111 c = CalcularModelo111(2015, 2, 2, false);
  EXPECT_EQ(Importe(c.Casilla[29]), "100.00");
  EXPECT_EQ(Importe(c.Casilla[30]), "87.52");
  EXPECT_EQ(Importe(c.CIngreso), "87.52");
  // An ordinary return deducts nothing, whatever is stored.
  EXPECT_EQ(CalcularModelo111(2015, 2, 1, false).Casilla[29], 0);
  e->Conexion()->Ejecutar(QStringLiteral("UPDATE ") + TEmpresaPantalla::Tabla(199) +
                          QStringLiteral(" SET CAS30 = 200 WHERE TIPDEC = 1"));
  const Resultado_Modelo111 mayor = CalcularModelo111(2015, 2, 2, false);
  // 187.52 - 200 would be negative, so the result stops at 0.
  EXPECT_EQ(mayor.Casilla[30], 0);
  // A negative zero compares equal to 0 and would pass the check above, so the sign is looked at
  // separately.
  EXPECT_FALSE(std::signbit(mayor.Casilla[30]));
  EXPECT_EQ(mayor.CIngreso, 0);
  // The Modelo 115: 300.00 stored against 450.00 and then 250.00 withheld.
  e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM ") + TEmpresaPantalla::Tabla(6));
  // The Modelo 115 deducts CAS5 from file 162: 450 - 300 = 150 is left to pay, and with 250
  // withheld the result stops at 0.00.
  e->Insertar(162, {{"ANO", 2015}, {"PER", 2}, {"TIPDEC", 1}, {"CAS5", 300}});
  Entrada(20, 2, 2, "L", 2000, 450, 20150410);
  const Resultado_Modelo115 r = CalcularModelo115(2015, 2, 2, false);
  EXPECT_EQ(Importe(r.Casilla[4]), "300.00");
  EXPECT_EQ(Importe(r.Casilla[5]), "150.00");
  EXPECT_EQ(Importe(r.CIngreso), "150.00");
  e->Conexion()->Ejecutar(QStringLiteral("UPDATE ") + TEmpresaPantalla::Tabla(6) + QStringLiteral(" SET CUORET = 250"));
  EXPECT_EQ(Importe(CalcularModelo115(2015, 2, 2, false).Casilla[5]), "0.00");
}

TEST_P(CalculodeModelosMotores, CadaSumaSeRedondeaYLosPerceptoresSeQuedanEnCien) {
  // Rounding after each addition takes 0.005 to 0.01, then 0.015 to 0.02 and 0.025 to 0.03.
  // Rounding only the final sum of 0.015 could not reach 0.03.
  for (int i = 0; i < 3; ++i) Entrada(1 + i, 2, 1, "A", 0.005, 0.005, 20150201 + i);
  EXPECT_EQ(Importe(CalcularModelo111(2015, 1, 1, false).Casilla[9]), "0.03");
  // February of a monthly filer takes the 28th and nothing of March.
  Entrada(10, 2, 1, "B", 10, 1, 20150228);
  Entrada(11, 2, 1, "B", 10, 1, 20150301);
  // February holds the earlier 0.03 and the 1 of the 28th. The entry of 1 March would raise it to
  // 2.03.
  EXPECT_EQ(Importe(CalcularModelo111(2015, 2, 1, true).Casilla[9]), "1.03");
  // The table is emptied so that the next totals come from the 120 new entries alone.
  e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM ") + TEmpresaPantalla::Tabla(6));
  {
    TransaccionAsiento t(TFicheroTransaccion{6});
    // The kind alternates between 1 and 4, both taken by the Modelo 111, and every entry has its
    // own tax id.
    for (int i = 0; i < 120; ++i) Entrada(100 + i, 2, 1 + (i % 2) * 3, QStringLiteral("NIF%1").arg(i), 10, 1.5, 20150410);
    t.Confirmar();
  }
  const Resultado_Modelo111 r = CalcularModelo111(2015, 2, 1, false);
  // Only the count stops at 100. The amounts still cover all 120 entries: 120 × 10 = 1200 and 120
  // × 1.5 = 180.
  EXPECT_EQ(r.Casilla[7], 100);
  EXPECT_EQ(Importe(r.Casilla[8]), "1200.00");
  EXPECT_EQ(Importe(r.Casilla[9]), "180.00");
}

TEST_P(CalculodeModelosMotores, LasSentenciasNoCrecenConLasEntradas) {
  int cod = 0;
  // cod is captured by reference and goes on from one call to the next, so a second batch never
  // repeats a code.
  auto anadir = [&](int Cuantas) {
    TransaccionAsiento t(TFicheroTransaccion{6});
    for (int i = 0; i < Cuantas; ++i, ++cod)
      Entrada(cod + 1, 2, cod % 3 == 0 ? 2 : 1, QStringLiteral("NIF%1").arg(cod % 150), 10, 1.5,
              20150401 + (cod % 3) * 100 + cod % 28);
    t.Confirmar();
  };
  // With an ordinary return stored for each model, the complementary calculations measured below
  // have a row to read and deduct.
  e->Insertar(199, {{"ANO", 2015}, {"PER", 2}, {"TIPDEC", 1}, {"CAS30", 1}});
  e->Insertar(162, {{"ANO", 2015}, {"PER", 2}, {"TIPDEC", 1}, {"CAS5", 1}});
  auto sentencias = [this] {
    const int antes = e->Conexion()->SentenciasEjecutadas;
    CalcularModelo111(2015, 2, 2, false);
    CalcularModelo115(2015, 2, 2, false);
    return e->Conexion()->SentenciasEjecutadas - antes;
  };
  anadir(10);
  // This run is discarded, so statements issued only the first time do not enter con10.
  sentencias();
  const int con10 = sentencias();
  // Brings the total to 3000 entries on the local engine and 300 on the other, against 10 in the
  // reference.
  anadir(GetParam() == mbLocal ? 2990 : 290);
  EXPECT_EQ(sentencias(), con10);
}

INSTANTIATE_TEST_SUITE_P(Motores, CalculodeModelosMotores, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace
