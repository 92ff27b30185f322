#pragma once
// The fixture of the Modelo 390 XML design tests: the program on a
// temporary installation root in euros, the regional format restored
// after each test, and a written document compared with its golden file.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <memory>

#include "app/Aplicacion.h"
#include "platform/rtl/FormatoRegional.h"
#include "support/AplicacionPrueba.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/ValidacionXML.h"

class FDiseno390 : public testing::Test {
 protected:
  void SetUp() override {
    Mensajes().Limpiar();
    aplicacion = AplicacionDuvuroEnRaiz(raiz);
    aplicacion->Moneda = MoEuros;
  }
  void TearDown() override { RestablecerFormatoRegional(); }
  // The golden document and a check that xmllint reads it; with Esquema
  // (relative to the schemas' folder) and the schema kept beside the
  // checkout, the golden document is validated against it as well.
  void CompararConDorado(const QByteArray& Bytes, const QString& Dorado, const QString& Esquema = QString()) {
    const QByteArray esperado = LeerDorado(Dorado);
    ASSERT_FALSE(esperado.isEmpty()) << Dorado.toStdString();
    EXPECT_EQ(DiferenciaConDorado(Bytes, esperado), QString());
    const QString fichero = CarpetaDorados() + QLatin1Char('/') + Dorado;
    const TResultadoValidacion v = ComprobarXMLBienFormado(fichero);
    EXPECT_EQ(v.Codigo, 0) << v.PrimerError.toStdString();
    if (Esquema.isEmpty()) return;
    const QString esquema = RutaEsquema(Esquema);
    if (QFileInfo(esquema).isFile()) {
      const TResultadoValidacion e = ValidarXML(fichero, esquema);
      EXPECT_EQ(e.Codigo, 0) << e.PrimerError.toStdString();
    }
  }
  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> aplicacion;
};
