// The identification of the 2013 return from the company's data, on the
// local engine and Firebird: the fiscal period, its kind and the
// reduced-rate limit; characteristics and accounts format; signatory and
// date of signature; the administrators, participations and partners of
// page 2 with their date conditions; the annex tables of pages 18 to 20.
// Page 1's activity code of every year from 2009 to 2013 on the screen's
// box, the draft, the record and the file's line.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/InformesRave.h"
#include "corptax/data/BorradorImpuesto200.h"
#include "corptax/data/CadenaImpuesto200.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/Diseno200.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "corptax/data/FicheroImpuesto2010.h"
#include "corptax/data/FicheroImpuesto2013.h"
#include "corptax/data/IdentificacionImpuesto200.h"
#include "corptax/data/ModelosPDFSociedades.h"
#include "EmpresaImpuesto200Prueba.h"
#include "platform/report/ModeloInforme.h"
#include "data/Tablas.h"
#include "Impuesto200Prueba.h"
#include "platform/rtl/Reloj.h"
#include "support/EmpresaPantalla.h"
#include "support/EmpresaPrueba.h"
#include "support/Entorno.h"
#include "support/TablasCatalogo.h"

namespace {

using namespace impuesto200_prueba;

// Checks how the identification data of the corporate-tax return is gathered, by filling a
// company's parameters and tables, running the engine and comparing box texts. The first fixture
// creates empty tables and a fixed clock, then joins boxes and state in one context;
// LeerDatosIdentificacion writes through that context, and the tests read the outcome back from
// the boxes and the state. The second fixture follows one activity code through the screen, the
// draft and the filed record of five years. Parameters, clock, designs and reports are
// process-wide, so both fixtures put them back when a test ends.
const TDiseno200& D() { return DisenoInstalado(2013); }
// Tables created empty for every test of the first fixture, and handed to the base class of the
// second. A test that inserts into another table has to add its number here first, or the table
// will not exist.
const QList<int> kFicheros = {33, 127, 128, 130, 136, 138, 149, 188, 456};

class Identificacion : public ::testing::TestWithParam<TMotorBD> {
 protected:
  // Order matters: the parameters are reset before the company is built, the tables must exist
  // before a test inserts rows, and the boxes must exist before the context that refers to them.
  // Calling D() here loads the 2013 catalogue into DisenoInstalado's static map, so later calls
  // reuse it.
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
    // Supplies the two reference tables whose names the tests look up; any other number leaves
    // Fichero900 as it was. The lambda captures the fixture, so it must not be called once m is
    // gone.
    m->App().CrearFichero900 = [this](int n) {
      using namespace empresa_prueba;
      // Both provinces carry TIP 5 as well as their code, since the key is TIP and COD together.
      // Code 28 gives MADRID; 99 is left out so that a test can see an unknown province.
      if (n == 920)
        m->App().Fichero900[n] = TablaSistema({Entero("TIP"), Texto("COD", 5), Texto("NOM", 50)}, QStringLiteral("TIP;COD"),
                                              {{5, "28", "MADRID"}, {5, "08", "BARCELONA"}});
      // The key is the numeric COD, but the rows of the annex tables hold the two-letter PAIFIS:
      // AD has to be found as ANDORRA through that column.
      if (n == 912)
        m->App().Fichero900[n] = TablaSistema({Entero("COD"), Texto("NOM", 30), Texto("PAIFIS", 2)}, QStringLiteral("COD"),
                                              {{1, "ANDORRA", "AD"}, {2, "GIBRALTAR", "GI"}});
    };
    k = std::make_unique<TCasillasImpuesto>(D());
    // The context works on this fixture's own k and e, which is why the tests can call the reader
    // with *c and then look at k and e directly.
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
    // Four digits on purpose: box AdmCod2 is expected as 08600, padded with a zero to five.
    p.CodigoAdministracion = 8600;
    p.NombreRepresentante[1] = QStringLiteral("REPRESENTANTE UNO");
    p.NombreRepresentante[2] = QStringLiteral("REPRESENTANTE DOS");
    // Dates are integers in yyyymmdd form, so this one shows as 15/02/2010. The second
    // representative gets a name but no date, and Poder2 must then be blank rather than a
    // formatted zero.
    p.PoderRepresentante[1] = 20100215;
    // With no annual record the date of signature comes from the clock, so it is fixed to make 05,
    // Marzo and 2014 predictable.
    FijarReloj(QDateTime(QDate(2014, 3, 5), QTime(10, 0)));
  }
  // The context goes first because it refers to the boxes. Clock and parameters outlive the
  // fixture, so leaving them changed would reach whichever test runs next.
  void TearDown() override {
    c.reset();
    k.reset();
    m.reset();
    ParametrosActual().Reiniciar();
    FijarReloj(MomentoPrueba());
  }
  // Returns std::string so that expectations compare with plain literals and print readable text
  // on failure.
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

// Inicio and Fin are yyyymmdd integers written to the annual record; Tipo is the text expected in
// C1003.
struct TCasoPeriodo {
  const char* Nombre;
  int Inicio, Fin;
  const char* Tipo;
  qint64 Limite;  // cents
};


TEST_P(Identificacion, ClasesDePeriodoYLimite) {
  // The limit is 300.000 euros times the days of the period over 365, both ends counted. 181 days
  // give 148.767,12; 1 July to 30 June has 365 and gives the full amount; the leap year 2012 has
  // 366 and goes above it, 300.821,92. A whole calendar year other than the return's own is kind
  // 2, not 1.
  const TCasoPeriodo casos[] = {{"MedioAno", 20130101, 20130630, "3", 14876712},
                                {"AnoPartido", 20130701, 20140630, "2", 30000000},
                                {"Ano2012", 20120101, 20121231, "2", 30082192}};
  for (const TCasoPeriodo& p : casos) {
    SCOPED_TRACE(p.Nombre);
    // Each pass replaces the annual record, so that the period read is the one just inserted and
    // not that of the previous case.
    m->Conexion()->Ejecutar(QStringLiteral("DELETE FROM %1").arg(TEmpresaPantalla::Tabla(456)));
    // FORCUE 2 must win over the plan 1 set in the parameters. The signatory fields are not given,
    // and the record's blanks must win over the secretary too.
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
    // A day taken from the record's FECIMP has no leading zero, unlike the 05 that the clock gives
    // when there is no record.
    EXPECT_EQ(T("C1010A"), "5");
    EXPECT_EQ(T("C1010B"), "Marzo");
    // FIJ keeps the decimals it has: 1234.5 shows one, not the two of an amount.
    EXPECT_EQ(T("C0041"), "1.234,5");
  }
}

TEST_P(Identificacion, CaracteristicasYFormatoDeCuentas) {
  QString marcas(64, QLatin1Char(' '));
  // Positions count from 0 and marks from 1, so index 4 is mark 5 and indexes 25 and 26 are marks
  // 26 and 27. Mark 27 must not reach C0027, a box that CalcularBaseImponible marks when the base
  // is negative.
  marcas[4] = marcas[26] = marcas[25] = QLatin1Char('*');
  ParametrosActual().CaracteristicasSociedades = marcas;
  // With this value C0176 is marked and C0055 is blank, while C0052 still follows plan 1.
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
  // Takes the map by value and adds the key fields, so a caller lists just the columns its case is
  // about. Columns left out matter: they must show as blank, not as zero.
  auto persona = [this](int num, QVariantMap f) {
    f.insert("COD", 1);
    f.insert("NUM", num);
    m->Insertar(33, f);
  };
  // The administrators are cut at 25 July 2014, inclusive at both ends. A2 ceased on the 15th and
  // A4 is appointed on the 26th, so both drop out; A3, appointed and ceased on the 25th itself,
  // stays.
  persona(1, {{"NIF", "A1"}, {"ADM", "*"}, {"ADMPOD", 0}, {"ADMCES", 0}, {"PERJUR", "*"}, {"PROPAI", "28"},
              {"NOMCOM", "PRIMERO"}});
  persona(2, {{"NIF", "A2"}, {"ADM", "*"}, {"ADMPOD", 20100101}, {"ADMCES", 20140715}});
  persona(3, {{"NIF", "A3"}, {"ADM", "*"}, {"ADMPOD", 20140725}, {"ADMCES", 20140725}, {"ADMNOR", "*"},
              {"PROPAI", "99"}});
  persona(4, {{"NIF", "A4"}, {"ADM", "*"}, {"ADMPOD", 20140726}, {"ADMCES", 0}});
  // Those left out leave no gap: after A1 and A3, A5 takes row 3 and A8 row 6.
  for (int n = 5; n <= 9; ++n) persona(n, {{"NIF", QStringLiteral("A%1").arg(n)}, {"ADM", "*"}, {"ADMPOD", 0}, {"ADMCES", 0}});
  // Partners: 30, 30 and 25 shown; one sold before the year's end left out.
  persona(10, {{"NIF", "S1"}, {"SOCIO", "*"}, {"SOCPOR", 30.0}, {"SOCNOM", 0.0}, {"REPMEN", "*"}});
  persona(11, {{"NIF", "S2"}, {"SOCIO", "*"}, {"SOCPOR", 30.0}, {"SOCADQ", 20131231}, {"PERJUR", "*"}});
  persona(12, {{"NIF", "S3"}, {"SOCIO", "*"}, {"SOCPOR", 25.0}, {"SOCVEN", 20131231}, {"SOCNOM", 1500.0}});
  persona(13, {{"NIF", "S4"}, {"SOCIO", "*"}, {"SOCPOR", 10.0}, {"SOCVEN", 20131230}});
  // Participations are those held on 31 December 2013: bought that day (P1) or sold that day (P3)
  // counts, sold the day before (P2) does not. P1's POR of 0 must print 0,00, while its absent
  // VALLIB stays blank.
  m->Insertar(130, {{"LIN", 1}, {"NIF", "P1"}, {"FECADQ", 20131231}, {"FECVEN", 0}, {"POR", 0.0}, {"NOMIN", 10.0}});
  m->Insertar(130, {{"LIN", 2}, {"NIF", "P2"}, {"FECADQ", 20100101}, {"FECVEN", 20131230}, {"POR", 5.0}});
  m->Insertar(130, {{"LIN", 3}, {"NIF", "P3"}, {"FECADQ", 20100101}, {"FECVEN", 20131231}, {"POR", 12.5},
                    {"VALLIB", 1000.0}, {"RESUL", -3.0}});
  LeerDatosIdentificacion(*c);
  // The shown partners add up to 30 + 30 + 25 = 85, so SumaParticipaciones is 15,00; S4's 10 is
  // not counted.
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
  // In this table FIS marks an individual with an asterisk and gives F, the reverse of PERJUR in
  // table 33, whose asterisk gives J.
  m->Insertar(138, {{"EJE", "2013"}, {"LIN", 1}, {"DES", "DESCRIPCION"}, {"FIS", "*"}, {"PAIS", "AD"}, {"IMP", 0.0}});
  m->Insertar(138, {{"EJE", "2012"}, {"LIN", 1}, {"DES", "OTRO"}});
  m->Insertar(136, {{"LIN", 1}, {"TIP", 2}, {"ENT", "VALORES"}, {"PAIS", "XX"}, {"VALOR", 50.0}, {"POR", 33.5}});
  // Inserted out of order to prove that the rows are listed by COD. The total takes in rows past
  // the ninth box checked: 11 times 100 is 1.100,00.
  for (int cod : {3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11})
    m->Insertar(127, {{"EJE", "2013"}, {"COD", cod}, {"NIF", QStringLiteral("G%1").arg(cod)}, {"IMP", 100.0}});
  for (int cod = 1; cod <= 7; ++cod)
    m->Insertar(128, {{"EJE", "2013"}, {"COD", cod}, {"NIF", QStringLiteral("N%1").arg(cod)}, {"IMP", 100.0}});
  // Codes become the form's own signs: TIPVIN 12 is the twelfth letter, l, INGPAG 2 is P and
  // METVAL 4 is 2a. Zeros leave those three blank, but a missing TIPOPE shows as 0.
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
  // Clearing first makes the blanks below the result of this second reading, not of texts left by
  // the first.
  k->Limpiar(true);
  LeerDatosIdentificacion(*c);
  EXPECT_EQ(T("C1394"), "N1");
  EXPECT_EQ(T("C0988"), "");
  EXPECT_EQ(T("C1400"), "");
}

// Runs every test above once per engine; the name function makes the engine visible in the test's
// name.
INSTANTIATE_TEST_SUITE_P(Motores, Identificacion, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

// Page 1's "Código CNAE" asks for the activity's code of the national
// classification of 2009 (CNAE-2009, Real Decreto 475/2007, in force
// since 1 January 2009): the activity's "C.N.A.E.", its "C.N.A.E. 93"
// only when that one is blank or read as 0.
struct TCasoCNAE {
  int Ejercicio;
  const char* CNAE;
  const char* CNAE93;
  const char* Pagina1;  // the screen's box and the draft's item
  const char* Fichero;  // the file's four digits
};

// A code of 0000 counts as missing and gives way to the older one. With both blank the page shows
// nothing, yet the file still needs its four digits and carries 0000.
const TCasoCNAE kCasosCNAE[] = {
    {2013, "4752", "", "4752", "4752"},     {2013, "", "5211", "5211", "5211"},
    {2013, "4752", "5211", "4752", "4752"}, {2013, "0000", "5211", "5211", "5211"},
    {2013, "", "", "", "0000"},             {2012, "4752", "", "4752", "4752"},
    {2012, "", "5211", "5211", "5211"},     {2011, "4752", "5211", "4752", "4752"},
    {2011, "0000", "5211", "5211", "5211"}, {2010, "4752", "", "4752", "4752"},
    {2010, "", "5211", "5211", "5211"},     {2009, "4752", "0000", "4752", "4752"},
    {2009, "0000", "5211", "5211", "5211"}};

class CNAEPagina1 : public TEmpresaImpuesto200 {
 protected:
  CNAEPagina1() : TEmpresaImpuesto200(kFicheros) {}
  // The base class must run first because it creates m. Designs and reports are forgotten after
  // the root path is set, so that they are read again from the source tree's install folder.
  void SetUp() override {
    TEmpresaImpuesto200::SetUp();
    m->App().DiscoPrograma = QString();
    m->App().RutaRaiz = QStringLiteral(DUVURO_FUENTES "/install");
    m->App().CrearFichero900 = [](int) {};
    OlvidarDisenos200();
    ReiniciarInformesRave();
  }
  void TearDown() override {
    ReiniciarInformesRave();
    OlvidarDisenos200();
    TEmpresaImpuesto200::TearDown();
  }
  // The activity code on the screen's box of page 1 of year Ano.
  QString Pantalla(int Ano) {
    TCasillasImpuesto casillas(DisenoInstalado(Ano));
    TEstadoImpuesto200 estado;
    estado.Ejercicio = Ano;
    estado.Periodo = QString::number(Ano);
    TContextoImpuesto200 contexto{casillas, estado, {}};
    LeerDatosIdentificacion(contexto);
    return casillas.Texto(QStringLiteral("NAE"));
  }
  // The item of page 1 of the year's draft.
  static QString Borrador(int Ano) {
    TEstadoImpuesto200 estado;
    estado.Ejercicio = Ano;
    estado.Periodo = QString::number(Ano);
    ProcesarInformeRave(0, QStringLiteral("SOCIEDADES%1,Borrador").arg(Ano), QStringLiteral("Pagina1"));
    RellenarPaginaBorrador200(estado, 1);
    TProyectoInforme* p = ProyectoRaveActual();
    TInformeDefinido* r = p ? p->Informe(QStringLiteral("Borrador")) : nullptr;
    if (TPaginaInforme* pg = r ? r->Pagina(QStringLiteral("Pagina1")) : nullptr)
      for (const TElementoInforme& x : pg->Elementos)
        if (x.Tipo == TTipoElemento::Texto && x.Nombre == QLatin1String("NAE")) return x.Texto;
    return QStringLiteral("(no hay)");
  }
  // The record's code and the four digits of the file's page-1 line, as
  // the year's own filling gives them.
  static QPair<QString, QString> Registro(int Ano) {
    const TIdentificacionPrograma programa{QStringLiteral("DUVURO"), 15200, QStringLiteral("A12345678")};
    TCasillasImpuesto casillas(DisenoInstalado(Ano));
    TEstadoImpuesto200 estado;
    estado.Ejercicio = Ano;
    estado.Periodo = QString::number(Ano);
    // Posicion counts from 1, as in a record layout, hence the subtraction: position 33 is index
    // 32.
    const auto linea = [](const TFicheroModelo& f, const char* Etiqueta, int Posicion) {
      for (const QString& l : f.Lineas)
        if (l.startsWith(QLatin1String(Etiqueta))) return l.mid(Posicion - 1, 4);
      return QStringLiteral("(no hay)");
    };
    switch (Ano) {
      case 2009: {
        RegistroModelo200_2009 r;
        InicializarModelo200_2009(r);
        RellenarCasillasFichero2009(casillas, EmpresaFichero2010(estado), r);
        return {r.CNAE, linea(ConstruirFicheroModelo200_2009(r, programa), "<T200001>", 33)};
      }
      case 2010: {
        RegistroModelo200_2010 r;
        InicializarModelo200_2010(r);
        RellenarCasillasFichero2010(casillas, EmpresaFichero2010(estado), r);
        return {r.CNAE, linea(ConstruirFicheroModelo200_2010(r, programa), "<T200001>", 33)};
      }
      // From this year on the code sits at position 28 instead of 33; the line's label changes a
      // year later, in 2012.
      case 2011: {
        RegistroModelo200_2011 r;
        InicializarModelo200_2011(r);
        RellenarCasillasFichero2011(casillas, EmpresaFichero2010(estado), r);
        return {r.CNAE, linea(ConstruirFicheroModelo200_2011(r, programa), "<T200001>", 28)};
      }
      case 2012: {
        RegistroModelo200_2012 r;
        InicializarModelo200_2012(r);
        RellenarIdentificacion2013(casillas, estado, ParametrosActual(), r);
        return {r.CNAE, linea(ConstruirFicheroModelo200_2012(r, programa), "<T200010>", 28)};
      }
      // Any year without a case of its own is handled as 2013, so a new year in the table of cases
      // needs its own branch here.
      default: {
        RegistroModelo200_2013 r;
        InicializarModelo200_2013(r);
        RellenarIdentificacion2013(casillas, estado, ParametrosActual(), r);
        return {r.CNAE, linea(ConstruirFicheroModelo200_2013(r, programa), "<T200010>", 28)};
      }
    }
  }
};

TEST_P(CNAEPagina1, ElCodigoDe2009YEl93SoloEnSuFalta) {
  for (const TCasoCNAE& caso : kCasosCNAE) {
    SCOPED_TRACE(::testing::Message() << caso.Ejercicio << " CNAE '" << caso.CNAE << "' CNAE93 '" << caso.CNAE93 << "'");
    // Forgets the designs between cases, as the years in the table alternate between different
    // forms.
    OlvidarDisenos200();
    ParametrosActual().CNAEActividad = QString::fromLatin1(caso.CNAE);
    ParametrosActual().CNAE93Actividad = QString::fromLatin1(caso.CNAE93);
    const QString pagina1 = QString::fromLatin1(caso.Pagina1);
    EXPECT_EQ(Pantalla(caso.Ejercicio), pagina1);
    EXPECT_EQ(Borrador(caso.Ejercicio), pagina1);
    const QPair<QString, QString> registro = Registro(caso.Ejercicio);
    // The record keeps the code as the page shows it, blank included; the zeros appear when the
    // line is built.
    EXPECT_EQ(registro.first, pagina1);
    EXPECT_EQ(registro.second, QString::fromLatin1(caso.Fichero));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CNAEPagina1, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace
