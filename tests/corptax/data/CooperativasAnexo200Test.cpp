// The cooperatives of the previous period carried into the chosen one on
// the local engine and Firebird: only the lines it lacks, with their tax
// id, name, kind and the kind's percentage, no returns; a line already
// there keeps what it holds; a failure inside the copy writes nothing.

#include <gtest/gtest.h>

#include <stdexcept>

#include "corptax/data/CooperativasAnexo200.h"
#include "EmpresaImpuesto200Prueba.h"

namespace {

using namespace impuesto200_prueba;

class Anexo242 : public TEmpresaImpuesto200 {
 protected:
  Anexo242() : TEmpresaImpuesto200({124}) {}
  void Linea(const char* Eje, int Cod, const char* Nif, const char* Nom, int Tipo, double Div = 0, double Por = 0) {
    m->Insertar(124, {{"EJE", Eje}, {"COD", Cod}, {"NIF", Nif}, {"NOM", Nom}, {"TIPSOC", Tipo}, {"DIV", Div},
                      {"POR", Por}});
  }
  QStringList Lineas(const char* Eje) {
    QStringList r;
    for (const QVariantList& f :
         m->Conexion()
             ->Ejecutar(QStringLiteral("SELECT COD, NIF, NOM, TIPSOC, DIV, POR FROM %1 WHERE EJE = ? ORDER BY COD")
                            .arg(TEmpresaPantalla::Tabla(124)),
                        {QString::fromLatin1(Eje)})
             .Filas)
      r << QStringLiteral("%1 %2 %3 %4 %5 %6")
               .arg(f[0].toInt())
               .arg(f[1].toString().trimmed(), f[2].toString().trimmed())
               .arg(f[3].toInt())
               .arg(f[4].toDouble())
               .arg(f[5].toDouble());
    return r;
  }
};

TEST_P(Anexo242, TraspasoConservaLineasExistentes) {
  Linea("P09", 1, "F12345678", "UNO", 1, 2000);
  Linea("P09", 2, "F22345678", "DOS", 2, 3000);
  Linea("P09", 3, "F32345678", "TRES", 3, 4000, 7);
  Linea("P10", 2, "F99999999", "PROPIA", 1, 500, 5);
  EXPECT_EQ(TraspasarCooperativas200(QStringLiteral("P09"), QStringLiteral("P10")), (QStringList{"1", "3"}));
  EXPECT_EQ(Lineas("P10"), (QStringList{"1 F12345678 UNO 1 0 5", "2 F99999999 PROPIA 1 500 5",
                                        "3 F32345678 TRES 3 0 0"}));
  // Run again: every line is there, nothing is written.
  EXPECT_TRUE(TraspasarCooperativas200(QStringLiteral("P09"), QStringLiteral("P10")).isEmpty());
  EXPECT_EQ(Lineas("P09").size(), 3);
}

TEST_P(Anexo242, SinLineasAnterioresNadaSeTraspasa) {
  Linea("P08", 1, "F12345678", "UNO", 1);
  EXPECT_TRUE(TraspasarCooperativas200(QStringLiteral("P09"), QStringLiteral("P10")).isEmpty());
  EXPECT_TRUE(TraspasarCooperativas200(QString(), QStringLiteral("P10")).isEmpty());
  EXPECT_TRUE(Lineas("P10").isEmpty());
}

TEST_P(Anexo242, UnFalloEnLaCopiaNoDejaNada) {
  Linea("P09", 1, "F12345678", "UNO", 1);
  Linea("P09", 2, "F22345678", "DOS", 2);
  int escritas = 0;
  EXPECT_THROW(TraspasarCooperativas200(QStringLiteral("P09"), QStringLiteral("P10"),
                                        [&] {
                                          if (++escritas == 2) throw std::runtime_error("fallo");
                                        }),
               std::runtime_error);
  EXPECT_TRUE(Lineas("P10").isEmpty());
}

TEST(PorcentajeCooperativa, PorTipo) {
  EXPECT_EQ(PorcentajeCooperativa(1), 5.0);
  EXPECT_EQ(PorcentajeCooperativa(2), 10.0);
  EXPECT_EQ(PorcentajeCooperativa(3), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Motores, Anexo242, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace
