// The Modelo 123 screen on the withholding-return frame, on the local
// engine: the capital-income withholdings of the quarter calculated and
// saved with no entry, the boxes typed, the complementary return's
// deduction, the recalculation, and the agency file (none after a "no"
// to its errors). The frame's own behaviour is tested on the Modelo
// 111 screen; what the screen asks of the engine, on both engines in the
// tax/data tests.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "listings/PanelBarra.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/Entorno.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "support/widgets/Teclado.h"
#include "tax/withholding/FormularioModelo123.h"
#include "FormularioRetencionesPrueba.h"
#include "tax/PaginaModelo.h"
#include "tax/data/SalidaBorradores.h"

namespace {

using retenciones_prueba::FSalida;

class FModelo123 : public retenciones_prueba::FRetenciones<TFModelo123> {
 protected:
  FModelo123() : FRetenciones(406, {{{"COD", 1}, {"SERAUT", "AUT"}, {"RALREC", "4751000"}, {"RES115", "4751500"}}}) {}
};

TEST_F(FModelo123, ElTrimestreSeCalculaYSeGrabaSinAsiento) {
  Retencion("FR", 11, 20150410, 2, 6, "A", 2000, 400);
  Retencion("FR", 12, 20150420, 2, 6, "B", 2000, 400);
  Retencion("FR", 13, 20150430, 2, 6, "C", 1000, 200);
  Retencion("FR", 14, 20150505, 2, 2, "D", 900, 171);
  // Even a locked payment subaccount does not stop a Modelo 123.
  e->Insertar(451, {{"CTA", "4751500"}, {"FEC", 20151231}});
  Abrir(true);
  EXPECT_EQ(f->objectName(), "F75");
  EXPECT_TRUE(f->Pagina->Cargada());
  EXPECT_EQ(f->Casilla[8]->pos(), f->Pagina->Caja(QStringLiteral("EtiResultado")).topLeft());
  EXPECT_EQ(Importe(1), "3.00");
  EXPECT_EQ(Importe(2), "5000.00");
  EXPECT_EQ(Importe(3), "1000.00");
  EXPECT_EQ(Importe(6), "1000.00");
  EXPECT_EQ(Importe(7), "0.00");
  EXPECT_EQ(Importe(8), "1000.00");
  // Box 5 adds to 6 and 8; box 4 changes no total.
  f->Casilla[5]->setValor(50.0);
  f->CalcularTotal();
  f->Casilla[4]->setValor(70.0);
  EXPECT_EQ(Importe(6), "1050.00");
  EXPECT_EQ(Importe(8), "1050.00");
  Mensajes().Limpiar();
  ASSERT_TRUE(f->Barra1->Grabacion()) << Textos().toStdString();
  EXPECT_EQ(QString::number(Declaracion().value("IMPING").toDouble(), 'f', 2), "1050.00");
  EXPECT_TRUE(Cabeceras().isEmpty());
  EXPECT_TRUE(Apuntes().isEmpty());
  // The recalculation deletes it and computes it again.
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  f->Barra1Funcion(4);
  EXPECT_TRUE(f->Barra1->Insertar);
  EXPECT_TRUE(Declaracion().isEmpty());
  EXPECT_EQ(Importe(8), "1000.00");
}

TEST_F(FModelo123, LaComplementariaDeduceLaCasilla8DeLaOrdinaria) {
  Retencion("FR", 11, 20150410, 2, 6, "A", 6000, 1200);
  e->Insertar(406, {{"ANO", 2015}, {"PER", 2}, {"TIPDEC", 1}, {"MODPAG", 1}, {"CAS8", 1000.0}, {"IMPING", 1000.0}});
  Abrir(true);  // the ordinary return is saved: the answer goes to the complementary one
  f->TipoDeclaracion->setValor(2);
  f->TipoDeclaracionSalidaconCambio();
  f->Barra1->SalidaCampoClave(3, f->TipoDeclaracion);
  EXPECT_TRUE(f->Casilla[7]->isEnabled());
  EXPECT_EQ(Importe(7), "1000.00");
  EXPECT_EQ(Importe(8), "200.00");
  f->Casilla[7]->setValor(2000.0);
  f->CalcularTotal();
  EXPECT_EQ(Importe(8), "0.00");
  EXPECT_EQ(f->EtiNegativa->text(), "X");
}

using FModelo123Salida = FSalida<FModelo123>;

class FModelo123Errores : public FModelo123Salida, public ::testing::WithParamInterface<bool> {};

TEST_P(FModelo123Errores, ElFicheroConErroresSoloSiSeConfirma) {
  const bool conservar = GetParam();
  ParametrosActual().CCC.clear();
  Retencion("FR", 11, 20150410, 2, 6, "A", 2000, 400);
  Abrir(true);
  f->FormaPago->setValor(2);
  f->FormaPagoSalidaconCambio();
  Mensajes().Limpiar();
  Mensajes().Responder(false);      // no list
  Mensajes().Responder(conservar);  // keep the file?
  Mensajes().Responder(false);      // not to the agency's page
  f->PanelFicheroBotonPulsado();
  EXPECT_TRUE(Mensajes().Textos().contains(QStringLiteral("Confirme si desea generar el fichero a pesar de los errores|")))
      << Textos().toStdString();
  EXPECT_EQ(QDir(Carpeta()).entryList(QDir::Files),
            conservar ? QStringList({"EMP1_123_2015_2T.123"}) : QStringList());
  ASSERT_FALSE(Declaracion().isEmpty());
  EXPECT_EQ(Declaracion().value("FECFIC").toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Respuesta, FModelo123Errores, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return i.param ? std::string("Conserva") : std::string("NoConserva");
                         });

}  // namespace
