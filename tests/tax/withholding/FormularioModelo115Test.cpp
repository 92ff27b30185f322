// The Modelo 115 screen on the withholding-return frame, on the local
// engine: the rents' withholdings of the quarter calculated and saved with
// their payment entry of kind 10, the complementary return's deduction,
// box 5 typed into the amount to pay, and the agency file (none after a
// "no" to its errors). The frame's own behaviour is tested on the Modelo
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
#include "listings/data/SalidasListado.h"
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
#include "tax/withholding/FormularioModelo115.h"
#include "FormularioRetencionesPrueba.h"
#include "tax/PaginaModelo.h"
#include "tax/data/SalidaBorradores.h"

namespace {

using retenciones_prueba::FSalida;

class FModelo115 : public retenciones_prueba::FRetenciones<TFModelo115> {
 protected:
  FModelo115() : FRetenciones(162, {{{"COD", 1}, {"SERAUT", "AUT"}, {"RALREC", "4751000"}, {"RES115", "4751500"}}}) {}
};

TEST_F(FModelo115, ElTrimestreSeCalculaGrabaYContabilizaConTipo10) {
  Trimestre();
  Abrir(true);
  EXPECT_EQ(f->objectName(), "F116");
  EXPECT_TRUE(f->Pagina->Cargada());
  EXPECT_EQ(f->Casilla[3]->pos(), f->Pagina->Caja(QStringLiteral("EtiRetenciones")).topLeft());
  EXPECT_TRUE(Mensajes().Textos().contains(QStringLiteral("El modelo 115 no está grabado|¿Desea realizar el cálculo?")))
      << Textos().toStdString();
  EXPECT_EQ(Importe(1), "1.00");
  EXPECT_EQ(Importe(2), "600.00");
  EXPECT_EQ(Importe(3), "114.00");
  EXPECT_EQ(Importe(5), "114.00");
  EXPECT_EQ(QString::number(f->CasillaI->Valor().toDouble(), 'f', 2), "114.00");
  Mensajes().Limpiar();
  ASSERT_TRUE(f->Barra1->Grabacion()) << Textos().toStdString();
  EXPECT_EQ(Cabeceras(), QStringList({"2015|AUT|1|20150630|10|Modelo 115 Trimestre 2|114.00"}));
  EXPECT_EQ(Apuntes(), QStringList({"4751000|114.00|0.00|4751500", "4751500|0.00|114.00|4751000"}));
  // Deleting the return removes its entry.
  ASSERT_TRUE(f->Barra1->BorradoMaestro(false)) << Textos().toStdString();
  EXPECT_TRUE(Declaracion().isEmpty());
  EXPECT_TRUE(Cabeceras().isEmpty());
}

TEST_F(FModelo115, SinSubcuentaDeAlquileresNoSeGraba) {
  e->Conexion()->Ejecutar(QStringLiteral("UPDATE ") + TEmpresaPantalla::Tabla(12) + QStringLiteral(" SET RALREC = ''"));
  Abrir();
  Mensajes().Limpiar();
  EXPECT_FALSE(f->Barra1->Grabacion());
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"No está asignada la subcuenta de retenciones de alquileres en parámetros|"}));
  EXPECT_TRUE(Declaracion().isEmpty());
}

TEST_F(FModelo115, LaComplementariaDeduceLaCasilla5DeLaOrdinaria) {
  Retencion("FR", 1, 20150410, 2, 2, "C", 2000, 450);
  e->Insertar(162, {{"ANO", 2015}, {"PER", 2}, {"TIPDEC", 1}, {"MODPAG", 1}, {"CAS5", 300.0}, {"IMPING", 300.0}});
  Abrir(true);  // the ordinary return is saved: the answer goes to the complementary one
  f->TipoDeclaracion->setValor(2);
  f->TipoDeclaracionSalidaconCambio();
  f->Barra1->SalidaCampoClave(3, f->TipoDeclaracion);
  EXPECT_TRUE(f->Casilla[4]->isEnabled());
  EXPECT_EQ(Importe(4), "300.00");
  EXPECT_EQ(Importe(5), "150.00");
  EXPECT_EQ(QString::number(f->CasillaI->Valor().toDouble(), 'f', 2), "150.00");
  // Box 5 typed goes to the amount to pay.
  f->Casilla[5]->setValor(120.0);
  f->Casilla5Exit();
  EXPECT_EQ(QString::number(f->CasillaI->Valor().toDouble(), 'f', 2), "120.00");
  // Box 4 above box 3: nothing to pay.
  f->Casilla[3]->setValor(250.0);
  f->CalcularTotal();
  EXPECT_EQ(Importe(5), "0.00");
}

// The "Listados" panel offers both listings; each goes to the report run
// with its title, order and rows, without saving the return first.
TEST_F(FModelo115, ElListadoDeComprobacionMuestraLasRetencionesDelTrimestre) {
  Trimestre();
  Retencion("FR", 8, 20150630, 2, 2, "G", 300, 57);
  Abrir();
  EXPECT_TRUE(f->PanelBarra1->OpcionesConfigurables[2].Visible);
  EXPECT_TRUE(f->PanelBarra1->OpcionesConfigurables[3].Visible);
  QList<TDatosReport> previews;
  EstablecerPreviewListado([&](const TDatosReport& d) { previews << d; });
  f->PanelBarra1BotonPulsado(22);
  EstablecerPreviewListado({});
  ASSERT_EQ(previews.size(), 1) << Textos().toStdString();
  const TDatosReport& d = previews.first();
  EXPECT_EQ(d.Titulo, QStringLiteral("Listado de comprobación modelo 115 segundo trimestre 2015"));
  EXPECT_EQ(d.Indice, QStringLiteral("EMP,LIN"));
  ASSERT_FALSE(d.Paginas.isEmpty());
  const QString texto = d.Paginas.first().Textos().join(QLatin1Char('|'));
  EXPECT_GE(texto.indexOf(QStringLiteral("2015.FR.4")), 0) << texto.toStdString();
  EXPECT_GT(texto.indexOf(QStringLiteral("2015.FR.8")), texto.indexOf(QStringLiteral("2015.FR.4")));
  for (const char* fuera : {"2015.FR.1", "2015.FR.2", "2015.FE.6", "2015.FR.7"})
    EXPECT_LT(texto.indexOf(QString::fromLatin1(fuera)), 0) << fuera;
  EXPECT_TRUE(Declaracion().isEmpty());
}

// A quarter without rents' withholdings still lists, titled for it.
TEST_F(FModelo115, SinRetencionesElListadoSaleVacioConSuTitulo) {
  Retencion("FR", 1, 20150410, 2, 1, "A", 1000, 150);
  Abrir();
  QList<TDatosReport> previews;
  EstablecerPreviewListado([&](const TDatosReport& d) { previews << d; });
  f->PanelBarra1BotonPulsado(22);
  EstablecerPreviewListado({});
  ASSERT_EQ(previews.size(), 1) << Textos().toStdString();
  EXPECT_EQ(previews[0].Titulo, QStringLiteral("Listado de comprobación modelo 115 segundo trimestre 2015"));
  QString texto;
  for (const TPaginaBandas& p : previews[0].Paginas) texto += p.Textos().join(QLatin1Char('|'));
  EXPECT_LT(texto.indexOf(QStringLiteral("2015.FR.1")), 0) << texto.toStdString();
}

TEST_F(FModelo115, ElResumenPoneLasComplementariasTrasLasOrdinarias) {
  e->Insertar(162, {{"ANO", 2015}, {"PER", 4}, {"TIPDEC", 1}, {"CAS1", 2}, {"CAS3", 152}, {"IMPING", 152}});
  e->Insertar(162, {{"ANO", 2015}, {"PER", 1}, {"TIPDEC", 2}, {"CAS1", 1}, {"CAS3", 19}, {"IMPING", 9.5}});
  Abrir();
  QList<TDatosReport> previews;
  EstablecerPreviewListado([&](const TDatosReport& d) { previews << d; });
  f->PanelBarra1BotonPulsado(23);
  EstablecerPreviewListado({});
  ASSERT_EQ(previews.size(), 1) << Textos().toStdString();
  const TDatosReport& d = previews.first();
  EXPECT_EQ(d.Titulo, QStringLiteral("Resumen declaraciones modelo 115 ejercicio 2015"));
  EXPECT_EQ(d.Indice, QStringLiteral("EMP,TIPDEC,LIN"));
  ASSERT_FALSE(d.Paginas.isEmpty());
  const QString texto = d.Paginas.first().Textos().join(QLatin1Char('|'));
  const qsizetype cuarto = texto.indexOf(QStringLiteral("Cuarto trimestre"));
  const qsizetype primero = texto.indexOf(QStringLiteral("Primer trimestre"));
  EXPECT_GE(cuarto, 0) << texto.toStdString();
  EXPECT_GT(primero, cuarto) << texto.toStdString();
  EXPECT_GT(texto.indexOf(QStringLiteral("Complementaria")), texto.indexOf(QStringLiteral("Ordinaria")));
}

using FModelo115Salida = FSalida<FModelo115>;

TEST_F(FModelo115Salida, ElPanelFicheroGrabaElFicheroDelEjercicio) {
  Trimestre();
  Abrir(true);
  Mensajes().Limpiar();
  Mensajes().Responder(false);  // not to the agency's page
  f->PanelFichero->ClickenPanel();
  EXPECT_EQ(QDir(Carpeta()).entryList(QDir::Files), QStringList({"EMP1_115_2015_2T.115"})) << Textos().toStdString();
  EXPECT_EQ(Declaracion().value("FECFIC").toInt(), 20150715);
}

// With the upload to the web on, a save also puts the draft in the
// document store: the store's folder and the name of the company, the model
// and the key on the screen.
TEST_F(FModelo115Salida, ConSubidaALaWebElBorradorVaALaGestionDocumental) {
  QList<TOperacionBorrador> operaciones;
  EstablecerObservadorBorradores([&](const TOperacionBorrador& o) { operaciones << o; });
  e->App().SubiraWeb = true;
  e->App().RutaGesDocumental = QStringLiteral("/gesdoc/");
  Trimestre();
  Abrir(true);
  Mensajes().Limpiar();
  const bool grabado = f->Barra1->Grabacion();
  EstablecerObservadorBorradores({});
  ASSERT_TRUE(grabado) << Textos().toStdString();
  QStringList guardados;
  for (const TOperacionBorrador& o : operaciones)
    if (o.Operacion == 12) guardados << o.Valor;
  EXPECT_EQ(guardados, QStringList({"Pagina1;/gesdoc/;EMP1_CON_400_MODELO115_2015_2_1;"}));
  EXPECT_EQ(f->Formato, 3);
}

class FModelo115Errores : public FModelo115Salida, public ::testing::WithParamInterface<bool> {};

TEST_P(FModelo115Errores, ElFicheroConErroresSoloSiSeConfirma) {
  const bool conservar = GetParam();
  ParametrosActual().CCC.clear();
  Trimestre();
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
  EXPECT_EQ(QDir(Carpeta()).entryList(QDir::Files).size(), conservar ? 1 : 0);
  ASSERT_FALSE(Declaracion().isEmpty());
  EXPECT_EQ(Declaracion().value("FECFIC").toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Respuesta, FModelo115Errores, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return i.param ? std::string("Conserva") : std::string("NoConserva");
                         });

}  // namespace
