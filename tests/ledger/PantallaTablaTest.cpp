// The one-table maintenance screens built from their descriptor: the
// window named and sized, bar 1 first in component order and kept on the
// screen's file, the fields, then the grid and the listing on the same
// file that the bar's outputs run, the key and focus fields given to the
// bar, and the shared show and close (a pending change asks before the
// screen is freed).

#include <gtest/gtest.h>

#include "listings/data/Informe.h"

#include <functional>

#include "EmpresaLedger.h"
#include "controls/Entrada.h"
#include "ledger/ListadoLedger.h"
#include "ledger/chart/P01.h"
#include "ledger/chart/P02.h"
#include "ledger/chart/P03.h"
#include "ledger/chart/P05.h"
#include "ledger/chart/P12.h"
#include "ledger/chart/P15.h"
#include "ledger/books/P33.h"
#include "recordbar/Barra.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

namespace {

struct CasoPantallaTabla {
  const char* nombre;
  std::function<TPantallaTabla*()> crear;
  QString objeto;
  QString titulo;
  int fichero;
  const char* clave;
  const char* foco;
  QString tituloListado;
  int lineasDiseno;
  int topGrid;
};

void PrintTo(const CasoPantallaTabla& c, std::ostream* os) { *os << c.nombre; }

template <typename T>
std::function<TPantallaTabla*()> Fabrica() {
  return [] { return new T; };
}

const CasoPantallaTabla kCasos[] = {
    {"Grupos", Fabrica<TF01>(), "F01", "Grupos", 1, "Codigo", "Nombre", "Grupos", 2, 110},
    {"Cuentas", Fabrica<TF02>(), "F02", "Cuentas contables", 3, "Codigo", "Nombre", "Cuentas", 4, 166},
    {"Subgrupos", Fabrica<TF03>(), "F03", "Subgrupos", 2, "Codigo", "Nombre", "Subgrupos", 3, 138},
    {"Series", Fabrica<TF05>(), "F05", "Series de asiento", 4, "Entrada1", "Entrada2", "Series de Asientos", 2, 138},
    {"TiposVencimientos", Fabrica<TF12>(), "F12", "Tipos de Vencimientos", 28, "Entrada1", "Entrada2",
     "Tipos de Vencimientos", 3, 138},
    {"Conceptos", Fabrica<TF15>(), "F15", "Conceptos", 19, "Entrada1", "Entrada2", "Conceptos", 2, 110},
    {"GruposAnalitica", Fabrica<TF33>(), "F33", "Grupos analítica", 443, "Codigo", "Nombre", "Grupos analítica", 2,
     110},
};

class PantallaTabla : public ::testing::TestWithParam<CasoPantallaTabla> {
 protected:
  TEmpresaLedger e{mbLocal};
};

int Posicion(const TFormulario& f, const QObject* o) {
  for (int i = 0; i < f.ComponentCount(); ++i)
    if (f.Components().at(i)->Objeto() == o) return i;
  return -1;
}

TEST_P(PantallaTabla, ElMarcoSaleDeLaDescripcion) {
  const CasoPantallaTabla& c = GetParam();
  std::unique_ptr<TPantallaTabla> p(c.crear());
  EXPECT_EQ(p->objectName(), c.objeto);
  EXPECT_EQ(p->windowTitle(), c.titulo);
  ASSERT_TRUE(p->Barra1 && p->Tabla1 && p->Informe1);
  auto* clave = p->findChild<TEntrada*>(QString::fromLatin1(c.clave));
  auto* foco = p->findChild<TEntrada*>(QString::fromLatin1(c.foco));
  ASSERT_TRUE(clave && foco);

  // Bar 1 first, the fields next, the grid after them.
  EXPECT_EQ(Posicion(*p, p->Barra1), 0);
  EXPECT_LT(Posicion(*p, clave), Posicion(*p, p->Tabla1));
  EXPECT_LT(Posicion(*p, foco), Posicion(*p, p->Tabla1));
  EXPECT_EQ(p->Tabla1->objectName(), QStringLiteral("Tabla1"));
  EXPECT_EQ(p->Tabla1->y(), c.topGrid);

  EXPECT_EQ(p->Barra1->Fichero(), c.fichero);
  EXPECT_EQ(p->Barra1->Grid(), p->Tabla1);
  EXPECT_EQ(p->Barra1->CampoFoco(), static_cast<TControlDatos*>(foco));

  // The listing on the same file, run by the bar's outputs.
  EXPECT_EQ(p->Informe1->objectName(), QStringLiteral("Informe1"));
  EXPECT_EQ(p->Informe1->Fichero, c.fichero);
  EXPECT_EQ(p->Informe1->Titulo, c.tituloListado);
  EXPECT_EQ(p->Informe1->Cabecera.size(), c.lineasDiseno);
  auto* listado = dynamic_cast<TListadoLedger*>(p->Barra1->Listado1());
  ASSERT_NE(listado, nullptr);
  EXPECT_EQ(listado->FicheroListado(), c.fichero);
  EXPECT_TRUE(p->EstaCargado());
}

TEST_P(PantallaTabla, UnCambioSinGrabarPreguntaAntesDeCerrar) {
  const CasoPantallaTabla& c = GetParam();
  std::unique_ptr<TPantallaTabla> p(c.crear());
  ASSERT_TRUE(MostrarActiva(p.get()));
  p->Barra1->setHayModificacion(true);
  // No: the screen is not freed and the bar keeps its change.
  Mensajes().Responder(false);
  p->close();
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_FALSE(p->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_TRUE(p->Barra1->HayModificacion());

  // Yes: the screen frees itself.
  Mensajes().Responder(true);
  TCloseAction accion = caHide;
  p->OnClose(p.get(), accion);
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 2);
  EXPECT_EQ(accion, caFree);
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PantallaTabla, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
