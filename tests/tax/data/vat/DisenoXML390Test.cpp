// The body of the Modelo 390 XML design of 2010-2011: worked example A and
// the head of a natural person against their golden documents, and the
// conditions each group and leaf is written on.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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

// Adds to the shared fixture the schema that belongs to this design. Cuerpo390 derives from it
// too, although its cases compare lines and not golden documents.
class Diseno390 : public FDiseno390 {
 protected:
  // No published schema of the design is at hand; once one is kept beside
  // the checkout, the golden documents are validated against it.
  void CompararConDorado(const QByteArray& Bytes, const QString& Dorado) {
    // The method above hides the one of the base class with the same name, so the call has to name
    // FDiseno390: unqualified, the lookup would stop at the two-argument version and these three
    // arguments would not compile.
    FDiseno390::CompararConDorado(Bytes, Dorado, QStringLiteral("aeat/390/AEATIVA2010.xsd"));
  }
};

// The record of example A also serves the test of the decimal separators, so a change to its
// builder affects both this golden document and that test.
TEST_F(Diseno390, ElEjemploAEsElDoradoByteAByte) {
  CompararConDorado(Documento390(RegistroEjemploA390(), kDiseno390_2010), QStringLiteral("390-2010-ejemploA.xml"));
}

TEST_F(Diseno390, LaCabeceraDeUnaPersonaFisicaEsElDorado) {
  CompararConDorado(Documento390(RegistroPersonaFisica390(), kDiseno390_2010),
                    QStringLiteral("390-2010-cabecera.xml"));
}

TEST_F(Diseno390, LosImportesLlevanPuntoConCualquierSeparadorDelPrograma) {
  for (const QChar separador : {QLatin1Char(','), QLatin1Char('.')}) {
    FormatoRegional().SeparadorDecimal = separador;
    // The thousands separator takes whichever character the decimal one leaves free, so the two
    // never coincide and each pass is a consistent regional format.
    FormatoRegional().SeparadorMiles = separador == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    EXPECT_EQ(ImporteXML390(1234.56), QStringLiteral("1234.56"));
    // A number in the millions shows that no thousands separator is written under either format.
    EXPECT_EQ(ImporteXML390(1234567.5), QStringLiteral("1234567.50"));
    EXPECT_EQ(ImporteXML390(-150.25), QStringLiteral("-150.25"));
    // Two decimals are the minimum and not a rounding: 0.975 keeps its three places, as the
    // corrective indices need, while 3 is filled up to "3.00".
    EXPECT_EQ(ImporteXML390(0.975), QStringLiteral("0.975"));
    EXPECT_EQ(ImporteXML390(3), QStringLiteral("3.00"));
    EXPECT_EQ(ImporteXML390(0), QStringLiteral("0.00"));
  }
  // The whole example under the Spanish format still writes its points.
  FormatoRegional().SeparadorDecimal = QLatin1Char(',');
  // The loop ends with the point as decimal separator, so the Spanish format has to be set again
  // before the whole document is built; otherwise the check below would pass without testing
  // anything.
  FormatoRegional().SeparadorMiles = QLatin1Char('.');
  RegistroModelo390 r = RegistroEjemploA390();
  // 1234.56 would show both mistakes at once under this format, as "1.234,56". The text searched
  // for includes the tags and the line end, so the amount has to stand complete on its line and
  // the line has to close with CR and LF.
  r.setImportes(529, 1234.56);
  EXPECT_TRUE(Documento390(r, kDiseno390_2010).contains("<BI>1234.56</BI>\r\n"));
}

// A case of the body: the boxes, numbers and texts set on an empty record
// of a company, and the lines the body writes after FechaDecla.
struct TCasoCuerpo {
  const char* nombre;
  std::vector<TValor390> valores;
  // The complete body in order, not an extract: a line too many fails the case just as a missing
  // one does.
  std::vector<const char*> lineas;
};

class Cuerpo390 : public Diseno390, public testing::WithParamInterface<TCasoCuerpo> {};

// Cuts the document down to its body and compares that line by line. The head and the closing root
// tag are taken off, so the cases need not repeat them.
TEST_P(Cuerpo390, ElCuerpoEscribeSoloLoQueSusCondicionesPiden) {
  const TCasoCuerpo& c = GetParam();
  RegistroModelo390 r;
  // Initialising comes first because it sets up the entire record; the year, the kind of company
  // and the values of the case are laid over it. Name and tax number stay unset, since the head
  // they belong to is cut away.
  InicializarModelo390(r);
  r.Ejercicio = 2010;
  r.TipodeEmpresa = ModelosPDF_XML::TiposdeEmpresa::tpJuridica;
  PonerValores390(r, c.valores);
  QStringList lineas = Lineas390(Documento390(r, kDiseno390_2010));
  const qsizetype fin = lineas.indexOf(QStringLiteral("</FechaDecla>"));
  // Without this stop a missing tag would give -1, and the slice below, starting at -1 + 1 = 0,
  // would quietly compare the whole document.
  ASSERT_GE(fin, 0);
  lineas = lineas.mid(fin + 1);
  ASSERT_FALSE(lineas.isEmpty());
  // Checks the last line and removes it in one step, so the comparison at the end sees the body
  // alone.
  EXPECT_EQ(lineas.takeLast(), QStringLiteral("</AEATIVA2010>"));
  QStringList esperadas;
  for (const char* l : c.lineas) esperadas << QString::fromUtf8(l);
  EXPECT_EQ(lineas, esperadas);
}

// A macro because it has to expand to four separate elements inside a braced list. These two
// groups are written even when they are empty, so they appear in each case. The case of the
// administrations spells them out, as its own group goes between the two.
#define VACIOS "<LiqAnual>", "</LiqAnual>", "<ResLiquidaciones>", "</ResLiquidaciones>"

// The sums are copied from their boxes: box 64 alone writes 259.00 with no deduction above it. A
// group of deductions opens on its total, so 557 and 558 without 48 and 49 write no rate. Under
// the ordinary regime a base opens the pair, even a negative one: -150.25 is written with a quota
// of 0.00, while a quota of 16 without a base is dropped. The insolvency pair does open on its
// quota alone and shows a base of 0.00. A module with zero units is skipped although box 648 holds
// 99.
INSTANTIATE_TEST_SUITE_P(
    Casos, Cuerpo390,
    testing::Values(
        TCasoCuerpo{"SinNada", {}, {VACIOS}},
        TCasoCuerpo{"SoloLaCaja64",
                    {{64, 259, ""}},
                    {"<RegGeneral>", "<Deducciones>", "<SumDeducciones>259.00</SumDeducciones>", "</Deducciones>",
                     "<ResRegGeneral>0.00</ResRegGeneral>", "</RegGeneral>", VACIOS}},
        TCasoCuerpo{"SoloLaCaja522",
                    {{522, -10, ""}},
                    {"<RegGeneral>", "<Deducciones>", "<RegularizPorcProrrata>-10.00</RegularizPorcProrrata>",
                     "<SumDeducciones>0.00</SumDeducciones>", "</Deducciones>", "<ResRegGeneral>0.00</ResRegGeneral>",
                     "</RegGeneral>", VACIOS}},
        TCasoCuerpo{"UnaCuotaSinSuBaseNoSeEscribe",
                    {{2, 16, ""}, {47, 16, ""}},
                    {"<RegGeneral>", "<BaseImponibleyCuota>", "<TotalCuotasIVA>16.00</TotalCuotasIVA>",
                     "</BaseImponibleyCuota>", "<ResRegGeneral>0.00</ResRegGeneral>", "</RegGeneral>", VACIOS}},
        TCasoCuerpo{"UnaBaseNegativaCuentaYSuParSaleEntero",
                    {{1, -150.25, ""}, {47, -6.01, ""}, {31, 0, ""}, {32, 5, ""}},
                    {"<RegGeneral>", "<BaseImponibleyCuota>", "<RegOrdinario>", "<Tipo4>", "<BI>-150.25</BI>",
                     "<Cuota>0.00</Cuota>", "</Tipo4>", "</RegOrdinario>", "<ModBasesyCuotasConcursoAcreedores>",
                     "<TipoX>", "<BI>0.00</BI>", "<Cuota>5.00</Cuota>", "</TipoX>",
                     "</ModBasesyCuotasConcursoAcreedores>", "<TotalCuotasIVA>-6.01</TotalCuotasIVA>",
                     "</BaseImponibleyCuota>", "<ResRegGeneral>0.00</ResRegGeneral>", "</RegGeneral>", VACIOS}},
        TCasoCuerpo{"UnGrupoDeDeduccionConSoloSuTotal",
                    {{48, 100, ""}, {49, 21, ""}, {64, 21, ""}},
                    {"<RegGeneral>", "<Deducciones>", "<OpInterioresBienesServiciosCorrientes>", "<Total>",
                     "<BI>100.00</BI>", "<Cuota>21.00</Cuota>", "</Total>", "</OpInterioresBienesServiciosCorrientes>",
                     "<SumDeducciones>21.00</SumDeducciones>", "</Deducciones>", "<ResRegGeneral>0.00</ResRegGeneral>",
                     "</RegGeneral>", VACIOS}},
        TCasoCuerpo{"UnTipoDeDeduccionSinSuTotalNoSeEscribe",
                    {{557, 100, ""}, {558, 18, ""}, {64, 18, ""}},
                    {"<RegGeneral>", "<Deducciones>", "<SumDeducciones>18.00</SumDeducciones>", "</Deducciones>",
                     "<ResRegGeneral>0.00</ResRegGeneral>", "</RegGeneral>", VACIOS}},
        TCasoCuerpo{"UnaProrrataConTextoEImportesCero",
                    {{kT390 + 47, 0, "Comercio"}},
                    {VACIOS, "<Prorratas>", "<Pro>", "<Actividad>COMERCIO                                </Actividad>",
                     "<ImpOper>0.00</ImpOper>", "<ImpOperConDrchoDed>0.00</ImpOperConDrchoDed>", "<Porc>0.00</Porc>",
                     "</Pro>", "</Prorratas>"}},
        TCasoCuerpo{"ModulosIndicesYRegimenSimplificado",
                    {{kT390 + 74, 0, "721"},
                     {kN390 + 13, 3, ""},
                     {kN390 + 15, 0, ""},
                     {648, 99, ""},
                     {kN390 + 22, 0.975, ""},
                     {74, -150.25, ""},
                     {kT390 + 78, 0, "A1"},
                     {686, 500, ""}},
                    {"<RegSimplificado>",
                     "<Actividad>",
                     "<Epigrafe>721</Epigrafe>",
                     "<Modulo>",
                     "<NumModulo>1</NumModulo>",
                     "<Unidades>3.00</Unidades>",
                     "<Importe>0.00</Importe>",
                     "</Modulo>",
                     "<IndiceCorrector>0.975</IndiceCorrector>",
                     "</Actividad>",
                     "<ActAgricGanadForest>",
                     "<Codigo>A1</Codigo>",
                     "<VolIngresos>500.00</VolIngresos>",
                     "</ActAgricGanadForest>",
                     "<IvaDevengado>",
                     "<SumaCuotasNoAgric>-150.25</SumaCuotasNoAgric>",
                     "</IvaDevengado>",
                     "<ResRegimenSimplificado>0.00</ResRegimenSimplificado>",
                     "</RegSimplificado>",
                     VACIOS}},
        TCasoCuerpo{"AdministracionesYOperacionesEspecificas",
                    {{kN390 + 2, 100, ""}, {94, 12.5, ""}, {523, 5, ""}, {108, -1, ""}},
                    {"<LiqAnual>", "</LiqAnual>", "<Administraciones>", "<Alava>100.00</Alava>",
                     "<ResLiqAnualTerrComun>12.50</ResLiqAnualTerrComun>", "</Administraciones>",
                     "<ResLiquidaciones>", "</ResLiquidaciones>", "<VolOperaciones>", "<TotalVolOp>-1.00</TotalVolOp>",
                     "</VolOperaciones>", "<OpEspecificas>", "<ServInversionSP>5.00</ServInversionSP>",
                     "</OpEspecificas>"}},
        TCasoCuerpo{"UnGrupoDeActividadesSeEscribeSobreSuTotal",
                    {{157, 10, ""}, {172, 10, ""}, {140, 7, ""}},
                    {VACIOS, "<IVADeducibleGrupo2>", "<OpInteriores>", "<BienesyServiciosCorrientes>",
                     "<BI>0.00</BI>", "<Cuota>10.00</Cuota>", "</BienesyServiciosCorrientes>", "</OpInteriores>",
                     "<SumaDeducciones>10.00</SumaDeducciones>", "</IVADeducibleGrupo2>"}}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
