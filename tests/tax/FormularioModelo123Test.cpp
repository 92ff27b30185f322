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
#include "tax/FormularioModelo123.h"
#include "tax/PaginaModelo.h"
#include "tax/data/SalidaBorradores.h"

namespace {

constexpr int kFicheros[] = {6, 7, 12, 20, 25, 27, 59, 76, 78, 80, 406, 451};

void Reiniciar() {
  ParametrosActual().Reiniciar();
  DatosEmpresaActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

class FModelo123 : public ::testing::Test {
 protected:
  void SetUp() override {
    Reiniciar();
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    raiz.CopiarInstalacion();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    SituarEnRaiz(e->App(), raiz);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    trabajo = BaseTrabajoCatalogo(e->App(), {}, QList<int>(std::begin(kFicheros), std::end(kFicheros)));
    e->Insertar(20, {{"COD", "2014"}, {"NOM", "2014"}, {"INI", 20140101}, {"FIN", 20141231}, {"MON", 2}});
    e->Insertar(20, {{"COD", "2015"}, {"NOM", "2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"MON", 2}});
    e->Insertar(12, {{"COD", 1}, {"SERAUT", "AUT"}, {"RALREC", "4751000"}, {"RES115", "4751500"}});
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
    p.CCC = QStringLiteral("ES9121000418450200051332");
    p.ModalidadPagoAEAT = 1;
    p.EMail = QStringLiteral("empresa@ejemplo.test");
  }
  void TearDown() override {
    f.reset();
    trabajo.reset();
    e.reset();
    FijarReloj(MomentoPrueba());
    Reiniciar();
  }
  void Abrir(bool Calcular = false) {
    Mensajes().Responder(Calcular);
    f = std::make_unique<TFModelo123>();
    f->AnoVersionMensual = f->AnoVersionTrimestral = 2015;
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  void Retencion(const char* Serie, int Cod, int Fecha, int Asitip, int Tipret, const char* Cif, double Base,
                 double Cuota, const char* Dob = "") {
    e->Insertar(6, {{"EJE", "2015"}, {"SER", Serie}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fecha}, {"ASITIP", Asitip},
                    {"DOB", Dob}, {"TIPRET", Tipret}, {"CIFCLI", Cif}, {"BASRET", Base}, {"CUORET", Cuota}});
  }
  // The reading notes' entries E1 to E7 of 2015 Q2.
  void Trimestre() {
    Retencion("FR", 1, 20150401, 2, 1, "A", 1000, 150);
    Retencion("FR", 2, 20150630, 2, 5, "A", 200.10, 30.02);
    Retencion("FR", 3, 20150515, 2, 4, "", 50, 7.50, " ");
    Retencion("FR", 4, 20150520, 2, 2, "C", 600, 114);
    Retencion("FR", 5, 20150521, 2, 1, "D", 90, 9, "X");
    Retencion("FE", 6, 20150522, 1, 1, "E", 80, 8);
    Retencion("FR", 7, 20150701, 2, 1, "F", 70, 7);
  }
  QString Importe(int n) const { return QString::number(f->Casilla[n]->Valor().toDouble(), 'f', 2); }
  QVariantMap Declaracion(int Tipo = 1) {
    for (const QVariantMap& c : e->Filas(406, QStringLiteral("ANO,PER,TIPDEC")))
      if (c.value("TIPDEC").toInt() == Tipo) return c;
    return {};
  }
  // "EJE|SER|COD|FEC|TIPINT|DES|DEB" of every entry header.
  QStringList Cabeceras() {
    QStringList r;
    for (const QVariantMap& c : e->Filas(6, QStringLiteral("EJE,SER,COD")))
      if (c.value("SER").toString().trimmed() == QLatin1String("AUT"))
        r << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                 .arg(c.value("EJE").toString().trimmed(), c.value("SER").toString().trimmed())
                 .arg(c.value("COD").toInt())
                 .arg(c.value("FEC").toInt())
                 .arg(c.value("TIPINT").toInt())
                 .arg(c.value("DES").toString().trimmed())
                 .arg(c.value("DEB").toDouble(), 0, 'f', 2);
    return r;
  }
  QStringList Apuntes() {
    QStringList r;
    for (const QVariantMap& l : e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")))
      r << QStringLiteral("%1|%2|%3|%4")
               .arg(l.value("CTA").toString().trimmed())
               .arg(l.value("DEB").toDouble(), 0, 'f', 2)
               .arg(l.value("HAB").toDouble(), 0, 'f', 2)
               .arg(l.value("CONTRA").toString().trimmed());
    return r;
  }
  QString Textos() const { return Mensajes().Textos().join('\n'); }

  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> trabajo;
  std::unique_ptr<TFModelo123> f;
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

class FModelo123Salida : public FModelo123 {
 protected:
  void SetUp() override {
    FModelo123::SetUp();
    ASSERT_TRUE(carpeta.isValid());
    e->App().Aplicacion = QStringLiteral("DUVURO");
    e->App().VersionPrograma = 15300;
    ParametrosActual().RutaFicherosAEAT = Carpeta();
    Escritorio().Limpiar();
  }
  QString Carpeta() const { return carpeta.path() + QLatin1Char('/'); }
  QTemporaryDir carpeta;
};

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
