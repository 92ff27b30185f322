// The Modelo 390 XML design of 2009: a record holding every group once
// against its golden document, and the conditions the 2009 head and body
// write on (the monthly refund mark, the three rates of the deductions,
// module 2 of the first activity from box 304, the five pro-rata lines).

#include <gtest/gtest.h>

#include <QFileInfo>

#include "app/Aplicacion.h"
#include "platform/rtl/FormatoRegional.h"
#include "support/AplicacionPrueba.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/ValidacionXML.h"
#include "tax/data/Modelo390Comun.h"
#include "PruebaDiseno390.h"
#include "tax/data/vat/DisenoXML390.h"
#include "tax/data/ModelosPDF_XML.h"

namespace {

// Builds 2009 records cell by cell, turns each into the bytes of its XML document and checks the
// text. Registro2009 fills the fixed header of a company and then lays a list of values on it,
// each addressing a box, a number or a text through the offsets of N and T. One test fills the
// record broadly and compares the whole document with a golden file. The other runs a table of
// small records, looking for a run of consecutive lines and for lines that must be missing. Each
// case starts from a newly initialised record, so no cell carries over from another.
RegistroModelo390 Registro2009(const std::vector<TValor390>& Valores) {
  RegistroModelo390 r;
  // The initialiser has to run before any field is set. The 2009 design has its own, apart from
  // the InicializarModelo390 that the 2012 and 2014 tests start from.
  InicializarModelo390_2009(r);
  r.Ejercicio = 2009;
  r.TipodeEmpresa = ModelosPDF_XML::TiposdeEmpresa::tpJuridica;
  r.NIF = QStringLiteral("B12345674");
  r.RazonSocial = QStringLiteral("Distribuciones Alfa SL");
  r.Telefono = QStringLiteral("915551234");
  r.Poblacion = QStringLiteral("Madrid");
  // Dates are whole numbers in year, month, day order: 20100129 is 29 January 2010.
  r.FechaEmision = 20100129;
  PonerValores390(r, Valores);
  return r;
}

// Boxes, numbers and texts share one index in TValor390, told apart by an offset: a bare 7 is box
// 7, N(7) is number 7 and T(7) would be text 7. Dropping the wrapper fills another cell.
constexpr int N(int n) { return kN390 + n; }
constexpr int T(int n) { return kT390 + n; }

class Diseno390_2009 : public FDiseno390 {};

// Every group of the 2009 design once: the group of entities, the monthly
// refund register, each rate, a deduction group, the simplified regime
// with module 2 from box 304, an agricultural group, the shares, the
// settlements, the volume, the specific operations and all five pro-rata
// lines.
TEST_F(Diseno390_2009, UnRegistroConCadaGrupoEsElDoradoByteAByte) {
  // Some amounts tie together: 34, 36, 44 and 46 give 366.0 + 0.5 + 0.08 + 0.09 = 366.67 in box
  // 47, less 147.8 in 64 leaves 218.87 in 65, and 84 less 85 leaves 200 in 86. Boxes 304 and 534
  // hold different amounts, 650 and 999, so exchanging them between module 2 and the fifth
  // pro-rata line would change the bytes.
  const RegistroModelo390 r = Registro2009({
      {T(1), 0, "*"},     {T(85), 0, "*"},   {T(86), 0, "*"},    {T(88), 0, "0007"}, {T(89), 0, "*"},
      {T(84), 0, "A28000000"},
      {1, 100, ""},       {2, 4, ""},        {3, 200, ""},       {4, 14, ""},       {5, 1000, ""},
      {6, 160, ""},       {500, 50, ""},     {501, 2, ""},       {7, 10, ""},       {8, 0.4, ""},
      {13, 30, ""},       {14, 4.8, ""},     {21, 300, ""},      {22, 21, ""},      {27, 1000, ""},
      {28, 160, ""},      {29, -20, ""},     {30, -3.2, ""},     {31, 5, ""},       {32, 0.8, ""},
      {33, 2575, ""},     {34, 366.0, ""},   {35, 100, ""},      {36, 0.5, ""},     {43, 8, ""},
      {44, 0.08, ""},     {45, 9, ""},       {46, 0.09, ""},     {47, 366.67, ""},  {190, 100, ""},
      {191, 4, ""},       {194, 1000, ""},   {195, 128, ""},     {48, 1100, ""},    {49, 132, ""},
      {222, 40, ""},      {223, 2.8, ""},    {58, 40, ""},       {59, 2.8, ""},     {60, 70, ""},
      {61, 7, ""},        {62, 1, ""},       {63, 2, ""},        {522, 3, ""},      {64, 147.8, ""},
      {65, 218.87, ""},   {T(73), 0, "6521"}, {N(7), 2, ""},     {304, 650, ""},    {534, 999, ""},
      {540, 65, ""},      {N(20), 0.9, ""},  {T(77), 0, "A1"},   {585, 1200, ""},   {N(42), 2, ""},
      {74, 65, ""},       {79, 65, ""},      {80, 5, ""},        {82, 5, ""},       {83, 60, ""},
      {84, 218.87, ""},   {85, 18.87, ""},   {86, 200, ""},      {N(1), 100, ""},   {605, 218.87, ""},
      {92, 218.87, ""},   {94, 218.87, ""},  {95, 150, ""},      {97, 50, ""},      {99, 1200, ""},
      {103, 400, ""},     {107, 25, ""},     {108, 1575, ""},    {109, 300, ""},    {523, 12, ""},
      {T(46), 0, "Comercio al por menor"},   {T(55), 0, "471"},  {T(64), 0, "G"},   {N(47), 80, ""},
      {115, 1575, ""},    {116, 1260, ""},   {T(47), 0, "Segunda"}, {527, 10, ""},  {528, 20, ""},
      {T(48), 0, "Tercera"}, {529, 30, ""},  {606, 40, ""},      {T(49), 0, "Cuarta"}, {607, 50, ""},
      {608, 60, ""},      {T(50), 0, "Quinta"}, {609, 70, ""},   {T(68), 0, "E"},   {N(51), 25, ""},
  });
  const QByteArray bytes = Documento390(r, kDiseno390_2009);
  // No published schema of the design is at hand; once one is kept beside
  // the checkout, the golden document is validated against it.
  CompararConDorado(bytes, QStringLiteral("390-2009-completo.xml"), QStringLiteral("aeat/390/AEATIVA2009.xsd"));
}

// A case: the values set on an empty 2009 record of a company, and the
// lines of the document that must and must not appear, in order.
struct TCaso390_2009 {
  const char* nombre;
  std::vector<TValor390> valores;
  std::vector<const char*> seguidas;  // consecutive lines
  std::vector<const char*> ausentes;
};

// FDiseno390 is already a gtest fixture, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class Documento390_2009 : public Diseno390_2009, public testing::WithParamInterface<TCaso390_2009> {};

TEST_P(Documento390_2009, EscribeLoQueSusCondicionesPiden) {
  const TCaso390_2009& c = GetParam();
  const QStringList lineas = Lineas390(Documento390(Registro2009(c.valores), kDiseno390_2009));
  // Must end the test here, since last() below may not be called on an empty list.
  ASSERT_FALSE(lineas.isEmpty());
  EXPECT_EQ(lineas.last(), QStringLiteral("</AEATIVA2009>"));
  QStringList seguidas;
  for (const char* l : c.seguidas) seguidas << QString::fromUtf8(l);
  // An empty run means that the case only lists absences, as UnaXNoEsMarca does; first() would
  // have nothing to return.
  if (!seguidas.isEmpty()) {
    // The search stops at the first line equal to the start of the run, so a case has to open its
    // run with a line that does not occur earlier in the document.
    const qsizetype i = lineas.indexOf(seguidas.first());
    // A missing start gives -1, which mid() would not refuse, so the test ends here and names the
    // line it sought.
    ASSERT_GE(i, 0) << c.seguidas.front();
    // If the document ends too soon, mid() returns fewer lines and the comparison fails without
    // reading past the end.
    EXPECT_EQ(lineas.mid(i, seguidas.size()), seguidas);
  }
  // Whole lines are compared, not parts of them: forbidding Tipo in the fifth pro-rata case does
  // not forbid Tipo7 or another longer tag.
  for (const char* l : c.ausentes) EXPECT_FALSE(lineas.contains(QString::fromUtf8(l))) << l;
}

// Near misses sit next to the hits. A base of 200 in box 3 without a quota writes Tipo7 with a
// Cuota of 0.00, while a quota of 8 in box 2 without a base writes no Tipo4. Module 2 takes 650
// from box 304 and not 999 from 534; the fifth pro-rata line takes 80 from 534 and not 5 from 304.
// One asterisk marks the monthly refund; an X or two asterisks do not. The lambda passes nombre on
// unchanged, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, Documento390_2009,
    testing::Values(
        TCaso390_2009{"SinNadaSoloLiquidacionYResumen",
                      {},
                      {"</FechaDecla>", "<LiqAnual>", "</LiqAnual>", "<ResLiquidaciones>", "</ResLiquidaciones>",
                       "</AEATIVA2009>"},
                      {"<RegDevMensual />"}},
        TCaso390_2009{"LaMarcaDeDevolucionMensual",
                      {{T(1), 0, "*"}},
                      {"<RegDevMensual />", "</Devengo>"},
                      {}},
        TCaso390_2009{"UnaXNoEsMarca", {{T(1), 0, "X"}}, {}, {"<RegDevMensual />"}},
        TCaso390_2009{"DosAsteriscosNoSonMarca", {{T(1), 0, "**"}}, {}, {"<RegDevMensual />"}},
        TCaso390_2009{"ElGrupoSinNumeroNiMarcas",
                      {{T(85), 0, "*"}, {T(90), 0, "*"}},
                      {"<RegGrupoEntidades>", "<GrupoEntidades />", "<UltAutoliq_NO />", "</RegGrupoEntidades>"},
                      {"<NumGrupo>"}},
        TCaso390_2009{"SoloLaBaseDecideElTipo",
                      {{3, 200, ""}, {2, 8, ""}, {47, 22, ""}},
                      {"<RegOrdinario>", "<Tipo7>", "<BI>200.00</BI>", "<Cuota>0.00</Cuota>", "</Tipo7>",
                       "</RegOrdinario>", "<TotalCuotasIVA>22.00</TotalCuotasIVA>"},
                      {"<Tipo4>", "<Tipo8>", "<Tipo18>"}},
        TCaso390_2009{"LaDeduccionConSusTiposYTotal",
                      {{194, 1000, ""}, {195, 128, ""}, {48, 1000, ""}, {49, 128, ""}, {64, 128, ""}},
                      {"<RegGeneral>", "<Deducciones>", "<OpInterioresBienesServiciosCorrientes>", "<Tipo16>",
                       "<BI>1000.00</BI>", "<Cuota>128.00</Cuota>", "</Tipo16>", "<Total>", "<BI>1000.00</BI>",
                       "<Cuota>128.00</Cuota>", "</Total>", "</OpInterioresBienesServiciosCorrientes>",
                       "<SumDeducciones>128.00</SumDeducciones>", "</Deducciones>",
                       "<ResRegGeneral>0.00</ResRegGeneral>", "</RegGeneral>"},
                      {"<BaseImponibleyCuota>"}},
        TCaso390_2009{"LaRegularizacionSolaNoAbreElRegimenGeneral", {{522, 10, ""}}, {}, {"<RegGeneral>"}},
        TCaso390_2009{"ElAgricolaSoloConTipoX",
                      {{60, 70, ""}, {61, 7, ""}, {64, 7, ""}},
                      {"<ComRegAgricGanadPesca>", "<TipoX>", "<BI>70.00</BI>", "<Cuota>7.00</Cuota>", "</TipoX>",
                       "</ComRegAgricGanadPesca>", "<SumDeducciones>7.00</SumDeducciones>"},
                      {}},
        TCaso390_2009{"ElModulo2DeLaPrimeraActividadLeeLaCaja304",
                      {{T(73), 0, "6521"}, {N(7), 3, ""}, {304, 650, ""}, {534, 999, ""}, {74, 1, ""}},
                      {"<Modulo>", "<NumModulo>2</NumModulo>", "<Unidades>3.00</Unidades>",
                       "<Importe>650.00</Importe>", "</Modulo>"},
                      {"<Importe>999.00</Importe>"}},
        TCaso390_2009{"ElModulo2DeLaSegundaLeeSuCaja",
                      {{T(74), 0, "6522"}, {N(14), 1, ""}, {547, 40, ""}, {74, 1, ""}},
                      {"<NumModulo>2</NumModulo>", "<Unidades>1.00</Unidades>", "<Importe>40.00</Importe>"},
                      {}},
        TCaso390_2009{"ElAgricolaDelRegimenSimplificado",
                      {{T(81), 0, "B5"}, {589, 300, ""}, {599, 9, ""}, {75, 1, ""}},
                      {"<ActAgricGanadForest>", "<Codigo>B5</Codigo>", "<VolIngresos>300.00</VolIngresos>",
                       "<CuotasSoportadas>9.00</CuotasSoportadas>", "</ActAgricGanadForest>"},
                      {}},
        TCaso390_2009{"LaQuintaProrrataLeeLaCaja534",
                      {{T(50), 0, "Quinta"}, {609, 70, ""}, {534, 80, ""}, {304, 5, ""}},
                      {"<Pro>", "<Actividad>QUINTA                                  </Actividad>",
                       "<ImpOper>70.00</ImpOper>", "<ImpOperConDrchoDed>80.00</ImpOperConDrchoDed>",
                       "<Porc>0.00</Porc>", "</Pro>", "</Prorratas>"},
                      {"<Tipo>", "<CNAE>000</CNAE>"}},
        TCaso390_2009{"LaTerceraProrrataLeeLa606",
                      {{T(48), 0, "Tercera"}, {529, 30, ""}, {606, 40, ""}},
                      {"<ImpOper>30.00</ImpOper>", "<ImpOperConDrchoDed>40.00</ImpOperConDrchoDed>"},
                      {}},
        TCaso390_2009{"SinTextoDeActividadNoHayProrratas", {{115, 100, ""}, {116, 90, ""}}, {}, {"<Prorratas>"}},
        TCaso390_2009{"SinPorcentajesNoHayAdministraciones",
                      {{605, 100, ""}, {92, 100, ""}},
                      {},
                      {"<Administraciones>"}},
        TCaso390_2009{"SinCaja108NoHayVolumen", {{99, 100, ""}}, {}, {"<VolOperaciones>"}},
        TCaso390_2009{"LosPeriodosFueraDeGrupos",
                      {{95, 150, ""}, {98, 20, ""}},
                      {"<ResLiquidaciones>", "<PerNoRegGrupos>", "<TotIngresosIVA>150.00</TotIngresosIVA>",
                       "<ImporteADevolverUltimoPeriodo>20.00</ImporteADevolverUltimoPeriodo>", "</PerNoRegGrupos>",
                       "</ResLiquidaciones>"},
                      {}},
        TCaso390_2009{"NoHayGruposDeducibles",
                      {{155, 10, ""}, {172, 10, ""}, {189, 10, ""}},
                      {},
                      {"<IVADeducibleGrupo1>", "<IVADeducibleGrupo2>", "<IVADeducibleGrupo3>"}}),
    [](const testing::TestParamInfo<TCaso390_2009>& i) { return std::string(i.param.nombre); });

}  // namespace
