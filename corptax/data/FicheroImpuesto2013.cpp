/*
 * Fills the .200 record of a return from the form's boxes, the company's parameters and the
 * company's files, and holds the 2013 position tables. RellenarRegistroDesde2012 sets the order:
 * file name, identification, page 2, the year's own pages 3 to 18bis through a callback, the boxes
 * of pages 19 to 22, their lists, and the closing page. Pages 3 to 18bis are driven by tables that
 * give one box for each array position, while the lists come from queries read row by row up to
 * the record's bound. The steps share the record: page flags and sheet counts are worked out from
 * amounts and row counts already read, and several fields are written only when their box asks for
 * it, so the record has to arrive cleared.
 */
#include "corptax/data/FicheroImpuesto2013.h"

#include <algorithm>
#include <functional>

#include "accounting/ParametrosEmpresa.h"
#include "common/CodigosIdentificacion.h"
#include "common/FicheroAgencia.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/ColumnasImpuesto200.h"
#include "corptax/data/Diseno200.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "corptax/data/IdentificacionImpuesto200.h"
#include "corptax/data/ModelosPDFSociedades.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "common/FuncionesNumeros.h"

namespace {

// Accepts ASCII letters and digits alone, because the code becomes part of a file name: a slash, a
// dot, a blank or an accented letter refuses it, and so does an empty code.
bool CodigoPlano(const QString& Codigo) {
  if (Codigo.isEmpty()) return false;
  for (const QChar c : Codigo) {
    const char16_t u = c.unicode();
    const bool valido = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9');
    if (!valido) return false;
  }
  return true;
}

// A caption dd/mm/yyyy as yyyymmdd.
int FechaDeTitulo(const QString& Titulo) {
  // The text is cut by position, so day and month need their two digits: 25/07/2013 gives "2013" +
  // "07" + "25", the number 20130725. An empty caption gives 0.
  return (Titulo.mid(6, 4) + Titulo.mid(3, 2) + Titulo.mid(0, 2)).toInt();
}

// Pads the number to four digits, as box names are written: 27 gives C0027.
QString Casilla(int Numero) { return QStringLiteral("C%1").arg(Numero, 4, 10, QLatin1Char('0')); }

}  // namespace

bool NombreFicheroImpuesto2013(const QString& BDatos, const TEstadoImpuesto200& Estado, QString& Nombre) {
  // Cleared before the checks, so a refusal leaves the name empty.
  Nombre.clear();
  if (!EsNombreFicheroPlano(BDatos) || !CodigoPlano(Estado.Periodo)) return false;
  // Base "ABC" and period "2013" give ABC_200_2013.200, or ABC_C200_2013.200 when Complementaria
  // is 2; no other value adds the C.
  Nombre = BDatos + QLatin1Char('_') + (Estado.Complementaria == 2 ? QStringLiteral("C") : QString()) +
           QStringLiteral("200_") + Estado.Periodo + QStringLiteral(".200");
  return true;
}

// Writes the company's data, the marks and the kinds of accounts of page 1. The balance kind, the
// complementary flag and its receipt number are set only when their boxes are marked and otherwise
// keep what the record held, which is why it must come in cleared.
void RellenarIdentificacion2013(const TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado,
                                const TParametrosActual& Parametros, RegistroModelo200& Registro) {
  Registro.RutaInternet = Parametros.RutaFicherosAEAT;
  Registro.FechaDesde = FechaDeTitulo(Casillas.Texto(QStringLiteral("C1001")));
  Registro.FechaHasta = FechaDeTitulo(Casillas.Texto(QStringLiteral("C1002")));
  Registro.TipoEjercicio = Casillas.Texto(QStringLiteral("C1003")).trimmed().toInt();
  Registro.CNAE = CNAEImpuesto200(Parametros);
  Registro.NIF = Parametros.CIF;
  Registro.Nombre = Parametros.Nombre;
  Registro.Telefono = Parametros.Telefono;
  // The characteristics the year's form leaves out are "0" (27, the mark a
  // rule writes, is read like the others).
  const TReglasAno200& reglas = Casillas.Diseno().Reglas;
  const auto aCero = [&reglas](int m) { return m != 27 && reglas.MarcasOmitidas.contains(m); };
  // Mark m is box m of the C series, so mark 5 reads C0005. The loop ends at the lower of the
  // year's last mark and the array's last position, and each mark in that range gets "1" or "0",
  // never a blank.
  for (int m = 1; m <= std::min(reglas.UltimaMarca, Registro.Marcas.Ultimo()); ++m) {
    const bool marcada = !aCero(m) && Casillas.Texto(Casilla(m)) == QStringLiteral("X");
    Registro.Marcas[m] = marcada ? QStringLiteral("1") : QStringLiteral("0");
  }
  // C0051 is looked at first and wins if both boxes are marked; with neither, TipoBalance is left
  // as it was.
  if (Casillas.Texto(QStringLiteral("C0051")) == QStringLiteral("X"))
    Registro.TipoBalance = 2;
  else if (Casillas.Texto(QStringLiteral("C0052")) == QStringLiteral("X"))
    Registro.TipoBalance = 3;
  // The profit and loss kind follows the plan chosen on the screen and not a box: plan 2 gives 2,
  // any other plan gives 3.
  Registro.TipoPyG = Estado.TipodePlan == 2 ? 2 : 3;
  Registro.PersonalFijo = Casillas.Importe(QStringLiteral("C0041"));
  Registro.PersonalNoFijo = Casillas.Importe(QStringLiteral("C0042"));
  Registro.Secretario = Casillas.Texto(QStringLiteral("C1006"));
  Registro.NIFSecretario = Casillas.Texto(QStringLiteral("C1007"));
  Registro.IRNR = Casillas.Valor(QStringLiteral("C1008")).toInt();
  // Both sides count the representatives from 1, so element 0 of the parameters' arrays is not
  // read.
  for (int i = 1; i <= 3; ++i) {
    Registro.NombreRepres[i] = Parametros.NombreRepresentante[i];
    Registro.NIFRepres[i] = Parametros.NIFRepresentante[i];
    Registro.FechaRepres[i] = Parametros.PoderRepresentante[i];
    Registro.NotariaRepres[i] = Parametros.NotariaRepresentante[i];
  }
  if (Casillas.Texto(QStringLiteral("C0176")) == QStringLiteral("X")) {
    Registro.Complementaria = true;
    Registro.Justificante = Casillas.Texto(QStringLiteral("C1020"));
  }
}

// Persons go six to a sheet and holdings four, and the longer list decides. With 7 persons and 9
// holdings: trunc(6/6) + 1 = 2 and trunc(8/4) + 1 = 3, so 3 sheets. Six persons still fit in one,
// as trunc(5/6) is 0.
int NumeroPaginas2Impuesto200(int Personas, int Participaciones) {
  // Trunc((N - 1) / k) + 1 with real division: 0 rows give one sheet.
  auto hojas = [](int n, int k) { return static_cast<int>((n - 1) / static_cast<double>(k)) + 1; };
  return std::max(hojas(Personas, 6), hojas(Participaciones, 4));
}

namespace {

// Fills positions 1, 2 ... of Serie with the amounts the boxes show.
void Importes(const TCasillasImpuesto& Casillas, TSerie200<double>& Serie, int Desde,
              std::initializer_list<const char*> Nombres) {
  // The first name goes to position Desde, which need not be 1.
  int i = Desde;
  for (const char* n : Nombres) {
    // A name past the array's end is skipped rather than written, so a longer list does no harm to
    // a shorter array.
    if (i <= Serie.Ultimo()) Serie[i] = Casillas.Importe(QString::fromLatin1(n));
    ++i;
  }
}

// Reads the boxes Primera to Ultima, both included, into consecutive positions from Desde. Boxes
// 1316 to 1321 from position 1 fill positions 1 to 6, so the next call for page 20 starts at 7.
void Rango(const TCasillasImpuesto& Casillas, TSerie200<double>& Serie, int Desde, int Primera, int Ultima) {
  for (int n = Primera; n <= Ultima; ++n, ++Desde)
    if (Desde <= Serie.Ultimo()) Serie[Desde] = Casillas.Importe(Casilla(n));
}

// Rounds up in whole numbers and, unlike the counts of pages 2, 19 and 20, gives 0 for no rows:
// with 25 to a sheet, 25 rows give 1 and 26 give 2.
int Hojas(int Filas, int PorHoja) { return (Filas + PorHoja - 1) / PorHoja; }

}  // namespace

// Copies what pages 19 to 22 take straight from boxes; their lists are read later by
// RellenarListasPaginas19a22. Page 22's amounts must be in place before that call, since
// CerrarPagina22_2013 looks at them to decide whether the page is present.
void RellenarCasillasPaginas19a22_2013(const TCasillasImpuesto& Casillas, RegistroModelo200& Registro) {
  Registro.EstableciPagina19 = static_cast<int>(Casillas.Importe(QStringLiteral("C1400")));
  Importes(Casillas, Registro.ImportesPagina19, 1, {"C0987", "C0988", "C0989"});

  // The four calls cover positions 1 to 22 without a gap: six, two, twelve and two amounts.
  // Changing the length of one means moving the start of those after it.
  TSerie200<double>& p20 = Registro.ImportesPagina20;
  Rango(Casillas, p20, 1, 1316, 1321);
  Importes(Casillas, p20, 7, {"C1334", "C1335"});
  Rango(Casillas, p20, 9, 1322, 1333);
  Importes(Casillas, p20, 21, {"C1374", "C1375"});

  // The yearly table: entries and labels alike read as the amount shown.
  Importes(Casillas, Registro.ImportesAnoPagina20, 1,
           {"C0673", "C0674", "C0676", "C0677", "C0678", "C0679", "C0680", "C0681", "C0682", "C0683",
            "C0684", "C0685", "C0686", "C0687", "C0688", "C0689", "C0690", "C0691", "C0692", "C0693",
            "C0623", "C0624", "C0672", "C0279", "C0280", "C0281", "C0587", "C0515", "C0900", "C1125",
            "C1126", "C1127", "C1117", "C1118", "C1119", "C1772", "C1773", "C1777", "C0907", "C0908",
            "C0909", "C0910", "C0911", "C0912", "C0935", "C0936", "C0937", "C0694", "C1371", "C0695"});

  Registro.TipoPagina21 = Casillas.Texto(QStringLiteral("C1378"));
  Registro.FechaPagina21 = Casillas.Valor(QStringLiteral("C1383")).toInt();
  Registro.TextoPagina21[1] = Casillas.Texto(QStringLiteral("C1380"));
  Registro.TextoPagina21[2] = Casillas.Texto(QStringLiteral("C1382"));
  Registro.NIFPagina21[1] = Casillas.Texto(QStringLiteral("C1379"));
  Registro.NIFPagina21[2] = Casillas.Texto(QStringLiteral("C1381"));
  Importes(Casillas, Registro.ImportesPagina21, 1, {"C1634", "C1635", "C1636"});
  // Page 21 is present when it has one of the two tax ids or an amount other than 0. Its type,
  // date and texts alone do not bring it in. The first line assigns the flag afresh and the loop
  // can only turn it on.
  Registro.HayPagina21 = !Registro.NIFPagina21[1].isEmpty() || !Registro.NIFPagina21[2].isEmpty();
  for (int i = 1; i <= 3; ++i) Registro.HayPagina21 = Registro.HayPagina21 || Registro.ImportesPagina21[i] != 0;

  Registro.PorcTransparente = Casillas.Importe(QStringLiteral("B0060"));
  Importes(Casillas, Registro.ImportesPagina22, 1, {"C1368", "C1369", "C1223", "C1224", "B0062", "C1225", "C1226"});
}

// The members and the deduction lines fill the same sheets, 25 and 4 to each, so the larger need
// counts: 30 members and 9 lines give max(2, 3) = 3. With no rows at all the count is 0, but an
// amount other than 0 among ImportesPagina22 still marks the page as present; the percentage
// PorcTransparente does not.
void CerrarPagina22_2013(int Miembros, int Deducciones, RegistroModelo200& Registro) {
  Registro.NumeroPaginas22 = std::max(Hojas(Miembros, 25), Hojas(Deducciones, 4));
  Registro.HayPagina22 = Registro.NumeroPaginas22 > 0;
  for (int i = 1; i <= Registro.ImportesPagina22.Ultimo(); ++i)
    Registro.HayPagina22 = Registro.HayPagina22 || Registro.ImportesPagina22[i] != 0;
}

// The member's share of box C1369: 1000 at 25 per cent gives 250. Each share is rounded on its
// own, so the shares together need not add up exactly to the box.
double BaseMiembroUTE2013(const TCasillasImpuesto& Casillas, double Porcentaje) {
  return RedondearImporte(Casillas.Importe(QStringLiteral("C1369")) * Porcentaje / 100.0);
}

// Fills the payment page. Each letter is the first marked box in the order of the tests, or a
// blank when none is marked, so that order settles the case of two marked boxes.
void RellenarCierre2013(const TCasillasImpuesto& Casillas, const TParametrosActual& Parametros,
                        RegistroModelo200& Registro) {
  Importes(Casillas, Registro.ImportesPaginaDID, 1, {"C1361", "C1362", "C1363", "C1345", "C1351"});
  auto marcada = [&](const char* n) { return Casillas.Marcada(QString::fromLatin1(n)); };
  // The account as the year's file holds it: an IBAN, or the 20-digit
  // account where the year's payment page shows one.
  const QString cuenta = Casillas.Diseno().Reglas.BancoComoCCC ? IBANaCCC(Parametros.CCC.trimmed(), false)
                                                               : CCCaIBAN(Parametros.CCC, false);
  Registro.LetrasPaginaDID[1] = marcada("C1347")   ? QStringLiteral("D")
                                : marcada("C1346") ? QStringLiteral("R")
                                                   : QStringLiteral(" ");
  // The box's text only decides whether an account is written; the account itself is the
  // company's, in the form chosen above. Banco2 works the same way for the payment, and an empty
  // box leaves its field untouched.
  if (!Casillas.Texto(QStringLiteral("Banco1")).isEmpty()) Registro.BancoDevolucion = cuenta;
  Registro.LetrasPaginaDID[2] = marcada("C1349")   ? QStringLiteral("H")
                                : marcada("C1350") ? QStringLiteral("I")
                                : marcada("C1360") ? QStringLiteral("U")
                                                   : QStringLiteral(" ");
  if (!Casillas.Texto(QStringLiteral("Banco2")).isEmpty()) Registro.BancoIngreso = cuenta;
  // This third mark is "1" or "0", where the two letters before it fall back to a blank.
  Registro.LetrasPaginaDID[3] =
      Casillas.Texto(QStringLiteral("C1353")) == QStringLiteral("X") ? QStringLiteral("1") : QStringLiteral("0");
}

namespace {

// Page 10: 21 groups of seven labels, each the seven after a base.
QStringList GruposPagina10() {
  QStringList grupos;
  // Group 1 has base 2379 and gives B2380-B2386; group 18 has base 2379 + 238 = 2617 and gives
  // B2618-B2624. The last three break the step: B2715-B2721, B2729-B2735 and then B2632-B2638.
  // Their order here is their order in the record.
  for (int g = 1; g <= 21; ++g) {
    const int b = g <= 18 ? 2379 + 14 * (g - 1) : g == 19 ? 2714 : g == 20 ? 2728 : 2631;
    grupos << QStringLiteral("B%1-B%2").arg(b + 1).arg(b + 7);
  }
  return grupos;
}

}  // namespace

// Pairs each amount array of the 2013 record with its boxes in position order. A "0" holds a
// position that has no box: on page 3 B0101-B0108 take positions 1 to 8, two zeros take 9 and 10,
// and B0109 lands on 11. The way items are split matters beyond 2013, because the 2012 tables
// remove items by their exact text and drop the first ten of page 18; joining or splitting a range
// can change the 2012 record.
const std::vector<TTablaPosiciones2013>& TablasPosiciones2013() {
  using R = RegistroModelo200_2013;
  // Built once, on the first call; callers get a reference to this same vector.
  static const std::vector<TTablaPosiciones2013> tablas = {
      {"ImportesPagina3", &R::ImportesPagina3, {"B0101-B0108", "0", "0", "B0109-B0148"}},
      {"ImportesPagina4", &R::ImportesPagina4, {"B0149-B0180"}},
      {"ImportesPagina5", &R::ImportesPagina5, {"B0185-B0193", "0", "B0194-B0227"}},
      {"ImportesPagina6", &R::ImportesPagina6, {"B0228-B0230", "0", "0", "B0231-B0252"}},
      {"ImportesPagina7",
       &R::ImportesPagina7,
       {"B0255-B0257", "0", "0", "0", "0", "B0258-B0271", "B0273-B0283", "0", "B0284-B0293", "0", "B0294-B0296"}},
      {"ImportesPagina8", &R::ImportesPagina8, {"B0297-B0323", "B0329-B0332", "B0324-B0328", "B0333"}},
      {"ImportesPagina9", &R::ImportesPagina9, {"B0334", "B0336-B0355"}},
      {"ImportesPagina10", &R::ImportesPagina10, GruposPagina10()},
      {"ImportesPagina11",
       &R::ImportesPagina11,
       {"B2387-B2393", "B2401-B2407", "B2415-B2421", "B2429-B2435", "B2443-B2446", "B2448-B2449",
        "B2457-B2458", "B2461-B2463", "B2471-B2472", "B2475-B2477", "B2485-B2486", "B2489-B2491", "B2499",
        "B2502-B2505", "B2513-B2519", "B2527-B2533", "B2541-B2547", "B2555-B2558", "B2560-B2561",
        "B2569-B2572", "B2574-B2575", "B2583-B2586", "B2588-B2589", "B2597-B2600", "B2602-B2603",
        "B2611-B2617", "B2625-B2631", "B2722-B2728", "B2736-B2742", "B2639-B2645"}},
      {"ImportesPagina12",
       &R::ImportesPagina12,
       {"B0335", "B1301-B1302", "B0501", "B1303-B1304", "B1504-B1505", "B1305-B1308", "B1514", "B1509", "B1516",
        "B1551", "B1309-B1339", "B1341-B1342", "B1508", "B1510-B1513", "B1343", "B1184", "B1345-B1350", "B1352",
        "B1354-B1360", "B1225-B1226", "B1415-B1416", "B1361-B1365", "B1367", "B1369-B1370", "B1256", "B1278",
        "B1372-B1384"}},
      {"ImportesPagina13",
       &R::ImportesPagina13,
       {"B1385-B1390", "B1250-B1251", "B1391-B1392", "B1396-B1398", "B1400", "B1403-B1406", "B1409-B1412",
        "B1518-B1519", "B1340", "B1351", "B1368", "B1371", "B1413-B1414", "T1417-T1418", "B0578-B0579", "B0550",
        "B0547", "B0552-B0556", "C0559v", "0", "0", "B0560-B0562"}},
      {"ImportesPagina14",
       &R::ImportesPagina14,
       {"C0567v", "C0568v", "C0563v", "C0566v", "C0576v", "C0569v", "C0570-C0573", "C0575", "C0577", "C0581v",
        "C0582", "C0583v", "C0585", "C0584", "C0588", "C1082", "C0565", "C0590", "C0399v", "C0592", "C0595-C0597",
        "C0408", "C0150", "C0599-C0606", "C0611-C0612", "C0615-C0616", "0", "0", "C0617-C0618", "C0619v",
        "C0620-C0622"}},
      {"ImportesPagina15",
       &R::ImportesPagina15,
       {"C0640v", "C0641v", "C0548", "C0643v", "C0644v", "C0645", "C0646v", "C0647v", "C0648", "C0649v",
        "C0650v", "C0651", "C0652v", "C0653v", "C0654", "C0655v", "C0656v", "C0657", "C0658v", "C0659v",
        "C0660", "C0661v", "C0662v", "C0663", "C0664v", "C0665v", "C0666", "C0667v", "C0668v", "C0669",
        "C0743v", "C0747v", "C0748", "C0275v", "C0276v", "C0277", "C0608v", "C0609v", "C0610", "C0704v",
        "C0705v", "C0706", "C1113v", "C1114v", "C1115", "C0725v", "C0726v", "C0727", "C0534v", "C0535v",
        "C0536", "C0670", "C1630", "C0671", "C0101v", "C0696", "C0697", "C0104v", "C0846-C0848", "C0106v",
        "C0282-C0284", "C0108v", "C0702", "C0703", "C0707", "C0110v", "C0071", "C0187", "C0300", "C0112v",
        "C1425-C1427", "C0114v", "C0714-C0716", "C0735v", "C0736-C0738", "C0116", "C0117", "C1372",
        "C0118-C0132", "C1571", "C0133", "C0151v", "C0711", "C0712", "C0153v", "C0637-C0639", "C0154v",
        "C0849", "C0894", "C0197", "C0155v", "C0285-C0287", "C0156v", "C0825-C0827", "C0157v", "C1401-C1403",
        "C0158v", "C1428-C1430", "C0159v", "C0717-C0719", "C0720v", "C0722-C0724", "C0739v", "C0740-C0742",
        "C0134v", "C0135-C0137", "C0160", "C0161", "C1572", "C0162-C0172", "C1573", "C0174"}},
      {"PorcentajesPagina15",
       &R::PorcentajesPagina15,
       {"C0102v", "C0105v", "C0107v", "C0109v", "C0111v", "C0113v", "C0115v", "C0920v", "C0103", "C0152v",
        "C0728-C0734v", "C0721v", "C0921v", "C0926v", "C1103"}},
      {"ImportesPagina16",
       &R::ImportesPagina16,
       {"C0835v", "C0836v", "C0837", "C0838v", "C0839v", "C0840", "C0932v", "C0933v", "C0934", "C0297v",
        "C0298v", "C0299", "C0090v", "C0091v", "C0092", "C1626v", "C1627v", "C1628", "C1134v", "C1135v",
        "C1136", "C1137v", "C1138v", "C1139", "C1340v", "C1341v", "C1342", "C0138v", "C0139v", "C0140",
        "C0141v", "C0142v", "C0143", "C0188v", "C0189v", "C0190", "C0841", "C1399", "C0843"}},
      {"ImportesPagina17",
       &R::ImportesPagina17,
       {"C0842v", "C0844", "C0845", "C0768v", "C0769", "C0770", "C0774v", "C0775", "C0776", "C0780v", "C0781",
        "C0782", "C0786v", "C0787", "C0788", "C0766v", "C0767", "C0833", "C0198v", "C0896", "C0897", "C0288v",
        "C0289", "C0290", "C0466v", "C0467", "C0468", "C0061v", "C0498", "C0586", "C0472v", "C0473", "C0478",
        "C0180v", "C0181", "C0182", "C0531v", "C0532", "C0533", "C0945v", "C0946", "C0947", "C0960v", "C0961",
        "C0962", "C0183v", "C0185", "C0186", "C0792-C0800", "C0096", "C0698", "C0713", "C0549", "C0888-C0889",
        "C0807-C0812", "C0816-C0821", "C0963-C0965", "C0931", "C0502", "C0751", "C0966-C0968", "C0972",
        "C0973", "C0975", "C0540-C0545", "C0901-C0903", "C1063-C1065", "C0067-C0070", "C0072-C0073",
        "C0075-C0080", "C0085-C0087", "C0093", "C0057-C0058", "C0207-C0218", "C0222-C0224", "C0240-C0248",
        "C0204-C0206", "C0219-C0221", "C0228-C0239", "C0828-C0830", "C0634-C0636", "C0831", "C1358", "C0832"}},
      {"ImportesPagina18",
       &R::ImportesPagina18,
       {"C0918v", "C0919v", "C0574v", "C0580", "C0589v", "C0976v", "C0977v", "C0978", "C0517", "C1181-C1183",
        "C0929v", "C0930v", "C0942v", "C0943v", "C0944", "C0294v", "C0295v", "C0296", "C0066v", "C0074v",
        "C0084", "C1631v", "C1632v", "C1633", "C1158v", "C1159v", "C1160", "C0201v", "C0202v", "C0203",
        "C0904v", "C0905v", "C0906", "C0990v", "C0991v", "C0992", "C0997v", "C0998v", "C0999", "C0993v",
        "C0994v", "C0995", "C0598", "C1370", "C0895", "C0974v", "C1650-C1656", "C1658-C1660", "C1662",
        "C1664-C1666", "C1501-C1554"}},
      {"ImportesPagina18bis",
       &R::ImportesPagina18bis,
       {"C0175v", "C1176v", "C0177v", "C0178v", "C0179v", "C1043v", "C1049v", "C0249v", "C0252-C0255v",
        "C0258-C0260v", "C0969v", "C0970v", "C0971", "C0261v", "C0262v", "C0263", "C0264v", "C0265v",
        "C0266-C0269", "C0503v", "C0522v", "C0523", "C0270v", "C0271v", "C0272", "C0273v", "C0274v",
        "C0537-C0539", "C0546", "C0173v", "C0227v", "C0291v", "C0344", "C0393v"}},
  };
  return tablas;
}

// Expands the items of a table into one box name for each position. C0252-C0255v gives C0252,
// C0253, C0254 and C0255, all four as entries; C0836v gives the entry C0836; a name without v is a
// label. Entrada may be null; when given, it is emptied first and ends with as many elements as
// the result.
QStringList CasillasElementos200(const QStringList& Elementos, QList<bool>* Entrada) {
  QStringList casillas;
  if (Entrada) Entrada->clear();
  auto poner = [&](const QString& c, bool e) {
    casillas << c;
    if (Entrada) *Entrada << e;
  };
  for (const QString& el : Elementos) {
    if (el == QStringLiteral("0")) {
      // The empty name keeps the position counted; without it, every later box of the page would
      // move forward by one.
      poner(QString(), false);
    } else if (el.contains(QLatin1Char('-'))) {
      // The cut is by fixed places: a letter, four digits, a hyphen, a letter and four digits. The
      // letter comes from the lower end and serves the whole range.
      const QString letra = el.left(1);
      const int desde = el.mid(1, 4).toInt(), hasta = el.mid(7, 4).toInt();
      // A final v covers the whole range. Ranges are tested before single names because both may
      // end in v, and a range taken for a single name would come out as one box that does not
      // exist.
      const bool entradas = el.endsWith(QLatin1Char('v'));
      for (int n = desde; n <= hasta; ++n)
        poner(letra + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')), entradas);
    } else if (el.endsWith(QLatin1Char('v'))) {
      poner(el.chopped(1), true);
    } else {
      poner(el, false);
    }
  }
  return casillas;
}

namespace {

// Negative amounts count too, as the test is for anything other than 0.
bool AlgunoNoCero(const TSerie200<double>& Serie) {
  for (int i = 1; i <= Serie.Ultimo(); ++i)
    if (Serie[i] != 0) return true;
  return false;
}

}  // namespace

// Writes the amounts of one table into its array, entries and labels alike. A position without a
// box is set to 0.
void CopiarTablaPosiciones200(const TCasillasImpuesto& Casillas, const QStringList& Elementos,
                              TSerie200<double>& Serie) {
  const QStringList casillas = CasillasElementos200(Elementos);
  // Stops at the shorter of the two, so positions beyond the list keep their earlier value. The
  // array counts from 1 and the list from 0.
  for (int i = 1; i <= Serie.Ultimo() && i <= casillas.size(); ++i)
    Serie[i] = casillas[i - 1].isEmpty() ? 0.0 : Casillas.Importe(casillas[i - 1]);
}

// Sets the tax rate and the flags of pages 15 to 18. It reads the amounts from the record and not
// from the boxes, so it has to run after the tables of those pages have been copied. Page 18's
// texts go back through the two references, and the caller decides where they are kept.
void BanderasPaginas15a18_200(const TCasillasImpuesto& Casillas, RegistroModelo200& Registro, QString& Texto18_1,
                              QString& Texto18_2) {
  Registro.TipoGravamen = Casillas.Importe(QStringLiteral("B0558"));
  // The optional pages go into the file when one of their amounts is not
  // 0; the percentages of page 15 do not count, page 18's texts do.
  Registro.HayPagina15 = AlgunoNoCero(Registro.ImportesPagina15);
  Registro.HayPagina16 = AlgunoNoCero(Registro.ImportesPagina16);
  Registro.HayPagina17 = AlgunoNoCero(Registro.ImportesPagina17);
  Texto18_1 = Casillas.Texto(QStringLiteral("C1601"));
  Texto18_2 = Casillas.Texto(QStringLiteral("C1602"));
  Registro.HayPagina18 = AlgunoNoCero(Registro.ImportesPagina18) || !Texto18_1.isEmpty() || !Texto18_2.isEmpty();
}

// Copies the tables and then writes the three marks of page 18bis, which hold "1" or "0" and so
// cannot go through the tables of amounts.
void RellenarPaginas3a18bis_2013(const TCasillasImpuesto& Casillas, RegistroModelo200_2013& Registro) {
  CopiarTablasPaginas200(Casillas, TablasPosiciones2013(), Registro);
  const char* marcas[] = {"C0394", "C0395", "C0396"};
  for (int i = 1; i <= 3 && i <= Registro.MarcasPagina18bis.Ultimo(); ++i)
    Registro.MarcasPagina18bis[i] =
        Casillas.Marcada(QString::fromLatin1(marcas[i - 1])) ? QStringLiteral("1") : QStringLiteral("0");
}

namespace {

// Trimmed, so a column of blanks reads as empty; the province test of page 2 relies on that.
QString TextoCampo(TDataSet* d, const char* Campo) {
  return d->FieldByName(QString::fromLatin1(Campo))->AsString().trimmed();
}

QString MensajeDemasiadasFilas(const QString& Lista) {
  // The second arg fills both places marked %2, so the bound appears twice in the message.
  return QStringLiteral("La lista de %1 tiene más de %2 filas y el fichero del impuesto admite %2 como máximo")
      .arg(Lista)
      .arg(kFilasModelo200);
}

// Reads every row of the query; Fila fills row r (from 1). The number of
// rows, or -1 past the record's bound.
int LeerFilas(TClientDataSet* Consulta, const std::function<void(TDataSet*, int)>& Fila) {
  const TConsultaAbierta q(Consulta);
  int r = 0;
  for (q ? q->First() : void(); q && !q->Eof(); q->Next()) {
    // Tested before the callback runs, so no row is ever stored beyond the bound. Exactly
    // kFilasModelo200 rows are accepted; one more is refused.
    if (++r > kFilasModelo200) return -1;
    Fila(q.get(), r);
  }
  return r;
}

}  // namespace

// Reads administrators, holdings and partners into page 2 and then counts its sheets. A list that
// is too long ends the work at once with its message, leaving the rows read so far in the record
// and the sums and the sheet count unset.
bool RellenarPagina2_2013(const TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado,
                          RegistroModelo200& Registro, QString& Mensaje) {
  Mensaje.clear();
  const int ano = Estado.Ejercicio;
  const bool domicilio = Casillas.Texto(QStringLiteral("C0021")) == QStringLiteral("X");
  int personas = 0;

  const int administradores = LeerFilas(
      AdministradoresImpuesto200(ano),
      [&](TDataSet* d, int r) {
        CopiarColumnas200(*d, kColumnasAdministradores200, r, true, Registro);
        const QString codigo = TextoCampo(d, "PROPAI");
        // With C0021 marked, the province's name and number take the place of the address data.
        // This must come after CopiarColumnas200 so that these values are the ones that stay. An
        // empty code leaves what was copied.
        if (domicilio && !codigo.isEmpty()) {
          Registro.Tabla1Domicilio[r] = NombreProvincia200(codigo);
          Registro.Tabla1Provincia[r] = static_cast<int>(TextoAEntero(codigo));
        }
      });
  if (administradores < 0) {
    Mensaje = MensajeDemasiadasFilas(QStringLiteral("administradores"));
    return false;
  }
  personas = administradores;

  const int participaciones = LeerFilas(
      ParticipacionesImpuesto200(ano),
      [&](TDataSet* d, int r) { CopiarColumnas200(*d, kColumnasParticipaciones200, r, true, Registro); });
  if (participaciones < 0) {
    Mensaje = MensajeDemasiadasFilas(QStringLiteral("participaciones"));
    return false;
  }

  const int socios = LeerFilas(
      SociosImpuesto200(ano),
      [&](TDataSet* d, int r) { CopiarColumnas200(*d, kColumnasSocios200, r, true, Registro); });
  if (socios < 0) {
    Mensaje = MensajeDemasiadasFilas(QStringLiteral("socios"));
    return false;
  }
  // Administrators and partners run side by side on the sheets, six of each, so the longer list
  // counts and not their sum: 4 administrators and 13 partners make 13 persons, which is 3 sheets.
  personas = std::max(personas, socios);

  Registro.SumaParticipaciones = Casillas.Importe(QStringLiteral("SumaParticipaciones"));
  Registro.SumaParEspeciales = Casillas.Importe(QStringLiteral("SumaParticipacionesEspeciales"));
  Registro.NumeroPaginas2 = NumeroPaginas2Impuesto200(personas, participaciones);
  return true;
}

// The three lists share the sheets, 6, 9 and 5 rows to each. Counts of 6, 10 and 5 need 1, 2 and 1
// sheets, so the result is 2. Three empty lists still give 1.
int NumeroPaginas19Impuesto200(int Tablas, int Grupo, int NoResidentes) {
  auto hojas = [](int n, int k) { return static_cast<int>((n - 1) / static_cast<double>(k)) + 1; };
  return std::max({hojas(Tablas, 6), hojas(Grupo, 9), hojas(NoResidentes, 5)});
}

int NumeroPaginas20Impuesto200(int Operaciones) {
  // No operations give trunc(-1/6) + 1 = 1, six give 1 and seven give 2.
  return static_cast<int>((Operaciones - 1) / 6.0) + 1;
}

// Reads the lists of pages 19 to 22 and sets each page's sheet count once its lists are known. The
// first list over the bound stops it with a message, so the counts of the pages after that point
// are not set.
bool RellenarListasPaginas19a22(const TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado,
                                RegistroModelo200& Registro, QString& Mensaje) {
  Mensaje.clear();
  const TCondicion periodo = Igual(QStringLiteral("EJE"), Estado.Periodo);
  // Turns the -1 of LeerFilas into the message and tells the caller to stop. The list names are
  // read as UTF-8 because some carry accents.
  auto fuera = [&](int Filas, const char* Lista) {
    if (Filas >= 0) return false;
    Mensaje = MensajeDemasiadasFilas(QString::fromUtf8(Lista));
    return true;
  };

  const int paraisos =
      LeerFilas(AbrirConsulta(138, QStringLiteral("EJE,LIN"), QStringLiteral("DES,ENT,FIS,PAIS,IMP"), 0,
                              TCadenaFiltro{periodo}),
                [&](TDataSet* d, int r) { CopiarColumnas200(*d, kColumnasParaisos200, r, true, Registro); });
  if (fuera(paraisos, "operaciones con paraísos fiscales")) return false;
  // The securities held are not tied to a period: every row is listed.
  const int valores = LeerFilas(
      AbrirConsulta(136, QStringLiteral("LIN"), QStringLiteral("TIP,ENT,PAIS,VALOR,POR"), 0), [&](TDataSet* d, int r) {
        // The kind of security is copied by its own call, apart from the column table that serves
        // the other fields.
        CopiarTipoValor200(*d, r, Registro);
        CopiarColumnas200(*d, kColumnasValores200, r, true, Registro);
      });
  if (fuera(valores, "valores poseídos")) return false;
  // Within the period the key keeps the rows in the order the screen lists.
  const int grupo = LeerFilas(
      AbrirConsulta(127, QStringLiteral("EJE,COD"), QStringLiteral("NIF"), 0, TCadenaFiltro{periodo}),
      [&](TDataSet* d, int r) { Registro.NIFPagina19_1[r] = TextoCampo(d, "NIF"); });
  if (fuera(grupo, "sociedades del grupo")) return false;
  const int noResidentes = LeerFilas(
      AbrirConsulta(128, QStringLiteral("EJE,COD"), QStringLiteral("NIF"), 0, TCadenaFiltro{periodo}),
      [&](TDataSet* d, int r) { Registro.NIFPagina19_2[r] = TextoCampo(d, "NIF"); });
  if (fuera(noResidentes, "no residentes con más de un establecimiento permanente")) return false;
  // The first two lists are tables of the same sheet with six rows each, so the longer one is what
  // counts.
  Registro.NumeroPaginas19 = NumeroPaginas19Impuesto200(std::max(paraisos, valores), grupo, noResidentes);

  const int vinculadas = LeerFilas(
      AbrirConsulta(188, QStringLiteral("EJE,LIN"), QStringLiteral("NIF,FIS,NOM,PRO,IMP,TIPVIN,TIPOPE,INGPAG,METVAL"),
                    0, TCadenaFiltro{periodo}),
      [&](TDataSet* d, int r) {
        CopiarColumnas200(*d, kColumnasVinculadas200, r, true, Registro);
        CopiarCodigosVinculada200(*d, r, Registro);
      });
  if (fuera(vinculadas, "operaciones vinculadas")) return false;
  Registro.NumeroPaginas20 = NumeroPaginas20Impuesto200(vinculadas);

  // File 120 holds both kinds of deduction, told apart by TIPDEC: 1 for the domestic ones and 2
  // for the international ones.
  const int internas = LeerFilas(
      AbrirConsulta(120, QStringLiteral("COD"), QStringLiteral("BAS,TIPENT,POR"), 0,
                    TCadenaFiltro{periodo, Igual(QStringLiteral("TIPDEC"), 1)}),
      [&](TDataSet* d, int r) { CopiarColumnas200(*d, kColumnasDobleInterna200, r, true, Registro); });
  if (fuera(internas, "deducciones por doble imposición interna")) return false;
  const int internacionales = LeerFilas(
      AbrirConsulta(120, QStringLiteral("COD"), QStringLiteral("BAS,POR"), 0,
                    TCadenaFiltro{periodo, Igual(QStringLiteral("TIPDEC"), 2)}),
      [&](TDataSet* d, int r) { CopiarColumnas200(*d, kColumnasDobleInternacional200, r, true, Registro); });
  if (fuera(internacionales, "deducciones por doble imposición internacional")) return false;
  const int miembros = LeerFilas(
      AbrirConsulta(33, QStringLiteral("NUM"), QStringLiteral("NIF,NOMCOM,PROPAI,SOCPOR,PERJUR,REPMEN,AGRUTE"), 0,
                    TCadenaFiltro{Igual(QStringLiteral("SOCUTE"), QStringLiteral("*")) &&
                                  !EsNulo(QStringLiteral("SOCUTE"))}),
      [&](TDataSet* d, int r) {
        CopiarColumnas200(*d, kColumnasMiembrosUTE200, r, true, Registro);
        Registro.Tabla22_3Provincia[r] = TextoCampo(d, "PROPAI");
        // Uses the percentage stored in this same row of the record, so it has to follow
        // CopiarColumnas200.
        Registro.Tabla22_3Base[r] = BaseMiembroUTE2013(Casillas, Registro.Tabla22_3Porcentaje[r]);
      });
  if (fuera(miembros, "miembros de la unión temporal")) return false;
  // The two deduction lists stand side by side, so 3 domestic and 5 international lines count as
  // 5, which is 2 sheets of four.
  CerrarPagina22_2013(miembros, std::max(internas, internacionales), Registro);
  return true;
}

bool RellenarRegistro2013(const TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado,
                          const TParametrosActual& Parametros, const QString& BDatos, RegistroModelo200_2013& Registro,
                          QString& Mensaje) {
  return RellenarRegistroAno200(Casillas, Estado, Parametros, BDatos, Registro, InicializarModelo200_2013,
                                RellenarPaginas3a18bis_2013, Mensaje);
}

// Runs the filling steps in order and stops at the first that fails, with its reason in Mensaje.
// It does not clear Registro, which has to come in cleared. After a failure the record may be half
// filled and NombreFichero already set, so the result is what tells whether they can be used.
bool RellenarRegistroDesde2012(const TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado,
                               const TParametrosActual& Parametros, const QString& BDatos,
                               RegistroModelo200& Registro, QString& NombreFichero,
                               const std::function<void()>& Paginas3a18bis, QString& Mensaje) {
  // The name comes first, so a base or period that is refused ends the work before any query is
  // run.
  if (!NombreFicheroImpuesto2013(BDatos, Estado, NombreFichero)) {
    Mensaje = QStringLiteral("Se ha producido un error en el acceso a la ruta");
    return false;
  }
  RellenarIdentificacion2013(Casillas, Estado, Parametros, Registro);
  if (!RellenarPagina2_2013(Casillas, Estado, Registro, Mensaje)) return false;
  // Registro is seen here as the common base, which does not know the year's arrays; the callback
  // reaches them through the year's own record.
  Paginas3a18bis();
  RellenarCasillasPaginas19a22_2013(Casillas, Registro);
  // Follows the box copy because closing page 22 needs its amounts.
  if (!RellenarListasPaginas19a22(Casillas, Estado, Registro, Mensaje)) return false;
  RellenarCierre2013(Casillas, Parametros, Registro);
  return true;
}
