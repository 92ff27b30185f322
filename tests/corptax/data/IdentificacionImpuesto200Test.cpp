// The identification of the 2013 return from the company's data, on the
// local engine and Firebird: the fiscal period, its kind and the
// reduced-rate limit; characteristics and accounts format; signatory and
// date of signature; the administrators, participations and partners of
// page 2 with their date conditions; the annex tables of pages 18 to 20.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "corptax/data/CadenaImpuesto200.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "corptax/data/IdentificacionImpuesto200.h"
#include "data/Tablas.h"
#include "Impuesto200Prueba.h"
#include "platform/rtl/Reloj.h"
#include "support/EmpresaPantalla.h"
#include "support/EmpresaPrueba.h"
#include "support/Entorno.h"
#include "support/TablasCatalogo.h"

namespace {

using namespace impuesto200_prueba;

const TDiseno200& D() { return DisenoInstalado(2013); }
const QList<int> kFicheros = {33, 127, 128, 130, 136, 138, 149, 188, 456};

class Identificacion : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    ParametrosActual().Reiniciar();
    D();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    m = std::make_unique<TEmpresaPantalla>(GetParam());
    m->App().Moneda = MoEuros;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(m->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        m->Conexion()->Ejecutar(s);
    m->App().CrearFichero900 = [this](int n) {
      using namespace empresa_prueba;
      if (n == 920)
        m->App().Fichero900[n] = TablaSistema({Entero("TIP"), Texto("COD", 5), Texto("NOM", 50)}, QStringLiteral("TIP;COD"),
                                              {{5, "28", "MADRID"}, {5, "08", "BARCELONA"}});
      if (n == 912)
        m->App().Fichero900[n] = TablaSistema({Entero("COD"), Texto("NOM", 30), Texto("PAIFIS", 2)}, QStringLiteral("COD"),
                                              {{1, "ANDORRA", "AD"}, {2, "GIBRALTAR", "GI"}});
    };
    k = std::make_unique<TCasillasImpuesto>(D());
    c = std::make_unique<TContextoImpuesto200>(TContextoImpuesto200{*k, e, {}});
    e.Ejercicio = 2013;
    e.Periodo = QStringLiteral("2013");
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("EJEMPLO, S.L.");
    p.TipoPlan = 1;
    p.NombreSecretario = QStringLiteral("SECRETARIA");
    p.NIFSecretario = QStringLiteral("11111111H");
    p.Poblacion = QStringLiteral("MADRID");
    p.CodigoAdministracion = 8600;
    p.NombreRepresentante[1] = QStringLiteral("REPRESENTANTE UNO");
    p.NombreRepresentante[2] = QStringLiteral("REPRESENTANTE DOS");
    p.PoderRepresentante[1] = 20100215;
    FijarReloj(QDateTime(QDate(2014, 3, 5), QTime(10, 0)));
  }
  void TearDown() override {
    c.reset();
    k.reset();
    m.reset();
    ParametrosActual().Reiniciar();
    FijarReloj(MomentoPrueba());
  }
  std::string T(const char* n) const { return k->Texto(QString::fromLatin1(n)).toStdString(); }
  std::unique_ptr<TEmpresaPantalla> m;
  std::unique_ptr<TCasillasImpuesto> k;
  TEstadoImpuesto200 e;
  std::unique_ptr<TContextoImpuesto200> c;
};

TEST_P(Identificacion, SinDatosAnualesElAnoNaturalYElSecretario) {
  LeerDatosIdentificacion(*c);
  EXPECT_FALSE(e.ExisteCierre);
  EXPECT_EQ(e.TipodePlan, 1);
  EXPECT_EQ(e.FechaInicial, 20130101);
  EXPECT_EQ(Cts(e.LimiteTipo), 30000000);
  const std::pair<const char*, const char*> esperado[] = {
      {"C1001", "01/01/2013"}, {"C1002", "31/12/2013"}, {"C1003", "1"}, {"C1006", "SECRETARIA"},
      {"C1007", "11111111H"}, {"C1009", "MADRID"}, {"C1010A", "05"}, {"C1010B", "Marzo"}, {"C1010C", "2014"},
      {"C0041", ""}, {"C0052", "X"}, {"C0055", "X"}, {"C0051", ""}, {"NIF", "B12345674"}, {"NIF3", "B12345674"},
      {"Nombre23", "EJEMPLO, S.L."}, {"EtiEjercicio", "2013"}, {"NombrePoder1", "REPRESENTANTE UNO"},
      {"Poder1", "15/02/2010"}, {"Poder2", ""}, {"NombrePoder2", "REPRESENTANTE DOS"}, {"AdmCod2", "08600"},
      {"Desde", "01/01/2013"}, {"C1620", "1"}, {"SumaParticipaciones", "100,00"}, {"C0987", ""}};
  for (const auto& [n, t] : esperado) EXPECT_EQ(T(n), t) << n;
}

struct TCasoPeriodo {
  const char* Nombre;
  int Inicio, Fin;
  const char* Tipo;
  qint64 Limite;  // cents
};


TEST_P(Identificacion, ClasesDePeriodoYLimite) {
  const TCasoPeriodo casos[] = {{"MedioAno", 20130101, 20130630, "3", 14876712},
                                {"AnoPartido", 20130701, 20140630, "2", 30000000},
                                {"Ano2012", 20120101, 20121231, "2", 30082192}};
  for (const TCasoPeriodo& p : casos) {
    SCOPED_TRACE(p.Nombre);
    m->Conexion()->Ejecutar(QStringLiteral("DELETE FROM %1").arg(TEmpresaPantalla::Tabla(456)));
    m->Insertar(456, {{"EJE", "2013"}, {"FECINI", p.Inicio}, {"FECFIN", p.Fin}, {"FORCUE", 2},
                      {"FECIMP", 20140305}, {"FIJ", 1234.5}});
    k->Limpiar(false);
    LeerDatosIdentificacion(*c);
    EXPECT_TRUE(e.ExisteCierre);
    EXPECT_EQ(T("C1003"), p.Tipo);
    EXPECT_EQ(Cts(e.LimiteTipo), p.Limite);
    EXPECT_EQ(e.FechaInicial, p.Inicio);
    EXPECT_EQ(e.TipodePlan, 2);
    EXPECT_EQ(T("C0051"), "X");
    EXPECT_EQ(T("C0054"), "X");
    EXPECT_EQ(T("C0052"), "");
    // The record's signatory, empty as it is; its date of signature.
    EXPECT_EQ(T("C1006"), "");
    EXPECT_EQ(T("C1007"), "");
    EXPECT_EQ(T("C1010A"), "5");
    EXPECT_EQ(T("C1010B"), "Marzo");
    EXPECT_EQ(T("C0041"), "1.234,5");
  }
}

TEST_P(Identificacion, CaracteristicasYFormatoDeCuentas) {
  QString marcas(64, QLatin1Char(' '));
  marcas[4] = marcas[26] = marcas[25] = QLatin1Char('*');
  ParametrosActual().CaracteristicasSociedades = marcas;
  e.Complementaria = 2;
  LeerDatosIdentificacion(*c);
  EXPECT_EQ(T("C0005"), "X");
  EXPECT_EQ(T("C0027"), "");
  EXPECT_EQ(T("C0026"), "X");
  EXPECT_EQ(T("C0052"), "X");
  EXPECT_EQ(T("C0055"), "");
  EXPECT_EQ(T("C0176"), "X");
}

TEST_P(Identificacion, AdministradoresSociosYParticipaciones) {
  auto persona = [this](int num, QVariantMap f) {
    f.insert("COD", 1);
    f.insert("NUM", num);
    m->Insertar(33, f);
  };
  persona(1, {{"NIF", "A1"}, {"ADM", "*"}, {"ADMPOD", 0}, {"ADMCES", 0}, {"PERJUR", "*"}, {"PROPAI", "28"},
              {"NOMCOM", "PRIMERO"}});
  persona(2, {{"NIF", "A2"}, {"ADM", "*"}, {"ADMPOD", 20100101}, {"ADMCES", 20140715}});
  persona(3, {{"NIF", "A3"}, {"ADM", "*"}, {"ADMPOD", 20140725}, {"ADMCES", 20140725}, {"ADMNOR", "*"},
              {"PROPAI", "99"}});
  persona(4, {{"NIF", "A4"}, {"ADM", "*"}, {"ADMPOD", 20140726}, {"ADMCES", 0}});
  for (int n = 5; n <= 9; ++n) persona(n, {{"NIF", QStringLiteral("A%1").arg(n)}, {"ADM", "*"}, {"ADMPOD", 0}, {"ADMCES", 0}});
  // Partners: 30, 30 and 25 shown; one sold before the year's end left out.
  persona(10, {{"NIF", "S1"}, {"SOCIO", "*"}, {"SOCPOR", 30.0}, {"SOCNOM", 0.0}, {"REPMEN", "*"}});
  persona(11, {{"NIF", "S2"}, {"SOCIO", "*"}, {"SOCPOR", 30.0}, {"SOCADQ", 20131231}, {"PERJUR", "*"}});
  persona(12, {{"NIF", "S3"}, {"SOCIO", "*"}, {"SOCPOR", 25.0}, {"SOCVEN", 20131231}, {"SOCNOM", 1500.0}});
  persona(13, {{"NIF", "S4"}, {"SOCIO", "*"}, {"SOCPOR", 10.0}, {"SOCVEN", 20131230}});
  m->Insertar(130, {{"LIN", 1}, {"NIF", "P1"}, {"FECADQ", 20131231}, {"FECVEN", 0}, {"POR", 0.0}, {"NOMIN", 10.0}});
  m->Insertar(130, {{"LIN", 2}, {"NIF", "P2"}, {"FECADQ", 20100101}, {"FECVEN", 20131230}, {"POR", 5.0}});
  m->Insertar(130, {{"LIN", 3}, {"NIF", "P3"}, {"FECADQ", 20100101}, {"FECVEN", 20131231}, {"POR", 12.5},
                    {"VALLIB", 1000.0}, {"RESUL", -3.0}});
  LeerDatosIdentificacion(*c);
  const std::pair<const char*, const char*> esperado[] = {
      {"NIF_A_1", "A1"},     {"Fisica_A_1", "J"},    {"Provincia_A_1", "28"},    {"Domicilio_A_1", "MADRID"},
      {"NIF_A_2", "A3"},     {"Fisica_A_2", "F"},    {"Representante_A_2", "X"}, {"Provincia_A_2", "99"},
      {"Domicilio_A_2", ""}, {"NIF_A_3", "A5"},      {"NIF_A_6", "A8"},          {"Representante_A_1", ""},
      {"NIF_B2_1", "S1"},    {"Representante_B2_1", "X"}, {"Nominal_B2_1", "0,00"}, {"Participacion_B2_1", "30"},
      {"Fisica_B2_2", "J"},  {"NIF_B2_3", "S3"},     {"Nominal_B2_3", "1.500,00"}, {"NIF_B2_4", ""},
      {"SumaParticipaciones", "15,00"}, {"NIF_B1_1", "P1"}, {"Porcentaje_B1_1", "0,00"}, {"Importe1_B1_1", "10,00"},
      {"Importe2_B1_1", ""}, {"NIF_B1_2", "P3"},     {"Porcentaje_B1_2", "12,50"}, {"Importe2_B1_2", "1.000,00"},
      {"Importe13_B1_2", "-3,00"}, {"NIF_B1_3", ""}};
  for (const auto& [n, t] : esperado) EXPECT_EQ(T(n), t) << n;
}

TEST_P(Identificacion, TablasDeLosAnexos) {
  m->Insertar(456, {{"EJE", "2013"}, {"RES1", 100.0}, {"APL4", 7.5}, {"REF1", "REF-1"}});
  m->Insertar(149, {{"EJE", "2013"}, {"CAS7", 1200.5}});
  m->Insertar(138, {{"EJE", "2013"}, {"LIN", 1}, {"DES", "DESCRIPCION"}, {"FIS", "*"}, {"PAIS", "AD"}, {"IMP", 0.0}});
  m->Insertar(138, {{"EJE", "2012"}, {"LIN", 1}, {"DES", "OTRO"}});
  m->Insertar(136, {{"LIN", 1}, {"TIP", 2}, {"ENT", "VALORES"}, {"PAIS", "XX"}, {"VALOR", 50.0}, {"POR", 33.5}});
  for (int cod : {3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11})
    m->Insertar(127, {{"EJE", "2013"}, {"COD", cod}, {"NIF", QStringLiteral("G%1").arg(cod)}, {"IMP", 100.0}});
  for (int cod = 1; cod <= 7; ++cod)
    m->Insertar(128, {{"EJE", "2013"}, {"COD", cod}, {"NIF", QStringLiteral("N%1").arg(cod)}, {"IMP", 100.0}});
  m->Insertar(188, {{"EJE", "2013"}, {"LIN", 1}, {"NIF", "V1"}, {"TIPVIN", 12}, {"INGPAG", 2}, {"METVAL", 4},
                    {"TIPOPE", 3}, {"IMP", 5.0}});
  m->Insertar(188, {{"EJE", "2013"}, {"LIN", 2}, {"NIF", "V2"}, {"TIPVIN", 0}, {"INGPAG", 0}, {"METVAL", 0},
                    {"FIS", "*"}});
  LeerDatosIdentificacion(*c);
  const std::pair<const char*, const char*> esperado[] = {
      {"C1650", "100,00"},     {"C1659", "7,50"},        {"C1651", ""},             {"C1601", "REF-1"},
      {"C1507", "1.200,50"},   {"C1508", ""},            {"Descripcion_C1_1", "DESCRIPCION"}, {"Fisica_C1_1", "F"},
      {"Pais_C1_1", "ANDORRA"}, {"Importe_C1_1", "0,00"}, {"Descripcion_C1_2", ""},  {"Tipo_C2_1", "2"},
      {"PaisCodigo_C2_1", "XX"}, {"Pais_C2_1", ""},       {"Participacion_C2_1", "33,5"}, {"C1384", "G1"},
      {"C1386", "G3"},         {"C1392", "G9"},          {"C0987", "1.100,00"},     {"C1394", "N1"},
      {"C1398", "N5"},         {"C0988", "700,00"},      {"C1400", "7"},            {"Vinculacion_19_1", "l"},
      {"IP_19_1", "P"},        {"Metodo_19_1", "2a"},    {"Operacion_19_1", "3"},   {"Fisica_19_1", "J"},
      {"Vinculacion_19_2", ""}, {"IP_19_2", ""},         {"Metodo_19_2", ""},       {"Fisica_19_2", "F"},
      {"Operacion_19_2", "0"}};
  for (const auto& [n, t] : esperado) EXPECT_EQ(T(n), t) << n;
  // Non-residents summing to 0: neither the total nor the count.
  m->Conexion()->Ejecutar(QStringLiteral("UPDATE %1 SET IMP = 0").arg(TEmpresaPantalla::Tabla(128)));
  k->Limpiar(true);
  LeerDatosIdentificacion(*c);
  EXPECT_EQ(T("C1394"), "N1");
  EXPECT_EQ(T("C0988"), "");
  EXPECT_EQ(T("C1400"), "");
}

INSTANTIATE_TEST_SUITE_P(Motores, Identificacion, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace
