// The account statement screen on the tiny ledger: the defaults of its
// first activation, the start subaccount copied into the end one, the
// statement previewed with the balance brought forward, the running
// balance and the two total lines of each subaccount, the zero-balance
// suppression, and the statement of one subaccount by table.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "ledger/books/LibrosLedger.h"
#include "ledger/books/P21.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "data/Tablas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AnoTrabajo.h"
#include "support/LibroMinimo.h"
#include "support/MaquetaPaginas.h"
#include "support/TablasCatalogo.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/PantallaLibroPrueba.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

class F21Extracto : public TPantallaLibroPrueba<TF21> {
 protected:
  // The statement of March to December over 43000001 to 57000001.
  void Seleccionar(int Inicial = 20150301) {
    p->FechaInicial->setValor(Inicial);
    p->FechaInicialSalidaconCambio();
    p->SubcuentaInicial->setValor(QStringLiteral("43000001"));
    p->SubcuentaFinal->setValor(QStringLiteral("57000001"));
  }
};

// The texts from the first that starts with Desde, up to (not including)
// the next that starts with Hasta.
QStringList Tramo(const QStringList& t, const QString& Desde, const QString& Hasta) {
  QStringList r;
  bool dentro = false;
  for (const QString& s : t) {
    if (!dentro && s.startsWith(Desde)) dentro = true;
    else if (dentro && s.startsWith(Hasta)) break;
    if (dentro) r << s;
  }
  return r;
}

TEST_F(F21Extracto, LaPrimeraActivacionProponeFechasYTitulo) {
  EXPECT_EQ(p->FechaInicial->Valor().toInt(), 20150101);
  EXPECT_EQ(p->Fechafinal->Valor().toInt(), 20151231);
  EXPECT_EQ(p->Tipo->Valor().toInt(), 1);
  EXPECT_EQ(p->Ordenacion->Valor().toInt(), 1);
  EXPECT_EQ(p->Saldosa0->Text().trimmed(), "*");
  EXPECT_EQ(p->ComienzoPeriodo, 20150101);
  EXPECT_EQ(p->EjercicioInicio, "2015");
  EXPECT_TRUE(p->ExisteAperturaA);
  EXPECT_EQ(p->FicheroSubcuentas, 415);
  EXPECT_EQ(p->TituloListado->Text().trimmed(), "Extracto entre el 01/01/2015 y el 31/12/2015");
  // No period holds the date: the lines are brought forward from 0.
  p->FechaInicial->setValor(20160301);
  p->FechaInicialSalidaconCambio();
  EXPECT_EQ(p->ComienzoPeriodo, 0);
  EXPECT_EQ(p->EjercicioInicio, "");
}

TEST_F(F21Extracto, LaSubcuentaInicialSeCopiaEnLaFinal) {
  p->SubcuentaInicial->setText(QStringLiteral("43000001"));
  ASSERT_TRUE(p->SubcuentaInicial->OnAntesdeLeer);
  p->SubcuentaInicial->OnAntesdeLeer(p->SubcuentaInicial);
  EXPECT_EQ(p->SubcuentaInicial->Text().trimmed(), "43000001");
  EXPECT_EQ(p->SubcuentaFinal->Valor().toString().trimmed(), "43000001");
}

TEST_F(F21Extracto, ElExtractoDeMarzoConSusSaldosYTotales) {
  Seleccionar();
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1);
  const QStringList t = Textos();
  const QString todo = t.join('|');
  const QStringList cliente = Tramo(t, "43000001", "47700001");
  EXPECT_EQ(cliente.mid(0, 2).join('|') + "|" + cliente.mid(2, 4).join('|'),
            "43000001|Cliente A|Saldo a 01/03/2015 .....|121,00|0,00|121,00")
      << todo.toStdString();
  const QString c = cliente.join('|');
  EXPECT_TRUE(c.contains("10/03/2015|A.3|Cobro parcial|57000001|71,00|50,00")) << c.toStdString();
  // The period's debit, credit and net movement, then the year's debit,
  // credit and final balance.
  EXPECT_TRUE(c.contains("Total Periodo ....|0,00|71,00|-71,00|Total Ejercicio ..|121,00|71,00|50,00"))
      << c.toStdString();
  // The closing entry is never listed.
  EXPECT_FALSE(todo.contains("Cierre"));
  const QString iva = Tramo(t, "47700001", "57000001").join('|');
  EXPECT_TRUE(iva.contains("Saldo a 01/03/2015 .....|0,00|21,00|-21,00")) << iva.toStdString();
  EXPECT_FALSE(iva.contains("Cierre"));
  EXPECT_TRUE(iva.contains("Total Periodo ....|0,00|0,00|0,00|Total Ejercicio ..|0,00|21,00|-21,00"))
      << iva.toStdString();
  const QString caja = todo.mid(todo.indexOf("57000001|Caja"));
  EXPECT_TRUE(caja.contains("Saldo a 01/03/2015 .....|1.000,00|0,00|1.000,00")) << caja.toStdString();
  EXPECT_TRUE(caja.contains("71,00|1.071,00")) << caja.toStdString();
  EXPECT_TRUE(caja.contains("Total Periodo ....|71,00|0,00|71,00|Total Ejercicio ..|1.071,00|0,00|1.071,00"))
      << caja.toStdString();
}

TEST_F(F21Extracto, SinSaldosACeroLaCuentaSaldadaNoSale) {
  e->Insertar(415, {{"COD", "40000001"}, {"NOM", "Proveedor saldado"}, {"GRU", 4}});
  for (const auto& [cod, fecha, debe, haber] :
       QList<std::tuple<int, int, double, double>>{{7, 20150215, 100, 0}, {8, 20150220, 0, 100}})
    e->Insertar(7, {{"EJE", "2015"}, {"SER", "A"}, {"COD", cod}, {"LIN", 1}, {"ASI", cod}, {"FEC", fecha},
                    {"CTA", "40000001"}, {"DES", "Saldado"}, {"DEB", debe}, {"HAB", haber}, {"DOB", ""},
                    {"ASITIP", 0}});
  p->SubcuentaInicial->setValor(QStringLiteral("40000001"));
  p->SubcuentaFinal->setValor(QStringLiteral("43000001"));
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1);
  EXPECT_TRUE(Textos().join('|').contains("Proveedor saldado"));
  p->Saldosa0->setText(QString());
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 2);
  const QString todo = Textos().join('|');
  EXPECT_FALSE(todo.contains("Proveedor saldado")) << todo.toStdString();
  EXPECT_FALSE(todo.contains("Saldado"));
  EXPECT_TRUE(todo.contains("Cliente A"));
}

TEST_F(F21Extracto, SoloTotalesImprimeCabeceraYTotales) {
  Seleccionar();
  p->SubcuentaFinal->setValor(QStringLiteral("43000001"));
  p->Tipo->setValor(3);
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1);
  const QString todo = Textos().join('|');
  EXPECT_FALSE(todo.contains("Cobro parcial")) << todo.toStdString();
  EXPECT_TRUE(todo.contains("Total Periodo ....|0,00|71,00|-71,00|Total Ejercicio ..|121,00|71,00|50,00"))
      << todo.toStdString();
}

struct TCasoDisposicion {
  const char* Nombre;
  int Tipo;
  bool Agrupar;
  bool Asiento;
  const char* Esperado;
  const char* Ausente;
};

class F21Disposiciones : public F21Extracto, public ::testing::WithParamInterface<TCasoDisposicion> {};

// 43000001 from 01/03 in each layout.
TEST_P(F21Disposiciones, CadaDisposicionConSusCeldas) {
  const TCasoDisposicion& c = GetParam();
  Seleccionar();
  p->SubcuentaFinal->setValor(QStringLiteral("43000001"));
  p->Tipo->setValor(c.Tipo);
  if (c.Agrupar) p->Agrupar->setText(QStringLiteral("*"));
  if (c.Asiento) p->Asiento->setText(QStringLiteral("*"));
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1);
  const QString todo = Textos().join('|');
  EXPECT_TRUE(todo.contains(QString::fromUtf8(c.Esperado))) << todo.toStdString();
  EXPECT_FALSE(todo.contains(QString::fromUtf8(c.Ausente))) << todo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Disposiciones, F21Disposiciones,
    ::testing::Values(
        // The extended layout: the voucher column, and the totals one
        // column further right.
        TCasoDisposicion{"Extendido", 2, false, false,
                         "Total Periodo ....|0,00|71,00|-71,00|Total Ejercicio ..|121,00|71,00|50,00", "Cierre"},
        // The entry number in place of series and document.
        TCasoDisposicion{"Asiento", 1, false, true, "10/03/2015|3|Cobro parcial", "A.3"},
        // Grouped by counterpart: no running balance and no total lines.
        TCasoDisposicion{"Agrupado", 1, true, false, "A.3", "Total Periodo"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST_F(F21Extracto, PorTablaUnaSolaSubcuenta) {
  Seleccionar();
  p->Barra1Funcion(6);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"Para acceder al extracto de cuenta por tabla se debe indicar una sola subcuenta|"}));
  EXPECT_FALSE(p->DataSetAbierto());

  Mensajes().Limpiar();
  p->SubcuentaInicial->setValor(QStringLiteral("57000001"));
  p->SubcuentaFinal->setValor(QStringLiteral("57000001"));
  QStringList filas;
  AlMostrarseModal([&](QWidget*) {
    TClientDataSet* f = p->FicheroExtracto->Fichero();
    for (f->First(); !f->Eof(); f->Next())
      filas << QStringLiteral("%1 %2 %3 %4").arg(f->FieldByName("COD")->AsInteger()).arg(f->FieldByName("FEC")->AsInteger())
                   .arg(f->FieldByName("DEB")->AsFloat()).arg(f->FieldByName("SAL")->AsFloat());
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->Barra1Funcion(6);
  EXPECT_EQ(filas, QStringList({"1 20150301 1000 1000", "2 20150310 71 1071"}));
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos.first().texto, "Leyendo movimientos de la subcuenta");
  EXPECT_TRUE(p->DataSetAbierto());
}

// The statement of every subaccount of a working year of 200 blocks
// (20,000 lines) laid out as it was laid out before the listing's layout
// was made faster: every item's text and place, compared through the digest
// of the whole layout (written beside the test when it differs).
TEST(F21Volumen, ElExtractoDeTrescientasPaginasSeMaquetaComoAntes) {
  LeerCatalogoAnoTrabajo();
  tablas_catalogo::ColumnasInstaladas(21);
  ReiniciarEstadoLibro();
  auto e = std::make_unique<TEmpresaPantalla>(mbLocal);
  e->App().Moneda = MoEuros;
  e->App().AnchuraPantalla = 1920;
  e->App().AlturaPantalla = 1080;
  CrearAnoTrabajo(*e, {.Bloques = 200, .Subcuentas = 60, .Terceros = 20});
  // The balances brought forward read the monthly balances file too.
  for (const QString& s :
       SentenciasCrearTablaFichero(mbLocal, TEmpresaPantalla::Tabla(21), tablas_catalogo::ColumnasInstaladas(21), false))
    e->Conexion()->Ejecutar(s);
  QList<TPaginaBandas> paginas;
  EstablecerPreviewListado([&](const TDatosReport& d) { paginas = d.Paginas; });
  auto p = std::make_unique<TF21>();
  ASSERT_TRUE(MostrarActiva(p.get()));
  p->FechaInicial->setValor(20150301);
  p->FechaInicialSalidaconCambio();
  p->SubcuentaInicial->setValor(QStringLiteral("10000000"));
  p->SubcuentaFinal->setValor(QStringLiteral("99999999"));
  p->Fechafinal->setValor(20151231);
  p->Barra1Funcion(1);
  EstablecerPreviewListado({});
  const QString maqueta = MaquetaPaginas(paginas);
  const QByteArray huella = QCryptographicHash::hash(maqueta.toUtf8(), QCryptographicHash::Sha256).toHex();
  // The digest of the layout as the slower layout made it, but for the
  // texts that fit their cells on one line, now marked not to wrap, and
  // for the box of each heading's subaccount name, which now reaches the
  // balance brought forward rather than following its text (the same
  // texts in the same places).
  const QByteArray antes = "d910305048839c402a3783fe2c40710c936c178effb2ae9954637a8b0770bd98";
  EXPECT_EQ(paginas.size(), 299) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(huella.toStdString(), antes.toStdString());
  if (huella != antes) {
    QFile f(QStringLiteral("MaquetaExtracto300.txt"));
    if (f.open(QIODevice::WriteOnly)) f.write(maqueta.toUtf8());
  }
  p.reset();
  e.reset();
  ReiniciarEstadoLibro();
}

}  // namespace
