// The header of the invoice registers: the cash criterion, the invoice
// kind and the Modelo 340 key a subaccount gives, the concepts built from
// the name and the number, the rates of the shipped tables by the invoice
// date; on the local engine and Firebird the customer or supplier of a tax
// id, the invoices already holding a number and the predefined concepts;
// the SQL Server statements of those searches with their bound values.

#include "ContabilizacionPrueba.h"
#include "support/RaizTemporal.h"
#include "accounting/CabeceraFactura.h"
#include "accounting/CalculoFacturas.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/TiposIVA.h"
#include "data/Consultas.h"

namespace {

using namespace contabilizacion_prueba;

// ---- Cash criterion ----

struct CasoCaja {
  const char* nombre;
  // 1 is an issued invoice and 2 a received one, here and in the other tables of this file.
  int lado;
  bool empresa;
  bool subcuenta;
  // The expected result: an asterisk when the cash criterion applies, empty when it does not.
  const char* marca;
};

class CriterioCaja : public ::testing::TestWithParam<CasoCaja> {};

TEST_P(CriterioCaja, PorEmpresaYSubcuenta) {
  const CasoCaja& c = GetParam();
  EXPECT_EQ(CriterioCajaFactura(c.lado, c.empresa, c.subcuenta), QString::fromUtf8(c.marca));
}

// The eight cases cover every combination. An issued invoice is marked when the company has the
// criterion and the subaccount's flag is off; a received one is marked when either flag is on.
INSTANTIATE_TEST_SUITE_P(Casos, CriterioCaja,
                         ::testing::Values(CasoCaja{"EmitidaEmpresaNoSubcuentaNo", 1, false, false, ""},
                                           CasoCaja{"EmitidaEmpresaNoSubcuentaSi", 1, false, true, ""},
                                           CasoCaja{"EmitidaEmpresaSiSubcuentaNo", 1, true, false, "*"},
                                           CasoCaja{"EmitidaEmpresaSiSubcuentaSi", 1, true, true, ""},
                                           CasoCaja{"RecibidaEmpresaNoSubcuentaNo", 2, false, false, ""},
                                           CasoCaja{"RecibidaEmpresaNoSubcuentaSi", 2, false, true, "*"},
                                           CasoCaja{"RecibidaEmpresaSiSubcuentaNo", 2, true, false, "*"},
                                           CasoCaja{"RecibidaEmpresaSiSubcuentaSi", 2, true, true, ""}),
                         [](const ::testing::TestParamInfo<CasoCaja>& i) { return std::string(i.param.nombre); });

TEST(ClasificacionSubcuenta, ConversionPorLado) {
  // A 0 means the subaccount sets no kind, and the third argument, 5, is returned. Kinds 10 and 11
  // depend on the side: 11 becomes 9 for an issued invoice and 12 for a received one, while 10
  // stays 10 when issued and becomes 11 when received. The other kinds tested pass unchanged.
  const struct {
    int tipfac, lado, esperado;
  } casos[] = {{0, 1, 5}, {0, 2, 5}, {11, 1, 9}, {10, 1, 10}, {10, 2, 11}, {11, 2, 12}, {9, 2, 9}, {6, 1, 6}, {3, 2, 3}};
  for (const auto& c : casos)
    EXPECT_EQ(ClasificacionSubcuenta(c.tipfac, c.lado, 5), c.esperado) << c.tipfac << " " << c.lado;
  // The 340 key has no conversion by side: 0 gives the default 4, and a key of its own, such as 9,
  // wins.
  EXPECT_EQ(Clave340Subcuenta(0, 4), 4);
  EXPECT_EQ(Clave340Subcuenta(9, 4), 9);
}

// ---- Concepts ----

enum TRegla { rPartida, rContrapartida, rCobro };

struct CasoConcepto {
  const char* nombre;
  TRegla regla;
  // Selects how the concept is built: 1 from the name, 2 from the invoice number with its N/Fra.
  // or S/Fra. prefix, 3 from number and name, 4 from the template. What 0 does depends on the
  // rule.
  int tipo;
  // Which field was just filled in, the name or the number. Several types react to only one of the
  // two.
  TDisparoConcepto disparo;
  int lado;
  const char* numero;
  const char* plantilla;
  // The concept already present. Only the rPartida rule receives it.
  const char* actual;
  // False means that the caller must leave the concept as it is; texto is then not compared.
  bool cambia;
  const char* texto;
  // Whether the cursor should go to the concept for the user to type it.
  bool foco;
};

class ConceptoFactura : public ::testing::TestWithParam<CasoConcepto> {};

TEST_P(ConceptoFactura, PorTipoDisparoYLado) {
  const CasoConcepto& c = GetParam();
  const QString numero = QString::fromUtf8(c.numero);
  // The name is the same in all the cases, so an expected NORTE can only come from it.
  const QString nombre = QStringLiteral("NORTE");
  const QString plantilla = QString::fromUtf8(c.plantilla);
  TConceptoFactura r;
  switch (c.regla) {
    case rPartida:
      // A concept already present is never replaced and never asks for the focus. Otherwise type 0
      // and an empty template of type 4 leave the text alone and ask for the focus once the number
      // is filled in. A template without an asterisk is used as it stands, and type 3 without a
      // number gives just the name.
      r = ConceptoPartidaFactura(c.tipo, c.disparo, c.lado, numero, nombre, plantilla, QString::fromUtf8(c.actual));
      break;
    case rContrapartida:
      // Type 0 gives the same text as type 2 here, and type 1 reacts to the name only. In a
      // template the number replaces the asterisk and whatever follows it, so "Fra. * fin" with
      // 123 gives "Fra. 123". Without an asterisk nothing changes.
      r = ConceptoContrapartidaFactura(c.tipo, c.disparo, c.lado, numero, nombre, plantilla);
      break;
    case rCobro:
      // Types 0 and 2 put a word before the invoice text: "Cobro N/Fra. Nº 123" for an issued
      // invoice and "Pago S/Fra. Nº 123" for a received one. Type 4 needs the asterisk, as the
      // counterpart line does.
      r = ConceptoCobroFactura(c.tipo, c.disparo, c.lado, numero, nombre, plantilla);
      break;
  }
  EXPECT_EQ(r.Cambia, c.cambia);
  if (c.cambia) {
    EXPECT_EQ(r.Texto, QString::fromUtf8(c.texto));
  }
  EXPECT_EQ(r.FocoConcepto, c.foco);
}

// Short names for the two triggers keep each case of the table below on one line.
constexpr auto N = TDisparoConcepto::Nombre;
constexpr auto U = TDisparoConcepto::Numero;

// The cases go through the three rules in turn, and the start of each name tells which: Partida,
// Linea, and Cobro or Pago. The name becomes the test's suffix, so it must be unique and use only
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Casos, ConceptoFactura,
    ::testing::Values(
        CasoConcepto{"PartidaNumeroYNombre", rPartida, 3, U, 1, "A-17", "", "", true, "A-17-NORTE", false},
        CasoConcepto{"PartidaNombreSinNumero", rPartida, 3, N, 2, "", "", "", true, "NORTE", false},
        CasoConcepto{"PartidaPlantilla", rPartida, 4, U, 1, "123", "Fra. *", "", true, "Fra. 123", false},
        CasoConcepto{"PartidaPlantillaSinAsterisco", rPartida, 4, U, 1, "123", "Ventas", "", true, "Ventas", false},
        CasoConcepto{"PartidaPlantillaVacia", rPartida, 4, U, 1, "123", "", "", false, "", true},
        CasoConcepto{"PartidaPlantillaPorNombre", rPartida, 4, N, 1, "123", "Fra. *", "", false, "", false},
        CasoConcepto{"PartidaTipoCeroAlConcepto", rPartida, 0, U, 1, "123", "", "", false, "", true},
        CasoConcepto{"PartidaTipoCeroPorNombre", rPartida, 0, N, 1, "123", "", "", false, "", false},
        CasoConcepto{"PartidaNombre", rPartida, 1, U, 1, "123", "", "", true, "NORTE", false},
        CasoConcepto{"PartidaNFra", rPartida, 2, U, 1, "123", "", "", true, "N/Fra. Nº 123", false},
        CasoConcepto{"PartidaSFra", rPartida, 2, U, 2, "123", "", "", true, "S/Fra. Nº 123", false},
        CasoConcepto{"PartidaNFraPorNombre", rPartida, 2, N, 1, "123", "", "", false, "", false},
        CasoConcepto{"PartidaConConceptoPropio", rPartida, 3, U, 1, "123", "", "MIO", false, "", false},
        CasoConcepto{"PartidaPropioSinFoco", rPartida, 0, U, 1, "123", "", "MIO", false, "", false},
        CasoConcepto{"LineaTipoCeroEmitida", rContrapartida, 0, U, 1, "123", "", "", true, "N/Fra. Nº 123", false},
        CasoConcepto{"LineaTipoCeroRecibida", rContrapartida, 0, U, 2, "123", "", "", true, "S/Fra. Nº 123", false},
        CasoConcepto{"LineaTipoCeroPorNombre", rContrapartida, 0, N, 1, "123", "", "", false, "", false},
        CasoConcepto{"LineaNombre", rContrapartida, 1, N, 1, "123", "", "", true, "NORTE", false},
        CasoConcepto{"LineaNombrePorNumero", rContrapartida, 1, U, 1, "123", "", "", false, "", false},
        CasoConcepto{"LineaTipoDos", rContrapartida, 2, U, 2, "9", "", "", true, "S/Fra. Nº 9", false},
        CasoConcepto{"LineaNumeroYNombre", rContrapartida, 3, N, 1, "A-17", "", "", true, "A-17-NORTE", false},
        CasoConcepto{"LineaPlantilla", rContrapartida, 4, U, 1, "123", "Fra. * fin", "", true, "Fra. 123", false},
        CasoConcepto{"LineaPlantillaSinAsterisco", rContrapartida, 4, U, 1, "123", "Ventas", "", false, "", false},
        CasoConcepto{"CobroTipoCero", rCobro, 0, U, 1, "123", "", "", true, "Cobro N/Fra. Nº 123", false},
        CasoConcepto{"PagoTipoCero", rCobro, 0, U, 2, "123", "", "", true, "Pago S/Fra. Nº 123", false},
        CasoConcepto{"PagoTipoDos", rCobro, 2, U, 2, "5", "", "", true, "Pago S/Fra. Nº 5", false},
        CasoConcepto{"CobroNombre", rCobro, 1, N, 1, "5", "", "", true, "NORTE", false},
        CasoConcepto{"CobroPlantilla", rCobro, 4, U, 1, "5", "Cobro *", "", true, "Cobro 5", false},
        CasoConcepto{"CobroPlantillaSinAsterisco", rCobro, 4, U, 1, "5", "Cobro", "", false, "", false}),
    [](const ::testing::TestParamInfo<CasoConcepto>& i) { return std::string(i.param.nombre); });

TEST(ConceptoPredefinido, CodigoDeCincoEnMayusculas) {
  // The asterisk must come first. It is dropped, and at most five characters are kept in upper
  // case: "*abcdefgh" gives "ABCDE". Text with the asterisk anywhere else gives an empty code.
  EXPECT_EQ(CodigoConceptoPredefinido(QStringLiteral("*ab")), QStringLiteral("AB"));
  EXPECT_EQ(CodigoConceptoPredefinido(QStringLiteral("*abcdefgh")), QStringLiteral("ABCDE"));
  EXPECT_EQ(CodigoConceptoPredefinido(QStringLiteral("ab*")), QString());
  EXPECT_EQ(CodigoConceptoPredefinido(QString()), QString());
}

// ---- Rates of the shipped tables by the invoice date ----

class TablasInstaladas : public ::testing::Test {
 protected:
  void SetUp() override {
    // The parameters are shared by the whole process, so they are reset here and again in
    // TearDown() to keep the loaded rates from reaching other tests.
    ParametrosActual().Reiniciar();
    raiz.CopiarInstalacion();
    QList<TFilaTipoIVA> filas;
    for (const QString& linea : raiz.Leer(QStringLiteral("VZKUTIL/FICHEROS/CONN001.TXT"))) {
      const QStringList e = linea.split(QLatin1Char(','));
      // Only the rows of table 428 with all their fields are taken; field 16 is read below, so at
      // least 17 are needed.
      if (e.value(0) != QLatin1String("428") || e.size() < 17) continue;
      TFilaTipoIVA f;
      f.TIP = e[1].toInt();
      f.COD = e[2].toInt();
      // Each of the three ranges takes four consecutive fields: t = 0 reads 4 to 7 and t = 2 reads
      // 12 to 15, just before field 16.
      for (int t = 0; t < 3; ++t) {
        f.DES[t] = e[4 + 4 * t].toInt();
        f.HAS[t] = e[5 + 4 * t].toInt();
        f.TIVA[t] = e[6 + 4 * t].toDouble();
        f.TREC[t] = e[7 + 4 * t].toDouble();
      }
      f.TIPRET = e[16].toInt();
      filas << f;
    }
    // Without rows the lookups would have no rates to find, so a missing or changed file is
    // reported here and not as a wrong percentage.
    ASSERT_FALSE(filas.isEmpty());
    CargarTablasIVA(filas);
  }
  void TearDown() override { ParametrosActual().Reiniciar(); }
  TRaizTemporal raiz;
};

TEST_F(TablasInstaladas, RetencionProfesionalYTipoGeneralPorFecha) {
  // Each pair of dates falls on both sides of a change, the last day of one rate and the first of
  // the next, so a limit off by one day shows up.
  EXPECT_EQ(BuscarPorcentajeRetencion(1, 20150711), 19.0);
  EXPECT_EQ(BuscarPorcentajeRetencion(1, 20150712), 15.0);
  EXPECT_EQ(BuscarTipoRetencion(1), 1);
  EXPECT_EQ(BuscarTipoIVA(2, 20100630), 16.0);
  EXPECT_EQ(BuscarTipoIVA(2, 20100701), 18.0);
  EXPECT_EQ(BuscarTipoIVA(2, 20120831), 18.0);
  EXPECT_EQ(BuscarTipoIVA(2, 20120901), 21.0);
  EXPECT_EQ(BuscarTipoIVA(3, 20120831), 8.0);
  EXPECT_EQ(BuscarTipoIVA(3, 20120901), 10.0);
  // A date before the first range has no rate and gives 0.
  EXPECT_EQ(BuscarTipoIVA(2, 19941231), 0.0);
}

// ---- SQL Server statements ----

TSentenciaConsulta SentenciaSQL(const QString& Tabla, const QString& Campos, const QString& Orden,
                                const TCadenaFiltro& Filtro) {
  TPeticionConsulta p;
  p.Forma = fcSQL;
  p.Tabla = Tabla;
  p.Campos = Campos;
  p.Orden = Orden;
  p.Filtro = Filtro;
  // No engine is open here, so the key fields are supplied by hand: COD whatever the file number.
  p.ClavesFichero = [](int) { return QStringList{"COD"}; };
  return ConstruirConsulta(p);
}

TEST(SentenciasCabeceraSqlServer, BusquedasConValoresLigados) {
  const TSentenciaConsulta n =
      SentenciaSQL("EMP1415", "COD", "COD", FiltroSubcuentaNIF(kFacturaRecibida, QStringLiteral("B1' OR 1=1")));
  EXPECT_EQ(n.SQL, "SELECT COD FROM EMP1415\nWHERE TIP=? AND NIF=?\nORDER BY COD");
  // The side travels as the value of TIP, 2 for a received invoice, and the quote in the tax id
  // stays inside its value.
  EXPECT_EQ(n.Valores, (QVariantList{2, "B1' OR 1=1"}));
  const TSentenciaConsulta e = SentenciaSQL(
      "EMP1006", "SER,COD", "SER,COD", FiltroFacturaDuplicada("2015", kFacturaEmitida, "430000001", "100"));
  // The customer passed in is left out of the issued search, since an issued number may not repeat
  // for any customer of the period.
  EXPECT_EQ(e.SQL, "SELECT SER,COD FROM EMP1006\nWHERE EJE=? AND ASITIP=? AND FAC=?\nORDER BY SER,COD");
  EXPECT_EQ(e.Valores, (QVariantList{"2015", 1, "100"}));
  const TSentenciaConsulta r = SentenciaSQL(
      "EMP1006", "SER,COD", "SER,COD", FiltroFacturaDuplicada("2015", kFacturaRecibida, "400000001", "100"));
  // Suppliers number their own invoices, so the received search adds CLIPRO and two suppliers may
  // share a number.
  EXPECT_EQ(r.SQL, "SELECT SER,COD FROM EMP1006\nWHERE EJE=? AND ASITIP=? AND CLIPRO=? AND FAC=?\nORDER BY SER,COD");
  EXPECT_EQ(r.Valores, (QVariantList{"2015", 2, "400000001", "100"}));
}

// ---- On the engines ----

class CabeceraFactura : public Contabilizacion {
 protected:
  void Factura(const char* serie, int cod, int tipo, const char* clipro, const char* fac, const char* eje = "2015") {
    // The kind goes into ASITIP, the column the duplicate search compares with the side.
    Insertar(6, {"EJE", "SER", "COD", "FEC", "ASITIP", "TIPINT", "CLIPRO", "FAC"},
             {eje, serie, cod, 20150310, tipo, 1, clipro, fac});
  }
};

TEST_P(CabeceraFactura, SubcuentaDelNIFPorLado) {
  // The higher code is inserted first, so finding 430000001 shows that the lowest code wins and
  // not the first row written.
  Insertar(415, {"COD", "NOM", "TIP", "NIF"}, {"430000002", "SEGUNDO", 1, "B12345678"});
  Insertar(415, {"COD", "NOM", "TIP", "NIF"}, {"430000001", "PRIMERO", 1, "B12345678"});
  Insertar(415, {"COD", "NOM", "TIP", "NIF"}, {"400000001", "PROVEEDOR", 2, "B12345678"});
  EXPECT_EQ(BuscarSubcuentaNIF(415, kFacturaEmitida, QStringLiteral("B12345678")), QStringLiteral("430000001"));
  // The same tax id belongs to customers and to a supplier, and the side alone tells them apart.
  EXPECT_EQ(BuscarSubcuentaNIF(415, kFacturaRecibida, QStringLiteral("B12345678")), QStringLiteral("400000001"));
  EXPECT_EQ(BuscarSubcuentaNIF(415, kFacturaRecibida, QStringLiteral("A00000000")), QString());
  // The separator of joined values and a quote are only values.
  EXPECT_EQ(BuscarSubcuentaNIF(415, kFacturaEmitida, QStringLiteral("B12345678ÿ1")), QString());
  EXPECT_EQ(BuscarSubcuentaNIF(415, kFacturaEmitida, QStringLiteral("B1' OR '1'='1")), QString());
}

TEST_P(CabeceraFactura, FacturaDuplicadaPorPeriodoYProveedor) {
  Factura("B", 4, 1, "430000001", "100");
  Factura("A", 9, 2, "400000001", "100");
  // The same number in 2016 must not affect the searches in 2015.
  Factura("A", 3, 1, "430000009", "100", "2016");
  // The search returns the series and document of the invoice it finds through these two
  // variables.
  QString serie;
  int documento = 0;
  // An issued number of another series of the period is found.
  ASSERT_TRUE(BuscarFacturaDuplicada("2015", kFacturaEmitida, "430000002", "100", serie, documento));
  // The search was made for 430000002 but finds the invoice of 430000001, because the customer
  // doesn't count for issued numbers.
  EXPECT_EQ(serie, QStringLiteral("B"));
  EXPECT_EQ(documento, 4);
  EXPECT_EQ(TextoFacturaDuplicada(kFacturaEmitida, serie, documento),
            QStringLiteral("Existe una factura emitida con ese número en el Documento B.4"));
  // A received number of another supplier is not.
  EXPECT_FALSE(BuscarFacturaDuplicada("2015", kFacturaRecibida, "400000002", "100", serie, documento));
  // With the supplier that holds the number, the search returns A.9 and passes over B.4, an issued
  // invoice with the same number 100.
  ASSERT_TRUE(BuscarFacturaDuplicada("2015", kFacturaRecibida, "400000001", "100", serie, documento));
  EXPECT_EQ(TextoFacturaDuplicada(kFacturaRecibida, serie, documento),
            QStringLiteral("Existe una factura recibida con ese número en el documento A.9"));
  // The number compares as typed text; another period has its own numbers.
  EXPECT_FALSE(BuscarFacturaDuplicada("2015", kFacturaEmitida, "", "0100", serie, documento));
  // The supplier or customer is empty here, which the issued search accepts because it doesn't use
  // it.
  EXPECT_FALSE(BuscarFacturaDuplicada("2014", kFacturaEmitida, "", "100", serie, documento));
  EXPECT_FALSE(BuscarFacturaDuplicada("2015", kFacturaEmitida, "", "100' OR '1'='1", serie, documento));
}

TEST_P(CabeceraFactura, ConceptoPredefinidoPorCodigo) {
  // AB is also the beginning of ABCDE, so finding the right name for "*ab" shows that the whole
  // code is compared.
  Insertar(19, {"COD", "NOM"}, {"AB", "Alquiler de *"});
  Insertar(19, {"COD", "NOM"}, {"ABCDE", "Cinco letras"});
  QString nombre;
  ASSERT_TRUE(BuscarConceptoPredefinido(CodigoConceptoPredefinido(QStringLiteral("*ab")), nombre));
  // The asterisk inside the stored name comes back as it is; this search doesn't replace it.
  EXPECT_EQ(nombre, QStringLiteral("Alquiler de *"));
  ASSERT_TRUE(BuscarConceptoPredefinido(CodigoConceptoPredefinido(QStringLiteral("*abcdefgh")), nombre));
  EXPECT_EQ(nombre, QStringLiteral("Cinco letras"));
  // A failed search must leave the caller's text alone, so a known text is set first and checked
  // afterwards.
  nombre = QStringLiteral("sin tocar");
  EXPECT_FALSE(BuscarConceptoPredefinido(CodigoConceptoPredefinido(QStringLiteral("*zz")), nombre));
  EXPECT_EQ(nombre, QStringLiteral("sin tocar"));
}

// Only these tests need a database, so only they run once per engine; the tests above call the
// rules and the statement builder directly.
INSTANTIATE_TEST_SUITE_P(Motores, CabeceraFactura, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
