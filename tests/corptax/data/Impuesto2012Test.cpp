// The 2012 return on the one engine: its box catalogue as shipped, and the
// shared steps run with the 2012 design (rows and switches) beside 2013
// where only the expected value differs: the worked return, the rate, the
// shorter tables of pages 15 to 17, the carry-forwards that move a row up,
// the donation limit without the research table, page 18bis, the account
// of the payment page and the identification, on the local engine and
// Firebird.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <memory>
#include <tuple>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "corptax/data/CadenaImpuesto200.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/DeduccionesImpuesto200.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "corptax/data/IdentificacionImpuesto200.h"
#include "corptax/data/ManejadoresImpuesto200.h"
#include "corptax/data/PasosImpuesto200.h"
#include "data/Tablas.h"
#include "Impuesto200Prueba.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"

namespace {

using namespace impuesto200_prueba;

constexpr auto E = TClaseCasilla200::Entrada;
constexpr auto L = TClaseCasilla200::Etiqueta;
constexpr auto M = TClaseCasilla200::Marca;

const TDiseno200& D12() { return DisenoInstalado(2012); }
const QString kCCC = QStringLiteral("21000418450200051332");
QString N(const char* n) { return QString::fromLatin1(n); }

// ---- The catalogue ----

TEST(Catalogo2012, SusFuentesSusPaginasYSusEntradas) {
  EXPECT_TRUE(D12().Fuentes.contains(QStringLiteral("Modelo 200")));
  EXPECT_TRUE(D12().Fuentes.contains(QStringLiteral("2012")));
  ASSERT_EQ(D12().Paginas.size(), 24);
  EXPECT_EQ(D12().Paginas.at(18), QStringLiteral("Página 18bis"));
  EXPECT_EQ(D12().Paginas.last(), QStringLiteral("Ing./Dev."));
  int entradas = 0, etiquetas = 0;
  for (const TDefinicionCasilla200& c : D12().Casillas) {
    EXPECT_GE(c.Pagina, 1) << c.Nombre.toStdString();
    EXPECT_LE(c.Pagina, 24) << c.Nombre.toStdString();
    // No box of a pre-calculation page.
    EXPECT_FALSE(QRegularExpression(QStringLiteral("^P\\d{4}$")).match(c.Nombre).hasMatch()) << c.Nombre.toStdString();
    if (c.Clase == L) {
      ++etiquetas;
    } else {
      ++entradas;
      if (c.Clase == M) {
        EXPECT_EQ(c.Pagina, 24) << c.Nombre.toStdString();
      }
    }
    // Every handler the catalogue names is one the engine runs.
    if (!c.Manejador.isEmpty()) {
      EXPECT_TRUE(ManejadorConocido200(c.Manejador)) << c.Nombre.toStdString();
    }
  }
  // With the page selector and the kind of return, the form's 199 entries.
  EXPECT_EQ(entradas + 2, 199);
  EXPECT_GT(etiquetas, 1600);
}

struct TCasoCasilla {
  const char* Nombre;
  TClaseCasilla200 Clase;
  int Pagina;
  int Tag;
  const char* Manejador;
};

class CasillaCatalogo2012 : public ::testing::TestWithParam<TCasoCasilla> {};

TEST_P(CasillaCatalogo2012, ExisteConSuClase) {
  const TCasoCasilla& k = GetParam();
  const TDefinicionCasilla200* c = D12().Casilla(N(k.Nombre));
  ASSERT_NE(c, nullptr) << k.Nombre;
  EXPECT_EQ(c->Clase, k.Clase);
  EXPECT_EQ(c->Pagina, k.Pagina);
  EXPECT_EQ(c->Tag, k.Tag);
  EXPECT_EQ(c->Manejador, N(k.Manejador));
}

// Boxes whose place differs from 2013: mark 59 on page 1; the boxes of
// the last rows of 2013's pages 15, 16 and 18 and of marks 63 and 64 are
// labels of page 17; the page-14 totals are labels; C0253 has no handler.
INSTANTIATE_TEST_SUITE_P(
    Reglas2012, CasillaCatalogo2012,
    ::testing::Values(TCasoCasilla{"C0059", L, 1, 999, ""}, TCasoCasilla{"C0176", L, 1, 999, ""},
                      TCasoCasilla{"C0063", L, 17, 0, ""}, TCasoCasilla{"C0183", L, 17, 0, ""},
                      TCasoCasilla{"C0534", L, 17, 0, ""}, TCasoCasilla{"C0535", L, 17, 0, ""},
                      TCasoCasilla{"C0188", L, 17, 0, ""}, TCasoCasilla{"C0918", L, 17, 0, ""},
                      TCasoCasilla{"C0919", L, 17, 0, ""}, TCasoCasilla{"C0969", L, 17, 0, ""},
                      TCasoCasilla{"C0960", E, 17, 0, "SalidaDeduccionActividades"},
                      TCasoCasilla{"C0725", E, 15, 16, "SalidaBasesNegativas"},
                      TCasoCasilla{"C0726", E, 15, 16, "SalidaAplicadoBasesNegativas"},
                      TCasoCasilla{"C0142", E, 16, 11, "SalidaAplicado42LIS"},
                      TCasoCasilla{"C0994", E, 18, 11, "SalidaAplicadoDonativos"},
                      TCasoCasilla{"C0974", E, 18, 0, ""}, TCasoCasilla{"C0253", E, 19, 0, ""},
                      TCasoCasilla{"C0258", E, 19, 0, "Salida18bis_7"}, TCasoCasilla{"C0261", E, 19, 0, "Salida18bis_1"},
                      TCasoCasilla{"T14_1", L, 14, 0, ""}, TCasoCasilla{"T14_5", L, 14, 0, ""},
                      TCasoCasilla{"B0304", L, 7, 0, ""}, TCasoCasilla{"B1504", L, 13, 0, ""},
                      TCasoCasilla{"B1388", L, 12, 0, ""}, TCasoCasilla{"C1360", M, 24, 0, "C1360Change"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST(Catalogo2012, LasCasillasQueElFormularioNoTiene) {
  for (const char* n : {"P0552", "T14_6", "C1082", "C0408", "C0150", "C0580", "C0574", "C0589", "C1181",
                        "C0503", "C0522", "C0523", "C0393", "C0394", "C0173", "C0344", "C0549", "C1063", "B2715",
                        "B2742", "B1184", "B1225"})
    EXPECT_EQ(D12().Casilla(N(n)), nullptr) << n;
}

// Every box the chain's tables name for 2012 exists with the kind its
// column implies: typed available amounts of the typed rows, labels the
// steps write.
TEST(Catalogo2012, LasTablasDeLaCadenaNombranCasillasDelAno) {
  const TDiseno200& d = D12();
  auto clase = [&](const char* n) {
    const TDefinicionCasilla200* c = d.Casilla(N(n));
    return c ? int(c->Clase) : -1;
  };
  const QList<TFilaDeduccion200> reinversion = FilasReinversion200(d);
  ASSERT_EQ(reinversion.size(), 11);
  for (const TFilaDeduccion200& f : reinversion) {
    EXPECT_EQ(clase(f.Disponible), int(E)) << f.Disponible;
    EXPECT_EQ(clase(f.Aplicado), int(E)) << f.Aplicado;
    EXPECT_EQ(clase(f.Pendiente), int(L)) << f.Pendiente;
  }
  const QList<TFilaDeduccion200>& p17 = FilasPagina17_200(d);
  ASSERT_EQ(p17.size(), 59);
  ASSERT_EQ(CamposPagina17_200(d).size(), 44);
  QSet<QString> vistas;
  for (int i = 0; i < p17.size(); ++i) {
    EXPECT_EQ(clase(p17[i].Disponible), int(i < 15 ? E : L)) << p17[i].Disponible;
    EXPECT_EQ(clase(p17[i].Aplicado), int(L)) << p17[i].Aplicado;
    EXPECT_EQ(clase(p17[i].Pendiente), int(L)) << p17[i].Pendiente;
    for (const char* n : {p17[i].Disponible, p17[i].Aplicado, p17[i].Pendiente}) {
      EXPECT_FALSE(vistas.contains(N(n))) << n;
      vistas.insert(N(n));
    }
  }
  for (const TFilaDeduccion200& f : FilasDonativos200()) {
    EXPECT_EQ(clase(f.Disponible), int(E)) << f.Disponible;
    if (f.Pendiente) {
      EXPECT_EQ(clase(f.Pendiente), int(L)) << f.Pendiente;
    }
  }
}

// ---- The steps without a database ----

struct TCasoTipo {
  const char* Nombre;
  int Ano;
  const char* Marcas;
  double Base;
  const char* Tipo;
  const char* Texto;
  const char* Cuota;
};

class TipoPorAno : public ::testing::TestWithParam<TCasoTipo> {
 protected:
  TipoPorAno() : a(std::make_unique<TAplicacion>()) { a->Moneda = MoEuros; }
  std::unique_ptr<TAplicacion> a;
};

TEST_P(TipoPorAno, LaMarcaYLaEscalaDelAno) {
  const TCasoTipo& caso = GetParam();
  TCasillasImpuesto k(DisenoInstalado(caso.Ano));
  TEstadoImpuesto200 e;
  e.Ejercicio = caso.Ano;
  e.LimiteTipo = 300000;
  TContextoImpuesto200 c{k, e, {}};
  for (const QString& m : QString::fromLatin1(caso.Marcas).split(',', Qt::SkipEmptyParts)) k.Marcar(m, true);
  k.PonerImporte(QStringLiteral("B0552"), caso.Base);
  CalcularTipoGravamen(c);
  CalcularCuotaIntegra(c);
  EXPECT_EQ(k.Texto(QStringLiteral("B0558")).toStdString(), caso.Tipo);
  EXPECT_EQ(k.Texto(QStringLiteral("T0558")).toStdString(), caso.Texto);
  EXPECT_EQ(k.Texto(QStringLiteral("B0562")).toStdString(), caso.Cuota);
}

// In 2012 a "X" in C0063 is no rate mark (the box is a page-17 label there).
INSTANTIATE_TEST_SUITE_P(
    Casos, TipoPorAno,
    ::testing::Values(TCasoTipo{"Escala20_2012", 2012, "C0056", 400000, "20,00", "20/25", "85.000,00"},
                      TCasoTipo{"Escala20_2013", 2013, "C0056", 400000, "20,00", "20/25", "85.000,00"},
                      TCasoTipo{"C0063SinEfecto2012", 2012, "C0063,C0006", 400000, "25,00", "25/30", "105.000,00"},
                      TCasoTipo{"C0063Quince2013", 2013, "C0063,C0006", 400000, "15,00", "15/20", "65.000,00"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

class Sin2012 : public ::testing::Test {
 protected:
  Sin2012() : a(std::make_unique<TAplicacion>()), k(D12()), c{k, e, {}} {
    a->Moneda = MoEuros;
    ParametrosActual().Reiniciar();
    e.Ejercicio = 2012;
    e.Periodo = QStringLiteral("2012");
    e.LimiteTipo = 300000;
  }
  ~Sin2012() override { ParametrosActual().Reiniciar(); }
  void Poner(std::initializer_list<std::pair<const char*, double>> l) {
    for (const auto& [n, v] : l) k.PonerImporte(N(n), v);
  }
  std::string T(const char* n) const { return k.Texto(N(n)).toStdString(); }
  std::unique_ptr<TAplicacion> a;
  TCasillasImpuesto k;
  TEstadoImpuesto200 e;
  TContextoImpuesto200 c;
};

TEST_F(Sin2012, Pagina14SinBonificacionesApartes) {
  Poner({{"B0562", 1000}, {"C0567", 100}, {"C0568", 50}, {"C0577", 25}, {"C0583", 10}, {"C0595", 10}, {"C0596", 5},
         {"C0597", 1}});
  CalcularCasilla0582(c);
  EXPECT_EQ(T("T14_1"), "175,00");
  EXPECT_EQ(T("C0582"), "825,00");
  CalcularCasilla0592(c);
  EXPECT_EQ(T("T14_2"), "10,00");
  EXPECT_EQ(T("C0592"), "815,00");
  CalcularCasilla0599(c);
  EXPECT_EQ(T("T14_5"), "16,00");
  EXPECT_EQ(T("C0599"), "799,00");
}

TEST_F(Sin2012, Pagina18bisSinTraspasosNiC0258) {
  e.Importe43 = 100;
  Poner({{"C0249", 500}, {"C0252", 200}, {"C0258", 1000}});
  Salida18bis_4(k, e);
  EXPECT_EQ(T("C0253"), "300,00");
  EXPECT_EQ(T("C1043"), "300,00");  // the larger, C0258 aside
  e.Importe43 = 400;
  Salida18bis_4(k, e);
  EXPECT_EQ(T("C1043"), "400,00");
  // Page 17's C0971 is not a page-18bis sum in 2012.
  k.PonerTexto(QStringLiteral("C0971"), QStringLiteral("7,00"));
  Poner({{"C0261", 10}, {"C0262", 4}, {"C0264", 3}, {"C0265", 1}});
  Salida18bis_1(k);
  EXPECT_EQ(T("C0267"), "13,00");
  EXPECT_EQ(T("C0268"), "5,00");
  EXPECT_EQ(T("C0269"), "8,00");
  EXPECT_EQ(T("C0971"), "7,00");
  Poner({{"C0270", 10}, {"C0271", 4}, {"C0273", 3}, {"C0274", 1}});
  Salida18bis_2(k);
  EXPECT_EQ(T("C0538"), "13,00");
  EXPECT_EQ(T("C0546"), "8,00");
  // C0258's exit: only C0259, Importe43 aside.
  Poner({{"C0254", 5}, {"C1043", 1}});
  ASSERT_TRUE(EjecutarManejador200(c, *D12().Casilla(QStringLiteral("C0258"))));
  EXPECT_EQ(T("C0259"), "1.005,00");
  EXPECT_EQ(k.Importe(QStringLiteral("C1043")), 1);
}

struct TCasoBanco {
  const char* Nombre;
  const char* Ccc;
  double Resultado;
  const char* Banco1;
  const char* Banco2;
};

class Banco2012 : public Sin2012, public ::testing::WithParamInterface<TCasoBanco> {};

TEST_P(Banco2012, LaCuentaComoCCC) {
  ParametrosActual().CCC = QString::fromLatin1(GetParam().Ccc);
  ParametrosActual().ModalidadPagoAEAT = 0;
  Poner({{"C0611", GetParam().Resultado}});
  CalcularResultadoLiquidacion(c);
  EXPECT_EQ(T("Banco1"), GetParam().Banco1);
  EXPECT_EQ(T("Banco2"), GetParam().Banco2);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Banco2012,
    ::testing::Values(TCasoBanco{"Devolucion", "21000418450200051332", -10, "2100.0418.45.0200051332", ""},
                      TCasoBanco{"DevolucionIban", "ES9121000418450200051332", -10, "2100.0418.45.0200051332", ""},
                      TCasoBanco{"Ingreso", "21000418450200051332", 10, "", "2100.0418.45.0200051332"},
                      TCasoBanco{"Extranjera", "DE89370400440532013000", -10, "", ""}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// ---- On the engines ----

class Motor2012Base {
 protected:
  void Crear(TMotorBD Motor, int Ano) {
    ParametrosActual().Reiniciar();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    m = std::make_unique<TEmpresaPantalla>(Motor);
    m->App().Moneda = MoEuros;
    // The reference tables of the tax offices are not needed here.
    m->App().CrearFichero900 = [](int) {};
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(m->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        m->Conexion()->Ejecutar(s);
    k = std::make_unique<TCasillasImpuesto>(DisenoInstalado(Ano));
    c = std::make_unique<TContextoImpuesto200>(TContextoImpuesto200{*k, e, {}});
    e.Ejercicio = Ano;
    e.Periodo = QString::number(Ano);
    e.PeriodoAnterior = QString::number(Ano - 1);
    e.LimiteTipo = 300000;
  }
  void Borrar() {
    c.reset();
    k.reset();
    m.reset();
    ParametrosActual().Reiniciar();
  }
  void Anterior(std::initializer_list<std::pair<const char*, const char*>> l) {
    int dat = 0;
    for (const auto& [n, t] : l)
      m->Insertar(140, {{"ANO", e.PeriodoAnterior}, {"DAT", ++dat}, {"NOMCAS", n}, {"TEX", QString::fromUtf8(t)}});
    e.FicheroSocA = 140;
  }
  void Poner(std::initializer_list<std::pair<const char*, double>> l) {
    for (const auto& [n, v] : l) k->PonerImporte(N(n), v);
  }
  std::string T(const char* n) const { return k->Texto(N(n)).toStdString(); }
  const QList<int> kFicheros = {33, 120, 124, 127, 128, 130, 131, 136, 138, 140, 143, 149, 150, 166, 169, 188, 456};
  std::unique_ptr<TEmpresaPantalla> m;
  std::unique_ptr<TCasillasImpuesto> k;
  TEstadoImpuesto200 e;
  std::unique_ptr<TContextoImpuesto200> c;
};

class AnoMotor : public Motor2012Base, public ::testing::TestWithParam<std::tuple<int, TMotorBD>> {
 protected:
  void SetUp() override { Crear(std::get<1>(GetParam()), std::get<0>(GetParam())); }
  void TearDown() override { Borrar(); }
  int Ano() const { return std::get<0>(GetParam()); }
};

// The worked return of a small company (a calendar-year SL at 25 per cent,
// two negative bases pending, a bonus, a reinvestment deduction, an
// activity deduction of file 166, a donation, withholdings and three
// instalments): 2012 gives the 2013 figures, with neither the research
// total C1082 nor the separate total T14_6 on its form.
TEST_P(AnoMotor, LaDeclaracionDeEjemplo) {
  m->Insertar(456, {{"EJE", e.Periodo}, {"VOLOPE", 4}});
  m->Insertar(166, {{"EJE", e.Periodo}, {"LIM1", 3000.0}, {"LIM3", 2000.0}, {"DED1", 10000.0}});
  ParametrosActual().CCC = kCCC;
  ParametrosActual().ModalidadPagoAEAT = 0;
  k->Marcar(QStringLiteral("C0006"), true);
  Poner({{"B0333", 350000}, {"B0326", -87500}, {"T1417", 12500}, {"C0640", 100000}, {"C0643", 80000},
         {"C0567", 1250}, {"C0595", 1500}, {"C0601", 10000}, {"C0603", 10000}, {"C0605", 10000}, {"C0835", 30000},
         {"C0929", 2000}});
  CalcularCadenaCompleta200(*c, false);
  const bool en2012 = Ano() == 2012;
  const std::pair<const char*, const char*> esperado[] = {
      {"B0501", "437.500,00"}, {"B0550", "450.000,00"}, {"C0644", "12.500,00"}, {"C0645", "67.500,00"},
      {"B0547", "112.500,00"}, {"B0552", "337.500,00"}, {"B0562", "86.250,00"}, {"T14_1", "1.250,00"},
      {"C0582", "85.000,00"},  {"C0836", "21.250,00"},  {"C0585", "21.250,00"},  {"C0792", "10.000,00"},
      {"C0794", "10.000,00"},  {"C0588", "0,00"},       {"C0565", "2.000,00"},   {"T14_2", "23.250,00"},
      {"C0592", "61.750,00"},  {"C0599", "60.250,00"},  {"T14_5", "1.500,00"},   {"C0611", "30.250,00"},
      {"C0621", "30.250,00"},  {"C1082", en2012 ? "" : "0,00"},
      {"Banco2", en2012 ? "2100.0418.45.0200051332" : "ES91 2100 0418 4502 0005 1332"}};
  for (const auto& [n, t] : esperado) EXPECT_EQ(T(n), t) << Ano() << " " << n;
  EXPECT_TRUE(k->Marcada(QStringLiteral("C1360")));
  EXPECT_EQ(k->Existe(QStringLiteral("T14_6")), !en2012);
  // A bonus typed afterwards runs the same tail in both years.
  Poner({{"C0567", 2000}});
  EXPECT_TRUE(EjecutarEntrada200(*c, QStringLiteral("Salida14_1")));
  for (const auto& [n, t] : {std::pair{"C0582", "84.250,00"}, std::pair{"C0836", "21.062,50"},
                             std::pair{"C0592", "61.187,50"}, std::pair{"C0621", "29.687,50"}})
    EXPECT_EQ(T(n), t) << Ano() << " " << n;
}

// The donations' cap is what the other deductions leave of C0582; in 2013
// the research total C1082 is taken from it too.
TEST_P(AnoMotor, ElLimiteDeDonativosSoloDifiereEnC1082) {
  Poner({{"B0552", 100000}, {"C0582", 10000}, {"C0583", 500}, {"C1082", 9000}});
  const double limite = LimiteAplicado200(*c, QStringLiteral("SalidaAplicadoDonativos"));
  EXPECT_EQ(Cts(limite), Ano() == 2012 ? 350000 : 50000);
}

INSTANTIATE_TEST_SUITE_P(AnosYMotores, AnoMotor,
                         ::testing::Combine(::testing::Values(2012, 2013), ::testing::Values(mbLocal, mbFirebird)),
                         [](const auto& i) {
                           return std::to_string(std::get<0>(i.param)) + "_" +
                                  NombreMotorPantalla(std::get<1>(i.param));
                         });

class Motor2012 : public Motor2012Base, public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override { Crear(GetParam(), 2012); }
  void TearDown() override { Borrar(); }
};

// The previous return's pending negative bases move up one row; its own
// negative base opens row 15; row 16 and the oldest pending amount are not
// carried.
TEST_P(Motor2012, LasBasesNegativasSubenUnaFila) {
  Anterior({{"B0552", "-5.000,00"}, {"C0548", "1.000,00"}, {"C0645", "80.000,00"}, {"C0648", "0,00"},
            {"C1115", "300,00"}, {"C0727", "40,00"}});
  Poner({{"C0643", 7}, {"C0725", 700}});
  TraspasarBasesNegativas(*c);
  EXPECT_EQ(T("C0640"), "80.000,00");
  EXPECT_EQ(T("C0643"), "7,00");  // 0 is not carried
  EXPECT_EQ(T("C0704"), "300,00");
  EXPECT_EQ(T("C1113"), "5.000,00");
  EXPECT_EQ(T("C0725"), "700,00");
}

TEST_P(Motor2012, LaReinversionSubeUnaFilaYNoLlenaLaUltima) {
  Anterior({{"C0837", "7,00"}, {"C0840", "11,00"}, {"C0143", "4,00"}});
  Poner({{"C0141", 5}});
  TraspasarDeduccion42LIS(*c);
  EXPECT_EQ(T("C0835"), "11,00");
  EXPECT_EQ(T("C0138"), "4,00");
  EXPECT_EQ(T("C0141"), "5,00");
}

// Page 17: rows 1 to 14 from the previous rows 2 to 15 (row 1's pending
// amount drops out), row 15 the sum of the previous form's other rows;
// page 18: each donation on its own row, unrounded.
TEST_P(Motor2012, LosPendientesDeLasPaginas17y18) {
  Anterior({{"C0845", "9,00"}, {"C0770", "3,006"}, {"C0962", "6,00"}, {"C0794", "1,00"}, {"C0995", "2,00"},
            {"C0830", "0,50"}, {"C0931", "1.234,567"}, {"C0944", "10,00"}, {"C0929", "99,00"}});
  TraspasarPendientesPagina17(*c);
  EXPECT_EQ(T("C0842"), "3,01");
  EXPECT_EQ(T("C0945"), "6,00");
  EXPECT_EQ(T("C0960"), "3,50");
  TraspasarPendientesPagina18(*c);
  EXPECT_DOUBLE_EQ(k->Valor(QStringLiteral("C0929")).toDouble(), 1234.567);
  EXPECT_EQ(T("C0942"), "10,00");
}

// Rows 16 to 59 come from file 166 (DED45 only above 0); the subtotal of
// rows 26 to 58 leaves row 59 out; the limit is shared with page 16.
TEST_P(Motor2012, LaPagina17DeCincuentaYNueveFilas) {
  m->Insertar(166, {{"EJE", "2012"}, {"DED16", 500.0}, {"DED45", -5.0}, {"DED64", 100.0}, {"DED26", 50.0}});
  Poner({{"C0582", 10000}, {"C0585", 2400}});
  CalcularDeduccionesPagina17(*c);
  EXPECT_EQ(T("C0183"), "500,00");
  EXPECT_EQ(T("C0070"), "");
  EXPECT_EQ(T("C0246"), "100,00");
  EXPECT_EQ(T("C0828"), "50,00");
  EXPECT_EQ(T("C0634"), "600,00");
  EXPECT_EQ(T("C0635"), "100,00");
  EXPECT_EQ(T("C0636"), "500,00");
  // Limit: 25 % of 10,000 less page 16's 2,400: row 26 takes 100.
  EXPECT_EQ(T("C0185"), "100,00");
  EXPECT_EQ(T("C0186"), "400,00");
  EXPECT_EQ(T("C0247"), "");
  EXPECT_EQ(T("C1358"), "100,00");
  EXPECT_EQ(T("C0588"), "100,00");
  EXPECT_EQ(T("C0831"), "650,00");
}

// Row 11's applied box starts the table at row 12, which 2012 has not:
// the applied amounts stay, the pending boxes and totals are rewritten, and
// page 17's C0188 (2013's row 12) counts in no total of page 16.
TEST_P(Motor2012, ElAplicadoDeLaFila11SoloRehaceLosPendientes) {
  k->PonerTexto(QStringLiteral("C0188"), QStringLiteral("77,00"));
  Poner({{"C0582", 100000}, {"C0835", 100}, {"C0836", 50}, {"C0141", 300}, {"C0142", 200}});
  ASSERT_TRUE(EjecutarManejador200(*c, *D12().Casilla(QStringLiteral("C0142"))));
  EXPECT_EQ(T("C0836"), "50,00");
  EXPECT_EQ(T("C0837"), "50,00");
  EXPECT_EQ(T("C0142"), "200,00");
  EXPECT_EQ(T("C0143"), "100,00");
  EXPECT_EQ(T("C1399"), "250,00");
  EXPECT_EQ(T("C0585"), "250,00");
  EXPECT_EQ(T("C0841"), "400,00");
  EXPECT_TRUE(e.ModeloModificado);
}

// The identification of 2012: the calendar year's period and limit
// without an annual record, the secretary as signatory always, mark 59 in
// C0059 and nothing beyond 62, the group companies in line order.
TEST_P(Motor2012, LaIdentificacionDel2012) {
  TParametrosActual& p = ParametrosActual();
  p.NombreSecretario = QStringLiteral("SECRETARIA");
  p.NIFSecretario = QStringLiteral("11111111H");
  p.CaracteristicasSociedades = QString(64, QLatin1Char(' '));
  p.CaracteristicasSociedades[58] = QLatin1Char('*');
  p.CaracteristicasSociedades[62] = QLatin1Char('*');
  p.CaracteristicasSociedades[56] = QLatin1Char('*');
  for (const auto& [cod, nif] : {std::pair{3, "C3"}, std::pair{1, "A1"}, std::pair{2, "B2"}})
    m->Insertar(127, {{"EJE", "2012"}, {"COD", cod}, {"NIF", nif}, {"IMP", 10.0}});
  LeerDatosIdentificacion(*c);
  EXPECT_EQ(T("C1001"), "01/01/2012");
  EXPECT_EQ(T("C1002"), "31/12/2012");
  EXPECT_EQ(T("C1003"), "1");
  EXPECT_EQ(Cts(e.LimiteTipo), 30000000);
  EXPECT_EQ(T("C1006"), "SECRETARIA");
  EXPECT_EQ(T("C0059"), "X");
  EXPECT_EQ(T("C0057"), "");  // mark 57 is left out; C0057 is a page-17 label
  EXPECT_EQ(T("C0063"), "");
  EXPECT_EQ(T("C1384"), "A1");
  EXPECT_EQ(T("C1385"), "B2");
  EXPECT_EQ(T("C1386"), "C3");
  // An annual record with its own signatory: still the secretary.
  m->Insertar(456, {{"EJE", "2012"}, {"NOMFIR", "FIRMANTE"}, {"NIFFIR", "22222222J"}});
  LeerDatosIdentificacion(*c);
  EXPECT_EQ(T("C1006"), "SECRETARIA");
  EXPECT_EQ(T("C1007"), "11111111H");
}

// The negative-base table has 16 rows: a box of 2013's row 17 is a page-17
// label here and stays as it is.
TEST_P(Motor2012, LasBasesNegativasSonDieciseisFilas) {
  k->PonerTexto(QStringLiteral("C0534"), QStringLiteral("9,00"));
  k->PonerTexto(QStringLiteral("C0535"), QStringLiteral("8,00"));
  Poner({{"B0550", 2000}, {"C0640", 100}, {"C0725", 50}});
  CompensarBasesNegativas(*c, 1);
  EXPECT_EQ(T("C0726"), "50,00");
  EXPECT_EQ(T("C0727"), "0,00");
  EXPECT_EQ(T("C0670"), "150,00");
  EXPECT_EQ(T("B0547"), "150,00");
  EXPECT_EQ(T("C0534"), "9,00");
  EXPECT_EQ(T("C0535"), "8,00");
  // The applied box of row 16 starts the table at row 17: totals only.
  Poner({{"C0726", 20}});
  EXPECT_TRUE(EjecutarEntrada200(*c, QStringLiteral("SalidaAplicadoBasesNegativas"), 16));
  EXPECT_EQ(T("C0726"), "20,00");
  EXPECT_EQ(T("C0727"), "30,00");
  EXPECT_EQ(T("B0547"), "120,00");
}

// Page 18bis's carry-forward (step 25) is not part of the 2012 chain: the
// previous C0269 does not reach C0969, a page-17 label on this form.
TEST_P(Motor2012, SinElTraspasoDelPagina18bis) {
  Anterior({{"C0269", "33,00"}, {"C0546", "44,00"}});
  CalcularCadenaCompleta200(*c, false);
  EXPECT_EQ(T("C0969"), "");
  EXPECT_TRUE(D12().Reglas.PasosOmitidos.contains(psDeduccionesIDI));
}

INSTANTIATE_TEST_SUITE_P(Motores, Motor2012, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace
