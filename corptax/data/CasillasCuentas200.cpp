#include "corptax/data/CasillasCuentas200.h"

#include <initializer_list>
#include <utility>

#include "corptax/data/CadenaImpuesto200.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "data/Consultas.h"
#include "data/Importes.h"

namespace {

using TPares = std::initializer_list<std::pair<int, int>>;

void Poner(QMap<int, int>& Tabla, TPares Pares) {
  for (const auto& [casilla, linea] : Pares) Tabla.insert(casilla, linea);
}

// The changes in equity run in blocks of 14 boxes from a first box b: box
// b + j takes the cell g x 100 + n of the row group g by the block's
// pattern (index j, value n; 0 no cell).
enum TPatron { Ninguno, PatronA, PatronB, PatronC };
constexpr int kPatrones[4][14] = {
    {},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 11, 12, 13},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 12, 13},
    {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 9, 11, 12, 13}};

struct TBloque {
  int Primera;
  int Grupo;
  TPatron Pyme;
  TPatron Abreviado;
};

void PonerBloque(QMap<int, int>& Tabla, int Primera, int Grupo, TPatron Patron) {
  if (Patron == Ninguno) return;
  for (int j = 0; j < 14; ++j)
    if (const int n = kPatrones[Patron][j]) Tabla.insert(Primera + j, Grupo * 100 + n);
}

// The statements of the 2013 return: the lines of the annual accounts of
// the 2007 chart (Real Decreto 1514/2007 and 1515/2007) as the statement
// screens save them, mapped to the boxes of pages 3 to 11 of the Modelo
// 200 form for the periods of 2013.
TTablasCuentas200 Tablas2013() {
  TTablasCuentas200 t;
  Poner(t.BalanceActivo[0],
        {{101, 1},   {102, 2},   {106, 30},  {110, 31},  {111, 3},   {115, 4},   {118, 5},   {119, 32},
         {125, 33},  {126, 6},   {127, 34},  {133, 35},  {134, 7},   {135, 19},  {136, 8},   {138, 9},
         {149, 10},  {150, 11},  {151, 20},  {152, 21},  {158, 12},  {159, 13},  {160, 14},  {161, 36},
         {167, 37},  {168, 15},  {169, 38},  {175, 39},  {176, 16},  {177, 17},  {180, 18}});
  Poner(t.BalanceActivo[1],
        {{101, 1},   {102, 2},   {106, 30},  {110, 31},  {111, 3},   {115, 4},   {118, 5},   {119, 32},
         {125, 33},  {126, 6},   {127, 34},  {133, 35},  {134, 7},   {135, 20},  {136, 8},   {137, 9},
         {138, 10},  {149, 11},  {150, 12},  {151, 21},  {152, 22},  {158, 13},  {159, 14},  {160, 15},
         {161, 36},  {167, 37},  {168, 16},  {169, 38},  {175, 39},  {176, 17},  {177, 18},  {180, 19}});
  Poner(t.BalancePasivo[0],
        {{185, 1},  {186, 2},  {187, 3},  {188, 4},  {189, 5},  {190, 6},  {191, 7},  {194, 8},
         {195, 9},  {198, 10}, {199, 11}, {200, 12}, {208, 35}, {209, 13}, {210, 14}, {211, 15},
         {216, 16}, {218, 17}, {219, 18}, {222, 19}, {223, 20}, {224, 21}, {225, 22}, {226, 36},
         {227, 37}, {228, 23}, {230, 24}, {231, 25}, {233, 26}, {234, 27}, {237, 28}, {238, 29},
         {239, 30}, {240, 31}, {241, 38}, {242, 39}, {249, 32}, {250, 33}, {251, 40}, {252, 34}});
  Poner(t.BalancePasivo[1],
        {{185, 1},  {186, 2},  {187, 3},  {188, 4},  {189, 5},  {190, 6},  {191, 7},  {194, 8},
         {195, 9},  {198, 10}, {199, 11}, {200, 12}, {201, 13}, {202, 14}, {209, 15}, {210, 16},
         {211, 17}, {216, 18}, {218, 19}, {219, 20}, {222, 21}, {223, 22}, {224, 23}, {225, 24},
         {226, 38}, {227, 39}, {228, 25}, {229, 26}, {230, 27}, {231, 28}, {233, 29}, {234, 30},
         {237, 31}, {238, 32}, {239, 33}, {240, 34}, {241, 40}, {242, 41}, {249, 35}, {250, 36},
         {251, 42}, {252, 37}});
  Poner(t.PyG[0],
        {{255, 1},  {258, 2},  {259, 3},  {260, 4},  {265, 5},  {266, 58}, {267, 30}, {268, 31},
         {269, 32}, {270, 6},  {271, 33}, {273, 34}, {274, 35}, {275, 36}, {276, 37}, {277, 38},
         {279, 7},  {284, 8},  {285, 9},  {286, 10}, {287, 11}, {288, 59}, {289, 39}, {290, 40},
         {291, 60}, {292, 41}, {293, 42}, {295, 22}, {296, 12}, {297, 24}, {298, 61}, {299, 43},
         {300, 44}, {301, 62}, {302, 45}, {303, 46}, {304, 23}, {305, 14}, {306, 47}, {307, 48},
         {308, 49}, {309, 15}, {312, 16}, {313, 17}, {314, 63}, {315, 50}, {316, 51}, {317, 52},
         {318, 53}, {319, 64}, {320, 54}, {321, 55}, {322, 56}, {323, 57}, {324, 18}, {325, 19},
         {326, 20}, {329, 28}, {330, 27}, {331, 25}, {332, 26}, {333, 21}});
  Poner(t.PyG[1],
        {{255, 1},  {258, 2},  {259, 3},  {260, 4},  {265, 5},  {266, 59}, {267, 30}, {268, 31},
         {269, 32}, {270, 6},  {271, 33}, {273, 34}, {274, 35}, {275, 36}, {276, 37}, {277, 38},
         {278, 58}, {279, 7},  {284, 8},  {285, 9},  {286, 10}, {287, 11}, {288, 60}, {289, 39},
         {290, 40}, {291, 61}, {292, 41}, {293, 42}, {294, 23}, {295, 22}, {296, 12}, {297, 25},
         {298, 62}, {299, 43}, {300, 44}, {301, 63}, {302, 45}, {303, 46}, {304, 24}, {305, 14},
         {306, 47}, {307, 48}, {308, 49}, {309, 15}, {312, 16}, {313, 17}, {314, 64}, {315, 50},
         {316, 51}, {317, 52}, {318, 53}, {319, 65}, {320, 54}, {321, 55}, {322, 56}, {323, 57},
         {324, 18}, {325, 19}, {326, 20}, {329, 29}, {330, 26}, {331, 27}, {332, 28}, {333, 21}});
  Poner(t.PatNet1, {{336, 50010}, {339, 50020}, {340, 50030}, {341, 50040}, {342, 50050}, {343, 50060},
                    {344, 50070}, {345, 59200}, {346, 50080}, {349, 50090}, {350, 50100}, {351, 50110},
                    {352, 50120}, {353, 50130}, {354, 59300}, {355, 59400}});
  const TBloque bloques[] = {{380, 611, PatronA, PatronB}, {394, 612, PatronA, PatronB}, {408, 613, PatronA, PatronB},
                             {422, 614, PatronA, PatronB}, {436, 615, Ninguno, PatronB}, {450, 628, PatronA, Ninguno},
                             {464, 630, PatronA, Ninguno}, {478, 627, PatronA, Ninguno}, {492, 629, PatronC, Ninguno},
                             {506, 616, PatronA, PatronB}, {520, 617, PatronA, PatronB}, {534, 618, PatronA, PatronB},
                             {604, 626, PatronA, PatronB}, {618, 624, PatronA, PatronB}, {632, 625, PatronA, PatronB},
                             {715, 631, PatronA, PatronB}, {729, 632, PatronA, PatronB}};
  for (const TBloque& b : bloques) {
    PonerBloque(t.PatNet2[0], b.Primera, b.Grupo, b.Pyme);
    PonerBloque(t.PatNet2[1], b.Primera, b.Grupo, b.Abreviado);
  }
  return t;
}

// The 2012 return reads the statements as 2013 does, but its changes in
// equity end at box 645 (no blocks from 715).
TTablasCuentas200 Tablas2012() {
  TTablasCuentas200 t = Tablas2013();
  for (QMap<int, int>& m : t.PatNet2)
    for (auto i = m.begin(); i != m.end();) i = i.key() > 645 ? m.erase(i) : std::next(i);
  return t;
}

// The 2011 return: the assets and the profit and loss of the 2010 rows
// (the form of Orden HAP/1096/2012 keeps their boxes), the liabilities,
// income and expense and changes in equity of the 2012 rows.
TTablasCuentas200 Tablas2011() {
  const TTablasCuentas200 t2010 = TablasCuentas2010();
  TTablasCuentas200 t = Tablas2012();
  for (int m = 0; m < 2; ++m) {
    t.BalanceActivo[m] = t2010.BalanceActivo[m];
    t.PyG[m] = t2010.PyG[m];
  }
  return t;
}

int Buscar(const QMap<int, int>& Tabla, int Linea) {
  for (auto i = Tabla.cbegin(); i != Tabla.cend(); ++i)
    if (i.value() != 0 && i.value() == Linea) return i.key();
  return 0;
}

QString Etiqueta(int Casilla) { return QStringLiteral("B%1").arg(Casilla, 4, 10, QLatin1Char('0')); }

int Modelo(const TEstadoImpuesto200& e) { return e.TipodePlan == 2 ? 2 : 1; }

// Reads one document of the period in line order; Fila sees every row
// (line and amount). Returns whether it had rows.
template <typename F>
bool RecorrerDocumento(const QString& Periodo, int Documento, F Fila) {
  const TConsultaAbierta c(AbrirConsulta(
      410, QStringLiteral("EJE,DOC,CAS"), QStringLiteral("CAS,IMP"), 0,
      TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), Igual(QStringLiteral("DOC"), Documento)}));
  if (!c) return false;
  bool filas = false;
  for (c->First(); !c->Eof(); c->Next()) {
    filas = true;
    Fila(c->FieldByName(QStringLiteral("CAS"))->AsInteger(), c->FieldByName(QStringLiteral("IMP"))->AsFloat());
  }
  return filas;
}

// Loads one document into the labels of its table; the changes in equity
// (kind 4) show box + 2000.
template <typename F>
bool CargarDocumento(TContextoImpuesto200& c, int Documento, int Tipo, F Extra) {
  const TTablasCuentas200& t = InicializarCasillasCuentas(c.Estado.Ejercicio);
  const int modelo = Modelo(c.Estado);
  return RecorrerDocumento(c.Estado.Periodo, Documento, [&](int Linea, double Importe) {
    Extra(Linea, Importe);
    if (Importe == 0) return;
    const int casilla = BuscarCasillaDocumento(t, Tipo, modelo, Linea);
    if (casilla == 0) return;
    c.Casillas.PonerImporte(Etiqueta(Tipo == 4 ? casilla + 2000 : casilla), Importe);
  });
}

bool CargarDocumento(TContextoImpuesto200& c, int Documento, int Tipo) {
  return CargarDocumento(c, Documento, Tipo, [](int, double) {});
}

}  // namespace

const TTablasCuentas200& InicializarCasillasCuentas(int Ejercicio) {
  static const TTablasCuentas200 t2013 = Tablas2013();
  static const TTablasCuentas200 t2010 = TablasCuentas2010();
  static const TTablasCuentas200 t2012 = Tablas2012();
  static const TTablasCuentas200 t2009 = TablasCuentas2009();
  static const TTablasCuentas200 t2011 = Tablas2011();
  if (Ejercicio == 2009) return t2009;
  if (Ejercicio == 2011) return t2011;
  return Ejercicio == 2010 ? t2010 : Ejercicio == 2012 ? t2012 : t2013;
}

int BuscarCasillaDocumento(const TTablasCuentas200& t, int Tipo, int Modelo, int Linea) {
  const int m = Modelo == 2 ? 1 : 0;
  switch (Tipo) {
    case 1: return Linea <= 3000 ? Buscar(t.BalanceActivo[m], Linea) : Buscar(t.BalancePasivo[m], Linea - 3000);
    case 2: return Buscar(t.PyG[m], Linea);
    case 3: return Buscar(t.PatNet1, Linea);
    case 4: return Buscar(t.PatNet2[m], Linea);
    default: return 0;
  }
}

void LeerDocumentosCuentas200(TContextoImpuesto200& c) {
  TEstadoImpuesto200& e = c.Estado;
  const bool abreviado = Modelo(e) == 2;
  CargarDocumento(c, abreviado ? 7 : 5, 1);
  e.Importe175 = e.Importe176 = e.Importe177 = e.Importe178 = e.Importe179 = 0;
  e.HayDocumentoPyG = CargarDocumento(c, abreviado ? 6 : 4, 2, [&e](int Linea, double Importe) {
    switch (Linea) {
      case 12: e.Importe175 = Importe; break;
      case 8: e.Importe176 = Importe; break;
      case 9: e.Importe177 = Importe; break;
      case 11: e.Importe178 = Importe; break;
      case 42: e.Importe179 = Importe; break;
      default: break;
    }
  });
  if (!e.HayDocumentoPyG) return;
  // The subtotals from the labels just filled, whatever the document's own
  // line put there.
  struct TSubtotal {
    const char* Total;
    const char* Partes[4];
  };
  static const TSubtotal subtotales[] = {{"B0266", {"B0267", "B0268"}},
                                         {"B0288", {"B0289", "B0290"}},
                                         {"B0291", {"B0292", "B0293"}},
                                         {"B0298", {"B0299", "B0300"}},
                                         {"B0301", {"B0302", "B0303"}},
                                         {"B0314", {"B0315", "B0316", "B0317", "B0318"}},
                                         {"B0319", {"B0320", "B0321", "B0322", "B0323"}}};
  for (const TSubtotal& t : subtotales) {
    double suma = 0;
    for (const char* p : t.Partes)
      if (p) suma += c.Casillas.Importe(QString::fromLatin1(p));
    c.Casillas.PonerImporte(QString::fromLatin1(t.Total), RedondearImporte(suma));
  }
}

void LeerDocumentosPatrimonio200(TContextoImpuesto200& c) {
  const bool abreviado = Modelo(c.Estado) == 2;
  const int casilla = c.Casillas.Diseno().Reglas.CasillaResultadoPyG;
  const QString resultado = c.Casillas.Texto(Etiqueta(casilla));
  c.Casillas.PonerTexto(QStringLiteral("B0327"), resultado);
  if (abreviado) {
    c.Casillas.PonerTexto(Etiqueta(casilla + 1), resultado);
    CargarDocumento(c, 3, 3);
  }
  CargarDocumento(c, abreviado ? 1 : 2, 4);
}
