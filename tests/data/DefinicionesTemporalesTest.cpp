// Definitions of the SQLite working tables: from the field catalogue in ORD
// order, from the table's schema, built once per file and per company.

#include <gtest/gtest.h>

#include "support/RegistrosPrueba.h"

using namespace registros_prueba;

namespace {

// Members are built in declaration order: the company must exist before the working tables, which
// take its application, and before the reference to it.
class DefinicionesTemporales : public ::testing::Test {
 protected:
  TEmpresaPrueba empresa{mbLocal};
  TTemporalesPrueba temporales{*empresa.a};
  TAplicacion& a = *empresa.a;
};

// The list index counts from 0 but field positions count from 1, so the first definition gets
// index 0 and its first field position 1. A field can be fetched by position or by name.
TEST_F(DefinicionesTemporales, DelCatalogoEnOrdenDeORD) {
  int indice = -1;
  TFichero* f = a.CogerFicheroTratar(200, indice, true);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(indice, 0);
  EXPECT_EQ(f->Numero(), 200);
  EXPECT_EQ(f->Nombre(), "EMP1200");
  EXPECT_TRUE(f->Temporal());
  QStringList nombres;
  for (const TCampo& c : f->Campos) nombres << c.Nombre;
  EXPECT_EQ(nombres, QStringList({"A", "B", "C", "D", "E", "F"}));
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(f->GetCampo(i).Posicion, i);
  EXPECT_EQ(f->Claves(), QStringList({"A", "B"}));
  EXPECT_EQ(f->GetCampo("A").TipoDato, tdTexto);
  EXPECT_EQ(f->GetCampo("A").Tamano, 10);
  EXPECT_EQ(f->GetCampo("A").Descripcion, "Campo A");
  EXPECT_EQ(f->GetCampo("B").TipoDato, tdEntero);
  EXPECT_EQ(f->GetCampo("C").TipoDato, tdReal);
  EXPECT_EQ(f->GetCampo("D").TipoDato, tdBooleano);
  EXPECT_EQ(f->GetCampo("F").TipoDato, tdMemo);
}

// The second call must return the very same object and index, with both the counter and the list
// still at one.
TEST_F(DefinicionesTemporales, SeConstruyeUnaSolaVez) {
  int i1 = -1, i2 = -1;
  TFichero* uno = a.CogerFicheroTratar(200, i1, true);
  TFichero* dos = a.CogerFicheroTratar(200, i2, true);
  EXPECT_EQ(uno, dos);
  EXPECT_EQ(i1, i2);
  EXPECT_EQ(a.NumeroDefinicionesFicheros, 1);
  EXPECT_EQ(a.DefinicionFichero.size(), 1);
}

// A null result leaves the caller's index as it was, here 42, so the pointer has to be checked
// before the index is used.
TEST_F(DefinicionesTemporales, SinDefinicionNiTemporalNoSeCreaNada) {
  int indice = 42;
  EXPECT_EQ(a.CogerFicheroTratar(200, indice, false), nullptr);
  EXPECT_EQ(indice, 42);
  // File 6 is not a working table.
  EXPECT_EQ(a.CogerFicheroTratar(6, indice, true), nullptr);
  EXPECT_EQ(indice, 42);
  EXPECT_EQ(a.CargarDefinicionFichero(6, 0, 1), nullptr);
  EXPECT_EQ(a.NumeroDefinicionesFicheros, 0);
  EXPECT_TRUE(a.DefinicionFichero.isEmpty());
}

// The definition is read from the table's own columns and is owned by the caller; it does not come
// through the shared list.
TEST_F(DefinicionesTemporales, DelEsquema) {
  std::unique_ptr<TFichero> f(a.CargarDefinicionFichero(200, 0, 2));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Nombre(), "EMP1200");
  // What a schema can tell: a size is kept for text only, so B and C have 0, and there are no
  // descriptions. D is plain text of one character here, though the catalogue makes it a boolean.
  struct Caso {
    const char* nombre;
    TiposDeCampos tipo;
    int tamano;
    bool clave;
  };
  const Caso casos[] = {{"A", tcTexto, 10, true},   {"B", tcEntero, 0, true}, {"C", tcNumero, 0, false},
                        {"D", tcTexto, 1, false},   {"E", tcTexto, 3, false}};
  for (int i = 0; i < 5; ++i) {
    const TCampo c = f->GetCampo(i + 1);
    EXPECT_EQ(c.Nombre, casos[i].nombre);
    EXPECT_EQ(c.TipoCampo, casos[i].tipo) << casos[i].nombre;
    EXPECT_EQ(c.Tamano, casos[i].tamano) << casos[i].nombre;
    EXPECT_EQ(c.EsClave, casos[i].clave) << casos[i].nombre;
    EXPECT_EQ(c.Posicion, i + 1);
    EXPECT_TRUE(c.Descripcion.isEmpty());
  }
  // TEXT is none of the three: kind code 0.
  EXPECT_EQ(f->GetCampo("F").TipoDato, 0);
  EXPECT_EQ(f->Claves(), QStringList({"A", "B"}));
}

// A connection name that does not exist raises the engine's error instead of giving a null
// definition.
TEST_F(DefinicionesTemporales, EsquemaSinBaseDeTrabajoEsErrorDelMotor) {
  a.ConexionTemporales = "no_existe";
  EXPECT_THROW(a.CargarDefinicionFicheroSqlIteTemporalDeEsquema(200), ErrorBaseDatos);
  a.ConexionTemporales = temporales.a.ConexionTemporales;
}

// The table name joins the company's database name and the file number: "EMP2" and 200 give
// EMP2200.
TEST_F(DefinicionesTemporales, OtraEmpresaNombraSusPropiasTablas) {
  int indice = 0;
  a.CogerFicheroTratar(200, indice, true);
  // Opening another company starts the definitions again.
  a.BDatos = "EMP2";
  // With the counter at 0 the old definition is no longer found, so the next call builds a new one
  // at index 0. The list still has one entry because the old one is replaced, not kept beside it.
  a.NumeroDefinicionesFicheros = 0;
  TFichero* f = a.CogerFicheroTratar(200, indice, true);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Nombre(), "EMP2200");
  EXPECT_EQ(indice, 0);
  EXPECT_EQ(a.DefinicionFichero.size(), 1);
}

}  // namespace
