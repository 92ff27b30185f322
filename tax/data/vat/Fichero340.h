#pragma once
// The hand-over of a saved Modelo 340 return to its file writer: the
// declarant's record from the company's parameters and the stored header
// (file 420), one detail per line of the four stored books (files 421 to
// 424) mapped by its book, and the writer run. Called after the return is
// committed.

#include <QString>

#include "tax/data/vat/CalculoModelo340.h"

struct RegistroMaestro340;
struct RegistroDetalle340;
struct TParametrosActual;
class TEscritorModelo340;

struct TPeticionFichero340 {
  int Ano = 0;
  int TipoDeclaracion = 0;  // 1 ordinary, 2 complementary, 3 substitute
  int Periodo = 0;  // month
  QString Empresa;  // the company code, for the file name
};

// "340_" + year + "_" + month in two digits + "_" + company code + ".340".
QString NombreFichero340(int Ano, int Periodo, const QString& Empresa);

// The declarant's record; DECANT and COD303 as the stored header gives them.
void PrepararMaestro340(RegistroMaestro340& Maestro, const TPeticionFichero340& Peticion,
                        const TParametrosActual& Parametros, const QString& DecAnterior, const QString& Codigo303);

// The detail record of a book line: the tax id goes to NIFDeclarado for
// issued and received lines with CLAIDE below 2 and for investment goods,
// to NIFDeclaradoExtran otherwise and for every intra-community line.
void PrepararDetalle340(RegistroDetalle340& Detalle, TLibro340 Libro, const TLinea340& Linea);

// The file of the saved return: the agency folder checked (nothing written
// when it is missing), "Generando modelo 340", the declarant and the four
// books in order through the writer, then "Fichero generado: " with the
// question whether to open the agency's web page. False when nothing was
// written. Engine errors as ErrorBaseDatos.
bool GenerarFichero340(const TPeticionFichero340& Peticion, TEscritorModelo340& Escritor);
