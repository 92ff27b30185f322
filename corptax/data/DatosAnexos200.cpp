/*
 * Fills the boxes of a corporate-tax return from the period's annex records. Each reader takes the
 * state, asks the database for its columns and puts them into Casillas; some totals are then
 * computed by reading boxes back, so the order of steps inside a reader matters. The corrections
 * follow a table per year that pairs column numbers with labels, built once and shared by later
 * calls. The form's design decides which boxes exist and which of two labels is used.
 * LeerDatosUTE200 also works from B0552, which must hold the base before it runs.
 */
#include "corptax/data/DatosAnexos200.h"

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

#include "common/FuncionesNumeros.h"
#include "corptax/data/AnexosImpuesto200.h"
#include "corptax/data/CadenaImpuesto200.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "data/Consultas.h"
#include "data/Importes.h"

namespace {

QString N(const char* Nombre) { return QString::fromLatin1(Nombre); }
double R(double x) { return RedondearImporte(x); }

// The label "C" + the box in four digits.
QString Casilla(int Numero) { return QStringLiteral("C%1").arg(Numero, 4, 10, QLatin1Char('0')); }

// The corrections of the 2013 form (pages 12 and 13): the increase and
// decrease columns of the annex screen in the boxes of the Modelo 200 form
// for the periods of 2013.
TTablaAjustes200 Ajustes2013() {
  TTablaAjustes200 t;
  t.Aumentos = {{1, "B1303"},  {72, "B1504"}, {75, "B1184"}, {2, "B1305"},  {3, "B1307"},  {61, "B1514"},
                {62, "B1516"}, {4, "B1309"},  {5, "B1311"},  {6, "B1313"},  {7, "B1315"},  {8, "B1317"},
                {9, "B1319"},  {10, "B1321"}, {11, "B1323"}, {12, "B1325"}, {13, "B1327"}, {14, "B1329"},
                {15, "B1331"}, {16, "B1333"}, {17, "B1335"}, {18, "B1337"}, {19, "B1339"}, {20, "B1341"},
                {63, "B1508"}, {73, "B1510"}, {74, "B1512"}, {21, "B1343"}, {22, "B1345"}, {23, "B1347"},
                {24, "B1349"}, {27, "B1355"}, {28, "B1357"}, {29, "B1359"}, {76, "B1225"}, {77, "B1415"},
                {30, "B1361"}, {31, "B1363"}, {32, "B1365"}, {33, "B1367"}, {34, "B1369"}, {78, "B1256"},
                {36, "B1373"}, {37, "B1375"}, {38, "B1377"}, {39, "B1379"}, {40, "B1381"}, {41, "B1383"},
                {42, "B1385"}, {43, "B1387"}, {44, "B1389"}, {49, "B1250"}, {45, "B1391"}, {48, "B1397"},
                {51, "B1403"}, {52, "B1405"}, {54, "B1409"}, {55, "B1411"}, {66, "B1518"}, {67, "B1340"},
                {68, "B1351"}, {70, "B1371"}, {56, "B1413"}};
  t.Disminuciones = {{1, "B1304"},  {72, "B1505"}, {2, "B1306"},  {3, "B1308"},  {61, "B1509"}, {62, "B1551"},
                     {20, "B1342"}, {73, "B1511"}, {74, "B1513"}, {76, "B1226"}, {77, "B1416"}, {30, "B1362"},
                     {31, "B1364"}, {34, "B1370"}, {78, "B1278"}, {49, "B1251"}, {45, "B1392"}, {47, "B1396"},
                     {48, "B1398"}, {60, "B1400"}, {51, "B1404"}, {52, "B1406"}, {54, "B1410"}, {55, "B1412"},
                     {66, "B1519"}, {69, "B1368"}, {56, "B1414"}};
  static const char* const pares[] = {"B1310", "B1312", "B1314", "B1316", "B1318", "B1320", "B1322", "B1324",
                                      "B1326", "B1328", "B1330", "B1332", "B1334", "B1336", "B1338"};
  // The array is indexed from the first column of the run: decrease 4 takes pares[0], B1310, and
  // decrease 18 takes pares[14], B1338. The bounds of this loop and of the two below must change
  // together with their arrays.
  for (int n = 4; n <= 18; ++n) t.Disminuciones << TAjusteAnexo200{n, pares[n - 4]};
  static const char* const de22[] = {"B1346", "B1348", "B1350", "B1352", "B1354", "B1356", "B1358", "B1360"};
  for (int n = 22; n <= 29; ++n) t.Disminuciones << TAjusteAnexo200{n, de22[n - 22]};
  static const char* const de35[] = {"B1372", "B1374", "B1376", "B1378", "B1380",
                                     "B1382", "B1384", "B1386", "B1388", "B1390"};
  for (int n = 35; n <= 44; ++n) t.Disminuciones << TAjusteAnexo200{n, de35[n - 35]};
  t.Columnas = 78;
  // These two lists hold exactly the columns from 1 to 78 that have no row above, so each total
  // adds the same columns the form shows. A column that gains a box must leave its list, and one
  // that loses it must enter.
  t.FueraAumentos = {25, 26, 35, 46, 47, 50, 53, 57, 58, 59, 60, 64, 65, 69, 71};
  t.FueraDisminuciones = {19, 21, 32, 33, 46, 50, 53, 57, 58, 59, 63, 64, 65, 67, 68, 70, 71, 75};
  return t;
}

// The corrections of the 2012 form: increase n into B(1301 + 2n) and
// decrease n into B(1302 + 2n) for the columns of that run, the others into
// their own boxes, every listed column written whatever its amount; the
// totals over columns 1 to 71 (increases 50, 53 and 57 and decreases 46, 50
// and 57 have no box of their own but count).
TTablaAjustes200 Ajustes2012() {
  TTablaAjustes200 t;
  // Rows start with a null label because these calls only fix their order; the two loops further
  // down name every row before the table is returned.
  auto aumento = [&t](int n) { t.Aumentos << TAjusteAnexo200{n, nullptr}; };
  auto disminucion = [&t](int n) { t.Disminuciones << TAjusteAnexo200{n, nullptr}; };
  // In the order the form is filled.
  for (int n : {1, 2, 3, 61, 62}) aumento(n);
  for (int n = 4; n <= 20; ++n) aumento(n);
  aumento(63);
  for (int n = 21; n <= 24; ++n) aumento(n);
  for (int n = 27; n <= 34; ++n) aumento(n);
  for (int n = 36; n <= 44; ++n) aumento(n);
  for (int n : {49, 45, 48, 51, 52, 54, 55, 58, 71, 64, 65, 66, 67, 68, 70, 56}) aumento(n);
  for (int n : {1, 2, 3, 61, 62}) disminucion(n);
  for (int n = 4; n <= 18; ++n) disminucion(n);
  disminucion(20);
  for (int n = 22; n <= 31; ++n) disminucion(n);
  for (int n = 34; n <= 44; ++n) disminucion(n);
  for (int n : {49, 45, 47, 48, 60, 51, 52, 54, 55, 59, 58, 64, 65, 66, 69, 56}) disminucion(n);
  // Columns whose box does not follow the run: by the formula increase 61 would fall on B1423, but
  // it belongs in B1514.
  static const QMap<int, const char*> propiosAumentos = {
      {49, "B1250"}, {58, "B1504"}, {61, "B1514"}, {62, "B1516"}, {63, "B1508"}, {64, "B1510"},
      {65, "B1512"}, {66, "B1518"}, {67, "B1340"}, {68, "B1351"}, {70, "B1371"}, {71, "B1517"}};
  static const QMap<int, const char*> propiasDisminuciones = {
      {49, "B1251"}, {58, "B1505"}, {59, "B1503"}, {60, "B1400"}, {61, "B1509"},
      {62, "B1551"}, {64, "B1511"}, {65, "B1513"}, {66, "B1519"}, {69, "B1368"}};
  // The names of the boxes of the run, kept for the life of the table.
  static QList<QByteArray> nombres;
  // Etiqueta is a bare pointer, so the static list must own the bytes for as long as the table
  // lives. When the list grows it moves the QByteArray handles, not their character buffers, and
  // pointers given out earlier stay valid.
  auto nombre = [](int Casilla) {
    nombres << QStringLiteral("B%1").arg(Casilla, 4, 10, QLatin1Char('0')).toLatin1();
    return nombres.last().constData();
  };
  // Increase 4 has no entry in the map and gets 1301 + 8, B1309; decrease 4 gets 1302 + 8, B1310.
  for (TAjusteAnexo200& a : t.Aumentos)
    a.Etiqueta = propiosAumentos.contains(a.Numero) ? propiosAumentos.value(a.Numero) : nombre(1301 + 2 * a.Numero);
  for (TAjusteAnexo200& a : t.Disminuciones)
    a.Etiqueta =
        propiasDisminuciones.contains(a.Numero) ? propiasDisminuciones.value(a.Numero) : nombre(1302 + 2 * a.Numero);
  t.Columnas = 71;
  t.FueraAumentos = {25, 26, 35, 46, 47, 59, 60, 69};
  t.FueraDisminuciones = {19, 21, 32, 33, 53, 63, 67, 68, 70, 71};
  return t;
}

// A column absent from the record counts as 0, as an invalid QVariant converts to 0.
double Importe(const QVariantMap& Registro, const QString& Campo) { return Registro.value(Campo).toDouble(); }

// The rounded total of PREFIJOn for n from 1 to Columnas but those left
// out.
double Total(const QVariantMap& Registro, const char* Prefijo, int Columnas, const QList<int>& Fuera) {
  const QSet<int> fuera(Fuera.cbegin(), Fuera.cend());
  double t = 0;
  for (int n = 1; n <= Columnas; ++n)
    if (!fuera.contains(n)) t = R(t + Importe(Registro, N(Prefijo) + QString::number(n)));
  return t;
}

}  // namespace

// All five tables are built on the first call, whatever the year asked for, and the reference
// returned stays valid until the program ends. A year other than 2009 to 2012 gets the 2013 table.
const TTablaAjustes200& TablaAjustes200(int Ejercicio) {
  static const TTablaAjustes200 t2013 = Ajustes2013();
  static const TTablaAjustes200 t2010 = Ajustes2010();
  static const TTablaAjustes200 t2012 = Ajustes2012();
  static const TTablaAjustes200 t2009 = Ajustes2009();
  static const TTablaAjustes200 t2011 = Ajustes2011();
  if (Ejercicio == 2009) return t2009;
  if (Ejercicio == 2011) return t2011;
  return Ejercicio == 2010 ? t2010 : Ejercicio == 2012 ? t2012 : t2013;
}

void LeerAjustesExtracontables200(TContextoImpuesto200& c) {
  TCasillasImpuesto& k = c.Casillas;
  const TTablaAjustes200& t = TablaAjustes200(c.Estado.Ejercicio);
  QStringList campos;
  // Every column up to Columnas is read, not only the mapped ones, because a total may count a
  // column without a box, such as increase 50 in 2012.
  for (int n = 1; n <= t.Columnas; ++n) campos << QStringLiteral("AUM%1").arg(n);
  for (int n = 1; n <= t.Columnas; ++n) campos << QStringLiteral("DIS%1").arg(n);
  QVariantMap r;
  double aumentos = 0, disminuciones = 0;
  if (LeerRegistroAnexo200(143, c.Estado.Periodo, campos, r)) {
    for (const TAjusteAnexo200& a : t.Aumentos) {
      const double v = Importe(r, QStringLiteral("AUM%1").arg(a.Numero));
      // With SoloNoCero unset, as in the 2012 and 2013 tables, a 0 replaces what the label held;
      // with it set, only the columns in the Siempre list do so.
      if (!t.SoloNoCero || v != 0 || t.SiempreAumentos.contains(a.Numero)) k.PonerImporte(N(a.Etiqueta), v);
    }
    for (const TAjusteAnexo200& a : t.Disminuciones) {
      const double v = Importe(r, QStringLiteral("DIS%1").arg(a.Numero));
      if (!t.SoloNoCero || v != 0 || t.SiempreDisminuciones.contains(a.Numero)) k.PonerImporte(N(a.Etiqueta), v);
    }
    // The totals come from the record and not from the labels, so an amount with no label still
    // counts unless its column is left out.
    aumentos = Total(r, "AUM", t.Columnas, t.FueraAumentos);
    disminuciones = Total(r, "DIS", t.Columnas, t.FueraDisminuciones);
  }
  k.PonerImporte(N("T1417"), aumentos);
  k.PonerImporte(N("T1418"), disminuciones);
  k.PonerImporte(N("P1417"), aumentos);
  k.PonerImporte(N("P1418"), disminuciones);
}

void LeerDatosLiquidacion200(TContextoImpuesto200& c) {
  TCasillasImpuesto& k = c.Casillas;
  QVariantMap r;
  const bool existe =
      LeerRegistroAnexo200(169, c.Estado.Periodo,
                           {N("RET"), N("CUO1"), N("CUO2"), N("IMP1"), N("IMP2"), N("PAG1"), N("PAG2"), N("PAG3"),
                            N("INCPER"), N("INTDEM")},
                           r);
  if (existe) {
    k.PonerImporte(N("P0601"), Importe(r, N("PAG1")));
    k.PonerImporte(N("P0603"), Importe(r, N("PAG2")));
    k.PonerImporte(N("P0605"), Importe(r, N("PAG3")));
  }
  // With a pre-calculation page the C boxes copy the P boxes even when the record is missing, so
  // instalments already held there still reach the form.
  if (k.Diseno().Reglas.PaginaPrecalculo) {
    for (const char* n : {"0601", "0603", "0605"})
      k.PonerImporte(QStringLiteral("C") + N(n), k.Importe(QStringLiteral("P") + N(n)));
  } else if (existe) {
    // A form without the pre-calculation page shows the instalments itself.
    for (const auto& [campo, etiqueta] : {std::pair{"PAG1", "C0601"}, std::pair{"PAG2", "C0603"}, std::pair{"PAG3", "C0605"}})
      k.PonerImporte(N(etiqueta), Importe(r, N(campo)));
  }
  if (existe) {
    const std::pair<const char*, const char*> etiquetas[] = {{"RET", "C0595"},  {"CUO1", "C0596"}, {"CUO2", "C0597"},
                                                             {"IMP1", "C0408"}, {"IMP2", "C0150"}, {"INCPER", "C0615"},
                                                             {"INTDEM", "C0617"}};
    for (const auto& [campo, etiqueta] : etiquetas) k.PonerImporte(N(etiqueta), Importe(r, N(campo)));
    k.PonerImporte(N("P0615"), Importe(r, N("INCPER")));
    k.PonerImporte(N("P0617"), Importe(r, N("INTDEM")));
  }
  // The sums read the boxes back instead of the record, so they must follow every write above.
  // Without a record they add what the boxes already hold. Instalments of 100.10, 200.20 and 0
  // give 300.30 in T14_3.
  k.PonerImporte(N("T14_3"), R(k.Importe(N("C0601")) + k.Importe(N("C0603")) + k.Importe(N("C0605"))));
  k.PonerImporte(N("T14_4"), R(k.Importe(N("C0615")) + k.Importe(N("C0617"))));
}

void LeerDatosCooperativa200(TContextoImpuesto200& c) {
  TCasillasImpuesto& k = c.Casillas;
  if (c.Estado.Cooperativa) {
    const std::pair<const char*, const char*> columnas[] = {
        {"ICCOP", "C1316"},  {"ICEXT", "C1317"},  {"GECOO", "C1318"},  {"GEEXT", "C1319"},  {"GGCOP", "C1320"},
        {"GGEXT", "C1321"},  {"GASFO1", "C1334"}, {"GASFO2", "C1335"}, {"INYDIS", "C1322"}, {"RESCOO", "C1323"},
        {"RESEXT", "C1324"}, {"AUMCOO", "C1325"}, {"AUMEXT", "C1326"}, {"DISCOO", "C1327"}, {"DISEXT", "C1328"},
        {"DOTCOO", "C1329"}, {"DOTEXT", "C1330"}, {"RESINV", "C1331"}, {"FACCOO", "C1332"}, {"FACEXT", "C1333"},
        {"BICOO", "C1374"},  {"BIEXT", "C1375"}};
    // Only the columns whose box the year's form has (2009 has no C1334
    // and C1335, so GASFO1 and GASFO2 are not read).
    QStringList campos, etiquetas;
    for (const auto& [campo, etiqueta] : columnas)
      if (k.Diseno().Casilla(N(etiqueta))) {
        // Both lists grow together, so that campos[i] and etiquetas[i] name the same pair when the
        // record is copied below.
        campos << N(campo);
        etiquetas << N(etiqueta);
      }
    QVariantMap r;
    if (LeerRegistroAnexo200(456, c.Estado.Periodo, campos, r))
      for (int i = 0; i < campos.size(); ++i) k.PonerImporte(etiquetas[i], Importe(r, campos[i]));
  }
  // Also reached when the company is no cooperative, with whatever C1374 and C1375 hold: the B box
  // takes the text unchanged, the P box the amount.
  k.PonerTexto(N("B0553"), k.Texto(N("C1374")));
  k.PonerImporte(N("P0553"), k.Importe(N("C1374")));
  k.PonerTexto(N("B0554"), k.Texto(N("C1375")));
  k.PonerImporte(N("P0554"), k.Importe(N("C1375")));
}

void LeerDatosUTE200(TContextoImpuesto200& c) {
  if (!c.Estado.UTE) return;
  TCasillasImpuesto& k = c.Casillas;
  const QString& periodo = c.Estado.Periodo;
  // The deduction lines: the period's order gets the line's key appended,
  // so that the four shown are always the same.
  for (int tipo = 1; tipo <= 2; ++tipo) {
    // UTEPorBase changes not only the order shown but also which lines are among the four kept
    // when there are more.
    const TConsultaAbierta q(AbrirConsulta(
        120, k.Diseno().Reglas.UTEPorBase ? QStringLiteral("EJE,BAS,COD") : QStringLiteral("EJE,COD"),
        QStringLiteral("BAS,TIPENT,POR"), 0,
        TCadenaFiltro{Igual(QStringLiteral("EJE"), periodo), Igual(QStringLiteral("TIPDEC"), tipo)}));
    if (!q) continue;
    int i = 0;
    // The limit protects the boxes that follow: a fifth line of kind 1 would start at C1215, the
    // first box of kind 2, and a fifth of kind 2 at C1223, where BASBON goes.
    for (q->First(); !q->Eof() && i < 4; q->Next(), ++i) {
      const double base = q->FieldByName(QStringLiteral("BAS"))->AsFloat();
      const double por = q->FieldByName(QStringLiteral("POR"))->AsFloat();
      if (tipo == 1) {
        // Three boxes a line: C1203 to C1205 for the first, C1212 to C1214 for the fourth.
        const int primera = 1203 + 3 * i;
        k.PonerImporte(Casilla(primera), base);
        k.PonerTexto(Casilla(primera + 1), q->FieldByName(QStringLiteral("TIPENT"))->AsString());
        k.PonerTexto(Casilla(primera + 2), TextoGeneral(por, 15));
      } else {
        // Two boxes a line, without TIPENT: C1215 and C1216 for the first, C1221 and C1222 for the
        // fourth.
        const int primera = 1215 + 2 * i;
        k.PonerImporte(Casilla(primera), base);
        k.PonerTexto(Casilla(primera + 1), TextoGeneral(por, 15));
      }
    }
  }
  QVariantMap r;
  if (LeerRegistroAnexo200(456, periodo, {N("BASBON"), N("BASDEC"), N("RET"), N("DIV1"), N("DIV2")}, r)) {
    k.PonerImporte(N("C1223"), Importe(r, N("BASBON")));
    k.PonerImporte(N("C1224"), Importe(r, N("BASDEC")));
    k.PonerImporte(k.Diseno().Reglas.UTEEnC0060 ? N("C0062") : N("B0062"), Importe(r, N("RET")));
    k.PonerImporte(N("C1225"), Importe(r, N("DIV1")));
    k.PonerImporte(N("C1226"), Importe(r, N("DIV2")));
  }
  double total = 0;
  {
    // The partners are the rows with an asterisk in SOCUTE; no condition names the period, so the
    // same rows serve whichever one is read.
    const TConsultaAbierta q(AbrirConsulta(33, QStringLiteral("NUM"),
                                           QStringLiteral("NIF,NOMCOM,PROPAI,SOCPOR,PERJUR,REPMEN,AGRUTE"), 0,
                                           TCadenaFiltro{Igual(QStringLiteral("SOCUTE"), QStringLiteral("*"))}));
    const double base = k.Importe(N("C1369"));
    int i = 0;
    if (q)
      for (q->First(); !q->Eof(); q->Next(), ++i) {
        const double por = q->FieldByName(QStringLiteral("SOCPOR"))->AsFloat();
        total += por;
        // The share is added before this test, so partners from the twelfth on fill no labels but
        // still count in the total.
        if (i >= 11) continue;
        auto marca = [&](const char* Campo) {
          return q->FieldByName(N(Campo))->AsString().trimmed() == QLatin1String("*");
        };
        // Eight labels a partner: C1227 to C1234 for the first, C1307 to C1314 for the eleventh (i
        // = 10).
        const int p = 1227 + 8 * i;
        k.PonerTexto(Casilla(p), q->FieldByName(QStringLiteral("NIF"))->AsString());
        k.PonerTexto(Casilla(p + 1), marca("REPMEN") ? N("X") : QString());
        k.PonerTexto(Casilla(p + 2), marca("PERJUR") ? N("J") : N("F"));
        k.PonerTexto(Casilla(p + 3), marca("AGRUTE") ? N("X") : QString());
        k.PonerTexto(Casilla(p + 4), q->FieldByName(QStringLiteral("NOMCOM"))->AsString());
        k.PonerTexto(Casilla(p + 5), q->FieldByName(QStringLiteral("PROPAI"))->AsString());
        k.PonerImporte(Casilla(p + 6), R(base * por / 100));
        k.PonerImporte(Casilla(p + 7), por, false);
      }
  }
  // The label is chosen once because the total is written to it here and read back below for the
  // split.
  const QString participacion = k.Diseno().Reglas.UTEEnC0060 ? N("C0060") : N("B0060");
  k.PonerImporte(participacion, total, false);
  k.PonerTexto(N("C1368"), k.Texto(CasillaResultadoPyG200(k.Diseno(), 2)));
  k.PonerTexto(N("C1369"), k.Texto(N("B0552")));
  const double base = k.Importe(N("B0552"));
  const double residentes = R(base * k.Importe(participacion) / 100);
  // Taken by subtraction so that both parts add up to the base to the cent: a base of 100.01 with
  // shares totalling 33.33 gives 33.33 and 66.68. With no partners the share is 0 and the whole
  // base falls here.
  const double resto = R(base - residentes);
  k.PonerImporte(N("B0555"), residentes);
  k.PonerImporte(N("P0555"), residentes);
  k.PonerImporte(N("B0556"), resto);
  k.PonerImporte(N("P0556"), resto);
}
