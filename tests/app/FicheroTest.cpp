#include <gtest/gtest.h>

#include "app/Fichero.h"

namespace {

bool EsRegistroVacio(const TCampo& c) {
  return c.Posicion == 0 && c.Nombre.isEmpty() && c.Descripcion.isEmpty() && c.TipoCampo == tcTexto &&
         c.TipoDato == 0 && !c.EsClave && !c.Valor.isValid() && c.Tamano == 0;
}

TEST(Fichero, DefinicionSinColumnas) {
  TFichero f;
  EXPECT_EQ(f.Numero(), 0);
  EXPECT_TRUE(f.Nombre().isEmpty());
  EXPECT_FALSE(f.Temporal());
  EXPECT_EQ(f.NumeroCampos(), 0);
  EXPECT_TRUE(f.Claves().isEmpty());
  EXPECT_FALSE(f.EsClave("X"));
  EXPECT_TRUE(EsRegistroVacio(f.GetCampo(1)));
  EXPECT_TRUE(EsRegistroVacio(f.GetCampo("X")));
}

TEST(Fichero, NombresRepetidosLlegaAlUltimoYEsClaveConCualquiera) {
  for (int conClave : {0, 1}) {
    TFichero f;
    f.AnadirCampo("COD", "Primero", tcEntero, conClave == 0, 0, 1);
    f.AnadirCampo("COD", "Segundo", tcTexto, conClave == 1, 10, 2);
    EXPECT_EQ(f.GetCampo("COD").Descripcion, "Segundo");
    EXPECT_TRUE(f.EsClave("COD")) << conClave;
    f.SetValor("COD", 7);
    EXPECT_FALSE(f.GetCampo(1).Valor.isValid());
    EXPECT_EQ(f.GetCampo(2).Valor.toInt(), 7);
  }
}

TEST(Fichero, NombreConOtraCajaNoSeEncuentra) {
  TFichero f;
  f.AnadirCampo("COD", "", tcEntero, true, 0, 1);
  EXPECT_TRUE(EsRegistroVacio(f.GetCampo("cod")));
  EXPECT_FALSE(f.EsClave("cod"));
}

TEST(Fichero, IndicesFueraDeRango) {
  TFichero f;
  f.AnadirCampo("A", "", tcTexto, false, 5, 1);
  f.AnadirCampo("B", "", tcImporte, false, 0, 2);
  EXPECT_EQ(f.GetCampo(f.NumeroCampos()).Nombre, "B");
  EXPECT_TRUE(EsRegistroVacio(f.GetCampo(0)));
  EXPECT_TRUE(EsRegistroVacio(f.GetCampo(3)));
  EXPECT_TRUE(EsRegistroVacio(f.SetValor(3, 1)));
  EXPECT_TRUE(EsRegistroVacio(f.SetValor(0, 1)));
  EXPECT_FALSE(f.GetCampo(1).Valor.isValid());
  EXPECT_FALSE(f.GetCampo(2).Valor.isValid());
}

TEST(Fichero, CodigosDeCatalogoDanTipoYDato) {
  struct Caso {
    int codigo;
    TiposDeCampos tipo;
    int dato;
  };
  const Caso casos[] = {{1, tcTexto, 1},       {2, tcEntero, 2},     {3, tcNumero, 3},
                        {4, tcFecha, 2},       {5, tcBooleano, 4},   {6, tcOpciones, 2},
                        {7, tcContrasena, 1},  {8, tcHora, 2},       {9, tcAnoMes, 2},
                        {10, tcMesDia, 2},     {11, tcMemo, 5},      {12, tcBlob, 6},
                        {13, tcEnteroLargo, 3}, {14, tcImporte, 3},  {15, tcNumeroCorto, 3},
                        {16, tcDni, 1}};
  for (const Caso& c : casos) {
    TFichero f;
    f.AnadirCampo("X", "", c.codigo, false, 0, 1);
    EXPECT_EQ(f.GetCampo("X").TipoCampo, c.tipo) << c.codigo;
    EXPECT_EQ(f.GetCampo("X").TipoDato, c.dato) << c.codigo;
  }
  for (int fuera : {0, 17, -3}) {
    TFichero f;
    f.AnadirCampo("X", "", fuera, false, 0, 1);
    EXPECT_EQ(f.GetCampo("X").Nombre, "X");
    EXPECT_EQ(f.GetCampo("X").TipoDato, 0) << fuera;
  }
}

TEST(Fichero, ClavesEnOrdenDeColumnas) {
  TFichero f;
  f.AnadirCampo("EJE", "Ejercicio", 2, true, 0, 1);
  f.AnadirCampo("SER", "Serie", 1, true, 2, 2);
  f.AnadirCampo("COD", "Código", 2, true, 0, 3);
  f.AnadirCampo("NOM", "Nombre", 1, false, 40, 4);
  EXPECT_EQ(f.Claves(), QStringList({"EJE", "SER", "COD"}));
  EXPECT_FALSE(f.EsClave("NOM"));
}

TEST(Fichero, SetValorDeColumnaAusenteNoCambiaNada) {
  TFichero f;
  f.AnadirCampo("A", "", tcTexto, true, 5, 1);
  f.SetValor("A", "x");
  const TCampo r = f.SetValor("Z", "y");
  EXPECT_TRUE(EsRegistroVacio(r));
  EXPECT_EQ(f.GetCampo("A").Valor.toString(), "x");
}

TEST(Fichero, GetCampoDevuelveUnaCopia) {
  TFichero f;
  f.AnadirCampo("A", "", tcTexto, false, 5, 1);
  TCampo copia = f.GetCampo("A");
  copia.Valor = "cambiado";
  EXPECT_FALSE(f.GetCampo("A").Valor.isValid());
  EXPECT_EQ(f.SetValor(1, "v").Valor.toString(), "v");
}

}  // namespace
