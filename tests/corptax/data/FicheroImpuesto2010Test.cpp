// The 2010 return's record for the agency's file: the boxes in the pages'
// order, the marks, the payment letters, the page flags and the sheets of
// the repeating pages.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "corptax/data/FicheroImpuesto2010.h"
#include "data/Tablas.h"
#include "Impuesto200Prueba.h"
#include "support/EmpresaPantalla.h"
#include "support/TablasCatalogo.h"

namespace {

using namespace impuesto200_prueba;

struct TFichero2010 : ::testing::Test {
  TCasillasImpuesto c{DisenoInstalado(2010)};
  TEmpresaFichero2010 e;
  RegistroModelo200_2010 r;
  void SetUp() override { InicializarModelo200_2010(r); }
  void Rellenar() { RellenarCasillasFichero2010(c, e, r); }
};

TEST(FicheroImpuesto2010, ListasDeCasillasConSusElementos) {
  const TLimitesModelo200 l = LimitesModelo200(2010);
  const QList<std::pair<QString, int>> casos = {
      {"ImportesPagina3", l.Pagina3},       {"ImportesPagina4", l.Pagina4},   {"ImportesPagina5", l.Pagina5},
      {"ImportesPagina6", l.Pagina6},       {"ImportesPagina7", l.Pagina7},   {"ImportesPagina8", l.Pagina8},
      {"ImportesPagina9", l.Pagina9},       {"ImportesPagina10", l.Pagina10}, {"ImportesPagina11", l.Pagina11},
      {"ImportesPagina12", l.Pagina12},     {"ImportesPagina13", l.Pagina13}, {"ImportesPagina14", l.Pagina14},
      {"ImportesPagina15", l.Pagina15},     {"PorcentajesPagina15", l.Porcentajes15},
      {"ImportesPagina16", l.Pagina16},     {"ImportesPagina17", l.Pagina17}, {"ImportesPagina18", l.Pagina18},
      {"ImportesAnoPagina20", l.AnoPagina20}, {"ImportesPagina20", l.Pagina20}, {"ImportesPagina22", 7},
      {"ImportesPaginaDID", 5}};
  for (const auto& [array, elementos] : casos) EXPECT_EQ(CasillasPagina2010(array).size(), elementos) << array.toStdString();
  // No box appears twice in one page.
  for (const auto& [array, elementos] : casos) {
    QStringList sinCeros = CasillasPagina2010(array);
    sinCeros.removeAll(QStringLiteral("0"));
    EXPECT_EQ(QSet<QString>(sinCeros.begin(), sinCeros.end()).size(), sinCeros.size()) << array.toStdString();
  }
  const QStringList p10 = CasillasPagina2010(QStringLiteral("ImportesPagina10"));
  EXPECT_EQ(p10.value(7), QStringLiteral("B2394"));
  EXPECT_EQ(p10.last(), QStringLiteral("B2638"));
}

TEST_F(TFichero2010, LasPaginasEnElOrdenDeLaHoja) {
  c.PonerTexto(QStringLiteral("B2394"), QStringLiteral("1.234,56"));
  c.PonerImporte(QStringLiteral("B0324"), 7);   // page 8 element 24
  c.PonerImporte(QStringLiteral("C0559"), 11);  // page 13 element 33
  c.PonerImporte(QStringLiteral("B0560"), 12);  // page 13 element 39
  c.PonerImporte(QStringLiteral("C0617"), 13);  // page 14 element 40
  c.PonerImporte(QStringLiteral("B0558"), 25);
  c.PonerTexto(QStringLiteral("B0101"), QString());
  Rellenar();
  EXPECT_EQ(Cts(r.ImportesPagina10[8]), 123456);
  EXPECT_EQ(r.ImportesPagina8[24], 7);
  EXPECT_EQ(r.ImportesPagina13[33], 11);
  for (int i = 34; i <= 38; ++i) EXPECT_EQ(r.ImportesPagina13[i], 0) << i;
  EXPECT_EQ(r.ImportesPagina13[39], 12);
  EXPECT_EQ(r.ImportesPagina14[40], 13);
  EXPECT_EQ(r.TipoGravamen, 25);
  EXPECT_EQ(r.ImportesPagina3[1], 0);
  EXPECT_FALSE(r.HayPagina15);
  EXPECT_FALSE(r.HayPagina22);
}

TEST_F(TFichero2010, LasHojasEnBlancoSoloConImportes) {
  c.PonerImporte(QStringLiteral("C0102"), 30);  // a percentage alone does not give page 15
  c.PonerImporte(QStringLiteral("C1650"), 1);
  c.PonerImporte(QStringLiteral("C1368"), 5);
  c.PonerTexto(QStringLiteral("C1379"), QStringLiteral("B12345678"));
  Rellenar();
  EXPECT_FALSE(r.HayPagina15);
  EXPECT_EQ(r.PorcentajesPagina15[1], 30);
  EXPECT_FALSE(r.HayPagina16);
  EXPECT_TRUE(r.HayPagina18);
  EXPECT_TRUE(r.HayPagina21);
  EXPECT_EQ(r.NIFPagina21[1], QStringLiteral("B12345678"));
  EXPECT_TRUE(r.HayPagina22);
  EXPECT_EQ(r.NumeroPaginas22, 0);
  EXPECT_EQ(r.ImportesPagina22[1], 5);
}

TEST_F(TFichero2010, IdentificacionYMarcas) {
  c.PonerTexto(QStringLiteral("C1001"), QStringLiteral("01/02/2010"));
  c.PonerTexto(QStringLiteral("C1002"), QStringLiteral("31/12/2010"));
  c.PonerTexto(QStringLiteral("C1003"), QStringLiteral("1"));
  for (const char* m : {"C0001", "C0036", "C0040", "C0049", "C0050", "C0056", "C0052"}) c.Marcar(QString::fromLatin1(m), true);
  c.Marcar(QStringLiteral("C0076"), true);
  c.PonerTexto(QStringLiteral("C1020"), QStringLiteral("2001234567890"));
  e.CIF = QStringLiteral("b-12345678");
  e.RutaFicherosAEAT = QStringLiteral("/datos/aeat/");
  e.TipodePlan = 2;
  e.FechaFirma = 20110715;
  e.NombreRepresentante[2] = QStringLiteral("TERCERO");
  Rellenar();
  EXPECT_EQ(r.FechaDesde, 20100201);
  EXPECT_EQ(r.FechaHasta, 20101231);
  EXPECT_EQ(r.TipoEjercicio, 1);
  EXPECT_EQ(r.Marcas[1], QStringLiteral("1"));
  EXPECT_EQ(r.Marcas[2], QStringLiteral("0"));
  EXPECT_EQ(r.Marcas[36], QStringLiteral("0"));
  EXPECT_EQ(r.Marcas[40], QStringLiteral("0"));
  EXPECT_EQ(r.Marcas[49], QStringLiteral("1"));
  EXPECT_EQ(r.Marcas[50], QStringLiteral("0"));
  EXPECT_EQ(r.Marcas[56], QStringLiteral("1"));
  EXPECT_EQ(r.Marcas[57], QStringLiteral("0"));
  EXPECT_EQ(r.Marcas[58], QStringLiteral("0"));
  EXPECT_EQ(r.TipoBalance, 3);
  EXPECT_EQ(r.TipoPyG, 2);
  EXPECT_TRUE(r.Complementaria);
  EXPECT_EQ(r.Justificante, QStringLiteral("2001234567890"));
  EXPECT_EQ(r.FechaRepresentante, 20110715);
  EXPECT_EQ(r.Fecha, 20110715);
  EXPECT_EQ(r.NombreRepres[3], QStringLiteral("TERCERO"));
  EXPECT_EQ(FicheroGenerado2010(r), QStringLiteral("/datos/aeat/B1234567.200"));
}

TEST_F(TFichero2010, SinComplementariaNiJustificante) {
  c.PonerTexto(QStringLiteral("C1020"), QStringLiteral("2001234567890"));
  c.Marcar(QStringLiteral("C0051"), true);
  c.Marcar(QStringLiteral("C0052"), true);
  e.CIF = QStringLiteral("A1");
  Rellenar();
  EXPECT_FALSE(r.Complementaria);
  EXPECT_TRUE(r.Justificante.isEmpty());
  EXPECT_EQ(r.TipoBalance, 2);
  EXPECT_EQ(r.TipoPyG, 3);
  // A short tax id keeps its blanks in the name.
  EXPECT_EQ(FicheroGenerado2010(r), QStringLiteral("A1      .200"));
}

struct TCasoLetras {
  bool c1346, c1347, c1349, c1350, c1360, c1353;
  const char* letras;
};

class LetrasPago2010 : public ::testing::TestWithParam<TCasoLetras> {};

TEST_P(LetrasPago2010, DeLasMarcas) {
  const TCasoLetras& k = GetParam();
  TCasillasImpuesto c(DisenoInstalado(2010));
  c.Marcar(QStringLiteral("C1346"), k.c1346);
  c.Marcar(QStringLiteral("C1347"), k.c1347);
  c.Marcar(QStringLiteral("C1349"), k.c1349);
  c.Marcar(QStringLiteral("C1350"), k.c1350);
  c.Marcar(QStringLiteral("C1360"), k.c1360);
  c.Marcar(QStringLiteral("C1353"), k.c1353);
  RegistroModelo200_2010 r;
  InicializarModelo200_2010(r);
  RellenarCasillasFichero2010(c, TEmpresaFichero2010{}, r);
  EXPECT_EQ(r.LetrasPaginaDID[1] + r.LetrasPaginaDID[2] + r.LetrasPaginaDID[3], QString::fromLatin1(k.letras));
}

INSTANTIATE_TEST_SUITE_P(Casos, LetrasPago2010,
                         ::testing::Values(TCasoLetras{true, true, false, false, false, false, "D 0"},
                                           TCasoLetras{true, false, false, false, false, true, "R 1"},
                                           TCasoLetras{false, false, false, false, false, false, "  0"},
                                           TCasoLetras{false, false, true, true, true, false, " H0"},
                                           TCasoLetras{false, false, false, true, true, false, " I0"},
                                           TCasoLetras{false, false, false, false, true, false, " U0"}));

TEST_F(TFichero2010, CuentasSoloConSuBanco) {
  e.CCC = QStringLiteral("ES9121000418450200051332");
  c.PonerTexto(QStringLiteral("Banco2"), QStringLiteral("2100 0418 45 0200051332"));
  Rellenar();
  EXPECT_EQ(r.BancoIngreso, QStringLiteral("21000418450200051332"));
  EXPECT_TRUE(r.BancoDevolucion.isEmpty());
}

struct TCasoHojas {
  int a, s, p;
  int hojas;
};

TEST(FicheroImpuesto2010, HojasPagina2) {
  for (const TCasoHojas& k : {TCasoHojas{7, 3, 0, 2}, TCasoHojas{0, 0, 5, 2}, TCasoHojas{60, 0, 0, 10},
                              TCasoHojas{0, 0, 0, 1}, TCasoHojas{6, 6, 4, 1}, TCasoHojas{0, 0, 60, 15}})
    EXPECT_EQ(HojasPagina2_2010(k.a, k.s, k.p), k.hojas) << k.a << " " << k.s << " " << k.p;
}

TEST(FicheroImpuesto2010, HojasPaginas19Y20) {
  EXPECT_EQ(HojasPagina19_2010(0, 0, 0), 1);
  EXPECT_EQ(HojasPagina19_2010(7, 0, 0), 2);
  EXPECT_EQ(HojasPagina19_2010(0, 10, 0), 2);
  EXPECT_EQ(HojasPagina19_2010(0, 0, 11), 3);
  EXPECT_EQ(HojasPagina20_2010(0), 1);
  EXPECT_EQ(HojasPagina20_2010(13), 3);
}

// A full sheet adds no empty one after it.
TEST(FicheroImpuesto2010, HojasPagina22SinHojaVacia) {
  for (const TCasoHojas& k : {TCasoHojas{26, 0, 0, 2}, TCasoHojas{50, 0, 0, 2}, TCasoHojas{51, 0, 0, 3},
                              TCasoHojas{0, 8, 0, 2}, TCasoHojas{0, 9, 0, 3}, TCasoHojas{0, 0, 0, 0},
                              TCasoHojas{1, 1, 0, 1}, TCasoHojas{25, 5, 0, 2}})
    EXPECT_EQ(HojasPagina22_2010(k.a, k.s), k.hojas) << k.a << " " << k.s;
}

TEST(FicheroImpuesto2010, MasDeSesentaFilasRechaza) {
  EXPECT_TRUE(RechazoFilas2010(QStringLiteral("administradores"), 60).isEmpty());
  const QString m = RechazoFilas2010(QStringLiteral("administradores"), 61);
  EXPECT_TRUE(m.contains(QStringLiteral("administradores")));
  EXPECT_TRUE(m.contains(QStringLiteral("60")));
}

// The tables read from the company's files, on each engine.
class Tablas2010 : public ::testing::TestWithParam<TMotorBD> {
 protected:
  static constexpr int kFicheros[] = {33, 120, 127, 128, 130, 136, 138, 188};
  void SetUp() override {
    ParametrosActual().Reiniciar();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    m = std::make_unique<TEmpresaPantalla>(GetParam());
    m->App().Moneda = MoEuros;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(m->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        m->Conexion()->Ejecutar(s);
    k = std::make_unique<TCasillasImpuesto>(DisenoInstalado(2010));
    e.Ejercicio = 2010;
    e.Periodo = QStringLiteral("2010");
    InicializarModelo200_2010(r);
  }
  void TearDown() override {
    k.reset();
    m.reset();
    ParametrosActual().Reiniciar();
  }
  void Leer() {
    rechazos.clear();
    LeerTablasFichero2010(*k, e, r, rechazos);
  }
  int num = 0;
  void Persona(QVariantMap fila) {
    fila.insert(QStringLiteral("COD"), 1);
    fila.insert(QStringLiteral("NUM"), ++num);
    m->Insertar(33, fila);
  }
  std::unique_ptr<TEmpresaPantalla> m;
  std::unique_ptr<TCasillasImpuesto> k;
  TEstadoImpuesto200 e;
  RegistroModelo200_2010 r;
  QStringList rechazos;
};

TEST_P(Tablas2010, AdministradoresSociosYParticipes) {
  // In office on 25 July 2011: appointed before, not ceased or ceased after.
  Persona({{"NIF", "11111111H"}, {"ADM", "*"}, {"ADMPOD", 20100101}, {"ADMCES", 0}, {"NOMCOM", "UNO"}, {"PERJUR", "*"}});
  Persona({{"NIF", "22222222J"}, {"ADM", "*"}, {"ADMPOD", 20110725}, {"ADMCES", 20110725}, {"NOMCOM", "DOS"}});
  Persona({{"NIF", "33333333P"}, {"ADM", "*"}, {"ADMPOD", 20100101}, {"ADMCES", 20110724}});  // ceased before
  Persona({{"NIF", "44444444A"}, {"ADM", "*"}, {"ADMPOD", 20110726}});                          // appointed after
  // Partners at 31 December 2010.
  Persona({{"NIF", "55555555K"}, {"SOCIO", "*"}, {"SOCADQ", 20100301}, {"SOCVEN", 0}, {"SOCPOR", 70.0}, {"SOCNOM", 7000.0}});
  Persona({{"NIF", "66666666Q"}, {"SOCIO", "*"}, {"SOCADQ", 20110101}, {"SOCPOR", 30.0}});  // acquired later
  Persona({{"NIF", "77777777B"}, {"SOCIO", "*"}, {"SOCVEN", 20101230}, {"SOCPOR", 30.0}});  // sold before
  // The joint venture's partners share C1369.
  k->PonerTexto(QStringLiteral("C1369"), QStringLiteral("1.000,01"));
  Persona({{"NIF", "88888888Y"}, {"SOCUTE", "*"}, {"SOCPOR", 33.33}, {"AGRUTE", "*"}, {"REPMEN", "*"}});
  Leer();
  EXPECT_TRUE(rechazos.isEmpty());
  EXPECT_EQ(r.Tabla1NIF[1], QStringLiteral("11111111H"));
  EXPECT_EQ(r.Tabla1FJ[1], QStringLiteral("J"));
  EXPECT_EQ(r.Tabla1NIF[2], QStringLiteral("22222222J"));
  EXPECT_EQ(r.Tabla1FJ[2], QStringLiteral("F"));
  EXPECT_TRUE(r.Tabla1NIF[3].isEmpty());
  EXPECT_TRUE(r.Tabla1Domicilio[1].isEmpty());  // C0021 not shown
  EXPECT_EQ(r.Tabla3NIF[1], QStringLiteral("55555555K"));
  EXPECT_EQ(r.Tabla3Porcentaje[1], 70);
  EXPECT_EQ(r.Tabla3Nominal[1], 7000);
  EXPECT_TRUE(r.Tabla3NIF[2].isEmpty());
  EXPECT_EQ(r.NumeroPaginas2, 1);
  EXPECT_EQ(r.Tabla22_3NIF[1], QStringLiteral("88888888Y"));
  EXPECT_EQ(Cts(r.Tabla22_3Base[1]), 33330);
  EXPECT_EQ(r.Tabla22_3RX[1] + r.Tabla22_3Repres[1] + r.Tabla22_3FJ[1], QStringLiteral("XXF"));
  EXPECT_EQ(r.NumeroPaginas22, 1);
  EXPECT_TRUE(r.HayPagina22);
  EXPECT_EQ(r.NumeroPaginas19, 1);
  EXPECT_EQ(r.NumeroPaginas20, 1);
}

TEST_P(Tablas2010, SieteAdministradoresYTresSociosDanDosHojas) {
  for (int i = 0; i < 7; ++i) Persona({{"NIF", QStringLiteral("A%1").arg(i)}, {"ADM", "*"}, {"ADMPOD", 20100101}});
  for (int i = 0; i < 3; ++i) Persona({{"NIF", QStringLiteral("S%1").arg(i)}, {"SOCIO", "*"}});
  Leer();
  EXPECT_EQ(r.NumeroPaginas2, 2);
  EXPECT_EQ(r.Tabla1NIF[7], QStringLiteral("A6"));
  EXPECT_EQ(r.Tabla3NIF[3], QStringLiteral("S2"));
}

// Sixty rows fit; a 61st refuses the file, naming the list.
TEST_P(Tablas2010, MasDeSesentaFilasRechaza) {
  for (int i = 0; i < 60; ++i) Persona({{"NIF", QStringLiteral("A%1").arg(i)}, {"ADM", "*"}, {"ADMPOD", 20100101}});
  Leer();
  EXPECT_TRUE(rechazos.isEmpty());
  EXPECT_EQ(r.NumeroPaginas2, 10);
  Persona({{"NIF", "A60"}, {"ADM", "*"}, {"ADMPOD", 20100101}});
  InicializarModelo200_2010(r);
  Leer();
  ASSERT_EQ(rechazos.size(), 1);
  EXPECT_TRUE(rechazos[0].contains(QStringLiteral("administradores")));
  EXPECT_EQ(r.Tabla1NIF[60], QStringLiteral("A59"));
  EXPECT_EQ(r.NumeroPaginas2, 10);
}

TEST_P(Tablas2010, AnexosDelPeriodo) {
  m->Insertar(188, {{"EJE", "2010"}, {"LIN", 1}, {"NIF", "B1"}, {"FIS", "*"}, {"TIPVIN", 12},
                    {"INGPAG", 2}, {"METVAL", 5}, {"TIPOPE", 3}, {"IMP", 150.5}});
  m->Insertar(188, {{"EJE", "2009"}, {"LIN", 1}, {"NIF", "B9"}});
  m->Insertar(136, {{"LIN", 1}, {"TIP", 2}, {"ENT", "FILIAL"}});
  m->Insertar(136, {{"LIN", 2}, {"TIP", 4}});
  for (int i = 1; i <= 5; ++i)
    m->Insertar(120, {{"COD", i}, {"EJE", "2010"}, {"TIPDEC", 1}, {"BAS", 10.0 * i}, {"POR", 50.0}});
  Leer();
  EXPECT_TRUE(rechazos.isEmpty());
  EXPECT_EQ(r.Tabla4NIF[1], QStringLiteral("B1"));
  EXPECT_EQ(r.Tabla4FJ[1] + r.Tabla4Vinculacion[1] + r.Tabla4IP[1] + r.Tabla4Metodo[1], QStringLiteral("FlP2B"));
  EXPECT_EQ(r.Tabla4Operacion[1], 3);
  EXPECT_TRUE(r.Tabla4NIF[2].isEmpty());
  EXPECT_EQ(r.Tabla6Tipo[1] + r.Tabla6Tipo[2], QStringLiteral("B "));
  EXPECT_EQ(r.Tabla22_1Base[5], 50);
  EXPECT_EQ(r.NumeroPaginas22, 2);
  EXPECT_EQ(r.NumeroPaginas19, 1);
  m->Insertar(127, {{"EJE", "2010"}, {"COD", 1}, {"NIF", "B00000001"}});
  Leer();
  EXPECT_EQ(r.NIFPagina19_1[1], QStringLiteral("B00000001"));
}

// Each column of a holding fills its own series: distinct amounts, so a
// column sent to another series shows.
TEST_P(Tablas2010, CadaColumnaDeUnaParticipacionEnSuSerie) {
  struct TColumna {
    const char* Campo;
    TSerie200<double> RegistroModelo200::*Serie;
  };
  const TColumna columnas[] = {
      {"NOMIN", &RegistroModelo200::Tabla2Nominal},         {"POR", &RegistroModelo200::Tabla2Porcentaje},
      {"VALLIB", &RegistroModelo200::Tabla2Libros},         {"INGDIV", &RegistroModelo200::Tabla2Dividendos},
      {"CORA", &RegistroModelo200::Tabla2Correccion1},      {"CORB", &RegistroModelo200::Tabla2Correccion2},
      {"CORC", &RegistroModelo200::Tabla2Correccion3},      {"CORD", &RegistroModelo200::Tabla2Correccion4},
      {"CAP", &RegistroModelo200::Tabla2Capital},           {"RESER", &RegistroModelo200::Tabla2Reservas},
      {"OTR", &RegistroModelo200::Tabla2Otras},             {"RESUL", &RegistroModelo200::Tabla2Resultado},
  };
  QVariantMap fila{{"LIN", 1}, {"NIF", "B11111111"}, {"NOM", "FILIAL"}, {"PRO", "28"}, {"FECADQ", 20100101}, {"FECVEN", 0}};
  for (int c = 0; c < std::ssize(columnas); ++c) fila.insert(QString::fromLatin1(columnas[c].Campo), 1.25 + c);
  m->Insertar(130, fila);
  Leer();
  EXPECT_TRUE(rechazos.isEmpty());
  EXPECT_EQ(r.Tabla2NIF[1] + '|' + r.Tabla2Nombre[1] + '|' + r.Tabla2Provincia[1], QStringLiteral("B11111111|FILIAL|28"));
  for (int c = 0; c < std::ssize(columnas); ++c)
    EXPECT_EQ(Cts((r.*columnas[c].Serie)[1]), 125 + 100 * c) << columnas[c].Campo;
  EXPECT_TRUE(r.Tabla2NIF[2].isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, Tablas2010, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace
