// Screen 92 on the tiny ledger (local engine): its defaults from the
// default period, the refusal without dates, the received invoices with
// withholding of 2015 copied into working table 70 as typed values and
// listed by type, the grouping by subaccount with its count in the type's
// total, only the second set for "D", and a listing date of 0.

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "tax/withholding/P92.h"

namespace {

class F92Retenciones : public ::testing::Test {
 protected:
  void SetUp() override {
    LeerCatalogoLibroMinimo();
    tablas_catalogo::ColumnasInstaladas(70);
    ParametrosActual().Reiniciar();
    // The periods are global like the parameters, and the form takes its initial dates from them,
    // so they are reset before and after each test.
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    Mensajes().Limpiar();
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    CrearLibroMinimo(*e);
    // Table 70 goes in the list of working tables, which is why Filas70 reads it through the
    // temporaries connection and not the company's.
    trabajo = BaseTrabajoCatalogo(e->App(), {70}, FicherosLibroMinimo());
    // Invoices 10, 11, 12, 14 and 15 are the ones a default listing takes. The single space in 11
    // counts as blank, and 15 falls on the last day, which is included. 13 carries the "*" that
    // puts it in the second set, and 16 has withholding type 0, so it stays out.
    Factura(10, 20150110, "40000008", 1, 1000, 150, "");
    Factura(11, 20150210, "40000123", 1, 2000, 300, " ");
    Factura(12, 20150310, "40000008", 2, 800, 152, "");
    Factura(13, 20150410, "40000009", 1, 500, 75, "*");
    Factura(14, 20150510, "40000123", 3, 100, 1, "");
    Factura(15, 20151231, "40000008", 1, 300, 45, "");
    Factura(16, 20150610, "40000008", 0, 900, 0, "");
    // Listings are collected in previews. The callback captures the fixture, so TearDown removes
    // it before anything else.
    EstablecerPreviewListado([this](const TDatosReport& d) { previews << d; });
    f = std::make_unique<TF92>();
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  void TearDown() override {
    EstablecerPreviewListado({});
    f.reset();
    trabajo.reset();
    e.reset();
    FijarReloj(QDateTime());
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  // The withholding is stored as given and not worked out from the rate, which is fixed at 15:
  // invoice 12 has 152 on 800. Dob tells the two sets apart.
  void Factura(int Cod, int Fec, const char* Clipro, int Tipret, double Bas, double Cuo, const char* Dob) {
    e->Insertar(6, {{"EJE", "2015"}, {"SER", "FR"}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fec}, {"ASITIP", 2},
                    {"CLIPRO", Clipro}, {"TIPRET", Tipret}, {"BASRET", Bas}, {"PORRET", 15.0}, {"CUORET", Cuo},
                    {"TOTFAC", Bas * 1.06}, {"DOB", Dob}});
  }
  // "TIP|SER.COD|CTA|IMP" of working table 70 in key order.
  QStringList Filas70() const {
    // If the query fails, the expectation reports it and the list comes back empty.
    QStringList r;
    QSqlQuery q(QSqlDatabase::database(e->App().ConexionTemporales));
    EXPECT_TRUE(q.exec("SELECT TIP, SER, COD, CTA, IMP FROM EMP1070 ORDER BY TIP, EJE, SER, COD"));
    while (q.next())
      r << QStringLiteral("%1|%2.%3|%4|%5")
               .arg(q.value(0).toInt())
               .arg(q.value(1).toString())
               .arg(q.value(2).toInt())
               .arg(q.value(3).toString(), QString::number(q.value(4).toDouble(), 'f', 2));
    return r;
  }
  // Takes the last preview only, and gives an empty text when there is none. Texts are joined with
  // a bar, so a search for "3.300,00|495,00" also requires the two amounts to be neighbours.
  QString Textos() const {
    QStringList t;
    if (!previews.isEmpty())
      for (const TPaginaBandas& p : previews.last().Paginas) t << p.Textos();
    return t.join(QLatin1Char('|'));
  }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> trabajo;
  std::unique_ptr<TF92> f;
  QList<TDatosReport> previews;
};

TEST_F(F92Retenciones, LosValoresInicialesSalenDelPeriodoPorDefecto) {
  EXPECT_EQ(f->Ejercicio->Valor().toString().trimmed(), "2015");
  EXPECT_EQ(f->FechaInicial->Valor().toInt(), 20150101);
  EXPECT_EQ(f->Fechafinal->Valor().toInt(), 20151231);
  EXPECT_EQ(f->TituloListado->Text().trimmed(), "Retenciones del 01/01/2015 al 31/12/2015");
  EXPECT_EQ(f->TipoFacturas->Valor().toInt(), 2);
  EXPECT_EQ(f->Ordenacion->Valor().toInt(), 1);
  EXPECT_EQ(f->Doble->Valor().toInt(), 1);
  EXPECT_EQ(f->FechaListado->Valor().toInt(), 20150715);
  EXPECT_EQ(f->FicheroSubcuentas, 415);
  // The field is hidden but still has its value 1, and other tests change it from code.
  EXPECT_FALSE(f->Doble->isVisibleTo(f.get()));
  EXPECT_TRUE(f->PrimerPaso);
}

TEST_F(F92Retenciones, SinFechasNoSeLista) {
  // One date is blanked at a time and put back at the end of the round, so each is shown to be
  // required while the other is present.
  for (TEntrada* fecha : {f->FechaInicial, f->Fechafinal}) {
    const int antes = fecha->Valor().toInt();
    fecha->setValor(0);
    Mensajes().Limpiar();
    f->Barra1Funcion(1);
    EXPECT_EQ(Mensajes().Textos(),
              QStringList({"Debe indicar las fechas de inicio y final para generar el listado|"}));
    EXPECT_TRUE(previews.isEmpty());
    fecha->setValor(antes);
  }
}

TEST_F(F92Retenciones, TodasLasRecibidasConRetencionPorTipo) {
  f->Barra1Funcion(1);
  // Rows come by type and then by invoice. Type 1 adds up to 1000 + 2000 + 300 = 3300 of base and
  // 150 + 300 + 45 = 495 withheld.
  EXPECT_EQ(Filas70(), QStringList({"1|FR.10|40000008|150.00", "1|FR.11|40000123|300.00", "1|FR.15|40000008|45.00",
                                    "2|FR.12|40000008|152.00", "3|FR.14|40000123|1.00"}));
  ASSERT_EQ(previews.size(), 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(previews[0].Titulo, "Retenciones del 01/01/2015 al 31/12/2015");
  EXPECT_EQ(f->Informe1->Linea1, "Facturas Recibidas");
  const QString t = Textos();
  EXPECT_TRUE(t.contains("FR.10")) << t.toStdString();
  // Type 1's totals (three invoices), then the grand total.
  EXPECT_TRUE(t.contains("3.300,00|495,00")) << t.toStdString();
  // Types 2 and 3 add 800 and 100 to the base and 152 and 1 to the withholding: 4200 and 648.
  EXPECT_TRUE(t.contains("4.200,00|648,00")) << t.toStdString();
  EXPECT_FALSE(t.contains("Total subcuentas")) << t.toStdString();
  // A second run starts from an empty table.
  f->Doble->setValor(3);
  // Value 3 selects the second set, invoice 13 alone. Rows of the first run would show up here if
  // the table were not emptied.
  f->Barra1Funcion(1);
  EXPECT_EQ(Filas70(), QStringList({"1|FR.13|40000009|75.00"}));
}

TEST_F(F92Retenciones, AgrupadasCuentanLasSubcuentasDeCadaTipo) {
  f->Agrupar->setValor(QStringLiteral("*"));
  f->FechaListado->setValor(0);
  f->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1) << Mensajes().Textos().join('\n').toStdString();
  // A listing date of 0 is printed as eight blanks.
  EXPECT_EQ(f->Informe1->Fecha, QString(8, QLatin1Char(' ')));
  const QString t = Textos();
  // Type 1 has 40000008 and 40000123; types 2 and 3 one each.
  EXPECT_TRUE(t.contains("Total subcuentas: 2")) << t.toStdString();
  // Exactly two, one for type 2 and one for type 3. In type 1, subaccount 40000008 has invoices 10
  // and 15 but counts once.
  EXPECT_EQ(t.count("Total subcuentas: 1"), 2) << t.toStdString();
}

}  // namespace
