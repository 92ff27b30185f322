#pragma once
// Queries over the SQLite working tables: the query builder's statement
// over the working table's definition (built when missing), run on the
// working database, its rows kept in an in-memory dataset open on its
// first row. The caller frees it with CerrarConsulta.

#include <QString>

#include "data/Condiciones.h"
#include "data/Consultas.h"

class TAplicacion;
class TFichero;

class TClientDataSet;

// None when the file is not a working table. Engine errors reach the
// caller as ErrorBaseDatos.
TClientDataSet* AbrirConsultaSqlIte(int NumeroFichero, const QString& Orden, const QString& Campos, int Opciones,
                                    const TCadenaFiltro& Filtro = TCadenaFiltro());
// Runs a statement over the working database; the result columns take the
// kinds of the definition's columns where they are its own.
TClientDataSet* EjecutarConsultaTemporales(TAplicacion& Aplicacion, const TFichero* Definicion,
                                           const TSentenciaConsulta& Sentencia);
