// The listing screens' rows of tick-box options (the ledger's books and chart
// listings, the statements' drafts), each screen made by the
// screen factory on the tiny ledger and shown in the program's font, as the
// main window's area gives it to the screen once made: in every row, each
// box stands nearer its own caption than any other caption of the row, and
// within its panel.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <algorithm>
#include <map>
#include <memory>

#include "controls/Entrada.h"
#include "controls/Formulario.h"
#include "controls/LetraPrograma.h"
#include "controls/RegistroPantallas.h"
#include "ledger/RegistroPantallas.h"
#include "ledger/books/P22.h"
#include "statements/RegistroPantallas.h"
#include "support/widgets/PantallaLibroPrueba.h"

namespace {

struct TOpcion {
  QString Titulo;
  QRect Texto;  // the caption's text, in the screen's coordinates
  QRect Caja;   // the box
  bool DentroPanel = true;
};

// The gap between two rectangles side by side, 0 when they overlap.
int Distancia(const QRect& A, const QRect& B) {
  return std::max({0, A.left() - (B.left() + B.width()), B.left() - (A.left() + A.width())});
}

// The rows of tick-box options of a screen: the visible boxes with a
// caption on their left, by the panel they sit on and the height they
// stand at; a row of one option has no neighbours and is left out.
QList<QList<TOpcion>> FilasOpciones(QWidget* Pantalla) {
  std::map<std::pair<QWidget*, int>, QList<TOpcion>> filas;
  for (TEntrada* e : Pantalla->findChildren<TEntrada*>()) {
    if (e->TipoEntrada() != TeCheck || !e->isVisibleTo(Pantalla) || !e->Casilla()) continue;
    if (e->TituloPos() != TTituloPos::Izquierda || e->Titulo().trimmed().isEmpty()) continue;
    const QLabel* etiqueta = e->Etiqueta;
    const QRect zona = etiqueta->contentsRect();
    const int ancho = std::min(etiqueta->fontMetrics().horizontalAdvance(etiqueta->text()), zona.width());
    const int izquierda = (etiqueta->alignment() & Qt::AlignRight) ? zona.right() + 1 - ancho : zona.left();
    TOpcion o;
    o.Titulo = e->Titulo().trimmed();
    o.Texto = QRect(etiqueta->mapTo(Pantalla, QPoint(izquierda, zona.top())), QSize(ancho, zona.height()));
    o.Caja = QRect(e->Casilla()->mapTo(Pantalla, QPoint(0, 0)), e->Casilla()->size());
    const QRect enPanel(e->Casilla()->mapTo(e->parentWidget(), QPoint(0, 0)), e->Casilla()->size());
    o.DentroPanel = e->parentWidget()->rect().contains(enPanel);
    filas[{e->parentWidget(), o.Caja.center().y()}].append(o);
  }
  QList<QList<TOpcion>> r;
  for (const auto& [clave, fila] : filas)
    if (fila.size() > 1) r.append(fila);
  return r;
}

// Each box nearer another option's caption than its own, or out of its
// panel.
QStringList CajasFueraDeSitio(const QList<QList<TOpcion>>& Filas) {
  QStringList r;
  for (const QList<TOpcion>& fila : Filas)
    for (const TOpcion& o : fila) {
      if (!o.DentroPanel) r << QStringLiteral("%1: box out of its panel").arg(o.Titulo);
      const int propia = Distancia(o.Caja, o.Texto);
      for (const TOpcion& otra : fila)
        if (&otra != &o && Distancia(o.Caja, otra.Texto) <= propia)
          r << QStringLiteral("%1: box %2 px from its caption, %3 px from \"%4\"")
                   .arg(o.Titulo)
                   .arg(propia)
                   .arg(Distancia(o.Caja, otra.Texto))
                   .arg(otra.Titulo);
    }
  return r;
}

struct TCasoListado {
  const char* Nombre;
  int Pantalla;
  int OrdenacionLibroIVA = 0;  // 22: the ordering chosen, that sets the row
};

class OpcionesListados : public ::testing::TestWithParam<TCasoListado> {
 protected:
  void SetUp() override {
    LeerCatalogoLibroMinimo();
    ReiniciarEstadoLibro();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    CrearLibroMinimo(*e);
    RegistrarPantallasLedger(registro);
    RegistrarPantallasStatements(registro);
  }
  void TearDown() override {
    p.reset();
    e.reset();
    ReiniciarEstadoLibro();
  }

  std::unique_ptr<TEmpresaPantalla> e;
  TRegistroPantallas registro;
  std::unique_ptr<TFormulario> p;
};

TEST_P(OpcionesListados, CadaCasillaJuntoASuTitulo) {
  const TCasoListado& c = GetParam();
  const TEntradaPantalla* entrada = registro.Buscar(c.Pantalla);
  ASSERT_NE(entrada, nullptr);
  p.reset(entrada->Crear(nullptr));
  p->setFont(LetraPrograma());
  ASSERT_TRUE(MostrarActiva(p.get()));
  if (c.OrdenacionLibroIVA != 0) {
    auto* libro = qobject_cast<TF22*>(p.get());
    ASSERT_NE(libro, nullptr);
    libro->Ordenacion->setValor(c.OrdenacionLibroIVA);
    libro->AjustarOrdenacion();
  }
  const QList<QList<TOpcion>> filas = FilasOpciones(p.get());
  ASSERT_FALSE(filas.isEmpty());
  EXPECT_EQ(CajasFueraDeSitio(filas).join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Pantallas, OpcionesListados,
                         ::testing::Values(TCasoListado{"LibroDiario", 20}, TCasoListado{"ExtractoCuenta", 21},
                                           TCasoListado{"LibroIVAPorFecha", 22, 1},
                                           TCasoListado{"LibroIVAPorDocumento", 22, 2},
                                           TCasoListado{"ListadoFacturacion", 68},
                                           TCasoListado{"DiarioResumido", 90}, TCasoListado{"SumasYSaldos", 107},
                                           TCasoListado{"PlanCuentasOficial", 109},
                                           TCasoListado{"LibrosElectronicos", 78}, TCasoListado{"PlanCuentas1990", 31},
                                           TCasoListado{"PlanCuentas2008", 153},
                                           TCasoListado{"BorradorPerdidasYGanancias", 72},
                                           TCasoListado{"BorradorBalance", 73}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

}  // namespace

