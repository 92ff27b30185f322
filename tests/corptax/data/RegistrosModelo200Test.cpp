// The return records of every year: the clearing routine leaves nothing
// behind, sizes the arrays by the year and sets no default.

#include <gtest/gtest.h>

#include "corptax/data/ModelosPDFSociedades.h"

namespace {

template <typename T>
struct TAnoRegistro;
template <>
struct TAnoRegistro<RegistroModelo200_2009> {
  static constexpr int Ano = 2009;
  static void Limpiar(RegistroModelo200_2009& r) { InicializarModelo200_2009(r); }
};
template <>
struct TAnoRegistro<RegistroModelo200_2010> {
  static constexpr int Ano = 2010;
  static void Limpiar(RegistroModelo200_2010& r) { InicializarModelo200_2010(r); }
};
template <>
struct TAnoRegistro<RegistroModelo200_2011> {
  static constexpr int Ano = 2011;
  static void Limpiar(RegistroModelo200_2011& r) { InicializarModelo200_2011(r); }
};
template <>
struct TAnoRegistro<RegistroModelo200_2012> {
  static constexpr int Ano = 2012;
  static void Limpiar(RegistroModelo200_2012& r) { InicializarModelo200_2012(r); }
};
template <>
struct TAnoRegistro<RegistroModelo200_2013> {
  static constexpr int Ano = 2013;
  static void Limpiar(RegistroModelo200_2013& r) { InicializarModelo200_2013(r); }
};

template <typename T>
class RegistroModelo200Ano : public ::testing::Test {};

using TiposRegistro = ::testing::Types<RegistroModelo200_2009, RegistroModelo200_2010, RegistroModelo200_2011,
                                       RegistroModelo200_2012, RegistroModelo200_2013>;
TYPED_TEST_SUITE(RegistroModelo200Ano, TiposRegistro);

TYPED_TEST(RegistroModelo200Ano, LimpiarUnRegistroUsadoLoDejaComoNuevo) {
  TypeParam nuevo;
  TAnoRegistro<TypeParam>::Limpiar(nuevo);
  TypeParam usado;
  TAnoRegistro<TypeParam>::Limpiar(usado);
  usado.NIF = QStringLiteral("B12345678");
  usado.Marcas[1] = QStringLiteral("1");
  usado.ImportesPagina17[usado.ImportesPagina17.Ultimo()] = 5;
  usado.Tabla22_3Base[60] = 7;
  usado.HayPagina22 = true;
  usado.NumeroPaginas2 = 3;
  usado.LetrasPaginaDID[3] = QStringLiteral("R");
  EXPECT_FALSE(usado == nuevo);
  TAnoRegistro<TypeParam>::Limpiar(usado);
  EXPECT_TRUE(usado == nuevo);
  TAnoRegistro<TypeParam>::Limpiar(usado);
  EXPECT_TRUE(usado == nuevo);
  EXPECT_EQ(nuevo.Ejercicio, TAnoRegistro<TypeParam>::Ano);
  // No defaults: no page switch, no count of 1, no mark "0".
  EXPECT_FALSE(nuevo.HayPagina15 || nuevo.HayPagina21 || nuevo.HayPagina22);
  EXPECT_EQ(nuevo.NumeroPaginas22, 0);
  EXPECT_EQ(nuevo.Marcas[1], QString());
}

TYPED_TEST(RegistroModelo200Ano, LasTablasTienenSesentaFilasYLasPaginasLosLimitesDelAno) {
  TypeParam r;
  TAnoRegistro<TypeParam>::Limpiar(r);
  const TLimitesModelo200 l = LimitesModelo200(TAnoRegistro<TypeParam>::Ano);
  EXPECT_EQ(r.Tabla1NIF.Ultimo(), 60);
  EXPECT_EQ(r.Tabla22_3Porcentaje.Ultimo(), 60);
  EXPECT_EQ(r.Tabla4Operacion.Ultimo(), 60);
  EXPECT_EQ(r.Marcas.Ultimo(), l.Marcas);
  EXPECT_EQ(r.ImportesPagina13.Ultimo(), l.Pagina13);
  EXPECT_EQ(r.ImportesPagina17.Ultimo(), l.Pagina17);
  EXPECT_EQ(r.PorcentajesPagina15.Ultimo(), l.Porcentajes15);
  EXPECT_EQ(r.ImportesAnoPagina20.Ultimo(), l.AnoPagina20);
  EXPECT_EQ(r.ImportesPaginaDID.Ultimo(), 5);
  EXPECT_EQ(r.LetrasPaginaDID.Ultimo(), 3);
}

// The bounds of the years, as the records of each year give them.
TEST(LimitesModelo200, LosDeCadaAno) {
  struct TFila {
    int ano, marcas, p3, p8, p12, p13, p15, p16, p17, p18, p18bis, a20, p20;
  };
  const TFila filas[] = {{2009, 56, 48, 25, 90, 43, 157, 30, 148, 14, 0, 48, 20},
                         {2010, 58, 48, 29, 90, 41, 160, 33, 172, 14, 0, 50, 22},
                         {2011, 58, 48, 29, 88, 37, 160, 35, 153, 68, 0, 50, 22},
                         {2012, 62, 48, 29, 88, 53, 161, 36, 183, 104, 33, 50, 22},
                         {2013, 64, 50, 37, 97, 47, 164, 39, 168, 116, 44, 50, 22}};
  for (const TFila& f : filas) {
    const TLimitesModelo200 l = LimitesModelo200(f.ano);
    EXPECT_EQ(l.Ano, f.ano);
    EXPECT_EQ((std::vector<int>{l.Marcas, l.Pagina3, l.Pagina8, l.Pagina12, l.Pagina13, l.Pagina15, l.Pagina16,
                                l.Pagina17, l.Pagina18, l.Pagina18bis, l.AnoPagina20, l.Pagina20}),
              (std::vector<int>{f.marcas, f.p3, f.p8, f.p12, f.p13, f.p15, f.p16, f.p17, f.p18, f.p18bis, f.a20, f.p20}))
        << f.ano;
  }
  EXPECT_EQ(LimitesModelo200(2014).Ano, 0);
}

TEST(RegistroModelo200, LosCamposDeUnSoloAno) {
  RegistroModelo200_2009 r2009;
  InicializarModelo200_2009(r2009);
  EXPECT_EQ(r2009.Tabla22_3Provincia.Ultimo(), 60);
  r2009.Tabla22_3Provincia[1] = 8;
  EXPECT_EQ(r2009.RegistroModelo200::Tabla22_3Provincia.Ultimo(), 0);
  RegistroModelo200_2012 r2012;
  InicializarModelo200_2012(r2012);
  EXPECT_EQ(r2012.ImportesPagina18bis.Ultimo(), 33);
  RegistroModelo200_2013 r2013;
  InicializarModelo200_2013(r2013);
  EXPECT_EQ(r2013.ImportesPagina18bis.Ultimo(), 44);
  EXPECT_EQ(r2013.MarcasPagina18bis.Ultimo(), 3);
}

}  // namespace
