/*
 * Gives the 2012 return its own position tables and runs them through the shared filler of the
 * .200 record. Some tables are spelled out box by box; the others are the 2013 lists with items
 * taken out, so a change in those 2013 lists moves 2012 positions too. RellenarRegistro2012 is the
 * entry point: it hands the 2012 initialiser and the copy of pages 3 to 18bis to
 * RellenarRegistroAno200 and passes its result and Mensaje on.
 */
#include "corptax/data/FicheroImpuesto2012.h"

#include "corptax/data/CasillasImpuesto.h"

namespace {

// The items of a 2013 table, but those given (boxes the 2012 form has not)
// and, first, the number of leading items dropped.
QStringList De2013(const char* Serie, std::initializer_list<const char*> Fuera, int Primeros = 0) {
  // mid drops whole items, not boxes: on page 18 the ten items dropped stand for twelve boxes, as
  // C1181-C1183 is one item, and the 2012 list begins at C0929v. A Serie without a 2013 table
  // leaves r empty.
  QStringList r;
  for (const TTablaPosiciones2013& t : TablasPosiciones2013())
    if (qstrcmp(t.Serie, Serie) == 0) r = t.Elementos.mid(Primeros);
  // removeOne compares the full text of an item, so each one must be written just as the 2013
  // table has it, suffix v included; a text that is not found removes nothing. Page 10 loses two
  // of its 21 groups this way, which leaves 19 groups of 7 boxes, 133 amounts.
  for (const char* f : Fuera) r.removeOne(QString::fromLatin1(f));
  return r;
}

}  // namespace

const std::vector<TTablaPosiciones2012>& TablasPosiciones2012() {
  using R = RegistroModelo200_2012;
  // An item's place in its list fixes the position its amount takes in the record, so the order
  // counts and each "0" holds a position without a box. Page 17 takes here, as labels, the boxes
  // dropped from pages 15 and 16: C0534-C0536 and C0188-C0190. The vector is built on the first
  // call and kept until the program ends.
  static const std::vector<TTablaPosiciones2012> tablas = {
      {"ImportesPagina3", &R::ImportesPagina3, {"B0101-B0148"}},
      {"ImportesPagina4", &R::ImportesPagina4, {"B0149-B0180"}},
      {"ImportesPagina5", &R::ImportesPagina5, {"B0185-B0227"}},
      {"ImportesPagina6", &R::ImportesPagina6, {"B0228-B0252"}},
      {"ImportesPagina7", &R::ImportesPagina7, {"B0255-B0271", "B0273-B0304"}},
      {"ImportesPagina8", &R::ImportesPagina8, {"B0305-B0323", "B0329-B0332", "B0324-B0328", "B0333"}},
      {"ImportesPagina9", &R::ImportesPagina9, {"B0334", "B0336-B0355"}},
      {"ImportesPagina10", &R::ImportesPagina10, De2013("ImportesPagina10", {"B2715-B2721", "B2729-B2735"})},
      {"ImportesPagina11", &R::ImportesPagina11, De2013("ImportesPagina11", {"B2722-B2728", "B2736-B2742"})},
      {"ImportesPagina12",
       &R::ImportesPagina12,
       {"B0335", "B1301-B1302", "B0501", "B1303-B1308", "B1514", "B1509", "B1516", "B1551", "B1309-B1339",
        "B1341-B1342", "B1508", "B1343", "B1345-B1350", "B1352", "B1354-B1365", "B1367", "B1369-B1370",
        "B1372-B1388"}},
      {"ImportesPagina13",
       &R::ImportesPagina13,
       {"B1389-B1390", "B1250-B1251", "B1391-B1392", "B1396-B1398", "B1400", "B1403-B1406", "B1409-B1412",
        "B1503-B1505", "B1517", "B1510-B1513", "B1518-B1519", "B1340", "B1351", "B1368", "B1371", "B1413-B1414",
        "T1417-T1418", "B0578-B0579", "B0550", "B0547", "B0552-B0556", "C0559v", "0", "0", "0", "0",
        "B0560-B0562"}},
      {"ImportesPagina14",
       &R::ImportesPagina14,
       {"C0567v", "C0568v", "C0563v", "C0566v", "C0576v", "C0569v", "C0570-C0571", "0", "C0572-C0573", "C0575",
        "C0577", "C0581v", "C0582", "C0583v", "C0585", "C0584", "C0588", "C0565", "C0590", "C0399v", "C0592",
        "C0595-C0597", "C0599-C0606", "C0611-C0612", "C0615-C0616", "0", "0", "C0617-C0618", "C0619v",
        "C0620-C0622"}},
      {"ImportesPagina15", &R::ImportesPagina15, De2013("ImportesPagina15", {"C0534v", "C0535v", "C0536"})},
      {"PorcentajesPagina15", &R::PorcentajesPagina15, De2013("PorcentajesPagina15", {})},
      {"ImportesPagina16", &R::ImportesPagina16, De2013("ImportesPagina16", {"C0188v", "C0189v", "C0190"})},
      {"ImportesPagina17",
       &R::ImportesPagina17,
       {"C0842v", "C0844", "C0845", "C0768v", "C0769", "C0770", "C0774v", "C0775", "C0776", "C0780v", "C0781",
        "C0782", "C0786v", "C0787", "C0788", "C0766v", "C0767", "C0833", "C0198v", "C0896", "C0897", "C0288v",
        "C0289", "C0290", "C0466v", "C0467", "C0468", "C0061v", "C0498", "C0586", "C0472v", "C0473", "C0478",
        "C0180v", "C0181", "C0182", "C0531v", "C0532", "C0533", "C0945v", "C0946", "C0947", "C0960v", "C0961",
        "C0962", "C0792-C0800", "C0096", "C0698", "C0713", "C0807-C0812", "C0816-C0821", "C0963-C0965", "C0931",
        "C0502", "C0751", "C0183", "C0185", "C0186", "C0188-C0190", "C0534-C0536", "C0966-C0973", "C0975-C0978",
        "C0540-C0545", "C0901-C0903", "C0801", "C0918-C0919", "C0063-C0065", "C0067-C0070", "C0072-C0073",
        "C0075-C0083", "C0085-C0087", "C0093", "C0057-C0058", "C0204-C0224", "C0228-C0248", "C0828-C0830",
        "C0634-C0636", "C0831", "C1358", "C0832"}},
      // The research rows (the first ten items of 2013) are not on the 2012 page.
      {"ImportesPagina18", &R::ImportesPagina18, De2013("ImportesPagina18", {}, 10)},
      {"ImportesPagina18bis",
       &R::ImportesPagina18bis,
       {"C0175v", "C1176v", "C0177v", "C0178v", "C0179v", "C1043v", "C1049v", "C0249v", "C0252-C0255v",
        "C0258-C0262v", "C0263", "C0264v", "C0265v", "C0266-C0269", "C0270v", "C0271v", "C0272", "C0273v", "C0274v",
        "C0537-C0539", "C0546"}},
  };
  return tablas;
}

void RellenarPaginas3a18bis_2012(const TCasillasImpuesto& Casillas, RegistroModelo200_2012& Registro) {
  // Nothing follows the copy here, while the 2013 filler goes on to write the marks of C0394 to
  // C0396.
  CopiarTablasPaginas200(Casillas, TablasPosiciones2012(), Registro);
}

bool RellenarRegistro2012(const TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado,
                          const TParametrosActual& Parametros, const QString& BDatos, RegistroModelo200_2012& Registro,
                          QString& Mensaje) {
  // The initialiser and the page filler are the two arguments that differ from
  // RellenarRegistro2013; both have to match the type of Registro.
  return RellenarRegistroAno200(Casillas, Estado, Parametros, BDatos, Registro, InicializarModelo200_2012,
                                RellenarPaginas3a18bis_2012, Mensaje);
}
