// A protected secret is stored as a settings value: its form, under each
// key, is read back whole from a settings line.

#include <gtest/gtest.h>

#include "common/ProteccionDatos.h"
#include "data/Configuracion.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/RaizTemporal.h"

namespace {

class ValoresProtegidos : public ::testing::TestWithParam<TClaveProteccion> {
 protected:
  TRaizTemporal raiz;
  TConfiguracionUsuarioTemporal usuario;
};

TEST_P(ValoresProtegidos, LaFormaProtegidaCabeEnUnValorDeConfiguracion) {
  for (const QString& secreto : {QStringLiteral("ABCDEF"), QStringLiteral("Contraseña ñ€ con espacios "),
                                 QStringLiteral("A=B==C"), QStringLiteral("x").repeated(500)}) {
    SCOPED_TRACE(secreto.left(30).toStdString());
    const QString guardado = ProtegerDato(secreto, GetParam());
    // A settings value ends at the next "=".
    EXPECT_EQ(ValorLinea(QStringLiteral("PASSVELT=") + guardado), guardado);
    EXPECT_EQ(DesprotegerDato(ValorLinea(QStringLiteral("PASSVELT=") + guardado), GetParam()), secreto);
  }
}

INSTANTIATE_TEST_SUITE_P(ProteccionDatos, ValoresProtegidos, ::testing::Values(cpUsuario, cpInstalacion),
                         [](const auto& info) {
                           return std::string(info.param == cpUsuario ? "Usuario" : "Instalacion");
                         });

}  // namespace
