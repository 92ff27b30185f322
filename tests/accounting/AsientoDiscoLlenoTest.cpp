// A posting on the local engine whose commit the disk refuses, full: the
// refusal is headed as on the server engines, that the entry was not
// written, with the engine's reason beneath, and nothing of it stays.

#include "ContabilizacionPrueba.h"
#include "data/TransaccionAsiento.h"
#include "support/DiscoLleno.h"

namespace contabilizacion_prueba {
namespace {

class AsientoDiscoLleno : public Contabilizacion {
 protected:
  void TearDown() override {
    // The company's connection goes before its disk.
    CerrarConexionesLocales();
    disco.reset();
    Contabilizacion::TearDown();
  }
  // Rows of file f, read on the folder's connection opened again on the disk.
  int Filas(int f) {
    return ConexionLocal(bd->Carpeta())
        ->Ejecutar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(Tabla(f)))
        .Filas.value(0)
        .value(0)
        .toInt();
  }
  std::unique_ptr<TDiscoLleno> disco;
};

TEST_P(AsientoDiscoLleno, LaConfirmacionRechazadaDiceQueNoSeHaGrabadoYLaRazon) {
  // The company's database moves onto a disk of its own.
  CerrarConexionLocal(bd->Carpeta());
  disco = std::make_unique<TDiscoLleno>(bd->Carpeta(), QStringLiteral("16m"));
  if (disco->Inyectado()) GTEST_SKIP() << "no disk of the test's own (mounting needs root)";
  const int antes = Filas(6);
  QString mensaje;
  try {
    TransaccionAsiento guarda(true);
    RegistroMaestro m = Cabecera(20150601, QStringLiteral("TR"));
    ASSERT_EQ(GrabarAsiento(true, m), 0) << m.TextoIncidencias.toStdString();
    // Lines enough for new pages of the file, which only the commit writes.
    for (int i = 1; i <= 400; ++i)
      GrabarApunte(true, m, Linea(m, i, QStringLiteral("570000000"), i % 2 ? 100 : 0, i % 2 ? 0 : 100));
    disco->Llenar();
    guarda.Confirmar();
  } catch (const ErrorBaseDatos& e) {
    mensaje = e.Mensaje();
  }
  disco->Vaciar();
  const QStringList lineas = mensaje.split('\n');
  ASSERT_GE(lineas.size(), 2) << mensaje.toStdString();
  EXPECT_EQ(lineas[0], "El asiento no se ha grabado: se ha deshecho toda la grabación") << mensaje.toStdString();
  EXPECT_TRUE(lineas[1].contains("database or disk is full")) << mensaje.toStdString();
  EXPECT_EQ(Filas(6), antes);
  EXPECT_EQ(Filas(7), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, AsientoDiscoLleno, ::testing::Values(mbLocal),
                         [](const auto&) { return std::string("Local"); });

}  // namespace
}  // namespace contabilizacion_prueba
