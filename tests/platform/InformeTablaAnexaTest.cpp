// A table whose groups are each followed by the rows of the same group of
// another table (in place of its total lines), with a rule above the rows
// marked "*", and columns that name their dataset field.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"

namespace {

const char* const kDefinicion = R"({"informes": [{"nombre": "Libro", "paginas": [{"nombre": "Pagina1", "elementos": [
  {"nombre": "Lineas", "tipo": "tabla", "x": 10, "y": 20, "ancho": 100, "alto": 200, "grupo": 0, "anexa": "Resumen",
   "columnas": [{"titulo": "", "ancho": 0, "campo": "TRI"}, {"titulo": "Texto", "ancho": 50, "campo": "TXT1"}]},
  {"nombre": "Resumen", "tipo": "tabla", "x": 10, "y": 20, "ancho": 100, "alto": 200, "grupo": 0, "regla": 2,
   "columnas": [{"titulo": "", "ancho": 0}, {"titulo": "Resumen", "ancho": 50}, {"titulo": "", "ancho": 0}]}
]}]}]})";

TEST(InformeTablaAnexa, CadaGrupoSeguidoDeSuResumenYLaRegla) {
  QTemporaryDir dir;
  QFile f(dir.filePath("LIBRO.JSON"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(kDefinicion);
  f.close();
  auto proyecto = LeerDefinicionInforme(dir.filePath("LIBRO.JSON"));
  ASSERT_TRUE(proyecto);
  TInformeDefinido* informe = proyecto->Informe("Libro");
  ASSERT_TRUE(informe);
  TPaginaInforme* p = informe->Pagina("Pagina1");
  EXPECT_EQ(p->Elemento("Lineas", TTipoElemento::Tabla)->Columnas.at(1).Campo, "TXT1");
  p->Elemento("Lineas", TTipoElemento::Tabla)->Filas = {{1, "x"}, {1, "y"}, {2, "z"}};
  p->Elemento("Resumen", TTipoElemento::Tabla)->Filas = {{1, "r1", "*"}, {2, "r2", ""}, {3, "r3", "*"}};
  const QList<TPaginaMaquetada> paginas = MaquetarInforme(*informe);
  ASSERT_EQ(paginas.size(), 1);
  // No total lines; the summary of a group with no lines is not printed,
  // and the rule column prints nothing.
  EXPECT_EQ(paginas[0].Textos(), (QStringList{"Texto", "x", "y", "r1", "z", "r2"}));
  // One rule under the headings and one above "r1".
  int reglas = 0;
  for (const TTrazo& t : paginas[0].Trazos)
    if (t.Clase == TTrazo::Linea) {
      ++reglas;
      if (reglas == 2) {
        EXPECT_DOUBLE_EQ(t.Caja.top(), paginas[0].Trazo("r1")->Caja.top());
      }
    }
  EXPECT_EQ(reglas, 2);
}

}  // namespace
