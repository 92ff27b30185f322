// Screen 98 on the local engine: the year proposed and read at once, a new
// return calculated from the landlord's invoices with its totals, the
// withholding from base and percentage, the property groups by year, the
// certificates of one line or of all (cancellable after the line being
// read), and the "Fichero" panel writing the file of 2014.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QTemporaryDir>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "listings/PanelBarra.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "support/TrabajoLocalPrueba.h"
#include "support/widgets/Teclado.h"
#include "tax/withholding/FormularioModelo180.h"
#include "tax/data/SalidaBorradores.h"

namespace {

// Drives the Modelo 180 screen against a local company created afresh for the test, then reads
// back its detail lines, total boxes, tables and written file. SetUp creates the tables listed
// here and seeds two landlord accounts and twelve invoices; Abrir queues the answer to the
// calculation offer and shows the screen. Messages, desktop, clock and company parameters are
// shared state outside the fixture, so an answer must be queued before the action that asks for
// it.
constexpr int kFicheros[] = {6, 415, 416, 417};

class FModelo180Pantalla : public ::testing::Test {
 protected:
  void SetUp() override {
    ParametrosActual().Reiniciar();
    DatosEmpresaActual().Reiniciar();
    Mensajes().Limpiar();
    // Today is fixed because the tests expect 20150715 both as the issue date on screen and as the
    // file date stored in the header.
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    raiz.CopiarInstalacion();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    SituarEnRaiz(e->App(), raiz);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    e->App().BDatos = QStringLiteral("EMP1");
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    trabajo = BaseTrabajoCatalogo(e->App(), {}, QList<int>(std::begin(kFicheros), std::end(kFicheros)));
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("MUÑOZ & HIJOS, S.L.");
    p.PersonaContacto = QStringLiteral("Ana Pérez");
    p.Poblacion = QStringLiteral("Madrid");
    p.Telefono = QStringLiteral("915551234");
    p.CodigoPostal = 28013;
    p.RutaFicherosAEAT = agencia.path() + QLatin1Char('/');
    // Both accounts carry the same NIF and property, but SetUp invoices just the first, so the
    // return has one line. The certificate test invoices the second and gets two: the same NIF
    // does not merge the accounts.
    for (const char* cod : {"40000020", "40000021"})
      e->Insertar(415, {{"COD", cod}, {"NIF", "J99216582"}, {"NOM", "Alquileres Sol, S.L."}, {"TIP", 2},
                        {"POS", 28001}, {"SIT", 1}, {"REFCAT", "9872023VH5797S0001WX"}, {"TIPVIA", "CL"},
                        {"DIRVIA", "SOL"}, {"NUMVIA", "3"}, {"POSINM", 28013}, {"CODMUN", 28079},
                        {"POBINM", "MADRID"}, {"MUNI", "MADRID"}, {"PROINM", 28}});
    // Dates run from 20140001 + 100 = 20140101 to 20141201. Twelve times 800 and 168 (21 % of 800)
    // give the 9600.00 and 2016.00 expected later.
    for (int m = 1; m <= 12; ++m) Factura(m, 20140001 + m * 100, "40000020", 800, 168);
  }
  void TearDown() override {
    f.reset();
    trabajo.reset();
    e.reset();
    EstablecerObservadorBorradores({});
    FijarReloj(QDateTime());
    ParametrosActual().Reiniciar();
    DatosEmpresaActual().Reiniciar();
    Mensajes().Limpiar();
  }
  // The year 2014 and the 21 % are fixed, so the caller must pass a date of 2014 and a quota that
  // agrees with the base. SetUp already uses the numbers 1 to 12.
  void Factura(int Cod, int Fec, const char* Cuenta, double Base, double Cuota) {
    e->Insertar(6, {{"EJE", "2014"}, {"SER", "FR"}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fec}, {"ASITIP", 2},
                    {"CLIPRO", Cuenta}, {"TIPRET", 2}, {"BASRET", Base}, {"PORRET", 21.0}, {"CUORET", Cuota},
                    {"DOB", ""}, {"NOMCLI", "ALQUILERES SOL SL"}});
  }
  // Opened as the menu opens it: the year proposed and read at once.
  void Abrir(bool Calcular = true) {
    // Queued first because the screen asks while it is being shown, inside MostrarActiva.
    Mensajes().Responder(Calcular);
    f = std::make_unique<TFModelo180>();
    f->AnoVersion = 2014;
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  // Walks the screen's own detail dataset, so it shows what the screen holds, saved or not, and
  // leaves the cursor past the last line.
  QStringList Lineas() const {
    QStringList r;
    TClientDataSet* d = f->Barra1->FicheroDetalle(1);
    for (d->First(); !d->Eof(); d->Next())
      r << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
               .arg(d->FieldByName("LIN")->AsInteger())
               .arg(d->FieldByName("NIF")->AsString().trimmed(), d->FieldByName("NOM")->AsString().trimmed())
               .arg(d->FieldByName("PRO")->AsInteger())
               .arg(d->FieldByName("MOD")->AsInteger())
               .arg(QString::number(d->FieldByName("BAS")->AsFloat(), 'f', 2),
                    QString::number(d->FieldByName("RET")->AsFloat(), 'f', 2));
    return r;
  }
  // Reads the total boxes instead of adding up the lines, so a total that was not refreshed shows
  // as a difference.
  QString Totales() const {
    return QStringLiteral("%1 %2 %3")
        .arg(f->TotalPerceptores->Valor().toInt())
        .arg(f->TotalBase->Valor().toDouble(), 0, 'f', 2)
        .arg(f->TotalRetenciones->Valor().toDouble(), 0, 'f', 2);
  }

  TRaizTemporal raiz;
  TTrabajoLocalPrueba local;
  QTemporaryDir agencia;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> trabajo;
  std::unique_ptr<TFModelo180> f;
};

TEST_F(FModelo180Pantalla, ProponeElAnoYCalculaConSusTotales) {
  Abrir();
  EXPECT_EQ(f->Ejercicio->Valor().toInt(), 2014);
  EXPECT_EQ(f->TipoDeclaracion->Valor().toInt(), 1);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"El modelo 180 no está calculado|¿Desea realizar el cálculo?"}));
  EXPECT_EQ(Lineas(), QStringList({"1|J99216582|ALQUILERES SOL SL|28|1|9600.00|2016.00"}));
  EXPECT_EQ(Totales(), "1 9600.00 2016.00");
  EXPECT_EQ(f->Fecha->Valor().toInt(), 20150715);
  EXPECT_TRUE(f->DatosInmueble->isVisibleTo(f.get()));
  // The property groups depend on the year of the return: shown for 2014, hidden once 2013 is set
  // and the exit handler has run.
  f->Ejercicio->setValor(2013);
  f->EjercicioSalidaconCambio();
  EXPECT_FALSE(f->DatosInmueble->isVisibleTo(f.get()));
  EXPECT_FALSE(f->DireccionInmueble->isVisibleTo(f.get()));
}

// Refusing the calculation leaves the detail empty, yet the issue date is still filled in.
TEST_F(FModelo180Pantalla, SinCalcularLaFechaDeEmisionEsLaDeHoy) {
  Abrir(false);
  EXPECT_EQ(f->Barra1->FicheroDetalle(1)->RecordCount(), 0);
  EXPECT_EQ(f->Fecha->Valor().toInt(), 20150715);
}

// 1000 at 19 % gives 190. With a percentage of 0 the handler keeps the typed 55.5 instead of
// turning it into 0, so a withholding can be entered by hand.
TEST_F(FModelo180Pantalla, LaRetencionDeBasePorPorcentaje) {
  Abrir(false);
  f->Base->setValor(1000.0);
  f->Porcentaje->setValor(19.0);
  f->BaseSalidaconCambio();
  EXPECT_DOUBLE_EQ(f->Retencion->Valor().toDouble(), 190.0);
  f->Retencion->setValor(55.5);
  f->Porcentaje->setValor(0.0);
  f->BaseSalidaconCambio();
  EXPECT_DOUBLE_EQ(f->Retencion->Valor().toDouble(), 55.5);
  Mensajes().Limpiar();
  // An accrual year equal to the return's own, 2014 here, is refused with the message and set back
  // to 0.
  f->AnoDevengo->setValor(2014);
  f->AnoDevengoExit();
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"No se debe indicar el año cuando coincide con el ejercicio de la declaración|"}));
  EXPECT_EQ(f->AnoDevengo->Valor().toInt(), 0);
}

// One certificate per line: the line on screen, or all of them; a cancel
// still prints the line being read.
TEST_F(FModelo180Pantalla, CertificadosPorLinea) {
  // 300 at 21 % is 63; being on the second account, it adds a second line and so a second
  // certificate.
  Factura(20, 20140601, "40000021", 300, 63);
  QList<TOperacionBorrador> operaciones;
  EstablecerObservadorBorradores([&](const TOperacionBorrador& o) { operaciones << o; });
  Abrir();
  ASSERT_EQ(f->Barra1->FicheroDetalle(1)->RecordCount(), 2);
  ASSERT_TRUE(f->Barra1->Grabacion());
  f->Ejercicio->setValor(2014);
  f->TipoDeclaracion->setValor(1);
  f->Barra1->SalidaCampoClave(2, f->TipoDeclaracion);
  auto certificados = [&] {
    int n = 0;
    for (const TOperacionBorrador& o : operaciones) n += o.Operacion == 0 && o.Nombre == "MODELOCERTIF,C180";
    return n;
  };
  // Leaves the line bar on a new line, with no stored one on screen; the panel then offers all the
  // certificates and asks for confirmation.
  f->Barra2->NuevoDetalle(false);
  Mensajes().Limpiar();
  f->PanelBarra1->ClickenPanel();  // no line on screen: all of them
  EXPECT_EQ(certificados(), 2) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Confirme que se desean imprimir todos los certificados de retenciones|"}));
  ASSERT_FALSE(Mensajes().procesos.isEmpty());
  EXPECT_EQ(Mensajes().procesos.last().texto, "Generando certificados de rentenciones");
  operaciones.clear();
  Mensajes().Limpiar();
  Mensajes().PulsarCancelarEn(1);
  f->PanelBarra1->ClickenPanel();
  EXPECT_EQ(certificados(), 1);
}

// Nothing is saved explicitly here: the header read from file 416 shows that the panel itself
// saves the return.
TEST_F(FModelo180Pantalla, ElPanelFicheroGrabaYEscribe) {
  Escritorio().Limpiar();
  Abrir();
  Mensajes().Limpiar();
  // One answer is queued, so the seeded company and landlord data must raise no error question,
  // which would take this answer first.
  Mensajes().Responder(false);  // not to the agency's page
  f->PanelBarra3->ClickenPanel();
  EXPECT_EQ(f->QueGenerar, 0);
  EXPECT_TRUE(QFileInfo::exists(QDir(agencia.path()).filePath(QStringLiteral("180_2014_EMP1.180"))))
      << Mensajes().Textos().join('\n').toStdString();
  const QList<QVariantMap> cabecera = e->Filas(416, QStringLiteral("ANO,TIPDEC"));
  ASSERT_EQ(cabecera.size(), 1);
  EXPECT_EQ(cabecera[0].value("FECFIC").toInt(), 20150715);
  EXPECT_EQ(cabecera[0].value("PER").toInt(), 1);
  EXPECT_DOUBLE_EQ(cabecera[0].value("BAS").toDouble(), 9600.0);
  EXPECT_DOUBLE_EQ(cabecera[0].value("RET").toDouble(), 2016.0);
}

}  // namespace
