// The Modelo 390 XML design of 2012 and 2013: worked example C of 2012 and
// the same return in 2013 against their golden documents, the accrual
// marks of each year as a table, the place and date of 2012, and the rate
// and cash-basis differences against the design from 2014.

#include <gtest/gtest.h>

#include <QFile>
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
#include "tax/data/ModelosPDF_XML.h"

namespace {

using ModelosPDF_XML::TiposdeEmpresa;

// Checks the one design that serves both 2012 and 2013, where the record's Ejercicio decides which
// elements of each year are written. Records start from Ceros2012, and EjemploC adds the boxes of
// a worked return. A test then compares the complete document with a golden file, searches its
// text, or calls Bloque to cut out the lines between two tags and compare them exactly, so that an
// extra line fails as a missing one does. Several tests also fill cells that belong to the 2014
// design and expect no trace of them. The last one goes through GenerarXML390_2012 to a file on
// disk.
RegistroModelo390 Ceros2012(int Ano) {
  RegistroModelo390 r;
  InicializarModelo390(r);
  r.Ejercicio = Ano;
  r.TipodeEmpresa = TiposdeEmpresa::tpJuridica;
  return r;
}

// Worked example C: a company of 2012 with a final pro-rata of 50.
RegistroModelo390 EjemploC(int Ano) {
  RegistroModelo390 r = Ceros2012(Ano);
  r.NIF = QStringLiteral("B12345674");
  r.RazonSocial = QStringLiteral("Comercial Gamma SL");
  r.Telefono = QStringLiteral("915551234");
  r.Poblacion = QStringLiteral("Alcalá de Henares");
  // Issued on 30 January of the following year: for 2012, (2012 + 1) * 10000 + 130 = 20130130.
  r.FechaEmision = (Ano + 1) * 10000 + 130;
  r.setTextos(4, QStringLiteral("Comercio al por menor"));
  r.setTextos(10, QStringLiteral("1"));
  r.setTextos(16, QStringLiteral("651.1"));
  // The totals follow from the lines: 33 is 1000 + 100 + 200 = 1300, 34 is 180 + 8 + 42 = 230, 47
  // adds the 1 of box 38, and 65 is 231 - 52.5 = 178.5. Nothing is computed here, so changing one
  // box means redoing those that depend on it and both golden files.
  const struct {
    int caja;
    double valor;
  } cajas[] = {{529, 1000}, {530, 180},  {527, 100}, {528, 8},     {37, 100},    {38, 1},      {629, 200},
               {630, 42},   {25, 200},   {26, 42},   {605, 100},   {606, 10.5},  {33, 1300},   {34, 230},
               {47, 231},   {48, 100},   {49, 10.5}, {56, 200},    {57, 42},     {64, 52.5},   {65, 178.5},
               {84, 178.5}, {86, 178.5}, {102, 100}, {99, 1000},   {108, 1100}};
  for (const auto& c : cajas) r.setImportes(c.caja, c.valor);
  return r;
}

class Diseno390_2012 : public FDiseno390 {
 protected:
  // The lines between the opening and the closing tag of a block.
  static QStringList Bloque(const RegistroModelo390& r, const QString& Nombre) {
    const QStringList l = Lineas390(Documento390(r, kDiseno390_2012));
    // Tags are matched as whole lines, so Fecha does not match FechaDecla, and an element with its
    // text on the same line is not taken for a block. Where a name repeats, the first block is
    // returned.
    const qsizetype desde = l.indexOf(QLatin1Char('<') + Nombre + QLatin1Char('>'));
    const qsizetype hasta = l.indexOf(QStringLiteral("</") + Nombre + QLatin1Char('>'));
    // Keeps a missing block apart from an empty one, which gives an empty list, and shows the name
    // in the failure.
    if (desde < 0 || hasta < desde) return {QStringLiteral("sin ") + Nombre};
    // Leaves both tags out: with the tags at 3 and 7 it takes 7 - 3 - 1 = 3 lines, from 4 to 6.
    return l.mid(desde + 1, hasta - desde - 1);
  }
};

TEST_F(Diseno390_2012, ElEjemploCDe2012EsElDorado) {
  const QByteArray b = Documento390(EjemploC(2012), kDiseno390_2012);
  CompararConDorado(b, QStringLiteral("390-2012-ejemploC.xml"));
  const QString t = QString::fromUtf8(b);
  // RegOrdinario closes right after Tipo18, so the 200 and 42 of boxes 629 and 630 must not add a
  // rate of their own there.
  EXPECT_TRUE(t.contains(QStringLiteral("<RegOrdinario>\r\n<Tipo8>\r\n<BI>100.00</BI>\r\n<Cuota>8.00</Cuota>\r\n"
                                        "</Tipo8>\r\n<Tipo18>\r\n<BI>1000.00</BI>\r\n<Cuota>180.00</Cuota>\r\n"
                                        "</Tipo18>\r\n</RegOrdinario>")));
  EXPECT_TRUE(t.contains(QStringLiteral("<RecargoEquivalencia>\r\n<Tipo1>\r\n<BI>100.00</BI>\r\n<Cuota>1.00</Cuota>")));
}

TEST_F(Diseno390_2012, ElEjemploCEn2013EsElDorado) {
  CompararConDorado(Documento390(EjemploC(2013), kDiseno390_2012), QStringLiteral("390-2013-ejemploC.xml"));
}

struct TCasoDevengo2012 {
  const char* nombre;
  int ano;
  std::vector<int> marcas;  // text cells holding "*"
  const char* anterior;     // T3
  std::vector<const char*> lineas;
};
// gtest finds this through the namespace of the argument and prints the case by name; without it
// the struct would appear as raw bytes.
void PrintTo(const TCasoDevengo2012& c, std::ostream* os) { *os << c.nombre; }

class Devengo390_2012 : public Diseno390_2012, public testing::WithParamInterface<TCasoDevengo2012> {};

TEST_P(Devengo390_2012, LasMarcasDelDevengoPorAno) {
  const TCasoDevengo2012& c = GetParam();
  RegistroModelo390 r = Ceros2012(c.ano);
  // Read by the design from 2014 only: never here.
  r.Sustitutiva = true;
  // No expected block holds 999: this design takes the earlier number from text 3, filled below.
  r.Anterior = QStringLiteral("999");
  r.setTextos(61, QStringLiteral("*"));
  r.setTextos(63, QStringLiteral("*"));
  r.setTextos(3, QString::fromUtf8(c.anterior));
  for (int n : c.marcas) r.setTextos(n, QStringLiteral("*"));
  QStringList esperadas;
  for (const char* l : c.lineas) esperadas << QString::fromUtf8(l);
  EXPECT_EQ(Bloque(r, QStringLiteral("Devengo")), esperadas);
}

// In 2012 mark 34 chooses between the SI and the NO of ConcursoNovDic, and 35 counts only inside
// the SI. In 2013 it is 35 that decides, and 34 alone still gives ConcursoUltPer_NO. Mark 2 writes
// DecSustitutiva, followed by the earlier number only when text 3 has one, filled with zeros from
// 39012 to 0000000039012. Marks 82 and 83 do not exclude each other: both lines, one or none can
// appear.
INSTANTIATE_TEST_SUITE_P(
    Casos, Devengo390_2012,
    testing::Values(
        TCasoDevengo2012{"Sin concurso en 2012",
                         2012,
                         {35},
                         "",
                         {"<Ejercicio>2012</Ejercicio>", "<ConcursoAcreedores>", "<ConcursoNovDic_NO />",
                          "</ConcursoAcreedores>"}},
        TCasoDevengo2012{"Concurso de noviembre o diciembre en su ultimo periodo",
                         2012,
                         {34, 35},
                         "",
                         {"<Ejercicio>2012</Ejercicio>", "<ConcursoAcreedores>", "<ConcursoNovDic_SI>",
                          "<ConcursoUltPer_SI />", "</ConcursoNovDic_SI>", "</ConcursoAcreedores>"}},
        TCasoDevengo2012{"Concurso de noviembre o diciembre fuera de su ultimo periodo",
                         2012,
                         {34},
                         "",
                         {"<Ejercicio>2012</Ejercicio>", "<ConcursoAcreedores>", "<ConcursoNovDic_SI>",
                          "<ConcursoUltPer_NO />", "</ConcursoNovDic_SI>", "</ConcursoAcreedores>"}},
        TCasoDevengo2012{"En 2013 la marca del ultimo periodo suelta",
                         2013,
                         {34},
                         "",
                         {"<Ejercicio>2013</Ejercicio>", "<ConcursoUltPer_NO />"}},
        TCasoDevengo2012{"Sustitutiva sin numero anterior",
                         2013,
                         {2, 35},
                         "",
                         {"<Ejercicio>2013</Ejercicio>", "<ConcursoUltPer_SI />", "<DecSustitutiva />"}},
        TCasoDevengo2012{"Sustitutiva con numero anterior y devolucion mensual",
                         2013,
                         {1, 2},
                         "39012",
                         {"<Ejercicio>2013</Ejercicio>", "<ConcursoUltPer_NO />", "<DecSustitutiva />",
                          "<JustDecAnterior>0000000039012</JustDecAnterior>", "<RegDevMensual />"}},
        TCasoDevengo2012{"Grupo de 2012 con las dos marcas del articulo 6.5",
                         2012,
                         {85, 82, 83},
                         "",
                         {"<Ejercicio>2012</Ejercicio>", "<ConcursoAcreedores>", "<ConcursoNovDic_NO />",
                          "</ConcursoAcreedores>", "<RegGrupoEntidades>", "<GrupoEntidades />", "<Art.6.5_SI />",
                          "<Art.6.5_NO />", "</RegGrupoEntidades>"}},
        TCasoDevengo2012{"Grupo de 2012 sin ninguna",
                         2012,
                         {85},
                         "",
                         {"<Ejercicio>2012</Ejercicio>", "<ConcursoAcreedores>", "<ConcursoNovDic_NO />",
                          "</ConcursoAcreedores>", "<RegGrupoEntidades>", "<GrupoEntidades />",
                          "</RegGrupoEntidades>"}},
        TCasoDevengo2012{"Grupo de 2013 con una sola",
                         2013,
                         {85, 83},
                         "",
                         {"<Ejercicio>2013</Ejercicio>", "<ConcursoUltPer_NO />", "<RegGrupoEntidades>",
                          "<GrupoEntidades />", "<Art.6.5_NO />", "</RegGrupoEntidades>"}}),
    [](const auto& i) {
      // The names are sentences, while gtest accepts only letters, digits and underscores, so 6.5
      // becomes 6_5. Names must still differ after the change and hold no other signs or accents.
      std::string n = i.param.nombre;
      for (char& ch : n)
        if (ch == ' ' || ch == '.') ch = '_';
      return n;
    });

TEST_F(Diseno390_2012, LaFechaDeDeclaracionSoloEn2012) {
  RegistroModelo390 r = Ceros2012(2012);
  r.Poblacion = QStringLiteral("Móstoles");
  r.FechaEmision = 20120305;
  EXPECT_EQ(Bloque(r, QStringLiteral("FechaDecla")),
            (QStringList{"<Localidad>MOSTOLES                  </Localidad>", "<Fecha>", "<Dia>5</Dia>",
                         "<Mes>MARZO</Mes>", "<Anno>2012</Anno>", "</Fecha>"}));
  r.FechaEmision = 0;
  // A date of 0 still opens Fecha, with day and year 0 but without a Mes line.
  EXPECT_EQ(Bloque(r, QStringLiteral("Fecha")), (QStringList{"<Dia>0</Dia>", "<Anno>0</Anno>"}));
  // The place stays on the record and a real date is set again, so the year alone accounts for the
  // missing block.
  r.Ejercicio = 2013;
  r.FechaEmision = 20130305;
  EXPECT_FALSE(QString::fromUtf8(Documento390(r, kDiseno390_2012)).contains(QStringLiteral("FechaDecla")));
}

TEST_F(Diseno390_2012, SoloVentasAlDieciochoYNadaDelCriterioDeCaja) {
  RegistroModelo390 r = Ceros2012(2012);
  r.setImportes(529, 1000);
  r.setImportes(530, 180);
  r.setImportes(47, 180);
  // Boxes that hold the cash basis from 2014 are the simplified activities'
  // here, and 649 to 652 and 654 to 657 are not read.
  for (int n : {647, 648, 649, 650, 651, 652, 654, 655, 656, 657}) r.setImportes(n, 7);
  // Unlike 652 and 654, this box is read here, as the CuotaDevengada of the second simplified
  // activity.
  r.setImportes(653, 7);
  EXPECT_EQ(Bloque(r, QStringLiteral("RegOrdinario")),
            (QStringList{"<Tipo18>", "<BI>1000.00</BI>", "<Cuota>180.00</Cuota>", "</Tipo18>"}));
  const QString t = QString::fromUtf8(Documento390(r, kDiseno390_2012));
  // Searched as part of the text, so a longer tag such as RegCriterioCaja_NO would fail the test
  // too.
  for (const char* n : {"RegCriterioCaja", "ModBasesyCuotasOpIntragrupo", "RectifOpIntragrupo", "OpRegEspCriterioCaja",
                        "EntregasCriterioCajaBase", "AdqCriterioCajaBase", "OpEspecificas"})
    EXPECT_FALSE(t.contains(QLatin1String(n))) << n;
}

TEST_F(Diseno390_2012, LaSegundaActividadSimplificadaCierraEnLas600) {
  RegistroModelo390 r = Ceros2012(2012);
  // Text 74 and box 74 are different cells that share a number: the first is the code of the
  // activity, the second an amount.
  r.setTextos(74, QStringLiteral("721"));
  r.setImportes(74, 1);
  r.setNumeros(13, 2);
  r.setImportes(646, 50);
  r.setImportes(653, 30);
  r.setImportes(658, 20);
  r.setImportes(753, 99);  // the 2014 box of the same element: not read
  // The first activity has no text, so the first Actividad block found is that of the second.
  // Number 13 gives the units, 646 the amount of the module, and 653 and 658 the two closing
  // quotas.
  EXPECT_EQ(Bloque(r, QStringLiteral("Actividad")),
            (QStringList{"<Epigrafe>721</Epigrafe>", "<Modulo>", "<NumModulo>1</NumModulo>", "<Unidades>2.00</Unidades>",
                         "<Importe>50.00</Importe>", "</Modulo>", "<CuotaDevengada>30.00</CuotaDevengada>",
                         "<CuotaRegSimplificado>20.00</CuotaRegSimplificado>"}));
}

TEST_F(Diseno390_2012, ElFicheroDeLaRutaYElNombreDados) {
  // Declared before the file, so it is destroyed after it: the file is closed by the time the
  // folder is removed.
  QTemporaryDir dir;
  RegistroModelo390 r = EjemploC(2012);
  r.RutaFichero = dir.path() + QLatin1Char('/');
  r.NombreFichero = QStringLiteral("390__2012_EMP1.XML");
  GenerarXML390_2012(r);
  EXPECT_TRUE(r.Listado);
  QFile f(dir.filePath(r.NombreFichero));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // An empty difference means equal bytes. The golden file is that of the in-memory test, so
  // writing to disk may change nothing.
  EXPECT_EQ(DiferenciaConDorado(f.readAll(), LeerDorado(QStringLiteral("390-2012-ejemploC.xml"))), QString());
}

}  // namespace
