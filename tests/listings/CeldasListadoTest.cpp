// The text of a listing's cells by value kind and currency, the column of
// a printed control, and the description of a joined code looked up row
// by row with one, two and three keys, once per run and code.

#include <gtest/gtest.h>

#include <QObject>
#include <limits>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "support/RegistrosPrueba.h"
#include "listings/data/CeldasListado.h"
#include "listings/data/Informe.h"
#include "listings/data/PlantillaReport.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/ClientDataSet.h"

namespace {

struct TCasoTipo {
  const char* Nombre;
  // The definition of a listing line as marks in braces, each followed by its value. In these
  // cases {9} is the kind of value, {8} a width, an option list or a display mode depending on the
  // kind, and {34} the decimals to round to.
  const char* Linea;
  const char* Valor;
  bool Total;
  TMonedaInforme Moneda;
  const char* Texto;
};

class TextoPorTipo : public ::testing::TestWithParam<TCasoTipo> {
 protected:
  void SetUp() override {
    a.Moneda = MoEuros;
    // The "Opcion" case reads this entry: list 3 comes from its {8} mark and entry 2 from the
    // value.
    a.Opciones[3][2] = "Trimestral";
  }
  // TextoSegunTipo receives no application, so the currency and options set above reach it through
  // this object, which must be alive during the call.
  TAplicacion a;
};

TEST_P(TextoPorTipo, ComoLoMuestraElListado) {
  const TCasoTipo& c = GetParam();
  EXPECT_EQ(TextoSegunTipo(QString::fromUtf8(c.Linea), QString::fromUtf8(c.Valor), c.Total, c.Moneda),
            QString::fromUtf8(c.Texto));
}

// Codes with {8}5 are filled with zeros or cut to five characters, while {8}99 blanks a zero
// except in totals. Halves round away from zero, 2,345 to 2,35 and -2,25 to -2,3. Hours come as
// minutes: 125 is 2 * 60 + 5, shown as 02:05h, and the hours may pass 99. Pesetas convert at
// 166,386 per euro, so 1663,86 gives 10,00.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoPorTipo,
    ::testing::Values(
        TCasoTipo{"CodigoRelleno", "{9}2{8}5", "12", false, MiDefecto, "00012"},
        TCasoTipo{"CodigoCortado", "{9}2{8}5", "1234567", false, MiDefecto, "12345"},
        TCasoTipo{"CodigoCeroEnBlanco", "{9}2{8}99", "0", false, MiDefecto, ""},
        TCasoTipo{"CodigoSinRelleno", "{9}2{8}99", "7", false, MiDefecto, "7"},
        TCasoTipo{"CodigoCeroSinMarca", "{9}10", "0", false, MiDefecto, "0"},
        TCasoTipo{"NumeroRedondeado", "{9}3{34}2", "2,345", false, MiDefecto, "2,35"},
        TCasoTipo{"NumeroNegativoRedondeado", "{9}15{34}1", "-2,25", false, MiDefecto, "-2,3"},
        TCasoTipo{"NumeroComoLlega", "{9}3", "1234,5", false, MiDefecto, "1234,5"},
        TCasoTipo{"NumeroCeroEnBlanco", "{9}3{8}99", "0", false, MiDefecto, ""},
        TCasoTipo{"Fecha", "{9}4", "20150209", false, MiDefecto, "09/02/2015"},
        TCasoTipo{"FechaVacia", "{9}4", "0", false, MiDefecto, ""},
        TCasoTipo{"Opcion", "{9}6{8}3", "2", false, MiDefecto, "Trimestral"},
        TCasoTipo{"OpcionCero", "{9}6{8}3", "0", false, MiDefecto, ""},
        TCasoTipo{"Horas", "{9}8", "125", false, MiDefecto, "02:05h"},
        TCasoTipo{"CienHoras", "{9}8", "6005", false, MiDefecto, "100:05h"},
        TCasoTipo{"HorasCero", "{9}8{8}0", "0", false, MiDefecto, "00:00h"},
        TCasoTipo{"HorasCeroEnBlanco", "{9}8{8}99", "0", false, MiDefecto, ""},
        TCasoTipo{"AnoMes", "{9}9", "201403", false, MiDefecto, "03/2014"},
        TCasoTipo{"AnoMesCero", "{9}9", "0", false, MiDefecto, "0"},
        TCasoTipo{"AnoMesCeroEnBlanco", "{9}9{8}99", "0", false, MiDefecto, ""},
        TCasoTipo{"ImporteEuros", "{9}14", "1234,5", false, MiEuros, "1.234,50"},
        TCasoTipo{"ImporteNegativo", "{9}14", "-1234,5", false, MiDefecto, "-1.234,50"},
        TCasoTipo{"ImporteCero", "{9}14", "0", false, MiDefecto, "0,00"},
        TCasoTipo{"ImporteCeroEnBlanco", "{9}14{8}99", "0", false, MiDefecto, ""},
        TCasoTipo{"TotalCeroSeImprime", "{9}14{8}99", "0", true, MiDefecto, "0,00"},
        TCasoTipo{"ImporteVacio", "{9}14", "", false, MiDefecto, ""},
        TCasoTipo{"PesetasAEuros", "{9}14", "1663,86", false, MiaEuros, "10,00"},
        TCasoTipo{"PesetasSinFormatoEnEuros", "{9}14", "1234,5", false, MiPesetas, "1234,5"},
        TCasoTipo{"ImporteRedondeadoAntes", "{9}14{34}1", "1234,56", false, MiDefecto, "1.234,60"},
        TCasoTipo{"Texto", "{9}1{8}99", "0", false, MiDefecto, "0"},
        TCasoTipo{"OtroTipo", "{9}7", "abc", false, MiDefecto, "abc"}),
    [](const ::testing::TestParamInfo<TCasoTipo>& i) { return std::string(i.param.Nombre); });

// The company's currency decides the format: pesetas get thousands separators and no decimals
// here, while the euro company above leaves a peseta amount as it came.
TEST(TextoPorTipo, PesetasEnUnaEmpresaDePesetas) {
  TAplicacion a;
  a.Moneda = MoPesetas;
  EXPECT_EQ(TextoSegunTipo("{9}14", "1234567", false, MiPesetas), "1.234.567");
}

// A field's raw text: whole numbers and texts as the general conversion
// writes them, across signs, widths and the limits.
TEST(TextoValorCrudo, EnterosYTextosComoLaConversionGeneral) {
  // The lowest values matter because they have no positive counterpart, so a conversion that
  // simply changes the sign would overflow on them.
  QList<QVariant> valores = {QVariant(0), QVariant(-1), QVariant(qint64(0)), QVariant(std::numeric_limits<int>::min()),
                             QVariant(std::numeric_limits<qint64>::min()), QVariant(std::numeric_limits<qint64>::max()),
                             QVariant(QString()), QVariant(QStringLiteral(" 430.1 ")), QVariant(QStringLiteral("ñ"))};
  qint64 x = 1;
  // Powers of two with their neighbours cover every length of number. The last one used is 2 to
  // the 61st, and the final doubling still fits in 64 bits. The int copy keeps the low 32 bits, so
  // it turns negative at 2 to the 31st and is zero from there on.
  for (int i = 0; i < 62; ++i, x *= 2) valores << QVariant(x) << QVariant(-x) << QVariant(x - 1) << QVariant(int(x));
  // A run of eight-digit integers, the form in which dates are stored.
  for (int d = 20150101; d < 20150101 + 400; ++d) valores << QVariant(d);
  // QVariant::toString is the reference: TextoValorCrudo must give the same text for every value.
  for (const QVariant& v : valores) EXPECT_EQ(TextoValorCrudo(v), v.toString()) << v.toString().toStdString();
}

TEST(ColumnaDeControl, LasExpresionesPorSusDosUltimasCifras) {
  TCeldaReport c;
  c.Clase = TClaseCelda::Expresion;
  // The hundreds and thousands of an expression's tag do not count towards its column: 105 and
  // 1105 both leave 5. A label's tag is taken whole, so 205 stays 205.
  c.Tag = 105;
  EXPECT_EQ(ColumnaDeControl(c), 5);
  c.Tag = 1105;
  EXPECT_EQ(ColumnaDeControl(c), 5);
  c.Clase = TClaseCelda::Etiqueta;
  c.Tag = 205;
  EXPECT_EQ(ColumnaDeControl(c), 205);
}

// ------------------------------------------------ descriptions row by row

class DescripcionFilaAFila : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<registros_prueba::TEmpresaPrueba>(GetParam());
    // Code 430000002 exists and 430000001 does not, which gives the look-ups one code to find and
    // one to miss.
    e->Sql("INSERT INTO EMP1430 (COD,NOM,TIP) VALUES (?,?,?)", {430000002, "Cliente dos", 1});
    e->Sql("INSERT INTO EMP1006 (EJE,COD,NUM,IMP,CON) VALUES (?,?,?,?,?)", {2024, "A1", 7, 12.5, "Asiento siete"});
    datos.AddFieldDef("COD", ftInteger);
    datos.AddFieldDef("SUB", ftString, 10);
    datos.AddFieldDef("NUM", ftInteger);
    datos.CreateDataSet();
    datos.Insert();
    // Fields are set by their index, in the order they were defined above: COD, SUB, NUM.
    datos.FijarValorCampo(0, 430000001);
    datos.FijarValorCampo(1, "A1");
    datos.FijarValorCampo(2, 7);
    datos.Post();
    // The report reads the other keys of a look-up from the current row of this table, so the row
    // is posted before the run is opened.
    informe.FicheroDataSet = &datos;
    informe.AbrirDatos(QString());
  }
  // Prints one data cell against a one-line design; tag 1 selects that line. The report is the
  // fixture's, so descriptions already looked up carry over from one call to the next within a
  // test.
  QString Imprimir(const QString& linea, const QString& valor) {
    informe.DisenoListado = {linea};
    TBandaReport banda;
    TCeldaReport celda;
    celda.Clase = TClaseCelda::Dato;
    celda.Tag = 1;
    QString v = valor;
    QObject emisor;
    ImprimirCeldaListado(informe, banda, celda, v, emisor);
    return v;
  }
  std::unique_ptr<registros_prueba::TEmpresaPrueba> e;
  // Declared before the report, which holds a pointer to it, so that it is destroyed after it.
  TClientDataSet datos;
  TInforme informe;
};

TEST_P(DescripcionFilaAFila, CodigoInexistente) {
  // {13} names the file to search and {14} the column to show. With {8}99 the description replaces
  // the code; with {8}0 it follows it.
  EXPECT_EQ(Imprimir("{4}COD{9}2{8}99{13}430{14}NOM", "430000001"), "Inexistente");
  EXPECT_EQ(Imprimir("{4}COD{9}2{8}0{13}430{14}NOM", "430000001"), "430000001 Inexistente");
  EXPECT_EQ(Imprimir("{4}COD{9}2{8}0{13}430{14}NOM", "430000002"), "430000002 Cliente dos");
  EXPECT_EQ(Imprimir("{4}COD{9}2{8}99{13}430{14}NOM", "430000002"), "Cliente dos");
  // An integer description in digits; an empty or zero code is not looked up.
  EXPECT_EQ(Imprimir("{4}COD{9}2{13}430{14}TIP", "430000002"), "430000002 1");
  EXPECT_EQ(Imprimir("{4}COD{9}2{8}99{13}430{14}NOM", "0"), "");
  EXPECT_EQ(Imprimir("{4}COD{9}1{13}430{14}NOM", ""), "");
}

TEST_P(DescripcionFilaAFila, ClavesLiteralYDeLaFila) {
  // A literal first key, then the row's field of the line.
  EXPECT_EQ(Imprimir("{4}SUB{9}1{13}6{14}CON{15}_2024", "A1"), "A1 Asiento siete");
  // The underscore marks a literal key, here the year, and the cell's own field gives the second.
  // There is no row for 2023, so the code is kept and the description reads Inexistente.
  EXPECT_EQ(Imprimir("{4}SUB{9}1{13}6{14}CON{15}_2023", "A1"), "A1 Inexistente");
  // Three keys: the literal, the row's tag-20 field and the line's field;
  // a real description with thousands separators.
  EXPECT_EQ(Imprimir("{4}NUM{9}1{8}99{13}6{14}IMP{15}_2024{20}SUB", "7"), "12,5");
  // A field the row lacks reaches the run.
  EXPECT_THROW(Imprimir("{4}SUB{9}1{13}6{14}CON{15}EJE", "A1"), ErrorBaseDatos);
}

TEST_P(DescripcionFilaAFila, CadaCodigoSeBuscaUnaVezPorListado) {
  TConexionBD* c = e->bd->Conexion();
  const QString linea = QStringLiteral("{4}COD{9}2{8}0{13}430{14}NOM");
  // The connection counts the statements it runs, which reveals whether a description was read
  // again or remembered.
  const int antes = c->SentenciasEjecutadas;
  EXPECT_EQ(Imprimir(linea, "430000002"), "430000002 Cliente dos");
  EXPECT_EQ(Imprimir(linea, "430000001"), "430000001 Inexistente");
  const int primeras = c->SentenciasEjecutadas;
  EXPECT_GT(primeras, antes);
  // The same codes again in the run: found and missing, read no more.
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(Imprimir(linea, "430000002"), "430000002 Cliente dos");
    EXPECT_EQ(Imprimir(linea, "430000001"), "430000001 Inexistente");
  }
  // A hundred more prints, half of them of a missing code, run no statement: a failed look-up is
  // remembered like a successful one.
  EXPECT_EQ(c->SentenciasEjecutadas, primeras);
  // A description of another column of the same code is its own look-up.
  EXPECT_EQ(Imprimir("{4}COD{9}2{13}430{14}TIP", "430000002"), "430000002 1");
  // The next run reads them afresh: a name changed meanwhile shows.
  e->Sql("UPDATE EMP1430 SET NOM=? WHERE COD=?", {"Cliente 2", 430000002});
  // The table has already changed, but the run in progress keeps the name it read first. Opening
  // the data again discards it.
  EXPECT_EQ(Imprimir(linea, "430000002"), "430000002 Cliente dos");
  informe.AbrirDatos(QString());
  EXPECT_EQ(Imprimir(linea, "430000002"), "430000002 Cliente 2");
}

INSTANTIATE_TEST_SUITE_P(Motores, DescripcionFilaAFila, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

TEST(ManejadorCeldas, TotalesYLineasPasanPorLosEventos) {
  TAplicacion a;
  // With pesetas the amount column shows whole numbers, so the totals below read 0 and not 0,00.
  a.Moneda = MoPesetas;
  TInforme informe;
  informe.DisenoListado = {"{4}COD{9}2{8}4", "{4}IMP{9}14{1}4{25}*"};
  QList<int> totales, lineas;
  // The handlers receive the text by reference and may replace it. This one does so for tag 202
  // alone, so the other totals show what the listing itself produced.
  informe.OnListaTotales = [&](QObject* s, QString& v) {
    // The same sender object serves every cell, so the tag it carries must be updated before each
    // event for the handler to tell the cells apart.
    totales << EtiquetaEmisor(s);
    if (EtiquetaEmisor(s) == 202) v = "7";
  };
  informe.OnListaLinea = [&](QObject* s, QString& v) {
    lineas << EtiquetaEmisor(s);
    v += "!";
  };
  QObject emisor;
  TBandaReport banda;
  auto imprimir = [&](TClaseCelda clase, int tag, QString v) {
    TCeldaReport c;
    c.Clase = clase;
    c.Tag = tag;
    ImprimirCeldaListado(informe, banda, c, v, emisor);
    return v;
  };
  // A total with no formula reads "0", then goes by its column's kind.
  EXPECT_EQ(imprimir(TClaseCelda::Expresion, 102, ""), "0");
  // The text that comes with an expression is discarded: abc also gives 0. Tag 1102 belongs to
  // column 2, like 102.
  EXPECT_EQ(imprimir(TClaseCelda::Expresion, 1102, "abc"), "0");
  // A data cell formatted first, then seen by OnListaLinea.
  EXPECT_EQ(imprimir(TClaseCelda::Dato, 1, "12"), "0012!");
  // A total label (tag over 200) goes by OnListaTotales only.
  EXPECT_EQ(imprimir(TClaseCelda::Etiqueta, 202, " "), "7");
  // The handlers do not overlap: expressions and total labels reach the totals event in printing
  // order, and the data cell reaches the line event alone.
  EXPECT_EQ(totales, QList<int>({102, 1102, 202}));
  EXPECT_EQ(lineas, QList<int>({1}));
}

}  // namespace
