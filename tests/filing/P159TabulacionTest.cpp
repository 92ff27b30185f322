// Screen 159 by keyboard, offscreen on the demonstration company: with a
// year typed, Tab from the period reaches every tick shown, in the order
// they stand, and Space sets and clears each one, on paper and in the
// electronic layout, with and without the cash-flow row.

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "controls/Entrada.h"
#include "filing/P159.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionInstalada.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// The tick whose box has the focus; null when the focus is elsewhere.
TEntrada* CasillaConFoco() {
  auto* casilla = qobject_cast<QCheckBox*>(Teclado::Foco());
  auto* e = casilla ? qobject_cast<TEntrada*>(casilla->parentWidget()) : nullptr;
  return e && e->Casilla() == casilla ? e : nullptr;
}

struct CasoMarcas {
  const char* nombre;
  int formato;
  bool papel;
  QStringList marcas;  // the ticks Tab reaches, in order
};

void PrintTo(const CasoMarcas& c, std::ostream* os) { *os << c.nombre; }

class TabulacionF159 : public ::testing::TestWithParam<CasoMarcas>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    TParametrosActual& p = ParametrosActual();
    p.FormatoLibros = GetParam().formato;
    p.PeriodoAnterior = Q("E13");
    p.RutaLibrosOficiales = raiz.Ruta(Q("LIBROS"));
    TValoresAsiento().Texto("NOM", Q("Ejercicio 2013")).Entero("INI", 20130101).Entero("FIN", 20131231).GrabarConClave(20, {Q("E13")});
    // An open year: its renumbering starts unticked.
    TValoresAsiento()
        .Texto("NOM", Q("Ejercicio 2014"))
        .Entero("INI", 20140101)
        .Entero("FIN", 20141231)
        .Texto("ANT", Q("E13"))
        .GrabarConClave(20, {Q("E14")});
    Mensajes().Limpiar();
  }
  void TearDown() override {
    f.reset();
    CerrarAplicacion();
  }
  std::unique_ptr<TF159> f;
};

TEST_P(TabulacionF159, CadaMarcaPorTabYEspacio) {
  const CasoMarcas& c = GetParam();
  f = std::make_unique<TF159>();
  ASSERT_TRUE(MostrarActiva(f.get()));
  QCoreApplication::processEvents();
  auto* periodo = f->Periodo->findChild<QLineEdit*>();
  ASSERT_TRUE(periodo);
  f->Periodo->Foco();
  QCoreApplication::processEvents();
  ASSERT_EQ(Teclado::Foco(), periodo);
  Teclado::Teclear(Q("E14"));
  Teclado::Salir();
  QCoreApplication::processEvents();
  ASSERT_EQ(f->Libros.AnoInicio, 2014);
  ASSERT_FALSE(f->LabelCerrado->isHidden());
  if (!c.papel) {
    f->FormatoPapel->setValor(2);
    f->FormatoPapelSalidaconCambio();
    QCoreApplication::processEvents();
  }
  // Round the whole window once, back to the period.
  QStringList alcanzadas;
  for (int n = 0; n < 80 && Teclado::Foco() != periodo; ++n) {
    if (TEntrada* e = CasillaConFoco()) {
      alcanzadas << e->objectName();
      const QString antes = e->Valor().toString();
      Teclado::Pulsar(Qt::Key_Space);
      EXPECT_NE(e->Valor().toString(), antes) << e->objectName().toStdString();
      EXPECT_EQ(e->Casilla()->isChecked(), e->Valor().toString() == QLatin1String("*"));
      Teclado::Pulsar(Qt::Key_Space);
      EXPECT_EQ(e->Valor().toString(), antes) << e->objectName().toStdString();
      EXPECT_EQ(CasillaConFoco(), e);
    }
    Teclado::Salir();
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(Teclado::Foco(), periodo);
  EXPECT_EQ(alcanzadas.join(' ').toStdString(), c.marcas.join(' ').toStdString());
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

const QStringList kDiario = {"DiarioDetallado", "DiarioResumido"};
const QStringList kEstados = {"BalanceSumasySaldos", "BalancesTrimestrales", "BalanceSituacion", "PerdidasyGanancias",
                              "CambiosPatrimonio"};

INSTANTIATE_TEST_SUITE_P(
    Casos, TabulacionF159,
    ::testing::Values(
        // The fourteen ticks.
        CasoMarcas{"PapelNormal", 3, true,
                   QStringList{"Renumerar", "PortadaGeneral", "PortadaDiario", "ResumenDiario"} + kDiario +
                       QStringList{"PortadaInventario"} + kEstados + QStringList{"FlujosEfectivo", "ResumenInventario"}},
        CasoMarcas{"PapelPymes", 1, true,
                   QStringList{"Renumerar", "PortadaGeneral", "PortadaDiario", "ResumenDiario"} + kDiario +
                       QStringList{"PortadaInventario"} + kEstados + QStringList{"ResumenInventario"}},
        CasoMarcas{"ElectronicoNormal", 3, false,
                   QStringList{"Renumerar"} + kDiario + kEstados + QStringList{"FlujosEfectivo"}}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
