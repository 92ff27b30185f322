// The depreciation run screen (14) on the tiny ledger with two asset
// cards: the list of the period typed, the entries generated with F5 and
// deleted with F7, and the month and quarter refused outside their range.

#include <gtest/gtest.h>

#include <cmath>

#include "accounting/AsientosAmortizacion.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/CampoTitulado.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "ledger/assets/P14.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/EntradaConsulta.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/Teclado.h"

namespace {

// Clears the state shared by the process, before and after each test, so that no period or message
// passes from one to another.
void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// The asset files, and those an entry's deletion clears.
const QList<int> kFicheros{25, 27, 55, 56, 57, 59, 76, 78, 80};

// Each test starts with the screen already open on two cards, one depreciated yearly and one
// monthly, and compares the screen's lines through Lista.
class F14 : public ::testing::Test {
 protected:
  void SetUp() override {
    LeerCatalogoLibroMinimo();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    ReiniciarEstado();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    CrearLibroMinimo(*e);
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    // The generated entries take this series, which the tests then look for in the list and in
    // file 56.
    ParametrosActual().SerieAutomatica = QStringLiteral("AUT");
    // The last argument is PERAMO, which the screen matches with its Tipo: 3 for yearly, 1 for
    // monthly. Each card is thus listed under one kind only.
    Ficha(1, "Furgoneta", 3);
    Ficha(2, "Ordenador", 1);
    // The screen is created last, once the tables, the series and the cards are in place.
    p = std::make_unique<TF14>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    Mensajes().Limpiar();
  }
  void TearDown() override {
    // The screen is freed before the company it works on.
    p.reset();
    e.reset();
    ReiniciarEstado();
  }
  void Ficha(int cod, const char* nom, int peramo) {
    // Bought on 1 July 2015 at 10% of 1.000,00 a year. The first year counts 184 of 365 days:
    // 100,00 x 184 / 365 = 50,41.
    e->Insertar(55, {{"COD", cod}, {"NOM", nom}, {"FECCOM", 20150701}, {"PRE", 1000.0}, {"VALRES", 0.0},
                     {"VALSUE", 0.0}, {"TIPAMO", 1}, {"PORAMO", 10.0}, {"PERAMO", peramo}, {"ANO", 0},
                     {"CUEAM2", "28130000"}, {"CUEDO2", "68130000"}, {"AMOACU", 0.0}, {"RES", 1000.0},
                     {"FECVEN", 0}, {"GRUEXP", "A1"}, {"SUBEXP", 0}});
  }
  // Goes through focus, keys and exit, so that the field's own exit handling runs as it does for a
  // user.
  void Teclear(TCampoTitulado* campo, const QString& texto) {
    campo->Foco();
    Teclado::Teclear(texto);
    Teclado::Salir();
  }
  QStringList Lista() {
    QStringList r;
    // Amounts are rounded to whole cents to compare them exactly. A line not yet generated has an
    // empty series and document 0, which gives "1 5041  0" with two blanks.
    for (const TLineaAmortizacion& l : p->Lineas())
      r << QStringLiteral("%1 %2 %3 %4").arg(l.Codigo).arg(std::llround(l.Importe * 100)).arg(l.Serie).arg(l.Documento);
    return r;
  }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF14> p;
};

TEST_F(F14, GeneraYBorraLaAmortizacionAnual) {
  // The screen opens on the yearly kind, which needs no month.
  EXPECT_EQ(p->Tipo->Valor().toInt(), 3);
  EXPECT_FALSE(p->Mes->isVisible());
  Teclear(p->Periodo, QStringLiteral("2015"));
  EXPECT_EQ(p->Fecha->Valor().toInt(), 20151231);
  // Card 2 is monthly, so it does not appear.
  EXPECT_EQ(Lista(), QStringList{"1 5041  0"});

  p->Barra1Funcion(5);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_EQ(Lista().size(), 1);
  // The document number is left open, and only the series is checked.
  EXPECT_TRUE(Lista()[0].startsWith("1 5041 AUT ")) << Lista()[0].toStdString();
  EXPECT_EQ(p->Periodo->Text().trimmed(), "2015");
  const QList<QVariantMap> cargos = e->Filas(56, "COD,CLA");
  ASSERT_EQ(cargos.size(), 1);
  EXPECT_EQ(std::llround(cargos[0]["IMP"].toDouble() * 100), 5041);
  EXPECT_EQ(cargos[0]["SER"].toString().trimmed(), "AUT");

  Mensajes().Responder(true);
  p->Barra1Funcion(7);
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_TRUE(Mensajes().Confirmaciones()[0].respuesta);
  EXPECT_EQ(Mensajes().Confirmaciones()[0].linea1, "¿Está seguro de que desea borrar la amortización ya generada?");
  EXPECT_FALSE(Mensajes().Confirmaciones()[0].botonSi);
  EXPECT_TRUE(e->Filas(56, "COD,CLA").isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  // Deleting the entry takes the line back to pending, with no series or document, so it can be
  // generated again.
  EXPECT_EQ(Lista(), QStringList{"1 5041  0"});
  const QList<QVariantMap> ficha = e->Filas(55, "COD");
  // The rows are ordered by code, so the first is card 1. Its accumulated amount returns to
  // nothing and its remaining value to 1.000,00, that is 100000 cents.
  EXPECT_EQ(std::llround(ficha[0]["AMOACU"].toDouble() * 100), 0);
  EXPECT_EQ(std::llround(ficha[0]["RES"].toDouble() * 100), 100000);
}

TEST_F(F14, BorrarRespondiendoNoNoToca) {
  Teclear(p->Periodo, QStringLiteral("2015"));
  p->Barra1Funcion(5);
  Mensajes().Responder(false);
  p->Barra1Funcion(7);
  // The charge generated above must still be on file.
  EXPECT_EQ(e->Filas(56, "COD,CLA").size(), 1);
}

// A line corrected by hand is refused while a listed card lacks its
// subaccounts; the list stays as it was.
TEST_F(F14, LineaDeFichaSinCuentas) {
  // Has neither CUEAM2 nor CUEDO2. It is inserted before the period is typed, so the list includes
  // it: 50,00 x 184 / 365 = 25,21.
  e->Insertar(55, {{"COD", 3}, {"NOM", "Sin cuentas"}, {"FECCOM", 20150701}, {"PRE", 500.0}, {"TIPAMO", 1},
                   {"PORAMO", 10.0}, {"PERAMO", 3}, {"RES", 500.0}});
  Teclear(p->Periodo, QStringLiteral("2015"));
  ASSERT_EQ(Lista(), (QStringList{"1 5041  0", "3 2521  0"}));
  Mensajes().Limpiar();
  Teclear(p->Codigo, QStringLiteral("3"));
  Teclear(p->Importe, QStringLiteral("12,34"));
  // F1 enters the corrected line, and the check on the subaccounts happens at that point.
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No están definidas las cuentas de Amortización y Dotación|"
                                             "Ficha Inmovilizado: 3 Sin cuentas"});
  // The 12,34 typed for card 3 is not taken.
  EXPECT_EQ(Lista(), (QStringList{"1 5041  0", "3 2521  0"}));
}

struct CasoMes {
  const char* nombre;
  int tipo;
  const char* mes;
  // Empty when the month or quarter is accepted.
  const char* aviso;
  // The date expected on the screen, compared only when there is no warning.
  int fecha;
};

class F14Mes : public F14, public ::testing::WithParamInterface<CasoMes> {};

TEST_P(F14Mes, MesOTrimestre) {
  const CasoMes& c = GetParam();
  p->Tipo->setValor(c.tipo);
  // Setting the value from code is followed by the exit handler, which changes the title of the
  // Mes field between month and quarter.
  p->TipoSalidaconCambio();
  EXPECT_EQ(p->Mes->Titulo(), c.tipo == 2 ? QStringLiteral("Trim.") : QStringLiteral("Mes"));
  Teclear(p->Periodo, QStringLiteral("2015"));
  p->Mes->setValor(QString::fromLatin1(c.mes).toInt());
  p->MesSalidaconCambio();
  if (*c.aviso) {
    EXPECT_EQ(Mensajes().Textos(), QStringList{QString::fromUtf8(c.aviso) + "|"});
    // A refused number is put back to 0 and nothing is listed for it.
    EXPECT_EQ(p->Mes->Valor().toInt(), 0);
    EXPECT_TRUE(Lista().isEmpty());
  } else {
    EXPECT_TRUE(Mensajes().Textos().isEmpty());
    EXPECT_EQ(p->Fecha->Valor().toInt(), c.fecha);
    // Kind 1 lists the monthly card 2. No card is quarterly, so kind 2 accepts the quarter and
    // lists nothing.
    EXPECT_EQ(Lista().size(), c.tipo == 1 ? 1 : 0);
  }
}

// The refused values lie just outside each range: 0 and 13 for months, 0 and 5 for quarters. The
// accepted ones expect the last day of their span, so month 8 gives 20150831 and quarter 2 gives
// 20150630.
INSTANTIATE_TEST_SUITE_P(Tramos, F14Mes,
                         ::testing::Values(CasoMes{"Mes13", 1, "13", "Mes incorrecto", 0},
                                           CasoMes{"Mes0", 1, "0", "Mes incorrecto", 0},
                                           CasoMes{"Trimestre5", 2, "5", "Trimestre incorrecto", 0},
                                           CasoMes{"Trimestre0", 2, "0", "Trimestre incorrecto", 0},
                                           CasoMes{"Agosto", 1, "8", "", 20150831},
                                           CasoMes{"SegundoTrimestre", 2, "2", "", 20150630}),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
