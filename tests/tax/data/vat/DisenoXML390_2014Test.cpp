// The Modelo 390 XML design from 2014: the all-zero return of a company
// and worked example B against their golden documents, the accrual marks
// as a table, the body's groups that are new in this design, the file
// joined as given with Listado set only once it is on disk, and a value
// XML cannot carry refusing the file with the element's name.

#include <gtest/gtest.h>

#include <QDir>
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

using ModelosPDF_XML::TiposdeEmpresa;

// Checks the design from 2014 on three levels: the document in memory, the file on disk and the
// refusals. Records start from CerosJuridica2014, and EjemploB2014 adds the boxes of a worked
// return; both have a golden file. Devengo and Cuerpo cut the accrual block and the body out of
// the generated lines, so that small changes to the all-zero record can be compared exactly. The
// tests that call GenerarXML390_2014 read the outcome from Listado, from the folder and from the
// recorded messages, which show whether the path or one element's text was at fault.
RegistroModelo390 CerosJuridica2014() {
  RegistroModelo390 r;
  InicializarModelo390(r);
  r.Ejercicio = 2014;
  r.TipodeEmpresa = TiposdeEmpresa::tpJuridica;
  return r;
}

// Worked example B: a company of 2014 with the boxes its books give.
RegistroModelo390 EjemploB2014() {
  RegistroModelo390 r = CerosJuridica2014();
  r.NIF = QStringLiteral("B12345674");
  r.RazonSocial = QStringLiteral("Comercial Beta & Hijos SL");
  r.Telefono = QStringLiteral("91 555 12 34");
  r.setTextos(4, QStringLiteral("Comercio al por menor"));
  r.setTextos(10, QStringLiteral("1"));
  r.setTextos(16, QStringLiteral("651.1"));
  r.setTextos(63, QStringLiteral("*"));  // cash basis
  r.setTextos(25, QStringLiteral("Luis Gómez Ruiz"));
  r.setTextos(26, QStringLiteral("12345678z"));
  r.setTextos(27, QStringLiteral("Madrid"));
  r.setFechas(1, 20130115);
  // The totals follow from the lines: 33 is 1100 + 500 + 200 = 1800, 34 is 231 + 105 + 42 = 378,
  // 47 adds the surcharge of 5.2 to make 383.2, 65 takes off the 147 of box 64 and leaves 236.2,
  // and 86 takes off the 20 of box 85 and leaves 216.2. The boxes are set without calculation, so
  // they have to be kept in agreement by hand.
  const struct {
    int caja;
    double valor;
  } cajas[] = {{5, 1100},  {6, 231},    {647, 500},  {648, 105},   {653, 1000}, {654, 1000}, {655, 210},
               {601, 100}, {602, 5.2},  {605, 700},  {606, 147},   {48, 700},   {49, 147},   {27, 200},
               {28, 42},   {95, 130},   {85, 20},    {33, 1800},   {34, 378},   {47, 383.2}, {64, 147},
               {65, 236.2}, {84, 236.2}, {86, 216.2}, {102, 100},  {99, 1000},  {108, 2100}};
  for (const auto& c : cajas) r.setImportes(c.caja, c.valor);
  return r;
}

class Diseno390_2014 : public FDiseno390 {
 protected:
  // The lines of Devengo, without its tags.
  static QStringList Devengo(const RegistroModelo390& r) {
    const QStringList l = Lineas390(Documento390(r, kDiseno390_2014));
    const qsizetype desde = l.indexOf(QStringLiteral("<Devengo>"));
    const qsizetype hasta = l.indexOf(QStringLiteral("</Devengo>"));
    // A document without the block must not pass for one whose block is empty.
    if (desde < 0 || hasta < desde) return {QStringLiteral("sin Devengo")};
    return l.mid(desde + 1, hasta - desde - 1);
  }
};

// Pins down the lines that the document holds even with nothing to declare.
TEST_F(Diseno390_2014, LaDeclaracionACerosDeUnaSociedadEsElDorado) {
  CompararConDorado(Documento390(CerosJuridica2014(), kDiseno390_2014), QStringLiteral("390-2014-ceros.xml"));
}

TEST_F(Diseno390_2014, ElEjemploBEsElDorado) {
  const QByteArray b = Documento390(EjemploB2014(), kDiseno390_2014);
  CompararConDorado(b, QStringLiteral("390-2014-ejemploB.xml"));
  // What the example asks of the document, beside the golden bytes.
  const QString t = QString::fromUtf8(b);
  // These texts tie boxes to groups: 5 and 6 feed the ordinary regime, 647 and 648 the cash basis,
  // 601 and 602 the surcharge. A renewed golden file could not hide an exchange between them.
  EXPECT_TRUE(t.contains(QStringLiteral("<RegOrdinario>\r\n<Tipo21>\r\n<BI>1100.00</BI>\r\n<Cuota>231.00</Cuota>")));
  EXPECT_TRUE(t.contains(QStringLiteral("<RegCriterioCaja>\r\n<Tipo21>\r\n<BI>500.00</BI>\r\n<Cuota>105.00</Cuota>")));
  EXPECT_TRUE(t.contains(QStringLiteral("<RecargoEquivalencia>\r\n<Tipo52>\r\n<BI>100.00</BI>\r\n<Cuota>5.20</Cuota>")));
  // Boxes 654 and 655 give this base and quota; with no cash-basis purchases set, OpEspecificas
  // closes right after the sales.
  EXPECT_TRUE(t.contains(QStringLiteral("<OpEspecificas>\r\n<EntregasCriterioCajaBase>\r\n<TipoX>\r\n<BI>1000.00</BI>"
                                        "\r\n<Cuota>210.00</Cuota>\r\n</TipoX>\r\n</EntregasCriterioCajaBase>\r\n"
                                        "</OpEspecificas>")));
  // The name comes out in upper case and filled with blanks, and its ampersand is escaped as an
  // entity.
  EXPECT_TRUE(t.contains(QStringLiteral("<RazonSocial>COMERCIAL BETA &amp; HIJOS SL            </RazonSocial>")));
  EXPECT_FALSE(t.contains(QStringLiteral("FechaDecla")));
  // The representatives come before the body.
  EXPECT_LT(t.indexOf(QStringLiteral("<RepresentanteJuridica>")), t.indexOf(QStringLiteral("<RegGeneral>")));
}

struct TCasoDevengo {
  const char* nombre;
  // A field of the record in this design. The 2012 design ignores it and reads mark 2 instead,
  // which here only qualifies it.
  bool sustitutiva;
  std::vector<int> marcas;  // text cells holding "*"
  std::vector<const char*> lineas;
};
void PrintTo(const TCasoDevengo& c, std::ostream* os) { *os << c.nombre; }

class Devengo390_2014 : public Diseno390_2014, public testing::WithParamInterface<TCasoDevengo> {};

TEST_P(Devengo390_2014, LasMarcasDelDevengo) {
  const TCasoDevengo& c = GetParam();
  RegistroModelo390 r = CerosJuridica2014();
  r.Sustitutiva = c.sustitutiva;
  // Set in every case, so its absence from Ordinaria shows that the earlier number is written only
  // for a substitute return.
  r.Anterior = QStringLiteral("3901234");
  for (int n : c.marcas) r.setTextos(n, QStringLiteral("*"));
  QStringList esperadas;
  for (const char* l : c.lineas) esperadas << QString::fromUtf8(l);
  EXPECT_EQ(Devengo(r), esperadas);
}

#define EJERCICIO "<Ejercicio>2014</Ejercicio>"
// Expands to two elements, the lines of a return with neither 63 nor 70 marked, so it can stand
// only inside a list.
#define SIN_CAJA "<RegCriterioCaja_NO />", "<DestRegCriterioCaja_NO />"

// With the flag on, mark 2 turns DecSustitutiva into DecSustitutivaRectifica; with it off, 2
// writes nothing. Mark 61 decides ConcursoAcreedores, and 35 matters only inside its SI. In a
// group, 82 gives the SI of article 6.5 even with 83 set as well, and without 82 the NO is written
// unasked, unlike in 2012, where neither mark means neither line. Marks 86 and 87 write Dominante
// and Dependiente, 89 and 90 the SI and the NO of UltAutoliq.
INSTANTIATE_TEST_SUITE_P(
    Casos, Devengo390_2014,
    testing::Values(
        TCasoDevengo{"Ordinaria", false, {2}, {EJERCICIO, "<ConcursoAcreedores_NO />", SIN_CAJA}},
        TCasoDevengo{"SustitutivaPorRectificacion",
                     true,
                     {2},
                     {EJERCICIO, "<DecSustitutivaRectifica />", "<JustDecAnterior>0000003901234</JustDecAnterior>",
                      "<ConcursoAcreedores_NO />", SIN_CAJA}},
        TCasoDevengo{"Sustitutiva",
                     true,
                     {},
                     {EJERCICIO, "<DecSustitutiva />", "<JustDecAnterior>0000003901234</JustDecAnterior>",
                      "<ConcursoAcreedores_NO />", SIN_CAJA}},
        TCasoDevengo{"ConcursoEnElUltimoPeriodo",
                     false,
                     {61, 35},
                     {EJERCICIO, "<ConcursoAcreedores_SI>", "<ConcursoUltPer_SI />", "</ConcursoAcreedores_SI>",
                      SIN_CAJA}},
        TCasoDevengo{"ConcursoFueraDelUltimoPeriodo",
                     false,
                     {61},
                     {EJERCICIO, "<ConcursoAcreedores_SI>", "<ConcursoUltPer_NO />", "</ConcursoAcreedores_SI>",
                      SIN_CAJA}},
        TCasoDevengo{"UltimoPeriodoSinConcursoNoCuenta", false, {35}, {EJERCICIO, "<ConcursoAcreedores_NO />", SIN_CAJA}},
        TCasoDevengo{"CriterioDeCajaYDestinatario",
                     false,
                     {1, 63, 70},
                     {EJERCICIO, "<RegDevMensual />", "<ConcursoAcreedores_NO />", "<RegCriterioCaja_SI />",
                      "<DestRegCriterioCaja_SI />"}},
        TCasoDevengo{"GrupoConArticulo65",
                     false,
                     {85, 86, 82, 83, 89},
                     {EJERCICIO, "<RegGrupoEntidades>", "<GrupoEntidades />", "<Dominante />", "<Art.6.5_SI />",
                      "<UltAutoliq_SI />", "</RegGrupoEntidades>", "<ConcursoAcreedores_NO />", SIN_CAJA}},
        TCasoDevengo{"GrupoSinArticulo65TieneSuNo",
                     false,
                     {85, 87, 90},
                     {EJERCICIO, "<RegGrupoEntidades>", "<GrupoEntidades />", "<Dependiente />", "<Art.6.5_NO />",
                      "<UltAutoliq_NO />", "</RegGrupoEntidades>", "<ConcursoAcreedores_NO />", SIN_CAJA}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The lines the body writes after the representatives, for boxes set on
// the all-zero return.
QStringList Cuerpo(const RegistroModelo390& r) {
  QStringList l = Lineas390(Documento390(r, kDiseno390_2014));
  const qsizetype desde = l.indexOf(QStringLiteral("</DatEstadisticos>"));
  // Without this return, -1 + 1 = 0 would pass the whole document off as the body.
  if (desde < 0) return {};
  l = l.mid(desde + 1);
  l.removeLast();  // the root's closing tag
  return l;
}

TEST_F(Diseno390_2014, LasParejasNuevasYLosGruposDeDeduccionPorActividad) {
  RegistroModelo390 r = CerosJuridica2014();
  // The sum is printed as given, not worked out: it stays 1.00 although the rectified quota below
  // is 4.00.
  r.setImportes(64, 1);
  r.setImportes(62, 4);      // rectified deductions: quota without base
  r.setImportes(651, 10);    // intra-group rectification: base without quota
  r.setImportes(656, 300);   // cash-basis purchases
  r.setImportes(172, 2);     // group 2 of the deductions by activity
  r.setImportes(641, 9);     // its rectified base
  r.setImportes(999, 12);    // the territories' sum, only inside Administraciones
  const QStringList esperadas{
      "<RegGeneral>", "<Deducciones>", "<RectifDeducciones>", "<TipoX>", "<BI>0.00</BI>", "<Cuota>4.00</Cuota>",
      "</TipoX>", "</RectifDeducciones>", "<RectifOpIntragrupo>", "<TipoX>", "<BI>10.00</BI>", "<Cuota>0.00</Cuota>",
      "</TipoX>", "</RectifOpIntragrupo>", "<SumDeducciones>1.00</SumDeducciones>", "</Deducciones>",
      "<ResRegGeneral>0.00</ResRegGeneral>", "</RegGeneral>", "<LiqAnual>", "</LiqAnual>", "<ResLiquidaciones>",
      "</ResLiquidaciones>", "<OpEspecificas>", "<AdqCriterioCajaBase>", "<TipoX>", "<BI>300.00</BI>",
      "<Cuota>0.00</Cuota>", "</TipoX>", "</AdqCriterioCajaBase>", "</OpEspecificas>", "<IVADeducibleGrupo2>",
      "<RectDeducciones>", "<BI>9.00</BI>", "<Cuota>0.00</Cuota>", "</RectDeducciones>",
      "<SumaDeducciones>2.00</SumaDeducciones>", "</IVADeducibleGrupo2>"};
  // The list is the complete body. A pair with only one box filled still writes both lines, with
  // 0.00 for the other, and LiqAnual and ResLiquidaciones appear though empty. The 12 of box 999
  // shows nowhere, as no percentage opens Administraciones.
  EXPECT_EQ(Cuerpo(r), esperadas);
}

TEST_F(Diseno390_2014, LosTiposDeDeduccionSonSieteYElTerritorioSumaEnLa999) {
  RegistroModelo390 r = CerosJuridica2014();
  r.setImportes(64, 1);
  r.setImportes(48, 300);
  r.setImportes(603, 100);  // 10 %
  r.setImportes(605, 200);  // 21 %
  // The percentage opens Administraciones; the test above sets the same 999 without it and gets no
  // block.
  r.setNumeros(1, 100);
  r.setImportes(999, 12);
  const QStringList l = Cuerpo(r);
  // Fifteen lines: the group takes 1 + 4 + 4 + 4 + 1 = 14, and one more shows that SumDeducciones
  // follows directly. Rates without an amount are left out.
  const QStringList grupo = l.mid(l.indexOf(QStringLiteral("<OpInterioresBienesServiciosCorrientes>")), 15);
  EXPECT_EQ(grupo, (QStringList{"<OpInterioresBienesServiciosCorrientes>", "<Tipo10>", "<BI>100.00</BI>",
                                "<Cuota>0.00</Cuota>", "</Tipo10>", "<Tipo21>", "<BI>200.00</BI>",
                                "<Cuota>0.00</Cuota>", "</Tipo21>", "<Total>", "<BI>300.00</BI>",
                                "<Cuota>0.00</Cuota>", "</Total>", "</OpInterioresBienesServiciosCorrientes>",
                                "<SumDeducciones>1.00</SumDeducciones>"}));
  EXPECT_TRUE(l.contains(QStringLiteral("<SumResultados>12.00</SumResultados>")));
}

TEST_F(Diseno390_2014, ElFicheroEsLaCarpetaYElNombreUnidosYListadoSoloTrasGrabarlo) {
  QTemporaryDir dir;
  RegistroModelo390 r = EjemploB2014();
  r.RutaFichero = dir.path() + QLatin1Char('/');
  r.NombreFichero = QStringLiteral("390_2014_EMP1.XML");
  GenerarXML390_2014(r);
  // The generator returns its outcome in the record, so a caller has to look at Listado to know
  // whether the file was written.
  EXPECT_TRUE(r.Listado);
  QFile f(dir.filePath(QStringLiteral("390_2014_EMP1.XML")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(DiferenciaConDorado(f.readAll(), LeerDorado(QStringLiteral("390-2014-ejemploB.xml"))), QString());
  EXPECT_TRUE(Mensajes().Textos().isEmpty());

  // A fresh record, because r already has Listado true and could not show that a failure leaves it
  // unset.
  RegistroModelo390 s = EjemploB2014();
  // The folder does not exist and is not created on the way, so the file cannot be opened and the
  // message points to the path.
  s.RutaFichero = dir.path() + QStringLiteral("/NOEXISTE/");
  s.NombreFichero = QStringLiteral("390_2014_EMP1.XML");
  GenerarXML390_2014(s);
  EXPECT_FALSE(s.Listado);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Se ha producido un error en la creación del fichero XML|Revise la ruta de creación del fichero"});
  Mensajes().Limpiar();
  // A name that is not a plain one never leaves the folder.
  s.RutaFichero = dir.path() + QLatin1Char('/');
  s.NombreFichero = QStringLiteral("../390_2014_EMP1.XML");
  GenerarXML390_2014(s);
  EXPECT_FALSE(s.Listado);
  // Looks in the parent of the temporary folder, where the joined path would have led.
  EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).absoluteFilePath(QStringLiteral("../390_2014_EMP1.XML"))));
}

// Pairs an element with the cells that feed it. The setter is a plain function pointer, so the
// lambdas of the table may not capture anything.
struct TCasoCaracter {
  const char* elemento;
  void (*poner)(RegistroModelo390&, const QString&);
};
void PrintTo(const TCasoCaracter& c, std::ostream* os) { *os << c.elemento; }

class Caracter390_2014 : public Diseno390_2014, public testing::WithParamInterface<TCasoCaracter> {};

TEST_P(Caracter390_2014, UnCaracterQueXMLNoAdmiteRechazaElFicheroNombrandoElElemento) {
  const TCasoCaracter& c = GetParam();
  QTemporaryDir dir;
  RegistroModelo390 r = CerosJuridica2014();
  // Three elements are tried on a company and the others on a natural person, among them the four
  // fed from the representative's address fields.
  r.TipodeEmpresa = QLatin1String(c.elemento) == QLatin1String("NumGrupo") ||
                            QLatin1String(c.elemento) == QLatin1String("NIFEntidadDominante") ||
                            QLatin1String(c.elemento) == QLatin1String("Tipo")
                        ? TiposdeEmpresa::tpJuridica
                        : TiposdeEmpresa::tpFisica;
  // Opens the block of the group of entities, where NumGrupo is written; a text that is never
  // written could not be refused.
  r.setTextos(85, QStringLiteral("*"));
  // XML 1.0 does not admit U+0001 even as a character reference, so escaping cannot rescue it as
  // it does an ampersand. It stands between two letters, where trimming the ends would not remove
  // it.
  c.poner(r, QStringLiteral("A") + QChar(0x0001) + QStringLiteral("B"));
  r.RutaFichero = dir.path() + QLatin1Char('/');
  r.NombreFichero = QStringLiteral("390_2014_EMP1.XML");
  GenerarXML390_2014(r);
  EXPECT_FALSE(r.Listado);
  // A refusal leaves no file at all, not even a partial one.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(r.NombreFichero)));
  // Exactly one message, whose second part names the element in place of the advice about the
  // path, so the user knows which value to correct.
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("Se ha producido un error en la creación del fichero XML|El elemento %1 "
                                       "contiene un carácter que no se puede escribir en XML")
                            .arg(QLatin1String(c.elemento))});
}

// The element's name does three jobs: it picks the company type, completes the expected message
// and names the test. It must therefore equal the tag in the document and be valid as a gtest
// name.
INSTANTIATE_TEST_SUITE_P(
    Casos, Caracter390_2014,
    testing::Values(
        TCasoCaracter{"NumGrupo", [](RegistroModelo390& r, const QString& v) { r.setTextos(88, v); }},
        TCasoCaracter{"NIFEntidadDominante", [](RegistroModelo390& r, const QString& v) { r.setTextos(84, v); }},
        TCasoCaracter{"SG", [](RegistroModelo390& r, const QString& v) { r.TipoViaRep = v; }},
        TCasoCaracter{"Esc", [](RegistroModelo390& r, const QString& v) { r.EscaleraRep = v; }},
        TCasoCaracter{"Piso", [](RegistroModelo390& r, const QString& v) { r.PisoRep = v; }},
        TCasoCaracter{"Puerta", [](RegistroModelo390& r, const QString& v) { r.PuertaRep = v; }},
        TCasoCaracter{"Codigo",
                      [](RegistroModelo390& r, const QString& v) {
                        r.setTextos(77, v);
                        r.setImportes(74, 1);
                      }},
        TCasoCaracter{"Tipo",
                      [](RegistroModelo390& r, const QString& v) {
                        // The type belongs to a pro-rata line, and the 2009 cases show that such
                        // lines depend on an activity text, so one is set first.
                        r.setTextos(46, QStringLiteral("Comercio"));
                        r.setTextos(64, v);
                      }}),
    [](const auto& i) { return std::string(i.param.elemento); });

}  // namespace
