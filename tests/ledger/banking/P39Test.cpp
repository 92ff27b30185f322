// Screens 39 and 40, due-date listings, on every engine that runs here:
// the opening choices, the refusal without dates, the detailed listing
// with its line texts and group records drawn on the page, the totalled
// listing over its in-memory table, and the subaccount file chosen at
// creation.
//
// Company: periods 2024 and 2007; supplier 40000123, customer 43000001 and
// bank 57200001 in file 415 (unless a test empties it); due-date type "R".

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "ledger/banking/P39.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/Teclado.h"

#include <gtest/gtest.h>

namespace {

const QList<int> kFicheros = {4, 5, 6, 7, 19, 20, 27, 28, 415};

void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

class P39Test : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    for (int f : kFicheros) ASSERT_FALSE(tablas_catalogo::ColumnasInstaladas(f).isEmpty()) << f;
    ReiniciarEstado();
    ParametrosActual().DigitosPlan = 8;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    e->App().Moneda = MoEuros;
    for (int f : kFicheros) {
      const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
      for (QString s : SentenciasCrearTablaFichero(GetParam(), TEmpresaPantalla::Tabla(f), columnas, false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(TEmpresaPantalla::Tabla(f), QStringLiteral("%1")));
    }
    e->Insertar(20, {{"COD", "2024"}, {"NOM", "Año 2024"}, {"INI", 20240101}, {"FIN", 20241231}, {"MON", 2}});
    e->Insertar(28, {{"COD", "R"}, {"NOM", "Recibo"}, {"TIP", 4}});
    e->Insertar(415, {{"COD", "40000123"}, {"NOM", "Suministros Vega"}, {"TIP", 2}});
    e->Insertar(415, {{"COD", "43000001"}, {"NOM", "Clientes varios"}, {"TIP", 1}});
    e->Insertar(415, {{"COD", "57200001"}, {"NOM", "Banco cuenta"}, {"TIP", 4}});
    e->Insertar(5, {{"COD", "40000123"}, {"NOM", "Suministros (1990)"}, {"TIP", 2}});
    // A payment without entry, a received invoice, a group of two
    // payments and an issued invoice.
    e->Insertar(6, {{"EJE", "2024"}, {"SER", "22222"}, {"COD", 4}, {"FEC", 20240301}, {"DES", "Alquiler marzo"},
                    {"ASITIP", 7}});
    Vencimiento("2024", "22222", 4, 1, 20, "40000123", 20240301, 20240331, 0.10, "");
    Vencimiento("2024", "1", 15, 1, 2, "40000123", 20240305, 20240405, 0.20, "F-2024/015");
    Vencimiento("2024", "1", 16, 1, 2, "40000123", 20240306, 20240406, 5.00, "F-2024/016", 3);
    Vencimiento("2024", "1", 17, 1, 2, "40000123", 20240307, 20240406, 6.00, "F-2024/017", 3);
    Vencimiento("0", "44444", 1, 3, 2000, "40000123", 0, 20240406, 11.00, "");
    Vencimiento("2024", "2", 9, 1, 1, "43000001", 20240310, 20240410, 0.30, "E-9", 3);
  }
  void TearDown() override {
    EstablecerPreviewListado({});
    p.reset();
    e.reset();
    ReiniciarEstado();
  }
  void Vencimiento(const char* eje, const char* ser, int doc, int num, int tip, const char* cta, int fec, int ven,
                   double imp, const char* fac, int agr = 0) {
    e->Insertar(27, {{"EJE", eje}, {"SER", ser}, {"DOC", doc}, {"NUM", num}, {"TIP", tip}, {"CLIPRO", cta},
                     {"FEC", fec}, {"VEN", ven}, {"IMP", imp}, {"FAC", fac}, {"TIPVEN", "R"},
                     {"COBPAG", "57200001"}, {"AGR", agr}});
  }
  void Abrir(bool Pagos = true) {
    if (Pagos)
      p = std::make_unique<TF39>();
    else
      p = std::make_unique<TF40>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  // The texts drawn on the pages of the next preview, and the rows listed.
  void Capturar() {
    textos.clear();
    filas = -1;
    EstablecerPreviewListado([this](const TDatosReport& d) {
      for (const TPaginaBandas& pg : d.Paginas) textos << pg.Textos();
      filas = 0;
      if (d.InformeVZK)
        if (TDataSet* ds = d.InformeVZK->DatosListado())
          for (ds->First(); !ds->Eof(); ds->Next()) ++filas;
    });
  }
  void Fechas() {
    p->FecIniVencimiento->setVf(20240101);
    p->FecFinVencimiento->setVf(20241231);
  }
  std::string Vistos() const { return Mensajes().Textos().join('\n').toStdString(); }

  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF39> p;
  QStringList textos;
  int filas = -1;
};

TEST_P(P39Test, OpcionesDeApertura) {
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Listado de Vencimientos de Pago"));
  EXPECT_EQ(p->Situacion->Valor().toInt(), 1);
  EXPECT_EQ(p->Agrupacion1->Valor().toInt(), 4);
  EXPECT_EQ(p->Agrupacion2->Valor().toInt(), 1);
  EXPECT_EQ(p->Agrupacion3->Valor().toInt(), 1);
  EXPECT_EQ(p->FicheroSubcuentas, 415);
  EXPECT_TRUE(p->Agrupacion2->isVisible());
  p->Totalizar->setText(QStringLiteral("*"));
  EXPECT_FALSE(p->Agrupacion2->isVisible());
  EXPECT_FALSE(p->Agrupacion3->isVisible());
  p->Totalizar->setText(QString());
  EXPECT_TRUE(p->Agrupacion3->isVisible());
}

TEST_P(P39Test, SinFechasNoSeLista) {
  Abrir();
  Capturar();
  Mensajes().Limpiar();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Debe indicar la fecha inicial y final del listado|"});
  EXPECT_EQ(filas, -1);
}

// The detailed payments listing: the document without entry as "Nc.4"
// with its header's concept, the invoice as series.number with its
// number, the group by its record and never its members.
TEST_P(P39Test, ListadoDetalladoDePagos) {
  Abrir();
  Fechas();
  Capturar();
  Mensajes().Limpiar();
  p->Barra1Funcion(1);
  ASSERT_EQ(filas, 3) << Vistos();
  for (const char* t : {"Nc.4", "Alquiler marzo", "1.15", "F-2024/015", "Ag.3", "Suministros Vega", "Venctos: 01/01/2024-31/12/2024"})
    EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << "\n" << textos.join('|').toStdString();
  for (const char* t : {"1.16", "1.17", "F-2024/016"}) EXPECT_FALSE(textos.contains(QString::fromUtf8(t))) << t;
}

TEST_P(P39Test, ElListadoDeCobrosConservaLosMiembros) {
  Abrir(false);
  Fechas();
  Capturar();
  p->Barra1Funcion(1);
  ASSERT_EQ(filas, 1) << Vistos();
  EXPECT_TRUE(textos.contains(QStringLiteral("2.9")));
  EXPECT_TRUE(textos.contains(QStringLiteral("E-9")));
}

// The totalled listing by supplier: one line summed to the cent.
TEST_P(P39Test, ListadoTotalizadoPorProveedor) {
  Abrir();
  Fechas();
  p->Totalizar->setText(QStringLiteral("*"));
  p->Agrupacion1->setValor(3);
  Capturar();
  Mensajes().Limpiar();
  p->Barra1Funcion(1);
  ASSERT_EQ(filas, 1) << Vistos();
  EXPECT_TRUE(textos.contains(QStringLiteral("40000123")));
  EXPECT_TRUE(textos.contains(QStringLiteral("Proveedor")));
  EXPECT_TRUE(textos.contains(QStringLiteral("11,30")) || textos.contains(QStringLiteral("11,30 ")))
      << textos.join('|').toStdString();
}

// The reading shows "Leyendo vencimientos" with a cancel button and each
// row's date; a cancel at the second row lists what was added.
TEST_P(P39Test, ProgresoYCancelacionDelTotalizado) {
  Abrir();
  Fechas();
  p->Totalizar->setText(QStringLiteral("*"));
  p->Agrupacion1->setValor(1);
  Capturar();
  Mensajes().Limpiar();
  Mensajes().PulsarCancelarEn(2);
  p->Barra1Funcion(1);
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  const TProcesoMostrado& v = Mensajes().procesos[0];
  EXPECT_EQ(v.texto, QStringLiteral("Leyendo vencimientos"));
  EXPECT_TRUE(v.botonCancelar);
  EXPECT_TRUE(v.cerrado);
  // Read by period first: the group record (period "0", no date), then the
  // document without entry of 01/03/2024, where the cancel comes.
  ASSERT_EQ(v.actualizaciones.size(), 2);
  EXPECT_EQ(v.actualizaciones[0], QString());
  EXPECT_EQ(v.actualizaciones[1], QStringLiteral("01/03/2024"));
  // One line of the grand total: the first row read (the group record,
  // period "0") alone.
  ASSERT_EQ(filas, 1);
  EXPECT_TRUE(textos.contains(QStringLiteral("11,00"))) << textos.join('|').toStdString();
}

// With file 415 empty the screen names the subaccounts from file 5.
TEST_P(P39Test, SinSubcuentasDelPlanNuevoUsaElFicheroCinco) {
  e->OtroPuesto(415, QStringLiteral("DELETE FROM %1"));
  Abrir();
  EXPECT_EQ(p->FicheroSubcuentas, 5);
  Fechas();
  Capturar();
  p->Barra1Funcion(1);
  ASSERT_EQ(filas, 3) << Vistos();
  EXPECT_TRUE(textos.contains(QStringLiteral("Suministros (1990)"))) << textos.join('|').toStdString();
}

// The detailed listing reads its rows and joined names in one query and
// the concepts of the documents without entry in another, however many
// due dates and counterparties there are.
TEST_P(P39Test, SentenciasNoCrecenConLosVencimientos) {
  Abrir();
  Fechas();
  Capturar();
  p->Barra1Funcion(1);
  ASSERT_EQ(filas, 3) << Vistos();
  int antes = e->Conexion()->SentenciasEjecutadas;
  p->Barra1Funcion(1);
  const int una = e->Conexion()->SentenciasEjecutadas - antes;
  for (int doc = 20; doc < 50; ++doc) {
    const QString cta = QStringLiteral("400%1").arg(doc, 5, 10, QLatin1Char('0'));
    e->Insertar(415, {{"COD", cta}, {"NOM", cta}, {"TIP", 2}});
    e->Insertar(6, {{"EJE", "2024"}, {"SER", "22222"}, {"COD", doc}, {"FEC", 20240301}, {"DES", "D"}, {"ASITIP", 7}});
    for (int num = 1; num <= 2; ++num)
      Vencimiento("2024", "22222", doc, num, 20, cta.toLatin1().constData(), 20240301, 20240331, 1.0, "");
  }
  antes = e->Conexion()->SentenciasEjecutadas;
  p->Barra1Funcion(1);
  EXPECT_EQ(filas, 63);
  EXPECT_EQ(e->Conexion()->SentenciasEjecutadas - antes, una);
}

INSTANTIATE_TEST_SUITE_P(Motores, P39Test, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) { return NombreMotorPantalla(i.param); });

}  // namespace
