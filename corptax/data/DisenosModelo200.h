#pragma once
// The record designs of the Modelo 200 file, one table per page line and
// fiscal year, on the agency's record-layout engine: the opening line, the
// page lines in file order with their page-list entries, and the closing
// line.

#include <QString>
#include <vector>

#include "common/DisenoRegistro.h"

struct RegistroModelo200;
struct TIdentificacionPrograma;

// What a line's getters read: the record, the copy of the page (from 1),
// and for the opening line the page list and the program.
struct TCopiaModelo200 {
  const RegistroModelo200* Registro = nullptr;
  int Copia = 1;
  QString Vector;
  const TIdentificacionPrograma* Programa = nullptr;
};

// The pages of the file: 1 to 22 by number, and these two.
constexpr int kPagina18bis = 181;
constexpr int kPaginaDID = 99;

struct TPaginaModelo200 {
  int Pagina = 0;
  QString EntradaVector;  // "001" ... "022", "018B"; empty for the payment page
  TDiseno Diseno;
};

struct TDisenoModelo200 {
  int Ano = 0;
  int AnchoVector = 0;  // the page list's place in the opening line
  TDiseno Apertura;
  std::vector<TPaginaModelo200> Paginas;  // in file order
  TDiseno Cierre;
};

// The designs of a fiscal year from 2009 to 2013 (built once); null for
// any other year.
const TDisenoModelo200* DisenoModelo200(int Ano);

// Every line design of every year, for the check that walks them.
std::vector<const TDiseno*> DisenosModelo200();
