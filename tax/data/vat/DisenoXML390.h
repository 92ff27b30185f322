#pragma once
// The bodies of the Modelo 390 XML designs as data: a tree of groups and
// leaves, each with the condition it is written on, walked by one routine.
// A value is named by a reference: a box (1 to 1000), a number (Numeros,
// kN390 + n) or a text (Textos, kT390 + n).

#include <QString>
#include <vector>

class TEscritorXML;
struct RegistroModelo390;

inline constexpr int kN390 = 2000;
inline constexpr int kT390 = 3000;

struct TNodo390 {
  enum class TClase {
    Grupo,     // opening tag, the children, closing tag
    Importe,   // the amount of Ref ("." before the decimals)
    Texto,     // the text of Ref, plain (Tipo 0) or through NormalizarTexto
    Literal,   // the text Valor
  };
  enum class TCuando {
    Siempre,
    AlgunImporte,  // any of Refs not exactly 0.0 (a negative counts)
    AlgunTexto,    // any of Refs not empty
  };
  TClase Clase = TClase::Grupo;
  QString Nombre;
  TCuando Cuando = TCuando::Siempre;
  std::vector<int> Refs;
  int Ref = 0;
  // Texto: the kind and width of NormalizarTexto; with Previo the text is
  // normalised first and then written plain, so it is left out when
  // nothing of it survives.
  int Tipo = 0;
  int Ancho = 0;
  bool Previo = false;
  QString Valor;
  std::vector<TNodo390> Hijos;
};

// The walker: every node whose condition holds, in order.
void EscribirNodos390(TEscritorXML& Escritor, const RegistroModelo390& Registro, const std::vector<TNodo390>& Nodos);

// The body of a design, named by its first year, built once on its first
// use; empty for a year that starts no design.
// - 2014: from RegGeneral to IVADeducibleGrupo3.
// - 2012 (2012 and 2013): that of 2014 with the rates of 8 and 18 %, the
//   surcharges of 1 and 4 %, and no cash-basis blocks.
// - 2010 (2010 and 2011): from RegGeneral to IVADeducibleGrupo3.
// - 2009: from RegGeneral to Prorratas.
// - 2008: the 2009 blocks with Total-only deduction groups, the flat
//   settlements' summary and nine pro-rata lines.
// - 2006 (2006 and 2007): as 2008 without the intra-group operations, box
//   522's regularisation and box 523, its pro-rata lines 3 to 5 read from
//   boxes 519 to 524.
// - 2005 and 2004: the 2006-2007 body with the bankruptcy names of the
//   insolvency groups, the ordinary regime's box 226 in the volume and the
//   operations 110 and 112 among the specific ones; 2004 also writes the
//   headings as stored and the modules without their number.
const std::vector<TNodo390>& CuerpoDiseno390(int Diseno);
// Writes the body of a design.
template <int Diseno>
void EscribirCuerpo390(TEscritorXML& Escritor, const RegistroModelo390& Registro) {
  EscribirNodos390(Escritor, Registro, CuerpoDiseno390(Diseno));
}

// Builders shared by the designs' tables.
namespace Nodos390 {
// A leaf with the amount of a box or number, always or only when ≠ 0.
TNodo390 Importe(const char* Nombre, int Ref);
TNodo390 ImporteNoCero(const char* Nombre, int Ref);
TNodo390 Texto(const char* Nombre, int Ref, int Tipo = 0, int Ancho = 0, bool Previo = false);
TNodo390 Literal(const char* Nombre, const QString& Valor);
TNodo390 Grupo(const char* Nombre, std::vector<TNodo390> Hijos);
TNodo390 GrupoSi(const char* Nombre, std::vector<int> Refs, std::vector<TNodo390> Hijos);
TNodo390 GrupoSiTexto(const char* Nombre, std::vector<int> Refs, std::vector<TNodo390> Hijos);
// A rate subgroup (BI, Cuota) written when its base is ≠ 0.
TNodo390 Tipo(const char* Nombre, int Base, int Cuota);
// A rate group: its subgroups, written when any base is ≠ 0.
TNodo390 Tipos(const char* Nombre, std::vector<TNodo390> Subgrupos);
// A single pair: TipoX with BI and Cuota, written when either box is ≠ 0.
TNodo390 Par(const char* Nombre, int Base, int Cuota);
// A pair with BI and Cuota directly, written when either box is ≠ 0.
TNodo390 ParDirecto(const char* Nombre, int Base, int Cuota);
}  // namespace Nodos390
