/*
 * Turns a company's corporate-tax return into the record of its year's official file, for the
 * 2009, 2010 and 2011 forms. Text tables give, for each page array of the record, the boxes in
 * file order; they are expanded and used to copy amounts from the box store. A second pass reads
 * lists such as administrators, partners and holdings from the stored files, fills the record's
 * rows and works out how many sheets each page needs. Both passes are templates over the record
 * type, reached through one plain function per year. The record's Ejercicio must be set before the
 * first pass, because it picks the tables.
 */
#include "corptax/data/FicheroImpuesto2010.h"

#include <QHash>
#include <algorithm>
#include <type_traits>

#include "common/FuncionesNumeros.h"
#include "common/NormalizacionCampos.h"
#include "common/CodigosIdentificacion.h"
#include "accounting/ParametrosEmpresa.h"
#include "corptax/data/AnexosImpuesto200.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/ColumnasImpuesto200.h"
#include "corptax/data/IdentificacionImpuesto200.h"
#include "platform/rtl/Reloj.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"

namespace {

// The page arrays as written on the official pages: "X..Y" is every box
// from X to Y, "0" an element left 0.
const QHash<QString, QString>& tablaPaginas() {
  // Position is what counts here: the nth box of a list goes to element n of the record's array,
  // so adding, dropping or moving a box shifts all that follow it. Lists need not be in numeric
  // order: on page 8, B0305..B0323 fill elements 1 to 19, B0329 is element 20 and B0324 is element
  // 24. The "0" entries hold a place for the same reason. The 2009 and 2011 tables derive some of
  // their lists from these texts, so an edit here can change those years too.
  static const QHash<QString, QString> t = {
      {QStringLiteral("ImportesPagina3"), QStringLiteral("B0101..B0148")},
      {QStringLiteral("ImportesPagina4"), QStringLiteral("B0149..B0180")},
      {QStringLiteral("ImportesPagina5"), QStringLiteral("B0185..B0227")},
      {QStringLiteral("ImportesPagina6"), QStringLiteral("B0228..B0252")},
      {QStringLiteral("ImportesPagina7"), QStringLiteral("B0255..B0271,B0273..B0304")},
      {QStringLiteral("ImportesPagina8"), QStringLiteral("B0305..B0323,B0329..B0332,B0324..B0328,B0333")},
      {QStringLiteral("ImportesPagina9"), QStringLiteral("B0334,B0336..B0355")},
      {QStringLiteral("ImportesPagina11"),
       QStringLiteral("B2387..B2393,B2401..B2407,B2415..B2421,B2429..B2435,B2443..B2446,B2448,B2449,B2457,"
                      "B2458,B2461..B2463,B2471,B2472,B2475..B2477,B2485,B2486,B2489..B2491,B2499,"
                      "B2502..B2505,B2513..B2519,B2527..B2533,B2541..B2547,B2555..B2558,B2560,B2561,"
                      "B2569..B2572,B2574,B2575,B2583..B2586,B2588,B2589,B2597..B2600,B2602,B2603,"
                      "B2611..B2617,B2625..B2631,B2639..B2645")},
      {QStringLiteral("ImportesPagina12"),
       QStringLiteral("B0335,B1301,B1302,B0501,B1303..B1339,B1341..B1343,B1345..B1350,B1352,B1354..B1363,"
                      "B1365,B1367,B1369,B1370,B1372..B1390,B1399,B1418,B1391..B1394")},
      {QStringLiteral("ImportesPagina13"),
       QStringLiteral("B1396..B1398,B1400,B1403..B1407,B1409..B1412,B1420,B1417,B1422,B1419,B1413..B1416,"
                      "T1417,T1418,B0578,B0579,B0550,B0547,B0552..B0556,C0559,0,0,0,0,0,B0560..B0562")},
      {QStringLiteral("ImportesPagina14"),
       QStringLiteral("C0567,C0568,C0563,C0566,C0576,C0569..C0571,0,C0572,C0573,C0575,C0577,C0581..C0583,"
                      "C0585,C0584,C0588,C0565,C0590,C0399,C0592,C0595,C0596,C0599..C0606,C0611,C0612,"
                      "C0615,C0616,0,0,C0617..C0622")},
      {QStringLiteral("ImportesPagina15"),
       QStringLiteral("C0640,C0641,C0643..C0669,C0743,C0747,C0748,C0275..C0277,C0608..C0610,C0704..C0706,"
                      "C1113..C1115,C0725..C0727,C0670,C1630,C0671,C0101,C0696,C0697,C0104,C0846..C0848,"
                      "C0106,C0282..C0284,C0108,C0702,C0703,C0707,C0110,C0071,C0187,C0300,C0112,"
                      "C1425..C1427,C0114,C0714..C0716,C0735..C0738,C0116,C0117,C1372,C0118..C0132,"
                      "C1571,C0133,C0151,C0711,C0712,C0153,C0637..C0639,C0154,C0849,C0894,C0197,C0155,"
                      "C0285..C0287,C0156,C0825..C0827,C0157,C1401..C1403,C0158,C1428..C1430,C0159,"
                      "C0717..C0720,C0722..C0724,C0739..C0742,C0134..C0137,C0160,C0161,C1572,"
                      "C0162..C0172,C1573,C0174")},
      {QStringLiteral("PorcentajesPagina15"),
       QStringLiteral("C0102,C0105,C0107,C0109,C0111,C0113,C0115,C0920,C0103,C0152,C0728..C0734,C0721,"
                      "C0921,C0926,C1103")},
      {QStringLiteral("ImportesPagina16"),
       QStringLiteral("C0835..C0840,C0932..C0934,C0297..C0299,C0090..C0092,C1626..C1628,C1134..C1139,"
                      "C1340..C1342,C0138..C0140,C0841,C1399,C0843")},
      {QStringLiteral("ImportesPagina17"),
       QStringLiteral("C0842,C0844,C0845,C0768..C0770,C0774..C0776,C0780..C0782,C0786..C0788,C0766,C0767,"
                      "C0833,C0198,C0896,C0897,C0288..C0290,C0466..C0468,C0061,C0498,C0586,C0472,C0473,"
                      "C0478,C0180..C0182,C0531..C0533,C0945..C0947,C0792..C0821,C0891..C0893,"
                      "C0822..C0824,C0993..C0995,C0177..C0179,C0183,C0185,C0186,C0188..C0190,"
                      "C0534..C0546,C0548,C0549,C0551,C0580,C0593,C0901..C0903,C0917..C0919,"
                      "C0957..C0973,C0975..C0978,C0828..C0831,C1358,C0832,C0929..C0931,C0942..C0944,"
                      "C0294..C0296,C0066,C0074,C0084,C1631..C1633,C1158..C1160,C0201..C0203,"
                      "C0904..C0906,C0990..C0992,C0598,C1370,C0895,C0974")},
      {QStringLiteral("ImportesPagina18"), QStringLiteral("C1650..C1656,C1658..C1660,C1662,C1664..C1666")},
      {QStringLiteral("ImportesAnoPagina20"),
       QStringLiteral("C0673,C0674,C0676..C0693,C0623,C0624,C0672,C0279..C0281,C0587,C0515,C0900,"
                      "C1125..C1127,C1117..C1119,C1772,C1773,C1777,C0907..C0912,C0935..C0937,C0694,"
                      "C1371,C0695")},
      {QStringLiteral("ImportesPagina20"), QStringLiteral("C1316..C1321,C1334,C1335,C1322..C1333,C1374,C1375")},
      {QStringLiteral("ImportesPagina19"), QStringLiteral("C0987..C0989")},
      {QStringLiteral("ImportesPagina21"), QStringLiteral("C0634..C0636")},
      {QStringLiteral("ImportesPagina22"), QStringLiteral("C1368,C1369,C1223,C1224,C0062,C1225,C1226")},
      {QStringLiteral("ImportesPaginaDID"), QStringLiteral("C1361..C1363,C1345,C1351")},
  };
  return t;
}

// The arrays of the 2009 form where they differ from 2010's (Orden
// EHA/1721/2010, the 2009 design of the file): page 8 ends at B0329, the
// abridged result and page 12 start at B0330 and B0331, page 13 holds
// B1401/B1402, pages 15 to 17 and 20 lack the 2010 rows.
const QHash<QString, QString>& tablaPaginas2009() {
  // Built once, on first use. It holds only the arrays that differ; for a name it lacks,
  // CasillasPagina2009 falls back to the 2010 list. Several entries are made by replacing text
  // inside the 2010 list, which works only while that list spells the run exactly as searched for:
  // if it were regrouped, the replacement would find nothing and 2009 would silently get the 2010
  // boxes.
  static const QHash<QString, QString> t = [] {
    QHash<QString, QString> m;
    m.insert(QStringLiteral("ImportesPagina8"), QStringLiteral("B0305..B0329"));
    m.insert(QStringLiteral("ImportesPagina9"), QStringLiteral("B0330,B0336..B0355"));
    QString p12 = tablaPaginas().value(QStringLiteral("ImportesPagina12"));
    // Overwrites the first five characters, which is the whole first box, B0335. Whatever heads
    // the 2010 list must stay a single five-character code for this to hold.
    p12.replace(0, 5, QStringLiteral("B0331"));
    m.insert(QStringLiteral("ImportesPagina12"), p12);
    // The lists of the three years differ in length before the final boxes, so the same box sits
    // elsewhere: B0560 is element 41 here, 39 in 2010 and 35 in 2011.
    m.insert(QStringLiteral("ImportesPagina13"),
             QStringLiteral("B1396..B1398,B1400..B1407,B1409..B1412,0,B1420,B1417,B1422,B1419,B1413..B1416,"
                            "T1417,T1418,B0578,B0579,B0550,B0547,B0552..B0556,C0559,0,0,0,0,B0560..B0562"));
    QString p15 = tablaPaginas().value(QStringLiteral("ImportesPagina15"));
    // One more box, C0713, enters here and moves every later element on by one, until the next
    // line takes out the four boxes C0134 to C0137.
    p15.replace(QStringLiteral("C0711,C0712,"), QStringLiteral("C0711..C0713,"));
    // The comma is removed together with the run. Left behind, it would make an empty entry that
    // still takes up an element and pushes the later boxes out of place.
    p15.replace(QStringLiteral("C0134..C0137,"), QString());
    m.insert(QStringLiteral("ImportesPagina15"), p15);
    QString porcentajes = tablaPaginas().value(QStringLiteral("PorcentajesPagina15"));
    porcentajes.replace(QStringLiteral("C0926,"), QString());
    m.insert(QStringLiteral("PorcentajesPagina15"), porcentajes);
    QString p16 = tablaPaginas().value(QStringLiteral("ImportesPagina16"));
    p16.replace(QStringLiteral("C0138..C0140,"), QString());
    m.insert(QStringLiteral("ImportesPagina16"), p16);
    // Against 2010, C0945..C0947 are gone and C0589, C0850 and C0851 come in after C0824. The
    // boxes between the two points therefore sit three elements earlier, while C0993 has the same
    // position in both years. The run C0957..C0978 is absent as well, which shifts the tail again.
    m.insert(QStringLiteral("ImportesPagina17"),
             QStringLiteral("C0842,C0844,C0845,C0768..C0770,C0774..C0776,C0780..C0782,C0786..C0788,C0766,C0767,"
                            "C0833,C0198,C0896,C0897,C0288..C0290,C0466..C0468,C0061,C0498,C0586,C0472,C0473,"
                            "C0478,C0180..C0182,C0531..C0533,C0792..C0821,C0891..C0893,C0822..C0824,C0589,C0850,"
                            "C0851,C0993..C0995,C0177..C0179,C0183,C0185,C0186,C0188..C0190,C0534..C0546,C0548,"
                            "C0549,C0551,C0580,C0593,C0901..C0903,C0917..C0919,C0828..C0831,C1358,C0832,"
                            "C0929..C0931,C0942..C0944,C0294..C0296,C0066,C0074,C0084,C1631..C1633,"
                            "C1158..C1160,C0201..C0203,C0904..C0906,C0598,C1370,C0895,C0974"));
    // The first run includes C0675, which the 2010 list skips, so C0676 is element 4 here and
    // element 3 there.
    m.insert(QStringLiteral("ImportesAnoPagina20"),
             QStringLiteral("C0673..C0693,C0623,C0624,C0672,C0279..C0281,C0587,C0515,C0900,C1125..C1127,"
                            "C1117..C1119,C1772,C1773,C1777,C0907..C0912,C0694,C1371,C0695"));
    // Plain numeric order, whereas 2010 places C1334 and C1335 straight after C1321: C1322 is
    // element 7 here and element 9 in 2010.
    m.insert(QStringLiteral("ImportesPagina20"), QStringLiteral("C1316..C1333,C1374,C1375"));
    return m;
  }();
  return t;
}

// The arrays of the 2011 form where they differ from 2010's (Orden
// HAP/1096/2012, the 2011 design of the file): page 12 ends at B1392, page
// 13 lacks B1407, B1415, B1416 and one zero, pages 16 and 17 follow the
// 2011 tables (the eleventh reinvestment row, the activities' 39 rows and
// the tenth donation), page 18 adds C1501 to C1554.
const QHash<QString, QString>& tablaPaginas2011() {
  // Works like the 2009 table: only the differing arrays are kept, and CasillasPagina2011 takes
  // the others from 2010. Page 12 and page 18 are derived from the 2010 texts, so they follow
  // changes made there.
  static const QHash<QString, QString> t = [] {
    QHash<QString, QString> m;
    QString p12 = tablaPaginas().value(QStringLiteral("ImportesPagina12"));
    // The run is the last of the list, so shortening it moves no other box. The search text has to
    // match the 2010 spelling exactly.
    p12.replace(QStringLiteral("B1391..B1394"), QStringLiteral("B1391,B1392"));
    m.insert(QStringLiteral("ImportesPagina12"), p12);
    m.insert(QStringLiteral("ImportesPagina13"),
             QStringLiteral("B1396..B1398,B1400,B1403..B1406,B1409..B1412,B1420,B1417,B1422,B1419,B1413,B1414,"
                            "T1417,T1418,B0578,B0579,B0550,B0547,B0552..B0556,C0559,0,0,0,0,B0560..B0562"));
    // C0837 drops out, which moves the following boxes one element forward, and the run from C0138
    // grows from three boxes to six, up to C0143.
    m.insert(QStringLiteral("ImportesPagina16"),
             QStringLiteral("C0835,C0836,C0838..C0840,C0932..C0934,C0297..C0299,C0090..C0092,C1626..C1628,"
                            "C1134..C1139,C1340..C1342,C0138..C0143,C0841,C1399,C0843"));
    m.insert(QStringLiteral("ImportesPagina17"),
             QStringLiteral("C0842,C0844,C0768..C0770,C0774..C0776,C0780..C0782,C0786..C0788,C0766,C0767,C0833,"
                            "C0198,C0896,C0897,C0288..C0290,C0466..C0468,C0061,C0498,C0586,C0472,C0473,C0478,"
                            "C0180..C0182,C0531..C0533,C0945..C0947,C0960..C0962,C0792..C0800,C0807..C0812,"
                            "C0816..C0821,C0993..C0995,C0183,C0185,C0186,C0188..C0190,C0534..C0536,C0546,C0548,"
                            "C0549,C0963..C0973,C0975..C0978,C0537..C0545,C0551,C0580,C0593,C0901..C0903,"
                            "C0917..C0919,C0828..C0831,C1358,C0832,C0929..C0931,C0942..C0944,C0294..C0296,"
                            "C0066,C0074,C0084,C1631..C1633,C1158..C1160,C0201..C0203,C0904..C0906,"
                            "C0990..C0992,C0997..C0999,C0598,C1370,C0895,C0974"));
    // The 14 boxes of 2010 keep their elements and the 54 new ones follow, C1501 as element 15 and
    // C1554 as element 68. The leading comma separates the two parts; without it C1666 and C1501
    // would merge into one entry.
    m.insert(QStringLiteral("ImportesPagina18"), tablaPaginas().value(QStringLiteral("ImportesPagina18")) +
                                                     QStringLiteral(",C1501..C1554"));
    return m;
  }();
  return t;
}

// Expands a list into one entry per array element, keeping the written order. A part without ".."
// passes through unchanged, including the "0" that llenar turns into a zero amount.
QStringList desplegar(const QString& Lista) {
  QStringList r;
  for (const QString& tramo : Lista.split(QLatin1Char(','))) {
    const int p = tramo.indexOf(QStringLiteral(".."));
    if (p < 0) {
      r << tramo;
      continue;
    }
    // A run takes its letter from its first box and assumes that the second has the same
    // one-letter prefix. In "B0101..B0148" the dots are at index 5, so the numbers are read from
    // index 1 (0101) and from index 8 (0148), which skips the second letter.
    const QString letra = tramo.left(1);
    const int desde = tramo.mid(1, p - 1).toInt();
    const int hasta = tramo.mid(p + 3).toInt();
    // The number is padded back to four digits, since toInt loses the leading zeros: 101 has to
    // become B0101 again to match the box's code. Both ends are included, so this run gives 48
    // boxes.
    for (int n = desde; n <= hasta; ++n) r << letra + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
  }
  return r;
}

// Page 10: 19 groups of seven, element 7g + k being B(2379 + 14g + k).
QStringList pagina10() {
  // Each group takes seven boxes and skips the next seven, which belong to page 11. Element 1 is
  // B2380, element 8 is B2394, and the last, element 133, is B2638.
  QStringList r;
  for (int g = 0; g <= 18; ++g)
    for (int k = 1; k <= 7; ++k) r << QStringLiteral("B%1").arg(2379 + 14 * g + k, 4, 10, QLatin1Char('0'));
  return r;
}

// Any year other than 2009 and 2011 uses the 2010 tables, so supporting a form with a different
// layout means adding a branch here as well as its table.
QStringList casillasPagina(int Ano, const QString& Array) {
  return Ano == 2009 ? CasillasPagina2009(Array) : Ano == 2011 ? CasillasPagina2011(Array) : CasillasPagina2010(Array);
}

// Copies the boxes of one page array into the record. List entries count from 0 and the series
// from 1, hence the i + 1.
void llenar(const TCasillasImpuesto& C, int Ano, const QString& Array, TSerie200<double>& Serie) {
  const QStringList casillas = casillasPagina(Ano, Array);
  // The shorter of the two sides ends the loop: boxes beyond the end of the series are not
  // written, and elements beyond the end of the list keep the value they had.
  for (int i = 0; i < casillas.size() && i < Serie.Ultimo(); ++i)
    Serie[i + 1] = casillas[i] == QStringLiteral("0") ? 0.0 : C.Importe(casillas[i]);
}

// Decides whether an optional page has content. Any amount other than zero counts, negative ones
// included.
bool hayImporte(const TSerie200<double>& Serie) {
  for (int i = 1; i <= Serie.Ultimo(); ++i)
    if (Serie[i] != 0) return true;
  return false;
}

// Two kinds of tick are in use, "X" here and "*" in the next function. The comparison is exact, so
// a box marked with the other sign, or with a lower-case x, reads as not ticked.
bool muestraX(const TCasillasImpuesto& C, const QString& Casilla) { return C.Texto(Casilla) == QStringLiteral("X"); }
bool asterisco(const TCasillasImpuesto& C, const QString& Casilla) { return C.Texto(Casilla) == QStringLiteral("*"); }

// An entry's value as an integer, whether kept as a text or a number.
int entero(const TCasillasImpuesto& C, const QString& Casilla) {
  // The stored type decides the route: a text goes through TextoAEntero, anything else through the
  // variant's own conversion to a number.
  const QVariant v = C.Valor(Casilla);
  if (v.typeId() == QMetaType::QString) return static_cast<int>(TextoAEntero(v.toString()));
  return static_cast<int>(v.toLongLong());
}

// Rounds up to whole sheets: 7 rows at 6 per sheet give (7 + 5) / 6 = 2, and 6 rows give 1. With
// no rows it gives 0; a page that must appear anyway gets its minimum of one sheet from the
// caller.
int hojas(int Filas, int PorHoja) { return Filas <= 0 ? 0 : (Filas + PorHoja - 1) / PorHoja; }

// Reads every row of a query, hands the first 60 to Fila (numbered from 1)
// and gives the count of rows read; a longer list adds its refusal.
template <typename F>
int leerTabla(int Fichero, const QString& Orden, const QString& Campos, const TCadenaFiltro& Filtro,
              const QString& Lista, QStringList& Rechazos, F Fila) {
  // A query that cannot be opened leaves n at 0, so it is treated like an empty list and adds no
  // refusal.
  const TConsultaAbierta q(AbrirConsulta(Fichero, Orden, Campos, 0, Filtro));
  int n = 0;
  if (q)
    for (q->First(); !q->Eof(); q->Next())
      if (++n <= kFilasModelo200) Fila(*q.get(), n);
  // The loop goes on counting after the limit so that the refusal can state the real number of
  // rows. Refusals are added to the caller's list and reading continues, so one run can report
  // every list that is too long.
  const QString rechazo = RechazoFilas2010(Lista, n);
  if (!rechazo.isEmpty()) Rechazos << rechazo;
  // The result is capped at the limit, which keeps the sheet counts in step with the rows really
  // handed over: 75 rows read give 60 here.
  return std::min(n, kFilasModelo200);
}

QString texto(TClientDataSet& q, const char* Campo) { return q.FieldByName(QString::fromLatin1(Campo))->AsString(); }

// A date column that is 0, empty or at least the given date.
TCondicion ceroOMayorIgual(const char* Campo, qlonglong Fecha) {
  // Rows still in force hold 0 or null in these columns, and a plain comparison with the date
  // would leave them out. A date equal to the limit is accepted.
  const QString c = QString::fromLatin1(Campo);
  return Igual(c, 0) || EsNulo(c) || MayorIgual(c, Fecha);
}

}  // namespace

// Gathers the company data that does not come from boxes, so that the filling pass needs neither
// the parameters nor the database for it.
TEmpresaFichero2010 EmpresaFichero2010(const TEstadoImpuesto200& Estado) {
  const TParametrosActual& p = ParametrosActual();
  TEmpresaFichero2010 e;
  e.RutaFicherosAEAT = p.RutaFicherosAEAT.trimmed();
  e.CodigoAdministracion = p.CodigoAdministracion;
  e.CNAE = CNAEImpuesto200(p);
  e.CIF = p.CIF;
  e.Nombre = p.Nombre;
  e.Telefono = p.Telefono;
  // The parameters number the representatives from 1 and this structure from 0. rellenarCasillas
  // shifts them back when it fills the record.
  for (int i = 1; i <= 3; ++i) {
    e.NombreRepresentante[i - 1] = p.NombreRepresentante[i];
    e.NIFRepresentante[i - 1] = p.NIFRepresentante[i];
    e.PoderRepresentante[i - 1] = p.PoderRepresentante[i];
    e.NotariaRepresentante[i - 1] = p.NotariaRepresentante[i];
  }
  e.CCC = p.CCC;
  e.TipodePlan = Estado.TipodePlan;
  // Today is the default signature date. It is replaced below only if the period has a closing,
  // its record in file 456 can be read and FECIMP is not 0.
  e.FechaFirma = FechaHoy();
  QVariantMap r;
  // ExisteCierre is tested first, so without a closing the record is not looked up at all.
  if (Estado.ExisteCierre && LeerRegistroAnexo200(456, Estado.Periodo, {QStringLiteral("FECIMP")}, r)) {
    const int impresion = r.value(QStringLiteral("FECIMP")).toInt();
    if (impresion != 0) e.FechaFirma = impresion;
  }
  return e;
}

// Page 10 is computed because its boxes follow a regular pattern; the other arrays come from the
// table. The lists of 2009 and 2011 also end here for the arrays that did not change.
QStringList CasillasPagina2010(const QString& Array) {
  if (Array == QStringLiteral("ImportesPagina10")) return pagina10();
  return desplegar(tablaPaginas().value(Array));
}

QStringList CasillasPagina2011(const QString& Array) {
  if (tablaPaginas2011().contains(Array)) return desplegar(tablaPaginas2011().value(Array));
  return CasillasPagina2010(Array);
}

QStringList CasillasPagina2009(const QString& Array) {
  if (tablaPaginas2009().contains(Array)) return desplegar(tablaPaginas2009().value(Array));
  return CasillasPagina2010(Array);
}

// Turns a dd/mm/yyyy text into a yyyymmdd number: "31/12/2010" gives 20101231. An empty text,
// another length, other separators or something that is not a number give 0.
int FechaCasilla2010(const QString& Texto) {
  const QString t = Texto.trimmed();
  if (t.size() != 10 || t[2] != QLatin1Char('/') || t[5] != QLatin1Char('/')) return 0;
  bool ok = false;
  // Year, month and day are joined as text before the conversion, so the leading zeros of day and
  // month keep their places: "05/03/2010" becomes 20100305.
  const int f = (t.mid(6, 4) + t.mid(3, 2) + t.left(2)).toInt(&ok);
  return ok ? f : 0;
}

namespace {

// The province of a joint-venture partner: a number in 2009 (TextoAEntero:
// another text gives 0), the code as text in 2010.
void provincia22(RegistroModelo200_2009& R, int i, const QString& Codigo) {
  // The record's type selects between this overload and the next, which lets leerTablas make the
  // same call for every year although the field's type differs.
  R.Tabla22_3Provincia[i] = static_cast<int>(TextoAEntero(Codigo));
}
void provincia22(RegistroModelo200& R, int i, const QString& Codigo) { R.Tabla22_3Provincia[i] = Codigo; }

// The 2011 record has no tax office, place or date of signature.
template <typename TRegistro>
constexpr bool kConFirma = !std::is_same_v<TRegistro, RegistroModelo200_2011>;

// Fills everything in the record that comes from boxes or company data. The tests on kConFirma are
// made at compile time, so a branch naming a field that a year's record does not have is never
// compiled for that record.
template <typename TRegistro>
void rellenarCasillas(const TCasillasImpuesto& C, const TEmpresaFichero2010& E, TRegistro& R) {
  // The year read here chooses the page tables and the rules for the marks, while the template
  // type chooses the fields. The caller has to set Ejercicio to the year of the record type it
  // passes, or the two would disagree.
  const int ano = R.Ejercicio;
  R.RutaInternet = E.RutaFicherosAEAT;
  if constexpr (kConFirma<TRegistro>) R.Administracion = E.CodigoAdministracion;
  R.FechaDesde = FechaCasilla2010(C.Texto(QStringLiteral("C1001")));
  R.FechaHasta = FechaCasilla2010(C.Texto(QStringLiteral("C1002")));
  R.TipoEjercicio = static_cast<int>(TextoAEntero(C.Texto(QStringLiteral("C1003"))));
  R.CNAE = E.CNAE;
  R.NIF = E.CIF;
  R.Nombre = E.Nombre;
  R.Telefono = E.Telefono;
  for (int n = 1; n <= R.Marcas.Ultimo(); ++n) {
    // 2010 forces some marks to "0"; in 2009 each follows its box.
    const bool fija = ano != 2009 && (n == 36 || (n >= 40 && n <= 42) || (n >= 50 && n <= 55));
    // Mark n is read from box C followed by n in four digits, so mark 21 comes from C0021. Marks
    // 41 and 42 share their numbers with the staff boxes, and 51, 52, 54 and 55 with the boxes of
    // the statement types, which are read separately below.
    R.Marcas[n] = !fija && muestraX(C, QStringLiteral("C%1").arg(n, 4, 10, QLatin1Char('0'))) ? QStringLiteral("1")
                                                                                            : QStringLiteral("0");
  }
  // C0051 wins if both boxes are ticked. With neither, TipoBalance keeps the value the record came
  // with.
  if (muestraX(C, QStringLiteral("C0051")))
    R.TipoBalance = 2;
  else if (muestraX(C, QStringLiteral("C0052")))
    R.TipoBalance = 3;
  // In 2009 the boxes decide, and 0 means that neither is ticked. In the later years the type
  // follows the company's accounts plan, so it is 2 or 3 and never 0.
  if (ano == 2009)
    R.TipoPyG = muestraX(C, QStringLiteral("C0054")) ? 2 : muestraX(C, QStringLiteral("C0055")) ? 3 : 0;
  else
    R.TipoPyG = E.TipodePlan == 2 ? 2 : 3;
  R.PersonalFijo = C.Importe(QStringLiteral("C0041"));
  R.PersonalNoFijo = C.Importe(QStringLiteral("C0042"));
  R.Secretario = C.Texto(QStringLiteral("C1006"));
  R.NIFSecretario = C.Texto(QStringLiteral("C1007"));
  R.IRNR = entero(C, QStringLiteral("C1008"));
  if constexpr (kConFirma<TRegistro>) {
    R.LocalidadRepres = C.Texto(QStringLiteral("C1009"));
    R.FechaRepresentante = E.FechaFirma;
  }
  // The second limit covers a record with room for fewer than three representatives.
  for (int i = 1; i <= 3 && i <= R.NombreRepres.Ultimo(); ++i) {
    R.NombreRepres[i] = E.NombreRepresentante[i - 1];
    R.NIFRepres[i] = E.NIFRepresentante[i - 1];
    R.FechaRepres[i] = E.PoderRepresentante[i - 1];
    R.NotariaRepres[i] = E.NotariaRepresentante[i - 1];
  }
  R.Complementaria = muestraX(C, QStringLiteral("C0076"));
  // The receipt number is copied only for a complementary return; otherwise the field is left as
  // it was.
  if (R.Complementaria) R.Justificante = C.Texto(QStringLiteral("C1020"));

  R.SumaParticipaciones = C.Importe(QStringLiteral("SumaParticipaciones"));
  R.SumaParEspeciales = C.Importe(QStringLiteral("SumaParticipacionesEspeciales"));

  llenar(C, ano, QStringLiteral("ImportesPagina3"), R.ImportesPagina3);
  llenar(C, ano, QStringLiteral("ImportesPagina4"), R.ImportesPagina4);
  llenar(C, ano, QStringLiteral("ImportesPagina5"), R.ImportesPagina5);
  llenar(C, ano, QStringLiteral("ImportesPagina6"), R.ImportesPagina6);
  llenar(C, ano, QStringLiteral("ImportesPagina7"), R.ImportesPagina7);
  llenar(C, ano, QStringLiteral("ImportesPagina8"), R.ImportesPagina8);
  llenar(C, ano, QStringLiteral("ImportesPagina9"), R.ImportesPagina9);
  llenar(C, ano, QStringLiteral("ImportesPagina10"), R.ImportesPagina10);
  llenar(C, ano, QStringLiteral("ImportesPagina11"), R.ImportesPagina11);
  llenar(C, ano, QStringLiteral("ImportesPagina12"), R.ImportesPagina12);
  llenar(C, ano, QStringLiteral("ImportesPagina13"), R.ImportesPagina13);
  R.TipoGravamen = C.Importe(QStringLiteral("B0558"));
  llenar(C, ano, QStringLiteral("ImportesPagina14"), R.ImportesPagina14);
  llenar(C, ano, QStringLiteral("ImportesPagina15"), R.ImportesPagina15);
  llenar(C, ano, QStringLiteral("PorcentajesPagina15"), R.PorcentajesPagina15);
  // Only amounts make page 15 present. The percentages are copied too, but a rate without an
  // amount does not bring the page into the file.
  R.HayPagina15 = hayImporte(R.ImportesPagina15);
  llenar(C, ano, QStringLiteral("ImportesPagina16"), R.ImportesPagina16);
  R.HayPagina16 = hayImporte(R.ImportesPagina16);
  llenar(C, ano, QStringLiteral("ImportesPagina17"), R.ImportesPagina17);
  R.HayPagina17 = hayImporte(R.ImportesPagina17);
  llenar(C, ano, QStringLiteral("ImportesPagina18"), R.ImportesPagina18);
  R.HayPagina18 = hayImporte(R.ImportesPagina18);
  // This branch is for the 2011 record, which has two texts on page 18. Either of them is enough
  // to make the page present even when all its amounts are zero.
  if constexpr (!kConFirma<TRegistro>) {
    R.Texto18_1 = C.Texto(QStringLiteral("C1601"));
    R.Texto18_2 = C.Texto(QStringLiteral("C1602"));
    R.HayPagina18 = R.HayPagina18 || !R.Texto18_1.isEmpty() || !R.Texto18_2.isEmpty();
  }

  R.EstableciPagina19 = static_cast<int>(C.Importe(QStringLiteral("C1400")));
  llenar(C, ano, QStringLiteral("ImportesPagina19"), R.ImportesPagina19);
  llenar(C, ano, QStringLiteral("ImportesPagina20"), R.ImportesPagina20);
  llenar(C, ano, QStringLiteral("ImportesAnoPagina20"), R.ImportesAnoPagina20);

  R.TipoPagina21 = C.Texto(QStringLiteral("C1378"));
  R.FechaPagina21 = entero(C, QStringLiteral("C1383"));
  R.NIFPagina21[1] = C.Texto(QStringLiteral("C1379"));
  R.NIFPagina21[2] = C.Texto(QStringLiteral("C1381"));
  R.TextoPagina21[1] = C.Texto(QStringLiteral("C1380"));
  R.TextoPagina21[2] = C.Texto(QStringLiteral("C1382"));
  llenar(C, ano, QStringLiteral("ImportesPagina21"), R.ImportesPagina21);
  // An amount or either NIF makes the page present. The type, the date and the two descriptions do
  // not count by themselves.
  R.HayPagina21 = hayImporte(R.ImportesPagina21) || !R.NIFPagina21[1].isEmpty() || !R.NIFPagina21[2].isEmpty();

  R.PorcTransparente = C.Importe(QStringLiteral("C0060"));
  llenar(C, ano, QStringLiteral("ImportesPagina22"), R.ImportesPagina22);
  // leerTablas sets the same flag with the same test. Whichever pass runs second sees both the
  // sheet count and the amounts, so the result does not depend on their order.
  R.HayPagina22 = R.NumeroPaginas22 != 0 || hayImporte(R.ImportesPagina22);

  llenar(C, ano, QStringLiteral("ImportesPaginaDID"), R.ImportesPaginaDID);
  // The refund wins over the payment when both are ticked.
  R.LetrasPaginaDID[1] = asterisco(C, QStringLiteral("C1347"))   ? QStringLiteral("D")
                         : asterisco(C, QStringLiteral("C1346")) ? QStringLiteral("R")
                                                                 : QStringLiteral(" ");
  // The box only tells whether an account has to be given; the account itself comes from the
  // company's CCC. The payment account below works the same way, so both fields hold the same
  // account if both boxes have text.
  if (!C.Texto(QStringLiteral("Banco1")).isEmpty()) R.BancoDevolucion = IBANaCCC(E.CCC, false);
  // The first ticked box in the order C1349, C1350, C1360 decides the letter, and a blank means
  // that none is ticked. These boxes use the asterisk, whereas C1353 below uses the X.
  R.LetrasPaginaDID[2] = asterisco(C, QStringLiteral("C1349"))   ? QStringLiteral("H")
                         : asterisco(C, QStringLiteral("C1350")) ? QStringLiteral("I")
                         : asterisco(C, QStringLiteral("C1360")) ? QStringLiteral("U")
                                                                 : QStringLiteral(" ");
  if (!C.Texto(QStringLiteral("Banco2")).isEmpty()) R.BancoIngreso = IBANaCCC(E.CCC, false);
  R.LetrasPaginaDID[3] = muestraX(C, QStringLiteral("C1353")) ? QStringLiteral("1") : QStringLiteral("0");

  if constexpr (kConFirma<TRegistro>) {
    R.Localidad = C.Texto(QStringLiteral("C1009"));
    R.Fecha = E.FechaFirma;
  }
}

}  // namespace

// The template is private to this source, so this function and the two after it are the way in for
// callers and fix the record types it is built for.
void RellenarCasillasFichero2010(const TCasillasImpuesto& C, const TEmpresaFichero2010& E,
                                 RegistroModelo200_2010& R) {
  rellenarCasillas(C, E, R);
}

void RellenarCasillasFichero2009(const TCasillasImpuesto& C, const TEmpresaFichero2010& E,
                                 RegistroModelo200_2009& R) {
  rellenarCasillas(C, E, R);
}

void RellenarCasillasFichero2011(const TCasillasImpuesto& C, const TEmpresaFichero2010& E,
                                 RegistroModelo200_2011& R) {
  rellenarCasillas(C, E, R);
}

// Administrators and partners run side by side on a sheet, six of each, while holdings take four
// rows. The longest need decides: 7 administrators, 3 partners and 9 holdings need 2, 1 and 3
// sheets, so the result is 3. With no rows at all the page still has one sheet.
int HojasPagina2_2010(int Administradores, int Socios, int Participaciones) {
  return std::max({1, hojas(std::max(Administradores, Socios), 6), hojas(Participaciones, 4)});
}

// The three blocks share the same sheets, so the largest need is taken and not the sum: no table
// rows, 10 and 11 NIFs need 0, 2 and 3 sheets, which gives 3.
int HojasPagina19_2010(int Tablas, int NIFs1, int NIFs2) {
  return std::max({1, hojas(Tablas, 6), hojas(NIFs1, 9), hojas(NIFs2, 5)});
}

int HojasPagina20_2010(int Operaciones) { return std::max(1, hojas(Operaciones, 6)); }

// Has no minimum of one, unlike the other pages: 0 means that there is nothing to list, and
// leerTablas relies on it to decide whether page 22 exists.
int HojasPagina22_2010(int Participes, int Lineas) { return std::max(hojas(Participes, 25), hojas(Lineas, 4)); }

// An empty text means that the list fits. Exactly the limit is still accepted; the first refusal
// comes with one row more.
QString RechazoFilas2010(const QString& Lista, int Filas) {
  if (Filas <= kFilasModelo200) return QString();
  return QStringLiteral("La lista de %1 tiene %2 filas y el fichero del impuesto admite %3")
      .arg(Lista)
      .arg(Filas)
      .arg(kFilasModelo200);
}

namespace {
// Adds the slash only when the folder lacks one. An empty folder gives the bare file name, because
// a slash alone would point to the root.
QString enCarpeta(QString Ruta, const QString& Nombre) {
  if (!Ruta.isEmpty() && !Ruta.endsWith(QLatin1Char('/'))) Ruta += QLatin1Char('/');
  return Ruta + Nombre;
}
}  // namespace

// The folder is the record's RutaInternet, which the filling pass sets, so ask for the name after
// that pass.
QString FicheroGenerado2010(const RegistroModelo200_2010& Registro) {
  return enCarpeta(Registro.RutaInternet, NombreFicheroModelo200_2010(Registro));
}

QString FicheroGenerado2009(const RegistroModelo200_2009& Registro) {
  return enCarpeta(Registro.RutaInternet, NombreFicheroModelo200_2009(Registro));
}

QString FicheroGenerado2011(const RegistroModelo200_2011& Registro) {
  return enCarpeta(Registro.RutaInternet, NombreFicheroModelo200_2011(Registro));
}

namespace {

// Reads the lists one after another. Each callback writes row i of the record, counted from 1
// within its own list, and the counts then give the sheets of the page where the lists are
// printed.
template <typename TRegistro>
void leerTablas(const TCasillasImpuesto& C, const TEstadoImpuesto200& E, TRegistro& R, QStringList& Rechazos) {
  // Two reference dates in yyyymmdd form. For 2010, enCargo is 20110725, 25 July of the following
  // year, and decides which administrators are listed; cierre is 20101231 and decides the holdings
  // and partners.
  const qlonglong enCargo = (E.Ejercicio + 1) * 10000LL + 725;
  const qlonglong cierre = E.Ejercicio * 10000LL + 1231;
  const bool domicilio = muestraX(C, QStringLiteral("C0021"));

  // File 33 holds people in several roles and is read three times, with the flags ADM, SOCIO and
  // SOCUTE. Somebody with more than one flag appears in each of those lists.
  const int administradores = leerTabla(
      33, QStringLiteral("NUM"), QStringLiteral("NIF,PERJUR,ADMNOR,NOMCOM,PROPAI"),
      TCadenaFiltro{MenorIgual(QStringLiteral("ADMPOD"), enCargo), ceroOMayorIgual("ADMCES", enCargo),
                    Igual(QStringLiteral("ADM"), QStringLiteral("*"))},
      QStringLiteral("administradores"), Rechazos, [&](TClientDataSet& q, int i) {
        CopiarColumnas200(q, kColumnasAdministradores200, i, false, R);
        const QString pais = texto(q, "PROPAI").trimmed();
        // The province name and number are filled only when C0021 is ticked and the row has a
        // code; otherwise both fields keep the record's own values.
        if (domicilio && !pais.isEmpty()) {
          R.Tabla1Domicilio[i] = NombreProvincia200(pais);
          R.Tabla1Provincia[i] = static_cast<int>(TextoAEntero(pais));
        }
      });
  // Keeps the holdings acquired by the end of the year and not sold before it. One sold on 31
  // December itself is still listed.
  const int participaciones = leerTabla(
      130, QStringLiteral("LIN"),
      QStringLiteral("NIF,NOM,PRO,NOMIN,POR,VALLIB,INGDIV,CORA,CORB,CORC,CORD,CAP,RESER,OTR,RESUL"),
      TCadenaFiltro{MenorIgual(QStringLiteral("FECADQ"), cierre), ceroOMayorIgual("FECVEN", cierre)},
      QStringLiteral("participaciones"), Rechazos,
      [&](TClientDataSet& q, int i) { CopiarColumnas200(q, kColumnasParticipaciones200, i, false, R); });
  // Here the acquisition date may also be 0 or null, so a partner with no date recorded counts as
  // already holding the share.
  const int socios = leerTabla(
      33, QStringLiteral("NUM"), QStringLiteral("NIF,REPMEN,PERJUR,NOMCOM,PROPAI,SOCNOM,SOCPOR"),
      TCadenaFiltro{ceroOMayorIgual("SOCVEN", cierre) &&
                        (Igual(QStringLiteral("SOCADQ"), 0) || EsNulo(QStringLiteral("SOCADQ")) ||
                         MenorIgual(QStringLiteral("SOCADQ"), cierre)),
                    Igual(QStringLiteral("SOCIO"), QStringLiteral("*"))},
      QStringLiteral("socios"), Rechazos,
      [&](TClientDataSet& q, int i) { CopiarColumnas200(q, kColumnasSocios200, i, false, R); });
  R.NumeroPaginas2 = HojasPagina2_2010(administradores, socios, participaciones);

  // Shared by the files whose rows are kept per period. File 136 below is read with no filter, so
  // its rows appear whatever the period.
  const TCondicion periodo = Igual(QStringLiteral("EJE"), E.Periodo);
  const int tabla5 = leerTabla(138, QStringLiteral("EJE,LIN"), QStringLiteral("DES,ENT,FIS,PAIS,IMP"),
                               TCadenaFiltro{periodo}, QStringLiteral("entidades de la página 19"), Rechazos,
                               [&](TClientDataSet& q, int i) {
                                 CopiarColumnas200(q, kColumnasParaisos200, i, false, R);
                               });
  const int tabla6 = leerTabla(136, QStringLiteral("LIN"), QStringLiteral("TIP,ENT,PAIS,VALOR,POR"), TCadenaFiltro{},
                               QStringLiteral("participaciones de la página 19"), Rechazos,
                               [&](TClientDataSet& q, int i) {
                                 CopiarTipoValor200(q, i, R);
                                 CopiarColumnas200(q, kColumnasValores200, i, false, R);
                               });
  // One period's rows in the order of their key.
  const int nifs1 = leerTabla(127, QStringLiteral("EJE,COD"), QStringLiteral("NIF"), TCadenaFiltro{periodo},
                              QStringLiteral("NIF de la página 19"), Rechazos,
                              [&](TClientDataSet& q, int i) { R.NIFPagina19_1[i] = texto(q, "NIF"); });
  const int nifs2 = leerTabla(128, QStringLiteral("EJE,COD"), QStringLiteral("NIF"), TCadenaFiltro{periodo},
                              QStringLiteral("NIF de la página 19"), Rechazos,
                              [&](TClientDataSet& q, int i) { R.NIFPagina19_2[i] = texto(q, "NIF"); });
  // The two tables are printed side by side in blocks of six, so the longer one stands for both.
  R.NumeroPaginas19 = HojasPagina19_2010(std::max(tabla5, tabla6), nifs1, nifs2);

  const int operaciones = leerTabla(
      188, QStringLiteral("EJE,LIN"), QStringLiteral("NIF,FIS,NOM,PRO,IMP,TIPVIN,TIPOPE,INGPAG,METVAL"),
      TCadenaFiltro{periodo}, QStringLiteral("operaciones vinculadas"), Rechazos, [&](TClientDataSet& q, int i) {
        CopiarColumnas200(q, kColumnasVinculadas200, i, false, R);
        CopiarCodigosVinculada200(q, i, R);
      });
  R.NumeroPaginas20 = HojasPagina20_2010(operaciones);

  // File 120 holds both kinds of double taxation, told apart by TIPDEC: 1 internal, 2
  // international. Each kind is read by itself, so its rows are numbered from 1 in its own table.
  const int internas = leerTabla(120, QStringLiteral("COD"), QStringLiteral("BAS,TIPENT,POR"),
                                 TCadenaFiltro{periodo, Igual(QStringLiteral("TIPDEC"), 1)},
                                 QStringLiteral("doble imposición interna"), Rechazos, [&](TClientDataSet& q, int i) {
                                   CopiarColumnas200(q, kColumnasDobleInterna200, i, false, R);
                                 });
  const int internacionales =
      leerTabla(120, QStringLiteral("COD"), QStringLiteral("BAS,POR"),
                TCadenaFiltro{periodo, Igual(QStringLiteral("TIPDEC"), 2)},
                QStringLiteral("doble imposición internacional"), Rechazos,
                [&](TClientDataSet& q, int i) { CopiarColumnas200(q, kColumnasDobleInternacional200, i, false, R); });
  // The base to be shared among the members is taken from the box store and not from the record,
  // so this pass does not need the pages to be filled first.
  const double base = C.Importe(QStringLiteral("C1369"));
  const int participes = leerTabla(
      33, QStringLiteral("NUM"), QStringLiteral("NIF,NOMCOM,PROPAI,SOCPOR,PERJUR,REPMEN,AGRUTE"),
      TCadenaFiltro{Igual(QStringLiteral("SOCUTE"), QStringLiteral("*"))},
      QStringLiteral("partícipes de la unión temporal"), Rechazos, [&](TClientDataSet& q, int i) {
        CopiarColumnas200(q, kColumnasMiembrosUTE200, i, false, R);
        provincia22(R, i, texto(q, "PROPAI"));
        // The percentage is read back from the record, so the columns have to be copied before
        // this line. A base of 1000 and a share of 25 give 250. Each share is rounded separately,
        // so together they can differ slightly from the base.
        R.Tabla22_3Base[i] = RedondearImporte(base * R.Tabla22_3Porcentaje[i] / 100);
      });
  R.NumeroPaginas22 = HojasPagina22_2010(participes, std::max(internas, internacionales));
  // Worked out again because the sheet count has just changed: a return with members but no
  // amounts on page 22 still needs the page.
  R.HayPagina22 = R.NumeroPaginas22 != 0 || hayImporte(R.ImportesPagina22);
}

}  // namespace

// As with the filling pass, one plain function per year opens the private template. Rechazos is
// only added to, so the caller can pass the same list through several steps and look at it once at
// the end.
void LeerTablasFichero2010(const TCasillasImpuesto& C, const TEstadoImpuesto200& E, RegistroModelo200_2010& R,
                           QStringList& Rechazos) {
  leerTablas(C, E, R, Rechazos);
}

void LeerTablasFichero2009(const TCasillasImpuesto& C, const TEstadoImpuesto200& E, RegistroModelo200_2009& R,
                           QStringList& Rechazos) {
  leerTablas(C, E, R, Rechazos);
}

void LeerTablasFichero2011(const TCasillasImpuesto& C, const TEstadoImpuesto200& E, RegistroModelo200_2011& R,
                           QStringList& Rechazos) {
  leerTablas(C, E, R, Rechazos);
}
