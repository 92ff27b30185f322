// Plain text for matrix printers: columns, the printer's character
// replacements, the bytes of the work file and the command that sends it.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "app/ImpresionTexto.h"
#include "common/Errores.h"
#include "data/Configuracion.h"
#include "platform/win/Rutas.h"
#include "support/AplicacionPrueba.h"
#include "support/EjecutorGuionado.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"

namespace {

class ImpresionTexto : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionEnRaiz(raiz);
    DividirRaiz(raiz.Raiz(), a->DiscoLocal, a->RutaRaizLocal);
    sistema.impresoras = {QStringLiteral("Matricial"), QStringLiteral("Oficina")};
    a->InformacionSistema = &sistema;
  }
  QByteArray Fichero() const { return raiz.Bytes(QStringLiteral("TEMP.TXT")); }

  TRaizTemporal raiz;
  TSistemaGuionado sistema;
  std::unique_ptr<TAplicacion> a;
  TEjecutorGuionado ejecutor;
};

TEST_F(ImpresionTexto, LasColumnasNuncaSobrescriben) {
  AbrirImpresionTexto();
  PonerTextoImpresion(5, QStringLiteral("ABC"));
  PonerTextoImpresion(2, QStringLiteral("XY"));
  EXPECT_EQ(LineaImpresion(), QStringLiteral("     ABCXY"));
  EscribirLineaImpresion();
  EXPECT_TRUE(LineaImpresion().isEmpty());
  PonerTextoDerechaImpresion(0, QStringLiteral("42"), 6);
  EXPECT_EQ(LineaImpresion(), QStringLiteral("    42"));
  PonerTextoDerechaImpresion(8, QStringLiteral("1234567"), 3);
  EXPECT_EQ(LineaImpresion(), QStringLiteral("    42  1234567"));
}

struct CasoBytes {
  const char16_t* Texto;
  QByteArray Bytes;
};

class BytesImpresion : public ::testing::TestWithParam<CasoBytes> {};

TEST_P(BytesImpresion, ConLasSustitucionesDeLaImpresora) {
  EXPECT_EQ(BytesLineaImpresion(QString::fromUtf16(GetParam().Texto)).toHex(' '),
            GetParam().Bytes.toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BytesImpresion,
    ::testing::Values(
        CasoBytes{u"Año, niño ¿?", QByteArray::fromHex("41A46F2C206E69A46F20A83F0D0A")},
        CasoBytes{u"áéíóú", QByteArray::fromHex("6165A1A2A30D0A")},
        CasoBytes{u"ÁÉÍÓÚÑÜü", QByteArray::fromHex("4145494F55A555750D0A")},
        CasoBytes{u"ªº¡«»", QByteArray::fromHex("A6A721AEAF0D0A")},
        CasoBytes{u"", QByteArray::fromHex("0D0A")},
        CasoBytes{u"100 €", QByteArray::fromHex("31303020800D0A")},
        CasoBytes{u"漢", QByteArray::fromHex("3F0D0A")}));

TEST_F(ImpresionTexto, ElFicheroSeEnviaEnBrutoALaColaElegida) {
  AbrirImpresionTexto();
  PonerTextoImpresion(0, QStringLiteral("Peña"));
  EscribirLineaImpresion();
  EscribirLineaImpresion();
  PonerTextoImpresion(0, QStringLiteral("漢"));
  EscribirLineaImpresion();
  EnviarImpresionTexto(1);

  const QByteArray esperado = QByteArray::fromHex("5065A4610D0A0D0A3F0D0A");
  EXPECT_EQ(Fichero(), esperado);
  EXPECT_EQ(CaracteresNoImpresos(), 1);
  ASSERT_EQ(ejecutor.llamadas.size(), 1);
  const QString ruta = RutaPlataforma(a->DiscoLocal + a->RutaRaiz + QStringLiteral("\\TEMP.TXT"));
  EXPECT_EQ(ejecutor.llamadas[0].Programa, QStringLiteral("lp"));
  EXPECT_EQ(ejecutor.llamadas[0].Argumentos,
            QStringList({QStringLiteral("-d"), QStringLiteral("Oficina"), QStringLiteral("-o"),
                         QStringLiteral("raw"), ruta}));
  EXPECT_EQ(ejecutor.llamadas[0].BytesUltimo, esperado);
}

TEST_F(ImpresionTexto, LaOrdenDelPuestoLlevaLosValoresComoArgumentosEnteros) {
  sistema.impresoras = {QStringLiteral("Cola; rm -rf x")};
  GrabarConfiguracionActual(QStringLiteral("CONFIG"), QStringLiteral("IMPRESIONTEXTO"),
                            QStringLiteral("/usr/bin/imprimir --cola {impresora} \"--sin copia\" {fichero}"));
  AbrirImpresionTexto();
  EscribirLineaImpresion();
  EnviarImpresionTexto(0);
  ASSERT_EQ(ejecutor.llamadas.size(), 1);
  EXPECT_EQ(ejecutor.llamadas[0].Programa, QStringLiteral("/usr/bin/imprimir"));
  EXPECT_EQ(ejecutor.llamadas[0].Argumentos.mid(0, 3),
            QStringList({QStringLiteral("--cola"), QStringLiteral("Cola; rm -rf x"),
                         QStringLiteral("--sin copia")}));
}

TEST_F(ImpresionTexto, UnaImpresoraDesconocidaNoImprimeNiAvisa) {
  AbrirImpresionTexto();
  PonerTextoImpresion(0, QStringLiteral("X"));
  EscribirLineaImpresion();
  EnviarImpresionTexto(7);
  EnviarImpresionTexto(-1);
  EXPECT_TRUE(ejecutor.llamadas.isEmpty());
  // The work file stays on disk all the same.
  EXPECT_EQ(Fichero(), QByteArray("X\r\n"));
}

TEST_F(ImpresionTexto, UnaColaQueFallaNoAvisa) {
  ejecutor.codigo = 1;
  AbrirImpresionTexto();
  EscribirLineaImpresion();
  EXPECT_NO_THROW(EnviarImpresionTexto(0));
  EXPECT_EQ(ejecutor.llamadas.size(), 1);
}

TEST_F(ImpresionTexto, UnaCarpetaSinEscrituraEsUnErrorDeFichero) {
  a->RutaRaiz = QStringLiteral("/no/existe/VZK");
  a->DiscoLocal = raiz.Raiz() + QStringLiteral("/fichero");
  raiz.Escribir(QStringLiteral("fichero"), {"x"});
  EXPECT_THROW(AbrirImpresionTexto(), ErrorFichero);
}

}  // namespace
