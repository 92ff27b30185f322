// The Modelo 390 XML designs of 2004 to 2008: one record holding every
// group once against the golden document of each design (2008, 2006-2007,
// 2005, 2004), so that what the tables tell apart shows in the bytes; what
// sets 2008 apart from 2009 (the exporters' register in the head, the group
// of entities without the last return marks, deduction groups with their
// Total only, the flat summary of the settlements, module 2 of the first
// activity in box 534 and nine pro-rata lines); what 2006-2007 lacks (the
// intra-group operations, box 522's regularisation and box 523) and where
// it reads pro-rata lines 3 to 5 (boxes 519 to 524); and the 2005 and 2004
// volume and specific operations, insolvency names, module numbers and
// headings.

#include <gtest/gtest.h>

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

// Builds the record the tests of all these designs share: the initialiser of the fiscal year, then
// a fixed company head, and the values of the test last, so that they are laid over a record that
// is already complete.
RegistroModelo390 Registro2008(const std::vector<TValor390>& Valores, int Ejercicio = 2008) {
  RegistroModelo390 r;
  // The year picks the initialiser by ranges: 2003 falls into that of 2004, and 2006 and 2007
  // share one. The year passed in is stored afterwards, so a record of 2003 keeps 2003 although it
  // was initialised as 2004.
  if (Ejercicio <= 2004)
    InicializarModelo390_2004(r);
  else if (Ejercicio == 2005)
    InicializarModelo390_2005(r);
  else if (Ejercicio <= 2007)
    InicializarModelo390_2006(r);
  else
    InicializarModelo390_2008(r);
  r.Ejercicio = Ejercicio;
  r.Administracion = 28600;
  r.TipodeEmpresa = ModelosPDF_XML::TiposdeEmpresa::tpJuridica;
  r.NIF = QStringLiteral("B12345674");
  r.RazonSocial = QStringLiteral("Distribuciones Alfa SL");
  r.Telefono = QStringLiteral("915551234");
  r.Poblacion = QStringLiteral("Madrid");
  // The issue date is the same for every fiscal year, so two records that differ in their year
  // differ in nothing else of the head. The comparison of 2006 with 2007 counts on this.
  r.FechaEmision = 20090129;
  PonerValores390(r, Valores);
  return r;
}

// A TValor390 carries a single number for boxes, numbers and texts alike, and the offsets keep the
// three apart: {64, 138.8, ""} sets box 64, while {T(64), 0, "G"} sets text 64. N does the same
// for the numbers.
constexpr int N(int n) { return kN390 + n; }
constexpr int T(int n) { return kT390 + n; }

// Adds nothing to FDiseno390 but a name of its own; the parameterised fixtures of these designs
// derive from it.
class Diseno390_2008 : public FDiseno390 {};

// Every group of the designs once: the exporters' register, the group of
// entities, each rate, the intra-group operations, three deduction groups,
// the simplified regime, the shares, the settlements with the refunds of the
// exporters' register, the volume, the specific operations and all nine
// pro-rata lines with every box the designs read them from.
const std::vector<TValor390>& Completo() {
  // Built on the first call and shared by reference from then on. Boxes that one design reads in
  // place of another hold different values, so a mix-up changes the bytes: box 304 holds 999 and
  // box 534 holds 650, box 606 holds 4 and box 520 holds 20, box 609 holds 7 and box 523 holds 12.
  // A new value should keep such pairs distinct. Box 522 is listed twice with the same 3, so the
  // order in which the two are applied does not matter.
  static const std::vector<TValor390> v{
      {T(1), 0, "*"},     {T(85), 0, "*"},   {T(86), 0, "*"},    {T(88), 0, "0007"}, {T(89), 0, "*"},
      {T(82), 0, "*"},    {T(84), 0, "A28000000"},
      {1, 100, ""},       {2, 4, ""},        {3, 200, ""},       {4, 14, ""},       {5, 1000, ""},
      {6, 160, ""},       {21, 300, ""},     {22, 21, ""},       {27, 1000, ""},    {28, 160, ""},
      {33, 2600, ""},     {34, 359, ""},     {35, 100, ""},      {36, 0.5, ""},     {47, 359.5, ""},
      {190, 100, ""},     {191, 4, ""},      {194, 1000, ""},    {195, 128, ""},    {48, 1100, ""},
      {49, 132, ""},      {58, 40, ""},      {59, 2.8, ""},      {62, 1, ""},       {522, 3, ""},
      {64, 138.8, ""},    {65, 220.7, ""},   {T(73), 0, "6521"}, {N(7), 2, ""},     {534, 650, ""},
      {304, 999, ""},     {540, 65, ""},     {74, 65, ""},       {79, 65, ""},      {83, 65, ""},
      {84, 220.7, ""},    {85, 20.7, ""},    {86, 200, ""},      {N(1), 100, ""},   {605, 220.7, ""},
      {92, 220.7, ""},    {94, 220.7, ""},   {95, 150, ""},      {96, 30, ""},      {97, 50, ""},
      {98, 10, ""},       {99, 1300, ""},    {103, 400, ""},     {108, 1700, ""},   {109, 300, ""},
      {T(46), 0, "Primera"}, {T(55), 0, "471"}, {T(64), 0, "G"}, {N(47), 80, ""},   {115, 1700, ""},
      {116, 1360, ""},    {T(47), 0, "Segunda"}, {517, 1, ""},   {518, 2, ""},      {T(48), 0, "Tercera"},
      {519, 3, ""},       {606, 4, ""},      {T(49), 0, "Cuarta"}, {607, 5, ""},    {608, 6, ""},
      {T(50), 0, "Quinta"}, {609, 7, ""},    {524, 8, ""},       {T(51), 0, "Sexta"}, {525, 9, ""},
      {526, 10, ""},      {T(52), 0, "Septima"}, {527, 11, ""},  {528, 12, ""},     {T(53), 0, "Octava"},
      {529, 13, ""},      {530, 14, ""},     {T(54), 0, "Novena"}, {531, 15, ""},   {532, 16, ""},
      {T(72), 0, "E"},    {N(55), 25, ""},    {500, 50, ""},     {501, 2, ""},      {512, 50, ""},
      {513, 2, ""},       {520, 20, ""},     {521, 4, ""},       {522, 3, ""},      {523, 12, ""},
      {230, 5, ""},       {226, 60, ""},     {110, 70, ""},      {112, 80, ""},     {31, 5, ""},
      {32, 0.8, ""},      {T(74), 0, "653.2 b"}, {N(13), 1, ""}, {546, 40, ""},
  };
  return v;
}

// One golden case. The year and the design are separate fields because a design can serve more
// than one year: the case of 2007 uses kDiseno390_2006.
struct TDorado390 {
  const char* Nombre;
  int Ejercicio;
  const TDiseno390* Diseno;
  const char* Fichero;
};

// GoogleTest finds this overload by the type of the parameter and prints the case by its name.
// Without it a struct is dumped as raw bytes, which here would be the pointers it holds.
void PrintTo(const TDorado390& Caso, std::ostream* Salida) { *Salida << Caso.Nombre; }

// The base fixture is not parameterised, so the parameter comes in through WithParamInterface
// beside it. The other parameterised fixtures here are put together in the same way.
class Dorado390Hasta2008 : public Diseno390_2008, public testing::WithParamInterface<TDorado390> {};

TEST_P(Dorado390Hasta2008, UnRegistroConCadaGrupoEsElDoradoByteAByte) {
  // The cases share one list of values, so the golden documents differ by the year, its
  // initialiser and the tables of the design, not by their input. A change to Completo() therefore
  // touches all four golden documents.
  const RegistroModelo390 r = Registro2008(Completo(), GetParam().Ejercicio);
  const QByteArray bytes = Documento390(r, *GetParam().Diseno);
  CompararConDorado(bytes, QLatin1String(GetParam().Fichero));
}

// 2006 has no golden document of its own. It is covered through the one of 2007, by the test that
// compares both years.
INSTANTIATE_TEST_SUITE_P(Disenos, Dorado390Hasta2008,
                         testing::Values(TDorado390{"De2008", 2008, &kDiseno390_2008, "390-2008-completo.xml"},
                                         TDorado390{"De2007", 2007, &kDiseno390_2006, "390-2007-completo.xml"},
                                         TDorado390{"De2005", 2005, &kDiseno390_2005, "390-2005-completo.xml"},
                                         TDorado390{"De2004", 2004, &kDiseno390_2004, "390-2004-completo.xml"}),
                         [](const testing::TestParamInfo<TDorado390>& i) { return std::string(i.param.Nombre); });

// 2006 and 2007 share the design: only the root and the year differ.
TEST_F(Diseno390_2008, El2006YEl2007SoloDifierenEnElAno) {
  QString a = QString::fromUtf8(Documento390(Registro2008(Completo(), 2006), kDiseno390_2006));
  const QString b = QString::fromUtf8(Documento390(Registro2008(Completo(), 2007), kDiseno390_2006));
  // Makes sure that the first document really carries its own year. Without this check the
  // replacement below could find nothing to replace, and two documents with the root of 2007 would
  // pass as equal.
  ASSERT_TRUE(a.contains(QStringLiteral("<AEATIVA2006>")));
  // Replaces each "2006" in the text, not just the one in the root, so the values of Completo()
  // must not contain these digits: they would be changed on one side of the comparison and not on
  // the other.
  a.replace(QStringLiteral("2006"), QStringLiteral("2007"));
  EXPECT_EQ(a, b);
}

// A case: the values set on an empty 2008 record of a company, and the
// lines of the document that must and must not appear, in order.
struct TCaso390_2008 {
  const char* nombre;
  std::vector<TValor390> valores;
  // These lines must follow one another in the document with nothing in between. An empty list
  // skips this check and leaves the closing root tag and the absent lines.
  std::vector<const char*> seguidas;  // consecutive lines
  // Compared with whole lines and not with parts of them: "<Pro>" does not match "<Prorratas>",
  // and an amount listed here excludes that amount alone, not its tag with another value.
  std::vector<const char*> ausentes;
};

class Documento390_2008 : public Diseno390_2008, public testing::WithParamInterface<TCaso390_2008> {};

// Each case fills an otherwise empty record of 2008, so a group that shows up was opened by the
// values of the case. The closing root tag is checked in all of them, which also catches a
// document cut short.
TEST_P(Documento390_2008, EscribeLoQueSusCondicionesPiden) {
  const TCaso390_2008& c = GetParam();
  const QStringList lineas = Lineas390(Documento390(Registro2008(c.valores), kDiseno390_2008));
  ASSERT_FALSE(lineas.isEmpty());
  EXPECT_EQ(lineas.last(), QStringLiteral("</AEATIVA2008>"));
  QStringList seguidas;
  for (const char* l : c.seguidas) seguidas << QString::fromUtf8(l);
  if (!seguidas.isEmpty()) {
    // Looks up the first place where the opening line of the run occurs and compares from there. A
    // tag that repeats, such as "<Modulo>", is therefore checked at its first occurrence alone, so
    // a new case should begin its run with a line that occurs first where it is wanted.
    const qsizetype i = lineas.indexOf(seguidas.first());
    // Stops the test with the name of the missing line. Going on would take the slice from
    // position -1 and report a confusing difference.
    ASSERT_GE(i, 0) << c.seguidas.front();
    EXPECT_EQ(lineas.mid(i, seguidas.size()), seguidas);
  }
  for (const char* l : c.ausentes) EXPECT_FALSE(lineas.contains(QString::fromUtf8(l))) << l;
}

// Several cases set boxes that must not be read. The deduction case fills 190, 191, 194 and 195,
// yet just the total from boxes 48 and 49 is written, 1000.00 and 128.00. The module case puts 999
// in box 304 and 650 in box 534, and module 2 must show 650.00. Box 524 without a fifth activity
// opens no pro-rata. The sixth activity alone becomes the first "<Pro>" written, with its text in
// capitals and padded with spaces, and a percentage of 0.00 that no value set.
INSTANTIATE_TEST_SUITE_P(
    Casos, Documento390_2008,
    testing::Values(
        TCaso390_2008{"SinNadaSoloLiquidacionYResumen",
                      {},
                      {"</FechaDecla>", "<LiqAnual>", "</LiqAnual>", "<ResLiquidaciones>", "</ResLiquidaciones>",
                       "</AEATIVA2008>"},
                      {"<RegExportadores />", "<RegDevMensual />"}},
        TCaso390_2008{"LaMarcaEsDelRegistroDeExportadores",
                      {{T(1), 0, "*"}},
                      {"<RegExportadores />", "</Devengo>"},
                      {"<RegDevMensual />"}},
        TCaso390_2008{"ElGrupoSinUltimaAutoliquidacion",
                      {{T(85), 0, "*"}, {T(89), 0, "*"}, {T(90), 0, "*"}},
                      {"<RegGrupoEntidades>", "<GrupoEntidades />", "</RegGrupoEntidades>"},
                      {"<UltAutoliq_SI />", "<UltAutoliq_NO />"}},
        TCaso390_2008{"LaDeduccionSoloConSuTotal",
                      {{190, 7, ""}, {191, 7, ""}, {194, 1000, ""}, {195, 128, ""}, {48, 1000, ""}, {49, 128, ""},
                       {64, 128, ""}},
                      {"<Deducciones>", "<OpInterioresBienesServiciosCorrientes>", "<Total>", "<BI>1000.00</BI>",
                       "<Cuota>128.00</Cuota>", "</Total>", "</OpInterioresBienesServiciosCorrientes>",
                       "<SumDeducciones>128.00</SumDeducciones>"},
                      {"<Tipo4>", "<Tipo16>"}},
        TCaso390_2008{"LaCaja524SinQuintaActividadNoSeEscribe", {{524, 8, ""}}, {}, {"<Prorratas>", "<Pro>"}},
        TCaso390_2008{"LasDevolucionesDelRegistroDeExportadores",
                      {{96, 30, ""}},
                      {"<ResLiquidaciones>", "<TotDevIVA_SP_RegExpyOPEconom>30.00</TotDevIVA_SP_RegExpyOPEconom>",
                       "</ResLiquidaciones>"},
                      {"<PerNoRegGrupos>", "<TotDevIVA_SP_RegDevMensual>"}},
        TCaso390_2008{"LaSextaProrrataSinLasCincoPrimeras",
                      {{T(51), 0, "Sexta"}, {525, 9, ""}, {526, 10, ""}},
                      {"<Prorratas>", "<Pro>", "<Actividad>SEXTA                                   </Actividad>",
                       "<ImpOper>9.00</ImpOper>", "<ImpOperConDrchoDed>10.00</ImpOperConDrchoDed>", "<Porc>0.00</Porc>",
                       "</Pro>", "</Prorratas>"},
                      {"<CNAE>000</CNAE>"}},
        TCaso390_2008{"ElModulo2DeLaPrimeraActividadLeeLaCaja534",
                      {{T(73), 0, "6521"}, {N(7), 3, ""}, {534, 650, ""}, {304, 999, ""}, {74, 1, ""}},
                      {"<Modulo>", "<NumModulo>2</NumModulo>", "<Unidades>3.00</Unidades>",
                       "<Importe>650.00</Importe>", "</Modulo>"},
                      {"<Importe>999.00</Importe>"}}),
    [](const testing::TestParamInfo<TCaso390_2008>& i) { return std::string(i.param.nombre); });

// The design of 2006-2007 reuses the case type of 2008, since a case names neither a year nor a
// design; the test body supplies both.
class Documento390_2006 : public Diseno390_2008, public testing::WithParamInterface<TCaso390_2008> {};

TEST_P(Documento390_2006, EscribeLoQueSusCondicionesPiden) {
  const TCaso390_2008& c = GetParam();
  // The record is of 2007 and the design is kDiseno390_2006, so the closing tag AEATIVA2007
  // expected below shows that the root takes the year of the record here.
  const QStringList lineas = Lineas390(Documento390(Registro2008(c.valores, 2007), kDiseno390_2006));
  ASSERT_FALSE(lineas.isEmpty());
  EXPECT_EQ(lineas.last(), QStringLiteral("</AEATIVA2007>"));
  QStringList seguidas;
  for (const char* l : c.seguidas) seguidas << QString::fromUtf8(l);
  if (!seguidas.isEmpty()) {
    const qsizetype i = lineas.indexOf(seguidas.first());
    ASSERT_GE(i, 0) << c.seguidas.front();
    EXPECT_EQ(lineas.mid(i, seguidas.size()), seguidas);
  }
  for (const char* l : c.ausentes) EXPECT_FALSE(lineas.contains(QString::fromUtf8(l))) << l;
}

// The pro-rata cases put ten times the value in the box that must not be read: the fifth activity
// has 7 in box 523 and 70 in box 609, and must show 7.00. In the first case boxes 500, 501, 512,
// 513 and 522 are filled, yet the total of 6.00 comes straight after the ordinary regime and the
// sum of 4.00 straight after "<Deducciones>", so none of them leaves a line between. Box 110 alone
// opens no group here, whereas in the design of 2005 it does.
INSTANTIATE_TEST_SUITE_P(
    Casos, Documento390_2006,
    testing::Values(
        TCaso390_2008{"SinIntragrupoNiRegularizacionPorProrrata",
                      {{1, 100, ""}, {2, 4, ""}, {500, 50, ""}, {501, 2, ""}, {47, 6, ""}, {512, 10, ""},
                       {513, 1, ""}, {522, 3, ""}, {64, 4, ""}},
                      {"<RegOrdinario>", "<Tipo4>", "<BI>100.00</BI>", "<Cuota>4.00</Cuota>", "</Tipo4>",
                       "</RegOrdinario>", "<TotalCuotasIVA>6.00</TotalCuotasIVA>", "</BaseImponibleyCuota>",
                       "<Deducciones>", "<SumDeducciones>4.00</SumDeducciones>", "</Deducciones>"},
                      {"<OpIntragrupo>", "<OpIntragrupoCorrientes>", "<RegularizPorcProrrata>3.00</RegularizPorcProrrata>"}},
        TCaso390_2008{"LaQuintaProrrataLeeLas523y524",
                      {{T(50), 0, "Quinta"}, {523, 7, ""}, {524, 8, ""}, {609, 70, ""}},
                      {"<ImpOper>7.00</ImpOper>", "<ImpOperConDrchoDed>8.00</ImpOperConDrchoDed>"},
                      {"<ImpOper>70.00</ImpOper>"}},
        TCaso390_2008{"LaTerceraProrrataLeeLas519y520",
                      {{T(48), 0, "Tercera"}, {519, 3, ""}, {520, 4, ""}, {606, 40, ""}},
                      {"<ImpOper>3.00</ImpOper>", "<ImpOperConDrchoDed>4.00</ImpOperConDrchoDed>"},
                      {}},
        TCaso390_2008{"LaCaja523NoAbreLasOperacionesEspecificas", {{523, 12, ""}}, {}, {"<OpEspecificas>"}},
        TCaso390_2008{"LaCaja110SolaNoAbreLasOperacionesEspecificas", {{110, 12, ""}}, {}, {"<OpEspecificas>"}},
        TCaso390_2008{"LaMarcaEsDelRegistroDeExportadores", {{T(1), 0, "*"}}, {"<RegExportadores />"}, {}}),
    [](const testing::TestParamInfo<TCaso390_2008>& i) { return std::string(i.param.nombre); });

// A case of the 2005 and 2004 designs: the fiscal year, its design, the
// values and the lines that must and must not appear.
struct TCasoAntiguo390 {
  // Unlike the case type of 2008, this one carries its year and its design, because one test body
  // serves two designs and a year that has no design of its own.
  const char* nombre;
  int ejercicio;
  // Points to one of the global designs and does not own it, so the design has to outlive the
  // case.
  const TDiseno390* diseno;
  std::vector<TValor390> valores;
  std::vector<const char*> seguidas;
  std::vector<const char*> ausentes;
};

class Documento390Antiguo : public Diseno390_2008, public testing::WithParamInterface<TCasoAntiguo390> {};

TEST_P(Documento390Antiguo, EscribeLoQueSusCondicionesPiden) {
  const TCasoAntiguo390& c = GetParam();
  // The year reaches the record and also picks its initialiser, while the design comes from the
  // case. The two need not agree, as the case of 2003 written with the design of 2004 shows.
  const QStringList lineas = Lineas390(Documento390(Registro2008(c.valores, c.ejercicio), *c.diseno));
  ASSERT_FALSE(lineas.isEmpty());
  // The expected root comes from the AnoFijo of the design and not from the year of the case: a
  // record of 2003 written with kDiseno390_2004 must close with AEATIVA2004. This differs from the
  // design of 2006-2007, whose root follows the record.
  EXPECT_EQ(lineas.last(), QStringLiteral("</AEATIVA%1>").arg(c.diseno->AnoFijo));
  QStringList seguidas;
  for (const char* l : c.seguidas) seguidas << QString::fromUtf8(l);
  if (!seguidas.isEmpty()) {
    const qsizetype i = lineas.indexOf(seguidas.first());
    ASSERT_GE(i, 0) << c.seguidas.front();
    EXPECT_EQ(lineas.mid(i, seguidas.size()), seguidas);
  }
  for (const char* l : c.ausentes) EXPECT_FALSE(lineas.contains(QString::fromUtf8(l))) << l;
}

// Shared by a case of 2005 and one of 2004, so that the same input shows what each design does
// with it. Modules 1 and 3 have units, 2 and 1, and module 2 has none, so it is left out and the
// numbers written in 2005 jump from 1 to 3. Module 1 has no amount and shows 0.00; module 3 takes
// the 30 of box 535. The heading "652.1 A" becomes "652.1" in 2005 and stays whole in 2004, where
// the modules carry no number.
const std::vector<TValor390> kModulos1y3{{T(73), 0, "652.1 A"}, {N(6), 2, ""}, {N(8), 1, ""}, {535, 30, ""},
                                          {74, 1, ""}};

// The volume group depends on box 108: box 226 with 100 and no box 108 writes nothing, while with
// 60 in box 108 the parts 10, 20 and 30 appear above the total. The 40 of box 110 is no part of
// that total and goes to the specific operations, a group it can open by itself. In the insolvency
// case box 31 holds 5 and its quota is unset, so the pair is written with 0.00, and neither of the
// later group names may appear.
INSTANTIATE_TEST_SUITE_P(
    Casos, Documento390Antiguo,
    testing::Values(
        TCasoAntiguo390{"De2005LaCaja110SolaEsUnaOperacionEspecifica",
                        2005,
                        &kDiseno390_2005,
                        {{110, 12, ""}},
                        {"<OpEspecificas>", "<OpNoSujetas>12.00</OpNoSujetas>", "</OpEspecificas>"},
                        {}},
        TCasoAntiguo390{"De2005LaCaja226SinLa108NoHayVolumen",
                        2005,
                        &kDiseno390_2005,
                        {{226, 100, ""}},
                        {},
                        {"<VolOperaciones>", "<OpRegOrd>100.00</OpRegOrd>"}},
        TCasoAntiguo390{"De2005ElVolumenConElRegimenOrdinario",
                        2005,
                        &kDiseno390_2005,
                        {{99, 10, ""}, {226, 20, ""}, {102, 30, ""}, {110, 40, ""}, {108, 60, ""}},
                        {"<VolOperaciones>", "<OpRegGeneral>10.00</OpRegGeneral>", "<OpRegOrd>20.00</OpRegOrd>",
                         "<OpRegEspRecEquivalencia>30.00</OpRegEspRecEquivalencia>", "<TotalVolOp>60.00</TotalVolOp>",
                         "</VolOperaciones>", "<OpEspecificas>", "<OpNoSujetas>40.00</OpNoSujetas>"},
                        {}},
        TCasoAntiguo390{"De2005LosNombresDeLasQuiebras",
                        2005,
                        &kDiseno390_2005,
                        {{31, 5, ""}, {45, 1, ""}, {47, 1, ""}},
                        {"<ModBasesyCuotasQuiebrasSuspensiones>", "<TipoX>", "<BI>5.00</BI>", "<Cuota>0.00</Cuota>",
                         "</TipoX>", "</ModBasesyCuotasQuiebrasSuspensiones>"},
                        {"<ModBasesyCuotasConcursoAcreedores>", "<ModRecargoEquivalenciaConcursoAcreedores>"}},
        TCasoAntiguo390{"De2005LosModulosNumeradosYElEpigrafeNormalizado",
                        2005,
                        &kDiseno390_2005,
                        kModulos1y3,
                        {"<Actividad>", "<Epigrafe>652.1</Epigrafe>", "<Modulo>", "<NumModulo>1</NumModulo>",
                         "<Unidades>2.00</Unidades>", "<Importe>0.00</Importe>", "</Modulo>", "<Modulo>",
                         "<NumModulo>3</NumModulo>", "<Unidades>1.00</Unidades>", "<Importe>30.00</Importe>",
                         "</Modulo>"},
                        {}},
        TCasoAntiguo390{"De2004LosModulosSinNumeroYElEpigrafeTalCual",
                        2004,
                        &kDiseno390_2004,
                        kModulos1y3,
                        {"<Actividad>", "<Epigrafe>652.1 A</Epigrafe>", "<Modulo>", "<Unidades>2.00</Unidades>",
                         "<Importe>0.00</Importe>", "</Modulo>", "<Modulo>", "<Unidades>1.00</Unidades>",
                         "<Importe>30.00</Importe>", "</Modulo>"},
                        {"<NumModulo>1</NumModulo>", "<NumModulo>3</NumModulo>"}},
        TCasoAntiguo390{"De2004LaRaizEsLaDe2004EnOtroAno",
                        2003,
                        &kDiseno390_2004,
                        {},
                        {"<LiqAnual>", "</LiqAnual>", "<ResLiquidaciones>", "</ResLiquidaciones>", "</AEATIVA2004>"},
                        {"<AEATIVA2003>"}},
        TCasoAntiguo390{"De2004LaTerceraProrrataLeeLas519y520",
                        2004,
                        &kDiseno390_2004,
                        {{T(48), 0, "Tercera"}, {519, 3, ""}, {520, 4, ""}, {606, 40, ""}},
                        {"<ImpOper>3.00</ImpOper>", "<ImpOperConDrchoDed>4.00</ImpOperConDrchoDed>"},
                        {"<ImpOperConDrchoDed>40.00</ImpOperConDrchoDed>"}}),
    [](const testing::TestParamInfo<TCasoAntiguo390>& i) { return std::string(i.param.nombre); });

}  // namespace
