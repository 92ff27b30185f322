// The typed-cell store of the Modelo 390 returns: the naming rule, the
// save that replaces a key's cells with typed values, the load that skips
// unknown kinds, the delete, a failed save that keeps the cells stored
// before, and the copy into the output records with its bounds; on both
// engines.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConexionBD.h"
#include "support/EmpresaPantalla.h"
#include "support/TablasCatalogo.h"
#include "PruebaCalculo390.h"
#include "tax/data/vat/Borrador390.h"
#include "tax/data/vat/CeldasModelo390.h"
#include "tax/data/ModelosPDF_XML.h"

namespace {

// One row of the naming table: a field name, whether ClaveCampo390 must accept it, and the key it
// must then give. Tipo and Numero are compared for accepted names alone, so the zeros in the
// rejected rows check nothing.
struct CasoNombre {
  const char* Nombre;
  bool Valido;
  int Tipo;
  int Numero;
};

class CeldasModelo390Nombres : public ::testing::TestWithParam<CasoNombre> {};

// Checks the rule in both directions: "Importe558" must be read as type 2, number 558, and
// NombreCampo390(2, 558) must build "Importe558" again. A change to one of the two functions
// without the other fails here.
TEST_P(CeldasModelo390Nombres, ElPrefijoDaElTipoYElNumero) {
  const CasoNombre& c = GetParam();
  TClaveCelda390 k;
  ASSERT_EQ(ClaveCampo390(QString::fromUtf8(c.Nombre), k), c.Valido);
  // A rejected name ends the test here, so what the call leaves in the key is not tested and
  // callers cannot rely on it.
  if (!c.Valido) return;
  EXPECT_EQ(k.Tipo, c.Tipo);
  EXPECT_EQ(k.Numero, c.Numero);
  EXPECT_EQ(NombreCampo390(k.Tipo, k.Numero), QString::fromUtf8(c.Nombre));
}

// The rejected rows each fail in a different way: no kind prefix at the start ("Ano",
// "CampoFecha390"), no digits, a letter after the digits, the number zero, letters after a valid
// prefix, and a prefix in lower case. The field name doubles as the test name, so a new row needs
// a name that is unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Casos, CeldasModelo390Nombres,
    ::testing::Values(CasoNombre{"Texto4", true, 1, 4}, CasoNombre{"Importe558", true, 2, 558},
                      CasoNombre{"Fecha1", true, 3, 1}, CasoNombre{"Entero30", true, 4, 30},
                      CasoNombre{"Numero47", true, 5, 47}, CasoNombre{"Ano", false, 0, 0},
                      CasoNombre{"CampoFecha390", false, 0, 0}, CasoNombre{"Importe", false, 0, 0},
                      CasoNombre{"Importe12a", false, 0, 0}, CasoNombre{"Importe0", false, 0, 0},
                      CasoNombre{"TextoLargo", false, 0, 0}, CasoNombre{"importe5", false, 0, 0}),
    [](const ::testing::TestParamInfo<CasoNombre>& i) { return std::string(i.param.Nombre); });

// Six cells in no particular order, two of them empty: the zero amount Importe2 and the null text
// Texto5. A save of this list must therefore leave four rows.
TCeldas390 Ejemplo() {
  return {{tcImporte390, 1, 100.50}, {tcTexto390, 4, QStringLiteral("COMERCIO")}, {tcFecha390, 1, 20100115},
          {tcNumero390, 47, 80.0},   {tcImporte390, 2, 0.0},                      {tcTexto390, 5, QString()}};
}

class CeldasModelo390Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  // The shared parameters are reset before the company is created, and TearDown undoes this in
  // reverse: the company goes first and the parameters are reset after it, so one engine's run
  // does not pass its settings on to the next.
  void SetUp() override {
    ParametrosActual().Reiniciar();
    e = calculo390_prueba::EmpresaConFicheros390(GetParam(), kFicheros);
  }
  void TearDown() override {
    e.reset();
    ParametrosActual().Reiniciar();
  }
  // "TIP,NUM=value" of every stored row of the year, in key order.
  QStringList Filas(int Ano) {
    QStringList r;
    // Reads table 181 directly instead of through LeerCeldas390, so the saves are checked without
    // trusting the load, and a row of an unknown kind shows up as well.
    const TConsultaAbierta c(AbrirConsulta(181, QStringLiteral("ANO,TIP,NUM"),
                                           QStringLiteral("ANO,TIP,NUM,TEX,IMP,FEC,ENT,NUMER"), 0,
                                           TCadenaFiltro{Igual(QStringLiteral("ANO"), Ano)}));
    for (c->First(); !c->Eof(); c->Next()) {
      const int tip = static_cast<int>(c->FieldByName(QStringLiteral("TIP"))->AsInteger());
      const int num = static_cast<int>(c->FieldByName(QStringLiteral("NUM"))->AsInteger());
      QString v;
      // The kind decides which column holds the value. Kind 4 and unknown kinds share the default
      // branch and read ENT. Decimals are printed with two places, so 100.5 gives "100.50" on both
      // engines.
      switch (tip) {
        case 1: v = c->FieldByName(QStringLiteral("TEX"))->AsString(); break;
        case 2: v = QString::number(c->FieldByName(QStringLiteral("IMP"))->AsFloat(), 'f', 2); break;
        case 3: v = QString::number(c->FieldByName(QStringLiteral("FEC"))->AsInteger()); break;
        case 5: v = QString::number(c->FieldByName(QStringLiteral("NUMER"))->AsFloat(), 'f', 2); break;
        default: v = QString::number(c->FieldByName(QStringLiteral("ENT"))->AsInteger()); break;
      }
      r << QStringLiteral("%1,%2=%3").arg(tip).arg(num).arg(v);
    }
    return r;
  }
  // The tables handed to the company when it is created. Filas reads 181, and the rollback test
  // opens its transaction on 180.
  static constexpr int kFicheros[] = {180, 181, 481, 482};
  std::unique_ptr<TEmpresaPantalla> e;
};

// What Ejemplo() leaves in the table: sorted by kind and then number, without its two empty cells.
const QStringList kCuatroFilas{"1,4=COMERCIO", "2,1=100.50", "3,1=20100115", "5,47=80.00"};

TEST_P(CeldasModelo390Motores, SoloLasCeldasNoVaciasYUnaSegundaGrabacionLasReemplaza) {
  GrabarCeldas390(AlmacenCeldas390_2009(), {2010}, Ejemplo());
  EXPECT_EQ(Filas(2010), kCuatroFilas);
  // Saving the same list again must neither duplicate the rows nor fail on existing keys, which
  // holds because a save replaces the cells of its key.
  GrabarCeldas390(AlmacenCeldas390_2009(), {2010}, Ejemplo());
  EXPECT_EQ(Filas(2010), kCuatroFilas);
  // A save without a cell removes it; another year is not touched.
  GrabarCeldas390(AlmacenCeldas390_2009(), {2011}, {{tcImporte390, 7, 1.0}});
  // Three of the four rows of 2010 disappear because the new list lacks them. The row of 2011 was
  // stored just before, so its survival shows that the replacement stays within its own year.
  GrabarCeldas390(AlmacenCeldas390_2009(), {2010}, {{tcTexto390, 4, QStringLiteral("COMERCIO")}});
  EXPECT_EQ(Filas(2010), QStringList{"1,4=COMERCIO"});
  EXPECT_EQ(Filas(2011), QStringList{"2,7=1.00"});
}

TEST_P(CeldasModelo390Motores, ValoresTipadosSinPasarPorElFormatoDelPrograma) {
  // Full precision and a text holding the list separator and apostrophes.
  GrabarCeldas390(AlmacenCeldas390_2009(), {2010},
                  {{tcImporte390, 33, 1234567.89}, {tcNumero390, 1, 33.3333}, {tcTexto390, 24, QStringLiteral("O'BRIEN ÿ S.L.")},
                   {tcEntero390, 3, 99999999999LL}});
  // The cells come back ordered by kind and number, not as they were saved: the text of kind 1 was
  // third in the list and is now l[0], followed by kinds 2, 4 and 5.
  const TCeldas390 l = LeerCeldas390(AlmacenCeldas390_2009(), {2010});
  ASSERT_EQ(l.size(), 4);
  EXPECT_EQ(l[0].Valor.toString(), QStringLiteral("O'BRIEN ÿ S.L."));
  EXPECT_DOUBLE_EQ(l[1].Valor.toDouble(), 1234567.89);
  // The value does not fit in 32 bits, so a narrower column or conversion on the way would change
  // it.
  EXPECT_EQ(l[2].Valor.toLongLong(), 99999999999LL);
  EXPECT_DOUBLE_EQ(l[3].Valor.toDouble(), 33.3333);
}

TEST_P(CeldasModelo390Motores, LaLecturaSaltaTiposDesconocidosYElBorradoLasQuitaTodas) {
  GrabarCeldas390(AlmacenCeldas390_2009(), {2010}, Ejemplo());
  // Kind 9 has no name in the rule, whose kinds run from 1 to 5, so the row is inserted past the
  // save function. The load must leave it out without losing the four valid cells.
  e->Insertar(181, {{"ANO", 2010}, {"TIP", 9}, {"NUM", 1}, {"TEX", "?"}});
  const TCeldas390 l = LeerCeldas390(AlmacenCeldas390_2009(), {2010});
  QStringList nombres;
  for (const TCelda390& c : l) nombres << NombreCampo390(c.Tipo, c.Numero);
  EXPECT_EQ(nombres, (QStringList{"Texto4", "Importe1", "Fecha1", "Numero47"}));
  // The delete goes by the key and not by the kind, so the row of kind 9 goes too. Filas would
  // still list it if it stayed.
  BorrarCeldas390(AlmacenCeldas390_2009(), {2010});
  EXPECT_TRUE(Filas(2010).isEmpty());
}

// A zero year stands for no return: the load gives an empty list, and neither the delete nor a
// save with no cells may touch what 2010 holds.
TEST_P(CeldasModelo390Motores, UnaClaveCeroNoLeeNiBorraNada) {
  GrabarCeldas390(AlmacenCeldas390_2009(), {2010}, Ejemplo());
  EXPECT_TRUE(LeerCeldas390(AlmacenCeldas390_2009(), {0}).isEmpty());
  BorrarCeldas390(AlmacenCeldas390_2009(), {0});
  GrabarCeldas390(AlmacenCeldas390_2009(), {0}, {});
  EXPECT_EQ(Filas(2010), kCuatroFilas);
}

TEST_P(CeldasModelo390Motores, UnaGrabacionQueFallaDejaLasCeldasAnteriores) {
  GrabarCeldas390(AlmacenCeldas390_2009(), {2010}, Ejemplo());
  {
    // The bar's save: its transaction rolls back after the cells' rewrite.
    TransaccionAsiento t(TFicheroTransaccion{180});
    // No commit follows, so the end of the block undoes both halves of the save: the removal of
    // the four old rows and the new Importe9. Filas has to run after the block, once the
    // transaction object is destroyed.
    GrabarCeldas390(AlmacenCeldas390_2009(), {2010}, {{tcImporte390, 9, 5.0}});
  }
  EXPECT_EQ(Filas(2010), kCuatroFilas);
}

// The key of the 2014 store has two parts, the year and the kind of return. Both returns of 2014
// hold Importe1, with 1000 and 500, so a store that ignored the second part would mix them up;
// 2015 stands by to show that the delete respects the year as well.
TEST_P(CeldasModelo390Motores, DesdeEl2014CadaTipoDeDeclaracionTieneSusCeldas) {
  GrabarCeldas390(AlmacenCeldas390_2014(), {2014, 1}, {{tcImporte390, 1, 1000.0}, {tcTexto390, 4, QStringLiteral("A")}});
  GrabarCeldas390(AlmacenCeldas390_2014(), {2014, 2}, {{tcImporte390, 1, 500.0}});
  GrabarCeldas390(AlmacenCeldas390_2014(), {2015, 1}, {{tcImporte390, 2, 7.0}});
  // Loads one return as "name=value" texts. The amounts are printed by QVariant, so 1000.0 reads
  // "1000" without decimals.
  auto importes = [](int Ano, int Tipo) {
    QStringList r;
    for (const TCelda390& c : LeerCeldas390(AlmacenCeldas390_2014(), {Ano, Tipo}))
      r << NombreCampo390(c.Tipo, c.Numero) + "=" + c.Valor.toString();
    return r;
  };
  EXPECT_EQ(importes(2014, 1), (QStringList{"Texto4=A", "Importe1=1000"}));
  EXPECT_EQ(importes(2014, 2), QStringList{"Importe1=500"});
  BorrarCeldas390(AlmacenCeldas390_2014(), {2014, 2});
  EXPECT_TRUE(importes(2014, 2).isEmpty());
  EXPECT_EQ(importes(2014, 1).size(), 2);
  EXPECT_EQ(importes(2015, 1), QStringList{"Importe2=7"});
  // A key with a zero part names no return.
  BorrarCeldas390(AlmacenCeldas390_2014(), {2014, 0});
  EXPECT_EQ(importes(2014, 1).size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Motores, CeldasModelo390Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

// Copies one list into two records with different limits. Date 6 is skipped by RegistroModelo390,
// where it stays 0, yet lands in RegistroBorrador390, which takes dates up to number 10. The cells
// just past an end (1001, 31, 61 and 101) have no check of their own: they are there so that the
// copy meets numbers it has to skip.
TEST(CeldasModelo390Copia, LosNumerosFueraDeLosArreglosSeSaltan) {
  const TCeldas390 celdas{{tcImporte390, 1000, 7.0},  {tcImporte390, 1001, 8.0}, {tcFecha390, 5, 20100101},
                          {tcFecha390, 6, 20100102},  {tcFecha390, 10, 20100103}, {tcEntero390, 30, 3},
                          {tcEntero390, 31, 4},       {tcNumero390, 60, 1.5},    {tcNumero390, 61, 2.5},
                          {tcTexto390, 100, QStringLiteral("X")}, {tcTexto390, 101, QStringLiteral("Y")}};
  RegistroModelo390 r;
  // The record is cleared before the copy because the check that date 6 is still 0 depends on its
  // starting value.
  InicializarModelo390(r);
  CopiarCeldas390(celdas, r);
  EXPECT_EQ(r.Importes(1000), 7.0);
  EXPECT_EQ(r.Fechas(5), 20100101);
  EXPECT_EQ(r.Fechas(6), 0);
  EXPECT_EQ(r.Enteros(30), 3);
  EXPECT_EQ(r.Numeros(60), 1.5);
  EXPECT_EQ(r.Textos(100), QStringLiteral("X"));

  RegistroBorrador390 b;
  InicializarBorrador390(b);
  CopiarCeldas390(celdas, b);
  EXPECT_EQ(b.Importes[1000], 7.0);
  EXPECT_EQ(b.Fechas[6], 20100102);
  EXPECT_EQ(b.Fechas[10], 20100103);
  EXPECT_EQ(b.Numeros[60], 1.5);
  EXPECT_EQ(b.Textos[100], QStringLiteral("X"));
}

}  // namespace
